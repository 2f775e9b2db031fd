/*
 * Checks the picture, backdrop, text and atlas helpers against a small asset tree built in a
 * temporary folder. Two layers of caches matter here: the one the helpers keep and, below it, the
 * loader's own. Many tests delete or add files and then clear only the lower layer, so the answer
 * shows whether the helper kept its result or read again. Both layers and the resource roots are
 * process-wide, which is why each test starts and ends by clearing the caches and setting the
 * roots.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/ResourcesTools.h"
#include "foundation/SpriteAtlasTools.h"
#include "platform/res/Resources.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace Tervalo;
using platform::Resources;
namespace fs = std::filesystem;

namespace {
class ResourcesToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SavePng(dir / "Texture/UI/Coin.png", 8, 8);
        SavePng(dir / "Texture/UI/Wand.png", 8, 8);
        // A JSON file beside the picture with the same base name supplies its settings; the set
        // test below reads this value back from the sprite.
        Write(dir / "Texture/UI/Wand.json", R"({"pixelsPerUnit": 2})");
        SavePng(dir / "Texture/Bg/GameBg_0.png", 12, 20);
        SavePng(dir / "Texture/Bg/GameBg_1.png", 12, 20);
        // Present on disk but impossible to decode, which is the case that makes a backdrop fall
        // back.
        Write(dir / "Texture/Bg/GameBg_2.png", "not a picture");
        SavePng(dir / "SpriteAtlas/Cards_01.png", 40, 20);
        // Two frames of 20 by 20 side by side fill the 40 by 20 picture, so both sprites share one
        // texture.
        Write(dir / "SpriteAtlas/Cards_01.json", R"({"image": "Cards_01.png", "pixelsPerUnit": 2, "frames": [
              {"name": "Card-Back-BG-01", "x": 0, "y": 0, "w": 20, "h": 20},
              {"name": "Card-Back-BG-02", "x": 20, "y": 0, "w": 20, "h": 20}]})");
        Write(dir / "Data/Notes.txt", "hello");
        // The temporary folder becomes the only root, so the project's own pictures cannot answer.
        // Clearing afterwards removes whatever was cached under the previous roots.
        Resources::SetRoots({dir.path()});
        ClearAll();
    }
    void TearDown() override {
        ClearAll();
        // Puts the project's roots back for tests that run later in the same process.
        Resources::SetRoots({KLONDIKE_ASSETS_DIR, KLONDIKE_GENERATED_DIR});
    }
    // Clears both layers. ForgetLoaderCaches leaves out the first two calls, and that difference
    // is what the caching tests rely on.
    static void ClearAll() {
        ResourcesTools::ResetForTests();
        SpriteAtlasTools::ResetForTests();
        platform::Sprite::ClearCache();
        platform::SpriteAtlas::ClearCache();
        Resources::ClearCache();
    }
    // Forgets what the host's loader holds, so only our own caches can answer.
    static void ForgetLoaderCaches() {
        platform::Sprite::ClearCache();
        platform::SpriteAtlas::ClearCache();
        Resources::ClearCache();
    }
    static void SavePng(const fs::path& p, int w, int h) {
        fs::create_directories(p.parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        // The format is ARGB, so the leading ff makes the fill opaque.
        SDL_FillRect(s, nullptr, 0xff20a040u);
        IMG_SavePNG(s, p.string().c_str());
        SDL_FreeSurface(s);
    }
    static void Write(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    size_t Warnings(const testsupport::LogCapture& log, const std::string& text) {
        // Each comparison below yields a bool, added as 0 or 1, so a line counts once even if it
        // holds the text twice.
        size_t n = 0;
        for (auto& l : log.lines)
            n += l.level == platform::LogLevel::Warning && l.text.find(text) != std::string::npos;
        return n;
    }
    testsupport::TempDir dir;
};

TEST_F(ResourcesToolsTest, APictureSetLoadsOnceAndServesEveryName) {
    // Asking for one name loads the whole folder as a set, Wand included.
    auto coin = ResourcesTools::LoadUISprite("Coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->name(), "Coin");
    // With the files gone and the loader's caches cleared, Wand can come only from the set kept by
    // the first call.
    fs::remove_all(dir / "Texture/UI");
    ForgetLoaderCaches();
    auto wand = ResourcesTools::LoadUISprite("Wand");
    ASSERT_TRUE(wand) << "served from the cached set, not loaded again";
    EXPECT_FLOAT_EQ(wand->pixelsPerUnit(), 2.0f);
    // The kept sets are looked up by folder, so the same name under another folder gives nothing.
    EXPECT_EQ(ResourcesTools::FindSpriteFormCache("Texture/UI", "Coin"), coin);
    EXPECT_EQ(ResourcesTools::FindSpriteFormCache("Texture/card", "Coin"), nullptr);
}

TEST_F(ResourcesToolsTest, AMissingSpriteGivesNothingAndOneWarningPerName) {
    testsupport::LogCapture log;
    EXPECT_EQ(ResourcesTools::LoadUISprite("Nope"), nullptr);
    EXPECT_EQ(ResourcesTools::LoadUISprite("Nope"), nullptr);
    // The single warning goes by sprite name alone: asking for Nope in a second folder adds none,
    // so three failed calls leave one line.
    EXPECT_EQ(ResourcesTools::LoadCardSprite("Nope"), nullptr);  // a set that does not exist
    EXPECT_EQ(Warnings(log, "Nope not found !"), 1u);
    EXPECT_EQ(ResourcesTools::LoadUISprite("Other"), nullptr);
    EXPECT_EQ(Warnings(log, "Other not found !"), 1u);
}

TEST_F(ResourcesToolsTest, AnEmptySetIsNotKeptSoItsPicturesAreFoundOnceThere) {
    EXPECT_EQ(ResourcesTools::LoadCardSprite("Ace"), nullptr);
    SavePng(dir / "Texture/card/Ace.png", 4, 4);
    // The helper's own cache is left alone on purpose: had the empty set been kept there, the new
    // picture would stay invisible.
    ForgetLoaderCaches();
    EXPECT_TRUE(ResourcesTools::LoadCardSprite("Ace"));
}

TEST_F(ResourcesToolsTest, BackdropsFallBackOnlyWhenThePictureCannotBeRead) {
    struct Case {
        const char* name;
        const char* expected;  // sprite name, or nullptr for nothing
    };
    // An unreadable GameBg_2 gives GameBg_0, but a name with no file gives nothing. The last name
    // would lead to a picture that does exist in the UI folder, and it is refused as well.
    for (auto c : {Case{"GameBg_1", "GameBg_1"}, Case{"GameBg_2", "GameBg_0"}, Case{"GameBg_9", nullptr},
                   Case{"../UI/Coin", nullptr}}) {
        SCOPED_TRACE(c.name);
        auto sprite = ResourcesTools::LoadBackdropSprite(c.name);
        if (c.expected) {
            ASSERT_TRUE(sprite);
            EXPECT_EQ(sprite->name(), c.expected);
        } else {
            EXPECT_EQ(sprite, nullptr);
        }
    }
}

TEST_F(ResourcesToolsTest, ReadTextFileWarnsWhenMissing) {
    testsupport::LogCapture log;
    // The path is given without its extension; the file on disk is Notes.txt.
    EXPECT_EQ(ResourcesTools::ReadTextFile("Data/Notes"), "hello");
    EXPECT_EQ(ResourcesTools::ReadTextFile("Data/None"), std::nullopt);
    EXPECT_EQ(Warnings(log, "ReadTextFile not find Data/None"), 1u);
}

TEST_F(ResourcesToolsTest, AnAtlasAskedTwiceIsReadOnce) {
    auto first = SpriteAtlasTools::GetSprite("SpriteAtlas/Cards_01", "Card-Back-BG-01");
    ASSERT_TRUE(first);
    // The picture stays but the frame list is gone, so a second read of the atlas could not find
    // the other sprite.
    fs::remove(dir / "SpriteAtlas/Cards_01.json");
    ForgetLoaderCaches();
    auto second = SpriteAtlasTools::GetSprite("SpriteAtlas/Cards_01", "Card-Back-BG-02");
    ASSERT_TRUE(second) << "the kept atlas answered; the files were not read again";
    EXPECT_EQ(second->texture(), first->texture());
}

TEST_F(ResourcesToolsTest, PreloadReplacesAKeptAtlasAndIgnoresAMissingOne) {
    EXPECT_FALSE(SpriteAtlasTools::CheckHasCachleAtlas("SpriteAtlas/Cards_01"));
    SpriteAtlasTools::PreLoadAtlas("SpriteAtlas/Cards_01");
    // The load has finished by the time PreLoadAtlas returns, so the atlas is kept and no longer
    // marked as loading.
    EXPECT_FALSE(SpriteAtlasTools::CheckAtlasIsLoading("SpriteAtlas/Cards_01"));
    ASSERT_TRUE(SpriteAtlasTools::CheckHasCachleAtlas("SpriteAtlas/Cards_01"));
    auto before = SpriteAtlasTools::GetAtlas("SpriteAtlas/Cards_01");
    // Without this the loader could hand back the atlas it already holds, and a fresh load would
    // look the same as a kept one.
    ForgetLoaderCaches();
    SpriteAtlasTools::PreLoadAtlas("SpriteAtlas/Cards_01");
    EXPECT_NE(SpriteAtlasTools::GetAtlas("SpriteAtlas/Cards_01"), before) << "replaced by the fresh load";

    SpriteAtlasTools::PreLoadAtlas("SpriteAtlas/Missing");
    // A failed preload leaves no entry of its own and does not disturb the atlas already kept.
    EXPECT_FALSE(SpriteAtlasTools::CheckHasCachleAtlas("SpriteAtlas/Missing"));
    EXPECT_TRUE(SpriteAtlasTools::CheckHasCachleAtlas("SpriteAtlas/Cards_01"));
}

TEST_F(ResourcesToolsTest, AFailedAtlasLoadIsNotKeptAndWarnsOncePerSprite) {
    testsupport::LogCapture log;
    EXPECT_EQ(SpriteAtlasTools::GetSprite("SpriteAtlas/Cards_02All", "Card-Back-BG-03"), nullptr);
    EXPECT_EQ(SpriteAtlasTools::GetSprite("SpriteAtlas/Cards_02All", "Card-Back-BG-03"), nullptr);
    // Nothing is stored for the failed path, so a later request can try again; only the warning is
    // remembered.
    EXPECT_FALSE(SpriteAtlasTools::CheckHasCachleAtlas("SpriteAtlas/Cards_02All"));
    EXPECT_EQ(Warnings(log, "no sprite Card-Back-BG-03"), 1u);
    // A sprite missing from a loaded atlas: nothing, and the atlas's own single warning.
    EXPECT_EQ(SpriteAtlasTools::GetSprite("SpriteAtlas/Cards_01", "Joker"), nullptr);
    EXPECT_EQ(SpriteAtlasTools::GetSprite("SpriteAtlas/Cards_01", "Joker"), nullptr);
    EXPECT_EQ(Warnings(log, "Joker"), 1u);
}
}  // namespace
