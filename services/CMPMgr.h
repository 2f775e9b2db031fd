#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/GameDate.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "services/sim/SimConsentService.h"

namespace Tervalo {

// The re-ask rule (remote "CMP_RESET_RULE_GP_NEW", else the packaged "Data/cmp_rule_local"). Phase 1 lasts
// while the whole days since the first install day are at most phase1 - 1 and re-asks every
// phase1_interval days after the last show; then phase 2 re-asks every phase2 days (0: never). The rule
// with every field off never re-asks.
struct CMPResetRule {
    bool phase1_switch = false;
    bool phase2_switch = false;
    int phase1 = 0;
    int phase1_interval = 0;
    int phase2 = 0;
    int recheckTime = 0;  // carried, not read: the wiring sets the re-check period
    template <class V>
    void Fields(V& v) {
        v("phase1_switch", phase1_switch);
        v("phase2_switch", phase2_switch);
        v("phase1", phase1);
        v("phase1_interval", phase1_interval);
        v("phase2", phase2);
        v("recheckTime", recheckTime);
    }
};

// Test devices: with open 1 the devices are the service's test devices, with debug geography EEA.
struct CMPTestDevices {
    int open = 0;
    std::vector<std::string> devices;
    template <class V>
    void Fields(V& v) {
        v("open", open);
        v("devices", devices);
    }
};

// The consent manager: obtains the player's privacy consent through the consent-message service before the
// ad layer starts, and knows nothing of the game; it reaches the game only through its hooks and its
// completion (canRequestAds, isReject), raised each time a check ends: isReject is consent obtained
// without purpose 1. While the stored consent lacks purpose 1 it asks again on the re-ask rule's schedule
// through the re-ask panel. After a failed update or form it checks again every RecheckTime seconds while
// online, and when the app is resumed.
//
// Every step runs on the frame loop: the service's answers are handed over before a handler runs. A request
// the service leaves unanswered for kRequestTimeout seconds of real time (the player's time with the form
// on screen not counted) is an error of that request; its late answer is ignored. No completion is raised
// while the re-ask panel waits for its answer or a form is on screen.
class CMPMgr : public platform::Component {
public:
    static constexpr const char* kObjectName = "CMPMgr";
    std::string TypeName() const override { return kObjectName; }

    // The single instance, created on first use on an object of its own that survives scene loads. Not a
    // SingletonComponent: its creation hook would be this class's Init, which starts consent.
    static CMPMgr& Instance();
    static bool HasInstance();

    using Status = SimConsentService::Status;
    using CheckCompleted = std::function<void(bool canRequestAds, bool isReject)>;

    // The completion's listeners, in the order added.
    class CheckCompletedEvent {
    public:
        int Add(CheckCompleted listener);
        void Remove(int id);
        void Raise(bool canRequestAds, bool isReject) const;
        size_t Count() const { return listeners_.size(); }

    private:
        std::vector<std::pair<int, CheckCompleted>> listeners_;
        int next_ = 0;
    };

    static inline bool IsDebugMode = false;  // the device's own identifier as the only test device
    static inline bool HasLog = false;       // lets the checkable log lines through
    static constexpr const char* CMP_RESET_RULE = "CMP_RESET_RULE_GP_NEW";
    static constexpr const char* CMP_TEST_DEVICES = "CMP_TEST_DEVICES_GP";
    static constexpr const char* FIRST_INSTALL_DAY = "FIRST_INSTALL_DAY";
    static constexpr const char* PHASE2_SHOWTIME_CUR = "PHASE2_SHOWTIME_CUR";
    static constexpr const char* CMP_DONT_SHOW = "CMP_DONT_SHOW";
    static constexpr const char* CMP_RECORD_REJECT = "CMP_RECORD_REJECT";
    static constexpr const char* kLocalRulePath = "Data/cmp_rule_local";
    static constexpr const char* kLocalTestDevicesPath = "Data/test_devices_cmp";
    static constexpr const char* kStreamingTestDevicesPath = "StreamingAssets/test_devices_cmp.txt";
    static constexpr double kRequestTimeout = 15;
    // The error a request that timed out ends with.
    static constexpr int kTimeoutCode = -1;

    std::function<void(const std::string&)> Log;
    std::function<std::optional<std::string>(const std::string&)> GetRemoteConfig;
    std::function<bool()> IsNoCmpLogic;
    bool unPopCmp = false;
    CheckCompletedEvent OnCheckComplected;
    std::function<void(bool)> OnResetAndShowCMP;
    std::function<void()> OnSetPurpose1OffToOn;
    std::function<void()> ShowResetConsentUI;
    std::optional<CMPResetRule> rule;
    GameDate firstInstallDay{};
    bool isShowCmpPop = false;
    bool isFirstSelect = false;
    SimConsentService::RequestParameters request;
    bool isInit = false;
    bool isUpdating = false;
    bool isErrorForm = false;
    int RecheckTime = -1;
    double curCheckTime = 0;

    // Starts consent; once per run.
    void Init();
    // Loads the re-ask rule: the remote text, else the packaged one; an unreadable text keeps the rule.
    void ResetRemoteConfig();
    // Purpose 1 is consented: the purpose-consents string starts with "1".
    static bool HasConsentForPurposeOne();
    static std::string GetPurposeConsentString();
    // Consent is asked in this run.
    bool GetCmpSwitch() const;
    // Forgets the stored consent and asks again through the form.
    void ResetAndShowCmp();
    // The re-ask panel's answer: true asks again, false ends the check as it stands.
    void SetResetConsent(bool answer);
    // The re-ask schedule is due today.
    bool NeedResetCMP();
    bool IsCanShowResetUI() const;
    void SetCanShowReset(bool canShow);

    // "yyyy-MM-dd HH:mm:ss" local, whatever the locale: a stored date reads back in any later run.
    static std::string DateText(GameDate date);

    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    using Answered = void (CMPMgr::*)(std::optional<SimConsentService::Error>);

    void updateAndShowConsent();
    void onlyUpdateStatus(bool unPop);
    void OnConsentInfoUpdated(std::optional<SimConsentService::Error> error);
    void OnConsentInfoUpdated2(std::optional<SimConsentService::Error> error);
    void OnConsentFormClosed(std::optional<SimConsentService::Error> error);
    void failed(const char* label, const SimConsentService::Error& error);
    bool showResetConsentUI();
    GameDate getPhaseShowDate();
    bool isCanReset() const;
    bool getPrevRejectStatus();
    void checkAndReset(bool fromTimer);
    void reshowFirstCmpWhenError(bool fromTimer);
    std::optional<std::string> getRemoteConfig(const std::string& key) const;
    void log(const std::string& text, bool checkable) const;

    std::optional<CMPTestDevices> readTestDevices() const;
    // Sends one request to the service with its time-out; the answer goes to the handler once.
    void Ask(bool form, Answered handler);
    platform::Routine TimeOut(uint64_t token, Answered handler);
    // A stored date's day; nothing, and one warning, for text that is no date.
    static std::optional<GameDate> ReadDay(const char* key);

    uint64_t asked_ = 0;    // the request waiting for its answer; 0: none
    uint64_t lastAsk_ = 0;  // tokens handed out
};

}  // namespace Tervalo
