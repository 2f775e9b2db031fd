/*
 * Matches the widget's text exactly against two native language names and forces the right-to-left
 * fix on a match; without a widget the handle stays empty and the flag false.
 */
#include "foundation/ArabicTextContent.h"

#include "foundation/ArabicTextTools.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace Tervalo {

void ArabicTextContent::Start() {
    auto* widget = gameObject().GetComponent<platform::Text>();
    text1 = widget ? widget->handleAs<platform::Text>() : platform::Handle<platform::Text>();
    isArabic = widget && (widget->text() == "العربية" || widget->text() == "עִברִית");
    if (isArabic) ArabicTextTools::FixArabicText(widget, true, false, false);
}

}  // namespace Tervalo
