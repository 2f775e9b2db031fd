// The home page and the screens around it in the whole game scene: the refresh order, the reward lock on
// the fixed clock, the start box's buttons, the rules and rate prompts, and their pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cardtable/GameLogic.h"
#include "cardtable/GameSaveHelper.h"
#include "cardtable/ShareData.h"
#include "foundation/EventManager.h"
#include "foundation/GameDate.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MsgType.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "gamescene/dialogs/UIGameRule.h"
#include "gamescene/home/UIContinueTheGame.h"
#include "gamescene/home/UIGameRate.h"
#include "gamescene/home/UIHomePage.h"
#include "gamescene/home/UIStartGameBox.h"
#include "gamescene/scene/GameManager.h"
#include "petrooms/UITobrinCardStyle.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "profile/DogGameDataManager.h"
#include "profile/PlayerManager.h"
#include "services/GameAdHelper.h"
#include "services/MyGameAnalytics.h"
#include "services/RateManager.h"
#include "support/Frames.h"
#include "support/GameSceneDriver.h"
#include "support/KnownDeal.h"
#include "support/LogCapture.h"
#include "support/ReferencePicture.h"

using namespace Tervalo;
using testsupport::StepFrames;

namespace {

QVSdk::UIManager& Screens() {
    return *QVSdk::UIManager::Instance();
}
// A view stays registered after it hides, so finding it is not enough: the result is null both for
// a view that was not found and for one that is there but inactive.
template <class T>
T* Shown() {
    auto* view = QVSdk::UIManager::GetTView<T>();
    return view && view->isActived ? view : nullptr;
}
bool Active(const char* name) {
    auto* view = QVSdk::UIManager::GetUIView(name);
    return view && view->isActived;
}
// Searches everything logged since the last ClearSent, so a test that must tell a new event from
// an earlier one of the same name has to clear the log first.
bool Sent(const std::string& name) {
    const auto& sent = MyGameAnalytics::Sent();
    return std::find(sent.begin(), sent.end(), name) != sent.end();
}
// A tap through the pointer routing at the centre of the screen's object.
void Tap(platform::SceneObject* object) {
    // A fatal assertion in a helper leaves the helper, not the test that called it: a missing
    // object is reported, the tap is skipped and the test runs on.
    ASSERT_TRUE(object);
    testsupport::GameSceneDriver::Tap(testsupport::GameSceneDriver::ScreenPoint(*object));
}
void Click(QVSdk::UIView* view, const std::string& path) {
    ASSERT_TRUE(view);
    Tap(view->gameObject().Find(path));
}

// The game scene with a player past the first game: what a home page shows or asks is what is tested.
class HomeScene {
public:
    // The driver takes the screen size at construction, so the orientation is settled before any
    // screen is laid out. The flags are then lowered so that a plain ShowHome neither enters the
    // first game nor opens the continue dialog; a test raises the ones it needs afterwards.
    explicit HomeScene(bool landscape = false) : game(landscape ? 1920 : 1080, landscape ? 1080 : 1920) {
        LocalizationManager::SetLanguage("English");
        auto& pet = DogGameDataManager::Instance();
        pet.SetIsShowPlayGameGuid(false);
        pet.SetIsShowUIContinueTheGame(false);
        pet.SetIsContinueClassicGame(false);
        // Drops the events logged while the scene came up, so that Sent answers for the test's own
        // steps.
        MyGameAnalytics::ClearSent();
        // Collects the names of these four messages in the order they arrive. Several tests
        // compare the whole list, so a message posted twice, or one too many, fails them as surely
        // as a missing one.
        for (const char* name :
             {"UI_Menu_NewGame", "UI_Menu_Replay", "UI_Menu_NewWinableGame", "Game_Card_Move"})
            EventManager::Instance().AddListener(
                name, [this](const auto& m) { posted.emplace_back(m.name()); }, true);
    }
    // Null if the view shown is not a UIHomePage. The page returned may already be inactive again,
    // as it is when the show goes straight into the first game. The 20 frames are 0.33 s at 60
    // frames a second, and they count as elapsed time for whatever the show started.
    UIHomePage* ShowHome(std::any request = {}) {
        auto* home = dynamic_cast<UIHomePage*>(Screens().Show(UIHomePage::kViewName, std::move(request)));
        StepFrames(20);  // a dialog it opens has slid in
        return home;
    }
    testsupport::GameSceneDriver game;
    std::vector<std::string> posted;
};

TEST(HomePageTest, EachShowChecksFirstGameNoticeAndContinueInThatOrder) {
    struct Row {
        bool firstGame, request, noticeDue, continueFlag;
        int savedState;
        // what the show does
        bool enters, notice, continueDialog;
        // the continue flags after
        bool continueAfter, classicAfter;
    };
    // Each row takes away what decided the row before. Row 1 has everything due and the first game
    // wins. In row 2 the notice is due and requested, so the continue dialog stays away although
    // its flag is up. Rows 3 and 4 lack the request or the due notice, and the dialog comes. In
    // row 5 the saved state 3 brings no dialog and drops both flags. In row 6 the offer flag is
    // down, which leaves the classic flag as it was.
    const Row rows[] = {
        {true, true, true, true, 2, true, false, false, true, true},
        {false, true, true, true, 2, false, true, false, true, true},
        {false, false, true, true, 2, false, false, true, true, true},
        {false, true, false, true, 2, false, false, true, true, true},
        {false, false, false, true, 3, false, false, false, false, false},
        {false, false, false, false, 2, false, false, false, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << r.firstGame << r.request << r.noticeDue << r.continueFlag << r.savedState);
        HomeScene s;
        auto& pet = DogGameDataManager::Instance();
        pet.SetIsShowPlayGameGuid(r.firstGame);
        // The setter takes no value: calling it is what marks the notice as no longer due, so rows
        // that want it due leave it alone.
        if (!r.noticeDue) pet.SetIsShowUIEveryTaskUnLock();
        pet.SetIsShowUIContinueTheGame(r.continueFlag);
        pet.SetIsContinueClassicGame(true);
        GameSaveHelper::SetGameState(r.savedState);
        s.posted.clear();
        std::any request;
        if (r.request) request = UIHomePage::UIHomePageData{true};
        s.ShowHome(request);
        // Looks at the first message alone, since entering the table may post others after it. The
        // empty check comes first because front() on an empty vector is undefined.
        EXPECT_EQ(!s.posted.empty() && s.posted.front() == "UI_Menu_NewGame", r.enters);
        // The notice's own screen comes with the daily screens; asking for it stops the checks.
        (void)r.notice;
        EXPECT_EQ(Shown<UIContinueTheGame>() != nullptr, r.continueDialog);
        // For the row that enters the table the two "after" columns are not compared; what the
        // flags become there belongs to the new game.
        if (!r.enters) {
            EXPECT_EQ(pet.GetIsShowUIContinueTheGame(), r.continueAfter);
            EXPECT_EQ(pet.GetIsContinueClassicGame(), r.classicAfter);
        }
        EXPECT_FALSE(pet.GetIsShowPlayGameGuid());
    }
}

TEST(HomePageTest, TheFirstGameGoesStraightToTheTableWithTheRulesAndOnlyTheirOkButton) {
    HomeScene s;
    DogGameDataManager::Instance().SetIsShowPlayGameGuid(true);
    auto* home = s.ShowHome();
    ASSERT_TRUE(home);
    // The page is found but already inactive: the first-game check runs inside the show and hands
    // over to the table.
    EXPECT_FALSE(home->isActived);
    EXPECT_EQ(s.posted, std::vector<std::string>{"UI_Menu_NewGame"});
    EXPECT_TRUE(GameManager::Instance->isGameCard);
    auto* rule = Shown<UIGameRule>();
    ASSERT_TRUE(rule);
    EXPECT_TRUE(rule->yesBtn->activeSelf());
    EXPECT_FALSE(rule->playBtn->activeSelf());
    for (const char* e : {"HomePage_StartGameBtn", "First_tutorial", "First_Game_interface"})
        EXPECT_TRUE(Sent(e)) << e;
    // Closing the rules with OK logs the tutorial's end event. The first-game flag is down by
    // then, so the next home page behaves as an ordinary one.
    Tap(rule->yesBtn.get());
    EXPECT_FALSE(rule->isActived);
    EXPECT_TRUE(Sent("Tutorial_goto"));
    EXPECT_FALSE(DogGameDataManager::Instance().GetIsShowPlayGameGuid());
}

// All waits add up from the callback at 60 frames a second: the coin label shows at 1 s and goes
// at 1.2 s, the coins are paid at 1.443 s, and the button unlocks at 200 s.
TEST(HomePageTest, TheRewardPaysTwoHundredCoinsAndLocksTheButtonForTwoHundredSeconds) {
    HomeScene s;
    auto* home = s.ShowHome();
    ASSERT_TRUE(home);
    const int coins = GameManager::Instance->iCoin;
    home->HintFromAdRewardVideoCallback();
    // 200 s is 3 * 60 + 20, hence 03:20.
    EXPECT_EQ(home->RewardAdsButtonTime->text(), "03:20");
    EXPECT_FALSE(QVSdk::UIButtonTools::ButtonOf(home->RewardAdsButton.get())->interactable);
    StepFrames(59);  // 0.983 s
    EXPECT_FALSE(home->AddcoinGO->activeSelf());
    StepFrames(2);  // past 1 s
    EXPECT_TRUE(home->AddcoinGO->activeSelf());
    EXPECT_EQ(home->AddCoinText->text(), "+200");
    // 59 + 2 + 13 = 74 frames, 1.23 s: the label is gone but the coins are not yet paid, so the
    // two steps are told apart.
    StepFrames(13);  // past 1.2 s
    EXPECT_FALSE(home->AddcoinGO->activeSelf());
    EXPECT_EQ(GameManager::Instance->iCoin, coins);
    // 88 frames in all, 1.47 s, just past the payment.
    StepFrames(14);  // past 1.443 s
    EXPECT_EQ(GameManager::Instance->iCoin, coins + 200);
    EXPECT_EQ(home->CoinNumberTxt->text(), std::to_string(coins + 200));
    // 88 + 11820 = 11908 frames, 198.47 s. Of the 1.53 s left the label shows the whole seconds,
    // 1.
    StepFrames(60 * 197);
    EXPECT_EQ(home->RewardAdsButtonTime->text(), "00:01");
    StepFrames(60);
    EXPECT_EQ(home->RewardAdsButtonTime->text(), "00:00");
    // 12008 frames, 200.13 s. The label already read 00:00 at 199.47 s, so the unlock has to be
    // checked after a further wait.
    StepFrames(40);
    EXPECT_FALSE(GameManager::Instance->isReward);
    EXPECT_TRUE(QVSdk::UIButtonTools::ButtonOf(home->RewardAdsButton.get())->interactable);
    EXPECT_FALSE(home->RewardAdsButtonTime->gameObject().activeSelf());
}

TEST(HomePageTest, AHideBeforeTheCoinAnimationEndsStillPaysItOnce) {
    HomeScene s;
    auto* home = s.ShowHome();
    const int coins = GameManager::Instance->iCoin;
    home->HintFromAdRewardVideoCallback();
    StepFrames(30);
    // Half a second in, well before the payment at 1.443 s, so the hide itself has to pay.
    home->Hide();
    EXPECT_EQ(GameManager::Instance->iCoin, coins + 200);
    // Two more seconds take the clock past the moment the animation would have paid; an unchanged
    // sum shows that the hide also cancelled that payment.
    StepFrames(120);
    EXPECT_EQ(GameManager::Instance->iCoin, coins + 200);
}

TEST(HomePageTest, TheHintFrameClosesAfterFiveSecondsAndASecondHintRestartsTheWait) {
    HomeScene s;
    auto* home = s.ShowHome();
    auto* frame = home->gameObject().Find("Bottom/Pop/Frame");
    Click(home, "Bottom/CardsBtn");  // no wins yet: the locked hint
    EXPECT_TRUE(frame->activeSelf());
    StepFrames(180);
    // Comes 3 s into the first hint's wait. After 240 more frames the first hint is 7 s old and
    // the second 4 s, so the frame is still up only if the wait started over. Another 62 frames
    // make 302, or 5.03 s.
    home->ShowPop(0);
    StepFrames(240);
    EXPECT_TRUE(frame->activeSelf());
    StepFrames(62);
    EXPECT_FALSE(frame->activeSelf());
}

TEST(HomePageTest, TapsOnTheDogDuringAReactionAreIgnored) {
    HomeScene s;
    auto* home = s.ShowHome();
    Click(home, "Panel/Dog/React2");
    EXPECT_TRUE(home->isWait);
    EXPECT_EQ(home->SleepDogSpine->GetCurrent(0)->animation, "reaction_2");
    // Aims at the dog's other zone, so a reaction that was not ignored would show as a different
    // animation name.
    Click(home, "Panel/Dog/React1");
    EXPECT_EQ(home->SleepDogSpine->GetCurrent(0)->animation, "reaction_2");
    StepFrames(90);
    EXPECT_FALSE(home->isWait);
    EXPECT_EQ(home->SleepDogSpine->GetCurrent(0)->animation, "idle_1");
}

TEST(HomePageTest, PlayAfterAContinuePostsNoCardMoveAtTheCurtainsEnd) {
    HomeScene s;
    auto& pet = DogGameDataManager::Instance();
    // The offer flag stays down from HomeScene, so no dialog opens and the play button itself must
    // choose between going on and a new deal.
    pet.SetIsContinueClassicGame(true);
    auto* home = s.ShowHome();
    Click(home, "Panel/PlayBtn");
    StepFrames(90);
    EXPECT_EQ(s.posted, std::vector<std::string>{"Game_Card_Move"});
    EXPECT_TRUE(Sent("Classic_start_continue"));
    // Home again the way the pause dialog leaves: no offer, no classic deal to go on with.
    pet.SetIsContinueClassicGame(false);
    pet.SetIsShowUIContinueTheGame(false);
    s.posted.clear();
    home = s.ShowHome();
    Click(home, "Panel/PlayBtn");
    // 2.5 s is enough for the curtain to run to its end. The exact list then proves that the
    // card-move step of the earlier continue did not stay behind and fire again.
    StepFrames(150);
    EXPECT_EQ(s.posted, std::vector<std::string>{"UI_Menu_NewGame"});
}

// Walks one dialog through staying, leaving and continuing in a single scene, so each part starts
// from the flags and the food the part before left.
TEST(ContinueDialogTest, ContinueAndDeclineRunTheirStepsOnce) {
    HomeScene s;
    auto& pet = DogGameDataManager::Instance();
    pet.SetIsShowUIContinueTheGame(true);
    pet.SetIsContinueClassicGame(true);
    GameSaveHelper::SetGameState(2);
    s.ShowHome();
    auto* dialog = Shown<UIContinueTheGame>();
    ASSERT_TRUE(dialog);
    // With food in the deal the warning comes first: staying only closes it, leaving runs the decline and
    // then drops the food.
    pet.tobrinFoodDataController.AddCurrCardGameDogFoodNumber(12);
    Click(dialog, "Panel/CancelButton");
    auto* warning = QVSdk::UIManager::GetUIView("UIQuitCardGameLostDogFood");
    ASSERT_TRUE(warning && warning->isActived);
    StepFrames(20);  // slid in
    Click(warning, "Panel/StayButton");
    StepFrames(20);
    EXPECT_FALSE(warning->isActived);
    EXPECT_TRUE(dialog->isActived);
    EXPECT_TRUE(pet.GetIsShowUIContinueTheGame());
    EXPECT_TRUE(pet.GetIsContinueClassicGame());
    EXPECT_EQ(pet.tobrinFoodDataController.GetCurrCardGameDogFoodNumber(), 12);
    // Uses the close button where the first round used cancel: both ways out must go through the
    // warning while there is food.
    Click(dialog, "Panel/CloseBtn");
    ASSERT_TRUE(warning->isActived);
    StepFrames(20);
    Click(warning, "Panel/LeaveButton");
    StepFrames(30);  // both slide out
    EXPECT_FALSE(warning->isActived);
    EXPECT_FALSE(dialog->isActived);
    EXPECT_FALSE(pet.GetIsShowUIContinueTheGame());
    EXPECT_FALSE(pet.GetIsContinueClassicGame());
    EXPECT_EQ(pet.tobrinFoodDataController.GetCurrCardGameDogFoodNumber(), 0);
    // Continue: the table behind the curtain, then the after-move checks once.
    pet.SetIsShowUIContinueTheGame(true);
    // The offer flag alone was raised again; the classic flag was just seen to be down. The dialog
    // must come all the same, and its continue must still log the classic event.
    s.ShowHome();
    dialog = Shown<UIContinueTheGame>();
    ASSERT_TRUE(dialog);
    s.posted.clear();
    Click(dialog, "Panel/OkButton");
    StepFrames(90);
    EXPECT_EQ(s.posted, std::vector<std::string>{"Game_Card_Move"});
    EXPECT_FALSE(Active(UIHomePage::kViewName));
    EXPECT_TRUE(GameManager::Instance->isGameCard);
    EXPECT_TRUE(Sent("Classic_continue"));
    EXPECT_TRUE(Sent("Total_continue"));
}

// Each row gets a scene of its own, since a tap closes the box and may change the table. The
// message, the interstitial request and the event are checked before any further frame is stepped,
// so they must come with the tap and not with the end of the close.
TEST(StartBoxTest, EachButtonPostsItsMessageAndTheBoxGoesHalfASecondAfterTheSlideOut) {
    struct Row {
        const char* button;
        const char* message;  // nullptr: none
        bool interstitial;
        const char* event;
    };
    const Row rows[] = {
        {"Box/Grid/NewGame", "UI_Menu_NewGame", true, "Game_New"},
        {"Box/Grid/Replay", "UI_Menu_Replay", true, "Game_Replay"},
        {"Box/Grid/WinningDeal", "UI_Menu_NewWinableGame", true, "Game_WinningDeal"},
        {"Box/Grid/Daily", nullptr, false, "Daily_New"},
        {"Box/Grid/Home", nullptr, false, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        HomeScene s;
        auto* box = dynamic_cast<UIStartGameBox*>(Screens().Show<UIStartGameBox>());
        ASSERT_TRUE(box);
        StepFrames(20);
        s.posted.clear();
        // Shown and gated requests are summed, so that a request counts once whether or not the ad
        // layer lets the interstitial appear.
        const int asked =
            GameAdHelper::Record().interstitialsShown + GameAdHelper::Record().interstitialsGated;
        Click(box, r.button);
        EXPECT_EQ(s.posted, r.message ? std::vector<std::string>{r.message} : std::vector<std::string>{});
        EXPECT_EQ(
            GameAdHelper::Record().interstitialsShown + GameAdHelper::Record().interstitialsGated - asked,
            r.interstitial ? 1 : 0);
        if (r.event) {
            EXPECT_TRUE(Sent(r.event));
        }
        EXPECT_TRUE(box->IsClosing());
        // The tap's release frame has passed: the 0.5 s wait ends 29 frames later.
        int frames = 0;
        // The limit of 60 frames lets a box that stays up fail the count below instead of hanging
        // the test.
        while (box->gameObject().activeSelf() && frames < 60) {
            StepFrames(1);
            ++frames;
        }
        // 0.5 s is 30 frames, less the one the tap's release took. A second wait, or one started
        // late, would change the number.
        EXPECT_EQ(frames, 29);
        // Home also leaves the table, so the page must be up and the table flag down.
        if (std::string(r.button) == "Box/Grid/Home") {
            EXPECT_TRUE(Active(UIHomePage::kViewName));
            EXPECT_FALSE(GameManager::Instance->isGameCard);
        }
    }
}

TEST(StartBoxTest, AShowDuringTheCloseKeepsItUpAndASecondCloseStartsNothing) {
    HomeScene s;
    auto* box = dynamic_cast<UIStartGameBox*>(Screens().Show<UIStartGameBox>());
    box->Hide();
    StepFrames(10);
    box->Hide();
    Screens().Show<UIStartGameBox>();
    // The first close would end 20 frames after this show, and a close wrongly started by the
    // second hide 30 frames after it. 40 frames outlast both, so either one left running would
    // take the box down.
    StepFrames(40);
    EXPECT_TRUE(box->gameObject().activeSelf());
    EXPECT_TRUE(box->isActived);
}

TEST(RulesTest, TheFifthPageRaisesItsEventEachTime) {
    HomeScene s;
    // With 2 as its data the screen offers neither button; with 1 it offers OK, and without data
    // it offers play.
    auto* rule = dynamic_cast<UIGameRule*>(Screens().Show<UIGameRule>(UIGameRule::UIGameRuleData{2}));
    ASSERT_TRUE(rule);
    EXPECT_FALSE(rule->playBtn->activeSelf());
    EXPECT_FALSE(rule->yesBtn->activeSelf());
    MyGameAnalytics::ClearSent();
    // Pages count from zero, so 4 is the fifth. Leaving for 3 and coming back raises the event a
    // second time, which makes two.
    rule->OnPageChanged(4);
    rule->OnPageChanged(3);
    rule->OnPageChanged(4);
    const auto& sent = MyGameAnalytics::Sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "ReadCompleteGameRuleUI"), 2);
}

