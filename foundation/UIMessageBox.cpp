/*
 * Opens the template of the chosen style through the manager, with message and callbacks packed
 * into a UDMessageBox. Refresh unpacks that on each show, and a tap on OK, cancel or the mask runs
 * the matching callback and closes the box.
 */
#include "foundation/UIMessageBox.h"

#include "foundation/ArabicTextTools.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace Tervalo {

std::string UIMessageBox::TemplateOf(UIMessageBoxStyle style) {
    switch (style) {
        case UIMessageBoxStyle::OK:
            return "UIMessageBoxOK";
        case UIMessageBoxStyle::YN:
            return "UIMessageBoxYN";
        case UIMessageBoxStyle::NY:
            return "UIMessageBoxNY";
    }
    return {};
}

void UIMessageBox::Show(const std::string& message, Callback okCallback) {
    Show(UIMessageBoxStyle::OK, message, std::move(okCallback), nullptr);
}

void UIMessageBox::Show(UIMessageBoxStyle style, const std::string& message, Callback okCallback,
                        Callback cancelCallback) {
    const std::string name = TemplateOf(style);
    QVSdk::UIManager* manager = QVSdk::UIManager::Instance();
    // Nothing is shown and neither callback runs for an unknown style or before a manager exists.
    if (name.empty() || !manager) return;
    manager->Show(name, UDMessageBox{message, std::move(okCallback), std::move(cancelCallback)});
}

void UIMessageBox::Init() {
    if (!maskButton) {
        if (auto* mask = gameObject().Find("Mask")) maskButton = mask->handle();
    }
    UIPopBoxView::Init();
    // The OK style binds the mask too; with no cancel callback a tap there just closes the box.
    QVSdk::UIButtonTools::AddClick(maskButton.get(), [this] { OnCancelClick(); });
}

void UIMessageBox::Refresh() {
    const auto* request = std::any_cast<UDMessageBox>(&data);
    // A show with other data keeps the previous text and callbacks.
    if (!request) return;
    if (auto* text = contentText.get()) text->SetText(request->message);
    okCallback = request->okCallback;
    cancelCallback = request->cancelCallback;
    ArabicTextTools::FixArabicText(contentText.get());
}

}  // namespace Tervalo
