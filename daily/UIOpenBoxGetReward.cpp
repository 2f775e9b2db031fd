/*
 * Plays the chest sequence as one routine. Refresh takes the request from the view's data,
 * CreateAnim resets the widgets and starts the chest, and DalayShowTweeenAnim then waits, flies
 * the icon, raises the counter and closes the view. The routine id, the path tween id and shown_
 * together describe the running show. StopDisplay clears all three, and both closing from outside
 * and restarting go through it, so the routine never resumes after its request is gone.
 */
#include "daily/UIOpenBoxGetReward.h"

#include "foundation/HandleTools.h"
#include "foundation/TemplateRefs.h"
#include "foundation/TextFormat.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/MotionComponents.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/tween/RectTweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tervalo {
namespace {
using platform::Json;
using platform::TemplateContext;

using HandleTools::SetActive;
using HandleTools::SetText;
using HandleTools::WorldPosition;

// Runs during static initialisation, so no explicit call is needed to register the view; the bool
// only gives the lambda something to initialise.
const bool kTemplateTypeRegistered = [] {
    platform::RegisterMotionComponents();
    platform::ComponentRegistry::Register<UIOpenBoxGetReward>(
        UIOpenBoxGetReward::kViewName, [](UIOpenBoxGetReward& c, const Json& j, const TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Comp("AddNumberAnimation", c.AddNumberAnimation);
            f.Comp("BoxOpenAnimator", c.BoxOpenAnimator);
            f.Comp("NumberTxt", c.NumberTxt);
            f.Comp("AddNumberTxt", c.AddNumberTxt);
            f.Obj("TweenPropertyImg", c.TweenPropertyImg);
            f.Objs("TweenPropertyImgs", c.TweenPropertyImgs);
            f.Comps("TweenPropertyIconTxts", c.TweenPropertyIconTxts);
            f.Obj("MidPoint", c.MidPoint);
            f.Obj("PropertyIconImg", c.PropertyIconImg);
            f.Objs("PropertyIconImgs", c.PropertyIconImgs);
            f.Obj("BoxDaojuImg", c.BoxDaojuImg);
            f.Objs("BoxDaojuImgs", c.BoxDaojuImgs);
            f.Comps("BoxDaojuTxts", c.BoxDaojuTxts);
            f.Obj("ParticleSystemGo", c.ParticleSystemGo);
            f.Comps("ParticleSystems", c.ParticleSystems);
        });
    return true;
}();

platform::SceneObject* AnimatorObject(const platform::Handle<platform::Animator>& animator) {
    auto* a = animator.get();
    return a ? &a->gameObject() : nullptr;
}
}  // namespace

void UIOpenBoxGetReward::Init() {
    UIView::Init();
}

void UIOpenBoxGetReward::Refresh() {
    if (auto* chest = AnimatorObject(BoxOpenAnimator)) chest->SetActive(false);
    // The pointer form of any_cast gives null, not an exception, when data is empty or holds
    // another type.
    if (const auto* request = std::any_cast<UIOpenBoxGetRewardData>(&data)) {
        CreateAnim(*request);
        return;
    }
    // Nothing to show: closes at once, stopping what a last show was still doing.
    Hide();
}

void UIOpenBoxGetReward::Hide() {
    UIView::Hide();
    StopDisplay();
}

void UIOpenBoxGetReward::StopDisplay() {
    if (animCoroutine != 0) {
        StopRoutine(animCoroutine);
        animCoroutine = 0;
    }
    // The flight and its shrink stop where they are; a later show starts them afresh.
    if (pathTweener != 0) {
        platform::Tweens::Kill(pathTweener);
        pathTweener = 0;
    }
    // The id of the shrink tween is not kept, so it can be stopped only through its target.
    if (auto* icon = TweenPropertyImg.get())
        platform::Tweens::KillTarget(&platform::RectTransform::Of(*icon));
    shown_.reset();
}

// Shows entry index of each list and hides the rest: index 2 with number 5 leaves only the third
// pictures on and writes "x5". The signed comparison lets a negative index match nothing, and an
// index past the end also hides all the pictures and writes no text.
void UIOpenBoxGetReward::SetIcon(int32_t index, int32_t number) {
    const std::string count = TextFormat::Format("x{0}", number);
    auto showKind = [&](auto& list) {
        for (size_t i = 0; i < list.size(); ++i) SetActive(list[i], static_cast<int64_t>(i) == index);
    };
    showKind(BoxDaojuImgs);
    showKind(PropertyIconImgs);
    showKind(TweenPropertyImgs);
    if (index < 0) return;
    const auto i = static_cast<size_t>(index);
    if (i < BoxDaojuTxts.size()) SetText(BoxDaojuTxts[i], count);
    if (i < TweenPropertyIconTxts.size()) SetText(TweenPropertyIconTxts[i], count);
}

