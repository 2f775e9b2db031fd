/*
 * Runs the service start-up as a chain in which each step starts the next, from the install
 * channel through the dependency check and the remote fetch to the configuration, consent and ads.
 * On Android the chain passes through routines and callbacks; elsewhere it goes straight to
 * SetSdkConfig without remote values. The flags dependenciesAnswered_ and configured_ let the
 * first answer win, so a late or repeated one changes nothing. Callbacks given to other services
 * hold a handle and look the manager up when they fire, since it may be gone by then.
 * curChannelStr and curConfig carry the results from step to step.
 */
#include "services/QVSdkManager.h"

#include <cstdlib>
#include <memory>

#include "foundation/QVJsonTools.h"
#include "foundation/QVLog.h"
#include "platform/log/HostLog.h"
#include "platform/prefs/PrefStore.h"
#include "platform/res/Resources.h"
#include "services/AdManager.h"
#include "services/CMPWrap.h"
#include "services/FirebaseRemoteConfig.h"
#include "services/GameAdHelper.h"
#include "services/InstallReferrerTools.h"
#include "services/RemoteConfigManager.h"
#include "services/ServicesSim.h"
#include "services/sim/SimAnalyticsService.h"
#include "services/sim/SimGameAnalytics.h"

#ifndef KLONDIKE_GA_SECRET_KEY
#define KLONDIKE_GA_SECRET_KEY ""
#endif

