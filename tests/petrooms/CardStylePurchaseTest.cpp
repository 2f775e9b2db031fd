/*
 * Buys card styles the way a player does and checks what each step leaves behind. The path runs
 * from the shop to its purchase list, to the confirmation of one style, and from there to the
 * success dialog or, when coins are short, to the offer of a video. The tests follow the coin
 * balance and the ownership of styles along that path, including what survives a restart. The
 * dialogs build on one another, so each test opens the list first and reaches the rest by taps.
 * The last fixture feeds the list price rows that match no style on sale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PetShopFixture.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/UIMessageBox.h"
#include "petrooms/UITobrinBuyCardStyle.h"
#include "petrooms/UITobrinBuyCardStyleItem.h"
#include "petrooms/UITobrinBuySuccessful.h"
#include "petrooms/UITobrinBuyVerify.h"
#include "petrooms/UITobrinCardStyleItem.h"
#include "petrooms/UITobrinNotEnoughGold.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "profile/SettingManager.h"

using namespace Tervalo;

namespace {

// The inherited constructors let BadPriceRows hand its own tables through to the pet shop fixture.
class CardStylePurchaseTest : public pettest::PetShopFixture {
protected:
    using PetShopFixture::PetShopFixture;
    // The shop, then its purchase list.
    UITobrinBuyCardStyle* OpenList() {
        // Reaches the list through the shop's own button, so the shop stays open beneath it; the
        // tests that close the list look at the shop again. Null means that the shop did not open.
        auto* shop = Open<UITobrinCardStyle>();
        if (!shop) return nullptr;
        Tap(shop->PurchaseCardBtn);
        return View<UITobrinBuyCardStyle>();
    }
    // The list's tiles still shown, by style.
    static std::vector<int> ShownTiles(UITobrinBuyCardStyle& list) {
        // Keeps the order of the list's tiles and skips those switched off, so a comparison checks
        // both which styles are on sale and their order.
        std::vector<int> out;
        for (auto& t : list.uITobrinBuyCardStyleItems)
            if (t && t->gameObject().activeSelf()) out.push_back(t->Style());
        return out;
    }
    // Searches hidden tiles too, so a result does not mean that the style is still on sale. Null
    // if no tile carries the style.
    static UITobrinBuyCardStyleItem* Tile(UITobrinBuyCardStyle& list, int style) {
        for (auto& t : list.uITobrinBuyCardStyleItems)
            if (t && t->Style() == style) return t.get();
        return nullptr;
    }
    // Opens the confirmation of a style from the list.
    UITobrinBuyVerify* Confirm(UITobrinBuyCardStyle& list, int style) {
        auto* tile = Tile(list, style);
        // ASSERT cannot be used in a function that returns a value, so the check is an EXPECT
        // followed by an explicit return.
        EXPECT_TRUE(tile);
        if (!tile) return nullptr;
        Tap(tile->BuyBtn);
        return View<UITobrinBuyVerify>();
    }
    // Counts exact matches of the event name; adding the comparison's result adds 1 for each
    // match.
    static int Sent(const std::string& name) {
        int n = 0;
        for (const auto& s : MyGameAnalytics::Sent()) n += s == name;
        return n;
    }
};

// The back's number is the style plus one: style 5 shows back 06. Of the four samples the ten
// keeps the plain s1 face, and only jack, queen and king take the style's own s6.
TEST_F(CardStylePurchaseTest, ATileShowsItsStylesBackSamplesAndPrice) {
    auto* list = OpenList();
    ASSERT_TRUE(list);
    EXPECT_EQ(ShownTiles(*list), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    auto* tile = Tile(*list, 5);
    EXPECT_EQ(tile->CardBackImg->sprite()->name(), "Card-Back-BG-06");
    std::vector<std::string> samples;
    for (auto& face : tile->CardImgs) samples.push_back(face->sprite() ? face->sprite()->name() : "(none)");
    EXPECT_EQ(samples, (std::vector<std::string>{"Card-Clubs-10-s1", "Card-Hearts-J-s6", "Card-Spades-Q-s6",
                                                 "Card-Diamonds-K-s6"}));
    EXPECT_EQ(TextOf(tile->PriceTxt), "500");
}

// The boundary of the price check: 300 coins against a price of 300 must pass and leave 0.
TEST_F(CardStylePurchaseTest, ABalanceEqualToThePriceBuysAndLeavesNothing) {
    SetCoins(300);
    auto* list = OpenList();
    ASSERT_TRUE(list);
    EXPECT_EQ(TextOf(list->CoinTxt), "300");
    auto* verify = Confirm(*list, 3);
    ASSERT_TRUE(verify && Shown<UITobrinBuyVerify>());
    EXPECT_EQ(TextOf(verify->PrieNumberTxt), "300");
    Tap(verify->OkBtn);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(TextOf(list->CoinTxt), "0") << "the list follows the balance";
    EXPECT_TRUE(Owned(3));
    // Asked before the restart below, so the purchase itself must have done the flush.
    EXPECT_TRUE(Flushed()) << "price and style reach the disk together";
    EXPECT_FALSE(Shown<UITobrinBuyVerify>());
    ASSERT_TRUE(Shown<UITobrinBuySuccessful>());
    auto* success = View<UITobrinBuySuccessful>();
    EXPECT_EQ(success->uiData->unlockID, 3);
    EXPECT_EQ(success->CardBackImg->sprite()->name(), "Card-Back-BG-04");
    // The event's name ends in the number of the style bought, here 3.
    EXPECT_EQ(Sent("Skin_buy_number3"), 1);
    // A fresh run finds the style owned and the coins gone.
    Restart();
    EXPECT_TRUE(Owned(3));
    EXPECT_EQ(Coins(), 0);
}

// The other side of the boundary: 299 coins against 300. The refusal must leave balance and
// ownership untouched and keep the confirmation open under the offer, so the player can return to
// it.
TEST_F(CardStylePurchaseTest, OneCoinShortOpensTheOfferOverTheConfirmationAndTakesNothing) {
    SetCoins(299);
    auto* list = OpenList();
    ASSERT_TRUE(list);
    auto* verify = Confirm(*list, 3);
    ASSERT_TRUE(verify);
    Tap(verify->OkBtn);
    EXPECT_TRUE(Shown<UITobrinNotEnoughGold>());
    EXPECT_TRUE(Shown<UITobrinBuyVerify>()) << "the confirmation stays below";
    EXPECT_EQ(Coins(), 299);
    EXPECT_FALSE(Owned(3));
    auto* offer = View<UITobrinNotEnoughGold>();
    EXPECT_EQ(TextOf(offer->contentText), "Watch a video to earn 200 coins!");
    EXPECT_EQ(offer->dogSpine->GetCurrent(0)->animation, "B_shock");
}

TEST_F(CardStylePurchaseTest, TheVideoOfferPaysTwoHundredCoinsOnlyForAWatchedVideo) {
    struct Case {
        const char* name;
        bool ready, rewarded;
        int32_t coinsAfter;
        bool noVideoBox;
    };
    // A watched video brings 299 + 200 = 499. The other two rows must stay at 299, and only the
    // row without a video brings up the message box.
    const Case cases[] = {
        {"watched", true, true, 299 + 200, false},
        {"closed before the reward", true, false, 299, false},
        {"no video", false, false, 299, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins with a fresh run, so neither dialogs nor coins carry over from the one
        // before.
        Restart();
        SetVideo(c.ready, c.rewarded);
        SetCoins(299);
        auto* list = OpenList();
        ASSERT_TRUE(list);
        Tap(Confirm(*list, 3)->OkBtn);
        Tap(View<UITobrinNotEnoughGold>()->okBtn);
        EXPECT_FALSE(Shown<UITobrinNotEnoughGold>()) << "it closes at once";
        EXPECT_EQ(Coins(), 299) << "nothing before the video ends";
        testsupport::StepFrames(70);  // a second of real time and a little more
        EXPECT_EQ(Coins(), c.coinsAfter);
        EXPECT_EQ(TextOf(list->CoinTxt), std::to_string(c.coinsAfter));
        if (c.coinsAfter > 299) {
            EXPECT_TRUE(Flushed()) << "earned coins reach the disk at once";
        }
        // The box may never have been created, so null counts as not shown. The text is read only
        // in the case that expects the box.
        auto* box = QVSdk::UIManager::GetUIView("UIMessageBoxOK");
        EXPECT_EQ(box && box->isActived, c.noVideoBox);
        if (auto* message = dynamic_cast<UIMessageBox*>(box); message && c.noVideoBox) {
            EXPECT_EQ(message->contentText->text(), "No video is ready right now. Please try again later.");
        }
        if (box && box->isActived) box->Hide();
        EXPECT_TRUE(Shown<UITobrinBuyVerify>()) << "the confirmation can be confirmed again";
    }
}

// Closes the dialog in three ways, by the close button, the cancel button and the mask, and
// expects the same reset from each.
TEST_F(CardStylePurchaseTest, EveryCloseOfTheConfirmationStartsItsDogAgain) {
    auto* list = OpenList();
    ASSERT_TRUE(list);
    auto* verify = Confirm(*list, 1);
    ASSERT_TRUE(verify);
    for (int button = 0; button < 3; ++button) {
        SCOPED_TRACE(button);
        testsupport::StepFrames(20);
        auto* dog = verify->dogSpine.get();
        // The animation must have moved on first; otherwise a track time of 0 after the close
        // would not prove a restart.
        ASSERT_GT(dog->GetCurrent(0)->trackTime, 0);
        if (button == 2)
            TapAt({8, 8});  // the mask round the dialog
        else
            Tap(button == 0 ? verify->CloseBtn : verify->CancelBtn);
        EXPECT_FALSE(Shown<UITobrinBuyVerify>());
        ASSERT_TRUE(dog->GetCurrent(0));
        EXPECT_EQ(dog->GetCurrent(0)->animation, "B_win");
        EXPECT_FALSE(dog->GetCurrent(0)->loop);
        EXPECT_LE(dog->GetCurrent(0)->trackTime, 0);
        // Nothing may wait behind the restarted animation, or it would follow at the next opening.
        EXPECT_EQ(dog->queued(0), 0u);
        // Opens the confirmation again for the next way of closing it.
        Confirm(*list, 1);
    }
}

// Style 2 is bought in both rounds; the button on the success dialog decides only whether it is
// also put in use. So its tile is unlocked either way, while the mark sits on tile 2 after OK and
// stays on tile 0 after close.
TEST_F(CardStylePurchaseTest, SuccessOkPutsTheStyleInUseAndCloseKeepsTheMarkWhereItWas) {
    for (bool use : {true, false}) {
        SCOPED_TRACE(use ? "ok" : "close");
        // Wipes the store and saves that before the restart, so the second round does not find
        // style 2 already owned.
        platform::PrefStore::Instance().DeleteAll();
        QVSdk::QVPlayerPrefs::Save();
        Restart();
        SetCoins(1000);
        int redraws = 0;
        EventManager::Instance().AddListener(
            MsgType::Game_CardFrontStyleChange, [&](const auto&) { ++redraws; }, true);
        auto* list = OpenList();
        ASSERT_TRUE(list);
        auto* verify = Confirm(*list, 2);
        ASSERT_TRUE(verify);
        Tap(verify->OkBtn);
        auto* success = View<UITobrinBuySuccessful>();
        Tap(use ? success->OkBtn : success->CloseBtn);
        EXPECT_FALSE(Shown<UITobrinBuySuccessful>());
        EXPECT_FALSE(Shown<UITobrinBuyCardStyle>()) << "the list closes";
        EXPECT_EQ(SettingManager::Instance().GetCardFrontStyleId(), use ? 2 : 0);
        EXPECT_EQ(redraws, use ? 1 : 0);
        auto* shop = View<UITobrinCardStyle>();
        EXPECT_TRUE(shop->itemComps[2]->BgImage->gameObject().activeSelf()) << "the shop is refreshed";
        EXPECT_EQ(On(shop->itemComps[2]->SelectGo), use);
        EXPECT_EQ(On(shop->itemComps[0]->SelectGo), !use);
    }
}

// Buys style 3 by taps and marks the other seven as owned directly, since only their effect on the
// list and the shop matters here.
TEST_F(CardStylePurchaseTest, BoughtTilesAreGoneAtTheNextShowAndTheListEmptiesWhenAllAreOwned) {
    SetCoins(100000);
    auto* list = OpenList();
    ASSERT_TRUE(list);
    Tap(Confirm(*list, 3)->OkBtn);
    Tap(View<UITobrinBuySuccessful>()->CloseBtn);
    Tap(View<UITobrinCardStyle>()->PurchaseCardBtn);
    EXPECT_EQ(ShownTiles(*list), (std::vector<int>{1, 2, 4, 5, 6, 7, 8}));
    for (int style : {1, 2, 4, 5, 6, 7, 8}) Pets().tobrinSettingDataController.SetCardStyleState(style, 1);
    // The list has to be hidden and shown again, because it drops owned tiles when it is shown and
    // not while it is open.
    list->Hide();
    Open<UITobrinBuyCardStyle>();
    EXPECT_TRUE(ShownTiles(*list).empty());
    // Ownership was changed behind the shop's back, so the shop is refreshed by hand before its
    // purchase button is checked.
    View<UITobrinCardStyle>()->Refresh();
    EXPECT_FALSE(On(View<UITobrinCardStyle>()->PurchaseCardBtn));
}

class BadPriceRows : public CardStylePurchaseTest {
protected:
    // Names the tables with the bad rows ahead of the usual ones.
    BadPriceRows()
        : CardStylePurchaseTest(false, {pettest::ShopTables("shop-badrow"), pettest::ShopTables()}) {}
};

// One good row and two bad ones: id 8 is described as no such style, id -1 as style zero again.
// The bad rows must not stop the good one, which still gets the tile of style 1.
TEST_F(BadPriceRows, ARowSellingNoStyleOfTheShopGetsNoTileAndOneErrorLine) {
    auto* list = OpenList();
    ASSERT_TRUE(list);
    EXPECT_EQ(ShownTiles(*list), std::vector<int>{1});
    std::vector<std::string> errors;
    for (auto& line : log.lines)
        if (line.level == platform::LogLevel::Error) errors.push_back(line.text);
    // An ASSERT, because the next lines index both entries. They also fix the order: the row with
    // id 8 is reported first.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("id:8 desc:No such style requireCoinNumber:900"), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find("id:-1 desc:Style zero again requireCoinNumber:50"), std::string::npos)
        << errors[1];
}

}  // namespace
