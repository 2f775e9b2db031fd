// The game-complete screen on the whole game scene, tapped through the real pointer routing: the show's
// timings on the fixed clock, the classic and daily panels with their events, the daily reward box and the
// buttons.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "cardtable/DailyDealRequest.h"
#include "cardtable/ShareData.h"
#include "cardtable/TablePlayState.h"
#include "daily/UIEveryTask.h"
#include "daily/UIMissonPanel.h"
#include "daily/UIOpenBoxGetReward.h"
#include "foundation/EventManager.h"
#include "foundation/GameDate.h"
#include "foundation/MsgType.h"
#include "foundation/UILoadSceneAni.h"
#include "foundation/UIManager.h"
#include "gamescene/complete/UIEverTaskGetMedal.h"
#include "gamescene/complete/UIGameComplete.h"
#include "gamescene/complete/WinTable.h"
#include "gamescene/home/UIGameRate.h"
#include "gamescene/scene/GameManager.h"
#include "platform/log/HostLog.h"
#include "platform/time/LocalClock.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "profile/DogGameDataManager.h"
#include "profile/PlayerManager.h"
#include "profile/SettingManager.h"
#include "services/GameAdHelper.h"
#include "services/MyGameAnalytics.h"
#include "services/RateManager.h"
#include "support/CardTableDriver.h"
#include "support/GameSceneDriver.h"
#include "support/LogCapture.h"

using namespace Tervalo;
using namespace std::chrono;
using testsupport::GameSceneDriver;
using testsupport::StepFrames;

