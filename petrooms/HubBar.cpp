/*
 * Binds the clicks of a bottom bar and refreshes its badges. It keeps no state: every call works
 * on the objects it is given and reads the badge conditions afresh, so a screen has to call
 * SetRedGos again after one of them changes.
 */
#include "petrooms/HubBar.h"

#include <string>

#include "daily/UIEveryTask.h"
#include "foundation/I18NManager.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "foundation/UIMessageBox.h"
#include "platform/scene/SceneObject.h"
#include "profile/RedManager.h"

namespace Tervalo {

platform::Handle<platform::SceneObject> HubBar::Bind(platform::SceneObject& root, std::string_view name,
                                                     std::function<void()> onClick) {
    // The name is only the last part of the path: "StoreButton" is looked up as
    // "Bottom/StoreButton".
    auto* button = root.Find("Bottom/" + std::string(name));
    QVSdk::UIButtonTools::AddClick(button, std::move(onClick));
    return button ? button->handle() : platform::Handle<platform::SceneObject>{};
}

void HubBar::SetRedGos(platform::SceneObject* store, platform::SceneObject* maps,
                       platform::SceneObject* backpack, platform::SceneObject* room) {
    // Each badge is optional: a null one is skipped and its condition is not evaluated.
    if (store) store->SetActive(RedManager::isStoreHaveRedPoint());
    if (maps) maps->SetActive(RedManager::isMapHaveRedPoint());
    // A flag that was never stored reads as false, which hides the badge.
    if (backpack) backpack->SetActive(QVSdk::QVPlayerPrefs::GetBool(PrefsKey::New_DayCall_Red, false));
    if (room) room->SetActive(RedManager::isHaveRoomNewUnlock());
}

void HubBar::ShowStore() {
    UIMessageBox::Show(I18NManager::Instance().Localize("cardskin_coming_soon"), nullptr);
}

void HubBar::ShowDailyChallenge() {
    if (auto* manager = QVSdk::UIManager::Instance()) manager->Show<UIEveryTask>(0);
}

}  // namespace Tervalo
