// The daily reward box's one rule, shared by the daily start dialog and the game-complete screen.
#include <gtest/gtest.h>

#include "daily/DailyRewardBox.h"

namespace Tervalo {
namespace {

TEST(DailyRewardBox, FirstBoxPaysTheCoinsLaterBoxesDrawAndAnEmptyTableGivesNothing) {
    // The single row makes the draw certain, so a later box must pay exactly its 30 coins.
    const std::vector<std::pair<DailyAwardStruct, float>> table{
        {DailyAwardStruct{AwardType::Coin, 30}, 1.0f}};
    struct Case {
        const char* name;
        bool firstBox;
        std::vector<std::pair<DailyAwardStruct, float>> table;
        // An empty optional stands for a box that gives no prize at all, as opposed to a prize of
        // zero.
        std::optional<int> coins;
    };
    const Case cases[] = {
        {"first box, even with an empty table", true, {}, DailyRewardBox::kFirstBoxCoins},
        {"a later box draws from the table", false, table, 30},
        {"a later box with an empty table opens nothing", false, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto prize = DailyRewardBox::Draw(c.firstBox, c.table);
        // This has to be an ASSERT: if one side were empty and the other not, going on would
        // dereference an empty c.coins below.
        ASSERT_EQ(prize.has_value(), c.coins.has_value()) << c.name;
        if (prize) {
            EXPECT_EQ(prize->awardType, AwardType::Coin) << c.name;
            EXPECT_EQ(prize->number, *c.coins) << c.name;
        }
    }
}

}  // namespace
}  // namespace Tervalo
