#pragma once
#include <functional>

namespace platform {
class SceneObject;
}

namespace Tervalo {

// What the daily screens ask of the game scene above them: screen actions only, never a record (those the
// screens read on profile/). The game scene provides it at start-up (gamescene/GameDailyScreenHost);
// without it the screens open nothing.
class DailyScreenHost {
public:
    virtual ~DailyScreenHost() = default;
    // Opens the card-table view (GameManager::OpenGameUI).
    virtual void OpenGameUI() = 0;
    // Forgets the parked result of a daily win (GameManager::curUDDaily).
    virtual void ClearDailyResult() = 0;
    // The timed hint frame placed on a screen (UIHomePageDown).
    virtual void ShowPop(platform::SceneObject& frame, int type) = 0;
    virtual void ClosePop(platform::SceneObject& frame) = 0;
    // Hides the daily screen's caller and opens the card-style shop.
    virtual void ShowCardStyleShop() = 0;

    static void Provide(std::function<DailyScreenHost&()> provider);
    static DailyScreenHost& Current();
};

}  // namespace Tervalo
