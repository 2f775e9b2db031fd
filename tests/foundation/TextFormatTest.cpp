/*
 * Pins the text that TextFormat::Format makes from numbered placeholders, with one table of exact
 * results and one list of patterns that must throw FormatError.
 */
#include <gtest/gtest.h>

#include "foundation/TextFormat.h"

using Tervalo::FormatError;
using Tervalo::TextFormat;

// The calls run while the table is being built, so an unexpected throw ends the test before the
// first comparison.
TEST(TextFormatTest, PlaceholdersSpecifiersAndBraces) {
    struct Case {
        std::string got;
        std::string expected;
    };
    // In "[{0,3:d2}]" the 7 first becomes "07" and is then padded on the left to three characters;
    // a negative width pads on the right. The width counts characters, not bytes: "Zoë" takes four
    // bytes in UTF-8 and still gets one space at width 4. In "{{{0}}}" the outer pairs are literal
    // braces around the placeholder.
    const Case cases[] = {
        {TextFormat::Format("{0}", 5), "5"},
        {TextFormat::Format("{0:d2}:{1:d2}", 1, 5), "01:05"},
        {TextFormat::Format("{0:D2}", 123), "123"},
        {TextFormat::Format("{0:d2}", -1), "-01"},
        {TextFormat::Format("Card-Black-Num-{0:D2}", 7), "Card-Black-Num-07"},
        {TextFormat::Format("{1} {0} {1}", "a", "b"), "b a b"},
        {TextFormat::Format("{{{0}}}", 3), "{3}"},
        {TextFormat::Format("{{0}}"), "{0}"},
        {TextFormat::Format("no args"), "no args"},
        {TextFormat::Format("{0}", std::string("text")), "text"},
        {TextFormat::Format("{0}", true), "True"},
        {TextFormat::Format("{0}", 0.1), "0.1"},
        {TextFormat::Format("{0}", 1.5f), "1.5"},
        {TextFormat::Format("{0}", -0.25f), "-0.25"},
        {TextFormat::Format("{0:F2}", 3.14159), "3.14"},
        {TextFormat::Format("{0:f1}", 2), "2.0"},
        {TextFormat::Format("{0:N0}", 1234567), "1,234,567"},
        {TextFormat::Format("{0:N2}", -1234.5), "-1,234.50"},
        {TextFormat::Format("{0:X}", 255), "FF"},
        {TextFormat::Format("{0:x4}", 255), "00ff"},
        {TextFormat::Format("[{0,4}]", 7), "[   7]"},
        {TextFormat::Format("[{0,-4}]", 7), "[7   ]"},
        {TextFormat::Format("[{0,3:d2}]", 7), "[ 07]"},
        {TextFormat::Format("[{0,4}]", "Zoë"), "[ Zoë]"},
        {TextFormat::Format("{0}", 'x'), "x"},
        {TextFormat::Format("{0}", static_cast<const char*>(nullptr)), ""},
        {TextFormat::Format("{0}", 4000000000u), "4000000000"},
        {TextFormat::Format("{0}", "中文{0}"), "中文{0}"},  // an argument is not formatted again
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(TextFormatTest, MalformedTextsThrow) {
    // Each pattern is given a single argument, so "{1}" fails because it asks for a second one.
    const char* bad[] = {"{1}", "{0", "}", "a } b", "{", "{x}", "{0:q}", "{0:d}x{", "{-1}", "{0:d2x}"};
    for (const char* pattern : bad) {
        SCOPED_TRACE(pattern);
        EXPECT_THROW(TextFormat::Format(pattern, 1), FormatError);
    }
    // Whether a specifier is valid depends on the argument too: d2 accepts the integers above but
    // not 1.5.
    EXPECT_THROW(TextFormat::Format("{0:d2}", 1.5), FormatError);
}
