#pragma once
#include "platform/scene/World.h"

namespace testsupport {

constexpr double kFrame = 1.0 / 60.0;

// Steps the world on the fixed clock, as the headless host does.
inline void StepFrames(int count, double dt = kFrame) {
    for (int i = 0; i < count; ++i) platform::World::Instance().Step(dt);
}

// Gives every test a fresh world.
struct WorldFixtureGuard {
    WorldFixtureGuard() { platform::World::Reset(); }
    ~WorldFixtureGuard() { platform::World::Reset(); }
};

}  // namespace testsupport
