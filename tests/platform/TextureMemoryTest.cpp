// A picture from a file keeps no pixels in memory once the renderer has its copy, and still draws after the
// renderer's copies are dropped.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "BoxScene.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Sprite.h"
#include "support/Frames.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

TEST(TextureMemoryTest, AFilePictureIsReadAgainWhenTheRendererLosesItsCopy) {
    testsupport::WorldFixtureGuard guard;
    testsupport::TempDir dir;
    const auto file = dir / "red.png";
    SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(red, nullptr, 0xffff0000u);
    ASSERT_EQ(IMG_SavePNG(red, file.string().c_str()), 0);

    auto renderer = Renderer::CreateOffscreen(200, 100);
    renderer->clearColor = Color::Black();
    auto loaded = Texture::LoadFile(file);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->holdsPixels());  // the renderer took them at once
    // Pixels made in memory have nowhere to be read from again: they stay.
    auto made = std::make_shared<Texture>(red);
    made->Get(renderer->sdl());
    EXPECT_TRUE(made->holdsPixels());

    auto* canvas = World::Instance().CreateObject("Canvas");
    canvas->AddComponent<Canvas>()->referenceResolution = {200, 100};
    boxscene::Box(canvas, {10, 10}, {40, 40}, Color::White())
        ->SetSprite(std::make_shared<Sprite>("red", loaded, Rect{0, 0, 8, 8}, Vec2{0.5f, 0.5f}, 100));
    ASSERT_TRUE(renderer->RenderFrame());
    EXPECT_EQ(boxscene::At(*renderer, 30, 30), 0xff0000u);
    // A new drawing surface drops every renderer copy: the picture comes back from its file.
    renderer->ResizeOffscreen(200, 100);
    ASSERT_TRUE(renderer->RenderFrame());
    EXPECT_EQ(boxscene::At(*renderer, 30, 30), 0xff0000u);
    EXPECT_FALSE(loaded->holdsPixels());
    World::Reset();
    renderer.reset();
    Screen::Reset();
}

}  // namespace
