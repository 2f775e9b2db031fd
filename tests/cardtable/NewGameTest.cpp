// Choosing and preparing a deal: the new-game requests over fixture deal databases.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include "deals/DealSourceTest.h"
#include "profile/PlayerManager.h"
#include "services/MyGameAnalytics.h"
#include "support/CardTableDriver.h"

using QVSdk::QVPlayerPrefs;
using Tervalo::GameLogic;
using Tervalo::GameType;
using testsupport::CardTableDriver;

namespace {

// The level code of a deal whose order was shuffled instead of read from a catalogue row.
constexpr int kShuffled = GameLogic::SHUFFLED_LEVEL_CODE;

// Runs new-game requests against deal tables that the test installs itself. The order in a test
// is: install tables with UseShippedSizes or UseTables, call Open, set the counters with Player,
// then call Deal and read Code and Order. Leaving out the tables gives the case without a
// database.
class NewGameTest : public dealtest::DealSourceTest {
protected:
    void SetUp() override {
        DealSourceTest::SetUp();
        platform::HostLog::SetStderr(false);
    }
    void TearDown() override {
        platform::HostLog::SetStderr(true);
        // The table goes before the base fixture is torn down, the reverse of the order in which
        // Open put them up.
        table.reset();
        DealSourceTest::TearDown();
    }

    // The table first, then the deal database and the deal source, as the game scene puts them up.
    // Stored values for the deal source go in through `before`: the table opens a store of its own.
    Tervalo::LevelManager& Open(uint32_t seed = 1, const std::function<void()>& before = {}) {
        table.reset();  // its end clears the hub, so before the next table
        table = std::make_unique<CardTableDriver>();
        if (before) before();
        auto& catalogue = Start(seed);
        // The deal source and the game logic are seeded separately; both need the seed for a run
        // to repeat its picks and shuffles.
        CardTableDriver::Logic().SetRandomSeed(seed);
        return catalogue;
    }

    // Sets the counters as they stand with the coming deal included. ClassicPlayTime decides
    // whether the fixed list still applies (up to 40), PlayTime whether a normal deal may be
    // shuffled (from 41).
    static void Player(int playTime, int classic, bool guide) {
        auto& p = Tervalo::PlayerManager::Instance();
        p.PlayTime = playTime;
        p.ClassicPlayTime = classic;
        p.PlayGuide = guide;
    }

    // A request as the scene controller makes it (counters already raised), run to the end of the deal.
    void Deal(GameType type, int drawMode = 1, Tervalo::GameDate date = Tervalo::GameDates::Now()) {
        // The draw mode is written both to the stored setting and to the manager, so the two agree
        // when NewGame runs.
        QVPlayerPrefs::SetInt(Tervalo::PrefsKey::Setting_Difficulty, drawMode);
        table->manager->iChallenge = drawMode;
        CardTableDriver::Logic().NewGame(type, date, -1);
        // Stops at the first frame in the Playing state. The limit of 600 frames keeps a deal that
        // never gets there from hanging the test; the checks after the call then fail instead.
        for (int i = 0; i < 600 && CardTableDriver::Logic().GetGameState() != Tervalo::GameState::Playing;
             ++i)
            testsupport::StepFrames(1);
        table->FinishMoves();
    }

    static int Code() { return CardTableDriver::Logic().levelCode; }
    static std::vector<int> Order() { return CardTableDriver::Logic().GetRandomCardIds(); }
    // The order of the fixture row: its deck rotated by the row id.
    static std::vector<int> RowOrder(int id) {
        // The fixture deck passes through Level::GetCardIds, so the expected order is decoded by
        // the same routine that Level offers the game.
        return *Tervalo::Level{0, 0, 0, dealtest::DeckFor(id), 1}.GetCardIds();
    }
    // Undoes the fixture's numbering, mode * 100000 + row * 7: code 100049 in mode 1 gives 49 / 7
    // = row 7. Dividing a code by 100000 gives the mode. This fits catalogue codes only, so tests
    // also compare the code with kShuffled.
    static int RowOf(int mode, int code) { return (code - mode * 100000) / 7; }

    // Null until Open has run, so Deal cannot be called before it.
    std::unique_ptr<CardTableDriver> table;
};

}  // namespace

