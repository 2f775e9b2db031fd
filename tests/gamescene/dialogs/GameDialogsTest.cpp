// The pause, quit and retry dialogs and the lost-food warning over a dealt table: what each choice posts,
// logs and asks of the ad layer, per deal type and with or without collected food; the held clock.
#include <gtest/gtest.h>

#include "foundation/ArtNumbers.h"
#include "gamescene/dialogs/GameDialogFixture.h"
#include "gamescene/dialogs/UINoMoreMoves.h"
#include "gamescene/dialogs/UIQuit.h"
#include "gamescene/dialogs/UIQuitCardGameLostDogFood.h"
#include "gamescene/dialogs/UIRetry.h"
#include "gamescene/home/UIHomePage.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "support/ShortCardNames.h"

using namespace Tervalo;
using testsupport::GameDialogScene;
using Strings = std::vector<std::string>;

namespace {

const std::string kReplay(MsgType::UI_Menu_Replay), kNew(MsgType::UI_Menu_NewGame),
    kTop(MsgType::UI_Top_RefreshPropertyAndFoodNumberSlider), kMagic(MsgType::UI_Menu_GamingUseMagicEvent);

enum class Deal { Classic, Winnable, Daily1, Daily3 };
const char* DealName(Deal d) {
    const char* names[] = {"Classic", "Winnable", "Daily1", "Daily3"};
    return names[static_cast<int>(d)];
}
void DealIt(GameDialogScene& s, Deal d) {
    const GameType types[] = {GameType::Normal, GameType::Winnable, GameType::Daily, GameType::Daily};
    TablePlayState::Current().iChallenge = d == Deal::Daily3 ? 3 : 1;
    s.Deal(types[static_cast<int>(d)], d == Deal::Daily3 ? 3 : 1);
}
// "Classic_", "Challenge_daily1_" or "Challenge_daily3_".
std::string Mode(Deal d) {
    if (d == Deal::Daily1) return "Challenge_daily1_";
    if (d == Deal::Daily3) return "Challenge_daily3_";
    return "Classic_";
}
bool IsDaily(Deal d) {
    return d == Deal::Daily1 || d == Deal::Daily3;
}

struct Choice {
    const char* dialog;  // "UIPause" or "UIQuit"
    const char* button;  // under Panel/
    // What the choice does on a deal: whether food makes it warn, the messages, interstitials and events.
    bool (*warnsWithFood)(Deal);
    Strings (*posted)(Deal);
    int interstitials;
    Strings (*events)(Deal);
    bool leavesHome;
};

const Choice kChoices[] = {
    {"UIPause", "HomeButton", [](Deal) { return true; }, [](Deal) { return Strings{}; }, 0,
     [](Deal d) {
         return Strings{Mode(d) + "pause_return", "Total_pause_return"};
     },
     true},
    {"UIPause", "ReplayButton", [](Deal) { return true; },
     [](Deal) {
         return Strings{kReplay, kTop};
     },
     1,
     [](Deal d) {
         return Strings{"newtotal_pause_again", "Game_Replay",
                        Mode(d) + (IsDaily(d) ? "pause_replay_click" : "pause_replay")};
     },
     false},
    {"UIPause", "NewGameButton", [](Deal) { return true; },
     [](Deal d) {
         return Strings{IsDaily(d) ? kReplay : kNew, kTop};
     },
     1,
     [](Deal d) {
         return Strings{Mode(d) + (IsDaily(d) ? "pause_replay" : "pause_newgame"), "Total_pause_newgame"};
     },
     false},
    {"UIPause", "SettingButton", [](Deal) { return false; }, [](Deal) { return Strings{}; }, 0,
     [](Deal d) {
         return Strings{Mode(d) + "pause_setting", "Total_pause_setting"};
     },
     false},
    {"UIQuit", "HomeButton", [](Deal d) { return IsDaily(d); }, [](Deal) { return Strings{}; }, 0,
     [](Deal d) {
         return Strings{Mode(d) + "pause_return", "Total_pause_return"};
     },
     true},
    {"UIQuit", "SettingButton", [](Deal) { return false; }, [](Deal) { return Strings{}; }, 0,
     [](Deal d) {
         return Strings{Mode(d) + "pause_setting", "Total_pause_setting"};
     },
     false},
};

struct Case {
    const Choice* choice;
    Deal deal;
    int food;
};

class DialogChoices : public ::testing::TestWithParam<Case> {};

// Each choice x deal type x food: the warning when it should come, then (after its OK) the messages once
// each, the interstitial requests (none on the way home) and the events in order; the food is dropped only
// by the warning's OK.
TEST_P(DialogChoices, PostLogAndWarnAsTheDealAsks) {
    const Case c = GetParam();
    GameDialogScene s;
    DealIt(s, c.deal);
    GameDialogScene::SetFood(c.food);
    const bool isPause = std::string(c.choice->dialog) == "UIPause";
    ASSERT_TRUE(isPause ? static_cast<void*>(s.Open<UIPause>()) : static_cast<void*>(s.Open<UIQuit>()));
    const std::string path = std::string("Panel/") + c.choice->button;
    s.Tap(isPause ? s.Find<UIPause>(path) : s.Find<UIQuit>(path));

    const bool warns = c.food > 0 && c.choice->warnsWithFood(c.deal);
    ASSERT_EQ(GameDialogScene::Shown<UIQuitCardGameLostDogFood>(), warns);
    if (warns) {
        EXPECT_TRUE(s.TakePosted().empty()) << "nothing leaves before the warning's OK";
        EXPECT_EQ(s.TakeInterstitials(), 0);
        s.TakeEvents();
        s.Tap(s.Find<UIQuitCardGameLostDogFood>("Panel/LeaveButton"));
        EXPECT_EQ(GameDialogScene::Food(), 0) << "the warning's OK drops the food";
    } else {
        EXPECT_EQ(GameDialogScene::Food(), c.food) << "no warning, no food dropped";
    }
    EXPECT_EQ(s.TakePosted(), c.choice->posted(c.deal));
    EXPECT_EQ(s.TakeInterstitials(), c.choice->interstitials);
    // The dialog's own events, without those of the options screen the settings choice opens first; a home
    // page shown on the way home logs its own after them.
    auto events = s.TakeEvents();
    std::erase_if(events, [](const std::string& e) { return e.rfind("Setting_", 0) == 0; });
    const auto want = c.choice->events(c.deal);
    ASSERT_GE(events.size(), want.size()) << ::testing::PrintToString(events);
    EXPECT_EQ(decltype(want)(events.begin(), events.begin() + want.size()), want);
    testsupport::StepFrames(80);  // the curtain covers at 0.5 s
    EXPECT_EQ(s.closeGameUI, c.choice->leavesHome ? 1 : 0);
}

std::vector<Case> AllCases() {
    std::vector<Case> out;
    for (const Choice& ch : kChoices)
        for (Deal d : {Deal::Classic, Deal::Winnable, Deal::Daily1, Deal::Daily3})
            for (int food : {0, 12}) out.push_back({&ch, d, food});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Table, DialogChoices, ::testing::ValuesIn(AllCases()), [](const auto& info) {
    const Case& c = info.param;
    return std::string(c.choice->dialog) + c.choice->button + DealName(c.deal) + "Food" +
           std::to_string(c.food);
});

}  // namespace

