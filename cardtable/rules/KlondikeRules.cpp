/*
 * Decides which moves the rules allow and carries them out on a plain Table. WhyIllegal is the one
 * gate: LegalMoves filters its candidates through it, and Apply throws on what it refuses before
 * the table is touched. Apply then compares the table with a copy taken beforehand, and Revert
 * rebuilds the old position from those differences, so undos must run newest first. Hint and
 * DoubleTapTarget test placements through Fits and change nothing.
 */
#include "cardtable/rules/KlondikeRules.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace Tervalo::rules {

// The card must be a real id; only the top may be kNoCard. The 8H (id 20) takes the 7C (id 6): red
// against black, and 7 = 8 - 1.
bool TableauTakes(int top, int card) {
    if (top == kNoCard) return RankOf(card) == 13;
    return IsRed(top) != IsRed(card) && RankOf(card) == RankOf(top) - 1;
}

bool FoundationTakes(int top, int card) {
    if (top == kNoCard) return RankOf(card) == 1;
    return SuitOf(top) == SuitOf(card) && RankOf(card) == RankOf(top) + 1;
}

bool PileTakes(int pile, int top, int card) {
    if (IsTableau(pile)) return TableauTakes(top, card);
    if (IsFoundation(pile)) return FoundationTakes(top, card);
    return false;
}

// TableauTakes seen from the lower end: below a 7C fits an 8H or 8D. Nothing fits below a king, as
// no card has rank 14.
bool FitsBelow(int lowest, int card) {
    return IsRed(lowest) != IsRed(card) && RankOf(card) == RankOf(lowest) + 1;
}

bool WasteSlotFree(int slot, bool newestEmpty, bool middleEmpty) {
    if (slot == kWasteMiddle) return newestEmpty;
    if (slot == kWasteOldest) return newestEmpty && middleEmpty;
    return true;
}

// Compares neighbours only, so the top card alone passes without its face being looked at; callers
// check that themselves. The index must not be negative.
bool IsRun(const Table& t, int pile, int index) {
    const auto& cards = t.Pile(pile);
    for (int i = index; i + 1 < t.Size(pile); ++i) {
        const int lower = cards[static_cast<size_t>(i)];
        const int upper = cards[static_cast<size_t>(i) + 1];
        if (!t.FaceUp(lower) || !t.FaceUp(upper) || !TableauTakes(lower, upper)) return false;
    }
    return true;
}

// The order of the checks matters: the pile range comes before Size, and the index range before
// FaceUp, because those two index their arrays unchecked.
std::string WhyIllegal(const Table& t, const Move& m) {
    if (m.IsTouch()) {
        if (t.Empty(kStock) && t.PlayableWastePile() < 0) return "stock touch with stock and waste empty";
        return "";
    }
    if (!IsPile(m.from) || IsStock(m.from) || !(IsTableau(m.to) || IsFoundation(m.to)))
        return "pile out of range";
    if (m.from == m.to) return "move onto the same pile";
    if (m.index < 0 || m.index >= t.Size(m.from)) return "no card at that index";
    const int card = t.CardAt(m.from, m.index);
    // The moved cards reach to the top of the pile: index 4 in a pile of six means two cards.
    const int count = t.Size(m.from) - m.index;
    if (!t.FaceUp(card)) return "card is face down";
    if (!IsTableau(m.from) && count != 1) return "only the top card of this pile can be taken";
    if (IsWaste(m.from) && !WasteSlotFree(m.from, t.Empty(kWasteNewest), t.Empty(kWasteMiddle)))
        return "waste card is covered";
    if (!IsRun(t, m.from, m.index)) return "not a run";
    const int top = t.Top(m.to);
    if (top != kNoCard && !t.FaceUp(top)) return "target top card is face down";
    if (IsFoundation(m.to)) {
        if (count != 1) return "a foundation takes one card";
        if (!FoundationTakes(top, card)) return "foundation refuses the card";
    } else if (!TableauTakes(top, card)) {
        return "tableau pile refuses the card";
    }
    return "";
}

