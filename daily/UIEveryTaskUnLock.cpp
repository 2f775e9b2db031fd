#include "daily/UIEveryTaskUnLock.h"

#include "daily/HandleTools.h"
#include "daily/UIEveryTask.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "profile/DogGameDataManager.h"
#include "services/LogEventManager.h"

namespace Tervalo {
void UIEveryTaskUnLock::Init() {
    UIViewLeftToRightInAnim::Init();
    auto self = handleAs<UIEveryTaskUnLock>();
    auto hide = [self] {
        if (auto* notice = self.get()) notice->Hide();
    };
    QVSdk::UIButtonTools::AddClick(closeBtn.get(), hide);
    QVSdk::UIButtonTools::AddClick(closeBtn1.get(), hide);
    HandleTools::BindClick(startGameBtn.get(), *this, &UIEveryTaskUnLock::StartGameBtnClick);
    LogEventManager::Instance().First_daily_unlock();
    LogEventManager::Instance().First_daily_guide();
}

void UIEveryTaskUnLock::Refresh() {
    UIViewLeftToRightInAnim::Refresh();
    if (auto* dog = dogSpine.get()) dog->SetAnimation(0, kDogPose, false);
}

void UIEveryTaskUnLock::Hide() {
    UIViewLeftToRightInAnim::Hide();
    DogGameDataManager::Instance().SetIsShowUIEveryTaskUnLock();
}

void UIEveryTaskUnLock::StartGameBtnClick() {
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show<UIEveryTask>();
    Hide();
}

}  // namespace Tervalo
