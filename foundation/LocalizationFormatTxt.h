#pragma once
#include <string>
#include <vector>

#include "foundation/LocalizationManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Text;
}

namespace Tervalo {

// Keeps fixed screen texts in the current language: widget i shows the text of key i, with a line feed
// for "{0}". formatStrs only has to match the others in length.
class LocalizationFormatTxt : public platform::Component {
public:
    std::string TypeName() const override { return "LocalizationFormatTxt"; }

    std::vector<platform::Handle<platform::Text>> popTexts;
    std::vector<std::string> keys;
    std::vector<std::string> formatStrs;

    void Localize();
    void Start() override;
    void OnDestroy() override;

private:
    LocalizationManager::HandlerId subscription_ = 0;
};

}  // namespace Tervalo
