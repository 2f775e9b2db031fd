// The simulated ads played through the game scene with the pointer, over a sim file that fills every
// format; a channel of the tests (support/SimAdChannel.h) stands in for the game's own channels.
#include <gtest/gtest.h>

#include <fstream>

#include "cardtable/Card.h"
#include "cardtable/ShareData.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/SoundManager.h"
#include "foundation/UIManager.h"
#include "gamescene/complete/UIGameComplete.h"
#include "gamescene/complete/WinTable.h"
#include "gamescene/home/UIHomePage.h"
#include "gamescene/menu/UIMenu.h"
#include "gamescene/menu/UITop.h"
#include "gamescene/scene/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"
#include "profile/DogGameDataManager.h"
#include "profile/PlayerAccount.h"
#include "profile/PlayerManager.h"
#include "services/AdManager.h"
#include "services/GameAdHelper.h"
#include "services/RateManager.h"
#include "services/ServicesSim.h"
#include "services/sim/ServiceJournal.h"
#include "services/sim/UISimulatedAd.h"
#include "services/sim/UISimulatedBanner.h"
#include "support/Frames.h"
#include "support/GameSceneDriver.h"
#include "support/KnownDeal.h"
#include "support/LogCapture.h"
#include "support/ReferencePicture.h"
#include "support/SimAdChannel.h"

using namespace Tervalo;
using testsupport::GameSceneDriver;
using testsupport::StepFrames;

namespace {

// Returns the view only while it is active. A view that was never created and one that exists but
// is hidden both come back as null, so one check covers either case.
template <class T>
T* Shown() {
    auto* view = QVSdk::UIManager::GetTView<T>();
    return view && view->isActived ? view : nullptr;
}

// A failed ASSERT leaves only this helper, not the test that called it: the test runs on after a
// tap that never happened, and its later expectations fail as well.
void Tap(platform::SceneObject* object) {
    ASSERT_TRUE(object);
    ASSERT_TRUE(object->activeInHierarchy()) << object->name() << " is not on show";
    GameSceneDriver::Tap(GameSceneDriver::ScreenPoint(*object));
}

// Turns seconds into frames at 60 to the second and drops any fraction of a frame: 2.5 becomes 150
// frames, 1.5 becomes 90.
void Wait(double seconds) {
    StepFrames(static_cast<int>(seconds * 60));
}

// Counts the simulated network's journal entries for one call name and leaves out those of other
// services. SetUp clears the journal, so the number covers the current test alone.
int Journal(const std::string& call) {
    int n = 0;
    for (const auto& e : ServiceJournal::Entries())
        n += e.service == SimAdNetwork::kService && e.call == call;
    return n;
}

// The reward test times itself by the video's 3 seconds: unpaid after 2.5 s, paid by 3.5 s. The
// latency of 0.5 stays below the one-second wait that ends SetUp.
constexpr const char* kFillsEverything = R"({"adNetwork": {"admax": {
    "banner": {"fill": true, "latency": 0.5}, "interstitial": {"fill": true, "latency": 0.5},
    "rewardedVideo": {"fill": true, "latency": 0.5, "seconds": 3},
    "rewardedInterstitial": {"fill": true, "latency": 0.5, "seconds": 3}}}})";
// The only strategy is admax, the network the sim file above fills. The limit of 2 plays must be
// exceeded, not just reached: with 2 plays the interstitial test expects none, with 3 it expects
// one.
constexpr const char* kConfig = R"({"show_interstitial": true, "show_banner": true,
    "show_interstitial_after_play": 2, "show_banner_after_playeGame": 1, "ad_req_failure_max": 5,
    "ad_strategy": [{"ad_type": "admax", "bannerRate": 1, "interstitialRate": 1, "videoRate": 1, "rewardRate": 1}]})";

