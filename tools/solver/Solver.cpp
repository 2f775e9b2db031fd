#include "Solver.h"

#include <algorithm>
#include <bit>
#include <queue>
#include <stdexcept>

#include "cardtable/rules/KlondikeRules.h"

namespace solver {

const char* OutcomeName(Outcome o) {
    switch (o) {
        case Outcome::Won:
            return "won";
        case Outcome::Lost:
            return "lost";
        case Outcome::Unknown:
            break;
    }
    return "unknown";
}

namespace {

constexpr int kMaxPile = 20;  // 6 face-down cards and a run from King to Ace

uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct Keys {
    uint64_t talon[kCards];
    Keys() {
        Rng rng(0x6b6c6f6e64696b65ull);
        for (auto& k : talon) k = rng.Next();
    }
};
const Keys& TheKeys() {
    static const Keys keys;
    return keys;
}

struct Pile {
    uint8_t c[kMaxPile];
    uint8_t n = 0;
    uint8_t down = 0;  // cards [0, down) lie face down
    uint8_t Top() const { return c[n - 1]; }
};

// The talon is the stock and the waste as one list in drawing order: talon[0, pos) is the waste with
// talon[pos - 1] its playable card, talon[pos, size) the stock. Drawing only moves pos, a turn-back sets it
// to 0, playing the waste card removes talon[pos - 1].
struct State {
    Pile t[kTableau];
    uint8_t talon[kStockCards];
    uint8_t tn = 0;
    uint8_t pos = 0;
    uint8_t found[4] = {0, 0, 0, 0};
    uint64_t pileHash[kTableau];
    uint64_t talonHash = 0;

