/*
 * Replays move tokens on a Klondike table kept as one vector of cards per pile, the back of each
 * vector being the top card. Apply splits a token and hands it to StockTouch or MoveCards, which
 * check it before they change anything, so a refused token leaves the table as it was. Face-up
 * state is stored per card, not per pile, so it travels with a card and changes only on a deal,
 * draw, turn-back or uncovering. The waste is spread over slots 11 to 13, newest card in 11, and
 * Shift restores that fan after changes.
 */
#include "TokenTable.h"

#include <charconv>

namespace solver {

namespace {

// The whole text must be consumed, so "12x" fails although from_chars would read 12 from it.
bool ParseInt(std::string_view s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

bool IsFoundation(int pile) { return pile >= kFirstFoundationPile && pile < kFirstWastePile; }
bool IsTableau(int pile) { return pile >= 0 && pile < kTableau; }

}  // namespace

// Any draw count other than 3 is played as draw one.
TokenTable::TokenTable(const DealOrder& deal, int draw) : draw_(draw == 3 ? 3 : 1) {
    DealtTable t = Lay(deal);
    for (int p = 0; p < kTableau; ++p) {
        piles_[p] = t.tableau[p];
        up_[piles_[p].back()] = true;
    }
    // The stock lists bottom first, so the card drawn first is last.
    piles_[kStockPile].assign(t.stockDrawOrder.rbegin(), t.stockDrawOrder.rend());
}

std::string TokenTable::MoveToken(int from, int index, int to) {
    return "T:" + std::to_string(from) + "-" + std::to_string(index) + "-" + std::to_string(to);
}

// Counting is enough because MoveCards lets a foundation grow only by suit and rank from the Ace,
// so 13 cards mean a complete suit.
bool TokenTable::Won() const {
    for (int f = kFirstFoundationPile; f < kFirstWastePile; ++f)
        if (piles_[f].size() != 13) return false;
    return true;
}

int TokenTable::PlayableWastePile() const {
    for (int s = kFirstWastePile; s < kStockPile; ++s)
        if (!piles_[s].empty()) return s;
    return -1;
}

// Foundations have no fixed suit; a pile belongs to whichever suit its top card shows, and an
// empty one to none.
int TokenTable::FoundationOfSuit(int suit) const {
    for (int f = kFirstFoundationPile; f < kFirstWastePile; ++f)
        if (!piles_[f].empty() && SuitOf(piles_[f].back()) == suit) return f;
    return -1;
}

int TokenTable::FoundationFor(int card) const {
    if (RankOf(card) == 1) {
        for (int f = kFirstFoundationPile; f < kFirstWastePile; ++f)
            if (piles_[f].empty()) return f;
        return -1;
    }
    int f = FoundationOfSuit(SuitOf(card));
    if (f >= 0 && RankOf(piles_[f].back()) == RankOf(card) - 1) return f;
    return -1;
}

void TokenTable::MoveTop(int from, int to) {
    piles_[to].push_back(piles_[from].back());
    piles_[from].pop_back();
}

// Closes gaps in the waste fan: the game runs this after every move.
void TokenTable::Shift() {
    auto& s11 = piles_[11];
    auto& s12 = piles_[12];
    auto& s13 = piles_[13];
    // One call moves a card at most one slot along. If only slot 13 holds cards, the first call
    // brings its top to 12, and a second brings it to 11 and refills 12.
    if (!s12.empty() && !s11.empty()) return;
    if (!s12.empty()) MoveTop(12, 11);
    if (!s13.empty()) MoveTop(13, 12);
}

bool TokenTable::StockTouch(std::string* error) {
    auto& stock = piles_[kStockPile];
    if (stock.empty()) {
        // Collects from the newest card to the oldest. With A, B, C, D drawn singly, 13 holds A B,
        // 12 holds C and 11 holds D; the list becomes D C B A, so A is on top of the stock and
        // comes out first again. A turn-back draws no card itself.
        std::vector<uint8_t> list;
        for (int s = kFirstWastePile; s < kStockPile; ++s)
            for (auto it = piles_[s].rbegin(); it != piles_[s].rend(); ++it) list.push_back(*it);
        if (list.empty()) {
            if (error) *error = "stock touch with stock and waste empty";
            return false;
        }
        for (int s = kFirstWastePile; s < kStockPile; ++s) piles_[s].clear();
        for (uint8_t c : list) up_[c] = false;
        stock = list;  // first collected card at the bottom
        ++turnBacks_;
    } else if (draw_ == 1) {
        while (!piles_[12].empty()) MoveTop(12, 13);
        while (!piles_[11].empty()) MoveTop(11, 12);
        up_[stock.back()] = true;
        MoveTop(kStockPile, 11);
    } else {
        // The last draw before a turn-back may find only one or two cards. Slot 12 is emptied into
        // 13 before slot 11 because its card is older.
        int n = std::min<int>(3, static_cast<int>(stock.size()));
        while (!piles_[12].empty()) MoveTop(12, 13);
        while (!piles_[11].empty()) MoveTop(11, 13);
        for (int i = 0; i < n; ++i) {
            up_[stock.back()] = true;
            MoveTop(kStockPile, 11);
        }
        // Slot 11 now holds all drawn cards, and only the last may stay. For a, b, c, first b goes
        // to 12, then a to 13, leaving c. With two cards, a goes to 13 and the Shift below brings
        // it on to 12.
        auto& s11 = piles_[11];
        if (n == 3) {
            piles_[12].push_back(s11[s11.size() - 2]);
            s11.erase(s11.end() - 2);
        }
        if (n >= 2) {
            piles_[13].push_back(s11[s11.size() - 2]);
            s11.erase(s11.end() - 2);
        }
    }
    ++touches_;
    Shift();
    return true;
}

bool TokenTable::MoveCards(int from, int index, int to, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    // Any pile but the stock can give cards, foundations included, but only tableau piles and
    // foundations can receive them.
    if (from < 0 || from >= kStockPile || to < 0 || to >= kFirstWastePile) return fail("pile out of range");
    // Also keeps source and target distinct vectors, which the insert below relies on, since it
    // reads from one while growing the other.
    if (from == to) return fail("move onto the same pile");
    auto& src = piles_[from];
    if (index < 0 || index >= static_cast<int>(src.size())) return fail("no card at that index");
    const int card = src[index];
    const int count = static_cast<int>(src.size()) - index;
    if (!up_[card]) return fail("card is face down");
    if (!IsTableau(from) && count != 1) return fail("only the top card of this pile can be taken");
    if (from == 12 && !piles_[11].empty()) return fail("waste card is covered");
    if (from == 13 && (!piles_[11].empty() || !piles_[12].empty())) return fail("waste card is covered");
    // Checks each neighbouring pair from the picked card to the top: colours alternate and ranks
    // fall by one, as in red 9, black 8, red 7. A single card passes without a check.
    for (int i = index; i + 1 < static_cast<int>(src.size()); ++i) {
        int lo = src[i], hi = src[i + 1];
        if (!up_[hi] || IsRed(lo) == IsRed(hi) || RankOf(lo) != RankOf(hi) + 1) return fail("not a run");
    }
    auto& dst = piles_[to];
    if (!dst.empty() && !up_[dst.back()]) return fail("target top card is face down");
    if (IsFoundation(to)) {
        if (count != 1) return fail("a foundation takes one card");
        if (dst.empty() ? RankOf(card) != 1
                        : (SuitOf(dst.back()) != SuitOf(card) || RankOf(dst.back()) + 1 != RankOf(card)))
            return fail("foundation refuses the card");
    } else {
        if (dst.empty() ? RankOf(card) != 13
                        : (IsRed(dst.back()) == IsRed(card) || RankOf(dst.back()) != RankOf(card) + 1))
            return fail("tableau pile refuses the card");
    }
    // Every check is done by here; nothing below can refuse the move.
    dst.insert(dst.end(), src.begin() + index, src.end());
    src.resize(static_cast<size_t>(index));
    // Uncovering turns the card at once, so no token exists for it.
    if (IsTableau(from) && !src.empty()) up_[src.back()] = true;
    // Two shifts are needed when a move leaves a gap that one step cannot close; see Shift.
    if (!Won()) {
        Shift();  // at the end of the move
        Shift();  // and in the after-move handling
    }
    return true;
}

bool TokenTable::Apply(std::string_view token, std::string* error) {
    size_t colon = token.find(':');
    // Exactly one colon is accepted.
    if (colon == std::string_view::npos || token.find(':', colon + 1) != std::string_view::npos) {
        if (error) *error = "malformed token";
        return false;
    }
    std::string_view kind = token.substr(0, colon), rest = token.substr(colon + 1);
    if (kind == "M") {
        int pile = -1;
        if (!ParseInt(rest, pile) || pile != kStockPile) {
            if (error) *error = "stock touch names another pile";
            return false;
        }
        return StockTouch(error);
    }
    if (kind == "T") {
        int v[3];
        for (int i = 0; i < 3; ++i) {
            size_t dash = rest.find('-');
            // The last number takes all the remaining text, so in "T:3-5-8-2" it is "8-2", which
            // ParseInt refuses. "T:3-5--2" does parse, as -2, and is stopped by the range check in
            // MoveCards.
            std::string_view part = i < 2 ? rest.substr(0, dash) : rest;
            if ((i < 2 && dash == std::string_view::npos) || !ParseInt(part, v[i])) {
                if (error) *error = "malformed move token";
                return false;
            }
            if (i < 2) rest = rest.substr(dash + 1);
        }
        return MoveCards(v[0], v[1], v[2], error);
    }
    if (error) *error = "unknown token kind";
    return false;
}

}  // namespace solver
