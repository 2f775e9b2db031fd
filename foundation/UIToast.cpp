/*
 * Shows a message over the other screens and takes it down again after a delay. The Show overloads
 * pack their arguments into a UDToast, which comes back as the screen's data. Active starts the
 * timed hide from it, then Refresh copies the text, delay and callback. The timer and an early
 * close both end in Hide, which stops the timer and runs the callback.
 */
#include "foundation/UIToast.h"

#include "foundation/UIManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Utf8.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tervalo {

void UIToast::Show(const std::string& message) {
    Show(message, 1.5, nullptr);
}

void UIToast::Show(const std::string& message, double delay) {
    Show(message, delay, nullptr);
}

void UIToast::Show(const std::string& message, double delay, Callback callback) {
    if (auto* manager = QVSdk::UIManager::Instance())
        manager->Show(kViewName, UDToast{message, delay, std::move(callback)});
}

std::string UIToast::CutToLimit(const std::string& text, size_t limit) {
    const auto points = platform::DecodeUtf8(text);
    if (points.size() <= limit) return text;
    // points[limit] is the first character that no longer fits, so its byte offset is the length
    // to keep. With limit 2, "aéb" has offsets 0, 1 and 3, and 3 bytes ("aé") remain.
    return text.substr(0, points[limit].offset);
}

void UIToast::Init() {
    UIView::Init();
    if (!panelTrans) {
        if (auto* panel = gameObject().Find("Panel"))
            panelTrans = platform::RectTransform::Of(*panel).handleAs<platform::RectTransform>();
    }
    if (!messageText) {
        if (auto* o = gameObject().Find("Panel/Text"))
            if (auto* t = o->GetComponent<platform::Text>()) messageText = t->handleAs<platform::Text>();
    }
}

void UIToast::Layout() {
    auto* panel = panelTrans.get();
    if (!panel) return;
    if (isLandscape) {
        panel->SetOffsetMin({200, 200});
        panel->SetOffsetMax({-200, 0});
    } else {
        panel->SetOffsetMin({50, 300});
        panel->SetOffsetMax({-50, 0});
    }
}

void UIToast::Active() {
    UIView::Active();
    const auto* request = std::any_cast<UDToast>(&data);
    // Only this show's hide may run: a toast shown again within its delay stays up for the new delay.
    StopRoutine(hideRoutine_);
    // Active runs before Refresh, so delayHide still belongs to the previous show here and serves
    // only when data holds no UDToast.
    hideRoutine_ = StartRoutine(DelayHide(request ? request->delay : delayHide));
}

platform::Routine UIToast::DelayHide(double delay) {
    co_await platform::WaitSeconds{delay};
    // Cleared first, because Hide stops the routine this id names, and that would be the one now
    // calling it.
    hideRoutine_ = 0;
    Hide();
}

void UIToast::Refresh() {
    const auto* request = std::any_cast<UDToast>(&data);
    if (!request) return;
    delayHide = request->delay;
    callback = request->callback;
    if (auto* text = messageText.get()) text->SetText(CutToLimit(request->message));
}

void UIToast::Hide() {
    // A hide before its time (the back key) leaves no later hide behind.
    StopRoutine(hideRoutine_);
    hideRoutine_ = 0;
    UIView::Hide();
    if (callback) callback();
}

}  // namespace Tervalo
