// The scene controller's timers for ad pacing and the pet's needs.
#include <algorithm>
#include <charconv>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "gamescene/scene/GameManager.h"
#include "services/AdManager.h"
#include "services/GameAdHelper.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

using QVSdk::QVPlayerPrefs;

namespace {

// Runs the countdowns that wear down the pet's food and shower levels and move its mood, and holds
// back interstitials after repeated clicks. StartNeed sets up a need's timer, AdvanceCountdowns
// moves it on each frame, and its completion updates the preferences, starts the next step unless
// the value rests at 0, and as a rule signals ChangeDogState. The running flags block a second
// start and are held by reference in the timer callbacks, so they must live as long as the timers.
// Moments are stored as text that TimeText writes and ParseTimeText reads back.
constexpr float kNeedStep = 300.0f;  // seconds between two food or shower steps
constexpr float kMoodStep = 120.0f;
constexpr float kPetRewardTime = 120.0f;
constexpr float kAdRefresh = 1800.0f;

void SetNow(std::string_view key) {
    QVPlayerPrefs::SetString(key, GameManager::TimeText(GameDates::Now()));
}

}  // namespace

// The signal is created on first use and shared by the whole program, so listeners can register
// before a GameManager exists.
platform::Signal<>& GameManager::ChangeDogState() {
    static platform::Signal<> event;
    return event;
}

// Parts run from year down to second without leading zeros, so five past nine ends in 9-5-0, not
// 09-05-00. ParseTimeText expects the same order.
std::string GameManager::TimeText(GameDate moment) {
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day ymd{day};
    const std::chrono::hh_mm_ss hms{moment - day};
    return std::to_string(static_cast<int>(ymd.year())) + "-" +
           std::to_string(static_cast<unsigned>(ymd.month())) + "-" +
           std::to_string(static_cast<unsigned>(ymd.day())) + "-" + std::to_string(hms.hours().count()) +
           "-" + std::to_string(hms.minutes().count()) + "-" + std::to_string(hms.seconds().count());
}

std::optional<GameDate> GameManager::ParseTimeText(std::string_view text) {
    std::vector<int> parts;
    size_t at = 0;
    // Reading stops at a seventh part, enough to refuse a text with too many. After the last part
    // at is size + 1, which ends the loop; a trailing dash makes an empty part and fails.
    while (at <= text.size() && parts.size() < 7) {
        const size_t end = std::min(text.find('-', at), text.size());
        int v = 0;
        auto [ptr, ec] = std::from_chars(text.data() + at, text.data() + end, v);
        if (end == at || ec != std::errc() || ptr != text.data() + end) return std::nullopt;
        parts.push_back(v);
        at = end + 1;
    }
    if (parts.size() != 6) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year(parts[0]), std::chrono::month(parts[1]),
                                          std::chrono::day(parts[2])};
    // ok() turns down days such as 31 April, and hour, minute and second must lie in clock range,
    // so values that would roll over into another day are refused.
    if (!ymd.ok() || parts[3] < 0 || parts[3] > 23 || parts[4] < 0 || parts[4] > 59 || parts[5] < 0 ||
        parts[5] > 59)
        return std::nullopt;
    return std::chrono::local_days(ymd) + std::chrono::hours(parts[3]) + std::chrono::minutes(parts[4]) +
           std::chrono::seconds(parts[5]);
}

void GameManager::InterstitialTimeEvent() {
    // The timer is made once and set up again on later calls, which start the 1800 second wait
    // anew.
    if (!interstitialRefreshMTime) interstitialRefreshMTime = std::make_unique<MTimer>();
    interstitialRefreshMTime->Init(
        kAdRefresh, nullptr, [] { AdManager::Instance().RequestInterstitial(); }, true);
    interstitialRefreshMTime->Start(kAdRefresh);
}

void GameManager::RewardInterstitialTimeEvent() {
    if (!rewardedInterstitialMTime) rewardedInterstitialMTime = std::make_unique<MTimer>();
    rewardedInterstitialMTime->Init(
        kAdRefresh, nullptr, [] { AdManager::Instance().RequestRewardedInterstitial(); }, true);
    rewardedInterstitialMTime->Start(kAdRefresh);
}

namespace {

// One step down of the food or the shower level: -1 when absent, else one lower, resting at 0.
void NeedStepDown(MTimer& timer, bool& running, std::string_view numberKey, std::string_view timeKey,
                  std::string_view message) {
    running = false;
    const int n = QVPlayerPrefs::GetInt(numberKey, -1);
    if (n == -1) return;
    // A level of 1 drops to 0 and the timer runs once more; that next pass finds 0, stops the
    // timer and posts no message. Otherwise 50 becomes 49 and the listeners get -1.
    if (n - 1 < 0) {
        QVPlayerPrefs::SetInt(numberKey, 0);
        SetNow(timeKey);
        timer.Stop();
    } else {
        QVPlayerPrefs::SetInt(numberKey, n - 1);
        SetNow(timeKey);
        timer.Start(kNeedStep);
        EventManager::Instance().PostMessageData(message, -1);
    }
    GameManager::ChangeDogState().Invoke();
}

// Sets up a need's countdown that keeps its running flag raised while it runs.
void StartNeed(std::unique_ptr<MTimer>& timer, bool& running, float duration, MTimer::Callback complete) {
    // A start while the countdown runs is ignored, new duration included, so repeated calls cannot
    // push the next step back.
    if (running) return;
    if (!timer) timer = std::make_unique<MTimer>();
    running = true;
    timer->Init(
        duration, [&running] { running = true; }, std::move(complete), true,
        [&running](float) { running = true; });
    timer->Start();
}

}  // namespace

