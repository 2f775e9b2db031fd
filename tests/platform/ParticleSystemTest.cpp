/*
 * Checks a particle system by stepping frames of a sixtieth of a second and reading its particle
 * count, state flags and generated mesh. A typical test adjusts the settings, calls Play and steps
 * on; emission starts with the next frame, not inside Play. The end of an effect is watched in two
 * ways: a callback counts the stops, and a component on the same object records their frame
 * numbers. Emitting and playing are separate states, since particles can outlive the emission.
 */
#include <gtest/gtest.h>

#include "platform/anim/ParticleStoppedReceiver.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/json/Json.h"
#include "platform/render/FrameList.h"
#include "platform/render/Mesh.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "support/Frames.h"

using namespace platform;
using testsupport::StepFrames;

namespace {

struct StopListener : Component, ParticleStoppedReceiver {
    std::vector<int64_t> frames;
    void OnParticleSystemStopped() override { frames.push_back(Time::frameCount()); }
};

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() {
        auto* o = World::Instance().CreateObject("Effect");
        ps = o->AddComponent<ParticleSystem>();
        ps->settings.playOnAwake = false;
        // A rate of 0 leaves bursts as the source of particles until a test sets a rate.
        ps->settings.rate = 0;
        ps->settings.duration = 0.1f;
        ps->settings.lifetimeMin = ps->settings.lifetimeMax = 0.5f;
        listener = o->AddComponent<StopListener>();
        ps->onStopped = [this] { ++stopped; };
    }
    testsupport::WorldFixtureGuard guard;
    ParticleSystem* ps = nullptr;
    StopListener* listener = nullptr;
    int stopped = 0;
};

}  // namespace

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeThenTheStopIsNoticedOnce) {
    ps->settings.bursts = {{0, 12}};
    const int64_t start = Time::frameCount();
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 0u);  // nothing in the starting call
    StepFrames(1);
    EXPECT_EQ(ps->particleCount(), 12u);
    // A life of 0.5 s is 30 frames. Born in frame 1, the burst is still there in frame 30 and gone
    // in frame 31, while emission ended after 0.1 s, about 6 frames.
    StepFrames(29);
    EXPECT_EQ(ps->particleCount(), 12u);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    StepFrames(1);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_FALSE(ps->isPlaying());
    StepFrames(30);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(listener->frames, (std::vector<int64_t>{start + 31}));
}

TEST_F(ParticleSystemTest, RateEmitsEvenlyAndLoopsNeverStop) {
    ps->settings.rate = 30;
    ps->settings.duration = 1;
    ps->settings.lifetimeMin = ps->settings.lifetimeMax = 10;
    ps->settings.bursts = {{0.5f, 5}};
    ps->Play();
    StepFrames(30);
    // Half a second at 30 per second gives 15, plus the burst of 5 due at 0.5 s.
    EXPECT_EQ(ps->particleCount(), 15u + 5u);
    StepFrames(30);
    EXPECT_EQ(ps->particleCount(), 35u);
    EXPECT_FALSE(ps->isEmitting());

    // The particles have 10 s to live, so a stop noticed one frame later shows that Stop(true)
    // drops them instead of letting them live out.
    ps->Stop(true);
    ps->settings.loop = true;
    ps->settings.maxParticles = 1000;
    StepFrames(1);
    EXPECT_EQ(stopped, 1);
    ps->Play();
    StepFrames(120);
    EXPECT_EQ(ps->particleCount(), 70u);  // two cycles, bursts included
    EXPECT_TRUE(ps->isEmitting());
    // A third cycle would add 35 to the 70, so the cap of 72 cuts it off after two more.
    ps->settings.maxParticles = 72;
    StepFrames(60);
    EXPECT_EQ(ps->particleCount(), 72u);
    EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutAndPlayWhileEmittingChangesNothing) {
    ps->settings.rate = 60;
    ps->settings.duration = 5;
    ps->Play();
    StepFrames(10);
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 10u);
    ps->Stop();
    StepFrames(10);
    EXPECT_EQ(ps->particleCount(), 10u);
    EXPECT_EQ(stopped, 0);
    // The youngest particle was born in frame 10 and lives 30 frames, so 50 frames after Play none
    // is left.
    StepFrames(30);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleSystemTest, GravitySpeedColourAndSizeOverLife) {
    ps->settings.bursts = {{0, 1}};
    ps->settings.speedMin = ps->settings.speedMax = 60;
    ps->settings.angle = 0;
    ps->settings.spread = 0;
    ps->settings.gravity = 120;
    ps->settings.lifetimeMin = ps->settings.lifetimeMax = 1;
    ps->settings.sizeMin = ps->settings.sizeMax = 20;
    ps->settings.sizeEnd = 0.5f;
    ps->settings.colorStart = {1, 0, 0, 1};
    ps->settings.colorEnd = {0, 0, 1, 0};
    ps->Play();
    StepFrames(31);  // born in the first frame, half a second old
    ASSERT_EQ(ps->particleCount(), 1u);
    const auto& p = ps->particles()[0];
    EXPECT_NEAR(p.position.x, 30, 1e-3);
    // Half a second of fall is 0.5 * 120 * 0.25 = 15 units; the wide tolerance leaves room for
    // motion added up frame by frame.
    EXPECT_NEAR(p.position.y, -0.5 * 120 * 0.25, 1.5);
    EXPECT_NEAR(p.velocity.y, -60, 1e-3);
    Mesh mesh;
    ps->PopulateMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // At half life the size factor is midway from 1 to 0.5, so 20 becomes 15. Red and alpha are
    // midway from 1 to 0.
    EXPECT_NEAR(mesh.vertices[2].pos.x - mesh.vertices[0].pos.x, 15, 1e-3);
    EXPECT_NEAR(mesh.vertices[0].color.r, 0.5f, 1e-3);
    EXPECT_NEAR(mesh.vertices[0].color.a, 0.5f, 1e-3);
}

