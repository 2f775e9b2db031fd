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
#include "foundation/TemplateRefs.h"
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

using Tervalo::TemplateRefs::DropMissing;
using Tervalo::TemplateRefs::Fields;
using Tervalo::TemplateRefs::Optional;

// Ties the type names used in templates to component classes, each with an optional filler that
// copies JSON fields into the component. References to objects and components go through Fields,
// which works from the JSON and the template context; plain values are read with j.value. Type
// names and field keys are matched as text, so renaming one here means renaming it in the
// templates that use it. Apart from the two types guarded by Find at the end, registration is
// unconditional.
void ScreenTemplates::RegisterFoundationTypes() {
    ComponentRegistry::Register<Tervalo::UIMessageBox>(
        "UIMessageBox", [](Tervalo::UIMessageBox& c, const Json& j, const TemplateContext& ctx) {
            const Fields f(j, ctx);
            f.Obj("maskButton", c.maskButton);
            f.Obj("okButton", c.okButton);
            // The OK-only box has none.
            f.Obj("cancelButton", c.cancelButton, Optional);
            f.Comp("contentText", c.contentText);
            f.Comp("messageBoxTrans", c.messageBoxTrans);
        });
    ComponentRegistry::Register<Tervalo::UIToast>(
        "UIToast", [](Tervalo::UIToast& c, const Json& j, const TemplateContext& ctx) {
            const Fields f(j, ctx);
            f.Comp("messageText", c.messageText);
            f.Comp("panelTrans", c.panelTrans);
            // The component's current value is passed as the default, so a template without the
            // key keeps what the class itself sets. The other plain settings below are read the
            // same way; a new one should follow suit, or leaving out its key would overwrite the
            // class default.
            c.delayHide = j.value("delayHide", c.delayHide);
        });
    ComponentRegistry::Register<UITooltip>("UITooltip",
                                           [](UITooltip& c, const Json& j, const TemplateContext& ctx) {
                                               Fields(j, ctx).Comp("contentText", c.contentText);
                                           });
    ComponentRegistry::Register<Tervalo::UIRate>(
        "UIRate", [](Tervalo::UIRate& c, const Json& j, const TemplateContext& ctx) {
            const Fields f(j, ctx);
            f.Obj("okButton", c.okButton);
            // Unlike in the message box, the cancel button is not Optional here.
            f.Obj("cancelButton", c.cancelButton);
            f.Comp("contentText", c.contentText);
            f.Comp("messageBoxTrans", c.messageBoxTrans);
        });
    // Registered by name alone: a template can use the type, but no JSON field is copied into it
    // from here. A field added to such a class stays out of reach of templates until a filler is
    // given.
    ComponentRegistry::Register<Tervalo::UILoadSceneAni>("UILoadSceneAni");
    ComponentRegistry::Register<Tervalo::UILoading>("UILoading");
    ComponentRegistry::Register<LoadSceneAniCallback>(
        "LoadSceneAniCallback", [](LoadSceneAniCallback& c, const Json& j, const TemplateContext& ctx) {
            // Optional, so code that uses dogSpine1 must allow for a template that does not set
            // it.
            Fields(j, ctx).Comp("dogSpine1", c.dogSpine1, Optional);
        });
    ComponentRegistry::Register<LoadCompleteAni>("LoadCompleteAni");
    ComponentRegistry::Register<UIAddNumber>("UIAddNumber",
                                             [](UIAddNumber& c, const Json& j, const TemplateContext& ctx) {
                                                 Fields(j, ctx).Comp("contentText", c.contentText);
                                             });
    ComponentRegistry::Register<ArtNumbers>(
        "ArtNumbers", [](ArtNumbers& c, const Json& j, const TemplateContext& ctx) {
            // A missing key gives an empty array and the loop does nothing. Each entry is pushed
            // whatever ToSprite returns for it, so the sprites keep the order and spacing of the
            // JSON array and a later entry does not slide into an earlier place. The same holds
            // for the symbols.
            for (const auto& sprite : j.value("numberSprites", Json::array()))
                c.numberSprites.push_back(TemplateContext::ToSprite(sprite));
            for (const auto& sprite : j.value("symbolSprites", Json::array()))
                c.symbolSprites.push_back(TemplateContext::ToSprite(sprite));
            Fields(j, ctx).Obj("numberPrefab", c.numberPrefab);
            c.isUseSymbol = j.value("isUseSymbol", c.isUseSymbol);
            c.symbolChars = j.value("symbolChars", c.symbolChars);
        });
    ComponentRegistry::Register<PageView>("PageView",
                                          [](PageView& c, const Json& j, const TemplateContext& ctx) {
                                              const Fields f(j, ctx);
                                              f.Comp("rect", c.rect);
                                              f.Comp("content", c.content);
                                              f.Obj("toggleList", c.toggleList);
                                              // Both side buttons may be left out of a template,
                                              // while the other references of the page view carry
                                              // no Optional.
                                              f.Comp("leftBtn", c.leftBtn, Optional);
                                              f.Comp("rightBtn", c.rightBtn, Optional);
                                              // Despite its name this is a component reference,
                                              // not a number, so a template has to point at a
                                              // component here.
                                              f.Comp("_rectWidth", c._rectWidth);
                                              // The key is spelled "smooting" and must be written
                                              // that way in templates; under another spelling the
                                              // value is not found and the default stays without
                                              // any message.
                                              c.smooting = j.value("smooting", c.smooting);
                                              c.sensitivity = j.value("sensitivity", c.sensitivity);
                                              c.IsUseEnable = j.value("IsUseEnable", c.IsUseEnable);
                                          });
    ComponentRegistry::Register<UnderLineText>(
        "UnderLineText", [](UnderLineText& c, const Json& j, const TemplateContext& ctx) {
            Fields(j, ctx).Comp("linkText", c.linkText);
            c.underLineType = j.value("underLineType", c.underLineType);
            c.autoLink = j.value("autoLink", c.autoLink);
            c.LocalizationKey = j.value("LocalizationKey", c.LocalizationKey);
        });
    ComponentRegistry::Register<Tervalo::ToggleGroupExtension>("ToggleGroupExtension");
    ComponentRegistry::Register<ParticleSystemStopAction>("ParticleSystemStopAction");
    ComponentRegistry::Register<Rotate>("Rotate");
    ComponentRegistry::Register<BackgroundScaler>(
        "BackgroundScaler", [](BackgroundScaler& c, const Json& j, const TemplateContext& ctx) {
            Fields(j, ctx).Comp("BackgroundCanvas", c.BackgroundCanvas);
            c.isUseScale = j.value("isUseScale", c.isUseScale);
        });
    ComponentRegistry::Register<ShowFPS>("ShowFPS");
    ComponentRegistry::Register<Tervalo::UIClickEffectPanel>(
        "UIClickEffectPanel", [](Tervalo::UIClickEffectPanel& c, const Json& j, const TemplateContext& ctx) {
            const Fields f(j, ctx);
            f.Comp("ClickEffectParent", c.ClickEffectParent);
            f.Comp("EffectRtTrans", c.EffectRtTrans);
            // The flags combine: Optional lets the whole list be absent, and DropMissing leaves
            // out entries that cannot be found. The list can therefore be shorter than the one in
            // the template, so its positions should not be relied on.
            f.Comps("ParticleSystems", c.ParticleSystems, Optional | DropMissing);
        });
    // Types of neighbouring layers that our templates use, when nobody has registered them yet.
    if (!ComponentRegistry::Find("Animation"))
        ComponentRegistry::Register<platform::Animation>(
            "Animation", [](platform::Animation& c, const Json& j, const TemplateContext&) {
                // An entry that is not a string, or whose clip does not load, is skipped without a
                // message, so one bad path costs that clip but not the component. The clip pointer
                // comes from Load and is passed on as it is; nothing here frees it.
                for (const auto& path : j.value("clips", Json::array()))
                    if (path.is_string())
                        if (const auto* clip = platform::AnimationClip::Load(path.get<std::string>()))
                            c.AddClip(clip);
                c.playAutomatically = j.value("playAutomatically", c.playAutomatically);
            });
    // Find is asked at the moment of this call, so a registration made earlier under this name
    // stays, along with its own filler. A layer that wants its own version has to register it
    // before this method runs.
    if (!ComponentRegistry::Find("LocalizationFormatTxt"))
        ComponentRegistry::Register<Tervalo::LocalizationFormatTxt>(
            "LocalizationFormatTxt",
            [](Tervalo::LocalizationFormatTxt& c, const Json& j, const TemplateContext& ctx) {
                // DropMissing without Optional: single entries may be lost, but the list itself is
                // expected in the template.
                Fields(j, ctx).Comps("popTexts", c.popTexts, DropMissing);
                // Entries that are not strings are skipped and later ones move up: ["a", 5, "b"]
                // gives "a" at index 0 and "b" at index 1.
                for (const auto& key : j.value("keys", Json::array()))
                    if (key.is_string()) c.keys.push_back(key.get<std::string>());
                // Filtered in the same way but separately from keys, so an entry skipped in one
                // list does not remove its counterpart in the other.
                for (const auto& f : j.value("formatStrs", Json::array()))
                    if (f.is_string()) c.formatStrs.push_back(f.get<std::string>());
            });
}

}  // namespace QVSdk
