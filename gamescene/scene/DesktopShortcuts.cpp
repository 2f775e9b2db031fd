#include "gamescene/scene/DesktopShortcuts.h"

#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/UIManager.h"
#include "gamescene/menu/UIMenu.h"
#include "gamescene/menu/UIMenuButtons.h"
#include "gamescene/options/UIOption.h"
#include "gamescene/scene/GameManager.h"
#include "profile/PlayerManager.h"
#include "services/AnalyticsKey.h"
#include "services/GameAdHelper.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

namespace {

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
            // As the start box's new-game button: the between-deals interstitial is asked first. While the
            // table deals or plays itself out the request would be refused, so no ad is asked for either.
            if (GameManager::TableBusy() || GameManager::Instance->IsAutoPlay()) break;
            GameAdHelper::ShowInterstitial(PlayerManager::Instance().PlayTime);
            bus.PostMessage(MsgType::UI_Menu_NewGame);
            MyGameAnalytics::LogEvent(std::string(AnalyticsKey::Game_New));
            break;
        case Command::Undo:
            // Through the bar's button while it is shown, so its guards and the undo count apply.
            if (UIMenuButtons* buttons = ShownBarButtons()) {
                buttons->OnUndoClick();
            } else if (!GameManager::TableBusy()) {
                bus.PostMessage(MsgType::UI_Menu_Undo);
            }
            break;
        case Command::Hint:
            if (UIMenuButtons* buttons = ShownBarButtons()) {
                buttons->OnHitClick();
            } else if (!GameManager::TableBusy()) {
                bus.PostMessage(MsgType::UI_Menu_Hit);
            }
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
