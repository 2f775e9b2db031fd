/*
 * Draws the shared screens offscreen in both orientations and compares the pixels with stored
 * pictures. A table of shots says how to bring up each screen and how many frames to wait;
 * AllShots pairs it with the two orientations to make the test parameters. Each run sets up
 * renderer, orientation, table size and language before building the scene, then shows the screen,
 * steps the frames, renders and reads the pixels back. Orientation and reference sizes are shared
 * state, so they are set before the layout and reset after the comparison.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "foundation/GameTableSize.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MyOrientation.h"
#include "foundation/ScreenFixture.h"
#include "foundation/UILoadSceneAni.h"
#include "foundation/UILoading.h"
#include "foundation/UIMessageBox.h"
#include "foundation/UIRate.h"
#include "foundation/UIToast.h"
#include "foundation/UITooltip.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Sprite.h"

using namespace Tervalo;

namespace {

// The name serves both the picture file and the test name, so it must be unique and made of
// letters and digits. The frame count decides which moment of an animation is pictured; changing
// it changes the expected picture.
struct Shot {
    const char* name;
    std::function<void(QVSdk::UIManager&)> show;
    int settleFrames;
};

// The message boxes, toast, tooltip and rate screen go through their own static Show and ignore
// the manager they are handed. The other two have the manager show them by type.
const Shot kShots[] = {
    {"MessageBoxOK",
     [](auto&) {
         UIMessageBox::Show("Your game was saved. You can carry on later from the home page.", nullptr);
     },
     30},
    {"MessageBoxYN",
     [](auto&) {
         UIMessageBox::Show(UIMessageBoxStyle::YN, "Start a new game? This game will count as lost.", nullptr,
                            nullptr);
     },
     30},
    {"MessageBoxNY",
     [](auto&) { UIMessageBox::Show(UIMessageBoxStyle::NY, "Leave the daily challenge?", nullptr, nullptr); },
     30},
    {"Toast", [](auto&) { UIToast::Show("No more moves: try undoing the previous step"); }, 10},
    {"Tooltip", [](auto&) { UITooltip::Show("Tap the stock to draw a card"); }, 10},
    {"Rate", [](auto&) { UIRate::Show(nullptr, nullptr); }, 30},
    {"Curtain", [](auto& ui) { ui.template Show<UILoadSceneAni>(); }, 27},  // fully closed, before it opens
    {"Loading", [](auto& ui) { ui.template Show<UILoading>(); }, 2},
};

struct Param {
    // Points into kShots, which lives as long as the program, so copies of the parameter stay
    // valid.
    const Shot* shot;
    bool landscape;
};

class SharedScreensImageTest : public ::testing::TestWithParam<Param> {};

// Each shared screen drawn headless on a phone-shaped screen matches its checked-in picture within a small
// tolerance; KLONDIKE_UPDATE_REFERENCES=1 rewrites the pictures (look at them before checking them in).
TEST_P(SharedScreensImageTest, MatchesItsReferencePicture) {
    const Param p = GetParam();
    // The canvas below gets a reference resolution exactly twice this size in each direction, so
    // both have the same 16:9 shape.
    const int w = p.landscape ? 960 : 540, h = p.landscape ? 540 : 960;
    auto renderer = platform::Renderer::CreateOffscreen(w, h);
    ASSERT_TRUE(renderer);
    platform::Screen::SetOrientation(p.landscape ? platform::ScreenOrientation::LandscapeLeft
                                                 : platform::ScreenOrientation::Portrait);
    GameTableSize::referenceScreenWidth = GameTableSize::referenceScreenHeight = 0;
    GameTableSize::SetGameTableSize(p.landscape ? MyOrientation::Landscape : MyOrientation::Portrait, 0, 0, 0,
                                    0);
    LocalizationManager::SetLanguage("English");
    {
        // The scene lives in an inner block so that it is torn down, along with the cached
        // sprites, while the renderer still exists.
        testsupport::ScreenScene scene;
        scene.canvas->referenceResolution =
            p.landscape ? platform::Vec2{1920, 1080} : platform::Vec2{1080, 1920};
        scene.canvas->UpdateLayout();
        auto* backdrop = scene.canvasObject->AddChild("Backdrop");
        // The backdrop was added last and would be drawn over the manager's layers; as first
        // sibling it lies behind them.
        scene.canvasObject->child(scene.canvasObject->childCount() - 1)->SetAsFirstSibling();
        platform::RectTransform::Of(*backdrop).FillParent();
        backdrop->AddComponent<platform::Image>()->SetSprite(platform::Sprite::Load("Texture/Bg/GameBg_0"));
        scene.Begin();
        scene.manager->ChangeUIOrientation(p.landscape);
        p.shot->show(*scene.manager);
        testsupport::StepFrames(p.shot->settleFrames);
        renderer->RenderFrame(true);
        // The surface belongs to this test, which frees it on the rewriting path as well as after
        // the comparison.
        SDL_Surface* actual = renderer->ReadPixels();
        ASSERT_TRUE(actual);
        const std::string name = std::string(p.shot->name) + (p.landscape ? "-Landscape" : "-Portrait");
        const auto refFile =
            std::filesystem::path(KLONDIKE_TEST_DATA) / "foundation" / "screens" / (name + ".png");
        const char* update = std::getenv("KLONDIKE_UPDATE_REFERENCES");
        if (update && std::string(update) == "1") {
            IMG_SavePNG(actual, refFile.string().c_str());
            SDL_FreeSurface(actual);
            // Reported as skipped rather than passed, since nothing was compared.
            GTEST_SKIP() << "reference rewritten: " << refFile;
        }
        SDL_Surface* loaded = IMG_Load(refFile.string().c_str());
        ASSERT_TRUE(loaded) << "missing reference " << refFile;
        // A PNG may load in another pixel layout. Converting it to four bytes per pixel lets the
        // loop below compare both pictures byte by byte.
        SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_EQ(expected->w, actual->w);
        ASSERT_EQ(expected->h, actual->h);
        long differing = 0;
        for (int y = 0; y < actual->h; ++y) {
            // Rows are found through the pitch because a surface may pad them beyond four bytes
            // per pixel.
            const auto* a = reinterpret_cast<const uint8_t*>(actual->pixels) + y * actual->pitch;
            const auto* e = reinterpret_cast<const uint8_t*>(expected->pixels) + y * expected->pitch;
            for (int x = 0; x < actual->w * 4; x += 4) {
                int worst = 0;
                // A pixel is judged by its worst colour channel, and the fourth byte, alpha on a
                // little-endian machine, is left out. A difference of 24 still passes; 25 counts
                // the pixel as differing.
                for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(a[x + c]) - int(e[x + c])));
                differing += worst > 24;
            }
        }
        // Either orientation has 518400 pixels, so up to 1555 may differ before the test fails.
        EXPECT_LT(static_cast<double>(differing) / (w * h), 0.003)
            << differing << " pixels differ from " << refFile;
        // On a mismatch the drawn picture is kept in the temporary directory, so it can be looked
        // at beside the reference.
        if (HasFailure()) {
            const auto out = std::filesystem::temp_directory_path() / (name + "-actual.png");
            IMG_SavePNG(actual, out.string().c_str());
            ADD_FAILURE() << "drawn now: " << out;
        }
        SDL_FreeSurface(expected);
        SDL_FreeSurface(actual);
    }
    platform::Screen::Reset();
    GameTableSize::referenceScreenWidth = GameTableSize::referenceScreenHeight = 0;
}

// Eight shots in two orientations give sixteen parameters, portrait before landscape for each
// shot. The loop takes each shot by reference because its address is stored.
std::vector<Param> AllShots() {
    std::vector<Param> out;
    for (const Shot& s : kShots)
        for (bool landscape : {false, true}) out.push_back({&s, landscape});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Screens, SharedScreensImageTest, ::testing::ValuesIn(AllShots()),
                         [](const auto& info) {
                             // Test names may not contain a hyphen, so this gives "ToastLandscape"
                             // where the picture is called "Toast-Landscape.png".
                             return std::string(info.param.shot->name) +
                                    (info.param.landscape ? "Landscape" : "Portrait");
                         });

}  // namespace
