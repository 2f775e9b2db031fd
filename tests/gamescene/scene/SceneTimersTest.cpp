// The scene controller's ad-pacing and pet-need timers, run on the fixed clock.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "gamescene/scene/GameManager.h"
#include "platform/log/HostLog.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/World.h"
#include "platform/time/LocalClock.h"
#include "services/AdManager.h"
#include "services/GameAdHelper.h"
#include "services/MyGameAnalytics.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/SimAdChannel.h"
#include "support/TempDir.h"

using QVSdk::QVPlayerPrefs;
using Tervalo::GameManager;
using Tervalo::MsgType;
using Tervalo::PrefsKey;

namespace {

using namespace std::chrono;
const local_seconds kNoon = local_days(year(2026) / 12 / 29) + hours(12);
// The same instant in the form the controller stores: six numbers joined by hyphens, without
// leading zeros. Stepping frames does not move the local clock, so a time written during a test
// equals this text unless the test advances the clock itself.
constexpr const char* kNoonText = "2026-12-29-12-0-0";

// A bare scene controller (no table) on a fresh store and a fixed clock; the bus messages and the
// need-changed events are counted.
class SceneTimersTest : public ::testing::Test {
protected:
    // The store and the clock are ready before the controller is created, so whatever it reads at
    // its start comes from them. The closing frame puts that start behind before a test begins.
    void SetUp() override {
        platform::HostLog::SetStderr(false);
        platform::PrefStore::Instance().Open(dir_.path() / "prefs.json");
        platform::LocalClock::Set(kNoon);
        Tervalo::MyGameAnalytics::ClearSent();
        gm = platform::World::Instance().CreateObject("GameManager")->AddComponent<GameManager>();
        for (auto name : {MsgType::AddFoodNumber, MsgType::AddShowerNumber, MsgType::AddMoodNumber}) {
            // The listener outlives the loop, so the name is copied into it. Messages are kept as
            // text, for example "AddFoodNumber -1"; a payload that is not an int shows as "?" and
            // fails the comparison.
            Tervalo::EventManager::Instance().AddListener(name, [this, name](const auto& m) {
                const int* v = m.template Data<int>();
                posted.push_back(std::string(name) + " " + (v ? std::to_string(*v) : "?"));
            });
        }
        changed = 0;
        eventId = GameManager::ChangeDogState().AddListener([this] { ++changed; });
        testsupport::StepFrames(1);
    }
    // The two ad flags are static and a test may leave them off, so they are switched back on here
    // for the tests that follow.
    void TearDown() override {
        GameManager::ChangeDogState().RemoveListener(eventId);
        platform::World::Reset();
        platform::PrefStore::Instance().Reset();
        platform::LocalClock::UseSystem();
        Tervalo::GameAdHelper::isShow_Interstitial = true;
        Tervalo::GameAdHelper::isShow_banner = true;
    }
    // Writes a level, with -1 meaning that the key must not exist. The checks read with -1 as the
    // default, so a case can tell a level never stored from a stored 0.
    static void SetOrAbsent(std::string_view key, int value) {
        if (value == -1) {
            QVPlayerPrefs::DeleteKey(key);
        } else {
            QVPlayerPrefs::SetInt(key, value);
        }
    }
    // Steps until the countdown has run for the given seconds (and one frame more).
    static void Run(double seconds) { testsupport::StepFrames(static_cast<int>(seconds * 60) + 1); }

