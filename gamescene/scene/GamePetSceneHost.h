#pragma once
#include "petrooms/PetSceneHost.h"

namespace Tervalo {

// The pet screens' door to the game scene: the table view and what only the scene can open.
class GamePetSceneHost : public PetSceneHost {
public:
    static void Install();

    bool IsGameUIOpen() override;
    void OpenGameUI() override;
    void CloseGameUI() override;
    bool CheckGuide_UseWindow() override;
    void OpenGuidePage(const UDGuideConfig& cfg) override;
    std::optional<LevelUpData> GetCurLevelUpDate(int index) override;
};

}  // namespace Tervalo
