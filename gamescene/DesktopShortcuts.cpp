#include "gamescene/DesktopShortcuts.h"

#include "cardtable/GameController.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "gamescene/GameManager.h"
#include "gamescene/SettingManager.h"

namespace Tervalo {

namespace {

// The in-game bar refuses its commands while a card moves or the wand works.
bool TableBusy() {
    const GameManager* gm = GameManager::Instance;
    if (!gm) return true;
    return gm->isCardMoving || (gm->gameController && gm->gameController->IsMagicMoving());
}

}  // namespace

void DesktopShortcuts::Press(Command command) {
    pending_.push_back(command);
}

void DesktopShortcuts::Update() {
    const std::vector<Command> now = std::move(pending_);
    pending_.clear();
    for (Command c : now) Run(c);
}

void DesktopShortcuts::Run(Command command) {
    auto& bus = EventManager::Instance();
    switch (command) {
        case Command::NewDeal:
            if (!TableBusy()) bus.PostMessage(MsgType::UI_Menu_NewGame);
            break;
        case Command::Undo:
            if (!TableBusy()) bus.PostMessage(MsgType::UI_Menu_Undo);
            break;
        case Command::Hint:
            if (!TableBusy()) bus.PostMessage(MsgType::UI_Menu_Hit);
            break;
        case Command::ToggleDrawMode: {
            if (TableBusy()) break;
            const int next = SettingManager::Instance().GetDifficulty() == 3 ? 1 : 3;
            QVSdk::QVPlayerPrefs::SetInt(PrefsKey::Setting_Difficulty, next);
            bus.PostMessage(MsgType::UI_Menu_NewGame);
            break;
        }
        case Command::Back:
            if (GameManager::Instance) GameManager::Instance->OnEscapeKeyDown();
            break;
        case Command::ToggleOrientation: {
            // As the options' orientation switch: the other layout becomes the setting.
            const GameManager* gm = GameManager::Instance;
            const int next = gm && gm->IsLandscape() ? 0 : 1;
            QVSdk::QVPlayerPrefs::SaveInt(PrefsKey::Setting_Orientation, next);
            bus.PostMessageData(MsgType::UI_Setting_Orientation_Changed, next);
            break;
        }
    }
}

}  // namespace Tervalo
