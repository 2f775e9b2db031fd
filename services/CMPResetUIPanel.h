#pragma once
#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class ContentSizeFitter;
class SceneObject;
class Text;
class Toggle;
}  // namespace platform

namespace Tervalo {

// One orientation's layout of the consent re-ask panel: close, continue and not-yet buttons, four texts
// and the don't-show-again toggle. Each button answers the consent manager, then hides the layout and
// calls the panel's hide callback.
class CMPResetUIPanel : public platform::Component {
public:
    std::string TypeName() const override { return "CMPResetUIPanel"; }

    platform::Handle<platform::SceneObject> btnClose;
    platform::Handle<platform::SceneObject> btnConsent;
    platform::Handle<platform::SceneObject> btnClose2;
    platform::Handle<platform::Text> txtTitle;
    platform::Handle<platform::Text> txtContent;
    platform::Handle<platform::Text> txtBtn;
    platform::Handle<platform::Text> txtNoYet;
    platform::Handle<platform::Text> txtDontShow;
    platform::Handle<platform::Toggle> toggleDontShow;
    // The body's fitter, which the panel's fitting routine takes while this layout is shown.
    platform::Handle<platform::ContentSizeFitter> fitter;

    // The toggle takes "CMP_DONT_SHOW" before its listener is added, so setting it sends nothing.
    void Init(std::function<void()> hideCallback);
    void ShowUI();
    void HideUI();

    void OnCloseClick() { Answer("CMP_Intro_Close", false); }
    void OnNotYetClick() { Answer("CMP_Intro_NotYet", false); }
    void OnConsentClick() { Answer("CMP_Intro_Continue", true); }

    static void RegisterTemplateType();

private:
    void Answer(const char* event, bool again);
    std::function<void()> hide_;
};

}  // namespace Tervalo
