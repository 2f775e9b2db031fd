/*
 * Runs the consent check as a chain of requests, an information update and then the form, both
 * sent through Ask, which gives one answer or one time-out to a handler. The chain ends by raising
 * OnCheckComplected, or stops at the re-ask panel until SetResetConsent takes it up. isUpdating
 * keeps the timer and resume checks from starting a second chain, and isErrorForm, set by failed,
 * lets the timer run. Init has to come first: it loads the rule and the first install day that the
 * re-ask schedule counts from.
 */
#include "services/CMPMgr.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "platform/json/Json.h"
#include "platform/res/Resources.h"
#include "platform/scene/World.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/Time.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {
namespace {

using QVSdk::QVPlayerPrefs;
using Error = SimConsentService::Error;

SimConsentService& Service() {
    return SimConsentService::Instance();
}

std::string B(bool value) {
    return value ? "True" : "False";
}

const char* StatusName(int status) {
    switch (status) {
        case SimConsentService::NotRequired:
            return "NotRequired";
        case SimConsentService::Required:
            return "Required";
        case SimConsentService::Obtained:
            return "Obtained";
        default:
            return "Unknown";
    }
}

// Cut to midnight so that differences count calendar days: 23:50 and 00:10 the next day are one
// day apart.
GameDate Today() {
    return std::chrono::floor<std::chrono::days>(GameDates::Now());
}

bool Obtained() {
    return Service().ConsentStatus() == SimConsentService::Obtained;
}

// A record of the JSON reader; text that is no JSON object throws.
template <class T>
T ReadRecord(const std::string& text) {
    const auto j = platform::Json::parse(text);
    if (!j.is_object()) throw platform::JsonError("not a JSON object");
    return platform::ReadJson<T>(text);
}

std::string ReadFileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A file that could not be opened leaves the stream failed and gives empty text, which
    // readTestDevices counts as no record.
    return in ? text.str() : std::string();
}

platform::Handle<CMPMgr>& Slot() {
    static platform::Handle<CMPMgr> mgr;
    return mgr;
}

}  // namespace

CMPMgr& CMPMgr::Instance() {
    if (CMPMgr* existing = Slot().get()) return *existing;
    platform::SceneObject* object = platform::World::Instance().CreateObject(kObjectName);
    object->SetDontDestroyOnLoad(true);
    CMPMgr* created = object->AddComponent<CMPMgr>();
    Slot() = created->handleAs<CMPMgr>();
    return *created;
}

bool CMPMgr::HasInstance() {
    return Slot().get() != nullptr;
}

// Ids start at 1 and are not reused after Remove, so an old id cannot hit a newer listener.
int CMPMgr::CheckCompletedEvent::Add(CheckCompleted listener) {
    listeners_.emplace_back(++next_, std::move(listener));
    return next_;
}

