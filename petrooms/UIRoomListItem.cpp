/*
 * Fills one room tile and turns its taps into profile changes, messages and a tooltip. Init has to
 * run first, since it finds the parts that SetData later writes to. SetData then keeps the room
 * and its index, and the tap handlers read these at tap time, so one binding serves whatever room
 * the tile shows. Choosing a room stores it as the current scene before the callback and the
 * message go out, while a tap on the lock cover searches the level rows for the room's name.
 */
#include "petrooms/UIRoomListItem.h"

#include <string>

#include "foundation/EventManager.h"
#include "foundation/I18NManager.h"
#include "foundation/MsgType.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "foundation/UITooltip.h"
#include "petrooms/PetSceneHost.h"
#include "petrooms/PetTexts.h"
#include "petrooms/UIRoomList.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "profile/DataControlManager.h"
#include "profile/RedManager.h"
#include "services/AnalyticsKey.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {
namespace {

// A path that is not in the tile gives an empty handle, which SetData and Show test for, so a tile
// without that part still fills the rest.
platform::Handle<platform::SceneObject> Child(platform::SceneObject& tile, const char* path) {
    auto* o = tile.Find(path);
    return o ? o->handle() : platform::Handle<platform::SceneObject>{};
}

platform::Handle<platform::Text> TextAt(platform::SceneObject& tile, const char* path) {
    auto* o = tile.Find(path);
    auto* t = o ? o->GetComponent<platform::Text>() : nullptr;
    return t ? t->handleAs<platform::Text>() : platform::Handle<platform::Text>{};
}

void Show(platform::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void UIRoomListItem::Init() {
    auto& tile = gameObject();
    editBtn = Child(tile, "editBtn");
    useBtn = Child(tile, "useBtn");
    useBtnMask = Child(tile, "useBtnMak");
    // One object under two names: btnlock takes the tap, blackGo leads SetData to the cover's
    // children.
    btnlock = blackGo = Child(tile, "Black");
    nameText = TextAt(tile, "name");
    numText = TextAt(tile, "Image1/num");
    useImgGo = Child(tile, "UseImage");
    red = Child(tile, "red");
    QVSdk::UIButtonTools::AddClick(editBtn.get(), [this] { OnEnterBtnClick(); });
    QVSdk::UIButtonTools::AddClick(useBtn.get(), [this] { OnUseBtnClick(); });
    // The mask shares the use button's handler, so a tap on either chooses the room.
    QVSdk::UIButtonTools::AddClick(useBtnMask.get(), [this] { OnUseBtnClick(); });
    QVSdk::UIButtonTools::AddClick(btnlock.get(), [this] { OnLockClick(); });
}

void UIRoomListItem::SetData(const RoomData& roomData, int index) {
    if (auto* t = nameText.get()) t->SetText(roomData.name);
    if (auto* t = numText.get())
        t->SetText(std::to_string(roomData.itemsNum) + " / " + std::to_string(kMaxObjects));
    Show(editBtn.get(), !roomData.isLock);
    Show(useBtn.get(), !roomData.isLock);
    // Just the two children are switched; the cover object keeps its own active state.
    if (auto* cover = blackGo.get()) {
        Show(cover->Find("Image"), roomData.isLock);
        Show(cover->Find("lock"), roomData.isLock);
    }
    // Compares the index argument, because iScene still holds the previous value at this point.
    ShowInUse(index == DataControlManager::Instance().GetCurrentScene());
    curRoomData = roomData;
    iScene = index;
    // The badge key is the index as text, "3" for room 3; the tap handlers delete under the same
    // key.
    SetRed(RedManager::isRoomNewUnlock(std::to_string(index)));
}

void UIRoomListItem::ShowInUse(bool inUse) {
    Show(useImgGo.get(), inUse);
    Show(gameObject().Find("Image"), inUse);
}

// Relies on the iScene that SetData stored; before that it is 0 and would match scene 0.
void UIRoomListItem::SetSelected(int iCurUse) {
    ShowInUse(iCurUse == iScene);
}

void UIRoomListItem::SetRed(bool isvalue) {
    Show(red.get(), isvalue);
}

void UIRoomListItem::OnUseBtnClick() {
    RedManager::DeleRoomNewUnlock(std::to_string(iScene));
    // Stored ahead of the callback and the message, so a receiver that asks for the current scene
    // gets the new one.
    DataControlManager::Instance().SetCurrentScene(iScene);
    if (selectedCallback) selectedCallback(iScene);
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    if (auto* manager = QVSdk::UIManager::Instance()) manager->Close<UIRoomList>();
    MyGameAnalytics::LogEvent(std::string(AnalyticsKey::SelectRoom) + std::to_string(iScene));
    EventManager::Instance().PostMessageData(MsgType::ChooseScen, iScene);
}

void UIRoomListItem::OnEnterBtnClick() {
    RedManager::DeleRoomNewUnlock(std::to_string(iScene));
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
}

// Level 2 reads row 1, so a room named in row 4 is found at level 5 and "[level:n]" becomes "5".
// The scan ends silently at the first absent row or after row 99, and a room that is not locked
// matches no row, so its tap shows nothing.
void UIRoomListItem::OnLockClick() {
    // The first level-up row that names this room tells the level; the row's index + 1 is that level.
    for (int level = 2; level <= kLastScanLevel; ++level) {
        const auto row = PetSceneHost::Current().GetCurLevelUpDate(level - 1);
        if (!row) return;
        if (!row->lockRoom.empty() && curRoomData.isLock && row->lockRoom == curRoomData.name) {
            UITooltip::Show(PetTexts::Replace(I18NManager::Instance().Localize("exp_nextunlock"), "[level:n]",
                                              std::to_string(level)));
            return;
        }
    }
}

}  // namespace Tervalo
