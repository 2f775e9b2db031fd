/*
 * Builds the re-ask panel on the first call of inst and switches between its portrait and
 * landscape layouts. inst instantiates the template under ParentPath, keeps a handle to the panel
 * and runs init, which finds both layouts, ties their callback to hideUi and leaves the canvas
 * inactive. Show activates the canvas, picks the layout for the screen shape, fills in its texts
 * and has the fitter run again after two frames. Texts, orientation and the show and hide notices
 * come from hooks, which may be unset.
 */
#include "services/CMPResetPanel.h"

#include "foundation/ScreenTemplates.h"
#include "foundation/TemplateRefs.h"
#include "platform/res/Resources.h"
#include "platform/scene/World.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "services/CMPMgr.h"
#include "services/CMPResetUIPanel.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {
namespace {

platform::Handle<CMPResetPanel>& Built() {
    static platform::Handle<CMPResetPanel> panel;
    return panel;
}

// Replaces every occurrence of a placeholder; the rest of the text, braces included, stays as written.
std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view with) {
    // The search goes on behind the inserted text, so a replacement that contains the placeholder
    // is not expanded again and the loop ends.
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + with.size()))
        text.replace(at, placeholder.size(), with);
    return text;
}

}  // namespace

void CMPResetPanel::RegisterTemplateTypes() {
    QVSdk::ScreenTemplates::RegisterTypes();
    CMPResetUIPanel::RegisterTemplateType();
    platform::ComponentRegistry::Register<CMPResetPanel>(
        "CMPResetPanel", [](CMPResetPanel& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            c.DefaultDepth = j.value("DefaultDepth", c.DefaultDepth);
            if (j.contains("ReferenceResolution"))
                c.ReferenceResolution =
                    platform::TemplateContext::ToVec2(j["ReferenceResolution"], c.ReferenceResolution);
            f.Comp("ui", c.ui);
            // Optional because Show takes over the fitter of the layout it displays, if that has
            // one.
            f.Comp("fitter", c.fitter, TemplateRefs::Optional);
        });
}

void CMPResetPanel::log(const std::string& text) {
    // Instance would create the manager just to write a line, so its existence is checked first.
    if (!CMPMgr::HasInstance()) return;
    if (const auto& hook = CMPMgr::Instance().Log) hook(text);
}

bool CMPResetPanel::IsBuilt() {
    return Built().get() != nullptr;
}

// The handle is kept only after a successful build, so a call that returned null, for example
// because ParentPath did not exist yet, can succeed later.
CMPResetPanel* CMPResetPanel::inst() {
    if (auto* panel = Built().get()) return panel;
    RegisterTemplateTypes();
    if (!QVSdk::ScreenTemplates::Has(ResourcesPath) && !platform::Resources::LoadText(ResourcesPath)) {
        log("ResourcesPath:" + ResourcesPath + " has no res");
        return nullptr;
    }
    platform::SceneObject* parent = platform::World::Instance().FindByPath(ParentPath);
    if (!parent) {
        log("ParentPath:" + ParentPath + " has no res");
        return nullptr;
    }
    const auto made = QVSdk::ScreenTemplates::Instantiate(ResourcesPath, parent);
    auto* panel = made.object ? made.object->GetComponent<CMPResetPanel>() : nullptr;
    if (!panel) {
        // Without this, each further attempt would leave one more useless object under the parent.
        if (made.object) platform::World::Instance().Destroy(made.object);
        log("ResourcesPath:" + ResourcesPath + " has no CMPResetPanel component");
        return nullptr;
    }
    if (auto* rt = made.object->GetComponent<platform::RectTransform>()) rt->SetLocalScale({1, 1, 1});
    Built() = panel->handleAs<CMPResetPanel>();
    panel->init();
    return panel;
}

void CMPResetPanel::Awake() {
    if (auto* canvas = ui.get()) canvas->sortingOrder = DefaultDepth;
}

