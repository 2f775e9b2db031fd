/*
 * Shows a short text and counts its time down in Update instead of in a routine. The countdown
 * fTime is static, so the static Show and the screen itself set the same value, and a new show
 * during the countdown starts it again from 2 s.
 */
#include "foundation/UITooltip.h"

#include "foundation/UIManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

platform::Routine UDTooltipData::TimeToClose(std::function<void()> action, double fTime) {
    co_await platform::WaitSeconds{fTime};
    if (action) action();
}

void UITooltip::Show(const std::string& content) {
    auto* manager = QVSdk::UIManager::Instance();
    if (!manager) return;
    manager->Show(kViewName, UDTooltipData{content});
    fTime = kShowTime;
}

void UITooltip::Init() {
    UIView::Init();
    if (!contentText) {
        if (auto* o = gameObject().Find("Panel/Text"))
            if (auto* t = o->GetComponent<platform::Text>()) contentText = t->handleAs<platform::Text>();
    }
}

void UITooltip::Refresh() {
    UIView::Refresh();
    if (const auto* request = std::any_cast<UDTooltipData>(&data))
        if (auto* text = contentText.get()) text->SetText(request->contentText);
    fTime = kShowTime;
}

void UITooltip::Update() {
    if (fTime < 0) return;
    fTime -= platform::Time::deltaTime();
    if (fTime <= 0) {
        // Refilled before the hide, so the next countdown starts from the full time.
        fTime = kShowTime;
        UIView::Hide();
        return;
    }
    // Asks for a frame when the rest of the countdown is due, as the hide happens only inside
    // Update.
    platform::FrameDemand::DueInScaled(fTime);
}
