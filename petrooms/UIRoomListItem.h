#pragma once
#include <cstdint>
#include <functional>

#include "petrooms/RoomData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
class Text;
}  // namespace platform

namespace Tervalo {

// One room's tile on the room list: its name, placed objects out of six, the lock cover of a room not yet
// open (a tap tells the level that opens it), the in-use mark, the new-room badge, and its use and edit
// buttons.
class UIRoomListItem : public platform::Component {
public:
    static constexpr int kMaxObjects = 6;
    static constexpr int kLastScanLevel = 100;

    platform::Handle<platform::SceneObject> editBtn, useBtn, useBtnMask, btnlock;
    platform::Handle<platform::Text> nameText, numText;
    platform::Handle<platform::SceneObject> blackGo, useImgGo;
    RoomData curRoomData;
    std::function<void(int)> selectedCallback;
    int32_t iScene = 0;
    platform::Handle<platform::SceneObject> red;

    // Finds the tile's parts and binds its buttons; once, when the list is built.
    void Init();
    void SetData(const RoomData& roomData, int index);
    void SetSelected(int iCurUse);
    void SetRed(bool isvalue);
    void OnUseBtnClick();
    void OnEnterBtnClick();
    void OnLockClick();

private:
    void ShowInUse(bool inUse);
};

}  // namespace Tervalo
