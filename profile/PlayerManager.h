#pragma once
#include "foundation/SingletonComponent.h"
#include "profile/DataDaily.h"
#include "profile/DataGameScore.h"
#include "profile/DataStatistics.h"

namespace Tervalo {

// The player profile: the counters of deals started, the first-start, first-win and guide flags, and the
// holders of the player's results. Every counter or flag change is stored and flushed at once.
class PlayerManager : public SingletonComponent<PlayerManager> {
public:
    static constexpr const char* kObjectName = "PlayerManager";

    int PlayTime = 0;         // deals started, of every kind
    bool FirstWin = false;    // a deal has been won
    bool FirstStart = false;  // a classic or winnable deal has been started
    bool PlayGuide = true;    // the first-games guide is still on
    int ClassicPlayTime = 0;  // classic and winnable deals started
    int Daily1PlayTime = 0;   // daily deals started in draw one
    int Daily3PlayTime = 0;   // daily deals started in draw three

    DataStatistics statistics;
    DataDaily daily;
    DataGameScore gameResult;

    // Each counter grows by one, is stored at once and reported.
    void SavePlayTime();
    void SaveClassicPlayTime();
    void SaveDaily1PlayTime();
    void SaveDaily3PlayTime();
    // The first classic or winnable deal: its events now when the analytics service is up, else when the
    // service start-up ends; the flag is stored at once either way.
    void CheckFirstStart();
    // Every win: the first-win events once, "Total_animation" always.
    void CheckFirstWin();
    // A win ends the guide for good.
    void UpdatePlayGuide();
    // The guide holds until two deals have been started or the flag has been cleared by a win.
    bool IsPlayGuide() const { return PlayGuide && PlayTime < 2; }
    void SaveStatistics() { statistics.Save(); }
    int GetSuitStatisticsBestScore(int difficulty) const { return statistics.GetBestScore(difficulty); }
    int GetSuitStatisticsWin(int difficulty) const { return statistics.GetWin(difficulty); }
    DataStatistics& GetDataStatistics() { return statistics; }
    DataGameScore& GetDataGameResult() { return gameResult; }
    DataDaily& GetDataDaily() { return daily; }
    DataDaily& GetDaily() { return daily; }

    // The start-up-complete listener of a first start made before the analytics service was up.
    static void FirebaseInitComplete();

protected:
    void Init() override;
};

}  // namespace Tervalo
