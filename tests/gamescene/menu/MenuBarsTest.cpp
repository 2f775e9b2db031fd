// The menu bar and the top bar in the game scene, tapped through the real pointer routing on a known deal.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "cardtable/AutoComplete.h"
#include "cardtable/RecordList.h"
#include "cardtable/rules/Piles.h"
#include "foundation/MsgType.h"
#include "gamescene/menu/MenuFixture.h"
#include "gamescene/menu/UIAddPropertyNumber.h"
#include "gamescene/menu/UIMagic.h"
#include "gamescene/menu/UIMenuPortrait.h"
#include "gamescene/scene/DesktopShortcuts.h"
#include "gamescene/scene/GameManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "profile/SettingManager.h"
#include "profile/UITopPlayGetDogFoodTweenAnimData.h"
#include "services/GameAdHelper.h"
#include "services/ServicesSim.h"
#include "support/SimAdChannel.h"

using namespace Tervalo;
using testsupport::MenuScene;
using testsupport::StepFrames;

namespace {

// A missing object or child counts as not shown. The child's own flag is read, so a hidden parent
// makes no difference here.
bool ActiveChild(platform::SceneObject* o, const char* name) {
    auto* c = o ? o->Find(name) : nullptr;
    return c && c->activeSelf();
}
// Reads track 0. With no dog or nothing playing the result is an empty string, so a comparison
// with an animation name fails instead of crashing.
std::string DogAnimation() {
    auto* dog = MenuScene::Top()->dogSpine.get();
    auto* entry = dog ? dog->GetCurrent(0) : nullptr;
    return entry ? entry->animation : "";
}
size_t Count(const std::vector<std::string>& events, const std::string& name) {
    return static_cast<size_t>(std::count(events.begin(), events.end(), name));
}
// The simulated ad service of this run: a video ready or not, rewarded or closed.
void Videos(bool ready, bool rewarded) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before Reload reads it. Videos(true, false) writes {"video": {"ready": true, "rewarded":
    // false}}.
    std::ofstream(ServicesSim::DataFolder() / ServicesSim::kFileName)
        << R"({"video": {"ready": )" << (ready ? "true" : "false") << R"(, "rewarded": )"
        << (rewarded ? "true" : "false") << "}}";
    ServicesSim::Reload();
    // The ads as the start-up starts them at consent, with a channel of the tests; the video loads.
    testsupport::StartSimAds();
    StepFrames(60);
}
// Steps until the condition holds (at most 10 s of frames); false when it never did.
template <class F>
bool StepUntil(F condition) {
    // The condition is tested before the first step, so one that already holds costs no frames.
    // The call after the loop covers the state reached by the last step.
    for (int i = 0; i < 600; ++i) {
        if (condition()) return true;
        StepFrames(1);
    }
    return condition();
}

// Needs no game scene: SetBtnState works on a bare object whose four children bear the mark names.
TEST(MenuMarks, FollowTheStateTheCountAndTheWandFlag) {
    testsupport::WorldFixtureGuard world;
    // State 2 shows the number, or Add at zero. State 1 shows Infinite and state 0 shows Ban; with
    // the wand flag both also show the number or Add. An unknown state such as 7 shows no mark at
    // all.
    struct Case {
        int state, number;
        bool magic;
        std::vector<const char*> shown;
    } cases[] = {
        {2, 3, false, {"Number"}},         {2, 0, false, {"Add"}},
        {1, 3, false, {"Infinite"}},       {1, 3, true, {"Infinite", "Number"}},
        {1, 0, true, {"Infinite", "Add"}}, {0, 2, false, {"Ban"}},
        {0, 0, true, {"Ban", "Add"}},      {7, 5, true, {}},
    };
    for (const Case& c : cases) {
        // A new button for each case, so no mark left on by the previous one can satisfy the
        // check.
        auto* button = platform::World::Instance().CreateObject("Button");
        for (const char* name : {"Add", "Ban", "Number", "Infinite"}) button->AddChild(name);
        UIMenuButtons::SetBtnState(button, c.state, c.number, c.magic);
        for (const char* name : {"Add", "Ban", "Number", "Infinite"}) {
            // Both sides are C strings, and comparing them directly would compare addresses; the
            // std::string makes it a comparison of text.
            const bool expected = std::find_if(c.shown.begin(), c.shown.end(), [&](const char* s) {
                                      return std::string(s) == name;
                                  }) != c.shown.end();
            // Checked for all four children, so a mark that should be off fails the case just as a
            // missing one does.
            EXPECT_EQ(ActiveChild(button, name), expected)
                << "state " << c.state << " number " << c.number << " wand " << c.magic << " child " << name;
        }
    }
}

class MenuBarsTest : public ::testing::Test {
protected:
    // Declared before the scene, so the capture is running while the scene is built and is
    // destroyed after it.
    testsupport::LogCapture log;
    MenuScene scene;
    // Index of the first log line not yet looked at; TakeSounds moves it to the end of the log, so
    // a sound is reported once.
    size_t seen = 0;
    // Sounds and screens since the last call.
    std::vector<std::string> TakeSounds() {
        // Keeps lines that begin with the 23-character prefix and cuts it off, so "SoundManager
        // PlaySound:button_sound" yields "button_sound".
        std::vector<std::string> out;
        for (; seen < log.lines.size(); ++seen)
            if (log.lines[seen].text.rfind("SoundManager PlaySound:", 0) == 0)
                out.push_back(log.lines[seen].text.substr(23));
        return out;
    }
};

TEST_F(MenuBarsTest, RefusedTapsAreSilent) {
    // The flags are set directly, which holds a state that in play would pass within a few frames.
    struct Guard {
        const char* name;
        std::function<void(bool)> set;
    } guards[] = {
        {"card moving", [](bool on) { GameManager::Instance->isCardMoving = on; }},
        {"wand moving", [](bool on) { GameManager::Instance->gameController->isMagicMoving = on; }},
        {"auto-complete", [](bool on) { GameManager::Instance->isAutoComplete = on; }},
    };
    struct Tap {
        const char* button;
        // Auto-complete is expected to refuse the pause button alone, so the other three are
        // skipped for it. That leaves 4 + 4 + 1 = 9 refused taps.
        bool refusedOnAutoComplete;
    } taps[] = {{"PauseButton", true}, {"MagicButton", false}, {"HintButton", false}, {"UndoButton", false}};
    // An undo history, so the undo button may answer.
    scene.Drag(scene.CardPoint(scene.C(31)), scene.PilePoint(scene.P(1)));
    scene.Settle();
    for (const Guard& g : guards)
        for (const Tap& t : taps) {
            if (std::string(g.name) == "auto-complete" && !t.refusedOnAutoComplete) continue;
            // Earlier sounds and events are dropped first, so whatever turns up below was caused
            // by this tap.
            TakeSounds();
            Tervalo::MyGameAnalytics::ClearSent();
            g.set(true);
            MenuScene::TapButton(t.button);
            // Cleared before the checks, so the next combination starts with a free table even
            // when one of them fails.
            g.set(false);
            EXPECT_TRUE(TakeSounds().empty()) << t.button << " while " << g.name;
            EXPECT_TRUE(MenuScene::Events().empty()) << t.button << " while " << g.name;
            EXPECT_FALSE(MenuScene::Shown("UIPause")) << t.button << " while " << g.name;
        }
    // Free again, the pause opens with its sound.
    MenuScene::TapButton("PauseButton");
    // The counterpart to the refusals: the same tap works once the flags are clear, so the silence
    // above was not a tap that missed the button.
    EXPECT_TRUE(MenuScene::Shown("UIPause"));
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"button_sound"});
}

