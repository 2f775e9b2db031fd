// The win animations on the whole game scene: a deal won by a tap through the real pointer routing, the
// chosen animation over the table, its skip button, and the game-complete screen it opens at its end.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "cardtable/Card.h"
#include "cardtable/GameLogic.h"
#include "cardtable/ShareData.h"
#include "foundation/GameDate.h"
#include "foundation/ScreenFixture.h"
#include "gamescene/complete/FireworksAnim.h"
#include "gamescene/complete/GameWinAnim.h"
#include "gamescene/complete/GameWinNewAnim.h"
#include "gamescene/complete/MissonPanelGetScoreAnim.h"
#include "gamescene/complete/WaterWaveAnim.h"
#include "gamescene/complete/WinTable.h"
#include "gamescene/scene/GameManager.h"
#include "gamescene/scene/UDGameScore.h"
#include "platform/anim/Animation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/HostLog.h"
#include "platform/res/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/templates/Template.h"
#include "platform/time/FrameDemand.h"
#include "platform/ui/Image.h"
#include "platform/ui/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "profile/SettingManager.h"
#include "services/GameAdHelper.h"
#include "support/CardTableDriver.h"
#include "support/GameSceneDriver.h"
#include "support/KnownDeal.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace Tervalo;
using testsupport::GameSceneDriver;
using testsupport::StepFrames;

namespace {

// A game-complete screen that counts its shows.
class CountingView : public QVSdk::UIView {
public:
    int shows = 0;
    // The tests read this count as the number of times the screen opened, so they rely on one
    // Refresh for each opening.
    void Refresh() override { ++shows; }
};

// Turns seconds into frames at 60 to the second. The cast drops a part frame: 0.28 s is 16.8 and
// gives 16. Waits built from it can therefore fall a frame short, which is why the tests leave
// slack around an expected end.
int Seconds(double s) {
    return static_cast<int>(s * 60);
}

class WinAnimTest : public ::testing::Test {
protected:
    WinAnimTest()
        : complete_("Prefabs/UIGameComplete", [](platform::SceneObject* parent) {
              auto* object = platform::World::Instance().CreateObject("UIGameComplete", parent);
              object->AddComponent<CountingView>();
              return object;
          }) {
        platform::HostLog::SetStderr(false);
        // The helper's state is static and outlives a test, so it is reset here and again in the
        // destructor.
        GameAdHelper::ResetForTests();
        GameAdHelper::FinishStartup(true);
        // The scene is built last, when the screen's template is registered and the ad helper has
        // finished its startup.
        game_.emplace();
    }
    ~WinAnimTest() override {
        // The scene goes first, while the views and the template are still there. RemoveAll then
        // drops the screen, so the next test starts its count from nothing.
        game_.reset();
        QVSdk::UIManager::RemoveAll();
        GameAdHelper::ResetForTests();
        platform::HostLog::SetStderr(true);
    }

    static int ScreenShows() {
        // The cast gives null both when no screen has been opened yet and when the view is of
        // another type; either way the count reads 0.
        auto* view = dynamic_cast<CountingView*>(QVSdk::UIManager::GetUIView("UIGameComplete"));
        return view ? view->shows : 0;
    }
    // Both finders dereference the result of Find at once, so they may be called only while the
    // scene built by the constructor stands.
    static GameWinNewAnim& Anim() { return *GameWinNewAnim::Find(); }
    static GameWinAnim& Older() { return *GameWinAnim::Find(); }
    // The container of the copies, shown as a running effect has it.
    static platform::SceneObject& Container() {
        auto* container = Older().cardAnimGo.get();
        EXPECT_TRUE(container);
        // A child of a hidden container is not active in the hierarchy, so a burst could not be
        // found by that test if the container stayed hidden.
        container->SetActive(true);
        return *container;
    }
    // Counts over the table's own 52 cards. The flying copies are not in that list and do not
    // change the number.
    static int ShownCards() {
        int n = 0;
        for (const Card* card : ShareData::cards) n += card->IsShown();
        return n;
    }
    // An empty handle, a hidden part and a part under a hidden parent all read as false. A test
    // that expects false after the end therefore checks for true during the play first.
    static bool Shown(const platform::Handle<platform::SceneObject>& part) {
        return part && part->activeInHierarchy();
    }

