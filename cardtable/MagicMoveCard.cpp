/*
 * Dresses a pooled copy of a table card, runs its reveal clip and plays its landing. SetCard puts
 * the copy back side up, PlayAnim starts the clip, and the clip's event, wired in Init, takes the
 * back away. Without Init the back would stay over the face. Release ends the copy's use.
 */
#include "cardtable/MagicMoveCard.h"

#include <string>

#include "cardtable/Card.h"
#include "cardtable/FoundationLanding.h"
#include "cardtable/Stack.h"
#include "cardtable/UICardAnimCallback.h"
#include "foundation/SpriteAtlasTools.h"
#include "platform/anim/Animation.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace Tervalo {

std::shared_ptr<platform::Sprite> MagicMoveCard::GetCardSprite(const Card& card) {
    // The copy shows what the card itself shows; the card's own naming knows which pictures each style has.
    if (auto own = card.GetCardSprite()) return own;
    // Guards the lookup by name below: a card outside colours 1 to 4 or ranks 1 to 13, such as
    // rank 14, yields null.
    if (card.Color < 1 || card.Color > 4 || card.Rank < 1 || card.Rank > 13) return nullptr;
    const int style = Card::ClampStyle(card.Style);
    return SpriteAtlasTools::GetSprite(Card::GetSpriteAtlasName(style, card.Rank),
                                       card.GetTextureName(style));
}

std::shared_ptr<platform::Sprite> MagicMoveCard::GetCardBackSprite() {
    return SpriteAtlasTools::GetSprite("SpriteAtlas/Cards_01", "Card-Back-BG-01");
}

void MagicMoveCard::Init() {
    if (!AnimCallback) return;
    // The callback holds a handle and not a bare pointer, so an event that arrives after the copy
    // is gone finds null and returns.
    AnimCallback->magicMoveShow = [self = handleAs<MagicMoveCard>()] {
        auto* copy = self.get();
        if (!copy) return;
        if (copy->CardBackImage) copy->CardBackImage->gameObject().SetActive(false);
        if (copy->flipAnimCallBack) copy->flipAnimCallBack();
    };
}

void MagicMoveCard::SetCard(Card* card, bool /*isFlip*/) {
    CardComponent = card;
    if (card && CardImage) CardImage->SetSprite(GetCardSprite(*card));
    if (CardBackImage) {
        auto back = card ? card->GetCardBackSprite() : nullptr;
        CardBackImage->SetSprite(back ? back : GetCardBackSprite());
    }
    isFlip = false;
    if (CardBackImage) CardBackImage->gameObject().SetActive(true);
}

void MagicMoveCard::PlayAnim() {
    if (isFlip || !MAnimation) return;
    // A pooled copy may have played the clip before, so it goes back to the start first.
    MAnimation->Rewind();
    MAnimation->Play(kShowClip);
}

void MagicMoveCard::Release() {
    // Reads the card's present pile, which is already the new one because the real card moves
    // before its copy lands.
    if (CardComponent && CardComponent->stack &&
        CardComponent->stack->GetStackType() == Stack::Type::Foundation)
        FoundationLanding::Play(*CardComponent->stack);
    CardComponent = nullptr;
}

}  // namespace Tervalo
