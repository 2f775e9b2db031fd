/*
 * Drives the ad display over hand-made channels whose rates and loaded flags the test sets itself,
 * and reads back what each channel was asked, shown or hidden. The channels go in through a
 * pending list that is promoted at once, so no configuration or network takes part. Requests
 * reorder the display's own list by rate, except banner requests, so the order of calls matters
 * within a test. The weighted draws are checked beside the display, by calling the drawing
 * functions with a fixed point or with the seeded random engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "foundation/GameRandom.h"
#include "services/AdDisplay.h"
#include "services/AdTools.h"
#include "services/ServicesFixture.h"
#include "support/LogCapture.h"

using namespace Tervalo;

namespace {

// A channel that loads nothing by itself: the test says what it has loaded and reads what it was asked.
class FakeChannel : public AdItem {
public:
    // Type and SDK flag are set straight away because OnInit does nothing here and would leave the
    // flag down.
    explicit FakeChannel(AdType type) {
        itemType = type;
        IsSdkInit = true;
    }
    std::vector<std::string> asked;
    int bannerShows = 0;
    int bannerHides = 0;
    void SetMuted(bool) override {}
    void SetVolume(float) override {}

protected:
    void OnInit() override {}
    // A request is only recorded and gets no answer, so a banner once asked for stays outstanding.
    // The banner test relies on this to see a second, forced request held back by the channel.
    void OnRequestBanner() override { asked.push_back("banner"); }
    void OnRequestInterstitial() override { asked.push_back("interstitial"); }
    void OnRequestVideo() override { asked.push_back("video"); }
    void OnRequestRewardInterstitial() override { asked.push_back("rewardInterstitial"); }
    void OnHideBanner() override { ++bannerHides; }
    void OnShowBanner() override { ++bannerShows; }
    void OnInterstitial() override {}
    void OnRewardVideo() override {}
    void OnRewardInterstitial() override {}
};

// One rate serves all four formats; a test that needs them to differ overwrites the fields
// afterwards. The loaded flag covers banner and interstitial only, so a channel made with it still
// has no video to show.
std::shared_ptr<FakeChannel> Channel(AdType type, int rate, bool loaded = false) {
    auto channel = std::make_shared<FakeChannel>(type);
    channel->bannerRate = channel->interstitialRate = channel->videoRate = channel->rewardRate = rate;
    channel->bannerLoaded = channel->interstitialLoaded = loaded;
    return channel;
}

// Reads the list in its present order, which makes the sorting done by a request visible as a
// plain list of types.
std::vector<AdType> Types(const AdDisplay& display) {
    std::vector<AdType> types;
    for (const auto& item : display.CurrentItems()) types.push_back(item->ItemType());
    return types;
}

// A display whose current list is the given channels, in order, without a configuration to rate them.
AdDisplay With(std::vector<std::shared_ptr<FakeChannel>> channels) {
    AdDisplay display;
    // The copied pointers lead to the same channel objects the test holds, so rates changed or
    // requests recorded on one side are seen on the other.
    AdDisplay::Items items(channels.begin(), channels.end());
    display.SetPendingItems(items);
    // Setting the items only makes them pending; this call promotes them to the current list.
    // Without it the display would still have its former, empty list.
    display.CheckAndUpdateAdItems();
    return display;
}

class AdDisplayTest : public servicestest::ServicesTest {};

TEST_F(AdDisplayTest, WeightedDrawsFollowTheRatesWithEqualRatesInListOrder) {
    const auto low = Channel(AdType::admob, 30);
    const auto high = Channel(AdType::admax, 70);
    const auto zero = Channel(AdType::unity, 0);
    const auto otherZero = Channel(AdType::mopub, 0);
    const auto hundred = Channel(AdType::facebook, 100);
    const auto first = Channel(AdType::yandex, 50);
    const auto second = Channel(AdType::huawei, 50);
    // The draw goes through the channels in ascending order of rate. For 70 and 30 at 0.25 the
    // point is 25 of 100, which falls in the 30 that sorts first, although 70 comes first in the
    // list; at 0.5 the point is 50 and lands in the 70. At 0.0 a rate of 0 must still not win, so
    // its empty share is passed over.
    const struct {
        const char* name;
        std::vector<AdItem*> items;
        double u;
        AdItem* chosen;
    } cases[] = {
        {"30 of 100 at 0.25", {high.get(), low.get()}, 0.25, low.get()},
        {"70 of 100 at 0.5", {high.get(), low.get()}, 0.5, high.get()},
        {"0 and 100 at the start", {zero.get(), hundred.get()}, 0.0, hundred.get()},
        {"0 and 100 near the end", {hundred.get(), zero.get()}, 0.999, hundred.get()},
        {"all 0: the last after sorting", {zero.get(), otherZero.get()}, 0.5, otherZero.get()},
        {"equal rates keep list order", {first.get(), second.get()}, 0.25, first.get()},
        {"equal rates, second half", {first.get(), second.get()}, 0.75, second.get()},
        {"empty", {}, 0.5, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The member pointer names the rate to weigh by, and the fixed u replaces the random
        // number, so each case has one exact answer.
        EXPECT_EQ(AdTools::HitAd(c.items, &AdItem::interstitialRate, c.u), c.chosen);
    }

    // Plain rates are weighed in the order given and the answer is an index. For 30 and 70, u 0.25
    // gives index 0 and u 0.5 gives index 1. When all rates are 0 the last index comes out, and an
    // empty list gives -1.
    const struct {
        std::vector<double> rates;
        double u;
        int index;
    } plain[] = {{{}, 0.5, -1},       {{1, 0}, 0.0, 0},   {{1, 0}, 0.999, 0},
                 {{30, 70}, 0.25, 0}, {{30, 70}, 0.5, 1}, {{0, 0}, 0.5, 1}};
    for (const auto& c : plain) EXPECT_EQ(AdTools::HitProbability(c.rates, c.u), c.index);
    // Left to pick its own point, the function must still answer -1 when there is nothing to pick
    // from.
    EXPECT_EQ(AdTools::HitProbability({}), -1);
}

TEST_F(AdDisplayTest, DrawsComeFromTheSeededEngineSoOneSeedRepeatsAndDrawsDiffer) {
    const auto low = Channel(AdType::admob, 30);
    const auto high = Channel(AdType::admax, 70);
    const std::vector<AdItem*> items{low.get(), high.get()};
    auto run = [&] {
        // Seeding inside the lambda puts the engine back to the same state for both runs. Seeded
        // once outside, the second run would carry on from where the first stopped.
        GameRandom::Seed(42);
        std::vector<AdItem*> chosen;
        // With odds of 30 to 70, forty draws that all missed the low channel would have a chance
        // of about 0.7 to the 40th, less than one in a million, so both channels are expected in
        // one run.
        for (int i = 0; i < 40; ++i) chosen.push_back(AdTools::HitAdInterstitial(items));
        return chosen;
    };
    const auto once = run();
    EXPECT_EQ(run(), once);
    // A fresh default-seeded generator per draw would choose the same channel every time.
    EXPECT_NE(std::ranges::count(once, low.get()), 0);
    EXPECT_NE(std::ranges::count(once, high.get()), 0);
}

TEST_F(AdDisplayTest, RequestsGoHighestRateFirstAndLeaveTheirOrderInTheList) {
    const auto admax = Channel(AdType::admax, 0);
    const auto admob = Channel(AdType::admob, 0);
    const auto unity = Channel(AdType::unity, 0);
    // The equal interstitial rates of admax and unity are there for the sort: ties must keep the
    // order the list already has. The equal reward rates of admax and admob do the same for the
    // last request.
    admax->interstitialRate = 10, admob->interstitialRate = 30, unity->interstitialRate = 10;
    admax->videoRate = 5, admob->videoRate = 0, unity->videoRate = 50;
    admax->rewardRate = 1, admob->rewardRate = 1, unity->rewardRate = 2;
    auto display = With({admax, admob, unity});

    // Rates 10, 30, 10 put admob first and leave admax before unity. The video rates 5, 0, 50 then
    // reorder that result to unity, admax, admob, and the reward rates 2, 1, 1 leave it as it is.
    display.RequestInterstitial();
    EXPECT_EQ(Types(display), (std::vector<AdType>{AdType::admob, AdType::admax, AdType::unity}));
    display.RequestRewardVideo();
    EXPECT_EQ(Types(display), (std::vector<AdType>{AdType::unity, AdType::admax, AdType::admob}));
    EXPECT_EQ(admob->asked, std::vector<std::string>{"interstitial"}) << "rate 0 asks for nothing";
    display.RequestRewardInterstitial();
    EXPECT_EQ(Types(display), (std::vector<AdType>{AdType::unity, AdType::admax, AdType::admob}));

    // A whole pass asks no banner without the banner flag and leaves the list ordered by rewardRate.
    admax->asked.clear();
    // The record of admax shows the order of the pass: interstitial, then video, then reward
    // interstitial. Each step sorts again, so the last one decides the order that remains.
    display.RequestAd(true, true, true, false);
    EXPECT_EQ(admax->asked, (std::vector<std::string>{"interstitial", "video", "rewardInterstitial"}));
    EXPECT_EQ(Types(display), (std::vector<AdType>{AdType::unity, AdType::admax, AdType::admob}));
    EXPECT_FALSE(display.CheckAndUpdateAdItems()) << "nothing pending after a promotion";
}

TEST_F(AdDisplayTest, BannerChoiceAndRequests) {
    const struct {
        const char* name;
        bool firstLoaded, secondLoaded;
        int firstRate, secondRate;
        bool shownBefore;  // ShowBanner already ran once with the same two
        AdType shown;
        // How often the channel not on show was told to hide. The first show leaves this at 0; a
        // second one, with a banner already up, makes it 1.
        int hidesOfOther;
    } cases[] = {
        {"nothing loaded changes nothing", false, false, 50, 50, false, AdType::undefine, 0},
        {"equal rates: the earlier", true, true, 50, 50, false, AdType::admax, 0},
        {"the higher rate", true, true, 10, 20, false, AdType::admob, 0},
        {"a second show hides the other", true, true, 50, 50, true, AdType::admax, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto first = Channel(AdType::admax, c.firstRate, c.firstLoaded);
        const auto second = Channel(AdType::admob, c.secondRate, c.secondLoaded);
        auto display = With({first, second});
        if (c.shownBefore) display.ShowBanner();
        display.ShowBanner();
        EXPECT_EQ(display.GetShowBannerAdType(), c.shown);
        // When nothing is shown the type is undefine, so the second channel is taken as the other
        // one and must not have been hidden either.
        const auto& other = c.shown == AdType::admob ? first : second;
        EXPECT_EQ(other->bannerHides, c.hidesOfOther);
    }

    // Loaded or asked-for banners are skipped unless forced; the channel itself keeps one request out.
    const auto loaded = Channel(AdType::admax, 5, true);
    const auto asking = Channel(AdType::admob, 9);
    const auto idle = Channel(AdType::unity, 7);
    const auto none = Channel(AdType::yandex, 0);
    auto display = With({loaded, asking, idle, none});
    asking->RequestBanner();
    // The request itself stays out; only the record is emptied, so that whatever appears in it
    // later comes from the display's calls.
    asking->asked.clear();
    display.RequestBanner(false);
    EXPECT_TRUE(loaded->asked.empty());
    EXPECT_TRUE(asking->asked.empty());
    EXPECT_EQ(idle->asked, std::vector<std::string>{"banner"});
    // Forcing gets past the loaded flag, so the loaded channel is asked again. It does not get
    // past a request still out, nor past a rate of 0.
    display.RequestBanner(true);
    EXPECT_EQ(loaded->asked, std::vector<std::string>{"banner"});
    EXPECT_TRUE(asking->asked.empty()) << "one banner request at a time";
    EXPECT_TRUE(none->asked.empty());
    // Sorted by their rates 5, 9, 7 and 0 the channels would read admob, unity, admax, yandex; the
    // list still has the order it was built with.
    EXPECT_EQ(Types(display),
              (std::vector<AdType>{AdType::admax, AdType::admob, AdType::unity, AdType::yandex}))
        << "banner requests sort a list of their own";
}

TEST_F(AdDisplayTest, TheFullScreenChoiceTakesALoneLoadedChannelWithoutADraw) {
    const auto unrated = Channel(AdType::admax, 0, true);
    const auto unloaded = Channel(AdType::admob, 100, false);
    auto display = With({unrated, unloaded});
    // A draw weighted over both channels would pick the one rated 100. Only the other is loaded,
    // so it must come back on each of the five calls in spite of its rate of 0.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(display.GetShowIntItem(), unrated.get());
    EXPECT_EQ(display.GetShowVideoItem(), nullptr);
    EXPECT_FALSE(display.IsRewardVideoReady());
}

}  // namespace
