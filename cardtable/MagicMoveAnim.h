#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace platform {
class Animator;
class Image;
class RectTransform;
class SceneObject;
}  // namespace platform

namespace Tervalo {

class Card;
class MagicMoveCard;

// The wand animation on the object tagged "GameMagicParent": the wand figure waves over the card, a copy
// of the card lifts into a row above the table, grows, turns face up over a dimmed table and flies back to
// the card's new place, where the real card (moved already, hidden meanwhile) shows again. The landing of
// the copy ends the wand use with its end messages.
class MagicMoveAnim : public platform::Component {
public:
    static constexpr const char* kTag = "GameMagicParent";
    static constexpr const char* kTemplate = "Prefabs/MagicMoveAnim";
    static constexpr const char* kWandState = "mofabang";
    static constexpr float durTime0 = 0.2f;
    static constexpr float cardEndScale = 1.5f;
    static constexpr float kSlotGap = 15;

    std::string TypeName() const override { return "MagicMoveAnim"; }

    // Lets templates name this animation's components.
    static void RegisterTemplateTypes();
    // Builds the animation's object from its template under the parent (the game scene's table root).
    static MagicMoveAnim* Create(platform::SceneObject* parent);

    // At every layout: the table's card scale and width; the pool copies take the scale.
    void Init(float cardScale, float cardSize);
    void PlayMagicStickAnim(platform::Vec3 pos);
    void HideMagicStickGo();
    void SetCardsParentRtSize(int showCount);
    void AddCard(Card* card, platform::Vec3 startPos, bool isFlip);
    void PlayFlipCardAnim();
    void FlipAnimBack();
    void Relsease();
    void GetAnimLen() const;
    // Leaving the app ends every running tween without its completion.
    void OnApplicationQuit() override;

    // A return flight has started and not yet landed.
    bool IsReturnFlying() const { return returnFlights_ > 0; }
    // The end of a use: in-progress flag off, end messages, the caller's action, everything put away.
    void EndUse(int stackId);

    std::function<void()> moveCompleteCallBack;
    platform::SceneObject* MagicStickGo = nullptr;
    platform::Animator* Animator = nullptr;
    platform::Image* BgImage = nullptr;
    platform::RectTransform* CardsParent = nullptr;
    std::vector<platform::RectTransform*> CardPosList;
    std::vector<MagicMoveCard*> MagicMoveCards;
    platform::RectTransform* TopPosRt = nullptr;
    std::vector<MagicMoveCard*> showingCards;
    float cardScale = 1;
    float cardSize = 93;
    bool isFlipAnimCallBack = false;

private:
    void SetDimAlpha(float alpha);

    int returnFlights_ = 0;
    // The card this use moved when no copy could show it: the reveal step still ends the use for it.
    Card* unshownCard_ = nullptr;
};

}  // namespace Tervalo
