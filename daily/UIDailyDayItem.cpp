/*
 * Shows one date of the calendar grid and reports taps on it. The calendar calls Init once, then
 * for every drawing Show, Set and one of the crown calls, in that order, because Set returns the
 * cell to a plain state. A fresh win adds ResetAnimEffect and later PlayGetMedalEffect, which
 * grows the crown from nothing. The number's colour is always derived from oldColor, kAfterColor
 * or white, never from its present colour, so repeated changes don't add up.
 */
#include "daily/UIDailyDayItem.h"

#include "foundation/HandleTools.h"
#include "foundation/TemplateRefs.h"
#include "foundation/TextFormat.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/tween/RectTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tervalo {
namespace {
using namespace HandleTools;

void SetNumberColor(const platform::Handle<platform::Text>& number, platform::Color color) {
    if (auto* t = number.get()) t->color = color;
}
void SetCrownScale(const platform::Handle<platform::SceneObject>& crown, float scale) {
    if (auto* o = crown.get()) platform::RectTransform::Of(*o).SetLocalScale({scale, scale, scale});
}
}  // namespace

void UIDailyDayItem::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UIDailyDayItem>(
        UIDailyDayItem::kTypeName,
        [](UIDailyDayItem& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Comp("uiNumber", c.uiNumber);
            f.Obj("uiIconCrown_gold", c.uiIconCrown_gold);
            f.Obj("uiTodayIcon", c.uiTodayIcon);
            f.Obj("uiBefore", c.uiBefore);
            f.Obj("uiAfter", c.uiAfter);
            f.Obj("uiLayout", c.uiLayout);
            f.Obj("noneImgGo", c.noneImgGo);
            f.Obj("fillGo", c.fillGo);
            f.Comp("fillImg", c.fillImg);
            f.Obj("EffectGo", c.EffectGo);
            f.Comps("ParticleSystems", c.ParticleSystems);
            f.Obj("SpineTrans", c.SpineTrans);
            f.Obj("isget", c.isget);
            f.Obj("tapArea", c.tapArea);
        });
}

void UIDailyDayItem::Awake() {
    BindClick(tapArea.get(), *this, &UIDailyDayItem::OnItemClick);
}

// Must run before the number is recoloured, or a selected or faded colour would be taken as the
// normal one.
void UIDailyDayItem::Init() {
    if (auto* t = uiNumber.get()) oldColor = t->color;
}

void UIDailyDayItem::SetSpineTransScale(float ratio) {
    if (auto* o = SpineTrans.get()) {
        auto& rect = platform::RectTransform::Of(*o);
        auto s = rect.localScale();
        // Multiplies the present scale, so a second call compounds: 1.2 twice gives 1.44. Build
        // calls it once per cell.
        s.y *= ratio;
        rect.SetLocalScale(s);
    }
}

// Swaps the contents for the blank look; the cell's own object stays active either way.
void UIDailyDayItem::Show(bool show) {
    SetActive(uiLayout, show);
    SetActive(noneImgGo, !show);
}

// Gives the cell a new date and removes what the old one left: crown, fill, effect, selection mark
// and running tween. isBefore means the day may be played, today included; other days get a number
// at 0.3 opacity.
void UIDailyDayItem::Set(int y, int m, int d, bool isCrown, bool isBefore) {
    mIsBefore = isBefore;
    SetObjectActive(uiNumber, true);
    SetText(uiNumber, TextFormat::Format("{0}", d));
    SetActive(uiIconCrown_gold, isCrown);
    SetActive(uiTodayIcon, false);
    SetActive(uiBefore, isBefore);
    SetActive(uiAfter, !isBefore);
    platform::Color color = oldColor;
    color.a = isBefore ? 1.0f : 0.3f;
    SetNumberColor(uiNumber, color);
    SetActive(fillGo, false);
    year = y;
    month = m;
    day = d;
    SetActive(EffectGo, false);
    // A tween left running would go on scaling the crown after the reset to 1 below.
    if (crownTween_ != 0) platform::Tweens::Kill(crownTween_);
    crownTween_ = 0;
    SetCrownScale(uiIconCrown_gold, 1);
}