    // Every card on its foundation but the king of diamonds on the first pile; a tap on it wins.
    static void WinADeal() {
        ShareData::gameLogic->SetGameState(GameState::Started);
        testsupport::LayOneMoveFromWon(1);
        testsupport::TapTheLastKing();
        // ASSERT leaves only this helper, not the test that called it; a failure here is recorded
        // and the caller runs on.
        ASSERT_TRUE(ShareData::gameLogic->isWin);
    }
    // Call this before WinADeal: by the time that returns, the animation has started or the screen
    // has opened under the settings then in force.
    static void Choose(const std::string& winAni, bool skipSwitch) {
        SettingManager::Instance().SetCardWinAni(winAni);
        SettingManager::Instance().SetSkipWinAnim(skipSwitch);
    }

private:
    // Declared before the scene so that it is destroyed after it: the template stays registered
    // for as long as the scene lives.
    testsupport::TemplateGuard complete_;
    std::optional<GameSceneDriver> game_;
};

// A resource root searched before the others for the length of a test.
struct FirstRoot {
    explicit FirstRoot(const std::filesystem::path& root) : saved(platform::Resources::Roots()) {
        auto roots = saved;
        roots.insert(roots.begin(), root);
        platform::Resources::SetRoots(roots);
        // Templates already loaded from the old roots would otherwise be served from the cache,
        // and the new first root would have no effect on them.
        platform::Template::ClearCache();
    }
    // The cache is cleared a second time so that a template read from the test's root does not
    // live on into later tests.
    ~FirstRoot() {
        platform::Resources::SetRoots(saved);
        platform::Template::ClearCache();
    }
    std::vector<std::filesystem::path> saved;
};

// The figure plays once at 0.6 of its speed: 3 s of clip take 5 s.
constexpr double kPlay = 3.0 / GameWinNewAnim::kTimeScale;

// Follows one play from the winning tap to the next deal: the figure and its controls appear, the
// foundation cards hide, and at the end the controls go and the screen opens.
TEST_F(WinAnimTest, TheChosenAnimationPlaysOverTheTableAndItsEndOpensTheScreenOnce) {
    Choose("card_win_ani3", false);
    WinADeal();
    auto& anim = Anim();
    ASSERT_TRUE(anim.animStart);
    ASSERT_TRUE(anim.go);
    EXPECT_EQ(anim.go->name(), "CardAni3");
    EXPECT_TRUE(Shown(anim.maskGO));
    EXPECT_TRUE(Shown(anim.skipButton));
    EXPECT_TRUE(Shown(anim.skipTip));
    EXPECT_EQ(ScreenShows(), 0) << "the screen waits for the animation";
    StepFrames(2);
    EXPECT_EQ(ShownCards(), 0) << "the foundation cards hide under the figure";

    // A second start while it runs changes nothing.
    const platform::SceneObject* figure = anim.go.get();
    anim.StartGameWinAnim();
    EXPECT_EQ(anim.go.get(), figure);
    // The figure hangs under the animation's own object, so a second figure would show up here as
    // a second child even if the handle still held the first.
    EXPECT_EQ(anim.gameObject().children().size(), 1u);

    // Stops about half a second before the five-second end, then steps a whole second across it.
    // The two frames stepped earlier and any rounding in Seconds fit within that margin.
    StepFrames(Seconds(kPlay) - 30);
    EXPECT_EQ(ScreenShows(), 0);
    StepFrames(60);
    EXPECT_EQ(ScreenShows(), 1);
    EXPECT_FALSE(anim.animStart);
    EXPECT_FALSE(anim.go);
    EXPECT_FALSE(Shown(anim.maskGO));
    EXPECT_FALSE(Shown(anim.skipButton));
    EXPECT_FALSE(Shown(anim.skipTip));
    EXPECT_EQ(ShownCards(), 0);
    // One more full play length, long enough for a figure left running to end a second time.
    StepFrames(Seconds(kPlay));
    EXPECT_EQ(ScreenShows(), 1) << "the callback runs once";

    // The end of the animation leaves the table cards hidden, so the new deal has to bring them
    // back into sight.
    ShareData::gameLogic->NewDeal(testsupport::known::kOrder, 1);
    GameSceneDriver::WaitForPlay();
    EXPECT_EQ(ShownCards(), 52) << "the next deal shows the whole pack";
}

TEST_F(WinAnimTest, TheSkipButtonOpensTheScreenAtOnce) {
    Choose("card_win_ani1", false);
    WinADeal();
    StepFrames(Seconds(1));
    auto& anim = Anim();
    ASSERT_TRUE(Shown(anim.skipButton));
    // The button lies on the table's canvas, seen through its camera.
    GameSceneDriver::Tap(GameSceneDriver::ScreenRect(platform::RectTransform::Of(*anim.skipButton)).center());
    EXPECT_EQ(ScreenShows(), 1);
    EXPECT_FALSE(anim.animStart);
    EXPECT_FALSE(anim.go);
    EXPECT_FALSE(Shown(anim.maskGO));
    EXPECT_EQ(ShownCards(), 0);
    // Runs past the moment at which the skipped figure would have ended by itself.
    StepFrames(Seconds(kPlay));
    EXPECT_EQ(ScreenShows(), 1) << "the destroyed figure ends nothing more";

    // It can run again after a skip.
    anim.StartGameWinAnim();
    EXPECT_TRUE(anim.animStart);
    // Ends the run just started, so the test does not finish with a figure still playing.
    anim.OnSkipClick();
}

TEST_F(WinAnimTest, WithTheSkipSwitchOnTheScreenOpensAtOnce) {
    Choose("card_win_ani2", true);
    WinADeal();
    EXPECT_EQ(ScreenShows(), 1);
    EXPECT_FALSE(Anim().animStart);
    EXPECT_FALSE(Anim().go);
    // The same two frames after which a playing figure has hidden the cards. Here no figure starts
    // and all 52 stay, unlike after the skip button, which leaves none shown.
    StepFrames(2);
    EXPECT_EQ(ShownCards(), 52) << "the won table stays as it lies";
}

TEST_F(WinAnimTest, AnAnimationNumberWithoutAFigureWarnsOnceAndEndsThroughItsSkip) {
    for (const char* id : {"card_win_aniX", "card_win_ani7"}) {
        SCOPED_TRACE(id);
        // AnimNumber reads the number at the end of the id and gives 0 when there is none. It does
        // not refuse the id: the number goes on into the figure's path, so the X id leads to
        // EndAction/CardAni0.
        EXPECT_EQ(GameWinNewAnim::AnimNumber(id), std::string(id) == "card_win_aniX" ? 0 : 7);
    }
    Choose("card_win_aniX", false);
    // The capture has to be in place before the win, because the figure is looked up during it.
    testsupport::LogCapture log;
    WinADeal();
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("EndAction/CardAni0"));
    // No frame needs to pass: with no figure to wait for, the start goes straight on to the same
    // end as a skip. The cards are hidden as after a skip, hence the 0 below.
    EXPECT_EQ(ScreenShows(), 1);
    auto& anim = Anim();
    EXPECT_FALSE(anim.animStart);
    EXPECT_FALSE(Shown(anim.maskGO));
    EXPECT_FALSE(Shown(anim.skipButton));
    StepFrames(2);
    EXPECT_EQ(ShownCards(), 0);
}

