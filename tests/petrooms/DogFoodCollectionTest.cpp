/*
 * Checks the dog-food ladder screen: its rows, two bars, next prize, scroll position, claims, help
 * page and ways to close. Most tests write a progress with SetProgress, open the screen and read
 * the scene objects back; the two that loop over stored progress also restart, which drops
 * whatever was set but not saved. Sound checks depend on order, because TakeSounds counts just the
 * clicks logged since its previous call, so a test empties it before the step it measures. Levels
 * count from 1, while rows and claimed flags count from 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PetShopFixture.h"
#include "petrooms/UIDogFoodCollectionHelp.h"
#include "petrooms/UIDogFoodCollectionScrollItem.h"
#include "platform/scene/World.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"

using namespace Tervalo;

namespace {

TEST(DogFoodCollectionPlaces, ScrollAndLevelBarForAnUnlockedLevel) {
    struct Case {
        int32_t unlocked, levels;
        float scroll, bar;
    };
    const Case cases[] = {
        {0, 5, 1.0f, 0.0f},                           // 1.05 clamps to the top
        {3, 5, 0.45f, 3.5f},                          // half a level past the last reached row
        {10, 20, 0.55f, 10.5f}, {1, 20, 1.0f, 1.5f},  // 5 % from the top still shows the top
        {20, 20, 0.05f, 20.0f},                       // every level: no half step past the end
        {0, 0, 1.0f, 0.0f},                           // no table: the top, nothing divided by zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unlocked) + " of " + std::to_string(c.levels));
        EXPECT_NEAR(UIDogFoodCollection::ScrollPosition(c.unlocked, c.levels), c.scroll, 1e-6);
        EXPECT_FLOAT_EQ(UIDogFoodCollection::LevelBarValue(c.unlocked, c.levels), c.bar);
    }
}

class DogFoodCollectionTest : public pettest::PetShopFixture {
protected:
    using PetShopFixture::PetShopFixture;
    // Progress as stored before the screen's first show: L unlocked, food banked, claimed flags.
    void SetProgress(int32_t unlocked, int32_t food, std::vector<int> claimed = std::vector<int>(20, 0)) {
        QVSdk::QVPlayerPrefs::SetInt(PrefsKey::TobrinFoodData_DogFoodUnlockLv, unlocked);
        QVSdk::QVPlayerPrefs::SetInt(PrefsKey::TobrinFoodData_PlayerDogFoodNumber, food);
        QVSdk::QVPlayerPrefs::SetInts(PrefsKey::TobrinFoodData_DogFoodGetedRewardLvs, claimed);
        // While this flag is unset, the first show also opens the help page, as the help test
        // below expects. Setting it keeps the ladder in front for the other tests.
        QVSdk::QVPlayerPrefs::SetBool(PrefsKey::TobrinFoodData_IsShowedUIDogFoodCollection, true);
        // Restart reads the store back from disk, so without this save the values would be lost in
        // the tests that restart.
        QVSdk::QVPlayerPrefs::Save();
    }
    // The marks of each row: "L" locked later level, "N" the framed next level, "C" collected.
    static std::string Marks(UIDogFoodCollection& v) {
        // A row earns a letter only when background, level label and item object all agree and
        // their counterparts are off; a half-switched row becomes '?', which no expected string
        // contains. The cases leave every claimed flag at 0, so 'C' here follows from the level
        // being reached.
        std::string out;
        for (auto& r : v.uIDogFoodCollectionScrollItems) {
            auto* row = r.get();
            const bool locked = On(row->bgLockGO) && On(row->lockLevelGo) && !On(row->bgUnlockGo);
            const bool reached = On(row->bgUnlockGo) && On(row->unlockLevelGo) && !On(row->bgLockGO);
            if (locked && On(row->lockItemGo) && !On(row->normalItemGo) && !On(row->getedItemGo))
                out += 'L';
            else if (locked && On(row->normalItemGo) && !On(row->lockItemGo) && !On(row->getedItemGo))
                out += 'N';
            else if (reached && On(row->getedItemGo) && !On(row->lockItemGo) && !On(row->normalItemGo))
                out += 'C';
            else
                out += '?';
        }
        return out;
    }
    // Gives the index of the one icon that is on, -1 for none and 99 for several. With icons 1 and
    // 3 on, shown becomes 1 and then 99, so a leftover icon can't pass for a valid kind.
    static int NextPrizeShown(UIDogFoodCollection& v) {
        int shown = -1;
        for (size_t k = 0; k < v.propertyTypeGos.size(); ++k)
            if (On(v.propertyTypeGos[k])) shown = shown == -1 ? static_cast<int>(k) : 99;
        return shown;
    }
};

TEST_F(DogFoodCollectionTest, BuildsOneNamedRowPerLevelWithItsNumberAndPrize) {
    SetProgress(0, 0);
    auto* v = Open<UIDogFoodCollection>();
    ASSERT_TRUE(v);
    ASSERT_EQ(v->uIDogFoodCollectionScrollItems.size(), 20u);
    const char* counts[] = {"x2", "x3", "x4", "x50", "x9"};
    // The first five levels pay prize kinds 0 to 4 in order, so row i must show icon i alone. Both
    // level labels are checked because a row shows one or the other, depending on whether its
    // level is reached.
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto* row = v->uIDogFoodCollectionScrollItems[i].get();
        EXPECT_EQ(row->gameObject().name(), "UIDogFoodCollectionScrollItem_" + std::to_string(i));
        EXPECT_EQ(TextOf(row->levelTxt), std::to_string(i + 1));
        EXPECT_EQ(TextOf(row->unlockLevelTxt), std::to_string(i + 1));
        for (size_t k = 0; k < row->propertyGos.size(); ++k) {
            EXPECT_EQ(On(row->propertyGos[k]), k == i) << "icon " << k;
            if (k == i) {
                EXPECT_EQ(row->propertyGos[k]->Find("NumberTxt")->GetComponent<platform::Text>()->text(),
                          counts[i]);
            }
        }
    }
    // The level bar's holder has the list's size, so the bar spans every row.
    EXPECT_EQ(platform::RectTransform::Of(*v->levelSliderParentRt).sizeDelta(),
              platform::RectTransform::Of(*v->itemParent).sizeDelta());
}

// One stored progress drives every figure. With 3 of 20 levels reached, the bar is 3.5, row 3 is
// framed as next with its x50 prize, and the scroll is 1 - 3/20 + 0.05 = 0.9.
TEST_F(DogFoodCollectionTest, FillsBarsMarksNextPrizeAndScrollFromTheProgress) {
    struct Case {
        const char* name;
        int32_t unlocked, food;
        float bar;
        std::string marks;
        int nextKind;
        std::string nextCount, foodText;
        float scroll;
    };
    const Case cases[] = {
        {"new player", 0, 2, 0.0f, "NLLLLLLLLLLLLLLLLLLL", 0, "x2", "2/5", 1.0f},
        {"three levels", 3, 7, 3.5f, "CCCNLLLLLLLLLLLLLLLL", 3, "x50", "7/12", 0.9f},
        {"half way", 10, 4, 10.5f, "CCCCCCCCCCNLLLLLLLLL", 3, "x30", "4/21", 0.55f},
        // After the last level the ladder is back at 0.
        {"ladder again", 0, 0, 0.0f, "NLLLLLLLLLLLLLLLLLLL", 0, "x2", "0/5", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetProgress(c.unlocked, c.food);
        // The restart comes after the saved progress and before the show, so that each case opens
        // in a fresh run and keeps nothing from the case before.
        Restart();
        auto* v = Open<UIDogFoodCollection>();
        ASSERT_TRUE(v);
        EXPECT_FLOAT_EQ(v->dogLvelSlider->value(), c.bar);
        EXPECT_EQ(Marks(*v), c.marks);
        EXPECT_EQ(NextPrizeShown(*v), c.nextKind);
        EXPECT_EQ(TextOf(v->propertyNumberTxt), c.nextCount);
        EXPECT_EQ(TextOf(v->currentDogNumberSliderTxt), c.foodText);
        EXPECT_NEAR(v->scrollRect->verticalNormalizedPosition(), c.scroll, 0.01);
    }
}

TEST_F(DogFoodCollectionTest, AClaimPaysAnUnlockedUnclaimedLevelOnceAndPutsItOnDisk) {
    struct Case {
        const char* name;
        int row;
        std::vector<int> claimed;
        int32_t wands, hints, undos, coins;
        bool paid;
    };
    // Starting with 2 wands, 10 hints, 10 undos and 40 coins; every level reached.
    const Case cases[] = {
        {"wands", 0, {0, 1, 1, 1, 1}, 4, 10, 10, 40, true},
        {"hints", 1, {1, 0, 1, 1, 1}, 2, 13, 10, 40, true},
        {"undos", 2, {1, 1, 0, 1, 1}, 2, 10, 14, 40, true},
        {"coins", 3, {1, 1, 1, 0, 1}, 2, 10, 10, 90, true},
        {"kind 7 pays nothing but is claimed", 4, {1, 1, 1, 1, 0}, 2, 10, 10, 40, true},
        {"claimed already", 0, {1, 1, 1, 1, 1}, 2, 10, 10, 40, false},
        {"locked", 5, {1, 1, 1, 1, 1, 0}, 2, 10, 10, 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A paid case leaves its prize counts on disk, so the store is emptied first; otherwise
        // the 4 wands of the first case would be the starting count of the next.
        platform::PrefStore::Instance().DeleteAll();
        SetProgress(5, 0, c.claimed);
        Restart();
        // This has to follow the restart: SetCoins writes the balance without saving it, and Stop
        // releases the held balance, so 40 coins set earlier would not last.
        SetCoins(40);
        auto* v = Open<UIDogFoodCollection>();
        ASSERT_TRUE(v);
        TakeSounds();
        // Calls the handler directly, so the claim rule itself is tested even for rows that are
        // locked or already claimed.
        v->uIDogFoodCollectionScrollItems[static_cast<size_t>(c.row)]->GetBtnClick();
        auto& props = Pets().gamePropertyData;
        EXPECT_EQ(props.MagicNumber, c.wands);
        EXPECT_EQ(props.HintNumber, c.hints);
        EXPECT_EQ(props.UndoNumber, c.undos);
        EXPECT_EQ(Coins(), c.coins);
        // The query takes a level number, hence row + 1. Rows 0 to 4 end up claimed, either by
        // this click or beforehand; row 5 is level 6, beyond the 5 reached, and must stay
        // unclaimed.
        EXPECT_EQ(Pets().tobrinFoodDataController.ChecDogFoodLevelIsGetReward(c.row + 1), c.row < 5);
        EXPECT_EQ(TakeSounds(), c.paid ? 1 : 0);
        if (!c.paid) continue;
        EXPECT_TRUE(Flushed()) << "the prize and its flag reach the disk together";
        // A restart finds the level claimed and pays nothing more.
        Restart();
        SetCoins(QVSdk::QVPlayerPrefs::GetInt(PrefsKey::Coin, 0));
        EXPECT_TRUE(Pets().tobrinFoodDataController.ChecDogFoodLevelIsGetReward(c.row + 1));
        // A second payment would show here as 6 wands instead of 4 in the first case.
        EXPECT_EQ(Pets().gamePropertyData.MagicNumber, c.wands);
    }
}

// Unlike the claim test, this one goes through real taps. Row 3 is level 4, which is locked with 1
// level reached; the sound count at the end covers both taps.
TEST_F(DogFoodCollectionTest, ALockedRowsButtonChangesNothingAndPlaysNoSound) {
    SetProgress(1, 0, {1, 0, 0, 0, 0});
    SetCoins(40);
    auto* v = Open<UIDogFoodCollection>();
    ASSERT_TRUE(v);
    TakeSounds();
    Tap(v->uIDogFoodCollectionScrollItems[3]->getBtn);
    EXPECT_EQ(Coins(), 40);
    EXPECT_FALSE(Pets().tobrinFoodDataController.ChecDogFoodLevelIsGetReward(4));
    // The row of level 1, reached and claimed, answers a tap with nothing as well.
    Tap(v->uIDogFoodCollectionScrollItems[0]->getBtn);
    EXPECT_EQ(Pets().gamePropertyData.MagicNumber, 2);
    EXPECT_EQ(TakeSounds(), 0);
}

TEST_F(DogFoodCollectionTest, ARowWithoutItsCountTextStillShowsItsPrize) {
    SetProgress(0, 0);
    auto* v = Open<UIDogFoodCollection>();
    ASSERT_TRUE(v);
    auto* row = v->uIDogFoodCollectionScrollItems[1].get();
    // The immediate destroy makes the text unfindable before Init runs again, so Init and SetState
    // both have to cope with a null lookup.
    platform::World::Instance().DestroyImmediate(row->propertyGos[1]->Find("NumberTxt"));
    row->Init(row->configData);
    row->SetState();
    EXPECT_TRUE(On(row->propertyGos[1]));
    EXPECT_EQ(row->propertyGos[1]->Find("NumberTxt"), nullptr);
}

TEST_F(DogFoodCollectionTest, TheHelpPageOpensOnTheFirstShowOnlyAlsoAfterARestart) {
    // SetProgress is left out on purpose here, since it would mark the help page as already shown.
    auto* v = Open<UIDogFoodCollection>();
    ASSERT_TRUE(v);
    EXPECT_TRUE(Shown<UIDogFoodCollectionHelp>());
    EXPECT_FALSE(Flushed()) << "the help flag is set, not flushed";
    Tap(View<UIDogFoodCollectionHelp>()->closeBtn1);
    EXPECT_FALSE(Shown<UIDogFoodCollectionHelp>());
    v->Hide();
    testsupport::StepFrames(30);
    Open<UIDogFoodCollection>();
    EXPECT_FALSE(Shown<UIDogFoodCollectionHelp>());
    // Once the store has been saved, a later run does not show it again.
    QVSdk::QVPlayerPrefs::Save();
    Restart();
    Open<UIDogFoodCollection>();
    EXPECT_FALSE(Shown<UIDogFoodCollectionHelp>());
}

TEST_F(DogFoodCollectionTest, EitherCloseButtonSlidesTheScreenOutWithTheButtonSound) {
    SetProgress(0, 0);
    // The second round reopens the same screen without a restart, so it also shows that a closed
    // ladder can be opened and closed again.
    for (int button = 0; button < 2; ++button) {
        SCOPED_TRACE(button);
        auto* v = Open<UIDogFoodCollection>();
        ASSERT_TRUE(v);
        TakeSounds();
        if (button == 0)
            Tap(v->closeBtn);
        else
            TapAt({8, 8});  // the mask shows in the margin round the panel
        EXPECT_FALSE(Shown<UIDogFoodCollection>());
        EXPECT_EQ(TakeSounds(), 1);
    }
}

class EmptyDogFoodTable : public DogFoodCollectionTest {
protected:
    // The folder with the empty food table is listed ahead of the usual one, and the test below
    // relies on that table being the one found.
    EmptyDogFoodTable()
        : DogFoodCollectionTest(false, {pettest::ShopTables("shop-empty"), pettest::ShopTables()}) {}
};

// With no levels there is no food target to divide by: the text reads 3/0 while the bar stays at
// 0, and nothing may be logged as an error.
TEST_F(EmptyDogFoodTable, OpensWithNoRowsBarsAtZeroNoNextPrizeAndTheListAtTheTop) {
    SetProgress(0, 3);
    auto* v = Open<UIDogFoodCollection>();
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->uIDogFoodCollectionScrollItems.empty());
    EXPECT_FLOAT_EQ(v->dogLvelSlider->value(), 0);
    EXPECT_FLOAT_EQ(v->currentDogNumberSlider->value(), 0);
    EXPECT_EQ(NextPrizeShown(*v), -1);
    EXPECT_EQ(TextOf(v->propertyNumberTxt), "");
    EXPECT_EQ(TextOf(v->currentDogNumberSliderTxt), "3/0");
    EXPECT_EQ(platform::RectTransform::Of(*v->itemParent).anchoredPosition().y, 0) << "the list at the top";
    EXPECT_EQ(Errors(), 0u);
}

}  // namespace
