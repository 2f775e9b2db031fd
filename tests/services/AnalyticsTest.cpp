#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "foundation/QVPlayerPrefs.h"
#include "platform/json/Json.h"
#include "platform/log/FileRotation.h"
#include "platform/time/LocalClock.h"
#include "services/AnalyticsKey.h"
#include "services/AppsFlyerManager.h"
#include "services/MyGameAnalytics.h"
#include "services/ServicesFixture.h"
#include "services/WaitFirebaseInitCompleteSendEventMgr.h"
#include "support/LogCapture.h"

using namespace Tervalo;
using servicestest::Game;
using Params = MyGameAnalytics::Parameters;

namespace {

class AnalyticsTest : public servicestest::ServicesTest {
protected:
    std::vector<platform::Json> FileLines() {
        std::vector<platform::Json> lines;
        std::ifstream in(dir / MyGameAnalytics::kFileName);
        for (std::string line; std::getline(in, line);) lines.push_back(platform::ParseJson(line));
        return lines;
    }
    static std::vector<MyGameAnalytics::Delivery> Channel(const char* channel) {
        std::vector<MyGameAnalytics::Delivery> list;
        for (const auto& d : MyGameAnalytics::Delivered())
            if (d.channel == channel) list.push_back(d);
        return list;
    }
};

TEST_F(AnalyticsTest, NamesRaisedBeforeTheStartUpAreDeliveredInOrderAfterTheListeners) {
    MyGameAnalytics::LogEvent("A");
    MyGameAnalytics::LogEvent("");
    MyGameAnalytics::LogEvent("B");
    MyGameAnalytics::LogEvent("Setting_LeftHand", "True");  // never waits
    EXPECT_TRUE(AnalyticsNames().empty());
    EXPECT_EQ(MyGameAnalytics::Sent(), (std::vector<std::string>{"A", "", "B", "Setting_LeftHand"}));
    GameAdHelper::_firebaseInitComplete.Add([] { MyGameAnalytics::LogEvent("Listener"); });
    GameAdHelper::FinishStartup(true);
    EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"Listener", "I_AM_MOBILE", "A", "B"}));
    EXPECT_TRUE(WaitFirebaseInitCompleteSendEventMgr::Instance().Waiting().empty());
    MyGameAnalytics::LogEvent("C");
    EXPECT_EQ(AnalyticsNames().back(), "C") << "sent at once after the start-up";
}

TEST_F(AnalyticsTest, TheQueueKeepsTheLatest200AndNothingGoesOutWithoutAnalytics) {
    for (int i = 0; i < 201; ++i) MyGameAnalytics::LogEvent("E" + std::to_string(i));
    GameAdHelper::FinishStartup(false);
    EXPECT_TRUE(AnalyticsNames().empty());
    EXPECT_EQ(WaitFirebaseInitCompleteSendEventMgr::Instance().Waiting().size(), 200u);
    EXPECT_EQ(WaitFirebaseInitCompleteSendEventMgr::Instance().Waiting().front(), "E1");

    EXPECT_TRUE(Channel(MyGameAnalytics::kAttribution).empty()) << "queued names never reach attribution";
    MyGameAnalytics::LogEvent("Later");
    EXPECT_EQ(WaitFirebaseInitCompleteSendEventMgr::Instance().Waiting().back(), "Later")
        << "without analytics names keep entering the queue";

    Fresh();
    platform::PrefStore::Instance().DeleteAll();
    for (int i = 0; i < 201; ++i) MyGameAnalytics::LogEvent("E" + std::to_string(i));
    GameAdHelper::FinishStartup(true);
    const auto names = AnalyticsNames();
    ASSERT_EQ(names.size(), 201u);
    EXPECT_EQ(names[0], "I_AM_MOBILE") << "the device-type event comes first";
    for (int i = 1; i <= 200; ++i) EXPECT_EQ(names[static_cast<size_t>(i)], "E" + std::to_string(i));
    EXPECT_EQ(Channel(MyGameAnalytics::kAttribution).size(), 200u)
        << "the device-type event is analytics only";
}