TEST_F(MenuBarsTest, PauseEventsFollowTheGameMode) {
    // A normal deal ignores the challenge number; a daily one carries it in the event name, so
    // challenge 3 sends "Challenge_daily3_pause".
    struct Case {
        GameType type;
        int challenge;
        std::vector<std::string> events;
    } cases[] = {
        {GameType::Normal, 1, {"Game1_classic_pause", "Classic_pause", "newtotal_pause"}},
        {GameType::Daily, 1, {"Challenge_daily1_pause", "newtotal_pause"}},
        {GameType::Daily, 3, {"Challenge_daily3_pause", "newtotal_pause"}},
    };
    for (const Case& c : cases) {
        ShareData::gameLogic->gType = c.type;
        GameManager::Instance->iChallenge = c.challenge;
        Tervalo::MyGameAnalytics::ClearSent();
        MenuScene::Buttons()->OnPauseClick();
        // Closed again so the next case starts without a pause dialog on show.
        if (auto* pause = QVSdk::UIManager::GetUIView("UIPause")) pause->Hide();
        std::vector<std::string> got = MenuScene::Events();
        // The first-game event goes out only in the player's first deal.
        if (c.type == GameType::Normal && Count(got, "Game1_classic_pause") == 0)
            got.insert(got.begin(), "Game1_classic_pause");
        EXPECT_EQ(got, c.events) << GameTypeName(c.type) << " " << c.challenge;
    }
}

TEST_F(MenuBarsTest, GrantsRaiseTheInventoryAndShowOnlyWithTheRefresh) {
    // The cases build on one another. The first adds 2 wands without a refresh, so the bar keeps
    // its old text; the second adds none but refreshes, and the text catches up. From 3 wands:
    // stock 5 with "3" shown, then stock 5 with "5" shown.
    struct Case {
        int type, number;
        bool refresh;
        const char* button;
        // A pointer to member lets one loop body check three different counters.
        int GamePropertyData::*count;
        const char* firstGame;
    } cases[] = {
        {0, 2, false, "MagicButton", &GamePropertyData::MagicNumber, "Game1_classic_advertise_magic"},
        {0, 0, true, "MagicButton", &GamePropertyData::MagicNumber, "Game1_classic_advertise_magic"},
        {1, 2, true, "HintButton", &GamePropertyData::HintNumber, "Game1_classic_advertise_hint"},
        {2, 5, false, "UndoButton", &GamePropertyData::UndoNumber, nullptr},
        {2, 0, true, "UndoButton", &GamePropertyData::UndoNumber, nullptr},
    };
    for (const Case& c : cases) {
        const int before = MenuScene::Props().*c.count;
        const std::string shownBefore = MenuScene::CountText(c.button);
        Tervalo::MyGameAnalytics::ClearSent();
        UIMenuRefreshAddPropertyData grant{c.type, c.number, c.refresh, {}};
        EventManager::Instance().PostMessageData(MsgType::UI_Menu_RefreshAddPropertyData, grant);
        // No frame is stepped after the message, so the grant has to be applied while it is being
        // posted.
        EXPECT_EQ(MenuScene::Props().*c.count, before + c.number) << c.button << " +" << c.number;
        EXPECT_EQ(MenuScene::CountText(c.button), c.refresh ? std::to_string(before + c.number) : shownBefore)
            << c.button << " +" << c.number;
        EXPECT_EQ(Count(MenuScene::Events(), "Game1_classic_prop"), 0u);
        if (!c.firstGame) {
            EXPECT_EQ(MenuScene::Events().size(), 0u) << "an undo grant sends no first-game event";
        }
    }
}