void CMPMgr::CheckCompletedEvent::Remove(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

// Works through a copy of the list: a listener removed during the raise is still called this time,
// and one added during it waits for the next.
void CMPMgr::CheckCompletedEvent::Raise(bool canRequestAds, bool isReject) const {
    const auto listeners = listeners_;  // a listener may add or remove others
    for (const auto& [id, listener] : listeners)
        if (listener) listener(canRequestAds, isReject);
}

std::string CMPMgr::DateText(GameDate date) {
    return GameDates::ToDateTimeText(date);
}

std::optional<GameDate> CMPMgr::ReadDay(const char* key) {
    const std::string text = QVPlayerPrefs::GetString(key);
    if (text.empty()) return std::nullopt;
    const auto date = GameDates::FromDateTimeText(text);
    if (!date) {
        QVSdk::QVLog::Warning(std::string("CMPMgr: \"") + key + "\" holds \"" + text +
                              "\", which is no date; it counts as none");
        return std::nullopt;
    }
    return std::chrono::floor<std::chrono::days>(*date);
}

// Lines marked checkable need HasLog besides the hook; error lines pass false and need the hook
// alone.
void CMPMgr::log(const std::string& text, bool checkable) const {
    if (!Log || (checkable && !HasLog)) return;
    Log(text);
}

std::optional<std::string> CMPMgr::getRemoteConfig(const std::string& key) const {
    if (!GetRemoteConfig) return std::nullopt;
    return GetRemoteConfig(key);
}

// An empty string gives false too, so false alone does not mean a refusal; callers combine it with
// Obtained or with a stored first install day.
bool CMPMgr::HasConsentForPurposeOne() {
    const std::string purposes = GetPurposeConsentString();
    return !purposes.empty() && purposes[0] == '1';
}

std::string CMPMgr::GetPurposeConsentString() {
    return Service().PurposeConsents();
}

// Without the hook consent is asked.
bool CMPMgr::GetCmpSwitch() const {
    return !IsNoCmpLogic || !IsNoCmpLogic();
}

// The preference is stored inverted: 1 hides the re-ask panel, and a missing key reads as 0, which
// allows it.
bool CMPMgr::IsCanShowResetUI() const {
    return QVPlayerPrefs::GetInt(CMP_DONT_SHOW, 0) == 0;
}

void CMPMgr::SetCanShowReset(bool canShow) {
    QVPlayerPrefs::SetInt(CMP_DONT_SHOW, canShow ? 0 : 1);
}

void CMPMgr::Init() {
    isInit = true;
    ResetRemoteConfig();
    // Until OnConsentFormClosed has stored a first day, today stands in for it; that makes 0 days
    // since install, for which NeedResetCMP gives false.
    firstInstallDay = ReadDay(FIRST_INSTALL_DAY).value_or(Today());
    if (IsNoCmpLogic && IsNoCmpLogic()) {
        log(" ====无需CMP请求==== ", true);
        OnCheckComplected.Raise(true, false);
        return;
    }
    // Starts from empty parameters so that debug settings of an earlier call do not carry over.
    request = {};
    if (const auto devices = readTestDevices(); devices && devices->open == 1)
        request.debug = SimConsentService::DebugSettings{devices->devices, true};
    log("HasConsentForPurposeOne():" + B(HasConsentForPurposeOne()), true);
    updateAndShowConsent();
}

void CMPMgr::ResetRemoteConfig() {
    std::string text = getRemoteConfig(CMP_RESET_RULE).value_or("");
    log("=====远程规则：" + text, true);
    std::string source = CMP_RESET_RULE;
    if (text.empty()) {
        MyGameAnalytics::LogEvent("Firebase_Get_RemoteConfig_Fail_GP");
        // The packaged rule is read only when the remote text is empty. A remote text that fails
        // to parse does not fall back to it.
        if (const auto* packaged = platform::Resources::LoadText(kLocalRulePath)) text = *packaged;
        source = kLocalRulePath;
    }
    if (!text.empty()) {
        try {
            rule = ReadRecord<CMPResetRule>(text);
        } catch (const std::exception& e) {
            log(std::string("转换ResetRule时出错：") + source + ": " + e.what(), false);
        }
    }
    // After a failed read an earlier rule stays. Without one the rule with both switches off is
    // set, so the schedule has a rule to read and simply never comes due.
    if (!rule) rule = CMPResetRule{};
}

std::optional<CMPTestDevices> CMPMgr::readTestDevices() const {
    // The first source that gives a record wins; text that is no record is one line and counts as none.
    const auto read = [this](const std::string& text,
                             const std::string& source) -> std::optional<CMPTestDevices> {
        if (text.empty()) return std::nullopt;
        try {
            return ReadRecord<CMPTestDevices>(text);
        } catch (const std::exception& e) {
            log(std::string("转换CMPTestDevices时出错：") + source + ": " + e.what(), false);
            return std::nullopt;
        }
    };
    auto record = read(getRemoteConfig(CMP_TEST_DEVICES).value_or(""), CMP_TEST_DEVICES);
    if (!record)
        if (const auto file = platform::Resources::Resolve(kStreamingTestDevicesPath))
            record = read(ReadFileText(*file), kStreamingTestDevicesPath);
    if (!record)
        if (const auto* packaged = platform::Resources::LoadText(kLocalTestDevicesPath))
            record = read(*packaged, kLocalTestDevicesPath);
    // Debug mode replaces whatever the sources gave, and its open value of 1 makes Init send the
    // debug settings.
    if (IsDebugMode) {
        std::string id = SimConsentService::DeviceId();
        // The unsigned char parameter matters: toupper is undefined for negative values other than
        // EOF.
        std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::toupper(c); });
        record = CMPTestDevices{1, {id}};
    }
    return record;
}

