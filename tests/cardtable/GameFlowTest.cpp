// The flow of one deal: state messages, the auto-complete offer, the win test, replay and reset.
#include <gtest/gtest.h>

#include <numeric>

#include "cardtable/AutoComplete.h"
#include "foundation/ResourcesTools.h"
#include "platform/audio/AudioDevice.h"
#include "platform/res/Resources.h"
#include "support/CardTableDriver.h"
#include "support/ShortCardNames.h"
#include "support/WavFile.h"

using Tervalo::EventManager;
using Tervalo::GameState;
using Tervalo::MsgType;
using testsupport::CardTableDriver;

using namespace testsupport::cards;

namespace {

// The ids 0 to 51 in ascending order, so a deal made from them is the same on every run.
std::vector<int> Deck() {
    std::vector<int> ids(52);
    std::iota(ids.begin(), ids.end(), 0);
    return ids;
}

// Gives up after 600 frames so that a deal that never finishes cannot hang the run. It reports
// nothing itself; the caller's own checks have to notice.
void ToPlaying() {
    for (int i = 0; i < 600 && CardTableDriver::Logic().GetGameState() != GameState::Playing; ++i)
        testsupport::StepFrames(1);
}

}  // namespace

// While the message is delivered, GetGameState still answers the old state, so a listener must
// take the new one from the message. Setting Playing a second time is silent, which is why three
// calls give two entries.
TEST(GameFlowTest, StateChangesAreAnnouncedBeforeTheyAreStored) {
    CardTableDriver table;
    std::vector<std::pair<GameState, GameState>> seen;  // announced, read during the announcement
    EventManager::Instance().AddListener(
        MsgType::Game_StateChange,
        [&](const auto& m) {
            seen.emplace_back(*m.template Data<GameState>(), CardTableDriver::Logic().GetGameState());
        },
        true);
    auto& logic = CardTableDriver::Logic();
    logic.SetGameState(GameState::Playing);
    logic.SetGameState(GameState::Playing);
    logic.SetGameState(GameState::Complete);
    EXPECT_EQ(seen,
              (std::vector<std::pair<GameState, GameState>>{{GameState::Playing, GameState::UnStart},
                                                            {GameState::Complete, GameState::Playing}}));
}

TEST(GameFlowTest, TheAutoCompleteOfferFollowsTheTableAndTheCollectionSetting) {
    std::vector<std::string> said;
    // Called again for every new table. Each expected list holds a single entry, so a listener
    // registered for an earlier table must not still be answering. The listeners write to said by
    // reference, which is why it is declared ahead of the tables.
    const auto listen = [&] {
        for (auto name : {MsgType::Game_ShowAutoComplete, MsgType::Game_AutoComplete})
            EventManager::Instance().AddListener(
                name,
                [&said, name](const auto& m) {
                    // Data gives null when the message carries no bool. Game_AutoComplete is then
                    // noted by its bare name, the offer with its value.
                    const bool* shown = m.template Data<bool>();
                    said.push_back(std::string(name) + (shown ? (*shown ? ":true" : ":false") : ""));
                },
                true);
    };
    {
        SCOPED_TRACE("right after the deal starts");
        CardTableDriver table;
        listen();
        CardTableDriver::Logic().NewDeal(Deck(), 1);
        EXPECT_EQ(said, std::vector<std::string>{"Game_ShowAutoComplete:false"});
        EXPECT_FALSE(Tervalo::ShareData::autoComplete->showAutoButton);
    }
    // Every tableau card lies face up while the stock still holds one, so cards left in the stock
    // do not hold the offer back.
    const std::vector<CardTableDriver::Placed> open{{0, {C(13), H(12)}}, {14, {S(5)}}, {7, {C(1)}}};
    for (bool collection : {false, true}) {
        SCOPED_TRACE(collection ? "collection on" : "collection off");
        said.clear();
        CardTableDriver table;
        listen();
        QVSdk::QVPlayerPrefs::SetBool(Tervalo::PrefsKey::Setting_IsAutoCollection, collection);
        table.Arrange(open);
        EXPECT_TRUE(CardTableDriver::Logic().CheckForAutoCompleteButton());
        // With collection on the play-out starts at once, which takes the button away.
        EXPECT_EQ(Tervalo::ShareData::autoComplete->showAutoButton, !collection);
        EXPECT_EQ(said,
                  std::vector<std::string>{collection ? "Game_AutoComplete" : "Game_ShowAutoComplete:true"});
        EXPECT_EQ(table.manager->isAutoComplete, collection);
        // Withheld while a card lies face down.
        for (int i = 0; i < 120 && Tervalo::ShareData::autoComplete->isRunning; ++i)
            testsupport::StepFrames(1);
        // Cleared only once the play-out has stopped, so its own messages cannot mix with the next
        // check.
        said.clear();
        // The trailing 1 lays the lowest card of the pile, the 3 of diamonds, face down. That
        // single card is enough to withdraw the offer.
        table.Arrange({{0, {D(3), H(12)}, 1}});
        EXPECT_FALSE(CardTableDriver::Logic().CheckForAutoCompleteButton());
        EXPECT_EQ(said, std::vector<std::string>{"Game_ShowAutoComplete:false"});
    }
}