namespace Tervalo {
namespace {

using QVSdk::QVLog;

constexpr const char* kChannelLocal = "Ad/channel_local";
constexpr const char* kAdLocal = "Ad/ad_local";
constexpr const char* kAdLocalRu = "Ad/ad_local_Ru";

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

platform::PrefStore& Store() {
    return platform::PrefStore::Instance();
}

// A packaged text, or one error line naming the asset.
const std::string* PackagedText(const char* path) {
    const std::string* text = platform::Resources::LoadText(path);
    if (!text) QVLog::Error(std::string("the packaged configuration \"") + path + "\" is missing");
    return text;
}

// A missing asset leaves the configuration as it was; ChooseConfiguration finds that out through
// IsValid.
void FillFromPackage(SdkConfig& config, const char* path) {
    if (const std::string* text = PackagedText(path)) config.GetLocal(*text, path);
}

}  // namespace

void QVSdkManager::Setup(const std::string& remoteVersion, QVSdkSetupCallback setupCb,
                         AdDisplayBannerLoadedCallback bannerLoaded) {
    remoteKeyVersion = remoteVersion;
    bannerLoadedCallback = std::move(bannerLoaded);
    sdkSetupCb = std::move(setupCb);
    // Comes last because the routine starts within this call and, off Android, reaches sdkSetupCb
    // before it returns: the members above must already be set.
    StartRoutine(DoSetup());
}

void QVSdkManager::Setup(const std::string& remoteVersion, QVSdkSetupCallback setupCb) {
    Setup(remoteVersion, std::move(setupCb), nullptr);
}

platform::Routine QVSdkManager::DoSetup() {
    curChannelStr = Store().GetString(Prefs_FirstChannel);
    // An absent key counts as 1. SaveFirstChannel writes 0 only once it has a channel name, so a
    // start that ends without one polls the referrer again next time.
    const bool firstStart = Store().GetInt(Prefs_SdkFirstStart, 1) == 1;
    if (curChannelStr.empty() && ServicesSim::Get().IsAndroid() && firstStart) {
        for (int count = 0;;) {
            curChannelStr = GetInstallReferrerChannelStr();
            if (!curChannelStr.empty()) {
                QVLog::Info("GetInstallReferrerChannel : " + curChannelStr);
                break;
            }
            ++count;
            QVLog::Info("getReferrerCount : " + std::to_string(count));
            co_await platform::WaitRealSeconds{1.0};
            // Tested after the wait, so the last poll is followed by a second too: with no
            // referrer the polls come at about 0, 1 and 2 s, and the start-up goes on at about 3
            // s.
            if (count >= kReferrerPolls) break;
        }
    }
    SetupFirbase();
}

// An empty result covers every case without a usable name, and DoSetup polls again on each of
// them.
std::string QVSdkManager::GetInstallReferrerChannelStr() {
    if (!ServicesSim::Get().IsAndroid()) return {};
    const auto referrer = InstallReferrerTools::GetInstallReferrer();
    if (!referrer) return {};
    // The referrer's pairs are for the log only: nothing of them goes into an event.
    for (const auto& [key, value] : *referrer)
        QVLog::Debug(InstallReferrerTools::Printable(key) + " : " + InstallReferrerTools::Printable(value));
    const auto it = referrer->find("utm_source");
    if (it == referrer->end()) return {};
    // The name comes from outside the game and goes on into a remote key and the preference store,
    // so it must pass this check first.
    if (!InstallReferrerTools::IsChannelName(it->second)) {
        QVLog::Info("the install referrer's channel is no channel name; ignored");
        return {};
    }
    return it->second;
}

void QVSdkManager::SetupFirbase() {
    if (!ServicesSim::Get().IsAndroid()) {
        SetSdkConfig(false);
        return;
    }
    try {
        SimAnalyticsService::Instance().CheckDependencies([self = handleAs<QVSdkManager>()](auto status) {
            if (auto* manager = self.get())
                manager->DependenciesAnswered(status == SimAnalyticsService::DependencyStatus::Available,
                                              SimAnalyticsService::DependencyStatusName(status));
        });
    } catch (const std::exception& e) {
        platform::HostLog::Log(e.what());
        // Makes a later answer from the check return at once; firebaseInit keeps its false.
        dependenciesAnswered_ = true;
        SetSdkConfig(false);
        return;
    }
    // No timer is needed when the answer already came within CheckDependencies.
    if (!dependenciesAnswered_) StartRoutine(DependencyTimeout());
}

// A check that never answers must not hold the start-up: after the time-out the service counts as
// unavailable.
platform::Routine QVSdkManager::DependencyTimeout() {
    co_await platform::WaitRealSeconds{kDependencyTimeout};
    // The routine is not stopped by an answer, so it wakes after the wait in any case and must
    // look first.
    if (dependenciesAnswered_) co_return;
    QVLog::Warning("The analytics service's dependency check gave no answer within 10 s: unavailable");
    // Takes the same path as a real answer and sets the flag, so an answer after 12 s, say, is
    // dropped.
    DependenciesAnswered(false, "NoAnswer");
}

void QVSdkManager::DependenciesAnswered(bool available, const std::string& status) {
    if (dependenciesAnswered_) return;
    dependenciesAnswered_ = true;
    // This is the value the start-up callback gets. It does not depend on the fetch: an available
    // service with a failed fetch still reports true.
    firebaseInit = available;
    if (!available) {
        QVLog::Warning("Could not resolve all the analytics service's dependencies: " + status);
        SetSdkConfig(false);
        return;
    }
    QVLog::Info(std::string("SetupFirbase success : ") + TrueFalse(true));
    auto& remote = RemoteConfigManager::Instance();
    remote.Setup(std::make_unique<QVSdk::FirebaseRemoteConfig>());
    // The start-up goes on when the fetch reports, and the result decides whether remote values
    // are read at all.
    remote.FetchData([self = handleAs<QVSdkManager>()](bool result) {
        if (auto* manager = self.get()) manager->SetSdkConfig(result);
    });
}

void QVSdkManager::SetSdkConfig(bool isRemoteConfig) {
    if (configured_) return;
    // Set before the work, so a second call returns at once even while the configuration is being
    // chosen or after it has thrown.
    configured_ = true;
    try {
        ChooseConfiguration(isRemoteConfig);
    } catch (const std::exception& e) {
        // Whatever went wrong, the game's side of the start-up still runs.
        QVLog::Error(std::string("the service configuration failed: ") + e.what());
    }
    if (sdkSetupCb) sdkSetupCb(firebaseInit);
}

void QVSdkManager::ChooseConfiguration(bool isRemoteConfig) {
    QVLog::Info("curChannelStr : " + curChannelStr + ", isRemoteConfig : " + TrueFalse(isRemoteConfig));
    // The record is sought in three steps: the remote one for the current channel, the remote one
    // for the packaged channel, then a local one. Without remote values the first two both give
    // nothing.
    auto record = GetRemoteAdChannel(GetRemoteChannelKey(curChannelStr), isRemoteConfig);
    if (!record) {
        // Replaces the current channel, so the packaged name is also the one SaveFirstChannel sees
        // below.
        curChannelStr = GetLocalChannelStr().value_or("");
        record = GetRemoteAdChannel(GetRemoteChannelKey(curChannelStr), isRemoteConfig);
    }
    if (!record) {
        record = AdChannel::LocalChannel(curChannelStr);
        QVLog::Info("Local AdChannel");
    }

    const bool regional = DecideRegionalMode(isRemoteConfig);
    GameAdHelper::SetIsRu(regional);
    // Waits until the fallbacks are through, so the stored name is the channel this start ended
    // with.
    SaveFirstChannel(curChannelStr);

    curConfig.emplace(*record);
    // The regional mode takes its packaged text even when remote values are there. With neither,
    // nothing is filled in here and the validity test below decides.
    if (!regional && isRemoteConfig)
        curConfig->GetRemote();
    else if (regional)
        FillFromPackage(*curConfig, kAdLocalRu);
    QVLog::Debug(std::string("curConfig.IsValid : ") + TrueFalse(curConfig->IsValid()));
    // Catches a remote or regional fill that did not give a valid configuration, as well as no
    // fill.
    if (!curConfig->IsValid()) FillFromPackage(*curConfig, kAdLocal);
    QVLog::Debug(std::string("GetLocal curConfig.IsValid : ") + TrueFalse(curConfig->IsValid()));
    // Consent, ads and game analytics are then left out, but SetSdkConfig still calls the start-up
    // callback.
    if (!curConfig->IsValid()) return;
    // curConfig must be in place by now, because a completed consent leads to StartAds, which does
    // nothing without it.
    CMPAndADSdkInit();
    SetupGameAnalytics();
}

// Channel "abc" with version "12" gives "abc_12"; with version "0" or none it gives "abc". An
// empty channel stays empty, which GetRemoteAdChannel answers with no record.
std::string QVSdkManager::GetRemoteChannelKey(const std::string& channel) {
    const bool versioned = !channel.empty() && !remoteKeyVersion.empty() && remoteKeyVersion != "0";
    const std::string key = versioned ? channel + "_" + remoteKeyVersion : channel;
    QVLog::Info("remoteChannelKey : " + key);
    return key;
}

std::optional<AdChannel> QVSdkManager::GetRemoteAdChannel(const std::string& key, bool isRemoteConfigReady) {
    if (!isRemoteConfigReady || key.empty()) return std::nullopt;
    const std::string text = RemoteConfigManager::Instance().StringValue(key).value_or("");
    QVLog::Info("remoteAdChannelJson : " + text);
    if (text.empty()) return std::nullopt;
    AdChannel record;
    try {
        record = QVSdk::QVJsonTools::FromJson<AdChannel>(text);
    } catch (const std::exception&) {
        QVLog::Error("the channel record \"" + key + "\" is not valid JSON; ignored");
        return std::nullopt;
    }
    // The record carries the key it was found under, version suffix included, whatever the text
    // itself said.
    record.channel = key;
    QVLog::Info(std::string("DeserializeObject adChannel != null : ") + TrueFalse(true));
    return record;
}

// No value means the asset is missing, an empty name that it holds only white space;
// ChooseConfiguration treats both as no channel.
std::optional<std::string> QVSdkManager::GetLocalChannelStr() {
    const std::string* text = PackagedText(kChannelLocal);
    if (!text) {
        QVLog::Info("GetLocalChannel : ");
        return std::nullopt;
    }
    // The whole text is the name; a line end an editor added is not part of it.
    const auto first = text->find_first_not_of(" \t\r\n");
    const auto last = text->find_last_not_of(" \t\r\n");
    // For " c1" and a line end, first is 1 and last is 2, so two characters are kept: "c1". A text
    // of white space alone has no first and must not reach substr.
    const std::string name =
        first == std::string::npos ? std::string() : text->substr(first, last - first + 1);
    QVLog::Info("GetLocalChannel : " + name);
    return name;
}

// The remote value decides first, then the one stored by an earlier run, then the device language.
// Only the exact texts "true" and "false" count as a remote answer; "True" falls through to the
// store.
bool QVSdkManager::DecideRegionalMode(bool isRemoteConfig) {
    const std::string remote =
        isRemoteConfig ? RemoteConfigManager::Instance().StringValue(RuConst::IS_RU).value_or("") : "";
    QVLog::Debug("====sIsRU====" + remote);
    // Written for later runs without the remote value; the store's next flush takes it.
    if (remote == "true") {
        Store().SetInt(RuConst::IS_RU, 1);
        return true;
    }
    if (remote == "false") {
        Store().SetInt(RuConst::IS_RU, 0);
        return false;
    }
    // HasKey tells a stored 0, which means not regional, from no stored value, which leaves it to
    // the language.
    if (Store().HasKey(RuConst::IS_RU)) return Store().GetInt(RuConst::IS_RU) == 1;
    const std::string language = GetLanguage_android();
    QVLog::Debug("====sLanguage====" + language);
    // Matches "ru" as well as "ru_RU". The result is not stored, so a changed device language
    // counts at the next start.
    return language.starts_with("ru");
}

void QVSdkManager::SaveFirstChannel(const std::string& channel) {
    // Only the first channel is kept; later starts never overwrite it.
    if (channel.empty() || Store().GetInt(Prefs_SdkFirstStart, 1) != 1) return;
    Store().SetString(Prefs_FirstChannel, channel);
    // The name reaches the store before the flag is cleared. In the other order, a stop in between
    // would leave no name and no further referrer polls.
    Store().Flush();
    Store().SetInt(Prefs_SdkFirstStart, 0);
    Store().Flush();
}

void QVSdkManager::SetupGameAnalytics() {
    if (!curConfig || !curConfig->ga) return;
    // The build's secret, when it has one; a configuration text's only in a build without.
    const std::string build = KLONDIKE_GA_SECRET_KEY;
    SimGameAnalytics::Instance().Initialize(curConfig->ga->game_key,
                                            build.empty() ? curConfig->ga->secret_key : build);
}

void QVSdkManager::CMPAndADSdkInit() {
    if (isInitCmp) return;
    // Set before Init, so a completion that comes within that call is not lost.
    CMPWrap::OnCheckComplected = [self = handleAs<QVSdkManager>()](bool canRequest, bool isReject) {
        if (auto* manager = self.get()) manager->OnConsentCompleted(canRequest, isReject);
    };
    isInitCmp = true;
    CMPWrap::Init();
}

void QVSdkManager::OnConsentCompleted(bool canRequest, bool isReject) {
    // In the regional mode neither answer is looked at and the ads start.
    if (!GameAdHelper::GetIsRu()) {
        if (!canRequest) return;
        if (isReject && curConfig) {
            // A refusal of personalised ads takes the regional placements and channels for the rest of the
            // run; the other ad settings stay.
            SdkConfig regional(curConfig->GetAdChannel());
            FillFromPackage(regional, kAdLocalRu);
            curConfig->placements = regional.placements;
            // When the packaged text brings no ad settings, the strategy becomes an empty list
            // instead of keeping the former one.
            if (curConfig->adConfig)
                curConfig->adConfig->ad_strategy =
                    regional.adConfig ? regional.adConfig->ad_strategy : std::vector<AdRate>{};
        }
    }
    StartAds();
}

void QVSdkManager::StartAds() {
    if (!curConfig) return;
    // The ad manager outlives a world reset; the factory must not outlive this manager.
    AdManager::Instance().Init(curConfig->placements, curConfig->adConfig,
                               [self = handleAs<QVSdkManager>()](AdType type) -> std::unique_ptr<AdItem> {
                                   auto* manager = self.get();
                                   // A null item means no channel, the same answer CreateAdItem
                                   // gives.
                                   return manager ? manager->CreateAdItem(type) : nullptr;
                               });
    // May be empty: the two-argument Setup passes none.
    AdManager::Instance().SetBannerLoadedCallback(bannerLoadedCallback);
}

std::unique_ptr<AdItem> QVSdkManager::CreateAdItem(AdType adType) {
    // The Max and mobile-ads channels are not built yet: no channel is made for any type.
    QVLog::Info("CreateAdItem : no channel for " + AdTypeName(adType) + " yet");
    return nullptr;
}

void QVSdkManager::InitRequestBanner() {
    GameAdHelper::InitRequestBanner();
}

std::string QVSdkManager::GetLanguage_android() const {
    if (const auto& locale = ServicesSim::Get().deviceLocale; !locale.empty()) return locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset.
        if (!value || !*value) continue;
        std::string locale(value);
        // "ru_RU.UTF-8" becomes "ru_RU"; a value without either mark is kept whole. One that
        // starts with a mark leaves nothing, and the next variable is tried.
        locale = locale.substr(0, locale.find_first_of(".@"));
        if (!locale.empty()) return locale;
    }
    return "en_US";
}

std::string QVSdkManager::SetSdkConfig_HW() {
    const std::string key = GetRemoteChannelKey("c_hw");
    platform::HostLog::Log("===keyChannel=" + key);
    return key;
}

void QVSdkManager::ResetForTests() {
    // Comes first, so no waiting poll or time-out wakes up in the fresh state. The stored
    // preferences are not touched: a test of the first start must clear them itself.
    StopAllRoutines();
    remoteKeyVersion = "0";
    firebaseInit = false;
    sdkSetupCb = nullptr;
    curChannelStr.clear();
    curConfig.reset();
    bannerLoadedCallback = nullptr;
    isInitCmp = false;
    dependenciesAnswered_ = false;
    configured_ = false;
}

void QVSdkManager::OnApplicationPause(bool paused) {
    // The ad manager keeps the time of leaving and decides at the return whether an ad is due.
    if (AdManager::HasInstance()) AdManager::Instance().OnAdManagerPause(paused);
}

}  // namespace Tervalo
