#include "gamescene/DesktopShortcuts.h"

#include "cardtable/GameController.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/UIManager.h"
#include "gamescene/GameManager.h"
#include "gamescene/UIOption.h"

namespace Tervalo {

namespace {

// The in-game bar refuses its commands while a card moves or the wand works.
bool TableBusy() {
    const GameManager* gm = GameManager::Instance;
    if (!gm) return true;
    return gm->isCardMoving || (gm->gameController && gm->gameController->IsMagicMoving());
}

// The keys stand for what the table view offers: only while it is open and no screen is over it.
bool TableInView() {
    const GameManager* gm = GameManager::Instance;
    if (!gm || !gm->isGameCard) return false;
    for (const QVSdk::UIView* view : QVSdk::UIManager::Stack())
        if (view->isActived) return false;
    return true;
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
    if (command == Command::Back) {
        if (GameManager::Instance) GameManager::Instance->OnEscapeKeyDown();
        return;
    }
    if (!TableInView()) return;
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
        case Command::ToggleDrawMode:
            // The options' draw-count switch: the next classic deal takes it.
            if (auto* option = QVSdk::UIManager::GetTView<UIOption>())
                option->OnDiffcultyCountBtnClick();
            else
                UIOption::DiffcultyCountSwitch();
            break;
        case Command::ToggleOrientation:
            // The options' orientation choice: the other layout becomes the setting.
            UIOption::ChangeOrientation(GameManager::Instance->IsLandscape() ? 0 : 1, true);
            break;
        case Command::Back:
            break;
    }
}

}  // namespace Tervalo