TEST(GameFlowTest, TheWinIsStoredOnceAndEmptiesTheHistory) {
    CardTableDriver table;
    std::vector<CardTableDriver::Placed> piles;
    // Foundations 7 to 9 get a full suit, and pile 10 gets the diamonds up to the queen, ids 39 to
    // 50. The king waiting on pile 0 is the one card missing from the win.
    for (int f = 0; f < 4; ++f) {
        std::vector<int> suit;
        for (int r = 1; r <= (f == 3 ? 12 : 13); ++r) suit.push_back(f * 13 + r - 1);
        piles.push_back({7 + f, suit});
    }
    piles.push_back({0, {D(13)}});
    table.Arrange(piles);
    table.Move(CardTableDriver::CardAt(D(13)), CardTableDriver::Pile(10));
    table.Settle();
    auto& logic = CardTableDriver::Logic();
    EXPECT_TRUE(logic.isWin);
    EXPECT_EQ(logic.GetGameState(), GameState::Complete);
    EXPECT_EQ(QVSdk::QVPlayerPrefs::GetInt(Tervalo::PrefsKey::GameData_State), 3);
    EXPECT_EQ(CardTableDriver::Records().Count(), 0u);
    EXPECT_EQ(table.manager->winCount, 1);
    // The foundations are still full, so only the remembered win keeps TestIfWon from completing
    // the game again. Without that memory a repeated test could count one win twice.
    logic.SetGameState(GameState::Playing);
    logic.TestIfWon();
    EXPECT_EQ(logic.GetGameState(), GameState::Playing) << "a second test changes nothing";
}

TEST(GameFlowTest, ReplayLaysTheSameOrderOutAgainOnlyOnceTheDealIsInPlay) {
    CardTableDriver table;
    std::mt19937 rng(5);
    const auto order = Tervalo::GameLogic::ShuffledOrder(rng);
    // Order, draw mode 3 and code 321 all differ from those of the refused deal below, so any
    // value that slipped through would show.
    CardTableDriver::Logic().NewDeal(order, 3, Tervalo::GameType::Normal, 321);
    // Still being laid out: refused, like a new deal.
    std::vector<GameState> announced;
    EventManager::Instance().AddListener(
        MsgType::Game_StateChange, [&](const auto& m) { announced.push_back(*m.template Data<GameState>()); },
        true);
    // Neither call may announce a state or touch the level code while cards are still being laid
    // out.
    CardTableDriver::Logic().ReplayGame();
    CardTableDriver::Logic().NewDeal(Deck(), 1);
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(CardTableDriver::Logic().levelCode, 321);
    ToPlaying();
    table.FinishMoves();
    // Replay is asked for from a finished game, which shows that having left the layout stage is
    // enough. The list is cleared next, as it already holds this deal's own Playing and Complete.
    CardTableDriver::Logic().SetGameState(GameState::Complete);
    announced.clear();
    CardTableDriver::Logic().ReplayGame();
    ToPlaying();
    EXPECT_EQ(announced, (std::vector<GameState>{GameState::Started, GameState::Playing}));
    EXPECT_EQ(CardTableDriver::Logic().GetRandomCardIds(), order);
    EXPECT_EQ(CardTableDriver::Logic().levelCode, 321);
    EXPECT_EQ(CardTableDriver::Logic().diffculty, 3);
    EXPECT_EQ(CardTableDriver::Score().GetScore(), 1000);
}