namespace {

// Resume restarts only a clock that ran when the dialog opened, also after a second show while open.
TEST(GameDialogClock, ResumeRestartsOnlyAClockThatRan) {
    for (bool ran : {true, false}) {
        GameDialogScene s;
        DealIt(s, Deal::Classic);
        ran ? s.table.controller->StartTimer() : s.table.controller->StopTimer();
        s.Open<UIPause>();
        EXPECT_FALSE(s.ClockRunning()) << "the pause dialog holds the clock";
        s.Open<UIPause>();  // shown again while open: it keeps what it saw first
        EXPECT_EQ(s.Find<UIPause>("Panel/ResumeButton") != nullptr, true);
        s.Tap(s.Find<UIPause>("Panel/ResumeButton"));
        EXPECT_EQ(s.ClockRunning(), ran) << "ran=" << ran;
        EXPECT_FALSE(GameDialogScene::Shown<UIPause>());
    }
}

// The pause and quit dialogs slide in over 0.3 s on the fixed clock.
TEST(GameDialogClock, PauseAndQuitSlideInOverAThirdOfASecond) {
    for (bool pause : {true, false}) {
        GameDialogScene s;
        DealIt(s, Deal::Classic);
        QVSdk::UIView* view = pause ? s.scene.manager->Show<UIPause>() : s.scene.manager->Show<UIQuit>();
        ASSERT_TRUE(view);
        auto& root = platform::RectTransform::Of(view->gameObject());
        testsupport::StepFrames(17);
        EXPECT_LT(root.localPosition().x, 0) << view->TypeName() << ": still sliding at 0.28 s";
        testsupport::StepFrames(2);
        EXPECT_FLOAT_EQ(root.localPosition().x, 0) << view->TypeName() << ": in place at 0.3 s";
    }
}

// Closing the warning leaves the asking dialog open with the clock stopped and the food kept; settings
// keeps the clock stopped too; the retry dialog leaves the clock alone.
TEST(GameDialogClock, WarningCloseSettingsAndRetryLeaveTheClock) {
    GameDialogScene s;
    DealIt(s, Deal::Classic);
    GameDialogScene::SetFood(12);
    s.table.controller->StartTimer();
    s.Open<UIPause>();
    for (const char* close : {"Panel/CloseButton", "Panel/StayButton", "Mask"}) {
        s.Tap(s.Find<UIPause>("Panel/HomeButton"));
        ASSERT_TRUE(GameDialogScene::Shown<UIQuitCardGameLostDogFood>());
        if (std::string(close) == "Mask")
            s.TapAt({60, 60});  // outside the panel
        else
            s.Tap(s.Find<UIQuitCardGameLostDogFood>(close));
        EXPECT_FALSE(GameDialogScene::Shown<UIQuitCardGameLostDogFood>()) << close;
        EXPECT_TRUE(GameDialogScene::Shown<UIPause>()) << close;
        EXPECT_FALSE(s.ClockRunning()) << close;
        EXPECT_EQ(GameDialogScene::Food(), 12) << close;
    }
    EXPECT_TRUE(s.TakePosted().empty());
    EXPECT_EQ(s.closeGameUI, 0);
    s.Tap(s.Find<UIPause>("Panel/SettingButton"));
    EXPECT_FALSE(s.ClockRunning());
    EXPECT_TRUE(GameDialogScene::Shown<UIPause>());
    ASSERT_TRUE(GameDialogScene::Shown<UIOption>());
    s.Tap(s.Find<UIOption>("Panel/Content/CloseButton"));
    testsupport::StepFrames(60);
    EXPECT_FALSE(GameDialogScene::Shown<UIOption>());
    EXPECT_FALSE(s.ClockRunning()) << "the pause still holds it";
    s.Tap(s.Find<UIPause>("Panel/ResumeButton"));
    EXPECT_TRUE(s.ClockRunning());

    s.Open<UIRetry>();
    EXPECT_TRUE(s.ClockRunning()) << "the retry dialog leaves the clock alone";
    s.Tap(s.Find<UIRetry>("Panel/CloseButton"));
    EXPECT_TRUE(s.ClockRunning());
    EXPECT_FALSE(GameDialogScene::Shown<UIRetry>());
}

// The warning shows the deal's food as text and in digit pictures; data of another type drops the food
// and closes without leaving; the leave action still sees the food.
TEST(LostFoodWarning, ShowsTheCountAndRunsTheActionBeforeDroppingTheFood) {
    GameDialogScene s;
    DealIt(s, Deal::Classic);
    GameDialogScene::SetFood(12);
    int seen = -1;
    auto* w = s.Open<UIQuitCardGameLostDogFood>(
        UIQuitCardGameLostDogFoodUIData{[&] { seen = GameDialogScene::Food(); }});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->dogFoodNumberTxt->text(), "x12");
    std::vector<std::string> digits;
    for (const auto& child : w->artNumber->gameObject().children())
        if (child->activeSelf()) digits.push_back(child->GetComponent<platform::Image>()->sprite()->name());
    EXPECT_EQ(digits, (Strings{"UI-Num-x", "UI-Num-1", "UI-Num-2"}));
    EXPECT_EQ(w->dogSpine->GetCurrent(0)->animation, "B_shock");
    s.Tap(s.Find<UIQuitCardGameLostDogFood>("Panel/LeaveButton"));
    EXPECT_EQ(seen, 12);
    EXPECT_EQ(GameDialogScene::Food(), 0);
    EXPECT_FALSE(GameDialogScene::Shown<UIQuitCardGameLostDogFood>());