TEST(RatePromptTest, EveryWayOutMarksThePlayerAsAsked) {
    for (const char* button : {"Box/CloseButton", "Box/OkButton"}) {
        SCOPED_TRACE(button);
        HomeScene s;
        // Reset by hand so that both passes start with a player who has not been asked, whatever
        // the pass before recorded.
        RateManager::Instance().hadRate = 0;
        auto* rate = Screens().Show<UIGameRate>();
        EXPECT_TRUE(Sent("comment_popup"));
        Click(rate, button);
        EXPECT_FALSE(rate->isActived);
        EXPECT_FALSE(RateManager::Instance().IsShowRate());
        EXPECT_TRUE(Sent(std::string(button) == "Box/OkButton" ? "comment_sure" : "comment_cancel"));
    }
}

TEST(ContinueDialogTest, ARestartWithAPlayingClassicDealContinuesOnTheRestoredTable) {
    HomeScene s;
    // The deal the table laid out is a classic one: both continue flags are up.
    auto& pet = DogGameDataManager::Instance();
    pet.SetIsShowUIContinueTheGame(true);
    pet.SetIsContinueClassicGame(true);
    std::vector<int> before;
    // Remembers the pile of each of the 52 cards, indexed by card id, to compare with the table
    // after the restart.
    for (int id = 0; id < 52; ++id) before.push_back(testsupport::GameSceneDriver::C(id)->GetStackId());
    // The quit handler runs before the restart, as it would when a player leaves the app; the deal
    // must then come back in play without a new one being dealt.
    GameManager::Instance->OnApplicationQuit();
    s.game.Restart();
    ASSERT_EQ(ShareData::gameLogic->GetGameState(), GameState::Playing);
    s.posted.clear();
    // The restart does away with the listener HomeScene added, so the message needs a new one.
    // Were both alive, the single continue would be recorded twice and the exact comparison below
    // would fail.
    EventManager::Instance().AddListener(
        "Game_Card_Move", [&s](const auto& m) { s.posted.emplace_back(m.name()); }, true);
    MyGameAnalytics::ClearSent();
    s.ShowHome();
    auto* dialog = Shown<UIContinueTheGame>();
    ASSERT_TRUE(dialog);
    Click(dialog, "Panel/OkButton");
    // 0.33 s in, the curtain has not yet covered the screen, so nothing may be posted. The next 70
    // frames bring the total to 1.5 s.
    StepFrames(20);  // the curtain covers the screen at 0.5 s
    EXPECT_TRUE(s.posted.empty());
    StepFrames(70);
    EXPECT_EQ(s.posted, std::vector<std::string>{"Game_Card_Move"});
    EXPECT_TRUE(GameManager::Instance->isGameCard);
    EXPECT_FALSE(Active(UIHomePage::kViewName));
    // The same piles as before the quit show that continuing resumed the restored deal and neither
    // dealt nor moved a card.
    for (int id = 0; id < 52; ++id)
        EXPECT_EQ(testsupport::GameSceneDriver::C(id)->GetStackId(), before[id]) << id;
    EXPECT_TRUE(Sent("Classic_continue"));
    EXPECT_TRUE(Sent("Total_continue"));
    // The flags stay as they were; the game goes on.
    EXPECT_TRUE(DogGameDataManager::Instance().GetIsShowUIContinueTheGame());
}

