#pragma once
#include <vector>

#include "cardtable/CardGame.h"
#include "foundation/MTimer.h"
#include "platform/routine/Routine.h"

namespace Tervalo {

// Klondike: seven tableau piles built down in alternating colours, four foundations built up by suit,
// three waste slots (11 newest, 12, 13 older) and the stock (14).
class Klondike : public CardGame {
public:
    static constexpr double MainStackTouchMoveCardTime = 0.3;
    static constexpr double POP_COOLDOWN = 5.1;

    Klondike();

    bool MagicMoveTransferZoneTest(const Card& card, const Card& checkCard) const override;
    void InitCardAndStack(platform::SceneObject* transform) override;
    void DealCards() override;
    void SetStacks(bool isLandscape) override;
    void LoadCards() override {}
    Stack* DoubleTapTest(const Card& card) override;
    bool CardTest(const Stack& stack, const Card& card, bool isTop) const override;
    int OnMainStackTouch() override;
    bool WinTest() const override;
    using CardGame::HintTest;
    std::optional<CardAndStack> HintTest(std::vector<Card*>& visited) override;
    bool AddCardToMovementGameTest(const Card& card) const override;
    int AddPointsToScore(const std::vector<Card*>& cards, const std::vector<int>& originIDs,
                         const std::vector<int>& destinationIDs, bool isUndoMovement) const override;
    void TestAfterMove() override;
    int UndoCostScore() const override { return 0; }
    bool AutoCompleteStartTest() const override;
    std::optional<CardAndStack> AutoCompletePhaseTwo() override;
    void CheckEmptyDiscardStack() override;
    void MonoUpdate() override;

    // The stock and waste.
    void CheckMainStack11CardCantTest();
    void ShowPop();
    void ShowPopTimerCompleteCallBack() { isShowPop = true; }
    void DoCheckEmptyDiscardStack(Stack* discard1, Stack* discard2, Stack* discard3);
    // Draw three when the deal says so, else one.
    bool IsDrawThree() const;

    bool isShowPop = true;
    MTimer popTimer;

private:
    int DoMainStackTouch();
    platform::Routine DealCardsAction();
    static void RaiseWasteSlots();
};

}  // namespace Tervalo
