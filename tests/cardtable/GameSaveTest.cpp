// The unfinished game: saved at random points of random play and restored after a restart of the table,
// and damaged records that must start a clean game instead of a half-restored one.
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <random>

#include "cardtable/GameSaveData.h"
#include "cardtable/GameSaveHelper.h"
#include "platform/json/Json.h"
#include "platform/log/HostLog.h"
#include "profile/DogGameDataManager.h"
#include "support/CardTableDriver.h"
#include "support/LogCapture.h"

using QVSdk::QVPlayerPrefs;
using Tervalo::Card;
using Tervalo::GameState;
using Tervalo::GameType;
using Tervalo::PrefsKey;
using Tervalo::ShareData;
using Tervalo::Stack;
using testsupport::CardTableDriver;

namespace {

// Everything the record promises to bring back.
struct TableState {
    std::vector<std::vector<std::tuple<int, bool, bool>>> piles;  // id, face up, shown
    std::vector<int> order;
    std::vector<int> food;
    std::vector<Tervalo::RecordSaveData> records;
    int score = 0, step = 0;
    int64_t time = 0;
    bool isWin = false;
    GameType type = GameType::Normal;
    int code = 0;
    std::chrono::year_month_day day;
    int drawMode = 0;
    bool operator==(const TableState&) const = default;
};

// Reads the live table objects, not the store, so a snapshot from before a save compared with one
// from after a load covers both the writing and the reading of the record.
TableState Take() {
    TableState s;
    for (int p = 0; p < 15; ++p) {
        std::vector<std::tuple<int, bool, bool>> ids;
        for (const Card* c : CardTableDriver::Pile(p)->GetAllCards())
            ids.emplace_back(c->Id, c->isUp, c->IsShown());
        s.piles.push_back(ids);
    }
    auto& logic = CardTableDriver::Logic();
    s.order = logic.GetRandomCardIds();
    s.food = logic.GetRandomCardDogFoodStates();
    s.records = CardTableDriver::Records().GetSaveData();
    s.score = CardTableDriver::Score().score;
    s.step = CardTableDriver::Score().step;
    s.time = CardTableDriver::Score().time;
    s.isWin = logic.isWin;
    s.type = logic.gType;
    s.code = logic.levelCode;
    s.day = Tervalo::GameDates::Day(logic.date);
    s.drawMode = logic.diffculty;
    return s;
}

// One random legal action: an undo now and then, else a move onto a pile that takes it, else the stock.
void RandomAction(CardTableDriver& table, std::mt19937& rng) {
    // The random number is drawn before CheckCanUndo is asked, so one is used up on each call,
    // undo or not; swapping the two conditions would change the play that a given seed produces.
    if (std::uniform_int_distribution<int>(0, 9)(rng) == 0 && CardTableDriver::Records().CheckCanUndo()) {
        table.Undo();
        return;
    }
    std::vector<std::pair<Card*, Stack*>> moves;
    for (int from = 0; from <= 13; ++from)
        for (Card* c : CardTableDriver::Pile(from)->GetAllCards()) {
            // On piles 0 to 6 a face-up card may lead the cards above it, so it need not be the
            // top one; from pile 7 on only the top card may go.
            if (!c->isUp || (from >= 7 && !c->IsTopCard())) continue;
            for (Stack* to : table.LegalTargets(c)) moves.emplace_back(c, to);
        }
    // The empty test also guards the index below: with no moves, size() - 1 would wrap to the
    // largest size_t. With moves at hand one call in three still goes to the stock, which keeps
    // draws in the history.
    if (moves.empty() || std::uniform_int_distribution<int>(0, 2)(rng) == 0) {
        table.TouchStock();
    } else {
        const auto& [card, to] = moves[std::uniform_int_distribution<size_t>(0, moves.size() - 1)(rng)];
        table.Move(card, to);
    }
}

// Holds back log output on stderr for a scope, also when an ASSERT returns early. It does not
// nest: the destructor turns the output on whatever it was before, so an inner Quiet ends the
// silence of an outer one.
struct Quiet {
    Quiet() { platform::HostLog::SetStderr(false); }
    ~Quiet() { platform::HostLog::SetStderr(true); }
};

// Plays one seeded game on a first table, copies the store file, lets a second table load that
// copy and compares the two snapshots, then undoes the restored history back to the deal. An
// ASSERT in here leaves only this function, so the calling loop goes on with its next seed.
void RoundTrip(uint32_t seed, int drawMode) {
    SCOPED_TRACE("seed " + std::to_string(seed) + " draw " + std::to_string(drawMode));
    Quiet quiet;
    testsupport::TempDir keep;
    const auto kept = keep / "prefs.json";
    // One generator feeds the shuffle, the number of actions and the choice of each, so with the
    // same standard library the traced seed replays a failing game.
    std::mt19937 rng(seed);
    TableState saved;
    std::vector<std::vector<std::tuple<int, bool, bool>>> dealt;
    {
        CardTableDriver table;
        const GameType type = seed % 2 ? GameType::Winnable : GameType::Daily;
        CardTableDriver::Logic().NewDeal(Tervalo::GameLogic::ShuffledOrder(rng), drawMode, type, 4000 + seed);
        for (int i = 0; i < 600 && CardTableDriver::Logic().GetGameState() != GameState::Playing; ++i)
            testsupport::StepFrames(1);
        table.FinishMoves();
        // Food on a few cards, some of it taken already.
        for (int id : {3, 17, 40}) CardTableDriver::CardAt(id)->SetCardDogFood();
        CardTableDriver::CardAt(25)->SetCardDogFoodAlreadyGeted();
        dealt = Take().piles;
        const int actions = std::uniform_int_distribution<int>(5, 120)(rng);
        for (int i = 0; i < actions && !CardTableDriver::Logic().isWin; ++i) {
            RandomAction(table, rng);
            table.FinishMoves();  // saves are taken at rest, never in the middle of a move
        }
        if (CardTableDriver::Logic().isWin) return;
        CardTableDriver::Score().time = 60 + seed * 7;
        CardTableDriver::Logic().Save();
        ASSERT_EQ(QVPlayerPrefs::GetInt(PrefsKey::GameData_State), 2);
        saved = Take();
        // The file on disk is copied, not the values in memory, so this works only if Save has
        // already written the store out.
        std::filesystem::copy_file(platform::PrefStore::Instance().file(), kept);
    }
    // A new run of the app on the same store.
    CardTableDriver table;
    // Opened after the driver is built and before the load: LoadLatelyGame reads whichever store
    // is open when it runs.
    platform::PrefStore::Instance().Open(kept);
    testsupport::LogCapture log;
    std::vector<GameState> announced;
    Tervalo::EventManager::Instance().AddListener(
        Tervalo::MsgType::Game_StateChange,
        [&](const auto& m) { announced.push_back(*m.template Data<GameState>()); }, true);
    CardTableDriver::Logic().LoadLatelyGame();
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
    // Exactly one announcement is expected, Playing; going through Started as a new deal does
    // would add a second entry and fail.
    EXPECT_EQ(announced, std::vector<GameState>{GameState::Playing});
    TableState restored = Take();
    // The daily draw count comes from its own key when a daily deal is continued.
    if (saved.type == GameType::Daily) {
        EXPECT_EQ(Tervalo::DogGameDataManager::Instance().LoadDailyDiffculty(), drawMode);
        // Overwritten so that the comparison below can still cover the whole struct; for a
        // Winnable deal the draw mode is compared as restored.
        restored.drawMode = saved.drawMode;
    }
    EXPECT_EQ(restored, saved);

    // The history came back whole: undoing all of it gives the dealt table.
    while (CardTableDriver::Records().CheckCanUndo()) {
        table.Undo();
        table.FinishMoves();
    }
    // Only the piles are compared: an undo counts as a move of its own, so the step count does not
    // return to the value it had at the deal.
    EXPECT_EQ(Take().piles, dealt);
}

}  // namespace

