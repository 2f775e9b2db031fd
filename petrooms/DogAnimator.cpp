/*
 * Plays a numbered action by raising its animator flag, then polls the animator every frame for
 * that action's end state. StartAni arms the watch; Update disarms it, lowers the flag and raises
 * the completion event. The event is static and carries no argument, so a listener hears every dog
 * and cannot tell which one finished.
 */
#include "petrooms/DogAnimator.h"

#include "foundation/QVLog.h"
#include "platform/anim/Animator.h"
#include "platform/scene/SceneObject.h"

namespace Tervalo {
namespace {

std::string Flag(int index) {
    return "Action" + std::to_string(index);
}

}  // namespace

const std::array<std::string_view, DogAnimator::kActions>& DogAnimator::EndStates() {
    static constexpr std::array<std::string_view, kActions> kEnds = {
        "Arm_Dog|Lie_end 0",  "Arm_Dog|Sitting_end 1", "Arm_Dog|Idle_3 2",      "Arm_Dog|Lie_end 1",
        "Arm_Dog|Lie_end 2",  "Arm_Dog|Sitting_end 2", "Arm_Dog|Digging_end 2", "Arm_Dog|Lie_Sleep_end 0",
        "Arm_Dog|Idle_5_end", "Arm_Dog|Idle_5_loop",   "Arm_Dog|Idle_1 2",      "Arm_Dog|Attack_F 0",
        "Arm_Dog|Idle_2",     "Arm_Dog|Idle_3",        "Arm_Dog|Idle_1 3",      "Arm_Dog|Digging_end 1",
        "Arm_Dog|Lie_end"};
    return kEnds;
}

void DogAnimator::Start() {
    if (auto* a = gameObject().GetComponent<platform::Animator>())
        _animator = a->handleAs<platform::Animator>();
}

void DogAnimator::StartAni(int index) {
    auto* animator = _animator.get();
    if (!animator) return;
    // The action being watched ends here; its flag would otherwise stay on for good.
    if (isStartAni && _index != index) animator->SetBool(Flag(_index), false);
    const bool known = index >= 1 && index <= kActions;
    isStartAni = known;
    _index = index;
    animator->SetBool(Flag(index), true);
    // Actions count from 1 and the table from 0, so action 17 reads entry 16.
    if (known) endAniName = EndStates()[static_cast<size_t>(index - 1)];
}

bool DogAnimator::PlayWasOver(const platform::Animator& animator, std::string_view name) {
    return animator.currentState() == name && animator.normalizedTime() >= kOverAt;
}

void DogAnimator::Update() {
    auto* animator = _animator.get();
    if (!animator || !isStartAni || !PlayWasOver(*animator, endAniName)) return;
    // Watch and flag are cleared before the event goes out; a listener that calls StartAni from it
    // would otherwise have its new action switched off here.
    isStartAni = false;
    animator->SetBool(Flag(_index), false);
    _dogAniCompleteEvent.Invoke();
    QVSdk::QVLog::Debug("==ani=isStartAni = false=");
}

}  // namespace Tervalo