    testsupport::TempDir dir_;
    // Declared after the directory and therefore destroyed before it.
    testsupport::WorldFixtureGuard world_;
    // Belongs to the scene object, not to the fixture; it must not be used once TearDown has reset
    // the world.
    GameManager* gm = nullptr;
    std::vector<std::string> posted;
    int changed = 0;
    uint64_t eventId = 0;
};

// Each row runs one half-second countdown to its end. From 50 the level becomes 49, the message is
// posted and a 300 s countdown follows. At 0 the countdown rests without a message, yet the time
// is still written and the change event raised. A level never stored causes neither.
TEST_F(SceneTimersTest, FoodAndShowerStepDownAndRestAtZero) {
    struct Case {
        const char* name;
        bool shower;
        int level;  // -1: never stored
        int after;
        bool runs;  // restarted for 300 s
        int changes;
    };
    const Case cases[] = {
        {"food absent", false, -1, -1, false, 0},  {"food 1", false, 1, 0, true, 1},
        {"food 0", false, 0, 0, false, 1},         {"food 50", false, 50, 49, true, 1},
        {"shower absent", true, -1, -1, false, 0}, {"shower 1", true, 1, 0, true, 1},
        {"shower 0", true, 0, 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        posted.clear();
        changed = 0;
        const auto number = c.shower ? PrefsKey::ShowerNumber : PrefsKey::FoodNumber;
        const auto time = c.shower ? PrefsKey::ShowerTime : PrefsKey::FoodTime;
        SetOrAbsent(number, c.level);
        // Removed so that a time found afterwards must have been written by this row.
        QVPlayerPrefs::DeleteKey(time);
        if (c.shower) {
            gm->ShowerTimeEvent(0.5f);
        } else {
            gm->FoodTimeEvent(0.5f);
        }
        // A reference, not a copy: the same name is read again after the run to see whether the
        // controller cleared its flag.
        bool& running = c.shower ? gm->isShowerAddCoroutine : gm->isFoodAddCoroutine;
        EXPECT_TRUE(running);
        Run(0.5);
        const auto& timer = c.shower ? gm->showerMTime : gm->foodMTime;
        EXPECT_EQ(QVPlayerPrefs::GetInt(number, -1), c.after);
        EXPECT_EQ(timer->IsOn(), c.runs);
        EXPECT_EQ(running, c.runs);
        if (c.runs) {
            EXPECT_EQ(timer->Time(), 300.0f);
        }
        EXPECT_EQ(QVPlayerPrefs::GetString(time), c.level == -1 ? "" : kNoonText);
        const std::string message = c.shower ? "AddShowerNumber -1" : "AddFoodNumber -1";
        EXPECT_EQ(posted, c.runs ? std::vector<std::string>{message} : std::vector<std::string>{});
        EXPECT_EQ(changed, c.changes);
        // A need that is still counting ignores a new start, so without this stop the next row of
        // the same need would keep the 300 s countdown.
        gm->StopMTimer();
    }
}

// Follows one need through two countdowns. The first lowers 1 to 0 and still restarts for 300 s;
// the second finds 0 and stops. That gives two change events but a single message, because only
// the first changed the level.
TEST_F(SceneTimersTest, FoodAtOneReachesZeroThenStops) {
    QVPlayerPrefs::SetInt(PrefsKey::FoodNumber, 1);
    gm->FoodTimeEvent(0.5f);
    Run(0.5);
    ASSERT_EQ(QVPlayerPrefs::GetInt(PrefsKey::FoodNumber, -1), 0);
    ASSERT_TRUE(gm->foodMTime->IsOn());
    Run(300);
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::FoodNumber, -1), 0);
    EXPECT_FALSE(gm->foodMTime->IsOn());
    EXPECT_FALSE(gm->isFoodAddCoroutine);
    EXPECT_EQ(posted, std::vector<std::string>{"AddFoodNumber -1"});
    EXPECT_EQ(changed, 2);
}

TEST_F(SceneTimersTest, ARunningNeedCountdownIsNotStartedAgain) {
    QVPlayerPrefs::SetInt(PrefsKey::FoodNumber, 5);
    gm->FoodTimeEvent(0.5f);
    gm->FoodTimeEvent(100.0f);
    // The second start neither replaces the time nor adds another countdown: it stays at 0.5 s,
    // and the level falls once, from 5 to 4.
    EXPECT_EQ(gm->foodMTime->Time(), 0.5f);
    Run(0.5);
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::FoodNumber, -1), 4);
}

