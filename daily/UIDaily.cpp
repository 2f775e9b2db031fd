/*
 * Draws one month of daily deals, keeps one selected day, and turns taps into a deal to play or a
 * chest to pay. Build fills dayItemList once; OnShow then settles on a month and passes it to
 * ShowMonthCalendar, which dates the cells from DataDaily's scores and hands a day to
 * SetSelectedData. The play, replay, chest and medal handlers take their date from selected_, so
 * they depend on that drawing having run. Scores are read per date and draw count, 1 or 3, and a
 * day is finished once both are above zero.
 */
#include "daily/UIDaily.h"

#include <algorithm>
#include <chrono>

#include "cardtable/DailyDealRequest.h"
#include "cardtable/TablePlayState.h"
#include "daily/DailyScreenHost.h"
#include "daily/UIDailyDayItem.h"
#include "daily/UIEveryTask.h"
#include "daily/UIGetCrown.h"
#include "daily/UIGetMedal.h"
#include "daily/UIMedalTipBox.h"
#include "foundation/ArabicTextTools.h"
#include "foundation/EventManager.h"
#include "foundation/GameDate.h"
#include "foundation/HandleTools.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MsgType.h"
#include "foundation/ParticleSystemStopAction.h"
#include "foundation/QVLog.h"
#include "foundation/RectTransTools.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/TextFormat.h"
#include "foundation/UIMessageBox.h"
#include "foundation/UITooltip.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "profile/DataDaily.h"
#include "profile/DogGameDataManager.h"
#include "profile/PlayerManager.h"
#include "services/AnalyticsKey.h"
#include "services/GameAdHelper.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {
namespace {
using namespace HandleTools;

// The game's clock cut down to a calendar day, so comparisons with it ignore the time of day.
std::chrono::year_month_day Today() {
    return GameDates::Day(GameDates::Now());
}
int Year(const std::chrono::year_month_day& d) {
    return static_cast<int>(d.year());
}
int Month(const std::chrono::year_month_day& d) {
    // std::chrono's month and day convert explicitly to unsigned only, hence the two casts here
    // and in Day.
    return static_cast<int>(static_cast<unsigned>(d.month()));
}
int Day(const std::chrono::year_month_day& d) {
    return static_cast<int>(static_cast<unsigned>(d.day()));
}
// The month before: December of the year before for January.
void MonthBefore(int& year, int& month) {
    if (--month < 1) {
        month = 12;
        --year;
    }
}
// A button the template left unset is skipped, so a layout without it still builds.
void BindButton(const platform::Handle<platform::Button>& button, UIDaily& owner, void (UIDaily::*op)()) {
    if (auto* b = button.get()) BindClick(&b->gameObject(), owner, op);
}
void PlayButtonSound() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
}
// Text shorter than the prefix, empty text included, compares unequal instead of throwing, because
// position 0 is valid in any string.
bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}
}  // namespace

// The quoted names are the keys looked up in the template's data, independent of the C++ members
// beside them. Renaming a member is harmless, but changing a string detaches that field from the
// templates that use it.
void UIDaily::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UIDaily>(
        UIDaily::kTypeName, [](UIDaily& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("calendarGrid", c.calendarGrid);
            f.Comp("nextMonthButton", c.nextMonthButton);
            f.Comp("preMonthButton", c.preMonthButton);
            f.Comp("monthTitleText", c.monthTitleText);
            f.Comp("statisticsTitleText", c.statisticsTitleText);
            f.Comp("statisticsStateText", c.statisticsStateText);
            f.Comp("statisticsTotalText", c.statisticsTotalText);
            f.Objs("statisticsStateImages", c.statisticsStateImages);
            f.Comp("replayButton", c.replayButton);
            f.Comp("play1Button", c.play1Button);
            f.Comp("play1Text", c.play1Text);
            f.Comp("play3Button", c.play3Button);
            f.Comp("play3Text", c.play3Text);
            f.Comp("medalDaysText", c.medalDaysText);
            f.Comp("medalSlider", c.medalSlider);
            f.Objs("GetSliderImages", c.GetSliderImages);
            f.Comp("GetRewardsBtn", c.GetRewardsBtn);
            f.Comp("getCrownAnim", c.getCrownAnim);
            f.Comp("getMetalAnim", c.getMetalAnim);
            f.Comps("medalTipBoxList", c.medalTipBoxList);
            f.Objs("medalTipBgList", c.medalTipBgList);
            f.Comp("_uiEveryTask", c._uiEveryTask);
            f.Obj("openBaoXiangGO", c.openBaoXiangGO);
            f.Obj("PassBtn", c.PassBtn);
            f.Obj("DataGridRt", c.DataGridRt);
            f.Comp("gridLayout", c.gridLayout);
            f.Objs("medalButtons", c.medalButtons);
            f.Obj("tapView", c.tapView);
        });
}