    GameDialogScene::SetFood(5);
    s.Open<UIQuitCardGameLostDogFood>(std::string("not a request"));
    s.Tap(s.Find<UIQuitCardGameLostDogFood>("Panel/LeaveButton"));
    EXPECT_EQ(GameDialogScene::Food(), 0);
    EXPECT_FALSE(GameDialogScene::Shown<UIQuitCardGameLostDogFood>());
    EXPECT_TRUE(s.TakePosted().empty());
}

// The warning slides in over 0.3 s and out before it hides; until it is gone the dialog below takes no tap.
TEST(LostFoodWarning, SlidesInAndOutAndBlocksTheDialogBelow) {
    GameDialogScene s;
    DealIt(s, Deal::Classic);
    GameDialogScene::SetFood(3);
    s.Open<UIPause>();
    s.Tap(s.Find<UIPause>("Panel/ReplayButton"), 0);
    auto* w = GameDialogScene::Find<UIQuitCardGameLostDogFood>("Panel");
    ASSERT_TRUE(w);
    auto& root = platform::RectTransform::Of(*w->parent());
    testsupport::StepFrames(17);
    EXPECT_LT(root.localPosition().x, 0) << "still sliding in at 0.28 s";
    testsupport::StepFrames(2);
    EXPECT_FLOAT_EQ(root.localPosition().x, 0) << "in place at 0.3 s";
    s.Tap(s.Find<UIPause>("Panel/NewGameButton"));
    EXPECT_TRUE(s.TakePosted().empty()) << "the pause dialog waits under the warning";
    s.Tap(s.Find<UIQuitCardGameLostDogFood>("Panel/CloseButton"), 10);
    EXPECT_TRUE(GameDialogScene::Shown<UIQuitCardGameLostDogFood>()) << "sliding out";
    EXPECT_GT(root.localPosition().x, 0);
    testsupport::StepFrames(10);
    EXPECT_FALSE(GameDialogScene::Shown<UIQuitCardGameLostDogFood>());
}

