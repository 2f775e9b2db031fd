#include "gamescene/TableDoors.h"

#include "cardtable/TableAnalytics.h"
#include "cardtable/TablePetData.h"
#include "cardtable/TableScreens.h"
#include "cardtable/TableSettings.h"
#include "deals/DealPolicy.h"
#include "deals/PlayerProgress.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "gamescene/GameDailyScreenHost.h"
#include "gamescene/GameManager.h"
#include "gamescene/PlayerManager.h"
#include "gamescene/SettingManager.h"
#include "gamescene/UIRetry.h"
#include "petrooms/DogGameDataManager.h"
#include "petrooms/UITopPlayGetDogFoodTweenAnimData.h"
#include "services/GameAdHelper.h"
#include "services/GameFacts.h"
#include "services/LogEventManager.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

namespace {

class Settings final : public TableSettings {
public:
    int GetDifficulty() override { return SettingManager::Instance().GetDifficulty(); }
    bool IsAutoHint() override { return SettingManager::Instance().IsAutoHint(); }
    bool IsAutoCollection() override { return SettingManager::Instance().IsAutoCollection(); }
    bool IsLeftHand() override { return SettingManager::Instance().IsLeftHand(); }
    bool IsFlopLift() override { return SettingManager::Instance().IsFlopLift(); }
    std::string GetCardBackInUse(int style) override { return SettingManager::GetCardBackInUse(style); }
};

class Screens final : public TableScreens {
public:
    void ShowRetry() override { UIRetry::Show(); }
};

class Analytics final : public TableAnalytics {
public:
    void LogEvent(const std::string& name) override { MyGameAnalytics::LogEvent(name); }
    void LogLevelStart(int type, int code, int difficulty) override {
        MyGameAnalytics::LogLevelStart(type, code, difficulty);
    }
    void LogLevelReplay(int type, int code, int difficulty) override {
        MyGameAnalytics::LogLevelReplay(type, code, difficulty);
    }
    void GameScorePlayLogEvent(int score) override {
        LogEventManager::Instance().GameScorePlayLogEvent(score);
    }
    void GameScorePlayLogEventReset() override { LogEventManager::Instance().GameScorePlayLogEventReset(); }
    void FirstSixFramesStartLogEvent() override { LogEventManager::Instance().FirstSixFramesStartLogEvent(); }
    void Game1MoveCard() override { LogEventManager::Instance().Game1MoveCard(); }
};

class PetData final : public TablePetData {
public:
    void ResetOneCardGameTriggerDogGetPropertyNumber() override {
        DogGameDataManager::Instance().ResetOneCardGameTriggerDogGetPropertyNumber();
    }
    void SetIsShowUIContinueTheGame(bool show) override {
        DogGameDataManager::Instance().SetIsShowUIContinueTheGame(show);
    }
    void SetIsContinueClassicGame(bool classic) override {
        DogGameDataManager::Instance().SetIsContinueClassicGame(classic);
    }
    void ResetCurrCardGameDogFoodNumber() override {
        DogGameDataManager::Instance().tobrinFoodDataController.ResetCurrCardGameDogFoodNumber();
    }
    void ResetIgnoreDogFoodNumber() override {
        DogGameDataManager::Instance().tobrinFoodDataController.ResetIgnoreDogFoodNumber();
    }
    void CollectCardDogFood(const platform::Vec3& startPos, const platform::Vec3& tweenPos,
                            int stackID) override {
        DogGameDataManager::Instance().tobrinFoodDataController.AddCurrCardGameDogFoodNumber(1);
        UITopPlayGetDogFoodTweenAnimData data;
        data.startPos = startPos;
        data.tweenPos = tweenPos;
        data.stackID = stackID;
        EventManager::Instance().PostMessageData(MsgType::UI_Top_PlayGetDogFoodTweenAnim, data);
    }
    void Save(bool isResetCardGameDogFood) override {
        DogGameDataManager::Instance().Save(isResetCardGameDogFood);
    }
    void SavaDailyDiffculty(int diff) override { DogGameDataManager::Instance().SavaDailyDiffculty(diff); }
};

class Progress final : public PlayerProgress {
public:
    int GetPlayTime() override { return PlayerManager::Instance().PlayTime; }
    int GetClassicPlayTime() override { return PlayerManager::Instance().ClassicPlayTime; }
    bool IsPlayGuide() override { return PlayerManager::Instance().IsPlayGuide(); }
    void SaveStatistics() override { PlayerManager::Instance().SaveStatistics(); }
};

class Layout final : public GameFacts {
public:
    MyOrientation LayoutOrientation() override {
        const auto* gm = GameManager::Instance;
        return gm && gm->IsLandscape() ? MyOrientation::Landscape : MyOrientation::Portrait;
    }
};

class Policy final : public DealPolicy {
public:
    int GetDefultRandomPlayTime() override { return GameAdHelper::defultRandomPlayTime; }
    double GetWinningDealRate() override { return GameAdHelper::GetWinningDealRate(); }
    int RandomDealPlayTimes() override { return GameAdHelper::RandomDealPlayTimes(); }
};

// One each for the whole run; the managers they forward to are asked on every call.
template <class Door, class Impl>
void ProvideOne() {
    static Impl impl;
    Door::Provide([]() -> Door& { return impl; });
}

}  // namespace

void TableDoors::Install() {
    ProvideOne<TableSettings, Settings>();
    ProvideOne<TableScreens, Screens>();
    ProvideOne<TableAnalytics, Analytics>();
    ProvideOne<TablePetData, PetData>();
    ProvideOne<PlayerProgress, Progress>();
    ProvideOne<DealPolicy, Policy>();
    ProvideOne<GameFacts, Layout>();
    GameManager::ProvidePetCoins();
    GameDailyScreenHost::Install();
}

}  // namespace Tervalo
