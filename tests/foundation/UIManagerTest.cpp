/*
 * Drives the screen manager through shows, closes, queued pop-ups, turns, preloads and failures,
 * and compares its stack, cache and call order with literal strings. Most tests register a
 * template under "Prefabs/<name>", whose maker runs when the manager first shows that name and
 * attaches a probe screen. The probe appends its calls to the fixture's journal, while two helpers
 * render the stack and the active screens as text. The stack and cache are reached through static
 * calls, so the fixture starts a scene before each test body, and a template has to be registered
 * before its name is shown. Visibility and stacking are checked separately because a hidden screen
 * can stay on the stack.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/ScreenFixture.h"
#include "support/LogCapture.h"

using QVSdk::UIManager;
using QVSdk::UIMode;
using QVSdk::UIType;
using QVSdk::UIView;
using testsupport::TemplateGuard;

namespace {

// A screen that writes every call the manager makes into a shared journal.
class ProbeView : public UIView {
public:
    UIType type = UIType::Normal;
    UIMode mode = UIMode::None;
    bool base = false;
    // Not owned: it points at the fixture's vector, so several probes write into one sequence and
    // their relative order can be checked. Null means the probe records nothing.
    std::vector<std::string>* journal = nullptr;
    std::string seenData;
    bool failInit = false;

    UIType GetUIType() const override { return type; }
    UIMode GetUIMode() const override { return mode; }
    bool IsBaseScreen() const override { return base; }
    // The base Init runs first and the note is written before the throw, so a failing Init still
    // leaves its journal entry when a journal is set.
    void Init() override {
        UIView::Init();
        Note("Init");
        if (failInit) throw std::runtime_error("probe init failed");
    }
    void Layout() override { Note(isLandscape ? "Layout(L)" : "Layout(P)"); }
    void Refresh() override {
        // The pointer form of any_cast gives null instead of throwing when data is empty or holds
        // another type. Both cases end up as "-", which is how the script sees that an earlier
        // show's data was cleared.
        const auto* text = std::any_cast<std::string>(&data);
        seenData = text ? *text : "-";
        Note("Refresh(" + seenData + ")");
    }
    // Noted before the base Hide runs, so the entry precedes whatever the base call sets off. In
    // the script this gives "A.Hide B.Hide" when a covering screen hides two others.
    void Hide() override {
        Note("Hide");
        UIView::Hide();
    }

private:
    void Note(const std::string& what) {
        if (journal) journal->push_back(gameObject().name() + "." + what);
    }
};

class UIManagerTest : public ::testing::Test {
protected:
    // Starts the manager before each test body. A test that needs the time before the start has to
    // use plain TEST and call Begin itself.
    void SetUp() override { scene.Begin(); }

    // A template "Prefabs/<name>" whose screen has the given type and mode.
    void Template(const std::string& name, UIType type, UIMode mode, bool base = false) {
        // The maker runs later, inside a show, so the arguments are captured by value; references
        // to them would dangle by then. The guards are held in the fixture so that they outlive
        // this call and last through the test.
        guards.push_back(std::make_unique<TemplateGuard>(
            "Prefabs/" + name, [this, name, type, mode, base](platform::SceneObject* parent) {
                auto* object = platform::World::Instance().CreateObject(name, parent);
                platform::RectTransform::Of(*object);
                auto* view = object->AddComponent<ProbeView>();
                view->type = type;
                view->mode = mode;
                view->base = base;
                view->journal = &journal;
                return object;
            }));
    }

    // Lists the stack from bottom to top, so in "B A D" the top is D. Hidden screens still on the
    // stack are included.
    std::string StackText() const {
        std::string out;
        for (UIView* v : UIManager::Stack()) out += (out.empty() ? "" : " ") + v->gameObject().name();
        return out;
    }
    // The screens whose active flag is set, in name order of the cache.
    std::string ActiveText() const {
        // A fixed list of names, so a screen called anything else never appears here, and the
        // result is alphabetical whatever the stacking order. Names not shown yet are skipped
        // through the null check.
        std::string out;
        for (auto* name : {"A", "B", "D", "F", "H", "P"})
            if (UIView* v = UIManager::GetUIView(name); v && v->isActived)
                out += (out.empty() ? "" : " ") + std::string(name);
        return out;
    }
    // Reading empties the journal, so each call returns just what happened since the previous one.
    // Calling it twice for one step would give an empty second result.
    std::string Journal() {
        std::string out;
        for (auto& j : journal) out += (out.empty() ? "" : " ") + j;
        journal.clear();
        return out;
    }

    testsupport::ScreenScene scene;
    std::vector<std::unique_ptr<TemplateGuard>> guards;
    std::vector<std::string> journal;
};

TEST_F(UIManagerTest, ScriptedShowsClosesAndTurns) {
    Template("A", UIType::Normal, UIMode::None);
    Template("B", UIType::Normal, UIMode::None);
    Template("D", UIType::Normal, UIMode::HideOther);
    Template("F", UIType::Fixed, UIMode::HideOther);
    Template("P", UIType::PopUp, UIMode::None);
    auto& ui = *scene.manager;

    struct Step {
        std::string what;  // "show X data", "show X" (no data), "top", "close X", "turn L|P"
        bool result;       // what the operation gave (a screen for a show)
        std::string stack;
        std::string active;
        std::string journal;
    };
    // The steps share one manager and build on each other, so inserting or moving one changes the
    // expectations after it. For example, "show B seven" starts from stack "B A" with both hidden:
    // B moves to the top, giving "A B", while A stays hidden, and the layout is L because of the
    // earlier turn. Note also that "top" takes D off the stack, while "close B" hides B and leaves
    // "A B" as it was.
    const Step steps[] = {
        {"show A one", true, "A", "A", "A.Init A.Layout(P) A.Refresh(one)"},
        {"show B two", true, "A B", "A B", "B.Init B.Layout(P) B.Refresh(two)"},
        // Showing the top again runs the show once more and keeps one entry.
        {"show B three", true, "A B", "A B", "B.Layout(P) B.Refresh(three)"},
        // A lower screen moves to the top.
        {"show A four", true, "B A", "A B", "A.Layout(P) A.Refresh(four)"},
        // A fixed screen is never stacked and hides nothing, whatever its mode.
        {"show F five", true, "B A", "A B F", "F.Init F.Layout(P) F.Refresh(five)"},
        // Show<T>() with no data clears what the last show left.
        {"show A", true, "B A", "A B F", "A.Layout(P) A.Refresh(-)"},
        // A covering screen hides every active one below it, top down.
        {"show D six", true, "B A D", "D F", "D.Init D.Layout(P) D.Refresh(six) A.Hide B.Hide"},
        // The orientation reaches active screens now; hidden ones only keep the flag.
        {"turn L", true, "B A D", "D F", "D.Layout(L) F.Layout(L)"},
        {"top", true, "B A", "F", "D.Hide"},
        // Closing the covering screen leaves the ones below hidden.
        {"top", false, "B A", "F", ""},
        {"show B seven", true, "A B", "B F", "B.Layout(L) B.Refresh(seven)"},
        {"close B", true, "A B", "F", "B.Hide"},
        {"close B", false, "A B", "F", ""},
        {"close P", false, "A B", "F", ""},
        {"show P eight", true, "A B P", "F P", "P.Init P.Layout(L) P.Refresh(eight)"},
        {"top", true, "A B", "F", "P.Hide"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        std::vector<std::string> words;
        // Splits on single spaces. For "show B two" the starts are 0, 5 and 7; the last word sets
        // at to 11, past the size of 10, which ends the loop.
        for (size_t at = 0; at < step.what.size();) {
            size_t end = step.what.find(' ', at);
            if (end == std::string::npos) end = step.what.size();
            words.push_back(step.what.substr(at, end - at));
            at = end + 1;
        }
        bool result = false;
        if (words[0] == "show") {
            // A third word selects the show with data. It travels as a std::string because the
            // probe's Refresh casts to exactly that type; a plain char pointer would be recorded
            // as "-".
            result = words.size() > 2 ? ui.Show(words[1], std::string(words[2])) != nullptr
                                      : ui.Show(words[1]) != nullptr;
        } else if (words[0] == "top") {
            result = ui.CloseTop();
        } else if (words[0] == "close") {
            UIView* view = UIManager::GetUIView(words[1]);
            // Taken before Hide, which clears the flag. A name that was never shown gives a null
            // view and so false, as in "close P".
            result = view && view->isActived;
            if (view && view->isActived) view->Hide();
        } else if (words[0] == "turn") {
            ui.ChangeUIOrientation(words[1] == "L");
            result = true;
        }
        EXPECT_EQ(result, step.result);
        EXPECT_EQ(StackText(), step.stack);
        EXPECT_EQ(ActiveText(), step.active);
        EXPECT_EQ(Journal(), step.journal);
    }
}

// The home page is a base screen: whatever closes over it, it is still there.
TEST_F(UIManagerTest, ABaseScreenStaysUnderADialogAndTheBackKeyPassesIt) {
    Template("H", UIType::Normal, UIMode::None, true);
    Template("A", UIType::Normal, UIMode::None);
    Template("D", UIType::Normal, UIMode::HideOther);
    auto& ui = *scene.manager;
    ASSERT_TRUE(ui.Show("H"));
    ASSERT_TRUE(ui.Show("A"));
    ASSERT_TRUE(ui.Show("D"));
    // The stack is H A D here. D covers the others and hides A, but H is left active because it
    // reports itself as a base screen.
    EXPECT_EQ(ActiveText(), "D H") << "the dialog hides the screen over the base, not the base";
    EXPECT_TRUE(ui.CloseTop());
    EXPECT_EQ(ActiveText(), "H");
    // A is still on the stack but hidden, and H is active but a base, so there is nothing to close
    // and the result is false.
    EXPECT_FALSE(ui.CloseTop()) << "the back key leaves the base to the caller";
    EXPECT_EQ(ActiveText(), "H");
    // A dialog the base opens while it is being shown (it is then below the dialog on the stack) is closed
    // first all the same.
    ASSERT_TRUE(ui.Show("D"));
    ASSERT_TRUE(ui.Show("H"));
    // Showing H again lifts it from the bottom of H A D to the top. The next CloseTop therefore
    // has to pass over H to reach D.
    EXPECT_EQ(StackText(), "A D H");
    EXPECT_TRUE(ui.CloseTop());
    EXPECT_EQ(ActiveText(), "H");
}

TEST_F(UIManagerTest, PopUpsInTurnShowOneAtATimeInTheOrderRaised) {
    for (const char* name : {"A", "B", "P"}) Template(name, UIType::PopUp, UIMode::None);
    Template("D", UIType::Normal, UIMode::None);
    auto& ui = *scene.manager;
    EXPECT_FALSE(ui.InTurnBusy());
    EXPECT_NE(ui.ShowInTurn("A", std::string("one")), nullptr) << "none on screen: at once";
    // Null here means queued, not failed: B has no screen yet, and its data "two" has to be kept
    // until its turn comes.
    EXPECT_EQ(ui.ShowInTurn("B", std::string("two")), nullptr);
    EXPECT_EQ(ui.ShowInTurn("P", std::string("three")), nullptr);
    EXPECT_EQ(ActiveText(), "A");
    EXPECT_TRUE(ui.InTurnBusy());
    // Another screen is no part of the turn.
    ASSERT_TRUE(ui.Show("D"));
    EXPECT_EQ(ActiveText(), "A D");
    testsupport::StepFrames(3);
    EXPECT_EQ(ActiveText(), "A D") << "the next waits while the first is up";
    // Drops the entries of the shows so far, so the loop below sees only one hand-over at a time.
    Journal();
    for (const auto& [close, next, data, active] :
         {std::tuple{"A", "B", "two", "B D"}, std::tuple{"B", "P", "three", "D P"}}) {
        SCOPED_TRACE(close);
        UIManager::GetUIView(close)->Hide();
        // The next pop-up is expected after a frame has run. Closing A and stepping once gives
        // "A.Hide B.Init B.Layout(P) B.Refresh(two)", with D active throughout.
        testsupport::StepFrames(1);
        EXPECT_EQ(ActiveText(), active);
        EXPECT_EQ(Journal(), std::string(close) + ".Hide " + next + ".Init " + next + ".Layout(P) " + next +
                                 ".Refresh(" + data + ")");
    }
    UIManager::GetUIView("P")->Hide();
    testsupport::StepFrames(1);
    EXPECT_FALSE(ui.InTurnBusy());
    EXPECT_NE(ui.ShowInTurn("A"), nullptr) << "the turn is over: at once again";
}

// Overrides nothing, so it runs on the defaults of UIView. The string has to agree with the
// template path and object name used in the typed show test.
struct NamedView : UIView {
    static constexpr const char* kViewName = "NamedView";
};

TEST_F(UIManagerTest, TypedCloseOfANeverShownScreenGivesFalse) {
    EXPECT_FALSE(scene.manager->Close<NamedView>());
    EXPECT_EQ(UIManager::GetTView<NamedView>(), nullptr);
    EXPECT_FALSE(scene.manager->CloseTop());
    EXPECT_FALSE(scene.manager->IsShowDialog());
}

TEST_F(UIManagerTest, TypedShowAndCloseUseTheClassName) {
    TemplateGuard guard("Prefabs/NamedView", [](platform::SceneObject* parent) {
        auto* object = platform::World::Instance().CreateObject("NamedView", parent);
        object->AddComponent<NamedView>();
        return object;
    });
    auto& ui = *scene.manager;
    ASSERT_NE(ui.Show<NamedView>(std::string("x")), nullptr);
    ASSERT_NE(UIManager::GetTView<NamedView>(), nullptr);
    EXPECT_EQ(std::any_cast<std::string>(UIManager::GetTView<NamedView>()->data), "x");
    EXPECT_TRUE(ui.IsShowDialog());
    // Made under the normal root, in front of its siblings.
    EXPECT_EQ(UIManager::GetTView<NamedView>()->gameObject().parent(), ui.normalRoot.get());
    EXPECT_TRUE(ui.Close<NamedView>());
    EXPECT_FALSE(ui.IsShowDialog());
    // The stack keeps a closed screen.
    EXPECT_EQ(UIManager::Stack().size(), 1u);
}

TEST_F(UIManagerTest, TemplatesThatGiveNoScreenLogTheirExactLine) {
    TemplateGuard broken("Prefabs/Broken", [](platform::SceneObject*) { return nullptr; });
    TemplateGuard bare("Prefabs/Bare", [](platform::SceneObject* parent) {
        return platform::World::Instance().CreateObject("Bare", parent);
    });
    struct Case {
        std::string name;
        std::string line;  // empty: nothing logged
    };
    // Three different ways to get no screen: no template registered, which is silent; a maker that
    // returns null; and an object made without a screen component. The last two each log one
    // error, and the text is compared in full.
    const Case cases[] = {
        {"Nowhere", ""},
        {"Broken", "[UI] show error with: Prefabs/Broken can't load"},
        {"Bare", "[UI] show error with: Prefabs/Bare \"UIView\" script is null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created inside the loop so that each case counts only its own lines.
        testsupport::LogCapture log;
        EXPECT_EQ(scene.manager->Show(c.name), nullptr);
        // A failed show must leave no cache entry under that name.
        EXPECT_EQ(UIManager::GetUIView(c.name), nullptr);
        if (c.line.empty()) {
            EXPECT_TRUE(log.lines.empty());
        } else {
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_EQ(log.lines[0].level, platform::LogLevel::Error);
            EXPECT_EQ(log.lines[0].text, c.line);
        }
    }
    EXPECT_TRUE(UIManager::Stack().empty());
}

TEST_F(UIManagerTest, AScreenWhoseInitFailsIsNotKeptAndTheNextShowTriesAgain) {
    bool fail = true;
    int made = 0;
    // Captures by reference, so setting fail to false below changes what the next make produces,
    // and made counts the runs of the maker.
    TemplateGuard guard("Prefabs/Fragile", [&](platform::SceneObject* parent) {
        auto* object = platform::World::Instance().CreateObject("Fragile", parent);
        auto* view = object->AddComponent<ProbeView>();
        view->failInit = fail;
        ++made;
        return object;
    });
    testsupport::LogCapture log;
    EXPECT_EQ(scene.manager->Show("Fragile"), nullptr);
    EXPECT_TRUE(log.Contains("probe init failed"));
    EXPECT_EQ(UIManager::GetUIView("Fragile"), nullptr);
    testsupport::StepFrames(1);  // the half-built object goes at the end of the frame
    EXPECT_EQ(platform::World::Instance().FindByPath("Fragile"), nullptr);

    fail = false;
    UIView* view = scene.manager->Show("Fragile");
    ASSERT_NE(view, nullptr);
    // Two makes prove that the second show built a new object and did not reuse the failed one.
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(view->isActived);
    EXPECT_EQ(UIManager::Stack(), std::vector<UIView*>{view});
}

TEST_F(UIManagerTest, AFailureInsideRefreshIsLoggedAndTheScreenStaysCached) {
    struct Throwing : UIView {
        void Refresh() override { throw std::runtime_error("refresh broke"); }
    };
    TemplateGuard guard("Prefabs/Throwing", [](platform::SceneObject* parent) {
        auto* object = platform::World::Instance().CreateObject("Throwing", parent);
        object->AddComponent<Throwing>();
        return object;
    });
    testsupport::LogCapture log;
    // The throw lands after the screen was cached and activated but before it was pushed on the
    // stack. A null result from Show therefore does not mean that nothing is visible.
    EXPECT_EQ(scene.manager->Show("Throwing"), nullptr);
    EXPECT_TRUE(log.Contains("refresh broke"));
    // What had already happened stays: cached and visible, but never stacked.
    ASSERT_NE(UIManager::GetUIView("Throwing"), nullptr);
    EXPECT_TRUE(UIManager::GetUIView("Throwing")->isActived);
    EXPECT_TRUE(UIManager::Stack().empty());
}

TEST_F(UIManagerTest, LastUiNeedsBothRootsAndNoActivePopUp) {
    Template("A", UIType::Normal, UIMode::None);
    Template("B", UIType::Normal, UIMode::None);
    Template("P", UIType::PopUp, UIMode::None);
    auto& ui = *scene.manager;
    UIView* a = ui.Show("A");
    UIView* b = ui.Show("B");
    EXPECT_TRUE(ui.IsLastUI(b));
    // A is still active, but B lies above it on the stack, so being visible is not enough.
    EXPECT_FALSE(ui.IsLastUI(a));
    UIView* p = ui.Show("P");
    EXPECT_FALSE(ui.IsLastUI(b));
    // Hide leaves P's stack entry in place, so B counts as last again although a hidden pop-up is
    // still above it.
    p->Hide();
    EXPECT_TRUE(ui.IsLastUI(b));
    ui.popupRoot.reset();
    EXPECT_FALSE(ui.IsLastUI(b));
}

TEST_F(UIManagerTest, PreloadRegistersPlacedScreensHiddenAndUnstacked) {
    auto* placed = scene.manager->normalRoot->AddChild("Placed");
    auto* view = placed->AddComponent<ProbeView>();
    view->journal = &journal;
    // Set before PreLoad because registration hands the manager's orientation to the screen, which
    // is checked below.
    scene.manager->isLandscape = true;
    scene.manager->PreLoad(scene.manager->normalRoot.get());
    EXPECT_EQ(UIManager::GetUIView("Placed"), view);
    EXPECT_FALSE(placed->activeSelf());
    EXPECT_FALSE(view->isActived);
    EXPECT_TRUE(view->isLandscape);
    EXPECT_TRUE(UIManager::Stack().empty());
    // Registration runs Init alone: no Layout or Refresh, and the object is switched off without a
    // call to Hide.
    EXPECT_EQ(Journal(), "Placed.Init");
}

TEST_F(UIManagerTest, TwoPlacedScreensOfOneNameStopTheRegistration) {
    std::vector<platform::SceneObject*> placed;
    for (int i = 0; i < 2; ++i) {
        placed.push_back(scene.manager->normalRoot->AddChild("Twice"));
        placed.back()->AddComponent<ProbeView>()->journal = &journal;
    }
    EXPECT_THROW(scene.manager->PreLoad(scene.manager->normalRoot.get()), std::runtime_error);
    // The first screen keeps the name. The duplicate is refused before its Init, which is why the
    // journal holds a single "Twice.Init" although both probes write to it.
    EXPECT_EQ(&UIManager::GetUIView("Twice")->gameObject(), placed[0]);
    EXPECT_EQ(Journal(), "Twice.Init");
}

TEST(UIViewTest, AScreenMadeBeforeTheManagerStartsStaysPutUntilItsInit) {
    testsupport::ScreenScene scene;  // the manager has not started yet
    auto* placed = scene.canvasObject->AddChild("Early");
    auto& rect = platform::RectTransform::Of(*placed);
    rect.SetSizeDelta({300, 200});
    rect.SetAnchoredPosition({10, 20});
    auto* view = placed->AddComponent<ProbeView>();
    // Adding the component must not move the object, since the manager has not started.
    EXPECT_EQ(placed->parent(), scene.canvasObject);
    scene.Begin();
    // Called by hand after Begin, because the move needs the manager's layer root. The probe's
    // default type is Normal, which selects normalRoot.
    view->Init();
    // Under its layer root now, with the layout it had.
    EXPECT_EQ(placed->parent(), scene.manager->normalRoot.get());
    EXPECT_EQ(rect.sizeDelta(), (platform::Vec2{300, 200}));
    EXPECT_EQ(rect.anchoredPosition(), (platform::Vec2{10, 20}));
}

TEST_F(UIManagerTest, TheCurrentInstanceFollowsTheManagersObject) {
    EXPECT_EQ(UIManager::Instance(), scene.manager);
    platform::World::Instance().Destroy(scene.managerObject);
    // Destruction is completed by running a frame, so the instance is checked after the step. The
    // manager pointer held by the scene must not be used from here on.
    testsupport::StepFrames(1);
    EXPECT_EQ(UIManager::Instance(), nullptr);
}

}  // namespace
