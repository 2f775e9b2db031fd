// The home page and the screens around it as their templates name them, with the fields a template sets.
#include "daily/TemplateRefs.h"
#include "foundation/PageView.h"
#include "foundation/ScreenTemplates.h"
#include "gamescene/UIContinueTheGame.h"
#include "gamescene/UIGameRate.h"
#include "gamescene/UIGameRule.h"
#include "gamescene/UIHomePage.h"
#include "gamescene/UIHomePageDown.h"
#include "gamescene/UIStartGameBox.h"
#include "petrooms/UIDogFoodCollection.h"
#include "petrooms/UITobrinCardStyle.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/MotionComponents.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

namespace Tervalo {

using platform::Json;
using platform::TemplateContext;
using TemplateRefs::ObjectRef;
using TemplateRefs::Ref;

// Puts the home page, its pop-up and six more screens into the component registry, so that a
// template can name them. Each Register call pairs a type name with a reader, which gets the new
// component, its JSON and the context for resolving references. It has to run before a template
// that uses one of these names is instantiated.
void UIHomePage::RegisterTemplateTypes() {
    using platform::ComponentRegistry;
    // The home page's own name stands for the whole group: once it is registered, a later call
    // returns before any of the other types. A type added below needs no check of its own, but
    // registering UIHomePage somewhere else first would skip all the rest.
    if (ComponentRegistry::Find(kViewName)) return;
    QVSdk::ScreenTemplates::RegisterTypes();
    // UIMenu::RegisterTemplateTypes makes this call too, so it can run twice in one process.
    platform::RegisterMotionComponents();
    ComponentRegistry::Register<UIHomePage>(
        kViewName, [](UIHomePage& c, const Json& j, const TemplateContext& ctx) {
            // The string is the key in the template and the left side is the C++ field. Renaming
            // the field is free, but changing the string breaks the link with existing templates,
            // so odd spellings such as coinAinGo have to stay in the key.
            c.SettingBtn = ObjectRef(j, "SettingBtn", ctx);
            c.MissionBtn = ObjectRef(j, "MissionBtn", ctx);
            c.DogFoodBtn = ObjectRef(j, "DogFoodBtn", ctx);
            c.PlayBtn = ObjectRef(j, "PlayBtn", ctx);
            c.CardsBtn = ObjectRef(j, "CardsBtn", ctx);
            c.DailyBtn = ObjectRef(j, "DailyBtn", ctx);
            c.RewardAdsButton = ObjectRef(j, "RewardAdsButton", ctx);
            // Ref gives a handle to a component of the named type, whereas ObjectRef gives one to
            // a scene object. The type here has to agree with the field's handle type.
            c.RewardAdsButtonTime = Ref<platform::Text>(j, "RewardAdsButtonTime", ctx);
            c.CoinNumberTxt = Ref<platform::Text>(j, "CoinNumberTxt", ctx);
            c.RewardAdsButtonTxt = Ref<platform::Text>(j, "RewardAdsButtonTxt", ctx);
            c.coinAinGo = ObjectRef(j, "coinAinGo", ctx);
            c.AddcoinGO = ObjectRef(j, "AddcoinGO", ctx);
            c.AddCoinText = Ref<platform::Text>(j, "AddCoinText", ctx);
            // This is a typed link from the page to the pop-up component, whose own type is
            // registered next in the same call.
            c.popGo = Ref<UIHomePageDown>(j, "popGo", ctx);
            c.PlayGameGuidGo = ObjectRef(j, "PlayGameGuidGo", ctx);
            c.SleepDogSpine = Ref<platform::SkeletonAnimation>(j, "SleepDogSpine", ctx);
            c.reactionBtn_1 = ObjectRef(j, "reactionBtn_1", ctx);
            c.reactionBtn_2 = ObjectRef(j, "reactionBtn_2", ctx);
            c.reactionBtn_3 = ObjectRef(j, "reactionBtn_3", ctx);
            c.panelAnimator = Ref<platform::Animator>(j, "panelAnimator", ctx);
        });
    // The pop-up is looked up by kTypeName and the screens by kViewName, yet both serve as the
    // same kind of registry key.
    ComponentRegistry::Register<UIHomePageDown>(
        UIHomePageDown::kTypeName, [](UIHomePageDown& c, const Json& j, const TemplateContext& ctx) {
            c.PopFrame = ObjectRef(j, "PopFrame", ctx);
            c.popText = Ref<platform::Text>(j, "popText", ctx);
        });
    ComponentRegistry::Register<UIGameRule>(UIGameRule::kViewName,
                                            [](UIGameRule& c, const Json& j, const TemplateContext& ctx) {
                                                c.playBtn = ObjectRef(j, "playBtn", ctx);
                                                c.yesBtn = ObjectRef(j, "yesBtn", ctx);
                                                // The reference goes to the PageView component
                                                // itself, while contentTr below is taken as a plain
                                                // object.
                                                c.pageView = Ref<PageView>(j, "pageView", ctx);
                                                c.contentTr = ObjectRef(j, "contentTr", ctx);
                                            });
    ComponentRegistry::Register<UIGameRate>(
        UIGameRate::kViewName, [](UIGameRate& c, const Json& j, const TemplateContext& ctx) {
            c.closeBtn = ObjectRef(j, "closeBtn", ctx);
            c.okBtn = ObjectRef(j, "okBtn", ctx);
            c.dogSpine = Ref<platform::SkeletonAnimation>(j, "dogSpine", ctx);
        });
    ComponentRegistry::Register<UIStartGameBox>(
        UIStartGameBox::kViewName, [](UIStartGameBox& c, const Json& j, const TemplateContext& ctx) {
            c.newGameButton = ObjectRef(j, "newGameButton", ctx);
            c.replayButton = ObjectRef(j, "replayButton", ctx);
            c.dailyButton = ObjectRef(j, "dailyButton", ctx);
            c.winningDealButton = ObjectRef(j, "winningDealButton", ctx);
            c.homePageButton = ObjectRef(j, "homePageButton", ctx);
            c.uiAnimation = Ref<platform::Animation>(j, "uiAnimation", ctx);
            c.tipBoxTrans = ObjectRef(j, "tipBoxTrans", ctx);
            c.gridTrans = ObjectRef(j, "gridTrans", ctx);
            // gridTrans and tipBogGrid are separate keys: one gives an object, the other a
            // GridLayoutGroup component. A template has to set both, as neither is derived from
            // the other here.
            c.tipBogGrid = Ref<platform::GridLayoutGroup>(j, "tipBogGrid", ctx);
            c.tipBoxBgImage = Ref<platform::Image>(j, "tipBoxBgImage", ctx);
            c.dailyTipGo = ObjectRef(j, "dailyTipGo", ctx);
        });
    ComponentRegistry::Register<UIContinueTheGame>(
        UIContinueTheGame::kViewName, [](UIContinueTheGame& c, const Json& j, const TemplateContext& ctx) {
            c.closeBtn = ObjectRef(j, "closeBtn", ctx);
            c.cancelBtn = ObjectRef(j, "cancelBtn", ctx);
            c.okBtn = ObjectRef(j, "okBtn", ctx);
            c.dogSpine = Ref<platform::SkeletonAnimation>(j, "dogSpine", ctx);
        });
    // These two are registered without a reader, so a template can create them but no field of
    // theirs is filled from its JSON here.
    ComponentRegistry::Register<UIDogFoodCollection>(UIDogFoodCollection::kViewName);
    ComponentRegistry::Register<UITobrinCardStyle>(UITobrinCardStyle::kViewName);
}

}  // namespace Tervalo
