#pragma once
#include "daily/DailyScreenHost.h"

namespace Tervalo {

// The daily screens' door to the game scene: the table view, the daily result it parks, the hint frame
// and the card-style shop.
class GameDailyScreenHost : public DailyScreenHost {
public:
    // Provides the door and registers the template types it brings (hint frame, shop stand-in).
    static void Install();

    void OpenGameUI() override;
    void ClearDailyResult() override;
    void ShowPop(platform::SceneObject& frame, int type) override;
    void ClosePop(platform::SceneObject& frame) override;
    void ShowCardStyleShop() override;
};

}  // namespace Tervalo
