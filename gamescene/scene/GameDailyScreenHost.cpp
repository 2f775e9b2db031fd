/*
 * Forwards what the daily screens ask for to the game scene, the hint frame and the card-style
 * shop. Each forwarded call looks its target up anew and does nothing when the controller, the
 * frame's component or the UI manager is absent.
 */
#include "gamescene/scene/GameDailyScreenHost.h"

#include "daily/UIEveryTask.h"
#include "foundation/UIManager.h"
#include "gamescene/home/UIHomePage.h"
#include "gamescene/home/UIHomePageDown.h"
#include "gamescene/scene/GameManager.h"
#include "petrooms/UITobrinCardStyle.h"
#include "platform/scene/SceneObject.h"

namespace Tervalo {

void GameDailyScreenHost::Install() {
    static GameDailyScreenHost host;
    // The lambda captures nothing because host is static: it lives until the program ends, and a
    // repeated Install provides the same object.
    DailyScreenHost::Provide([]() -> DailyScreenHost& { return host; });
    // The hint frame and the card-style shop come with the home page's types.
    UIHomePage::RegisterTemplateTypes();
    UIEveryTask::RegisterTemplateTypes();
}

void GameDailyScreenHost::OpenGameUI() {
    if (auto* gm = GameManager::Instance) gm->OpenGameUI(true);
}

void GameDailyScreenHost::ClearDailyResult() {
    if (auto* gm = GameManager::Instance) gm->curUDDaily.reset();
}

void GameDailyScreenHost::ShowPop(platform::SceneObject& frame, int type) {
    if (auto* pop = frame.GetComponent<UIHomePageDown>()) pop->ShowPop(type);
}

void GameDailyScreenHost::ClosePop(platform::SceneObject& frame) {
    if (auto* pop = frame.GetComponent<UIHomePageDown>()) pop->ClosePop();
}

void GameDailyScreenHost::ShowCardStyleShop() {
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show<UITobrinCardStyle>();
}

}  // namespace Tervalo
