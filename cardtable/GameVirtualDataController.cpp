/*
 * Chooses the magic wand's move by trying candidates on the virtual copy in table_.
 * MagicMoveCalculatorCard refreshes the copy, lists tableau and foundation candidates from it,
 * scores both lists and keeps the better winner. A look-ahead gathers follow-ups for the pile just
 * played on and hands them, with a pointer to itself, to LookDeeper, which plays each one and
 * calls it again. The trials all change the same table_, so each takes a snapshot and restores it
 * before the next begins.
 */
#include "cardtable/GameVirtualDataController.h"

#include <algorithm>
#include <array>

#include "cardtable/Card.h"
#include "cardtable/CardGame.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"

namespace Tervalo {

namespace {
using rules::kFirstFoundation;
using rules::kLastFoundation;
using rules::kLastTableau;
using rules::kStock;
constexpr int kFirstWaste = rules::kWasteNewest;
}  // namespace

// One instance means one table_: a new calculation overwrites the copy that Table() shows.
GameVirtualDataController& GameVirtualDataController::Instance() {
    static GameVirtualDataController instance;
    return instance;
}

void GameVirtualDataController::CreateVirtualGameData(const std::vector<Stack*>& stacks, int cardLen) {
    if (stacks.empty()) return;
    table_.Reset(cardLen, static_cast<int>(stacks.size()));
    if (const CardGame* game = ShareData::currentGame.get()) {
        // Each mask holds one bit per pile id, so pile 3 sets 1 << 3 = 8; 16 bits cover ids 0 to
        // 15. Without a current game the masks stay as Reset leaves them.
        table_.stockMask = 0;
        table_.wasteMask = 0;
        for (int id = 0; id < table_.StackCount(); ++id) {
            if (game->MainStacksContain(id)) table_.stockMask |= static_cast<uint16_t>(1u << id);
            if (game->DiscardStacksContain(id)) table_.wasteMask |= static_cast<uint16_t>(1u << id);
        }
    }
    for (int index = 0; index < table_.StackCount(); ++index) {
        const Stack* real = stacks[static_cast<size_t>(index)];
        if (!real) continue;
        const int id = real->Id();
        // Piles are filed under their own id, not their place in the list, and an id outside the
        // virtual table is skipped.
        if (!table_.HasStack(id)) continue;
        table_.stackTypes[static_cast<size_t>(id)] = static_cast<int8_t>(real->GetStackType());
        for (const Card* c : real->GetAllCards()) {
            // The id is the card's index in the virtual table, so with 52 cards ids 0 to 51 are
            // copied and others are passed over.
            if (!c || c->Id < 0 || c->Id >= table_.CardCount()) continue;
            GameVirtualCard& v = table_.Card(c->Id);
            v.ID = static_cast<int8_t>(c->Id);
            v.Color = static_cast<int8_t>(c->Color);
            v.Rank = static_cast<int8_t>(c->Rank);
            // Copied as it is: the face rule of AddCard must not turn a card the real table shows otherwise.
            const bool up = c->isUp;
            table_.AddCard(id, c->Id);
            v.IsUp = up;
        }
    }
}

std::vector<GameVirtualSelectInfo> GameVirtualDataController::SelectConnectTransferZoneCards() const {
    std::vector<GameVirtualSelectInfo> out;
    const GameVirtualTable& t = table_;
    const int lastTableau = std::min(kLastTableau, t.StackCount() - 1);

    // Face-down tableau cards, from any tableau pile including the destination itself.
    for (int d = 0; d <= lastTableau; ++d) {
        const GameVirtualStack dest = t.Stack(d);
        if (!dest.IsEmpty()) {
            const int r = dest.GetTopCard()->Rank;
            // Only an ace could follow a two, and aces are left to the foundation list.
            if (r == 2) continue;
            for (int s = 0; s <= lastTableau; ++s) {
                // The rank search narrows the choice before IsConnect decides: a 9 on top asks for
                // the 8s.
                for (int id : t.Stack(s).GetCardsForRank(r - 1)) {
                    const GameVirtualCard& c = t.Card(id);
                    if (!c.IsUp && t.IsConnect(c, d)) out.emplace_back(c, d);
                }
            }
        } else {
            for (int s = 0; s <= lastTableau; ++s) {
                // An empty pile takes kings, rank 13, so there is no top card to connect to.
                for (int id : t.Stack(s).GetCardsForRank(13))
                    if (!t.Card(id).IsUp) out.emplace_back(t.Card(id), d);
            }
        }
    }
    // Waste and stock cards, whatever their face.
    for (int d = 0; d <= lastTableau; ++d) {
        const GameVirtualStack dest = t.Stack(d);
        const int wanted = dest.IsEmpty() ? 13 : dest.GetTopCard()->Rank - 1;
        if (!dest.IsEmpty() && wanted == 1) continue;
        for (int s = kFirstWaste; s <= kStock && s < t.StackCount(); ++s) {
            for (int id : t.Stack(s).GetCardsForRank(wanted)) {
                const GameVirtualCard& c = t.Card(id);
                if (dest.IsEmpty() || t.IsConnect(c, d)) out.emplace_back(c, d);
            }
        }
    }
    return out;
}

std::vector<GameVirtualSelectInfo> GameVirtualDataController::SelectConnectRecoveryZoneCards() const {
    std::vector<GameVirtualSelectInfo> out;
    const GameVirtualTable& t = table_;
    // The loops below read the foundations without a range check, so a smaller table ends here
    // with no candidates.
    if (t.StackCount() <= kLastFoundation) return out;

    // Suits no foundation holds yet, so that every empty foundation looks for a different ace.
    std::vector<int> pool{1, 2, 3, 4};
    for (int f = kFirstFoundation; f <= kLastFoundation; ++f) {
        const GameVirtualStack s = t.Stack(f);
        if (!s.IsEmpty()) std::erase(pool, s.GetTopCard()->Color);
    }
    int lowestEmpty = -1;
    for (int f = kFirstFoundation; f <= kLastFoundation && lowestEmpty < 0; ++f)
        if (t.Stack(f).IsEmpty()) lowestEmpty = f;

    for (int f = kFirstFoundation; f <= kLastFoundation; ++f) {
        const GameVirtualStack found = t.Stack(f);
        if (found.GetSize() >= 13) continue;
        int rank = 1;
        int color = 0;
        if (found.IsEmpty()) {
            if (pool.empty()) continue;
            // Each empty foundation takes the next free suit: when suits 2 and 4 are already
            // started, the two empty ones look for the aces of suits 1 and 3.
            color = pool.front();
            pool.erase(pool.begin());
        } else {
            rank = found.GetTopCard()->Rank + 1;
            color = found.GetTopCard()->Color;
        }
        const GameVirtualCard* hintCard = nullptr;
        bool hit = false;
        // The first match ends both searches, as a suit and rank occur once in the deck; hintCard
        // is read only after a match.
        for (int s = 0; s <= kLastTableau && !hit; ++s)
            hit = t.Stack(s).IsHaveCard(rank, color, hintCard, true);
        for (int s = kFirstWaste; s <= kStock && s < t.StackCount() && !hit; ++s)
            hit = t.Stack(s).IsHaveCard(rank, color, hintCard, false);
        if (!hit) continue;
        // Aces always go onto the lowest-numbered empty foundation.
        out.emplace_back(*hintCard, hintCard->Rank == 1 && lowestEmpty >= 0 ? lowestEmpty : f);
    }
    return out;
}

GameVirtualDataController::ScoreList GameVirtualDataController::CheckMoveAfterIsHaveAonAnotherCardConnect(
    const std::vector<GameVirtualSelectInfo>& cardInfos, LookAhead func) {
    ScoreList out;
    out.reserve(cardInfos.size());
    for (const GameVirtualSelectInfo& info : cardInfos) {
        // The snapshot holds the whole table by value, so restoring it undoes the move and
        // whatever the look-ahead did after it.
        const GameVirtualTable snapshot = CacheStacks();
        // A candidate that fails this test gets no entry. The count starts at 0, so a move that
        // nothing follows is listed with value 0, which FindMaxValueInfo passes over.
        if (table_.IsConnect(table_.Card(info.CardID), info.DestinationStackID)) {
            table_.MoveToStack(info.CardID, info.DestinationStackID);
            out.emplace_back(info, (this->*func)(0, info));
        }
        Restore(snapshot);
    }
    return out;
}

// Every card of the waste slots and the stock, bottom to top and whatever its face, that fits pile d.
void GameVirtualDataController::AddWasteAndStockFollowUps(const GameVirtualTable::TopTest& fits, int d,
                                                          FollowUps& next) const {
    const GameVirtualTable& table = table_;
    if (table.StackCount() <= kFirstWaste) return;
    // The waste slots and the stock have neighbouring ids and their cards lie side by side in
    // order, so one range covers them. When the stock is the last pile, the upper bound is
    // start[StackCount()], so start needs one entry more than there are piles.
    const size_t from = table.start[kFirstWaste];
    const size_t to =
        table.start[static_cast<size_t>(std::min(kStock + 1, static_cast<int>(table.StackCount())))];
    for (size_t k = from; k < to; ++k) {
        const GameVirtualCard& c = table.Card(table.order[k]);
        if (fits(c)) next.Add(c, d);
    }
}

int GameVirtualDataController::CheckAnotherStackIsHaveCardsConnect_TransferZone(
    int deep, const GameVirtualSelectInfo& lastMoveInfo) {
    const int d = lastMoveInfo.DestinationStackID;
    const auto fits = table_.TopTestFor(d);  // CardTest(d, card, true)
    FollowUps next;
    for (int i = 0; i <= kLastTableau && i < table_.StackCount(); ++i) {
        // The run on the destination cannot be moved onto itself.
        if (i == d) continue;
        // One card per pile is tested, the first face-up one, because LookDeeper takes the cards
        // after it along.
        const GameVirtualCard* c = table_.Stack(i).GetFirstUpCard();
        if (c && fits(*c)) next.Add(*c, d);
    }
    AddWasteAndStockFollowUps(fits, d, next);

    return LookDeeper(deep, next, true,
                      &GameVirtualDataController::CheckAnotherStackIsHaveCardsConnect_TransferZone);
}

int GameVirtualDataController::CheckAnotherStackIsHaveCardsConnect_RecoveryZone(
    int deep, const GameVirtualSelectInfo& lastMoveInfo) {
    const int d = lastMoveInfo.DestinationStackID;
    const auto fits = table_.TopTestFor(d);  // CardTest(d, card, true)
    FollowUps next;
    for (int i = 0; i <= kLastTableau && i < table_.StackCount(); ++i) {
        // A foundation takes single cards, so only a pile's top card can follow. The destination
        // needs no skip, as the loop covers tableau piles and d is a foundation for these
        // candidates.
        const GameVirtualCard* c = table_.Stack(i).GetTopCard();
        if (c && fits(*c)) next.Add(*c, d);
    }
    AddWasteAndStockFollowUps(fits, d, next);

    return LookDeeper(deep, next, false,
                      &GameVirtualDataController::CheckAnotherStackIsHaveCardsConnect_RecoveryZone);
}

int GameVirtualDataController::LookDeeper(int deep, const FollowUps& next, bool withRuns, LookAhead func) {
    // Nothing fits, so the run ends with the placements counted so far.
    if (next.count == 0) return deep;
    ++deep;
    // The cap also bounds the recursion: entered with deep 4 and a fitting card, the call returns
    // 5 without playing that card.
    if (deep > kMaxDeep) return deep;
    int best = 0;
    for (int k = 0; k < next.count; ++k) {
        const GameVirtualSelectInfo& follow = next.items[static_cast<size_t>(k)];
        const int d = follow.DestinationStackID;
        const GameVirtualTable snapshot = CacheStacks();
        // Only a follow-up from a tableau pile brings its run; waste, stock and foundation
        // follow-ups move one card. The run's ids are collected first, because the move changes
        // the pile they are read from.
        if (withRuns && follow.CardOriStackID >= 0 && follow.CardOriStackID <= kLastTableau) {
            const SmallIdList run = table_.Stack(follow.CardOriStackID).GetCardAndAfterCards(follow.CardID);
            table_.MoveToStack(run.span(), d);
        } else {
            table_.MoveToStack(follow.CardID, d);
        }
        // The branches are alternatives, so the longest counts and they are not added up: runs of
        // 2 and 4 give 4.
        best = std::max(best, (this->*func)(deep, follow));
        Restore(snapshot);
    }
    return best;
}

std::optional<GameVirtualSelectInfo> GameVirtualDataController::FindMaxValueInfo(const ScoreList& dict,
                                                                                 int& time) {
    // Stays -1 when no candidate has a positive value.
    time = -1;
    std::optional<GameVirtualSelectInfo> best;
    for (const auto& [info, value] : dict) {
        if (value <= 0) continue;
        // Among equal values the lower rank wins, and at equal rank the earlier entry stays: value
        // 3 with ranks 9, 6 and 6 picks the first 6.
        if (!best || value > time || (value == time && info.CardRank < best->CardRank)) {
            best = info;
            time = value;
        }
    }
    return best;
}

std::optional<GameVirtualSelectInfo> GameVirtualDataController::MagicMoveCalculatorCard(
    const std::vector<Stack*>& stacks, int cardLen) {
    CreateVirtualGameData(stacks, cardLen);
    // Both lists come from the fresh copy before any trial, and since each trial restores the
    // table, the two are scored from the same position.
    const auto transfer = SelectConnectTransferZoneCards();
    const auto recovery = SelectConnectRecoveryZoneCards();
    const ScoreList transferScores = CheckMoveAfterIsHaveAonAnotherCardConnect(
        transfer, &GameVirtualDataController::CheckAnotherStackIsHaveCardsConnect_TransferZone);
    const ScoreList recoveryScores = CheckMoveAfterIsHaveAonAnotherCardConnect(
        recovery, &GameVirtualDataController::CheckAnotherStackIsHaveCardsConnect_RecoveryZone);
    int transferTime = -1;
    int recoveryTime = -1;
    const auto bestTransfer = FindMaxValueInfo(transferScores, transferTime);
    const auto bestRecovery = FindMaxValueInfo(recoveryScores, recoveryTime);
    // The foundation move must be strictly longer: 3 against 3 keeps the tableau move, 4 against 3
    // takes the foundation move.
    if (bestTransfer && bestRecovery) return recoveryTime > transferTime ? bestRecovery : bestTransfer;
    return bestTransfer ? bestTransfer : bestRecovery;
}

}  // namespace Tervalo
