/*
 * Shows and closes dialogs, sliding and popping panels, message boxes, toasts and tooltips, and
 * checks position, mask, flags and sounds at chosen frames. The Build functions put the screens
 * together in code, and a TemplateGuard offers one under its template path for the length of a
 * test. Sounds and callbacks are written to one log, from which Events takes them in order, so a
 * test can compare which came first. Sixty frames make a second: a slide of 0.3 s is 18 frames,
 * and the tests look at frame 17 and then at frame 18 to pin the end exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/GameTableSize.h"
#include "foundation/MyOrientation.h"
#include "foundation/PlayerSettings.h"
#include "foundation/ScreenFixture.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIDialog.h"
#include "foundation/UIMessageBox.h"
#include "foundation/UIToast.h"
#include "foundation/UITooltip.h"
#include "foundation/UIViewLeftToRightInAnim.h"
#include "foundation/UIViewScaleZeroOneInAnim.h"
#include "platform/res/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "support/LogCapture.h"

using namespace Tervalo;
using platform::RectTransform;
using platform::SceneObject;
using QVSdk::UIManager;
using QVSdk::UIView;
using testsupport::StepFrames;
using testsupport::TemplateGuard;

namespace {

// The names matter, as the views and the tests look the children up by paths such as
// "Panel/TopBar/CloseButton".
SceneObject* Child(SceneObject* parent, const char* name, platform::Vec2 size) {
    auto* child = parent->AddChild(name);
    RectTransform::Of(*child).SetSizeDelta(size);
    return child;
}

// The view component is added last, when the children it works with are in place. The button is
// left out on request, for dialogs that have to manage without one.
template <class View>
SceneObject* BuildPanelScreen(SceneObject* parent, const char* name, bool closeButton) {
    auto* root = platform::World::Instance().CreateObject(name, parent);
    RectTransform::Of(*root).SetSizeDelta({1080, 1920});
    auto* mask = Child(root, "Mask", {1080, 1920});
    // The mask is built fully opaque although the dialog test expects it to go from 0 to 0.7. The
    // values seen there therefore come from the view and not from the template.
    mask->AddComponent<platform::Image>()->color = platform::Color{0, 0, 0, 1};
    auto* panel = Child(root, "Panel", {960, 1300});
    // The panel sits 40 off centre on purpose: in landscape it is expected at the centre, so its
    // return to this spot can be told apart.
    RectTransform::Of(*panel).SetAnchoredPosition({0, 40});
    if (closeButton)
        Child(Child(panel, "TopBar", {960, 140}), "CloseButton", {120, 120})
            ->AddComponent<platform::Button>();
    root->AddComponent<View>();
    return root;
}

// The mask has a button of its own, so a tap beside the box is a third way to close it. Without
// withCancel there is no cancel button for the view to connect.
SceneObject* BuildMessageBox(SceneObject* parent, bool withCancel) {
    auto* root = platform::World::Instance().CreateObject("UIMessageBox", parent);
    auto* mask = Child(root, "Mask", {1080, 1920});
    mask->AddComponent<platform::Image>()->color = platform::Color{0, 0, 0, 0.7f};
    mask->AddComponent<platform::Button>();
    auto* box = Child(root, "Box", {860, 560});
    Child(box, "Content", {760, 300})->AddComponent<platform::Text>();
    Child(box, "OkButton", {320, 130})->AddComponent<platform::Button>();
    if (withCancel) Child(box, "CancelButton", {320, 130})->AddComponent<platform::Button>();
    root->AddComponent<UIMessageBox>();
    return root;
}

// Toast and tooltip share one layout and differ in the anchors of the panel and in the component
// on the root.
SceneObject* BuildTextScreen(SceneObject* parent, const char* name, bool tooltip) {
    auto* root = platform::World::Instance().CreateObject(name, parent);
    RectTransform::Of(*root).FillParent();
    auto* panel = Child(root, "Panel", {980, 160});
    Child(panel, "Text", {900, 120})->AddComponent<platform::Text>();
    if (tooltip) {
        root->AddComponent<UITooltip>();
    } else {
        // Anchors at the corners stretch the panel with its parent, so its offsets become
        // distances from the edges. The inset test reads those.
        RectTransform::Of(*panel).SetAnchors({0, 0}, {1, 1});
        root->AddComponent<UIToast>();
    }
    return root;
}

// Show<View>() and Close<View>() take no name as an argument, so the views used that way carry it
// as a constant. It matches the end of the template path given to the guard.
struct DialogView : UIDialog {
    static constexpr const char* kViewName = "DialogView";
};
// Has no name constant of its own and is shown by passing the name as a string.
struct BareDialog : UIDialog {};
// Counts the calls of OnClose, which shows whether a second close during the slide really runs the
// close again.
struct Counting : UIDialog {
    static constexpr const char* kViewName = "Counting";
    int closes = 0;
    void OnClose() override { ++closes; }
};
// These two add nothing to their base classes. They give the templates "Slide" and "Pop" a
// component type.
struct SlideView : UIViewLeftToRightInAnim {};
struct PopView : UIViewScaleZeroOneInAnim {};

class TransitionTest : public ::testing::Test {
protected:
    // The size is fixed before the scene begins because the tests expect a dialog to start one
    // screen width to the left, at -1080. The static table sizes are cleared so that values from
    // another test do not leak in.
    void SetUp() override {
        platform::Screen::SetSize(1080, 1920);
        platform::Screen::SetOrientation(platform::ScreenOrientation::Portrait);
        GameTableSize::referenceScreenWidth = GameTableSize::referenceScreenHeight = 0;
        GameTableSize::SetGameTableSize(MyOrientation::Portrait, 0, 0, 0, 0);
        scene.Begin();
    }
    void TearDown() override {
        platform::Screen::Reset();
        GameTableSize::referenceScreenWidth = GameTableSize::referenceScreenHeight = 0;
    }
    std::vector<std::string> Events() const { return testsupport::ScreenEvents(log); }
    static std::function<void()> Note(const std::string& name) { return testsupport::NoteCallback(name); }

    // Members are destroyed in reverse order, so the settings outlive the scene, and the scene
    // outlives the log capture.
    testsupport::SoundOnSettings settings;
    testsupport::ScreenScene scene;
    testsupport::LogCapture log;
};

// The slide in is checked at its start, halfway at frame 9, one frame before the end and at the
// end. The dialog enters from the left at -1080 and leaves to the right at 1080, so the two
// directions cannot be mixed up.
TEST_F(TransitionTest, DialogSlidesInOverItsDurationWhileTheMaskDarkens) {
    TemplateGuard guard("Prefabs/DialogView",
                        [](SceneObject* p) { return BuildPanelScreen<DialogView>(p, "DialogView", true); });
    auto* dialog = static_cast<DialogView*>(scene.manager->Show<DialogView>());
    ASSERT_NE(dialog, nullptr);
    auto& rect = RectTransform::Of(dialog->gameObject());
    platform::Image* mask = dialog->uiMaskImg.get();
    // The square of 1920 by 1920 uses the longer side for both directions, so turning the screen
    // never leaves a strip open.
    ASSERT_NE(mask, nullptr);
    // The mask covers either orientation.
    EXPECT_EQ(RectTransform::Of(*dialog->uiMask).sizeDelta(), (platform::Vec2{1920, 1920}));
    EXPECT_FLOAT_EQ(rect.localPosition().x, -1080);
    EXPECT_FLOAT_EQ(mask->alpha(), 0);
    StepFrames(9);
    EXPECT_GT(rect.localPosition().x, -1080);
    EXPECT_LT(rect.localPosition().x, 0);
    EXPECT_GT(mask->alpha(), 0);
    EXPECT_LT(mask->alpha(), 0.7f);
    EXPECT_TRUE(Events().empty());
    // Frame 17 of 18: the dialog must still be on its way, so a slide that ends too early fails
    // here.
    StepFrames(8);
    EXPECT_LT(rect.localPosition().x, 0);
    StepFrames(1);  // 0.3 s
    EXPECT_FLOAT_EQ(rect.localPosition().x, 0);
    EXPECT_FLOAT_EQ(mask->alpha(), 0.7f);
    EXPECT_EQ(Events(), std::vector<std::string>{"main_menu_slide_in-wav"});

    // Its own close button: still shown and flagged while it slides out to the right.
    ASSERT_TRUE(QVSdk::UIButtonTools::Click(dialog->gameObject().Find("Panel/TopBar/CloseButton")));
    StepFrames(17);
    // Active and flagged at frame 17 of the slide out. Code that asks isActived therefore still
    // sees the dialog as open while it leaves.
    EXPECT_TRUE(dialog->isActived);
    EXPECT_TRUE(dialog->gameObject().activeSelf());
    StepFrames(1);
    EXPECT_FALSE(dialog->isActived);
    EXPECT_FALSE(dialog->gameObject().activeSelf());
    EXPECT_FALSE(dialog->uiMask->activeSelf());
    EXPECT_FLOAT_EQ(rect.localPosition().x, 1080);
    EXPECT_FLOAT_EQ(mask->alpha(), 0);
    EXPECT_EQ(Events(), (std::vector<std::string>{"main_menu_slide_in-wav", "main_menu_slide_out-wav"}));
}

// Twenty frames finish the slide in and nine bring the slide out to its middle. The new show
// starts over from the left instead of going on from there.
TEST_F(TransitionTest, AShowDuringTheSlideOutIsNeverHiddenByIt) {
    TemplateGuard guard("Prefabs/DialogView",
                        [](SceneObject* p) { return BuildPanelScreen<DialogView>(p, "DialogView", true); });
    UIView* dialog = scene.manager->Show<DialogView>();
    StepFrames(20);
    EXPECT_TRUE(scene.manager->CloseTop());
    StepFrames(9);
    scene.manager->Show<DialogView>();
    EXPECT_FLOAT_EQ(RectTransform::Of(dialog->gameObject()).localPosition().x, -1080);
    // The old slide out had nine frames left and the new slide in takes 18. After 40 frames an end
    // step left over from the first would have hidden the dialog.
    StepFrames(40);
    EXPECT_TRUE(dialog->isActived);
    EXPECT_TRUE(dialog->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(RectTransform::Of(dialog->gameObject()).localPosition().x, 0);
}

// The second close comes nine frames into the first. It calls OnClose again and takes its full 18
// frames from the spot reached, so the dialog is still active 17 frames later, long after the
// first close would have ended.
TEST_F(TransitionTest, ClosingDuringTheSlideOutRunsTheCloseAgainFromWhereTheDialogIs) {
    TemplateGuard guard("Prefabs/Counting",
                        [](SceneObject* p) { return BuildPanelScreen<Counting>(p, "Counting", true); });
    auto* dialog = static_cast<Counting*>(scene.manager->Show<Counting>());
    StepFrames(20);
    dialog->Hide();
    StepFrames(9);
    const float midway = RectTransform::Of(dialog->gameObject()).localPosition().x;
    EXPECT_GT(midway, 0);
    EXPECT_TRUE(scene.manager->Close<Counting>());
    EXPECT_EQ(dialog->closes, 2);
    StepFrames(17);
    EXPECT_TRUE(dialog->isActived);
    StepFrames(1);
    EXPECT_FALSE(dialog->isActived);
}

// The portrait position is noted before the first turn. In landscape the panel is 1150 by 650 at
// the centre; afterwards the size of 960 by 1300 from the builder and the noted position have to
// come back.
TEST_F(TransitionTest, DialogPanelFollowsTheOrientationAndReturnsToPortrait) {
    TemplateGuard guard("Prefabs/DialogView",
                        [](SceneObject* p) { return BuildPanelScreen<DialogView>(p, "DialogView", true); });
    auto* dialog = static_cast<DialogView*>(scene.manager->Show<DialogView>());
    auto& panel = RectTransform::Of(*dialog->uiPanel);
    const platform::Vec3 portraitAt = panel.localPosition();
    scene.manager->ChangeUIOrientation(true);
    EXPECT_EQ(panel.sizeDelta(), (platform::Vec2{1150, 650}));
    EXPECT_EQ(panel.localPosition(), (platform::Vec3{0, 0, 0}));
    StepFrames(20);
    // The dialog is closed and given 20 frames to finish its slide out, so the turn back to
    // portrait finds it hidden.
    scene.manager->CloseTop();
    StepFrames(20);
    scene.manager->ChangeUIOrientation(false);
    // Hidden: nothing moves until the next show, which lays it out for portrait again.
    EXPECT_EQ(panel.sizeDelta(), (platform::Vec2{1150, 650}));
    scene.manager->Show<DialogView>();
    EXPECT_EQ(panel.sizeDelta(), (platform::Vec2{960, 1300}));
    EXPECT_EQ(panel.localPosition(), portraitAt);
}

// A dialog built without a CloseButton must still show and close normally. CloseTop stands for the
// back key here.
TEST_F(TransitionTest, DialogWithoutACloseButtonClosesOnlyByCodeOrTheBackKey) {
    TemplateGuard guard("Prefabs/BareDialog",
                        [](SceneObject* p) { return BuildPanelScreen<BareDialog>(p, "BareDialog", false); });
    UIView* dialog = scene.manager->Show("BareDialog");
    ASSERT_NE(dialog, nullptr);
    StepFrames(20);
    EXPECT_TRUE(scene.manager->CloseTop());
    StepFrames(20);
    EXPECT_FALSE(dialog->isActived);
}

// The two kinds differ in how they leave. The slide takes 18 frames out to the right and switches
// its mask off at the start, while the pop panel grows from scale 0 to 1 and disappears within the
// call to Hide.
TEST_F(TransitionTest, SlideAndPopPanels) {
    TemplateGuard slide("Prefabs/Slide",
                        [](SceneObject* p) { return BuildPanelScreen<SlideView>(p, "Slide", false); });
    TemplateGuard pop("Prefabs/Pop",
                      [](SceneObject* p) { return BuildPanelScreen<PopView>(p, "Pop", false); });

    UIView* s = scene.manager->Show("Slide");
    // The pointer is taken once and kept, so the mask can be checked both while it is switched off
    // and while it is on.
    SceneObject* slideMask = s->gameObject().Find("Mask");
    EXPECT_FALSE(slideMask->activeSelf());
    EXPECT_FLOAT_EQ(RectTransform::Of(s->gameObject()).localPosition().x, -1080);
    StepFrames(18);
    EXPECT_FLOAT_EQ(RectTransform::Of(s->gameObject()).localPosition().x, 0);
    // The mask stays off during the slide and is on once the panel has arrived.
    EXPECT_TRUE(slideMask->activeSelf());
    s->Hide();
    EXPECT_FALSE(slideMask->activeSelf());
    StepFrames(17);
    EXPECT_TRUE(s->isActived);
    StepFrames(1);
    EXPECT_FALSE(s->isActived);
    EXPECT_FLOAT_EQ(RectTransform::Of(s->gameObject()).localPosition().x, 1080);

    UIView* p = scene.manager->Show("Pop");
    auto& panel = RectTransform::Of(*p->gameObject().Find("Panel"));
    EXPECT_EQ(panel.localScale(), (platform::Vec3{0, 0, 0}));
    StepFrames(18);
    EXPECT_EQ(panel.localScale(), (platform::Vec3{1, 1, 1}));
    // The number of events before the hide is kept, so a sound played at any point in the 20
    // frames afterwards would be noticed.
    const size_t before = Events().size();
    p->Hide();  // at once, no sound
    EXPECT_FALSE(p->isActived);
    EXPECT_FALSE(p->gameObject().activeSelf());
    StepFrames(20);
    EXPECT_EQ(Events().size(), before);
    EXPECT_EQ(Events(), (std::vector<std::string>{"main_menu_slide_in-wav", "main_menu_slide_out-wav",
                                                  "main_menu_slide_in-wav"}));
}

// Every way out of the box is tried against the expected order of callback and sound. The events
// are compared right after the tap, before a frame is stepped, so both have to happen within the
// tap itself.
TEST_F(TransitionTest, MessageBoxButtonsRunTheirCallbackThenTheSoundThenClose) {
    TemplateGuard ok("Prefabs/UIMessageBoxOK", [](SceneObject* p) { return BuildMessageBox(p, false); });
    TemplateGuard yn("Prefabs/UIMessageBoxYN", [](SceneObject* p) { return BuildMessageBox(p, true); });
    TemplateGuard ny("Prefabs/UIMessageBoxNY", [](SceneObject* p) { return BuildMessageBox(p, true); });
    struct Case {
        UIMessageBoxStyle style;
        std::string tap;  // "Box/OkButton", "Box/CancelButton", "Mask", "back"
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {UIMessageBoxStyle::OK, "Box/OkButton", {"callback ok", "button_sound"}},
        // The one-argument box has no cancel callback: the mask only closes it.
        {UIMessageBoxStyle::OK, "Mask", {"button_sound"}},
        {UIMessageBoxStyle::YN, "Box/OkButton", {"callback ok", "button_sound"}},
        {UIMessageBoxStyle::YN, "Box/CancelButton", {"callback cancel", "button_sound"}},
        {UIMessageBoxStyle::NY, "Mask", {"callback cancel", "button_sound"}},
        // The back key runs neither callback.
        {UIMessageBoxStyle::NY, "back", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(UIMessageBox::TemplateOf(c.style) + " " + c.tap);
        // The boxes of all cases write to the same log, so it is emptied to keep the events of the
        // last case out of this one.
        log.lines.clear();
        if (c.style == UIMessageBoxStyle::OK) {
            UIMessageBox::Show("Leave the table?", Note("ok"));
        } else {
            UIMessageBox::Show(c.style, "Leave the table?", Note("ok"), Note("cancel"));
        }
        UIView* box = UIManager::GetUIView(UIMessageBox::TemplateOf(c.style));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetUIType(), QVSdk::UIType::PopUp);
        EXPECT_EQ(static_cast<UIMessageBox*>(box)->contentText->text(), "Leave the table?");
        StepFrames(20);
        // The back key is not a button in the box, so it goes through the manager. The other
        // values of tap are paths to objects inside the box.
        if (c.tap == "back") {
            EXPECT_TRUE(scene.manager->CloseTop());
        } else {
            ASSERT_TRUE(QVSdk::UIButtonTools::Click(box->gameObject().Find(c.tap)));
        }
        EXPECT_EQ(Events(), c.events);
        // Visible for half a second while the close plays.
        StepFrames(29);
        // The callback has long run at this point, yet the box stays active until frame 30, the
        // full half second.
        EXPECT_TRUE(box->isActived);
        StepFrames(1);
        EXPECT_FALSE(box->isActived);
        EXPECT_FALSE(box->gameObject().activeSelf());
    }
    // A style outside the three opens nothing.
    const auto stack = UIManager::Stack().size();
    // The cast makes a value that is none of the known styles. The size of the stack shows that no
    // view was pushed for it.
    UIMessageBox::Show(static_cast<UIMessageBoxStyle>(3), "x", nullptr, nullptr);
    EXPECT_EQ(UIManager::Stack().size(), stack);
}

// The callback runs inside the tap that is about to close the box, and shows the same box again.
// The close that follows must notice the newer show and leave it alone.
TEST_F(TransitionTest, AnOkCallbackThatReopensTheBoxKeepsTheNewShowUp) {
    TemplateGuard ok("Prefabs/UIMessageBoxOK", [](SceneObject* p) { return BuildMessageBox(p, false); });
    int opened = 0;
    // The function captures itself by reference and must outlive the box's use of it. The counter
    // lets it reopen once: the first tap shows the second question, while the second tap raises it
    // to 2 and just closes.
    std::function<void()> reopen = [&] {
        if (++opened < 2) UIMessageBox::Show("Second question", reopen);
    };
    UIMessageBox::Show("First question", reopen);
    auto* box = static_cast<UIMessageBox*>(UIManager::GetUIView("UIMessageBoxOK"));
    StepFrames(5);
    QVSdk::UIButtonTools::Click(box->gameObject().Find("Box/OkButton"));
    // Sixty frames are twice the half second a close takes, so a close still pending from the tap
    // would have hidden the box by now.
    StepFrames(60);
    EXPECT_TRUE(box->isActived);
    EXPECT_TRUE(box->gameObject().activeSelf());
    EXPECT_EQ(box->contentText->text(), "Second question");
    // And a box shown again while it closes stays up too.
    QVSdk::UIButtonTools::Click(box->gameObject().Find("Box/OkButton"));
    // Ten of the 30 frames of the close have passed when the box is shown again, so the third show
    // lands in the middle of it.
    StepFrames(10);
    UIMessageBox::Show("Third question", nullptr);
    StepFrames(60);
    EXPECT_TRUE(box->gameObject().activeSelf());
}

// With the popup layer switched off the close cannot wait for its half second. No frame is stepped
// after CloseTop, so the box and the manager's dialog state have to be settled within the call.
TEST_F(TransitionTest, AMessageBoxUnderASwitchedOffLayerClosesAtOnce) {
    TemplateGuard ok("Prefabs/UIMessageBoxOK", [](SceneObject* p) { return BuildMessageBox(p, false); });
    UIMessageBox::Show("Question", nullptr);
    UIView* box = UIManager::GetUIView("UIMessageBoxOK");
    scene.manager->popupRoot->SetActive(false);
    EXPECT_TRUE(scene.manager->CloseTop());
    EXPECT_FALSE(box->isActived);
    EXPECT_FALSE(scene.manager->IsShowDialog());
}

TEST_F(TransitionTest, ToastHidesAfterItsDelay) {
    TemplateGuard toast("Prefabs/UIToast",
                        [](SceneObject* p) { return BuildTextScreen(p, "UIToast", false); });
    struct Case {
        double delay;  // < 0: the one-argument show
        int frames;    // frames it stays up
    };
    // The frames are the delay times 60: 3 s give 180 and 0.5 s give 30. The negative value is
    // just a mark for the show without a delay, whose own time of 1.5 s gives 90.
    const Case cases[] = {{-1, 90}, {3, 180}, {0.5, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        log.lines.clear();
        if (c.delay < 0) {
            UIToast::Show("Saved");
        } else {
            UIToast::Show("Saved", c.delay, Note("hidden"));
        }
        UIView* view = UIManager::GetUIView("UIToast");
        ASSERT_NE(view, nullptr);
        // One frame short of the delay the toast is still up and the callback has not run; the
        // next frame brings both changes.
        StepFrames(c.frames - 1);
        EXPECT_TRUE(view->isActived);
        EXPECT_TRUE(Events().empty());
        StepFrames(1);
        EXPECT_FALSE(view->isActived);
        // The show with one argument has no callback, so nothing is logged for it. The others log
        // exactly one entry.
        EXPECT_EQ(Events().size(), c.delay < 0 ? 0u : 1u);
    }
}

// The first toast would hide at frame 90, which is 30 frames after the second show. It stays up
// for 89 frames from there, so the later show replaces the earlier countdown, and the callback
// "one" never runs.
TEST_F(TransitionTest, AToastShownTwiceStaysForTheSecondDelayAndCallsBackOnce) {
    TemplateGuard toast("Prefabs/UIToast",
                        [](SceneObject* p) { return BuildTextScreen(p, "UIToast", false); });
    UIToast::Show("One", 1.5, Note("one"));
    UIView* view = UIManager::GetUIView("UIToast");
    StepFrames(60);
    UIToast::Show("Two", 1.5, Note("two"));
    StepFrames(89);
    EXPECT_TRUE(view->isActived);
    StepFrames(1);
    EXPECT_FALSE(view->isActived);
    EXPECT_EQ(Events(), std::vector<std::string>{"callback two"});
    // Hidden early by the back key: the callback runs once, and no later hide follows.
    UIToast::Show("Three", 1.5, Note("three"));
    StepFrames(10);
    EXPECT_TRUE(scene.manager->CloseTop());
    // Shown in the same frame as the early hide. The countdown of "Three" had 80 frames left, so
    // after 89 frames it would have hidden this toast if it were still running.
    UIToast::Show("Four", 1.5, Note("four"));
    StepFrames(89);
    EXPECT_TRUE(view->isActived);
    EXPECT_EQ(Events(), (std::vector<std::string>{"callback two", "callback three"}));
}

// The limit counts characters and not bytes: 300 three-byte characters take 900 bytes and stay
// whole, and only the "z" after them is cut. A text of exactly 300 characters is left as it is.
TEST_F(TransitionTest, ToastTextIsCutToThreeHundredCharactersAndInsetPerOrientation) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const std::string hundredWide(100, 'x');
    const std::string yen300 = [] {
        std::string s;
        for (int i = 0; i < 300; ++i) s += "\xE2\x82\xAC";  // a three-byte character
        return s;
    }();
    const Case cases[] = {
        {std::string(300, 'a'), std::string(300, 'a')},
        {std::string(301, 'a'), std::string(300, 'a')},
        {yen300 + "z", yen300},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(UIToast::CutToLimit(c.text), c.shown);

    TemplateGuard toast("Prefabs/UIToast",
                        [](SceneObject* p) { return BuildTextScreen(p, "UIToast", false); });
    // Shown through the normal path as well, so that the cut is proved to be applied by Show and
    // not just offered by CutToLimit.
    UIToast::Show(std::string(301, 'b'));
    auto* view = static_cast<UIToast*>(UIManager::GetUIView("UIToast"));
    EXPECT_EQ(view->messageText->text(), std::string(300, 'b'));
    // The minimum offset is measured from the lower left corner and the maximum from the upper
    // right, so -50 means 50 inside the right edge. Turning the screen changes the insets while
    // the toast is up, without another show.
    EXPECT_EQ(view->panelTrans->offsetMin(), (platform::Vec2{50, 300}));
    EXPECT_EQ(view->panelTrans->offsetMax(), (platform::Vec2{-50, 0}));
    scene.manager->ChangeUIOrientation(true);
    EXPECT_EQ(view->panelTrans->offsetMin(), (platform::Vec2{200, 200}));
    EXPECT_EQ(view->panelTrans->offsetMax(), (platform::Vec2{-200, 0}));
}

// The second show at 1.5 s starts the 2 s again. The first countdown would have ended 30 frames
// later, but the tooltip is still up after 118 frames, or 1.97 s, and gone after 121.
TEST_F(TransitionTest, TooltipHidesAfterTwoSecondsOfFrameTimeFromItsLastShow) {
    TemplateGuard tip("Prefabs/UITooltip",
                      [](SceneObject* p) { return BuildTextScreen(p, "UITooltip", true); });
    UITooltip::Show("Tap a card to move it");
    auto* view = static_cast<UITooltip*>(UIManager::GetUIView("UITooltip"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->contentText->text(), "Tap a card to move it");
    StepFrames(90);  // 1.5 s
    UITooltip::Show("Drag the king");
    EXPECT_EQ(view->contentText->text(), "Drag the king");
    // The checks stay a frame or two away from the exact end at 120 frames, as the sum of frame
    // times need not land on 2 s precisely.
    StepFrames(118);
    EXPECT_TRUE(view->isActived);
    StepFrames(3);
    EXPECT_FALSE(view->isActived);
    EXPECT_DOUBLE_EQ(UITooltip::fTime, 2.0);

    // Frame time, not real time: at half speed it stays twice as long.
    platform::Time::SetTimeScale(0.5);
    UITooltip::Show("Slow");
    // At half speed 230 frames count as 1.92 s and 242 as 2.02 s, so the same limit of 2 s falls
    // between the two checks.
    StepFrames(230);
    EXPECT_TRUE(view->isActived);
    StepFrames(12);
    EXPECT_FALSE(view->isActived);
    // The time scale is global, so it is set back to normal speed before the test ends.
    platform::Time::SetTimeScale(1);
}

// The routine needs a component in the world to run on, and a bare UIView is enough. The half
// second is 30 frames, so the action must not have run at frame 29. The second routine waits as
// long without an action and has to end quietly.
TEST_F(TransitionTest, TooltipCloseRoutineRunsItsActionAfterItsTime) {
    auto* host = platform::World::Instance().CreateObject("Host");
    auto* anchor = host->AddComponent<UIView>();
    int ran = 0;
    anchor->StartRoutine(UDTooltipData::TimeToClose([&] { ++ran; }, 0.5));
    anchor->StartRoutine(UDTooltipData::TimeToClose(nullptr, 0.5));  // no action: nothing to run
    StepFrames(29);
    EXPECT_EQ(ran, 0);
    StepFrames(1);
    EXPECT_EQ(ran, 1);
}

}  // namespace
