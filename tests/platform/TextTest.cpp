/*
 * Checks text from characters to pixels: the fonts have the needed glyphs, tags are parsed into
 * coloured or bold characters, lines wrap at the widget's width, and the drawn result lands where
 * the alignment says. The first tests call the font chain, the parser and the layout directly. The
 * rest use a fixture with one Text on a canvas, drawn by an offscreen renderer whose pixels are
 * read back. Offsets throughout are bytes in the source string, with tags counted.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/text/FontChain.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "support/Frames.h"

using namespace platform;

namespace {

TEST(FontChainTest, EveryLanguageNameHasAllItsGlyphs) {
    const char* names[] = {"简体中文", "English",   "繁體中文", "Français",  "Deutsch",
                           "한국어",   "Português", "русский",  "Español",   "日本語",
                           "Česky",    "Polski",    "Italiano", "Nederlands"};
    // Stops the test when fewer than two fonts are found, as the glyph checks below would then
    // fail one by one without naming the cause.
    ASSERT_GE(FontChain::Instance().size(), 2u) << "DejaVu Sans and Noto Sans CJK must be installed";
    for (const char* name : names) {
        for (auto cp : DecodeUtf8(name))
            EXPECT_TRUE(FontChain::Instance().HasGlyph(cp.cp))
                << name << " U+" << std::hex << static_cast<uint32_t>(cp.cp);
    }
    // The two right-to-left names a widget may be forced to show, as written and as the shaper joins them.
    for (const char* rtl : {"العربية", "עִברִית", "ﺍﻟﻌﺮﺑﻴﺔ"})
        for (auto cp : DecodeUtf8(rtl))
            EXPECT_TRUE(FontChain::Instance().HasGlyph(cp.cp)) << std::hex << static_cast<uint32_t>(cp.cp);
    // Polish letters beyond the name itself, and a code point no font has.
    for (auto cp : DecodeUtf8("ąćęłńóśźżŁŚŻ")) EXPECT_TRUE(FontChain::Instance().HasGlyph(cp.cp));
    // U+E000 is the first private-use code point, to which Unicode assigns no character.
    EXPECT_FALSE(FontChain::Instance().HasGlyph(0xE000));
}

// Tags vanish from the parsed characters, but each character keeps its place in the source. The
// opening tag is 15 bytes long and follows the one-byte "a", so "b" is character 1 with offset 16.
// "d", after the closing tag, is back to the base colour.
TEST(RichTextTest, ColourTagsColourTheirCharactersAndKeepOffsets) {
    const auto chars = ParseRichText("a<color=#ff0000>bc</color>d<color=#zz>", Color::White(), true);
    std::string plain;
    for (auto& c : chars) AppendUtf8(plain, c.cp);
    EXPECT_EQ(plain, "abcd<color=#zz>");  // a malformed tag is text
    EXPECT_EQ(chars[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(chars[1].offset, 16u);
    EXPECT_EQ(chars[3].color, Color::White());
    EXPECT_EQ(ParseRichText("<color=#ff0000>x", Color::White(), false).size(), 16u);  // tags off: all literal
}

TEST(RichTextTest, BoldTagsMarkTheirCharactersAndNeverShow) {
    struct Case {
        const char* text;
        const char* plain;
        const char* bold;  // '1' for each shown character in bold
    };
    // The bold string has one digit per shown character. In "a</b>b" the stray tag is shown, which
    // gives six characters and six zeros.
    const Case cases[] = {
        {"a<b>bc</b>d", "abcd", "0110"},     {"<color=#4d4d4d><b>x</b></color>y", "xy", "10"},
        {"<b>a<b>b</b>c</b>", "abc", "111"},  // nested: bold until the outer one closes
        {"a</b>b", "a</b>b", "000000"},       // nothing open: a closing tag is text
        {"<b>open", "open", "1111"},
    };
    for (const auto& c : cases) {
        const auto chars = ParseRichText(c.text, Color::White(), true);
        std::string plain, bold;
        for (auto& ch : chars) {
            AppendUtf8(plain, ch.cp);
            bold += ch.bold ? '1' : '0';
        }
        EXPECT_EQ(plain, c.plain) << c.text;
        EXPECT_EQ(bold, c.bold) << c.text;
    }
    // Set to true beforehand, so reading false shows that the parser wrote the answer. Bold alone
    // does not count as tagged; the flag tells of colours.
    bool tagged = true;
    ParseRichText("<b>x</b>", Color::White(), true, &tagged);
    EXPECT_FALSE(tagged);  // no colour to apply when drawn
}

TEST(RichTextTest, BoldRunsAreLaidOutInTheBoldFace) {
    if (FontChain::Instance().size() == 0) GTEST_SKIP() << "no font installed";
    TextLayoutParams p;
    p.pixelSize = 40;
    const auto plain = LayoutText(ParseRichText("Mmmm Wwww", Color::White(), true), p);
    const auto bold = LayoutText(ParseRichText("<b>Mmmm Wwww</b>", Color::White(), true), p);
    // Both strings show the same characters at the same size, so the extra width can come only
    // from the bold face.
    EXPECT_GT(bold.width, plain.width);
    ASSERT_EQ(bold.lines.size(), 1u);
    // Nine characters in one face, the space included, stay together in a single run.
    EXPECT_EQ(bold.lines[0].runs.size(), 1u);
}

// The World owns the object behind the text pointer, so the pointer is good only between SetUp and
// the Reset in TearDown.
struct TextFixture : ::testing::Test {
    testsupport::WorldFixtureGuard guard;
    std::unique_ptr<Renderer> renderer;
    Text* text = nullptr;
    void SetUp() override {
        renderer = Renderer::CreateOffscreen(400, 200);
        renderer->clearColor = Color::Black();
        auto* canvasObj = World::Instance().CreateObject("Canvas");
        auto* canvas = canvasObj->AddComponent<Canvas>();
        // The reference resolution equals the renderer's size, so one canvas unit is one pixel and
        // widget sizes can be compared with pixel positions.
        canvas->referenceResolution = {400, 200};
        auto* o = canvasObj->AddChild("Text");
        text = o->AddComponent<Text>();
        text->fontSize = 20;
        RectTransform::Of(*o).SetSizeDelta({400, 200});
    }
    void TearDown() override {
        // The scene objects go first, while the renderer that drew them still exists; the renderer
        // and the screen state follow.
        World::Reset();
        renderer.reset();
        Screen::Reset();
    }
    // Gives the byte offset at which each laid-out line starts. It changes the shared widget's
    // width and text and leaves them so.
    std::vector<uint32_t> Starts(float width, const std::string& s) {
        text->rectTransform().SetSizeDelta({width, 200});
        text->SetText(s);
        std::vector<uint32_t> out;
        for (auto& l : text->LayoutLines()) out.push_back(l.startCharIdx);
        return out;
    }
};

TEST_F(TextFixture, WrapsAtTheWidgetWidthAndReportsLineStarts) {
    text->SetText("aaaa");
    // Widths are measured and not written as numbers, so the cases hold for whatever font is
    // installed. The cases add one pixel so that a line which just fits is not broken by rounding.
    const float word = text->preferredWidth();
    text->SetText("aaaa aaaa");
    const float two = text->preferredWidth();
    struct Case {
        float width;
        std::string text;
        std::vector<uint32_t> starts;
    };
    // A space at a break stays with the line it ends: "aaaa aaaa " is 10 bytes, so the next line
    // starts at 10. At 0.6 of the word's width there is room for 2.4 letters, so the break comes
    // after two. In the tagged case 15 bytes of opening tag, 9 of text, 8 of closing tag and a
    // space make 33.
    const Case cases[] = {
        {1000, "aaaa aaaa aaaa", {0}},
        {two + 1, "aaaa aaaa aaaa", {0, 10}},
        {word + 1, "aaaa aaaa aaaa", {0, 5, 10}},
        {word * 0.6f, "aaaa", {0, 2}},         // a word wider than the line breaks inside it
        {1000, "ab\ncd\n\nef", {0, 3, 6, 7}},  // forced breaks, an empty line
        {two + 1, "<color=#ff0000>aaaa aaaa</color> aaaa", {0, 33}},  // offsets count the tags
    };
    for (const auto& c : cases) EXPECT_EQ(Starts(c.width, c.text), c.starts) << c.text << " at " << c.width;
}

TEST_F(TextFixture, LanguageNamesDrawWithoutMissingGlyphBoxes) {
    const char* names[] = {"简体中文", "English",   "繁體中文", "Français",  "Deutsch",
                           "한국어",   "Português", "русский",  "Español",   "日本語",
                           "Česky",    "Polski",    "Italiano", "Nederlands"};
    for (const char* name : names) {
        text->SetText(name);
        EXPECT_EQ(text->missingGlyphs(), 0) << name;
        EXPECT_GT(text->preferredWidth(), 20) << name;
    }
    // The private-use character between two plain letters must count as exactly one missing glyph.
    text->SetText("a\uE000b");
    EXPECT_EQ(text->missingGlyphs(), 1);
    // Drawn, each name lights pixels (the widest first line of the list stands for all).
    text->SetText("简体中文 한국어 日本語 русский Česky");
    text->color = Color::White();
    EXPECT_TRUE(renderer->RenderFrame());
    SDL_Surface* s = renderer->ReadPixels();
    // Counts pixels whose lowest byte is above half brightness. White text on a black background
    // makes the choice of colour channel irrelevant. The pitch is in bytes, hence the division by
    // four for 32-bit pixels.
    int lit = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            lit += (static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xff) > 128;
    SDL_FreeSurface(s);
    EXPECT_GT(lit, 400);
}

TEST_F(TextFixture, ChineseWrapsBetweenCharacters) {
    text->SetText("日");
    // There are no spaces to break at, so lines must break between the characters. Seven of them
    // at three per line give lines of 3, 3 and 1.
    const float glyph = text->preferredWidth();
    // Three characters per line; UTF-8 takes three bytes each.
    EXPECT_EQ(Starts(glyph * 3 + 1, "日本語日本語日"), (std::vector<uint32_t>{0, 9, 18}));
}

TEST_F(TextFixture, PreferredWidthGrowsWithTheTextAndIgnoresTags) {
    text->SetText("Nederlands");
    const float plain = text->preferredWidth();
    EXPECT_GT(plain, 50);
    text->SetText("<color=#00ff00>Neder</color>lands");
    EXPECT_NEAR(text->preferredWidth(), plain, 1.0f);
    // The size is a plain field, set without a call, and the next measurement must still take it
    // into account. Doubling it doubles the width only roughly, hence the wider tolerance.
    text->fontSize = 40;
    EXPECT_NEAR(text->preferredWidth(), plain * 2, plain * 0.1f);
}

TEST_F(TextFixture, AnUnchangedTextIsNeverRasterisedAgain) {
    text->SetText("Français");
    renderer->RenderFrame();
    // The counter is static and shared by all Texts, so the test compares differences from this
    // value and not absolute counts.
    const uint64_t once = Text::rasterCount();
    for (int i = 0; i < 5; ++i) renderer->RenderFrame(true);
    EXPECT_EQ(Text::rasterCount(), once);
    text->SetText("Deutsch");
    renderer->RenderFrame();
    EXPECT_EQ(Text::rasterCount(), once + 1);
    text->color.a = 0.5f;  // alpha and the colour of untagged text are applied when drawing
    renderer->RenderFrame();
    text->color = {0, 1, 0, 1};
    EXPECT_TRUE(renderer->RenderFrame());
    EXPECT_EQ(Text::rasterCount(), once + 1);
    text->SetText("<color=#ff0000>De</color>utsch");  // tagged text carries its colours in its pixels
    renderer->RenderFrame();
    text->color = {0, 0, 1, 1};
    renderer->RenderFrame();
    // The count goes up by one for "Deutsch", one for the tagged text and one for its colour
    // change. The untagged "utsch" is in the same pixels as the red part, so a new base colour
    // means rasterising again.
    EXPECT_EQ(Text::rasterCount(), once + 3);
}

TEST_F(TextFixture, AlignmentPlacesTheTextInsideTheRectangle) {
    text->SetText("IIII");
    text->color = {1, 1, 1, 1};
    // Draws the text with one alignment and returns the box of its lit pixels as min x, max x, min
    // y, max y, with row 0 at the top.
    auto litColumns = [&](TextAnchor a) {
        text->alignment = a;
        renderer->RenderFrame();
        SDL_Surface* s = renderer->ReadPixels();
        // The limits start inverted so that the first lit pixel replaces all four. If nothing is
        // lit they stay at 400 and -1, which the upper-left and lower-right checks reject.
        int minX = 400, maxX = -1, minY = 200, maxY = -1;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 400; ++x)
                if ((static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xff) > 128) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        SDL_FreeSurface(s);
        return std::array<int, 4>{minX, maxX, minY, maxY};
    };
    auto ul = litColumns(TextAnchor::UpperLeft);
    auto mc = litColumns(TextAnchor::MiddleCenter);
    auto lr = litColumns(TextAnchor::LowerRight);
    EXPECT_LT(ul[0], 10);
    EXPECT_LT(ul[2], 30);
    EXPECT_NEAR((mc[0] + mc[1]) / 2.0, 200, 3);
    // The vertical tolerance is wider because capitals have no descenders, so their lit rows need
    // not be centred within the line.
    EXPECT_NEAR((mc[2] + mc[3]) / 2.0, 100, 8);
    EXPECT_GT(lr[1], 385);
    EXPECT_GT(lr[3], 180);
}

}  // namespace
