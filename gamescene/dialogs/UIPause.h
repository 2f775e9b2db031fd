#pragma once
#include "foundation/UIDialog.h"
#include "foundation/UILoadSceneAni.h"
#include "gamescene/dialogs/UIQuitCardGameLostDogFoodUIData.h"
#include "gamescene/home/UIHomePage.h"

namespace platform {
class SkeletonAnimation;
}

namespace Tervalo {

// The pause dialog over a deal: the clock stands still from its show until resume. Resume, home, replay,
// new game and settings; the three that leave the deal go through the lost-food warning when the deal has
// collected food.
class UIPause : public UIDialog {
public:
    static constexpr const char* kViewName = "UIPause";
    std::string TypeName() const override { return kViewName; }
    // The five in-game dialogs' component types, for their templates.
    static void RegisterTemplateTypes();

    platform::Handle<platform::SceneObject> closeBtn;
    platform::Handle<platform::SceneObject> newGameBtn;
    platform::Handle<platform::SceneObject> replayBtn;
    platform::Handle<platform::SceneObject> homePageBtn;
    platform::Handle<platform::SceneObject> settingBtn;
    bool isStartTimer = false;
    platform::Handle<platform::SkeletonAnimation> dogSpine;
    UIQuitCardGameLostDogFoodUIData uiQuitData;
    UILoadSceneAni::UILoadSceneAniData loadData;
    UIHomePage::UIHomePageData uhpd;

    void Init() override;
    void Refresh() override;
    void OnClose() override;

    void OnCancelBtnClick();
    void OnHomePageBtnClick();
    void HomePageBtnClickAction();
    void ClickOKCallback();
    void OnReplayBtnClick();
    void ReplayAction();
    void ReplayCallBack(bool isSendEvent);
    void OnNewGameBtnClick();
    void OnNewGameBtnClickAction();
    void SettingBtnClick();

private:
    // Runs the leave action now, or through the lost-food warning when the deal has food.
    void LeaveOrWarn(std::function<void()> action);
    bool clockTaken_ = false;
};

}  // namespace Tervalo
