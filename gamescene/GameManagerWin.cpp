// The win handling of a deal.
#include "cardtable/GameController.h"
#include "gamescene/GameManager.h"
#include "gamescene/PlayerManager.h"

namespace Tervalo {

void GameManager::GameWin() {
    PlayerManager::Instance().UpdatePlayGuide();
    ++winCount;
    if (gameController) gameController->StopAllHint();
    if (gameController) gameController->StopTimer();
    PlayerManager::Instance().CheckFirstWin();
}

}  // namespace Tervalo
