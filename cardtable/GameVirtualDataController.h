#pragma once
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "cardtable/GameVirtualSelectInfo.h"
#include "cardtable/GameVirtualTable.h"

namespace Tervalo {

class Stack;

// The magic wand's look-ahead solver. It copies the real piles into a virtual table, lists every move of an
// unreachable card (a face-down tableau card, any waste or stock card) onto a tableau pile or a foundation,
// tries each on the copy and counts how many placements onto the same pile follow one after another, up to
// five. The longest run wins; a move that opens no run is never chosen. The real table is only read.
class GameVirtualDataController {
public:
    // Candidates with their values, in the order they were scored.
    using ScoreList = std::vector<std::pair<GameVirtualSelectInfo, int>>;
    using LookAhead = int (GameVirtualDataController::*)(int deep, const GameVirtualSelectInfo& lastMoveInfo);

    static constexpr int kMaxDeep = 4;  // a run is counted up to kMaxDeep + 1 placements

    // The single solver, made on first use.
    static GameVirtualDataController& Instance();

    // Copies the real table and chooses the wand move; none when no candidate opens a follow-up.
    std::optional<GameVirtualSelectInfo> MagicMoveCalculatorCard(const std::vector<Stack*>& stacks,
                                                                 int cardLen);

    // The steps of the search, in the order the choice uses them.
    void CreateVirtualGameData(const std::vector<Stack*>& stacks, int cardLen);
    std::vector<GameVirtualSelectInfo> SelectConnectTransferZoneCards() const;
    std::vector<GameVirtualSelectInfo> SelectConnectRecoveryZoneCards() const;
    ScoreList CheckMoveAfterIsHaveAonAnotherCardConnect(const std::vector<GameVirtualSelectInfo>& cardInfos,
                                                        LookAhead func);
    int CheckAnotherStackIsHaveCardsConnect_TransferZone(int deep, const GameVirtualSelectInfo& lastMoveInfo);
    int CheckAnotherStackIsHaveCardsConnect_RecoveryZone(int deep, const GameVirtualSelectInfo& lastMoveInfo);
    static std::optional<GameVirtualSelectInfo> FindMaxValueInfo(const ScoreList& dict, int& time);

    bool CardTest(int stackId, const GameVirtualCard& card, bool isTop) const {
        return table_.CardTest(stackId, card, isTop);
    }
    // A snapshot of the current table; making it current again is an assignment.
    GameVirtualTable CacheStacks() const { return table_; }
    void Restore(const GameVirtualTable& snapshot) { table_ = snapshot; }

    // The current virtual table: the copy of the last call, as its last trial left it restored.
    const GameVirtualTable& Table() const { return table_; }
    GameVirtualTable& Table() { return table_; }

private:
    // The follow-ups of one look-ahead step. Only the two cards of the needed rank and colour can continue a
    // tableau run and one card a foundation, so a few entries always suffice.
    struct FollowUps {
        std::array<GameVirtualSelectInfo, 4> items;
        int count = 0;
        void Add(const GameVirtualCard& card, int destination) {
            if (count < static_cast<int>(items.size()))
                items[static_cast<size_t>(count++)] = {card, destination};
        }
    };

    // Every card of the waste slots and the stock, bottom to top and whatever its face, that fits pile d.
    void AddWasteAndStockFollowUps(const GameVirtualTable::TopTest& fits, int d, FollowUps& next) const;
    // What both look-aheads do once their follow-ups are listed: one step deeper, then the best follow-up,
    // each tried on a snapshot. A tableau follow-up takes the cards above it along when withRuns is set.
    int LookDeeper(int deep, const FollowUps& next, bool withRuns, LookAhead func);

    GameVirtualTable table_;
};

}  // namespace Tervalo