// With a mission reached, its score flies half a second after the screen opens, not over the animation.
TEST_F(WinAnimTest, TheMissionScoreFliesAfterTheScreenNotOverTheAnimation) {
    testsupport::TemplateGuard missions("Prefabs/MissonPanelGetScoreAnim", [](platform::SceneObject* parent) {
        auto* object = platform::World::Instance().CreateObject("MissonPanelGetScoreAnim", parent);
        object->AddComponent<CountingView>();
        return object;
    });
    // Looks the view up by name on each call, since it does not exist until the score is first
    // shown.
    const auto shows = [] {
        auto* view =
            dynamic_cast<CountingView*>(QVSdk::UIManager::GetUIView(MissonPanelGetScoreAnim::kViewName));
        return view ? view->shows : 0;
    };
    Choose("card_win_ani1", false);
    // A daily draw-three win reaches its mission at once.
    ShareData::gameLogic->SetGameState(GameState::Started);
    testsupport::LayOneMoveFromWon(3);
    ShareData::gameLogic->gType = GameType::Daily;
    ShareData::gameLogic->date = GameDates::Now();
    GameManager::Instance->iChallenge = 3;
    testsupport::TapTheLastKing();
    ASSERT_TRUE(Anim().animStart);
    // A second is longer than the half-second delay, so a delay counted from the win instead of
    // from the screen would already have shown the score.
    StepFrames(Seconds(1));
    EXPECT_EQ(shows(), 0);
    Anim().OnSkipClick();
    EXPECT_EQ(ScreenShows(), 1);
    // The two waits close in on the half second: 24 frames after the screen there is no score yet,
    // and 12 frames later, at 0.6 s, there is one.
    StepFrames(Seconds(0.4));
    EXPECT_EQ(shows(), 0);
    StepFrames(Seconds(0.2));
    EXPECT_EQ(shows(), 1);
}

