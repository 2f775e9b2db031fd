#include "gamescene/DesktopShortcuts.h"

#include "cardtable/GameController.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/UIManager.h"
#include "gamescene/GameManager.h"
#include "gamescene/SettingManager.h"
#include "gamescene/UIMenu.h"
#include "gamescene/UIMenuButtons.h"
#include "services/MyGameAnalytics.h"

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

// The menu bar's buttons while the bar is on screen.
UIMenuButtons* ShownBarButtons() {
    auto* menu = QVSdk::UIManager::GetTView<UIMenu>();
    return menu && menu->isActived ? menu->uiButtons.get() : nullptr;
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
            // Through the bar's button while it is shown, so its guards and the undo count apply.
            if (UIMenuButtons* buttons = ShownBarButtons()) {
                buttons->OnUndoClick();
            } else if (!TableBusy()) {
                bus.PostMessage(MsgType::UI_Menu_Undo);
            }
            break;
        case Command::Hint:
            if (UIMenuButtons* buttons = ShownBarButtons()) {
                buttons->OnHitClick();
            } else if (!TableBusy()) {
                bus.PostMessage(MsgType::UI_Menu_Hit);
            }
            break;
        case Command::ToggleDrawMode: {
            // As the options' draw-count switch: the next classic deal takes it.
            const int next = SettingManager::Instance().GetDifficulty() == 3 ? 1 : 3;
            if (next == 1) MyGameAnalytics::LogEvent("Setting_card_3");
            QVSdk::QVPlayerPrefs::SaveInt(PrefsKey::Setting_Difficulty, next);
            MyGameAnalytics::LogEvent("Setting_Suit" + std::to_string(next));
            break;
        }
        case Command::ToggleOrientation: {
            // As the options' orientation switch: the other layout becomes the setting.
            const int next = GameManager::Instance->IsLandscape() ? 0 : 1;
            QVSdk::QVPlayerPrefs::SaveInt(PrefsKey::Setting_Orientation, next);
            bus.PostMessageData(MsgType::UI_Setting_Orientation_Changed, next);
            MyGameAnalytics::LogEvent(next == 1 ? "Setting_Orientation_LANDSCAPE"
                                                : "Setting_Orientation_PORTRAIT");
            break;
        }
        case Command::Back:
            break;
    }
}

}  // namespace Tervalo
