// The host's start and end around its data and assets folders: the lock, a bad assets folder, a failed save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/host/Host.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/World.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

// World and PrefStore are shared by the whole process. Both are reset after each test so that no
// scene or unsaved value reaches the next one.
struct HostStartTest : ::testing::Test {
    testsupport::TempDir dir;
    testsupport::WorldFixtureGuard guard;
    void TearDown() override {
        World::Reset();
        PrefStore::Instance().Reset();
    }
    // Options for a short run on the given data folder. Headless needs a frame count, and with two
    // frames Run returns by itself.
    HostOptions Headless(const std::filesystem::path& data) const {
        HostOptions o;
        o.headless = true;
        o.frames = 2;
        o.dataDir = data;
        return o;
    }
    // True if a single error line holds both texts; finding them in two separate lines does not
    // count.
    bool LogSays(const testsupport::LogCapture& log, const std::string& a, const std::string& b) const {
        for (auto& l : log.lines)
            if (l.level == LogLevel::Error && l.text.find(a) != std::string::npos &&
                l.text.find(b) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(HostStartTest, ASecondHostOnAFolderInUseIsRefusedUntilTheFirstEnds) {
    const auto data = dir / "data";
    // Held by pointer so that the test can end this host halfway through and see the folder become
    // free.
    auto first = std::make_unique<Host>(Headless(data));
    ASSERT_TRUE(first->Init());
    {
        testsupport::LogCapture log;
        Host second(Headless(data));
        EXPECT_FALSE(second.Init());
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(LogSays(log, data.string(), "in use"));
    }
    first.reset();
    Host third(Headless(data));
    EXPECT_TRUE(third.Init());
}

// The lock belongs to the process: one killed outright leaves the folder free.
TEST_F(HostStartTest, TheLockOfAKilledProcessIsGone) {
    const auto data = dir / "data";
    // The pipe is made before the fork so that both processes share it; the child uses it to
    // report how its Init went.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Host host(Headless(data));
        const char ok = host.Init() ? 'y' : 'n';
        (void)!write(ready[1], &ok, 1);
        // The child must not return into the test runner, where it would carry on with the tests a
        // second time. It holds the lock here until it is killed.
        for (;;) pause();
    }
    char ok = 0;
    // Blocks until the child has finished Init. Without this wait the host below could take the
    // lock first.
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    {
        testsupport::LogCapture log;
        Host refused(Headless(data));
        EXPECT_FALSE(refused.Init());
    }
    // SIGKILL cannot be caught, so no destructor runs in the child and the lock can only go with
    // the process itself.
    kill(child, SIGKILL);
    int status = 0;
    // kill returns before the process has necessarily ended. Waiting for it makes sure that its
    // lock is released before the last host tries.
    waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);
    Host after(Headless(data));
    EXPECT_TRUE(after.Init());
}

TEST_F(HostStartTest, AnAssetsFolderWithoutTheResourcesIsRefusedBeforeAnythingElse) {
    // Names carry no extension: below, GameScene.json and level.bytes are what satisfy them.
    const std::vector<std::string> required = {"Prefabs/GameScene", "level"};
    std::filesystem::create_directories(dir / "empty");
    std::filesystem::create_directories(dir / "half" / "Prefabs");
    { std::ofstream(dir / "half" / "Prefabs" / "GameScene.json") << "{}"; }
    { std::ofstream(dir / "a-file") << "x"; }
    struct Case {
        std::string folder;
        std::string says;
    };
    // A plain file in place of the folder is reported like a missing one. The message names every
    // resource that is absent, so the half-filled folder reports level alone.
    const Case cases[] = {
        {"missing", "does not exist"},
        {"a-file", "does not exist"},
        {"empty", "missing Prefabs/GameScene, level"},
        {"half", "missing level"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        // Each case has a data folder of its own, so the check that none was created cannot be
        // upset by another case.
        HostOptions o = Headless(dir / ("data-" + c.folder));
        o.assetsDir = dir / c.folder;
        testsupport::LogCapture log;
        Host host(o);
        host.SetRequiredResources(required);
        EXPECT_FALSE(host.Init());
        EXPECT_TRUE(LogSays(log, o.assetsDir.string(), c.says));
        EXPECT_FALSE(std::filesystem::exists(o.dataDir));  // nothing made for a run that cannot start
    }
    { std::ofstream(dir / "half" / "level.bytes") << "x"; }
    // The same folder passes once the last resource is there, which shows that its refusal above
    // came from that resource alone.
    HostOptions o = Headless(dir / "data-half");
    o.assetsDir = dir / "half";
    Host host(o);
    host.SetRequiredResources(required);
    EXPECT_TRUE(host.Init());
}

// A run whose last save did not reach the disk does not end as a success; one whose retry worked does.
TEST_F(HostStartTest, TheExitCodeTellsWhetherTheLastSaveHeld) {
    for (const bool blocked : {true, false}) {
        SCOPED_TRACE(blocked);
        const auto data = dir / (blocked ? "blocked" : "free");
        // A folder stands where the store writes its temporary file, so the file cannot be opened
        // and saving fails, even for a user with full rights.
        std::filesystem::create_directories(data / "prefs.json.tmp");
        testsupport::LogCapture log;
        Host host(Headless(data));
        ASSERT_TRUE(host.Init());
        World::Instance().RegisterScene("Game", [] {});
        PrefStore::Instance().SetInt("progress", 1);
        // The failed save keeps the value pending, so the run below has something to try again.
        EXPECT_FALSE(PrefStore::Instance().Flush());
        // With the obstacle gone, the save made during the run succeeds: the exit code is 0 and
        // prefs.json exists. Otherwise the code is 1 and there is no file.
        if (!blocked) std::filesystem::remove(data / "prefs.json.tmp");
        EXPECT_EQ(host.Run("Game"), blocked ? 1 : 0);
        EXPECT_EQ(std::filesystem::exists(data / "prefs.json"), !blocked);
        // Clears the scene and the pending value so that the second round starts from nothing.
        World::Reset();
        PrefStore::Instance().Reset();
    }
}

}  // namespace