// The figures draw their cards from one sheet, the one of the front style in use.
TEST_F(WinAnimTest, TheFigureWearsTheCardSheetOfTheFrontStyleInUse) {
    Choose("card_win_ani2", false);
    WinADeal();
    auto& anim = Anim();
    // The win has already started a figure, and a start during a run does nothing. It is skipped
    // here and at the end of each turn so that the next start builds a figure with the new style.
    anim.OnSkipClick();
    for (int style : {0, 3, 8}) {
        SCOPED_TRACE(style);
        SettingManager::Instance().SetCardFrontStyleId(style);
        anim.StartGameWinAnim();
        ASSERT_TRUE(anim.go);
        auto* renderer = anim.go->GetComponent<platform::MeshRenderer>();
        ASSERT_TRUE(renderer);
        auto sheet = platform::MeshRenderer::LoadTexture(GameWinNewAnim::TexturePath(style));
        ASSERT_TRUE(sheet);
        // Compares addresses, not pictures: it relies on the loader handing out the same texture
        // object for the same path.
        EXPECT_EQ(renderer->mainTexture(), sheet.get());
        anim.OnSkipClick();
    }
}

// A figure with neither a skeleton nor a renderer keeps what it draws and waits for the skip button.
TEST_F(WinAnimTest, AFigureWithoutASkeletonEndsOnlyByItsSkip) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "EndAction");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the figure is loaded.
    std::ofstream(dir / "EndAction" / "CardAni3.json")
        << R"({"name": "CardAni3", "children": [{"name": "C0", "rect": {"sizeDelta": [200, 256]},
              "components": [{"type": "Image", "color": "#ff0000", "raycastTarget": false}]}]})";
    // Declared after the directory, so the old roots are restored before the directory is
    // destroyed.
    FirstRoot first(dir.path());
    Choose("card_win_ani3", false);
    WinADeal();
    auto& anim = Anim();
    // Twice the length of a normal play: an end driven by a fixed time would have come by now.
    StepFrames(Seconds(2 * kPlay));
    EXPECT_EQ(ScreenShows(), 0);
    EXPECT_TRUE(anim.animStart);
    ASSERT_TRUE(anim.go);
    // The image keeps its own red, so the front style's sheet is not forced onto a figure that has
    // no mesh renderer.
    EXPECT_EQ(anim.go->Find("C0")->GetComponent<platform::Image>()->color,
              platform::Color::FromHex("#ff0000"));
    anim.OnSkipClick();
    EXPECT_EQ(ScreenShows(), 1);
}

