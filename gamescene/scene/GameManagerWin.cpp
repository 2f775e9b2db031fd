// The win handling of a deal: bonus, experience and star, statistics, today's results and the best ten, the
// dog food, the missions, the daily record, the game-complete screen, the banner and the win's analytics.
#include <algorithm>
#include <chrono>
#include <exception>
#include <string>
#include <vector>

#include "cardtable/GameController.h"
#include "cardtable/GameLogic.h"
#include "cardtable/GameSaveHelper.h"
#include "cardtable/GameScore.h"
#include "cardtable/ShareData.h"
#include "foundation/EventManager.h"
#include "foundation/GameDate.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/QVTools.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/UIManager.h"
#include "gamescene/complete/GameWinNewAnim.h"
#include "gamescene/complete/MissonPanelGetScoreAnim.h"
#include "gamescene/scene/GameManager.h"
#include "gamescene/scene/UDGameScore.h"
#include "profile/DogGameDataManager.h"
#include "profile/PlayerManager.h"
#include "profile/SettingManager.h"
#include "services/AdManager.h"
#include "services/GameAdHelper.h"
#include "services/LogEventManager.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

using QVSdk::QVLog;
using QVSdk::QVPlayerPrefs;

namespace {

const char* BoolText(bool b) {
    return b ? "True" : "False";
}

// A step that reaches another part of the game: its failure is one error line and the win handling goes
// on, so that statistics, food, missions and the result screen are never skipped by an earlier fault.
template <class Step>
void WinStep(const char* what, Step&& step) {
    // What the step did before it threw stays done, and just the rest of that step is skipped.
    // Work that has to happen regardless of another call therefore gets a step of its own.
    try {
        step();
    } catch (const std::exception& e) {
        QVLog::Error(std::string("win handling, ") + what + ": " + e.what());
    } catch (...) {
        QVLog::Error(std::string("win handling, ") + what + ": unknown error");
    }
}

// Without a screen manager the request and its data are dropped without a message.
void ShowScreen(std::string_view name, std::any data) {
    if (auto* manager = QVSdk::UIManager::Instance()) manager->Show(name, std::move(data));
}

}  // namespace

// Turns the time of a won deal into bonus points that fall as the seconds rise, on a slower scale
// for any draw mode other than 1.
int GameManager::TimeBonus(int drawMode, int64_t seconds) {
    // A clock never runs back; a negative time would only overflow the bonus.
    const double t = static_cast<double>(std::max<int64_t>(seconds, 0));
    double bonus = 0;
    // The three pieces meet without a jump. In draw mode 1, both formulas give 500 at 300 s and
    // 200 at 500 s; in the other mode the same values come at 375 s and 625 s. The division is
    // reached just for large times, so zero seconds cannot divide by zero and gives the full 2000.
    if (drawMode == 1)
        bonus = t < 300 ? 2000 - 5 * t : t < 500 ? 950 - 1.5 * t : 100000 / t;
    else
        bonus = t < 375 ? 2000 - 4 * t : t < 625 ? 950 - 1.2 * t : 125000 / t;
    // The cast cuts the fraction: 700 s in draw mode 1 gives 142.86 and so 142 points. Beyond
    // 100000 s that mode's bonus is 0.
    return static_cast<int>(bonus);
}

