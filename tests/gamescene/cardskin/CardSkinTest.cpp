/*
 * Checks the three pickers of the card appearance panel (fronts, backs, win animations) from
 * stored preferences to what is shown, and from a tap to what is stored, posted, logged and
 * sounded. Apart from the stored-back table, which needs only preferences, the tests run on a
 * CardSkinScene with a fresh store. State that should affect the first show is written before
 * Open. The Take calls return what happened since the previous one, so tests drain them just
 * before the tap they measure.
 */
#include <gtest/gtest.h>

#include "cardtable/GameSaveHelper.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/UIMessageBox.h"
#include "gamescene/cardskin/CardSkinFixture.h"
#include "gamescene/cardskin/UICardBackStyle.h"
#include "gamescene/cardskin/UICardBackStyleItem.h"
#include "gamescene/cardskin/UICardFrontStyle.h"
#include "gamescene/cardskin/UICardFrontStyleItem.h"
#include "gamescene/cardskin/UICardWinAni.h"
#include "gamescene/cardskin/UICardWinAniItem.h"
#include "petrooms/UIMaps.h"
#include "petrooms/UIRoomList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "profile/SettingManager.h"

using namespace Tervalo;
using QVSdk::QVPlayerPrefs;
using testsupport::CardSkinScene;

namespace {

// True only when the object and all its parents are active. Items on a closed tab therefore count
// as not shown, which is why tests switch tabs before looking at backs or win animations. An empty
// handle also gives false.
bool Shown(const platform::Handle<platform::SceneObject>& o) {
    return o.get() && o->activeInHierarchy();
}

// Item ids in the grid's order.
std::vector<std::string> GridOrder(const platform::SceneObject* grid) {
    std::vector<std::string> out;
    // The children come in sibling order, and each is named after its item id, so the names alone
    // give the layout.
    for (const auto& child : grid->children()) out.push_back(child->name());
    return out;
}

// Returns "(none)" when no OK-style box is up, so that a missing box can be told from a box with
// no text, which gives an empty string.
std::string MessageBoxText() {
    auto* view = QVSdk::UIManager::GetUIView(UIMessageBox::TemplateOf(UIMessageBoxStyle::OK));
    if (!view || !view->IsActive()) return "(none)";
    auto* box = dynamic_cast<UIMessageBox*>(view);
    return box && box->contentText ? box->contentText->text() : "";
}

struct Pickers {
    UICardFrontStyle* front;
    UICardBackStyle* back;
    UICardWinAni* win;
};

// Hands out raw pointers taken from the panel's handles; they must not be used after the scene is
// gone.
Pickers Of(UICardSkin* panel) {
    return {panel->scriptCardFrontUI.get(), panel->scriptCardBackUI.get(), panel->scriptCardWinAniUI.get()};
}

TEST(CardSkinTest, ANewPlayerSeesStyleZeroTheFirstBackAndTheFirstWinAnimationOwned) {
    CardSkinScene s;
    UICardSkin* panel = s.Open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(s.TakeSounds(), 0) << "the first page opens silently";
    // Tab objects 0, 1 and 2 stand for fronts, backs and win animations, here and in the tests
    // below.
    EXPECT_TRUE(Shown(panel->toggleGos[0]));
    EXPECT_FALSE(Shown(panel->toggleGos[1]));
    EXPECT_FALSE(Shown(panel->toggleGos[2]));
    const Pickers p = Of(panel);
    ASSERT_EQ(p.front->itemDict.size(), 5u);
    for (auto& [style, handle] : p.front->itemDict) {
        auto* item = handle.get();
        SCOPED_TRACE(style);
        // Style 0 is complete from the start without any card being granted; the other four begin
        // at no cards and are locked.
        EXPECT_EQ(item->curCardNumText->text(), style == 0 ? "52/52" : "0/52");
        EXPECT_FLOAT_EQ(item->progressImg->fillAmount(), style == 0 ? 1.0f : 0.0f);
        EXPECT_EQ(Shown(item->lockGO), style != 0);
        EXPECT_EQ(Shown(item->useImg), style == 0);
        EXPECT_EQ(Shown(item->selectedImage), style == 0);
        // Every item carries the artwork of all five styles and switches on only its own: item 3
        // shows picture 3 and hides 0, 1, 2 and 4.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(item->styleImgGo[static_cast<size_t>(i)]), i == style);
    }

    s.Tap(s.Find("Panel/Tabs/BackTab"));
    // The earlier TakeSounds moved the mark past the opening, so this one sound belongs to the tab
    // tap.
    EXPECT_EQ(s.TakeSounds(), 1);
    EXPECT_TRUE(Shown(panel->toggleGos[1]));
    EXPECT_FALSE(Shown(panel->toggleGos[0]));
    ASSERT_EQ(p.back->itemDict.size(), 9u);
    for (auto& [id, handle] : p.back->itemDict) {
        SCOPED_TRACE(id);
        const bool first = id == "Card-Back-BG-01";
        EXPECT_EQ(Shown(handle->mask), !first);
        EXPECT_EQ(Shown(handle->lockButton), !first);
        EXPECT_EQ(Shown(handle->useImg), first);
        EXPECT_EQ(handle->GetSelected(), first);
        // The picture's name must equal the item id; an item without a picture compares as empty
        // and fails.
        EXPECT_EQ(handle->bgImage->sprite() ? handle->bgImage->sprite()->name() : "", id);
    }
    EXPECT_EQ(GridOrder(p.back->gridTrans.get()).front(), "Card-Back-BG-01");

    s.Tap(s.Find("Panel/Tabs/WinAniTab"));
    ASSERT_EQ(p.win->itemDict.size(), 4u);
    EXPECT_EQ(GridOrder(p.win->gridTrans.get()),
              (std::vector<std::string>{"card_win_ani1", "card_win_ani2", "card_win_ani3", "card_win_ani4"}));
    for (auto& [id, handle] : p.win->itemDict) {
        const bool first = id == "card_win_ani1";
        EXPECT_EQ(Shown(handle->mask), !first) << id;
        EXPECT_EQ(handle->GetSelected(), first) << id;
        EXPECT_FALSE(Shown(handle->red)) << id;
    }
}

// The grants are made as 6 then 3, yet the grid shows Card-Back-BG-04 before Card-Back-BG-07: list
// order decides, not the order of winning. The first back leads although nothing granted it.
TEST(CardSkinTest, OwnedBacksStandFirstInListOrderAndLockedOnesFollow) {
    CardSkinScene s;
    GameSaveHelper::SetCardBackHave(6, true);
    GameSaveHelper::SetCardBackHave(3, true);
    s.Open();
    s.Tap(s.Find("Panel/Tabs/BackTab"));
    EXPECT_EQ(GridOrder(s.Find("Panel/Pages/BackPage/Grid")),
              (std::vector<std::string>{"Card-Back-BG-01", "Card-Back-BG-04", "Card-Back-BG-07",
                                        "Card-Back-BG-02", "Card-Back-BG-03", "Card-Back-BG-05",
                                        "Card-Back-BG-06", "Card-Back-BG-08", "Card-Back-BG-09"}));
}

// Taps on back items through the pointer: what is stored, posted, logged and cleared.
TEST(CardSkinTest, TappingBacks) {
    struct Case {
        const char* name;
        const char* tapped;
        const char* badge;  // "CardBack_red" before the tap
        // What the chosen-back preference reads after the tap; it stays empty when the tap changed
        // nothing.
        const char* storedAfter;
        const char* badgeAfter;
        std::vector<std::string> posted;
        std::vector<std::string> logged;
        bool lockMessage;
    };
    // Three outcomes of a tap: refused, chosen, or already in use. In the second row the back has
    // a badge, so the tap posts the style change first and the badge update after it; the
    // comparison is sensitive to that order. In the third row the badge goes, but nothing is
    // stored, posted or logged.
    const Case cases[] = {
        {"a locked back shows how to get it", "Card-Back-BG-05", "", "", "", {}, {}, true},
        {"an owned back becomes the back",
         "Card-Back-BG-03",
         "Card-Back-BG-03",
         "Card-Back-BG-03",
         "",
         {"Game_CardBackStyleChange", "New_Store_Red"},
         {"Setting_CardBackCard-Back-BG-03"},
         false},
        {"the selected back only clears its badge",
         "Card-Back-BG-01",
         "Card-Back-BG-01",
         "",
         "",
         {},
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardSkinScene s;
        // Index 2 is Card-Back-BG-03. With the first back, which needs no grant, it is the only
        // owned one, so Card-Back-BG-05 stays locked.
        GameSaveHelper::SetCardBackHave(2, true);
        QVPlayerPrefs::SetString(PrefsKey::CardBack_red, c.badge);
        UICardSkin* panel = s.Open();
        s.Tap(s.Find("Panel/Tabs/BackTab"));
        auto* item = panel->scriptCardBackUI->ItemOf(c.tapped);
        ASSERT_TRUE(item);
        // The badge names one back by id, so the item is lit only when that id is its own.
        EXPECT_EQ(Shown(item->red), std::string(c.badge) == c.tapped);
        // Drops the tab tap's sound and anything posted while opening, leaving only the effects of
        // the tap below.
        s.TakeSounds();
        s.TakePosted();
        s.Tap(&item->gameObject());
        EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::Setting_CardBackStyle), c.storedAfter);
        EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::CardBack_red), c.badgeAfter);
        EXPECT_FALSE(Shown(item->red));
        EXPECT_EQ(s.TakePosted(), c.posted);
        // The log was last cleared when the scene was built, so this also proves that opening the
        // panel and changing tabs log nothing.
        EXPECT_EQ(MyGameAnalytics::Sent(), c.logged);
        // Tapping the back already in use still clicks; only the locked one is silent and answers
        // with the message box.
        EXPECT_EQ(s.TakeSounds(), c.lockMessage ? 0 : 1);
        EXPECT_EQ(MessageBoxText(), c.lockMessage ? "Open star boxes to win it." : "(none)");
        if (!c.lockMessage) {
            EXPECT_TRUE(item->GetSelected());
            EXPECT_TRUE(Shown(item->useImg));
        }
    }
}