TEST_F(NewGameTest, FirstFortyClassicDealsFollowTheFixedListThenTheCatalogue) {
    UseShippedSizes();
    struct Case {
        const char* name;
        int classicGame;
        bool guide;
        int row;  // -1: any row of the random picker
    };
    const std::vector<Case> cases{
        {"the first deal of a new player", 1, true, 7},
        {"the second", 2, true, 2},
        {"the 40th", 40, false, 118},
        {"the 41st comes from the random picker", 41, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& catalogue = Open();
        Player(c.classicGame, c.classicGame, c.guide);
        Deal(GameType::Normal);
        // The last case has PlayTime 41, where the shuffle rule could apply; the unplayed rows of
        // the full-size tables are what hold it off.
        ASSERT_NE(Code(), kShuffled) << "a catalogue deal is never shuffled while unplayed deals remain";
        const int row = RowOf(1, Code());
        if (c.row >= 0) {
            EXPECT_EQ(row, c.row);
        } else {
            // Past the 40th game the picker has to stay off the fixed list, so the row must not
            // appear in it at all.
            EXPECT_EQ(std::count(catalogue.topTwentyLvCode.begin(), catalogue.topTwentyLvCode.end(), row), 0);
        }
        EXPECT_EQ(Order(), RowOrder(row)) << "dealt in the row's order";
        EXPECT_EQ(QVPlayerPrefs::GetInt(GameLogic::PreLevelNum), row);
        // The seven columns take 1 + 2 + ... + 7 = 28 cards, which leaves 52 - 28 = 24 in the
        // stock.
        EXPECT_EQ(CardTableDriver::Pile(14)->GetSize(), 24);
    }
}

TEST_F(NewGameTest, DrawThreeTakesTheRandomPickerAlsoDuringTheGuide) {
    UseShippedSizes();
    Open();
    // The same counters as a new player's first draw-one deal, which gets row 7 of the fixed list;
    // only the draw mode differs.
    Player(1, 1, true);
    Deal(GameType::Normal, 3);
    EXPECT_EQ(Code() / 100000, 3) << "a deal of the draw-three table";
    EXPECT_EQ(CardTableDriver::Logic().diffculty, 3);
    EXPECT_EQ(QVPlayerPrefs::GetInt(Tervalo::PrefsKey::GameData_Difficulty), 3);
}

TEST_F(NewGameTest, TheSameRowTwiceInARowIsRefusedOnceThenAnotherPickerDeals) {
    UseShippedSizes();
    auto& catalogue = Open();
    // Games 7 and 17 of the fixed list name the same row.
    ASSERT_EQ(catalogue.topTwentyLvCode[6], catalogue.topTwentyLvCode[16]);
    const int repeated = catalogue.topTwentyLvCode[6];
    Player(7, 7, false);
    Deal(GameType::Normal);
    ASSERT_EQ(RowOf(1, Code()), repeated);
    Player(17, 17, false);
    // Drops the events of game 7, so the count below covers the refused pick and its retry alone.
    Tervalo::MyGameAnalytics::ClearSent();
    Deal(GameType::Normal);
    EXPECT_NE(RowOf(1, Code()), repeated);
    const auto& sent = Tervalo::MyGameAnalytics::Sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "Game_start_17"), 1) << "the retry is not a second deal";
    EXPECT_NE(Code(), kShuffled);
    EXPECT_EQ(Order(), RowOrder(RowOf(1, Code())));
}

// Game 1 of the fixed list asks for row 7. Row ids of the two draw modes name different deals, so
// a 7 stored for draw three must not block it, while a 7 stored for draw one must.
TEST_F(NewGameTest, TheRepeatRuleComparesRowsOfTheSameDrawMode) {
    UseShippedSizes();
    for (int otherMode : {3, 1}) {
        SCOPED_TRACE("previous row stored for draw " + std::to_string(otherMode));
        Open();
        // The repeat rule reads the key with the draw mode appended. It is written after Open,
        // since the new table brings its own store.
        QVPlayerPrefs::SetInt(std::string(GameLogic::PreLevelNum) + "_" + std::to_string(otherMode), 7);
        Player(1, 1, true);
        Deal(GameType::Normal, 1);
        // Compares two truth values: row 7 is dealt exactly when the stored row belongs to draw
        // three.
        EXPECT_EQ(RowOf(1, Code()) == 7, otherMode == 3);
    }
}

TEST_F(NewGameTest, ASingleDealLeftIsNeverALoop) {
    UseTables({{"Level_1", dealtest::Rows(1, 1)}, {"Level_3", dealtest::Rows(3, 1)}});
    for (GameType type : {GameType::Normal, GameType::Winnable}) {
        SCOPED_TRACE(type == GameType::Normal ? "normal" : "winnable");
        Open();
        // ClassicPlayTime 50 leads past the fixed list to the random picker, which has just one
        // row to offer.
        Player(30, 50, false);  // no shuffle by the remote rule at 30 deals started
        Deal(type);
        ASSERT_EQ(RowOf(1, Code()), 1);
        Deal(type);
        // The only deal was dealt last: a normal request shuffles, a winnable one keeps its catalogue deal.
        if (type == GameType::Normal) {
            EXPECT_EQ(Code(), kShuffled);
        } else {
            EXPECT_EQ(RowOf(1, Code()), 1);
        }
        std::vector<int> ids = Order();
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids.size(), 52u);
        // Sorting puts equal ids side by side, so 52 ids without an equal pair means that no card
        // was dealt twice.
        EXPECT_TRUE(std::adjacent_find(ids.begin(), ids.end()) == ids.end());
    }
}

