/*
 * Shows the daily-challenge notice and records that it was dismissed. Both close buttons and the
 * start button end in Hide, which stores the seen mark, so either way out counts; the start button
 * opens the daily screen first.
 */
#include "daily/UIEveryTaskUnLock.h"

#include "daily/UIEveryTask.h"
#include "foundation/HandleTools.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/templates/ComponentRegistry.h"
#include "profile/DogGameDataManager.h"
#include "services/LogEventManager.h"

namespace Tervalo {
void UIEveryTaskUnLock::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UIEveryTaskUnLock>(
        UIEveryTaskUnLock::kViewName,
        [](UIEveryTaskUnLock& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("closeBtn", c.closeBtn);
            f.Obj("closeBtn1", c.closeBtn1);
            f.Obj("startGameBtn", c.startGameBtn);
            f.Comp("dogSpine", c.dogSpine);
        });
}

void UIEveryTaskUnLock::Init() {
    UIViewLeftToRightInAnim::Init();
    auto self = handleAs<UIEveryTaskUnLock>();
    // Captures a handle, so a click after the notice is destroyed finds null and is ignored.
    auto hide = [self] {
        if (auto* notice = self.get()) notice->Hide();
    };
    QVSdk::UIButtonTools::AddClick(closeBtn.get(), hide);
    QVSdk::UIButtonTools::AddClick(closeBtn1.get(), hide);
    HandleTools::BindClick(startGameBtn.get(), *this, &UIEveryTaskUnLock::StartGameBtnClick);
    // Logged from Init, not Refresh, so refreshing the notice again doesn't repeat these events.
    LogEventManager::Instance().First_daily_unlock();
    LogEventManager::Instance().First_daily_guide();
}

void UIEveryTaskUnLock::Refresh() {
    UIViewLeftToRightInAnim::Refresh();
    // Set at each refresh, so the pose is applied again whenever the notice is shown anew.
    if (auto* dog = dogSpine.get()) dog->SetAnimation(0, kDogPose, false);
}

void UIEveryTaskUnLock::Hide() {
    UIViewLeftToRightInAnim::Hide();
    DogGameDataManager::Instance().SetIsShowUIEveryTaskUnLock();
}

void UIEveryTaskUnLock::StartGameBtnClick() {
    // Without a UIManager no screen opens, yet the notice still hides and is marked as seen.
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show<UIEveryTask>();
    Hide();
}

}  // namespace Tervalo
