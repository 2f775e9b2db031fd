/*
 * Drives the pointer system from raw SDL events to the handlers and controls that react to them.
 * Tests lay out boxes on a 1080 x 1920 canvas, queue mouse, touch, wheel, key or scripted events,
 * and step frames, because queued events are routed when the next frame runs. Results are read
 * from the strings that Recorder components write, from control callbacks and values, or from the
 * state that Input offers for polling. The fixture and the recorders share one log through a
 * global pointer that is set between SetUp and TearDown.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

using namespace platform;

namespace {

// Recorders are made by AddComponent without arguments, so they reach the running test's log
// through this pointer.
std::vector<std::string>* g_log = nullptr;

// Writes every pointer event it gets as "<event>:<object>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Makes OnPointerDown throw after it has noted the event, so the log shows the press even in
    // the failing case.
    bool throwOnDown = false;
    // Needs g_log to be set, which holds from SetUp until the end of TearDown.
    void Note(const char* what) { g_log->push_back(std::string(what) + ":" + gameObject().name()); }
    void OnPointerDown(PointerEventData&) override {
        Note("down");
        if (throwOnDown) throw std::runtime_error("boom");
    }
    // The release arrives while dragging is still set, since the drag end follows it; the suffix
    // makes that order visible in the log.
    void OnPointerUp(PointerEventData& e) override { Note(e.dragging ? "up(dragging)" : "up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

// A portrait screen at the reference size: layout units are screen pixels.
struct PointerFixture : ::testing::Test {
    testsupport::WorldFixtureGuard guard;
    std::vector<std::string> log;
    Canvas* canvas = nullptr;
    // Resets the event system before attaching it to the world, and fixes the drag threshold at 10
    // pixels so that gestures don't depend on the screen's density.
    void SetUp() override {
        g_log = &log;
        EventSystem::Reset();
        Screen::SetSize(1080, 1920);
        EventSystem::Instance().AttachToWorld();
        EventSystem::Instance().SetPixelDragThreshold(10);
        canvas = MakeCanvas("Canvas", 0);
    }
    // g_log is cleared last, so a recorder notified while the world or the event system is being
    // reset would still have a log to write to. Clearing it keeps the pointer from outliving the
    // fixture's log.
    void TearDown() override {
        World::Reset();
        EventSystem::Reset();
        Screen::Reset();
        g_log = nullptr;
    }
    Canvas* MakeCanvas(const char* name, int order) {
        auto* c = World::Instance().CreateObject(name)->AddComponent<Canvas>();
        c->sortingOrder = order;
        return c;
    }
    // A box with its lower-left corner at pos (screen pixels).
    SceneObject* Box(SceneObject* parent, const char* name, Vec2 pos, Vec2 size, bool image = true) {
        auto* o = parent->AddChild(name);
        // Image carries the raycastTarget flag; boxes made without one serve as containers, masks
        // and groups.
        if (image) o->AddComponent<Image>();
        auto& rt = RectTransform::Of(*o);
        // With anchors and pivot at {0, 0}, pos counts from the parent's lower-left corner: a
        // child at {0, 0} inside a group at {600, 600} lies at {600, 600} on the screen.
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetAnchoredPosition(pos);
        rt.SetSizeDelta(size);
        return o;
    }
    SceneObject* Root() { return &canvas->gameObject(); }
    // SDL mouse events in window coordinates (y down), routed by the next frame.
    static void Mouse(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<Sint32>(x);
            e.motion.y = static_cast<Sint32>(1920 - y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<Sint32>(x);
            e.button.y = static_cast<Sint32>(1920 - y);
        }
        EventSystem::Instance().Queue(e);
    }
    // Press at from, move in steps to to, release there; one frame per event.
    void Gesture(Vec2 from, Vec2 to, int steps = 3) {
        Mouse(SDL_MOUSEBUTTONDOWN, from.x, from.y);
        testsupport::StepFrames(1);
        for (int i = 1; i <= steps; ++i) {
            const Vec2 p = Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
            Mouse(SDL_MOUSEMOTION, p.x, p.y);
            testsupport::StepFrames(1);
        }
        Mouse(SDL_MOUSEBUTTONUP, to.x, to.y);
        testsupport::StepFrames(1);
    }
};

TEST_F(PointerFixture, BelowTheThresholdIsAClickAtItADrag) {
    Box(Root(), "Target", {100, 100}, {400, 400})->AddComponent<Recorder>();
    // A single move decides each case: 9 pixels stay under the threshold of 10 and still click,
    // while exactly 10 starts a drag. The begin and the first drag come from the same move.
    struct Case {
        float move;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {0, {"down:Target", "up:Target", "click:Target"}},
        {9, {"down:Target", "up:Target", "click:Target"}},
        // The release comes before the drag end, and a drag is no click.
        {10, {"down:Target", "begin:Target", "drag:Target", "up(dragging):Target", "end:Target"}},
    };
    for (const auto& c : cases) {
        log.clear();
        Gesture({200, 200}, {200 + c.move, 200}, 1);
        EXPECT_EQ(log, c.events) << "move " << c.move;
    }
    log.clear();
    // The first move of 20 pixels already passes the threshold, so three moves give one begin and
    // three drags.
    Gesture({200, 200}, {260, 200}, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"down:Target", "begin:Target", "drag:Target", "drag:Target",
                                             "drag:Target", "up(dragging):Target", "end:Target"}));
}

TEST_F(PointerFixture, APressThatLosesItsReleaseIsEndedNotLeftHanging) {
    Box(Root(), "Target", {0, 0}, {400, 400})->AddComponent<Recorder>();
    // Focus lost in the middle of a drag.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    // The press, this move of 100 pixels and the focus loss are queued together, so one frame has
    // to route them in order.
    Mouse(SDL_MOUSEMOTION, 200, 100);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EventSystem::Instance().Queue(focus);
    testsupport::StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"down:Target", "begin:Target", "drag:Target",
                                             "up(dragging):Target", "end:Target"}));
    // No release will come for this press, so the focus loss itself has to clear the pressed
    // state.
    EXPECT_FALSE(EventSystem::Instance().anyPointerDown());
    // A second press without a release in between: the first is released without a click.
    log.clear();
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    // The release at the end pairs with this press, so the click belongs to it and the first press
    // gets none.
    Mouse(SDL_MOUSEBUTTONDOWN, 150, 150);
    Mouse(SDL_MOUSEBUTTONUP, 150, 150);
    testsupport::StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"down:Target", "up:Target", "down:Target", "up:Target",
                                             "click:Target"}));
}

TEST_F(PointerFixture, DragThresholdFollowsTheScreenDensity) {
    // Drops the fixed 10 pixels from SetUp, so that the threshold follows the density again.
    EventSystem::Reset();
    // The threshold is a tenth of the density, rounded up: 401 gives 40.1 and so 41, 96 gives 9.6
    // and so 10. The first entry spells out std::pair because the bare braced entries after it
    // take their type from it.
    for (auto [dpi, px] : {std::pair{420.0f, 42}, {401.0f, 41}, {96.0f, 10}}) {
        Screen::SetDpi(dpi);
        EXPECT_EQ(EventSystem::Instance().pixelDragThreshold(), px);
    }
}

TEST_F(PointerFixture, TheTopmostTargetGetsThePress) {
    Box(Root(), "Back", {0, 0}, {500, 500})->AddComponent<Recorder>();
    // Front is the later sibling and covers part of Back, so a point inside both goes to Front.
    Box(Root(), "Front", {100, 100}, {100, 100})->AddComponent<Recorder>();
    // A canvas made earlier but sorted above.
    auto* top = MakeCanvas("Top", 10);
    // First place among the siblings would put this canvas underneath; its sorting order of 10 has
    // to outweigh that.
    top->gameObject().SetSiblingIndex(0);
    Box(&top->gameObject(), "Overlay", {400, 400}, {100, 100})->AddComponent<Recorder>();
    struct Case {
        Vec2 at;
        const char* expect;
    };
    const Case cases[] = {{{150, 150}, "down:Front"}, {{50, 50}, "down:Back"}, {{450, 450}, "down:Overlay"}};
    for (const auto& c : cases) {
        log.clear();
        Gesture(c.at, c.at, 0);
        // Calling front() on an empty vector is undefined, so a press that reached nobody must end
        // the test here.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), c.expect);
    }
}

TEST_F(PointerFixture, HiddenTargetsGetNothing) {
    // Covers the whole screen, so a press that passes a hidden target is seen to land somewhere.
    Box(Root(), "Back", {0, 0}, {1080, 1920})->AddComponent<Recorder>();
    // Masked out: the child lies outside its mask.
    auto* mask = Box(Root(), "Mask", {0, 0}, {100, 100}, false);
    mask->AddComponent<RectMask>();
    Box(mask, "Masked", {200, 200}, {100, 100})->AddComponent<Recorder>();
    // Not a raycast target.
    auto* ghost = Box(Root(), "Ghost", {400, 400}, {100, 100});
    ghost->GetComponent<Image>()->raycastTarget = false;
    ghost->AddComponent<Recorder>();
    // Below a group that lets the pointer through.
    auto* group = Box(Root(), "Group", {600, 600}, {100, 100}, false);
    group->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Box(group, "Through", {0, 0}, {100, 100})->AddComponent<Recorder>();
    // Inactive.
    Box(Root(), "Off", {800, 800}, {100, 100})->SetActive(false);
    // The points lie inside Masked, Ghost, Through and Off, in that order.
    for (Vec2 at : {Vec2{250, 250}, Vec2{450, 450}, Vec2{650, 650}, Vec2{850, 850}}) {
        log.clear();
        Gesture(at, at, 0);
        // Off has no Recorder, so a press it swallowed would show as an empty log.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), "down:Back") << at.x;
    }
}

TEST_F(PointerFixture, EventsReachTheNearestHandlerUpTheParents) {
    auto* table = Box(Root(), "Table", {0, 0}, {1080, 1920}, false);
    table->AddComponent<Recorder>();
    // Card has an Image but no handler, Table a handler but no Image: the hit is on the card, and
    // the press, release and click all climb to the table.
    Box(table, "Card", {100, 100}, {100, 128});
    Gesture({150, 150}, {150, 150}, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"down:Table", "up:Table", "click:Table"}));
}

TEST_F(PointerFixture, AThrowingHandlerIsLoggedAndRoutingGoesOn) {
    Box(Root(), "Target", {0, 0}, {100, 100})->AddComponent<Recorder>()->throwOnDown = true;
    testsupport::LogCapture capture;
    Gesture({50, 50}, {50, 50}, 0);
    // The press stays registered although its handler threw, so the release and the click still
    // follow.
    EXPECT_EQ(log, (std::vector<std::string>{"down:Target", "up:Target", "click:Target"}));
    EXPECT_TRUE(capture.Contains("boom"));
}

TEST_F(PointerFixture, ButtonsClickOnlyWhileInteractable) {
    auto* obj = Box(Root(), "Button", {0, 0}, {200, 100});
    auto* button = obj->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Gesture({50, 50}, {50, 50}, 0);
    EXPECT_EQ(clicks, 1);
    // Pressed on, released elsewhere: no click.
    Gesture({50, 50}, {500, 500}, 1);
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    Gesture({50, 50}, {50, 50}, 0);
    EXPECT_EQ(clicks, 1);
    button->interactable = true;
    // The button's own flag is on again, so it is the group's flag alone that blocks this click.
    obj->AddComponent<CanvasGroup>()->interactable = false;
    Gesture({50, 50}, {50, 50}, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerFixture, PolledStateSeesThePressInItsFrameOnly) {
    Mouse(SDL_MOUSEBUTTONDOWN, 300, 400);
    testsupport::StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The y flip done by Mouse is undone on the way in, so polling gives back the point as the
    // test wrote it.
    EXPECT_EQ(Input::mousePosition(), (Vec2{300, 400}));
    testsupport::StepFrames(1);
    // The down state is true in the frame that routed the press; the held state lasts until the
    // release.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Mouse(SDL_MOUSEBUTTONUP, 300, 400);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    // SDL reports Android's back button as this key.
    key.key.keysym.sym = SDLK_AC_BACK;
    EventSystem::Instance().Queue(key);
    testsupport::StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::backKeyDown());
    testsupport::StepFrames(1);
    EXPECT_FALSE(Input::backKeyDown());
    // A letter a developer aid reads goes down for one frame, and is no other key.
    key.key.keysym.sym = SDLK_v;
    EventSystem::Instance().Queue(key);
    testsupport::StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::V));
    EXPECT_FALSE(Input::backKeyDown());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
    // No key-up was queued: the down state ends with the frame on its own.
    testsupport::StepFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::V));
}

TEST_F(PointerFixture, QueuedScriptedPointersAreSeenByThatFramesPolling) {
    Box(Root(), "Target", {0, 0}, {400, 400})->AddComponent<Recorder>();
    // Pointer -1 acts as the mouse here, since polling reports it as button 0. Its position is
    // given with y up, so nothing is flipped.
    EventSystem::Instance().QueuePointer(EventSystem::Scripted::Down, -1, {100, 100});
    EXPECT_TRUE(log.empty());  // nothing before the frame starts
    testsupport::StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vec2{100, 100}));
    EventSystem::Instance().QueuePointer(EventSystem::Scripted::Up, -1, {100, 100});
    testsupport::StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(log, (std::vector<std::string>{"down:Target", "up:Target", "click:Target"}));
}

TEST_F(PointerFixture, TouchesRouteLikeTheMouseAndASecondFingerWaitsWhenMultiTouchIsOff) {
    Box(Root(), "A", {0, 0}, {540, 1920})->AddComponent<Recorder>();
    Box(Root(), "B", {540, 0}, {540, 1920})->AddComponent<Recorder>();
    // SDL gives touch positions as fractions of the window: x 0.25 is 270 of 1080 and falls in A,
    // 0.75 is 810 and falls in B. With y at 0.5 the direction of the axis makes no difference.
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        EventSystem::Instance().Queue(e);
    };
    // Finger 1 taps A while finger 2 taps B within it.
    auto twoFingerTap = [&] {
        // Clears what an earlier tap left, so the copy returned below holds this tap's events
        // alone.
        log.clear();
        finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f);
        finger(SDL_FINGERDOWN, 2, 0.75f, 0.5f);
        finger(SDL_FINGERUP, 2, 0.75f, 0.5f);
        finger(SDL_FINGERUP, 1, 0.25f, 0.5f);
        testsupport::StepFrames(1);
        return log;
    };
    Input::SetMultiTouchEnabled(false);
    // Finger 2 goes down while finger 1 is held, so both its press and its release are ignored.
    EXPECT_EQ(twoFingerTap(), (std::vector<std::string>{"down:A", "up:A", "click:A"}));
    Input::SetMultiTouchEnabled(true);
    // Each finger keeps its own press target, so the tap on B completes inside the one on A.
    EXPECT_EQ(twoFingerTap(),
              (std::vector<std::string>{"down:A", "down:B", "up:B", "click:B", "up:A", "click:A"}));
}

TEST_F(PointerFixture, TogglesFireInRegistrationOrder) {
    auto* groupObj = Box(Root(), "Group", {0, 0}, {600, 200}, false);
    auto* group = groupObj->AddComponent<ToggleGroup>();
    std::vector<std::string> events;
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "T" + std::to_string(i);
        auto* o = Box(groupObj, name.c_str(), {static_cast<float>(i * 200), 0}, {200, 200});
        auto* t = o->AddComponent<Toggle>();
        // The toggles join the group in creation order, and group->toggles() is compared with that
        // order below.
        t->SetGroup(group);
        // name is captured by copy, because it ends with the loop pass while the listener lives
        // on.
        t->onValueChanged.AddListener(
            [&events, name](bool on) { events.push_back(name + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    testsupport::StepFrames(1);  // the group starts: one toggle must be on
    EXPECT_EQ(group->toggles(), toggles);
    EXPECT_EQ(events, (std::vector<std::string>{"T0+"}));
    events.clear();
    Gesture({500, 100}, {500, 100}, 0);  // click the third
    EXPECT_EQ(events, (std::vector<std::string>{"T0-", "T2+"}));
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);
    events.clear();
    Gesture({500, 100}, {500, 100}, 0);  // the only one on stays on
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_TRUE(events.empty());
    toggles[1]->SetIsOn(true);  // set from code fires too
    // T1 joined before T2, yet T2 reports first: the toggle going off comes before the one going
    // on, whatever their place in the group.
    EXPECT_EQ(events, (std::vector<std::string>{"T2-", "T1+"}));
    events.clear();
    toggles[1]->SetIsOnWithoutNotify(false);
    // Neither this toggle nor another in the group may report a change.
    EXPECT_TRUE(events.empty());
}

TEST_F(PointerFixture, SlidersFollowThePointerAndClamp) {
    auto* obj = Box(Root(), "Slider", {100, 100}, {400, 50});
    auto* slider = obj->AddComponent<Slider>();
    auto* fill = Box(obj, "Fill", {0, 0}, {0, 0});
    // The slider shows its value through this rect's right anchor, checked below as anchorMax.
    slider->fillRect = &RectTransform::Of(*fill);
    slider->SetRange(0, 200);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    Gesture({400, 120}, {400, 120}, 0);  // three quarters along
    // The track runs from x 100 to 500, so a press at 400 is 300 / 400 = 0.75 of it, and 0.75 of
    // the range 0 to 200 is 150. No drag is needed.
    EXPECT_FLOAT_EQ(slider->value(), 150);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 0.75f);
    Gesture({400, 120}, {900, 120}, 2);  // dragged past the end
    // The first move goes to x 650, already past the end at 500, so the value is held at the top
    // of the range.
    EXPECT_FLOAT_EQ(slider->value(), 200);
    slider->SetValue(-5);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    slider->wholeNumbers = true;
    slider->SetValue(10.6f);
    // Rounded to the nearest whole number, not cut down to 10.
    EXPECT_FLOAT_EQ(slider->value(), 11);
    // The first value reported is already 150, so the press jumped there without steps in between.
    EXPECT_EQ(values.front(), 150);
}

struct ScrollCase {
    ScrollRect::MovementType type;
    float drag;       // upwards, screen pixels
    float expectedY;  // content position after release and a second of frames
};

// PointerFixture already derives from ::testing::Test, so only the parameter interface is mixed
// in; TestWithParam would bring a second Test base.
struct ScrollFixture : PointerFixture, ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollFixture, AScrollViewEndsWhereTheDragLeftIt) {
    // A 400 x 400 view over a 400 x 1200 column whose top starts at the view's top.
    auto* view = Box(Root(), "View", {100, 100}, {400, 400});
    view->AddComponent<RectMask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    auto* content = Box(view, "Content", {0, 0}, {400, 1200}, false);
    auto& crt = RectTransform::Of(*content);
    // Replaces the lower-left anchoring from Box, so that y 0 lines up the two top edges and a
    // positive y moves the content up.
    crt.SetAnchors({0, 1}, {0, 1});
    crt.SetPivot({0, 1});
    crt.SetAnchoredPosition({0, 0});
    scroll->content = &crt;
    scroll->horizontal = false;
    // Without inertia the content does not glide after the release, so its end position depends on
    // the drag and the movement type.
    scroll->inertia = false;
    scroll->movementType = GetParam().type;
    Box(content, "Item", {0, 0}, {400, 1200})->GetComponent<Image>()->raycastTarget = true;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
    Gesture({300, 200}, {300, 200 + GetParam().drag}, 4);
    testsupport::StepFrames(60);
    // The distance is counted from the press, threshold included: a drag of 300 in moves of 75
    // ends at 300, not 290.
    EXPECT_NEAR(crt.anchoredPosition().y, GetParam().expectedY, 0.5f);
    EXPECT_FALSE(scroll->isDragging());
}

// The content is 1200 high in a view of 400, so it can travel 800. Clamped stops there,
// Unrestricted keeps the full 1000, and Elastic springs back within the second of frames: 1000 to
// 800, and -200 to 0.
INSTANTIATE_TEST_SUITE_P(Movement, ScrollFixture,
                         ::testing::Values(ScrollCase{ScrollRect::MovementType::Clamped, 300, 300},
                                           ScrollCase{ScrollRect::MovementType::Clamped, 1000, 800},
                                           ScrollCase{ScrollRect::MovementType::Unrestricted, 1000, 1000},
                                           ScrollCase{ScrollRect::MovementType::Elastic, 300, 300},
                                           ScrollCase{ScrollRect::MovementType::Elastic, 1000, 800},
                                           ScrollCase{ScrollRect::MovementType::Elastic, -200, 0}));

// The mouse wheel moves a list as a drag would: down shows what lies below, each notch the view's
// sensitivity, never past either end, elastic or clamped; a view that scrolls only sideways takes the wheel
// too. Sent to the view under the pointer, through the rows on it.
TEST_F(PointerFixture, TheMouseWheelScrollsTheViewUnderThePointer) {
    struct Case {
        const char* name;
        ScrollRect::MovementType type;
        bool sideways;
        std::vector<float> notches;  // wheel turns, + up
        float expected;              // content position along its axis afterwards
    };
    // A notch moves 120 units. Three down and one up is 360 - 120 = 240; ten down would be 1200,
    // but the range ends at 800. Sideways, the content moves left to show what lies further right,
    // hence the negative x.
    const Case cases[] = {
        {"down two", ScrollRect::MovementType::Elastic, false, {-1, -1}, 240},
        {"down and back up", ScrollRect::MovementType::Clamped, false, {-3, 1}, 240},
        {"up at the top", ScrollRect::MovementType::Elastic, false, {2}, 0},
        {"past the bottom", ScrollRect::MovementType::Clamped, false, {-10}, 800},
        {"past the bottom, elastic", ScrollRect::MovementType::Elastic, false, {-10}, 800},
        {"sideways view", ScrollRect::MovementType::Clamped, true, {-2}, -240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* view = Box(Root(), "View", {100, 100}, {400, 400});
        view->AddComponent<RectMask>();
        auto* scroll = view->AddComponent<ScrollRect>();
        auto* content = Box(view, "Content", {0, 0}, c.sideways ? Vec2{1200, 400} : Vec2{400, 1200}, false);
        auto& crt = RectTransform::Of(*content);
        crt.SetAnchors({0, 1}, {0, 1});
        crt.SetPivot({0, 1});
        crt.SetAnchoredPosition({0, 0});
        scroll->content = &crt;
        scroll->horizontal = c.sideways;
        scroll->vertical = !c.sideways;
        scroll->inertia = false;
        scroll->movementType = c.type;
        Box(content, "Rows", {0, 0}, c.sideways ? Vec2{1200, 400} : Vec2{400, 1200})
            ->GetComponent<Image>()
            ->raycastTarget = true;
        // The wheel events below set no position, so this motion is what places the pointer over
        // the view.
        Mouse(SDL_MOUSEMOTION, 300, 400);
        for (float n : c.notches) {
            SDL_Event e{};
            e.type = SDL_MOUSEWHEEL;
            e.wheel.y = static_cast<Sint32>(n);
            EventSystem::Instance().Queue(e);
            testsupport::StepFrames(1);
        }
        testsupport::StepFrames(60);
        const Vec2 at = crt.anchoredPosition();
        EXPECT_NEAR(c.sideways ? at.x : at.y, c.expected, 0.5f);
        // Away from the view the wheel moves nothing.
        EventSystem::Instance().Scroll({50, 50}, {0, -1});
        // Both axes are tried because the view scrolls upright or sideways depending on the case;
        // the point {50, 50} lies outside its corner at {100, 100}.
        EventSystem::Instance().Scroll({50, 50}, {-1, 0});
        testsupport::StepFrames(1);
        EXPECT_EQ(crt.anchoredPosition(), at);
        // The next case builds its own View at the same place, so this one has to be gone before
        // more events are routed.
        platform::World::Instance().Destroy(view);
        testsupport::StepFrames(1);
    }
}

TEST_F(PointerFixture, ScrollNormalisedPositionAndInertia) {
    auto* view = Box(Root(), "View", {0, 0}, {400, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    auto* content = Box(view, "Content", {0, 0}, {1200, 400});
    auto& crt = RectTransform::Of(*content);
    scroll->content = &crt;
    scroll->vertical = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-4);
    scroll->SetHorizontalNormalizedPosition(0.5f);
    // The content can travel 1200 - 400 = 800 units to the left, so half of that is x = -400.
    EXPECT_NEAR(crt.anchoredPosition().x, -400, 1e-3);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-4);
    // The view's other components hear the drag begin and end too (a page view beside the scroller).
    view->AddComponent<Recorder>();
    // A fling keeps the content gliding after the release.
    Gesture({300, 200}, {150, 200}, 3);
    // ScrollRect and Recorder sit on the same object, and the one must not keep the drag from the
    // other.
    EXPECT_EQ(std::count(log.begin(), log.end(), "begin:View"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "end:View"), 1);
    // The position at release is the baseline; without a glide it would not change any more.
    const float released = crt.anchoredPosition().x;
    testsupport::StepFrames(30);
    EXPECT_LT(crt.anchoredPosition().x, released - 1);
    // However fast the fling, the content stops at its right end, x = -800.
    EXPECT_GE(crt.anchoredPosition().x, -800 - 1e-3);
}

}  // namespace
