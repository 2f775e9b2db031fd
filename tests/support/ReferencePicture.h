/*
 * Shrinks a drawn surface to half size, then either saves it as the reference PNG or compares it
 * with that PNG channel by channel. Two limits apply together: the share of clearly different
 * pixels and the mean difference over all channels. Surfaces pass from step to step by ownership,
 * each freed once its converted copy exists.
 */
#pragma once
// A drawn picture against its checked-in reference, within a small tolerance (font rasterisers and
// resamplers of other versions may move a few edge pixels). KLONDIKE_UPDATE_REFERENCES=1 rewrites the
// reference instead; look at the new picture before checking it in.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace testsupport {

// A half-size copy: the references stay small and the comparison ignores single-pixel seams.
inline SDL_Surface* HalfSize(SDL_Surface* full) {
    // The input is freed even when the conversion fails, so the caller must not touch it
    // afterwards.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(full, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(full);
    if (!argb) return nullptr;
    SDL_Surface* half =
        SDL_CreateRGBSurfaceWithFormat(0, argb->w / 2, argb->h / 2, 32, SDL_PIXELFORMAT_ARGB8888);
    // Without this, scaling would blend translucent pixels into the empty target instead of
    // copying their values.
    SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(argb, nullptr, half, nullptr);
    SDL_FreeSurface(argb);
    return half;
}

// Takes ownership of `full`, compared at half size.
inline void ExpectMatchesReference(SDL_Surface* full, const std::filesystem::path& reference) {
    ASSERT_TRUE(full);
    SDL_Surface* actual = HalfSize(full);
    ASSERT_TRUE(actual);
    const char* update = std::getenv("KLONDIKE_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
        IMG_SavePNG(actual, reference.string().c_str());
        SDL_FreeSurface(actual);
        GTEST_SKIP() << "reference rewritten: " << reference;
    }
    SDL_Surface* loaded = IMG_Load(reference.string().c_str());
    // A failed ASSERT returns from the function at once, so the surface has to be freed before it.
    if (!loaded) SDL_FreeSurface(actual);
    ASSERT_TRUE(loaded) << "missing reference " << reference
                        << " (run once with KLONDIKE_UPDATE_REFERENCES=1 and look at it)";
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    SDL_Surface* drawn = SDL_ConvertSurfaceFormat(actual, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(actual);
    EXPECT_EQ(expected->w, drawn->w);
    EXPECT_EQ(expected->h, drawn->h);
    long off = 0;
    double total = 0;
    // Size mismatches above don't stop the test, so the loops stay within the area both pictures
    // share.
    const int w = std::min(expected->w, drawn->w);
    const int h = std::min(expected->h, drawn->h);
    for (int y = 0; y < h; ++y) {
        const auto* a =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(drawn->pixels) + y * drawn->pitch);
        const auto* e = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(expected->pixels) +
                                                          y * expected->pitch);
        for (int x = 0; x < w; ++x) {
            int worst = 0;
            // Shifts 0, 8 and 16 read blue, green and red; alpha is not compared.
            for (int shift = 0; shift < 24; shift += 8) {
                const int d = std::abs(static_cast<int>((a[x] >> shift) & 0xff) -
                                       static_cast<int>((e[x] >> shift) & 0xff));
                worst = std::max(worst, d);
                total += d;
            }
            // A channel difference of 24 still passes; 25 counts the pixel once, however many
            // channels differ.
            if (worst > 24) ++off;
        }
    }
    const double pixels = static_cast<double>(w) * h;
    // At 540 x 960, 518400 pixels, 1036 may differ and 1037 fail.
    EXPECT_LT(static_cast<double>(off) / pixels, 0.002) << off << " pixels differ";
    // Catches a faint overall shift: every channel off by 1 averages 1.0 and fails, though no
    // pixel was counted above.
    EXPECT_LT(total / (pixels * 3), 0.5);
    if (::testing::Test::HasFailure()) {
        const auto out = std::filesystem::temp_directory_path() / (reference.stem().string() + "-actual.png");
        IMG_SavePNG(drawn, out.string().c_str());
        ADD_FAILURE() << "the picture drawn now is at " << out;
    }
    SDL_FreeSurface(expected);
    SDL_FreeSurface(drawn);
}

}  // namespace testsupport
