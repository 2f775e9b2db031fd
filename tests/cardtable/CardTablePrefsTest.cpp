// The card table's preferences: owned cosmetics, the best-ten lists, the stored state and draw mode.
#include <gtest/gtest.h>

#include "cardtable/GameSaveHelper.h"
#include "cardtable/GameScoreTime.h"
#include "platform/json/Json.h"
#include "support/CardTableDriver.h"
#include "support/LogCapture.h"

using QVSdk::QVPlayerPrefs;
using Tervalo::GameSaveHelper;
using Tervalo::PrefsKey;
using testsupport::CardTableDriver;

namespace {

using Owned = std::vector<std::string>;

// Parses the preference text directly instead of going through GameSaveHelper, so a check can tell
// what was persisted from what a getter only holds in memory.
Owned Stored(std::string_view key) {
    return platform::ReadJson<Owned>(QVPlayerPrefs::GetString(key));
}

}  // namespace

// The steps build on one stored list, so their order matters. The default owns entry 0 alone;
// granting 2 leaves 1 and 3 free, and the random grants further down depend on exactly that.
TEST(CardTablePrefsTest, OwnedListsStartWithTheirDefaultsAndGrantOneEntryAtATime) {
    CardTableDriver table;
    EXPECT_EQ(GameSaveHelper::GetCardWinAniHave(), (Owned{"1", "0", "0", "0"}));
    EXPECT_EQ(Stored(PrefsKey::Card_Win_Ani), (Owned{"1", "0", "0", "0"})) << "written on the first read";
    EXPECT_TRUE(GameSaveHelper::SetCardWinAniHave(2, true));
    EXPECT_EQ(Stored(PrefsKey::Card_Win_Ani), (Owned{"1", "0", "1", "0"}));
    EXPECT_FALSE(GameSaveHelper::SetCardWinAniHave(2, true)) << "already owned";
    EXPECT_FALSE(GameSaveHelper::SetCardWinAniHave(9, true)) << "outside the list";
    EXPECT_TRUE(GameSaveHelper::SetCardWinAniHave(3, false)) << "a free entry answers true";
    EXPECT_EQ(Stored(PrefsKey::Card_Win_Ani), (Owned{"1", "0", "1", "0"})) << "but stays free";

    // With the list at 1,0,1,0 the first random grant must report 1 or 3, and the second takes the
    // other. The third finds nothing free, returns false and sets index to -1, so a caller has to
    // check the result before using the index.
    int index = 0;
    EXPECT_TRUE(GameSaveHelper::SetRandomCardWinAniHave(index));
    EXPECT_TRUE(index == 1 || index == 3);
    EXPECT_TRUE(GameSaveHelper::SetRandomCardWinAniHave(index));
    EXPECT_FALSE(GameSaveHelper::SetRandomCardWinAniHave(index));
    EXPECT_EQ(index, -1);
    EXPECT_EQ(Stored(PrefsKey::Card_Win_Ani), (Owned{"1", "1", "1", "1"}));
}

// Lists of two and six entries come back with 11, while a list of seven keeps its length. Reading
// must not rewrite the preference; the wide form reaches the store only with the next grant.
TEST(CardTablePrefsTest, OldShortCardBackListsAreWidened) {
    struct Case {
        Owned stored;
        size_t size;
    };
    const std::vector<Case> cases{
        {{"1", "0", "1", "0", "0", "0"}, 11},
        {{"1", "0", "1", "0", "0", "0", "1"}, 7},
        {{"1", "1"}, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.size());
        CardTableDriver table;
        QVPlayerPrefs::SetString(PrefsKey::Card_Back_Style, platform::WriteJson(c.stored));
        const auto got = GameSaveHelper::GetCardBackHave();
        // This must be an ASSERT: the std::equal below is given an end for the stored list only,
        // and would read past a shorter result.
        ASSERT_EQ(got.size(), c.size);
        EXPECT_TRUE(std::equal(c.stored.begin(), c.stored.end(), got.begin())) << "stored entries come first";
        EXPECT_EQ(Stored(PrefsKey::Card_Back_Style), c.stored) << "widened in memory only";
        // In the third case entry 1 is already owned, so the list has to be stored at its wide
        // size even when the grant adds nothing new.
        GameSaveHelper::SetCardBackHave(1, true);
        EXPECT_EQ(Stored(PrefsKey::Card_Back_Style).size(), c.size) << "the next grant stores it wide";
    }
    CardTableDriver table;
    EXPECT_EQ(GameSaveHelper::GetCardBackHave().size(), 11u) << "a new player's list";
}