    void RehashPile(int i) {
        const Pile& p = t[i];
        uint64_t h = 0x9ae16a3b2f90404full + p.down;
        for (int k = 0; k < p.n; ++k) h = (h ^ (p.c[k] + 1u)) * 0x100000001b3ull;
        pileHash[i] = Mix(h + p.n);
    }
    // Tableau piles are added up, so two states that differ only in the order of their piles meet in the
    // table as one. Where the stock stands is left out: StockClass tells it apart.
    uint64_t Hash() const {
        uint64_t h = talonHash;
        for (int i = 0; i < kTableau; ++i) h += pileHash[i];
        h = Mix(h);
        return h ? h : 1;  // 0 marks a free slot of the table
    }
    // Where the stock stands counts only as far as it changes which cards can still be brought up. With draw
    // one every card can, at any time: 0. With draw three a stock at a multiple of three (or at its end)
    // reaches the same cards as a fresh turn-back (0); any other position reaches those and more, and
    // position p reaches all that p + 3 does.
    int StockClass(int draw) const {
        if (draw == 1 || pos % 3 == 0 || pos == tn) return 0;
        return pos;
    }
    int Home() const { return found[0] + found[1] + found[2] + found[3]; }
    bool Fits(int card) const { return found[SuitOf(card)] == RankOf(card) - 1; }
    void RemoveTalon(int index) {
        talonHash ^= TheKeys().talon[talon[index]];
        for (int k = index; k + 1 < tn; ++k) talon[k] = talon[k + 1];
        --tn;
    }
    void PopTableau(int i, int count) {
        Pile& p = t[i];
        p.n = static_cast<uint8_t>(p.n - count);
        if (p.n < p.down) p.down = p.n;
        if (p.n > 0 && p.down == p.n) --p.down;  // the newly exposed card turns up
        RehashPile(i);
    }
    void PushTableau(int i, const uint8_t* cards, int count) {
        Pile& p = t[i];
        for (int k = 0; k < count; ++k) p.c[p.n++] = cards[k];
        RehashPile(i);
    }
};

// A state in 64 bytes, for the best-first search, which keeps every state it has still to expand: the
// tableau cards pile by pile, then the talon, and for each pile its length and face-down count. The
// foundations are the cards missing from both.
struct Packed {
    uint8_t cards[kCards];
    uint8_t pile[kTableau];  // length | face-down count << 5
    uint8_t tn;
    uint8_t pos;
    uint8_t unused[3];
};
static_assert(sizeof(Packed) == 64);

Packed Pack(const State& s) {
    Packed p{};
    int at = 0;
    for (int i = 0; i < kTableau; ++i) {
        const Pile& pile = s.t[i];
        std::copy(pile.c, pile.c + pile.n, p.cards + at);
        at += pile.n;
        p.pile[i] = static_cast<uint8_t>(pile.n | pile.down << 5);
    }
    std::copy(s.talon, s.talon + s.tn, p.cards + at);
    p.tn = s.tn;
    p.pos = s.pos;
    return p;
}

State Unpack(const Packed& p) {
    State s;
    int at = 0;
    int present[4] = {0, 0, 0, 0};
    for (int i = 0; i < kTableau; ++i) {
        Pile& pile = s.t[i];
        pile.n = p.pile[i] & 31;
        pile.down = static_cast<uint8_t>(p.pile[i] >> 5);
        std::copy(p.cards + at, p.cards + at + pile.n, pile.c);
        at += pile.n;
        for (int k = 0; k < pile.n; ++k) ++present[SuitOf(pile.c[k])];
        s.RehashPile(i);
    }
    s.tn = p.tn;
    s.pos = p.pos;
    std::copy(p.cards + at, p.cards + at + s.tn, s.talon);
    for (int k = 0; k < s.tn; ++k) {
        ++present[SuitOf(s.talon[k])];
        s.talonHash ^= TheKeys().talon[s.talon[k]];
    }
    for (int suit = 0; suit < 4; ++suit) s.found[suit] = static_cast<uint8_t>(13 - present[suit]);
    return s;
}

enum class Kind : uint8_t { TabFound, TabTab, WasteFound, WasteTab, FoundTab };

struct Move {
    Kind kind;
    uint8_t from;   // tableau pile, suit (FoundTab)
    uint8_t to;     // tableau pile
    uint8_t count;  // cards moved (TabTab)
    uint8_t q;      // talon position that puts the card on top (waste moves)
    int8_t score;
};

// What the search tries as one step: a move, or two when the first only makes room for the second.
struct Choice {
    Move first;
    Move second;
    bool two;
};

void Apply(State& s, const Move& m) {
    switch (m.kind) {
        case Kind::TabFound: {
            int card = s.t[m.from].Top();
            s.found[SuitOf(card)]++;
            s.PopTableau(m.from, 1);
            break;
        }
        case Kind::TabTab: {
            const Pile& p = s.t[m.from];
            uint8_t buf[kMaxPile];
            std::copy(p.c + p.n - m.count, p.c + p.n, buf);
            s.PopTableau(m.from, m.count);
            s.PushTableau(m.to, buf, m.count);
            break;
        }
        case Kind::WasteFound:
        case Kind::WasteTab: {
            uint8_t card = s.talon[m.q - 1];
            s.RemoveTalon(m.q - 1);
            s.pos = static_cast<uint8_t>(m.q - 1);
            if (m.kind == Kind::WasteFound)
                s.found[SuitOf(card)]++;
            else
                s.PushTableau(m.to, &card, 1);
            break;
        }
        case Kind::FoundTab: {
            uint8_t card = static_cast<uint8_t>(CardOf(m.from, s.found[m.from]));
            s.found[m.from]--;
            s.PushTableau(m.to, &card, 1);
            break;
        }
    }
}

// No card could ever need this one on the tableau: the cards that could lie on it, and those that could lie
// on them, are home already.
bool SafeHome(const State& s, int card) {
    int r = RankOf(card);
    if (r <= 2) return true;
    int suit = SuitOf(card);
    int o1 = (suit + 1) % 4, o2 = (suit + 3) % 4, same = (suit + 2) % 4;
    return s.found[o1] >= r - 1 && s.found[o2] >= r - 1 && s.found[same] >= r - 2;
}

struct Reach {
    uint8_t q;
    uint8_t cost;  // stock touches
};

// Every talon position the stock can be brought to, with the touches it takes.
int Reachable(const State& s, int draw, Reach* out) {
    int n = 0;
    bool seen[kStockCards + 1] = {};
    auto add = [&](int q, int cost) {
        if (q >= 1 && !seen[q]) {
            seen[q] = true;
            out[n++] = {static_cast<uint8_t>(q), static_cast<uint8_t>(cost)};
        }
    };
    add(s.pos, 0);
    int p = s.pos, cost = 0;
    while (p < s.tn) {
        p = std::min<int>(p + draw, s.tn);
        add(p, ++cost);
    }
    if (s.tn > 0) {
        p = 0;
        ++cost;  // the turn-back
        while (p < s.tn) {
            p = std::min<int>(p + draw, s.tn);
            add(p, ++cost);
        }
    }
    return n;
}

// Which events can ever happen from a position, ignoring that a parent holds one card at a time: the least
// sets of events closed under the rules below. A card's departure (from its place on the tableau, or out of
// the talon) needs earlier events: the card on top of it leaves (so that it turns up or comes to the top),
// the lower cards of its suit go home (to follow them), a parent card comes to lie free on top of a pile (to
// take it), or a pile empties (for a King). A card outside the sets never gets there, so the sets only err
// towards "maybe".
class Relaxation {
public:
    Relaxation(const State& s, int draw, bool returns) : s_(s), draw_(draw), returns_(returns) {
        for (int suit = 0; suit < 4; ++suit)
            for (int r = 1; r <= s.found[suit]; ++r) {
                where_[CardOf(suit, r)] = kHome;
                homeNow_ |= 1ull << CardOf(suit, r);
                if (returns_ && r > 1)
                    onHomeCard_ |=
                        1ull << CardOf((suit + 1) % 4, r - 1) | 1ull << CardOf((suit + 3) % 4, r - 1);
            }
        for (int i = 0; i < kTableau; ++i) {
            const Pile& p = s.t[i];
            bottom_[i] = p.n ? p.c[0] : -1;
            for (int k = 0; k < p.n; ++k) {
                int c = p.c[k];
                where_[c] = kTab;
                above_[c] = static_cast<int8_t>(k + 1 < p.n ? p.c[k + 1] : -1);
                beneath_[c] = static_cast<int8_t>(k > 0 ? p.c[k - 1] : -1);
                pileOf_[c] = static_cast<int8_t>(i);
                if (k < p.down) faceDown_ |= 1ull << c;
            }
        }
        for (int k = 0; k < s.tn; ++k) {
            int c = s.talon[k];
            where_[c] = kTalon;
            above_[c] = beneath_[c] = pileOf_[c] = -1;
            talonAt_[c] = static_cast<int8_t>(k);
            talonCards_ |= 1ull << c;
        }
        if (draw_ == 3) {
            Reach reach[2 * kStockCards + 2];
            int n = Reachable(s, draw_, reach);
            for (int k = 0; k < n; ++k) reachNow_ |= 1ull << s.talon[reach[k].q - 1];
        }
    }

