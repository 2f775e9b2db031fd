#pragma once
#include <cstdint>
#include <string>

#include "foundation/EventManager.h"
#include "foundation/UIView.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Signal.h"

namespace platform {
class SceneObject;
class Toggle;
}  // namespace platform

namespace Tervalo {

class UIMapsPetUI;
class UIMapsFurnitureUI;
class UIMapsPropertyUI;

// The collection map: the pet, furniture and property pages behind three tabs, a new-item badge on each
// tab, and the pet hub's bottom bar. Its every way out posts New_cardStyle.
class UIMaps : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UIMaps";
    std::string TypeName() const override { return kViewName; }
    static void RegisterTemplateTypes();

    using MapsOpenCallback = platform::Signal<const EventManager::Message*>;
    // Raised at every show, with no message.
    static inline MapsOpenCallback _mapsOpenCallback;

    platform::Handle<platform::SceneObject> maskcloseBtn, closeBtn, startBtn, storeBtn, mapBtn, backpackBtn,
        roomBtn;
    platform::Handle<platform::Toggle> petToggle, furnitureToggle, propertyToggle;
    platform::Handle<UIMapsPetUI> petUIGo;
    platform::Handle<UIMapsFurnitureUI> furnitureUIGo;
    platform::Handle<UIMapsPropertyUI> propertyUIGo;
    platform::Handle<platform::SceneObject> store_redGo, maps_redGo, backpack_redGo, room_redGo;
    platform::Handle<platform::SceneObject> topbar_pet_redGo, topbar_Furniture_redGo, topbar_Decoration_redGo;
    // Until the first tab change, which Init makes, a tab change is silent.
    bool isStartGame = true;

    void Init() override;
    void Refresh() override;
    void Hide() override;
    void Layout() override;
    void OnDestroy() override;
    void SetTopBarRedGos(const EventManager::Message* message);
    void SetRedGos();
    void OnPetUIValueChanged(bool value);
    void OnFurnitureUIValueChanged(bool value);
    void OnPropertyUIValueChanged(bool value);

    void OnCloseBtnClick();
    void OnRoomBtnClick();
    void OnBackpackBtnClick();
    void OnMapBtnClick();
    void OnStoreBtnClick();
    void OnStartBtnClick();

private:
    void ShowPage(int attributionType);
    uint64_t newGetItemListener_ = 0;
};

}  // namespace Tervalo
