#pragma once
#include <memory>
#include <random>
#include <vector>

#include "cardtable/Card.h"

namespace Tervalo {

class CardGameDogFood;

enum class GameState { UnStart = 0, Started = 1, Playing = 2, Complete = 3 };
enum class GameType { Normal = 0, Daily = 1, Winnable = 2 };

// The flow of one deal: its card order and draw mode, the state and the win flag. This is the part the
// card-table core needs; choosing deals, saving and restoring grow here.
class GameLogic {
public:
    static constexpr int SHUFFLED_LEVEL_CODE = 709394;

    GameLogic();
    ~GameLogic();

    // A deal from 52 card ids in the order they go into the stock (the first id at the bottom, so the
    // deal hands out the last id first). Anything but the 52 ids once each throws std::invalid_argument
    // and changes nothing.
    void NewDeal(const std::vector<int>& order, int drawMode, GameType type = GameType::Normal,
                 int code = SHUFFLED_LEVEL_CODE);
    static std::vector<int> ShuffledOrder(std::mt19937& rng);

    void Redeal();
    void Reset();
    void ReplayGame();
    void TestIfWon();
    bool IsWin() const { return isWin; }
    void SetWin(bool win) { isWin = win; }
    void SetGameState(GameState newState);
    GameState GetGameState() const { return state; }
    bool IsGamePlayStete() const { return state == GameState::Started || state == GameState::Playing; }
    bool CheckForAutoCompleteButton();
    int GetCurrentDiffculty() const { return diffculty; }
    GameType GetCurrentGameType() const { return gType; }
    GameType GetGameType() const { return gType; }
    int GetLevelCode() const { return levelCode; }
    std::vector<int> GetRandomCardIds() const;

    std::vector<Card::Data> randoms;
    bool isWin = false;
    int diffculty = 1;
    int levelCode = SHUFFLED_LEVEL_CODE;
    GameState state = GameState::UnStart;
    GameType gType = GameType::Normal;
    std::unique_ptr<CardGameDogFood> cardGameDogFood;  // made on first need

private:
    CardGameDogFood& DogFood();
};

}  // namespace Tervalo