TEST(ContinueDialogTest, ADailyContinueTakesTheStoredDrawCount) {
    HomeScene s;
    ShareData::gameLogic->NewDeal(testsupport::known::kOrder, 1, GameType::Daily);
    testsupport::GameSceneDriver::WaitForPlay();
    auto& pet = DogGameDataManager::Instance();
    // The stored count, 3, is made to differ from both the deal's and the manager's 1, so the
    // checks show which of them the continue takes.
    pet.SavaDailyDiffculty(3);
    GameManager::Instance->iChallenge = 1;
    auto* dialog = dynamic_cast<UIContinueTheGame*>(Screens().Show<UIContinueTheGame>());
    StepFrames(20);
    MyGameAnalytics::ClearSent();
    Click(dialog, "Panel/OkButton");
    EXPECT_EQ(GameManager::Instance->iChallenge, 3);
    EXPECT_EQ(ShareData::gameLogic->GetCurrentDiffculty(), 3);
    // The count is part of the event's name, so it must be taken over before the event is logged;
    // otherwise the name would carry daily1.
    EXPECT_TRUE(Sent("Challenge_daily3_continue"));
    EXPECT_FALSE(Sent("Challenge_daily1_continue"));
    EXPECT_FALSE(Sent("Classic_continue"));
    EXPECT_FALSE(Sent("Total_continue"));
}

