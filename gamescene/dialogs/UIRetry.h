#pragma once
#include "foundation/UIDialog.h"
#include "gamescene/dialogs/UIQuitCardGameLostDogFoodUIData.h"

namespace platform {
class SkeletonAnimation;
}

namespace Tervalo {

// The retry dialog when the player is stuck: a magic wand, a new game (a daily deal is dealt again) or a
// look again. It leaves the clock alone and keeps its template layout in landscape.
class UIRetry : public UIDialog {
public:
    static constexpr const char* kViewName = "UIRetry";
    std::string TypeName() const override { return kViewName; }
    // Called by UIPause::RegisterTemplateTypes.
    static void RegisterTemplateType();

    // The table's stuck checks ask for the dialog here; each request is counted, and shown when a screen
    // manager is there.
    static void Show();
    static inline int shownCount = 0;

    platform::Handle<platform::SceneObject> closeBtn;
    platform::Handle<platform::SceneObject> newGameBtn;
    platform::Handle<platform::SceneObject> okBtn;
    platform::Handle<platform::SceneObject> closeBtn1;
    platform::Handle<platform::SkeletonAnimation> dogSpine;
    UIQuitCardGameLostDogFoodUIData uiQuitData;

    void Init() override;
    void Refresh() override;
    void Layout() override {}

    void OnCancelBtnClick();
    void OKBtnClick();
    void OnNewGameBtnClick();
    void NewGameAction();
    void OnReplayGame();
    void OnNewGame();
};

}  // namespace Tervalo