// The retry dialog: its fail event per deal type on every show; a new game (a daily deal replayed) with or
// without the warning; the wand choice closes it.
TEST(RetryDialog, FailEventNewGameAndWand) {
    for (Deal d : {Deal::Classic, Deal::Winnable, Deal::Daily1, Deal::Daily3}) {
        for (int food : {0, 12}) {
            GameDialogScene s;
            DealIt(s, d);
            GameDialogScene::SetFood(food);
            UIRetry::shownCount = 0;
            UIRetry::Show();
            testsupport::StepFrames(30);
            UIRetry::Show();  // again while open
            testsupport::StepFrames(30);
            EXPECT_EQ(UIRetry::shownCount, 2);
            EXPECT_EQ(s.TakeEvents(), Strings(2, Mode(d) + "fail")) << DealName(d);
            const int sounds = s.ButtonSounds();
            s.Tap(s.Find<UIRetry>("Panel/NewGameButton"));
            if (food > 0) {
                EXPECT_TRUE(s.TakePosted().empty());
                s.Tap(s.Find<UIQuitCardGameLostDogFood>("Panel/LeaveButton"));
                EXPECT_EQ(GameDialogScene::Food(), 0);
            }
            EXPECT_EQ(s.ButtonSounds() - sounds, 2) << "the choice's sound and the leave action's";
            EXPECT_EQ(s.TakePosted(), (Strings{IsDaily(d) ? kReplay : kNew, kTop})) << DealName(d);
            EXPECT_EQ(s.TakeInterstitials(), 1);
            EXPECT_TRUE(s.TakeEvents().empty()) << "no event for its new game";
            EXPECT_FALSE(GameDialogScene::Shown<UIRetry>());
        }
    }
    GameDialogScene s;
    DealIt(s, Deal::Classic);
    UIRetry::Show();
    testsupport::StepFrames(30);
    s.Tap(s.Find<UIRetry>("Panel/WandButton"));
    EXPECT_EQ(s.TakePosted(), Strings{kMagic});
    EXPECT_FALSE(GameDialogScene::Shown<UIRetry>());
}