double UIOpenBoxGetReward::ReturnAnimatorTimer(const platform::Animator* animator,
                                               std::string_view animator_Name) {
    if (!animator || !animator->controller()) return 0;
    const auto* clip = animator->controller()->FindClip(animator_Name);
    return clip ? clip->length() : 0;
}

double UIOpenBoxGetReward::ReturnAnimationTimer(const platform::Animation* animation,
                                                std::string_view animation_Name) {
    return animation ? animation->ClipLength(animation_Name) : 0;
}

void UIOpenBoxGetReward::CreateAnim(const UIOpenBoxGetRewardData& uiData) {
    // A new show restarts the display of the last one from the chest.
    StopDisplay();
    // Must follow StopDisplay, which empties shown_, and precede the routine, which reads it for
    // the total.
    shown_ = uiData;
    SetText(NumberTxt, TextFormat::Format("{0}", uiData.Number));
    SetText(AddNumberTxt, TextFormat::Format("+{0}", uiData.AddNumber));
    SetActive(ParticleSystemGo, false);
    SetIcon(uiData.RewardType, uiData.AddNumber);
    SetActive(TweenPropertyImg, false);
    auto* chest = AnimatorObject(BoxOpenAnimator);
    if (chest) chest->SetActive(true);
    // An unknown BoxType leaves this null: no state is played and the wait stays 0, but the rest
    // of the show still runs.
    const char* state = nullptr;
    switch (uiData.BoxType) {
        case 0:
            state = kGoldState;
            break;
        case 1:
            state = kSilverState;
            break;
        case 2:
            state = kWoodState;
            break;
        default:
            break;
    }
    double wait = 0;
    if (state && BoxOpenAnimator) {
        BoxOpenAnimator->Play(state);
        // The state name doubles as the clip name, so the two must match in the controller;
        // otherwise the wait is 0 and the chest is hidden early.
        wait = ReturnAnimatorTimer(BoxOpenAnimator.get(), state);
    }
    animCoroutine = StartRoutine(DalayShowTweeenAnim(wait));
}

// The three waits run in sequence: with a chest clip of 1.5 s and a plus clip of 0.5 s, the view
// closes after about 1.5 + 0.7 + 0.5 = 2.7 s.
platform::Routine UIOpenBoxGetReward::DalayShowTweeenAnim(double dalay) {
    co_await platform::WaitSeconds{dalay};
    if (auto* chest = AnimatorObject(BoxOpenAnimator)) chest->SetActive(false);
    if (auto* icon = TweenPropertyImg.get()) {
        auto& rect = platform::RectTransform::Of(*icon);
        // Position and scale are set afresh because the last flight left the icon moved and
        // shrunk.
        rect.SetPosition(WorldPosition(BoxDaojuImg));
        rect.SetLocalScale({1, 1, 1});
        icon->SetActive(true);
        pathTweener = platform::Tweens::Path(rect, {WorldPosition(MidPoint), WorldPosition(PropertyIconImg)},
                                             static_cast<float>(pathTweenDur), platform::PathType::CatmullRom)
                          .id();
        platform::Tweens::Scale(rect, kFlightEndScale, static_cast<float>(pathTweenDur));
    }
    // Matches the length of both tweens, and is waited even without an icon, so the counter is
    // still updated.
    co_await platform::WaitSeconds{pathTweenDur};
    pathTweener = 0;
    // Widened before adding, so two large int32 amounts cannot overflow; 10 before and 5 granted
    // gives 15.
    const int64_t total = int64_t{shown_->Number} + shown_->AddNumber;
    SetText(NumberTxt, TextFormat::Format("{0}", total));
    SetActive(TweenPropertyImg, false);
    SetActive(ParticleSystemGo, true);
    for (auto& particles : ParticleSystems)
        if (auto* p = particles.get()) p->Play();
    double plus = 0;
    if (auto* animation = AddNumberAnimation.get()) {
        animation->Play(kAddNumberClip);
        plus = ReturnAnimationTimer(animation, kAddNumberClip);
    }
    co_await platform::WaitSeconds{plus};
    // Cleared before closing, so IsAnimating is already false and the base Hide is enough.
    animCoroutine = 0;
    shown_.reset();
    UIView::Hide();
}

}  // namespace Tervalo
