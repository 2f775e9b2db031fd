// The game-complete screen over the game scene, drawn headless on a phone screen, matches its checked-in
// picture; KLONDIKE_UPDATE_REFERENCES=1 rewrites them (look at them before checking in).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "cardtable/TablePlayState.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/UIManager.h"
#include "gamescene/complete/UIGameComplete.h"
#include "platform/log/HostLog.h"
#include "platform/render/Renderer.h"
#include "platform/time/LocalClock.h"
#include "profile/DogGameDataManager.h"
#include "services/RateManager.h"
#include "support/GameSceneDriver.h"
#include "support/ReferencePicture.h"

using namespace Tervalo;
using namespace std::chrono;

namespace {

// landscape sets the size of both the renderer and the scene, 1920 x 1080 or 1080 x 1920, and the
// two must agree.
struct Shot {
    const char* name;
    GameType type;
    int drawCount;
    bool landscape;
};

class GameCompleteImageTest : public ::testing::TestWithParam<Shot> {};

// Shows a made-up result over a real game scene with the clock, the score fields and the rating
// flag held fixed, so that each run draws the same pixels. The driver lives in an inner block: the
// scene is gone before the system clock and the log output come back.
TEST_P(GameCompleteImageTest, MatchesItsReferencePicture) {
    const Shot& p = GetParam();
    platform::HostLog::SetStderr(false);
    platform::LocalClock::Set(GameDate{local_days{2026y / March / 6}} + 12h);
    auto renderer = platform::Renderer::CreateOffscreen(p.landscape ? 1920 : 1080, p.landscape ? 1080 : 1920);
    ASSERT_TRUE(renderer);
    {
        testsupport::GameSceneDriver game(p.landscape ? 1920 : 1080, p.landscape ? 1080 : 1920);
        // A player marked as having rated gets no rating prompt, which could otherwise cover the
        // screen in the picture.
        RateManager::Instance().hadRate = 1;
        UDGameScore r;
        r.type = p.type;
        r.score = 1260;
        r.steps = 104;
        r.time = "04:31";
        r.difficulty = p.drawCount;
        r.date = GameDate{local_days{2026y / March / 6}};
        r.oneGameGetFoodNumber = 6;
        // No deal is played here, so the table's draw mode is set by hand to agree with the
        // result's difficulty.
        TablePlayState::Current().iChallenge = p.drawCount;
        QVSdk::UIManager::Instance()->Show<UIGameComplete>(r);
        // Brings the mission button in, so that it is part of the picture.
        EventManager::Instance().PostMessage(MsgType::UIGameComplete_ShowMissonPanelBtn);
        testsupport::StepFrames(120);  // every fade has ended
        renderer->RenderFrame(true);
        // The last shot, for example, is compared with DailyDrawThree-Landscape.png.
        const std::string name = std::string(p.name) + (p.landscape ? "-Landscape" : "-Portrait");
        testsupport::ExpectMatchesReference(
            renderer->ReadPixels(),
            std::filesystem::path(KLONDIKE_TEST_DATA) / "gamescene" / "complete" / (name + ".png"));
    }
    platform::LocalClock::UseSystem();
    platform::HostLog::SetStderr(true);
}

INSTANTIATE_TEST_SUITE_P(Screens, GameCompleteImageTest,
                         ::testing::Values(Shot{"Classic", GameType::Normal, 1, false},
                                           Shot{"Classic", GameType::Normal, 1, true},
                                           Shot{"DailyDrawOne", GameType::Daily, 1, false},
                                           Shot{"DailyDrawOne", GameType::Daily, 1, true},
                                           Shot{"DailyDrawThree", GameType::Daily, 3, false},
                                           Shot{"DailyDrawThree", GameType::Daily, 3, true}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the hyphen used in the picture's name is left out.
                             return std::string(info.param.name) +
                                    (info.param.landscape ? "Landscape" : "Portrait");
                         });

}  // namespace