// With playAni set nothing changes. Index 1 is the half-finished day: number visible, fill at 0.5,
// crown hidden. Index 2 and up is the finished day, where the crown takes the number's place.
void UIDailyDayItem::ShowCrown(int index, bool isShow, bool playAni) {
    if (playAni) return;
    auto setFill = [this](float amount) {
        if (auto* f = fillImg.get()) f->SetFillAmount(amount);
    };
    if (index == 1) {
        SetActive(uiIconCrown_gold, !isShow);
        setFill(0.5f);
        SetActive(fillGo, true);
    } else if (index >= 2) {
        SetActive(uiIconCrown_gold, isShow);
        SetObjectActive(uiNumber, !isShow);
        setFill(1);
        SetActive(fillGo, false);
    } else {
        SetActive(uiIconCrown_gold, isShow);
        SetActive(fillGo, isShow);
    }
}

void UIDailyDayItem::HideCrowns() {
    SetObjectActive(uiNumber, true);
    SetActive(fillGo, false);
    SetActive(uiIconCrown_gold, false);
}

// Follows ShowCrown(2, ...): the crown stays active but at scale 0, with the number back, so the
// day looks unfinished until the effect plays.
void UIDailyDayItem::ResetAnimEffect() {
    SetActive(uiIconCrown_gold, true);
    SetCrownScale(uiIconCrown_gold, 0);
    SetObjectActive(uiNumber, true);
}

void UIDailyDayItem::PlayGetMedalEffect() {
    SetObjectActive(uiNumber, false);
    SetActive(EffectGo, true);
    for (auto& particles : ParticleSystems)
        if (auto* p = particles.get()) p->Play();
    if (auto* crown = uiIconCrown_gold.get()) {
        // Two tweens on one scale would fight, so the earlier one ends first. OutBack carries the
        // crown slightly past full size before it settles at 1.
        if (crownTween_ != 0) platform::Tweens::Kill(crownTween_);
        crownTween_ = platform::Tweens::Scale(platform::RectTransform::Of(*crown), platform::Vec3{1, 1, 1},
                                              kLandingTime)
                          .SetEase(platform::Ease::OutBack)
                          .id();
    }
}

// Unselected playable days return to the template colour at full opacity; coming days take
// kAfterColor, which replaces the faded colour from Set.
void UIDailyDayItem::SetSetSelectedColor(bool selected) {
    if (selected) {
        SetNumberColor(uiNumber, platform::Color::White());
    } else if (mIsBefore) {
        platform::Color color = oldColor;
        color.a = 1;
        SetNumberColor(uiNumber, color);
    } else {
        SetNumberColor(uiNumber, kAfterColor);
    }
}

void UIDailyDayItem::OnItemClick() {
    // The callback is optional; a cell without one ignores taps.
    if (onItemClick) onItemClick(&gameObject());
}

std::string UIDailyDayItem::ToString() const {
    return TextFormat::Format("[UIDailyDayItem] {0}-{1}-{2}", year, month, day);
}

void UIDailyDayItem::SetSelected(bool selected) {
    // Despite its name, the icon marks the selected day, not today.
    SetActive(uiTodayIcon, selected);
}

void UIDailyDayItem::SetGet(bool value) {
    SetActive(isget, value);
}

// An inactive cell matches no date, even if its stored day is the same.
bool UIDailyDayItem::Equal(GameDate date) const {
    const auto ymd = GameDates::Day(date);
    return gameObject().activeInHierarchy() && static_cast<int>(ymd.year()) == year &&
           static_cast<unsigned>(ymd.month()) == static_cast<unsigned>(month) &&
           static_cast<unsigned>(ymd.day()) == static_cast<unsigned>(day);
}

}  // namespace Tervalo
