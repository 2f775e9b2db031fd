/*
 * Checks that looking up a file by path tries the roots in order, supplies a missing extension,
 * caches what it loads and refuses paths that leave the roots. The fixture fills two temporary
 * roots and makes them current before each test. The roots are static state shared by the whole
 * process, so TearDown puts the usual ones back.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/res/Resources.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using platform::Resources;

namespace {
class ResourcesTest : public ::testing::Test {
protected:
    // UIToast.json is in both roots with different text, so a test can tell which root answered.
    // B_Texts is written before A_Texts, so sorted output cannot be mere creation order.
    void SetUp() override {
        write(first / "Localization/B_Texts.csv", "b");
        write(first / "Localization/A_Texts.csv", "a");
        write(second / "Localization/C_More.csv", "c");
        write(first / "Prefabs/UIToast.json", "{}");
        write(second / "Prefabs/UIToast.json", "second");
        write(second / "Music/click.wav", "RIFF");
        Resources::SetRoots({first.path(), second.path()});
    }
    void TearDown() override { Resources::SetRoots({KLONDIKE_ASSETS_DIR, KLONDIKE_GENERATED_DIR}); }
    static void write(const std::filesystem::path& p, const std::string& text) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    testsupport::TempDir first, second;
};
}  // namespace

TEST_F(ResourcesTest, ExtensionlessPathsFindTheFileInTheFirstRootThatHasIt) {
    ASSERT_NE(Resources::LoadText("Prefabs/UIToast"), nullptr);
    EXPECT_EQ(*Resources::LoadText("Prefabs/UIToast"), "{}");
    EXPECT_EQ(*Resources::LoadText("Music/click"), "RIFF");
    EXPECT_EQ(*Resources::LoadText("Prefabs/UIToast.json"), "{}");
    EXPECT_EQ(Resources::LoadText("Prefabs/Missing"), nullptr);
}

TEST_F(ResourcesTest, LoadAllIsSortedAcrossRoots) {
    auto all = Resources::LoadAllTexts("Localization");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].first, "Localization/A_Texts");
    EXPECT_EQ(all[1].first, "Localization/B_Texts");
    EXPECT_EQ(all[2].first, "Localization/C_More");
}

TEST_F(ResourcesTest, CachesByPath) {
    // The same address must come back although the file on disk has changed. After ClearCache the
    // test reads a fresh result and no longer uses this pointer.
    const std::string* once = Resources::LoadText("Localization/A_Texts");
    write(first / "Localization/A_Texts.csv", "changed");
    EXPECT_EQ(Resources::LoadText("Localization/A_Texts"), once);
    Resources::ClearCache();
    EXPECT_EQ(*Resources::LoadText("Localization/A_Texts"), "changed");
}

TEST_F(ResourcesTest, RefusesPathsOutsideTheRoots) {
    // "Prefabs/../../secret" goes down one folder and up two, so it ends one level above the root.
    for (const char* bad : {"../x", "/etc/passwd", "Prefabs/../../secret", "..", "a/../../b"}) {
        SCOPED_TRACE(bad);
        testsupport::LogCapture log;
        EXPECT_FALSE(Resources::Resolve(bad).has_value());
        EXPECT_EQ(Resources::LoadText(bad), nullptr);
        EXPECT_GE(log.Count(platform::LogLevel::Warning), 1u);
    }
    EXPECT_TRUE(Resources::IsSafePath("Prefabs/UIToast"));
    // Dots inside a longer name are no parent step; a plain search for ".." would wrongly refuse
    // this path.
    EXPECT_TRUE(Resources::IsSafePath("a..b/c"));
}
