// The in-game dialogs' components as their templates name them, with the fields a template sets.
#include "daily/TemplateRefs.h"
#include "foundation/ArtNumbers.h"
#include "gamescene/UINoMoreMoves.h"
#include "gamescene/UIPause.h"
#include "gamescene/UIQuit.h"
#include "gamescene/UIQuitCardGameLostDogFood.h"
#include "gamescene/UIRetry.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tervalo {

using platform::Json;
using platform::TemplateContext;

using TemplateRefs::ObjectRef;
using TemplateRefs::Ref;

// Registers the five in-game dialogs under their view names, each with a reader that copies
// template references into its handles. Calling it through UIPause covers the other four as well,
// so there is no need to register them one by one. Unlike the home page and the menu, it registers
// no motion components itself.
void UIPause::RegisterTemplateTypes() {
    using platform::ComponentRegistry;
    using platform::SkeletonAnimation;
    // UIPause is registered first and its name is the marker for the group. When it is found, the
    // call ends and the remaining dialogs are taken as registered too.
    if (ComponentRegistry::Find(kViewName)) return;
    ComponentRegistry::Register<UIPause>(kViewName,
                                         [](UIPause& c, const Json& j, const TemplateContext& ctx) {
                                             // Keys repeat from dialog to dialog, such as closeBtn
                                             // and dogSpine, without clashing, because each reader
                                             // sees only the JSON of its own component.
                                             c.closeBtn = ObjectRef(j, "closeBtn", ctx);
                                             c.newGameBtn = ObjectRef(j, "newGameBtn", ctx);
                                             c.replayBtn = ObjectRef(j, "replayBtn", ctx);
                                             c.homePageBtn = ObjectRef(j, "homePageBtn", ctx);
                                             c.settingBtn = ObjectRef(j, "settingBtn", ctx);
                                             c.dogSpine = Ref<SkeletonAnimation>(j, "dogSpine", ctx);
                                         });
    ComponentRegistry::Register<UIQuit>(UIQuit::kViewName,
                                        [](UIQuit& c, const Json& j, const TemplateContext& ctx) {
                                            c.closeBtn = ObjectRef(j, "closeBtn", ctx);
                                            c.homePageBtn = ObjectRef(j, "homePageBtn", ctx);
                                            c.settingBtn = ObjectRef(j, "settingBtn", ctx);
                                            c.dogSpine = Ref<SkeletonAnimation>(j, "dogSpine", ctx);
                                        });
    // This dialog has two close buttons and a cancel button, each with its own key and handle, so
    // a handler meant for all three ways out has to be attached to each.
    ComponentRegistry::Register<UIQuitCardGameLostDogFood>(
        UIQuitCardGameLostDogFood::kViewName,
        [](UIQuitCardGameLostDogFood& c, const Json& j, const TemplateContext& ctx) {
            c.closeBtn0 = ObjectRef(j, "closeBtn0", ctx);
            c.closeBtn1 = ObjectRef(j, "closeBtn1", ctx);
            // The key is spelled like the field; templates have to use this same spelling to be
            // matched.
            c.cnacelBtn = ObjectRef(j, "cnacelBtn", ctx);
            c.OkBtn = ObjectRef(j, "OkBtn", ctx);
            c.dogFoodNumberTxt = Ref<platform::Text>(j, "dogFoodNumberTxt", ctx);
            // ArtNumbers is a component of its own, separate from the plain text in
            // dogFoodNumberTxt, and the two are resolved independently.
            c.artNumber = Ref<ArtNumbers>(j, "artNumber", ctx);
            c.dogSpine = Ref<SkeletonAnimation>(j, "dogSpine", ctx);
        });
    ComponentRegistry::Register<UIRetry>(UIRetry::kViewName,
                                         [](UIRetry& c, const Json& j, const TemplateContext& ctx) {
                                             c.closeBtn = ObjectRef(j, "closeBtn", ctx);
                                             c.newGameBtn = ObjectRef(j, "newGameBtn", ctx);
                                             c.okBtn = ObjectRef(j, "okBtn", ctx);
                                             // closeBtn1 is a second handle beside closeBtn, not a
                                             // replacement for it.
                                             c.closeBtn1 = ObjectRef(j, "closeBtn1", ctx);
                                             c.dogSpine = Ref<SkeletonAnimation>(j, "dogSpine", ctx);
                                         });
    ComponentRegistry::Register<UINoMoreMoves>(
        UINoMoreMoves::kViewName, [](UINoMoreMoves& c, const Json& j, const TemplateContext& ctx) {
            // Here the key and the field differ: okButton is filled from the template's
            // newGameButton entry. Searching templates for okButton won't find this button.
            c.okButton = ObjectRef(j, "newGameButton", ctx);
            c.cancelButton = ObjectRef(j, "cancelButton", ctx);
            c.contentText = Ref<platform::Text>(j, "contentText", ctx);
            // Taken as a RectTransform rather than a scene object, so code using this handle gets
            // the layout component directly.
            c.messageBoxTrans = Ref<platform::RectTransform>(j, "messageBoxTrans", ctx);
        });
}

}  // namespace Tervalo
