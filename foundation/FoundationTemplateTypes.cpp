// The foundation's components as templates name them, with the fields a template may set.
#include "foundation/ScreenTemplates.h"
#include "foundation/UIMessageBox.h"
#include "foundation/UIToast.h"
#include "foundation/UITooltip.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace QVSdk {

using platform::ComponentRegistry;
using platform::Json;
using platform::TemplateContext;

namespace {
template <class T>
platform::Handle<T> Ref(const Json& fields, const char* key, const TemplateContext& ctx) {
    if (!fields.contains(key)) return {};
    T* found = ctx.Get<T>(fields[key]);
    return found ? found->template handleAs<T>() : platform::Handle<T>{};
}
platform::Handle<platform::SceneObject> ObjectRef(const Json& fields, const char* key, const TemplateContext& ctx) {
    if (!fields.contains(key)) return {};
    platform::SceneObject* found = ctx.Object(fields[key]);
    return found ? found->handle() : platform::Handle<platform::SceneObject>{};
}
}  // namespace

void ScreenTemplates::RegisterFoundationTypes() {
    ComponentRegistry::Register<Tervalo::UIMessageBox>(
        "UIMessageBox", [](Tervalo::UIMessageBox& c, const Json& j, const TemplateContext& ctx) {
            c.maskButton = ObjectRef(j, "maskButton", ctx);
            c.okButton = ObjectRef(j, "okButton", ctx);
            c.cancelButton = ObjectRef(j, "cancelButton", ctx);
            c.contentText = Ref<platform::Text>(j, "contentText", ctx);
            c.messageBoxTrans = Ref<platform::RectTransform>(j, "messageBoxTrans", ctx);
        });
    ComponentRegistry::Register<Tervalo::UIToast>("UIToast", [](Tervalo::UIToast& c, const Json& j, const TemplateContext& ctx) {
        c.messageText = Ref<platform::Text>(j, "messageText", ctx);
        c.panelTrans = Ref<platform::RectTransform>(j, "panelTrans", ctx);
        c.delayHide = j.value("delayHide", c.delayHide);
    });
    ComponentRegistry::Register<UITooltip>("UITooltip", [](UITooltip& c, const Json& j, const TemplateContext& ctx) {
        c.contentText = Ref<platform::Text>(j, "contentText", ctx);
    });
}

}  // namespace QVSdk
