// The dog-food ladder and the card-style shop opened from the real home page in the game scene, tapped
// through the pointer routing as a player would.
#include <gtest/gtest.h>

#include <string>

#include "cardtable/Card.h"
#include "cardtable/ShareData.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/UIManager.h"
#include "gamescene/home/UIHomePage.h"
#include "gamescene/scene/GameManager.h"
#include "petrooms/UIDogFoodCollection.h"
#include "petrooms/UIDogFoodCollectionHelp.h"
#include "petrooms/UIDogFoodCollectionScrollItem.h"
#include "petrooms/UITobrinBuyCardStyle.h"
#include "petrooms/UITobrinBuyCardStyleItem.h"
#include "petrooms/UITobrinBuySuccessful.h"
#include "petrooms/UITobrinBuyVerify.h"
#include "petrooms/UITobrinCardStyle.h"
#include "petrooms/UITobrinCardStyleItem.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprite.h"
#include "profile/DogGameDataManager.h"
#include "profile/PlayerAccount.h"
#include "profile/PlayerManager.h"
#include "profile/SettingManager.h"
#include "support/Frames.h"
#include "support/GameSceneDriver.h"
#include "support/TableCardBacks.h"

using namespace Tervalo;
using testsupport::BackOfEveryCard;
using testsupport::StepFrames;