// The answer and the time-out compete for asked_: whichever first finds its own token there clears
// it and calls the handler, and the other finds a different value and does nothing.
void CMPMgr::Ask(bool form, Answered handler) {
    const uint64_t token = ++lastAsk_;
    asked_ = token;
    auto reach = [self = handleAs<CMPMgr>(), token, handler](std::optional<Error> error) {
        CMPMgr* mgr = self.get();
        if (!mgr || mgr->asked_ != token) return;  // answered late, after its time-out
        // Cleared before the handler runs, because the handler may call Ask again, as
        // OnConsentInfoUpdated does for the form. Clearing afterwards would wipe the new request's
        // token and lose its answer.
        mgr->asked_ = 0;
        (mgr->*handler)(std::move(error));
    };
    if (form)
        Service().LoadAndShowConsentFormIfRequired(std::move(reach));
    else
        Service().RequestConsentInfoUpdate(request, std::move(reach));
    // An answer given inside the service call has already changed asked_, to 0 or to the token of
    // a follow-up request that has its own time-out, so none is started here.
    if (asked_ == token) StartRoutine(TimeOut(token, handler));
}

// Waits in rounds of kRequestTimeout and gives up at the end of a round with no form on screen. A
// form open from second 10 to second 40 is seen at 15 and 30; if no answer has come by 45, the
// request times out then.
platform::Routine CMPMgr::TimeOut(uint64_t token, Answered handler) {
    do {
        co_await platform::WaitRealSeconds{kRequestTimeout};
        if (asked_ != token) co_return;
    } while (Service().FormOnScreen());
    asked_ = 0;
    (this->*handler)(Error{kTimeoutCode, "no answer within 15 s"});
}

// An update or form that ended in an error: the re-checks take over, and the check ends with what is known.
void CMPMgr::failed(const char* label, const Error& error) {
    isUpdating = false;
    isErrorForm = true;
    // A flag left true would make reshowFirstCmpWhenError treat a form as still pending and hold
    // back the re-checks.
    isShowCmpPop = false;
    log(label + std::to_string(error.code) + "|" + error.message, false);
    // This check brought no answer of its own, so the rejection is taken from what earlier checks
    // stored.
    OnCheckComplected.Raise(Service().CanRequestAds(), getPrevRejectStatus());
}

void CMPMgr::updateAndShowConsent() {
    isUpdating = true;
    log("=====updateAndShowConsent isShowCmpPop:" + B(isShowCmpPop), true);
    Ask(false, &CMPMgr::OnConsentInfoUpdated);
}

void CMPMgr::OnConsentInfoUpdated(std::optional<Error> error) {
    if (error) {
        failed(" ====OnConsentInfoUpdated==== ", *error);
        return;
    }
    const int status = Service().ConsentStatus();
    log(std::string("=======CMPMgr.OnConsentInfoUpdated:") + StatusName(status), true);
    // Once the panel is opened the chain stops here, with neither form nor completion;
    // SetResetConsent carries it on.
    if (showResetConsentUI()) {
        isUpdating = false;
        return;
    }
    if (status == SimConsentService::Required) {
        log("=======需要显示窗口", true);
        // Tells OnConsentFormClosed that the player is about to choose, so that it records the
        // show day and the choice.
        isShowCmpPop = true;
    }
    // Sent whatever the status is, because the completion of a successful check is raised in
    // OnConsentFormClosed, even when no form was required.
    Ask(true, &CMPMgr::OnConsentFormClosed);
}

