// The options screens' components as their templates name them, with the fields a template sets.
#include "daily/TemplateRefs.h"
#include "foundation/ToggleGroupExtension.h"
#include "gamescene/UIBackdrop.h"
#include "gamescene/UIBackdropItem.h"
#include "gamescene/UICardSkin.h"
#include "gamescene/UIDeveloper.h"
#include "gamescene/UILanguages.h"
#include "gamescene/UILanguagesItem.h"
#include "gamescene/UIOption.h"
#include "gamescene/UIScore.h"
#include "gamescene/UIStatistics.h"
#include "gamescene/UITheme.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Tervalo {

using platform::Json;
using platform::TemplateContext;

namespace {

// Reads the template's references into the fields of one component by their template names.
class Fields {
public:
    // Keeps references to the JSON and the context instead of copying them, so a Fields object
    // must not outlive the reader call that received them. The readers here use it only as a local
    // or a temporary.
    Fields(const Json& j, const TemplateContext& ctx) : j_(j), ctx_(ctx) {}
    // Accepts only scene object handles, so passing a text or image field here is a compile error
    // and not a wrong lookup. The method can be const because it writes to the caller's field, not
    // to its own members.
    void Obj(const char* key, platform::Handle<platform::SceneObject>& field) const {
        field = TemplateRefs::ObjectRef(j_, key, ctx_);
    }
    // T is deduced from the field, so the type isn't repeated at the call. For a field declared as
    // a handle to Text, this looks up a Text; changing the declaration changes the lookup with it.
    template <class T>
    void Comp(const char* key, platform::Handle<T>& field) const {
        field = TemplateRefs::Ref<T>(j_, key, ctx_);
    }

private:
    const Json& j_;
    const TemplateContext& ctx_;
};

// Fills the settings screen's handles. Seven settings follow one pattern of an on image, an off
// image and a button, and orientation is handled apart as a choice of three. No setting's value is
// read here, only the objects that show and change it.
void ReadOption(UIOption& c, const Json& j, const TemplateContext& ctx) {
    const Fields f(j, ctx);
    f.Obj("maskclosebtn", c.maskclosebtn);
    f.Obj("backDropButton", c.backDropButton);
    f.Comp("backDropImg", c.backDropImg);
    f.Obj("languageButton", c.languageButton);
    f.Obj("statisticsButton", c.statisticsButton);
    f.Obj("privacyPolicyBtn", c.privacyPolicyBtn);
    f.Obj("ScoringButton", c.ScoringButton);
    f.Obj("guideButton", c.guideButton);
    f.Comp("VersionText", c.VersionText);
    f.Obj("leftHandOffImg", c.leftHandOffImg);
    f.Obj("leftHandOnImg", c.leftHandOnImg);
    f.Obj("difficultyCountOffImg", c.difficultyCountOffImg);
    f.Obj("difficultyCountOnImg", c.difficultyCountOnImg);
    f.Obj("HintOffImg", c.HintOffImg);
    f.Obj("HintOnImg", c.HintOnImg);
    f.Obj("leftHandBtn", c.leftHandBtn);
    // This key lacks an i that the two image keys above it have. The string is what the template
    // is searched for, so the spellings can't be evened out in the code alone.
    f.Obj("diffcultyCountBtn", c.diffcultyCountBtn);
    f.Obj("HintBtn", c.HintBtn);
    f.Obj("autoCollectionOnImg", c.autoCollectionOnImg);
    f.Obj("autoCollectionOffImg", c.autoCollectionOffImg);
    f.Obj("autoCollectionBtn", c.autoCollectionBtn);
    f.Obj("musicOnImg", c.musicOnImg);
    f.Obj("musicOffImg", c.musicOffImg);
    f.Obj("musicBtn", c.musicBtn);
    f.Obj("soundOnImg", c.soundOnImg);
    f.Obj("soundOffImg", c.soundOffImg);
    f.Obj("soundBtn", c.soundBtn);
    f.Obj("flopLiftCellOnImg", c.flopLiftCellOnImg);
    f.Obj("flopLiftCellOffImg", c.flopLiftCellOffImg);
    f.Obj("flopLiftCellBtn", c.flopLiftCellBtn);
    // The position in this list is the index in orientationBtns and orientationMarks: 0 is
    // portrait, 1 landscape and 2 auto. Reordering the names would tie the buttons to other
    // choices in any code that goes by index.
    const char* choices[] = {"portraitBtn", "landscapeBtn", "autoBtn"};
    const char* marks[] = {"portraitMark", "landscapeMark", "autoMark"};
    // One pass fills a button and its mark at the same index; for i = 1 these are landscapeBtn and
    // landscapeMark. A fourth choice needs both lists, both member arrays and this limit extended
    // together.
    for (int i = 0; i < 3; ++i) {
        f.Obj(choices[i], c.orientationBtns[i]);
        f.Obj(marks[i], c.orientationMarks[i]);
    }
    f.Obj("developerBtn", c.developerBtn);
}

// Fills two parallel sets of seven texts, with the suffixes _1 and _3, and the toggles and panels
// for switching between them. Both sets are resolved at once, so switching needs no new lookup.
void ReadStatistics(UIStatistics& c, const Json& j, const TemplateContext& ctx) {
    const Fields f(j, ctx);
    f.Obj("gridTrans", c.gridTrans);
    f.Obj("resetButton", c.resetButton);
    f.Comp("gameTimeText_1", c.gameTimeText_1);
    f.Comp("winText_1", c.winText_1);
    f.Comp("continuousWinText_1", c.continuousWinText_1);
    f.Comp("winRateText_1", c.winRateText_1);
    f.Comp("bestStepText_1", c.bestStepText_1);
    f.Comp("bestTimeText_1", c.bestTimeText_1);
    f.Comp("bestScoreText_1", c.bestScoreText_1);
    f.Comp("gameTimeText_3", c.gameTimeText_3);
    f.Comp("winText_3", c.winText_3);
    f.Comp("continuousWinText_3", c.continuousWinText_3);
    f.Comp("winRateText_3", c.winRateText_3);
    f.Comp("bestStepText_3", c.bestStepText_3);
    f.Comp("bestTimeText_3", c.bestTimeText_3);
    f.Comp("bestScoreText_3", c.bestScoreText_3);
    // The toggles are read as components, while their labels below are plain objects, one for the
    // on state and one for the off state of each.
    f.Comp("oneCardToggle", c.oneCardToggle);
    f.Comp("threeCardToggle", c.threeCardToggle);
    f.Obj("oneCardToggleTxtOnGo", c.oneCardToggleTxtOnGo);
    f.Obj("threeCardToggleTxtOnGo", c.threeCardToggleTxtOnGo);
    f.Obj("oneCardToggleTxtOffGo", c.oneCardToggleTxtOffGo);
    f.Obj("threeCardToggleTxtOffGo", c.threeCardToggleTxtOffGo);
    // oneGo and threeGo are single objects apart from the texts above, so showing or hiding one
    // doesn't need the handles of that set's texts.
    f.Obj("oneGo", c.oneGo);
    f.Obj("threeGo", c.threeGo);
    f.Obj("closeBtn", c.closeBtn);
}

// Has the same two-way layout as the statistics screen, but its rows aren't named one by one: the
// template gives just a parent object for each set.
void ReadScore(UIScore& c, const Json& j, const TemplateContext& ctx) {
    const Fields f(j, ctx);
    f.Obj("closeBtn", c.closeBtn);
    f.Obj("closeBtn1", c.closeBtn1);
    f.Comp("toggle_1", c.toggle_1);
    f.Comp("toggle_3", c.toggle_3);
    f.Obj("toggleSelectTxtGo_1", c.toggleSelectTxtGo_1);
    // The label without a suffix and the one ending in _Off are a pair, and both have to be
    // switched when the toggle changes.
    f.Obj("toggleSelectTxtGo_1_Off", c.toggleSelectTxtGo_1_Off);
    f.Obj("toggleSelectTxtGo_3", c.toggleSelectTxtGo_3);
    f.Obj("toggleSelectTxtGo_3_Off", c.toggleSelectTxtGo_3_Off);
    f.Obj("go_1", c.go_1);
    f.Obj("go_3", c.go_3);
    f.Obj("scoreOneParent", c.scoreOneParent);
    f.Obj("scoreThreeParent", c.scoreThreeParent);
}

}  // namespace

