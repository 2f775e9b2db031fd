#pragma once
#include <array>

#include "foundation/EventManager.h"
#include "foundation/UIView.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
class Toggle;
}  // namespace platform

namespace Tervalo {

class UICardBackStyle;
class UICardFrontStyle;
class UICardWinAni;

// The card appearance panel: three tab pages (card fronts, card backs, win animations) with their pickers,
// a badge on each tab while a newly won cosmetic waits, and a bottom bar to the pet-world screens.
class UICardSkin : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UICardSkin";
    std::string TypeName() const override { return kViewName; }
    enum Tab { Front = 0, Back = 1, WinAni = 2 };

    platform::Handle<platform::SceneObject> startBtn, storeBtn, mapBtn, backpackBtn, roomBtn;
    platform::Handle<platform::SceneObject> closeBtn, maskcloseBtn;
    std::array<platform::Handle<platform::SceneObject>, 3> toggleGos;
    platform::Handle<UICardFrontStyle> scriptCardFrontUI;
    platform::Handle<UICardWinAni> scriptCardWinAniUI;
    platform::Handle<UICardBackStyle> scriptCardBackUI;
    platform::Handle<platform::Toggle> cardFrontTogg, cardBackTogg, cardWinAniTogg;
    platform::Handle<platform::SceneObject> red1, red2, red3;
    bool isStartGame = true;

    // The screen types of the card appearance screens and the pet-world stand-ins, for their templates.
    static void RegisterTemplateTypes();

    QVSdk::UIMode GetUIMode() const override { return QVSdk::UIMode::None; }
    void Init() override;
    void Refresh() override;
    void Hide() override;
    void OnDestroy() override;

    void OnCardFrontValueChanged(bool on);
    void OnCardBackValueChanged(bool on);
    void OnCardWinAniValueChanged(bool on);
    void SetTopBarRedPoint();

    void OnCloseBtnClick();
    void OnStartBtnClick();
    void OnStoreBtnClick();
    void OnMapBtnClick();
    void OnBackpackBtnClick();
    void OnRoomBtnClick();
    platform::Toggle* ToggleOf(int tab) const;

private:
    void ShowTab(int tab);
    EventManager::ListenerId redListener_{};
};

}  // namespace Tervalo
