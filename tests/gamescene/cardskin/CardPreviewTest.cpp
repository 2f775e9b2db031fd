/*
 * Opens the preview of a card style from the appearance panel by real taps and checks the cards it
 * shows. Each card is reduced to a Drawn value, so rank, suit, style and lock are compared in one
 * step. Ownership and the badge are read from stored data, which the tests therefore write before
 * the panel or preview opens.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "cardtable/Card.h"
#include "cardtable/GameSaveHelper.h"
#include "cardtable/ShareData.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "gamescene/cardskin/CardSkinFixture.h"
#include "gamescene/cardskin/UICardFrontStyle.h"
#include "gamescene/cardskin/UICardFrontStyleItem.h"
#include "gamescene/cardskin/UICardPreview.h"
#include "platform/ui/Image.h"

using namespace Tervalo;
using QVSdk::QVPlayerPrefs;
using testsupport::CardSkinScene;

namespace {

struct Drawn {
    int rank;
    int suit;
    int style;
    bool locked;
    bool operator==(const Drawn&) const = default;
};

Drawn Of(const Card* card) {
    // A card without a lock image counts as unlocked, as does one whose lock object is switched
    // off.
    const platform::Image* lock = card->lockImageList.empty() ? nullptr : card->lockImageList[0];
    return {card->Rank, card->Color, card->Style, lock && lock->gameObject().activeSelf()};
}

std::vector<Card*> GridCards(const UICardPreview& preview) {
    std::vector<Card*> out;
    // Destroyed children can stay in the list until the frame ends, so those on their way out are
    // left out here.
    for (const auto& child : preview.contentTr->children())
        if (auto* card = child->GetComponent<Card>(); card && !child->isDestroying()) out.push_back(card);
    return out;
}

// Returns null when no preview came up, so callers assert on it before using it.
UICardPreview* OpenPreview(CardSkinScene& s, UICardSkin& panel, int style) {
    s.Tap(panel.scriptCardFrontUI->ItemOf(style)->previewButton.get());
    return QVSdk::UIManager::GetTView<UICardPreview>();
}

TEST(CardPreviewTest, FiveSampleCardsAndTheDeckInFrontNumberOrderWithTheUnownedLocked) {
    CardSkinScene s;
    // The numbers sit at the edges of the four blocks of 13, where a wrong division or an offset
    // by one would show first.
    const std::vector<int> owned{0, 12, 13, 26, 38, 39, 51};
    for (int n : owned) GameSaveHelper::AddCardFrontStyleHaveCount(n);  // style 1
    UICardSkin* panel = s.Open();
    UICardPreview* preview = OpenPreview(s, *panel, 1);
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->IsActive());
    EXPECT_TRUE(panel->IsActive()) << "the preview lies over the panel";
    EXPECT_EQ(preview->iStyle, 1);
    ASSERT_EQ(preview->curCards.size(), 5u);
    // The samples are never locked, owned or not: the 10 of Clubs is number 35 in the deck below,
    // which is not owned, yet its sample is open.
    const Drawn samples[] = {
        {10, 1, 1, false}, {11, 2, 1, false}, {12, 3, 1, false}, {13, 4, 1, false}, {1, 1, 1, false}};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Of(preview->curCards[i].get()), samples[i]) << i;
    const auto cards = GridCards(*preview);
    ASSERT_EQ(cards.size(), 52u);
    // A front number splits into suit block n / 13 and rank n % 13 + 1. Number 12 is the king of
    // Spades, 13 the ace of Hearts and 51 the king of Diamonds.
    const int suitOfBlock[] = {3, 2, 1, 4};  // Spades, Hearts, Clubs, Diamonds
    for (int n = 0; n < 52; ++n) {
        const bool locked = std::find(owned.begin(), owned.end(), n) == owned.end();
        EXPECT_EQ(Of(cards[static_cast<size_t>(n)]), (Drawn{n % 13 + 1, suitOfBlock[n / 13], 1, locked}))
            << n;
        EXPECT_TRUE(cards[static_cast<size_t>(n)]->IsUp()) << n;
    }
    for (auto* button :
         {&preview->startBtn, &preview->storeBtn, &preview->mapBtn, &preview->backpackBtn, &preview->roomBtn})
        EXPECT_FALSE((*button)->activeSelf());
    // Its cards are its own: the table's deck is untouched and no card belongs to a pile.
    EXPECT_TRUE(ShareData::cards.empty());
    for (const Card* card : cards) EXPECT_EQ(card->stack, nullptr);
}

TEST(CardPreviewTest, AnEmptyListLocksAllAndAnotherShowLeavesFiftyTwoCards) {
    CardSkinScene s;
    UICardSkin* panel = s.Open();
    UICardPreview* preview = OpenPreview(s, *panel, 2);
    ASSERT_TRUE(preview);
    auto cards = GridCards(*preview);
    ASSERT_EQ(cards.size(), 52u);
    // Nothing is stored as owned for style 2, so every card is locked. Style 0, shown below, needs
    // no ownership and locks none.
    for (const Card* card : cards) EXPECT_TRUE(Of(card).locked);
    s.Tap(preview->closeBtn.get());
    EXPECT_FALSE(preview->IsActive());
    EXPECT_TRUE(panel->IsActive());
    OpenPreview(s, *panel, 0);
    // childCount also counts children that are being destroyed, so a frame must pass before it can
    // show that the first show's cards are gone.
    testsupport::StepFrames(1);
    EXPECT_EQ(preview->contentTr->childCount(), 52u);
    cards = GridCards(*preview);
    ASSERT_EQ(cards.size(), 52u);
    for (const Card* card : cards) {
        EXPECT_FALSE(Of(card).locked);
        EXPECT_EQ(card->Style, 0);
    }
}

TEST(CardPreviewTest, PreviewingTheBadgedStyleClearsItsBadge) {
    CardSkinScene s;
    // Stored before the panel opens, so that its badges are already set from this value when they
    // are checked.
    QVPlayerPrefs::SetInt(PrefsKey::CardFront_red, 3);
    UICardSkin* panel = s.Open();
    auto& front = *panel->scriptCardFrontUI;
    for (int style = 0; style < 5; ++style)
        EXPECT_EQ(front.ItemOf(style)->red->activeSelf(), style == 3) << style;
    EXPECT_TRUE(panel->red1->activeSelf());
    // Drops whatever opening the panel has played and posted, so the checks below count only what
    // the previews cause.
    s.TakeSounds();
    s.TakePosted();
    auto* preview = OpenPreview(s, *panel, 4);
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::CardFront_red), 3) << "another style keeps it";
    s.Tap(preview->closeBtn.get());
    // Drops the sound of the close button, leaving only the tap on the preview button to be
    // counted at the end.
    s.TakeSounds();
    OpenPreview(s, *panel, 3);
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::CardFront_red), -1);
    EXPECT_FALSE(front.ItemOf(3)->red->activeSelf());
    // Covers both previews since the list was last emptied: style 4 posted nothing and style 3
    // exactly one message.
    EXPECT_EQ(s.TakePosted(), std::vector<std::string>{"New_Store_Red"});
    EXPECT_FALSE(panel->red1->activeSelf());
    EXPECT_EQ(s.TakeSounds(), 0) << "the preview button is silent";
}

}  // namespace
