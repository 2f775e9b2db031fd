// The win handling of a deal on the whole game scene: a position one move from won, won by a tap through
// the real pointer routing, with stand-in screens that keep what the win hands them.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cardtable/GameLogic.h"
#include "cardtable/GameScore.h"
#include "cardtable/ShareData.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/ScreenFixture.h"
#include "gamescene/complete/MissonPanelGetScoreAnim.h"
#include "gamescene/complete/WinTable.h"
#include "gamescene/scene/GameManager.h"
#include "gamescene/scene/UDGameScore.h"
#include "platform/log/HostLog.h"
#include "platform/time/LocalClock.h"
#include "profile/DogGameDataManager.h"
#include "profile/PlayerManager.h"
#include "profile/SettingManager.h"
#include "services/AdManager.h"
#include "services/GameAdHelper.h"
#include "services/LogEventManager.h"
#include "services/MyGameAnalytics.h"
#include "services/ServicesSim.h"
#include "support/CardTableDriver.h"
#include "support/GameSceneDriver.h"
#include "support/LogCapture.h"
#include "support/SimAdChannel.h"

using namespace Tervalo;
using QVSdk::QVPlayerPrefs;
using testsupport::GameSceneDriver;

namespace {

// A screen that only keeps the data of its shows.
class StandInView : public QVSdk::UIView {
public:
    std::vector<std::any> shows;
    void Refresh() override { shows.push_back(data); }
};

GameDate At(int y, int m, int d, int h, int min) {
    using namespace std::chrono;
    return local_days{year{y} / m / d} + hours{h} + minutes{min};
}

class WinHandlingTest : public ::testing::Test {
protected:
    WinHandlingTest()
        : complete_("Prefabs/UIGameComplete", Builder("UIGameComplete")),
          missions_("Prefabs/MissonPanelGetScoreAnim", Builder("MissonPanelGetScoreAnim")) {
        platform::HostLog::SetStderr(false);
        platform::LocalClock::Set(At(2026, 3, 7, 9, 5));
        GameAdHelper::ResetForTests();
        MyGameAnalytics::ResetForTests();
        LogEventManager::Instance().ResetForTests();
        GameAdHelper::FinishStartup(true);
        game_.emplace();
        // The win order itself: the game-complete screen at once, without the win animation before it.
        SettingManager::Instance().SetSkipWinAnim(true);
    }
    ~WinHandlingTest() override {
        game_.reset();
        QVSdk::UIManager::RemoveAll();
        GameAdHelper::ResetForTests();
        platform::LocalClock::UseSystem();
        platform::HostLog::SetStderr(true);
    }

    static QVSdk::ScreenTemplates::Builder Builder(const char* name) {
        return [name](platform::SceneObject* parent) {
            auto* object = platform::World::Instance().CreateObject(name, parent);
            object->AddComponent<StandInView>();
            return object;
        };
    }
    static StandInView* View(const char* name) {
        return dynamic_cast<StandInView*>(QVSdk::UIManager::GetUIView(name));
    }
    // The results the game-complete screen has been shown with.
    static std::vector<UDGameScore> Results() {
        std::vector<UDGameScore> out;
        if (auto* view = View("UIGameComplete"))
            for (const auto& d : view->shows)
                if (const auto* r = std::any_cast<UDGameScore>(&d)) out.push_back(*r);
        return out;
    }

    static GameManager& Manager() { return *GameManager::Instance; }
    static GameLogic& Logic() { return *ShareData::gameLogic; }
    static GameScore& Score() { return *ShareData::gameScore; }
    static TobrinFoodDataController& Food() {
        return DogGameDataManager::Instance().tobrinFoodDataController;
    }
    static MissonDataController& Missons() { return DogGameDataManager::Instance().missonDataController; }
    static PlayerManager& Player() { return PlayerManager::Instance(); }