namespace {

// Holds the local clock at one moment for as long as the object lives and gives the system clock
// back on destruction, also when a test ends early.
struct ClockAt {
    explicit ClockAt(GameDate moment) { platform::LocalClock::Set(moment); }
    ~ClockAt() { platform::LocalClock::UseSystem(); }
};

// Noon, so the calendar day is 6 March 2026 with twelve hours to spare on either side.
const GameDate kDate = GameDate{local_days{2026y / March / 6}} + 12h;

platform::Vec2 Centre(platform::SceneObject* object) {
    return platform::RectTransformUtility::RectToScreenSpace(platform::RectTransform::Of(*object), nullptr)
        .center();
}
// The ASSERT returns from this helper only. With a null object no tap is sent, the test is marked
// failed and the caller carries on.
void TapObject(platform::SceneObject* object) {
    ASSERT_TRUE(object);
    GameSceneDriver::Tap(Centre(object));
}
// Adds the ads shown and the ads held back, so a test can check that the screen asked for one
// without depending on whether the gate let it through.
int Interstitials() {
    return GameAdHelper::Record().interstitialsShown + GameAdHelper::Record().interstitialsGated;
}
// Looks for an exact match among the events sent since the last ClearSent, which Show calls before
// each result.
bool Sent(const std::string& e) {
    const auto& all = MyGameAnalytics::Sent();
    return std::find(all.begin(), all.end(), e) != all.end();
}
// Null counts as not shown, and so does an object that is itself on but sits under a parent that
// is off.
bool Shown(platform::SceneObject* o) {
    return o && o->activeInHierarchy();
}

// Builds the whole game scene for each test and hands results straight to the screen. clock_ is
// declared first, so the date is fixed before the scene exists and is released only after the
// scene has gone.
class GameCompleteTest : public ::testing::Test {
protected:
    GameCompleteTest() : clock_(kDate) {
        platform::HostLog::SetStderr(false);
        // Past the first game: the home page shown on the way home stays up instead of dealing.
        DogGameDataManager::Instance().SetIsShowPlayGameGuid(false);
        // game_ is optional so that it can be built here, after the flag above is set. The flag is
        // set again afterwards, so the test runs with it whatever starting the scene did to it.
        game_.emplace();
        DogGameDataManager::Instance().SetIsShowPlayGameGuid(false);
        // The screen itself, not the win animation before it (WinAnimTest plays that).
        SettingManager::Instance().SetSkipWinAnim(true);
        for (std::string_view name : {MsgType::UI_Menu_NewGame, MsgType::UI_Menu_DailyGame})
            EventManager::Instance().AddListener(
                name, [this](const auto& m) { posted.emplace_back(m.name()); }, true);
    }
    ~GameCompleteTest() override {
        // The scene is torn down while the log output is still off; leaving it to the member
        // destructors would run that after the output is back on.
        game_.reset();
        platform::HostLog::SetStderr(true);
    }
    // Makes a result by hand and shows it without playing a deal. The recorded events and messages
    // are cleared just before the show, so whatever a test finds there came from this show or from
    // later taps.
    UIGameComplete* Show(GameType type, int drawCount, int score = 800) {
        UDGameScore r;
        r.type = type;
        r.score = score;
        r.steps = 91;
        r.time = "03:12";
        r.difficulty = drawCount;
        r.date = kDate;
        r.oneGameGetFoodNumber = 4;
        // Outside daily games the table stays in draw one even when the result says draw three, so
        // the two can differ on purpose.
        TablePlayState::Current().iChallenge = type == GameType::Daily ? drawCount : 1;
        MyGameAnalytics::ClearSent();
        posted.clear();
        return dynamic_cast<UIGameComplete*>(QVSdk::UIManager::Instance()->Show<UIGameComplete>(r));
    }
    ClockAt clock_;
    std::optional<GameSceneDriver> game_;
    std::vector<std::string> posted;
};

// 60 frames a second: the frame count that passes the moment.
int Frames(double seconds) {
    // Rounds to the nearest frame: 0.36 s is 21.6 and gives 22, 0.84 s is 50.4 and gives 50.
    return static_cast<int>(seconds * 60 + 0.5);
}

// Walks one show through its fades and checks values on both sides of each moment. Later steps are
// differences of two Frames values, so the rounding of single steps does not add up and the clock
// stays within a frame of the time named.
TEST_F(GameCompleteTest, TheShowIsTimedFromItsStart) {
    auto* s = Show(GameType::Normal, 1);
    ASSERT_TRUE(s);
    EventManager::Instance().PostMessage(MsgType::UIGameComplete_ShowMissonPanelBtn);
    EXPECT_FALSE(Shown(s->normalPanel.get()));
    EXPECT_TRUE(Shown(s->missonPanelBtn.get()));
    EXPECT_FLOAT_EQ(s->missonPanelBtnCanvansGroup->alpha, 0);
    StepFrames(Frames(0.30));
    EXPECT_LT(s->maskImg->color.a, UIGameComplete::kMaskAlpha);
    EXPECT_FALSE(Shown(s->normalPanel.get()));
    // 18 + 4 = 22 frames, the same as Frames(0.36), which the next difference starts from.
    StepFrames(Frames(0.06));  // 0.36 s
    EXPECT_NEAR(s->maskImg->color.a, UIGameComplete::kMaskAlpha, 1e-4);
    EXPECT_TRUE(Shown(s->normalPanel.get()));
    EXPECT_FALSE(Shown(s->dailyPanel.get()));
    EXPECT_FLOAT_EQ(s->dogFoodTxtNumber->color.a, 0);
    EXPECT_EQ(s->dogFoodTxtNumber->text(), "+4");
    EXPECT_EQ(s->scoreText->text(), "800");
    EXPECT_EQ(s->stepText->text(), "91");
    EXPECT_EQ(s->timeText->text(), "03:12");

    // A tap at 0.75 s lands on the blocker; at 0.85 s on Continue.
    StepFrames(Frames(0.75) - Frames(0.36) - 1);
    EXPECT_GT(s->dogFoodTxtNumber->color.a, 0.1f);
    EXPECT_LT(s->dogFoodTxtNumber->color.a, 0.9f);
    EXPECT_FLOAT_EQ(s->group->alpha, 0);
    // Frame 44 before the tap and 46 after it: the steps around it count the tap as two frames.
    // The blocker is still up, so no message is posted and the screen stays open.
    GameSceneDriver::Tap(Centre(s->continueTheGameBtn.get()));  // 0.76 s
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(s->isActived);
    StepFrames(Frames(1.0) - Frames(0.76));
    EXPECT_GT(s->group->alpha, 0.1f);
    EXPECT_LT(s->group->alpha, 0.9f);
    EXPECT_FLOAT_EQ(s->missonPanelBtnCanvansGroup->alpha, 0);
    // Frame 76. The mission button has only just begun to appear while the panel's group is close
    // to full, so the two fades overlap.
    StepFrames(Frames(1.26) - Frames(1.0));
    EXPECT_LT(s->group->alpha, 1);
    EXPECT_GT(s->missonPanelBtnCanvansGroup->alpha, 0);
    EXPECT_LT(s->missonPanelBtnCanvansGroup->alpha, 0.3f);
    StepFrames(Frames(1.37) - Frames(1.26));
    EXPECT_FLOAT_EQ(s->group->alpha, 1);
    EXPECT_LT(s->missonPanelBtnCanvansGroup->alpha, 1);
    StepFrames(Frames(1.51) - Frames(1.37));
    EXPECT_FLOAT_EQ(s->missonPanelBtnCanvansGroup->alpha, 1);
    EXPECT_FLOAT_EQ(s->dogFoodTxtNumber->color.a, 1);
}

TEST_F(GameCompleteTest, ATapAtPointEightFiveSecondsReachesContinue) {
    auto* s = Show(GameType::Normal, 1);
    // 50 frames, which leaves the tap to finish at about 0.85 s, after the blocker has gone.
    StepFrames(Frames(0.84));
    const int ads = Interstitials();
    TapObject(s->continueTheGameBtn.get());
    EXPECT_EQ(posted, std::vector<std::string>{std::string(MsgType::UI_Menu_NewGame)});
    EXPECT_EQ(Interstitials(), ads + 1);
    EXPECT_FALSE(s->isActived);
    EXPECT_TRUE(Sent("Total_finish_continue"));
}

// One result with the panels, buttons, slider, events and prompt expected from it. The wins column
// must rise from row to row, because the test can add won deals but not take them away.
struct Case {
    const char* name;
    GameType type;
    int drawCount;
    int score;
    int wins;  // won deals counted, this one included
    bool rated;
    bool daily, threeButton, dailyContinue, threeMark;
    float slider;
    bool score1100, firstFinish, ratePrompt;
    const char* finishEvent;
};
// In these rows the rating prompt comes for the unrated wins two to four, not for the first win
// and not once rated. A winnable deal is treated as a classic one. A daily date fills half the
// slider in draw one and all of it in draw three.
const Case kCases[] = {
    {"classic1100", GameType::Normal, 1, 1100, 1, false, false, false, false, false, 0, true, true, false,
     "Classic_finish"},
    {"classic1099", GameType::Normal, 3, 1099, 2, false, false, false, false, false, 0, false, false, true,
     "Classic_finish"},
    {"winnable", GameType::Winnable, 1, 700, 3, false, false, false, false, false, 0, false, false, true,
     "Classic_finish"},
    {"daily3", GameType::Daily, 3, 900, 4, false, true, false, true, true, 1.0f, false, false, true,
     "Challenge_daily3_finish"},
    {"classicRated", GameType::Normal, 1, 500, 5, true, false, false, false, false, 0, false, false, false,
     "Classic_finish"},
    {"daily1", GameType::Daily, 1, 900, 6, true, true, true, false, false, 0.5f, false, false, false,
     "Challenge_daily1_finish"},
};

TEST_F(GameCompleteTest, PanelsButtonsAndEventsFollowTheResult) {
    PlayerManager::Instance().statistics.Reset();
    // Gives draw one a best score of 1234, above every score in the table. The rows show their
    // results directly and record no win, so this best stays as it is.
    PlayerManager::Instance().statistics.Update(1, true, 80, 1234, 100, false);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto& pets = DogGameDataManager::Instance();
        while (pets.GetGameCompleteTime() < c.wins) pets.AddGameComplete();
        // A count already past the row's number cannot be brought back, and the first-win events
        // would then be checked against the wrong win.
        if (pets.GetGameCompleteTime() > c.wins)
            GTEST_SKIP() << "won-deal counts must rise through the table";
        RateManager::Instance().hadRate = c.rated ? 1 : 0;
        auto* s = Show(c.type, c.drawCount, c.score);
        ASSERT_TRUE(s);
        // 24 frames, just after the panel has appeared; the timing test sees it up at 0.36 s.
        StepFrames(Frames(0.4));
        EXPECT_EQ(Shown(s->dailyPanel.get()), c.daily);
        EXPECT_EQ(Shown(s->normalPanel.get()), !c.daily);
        EXPECT_TRUE(Sent(c.finishEvent));
        EXPECT_EQ(Sent("Game1_classic_score_1100"), c.score1100);
        EXPECT_EQ(Sent("First_finish"), c.firstFinish);
        auto* rate = QVSdk::UIManager::GetTView<UIGameRate>();
        EXPECT_EQ(rate && rate->isActived, c.ratePrompt);
        // Closed so that a prompt opened by this row is not still open when the next row is
        // checked.
        if (rate && rate->isActived) rate->CloseBtnClick();
        // The best score of the draw mode; 0 for a mode without a win (draw three here).
        const int drawCount = c.drawCount;
        auto* best = c.daily ? s->dailyBestScoreText.get() : s->bestScoreText.get();
        // The second row is a classic result with difficulty 3 while the table is in draw one, and
        // it expects 0. The best score therefore has to follow the result, not the table's current
        // mode.
        EXPECT_EQ(best->text(), drawCount == 1 ? "1234" : "0");
        if (c.daily) {
            EXPECT_EQ(Shown(s->dailyContinueThreeCardGameBtn.get()), c.threeButton);
            EXPECT_EQ(Shown(s->dailyContinueTheGameBtn.get()), c.dailyContinue);
            EXPECT_TRUE(Shown(s->rightGoOneCard.get()));
            EXPECT_EQ(Shown(s->rightGoThreeCard.get()), c.threeMark);
            EXPECT_FLOAT_EQ(s->dailySlider->value(), c.slider);
            // The bar drawn is the fill's extent, not the value.
            ASSERT_TRUE(s->dailySlider->fillRect);
            EXPECT_FLOAT_EQ(s->dailySlider->fillRect->anchorMax().x, c.slider);
            if (auto* box = QVSdk::UIManager::GetTView<UIOpenBoxGetReward>()) box->Hide();
        }
        // With the 0.4 s above this makes 1.4 s, past the end of the panel's own fade, before the
        // next row shows the same screen again.
        StepFrames(Frames(1.0));
    }
}

