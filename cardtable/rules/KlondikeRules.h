#pragma once
// The Klondike rules on the plain table: where a card may go, what may be picked up, what a move does (with
// what undoing it needs), the win, the automatic collection's safety rule, the hint order and the score.
// The scene, the wand and the solver's replay all ask here, so the rules exist once.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cardtable/rules/Move.h"
#include "cardtable/rules/Table.h"

namespace Tervalo::rules {

// Placement of one card on a pile whose top card is `top` (kNoCard: the pile is empty). A tableau pile
// builds down in alternating colours from a king; a foundation up by suit from an ace.
bool TableauTakes(int top, int card);
bool FoundationTakes(int top, int card);
// By the pile's kind; the waste and the stock take nothing.
bool PileTakes(int pile, int top, int card);
// The card that may lie just below a tableau pile's lowest face-up card `lowest`: one higher, other colour.
bool FitsBelow(int lowest, int card);
// Pick-up from the waste: slot 12 only once 11 is empty, slot 13 only once both are.
bool WasteSlotFree(int slot, bool newestEmpty, bool middleEmpty);
// The cards from `index` to the top of a pile are face up and each one lower, other colour, than the one
// below it.
bool IsRun(const Table& table, int pile, int index);

// Why the move is refused ("" when it is legal).
std::string WhyIllegal(const Table& table, const Move& move);
inline bool Legal(const Table& table, const Move& move) {
    return WhyIllegal(table, move).empty();
}
// Every legal move: the stock touch first, then card moves by source pile, index and target.
std::vector<Move> LegalMoves(const Table& table);

// What a move changed: every card whose pile, place or face it changed, as it was before.
struct Undo {
    struct Was {
        uint8_t card;
        int8_t pile;
        uint8_t index;
        bool up;
    };
    std::vector<Was> cards;
};
// Plays a legal move as the game's table does: a touch draws one or three cards (or turns the waste back
// into the stock), a card move turns up the card it uncovers on the tableau; then the waste slots close
// their gaps. Throws std::invalid_argument with the reason for an illegal move, the table unchanged.
Undo Apply(Table& table, const Move& move);
void Revert(Table& table, const Undo& undo);
// The waste tidy-up: while slot 11 or 12 is empty, 12's top card goes to 11 and 13's to 12 (once).
void ShiftWaste(Table& table);

bool IsWon(const Table& table);

// The foundation that holds the suit, or -1; the one that takes the card now (its suit's pile, or the first
// empty one for an ace), or -1.
int FoundationOfSuit(const Table& table, int suit);
int FoundationFor(const Table& table, int card);

// The rank on top of each suit's foundation, by suit; 0 for none.
std::array<int, 4> FoundationRanks(const Table& table);
// The automatic collection takes a card home only while it is within two ranks of the lower foundation of
// the other colour, so no card goes up that the tableau may still need.
bool SafeToCollect(const std::array<int, 4>& foundationRanks, int card);

// The player's hint, first found: a tableau top to a foundation, then the pile's lowest face-up card (not
// an ace, not a king at the bottom) onto another tableau pile, pile by pile; then a card lying on the next
// card a foundation needs moved onto another pile; then the playable waste card to a foundation or the
// tableau. Nothing when none of these is open (the stock is the caller's business). With foundationsOpen
// false no foundation is offered (the scene's foundations take nothing while the player holds a run).
std::optional<Move> Hint(const Table& table, bool foundationsOpen = true);

// The double tap's target for the card at `index` of `pile`, first found: a foundation when the card is its
// pile's top card; a tableau pile that takes it (not for a king at the bottom of a tableau pile); an empty
// tableau pile that takes it. -1 for none.
int DoubleTapTarget(const Table& table, int pile, int index);

// The score.
constexpr int kStartScore = 1000;
constexpr int kFoundationCardScore = 100;  // once per card and deal
constexpr int kTableauDropScore = -5;
constexpr int kDrawScore = -5;
constexpr int kTurnBackScore = -10;
// What the move does to the score, before the once-per-card rule: a touch that draws or turns the waste
// back, a player's drop on the tableau, each card reaching a foundation.
int ScoreOf(const Table& before, const Move& move);
// The rule set's point value of a move between two piles (the game's own table of values).
int PointsOf(int from, int to);

}  // namespace Tervalo::rules