DataDaily& UIDaily::Daily() const {
    return PlayerManager::Instance().daily;
}

UIDailyDayItem* UIDaily::SelectedDate() const {
    return selected_.get();
}

UIDailyDayItem* UIDaily::PlayEffectItem() const {
    return playEffectItem_.get();
}

// The guard matters because the work here isn't repeatable: a second pass would add another set of
// cells, stretch cellSize.y again and register a second particle callback.
void UIDaily::Build() {
    if (built_) return;
    built_ = true;
    // The callback holds a handle, not a raw pointer, so a stop that arrives after the calendar is
    // gone finds null and does nothing. The id is kept for OnDestroy to unregister.
    particleStopId_ = ParticleSystemStopAction::Add_pSStopAction([self = handleAs<UIDaily>()] {
        if (auto* calendar = self.get()) SetActive(calendar->openBaoXiangGO, false);
    });
    if (GetSliderImages.size() > 1)
        if (auto* chest = GetSliderImages[1].get())
            platform::RectTransform::Of(*chest).SetLocalPosition({40, 10, 0});
    // Ratio of the real grid height to the height the cells were designed for: a grid 900.96 high
    // gives 1.2, so cells and their spine art grow by a fifth vertically. Without a grid, or with
    // a height of zero, it stays 1 and nothing is stretched.
    float ratio = 1;
    if (auto* grid = DataGridRt.get()) {
        const float height = platform::RectTransform::Of(*grid).rect().h;
        if (height > 0) ratio = height / kGridDesignHeight;
    }
    if (auto* layout = gridLayout.get()) layout->cellSize.y *= ratio;
    for (int i = 0; i < kCells; ++i) {
        platform::SceneObject* object = platform::Template::Instantiate(kDayItemPath, calendarGrid.get());
        auto* cell = object ? object->GetComponent<UIDailyDayItem>() : nullptr;
        // A cell that can't load ends the loop, since the others use the same path. dayItemList is
        // then shorter than kCells, which is why the drawing code goes by its size and checks each
        // index.
        if (!cell) {
            QVSdk::QVLog::Error(std::string("UIDaily: the day cell ") + kDayItemPath + " can't load");
            break;
        }
        object->SetActive(true);
        // Every cell reports to the same handler with its own scene object, from which the day
        // item is fetched again. SetSelectedData accepts the null that a failed lookup gives.
        cell->onItemClick = [self = handleAs<UIDaily>()](platform::SceneObject* o) {
            if (auto* calendar = self.get(); calendar && o)
                calendar->SetSelectedData(o->GetComponent<UIDailyDayItem>());
        };
        cell->SetSpineTransScale(ratio);
        // Init records the number's template colour, so it has to run before a drawing recolours
        // the number.
        cell->Init();
        dayItemList.push_back(cell->handleAs<UIDailyDayItem>());
    }
    BindButton(GetRewardsBtn, *this, &UIDaily::OnGetRewardsBtnClick);
    BindButton(nextMonthButton, *this, &UIDaily::OnNextBtnClick);
    BindButton(preMonthButton, *this, &UIDaily::OnPreBtnClick);
    BindButton(play1Button, *this, &UIDaily::OnDailyPlay1BtnClick);
    BindButton(play3Button, *this, &UIDaily::OnDailyPlay3BtnClick);
    BindButton(replayButton, *this, &UIDaily::OnDailyRePlayBtnClick);
    void (UIDaily::*medals[])() = {&UIDaily::OnMedalLv1Click, &UIDaily::OnMedalLv2Click,
                                   &UIDaily::OnMedalLv3Click};
    // Bounded by both the template's list and the three handlers, so extra pictures stay unbound
    // and missing ones are no error.
    for (size_t i = 0; i < medalButtons.size() && i < 3; ++i)
        BindClick(medalButtons[i].get(), *this, medals[i]);
    BindClick(tapView.get(), *this, &UIDaily::OnTapedView);
    if (auto* chest = GetRewardsBtn.get())
        if (auto* parent = chest->gameObject().parent())
            platform::RectTransform::Of(*parent).SetLocalPosition({0, 0, 0});
    SetActive(PassBtn, false);
}

