// The looks of a card: picture names, the template's style objects, face sides, clips and markers.
#include <string>

#include "cardtable/Card.h"
#include "cardtable/Stack.h"
#include "cardtable/UICardAnimCallback.h"
#include "foundation/SpriteAtlasTools.h"
#include "foundation/TemplateRefs.h"
#include "foundation/TextFormat.h"
#include "platform/anim/Animation.h"
#include "platform/anim/MotionComponents.h"
#include "platform/json/Json.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "profile/SettingManager.h"

namespace Tervalo {

namespace {

// Null for an index outside the list as well as for an empty slot, so callers handle a style the
// template has no object for with one test.
template <class T>
T* At(const std::vector<T*>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

void Card::RegisterTemplateType() {
    // Makes repeated calls harmless. "Card" is registered last, so finding it means the component
    // types it needs are registered too.
    if (platform::ComponentRegistry::Find("Card")) return;
    platform::RegisterMotionComponents();
    platform::ComponentRegistry::Register<UICardAnimCallback>("UICardAnimCallback");
    platform::ComponentRegistry::Register<Card>(
        "Card", [](Card& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            // Binds the template's named references to the card. The face, back and animation
            // lists are later indexed by Style, so their order in the template must follow the
            // style numbers.
            const TemplateRefs::Fields f(j, ctx);
            f.Objs("styleList", c.styleList);
            f.Comps("cardImageList", c.cardImageList);
            f.Comps("cardBackStyle", c.cardBackStyle);
            f.Comps("animations", c.animations);
            f.Comps("animCallbackList", c.animCallbackList);
            f.Objs("dogFoodGos", c.dogFoodGos);
            f.Comps("lockImageList", c.lockImageList);
            f.Obj("tweenPos", c.tweenPos);
        });
}

// Matches FaceTextureName: outside style 0 only ranks 11 to 13 come from Cards_02All. A 10 in
// style 2 still comes from Cards_01, because it uses the shared art.
std::string Card::GetSpriteAtlasName(int style, int rank) {
    return style != 0 && rank > 10 ? Cards_02All : Cards_01;
}

std::string Card::GetCardBackSpriteAtlasName(int style) {
    return style != 0 ? Cards_02All : Cards_01;
}

// Odd suits are black and even suits red; GetNumSpriteName and GameController's colour tests
// depend on this numbering. An unknown suit gives an empty word, which FaceTextureName leaves out
// together with its dash.
std::string Card::SuitWord(int suit) {
    switch (suit) {
        case 1:
            return "Clubs";
        case 2:
            return "Hearts";
        case 3:
            return "Spades";
        case 4:
            return "Diamonds";
        default:
            return "";
    }
}

std::string Card::RankText(int rank) {
    switch (rank) {
        case 1:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            return std::to_string(rank);
    }
}

// Suit 2, rank 12, style 2 gives "Card-Hearts-Q-s3"; rank 7 in the same style gives
// "Card-Hearts-7-s1".
std::string Card::FaceTextureName(int suit, int rank, int style) {
    std::string name = "Card-";
    if (const std::string word = SuitWord(suit); !word.empty()) name += word + "-";
    name += RankText(rank) + "-";
    // Aces and number cards share the default art; only the court cards change with the style.
    name += 's';
    name += std::to_string(rank <= 10 ? 1 : style + 1);
    return name;
}

// Styles count from 0 but the names from 1: style 0 adds "-s1" and style 4 adds "-s5". A style
// outside 0 to 4 returns the name without a suffix.
std::string Card::StyleName(const std::string& format, int style) {
    if (style < 0 || style > 4) return format;
    return format + "-s" + std::to_string(style + 1);
}

std::string Card::GetNumSpriteName(int style) const {
    const bool red = Color == 2 || Color == 4;
    return StyleName(TextFormat::Format(red ? cardRedNum : cardBlackNum, Rank), style);
}

std::string Card::GetSuitSpriteName(int style) const {
    return StyleName(TextFormat::Format(suitSprite, Color), style);
}

// An index out of range falls back to the first back, so -1 gives "Card-Back-BG-01".
std::string Card::GetCardBackTextureName(int index) {
    if (index < 0 || index >= STYLE_COUNT) index = 0;
    return "Card-Back-BG-0" + std::to_string(index + 1);
}

std::string Card::DebugName() const {
    return TextFormat::Format("UICard[id:{0} color:{1} rank:{2}]", Id, Color, Rank);
}

// Needs Style, Rank and Color to be set already, as the picture names are built from them. A style
// without an image object is passed over, and the face sides are brought up to date in either
// case.
void Card::SetCardImage() {
    if (platform::Image* front = At(cardImageList, Style))
        front->SetSprite(SpriteAtlasTools::GetSprite(GetSpriteAtlasName(Style, Rank), GetTextureName(Style)));
    if (platform::Image* back = At(cardBackStyle, Style)) {
        // A back chosen in the picker replaces the style's own; every back is in the full atlas.
        const std::string name = SettingManager::GetCardBackInUse(Style);
        // Compares names rather than indices: if the back in use is the one named for this style,
        // the style's own atlas is used, which for style 0 is Cards_01.
        const bool own = name == GetCardBackTextureName(Style);
        back->SetSprite(
            SpriteAtlasTools::GetSprite(own ? GetCardBackSpriteAtlasName(Style) : Cards_02All, name));
    }
    ShowFaceSides();
}

// Null when the current style has no front image.
std::shared_ptr<platform::Sprite> Card::GetCardSprite() const {
    const platform::Image* front = At(cardImageList, Style);
    return front ? front->sprite() : nullptr;
}

std::shared_ptr<platform::Sprite> Card::GetCardBackSprite() const {
    const platform::Image* back = At(cardBackStyle, Style);
    return back ? back->sprite() : nullptr;
}

void Card::SetLockCardStyle(bool locked) {
    for (platform::Image* lock : lockImageList)
        if (lock) lock->gameObject().SetActive(locked);
}

// Undoes what clips may have done to the animated objects of every style; the card's own place in
// its pile is not touched.
void Card::Reset() {
    for (platform::Animation* anim : animations) {
        if (!anim) continue;
        auto& rect = platform::RectTransform::Of(anim->gameObject());
        rect.SetLocalPosition({0, 0, 0});
        rect.SetLocalScale({1, 1, 1});
    }
}

// The pile's position plus the card's own y; the card's x is left out. A pile at (120, 300) with a
// card at y -60 gives (120, 240, 1). Without a pile the result is (0, own y, 1).
platform::Vec3 Card::GetHintPosition() const {
    const platform::Vec3 pile = stack ? stack->LocalPosition() : platform::Vec3{};
    return {pile.x, pile.y + LocalPosition().y, 1};
}

platform::Vec3 Card::GetScreenPosition() const {
    const platform::Rect r =
        platform::RectTransformUtility::RectToScreenSpace(Rect(), platform::Camera::main());
    // The centre of the card's screen rectangle, not its corner.
    return {r.x + r.w / 2, r.y + r.h / 2, 0};
}

platform::Animation* Card::CurrentAnimation() const {
    return At(animations, Style);
}

// False if the current style has no animation or that animation lacks the clip. No clip event will
// follow then, so a caller that waits for one must check the result.
bool Card::PlayClip(const char* name) {
    platform::Animation* anim = CurrentAnimation();
    if (!anim || !anim->GetClip(name)) return false;
    // Back to the start first, so that a clip broken off earlier doesn't resume in the middle.
    anim->Rewind();
    return anim->Play(name);
}

void Card::StopClip() {
    if (platform::Animation* anim = CurrentAnimation()) {
        anim->Rewind();
        anim->Stop();
        // The clip may be cut off in any pose, so the position and scale are put back by hand and
        // the glow is hidden.
        auto& rect = platform::RectTransform::Of(anim->gameObject());
        rect.SetLocalPosition({0, 0, 0});
        rect.SetLocalScale({1, 1, 1});
        if (auto* glow = anim->gameObject().Find("glow")) glow->SetActive(false);
    }
}

// Switches only the backs, those of unused styles included; the fronts stay as they are. Call it
// after isUp changes, or the card keeps showing its old side.
void Card::ShowFaceSides() {
    for (platform::Image* back : cardBackStyle)
        if (back) back->gameObject().SetActive(!isUp);
}

// Only state 1 shows the mark; any other value hides it, not just the unmarked 0.
void Card::ShowDogFoodMark() {
    for (size_t i = 0; i < dogFoodGos.size(); ++i)
        if (dogFoodGos[i]) dogFoodGos[i]->SetActive(CardDoggFoodState == 1);
}

// Passes the end of a shake, flip or jump clip from the animation's relay object to the card.
// Assigning replaces the earlier callback, so wiring twice doesn't report an end twice.
void Card::WireClipEvents() {
    for (UICardAnimCallback* relay : animCallbackList) {
        if (!relay) continue;
        // The callbacks hold a handle instead of a plain pointer, so an event that comes after the
        // card is gone does nothing.
        relay->shakeCallback = [self = handleAs<Card>()] {
            if (auto* c = self.get()) c->OnShakeEnd();
        };
        relay->flipCallback = [self = handleAs<Card>()] {
            if (auto* c = self.get()) c->OnFlipEnd();
        };
        relay->jumpCallback = [self = handleAs<Card>()] {
            if (auto* c = self.get()) c->OnJumpEnd();
        };
    }
}

}  // namespace Tervalo
