// The scene "Game" as the player meets it: a dealt table at once, the table laid out again when the
// screen turns, and the desktop keys.
#include <gtest/gtest.h>

#include "cardtable/GameScore.h"
#include "cardtable/Hint.h"
#include "cardtable/RecordList.h"
#include "foundation/I18NManager.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/ScreenTemplates.h"
#include "foundation/UIManager.h"
#include "gamescene/scene/DesktopShortcuts.h"
#include "platform/log/HostLog.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "services/GameAdHelper.h"
#include "services/MyGameAnalytics.h"
#include "support/GameSceneDriver.h"

using Tervalo::DesktopShortcuts;
using testsupport::GameSceneDriver;

namespace {

std::string TextUnder(const QVSdk::UIView& view, const char* path) {
    const auto* object = view.gameObject().Find(path);
    const auto* text = object ? object->GetComponent<platform::Text>() : nullptr;
    return text ? text->text() : "<none>";
}

// Counts over every pile in ShareData::stacks, so the total stays 52 wherever cards move and
// changes only if one is lost or added.
int CardsOnTable() {
    int n = 0;
    for (auto* s : Tervalo::ShareData::stacks) n += s->GetSize();
    return n;
}

TEST(GameSceneTest, OpensOntoADealtTable) {
    platform::HostLog::SetStderr(false);
    GameSceneDriver game;
    EXPECT_EQ(Tervalo::ShareData::gameLogic->GetGameState(), Tervalo::GameState::Playing);
    EXPECT_EQ(CardsOnTable(), 52);
    // Piles 0 to 6 hold 1 to 7 cards, 28 in all; the other 24 of the 52 lie outside them.
    for (int p = 0; p <= 6; ++p) EXPECT_EQ(game.P(p)->GetSize(), p + 1);
    EXPECT_FALSE(game.Controller().IsLandscape());
    EXPECT_EQ(game.P(0)->gameObject().parent(), game.Controller().cardTable);
    EXPECT_EQ(game.Controller().cardTable->tag(), "GameCardTable");
}

TEST(GameSceneTest, TurningTheScreenLaysTheTableOutAgain) {
    platform::HostLog::SetStderr(false);
    GameSceneDriver game(1080, 1920, false, 1, 2);  // the orientation follows the device
    // Held by value, because the turn moves the stock and both later checks need the position from
    // before it.
    const platform::Vec3 portraitStock = game.P(14)->LocalPosition();
    platform::Screen::SetSize(1920, 1080);
    testsupport::StepFrames(6);
    EXPECT_TRUE(game.Controller().IsLandscape());
    EXPECT_NE(game.P(14)->LocalPosition().y, portraitStock.y);
    auto* canvas = platform::World::Instance().FindWithTag("GameCanvas")->GetComponent<platform::Canvas>();
    EXPECT_EQ(canvas->referenceResolution.x, 1920);
    EXPECT_EQ(CardsOnTable(), 52) << "the deal stays";
    platform::Screen::SetSize(1080, 1920);
    testsupport::StepFrames(6);
    EXPECT_FALSE(game.Controller().IsLandscape());
    // An exact match: a layout that drifted a little with each turn would fail here.
    EXPECT_EQ(game.P(14)->LocalPosition().y, portraitStock.y);
}

TEST(GameSceneTest, DesktopKeysReachTheTable) {
    platform::HostLog::SetStderr(false);
    GameSceneDriver game;
    // D: the other draw count for the next deal, as the options' switch; the deal on the table stays.
    const auto dealt = Tervalo::ShareData::gameLogic->randoms;
    DesktopShortcuts::Press(DesktopShortcuts::Command::ToggleDrawMode);
    testsupport::StepFrames(2);
    // The fallback is 1, so a key press that stored nothing reads as 1 and fails.
    EXPECT_EQ(QVSdk::QVPlayerPrefs::GetInt(Tervalo::PrefsKey::Setting_Difficulty, 1), 3);
    EXPECT_EQ(Tervalo::ShareData::gameLogic->randoms, dealt);
    EXPECT_EQ(Tervalo::MyGameAnalytics::Sent().back(), "Setting_Suit3");
    // The switch's tip box says when the count takes effect; the back key closes it.
    const QVSdk::UIView* tip = QVSdk::UIManager::GetUIView("UIMessageBoxOK");
    // Stops the test here on a missing box, as the lines below dereference it. The pointer is read
    // once more after the box closes.
    ASSERT_TRUE(tip && tip->isActived);
    EXPECT_EQ(TextUnder(*tip, "Box/Content"), Tervalo::I18NManager::Instance().Localize("option.suitTip"));
    DesktopShortcuts::Press(DesktopShortcuts::Command::Back);
    testsupport::StepFrames(40);
    EXPECT_FALSE(tip->isActived);
    // N deals in it, as the start box does: the between-deals interstitial is asked first.
    const auto adRequests = [] {
        const auto& ads = Tervalo::GameAdHelper::Record();
        // A request counts whether the ad was shown or held back, so the check does not depend on
        // which of the two happened.
        return ads.interstitialsShown + ads.interstitialsGated;
    };
    const int adsBefore = adRequests();
    // Stays -1 if the new-game message never goes out. The listener notes the count at the moment
    // of the message, which proves the order: starting from 0 requests it must see 1, and would
    // see 0 if the ad were asked for afterwards.
    int adsAtRequest = -1;
    Tervalo::EventManager::Instance().AddListener(
        Tervalo::MsgType::UI_Menu_NewGame, [&](const auto&) { adsAtRequest = adRequests(); }, true);
    DesktopShortcuts::Press(DesktopShortcuts::Command::NewDeal);
    testsupport::StepFrames(2);
    game.WaitForPlay();
    EXPECT_EQ(adsAtRequest, adsBefore + 1);
    // The draw count stored by D above takes effect only with this deal.
    EXPECT_EQ(Tervalo::ShareData::gameLogic->GetCurrentDiffculty(), 3);
    EXPECT_EQ(Tervalo::ShareData::gameScore->step, 0);

    // A stock press, then U undoes it.
    game.Tap(game.PilePoint(game.P(14)));
    game.Settle();
    // With a draw count of 3 one press takes the stock from 24 to 21; a count of 1 would leave 23.
    ASSERT_EQ(game.P(14)->GetSize(), 21);
    DesktopShortcuts::Press(DesktopShortcuts::Command::Undo);
    testsupport::StepFrames(2);
    game.Settle();
    // One undo brings back all three cards of the draw, 21 to 24.
    EXPECT_EQ(game.P(14)->GetSize(), 24);

    // H: the player's hint runs.
    DesktopShortcuts::Press(DesktopShortcuts::Command::Hint);
    testsupport::StepFrames(2);
    // Either outcome shows that the key arrived: a hint running, or the retry box having been
    // shown.
    EXPECT_TRUE(Tervalo::ShareData::hint->isRunning || Tervalo::UIRetry::shownCount > 0);

    // N: a fresh deal.
    game.Tap(game.PilePoint(game.P(14)));
    game.Settle();
    DesktopShortcuts::Press(DesktopShortcuts::Command::NewDeal);
    testsupport::StepFrames(2);
    game.WaitForPlay();
    EXPECT_EQ(game.P(14)->GetSize(), 24);
    EXPECT_EQ(Tervalo::ShareData::gameScore->step, 0);
}

TEST(GameSceneTest, TheTableKeysWaitWhileAScreenIsUp) {
    platform::HostLog::SetStderr(false);
    GameSceneDriver game;
    // A bare UIView with no content, so it is the open view itself that must hold the keys back.
    QVSdk::ScreenTemplates::Register("Prefabs/KeyProbe", [](platform::SceneObject* parent) {
        auto* object = platform::World::Instance().CreateObject("KeyProbe", parent);
        object->AddComponent<QVSdk::UIView>();
        return object;
    });
    ASSERT_NE(QVSdk::UIManager::Instance()->Show("KeyProbe"), nullptr);
    DesktopShortcuts::Press(DesktopShortcuts::Command::ToggleDrawMode);
    DesktopShortcuts::Press(DesktopShortcuts::Command::ToggleOrientation);
    // Longer than the 2 and 6 frames that the draw switch and a screen turn are given in the tests
    // above, so a late effect would still be caught.
    testsupport::StepFrames(8);
    EXPECT_EQ(QVSdk::QVPlayerPrefs::GetInt(Tervalo::PrefsKey::Setting_Difficulty, 1), 1);
    EXPECT_EQ(QVSdk::QVPlayerPrefs::GetInt(Tervalo::PrefsKey::Setting_Orientation, 0), 0);
    EXPECT_FALSE(game.Controller().IsLandscape());
    // The template is registered by name outside the driver, so the test takes it out itself along
    // with the open view.
    QVSdk::ScreenTemplates::Unregister("Prefabs/KeyProbe");
    QVSdk::UIManager::RemoveAll();
}

}  // namespace