void UIDaily::OnDestroy() {
    if (particleStopId_ != 0) ParticleSystemStopAction::Remove_pSStopAction(particleStopId_);
}

// Both award animations are put away before the drawing, so a reopened screen starts without them.
void UIDaily::OnShow(const std::optional<Request>& request) {
    if (auto* crown = getCrownAnim.get()) crown->Hide();
    if (auto* medal = getMetalAnim.get()) medal->Hide();
    ShowDailay(request);
}

// Two ways in. A request with haShowAniming stays on the month it names, so the win can be shown
// there even if that month is finished. Otherwise the search starts from today and may move to the
// month before.
void UIDaily::ShowDailay(const std::optional<Request>& request) {
    if (request && request->haShowAniming) {
        const auto today = Today();
        // Year and month together: the same month number of another year is another month.
        const bool thisMonth = request->year == Year(today) && request->month == Month(today);
        // Exactly one arrow is live: back from the current month, forward from the earlier one.
        SetMonthButtons(!thisMonth, thisMonth);
        auto& daily = Daily();
        const int days = GameDates::DaysInMonth(request->year, request->month);
        int day = days;
        // Newest day with a draw count still at zero, or the last day if there is none. Days ahead
        // of today aren't excluded: on the 12th of a 30-day month with day 30 unscored, day
        // becomes 30. ShowMonthCalendar then refuses that cell, as it isn't clickable, and takes
        // the newest unfinished day up to the 12th.
        for (int d = days; d >= 1; --d) {
            if (daily.GetScore(request->year, request->month, d, 1) == 0 ||
                daily.GetScore(request->year, request->month, d, 3) == 0) {
                day = d;
                break;
            }
        }
        ShowMonthCalendar(request->year, request->month, day, request);
        return;
    }
    const auto today = Today();
    SelectDateShowDailay(Year(today), Month(today), Day(today), request);
}

// Looks for an unfinished day backwards from the given date, then through the whole month before.
// If both are finished it shows today anyway, so the calendar is drawn in every case.
void UIDaily::SelectDateShowDailay(int year, int month, int day, const std::optional<Request>& request) {
    // Returns 0 for "none", which can't be mistaken for a day since days start at 1. A starting
    // date in the future ends the search at once instead of stepping back to today.
    auto search = [this](int y, int m, int from) {
        for (int d = from; d >= 1; --d) {
            if (!CheckDataIsVaild(y, m, d)) return 0;
            if (CheckCanSelect(y, m, d)) return d;
        }
        return 0;
    };
    if (const int found = search(year, month, day); found > 0) {
        SetMonthButtons(false, true);
        ShowMonthCalendar(year, month, found, request);
        return;
    }
    int py = year, pm = month;
    MonthBefore(py, pm);
    if (const int found = search(py, pm, GameDates::DaysInMonth(py, pm)); found > 0) {
        SetMonthButtons(true, false);
        ShowMonthCalendar(py, pm, found, request);
        return;
    }
    const auto today = Today();
    SetMonthButtons(false, true);
    ShowMonthCalendar(Year(today), Month(today), Day(today), request);
}

