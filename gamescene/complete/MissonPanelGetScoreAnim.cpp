/*
 * Shows one medal per completed mission and flies them into the mission button on a fixed
 * timetable. Refresh takes the request, resets the screen, asks for the mission button to be
 * hidden and starts ShowAnim, which fades in the background and title, lays out the medals and
 * launches the first row. With more than four missions a second routine runs the second row
 * alongside. ShowAnim alone ends the show, so its waits must outlast the second row. ResetAnim is
 * the common way back to the hidden state, before a show and on a hide.
 */
#include "gamescene/complete/MissonPanelGetScoreAnim.h"

#include "foundation/ArtNumbers.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/TemplateRefs.h"
#include "platform/anim/MotionComponents.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/tween/RectTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tervalo {
namespace {

// With four medals in the first row the flights start 0, 0.136, 0.272 and 0.408 s after the first.
constexpr double kSlotGap = 0.136;
// Resting scale of medals and title after a reset; their tweens grow them from here to 1.
constexpr float kMedalScale = 0.8f;

// The value is never read; the initialiser exists to register the type while the program's statics
// are set up.
const bool kTemplateTypeRegistered = [] {
    MissonPanelGetScoreAnim::RegisterTemplateTypes();
    return true;
}();

// Works for any graphic with a color member, here Text and Image. A null graphic is ignored, so a
// template may lack the part.
template <class G>
void SetAlpha(G* graphic, float alpha) {
    if (!graphic) return;
    auto c = graphic->color;
    c.a = alpha;
    graphic->color = c;
}
}  // namespace

void MissonPanelGetScoreAnim::RegisterTemplateTypes() {
    using platform::ComponentRegistry;
    // Makes a repeated call return at once, as the static initialiser and other callers may both
    // get here.
    if (ComponentRegistry::Find(kViewName)) return;
    platform::RegisterMotionComponents();
    ComponentRegistry::Register<MissonPanelGetScoreAnim>(
        kViewName,
        [](MissonPanelGetScoreAnim& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            // The strings are the keys in the screen template, odd spellings included, so they
            // have to change together with the template.
            const TemplateRefs::Fields f(j, ctx);
            f.Objs("MedealIcons", c.MedealIcons);
            f.Comps("ArtNumbers", c.ArtNumbers);
            f.Comps("horizontalLayoutGroups", c.horizontalLayoutGroups);
            f.Comps("medalCanvansGroups", c.medalCanvansGroups);
            f.Comp("TitleImg", c.TitleImg);
            f.Comp("BGImg", c.BGImg);
            f.Obj("Target", c.Target);
            f.Comp("TargetCanvansGroups", c.TargetCanvansGroups);
            f.Comp("MissonBtnSpine0", c.MissonBtnSpine0);
            f.Comp("MissonBtnSpine1", c.MissonBtnSpine1);
        });
}

void MissonPanelGetScoreAnim::Init() {
    UIView::Init();
    for (auto& digits : ArtNumbers)
        if (auto* d = digits.get()) d->Init();
    // The template may come with visible parts; the reset puts them in the state from which
    // ShowAnim fades in.
    ResetAnim();
}

void MissonPanelGetScoreAnim::Refresh() {
    UIView::Refresh();
    const auto* request = std::any_cast<MissonPanelGetScoreAnimData>(&data);
    // any_cast on a pointer gives null for empty data or another type; the screen then starts no
    // animation.
    if (!request) return;
    // Stops a show that is still running, so two routines never drive the same medals.
    ResetAnim();
    EventManager::Instance().PostMessage(MsgType::UIGameComplete_HideMissonPanelBtn);
    showRoutine_ = StartRoutine(ShowAnim(*request));
}

void MissonPanelGetScoreAnim::Hide() {
    ResetAnim();
    UIView::Hide();
}

void MissonPanelGetScoreAnim::KillTweens() {
    // A hide mid-run leaves no tween behind to move a reset medal or fade the reset title.
    for (auto& medal : MedealIcons)
        if (auto* m = medal.get()) platform::Tweens::KillTarget(&platform::RectTransform::Of(*m));
    for (auto& group : medalCanvansGroups) platform::Tweens::KillTarget(group.get());
    // The title has two tween targets, its text for the fade and its rect for the scale, so both
    // are killed.
    if (auto* t = TitleImg.get()) {
        platform::Tweens::KillTarget(t);
        platform::Tweens::KillTarget(&platform::RectTransform::Of(t->gameObject()));
    }
    platform::Tweens::KillTarget(BGImg.get());
    platform::Tweens::KillTarget(TargetCanvansGroups.get());
}

