// The foundation's components as templates name them, with the fields a template may set.
#include "foundation/ArtNumbers.h"
#include "foundation/BackgroundScaler.h"
#include "foundation/LoadCompleteAni.h"
#include "foundation/LoadSceneAniCallback.h"
#include "foundation/LocalizationFormatTxt.h"
#include "foundation/PageView.h"
#include "foundation/ParticleSystemStopAction.h"
#include "foundation/Rotate.h"
#include "foundation/ScreenTemplates.h"
#include "foundation/ShowFPS.h"
#include "foundation/ToggleGroupExtension.h"
#include "foundation/UIAddNumber.h"
#include "foundation/UIClickEffectPanel.h"
#include "foundation/UILoadSceneAni.h"
#include "foundation/UILoading.h"
#include "foundation/UIMessageBox.h"
#include "foundation/UIRate.h"
#include "foundation/UIToast.h"
#include "foundation/UITooltip.h"
#include "foundation/UnderLineText.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprite.h"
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
platform::Handle<platform::SceneObject> ObjectRef(const Json& fields, const char* key,
                                                  const TemplateContext& ctx) {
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
    ComponentRegistry::Register<Tervalo::UIToast>(
        "UIToast", [](Tervalo::UIToast& c, const Json& j, const TemplateContext& ctx) {
            c.messageText = Ref<platform::Text>(j, "messageText", ctx);
            c.panelTrans = Ref<platform::RectTransform>(j, "panelTrans", ctx);
            c.delayHide = j.value("delayHide", c.delayHide);
        });
    ComponentRegistry::Register<UITooltip>("UITooltip",
                                           [](UITooltip& c, const Json& j, const TemplateContext& ctx) {
                                               c.contentText = Ref<platform::Text>(j, "contentText", ctx);
                                           });
    ComponentRegistry::Register<Tervalo::UIRate>(
        "UIRate", [](Tervalo::UIRate& c, const Json& j, const TemplateContext& ctx) {
            c.okButton = ObjectRef(j, "okButton", ctx);
            c.cancelButton = ObjectRef(j, "cancelButton", ctx);
            c.contentText = Ref<platform::Text>(j, "contentText", ctx);
            c.messageBoxTrans = Ref<platform::RectTransform>(j, "messageBoxTrans", ctx);
        });
    ComponentRegistry::Register<Tervalo::UILoadSceneAni>("UILoadSceneAni");
    ComponentRegistry::Register<Tervalo::UILoading>("UILoading");
    ComponentRegistry::Register<LoadSceneAniCallback>(
        "LoadSceneAniCallback", [](LoadSceneAniCallback& c, const Json& j, const TemplateContext& ctx) {
            c.dogSpine1 = Ref<platform::SkeletonAnimation>(j, "dogSpine1", ctx);
        });
    ComponentRegistry::Register<LoadCompleteAni>("LoadCompleteAni");
    ComponentRegistry::Register<UIAddNumber>(
        "UIAddNumber", [](UIAddNumber& c, const Json& j, const TemplateContext& ctx) {
            c.contentText = ctx.Get<platform::Text>(j.value("contentText", Json()));
        });
    ComponentRegistry::Register<ArtNumbers>(
        "ArtNumbers", [](ArtNumbers& c, const Json& j, const TemplateContext& ctx) {
            for (const auto& sprite : j.value("numberSprites", Json::array()))
                c.numberSprites.push_back(TemplateContext::ToSprite(sprite));
            for (const auto& sprite : j.value("symbolSprites", Json::array()))
                c.symbolSprites.push_back(TemplateContext::ToSprite(sprite));
            c.numberPrefab = ObjectRef(j, "numberPrefab", ctx);
            c.isUseSymbol = j.value("isUseSymbol", c.isUseSymbol);
            c.symbolChars = j.value("symbolChars", c.symbolChars);
        });
    ComponentRegistry::Register<PageView>(
        "PageView", [](PageView& c, const Json& j, const TemplateContext& ctx) {
            c.rect = ctx.Get<platform::ScrollRect>(j.value("rect", Json()));
            c.content = ctx.Get<platform::RectTransform>(j.value("content", Json()));
            c.toggleList = ctx.Object(j.value("toggleList", Json()));
            c.leftBtn = ctx.Get<platform::Button>(j.value("leftBtn", Json()));
            c.rightBtn = ctx.Get<platform::Button>(j.value("rightBtn", Json()));
            c._rectWidth = ctx.Get<platform::RectTransform>(j.value("_rectWidth", Json()));
            c.smooting = j.value("smooting", c.smooting);
            c.sensitivity = j.value("sensitivity", c.sensitivity);
            c.IsUseEnable = j.value("IsUseEnable", c.IsUseEnable);
        });
    ComponentRegistry::Register<UnderLineText>(
        "UnderLineText", [](UnderLineText& c, const Json& j, const TemplateContext& ctx) {
            c.linkText = ctx.Get<platform::Text>(j.value("linkText", Json()));
            c.underLineType = j.value("underLineType", c.underLineType);
            c.autoLink = j.value("autoLink", c.autoLink);
            c.LocalizationKey = j.value("LocalizationKey", c.LocalizationKey);
        });
    ComponentRegistry::Register<Tervalo::ToggleGroupExtension>("ToggleGroupExtension");
    ComponentRegistry::Register<ParticleSystemStopAction>("ParticleSystemStopAction");
    ComponentRegistry::Register<Rotate>("Rotate");
    ComponentRegistry::Register<BackgroundScaler>(
        "BackgroundScaler", [](BackgroundScaler& c, const Json& j, const TemplateContext& ctx) {
            c.BackgroundCanvas = ctx.Get<platform::Canvas>(j.value("BackgroundCanvas", Json()));
            c.isUseScale = j.value("isUseScale", c.isUseScale);
        });
    ComponentRegistry::Register<ShowFPS>("ShowFPS");
    ComponentRegistry::Register<Tervalo::UIClickEffectPanel>(
        "UIClickEffectPanel", [](Tervalo::UIClickEffectPanel& c, const Json& j, const TemplateContext& ctx) {
            c.ClickEffectParent = ctx.Get<platform::RectTransform>(j.value("ClickEffectParent", Json()));
            c.EffectRtTrans = ctx.Get<platform::RectTransform>(j.value("EffectRtTrans", Json()));
            for (const auto& ref : j.value("ParticleSystems", Json::array()))
                if (auto* p = ctx.Get<platform::ParticleSystem>(ref)) c.ParticleSystems.push_back(p);
        });
    // Types of neighbouring layers that our templates use, when nobody has registered them yet.
    if (!ComponentRegistry::Find("Animation"))
        ComponentRegistry::Register<platform::Animation>(
            "Animation", [](platform::Animation& c, const Json& j, const TemplateContext&) {
                for (const auto& path : j.value("clips", Json::array()))
                    if (path.is_string())
                        if (const auto* clip = platform::AnimationClip::Load(path.get<std::string>()))
                            c.AddClip(clip);
                c.playAutomatically = j.value("playAutomatically", c.playAutomatically);
            });
    if (!ComponentRegistry::Find("LocalizationFormatTxt"))
        ComponentRegistry::Register<Tervalo::LocalizationFormatTxt>(
            "LocalizationFormatTxt",
            [](Tervalo::LocalizationFormatTxt& c, const Json& j, const TemplateContext& ctx) {
                for (const auto& ref : j.value("popTexts", Json::array()))
                    if (auto* t = ctx.Get<platform::Text>(ref))
                        c.popTexts.push_back(t->handleAs<platform::Text>());
                for (const auto& key : j.value("keys", Json::array()))
                    if (key.is_string()) c.keys.push_back(key.get<std::string>());
                for (const auto& f : j.value("formatStrs", Json::array()))
                    if (f.is_string()) c.formatStrs.push_back(f.get<std::string>());
            });
}

}  // namespace QVSdk
