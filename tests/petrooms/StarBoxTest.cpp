/*
 * Checks what the three slots of a star box pay for a given stored state, what collecting the box
 * writes, and how its opening clip moves and looks. Most tests store preferences, call Open with a
 * box number and read the component's fields, since Open runs the opening step directly; the clip
 * and picture tests step frames instead. The preference store, clock, random engine and player
 * account are shared by the whole process, so they are set up for each fixture test, and a test
 * that loops over cases clears the store between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/GameRandom.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/ScreenFixture.h"
#include "foundation/UIButtonTools.h"
#include "petrooms/AnimEvents.h"
#include "petrooms/PetSceneHost.h"
#include "platform/anim/Animation.h"
#include "platform/json/Json.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Renderer.h"
#include "platform/res/Resources.h"
#include "platform/templates/Template.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/LocalClock.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "profile/PlayerAccount.h"
#include "support/Frames.h"
#include "support/ReferencePicture.h"
#include "support/TempDir.h"

using namespace Tervalo;
using QVSdk::QVPlayerPrefs;
using Type = AnimEvents::GetBoxType;

namespace {

// The table view's state as the game scene would tell it.
class TableView : public PetSceneHost {
public:
    bool open = false;
    bool IsGameUIOpen() override { return open; }
    void OpenGameUI() override {}
    void CloseGameUI() override {}
    bool CheckGuide_UseWindow() override { return false; }
    void OpenGuidePage(const UDGuideConfig&) override {}
    std::optional<LevelUpData> GetCurLevelUpDate(int) override { return std::nullopt; }
};

// Writes an ownership record as a JSON array of "1" and "0" strings. An entry is "1" when its
// index is below owned and not listed in except: Owned(4, 4, {1}) gives 1, 0, 1, 1, and Owned(11,
// 1) owns entry 0 alone.
std::string Owned(int count, int owned, std::vector<int> except = {}) {
    std::vector<std::string> list;
    for (int i = 0; i < count; ++i) {
        const bool free = std::find(except.begin(), except.end(), i) != except.end();
        list.push_back(i < owned && !free ? "1" : "0");
    }
    return platform::WriteJson(list);
}

// Five front styles: style 0 whole, style 1 every card but the given ones (none: every card), the rest empty.
std::string Fronts(std::vector<int> styleOneMissing, bool allWhole = false) {
    // Joins the card ids 0 to 51 with bars, skipping the missing ones. The separator depends on
    // whether something has been written, not on the id, so leaving out id 0 gives a list that
    // starts cleanly with 1.
    auto whole = [](std::vector<int> missing) {
        std::string out;
        for (int id = 0; id < 52; ++id) {
            if (std::find(missing.begin(), missing.end(), id) != missing.end()) continue;
            if (!out.empty()) out += "|";
            out += std::to_string(id);
        }
        return out;
    };
    if (allWhole) return whole({}) + "," + whole({}) + "," + whole({}) + "," + whole({}) + "," + whole({});
    // Four commas in all make five fields, the last three of them empty. With allWhole set, the
    // list of missing cards is ignored.
    return whole({}) + "," + whole(styleOneMissing) + ",,,";
}

// The box placed on a small screen on a fixed clock, with the random engine seeded and a store on disk.
class StarBoxTest : public ::testing::Test {
protected:
    StarBoxTest() {
        // The file sits in the fixture's own directory, so a test can open it again later to stand
        // for a new run of the app.
        platform::PrefStore::Instance().Open(dir / "prefs.json");
        platform::Time::Reset();
        using namespace std::chrono;
        platform::LocalClock::Set(local_days{2026y / January / 5} + 10h);
        GameRandom::Seed(48);
        PetSceneHost::Provide([this]() -> PetSceneHost& { return table; });
        QVSdk::ScreenTemplates::RegisterTypes();
        AnimEvents::RegisterTemplateType();
        LocalizationManager::SetLanguage("English");
        scene.canvas->referenceResolution = {1080, 1920};
        scene.canvas->UpdateLayout();
        scene.Begin();
        // The account is process-wide and one test writes iCurStar, so it is cleared both here and
        // in the destructor.
        PlayerAccount::Current() = PlayerAccount{};
        for (auto name : {MsgType::New_cardStyle, MsgType::AddCoin_HomepageAni})
            EventManager::Instance().AddListener(
                name,
                [posted = posted, name](const EventManager::Message& m) {
                    const int* amount = m.Data<int>();
                    posted->push_back(std::string(name) + (amount ? " " + std::to_string(*amount) : ""));
                },
                true);
    }
    ~StarBoxTest() override {
        PetSceneHost::Provide(nullptr);
        PlayerAccount::Current() = PlayerAccount{};
        // This event is static, so handlers left on it would still be called in the next test.
        AnimEvents::changeStarNum.RemoveAllListeners();
        platform::LocalClock::UseSystem();
        platform::Time::Reset();
        // Members are destroyed after this body, so dir is still alive when the store is reset.
        platform::PrefStore::Instance().Reset();
    }

    AnimEvents& Place() {
        auto* root = platform::Template::Instantiate(AnimEvents::kTemplate, scene.canvasObject);
        // A fatal ASSERT cannot be used here, because it returns void and this function returns a
        // reference.
        EXPECT_NE(root, nullptr);
        return *root->GetComponent<AnimEvents>();
    }
    // Opens box number n by its step alone (the clip is not stepped).
    AnimEvents& Open(int box) {
        // The stored count is the number of boxes already collected, so opening box 5 means
        // storing 4.
        QVPlayerPrefs::SetInt(PrefsKey::GetStarCardCount, box - 1);
        AnimEvents& b = Place();
        b.PlayBox_Start();
        return b;
    }
    // The fallback -99 marks an absent key, which lets a test tell "never written" from a stored
    // 0.
    static int Int(std::string_view key, int fallback = -99) { return QVPlayerPrefs::GetInt(key, fallback); }
    static bool IsCoin(int amount) {
        return std::find(AnimEvents::coinArr.begin(), AnimEvents::coinArr.end(), amount) !=
               AnimEvents::coinArr.end();
    }
    static std::string SpriteOf(const platform::Handle<platform::Image>& image) {
        // A missing image and an image without a sprite both read as an empty name.
        return image && image->sprite() ? image->sprite()->name() : "";
    }
    static std::string TextOf(const platform::Handle<platform::Text>& t) { return t ? t->text() : "?"; }

    testsupport::TempDir dir;
    testsupport::ScreenScene scene;
    TableView table;
    std::shared_ptr<std::vector<std::string>> posted = std::make_shared<std::vector<std::string>>();
};

TEST_F(StarBoxTest, TheFirstBoxPaysAHundredInEverySlotAndNoCosmetic) {
    AnimEvents& box = Open(1);
    EXPECT_EQ(box.iLeftCoin, 100);
    EXPECT_EQ(box.iMiddleCoin, 100);
    EXPECT_EQ(box.iRightCoin, 100);
    EXPECT_EQ(box.getObjType, Type::coin);
    EXPECT_EQ(TextOf(box.leftText), "100");
    EXPECT_EQ(TextOf(box.middleText), "100");
    EXPECT_EQ(TextOf(box.rightText), "100");
    EXPECT_TRUE(box.rightCoinsGo->activeSelf());
    EXPECT_FALSE(box.rightCardGo->activeSelf());
    // The face and win-animation badges are ints, so an absent one reads -99; the back badge holds
    // a picture name and is read as a string.
    for (auto key : {PrefsKey::CardFront_red, PrefsKey::CardWinAni_red}) EXPECT_EQ(Int(key), -99) << key;
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::CardBack_red), "");
}

// What the right slot of one box pays, from a stored state: the schedule of backs and win animations, the
// faces in between, and coins whenever the try has nothing left to grant.
TEST_F(StarBoxTest, TheRightSlotFollowsTheScheduleAndPaysCoinsWhenNothingIsLeft) {
    // start and isCardBack are what the store must hold after the box has opened, not what the
    // case starts from.
    struct Case {
        const char* name;
        std::function<void()> store;
        int box;
        Type type;
        int start, isCardBack;  // "GetCard_Back_Win_Start" and "Is_CardBack" after (-99: absent)
    };
    // A scheduled box falls due at start plus count: schedule(10, 20, true) makes box 30 due and
    // leaves 29 an ordinary box, and schedule(10, 25, false) makes box 35 due. backFirst says
    // which of the two kinds is tried first.
    auto schedule = [](int start, int count, bool backFirst) {
        QVPlayerPrefs::SetInt(PrefsKey::GetCard_Back_Win_Start, start);
        QVPlayerPrefs::SetInt(PrefsKey::GetCard_Back_Win_Count, count);
        QVPlayerPrefs::SetBool(PrefsKey::Is_CardBack, backFirst);
    };
    auto allBacks = [] { QVPlayerPrefs::SetString(PrefsKey::Card_Back_Style, Owned(11, 11)); };
    auto allWinAnis = [] { QVPlayerPrefs::SetString(PrefsKey::Card_Win_Ani, Owned(4, 4)); };
    // A scheduled box that grants something moves the start to its own number and stores the other
    // kind as next, so a back leaves Is_CardBack at 0 and a win animation leaves it at 1. If the
    // first kind is all owned, the other is tried in the same box. If both are, coins are paid and
    // the stored start stays at 10, so nothing of the schedule moves.
    const Case cases[] = {
        {"box 5 tries a back", [] {}, 5, Type::cardBack, -99, -99},
        {"box 5 with every back owned pays coins", allBacks, 5, Type::coin, -99, -99},
        {"box 10 grants a win animation and starts the schedule", [] {}, 10, Type::victoryAni, 10, -99},
        {"box 10 with every win animation owned pays coins, no schedule", allWinAnis, 10, Type::coin, -99,
         -99},
        {"an ordinary box tries a face", [] {}, 7, Type::cardFront, -99, -99},
        {"a scheduled back-first box grants a back, a win animation next", [&] { schedule(10, 20, true); },
         30, Type::cardBack, 30, 0},
        {"back-first with every back owned grants a win animation, a back next",
         [&] {
             schedule(10, 20, true);
             allBacks();
         },
         30, Type::victoryAni, 30, 1},
        {"win-first with every win animation owned falls back to a back",
         [&] {
             schedule(10, 25, false);
             allWinAnis();
         },
         35, Type::cardBack, 35, 0},
        {"neither left: coins, the schedule as it was",
         [&] {
             schedule(10, 20, true);
             allBacks();
             allWinAnis();
         },
         30, Type::coin, 10, 1},
        {"a box off the schedule tries a face", [&] { schedule(10, 20, true); }, 29, Type::cardFront, 10, 1},
        {"every front style complete pays coins",
         [] { QVPlayerPrefs::SetString(PrefsKey::Card_Front_StyleCount, Fronts({}, true)); }, 7, Type::coin,
         -99, -99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Grants, badges and the schedule of the previous case would steer this one, so the store
        // is emptied before the case writes its own state.
        platform::PrefStore::Instance().DeleteAll();
        c.store();
        AnimEvents& box = Open(c.box);
        EXPECT_EQ(box.getObjType, c.type);
        EXPECT_TRUE(IsCoin(box.iLeftCoin));
        EXPECT_TRUE(IsCoin(box.iMiddleCoin));
        if (c.type == Type::coin)
            EXPECT_TRUE(IsCoin(box.iRightCoin)) << box.iRightCoin;
        else
            EXPECT_EQ(box.iRightCoin, 0);
        // The right slot shows either its coins or its card, and the two objects must be opposite
        // in every case.
        EXPECT_EQ(box.rightCoinsGo->activeSelf(), c.type == Type::coin);
        EXPECT_EQ(box.rightCardGo->activeSelf(), c.type != Type::coin);
        EXPECT_EQ(Int(PrefsKey::GetCard_Back_Win_Start), c.start);
        EXPECT_EQ(Int(PrefsKey::Is_CardBack), c.isCardBack);
        // Holds only where this box itself started or renewed the schedule. The gap to the next
        // scheduled box is then drawn anew, from 20 to 30 boxes.
        if (c.start != -99 && c.start == c.box) {
            EXPECT_GE(Int(PrefsKey::GetCard_Back_Win_Count), 20);
            EXPECT_LE(Int(PrefsKey::GetCard_Back_Win_Count), 30);
        }
        // The box is hidden and not destroyed, so the boxes of earlier cases remain under the
        // canvas, inactive.
        box.gameObject().SetActive(false);
    }
}

// With every back and win animation owned, boxes 5 and 10 pay coins and the others try a face. The
// store is kept from box to box, so a late retry would show up as coins in place of a face.
// Running to 45 goes past box 40, the latest at which a schedule begun at box 10 could fall due.
TEST_F(StarBoxTest, AFailedFifthOrTenthBoxIsNotTriedAgainLater) {
    QVPlayerPrefs::SetString(PrefsKey::Card_Back_Style, Owned(11, 11));
    QVPlayerPrefs::SetString(PrefsKey::Card_Win_Ani, Owned(4, 4));
    for (int n = 2; n <= 45; ++n) {
        AnimEvents& box = Open(n);
        const Type expected = n == 5 || n == 10 ? Type::coin : Type::cardFront;
        EXPECT_EQ(box.getObjType, expected) << "box " << n;
        box.gameObject().SetActive(false);
    }
    EXPECT_EQ(Int(PrefsKey::GetCard_Back_Win_Start), -99);
}

TEST_F(StarBoxTest, TheRightSlotShowsTheWonPictureAndItsBadge) {
    struct Case {
        const char* name;
        std::function<void()> store;
        int box;
        std::string shown;  // the sprite on the card picture, or on the win-animation picture
        // Left empty where no cosmetic can be won; the loop then checks for coins and skips the
        // pictures.
        std::string_view badgeKey;
        std::string badge;
    };
    // Each record leaves at most one prize within reach, so the outcome does not hang on the
    // random draw. In the face cases style 1 is one card short and that card is won although
    // styles 2 to 4 are empty, so the earlier style is filled first. The sprite shown need not
    // carry the name CardFaceName builds: id 0 of style 1 is named with s2 but shows an s1 sprite,
    // while the king, id 12, shows its s2 one.
    const Case cases[] = {
        {"card id 0 of style 1: the ace's own picture",
         [] { QVPlayerPrefs::SetString(PrefsKey::Card_Front_StyleCount, Fronts({0})); }, 7,
         "Card-Spades-A-s1", PrefsKey::CardFront_red, "1"},
        {"card id 22 of style 1: the ten of hearts",
         [] { QVPlayerPrefs::SetString(PrefsKey::Card_Front_StyleCount, Fronts({22})); }, 7,
         "Card-Hearts-10-s1", PrefsKey::CardFront_red, "1"},
        {"a court card of style 1 has its own face",
         [] { QVPlayerPrefs::SetString(PrefsKey::Card_Front_StyleCount, Fronts({12})); }, 7,
         "Card-Spades-K-s2", PrefsKey::CardFront_red, "1"},
        {"back 2", [] { QVPlayerPrefs::SetString(PrefsKey::Card_Back_Style, Owned(11, 11, {2})); }, 5,
         "Card-Back-BG-03", PrefsKey::CardBack_red, "Card-Back-BG-03"},
        {"the last entries of the back record are never won",
         [] {
             QVPlayerPrefs::SetString(PrefsKey::Card_Back_Style, Owned(11, 11, {9, 10}));
         },
         5,
         "",
         {},
         ""},
        {"win animation 1", [] { QVPlayerPrefs::SetString(PrefsKey::Card_Win_Ani, Owned(4, 4, {1})); }, 10,
         "card_shape2", PrefsKey::CardWinAni_red, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::PrefStore::Instance().DeleteAll();
        c.store();
        AnimEvents& box = Open(c.box);
        if (c.badgeKey.empty()) {
            EXPECT_EQ(box.getObjType, Type::coin);
            continue;
        }
        const bool winAni = box.getObjType == Type::victoryAni;
        EXPECT_EQ(SpriteOf(winAni ? box.rightAnimationImg : box.rightCardImg), c.shown);
        // The card picture and the win-animation picture share the right slot, so the one in use
        // must be active and the other hidden.
        EXPECT_TRUE((winAni ? box.rightAnimationImg : box.rightCardImg)->gameObject().activeSelf());
        EXPECT_FALSE((winAni ? box.rightCardImg : box.rightAnimationImg)->gameObject().activeSelf());
        // The back badge is stored as a picture name and the other two as ints, so both are turned
        // into strings for one comparison. A missing int reads as -1 and cannot match an expected
        // "1".
        const std::string stored = c.badgeKey == PrefsKey::CardBack_red
                                       ? QVPlayerPrefs::GetString(c.badgeKey)
                                       : std::to_string(QVPlayerPrefs::GetInt(c.badgeKey, -1));
        EXPECT_EQ(stored, c.badge);
        box.gameObject().SetActive(false);
    }
}

// A card id is thirteen times the suit plus the rank, with suits in the order spades, hearts,
// clubs, diamonds and the ace as rank 0. Id 22 is 13 + 9, the ten of hearts, and id 36 is 26 + 10,
// the jack of clubs. Styles, backs and win animations count from 0 in the code and from 1 in the
// names, and back numbers are padded to two digits, so back 2 is 03 and back 9 is 10.
TEST_F(StarBoxTest, PictureNamesFollowTheCardIdsAndIndexes) {
    EXPECT_EQ(AnimEvents::CardFaceName(0, 1), "Card-Spades-A-s2");
    EXPECT_EQ(AnimEvents::CardFaceName(22, 1), "Card-Hearts-10-s2");
    EXPECT_EQ(AnimEvents::CardFaceName(36, 0), "Card-Clubs-J-s1");
    EXPECT_EQ(AnimEvents::CardFaceName(51, 4), "Card-Diamonds-K-s5");
    EXPECT_EQ(AnimEvents::CardBackName(2), "Card-Back-BG-03");
    EXPECT_EQ(AnimEvents::CardBackName(9), "Card-Back-BG-10");
    EXPECT_EQ(AnimEvents::WinAniName(3), "card_shape4");
}

TEST_F(StarBoxTest, NoSlotEverPays28AndTheAmountsComeFromTheList) {
    // With every face owned, box 7 pays coins in the right slot too, so each round yields three
    // amounts and the loop gathers 300.
    QVPlayerPrefs::SetString(PrefsKey::Card_Front_StyleCount, Fronts({}, true));
    std::vector<int> seen;
    for (int i = 0; i < 100; ++i) {
        AnimEvents& box = Open(7);
        for (int amount : {box.iLeftCoin, box.iMiddleCoin, box.iRightCoin}) {
            EXPECT_TRUE(IsCoin(amount)) << amount;
            seen.push_back(amount);
        }
        box.gameObject().SetActive(false);
        // Without this the next round would find box 7 already opened and show the stored amounts
        // again instead of drawing new ones.
        QVPlayerPrefs::DeleteKey(AnimEvents::kOpenedBoxKey);
    }
    // The opposite check: every listed amount must turn up at least once among the draws, which
    // the fixed seed makes repeatable.
    for (int amount : AnimEvents::coinArr)
        EXPECT_NE(std::find(seen.begin(), seen.end(), amount), seen.end()) << amount << " never drawn";
}

TEST_F(StarBoxTest, CollectingPaysTheCoinsAndAdvancesTheCountersTogetherOnDisk) {
    struct Case {
        const char* name;
        int getStarCount, totalStar, boxesBefore;
        bool tableOpen;
        int totalAfter, getStarCountAfter;
    };
    // With two boxes counted and a need of 3, the next box sets GetStarCount back to 0 and raises
    // TotalStar to 4. Starting from 0 or 1, the count goes up by one and the need stays at 3.
    const Case cases[] = {
        {"the third box of three raises the need to four", 2, 3, 6, true, 4, 0},
        {"an earlier box only counts", 0, 3, 1, true, 3, 1},
        {"outside the table the home page is asked to pay", 1, 3, 0, false, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::PrefStore::Instance().DeleteAll();
        posted->clear();
        QVPlayerPrefs::SetInt(PrefsKey::Coin, 50);
        QVPlayerPrefs::SetInt(PrefsKey::CurStar, c.totalStar);
        QVPlayerPrefs::SetInt(PrefsKey::TotalStar, c.totalStar);
        QVPlayerPrefs::SetInt(PrefsKey::GetStarCount, c.getStarCount);
        // The starting values are put on disk first, so any difference found after the file is
        // opened again was written by the tap.
        QVPlayerPrefs::Save();
        table.open = c.tableOpen;
        PlayerAccount::Current().iCurStar = c.totalStar;
        std::vector<int> raised;
        // The handler refers to a vector local to this round, so it is removed by its id before
        // the round ends.
        const auto id = AnimEvents::changeStarNum.AddListener([&](int coins) { raised.push_back(coins); });
        AnimEvents& box = Open(c.boxesBefore + 1);
        // Added up before the tap, so the expected payment comes from what the box showed when it
        // opened.
        const int coins = box.iLeftCoin + box.iMiddleCoin + box.iRightCoin;
        box.Btn_to_Click();
        AnimEvents::changeStarNum.RemoveListener(id);
        EXPECT_FALSE(box.gameObject().activeSelf());
        // Comparing with a one-element list also proves that the event was raised once, with the
        // sum of all three slots.
        EXPECT_EQ(raised, std::vector<int>{coins});
        EXPECT_EQ(PlayerAccount::Current().iCurStar, 0);
        // A fresh run reads what the tap stored: the flush took all of it.
        platform::PrefStore::Instance().Open(dir / "prefs.json");
        EXPECT_EQ(Int(PrefsKey::CurStar), 0);
        EXPECT_EQ(Int(PrefsKey::TotalStar), c.totalAfter);
        EXPECT_EQ(Int(PrefsKey::GetStarCount), c.getStarCountAfter);
        EXPECT_EQ(Int(PrefsKey::GetStarCardCount), c.boxesBefore + 1);
        // The record of the opened box has to go with the tap, or it would outlive the box it
        // describes.
        EXPECT_FALSE(QVPlayerPrefs::HasKey(AnimEvents::kOpenedBoxKey));
        // With the table open the coins are added to the stored total at once. Otherwise the total
        // stays at 50 and the amount travels in the AddCoin_HomepageAni message, so the coins are
        // never counted in both places.
        EXPECT_EQ(Int(PrefsKey::Coin), c.tableOpen ? 50 + coins : 50);
        // Taken from the box itself: boxes 7 and 2 try a face, while the last case opens box 1,
        // which pays only coins and so posts no New_cardStyle.
        const bool cosmetic = box.getObjType != Type::coin;
        std::vector<std::string> expected;
        if (cosmetic) expected.push_back("New_cardStyle");
        if (!c.tableOpen) expected.push_back("AddCoin_HomepageAni " + std::to_string(coins));
        // The order counts as well: the cosmetic message comes before the coin message.
        EXPECT_EQ(*posted, expected);
        EXPECT_EQ(QVPlayerPrefs::GetBool(PrefsKey::New_CardStyle_Red), cosmetic);
        if (cosmetic) {
            // The red-dot index is the prize type's enum value, not the index of the prize won.
            EXPECT_EQ(Int(PrefsKey::New_CardStyle_RedIndex), static_cast<int>(box.getObjType));
        }
    }
}

TEST_F(StarBoxTest, ABoxOpenedAgainBeforeItIsCollectedGrantsItsCosmeticOnce) {
    // Only back 0 is owned, so several backs are still free and a second draw could pick a
    // different one. Getting the same back again therefore points to the stored record being
    // reused.
    QVPlayerPrefs::SetString(PrefsKey::Card_Back_Style, Owned(11, 1));
    AnimEvents& first = Open(5);
    ASSERT_EQ(first.getObjType, Type::cardBack);
    const int back = first.prizeIndex();
    const std::vector<int> coins{first.iLeftCoin, first.iMiddleCoin, first.iRightCoin};
    // Read after the first opening, so it already includes the new back; an unchanged string later
    // means that no further back was granted.
    const std::string owned = QVPlayerPrefs::GetString(PrefsKey::Card_Back_Style);
    first.gameObject().SetActive(false);
    // The app quits before the tap: the next run opens the same box.
    platform::PrefStore::Instance().Open(dir / "prefs.json");
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::Card_Back_Style), owned) << "the grant reached disk";
    // The box was never collected, so its number is still 5 and the stored record applies to it.
    AnimEvents& again = Open(5);
    EXPECT_EQ(again.getObjType, Type::cardBack);
    EXPECT_EQ(again.prizeIndex(), back);
    EXPECT_EQ((std::vector<int>{again.iLeftCoin, again.iMiddleCoin, again.iRightCoin}), coins);
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::Card_Back_Style), owned) << "nothing granted twice";
    EXPECT_EQ(SpriteOf(again.rightCardImg), AnimEvents::CardBackName(back));
    // Collecting ends the life of the record, which is what lets box 6 be drawn on its own.
    again.Btn_to_Click();
    // The next box draws afresh.
    AnimEvents& next = Open(6);
    EXPECT_EQ(next.getObjType, Type::cardFront);
}

TEST_F(StarBoxTest, TheClipOpensTheBoxFliesEachCardInOneSecondAndShowsTheButton) {
    testsupport::SoundOnSettings sound;
    testsupport::LogCapture log;
    auto& box = Place();
    auto* clip = box.gameObject().GetComponent<platform::Animation>();
    ASSERT_NE(clip, nullptr);
    // Turns seconds into whole frames at 60 a second, rounding up. The small subtraction keeps a
    // product that lands a hair above a whole number from adding a frame, so 0.7 s is 42 frames
    // and 1.4 s is 84.
    const auto frames = [](double seconds) { return static_cast<int>(std::ceil(seconds * 60 - 1e-6)); };
    // The end points are read in the order the cards fly, left, middle, right, so ends[i] belongs
    // to flight i.
    std::vector<platform::Vec3> ends;
    for (auto* end : {box.leftEndTr.get(), box.middleEndTr.get(), box.rightEndTr.get()})
        ends.push_back(end->position());
    // Left flies out at 0.7 s, middle at 0.9 s, right at 1.1 s (the clip's events).
    testsupport::StepFrames(frames(0.7) + 1);
    ASSERT_EQ(box.lisIndex.size(), 1u);
    EXPECT_FALSE(box.buttonGo->activeSelf());
    // lisIndex grows by one entry per flight and names the card in lisGos that flies at that step.
    // Which card goes first is not fixed, so the checks go by step and not by place in lisGos.
    auto card = [&](size_t step) { return box.lisGos[static_cast<size_t>(box.lisIndex[step])].get(); };
    // The card has only just set off and is still small; it grows to full size on the way.
    EXPECT_LT(platform::RectTransform::Of(*card(0)).localScale().x, 0.2f);
    // This reaches 103 frames, about 1.72 s, just past the landing of the left card at 1.7 s.
    testsupport::StepFrames(frames(1.0));
    auto& left = platform::RectTransform::Of(*card(0));
    EXPECT_NEAR(left.position().x, ends[0].x, 0.5);
    EXPECT_NEAR(left.position().y, ends[0].y, 0.5);
    EXPECT_NEAR(left.localScale().x, 1.0f, 1e-4);
    // Now at 187 frames, about 3.12 s, well past the landing of the right card at 2.1 s.
    testsupport::StepFrames(frames(1.4));
    ASSERT_EQ(box.lisIndex.size(), 3u);
    std::vector<int> places = box.lisIndex;
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<int>{0, 1, 2})) << "each card flies once";
    for (size_t i = 0; i < 3; ++i) {
        auto& r = platform::RectTransform::Of(*card(i));
        EXPECT_NEAR(r.position().x, ends[i].x, 0.5) << i;
        EXPECT_NEAR(r.position().y, ends[i].y, 0.5) << i;
    }
    EXPECT_TRUE(box.buttonGo->activeSelf());
    // Waiting for the tap, the box asks for no frame: its clip has ended and its sparks have died out.
    testsupport::StepFrames(frames(1.5));
    // The result of this call is dropped, so the check below concerns only the single frame
    // stepped after it.
    platform::FrameDemand::Take();
    testsupport::StepFrames(1);
    EXPECT_FALSE(platform::FrameDemand::Take().everyFrame);
    // With the table open the payment lands in the stored total, where it can be read right after
    // the tap.
    table.open = true;
    QVPlayerPrefs::SetInt(PrefsKey::Coin, 0);
    ASSERT_TRUE(QVSdk::UIButtonTools::Click(box.buttonGo.get()));
    // A second tap reaching the button before it hides pays nothing more.
    box.Btn_to_Click();
    // No count was stored, so this is box 1 with 100 in each of its three slots. A second payment
    // would give 600 and a count of 2.
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::Coin), 300);
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::GetStarCardCount), 1);
    EXPECT_FALSE(box.gameObject().activeSelf());
    // One opening sound and one button sound: the repeated call to Btn_to_Click adds none.
    EXPECT_EQ(testsupport::ScreenEvents(log), (std::vector<std::string>{"starFull_openBox", "button_sound"}));
    // Shown again, the box opens closed: no card and no button before its opening step.
    box.gameObject().SetActive(true);
    testsupport::StepFrames(1);
    // The cards were left shown at their end points by the first run, so showing the box again has
    // to hide them.
    for (auto& card : box.lisGos) EXPECT_FALSE(card->activeSelf());
    EXPECT_FALSE(box.buttonGo->activeSelf());
}

// ---- how it looks once the cards have landed: two coin slots and a won back ----

class StarBoxImageTest : public ::testing::TestWithParam<bool> {};

// This test does not use the StarBoxTest fixture, so it prepares the store, time, seed, language
// and template types itself.
TEST_P(StarBoxImageTest, AfterTheFlyOutsMatchesItsReferencePicture) {
    const bool landscape = GetParam();
    const int w = landscape ? 1920 : 1080, h = landscape ? 1080 : 1920;
    auto renderer = platform::Renderer::CreateOffscreen(w, h);
    ASSERT_TRUE(renderer);
    platform::Screen::SetOrientation(landscape ? platform::ScreenOrientation::LandscapeLeft
                                               : platform::ScreenOrientation::Portrait);
    platform::PrefStore::Instance().Reset();
    platform::Time::Reset();
    // The coin amounts are part of the picture, so the seed has to be fixed for the pixels to
    // match.
    GameRandom::Seed(5);
    LocalizationManager::SetLanguage("English");
    QVSdk::ScreenTemplates::RegisterTypes();
    AnimEvents::RegisterTemplateType();
    {
        // The inner scope destroys the scene, and the box with it, before the screen and the store
        // are reset below.
        testsupport::ScreenScene scene;
        scene.canvas->referenceResolution =
            landscape ? platform::Vec2{1920, 1080} : platform::Vec2{1080, 1920};
        scene.canvas->UpdateLayout();
        auto* backdrop = scene.canvasObject->AddChild("Backdrop");
        platform::RectTransform::Of(*backdrop).FillParent();
        backdrop->AddComponent<platform::Image>()->SetSprite(platform::Sprite::Load("Texture/Bg/GameBg_0"));
        scene.Begin();
        // Box 5: every back owned but the third.
        QVPlayerPrefs::SetInt(PrefsKey::GetStarCardCount, 4);
        // Entry 2 is the only free back, so the prize is certain and the seed affects nothing but
        // the coins.
        QVPlayerPrefs::SetString(PrefsKey::Card_Back_Style, Owned(11, 11, {2}));
        auto* root = platform::Template::Instantiate(AnimEvents::kTemplate, scene.canvasObject);
        ASSERT_TRUE(root);
        // Three seconds of frames, while the last card lands at about 2.1 s.
        testsupport::StepFrames(60 * 3);
        // Checked before the picture, so a wrong prize is reported as such and not as a mismatch
        // of pixels.
        ASSERT_EQ(root->GetComponent<AnimEvents>()->getObjType, Type::cardBack);
        renderer->RenderFrame(true);
        testsupport::ExpectMatchesReference(
            renderer->ReadPixels(),
            std::filesystem::path(KLONDIKE_TEST_DATA) / "petrooms" / "screens" /
                (std::string("StarBox-") + (landscape ? "Landscape" : "Portrait") + ".png"));
    }
    platform::Screen::Reset();
    platform::PrefStore::Instance().Reset();
}

INSTANTIATE_TEST_SUITE_P(Orientations, StarBoxImageTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

}  // namespace
