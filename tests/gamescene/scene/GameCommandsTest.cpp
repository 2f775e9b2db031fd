// The scene controller's game commands and after-move checks, on fixed table positions played through the
// real pointer routing of the whole game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cardtable/AutoComplete.h"
#include "cardtable/DailyDealRequest.h"
#include "cardtable/GameScore.h"
#include "cardtable/HandleEventAfterCardMoveData.h"
#include "cardtable/RecordList.h"
#include "foundation/LocalizationManager.h"
#include "foundation/UIManager.h"
#include "foundation/UIToast.h"
#include "gamescene/dialogs/UIRetry.h"
#include "gamescene/scene/DesktopShortcuts.h"
#include "platform/audio/AudioDevice.h"
#include "platform/log/HostLog.h"
#include "platform/ui/Text.h"
#include "profile/PlayerManager.h"
#include "services/GameAdHelper.h"
#include "support/GameSceneDriver.h"
#include "support/KnownDeal.h"
#include "support/LogCapture.h"
#include "support/TablePosition.h"

using QVSdk::QVPlayerPrefs;
using Tervalo::EventManager;
using Tervalo::GameManager;
using Tervalo::GameState;
using Tervalo::MsgType;
using Tervalo::PlayerManager;
using Tervalo::PrefsKey;
using Tervalo::ShareData;
using testsupport::CardId;
using testsupport::CardTableDriver;
using testsupport::GameSceneDriver;
using testsupport::Position;

namespace {

GameManager& Gm() {
    // Dereferenced without a check, so these helpers are only for code that runs while the scene
    // controller exists, between SetUp and TearDown.
    return *GameManager::Instance;
}
Tervalo::Card* Card(const char* name) {
    return ShareData::CardAt(CardId(name));
}
Tervalo::Stack* Pile(int id) {
    return ShareData::StackAt(id);
}
int PileOf(const char* name) {
    return Card(name)->GetStackId();
}
Tervalo::SuitStatistics Stats(int drawMode) {
    return PlayerManager::Instance().GetDataStatistics().Get(drawMode);
}
// Counts exact matches in the recorded names. A message SetUp does not listen for counts as 0
// however often it was posted.
int Posts(const std::vector<std::string>& said, std::string_view name) {
    return static_cast<int>(std::count(said.begin(), said.end(), name));
}

// Face-down cards keep the play-out from being offered; the stock keeps the retry dialog away. AH and 2H
// lie safe on tableau tops, 2C goes onto the clubs' ace, 9S can go onto 10H.
const std::vector<testsupport::PileText> kCollectable{
    {0, "KD | 2C"},  {1, "QD | AH"}, {2, "JD | 2H"}, {3, "10D | 9S"},
    {4, "KS | 10H"}, {7, "AC"},      {14, "5S 6S"},
};

// The whole scene on a fixed position, with the automatic-collection setting as asked; the messages of the
// table are counted.
class GameCommandsTest : public ::testing::Test {
protected:
    // The log and audio are set up before the scene, so they are ready when it is built. The
    // listeners come after it, so whatever the scene posts while it is being built is not in the
    // list and a test's counts start at zero.
    void SetUp() override {
        platform::HostLog::SetStderr(false);
        platform::AudioDevice::Reset(true);
        game_.emplace();
        for (auto name : {MsgType::Game_AutoComplete, MsgType::UI_Menu_UseUndoRefreshData,
                          MsgType::Game_StateChange, MsgType::UI_Menu_NewGame})
            EventManager::Instance().AddListener(
                name, [this, name](const auto&) { said.emplace_back(name); }, true);
    }
    // The views go while the scene still stands; only then is the scene itself taken down.
    void TearDown() override {
        QVSdk::UIManager::RemoveAll();
        game_.reset();
    }
    // The setting is stored before the cards are laid, so the position is judged under it from the
    // start. Settling last means a test begins on a table at rest. It can be called again within a
    // test to replace the position in the same scene.
    static void Arrange(const std::vector<testsupport::PileText>& piles, bool collection, int drawMode = 1) {
        QVPlayerPrefs::SetBool(PrefsKey::Setting_IsAutoCollection, collection);
        CardTableDriver::Arrange(Position(piles), drawMode);
        GameSceneDriver::Settle();
    }
    // Returns only after the table has settled, so any collection chain set off by the drop has
    // already run when the test looks. A test that needs the moment in between calls the driver's
    // DropOn itself.
    static void DropOn(const char* card, int pile) {
        GameSceneDriver::DropOn(Card(card), Pile(pile));
        GameSceneDriver::Settle();
    }
    static void TapStock() {
        GameSceneDriver::Tap(GameSceneDriver::PilePoint(Pile(Tervalo::rules::kStock)));
        GameSceneDriver::Settle();
    }
    // Searches every event still in the device's list, not just the latest. Clear the events first
    // when the question is whether one particular step made the sound.
    static bool Played(std::string_view clip) {
        for (const auto& e : platform::AudioDevice::Instance().events())
            if (e.kind == platform::AudioEvent::Kind::Play && e.clip == clip) return true;
        return false;
    }

