// The log forms of a prize and of the mission, chest and reward-box rows.
#include <gtest/gtest.h>

#include "foundation/DailyAwardStruct.h"
#include "foundation/EverDailyBoxRewardData.h"
#include "foundation/MissonActivityBoxData.h"
#include "foundation/MissonData.h"

using namespace Tervalo;

namespace {

// Known kinds are written by name, and a value without a name, such as 7, by its number, so an odd
// row can still be recognised in the log. Amounts keep their sign.
TEST(PrizeTextForm, NamesTheKindAndWritesTheAmount) {
    struct Case {
        DailyAwardStruct prize;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{{AwardType::Coin, 150}, "awardType:Coin number:150"},
                                           {{AwardType::Magic, 1}, "awardType:Magic number:1"},
                                           {{AwardType::None, 0}, "awardType:None number:0"},
                                           {{static_cast<AwardType>(7), -2}, "awardType:7 number:-2"}}) {
        EXPECT_EQ(c.prize.ToString(), c.text);
    }
}

TEST(PrizeTextForm, TableRows) {
    MissonData misson;
    misson.Id = 2;
    misson.desc = "Win, twice";
    misson.completeMissonRewardLiveness = 10;
    misson.missonType = 0;
    misson.missonRequireCount = 2;
    // Set only to show that ToString leaves it out. The description, in contrast, is written as it
    // is, comma and spaces included.
    misson.locaKey = "tobrin_Win games";
    EXPECT_EQ(misson.ToString(),
              "Id:2 desc:Win, twice completeMissonRewardLiveness:10 missonType:0 missonRequireCount:2");

    MissonActivityBoxData chest;
    chest.Id = 4;
    chest.requireActivityNumber = 100;
    // An empty list still writes its label, with nothing after it.
    EXPECT_EQ(chest.ToString(), "Id:4 requireActivityNumber:100 boxRewardDatas:");
    // Every entry ends with " | ", the last one too. Weights are written without trailing zeros:
    // 70.0f becomes 70 and 0.5f stays 0.5.
    chest.boxRewardDatas = {{{AwardType::Coin, 200}, 70.0f}, {{AwardType::Magic, 1}, 0.5f}};
    EXPECT_EQ(chest.ToString(),
              "Id:4 requireActivityNumber:100 boxRewardDatas:awardType:Coin number:200 Weight:70 | "
              "awardType:Magic number:1 Weight:0.5 | ");

    EverDailyBoxRewardData box;
    box.ID = 3;
    box.rewardType = 2;
    box.number = 3;
    box.weight = 12.5f;
    // The field is ID but the log label is Id, the same as for the other rows.
    EXPECT_EQ(box.ToString(), "Id:3 rewardType:2 number:3 weight:12.5");
}

}  // namespace
