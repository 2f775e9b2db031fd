/*
 * Declares the self-hiding toast and UDToast, the request that carries one show's text, delay and
 * callback to it. The screen reads the request twice per show, for the timer in Active and for the
 * content in Refresh.
 */
#pragma once
#include <string>

#include "foundation/Callback.h"
#include "foundation/UIView.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace platform {
class RectTransform;
class Text;
}  // namespace platform

namespace Tervalo {

struct UDToast {
    std::string message;
    // Seconds from the show to the hide.
    double delay = 1.5;
    Callback callback;
};

// A line of text that hides itself after its delay. Template "UIToast": "Panel" with "Panel/Text".
class UIToast : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UIToast";
    // Counted in characters, so a text in a multi-byte script may keep more than 300 bytes.
    static constexpr size_t UIToastTextLengthLimit = 300;
    std::string TypeName() const override { return kViewName; }

    platform::Handle<platform::Text> messageText;
    platform::Handle<platform::RectTransform> panelTrans;
    double delayHide = 1.5;
    // Replaced by each Refresh that finds a UDToast, and run at the end of Hide.
    Callback callback;

    static void Show(const std::string& message);
    static void Show(const std::string& message, double delay);
    static void Show(const std::string& message, double delay, Callback callback);
    // The first limit characters (not bytes) of a text.
    static std::string CutToLimit(const std::string& text, size_t limit = UIToastTextLengthLimit);

    QVSdk::UIType GetUIType() const override { return QVSdk::UIType::PopUp; }
    QVSdk::UIMode GetUIMode() const override { return QVSdk::UIMode::None; }
    void Init() override;
    void Layout() override;
    void Active() override;
    void Refresh() override;
    void Hide() override;

private:
    platform::Routine DelayHide(double delay);
    // The pending timed hide; 0 when none is waiting.
    platform::RoutineId hideRoutine_ = 0;
};

}  // namespace Tervalo