TEST(CardSkinTest, AChosenBackKeepsItsMarkAfterARefreshAndANewBuild) {
    {
        CardSkinScene s;
        GameSaveHelper::SetCardBackHave(4, true);
        UICardSkin* panel = s.Open();
        s.Tap(s.Find("Panel/Tabs/BackTab"));
        s.Tap(&panel->scriptCardBackUI->ItemOf("Card-Back-BG-05")->gameObject());
        s.Tap(s.Find("Panel/TopBar/CloseButton"));
        s.Open();
        // The pointer from the first show is used again, so the view must survive being closed. No
        // tab tap is needed, because a new show keeps the tab last chosen; otherwise the mark
        // would be hidden along with its page.
        auto* chosen = panel->scriptCardBackUI->ItemOf("Card-Back-BG-05");
        EXPECT_TRUE(Shown(chosen->useImg));
        EXPECT_FALSE(Shown(panel->scriptCardBackUI->ItemOf("Card-Back-BG-01")->useImg));
    }
}

TEST(CardSkinTest, TheStoredBackCountsOnlyWhenItIsAnOwnedBackOfTheList) {
    struct Case {
        const char* stored;
        int owned;  // a back granted beside the first, -1 none
        int frontStyle;
        const char* inUse;
    };
    // When the stored back does not count, the front style supplies one, numbered one higher:
    // style 3 gives Card-Back-BG-04. A valid choice wins over the style, as in the last row, where
    // style 4 would otherwise give Card-Back-BG-05.
    const Case cases[] = {
        {"", -1, 0, "Card-Back-BG-01"},
        {"", -1, 3, "Card-Back-BG-04"},
        {"Card-Back-BG-06", 5, 3, "Card-Back-BG-06"},
        {"Card-Back-BG-06", -1, 2, "Card-Back-BG-03"},  // not owned
        {"Card-Back-BG-99", -1, 0, "Card-Back-BG-01"},  // not in the list
        {"Card-Back-BG-01", -1, 4, "Card-Back-BG-01"},
    };
    for (const Case& c : cases) {
        // A new store for each row, so a back granted in one row is not still owned in the next.
        testsupport::PrefsOnDisk prefs;
        QVPlayerPrefs::SetString(PrefsKey::Setting_CardBackStyle, c.stored);
        if (c.owned >= 0) GameSaveHelper::SetCardBackHave(c.owned, true);
        EXPECT_EQ(SettingManager::GetCardBackInUse(c.frontStyle), c.inUse) << c.stored << " " << c.frontStyle;
    }
}