void MissonPanelGetScoreAnim::ResetAnim() {
    // Routines stop before the tweens are killed, or a live routine could start new ones
    // afterwards. The zeroed ids also make IsRunning false.
    for (auto* routine : {&showRoutine_, &group1Routine_})
        if (*routine != 0) {
            StopRoutine(*routine);
            *routine = 0;
        }
    KillTweens();
    if (auto* spine = MissonBtnSpine0.get()) spine->SetEmptyAnimation(0, 0);
    if (auto* group = TargetCanvansGroups.get()) group->alpha = 0;
    for (auto& medal : MedealIcons)
        if (auto* m = medal.get()) {
            m->SetActive(false);
            platform::RectTransform::Of(*m).SetLocalScale({kMedalScale, kMedalScale, 1});
        }
    for (size_t row = 0; row < horizontalLayoutGroups.size(); ++row) {
        // The layouts stay off outside ShowMedal, so they do not pull a flying medal back into its
        // row.
        if (auto* layout = horizontalLayoutGroups[row].get()) layout->SetEnabled(false);
        if (row < medalCanvansGroups.size())
            if (auto* group = medalCanvansGroups[row].get()) group->alpha = 0;
    }
    isShowGroup1 = false;
    if (auto* t = TitleImg.get()) {
        SetAlpha(t, 0);
        platform::RectTransform::Of(t->gameObject()).SetLocalScale({kMedalScale, kMedalScale, 1});
    }
    SetAlpha(BGImg.get(), 0);
}

void MissonPanelGetScoreAnim::ShowMedal(const MissonPanelGetScoreAnimData& request) {
    const size_t n = request.missonDatas.size();
    // Mission k takes slot k. Missions beyond the last slot get no medal, and a missing digit
    // component leaves the medal without its number.
    for (size_t k = 0; k < n && k < MedealIcons.size(); ++k) {
        if (auto* m = MedealIcons[k].get()) m->SetActive(true);
        if (k < ArtNumbers.size())
            if (auto* d = ArtNumbers[k].get())
                d->SetNumber(request.missonDatas[k].completeMissonRewardLiveness);
    }
    // Laid out once and then left alone, so a medal keeps its place while the others fly off.
    const size_t rows = n > static_cast<size_t>(kFirstRowSlots)
                            ? horizontalLayoutGroups.size()
                            : std::min<size_t>(1, horizontalLayoutGroups.size());
    for (size_t row = 0; row < rows; ++row)
        if (auto* layout = horizontalLayoutGroups[row].get()) {
            layout->SetEnabled(true);
            layout->Rebuild();
            layout->SetEnabled(false);
        }
    if (n > static_cast<size_t>(kFirstRowSlots)) isShowGroup1 = true;
}

bool MissonPanelGetScoreAnim::MedalShown(size_t slot) const {
    auto* m = slot < MedealIcons.size() ? MedealIcons[slot].get() : nullptr;
    return m && m->activeSelf();
}

void MissonPanelGetScoreAnim::FadeRow(size_t row) {
    if (auto* group = row < medalCanvansGroups.size() ? medalCanvansGroups[row].get() : nullptr)
        platform::Tweens::Fade(*group, 1, 0.51f);
    // Row 0 covers slots 0 to 3, and row 1 covers slot 4 to the last one in the template.
    const size_t first = row == 0 ? 0 : kFirstRowSlots;
    const size_t last = row == 0 ? kFirstRowSlots : MedealIcons.size();
    for (size_t slot = first; slot < last; ++slot) {
        if (!MedalShown(slot)) continue;
        auto& rect = platform::RectTransform::Of(*MedealIcons[slot]);
        auto& pulse = platform::Tweens::NewSequence();
        // The two steps of 0.255 s add up to the row's 0.51 s fade, which is also the wait before
        // the medals fly.
        pulse.Append(platform::Tweens::Scale(rect, 1.05f, 0.255f));
        pulse.Append(platform::Tweens::Scale(rect, 1.0f, 0.255f));
        // The sequence is tied to the rect, because KillTweens finds a medal's tweens by that
        // target.
        pulse.SetTarget(&rect);
    }
}

