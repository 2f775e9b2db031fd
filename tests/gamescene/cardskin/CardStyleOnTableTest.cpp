/*
 * Checks that the cards on the table follow the chosen front and back. Each test changes the
 * choice through SettingManager and then posts the matching message, which is the cue for the
 * table to redraw. The back in use depends on both ownership and the front style.
 */
#include <gtest/gtest.h>

#include "cardtable/Card.h"
#include "cardtable/GameSaveHelper.h"
#include "cardtable/ShareData.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/QVPlayerPrefs.h"
#include "platform/ui/Sprite.h"
#include "profile/SettingManager.h"
#include "support/GameSceneDriver.h"
#include "support/TableCardBacks.h"

using namespace Tervalo;
using testsupport::BackOfEveryCard;

namespace {

// With no back chosen, the style brings its own: style 1 gives Card-Back-BG-02.
TEST(CardStyleOnTableTest, ANewFrontStyleRedrawsEveryTableCard) {
    testsupport::GameSceneDriver game;
    SettingManager::Instance().SetCardFrontStyleId(1);
    EventManager::Instance().PostMessage(MsgType::Game_CardFrontStyleChange);
    ASSERT_EQ(ShareData::cards.size(), 52u);
    for (Card* card : ShareData::cards) EXPECT_EQ(card->Style, 1);
    EXPECT_EQ(BackOfEveryCard(), "Card-Back-BG-02");
}

TEST(CardStyleOnTableTest, AChosenOwnedBackIsDrawnOnTheTableAndSurvivesARestart) {
    testsupport::GameSceneDriver game;
    EXPECT_EQ(BackOfEveryCard(), "Card-Back-BG-01");
    // Index 5 is Card-Back-BG-06. Without this grant the choice below would be ignored.
    GameSaveHelper::SetCardBackHave(5, true);
    SettingManager::Instance().SetCardBackStyleId("Card-Back-BG-06");
    EventManager::Instance().PostMessage(MsgType::Game_CardBackStyleChange);
    EXPECT_EQ(BackOfEveryCard(), "Card-Back-BG-06");
    // Another front style keeps the chosen back.
    SettingManager::Instance().SetCardFrontStyleId(3);
    EventManager::Instance().PostMessage(MsgType::Game_CardFrontStyleChange);
    // Style 3 alone would bring Card-Back-BG-04.
    EXPECT_EQ(BackOfEveryCard(), "Card-Back-BG-06");
    game.Restart();
    EXPECT_EQ(BackOfEveryCard(), "Card-Back-BG-06");
}

// Card-Back-BG-06 is chosen but never granted, so style 2 decides and gives Card-Back-BG-03.
TEST(CardStyleOnTableTest, AnUnownedChosenBackLeavesTheBackOfTheStyle) {
    testsupport::GameSceneDriver game;
    SettingManager::Instance().SetCardBackStyleId("Card-Back-BG-06");
    SettingManager::Instance().SetCardFrontStyleId(2);
    EventManager::Instance().PostMessage(MsgType::Game_CardFrontStyleChange);
    EXPECT_EQ(BackOfEveryCard(), "Card-Back-BG-03");
}

}  // namespace