TEST(CardSkinTest, AFrontStyleWithSomeCardsShowsItsCountButCannotBeChosen) {
    CardSkinScene s;
    for (int n = 0; n < 10; ++n) GameSaveHelper::AddCardFrontStyleHaveCount(n);  // style 1 gets ten
    UICardSkin* panel = s.Open();
    auto* item = panel->scriptCardFrontUI->ItemOf(1);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->curCardNumText->text(), "10/52");
    // Ten of 52 cards fill about 0.19 of the bar; the tolerance allows for float rounding.
    EXPECT_NEAR(item->progressImg->fillAmount(), 10.0f / 52.0f, 1e-5);
    // The lock goes with the first cards, but only a full set can be chosen, so an unlocked item
    // may still refuse the tap.
    EXPECT_FALSE(Shown(item->lockGO));
    s.TakeSounds();
    s.TakePosted();
    s.Tap(item->selectedButton.get());
    EXPECT_EQ(s.TakeSounds(), 0);
    EXPECT_TRUE(s.TakePosted().empty());
    // Reading back the unlikely default -5 shows that the key was never written, which a default
    // of 0 could not tell from a stored style 0.
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::Setting_CardFrontStyle, -5), -5);
    EXPECT_FALSE(item->selected);
    EXPECT_TRUE(panel->scriptCardFrontUI->ItemOf(0)->selected);
}

