/*
 * Builds the backdrop picker from the settings model's list and keeps the player's pick pending
 * until the dialog closes. Init creates one tile per backdrop id; a tap travels from the tile
 * through its callback to OnItemSelected, which only moves the mark. OnClose compares the pending
 * id with the stored one and, on a real difference, stores it and then announces it.
 * currentSelectedId is the state that links these steps.
 */
#include "gamescene/options/UIBackdrop.h"

#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/ResourcesTools.h"
#include "foundation/TemplateRefs.h"
#include "gamescene/options/UIBackdropItem.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/Template.h"
#include "platform/ui/Image.h"
#include "profile/SettingManager.h"
#include "services/AnalyticsKey.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

void UIBackdrop::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UIBackdrop>(
        UIBackdrop::kViewName,
        [](UIBackdrop& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("gridTrans", c.gridTrans);
        });
}

void UIBackdrop::Init() {
    UIDialog::Init();
    LoadItems();
}

// The tiles are built only while itemDict is empty, so another call adds no duplicates. Without a
// template or grid no tile is made, yet the stored choice is still read.
void UIBackdrop::LoadItems() {
    const auto tree = platform::Template::Load(kItemTemplate);
    if (tree && gridTrans && itemDict.empty()) {
        for (const std::string& id : SettingManager::Instance().GetBackdropList()) {
            platform::SceneObject* object = platform::Template::InstantiateTree(*tree, gridTrans.get());
            auto* item = object ? object->GetComponent<UIBackdropItem>() : nullptr;
            if (!item) continue;
            object->SetActive(true);
            object->SetName(id);
            item->id = id;
            if (auto* image = item->bgImage.get()) image->SetSprite(ResourcesTools::LoadBackdropSprite(id));
            // The tile's callback holds a handle to the picker and resolves it at each tap, so a
            // tap does nothing once the handle yields null.
            item->selectedCallback = [self = handleAs<UIBackdrop>()](const std::string& chosen) {
                if (auto* picker = self.get()) picker->OnItemSelected(chosen);
            };
            item->AddListener();
            itemDict.emplace_back(id, item->handleAs<UIBackdropItem>());
        }
    }
    currentSelectedId = SettingManager::Instance().GetBackdropId();
    UpdateItemSelected(currentSelectedId);
}

void UIBackdrop::UpdateItemSelected(const std::string& id) {
    for (const auto& [key, handle] : itemDict)
        if (auto* item = handle.get()) item->SetSelected(item->id == id);
}

// Only a change of mark is logged. With "a" stored, tapping "b" and then "a" logs two events, and
// OnClose then finds nothing to store.
void UIBackdrop::OnItemSelected(const std::string& id) {
    if (id == currentSelectedId) return;
    currentSelectedId = id;
    UpdateItemSelected(id);
    MyGameAnalytics::LogEvent("Setting_background_" + id);
}

void UIBackdrop::OnClose() {
    auto& settings = SettingManager::Instance();
    if (settings.GetBackdropId() == currentSelectedId) return;
    // The store comes before the message because UIOption answers the message by reading the
    // backdrop id back from the settings.
    settings.SetBackdropId(currentSelectedId);
    EventManager::Instance().PostMessage(MsgType::UI_Backdrop_Changed);
    MyGameAnalytics::LogEvent(std::string(AnalyticsKey::Setting_BackDrop), currentSelectedId);
}

}  // namespace Tervalo
