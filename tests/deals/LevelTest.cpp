/*
 * Checks how a deal record turns its comma-separated Cards text into ids, and when those ids count
 * as a full deck. Deck lists the ids 0 to 51, Join writes a list back as text and WithCards puts
 * the text into an otherwise default record. So a deck case is a list with one change, passed in
 * as text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "deals/Level.h"

using Tervalo::Level;

namespace {
Level WithCards(std::optional<std::string> cards) {
    Level level;
    level.Cards = std::move(cards);
    return level;
}

std::string Join(const std::vector<int>& ids) {
    std::string text;
    for (size_t i = 0; i < ids.size(); ++i) text += (i ? "," : "") + std::to_string(ids[i]);
    return text;
}

std::vector<int> Deck() {
    std::vector<int> ids(52);
    std::iota(ids.begin(), ids.end(), 0);
    return ids;
}
}  // namespace

TEST(LevelTest, NewRecordIsEmpty) {
    const Level level;
    EXPECT_EQ(level.Id, 0);
    EXPECT_EQ(level.Code, 0);
    EXPECT_EQ(level.Step, 0);
    EXPECT_EQ(level.Active, 0);
    EXPECT_FALSE(level.Cards.has_value());
    EXPECT_FALSE(level.GetCardIds().has_value());
}

TEST(LevelTest, CardIdsReadInOrder) {
    struct Case {
        std::optional<std::string> cards;
        std::optional<std::vector<int>> ids;
    };
    const Case cases[] = {
        {"3,0,51", std::vector<int>{3, 0, 51}},
        {" 4 ,\t5 , 6", std::vector<int>{4, 5, 6}},
        {"7", std::vector<int>{7}},
        {"", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithCards(c.cards).GetCardIds(), c.ids) << c.cards.value_or("<absent>");
}

TEST(LevelTest, CardIdsThatAreNotNumbersFail) {
    // Blanks are allowed around a number but not inside it, so "1 2" fails. A lone blank fails
    // too, while an empty text gives no list at all. 99999999999 is all digits but does not fit an
    // int.
    for (const char* cards : {"1,,2", "1,2,", ",1", "a", "1;2", "1 2", "0x1", "99999999999", " "})
        EXPECT_THROW(WithCards(cards).GetCardIds(), std::invalid_argument) << cards;
}

TEST(LevelTest, FullDeckIsEachCardOnce) {
    auto deck = Deck();
    std::reverse(deck.begin(), deck.end());
    EXPECT_TRUE(WithCards(Join(deck)).HasFullDeck());

    auto missing = Deck();
    missing.pop_back();
    auto extra = Deck();
    extra.push_back(0);
    // Still 52 entries, all in range: 6 appears twice and 5 is gone, so checking count and range
    // alone would accept it.
    auto twice = Deck();
    twice[5] = 6;
    auto outside = Deck();
    outside[0] = 52;
    auto negative = Deck();
    negative[0] = -1;
    for (const auto& bad : {missing, extra, twice, outside, negative})
        EXPECT_FALSE(WithCards(Join(bad)).HasFullDeck()) << Join(bad);
    EXPECT_FALSE(WithCards(std::nullopt).HasFullDeck());
    EXPECT_FALSE(WithCards("").HasFullDeck());
    // The trailing comma makes GetCardIds throw, but the deck check must answer false instead.
    EXPECT_FALSE(WithCards(Join(Deck()) + ",").HasFullDeck());
}

TEST(LevelTest, TextForm) {
    Level level;
    level.Code = 812;
    level.Step = 97;
    level.Active = 1;
    level.Cards = "3,0,51";
    EXPECT_EQ(level.ToString(), "Code:812 Step:97, Active:1, Card:3,0,51");
    EXPECT_EQ(Level{}.ToString(), "Code:0 Step:0, Active:0, Card:");
}
