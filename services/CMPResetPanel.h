#pragma once
#include <array>
#include <functional>
#include <string>

#include "platform/math/Math.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Canvas;
class ContentSizeFitter;
class Text;
}  // namespace platform

namespace Tervalo {

class CMPResetUIPanel;

// The consent re-ask panel: asks a player whose stored consent lacks purpose 1 whether to go through the
// consent form again, in a portrait and a landscape layout. Built once per run from the template at
// ResourcesPath under the object at ParentPath, hidden between shows; its canvas draws above the game's
// screens (DefaultDepth) and scales by expanding, so either layout fits any screen of its shape. It knows
// nothing of the game: texts come through GetLocalizationTxt, lines go to the consent manager's log hook.
class CMPResetPanel : public platform::Component {
public:
    std::string TypeName() const override { return "CMPResetPanel"; }

    static inline std::function<void()> ShowUICallBack;
    static inline std::function<void()> HideUICallBack;
    static inline std::function<bool()> GetIsLandscape;
    static inline std::function<std::string(const std::string&)> GetLocalizationTxt;
    static inline std::string ResourcesPath = "UI/CMPResetPanel";
    static inline std::string ParentPath = "Canvas/UIRoot";
    // The passage of the body between {0} and {1} is bold and dark grey.
    static constexpr const char* kStressOpen = "<color=#4d4d4d><b>";
    static constexpr const char* kStressClose = "</b></color>";

    int DefaultDepth = 1000;
    platform::Vec2 ReferenceResolution{1920, 1080};
    platform::Handle<platform::Canvas> ui;
    std::array<platform::Handle<CMPResetUIPanel>, 2> cMPResetUIPanels;
    platform::Handle<platform::ContentSizeFitter> fitter;
    platform::Handle<platform::Canvas> cs;  // the canvas whose scaling init sets

    // The built panel, built on first use; nullptr (one line) when it cannot be built.
    static CMPResetPanel* inst();
    static bool IsBuilt();
    void Show();
    void hideUi();
    // The text of the key; with hasColorHex, "{0}" and "{1}" become the stress tags, as plain text.
    void setLocalization(const platform::Handle<platform::Text>& txt, const std::string& key,
                         bool hasColorHex);
    platform::Routine _waitToFit();
    static void log(const std::string& text);

    void Awake() override;
    static void RegisterTemplateTypes();
    // A fresh run (tests): no panel, the hooks and paths as at start.
    static void ResetForTests();

private:
    void init();
};

}  // namespace Tervalo