TEST_F(GameCompleteTest, WithoutAResultOnlyTheMaskTheSoundAndTheBlockerShow) {
    auto* s = dynamic_cast<UIGameComplete*>(QVSdk::UIManager::Instance()->Show<UIGameComplete>());
    ASSERT_TRUE(s);
    EXPECT_TRUE(Shown(&s->BlockClickImg->gameObject()));
    // The blocker has to go away by itself here, although there is no panel for it to protect.
    StepFrames(Frames(1.5));
    EXPECT_FALSE(Shown(s->normalPanel.get()));
    EXPECT_FALSE(Shown(s->dailyPanel.get()));
    EXPECT_FALSE(Shown(&s->BlockClickImg->gameObject()));
    EXPECT_NEAR(s->maskImg->color.a, UIGameComplete::kMaskAlpha, 1e-4);
}

TEST_F(GameCompleteTest, TheFirstBoxPaysOneHundredFiftyCoinsThenTheTableDraws) {
    auto& pets = DogGameDataManager::Instance();
    // With this flag false the next box is the first one ever, which pays a fixed number of coins
    // and does not draw from the table.
    pets.SetDailyIsGetReward_History(false);
    const int coins = GameManager::Instance->iCoin;
    // The reward is booked during Show: the coins, the flag and the claimed date are all checked
    // below before a single frame is stepped.
    auto* s = Show(GameType::Daily, 1);
    auto* box = QVSdk::UIManager::GetTView<UIOpenBoxGetReward>();
    ASSERT_TRUE(box && box->isActived);
    EXPECT_EQ(box->shownData()->BoxType, 2);
    EXPECT_EQ(GameManager::Instance->iCoin, coins + UIGameComplete::kFirstBoxCoins);
    EXPECT_TRUE(pets.GetDailyIsGetReward_History());
    EXPECT_EQ(PlayerManager::Instance().daily.GetTobrinGetRewards(2026, 3, 6), 1);
    box->Hide();

    // Later boxes draw from the table, also for a date already claimed: a two-row table of hints.
    s->awardList = std::vector<std::pair<DailyAwardStruct, float>>{{{AwardType::Hint, 2}, 1.0f},
                                                                   {{AwardType::Hint, 3}, 1.0f}};
    const int hints = pets.gamePropertyData.HintNumber;
    // Both rows give hints, 2 or 3 of them, so the check holds whichever row is drawn because it
    // compares with the number returned.
    const auto prize = s->BoxGetAward();
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->awardType, AwardType::Hint);
    EXPECT_EQ(pets.gamePropertyData.HintNumber, hints + prize->number);
    EXPECT_EQ(GameManager::Instance->iCoin, coins + UIGameComplete::kFirstBoxCoins);

    // Stored at once: a restart keeps the flag, the coins and the hints.
    const int hintsAfter = pets.gamePropertyData.HintNumber;
    // After the restart the flag and the hints are read through Instance() again, so they must
    // have come through storage.
    game_->Restart();
    EXPECT_TRUE(DogGameDataManager::Instance().GetDailyIsGetReward_History());
    EXPECT_EQ(DogGameDataManager::Instance().gamePropertyData.HintNumber, hintsAfter);
}

