/*
 * Runs the room list: it wires the buttons once in Init and refills the room tiles from stored
 * progress at each Refresh. A single stored room name decides which tiles are open, and a tap on a
 * tile is passed back here and on to all tiles, so that they agree on the selection. The bottom
 * bar leads to the other hub pages, some of which replace this view while others open with it
 * still showing.
 */
#include "petrooms/UIRoomList.h"

#include <array>

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "petrooms/HubBar.h"
#include "petrooms/PetSceneHost.h"
#include "petrooms/UDGuideConfig.h"
#include "petrooms/UIMaps.h"
#include "petrooms/UIRoomChange.h"
#include "petrooms/UIRoomListItem.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/LayoutGroup.h"
#include "profile/DataControlManager.h"

namespace Tervalo {

using QVSdk::QVPlayerPrefs;

void UIRoomList::RegisterTemplateTypes() {
    using platform::ComponentRegistry;
    // The view's own name guards the whole group against a second registration. The map and
    // room-change pages are registered here as well, since this view opens both by type.
    if (ComponentRegistry::Find(kViewName)) return;
    ComponentRegistry::Register<UIRoomList>(
        kViewName, [](UIRoomList& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("maskcloseBtn", c.maskcloseBtn);
            f.Obj("enterBtn", c.enterBtn);
            f.Comps("items", c.items);
            f.Obj("store_redGo", c.store_redGo);
            f.Obj("maps_redGo", c.maps_redGo);
            f.Obj("backpack_redGo", c.backpack_redGo);
            f.Obj("room_redGo", c.room_redGo);
            f.Obj("room1EditBtn", c.room1EditBtn);
        });
    ComponentRegistry::Register<UIRoomListItem>("UIRoomListItem");
    ComponentRegistry::Register<UIRoomChange>(UIRoomChange::kViewName);
    UIMaps::RegisterTemplateTypes();
}

void UIRoomList::Init() {
    UIView::Init();
    auto& root = gameObject();
    // The back button is found by its path in the panel, while the mask and enter button come from
    // template fields read earlier.
    if (auto* o = root.Find("Panel/Top/BackButton")) closeBtn = o->handle();
    QVSdk::UIButtonTools::AddClick(closeBtn.get(), [this] { OnCloseBtnClick(); });
    startBtn = HubBar::Bind(root, "StartButton", [this] { OnStartBtnClick(); });
    storeBtn = HubBar::Bind(root, "StoreButton", [this] { OnStoreBtnClick(); });
    mapBtn = HubBar::Bind(root, "MapButton", [this] { OnMapBtnClick(); });
    backpackBtn = HubBar::Bind(root, "BackpackButton", [this] { OnBackpackBtnClick(); });
    roomBtn = HubBar::Bind(root, "RoomButton", [this] { OnRoomBtnClick(); });
    QVSdk::UIButtonTools::AddClick(enterBtn.get(), [this] { OnEnterBtnClick(); });
    QVSdk::UIButtonTools::AddClick(maskcloseBtn.get(), [this] { OnCloseBtnClick(); });
    // Tiles are initialised once here; Refresh only gives them new data, so showing the list again
    // does not repeat this step.
    for (auto& item : items)
        if (auto* tile = item.get()) tile->Init();
}

void UIRoomList::Layout() {
    auto* rooms = gameObject().Find("Panel/Rooms");
    // A missing panel or grid component gives null, and the cell size is then left alone.
    if (auto* grid = rooms ? rooms->GetComponent<platform::GridLayoutGroup>() : nullptr)
        grid->cellSize = IsLandscape() ? platform::Vec2{470, 300} : platform::Vec2{470, 390};
}

// The result is zero-based while the names count from one, so "room3" gives 2.
int UIRoomList::GetLockRoom() {
    static constexpr std::array<const char*, 5> kRooms = {"room1", "room2", "room3", "room4", "room5"};
    const std::string stored = QVPlayerPrefs::GetString(PrefsKey::Lock_Room, "room1");
    for (size_t i = 0; i < kRooms.size(); ++i)
        if (stored == kRooms[i]) return static_cast<int>(i);
    return 0;
}

void UIRoomList::Refresh() {
    UIView::Refresh();
    // Showing the list clears the stored new-room flag, whether or not a tile is tapped
    // afterwards.
    QVPlayerPrefs::SetBool(PrefsKey::New_Lock_Room_Red, false);
    _roomListOpenCallback.Invoke(nullptr);
    SetRedGos();
    const int open = GetLockRoom();
    auto& records = DataControlManager::Instance();
    // Rooms open in order, so one index settles every tile: with "room3" stored, open is 2, tiles
    // 0 to 2 are open and tiles 3 and 4 are locked. The name shown to a tile is its index plus
    // one, but the object count is asked for by the zero-based index.
    for (size_t i = 0; i < items.size(); ++i) {
        auto* tile = items[i].get();
        if (!tile) continue;
        const int index = static_cast<int>(i);
        RoomData data;
        data.name = "room" + std::to_string(index + 1);
        data.itemsNum = records.GetSceneObjNum(index);
        data.isLock = index > open;
        tile->SetData(data, index);
        // Assigned, not added, so a later Refresh replaces the callback and one tap is still
        // reported once.
        tile->selectedCallback = [this](int id) { OnItemSelected(id); };
    }
    // Comes after the tiles are filled, so the guide points at a list that already has its current
    // data.
    if (PetSceneHost::Current().CheckGuide_UseWindow()) {
        UDGuideConfig cfg;
        cfg.diameter = 180;
        cfg.withHeigh = {220, 100};
        cfg.delayTime = 0.3f;
        cfg.targetObj = room1EditBtn;
        PetSceneHost::Current().OpenGuidePage(cfg);
    }
}

void UIRoomList::SetRedGos() {
    HubBar::SetRedGos(store_redGo.get(), maps_redGo.get(), backpack_redGo.get(), room_redGo.get());
}

void UIRoomList::OnItemSelected(int id) {
    UpdateItemSelected(id);
}

// The id goes to all tiles, not just the chosen one, because this view does not remember which was
// selected before.
void UIRoomList::UpdateItemSelected(int id) {
    for (auto& item : items)
        if (auto* tile = item.get()) tile->SetSelected(id);
}

// Leaves by hiding this view; no other page is opened from here.
void UIRoomList::OnStartBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    Hide();
}

// Does not hide the list, unlike the map and daily challenge buttons.
void UIRoomList::OnStoreBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    HubBar::ShowStore();
}

void UIRoomList::OnMapBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    // Without a UI manager no map is shown, but the list still hides.
    if (auto* manager = QVSdk::UIManager::Instance()) manager->Show<UIMaps>();
    Hide();
}

void UIRoomList::OnBackpackBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    HubBar::ShowDailyChallenge();
    Hide();
}

// The player is already on the room page, so the button gives its sound and changes nothing.
void UIRoomList::OnRoomBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
}

// Shared by the back button and the mask around the panel.
void UIRoomList::OnCloseBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    Hide();
}

// The list is not hidden, so it is still there when the room-change page closes.
void UIRoomList::OnEnterBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    if (auto* manager = QVSdk::UIManager::Instance()) manager->Show<UIRoomChange>();
}

void UIRoomList::OnEnterBtnsClick(const std::string&) {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
}

}  // namespace Tervalo