TEST(GameSaveTest, RandomPlaySavedAndRestoredAfterARestartInDrawOne) {
    for (uint32_t seed = 1; seed <= 6; ++seed) RoundTrip(seed, 1);
}

TEST(GameSaveTest, RandomPlaySavedAndRestoredAfterARestartInDrawThree) {
    for (uint32_t seed = 11; seed <= 16; ++seed) RoundTrip(seed, 3);
}

namespace {

// A valid record of a dealt game in the store, the state Playing beside it.
void StoreValidRecord(CardTableDriver& table) {
    // A fixed order instead of a shuffle, so the damage cases meet the same table on each run.
    // Save writes a record only in the Playing state, so the Deal below has to end there.
    std::vector<int> order(52);
    std::iota(order.begin(), order.end(), 0);
    table.Deal(order, 1);
    CardTableDriver::Logic().Save();
}

// Builds the text of an id list. Ids(3) is "[0,1,2]"; Ids(52, 10, 11) writes 11 at index 10, so 11
// stands there twice, 10 is missing and the length stays right. The default repeatAt of -1 matches
// no index.
std::string Ids(int count, int repeatAt = -1, int replaceWith = 0) {
    std::string text = "[";
    for (int i = 0; i < count; ++i) {
        if (i) text += ",";
        text += std::to_string(i == repeatAt ? replaceWith : i);
    }
    return text + "]";
}

// The stored piles of a fresh deal with one id changed.
std::string StacksWith(int from, int to) {
    // Reads the record stored at the time of the call, so it must run after StoreValidRecord. A
    // valid deal holds an id only once, so one entry changes: StacksWith(7, 8) leaves two 8s and
    // no 7.
    auto stacks = platform::ReadJson<std::vector<std::vector<int>>>(
        QVPlayerPrefs::GetString(PrefsKey::GameData_Stacks));
    for (auto& pile : stacks)
        for (int& id : pile)
            if (id == from) id = to;
    return platform::WriteJson(stacks);
}

struct Damage {
    const char* name;
    std::function<void()> apply;
};

}  // namespace

