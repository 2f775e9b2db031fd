// The app opens on the loading screen: the bar on its frames, the table view, the curtain, the sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardtable/Card.h"
#include "cardtable/GameLogic.h"
#include "cardtable/ShareData.h"
#include "foundation/LoadCompleteAni.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/UIManager.h"
#include "gamescene/dialogs/UIGameRule.h"
#include "gamescene/loading/LoadingScene.h"
#include "gamescene/loading/UILoadingScene.h"
#include "gamescene/scene/GameManager.h"
#include "gamescene/scene/GameScene.h"
#include "gamescene/scene/TableDoors.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioDevice.h"
#include "platform/input/EventSystem.h"
#include "platform/log/HostLog.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Slider.h"
#include "support/Frames.h"
#include "support/GameSceneDriver.h"
#include "support/KnownDeal.h"
#include "support/LogCapture.h"
#include "support/ReferencePicture.h"
#include "support/TempDir.h"

namespace {

// The loading scene as the host's first scene, headless on the fixed clock.
class LoadingSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::HostLog::SetStderr(false);
        platform::PrefStore::Instance().Open(dir_ / "prefs.json");
        platform::Screen::SetSize(1080, 1920);
        platform::Screen::SetDpi(160);
        Tervalo::ShareData::Clear();
        LoadCompleteAni::ClearForTests();
        platform::EventSystem::Reset();
        platform::EventSystem::Instance().AttachToWorld();
        auto& world = platform::World::Instance();
        Tervalo::TableDoors::Install();  // as app/main.cpp does
        world.RegisterScene(Tervalo::LoadingScene::kName, [] { Tervalo::LoadingScene::Build(); });
        world.RegisterScene(Tervalo::GameScene::kName, [] { Tervalo::GameScene::Build(); });
        world.LoadSceneNow(Tervalo::LoadingScene::kName);
    }
    void TearDown() override {
        Tervalo::ShareData::Clear();
        platform::World::Reset();
        platform::EventSystem::Reset();
        platform::PrefStore::Instance().Reset();
        platform::Screen::Reset();
        LoadCompleteAni::ClearForTests();
    }
    static Tervalo::UILoadingScene* Loading() {
        return platform::World::Instance().FindComponent<Tervalo::UILoadingScene>();
    }
    static float Bar() { return Loading()->_slider->value(); }
    static platform::SceneObject* Curtain() { return Loading()->loadCompleteAni->gameObject().parent(); }

    testsupport::TempDir dir_;
    testsupport::WorldFixtureGuard world_;
};

TEST_F(LoadingSceneTest, TheBarTheTableViewAndTheCurtainComeOnTheirFrames) {
    testsupport::LogCapture log;
    // Frame k is the k-th stepped frame after the scene was loaded.
    std::vector<float> bar;
    std::vector<bool> viewOpen, started, curtain;
    ASSERT_NE(Loading()->_slider->fillRect, nullptr);
    for (int frame = 0; frame < 240; ++frame) {
        testsupport::StepFrames(1);
        if (frame == 100) {
            EXPECT_NEAR(Loading()->_slider->fillRect->anchorMax().x, 0.72f, 1e-5)
                << "the fill follows the bar";
        }
        bar.push_back(Bar());
        const Tervalo::GameManager* gm = Tervalo::GameManager::Instance;
        viewOpen.push_back(gm && gm->isGameCard);
        started.push_back(gm && gm->isStart());
        curtain.push_back(Curtain()->activeSelf());
    }
    // 1 s, then 0.5 s, then 0.1 s: the scene load, seven frames, 1 s, 0.5 s and 0.5 s.
    struct Row {
        int frame;
        float bar;
    };
    for (const Row r : {Row{0, 0}, Row{59, 0}, Row{60, 0.18f}, Row{89, 0.18f}, Row{90, 0.54f}, Row{95, 0.54f},
                        Row{96, 0.54f}, Row{97, 0.72f}, Row{103, 0.72f}, Row{104, 1}, Row{239, 1}}) {
        EXPECT_NEAR(bar[r.frame], r.bar, 1e-5) << "frame " << r.frame;
    }
    for (float b : bar) EXPECT_TRUE(b <= 0.72f + 1e-5 || b == 1.0f) << b;
    // The table view at 2.6 s + the load + seven frames, the controller started half a second later, the
    // curtain gone one second after the table view.
    EXPECT_FALSE(viewOpen[163]);
    EXPECT_TRUE(viewOpen[164]);
    EXPECT_FALSE(started[193]);
    EXPECT_TRUE(started[194]);
    EXPECT_TRUE(curtain[223]);
    EXPECT_FALSE(curtain[224]);
    EXPECT_EQ(Loading()->loadingAnimator->currentState(), "loginpageClose");
    EXPECT_FALSE(Loading()->_slider->gameObject().activeSelf());
    // A dealt table under the curtain.
    for (int i = 0; i < 600 && Tervalo::ShareData::gameLogic->GetGameState() != Tervalo::GameState::Playing;
         ++i)
        testsupport::StepFrames(1);
    EXPECT_EQ(Tervalo::ShareData::gameLogic->GetGameState(), Tervalo::GameState::Playing);
    int plays = 0;
    for (const auto& l : log.lines) plays += l.text == "SoundManager PlaySound:enterGameOpen";
    EXPECT_EQ(plays, 1);
}