    struct Deal {
        GameType type = GameType::Normal;
        int drawMode = 1;
        int64_t seconds = 100;
        int score = 1000;  // before the last card's +100
        int food = 0;
        GameDate date = At(2026, 3, 7, 8, 0);
    };
    // A new deal of that kind starts and lies one move from won: every card on its foundation but the king
    // of diamonds, face up on the first tableau pile.
    static void OneMoveFromWon(const Deal& deal) {
        Logic().SetGameState(GameState::Started);
        testsupport::LayOneMoveFromWon(deal.drawMode);
        Logic().gType = deal.type;
        Logic().date = deal.date;
        Logic().levelCode = 4242;
        if (deal.type == GameType::Daily) Manager().iChallenge = deal.drawMode;
        Score().score = deal.score;
        Score().time = deal.seconds;
        // No card of the deal carries food of its own (the laid table clears the marks): the deal's food is
        // the test's.
        Food().ResetCurrCardGameDogFoodNumber();
        Food().AddCurrCardGameDogFoodNumber(deal.food);
    }
    // The player taps the king, which goes to its foundation and wins the deal.
    static void TapTheLastCard() {
        testsupport::TapTheLastKing();
        ASSERT_TRUE(Logic().isWin);
    }
    static void Win(const Deal& deal) {
        OneMoveFromWon(deal);
        TapTheLastCard();
    }
    // A new deal started by the player (the play counters grow, as the request handlers count them).
    static void CountClassicDeal() {
        Player().SavePlayTime();
        Player().SaveClassicPlayTime();
    }

private:
    testsupport::TemplateGuard complete_;
    testsupport::TemplateGuard missions_;
    std::optional<GameSceneDriver> game_;
};

TEST(TimeBonusTest, FollowsTheTableOfEachDrawMode) {
    struct Row {
        int mode;
        int64_t seconds;
        int bonus;
    };
    for (const Row& r : std::vector<Row>{{1, 0, 2000},
                                         {1, 299, 505},
                                         {1, 300, 500},
                                         {1, 499, 201},
                                         {1, 500, 200},
                                         {1, 1000, 100},
                                         {3, 0, 2000},
                                         {3, 374, 504},
                                         {3, 375, 500},
                                         {3, 624, 201},
                                         {3, 625, 200},
                                         {3, 1250, 100},
                                         // Any other mode counts as draw three.
                                         {0, 374, 504},
                                         {2, 625, 200},
                                         // A time that no clock gives is taken as none.
                                         {1, -40, 2000}}) {
        SCOPED_TRACE(std::to_string(r.mode) + " after " + std::to_string(r.seconds) + " s");
        EXPECT_EQ(GameManager::TimeBonus(r.mode, r.seconds), r.bonus);
    }
}

TEST_F(WinHandlingTest, AFirstClassicWinSendsItsEventsInOrderAndHandsTheScreenItsResult) {
    // The scene's first deal is the install's first classic deal.
    ASSERT_EQ(Player().PlayTime, 1);
    ASSERT_EQ(Player().ClassicPlayTime, 1);
    Deal deal;
    deal.seconds = 125;  // bonus 2000 - 625 = 1375
    deal.food = 3;
    OneMoveFromWon(deal);
    MyGameAnalytics::ClearSent();
    TapTheLastCard();

    EXPECT_EQ(
        MyGameAnalytics::Sent(),
        (std::vector<std::string>{"Score_1100",               // the last card's +100
                                  "Game1_classic_location1",  // the first deal's first move
                                  "Score_2000",               // the time bonus
                                  "Normal_1_GameWin", "Classic_animation", "Dogfood_get_1", "Dogfood_get_3",
                                  "Game1_classic_settlement", "Total_finish", "Total_finish1",
                                  "First_Game_Complete", "First_Game_animation", "Total_animation",
                                  "Level_Win", "Last_card", "First_Game_last_card"}));

    const auto results = Results();
    ASSERT_EQ(results.size(), 1u);
    const UDGameScore& r = results[0];
    EXPECT_EQ(r.ToString(), "UDGameScore : Normal date : 03/07/2026 08:00:00");
    EXPECT_EQ(r.score, 1000 + 100 + 1375);
    EXPECT_EQ(r.steps, 1);
    EXPECT_EQ(r.time, "02:05");
    EXPECT_EQ(r.record, r.score);
    EXPECT_EQ(r.today, r.score);
    EXPECT_EQ(r.difficulty, 1);
    EXPECT_EQ(r.type, GameType::Normal);
    EXPECT_EQ(r.totalWin, 1);
    EXPECT_EQ(r.coin, 10);
    EXPECT_EQ(r.exp, 10);
    EXPECT_EQ(r.oneGameGetFoodNumber, 3);

    // Everything the win counts.
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::Experience), 10);
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::CurStar), 1);
    EXPECT_EQ(Player().statistics.Get(1).gameWin, 1);
    EXPECT_EQ(Player().gameResult.GetTodayBestScore(), r.score);
    ASSERT_TRUE(ShareData::allOneScoreTimeArr);
    EXPECT_EQ(*ShareData::allOneScoreTimeArr, (std::vector<ScroeTime>{{r.score, "2026/3/7", "9:5", 1}}));
    EXPECT_NE(QVPlayerPrefs::GetString(PrefsKey::Scroe_seven_1).find("\"timeStr\":\"9:5\""),
              std::string::npos);
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::TodayPlayCount), 1);
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::TodayPlayTime), "2026-3-7");
    EXPECT_EQ(Food().GetCurrCardGameDogFoodNumber(), 0);
    EXPECT_EQ(Food().GetPlayTotalGetedDogFoodNumber(), 3);
    EXPECT_EQ(Missons().GetMissonArchiveData(MissonType::GameCompleteTime), 1);
    EXPECT_EQ(Missons().GetMissonArchiveData(MissonType::CollectionDogFoodNumber), 3);
    EXPECT_EQ(DogGameDataManager::Instance().GetGameCompleteTime(), 1);
    EXPECT_FALSE(DogGameDataManager::Instance().GetIsShowUIContinueTheGame());
    EXPECT_TRUE(Manager().isWin);

    // A second report of the same win only plays the sound again.
    MyGameAnalytics::ClearSent();
    Manager().GameWin();
    EXPECT_TRUE(MyGameAnalytics::Sent().empty());
    EXPECT_EQ(Results().size(), 1u);
    EXPECT_EQ(Player().statistics.Get(1).gameWin, 1);
}