// Firework cards and a wave take their copies from the pools and give them back: a second run makes none.
TEST_F(WinAnimTest, ASecondRunMakesNoNewPooledObjects) {
    auto* container = Anim().cardAnimGo.get();
    ASSERT_TRUE(container);
    container->SetActive(true);
    auto run = [&] {
        for (int i = 0; i < 4; ++i) {
            // This object goes out of scope at the end of each turn, before a frame is stepped;
            // the flight must run on without it.
            FireworksAnim firework(*ShareData::cards[static_cast<size_t>(i)], container);
            firework.StartAnim();
        }
        // Cards 4 to 16, thirteen of them, clear of the four already used by the fireworks.
        std::vector<Card*> wave(ShareData::cards.begin() + 4, ShareData::cards.begin() + 17);
        // Three points give the shortest run, 2 s for each copy. With twelve gaps of 0.06 s the
        // wave takes 2.72 s, which lies between the two waits below.
        WaterWaveAnim water(wave, container, {{0, 0, 1}, {200, 300, 1}, {-200, 600, 1}});
        int ends = 0;
        water.animComplete = [&] { ++ends; };
        water.StartAnim();
        StepFrames(Seconds(FireworksAnim::kFlight + FireworksAnim::kBurst + 0.2));
        EXPECT_EQ(ends, 0) << "13 copies: 0.72 s of starts, then 2 s each";
        StepFrames(Seconds(12 * WaterWaveAnim::kStagger + 2.0 - 2.5 + 0.2));
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(WinAnim::CardPool().countActive(), 0u);
        EXPECT_EQ(WinAnim::CardExplosionPool().countActive(), 0u);
    };
    run();
    const size_t cards = WinAnim::CardPool().made();
    const size_t bursts = WinAnim::CardExplosionPool().made();
    // Four firework copies and thirteen wave copies are out at the same time, so the pool must
    // have made at least 17. The second run needs just as many and must find them all waiting.
    EXPECT_GE(cards, 17u);
    run();
    EXPECT_EQ(WinAnim::CardPool().made(), cards);
    EXPECT_EQ(WinAnim::CardExplosionPool().made(), bursts);
    EXPECT_EQ(ShareData::cards.size(), 52u) << "no copy joins the table";
}

// The older animation is started by hand: nothing in the game starts it.
TEST_F(WinAnimTest, TheOlderAnimationNeedsAFoundationCardShown) {
    auto& older = Older();
    int ends = 0;
    older.winAnimCallback = [&] { ++ends; };
    // Two ways to have nothing to fire: no card on the foundations, and full foundations whose
    // cards are hidden.
    for (bool laid : {false, true}) {
        SCOPED_TRACE(laid ? "the foundations full of hidden cards" : "a deal in play, no foundation card");
        if (laid) {
            testsupport::LayAllOnFoundations();
            for (Card* card : ShareData::cards) card->Show(false);
        }
        older.StartWaterWaveAnim();
        EXPECT_FALSE(older.animStart);
        EXPECT_FALSE(Shown(older.skipButton));
        EXPECT_FALSE(Shown(older.skipTip));
        // Twice the gap between shots, so a start that had been accepted would have fired by now.
        StepFrames(Seconds(1));
        EXPECT_EQ(WinAnim::CardPool().countActive(), 0u) << "no card is fired";
        // A refused start does not call the callback either, so a caller cannot count on it to
        // learn of the refusal.
        EXPECT_EQ(ends, 0);
    }
}

