/*
 * Checks how text for right-to-left languages is turned into display order and broken into lines
 * that fit a widget, and how two components apply text to widgets. Expected strings come from
 * ShapeRightToLeft itself, so the tests cover the choice of lines and their order, not the shaping
 * of letters. The language is process-wide state, so the fixtures reset it around each test.
 * Components do their first work when their object starts, so those tests step one frame before
 * looking.
 */
#include <gtest/gtest.h>

#include "foundation/ArabicTextContent.h"
#include "foundation/ArabicTextTools.h"
#include "foundation/LocalizationFormatTxt.h"
#include "foundation/LocalizationManager.h"
#include "platform/res/Resources.h"
#include "platform/scene/World.h"
#include "platform/text/Bidi.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

using namespace Tervalo;
using platform::ShapeRightToLeft;
using platform::Text;

namespace {
class RightToLeftTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalizationManager::ResetForTests();
        widget = MakeText("Label");
    }
    void TearDown() override { LocalizationManager::ResetForTests(); }
    // The default width is large enough for the short test texts to stay on one line; wrapping
    // tests narrow the widget themselves.
    Text* MakeText(const std::string& name, float width = 2000) {
        auto* object = platform::World::Instance().CreateObject(name);
        auto* text = object->AddComponent<Text>();
        text->fontSize = 20;
        platform::RectTransform::Of(*object).SetSizeDelta({width, 400});
        return text;
    }
    // The widget width that holds exactly the words of `line`.
    float WidthOf(const std::string& line) {
        // The shared widget does the measuring, so its own text is set aside and put back
        // afterwards.
        const std::string saved = widget->text();
        widget->SetText(line);
        const float w = widget->preferredWidth();
        widget->SetText(saved);
        // One unit of slack keeps the measured line from wrapping when its width is compared
        // again.
        return w + 1;
    }
    testsupport::WorldFixtureGuard world;
    Text* widget = nullptr;
};

const std::string kA = "سلام";
const std::string kB = "كتاب";

TEST_F(RightToLeftTest, LeftToRightLanguagesLeaveTheTextAlone) {
    widget->SetText(kA + " " + kB);
    ArabicTextTools::FixArabicText(widget, false);
    EXPECT_EQ(widget->text(), kA + " " + kB);
    EXPECT_FALSE(ArabicTextTools::IsArabic());
    // A null widget has to be accepted even when the fix is forced.
    ArabicTextTools::FixArabicText(nullptr, true);  // no widget: nothing to do
}

TEST_F(RightToLeftTest, AnEmptyTextStaysEmptyWhenForced) {
    ArabicTextTools::FixArabicText(widget, true);
    EXPECT_EQ(widget->text(), "");
}

TEST_F(RightToLeftTest, ALineThatFitsIsTheShapersDisplayOrder) {
    widget->SetText(kA + " " + kB);
    ArabicTextTools::FixArabicText(widget, true);
    EXPECT_EQ(widget->text(), ShapeRightToLeft(kA + " " + kB, false, false));
}

TEST_F(RightToLeftTest, TheRightToLeftLanguagesActWithoutBeingForced) {
    for (const char* language : {"Arabic", "Hebrew"}) {
        SCOPED_TRACE(language);
        LocalizationManager::SetLanguage(language);
        EXPECT_TRUE(ArabicTextTools::IsArabic());
        widget->SetText(kA);
        ArabicTextTools::FixArabicText(widget);
        EXPECT_EQ(widget->text(), ShapeRightToLeft(kA, false, false));
    }
}

TEST_F(RightToLeftTest, ParagraphsKeepTheirOrderWithoutATrailingLineFeed) {
    // Both kinds of line end separate paragraphs, and the one at the end must not add an empty
    // last line.
    widget->SetText(kA + "\r\n" + kB + "\n");
    ArabicTextTools::FixArabicText(widget, true);
    EXPECT_EQ(widget->text(), ShapeRightToLeft(kA, false, false) + "\n" + ShapeRightToLeft(kB, false, false));
}

// A paragraph too wide for the widget: the first words read make the first line, each line read right
// to left.
TEST_F(RightToLeftTest, AWrappedParagraphGivesOneLinePerLaidOutLine) {
    const std::string line1 = kA + " " + kB;
    const std::string line2 = kB + " " + kA;
    // The width is taken from the shaped line, because joined letters can differ in width from the
    // plain ones. It holds two words, so four words make two lines.
    platform::RectTransform::Of(widget->gameObject())
        .SetSizeDelta({WidthOf(ShapeRightToLeft(line1, false, false)), 400});
    widget->SetText(line1 + " " + line2);
    ArabicTextTools::FixArabicText(widget, true);
    EXPECT_EQ(widget->text(),
              ShapeRightToLeft(line1, false, false) + "\n" + ShapeRightToLeft(line2, false, false));
}