TEST_F(ParticleSystemTest, DeactivationClearsWithoutANoticeAndPlayOnAwakeRestarts) {
    ps->settings.bursts = {{0, 3}};
    ps->settings.playOnAwake = true;
    ps->Play();
    StepFrames(2);
    ps->gameObject().SetActive(false);
    // Clearing happens inside SetActive, before another frame runs.
    EXPECT_EQ(ps->particleCount(), 0u);
    StepFrames(60);
    EXPECT_EQ(stopped, 0);
    ps->gameObject().SetActive(true);
    StepFrames(1);
    EXPECT_EQ(ps->particleCount(), 3u);
}

TEST_F(ParticleSystemTest, SettingsReadFromJson) {
    auto s =
        ReadJson<ParticleSettings>(R"({"rate": 4, "loop": true, "bursts": [{"time": 0.2, "count": 9}]})");
    EXPECT_EQ(s.rate, 4);
    EXPECT_TRUE(s.loop);
    ASSERT_EQ(s.bursts.size(), 1u);
    EXPECT_EQ(s.bursts[0].count, 9);
    // A key absent from the JSON keeps its default.
    EXPECT_EQ(s.maxParticles, 200);
}

TEST_F(ParticleSystemTest, ParticlesDrawAsOneQuadEachInTheirCanvas) {
    auto* canvasObj = World::Instance().CreateObject("Canvas");
    canvasObj->AddComponent<Canvas>()->referenceResolution = {200, 100};
    ps->gameObject().SetParent(canvasObj);
    ps->settings.bursts = {{0, 7}};
    ps->Play();
    StepFrames(2);
    FrameList frame;
    frame.Begin(200, 100, Color::Black());
    frame.BuildCanvases();
    // A quad is two triangles, hence 6 indices.
    EXPECT_EQ(frame.indices.size(), 7u * 6u);
    Screen::Reset();
}

TEST_F(ParticleSystemTest, InactiveEffectDoesNotPlay) {
    ps->settings.bursts = {{0, 3}};
    ps->gameObject().SetActive(false);
    ps->Play();
    EXPECT_FALSE(ps->isPlaying());
    World::Instance().Destroy(&ps->gameObject());
    StepFrames(3);  // nothing steps the destroyed effect
    // stopped belongs to the fixture, so it can still be read after ps has been destroyed.
    EXPECT_EQ(stopped, 0);
}