TEST_F(NewGameTest, DailyDealsAreNeverShuffledNorRefusedAsRepeats) {
    UseShippedSizes();
    Open();
    // Both counters are far past 40, so a normal request could be shuffled here; the daily type
    // alone prevents it.
    Player(100, 100, false);
    const Tervalo::GameDate day{std::chrono::local_days{std::chrono::year{2024} / 3 / 1}};
    Deal(GameType::Daily, 3, day);
    const int code = Code();
    ASSERT_NE(code, kShuffled);
    EXPECT_EQ(code / 100000, 3);
    EXPECT_EQ(CardTableDriver::Logic().diffculty, 3) << "the daily draw count decides";
    // The second request meets its own row as the previous one. A normal deal would be refused as
    // a repeat, a daily one must come back unchanged.
    Deal(GameType::Daily, 3, day);
    EXPECT_EQ(Code(), code) << "the same date deals its deal again";
    EXPECT_EQ(Order(), RowOrder(RowOf(3, code)));
}

TEST_F(NewGameTest, UsedUpCatalogueShufflesAboutHalfOfTheLateNormalDeals) {
    // Three deals, all played: the catalogue is in free random mode.
    UseTables({{"Level_1", dealtest::Rows(1, 3)}, {"Level_3", dealtest::Rows(3, 3)}});
    auto& catalogue = Open(7, [] {
        Store(1, "[" + std::to_string(dealtest::CodeFor(1, 1)) + "," +
                     std::to_string(dealtest::CodeFor(1, 2)) + "," + std::to_string(dealtest::CodeFor(1, 3)) +
                     "]");
    });
    ASSERT_TRUE(catalogue.GetIsRandom(1));
    struct Count {
        int shuffled = 0, dealt = 0;
    };
    const auto play = [&](GameType type, int playTime, int deals) {
        Count n;
        for (int i = 0; i < deals; ++i) {
            // Set again before each deal, so the whole run is judged at the same count.
            Player(playTime, 60, false);
            // Read before the deal, which overwrites it with the new row.
            const int previousRow = QVPlayerPrefs::GetInt(std::string(GameLogic::PreLevelNum) + "_1");
            Deal(type);
            n.dealt++;
            if (Code() == kShuffled) {
                n.shuffled++;
                continue;
            }
            EXPECT_EQ(Order(), RowOrder(RowOf(1, Code()))) << "a catalogue deal keeps its order";
            // A winnable deal keeps a repeat the pickers could not avoid rather than shuffle.
            if (type == GameType::Normal) {
                EXPECT_NE(RowOf(1, Code()), previousRow) << "never the same row twice";
            }
        }
        return n;
    };
    const Count late = play(GameType::Normal, 41, 60);
    // The two checks only ask that both outcomes occur among the 60 deals; the share is measured
    // further down, where repeats cannot add shuffles.
    EXPECT_GT(late.shuffled, 0);
    EXPECT_LT(late.shuffled, late.dealt);
    const Count early = play(GameType::Normal, 40, 15);
    // At 40 deals started nothing is shuffled by the rule; only a repeat that the picker cannot avoid is.
    EXPECT_LT(early.shuffled, 8);
    const Count winnable = play(GameType::Winnable, 100, 20);
    EXPECT_EQ(winnable.shuffled, 0) << "a winnable deal is always a catalogue deal";

    // The rule itself, drawn many times: past 40 deals, about half.
    auto& logic = CardTableDriver::Logic();
    // The rule is asked directly, without dealing, so the type of the current game has to be set
    // by hand. The catalogue is still in free random mode from the deals above.
    logic.gType = GameType::Normal;
    Player(41, 60, false);
    int yes = 0;
    for (int i = 0; i < 2000; ++i) yes += logic.ShouldRandomLevelCardIds();
    // For 2000 even draws the standard deviation is about 22, so a margin of 120 is more than five
    // of them.
    EXPECT_NEAR(yes, 1000, 120);
    // The limit is strict: 40 deals never shuffle, 41 may.
    Player(40, 60, false);
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(logic.ShouldRandomLevelCardIds());
    logic.gType = GameType::Winnable;
    Player(41, 60, false);
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(logic.ShouldRandomLevelCardIds());
}

