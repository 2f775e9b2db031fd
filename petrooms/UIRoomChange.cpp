#include "petrooms/UIRoomChange.h"

#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/UIButtonTools.h"
#include "platform/scene/SceneObject.h"

namespace Tervalo {

void UIRoomChange::Init() {
    UIView::Init();
    // Without these a player who opened the page could not leave it by touch.
    for (const char* path : {"Panel/CloseButton", "Mask"})
        QVSdk::UIButtonTools::AddClick(gameObject().Find(path), [this] {
            SoundManager::Instance().PlaySound(SoundRes::button_sound);
            Hide();
        });
}

}  // namespace Tervalo
