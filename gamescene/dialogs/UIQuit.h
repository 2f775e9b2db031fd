#pragma once
#include "foundation/UIDialog.h"
#include "foundation/UILoadSceneAni.h"
#include "gamescene/dialogs/UIQuitCardGameLostDogFoodUIData.h"

namespace platform {
class SkeletonAnimation;
}

namespace Tervalo {

// The quit dialog over a deal: the clock held from show to resume; resume, home (the lost-food warning only
// for a daily deal with food) and settings. Replay and new game have handlers but no control.
class UIQuit : public UIDialog {
public:
    static constexpr const char* kViewName = "UIQuit";
    std::string TypeName() const override { return kViewName; }
    // Called by UIPause::RegisterTemplateTypes.
    static void RegisterTemplateType();

    platform::Handle<platform::SceneObject> closeBtn;
    platform::Handle<platform::SceneObject> homePageBtn;
    platform::Handle<platform::SceneObject> settingBtn;
    bool isStartTimer = false;
    platform::Handle<platform::SkeletonAnimation> dogSpine;
    UIQuitCardGameLostDogFoodUIData uiQuitData;
    UILoadSceneAni::UILoadSceneAniData loadData;

    void Init() override;
    void Refresh() override;
    void OnClose() override;

    void OnCancelBtnClick();
    void OnHomePageBtnClick();
    void HomePageBtnClickAction();
    void ClickOKCallback();
    void SettingBtnClick();
    void OnReplayBtnClick();
    void OnNewGameBtnClick();
    void OnNewGameBtnClickAction();

private:
    bool clockTaken_ = false;
};

}  // namespace Tervalo
