/*
 * Sends game events to QVAnalytics and, for some of them, to AppsFlyerManager as well. A plain
 * named event waits in WaitFirebaseInitCompleteSendEventMgr until GameAdHelper reports Firebase
 * ready, while events with values or level parameters go out directly. The names recorded in
 * sent() show what was raised, including events still waiting. A level start also drives the
 * first-day and second-day bookkeeping, which is kept in the preferences.
 */
#include "services/MyGameAnalytics.h"

#include <chrono>
#include <optional>

#include "foundation/GameDate.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "services/AnalyticsKey.h"
#include "services/AppsFlyerManager.h"
#include "services/GameAdHelper.h"
#include "services/QVAnalytics.h"
#include "services/WaitFirebaseInitCompleteSendEventMgr.h"

namespace Tervalo {
namespace {

using QVSdk::QVAnalytics;
using QVSdk::QVPlayerPrefs;

const char* OrientationName(MyOrientation o) {
    switch (o) {
        case MyOrientation::Landscape:
            return "Landscape";
        case MyOrientation::Auto:
            return "Auto";
        // Portrait and any value without a case of its own end up here.
        default:
            return "Portrait";
    }
}

MyGameAnalytics::Parameters LevelParameters(int type, int code, int difficulty) {
    return {
        {"Type", std::to_string(type)}, {"Code", std::to_string(code)}, {"Suit", std::to_string(difficulty)}};
}

// "yyyy-MM-dd", and back: nothing unless the text is a real date in that form.
std::string DayText(GameDate date) {
    // The first ten characters of the date-time text are the day; FromDayText adds midnight back
    // to read it.
    return GameDates::ToDateTimeText(date).substr(0, 10);
}
std::optional<GameDate> FromDayText(const std::string& text) {
    if (text.size() != 10) return std::nullopt;
    return GameDates::FromDateTimeText(text + " 00:00:00");
}

}  // namespace

std::vector<std::string>& MyGameAnalytics::sent() {
    static std::vector<std::string> events;
    return events;
}

void MyGameAnalytics::ResetForTests() {
    sent().clear();
    EventSink::Reset();
}

// Leaves sent() alone, because LogEvent has already recorded the name; adding it here would count
// the event twice.
void MyGameAnalytics::SendNow(const std::string& name) {
    QVAnalytics::LogEvent(name);
    AppsFlyerManager::Instance().Purchase(name, "");
}

void MyGameAnalytics::LogEvent(const std::string& name) {
    // Recorded before the Firebase test, so a queued event is listed at the moment it is raised.
    sent().push_back(name);
    if (!GameAdHelper::GetFirebaseInit()) {
        WaitFirebaseInitCompleteSendEventMgr::Instance().AddEvent(name);
        return;
    }
    SendNow(name);
}

void MyGameAnalytics::LogEvent(const std::string& name, const std::string& value) {
    // An empty name or value drops the whole event, and sent() does not record it either.
    if (name.empty() || value.empty()) return;
    sent().push_back(name);
    QVAnalytics::LogEvent(name, "value", value);
    AppsFlyerManager::Instance().Purchase(name, value);
}

void MyGameAnalytics::LogLevelStart(int type, int code, int difficulty, MyOrientation layout) {
    const auto parameters = LevelParameters(type, code, difficulty);
    // The first-start day must be stored before LogSecondDayStart reads it. On the very first
    // level start the second call then finds today as that day and sends nothing.
    LogFirstAppStart();
    LogSecondDayStart();
    sent().push_back("Level_Start");
    QVAnalytics::LogEvent("Level_Start", parameters);
    LogLevelOrientation(AnalyticsKey::Level_Start_Orientation, layout);
}

void MyGameAnalytics::LogLevelReplay(int type, int code, int difficulty) {
    sent().push_back("Level_Replay");
    QVAnalytics::LogEvent("Level_Replay", LevelParameters(type, code, difficulty));
}

void MyGameAnalytics::LogLevelComplete(int type, int code, int difficulty, int setps, int score, long time,
                                       MyOrientation layout) {
    auto parameters = LevelParameters(type, code, difficulty);
    parameters.emplace_back("Steps", std::to_string(setps));
    parameters.emplace_back("Score", std::to_string(score));
    parameters.emplace_back("Time", std::to_string(time));
    sent().push_back("Level_Win");
    QVAnalytics::LogEvent("Level_Win", parameters);
    // The win goes to AppsFlyer with the same parameters; the start and replay events go to
    // QVAnalytics only.
    AppsFlyerManager::Instance().Purchase("Level_Win", parameters);
    LogLevelOrientation(AnalyticsKey::Level_Win_Orientation, layout);
}

void MyGameAnalytics::LogLevelOrientation(std::string_view key, MyOrientation layout) {
    // Not recorded in sent(), so a level start or win adds one name there although two events go
    // out.
    QVAnalytics::LogEvent(std::string(key), "value", OrientationName(layout));
}

void MyGameAnalytics::LogGameComplete_5(int difficulty, int win, const std::string& rate) {
    // Exactly the fifth win: 4 and 6 both send nothing.
    if (win != 5) return;
    sent().emplace_back(AnalyticsKey::Game_Complete_5);
    QVAnalytics::LogEvent(std::string(AnalyticsKey::Game_Complete_5),
                          {{"Suit", std::to_string(difficulty)}, {"Rate", rate}});
}

bool MyGameAnalytics::LogFirstAppStart() {
    // Despite the log name no event is sent: the first call stores a flag and the day, and later
    // calls return false.
    if (QVPlayerPrefs::GetInt(std::string(AnalyticsKey::First_App_Start), 0) != 0) return false;
    QVPlayerPrefs::SaveInt(std::string(AnalyticsKey::First_App_Start), 1);
    QVPlayerPrefs::SaveString(PrefsKey::First_App_Start_Time, DayText(GameDates::Now()));
    return true;
}

bool MyGameAnalytics::LogSecondDayStart() {
    const int sentBefore = QVPlayerPrefs::GetInt(std::string(AnalyticsKey::SecondDay_Start), 0);
    const std::string first = QVPlayerPrefs::GetString(PrefsKey::First_App_Start_Time, "");
    // An empty day means no first start was stored, so there is nothing to count from.
    if (sentBefore != 0 || first.empty()) return false;
    const auto firstDay = FromDayText(first);
    if (!firstDay) {
        QVSdk::QVLog::Warning("MyGameAnalytics LogSecondDayStart: the first-start day \"" + first +
                              "\" is no date");
        return false;
    }
    QVSdk::QVLog::Debug("MyGameAnalytics LogSecondDayStart firstStart : " + DayText(*firstDay));
    const GameDate next = *firstDay + std::chrono::days{1};
    QVSdk::QVLog::Debug("MyGameAnalytics LogSecondDayStart next : " + DayText(next));
    // Only the calendar day right after the first start counts. After a first start on Monday, a
    // level started on Tuesday sends the event; if the next one is on Wednesday, it is never sent.
    if (!GameDates::IsSameDay(GameDates::Now(), next)) return false;
    // Saved before the event is raised, so further level starts on the same day return early
    // above.
    QVPlayerPrefs::SaveInt(std::string(AnalyticsKey::SecondDay_Start), 1);
    LogEvent(std::string(AnalyticsKey::SecondDay_Start));
    return true;
}

}  // namespace Tervalo
