/*
 * Exercises weighted picking on two levels. Fixed draws go straight into ChoiceForDraw, so each
 * expected item can be worked out by hand as draw times the sum of weights. WeightedRandomChoice
 * and Draw are then run with a seeded engine, with no engine given and with one that is stuck,
 * which covers the random layer on top of the same walk.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "foundation/WeightTools.h"

using Tervalo::WeightTools;

// The target is draw * 4 and the running totals of abc are 1, 2 and 4. A draw of 0.25 gives 1.0,
// which A's total reaches exactly; 0.2501 gives 1.0004, which only B's total of 2 reaches.
TEST(WeightToolsTest, DrawPicksTheFirstItemWhoseRunningTotalReachesTheTarget) {
    const std::vector<std::pair<char, int>> abc = {{'A', 1}, {'B', 1}, {'C', 2}};  // sum 4
    // An item of weight zero in first place can still be picked, but only by a draw of exactly 0:
    // its running total 0 reaches the target 0. Already 1e-9 gives 5e-9 and falls to y.
    const std::vector<std::pair<char, int>> zeroFive = {{'x', 0}, {'y', 5}};
    const std::vector<std::pair<char, int>> zeros = {{'p', 0}, {'q', 0}};
    const std::vector<std::pair<char, int>> single = {{'s', 0}};
    struct Case {
        const std::vector<std::pair<char, int>>* list;
        double draw;
        char expected;
    };
    const Case cases[] = {
        {&abc, 0.0, 'A'},
        {&abc, 0.2499, 'A'},
        {&abc, 0.25, 'A'},  // a boundary goes to the earlier
                            // item
        {&abc, 0.2501, 'B'},
        {&abc, 0.5, 'B'},
        {&abc, 0.50001, 'C'},
        {&abc, 0.999999, 'C'},
        {&zeroFive, 0.0, 'x'},
        {&zeroFive, 1e-9, 'y'},
        {&zeroFive, 0.5, 'y'},
        {&zeros, 0.0, 'p'},
        {&zeros, 0.7, 'p'},  // all zero: the first
        {&single, 0.9, 's'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.draw << " -> " << c.expected);
        EXPECT_EQ(WeightTools::ChoiceForDraw(*c.list, c.draw), c.expected);
    }
}

TEST(WeightToolsTest, DecimalWeightsFollowTheSameWalk) {
    struct Prize {
        int awardType;
        int number;
    };
    // The sum is 2.0, so a draw of 0.25 gives 0.5 and stops at the first prize, while 0.2501 gives
    // 0.5002 and moves on to the second. The last prize adds nothing to the total and is not
    // reached.
    const std::vector<std::pair<Prize, float>> prizes = {{{0, 1}, 0.5f}, {{3, 50}, 1.5f}, {{1, 2}, 0.0f}};
    struct Case {
        double draw;
        int awardType;
    };
    const Case cases[] = {{0.0, 0}, {0.25, 0}, {0.2501, 3}, {0.99, 3}};
    for (const auto& c : cases) EXPECT_EQ(WeightTools::ChoiceForDraw(prizes, c.draw).awardType, c.awardType);
    const std::vector<std::pair<int, float>> allZero = {{7, 0.0f}, {8, 0.0f}};
    EXPECT_EQ(WeightTools::ChoiceForDraw(allZero, 0.5), 7);
}

TEST(WeightToolsTest, EmptyListIsAnError) {
    EXPECT_THROW(WeightTools::WeightedRandomChoice(std::vector<std::pair<int, int>>{}), std::out_of_range);
    EXPECT_THROW(WeightTools::WeightedRandomChoice(std::vector<std::pair<int, float>>{}), std::out_of_range);
}

TEST(WeightToolsTest, LargeIntegerWeightsDoNotOverflow) {
    // The weights add up to 4000000000, more than a 32-bit int holds. With a correct sum 0.75
    // gives a target of 3000000000, past the first item's total.
    const std::vector<std::pair<int, int>> big = {{1, 2000000000}, {2, 2000000000}};
    EXPECT_EQ(WeightTools::ChoiceForDraw(big, 0.75), 2);
    EXPECT_EQ(WeightTools::ChoiceForDraw(big, 0.25), 1);
}

TEST(WeightToolsTest, SeededDrawsFollowTheWeights) {
    const std::vector<std::pair<char, int>> abc = {{'A', 1}, {'B', 1}, {'C', 2}};
    // The fixed seed makes the counts repeatable. The tolerance of 0.015 is about six standard
    // deviations of a share over 40000 draws.
    std::mt19937_64 generator(20240601);
    std::map<char, int> counts;
    const int n = 40000;
    for (int i = 0; i < n; ++i) ++counts[WeightTools::WeightedRandomChoice(abc, generator)];
    EXPECT_NEAR(counts['A'] / double(n), 0.25, 0.015);
    EXPECT_NEAR(counts['B'] / double(n), 0.25, 0.015);
    EXPECT_NEAR(counts['C'] / double(n), 0.50, 0.015);
    // The lookups above create the entries A, B and C in any case, so a size of 3 shows that
    // nothing else was drawn.
    EXPECT_EQ(counts.size(), 3u);
}

TEST(WeightToolsTest, UnseededCallsDrawIndependently) {
    const std::vector<std::pair<int, int>> even = {{0, 1}, {1, 1}, {2, 1}, {3, 1}};
    std::map<int, int> counts;
    for (int i = 0; i < 400; ++i) ++counts[WeightTools::WeightedRandomChoice(even)];
    // Calls in quick succession must not repeat one draw.
    EXPECT_EQ(counts.size(), 4u);
    // Each item is expected about 100 times in 400 draws with a standard deviation near 9, so
    // chance alone practically never brings a count down to 40.
    for (auto& [item, count] : counts) EXPECT_GT(count, 40) << item;
}

namespace {
// A generator stuck at its largest value: the draw must still stay below 1.
struct AllOnes {
    using result_type = uint32_t;
    static constexpr uint32_t min() { return 0; }
    static constexpr uint32_t max() { return 0xFFFFFFFFu; }
    uint32_t operator()() { return 0xFFFFFFFFu; }
};
}  // namespace

TEST(WeightToolsTest, DrawIsBelowOne) {
    AllOnes ones;
    EXPECT_LT(WeightTools::Draw(ones), 1.0);
    // The sum is 1 and the first item's total already reaches it, so any target up to 1 must stop
    // there and leave the zero-weight item alone.
    const std::vector<std::pair<int, int>> items = {{1, 1}, {2, 0}};
    EXPECT_EQ(WeightTools::WeightedRandomChoice(items, ones), 1);
}