// Redraws all cells for one month and selects a day in it. The shown date is also written to
// DataDaily's showing fields. The day argument is only a fallback: the scan at the end replaces it
// whenever the month still has an unfinished day.
void UIDaily::ShowMonthCalendar(int year, int month, int day, const std::optional<Request>& request) {
    auto& daily = Daily();
    daily.showingYear = year;
    daily.showingMonth = month;
    daily.showingDay = day;
    if (auto* title = monthTitleText.get()) {
        title->SetText(LocalizationManager::Localize(GetMonthStr(month)));
        ArabicTextTools::FixArabicText(title);
    }
    // Column of the 1st, counted from Sunday as 0, and so the number of blank cells before it. Day
    // d sits in cell first + d - 1: with the 1st on a Wednesday, first is 3 and day 10 is in cell
    // 12.
    const int first = GameDates::DayOfWeek(GameDates::FromDay(year, month, 1));
    const int days = GameDates::DaysInMonth(year, month);
    const auto today = Today();
    const bool thisMonth = year == Year(today) && month == Month(today);
    // Index of the last cell that may be played. With first at 3 and today the 10th it is 12, so
    // cell 13, the 11th, is drawn as a coming day and refuses taps. In the earlier month it is the
    // cell of the last day.
    const int limit = (thisMonth ? Day(today) : days) + first - 1;
    UpdateMetalBar(year, month, day);
    // Cleared on every drawing, so PlayDateEffect can't run on a cell that now carries another
    // date.
    playEffectItem_ = {};
    for (int i = 0; i < static_cast<int>(dayItemList.size()); ++i) {
        UIDailyDayItem* cell = dayItemList[i].get();
        if (!cell) continue;
        if (i < first || i >= days + first) {
            cell->Show(false);
            continue;
        }
        const int d = i - first + 1;
        cell->Show(true);
        // Set wipes the crown, fill and effect of the date the cell had before, so it must come
        // ahead of the crown calls below.
        cell->Set(year, month, d, false, i <= limit);
        cell->clickable = i <= limit;
        const int s1 = daily.GetScore(year, month, d, 1);
        const int s3 = daily.GetScore(year, month, d, 3);
        // One draw count solved and the other not: scores of 0 and 5 give the half-filled look, 0
        // and 0 no crown, 5 and 5 the full crown.
        if ((s1 == 0 && s3 > 0) || (s3 == 0 && s1 > 0)) {
            cell->ShowCrown(1, true, false);
        } else if (s1 < 1 || s3 < 1) {
            cell->HideCrowns();
        } else {
            // Still selectable: it shows its result, and its chest waits there until collected.
            cell->ShowCrown(2, true, false);
            if (request && request->year == year && request->month == month && request->day == d) {
                // Comes after ShowCrown, which has just shown the crown at full size and hidden
                // the number. This shrinks the crown to nothing and brings the number back, ready
                // for PlayDateEffect to grow it.
                cell->ResetAnimEffect();
                playEffectItem_ = dayItemList[i];
            }
        }
    }
    // Off until a selection succeeds; SetSelectedData turns it on again.
    SetPlayBtn(false);
    // A drawing that finds no selectable day leaves nothing selected: the kept cell may now show a
    // future or solved date, which the play, replay and chest buttons must not start or pay.
    if (auto* old = selected_.get()) old->SetSelected(false);
    selected_ = {};
    auto cellAt = [this](int index) -> UIDailyDayItem* {
        return index >= 0 && index < static_cast<int>(dayItemList.size()) ? dayItemList[index].get()
                                                                          : nullptr;
    };
    SetSelectedData(cellAt(first + day - 1));
    // The newest unfinished day wins over the one selected above. With today the 12th, the 12th
    // finished and the 11th open, the 11th ends up selected whatever day was passed in. When all
    // days are finished, the first selection stands.
    for (int h = thisMonth ? Day(today) : days; h >= 1; --h) {
        if (daily.GetScore(year, month, h, 1) < 1 || daily.GetScore(year, month, h, 3) < 1) {
            SetSelectedData(cellAt(first + h - 1));
            break;
        }
    }
}

// The one place where a day becomes selected, by tap or by drawing. A null or unclickable cell
// closes the medal tips but leaves the current selection as it was, so a tap on a coming day
// changes nothing else.
void UIDaily::SetSelectedData(UIDailyDayItem* cell) {
    HideMedalTips();
    if (!cell || !cell->clickable) return;
    // Clears all cells rather than just the old selection, which also gives every number its
    // unselected colour after a redraw.
    for (auto& item : dayItemList) {
        if (auto* c = item.get()) {
            c->SetSelected(false);
            c->SetSetSelectedColor(false);
        }
    }
    selected_ = cell->handleAs<UIDailyDayItem>();
    cell->SetSelected(true);
    cell->SetSetSelectedColor(true);
    QVSdk::QVLog::Debug(TextFormat::Format("=SetSelectedData=year=={0}==month=={1}==day=={2}", cell->year,
                                           cell->month, cell->day));
    // These read the cell's own date, so the cell must have been through Set; UpdateButtonInfo
    // goes through selected_, which is why that is assigned first.
    UpdateStatisticsInfo(cell->year, cell->month, cell->day);
    UpdateMetalBar(cell->year, cell->month, cell->day);
    UpdateButtonInfo();
    SetPlayBtn(true);
}