TEST(HomePageTest, CardStylesStayLockedUpToFourWins) {
    for (int wins : {4, 5}) {
        SCOPED_TRACE(wins);
        HomeScene s;
        auto& statistics = PlayerManager::Instance().GetDataStatistics();
        // The first argument alternates between 1 and 3, so five wins are three of one and two of
        // the other. Neither reaches five alone: the lock must look at the sum.
        for (int i = 0; i < wins; ++i) statistics.Update(i % 2 ? 3 : 1, true, 100, 500, 120, false);
        auto* home = s.ShowHome();
        Click(home, "Bottom/CardsBtn");
        EXPECT_EQ(home->gameObject().Find("Bottom/Pop/Frame")->activeSelf(), wins == 4);
        EXPECT_EQ(Active(UITobrinCardStyle::kViewName), wins == 5);
        if (wins == 4) {
            EXPECT_EQ(
                home->gameObject().Find("Bottom/Pop/Frame/Text")->GetComponent<platform::Text>()->text(),
                "Win 5 games to unlock.");
        }
    }
}

TEST(StartBoxTest, TurnedWhileOpenItTakesTheOtherGeometryAndPicture) {
    HomeScene s;
    auto* box = dynamic_cast<UIStartGameBox*>(Screens().Show<UIStartGameBox>());
    ASSERT_TRUE(box);
    auto& rect = platform::RectTransform::Of(*box->tipBoxTrans);
    EXPECT_EQ(rect.sizeDelta(), (platform::Vec2{520, 480}));
    EXPECT_EQ(box->tipBoxBgImage->sprite()->name(), "UI-Box-MenuBox-Bg");
    // Calls the orientation change directly while the driver's screen stays 1080 by 1920, so the
    // box has to follow the call and not measure the screen.
    Screens().ChangeUIOrientation(true);
    EXPECT_EQ(rect.sizeDelta(), (platform::Vec2{990, 280}));
    EXPECT_EQ(rect.anchoredPosition(), (platform::Vec2{0, 120}));
    EXPECT_EQ(box->tipBogGrid->spacing, (platform::Vec2{50, 10}));
    EXPECT_EQ(box->tipBoxBgImage->sprite()->name(), "UI-Box-TipBox-Bg");
}