TEST_F(GameCompleteTest, AnEmptyBoxTableGivesNoBoxAndLeavesTheDateUnclaimed) {
    DogGameDataManager::Instance().SetDailyIsGetReward_History(true);
    // A classic show opens no box. It is used only to get the screen, so that its table can be
    // emptied before the daily show.
    auto* s = Show(GameType::Normal, 1);
    ASSERT_TRUE(s);
    s->awardList = std::vector<std::pair<DailyAwardStruct, float>>{};
    // Capturing starts after the setup, so the one error counted belongs to the daily show.
    testsupport::LogCapture log;
    s = Show(GameType::Daily, 1);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    auto* box = QVSdk::UIManager::GetTView<UIOpenBoxGetReward>();
    EXPECT_FALSE(box && box->isActived);
    EXPECT_EQ(PlayerManager::Instance().daily.GetTobrinGetRewards(2026, 3, 6), 0);
    StepFrames(Frames(0.9));
    EXPECT_TRUE(Shown(s->dailyPanel.get()));
    // Show set the draw mode to 1, so a 3 here proves that the tap reached the button and that the
    // screen still works without a box.
    TapObject(s->dailyContinueThreeCardGameBtn.get());
    EXPECT_EQ(TablePlayState::Current().iChallenge, 3);
}