TEST_F(AnalyticsTest, ADealStartedBeforeReadinessIsNeverSentAndTheDeviceTypeEventGoesOncePerInstall) {
    MyGameAnalytics::LogLevelStart(0, 215, 1, MyOrientation::Portrait);
    GameAdHelper::FinishStartup(true);
    EXPECT_EQ(AnalyticsNames(), std::vector<std::string>{"I_AM_MOBILE"}) << "\"Level_Start\" is not queued";
    EXPECT_TRUE(platform::PrefStore::Instance().GetInt("DeviceTypeEvent") == 1);
    Fresh();
    GameAdHelper::FinishStartup(true);
    EXPECT_TRUE(AnalyticsNames().empty()) << "the next run sends no second device-type event";
    MyGameAnalytics::LogLevelStart(0, 215, 1, MyOrientation::Landscape);
    EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"Level_Start", "Level_Start_Orientation"}));
    EXPECT_EQ(MyGameAnalytics::Delivered()[0].parameters,
              (Params{{"Type", "0"}, {"Code", "215"}, {"Suit", "1"}}));
    EXPECT_EQ(MyGameAnalytics::Delivered()[1].parameters, (Params{{"value", "Landscape"}}));
}

TEST_F(AnalyticsTest, TheSecondDayEventGoesOnceOnTheDayAfterTheFirstDealAndNeverAfterAGap) {
    struct Case {
        const char* what;
        std::vector<int> dealDays;  // days after the first deal's day on which deals start
        int sentOn;                 // the deal (index) that sends "SecondDay_Start", or -1
    };
    const Case cases[] = {
        {"the next day", {0, 0, 1, 1, 2}, 2},
        {"a gap of a day", {0, 2, 3}, -1},
        {"the first day only", {0, 0}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        platform::PrefStore::Instance().DeleteAll();
        GameAdHelper::FinishStartup(true);
        const auto start = std::chrono::local_days{std::chrono::year{2024} / 3 / 7} + std::chrono::hours{10};
        int sentOn = -1;
        for (size_t i = 0; i < c.dealDays.size(); ++i) {
            platform::LocalClock::Set(start + std::chrono::days{c.dealDays[i]});
            MyGameAnalytics::ClearSent();
            MyGameAnalytics::LogLevelStart(0, 1, 1, MyOrientation::Portrait);
            const auto& sent = MyGameAnalytics::Sent();
            if (std::find(sent.begin(), sent.end(), "SecondDay_Start") != sent.end()) {
                EXPECT_EQ(sentOn, -1) << "sent twice";
                sentOn = static_cast<int>(i);
                EXPECT_EQ(sent.front(), "SecondDay_Start") << "before the deal's own event";
            }
        }
        EXPECT_EQ(sentOn, c.sentOn);
        EXPECT_EQ(QVSdk::QVPlayerPrefs::GetString("First_App_Start_Time", ""), "2024-03-07");
    }
}

TEST_F(AnalyticsTest, AFirstStartDayThatIsNoDateGivesFalseAndOneWarning) {
    QVSdk::QVPlayerPrefs::SetInt("First_App_Start", 1);
    QVSdk::QVPlayerPrefs::SetString("First_App_Start_Time", "07/03/2024");
    testsupport::LogCapture log;
    EXPECT_FALSE(MyGameAnalytics::LogFirstAppStart());
    EXPECT_FALSE(MyGameAnalytics::LogSecondDayStart());
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("07/03/2024"));
}

