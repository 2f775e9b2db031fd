// The menu bar's, the top bar's and their dialogs' components as their templates name them.
#include "daily/TemplateRefs.h"
#include "foundation/ArtNumbers.h"
#include "gamescene/UIAddPropertyNumber.h"
#include "gamescene/UIAddPropertyNumber_GetAnimPanel.h"
#include "gamescene/UIMagic.h"
#include "gamescene/UIMenu.h"
#include "gamescene/UIMenuButtons.h"
#include "gamescene/UIMenuLandscape.h"
#include "gamescene/UIMenuPortrait.h"
#include "gamescene/UITop.h"
#include "gamescene/UITopDogHeadGetProperty.h"
#include "platform/anim/Animation.h"
#include "platform/anim/MotionComponents.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Tervalo {

using platform::Json;
using platform::TemplateContext;
using namespace TemplateRefs;

namespace {
// Copies a list of handles of any length into an array of fixed size, stopping at the shorter of
// the two. With N = 3 and two references, out[0] and out[1] are set and out[2] keeps its old
// value; with five references, the last two are dropped. T is deduced from both arguments, so a
// list of another component type doesn't compile.
template <class T, size_t N>
void Fixed(std::array<platform::Handle<T>, N>& out, const std::vector<platform::Handle<T>>& refs) {
    // Both limits are needed: the first protects the array and the second the list.
    for (size_t i = 0; i < N && i < refs.size(); ++i) out[i] = refs[i];
}
}  // namespace

