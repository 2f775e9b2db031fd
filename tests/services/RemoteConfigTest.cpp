/*
 * Drives RemoteConfigManager and its FirebaseRemoteConfig provider through the ways a fetch can
 * end, and checks the log lines, the single callback, its frame and thread, and the value of "k"
 * afterwards. Fetch installs the provider, asks and steps frames, while NewRun drops what is in
 * memory but keeps the data folder, so a read after it shows what was stored. The simulated
 * service answers as the text given to Sim says, so that text has to be in place before the fetch.
 * The other tests cover a missing provider, defaults and a state file that cannot be used.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/dispatch/MainThreadQueue.h"
#include "platform/time/LocalClock.h"
#include "services/FirebaseRemoteConfig.h"
#include "services/RemoteConfigManager.h"
#include "services/ServicesFixture.h"
#include "services/sim/SimAnalyticsService.h"
#include "support/LogCapture.h"

using namespace Tervalo;
using Lines = std::vector<std::string>;

namespace {

constexpr const char* kTag = "qvsdk.remoteconfig ";

class RemoteConfigTest : public servicestest::ServicesTest {
protected:
    // What one fetch did: its lines of this layer, each callback's result and the frame it came in.
    struct Outcome {
        Lines lines;
        size_t errors = 0;
        std::vector<bool> results;
        int frame = -1;  // frames stepped before the callback; 0: within the call
        bool onFrameLoop = true;
    };

    static RemoteConfigManager& Remote() { return RemoteConfigManager::Instance(); }

    // Installs the provider and fetches, stepping frames on the fixed clock for a while after.
    static Outcome Fetch(int frames = 800) {
        Outcome out;
        testsupport::LogCapture log;
        // The thread that steps the frames. One callback from another thread clears onFrameLoop,
        // and later callbacks cannot set it again.
        const auto frameLoop = std::this_thread::get_id();
        int stepped = 0;
        Remote().Setup(std::make_unique<QVSdk::FirebaseRemoteConfig>());
        Remote().FetchData([&](bool result) {
            out.results.push_back(result);
            // Keeps the frame of the first callback, with -1 meaning that none has come yet. A
            // second callback shows up as an extra entry in results.
            if (out.frame < 0) out.frame = stepped;
            out.onFrameLoop = out.onFrameLoop && std::this_thread::get_id() == frameLoop;
        });
        // Goes on after the answer has come, so that a second callback is caught too. With 800
        // frames, an answer that takes 12 s, or 720 frames, still arrives inside the loop, after
        // the time-out at frame 600.
        while (stepped < frames) {
            // A worker's answer comes in real time; give it that time before the next frame.
            if (ServicesSim::Get().fetch.delivery == ServicesSim::Delivery::Thread && out.results.empty())
                platform::MainThreadQueue::Instance().WaitForPost(0.05);
            ++stepped;
            testsupport::StepFrames(1);
        }
        for (const auto& line : log.lines) {
            if (line.level == platform::LogLevel::Error) ++out.errors;
            const auto at = line.text.find(kTag);
            if (at != std::string::npos && line.level != platform::LogLevel::Error)
                out.lines.push_back(line.text.substr(at + std::strlen(kTag)));
        }
        return out;
    }

    // A new run of the game on the same data folder: nothing in memory, the provider installed again.
    void NewRun() {
        platform::World::Reset();
        Fresh();
        SimAnalyticsService::Instance().ResetForTests();
    }

    static void At(int hour, int minute) {
        platform::LocalClock::Set(std::chrono::local_days{std::chrono::year{2024} / 3 / 7} +
                                  std::chrono::hours{hour} + std::chrono::minutes{minute});
    }
};

TEST_F(RemoteConfigTest, EachFetchAnswerHasItsLinesOneCallbackAndLeavesTheValuesAFreshRunReads) {
    const std::string fetching = "Fetching emoteConfig data... fetchDataCache = 01:00:00";
    const std::string completed = " Fetch completed successfully!";
    const std::string error = " Fetch encountered an error.";
    struct Case {
        const char* what;
        const char* fetch;    // the "fetch" section of this run
        const char* earlier;  // when an earlier run fetched {"k": "old"}, or none
        Lines lines;          // after the first line
        bool result;
        int frame;  // -1: not checked
        size_t errors;
        const char* value;  // "k" read by a fresh run afterwards
    };
    // A fetch that ends without activation calls back at frame 31, one that goes through
    // activation at 32, and a time-out at 600, which is 10 s. The earlier run decides the cache
    // cases: 09:30 is 30 min before 10:00 and within the hour, so the old value and fetch time
    // stay, while 08:59 is 61 min before and brings the new value.
    const Case cases[] = {
        {"fresh success",
         "{}",
         nullptr,
         {completed,
          " Remote data loaded and ready (last fetch time 2024-03-07 10:00:00). , ActivateFetched = True"},
         true,
         32,
         0,
         "new"},
        {"from the cache within the hour",
         "{}",
         "09:30",
         {completed,
          " Remote data loaded and ready (last fetch time 2024-03-07 09:30:00). , ActivateFetched = False"},
         true,
         32,
         0,
         "old"},
        {"the cache past the hour",
         "{}",
         "08:59",
         {completed,
          " Remote data loaded and ready (last fetch time 2024-03-07 10:00:00). , ActivateFetched = True"},
         true,
         32,
         0,
         "new"},
        {"inline, at once",
         R"({"delivery":"inline","latency":0})",
         nullptr,
         {completed,
          " Remote data loaded and ready (last fetch time 2024-03-07 10:00:00). , ActivateFetched = True"},
         true,
         0,
         0,
         "new"},
        {"from a worker thread",
         R"({"delivery":"thread","latency":0.01})",
         nullptr,
         {completed,
          " Remote data loaded and ready (last fetch time 2024-03-07 10:00:00). , ActivateFetched = True"},
         true,
         -1,
         0,
         "new"},
        {"throttled",
         R"({"status":"throttled"})",
         "09:30",
         {error, " Fetch throttled until 2024-03-07 11:00:00"},
         false,
         31,
         0,
         "old"},
        {"failed",
         R"({"status":"failure"})",
         "09:30",
         {error, " Fetch failed for unknown reason"},
         false,
         31,
         0,
         "old"},
        {"pending",
         R"({"status":"pending"})",
         "09:30",
         {completed, " Latest Fetch call still pending."},
         false,
         31,
         0,
         "old"},
        {"canceled", R"({"status":"canceled"})", "09:30", {" Fetch canceled."}, false, 31, 0, "old"},
        {"the record cannot be read", R"({"status":"throw"})", "09:30", {completed}, false, 31, 1, "old"},
        {"never answered", R"({"status":"never"})", "09:30", {" Fetch timed out."}, false, 600, 0, "old"},
        {"answered after the time-out",
         R"({"latency":12})",
         "09:30",
         {" Fetch timed out."},
         false,
         600,
         0,
         "old"},
        {"the activation never ends",
         R"({"activation":"never"})",
         "09:30",
         {completed, " Activation failed."},
         false,
         600,
         0,
         "old"},
        {"the activation fails",
         R"({"activation":"fail"})",
         "09:30",
         {completed, " Activation failed."},
         false,
         32,
         0,
         "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewRun();
        // Without this, values stored by the previous case would serve as the cache of this one.
        std::filesystem::remove(dir / SimAnalyticsService::kStateFile);
        if (c.earlier) {
            // "09:30" is read as its first two characters, 09, and as the text from index 3, 30,
            // which skips the colon.
            const int hour = std::stoi(std::string(c.earlier, 2));
            At(hour, std::stoi(std::string(c.earlier + 3)));
            Sim(R"({"remote":{"k":"old"}})");
            // 40 frames are enough, since a success calls back at frame 32. The assertion stops
            // the test if there is no old value to fall back on.
            ASSERT_EQ(Fetch(40).results, std::vector<bool>{true}) << "the earlier run's fetch";
            NewRun();
        }
        At(10, 0);
        Sim(std::string(R"({"remote":{"k":"new"},"fetch":)") + c.fetch + "}");
        const Outcome out = Fetch();
        Lines lines{fetching};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(out.lines, lines);
        EXPECT_EQ(out.results, std::vector<bool>{c.result}) << "one callback";
        if (c.frame >= 0) {
            EXPECT_EQ(out.frame, c.frame);
        }
        EXPECT_TRUE(out.onFrameLoop);
        EXPECT_EQ(out.errors, c.errors);
        // "k" is read here from memory and below, after NewRun, from the data folder. Where the
        // fetch fails or is not activated, both reads must give "old" although the service offers
        // "new".
        EXPECT_EQ(Remote().StringValue("k"), c.value) << "this run";
        NewRun();
        Remote().Setup(std::make_unique<QVSdk::FirebaseRemoteConfig>());
        EXPECT_EQ(Remote().StringValue("k"), c.value) << "a fresh run on the same data folder";
        // With a provider, an unknown key reads as an empty text; without one there is no value at
        // all, as the next test shows.
        EXPECT_EQ(Remote().StringValue("absent"), "");
    }
}

TEST_F(RemoteConfigTest, WithoutAProviderEveryKeyIsNoneAndAFetchIsNeverAnswered) {
    Sim(R"({"remote":{"winning_deal_rate":"0.25","k":"v"}})");
    for (const char* key : {"winning_deal_rate", "k", "", "IS_RU_Gp"})
        EXPECT_FALSE(Remote().StringValue(key).has_value()) << key;
    int heard = 0;
    Remote().FetchData([&](bool) { ++heard; });
    testsupport::LogCapture log;
    Remote().SetDefaultRemoteConfig({{"k", "d"}});
    // 700 frames go past the 600 at which a fetch with a provider times out, so not even a
    // time-out answers here.
    testsupport::StepFrames(700);
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(RemoteConfigTest, DefaultsAnswerForKeysWithoutAValueAndAnEmptyMapDoesNothing) {
    Remote().Setup(std::make_unique<QVSdk::FirebaseRemoteConfig>());
    testsupport::LogCapture log;
    Remote().SetDefaultRemoteConfig({});
    EXPECT_TRUE(log.lines.empty());
    Remote().SetDefaultRemoteConfig({{"k", "default"}});
    // The capture covers both calls, so the one line belongs to the map that holds an entry.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.lines[0].text.ends_with("qvsdk.remoteconfig SetupDefaultRemoteConfig..."));
    EXPECT_EQ(Remote().StringValue("k"), "default");
}

TEST_F(RemoteConfigTest, AnUnreadableStateFileIsOneErrorLineAndAnEmptyState) {
    // The text is valid JSON, but the value of "k" is the number 1 where a text is expected. That
    // is enough for the state to count as empty, and "k" then reads like an unknown key.
    std::ofstream(dir / SimAnalyticsService::kStateFile) << R"({"remoteConfig":{"active":{"k":1}}})";
    testsupport::LogCapture log;
    Remote().Setup(std::make_unique<QVSdk::FirebaseRemoteConfig>());
    EXPECT_EQ(Remote().StringValue("k"), "");
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("services-state.json"));
}

}  // namespace
