// The chosen win animation mid-play over a won table, drawn headless on a phone held either way, against
// the pictures under tests/data/gamescene/winanim.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

#include "cardtable/ShareData.h"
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

class WinAnimImageTest : public ::testing::TestWithParam<bool> {};

TEST_P(WinAnimImageTest, TheFountainMidPlay) {
    const bool landscape = GetParam();
    platform::HostLog::SetStderr(false);
    // A fixed day: nothing on the picture follows the wall clock.
    platform::LocalClock::Set(std::chrono::local_days{std::chrono::year{2026} / 3 / 7} +
                              std::chrono::hours{9});
    GameAdHelper::ResetForTests();
    GameAdHelper::FinishStartup(true);
    {
        // The game-complete screen is another screen's business: none is registered here.
        GameSceneDriver game(landscape ? 1920 : 1080, landscape ? 1080 : 1920);
        auto renderer = testsupport::PhoneRenderer(landscape);
        SettingManager::Instance().SetCardWinAni("card_win_ani1");
        SettingManager::Instance().SetSkipWinAnim(false);
        ShareData::gameLogic->SetGameState(GameState::Started);
        testsupport::LayOneMoveFromWon(1);
        testsupport::TapTheLastKing();
        ASSERT_TRUE(GameWinNewAnim::Find()->animStart);
        // ExpectPhoneShot steps 40 frames more: about 2.2 s into the 5-s play.
        testsupport::StepFrames(90);
        // Under a loaded parallel run the landscape food bar beside the fountain has been seen to differ
        // by about a thousand pixels; the fountain itself has not.
        testsupport::ExpectPhoneShot(*renderer, "winanim", "Fountain", landscape, 0.004);
    }
    GameAdHelper::ResetForTests();
    platform::LocalClock::UseSystem();
    platform::HostLog::SetStderr(true);
}

INSTANTIATE_TEST_SUITE_P(Phone, WinAnimImageTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

}  // namespace
