/*
 * Formats a placement for the log and finds one by exact platform and type in the shared static
 * list, which stays empty until Init has stored a first one.
 */
#include "services/AdPlacement.h"

namespace Tervalo {

std::string AdPlacement::ToString() const {
    // The rewarded interstitial is printed before the rewarded video, as the log readers expect.
    return "platform : " + platform + " , type : " + type + " , app_id : " + app_id +
           " , banner_id : " + banner_id + " , interstitail_id : " + interstitail_id +
           " , rewarded_interstitial_id : " + rewarded_interstitial_id +
           " , rewarded_video_id : " + rewarded_video_id;
}

bool AdPlacementTools::Init(const std::vector<AdPlacement>& placements) {
    if (placements.empty()) return false;
    list = placements;
    return true;
}

std::optional<AdPlacement> AdPlacementTools::GetPlacement(const std::string& type) {
    return GetPlacement(PlatformName(), type);
}

std::optional<AdPlacement> AdPlacementTools::GetPlacement(const std::string& platform,
                                                          const std::string& type) {
    if (platform.empty()) return std::nullopt;
    // The list is searched front to back and the entry is copied out, so a later Init does not
    // change a result already returned; with two entries for android and admob the first wins.
    for (const auto& placement : list)
        if (placement.platform == platform && placement.type == type) return placement;
    return std::nullopt;
}

}  // namespace Tervalo