TEST(GameSaveTest, DamagedRecordsStartACleanGameWithOneErrorLine) {
    // The closure owns its text but keeps the key as a view, so the key's characters must outlive
    // the list of cases.
    const auto set = [](std::string_view key, std::string text) {
        return [key, text] { QVPlayerPrefs::SetString(key, text); };
    };
    // Each case makes one change to a valid record, so the error can only come from that. The two
    // StacksWith cases are written as lambdas because their text depends on the saved record,
    // which does not exist when this list is built. For the card state of 7, substr(2) cuts "[0"
    // off the 52 ids and leaves "[7,1,2,...,51]", still 52 entries long, so its length is not the
    // reason. Piles run from 0 to 14, so an undo record naming 15 is one past the end.
    const std::vector<Damage> cases{
        {"bad JSON", set(PrefsKey::GameData_Stacks, "[[1,2,")},
        {"piles of the wrong shape", set(PrefsKey::GameData_Stacks, "{\"a\":1}")},
        {"text inside the card states", set(PrefsKey::GameData_CardState, "[\"up\"]")},
        {"undo records not objects", set(PrefsKey::GameData_Records, "[1,2]")},
        {"missing undo records", [] { QVPlayerPrefs::DeleteKey(PrefsKey::GameData_Records); }},
        {"missing card states", [] { QVPlayerPrefs::DeleteKey(PrefsKey::GameData_CardState); }},
        {"no record at all", [] { Tervalo::GameSaveData::Delete(); }},
        {"51 cards in the deal order", set(PrefsKey::GameData_RandomCards, Ids(51))},
        {"a repeated id in the deal order", set(PrefsKey::GameData_RandomCards, Ids(52, 10, 11))},
        {"an id of 52 on a pile",
         [] { QVPlayerPrefs::SetString(PrefsKey::GameData_Stacks, StacksWith(7, 52)); }},
        {"a card twice on the piles",
         [] { QVPlayerPrefs::SetString(PrefsKey::GameData_Stacks, StacksWith(7, 8)); }},
        {"14 piles",
         set(PrefsKey::GameData_Stacks, "[[0],[1],[2],[3],[4],[5],[6],[7],[8],[9],[10],[11],[12],[13]]")},
        {"53 card states", set(PrefsKey::GameData_CardState, Ids(53))},
        {"a card state of 7", set(PrefsKey::GameData_CardState, "[7" + Ids(52).substr(2))},
        {"food marks for 3 cards", set(PrefsKey::GameData_CardDogFoods, "[0,1,2]")},
        {"an undo record naming pile 15",
         set(PrefsKey::GameData_Records, R"([{"cards":[5],"origins":[15],"orders":[0],"flips":[]}])")},
        {"a bad date", set(PrefsKey::GameData_Date, "13/45/2024")},
        {"a date that is no date", set(PrefsKey::GameData_Date, "yesterday")},
        {"an unknown game type", [] { QVPlayerPrefs::SetInt(PrefsKey::GameData_Type, 9); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Quiet quiet;
        CardTableDriver table;
        StoreValidRecord(table);
        c.apply();
        const auto before = Take().piles;
        // Leaves Playing, so the state check below can tell a refused load from one that went
        // ahead.
        CardTableDriver::Logic().SetGameState(GameState::UnStart);
        testsupport::LogCapture log;
        CardTableDriver::Logic().LoadLatelyGame();
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("[GameSaveData]"));
        EXPECT_EQ(CardTableDriver::Logic().GetGameState(), GameState::UnStart);
        EXPECT_EQ(Take().piles, before) << "the table was changed by a record that was refused";
        // Discarded: the next start finds nothing to restore and says nothing.
        EXPECT_EQ(Tervalo::GameSaveHelper::GetGameState(), 0);
        // A refused record is removed from the store; left in place with the state Playing, it
        // would be tried and logged again at the next start.
        EXPECT_FALSE(QVPlayerPrefs::HasKey(PrefsKey::GameData_Stacks));
        testsupport::LogCapture again;
        CardTableDriver::Logic().LoadLatelyGame();
        EXPECT_EQ(again.Count(platform::LogLevel::Error), 0u);
    }
}

// Some fields may be bad or absent without costing the player the game: the load must succeed, log
// no error and put the default in place. The live clock is set to 42 before the load, so one that
// was merely left alone does not pass for one reset to 0.
TEST(GameSaveTest, LenientFieldsOfARecordTakeTheirDefaults) {
    struct Case {
        const char* name;
        std::function<void()> apply;
        std::function<void()> check;
    };
    // The food cases mark card 4 on the live table after the save, so a restore that skipped the
    // marks would leave a state other than 0.
    const std::vector<Case> cases{
        {"a win flag of 2 reads as not won", [] { QVPlayerPrefs::SetInt(PrefsKey::GameData_Win, 2); },
         [] { EXPECT_FALSE(CardTableDriver::Logic().isWin); }},
        {"a clock of abc reads as 0", [] { QVPlayerPrefs::SetString(PrefsKey::GameData_Time, "abc"); },
         [] { EXPECT_EQ(CardTableDriver::Score().time, 0); }},
        {"no food marks restores none",
         [] {
             CardTableDriver::CardAt(4)->SetCardDogFood();
             QVPlayerPrefs::DeleteKey(PrefsKey::GameData_CardDogFoods);
         },
         [] { EXPECT_EQ(CardTableDriver::CardAt(4)->GetCardDogFoodState(), 0); }},
        {"an empty food list restores none",
         [] {
             CardTableDriver::CardAt(4)->SetCardDogFood();
             QVPlayerPrefs::SetString(PrefsKey::GameData_CardDogFoods, "[]");
         },
         [] { EXPECT_EQ(CardTableDriver::CardAt(4)->GetCardDogFoodState(), 0); }},
        {"no date gives 1 January of year 1", [] { QVPlayerPrefs::DeleteKey(PrefsKey::GameData_Date); },
         [] { EXPECT_EQ(CardTableDriver::Logic().date, Tervalo::GameDates::Earliest()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Quiet quiet;
        CardTableDriver table;
        StoreValidRecord(table);
        CardTableDriver::Score().time = 42;
        c.apply();
        testsupport::LogCapture log;
        ASSERT_TRUE(CardTableDriver::Logic().Load());
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
        c.check();
    }
}

TEST(GameSaveTest, SavePointsWriteTheRecordOnlyWhilePlaying) {
    Quiet quiet;
    CardTableDriver table;
    std::vector<int> order(52);
    std::iota(order.begin(), order.end(), 0);
    auto& pet = Tervalo::DogGameDataManager::Instance();

    // During the deal routine: no record, and the deal's food is dropped.
    CardTableDriver::Logic().NewDeal(order, 1);
    ASSERT_EQ(CardTableDriver::Logic().GetGameState(), GameState::Started);
    pet.tobrinFoodDataController.AddCurrCardGameDogFoodNumber(2);
    CardTableDriver::Logic().Save();
    EXPECT_FALSE(QVPlayerPrefs::HasKey(PrefsKey::GameData_Stacks));
    // The save during the deal takes the number from 2 back to 0, which is why the 2 added later
    // gives 2 and not 4.
    EXPECT_EQ(pet.tobrinFoodDataController.GetCurrCardGameDogFoodNumber(), 0);

    // While playing: state 2 and the record; the food stays.
    for (int i = 0; i < 600 && CardTableDriver::Logic().GetGameState() != GameState::Playing; ++i)
        testsupport::StepFrames(1);
    pet.tobrinFoodDataController.AddCurrCardGameDogFoodNumber(2);
    CardTableDriver::Logic().Save();
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::GameData_State), 2);
    EXPECT_TRUE(QVPlayerPrefs::HasKey(PrefsKey::GameData_Stacks));
    EXPECT_EQ(pet.tobrinFoodDataController.GetCurrCardGameDogFoodNumber(), 2);

    // A stored Complete restores nothing at start-up.
    QVPlayerPrefs::SaveInt(PrefsKey::GameData_State, 3);
    CardTableDriver::Logic().SetGameState(GameState::UnStart);
    CardTableDriver::Logic().LoadLatelyGame();
    // The record itself is still in the store; the state 3 alone keeps it from being restored.
    EXPECT_EQ(CardTableDriver::Logic().GetGameState(), GameState::UnStart);
}

// The scene controller skips its save during automatic play, but the card table's own pause handling (which
// also ends a wand use) saves whenever the flow exists, so a pause always leaves a record.
TEST(GameSaveTest, PauseAndQuitAreSavePoints) {
    Quiet quiet;
    for (const char* when : {"pause", "pause during automatic play", "quit"}) {
        SCOPED_TRACE(when);
        CardTableDriver table;
        std::vector<int> order(52);
        std::iota(order.begin(), order.end(), 0);
        table.Deal(order, 1);
        // The flag is read out of the case name, so renaming a case can change what it tests.
        const bool automatic = std::string(when).find("automatic") != std::string::npos;
        CardTableDriver::Rules().SetAutoPlay(automatic);
        if (std::string(when) == "quit") {
            platform::World::Instance().Quit();
        } else {
            platform::World::Instance().SetPaused(true);
        }
        EXPECT_TRUE(QVPlayerPrefs::HasKey(PrefsKey::GameData_Stacks));
        CardTableDriver::Rules().SetAutoPlay(false);
    }
}

// Saves after 30 random actions, plays 30 more and reloads, so the reload has to replace the
// cards, history and score of the later play, not just fill an empty table. The record must still
// be the one from the Save in the middle when ReLoadGame reads it.
TEST(GameSaveTest, ReloadPutsTheSavedDealBackOnTheSameTable) {
    Quiet quiet;
    CardTableDriver table;
    std::mt19937 rng(77);
    table.Deal(Tervalo::GameLogic::ShuffledOrder(rng), 1);
    for (int i = 0; i < 30; ++i) {
        RandomAction(table, rng);
        table.FinishMoves();
    }
    CardTableDriver::Logic().Save();
    const TableState saved = Take();
    for (int i = 0; i < 30; ++i) {
        RandomAction(table, rng);
        table.FinishMoves();
    }
    CardTableDriver::Logic().SetGameState(GameState::UnStart);
    CardTableDriver::Logic().ReLoadGame();
    EXPECT_EQ(Take(), saved);
    EXPECT_EQ(CardTableDriver::Logic().GetGameState(), GameState::Playing);
}

namespace {

// What a crash (kill -9) leaves: the store file as it is on disk at that moment.
struct Crash {
    std::string what;
    std::filesystem::path file;
    TableState table;  // what the restart must show
};

// A new run of the app on the file a crash left: the table it restores.
TableState RestartOn(const std::filesystem::path& file) {
    CardTableDriver table;
    platform::PrefStore::Instance().Open(file);
    CardTableDriver::Logic().LoadLatelyGame();
    EXPECT_EQ(CardTableDriver::Logic().GetGameState(), GameState::Playing);
    return Take();
}

}  // namespace

// No pause, quit or win: only the save of every settled move, draw and undo. A crash after the frame an
// action settled in gives back that table, with its history, score, clock and moves.
TEST(GameSaveTest, ACrashAfterAnySettledActionRestoresThatTable) {
    Quiet quiet;
    testsupport::TempDir keep;
    std::vector<Crash> crashes;
    {
        CardTableDriver table;
        std::mt19937 rng(23);
        table.Deal(Tervalo::GameLogic::ShuffledOrder(rng), 1);
        table.Settle();
        testsupport::StepFrames(1);
        const auto crashNow = [&](const std::string& what, const TableState& expected) {
            const auto file = keep / (std::to_string(crashes.size()) + ".json");
            std::filesystem::copy_file(platform::PrefStore::Instance().file(), file);
            crashes.push_back({what, file, expected});
        };
        for (int i = 0; i < 40 && !CardTableDriver::Logic().isWin; ++i) {
            RandomAction(table, rng);
            table.Settle();
            testsupport::StepFrames(1);
            // Actions 0, 3, 6 up to 39 give 14 crashes, above the 10 asked for below. Take reads
            // the live table at the same moment the file is copied.
            if (i % 3 == 0) crashNow("settled after action " + std::to_string(i), Take());
        }
        ASSERT_FALSE(CardTableDriver::Logic().isWin) << "pick a seed that does not win in 40 actions";
    }
    ASSERT_GE(crashes.size(), 10u);
    for (const auto& c : crashes) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RestartOn(c.file), c.table);
    }
}
