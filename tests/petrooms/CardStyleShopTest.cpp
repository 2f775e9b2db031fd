/*
 * Checks the card style shop and its preview: which styles count as owned, which one is in use,
 * and how both show on the tiles and pages. Ownership and the style in use are set directly
 * through the managers, then the shop is opened and its state read back as a short string. A tap
 * on an owned tile leads to the preview, which pages through the owned styles and can put one in
 * use, and that must show in the shop behind it at once. The shop reads its state when it opens,
 * so the tests set up their data first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PetShopFixture.h"
#include "cardtable/Card.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/PageView.h"
#include "foundation/UIButtonTools.h"
#include "petrooms/UITobrinBuyCardStyle.h"
#include "petrooms/UITobrinBuyCardStyleHelp.h"
#include "petrooms/UITobrinBuyCardStyleItem.h"
#include "petrooms/UITobrinCardStyleItem.h"
#include "petrooms/UITobrinShowCardStyle.h"
#include "petrooms/UITobrinShowCardStyleItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "profile/SettingManager.h"

using namespace Tervalo;

namespace {

// The list and the preview each have their own function for the name, and both must agree. Suits 1
// to 4 are clubs, hearts, spades and diamonds. From the jack up the suffix is the style plus one,
// so style 5 gives s6, while ace and ten stay at s1. An unknown suit such as 9 is left out, and
// rank 14 stays a number.
TEST(CardStyleSampleNames, SuitRankAndStyleMakeTheFaceName) {
    struct Case {
        int color, rank, style;
        const char* name;
    };
    const Case cases[] = {
        {2, 12, 2, "Card-Hearts-Q-s3"},  {1, 10, 5, "Card-Clubs-10-s1"}, {4, 13, 0, "Card-Diamonds-K-s1"},
        {3, 1, 7, "Card-Spades-A-s1"},   {1, 11, 5, "Card-Clubs-J-s6"},  {9, 11, 1, "Card-J-s2"},
        {2, 14, 3, "Card-Hearts-14-s4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UITobrinShowCardStyleItem::GetTextureName(c.color, c.rank, c.style), c.name);
        EXPECT_EQ(UITobrinBuyCardStyleItem::GetTextureName(c.color, c.rank, c.style), c.name);
    }
}

class CardStyleShopTest : public pettest::PetShopFixture {
protected:
    // Marks styles as owned without a purchase, so no coins are needed.
    static void Own(std::vector<int> styles) {
        for (int s : styles) Pets().tobrinSettingDataController.SetCardStyleState(s, 1);
    }
    // Per tile: "U" in use, "O" owned, "-" locked (and so untappable).
    static std::string Tiles(UITobrinCardStyle& shop) {
        // Each tile becomes one letter only if its back, lock, button and mark all agree. A
        // mixture gives "?", which matches no expected string, so a tile that is only half updated
        // fails the test.
        std::string out;
        for (auto& t : shop.itemComps) {
            auto* tile = t.get();
            const bool tappable = QVSdk::UIButtonTools::ButtonOf(tile->Btn.get())->interactable;
            const bool back = tile->BgImage->gameObject().activeSelf();
            if (!back && On(tile->LockBgGo) && !tappable && !On(tile->SelectGo))
                out += '-';
            else if (back && !On(tile->LockBgGo) && tappable)
                out += On(tile->SelectGo) ? 'U' : 'O';
            else
                out += '?';
        }
        return out;
    }
    static std::vector<int> Pages(UITobrinShowCardStyle& preview) {
        std::vector<int> out;
        for (auto* page : preview.activeItems) out.push_back(page->Index);
        return out;
    }
    // Gives a readable text when the image or its sprite is missing, so a test fails on the
    // comparison and does not crash.
    static std::string BackOf(const platform::Handle<platform::Image>& image) {
        return image && image->sprite() ? image->sprite()->name() : "(none)";
    }
};

// Style 0 counts as owned without being listed. In the third case style 4 is in use but locked, so
// no tile carries the mark, not even tile 0. The purchase button goes once all eight styles on
// sale are owned.
TEST_F(CardStyleShopTest, TilesMarksAndThePurchaseButtonFollowOwnershipAndTheStyleInUse) {
    struct Case {
        const char* name;
        std::vector<int> owned;
        int inUse;
        std::string tiles;
        bool purchase;
    };
    const Case cases[] = {
        {"new player", {}, 0, "U--------", true},
        {"some owned", {2, 5}, 5, "O-O--U---", true},
        // The card-front screen may set a style the shop does not count as owned.
        {"in use not owned", {2}, 4, "O-O------", true},
        {"all owned", {1, 2, 3, 4, 5, 6, 7, 8}, 8, "OOOOOOOOU", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the stored data and restarts, so that ownership from one case does not reach the
        // next.
        platform::PrefStore::Instance().DeleteAll();
        QVSdk::QVPlayerPrefs::Save();
        Restart();
        Own(c.owned);
        SettingManager::Instance().SetCardFrontStyleId(c.inUse);
        auto* shop = Open<UITobrinCardStyle>();
        ASSERT_TRUE(shop);
        ASSERT_EQ(shop->itemComps.size(), 9u);
        EXPECT_EQ(Tiles(*shop), c.tiles);
        EXPECT_EQ(On(shop->PurchaseCardBtn), c.purchase);
        // Tile 3 is locked in the first three cases, so this also proves that a locked tile has
        // its picture assigned although it is hidden.
        EXPECT_EQ(BackOf(shop->itemComps[3]->BgImage), "Card-Back-BG-04");
    }
}

TEST_F(CardStyleShopTest, APreviewFromATileShowsTheOwnedPagesAndOffersUseOnlyForAnotherStyle) {
    Own({3, 6});
    auto* shop = Open<UITobrinCardStyle>();
    ASSERT_TRUE(shop);
    Tap(shop->itemComps[0]->Btn);
    auto* preview = View<UITobrinShowCardStyle>();
    ASSERT_TRUE(preview && Shown<UITobrinShowCardStyle>());
    EXPECT_EQ(Pages(*preview), (std::vector<int>{0, 3, 6}));
    EXPECT_EQ(preview->curPageID, 0);
    EXPECT_TRUE(On(preview->BeInUseBtnGO));
    EXPECT_FALSE(On(preview->UsetBtn));

    // Paging on shows the next owned style with the use button.
    preview->pageView->SetIndexMove(1);
    preview->OnPageChanged(1);
    EXPECT_EQ(preview->curPageID, 3);
    EXPECT_EQ(BackOf(preview->CardBackImg), "Card-Back-BG-04");
    EXPECT_TRUE(On(preview->UsetBtn));

    int redraws = 0;
    EventManager::Instance().AddListener(
        MsgType::Game_CardFrontStyleChange, [&](const auto&) { ++redraws; }, true);
    // Chooses a back other than style 3's own, which is 04, so the check after the tap can tell
    // that using the style drops this choice.
    SettingManager::Instance().SetCardBackStyleId("Card-Back-BG-06");
    // Discards the sounds of the earlier taps, so the count further down belongs to the use button
    // alone.
    TakeSounds();
    Tap(preview->UsetBtn);
    EXPECT_EQ(SettingManager::Instance().GetCardFrontStyleId(), 3);
    EXPECT_EQ(QVSdk::QVPlayerPrefs::GetString(PrefsKey::Setting_CardBackStyle), "") << "the style's own back";
    EXPECT_TRUE(Flushed());
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(TakeSounds(), 0);
    EXPECT_EQ(Tiles(*shop), "O--U--O--") << "the mark moves at once";
    // Using a style must leave the preview on its page; only the button changes to the mark for a
    // style in use.
    EXPECT_EQ(preview->curPageID, 3);
    EXPECT_TRUE(On(preview->BeInUseBtnGO));
    EXPECT_FALSE(On(preview->UsetBtn));
}

// Opens the preview straight at style 5, without the shop. Only 0 and 5 are owned, and the queen
// of hearts is read from the page of each: s1 for style 0, s6 for style 5, each from a different
// atlas.
TEST_F(CardStyleShopTest, PreviewPagesShowTheStylesCourtCardsFromTheirAtlas) {
    Own({5});
    auto* preview = Open<UITobrinShowCardStyle>(UITobrinShowCardStyle::UITobrinShowCardStyleData{5});
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->curPageID, 5);
    struct Case {
        int style;
        const char* queenOfHearts;
    };
    for (const Case& c : {Case{0, "Card-Hearts-Q-s1"}, Case{5, "Card-Hearts-Q-s6"}}) {
        auto& page = preview->uITobrinShowCardStyleItems[static_cast<size_t>(c.style)]->gameObject();
        // The path by child index depends on the layout of the page, so reordering the page's
        // children breaks this test.
        auto* queen = page.child(1)->child(1)->GetComponent<platform::Image>();
        ASSERT_TRUE(queen->sprite());
        EXPECT_EQ(queen->sprite()->name(), c.queenOfHearts);
        EXPECT_EQ(Card::GetSpriteAtlasName(c.style, 12),
                  c.style == 0 ? "SpriteAtlas/Cards_01" : "SpriteAtlas/Cards_02All");
    }
    // A first style not owned lands on the last owned page before it; a data object of another type is 0.
    preview->Refresh(4);
    // With 0 and 5 owned, a request for 4 falls back to 0 and the request for 7 below falls back
    // to 5.
    EXPECT_EQ(preview->curPageID, 0);
    preview->Refresh(7);
    EXPECT_EQ(preview->curPageID, 5);
    preview->data = std::string("not a preview request");
    // Without an argument the style comes from the data object, unlike the two calls above that
    // name it.
    preview->Refresh();
    EXPECT_EQ(preview->curPageID, 0);
}

// Walks through the shop's buttons one after another and closes each dialog before the next tap,
// since a dialog left open would cover the shop.
TEST_F(CardStyleShopTest, ShopButtonsCloseOpenTheHelpAndThePurchaseList) {
    auto* shop = Open<UITobrinCardStyle>();
    ASSERT_TRUE(shop);
    // A new player's preview holds the one style owned.
    Tap(shop->itemComps[0]->Btn);
    EXPECT_EQ(Pages(*View<UITobrinShowCardStyle>()), std::vector<int>{0});
    View<UITobrinShowCardStyle>()->Hide();
    TakeSounds();
    Tap(shop->HelpBtn);
    EXPECT_TRUE(Shown<UITobrinBuyCardStyleHelp>());
    Tap(View<UITobrinBuyCardStyleHelp>()->closeBtn0);
    EXPECT_FALSE(Shown<UITobrinBuyCardStyleHelp>());
    Tap(shop->PurchaseCardBtn);
    EXPECT_TRUE(Shown<UITobrinBuyCardStyle>());
    View<UITobrinBuyCardStyle>()->Hide();
    Tap(shop->HomeBtn);
    EXPECT_FALSE(Shown<UITobrinCardStyle>());
    // Counts from the TakeSounds call before the help button: the four taps since then make three
    // sounds in all.
    EXPECT_EQ(TakeSounds(), 3);
}

// Three openings, two in the first run and one after a restart, may send the event only once.
TEST_F(CardStyleShopTest, TheShopOpeningIsReportedOncePerInstall) {
    Open<UITobrinCardStyle>()->Hide();
    Open<UITobrinCardStyle>();
    // Saves before the restart, so that what the first run stored is there for the second to find.
    QVSdk::QVPlayerPrefs::Save();
    Restart();
    Open<UITobrinCardStyle>();
    int opened = 0;
    // The names sent before the restart are still in the list, so the count covers both runs.
    for (const auto& name : MyGameAnalytics::Sent()) opened += name == "Skin_open";
    EXPECT_EQ(opened, 1);
}

}  // namespace