    // Closes the sets, with one card (or none, -1) held in its place throughout.
    void Close(int frozen) {
        gone_ = home_ = homeNow_;  // cards home count as gone
        laid_ = 0;
        firstOut_ = kStockCards;
        // A card is looked at again only when something it depends on has changed.
        uint64_t open = ~homeNow_ & ((1ull << kCards) - 1);
        if (frozen >= 0) open &= ~(1ull << frozen);
        uint64_t queued = open;
        while (queued) {
            const int c = std::countr_zero(queued);
            const uint64_t bit = 1ull << c;
            queued &= queued - 1;
            uint64_t wake = 0;
            const bool uncovered = where_[c] == kTalon ? InReach(c) : OnTop(c);
            if (!(home_ & bit) && uncovered && LowerHome(c)) {
                home_ |= bit;
                if (RankOf(c) < 13) wake |= bit << 1;  // the next card of the suit may follow
                if (where_[c] == kTalon) wake |= TalonLeaves(c);
            }
            if (where_[c] == kTalon && !(laid_ & bit) && uncovered && CanLay(c)) {
                laid_ |= bit;
                wake |= TalonLeaves(c) | FreedFor(c);
            }
            if (!(gone_ & bit) && (!(faceDown_ & bit) || uncovered) &&
                ((home_ & bit) || (laid_ & bit) || (where_[c] == kTab && CanLay(c)))) {
                gone_ |= bit;
                const int under = beneath_[c];
                if (under >= 0)
                    wake |= 1ull << under | FreedFor(under);
                else if (where_[c] == kTab)
                    wake |= kKings;  // the pile can empty
            }
            if ((gone_ & home_ & bit) && (where_[c] == kTab || (laid_ & bit))) open &= ~bit;
            queued |= wake & open;
        }
    }

    bool AllCanGoHome() const { return home_ == (1ull << kCards) - 1; }

    // Twins (same colour and rank) lie one above the other in a pile. The lower one must leave its place at
    // some time: onto a parent, or home. Until then the upper one has left and lies home or on a parent;
    // if neither twin can get home before the lower one leaves and only one parent can ever lie free by
    // then, the two need that parent at once, and the lower twin never leaves.
    bool TwinsShareOneParent() {
        for (int i = 0; i < kTableau; ++i) {
            const Pile& p = s_.t[i];
            for (int k = 0; k + 1 < p.n; ++k) {
                int lower = p.c[k];
                int r = RankOf(lower);
                if (r == 13) continue;
                int twin = CardOf((SuitOf(lower) + 2) % 4, r);
                if (where_[twin] != kTab || pileOf_[twin] != i || !Above(twin, lower)) continue;
                Close(lower);
                if (LowerHome(lower) || (home_ >> twin & 1)) continue;
                int suit = SuitOf(lower);
                int p1 = CardOf((suit + 1) % 4, r + 1), p2 = CardOf((suit + 3) % 4, r + 1);
                if (FreeTop(p1) + FreeTop(p2) <= 1) return true;
            }
        }
        return false;
    }

private:
    enum : uint8_t { kTab, kTalon, kHome };
    static constexpr uint64_t kKings = 1ull << 12 | 1ull << 25 | 1ull << 38 | 1ull << 51;
    // The cards that may now find a parent since q came to lie free: its two children, and (a foundation
    // card can come back once the cards above it there find places) the lower cards of q's colour.
    uint64_t FreedFor(int q) const {
        const int r = RankOf(q), suit = SuitOf(q);
        uint64_t wake = 0;
        if (r > 1) wake |= 1ull << CardOf((suit + 1) % 4, r - 1) | 1ull << CardOf((suit + 3) % 4, r - 1);
        if (r > 3) {
            const uint64_t low = (1ull << (r - 3)) - 1;
            wake |= (low << (suit * 13) | low << (((suit + 2) % 4) * 13)) & onHomeCard_;
        }
        return wake;
    }
    // Talon card c can leave: the cards after it may shift into reach, the one before it may come up last.
    uint64_t TalonLeaves(int c) {
        const int k = talonAt_[c];
        uint64_t wake = k > 0 ? 1ull << s_.talon[k - 1] : 0;
        if (k < firstOut_) {
            firstOut_ = k;
            wake |= talonCards_;
        }
        return wake;
    }
    bool In(uint64_t set, int c) const { return ((set >> c) & 1) != 0; }
    // Whether a talon card can ever be brought up. With draw three a card the stock does not reach now needs
    // a card drawn before it to leave the talon (which shifts it), or the card drawn next after it to leave
    // (which leaves it on top of the waste, or last).
    bool InReach(int c) const {
        if (draw_ == 1 || In(reachNow_, c)) return true;
        int k = talonAt_[c];
        if (firstOut_ < k) return true;
        return k + 1 < s_.tn && In(laid_ | home_, s_.talon[k + 1]);
    }
    bool OnTop(int q) const { return above_[q] < 0 || In(gone_, above_[q]); }
    bool Above(int upper, int lower) const {
        for (int c = above_[lower]; c >= 0; c = above_[c])
            if (c == upper) return true;
        return false;
    }
    bool LowerHome(int c) const {
        uint64_t lower = ((1ull << (RankOf(c) - 1)) - 1) << (SuitOf(c) * 13);
        return (home_ & lower) == lower;
    }
    // q can come to lie free on top of a tableau pile; a card on a foundation is taken as free.
    bool FreeOrHome(int q) const {
        return where_[q] == kHome || (where_[q] == kTab ? OnTop(q) : In(laid_, q));
    }
    bool FreeTop(int q) const {
        if (where_[q] != kHome) return FreeOrHome(q);
        if (!returns_) return false;
        // Back from a foundation: each card above it there must find a place on the tableau first.
        int suit = SuitOf(q);
        for (int h = RankOf(q) + 1; h <= s_.found[suit] && h < 13; ++h)
            if (!FreeOrHome(CardOf((suit + 1) % 4, h + 1)) && !FreeOrHome(CardOf((suit + 3) % 4, h + 1)))
                return false;
        return true;
    }
    bool EmptyPile(int except) const {
        for (int i = 0; i < kTableau; ++i)
            if (i != except && (bottom_[i] < 0 || In(gone_, bottom_[i]))) return true;
        return false;
    }
    // The card can move to a parent or, a King, to an empty pile.
    bool CanLay(int c) const {
        int r = RankOf(c), suit = SuitOf(c);
        if (r == 13) return EmptyPile(where_[c] == kTab ? pileOf_[c] : -1);
        int p1 = CardOf((suit + 1) % 4, r + 1), p2 = CardOf((suit + 3) % 4, r + 1);
        return (p1 != beneath_[c] && FreeTop(p1)) || (p2 != beneath_[c] && FreeTop(p2));
    }