std::vector<Move> LegalMoves(const Table& t) {
    std::vector<Move> out;
    if (Legal(t, Move::Touch())) out.push_back(Move::Touch());
    // Sources stop before the stock and targets at the last foundation. A pile with no face-up
    // card starts at 0, and the legality check refuses its cards.
    for (int from = 0; from < kStock; ++from)
        for (int index = std::max(t.FirstUpIndex(from), 0); index < t.Size(from); ++index)
            for (int to = 0; to <= kLastFoundation; ++to)
                if (const Move m = Move::Cards(from, index, to); Legal(t, m)) out.push_back(m);
    return out;
}

namespace {

// The source pile must hold a card, since FaceUp cannot take kNoCard. Moving several cards this
// way reverses their order.
void MoveTop(Table& t, int from, int to) {
    const int card = t.Top(from);
    const bool up = t.FaceUp(card);
    t.Remove(card);
    t.Place(to, card, up);
}

void StockTouch(Table& t) {
    if (t.Empty(kStock)) {
        // The waste goes back face down, the newest card at the bottom, so the old order comes round again.
        std::vector<int> list;
        // The cards are listed before any is removed, because removing them would disturb the
        // piles being walked. Waste A, B, C with C newest lists as C, B, A, which leaves A on top
        // of the stock to be drawn first.
        for (int s = kWasteNewest; s <= kWasteOldest; ++s)
            for (auto it = t.Pile(s).rbegin(); it != t.Pile(s).rend(); ++it) list.push_back(*it);
        for (int card : list) {
            t.Remove(card);
            t.Place(kStock, card, false);
        }
    } else if (t.Draw() == 1) {
        while (!t.Empty(kWasteMiddle)) MoveTop(t, kWasteMiddle, kWasteOldest);
        while (!t.Empty(kWasteNewest)) MoveTop(t, kWasteNewest, kWasteMiddle);
        t.SetFaceUp(t.Top(kStock), true);
        MoveTop(t, kStock, kWasteNewest);
    } else {
        // The last draw may find only one or two cards. Slot 12 is emptied onto 13 before 11, so
        // the earlier waste stays in order with its newest card on top.
        const int n = std::min(3, t.Size(kStock));
        while (!t.Empty(kWasteMiddle)) MoveTop(t, kWasteMiddle, kWasteOldest);
        while (!t.Empty(kWasteNewest)) MoveTop(t, kWasteNewest, kWasteOldest);
        for (int i = 0; i < n; ++i) {
            t.SetFaceUp(t.Top(kStock), true);
            MoveTop(t, kStock, kWasteNewest);
        }
        // Spread the drawn cards: the newest stays on 11, the one before on 12, the oldest on 13.
        auto spread = [&t](int to) {
            const int card = t.CardAt(kWasteNewest, t.Size(kWasteNewest) - 2);
            t.Remove(card);
            t.Place(to, card, true);
        };
        // Three drawn cards a, b, c lie on 11 with c on top: b goes to 12, then a, again second
        // from the top, to 13. With two cards the older goes to 13 and the closing ShiftWaste
        // brings it to 12. With one, that shift fills 12 from the earlier waste.
        if (n == 3) spread(kWasteMiddle);
        if (n >= 2) spread(kWasteOldest);
    }
    ShiftWaste(t);
}

void MoveCards(Table& t, const Move& m) {
    // A copy, because each Remove shortens the source pile. Cards are placed lowest first, so the
    // run keeps its order.
    const std::vector<uint8_t> run(t.Pile(m.from).begin() + m.index, t.Pile(m.from).end());
    for (uint8_t card : run) {
        t.Remove(card);
        t.Place(m.to, card, true);
    }
    if (IsTableau(m.from) && !t.Empty(m.from)) t.SetFaceUp(t.Top(m.from), true);
    // Two passes are needed when only slot 13 holds cards: the first lifts its top card to 12, the
    // second carries that on to 11 and refills 12.
    if (!IsWon(t)) {
        ShiftWaste(t);  // at the end of the move
        ShiftWaste(t);  // and in the after-move handling
    }
}

}  // namespace