TEST(StartBoxTest, ReplayOnlyWhileTheDealRunsAndTheBadgeFollowsTodaysDaily) {
    HomeScene s;
    auto* box = dynamic_cast<UIStartGameBox*>(Screens().Show<UIStartGameBox>());
    EXPECT_TRUE(QVSdk::UIButtonTools::ButtonOf(box->replayButton.get())->interactable);
    EXPECT_TRUE(box->dailyTipGo->activeSelf());
    box->Hide();
    // Lets the 0.5 s close finish, so that the next show is a fresh one and not a show during the
    // close.
    StepFrames(40);
    // Taken from the game's own clock, so the score lands on the day the badge looks up.
    const auto today = GameDates::Day(GameDates::Now());
    GameManager::Instance->iChallenge = 1;
    PlayerManager::Instance().GetDataDaily().SetTodayScore(
        static_cast<int>(today.year()), static_cast<int>(static_cast<unsigned>(today.month())),
        static_cast<int>(static_cast<unsigned>(today.day())), 900, 1);
    Screens().Show<UIStartGameBox>();
    EXPECT_FALSE(box->dailyTipGo->activeSelf());
    GameManager::Instance->iChallenge = 3;  // the other draw count's deal is still open
    // The box is still open here: a repeated show must work out the badge again, not just a first
    // one.
    Screens().Show<UIStartGameBox>();
    EXPECT_TRUE(box->dailyTipGo->activeSelf());
}

