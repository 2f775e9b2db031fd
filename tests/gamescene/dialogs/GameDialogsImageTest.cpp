/*
 * Opens one dialog at a time over a dealt table, renders it offscreen and compares the pixels with
 * a stored picture. A table of shots, each a name with an opening function, is crossed with both
 * orientations to give the test parameters. The test body makes the renderer before the scene,
 * runs the shot's function after the deal, and builds the picture's file name from the shot and
 * the orientation.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "gamescene/dialogs/GameDialogFixture.h"
#include "gamescene/dialogs/UINoMoreMoves.h"
#include "gamescene/dialogs/UIQuit.h"
#include "gamescene/dialogs/UIRetry.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "support/ReferencePicture.h"

using namespace Tervalo;
using testsupport::GameDialogScene;

namespace {

struct Shot {
    const char* name;
    std::function<void(GameDialogScene&)> open;
};

const Shot kShots[] = {
    {"Pause", [](GameDialogScene& s) { s.Open<UIPause>(); }},
    {"Quit", [](GameDialogScene& s) { s.Open<UIQuit>(); }},
    {"LostFood",
     [](GameDialogScene& s) {
         // The food has to be there before the tap: it is what makes the home choice open the
         // warning rather than start the way home.
         GameDialogScene::SetFood(12);
         s.Open<UIPause>();
         s.Tap(GameDialogScene::Find<UIPause>("Panel/HomeButton"));
     }},
    {"Retry", [](GameDialogScene& s) { s.Open<UIRetry>(); }},
    {"NoMoreMoves",
     [](GameDialogScene&) {
         UINoMoreMoves::Show(nullptr, nullptr);
         testsupport::StepFrames(30);
     }},
};

struct Param {
    // Points into kShots, whose static storage outlives the parameters gtest keeps.
    const Shot* shot;
    bool landscape;
};

class GameDialogsImageTest : public ::testing::TestWithParam<Param> {};

// Each in-game dialog over a dealt table, drawn headless on a phone screen in both orientations, matches
// its checked-in picture; KLONDIKE_UPDATE_REFERENCES=1 rewrites them (look at them before checking in).
TEST_P(GameDialogsImageTest, MatchesItsReferencePicture) {
    const Param p = GetParam();
    const int w = p.landscape ? 1920 : 1080, h = p.landscape ? 1080 : 1920;
    auto renderer = platform::Renderer::CreateOffscreen(w, h);
    ASSERT_TRUE(renderer);
    {
        GameDialogScene s(p.landscape);
        auto* backdrop = s.scene.canvasObject->AddChild("Backdrop");
        // Added last, the backdrop would otherwise come after the dialogs' objects among the
        // canvas's children and cover them.
        backdrop->SetAsFirstSibling();
        platform::RectTransform::Of(*backdrop).FillParent();
        backdrop->AddComponent<platform::Image>()->SetSprite(platform::Sprite::Load("Texture/Bg/GameBg_0"));
        s.Deal(GameType::Normal);
        p.shot->open(s);
        testsupport::StepFrames(70);  // the dog's once-played pose has ended on its last frame
        renderer->RenderFrame(true);
        const std::string name = std::string(p.shot->name) + (p.landscape ? "-Landscape" : "-Portrait");
        testsupport::ExpectMatchesReference(
            renderer->ReadPixels(),
            std::filesystem::path(KLONDIKE_TEST_DATA) / "gamescene" / "dialogs" / (name + ".png"));
    }
}

std::vector<Param> AllShots() {
    std::vector<Param> out;
    for (const Shot& s : kShots)
        for (bool landscape : {false, true}) out.push_back({&s, landscape});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Screens, GameDialogsImageTest, ::testing::ValuesIn(AllShots()),
                         [](const auto& info) {
                             // No hyphen here, unlike in the picture's name: gtest takes just
                             // letters, digits and underscores in a parameter name.
                             return std::string(info.param.shot->name) +
                                    (info.param.landscape ? "Landscape" : "Portrait");
                         });

}  // namespace
