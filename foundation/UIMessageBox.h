#pragma once
#include <string>

#include "foundation/Callback.h"
#include "foundation/UIPopBoxView.h"

namespace Tervalo {

enum class UIMessageBoxStyle { OK = 0, YN = 1, NY = 2 };

// The message box's request.
struct UDMessageBox {
    std::string message;
    Callback okCallback;
    Callback cancelCallback;
};

// The shared message box: a text with OK and, in two of its styles, cancel. A tap on the mask counts as
// cancel. Each style has a template of its own ("UIMessageBoxOK", "UIMessageBoxYN", "UIMessageBoxNY").
class UIMessageBox : public UIPopBoxView {
public:
    static constexpr const char* kViewName = "UIMessageBox";
    std::string TypeName() const override { return kViewName; }

    platform::Handle<platform::SceneObject> maskButton;

    static void Show(const std::string& message, Callback okCallback);
    static void Show(UIMessageBoxStyle style, const std::string& message, Callback okCallback,
                     Callback cancelCallback);
    // The template of a style; empty for a value outside the three.
    static std::string TemplateOf(UIMessageBoxStyle style);

    void Init() override;
    void Refresh() override;
    void OnOkClick() override { RunThenClose(okCallback, true); }
    void OnCancelClick() override { RunThenClose(cancelCallback, true); }
};

}  // namespace Tervalo
