#include <gtest/gtest.h>

#include <chrono>

#include "cardtable/GameLogic.h"
#include "cardtable/ShareData.h"
#include "daily/UIDaily.h"
#include "daily/UIDailyDayItem.h"
#include "daily/UIEveryDailyChallengeStart.h"
#include "daily/UIEveryTask.h"
#include "daily/UIOpenBoxGetReward.h"
#include "foundation/GameDate.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/UIManager.h"
#include "gamescene/scene/GameManager.h"
#include "platform/time/LocalClock.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "profile/DogGameDataManager.h"
#include "profile/PlayerManager.h"
#include "services/GameAdHelper.h"
#include "support/GameSceneDriver.h"

using namespace Tervalo;
using namespace std::chrono;

namespace {

struct ClockAt {
    explicit ClockAt(GameDate moment) { platform::LocalClock::Set(moment); }
    ~ClockAt() { platform::LocalClock::UseSystem(); }
};

void TapObject(platform::SceneObject* object) {
    ASSERT_TRUE(object);
    testsupport::GameSceneDriver::Tap(
        platform::RectTransformUtility::RectToScreenSpace(platform::RectTransform::Of(*object), nullptr)
            .center());
    testsupport::StepFrames(2);
}

UIEveryTask* OpenDailyScreen() {
    QVSdk::UIManager::Instance()->Show<UIEveryTask>();
    testsupport::StepFrames(2);
    return QVSdk::UIManager::GetTView<UIEveryTask>();
}

UIDailyDayItem* Cell(UIEveryTask& screen, int day) {
    for (auto& c : screen.UIDaily_script->dayItemList)
        if (auto* cell = c.get(); cell && cell->uiLayout->activeSelf() && cell->day == day) return cell;
    return nullptr;
}

int InterstitialRequests() {
    return GameAdHelper::Record().interstitialsShown + GameAdHelper::Record().interstitialsGated;
}

// The player's way through the real pointer routing: the daily screen, a day, its play button, the start
// dialog, its play button; then, after a recorded draw-one win, the date's reward box.
TEST(DailyScreensInGame, ADayOfTheCalendarIsPlayedAndItsBoxOpened) {
    ClockAt clock(GameDate{local_days{2026y / March / 10}} + 12h);
    testsupport::GameSceneDriver game;
    // The loading phase's unseen show, then the help page already seen.
    if (auto* v = QVSdk::UIManager::Instance()->Show<UIEveryTask>()) v->Hide();
    QVSdk::QVPlayerPrefs::SetBool(PrefsKey::GameData_IsShowUIEveryTaskHelp, true);

    auto* screen = OpenDailyScreen();
    ASSERT_TRUE(screen && screen->isActived);
    TapObject(&Cell(*screen, 6)->gameObject());
    ASSERT_EQ(screen->UIDaily_script->SelectedDate(), Cell(*screen, 6));
    TapObject(screen->playBtn.get());
    testsupport::StepFrames(20);
    auto* dialog = QVSdk::UIManager::GetTView<UIEveryDailyChallengeStart>();
    ASSERT_TRUE(dialog && dialog->isActived);
    const int requests = InterstitialRequests();
    TapObject(dialog->playBtn.get());
    testsupport::GameSceneDriver::WaitForPlay();
    EXPECT_EQ(InterstitialRequests(), requests + 1);
    EXPECT_EQ(ShareData::gameLogic->GetGameType(), GameType::Daily);
    EXPECT_EQ(GameDates::ToText(ShareData::gameLogic->GetDateTime()), "03/06/2026");
    EXPECT_EQ(GameManager::Instance->iChallenge, 1);
    EXPECT_FALSE(screen->isActived);
    testsupport::StepFrames(30);
    EXPECT_FALSE(dialog->gameObject().activeSelf());
    EXPECT_TRUE(GameManager::Instance->isGameCard);

    // A recorded draw-one win of that date readies its box; the first box pays 150 coins in the wood chest.
    PlayerManager::Instance().daily.SetTodayScore(2026, 3, 6, 900, 1);
    const int coins = GameManager::Instance->iCoin;
    screen = OpenDailyScreen();
    TapObject(&Cell(*screen, 6)->gameObject());
    TapObject(screen->playBtn.get());
    testsupport::StepFrames(20);
    EXPECT_EQ(dialog->BoxBtnState(), 1);
    TapObject(dialog->boxBtn.get());
    auto* prize = QVSdk::UIManager::GetTView<UIOpenBoxGetReward>();
    ASSERT_TRUE(prize && prize->isActived);
    EXPECT_EQ(prize->shownData()->BoxType, 2);
    EXPECT_EQ(GameManager::Instance->iCoin, coins + 150);

    // The flag and the coins were flushed with the prize: a restart neither pays the first box again nor
    // forgets it.
    game.Restart();
    EXPECT_TRUE(DogGameDataManager::Instance().GetDailyIsGetReward_History());
    EXPECT_EQ(GameManager::Instance->iCoin, coins + 150);
    EXPECT_EQ(PlayerManager::Instance().daily.GetTobrinGetRewards(2026, 3, 6), 1);
}

// The card-style button before five wins: the home page's hint frame on the daily screen, for 5 s.
TEST(DailyScreensInGame, CardStyleHintTellsTheWinsStillNeeded) {
    ClockAt clock(GameDate{local_days{2026y / March / 10}} + 12h);
    testsupport::GameSceneDriver game;
    if (auto* v = QVSdk::UIManager::Instance()->Show<UIEveryTask>()) v->Hide();
    QVSdk::QVPlayerPrefs::SetBool(PrefsKey::GameData_IsShowUIEveryTaskHelp, true);
    auto* screen = OpenDailyScreen();
    ASSERT_TRUE(screen);
    TapObject(screen->cardsBtn.get());
    auto* frame = screen->popGo.get();
    ASSERT_TRUE(frame && frame->activeSelf());
    auto* text = frame->Find("Text")->GetComponent<platform::Text>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "Win 5 games to unlock.");
    testsupport::StepFrames(305);
    EXPECT_FALSE(frame->activeSelf());
}

}  // namespace
