/*
 * Lists the supported languages as cells and applies the marked one when the picker hides. A tap
 * runs from the cell's callback to OnItemSelected, which changes only currentSelectedId and the
 * marks. Hide then compares that id with the stored language, switches if they differ, and tells
 * the subscribers held in one list shared by all pickers.
 */
#include "gamescene/options/UILanguages.h"

#include "foundation/I18NManager.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "gamescene/options/UILanguagesItem.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/Template.h"
#include "platform/ui/Text.h"
#include "profile/SettingManager.h"
#include "services/AnalyticsKey.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

void UILanguages::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UILanguages>(
        UILanguages::kViewName,
        [](UILanguages& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("gridTrans", c.gridTrans);
            f.Obj("closeBtn", c.closeBtn);
        });
}

// A function-local static is built on first use, so a screen can subscribe before any picker
// exists.
platform::Signal<>& UILanguages::_updateLanguages() {
    static platform::Signal<> handlers;
    return handlers;
}

uint64_t UILanguages::AddUpdateLanguages(UpdateLanguages handler) {
    return _updateLanguages().AddListener(std::move(handler));
}

void UILanguages::RemoveUpdateLanguages(uint64_t id) {
    _updateLanguages().RemoveListener(id);
}

void UILanguages::Init() {
    UIView::Init();
    // When the template names no close button, it is looked up by path. This must precede
    // AddClick, which takes the object found here.
    if (!closeBtn)
        if (auto* o = gameObject().Find("Panel/TopBar/CloseButton")) closeBtn = o->handle();
    QVSdk::UIButtonTools::AddClick(closeBtn.get(), [this] { OnCloseBtnClick(); });
    // A tap on the mask closes the picker the same way as the button, so it applies the marked
    // language too.
    if (auto* mask = gameObject().Find("Mask"))
        QVSdk::UIButtonTools::AddClick(mask, [this] { OnCloseBtnClick(); });
    LoadItems();
}

void UILanguages::LoadItems() {
    const auto tree = platform::Template::Load(kItemTemplate);
    auto& i18n = I18NManager::Instance();
    if (tree && gridTrans) {
        for (const std::string& lang : i18n.GetSuportLanguages()) {
            platform::SceneObject* object = platform::Template::InstantiateTree(*tree, gridTrans.get());
            auto* item = object ? object->GetComponent<UILanguagesItem>() : nullptr;
            if (!item) continue;
            object->SetActive(true);
            object->SetName(lang);
            item->id = lang;
            if (auto* title = item->titleText.get()) title->SetText(i18n.GetSuportLanguageDesc(lang));
            // The cell gets no listener here because it binds its own tap in Awake. The callback
            // resolves a handle to the picker at each tap and does nothing if that yields null.
            item->selectedCallback = [self = handleAs<UILanguages>()](const std::string& chosen) {
                if (auto* picker = self.get()) picker->OnItemSelected(chosen);
            };
            itemDict.emplace_back(lang, item->handleAs<UILanguagesItem>());
        }
    }
    // The stored language starts as the marked one, so closing without a tap switches nothing. If
    // no cell has this id, none is marked.
    currentSelectedId = SettingManager::Instance().GetLanguage();
    UpdateItemSelected(currentSelectedId);
}

void UILanguages::OnItemSelected(const std::string& id) {
    if (id == currentSelectedId) return;
    currentSelectedId = id;
    UpdateItemSelected(id);
}

void UILanguages::UpdateItemSelected(const std::string& id) {
    for (const auto& [key, handle] : itemDict)
        if (auto* item = handle.get()) item->SetSelected(item->id == id);
}

void UILanguages::OnCloseBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    Hide();
}

// The switch sits here and not in the button handler, so each close that goes through Hide applies
// it. SetLanguage precedes Invoke so that subscribers rebuild their texts in the new language.
void UILanguages::Hide() {
    if (currentSelectedId != SettingManager::Instance().GetLanguage()) {
        MyGameAnalytics::LogEvent(std::string(AnalyticsKey::Setting_Language), currentSelectedId);
        I18NManager::Instance().SetLanguage(currentSelectedId);
        // A subscriber may end its screen, and with it its subscription, while this runs.
        _updateLanguages().Invoke();
    }
    UIView::Hide();
}

}  // namespace Tervalo
