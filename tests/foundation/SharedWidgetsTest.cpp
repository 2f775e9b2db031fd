/*
 * Builds small widget trees in code and checks the paging view, the picture digits, the text
 * underline and the toggle group helper. Each test holds a world guard, directly or through a
 * fixture, and creates its objects inside it. The fixtures set a widget's fields first and then
 * step a frame or call Init, because that is when the widget reads them. After that the tests
 * drive the widget through its methods, clicks or pointer events and read its public state,
 * stepping frames where a move takes time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/ArtNumbers.h"
#include "foundation/PageView.h"
#include "foundation/ToggleGroupExtension.h"
#include "foundation/ToggleGroupHelper.h"
#include "foundation/UnderLineText.h"
#include "platform/input/EventSystem.h"
#include "platform/input/PointerEventData.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

using platform::RectTransform;
using platform::SceneObject;
using testsupport::StepFrames;

namespace {

// Call this with a world guard already in place, since the object is created in the shared world.
SceneObject* Canvas() {
    auto* object = platform::World::Instance().CreateObject("Canvas");
    object->AddComponent<platform::Canvas>();
    return object;
}

// A page view 500 wide over `pages` pages (plus hidden children where `hidden` says), with a toggle per page.
struct Pages {
    // Hidden indices count positions among all children: Pages(3, {1}) makes Page0 shown, Page1
    // hidden, then Page2 and Page3 shown. Toggles are made for shown pages alone.
    explicit Pages(int pages, std::vector<int> hiddenAt = {}) {
        auto* root = Canvas();
        view = root->AddChild("PageView");
        RectTransform::Of(*view).SetSizeDelta({500, 300});
        auto* scroll = view->AddComponent<platform::ScrollRect>();
        scroll->vertical = false;
        scroll->movementType = platform::ScrollRect::MovementType::Unrestricted;
        auto* contentObject = view->AddChild("Content");
        auto& content = RectTransform::Of(*contentObject);
        content.SetPivot({0, 0.5f});
        content.SetAnchors({0, 0.5f}, {0, 0.5f});
        content.SetAnchoredPosition({-250, 0});
        // The width covers the shown pages only. Three pages make 1500, which leaves 1000 to
        // scroll in a 500 wide view, so page 1 sits at 500 / 1000 = 0.5.
        content.SetSizeDelta({500.0f * static_cast<float>(pages), 300});
        scroll->content = &content;
        int made = 0;
        // Runs until enough pages are shown and each hidden index has been used up, so those
        // indices must not be negative.
        for (int i = 0; made < pages || !hiddenAt.empty(); ++i) {
            auto* page = contentObject->AddChild("Page" + std::to_string(i));
            // The erase both asks whether this index is hidden and takes it off the list, which is
            // what lets the loop end.
            if (std::erase(hiddenAt, i)) {
                page->SetActive(false);
            } else {
                ++made;
            }
        }
        toggleList = view->AddChild("Toggles");
        auto* group = toggleList->AddComponent<platform::ToggleGroup>();
        group->allowSwitchOff = true;
        for (int i = 0; i < pages; ++i) {
            auto* toggle = toggleList->AddChild("Dot" + std::to_string(i))->AddComponent<platform::Toggle>();
            toggle->SetGroup(group);
        }
        left = view->AddChild("Left")->AddComponent<platform::Button>();
        right = view->AddChild("Right")->AddComponent<platform::Button>();
        // The pager comes last and gets its references before the frame is stepped, because its
        // Start reads them.
        pager = view->AddComponent<PageView>();
        pager->content = &content;
        pager->toggleList = toggleList;
        pager->leftBtn = left;
        pager->rightBtn = right;
        pager->sensitivity = 1;
        // The callback holds this object's address, so a Pages must stay where it was built.
        pager->OnPageChanged = [this](int page) { changes.push_back(page); };
        StepFrames(1);  // Start: pages measured, arrows bound
    }
    // Writes the state as a short picture: "*.. ->" means the first of three toggles is on, the
    // left arrow is off and the right one is on.
    std::string Marks() const {
        std::string out;
        for (auto* t : pager->toggles) out += t->isOn() ? '*' : '.';
        return out + (left->interactable ? " <" : " -") + (right->interactable ? ">" : "-");
    }
    float At() const { return pager->rect->horizontalNormalizedPosition(); }

    // In place before the constructor's body runs, so the whole tree is built in the guarded
    // world. The pointers below are good only while this guard lives.
    testsupport::WorldFixtureGuard world;
    SceneObject* view = nullptr;
    SceneObject* toggleList = nullptr;
    platform::Button* left = nullptr;
    platform::Button* right = nullptr;
    PageView* pager = nullptr;
    std::vector<int> changes;
};

TEST(PageViewTest, PagePositionsSkipHiddenChildren) {
    Pages pages(3, {1});
    // Four children, three of them shown: the hidden one gets no position and does not widen the
    // gap between its neighbours.
    EXPECT_EQ(pages.pager->posList, (std::vector<float>{0, 0.5f, 1}));
    EXPECT_EQ(pages.pager->toggles.size(), 3u);
}

// One page is exactly as wide as the view, so there is nothing to scroll and a plain ratio would
// divide by zero.
TEST(PageViewTest, SinglePageSitsAtZero) {
    Pages pages(1);
    EXPECT_EQ(pages.pager->posList, std::vector<float>{0});
}

TEST(PageViewTest, MarksAndArrowsFollowThePage) {
    struct Case {
        int pages, index;
        std::string marks;
    };
    const Case cases[] = {
        {3, 0, "*.. ->"},
        {3, 1, ".*. <>"},
        {3, 2, "..* <-"},
        {1, 0, "* --"},  // one toggle: both arrows off at the ends
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pages) + " pages, page " + std::to_string(c.index));
        Pages pages(c.pages);
        // Called for its effect, which the name does not tell: it brings toggles and arrows in
        // line with the given index.
        pages.pager->GetIndex(c.index);
        EXPECT_EQ(pages.Marks(), c.marks);
    }
}

TEST(PageViewTest, MovesWrapAndSnapInAQuarterSecond) {
    Pages pages(3);
    // One before the first page wraps to the last. The index changes at once, while the scroll
    // position follows over the next frames.
    pages.pager->SetIndexMove(-1);
    EXPECT_EQ(pages.pager->currentPageIndex, 2);
    // A quarter second is 15 frames of 1/60 s, so the move is still under way after 14 and done
    // after one more.
    StepFrames(14);
    EXPECT_FALSE(pages.pager->stopMove);
    StepFrames(1);  // 0.25 s at the default speed
    EXPECT_NEAR(pages.At(), 1, 1e-4);
    EXPECT_TRUE(pages.pager->stopMove);
    // Three is one past the last page and wraps to 0.
    pages.pager->SetIndexMove(3);
    EXPECT_EQ(pages.pager->currentPageIndex, 0);
    StepFrames(15);
    EXPECT_NEAR(pages.At(), 0, 1e-4);
    // The arrows wrap the same way.
    pages.left->onClick.Invoke();
    EXPECT_EQ(pages.pager->currentPageIndex, 2);
    pages.right->onClick.Invoke();
    EXPECT_EQ(pages.pager->currentPageIndex, 0);
    // The callback receives the wrapped index, not the requested one: -1 is reported as 2 and 3 as
    // 0, then the two arrow clicks add 2 and 0.
    EXPECT_EQ(pages.changes, (std::vector<int>{2, 0, 2, 0}));
    // A jump lands at once; an index outside does nothing.
    pages.pager->pageTo(1);
    // No frame is stepped in between, which shows that pageTo sets the position directly instead
    // of starting a move.
    EXPECT_NEAR(pages.At(), 0.5, 1e-4);
    pages.pager->pageTo(7);
    EXPECT_EQ(pages.pager->currentPageIndex, 1);
}

TEST(PageViewTest, ADragSnapsToTheNearestPageTiesGoingLower) {
    struct Case {
        float start, end;
        int page;
    };
    // Sensitivity 1: the projection is end + (end - start); 0.25 lies halfway between pages 0 and 1.
    const Case cases[] = {{0, 0.125f, 0},    {0, 0.13f, 1},   {0, 0.1f, 0},
                          {0.5f, 0.625f, 1}, {0.5f, 0.7f, 2}, {0.9f, 0.95f, 2}};
    // Worked through: 0 to 0.125 projects to 0.25, a tie that goes to page 0, while 0 to 0.13
    // projects to 0.26 and reaches page 1. From 0.5, 0.625 projects to 0.75, a tie that stays on
    // page 1, and 0.7 projects to 0.9, nearest to page 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " -> " + std::to_string(c.end));
        Pages pages(3);
        platform::PointerEventData e;
        // The start must be set before OnBeginDrag and the end after it, since the projection
        // works from the distance between the two.
        pages.pager->rect->SetHorizontalNormalizedPosition(c.start);
        pages.pager->OnBeginDrag(e);
        EXPECT_TRUE(pages.pager->isDrag);
        pages.pager->rect->SetHorizontalNormalizedPosition(c.end);
        pages.pager->OnEndDrag(e);
        EXPECT_FALSE(pages.pager->isDrag);
        EXPECT_EQ(pages.pager->currentPageIndex, c.page);
        // One frame more than the 15 a move takes.
        StepFrames(16);
        EXPECT_NEAR(pages.At(), pages.pager->posList[static_cast<size_t>(c.page)], 1e-4);
    }
}

TEST(PageViewTest, AFingerDragAcrossThePagesSnapsThroughTheScroller) {
    platform::Screen::SetSize(1080, 1920);
    Pages pages(3);
    pages.pager->rect->inertia = false;  // the snap, not the glide, decides where it stops
    pages.view->AddComponent<platform::Image>()->color = platform::Color{0, 0, 0, 0};  // what the finger hits
    pages.pager->pageTo(0);
    // The layout has to be up to date before the first press, because the pointer is matched
    // against the laid-out rectangles.
    platform::Canvas::UpdateAll();
    auto& input = platform::EventSystem::Instance();
    input.AttachToWorld();
    input.SetPixelDragThreshold(5);
    // The view is 500 wide at the screen's centre; a swipe of 260 pixels to the left.
    input.PointerDown(0, {700, 960});
    // The first step of 10 pixels already passes the threshold of 5, so the drag starts right
    // away. The finger goes from 700 to 440 and stays inside the view, which spans 290 to 790.
    for (float x = 690; x >= 440; x -= 10) input.PointerMove(0, {x, 960});
    EXPECT_TRUE(pages.pager->isDrag);
    input.PointerUp(0, {440, 960});
    EXPECT_FALSE(pages.pager->isDrag);
    // The swipe covers about 0.26 of the 1000 that can scroll; projected by the same distance
    // again it comes to about 0.52, nearest to page 1 at 0.5.
    EXPECT_EQ(pages.pager->currentPageIndex, 1);
    StepFrames(16);
    EXPECT_NEAR(pages.At(), 0.5, 1e-3);
    EXPECT_EQ(pages.Marks(), ".*. <>");
    platform::EventSystem::Reset();
    platform::Screen::Reset();
}

TEST(PageViewTest, BecomingActiveGoesBackToTheFirstPage) {
    Pages pages(3);
    pages.pager->pageTo(2);
    pages.view->SetActive(false);
    pages.view->SetActive(true);
    // Index and marks are back at the first page as soon as the object is active, while the scroll
    // position still needs its quarter second.
    EXPECT_EQ(pages.pager->currentPageIndex, 0);
    EXPECT_EQ(pages.Marks(), "*.. ->");
    StepFrames(16);
    EXPECT_NEAR(pages.At(), 0, 1e-4);
}

// Gives each test a digit row whose sprites are named after the character they stand for, so that
// a shown number can be read back as text. Init is left to the tests, because some of them set up
// symbols first.
class ArtNumbersTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* root = Canvas();
        auto* object = root->AddChild("Score");
        RectTransform::Of(*object);
        // Index 10 is the extra "x" sprite. It is kept out of the digit list and is there for the
        // symbol tests.
        for (int d = 0; d <= 10; ++d)
            sprites.push_back(std::make_shared<platform::Sprite>(d < 10 ? std::to_string(d) : "x", nullptr,
                                                                 platform::Rect{0, 0, 40, 60},
                                                                 platform::Vec2{0.5f, 0.5f}, 1.0f));
        auto* prefab = object->AddChild("Digit");
        prefab->AddComponent<platform::Image>();
        numbers = object->AddComponent<ArtNumbers>();
        numbers->numberSprites.assign(sprites.begin(), sprites.begin() + 10);
        numbers->numberPrefab = prefab->handle();
    }
    // The sprite names shown, left to right.
    std::string Shown() const {
        // Reads the row in use and not the pool, so pictures put aside do not appear. A picture
        // without a sprite shows as "?".
        std::string out;
        for (auto& h : numbers->numberGos) {
            auto* image = h->GetComponent<platform::Image>();
            out += image->sprite() ? image->sprite()->name() : "?";
        }
        return out;
    }
    testsupport::WorldFixtureGuard world;
    std::vector<std::shared_ptr<platform::Sprite>> sprites;
    ArtNumbers* numbers = nullptr;
};

TEST_F(ArtNumbersTest, PicturesMoveBetweenRowAndPool) {
    numbers->Init();
    numbers->SetNumber(1234);
    EXPECT_EQ(Shown(), "1234");
    EXPECT_TRUE(numbers->cacheNumberGos.empty());
    numbers->SetNumber(7);
    EXPECT_EQ(Shown(), "7");
    EXPECT_EQ(numbers->cacheNumberGos.size(), 3u);
    // The three spare pictures stay children of the object but are inactive, so one of the four is
    // left active.
    size_t active = 0;
    for (auto& child : numbers->gameObject().children()) active += child->activeSelf();
    EXPECT_EQ(active, 1u);
    EXPECT_EQ(numbers->gameObject().childCount(), 4u);  // none destroyed, none made beyond four
    // The row grows from one picture to two by taking one back from the pool, which is why the
    // child count stays at four.
    numbers->SetNumber(-5);                             // symbols off: the minus shows as 0
    EXPECT_EQ(Shown(), "05");
    EXPECT_EQ(numbers->gameObject().childCount(), 4u);
}

TEST_F(ArtNumbersTest, SymbolsMapPairwiseAndUnknownCharactersAreLogged) {
    numbers->isUseSymbol = true;
    // Characters and sprites are matched by position, so the first character goes with the first
    // sprite.
    numbers->symbolChars = "x";
    numbers->symbolSprites = {sprites[10]};
    numbers->Init();
    numbers->SetText("x200");
    EXPECT_EQ(Shown(), "x200");
    // Capturing starts after the valid text, so the message found below comes from the "+".
    testsupport::LogCapture log;
    numbers->SetText("+200");
    EXPECT_EQ(Shown(), "x200");  // the picture keeps its previous image
    EXPECT_TRUE(log.Contains("不包含对应的字符:+"));
}

TEST_F(ArtNumbersTest, SymbolListsOfDifferentLengthTurnSymbolsOff) {
    numbers->isUseSymbol = true;
    numbers->symbolChars = "x+";
    numbers->symbolSprites = {sprites[10]};
    // The capture must be in place before Init, which is where the two lengths are compared: two
    // characters against one sprite.
    testsupport::LogCapture log;
    numbers->Init();
    EXPECT_FALSE(numbers->isUseSymbol);
    EXPECT_TRUE(log.Contains("symbolChars长度和symbolSprites无法对应"));
    numbers->SetText("x1");
    // With symbols off, the "x" is treated like any other unknown character and shows as 0.
    EXPECT_EQ(Shown(), "01");
}

TEST(UnderLineTextTest, CountRoundsHalvesToEven) {
    struct Case {
        double ratio;
        long long count;
    };
    const Case cases[] = {{4, 4}, {4.5, 4}, {5.5, 6}, {4.49, 4}, {4.51, 5}, {0.5, 0}, {1.5, 2}};
    for (const Case& c : cases) EXPECT_EQ(UnderLineText::RoundHalfEven(c.ratio), c.count) << c.ratio;
}

TEST(UnderLineTextTest, TheUnderlineIsAsWideAsTheText) {
    testsupport::WorldFixtureGuard world;
    auto* root = Canvas();
    auto* label = root->AddChild("Privacy");
    RectTransform::Of(*label).SetSizeDelta({600, 80});
    auto* text = label->AddComponent<platform::Text>();
    text->fontSize = 40;
    text->horizontalOverflow = platform::Text::Overflow::Overflow;
    // A text made of underscores needs a line of equally many, so the expected count does not
    // depend on the font's measurements.
    text->SetText("____");
    auto* link = root->AddChild("Link")->AddComponent<UnderLineText>();
    link->autoLink = false;
    bool tapped = false;
    link->CreateLink(text, [&] { tapped = true; });
    ASSERT_NE(link->underline.get(), nullptr);
    EXPECT_EQ(link->underline->text(), "____");
    EXPECT_EQ(link->underline->gameObject().parent(), label);
    EXPECT_EQ(link->underline->gameObject().name(), "Underline");
    // The label was built without a button, so finding one shows that CreateLink put it there to
    // take the tap.
    platform::Button* button = label->GetComponent<platform::Button>();
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    EXPECT_TRUE(tapped);
    // Rebuilt on the same underline when the text changes.
    text->SetText("__");
    link->CreateLink(text, nullptr);
    EXPECT_EQ(link->underline->text(), "__");
    // Still one child after the second call, so the underline was reused and not added again.
    EXPECT_EQ(label->childCount(), 1u);
    link->CreateLink(nullptr, nullptr);  // nothing to underline: nothing happens
}

// Three toggles in a group that starts with none on, watched by the extension, which records each
// index it reports.
struct Group {
    Group() {
        auto* object = platform::World::Instance().CreateObject("Tabs");
        group = object->AddComponent<platform::ToggleGroup>();
        group->allowSwitchOff = true;
        for (int i = 0; i < 3; ++i) {
            auto* t = object->AddChild("Tab" + std::to_string(i))->AddComponent<platform::Toggle>();
            // This listener fails the test if it ever runs. It is added before the extension
            // exists, so it proves that the extension clears what was there.
            t->onValueChanged.AddListener([](bool) { ADD_FAILURE() << "earlier listeners are removed"; });
            t->SetGroup(group);
        }
        extension = object->AddComponent<Tervalo::ToggleGroupExtension>();
        extension->onToggleChanged = [this](int index) { reported.push_back(index); };
        // The extension is ready after this frame; its callback is set beforehand so that no
        // report is lost.
        StepFrames(1);
    }
    testsupport::WorldFixtureGuard world;
    platform::ToggleGroup* group = nullptr;
    Tervalo::ToggleGroupExtension* extension = nullptr;
    std::vector<int> reported;
};

TEST(ToggleGroupExtensionTest, ReportsAndSetsTheToggleThatIsOn) {
    Group g;
    EXPECT_EQ(Tervalo::ToggleGroupHelper::Count(*g.group), 3);
    // The group allows all toggles to be off, and -1 stands for that state.
    EXPECT_EQ(g.extension->GetToggleOnIndex(), -1);
    g.extension->SetToggleOn(2);
    EXPECT_EQ(g.extension->GetToggleOnIndex(), 2);
    EXPECT_EQ(g.reported, std::vector<int>{2});
    // Valid indices run from 0 to 2. Both calls are ignored without a report, and toggle 2 stays
    // on.
    g.extension->SetToggleOn(3);  // one past the last: nothing changes
    g.extension->SetToggleOn(-1);
    EXPECT_EQ(g.extension->GetFirstActiveToggleIndex(), 2);
    // Turning on toggle 0 makes the group turn off toggle 2, so two toggles change but one report
    // is added.
    g.extension->SetToggleOn(0);
    EXPECT_EQ(g.extension->GetToggleOnIndex(), 0);
    EXPECT_FALSE(Tervalo::ToggleGroupHelper::Get(*g.group, 2)->isOn());
    EXPECT_EQ(Tervalo::ToggleGroupHelper::Get(*g.group, 3), nullptr);
    // Switching off reports nothing.
    EXPECT_EQ(g.reported, (std::vector<int>{2, 0}));
}

TEST(ToggleGroupExtensionTest, AnObjectWithoutAGroupIsAnError) {
    testsupport::WorldFixtureGuard world;
    auto* object = platform::World::Instance().CreateObject("Lonely");
    try {
        // The error must come from AddComponent itself; no frame is stepped here. If nothing is
        // thrown, the next line records the failure.
        object->AddComponent<Tervalo::ToggleGroupExtension>();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "ToggleGroup is null!");
    }
}

}  // namespace
