// The win animations mid-play over a won table, drawn headless on a phone held either way, against the
// pictures under tests/data/gamescene/winanim: each chosen figure, and the older firework cards started by
// hand.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "cardtable/ShareData.h"
#include "gamescene/PhoneShot.h"
#include "gamescene/complete/FireworksAnim.h"
#include "gamescene/complete/GameWinAnim.h"
#include "gamescene/complete/GameWinNewAnim.h"
#include "gamescene/complete/WinTable.h"
#include "platform/log/HostLog.h"
#include "platform/time/LocalClock.h"
#include "profile/SettingManager.h"
#include "services/GameAdHelper.h"
#include "support/CardTableDriver.h"
#include "support/GameSceneDriver.h"

using namespace Tervalo;
using testsupport::GameSceneDriver;

namespace {

// A game scene on a phone held one way, on a fixed day: nothing on the picture follows the wall clock.
class WinAnimShot {
public:
    explicit WinAnimShot(bool landscape) : landscape_(landscape) {
        platform::HostLog::SetStderr(false);
        platform::LocalClock::Set(std::chrono::local_days{std::chrono::year{2026} / 3 / 7} +
                                  std::chrono::hours{9});
        GameAdHelper::ResetForTests();
        GameAdHelper::FinishStartup(true);
        // The game-complete screen is another screen's business: none is registered here.
        game_.emplace(landscape ? 1920 : 1080, landscape ? 1080 : 1920);
        renderer_ = testsupport::PhoneRenderer(landscape);
    }
    ~WinAnimShot() {
        renderer_.reset();
        game_.reset();
        GameAdHelper::ResetForTests();
        platform::LocalClock::UseSystem();
        platform::HostLog::SetStderr(true);
    }
    void Expect(const std::string& name) {
        testsupport::ExpectPhoneShot(*renderer_, "winanim", name, landscape_);
    }

private:
    bool landscape_;
    std::optional<GameSceneDriver> game_;
    std::unique_ptr<platform::Renderer> renderer_;
};

struct Figure {
    const char* name;
    const char* winAni;
    int frontStyle;  // each figure in another style: they wear the style in use
};

class WinFigureImageTest : public ::testing::TestWithParam<std::tuple<Figure, bool>> {};

TEST_P(WinFigureImageTest, TheFigureMidPlay) {
    const auto& [figure, landscape] = GetParam();
    WinAnimShot shot(landscape);
    SettingManager::Instance().SetCardWinAni(figure.winAni);
    SettingManager::Instance().SetCardFrontStyleId(figure.frontStyle);
    SettingManager::Instance().SetSkipWinAnim(false);
    ShareData::gameLogic->SetGameState(GameState::Started);
    testsupport::LayOneMoveFromWon(1);
    testsupport::TapTheLastKing();
    ASSERT_TRUE(GameWinNewAnim::Find()->animStart);
    // ExpectPhoneShot steps 40 frames more: about 2.2 s into the 5-s play.
    testsupport::StepFrames(90);
    shot.Expect(figure.name);
}

INSTANTIATE_TEST_SUITE_P(Phone, WinFigureImageTest,
                         ::testing::Combine(::testing::Values(Figure{"Fountain", "card_win_ani1", 0},
                                                              Figure{"Spiral", "card_win_ani2", 2},
                                                              Figure{"Fan", "card_win_ani3", 5},
                                                              Figure{"Cascade", "card_win_ani4", 8}),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Landscape" : "Portrait");
                         });

class FireworksImageTest : public ::testing::TestWithParam<bool> {};

TEST_P(FireworksImageTest, TheFireworksMidPlay) {
    WinAnimShot shot(GetParam());
    testsupport::LayAllOnFoundations();
    GameSceneDriver::Settle();
    FireworksAnim::ResetRandomForTests();
    GameWinAnim::Find()->StartWaterWaveAnim();
    ASSERT_TRUE(GameWinAnim::Find()->animStart);
    // 4.1 s in with the 40 frames of ExpectPhoneShot: three cards in flight, two bursts (0.3 s and 0.8 s
    // old) and eight cards gone from the foundations.
    testsupport::StepFrames(246 - 40);
    shot.Expect("Fireworks");
}

INSTANTIATE_TEST_SUITE_P(Phone, FireworksImageTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

}  // namespace