// The parameter picks the window: true gives 1920x1080, false 1080x1920. Each test runs in a game
// of its own, built in SetUp and ended in TearDown.
class SimulatedAdsTest : public ::testing::TestWithParam<bool> {
protected:
    // The order counts: the game is built first, the sim file is on disk before Reload, and the
    // ads start only after the channels are reset and the sim settings reloaded.
    void SetUp() override {
        game_.emplace(GetParam() ? 1920 : 1080, GetParam() ? 1080 : 1920);
        LocalizationManager::SetLanguage("English");
        auto& pet = DogGameDataManager::Instance();
        pet.SetIsShowPlayGameGuid(false);
        pet.SetIsShowUIEveryTaskUnLock();
        pet.SetIsShowUIContinueTheGame(false);
        pet.SetIsContinueClassicGame(false);
        RateManager::Instance().hadRate = 1;
        testsupport::ResetSimAdChannels();
        ServiceJournal::Clear();
        // A null writes no file at all. The stream is a temporary that closes at the end of this
        // statement, so the full text is on disk when Reload runs.
        if (const char* sim = SimFile())
            std::ofstream(ServicesSim::DataFolder() / ServicesSim::kFileName) << sim;
        ServicesSim::Reload();
        // What the start-up does at its consent completion.
        testsupport::StartSimAds(kConfig);
        Wait(1);
    }
    void TearDown() override { game_.reset(); }
    // SetUp calls this rather than the constructor, so an override in a derived fixture is already
    // in force.
    virtual const char* SimFile() const { return kFillsEverything; }
    static void GoHome() {
        DogGameDataManager::Instance().SetIsShowUIContinueTheGame(false);
        GameManager::Instance->CloseTableView();
        QVSdk::UIManager::Instance()->Show<UIHomePage>();
        Wait(1);
    }
    // The Play button; the interstitial comes as the curtain has closed over the new deal.
    static void PlayFromHome() {
        // The home page is used without a null check, so GoHome has to run before this.
        Tap(QVSdk::UIManager::GetTView<UIHomePage>()->PlayBtn.get());
        Wait(1);
    }
    // The balance on disk: a reward is stored (and flushed) at its claim, before its coins fly in.
    static int StoredCoins() { return QVSdk::QVPlayerPrefs::GetInt(PrefsKey::Coin, 0); }
    // A missing music source counts as not playing.
    static bool MusicPlaying() {
        auto* music = SoundManager::Instance().backgroundMusic();
        return music && music->isPlaying();
    }
    // Optional because the window size is known only once SetUp can read the parameter; resetting
    // it in TearDown ends the game at a fixed point.
    std::optional<GameSceneDriver> game_;
};

// Drives the play limit by hand. Deals 1 to 4 start with PlayTime 0, 1, 2 and 3; the limit in
// kConfig is 2, so only the fourth deal is above it.
TEST_P(SimulatedAdsTest, TheFourthDealsInterstitialOpensClosesAndTheDealIsDealt) {
    const int shownBefore = GameAdHelper::Record().interstitialsShown;
    for (int deal = 1; deal <= 4; ++deal) {
        SCOPED_TRACE("deal " + std::to_string(deal));
        GoHome();
        // A new deal each time, after deal - 1 started ones.
        DogGameDataManager::Instance().SetIsContinueClassicGame(false);
        DogGameDataManager::Instance().SetIsShowUIContinueTheGame(false);
        PlayerManager::Instance().PlayTime = deal - 1;
        // Taken before Play is tapped, so the state after the ad is compared with this deal's own
        // and the check also holds where no music plays.
        const bool music = MusicPlaying();
        PlayFromHome();
        if (deal < 4) {
            EXPECT_FALSE(Shown<UISimulatedAd>()) << "the gate opens above two deals";
            Wait(3);
            GameSceneDriver::WaitForPlay();
            continue;
        }
        auto* ad = Shown<UISimulatedAd>();
        EXPECT_EQ(GameAdHelper::Record().interstitialsShown, shownBefore + 1);
        // The counter is checked before this line, so a missing ad still reports whether one was
        // recorded as shown; the lines below need the pointer.
        ASSERT_TRUE(ad) << "the fourth deal's interstitial";
        EXPECT_EQ(ad->countdownText->text(), "") << "an interstitial pays nothing and counts nothing";
        Wait(3);
        Tap(ad->closeButton.get());
        EXPECT_FALSE(Shown<UISimulatedAd>());
        EXPECT_EQ(MusicPlaying(), music) << "the music is back as it was";
        Wait(1);
        GameSceneDriver::WaitForPlay();
        EXPECT_TRUE(GameManager::Instance->isGameCard) << "the deal is dealt";
        // The journal has run since SetUp, so exactly one entry also proves that the first three
        // deals opened nothing.
        EXPECT_EQ(Journal("opened"), 1);
        EXPECT_EQ(Journal("closed"), 1);
    }
}

// Plays the video twice on one home page: first closed after about one of its 3 seconds, then
// watched to the end. Both halves compare the stored balance with the one read before the first
// tap.
TEST_P(SimulatedAdsTest, AHomeRewardVideoPaysOnceAtTheEndAndNothingWhenClosedEarlyByTheBackKey) {
    GoHome();
    auto* home = Shown<UIHomePage>();
    ASSERT_TRUE(home);
    const int coins = StoredCoins();

    Tap(home->RewardAdsButton.get());
    ASSERT_TRUE(Shown<UISimulatedAd>());
    EXPECT_EQ(Shown<UISimulatedAd>()->countdownText->text(), "Reward in 3 s");
    Wait(1);
    GameManager::Instance->OnEscapeKeyDown();
    EXPECT_FALSE(Shown<UISimulatedAd>()) << "the back key closes it at any time";
    ASSERT_TRUE(Shown<UIHomePage>());
    // Together with the second before the back key this passes the video's 3 seconds, so a
    // countdown that went on running after the close would show up as a payment.
    Wait(4);
    EXPECT_EQ(StoredCoins(), coins) << "closed early: no reward";

    Tap(home->RewardAdsButton.get());
    ASSERT_TRUE(Shown<UISimulatedAd>());
    // Half a second short of the end nothing may be paid yet; the next wait reaches 3.5 s, just
    // past it.
    Wait(2.5);
    EXPECT_EQ(StoredCoins(), coins);
    Wait(1);
    const int paid = StoredCoins();
    EXPECT_GT(paid, coins) << "paid at the countdown's end";
    Tap(Shown<UISimulatedAd>()->closeButton.get());
    // Leaves time for a second payment, set off by the close button or arriving late, to reach the
    // stored balance.
    Wait(3);
    EXPECT_EQ(StoredCoins(), paid) << "once";
}

