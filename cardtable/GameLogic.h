#pragma once
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "cardtable/Card.h"
#include "deals/Level.h"
#include "foundation/GameDate.h"
#include "platform/routine/Routine.h"

namespace Tervalo {

class CardGameDogFood;

enum class GameState { UnStart = 0, Started = 1, Playing = 2, Complete = 3 };
enum class GameType { Normal = 0, Daily = 1, Winnable = 2 };
// "Normal", "Daily", "Winnable", as the logs write them.
const char* GameTypeName(GameType type);

// The flow of one deal: its choice and card order, draw mode, type, code and date, the state and the win
// flag; the win test, the auto-complete offer and the save points of the unfinished game.
class GameLogic {
public:
    static constexpr int SHUFFLED_LEVEL_CODE = 709394;
    // The row id of the last catalogue deal dealt; the per-mode keys beside it carry the repeat rule.
    static constexpr std::string_view PreLevelNum = "pre_Level_num";

    GameLogic();
    ~GameLogic();

    // A new deal from the catalogue by type and the player's progress; levelId other than -1 names a row.
    void NewGame(GameType gameType, GameDate gameDate, int levelId);
    // A deal from 52 card ids in the order they go into the stock (the first id at the bottom, so the
    // deal hands out the last id first), laid out like a new game. Anything but the 52 ids once each throws
    // std::invalid_argument and changes nothing.
    void NewDeal(const std::vector<int>& order, int drawMode, GameType type = GameType::Normal,
                 int code = SHUFFLED_LEVEL_CODE);
    static std::vector<int> ShuffledOrder(std::mt19937& rng);
    // Each card id 0-51 exactly once.
    static bool IsFullDeck(const std::vector<int>& ids);

    // Shuffles in place, keeping neighbours apart in rank and suit where ten draws allow.
    static void Randomize(std::vector<Card::Data>& order);
    static void Randomize(std::vector<Card::Data>& order, std::mt19937& rng);
    // The remote shuffle rule for a late Normal deal; the arguments are not read.
    bool ShouldRandomLevelCardIds(GameType gameType = GameType::Normal, int gameDiff = 0);
    // The deal order of these ids, setting each card's dog-food mark; nothing for an empty list.
    std::optional<std::vector<Card::Data>> GetCardDatas(
        const std::vector<int>& cardIds, bool isNewGame,
        const std::optional<std::vector<int>>& cardDogFoodStates);

    void Redeal();
    // The deal sound, three times 0.3 s apart from 0.1 s after the deal starts.
    static platform::Routine PlayDealAudio();
    void Reset();
    void ReplayGame();
    void TestIfWon();
    bool IsWin() const { return isWin; }
    void SetWin(bool win) { isWin = win; }
    void SetGameState(GameState newState);
    GameState GetGameState() const { return state; }
    bool IsGamePlayStete() const { return state == GameState::Started || state == GameState::Playing; }
    bool CheckForAutoCompleteButton();

    // Save point: the unfinished game is written only while it is being played.
    void Save();
    // Every move, draw, undo and wand move that lands marks the table's save due; the table controller
    // runs it once at the end of a frame in which nothing moves, so several landings make one write and a
    // restart after a crash finds the last settled table.
    void MarkSaveDue() { saveDue = true; }
    bool SaveDue() const { return saveDue; }
    // The due save: written while the deal is played, dropped otherwise (a deal being laid out or won has
    // save points of its own).
    void SaveDueTable();
    // Restores the unfinished game; a damaged record is one error line, is discarded and restores nothing.
    bool Load();
    void LoadLatelyGame();
    void ReLoadGame();
    void SaveScoreTime();

    int GetCurrentDiffculty() const { return diffculty; }
    void ContinueGameDailySetDiffculty(int diff) { diffculty = diff; }
    GameType GetCurrentGameType() const { return gType; }
    GameType GetGameType() const { return gType; }
    GameDate GetDateTime() const { return date; }
    int GetLevelCode() const { return levelCode; }
    std::vector<int> GetRandomCardIds() const;
    std::vector<int> GetRandomCardDogFoodStates() const;

    // Tests fix the shuffle rule's draws.
    void SetRandomSeed(uint32_t seed) { random_.seed(seed); }

    std::vector<Card::Data> randoms;
    bool isWin = false;
    int diffculty = 1;
    int levelCode = SHUFFLED_LEVEL_CODE;
    GameState state = GameState::UnStart;
    GameType gType = GameType::Normal;
    GameDate date = GameDates::Earliest();
    std::unique_ptr<CardGameDogFood> cardGameDogFood;  // made on first need

private:
    bool saveDue = false;
    struct Choice {
        std::optional<Level> level;
        bool needRandom = false;
    };
    Choice ChooseLevel(GameType gameType, int levelId);
    // The deal order from the chosen deal; a deal without a usable deck of ids gives a shuffle.
    void PrepareOrder(const Level& level, bool needRandom);
    void DealShuffle();
    void LayOutNewDeal();
    // What a new deal and a replay both tell around the table: analytics marks, pet game, combo count.
    void StartDealAround() const;
    void ChooseDogFood();
    void RestoreBestTen();
    void Discard(const std::string& why);

    CardGameDogFood& DogFood();

    std::mt19937 random_{std::random_device{}()};
};

}  // namespace Tervalo
