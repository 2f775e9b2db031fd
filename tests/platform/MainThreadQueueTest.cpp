// Steps handed to the frame loop from other threads run there, once a frame, in posting order.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/dispatch/MainThreadQueue.h"
#include "platform/host/FramePacer.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

using platform::MainThreadQueue;

namespace {

class MainThreadQueueTest : public ::testing::Test {
protected:
    testsupport::WorldFixtureGuard world;
    MainThreadQueue& queue = MainThreadQueue::Instance();
};

TEST_F(MainThreadQueueTest, StepsFromManyThreadsRunOnTheFrameLoopInPostingOrder) {
    const auto frameLoop = std::this_thread::get_id();
    std::vector<int> ran;
    int offLoop = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i)
                queue.Post([&, n = t * 100 + i] {
                    if (std::this_thread::get_id() != frameLoop) ++offLoop;
                    ran.push_back(n);
                });
        });
    for (auto& t : threads) t.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs before the frame";
    testsupport::StepFrames(1);
    ASSERT_EQ(ran.size(), 200u);
    EXPECT_EQ(offLoop, 0);
    // Each thread's own steps keep their order.
    std::vector<int> last(4, -1);
    for (int n : ran) {
        EXPECT_GT(n % 100, last[static_cast<size_t>(n / 100)]) << n;
        last[static_cast<size_t>(n / 100)] = n % 100;
    }
}

TEST_F(MainThreadQueueTest, AStepPostedWhileDrainingRunsNextFrameAndAThrowingStepStopsNoOther) {
    std::vector<std::string> ran;
    queue.Post([&] {
        ran.push_back("first");
        queue.Post([&] { ran.push_back("posted while draining"); });
    });
    queue.Post([] { throw std::runtime_error("broken answer"); });
    queue.Post([&] { ran.push_back("after the failure"); });
    testsupport::LogCapture log;
    testsupport::StepFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "after the failure"}));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("broken answer"));
    EXPECT_EQ(queue.Pending(), 1u);
    testsupport::StepFrames(1);
    EXPECT_EQ(ran.back(), "posted while draining");
}

TEST_F(MainThreadQueueTest, APostEndsTheIdleWaitOfTheDriversThatSleep) {
    // SDL's dummy video driver has no events to wait for, so the window host's clock sleeps: a post ends
    // that sleep early instead of leaving the answer for up to a quarter second.
    auto clock = platform::FrameClock::Sdl();
    std::thread poster([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        queue.Post([] {});
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(clock->WaitEvent(30.0));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(25));
    poster.join();
    queue.Clear();
}

}  // namespace
