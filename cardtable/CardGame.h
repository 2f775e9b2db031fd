/*
 * Base class through which the table code runs a patience game. A concrete rule set supplies
 * dealing, placement, scoring and hint tests by overriding the virtual functions, and fills in the
 * pile ranges with the configuration setters while it is constructed. From then on a pile's kind
 * is found by comparing its id with a few stored limits, so the has flags and the limits must
 * agree. GameController creates the game, has it build the cards and piles, calls it again for
 * each layout, and reads its auto play flag before saving or showing hints.
 */
#pragma once
#include <array>
#include <optional>
#include <vector>

#include "cardtable/CardAndStack.h"
#include "cardtable/Stack.h"
#include "cardtable/rules/Table.h"
#include "platform/math/Math.h"

namespace platform {
class SceneObject;
}

namespace Tervalo {

class Card;

// The abstract rule set of a patience game on the hub's cards and piles. Pile ids are ordered by kind:
// tableau < foundations < waste < stock; the membership tests rely on that order.
class CardGame {
public:
    // The rule that CanCardBePlaced and TestCardsUpToTop take; mixCardsPlayMode stores one for the
    // whole game.
    enum class PlayMode { SAME_COLOR = 0, ALTERNATING_COLOR = 1, DOESNT_MATTER = 2, SAME_FAMILY = 3 };
    // The kind of match asked of SameCardOnOtherStack.
    enum class PlayMode2 { SAME_VALUE_AND_COLOR = 0, SAME_VALUE_AND_FAMILY = 1, SAME_VALUE = 2 };
    // The direction that goes with a PlayMode in CanCardBePlaced.
    enum class PlayMode3 { ASCENDING = 0, DESCENDING = 1 };

    CardGame() = default;
    // Virtual, so that a concrete rule set can be deleted through a CardGame pointer.
    virtual ~CardGame() = default;
    CardGame(const CardGame&) = delete;
    CardGame& operator=(const CardGame&) = delete;

    // The game's own operations, in slot order.
    virtual void SetUpCardWidth(bool isLandscape, int portraitValue, int landscapeValue);
    virtual bool MagicMoveTransferZoneTest(const Card& card, const Card& checkCard) const;
    // Runs once per GameController::Init, after the shared helpers exist and before the first
    // SetStacks.
    virtual void InitCardAndStack(platform::SceneObject* transform) = 0;
    virtual void DealCards() = 0;
    virtual void SetStacks(bool isLandscape) = 0;
    virtual void LoadCards() = 0;
    virtual Stack* DoubleTapTest(const Card& card) = 0;
    virtual bool CardTest(const Stack& stack, const Card& card, bool isTop) const = 0;
    virtual int OnMainStackTouch() = 0;
    virtual bool WinTest() const = 0;
    // An override of this overload hides the HintTest() without arguments in the subclass, unless
    // a using declaration brings it back.
    virtual std::optional<CardAndStack> HintTest(std::vector<Card*>& visited) = 0;
    virtual bool AddCardToMovementGameTest(const Card& card) const = 0;
    virtual int AddPointsToScore(const std::vector<Card*>& cards, const std::vector<int>& originIDs,
                                 const std::vector<int>& destinationIDs, bool isUndoMovement) const = 0;
    // The functions with a body from here on are optional hooks: a rule set that leaves them alone
    // saves nothing extra, charges 0 for an undo and never starts auto complete.
    virtual void Load() {}
    virtual void Save() {}
    virtual void TestAfterMove() {}
    virtual void AfterUndo() {}
    virtual void OnGameEnd() {}
    virtual int UndoCostScore() const { return 0; }
    virtual bool AutoCompleteStartTest() const { return false; }
    virtual std::optional<CardAndStack> AutoCompletePhaseTwo() { return std::nullopt; }
    virtual void CheckEmptyDiscardStack() {}
    // Called by GameController::Update in each frame, after the automatic hint and the clock.
    virtual void MonoUpdate() {}

    // Configuration, used while a concrete rule set is constructed.
    void SetNumberOfDecks(int number);
    void SetNumberOfStacks(int number);
    void SetMainStackIDs(std::vector<int> ids);
    void SetFoundationStackIDs(std::vector<int> ids);
    // An empty id list configures nothing.
    void SetTableauStackIDs(const std::vector<int>& ids) {
        // Only the last id is kept, so the list must be in ascending order: ids 0 to 6 give 6, and
        // GameController::Layout then fans piles 0 to 6 downwards.
        if (!ids.empty()) lastTableauID = ids.back();
    }
    void SetLastTableauID(int id) { lastTableauID = id; }
    void SetDiscardStackIDs(std::vector<int> ids);
    void SetMixingCardsPlayMode(PlayMode mode) { mixCardsPlayMode = mode; }
    void SetCardFamilies(int p1, int p2, int p3, int p4);
    void SetDirections(const std::vector<int>& codes);