TEST_F(LoadingSceneTest, AnUnfinishedDealComesBackInsteadOfANewOne) {
    testsupport::StepFrames(240);
    for (int i = 0; i < 600 && Tervalo::ShareData::gameLogic->GetGameState() != Tervalo::GameState::Playing;
         ++i)
        testsupport::StepFrames(1);
    const auto saved = Tervalo::ShareData::gameLogic->randoms;
    Tervalo::GameManager::Instance->OnApplicationQuit();
    Tervalo::ShareData::Clear();
    platform::World::Reset();
    platform::EventSystem::Reset();
    platform::EventSystem::Instance().AttachToWorld();
    LoadCompleteAni::ClearForTests();
    auto& world = platform::World::Instance();
    Tervalo::TableDoors::Install();  // as app/main.cpp does
    world.RegisterScene(Tervalo::LoadingScene::kName, [] { Tervalo::LoadingScene::Build(); });
    world.RegisterScene(Tervalo::GameScene::kName, [] { Tervalo::GameScene::Build(); });
    world.LoadSceneNow(Tervalo::LoadingScene::kName);
    testsupport::StepFrames(240);
    EXPECT_EQ(Tervalo::ShareData::gameLogic->randoms, saved);
    EXPECT_EQ(Tervalo::ShareData::gameLogic->GetGameState(), Tervalo::GameState::Playing);
}

TEST_F(LoadingSceneTest, AResumeBeforeTheCurtainOpensLeavesThePetCountdownAlone) {
    testsupport::StepFrames(170);  // the table view is open, the controller not yet started
    ASSERT_FALSE(Tervalo::GameManager::Instance->isStart());
    testsupport::LogCapture log;
    platform::World::Instance().SetPaused(true);
    platform::World::Instance().SetPaused(false);
    EXPECT_FALSE(log.Contains("PetStateManager StartInit"));
    testsupport::StepFrames(40);
    ASSERT_TRUE(Tervalo::GameManager::Instance->isStart());
    platform::World::Instance().SetPaused(true);
    platform::World::Instance().SetPaused(false);
    EXPECT_TRUE(log.Contains("PetStateManager StartInit"));
}

TEST_F(LoadingSceneTest, FromLaunchThroughTheCurtainToAWonKnownDealByPointer) {
    using testsupport::GameSceneDriver;
    testsupport::StepFrames(240);
    ASSERT_FALSE(Curtain()->activeSelf());
    GameSceneDriver::WaitForPlay();  // the first deal is laid out
    // A new install: the rules over the first game, with only their OK button.
    auto* rules = QVSdk::UIManager::GetTView<Tervalo::UIGameRule>();
    ASSERT_TRUE(rules && rules->isActived);
    ASSERT_TRUE(rules->yesBtn->activeInHierarchy());
    ASSERT_FALSE(rules->playBtn->activeSelf());
    GameSceneDriver::Tap(GameSceneDriver::ScreenPoint(*rules->yesBtn));
    ASSERT_FALSE(rules->isActived);
    GameSceneDriver::Deal(testsupport::known::kOrder, 1);
    for (size_t i = 0; i < testsupport::known::kWinningPlay.size(); ++i) {
        const auto a = testsupport::known::kWinningPlay[i];
        SCOPED_TRACE("action " + std::to_string(i));
        if (a.card < 0) {
            GameSceneDriver::Tap(GameSceneDriver::PilePoint(GameSceneDriver::P(14)));
        } else {
            GameSceneDriver::DropOn(GameSceneDriver::C(a.card), GameSceneDriver::P(a.pile));
        }
        GameSceneDriver::Settle();
        if (a.card >= 0) {
            ASSERT_EQ(GameSceneDriver::C(a.card)->GetStackId(), a.pile) << "card " << a.card;
        }
    }
    EXPECT_EQ(Tervalo::ShareData::gameLogic->GetGameState(), Tervalo::GameState::Complete);
    EXPECT_EQ(Tervalo::GameManager::Instance->winCount, 1);
}

struct LoadingShot {
    const char* name;
    int width, height;
    int frames;  // stepped after launch
};

class LoadingScreenshotTest : public LoadingSceneTest, public ::testing::WithParamInterface<LoadingShot> {};

// The loading screen half way along its bar, and the table once the curtain has gone.
TEST_P(LoadingScreenshotTest, MatchesItsReferencePicture) {
    const LoadingShot shot = GetParam();
    auto renderer = platform::Renderer::CreateOffscreen(shot.width, shot.height);
    ASSERT_TRUE(renderer);
    QVSdk::QVPlayerPrefs::SetInt(Tervalo::PrefsKey::Setting_Orientation, shot.width > shot.height ? 1 : 0);
    testsupport::StepFrames(shot.frames);
    if (shot.frames > 224) {
        ASSERT_FALSE(Curtain()->activeSelf());
        testsupport::GameSceneDriver::WaitForPlay();
        // The dog-food marks are drawn at random for each deal.
        for (auto* card : Tervalo::ShareData::cards) card->ResetCardDogFood();
        testsupport::StepFrames(1);
    } else {
        ASSERT_NEAR(Bar(), 0.54f, 1e-5);
    }
    renderer->RenderFrame(true);
    testsupport::ExpectMatchesReference(
        renderer->ReadPixels(),
        std::filesystem::path(KLONDIKE_TEST_DATA) / "app" / (std::string(shot.name) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Shots, LoadingScreenshotTest,
                         ::testing::Values(LoadingShot{"LoadingPortrait", 1080, 1920, 95},
                                           LoadingShot{"LoadingLandscape", 1920, 1080, 95},
                                           LoadingShot{"AfterTheCurtainPortrait", 1080, 1920, 240},
                                           LoadingShot{"AfterTheCurtainLandscape", 1920, 1080, 240}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