void CMPResetPanel::init() {
    auto* canvas = ui.get();
    if (!canvas) return;
    // An empty cs marks the first run; afterwards Show sets the reference resolution through it.
    if (!cs) {
        cs = ui;
        canvas->scaleWithScreen = true;
        canvas->screenMatchMode = platform::ScreenMatchMode::Expand;
    }
    // The order fixes the indexes that Show uses: 0 is portrait, 1 is landscape.
    const char* const names[] = {"BgPortrait", "BgLandscape"};
    for (size_t i = 0; i < cMPResetUIPanels.size(); ++i) {
        const std::string name = names[i];
        platform::SceneObject* child = canvas->gameObject().Find(name);
        if (!child) {
            log("找不到" + name + "物体");
            return;
        }
        auto* layout = child->GetComponent<CMPResetUIPanel>();
        if (!layout) {
            log(name + "物体找不到CMPResetUIPanel组件");
            return;
        }
        cMPResetUIPanels[i] = layout->handleAs<CMPResetUIPanel>();
        // The callback holds a handle, not this, so it does nothing once the panel is gone.
        layout->Init([self = handleAs<CMPResetPanel>()] {
            if (auto* panel = self.get()) panel->hideUi();
        });
        layout->HideUI();
    }
    canvas->gameObject().SetActive(false);
}

void CMPResetPanel::Show() {
    auto* canvas = ui.get();
    if (canvas) canvas->gameObject().SetActive(true);
    if (ShowUICallBack) ShowUICallBack();
    // The hook decides when it is set; otherwise 1080 by 1920 gives about 0.56 and is portrait,
    // while a square screen gives 1 and is landscape. The lower bound of 1 keeps a height of 0
    // from dividing by zero.
    const bool portrait = GetIsLandscape
                              ? !GetIsLandscape()
                              : static_cast<float>(platform::Screen::width()) /
                                        static_cast<float>(std::max(1, platform::Screen::height())) <
                                    1.0f;
    const size_t shown = portrait ? 0 : 1;
    // ReferenceResolution is given for landscape and has its sides swapped for portrait: 1920 by
    // 1080 becomes 1080 by 1920.
    if (auto* scaler = cs.get()) {
        scaler->referenceResolution =
            portrait ? platform::Vec2{ReferenceResolution.y, ReferenceResolution.x} : ReferenceResolution;
        // At once: what reads the layout before the next frame (a tap's target) finds this shape.
        scaler->UpdateLayout();
    }
    if (auto* other = cMPResetUIPanels[1 - shown].get()) other->HideUI();
    if (auto* layout = cMPResetUIPanels[shown].get()) {
        if (layout->fitter) fitter = layout->fitter;
        layout->ShowUI();
        setLocalization(layout->txtTitle, "cmpTitle", false);
        setLocalization(layout->txtContent, "cmpConsent", true);
        setLocalization(layout->txtBtn, "cmpConsentBtn", false);
        setLocalization(layout->txtNoYet, "cmpNotYet", false);
        setLocalization(layout->txtDontShow, "cmpDontShowAgain", false);
    }
    StartRoutine(_waitToFit());
    MyGameAnalytics::LogEvent("CMP_Intro");
}

void CMPResetPanel::setLocalization(const platform::Handle<platform::Text>& txt, const std::string& key,
                                    bool hasColorHex) {
    auto* text = txt.get();
    if (!text) {
        log("txt == null");
        return;
    }
    if (!GetLocalizationTxt) {
        log("没有实现GetLocalization委托");
        // With no hook the key itself is shown.
        text->SetText(key);
        return;
    }
    // For coloured texts, "{0}word{1}" ends up as word between kStressOpen and kStressClose; other
    // texts keep such marks as written.
    std::string value = GetLocalizationTxt(key);
    // A translation is never used as a format: a stray brace in it shows as written.
    if (hasColorHex)
        value = ReplaceAll(ReplaceAll(std::move(value), "{0}", kStressOpen), "{1}", kStressClose);
    text->SetText(std::move(value));
}

// Switching the fitter off and on again makes it start afresh with the new texts. The handle is
// read again after the waits, since the fitter may be gone by then.
platform::Routine CMPResetPanel::_waitToFit() {
    if (auto* f = fitter.get()) f->SetEnabled(false);
    co_await platform::WaitFrames{1};
    co_await platform::WaitFrames{1};
    if (auto* f = fitter.get()) f->SetEnabled(true);
}

void CMPResetPanel::hideUi() {
    // Called while the canvas is still active.
    if (HideUICallBack) HideUICallBack();
    if (auto* canvas = ui.get()) canvas->gameObject().SetActive(false);
}

void CMPResetPanel::ResetForTests() {
    // Drops the handle without destroying the object, so the next inst builds a new panel.
    Built() = {};
    ShowUICallBack = nullptr;
    HideUICallBack = nullptr;
    GetIsLandscape = nullptr;
    GetLocalizationTxt = nullptr;
    ResourcesPath = "UI/CMPResetPanel";
    ParentPath = "Canvas/UIRoot";
}

}  // namespace Tervalo