    // Optional so that the scene can be built inside SetUp, after the log and audio, and destroyed
    // at a chosen point in TearDown.
    std::optional<GameSceneDriver> game_;
    // Names of the heard messages in the order they were posted. It grows through the whole test,
    // so clear it to count from a later moment.
    std::vector<std::string> said;
};

// 2C dropped on AC in pile 7 is the player's own move in both passes. With the setting on, AH then
// goes to a foundation and 2H onto it; with it off, both stay in the tableau. The setting itself
// therefore serves as the expected value.
TEST_F(GameCommandsTest, AFoundationDropStartsACollectionChainOnlyWithTheSettingOn) {
    for (bool collection : {true, false}) {
        SCOPED_TRACE(collection ? "collection on" : "collection off");
        Arrange(kCollectable, collection);
        DropOn("2C", 7);
        ASSERT_EQ(PileOf("2C"), 7);
        EXPECT_EQ(Tervalo::rules::IsFoundation(PileOf("AH")), collection) << "the safe ace follows";
        EXPECT_EQ(Tervalo::rules::IsFoundation(PileOf("2H")), collection) << "and after its landing the two";
        EXPECT_EQ(PileOf("9S"), 3) << "an unsafe card stays";
        // Checked in both passes: a flag left set after the chain would mean the table still
        // counts as busy.
        EXPECT_FALSE(Gm().isCardMoving);
    }
}

// The same position holds two safe cards, AH and 2H, so a chain started by the wrong kind of move
// would show at once. The first half moves 9S onto 10H between columns, the second draws from the
// stock.
TEST_F(GameCommandsTest, ATableauDropOrAStockDrawStartsNoCollection) {
    Arrange(kCollectable, true);
    DropOn("9S", 4);
    ASSERT_EQ(PileOf("9S"), 4);
    EXPECT_EQ(PileOf("AH"), 1);
    EXPECT_EQ(PileOf("2H"), 2);

    Arrange(kCollectable, true);
    // Stopped by hand first, otherwise the clock found running below would not prove that the draw
    // started it.
    GameSceneDriver::Controller().StopTimer();
    TapStock();
    // A pile's text runs from bottom to top, so of "5S 6S" it is 6S that is drawn.
    EXPECT_EQ(PileOf("6S"), Tervalo::rules::kWasteNewest) << "the draw went through";
    EXPECT_EQ(PileOf("AH"), 1) << "a message without payload collects nothing";
    EXPECT_TRUE(GameSceneDriver::Controller().IsTimerRunning()) << "but the clock starts";
    EXPECT_FALSE(Gm().isCardMoving);
}

// Both effects need something to act on: a recorded move for the history to lose, and safe cards
// that a chain would have taken.
TEST_F(GameCommandsTest, AMagicMoveEmptiesTheUndoHistoryAndCollectsNothing) {
    // The wand's best move is AH home (2H follows it); 2C and 2H lie safe on tableau tops afterwards.
    Arrange({{0, "KD | 2C"},
             {1, "QD | AH"},
             {2, "JD | 2H"},
             {3, "10D | 9S"},
             {4, "KS | 10H"},
             {7, "AC"},
             {14, "5S 6S"}},
            true);
    DropOn("9S", 4);
    // One entry must be there beforehand, or the empty history after the wand would prove nothing.
    ASSERT_EQ(ShareData::recordList->Count(), 1u);
    auto& controller = GameSceneDriver::Controller();
    controller.MagicMoveCardNew0731(std::function<void()>{}, true);
    ASSERT_TRUE(controller.IsMagicMoving());
    // The wand works the table alone: a draw tapped during its use is not made.
    TapStock();
    // Both cards, 5S and 6S, are still in the stock although the tap went through the real pointer
    // path.
    EXPECT_EQ(Pile(Tervalo::rules::kStock)->GetSize(), 2) << "no draw during the wand";
    // The frame limit keeps a wand that never finishes from hanging the run; the checks below then
    // see the unfinished table.
    for (int i = 0; i < 600 && controller.IsMagicMoving(); ++i) testsupport::StepFrames(1);
    GameSceneDriver::Settle();
    ASSERT_TRUE(Tervalo::rules::IsFoundation(PileOf("AH"))) << "the wand's move";
    EXPECT_EQ(ShareData::recordList->Count(), 0u);
    EXPECT_EQ(PileOf("2C"), 0) << "a wand move starts no collection";
    EXPECT_EQ(PileOf("2H"), 2);
}

// No pile text has a bar, so no tableau card is face down. Once 2C lands, the play-out is
// announced exactly once. The 5S left in the stock does not hold it back.
TEST_F(GameCommandsTest, WithEveryTableauCardFaceUpThePlayOutStartsInsteadOfCollection) {
    Arrange({{0, "2C"}, {1, "AH"}, {2, "3C"}, {7, "AC"}, {14, "5S"}}, true);
    DropOn("2C", 7);
    EXPECT_EQ(Posts(said, MsgType::Game_AutoComplete), 1);
    EXPECT_TRUE(Gm().isAutoComplete);
}

TEST_F(GameCommandsTest, ANewDealRequestDuringThePlayOutIsRefusedWhole) {
    // The play-out has three cards to move: time enough to ask for a new deal while it runs.
    Arrange({{0, "2C"}, {1, "AH"}, {2, "3C"}, {3, "4C"}, {4, "5C"}, {7, "AC"}}, true);
    // Taken before the drop, so the later comparisons cover the play-out and all the refused
    // requests together.
    const auto before = Stats(1);
    const int plays = PlayerManager::Instance().PlayTime;
    // The driver's drop is used directly because the fixture's DropOn would settle the table, and
    // the play-out could be over before the requests are posted.
    GameSceneDriver::DropOn(Card("2C"), Pile(7));
    // The play-out begins some frames after the drop. The loop waits for it up to a limit, and the
    // assertion after it fails if it never came.
    for (int i = 0; i < 120 && !Gm().IsAutoPlay(); ++i) testsupport::StepFrames(1);
    ASSERT_TRUE(Gm().IsAutoPlay());
    for (auto request : {MsgType::UI_Menu_NewGame, MsgType::UI_Menu_NewWinableGame}) {
        SCOPED_TRACE(request);
        EventManager::Instance().PostMessage(request);
        EXPECT_EQ(Stats(1).gamePlayed, before.gamePlayed) << "no loss";
        EXPECT_EQ(PlayerManager::Instance().PlayTime, plays) << "no play counter";
        EXPECT_TRUE(Gm().isAutoComplete) << "flags untouched";
    }
    // Asks for draw three while the deal in play is draw one, so a request that got even partly
    // through would show as a 3 in iChallenge or as a counted daily game.
    EventManager::Instance().PostMessageData(MsgType::UI_Menu_DailyGame,
                                             Tervalo::DailyDealRequest{Tervalo::GameDates::Now(), 3});
    EXPECT_EQ(PlayerManager::Instance().Daily3PlayTime, 0);
    EXPECT_EQ(Gm().iChallenge, 1) << "the deal in play keeps its draw count";
    for (int i = 0; i < 900 && Gm().IsAutoPlay(); ++i) testsupport::StepFrames(1);
    GameSceneDriver::Settle();
    EXPECT_EQ(PileOf("5C"), 7) << "the play-out ran on";
    EXPECT_TRUE(Tervalo::rules::IsFoundation(PileOf("AH")));
    // A new deal announces a state change, so none at all shows that every request was stopped
    // before dealing.
    EXPECT_EQ(Posts(said, MsgType::Game_StateChange), 0) << "nothing was dealt";
    EXPECT_EQ(Stats(1).gamePlayed, before.gamePlayed);
}

TEST_F(GameCommandsTest, RequestsWhileTheCardsAreDealtCountNothingAndAReplayOnlyClearsTheFlags) {
    // Dealt straight through the game logic instead of by a menu message, so the request's own
    // counting is not involved. Two frames later the cards are still on their way and the state is
    // Started, not yet Playing.
    ShareData::gameLogic->NewDeal(testsupport::known::kOrder, 1);
    testsupport::StepFrames(2);
    ASSERT_EQ(ShareData::gameLogic->GetGameState(), GameState::Started);
    ASSERT_TRUE(Gm().IsAutoPlay());
    const int plays = PlayerManager::Instance().PlayTime;
    const auto before = Stats(1);
    // A marker set by hand: an accepted request would reset it, as the replay further down does.
    Gm().isWin = true;
    for (auto request : {MsgType::UI_Menu_NewGame, MsgType::UI_Menu_NewWinableGame})
        EventManager::Instance().PostMessage(request);
    EventManager::Instance().PostMessageData(MsgType::UI_Menu_DailyGame,
                                             Tervalo::DailyDealRequest{Tervalo::GameDates::Now(), 1});
    EXPECT_EQ(PlayerManager::Instance().PlayTime, plays);
    EXPECT_EQ(Stats(1).gamePlayed, before.gamePlayed);
    EXPECT_TRUE(Gm().isWin) << "flags untouched";
    // The N key waits too: no interstitial is asked for a deal that would be refused.
    const auto& ads = Tervalo::GameAdHelper::Record();
    // Shown and withheld interstitials are added up, so a request is noticed whichever way it
    // ended. The record is held by reference, and reading it again after the shortcut gives the
    // current numbers.
    const int adRequests = ads.interstitialsShown + ads.interstitialsGated;
    Tervalo::DesktopShortcuts::Run(Tervalo::DesktopShortcuts::Command::NewDeal);
    EXPECT_EQ(ads.interstitialsShown + ads.interstitialsGated, adRequests);
    EXPECT_EQ(Posts(said, MsgType::UI_Menu_NewGame), 1) << "only the one posted above";

    Gm().isAutoComplete = true;
    // Emptied so that the state changes counted below are only those after the replay request.
    said.clear();
    EventManager::Instance().PostMessage(MsgType::UI_Menu_Replay);
    EXPECT_FALSE(Gm().isWin);
    EXPECT_FALSE(Gm().isAutoComplete);
    GameSceneDriver::WaitForPlay();
    EXPECT_EQ(Posts(said, MsgType::Game_StateChange), 1) << "Playing once: the cards were not dealt again";
    EXPECT_EQ(PlayerManager::Instance().PlayTime, plays) << "a replay counts nothing";
}

// Follows the counters through three requests. The first new game closes a draw-one deal, giving 1
// played. The daily deal closes another, giving 2. The last new game closes the daily draw-three
// deal, which adds 1 under draw three and leaves draw one at 2.
TEST_F(GameCommandsTest, AnAbandonedDealCountsALossUnderItsOwnDrawMode) {
    // The driver's first deal came from UnStart: nothing counted.
    EXPECT_EQ(Stats(1).gamePlayed, 0);
    EXPECT_EQ(Stats(3).gamePlayed, 0);

    // Laid out, not a move yet: a played, lost game.
    EventManager::Instance().PostMessage(MsgType::UI_Menu_NewGame);
    GameSceneDriver::WaitForPlay();
    EXPECT_EQ(Stats(1).gamePlayed, 1);
    EXPECT_EQ(Stats(1).gameWin, 0);

    // A daily draw-three deal left for a classic one: its loss counts in draw three, not in the classic
    // draw mode stored for the next deal.
    EventManager::Instance().PostMessageData(MsgType::UI_Menu_DailyGame,
                                             Tervalo::DailyDealRequest{Tervalo::GameDates::Now(), 3});
    GameSceneDriver::WaitForPlay();
    ASSERT_EQ(ShareData::gameLogic->GetGameType(), Tervalo::GameType::Daily);
    ASSERT_EQ(ShareData::gameLogic->GetCurrentDiffculty(), 3);
    // The stored classic mode is still 1 while the daily deal runs with 3. The two must differ
    // here, or a loss booked under the wrong one would go unnoticed.
    ASSERT_EQ(QVPlayerPrefs::GetInt(PrefsKey::GameData_Difficulty, 1), 1);
    EXPECT_EQ(Stats(1).gamePlayed, 2) << "the classic deal the daily one replaced";
    EventManager::Instance().PostMessage(MsgType::UI_Menu_NewGame);
    GameSceneDriver::WaitForPlay();
    EXPECT_EQ(Stats(3).gamePlayed, 1);
    EXPECT_EQ(Stats(1).gamePlayed, 2);
    EXPECT_EQ(PlayerManager::Instance().Daily3PlayTime, 1);
}

// Each bad request must leave one error line and no other trace. No payload, a text and a bare
// date all fail as having no date, because only a DailyDealRequest is accepted. With the right
// type, the counts 0, 2 and -3 are refused by value and named in the line.
TEST_F(GameCommandsTest, ADailyRequestWithoutADateOrABadDrawCountIsOneErrorLineAndChangesNothing) {
    const Tervalo::GameDate date = Tervalo::GameDates::Now();
    struct Case {
        const char* name;
        // Kept as a function so that the request is posted inside the loop, while that case's log
        // capture is active.
        std::function<void()> post;
        const char* line;
    };
    const Case cases[] = {
        {"no payload", [] { EventManager::Instance().PostMessage(MsgType::UI_Menu_DailyGame); },
         "UI_Menu_DailyGame without a date: no daily deal"},
        {"a text", [] { EventManager::Instance().PostMessageData(MsgType::UI_Menu_DailyGame, "2026-12-29"); },
         "UI_Menu_DailyGame without a date: no daily deal"},
        {"a bare date", [&] { EventManager::Instance().PostMessageData(MsgType::UI_Menu_DailyGame, date); },
         "UI_Menu_DailyGame without a date: no daily deal"},
        {"draw zero",
         [&] {
             EventManager::Instance().PostMessageData(MsgType::UI_Menu_DailyGame,
                                                      Tervalo::DailyDealRequest{date, 0});
         },
         "UI_Menu_DailyGame with draw count 0: no daily deal"},
        {"draw two",
         [&] {
             EventManager::Instance().PostMessageData(MsgType::UI_Menu_DailyGame,
                                                      Tervalo::DailyDealRequest{date, 2});
         },
         "UI_Menu_DailyGame with draw count 2: no daily deal"},
        {"draw minus three",
         [&] {
             EventManager::Instance().PostMessageData(MsgType::UI_Menu_DailyGame,
                                                      Tervalo::DailyDealRequest{date, -3});
         },
         "UI_Menu_DailyGame with draw count -3: no daily deal"},
    };
    // Set as a marker, since a deal that was accepted would clear it.
    Gm().isAutoComplete = true;
    const int plays = PlayerManager::Instance().PlayTime;
    const auto state = ShareData::gameLogic->GetGameState();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so the error count of one belongs to that case alone.
        testsupport::LogCapture log;
        EXPECT_NO_THROW(c.post());
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(PlayerManager::Instance().PlayTime, plays);
        EXPECT_EQ(Stats(1).gamePlayed, 0);
        EXPECT_EQ(ShareData::gameLogic->GetGameState(), state);
        EXPECT_EQ(ShareData::gameLogic->GetGameType(), Tervalo::GameType::Normal);
        EXPECT_TRUE(Gm().isAutoComplete);
        EXPECT_EQ(Gm().iChallenge, 1) << "the draw count stays the deal's";
    }
}