TEST_F(GameCompleteTest, DrawThreeAsksForTheSameDateInDrawThree) {
    DogGameDataManager::Instance().SetDailyIsGetReward_History(true);
    auto* s = Show(GameType::Daily, 1);
    // An open box would lie over the screen, so it is closed before the button is tapped.
    if (auto* box = QVSdk::UIManager::GetTView<UIOpenBoxGetReward>()) box->Hide();
    std::optional<DailyDealRequest> requested;
    EventManager::Instance().AddListener(
        MsgType::UI_Menu_DailyGame,
        [&](const auto& m) {
            // Data gives null when the message carries another type, and requested then stays
            // empty and fails the ASSERT below instead of passing for a default request.
            if (const auto* r = m.template Data<DailyDealRequest>()) requested = *r;
        },
        true);
    StepFrames(Frames(0.9));
    const int ads = Interstitials();
    TapObject(s->dailyContinueThreeCardGameBtn.get());
    ASSERT_TRUE(requested);
    EXPECT_EQ(requested->drawCount, 3);
    EXPECT_EQ(GameDates::ToText(requested->date), GameDates::ToText(kDate));
    EXPECT_EQ(Interstitials(), ads + 1);
    EXPECT_FALSE(s->isActived);
    EXPECT_TRUE(Sent("Total_finish_continue"));
}