    const State& s_;
    int draw_;
    bool returns_;
    int8_t talonAt_[kCards];
    uint64_t reachNow_ = 0;  // talon cards the stock brings up as it lies
    uint64_t talonCards_ = 0;
    uint64_t onHomeCard_ = 0;  // cards whose parent could come back from a foundation
    int firstOut_ = 0;         // the lowest talon place whose card can leave the talon
    uint8_t where_[kCards];
    int8_t above_[kCards], beneath_[kCards], pileOf_[kCards];
    int bottom_[kTableau];
    uint64_t faceDown_ = 0, homeNow_ = 0;
    uint64_t gone_ = 0;  // cards that can leave their place
    uint64_t home_ = 0;  // cards that can go home
    uint64_t laid_ = 0;  // talon cards that can be laid on the tableau
};

// Whether some card can never get home, whatever is played: then the deal is lost.
bool HasStuckCard(const State& s, int draw, bool returns) {
    Relaxation r(s, draw, returns);
    r.Close(-1);
    if (!r.AllCanGoHome()) return true;
    return r.TwinsShareOneParent();
}

class Search {
public:
    Search(const SolveOptions& o)
        : draw_(o.draw == 3 ? 3 : 1),
          budget_(o.budget),
          returns_(o.foundationReturns),
          stuckTest_(o.stuckCardTest) {
        table_.assign(1u << 16, 0);
        seen_.assign(table_.size(), Seen{});
        mask_ = table_.size() - 1;
    }

    Outcome Run(const State& root) {
        states_.reserve(1024);
        states_.resize(1);
        states_[0] = root;
        bool dead = false;
        bool won = Dfs(0, dead);
        bytes = TableBytes() + states_.capacity() * sizeof(State) + moves_.capacity() * sizeof(Choice);
        if (won) return Outcome::Won;
        return aborted_ ? Outcome::Unknown : Outcome::Lost;
    }

    // Best-first over the same moves: the state with the fewest face-down cards and cards away from home
    // goes first, with a little weight on the moves it took to get there so that a plateau of rearranged
    // runs does not swallow the budget; among equals the newest state goes first, a dive rather than a
    // sweep. Finds the wins that a depth-first dive misses when it commits early to a bad line.
    Outcome RunBestFirst(const State& root, uint64_t budget, const Search* dive) {
        struct Node {
            Packed s;
            int32_t parent;
            uint32_t movesBegin;
            uint32_t movesCount;
            int32_t depth;
        };
        std::vector<Node> tree;
        std::vector<Move> edges;
        using Entry = std::pair<int64_t, int32_t>;  // (key, node), smallest first
        std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
        auto done = [&](Outcome o) {
            bytes = TableBytes() + tree.capacity() * sizeof(Node) + edges.capacity() * sizeof(Move) +
                    open.size() * sizeof(Entry);
            return o;
        };
        auto key = [&](const State& s, int32_t index, int32_t depth) {
            int down = 0;
            for (int i = 0; i < kTableau; ++i) down += s.t[i].down;
            int64_t h = 6 * down + (kCards - s.Home()) + depth / 3;
            return (h << 32) + (0x7fffffff - index);
        };
        auto finish = [&](int32_t index) {
            std::vector<Move> tail = path;
            path.clear();
            std::vector<int32_t> chain;
            for (int32_t i = index; i >= 0; i = tree[static_cast<size_t>(i)].parent) chain.push_back(i);
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                const Node& n = tree[static_cast<size_t>(*it)];
                path.insert(path.end(), edges.begin() + n.movesBegin,
                            edges.begin() + n.movesBegin + n.movesCount);
            }
            path.insert(path.end(), tail.begin(), tail.end());
            return done(Outcome::Won);
        };
        uint64_t stop = nodes + budget;
        path.clear();
        State start = root;
        AutoHome(start);
        if (start.Home() == kCards || PlayOut(start)) return finish(-1);
        Insert(start.Hash(), start.StockClass(draw_));
        tree.push_back({Pack(start), -1, 0, static_cast<uint32_t>(path.size()), 0});
        edges = path;
        open.push({key(start, 0, 0), 0});
        std::vector<Choice> moves;
        while (!open.empty()) {
            int32_t index = open.top().second;
            open.pop();
            moves.clear();
            mark_ = 0;
            const State s = Unpack(tree[static_cast<size_t>(index)].s);
            Generate(s, moves);
            for (const Choice& c : moves) {
                if (nodes >= stop) return done(Outcome::Unknown);
                ++nodes;
                State child = s;
                path.clear();
                Play(child, c);
                AutoHome(child);
                if (child.Home() == kCards || PlayOut(child)) return finish(index);
                const uint64_t hash = child.Hash();
                const int stock = child.StockClass(draw_);
                if (Insert(hash, stock) != Visit::New || (dive && dive->ProvedDead(hash, stock)) ||
                    (stuckTest_ && HasStuckCard(child, draw_, returns_)))
                    continue;
                auto at = static_cast<int32_t>(tree.size());
                const int32_t depth = tree[static_cast<size_t>(index)].depth + 1;
                tree.push_back({Pack(child), index, static_cast<uint32_t>(edges.size()),
                                static_cast<uint32_t>(path.size()), depth});
                edges.insert(edges.end(), path.begin(), path.end());
                open.push({key(child, at, depth), at});
            }
        }
        return done(Outcome::Lost);
    }