// Shows how much of one day is done across both draw counts, and whether its chest is closed,
// ready or collected.
void UIDaily::UpdateMetalBar(int year, int month, int day) {
    auto& daily = Daily();
    const int n =
        daily.GetTodayCompleteCount(year, month, day, 1) + daily.GetTodayCompleteCount(year, month, day, 3);
    // Each completed draw count is worth half the bar: 1 gives 0.5, 2 gives 1. These values are
    // exact in a float, so the comparison with 1 below is reliable.
    float value = n * 0.5f;
    if (auto* slider = medalSlider.get()) {
        // Set without notifying, so redrawing doesn't fire the slider's change handlers. The value
        // is read back so the chest agrees with what the slider holds.
        slider->SetValueWithoutNotify(value);
        value = slider->value();
    }
    // Image 0 is the ready mark, 1 the chest, 2 the collected look. A ready chest shows 0 and 1
    // together; a collected one shows 2 alone.
    auto show = [this](bool ready, bool chest, bool taken) {
        const bool looks[] = {ready, chest, taken};
        for (size_t i = 0; i < GetSliderImages.size() && i < 3; ++i) SetActive(GetSliderImages[i], looks[i]);
    };
    if (value != 1)
        show(false, true, false);
    else if (daily.GetRewardsDataIsHave(year, month, day))
        show(false, false, true);
    else
        show(true, true, false);
    // The month's length, which is also the target of the third medal.
    SetText(medalDaysText, TextFormat::Format("{0}", GameDates::DaysInMonth(year, month)));
}

void UIDaily::UpdateStatisticsInfo(int year, int month, int day) {
    auto& daily = Daily();
    // Only the draw count of the current table is considered, so a day solved with 1 card still
    // reads as unsolved here while iChallenge is 3.
    const int s = daily.GetScore(year, month, day, TablePlayState::Current().iChallenge);
    if (auto* title = statisticsTitleText.get()) {
        title->SetText(LocalizationManager::Localize(GetMonthStr(month)) + " " + std::to_string(day));
        ArabicTextTools::FixArabicText(title);
    }
    SetText(statisticsTotalText, TextFormat::Format("{0}", daily.totalCrown()));
    if (auto* state = statisticsStateText.get()) {
        // The label's own text, never the wrapped text of the last update.
        if (!StartsWith(state->text(), "<color=")) stateLabelText_ = state->text();
        // The plain label is restored before the Arabic pass, and the colour tag goes on last, so
        // the pass never sees markup and tags don't pile up from one selection to the next.
        state->SetText(stateLabelText_);
        ArabicTextTools::FixArabicText(state);
        state->SetText(std::string(s < 1 ? "<color=#ff001e>" : "<color=#ffffff>") + state->text() +
                       " </color>");
    }
    // Image 0 stands for unsolved, image 1 for solved; any further images are switched off.
    const size_t shown = s > 0 ? 1 : 0;
    for (size_t i = 0; i < statisticsStateImages.size(); ++i) SetActive(statisticsStateImages[i], i == shown);
}

// A solved draw count changes only its label. The button keeps working, so the deal can be played
// again.
void UIDaily::UpdateButtonInfo() {
    auto* cell = selected_.get();
    if (!cell) return;
    auto& daily = Daily();
    SetText(play1Text, LocalizationManager::Localize(daily.GetScore(cell->year, cell->month, cell->day, 1) > 0
                                                         ? "daily.solved"
                                                         : "task_challenge_ui_1card"));
    SetText(play3Text, LocalizationManager::Localize(daily.GetScore(cell->year, cell->month, cell->day, 3) > 0
                                                         ? "daily.solved"
                                                         : "task_challenge_ui_3cards"));
}

// Compared by year, then month, then day, so today itself passes and tomorrow doesn't.
bool UIDaily::CheckDataIsVaild(int year, int month, int day) {
    const auto today = Today();
    return std::chrono::year_month_day{std::chrono::year{year} / month / day} <= today;
}

// A day stays open until both draw counts are solved; one alone isn't enough.
bool UIDaily::CheckCanSelect(int year, int month, int day) {
    auto& daily = Daily();
    return !(daily.GetScore(year, month, day, 1) > 0 && daily.GetScore(year, month, day, 3) > 0);
}