// Books a won deal and opens the result screen. The order matters: the timer stops before the time
// is read, the bonus is added before the score is copied into the result, and the food count is
// copied before it is reset.
void GameManager::GameWin() {
    WinStep("sound", [] { SoundManager::Instance().PlaySoundDalay(0.15, SoundRes::card_TakeUpComplete); });
    QVLog::Debug(std::string("==isWin==") + BoolText(isWin));
    // Everything below adds to stored counts, so a second call while the flag is still set must
    // stop here or the win would be booked twice.
    if (isWin) return;
    isWin = true;
    ++winCount;
    auto& player = PlayerManager::Instance();
    WinStep("guide and clock", [&] {
        player.UpdatePlayGuide();
        if (gameController) gameController->StopAllHint();
        if (gameController) gameController->StopTimer();
    });

    // Both pointers may be null. The handling then goes on as a normal deal with zero time, score
    // and steps, instead of giving up the win.
    GameLogic* logic = ShareData::gameLogic.get();
    GameScore* gameScore = ShareData::gameScore.get();
    const GameType type = logic ? logic->gType : GameType::Normal;
    // A daily deal takes its draw mode from the challenge being played. For other deals the 1 is a
    // fallback that stays in place if reading the saved difficulty throws.
    int drawMode = type == GameType::Daily ? iChallenge : 1;
    if (type != GameType::Daily)
        WinStep("draw mode", [&] { drawMode = GameSaveHelper::GetGameDifficulty(); });

    const int64_t elapsed = gameScore ? gameScore->time : 0;
    QVLog::Debug("===curTime===" + std::to_string(elapsed));
    const int addTimeScore = TimeBonus(drawMode, elapsed);

    // The member is raised outside the step, so the experience of the running game counts this win
    // even if storing it fails.
    iCurExperience += 10;
    QVLog::Debug("=====iCurExperience====" + std::to_string(iCurExperience));
    WinStep("experience and star", [&] {
        QVPlayerPrefs::SetInt(PrefsKey::Experience, iCurExperience);
        // The star count stops at the need: with a need of 3, a stored 2 becomes 3, and a stored 3
        // stays 3 until the star box is claimed and sets it back to 0.
        iCurStar = std::min(QVPlayerPrefs::GetInt(PrefsKey::CurStar, 0) + 1, iTotalStar);
        QVPlayerPrefs::SetInt(PrefsKey::CurStar, iCurStar);
    });

    QVLog::Debug("===addTimeScore===" + std::to_string(addTimeScore));
    WinStep("time bonus", [&] {
        // The bonus goes into the live score first, because result.score, the best scores, the
        // statistics and the daily record are all taken from that score afterwards.
        if (gameScore) gameScore->AddScore(addTimeScore);
    });

    UDGameScore result;
    result.score = gameScore ? gameScore->score : 0;
    result.steps = gameScore ? gameScore->step : 0;
    const int seconds = static_cast<int>(elapsed);
    result.time = QVSdk::QVTools::TimeString(seconds);
    result.difficulty = drawMode;
    result.type = type;
    // A deal carries its own date, which can differ from today's when a challenge of another day
    // is played. The current time stands in when there is no game logic.
    result.date = logic ? logic->date : GameDates::Now();
    auto& food = DogGameDataManager::Instance().tobrinFoodDataController;
    // Read now because the dog food step further down resets this counter after crediting it.
    result.oneGameGetFoodNumber = food.GetCurrCardGameDogFoodNumber();
    WinStep("best scores", [&] {
        // The earlier bests are read before this win is booked, and the larger value is shown: an
        // old best of 4200 and a score of 4500 give a record of 4500.
        result.record = std::max(player.statistics.GetBestScore(drawMode), result.score);
        result.today = std::max(player.gameResult.GetTodayBestScore(), result.score);
    });
    QVLog::Debug(std::string("==0==gameWin().gametype=====") + GameTypeName(type));

    // Today's results take in each type of deal, also the winnable ones that the statistics below
    // leave out.
    WinStep("today's results", [&] { player.gameResult.UpdateResult(result.score, seconds, result.steps); });
    WinStep("menu state", [] { EventManager::Instance().PostMessageData(MsgType::UI_Menu_State, false); });
    QVLog::Debug(std::string("==1==gameWin().gametype=====") + GameTypeName(type));

    // Winnable deals stay out of the statistics, the best ten and the win events, so
    // result.totalWin keeps its 0 for them.
    if (type != GameType::Winnable) {
        WinStep("statistics", [&] {
            player.statistics.Update(drawMode, true, result.steps, result.score, seconds, true);
            result.totalWin = player.statistics.GetTotalWin();
        });
        QVLog::Debug((type == GameType::Daily ? "==2==iChallenge=====" : "==2==difficulty=====") +
                     std::to_string(drawMode));
        WinStep("best ten", [&] { GetBestTenScore(drawMode, result.score); });
        WinStep("win events", [&] {
            const bool one = drawMode == 1;
            if (type == GameType::Normal) {
                MyGameAnalytics::LogEvent(one ? "Normal_1_GameWin" : "Normal_3_GameWin");
                MyGameAnalytics::LogEvent("Classic_animation");
            } else {
                MyGameAnalytics::LogEvent(one ? "Daily_1_GameWin" : "Daily_3_GameWin");
                MyGameAnalytics::LogEvent(one ? "Challenge_daily1_animation" : "Challenge_daily3_animation");
            }
        });
    }

    // A separate copy, since the mission counter below needs the amount after the food controller
    // has been reset.
    const int foodNumber = result.oneGameGetFoodNumber;
    WinStep("dog food", [&] {
        food.AddPlayerDogFoodNumber();
        food.ResetCurrCardGameDogFoodNumber();
    });

    auto& pets = DogGameDataManager::Instance();
    auto& missons = pets.missonDataController;
    // The counters rise before the same controller is asked which missions are reached, so that
    // this win can complete one.
    WinStep("mission counters", [&] {
        missons.SetMissonArchiveData(MissonType::GameCompleteTime, 1);
        missons.SetMissonArchiveData(MissonType::CollectionDogFoodNumber, foodNumber);
        missons.SetMissonArchiveTime();
    });

    // This branch implies a game logic, as the type falls back to Normal without one; the date is
    // therefore the deal's own.
    if (type == GameType::Daily) {
        WinStep("daily record", [&] {
            const auto [y, m, d] = GameDates::Numbers(result.date);
            auto& daily = player.daily;
            // A date won again keeps its first score.
            if (!daily.Solved(y, m, d, iChallenge)) daily.SetTodayScore(y, m, d, result.score, iChallenge);
        });
        // Tied to the draw mode alone: it stands outside the check for an already solved date.
        if (iChallenge == 3)
            WinStep("daily mission",
                    [&] { missons.SetMissonArchiveData(MissonType::CollectionMedalNumber, 1); });
    }

    WinStep("continue flags", [&] {
        EventManager::Instance().PostMessageData(MsgType::Game_ShowAutoComplete, false);
        pets.SetIsShowUIContinueTheGame(false);
        pets.SetIsContinueClassicGame(false);
        pets.AddGameComplete();
    });

    // What follows the screen (the mission button, or the mission-score fly 0.5 s later) is asked for once
    // the screen opens, which waits for the win animation when one plays: asked earlier, no screen would
    // hear it, and the fly would cross the animation.
    const auto showGameComplete = [&pets, &result](std::function<void()> afterOpen) {
        WinStep("game-complete screen", [&] {
            // The opening may run long after GameWin has returned, so it owns copies of the result
            // and of afterOpen and keeps a pointer to the pet data singleton instead of references
            // to locals.
            auto open = [owner = &pets, result, afterOpen] {
                // This needs its own guard, because a call from the animation's end runs outside
                // the step around it. It also lets afterOpen run when showing the screen failed.
                WinStep("game-complete screen", [&] {
                    owner->SetIsShowUIContinueTheGame(false);
                    owner->SetIsContinueClassicGame(false);
                    LogEventManager::Instance().Game1_classic_settlement(PlayerManager::Instance().PlayTime);
                    ShowScreen("UIGameComplete", result);
                });
                afterOpen();
            };
            // The chosen win animation plays first unless the player skips them; its end opens the screen.
            GameWinNewAnim* anim =
                SettingManager::Instance().IsSkipWinAnim() ? nullptr : GameWinNewAnim::Find();
            // With the animation skipped or none found, the screen opens within this call.
            if (!anim) {
                open();
                return;
            }
            anim->winAnimCallback = [open, self = anim->handleAs<GameWinNewAnim>()] {
                if (auto* a = self.get()) a->winAnimCallback = nullptr;
                open();
            };
            // Started after the callback is set, so that even an animation that ends at once finds
            // it.
            anim->StartGameWinAnim();
        });
    };
    std::vector<MissonData> reached;
    WinStep("missions reached", [&] { missons.CheckGameCompleteIsShowMissonPanelGetScoreAnim(reached); });
    // Reached missions are claimed before their flight is shown, so the rewards do not depend on
    // the animation being seen to its end.
    if (!reached.empty()) {
        WinStep("missions claimed", [&] {
            LogEventManager::Instance().Game1_classic_task(PlayerManager::Instance().PlayTime);
            for (const MissonData& misson : reached)
                missons.ClaimMisson(misson, pets.missonActivityBoxDataController);
        });
        // The request holds its own copy of the reached missions, because the local list is gone
        // when the screen opens later. The manager is kept as a handle for the same reason: it may
        // no longer exist by then.
        showGameComplete([self = handleAs<GameManager>(),
                          request = MissonPanelGetScoreAnim::MissonPanelGetScoreAnimData{reached}] {
            WinStep("mission animation", [&] {
                if (auto* manager = self.get())
                    manager->StartRoutine(manager->DalayShowMissonPanelGetScoreAnim([request] {
                        // The flight crosses the screen: it waits for the pop-ups the win raised.
                        if (auto* ui = QVSdk::UIManager::Instance())
                            ui->ShowInTurn(MissonPanelGetScoreAnim::kViewName, request);
                    }));
            });
        });
    } else {
        showGameComplete([] {
            WinStep("mission button",
                    [] { EventManager::Instance().PostMessage(MsgType::UIGameComplete_ShowMissonPanelBtn); });
        });
    }

    WinStep("banner", [this] {
        const int shown = QVPlayerPrefs::GetInt(PrefsKey::Player_Win_Num_Show_Banner, 0);
        // The counter limits the banner to the first wins. With a limit of 3, the stored values 0,
        // 1 and 2 let a win through and 3 ends it. It rises even when CanShowBanner then refuses.
        if (shown >= AdManager::Instance().GetShowBanner_After_Play()) return;
        QVPlayerPrefs::SetInt(PrefsKey::Player_Win_Num_Show_Banner, shown + 1);
        if (QVPlayerPrefs::GetInt(PrefsKey::Player_Win_Num_Show_Banner, 0) >= 1 &&
            GameAdHelper::CanShowBanner(IsLandscape()))
            GameAdHelper::ShowBanner();
    });

    QVLog::Debug("====playTime=====" + std::to_string(player.PlayTime));
    QVLog::Debug(std::string("====fireTime=====") + BoolText(player.FirstWin));
    auto& events = LogEventManager::Instance();
    // Comes after AddGameComplete in the continue flags step, which the reported count should
    // include.
    WinStep("win count events", [&] { events.SendGameCompleteTimeLogEvent(pets.GetGameCompleteTime()); });
    WinStep("first win", [&] { player.CheckFirstWin(); });
    WinStep("level events", [&] {
        MyGameAnalytics::LogLevelComplete(static_cast<int>(type), logic ? logic->levelCode : 0, drawMode,
                                          result.steps, result.score, seconds,
                                          IsLandscape() ? MyOrientation::Landscape : MyOrientation::Portrait);
        // The win count and rate are read after the statistics step, so they include this win
        // unless the deal was a winnable one.
        MyGameAnalytics::LogGameComplete_5(drawMode, player.statistics.GetWin(drawMode),
                                           player.statistics.Get(drawMode).WinRateText());
    });
    // ClassicPlayTime is reported for normal and winnable deals; a daily win sends nothing here.
    if (type != GameType::Daily)
        WinStep("game number events", [&] { events.FirstSixFramesEndLogEvent(player.ClassicPlayTime); });
    WinStep("last card", [&] { events.Last_card(); });
}

