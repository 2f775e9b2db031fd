// A screen where nothing moves steps no frames in the window host: it sleeps until input or a due time.
// An ambient loop that holds its picture between keys (the top bar's dog) wakes the host only at its keys.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "foundation/UIManager.h"
#include "gamescene/dialogs/UIPause.h"
#include "gamescene/home/UIHomePage.h"
#include "petrooms/UIDogFoodCollection.h"
#include "petrooms/UITobrinShowCardStyle.h"
#include "platform/host/Host.h"
#include "platform/render/Renderer.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/Time.h"
#include "profile/DogGameDataManager.h"
#include "support/FakeFrameClock.h"
#include "support/GameSceneDriver.h"
#include "support/TempDir.h"

namespace {

using testsupport::FakeFrameClock;

// Who asked for frames while the screen should have rested.
std::string Callers() {
    std::ostringstream out;
    for (const auto& [where, count] : platform::FrameDemand::Callers())
        out << "\n  " << where << " x" << count;
    return out.str();
}

struct RestCase {
    const char* name;
    std::function<void()> open;
    int framesAllowed;  // in 10 s at rest
};

class ScreensAtRestTest : public ::testing::TestWithParam<RestCase> {};

TEST_P(ScreensAtRestTest, StepsNoFrameForTenSecondsBeyondItsLoopsKeys) {
    const RestCase& c = GetParam();
    testsupport::TempDir dir;
    auto window = testsupport::DummyWindowHost(dir / "data", 540, 960);
    ASSERT_TRUE(window);
    platform::Host& host = *window;
    auto renderer = platform::Renderer::Install(host);
    ASSERT_TRUE(renderer);
    {
        testsupport::GameSceneDriver game(540, 960);
        auto& pet = Tervalo::DogGameDataManager::Instance();
        pet.SetIsShowPlayGameGuid(false);
        pet.SetIsShowUIContinueTheGame(false);
        pet.SetIsContinueClassicGame(false);
        c.open();
        FakeFrameClock& clock = FakeFrameClock::Install(host);
        testsupport::RunUntil(host, clock, 5.0);  // slide-ins and the deal settle
        platform::FrameDemand::CountCallers(true);
        const int64_t frames0 = platform::Time::frameCount();
        const uint64_t drawn0 = renderer->drawnFrames();
        testsupport::RunUntil(host, clock, 15.0);
        // The frame that woke at 5 s, to find nothing due.
        EXPECT_LE(platform::Time::frameCount() - frames0, c.framesAllowed + 1) << Callers();
        EXPECT_LE(renderer->drawnFrames() - drawn0, static_cast<uint64_t>(c.framesAllowed)) << Callers();
        platform::FrameDemand::CountCallers(false);
    }
    renderer.reset();
}

QVSdk::UIManager& Screens() {
    return *QVSdk::UIManager::Instance();
}

// Only the dogs' picture flips wake the host: the top bar's dog every 0.4 s (still stepped under a screen
// that covers it), the home page's sleeping dog every 0.8 s.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreensAtRestTest,
    ::testing::Values(
        RestCase{"HomePage", [] { Screens().Show(Tervalo::UIHomePage::kViewName); }, 25 + 13},
        RestCase{"TableWithTheDog", [] {}, 25 + 1},
        RestCase{"PauseDialog", [] { Screens().Show<Tervalo::UIPause>(); }, 25 + 1},
        RestCase{"DogFoodLadder", [] { Screens().Show<Tervalo::UIDogFoodCollection>(); }, 25 + 1},
        RestCase{"CardStylePreview", [] { Screens().Show<Tervalo::UITobrinShowCardStyle>(); }, 25 + 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
