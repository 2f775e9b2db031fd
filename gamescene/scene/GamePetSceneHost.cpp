/*
 * Lets the pet screens reach the running GameManager through the PetSceneHost interface, once
 * Install has provided the one static host.
 */
#include "gamescene/scene/GamePetSceneHost.h"

#include "gamescene/scene/GameManager.h"

namespace Tervalo {

void GamePetSceneHost::Install() {
    static GamePetSceneHost host;
    PetSceneHost::Provide([]() -> PetSceneHost& { return host; });
}

bool GamePetSceneHost::IsGameUIOpen() {
    // The manager is looked up on each call and may be absent: queries then answer false or
    // nullopt, and commands do nothing.
    const auto* gm = GameManager::Instance;
    return gm && gm->isGameCard;
}

void GamePetSceneHost::OpenGameUI() {
    if (auto* gm = GameManager::Instance) gm->OpenGameUI(true);
}

void GamePetSceneHost::CloseGameUI() {
    if (auto* gm = GameManager::Instance) gm->CloseGameUI();
}

bool GamePetSceneHost::CheckGuide_UseWindow() {
    const auto* gm = GameManager::Instance;
    return gm && gm->CheckGuide_UseWindow();
}

void GamePetSceneHost::OpenGuidePage(const UDGuideConfig& cfg) {
    if (auto* gm = GameManager::Instance) gm->OpenGuidePage(cfg);
}

std::optional<LevelUpData> GamePetSceneHost::GetCurLevelUpDate(int index) {
    const auto* gm = GameManager::Instance;
    return gm ? gm->GetCurLevelUpDate(index) : std::nullopt;
}

}  // namespace Tervalo