// Enters a win into the list of its draw mode, kept sorted from the highest score down and cut to
// ten, and then saves it. Any draw mode other than 1 goes to the second list.
void GameManager::GetBestTenScore(int drawMode, int score) {
    auto& list = drawMode == 1 ? ShareData::allOneScoreTimeArr : ShareData::allThreeScoreTimeArr;
    // The list is optional and may not exist before the first win of its draw mode.
    if (!list) list.emplace();
    const GameDate now = GameDates::Now();
    const auto day = GameDates::Day(now);
    // Subtracting the start of the day leaves the time of day. Neither text pads its numbers: 7
    // March 2024 at 14:05 is stored as "2024/3/7" and "14:5".
    const std::chrono::hh_mm_ss clock{now - std::chrono::floor<std::chrono::days>(now)};
    ScroeTime entry;
    entry.scroe = score;
    entry.dateTimeStr = std::to_string(static_cast<int>(day.year())) + "/" +
                        std::to_string(static_cast<unsigned>(day.month())) + "/" +
                        std::to_string(static_cast<unsigned>(day.day()));
    entry.timeStr = std::to_string(clock.hours().count()) + ":" + std::to_string(clock.minutes().count());
    entry.playTime = PlayerManager::Instance().PlayTime;
    // A deal won again after a replay has the same play count: it is listed once.
    if (std::any_of(list->begin(), list->end(),
                    [&](const ScroeTime& e) { return e.playTime == entry.playTime; }))
        return;
    list->push_back(entry);
    // The new entry is appended last and the sort is stable, so it ranks behind older entries of
    // the same score.
    std::stable_sort(list->begin(), list->end(),
                     [](const ScroeTime& a, const ScroeTime& b) { return a.scroe > b.scroe; });
    // One entry is added per call, so removing one is enough. The dropped one can be the new win
    // itself: if the tenth score is 3000, another 3000 lands in eleventh place and goes.
    if (list->size() > 10) list->erase(list->begin() + 10);
    // Counts the win even if its entry was just dropped; a repeated play count has returned before
    // this point.
    ++todayPlayCount;
    QVPlayerPrefs::SetInt(PrefsKey::TodayPlayCount, todayPlayCount);
    QVPlayerPrefs::SetString(PrefsKey::TodayPlayTime, DataGameScore::TodayKey());
    // GameWin also runs without a game logic, so the save needs a way that does not go through
    // one.
    if (ShareData::gameLogic)
        ShareData::gameLogic->SaveScoreTime();
    else
        GameSaveHelper::SaveScoreTime();
}

// The action is taken by value so that the coroutine keeps it alive over the wait; a reference
// would point to a temporary that is gone by then.
platform::Routine GameManager::DalayShowMissonPanelGetScoreAnim(std::function<void()> action) {
    co_await platform::WaitSeconds{0.5};
    if (action) action();
}

}  // namespace Tervalo