// With food and shower both at 80 mood rises by 2, with both at 20 or lower, or absent, it falls
// by 2, and the mixed or middle rows leave it alone. Results stay within 0 and 100. The message
// carries the step and not the real difference: 99 becomes 100 but posts 2. Falling to 0 posts
// nothing and ends the countdown, while reaching 100 sets the reward and keeps it running.
TEST_F(SceneTimersTest, MoodFollowsFoodAndShower) {
    struct Case {
        const char* name;
        int food, shower, mood;  // -1: never stored
        bool reward;             // the reward already waits
        int after;
        std::vector<std::string> posts;
        bool runs;
        bool rewardAfter;
        int changes;
        bool timeWritten;
    };
    const Case cases[] = {
        {"fed, unwashed: no change", 60, 20, 40, false, 40, {}, true, false, 1, true},
        {"hungry, dirty, nearly sad", 10, 10, 1, false, 0, {}, false, false, 1, true},
        {"well kept, nearly happy", 80, 80, 99, false, 100, {"AddMoodNumber 2"}, true, true, 1, true},
        {"reward waiting", 80, 80, 100, true, 100, {}, true, true, 0, false},
        {"no mood yet", 80, 80, -1, false, -1, {}, false, false, 0, false},
        {"neglected", 20, 20, 50, false, 48, {"AddMoodNumber -2"}, true, false, 1, true},
        {"nothing stored but the mood", -1, -1, 3, false, 1, {"AddMoodNumber -2"}, true, false, 1, true},
        {"in between", 40, 40, 30, false, 30, {}, true, false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        posted.clear();
        changed = 0;
        SetOrAbsent(PrefsKey::FoodNumber, c.food);
        SetOrAbsent(PrefsKey::ShowerNumber, c.shower);
        SetOrAbsent(PrefsKey::MoodNumber, c.mood);
        // Written for every row, since the row that reaches 100 leaves the reward set and a
        // waiting reward holds mood still.
        QVPlayerPrefs::SetBool(PrefsKey::GetPetStateReward, c.reward);
        QVPlayerPrefs::DeleteKey(PrefsKey::AddMoodTime);
        gm->MoodTimeEvent(0.5f);
        Run(0.5);
        EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::MoodNumber, -1), c.after);
        EXPECT_EQ(posted, c.posts);
        EXPECT_EQ(gm->moodMTime->IsOn(), c.runs);
        if (c.runs) {
            EXPECT_EQ(gm->moodMTime->Time(), 120.0f);
        }
        EXPECT_EQ(QVPlayerPrefs::GetBool(PrefsKey::GetPetStateReward), c.rewardAfter);
        EXPECT_EQ(changed, c.changes);
        // The time goes with the change event: a waiting reward or a missing mood raises no event
        // and stores no time, even though the first of them keeps counting.
        EXPECT_EQ(QVPlayerPrefs::HasKey(PrefsKey::AddMoodTime), c.timeWritten);
        gm->StopMTimer();
    }
}

TEST_F(SceneTimersTest, APauseStopsTheNeedCountdownsButNotThePetReward) {
    QVPlayerPrefs::SetInt(PrefsKey::FoodNumber, 5);
    QVPlayerPrefs::SetInt(PrefsKey::ShowerNumber, 5);
    QVPlayerPrefs::SetInt(PrefsKey::MoodNumber, 5);
    gm->FoodTimeEvent(1);
    gm->ShowerTimeEvent(1);
    gm->MoodTimeEvent(1);
    gm->StartPetStateTimeRewardAds(nullptr);
    // Pausing stops the three needs, and resuming does not start them again by itself. The reward
    // countdown goes on.
    platform::World::Instance().SetPaused(true);
    platform::World::Instance().SetPaused(false);
    EXPECT_FALSE(gm->isFoodAddCoroutine || gm->isShowerAddCoroutine || gm->isAddMoodCoroutine);
    EXPECT_FALSE(gm->foodMTime->IsOn() || gm->showerMTime->IsOn() || gm->moodMTime->IsOn());
    // Long enough for the one-second countdowns to have ended, so food still at 5 shows that they
    // were really stopped and not just flagged.
    Run(1);
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::FoodNumber, -1), 5);
    EXPECT_TRUE(gm->isPetRewardTime);
}