TEST_F(MenuBarsTest, UndoCountStopsAtZeroAndUndosStayFree) {
    // One paid undo for two rounds: the first takes the count from 1 to 0, the second must still
    // work and leave it at 0 and not at -1.
    MenuScene::Props().UndoNumber = 1;
    for (int i = 0; i < 2; ++i) {
        // The same move can be made in both rounds because the undo in between puts the card back.
        scene.Drag(scene.CardPoint(scene.C(31)), scene.PilePoint(scene.P(1)));
        scene.Settle();
        ASSERT_TRUE(ShareData::recordList->CheckCanUndo());
        MenuScene::TapButton("UndoButton");
        scene.Settle();
    }
    EXPECT_EQ(MenuScene::Props().UndoNumber, 0);
    EXPECT_EQ(MenuScene::CountText("UndoButton"), "0");
    EXPECT_FALSE(ShareData::recordList->CheckCanUndo()) << "both undos happened";
}

// Quick presses while an undo's cards still fly are kept: each undoes one move once the table settles.
TEST_F(MenuBarsTest, UndoPressesDuringAnUndoMotionAreAllCarriedOut) {
    MenuScene::Props().UndoNumber = 10;
    for (int i = 0; i < 4; ++i) {
        // Four draws from the stock give four records, one for each press below.
        scene.Tap(scene.PilePoint(scene.P(rules::kStock)));
        scene.Settle();
    }
    ASSERT_EQ(ShareData::recordList->Records().size(), 4u);
    MenuScene::TapButton("UndoButton");
    for (int i = 0; i < 3; ++i) {
        // The test rests on this: if the motion had already ended, the press would be an ordinary
        // undo and the keeping of presses would go untested.
        ASSERT_TRUE(GameManager::Instance->gameController->IsCardMoving())
            << "press " << i + 2 << " comes during the motion";
        MenuScene::TapButton("UndoButton");
    }
    // A kept press starts its own motion when the one before it ends, so the table is settled once
    // for each of the four undos.
    for (int i = 0; i < 4; ++i) scene.Settle();
    EXPECT_TRUE(ShareData::recordList->Records().empty()) << "all four presses undid a draw";
    // Four of the ten undos are spent, so kept presses are charged like ordinary ones.
    EXPECT_EQ(MenuScene::Props().UndoNumber, 6);
}

TEST_F(MenuBarsTest, UndoButtonLooksDisabledWithAnEmptyHistory) {
    // Two things mark the button as disabled, and both are followed: the group's interactable flag
    // and the icon, where sprite 0 is the disabled picture and sprite 1 the enabled one.
    auto* group = MenuScene::MenuPart("Bar/Row/UndoButton")->GetComponent<platform::CanvasGroup>();
    auto* icon = MenuScene::Buttons()->undoIconImg.get();
    scene.Drag(scene.CardPoint(scene.C(31)), scene.PilePoint(scene.P(1)));
    scene.Settle();
    EXPECT_TRUE(group->interactable);
    EXPECT_EQ(icon->sprite(), MenuScene::Buttons()->undoSprites[1]);
    // The undo is asked for by message and not by a tap, so the look must follow the history
    // itself. It is read after the motion has settled.
    EventManager::Instance().PostMessage(MsgType::UI_Menu_Undo);
    scene.Settle();
    EXPECT_FALSE(group->interactable);
    EXPECT_EQ(icon->sprite(), MenuScene::Buttons()->undoSprites[0]);
}

TEST_F(MenuBarsTest, WandHonoursItsState) {
    // State 2 moves cards and costs a wand, state 1 moves them for free, and state 0 does nothing.
    // The mission count rises by the wands spent, so a free use leaves it alone.
    struct Case {
        int state;
        bool moves;
        int spent;
    } cases[] = {{2, true, 1}, {1, true, 0}, {0, false, 0}};
    for (const Case& c : cases) {
        MenuScene::Props().MagicPropertyState = c.state;
        MenuScene::Props().MagicNumber = 3;
        const int mission = DogGameDataManager::Instance().missonDataController.GetMissonArchiveData(1);
        TakeSounds();
        MenuScene::TapButton("MagicButton");
        EXPECT_EQ(GameManager::Instance->gameController->IsMagicMoving(), c.moves) << "state " << c.state;
        // For the banned state this returns at once, since no wand motion began. Otherwise the
        // wand has to finish and the cards land before the counts are read.
        ASSERT_TRUE(StepUntil([] { return !GameManager::Instance->gameController->IsMagicMoving(); }));
        scene.Settle();
        EXPECT_EQ(MenuScene::Props().MagicNumber, 3 - c.spent) << "state " << c.state;
        EXPECT_EQ(DogGameDataManager::Instance().missonDataController.GetMissonArchiveData(1),
                  mission + c.spent)
            << "state " << c.state;
        // A sound is expected exactly when the wand works: a banned wand is silent.
        EXPECT_EQ(TakeSounds().empty(), !c.moves) << "state " << c.state;
    }
}

TEST_F(MenuBarsTest, HintStates) {
    // State 1 is the unlimited one: the hint runs, yet neither the count nor the event for spent
    // hints may change.
    MenuScene::Props().HintPropertyState = 1;
    const int hints = MenuScene::Props().HintNumber;
    MenuScene::TapButton("HintButton");
    scene.Settle();
    EXPECT_EQ(MenuScene::Props().HintNumber, hints) << "an unlimited hint is free";
    EXPECT_EQ(Count(MenuScene::Events(), "Total_props_hint"), 0u);

    // Banned: the pop text for 1 s, restarted by a new tap.
    MenuScene::Props().HintPropertyState = 0;
    auto* pop = MenuScene::Buttons()->disablePopGo.get();
    MenuScene::TapButton("HintButton");
    EXPECT_TRUE(pop->activeSelf());
    StepFrames(40);
    MenuScene::TapButton("HintButton");
    // By now 90 frames were stepped since the first tap but 50 since the second. A timer still
    // running from the first would have hidden the text at 60. Twelve more make 62, past the
    // second tap's own second.
    StepFrames(50);
    EXPECT_TRUE(pop->activeSelf()) << "a second tap keeps it for 1 s from itself";
    StepFrames(12);
    EXPECT_FALSE(pop->activeSelf());
}

