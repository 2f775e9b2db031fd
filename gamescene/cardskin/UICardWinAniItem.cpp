/*
 * Passes a tap to the callback and clears the badge if it stands on this item's position.
 */
#include "gamescene/cardskin/UICardWinAniItem.h"

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "platform/templates/ComponentRegistry.h"
#include "profile/RedManager.h"

namespace Tervalo {

void UICardWinAniItem::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UICardWinAniItem>("UICardWinAniItem", ReadTemplateFields);
}

void UICardWinAniItem::OnSelectedButtonClick() {
    if (!selectedCallback) return;
    selectedCallback(id);
    // -1 is both an unset listIndex and the stored value for no badge, so the lower bound keeps an
    // unplaced item from matching.
    if (listIndex >= 0 && RedManager::GetCardWinAniRedIndex() == listIndex) {
        SetRed(false);
        QVSdk::QVPlayerPrefs::SetInt(PrefsKey::CardWinAni_red, -1);
    }
}

}  // namespace Tervalo
