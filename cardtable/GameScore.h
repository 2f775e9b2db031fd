#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cardtable/rules/KlondikeRules.h"

namespace Tervalo {

class Card;
class Stack;

// Score, move count and elapsed seconds of the deal in play. The score never falls below 0.
class GameScore {
public:
    static constexpr int START_SCORE = rules::kStartScore;

    void Reset();
    void Init(int score, int step, int64_t time);
    void AddScore(int num);
    // +num the first time this card (by suit and rank) reaches a foundation in the deal.
    void AddScoreCard(int num, const Card& addCard);
    void AddStep() { ++step; }
    void AddTime(int value) { time += value; }
    void Undo();
    void ReduceScore(int value);
    int GetStepExtraScore() const { return step < 200 ? 200 - step : 0; }
    void AddExtraScore() { score += GetStepExtraScore(); }
    // Reports of moves, flips and undone moves; they change nothing.
    void Move(const Card&, const Stack&) {}
    void Move(const std::vector<Card*>&, const std::vector<Stack*>&) {}
    void Undo(const Card&, const Stack&) {}
    void Undo(const std::vector<Card*>&, const std::vector<Stack*>&) {}

    int GetScore() const { return score; }
    int GetStep() const { return step; }
    int64_t GetTime() const { return time; }
    std::string TimeString() const;
    bool HasEarned(const Card& card) const;

    std::string GetSaveData() const;
    void LoadData(const std::string& json);

    int score = 0;
    int step = 0;
    int64_t time = 0;

private:
    struct Earned {
        int color;
        int rank;
    };
    std::optional<std::vector<Earned>> lisCards;
};

}  // namespace Tervalo