// Reset takes its order from logic.randoms, so the list is filled by hand with each card's data.
// Index 0 is the bottom of the stock, and the cards end up face down.
TEST(GameFlowTest, ResetPutsTheOrderIntoTheStockBottomFirst) {
    CardTableDriver table;
    std::mt19937 rng(9);
    const auto order = Tervalo::GameLogic::ShuffledOrder(rng);
    auto& logic = CardTableDriver::Logic();
    logic.randoms.clear();
    for (int id : order) logic.randoms.push_back(CardTableDriver::CardAt(id)->GetData());
    logic.Reset();
    const auto* stock = CardTableDriver::Pile(14);
    ASSERT_EQ(stock->GetSaveData(), order);
    for (const auto* c : stock->GetAllCards()) EXPECT_FALSE(c->isUp);
    // Drawn bottom first: each card sits before the one above it among its siblings.
    for (int i = 0; i + 1 < stock->GetSize(); ++i)
        EXPECT_LT(stock->GetCard(i)->gameObject().siblingIndex(),
                  stock->GetCard(i + 1)->gameObject().siblingIndex());
}

TEST(GameFlowTest, TheDealSoundPlaysThreeTimesFromATenthOfASecond) {
    testsupport::TempDir sounds;
    testsupport::WriteSilentWav(sounds / "Music/new_deal-wav.wav", 0.2);
    // The resource roots are shared by the whole process. They are kept here and put back at the
    // end, or later tests would look for their files in this temporary folder.
    const auto roots = platform::Resources::Roots();
    platform::Resources::SetRoots({sounds.path()});
    // Comes after the new roots are set and before the table is built, so that the sound is looked
    // up in the temporary folder.
    Tervalo::ResourcesTools::ResetForTests();
    platform::AudioDevice::Reset(true);
    CardTableDriver table;
    // Counts every matching play since the audio device was reset, so the expected numbers are
    // running totals.
    const auto heard = [] {
        int n = 0;
        for (const auto& e : platform::AudioDevice::Instance().events())
            n += e.kind == platform::AudioEvent::Kind::Play && e.clip.starts_with("new_deal");
        return n;
    };
    CardTableDriver::Logic().NewDeal(Deck(), 1);
    // Frames of 1/60 s: the plays fall at 0.1, 0.4 and 0.7 s.
    const std::vector<std::pair<int, int>> expected{{5, 0},  {7, 1},  {23, 1}, {25, 2},
                                                    {41, 2}, {43, 3}, {120, 3}};
    // The plays are due at frames 6, 24 and 42. Each is probed one frame before and one after,
    // which leaves the exact frame open to rounding, and frame 120 shows that no fourth play
    // follows.
    int frame = 0;
    for (auto [at, count] : expected) {
        // The listed frames are absolute, so only the distance from the previous one is stepped.
        testsupport::StepFrames(at - frame);
        frame = at;
        EXPECT_EQ(heard(), count) << "after frame " << at;
    }
    platform::AudioDevice::Reset();
    platform::Resources::SetRoots(roots);
    Tervalo::ResourcesTools::ResetForTests();
}