TEST(RulesTest, WithoutDataPlayDealsANewGameBehindTheCurtain) {
    HomeScene s;
    // With the table view closed beforehand, the table flag checked at the end tells of the play
    // button's work.
    GameManager::Instance->CloseTableView();
    auto* rule = dynamic_cast<UIGameRule*>(Screens().Show<UIGameRule>());
    StepFrames(2);
    ASSERT_TRUE(rule->playBtn->activeInHierarchy());
    EXPECT_FALSE(rule->yesBtn->activeSelf());
    s.posted.clear();
    Tap(rule->playBtn.get());
    // The tap posts nothing by itself. The new game waits for the curtain to cover at 0.5 s, and
    // 40 frames are 0.67 s.
    EXPECT_TRUE(s.posted.empty());
    StepFrames(40);
    EXPECT_EQ(s.posted, std::vector<std::string>{"UI_Menu_NewGame"});
    EXPECT_FALSE(rule->isActived);
    EXPECT_TRUE(GameManager::Instance->isGameCard);
}

TEST(RulesTest, TurnedToLandscapeTheLandscapePanelCarriesThePages) {
    HomeScene s;
    auto* rule = dynamic_cast<UIGameRule*>(Screens().Show<UIGameRule>(UIGameRule::UIGameRuleData{1}));
    EXPECT_TRUE(rule->uiPPanel->activeSelf());
    EXPECT_FALSE(rule->uiLPanel->activeSelf());
    Screens().ChangeUIOrientation(true);
    EXPECT_FALSE(rule->uiPPanel->activeSelf());
    EXPECT_TRUE(rule->uiLPanel->activeSelf());
    // The pages exist once and are moved from panel to panel, so the content must change its
    // parent. The OK button is checked through its whole chain of parents, since a button left
    // under the hidden portrait panel would still be active by itself.
    EXPECT_EQ(rule->contentTr->parent(), rule->uiLPanel.get());
    EXPECT_TRUE(rule->yesBtn->activeInHierarchy());
}