// Follows one banner view through a win, the home page and back to the table. The pointer stays in
// use while the banner is hidden, because hiding only clears its active flag.
TEST_P(SimulatedAdsTest, TheBannerShowsOnTheTableGoesOnTheHomePageAndATapIsAClick) {
    testsupport::LayOneMoveFromWon(1);
    testsupport::TapTheLastKing();
    // Steps single frames until the win screen is up, for at most 1800 frames or 30 seconds.
    // Running out of frames fails nothing here; the banner check below has to catch it.
    for (int i = 0; i < 60 * 30 && !Shown<UIGameComplete>(); ++i) StepFrames(1);
    auto* banner = QVSdk::UIManager::GetTView<UISimulatedBanner>();
    ASSERT_TRUE(banner && banner->isActived) << "on the table after the first win";
    GoHome();
    EXPECT_FALSE(banner->isActived) << "gone on the home page";
    GameManager::Instance->OpenGameUI(true);
    Wait(1);
    ASSERT_TRUE(banner->isActived);
    // Compares with the count before the tap, so that exactly one click must be added.
    const int clicks = Journal("clicked");
    Tap(&banner->stripTrans->gameObject());
    EXPECT_EQ(Journal("clicked"), clicks + 1);
}

TEST_P(SimulatedAdsTest, TheTableWithItsBanner) {
    // The picture has the same size as the game's window, so it can be compared with the reference
    // of that orientation.
    auto renderer = platform::Renderer::CreateOffscreen(GetParam() ? 1920 : 1080, GetParam() ? 1080 : 1920);
    ASSERT_TRUE(renderer);
    game_->Deal(testsupport::known::kOrder, 1);
    // The dog-food marks are drawn at random for each deal.
    for (auto* card : ShareData::cards) card->ResetCardDogFood();
    Wait(1);
    // Checked ahead of the picture, so that a missing banner is reported as such and not as a mere
    // difference in pixels.
    ASSERT_TRUE(QVSdk::UIManager::GetTView<UISimulatedBanner>()->isActived);
    renderer->RenderFrame(true);
    // Each orientation has a reference of its own: TableBanner-Landscape.png for true,
    // TableBanner-Portrait.png for false.
    testsupport::ExpectMatchesReference(
        renderer->ReadPixels(),
        std::filesystem::path(KLONDIKE_TEST_DATA) / "gamescene" / "ads" /
            (std::string("TableBanner-") + (GetParam() ? "Landscape" : "Portrait") + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Orientations, SimulatedAdsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

// Without a sim file: rewarded videos fill, interstitials and banners never do.
class NoSimFileAdsTest : public SimulatedAdsTest {
protected:
    const char* SimFile() const override { return nullptr; }
};

// The config is the same as in the tests above, so the only difference is the absent sim file. The
// log is captured from the first deal to the end, and the last line allows no error in all that
// time.
TEST_P(NoSimFileAdsTest, TenDealsShowNoInterstitialNorBannerAndAHomeVideoPlaysAndPays) {
    testsupport::LogCapture log;
    for (int deal = 1; deal <= 10; ++deal) {
        SCOPED_TRACE("deal " + std::to_string(deal));
        GoHome();
        DogGameDataManager::Instance().SetIsContinueClassicGame(false);
        PlayFromHome();
        EXPECT_FALSE(Shown<UISimulatedAd>());
        Wait(3);
        GameSceneDriver::WaitForPlay();
        auto* banner = QVSdk::UIManager::GetTView<UISimulatedBanner>();
        // The banner view may never have been created, so null counts as not shown.
        EXPECT_FALSE(banner && banner->isActived);
    }
    // PlayTime is not set by hand here. More than 2 plays proves that the limit was passed, so the
    // missing interstitials come from the lack of fill and not from the limit.
    EXPECT_GT(PlayerManager::Instance().PlayTime, 2) << "the gate was open";
    GoHome();
    const int coins = StoredCoins();
    Tap(Shown<UIHomePage>()->RewardAdsButton.get());
    ASSERT_TRUE(Shown<UISimulatedAd>());
    EXPECT_EQ(Shown<UISimulatedAd>()->countdownText->text(), "Reward in 1 s") << "a second by default";
    // Half a second more than the countdown of one second, so the reward is due before the balance
    // is read.
    Wait(1.5);
    EXPECT_GT(StoredCoins(), coins);
    Tap(Shown<UISimulatedAd>()->closeButton.get());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Orientations, NoSimFileAdsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

}  // namespace