TEST_F(RightToLeftTest, WrappedLatinWordsFollowTheSameSteps) {
    platform::RectTransform::Of(widget->gameObject()).SetSizeDelta({WidthOf("aaa bbb"), 400});
    widget->SetText("aaa bbb ccc ddd");
    ArabicTextTools::FixArabicText(widget, true);
    // Latin words keep their order inside a line, but the lines swap. This agrees with the Arabic
    // case if the paragraph is shaped as a whole, wrapped, and its lines then taken from last to
    // first: "aaa bbb" is wrapped first and so ends up below.
    EXPECT_EQ(widget->text(), "ccc ddd\naaa bbb");
}

TEST_F(RightToLeftTest, TheNativeNameOfArabicIsFixedWhenItsObjectStarts) {
    struct Case {
        const char* shown;
        bool rightToLeft;
    };
    for (auto c :
         {Case{"العربية", true}, Case{"עִברִית", true}, Case{"English", false}, Case{"עברית", false}}) {
        // The match goes by exact spelling: the Hebrew name with vowel points is recognised, the
        // same word without them is not.
        SCOPED_TRACE(c.shown);
        Text* text = MakeText(std::string("Name ") + c.shown);
        text->SetText(c.shown);
        auto* content = text->gameObject().AddComponent<ArabicTextContent>();
        // The component does its work when its object starts, so nothing has changed before this
        // frame.
        testsupport::StepFrames(1);
        EXPECT_EQ(content->isArabic, c.rightToLeft);
        EXPECT_EQ(content->text1.get(), text);
        EXPECT_EQ(text->text(),
                  c.rightToLeft ? ShapeRightToLeft(c.shown, false, false) : std::string(c.shown));
    }
}

class FormatTxtTest : public RightToLeftTest {
protected:
    void SetUp() override {
        RightToLeftTest::SetUp();
        // Points the loader at the test's own language files, so the expected words do not depend
        // on the texts the game ships.
        platform::Resources::SetRoots({std::string(KLONDIKE_TEST_DATA) + "/foundation/texts/good"});
    }
    void TearDown() override {
        // The world goes first, so components that follow language changes are gone before the
        // manager is reset.
        platform::World::Reset();
        RightToLeftTest::TearDown();
        platform::Resources::SetRoots({KLONDIKE_ASSETS_DIR, KLONDIKE_GENERATED_DIR});
    }
};

TEST_F(FormatTxtTest, WidgetsShowTheirKeysWithALineFeedForTheFirstPlaceholder) {
    Text* second = MakeText("Second");
    auto* format = widget->gameObject().AddComponent<LocalizationFormatTxt>();
    // The three lists run in parallel: position i of keys and formatStrs belongs to the widget at
    // position i, so they need the same length.
    format->popTexts = {widget->handleAs<Text>(), second->handleAs<Text>()};
    format->keys = {"wrap", "hello"};
    format->formatStrs = {"", ""};
    testsupport::StepFrames(1);
    EXPECT_EQ(widget->text(), "Line\nTwo");
    EXPECT_EQ(second->text(), "Hello");
    // No frame is stepped here: the change of language updates the widgets during the call.
    LocalizationManager::SetLanguage("French");
    EXPECT_EQ(widget->text(), "Ligne\nDeux");
    EXPECT_EQ(second->text(), "Bonjour");

    // The component sits on this object and goes with it, so the second widget, though still
    // alive, keeps its French text.
    platform::World::Instance().DestroyImmediate(&widget->gameObject());
    LocalizationManager::SetLanguage("German");  // the destroyed component is no longer called
    EXPECT_EQ(second->text(), "Bonjour");
}

TEST_F(FormatTxtTest, ArraysOfDifferentLengthsOnlyWarn) {
    testsupport::LogCapture log;
    Text* second = MakeText("Second");
    widget->SetText("before");
    auto* format = widget->gameObject().AddComponent<LocalizationFormatTxt>();
    format->popTexts = {widget->handleAs<Text>(), second->handleAs<Text>()};
    format->keys = {"wrap", "hello"};
    // One entry against two widgets. The first position is complete in all three lists, yet
    // neither widget is written: the lengths are compared before any text is set.
    format->formatStrs = {""};
    testsupport::StepFrames(1);
    EXPECT_TRUE(log.Contains("数组长度不相等"));
    EXPECT_EQ(widget->text(), "before");
    EXPECT_EQ(second->text(), "");
}
}  // namespace
