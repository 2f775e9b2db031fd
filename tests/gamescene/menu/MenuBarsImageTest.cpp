// The menu bar and the top bar drawn headless over a known deal, with each of their dialogs and flights,
// on a phone screen held either way, against the pictures under tests/data/gamescene/menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/MsgType.h"
#include "gamescene/menu/MenuFixture.h"
#include "gamescene/menu/UIMagic.h"
#include "platform/render/Renderer.h"
#include "support/ReferencePicture.h"
#include "support/SimAdChannel.h"

using namespace Tervalo;
using testsupport::MenuScene;

namespace {

// The name serves twice, in the picture's file name and in the test's name, so it must be unique
// and purely alphanumeric. The action runs on a finished scene, just before the one frame that is
// compared.
struct Shot {
    const char* name;
    bool leftHand;
    std::function<void()> act;
};

// At 60 frames a second this is 5.5 s, enough for the dog's 5 s speech bubble to be gone from the
// picture.
void AfterBubble() {
    testsupport::StepFrames(330);
}

// The test parameters keep pointers into this array, so it has to outlive them; static storage
// sees to that.
const Shot kShots[] = {
    {"Table", false, AfterBubble},
    {"TableLeftHand", true, AfterBubble},
    {"Bubble", false, [] { testsupport::StepFrames(60); }},
    {"SleepingDog", false, [] { testsupport::StepFrames(60 * 33); }},
    {"OfferHint", false,
     [] {
         AfterBubble();
         MenuScene::Buttons()->OnHintAddClick();
         testsupport::StepFrames(40);
     }},
    {"OfferMagic", false,
     [] {
         AfterBubble();
         MenuScene::Buttons()->OnMagicAddClick();
         testsupport::StepFrames(40);
     }},
    {"OfferUndo", false,
     [] {
         AfterBubble();
         MenuScene::Buttons()->OnUndoAddClick();
         testsupport::StepFrames(40);
     }},
    {"Magic", false,
     [] {
         AfterBubble();
         QVSdk::UIManager::Instance()->Show<UIMagic>();
         testsupport::StepFrames(40);
     }},
    {"HintFlyIn", false,
     [] {
         // The ads as the start-up starts them, with the tests' channel; its video loads meanwhile.
         testsupport::StartSimAds();
         AfterBubble();
         MenuScene::Buttons()->OnHintAddClick();
         testsupport::StepFrames(40);
         MenuScene::TapOn(
             QVSdk::UIManager::GetUIView("UIAddPropertyNumber")->gameObject().Find("Panel/OkButton"));
         // The simulated video rewards after its second of real time; the player then closes it.
         for (int i = 0; i < 600 && !MenuScene::Shown("UIAddPropertyNumber_GetAnimPanel"); ++i)
             testsupport::StepFrames(1);
         // The loop above ends as soon as the prize panel shows, or after 600 frames. The ad is
         // then closed so that it does not cover the flight.
         if (auto* ad = QVSdk::UIManager::GetUIView("UISimulatedAd")) ad->Hide();
         testsupport::StepFrames(40);
     }},
    {"DogPrize", false,
     [] {
         AfterBubble();
         // A fixed prize keeps the picture the same from run to run. The hook is static, so it is
         // cleared after the taps or later tests would draw this prize too.
         UITop::drawPrize = [](const auto&) { return DailyAwardStruct{AwardType::Hint, 1}; };
         for (int i = 0; i < 2; ++i) MenuScene::TapOn(MenuScene::TopPart("Common/DogTap"));
         UITop::drawPrize = nullptr;
         testsupport::StepFrames(40);
     }},
    {"UndoPrompt", false,
     [] {
         AfterBubble();
         EventManager::Instance().PostMessage(MsgType::Game_MenuPlayUndoJumpAnim);
         // The prompt stays for 1.5 s, or 90 frames, so frame 20 catches it on show.
         testsupport::StepFrames(20);
     }},
    {"DisabledHint", false,
     [] {
         AfterBubble();
         MenuScene::Props().HintPropertyState = 0;
         // Writing the state does not redraw the bar; the refresh puts the ban mark on the button
         // before the tap brings up the text.
         MenuScene::Buttons()->RefreshUI();
         MenuScene::TapButton("HintButton");
         testsupport::StepFrames(10);
     }},
};

struct Param {
    const Shot* shot;
    bool landscape;
};

class MenuBarsImageTest : public ::testing::TestWithParam<Param> {};

// KLONDIKE_UPDATE_REFERENCES=1 rewrites the pictures: look at them before checking in.
TEST_P(MenuBarsImageTest, MatchesItsReferencePicture) {
    const Param p = GetParam();
    const int w = p.landscape ? 1920 : 1080, h = p.landscape ? 1080 : 1920;
    // The scene below is given the same width and height, so layout and picture agree in size.
    auto renderer = platform::Renderer::CreateOffscreen(w, h);
    ASSERT_TRUE(renderer);
    MenuScene scene(w, h, p.shot->leftHand);
    p.shot->act();
    renderer->RenderFrame(true);
    // Gives, for example, "TableLeftHand-Landscape.png". The test's own name leaves out the
    // hyphen, which GoogleTest does not accept in parameter names.
    const std::string name = std::string(p.shot->name) + (p.landscape ? "-Landscape" : "-Portrait");
    testsupport::ExpectMatchesReference(renderer->ReadPixels(), std::filesystem::path(KLONDIKE_TEST_DATA) /
                                                                    "gamescene" / "menu" / (name + ".png"));
}

std::vector<Param> AllShots() {
    std::vector<Param> out;
    // The loop variable must be a reference: the address of a copy would dangle once the loop
    // moved on. Twelve shots in two orientations make 24 tests.
    for (const Shot& s : kShots)
        for (bool landscape : {false, true}) out.push_back({&s, landscape});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Bars, MenuBarsImageTest, ::testing::ValuesIn(AllShots()), [](const auto& info) {
    return std::string(info.param.shot->name) + (info.param.landscape ? "Landscape" : "Portrait");
});

}  // namespace
