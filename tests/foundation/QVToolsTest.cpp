/*
 * Checks a set of independent helpers: time formatting, text files, file copies, enum parsing,
 * drag threshold, host callbacks and lookup by tag. Tables of inputs pin the edge cases, and raw
 * byte helpers look at files without going through the code being checked. The screen and
 * move-to-back helpers keep callbacks between calls, so their tests clear them before the locals
 * they capture go away.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/QVLog.h"
#include "foundation/QVTools.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using QVSdk::QVTools;

namespace {
enum class Shade { Light, Dark, PitchBlack };

// Binary mode keeps a byte-order mark and line ends visible. A file that cannot be opened reads as
// an empty string.
std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}
}  // namespace

// ParseEnum finds the names through this specialisation, so it has to stand before the first
// ParseEnum<Shade> call, and outside the unnamed namespace because it belongs to QVSdk.
template <>
struct QVSdk::EnumNames<Shade> {
    static constexpr std::array<std::pair<std::string_view, Shade>, 3> items{
        {{"Light", Shade::Light}, {"Dark", Shade::Dark}, {"PitchBlack", Shade::PitchBlack}}};
};

TEST(QVToolsTest, TimeString) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Hours appear only when they are not zero, and two digits are a minimum, so 360000 seconds
    // give 100 hours. Division truncates toward zero, so -61 splits into -1 minute and -1 second
    // and both parts carry the sign.
    const Case cases[] = {
        {0, "00:00"},       {59, "00:59"},        {61, "01:01"},         {3599, "59:59"},
        {3600, "01:00:00"}, {3661, "01:01:01"},   {360000, "100:00:00"}, {-61, "-01:-01"},
        {-3599, "-59:-59"}, {-3600, "-01:00:00"}, {86399, "23:59:59"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(QVTools::TimeString(c.seconds), c.text);
    }
}

TEST(QVToolsTest, UnixTimestampIsWholeSecondsAnd64Bit) {
    using namespace std::chrono;
    const system_clock::time_point epoch{};
    struct Case {
        system_clock::time_point at;
        int64_t seconds;
    };
    // Fractions are cut, not rounded: 1999 milliseconds are 1 second.
    const Case cases[] = {
        {epoch + seconds(1), 1},
        {epoch + milliseconds(1999), 1},
        {epoch + seconds(2147483648LL), 2147483648LL},  // 2038-01-19 03:14:08, one past 32 bits
        {epoch + seconds(4102444800LL), 4102444800LL},  // 2100-01-01
    };
    for (const auto& c : cases) EXPECT_EQ(QVTools::UnixTimestamp(c.at), c.seconds);
    const int64_t now = QVTools::UnixTimestamp();
    // The form without an argument reads the clock, so only a lower bound can be checked.
    EXPECT_GT(now, 1700000000);
}

TEST(QVToolsTest, TextFilesAreUtf8BothWays) {
    testsupport::TempDir dir;
    const std::string text = "Zoë — 中文 — عربي\nline 2";
    QVTools::WriteTextFile(dir / "a.txt", text);
    EXPECT_EQ(ReadBytes(dir / "a.txt"), text);  // no byte-order mark written
    EXPECT_EQ(QVTools::LoadTextFile(dir / "a.txt"), text);
    WriteBytes(dir / "bom.txt", "\xEF\xBB\xBF" + text);
    EXPECT_EQ(QVTools::LoadTextFile(dir / "bom.txt"), text);
    QVTools::WriteTextFile(dir / "a.txt", "short");
    EXPECT_EQ(QVTools::LoadTextFile(dir / "a.txt"), "short");  // replaced, not appended or overlaid

    // An empty path means nothing to do in both directions, while a path that names something
    // unreachable throws. Writing does not create missing parent folders.
    EXPECT_EQ(QVTools::LoadTextFile(""), std::nullopt);
    EXPECT_NO_THROW(QVTools::WriteTextFile("", "x"));
    EXPECT_THROW(QVTools::LoadTextFile(dir / "missing.txt"), std::filesystem::filesystem_error);
    EXPECT_THROW(QVTools::WriteTextFile(dir / "no-folder" / "x.txt", "x"), std::filesystem::filesystem_error);
}

TEST(QVToolsTest, CopyFileAnswersTheCopysOwnResult) {
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    WriteBytes(dir / "src", "new");
    WriteBytes(dir / "dst", "old");
    EXPECT_TRUE(QVTools::CopyFile(dir / "src", dir / "dst"));
    EXPECT_EQ(ReadBytes(dir / "dst"), "new");
    EXPECT_TRUE(log.Contains("Copy Success ! " + (dir / "dst").string()));

    // A missing source is an ordinary answer: false, a log line, and the destination left
    // untouched. Failures of the copy itself throw instead.
    EXPECT_FALSE(QVTools::CopyFile(dir / "none", dir / "dst"));
    EXPECT_TRUE(log.Contains("file not exists srcFilename : " + (dir / "none").string()));
    EXPECT_EQ(ReadBytes(dir / "dst"), "new");

    // A destination that exists but cannot be written: the stale file there must not pass for a copy.
    std::filesystem::create_directories(dir / "dir-dst");
    EXPECT_THROW(QVTools::CopyFile(dir / "src", dir / "dir-dst"), std::filesystem::filesystem_error);
}

TEST(QVToolsTest, MinAtIntList) {
    EXPECT_EQ(QVTools::MinAtIntList(std::vector<int>{3}), 3);
    EXPECT_EQ(QVTools::MinAtIntList(std::vector<int>{3, -2, 7, -2}), -2);
    // An empty list has no smallest element, so it throws instead of giving a number a caller
    // might use.
    EXPECT_THROW(QVTools::MinAtIntList(std::vector<int>{}), std::out_of_range);
}

TEST(QVToolsTest, ParseEnumIgnoresLetterCase) {
    EXPECT_EQ(QVTools::ParseEnum<Shade>("Dark"), Shade::Dark);
    EXPECT_EQ(QVTools::ParseEnum<Shade>("pitchblack"), Shade::PitchBlack);
    EXPECT_EQ(QVTools::ParseEnum<Shade>("LIGHT"), Shade::Light);
    EXPECT_THROW(QVTools::ParseEnum<Shade>("Grey"), std::invalid_argument);
    // The whole name has to match; a prefix of Dark is not enough.
    EXPECT_THROW(QVTools::ParseEnum<Shade>("Dar"), std::invalid_argument);
}

TEST(QVToolsTest, DragThresholdIsDensityOverTenRoundedUp) {
    struct Case {
        float dpi;
        int threshold;
    };
    // 401 / 10 is 40.1 and becomes 41, 96 / 10 is 9.6 and becomes 10, while exact tenths stay as
    // they are.
    const Case cases[] = {{420, 42}, {401, 41}, {400, 40}, {96, 10}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        // No row expects -1, so this value would show that the callback was never called.
        int applied = -1;
        QVTools::SetScreenInput([&] { return c.dpi; }, [&](int t) { applied = t; });
        QVTools::SetThreshold();
        EXPECT_EQ(applied, c.threshold);
    }
    // Both callbacks refer to locals of the loop by reference, so they must be dropped here. Empty
    // ones also make SetThreshold do nothing.
    QVTools::SetScreenInput({}, {});
    EXPECT_NO_THROW(QVTools::SetThreshold());
}

TEST(QVToolsTest, MoveToBackGoesToTheHostSide) {
    int calls = 0;
    QVTools::SetMoveToBack([&] { ++calls; });
    QVTools::OnAndroidMoveToBack();
    EXPECT_EQ(calls, 1);
    // Drops the callback that refers to the local counter; without one the call is a quiet no-op.
    QVTools::SetMoveToBack({});
    EXPECT_NO_THROW(QVTools::OnAndroidMoveToBack());
    EXPECT_FALSE(QVTools::IsiPad());
}

namespace {
struct Marker : platform::Component {
    int id = 0;
};
}  // namespace

TEST(QVToolsTest, GetComponentWithTag) {
    testsupport::WorldFixtureGuard world;
    auto& w = platform::World::Instance();
    auto* plain = w.CreateObject("Plain");
    plain->SetTag("GameBgMusic");
    auto* tagged = w.CreateObject("Music");
    tagged->SetTag("Other");
    tagged->AddComponent<Marker>()->id = 7;
    EXPECT_EQ(QVTools::GetComponentWithTag<Marker>("Nobody"), nullptr);
    EXPECT_EQ(QVTools::GetComponentWithTag<Marker>("GameBgMusic"), nullptr);  // tagged but without one
    // Guards the dereference on the next line.
    ASSERT_NE(QVTools::GetComponentWithTag<Marker>("Other"), nullptr);
    EXPECT_EQ(QVTools::GetComponentWithTag<Marker>("Other")->id, 7);
}
