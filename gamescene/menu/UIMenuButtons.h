#pragma once
#include <array>
#include <memory>
#include <vector>

#include "foundation/EventManager.h"
#include "gamescene/menu/UIAddPropertyNumber_GetAnimPanelData.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "profile/UIMenuRefreshAddPropertyData.h"

namespace platform {
class CanvasGroup;
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace platform

namespace Tervalo {

class DogGameDataManager;
using MenuPropertyData = UIMenuRefreshAddPropertyData;

// The menu bar's buttons: hint, undo, magic wand and pause with the three prop counters and their marks
// ("Number"/"Add", "Infinite", "Ban"), the props-by-video offers, the disabled-hint pop text and the undo
// button's look. Uses on the table are reported to it afterwards by message and lower the inventory;
// grants arrive as UI_Menu_RefreshAddPropertyData and raise it.
class UIMenuButtons : public platform::Component {
public:
    // Called by UIMenu::RegisterTemplateTypes.
    static void RegisterTemplateType();
    std::string TypeName() const override { return "UIMenuButtons"; }
    enum Prop { Magic = 0, Hint = 1, Undo = 2 };

    platform::Handle<platform::SceneObject> hintButton, undoButton, magicButton, pauseButton;
    platform::Handle<platform::SceneObject> startButton, themeButton, settingButton;
    platform::Handle<platform::CanvasGroup> undoBtnCanvasGroup;
    platform::Handle<platform::Text> hintNumberTxt, undoNumberTxt, magicNumberTxt;
    platform::Handle<platform::SceneObject> hitButtonAdd, undoButtonAdd, magicButtonAdd;
    platform::Handle<platform::SceneObject> disablePopGo;
    platform::Handle<platform::Text> disablePopTxt;
    platform::Handle<platform::SceneObject> magicPopPos, hintPopPos, undoPopPos;
    platform::Handle<platform::Image> undoIconImg;
    // 0 disabled, 1 enabled.
    std::vector<std::shared_ptr<platform::Sprite>> undoSprites;
    double dalaySeconds = 1.0;
    platform::RoutineId dalayHideGoCoro = 0;
    MenuPropertyData uIAddPropertyNumberData;

    void Start() override;
    void OnDisable() override;

    void RefreshUI();
    void RefreshPropertyNumber();
    static void SetBtnState(platform::SceneObject* btn, int state, int number, bool isMagicBtn);

    void OnHitClick();
    void OnUndoClick();
    void OnMagicClick();
    void OnPauseClick();
    void OnStartClick();
    void OnThemeClick();
    void OnSettingClick() {}
    void OnMagicAddClick();
    void OnHintAddClick();
    void OnUndoAddClick();

    void RefreshMagicData(const EventManager::Message& message);
    void RefreshHintData();
    void RefreshUndoData();
    void UIMenuRefreshAddPropertyData(const EventManager::Message& message);
    void GamingUseMagicEvent();
    void AddMagicNumberAfterGameingUseMagicEvent(const EventManager::Message& message);
    void SetUndoBtnState(const EventManager::Message& message);

    void StopDalayHideGoCoro();
    platform::Routine DalayHidePopGO();
    DogGameDataManager& dogGameDataManager();

private:
    void ShowMagic();
    void ShowHint();
    void ShowUndoCount();
    void OpenOffer(int type, int number, std::function<void()> callback);
    static bool CardOrMagicMoving();
    // Undo presses made while cards are still flying (an undo's own motion): each runs once the table
    // settles, so quick presses are not lost. Presses during a drag or the wand are refused.
    static bool CardsFlying();
    void RunUndo();
    platform::Routine RunQueuedUndos();
    platform::RoutineId undoMotion_ = 0;
    int queuedUndos_ = 0;
    static void WandUseEndedAtOnce();
    std::function<void()> magicOfferCallback_;
};

}  // namespace Tervalo