TEST_F(WinAnimTest, TheOlderAnimationFiresACardEveryHalfSecondAndSkipsAfterTheLast) {
    testsupport::LayAllOnFoundations();
    GameSceneDriver::Settle();
    // The last pile first, each pile from its top card down.
    std::vector<int> order;
    // Foundations are piles 7 to 10. Ids lists a pile from the bottom up, so it is walked
    // backwards to put the top card first.
    for (int pile : {10, 9, 8, 7}) {
        const auto ids = testsupport::table::Ids(pile);
        order.insert(order.end(), ids.rbegin(), ids.rend());
    }
    ASSERT_EQ(order.size(), 52u);
    // Set up before the start so that it also catches warnings from loading the burst and the
    // music.
    testsupport::LogCapture log;
    auto& older = Older();
    int ends = 0;
    older.winAnimCallback = [&] { ++ends; };
    older.StartWaterWaveAnim();
    ASSERT_TRUE(older.animStart);
    EXPECT_TRUE(Shown(older.skipButton));
    EXPECT_TRUE(Shown(older.skipTip));
    EXPECT_TRUE(Shown(older.cardAnimGo)) << "the copies fly in sight";

    // Halfway between two shots, k + 1 cards are gone: the first k + 1 of the order.
    StepFrames(Seconds(GameWinAnim::kCardGap / 2));
    for (size_t k = 0; k < order.size(); ++k) {
        SCOPED_TRACE(k);
        // A quarter second in, k is 0, the first card has gone and 52 - 1 - 0 = 51 remain; at k =
        // 51 none do.
        EXPECT_EQ(ShownCards(), static_cast<int>(order.size() - 1 - k));
        EXPECT_FALSE(ShareData::CardAt(order[k])->IsShown());
        if (k + 1 < order.size()) {
            EXPECT_TRUE(ShareData::CardAt(order[k + 1])->IsShown());
            StepFrames(Seconds(GameWinAnim::kCardGap));
        }
    }
    // The last shot at 25.5 s; 0.5 s, then 0.1 s, then the skip.
    const double now = GameWinAnim::kCardGap / 2 + 51 * GameWinAnim::kCardGap;
    // The loop stops at 0.25 + 51 x 0.5 = 25.75 s and the end is due at 26 + 0.1 = 26.1 s. That
    // leaves about 21 frames; two are held back, and the four stepped afterwards cross the end.
    StepFrames(Seconds(52 * GameWinAnim::kCardGap + GameWinAnim::kEndWait - now) - 2);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(older.animStart);
    EXPECT_TRUE(Shown(older.skipButton));
    StepFrames(4);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(older.animStart);
    EXPECT_FALSE(Shown(older.skipButton));
    EXPECT_FALSE(Shown(older.skipTip));
    EXPECT_EQ(ShownCards(), 0);
    EXPECT_TRUE(older.cardIds.empty());

    // The copies still in flight burst and go back to their pools.
    StepFrames(Seconds(FireworksAnim::kFlight + FireworksAnim::kBurst));
    // The callback belongs to the end of the firing, not to the last burst, and the late bursts do
    // not call it again.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(WinAnim::CardPool().countActive(), 0u);
    EXPECT_EQ(WinAnim::CardExplosionPool().countActive(), 0u);
    // The burst's template, clip, pictures and the music all load.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}

TEST_F(WinAnimTest, TheFireworkMusicPlaysOnlyWithSoundEffectsOnAndStopsAtTheSkip) {
    platform::AudioDevice::Reset(true);
    auto plays = [] {
        int n = 0;
        for (const auto& e : platform::AudioDevice::Instance().events())
            n += e.kind == platform::AudioEvent::Kind::Play && e.clip == "card-fireworks";
        return n;
    };
    auto& older = Older();
    for (bool sound : {false, true}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        SettingManager::Instance().SetSound(sound);
        // The round before has taken cards out of sight, and a start needs a foundation card
        // shown, so the table is laid anew.
        testsupport::LayAllOnFoundations();
        // The device keeps its events from round to round; clearing them makes plays() count this
        // round alone.
        platform::AudioDevice::Instance().ClearEvents();
        auto* music = older.fireworksMusic.get();
        ASSERT_TRUE(music);
        older.StartWaterWaveAnim();
        for (int i = 0; i < 3; ++i) {
            StepFrames(Seconds(1));
            EXPECT_EQ(music->enabled(), sound);
            EXPECT_EQ(music->isPlaying(), sound);
        }
        older.OnSkipClick();
        EXPECT_FALSE(music->enabled());
        EXPECT_FALSE(music->isPlaying());
        // Several cards have been fired in three seconds, yet the clip was started once: the music
        // belongs to the run, not to each shot.
        EXPECT_EQ(plays(), sound ? 1 : 0);
        // Lets the copies still in flight burst and return before the next round lays the table.
        StepFrames(Seconds(FireworksAnim::kFlight + FireworksAnim::kBurst));
    }
}

// A firework card's burst: its sparks play for the burst's second, the copy hides under them, and the
// pooled burst replays from its start on each reuse.
TEST_F(WinAnimTest, AFireworkBurstsInSparksAndAReusedBurstReplaysThem) {
    auto& container = Container();
    // Looks for an active burst, because one that has gone back to its pool may still hang under
    // the container.
    auto burstOut = [&]() -> platform::SceneObject* {
        for (const auto& child : container.children())
            if (child->name() == "CardExplosion" && child->activeInHierarchy()) return child.get();
        return nullptr;
    };
    platform::SceneObject* first = nullptr;
    size_t made = 0;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        FireworksAnim firework(*ShareData::cards[static_cast<size_t>(run)], &container);
        const Card* copy = firework.tempCard.get();
        ASSERT_TRUE(copy);
        firework.StartAnim();
        int frames = 0;
        // The five spare frames bound the wait: if no burst comes, the loop ends and the ASSERT
        // below reports it.
        while (!burstOut() && frames < Seconds(FireworksAnim::kFlight) + 5) {
            StepFrames(1);
            ++frames;
        }
        platform::SceneObject* burst = burstOut();
        ASSERT_TRUE(burst);
        EXPECT_NEAR(frames, Seconds(FireworksAnim::kFlight), 1);
        EXPECT_FALSE(copy->IsShown());
        if (run == 0) {
            // The first run notes the burst and the number made; the second must get the same
            // object back with that number unchanged.
            first = burst;
            made = WinAnim::CardExplosionPool().made();
        }
        EXPECT_EQ(burst, first) << "the pool hands out the same burst again";
        EXPECT_EQ(WinAnim::CardExplosionPool().made(), made);

        StepFrames(Seconds(0.2));
        auto* clip = burst->GetComponent<platform::Animation>();
        ASSERT_TRUE(clip);
        EXPECT_TRUE(clip->isPlaying());
        // The tolerance is little more than one frame. In the second run a clip that went on from
        // where it had stopped would be far outside it.
        EXPECT_NEAR(clip->time(), 0.2, 0.02) << "the clip starts over on each show";
        std::vector<platform::ParticleSystem*> sparks;
        burst->GetComponentsInChildren<platform::ParticleSystem>(sparks, false);
        ASSERT_EQ(sparks.size(), 2u);
        for (const auto* system : sparks) {
            EXPECT_TRUE(system->isPlaying());
            EXPECT_GT(system->particleCount(), 8u);
        }
        std::vector<platform::Image*> images;
        burst->GetComponentsInChildren<platform::Image>(images, true);
        for (const auto* image : images) EXPECT_FALSE(image->raycastTarget) << "the burst takes no touch";
        // The window host keeps stepping frames while the sparks fly.
        platform::FrameDemand::Take();
        StepFrames(1);
        EXPECT_TRUE(platform::FrameDemand::Peek().everyFrame);

        // Every spark is out before the burst goes back to its pool at 1 s.
        StepFrames(Seconds(FireworksAnim::kBurst - 0.2) - 3);
        // By now 12 + 1 + 45 = 58 of the burst's 60 frames have passed: the sparks are gone but
        // the burst is still out. Four more frames carry it past its end.
        for (const auto* system : sparks) EXPECT_EQ(system->particleCount(), 0u);
        EXPECT_EQ(WinAnim::CardExplosionPool().countActive(), 1u);
        StepFrames(4);
        EXPECT_EQ(WinAnim::CardExplosionPool().countActive(), 0u);
        EXPECT_FALSE(burst->activeInHierarchy());
        EXPECT_EQ(WinAnim::CardPool().countActive(), 0u);
    }
}