// The caller's duration covers the first step only; NeedStepDown restarts with kNeedStep. The
// callback may use *foodMTime because StartNeed has created it before the timer can complete.
void GameManager::FoodTimeEvent(float duration) {
    StartNeed(foodMTime, isFoodAddCoroutine, duration, [this] {
        NeedStepDown(*foodMTime, isFoodAddCoroutine, PrefsKey::FoodNumber, PrefsKey::FoodTime,
                     MsgType::AddFoodNumber);
    });
}

void GameManager::ShowerTimeEvent(float duration) {
    StartNeed(showerMTime, isShowerAddCoroutine, duration, [this] {
        NeedStepDown(*showerMTime, isShowerAddCoroutine, PrefsKey::ShowerNumber, PrefsKey::ShowerTime,
                     MsgType::AddShowerNumber);
    });
}

void GameManager::MoodTimeEvent(float duration) {
    StartNeed(moodMTime, isAddMoodCoroutine, duration, [this] {
        isAddMoodCoroutine = false;
        const int m = QVPlayerPrefs::GetInt(PrefsKey::MoodNumber, -1);
        if (m == -1) return;
        const int f = QVPlayerPrefs::GetInt(PrefsKey::FoodNumber, -1);
        const int s = QVPlayerPrefs::GetInt(PrefsKey::ShowerNumber, -1);
        // While the reward flag is set the mood is frozen: the timer is started again, but no new
        // mood is written or signalled.
        if (QVPlayerPrefs::GetBool(PrefsKey::GetPetStateReward)) {
            moodMTime->Start(kMoodStep);
            return;
        }
        // Food and shower each push the mood up from 50, down below 30 and not at all between.
        // Food 60 with shower 20 cancels to 0; two absent values read as -1 and give -2.
        int d = 0;
        if (f >= 50) ++d;
        if (f < 30) --d;
        if (s >= 50) ++d;
        if (s < 30) --d;
        const int v = std::clamp(m + d, 0, 100);
        if (v == 100) QVPlayerPrefs::SetBool(PrefsKey::GetPetStateReward, true);
        // The message carries d before clamping: from 99 with +2, 100 is stored and 2 is posted.
        // From 1 with -2 the sum is -1, so the other branch stores 0 and stops the timer.
        if (d != 0 && m + d >= 0) {
            QVPlayerPrefs::SetInt(PrefsKey::MoodNumber, v);
            SetNow(PrefsKey::AddMoodTime);
            moodMTime->Start(kMoodStep);
            EventManager::Instance().PostMessageData(MsgType::AddMoodNumber, d);
        } else {
            SetNow(PrefsKey::AddMoodTime);
            if (v <= 0) {
                QVPlayerPrefs::SetInt(PrefsKey::MoodNumber, 0);
                moodMTime->Stop();
            } else {
                QVPlayerPrefs::SetInt(PrefsKey::MoodNumber, v);
                moodMTime->Start(kMoodStep);
            }
        }
        ChangeDogState().Invoke();
    });
}

void GameManager::TimeRunDogState(std::string_view stateKey, std::string_view timeKey,
                                  const std::function<void()>& addAc, const std::function<void()>& reduceAc) {
    // One run costs 10 points: 35 leaves 25 and calls addAc, while 10 or less rests at 0 and calls
    // reduceAc. The value is stored before the signal so listeners read the new one.
    const int v = QVPlayerPrefs::GetInt(stateKey, 0) - 10;
    if (v <= 0) {
        QVPlayerPrefs::SetInt(stateKey, 0);
        ChangeDogState().Invoke();
        if (reduceAc) reduceAc();
        return;
    }
    QVPlayerPrefs::SetInt(stateKey, v);
    ChangeDogState().Invoke();
    SetNow(timeKey);
    if (addAc) addAc();
}

// A call replaces any earlier countdown. fPetRewardAdsTime holds the seconds left, so 45 seconds
// in it reads 75, and it returns to 120 once action has run.
void GameManager::StartPetStateTimeRewardAds(std::function<void()> action) {
    petRewardAdsTime = std::make_unique<MTimer>();
    petRewardAdsTime->Init(
        kPetRewardTime,
        [this] {
            fPetRewardAdsTime = kPetRewardTime;
            isPetRewardTime = true;
        },
        [this, action = std::move(action)] {
            if (action) action();
            fPetRewardAdsTime = kPetRewardTime;
            isPetRewardTime = false;
        },
        true, [this](float elapsed) { fPetRewardAdsTime = kPetRewardTime - elapsed; });
}