TEST_F(AnalyticsTest, EachDeliveredEventIsOneJsonLineWithTimeChannelNameAndParameters) {
    QVSdk::QVPlayerPrefs::SetBool(GameAdHelper::Prefs_DeviceTypeEvent, true);  // sent in an earlier run
    GameAdHelper::FinishStartup(true);
    Game().orientation = MyOrientation::Landscape;
    MyGameAnalytics::LogEvent("Plain");
    MyGameAnalytics::LogEvent("Setting_BackDrop", "GameBg_2");
    MyGameAnalytics::LogLevelComplete(0, 4711, 1, 98, 2365, 182, Game().orientation);
    MyGameAnalytics::LogGameComplete_5(3, 5, "62.5%");
    const auto lines = FileLines();
    const auto& delivered = MyGameAnalytics::Delivered();
    ASSERT_EQ(lines.size(), delivered.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].dump());
        EXPECT_EQ(lines[i]["time"], "2024-03-07 10:00:00");
        EXPECT_EQ(lines[i]["channel"], delivered[i].channel);
        EXPECT_EQ(lines[i]["name"], delivered[i].name);
        ASSERT_TRUE(lines[i]["parameters"].is_object());
        EXPECT_EQ(lines[i]["parameters"].size(), delivered[i].parameters.size());
        for (const auto& [key, value] : delivered[i].parameters)
            EXPECT_EQ(lines[i]["parameters"][key], value);
    }
    const Params win{{"Type", "0"},   {"Code", "4711"},  {"Suit", "1"},
                     {"Steps", "98"}, {"Score", "2365"}, {"Time", "182"}};
    const auto analytics = Channel(MyGameAnalytics::kAnalytics);
    ASSERT_EQ(analytics.size(), 5u);
    EXPECT_EQ(analytics[0].name, "Plain");
    EXPECT_EQ(analytics[1].parameters, (Params{{"value", "GameBg_2"}}));
    EXPECT_EQ(analytics[2].name, "Level_Win");
    EXPECT_EQ(analytics[2].parameters, win);
    EXPECT_EQ(analytics[3].name, "Level_Win_Orientation");
    EXPECT_EQ(analytics[3].parameters, (Params{{"value", "Landscape"}}));
    EXPECT_EQ(analytics[4].name, "Game_Complete_5");
    EXPECT_EQ(analytics[4].parameters, (Params{{"Suit", "3"}, {"Rate", "62.5%"}}));
    const auto attribution = Channel(MyGameAnalytics::kAttribution);
    ASSERT_EQ(attribution.size(), 3u);
    EXPECT_EQ(attribution[2].name, "Level_Win");
    EXPECT_EQ(attribution[2].parameters, win) << "exactly its six parameters";
}

TEST_F(AnalyticsTest, ValueEventsWithAnEmptyTextAndOtherThanFifthWinsSendNothing) {
    GameAdHelper::FinishStartup(true);
    MyGameAnalytics::ResetForTests();
    MyGameAnalytics::LogEvent("", "x");
    MyGameAnalytics::LogEvent("x", "");
    MyGameAnalytics::LogGameComplete_5(1, 4, "50.0%");
    MyGameAnalytics::LogGameComplete_5(1, 6, "50.0%");
    EXPECT_TRUE(MyGameAnalytics::Delivered().empty());
}

TEST_F(AnalyticsTest, AttributionCarriesEveryNameOfTheRunWithItsFirstValue) {
    auto& flyer = AppsFlyerManager::Instance();
    flyer.Purchase("First_Game_Start", "");
    flyer.Purchase("Setting_LeftHand", "True");
    flyer.Purchase("Setting_LeftHand", "False");
    flyer.Purchase("Level_Win", Params{{"Type", "0"}});
    const auto sent = Channel(MyGameAnalytics::kAttribution);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].parameters, (Params{{"First_Game_Start", ""}}));
    const Params both{{"First_Game_Start", ""}, {"Setting_LeftHand", "True"}};
    EXPECT_EQ(sent[1].parameters, both);
    EXPECT_EQ(sent[2].parameters, both);
    EXPECT_EQ(sent[3].parameters, (Params{{"Type", "0"}}));
    EXPECT_EQ(flyer.PurchaseEvent(), both) << "the map overload does not enter the run's pairs";
}

