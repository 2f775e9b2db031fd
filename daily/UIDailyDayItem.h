#pragma once
#include <functional>
#include <string>
#include <vector>

#include "foundation/GameDate.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

namespace platform {
class Image;
class ParticleSystem;
class SceneObject;
class Text;
}  // namespace platform

namespace Tervalo {

// One day cell of the daily calendar: the day number, the half fill of a date with one draw mode solved,
// the gold crown of a date with both, the selection ring, the backgrounds up to and after the selectable
// limit, the empty picture outside the month and the crown's landing effect.
class UIDailyDayItem : public platform::Component {
public:
    static constexpr const char* kTypeName = "UIDailyDayItem";
    std::string TypeName() const override { return kTypeName; }
    // Called by UIEveryTask::RegisterTemplateTypes.
    static void RegisterTemplateType();
    static constexpr float kLandingTime = 0.7f;
    // The number colour of a day after the limit once a selection recolours the grid.
    static constexpr platform::Color kAfterColor{198 / 255.0f, 171 / 255.0f, 127 / 255.0f, 1};

    platform::Handle<platform::Text> uiNumber;
    platform::Handle<platform::SceneObject> uiIconCrown_gold;
    platform::Handle<platform::SceneObject> uiTodayIcon;
    platform::Handle<platform::SceneObject> uiBefore;
    platform::Handle<platform::SceneObject> uiAfter;
    platform::Handle<platform::SceneObject> uiLayout;
    platform::Handle<platform::SceneObject> noneImgGo;
    platform::Handle<platform::SceneObject> fillGo;
    platform::Handle<platform::Image> fillImg;
    platform::Handle<platform::SceneObject> EffectGo;
    std::vector<platform::Handle<platform::ParticleSystem>> ParticleSystems;
    platform::Handle<platform::SceneObject> SpineTrans;
    platform::Handle<platform::SceneObject> isget;
    // The cell's tap area.
    platform::Handle<platform::SceneObject> tapArea;

    int year = 0;
    int month = 0;
    int day = 0;
    bool clickable = false;
    bool mIsBefore = false;
    platform::Color oldColor = platform::Color::White();
    std::function<void(platform::SceneObject*)> onItemClick;

    void Awake() override;
    void Init();
    void SetSpineTransScale(float ratio);
    void Show(bool show);
    void Set(int year, int month, int day, bool isCrown, bool isBefore);
    void ShowCrown(int index, bool isShow, bool playAni);
    void HideCrowns();
    void ResetAnimEffect();
    void PlayGetMedalEffect();
    void SetSetSelectedColor(bool selected);
    void OnItemClick();
    std::string ToString() const;

    void SetSelected(bool selected);
    void SetClickable(bool value) { clickable = value; }
    void SetGet(bool value);
    void ShowNewTip(bool) {}
    bool Equal(GameDate date) const;

private:
    platform::TweenId crownTween_ = 0;
};

}  // namespace Tervalo
