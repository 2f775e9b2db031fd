/*
 * Checks the scene graph: component hooks, activation, handles, lookup, sibling order, scene
 * loading and pausing. Tests build objects in the World singleton, step frames and compare
 * results, often through a shared list to which a recording component adds each hook call.
 * Activation changes act at once, whereas destruction and scene loads wait for the end of the
 * frame, so many checks come in pairs around a StepFrames call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/World.h"
#include "support/Frames.h"

using namespace platform;
using testsupport::StepFrames;

namespace {
// Shared by all recorders and tests in this file, so SetUp empties it before each test.
std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string id) : id_(std::move(id)) {}
    void Awake() override { g_calls.push_back(id_ + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id_ + ".OnEnable"); }
    void Start() override { g_calls.push_back(id_ + ".Start"); }
    // Updates are counted instead of listed, so g_calls.back() stays the last lifecycle hook
    // however many frames run.
    void Update() override { ++updates; }
    void OnDisable() override { g_calls.push_back(id_ + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id_ + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { g_calls.push_back(id_ + (p ? ".Pause" : ".Resume")); }
    int updates = 0;

private:
    std::string id_;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    testsupport::WorldFixtureGuard guard;
};
}  // namespace

TEST_F(SceneTest, LifecycleHooksRunInOrder) {
    auto* o = World::Instance().CreateObject("A");
    auto* r = o->AddComponent<Recorder>("a");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    // Start waits for the first frame, unlike Awake and OnEnable, which ran inside AddComponent.
    // Two frames give two updates, so the frame that calls Start also calls Update.
    StepFrames(2);
    EXPECT_EQ(g_calls.back(), "a.Start");
    EXPECT_EQ(r->updates, 2);
    o->SetActive(false);
    EXPECT_EQ(g_calls.back(), "a.OnDisable");
    StepFrames(1);
    EXPECT_EQ(r->updates, 2);
    World::Instance().Destroy(o);
    // The object still exists here, as destruction waits for the end of the frame. The count below
    // proves that the second request does not call OnDestroy twice.
    World::Instance().Destroy(o);  // repeating is harmless
    StepFrames(1);
    EXPECT_EQ(g_calls.back(), "a.OnDestroy");
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a.OnDestroy"), 1);
}

TEST_F(SceneTest, AwakeWaitsForActivation) {
    auto* parent = World::Instance().CreateObject("P");
    parent->SetActive(false);
    // The child's own flag stays true, but its inactive parent makes it inactive in the hierarchy.
    // Its component therefore gets no hook until the parent is activated, and then gets Awake
    // before OnEnable.
    auto* child = parent->AddChild("C");
    child->AddComponent<Recorder>("c");
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST_F(SceneTest, HandlesTellDestroyedObjects) {
    auto* o = World::Instance().CreateObject("A");
    auto* r = o->AddComponent<Recorder>("a");
    Handle<SceneObject> ho = o->handle();
    Handle<Recorder> hr = r->handleAs<Recorder>();
    World::Instance().Destroy(o);
    EXPECT_TRUE(ho);  // still there until the end of the frame
    // After this frame only the handles are read, since they turn null when their target goes
    // while `o` and `r` do not.
    StepFrames(1);
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hr);
    EXPECT_EQ(hr.get(), nullptr);
}

TEST_F(SceneTest, FindByTagNameAndPath) {
    auto& w = World::Instance();
    auto* canvas = w.CreateObject("Canvas");
    auto* panel = canvas->AddChild("Panel");
    auto* bar = panel->AddChild("TopBar");
    auto* close = bar->AddChild("CloseButton");
    close->SetTag("Close");
    // Find starts below the object it is called on, so "Canvas" is left out here, whereas
    // FindByPath and Path include the root's name.
    EXPECT_EQ(canvas->Find("Panel/TopBar/CloseButton"), close);
    EXPECT_EQ(canvas->Find("Panel/Missing/CloseButton"), nullptr);
    EXPECT_EQ(w.FindByPath("Canvas/Panel/TopBar"), bar);
    EXPECT_EQ(w.FindWithTag("Close"), close);
    EXPECT_EQ(w.FindByName("TopBar"), bar);
    EXPECT_EQ(close->Path(), "Canvas/Panel/TopBar/CloseButton");
    // Deactivating an ancestor is enough to hide the button from the tag search, although its own
    // flag is untouched.
    bar->SetActive(false);
    EXPECT_EQ(w.FindWithTag("Close"), nullptr);
}

TEST_F(SceneTest, SiblingOrderIsDrawOrder) {
    auto* root = World::Instance().CreateObject("R");
    auto* a = root->AddChild("a");
    auto* b = root->AddChild("b");
    auto* c = root->AddChild("c");
    // The order goes from a, b, c to c, a, b and, once `a` is made last, to c, b, a. That leaves
    // `b` at index 1.
    c->SetAsFirstSibling();
    EXPECT_EQ(root->child(0), c);
    a->SetAsLastSibling();
    EXPECT_EQ(root->child(2), a);
    EXPECT_EQ(b->siblingIndex(), 1u);
    auto* other = World::Instance().CreateObject("O");
    b->SetParent(other);
    EXPECT_EQ(root->childCount(), 2u);
    EXPECT_EQ(other->child(0), b);
    EXPECT_EQ(b->parent(), other);
}

TEST_F(SceneTest, SceneLoadKeepsSurvivors) {
    auto& w = World::Instance();
    int built = 0;
    // The builder runs at the end of the frame that follows LoadScene, so the locals it captures
    // by reference must still exist then.
    w.RegisterScene("Game", [&] {
        ++built;
        w.CreateObject("GameRoot");
    });
    auto* keep = w.CreateObject("Manager");
    keep->SetDontDestroyOnLoad(true);
    auto* gone = w.CreateObject("LoadingRoot");
    auto goneHandle = gone->handle();
    w.LoadScene("Game");
    EXPECT_EQ(built, 0);  // at the end of the frame
    StepFrames(1);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(w.sceneName(), "Game");
    EXPECT_FALSE(goneHandle);
    EXPECT_EQ(w.FindByName("Manager"), keep);
    EXPECT_NE(w.FindByName("GameRoot"), nullptr);
}

TEST_F(SceneTest, PauseReachesComponents) {
    auto* o = World::Instance().CreateObject("A");
    o->AddComponent<Recorder>("a");
    // Drops the Awake and OnEnable entries from AddComponent. No frame is stepped below, so the
    // pause calls must arrive directly from SetPaused.
    g_calls.clear();
    World::Instance().SetPaused(true);
    World::Instance().SetPaused(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Pause", "a.Resume"}));
}

TEST_F(SceneTest, ExceptionInUpdateIsLoggedAndFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    auto* o = World::Instance().CreateObject("A");
    // The throwing component shares the object with the recorder and is added before it. Three
    // updates in three frames show that the exception costs neither the recorder's turn nor later
    // frames.
    o->AddComponent<Thrower>();
    auto* r = o->AddComponent<Recorder>("r");
    StepFrames(3);
    EXPECT_EQ(r->updates, 3);
}

TEST_F(SceneTest, ComponentsInChildren) {
    auto* root = World::Instance().CreateObject("R");
    auto* child = root->AddChild("C");
    auto* r = child->AddComponent<Recorder>("c");
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r);
    // The recorder sits on `child` itself, so the upward search includes the object it starts
    // from.
    EXPECT_EQ(child->GetComponentInParent<Recorder>(), r);
    child->SetActive(false);
    // Inactive objects are skipped by default; passing true, as below, includes them.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), r);
}