// Undo is tried first with nothing recorded, then after one move. Only the second may play the
// sound and post the message that uses up an undo.
TEST_F(GameCommandsTest, UndoOfAMoveReportsItselfAndAnEmptyHistoryGivesNothing) {
    Arrange(kCollectable, false);
    // Sounds from arranging the table are dropped, so a later match can only come from the undo.
    platform::AudioDevice::Instance().ClearEvents();
    const int score = ShareData::gameScore->GetScore();
    const int steps = ShareData::gameScore->GetStep();
    EventManager::Instance().PostMessage(MsgType::UI_Menu_Undo);
    GameSceneDriver::Settle();
    EXPECT_FALSE(Played("undo_sound"));
    EXPECT_EQ(ShareData::gameScore->GetScore(), score);
    EXPECT_EQ(ShareData::gameScore->GetStep(), steps);
    EXPECT_EQ(Posts(said, MsgType::UI_Menu_UseUndoRefreshData), 0) << "no prop taken";

    DropOn("9S", 4);
    // Read after the move, because an undo is expected to leave the score where the move put it
    // and not to restore the earlier one.
    const int afterMove = ShareData::gameScore->GetScore();
    EventManager::Instance().PostMessage(MsgType::UI_Menu_Undo);
    GameSceneDriver::Settle();
    EXPECT_EQ(PileOf("9S"), 3);
    EXPECT_TRUE(Played("undo_sound"));
    EXPECT_EQ(ShareData::gameScore->GetScore(), afterMove) << "Klondike's undo costs nothing";
    // The undo is counted as a step of its own and does not take back the move's step: from 0, the
    // move gives 1 and the undo 2.
    EXPECT_EQ(ShareData::gameScore->GetStep(), steps + 2) << "the move and the undo";
    EXPECT_EQ(Posts(said, MsgType::UI_Menu_UseUndoRefreshData), 1);
}

