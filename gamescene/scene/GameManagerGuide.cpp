// The scene controller's guide operations: opening the guide spotlight, the guide-step queries and the pet
// game's pages.
#include <cmath>
#include <string>

#include "foundation/QVLog.h"
#include "foundation/UIManager.h"
#include "gamescene/scene/GameManager.h"
#include "petrooms/UIGuidePage.h"

namespace Tervalo {

void GameManager::OpenGuidePage(const UDGuideConfig& cfg) {
    if (cfg.delayTime <= 0) {
        ShowGuidePage(cfg);
        return;
    }
    StartRoutine(DelayOpenGuidePage(cfg));
}

platform::Routine GameManager::DelayOpenGuidePage(UDGuideConfig cfg) {
    // The request's seconds as written (0.1 is six frames, not seven for the float's last bit).
    co_await platform::WaitSeconds{std::round(static_cast<double>(cfg.delayTime) * 1e6) / 1e6};
    ShowGuidePage(cfg);
}

void GameManager::ShowGuidePage(const UDGuideConfig& cfg) {
    // A target destroyed before the page opens leaves nothing to point at.
    if (!cfg.targetObj) return;
    if (auto* manager = QVSdk::UIManager::Instance()) manager->Show<UIGuidePage>(cfg);
}

void GameManager::OpenFirstGiftPage() {
    QVSdk::QVLog::Debug("OpenFirstGiftPage: no first-gift screen yet");
}

void GameManager::OpenUnlockRoomPage(int roomLevel) {
    QVSdk::QVLog::Debug("OpenUnlockRoomPage: no room-unlock screen yet, level " + std::to_string(roomLevel));
}

void GameManager::OpenPlotPage(const std::vector<int>& plotIdList) {
    QVSdk::QVLog::Debug("OpenPlotPage: no story screen yet, " + std::to_string(plotIdList.size()) + " pages");
}

}  // namespace Tervalo