// Going home does not close the screen at the tap. The curtain starts first, and the screen goes
// only once it is covered.
TEST_F(GameCompleteTest, HomeHidesTheScreenAtTheCurtainsMidpoint) {
    auto* s = Show(GameType::Normal, 1);
    StepFrames(Frames(0.9));
    TapObject(s->homeBtn.get());
    EXPECT_TRUE(Sent("Total_finish_return"));
    auto* curtain = QVSdk::UIManager::GetTView<UILoadSceneAni>();
    ASSERT_TRUE(curtain && curtain->isActived);
    EXPECT_TRUE(s->isActived);
    // Waits at most 180 frames, or 3 s, so a curtain that never reaches its midpoint fails the
    // next check and does not hang the test.
    for (int i = 0; i < 180 && s->isActived; ++i) StepFrames(1);
    EXPECT_FALSE(s->isActived);
    EXPECT_FALSE(GameManager::Instance->isGameCard);
    // Neither a new classic deal nor a daily one may be asked for on the way home.
    EXPECT_TRUE(posted.empty());
}

TEST_F(GameCompleteTest, DailyContinueFliesTheMedalAndOpensTheCalendarOnThatMonth) {
    // As the loading routine does: the daily-challenge screen built and hidden.
    if (auto* v = QVSdk::UIManager::Instance()->Show<UIEveryTask>()) v->Hide();
    auto* s = Show(GameType::Daily, 3);
    StepFrames(Frames(0.9));
    TapObject(s->dailyContinueTheGameBtn.get());
    // Leaving for the calendar ends the won deal, so the game state goes back to UnStart at the
    // tap.
    EXPECT_EQ(ShareData::gameLogic->GetGameState(), GameState::UnStart);
    EXPECT_FALSE(s->isActived);
    auto* task = QVSdk::UIManager::GetTView<UIEveryTask>();
    ASSERT_TRUE(task && task->isActived);
    EXPECT_EQ(s->uIEveryTaskData.year, 2026);
    EXPECT_EQ(s->uIEveryTaskData.month, 3);
    // Checked together with the year and month: the calendar gets the date of the result and the
    // note that a medal is on its way.
    EXPECT_TRUE(s->uIEveryTaskData.haShowAniming);
    auto* medal = QVSdk::UIManager::GetTView<UIEverTaskGetMedal>();
    ASSERT_TRUE(medal && medal->isActived);
    EXPECT_TRUE(medal->IsFlying());
    auto* effect = task->GetMedalEndEffectGo.get();
    ASSERT_TRUE(effect);
    EXPECT_FALSE(effect->activeSelf());
    // 84 frames, still short of the 90-frame flight, so the landing effect must be off.
    StepFrames(Frames(1.4));
    EXPECT_TRUE(medal->IsFlying());
    EXPECT_FALSE(effect->activeSelf());
    // 84 + 12 = 96 frames, past the landing. The effect is lit by the medal's arrival and not by
    // the calendar opening.
    StepFrames(Frames(0.2));
    EXPECT_FALSE(medal->IsFlying());
    EXPECT_TRUE(effect->activeSelf());  // the landing effect, at the end of the 1.5-s flight
    EXPECT_EQ(ShareData::gameLogic->GetGameState(), GameState::UnStart);
}

