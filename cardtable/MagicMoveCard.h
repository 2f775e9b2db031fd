#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace platform {
class Animation;
class Image;
class Sprite;
}  // namespace platform

namespace Tervalo {

class Card;
class UICardAnimCallback;

// One copy of a card that the wand animation lifts, turns and flies back. Pooled by MagicMoveAnim: idle
// copies stand for no card.
class MagicMoveCard : public platform::Component {
public:
    static constexpr const char* kShowClip = "AM_Card_MagicMoveShow";

    std::string TypeName() const override { return "MagicMoveCard"; }

    // The reveal event hides the back (the face shows) and runs flipAnimCallBack.
    void Init();
    // Shows the card's back over its face; the reveal clip turns it.
    void SetCard(Card* card, bool isFlip);
    void PlayAnim();
    // The copy has landed: a card on a foundation gets that pile's landing effect. The copy stands for
    // no card afterwards.
    void Release();

    platform::Animation* MAnimation = nullptr;
    platform::Image* CardImage = nullptr;
    platform::Image* CardBackImage = nullptr;
    UICardAnimCallback* AnimCallback = nullptr;
    std::function<void()> flipAnimCallBack;
    bool isFlip = false;
    Card* CardComponent = nullptr;

    // The face and back pictures of a table card, by its front style.
    static std::shared_ptr<platform::Sprite> GetCardSprite(const Card& card);
    static std::shared_ptr<platform::Sprite> GetCardBackSprite();
};

}  // namespace Tervalo
