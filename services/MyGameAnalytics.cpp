#include "services/MyGameAnalytics.h"

#include <chrono>
#include <cstdio>
#include <fstream>

#include "foundation/GameDate.h"
#include "foundation/QVLog.h"
#include "platform/json/Json.h"
#include "platform/log/FileRotation.h"
#include "services/AnalyticsKey.h"
#include "services/AppsFlyerManager.h"
#include "services/GameAdHelper.h"
#include "services/ServicesSim.h"
#include "services/WaitFirebaseInitCompleteSendEventMgr.h"

namespace Tervalo {
namespace {

bool& FileFailed() {
    static bool failed = false;
    return failed;
}

std::string LocalTimeText() {
    using namespace std::chrono;
    const auto now = GameDates::Now();
    const auto day = GameDates::Day(now);
    const hh_mm_ss clock{now - floor<days>(now)};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return buf;
}

// Appends one line; a file that cannot be written is reported once per run and play goes on.
void WriteLine(const std::string& line) {
    if (FileFailed()) return;
    const auto folder = ServicesSim::DataFolder();
    if (folder.empty()) return;
    const auto path = folder / MyGameAnalytics::kFileName;
    // Past the size limit the older lines move to "analytics.jsonl.1"; a file that cannot be moved would grow
    // for ever, so it counts as one that cannot be written.
    const std::error_code full = platform::FileRotation::MakeRoom(path, line.size() + 1);
    std::ofstream out;
    if (full)
        out.setstate(std::ios::failbit);
    else
        out.open(path, std::ios::app | std::ios::binary);
    if (out) out << line << '\n';
    if (out) out.flush();
    if (!out) {
        FileFailed() = true;
        QVSdk::QVLog::Error("analytics events cannot be written to " + path.string() +
                            (full ? " (it cannot be moved aside: " + full.message() + ")" : "") +
                            "; they are not kept for the rest of this run");
    }
}

const char* OrientationName(MyOrientation o) {
    switch (o) {
        case MyOrientation::Landscape:
            return "Landscape";
        case MyOrientation::Auto:
            return "Auto";
        default:
            return "Portrait";
    }
}

// Analytics providers exist only once the service is up.
void ToAnalytics(std::string_view name, const MyGameAnalytics::Parameters& parameters) {
    if (GameAdHelper::GetFirebaseInit())
        MyGameAnalytics::Deliver(MyGameAnalytics::kAnalytics, name, parameters);
}

MyGameAnalytics::Parameters LevelParameters(int type, int code, int difficulty) {
    return {
        {"Type", std::to_string(type)}, {"Code", std::to_string(code)}, {"Suit", std::to_string(difficulty)}};
}

}  // namespace

std::vector<std::string>& MyGameAnalytics::sent() {
    static std::vector<std::string> events;
    return events;
}

std::vector<MyGameAnalytics::Delivery>& MyGameAnalytics::delivered() {
    static std::vector<Delivery> events;
    return events;
}

void MyGameAnalytics::ResetForTests() {
    sent().clear();
    delivered().clear();
    FileFailed() = false;
}

void MyGameAnalytics::Deliver(std::string_view channel, std::string_view name, const Parameters& parameters) {
    delivered().push_back({std::string(channel), std::string(name), parameters});
    platform::Json values = platform::Json::object();
    for (const auto& [key, value] : parameters) values[key] = value;
    platform::Json line = platform::Json::object();
    line["time"] = LocalTimeText();
    line["channel"] = channel;
    line["name"] = name;
    line["parameters"] = std::move(values);
    WriteLine(line.dump());
}

void MyGameAnalytics::SendNow(const std::string& name) {
    Deliver(kAnalytics, name, {});
    AppsFlyerManager::Instance().Purchase(name, "");
}

void MyGameAnalytics::LogEvent(const std::string& name) {
    sent().push_back(name);
    if (!GameAdHelper::GetFirebaseInit()) {
        WaitFirebaseInitCompleteSendEventMgr::Instance().AddEvent(name);
        return;
    }
    SendNow(name);
}

void MyGameAnalytics::LogEvent(const std::string& name, const std::string& value) {
    if (name.empty() || value.empty()) return;
    sent().push_back(name);
    ToAnalytics(name, {{"value", value}});
    AppsFlyerManager::Instance().Purchase(name, value);
}

void MyGameAnalytics::LogLevelStart(int type, int code, int difficulty, MyOrientation layout) {
    sent().push_back("Level_Start");
    ToAnalytics("Level_Start", LevelParameters(type, code, difficulty));
    LogLevelOrientation(AnalyticsKey::Level_Start_Orientation, layout);
}

void MyGameAnalytics::LogLevelReplay(int type, int code, int difficulty) {
    sent().push_back("Level_Replay");
    ToAnalytics("Level_Replay", LevelParameters(type, code, difficulty));
}

void MyGameAnalytics::LogLevelComplete(int type, int code, int difficulty, int setps, int score, long time,
                                       MyOrientation layout) {
    auto parameters = LevelParameters(type, code, difficulty);
    parameters.emplace_back("Steps", std::to_string(setps));
    parameters.emplace_back("Score", std::to_string(score));
    parameters.emplace_back("Time", std::to_string(time));
    sent().push_back("Level_Win");
    ToAnalytics("Level_Win", parameters);
    AppsFlyerManager::Instance().Purchase("Level_Win", parameters);
    LogLevelOrientation(AnalyticsKey::Level_Win_Orientation, layout);
}

void MyGameAnalytics::LogLevelOrientation(std::string_view key, MyOrientation layout) {
    ToAnalytics(key, {{"value", OrientationName(layout)}});
}

void MyGameAnalytics::LogGameComplete_5(int difficulty, int win, const std::string& rate) {
    if (win != 5) return;
    sent().emplace_back(AnalyticsKey::Game_Complete_5);
    ToAnalytics(AnalyticsKey::Game_Complete_5, {{"Suit", std::to_string(difficulty)}, {"Rate", rate}});
}

}  // namespace Tervalo