TEST_F(GameCompleteTest, TheMissionButtonTurnsItsMarkOffAndOpensTheMissions) {
    auto* s = Show(GameType::Normal, 1);
    EventManager::Instance().PostMessage(MsgType::UIGameComplete_ShowMissonPanelBtn);
    // Switched on by hand, so that the tap has a mark to turn off whatever the missions' real
    // state is.
    s->missonPanelBtnTanHaoGo->SetActive(true);
    // 96 frames; the button has fully faded in by about 1.5 s and can take the tap.
    StepFrames(Frames(1.6));
    TapObject(s->missonPanelBtn.get());
    EXPECT_FALSE(s->missonPanelBtnTanHaoGo->activeSelf());
    auto* missions = QVSdk::UIManager::GetTView<UIMissonPanel>();
    EXPECT_TRUE(missions && missions->isActived);
    // Takes effect at once, with no frame stepped between the message and the check.
    EventManager::Instance().PostMessage(MsgType::UIGameComplete_HideMissonPanelBtn);
    EXPECT_FALSE(s->missonPanelBtn->activeSelf());
}

// A deal one move from won, won by a tap through the real pointer routing: the screen shows its result,
// and its Continue leads to a new classic deal in play.
TEST_F(GameCompleteTest, AWonDealShowsTheScreenAndContinueDealsAgain) {
    // The table is put into a started state before the cards are laid, so that the last king's tap
    // is played as a normal move.
    ShareData::gameLogic->SetGameState(GameState::Started);
    testsupport::LayOneMoveFromWon(1);
    ShareData::gameLogic->gType = GameType::Normal;
    posted.clear();
    testsupport::TapTheLastKing();
    ASSERT_TRUE(ShareData::gameLogic->isWin);
    auto* s = QVSdk::UIManager::GetTView<UIGameComplete>();
    ASSERT_TRUE(s && s->isActived);
    ASSERT_TRUE(s->result);
    EXPECT_EQ(s->result->type, GameType::Normal);
    // The score comes from a real win and is not known beforehand, so the text is compared with
    // the stored result.
    EXPECT_EQ(s->scoreText->text(), std::to_string(s->result->score));
    if (auto* rate = QVSdk::UIManager::GetTView<UIGameRate>(); rate && rate->isActived) rate->CloseBtnClick();
    StepFrames(Frames(1.6));
    // The test posts no message for the button here; the win itself has to bring it in.
    EXPECT_TRUE(Shown(s->missonPanelBtn.get()));
    TapObject(s->continueTheGameBtn.get());
    EXPECT_FALSE(s->isActived);
    EXPECT_EQ(posted, std::vector<std::string>{std::string(MsgType::UI_Menu_NewGame)});
    // The message alone does not prove a new deal. This waits until cards are in play, and the win
    // flag of the old deal must be cleared by then.
    GameSceneDriver::WaitForPlay();
    EXPECT_EQ(ShareData::gameLogic->GetGameState(), GameState::Playing);
    EXPECT_FALSE(ShareData::gameLogic->isWin);
}