// Returns the localization key, not display text; callers pass it to Localize. A month outside 1
// to 12 gives an empty string instead of reading past the table.
std::string UIDaily::GetMonthStr(int month) {
    static const char* const kMonths[] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
    return month >= 1 && month <= 12 ? kMonths[month - 1] : "";
}

void UIDaily::HideMedalTips() {
    for (auto& tip : medalTipBoxList)
        if (auto* t = tip.get()) t->Hide();
}

// The third medal asks for every day, so its target follows the selected month: 28 to 31, unlike
// the fixed 10 and 20 of the others.
void UIDaily::OnMedalLv3Click() {
    auto* cell = selected_.get();
    if (!cell) {
        HideMedalTips();
        return;
    }
    ShowMedalTip(2, GameDates::DaysInMonth(cell->year, cell->month));
}

// Opens one tip above the others' absence: all are closed first, so at most one is visible. index
// picks both the box and its background; need is the number of completed days the medal asks for.
void UIDaily::ShowMedalTip(int index, int need) {
    HideMedalTips();
    auto* cell = selected_.get();
    if (!cell || index < 0 || index >= static_cast<int>(medalTipBoxList.size())) return;
    auto* tip = medalTipBoxList[index].get();
    if (!tip) return;
    if (index < static_cast<int>(medalTipBgList.size()))
        if (auto* bg = medalTipBgList[index].get())
            if (auto* parent = tip->gameObject().parent()) {
                const platform::Rect r =
                    RectTransTools::RectTransformToScreenSpace(platform::RectTransform::Of(*bg));
                platform::Vec2 local;
                // The box hangs under a different parent than the picture, so the point travels
                // through screen space: the picture's horizontal centre at its y, then into the
                // parent's coordinates. If the conversion fails the box stays where it was.
                if (RectTransTools::ScreenPointToLocalPoint(platform::RectTransform::Of(*parent),
                                                            {r.x + r.w / 2, r.y}, local))
                    platform::RectTransform::Of(tip->gameObject()).SetLocalPosition({local.x, local.y, 0});
            }
    const int c =
        Daily().GetCompleteCount(cell->year, cell->month, cell->day, TablePlayState::Current().iChallenge);
    const std::string state = LocalizationManager::Localize(c < need ? "daily.unsolved" : "daily.solved");
    // The count is capped for display only: 14 days against a need of 10 reads "10 / 10" and
    // solved, 7 reads "7 / 10" and unsolved.
    tip->Show(state, TextFormat::Format("{0} / {1}", std::min(c, need), need), c >= need);
}

void UIDaily::SetMonthButtons(bool nextInteractable, bool preInteractable) {
    if (auto* b = nextMonthButton.get()) b->interactable = nextInteractable;
    if (auto* b = preMonthButton.get()) b->interactable = preInteractable;
}

void UIDaily::SetPlayBtn(bool show) {
    if (auto* host = _uiEveryTask.get()) host->SetPlayBtn(show);
}

// Forward can only mean the current month, so it is computed afresh from today rather than by
// adding to the shown month. No request is passed, so no win effect is prepared.
void UIDaily::OnNextBtnClick() {
    PlayButtonSound();
    SetMonthButtons(false, true);
    const auto today = Today();
    ShowMonthCalendar(Year(today), Month(today), Day(today), std::nullopt);
    if (auto* host = _uiEveryTask.get()) host->SetFillUI();
}

void UIDaily::OnPreBtnClick() {
    PlayButtonSound();
    SetMonthButtons(true, false);
    const auto today = Today();
    int year = Year(today), month = Month(today);
    MonthBefore(year, month);
    // The last day is passed as the fallback; every cell of a past month is clickable, so
    // something is selected even if the month is finished.
    ShowMonthCalendar(year, month, GameDates::DaysInMonth(year, month), std::nullopt);
    if (auto* host = _uiEveryTask.get()) host->SetFillUI();
}

// Starts the selected date in the given draw count, 1 or 3. Without a selection the screen stays
// open and only the sound and the analytics event happen.
void UIDaily::PlayDaily(int gameType) {
    PlayButtonSound();
    if (auto* cell = selected_.get()) {
        const GameDate date = GameDates::FromDay(cell->year, cell->month, cell->day);
        GameAdHelper::ShowInterstitial(PlayerManager::Instance().PlayTime);
        EventManager::Instance().PostMessageData(MsgType::UI_Menu_DailyGame,
                                                 DailyDealRequest{date, gameType});
        // The date was copied into the request before this point, so hiding and clearing the daily
        // result can't affect the deal.
        Hide();
        DailyScreenHost::Current().OpenGameUI();
    }
    MyGameAnalytics::LogEvent(
        std::string(gameType == 1 ? AnalyticsKey::DailyPlay1BtnClick : AnalyticsKey::DailyPlay3BtnClick));
}