// A card is recorded when its old position now holds another card or none, or when its face has
// turned. The uncovered tableau card is thus recorded as well, though it stayed in place.
Undo Apply(Table& t, const Move& m) {
    if (const std::string why = WhyIllegal(t, m); !why.empty())
        throw std::invalid_argument(m.ToString().append(": ").append(why));
    const Table before = t;
    if (m.IsTouch()) {
        StockTouch(t);
    } else {
        MoveCards(t, m);
    }
    Undo undo;
    for (int p = 0; p < kPiles; ++p)
        for (int i = 0; i < before.Size(p); ++i) {
            const int card = before.CardAt(p, i);
            if (t.CardAt(p, i) != card || t.FaceUp(card) != before.FaceUp(card))
                undo.cards.push_back({static_cast<uint8_t>(card), static_cast<int8_t>(p),
                                      static_cast<uint8_t>(i), before.FaceUp(card)});
        }
    return undo;
}

// Expects the table exactly as the matching Apply left it.
void Revert(Table& t, const Undo& undo) {
    // Every card the move left in place keeps its position, so putting the others back in the order of
    // their old positions rebuilds each pile.
    for (const auto& w : undo.cards) t.Remove(w.card);
    std::vector<Undo::Was> order = undo.cards;
    // Lower positions must go in first, because Insert clamps an index past the end: putting 6 and
    // then 5 into a pile of four would swap the two cards.
    std::sort(order.begin(), order.end(), [](const Undo::Was& a, const Undo::Was& b) {
        return a.pile != b.pile ? a.pile < b.pile : a.index < b.index;
    });
    for (const auto& w : order) {
        t.Insert(w.pile, w.index, w.card);
        t.SetFaceUp(w.card, w.up);
    }
}

// Slot 12 is moved up before 13 refills it; the other way round, the card just arrived from 13
// would go on to 11 ahead of the older occupant of 12.
void ShiftWaste(Table& t) {
    if (!t.Empty(kWasteMiddle) && !t.Empty(kWasteNewest)) return;
    if (!t.Empty(kWasteMiddle)) MoveTop(t, kWasteMiddle, kWasteNewest);
    if (!t.Empty(kWasteOldest)) MoveTop(t, kWasteOldest, kWasteMiddle);
}

// Counts cards only and relies on the placement rules for suit and order.
bool IsWon(const Table& t) {
    for (int f = kFirstFoundation; f <= kLastFoundation; ++f)
        if (t.Size(f) != 13) return false;
    return true;
}

int FoundationOfSuit(const Table& t, int suit) {
    for (int f = kFirstFoundation; f <= kLastFoundation; ++f)
        if (!t.Empty(f) && SuitOf(t.Top(f)) == suit) return f;
    return -1;
}

int FoundationFor(const Table& t, int card) {
    if (RankOf(card) == 1) {
        for (int f = kFirstFoundation; f <= kLastFoundation; ++f)
            if (t.Empty(f)) return f;
        return -1;
    }
    const int f = FoundationOfSuit(t, SuitOf(card));
    // The -1 test comes first, since Top would index the piles with it.
    return f >= 0 && FoundationTakes(t.Top(f), card) ? f : -1;
}

std::array<int, 4> FoundationRanks(const Table& t) {
    std::array<int, 4> ranks{};
    for (int f = kFirstFoundation; f <= kLastFoundation; ++f)
        if (!t.Empty(f)) ranks[static_cast<size_t>(SuitOf(t.Top(f)))] = RankOf(t.Top(f));
    return ranks;
}

// With clubs at 3 and spades at 6 the lower black rank is 3, so the 5H may go (5 - 3 = 2) and the
// 6H may not (6 - 3 = 3). An empty foundation counts as 0, so aces and twos pass at the start.
bool SafeToCollect(const std::array<int, 4>& ranks, int card) {
    // Suits 0 and 2 are black, 1 and 3 red.
    const int otherLow = IsRed(card) ? std::min(ranks[0], ranks[2]) : std::min(ranks[1], ranks[3]);
    return std::abs(RankOf(card) - otherLow) < 3;
}

namespace {

// The scene's `Card::Test`: a face-up card onto a pile whose top, if any, is face up too.
bool Fits(const Table& t, int card, int pile) {
    const int top = t.Top(pile);
    return t.FaceUp(card) && (top == kNoCard || t.FaceUp(top)) && PileTakes(pile, top, card);
}

}  // namespace