// The step works at once, without a frame. From 25 the level becomes 15, the first action runs and
// the time is stored. Landing on 0 exactly, as 10 does, already counts as empty: the second action
// runs and no time is written. Lower levels are held at 0, and a missing one is stored as 0. The
// change event is raised in every case.
TEST_F(SceneTimersTest, OneNeedStepLowersByTenAndRestsAtZero) {
    struct Case {
        const char* name;
        int before;  // -1: never stored
        int after;
        bool added, reduced, timeWritten;
    };
    const Case cases[] = {
        {"plenty", 25, 15, true, false, true},
        {"exactly ten", 10, 0, false, true, false},
        {"a little", 4, 0, false, true, false},
        {"never stored", -1, 0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        changed = 0;
        SetOrAbsent(PrefsKey::FoodNumber, c.before);
        QVPlayerPrefs::DeleteKey(PrefsKey::FoodTime);
        bool added = false, reduced = false;
        gm->TimeRunDogState(
            PrefsKey::FoodNumber, PrefsKey::FoodTime, [&] { added = true; }, [&] { reduced = true; });
        EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::FoodNumber, -1), c.after);
        EXPECT_EQ(added, c.added);
        EXPECT_EQ(reduced, c.reduced);
        EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::FoodTime), c.timeWritten ? kNoonText : "");
        EXPECT_EQ(changed, 1);
    }
    // Without actions nothing else runs.
    QVPlayerPrefs::SetInt(PrefsKey::FoodNumber, 30);
    // Empty actions are allowed; the level still drops, here from 30 to 20.
    gm->TimeRunDogState(PrefsKey::FoodNumber, PrefsKey::FoodTime, nullptr, nullptr);
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::FoodNumber, -1), 20);
}

TEST_F(SceneTimersTest, ThePetRewardCountdownRunsTwoMinutesAndIsReplacedByANewStart) {
    int done = 0;
    gm->StartPetStateTimeRewardAds([&] { ++done; });
    EXPECT_TRUE(gm->isPetRewardTime);
    EXPECT_EQ(gm->fPetRewardAdsTime, 120.0f);
    testsupport::StepFrames(60);
    // Sixty frames are one second; the tolerance is a little more than one frame.
    EXPECT_NEAR(gm->fPetRewardAdsTime, 119.0f, 0.02f);
    Run(119);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(gm->isPetRewardTime);
    // The remaining time is put back to the full two minutes at the end, so it reads 120 both
    // before a start and after a finish. The flag tells the two apart from a running countdown.
    EXPECT_EQ(gm->fPetRewardAdsTime, 120.0f);
    // A new start replaces the countdown: the old action never runs again.
    gm->StartPetStateTimeRewardAds(nullptr);
    // A start without an action must also run out and clear the flag.
    Run(120);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(gm->isPetRewardTime);
}

TEST_F(SceneTimersTest, TheAdCountdownsRunButTheFrameNeverAdvancesThem) {
    testsupport::LogCapture log;
    gm->InterstitialTimeEvent();
    gm->RewardInterstitialTimeEvent();
    EXPECT_TRUE(gm->interstitialRefreshMTime->IsOn());
    EXPECT_EQ(gm->interstitialRefreshMTime->Time(), 1800.0f);
    EXPECT_TRUE(gm->rewardedInterstitialMTime->IsOn());
    testsupport::StepFrames(120);
    // On, yet still at zero after two seconds of frames: being started does not make these
    // countdowns move, and so no ad request is logged.
    EXPECT_EQ(gm->interstitialRefreshMTime->Timer(), 0.0f);
    EXPECT_FALSE(log.Contains("AdManager Request"));
}

