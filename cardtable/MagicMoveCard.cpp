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

namespace {
const char* const kSuitNames[] = {"Clubs", "Hearts", "Spades", "Diamonds"};
const char* const kRankNames[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
}  // namespace

std::shared_ptr<platform::Sprite> MagicMoveCard::GetCardSprite(const Card& card) {
    if (card.Color < 1 || card.Color > 4 || card.Rank < 1 || card.Rank > 13) return nullptr;
    const int style = Card::ClampStyle(card.Style);
    // Every style's aces and number cards live with style 0; styles 1 to 8 keep their court cards apart.
    const bool court = card.Rank > 10;
    const char* atlas = court && style > 0 ? "SpriteAtlas/Cards_02All" : "SpriteAtlas/Cards_01";
    const std::string name = std::string("Card-") + kSuitNames[card.Color - 1] + "-" +
                             kRankNames[card.Rank - 1] + "-s" + std::to_string(style + 1);
    return SpriteAtlasTools::GetSprite(atlas, name);
}

std::shared_ptr<platform::Sprite> MagicMoveCard::GetCardBackSprite() {
    return SpriteAtlasTools::GetSprite("SpriteAtlas/Cards_01", "Card-Back-BG-01");
}

void MagicMoveCard::Init() {
    if (!AnimCallback) return;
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
    if (CardBackImage) CardBackImage->SetSprite(GetCardBackSprite());
    isFlip = false;
    if (CardBackImage) CardBackImage->gameObject().SetActive(true);
}

void MagicMoveCard::PlayAnim() {
    if (isFlip || !MAnimation) return;
    MAnimation->Rewind();
    MAnimation->Play(kShowClip);
}

void MagicMoveCard::Release() {
    if (CardComponent && CardComponent->stack &&
        CardComponent->stack->GetStackType() == Stack::Type::Foundation)
        FoundationLanding::Play(*CardComponent->stack);
    CardComponent = nullptr;
}

}  // namespace Tervalo
