/*
 * Runs the life of a pop-up box: Init looks up its parts and clips, Active plays the opening clip,
 * and Hide starts CloseAnim, which switches the object off after kCloseDelay. closeRoutine_ holds
 * the running close so a new show or close can stop it. RunThenClose joins a button's callback to
 * the close and uses shows_ to notice a show in between.
 */
#include "foundation/UIPopBoxView.h"

#include "foundation/GameTableSize.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/UIButtonTools.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tervalo {

namespace {
constexpr const char* kClipFolder = "Anim/";
}

void UIPopBoxView::Init() {
    UIView::Init();
    auto& self = gameObject();
    // Handles set before this Init are kept; the paths below only fill the empty ones.
    if (!okButton) {
        if (auto* o = self.Find("Box/OkButton")) okButton = o->handle();
    }
    if (!cancelButton) {
        if (auto* o = self.Find("Box/CancelButton")) cancelButton = o->handle();
    }
    if (!contentText) {
        if (auto* o = self.Find("Box/Content"))
            if (auto* t = o->GetComponent<platform::Text>()) contentText = t->handleAs<platform::Text>();
    }
    if (!messageBoxTrans) {
        if (auto* o = self.Find("Box"))
            messageBoxTrans = platform::RectTransform::Of(*o).handleAs<platform::RectTransform>();
    }
    if (!uiAnimation) {
        auto* animation = self.GetComponent<platform::Animation>();
        if (!animation) {
            animation = self.AddComponent<platform::Animation>();
            animation->playAutomatically = false;
        }
        // A clip the template already carries under that name is kept, and one that cannot be
        // loaded is left out.
        for (const char* clip : {kOpenClip, kCloseClip})
            if (!animation->GetClip(clip))
                if (const auto* loaded = platform::AnimationClip::Load(std::string(kClipFolder) + clip))
                    animation->AddClip(loaded, clip);
        uiAnimation = animation->handleAs<platform::Animation>();
    }
    QVSdk::UIButtonTools::AddClick(okButton.get(), [this] { OnOkClick(); });
    QVSdk::UIButtonTools::AddClick(cancelButton.get(), [this] { OnCancelClick(); });
    SetupMask(static_cast<float>(GameTableSize::GetMaxReferenceScreenSzie()));
}

void UIPopBoxView::Active() {
    ++shows_;
    // A close still running belongs to the last show; it must not hide this one.
    StopRoutine(closeRoutine_);
    closeRoutine_ = 0;
    // Before UIView::Active, so the box does not come up at full size ahead of the opening clip.
    if (auto* box = messageBoxTrans.get()) box->SetLocalScale({0, 0, 1});
    UIView::Active();
    if (auto* animation = uiAnimation.get()) {
        animation->Stop();
        animation->Play(kOpenClip);
    }
}

void UIPopBoxView::Hide() {
    StopRoutine(closeRoutine_);
    closeRoutine_ = 0;
    // Nothing plays on an object that is not shown (its layer switched off): it closes at once.
    if (!gameObject().activeInHierarchy()) {
        gameObject().SetActive(false);
        isActived = false;
        return;
    }
    closeRoutine_ = StartRoutine(CloseAnim());
}

platform::Routine UIPopBoxView::CloseAnim() {
    if (auto* animation = uiAnimation.get()) {
        animation->Stop();
        animation->Play(kCloseClip);
    }
    // The wait, not the clip's end, decides when the box goes; isActived stays true until then,
    // which holds back the next pop-up in turn.
    co_await platform::WaitSeconds{kCloseDelay};
    closeRoutine_ = 0;
    gameObject().SetActive(false);
    isActived = false;
}

void UIPopBoxView::RunThenClose(const Callback& callback, bool withSound) {
    // If shows_ is 3 here and the callback shows this box again, Active makes it 4; the numbers
    // differ and the new show is left open.
    const uint64_t show = shows_;
    if (callback) callback();
    if (withSound) SoundManager::Instance().PlaySound(SoundRes::button_sound);
    if (shows_ == show) Hide();
}

}  // namespace Tervalo
