// The game on its data folder as a player's machine runs it: a run killed after its first deal, a folder
// that takes no writes, a damaged preference file, a store that is no file, no display, a folder already in
// use, and the command line's refusals.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "cardtable/GameLogic.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PrefsKey.h"
#include "foundation/StoreNotice.h"
#include "foundation/UIManager.h"
#include "foundation/UIToast.h"
#include "gamescene/loading/LoadingScene.h"
#include "gamescene/scene/GameScene.h"
#include "gamescene/scene/TableDoors.h"
#include "platform/host/Host.h"
#include "platform/input/EventSystem.h"
#include "platform/json/Json.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/World.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "services/AdManager.h"
#include "services/AppsFlyerManager.h"
#include "services/GameAdHelper.h"
#include "services/sim/ServiceJournal.h"
#include "services/sim/SimAttributionService.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using Tervalo::ShareData;

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The game run in this process as app/main.cpp runs it, headless, for a number of frames.
// Frames enough for the loading screen to open the table view and deal (or resume).
constexpr int kPastTheCurtain = 300;

struct GameRun {
    explicit GameRun(const std::filesystem::path& data, int64_t frames) {
        platform::HostOptions o;
        o.headless = true;
        o.frames = frames;
        o.dataDir = data;
        host = std::make_unique<platform::Host>(o);
        ShareData::Clear();
        platform::EventSystem::Reset();
    }
    ~GameRun() {
        ShareData::Clear();
        platform::World::Reset();
        platform::EventSystem::Reset();
        platform::PrefStore::Instance().Reset();
        platform::Screen::Reset();
        QVSdk::UIManager::RemoveAll();
    }
    // Init and Run; the exit code, or -1 when Init refused.
    int Play() {
        if (!host->Init()) return -1;
        platform::EventSystem::Install(*host);
        // As the app starts: the doors, then the loading screen opens the table view and deals.
        Tervalo::TableDoors::Install();
        platform::World::Instance().RegisterScene(Tervalo::LoadingScene::kName,
                                                  [] { Tervalo::LoadingScene::Build(); });
        platform::World::Instance().RegisterScene(Tervalo::GameScene::kName,
                                                  [] { Tervalo::GameScene::Build(); });
        return host->Run(Tervalo::LoadingScene::kName);
    }
    static std::string ToastText() {
        auto* toast = QVSdk::UIManager::GetTView<Tervalo::UIToast>();
        if (!toast || !toast->isActived || !toast->messageText) return "<no toast>";
        return toast->messageText->text();
    }
    static bool TableDealt() {
        if (!ShareData::gameLogic || ShareData::gameLogic->GetGameState() != Tervalo::GameState::Playing)
            return false;
        for (int p = 0; p <= 6; ++p)
            if (ShareData::StackAt(p)->GetSize() != p + 1) return false;
        return ShareData::StackAt(14)->GetSize() == 24;
    }
    testsupport::WorldFixtureGuard world;
    std::unique_ptr<platform::Host> host;
};

// The game program itself, its exit code and what it wrote to the terminal.
struct Program {
    int exit = -1;
    std::string err;
};
// `env` sets variables for the program alone ("DISPLAY=:1 "); a program that hangs is stopped and fails.
Program RunGame(const std::string& args, const std::string& env = {}) {
    testsupport::TempDir out;
    const std::string cmd = env + "timeout -k 5 120 " + std::string(KLONDIKE_GAME) + " " + args + " 2> " +
                            (out / "err.txt").string() + " >/dev/null";
    const int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(out / "err.txt")};
}

struct DataFolderTest : ::testing::Test {
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    testsupport::TempDir dir;
};