TEST_F(WinHandlingTest, AnAnalyticsServiceThatRefusesTheWinsEventsStopsNoStepOfTheWin) {
    std::ofstream(ServicesSim::DataFolder() / ServicesSim::kFileName)
        << R"({"analytics":{"failOn":["Total_finish","Level_Win"]}})";
    ServicesSim::Reload();
    Deal deal;
    deal.seconds = 125;
    OneMoveFromWon(deal);
    testsupport::LogCapture log;
    TapTheLastCard();

    size_t refused = 0;
    for (const auto& line : log.lines)
        refused +=
            line.level == platform::LogLevel::Error && line.text.find("not taken by") != std::string::npos;
    EXPECT_EQ(refused, 2u) << "one error line for each refused event";
    EXPECT_FALSE(log.Contains("win handling")) << "no step of the win saw the failure";
    std::vector<std::string> received;
    for (const auto& d : MyGameAnalytics::Delivered())
        if (d.channel == MyGameAnalytics::kAnalytics) received.push_back(d.name);
    for (const char* later : {"Total_finish1", "Level_Win_Orientation", "Last_card", "First_Game_last_card"})
        EXPECT_NE(std::find(received.begin(), received.end(), later), received.end()) << later;
    EXPECT_EQ(std::find(received.begin(), received.end(), "Level_Win"), received.end());
    EXPECT_EQ(Results().size(), 1u) << "the game-complete screen still opens";
    EXPECT_EQ(Player().statistics.Get(1).gameWin, 1);
    std::filesystem::remove(ServicesSim::DataFolder() / ServicesSim::kFileName);
    ServicesSim::Reload();
}

TEST_F(WinHandlingTest, AWinnableWinCountsNoStatisticsNorBestTen) {
    CountClassicDeal();
    Deal deal;
    deal.type = GameType::Winnable;
    deal.seconds = 400;  // bonus 950 - 600 = 350
    deal.food = 2;
    const std::string statistics = QVPlayerPrefs::GetString(PrefsKey::Player_Statistics);
    OneMoveFromWon(deal);
    MyGameAnalytics::ClearSent();
    TapTheLastCard();

    const auto results = Results();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].score, 1000 + 100 + 350);
    EXPECT_EQ(results[0].totalWin, 0);
    EXPECT_EQ(results[0].type, GameType::Winnable);
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::Experience), 10);
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::CurStar), 1);
    EXPECT_EQ(Player().gameResult.GetTodayGameScores().size(), 1u);
    EXPECT_EQ(Player().statistics.GetTotalWin(), 0);
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::Player_Statistics), statistics);
    EXPECT_FALSE(ShareData::allOneScoreTimeArr && !ShareData::allOneScoreTimeArr->empty());
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::TodayPlayCount), 0);
    EXPECT_EQ(Food().GetPlayTotalGetedDogFoodNumber(), 2);
    EXPECT_EQ(Missons().GetMissonArchiveData(MissonType::GameCompleteTime), 1);
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::Player_Win_Num_Show_Banner), 1);
    // Step 14's events are left out; the closing events are sent as for any win (the second classic deal
    // has its game-number event).
    const auto& sent = MyGameAnalytics::Sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "Normal_1_GameWin"), 0);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "Classic_animation"), 0);
    for (const char* e : {"Total_finish", "Total_animation", "Level_Win", "Second_game_finish", "Last_card"})
        EXPECT_EQ(std::count(sent.begin(), sent.end(), e), 1) << e;
}

