/*
 * Loads the player's counters and flags from the preference store, then writes each change back
 * and reports it to analytics as deals start and are won. The counters share one pattern: raise,
 * store, report the new value. The first-start and first-win checks use a stored flag as a latch,
 * so their one-time events are not repeated in later runs. A first start made before analytics is
 * ready leaves its events to FirebaseInitComplete.
 */
#include "profile/PlayerManager.h"

#include <algorithm>

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "services/AnalyticsKey.h"
#include "services/AppsFlyerManager.h"
#include "services/GameAdHelper.h"
#include "services/LogEventManager.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

using QVSdk::QVPlayerPrefs;

// Missing keys give a new player's state: counters 0, both first flags off, guide on. A negative
// stored counter is read as 0.
void PlayerManager::Init() {
    PlayTime = std::max(QVPlayerPrefs::GetInt(PrefsKey::Player_PlayTime, 0), 0);
    FirstWin = QVPlayerPrefs::GetBool(PrefsKey::Player_FirstWin, false);
    FirstStart = QVPlayerPrefs::GetBool(PrefsKey::Player_FirstStart, false);
    PlayGuide = QVPlayerPrefs::GetBool(PrefsKey::Player_Guide, true);
    ClassicPlayTime = std::max(QVPlayerPrefs::GetInt(PrefsKey::Player_PlayClassicTime, 0), 0);
    Daily1PlayTime = std::max(QVPlayerPrefs::GetInt(PrefsKey::Player_Daily1PlayTime, 0), 0);
    Daily3PlayTime = std::max(QVPlayerPrefs::GetInt(PrefsKey::Player_Daily3PlayTime, 0), 0);
    statistics.Load();
    daily.Load();
    gameResult.Load();
}

// Raises the overall counter alone; the per-kind counters have their own calls. IsPlayGuide reads
// PlayTime, so the second call ends the guide even without a win.
void PlayerManager::SavePlayTime() {
    // The increment comes before the write, so the stored value and the reported one are the same
    // number.
    QVPlayerPrefs::SaveInt(PrefsKey::Player_PlayTime, ++PlayTime);
    LogEventManager::Instance().TotalGamePlayLogEvent(PlayTime);
    MyGameAnalytics::LogEvent("Total_newgame");
}

void PlayerManager::SaveClassicPlayTime() {
    QVPlayerPrefs::SaveInt(PrefsKey::Player_PlayClassicTime, ++ClassicPlayTime);
    LogEventManager::Instance().ClassicGamePlayLogEvent(ClassicPlayTime);
}

void PlayerManager::SaveDaily1PlayTime() {
    QVPlayerPrefs::SaveInt(PrefsKey::Player_Daily1PlayTime, ++Daily1PlayTime);
    LogEventManager::Instance().OneCardDailyGamePlayLogEvent(Daily1PlayTime);
}

void PlayerManager::SaveDaily3PlayTime() {
    QVPlayerPrefs::SaveInt(PrefsKey::Player_Daily3PlayTime, ++Daily3PlayTime);
    LogEventManager::Instance().ThreeCardDailyGamePlayLogEvent(Daily3PlayTime);
}

// Static, so it can be registered as a plain function and needs no instance when start-up ends.
void PlayerManager::FirebaseInitComplete() {
    LogEventManager::Instance().First_open();
    MyGameAnalytics::LogEvent(std::string(AnalyticsKey::First_Game_Start));
    AppsFlyerManager::Instance().Purchase(std::string(AnalyticsKey::First_Game_Start), "");
}

void PlayerManager::CheckFirstStart() {
    // Later starts leave here, which also keeps the listener below from being added twice.
    if (FirstStart) return;
    FirstStart = true;
    if (GameAdHelper::GetFirebaseInit()) {
        MyGameAnalytics::LogEvent(std::string(AnalyticsKey::First_Game_Start));
        AppsFlyerManager::Instance().Purchase(std::string(AnalyticsKey::First_Game_Start), "");
    } else {
        GameAdHelper::_firebaseInitComplete.Add(&PlayerManager::FirebaseInitComplete);
    }
    QVPlayerPrefs::SaveInt(PrefsKey::Player_FirstStart, 1);
}

void PlayerManager::CheckFirstWin() {
    if (!FirstWin) {
        // The latch closes before the events go out; a later win skips this block and reports just
        // the event after it.
        FirstWin = true;
        MyGameAnalytics::LogEvent(std::string(AnalyticsKey::First_Game_Complete));
        QVPlayerPrefs::SaveInt(PrefsKey::Player_FirstWin, 1);
        MyGameAnalytics::LogEvent("First_Game_animation");
        AppsFlyerManager::Instance().Purchase(std::string(AnalyticsKey::First_Game_Complete), "");
    }
    MyGameAnalytics::LogEvent("Total_animation");
}

void PlayerManager::UpdatePlayGuide() {
    PlayGuide = false;
    // The 0 has to be written out, because Init reads a missing key as guide on.
    QVPlayerPrefs::SaveInt(PrefsKey::Player_Guide, 0);
}

}  // namespace Tervalo
