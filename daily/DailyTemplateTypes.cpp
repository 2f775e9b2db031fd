// The daily screens' components as their templates name them, with the fields a template sets.
#include "daily/TemplateRefs.h"
#include "daily/UIDaily.h"
#include "daily/UIDailyDayItem.h"
#include "daily/UIEveryDailyChallengeStart.h"
#include "daily/UIEveryTask.h"
#include "daily/UIEveryTaskHelp.h"
#include "daily/UIEveryTaskUnLock.h"
#include "daily/UIGetCrown.h"
#include "daily/UIGetMedal.h"
#include "daily/UIMedalTipBox.h"
#include "platform/anim/Animation.h"
#include "platform/anim/MotionComponents.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Tervalo {

// Gives the component registry a reader for each daily component type; the reader turns the
// references in a template's JSON into handles on the component. The string keys are the contract
// with the templates: renaming a field here means renaming its key there. A reference that finds
// nothing becomes an empty handle without an error line from the reader, so code that uses these
// fields has to check them.
void UIEveryTask::RegisterTemplateTypes() {
    using namespace TemplateRefs;
    // Every table the tests build installs the doors again; the types are the same each time.
    if (platform::ComponentRegistry::Find(kViewName)) return;
    // Reached only while UIEveryTask's own view name is unregistered. That one name stands for the
    // whole group, so registering it somewhere else first would skip the motion components and
    // every type below.
    platform::RegisterMotionComponents();
    // Parts of a screen, such as this one, register under kTypeName, while the screens further
    // down use kViewName.
    platform::ComponentRegistry::Register<UIDailyDayItem>(
        UIDailyDayItem::kTypeName,
        [](UIDailyDayItem& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            // Ref looks up a component of the given type and ObjectRef the scene object itself. A
            // value like "@Panel/Text" here becomes a handle to the Text component found at that
            // path, so the type in the angle brackets must match the handle's type in the header.
            c.uiNumber = Ref<platform::Text>(j, "uiNumber", ctx);
            c.uiIconCrown_gold = ObjectRef(j, "uiIconCrown_gold", ctx);
            c.uiTodayIcon = ObjectRef(j, "uiTodayIcon", ctx);
            c.uiBefore = ObjectRef(j, "uiBefore", ctx);
            c.uiAfter = ObjectRef(j, "uiAfter", ctx);
            c.uiLayout = ObjectRef(j, "uiLayout", ctx);
            c.noneImgGo = ObjectRef(j, "noneImgGo", ctx);
            c.fillGo = ObjectRef(j, "fillGo", ctx);
            c.fillImg = Ref<platform::Image>(j, "fillImg", ctx);
            c.EffectGo = ObjectRef(j, "EffectGo", ctx);
            // A list of three references whose second finds nothing gives three handles with the
            // middle one empty, so indexes still match the template. A missing key gives an empty
            // list.
            c.ParticleSystems = Refs<platform::ParticleSystem>(j, "ParticleSystems", ctx);
            c.SpineTrans = ObjectRef(j, "SpineTrans", ctx);
            c.isget = ObjectRef(j, "isget", ctx);
            c.tapArea = ObjectRef(j, "tapArea", ctx);
        });
    // UIDaily holds several of these through medalTipBoxList.
    platform::ComponentRegistry::Register<UIMedalTipBox>(
        UIMedalTipBox::kTypeName,
        [](UIMedalTipBox& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            c.medalImage = Ref<platform::Image>(j, "medalImage", ctx);
            c.progressText = Ref<platform::Text>(j, "progressText", ctx);
            c.stateText = Ref<platform::Text>(j, "stateText", ctx);
            c.ani = Ref<platform::Animation>(j, "ani", ctx);
        });
    platform::ComponentRegistry::Register<UIGetCrown>(
        UIGetCrown::kTypeName,
        [](UIGetCrown& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            c.ani = Ref<platform::Animation>(j, "ani", ctx);
        });
    platform::ComponentRegistry::Register<UIGetMedal>(
        UIGetMedal::kTypeName,
        [](UIGetMedal& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            c.ani = Ref<platform::Animation>(j, "ani", ctx);
            // Plain scene objects in template order. A reference that finds nothing still takes
            // its index, so check a handle before using it.
            c.medalList = ObjectRefs(j, "medalList", ctx);
        });
    // UIDaily links to the crown, medal and tip-box components registered above as well as to
    // platform widgets, so its template has to carry those components for the links to be filled.
    platform::ComponentRegistry::Register<UIDaily>(
        UIDaily::kTypeName, [](UIDaily& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            c.calendarGrid = ObjectRef(j, "calendarGrid", ctx);
            c.nextMonthButton = Ref<platform::Button>(j, "nextMonthButton", ctx);
            c.preMonthButton = Ref<platform::Button>(j, "preMonthButton", ctx);
            c.monthTitleText = Ref<platform::Text>(j, "monthTitleText", ctx);
            c.statisticsTitleText = Ref<platform::Text>(j, "statisticsTitleText", ctx);
            c.statisticsStateText = Ref<platform::Text>(j, "statisticsStateText", ctx);
            c.statisticsTotalText = Ref<platform::Text>(j, "statisticsTotalText", ctx);
            // Read as scene objects, like GetSliderImages below, so no Image component is looked
            // up here.
            c.statisticsStateImages = ObjectRefs(j, "statisticsStateImages", ctx);
            c.replayButton = Ref<platform::Button>(j, "replayButton", ctx);
            c.play1Button = Ref<platform::Button>(j, "play1Button", ctx);
            c.play1Text = Ref<platform::Text>(j, "play1Text", ctx);
            c.play3Button = Ref<platform::Button>(j, "play3Button", ctx);
            c.play3Text = Ref<platform::Text>(j, "play3Text", ctx);
            c.medalDaysText = Ref<platform::Text>(j, "medalDaysText", ctx);
            c.medalSlider = Ref<platform::Slider>(j, "medalSlider", ctx);
            c.GetSliderImages = ObjectRefs(j, "GetSliderImages", ctx);
            c.GetRewardsBtn = Ref<platform::Button>(j, "GetRewardsBtn", ctx);
            c.getCrownAnim = Ref<UIGetCrown>(j, "getCrownAnim", ctx);
            // The field and its key both say getMetalAnim although the type is UIGetMedal; the two
            // spellings have to stay equal.
            c.getMetalAnim = Ref<UIGetMedal>(j, "getMetalAnim", ctx);
            // The tip boxes are components and the backgrounds on the next line are objects. Their
            // lengths come from two separate keys, so an index that is valid in one list need not
            // be valid in the other.
            c.medalTipBoxList = Refs<UIMedalTipBox>(j, "medalTipBoxList", ctx);
            c.medalTipBgList = ObjectRefs(j, "medalTipBgList", ctx);
            // Half of a two-way link: UIEveryTask points back through UIDaily_script. Each side is
            // read from its own key, so setting one does not set the other.
            c._uiEveryTask = Ref<UIEveryTask>(j, "_uiEveryTask", ctx);
            c.openBaoXiangGO = ObjectRef(j, "openBaoXiangGO", ctx);
            c.PassBtn = ObjectRef(j, "PassBtn", ctx);
            c.DataGridRt = ObjectRef(j, "DataGridRt", ctx);
            c.gridLayout = Ref<platform::GridLayoutGroup>(j, "gridLayout", ctx);
            // Objects rather than Button components, unlike replayButton above.
            c.medalButtons = ObjectRefs(j, "medalButtons", ctx);
            c.tapView = ObjectRef(j, "tapView", ctx);
        });
    // Once this name is in the registry, later calls return at the guard on top. The registrations
    // below still run within this same call.
    platform::ComponentRegistry::Register<UIEveryTask>(
        UIEveryTask::kViewName,
        [](UIEveryTask& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            // The odd spelling is part of the template key, as with medealGos below. Changing it
            // on one side alone leaves the handle empty.
            c.hlepBtn = ObjectRef(j, "hlepBtn", ctx);
            c.monthFillImg = Ref<platform::Image>(j, "monthFillImg", ctx);
            c.totalMedalTxt = Ref<platform::Text>(j, "totalMedalTxt", ctx);
            c.goldMedalTxt = Ref<platform::Text>(j, "goldMedalTxt", ctx);
            c.playBtn = ObjectRef(j, "playBtn", ctx);
            c.closeBtn = ObjectRef(j, "closeBtn", ctx);
            c.cardsBtn = ObjectRef(j, "cardsBtn", ctx);
            c.popGo = ObjectRef(j, "popGo", ctx);
            c.UIDaily_script = Ref<UIDaily>(j, "UIDaily_script", ctx);
            c.medealGos = ObjectRefs(j, "medealGos", ctx);
            c.unGetMedalGos = ObjectRefs(j, "unGetMedalGos", ctx);
            c.GetMedalEndTrans = ObjectRef(j, "GetMedalEndTrans", ctx);
            c.GetMedalEndEffectGo = ObjectRef(j, "GetMedalEndEffectGo", ctx);
            c.GetMedalEndEffects = Refs<platform::ParticleSystem>(j, "GetMedalEndEffects", ctx);
        });
    platform::ComponentRegistry::Register<UIEveryTaskHelp>(
        UIEveryTaskHelp::kViewName,
        [](UIEveryTaskHelp& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            // The close objects are numbered 0 and 1 here, but closeBtn and closeBtn1 in the
            // unlock and challenge-start screens, so these keys cannot be copied from one screen
            // to another.
            c.closeBtn0 = ObjectRef(j, "closeBtn0", ctx);
            c.closeBtn1 = ObjectRef(j, "closeBtn1", ctx);
        });
    platform::ComponentRegistry::Register<UIEveryTaskUnLock>(
        UIEveryTaskUnLock::kViewName,
        [](UIEveryTaskUnLock& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            c.closeBtn = ObjectRef(j, "closeBtn", ctx);
            c.closeBtn1 = ObjectRef(j, "closeBtn1", ctx);
            c.startGameBtn = ObjectRef(j, "startGameBtn", ctx);
            c.dogSpine = Ref<platform::SkeletonAnimation>(j, "dogSpine", ctx);
        });
    platform::ComponentRegistry::Register<UIEveryDailyChallengeStart>(
        UIEveryDailyChallengeStart::kViewName,
        [](UIEveryDailyChallengeStart& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            c.playBtn = ObjectRef(j, "playBtn", ctx);
            c.playBtnText = Ref<platform::Text>(j, "playBtnText", ctx);
            c.closeBtn = ObjectRef(j, "closeBtn", ctx);
            c.closeBtn1 = ObjectRef(j, "closeBtn1", ctx);
            c.boxBtn = ObjectRef(j, "boxBtn", ctx);
            c.boxPopGo = ObjectRef(j, "boxPopGo", ctx);
            c.progressBar = Ref<platform::Slider>(j, "progressBar", ctx);
            // Buttons and their pop frames come from two lists, so entry i of one belongs with
            // entry i of the other only if the template keeps them in the same order.
            c.buffBtns = ObjectRefs(j, "buffBtns", ctx);
            c.buffPopGos = ObjectRefs(j, "buffPopGos", ctx);
            c.titleTxt = Ref<platform::Text>(j, "titleTxt", ctx);
            // The derived frame type is needed because its SetTxts takes a weighted prize list,
            // while the base frame's takes an activity-chest row. Both are registered in
            // PopFrameSetNumberTxt.cpp.
            c.popFrameUI = Ref<PopFrameSetNumberTxt_ForTypeAndNumber>(j, "popFrameUI", ctx);
        });
}

}  // namespace Tervalo