// The same dead position is played twice, once with nothing left to draw and once with 8D in the
// stock. Only the first may open the dialog, since a card still to be drawn means the game is not
// over.
TEST_F(GameCommandsTest, AStuckTableOpensTheRetryDialogOnlyWithStockAndWasteEmpty) {
    // After KH goes to the empty column nothing can move: no run fits another, no card fits a foundation.
    const auto stuck = [](const char* stock) {
        // Column 2 is left out and so is empty, ready for KH from pile 11. The tops are then 5C,
        // 9H, KH, 7C, QH, 2S and 10H. QH cannot go on KH because both are red, and the clubs'
        // foundation waits for 2C, which is not on the table.
        std::vector<testsupport::PileText> p{{0, "AD | 5C"}, {1, "AS | 9H"},  {3, "2D | 7C"}, {4, "3D | QH"},
                                             {5, "4D | 2S"}, {6, "6D | 10H"}, {7, "AC"},      {11, "KH"}};
        if (*stock) p.push_back({14, stock});
        return p;
    };
    struct Case {
        const char* stock;
        int shown;
    };
    for (const Case& c : {Case{"", 1}, Case{"8D", 0}}) {
        SCOPED_TRACE(*c.stock ? "a card in the stock" : "stock empty");
        Arrange(stuck(c.stock), false);
        // The counter is static and keeps its value between cases, so it starts from zero for
        // each.
        Tervalo::UIRetry::shownCount = 0;
        DropOn("KH", 2);
        ASSERT_EQ(PileOf("KH"), 2);
        EXPECT_EQ(Tervalo::UIRetry::shownCount, c.shown);
        const QVSdk::UIView* retry = QVSdk::UIManager::GetUIView("UIRetry");
        // The view may not exist at all, which must read as not shown; the null check comes first
        // for that reason.
        EXPECT_EQ(retry && retry->isActived, c.shown == 1) << "the dialog itself";
        // Closed so that the next case does not start with this dialog over the table.
        if (retry) QVSdk::UIManager::Instance()->CloseTop();
    }
}

