#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Text;
}

namespace Tervalo {

// Placed on a text that shows the native name of Arabic or Hebrew: fixes it when the object starts,
// whatever the current language.
class ArabicTextContent : public platform::Component {
public:
    std::string TypeName() const override { return "ArabicTextContent"; }
    void Start() override;

    platform::Handle<platform::Text> text1;
    bool isArabic = false;
};

}  // namespace Tervalo
