/*
 * Stores both style settings before posting the redraw message, so a handler that reads them finds
 * the new pair complete.
 */
#include "petrooms/CardStyleInUse.h"

#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "profile/SettingManager.h"

namespace Tervalo {

void CardStyleInUse::Use(int32_t style) {
    auto& settings = SettingManager::Instance();
    settings.SetCardBackStyleId("");
    settings.SetCardFrontStyleId(style);
    EventManager::Instance().PostMessage(MsgType::Game_CardFrontStyleChange);
}

}  // namespace Tervalo