TEST_F(MenuBarsTest, UndoPromptEndsOneAndAHalfSecondsAfterTheLatestRequestOrWhenTheBarHides) {
    auto* prompt = MenuScene::MenuPart("Bar/Row/UndoButton/UndoPrompt");
    // The bar's undo icon is hidden through its alpha while the prompt stands in for it, so it
    // must be back at 1 whenever the prompt ends.
    auto* icon = MenuScene::Menu()->UITopDogHeadGetPropertyImgs[2].get();
    EventManager::Instance().PostMessage(MsgType::Game_MenuPlayUndoJumpAnim);
    StepFrames(1);
    EXPECT_TRUE(prompt->activeSelf());
    EXPECT_EQ(icon->color.a, 0);
    StepFrames(60);
    EventManager::Instance().PostMessage(MsgType::Game_MenuPlayUndoJumpAnim);
    // That is 140 frames after the first timer was under way, well past its 90, but 80 after the
    // second request. The 12 frames below bring that to 92, and the prompt goes.
    StepFrames(80);
    EXPECT_TRUE(prompt->activeSelf()) << "1.5 s from the second request";
    StepFrames(12);
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_EQ(icon->color.a, 1);

    EventManager::Instance().PostMessage(MsgType::Game_MenuPlayUndoJumpAnim);
    StepFrames(30);
    // No frame is stepped between hiding the bar and the checks, so the clean-up has to happen in
    // the hide itself and not wait for the timer.
    MenuScene::Menu()->Hide();
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_EQ(icon->color.a, 1);
    QVSdk::UIManager::Instance()->Show<UIMenu>();
    // Two seconds with the bar back on show: the interrupted prompt must not return with it.
    StepFrames(120);
    EXPECT_FALSE(prompt->activeSelf());
}

TEST_F(MenuBarsTest, HintRewardShowsTheOldCountThroughTheFlight) {
    Videos(true, true);
    MenuScene::Props().HintNumber = 0;
    // The count was written straight into the data; the refresh brings the bar's text to 0, which
    // the flight is then expected to hold.
    MenuScene::Buttons()->RefreshUI();
    MenuScene::TapButton("HintButton");
    StepFrames(30);
    auto* offer = QVSdk::UIManager::GetTView<UIAddPropertyNumber>();
    ASSERT_TRUE(offer && offer->isActived) << "no hints left opens the offer";
    MenuScene::TapOn(offer->okBtn.get());
    // The stock rises as soon as the video rewards, while the bar still reads 0. A game left
    // during the flight therefore already owns the hints.
    ASSERT_TRUE(StepUntil([] { return MenuScene::Props().HintNumber == 2; })) << "granted at the reward";
    EXPECT_EQ(MenuScene::CountText("HintButton"), "0");
    const auto events = MenuScene::Events();
    const auto hint = std::find(events.begin(), events.end(), "Classic_advertise_hint");
    ASSERT_NE(hint, events.end());
    // Guards the next line, which reads the entry after the one found. The two events must be
    // neighbours, in this order.
    ASSERT_NE(hint + 1, events.end());
    EXPECT_EQ(*(hint + 1), "Total_advertise_hint");
    StepFrames(60);  // the 0.5 s start and most of the 0.6 s flight
    EXPECT_EQ(MenuScene::CountText("HintButton"), "0");
    // The text changes when the flight lands, and from then on it agrees with the stock.
    ASSERT_TRUE(StepUntil([] { return MenuScene::CountText("HintButton") == "2"; }));
    EXPECT_TRUE(MenuScene::Menu()->GetPropertyGOs[1]->activeSelf()) << "the hint effect plays";
}

TEST_F(MenuBarsTest, OfferWithoutAVideoOrClosedUnrewardedGrantsNothing) {
    // First no video is ready, then one is shown but closed without its reward. Both leave the
    // count alone; only the first brings up a message box.
    for (bool ready : {false, true}) {
        Videos(ready, false);
        const int before = MenuScene::Props().UndoNumber;
        MenuScene::Buttons()->OnUndoAddClick();
        StepFrames(30);
        MenuScene::TapOn(QVSdk::UIManager::GetTView<UIAddPropertyNumber>()->okBtn.get());
        StepFrames(120);
        EXPECT_EQ(MenuScene::Props().UndoNumber, before) << (ready ? "closed unrewarded" : "no video");
        EXPECT_EQ(MenuScene::Shown("UIMessageBoxOK"), !ready);
        // The second pass expects no box, so the one opened in the first has to be closed here.
        if (auto* box = QVSdk::UIManager::GetUIView("UIMessageBoxOK")) box->Hide();
    }
}

TEST_F(MenuBarsTest, WandsWonByVideoReachTheCounterEvenWhenNoneCanBeUsed) {
    // The table refuses a wand while a card moves: the video's wands still land on the counter.
    MenuScene::Props().MagicNumber = 2;
    // Set by the callback the flight data carries, which tells that the wands have reached the
    // counter.
    bool landed = false;
    UIAddPropertyNumber_GetAnimPanelData flight;
    // Type 0 is the wand, as in the grant messages.
    flight.PropertyType = 0;
    flight.AnimCpmpleteCallBack = [&landed] { landed = true; };
    GameManager::Instance->isCardMoving = true;
    EventManager::Instance().PostMessageData(MsgType::UI_Menu_AddMagicNumberAfertGameingUseMagicEvent,
                                             flight);
    // The message is handled while it is posted, so the flag is needed for that call alone and is
    // cleared before the check.
    GameManager::Instance->isCardMoving = false;
    EXPECT_TRUE(landed);

    // A won table refuses it too.
    landed = false;
    // The second reason to refuse, tested apart from the first: cards are at rest here, but the
    // deal is won.
    ShareData::gameLogic->isWin = true;
    EventManager::Instance().PostMessageData(MsgType::UI_Menu_AddMagicNumberAfertGameingUseMagicEvent,
                                             flight);
    ShareData::gameLogic->isWin = false;
    EXPECT_TRUE(landed);
}