TEST_F(WinHandlingTest, TheBestTenKeepsTheTenHighestAndADealOnce) {
    ShareData::allOneScoreTimeArr.reset();
    auto& gm = Manager();
    auto& player = Player();
    for (int i = 0; i < 10; ++i) {
        player.PlayTime = 100 + i;
        gm.GetBestTenScore(1, 1000 + 100 * i);
    }
    ASSERT_EQ(ShareData::allOneScoreTimeArr->size(), 10u);
    auto scores = [] {
        std::vector<int> out;
        for (const auto& e : *ShareData::allOneScoreTimeArr) out.push_back(e.scroe);
        return out;
    };
    EXPECT_EQ(scores(), (std::vector<int>{1900, 1800, 1700, 1600, 1500, 1400, 1300, 1200, 1100, 1000}));
    // An eleventh, higher entry drops the lowest at once.
    player.PlayTime = 200;
    gm.GetBestTenScore(1, 1550);
    EXPECT_EQ(scores(), (std::vector<int>{1900, 1800, 1700, 1600, 1550, 1500, 1400, 1300, 1200, 1100}));
    // A score below all ten is added and dropped again, though it counts as today's win.
    player.PlayTime = 201;
    gm.GetBestTenScore(1, 10);
    EXPECT_EQ(scores(), (std::vector<int>{1900, 1800, 1700, 1600, 1550, 1500, 1400, 1300, 1200, 1100}));
    EXPECT_EQ(gm.todayPlayCount, 12);
    // A deal already listed (same play count) again: nothing is added, counted or stored.
    const std::string stored = QVPlayerPrefs::GetString(PrefsKey::Scroe_seven_1);
    player.PlayTime = 200;
    gm.GetBestTenScore(1, 1950);
    EXPECT_EQ(gm.todayPlayCount, 12);
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::Scroe_seven_1), stored);
    // Draw three has its own list.
    gm.GetBestTenScore(3, 700);
    ASSERT_TRUE(ShareData::allThreeScoreTimeArr);
    EXPECT_EQ(ShareData::allThreeScoreTimeArr->size(), 1u);
    EXPECT_EQ(ShareData::allOneScoreTimeArr->size(), 10u);
}

TEST_F(WinHandlingTest, AReplayedWinIsCountedButListedOnce) {
    CountClassicDeal();
    Deal deal;
    Win(deal);
    ASSERT_EQ(ShareData::allOneScoreTimeArr->size(), 1u);
    // Replayed (no new play count) and won again with another score.
    deal.seconds = 600;
    Win(deal);
    EXPECT_EQ(Results().size(), 2u);
    EXPECT_EQ(ShareData::allOneScoreTimeArr->size(), 1u);
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::TodayPlayCount), 1);
    EXPECT_EQ(Player().statistics.Get(1).gameWin, 2);
    EXPECT_EQ(Player().gameResult.GetTodayGameScores().size(), 2u);
}

TEST_F(WinHandlingTest, TheStarStopsAtTheStarBoxsNeed) {
    struct Case {
        int stored;
        int expected;
    };
    for (const Case& c : std::vector<Case>{{0, 1}, {2, 3}, {3, 3}}) {
        SCOPED_TRACE(c.stored);
        QVPlayerPrefs::SetInt(PrefsKey::CurStar, c.stored);
        Win({});
        EXPECT_EQ(Manager().iCurStar, c.expected);
        EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::CurStar), c.expected);
    }
}

TEST_F(WinHandlingTest, TheBannerCountsWinsUpToItsThreshold) {
    // Without an ad configuration the threshold is 1: the very first win shows the banner.
    ASSERT_EQ(AdManager::Instance().GetShowBanner_After_Play(), 1);
    testsupport::StartSimBannerAds();
    GameAdHelper::InitRequestBanner();
    testsupport::StepFrames(5);
    GameAdHelper::HideBanner();
    ASSERT_FALSE(testsupport::BannerOnShow());
    Win({});
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::Player_Win_Num_Show_Banner), 1);
    EXPECT_TRUE(testsupport::BannerOnShow());
    GameAdHelper::HideBanner();
    Win({});
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::Player_Win_Num_Show_Banner), 1);
    EXPECT_FALSE(testsupport::BannerOnShow());
}