TEST(CardSkinTest, ACompleteFrontStyleIsStoredAndAnnounced) {
    CardSkinScene s;
    // Cards 0 to 51 are each added once, which brings style 1 exactly to 52 and makes it
    // selectable.
    for (int n = 0; n < 52; ++n) GameSaveHelper::AddCardFrontStyleHaveCount(n);
    UICardSkin* panel = s.Open();
    auto* item = panel->scriptCardFrontUI->ItemOf(1);
    s.TakeSounds();
    s.TakePosted();
    s.Tap(item->selectedButton.get());
    EXPECT_EQ(s.TakeSounds(), 1);
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::Setting_CardFrontStyle), 1);
    EXPECT_EQ(s.TakePosted(), std::vector<std::string>{"Game_CardFrontStyleChange"});
    // The logged event is a fixed prefix followed by the style number.
    EXPECT_EQ(MyGameAnalytics::Sent(), std::vector<std::string>{"Setting_CardFront1"});
    EXPECT_TRUE(item->selected);
    EXPECT_TRUE(Shown(item->useImg));
    EXPECT_FALSE(Shown(panel->scriptCardFrontUI->ItemOf(0)->useImg));
}

// The picker holds styles 0 to 4 only. A stored style outside them must leave every item unmarked
// rather than fall back to marking style 0.
TEST(CardSkinTest, AStyleBeyondThePickerInUseMarksNoFrontItem) {
    for (int style : {5, 7, 8}) {
        CardSkinScene s;
        QVPlayerPrefs::SetInt(PrefsKey::Setting_CardFrontStyle, style);
        UICardSkin* panel = s.Open();
        for (auto& [st, handle] : panel->scriptCardFrontUI->itemDict) {
            EXPECT_FALSE(Shown(handle->useImg)) << style << " " << st;
            EXPECT_FALSE(handle->selected) << style << " " << st;
        }
    }
}

TEST(CardSkinTest, ALockedFrontStyleTellsHowToGetIt) {
    CardSkinScene s;
    UICardSkin* panel = s.Open();
    // The tap goes to the lock itself, not to the select button used for unlocked styles.
    s.Tap(panel->scriptCardFrontUI->ItemOf(3)->lockGO.get());
    EXPECT_EQ(MessageBoxText(), "Open star boxes to win it.");
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::Setting_CardFrontStyle, -5), -5);
}