namespace {

// The assert here ends only this helper, not the calling test, so a null object is reported as a
// failure while the caller runs on. The 30 frames give the screens a tap opens or closes time to
// change before Shown is asked.
void Tap(platform::SceneObject* object) {
    ASSERT_TRUE(object);
    testsupport::GameSceneDriver::Tap(testsupport::GameSceneDriver::ScreenPoint(*object));
    StepFrames(30);
}
// A view that was opened and then hidden may still be found by type, so isActived decides. Null
// therefore covers both a view that was not found and one that is closed.
template <class T>
T* Shown() {
    auto* v = QVSdk::UIManager::GetTView<T>();
    return v && v->isActived ? v : nullptr;
}
// A player past the first game: the home page asks nothing of its own.
void PastTheFirstGame() {
    auto& pet = DogGameDataManager::Instance();
    pet.SetIsShowPlayGameGuid(false);
    pet.SetIsShowUIContinueTheGame(false);
    pet.SetIsContinueClassicGame(false);
    // The ladder test restarts the game right after this call, so the flags have to be in the
    // saved prefs by then.
    QVSdk::QVPlayerPrefs::Save();
}
UIHomePage* Home() {
    QVSdk::UIManager::Instance()->Show(UIHomePage::kViewName);
    StepFrames(30);
    return Shown<UIHomePage>();
}
TEST(PetShopInGameTest, FromTheHomePageTheFoodLadderShowsItsHelpOnceAndAClaimPays) {
    testsupport::GameSceneDriver game;
    LocalizationManager::SetLanguage("English");
    // Two levels reached, the second one's prize (3 hints) never paid.
    QVSdk::QVPlayerPrefs::SetInt(PrefsKey::TobrinFoodData_DogFoodUnlockLv, 2);
    // The list is indexed by level minus one: entry 0 marks level 1 as paid, entry 1 leaves level
    // 2 open for the claim below.
    QVSdk::QVPlayerPrefs::SetInts(PrefsKey::TobrinFoodData_DogFoodGetedRewardLvs, std::vector<int>{1, 0});
    PastTheFirstGame();
    // The levels were written straight into the prefs, behind the food controller's back, so the
    // game has to start over to take them in.
    game.Restart();
    auto* home = Home();
    ASSERT_TRUE(home);
    Tap(home->DogFoodBtn.get());
    auto* ladder = Shown<UIDogFoodCollection>();
    ASSERT_TRUE(ladder);
    auto* help = Shown<UIDogFoodCollectionHelp>();
    ASSERT_TRUE(help);
    Tap(help->closeBtn1.get());
    EXPECT_FALSE(Shown<UIDogFoodCollectionHelp>());

    // Held by reference, so the check after the claim reads the controller's new state.
    const auto& food = DogGameDataManager::Instance().tobrinFoodDataController;
    const DogFoodLevelConfigData& second = food.DogFoodLevelConfigDatas.at(1);
    // Taken before the claim, so the check holds for any starting stock: with 5 in hand and a
    // prize of 3, it expects 8.
    const int32_t before =
        DogGameDataManager::Instance().PrizeCount(static_cast<AwardType>(second.rewardType));
    // Taps go to a screen point, so the list is scrolled to a known end first, and two frames pass
    // before the row's position is read.
    ladder->scrollRect->SetVerticalNormalizedPosition(1);
    StepFrames(2);
    Tap(ladder->uIDogFoodCollectionScrollItems.at(1)->getBtn.get());
    EXPECT_EQ(DogGameDataManager::Instance().PrizeCount(static_cast<AwardType>(second.rewardType)),
              before + second.rewardNumber);
    EXPECT_TRUE(food.ChecDogFoodLevelIsGetReward(2));
    Tap(ladder->closeBtn.get());
    EXPECT_FALSE(Shown<UIDogFoodCollection>());

    // The next visit opens no help page.
    Tap(Home()->DogFoodBtn.get());
    EXPECT_TRUE(Shown<UIDogFoodCollection>());
    EXPECT_FALSE(Shown<UIDogFoodCollectionHelp>());
}

TEST(PetShopInGameTest, AStyleBoughtAndUsedDressesEveryTableCardAndSurvivesARestart) {
    testsupport::GameSceneDriver game;
    LocalizationManager::SetLanguage("English");
    auto& statistics = PlayerManager::Instance().GetDataStatistics();
    for (int i = 0; i < 5; ++i) statistics.Update(1, true, 100, 500, 120, false);
    // Adds the difference, so the balance is exactly 1000 whatever it was: 200 coins get 800 more,
    // 1500 get -500.
    PlayerAccount::Current().AddCoin(1000 - PlayerAccount::Current().iCoin);
    PastTheFirstGame();
    auto* home = Home();
    ASSERT_TRUE(home);
    Tap(home->CardsBtn.get());
    auto* shop = Shown<UITobrinCardStyle>();
    ASSERT_TRUE(shop);
    Tap(shop->PurchaseCardBtn.get());
    auto* list = Shown<UITobrinBuyCardStyle>();
    ASSERT_TRUE(list);
    auto* tile = list->uITobrinBuyCardStyleItems.at(0).get();
    // Style and price are copied while the list is open; the later checks, including those after
    // the restart, use these copies and not the tile.
    const int style = tile->Style();
    const int32_t price = tile->configData.requireCoinNumber;
    Tap(tile->BuyBtn.get());
    auto* verify = Shown<UITobrinBuyVerify>();
    ASSERT_TRUE(verify);
    Tap(verify->OkBtn.get());
    auto* success = Shown<UITobrinBuySuccessful>();
    ASSERT_TRUE(success);
    Tap(success->OkBtn.get());
    EXPECT_FALSE(Shown<UITobrinBuyCardStyle>());
    EXPECT_EQ(PlayerAccount::Current().iCoin, 1000 - price);

    // Without this size check an empty card list would let the loop below pass without comparing
    // anything.
    ASSERT_EQ(ShareData::cards.size(), 52u);
    for (Card* card : ShareData::cards) EXPECT_EQ(card->Style, style);
    EXPECT_EQ(BackOfEveryCard(), SettingManager::GetCardBackStyleId(style));
    // The shop's entries are indexed by style number. The mark has to move: on at the bought
    // style, off at entry 0.
    EXPECT_TRUE(shop->itemComps.at(static_cast<size_t>(style))->SelectGo->activeSelf());
    EXPECT_FALSE(shop->itemComps.at(0)->SelectGo->activeSelf());

    game.Restart();
    // Instances are fetched again after the restart, so these values come from what the game
    // loaded and not from objects of the earlier run.
    EXPECT_EQ(DogGameDataManager::Instance().tobrinSettingDataController.GetCardStyleState(style), 1);
    EXPECT_EQ(PlayerAccount::Current().iCoin, 1000 - price);
    EXPECT_EQ(SettingManager::Instance().GetCardFrontStyleId(), style);
}

}  // namespace