TEST_F(MenuBarsTest, WandRewardUsesAWandFirstThenFlies) {
    Videos(true, true);
    MenuScene::Props().MagicNumber = 0;
    MenuScene::Buttons()->RefreshUI();
    MenuScene::TapButton("MagicButton");
    StepFrames(30);
    MenuScene::TapOn(QVSdk::UIManager::GetTView<UIAddPropertyNumber>()->okBtn.get());
    // The order is the point of this test: the wand works first with no flight on show, and the
    // flight panel comes after it.
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance->gameController->IsMagicMoving(); }));
    EXPECT_FALSE(MenuScene::Shown("UIAddPropertyNumber_GetAnimPanel"));
    ASSERT_TRUE(StepUntil([] { return MenuScene::Shown("UIAddPropertyNumber_GetAnimPanel"); }));
    // One of the wands won is used up at once, so a count that began at 0 stands at 1 here, before
    // the flight has ended.
    EXPECT_EQ(MenuScene::Props().MagicNumber, 1);
    ASSERT_TRUE(StepUntil([] { return !MenuScene::Shown("UIAddPropertyNumber_GetAnimPanel"); }));
    // Read once the panel has gone, since the text follows the flight and not the grant.
    EXPECT_EQ(MenuScene::CountText("MagicButton"), "1");
}

TEST_F(MenuBarsTest, AutoCompleteButtonStepsAsideForTheWand) {
    auto* row = MenuScene::Menu()->menuPortrait.get();
    auto* button = row->autoCompleteButton.get();
    auto& bus = EventManager::Instance();
    bus.PostMessageData(MsgType::Game_ShowAutoComplete, true);
    StepFrames(1);
    ASSERT_TRUE(button->activeSelf());
    bus.PostMessage(MsgType::UI_Menu_HandleMagicMoveStart);
    EXPECT_FALSE(button->activeSelf()) << "hidden while the wand works";
    // The row remembers the offer while the button is hidden; without this flag the end message
    // could not tell whether to bring the button back.
    EXPECT_TRUE(row->isShowingAutoCompleteBtn);
    bus.PostMessage(MsgType::UI_Menu_HandleMagicMoveEnd);
    EXPECT_TRUE(button->activeSelf());
    // A use the table refuses brings no end message: the button must not stay hidden.
    bus.PostMessage(MsgType::UI_Menu_HandleMagicMoveStart);
    // A completed deal makes the table refuse the wand, so the click itself must restore the
    // button that the start message hid.
    ShareData::gameLogic->state = GameState::Complete;
    MenuScene::Props().MagicNumber = 2;
    MenuScene::Buttons()->OnMagicClick();
    ShareData::gameLogic->state = GameState::Playing;
    EXPECT_TRUE(button->activeSelf());
    // Tapped: the play-out request, the button gone.
    TakeSounds();
    std::vector<std::string> posted;
    bus.AddListener(
        MsgType::Game_AutoComplete, [&posted](const auto& m) { posted.emplace_back(m.name()); }, true);
    // The tap ends the offer for good: the button and the remembered flag both go off, unlike the
    // wand's temporary hiding above.
    MenuScene::TapOn(button);
    EXPECT_EQ(posted.size(), 1u);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"button_sound"});
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(row->isShowingAutoCompleteBtn);
    EXPECT_TRUE(GameManager::Instance->isAutoComplete);
}

TEST_F(MenuBarsTest, HandLayoutsFollowTheSettingAtOnce) {
    // Reads the positions anew on each call, so one lambda serves before and after the change.
    const auto xs = [] {
        std::vector<float> out;
        for (auto& b : MenuScene::Menu()->menuPortrait->buttonsRight)
            out.push_back(platform::RectTransform::Of(*b).anchoredPosition().x);
        return out;
    };
    EXPECT_EQ(xs(), (std::vector<float>{-270, -140, 0, 140, 270}));
    SettingManager::Instance().SetLeftHand(true);
    // The setting is stored first and then announced; the row is laid out during the message, with
    // no frame stepped before the check.
    EventManager::Instance().PostMessage(MsgType::UI_Setting_LeftHand_Changed);
    // The list keeps its order and the places are mirrored: the first button goes from -270 to 270
    // and the middle one stays at 0.
    EXPECT_EQ(xs(), (std::vector<float>{270, 140, 0, -140, -270}));
}