// Registers the menu bar with its portrait, landscape and button parts, the property dialogs and
// the top bar. UIMenu's entry links to UIMenuPortrait and UIMenuButtons by component type, so the
// parts are registered in the same call as the bar that refers to them.
void UIMenu::RegisterTemplateTypes() {
    using platform::ComponentRegistry;
    // Only UIMenu's name is tested, and it stands for every type registered below. A second call
    // therefore also skips the motion components.
    if (ComponentRegistry::Find(kViewName)) return;
    platform::RegisterMotionComponents();
    // Registering UIMenu first is what sets the marker tested above. The name passed here and the
    // one in the test have to stay the same constant, or each call would register the group again.
    ComponentRegistry::Register<UIMenu>(kViewName, [](UIMenu& c, const Json& j, const TemplateContext& ctx) {
        c.menuPortrait = Ref<UIMenuPortrait>(j, "menuPortrait", ctx);
        c.uiButtons = Ref<UIMenuButtons>(j, "uiButtons", ctx);
        c.barGo = ObjectRef(j, "barGo", ctx);
        // The references are read into a temporary list first, because the template may hold more
        // or fewer of them than the field has places.
        std::vector<platform::Handle<platform::SceneObject>> ends =
            ObjectRefs(j, "UITopDogHeadGetPropertyEndPoints", ctx);
        // This is the same rule as in Fixed, with the size written out. The literal 3 may not
        // exceed the number of elements in the field. With two end points in the template, index 2
        // is left as it was.
        for (size_t i = 0; i < 3 && i < ends.size(); ++i) c.UITopDogHeadGetPropertyEndPoints[i] = ends[i];
        // The array's size comes from the field's declaration through N, so resizing the field
        // needs no change here.
        Fixed(c.UITopDogHeadGetPropertyImgs, Refs<platform::Image>(j, "UITopDogHeadGetPropertyImgs", ctx));
        // In contrast to the two fields above, this one takes the whole list, so its length is
        // whatever the template gives and users have to go by its size.
        c.GetPropertyGOs = ObjectRefs(j, "GetPropertyGOs", ctx);
        c.UndoAnimator = Ref<platform::Animation>(j, "UndoAnimator", ctx);
    });
    // The name is written out as a literal here and for the two parts below. It has to match the
    // type name in the templates, and the compiler can't notice a typing error in it.
    ComponentRegistry::Register<UIMenuPortrait>(
        "UIMenuPortrait", [](UIMenuPortrait& c, const Json& j, const TemplateContext& ctx) {
            c.buttonsGo = ObjectRef(j, "buttonsGo", ctx);
            c.autoCompleteButton = ObjectRef(j, "autoCompleteButton", ctx);
            // Portrait has this list of right-hand objects, which the landscape reader lacks;
            // landscape reads startAnim instead.
            c.buttonsRight = ObjectRefs(j, "buttonsRight", ctx);
        });
    ComponentRegistry::Register<UIMenuLandscape>(
        "UIMenuLandscape", [](UIMenuLandscape& c, const Json& j, const TemplateContext& ctx) {
            c.buttonsGo = ObjectRef(j, "buttonsGo", ctx);
            c.startAnim = ObjectRef(j, "startAnim", ctx);
            c.autoCompleteButton = ObjectRef(j, "autoCompleteButton", ctx);
        });
    // The hint, undo and magic buttons each come with a number text, an add object and a pop
    // position. All of these are resolved by key, so adding another such button means adding its
    // whole set of keys here and in the template.
    ComponentRegistry::Register<UIMenuButtons>(
        "UIMenuButtons", [](UIMenuButtons& c, const Json& j, const TemplateContext& ctx) {
            c.hintButton = ObjectRef(j, "hintButton", ctx);
            c.undoButton = ObjectRef(j, "undoButton", ctx);
            c.magicButton = ObjectRef(j, "magicButton", ctx);
            c.pauseButton = ObjectRef(j, "pauseButton", ctx);
            c.startButton = ObjectRef(j, "startButton", ctx);
            c.themeButton = ObjectRef(j, "themeButton", ctx);
            c.settingButton = ObjectRef(j, "settingButton", ctx);
            c.undoBtnCanvasGroup = Ref<platform::CanvasGroup>(j, "undoBtnCanvasGroup", ctx);
            c.hintNumberTxt = Ref<platform::Text>(j, "hintNumberTxt", ctx);
            c.undoNumberTxt = Ref<platform::Text>(j, "undoNumberTxt", ctx);
            c.magicNumberTxt = Ref<platform::Text>(j, "magicNumberTxt", ctx);
            // The key says hit, not hint, unlike the other hint entries, and templates have to
            // follow it.
            c.hitButtonAdd = ObjectRef(j, "hitButtonAdd", ctx);
            c.undoButtonAdd = ObjectRef(j, "undoButtonAdd", ctx);
            c.magicButtonAdd = ObjectRef(j, "magicButtonAdd", ctx);
            c.disablePopGo = ObjectRef(j, "disablePopGo", ctx);
            c.disablePopTxt = Ref<platform::Text>(j, "disablePopTxt", ctx);
            c.magicPopPos = ObjectRef(j, "magicPopPos", ctx);
            c.hintPopPos = ObjectRef(j, "hintPopPos", ctx);
            c.undoPopPos = ObjectRef(j, "undoPopPos", ctx);
            c.undoIconImg = Ref<platform::Image>(j, "undoIconImg", ctx);
            // A template without undoSprites gives an empty array, so the loop does nothing. The
            // sprites are appended in template order, and the list isn't cleared first: reading
            // two entries into a new component gives indices 0 and 1.
            for (const auto& s : j.value("undoSprites", Json::array()))
                c.undoSprites.push_back(TemplateContext::ToSprite(s));
        });
    // Magic, hint and undo run in parallel: each has an object, a number text and an ArtNumbers
    // component. The reader resolves all three sets and leaves the choice between them to the
    // dialog.
    ComponentRegistry::Register<UIAddPropertyNumber>(
        UIAddPropertyNumber::kViewName,
        [](UIAddPropertyNumber& c, const Json& j, const TemplateContext& ctx) {
            c.closeBtn = ObjectRef(j, "closeBtn", ctx);
            c.cancelBtn = ObjectRef(j, "cancelBtn", ctx);
            c.okBtn = ObjectRef(j, "okBtn", ctx);
            c.contentText = Ref<platform::Text>(j, "contentText", ctx);
            c.magicPropertyGo = ObjectRef(j, "magicPropertyGo", ctx);
            c.hintPropertyGo = ObjectRef(j, "hintPropertyGo", ctx);
            c.undoPropertyGo = ObjectRef(j, "undoPropertyGo", ctx);
            c.magicNumberTxt = Ref<platform::Text>(j, "magicNumberTxt", ctx);
            c.hintNumberTxt = Ref<platform::Text>(j, "hintNumberTxt", ctx);
            c.undoNumberTxt = Ref<platform::Text>(j, "undoNumberTxt", ctx);
            // ArtNumbers handles are kept apart from the number texts above, so a property's
            // amount has two possible displays to keep in step.
            c.magicArtNumber = Ref<ArtNumbers>(j, "magicArtNumber", ctx);
            c.hintArtNumber = Ref<ArtNumbers>(j, "hintArtNumber", ctx);
            c.undoArtNumber = Ref<ArtNumbers>(j, "undoArtNumber", ctx);
            c.dogSpine = Ref<platform::SkeletonAnimation>(j, "dogSpine", ctx);
        });
    // Most of this panel is lists whose lengths the template decides. No lengths are compared
    // here, so code that walks two of them by the same index has to check both sizes.
    ComponentRegistry::Register<UIAddPropertyNumber_GetAnimPanel>(
        UIAddPropertyNumber_GetAnimPanel::kViewName,
        [](UIAddPropertyNumber_GetAnimPanel& c, const Json& j, const TemplateContext& ctx) {
            c.StartPos = ObjectRef(j, "StartPos", ctx);
            c.Points = ObjectRefs(j, "Points", ctx);
            c.PointsMagic = ObjectRefs(j, "PointsMagic", ctx);
            c.PointsHint = ObjectRefs(j, "PointsHint", ctx);
            c.IconParent = ObjectRef(j, "IconParent", ctx);
            c.PropertyIcons = ObjectRefs(j, "PropertyIcons", ctx);
            c.EffectGo = ObjectRef(j, "EffectGo", ctx);
            // Refs is the list form of Ref and gives typed component handles, where ObjectRefs
            // gives scene objects.
            c.ParticleSystems = Refs<platform::ParticleSystem>(j, "ParticleSystems", ctx);
        });
    // No reader is passed, so creating a UIMagic from a template sets none of its fields here.
    ComponentRegistry::Register<UIMagic>(UIMagic::kViewName);
    ComponentRegistry::Register<UITopDogHeadGetProperty>(
        UITopDogHeadGetProperty::kViewName,
        [](UITopDogHeadGetProperty& c, const Json& j, const TemplateContext& ctx) {
            // This Points list belongs to this component alone; the panel above has a key of the
            // same name in its own JSON.
            c.Points = ObjectRefs(j, "Points", ctx);
            c.PropertyTrans = ObjectRef(j, "PropertyTrans", ctx);
            c.PropertyImg = Ref<platform::Image>(j, "PropertyImg", ctx);
        });
    // The top bar reads its portrait and landscape parts together, whatever the current
    // orientation, so both sets of handles are there when the layout changes.
    ComponentRegistry::Register<UITop>(
        UITop::kViewName, [](UITop& c, const Json& j, const TemplateContext& ctx) {
            // The keys protrait and landspace are matched as spelled, as is tweeenTargetPos
            // further down.
            c.protrait = ObjectRef(j, "protrait", ctx);
            c.landspace = ObjectRef(j, "landspace", ctx);
            c.pScoreText = Ref<platform::Text>(j, "pScoreText", ctx);
            c.pTimeText = Ref<platform::Text>(j, "pTimeText", ctx);
            c.pStepText = Ref<platform::Text>(j, "pStepText", ctx);
            // The fields beginning with l have titles as well as values for score, time and step,
            // while those beginning with p have values only. Code that updates the titles has just
            // the one set to handle.
            c.lScoreTitle = Ref<platform::Text>(j, "lScoreTitle", ctx);
            c.lTimeTitle = Ref<platform::Text>(j, "lTimeTitle", ctx);
            c.lStepTitle = Ref<platform::Text>(j, "lStepTitle", ctx);
            c.lScoreText = Ref<platform::Text>(j, "lScoreText", ctx);
            c.lTimeText = Ref<platform::Text>(j, "lTimeText", ctx);
            c.lStepText = Ref<platform::Text>(j, "lStepText", ctx);
            c.LevelCodeTxt = Ref<platform::Text>(j, "LevelCodeTxt", ctx);
            c.settingBtn = ObjectRef(j, "settingBtn", ctx);
            c.skinBtn = ObjectRef(j, "skinBtn", ctx);
            c.quitBtn = ObjectRef(j, "quitBtn", ctx);
            c.dogInteractBtn = ObjectRef(j, "dogInteractBtn", ctx);
            c.dogSpine = Ref<platform::SkeletonAnimation>(j, "dogSpine", ctx);
            c.dialogPopGo = ObjectRef(j, "dialogPopGo", ctx);
            c.dialogPopTxt = Ref<platform::Text>(j, "dialogPopTxt", ctx);
            c.dogFoodAnimGo = ObjectRef(j, "dogFoodAnimGo", ctx);
            c.tweeenTargetPos = ObjectRef(j, "tweeenTargetPos", ctx);
            // The slider is resolved as a component, but its effect in dogFoodSliderEffectGo is a
            // separate object with its own key.
            c.dogFoodSlider = Ref<platform::Slider>(j, "dogFoodSlider", ctx);
            c.dogFoodTxt = Ref<platform::Text>(j, "dogFoodTxt", ctx);
            c.dogFoodSliderEffectGo = ObjectRef(j, "dogFoodSliderEffectGo", ctx);
            // The number of icons comes from the template, while a single propertyNumberTxt serves
            // them all.
            c.propertyIconGos = ObjectRefs(j, "propertyIconGos", ctx);
            c.propertyNumberTxt = Ref<platform::Text>(j, "propertyNumberTxt", ctx);
            c.dogFoodSpine = Ref<platform::SkeletonAnimation>(j, "dogFoodSpine", ctx);
            c.commonGo = ObjectRef(j, "commonGo", ctx);
        });
}

}  // namespace Tervalo
