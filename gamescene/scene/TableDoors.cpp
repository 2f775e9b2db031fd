#include "gamescene/scene/TableDoors.h"

#include "cardtable/TableScreens.h"
#include "gamescene/dialogs/UIRetry.h"
#include "gamescene/scene/GameDailyScreenHost.h"
#include "gamescene/scene/GamePetSceneHost.h"

namespace Tervalo {

namespace {

class Screens final : public TableScreens {
public:
    void ShowRetry() override { UIRetry::Show(); }
};

}  // namespace

void TableDoors::Install() {
    static Screens screens;
    TableScreens::Provide([]() -> TableScreens& { return screens; });
    GameDailyScreenHost::Install();
    GamePetSceneHost::Install();
}

}  // namespace Tervalo
