#pragma once
#include <string>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/UIView.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Signal.h"

namespace platform {
class SceneObject;
}

namespace Tervalo {

class UIRoomListItem;

// The dog's house: one tile per room (open or locked, placed objects, the room in use, a new-room badge),
// the choice of the room in use, and the pet hub's bottom bar.
class UIRoomList : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UIRoomList";
    std::string TypeName() const override { return kViewName; }
    static void RegisterTemplateTypes();

    using RoomListOpenCallback = platform::Signal<const EventManager::Message*>;
    // Raised at every show, with no message.
    static inline RoomListOpenCallback _roomListOpenCallback;

    platform::Handle<platform::SceneObject> closeBtn, maskcloseBtn, startBtn, storeBtn, mapBtn, backpackBtn,
        roomBtn, enterBtn;
    std::vector<platform::Handle<UIRoomListItem>> items;
    platform::Handle<platform::SceneObject> store_redGo, maps_redGo, backpack_redGo, room_redGo;
    platform::Handle<platform::SceneObject> room1EditBtn;

    void Init() override;
    void Refresh() override;
    // Taller tiles on a tall screen.
    void Layout() override;
    // The index of the highest open room ("Lock_Room"; any text but the five names is room 1).
    static int GetLockRoom();
    void SetRedGos();
    void OnItemSelected(int id);
    void UpdateItemSelected(int id);

    void OnStartBtnClick();
    void OnStoreBtnClick();
    void OnMapBtnClick();
    void OnBackpackBtnClick();
    void OnRoomBtnClick();
    void OnCloseBtnClick();
    void OnEnterBtnClick();
    void OnEnterBtnsClick(const std::string& index);
};

}  // namespace Tervalo
