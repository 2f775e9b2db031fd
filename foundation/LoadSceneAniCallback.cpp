/*
 * Turns named animation events into actions: OnAnimationEvent compares the event's function name
 * and calls the matching method. The midpoint and end events are passed on to the UILoadSceneAni
 * view, which is looked up anew at each event and skipped when UIManager has none.
 */
#include "foundation/LoadSceneAniCallback.h"

#include "foundation/UILoadSceneAni.h"
#include "foundation/UIManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/SceneObject.h"

namespace {
void DeactivateParent(platform::Component& hook) {
    if (auto* parent = hook.gameObject().parent()) parent->SetActive(false);
}
}  // namespace

void LoadSceneAniCallback::AnimInHalf() {
    if (auto* curtain = QVSdk::UIManager::GetTView<Tervalo::UILoadSceneAni>()) curtain->AnimInCallback();
}

void LoadSceneAniCallback::AniCompleteCallback() {
    DeactivateParent(*this);
    if (auto* curtain = QVSdk::UIManager::GetTView<Tervalo::UILoadSceneAni>())
        curtain->AnimCompleteCallBack();
}

void LoadSceneAniCallback::CleanSpine() {
    auto* dog = dogSpine1.get();
    if (!dog) return;
    // Cleared first, so that the clip queued next has no older one on track 0 to wait for.
    dog->ClearTracks();
    dog->AddAnimation(0, "S_appears", false, 0);
}

bool LoadSceneAniCallback::OnAnimationEvent(const platform::AnimationEvent& event) {
    if (event.function == "AnimInHalf") {
        AnimInHalf();
    } else if (event.function == "AniCompleteCallback") {
        AniCompleteCallback();
    } else if (event.function == "CleanSpine") {
        CleanSpine();
    } else if (event.function == "PlayDogSpine") {
        PlayDogSpine();
    } else {
        // False means the name matched nothing here; PlayDogSpine counts as handled although its
        // body is empty.
        return false;
    }
    return true;
}