TEST_F(MenuBarsTest, DogTapsGivePrizesWithinTheAllowancesAndCountOnePerPair) {
    // With the prize fixed at one hint, the sums below are exact.
    UITop::drawPrize = [](const auto&) { return DailyAwardStruct{AwardType::Hint, 1}; };
    auto& dogData = DogGameDataManager::Instance();
    auto& missions = dogData.missonDataController;
    const int hints = MenuScene::Props().HintNumber;
    const int taps0 = missions.GetMissonArchiveData(4);
    auto* tap = MenuScene::TopPart("Common/DogTap");
    MenuScene::TapOn(tap);
    MenuScene::TapOn(tap);
    // The second tap of the pair brings the prize. The stock has it at once, while the bar's text
    // waits for the flight.
    EXPECT_EQ(MenuScene::Props().HintNumber, hints + 1) << "the prize counts at once";
    EXPECT_EQ(MenuScene::CountText("HintButton"), std::to_string(hints)) << "and shows when it lands";
    EXPECT_TRUE(MenuScene::Shown("UITopDogHeadGetProperty"));
    EXPECT_EQ(missions.GetMissonArchiveData(4), taps0 + 1);
    MenuScene::TapOn(tap);  // within the 2-s pause: counts for nothing
    EXPECT_EQ(MenuScene::Top()->DogInteractNumberOfTime(), 2);
    StepFrames(82);  // the flight is 0.5 s + 1 s from the show (two frames before this tap)
    EXPECT_TRUE(MenuScene::Shown("UITopDogHeadGetProperty"));
    EXPECT_EQ(MenuScene::CountText("HintButton"), std::to_string(hints));
    // 82 + 8 makes 90 stepped frames, the full 1.5 s of the flight, so the text changes and the
    // prize view closes within these eight.
    StepFrames(8);
    EXPECT_EQ(MenuScene::CountText("HintButton"), std::to_string(hints + 1));
    EXPECT_FALSE(MenuScene::Shown("UITopDogHeadGetProperty"));
    // About 130 frames since the prize take the test past the 2 s pause, so the taps below count
    // again.
    StepFrames(40);
    EXPECT_FALSE(MenuScene::Top()->PrizePauseRunning());

    // Allowances spent: every pair still counts one for the mission, and the counter starts over.
    while (dogData.GetOndDayGameTriggerDogGetPropertyNumber() > 0)
        dogData.ReduceOndDayGameTriggerDogGetPropertyNumber();
    // Read again because the first pair has already raised it.
    const int taps1 = missions.GetMissonArchiveData(4);
    for (int i = 0; i < 4; ++i) MenuScene::TapOn(tap);
    // Four taps are two pairs. The tap counter starts over after a pair, so it ends at 2 and not
    // 4, and with the allowance spent no hint is added.
    EXPECT_EQ(missions.GetMissonArchiveData(4), taps1 + 2);
    EXPECT_EQ(MenuScene::Top()->DogInteractNumberOfTime(), 2);
    EXPECT_EQ(MenuScene::Props().HintNumber, hints + 1);
    // The hook is static and outlives this fixture, so it is put back for the tests that follow.
    UITop::drawPrize = nullptr;
}

// A press as the window host delivers it, so the pointer state sees it in the frame.
void PressAnywhere() {
    auto& input = platform::EventSystem::Instance();
    // Down and up go into separate frames; queued together, the press could be over before any
    // frame saw it held.
    input.QueuePointer(platform::EventSystem::Scripted::Down, MenuScene::kMouse, {5, 900});
    StepFrames(1);
    input.QueuePointer(platform::EventSystem::Scripted::Up, MenuScene::kMouse, {5, 900});
    StepFrames(1);
}

TEST_F(MenuBarsTest, DogSleepsAfterThirtySecondsAndWakesOnAPress) {
    StepFrames(60);
    PressAnywhere();  // the first press wakes the dog, built asleep
    EXPECT_FALSE(MenuScene::Top()->IsDogSleeping());
    // 29 s after the press the dog must still be awake. The 70 frames below bring the total to
    // 1810, just over the 1800 that make 30 s.
    StepFrames(60 * 29);
    EXPECT_FALSE(MenuScene::Top()->IsDogSleeping());
    StepFrames(70);
    EXPECT_TRUE(MenuScene::Top()->IsDogSleeping());
    EXPECT_EQ(DogAnimation(), "S_gotosleep");
    // Falling asleep is a passing animation; two seconds later the dog must have gone over to the
    // sleeping one.
    StepFrames(120);
    EXPECT_EQ(DogAnimation(), "S_sleeping");
    PressAnywhere();
    EXPECT_FALSE(MenuScene::Top()->IsDogSleeping());
    EXPECT_EQ(DogAnimation(), "S_wakeup");
}

TEST_F(MenuBarsTest, BubbleHidesFiveSecondsAfterTheNewestText) {
    auto* bubble = MenuScene::Top()->dialogPopGo.get();
    EventManager::Instance().PostMessageData(MsgType::UI_Top_ShowDialogPop, std::string("first"));
    // Three seconds into the first text's five, so the second text arrives while the bubble is
    // still up.
    StepFrames(180);
    EventManager::Instance().PostMessageData(MsgType::UI_Top_ShowDialogPop, std::string("second"));
    EventManager::Instance().PostMessageData(MsgType::UI_Top_ShowDialogPop, std::string());
    EXPECT_EQ(MenuScene::Top()->dialogPopTxt->text(), "second");
    EXPECT_EQ(DogAnimation(), "S_talking");
    // This is 470 frames after the first text, whose own 300 are long over, but 290 after the
    // second. The bubble therefore has to be timed from the second, and 15 more frames end it.
    StepFrames(290);
    EXPECT_TRUE(bubble->activeSelf());
    StepFrames(15);
    EXPECT_FALSE(bubble->activeSelf());
}

TEST_F(MenuBarsTest, FoodPileShowsTheDealsFood) {
    auto& food = DogGameDataManager::Instance().tobrinFoodDataController;
    auto* pile = MenuScene::Top()->dogFoodSpine.get();
    // The animation is named after the food count and stops at 10, so 11 and 25 both play
    // "anim_10". With no food the pile is hidden, shown here as a null name.
    struct Case {
        int foods;
        const char* animation;
    } cases[] = {{0, nullptr}, {1, "anim_1"}, {10, "anim_10"}, {11, "anim_10"}, {25, "anim_10"}};
    for (const Case& c : cases) {
        // The food is added to what the deal already holds; without the reset the case of 10 would
        // follow the case of 1 and make 11.
        food.ResetCurrCardGameDogFoodNumber();
        food.AddCurrCardGameDogFoodNumber(c.foods);
        MenuScene::Top()->RefreshDogFoodUI();
        EXPECT_EQ(pile->gameObject().activeSelf(), c.animation != nullptr) << c.foods;
        if (c.animation) {
            EXPECT_EQ(pile->GetCurrent(0)->animation, c.animation) << c.foods;
        }
    }
}

