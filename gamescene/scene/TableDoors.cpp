/*
 * Hands the lower layers their access to the scene: Install provides the retry screen, the table
 * state and the daily and pet hosts, which must happen before any of them is asked for.
 */
#include "gamescene/scene/TableDoors.h"

#include "cardtable/TableScreens.h"
#include "gamescene/dialogs/UIRetry.h"
#include "gamescene/scene/GameDailyScreenHost.h"
#include "gamescene/scene/GameManager.h"
#include "gamescene/scene/GamePetSceneHost.h"
#include "services/GameFacts.h"

namespace Tervalo {

namespace {

class Screens final : public TableScreens {
public:
    void ShowRetry() override { UIRetry::Show(); }
};

class Facts final : public GameFacts {
public:
    bool IsGameOnTable() override {
        const auto* gm = GameManager::Instance;
        return gm && gm->isGameCard;
    }
};

}  // namespace

void TableDoors::Install() {
    // Static, because the provided functions return references to these objects long after Install
    // has ended.
    static Screens screens;
    TableScreens::Provide([]() -> TableScreens& { return screens; });
    static Facts facts;
    GameFacts::Provide([]() -> GameFacts& { return facts; });
    GameDailyScreenHost::Install();
    GamePetSceneHost::Install();
}

}  // namespace Tervalo