// A daily date through the pointer routing: won in draw one, its first box paid, draw three dealt on the
// same date and won, and that win's Continue opens the calendar on the date's month.
TEST_F(GameCompleteTest, ADailyDateWonInBothDrawModesEndsOnItsCalendar) {
    if (auto* v = QVSdk::UIManager::Instance()->Show<UIEveryTask>()) v->Hide();
    auto& pets = DogGameDataManager::Instance();
    pets.SetDailyIsGetReward_History(false);
    const int coins = GameManager::Instance->iCoin;
    // Waits for the deal, checks that it is the daily one for the date, then wins it by a real
    // tap. The ASSERTs return from the lambda only, so the test goes on after a failed one and
    // checks the screen itself.
    const auto winTheDate = [](int drawMode) {
        GameSceneDriver::WaitForPlay();
        ASSERT_EQ(ShareData::gameLogic->GetGameType(), GameType::Daily);
        ASSERT_EQ(GameDates::ToText(ShareData::gameLogic->GetDateTime()), GameDates::ToText(kDate));
        testsupport::LayOneMoveFromWon(drawMode);
        testsupport::TapTheLastKing();
        ASSERT_TRUE(ShareData::gameLogic->isWin);
    };
    EventManager::Instance().PostMessageData(MsgType::UI_Menu_DailyGame, DailyDealRequest{kDate, 1});
    winTheDate(1);
    auto* s = QVSdk::UIManager::GetTView<UIGameComplete>();
    ASSERT_TRUE(s && s->isActived && s->result);
    EXPECT_EQ(s->result->type, GameType::Daily);
    EXPECT_EQ(s->result->difficulty, 1);
    auto* box = QVSdk::UIManager::GetTView<UIOpenBoxGetReward>();
    ASSERT_TRUE(box && box->isActived);
    EXPECT_EQ(GameManager::Instance->iCoin, coins + UIGameComplete::kFirstBoxCoins);
    box->Hide();
    // Whether the prompt appears depends on the wins counted so far, so it is closed if it is
    // there and not required.
    if (auto* rate = QVSdk::UIManager::GetTView<UIGameRate>(); rate && rate->isActived) rate->CloseBtnClick();
    StepFrames(Frames(0.9));
    TapObject(s->dailyContinueThreeCardGameBtn.get());
    EXPECT_EQ(TablePlayState::Current().iChallenge, 3);

    // The tap above already asked for the draw-three deal on the same date, so no message is
    // posted for this one. The screen and box pointers from the first win are used again, as the
    // views are kept between shows.
    winTheDate(3);
    ASSERT_TRUE(s->isActived && s->result);
    EXPECT_EQ(s->result->difficulty, 3);
    EXPECT_FALSE(box->isActived) << "draw three opens no box";
    if (auto* rate = QVSdk::UIManager::GetTView<UIGameRate>(); rate && rate->isActived) rate->CloseBtnClick();
    // The win also reached the daily draw-three mission: its score flies over the screen first.
    StepFrames(Frames(3));
    TapObject(s->dailyContinueTheGameBtn.get());
    auto* task = QVSdk::UIManager::GetTView<UIEveryTask>();
    ASSERT_TRUE(task && task->isActived);
    EXPECT_EQ(s->uIEveryTaskData.year, 2026);
    EXPECT_EQ(s->uIEveryTaskData.month, 3);
    // Still only the first box's coins: the second win on the date pays nothing more.
    EXPECT_EQ(GameManager::Instance->iCoin, coins + UIGameComplete::kFirstBoxCoins);
}

// The daily-challenge screen not built yet (the loading routine builds it): Continue has it made.
TEST_F(GameCompleteTest, DailyContinueMakesTheCalendarWhenItIsNotBuiltYet) {
    // The starting condition of the test: GetTView gives null for a view that has not been made,
    // so the calendar found below was created by the tap.
    ASSERT_EQ(QVSdk::UIManager::GetTView<UIEveryTask>(), nullptr);
    auto* s = Show(GameType::Daily, 3);
    StepFrames(Frames(0.9));
    TapObject(s->dailyContinueTheGameBtn.get());
    auto* task = QVSdk::UIManager::GetTView<UIEveryTask>();
    ASSERT_TRUE(task && task->isActived);
    auto* medal = QVSdk::UIManager::GetTView<UIEverTaskGetMedal>();
    ASSERT_TRUE(medal && medal->isActived);
}

}  // namespace
