// The deal files' move tokens.
#include <gtest/gtest.h>

#include "cardtable/rules/Move.h"

using Tervalo::rules::Move;

// A T token holds the source pile, the index in it and the target pile. Parse has no table to look
// at, so legality is left to WhyIllegal.
TEST(MoveText, TokensReadAndWrite) {
    struct Case {
        const char* text;
        bool ok;
        Move move;
        const char* error;
    };
    // The colon is checked before the fields: T:1:2 has a known kind but two colons, so it is a
    // malformed token and not a malformed move token.
    const Case cases[] = {
        {"M:14", true, Move::Touch(), ""},
        {"T:0-0-7", true, Move::Cards(0, 0, 7), ""},
        {"T:12-3-10", true, Move::Cards(12, 3, 10), ""},
        {"M:13", false, {}, "stock touch names another pile"},
        {"M:", false, {}, "stock touch names another pile"},
        {"X:1", false, {}, "unknown token kind"},
        {"T:1-1", false, {}, "malformed move token"},
        {"T:1-x-2", false, {}, "malformed move token"},
        {"T:1-2-3-4", false, {}, "malformed move token"},
        {"T 1-2-3", false, {}, "malformed token"},
        {"T:1:2", false, {}, "malformed token"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto m = Move::Parse(c.text, &error);
        // ASSERT leaves the test on a mismatch, so *m below is not read from an empty result.
        ASSERT_EQ(m.has_value(), c.ok) << error;
        if (c.ok) {
            EXPECT_EQ(*m, c.move);
            EXPECT_EQ(m->ToString(), c.text);
        } else {
            EXPECT_EQ(error, c.error);
        }
    }
}