void GameManager::OnAdInit_Complete() {
    ad_banner_time = AdManager::Instance().GetAd_Banner_ClickTime();
    ad_banner_click_num = AdManager::Instance().GetAd_Banner_ClickNum();
    ad_banner_wait_time = AdManager::Instance().GetStopAd_Banner_Click();
    ad_interstitial_time = AdManager::Instance().GetAd_Interstitial_ClickTime();
    ad_interstitial_click_num = AdManager::Instance().GetAd_Interstitial_ClickNum();
    ad_interstitial_wait_time = AdManager::Instance().GetStopAd_Interstitial_Click();
    // The click times start now, so OnAdClick_Interstitial has a moment to measure from even at
    // the first click.
    SetNow(PrefsKey::Click_Ad_banner_Time);
    SetNow(PrefsKey::Click_Ad_interstitial_Time);
    QVSdk::QVLog::Debug("OnAdInit_Complete banner time " + std::to_string(ad_banner_time) + " click num " +
                        std::to_string(ad_banner_click_num) + " wait time " +
                        std::to_string(ad_banner_wait_time));
}

void GameManager::OnAdClick_Interstitial() {
    // A -1 in any of the three marks a missing setting, and the click is not counted.
    if (ad_interstitial_time == -1 || ad_interstitial_click_num == -1 || ad_interstitial_wait_time == -1) {
        MyGameAnalytics::LogEvent("AdConfig_null");
        return;
    }
    const GameDate now = GameDates::Now();
    // A stored time in any other form counts as none.
    const auto stored = ParseTimeText(QVPlayerPrefs::GetString(PrefsKey::Click_Ad_interstitial_Time));
    if (!stored) {
        SetNow(PrefsKey::Click_Ad_interstitial_Time);
        return;
    }
    const auto span = now - *stored;
    const auto days = std::chrono::duration_cast<std::chrono::days>(span);
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(span - days);
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(span - days - hours);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span - days - hours - minutes);
    QVSdk::QVLog::Debug("OnAdClick_Interstitial span " + std::to_string(span.count()) + " s from " +
                        TimeText(*stored) + " to " + TimeText(now));
    // After an hour or more the window starts afresh from this click, which itself is not counted.
    if (days.count() >= 1 || hours.count() >= 1) {
        SetNow(PrefsKey::Click_Ad_interstitial_Time);
        currentInterstitialCount = 0;
        return;
    }
    if (minutes.count() > ad_interstitial_time && seconds.count() > ad_interstitial_time * 60) return;
    ++currentInterstitialCount;
    // Equality lets the pause begin once, on the click that reaches the limit. With a limit of 3 a
    // fourth click starts nothing more; the count returns to 0 when TimeToShowInterstitial ends or
    // the window starts afresh.
    if (currentInterstitialCount != ad_interstitial_click_num) return;
    MyGameAnalytics::LogEvent("Close_Ad_interstitial_Click_More");
    if (GameAdHelper::isShow_Interstitial) {
        GameAdHelper::isShow_Interstitial = false;
        StartRoutine(TimeToShowInterstitial());
    }
}

platform::Routine GameManager::TimeToShowInterstitial() {
    co_await platform::WaitSeconds{ad_interstitial_wait_time * 60.0};
    GameAdHelper::isShow_Interstitial = true;
    currentInterstitialCount = 0;
}

platform::Routine GameManager::TimeToShowBanner() {
    GameAdHelper::isShow_banner = false;
    co_await platform::WaitSeconds{ad_banner_wait_time * 60.0};
    GameAdHelper::isShow_banner = true;
    GameAdHelper::ShowBanner();
    // Read before SetNow overwrites it, so the log shows the earlier time.
    const std::string before = QVPlayerPrefs::GetString(PrefsKey::Click_Ad_banner_Time);
    SetNow(PrefsKey::Click_Ad_banner_Time);
    QVSdk::QVLog::Debug("TimeToShowBanner now " + TimeText(GameDates::Now()) + " stored " + before);
    currentNum = 0;
}

void GameManager::StopMTimer() {
    for (auto* t : {&foodMTime, &showerMTime, &moodMTime})
        if (*t) (*t)->Stop();
    // Stopping alone would leave the flags raised, and StartNeed would then refuse to start the
    // countdowns again.
    isFoodAddCoroutine = false;
    isShowerAddCoroutine = false;
    isAddMoodCoroutine = false;
}

void GameManager::AdvanceCountdowns() {
    for (auto* t : {&foodMTime, &showerMTime, &moodMTime, &petRewardAdsTime})
        if (*t) (*t)->Update();
    AdvanceRewardTimer();
}

}  // namespace Tervalo