// Both checks run for one tableau pile before the next, so a tableau move from pile 0 is offered
// ahead of a foundation move from pile 1.
std::optional<Move> Hint(const Table& t, bool foundationsOpen) {
    for (int i = kFirstTableau; i <= kLastTableau; ++i) {
        if (const int top = t.Top(i); top != kNoCard && foundationsOpen)
            for (int f = kFirstFoundation; f <= kLastFoundation; ++f)
                if (Fits(t, top, f)) return Move::Cards(i, t.Size(i) - 1, f);
        const int first = t.FirstUpIndex(i);
        if (first < 0) continue;
        const int card = t.CardAt(i, first);
        // A king already at the bottom would only swap one empty pile for another.
        if (RankOf(card) == 1 || (RankOf(card) == 13 && first == 0)) continue;
        for (int j = kFirstTableau; j <= kLastTableau; ++j)
            if (j != i && Fits(t, card, j)) return Move::Cards(i, first, j);
    }
    for (int f = kFirstFoundation; f <= kLastFoundation; ++f) {
        // A full foundation is skipped because rank 14 would spill into the next suit: CardOf(0,
        // 14) is 13, the ace of hearts.
        if (t.Empty(f) || t.Size(f) >= 13) continue;
        const int wanted = CardOf(SuitOf(t.Top(f)), RankOf(t.Top(f)) + 1);
        for (int k = kFirstTableau; k <= kLastTableau; ++k) {
            const int at = t.PileOf(wanted) == k ? t.IndexOf(wanted) : -1;
            // Only a face-up wanted card with something lying on it matters here; on top of its
            // pile it needs no uncovering.
            if (at < 0 || !t.FaceUp(wanted) || at == t.Size(k) - 1) continue;
            const int above = t.CardAt(k, at + 1);
            for (int j = kFirstTableau; j <= kLastTableau; ++j)
                if (j != k && Fits(t, above, j)) return Move::Cards(k, at + 1, j);
        }
    }
    if (const int slot = t.PlayableWastePile(); slot >= 0) {
        const int card = t.Top(slot);
        for (int f = kFirstFoundation; f <= kLastFoundation && foundationsOpen; ++f)
            if (Fits(t, card, f)) return Move::Cards(slot, t.Size(slot) - 1, f);
        for (int p = kFirstTableau; p <= kLastTableau; ++p)
            if (Fits(t, card, p)) return Move::Cards(slot, t.Size(slot) - 1, p);
    }
    return std::nullopt;
}

// A position without a card gives -1. Only the top card can go to a foundation, which takes one
// card at a time.
int DoubleTapTarget(const Table& t, int pile, int index) {
    const int card = t.CardAt(pile, index);
    if (card == kNoCard) return -1;
    if (index == t.Size(pile) - 1)
        for (int f = kFirstFoundation; f <= kLastFoundation; ++f)
            if (Fits(t, card, f)) return f;
    const bool bottomKing = RankOf(card) == 13 && index == 0 && IsTableau(pile);
    if (!bottomKing)
        for (int p = kFirstTableau; p <= kLastTableau; ++p)
            if (Fits(t, card, p)) return p;
    // The loop above already tried empty piles for other cards, so this one finds a target only
    // for the king it skipped.
    for (int p = kFirstTableau; p <= kLastTableau; ++p)
        if (t.Empty(p) && Fits(t, card, p)) return p;
    return -1;
}

// Needs the table as it was before the move, because an empty stock is what tells turning the
// waste back from drawing.
int ScoreOf(const Table& before, const Move& m) {
    if (m.IsTouch()) {
        if (!before.Empty(kStock)) return kDrawScore;
        return before.PlayableWastePile() >= 0 ? kTurnBackScore : 0;
    }
    if (IsTableau(m.to)) return kTableauDropScore;
    if (IsFoundation(m.to)) return kFoundationCardScore;
    return 0;
}

// The equal-pile case is tested first and so wins for every kind of pile. Pairs not listed, such
// as tableau to tableau, give 0.
int PointsOf(int from, int to) {
    if (from == to) return 5;
    if (IsWaste(from) && IsTableau(to)) return 5;
    if (IsWaste(from) && IsFoundation(to)) return 10;
    if (IsTableau(from) && IsFoundation(to)) return 10;
    if (IsFoundation(from) && !IsFoundation(to)) return 10;
    return 0;
}

}  // namespace Tervalo::rules