void CMPMgr::OnConsentFormClosed(std::optional<Error> error) {
    if (error) {
        failed(" ====LoadAndShowConsentFormIfRequired==== ", *error);
        return;
    }
    const bool purpose1 = HasConsentForPurposeOne();
    const bool obtained = Obtained();
    const bool reject = obtained && !purpose1;
    QVPlayerPrefs::SetInt(CMP_RECORD_REJECT, reject ? 1 : 0);
    OnCheckComplected.Raise(Service().CanRequestAds(), reject);
    isFirstSelect = false;
    isUpdating = false;
    isErrorForm = false;
    // The first install day is stored once, when consent is first obtained. Setting isShowCmpPop
    // makes the block below record this choice, and isFirstSelect keeps it from counting as a
    // change from off to on.
    if (QVPlayerPrefs::GetString(FIRST_INSTALL_DAY).empty() && obtained) {
        const std::string day = DateText(firstInstallDay);
        QVPlayerPrefs::SetString(FIRST_INSTALL_DAY, day);
        log("记录首天时间:" + day, true);
        isShowCmpPop = true;
        isFirstSelect = true;
    }
    if (isShowCmpPop) {
        QVPlayerPrefs::SetString(PHASE2_SHOWTIME_CUR, DateText(Today()));
        log("发送事件统计:HasConsentForPurposeOne:" + B(purpose1), true);
        isShowCmpPop = false;
        MyGameAnalytics::LogEvent(purpose1 ? "CMP_purpose_1_On_GP" : "CMP_purpose_1_Off_GP");
        // Purpose 1 given at the first choice logs just the On event; given again after a reset it
        // also logs OffToOn and calls the hook.
        if (purpose1 && !isFirstSelect) {
            MyGameAnalytics::LogEvent("CMP_purpose_1_OffToOn_GP");
            if (OnSetPurpose1OffToOn) OnSetPurpose1OffToOn();
        }
    }
    if (OnResetAndShowCMP) OnResetAndShowCMP(false);
}

bool CMPMgr::showResetConsentUI() {
    const bool allowed = IsCanShowResetUI();
    log("======canShowResetUI:" + B(allowed), true);
    // The panel is for a player who answered without purpose 1: an unanswered consent is left to
    // the form, and a given one needs no second question.
    if (!allowed || HasConsentForPurposeOne() || !Obtained() || !NeedResetCMP()) return false;
    // The day counts from the opening of the panel, not from its answer, so a panel left
    // unanswered also waits for the next interval.
    QVPlayerPrefs::SetString(PHASE2_SHOWTIME_CUR, DateText(Today()));
    if (ShowResetConsentUI) ShowResetConsentUI();
    return true;
}

bool CMPMgr::isCanReset() const {
    return rule && (rule->phase1_switch || rule->phase2_switch);
}

GameDate CMPMgr::getPhaseShowDate() {
    log("======PHASE2_SHOWTIME_CUR:" + QVPlayerPrefs::GetString(PHASE2_SHOWTIME_CUR), true);
    // Before a first show is stored, the intervals run from the install day.
    return ReadDay(PHASE2_SHOWTIME_CUR).value_or(firstInstallDay);
}

bool CMPMgr::NeedResetCMP() {
    if (!rule) {
        log("rule == null,先初始化", false);
        return false;
    }
    if (!isCanReset()) return false;
    const GameDate today = Today();
    const auto days = std::chrono::duration_cast<std::chrono::days>(today - firstInstallDay).count();
    if (days == 0) return false;
    // Take phase1 7, phase1_interval 2, phase2 30, both switches on, an install on 1 March and a
    // last show on 3 March. The limit is 6 days; 4 March is day 3 and not due, 5 March is due. If
    // shown then, 8 March is day 7 and belongs to phase 2, which comes due on 4 April. With phase
    // 1 off the limit is 0, so phase 2 applies from day 1.
    const int limit = rule->phase1_switch ? rule->phase1 - 1 : 0;
    const GameDate base = getPhaseShowDate();
    if (days <= limit) {
        const GameDate next = base + std::chrono::days{rule->phase1_interval};
        const bool due = today >= next;
        QVSdk::QVLog::Error("NeedResetCMP=========" + DateText(today) + "|" + DateText(next) + "|" + B(due));
        return due;
    }
    // Without the test for 0 the due day would be the last show day itself, and the panel would
    // come back at each check.
    if (rule->phase2_switch && rule->phase2 != 0) return today >= base + std::chrono::days{rule->phase2};
    return false;
}

bool CMPMgr::getPrevRejectStatus() {
    const int stored = QVPlayerPrefs::GetInt(CMP_RECORD_REJECT, 0);
    log("======上一次记录状态：" + std::to_string(stored), true);
    const bool purpose1 = HasConsentForPurposeOne();
    // The first install day is written only after consent was obtained, so a stored day without
    // purpose 1 counts as a refusal even when the record does not say 1.
    const bool result = stored == 1 || (!QVPlayerPrefs::GetString(FIRST_INSTALL_DAY).empty() && !purpose1);
    log("======上一次记录状态2：" + B(result) + "|ConsentStatus:" + StatusName(Service().ConsentStatus()) +
            "|HasConsentForPurposeOne():" + B(purpose1) + "|CanRequestAds:" + B(Service().CanRequestAds()),
        true);
    return result;
}

