/*
 * Pins down the delivery rules of the message bus: who hears a post, in what order, and what
 * becomes of its payload. The bus is a component living in the world, so the fixture sets up a
 * world first and then fetches the bus from it. Posting calls the handlers at once, but adding a
 * handler without the immediate flag, or removing one, takes effect at the start of the next
 * frame. Tests that depend on this step a frame between the change and the post.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "platform/scene/World.h"
#include "support/Frames.h"

using Tervalo::EventManager;
using Tervalo::MsgType;
using testsupport::StepFrames;

namespace {
class EventManagerTest : public ::testing::Test {
protected:
    // Must stay above the bus member: members are initialised in declaration order, and the bus
    // lives on an object of this world.
    testsupport::WorldFixtureGuard world;
    EventManager& bus = EventManager::Instance();
    std::vector<std::string> seen;
    EventManager::Handler Record(std::string tag) {
        // Keeps its own copy of the tag but writes through the fixture, so the handler must not be
        // called after the test has ended.
        return [this, tag](const EventManager::Message&) { seen.push_back(tag); };
    }
};

// A component that registers from its own frame hooks, as screens and managers do.
class LateRegistrar : public platform::Component {
public:
    std::vector<std::string>* seen = nullptr;
    void Update() override {
        // Without this guard every frame would add another listener, and "late" would be recorded
        // several times for one post.
        if (done_) return;
        done_ = true;
        EventManager::Instance().AddListener(
            "Ping", [this](const EventManager::Message&) { seen->push_back("late"); });
    }
    // Posts on each frame, including the one that registers. LateUpdate comes after Update, so
    // that first post tests a listener which is still waiting.
    void LateUpdate() override { EventManager::Instance().PostMessage("Ping"); }

private:
    bool done_ = false;
};
}  // namespace

TEST_F(EventManagerTest, LivesOnItsOwnSurvivingObject) {
    EXPECT_EQ(&EventManager::Instance(), &bus);
    EXPECT_EQ(bus.gameObject().name(), "EventManager");
    EXPECT_TRUE(bus.gameObject().dontDestroyOnLoad());
    platform::World::Instance().RegisterScene("Other", [] {});
    platform::World::Instance().LoadSceneNow("Other");
    // The same address after a scene change shows that the bus was carried over and not rebuilt,
    // which would have lost its listeners.
    EXPECT_EQ(&EventManager::Instance(), &bus);
}

TEST_F(EventManagerTest, DeferredRegistrationMissesTheRestOfItsFrame) {
    // Leaving out the third argument means deferred.
    bus.AddListener("Ping", Record("deferred"));
    bus.PostMessage("Ping");
    EXPECT_TRUE(seen.empty());
    StepFrames(1);
    bus.PostMessage("Ping");
    EXPECT_EQ(seen, (std::vector<std::string>{"deferred"}));
}

TEST_F(EventManagerTest, DeferredRegistrationFromAComponentMissesPostsLaterInThatFrame) {
    auto* registrar = platform::World::Instance().CreateObject("Screen")->AddComponent<LateRegistrar>();
    registrar->seen = &seen;
    StepFrames(1);  // registers in Update, posts in LateUpdate
    EXPECT_TRUE(seen.empty());
    StepFrames(1);  // joined at the start of this frame, so this frame's post arrives
    EXPECT_EQ(seen, (std::vector<std::string>{"late"}));
}

TEST_F(EventManagerTest, ImmediateRegistrationSeesTheNextPost) {
    bus.AddListener("Ping", Record("now"), true);
    // No frame is stepped in this test, so this one is still queued when the post goes out.
    bus.AddListener("Ping", Record("later"), false);
    bus.PostMessage("Ping");
    EXPECT_EQ(seen, (std::vector<std::string>{"now"}));
}

TEST_F(EventManagerTest, HandlersRunInRegistrationOrderAndOncePerRegistration) {
    auto twice = Record("twice");
    bus.AddListener("Ping", Record("first"), true);
    bus.AddListener("Ping", twice, true);
    // Registrations are not merged: adding the same function twice gets it two calls per post.
    bus.AddListener("Ping", twice, true);
    bus.AddListener("Other", Record("other"), true);
    bus.PostMessage("Ping");
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "twice", "twice"}));
}

TEST_F(EventManagerTest, NestedPostIsDeliveredBeforeTheOuterPostGoesOn) {
    int depth = 0;
    bus.AddListener("Outer", Record("outer-1"), true);
    // The inner post returns only after its own handlers have run, which is why "inner" is
    // recorded before "outer-3" and not after it.
    bus.AddListener(
        "Outer", [&](const EventManager::Message&) { bus.PostMessage("Inner"); }, true);
    bus.AddListener("Outer", Record("outer-3"), true);
    bus.AddListener("Inner", Record("inner"), true);
    // A handler that posts its own name until done, as the undo chain does.
    bus.AddListener(
        "Chain",
        [&](const EventManager::Message&) {
            seen.push_back("chain " + std::to_string(depth));
            // Posts itself while depth, once raised, is below 3. It records 0, 1 and 2, and the
            // third call ends the chain; without the limit the recursion would not stop.
            if (++depth < 3) bus.PostMessage("Chain");
        },
        true);
    bus.PostMessage("Outer");
    bus.PostMessage("Chain");
    EXPECT_EQ(seen,
              (std::vector<std::string>{"outer-1", "inner", "outer-3", "chain 0", "chain 1", "chain 2"}));
}

TEST_F(EventManagerTest, ThrowingHandlerSkipsTheRestAndReachesThePoster) {
    bus.AddListener(
        "Ping", [](const EventManager::Message&) { throw std::runtime_error("boom"); }, true);
    bus.AddListener("Ping", Record("second"), true);
    // The exception leaves through PostMessage to the caller, and the handlers after the thrower
    // are not reached.
    EXPECT_THROW(bus.PostMessage("Ping"), std::runtime_error);
    EXPECT_TRUE(seen.empty());
    // The bus stays usable for the next post.
    bus.AddListener("Pong", Record("pong"), true);
    bus.PostMessage("Pong");
    EXPECT_EQ(seen, (std::vector<std::string>{"pong"}));
}

TEST_F(EventManagerTest, PayloadIsTypeCheckedAndAWrongTypeGetsNothing) {
    // Inside this test the name hides the fixture's Record method and means the payload type.
    struct Record {
        int StackID = 0;
        bool IsMagic = false;
    };
    std::vector<std::string> got;
    bus.AddListener(
        "M",
        [&](const EventManager::Message& m) {
            std::string line(m.name());
            if (!m.HasData()) line += " none";
            if (auto* i = m.Data<int>()) line += " int " + std::to_string(*i);
            if (auto* b = m.Data<bool>()) line += std::string(" bool ") + (*b ? "true" : "false");
            if (auto* s = m.Data<std::string>()) line += " text " + *s;
            if (auto* r = m.Data<Record>()) line += " record " + std::to_string(r->StackID);
            // The stored type must match exactly, with no conversion: 7 does not answer as long,
            // nor 2.5f as double, and the literal does not come back as a character pointer.
            if (m.Data<long>() || m.Data<double>() || m.Data<const char*>()) line += " WRONG";
            got.push_back(line);
        },
        true);
    bus.PostMessage("M");
    bus.PostMessageData("M", 7);
    bus.PostMessageData("M", true);
    // A literal is stored as std::string, so it is read the same way as the owned text that
    // follows.
    bus.PostMessageData("M", "literal");
    bus.PostMessageData("M", std::string("owned"));
    bus.PostMessageData("M", Record{9, true});
    bus.PostMessageData("M", 2.5f);  // nobody reads a float: nothing matches, nothing breaks
    EXPECT_EQ(got, (std::vector<std::string>{"M none", "M int 7", "M bool true", "M text literal",
                                             "M text owned", "M record 9", "M"}));
}

TEST_F(EventManagerTest, UnhandledNameDoesNothingAndOddTextsMeetThroughTheField) {
    EXPECT_NO_THROW(bus.PostMessage(MsgType::UI_Setting_AutoCollection_Changed));
    // The field holds the text "UI_Menu_RefreshPropertyData", which differs from its own name. A
    // post of that text and a post through the field both arrive, while a post of the field's name
    // as text finds no listener; hence two records from three posts.
    bus.AddListener(MsgType::UI_Menu_RefreshAddPropertyData, Record("field"), true);
    bus.PostMessage("UI_Menu_RefreshPropertyData");
    bus.PostMessage("UI_Menu_RefreshAddPropertyData");  // the field's name is not the posted text
    bus.PostMessage(MsgType::UI_Menu_RefreshAddPropertyData);
    EXPECT_EQ(seen, (std::vector<std::string>{"field", "field"}));
}

TEST_F(EventManagerTest, RemovalAndClearTakeEffectAsDocumented) {
    auto id = bus.AddListener("Ping", Record("a"), true);
    bus.AddListener("Ping", Record("b"), true);
    // Handlers cannot be compared, so removal goes by the id that AddListener returned.
    bus.RemoveListener("Ping", id);
    bus.PostMessage("Ping");  // removal waits for the next frame
    StepFrames(1);
    bus.PostMessage("Ping");
    // The first post still reaches both handlers; after the frame "a" is gone and the second adds
    // one more "b".
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "b"}));
    seen.clear();
    bus.AddListener("Ping", Record("queued"));
    // Drops the waiting registration along with the active one; otherwise "queued" would join on
    // the next frame and hear the post.
    bus.ClearListeners();
    StepFrames(1);
    bus.PostMessage("Ping");
    EXPECT_TRUE(seen.empty());
}

namespace {
// Resumes once per frame and counts after each wait, ending after three. It writes through the
// caller's pointer, so the counter must outlive the routine.
platform::Routine CountFrames(int* ticks) {
    for (int i = 0; i < 3; ++i) {
        co_await platform::NextFrame();
        ++*ticks;
    }
}
}  // namespace

TEST_F(EventManagerTest, HostsTimedRoutinesOfPlainObjects) {
    int ticks = 0;
    EXPECT_NE(bus.StartRoutine(CountFrames(&ticks)), 0u);
    // Two frames more than the routine needs, which shows that the count stops at 3.
    StepFrames(5);
    EXPECT_EQ(ticks, 3);
}
