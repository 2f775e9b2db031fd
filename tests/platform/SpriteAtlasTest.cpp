/*
 * Checks that sprites load from atlas tables and single images, and that Image turns them into
 * sizes and mesh vertices. The fixture writes small PNG files and JSON tables, some of them bad on
 * purpose, into a temporary folder that becomes the only resource root. Sizes in pixels are
 * divided by pixelsPerUnit to give layout units, which explains most expected values. Loads are
 * cached by path, so the caches are emptied before and after each test.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/render/Texture.h"
#include "platform/res/Resources.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

struct AtlasFixture : ::testing::Test {
    testsupport::TempDir dir;
    testsupport::WorldFixtureGuard guard;
    void SetUp() override {
        std::filesystem::create_directories(dir / "SpriteAtlas");
        std::filesystem::create_directories(dir / "Texture");
        SavePng(dir / "SpriteAtlas" / "Cards.png", 64, 32);
        // The two frames fill the 64-pixel image exactly: 20 for Back and 44 for Panel. Panel
        // leaves out its pivot to test the default. Borders are listed as left, bottom, right,
        // top.
        Write(dir / "SpriteAtlas" / "Cards.json",
              R"({"image": "Cards.png", "pixelsPerUnit": 2, "frames": [
                 {"name": "Back", "x": 0, "y": 0, "w": 20, "h": 32, "pivotX": 0.5, "pivotY": 0.5},
                 {"name": "Panel", "x": 20, "y": 0, "w": 44, "h": 32, "border": [4, 6, 8, 10]}]})");
        SavePng(dir / "Texture" / "Bg.png", 30, 40);
        SavePng(dir / "Texture" / "Frame.png", 30, 40);
        Write(dir / "Texture" / "Frame.json", R"({"pixelsPerUnit": 3, "border": [1, 2, 3, 4]})");
        // The frame would end at 60 + 20 = 80, beyond the image's 64 pixels.
        Write(dir / "SpriteAtlas" / "Broken.json",
              R"({"image": "Cards.png", "frames": [{"name": "X", "x": 60, "y": 0, "w": 20, "h": 5}]})");
        // The image it points to does exist, so a refusal cannot be put down to a missing file.
        Write(dir / "SpriteAtlas" / "Climbing.json", R"({"image": "../Texture/Bg.png", "frames": []})");
        Resources::SetRoots({dir.path()});
        // Tests reuse the same relative paths in new folders; without this, a sprite cached from
        // another root could answer.
        SpriteAtlas::ClearCache();
        Sprite::ClearCache();
    }
    void TearDown() override {
        SpriteAtlas::ClearCache();
        Sprite::ClearCache();
        Resources::SetRoots({KLONDIKE_ASSETS_DIR, KLONDIKE_GENERATED_DIR});
    }
    static void SavePng(const std::filesystem::path& p, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xff336699u);
        IMG_SavePNG(s, p.string().c_str());
        SDL_FreeSurface(s);
    }
    static void Write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }
};

TEST_F(AtlasFixture, FramesCarryRectanglePivotDensityAndBorders) {
    auto atlas = SpriteAtlas::Load("SpriteAtlas/Cards");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas, SpriteAtlas::Load("SpriteAtlas/Cards"));  // cached by path
    auto back = atlas->GetSprite("Back");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixelRect(), (Rect{0, 0, 20, 32}));
    // 20 x 32 pixels at 2 pixels per unit.
    EXPECT_EQ(back->size(), (Vec2{10, 16}));
    // The texture is the whole atlas image, not the frame's 20 pixels.
    EXPECT_EQ(back->texture()->width(), 64);
    auto panel = atlas->GetSprite("Panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->border().left, 4);
    EXPECT_EQ(panel->border().top, 10);
    EXPECT_EQ(panel->pivot(), (Vec2{0.5f, 0.5f}));
}

TEST_F(AtlasFixture, MissingSpriteIsNullWithOneWarningPerName) {
    auto atlas = SpriteAtlas::Load("SpriteAtlas/Cards");
    // Capturing starts after the load, so only the lookups count: three misses but two different
    // names, hence two warnings.
    testsupport::LogCapture log;
    EXPECT_EQ(atlas->GetSprite("Nope"), nullptr);
    EXPECT_EQ(atlas->GetSprite("Nope"), nullptr);
    EXPECT_EQ(atlas->GetSprite("Other"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains("Nope"));
}

TEST_F(AtlasFixture, MissingOrMalformedAtlasIsNullWithAWarning) {
    testsupport::LogCapture log;
    EXPECT_EQ(SpriteAtlas::Load("SpriteAtlas/None"), nullptr);
    EXPECT_EQ(SpriteAtlas::Load("SpriteAtlas/Broken"), nullptr);    // a frame outside the image
    EXPECT_EQ(SpriteAtlas::Load("SpriteAtlas/Climbing"), nullptr);  // an image outside the table's folder
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
}

TEST_F(AtlasFixture, SingleSpritesUseTheirSidecar) {
    auto bg = Sprite::Load("Texture/Bg");
    ASSERT_TRUE(bg);
    // Bg has no JSON beside it, so it gets one pixel per unit and its size equals its pixels.
    // Frame's table says 3, which makes 30 x 40 into 10 x 13.33.
    EXPECT_EQ(bg->pixelsPerUnit(), 1);
    EXPECT_EQ(bg->size(), (Vec2{30, 40}));
    EXPECT_EQ(bg, Sprite::Load("Texture/Bg"));
    auto frame = Sprite::Load("Texture/Frame");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->size(), (Vec2{10, 40.0f / 3}));
    EXPECT_EQ(frame->border().right, 3);
    testsupport::LogCapture log;
    EXPECT_EQ(Sprite::Load("Texture/Missing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(AtlasFixture, ImageNativeSizeAndSlicedMesh) {
    auto atlas = SpriteAtlas::Load("SpriteAtlas/Cards");
    auto* obj = World::Instance().CreateObject("Img");
    auto* image = obj->AddComponent<Image>();
    image->SetSprite(atlas->GetSprite("Panel"));
    image->SetNativeSize();
    // Panel is 44 x 32 pixels at 2 pixels per unit.
    EXPECT_EQ(RectTransform::Of(*obj).size(), (Vec2{22, 16}));

    RectTransform::Of(*obj).SetSizeDelta({100, 50});
    image->type = Image::Type::Sliced;
    Mesh mesh;
    image->PopulateMesh(mesh);
    // Each cell has its own four vertices, 9 x 4 = 36, with none shared between neighbours.
    ASSERT_EQ(mesh.vertices.size(), 36u);  // nine cells
    // Lower-left cell: the left and bottom borders in layout units (pixels / 2).
    EXPECT_EQ(mesh.vertices[0].pos, (Vec2{-50, -25}));
    // Vertex 2 is the corner opposite vertex 0: -50 + 4 / 2 = -48 and -25 + 6 / 2 = -22.
    EXPECT_EQ(mesh.vertices[2].pos, (Vec2{-48, -22}));
    // Its texture corner is the frame's lower-left pixel.
    EXPECT_FLOAT_EQ(mesh.vertices[0].uv.x, 20.0f / 64);
    // Texture v runs downwards while layout y runs upwards, so the frame's lower edge is 32 / 32 =
    // 1.
    EXPECT_FLOAT_EQ(mesh.vertices[0].uv.y, 1.0f);

    image->type = Image::Type::Filled;
    image->SetFillAmount(0.25f);
    // Removes the 36 sliced vertices so that the count below covers the filled quad alone.
    mesh.Clear();
    image->PopulateMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // A quarter of the width of 100 is 25, so the right edge moves to -50 + 25 = -25 while the
    // height stays full.
    EXPECT_EQ(mesh.vertices[2].pos, (Vec2{-25, 25}));
    // Amounts above 1 are clamped to 1.
    image->SetFillAmount(3);
    EXPECT_EQ(image->fillAmount(), 1);
}

}  // namespace
