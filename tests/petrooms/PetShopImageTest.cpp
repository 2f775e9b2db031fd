/*
 * Draws the dog food and card style screens and compares each with a stored picture, once per
 * orientation. A test first stores a player's progress with MidGame, then opens one screen and
 * alternates taps with Draw calls. Screens stay open from one picture to the next, so the taps
 * must keep their order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "PetShopFixture.h"
#include "petrooms/UIDogFoodCollectionHelp.h"
#include "petrooms/UITobrinBuyCardStyle.h"
#include "petrooms/UITobrinBuyCardStyleItem.h"
#include "petrooms/UITobrinBuySuccessful.h"
#include "petrooms/UITobrinBuyVerify.h"
#include "petrooms/UITobrinCardStyleItem.h"
#include "petrooms/UITobrinNotEnoughGold.h"
#include "petrooms/UITobrinShowCardStyle.h"
#include "profile/SettingManager.h"
#include "support/ReferencePicture.h"

using namespace Tervalo;

namespace {

// The screens as a player sees them, in both holds of the phone.
class PetShopImageTest : public pettest::PetShopFixture, public ::testing::WithParamInterface<bool> {
protected:
    PetShopImageTest() : PetShopFixture(GetParam()) {}

    // Forty frames pass first, so the picture is taken well after the last tap or opening. The
    // orientation joins the file name: "CardStyleShop" with a true parameter is compared with
    // CardStyleShop-Landscape.png.
    void Draw(const std::string& name) {
        testsupport::StepFrames(40);
        renderer_->RenderFrame(true);
        testsupport::ExpectMatchesReference(
            renderer_->ReadPixels(), std::filesystem::path(KLONDIKE_TEST_DATA) / "petrooms" / "screens" /
                                         (name + "-" + (GetParam() ? "Landscape" : "Portrait") + ".png"));
    }
    void SetUp() override { renderer_ = testsupport::PhoneScreen::PictureOnFelt(*scene, GetParam()); }
    // A player five levels up the ladder, some way into the sixth, with a few styles bought.
    void MidGame(bool helpSeen) {
        // Has to run before a screen is opened, so that the screen finds these values when it is
        // shown.
        QVSdk::QVPlayerPrefs::SetInt(PrefsKey::TobrinFoodData_DogFoodUnlockLv, 5);
        QVSdk::QVPlayerPrefs::SetInt(PrefsKey::TobrinFoodData_PlayerDogFoodNumber, 9);
        QVSdk::QVPlayerPrefs::SetBool(PrefsKey::TobrinFoodData_IsShowedUIDogFoodCollection, helpSeen);
        for (int s : {2, 5, 7}) Pets().tobrinSettingDataController.SetCardStyleState(s, 1);
        SettingManager::Instance().SetCardFrontStyleId(5);
        SetCoins(350);
    }

private:
    std::unique_ptr<platform::Renderer> renderer_;
};

TEST_P(PetShopImageTest, DogFoodLadderMidWayAndItsHelpPage) {
    MidGame(false);
    // With the help stored as unseen, opening the ladder brings up the help page over it. That
    // page is drawn first and then hidden to uncover the ladder.
    Open<UIDogFoodCollection>();
    Draw("DogFoodCollectionHelp");
    View<UIDogFoodCollectionHelp>()->Hide();
    Draw("DogFoodCollection");
}

TEST_P(PetShopImageTest, ShopWithSomeStylesOwnedThePreviewAndTheHelp) {
    MidGame(true);
    auto* shop = Open<UITobrinCardStyle>();
    Draw("CardStyleShop");
    Tap(shop->itemComps[2]->Btn);
    Draw("CardStylePreview");
    View<UITobrinShowCardStyle>()->Hide();
    Tap(shop->HelpBtn);
    Draw("CardStyleHelp");
}

TEST_P(PetShopImageTest, PurchaseListConfirmationNotEnoughAndSuccess) {
    MidGame(true);
    auto* shop = Open<UITobrinCardStyle>();
    Tap(shop->PurchaseCardBtn);
    Draw("CardStylePurchaseList");
    auto* list = View<UITobrinBuyCardStyle>();
    Tap(list->uITobrinBuyCardStyleItems[3]->BuyBtn);  // style 4 at 400, 50 more than the balance
    Draw("CardStyleConfirm");
    Tap(View<UITobrinBuyVerify>()->OkBtn);
    Draw("CardStyleNotEnoughCoins");
    // Closes the refusal and then the confirmation beneath it. The purchase list stays open, so
    // its pointer still serves for the second try.
    View<UITobrinNotEnoughGold>()->Hide();
    View<UITobrinBuyVerify>()->Hide();
    Tap(list->uITobrinBuyCardStyleItems[0]->BuyBtn);
    Tap(View<UITobrinBuyVerify>()->OkBtn);
    Draw("CardStyleBought");
}

INSTANTIATE_TEST_SUITE_P(Orientations, PetShopImageTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

}  // namespace
