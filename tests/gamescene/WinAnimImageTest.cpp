// The win animations mid-play over a won table, drawn headless on a phone held either way, against the
// pictures under tests/data/gamescene/winanim: the chosen one, and the older firework cards started by hand.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

#include "cardtable/ShareData.h"
#include "gamescene/FireworksAnim.h"
#include "gamescene/GameWinAnim.h"
#include "gamescene/GameWinNewAnim.h"
#include "gamescene/PhoneShot.h"
#include "gamescene/SettingManager.h"
#include "gamescene/WinTable.h"
#include "platform/log/HostLog.h"
#include "platform/time/LocalClock.h"
#include "services/GameAdHelper.h"
#include "support/CardTableDriver.h"
#include "support/GameSceneDriver.h"

using namespace Tervalo;
using testsupport::GameSceneDriver;

namespace {

// Under a loaded parallel run the landscape food bar beside the table has been seen to differ by about a
// thousand pixels; the animations themselves have not.
constexpr double kOffShare = 0.004;

class WinAnimImageTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        platform::HostLog::SetStderr(false);
        // A fixed day: nothing on the picture follows the wall clock.
        platform::LocalClock::Set(std::chrono::local_days{std::chrono::year{2026} / 3 / 7} +
                                  std::chrono::hours{9});
        GameAdHelper::ResetForTests();
        GameAdHelper::FinishStartup(true);
        // The game-complete screen is another screen's business: none is registered here.
        game_.emplace(landscape() ? 1920 : 1080, landscape() ? 1080 : 1920);
        renderer_ = testsupport::PhoneRenderer(landscape());
    }
    void TearDown() override {
        renderer_.reset();
        game_.reset();
        GameAdHelper::ResetForTests();
        platform::LocalClock::UseSystem();
        platform::HostLog::SetStderr(true);
    }
    bool landscape() const { return GetParam(); }
    void ExpectShot(const char* shot) {
        testsupport::ExpectPhoneShot(*renderer_, "winanim", shot, landscape(), kOffShare);
    }

private:
    std::optional<GameSceneDriver> game_;
    std::unique_ptr<platform::Renderer> renderer_;
};

TEST_P(WinAnimImageTest, TheFountainMidPlay) {
    SettingManager::Instance().SetCardWinAni("card_win_ani1");
    SettingManager::Instance().SetSkipWinAnim(false);
    ShareData::gameLogic->SetGameState(GameState::Started);
    testsupport::LayOneMoveFromWon(1);
    testsupport::TapTheLastKing();
    ASSERT_TRUE(GameWinNewAnim::Find()->animStart);
    // ExpectPhoneShot steps 40 frames more: about 2.2 s into the 5-s play.
    testsupport::StepFrames(90);
    ExpectShot("Fountain");
}

TEST_P(WinAnimImageTest, TheFireworksMidPlay) {
    testsupport::LayAllOnFoundations();
    GameSceneDriver::Settle();
    FireworksAnim::ResetRandomForTests();
    GameWinAnim::Find()->StartWaterWaveAnim();
    ASSERT_TRUE(GameWinAnim::Find()->animStart);
    // 4.1 s in with the 40 frames of ExpectPhoneShot: three cards in flight, two bursts (0.3 s and 0.8 s
    // old) and eight cards gone from the foundations.
    testsupport::StepFrames(246 - 40);
    ExpectShot("Fireworks");
}

INSTANTIATE_TEST_SUITE_P(Phone, WinAnimImageTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

}  // namespace
