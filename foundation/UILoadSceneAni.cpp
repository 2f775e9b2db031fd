/*
 * Plays the curtain's animations and hands control back to the caller through the two callbacks of
 * the request. Refresh copies the request out of data and restarts the animations; AnimInCallback
 * and AnimCompleteCallBack then run one callback each. inDone_ and completeDone_ record what has
 * run, so a callback is not run twice for one request.
 */
#include "foundation/UILoadSceneAni.h"

#include <vector>

#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/UIManager.h"
#include "platform/anim/Animation.h"
#include "platform/scene/SceneObject.h"

namespace Tervalo {

void UILoadSceneAni::Refresh() {
    FinishPending();
    const auto* request = std::any_cast<UILoadSceneAniData>(&data);
    // A show without a UILoadSceneAniData still plays the curtain, just with no callbacks.
    if (request) {
        uiData = *request;
    } else {
        uiData.reset();
    }
    inDone_ = completeDone_ = false;
    // Shown again while still up: the curtain closes again from its start.
    std::vector<platform::Animation*> animations;
    gameObject().GetComponentsInChildren<platform::Animation>(animations);
    for (auto* animation : animations) {
        animation->Stop();
        animation->Play();
    }
    SoundManager::Instance().PlaySound(SoundRes::turnScene);
}

void UILoadSceneAni::FinishPending() {
    if (!uiData) return;
    // Copied: a callback may show the curtain again.
    const UILoadSceneAniData pending = *uiData;
    // Shown again after the midpoint, inDone_ is true and completeDone_ false, so only the end
    // callback is left to run.
    const bool runIn = !inDone_;
    const bool runComplete = !completeDone_;
    inDone_ = completeDone_ = true;
    if (runIn && pending.animInCallback) pending.animInCallback();
    if (runComplete && pending.animCompleteBack) pending.animCompleteBack();
}

void UILoadSceneAni::AnimInCallback() {
    if (!inDone_) {
        inDone_ = true;
        if (uiData && uiData->animInCallback) {
            const auto callback = uiData->animInCallback;
            callback();
        }
    }
    gameObject().SetAsLastSibling();
}

void UILoadSceneAni::AnimCompleteCallBack() {
    // Open and invisible: not something the back key or IsShowDialog should find.
    QVSdk::UIManager::RemoveFromStack(this);
    // Hidden before the callback, so a curtain that the callback shows again is not hidden
    // afterwards.
    if (isActived) UIView::Hide();
    if (completeDone_) return;
    completeDone_ = true;
    if (uiData && uiData->animCompleteBack) {
        const auto callback = uiData->animCompleteBack;
        callback();
    }
}

}  // namespace Tervalo
