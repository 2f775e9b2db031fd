#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Tervalo {

// The ad unit ids of one ad network on one platform; every field is text and absent keys read empty.
struct AdPlacement {
    std::string platform;  // "android" or "ios"
    std::string type;      // the AdType name, exactly ("admob")
    std::string app_id;
    std::string banner_id;
    std::string interstitail_id;
    std::string rewarded_video_id;
    std::string rewarded_interstitial_id;

    template <class V>
    void Fields(V& v) {
        v("platform", platform);
        v("type", type);
        v("app_id", app_id);
        v("banner_id", banner_id);
        v("interstitail_id", interstitail_id);
        v("rewarded_video_id", rewarded_video_id);
        v("rewarded_interstitial_id", rewarded_interstitial_id);
    }

    std::string ToString() const;
};

// The placement list in use, replaced at every accepted ad manager start.
class AdPlacementTools {
public:
    static inline std::vector<AdPlacement> list;

    // False for an empty list, which leaves the list in use; else the list is stored.
    static bool Init(const std::vector<AdPlacement>& placements);
    // The placement of the network type for this platform. The desktop reads the "android" placements,
    // as a phone build on Android would.
    static std::optional<AdPlacement> GetPlacement(const std::string& type);
    // The first entry whose platform and type equal the arguments exactly; none for an empty platform.
    static std::optional<AdPlacement> GetPlacement(const std::string& platform, const std::string& type);
    static const char* PlatformName() { return "android"; }
};

}  // namespace Tervalo
