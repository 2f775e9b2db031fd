#include "services/AdManager.h"

#include "services/AdTools.h"
#include "services/GameAdHelper.h"

namespace Tervalo {
namespace {
int Pacing(const std::optional<ServicesSim::AdConfig>& config, bool banner, size_t index) {
    if (!config) return -1;
    return banner ? config->ad_banner_click[index] : config->ad_interstitial_click[index];
}
}  // namespace

void AdManager::Init(const std::vector<AdPlacement>& placements, const std::optional<AdConfig>& config,
                     AdItemCreateCallback adItemCreate) {
    if (!config) {
        AdTools::Log("AdManager Init Error : ad_config is Invalid!");
        return;
    }
    if (placements.empty()) {
        AdTools::Log("AdManager Init Error : adParameters is Null");
        return;
    }
    adConfig = config;
    adPlacements = placements;
    adItemCreateCallback = std::move(adItemCreate);
    AdPlacementTools::Init(placements);
    // The channels and their display come next; until then the manager only keeps what it was given.
    AdTools::Log("AdManager Init stored " + config->ToString());
}

int AdManager::GetShowBanner_After_Play() const {
    const auto& config = GetAdConfig();
    return config ? config->show_banner_after_playeGame : 1;
}

int AdManager::GetAd_Banner_ClickTime() const {
    return Pacing(GetAdConfig(), true, 0);
}
int AdManager::GetAd_Banner_ClickNum() const {
    return Pacing(GetAdConfig(), true, 1);
}
int AdManager::GetStopAd_Banner_Click() const {
    return Pacing(GetAdConfig(), true, 2);
}
int AdManager::GetAd_Interstitial_ClickTime() const {
    return Pacing(GetAdConfig(), false, 0);
}
int AdManager::GetAd_Interstitial_ClickNum() const {
    return Pacing(GetAdConfig(), false, 1);
}
int AdManager::GetStopAd_Interstitial_Click() const {
    return Pacing(GetAdConfig(), false, 2);
}

int AdManager::GetShowBannerAdType() const {
    const auto& config = GetAdConfig();
    return bannerShown && config ? config->banner_ad_type : 0;
}

bool AdManager::IsRewardVideoReady() const {
    return GameAdHelper::StartupEnded() && ServicesSim::Get().videoReady;
}

}  // namespace Tervalo