// Pause, home: the curtain covers, the table's screens close, then the home page is asked for with the
// unlock request; no continue offer is left.
TEST(PauseHome, ThroughTheCurtainToTheHomePage) {
    GameDialogScene s;
    DealIt(s, Deal::Classic);
    DogGameDataManager::Instance().SetIsShowUIContinueTheGame(true);
    testsupport::TemplateGuard home("Prefabs/UIHomePage", [](platform::SceneObject* parent) {
        auto* o = platform::World::Instance().CreateObject("UIHomePage", parent);
        o->AddComponent<UIHomePage>();
        return o;
    });
    s.Open<UIPause>();
    s.Tap(s.Find<UIPause>("Panel/HomeButton"), 1);
    EXPECT_EQ(s.closeGameUI, 0) << "not before the curtain covers";
    testsupport::StepFrames(40);
    EXPECT_EQ(s.closeGameUI, 1);
    auto* page = QVSdk::UIManager::GetTView<UIHomePage>();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isActived);
    const auto* request = std::any_cast<UIHomePage::UIHomePageData>(&page->data);
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->IsShowUIEveryTaskUnLock);
    EXPECT_FALSE(DogGameDataManager::Instance().GetIsShowUIContinueTheGame());
    EXPECT_FALSE(GameDialogScene::Shown<UIPause>());
}

// The no-more-moves pop-up: OK asks for an interstitial, posts a new game and logs its event; it hides
// 0.5 s after its close clip starts, and a show during the close stays up.
TEST(NoMoreMoves, NewGameAndTheCloseDelay) {
    GameDialogScene s;
    DealIt(s, Deal::Classic);
    UINoMoreMoves::Show(nullptr, nullptr);
    testsupport::StepFrames(30);
    s.Tap(GameDialogScene::Find<UINoMoreMoves>("Box/OkButton"), 0);
    EXPECT_EQ(s.TakePosted(), Strings{kNew});
    EXPECT_EQ(s.TakeInterstitials(), 1);
    EXPECT_EQ(s.TakeEvents(), Strings{"Game_New_Hint_NoMoreMoves"});
    testsupport::StepFrames(28);
    EXPECT_TRUE(GameDialogScene::Shown<UINoMoreMoves>());
    testsupport::StepFrames(3);
    EXPECT_FALSE(GameDialogScene::Shown<UINoMoreMoves>());

    UINoMoreMoves::Show(nullptr, nullptr);
    testsupport::StepFrames(30);
    QVSdk::UIManager::GetTView<UINoMoreMoves>()->Hide();
    testsupport::StepFrames(10);
    UINoMoreMoves::Show(nullptr, nullptr);
    testsupport::StepFrames(60);
    EXPECT_TRUE(GameDialogScene::Shown<UINoMoreMoves>()) << "shown again during its close";
}

}  // namespace

namespace {

// A stuck table: the after-move check opens the retry dialog; its new game, tapped, deals a new deal.
TEST(RetryDialog, AStuckTableOffersItAndItsNewGameDeals) {
    using namespace testsupport::cards;
    GameDialogScene s;
    DealIt(s, Deal::Classic);
    s.table.Arrange({{0, {C(5)}}, {1, {H(9)}}});  // stock and waste empty, no move left
    UIRetry::shownCount = 0;
    EventManager::Instance().PostMessage(MsgType::Game_Card_Move);
    testsupport::StepFrames(30);
    ASSERT_TRUE(GameDialogScene::Shown<UIRetry>());
    EXPECT_EQ(UIRetry::shownCount, 1);
    s.Tap(s.Find<UIRetry>("Panel/NewGameButton"));
    for (int i = 0; i < 600 && s.table.Logic().GetGameState() != GameState::Playing; ++i)
        testsupport::StepFrames(1);
    s.table.Settle();
    size_t onTable = 0;
    for (int pile = 0; pile <= 14; ++pile) onTable += testsupport::CardTableDriver::Pile(pile)->GetSize();
    EXPECT_EQ(onTable, 52u) << "a whole new deal is laid out";
    EXPECT_GT(testsupport::CardTableDriver::Pile(14)->GetSize(), 0u) << "with its stock";
    EXPECT_FALSE(GameDialogScene::Shown<UIRetry>());
}

}  // namespace
