#include "services/LogEventManager.h"

#include <array>
#include <span>
#include <string>

#include "deals/PlayerProgress.h"
#include "foundation/QVPlayerPrefs.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

void LogEventManager::GameScorePlayLogEvent(int score) {
    static constexpr std::array<int, 14> kMarks{1100, 1200, 1300, 1500, 2000, 2500, 3000,
                                                4000, 5000, 6000, 7000, 8000, 9000, 10000};
    int mark = -1;
    for (int m : kMarks)
        if (m <= score) mark = m;
    if (mark < 0 || !loggedMarks_.insert(mark).second) return;
    MyGameAnalytics::LogEvent("Score_" + std::to_string(mark));
}

void LogEventManager::FirstSixFramesStartLogEvent() {
    static constexpr std::array<const char*, 8> kNamed{
        "Second_game_start", "Third_game_start",   "Forth_game_start",  "Fifth_game_start",
        "Sixth_game_start",  "Seventh_game_start", "Eighth_game_start", "Ninth_game_start"};
    const int n = PlayerProgress::Current().GetClassicPlayTime();
    if (n < 2 || n > 40) return;
    if (n <= 9) MyGameAnalytics::LogEvent(kNamed[static_cast<size_t>(n - 2)]);
    MyGameAnalytics::LogEvent("Game_start_" + std::to_string(n));
}

// Props and dog food.
namespace {
constexpr std::array<int, 8> kGetMagic{3, 6, 10, 15, 20, 30, 40, 50};
constexpr std::array<int, 7> kGetHintOrCancel{6, 10, 15, 20, 30, 40, 50};
constexpr std::array<int, 16> kUsed{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 40, 50};
constexpr std::array<int, 10> kDogFoodGetTargets{1, 3, 5, 8, 10, 15, 20, 30, 50, 100};

// The highest mark not above the count, sent as prefix + mark; a count past the last mark sends nothing.
void SendCountMark(std::span<const int> marks, int count, const std::string& prefix) {
    if (count > marks.back()) return;
    int mark = -1;
    for (int m : marks)
        if (m <= count) mark = m;
    if (mark >= 0) MyGameAnalytics::LogEvent(prefix + std::to_string(mark));
}

void SendPropMark(int number, int propertyType, bool used) {
    static constexpr std::array<const char*, 3> kKinds{"magic", "hint", "cancel"};
    if (propertyType < 0 || propertyType > 2) return;
    const std::span<const int> marks = used                ? std::span<const int>(kUsed)
                                       : propertyType == 0 ? std::span<const int>(kGetMagic)
                                                           : std::span<const int>(kGetHintOrCancel);
    SendCountMark(marks, number,
                  std::string(used ? "use_" : "get_") + kKinds[static_cast<size_t>(propertyType)]);
}
}  // namespace

void LogEventManager::PropertyLogEvent(int number, int propertyType) {
    SendPropMark(number, propertyType, false);
}

void LogEventManager::UsePropertyLogEvent(int number, int propertyType) {
    SendPropMark(number, propertyType, true);
}

void LogEventManager::DogFoodLogEvent(int dogFoodNumber) {
    for (int mark : kDogFoodGetTargets) {
        if (dogFoodNumber < mark) break;
        const std::string name = "Dogfood_get_" + std::to_string(mark);
        const std::string key = "TobrinLogEvent_" + name + "_Key";
        if (QVSdk::QVPlayerPrefs::GetBool(key, false)) continue;
        QVSdk::QVPlayerPrefs::SetBool(key, true);
        MyGameAnalytics::LogEvent(name);
    }
}

void LogEventManager::DogFod_LevelLogEvent(int level) {
    MyGameAnalytics::LogEvent("Dogfood_level_" + std::to_string(level));
}

}  // namespace Tervalo