// The new-cosmetic flag and its kind choose the tab of the next show.
TEST(CardSkinTest, TheNewCosmeticFlagPicksTheTab) {
    struct Case {
        bool flag;
        int index;
        int tab;
    };
    // Only kinds 2 and 3 lead away from the fronts: 2 opens the backs (tab 1) and 3 the win
    // animations (tab 2). Any other number, such as 7, opens tab 0.
    const Case cases[] = {{false, 0, 0}, {true, 3, 2}, {true, 2, 1},
                          {true, 0, 0},  {true, 1, 0}, {true, 7, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.flag) + " " + std::to_string(c.index));
        CardSkinScene s;
        QVPlayerPrefs::SetBool(PrefsKey::New_CardStyle_Red, c.flag);
        QVPlayerPrefs::SetInt(PrefsKey::New_CardStyle_RedIndex, c.index);
        UICardSkin* panel = s.Open();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Shown(panel->toggleGos[static_cast<size_t>(i)]), i == c.tab) << i;
        EXPECT_TRUE(panel->ToggleOf(c.tab)->isOn());
        // The default is true, so false can only come from a stored value: the show has used up
        // the flag.
        EXPECT_FALSE(QVPlayerPrefs::GetBool(PrefsKey::New_CardStyle_Red, true));
        // The next show keeps the tab last chosen.
        s.Tap(s.Find("Panel/TopBar/CloseButton"));
        s.TakeSounds();
        s.Open();
        // Restoring the tab must not sound like a tap on it; the closing tap's own sound was
        // drained above.
        EXPECT_EQ(s.TakeSounds(), 0);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Shown(panel->toggleGos[static_cast<size_t>(i)]), i == c.tab) << i;
    }
}

TEST(CardSkinTest, TabBadgesFollowTheRewardBadgesEvenWhileHidden) {
    CardSkinScene s;
    UICardSkin* panel = s.Open();
    EXPECT_FALSE(Shown(panel->red1));
    EXPECT_FALSE(Shown(panel->red2));
    EXPECT_FALSE(Shown(panel->red3));
    s.Tap(s.Find("Panel/TopBar/CloseButton"));
    QVPlayerPrefs::SetInt(PrefsKey::CardFront_red, 2);
    QVPlayerPrefs::SetString(PrefsKey::CardBack_red, "Card-Back-BG-04");
    QVPlayerPrefs::SetInt(PrefsKey::CardWinAni_red, 1);
    // Posted after all three keys are written, so that a listener reading them finds the new
    // badges together.
    EventManager::Instance().PostMessage(MsgType::New_Store_Red);
    // Looks at each badge's own switch, because the panel is closed and Shown would be false
    // whatever the badge's state.
    EXPECT_TRUE(panel->red1->activeSelf());
    EXPECT_TRUE(panel->red2->activeSelf());
    EXPECT_TRUE(panel->red3->activeSelf());
}

