/*
 * Checks a store of integers, floats and strings that is shared as one instance and kept in a JSON
 * file. Open replaces what is in memory with what the file holds, setters and deletes change
 * memory, and Flush writes it out, so tests reopen the same path to see what reached the disk. The
 * later tests feed it damaged files, paths that are not files, and a writer process killed in
 * mid-work. They check the values that survive, the error lines logged and the copies kept aside.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "platform/prefs/PrefStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using platform::LogLevel;
using platform::PrefStore;

namespace {
class PrefStoreTest : public ::testing::Test {
protected:
    // The instance outlives each test, so it is reset here, before the destructor of dir runs.
    void TearDown() override { PrefStore::Instance().Reset(); }
    testsupport::TempDir dir;
};

// Calling rfind with position 0 can match only at the start of the name, so this counts file names
// with that prefix; each true comparison adds 1.
int DamagedCopies(const std::filesystem::path& folder) {
    int kept = 0;
    for (auto& e : std::filesystem::directory_iterator(folder))
        kept += e.path().filename().string().rfind("prefs.json.damaged-", 0) == 0;
    return kept;
}
}  // namespace

TEST_F(PrefStoreTest, ValuesRoundTripThroughTheFile) {
    auto& s = PrefStore::Instance();
    s.Open(dir / "prefs.json");
    s.SetInt("Coin", -42);
    s.SetFloat("Volume", 0.4f);
    // The quotes and the newline need escaping in JSON, and the ë takes more than one byte.
    s.SetString("Name", "Zoë, \"quoted\"\n");
    ASSERT_TRUE(s.Flush());
    // Reopening drops the values in memory, so the reads below show what the file holds.
    s.Open(dir / "prefs.json");
    EXPECT_EQ(s.GetInt("Coin"), -42);
    // Compared exactly: the text in the file must give back the very same float.
    EXPECT_EQ(s.GetFloat("Volume"), 0.4f);
    EXPECT_EQ(s.GetString("Name"), "Zoë, \"quoted\"\n");
    EXPECT_TRUE(s.HasKey("Coin"));
    EXPECT_FALSE(s.HasKey("Missing"));
    EXPECT_EQ(s.GetInt("Missing", 7), 7);
    EXPECT_EQ(s.GetInt("Name", 3), 3);  // a text is not an integer
}

TEST_F(PrefStoreTest, UnflushedWritesAreNotOnDisk) {
    auto& s = PrefStore::Instance();
    s.Open(dir / "prefs.json");
    s.SetInt("A", 1);
    // Opening again without a Flush discards the pending write instead of saving it.
    s.Open(dir / "prefs.json");
    EXPECT_FALSE(s.HasKey("A"));
}

TEST_F(PrefStoreTest, DeleteKeyAndDeleteAll) {
    auto& s = PrefStore::Instance();
    s.Open(dir / "prefs.json");
    s.SetInt("A", 1);
    s.SetInt("B", 2);
    s.DeleteKey("A");
    ASSERT_TRUE(s.Flush());
    s.Open(dir / "prefs.json");
    EXPECT_FALSE(s.HasKey("A"));
    EXPECT_TRUE(s.HasKey("B"));
    s.DeleteAll();
    ASSERT_TRUE(s.Flush());
    s.Open(dir / "prefs.json");
    EXPECT_FALSE(s.HasKey("B"));
}

TEST_F(PrefStoreTest, DamagedFileStartsEmptyWithOneErrorLineAndIsKept) {
    // In order: JSON cut short, no JSON at all, valid JSON that is not an object, a format number
    // other than 1 around a good entry, and values that are not an object.
    const std::vector<std::string> damaged = {
        "{\"format\":1,\"values\":{\"A\":{\"t\":\"i\",\"v\":", "garbage", "[1,2,3]",
        "{\"format\":2,\"values\":{\"A\":{\"t\":\"i\",\"v\":1}}}", "{\"format\":1,\"values\":[1]}"};
    for (const auto& text : damaged) {
        SCOPED_TRACE(text);
        // A folder of its own for each text keeps the count of damaged copies at one per case.
        testsupport::TempDir d;
        { std::ofstream(d / "prefs.json") << text; }
        testsupport::LogCapture log;
        PrefStore::Instance().Open(d / "prefs.json");
        EXPECT_FALSE(PrefStore::Instance().HasKey("A"));
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_EQ(DamagedCopies(d.path()), 1);
        // A file that can't be used at all is moved away, so nothing is left under the store's own
        // name.
        EXPECT_FALSE(std::filesystem::exists(d / "prefs.json"));
    }
}

// One bad entry costs that entry: the rest is read, the file as found is copied aside, one error line names
// the bad keys, and the next flush leaves a store that reads whole, so the next start says nothing.
TEST_F(PrefStoreTest, UnreadableEntriesAreSetAsideAndTheRestIsRead) {
    const std::string good =
        R"("Coin":{"t":"i","v":7},"Name":{"t":"s","v":"Zo\u00eb"},"Volume":{"t":"f","v":0.5})";
    struct Case {
        const char* what;
        std::string entries;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"unknown type", R"("Bad":{"t":"x","v":1})", {"Bad"}},
        {"no value", R"("Bad":{"t":"i"})", {"Bad"}},
        {"no type", R"("Bad":{"v":1})", {"Bad"}},
        {"a text for an integer", R"("Bad":{"t":"i","v":"seven"})", {"Bad"}},
        {"not an entry", R"("Bad":5)", {"Bad"}},
        {"several", R"("B1":{"t":"q","v":1},"B2":[],"B3":{"t":"s","v":3})", {"B1", "B2", "B3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir d;
        const std::string text = R"({"format":1,"values":{)" + good + "," + c.entries + "}}";
        { std::ofstream(d / "prefs.json") << text; }
        testsupport::LogCapture log;
        auto& s = PrefStore::Instance();
        // Open still succeeds here, because the readable entries make the store usable.
        ASSERT_TRUE(s.Open(d / "prefs.json"));
        EXPECT_EQ(s.GetInt("Coin"), 7);
        EXPECT_EQ(s.GetString("Name"), "Zo\u00eb");
        EXPECT_EQ(s.GetFloat("Volume"), 0.5f);
        for (const auto& key : c.keys) EXPECT_FALSE(s.HasKey(key)) << key;
        EXPECT_EQ(s.setAsideKeys(), c.keys);
        // Must be an ASSERT, since lines[0] is indexed below.
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        for (const auto& key : c.keys)
            EXPECT_NE(log.lines[0].text.find(key + ": "), std::string::npos) << key;
        ASSERT_FALSE(s.damagedCopy().empty());
        EXPECT_NE(log.lines[0].text.find(s.damagedCopy().string()), std::string::npos);
        std::ifstream copy(s.damagedCopy(), std::ios::binary);
        // The copy matches the original byte for byte, bad entries included, so nothing of them is
        // lost when Flush rewrites the file.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), text);

        ASSERT_TRUE(s.Flush());
        testsupport::LogCapture again;
        ASSERT_TRUE(s.Open(d / "prefs.json"));
        // No line of any level is expected: the flush wrote the good entries alone.
        EXPECT_EQ(again.lines.size(), 0u);
        EXPECT_TRUE(s.setAsideKeys().empty());
        EXPECT_TRUE(s.damagedCopy().empty());
        EXPECT_EQ(s.GetInt("Coin"), 7);
        // Still the copy from the first Open; the second added none.
        EXPECT_EQ(DamagedCopies(d.path()), 1);
    }
}

// A store path that is a folder, a named pipe or a device is refused at once with one error line naming it
// (reading a pipe would wait for ever), and nothing is ever written there.
TEST_F(PrefStoreTest, APathThatIsNoFileIsRefused) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* kind;
    };
    // The device case is a symbolic link, so the kind has to be judged by what the link points to.
    // Reading /dev/zero would never reach an end.
    const Case cases[] = {
        {"folder", [](const auto& p) { std::filesystem::create_directory(p); }, "a folder"},
        {"pipe", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "a named pipe"},
        {"device", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); }, "a device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = dir / c.name;
        c.make(path);
        testsupport::LogCapture log;
        auto& s = PrefStore::Instance();
        EXPECT_FALSE(s.Open(path));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, LogLevel::Error);
        EXPECT_NE(log.lines[0].text.find(path.string() + " is " + c.kind), std::string::npos)
            << log.lines[0].text;
        EXPECT_TRUE(s.file().empty());
        s.SetInt("A", 1);
        // With no file behind the store, Flush has nothing to write and still reports success.
        EXPECT_TRUE(s.Flush());
        // Catches a Flush that would have replaced the folder, pipe or link with a regular file.
        EXPECT_FALSE(std::filesystem::is_regular_file(path));
        EXPECT_EQ(DamagedCopies(dir.path()), 0);
    }
}

// A writer killed at random moments never leaves a store that reads as an error or as a torn mix.
TEST_F(PrefStoreTest, SurvivesWriterKilledAtRandomMoments) {
    const auto file = dir / "prefs.json";
    // A fixed seed repeats the same delays in each run, though the point the child has reached
    // still varies.
    std::mt19937 rng(12345);
    for (int round = 0; round < 40; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto& s = PrefStore::Instance();
            s.Open(file);
            // Goes on from the last stored count, so the rounds build on one another's file.
            int i = s.GetInt("counter", 0);
            // The child never leaves this loop, so it can't return into the test runner; the kill
            // is what ends it.
            for (;;) {
                ++i;
                s.SetInt("counter", i);
                // Length and letter both follow from the counter: 27 gives 1027 times 'b'. A blob
                // from one flush beside a counter from another would not match.
                s.SetString("blob", std::string(static_cast<size_t>(1000 + i % 5000),
                                                static_cast<char>('a' + i % 26)));
                s.Flush();
            }
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(500, 20000)(rng)));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the writer is really gone, so that nothing else touches the file while it is
        // read.
        waitpid(child, &status, 0);

        testsupport::LogCapture log;
        auto& s = PrefStore::Instance();
        s.Open(file);
        ASSERT_EQ(log.Count(LogLevel::Error), 0u) << "round " << round;
        // A child killed before its first flush leaves no counter, which is a valid outcome.
        if (s.HasKey("counter")) {
            const int i = s.GetInt("counter");
            EXPECT_EQ(s.GetString("blob"),
                      std::string(static_cast<size_t>(1000 + i % 5000), static_cast<char>('a' + i % 26)));
        }
    }
}

// The error line of a damaged file names the file and where it was kept, quoting no more than a short
// excerpt however much of the file the parser read; the copy's place is there for the game's notice.
TEST_F(PrefStoreTest, DamagedFileLineQuotesAShortExcerpt) {
    const std::string longText(3000, 'x');
    const std::vector<std::string> damaged = {
        "{\"format\":1,\"values\":{\"Blob\":{\"t\":\"s\",\"v\":\"" + longText,  // cut inside a long text
        "{\"format\":1,\"values\":{\"" + std::string(1500, 'y') + "\u00e9\u00e9\u00e9" + longText,
        std::string(4000, '{'),
    };
    for (const auto& text : damaged) {
        // The texts run to thousands of characters, so the trace shows just their start.
        SCOPED_TRACE(text.substr(0, 40));
        testsupport::TempDir d;
        { std::ofstream(d / "prefs.json") << text; }
        testsupport::LogCapture log;
        auto& s = PrefStore::Instance();
        s.Open(d / "prefs.json");
        ASSERT_EQ(log.lines.size(), 1u);
        const std::string& line = log.lines[0].text;
        // Allows 300 characters besides the two paths, the file's and the copy's, since their
        // length depends on the temporary folder.
        EXPECT_LT(line.size(), 300u + 2 * (d / "prefs.json").string().size()) << line;
        EXPECT_NE(line.find((d / "prefs.json").string()), std::string::npos);
        EXPECT_FALSE(s.damagedCopy().empty());
        EXPECT_NE(line.find(s.damagedCopy().string()), std::string::npos);
        EXPECT_TRUE(std::filesystem::exists(s.damagedCopy()));
    }
    // A readable file leaves no copy behind it.
    testsupport::TempDir d;
    // The folder is new and holds no prefs.json; the copy's path from the last case must be
    // forgotten by this Open.
    PrefStore::Instance().Open(d / "prefs.json");
    EXPECT_TRUE(PrefStore::Instance().damagedCopy().empty());
}
