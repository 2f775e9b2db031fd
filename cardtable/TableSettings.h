#pragma once
#include <string>

#include "foundation/Door.h"

namespace Tervalo {

// The player's settings the card table obeys. The game's settings model (SettingManager, in the game scene)
// provides them at start-up; without it the table plays with the settings of a fresh install (draw one,
// every switch off) and warns once.
class TableSettings {
public:
    virtual ~TableSettings() = default;
    // The draw-mode setting: 1 or 3.
    virtual int GetDifficulty() = 0;
    virtual bool IsAutoHint() = 0;
    virtual bool IsAutoCollection() = 0;
    virtual bool IsLeftHand() = 0;
    virtual bool IsFlopLift() = 0;
    // The card-back picture the cards of a front style show: the back chosen in the picker when it is an
    // owned one, else the style's own.
    virtual std::string GetCardBackInUse(int style) = 0;

    static void Provide(Door<TableSettings>::Provider provider) {
        Door<TableSettings>::Provide(std::move(provider));
    }
    static TableSettings& Current();
};

}  // namespace Tervalo
