/*
 * Checks how services-sim.json is read into the simulator's settings, how simulated answers are
 * delivered, and what the journal records of them. A settings test writes JSON through the
 * fixture's Sim, which reloads at once, and then reads ServicesSim::Get. A delivery test hands
 * SimDeliver a callback and steps frames until it is heard. The journal is shared between tests
 * and between cases, so the counts of its entries rely on the fixture's Fresh.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

#include "platform/dispatch/MainThreadQueue.h"
#include "services/ServicesFixture.h"
#include "services/ServicesSim.h"
#include "services/sim/ServiceJournal.h"
#include "services/sim/SimDelivery.h"
#include "support/LogCapture.h"

using namespace Tervalo;

namespace {

class ServicesSimTest : public servicestest::ServicesTest {};

TEST_F(ServicesSimTest, AnUnreadableSectionIsOneErrorLineNamingItAndTheOthersStillCount) {
    struct Case {
        const char* json;
        const char* section;  // the one named in the error line, or none for the whole file
    };
    const Case cases[] = {
        {"not json", nullptr},
        {"[1,2]", nullptr},
        {R"({"startupDelay":"soon","remote":{"k":"v"}})", "\"startupDelay\""},
        {R"({"startupDelay":-1,"remote":{"k":"v"}})", "\"startupDelay\""},
        {R"({"remote":{"winning_deal_rate":0.25},"startupDelay":2})", "\"remote\""},
        {R"({"adConfig":{"ad_banner_click":[1,"2"]},"remote":{"k":"v"}})", "\"adConfig\""},
        {R"({"adNetwork":{"admax":{"interstitial":{"latency":-1}}},"remote":{"k":"v"}})", "\"adNetwork\""},
        {R"({"analytics":{"available":"yes"},"remote":{"k":"v"}})", "\"analytics\""},
        {R"({"fetch":{"status":"later"},"remote":{"k":"v"}})", "\"fetch\""},
        {R"({"fetch":{"delivery":"post"},"remote":{"k":"v"}})", "\"fetch\""},
        {R"({"fetch":{"latency":-0.1},"remote":{"k":"v"}})", "\"fetch\""},
    };
    // Each case overwrites the same file, so a value left over from the case before would show up
    // as a wrong default here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        testsupport::LogCapture log;
        Sim(c.json);
        // Ends the test on failure, because a message below reads lines[0], which needs at least
        // one captured line.
        ASSERT_EQ(log.Count(platform::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("services-sim.json"));
        const auto& sim = ServicesSim::Get();
        if (!c.section) {
            EXPECT_TRUE(log.Contains("use their defaults"));
            EXPECT_TRUE(sim.remote.empty());
            continue;
        }
        EXPECT_TRUE(log.Contains(std::string(c.section) + " unreadable")) << log.lines[0].text;
        EXPECT_TRUE(log.Contains("using its defaults"));
        // The section keeps its defaults, whatever part of it was read before the fault.
        EXPECT_EQ(sim.fetch.status, "success");
        EXPECT_EQ(sim.fetch.delivery, ServicesSim::Delivery::NextFrame);
        EXPECT_TRUE(sim.analytics.available);
        EXPECT_FALSE(sim.adConfigPatch.has_value());
        EXPECT_FALSE(sim.adNetwork.has_value());
        // Here the number 0.25 spoils "remote" while startupDelay 2 is still taken. In the other
        // section cases "remote" is intact and startupDelay is either absent or itself the bad
        // value, so it stays at 0.5.
        if (std::string(c.section) == "\"remote\"") {
            EXPECT_TRUE(sim.remote.empty());
            EXPECT_EQ(sim.startupDelay, 2.0) << "the next section still counts";
        } else {
            EXPECT_EQ(sim.startupDelay, 0.5);
            EXPECT_EQ(sim.remote.at("k"), "v") << "the other sections still count";
        }
    }
    // A new capture, so that the errors of the cases above are not counted.
    testsupport::LogCapture log;
    std::filesystem::remove(dir / ServicesSim::kFileName);
    ServicesSim::Reload();
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u) << "no file is no error";
}

TEST_F(ServicesSimTest, AnalyticsIsABoolOrAnObjectWithTheEventsItFailsOn) {
    Sim(R"({"analytics":false})");
    EXPECT_FALSE(ServicesSim::Get().analytics.available);
    // With no "available" in the object, the channel stays available and fails on the listed
    // events alone.
    Sim(R"({"analytics":{"failOn":["Level_Win","Total_finish"]}})");
    EXPECT_TRUE(ServicesSim::Get().analytics.available);
    EXPECT_EQ(ServicesSim::Get().analytics.failOn, (std::set<std::string>{"Level_Win", "Total_finish"}));
    Sim(R"({"fetch":{"status":"throttled","delivery":"thread","cacheSeconds":0,"activation":"never"},
           "startupDelay":1.5})");
    // A reference into the current settings, taken after the last Sim call so that no reload
    // happens while it is in use.
    const auto& fetch = ServicesSim::Get().fetch;
    EXPECT_EQ(fetch.status, "throttled");
    EXPECT_EQ(fetch.delivery, ServicesSim::Delivery::Thread);
    EXPECT_EQ(fetch.cacheSeconds, 0);
    EXPECT_EQ(fetch.activation, "never");
    // The fetch section gives no latency, so the 1.5 of startupDelay is used.
    EXPECT_EQ(ServicesSim::Get().FetchLatency(), 1.5) << "the start-up delay by default";
}

TEST_F(ServicesSimTest, EachDeliveryReachesTheGameOnceOnTheFrameLoopAndTheJournalSaysWhen) {
    struct Case {
        ServicesSim::Delivery delivery;
        double latency;
        int frame;  // frames stepped before the answer arrives; 0: within the call
    };
    // At 60 frames a second a latency of 0.5 is 30 frames, and NextFrame adds one more: 0 becomes
    // 1 and 30 becomes 31. The thread case has -1 because its worker sleeps in real time, so its
    // frame count is not checked.
    const Case cases[] = {
        {ServicesSim::Delivery::Inline, 0, 0},      {ServicesSim::Delivery::Inline, 0.5, 30},
        {ServicesSim::Delivery::NextFrame, 0, 1},   {ServicesSim::Delivery::NextFrame, 0.5, 31},
        {ServicesSim::Delivery::Thread, 0.001, -1},
    };
    const auto frameLoop = std::this_thread::get_id();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ServicesSim::DeliveryName(c.delivery)) + " after " +
                     std::to_string(c.latency));
        Fresh();
        int heard = 0;
        bool onLoop = true;
        // The callback refers to locals of this loop pass, so it has to run before the pass ends.
        SimDeliver(c.latency, c.delivery, {"test", "Answer", {{"key", ServiceJournal::kSecret}}}, [&] {
            ++heard;
            onLoop = onLoop && std::this_thread::get_id() == frameLoop;
        });
        int frames = 0;
        // An inline answer without latency has already been heard, so the loop is skipped and
        // frames stays 0. The limit of 600 keeps a lost answer from hanging the test.
        while (heard == 0 && frames < 600) {
            if (c.delivery == ServicesSim::Delivery::Thread) {
                platform::MainThreadQueue::Instance().WaitForPost(5.0);  // the worker's own sleep
            }
            testsupport::StepFrames(1);
            ++frames;
        }
        if (c.frame >= 0) {
            EXPECT_EQ(frames, c.frame);
        }
        // Gives a second, unwanted delivery the chance to show up in the count.
        testsupport::StepFrames(3);
        EXPECT_EQ(heard, 1);
        EXPECT_TRUE(onLoop);
        const auto journal = ServiceJournal::Entries();
        ASSERT_EQ(journal.size(), 1u);
        EXPECT_EQ(journal[0].call, "Answer");
        EXPECT_EQ(journal[0].delivery, ServicesSim::DeliveryName(c.delivery));
        // The argument passed as kSecret must come back masked.
        EXPECT_EQ(journal[0].arguments, (ServiceJournal::Arguments{{"key", "***"}}));
    }
}

TEST_F(ServicesSimTest, AFreshRunDropsTheAnswersOfWorkersStillAsleep) {
    int heard = 0;
    SimDeliver(30, ServicesSim::Delivery::Thread, {"test", "Late", {}}, [&] { ++heard; });
    SimStopWorkers();  // returns at once: the worker wakes to its stop
    // An answer that had been queued in spite of the stop would run in these frames.
    testsupport::StepFrames(2);
    EXPECT_EQ(heard, 0);
    // The entry belongs to the delivery and not to the request, so a dropped answer leaves none.
    EXPECT_TRUE(ServiceJournal::Entries().empty());
}

}  // namespace

namespace {

// Calls are numbered from 0 to kLimit + 9, ten more than fit, so Call0 to Call9 must drop out and
// Call10 become the oldest.
TEST_F(ServicesSimTest, TheJournalKeepsItsLatestEntriesOnly) {
    for (size_t i = 0; i < ServiceJournal::kLimit + 10; ++i)
        ServiceJournal::Call("test", "Call" + std::to_string(i));
    const auto entries = ServiceJournal::Entries();
    ASSERT_EQ(entries.size(), ServiceJournal::kLimit);
    EXPECT_EQ(entries.front().call, "Call10");
    EXPECT_EQ(entries.back().call, "Call" + std::to_string(ServiceJournal::kLimit + 9));
}

}  // namespace
