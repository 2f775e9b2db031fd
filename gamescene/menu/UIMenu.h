#pragma once
#include <array>
#include <vector>

#include "foundation/UIView.h"
#include "platform/math/Math.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace platform {
class Animation;
class Image;
class SceneObject;
}  // namespace platform

namespace Tervalo {

struct UIMenuRefreshAddPropertyData;

class UIMenuButtons;
class UIMenuPortrait;

// The menu bar under the card table (beside it in landscape): the button row and its buttons, the landing
// points and icons of props that fly to the bar, the prop-received effects, the undo prompt and the table's
// background music.
class UIMenu : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UIMenu";
    std::string TypeName() const override { return kViewName; }
    static constexpr double kUndoAnimSeconds = 1.5;
    static constexpr float kPortraitBarHeight = 190;
    // The column fills the room the landscape table leaves beside it; its buttons are drawn a little smaller.
    static constexpr float kLandscapeBarWidth = 110;
    static constexpr float kColumnScale = 0.85f;
    static constexpr float kPopAbove = 170;
    static constexpr float kPopBeside = 420;
    static constexpr float kColumnTopSlot = 410;
    static constexpr platform::Vec2 kAutoButtonSize{300, 110};

    platform::Handle<UIMenuPortrait> menuPortrait;
    platform::Handle<UIMenuButtons> uiButtons;
    std::array<platform::Handle<platform::SceneObject>, 3> UITopDogHeadGetPropertyEndPoints;
    std::array<platform::Handle<platform::Image>, 3> UITopDogHeadGetPropertyImgs;
    std::vector<platform::Handle<platform::SceneObject>> GetPropertyGOs;
    platform::Handle<platform::Animation> UndoAnimator;
    platform::RoutineId dalayStopUndoAnimCoro = 0;
    // The bar's own strip; it becomes a column beside the table in landscape.
    platform::Handle<platform::SceneObject> barGo;

    // The screen types of the menu bar, the top bar and their dialogs, for their templates.
    static void RegisterTemplateTypes();
    // Puts a bar beneath the screen manager's three layer roots, so every dialog and flight covers it.
    static void KeepUnderDialogs(QVSdk::UIView& bar);

    QVSdk::UIType GetUIType() const override { return QVSdk::UIType::Fixed; }
    void Init() override;
    void Active() override;
    void Layout() override;
    void Refresh() override;
    void Hide() override;

    void PlayGetPropertyEffect(int index);
    // Where a flying prop of the type lands on the shown bar (world space); the origin without one.
    static platform::Vec3 PropertyLandingPoint(int type);
    // A flown prop has landed: the sender's payload goes out again to refresh the counts, and the bar's
    // prop-received burst plays.
    static void LandProperty(UIMenuRefreshAddPropertyData& payload, int type);
    void RefreeButton();
    void SetAutoCompleteActive(bool active);
    void SetMusic(bool on);
    void PlayUndoBtnAnim();
    void UndoBtnAnimComplete();
    platform::Routine DalayStopUndoAnim();
    void AddGameBgEvent();
    void OnTouchBackground() {}
    // Bound to no control: it would hand out experience and a star for nothing.
    void OnLevelUpBtnClick();

private:
    void SetUndoIconAlpha(float alpha);
    void PlaceBar();
};

}  // namespace Tervalo