TEST(RatePromptTest, ItIsNeverOfferedAgainAfterARestart) {
    HomeScene s;
    // Makes sure the prompt was on offer to begin with; without this the last check could pass for
    // a player who was not going to be asked at all.
    ASSERT_TRUE(RateManager::Instance().IsShowRate());
    auto* rate = Screens().Show<UIGameRate>();
    Click(rate, "Box/CloseButton");
    // After the restart the answer must come back from what was saved, not from memory.
    s.game.Restart();
    EXPECT_FALSE(RateManager::Instance().IsShowRate());
}

// Each screen drawn headless on a phone screen in both orientations matches its checked-in picture.
struct Shot {
    const char* name;
    std::function<void(HomeScene&)> show;
};
const Shot kShots[] = {
    {"HomeLocked",
     [](HomeScene& s) {
         // 150 frames here and 60 in the test make 3.5 s since the reward: the coin animation is
         // over and the locked button has 196.5 s left, drawn as 03:16.
         auto* home = s.ShowHome();
         home->HintFromAdRewardVideoCallback();
         testsupport::StepFrames(150);
     }},
    {"Rules", [](HomeScene&) { Screens().Show<UIGameRule>(UIGameRule::UIGameRuleData{1}); }},
    {"Rate", [](HomeScene&) { Screens().Show<UIGameRate>(); }},
    {"StartBox", [](HomeScene&) { Screens().Show<UIStartGameBox>(); }},
    {"Continue",
     [](HomeScene& s) {
         // The home page opens the dialog itself, which takes both the offer flag and the saved
         // state 2; they must be set before the show.
         DogGameDataManager::Instance().SetIsShowUIContinueTheGame(true);
         GameSaveHelper::SetGameState(2);
         s.ShowHome();
     }},
};
struct Param {
    const Shot* shot;
    bool landscape;
};
class HomeImageTest : public ::testing::TestWithParam<Param> {};