    // Queries.
    Stack* GetMainStack() const;
    const std::vector<int>& GetMainStackIDs() const { return mainStackIDs; }
    const std::vector<int>& GetFoundationStackIDs() const { return foundationStackIDs; }
    int GetLastFoundationID() const { return lastFoundationID; }
    bool HasMainStacks() const { return hasMainStacks; }
    bool HasFoundationStacks() const { return hasFoundationStacks; }
    bool HasDiscardStacks() const { return hasDiscardStacks; }
    int GetLastTableauId() const;
    Stack* GetLastTableauStack() const;
    Stack* GetDealStack() const;
    Stack* GetDiscardStack() const;
    // Stock ids are the highest, so no upper limit is needed. The flag must be tested as well:
    // firstMainStackID starts at -1, and every id from 0 up would pass the comparison alone.
    bool MainStacksContain(int id) const { return hasMainStacks && id >= firstMainStackID; }
    bool DiscardStacksContain(int id) const {
        // Waste ends where the stock begins: with first waste id 11 and first stock id 12, only 11
        // passes. The first stock id must therefore be set too.
        return hasDiscardStacks && firstDiscardStackID <= id && id < firstMainStackID;
    }
    bool FoundationStacksContain(int id) const {
        // Foundations start right after the tableau: with last tableau id 6 and last foundation id
        // 10, ids 7 to 10 pass.
        return hasFoundationStacks && GetLastTableauId() < id && id <= lastFoundationID;
    }
    const std::array<int, 4>& CardDrawablesOrder() const { return cardDrawablesOrder; }
    PlayMode MixCardsPlayMode() const { return mixCardsPlayMode; }
    const std::optional<std::vector<Stack::SpacingDirection>>& Directions() const { return directions; }

    // Play-state flags.
    void SetAutoPlay(bool autoPlay) { isAutoPlay = autoPlay; }
    bool IsAutoPlay() const { return isAutoPlay; }
    // The same flag as IsAutoPlay under a second name; GameController's hints ask this one, its
    // LateUpdate the other.
    bool IsUpdateGamePlay() const { return isAutoPlay; }
    void SetMovingCard(bool moving) { isMovingCard = moving; }
    // A flag set by hand, unlike GameController::IsCardMoving, which looks at the cards
    // themselves.
    bool IsMovingCard() const { return isMovingCard; }

    // Layout.
    int SetUpHorizontalSpacing(bool isLandscape, int numberOfCards, int divider) const;
    // GameController::Layout calls this after it has given the piles their default spacing and
    // direction, so it has the later word.
    void ApplyDirectionBorders(bool isLandscape);

    // Placement tests.
    bool CanCardBePlaced(const Stack& stack, const Card& card, PlayMode mode, PlayMode3 direction,
                         bool isTop) const {
        // The short form fixes wrap to false. In the long form wrap stands before isTop, so a
        // fifth bool argument means isTop here but wrap there.
        return CanCardBePlaced(stack, card, mode, direction, false, isTop);
    }
    bool CanCardBePlaced(const Stack& stack, const Card& card, PlayMode mode, PlayMode3 direction, bool wrap,
                         bool isTop) const;
    bool TestCardsUpToTop(const Stack& stack, int index, PlayMode mode) const;
    bool SameCardOnOtherStack(const Card& card, const Stack& otherStack, PlayMode2 mode2) const;

    // Taps.
    bool AddCardToMovementTest(const Card& card) const { return AddCardToMovementGameTest(card); }
    std::optional<CardAndStack> DoubleTap(Card& card);
    std::optional<CardAndStack> DoubleTap(const Stack& stack);

    // Stock: whether a screen point lies inside any stock pile, in the order of the stock ids.
    bool TestIfMainStackTouched(platform::Vec2 screenPoint) const;
    int MainStackTouch() { return OnMainStackTouch(); }

    // Hints.
    std::optional<CardAndStack> HintTest();
    std::optional<CardAndStack> FindBestSequenceToMoveToEmptyStack(PlayMode playMode) const;
    bool MovementDoneRecently(const Card& card, const Stack& destination) const;

    void DealNewGame();

    // The hub's piles as the rules core's table (card ids, faces), for the questions the core answers.
    static rules::Table CurrentTable(int draw = 1);
    // The core's id of a card with this card's suit and rank; kNoCard for a card without them.
    static int RulesCard(const Card& card);

    bool isShowedUndoPop = false;

protected:
    static bool ColourRuleHolds(const Card& lower, const Card& upper, PlayMode mode);

    std::array<int, 4> cardDrawablesOrder{1, 2, 3, 4};
    // Until configured, the three id lists hold a single -1 and are not empty; test the matching
    // has flag, not the list's size.
    std::vector<int> discardStackIDs{-1};
    std::vector<int> mainStackIDs{-1};
    std::vector<int> foundationStackIDs{-1};
    int lastTableauID = -1;
    int lastFoundationID = -1;
    int dealFromID = -1;
    int firstMainStackID = -1;
    int firstDiscardStackID = -1;
    bool hasMainStacks = false;
    bool hasFoundationStacks = false;
    bool hasDiscardStacks = false;
    // Empty until directions are configured, which differs from a configured but empty list.
    std::optional<std::vector<Stack::SpacingDirection>> directions;
    PlayMode mixCardsPlayMode = PlayMode::DOESNT_MATTER;
    bool isAutoPlay = false;
    bool isMovingCard = false;
};

}  // namespace Tervalo
