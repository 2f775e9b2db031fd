/*
 * Runs ShapeRightToLeft over a table of short texts and compares each result with the expected
 * display order, in which Arabic letters appear as their joined presentation forms.
 */
#include <gtest/gtest.h>

#include "platform/text/Bidi.h"

using platform::ShapeRightToLeft;

namespace {
struct Case {
    const char* name;
    const char* in;
    // True keeps the vowel marks, false drops them.
    bool tashkeel;
    // True replaces European digits: 12 becomes U+0661 U+0662.
    bool hindu;
    const char* out;
};

TEST(Bidi, ShapesAndReordersEachLine) {
    // A number keeps its own order while the words around it are reversed, so a trailing 123 moves
    // to the front of its line.
    const Case cases[] = {
        {"latin stays", "abc def", false, false, "abc def"},
        // س ل ا م: final meem, lam-alef final ligature, initial seen; shown right to left
        {"joined and reversed", "سلام", false, false, "\uFEE1\uFEFC\uFEB3"},
        {"lam-alef alone", "لا", false, false, "\uFEFB"},
        {"digits keep their order", "رقم 123", false, false, "123 \uFEE2\uFED7\uFEAD"},
        {"hindu digits", "رقم 12", false, true, "\u0661\u0662 \uFEE2\uFED7\uFEAD"},
        {"vowel marks dropped", "بَ", false, false, "\uFE8F"},
        {"vowel marks kept", "بَ", true, false, "\uFE8F\u064E"},
        {"lines apart", "با\nسلام", false, false, "\uFE8E\uFE91\n\uFEE1\uFEFC\uFEB3"},
        {"carriage returns dropped", "ab\r\ncd", false, false, "ab\ncd"},
        {"hebrew reversed", "עברית", false, false, "תירבע"},
        {"empty", "", false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShapeRightToLeft(c.in, c.tashkeel, c.hindu), c.out);
    }
}
}  // namespace