    std::vector<Move> path;
    uint64_t nodes = 0;
    uint64_t entries = 0;
    uint64_t bytes = 0;  // what the search held at its end: table, states, moves

private:
    uint64_t TableBytes() const {
        return table_.capacity() * sizeof(uint64_t) + seen_.capacity() * sizeof(Seen);
    }

    struct Seen {
        bool fresh = false;
        uint8_t least[3] = {0xff, 0xff, 0xff};  // least stock position seen, by position mod 3
        uint8_t dead = 0;  // bit 0: the fresh stock, bit r: least[r], proven to lead nowhere
    };
    enum class Visit { New, Seen, SeenDead };
    // A state is new unless the same piles were seen with a stock position that reaches at least as much;
    // seen, it is dead if that one was proven to lead nowhere.
    Visit Insert(uint64_t h, int stock) {
        if ((entries + 1) * 2 > table_.size()) Grow();
        const size_t i = Slot(h);
        Seen& v = seen_[i];
        if (table_[i] != h) {
            table_[i] = h;
            v = Seen{};
            ++entries;
        } else if (Covered(v, stock)) {
            return CoveredDead(v, stock) ? Visit::SeenDead : Visit::Seen;
        }
        if (stock == 0) {
            v.fresh = true;
        } else {
            v.least[stock % 3] = static_cast<uint8_t>(stock);
            v.dead &= static_cast<uint8_t>(~(1u << (stock % 3)));  // that mark was for a later position
        }
        return Visit::New;
    }
    // Where state h lies in the table, or the free slot where it would go.
    size_t Slot(uint64_t h) const {
        size_t i = h & mask_;
        while (table_[i] != 0 && table_[i] != h) i = (i + 1) & mask_;
        return i;
    }
    static bool Covered(const Seen& v, int stock) {
        if (stock == 0) return v.fresh || v.least[1] != 0xff || v.least[2] != 0xff;
        return v.least[stock % 3] <= stock;
    }
    static bool CoveredDead(const Seen& v, int stock) {
        if (stock != 0) return (v.dead >> (stock % 3) & 1) != 0;
        return (v.fresh && (v.dead & 1)) || (v.least[1] != 0xff && (v.dead & 2)) ||
               (v.least[2] != 0xff && (v.dead & 4));
    }
    // Marks a state inserted earlier as one from which no win can be reached.
    void MarkDead(uint64_t h, int stock) {
        const size_t i = Slot(h);
        if (table_[i] != h) return;
        Seen& v = seen_[i];
        if (stock == 0)
            v.dead |= 1;
        else if (v.least[stock % 3] == stock)
            v.dead |= static_cast<uint8_t>(1u << (stock % 3));
    }

public:
    // Whether the depth-first search proved this state dead; the best-first search skips those.
    bool ProvedDead(uint64_t h, int stock) const {
        const size_t i = Slot(h);
        return table_[i] == h && Covered(seen_[i], stock) && CoveredDead(seen_[i], stock);
    }

private:
    void Grow() {
        std::vector<uint64_t> old;
        std::vector<Seen> oldSeen;
        old.swap(table_);
        oldSeen.swap(seen_);
        table_.assign(old.size() * 2, 0);
        seen_.assign(table_.size(), Seen{});
        mask_ = table_.size() - 1;
        for (size_t k = 0; k < old.size(); ++k) {
            uint64_t h = old[k];
            if (!h) continue;
            const size_t i = Slot(h);
            table_[i] = h;
            seen_[i] = oldSeen[k];
        }
    }

    // Plays one step of the search and writes its moves on the path.
    void Play(State& s, const Choice& c) {
        Apply(s, c.first);
        path.push_back(c.first);
        if (c.two) {
            Apply(s, c.second);
            path.push_back(c.second);
        }
    }

    // Safe cards go home at once; each is a move of the path.
    void AutoHome(State& s) {
        bool again = true;
        while (again) {
            again = false;
            for (int i = 0; i < kTableau; ++i) {
                const Pile& p = s.t[i];
                if (p.n && s.Fits(p.Top()) && SafeHome(s, p.Top())) {
                    Move m{Kind::TabFound, static_cast<uint8_t>(i), 0, 1, 0, 0};
                    Apply(s, m);
                    path.push_back(m);
                    again = true;
                }
            }
            // Taking a card out of the talon changes which cards a draw of three reaches, so only draw
            // one sends the waste card home unasked.
            if (draw_ == 1 && s.pos > 0) {
                int card = s.talon[s.pos - 1];
                if (s.Fits(card) && SafeHome(s, card)) {
                    Move m{Kind::WasteFound, 0, 0, 1, s.pos, 0};
                    Apply(s, m);
                    path.push_back(m);
                    again = true;
                }
            }
        }
    }

