// The card appearance screens' components as their templates name them, with the fields a template sets.
#include "cardtable/Card.h"
#include "daily/TemplateRefs.h"
#include "gamescene/UICardBackStyle.h"
#include "gamescene/UICardBackStyleItem.h"
#include "gamescene/UICardFrontStyle.h"
#include "gamescene/UICardFrontStyleItem.h"
#include "gamescene/UICardPreview.h"
#include "gamescene/UICardSkin.h"
#include "gamescene/UICardWinAni.h"
#include "gamescene/UICardWinAniItem.h"
#include "petrooms/UIMaps.h"
#include "petrooms/UIRoomList.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Tervalo {

using platform::Json;
using platform::TemplateContext;

namespace {
using TemplateRefs::ObjectRef;
using TemplateRefs::Ref;

// Fills the fields of a card back item from its template entry. It is registered below for
// UICardWinAniItem as well, so a field added or renamed here changes what both kinds of item read.
void ReadBackItem(UICardBackStyleItem& c, const Json& j, const TemplateContext& ctx) {
    c.selectedButton = ObjectRef(j, "selectedButton", ctx);
    c.lockButton = ObjectRef(j, "lockButton", ctx);
    c.selectedImage = ObjectRef(j, "selectedImage", ctx);
    // The background is looked up as an Image component; the other entries are kept as plain
    // objects.
    c.bgImage = Ref<platform::Image>(j, "bgImage", ctx);
    c.mask = ObjectRef(j, "mask", ctx);
    c.red = ObjectRef(j, "red", ctx);
    c.useImg = ObjectRef(j, "useImg", ctx);
}
}  // namespace

// Ties each component name used by the card appearance templates to its C++ type and to a reader
// that copies the template's references into the component's fields. The readers are only stored
// here; they run later, when there is a template entry to read.
void UICardSkin::RegisterTemplateTypes() {
    using platform::ComponentRegistry;
    // One name stands for the whole set: once it is found, a repeated call registers nothing. A
    // type added below is therefore covered by the same check.
    if (ComponentRegistry::Find(kViewName)) return;
    Card::RegisterTemplateType();
    ComponentRegistry::Register<UICardSkin>(
        kViewName, [](UICardSkin& c, const Json& j, const TemplateContext& ctx) {
            // The order is part of the meaning, as the pages lose their names here: 0 is the front
            // page, 1 the back page, 2 the win animation page.
            c.toggleGos = {ObjectRef(j, "frontPage", ctx), ObjectRef(j, "backPage", ctx),
                           ObjectRef(j, "winAniPage", ctx)};
            // The three style views are registered further down, which does no harm, since this
            // lookup happens only when a template is read.
            c.scriptCardFrontUI = Ref<UICardFrontStyle>(j, "scriptCardFrontUI", ctx);
            c.scriptCardWinAniUI = Ref<UICardWinAni>(j, "scriptCardWinAniUI", ctx);
            c.scriptCardBackUI = Ref<UICardBackStyle>(j, "scriptCardBackUI", ctx);
            c.cardFrontTogg = Ref<platform::Toggle>(j, "cardFrontTogg", ctx);
            c.cardBackTogg = Ref<platform::Toggle>(j, "cardBackTogg", ctx);
            c.cardWinAniTogg = Ref<platform::Toggle>(j, "cardWinAniTogg", ctx);
            c.red1 = ObjectRef(j, "red1", ctx);
            c.red2 = ObjectRef(j, "red2", ctx);
            c.red3 = ObjectRef(j, "red3", ctx);
        });
    ComponentRegistry::Register<UICardPreview>(
        UICardPreview::kViewName, [](UICardPreview& c, const Json& j, const TemplateContext& ctx) {
            c.startBtn = ObjectRef(j, "startBtn", ctx);
            c.storeBtn = ObjectRef(j, "storeBtn", ctx);
            c.mapBtn = ObjectRef(j, "mapBtn", ctx);
            c.backpackBtn = ObjectRef(j, "backpackBtn", ctx);
            c.roomBtn = ObjectRef(j, "roomBtn", ctx);
            c.contentTr = ObjectRef(j, "contentTr", ctx);
        });
    // The name is a literal here, as for the types that follow up to the room list, and has to
    // match the template's text exactly.
    ComponentRegistry::Register<UICardBackStyle>(
        "UICardBackStyle", [](UICardBackStyle& c, const Json& j, const TemplateContext& ctx) {
            c.gridTrans = ObjectRef(j, "gridTrans", ctx);
        });
    ComponentRegistry::Register<UICardWinAni>("UICardWinAni",
                                              [](UICardWinAni& c, const Json& j, const TemplateContext& ctx) {
                                                  c.gridTrans = ObjectRef(j, "gridTrans", ctx);
                                              });
    ComponentRegistry::Register<UICardFrontStyle>(
        "UICardFrontStyle", [](UICardFrontStyle& c, const Json& j, const TemplateContext& ctx) {
            c.gridTrans = ObjectRef(j, "gridTrans", ctx);
        });
    ComponentRegistry::Register<UICardBackStyleItem>("UICardBackStyleItem", ReadBackItem);
    ComponentRegistry::Register<UICardWinAniItem>("UICardWinAniItem", ReadBackItem);
    ComponentRegistry::Register<UICardFrontStyleItem>(
        "UICardFrontStyleItem", [](UICardFrontStyleItem& c, const Json& j, const TemplateContext& ctx) {
            c.selectedButton = ObjectRef(j, "selectedButton", ctx);
            c.previewButton = ObjectRef(j, "previewButton", ctx);
            c.selectedImage = ObjectRef(j, "selectedImage", ctx);
            // A template without this key gives an empty array, so the list gets nothing.
            // References that resolve to no object are skipped without leaving a gap: of three
            // references with the second unresolved, the third lands at index 1. Entries are
            // appended, not replaced.
            for (const auto& ref : j.value("styleImgGo", Json::array()))
                if (auto* o = ctx.Object(ref)) c.styleImgGo.push_back(o->handle());
            c.lockGO = ObjectRef(j, "lockGO", ctx);
            c.curCardNumText = Ref<platform::Text>(j, "curCardNumText", ctx);
            c.progressImg = Ref<platform::Image>(j, "progressImg", ctx);
            c.useImg = ObjectRef(j, "useImg", ctx);
            c.red = ObjectRef(j, "red", ctx);
        });
    // The last two are registered by name alone, with no reader, so no field is copied from a
    // template for them here.
    ComponentRegistry::Register<UIRoomList>(UIRoomList::kViewName);
    ComponentRegistry::Register<UIMaps>(UIMaps::kViewName);
}

}  // namespace Tervalo