// A fresh profile's first deal is on disk as soon as it is laid out: a run killed outright (no pause, no
// quit) is followed by one that finds the same deal and counts no new one.
TEST_F(DataFolderTest, TheFirstDealOutlivesAKilledRun) {
    const auto data = dir / "data";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 2);
        execl(KLONDIKE_GAME, KLONDIKE_GAME, "--headless", "--frames", "100000000", "--data-dir", data.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    std::string onDisk;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < deadline) {
        onDisk = ReadAll(data / "prefs.json");  // written by rename: whole or absent
        if (onDisk.find(Tervalo::PrefsKey::GameData_RandomCards) != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended by itself";
    ASSERT_NE(onDisk.find(Tervalo::PrefsKey::GameData_RandomCards), std::string::npos) << "no deal on disk";

    platform::PrefStore::Instance().Open(data / "prefs.json");
    const std::string dealt =
        platform::PrefStore::Instance().GetString(Tervalo::PrefsKey::GameData_RandomCards);
    const int deals = platform::PrefStore::Instance().GetInt(Tervalo::PrefsKey::Player_PlayTime);
    platform::PrefStore::Instance().Reset();
    ASSERT_FALSE(dealt.empty());

    GameRun next(data, kPastTheCurtain);
    EXPECT_EQ(next.Play(), 0);
    EXPECT_TRUE(GameRun::TableDealt());
    EXPECT_EQ(platform::PrefStore::Instance().GetString(Tervalo::PrefsKey::GameData_RandomCards), dealt);
    EXPECT_EQ(platform::PrefStore::Instance().GetInt(Tervalo::PrefsKey::Player_PlayTime), deals);
}

// A folder that takes no writes: the table is dealt and played from memory, the player and the log are told
// once, and the run ends with a failing exit code.
TEST_F(DataFolderTest, AFolderThatTakesNoWritesStillDealsAndSaysSo) {
    const auto data = dir / "data";
    std::filesystem::create_directories(data);
    // Read-only for an ordinary user; the store's temporary file blocked for any user.
    std::filesystem::create_directories(data / "prefs.json.tmp");
    chmod(data.c_str(), 0555);
    testsupport::LogCapture log;
    int rc = 0;
    {
        GameRun run(data, kPastTheCurtain);
        rc = run.Play();
        EXPECT_TRUE(GameRun::TableDealt());
        EXPECT_EQ(GameRun::ToastText(),
                  Tervalo::LocalizationManager::Localize(Tervalo::StoreNotice::kUnsavableKey));
        EXPECT_NE(GameRun::ToastText(), Tervalo::StoreNotice::kUnsavableKey);
    }
    chmod(data.c_str(), 0755);
    EXPECT_EQ(rc, 1);
    size_t said = 0;
    for (auto& l : log.lines) said += l.text.rfind("Progress cannot be saved", 0) == 0;
    EXPECT_EQ(said, 1u);
    EXPECT_FALSE(std::filesystem::exists(data / "prefs.json"));
}

// A damaged preference file is kept aside, its log line stays short, and the player is told once; when only
// an entry is unreadable, that entry is all it costs and the rest of the progress is played on.
TEST_F(DataFolderTest, ADamagedPreferenceFileIsKeptAsideAndThePlayerTold) {
    const std::string coin = R"({"format":1,"values":{"Coin":{"t":"i","v":4321},)";
    struct Case {
        const char* what;
        std::string text;
        const char* notice;
        bool restKept;
    };
    const Case cases[] = {
        {"cut off", coin + R"("A":{"t":"s","v":")" + std::string(3000, 'z'),
         Tervalo::StoreNotice::kUnreadableKey, false},
        {"an entry of no known type", coin + R"("Broken":{"t":"x","v":1}}})",
         Tervalo::StoreNotice::kPartlyUnreadableKey, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir folder;
        const auto data = folder / "data";
        std::filesystem::create_directories(data);
        { std::ofstream(data / "prefs.json") << c.text; }
        testsupport::LogCapture log;
        GameRun run(data, kPastTheCurtain);
        EXPECT_EQ(run.Play(), 0);
        EXPECT_TRUE(GameRun::TableDealt());
        EXPECT_EQ(GameRun::ToastText(), Tervalo::LocalizationManager::Localize(c.notice));
        EXPECT_EQ(platform::PrefStore::Instance().GetInt(Tervalo::PrefsKey::Coin) == 4321, c.restKept);
        int kept = 0;
        for (auto& e : std::filesystem::directory_iterator(data))
            kept += e.path().filename().string().rfind("prefs.json.damaged-", 0) == 0;
        EXPECT_EQ(kept, 1);
        size_t errors = 0;
        for (auto& l : log.lines) {
            if (l.level != platform::LogLevel::Error) continue;
            ++errors;
            EXPECT_LT(l.text.size(), 600u) << l.text.substr(0, 200);
        }
        EXPECT_EQ(errors, 1u);
    }
}

// A store that is no file (here a named pipe, which a read would wait on for ever) stops the start with one
// line naming it, and the folder is free for the next start once it is moved away.
TEST_F(DataFolderTest, AStoreThatIsNoFileStopsTheStartWithOneLine) {
    const auto data = dir / "data";
    std::filesystem::create_directories(data);
    ASSERT_EQ(mkfifo((data / "prefs.json").c_str(), 0644), 0);
    const Program p = RunGame("--headless --frames 1 --data-dir " + data.string());
    EXPECT_EQ(p.exit, 1);
    EXPECT_NE(p.err.find((data / "prefs.json").string() + " is a named pipe"), std::string::npos) << p.err;
    EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << p.err;
    std::filesystem::remove(data / "prefs.json");
    EXPECT_EQ(RunGame("--headless --frames 1 --data-dir " + data.string()).exit, 0);
}

// What the game refuses from its command line, and the exit code and line it refuses with.
TEST_F(DataFolderTest, TheProgramRefusesBadStartsWithOneLine) {
    const auto data = dir / "data";
    std::filesystem::create_directories(dir / "no-resources");
    struct Case {
        std::string args;
        int exit;
        std::string says;
    };
    const Case cases[] = {
        {"--portrait --landscape", 2, "--portrait and --landscape"},
        {"--size 8193x600", 2, "--size"},
        {"--size 100000x100000", 2, "--size"},
        {"--screenshot " + (dir / "missing" / "shot.png").string(), 2, (dir / "missing").string()},
        {"--assets " + (dir / "missing").string(), 1, (dir / "missing").string() + " does not exist"},
        {"--assets " + (dir / "no-resources").string(), 1,
         (dir / "no-resources").string() + " holds no game"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Program p = RunGame(c.args + " --headless --frames 1 --data-dir " + data.string());
        EXPECT_EQ(p.exit, c.exit);
        EXPECT_NE(p.err.find(c.says), std::string::npos) << p.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

// Without a display the windowed game stops at once with one line naming the display, rather than running
// unseen on a driver that shows nothing while it holds the folder; the next start on the folder goes ahead.
TEST_F(DataFolderTest, WithoutADisplayTheWindowedGameStopsWithOneLine) {
    const auto data = dir / "data";
    // No way to a display at all, so the game cannot find one on the machine that runs the test. SDL's failed
    // X11 start leaves libdbus's allocations behind, which are not the game's to free.
    const std::string noDisplay =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "
        "ASAN_OPTIONS=detect_leaks=0 ";
    struct Case {
        const char* what;
        std::string env;
        std::string says;
    };
    const Case cases[] = {
        {"a display that is not there", noDisplay + "DISPLAY=:987 SDL_VIDEODRIVER=x11 ", "(DISPLAY=:987)"},
        {"none, SDL choosing", noDisplay, "(DISPLAY not set)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A run that found a window would stop after its frame, with exit 0.
        const Program p = RunGame("--frames 1 --data-dir " + data.string(), c.env);
        EXPECT_EQ(p.exit, 1);
        EXPECT_NE(p.err.find("Cannot start SDL video: "), std::string::npos) << p.err;
        EXPECT_NE(p.err.find(c.says), std::string::npos) << p.err;
        EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << p.err;
        EXPECT_EQ(RunGame("--headless --frames 1 --data-dir " + data.string()).exit, 0);
    }
}

TEST_F(DataFolderTest, ASecondCopyOnAFolderInUseSaysSoAndStops) {
    const auto data = dir / "data";
    platform::HostOptions o;
    o.headless = true;
    o.frames = 1;
    o.dataDir = data;
    {
        platform::Host holder(o);
        ASSERT_TRUE(holder.Init());
        const Program p = RunGame("--headless --frames 1 --data-dir " + data.string());
        EXPECT_EQ(p.exit, 1);
        EXPECT_NE(p.err.find(data.string()), std::string::npos) << p.err;
        EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << p.err;
        platform::PrefStore::Instance().Reset();
    }
    EXPECT_EQ(RunGame("--headless --frames 1 --data-dir " + data.string()).exit, 0);
}

}  // namespace

namespace {

// The services' keys are build settings: the services get them, and no log line, journal entry or file of
// the data folder holds them. The test build sets the attribution key (scripts/test).
TEST_F(DataFolderTest, TheServiceKeysOfTheBuildReachNoLogJournalOrFileOfAFullRun) {
    const std::string key = Tervalo::AppsFlyerManager::BuildDevKey();
    ASSERT_FALSE(key.empty()) << "the test build sets KLONDIKE_ATTRIBUTION_DEV_KEY";
    const auto data = dir / "data";
    {
        GameRun run(data, kPastTheCurtain + 60);
        Tervalo::GameAdHelper::ResetForTests();  // the services as at a launch
        ASSERT_EQ(run.Play(), 0);
        EXPECT_TRUE(Tervalo::SimAttributionService::Instance().hasDevKey()) << "the service has it";
        const std::string journal = Tervalo::ServiceJournal::Text();
        EXPECT_NE(journal.find("attribution.Start devKey=***"), std::string::npos) << journal;
        EXPECT_EQ(journal.find(key), std::string::npos);
    }
    for (const char* file : {"klondike.log", "analytics.jsonl", "services-state.json"}) {
        SCOPED_TRACE(file);
        const std::string text = ReadAll(data / file);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find(key), std::string::npos);
    }
    std::ifstream events(data / "analytics.jsonl");
    int lines = 0;
    for (std::string line; std::getline(events, line); ++lines)
        EXPECT_NO_THROW(platform::ParseJson(line)) << line;
    EXPECT_GT(lines, 0);
}

}  // namespace

namespace {

// A player's first run has no simulation file: the start-up polls the referrer for its 3 s, ends, and
// the ads take the packaged configuration; nothing of it is an error.
TEST_F(DataFolderTest, WithoutASimulationFileTheStartUpEndsOnThePackagedAdConfiguration) {
    const auto data = dir / "data";
    testsupport::LogCapture log;
    {
        GameRun run(data, kPastTheCurtain + 60);
        Tervalo::GameAdHelper::ResetForTests();  // the services as at a launch
        ASSERT_EQ(run.Play(), 0);
        EXPECT_TRUE(GameRun::TableDealt());
        EXPECT_TRUE(Tervalo::GameAdHelper::StartupEnded());
        EXPECT_TRUE(Tervalo::GameAdHelper::GetFirebaseInit());
        const auto& config = Tervalo::AdManager::Instance().GetConfig();
        ASSERT_TRUE(config.has_value()) << "the ad manager started";
        ASSERT_EQ(config->ad_strategy.size(), 2u);
        EXPECT_EQ(config->ad_strategy[0].ad_type, "admax");
        EXPECT_EQ(config->show_interstitial_after_play, 2);
        EXPECT_EQ(platform::PrefStore::Instance().GetString("Prefs_FirstChannel"), "googleplay");
        EXPECT_NE(Tervalo::ServiceJournal::Text().find("gameAnalytics.Initialize gameKey=sim-ga-game-key"),
                  std::string::npos);
    }
    for (const auto& line : log.lines) {
        EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
        EXPECT_NE(line.level, platform::LogLevel::Warning) << line.text;
    }
}

}  // namespace

namespace {

// A service that never answers or a configuration text that is no JSON holds neither the deal nor the
// start-up's end.
TEST_F(DataFolderTest, AFaultOfTheSimulatedServicesHoldsNeitherTheDealNorTheStartUpsEnd) {
    struct Case {
        const char* sim;
        int frames;
    };
    const Case cases[] = {
        {R"({"dependencyCheck":{"status":"never"}})", kPastTheCurtain + 600},
        {R"({"remote":{"googleplay_1":"{"}})", kPastTheCurtain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sim);
        testsupport::TempDir folder;
        const auto data = folder / "data";
        std::filesystem::create_directories(data);
        std::ofstream(data / "services-sim.json") << c.sim;
        GameRun run(data, c.frames);
        Tervalo::GameAdHelper::ResetForTests();
        int heard = 0;
        Tervalo::GameAdHelper::_firebaseInitComplete.Add([&] { ++heard; });
        testsupport::LogCapture log;
        ASSERT_EQ(run.Play(), 0);
        EXPECT_TRUE(GameRun::TableDealt());
        EXPECT_TRUE(Tervalo::GameAdHelper::StartupEnded());
        EXPECT_EQ(heard, 1);
        // The ad manager went with the run's world: its log tells the configuration it was given.
        EXPECT_TRUE(log.Contains("GetLocal curConfig.IsValid : True")) << "the packaged configuration";
    }
}

}  // namespace