// A wave over a path: each copy takes max(points / 10, 2) s; the list's last copy sets off first and each
// earlier one 0.06 s after the one behind it, so the wave lasts (copies - 1) x 0.06 s + that.
TEST_F(WinAnimTest, AWaveSetsOffLastCopyFirstAndLastsTheStaggerPlusOneCopysRun) {
    struct Case {
        size_t points;
        size_t copies;
        double duration;
    };
    auto& container = Container();
    // The cases cover both sides of the maximum: 10 points would give 1 s and are raised to 2, 30
    // points give 3 s, and 3 points with four copies test a short path and a short list.
    for (const Case& c : {Case{10, 13, 2.0}, Case{30, 13, 3.0}, Case{3, 4, 2.0}}) {
        SCOPED_TRACE(std::to_string(c.points) + " points, " + std::to_string(c.copies) + " copies");
        EXPECT_DOUBLE_EQ(WaterWaveAnim::Duration(c.points), c.duration);
        std::vector<platform::Vec3> path;
        // Spreads the points evenly from x = -400 to 400 and zigzags in y, so that only the last
        // point lies at the path's end. Needs at least two points, since it divides by their
        // number less one.
        for (size_t i = 0; i < c.points; ++i)
            path.push_back({-400.f + 800.f * static_cast<float>(i) / static_cast<float>(c.points - 1),
                            i % 2 ? 500.f : 300.f, 1});
        std::vector<Card*> tableCards(ShareData::cards.begin(),
                                      ShareData::cards.begin() + static_cast<long>(c.copies));
        WaterWaveAnim wave(tableCards, &container, path);
        // A copy of the list, so the cards can still be reached by index whatever the wave does
        // with its own.
        const auto copies = wave.cards;
        ASSERT_EQ(copies.size(), c.copies);
        std::vector<platform::Vec3> from;
        // Starting places are read before StartAnim, as the reference for noticing the first
        // movement.
        for (const auto& copy : copies) from.push_back(copy->LocalPosition());
        int ends = 0;
        wave.animComplete = [&] { ++ends; };
        wave.StartAnim();

        // For 13 copies and 10 points: 12 x 0.06 + 2 = 2.72 s, about 163 frames.
        const double total = static_cast<double>(c.copies - 1) * WaterWaveAnim::kStagger + c.duration;
        // -1 stands for not yet; the loop writes each entry once, at the first frame that meets
        // its condition.
        std::vector<int> setOff(c.copies, -1), arrived(c.copies, -1);
        int frame = 0;
        while (ends == 0 && frame < Seconds(total) + 10) {
            StepFrames(1);
            ++frame;
            for (size_t i = 0; i < c.copies; ++i) {
                const platform::Vec3 at = copies[i]->LocalPosition();
                if (setOff[i] < 0 && (at - from[i]).Length() > 0.01f) setOff[i] = frame;
                if (arrived[i] < 0 && (at - path.back()).Length() < 1e-3f) arrived[i] = frame;
            }
        }
        EXPECT_EQ(ends, 1);
        EXPECT_NEAR(frame, total * 60, 1.5);
        for (size_t i = 0; i < c.copies; ++i) {
            SCOPED_TRACE(i);
            // With 13 copies the last, i = 12, is due at frame 1 and the first, i = 0, at 12 x 3.6
            // + 1 = 44.2. The added 1 is there because movement can first be seen after one step.
            EXPECT_NEAR(setOff[i], static_cast<double>(c.copies - 1 - i) * WaterWaveAnim::kStagger * 60 + 1,
                        1.5);
            EXPECT_NEAR(arrived[i] - setOff[i], c.duration * 60, 1.5);
            // A copy that has arrived is hidden, so none is left lying at the end of the path.
            EXPECT_FALSE(copies[i]->IsShown());
        }
        EXPECT_EQ(WinAnim::CardPool().countActive(), 0u);
    }
}

}  // namespace