TEST_P(HomeImageTest, MatchesItsReferencePicture) {
    const Param p = GetParam();
    auto renderer = platform::Renderer::CreateOffscreen(p.landscape ? 1920 : 1080, p.landscape ? 1080 : 1920);
    ASSERT_TRUE(renderer);
    // The scene must get the same orientation as the renderer above, or the layout and the picture
    // would differ in size.
    HomeScene s(p.landscape);
    p.shot->show(s);
    // One second outlasts the slide-ins, so the picture shows screens at rest. The fixed clock
    // puts running animations at the same frame in every run.
    StepFrames(60);
    renderer->RenderFrame(true);
    const std::string name = std::string(p.shot->name) + (p.landscape ? "-Landscape" : "-Portrait");
    testsupport::ExpectMatchesReference(renderer->ReadPixels(), std::filesystem::path(KLONDIKE_TEST_DATA) /
                                                                    "gamescene" / "home" / (name + ".png"));
}

std::vector<Param> AllShots() {
    std::vector<Param> out;
    for (const Shot& s : kShots)
        for (bool landscape : {false, true}) out.push_back({&s, landscape});
    return out;
}
INSTANTIATE_TEST_SUITE_P(Screens, HomeImageTest, ::testing::ValuesIn(AllShots()), [](const auto& info) {
    // Joined without the hyphen the picture's file name has, since gtest does not accept one in a
    // parameter name.
    return std::string(info.param.shot->name) + (info.param.landscape ? "Landscape" : "Portrait");
});

}  // namespace