TEST_F(WinHandlingTest, ADailyDateWonAgainKeepsItsFirstScore) {
    Deal deal;
    deal.type = GameType::Daily;
    deal.drawMode = 3;
    deal.date = At(2026, 2, 14, 0, 0);
    deal.seconds = 625;  // bonus 200
    MyGameAnalytics::ClearSent();
    Win(deal);
    const int first = Results().back().score;
    EXPECT_EQ(first, 1000 + 100 + 200);
    EXPECT_EQ(Player().daily.GetScore(2026, 2, 14, 3), first);
    EXPECT_EQ(Player().statistics.Get(3).gameWin, 1);
    EXPECT_EQ(Missons().GetMissonArchiveData(MissonType::CollectionMedalNumber), 1);
    const auto& sent = MyGameAnalytics::Sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "Daily_3_GameWin"), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "Challenge_daily3_animation"), 1);

    // From the calendar again, faster.
    deal.seconds = 0;
    Win(deal);
    EXPECT_EQ(Results().back().score, 1000 + 100 + 2000);
    EXPECT_EQ(Player().daily.GetScore(2026, 2, 14, 3), first);
    EXPECT_EQ(Missons().GetMissonArchiveData(MissonType::CollectionMedalNumber), 2);
    EXPECT_EQ(Player().statistics.Get(3).gameWin, 2);
    EXPECT_EQ(Results().back().ToString(), "UDGameScore : Daily date : 02/14/2026 00:00:00");
}

TEST_F(WinHandlingTest, ReachedMissionsAreCreditedAndTheirAnimationFollowsHalfASecondLater) {
    // The daily draw-three win completes its mission at once.
    Deal deal;
    deal.type = GameType::Daily;
    deal.drawMode = 3;
    const int dayBefore = DogGameDataManager::Instance().missonActivityBoxDataController.EverDayActivity();
    int buttonPosts = 0;
    EventManager::Instance().AddListener(
        MsgType::UIGameComplete_ShowMissonPanelBtn, [&](const auto&) { ++buttonPosts; }, true);
    Win(deal);
    ASSERT_EQ(Results().size(), 1u);
    EXPECT_EQ(buttonPosts, 0);
    EXPECT_EQ(DogGameDataManager::Instance().missonActivityBoxDataController.EverDayActivity(),
              dayBefore + 20);
    EXPECT_EQ(Missons().GetMissionGetRewardState(7), 1);
    StandInView* panel = View("MissonPanelGetScoreAnim");
    EXPECT_TRUE(!panel || panel->shows.empty());
    testsupport::StepFrames(30);
    panel = View("MissonPanelGetScoreAnim");
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->shows.size(), 1u);
    const auto* request =
        std::any_cast<MissonPanelGetScoreAnim::MissonPanelGetScoreAnimData>(&panel->shows[0]);
    ASSERT_TRUE(request);
    ASSERT_EQ(request->missonDatas.size(), 1u);
    EXPECT_EQ(request->missonDatas[0].Id, 8);
    // The flight lands and closes, as the real one does; a flight still up would hold the next one back.
    panel->Hide();

    // The second win of the day completes "win two games".
    Win({});
    testsupport::StepFrames(30);
    ASSERT_EQ(panel->shows.size(), 2u);
    request = std::any_cast<MissonPanelGetScoreAnim::MissonPanelGetScoreAnimData>(&panel->shows[1]);
    ASSERT_TRUE(request);
    ASSERT_EQ(request->missonDatas.size(), 1u);
    EXPECT_EQ(request->missonDatas[0].Id, 1);
    // The third completes nothing new: the screen's mission button is asked for instead.
    EXPECT_EQ(buttonPosts, 0);
    Win({});
    EXPECT_EQ(buttonPosts, 1);
    testsupport::StepFrames(40);
    EXPECT_EQ(panel->shows.size(), 2u);
    EXPECT_EQ(Results().size(), 3u);
}

// A part that fails during the win is one error line; what follows it still happens.
TEST_F(WinHandlingTest, AFailingStepIsOneErrorLineAndTheRestStillRuns) {
    EventManager::Instance().AddListener(
        MsgType::UI_Menu_State, [](const auto&) { throw std::runtime_error("menu bar broke"); }, true);
    Deal deal;
    deal.food = 4;
    testsupport::LogCapture log;
    Win(deal);
    std::vector<std::string> errors;
    for (const auto& line : log.lines)
        if (line.level == platform::LogLevel::Error) errors.push_back(line.text);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("win handling, menu state: menu bar broke"), std::string::npos);
    EXPECT_EQ(Player().statistics.Get(1).gameWin, 1);
    EXPECT_EQ(Food().GetPlayTotalGetedDogFoodNumber(), 4);
    EXPECT_EQ(Missons().GetMissonArchiveData(MissonType::GameCompleteTime), 1);
    EXPECT_EQ(Results().size(), 1u);
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::Player_Win_Num_Show_Banner), 1);
    const auto& sent = MyGameAnalytics::Sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "Last_card"), 1);
}

}  // namespace