// The request is taken by value, so the routine keeps its own copy across the waits even if data
// changes.
platform::Routine MissonPanelGetScoreAnim::ShowAnim(MissonPanelGetScoreAnimData request) {
    if (auto* bg = BGImg.get()) platform::Tweens::Fade(*bg, 0.71f, 0.34f);
    co_await platform::WaitSeconds{0.34};
    if (auto* group = TargetCanvansGroups.get()) platform::Tweens::Fade(*group, 1, 0.225f);
    if (auto* t = TitleImg.get()) {
        platform::Tweens::Fade(*t, 1, 0.34f);
        platform::Tweens::Scale(platform::RectTransform::Of(t->gameObject()), 1.0f, 0.34f);
    }
    co_await platform::WaitSeconds{0.225};
    ShowMedal(request);
    // Starts 0.565 s into the show. A second row of three then flies at 1.30, 1.436 and 1.572 s
    // and the last medal lands at 2.252 s.
    if (isShowGroup1) group1Routine_ = StartRoutine(FlyGroup1Anim());
    FadeRow(0);
    co_await platform::WaitSeconds{0.51};
    if (auto* bg = BGImg.get()) platform::Tweens::Fade(*bg, 0, 1.2f);
    if (auto* t = TitleImg.get()) platform::Tweens::Fade(*t, 0, 0.5f);
    co_await FlySlots(0, kFirstRowSlots - 1);
    // A full first row launches its last medal at 1.483 s, so this wait of 0.88 s ends at 2.363 s,
    // after both rows have landed. Shortening it would cut off the second row.
    co_await platform::WaitSeconds{medealAnimDur + 0.2};
    EventManager::Instance().PostMessage(MsgType::UIGameComplete_ShowMissonPanelBtn);
    // This routine ends here: the hide must not stop it from inside.
    showRoutine_ = group1Routine_ = 0;
    Hide();
}

platform::Routine MissonPanelGetScoreAnim::FlyGroup1Anim() {
    co_await platform::WaitSeconds{0.225};
    FadeRow(1);
    co_await platform::WaitSeconds{0.51};
    co_await FlySlots(kFirstRowSlots, MedealIcons.size() - 1);
    group1Routine_ = 0;
}

platform::Routine MissonPanelGetScoreAnim::FlySlots(size_t first, size_t last) {
    for (size_t slot = first; slot <= last && slot < MedealIcons.size(); ++slot) {
        if (!MedalShown(slot)) continue;
        FlyMedal(slot);
        // No gap follows the last slot of the range. The test is on the slot number, so a lone
        // medal in slot 0 still waits 0.136 s.
        if (slot < last) co_await platform::WaitSeconds{kSlotGap};
    }
}

void MissonPanelGetScoreAnim::FlyMedal(size_t slot) {
    auto* medal = MedealIcons[slot].get();
    auto* target = Target.get();
    if (!medal || !target) return;
    auto& rect = platform::RectTransform::Of(*medal);
    const platform::Vec3 end = platform::RectTransform::Of(*target).position();
    const auto dur = static_cast<float>(medealAnimDur);
    platform::Tweens::Scale(rect, 0.75f, dur);
    // Height and width run as separate tweens with different easing, which bends the path. Both
    // last equally long, so the callback on this one marks the landing.
    platform::Tweens::MoveY(rect, end.y, dur)
        .SetEase(platform::Ease::InOutQuad)
        .OnComplete([this, slot, screen = handleAs<MissonPanelGetScoreAnim>()] {
            // The handle is checked before any member is touched, since the lambda also holds a
            // plain this.
            if (!screen) return;
            if (auto* m = MedealIcons[slot].get()) m->SetActive(false);
            if (auto* spine = MissonBtnSpine0.get()) {
                // The track is emptied first, so the button's reaction starts afresh for each
                // medal that lands.
                spine->SetEmptyAnimation(0, 0);
                spine->SetAnimation(0, kArriveAnimation, false);
            }
        });
    platform::Tweens::MoveX(rect, end.x, dur)
        .SetEase(slot % 2 == 0 ? platform::Ease::InQuart : platform::Ease::OutQuart);
}

}  // namespace Tervalo
