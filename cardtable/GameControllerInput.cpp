// The table's pointer input: a press picks up a card and those above it (or touches the stock), a drag
// carries them with a shadow, a release drops them on the pile they overlap or sends them back, and a
// release without a drag is a tap that sends the card to its double-tap target or shakes it.
#include <cmath>
#include <exception>

#include "cardtable/Card.h"
#include "cardtable/CardGame.h"
#include "cardtable/GameCardDragShadow.h"
#include "cardtable/GameController.h"
#include "cardtable/GameScore.h"
#include "cardtable/MovingCards.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"
#include "cardtable/TablePlayState.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/QVLog.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "profile/PlayerManager.h"
#include "services/LogEventManager.h"

namespace Tervalo {

namespace {

// A table card: one of the 52 the hub holds (hint ghosts and wand copies are pictures only).
Card* TableCardOf(platform::SceneObject* object) {
    // The nearest Card on the way up decides, and the walk stops there even when that card is
    // refused. The test compares pointers, so a picture that carries a table card's Id still gives
    // null, and the press does not fall through to a parent object.
    for (platform::SceneObject* o = object; o; o = o->parent()) {
        if (Card* card = o->GetComponent<Card>()) return ShareData::CardAt(card->Id) == card ? card : nullptr;
    }
    return nullptr;
}

platform::Rect ScreenRect(const platform::RectTransform& rect) {
    return platform::RectTransformUtility::RectToScreenSpace(rect, platform::Camera::main());
}

// Rectangles that only touch do not overlap.
bool Overlaps(const platform::Rect& a, const platform::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Books a tap that DoubleTapCalculation turned into a move; the drop branch of OnPointerUp books
// its own. Without a score object the step is skipped, but the sound and the log event still go
// out.
void CountPlayerMove() {
    TablePlayState::Current().isCardMoving = true;
    SoundManager::Instance().PlaySound(SoundRes::place_card);
    if (ShareData::gameScore) ShareData::gameScore->AddStep();
    LogEventManager::Instance().Game1MoveCard(PlayerManager::Instance().PlayTime);
}

}  // namespace

void GameController::OnPointerDown(platform::PointerEventData& e) {
    try {
        // Both hints stop before the guards below, so even a press that is then ignored ends them.
        // OnPointerUp starts the automatic hint again.
        StopAutoHint();
        StopUserHint();
        CardGame* game = ShareData::currentGame.get();
        MovingCards* moving = ShareData::movingCards.get();
        if (!game || !moving) return;
        // The wand works the table alone: a draw or a move during its stick's play would shift the cards
        // its flight or flip still holds (a card then left face down on a foundation).
        if (game->IsAutoPlay() || moving->MoveStarted() || onTapped || isMagicMoving) return;

        // The stock is tested before the cards, and a touch on it ends the press here with no card
        // picked up. A MainStackTouch result of 0 costs nothing: no step, no sound, and the
        // foundation combo goes on.
        if (game->HasMainStacks() && game->TestIfMainStackTouched(e.position)) {
            if (game->MainStackTouch() != 0) {
                EventManager::Instance().PostMessage(MsgType::Game_Card_Move);
                SoundManager::Instance().PlaySound(SoundRes::filp_Card);
                if (ShareData::gameScore) ShareData::gameScore->AddStep();
                moveRecoveryZoneCombTime = 0;
            }
            ResetTappedCard();
            return;
        }

        Card* card = OnTapCard(e);
        // A card refused here leaves onTapped empty, so its release neither moves nor shakes
        // anything.
        if (!card || !game->AddCardToMovementTest(*card)) return;
        onTapped = CardAndStack(card->Id, card->GetStackId());
        // The tap is already recorded at this point, so it has to be dropped explicitly when the
        // card's pile is still moving.
        if (card->stack->IsStackCardMoving()) {
            ResetTappedCard();
            return;
        }
        if (game->AddCardToMovementTest(*card)) {
            // The held set starts from the card's own screen position, not the pointer's, and
            // OnDrag then shifts it by pointer deltas. The card therefore does not jump to the
            // pointer when it is grabbed off-centre.
            const platform::Vec3 at = card->GetScreenPosition();
            moving->Add(card, {at.x, at.y});
        }
    } catch (const std::exception& ex) {
        QVSdk::QVLog::Error(ex.what());
    }
}

void GameController::OnBeginDrag(platform::PointerEventData&) {
    MovingCards* moving = ShareData::movingCards.get();
    if (!moving || moving->MoveStarted()) return;
    // The flag is set even when no card was picked up. It makes OnPointerUp treat the release as a
    // drop instead of a tap.
    moving->SetMoveStarted(true);
    if (moving->IsEmpty() || !gameCardDragShadow) return;
    gameCardDragShadow->InitRootSize({static_cast<float>(Card::width), static_cast<float>(Card::height)});
    gameCardDragShadow->ActiveShadow(moving->GetFirsetCardPos(), static_cast<float>(Card::width),
                                     moving->GetMovingCardShadowHeight());
}

void GameController::OnDrag(platform::PointerEventData& e) {
    MovingCards* moving = ShareData::movingCards.get();
    if (!moving || !moving->MoveStarted()) return;
    // The cards move first because the shadow below is placed from their new position.
    moving->Move(e.delta);
    if (gameCardDragShadow && gameCardDragShadow->HasActive()) {
        const platform::Vec3 now = moving->GetFirsetCardPos();
        const platform::Vec3 was = moving->GetFirsetCardOldPos();
        // Distance of the first card from its old position, ignoring depth: an offset of 3 across
        // and 4 up gives 5.
        const float dis = std::hypot(now.x - was.x, now.y - was.y);
        gameCardDragShadow->Move(now, dis);
    }
}

void GameController::OnEndDrag(platform::PointerEventData&) {
    // The release is delivered before the drag end, so the flag is cleared here and not in
    // OnPointerUp, which still needs it to tell a drop from a tap.
    if (ShareData::movingCards) ShareData::movingCards->SetMoveStarted(false);
}

void GameController::OnPointerUp(platform::PointerEventData&) {
    StartAutoHint();
    MovingCards* moving = ShareData::movingCards.get();
    if (moving && moving->MoveStarted()) {
        // Null covers a drop on no pile, on a pile that refuses the card and on the card's own
        // pile; in each case the cards go back and no step is counted.
        if (Stack* target = GetIntersectingStack(moving->First())) {
            TablePlayState::Current().isCardMoving = true;
            moving->MoveToDestination(target, true);
            SoundManager::Instance().PlaySound(SoundRes::place_card);
            if (ShareData::gameScore) ShareData::gameScore->AddStep();
            LogEventManager::Instance().Game1MoveCard(PlayerManager::Instance().PlayTime);
        } else {
            moving->ReturnToOldPosition();
        }
    } else if (onTapped) {
        if (DoubleTapCalculation()) {
            CountPlayerMove();
        } else {
            Shake(onTapped->GetCard());
        }
    }
    // This has to run on every release, whichever branch was taken, because OnPointerDown refuses
    // presses while onTapped is set.
    ResetTappedCard();
    if (gameCardDragShadow && gameCardDragShadow->HasActive()) gameCardDragShadow->SetShadowActive(false);
}

Card* GameController::OnTapCard(const platform::PointerEventData& e) const {
    Card* card = TableCardOf(e.pointerCurrentRaycast.gameObject);
    if (!card) return nullptr;
    // A hit on a face-down card is passed on to the first face-up card of its pile, which may not
    // exist.
    if (!card->isUp) card = GetTapCardOnStack(card);
    if (!card) return nullptr;
    // The jump is ended before the idle test, so the test sees the card as StopJump leaves it.
    if (card->isJumping) card->StopJump();
    return card->IsIdel() && !card->IsMoving() ? card : nullptr;
}

Stack* GameController::OnTapStack(const platform::PointerEventData& e) const {
    for (platform::SceneObject* o = e.pointerCurrentRaycast.gameObject; o; o = o->parent())
        if (Stack* pile = o->GetComponent<Stack>()) return pile;
    return nullptr;
}

Card* GameController::GetTapCardOnStack(Card* card) {
    if (!card) return nullptr;
    if (card->isUp) return card;
    return card->stack ? card->stack->GetFirstUpCard() : nullptr;
}

Stack* GameController::GetIntersectingStack(Card* card) const {
    const CardGame* game = ShareData::currentGame.get();
    if (!card || !game) return nullptr;
    const platform::Rect held = ScreenRect(card->Rect());
    // The lowest pile id that overlaps and accepts the card wins, not the largest overlap: a card
    // lying across piles 2 and 3, both willing, goes to 2. Piles numbered above the last
    // foundation are not drop targets.
    for (int id = 0; id <= game->GetLastFoundationID(); ++id) {
        Stack* pile = ShareData::StackAt(id);
        if (!pile || pile == card->stack) continue;
        const Card* top = pile->GetTopCard();
        // A pile is hit through its top card, which may lie well away from the pile's own
        // rectangle; that rectangle counts only when the pile is empty.
        const platform::Rect area = ScreenRect(top ? top->Rect() : pile->Rect());
        if (Overlaps(held, area) && card->Test(*pile)) return pile;
    }
    return nullptr;
}

void GameController::Shake(Card* card) {
    if (!card || !card->stack) return;
    SoundManager::Instance().PlaySound(SoundRes::card_error_new);
    Stack* pile = card->stack;
    // The cards lying on the tapped one shake with it: index 3 in a pile of 5 shakes cards 3 and
    // 4. A negative index shakes none.
    for (int i = pile->GetIndexOfCard(card); i >= 0 && i < pile->GetSize(); ++i) pile->GetCard(i)->Shake();
}

}  // namespace Tervalo