TEST_F(NewGameTest, NoDatabaseStillDealsAShuffle) {
    Open();  // no level.bytes in the assets
    Player(1, 1, true);
    Deal(GameType::Normal);
    EXPECT_EQ(Code(), kShuffled);
    EXPECT_EQ(CardTableDriver::Logic().GetGameState(), Tervalo::GameState::Playing);
    int cards = CardTableDriver::Pile(14)->GetSize();
    // Only the stock and the seven columns are added up, so 52 also means that the waste and the
    // foundations start empty.
    for (int p = 0; p <= 6; ++p) cards += CardTableDriver::Pile(p)->GetSize();
    EXPECT_EQ(cards, 52);
}

TEST_F(NewGameTest, RandomizeKeepsEveryCardAndParksNeighboursApart) {
    Open();
    std::mt19937 rng(3);
    int clashes = 0;
    const int decks = 200;
    for (int k = 0; k < decks; ++k) {
        auto order = Tervalo::ShareData::GetCardDataList();
        GameLogic::Randomize(order, rng);
        std::vector<int> ids;
        for (const auto& d : order) ids.push_back(d.id);
        std::vector<int> sorted = ids;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> deck(52);
        std::iota(deck.begin(), deck.end(), 0);
        // Checked before the neighbours are counted: the ids must be exactly 0 to 51, so no card
        // is lost or doubled by the swaps.
        ASSERT_EQ(sorted, deck);
        for (size_t i = 1; i < order.size(); ++i)
            clashes += order[i].rank == order[i - 1].rank || order[i].color == order[i - 1].color;
    }
    // A plain shuffle puts about 16 such neighbours in a deck; ten draws per place leave few.
    EXPECT_LT(clashes, decks * 2);
}

TEST_F(NewGameTest, GetCardDatasSetsTheFoodMarksOfARestoredOrder) {
    Open();
    auto& logic = CardTableDriver::Logic();
    EXPECT_FALSE(logic.GetCardDatas({}, false, std::nullopt).has_value());
    const std::vector<int> ids{30, 4, 17, 8};
    // All four cards start marked, so the zeros expected for cards 17 and 8 prove that the marks
    // were removed and not merely absent.
    for (int id : ids) CardTableDriver::CardAt(id)->SetCardDogFood();
    // Marks belong to ids by position: 30 gets 1, 4 gets 2, 17 gets 0, and 8 gets 5, which is
    // stored as 0.
    const auto order = logic.GetCardDatas(ids, false, std::vector<int>{1, 2, 0, 5});
    ASSERT_TRUE(order.has_value());
    ASSERT_EQ(order->size(), 4u);
    EXPECT_EQ((*order)[0], CardTableDriver::CardAt(30)->GetData());
    EXPECT_EQ(CardTableDriver::CardAt(30)->GetCardDogFoodState(), 1);
    EXPECT_EQ(CardTableDriver::CardAt(4)->GetCardDogFoodState(), 2);
    EXPECT_EQ(CardTableDriver::CardAt(17)->GetCardDogFoodState(), 0);
    EXPECT_EQ(CardTableDriver::CardAt(8)->GetCardDogFoodState(), 0) << "an unknown mark is none";
    // A new game ignores given marks and chooses its own food cards.
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    logic.GetCardDatas(deck, true, std::vector<int>(52, 2));
    int taken = 0;
    for (int id = 0; id < 52; ++id) taken += CardTableDriver::CardAt(id)->GetCardDogFoodState() == 2;
    // Card 4 was left at 2 by the restored order above, so zero shows that old marks are cleared
    // as well as the given ones ignored.
    EXPECT_EQ(taken, 0);
}

TEST_F(NewGameTest, EarlyClassicDealsAreCountedForAnalytics) {
    UseShippedSizes();
    struct Case {
        int classicGame;
        bool guide;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases{
        {1, true, {}},
        // The second to ninth deals send their named event only.
        {2, false, {"Second_game_start"}},
        {4, false, {"Forth_game_start"}},
        {9, false, {"Ninth_game_start"}},
        {10, false, {"Game_start_10"}},
        {40, false, {"Game_start_40"}},
        {41, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.classicGame);
        Open();
        Player(c.classicGame, c.classicGame, c.guide);
        // Cleared after Open, so only events sent by the deal itself are compared. The level and
        // score events are filtered out below.
        Tervalo::MyGameAnalytics::ClearSent();
        Deal(GameType::Normal);
        std::vector<std::string> sent;
        for (const auto& e : Tervalo::MyGameAnalytics::Sent())
            if (e != "Level_Start" && !e.starts_with("Score_")) sent.push_back(e);
        EXPECT_EQ(sent, c.events);
    }
}
