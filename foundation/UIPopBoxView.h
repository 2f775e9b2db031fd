#pragma once
#include "foundation/Callback.h"
#include "foundation/UIView.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace platform {
class Animation;
class RectTransform;
class Text;
}  // namespace platform

namespace Tervalo {

// What the message box and the rating prompt share: a box that grows in with "AM_UI_MessageBox_OP" and,
// on Hide, plays "AM_UI_MessageBox_Close" and goes away 0.5 s later; OK and cancel callbacks.
//
// Template: "Mask" (the darkened area), "Box" (what the clips scale) with "Box/Content" (the text),
// "Box/OkButton" and "Box/CancelButton" (either may be absent); the clips play on the screen's object.
class UIPopBoxView : public QVSdk::UIView {
public:
    static constexpr const char* kOpenClip = "AM_UI_MessageBox_OP";
    static constexpr const char* kCloseClip = "AM_UI_MessageBox_Close";
    static constexpr double kCloseDelay = 0.5;

    platform::Handle<platform::SceneObject> okButton;
    platform::Handle<platform::SceneObject> cancelButton;
    platform::Handle<platform::Text> contentText;
    platform::Handle<platform::Animation> uiAnimation;
    platform::Handle<platform::RectTransform> messageBoxTrans;
    Callback okCallback;
    Callback cancelCallback;

    QVSdk::UIType GetUIType() const override { return QVSdk::UIType::PopUp; }
    QVSdk::UIMode GetUIMode() const override { return QVSdk::UIMode::None; }
    void Init() override;
    void Active() override;
    void Hide() override;

    virtual void OnOkClick() = 0;
    virtual void OnCancelClick() = 0;

protected:
    // Runs a button's callback, then closes, unless the callback showed this box again: the new show
    // stays up.
    void RunThenClose(const Callback& callback, bool withSound);
    platform::Routine CloseAnim();

private:
    platform::RoutineId closeRoutine_ = 0;
    uint64_t shows_ = 0;
};

}  // namespace Tervalo