TEST_F(AnalyticsTest, AnUnwritableFileIsOneErrorLineAPlayGoesOn) {
    std::filesystem::create_directory(dir / MyGameAnalytics::kFileName);       // a folder in the file's place
    QVSdk::QVPlayerPrefs::SetBool(GameAdHelper::Prefs_DeviceTypeEvent, true);  // sent in an earlier run
    GameAdHelper::FinishStartup(true);
    testsupport::LogCapture log;
    for (int i = 0; i < 5; ++i) MyGameAnalytics::LogEvent("E" + std::to_string(i));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("analytics.jsonl"));
    EXPECT_EQ(AnalyticsNames().size(), 5u) << "the events are still delivered";
}

// The file stays within the size limit: the older lines move to "analytics.jsonl.1", over the older copy,
// and every line of both is whole.
TEST_F(AnalyticsTest, TheFileTurnsOverAtItsLimitKeepingOneOlderCopy) {
    struct LimitGuard {
        LimitGuard() { platform::FileRotation::SetLimit(1000); }
        ~LimitGuard() { platform::FileRotation::SetLimit(0); }
    } limit;
    GameAdHelper::FinishStartup(true);
    // One name, so the attribution lines, which carry every name of the run, stay short.
    for (int i = 0; i < 100; ++i) MyGameAnalytics::LogEvent("Setting_LeftHand", std::to_string(i));
    const auto file = dir / MyGameAnalytics::kFileName;
    auto older = file;
    older += ".1";
    std::vector<platform::Json> kept;
    for (const auto& path : {older, file}) {
        SCOPED_TRACE(path.filename().string());
        EXPECT_LE(std::filesystem::file_size(path), 1000u);
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) kept.push_back(platform::ParseJson(line));
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl.2"));
    const auto& delivered = MyGameAnalytics::Delivered();
    ASSERT_GT(kept.size(), 4u);
    ASSERT_LT(kept.size(), delivered.size()) << "the oldest lines are gone";
    // What is kept is the latest deliveries, in order.
    for (size_t i = 0; i < kept.size(); ++i) {
        const auto& d = delivered[delivered.size() - kept.size() + i];
        EXPECT_EQ(kept[i]["channel"], d.channel) << i;
        for (const auto& [key, value] : d.parameters) EXPECT_EQ(kept[i]["parameters"][key], value) << i;
    }
}

TEST_F(AnalyticsTest, EveryAnalyticsKeyHasItsOwnTextAndTheRenamedOnesKeepTheirNames) {
    std::set<std::string_view> texts;
    int rows = 0;
#define KLONDIKE_CHECK_KEY(field, text)                                \
    ++rows;                                                            \
    EXPECT_FALSE(std::string_view(text).empty()) << #field;            \
    EXPECT_TRUE(texts.insert(text).second) << #field " repeats " text; \
    EXPECT_EQ(AnalyticsKey::field, std::string_view(text));
    KLONDIKE_ANALYTICS_KEYS(KLONDIKE_CHECK_KEY)
#undef KLONDIKE_CHECK_KEY
    EXPECT_EQ(texts.size(), static_cast<size_t>(rows));
    EXPECT_EQ(AnalyticsKey::Setting_SkipWinAnim, "Setting_ShipWinAnim");
    EXPECT_EQ(AnalyticsKey::Game_new_NoMoreMoves, "Game_New_Hint_NoMoreMoves");
    EXPECT_EQ(AnalyticsKey::HomePageStartGameBtn, "HomePage_StartGameBtn");
    EXPECT_EQ(AnalyticsKey::LeveUp, "LeveUp_");
    EXPECT_EQ(AnalyticsKey::First_Game_Start, "First_Game_Start");
}

}  // namespace
