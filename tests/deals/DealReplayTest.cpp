// Every shipped deal's known solution, played on the game's own card table (headless, each move's tweens
// finished at once) from the deal's first layout: every move must be one the player could make, and the
// last one must win. The deals are split in shards so that the test runner can play them side by side.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "deals/DealLayout.h"
#include "deals/DesignerDeals.h"
#include "platform/log/HostLog.h"
#include "support/CardTableDriver.h"

using namespace dealdata;
using testsupport::CardTableDriver;

namespace {

constexpr int kShards = 16;

struct Shard {
    Mode mode;
    int index;
};
void PrintTo(const Shard& s, std::ostream* os) {
    *os << s.mode.table << " shard " << s.index;
}

std::vector<Shard> AllShards() {
    std::vector<Shard> out;
    for (const Mode& m : kModes)
        for (int i = 0; i < kShards; ++i) out.push_back({m, i});
    return out;
}

}  // namespace

class ShippedSolutions : public ::testing::TestWithParam<Shard> {};

TEST_P(ShippedSolutions, WinOnTheCardTable) {
    const Shard shard = GetParam();
    const int draw = shard.mode.draw;
    auto deals = LoadDesigner(draw);
    ASSERT_GE(deals.size(), shard.mode.rowsNeeded);
    platform::HostLog::SetStderr(false);
    CardTableDriver table;
    for (size_t n = static_cast<size_t>(shard.index); n < deals.size(); n += kShards) {
        const DesignerDeal& d = deals[n];
        SCOPED_TRACE("deal " + std::to_string(d.id));
        ASSERT_EQ(d.cards.size(), 52u);
        LayOut(table, d.cards, draw);
        for (size_t i = 0; i < d.moves.size(); ++i) {
            const std::string& m = d.moves[i];
            SCOPED_TRACE("move " + std::to_string(i) + " " + m);
            int from = -1, index = -1, to = -1;
            if (m == "M:14") {
                ASSERT_NE(table.TouchStock(), 0);
            } else {
                ASSERT_EQ(std::sscanf(m.c_str(), "T:%d-%d-%d", &from, &index, &to), 3);
                ASSERT_TRUE(from >= 0 && from < 15 && to >= 0 && to < 15);
                Tervalo::Card* card = CardTableDriver::Pile(from)->GetCard(index);
                ASSERT_NE(card, nullptr);
                ASSERT_TRUE(table.Legal(card, CardTableDriver::Pile(to)));
                table.Move(card, CardTableDriver::Pile(to));
            }
            table.FinishMoves();
            // Finished tweens leave the tween list only in a frame's update.
            if (i % 4 == 3) testsupport::StepFrames(1);
        }
        ASSERT_TRUE(CardTableDriver::Logic().IsWin());
        for (int f = 7; f <= 10; ++f) ASSERT_EQ(CardTableDriver::Pile(f)->GetSize(), 13);
    }
    platform::HostLog::SetStderr(true);
}

INSTANTIATE_TEST_SUITE_P(DrawModes, ShippedSolutions, ::testing::ValuesIn(AllShards()), [](const auto& info) {
    return "Draw" + std::to_string(info.param.mode.draw) + "Shard" + std::to_string(info.param.index);
});