// The text has to be looked up when the message arrives. The second post, after the language
// changes, must therefore alter the same toast the first one showed.
TEST_F(GameCommandsTest, TheRestrictedDealTipIsAToastInTheCurrentLanguage) {
    const std::string language = Tervalo::LocalizationManager::Language();
    Tervalo::LocalizationManager::SetLanguage("English");
    EventManager::Instance().PostMessage(MsgType::UI_RestrictedDeal_Tip);
    auto* toast = QVSdk::UIManager::GetTView<Tervalo::UIToast>();
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->isActived);
    EXPECT_EQ(toast->messageText.get()->text(), "This deal can't be changed right now.");
    Tervalo::LocalizationManager::SetLanguage("German");
    EventManager::Instance().PostMessage(MsgType::UI_RestrictedDeal_Tip);
    EXPECT_EQ(toast->messageText.get()->text(), "Dieses Spiel kann gerade nicht geändert werden.");
    // The language is global, so the one found at the start is put back for the tests that follow.
    Tervalo::LocalizationManager::SetLanguage(language);
}

// Writes each state straight into the logic instead of playing up to it, so the answer depends on
// the state alone.
TEST_F(GameCommandsTest, AReplayIsOfferedWhileADealIsDealtOrPlayed) {
    auto& logic = *ShareData::gameLogic;
    for (auto [state, offered] : {std::pair{GameState::UnStart, false},
                                  {GameState::Started, true},
                                  {GameState::Playing, true},
                                  {GameState::Complete, false}}) {
        logic.state = state;
        EXPECT_EQ(Gm().CanReplayGame(), offered) << static_cast<int>(state);
    }
    // The loop ends on Complete; the scene is handed back in a playing state.
    logic.state = GameState::Playing;
}

}  // namespace

namespace {

// The table is mirrored about its middle, so a stock at x = 400 would move to x = -400. The layout
// runs again, but the ad helper must not take that for a change of screen orientation.
TEST_F(GameCommandsTest, TheLeftHandSettingLaysTheTableOutAgainWithoutAnAdReset) {
    const float stockX = Pile(Tervalo::rules::kStock)->LocalPosition().x;
    const int adResets = Tervalo::GameAdHelper::Record().orientationResets;
    // Stored before the message is posted, because the message carries no value and the layout has
    // to read the setting.
    QVPlayerPrefs::SaveBool(PrefsKey::Setting_LeftHand_1, true);
    EventManager::Instance().PostMessage(MsgType::UI_Setting_LeftHand_Changed);
    testsupport::StepFrames(6);
    EXPECT_FLOAT_EQ(Pile(Tervalo::rules::kStock)->LocalPosition().x, -stockX) << "the stock changes sides";
    EXPECT_EQ(Tervalo::GameAdHelper::Record().orientationResets, adResets);
}

}  // namespace
