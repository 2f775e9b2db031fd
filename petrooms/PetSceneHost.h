#pragma once
#include <functional>
#include <optional>

#include "foundation/LevelUpData.h"

namespace Tervalo {

struct UDGuideConfig;

// What the pet screens ask of the game scene above them: screen actions and the table view's state only,
// never a record (those the screens read on profile/). The game scene provides it at start-up
// (gamescene/GamePetSceneHost); without it the screens open nothing and read the table view as closed.
class PetSceneHost {
public:
    virtual ~PetSceneHost() = default;
    // Whether the card-table view is open (GameManager::isGameCard).
    virtual bool IsGameUIOpen() = 0;
    // Opens the card-table view (GameManager::OpenGameUI) or closes it (GameManager::CloseGameUI).
    virtual void OpenGameUI() = 0;
    virtual void CloseGameUI() = 0;
    // The use-window guide step is due (GameManager::CheckGuide_UseWindow).
    virtual bool CheckGuide_UseWindow() = 0;
    // The guide spotlight (GameManager::OpenGuidePage).
    virtual void OpenGuidePage(const UDGuideConfig& cfg) = 0;
    // The level-up table's row at a 0-based index, nothing past its end (GameManager::GetCurLevelUpDate).
    virtual std::optional<LevelUpData> GetCurLevelUpDate(int index) = 0;

    static void Provide(std::function<PetSceneHost&()> provider);
    static PetSceneHost& Current();
};

}  // namespace Tervalo
