#pragma once
#include "foundation/UIViewScaleZeroOneInAnim.h"
#include "platform/scene/Handle.h"
#include "platform/templates/ComponentRegistry.h"

namespace Tervalo {

// A pet screen's help page: it pops in, and either of its two buttons closes it at once (no sound).
class PetHelpPage : public UIViewScaleZeroOneInAnim {
public:
    platform::Handle<platform::SceneObject> closeBtn0, closeBtn1;

    void Init() override;

    // Registers a help page type that reads its two buttons from the template.
    template <class T>
    static void RegisterType(const char* name) {
        platform::ComponentRegistry::Register<T>(
            name, [](T& c, const platform::Json& j, const platform::TemplateContext& ctx) {
                ReadButtons(c, j, ctx);
            });
    }

private:
    static void ReadButtons(PetHelpPage& c, const platform::Json& j, const platform::TemplateContext& ctx);
};

}  // namespace Tervalo