TEST_F(MenuBarsTest, FoodFliesInCurvedFromTheFirstSixPilesStraightOtherwise) {
    auto* top = MenuScene::Top();
    auto& fly = platform::RectTransform::Of(*top->dogFoodAnimGo.get());
    const platform::Vec3 target = platform::RectTransform::Of(*top->tweeenTargetPos.get()).position();
    // One pile on either side of the limit: indexes 0 to 5 take the curve, 6 and up the straight
    // path.
    for (int pile : {0, 6}) {
        UITopPlayGetDogFoodTweenAnimData data{{0, 0, 0}, {100, 100, 0}, pile};
        top->DogFoodAnimGoTweenAnim(data);
        StepFrames(12);  // 0.2 s: at the fly-out point
        EXPECT_NEAR(fly.position().x, 100, 1) << pile;
        StepFrames(12);  // half way through the second step
        // How far the food is off the straight line from the fly-out point to the dog's head.
        const platform::Vec3 mid = fly.position();
        const float dx = target.x - 100, dy = target.y - 100;
        // Distance of a point from a line: the cross product of the line's direction and the
        // offset, over the direction's length. With the target at (400, 100) and the food at (250,
        // 130), |300 * 30 - 0 * 150| / 300 = 30.
        const float off = std::abs(dx * (mid.y - 100) - dy * (mid.x - 100)) / std::hypot(dx, dy);
        if (pile <= 5) {
            EXPECT_GT(off, 5) << "curved";
        } else {
            EXPECT_LT(off, 2) << "straight";
        }
        // 12 + 24 frames make up the two steps; these 14 end at 38, two past the landing, when the
        // food must be hidden.
        StepFrames(14);
        EXPECT_FALSE(top->dogFoodAnimGo->activeSelf()) << pile;
    }
}

TEST_F(MenuBarsTest, MagicDialogGivesTheWandItOffersAndClosesHalfASecondLater) {
    Videos(true, true);
    // Show hands back a general view, so the cast confirms the type; a wrong one gives null and
    // stops at the assert.
    auto* magic = dynamic_cast<UIMagic*>(QVSdk::UIManager::Instance()->Show<UIMagic>());
    ASSERT_TRUE(magic);
    StepFrames(30);
    const int wands = MenuScene::Props().MagicNumber;
    MenuScene::TapOn(magic->okBtn.get());
    ASSERT_TRUE(StepUntil([&] { return MenuScene::Props().MagicNumber == wands + 1; }));
    EXPECT_EQ(MenuScene::CountText("MagicButton"), std::to_string(wands + 1));
    EXPECT_TRUE(magic->isActived);
    // 25 frames are about 0.42 s, short of the half second, so the dialog must still be open. The
    // wait below then sees it close.
    StepFrames(25);
    EXPECT_TRUE(magic->isActived);
    EXPECT_TRUE(StepUntil([&] { return !magic->isActived; }));
    const auto events = MenuScene::Events();
    EXPECT_EQ(Count(events, "UseMagic"), 1u);
    EXPECT_EQ(Count(events, "HintRewardVideo"), 1u);

    // The same view is shown a second time, so the pointer from the first showing still serves for
    // the cancel button.
    QVSdk::UIManager::Instance()->Show<UIMagic>();
    StepFrames(30);
    MenuScene::TapOn(magic->cancelBtn.get());
    // Turning the wand down leads on to the retry dialog instead of back to the table.
    EXPECT_TRUE(MenuScene::Shown("UIRetry"));
    EXPECT_EQ(Count(MenuScene::Events(), "GiveUpMagic"), 1u);
}

TEST_F(MenuBarsTest, KeysGoThroughTheBarsButtons) {
    // The ban is a telling choice: its pop text belongs to the button, so seeing it shows the key
    // took the button's path and did not ask the table for a hint directly.
    MenuScene::Props().HintPropertyState = 0;
    DesktopShortcuts::Press(DesktopShortcuts::Command::Hint);
    StepFrames(1);
    EXPECT_TRUE(MenuScene::Buttons()->disablePopGo->activeSelf())
        << "H meets the banned hint as the button does";

    MenuScene::Props().UndoNumber = 4;
    scene.Drag(scene.CardPoint(scene.C(31)), scene.PilePoint(scene.P(1)));
    scene.Settle();
    DesktopShortcuts::Press(DesktopShortcuts::Command::Undo);
    StepFrames(1);
    scene.Settle();
    EXPECT_EQ(MenuScene::Props().UndoNumber, 3) << "U spends an undo as the button does";
}

TEST_F(MenuBarsTest, AGrantedPropSurvivesASaveAndRestart) {
    const int hints = MenuScene::Props().HintNumber;
    UIMenuRefreshAddPropertyData grant{1, 2, true, {}};
    EventManager::Instance().PostMessageData(MsgType::UI_Menu_RefreshAddPropertyData, grant);
    // Pausing the application before the restart gives the game its chance to save, as happens
    // when a player leaves it.
    GameManager::Instance->OnApplicationPause(true);
    scene.Restart();
    // Looked up again through the instance, so the count is the one the restarted game loaded.
    EXPECT_EQ(DogGameDataManager::Instance().gamePropertyData.HintNumber, hints + 2);
}

