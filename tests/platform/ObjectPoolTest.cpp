/*
 * Exercises ObjectPool with components and with plain scene objects. Each pool gets a factory that
 * adds a child under parent; Get hands out a copy, Release takes it back, and the counters are
 * compared with what the test itself has tracked. The cases cover reuse under shuffled returns,
 * refused releases, and copies destroyed from outside.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/pool/ObjectPool.h"
#include "platform/scene/World.h"
#include "support/Frames.h"

using namespace platform;

namespace {

struct CardCopy : Component {
    int uses = 0;
};

class ObjectPoolTest : public ::testing::Test {
protected:
    testsupport::WorldFixtureGuard guard;
    // guard is declared first, so it is constructed before this initializer creates an object in
    // the world.
    SceneObject* parent = World::Instance().CreateObject("EndAction");
};

}  // namespace

TEST_F(ObjectPoolTest, SizeStaysConstantOverAThousandGetsAndGivesBack) {
    ObjectPool<CardCopy> pool([this] { return parent->AddChild("Copy")->AddComponent<CardCopy>(); });
    std::mt19937 rng(7);
    std::vector<CardCopy*> out;
    size_t peak = 0;
    for (int i = 0; i < 1000; ++i) {
        // Up to 5 out at once, in a shuffled order of returns.
        if (out.size() < 5 && (out.empty() || rng() % 2 == 0)) {
            CardCopy* c = pool.Get();
            ++c->uses;
            EXPECT_TRUE(c->gameObject().activeSelf());
            out.push_back(c);
        } else {
            // This branch runs with at least one copy out, because an empty out takes the branch
            // above, so the modulo never divides by zero.
            const size_t k = rng() % out.size();
            pool.Release(out[k]);
            EXPECT_FALSE(out[k]->gameObject().activeSelf());
            out.erase(out.begin() + static_cast<std::ptrdiff_t>(k));
        }
        peak = std::max(peak, out.size());
        EXPECT_EQ(pool.countActive(), out.size());
    }
    // A new copy is needed only when none lies idle, so the total made equals the highest number
    // out at once.
    EXPECT_EQ(pool.countAll(), peak);
    EXPECT_EQ(pool.made(), peak);
    EXPECT_EQ(parent->childCount(), peak);
}

TEST_F(ObjectPoolTest, ReleasingWhatIsNotOutIsRefused) {
    ObjectPool<SceneObject> pool([this] { return parent->AddChild("Copy"); });
    SceneObject* a = pool.Get();
    pool.Release(a);
    EXPECT_THROW(pool.Release(a), std::logic_error);
    EXPECT_THROW(pool.Release(parent), std::logic_error);
    EXPECT_THROW(pool.Release(nullptr), std::logic_error);
    EXPECT_EQ(pool.countAll(), 1u);
    EXPECT_EQ(pool.Get(), a);
}

TEST_F(ObjectPoolTest, DestroyedItemsDropOutAndHooksReplaceActivation) {
    int gets = 0, releases = 0;
    ObjectPool<SceneObject> pool([this] { return parent->AddChild("Copy"); }, [&](SceneObject&) { ++gets; },
                                 [&](SceneObject&) { ++releases; });
    pool.Prewarm(3);
    EXPECT_EQ(pool.countInactive(), 3u);
    EXPECT_EQ(releases, 3);
    SceneObject* a = pool.Get();
    EXPECT_EQ(gets, 1);
    World::Instance().Destroy(parent);  // a scene change takes every copy away
    SceneObject* fresh = nullptr;
    parent = World::Instance().CreateObject("EndAction2");
    // The factory reads parent when called, so the new copy goes under EndAction2; the two idle
    // copies went with the old parent and must not be handed out.
    fresh = pool.Get();
    EXPECT_NE(fresh, a);
    EXPECT_EQ(fresh->parent(), parent);
    testsupport::StepFrames(1);
    EXPECT_EQ(pool.countAll(), 1u);
}
