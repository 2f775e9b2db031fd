// The played-deal record: stored per draw mode, read at start, written at every recorded pick.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "DealSourceTest.h"
#include "platform/json/Json.h"

using dealtest::CodeFor;
using platform::LogLevel;
using platform::PrefStore;

namespace {
class LevelRecordTest : public dealtest::DealSourceTest {
protected:
    void SetUp() override {
        DealSourceTest::SetUp();
        UseTables({{"Level_1", dealtest::Rows(1, 8)}, {"Level_3", dealtest::Rows(3, 5)}});
    }
};

std::string Code(int mode, int id) {
    return std::to_string(CodeFor(mode, id));
}
}  // namespace

TEST_F(LevelRecordTest, StoredRecordIsReadAndItsCodesLeaveTheCache) {
    Store(1, "[" + Code(1, 2) + "," + Code(1, 5) + "," + Code(1, 2) + ",424242]");
    Store(3, "[" + Code(3, 1) + "]");
    auto& m = Start();
    EXPECT_EQ(m.cachePlayedForLvCode[1],
              (std::vector<int>{CodeFor(1, 2), CodeFor(1, 5), CodeFor(1, 2), 424242}));
    // One occurrence per entry; codes that are not cached are skipped.
    EXPECT_EQ(m.cache[1], (std::vector<int>{CodeFor(1, 1), CodeFor(1, 3), CodeFor(1, 4), CodeFor(1, 6),
                                            CodeFor(1, 7), CodeFor(1, 8)}));
    EXPECT_EQ(m.cache[3].size(), 4u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(LevelRecordTest, UnreadableStoredRecordsGiveAnEmptyRecord) {
    struct Case {
        std::optional<std::string> stored;
        std::vector<int> record;
        bool error;
    };
    const Case cases[] = {
        {std::nullopt, {}, false}, {"", {}, false},
        {"[]", {}, false},         {"[12,5,301]", {12, 5, 301}, false},
        {" [ 7 ] ", {7}, false},   {"not json", {}, true},
        {"[1,2", {}, true},        {"{\"Items\":[1]}", {}, true},
        {"[1,\"x\"]", {}, true},   {"12", {}, true},
    };
    for (const auto& c : cases) {
        platform::World::Reset();
        PrefStore::Instance().DeleteAll();
        if (c.stored) Store(1, *c.stored);
        log.lines.clear();
        auto& m = Start();
        const std::string name = c.stored.value_or("<absent>");
        EXPECT_EQ(m.cachePlayedForLvCode[1], c.record) << name;
        EXPECT_EQ(log.Count(LogLevel::Error), c.error ? 1u : 0u) << name;
        EXPECT_EQ(m.cache[1].size(), 8u) << name;  // none of these codes is a cached one
        // The end of the app writes a record with entries back; any other stored text stays as it was.
        platform::World::Reset();
        EXPECT_EQ(Stored(1), c.record.empty() ? name : platform::WriteJson(c.record)) << name;
    }
}

TEST_F(LevelRecordTest, RecordIsWrittenAtEveryPick) {
    auto& m = Start();
    SetClassicGames(1);
    std::string expected = "[";
    for (int pick = 0; pick < 3; ++pick) {
        auto level = m.GetEaseLevel(1);
        ASSERT_TRUE(level);
        expected += (pick ? "," : "") + std::to_string(level->Code);
        EXPECT_EQ(Stored(1), expected + "]") << "pick " << pick;
    }
    EXPECT_EQ(Stored(3), "<absent>");
    auto three = m.GetEaseLevel(3);
    ASSERT_TRUE(three);
    EXPECT_EQ(Stored(3), "[" + std::to_string(three->Code) + "]");
}

TEST_F(LevelRecordTest, RecordSurvivesARestart) {
    auto& m = Start(5);
    std::set<int> played;
    for (int pick = 0; pick < 5; ++pick) played.insert(m.GetEaseLevel(1)->Code);
    const auto record = m.cachePlayedForLvCode[1];

    auto& again = Restart(6);
    EXPECT_EQ(again.cachePlayedForLvCode[1], record);
    EXPECT_EQ(again.cache[1].size(), 3u);
    // The three deals left come next, then the record is full.
    for (int pick = 0; pick < 3; ++pick) EXPECT_TRUE(played.insert(again.GetEaseLevel(1)->Code).second);
    EXPECT_EQ(played.size(), 8u);
    EXPECT_TRUE(again.GetIsRandom(1));
}

TEST_F(LevelRecordTest, RecordSurvivesAProcessKilledAfterTheStoreFlushed) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto& m = Start(11);
        const bool picked = m.GetEaseLevel(1) && m.GetEaseLevel(3);
        // The pause of the app flushes the store; then the process dies without its end-of-app save.
        const bool flushed = PrefStore::Instance().Flush();
        if (!picked || !flushed) _exit(3);
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exit " << WEXITSTATUS(status);

    PrefStore::Instance().Open(PrefsFile());
    auto& m = Start();
    ASSERT_EQ(m.cachePlayedForLvCode[1].size(), 1u);
    ASSERT_EQ(m.cachePlayedForLvCode[3].size(), 1u);
    EXPECT_EQ(m.cache[1].size(), 7u);
    EXPECT_EQ(m.cache[3].size(), 4u);
    const int code = m.cachePlayedForLvCode[1].front();
    EXPECT_EQ(std::find(m.cache[1].begin(), m.cache[1].end(), code), m.cache[1].end());
}

TEST_F(LevelRecordTest, FullRecordMeansFreePicksAfterARestartToo) {
    std::string full = "[";
    for (int id = 1; id <= 8; ++id) full += (id > 1 ? "," : "") + Code(1, id);
    Store(1, full + "]");
    auto& m = Start();
    EXPECT_TRUE(m.GetIsRandom(1));
    EXPECT_EQ(m.cache[1].size(), 8u);  // no code removed in free random mode
    for (int pick = 0; pick < 20; ++pick) ASSERT_TRUE(m.GetEaseLevel(1));
    EXPECT_EQ(m.cachePlayedForLvCode[1].size(), 8u);
    EXPECT_EQ(m.cache[1].size(), 8u);
    EXPECT_EQ(Stored(1), full + "]");
}

TEST_F(LevelRecordTest, RecordThatReachesTheCountEarlyRefillsTheCache) {
    // The fixed first-games list deals row 791 twice, so a record can reach the count while codes are cached.
    Store(1, "[" + Code(1, 1) + "," + Code(1, 1) + "," + Code(1, 1) + "," + Code(1, 1) + "," + Code(1, 1) +
                 "," + Code(1, 1) + "]");
    auto& m = Start();
    EXPECT_FALSE(m.GetIsRandom(1));
    EXPECT_EQ(m.cache[1].size(), 7u);
    m.GetEaseLevel(1);
    m.GetEaseLevel(1);  // the record now holds 8 entries
    EXPECT_TRUE(m.GetIsRandom(1));
    // Free picks spread over every active deal, not over the five codes that happened to be left.
    EXPECT_EQ(m.cache[1].size(), 8u);
    std::set<int> later;
    for (int pick = 0; pick < 200; ++pick) later.insert(m.GetEaseLevel(1)->Id);
    EXPECT_EQ(later.size(), 8u);
}

TEST_F(LevelRecordTest, EndOfAppWritesNonEmptyRecordsOnly) {
    Store(3, "garbage kept");
    auto& m = Start();
    m.GetEaseLevel(1);
    const std::string one = Stored(1);
    PrefStore::Instance().DeleteKey("Dog_PlayedLevelCode_1");
    platform::World::Reset();
    EXPECT_EQ(Stored(1), one);             // written again at the end
    EXPECT_EQ(Stored(3), "garbage kept");  // an empty record touches nothing
}