    // With every tableau card face up the game is usually won by sending cards home one by one; trying that
    // first saves searching the many orders of an open end game.
    bool PlayOut(const State& start) {
        for (int i = 0; i < kTableau; ++i)
            if (start.t[i].down) return false;
        State s = start;
        size_t mark = path.size();
        int idle = 0;
        while (s.Home() < kCards) {
            bool moved = false;
            for (int i = 0; i < kTableau; ++i)
                if (s.t[i].n && s.Fits(s.t[i].Top())) {
                    Move m{Kind::TabFound, static_cast<uint8_t>(i), 0, 1, 0, 0};
                    Apply(s, m);
                    path.push_back(m);
                    moved = true;
                }
            if (moved) continue;
            // Bring up the next talon card that fits, if a pass through the stock has one.
            Reach reach[2 * kStockCards + 2];
            int n = Reachable(s, draw_, reach);
            int best = -1;
            for (int k = 0; k < n; ++k)
                if (s.Fits(s.talon[reach[k].q - 1]) && (best < 0 || reach[k].cost < reach[best].cost))
                    best = k;
            if (best < 0 || ++idle > kCards) {
                path.resize(mark);
                return false;
            }
            Move m{Kind::WasteFound, 0, 0, 1, reach[best].q, 0};
            Apply(s, m);
            path.push_back(m);
        }
        return true;
    }

    // The moves that use what `first` made free on pile `target`, each joined to it: any card that can come
    // to lie on the new top card (from the tableau, the talon or a foundation), or a King into the pile that
    // `first` emptied. A card that leaves the twin of the new top card may look like a pointless swap, but
    // it frees that twin, so it stays.
    void AddWithTaker(const State& s, const Move& first, int target, std::vector<Choice>& out) {
        State a = s;
        Apply(a, first);
        const Pile& t = a.t[target];
        const bool king = t.n == 0;
        const int want = king ? 13 : RankOf(t.Top()) - 1;
        const bool wantRed = king ? false : !IsRed(t.Top());
        if (want < 1) return;
        auto matches = [&](int c) { return RankOf(c) == want && (king || IsRed(c) == wantRed); };
        for (int i = 0; i < kTableau; ++i) {
            if (i == target) continue;
            const Pile& p = a.t[i];
            for (int k = p.down; k < p.n; ++k) {
                if (!matches(p.c[k])) continue;
                if (king && k == 0) continue;  // a King from the bottom of a pile gains nothing
                out.push_back({first,
                               {Kind::TabTab, static_cast<uint8_t>(i), static_cast<uint8_t>(target),
                                static_cast<uint8_t>(p.n - k), 0, 0},
                               true});
            }
        }
        Reach reach[2 * kStockCards + 2];
        int n = Reachable(a, draw_, reach);
        for (int k = 0; k < n; ++k)
            if (matches(a.talon[reach[k].q - 1]))
                out.push_back(
                    {first, {Kind::WasteTab, 0, static_cast<uint8_t>(target), 1, reach[k].q, 0}, true});
        for (int suit = 0; suit < 4 && returns_; ++suit)
            if (a.found[suit] >= 3 && matches(CardOf(suit, a.found[suit])))
                out.push_back(
                    {first,
                     {Kind::FoundTab, static_cast<uint8_t>(suit), static_cast<uint8_t>(target), 1, 0, 0},
                     true});
    }