// Registers the settings screen and the screens and list items around it, including the card
// appearance panel through UICardSkin. The three longest readers are named functions above; the
// short ones are written in place.
void UIOption::RegisterTemplateTypes() {
    using platform::ComponentRegistry;
    // The test comes before the UICardSkin call, so that call too is skipped once UIOption is
    // known. Registering UIOption elsewhere beforehand would leave the other types out.
    if (ComponentRegistry::Find(kViewName)) return;
    // The theme dialog opens the card appearance panel.
    UICardSkin::RegisterTemplateTypes();
    // ReadOption is passed as a plain function and has to keep the same parameters as the lambdas:
    // the component, its JSON and the context.
    ComponentRegistry::Register<UIOption>(kViewName, ReadOption);
    ComponentRegistry::Register<UIStatistics>(UIStatistics::kViewName, ReadStatistics);
    ComponentRegistry::Register<UIScore>(UIScore::kViewName, ReadScore);
    ComponentRegistry::Register<UILanguages>(UILanguages::kViewName,
                                             [](UILanguages& c, const Json& j, const TemplateContext& ctx) {
                                                 const Fields f(j, ctx);
                                                 f.Obj("gridTrans", c.gridTrans);
                                                 f.Obj("closeBtn", c.closeBtn);
                                             });
    // A list item is a type of its own, with handles for one entry only, so each item created from
    // a template resolves its own title, mark and button.
    ComponentRegistry::Register<UILanguagesItem>(
        UILanguagesItem::kTypeName, [](UILanguagesItem& c, const Json& j, const TemplateContext& ctx) {
            const Fields f(j, ctx);
            f.Comp("titleText", c.titleText);
            f.Obj("selectedImage", c.selectedImage);
            f.Obj("button", c.button);
        });
    ComponentRegistry::Register<UIBackdrop>(UIBackdrop::kViewName,
                                            [](UIBackdrop& c, const Json& j, const TemplateContext& ctx) {
                                                // The temporary Fields lives until the end of this
                                                // statement, which is long enough because Obj stores
                                                // the handle in the component before returning.
                                                Fields(j, ctx).Obj("gridTrans", c.gridTrans);
                                            });
    ComponentRegistry::Register<UIBackdropItem>(
        UIBackdropItem::kTypeName, [](UIBackdropItem& c, const Json& j, const TemplateContext& ctx) {
            const Fields f(j, ctx);
            f.Obj("selectedButton", c.selectedButton);
            f.Obj("selectedImage", c.selectedImage);
            // The picture is read as an Image component, while the selection mark above is an
            // object to be switched as a whole.
            f.Comp("bgImage", c.bgImage);
        });
    // Three choices, backdrop, front style and back style, each have an image component and a
    // button object under matching names. A new choice needs both keys.
    ComponentRegistry::Register<UITheme>(UITheme::kViewName,
                                         [](UITheme& c, const Json& j, const TemplateContext& ctx) {
                                             const Fields f(j, ctx);
                                             f.Comp("backdropImage", c.backdropImage);
                                             f.Comp("frontStyleImage", c.frontStyleImage);
                                             f.Comp("backStyleImage", c.backStyleImage);
                                             f.Obj("backdropButton", c.backdropButton);
                                             f.Obj("frontStyleButton", c.frontStyleButton);
                                             f.Obj("backStyleButton", c.backStyleButton);
                                         });
    // The developer screen is registered together with the others and without a condition, so
    // whether a player can reach it isn't decided here.
    ComponentRegistry::Register<UIDeveloper>(UIDeveloper::kViewName,
                                             [](UIDeveloper& c, const Json& j, const TemplateContext& ctx) {
                                                 const Fields f(j, ctx);
                                                 f.Comp("playInfoText", c.playInfoText);
                                                 f.Comp("winToggle", c.winToggle);
                                                 f.Comp("moveCardToggle", c.moveCardToggle);
                                                 f.Comp("playCardToggle", c.playCardToggle);
                                                 // Auto play has an object for its cell and another
                                                 // for the button, where the three settings above are
                                                 // Toggle components.
                                                 f.Obj("autoPlayCell", c.autoPlayCell);
                                                 f.Obj("autoPlayButton", c.autoPlayButton);
                                             });
}

}  // namespace Tervalo