TEST_F(SceneTimersTest, InterstitialClicksCountInTheirWindowUpToTheLimit) {
    testsupport::LogCapture log;
    // Without ad configuration only the event goes out.
    gm->OnAdInit_Complete();
    // -1 means no configuration has arrived. The start of both click windows is stored regardless.
    EXPECT_EQ(gm->ad_banner_time, -1);
    EXPECT_EQ(gm->ad_interstitial_wait_time, -1);
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::Click_Ad_banner_Time), kNoonText);
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::Click_Ad_interstitial_Time), kNoonText);
    EXPECT_TRUE(log.Contains("OnAdInit_Complete banner time -1 click num -1 wait time -1"));
    // The call above has just written this key; removing it lets the later check show that a click
    // without configuration stores nothing.
    QVPlayerPrefs::DeleteKey(PrefsKey::Click_Ad_interstitial_Time);
    gm->OnAdClick_Interstitial();
    EXPECT_EQ(Tervalo::MyGameAnalytics::Sent(), std::vector<std::string>{"AdConfig_null"});
    EXPECT_FALSE(QVPlayerPrefs::HasKey(PrefsKey::Click_Ad_interstitial_Time));
    EXPECT_EQ(gm->currentInterstitialCount, 0);

    // The window and the wait are in minutes: a click stored at 11:50 is still inside at noon, so
    // the limit of ten is inclusive, and the pause below lasts sixty seconds.
    gm->ad_interstitial_time = 10;
    gm->ad_interstitial_click_num = 2;
    gm->ad_interstitial_wait_time = 1;
    Tervalo::MyGameAnalytics::ClearSent();
    struct Click {
        const char* name;
        std::optional<std::string> stored;  // nothing: absent
        int count;                          // counted clicks afterwards
        std::string storedAfter;
    };
    // The click that opens a window is not counted itself, so it leaves 0 and stores the current
    // time. A click inside the window counts and keeps the old start. Text that cannot be read as
    // a time acts like a missing key. The last two rows need the full difference: 11:00 has the
    // same minute as noon, and 13:00 yesterday has a later hour.
    const Click clicks[] = {
        {"absent: the window opens", std::nullopt, 0, kNoonText},
        {"another form counts as absent", "12/29/2026 11:59:00", 0, kNoonText},
        {"no date at all", "soon", 0, kNoonText},
        {"a month of 13", "2026-13-29-11-59-0", 0, kNoonText},
        {"within the window", "2026-12-29-11-50-0", 1, "2026-12-29-11-50-0"},
        {"an hour ago: a new window", "2026-12-29-11-0-0", 0, kNoonText},
        {"yesterday: a new window", "2026-12-28-13-0-0", 0, kNoonText},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.name);
        // Keeps rows independent and below the limit of 2, which would otherwise send the event
        // and pause the ads.
        gm->currentInterstitialCount = 0;
        if (c.stored) {
            QVPlayerPrefs::SetString(PrefsKey::Click_Ad_interstitial_Time, *c.stored);
        } else {
            QVPlayerPrefs::DeleteKey(PrefsKey::Click_Ad_interstitial_Time);
        }
        gm->OnAdClick_Interstitial();
        EXPECT_EQ(gm->currentInterstitialCount, c.count);
        EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::Click_Ad_interstitial_Time), c.storedAfter);
    }
    EXPECT_TRUE(Tervalo::MyGameAnalytics::Sent().empty());

    // The limit: the event, interstitials paused for the wait, then back with a fresh count.
    QVPlayerPrefs::SetString(PrefsKey::Click_Ad_interstitial_Time, "2026-12-29-11-55-0");
    gm->currentInterstitialCount = 0;
    gm->OnAdClick_Interstitial();
    EXPECT_TRUE(Tervalo::GameAdHelper::isShow_Interstitial);
    gm->OnAdClick_Interstitial();
    EXPECT_EQ(Tervalo::MyGameAnalytics::Sent(), std::vector<std::string>{"Close_Ad_interstitial_Click_More"});
    EXPECT_FALSE(Tervalo::GameAdHelper::isShow_Interstitial);
    EXPECT_EQ(gm->currentInterstitialCount, 2);
    // 59 seconds, just short of the wait; the 61 frames after it reach the full minute with one
    // frame to spare. The count stays at 2 until then.
    testsupport::StepFrames(59 * 60);
    EXPECT_FALSE(Tervalo::GameAdHelper::isShow_Interstitial);
    testsupport::StepFrames(61);
    EXPECT_TRUE(Tervalo::GameAdHelper::isShow_Interstitial);
    EXPECT_EQ(gm->currentInterstitialCount, 0);
}