    void Generate(const State& s, std::vector<Choice>& out) {
        Reach reach[2 * kStockCards + 2];
        int nReach = Reachable(s, draw_, reach);
        int firstEmpty = -1;
        for (int i = 0; i < kTableau; ++i)
            if (s.t[i].n == 0) {
                firstEmpty = i;
                break;
            }
        // A King that could use an empty pile: in the talon, over other cards, or home (it may come back).
        bool kingWaiting = false;
        for (int k = 0; k < s.tn && !kingWaiting; ++k) kingWaiting = RankOf(s.talon[k]) == 13;
        for (int i = 0; i < kTableau && !kingWaiting; ++i)
            for (int k = 1; k < s.t[i].n && !kingWaiting; ++k) kingWaiting = RankOf(s.t[i].c[k]) == 13;
        for (int suit = 0; suit < 4 && returns_ && !kingWaiting; ++suit) kingWaiting = s.found[suit] == 13;
        auto mk = [&](Kind k, int from, int to, int count, int q, int score) {
            return Move{k,
                        static_cast<uint8_t>(from),
                        static_cast<uint8_t>(to),
                        static_cast<uint8_t>(count),
                        static_cast<uint8_t>(q),
                        static_cast<int8_t>(std::clamp(score, -100, 120))};
        };
        auto single = [&](const Move& m) { out.push_back({m, {}, false}); };
        auto accepts = [&](int pile, int card) {
            const Pile& p = s.t[pile];
            if (p.n == 0) return RankOf(card) == 13 && pile == firstEmpty;
            int top = p.Top();
            return IsRed(top) != IsRed(card) && RankOf(top) == RankOf(card) + 1;
        };

        // A move whose only point is what it makes free (a split run, a pile emptied, a card laid down that
        // stays within reach) goes out joined to the move that uses it: putting that one off until just
        // before the use loses nothing, and the search skips the states in between.
        for (int i = 0; i < kTableau; ++i) {
            const Pile& p = s.t[i];
            if (!p.n) continue;
            if (s.Fits(p.Top()))
                single(mk(Kind::TabFound, i, 0, 1, 0, (p.n - 1 == p.down && p.down) ? 110 : 60));
            for (int base = p.down; base < p.n; ++base) {
                int card = p.c[base];
                int count = p.n - base;
                if (base == p.down && p.down > 0) {
                    for (int j = 0; j < kTableau; ++j)
                        if (j != i && accepts(j, card))
                            single(mk(Kind::TabTab, i, j, count, 0, 80 + p.down - (s.t[j].n == 0 ? 5 : 0)));
                    continue;
                }
                if (base == p.down) {
                    if (RankOf(card) == 13 || !kingWaiting) continue;  // emptying a pile pays only for a King
                    for (int j = 0; j < kTableau; ++j)
                        if (j != i && accepts(j, card))
                            AddWithTaker(s, mk(Kind::TabTab, i, j, count, 0, 20), i, out);
                    continue;
                }
                // Splitting a run only pays when the card it uncovers can go home or take a card.
                int under = p.c[base - 1];
                for (int j = 0; j < kTableau; ++j) {
                    if (j == i || !accepts(j, card)) continue;
                    Move m = mk(Kind::TabTab, i, j, count, 0, s.Fits(under) ? 50 : 10);
                    if (s.Fits(under)) out.push_back({m, mk(Kind::TabFound, i, 0, 1, 0, 0), true});
                    if (RankOf(under) > 1) AddWithTaker(s, m, i, out);
                }
            }
        }
        for (int k = 0; k < nReach; ++k) {
            int q = reach[k].q, cost = reach[k].cost;
            int card = s.talon[q - 1];
            if (s.Fits(card)) single(mk(Kind::WasteFound, 0, 0, 1, q, 70 - cost));
            // With draw one the card stays within reach, so it goes down only joined to a card that will lie
            // on it.
            for (int j = 0; j < kTableau; ++j) {
                if (!accepts(j, card)) continue;
                Move m = mk(Kind::WasteTab, 0, j, 1, q, (s.t[j].n ? 45 : 35) - cost);
                if (draw_ == 1)
                    AddWithTaker(s, m, j, out);
                else
                    single(m);
            }
        }
        for (int suit = 0; suit < 4 && returns_; ++suit) {
            int r = s.found[suit];
            if (r < 3) continue;  // an Ace or a Two on the tableau helps nothing
            int card = CardOf(suit, r);
            for (int j = 0; j < kTableau; ++j)
                if (accepts(j, card)) AddWithTaker(s, mk(Kind::FoundTab, suit, j, 1, 0, 0), j, out);
        }
        std::stable_sort(out.begin() + static_cast<long>(mark_), out.end(),
                         [](const Choice& a, const Choice& b) { return a.first.score > b.first.score; });
    }

    // Searches on from states_[depth]. `dead` tells whether the state was proven to lead nowhere: every move
    // from it ends in a state proven so. A state met again while it is still being searched (or one that
    // depends on such a state) proves nothing, so the mark is never wrong, only sometimes missing.
    bool Dfs(size_t depth, bool& dead) {
        dead = false;
        if (nodes >= budget_) {
            aborted_ = true;
            return false;
        }
        ++nodes;
        State& s = states_[depth];
        size_t pathMark = path.size();
        AutoHome(s);
        if (s.Home() == kCards || PlayOut(s)) return true;
        const uint64_t hash = s.Hash();
        const int stock = s.StockClass(draw_);
        Visit visit = Insert(hash, stock);
        if (visit != Visit::New || (stuckTest_ && HasStuckCard(s, draw_, returns_))) {
            dead = visit != Visit::Seen;
            if (visit == Visit::New) MarkDead(hash, stock);
            path.resize(pathMark);
            return false;
        }
        size_t first = moves_.size();
        mark_ = first;
        Generate(s, moves_);
        size_t last = moves_.size();
        if (states_.size() <= depth + 1) states_.resize(depth + 2);
        bool allDead = true;
        for (size_t k = first; k < last; ++k) {
            const Choice c = moves_[k];
            states_[depth + 1] = states_[depth];
            Play(states_[depth + 1], c);
            bool childDead = false;
            if (Dfs(depth + 1, childDead)) return true;
            allDead = allDead && childDead;
            path.resize(path.size() - (c.two ? 2 : 1));
            if (aborted_) break;
        }
        moves_.resize(first);
        path.resize(pathMark);
        if (allDead && !aborted_) {
            MarkDead(hash, stock);
            dead = true;
        }
        return false;
    }

