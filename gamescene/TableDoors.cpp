/*
 * Gives the card table an object that forwards its retry request to the dialog, and installs the
 * daily screen host.
 */
#include "gamescene/TableDoors.h"

#include "cardtable/TableScreens.h"
#include "gamescene/GameDailyScreenHost.h"
#include "gamescene/UIRetry.h"

namespace Tervalo {

namespace {

class Screens final : public TableScreens {
public:
    void ShowRetry() override { UIRetry::Show(); }
};

}  // namespace

void TableDoors::Install() {
    // Static storage keeps the reference valid after Install returns.
    static Screens screens;
    TableScreens::Provide([]() -> TableScreens& { return screens; });
    GameDailyScreenHost::Install();
}

}  // namespace Tervalo
