/*
 * Instantiates fixture templates, draws them offscreen and compares the pixels with stored
 * pictures. SetUp writes an atlas into the temporary directory that the resources are opened on;
 * the test body then goes from template to settled frames to surface to comparison. The portrait
 * canvas is drawn both as an overlay and through a camera, against one and the same picture.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "FixtureAtlas.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Renderer.h"
#include "platform/res/Resources.h"
#include "platform/scene/World.h"
#include "platform/templates/Template.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "support/Frames.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

struct Reference {
    const char* name;
    int width, height;
    bool throughCamera = false;  // the same canvas seen by a camera instead of as an overlay
    // Set when a case borrows another case's picture. Such a case is compared even during an
    // update, so it cannot overwrite the file that the other case defines.
    const char* picture = nullptr;
    const char* file() const { return picture ? picture : name; }
};

struct ReferenceImageTest : ::testing::TestWithParam<Reference> {
    // Declaration order matters: dir must exist before resources takes its path, and it is
    // destroyed after resources.
    testsupport::TempDir dir;
    testsupport::WorldFixtureGuard guard;
    fixture::ScopedResources resources{dir.path()};
    void SetUp() override { fixture::WriteAtlas(dir.path()); }
    void TearDown() override {
        World::Reset();
        Screen::Reset();
    }
};

// Fixture templates drawn headless match the checked-in pictures within a small tolerance (font
// rasterisers of other versions may move a few edge pixels). KLONDIKE_UPDATE_REFERENCES=1 rewrites them.
TEST_P(ReferenceImageTest, FixtureMatchesItsReferencePicture) {
    const Reference ref = GetParam();
    auto renderer = Renderer::CreateOffscreen(ref.width, ref.height);
    ASSERT_TRUE(renderer);
    SceneObject* root = Template::Instantiate(std::string("Prefabs/") + ref.name);
    ASSERT_TRUE(root);
    if (ref.throughCamera) {
        auto* camObj = World::Instance().CreateObject("Main Camera");
        camObj->SetTag("MainCamera");
        auto* cam = camObj->AddComponent<Camera>();
        // The camera stands off centre with a size of its own, and the result must still equal the
        // overlay picture.
        cam->SetPosition({3, -2, -10});
        cam->orthographicSize = 7;
        root->GetComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceCamera;
        renderer->clearColor = cam->backgroundColor;
    }
    testsupport::StepFrames(2);  // layout groups and toggle groups settle
    renderer->RenderFrame(true);
    SDL_Surface* actual = renderer->ReadPixels();
    ASSERT_TRUE(actual);
    const auto refFile = std::filesystem::path(KLONDIKE_TEST_DATA) / "platform" / "reference" /
                         (std::string(ref.file()) + ".png");
    const char* update = std::getenv("KLONDIKE_UPDATE_REFERENCES");
    if (update && std::string(update) == "1" && !ref.picture) {
        IMG_SavePNG(actual, refFile.string().c_str());
        SDL_FreeSurface(actual);
        GTEST_SKIP() << "reference rewritten: " << refFile;
    }
    SDL_Surface* loaded = IMG_Load(refFile.string().c_str());
    ASSERT_TRUE(loaded) << "missing reference " << refFile
                        << " (run once with KLONDIKE_UPDATE_REFERENCES=1 and look at it)";
    // The file may come in another pixel layout; the loop below reads 32-bit words with the
    // colours in the low 24 bits.
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    // The loop indexes expected with the size of actual, so unequal sizes must stop the test here.
    ASSERT_EQ(expected->w, actual->w);
    ASSERT_EQ(expected->h, actual->h);
    long off = 0;
    double total = 0;
    for (int y = 0; y < actual->h; ++y) {
        // Pitch is the row length in bytes and may include padding, so the row start is found on a
        // byte pointer before the cast.
        const auto* a = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(actual->pixels) +
                                                          y * actual->pitch);
        const auto* e = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(expected->pixels) +
                                                          y * expected->pitch);
        for (int x = 0; x < actual->w; ++x) {
            int worst = 0;
            // Shifts 0, 8 and 16 visit the colour channels; alpha in the top byte is left out.
            for (int sh = 0; sh < 24; sh += 8) {
                const int d =
                    std::abs(static_cast<int>((a[x] >> sh) & 0xff) - static_cast<int>((e[x] >> sh) & 0xff));
                worst = std::max(worst, d);
                total += d;
            }
            if (worst > 24) ++off;
        }
    }
    const double pixels = static_cast<double>(actual->w) * actual->h;
    // Of the 2,073,600 pixels at 1080 x 1920, at most 4147 may be off by more than 24 in some
    // channel.
    EXPECT_LT(static_cast<double>(off) / pixels, 0.002) << off << " pixels differ";
    // The mean catches a faint shift over the whole picture: one level in every channel gives 1.0
    // and fails, though no pixel counts as off.
    EXPECT_LT(total / (pixels * 3), 0.5);
    if (HasFailure()) {
        const auto out = std::filesystem::temp_directory_path() / (std::string(ref.name) + "-actual.png");
        IMG_SavePNG(actual, out.string().c_str());
        ADD_FAILURE() << "the picture drawn now is at " << out;
    }
    SDL_FreeSurface(expected);
    SDL_FreeSurface(actual);
}

INSTANTIATE_TEST_SUITE_P(Orientations, ReferenceImageTest,
                         ::testing::Values(Reference{"FixturePortrait", 1080, 1920},
                                           Reference{"FixtureLandscape", 1920, 1080},
                                           Reference{"FixturePortrait", 1080, 1920, true, "FixturePortrait"}),
                         [](const auto& info) {
                             // Two cases share a name, and names within a suite must differ, hence
                             // the suffix.
                             return std::string(info.param.name) +
                                    (info.param.throughCamera ? "ThroughCamera" : "");
                         });

}  // namespace