void CMPMgr::SetResetConsent(bool answer) {
    log("SetResetConsent :" + B(answer), true);
    if (!answer) {
        // The chain that opened the panel raised no completion, so declining has to raise it here.
        OnCheckComplected.Raise(Service().CanRequestAds(), Obtained() && !HasConsentForPurposeOne());
        return;
    }
    ResetAndShowCmp();
}

void CMPMgr::ResetAndShowCmp() {
    Service().Reset();
    // Set ahead of the update so that closing the form records the new choice whatever status the
    // update reports.
    isShowCmpPop = true;
    log("========重置isShowCmpPop：" + B(isShowCmpPop), true);
    isUpdating = true;
    isErrorForm = false;
    updateAndShowConsent();
}

void CMPMgr::Update() {
    // A negative RecheckTime switches the timer off; otherwise time counts only while an error
    // stands.
    if (RecheckTime < 0 || !isErrorForm) return;
    if (curCheckTime >= RecheckTime) {
        curCheckTime = 0;
        checkAndReset(true);
    } else {
        curCheckTime += platform::Time::unscaledDeltaTime();
    }
    // Tested again because the check above may have ended the error state. With a period of 30 and
    // 12 seconds counted, the time handed over is 18; an overshoot to 30.4 gives 0.
    if (isErrorForm) platform::FrameDemand::DueIn(std::max(0.0, RecheckTime - curCheckTime));
}

void CMPMgr::OnApplicationPause(bool paused) {
    if (!paused) checkAndReset(false);
}

void CMPMgr::checkAndReset(bool fromTimer) {
    if (!isInit) {
        log("====cmp未初始化====", false);
        return;
    }
    if (!GetCmpSwitch()) return;
    reshowFirstCmpWhenError(fromTimer);
}

// The timer needs an earlier error and just refreshes the status, while a resume also acts on a
// Required status and runs the whole chain with its form. Both wait until the device is online, no
// form is pending and ads are still not allowed.
void CMPMgr::reshowFirstCmpWhenError(bool fromTimer) {
    if (isUpdating) return;
    const bool waiting = !isShowCmpPop && SimConsentService::IsOnline() && !Service().CanRequestAds();
    if (fromTimer) {
        if (!isErrorForm || !waiting) return;
        isUpdating = true;
        log("=====reshowFirstCmpWhenError2", true);
        onlyUpdateStatus(true);
        return;
    }
    if ((isErrorForm || Service().ConsentStatus() == SimConsentService::Required) && waiting) {
        isUpdating = true;
        updateAndShowConsent();
    }
}

void CMPMgr::onlyUpdateStatus(bool unPop) {
    unPopCmp = unPop;
    isUpdating = true;
    Ask(false, &CMPMgr::OnConsentInfoUpdated2);
}

void CMPMgr::OnConsentInfoUpdated2(std::optional<Error> error) {
    log("=======CMPMgr.OnConsentInfoUpdated2", true);
    // Cleared first because several paths below end the check; the one that goes on sets it again
    // in updateAndShowConsent.
    isUpdating = false;
    if (error) {
        failed(" ====OnConsentInfoUpdated==== ", *error);
        return;
    }
    const int status = Service().ConsentStatus();
    // The timer passes unPop as true, so a Required status found by it opens no form and goes on
    // to the completion below.
    if (status == SimConsentService::Required && !unPopCmp) {
        isShowCmpPop = true;
        log("=======需要显示窗口 OnConsentInfoUpdated2", true);
        updateAndShowConsent();
        return;
    }
    if (showResetConsentUI()) return;
    const bool canRequestAds = Service().CanRequestAds();
    log(std::string("=======CMPMgr.OnConsentInfoUpdated2 status:") + StatusName(status) + "|" +
            B(canRequestAds),
        true);
    OnCheckComplected.Raise(canRequestAds,
                            status == SimConsentService::Obtained && !HasConsentForPurposeOne());
}

}  // namespace Tervalo
