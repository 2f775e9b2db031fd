#include "daily/UIEveryTaskUnLock.h"

#include "daily/DailyScreenHost.h"
#include "daily/TemplateRefs.h"
#include "daily/UIEveryTask.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "platform/anim/MotionComponents.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/templates/ComponentRegistry.h"
#include "services/LogEventManager.h"

namespace Tervalo {
namespace {
const bool kTemplateTypeRegistered = [] {
    platform::RegisterMotionComponents();
    platform::ComponentRegistry::Register<UIEveryTaskUnLock>(
        UIEveryTaskUnLock::kViewName,
        [](UIEveryTaskUnLock& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            c.closeBtn = TemplateRefs::ObjectRef(j, "closeBtn", ctx);
            c.closeBtn1 = TemplateRefs::ObjectRef(j, "closeBtn1", ctx);
            c.startGameBtn = TemplateRefs::ObjectRef(j, "startGameBtn", ctx);
            c.dogSpine = TemplateRefs::Ref<platform::SkeletonAnimation>(j, "dogSpine", ctx);
        });
    return true;
}();
}  // namespace

void UIEveryTaskUnLock::Init() {
    UIViewLeftToRightInAnim::Init();
    auto self = handleAs<UIEveryTaskUnLock>();
    auto hide = [self] {
        if (auto* notice = self.get()) notice->Hide();
    };
    QVSdk::UIButtonTools::AddClick(closeBtn.get(), hide);
    QVSdk::UIButtonTools::AddClick(closeBtn1.get(), hide);
    QVSdk::UIButtonTools::AddClick(startGameBtn.get(), [self] {
        if (auto* notice = self.get()) notice->StartGameBtnClick();
    });
    LogEventManager::Instance().First_daily_unlock();
    LogEventManager::Instance().First_daily_guide();
}

void UIEveryTaskUnLock::Refresh() {
    UIViewLeftToRightInAnim::Refresh();
    if (auto* dog = dogSpine.get()) dog->SetAnimation(0, kDogPose, false);
}

void UIEveryTaskUnLock::Hide() {
    UIViewLeftToRightInAnim::Hide();
    DailyScreenHost::Current().SetIsShowUIEveryTaskUnLock();
}

void UIEveryTaskUnLock::StartGameBtnClick() {
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show<UIEveryTask>();
    Hide();
}

}  // namespace Tervalo
