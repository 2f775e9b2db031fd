// Each win animation mid-play over a won table, drawn headless on a phone held either way, against
// the pictures under tests/data/gamescene/winanim.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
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

struct Shot {
    const char* name;
    const char* winAni;
    int frontStyle;
    bool landscape;
};

class WinAnimImageTest : public ::testing::TestWithParam<Shot> {};

TEST_P(WinAnimImageTest, TheFigureMidPlay) {
    const Shot& shot = GetParam();
    const bool landscape = shot.landscape;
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
        SettingManager::Instance().SetCardWinAni(shot.winAni);
        SettingManager::Instance().SetCardFrontStyleId(shot.frontStyle);
        SettingManager::Instance().SetSkipWinAnim(false);
        ShareData::gameLogic->SetGameState(GameState::Started);
        testsupport::LayOneMoveFromWon(1);
        testsupport::TapTheLastKing();
        ASSERT_TRUE(GameWinNewAnim::Find()->animStart);
        // ExpectPhoneShot steps 40 frames more: about 2.2 s into the 5-s play.
        testsupport::StepFrames(90);
        // Under a loaded parallel run the landscape food bar beside the fountain has been seen to differ
        // by about a thousand pixels; the fountain itself has not.
        testsupport::ExpectPhoneShot(*renderer, "winanim", shot.name, landscape, 0.004);
    }
    GameAdHelper::ResetForTests();
    platform::LocalClock::UseSystem();
    platform::HostLog::SetStderr(true);
}

// Each figure in the front style of a different shot: the figures wear the style in use.
INSTANTIATE_TEST_SUITE_P(
    Phone, WinAnimImageTest,
    ::testing::Values(Shot{"Fountain", "card_win_ani1", 0, false}, Shot{"Fountain", "card_win_ani1", 0, true},
                      Shot{"Spiral", "card_win_ani2", 2, false}, Shot{"Spiral", "card_win_ani2", 2, true},
                      Shot{"Fan", "card_win_ani3", 5, false}, Shot{"Fan", "card_win_ani3", 5, true},
                      Shot{"Cascade", "card_win_ani4", 8, false}, Shot{"Cascade", "card_win_ani4", 8, true}),
    [](const auto& info) {
        return std::string(info.param.name) + (info.param.landscape ? "Landscape" : "Portrait");
    });

}  // namespace
