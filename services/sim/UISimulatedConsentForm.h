#pragma once
#include <array>
#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Canvas;
class SceneObject;
class Toggle;
}  // namespace platform

namespace Tervalo {

// The consent form the simulated consent service shows: a screen of its own above every other (its own
// overlay canvas), saying plainly that it is simulated and that the game sends nothing anywhere. Purposes
// 1 to 4 with a switch each; "Consent" chooses all, "Do not consent" none, "Confirm choices" the switches.
// The answer is the purpose-consents string, one character per purpose, purpose 1 first; the form then
// closes. The back key does nothing while it is open. Its box is laid out on a square reference that
// expands to the screen, so it fits a phone held either way.
class UISimulatedConsentForm : public platform::Component {
public:
    static constexpr const char* kResourcePath = "Prefabs/UISimulatedConsentForm";
    static constexpr int kSortingOrder = 30000;
    using Answer = std::function<void(const std::string& purposes)>;

    std::string TypeName() const override { return "UISimulatedConsentForm"; }

    platform::Handle<platform::Canvas> canvas;
    std::array<platform::Handle<platform::Toggle>, 4> purposeToggles;
    platform::Handle<platform::SceneObject> consentButton;
    platform::Handle<platform::SceneObject> rejectButton;
    platform::Handle<platform::SceneObject> confirmButton;

    // Builds the form over every screen; false (one error line) when its template cannot be made.
    static bool Open(Answer answer);
    // The form on screen, or nullptr.
    static UISimulatedConsentForm* Current();
    static bool IsOpen() { return Current() != nullptr; }

    void OnConsentClick() { Close("1111"); }
    void OnRejectClick() { Close("0000"); }
    void OnConfirmClick();

    void Start() override;
    static void RegisterTemplateType();

private:
    void Close(const std::string& purposes);
    Answer answer_;
    bool closed_ = false;
};

}  // namespace Tervalo