    int draw_;
    uint64_t budget_;
    bool returns_;
    bool stuckTest_;
    bool aborted_ = false;
    std::vector<uint64_t> table_;
    std::vector<Seen> seen_;
    size_t mask_ = 0;
    size_t mark_ = 0;
    std::vector<Choice> moves_;
    std::vector<State> states_;
};

State Initial(const DealOrder& deal) {
    DealtTable d = Lay(deal);
    State s;
    for (int i = 0; i < kTableau; ++i) {
        Pile& p = s.t[i];
        p.n = static_cast<uint8_t>(d.tableau[i].size());
        std::copy(d.tableau[i].begin(), d.tableau[i].end(), p.c);
        p.down = static_cast<uint8_t>(p.n - 1);
        s.RehashPile(i);
    }
    s.tn = static_cast<uint8_t>(d.stockDrawOrder.size());
    std::copy(d.stockDrawOrder.begin(), d.stockDrawOrder.end(), s.talon);
    for (int k = 0; k < s.tn; ++k) s.talonHash ^= TheKeys().talon[s.talon[k]];
    return s;
}

// Writes the solver's path as the game's tokens, playing each one by the game's rules on the rules core.
void WriteTokens(const DealOrder& deal, int draw, const std::vector<Move>& path, SolveResult& r) {
    namespace rules = Tervalo::rules;
    rules::Table table = RulesTable(deal, draw);
    State s = Initial(deal);
    auto play = [&](const rules::Move& move) {
        if (const std::string why = rules::WhyIllegal(table, move); !why.empty())
            throw std::logic_error("solver wrote an illegal move " + move.ToString() + ": " + why);
        if (move.IsTouch() && table.Empty(rules::kStock)) ++r.turnBacks;
        rules::Apply(table, move);
        r.moves.push_back(move.ToString());
    };
    auto topTo = [&](int pile, int to) { return rules::Move::Cards(pile, table.Size(pile) - 1, to); };
    for (const Move& m : path) {
        switch (m.kind) {
            case Kind::TabFound: {
                int card = s.t[m.from].Top();
                play(topTo(m.from, rules::FoundationFor(table, card)));
                break;
            }
            case Kind::TabTab:
                play(rules::Move::Cards(m.from, s.t[m.from].n - m.count, m.to));
                break;
            case Kind::WasteFound:
            case Kind::WasteTab: {
                int card = s.talon[m.q - 1];
                for (int guard = 0;; ++guard) {
                    int slot = table.PlayableWastePile();
                    if (slot >= 0 && table.Top(slot) == card) break;
                    if (guard > 2 * kStockCards + 2) throw std::logic_error("waste card never came up");
                    play(rules::Move::Touch());
                }
                int slot = table.PlayableWastePile();
                play(topTo(slot, m.kind == Kind::WasteFound ? rules::FoundationFor(table, card) : m.to));
                break;
            }
            case Kind::FoundTab: {
                play(topTo(rules::FoundationOfSuit(table, m.from), m.to));
                ++r.foundationReturns;
                break;
            }
        }
        Apply(s, m);
    }
    if (!rules::IsWon(table)) throw std::logic_error("solution does not end with every card home");
}

}  // namespace

SolveResult Solve(const DealOrder& deal, const SolveOptions& options) {
    SolveResult r;
    const State root = Initial(deal);
    // A quarter of the budget goes to a depth-first dive, which wins most deals at once or proves them lost;
    // the rest to a best-first search, which finds the wins the dive missed by committing early and skips
    // what the dive proved dead.
    SolveOptions dive = options;
    dive.budget = options.budget / 4;
    Search dfs(dive);
    r.outcome = dfs.Run(root);
    Search* used = &dfs;
    Search bfs(options);
    if (r.outcome == Outcome::Unknown) {
        bfs.nodes = dfs.nodes;
        r.outcome = bfs.RunBestFirst(root, options.budget - dfs.nodes, &dfs);
        used = &bfs;
    }
    r.nodes = used->nodes;
    r.peakBytes = dfs.bytes + bfs.bytes;  // the dive's table stays alive through the best-first search
    if (r.outcome == Outcome::Won) WriteTokens(deal, options.draw == 3 ? 3 : 1, used->path, r);
    return r;
}

int GreedyCardsHome(const DealOrder& deal, int draw) {
    draw = draw == 3 ? 3 : 1;
    State s = Initial(deal);
    int idleTouches = 0;
    for (int guard = 0; guard < 2000 && s.Home() < kCards; ++guard) {
        bool moved = false;
        for (int i = 0; i < kTableau && !moved; ++i)
            if (s.t[i].n && s.Fits(s.t[i].Top())) {
                Apply(s, {Kind::TabFound, static_cast<uint8_t>(i), 0, 1, 0, 0});
                moved = true;
            }
        if (!moved && s.pos > 0 && s.Fits(s.talon[s.pos - 1])) {
            Apply(s, {Kind::WasteFound, 0, 0, 1, s.pos, 0});
            moved = true;
        }
        // A run that turns a card, or a King off face-down cards onto an empty pile.
        for (int i = 0; i < kTableau && !moved; ++i) {
            const Pile& p = s.t[i];
            if (!p.n || !p.down) continue;
            int card = p.c[p.down];
            for (int j = 0; j < kTableau && !moved; ++j) {
                if (j == i) continue;
                const Pile& d = s.t[j];
                bool fits = d.n ? (IsRed(d.Top()) != IsRed(card) && RankOf(d.Top()) == RankOf(card) + 1)
                                : RankOf(card) == 13;
                if (fits) {
                    Apply(s, {Kind::TabTab, static_cast<uint8_t>(i), static_cast<uint8_t>(j),
                              static_cast<uint8_t>(p.n - p.down), 0, 0});
                    moved = true;
                }
            }
        }
        if (!moved && s.pos > 0) {
            int card = s.talon[s.pos - 1];
            for (int j = 0; j < kTableau && !moved; ++j) {
                const Pile& d = s.t[j];
                bool fits = d.n ? (IsRed(d.Top()) != IsRed(card) && RankOf(d.Top()) == RankOf(card) + 1)
                                : RankOf(card) == 13;
                if (fits) {
                    Apply(s, {Kind::WasteTab, 0, static_cast<uint8_t>(j), 1, s.pos, 0});
                    moved = true;
                }
            }
        }
        if (moved) {
            idleTouches = 0;
            continue;
        }
        if (s.tn == 0 || idleTouches > s.tn / draw + 2) break;
        s.pos = s.pos >= s.tn ? 0 : static_cast<uint8_t>(std::min<int>(s.pos + draw, s.tn));
        ++idleTouches;
    }
    return s.Home();
}

}  // namespace solver
