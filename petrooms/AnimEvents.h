#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Signal.h"

namespace platform {
class Image;
class ParticleSystem;
class RectTransform;
class SceneObject;
class Text;
}  // namespace platform

namespace Tervalo {

// The star box ("Prefabs/StarBox"): a full star bar opens it and it pays three prizes. Its clip
// "Anim/StarBox" plays on each show and calls the steps as events: the box opens (PlayBox_Start), three
// prize cards fly out, the collect button shows; the button pays (Btn_to_Click).
//
// The left and middle slots pay coins; the right slot tries a card cosmetic by box number (box 5 a back,
// box 10 a win animation, then every 20 to 30 boxes a back or a win animation in turn, faces otherwise) and
// pays coins when the try grants nothing. Box 1 pays 100 in each slot. A cosmetic is granted at opening;
// the coins, stars and box counters at collection.
//
// The opened box is kept under kOpenedBoxKey with its grant, so a box opened again before it is collected
// (the screen left, the app quit) shows the same prizes and grants nothing twice; collection clears it.
class AnimEvents : public platform::Component, public platform::AnimationEventReceiver {
public:
    static constexpr const char* kTypeName = "AnimEvents";
    std::string TypeName() const override { return kTypeName; }
    static constexpr const char* kClip = "Anim/StarBox";
    static constexpr const char* kTemplate = "Prefabs/StarBox";
    static constexpr const char* kCardsAtlas = "SpriteAtlas/Cards";
    static constexpr std::string_view kOpenedBoxKey = "StarBox_OpenedBox";
    static constexpr float kFlyTime = 1.0f;

    enum class GetBoxType : int32_t { coin = 0, cardFront = 1, cardBack = 2, victoryAni = 3 };

    // Raised at collection with the box's coins.
    static inline platform::Signal<int32_t> changeStarNum;

    platform::Handle<platform::SceneObject> buttonGo;
    platform::Handle<platform::SceneObject> allGo;
    platform::Handle<platform::ParticleSystem> box_start;
    platform::Handle<platform::ParticleSystem> box_startLoop;
    platform::Handle<platform::ParticleSystem> box_card;
    platform::Handle<platform::SceneObject> leftCardGO;
    platform::Handle<platform::SceneObject> middleCardGO;
    platform::Handle<platform::SceneObject> rightCardGO;
    platform::Handle<platform::SceneObject> rightCoinsGo;
    platform::Handle<platform::SceneObject> rightCardGo;
    platform::Handle<platform::RectTransform> leftEndTr;
    platform::Handle<platform::RectTransform> middleEndTr;
    platform::Handle<platform::RectTransform> rightEndTr;
    platform::Handle<platform::Image> rightCardImg;
    platform::Handle<platform::Image> rightAnimationImg;
    platform::Handle<platform::Text> leftText;
    platform::Handle<platform::Text> middleText;
    platform::Handle<platform::Text> rightText;
    std::vector<platform::Handle<platform::SceneObject>> lisGos;
    std::vector<int32_t> lisIndex;
    GetBoxType getObjType = GetBoxType::coin;
    static constexpr std::array<int32_t, 7> coinArr{16, 18, 20, 22, 24, 26, 30};
    int32_t iLeftCoin = 0;
    int32_t iMiddleCoin = 0;
    int32_t iRightCoin = 0;

    static void RegisterTemplateType();

    void PlayBox_Start();
    void Play_box_CardLeft() { FlyOut(leftEndTr, false); }
    void Play_box_CardMiddle() { FlyOut(middleEndTr, true); }
    void Play_box_CardRight() { FlyOut(rightEndTr, true); }
    void pShowOfButton();
    void ShowGuide_OpenBack() {}
    // Pays the box opened last; nothing when no box waits to be collected.
    void Btn_to_Click();
    bool OnAnimationEvent(const platform::AnimationEvent& event) override;

    // The right slot's pictures: "Card-Spades-A-s2" for card id 0 of style 1, "Card-Back-BG-03" for back 2,
    // "card_shape1" for win animation 0.
    static std::string CardFaceName(int cardId, int style);
    static std::string CardBackName(int index);
    static std::string WinAniName(int index);

    // What the right slot won: the card id, back or win animation index (-1 for coins) and a face's style.
    int32_t prizeIndex() const { return prizeIndex_; }
    int32_t prizeStyle() const { return prizeStyle_; }

protected:
    void Awake() override;

private:
    void DrawRightSlot(int32_t box);
    bool TryWinAni();
    bool TryBack();
    bool TryFace();
    void ShowRightSlot();
    void StoreOpenedBox(int32_t box) const;
    bool RestoreOpenedBox(int32_t box);
    void FlyOut(const platform::Handle<platform::RectTransform>& end, bool fresh);

    bool opened_ = false;
    int32_t prizeIndex_ = -1;
    int32_t prizeStyle_ = 0;
};

}  // namespace Tervalo