void UIDaily::OnDailyPlay1BtnClick() {
    PlayDaily(1);
}

void UIDaily::OnDailyPlay3BtnClick() {
    PlayDaily(3);
}

void UIDaily::OnDailyRePlayBtnClick() {
    PlayButtonSound();
    auto* cell = selected_.get();
    QVSdk::QVLog::Debug(cell ? cell->ToString() : std::string("null"));
    if (cell) {
        // The date again in the draw count the calendar shows: the one of the deal last played.
        EventManager::Instance().PostMessageData(
            MsgType::UI_Menu_DailyGame,
            DailyDealRequest{GameDates::FromDay(cell->year, cell->month, cell->day),
                             TablePlayState::Current().iChallenge});
        Hide();
        // The replayed deal was laid out on the hidden table: show it.
        DailyScreenHost::Current().OpenGameUI();
        return;
    }
    // Unlike the play buttons, replay with nothing selected still closes the screen.
    Hide();
}

// Pays the selected day's chest once, and only when both draw counts are complete. A collected
// chest ignores the tap; an unfinished day gets a message instead.
void UIDaily::OnGetRewardsBtnClick() {
    PlayButtonSound();
    auto* cell = selected_.get();
    if (!cell) return;
    auto& daily = Daily();
    // Copied out of the cell, because the routine below outlives this call and the cell may be
    // given another date meanwhile.
    const int y = cell->year, m = cell->month, d = cell->day;
    if (daily.GetRewardsDataIsHave(y, m, d)) return;
    const int n = daily.GetTodayCompleteCount(y, m, d, 1) + daily.GetTodayCompleteCount(y, m, d, 3);
    if (n != 2) {
        QVSdk::QVLog::Debug("提示文字task_challenge_reward");
        UIMessageBox::Show(LocalizationManager::Localize("task_challenge_reward"), nullptr);
        return;
    }
    // The claim is written before the coins, so no second tap, frame or restart pays the date again; a
    // claim that cannot be recorded (this run already holds one for the date) pays nothing. The coins and
    // the claim reach the disk together.
    if (!daily.SetRewardsData(y, m, d, 1)) return;
    auto& pet = DogGameDataManager::Instance();
    pet.AddPrize(AwardType::Coin, kChestCoins);
    pet.FlushSave(false);
    // Stopping an earlier claim drops only its remaining visuals; its coins were added before its
    // routine started.
    if (claimRoutine_ != 0) StopRoutine(claimRoutine_);
    claimRoutine_ = StartRoutine(ClaimChest(y, m, d));
}

// Only the visible half of a claim: chest effect, tooltip and bar. The date comes in by value, so
// it survives the waits.
platform::Routine UIDaily::ClaimChest(int year, int month, int day) {
    co_await platform::NextFrame();
    SetActive(openBaoXiangGO, true);
    UITooltip::Show(LocalizationManager::Localize("star_notready_prize3") + " +" +
                    std::to_string(kChestCoins));
    // The player may have picked another day or month during the wait; the bar then belongs to
    // that day and is left alone.
    if (auto* cell = selected_.get(); cell && cell->year == year && cell->month == month && cell->day == day)
        UpdateMetalBar(year, month, day);
    co_await platform::WaitSeconds{0.2};
    // Marks the routine as finished, so the next claim doesn't try to stop an id that has run out.
    claimRoutine_ = 0;
}

void UIDaily::ClearDailyData() {
    DailyScreenHost::Current().ClearDailyResult();
}

// Relies on ShowMonthCalendar having prepared a cell for the request's date. If that date wasn't
// finished or wasn't drawn, there is no cell and nothing plays.
void UIDaily::PlayDateEffect() {
    if (auto* cell = playEffectItem_.get()) cell->PlayGetMedalEffect();
}

// Every way out through this class clears the parked daily result before the host closes.
void UIDaily::Hide() {
    ClearDailyData();
    if (auto* host = _uiEveryTask.get()) host->Hide();
}

}  // namespace Tervalo
