/*
 * Checks the daily screens from the single day cell up to the calendar, the medal bar, the start
 * dialog and the small pop-ups. The cell tests work on one instantiated template; the others run a
 * DailyScreens, write solved days into the record, open the screen and then tap or call handlers
 * directly. Results are read from the widgets, the player's record and prop counts, and the
 * ordered list of host calls. Since opening a screen reads the record, days are normally solved
 * before Open, and a test that solves later has to redraw by hand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "daily/DailyScreensFixture.h"
#include "daily/UIDaily.h"
#include "daily/UIDailyDayItem.h"
#include "daily/UIEveryDailyChallengeStart.h"
#include "daily/UIEveryTask.h"
#include "daily/UIEveryTaskHelp.h"
#include "daily/UIEveryTaskUnLock.h"
#include "daily/UIGetCrown.h"
#include "daily/UIGetMedal.h"
#include "daily/UIMedalTipBox.h"
#include "daily/UIOpenBoxGetReward.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "platform/anim/Animation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/templates/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "profile/DogGameDataManager.h"
#include "services/GameAdHelper.h"
#include "services/MyGameAnalytics.h"

using namespace Tervalo;
using namespace std::chrono;
using testsupport::DailyScreens;
using testsupport::Noon;
using testsupport::StepFrames;

namespace {

// Looks at the object's own flag, not its parents'. A missing object counts as not shown, so an
// EXPECT_FALSE on it passes as well.
bool Shown(const platform::SceneObject* o) {
    return o && o->activeSelf();
}
template <class C>
bool Shown(const platform::Handle<C>& h) {
    // A scene object carries the flag itself while a component reaches it through its object. The
    // branch not taken is never instantiated, so each type needs only its own accessor.
    if constexpr (std::is_same_v<C, platform::SceneObject>)
        return h && h->activeSelf();
    else
        return h && h->gameObject().activeSelf();
}
platform::Color NumberColor(const UIDailyDayItem& cell) {
    return cell.uiNumber->color;
}
// Colours are floats made from byte values, such as 198/255 = 0.7764706, so they are compared with
// a small tolerance.
void ExpectColor(platform::Color actual, platform::Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4) << what;
}
bool Interactable(const platform::Handle<platform::Button>& b) {
    return b && b->interactable;
}
// Adds the interstitials shown to those held back, so a request counts whichever way it ended. The
// totals aren't reset here; tests take the value before an action and expect it plus one.
int Requests() {
    return GameAdHelper::Record().interstitialsShown + GameAdHelper::Record().interstitialsGated;
}

// ---- the day cell ----

class DayCellTest : public ::testing::Test {
protected:
    DayCellTest() {
        // The types have to be registered before the template is instantiated, or the cell's
        // component couldn't be found on it. Any failure leaves cell null, which is why each test
        // asserts it first.
        UIEveryTask::RegisterTemplateTypes();
        auto* o = platform::Template::Instantiate(UIDaily::kDayItemPath, nullptr);
        cell = o ? o->GetComponent<UIDailyDayItem>() : nullptr;
        if (cell) cell->Init();
    }
    testsupport::WorldFixtureGuard world;
    UIDailyDayItem* cell = nullptr;
};

TEST_F(DayCellTest, OperationsShowTheLooksOfTheTable) {
    ASSERT_TRUE(cell);
    const platform::Color old = cell->oldColor;
    struct Case {
        const char* name;
        void (*step)(UIDailyDayItem&);
        bool number, crown, fill, before, after;
        float fillAmount;  // -1: not checked
    };
    const Case cases[] = {
        {"up to the limit", [](UIDailyDayItem& c) { c.Set(2026, 3, 4, false, true); }, true, false, false,
         true, false, -1},
        {"after the limit", [](UIDailyDayItem& c) { c.Set(2026, 3, 5, false, false); }, true, false, false,
         false, true, -1},
        {"half", [](UIDailyDayItem& c) { c.ShowCrown(1, true, false); }, true, false, true, true, false,
         0.5f},
        {"crown", [](UIDailyDayItem& c) { c.ShowCrown(2, true, false); }, false, true, false, true, false, 1},
        {"hide crowns", [](UIDailyDayItem& c) { c.HideCrowns(); }, true, false, false, true, false, -1},
    };
    for (const auto& c : cases) {
        // Puts the cell back to a plain open day, so no case inherits the looks of the one before.
        // "Half" needs this: the case ahead of it leaves uiBefore hidden. "After the limit" is
        // left out because its own step calls Set.
        if (std::string(c.name) != "after the limit") cell->Set(2026, 3, 4, false, true);
        c.step(*cell);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Shown(cell->uiNumber), c.number);
        EXPECT_EQ(Shown(cell->uiIconCrown_gold), c.crown);
        EXPECT_EQ(Shown(cell->fillGo), c.fill);
        EXPECT_EQ(Shown(cell->uiBefore), c.before);
        EXPECT_EQ(Shown(cell->uiAfter), c.after);
        if (c.fillAmount >= 0) {
            EXPECT_FLOAT_EQ(cell->fillImg->fillAmount(), c.fillAmount);
        }
    }
    // Any call that asks for an animation changes nothing.
    cell->Set(2026, 3, 4, false, true);
    cell->ShowCrown(2, true, true);
    EXPECT_FALSE(Shown(cell->uiIconCrown_gold));
    EXPECT_TRUE(Shown(cell->uiNumber));
    (void)old;
}

TEST_F(DayCellTest, NumberColoursFollowTheLimitAndTheSelection) {
    ASSERT_TRUE(cell);
    platform::Color old = cell->oldColor;
    cell->Set(2026, 3, 9, false, false);
    // Set draws a day past the limit in the cell's own colour at 0.3 alpha.
    ExpectColor(NumberColor(*cell), {old.r, old.g, old.b, 0.3f}, "after the limit, drawn");
    // Deselecting the same cell doesn't bring the faded colour back but puts a fixed, opaque one
    // in its place. The result therefore depends on whether Set or the recolouring ran last.
    cell->SetSetSelectedColor(false);
    ExpectColor(NumberColor(*cell), {0.7764706f, 0.67058825f, 0.49803922f, 1}, "after a selection recolours");
    cell->Set(2026, 3, 2, false, true);
    cell->SetSetSelectedColor(true);
    ExpectColor(NumberColor(*cell), platform::Color::White(), "selected");
    cell->SetSetSelectedColor(false);
    ExpectColor(NumberColor(*cell), {old.r, old.g, old.b, 1}, "up to the limit, not selected");
}

TEST_F(DayCellTest, LandingGrowsTheCrownOverSevenTenthsOfASecond) {
    ASSERT_TRUE(cell);
    cell->Set(2026, 3, 2, false, true);
    cell->ShowCrown(2, true, false);
    // Leaves the crown active but scaled to zero, so it is on the cell yet can't be seen until the
    // landing plays.
    cell->ResetAnimEffect();
    auto& crown = platform::RectTransform::Of(*cell->uiIconCrown_gold);
    EXPECT_TRUE(Shown(cell->uiIconCrown_gold));
    EXPECT_FLOAT_EQ(crown.localScale().x, 0);
    // Time alone must not start the growth; only PlayGetMedalEffect does.
    StepFrames(30);
    EXPECT_FLOAT_EQ(crown.localScale().x, 0) << "waits for the landing";
    cell->PlayGetMedalEffect();
    EXPECT_FALSE(Shown(cell->uiNumber));
    EXPECT_TRUE(Shown(cell->EffectGo));
    // At sixty frames a second this is 0.35 s, half of the 0.7 s. The upper bound of 1.2 leaves
    // room for an easing that overshoots.
    StepFrames(21);
    EXPECT_GT(crown.localScale().x, 0.3f);
    EXPECT_LT(crown.localScale().x, 1.2f);
    // 43 frames in all, about 0.717 s, just past the end, so the scale must rest at exactly 1.
    StepFrames(22);
    EXPECT_FLOAT_EQ(crown.localScale().x, 1);
}

TEST_F(DayCellTest, TapsReachTheCalendarOnlyWhenSet) {
    ASSERT_TRUE(cell);
    int taps = 0;
    // With no callback set a click must do nothing, rather than call an empty function.
    cell->OnItemClick();
    EXPECT_EQ(taps, 0);
    // Adds one only if the callback is given the cell's own object, so a wrong argument shows up
    // as a missing tap.
    cell->onItemClick = [&](platform::SceneObject* o) { taps += o == &cell->gameObject(); };
    cell->OnItemClick();
    EXPECT_EQ(taps, 1);
    cell->Set(2026, 3, 7, false, true);
    EXPECT_EQ(cell->ToString(), "[UIDailyDayItem] 2026-3-7");
}

// ---- the calendar ----

TEST(DailyCalendar, MonthsLayTheirDaysOnSixRowsFromSunday) {
    {
        DailyScreens s(Noon(2026y / August / 20));  // 1 August 2026 is a Saturday
        s.Open();
        auto& cells = s.Calendar()->dayItemList;
        ASSERT_EQ(cells.size(), 42u);
        // Saturday is the seventh column, so day d sits at index 6 + d - 1: day 1 at 6 and day 31
        // at 36. Cells 0 to 5 and 37 to 41 stay blank.
        EXPECT_EQ(cells[6]->day, 1);
        EXPECT_TRUE(cells[6]->uiLayout->activeSelf());
        EXPECT_EQ(cells[36]->day, 31);
        EXPECT_TRUE(cells[36]->uiLayout->activeSelf());
        for (int i : {0, 5, 37, 41}) EXPECT_TRUE(cells[i]->noneImgGo->activeSelf()) << i;
        EXPECT_EQ(DailyScreens::TextOf(s.Find("Calendar/Header/Month")), "August");
    }
    {
        DailyScreens s(Noon(2026y / February / 10));  // 1 February 2026 is a Sunday
        s.Open();
        auto& cells = s.Calendar()->dayItemList;
        EXPECT_EQ(cells[0]->day, 1);
        EXPECT_EQ(cells[27]->day, 28);
        // Twenty-eight days from a Sunday fill exactly four rows, which leaves the last two rows
        // of the grid blank.
        for (int i = 0; i < 42; ++i) EXPECT_EQ(cells[i]->uiLayout->activeSelf(), i < 28) << i;
    }
}

TEST(DailyCalendar, TodayIsSelectableTomorrowIsNot) {
    DailyScreens s(Noon(2026y / March / 4));
    s.Open();
    auto* calendar = s.Calendar();
    // Identity is enough here: the calendar hands out the very cell that the fixture finds in its
    // list.
    EXPECT_EQ(calendar->SelectedDate(), s.Cell(4));
    EXPECT_TRUE(s.Cell(4)->clickable);
    EXPECT_FALSE(s.Cell(5)->clickable);
    EXPECT_TRUE(Shown(s.Cell(5)->uiAfter));
    s.Tap(&s.Cell(5)->gameObject());
    EXPECT_EQ(calendar->SelectedDate(), s.Cell(4)) << "a day after today only hides the tips";
    s.Tap(&s.Cell(2)->gameObject());
    EXPECT_EQ(calendar->SelectedDate(), s.Cell(2));
    // Despite its name, uiTodayIcon follows the selection: it moves to day 2 when that is tapped
    // and leaves day 4, which is today.
    EXPECT_TRUE(Shown(s.Cell(2)->uiTodayIcon));
    EXPECT_FALSE(Shown(s.Cell(4)->uiTodayIcon));
}

// The choice runs from today backwards through this month, then through the previous one, and
// falls back to today when neither has an open day. Both draw modes must be solved for a day to
// count as done.
TEST(DailyCalendar, DefaultSelectionFindsTheLatestDayStillOpen) {
    struct Case {
        const char* name;
        int solvedDaysThisMonth;  // days 1.. solved in both modes (counted from today down)
        bool solvePreviousMonth;
        int selectedMonth, selectedDay;  // 0: nothing selected
        bool nextInteractable;
    };
    const Case cases[] = {
        {"today open", 0, false, 3, 4, false},
        {"today solved, yesterday open", 1, false, 3, 3, false},
        {"this month solved", 4, false, 2, 28, true},
        {"both months solved: today, solved", 4, true, 3, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DailyScreens s(Noon(2026y / March / 4));
        // Counts down from the 4th: 0 solves nothing, 1 solves only the 4th, and 4 solves the 4th
        // to the 1st, which is the whole month so far.
        for (int d = 4; d > 4 - c.solvedDaysThisMonth; --d) {
            s.Solve(2026y / March / d, 1);
            s.Solve(2026y / March / d, 3);
        }
        if (c.solvePreviousMonth)
            for (int d = 1; d <= 28; ++d) {
                s.Solve(2026y / February / d, 1);
                s.Solve(2026y / February / d, 3);
            }
        auto* screen = s.Open();
        ASSERT_TRUE(screen);
        auto* calendar = s.Calendar();
        auto* selected = calendar->SelectedDate();
        if (c.selectedDay == 0) {
            EXPECT_EQ(selected, nullptr);
            EXPECT_FALSE(Shown(screen->playBtn));
            EXPECT_EQ(s.Daily().showingMonth, 3);
        } else {
            ASSERT_TRUE(selected);
            EXPECT_EQ(selected->month, c.selectedMonth);
            EXPECT_EQ(selected->day, c.selectedDay);
            EXPECT_TRUE(Shown(screen->playBtn));
        }
        EXPECT_EQ(Interactable(calendar->nextMonthButton), c.nextInteractable);
        // In these cases the calendar moves between this month and the previous one, so exactly
        // one arrow works at a time: back from March, forward from February.
        EXPECT_EQ(Interactable(calendar->preMonthButton), !c.nextInteractable);
    }
}

TEST(DailyCalendar, WithEveryDaySolvedTodayIsSelectedAndPlaysAgain) {
    DailyScreens s(Noon(2026y / March / 4));
    for (auto month : {February, March})
        for (int d = 1; d <= 28; ++d) {
            s.Solve(2026y / month / d, 1);
            s.Solve(2026y / month / d, 3);
        }
    s.Open();
    // Drops what opening the screen recorded, so the list checked at the end holds the play alone.
    s.TakeCalls();
    const int requests = Requests();
    auto* calendar = s.Calendar();
    ASSERT_EQ(calendar->SelectedDate(), s.Cell(4));
    s.Tap(&s.Cell(2)->gameObject());
    EXPECT_EQ(calendar->SelectedDate(), s.Cell(2)) << "a solved day is selectable";
    s.Tap(&s.Cell(4)->gameObject());
    s.Tap("Side/Progress/Holder/Chest");
    // The fixture starts the player with 100 coins, and the chest adds 30.
    EXPECT_EQ(s.Count(AwardType::Coin), 130) << "its chest pays";
    s.Tap("Side/Buttons/Play1");
    EXPECT_EQ(Requests(), requests + 1);
    EXPECT_EQ(s.TakeCalls(), (std::vector<std::string>{"daily 03/04/2026 draw 1", "clear result",
                                                       "clear result", "open table"}));
}

TEST(DailyCalendar, JanuaryLooksBackToDecember) {
    DailyScreens s(Noon(2027y / January / 1));
    // With the only day of January so far solved in both modes, the search has to cross into
    // December and take the year down with it.
    s.Solve(2027y / January / 1, 1);
    s.Solve(2027y / January / 1, 3);
    s.Open();
    auto* selected = s.Calendar()->SelectedDate();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->year, 2026);
    EXPECT_EQ(selected->month, 12);
    EXPECT_EQ(selected->day, 31);
    // Going forward and back again crosses the year's end both ways, so the month and the year
    // must wrap together each time.
    s.Calendar()->OnNextBtnClick();
    s.Calendar()->OnPreBtnClick();
    EXPECT_EQ(s.Daily().showingYear, 2026);
    EXPECT_EQ(s.Daily().showingMonth, 12);
}

TEST(DailyCalendar, PreviousThenNextReturnsToTheLatestOpenDay) {
    DailyScreens s(Noon(2026y / March / 20));
    s.Solve(2026y / March / 20, 1);
    s.Solve(2026y / March / 20, 3);
    s.Open();
    // Picks a day other than the default, so that coming back to the 19th shows the selection
    // being worked out again, not remembered.
    s.Tap(&s.Cell(5)->gameObject());
    ASSERT_EQ(s.Calendar()->SelectedDate()->day, 5);
    s.Tap("Calendar/Header/Pre");
    EXPECT_EQ(s.Daily().showingMonth, 2);
    EXPECT_EQ(s.Calendar()->SelectedDate()->day, 28);
    s.Tap("Calendar/Header/Next");
    EXPECT_EQ(s.Daily().showingMonth, 3);
    EXPECT_EQ(s.Calendar()->SelectedDate()->day, 19);
}

TEST(DailyCalendar, AWinRequestOfAnotherYearsMonthComparesTheYearToo) {
    DailyScreens s(Noon(2026y / March / 4));
    s.Solve(2025y / March / 10, 1);
    s.Solve(2025y / March / 10, 3);
    // The last field marks the visit as following a win, which makes the calendar prepare the
    // effect on that day's cell.
    s.Open(UIEveryTask::UIEveryTaskData{2025, 3, 10, true});
    auto* calendar = s.Calendar();
    // Comparing month numbers alone would take March 2025 for the current month: Next would be
    // off, and day 20 would lie after today, the 4th.
    EXPECT_TRUE(Interactable(calendar->nextMonthButton)) << "March 2025 is not this month";
    EXPECT_FALSE(Interactable(calendar->preMonthButton));
    EXPECT_TRUE(s.Cell(20)->clickable) << "the whole of a past month is within the limit";
    EXPECT_EQ(calendar->PlayEffectItem(), s.Cell(10));
}

TEST(DailyCalendar, StateLabelColourFollowsTheSelection) {
    DailyScreens s(Noon(2026y / March / 10));
    s.Solve(2026y / March / 3, 1);
    s.Open();
    const std::string label = "This mode";
    s.Tap(&s.Cell(3)->gameObject());
    // The fixture's draw mode is 1, so day 3, solved in draw one, counts as solved here even
    // though draw three is still open.
    EXPECT_EQ(DailyScreens::TextOf(s.Find("Side/Info/State")), "<color=#ffffff>" + label + " </color>");
    EXPECT_TRUE(Shown(s.Find("Side/Info/Solved")));
    EXPECT_EQ(DailyScreens::TextOf(s.Find("Side/Buttons/Play1/Label")), "Solved");
    s.Tap(&s.Cell(4)->gameObject());
    EXPECT_EQ(DailyScreens::TextOf(s.Find("Side/Info/State")), "<color=#ff001e>" + label + " </color>");
    EXPECT_TRUE(Shown(s.Find("Side/Info/Unsolved")));
    EXPECT_EQ(DailyScreens::TextOf(s.Find("Side/Buttons/Play1/Label")), "Draw 1");
    // Going back to the solved day proves that the colour is written afresh at every selection and
    // the red doesn't stick.
    s.Tap(&s.Cell(3)->gameObject());
    EXPECT_EQ(DailyScreens::TextOf(s.Find("Side/Info/State")), "<color=#ffffff>" + label + " </color>");
    EXPECT_EQ(DailyScreens::TextOf(s.Find("Side/Info/Date")), "March 3");
}

TEST(DailyCalendar, MedalTipsCountTheCurrentDrawMode) {
    DailyScreens s(Noon(2026y / April / 20));  // a 30-day month
    for (int d = 1; d <= 12; ++d) s.Solve(2026y / April / d, 1);
    s.Open();
    // Twelve days are solved in draw one, the current mode, and none in draw three. The first tip
    // stops at its target, 10 / 10 instead of 12 / 10; the third target is April's 30 days.
    const std::string expected[3][2] = {{"10 / 10", "<color=#17b146>Solved</color>"},
                                        {"12 / 20", "<color=#ff001e>Unsolved</color>"},
                                        {"12 / 30", "<color=#ff001e>Unsolved</color>"}};
    for (int i = 0; i < 3; ++i) {
        s.Tap("Medal/Medal" + std::to_string(i + 1));
        auto* tip = s.Calendar()->medalTipBoxList[i].get();
        ASSERT_TRUE(tip);
        EXPECT_TRUE(tip->gameObject().activeSelf()) << i;
        EXPECT_EQ(tip->progressText->text(), expected[i][0]);
        EXPECT_EQ(tip->stateText->text(), expected[i][1]);
        // Opening one tip must close the others, so only the tapped one may be active.
        for (int j = 0; j < 3; ++j)
            if (j != i) {
                EXPECT_FALSE(s.Calendar()->medalTipBoxList[j]->gameObject().activeSelf());
            }
    }
    s.Tap("Bg");
    for (auto& tip : s.Calendar()->medalTipBoxList) EXPECT_FALSE(tip->gameObject().activeSelf());
}

TEST(DailyCalendar, CompletedDayChestPaysThirtyCoinsOncePerDate) {
    DailyScreens s(Noon(2026y / March / 10));
    s.Solve(2026y / March / 8, 1);
    s.Solve(2026y / March / 8, 3);
    s.Solve(2026y / March / 9, 1);
    s.Open();
    s.Tap(&s.Cell(9)->gameObject());
    auto* calendar = s.Calendar();
    // One of the two draw modes done puts the slider at half.
    EXPECT_FLOAT_EQ(calendar->medalSlider->value(), 0.5f);
    s.Tap("Side/Progress/Holder/Chest");
    auto* box = QVSdk::UIManager::GetUIView("UIMessageBoxOK");
    EXPECT_TRUE(box && box->isActived) << "half solved: the message";
    EXPECT_EQ(s.Count(AwardType::Coin), 100);

    // Solved in both draws, the day is still selectable in the drawn month, with its chest ready (the
    // pointer's way to it is in WithEveryDaySolvedTodayIsSelectedAndPlaysAgain).
    s.Solve(2026y / March / 9, 3);
    // The calendar is already open, so the new result must be drawn in by hand. Without a
    // requested day the selection falls to the default, which is why day 9 is picked again on the
    // next line.
    calendar->ShowMonthCalendar(2026, 3, 10, std::nullopt);
    s.Cell(9)->onItemClick(&s.Cell(9)->gameObject());
    ASSERT_EQ(calendar->SelectedDate(), s.Cell(9));
    // The chest is ready while the first two images show and the third is hidden. After the claim
    // it is the other way round.
    EXPECT_TRUE(Shown(calendar->GetSliderImages[0]));
    EXPECT_TRUE(Shown(calendar->GetSliderImages[1]));
    EXPECT_FALSE(Shown(calendar->GetSliderImages[2]));
    calendar->OnGetRewardsBtnClick();
    calendar->OnGetRewardsBtnClick();  // a quick second tap while the claim shows
    // Two calls, one payment: 100 + 30, not 160. The claim has to hold before its animation is
    // over.
    EXPECT_EQ(s.Count(AwardType::Coin), 130);
    EXPECT_TRUE(s.Daily().GetRewardsDataIsHave(2026, 3, 9));
    StepFrames(2);
    EXPECT_TRUE(Shown(calendar->openBaoXiangGO)) << "the chest opens with its burst";
    StepFrames(60);
    EXPECT_FALSE(Shown(calendar->openBaoXiangGO)) << "and the burst's end hides it";
    calendar->OnGetRewardsBtnClick();
    EXPECT_EQ(s.Count(AwardType::Coin), 130);
    EXPECT_FALSE(Shown(calendar->GetSliderImages[0]));
    EXPECT_FALSE(Shown(calendar->GetSliderImages[1]));
    EXPECT_TRUE(Shown(calendar->GetSliderImages[2]));

    // A record damaged after the claim reads as no claim, but the claim this run holds still pays nothing.
    QVSdk::QVPlayerPrefs::SetString(DataDaily::DailyMonthDayKey(2026, 3, 9) + "Rewards", "{");
    for (int tap = 0; tap < 3; ++tap) calendar->OnGetRewardsBtnClick();
    EXPECT_EQ(s.Count(AwardType::Coin), 130);
}

TEST(DailyCalendar, PlayAndReplayStartTheSelectedDate) {
    DailyScreens s(Noon(2026y / March / 10));
    // The test opens the screen twice, and the second show would otherwise bring up the help over
    // it.
    QVSdk::QVPlayerPrefs::SetBool(PrefsKey::GameData_IsShowUIEveryTaskHelp, true);
    s.Open();
    s.Tap(&s.Cell(6)->gameObject());
    s.TakeCalls();
    int requests = Requests();
    s.Tap("Side/Buttons/Play3");
    // One interstitial is requested for a play from the calendar; the replay further down must add
    // none.
    EXPECT_EQ(Requests(), requests + 1);
    EXPECT_EQ(s.TakeCalls(), (std::vector<std::string>{"daily 03/06/2026 draw 3", "clear result",
                                                       "clear result", "open table"}));
    EXPECT_EQ(TablePlayState::Current().iChallenge, 1)
        << "the table records the draw count, not the calendar";
    EXPECT_FALSE(s.Screen()->isActived);
    EXPECT_EQ(MyGameAnalytics::Sent().back(), "DailyPlay3BtnClick");

    // The table dealt it in draw three (no table here to do it).
    TablePlayState::Current().iChallenge = 3;
    s.Open();
    s.Tap(&s.Cell(6)->gameObject());
    s.TakeCalls();
    requests = Requests();
    s.Calendar()->OnDailyRePlayBtnClick();
    EXPECT_EQ(Requests(), requests) << "a replay asks for no interstitial";
    EXPECT_EQ(s.TakeCalls(), (std::vector<std::string>{"daily 03/06/2026 draw 3", "clear result",
                                                       "clear result", "open table"}))
        << "and keeps the draw count of the deal in play";
}

// ---- the daily screen ----

TEST(DailyScreen, MedalBarCountsTheSmallerDrawMode) {
    DailyScreens s(Noon(2026y / March / 20));
    for (int d = 1; d <= 8; ++d) s.Solve(2026y / March / d, 1);
    for (int d = 1; d <= 6; ++d) s.Solve(2026y / March / d, 3);
    auto* screen = s.Open();
    // Eight days in draw one and six in draw three give min(8, 6) = 6, out of the 31 days of
    // March.
    EXPECT_EQ(screen->totalMedalTxt->text(), "6<color=#DBBA5B>/31</color>");
    EXPECT_FLOAT_EQ(screen->monthFillImg->fillAmount(), 6.0f / 31.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Shown(screen->medealGos[i]));
        EXPECT_TRUE(Shown(screen->unGetMedalGos[i]));
    }
    s.Solve(2026y / March / 7, 3);
    // Solving writes the record without touching the open screen, so the bar is refreshed by hand.
    // The count is now min(8, 7) = 7, which reaches the first medal and not the second.
    screen->SetFillUI();
    EXPECT_TRUE(Shown(screen->medealGos[0]));
    EXPECT_FALSE(Shown(screen->medealGos[1]));
}

TEST(DailyScreen, ThirdMedalTargetIsTheShownMonthsLength) {
    // Covers all four month lengths, with February 2028 as the leap year.
    const std::pair<year_month_day, int> months[] = {{2026y / February / 10, 28},
                                                     {2028y / February / 10, 29},
                                                     {2026y / April / 10, 30},
                                                     {2026y / May / 10, 31}};
    for (auto [day, days] : months) {
        DailyScreens s(Noon(day));
        auto* screen = s.Open();
        // The length has to agree in three places: the target used for the medal, the label by the
        // bar and the label in the medal row.
        EXPECT_EQ(screen->MedalTargets()[2], days);
        EXPECT_EQ(screen->goldMedalTxt->text(), std::to_string(days));
        EXPECT_EQ(DailyScreens::TextOf(s.Find("Medal/Medal3/Days")), std::to_string(days));
    }
}

TEST(DailyScreen, AFlyingMedalsBarWaitsForTheLanding) {
    DailyScreens s(Noon(2026y / March / 20));
    for (int d = 1; d <= 6; ++d) {
        s.Solve(2026y / March / d, 1);
        s.Solve(2026y / March / d, 3);
    }
    // The unseen show must come before the seventh day is solved. The bar is built with six days,
    // and the later show can then be seen to hold that old state.
    s.BuildUnseen();
    // The win of the seventh day, made while the screen was hidden.
    s.Solve(2026y / March / 7, 1);
    s.Solve(2026y / March / 7, 3);
    auto* screen = s.Open(UIEveryTask::UIEveryTaskData{2026, 3, 7, true});
    EXPECT_FALSE(Shown(screen->medealGos[0])) << "the bar stays as it was";
    auto* cell = s.Cell(7);
    ASSERT_EQ(s.Calendar()->PlayEffectItem(), cell);
    // The crown is kept at scale zero until the medal arrives, so the day isn't seen as done too
    // early.
    EXPECT_FLOAT_EQ(platform::RectTransform::Of(*cell->uiIconCrown_gold).localScale().x, 0);
    // Called directly in place of the medal's flight ending. It refreshes the bar and starts the
    // cell's crown, which needs a little over 42 frames at sixty a second to reach full size.
    screen->ShowGetMedalEndEffect();
    EXPECT_TRUE(Shown(screen->medealGos[0]));
    EXPECT_TRUE(Shown(screen->GetMedalEndEffectGo));
    StepFrames(43);
    EXPECT_FLOAT_EQ(platform::RectTransform::Of(*cell->uiIconCrown_gold).localScale().x, 1);
}

TEST(DailyScreen, HelpOpensOnTheFirstVisitOnly) {
    DailyScreens s(Noon(2026y / March / 4));
    // Uses up the loading show. Without it the Open below would count as that show and no help
    // would appear.
    s.BuildUnseen();
    EXPECT_FALSE(QVSdk::UIManager::GetUIView(UIEveryTaskHelp::kViewName)) << "never on the loading show";
    s.Open();
    auto* help = QVSdk::UIManager::GetTView<UIEveryTaskHelp>();
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->isActived);
    EXPECT_TRUE(QVSdk::QVPlayerPrefs::GetBool(PrefsKey::GameData_IsShowUIEveryTaskHelp));
    StepFrames(30);
    s.Tap(help->closeBtn1.get());
    EXPECT_FALSE(help->isActived);
    s.Screen()->Hide();
    // The seen flag is stored by now, so another visit leaves the help closed; the button in the
    // top bar opens it regardless.
    s.Open();
    EXPECT_FALSE(help->isActived);
    s.Tap("TopBar/Help");
    EXPECT_TRUE(help->isActived);
}

TEST(DailyScreen, CardStyleButtonWaitsForFiveWins) {
    DailyScreens s(Noon(2026y / March / 4));
    s.BuildUnseen();
    auto* screen = s.Open();
    // One win short of the five that are needed, so the button gives the hint instead of the shop.
    s.SetTotalWins(4);
    s.TakeCalls();
    screen->CardsBtnClick();
    EXPECT_EQ(s.TakeCalls(), std::vector<std::string>{"pop 0"});
    EXPECT_TRUE(Shown(screen->popGo));
    StepFrames(240);
    // The second click comes after 240 frames. At sixty frames a second the wait is 300, so
    // without a restart the hint would close 60 frames into the next stretch.
    screen->CardsBtnClick();  // restarts the wait
    StepFrames(240);
    EXPECT_TRUE(Shown(screen->popGo));
    // 240 + 62 = 302 frames since the second click, just past the five seconds. The first wait
    // must not add a close of its own, so "pop closed" appears once.
    StepFrames(62);
    EXPECT_FALSE(Shown(screen->popGo));
    EXPECT_EQ(s.TakeCalls(), (std::vector<std::string>{"pop 0", "pop closed"}));

    screen->CardsBtnClick();
    // Hiding must stop the wait too, or it would run on and close a hint on a screen that is no
    // longer there.
    screen->Hide();
    EXPECT_FALSE(Shown(screen->popGo)) << "the hint goes with the screen";
    EXPECT_FALSE(screen->IsPopRunning());

    s.Open();
    s.SetTotalWins(5);
    s.TakeCalls();
    screen->CardsBtnClick();
    EXPECT_FALSE(screen->isActived);
    // With five wins the daily screen is left first and the shop opens after it, in that order.
    EXPECT_EQ(s.TakeCalls(), (std::vector<std::string>{"clear result", "shop"}));
}

TEST(DailyScreen, CloseSoundsHidesThenPostsTheBadgeRefresh) {
    DailyScreens s(Noon(2026y / March / 4));
    QVSdk::QVPlayerPrefs::SetBool(PrefsKey::GameData_IsShowUIEveryTaskHelp, true);
    s.BuildUnseen();
    s.Open();
    // Both lists are emptied just before the tap, so what follows belongs to the close button
    // alone.
    s.TakeSounds();
    s.TakeCalls();
    s.Tap("TopBar/Close");
    EXPECT_EQ(s.TakeSounds(), 1);
    EXPECT_FALSE(s.Screen()->isActived);
    EXPECT_EQ(s.TakeCalls(), (std::vector<std::string>{"clear result", "New_Store_Red"}));
}

TEST(DailyScreen, UnlockNoticeIsMarkedSeenByEachOfItsButtons) {
    for (const char* button : {"Panel/CloseButton", "Panel/LaterButton", "Panel/GoButton"}) {
        SCOPED_TRACE(button);
        // A new fixture for each button: the first press stores the notice as seen, and the next
        // button needs it unseen again.
        DailyScreens s(Noon(2026y / March / 4));
        s.BuildUnseen();
        auto* notice = dynamic_cast<UIEveryTaskUnLock*>(s.scene.manager->Show<UIEveryTaskUnLock>());
        ASSERT_TRUE(notice);
        StepFrames(30);
        ASSERT_TRUE(notice->dogSpine);
        ASSERT_TRUE(DogGameDataManager::Instance().GetIsShowUIEveryTaskUnLock());
        s.Tap(notice->gameObject().Find(button));
        EXPECT_FALSE(DogGameDataManager::Instance().GetIsShowUIEveryTaskUnLock());
        // All three buttons mark the notice, but only Go leads on to the daily screen. The other
        // two leave it hidden, as BuildUnseen left it.
        EXPECT_EQ(s.Screen() && s.Screen()->isActived, std::string(button) == "Panel/GoButton");
    }
}

// ---- the start dialog ----

class StartDialogTest : public ::testing::Test {
protected:
    StartDialogTest() : s(Noon(2026y / March / 10)) {
        // The loading show is used up and the help marked as seen, so every later Open leaves the
        // daily screen free for taps.
        s.BuildUnseen();
        QVSdk::QVPlayerPrefs::SetBool(PrefsKey::GameData_IsShowUIEveryTaskHelp, true);
    }
    // Reaches the dialog as a player does, by picking the day and pressing Play, then gives it 20
    // frames to open. It needs the daily screen hidden beforehand, so tests that call it
    // repeatedly close the dialog and the screen in between.
    UIEveryDailyChallengeStart* Dialog(int day) {
        s.Open();
        s.Tap(&s.Cell(day)->gameObject());
        s.Tap("Side/Bottom/Play");
        StepFrames(20);
        return QVSdk::UIManager::GetTView<UIEveryDailyChallengeStart>();
    }
    // The box's looks are children of its button, found by name; one that doesn't exist reads as
    // not shown.
    static bool Look(UIEveryDailyChallengeStart* d, const char* name) { return Shown(d->boxBtn->Find(name)); }
    DailyScreens s;
};

TEST_F(StartDialogTest, FourStatesOfADate) {
    struct Case {
        const char* name;
        bool one, three, claimed;
        const char* caption;  // nullptr: no play button
        float progress;
        const char* look;
        // 1 means the box can be opened now. 0 covers both a box still shut and one already
        // opened, so the look has to be checked as well.
        int boxState;
    };
    const Case cases[] = {
        {"unsolved", false, false, false, "Play Draw 1", 0, "Close", 0},
        {"draw one", true, false, false, "Play Draw 3", 0.5f, "AllowOpenGo", 1},
        {"draw three only", false, true, false, nullptr, 1, "Close", 0},
        {"both, box opened", true, true, true, nullptr, 1, "Open", 0},
    };
    int day = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Moves on before use, so the four cases take days 3 to 6 and no case sees the record of
        // another.
        ++day;
        if (c.one) s.Solve(2026y / March / day, 1);
        if (c.three) s.Solve(2026y / March / day, 3);
        if (c.claimed) s.Daily().SetTobrinGetRewards(2026, 3, day, 1);
        // A fully solved date cannot be picked: select it while half done, then solve it.
        const bool both = c.one && c.three;
        if (both) s.Daily().SetTodayScore(2026, 3, day, 0, 3);
        auto* dialog = Dialog(day);
        if (both) {
            s.Solve(2026y / March / day, 3);
            // Shown again with the same date, so that the dialog reads the record now that both
            // modes are solved.
            s.scene.manager->Show<UIEveryDailyChallengeStart>(
                UIEveryDailyChallengeStart::DailySelectDate{2026, 3, day});
            StepFrames(20);
        }
        ASSERT_TRUE(dialog);
        EXPECT_EQ(DailyScreens::TextOf(&dialog->titleTxt->gameObject()), "March " + std::to_string(day));
        EXPECT_EQ(Shown(dialog->playBtn), c.caption != nullptr);
        if (c.caption) {
            EXPECT_EQ(dialog->playBtnText->text(), c.caption);
        }
        EXPECT_FLOAT_EQ(dialog->progressBar->value(), c.progress);
        // Exactly one of the three looks may be visible, so the other two are checked to be
        // hidden.
        for (const char* look : {"Close", "Open", "AllowOpenGo"})
            EXPECT_EQ(Look(dialog, look), look == std::string(c.look)) << look;
        EXPECT_EQ(dialog->BoxBtnState(), c.boxState);
        if (c.boxState == 0) {
            // The second tap closes the pop-up again, and the hint count still at the starting 10
            // shows that neither tap paid out.
            s.Tap(dialog->boxBtn.get());
            EXPECT_TRUE(Shown(dialog->boxPopGo)) << "a box that can't open toggles its pop-up";
            s.Tap(dialog->boxBtn.get());
            EXPECT_FALSE(Shown(dialog->boxPopGo));
            EXPECT_EQ(s.Count(AwardType::Hint), 10) << "and grants nothing";
        }
        dialog->CloseBtnClick();
        StepFrames(20);
        s.Screen()->Hide();
    }
}

TEST_F(StartDialogTest, FirstBoxPaysOneHundredFiftyCoinsInTheWoodChestThenTheTableDraws) {
    // Draw one alone is enough for the box to open, so both days are prepared with it and draw
    // three is left open.
    s.Solve(2026y / March / 5, 1);
    s.Solve(2026y / March / 6, 1);
    auto* dialog = Dialog(5);
    ASSERT_TRUE(dialog);
    s.TakeCalls();
    s.Tap(dialog->boxBtn.get());
    // The first box ignores the table and adds its fixed 150 coins to the starting 100.
    EXPECT_EQ(s.Count(AwardType::Coin), 250);
    EXPECT_TRUE(Tervalo::DogGameDataManager::Instance().GetDailyIsGetReward_History());
    auto* prize = QVSdk::UIManager::GetTView<UIOpenBoxGetReward>();
    ASSERT_TRUE(prize && prize->isActived);
    ASSERT_TRUE(prize->shownData());
    EXPECT_EQ(prize->shownData()->BoxType, 2);
    EXPECT_EQ(prize->shownData()->AddNumber, 150);
    EXPECT_EQ(s.TakeCalls(), std::vector<std::string>{}) << "the box opens no other screen";
    EXPECT_EQ(s.Daily().GetTobrinGetRewards(2026, 3, 5), 1);
    // The store has no unsaved changes right after the tap, so ending the game now would lose
    // neither the prize nor the claim.
    EXPECT_FALSE(platform::PrefStore::Instance().dirty()) << "the prize and the claim are on disk";
    EXPECT_TRUE(Look(dialog, "Open"));
    EXPECT_EQ(dialog->BoxBtnState(), 0);
    s.Tap(dialog->boxBtn.get());
    EXPECT_EQ(s.Count(AwardType::Coin), 250) << "an opened box pays once";

    StepFrames(200);
    dialog->CloseBtnClick();
    StepFrames(20);
    s.Screen()->Hide();
    dialog = Dialog(6);
    s.Tap(dialog->boxBtn.get());
    // The test table's single row gives two hints, 10 + 2 = 12, and the coins stay at 250.
    EXPECT_EQ(s.Count(AwardType::Hint), 12) << "later boxes draw from the table";
    EXPECT_EQ(s.Count(AwardType::Coin), 250);
}

TEST_F(StartDialogTest, WithoutADateOnlyTheErrorLineAndTheKeptModesEvents) {
    auto* dialog =
        dynamic_cast<UIEveryDailyChallengeStart*>(s.scene.manager->Show<UIEveryDailyChallengeStart>());
    ASSERT_TRUE(dialog);
    // Exactly one error line: the dialog reports the missing date and carries on, so it can still
    // be shown and pressed.
    EXPECT_EQ(s.log.Count(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(s.log.Contains("dailySelectDate is null"));
    s.TakeCalls();
    dialog->PlayBtnClick();
    // Pressing play without a date starts no deal, opens no table and closes nothing through the
    // host.
    EXPECT_EQ(s.TakeCalls(), std::vector<std::string>{});
}

TEST_F(StartDialogTest, PlayingRequestsTheInterstitialThenStartsTheDateAndClosesBothScreens) {
    struct Case {
        const char* name;
        int day;
        bool drawOneSolved;
        const char* request;
        const char* event;
    };
    const Case cases[] = {
        {"unsolved: draw one", 7, false, "daily 03/07/2026 draw 1", "DailyPlay1BtnClick"},
        {"draw one solved: draw three", 8, true, "daily 03/08/2026 draw 3", "DailyPlay3BtnClick"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.drawOneSolved) s.Solve(2026y / March / c.day, 1);
        // The dialog offers the next mode to solve: draw one on an untouched day, draw three once
        // draw one is done.
        auto* dialog = Dialog(c.day);
        ASSERT_TRUE(dialog);
        const int requests = Requests();
        s.TakeCalls();
        s.Tap(dialog->playBtn.get());
        EXPECT_EQ(Requests(), requests + 1);
        // The deal request must come before the table opens, since the request tells which date
        // and draw count to deal.
        EXPECT_EQ(s.TakeCalls(), (std::vector<std::string>{c.request, "clear result", "open table"}));
        EXPECT_FALSE(s.Screen()->isActived);
        // The daily screen is gone at once, while the dialog gets 20 frames to close before its
        // object is checked.
        StepFrames(20);
        EXPECT_FALSE(dialog->gameObject().activeSelf());
        EXPECT_EQ(MyGameAnalytics::Sent().back(), c.event);
    }
}

// ---- the small widgets ----

TEST(DailyWidgets, TipsPopsAndTheirClips) {
    DailyScreens s(Noon(2026y / March / 4));
    s.Open();
    auto* tip = s.Calendar()->medalTipBoxList[0].get();
    ASSERT_TRUE(tip);
    tip->Show("Solved", "3 / 10", true);
    EXPECT_EQ(tip->ani->currentClip(), UIMedalTipBox::kOpenClip);
    StepFrames(6);
    const double later = tip->ani->time();
    // The clip must have moved on from zero, or the comparison after the second show would prove
    // nothing.
    EXPECT_GT(later, 0);
    tip->Show("Solved", "3 / 10", true);
    EXPECT_LT(tip->ani->time(), later) << "a second show restarts the clip";
    tip->Hide();
    EXPECT_FALSE(tip->gameObject().activeSelf());

    auto* medal = s.Calendar()->getMetalAnim.get();
    ASSERT_TRUE(medal);
    // The number is an index from zero, so 1 shows the second medal and hides the first and third.
    medal->Show(1);
    EXPECT_TRUE(medal->gameObject().activeSelf());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(medal->medalList[i]), i == 1);
    // The medal pop-up is left open on purpose here, so the next show is what has to clear it.
    s.Screen()->Hide();
    s.Open();
    EXPECT_FALSE(medal->gameObject().activeSelf()) << "every show of the calendar hides its pop-ups";
    EXPECT_FALSE(s.Calendar()->getCrownAnim->gameObject().activeSelf());
}

}  // namespace
