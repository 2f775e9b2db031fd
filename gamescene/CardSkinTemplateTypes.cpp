// The card appearance screens' components as their templates name them, with the fields a template sets.
#include "cardtable/Card.h"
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
platform::Handle<platform::SceneObject> Obj(const Json& j, const char* key, const TemplateContext& ctx) {
    auto* o = j.contains(key) ? ctx.Object(j[key]) : nullptr;
    return o ? o->handle() : platform::Handle<platform::SceneObject>{};
}
template <class T>
platform::Handle<T> Comp(const Json& j, const char* key, const TemplateContext& ctx) {
    T* c = j.contains(key) ? ctx.Get<T>(j[key]) : nullptr;
    return c ? c->template handleAs<T>() : platform::Handle<T>{};
}

void ReadBackItem(UICardBackStyleItem& c, const Json& j, const TemplateContext& ctx) {
    c.selectedButton = Obj(j, "selectedButton", ctx);
    c.lockButton = Obj(j, "lockButton", ctx);
    c.selectedImage = Obj(j, "selectedImage", ctx);
    c.bgImage = Comp<platform::Image>(j, "bgImage", ctx);
    c.mask = Obj(j, "mask", ctx);
    c.red = Obj(j, "red", ctx);
    c.useImg = Obj(j, "useImg", ctx);
}
}  // namespace

void UICardSkin::RegisterTemplateTypes() {
    using platform::ComponentRegistry;
    if (ComponentRegistry::Find(kViewName)) return;
    Card::RegisterTemplateType();
    ComponentRegistry::Register<UICardSkin>(
        kViewName, [](UICardSkin& c, const Json& j, const TemplateContext& ctx) {
            c.toggleGos = {Obj(j, "frontPage", ctx), Obj(j, "backPage", ctx), Obj(j, "winAniPage", ctx)};
            c.scriptCardFrontUI = Comp<UICardFrontStyle>(j, "scriptCardFrontUI", ctx);
            c.scriptCardWinAniUI = Comp<UICardWinAni>(j, "scriptCardWinAniUI", ctx);
            c.scriptCardBackUI = Comp<UICardBackStyle>(j, "scriptCardBackUI", ctx);
            c.cardFrontTogg = Comp<platform::Toggle>(j, "cardFrontTogg", ctx);
            c.cardBackTogg = Comp<platform::Toggle>(j, "cardBackTogg", ctx);
            c.cardWinAniTogg = Comp<platform::Toggle>(j, "cardWinAniTogg", ctx);
            c.red1 = Obj(j, "red1", ctx);
            c.red2 = Obj(j, "red2", ctx);
            c.red3 = Obj(j, "red3", ctx);
        });
    ComponentRegistry::Register<UICardPreview>(
        UICardPreview::kViewName, [](UICardPreview& c, const Json& j, const TemplateContext& ctx) {
            c.startBtn = Obj(j, "startBtn", ctx);
            c.storeBtn = Obj(j, "storeBtn", ctx);
            c.mapBtn = Obj(j, "mapBtn", ctx);
            c.backpackBtn = Obj(j, "backpackBtn", ctx);
            c.roomBtn = Obj(j, "roomBtn", ctx);
            c.contentTr = Obj(j, "contentTr", ctx);
        });
    ComponentRegistry::Register<UICardBackStyle>(
        "UICardBackStyle", [](UICardBackStyle& c, const Json& j, const TemplateContext& ctx) {
            c.gridTrans = Obj(j, "gridTrans", ctx);
        });
    ComponentRegistry::Register<UICardWinAni>("UICardWinAni",
                                              [](UICardWinAni& c, const Json& j, const TemplateContext& ctx) {
                                                  c.gridTrans = Obj(j, "gridTrans", ctx);
                                              });
    ComponentRegistry::Register<UICardFrontStyle>(
        "UICardFrontStyle", [](UICardFrontStyle& c, const Json& j, const TemplateContext& ctx) {
            c.gridTrans = Obj(j, "gridTrans", ctx);
        });
    ComponentRegistry::Register<UICardBackStyleItem>("UICardBackStyleItem", ReadBackItem);
    ComponentRegistry::Register<UICardWinAniItem>("UICardWinAniItem", ReadBackItem);
    ComponentRegistry::Register<UICardFrontStyleItem>(
        "UICardFrontStyleItem", [](UICardFrontStyleItem& c, const Json& j, const TemplateContext& ctx) {
            c.selectedButton = Obj(j, "selectedButton", ctx);
            c.previewButton = Obj(j, "previewButton", ctx);
            c.selectedImage = Obj(j, "selectedImage", ctx);
            for (const auto& ref : j.value("styleImgGo", Json::array()))
                if (auto* o = ctx.Object(ref)) c.styleImgGo.push_back(o->handle());
            c.lockGO = Obj(j, "lockGO", ctx);
            c.curCardNumText = Comp<platform::Text>(j, "curCardNumText", ctx);
            c.progressImg = Comp<platform::Image>(j, "progressImg", ctx);
            c.useImg = Obj(j, "useImg", ctx);
            c.red = Obj(j, "red", ctx);
        });
    ComponentRegistry::Register<UIRoomList>(UIRoomList::kViewName);
    ComponentRegistry::Register<UIMaps>(UIMaps::kViewName);
}

}  // namespace Tervalo