TEST(CardSkinTest, TheBottomBarAndTheWaysOut) {
    struct Case {
        const char* button;
        bool hides;
        const char* opens;  // a screen, or the message box's text
    };
    // Three ways close the panel; the other four buttons leave it open beneath a screen or a
    // message box.
    const Case cases[] = {
        {"Panel/TopBar/CloseButton", true, ""},
        {"Mask", true, ""},
        {"Panel/Bottom/StartButton", true, ""},
        {"Panel/Bottom/RoomButton", false, UIRoomList::kViewName},
        {"Panel/Bottom/MapButton", false, UIMaps::kViewName},
        {"Panel/Bottom/StoreButton", false, "Coming soon!"},
        {"Panel/Bottom/BackpackButton", false, "Coming soon!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        CardSkinScene s;
        UICardSkin* panel = s.Open();
        s.TakeSounds();
        s.TakePosted();
        platform::SceneObject* button = s.Find(c.button);
        // The panel covers the middle of the mask, so an ordinary tap on the mask could land on
        // the panel. The press goes ten pixels outside the panel's edge, halfway along its width.
        if (std::string(c.button) == "Mask") {
            // A tap on the dark edge around the panel.
            const platform::Rect r = platform::RectTransformUtility::RectToScreenSpace(
                platform::RectTransform::Of(*s.Find("Panel")), nullptr);
            auto& input = platform::EventSystem::Instance();
            input.PointerDown(-1, {r.x + r.w / 2, r.y - 10});
            testsupport::StepFrames(1);
            input.PointerUp(-1, {r.x + r.w / 2, r.y - 10});
            testsupport::StepFrames(1);
        } else {
            s.Tap(button);
        }
        EXPECT_EQ(s.TakeSounds(), 1);
        EXPECT_EQ(panel->IsActive(), !c.hides);
        // New_cardStyle is posted only when the panel closes; opening something over it posts
        // nothing.
        EXPECT_EQ(s.TakePosted(),
                  c.hides ? std::vector<std::string>{"New_cardStyle"} : std::vector<std::string>{});
        const std::string opens = c.opens;
        if (opens == UIRoomList::kViewName || opens == UIMaps::kViewName) {
            auto* view = QVSdk::UIManager::GetUIView(opens);
            ASSERT_TRUE(view);
            EXPECT_TRUE(view->IsActive());
            // The two screens keep their way back under different paths. Closing either must
            // reveal the panel still active.
            s.Tap(view->gameObject().Find(opens == UIRoomList::kViewName ? "Panel/Top/BackButton"
                                                                         : "Panel/TopBar/CloseButton"));
            EXPECT_FALSE(view->IsActive());
            EXPECT_TRUE(panel->IsActive());
        } else if (!opens.empty()) {
            EXPECT_EQ(MessageBoxText(), opens);
        }
    }
}

// The badge of a won win animation sits on the item at the list position the star box stored.
TEST(CardSkinTest, TheWinAnimationBadgeNamesAListPosition) {
    struct Case {
        int stored;  // "CardWinAni_red"; -2: never stored
        int lit;     // the item position with the badge, -1 none
    };
    // The list has four positions, 0 to 3. A stored 2 lights the third item, while -1, 4 and 7
    // light neither an item nor the tab.
    const Case cases[] = {{-2, -1}, {-1, -1}, {0, 0}, {2, 2}, {3, 3}, {4, -1}, {7, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        CardSkinScene s;
        // Makes the other three animations owned as well, so that no tap below is stopped by a
        // lock.
        for (int i = 1; i < 4; ++i) GameSaveHelper::SetCardWinAniHave(i, true);
        if (c.stored != -2) QVPlayerPrefs::SetInt(PrefsKey::CardWinAni_red, c.stored);
        UICardSkin* panel = s.Open();
        EXPECT_EQ(Shown(panel->red3), c.lit >= 0);
        s.Tap(s.Find("Panel/Tabs/WinAniTab"));
        const auto& list = UICardWinAni::WinAniList();
        for (size_t i = 0; i < list.size(); ++i)
            EXPECT_EQ(Shown(panel->scriptCardWinAniUI->ItemOf(list[i])->red), static_cast<int>(i) == c.lit)
                << i;
        if (c.lit < 0) continue;
        s.TakeSounds();
        s.Tap(&panel->scriptCardWinAniUI->ItemOf(list[static_cast<size_t>(c.lit)])->gameObject());
        // Clearing writes -1; the default 9 would show up if the key had been removed instead.
        // Position 0 is cleared too, although that animation is already in use.
        EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::CardWinAni_red, 9), -1);
        EXPECT_FALSE(Shown(panel->scriptCardWinAniUI->ItemOf(list[static_cast<size_t>(c.lit)])->red));
        EXPECT_EQ(s.TakeSounds(), 0) << "the win-animation picker is silent";
    }
}

TEST(CardSkinTest, WinAnimations) {
    struct Case {
        const char* tapped;
        const char* storedAfter;
        std::vector<std::string> logged;
        bool lockMessage;
    };
    // Only the second animation is granted below, so the third is refused. Tapping the first
    // stores and logs nothing, because it is already in use.
    const Case cases[] = {
        {"card_win_ani3", "", {}, true},
        {"card_win_ani2", "card_win_ani2", {"Setting_ShipWinAnimcard_win_ani2"}, false},
        {"card_win_ani1", "", {}, false},  // already in use
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapped);
        CardSkinScene s;
        GameSaveHelper::SetCardWinAniHave(1, true);
        UICardSkin* panel = s.Open();
        s.Tap(s.Find("Panel/Tabs/WinAniTab"));
        auto* item = panel->scriptCardWinAniUI->ItemOf(c.tapped);
        s.Tap(&item->gameObject());
        EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::Setting_CardWinAni), c.storedAfter);
        EXPECT_EQ(MyGameAnalytics::Sent(), c.logged);
        EXPECT_EQ(MessageBoxText(), c.lockMessage ? "Open star boxes to win it." : "(none)");
        if (!c.lockMessage) {
            EXPECT_TRUE(item->GetSelected());
        }
    }
}

}  // namespace
