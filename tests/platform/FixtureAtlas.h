#pragma once
// Draws the small sprite atlas the template fixtures use into a folder (as "SpriteAtlas/Fixture").
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "platform/res/Resources.h"
#include "platform/templates/Template.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"

namespace fixture {

inline void Fill(SDL_Surface* s, int x, int y, int w, int h, Uint32 argb) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(s, &r, argb);
}

inline void WriteAtlas(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "SpriteAtlas");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 528, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0x00000000u);
    // Card: a cream face with a dark frame and a red pip.
    Fill(s, 0, 0, 200, 256, 0xff303030u);
    Fill(s, 6, 6, 188, 244, 0xfff8f4e8u);
    Fill(s, 70, 90, 60, 76, 0xffd02020u);
    // Back: blue with a lighter inset.
    Fill(s, 200, 0, 200, 256, 0xff203080u);
    Fill(s, 216, 16, 168, 224, 0xff4060c0u);
    // Panel: a 16 pixel frame round a light centre, for nine-slicing.
    Fill(s, 400, 0, 64, 64, 0xff806040u);
    Fill(s, 416, 16, 32, 32, 0xfff0e0c0u);
    // Check: a filled square with a transparent margin.
    Fill(s, 472, 8, 48, 48, 0xffffffffu);
    IMG_SavePNG(s, (root / "SpriteAtlas" / "Fixture.png").string().c_str());
    SDL_FreeSurface(s);
    std::ofstream(root / "SpriteAtlas" / "Fixture.json")
        << R"({"image": "Fixture.png", "pixelsPerUnit": 2, "frames": [
        {"name": "Card", "x": 0, "y": 0, "w": 200, "h": 256},
        {"name": "Back", "x": 200, "y": 0, "w": 200, "h": 256},
        {"name": "Panel", "x": 400, "y": 0, "w": 64, "h": 64, "border": [16, 16, 16, 16]},
        {"name": "Check", "x": 464, "y": 0, "w": 64, "h": 64}]})";
}

// Resource roots of a test: the given folder, then the checked-in template fixtures; caches emptied both
// ways.
struct ScopedResources {
    explicit ScopedResources(const std::filesystem::path& first) {
        platform::Resources::SetRoots(
            {first, std::filesystem::path(KLONDIKE_TEST_DATA) / "platform" / "templates"});
        Clear();
    }
    ~ScopedResources() {
        Clear();
        platform::Resources::SetRoots({KLONDIKE_ASSETS_DIR, KLONDIKE_GENERATED_DIR});
    }
    static void Clear() {
        platform::Template::ClearCache();
        platform::SpriteAtlas::ClearCache();
        platform::Sprite::ClearCache();
    }
};

}  // namespace fixture