// The lists are filled in order, and ownership is judged within the style being filled. Group 0
// starts complete with 52 ids, so the first grants go to group 1, although group 0 already holds
// those same ids.
TEST(CardTablePrefsTest, CardFrontsFillTheFirstStyleThatIsNotComplete) {
    CardTableDriver table;
    const auto groups = GameSaveHelper::GetCardFrontStyleHaveCount();
    ASSERT_EQ(groups.size(), 5u);
    EXPECT_EQ(groups[0].size(), 52u);
    for (int k = 1; k < 5; ++k) EXPECT_TRUE(groups[static_cast<size_t>(k)].empty());
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::Card_Front_StyleCount),
              GameSaveHelper::DefaultCardFrontStyleText());

    EXPECT_TRUE(GameSaveHelper::AddCardFrontStyleHaveCount(7));
    auto after = GameSaveHelper::GetCardFrontStyleHaveCount();
    EXPECT_EQ(after[1], std::vector<int>{7});
    EXPECT_EQ(after[0].size(), 52u);
    EXPECT_TRUE(after[2].empty());
    EXPECT_FALSE(GameSaveHelper::AddCardFrontStyleHaveCount(7)) << "owned already";
    // Id 7 is already in group 1 and comes up while that group is still incomplete, so it is
    // refused instead of spilling into group 2. The other 51 ids bring the group to exactly 52.
    for (int id = 0; id < 52; ++id) GameSaveHelper::AddCardFrontStyleHaveCount(id);
    after = GameSaveHelper::GetCardFrontStyleHaveCount();
    EXPECT_EQ(after[1].size(), 52u);
    // Id 9 was granted to group 1 in the loop, yet it is accepted again because that group is now
    // full and filling has moved on to group 2.
    EXPECT_TRUE(GameSaveHelper::AddCardFrontStyleHaveCount(9));
    EXPECT_EQ(GameSaveHelper::GetCardFrontStyleHaveCount()[2], std::vector<int>{9}) << "then the next style";
}

// No getter runs before the grant here, so the grant itself has to begin with a full group 0. If
// it began with empty groups, id 3 would land in group 0.
TEST(CardTablePrefsTest, AFrontGrantOnAFreshStoreStartsFromTheDefault) {
    CardTableDriver table;
    EXPECT_TRUE(GameSaveHelper::AddCardFrontStyleHaveCount(3));
    EXPECT_EQ(GameSaveHelper::GetCardFrontStyleHaveCount()[1], std::vector<int>{3});
}

TEST(CardTablePrefsTest, BestTenListsRoundTripAndAbsentListsStayNull) {
    CardTableDriver table;
    Tervalo::ShareData::allThreeScoreTimeArr = std::vector<Tervalo::ScroeTime>{{2400, "2024/3/1", "9:5", 17}};
    GameSaveHelper::SaveScoreTime();
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::Scroe_seven_1), "null");
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::Scroe_seven_3),
              R"([{"scroe":2400,"dateTimeStr":"2024/3/1","timeStr":"9:5","playTime":17}])");

    // Read back at start-up; a stored null leaves the table's own list.
    Tervalo::ShareData::allOneScoreTimeArr = std::vector<Tervalo::ScroeTime>{{1, "x", "y", 1}};
    // Emptied so that the value checked after loading can only have come from the stored text.
    Tervalo::ShareData::allThreeScoreTimeArr.reset();
    CardTableDriver::Logic().LoadLatelyGame();
    ASSERT_TRUE(Tervalo::ShareData::allThreeScoreTimeArr.has_value());
    EXPECT_EQ(Tervalo::ShareData::allThreeScoreTimeArr->front().playTime, 17);
    // The save above wrote "null" for this list, so the entry placed in memory afterwards, with
    // score 1, must survive the load.
    EXPECT_EQ(Tervalo::ShareData::allOneScoreTimeArr->front().scroe, 1);

    // A damaged list is one error line, and the start goes on.
    QVPlayerPrefs::SetString(PrefsKey::Scroe_seven_1, "[{\"scroe\":");
    // Capturing begins right before the load, so the count of one covers that call alone.
    testsupport::LogCapture log;
    EXPECT_NO_THROW(CardTableDriver::Logic().LoadLatelyGame());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
}

TEST(CardTablePrefsTest, StateAndDrawModeDefaults) {
    CardTableDriver table;
    EXPECT_EQ(GameSaveHelper::GetGameState(), 0);
    EXPECT_EQ(GameSaveHelper::GetGameDifficulty(), 1);
    // SetGameDifficulty takes no argument. The 3 read back afterwards comes from the setting
    // stored here, which the game's own value takes over only when that call is made.
    QVPlayerPrefs::SetInt(PrefsKey::Setting_Difficulty, 3);
    GameSaveHelper::SetGameDifficulty();
    EXPECT_EQ(GameSaveHelper::GetGameDifficulty(), 3);
}