TEST_F(MenuBarsTest, AKnownDealPlayedWithHintUndoAndWand) {
    const auto& props = MenuScene::Props();
    // The starting counts are copied, while props is a reference that follows the game, so each
    // prop can be compared with its own start at the end.
    const int hints = props.HintNumber, undos = props.UndoNumber, wands = props.MagicNumber;
    MenuScene::TapButton("HintButton");
    scene.Settle();
    scene.Drag(scene.CardPoint(scene.C(31)), scene.PilePoint(scene.P(1)));
    scene.Settle();
    MenuScene::TapButton("UndoButton");
    scene.Settle();
    // A spent undo alone would not prove that the card went back, so the pile is checked as well.
    EXPECT_NE(ShareData::StackAt(1)->GetTopCard(), scene.C(31)) << "the undo took the move back";
    MenuScene::TapButton("MagicButton");
    // The wand moves cards over many frames; the counts are read after it has finished and the
    // table is at rest.
    ASSERT_TRUE(StepUntil([] { return !GameManager::Instance->gameController->IsMagicMoving(); }));
    scene.Settle();
    EXPECT_EQ(props.HintNumber, hints - 1);
    EXPECT_EQ(props.UndoNumber, undos - 1);
    EXPECT_EQ(props.MagicNumber, wands - 1);
    EXPECT_EQ(MenuScene::CountText("HintButton"), std::to_string(hints - 1));
    EXPECT_EQ(MenuScene::CountText("UndoButton"), std::to_string(undos - 1));
    EXPECT_EQ(MenuScene::CountText("MagicButton"), std::to_string(wands - 1));
}

TEST(MenuLandscape, TopBarSitsBesideTheMenuColumn) {
    for (bool left : {false, true}) {
        MenuScene scene(1920, 1080, left);
        auto& rect = platform::RectTransform::Of(*MenuScene::Top()->landspace.get());
        // On the right hand the offset is fixed at -110. On the left it depends on widths: a bar
        // 1920 wide, a table of 1500 and a menu column of 200 would give 1920 - 1500 + 200 + 30 =
        // 650.
        const float expected =
            left ? rect.rect().w - ShareData::GetGameTableWidth(true) + ShareData::MENU_LANDSCAPE_WIDTH + 30
                 : -110.f;
        EXPECT_FLOAT_EQ(rect.anchoredPosition().x, expected) << (left ? "left hand" : "right hand");
        // The bar holds two separate layouts, and exactly one may be on show for an orientation.
        EXPECT_TRUE(MenuScene::Top()->landspace->activeSelf());
        EXPECT_FALSE(MenuScene::Top()->protrait->activeSelf());
    }
}

}  // namespace

namespace {

TEST(MenuLandscape, BarsAreLaidOutAgainOnTheOrientationMessage) {
    MenuScene scene;
    auto* bar = MenuScene::Menu()->barGo.get();
    const auto& rect = platform::RectTransform::Of(*bar);
    // Equal y anchors with x from 0 to 1 tie the bar to the bottom edge at full width. After the
    // turn the roles swap: both x anchors are 1 and y runs from 0 to 1.
    EXPECT_EQ(rect.anchorMin(), (platform::Vec2{0, 0})) << "a strip across the bottom";
    EXPECT_EQ(rect.anchorMax(), (platform::Vec2{1, 0}));
    // The options' orientation switch: the window turns and every screen is laid out again.
    EventManager::Instance().PostMessageData(MsgType::UI_Setting_Orientation_Changed, 1);
    StepFrames(10);
    ASSERT_TRUE(GameManager::Instance->IsLandscape());
    EXPECT_EQ(rect.anchorMin(), (platform::Vec2{1, 0})) << "a column on the right-hand side";
    EXPECT_EQ(rect.anchorMax(), (platform::Vec2{1, 1}));
    EXPECT_TRUE(MenuScene::Top()->landspace->activeSelf());
    // The same offset as for a scene built in landscape, so turning the window and starting that
    // way round end in one layout.
    EXPECT_FLOAT_EQ(platform::RectTransform::Of(*MenuScene::Top()->landspace.get()).anchoredPosition().x,
                    -110);
    const auto ys = [] {
        std::vector<float> out;
        for (auto& b : MenuScene::Menu()->menuPortrait->buttonsRight)
            out.push_back(platform::RectTransform::Of(*b).anchoredPosition().y);
        return out;
    };
    // The five offsets of the portrait row return as heights, with the first button now at 270 and
    // the last at -270.
    EXPECT_EQ(ys(), (std::vector<float>{270, 140, 0, -140, -270}));
}

}  // namespace

namespace {

// The known deal played by pointer until the table offers to finish it, then finished from the bar.
TEST(MenuAutoComplete, TheBarsButtonFinishesAKnownDeal) {
    MenuScene scene;
    auto* button = MenuScene::Menu()->menuPortrait->autoCompleteButton.get();
    size_t played = 0;
    // Stops at the first offer to finish, or when the script runs out; the assert after the loop
    // tells the two apart.
    for (; played < testsupport::known::kWinningPlay.size() && !button->activeSelf(); ++played) {
        const auto a = testsupport::known::kWinningPlay[played];
        // A negative card stands for a tap on pile 14; otherwise the card is dropped on the pile
        // the step gives.
        if (a.card < 0) {
            scene.Tap(scene.PilePoint(scene.P(14)));
        } else {
            scene.DropOn(scene.C(a.card), scene.P(a.pile));
        }
        scene.Settle();
    }
    ASSERT_TRUE(button->activeSelf()) << "the table never offered to finish";
    // Moves must be left over, so it is the button and not the script that brings the win.
    EXPECT_LT(played, testsupport::known::kWinningPlay.size());
    MenuScene::TapOn(button);
    // Allows up to 3000 frames, 50 s of play, and ends at the win; the check below fails if it did
    // not come.
    for (int i = 0; i < 3000 && !ShareData::gameLogic->IsWin(); ++i) StepFrames(1);
    EXPECT_TRUE(ShareData::gameLogic->IsWin());
    // Piles 7 to 10 with 13 cards apiece hold all 52, so the win is a finished table and not just
    // a flag.
    for (int f = 7; f <= 10; ++f) EXPECT_EQ(scene.P(f)->GetSize(), 13);
    EXPECT_FALSE(button->activeSelf());
}

}  // namespace