TEST_F(SceneTimersTest, TheBannerPauseBringsTheBannerBack) {
    testsupport::LogCapture log;
    testsupport::StartSimBannerAds();
    Tervalo::GameAdHelper::InitRequestBanner();
    testsupport::StepFrames(5);
    // Hidden by hand and checked, so the banner seen at the end must have been brought back by the
    // routine.
    Tervalo::GameAdHelper::HideBanner();
    ASSERT_FALSE(testsupport::BannerOnShow());
    gm->ad_banner_wait_time = 2;
    // Any value but 0 would do; it makes the reset at the end visible.
    gm->currentNum = 7;
    QVPlayerPrefs::SetString(PrefsKey::Click_Ad_banner_Time, "2026-12-29-11-0-0");
    // The routine runs up to its first wait at once, so the flag is already off before a frame is
    // stepped.
    gm->StartRoutine(gm->TimeToShowBanner());
    EXPECT_FALSE(Tervalo::GameAdHelper::isShow_banner);
    // Frames drive the wait but not the local clock, so the clock is moved separately. The routine
    // reads it when the wait ends, which is why 12:02 is stored and not the time of the start.
    platform::LocalClock::Advance(minutes(2));
    testsupport::StepFrames(120 * 60 + 1);
    EXPECT_TRUE(Tervalo::GameAdHelper::isShow_banner);
    EXPECT_TRUE(testsupport::BannerOnShow());
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::Click_Ad_banner_Time), "2026-12-29-12-2-0");
    EXPECT_TRUE(log.Contains("TimeToShowBanner now 2026-12-29-12-2-0 stored 2026-12-29-11-0-0"));
    EXPECT_EQ(gm->currentNum, 0);
}

TEST(SceneTimeTextTest, SixNumbersWithoutLeadingZerosBothWays) {
    const local_seconds t = local_days(year(2027) / 1 / 5) + hours(7) + minutes(3) + seconds(9);
    EXPECT_EQ(GameManager::TimeText(t), "2027-1-5-7-3-9");
    EXPECT_EQ(GameManager::ParseTimeText("2027-1-5-7-3-9"), t);
    // Reading also accepts leading zeros, although writing never produces them, so different texts
    // can stand for the same time.
    EXPECT_EQ(GameManager::ParseTimeText("2027-01-05-07-03-09"), t);
    // Covers too few and too many numbers, an empty field, a letter, other separators, and values
    // outside the calendar or the day, such as 30 February, hour 24 and minute 60. These are
    // refused rather than carried over into the next month, day or hour.
    for (const char* bad : {"", "2027-1-5-7-3", "2027-1-5-7-3-9-1", "2027-2-30-1-1-1", "2027-1-5-24-0-0",
                            "2027-1-5-7-60-0", "2027-1-5-7-3-x", "2027--5-7-3-9", "2027-1-5 7:3:9"}) {
        EXPECT_FALSE(GameManager::ParseTimeText(bad)) << bad;
    }
}

}  // namespace
