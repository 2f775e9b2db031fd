/*
 * Drives the missions screen from opening to closing and checks it against the player's records. A
 * test usually prepares mission progress or activity points, opens the screen, steps an exact
 * number of frames and then compares the stored claims with what the rows, counters, chests and
 * flying medals show. Claims reach the records at once while the display catches up through
 * flights and count-ups, so the frame counts are part of the checks. Some clicks go through
 * pointer routing and others call the handler directly, which skips the button's own state. The
 * last test compares rendered pictures in both orientations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "cardtable/ShareData.h"
#include "daily/MedalIconAnimGo_MissonPanel.h"
#include "daily/MedalIconAnimPanel_MissonPanel.h"
#include "daily/PopFrameSetNumberTxt.h"
#include "daily/UIMissonPanel.h"
#include "daily/UIMissonPanelScrollItem.h"
#include "daily/UIOpenBoxGetReward.h"
#include "foundation/ArtNumbers.h"
#include "foundation/DeveloperMode.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MyOrientation.h"
#include "foundation/ScreenFixture.h"
#include "foundation/UIButtonTools.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "profile/DailyFixture.h"
#include "profile/DogGameDataManager.h"
#include "profile/MissonActivityBoxDataController.h"
#include "profile/MissonDataController.h"
#include "support/PhoneScreen.h"
#include "support/ReferencePicture.h"
#include "support/TempDir.h"

using namespace Tervalo;

namespace {

// Rounds up to whole frames at 60 per second, so 0.3 s gives 18 and 0.5 s gives 30. The small
// subtraction keeps a product that lands a hair above a whole number from costing an extra frame.
int FramesFor(double seconds) {
    return static_cast<int>(std::ceil(seconds * 60 - 1e-6));
}

// The missions screen under a real screen manager on a phone-sized screen, tapped through the pointer
// routing, with the daily test tables (8 missions; chests need 20, 40, 100 today and 200, 400 this week).
class MissonPanelTest : public testsupport::DailyFixture {
protected:
    // The phone is built from the scene, and members are built in declaration order, so scene has
    // to stay declared ahead of phone.
    explicit MissonPanelTest(bool landscape = false) : phone(scene, landscape) {
        // The test tables first, then the game's templates and pictures.
        platform::Resources::SetRoots({kTables, KLONDIKE_ASSETS_DIR, KLONDIKE_GENERATED_DIR});
        // A data folder of its own, so a flush shows.
        platform::PrefStore::Instance().Open(dir / "prefs.json");
        const int32_t start[4] = {1, 2, 3, 20};  // wands, hints, undos, coins
        // Adds the difference to what is already held, so each count ends at its start value
        // whatever it was before. Later sums build on these, such as 20 + 200 = 220 coins.
        for (int k = 0; k < 4; ++k) Pets().AddPrize(static_cast<AwardType>(k), start[k] - Count(k));
    }
    // Developer mode is global, so it is switched off here even when a test stops early at a
    // failed assertion.
    ~MissonPanelTest() override { DeveloperMode::Set(false); }

    // Shows the screen and steps to the end of its slide-in, when the auto-claim begins.
    UIMissonPanel* Open(std::any data = {}) {
        auto* v =
            dynamic_cast<UIMissonPanel*>(scene.manager->Show(UIMissonPanel::kViewName, std::move(data)));
        EXPECT_NE(v, nullptr);
        // 18 frames for the slide-in and one more. A failed cast is reported above but still
        // returned, so callers assert the pointer before using it.
        testsupport::StepFrames(FramesFor(0.3) + 1);
        return v;
    }
    // The player's records the screen works on: the pet data with its mission book and chest ledger.
    static DogGameDataManager& Pets() { return DogGameDataManager::Instance(); }
    static MissonDataController& Book() { return Pets().missonDataController; }
    static MissonActivityBoxDataController& Ledger() { return Pets().missonActivityBoxDataController; }
    static int32_t Count(int kind) { return Pets().PrizeCount(static_cast<AwardType>(kind)); }
    static bool Flushed() { return !platform::PrefStore::Instance().dirty(); }
    // Brings the mission to its required count without claiming it, which leaves the claim to the
    // screen or to the test. Progress is stored by mission type, not by row.
    void Finish(int row) {
        const MissonData& m = Book().MissonDatas[static_cast<size_t>(row)];
        Book().SetMissonArchiveData(m.missonType, m.missonRequireCount);
    }
    int Claimed(int row) { return Book().GetMissionGetRewardState(row); }
    static size_t Flying(UIMissonPanel& v) {
        return v.medalIconAnimPanel_MissonPanel->ShowingAnimParent->childCount();
    }
    static size_t Idle(UIMissonPanel& v) {
        return v.medalIconAnimPanel_MissonPanel->PoolParent->childCount();
    }
    // Looks at the object's own flag, not at its parents, and treats a null object as hidden.
    static bool Shown(platform::SceneObject* o) { return o && o->activeSelf(); }
    // Reads the number from the pictures: the last character of each active digit's sprite name,
    // in order, so 4 and 0 give "40". A digit that is active needs a sprite with a name.
    static std::string Digits(UIMissonPanel& v) {
        std::string out;
        for (auto& d : v.artNumbers->numberGos)
            if (d && d->activeSelf()) out += d->GetComponent<platform::Image>()->sprite()->name().back();
        return out;
    }
    // Returns the bare pointer so that tests can compare which sprite is in use, not merely its
    // name.
    static platform::Sprite* ChestPicture(UIMissonPanel& v, int i) {
        return v.everDayActivityBtns[static_cast<size_t>(i)]->GetComponent<platform::Image>()->sprite().get();
    }
    static void Tap(platform::SceneObject* object) { testsupport::PhoneScreen::Tap(object); }

    testsupport::TempDir dir;
    testsupport::LogCapture log;
    testsupport::ScreenScene scene;
    testsupport::PhoneScreen phone;
};

// The bar is not linear over the whole range. Up to 40 points each point moves it by about 1.67,
// and beyond that by about 0.55, so 41 points give 67.21. The full 100 points stop at 99.66, just
// short of the slider's maximum.
TEST(MissonPanelBar, PositionOfAPointsTotal) {
    struct Case {
        int points;
        float bar;
    };
    for (Case c : {Case{0, 0}, Case{20, 33.333f}, Case{40, 66.667f}, Case{41, 67.21f}, Case{100, 99.66f}})
        EXPECT_NEAR(UIMissonPanel::BarPosition(c.points), c.bar, 1e-2) << c.points;
}

TEST_F(MissonPanelTest, BuildsOneRowPerMissionAndShowsTheTotalsTheNeedsAndTheDog) {
    // Added before the screen opens, so the first refresh has to show it. The one call raises the
    // daily and the weekly total alike.
    Ledger().AddActivity(40);
    auto* v = Open();
    ASSERT_TRUE(v);
    ASSERT_EQ(v->uIMissonPanelScrollItems.size(), Book().MissonDatas.size());
    EXPECT_FLOAT_EQ(v->monthBoxSlider->maxValue(), 100);
    EXPECT_NEAR(v->monthBoxSlider->value(), 66.67, 1e-2);
    EXPECT_EQ(Digits(*v), "40");
    EXPECT_EQ(v->everWeekActivityNumberTxt->text(), "40");
    std::vector<std::string> needs;
    for (auto& t : v->everDayActivityBtnsRequireActivityNumberTxts) needs.push_back(t->text());
    for (auto& t : v->everWeekActivityBtnsRequireActivityNumberTxts) needs.push_back(t->text());
    EXPECT_EQ(needs, (std::vector<std::string>{"20", "40", "100", "200", "400"}));
    // The chests need 20, 40 and 100 points. A total of exactly 40 opens the second, so the limit
    // itself counts as enough.
    EXPECT_EQ((std::vector<bool>{Shown(v->everDayActivityCanOpenGos[0].get()),
                                 Shown(v->everDayActivityCanOpenGos[1].get()),
                                 Shown(v->everDayActivityCanOpenGos[2].get())}),
              (std::vector<bool>{true, true, false}));
    auto* row = v->uIMissonPanelScrollItems[2].get();
    EXPECT_EQ(row->descText->text(), "Use 1 hints");
    EXPECT_EQ(row->numberTxt->text(), "0/1");
    auto* dog = v->dogSpine->GetCurrent(0);
    ASSERT_TRUE(dog);
    EXPECT_EQ(dog->animation, UIMissonPanel::kDogAnimation);
    EXPECT_NE(dog->clip, nullptr);
    EXPECT_FALSE(dog->loop);
}

TEST_F(MissonPanelTest, FinishedRowsAreClaimedOneByOneWithAFlightEachAndCountUpsToTheWholeTotal) {
    // Each mission is worth 10 points, so the ledger should go from 10 to 20 as the two rows are
    // claimed.
    Finish(2);
    Finish(5);
    auto* v = Open();
    ASSERT_TRUE(v);
    // The auto-claim begins as the slide-in ends: row 2 at once, scrolled to, its medal in the air.
    EXPECT_EQ(Claimed(2), 1);
    EXPECT_EQ(Claimed(5), 0);
    EXPECT_EQ(Ledger().EverDayActivity(), 10);
    auto* row2 = v->uIMissonPanelScrollItems[2].get();
    const float h = platform::RectTransform::Of(row2->gameObject()).rect().h;
    testsupport::StepFrames(1);
    EXPECT_NEAR(v->MissonScrollRect->verticalNormalizedPosition(), v->CalculateItemInScrollRectRatio(h, 2),
                1e-3);
    // Without this the check above could pass with both sides at 1, which is the top of the list.
    // Below 1 proves that the list really moved.
    EXPECT_LT(v->MissonScrollRect->verticalNormalizedPosition(), 1.0f);
    EXPECT_EQ(Flying(*v), 1u);
    EXPECT_FALSE(Shown(row2->medalIconGo.get()));
    EXPECT_TRUE(Shown(row2->completeGo.get()));
    // 0.5 s later row 5 follows; both count-ups end at the total with both missions.
    testsupport::StepFrames(FramesFor(0.5));
    EXPECT_EQ(Claimed(5), 1);
    EXPECT_EQ(Ledger().EverDayActivity(), 20);
    testsupport::StepFrames(1);
    EXPECT_EQ(Flying(*v), 2u);
    // The ledger already holds 20 here, while the shown counter waits for a medal to land.
    EXPECT_EQ(v->curEverDayActivity, 0) << "nothing counted before the first landing";
    testsupport::StepFrames(FramesFor(0.3));
    EXPECT_EQ(Flying(*v), 1u) << "the first medal lands 0.8 s after it left";
    // The second medal leaves about 30 frames after the first and lands 48 frames later, near
    // frame 78. A count-up of 30 frames then ends near 108, and this step reaches frame 112.
    testsupport::StepFrames(FramesFor(0.5) + FramesFor(0.5) + 2);
    EXPECT_EQ(Flying(*v), 0u);
    EXPECT_EQ(v->curEverDayActivity, 20);
    EXPECT_EQ(v->curEverWeekActivity, 20);
    EXPECT_EQ(Digits(*v), "20");
    EXPECT_EQ(v->everWeekActivityNumberTxt->text(), "20");
    EXPECT_NEAR(v->monthBoxSlider->value(), 33.33, 1e-2);
    EXPECT_TRUE(Shown(v->everDayActivityCanOpenGos[0].get())) << "the chest buttons follow the count-up";
    EXPECT_FALSE(v->IsAutoClaiming());
}

TEST_F(MissonPanelTest, NothingFinishedNothingScrollsOrFliesAndAClaimOfTheWinHandlingShowsClaimed) {
    Finish(1);
    // Claims straight through the book before the screen exists, and passes the ledger so that the
    // 10 points are added there.
    Book().ClaimMisson(Book().MissonDatas[1], Ledger());
    auto* v = Open();
    ASSERT_TRUE(v);
    // 90 frames are well past the point where an auto-claim would have scrolled the list and sent
    // off a medal.
    testsupport::StepFrames(FramesFor(1.5));
    EXPECT_EQ(Flying(*v), 0u);
    EXPECT_EQ(Idle(*v), 5u);
    EXPECT_FLOAT_EQ(v->MissonScrollRect->verticalNormalizedPosition(), 1.0f);
    EXPECT_EQ(Ledger().EverDayActivity(), 10) << "not claimed again";
    auto* row1 = v->uIMissonPanelScrollItems[1].get();
    EXPECT_TRUE(Shown(row1->completeGo.get()));
    EXPECT_FALSE(Shown(row1->medalIconGo.get()));
    EXPECT_FALSE(Shown(row1->GetBtn.get()));
}

TEST_F(MissonPanelTest, ClosingDuringTheAutoClaimKeepsTheClaimsMadeAndLandsTheFlights) {
    Finish(0);
    Finish(3);
    int closed = 0;
    auto* v = Open(UIMissonPanel::UIMissonPanelData{[&] { ++closed; }});
    ASSERT_TRUE(v);
    testsupport::StepFrames(2);
    // Two frames in, row 0's medal is the one in the air. Row 3 would follow 0.5 s after row 0, so
    // the close below falls between the two claims.
    ASSERT_EQ(Flying(*v), 1u);
    v->CloseBtnClick();
    EXPECT_EQ(Flying(*v), 0u) << "flights in the air land at once";
    testsupport::StepFrames(FramesFor(0.3) + 2);
    EXPECT_FALSE(v->gameObject().activeSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Claimed(0), 1);
    EXPECT_EQ(Claimed(3), 0) << "waits for the next show";
    // A count-up still running would go on changing a hidden screen, so closing has to leave the
    // tween id at 0.
    EXPECT_EQ(v->everDayTween, 0u);
    // Row 3's turn would have come within these 60 frames, so the claim still being open shows
    // that the sequence stopped with the screen.
    testsupport::StepFrames(60);
    EXPECT_EQ(Claimed(3), 0);
    Open();
    testsupport::StepFrames(1);
    EXPECT_EQ(Claimed(3), 1);
    EXPECT_EQ(closed, 1) << "a show without data has no hide callback";
}

TEST_F(MissonPanelTest, ARowsClaimButtonStartsTheSameCountUp) {
    auto* v = Open();
    ASSERT_TRUE(v);
    auto* button = v->uIMissonPanelScrollItems[4]->GetBtn.get();
    ASSERT_TRUE(button);
    auto looks = [&] {
        return std::pair{button->GetComponent<platform::Button>()->interactable,
                         button->GetComponent<platform::Image>()->sprite()->name()};
    };
    EXPECT_EQ(looks(), std::pair(false, std::string("UI-Button-Grey"))) << "not done: greyed and deaf";
    // The tap goes through pointer routing, so the button's interactable flag is what holds it
    // back.
    Tap(button);
    EXPECT_EQ(Claimed(4), 0);
    Finish(4);
    // Finish changes the records but not the row, so the row needs a refresh before its button
    // turns green and can be tapped.
    v->uIMissonPanelScrollItems[4]->Refresh();
    ASSERT_TRUE(Shown(v->uIMissonPanelScrollItems[4]->GetBtn.get()));
    EXPECT_EQ(looks(), std::pair(true, std::string("UI-Button-Green")));
    Tap(v->uIMissonPanelScrollItems[4]->GetBtn.get());
    EXPECT_EQ(Claimed(4), 1);
    // 31 frames are fewer than the 48 of a flight, so the count-up after a button claim does not
    // wait for a medal to land.
    testsupport::StepFrames(FramesFor(0.5) + 1);
    EXPECT_EQ(v->curEverDayActivity, 10);
    EXPECT_EQ(Digits(*v), "10");
    EXPECT_EQ(v->everWeekActivityNumberTxt->text(), "10");
    // A second tap claims nothing.
    v->uIMissonPanelScrollItems[4]->GetBtnClick();
    // The call above goes round the button, so the refusal has to come from the claim state and
    // not from a greyed button.
    EXPECT_EQ(Ledger().EverDayActivity(), 10);
}

TEST_F(MissonPanelTest, AMissingTextKeyGivesAnEmptyDescriptionAndOneErrorLine) {
    // The key is changed before the screen opens, because the rows take their description when
    // they are filled.
    auto& row = const_cast<MissonData&>(Book().MissonDatas[0]);
    row.locaKey = "no_such_key";
    auto* v = Open();
    ASSERT_TRUE(v);
    // Fills the rows a second time. The missing key is met again, yet the log below must still
    // hold a single line about it.
    v->Refresh();
    EXPECT_EQ(v->uIMissonPanelScrollItems[0]->descText->text(), "");
    EXPECT_EQ(v->uIMissonPanelScrollItems[1]->descText->text(), "Use the magic wand 2 times");
    int lines = 0;
    for (auto& l : log.lines) lines += l.text.find("no text for key \"no_such_key\"") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(MissonPanelTest, TheDevelopersVKeyReplaysRowFivesFlightOnlyInDeveloperMode) {
    auto* v = Open();
    ASSERT_TRUE(v);
    // The order matters: the pass without developer mode must find no flight, and the other pass
    // leaves one in the air. Update is called directly, so no frames pass and the medal can't land
    // in between.
    for (bool developer : {false, true}) {
        DeveloperMode::Set(developer);
        platform::Input::PressKey(platform::KeyCode::V);
        v->Update();
        EXPECT_EQ(Flying(*v), developer ? 1u : 0u) << developer;
    }
    EXPECT_EQ(Claimed(5), 0) << "the replay claims nothing";
}

TEST_F(MissonPanelTest, FirstOpeningOfDailyChestZeroPaysTwoHundredCoinsThenItDrawsAndStaysOpen) {
    Ledger().AddActivity(20);
    auto* v = Open();
    ASSERT_TRUE(v);
    // Kept from before the tap, because the opened chest swaps its sprite.
    auto* closedPicture = ChestPicture(*v, 0);
    Tap(v->everDayActivityBtns[0].get());
    EXPECT_EQ(Count(3), 220);
    EXPECT_TRUE(Pets().GetMissionPanelIsGetReward_History());
    EXPECT_TRUE(Flushed()) << "a paid chest reaches the disk";
    EXPECT_EQ(Ledger().GetEverDayActivityBoxGetRewards(0), 1);
    auto* prize = QVSdk::UIManager::GetTView<UIOpenBoxGetReward>();
    ASSERT_TRUE(prize);
    EXPECT_TRUE(prize->gameObject().activeSelf());
    ASSERT_TRUE(prize->shownData());
    EXPECT_EQ(prize->shownData()->BoxType, 2) << "chest 0 is the wood one";
    // Number is the 20 coins held before the prize and AddNumber the 200 on top, so together they
    // make the new count of 220.
    EXPECT_EQ(prize->shownData()->Number, 20);
    EXPECT_EQ(prize->shownData()->AddNumber, 200);
    EXPECT_NE(ChestPicture(*v, 0), closedPicture);
    EXPECT_EQ(ChestPicture(*v, 0), v->openStateSprite[0].get());
    // The second argument is the same 2 that the prize screen reports as BoxType for chest 0.
    v->EverDayActivityBtnClick(0, 2);
    EXPECT_EQ(Count(3), 220) << "an opened chest never pays twice";

    // The next day's record closes it again; now it draws from its row (50 coins).
    SetClock(testsupport::At(std::chrono::year{2026} / 3 / 5, std::chrono::hours{9}));
    Ledger().AddActivity(20);
    v->RefreshEverDayActivityBtns();
    EXPECT_EQ(ChestPicture(*v, 0), v->closeStateSprite[0].get());
    v->EverDayActivityBtnClick(0, 2);
    // 220 + 50 = 270. The gift of 200 is tied to the player's history and not to the day, so a new
    // day does not bring it back.
    EXPECT_EQ(Count(3), 270);
}

TEST_F(MissonPanelTest, AChestThatCannotPayStaysClosedWithOneErrorLine) {
    auto& row = const_cast<MissonActivityBoxData&>(Ledger().MissonActivityBoxDatas[1]);
    row.boxRewardDatas.clear();
    // 40 points are just enough for chest 1, so the click gets as far as the payment and fails
    // there for lack of prizes.
    Ledger().AddActivity(40);
    auto* v = Open();
    ASSERT_TRUE(v);
    v->EverDayActivityBtnClick(1, 1);
    // A chest marked as opened without paying would be lost to the player, so the state must stay
    // 0 and the chest stay ready.
    EXPECT_EQ(Ledger().GetEverDayActivityBoxGetRewards(1), 0);
    EXPECT_TRUE(log.Contains("UIMissonPanel: daily chest 1 has no prizes"));
    EXPECT_TRUE(Shown(v->everDayActivityCanOpenGos[1].get())) << "still waiting to be opened";
}

TEST_F(MissonPanelTest, WeeklyChestsOpenWithTheGoldLookAndDrawFromTheirRow) {
    Ledger().AddWeekActivity(400);
    auto* v = Open();
    ASSERT_TRUE(v);
    v->EverWeekActivityBtnClick(0);
    auto* prize = QVSdk::UIManager::GetTView<UIOpenBoxGetReward>();
    ASSERT_TRUE(prize && prize->shownData());
    // The two numberings run in opposite directions. The weekly chest has BoxType 0 and uses
    // sprite 2, while daily chest 0 has BoxType 2 and uses sprite 0.
    EXPECT_EQ(prize->shownData()->BoxType, 0);
    // Rows 0 to 2 belong to the daily chests, so weekly chest 0 draws from row 3. The player
    // starts with 3 undos and ends with 6.
    EXPECT_EQ(Count(2), 3 + 3) << "row 3: 3 undos";
    EXPECT_TRUE(Flushed());
    EXPECT_EQ(v->everWeekActivityBtnBoxImgs[0]->sprite().get(), v->openStateSprite[2].get());
    // 400 points are enough for this chest as well, so its closed picture shows that a click opens
    // just the chest it names.
    EXPECT_EQ(v->everWeekActivityBtnBoxImgs[1]->sprite().get(), v->closeStateSprite[2].get());
}

TEST_F(MissonPanelTest, ChestsWithoutTheirPointsToggleTheirPrizeFramesWhichReplaceEachOther) {
    auto* v = Open();
    ASSERT_TRUE(v);
    // Daily and weekly frames sit in separate lists. The flag picks the list and the index picks
    // the frame.
    auto frame = [&](bool daily, int i) {
        return Shown(&(daily ? v->everDayActivityPopGos : v->everWeekActivityPopGos)[static_cast<size_t>(i)]
                          ->gameObject());
    };
    Tap(v->everDayActivityBtns[1].get());
    EXPECT_TRUE(frame(true, 1));
    EXPECT_TRUE(Shown(v->ClosePopBtn.get()));
    // A second click on the same chest closes its frame, and the close button goes with it.
    v->EverDayActivityBtnClick(1, 1);
    EXPECT_FALSE(frame(true, 1));
    EXPECT_FALSE(Shown(v->ClosePopBtn.get()));
    v->EverDayActivityBtnClick(0, 2);
    // The other chest belongs to the weekly list, so the replacement has to work across both
    // lists.
    v->EverWeekActivityBtnClick(1);
    EXPECT_FALSE(frame(true, 0));
    EXPECT_TRUE(frame(false, 1));
    Tap(v->ClosePopBtn.get());
    EXPECT_FALSE(frame(false, 1));
    EXPECT_FALSE(Shown(v->ClosePopBtn.get()));
    // A frame shows its chest row's prizes: weekly row 4 holds 300 coins and 2 wands, two of four slots.
    auto* weekly = v->everWeekActivityPopGos[1].get();
    EXPECT_EQ(weekly->texts[0]->text(), "x300");
    EXPECT_EQ(weekly->texts[1]->text(), "x2");
    EXPECT_FALSE(weekly->texts[2]->gameObject().activeSelf());
    EXPECT_EQ(Count(3), 20) << "no chest paid";
}

// ---- how it looks ----

class MissonPanelImageTest : public MissonPanelTest, public ::testing::WithParamInterface<bool> {
protected:
    // GetParam is static in GoogleTest, so it can be read here although the parameter base is
    // built after MissonPanelTest.
    MissonPanelImageTest() : MissonPanelTest(GetParam()) {}
};

TEST_P(MissonPanelImageTest, RowsClaimedAndNotAReadyChestAndAnOpenPrizeFrame) {
    const bool landscape = GetParam();
    auto renderer = testsupport::PhoneScreen::PictureOnFelt(scene, landscape);
    ASSERT_TRUE(renderer);
    // Both missions are claimed before the screen opens, so the auto-claim has no part in them and
    // no medal of theirs crosses the picture.
    Finish(0);
    Book().ClaimMisson(Book().MissonDatas[0], Ledger());
    Finish(4);
    Book().ClaimMisson(Book().MissonDatas[4], Ledger());
    Book().SetMissonArchiveData(MissonType::UseMagicPropertyTime, 1);
    Book().SetMissonArchiveData(MissonType::PlayingGameTime, 12);
    // Two claims of 10 and these 5 make 25 points: enough for chest 0, which shows as ready, and
    // too few for chest 1, which needs 40. The click on chest 1 below therefore opens its prize
    // frame.
    Ledger().AddActivity(5);
    auto* v = Open();
    ASSERT_TRUE(v);
    v->EverDayActivityBtnClick(1, 1);
    // Gives the screen a fixed number of frames before the picture, so each run captures the same
    // moment.
    testsupport::StepFrames(20);
    renderer->RenderFrame(true);
    testsupport::ExpectMatchesReference(
        renderer->ReadPixels(),
        std::filesystem::path(KLONDIKE_TEST_DATA) / "daily" / "screens" /
            (std::string("MissonPanel-") + (landscape ? "Landscape" : "Portrait") + ".png"));
}

// The suffix follows the same choice as the reference picture's file name: true is landscape,
// false is portrait.
INSTANTIATE_TEST_SUITE_P(Orientations, MissonPanelImageTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

}  // namespace
