#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/SingletonComponent.h"
#include "platform/routine/Routine.h"
#include "services/AdItem.h"
#include "services/SdkConfig.h"

namespace Tervalo {

// The service start-up, beside the loading screen: the install channel (the store's referrer at the
// first start), the analytics service's dependency check and the remote fetch, the channel record, the
// regional ad mode, the SDK configuration (remote, else packaged), consent and the game-analytics
// service; it always ends in the start-up callback. It also forwards the app's pause to the ad manager
// and makes the ad channels.
//
// The desktop runs the phone's start-up over the simulated services; "platform": "desktop" in
// services-sim.json takes the other platforms' path, which runs whole inside Setup.
class QVSdkManager : public SingletonComponent<QVSdkManager> {
public:
    static constexpr const char* kObjectName = "QVSdkManager";
    static constexpr const char* Prefs_FirstChannel = "Prefs_FirstChannel";
    static constexpr const char* Prefs_SdkFirstStart = "Prefs_SdkFirstStart";
    // Seconds of real time the dependency check may take before the service counts as unavailable.
    static constexpr double kDependencyTimeout = 10;
    static constexpr int kReferrerPolls = 3;

    using QVSdkSetupCallback = std::function<void(bool isFirebaseInit)>;
    using AdDisplayBannerLoadedCallback = std::function<void(AdType)>;

    // Keeps the three values and starts the start-up; its first step runs within the call.
    void Setup(const std::string& remoteVersion, QVSdkSetupCallback setupCb,
               AdDisplayBannerLoadedCallback bannerLoaded);
    void Setup(const std::string& remoteVersion, QVSdkSetupCallback setupCb);
    // Starts consent, once per run.
    void CMPAndADSdkInit();
    // The first banner request, then the banner-loaded callback to the ad manager.
    void InitRequestBanner();
    // The device's locale: "deviceLocale" of services-sim.json, else LC_ALL, LC_MESSAGES or LANG without
    // the encoding, else "en_US".
    std::string GetLanguage_android() const;
    // The channel factory handed to the ad manager.
    std::unique_ptr<AdItem> CreateAdItem(AdType adType);
    // The remote channel key of the fixed channel "c_hw"; nothing in the game calls it.
    std::string SetSdkConfig_HW();

    bool IsFirebaseInit() const { return firebaseInit; }
    const std::optional<SdkConfig>& CurrentConfig() const { return curConfig; }
    const std::string& CurrentChannel() const { return curChannelStr; }

    void OnApplicationPause(bool paused) override;
    // Every consent completion: outside the regional mode none while ads may not be requested, and a
    // refusal takes the regional placements and channels for good; then the ad manager starts again.
    void OnConsentCompleted(bool canRequest, bool isReject);

    // A fresh run (tests): nothing set up, nothing decided.
    void ResetForTests();

private:
    platform::Routine DoSetup();
    platform::Routine DependencyTimeout();
    std::string GetInstallReferrerChannelStr();
    void SetupFirbase();
    void DependenciesAnswered(bool available, const std::string& status);
    void SetSdkConfig(bool isRemoteConfig);
    void ChooseConfiguration(bool isRemoteConfig);
    std::string GetRemoteChannelKey(const std::string& channel);
    std::optional<AdChannel> GetRemoteAdChannel(const std::string& key, bool isRemoteConfigReady);
    std::optional<std::string> GetLocalChannelStr();
    bool DecideRegionalMode(bool isRemoteConfig);
    void SaveFirstChannel(const std::string& channel);
    void SetupGameAnalytics();
    void StartAds();

    std::string remoteKeyVersion = "0";
    bool firebaseInit = false;
    QVSdkSetupCallback sdkSetupCb;
    std::string curChannelStr;  // empty: none
    std::optional<SdkConfig> curConfig;
    AdDisplayBannerLoadedCallback bannerLoadedCallback;
    bool isInitCmp = false;

    bool dependenciesAnswered_ = false;
    bool configured_ = false;
};

}  // namespace Tervalo
