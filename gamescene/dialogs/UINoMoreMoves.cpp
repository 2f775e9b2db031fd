/*
 * Carries a pop-up's request as a UDMessageBox: Show wraps the two callbacks, the screen manager
 * opens the view, and Refresh unpacks them from the view's data. The taps then act on their own:
 * OK asks for the ad, posts the new-game message and logs it before hiding, while cancel only
 * hides.
 */
#include "gamescene/dialogs/UINoMoreMoves.h"

#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIManager.h"
#include "foundation/UIMessageBox.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/PlayerManager.h"
#include "services/AnalyticsKey.h"
#include "services/GameAdHelper.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

void UINoMoreMoves::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UINoMoreMoves>(
        UINoMoreMoves::kViewName,
        [](UINoMoreMoves& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("newGameButton", c.okButton);
            f.Obj("cancelButton", c.cancelButton, TemplateRefs::Optional);
            f.Comp("contentText", c.contentText);
            f.Comp("messageBoxTrans", c.messageBoxTrans);
        });
}

void UINoMoreMoves::Show(Callback okCallback, Callback cancelCallback) {
    if (auto* manager = QVSdk::UIManager::Instance())
        manager->Show<UINoMoreMoves>(UDMessageBox{"", std::move(okCallback), std::move(cancelCallback)});
}

void UINoMoreMoves::Refresh() {
    // The pointer form of any_cast gives null, not an exception, when the data is empty or of
    // another type; the callbacks from an earlier show then stay as they were.
    const auto* request = std::any_cast<UDMessageBox>(&data);
    if (!request) return;
    // Kept, but no button runs them.
    newGameCallback = request->okCallback;
    cancelCallback = request->cancelCallback;
}

void UINoMoreMoves::OnOkClick() {
    // PlayTime is read before the new-game message goes out, so the ad helper gets the value of
    // the deal being left.
    GameAdHelper::ShowInterstitial(PlayerManager::Instance().PlayTime);
    EventManager::Instance().PostMessage(MsgType::UI_Menu_NewGame);
    MyGameAnalytics::LogEvent(std::string(AnalyticsKey::Game_new_NoMoreMoves));
    Hide();
}

void UINoMoreMoves::OnCancelClick() {
    Hide();
}

}  // namespace Tervalo
