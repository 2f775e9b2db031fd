// A dealt table drawn headless in both orientations, both draw modes, for either hand and mid-drag,
// against the checked-in pictures under tests/data/cardtable.
#include <gtest/gtest.h>

#include "platform/log/HostLog.h"
#include "platform/render/Renderer.h"
#include "support/GameSceneDriver.h"
#include "support/KnownDeal.h"
#include "support/ReferencePicture.h"

using testsupport::GameSceneDriver;

namespace {

// A fixed deck order, so the pictures do not change between runs.
using testsupport::known::kOrder;

struct Shot {
    const char* name;
    int width, height;
    int drawMode;
    bool leftHand;
    bool midDrag;
};

struct TableScreenshotTest : ::testing::TestWithParam<Shot> {};

TEST_P(TableScreenshotTest, DealtTableMatchesItsReferencePicture) {
    platform::HostLog::SetStderr(false);
    const Shot shot = GetParam();
    auto renderer = platform::Renderer::CreateOffscreen(shot.width, shot.height);
    ASSERT_TRUE(renderer);
    GameSceneDriver game(shot.width, shot.height, shot.leftHand, shot.drawMode);
    game.Deal(kOrder, shot.drawMode);
    // The dog-food marks are drawn at random for each deal.
    for (auto* card : Tervalo::ShareData::cards) card->ResetCardDogFood();
    // A few cards in the waste show how the slots fan out.
    for (int i = 0; i < 2; ++i) {
        game.Tap(game.PilePoint(game.P(14)));
        game.Settle();
    }
    if (shot.midDrag) {
        // The run of pile 6's top card carried half way across the table, its shadow beneath.
        const auto from = game.CardPoint(game.P(6)->GetTopCard());
        game.Press(from);
        testsupport::StepFrames(1);
        game.DragTo(from, from + platform::Vec2{-shot.width * 0.3f, -shot.height * 0.15f});
    }
    renderer->RenderFrame(true);
    testsupport::ExpectMatchesReference(
        renderer->ReadPixels(),
        std::filesystem::path(KLONDIKE_TEST_DATA) / "cardtable" / (std::string(shot.name) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Tables, TableScreenshotTest,
                         ::testing::Values(Shot{"PortraitDrawOne", 1080, 1920, 1, false, false},
                                           Shot{"PortraitDrawThree", 1080, 1920, 3, false, false},
                                           Shot{"PortraitLeftHand", 1080, 1920, 3, true, false},
                                           Shot{"PortraitMidDrag", 1080, 1920, 1, false, true},
                                           Shot{"LandscapeDrawOne", 1920, 1080, 1, false, false},
                                           Shot{"LandscapeDrawThree", 1920, 1080, 3, false, false},
                                           Shot{"LandscapeLeftHand", 1920, 1080, 1, true, false},
                                           Shot{"LandscapeMidDrag", 1920, 1080, 3, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
