/*
 * Drives the daily-challenge screen around the calendar held in UIDaily_script. Refresh hands the
 * request to the calendar, updates the medal bar and decides whether the help page opens;
 * PlayBtnClick passes the selected cell's date on to the start dialog. When a medal is due to fly
 * in, the bar is left alone until ShowGetMedalEndEffect updates it on landing. The cards button
 * leads either to the shop or to a timed pop, whose routine id in dalayHidePopCoro tells ShowPop
 * and Hide that a close is still pending.
 */
#include "daily/UIEveryTask.h"

#include "daily/DailyScreenHost.h"
#include "daily/UIDaily.h"
#include "daily/UIDailyDayItem.h"
#include "daily/UIEveryDailyChallengeStart.h"
#include "daily/UIEveryTaskHelp.h"
#include "daily/UIEveryTaskUnLock.h"
#include "daily/UIGetCrown.h"
#include "daily/UIGetMedal.h"
#include "daily/UIMedalTipBox.h"
#include "foundation/EventManager.h"
#include "foundation/GameDate.h"
#include "foundation/HandleTools.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/SpriteAtlasTools.h"
#include "foundation/TemplateRefs.h"
#include "foundation/TextFormat.h"
#include "foundation/UIManager.h"
#include "platform/anim/MotionComponents.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/DataDaily.h"
#include "profile/PlayerManager.h"

namespace Tervalo {
namespace {
using namespace HandleTools;
}  // namespace

// Registers the whole set in one call, which is why finding kViewName alone is enough to skip the
// rest.
void UIEveryTask::RegisterTemplateTypes() {
    using platform::ComponentRegistry;
    // Every table the tests build installs the doors again; the types are the same each time.
    if (ComponentRegistry::Find(kViewName)) return;
    platform::RegisterMotionComponents();
    UIDailyDayItem::RegisterTemplateType();
    UIMedalTipBox::RegisterTemplateType();
    UIGetCrown::RegisterTemplateType();
    UIGetMedal::RegisterTemplateType();
    UIDaily::RegisterTemplateType();
    ComponentRegistry::Register<UIEveryTask>(
        kViewName, [](UIEveryTask& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("hlepBtn", c.hlepBtn);
            f.Comp("monthFillImg", c.monthFillImg);
            f.Comp("totalMedalTxt", c.totalMedalTxt);
            f.Comp("goldMedalTxt", c.goldMedalTxt);
            f.Obj("playBtn", c.playBtn);
            f.Obj("closeBtn", c.closeBtn);
            f.Obj("cardsBtn", c.cardsBtn);
            f.Obj("popGo", c.popGo);
            f.Comp("UIDaily_script", c.UIDaily_script);
            f.Objs("medealGos", c.medealGos);
            f.Objs("unGetMedalGos", c.unGetMedalGos);
            f.Obj("GetMedalEndTrans", c.GetMedalEndTrans);
            f.Obj("GetMedalEndEffectGo", c.GetMedalEndEffectGo);
            f.Comps("GetMedalEndEffects", c.GetMedalEndEffects);
        });
    UIEveryTaskHelp::RegisterTemplateType();
    UIEveryTaskUnLock::RegisterTemplateType();
    UIEveryDailyChallengeStart::RegisterTemplateType();
}

void UIEveryTask::Init() {
    UIView::Init();
    BindClick(hlepBtn.get(), *this, &UIEveryTask::HelpBtnClick);
    BindClick(playBtn.get(), *this, &UIEveryTask::PlayBtnClick);
    BindClick(closeBtn.get(), *this, &UIEveryTask::OnCloseBtnClick);
    BindClick(cardsBtn.get(), *this, &UIEveryTask::CardsBtnClick);
    // The calendar is built once here, so Refresh can call OnShow on a grid that already exists.
    if (auto* calendar = UIDaily_script.get()) calendar->Build();
}

void UIEveryTask::Refresh() {
    UIView::Refresh();
    // Stays empty when the view was shown without a UIEveryTaskData; the calendar then gets no
    // requested date.
    std::optional<UIEveryTaskData> request;
    if (const auto* d = std::any_cast<UIEveryTaskData>(&data)) request = *d;
    // Clears a landing effect left on from an earlier show.
    if (HandleTools::IsShown(GetMedalEndEffectGo)) SetActive(GetMedalEndEffectGo, false);
    if (auto* calendar = UIDaily_script.get()) {
        calendar->OnShow(request);
        // With a medal still in flight the old count stays on the bar; ShowGetMedalEndEffect calls
        // SetFillUI when it lands.
        if (!(request && request->haShowAniming)) SetFillUI();
    }
    // The loading phase's show builds the screen unseen: it must not open the help page.
    if (showhelpMark > 0) {
        // showhelpMark starts at 1, so the first Refresh ends here and the second is the first to
        // reach the help check.
        --showhelpMark;
        return;
    }
    // The stored flag keeps the page from opening by itself again in later sessions; the help
    // button ignores it.
    if (!QVSdk::QVPlayerPrefs::GetBool(PrefsKey::GameData_IsShowUIEveryTaskHelp, false)) {
        HelpBtnClick();
        QVSdk::QVPlayerPrefs::SetBool(PrefsKey::GameData_IsShowUIEveryTaskHelp, true);
    }
}

// A pending routine id means a pop is still up. Its timer is stopped and the pop closed at once,
// so it can't still be open at the next show.
void UIEveryTask::Hide() {
    UIView::Hide();
    if (auto* calendar = UIDaily_script.get()) calendar->ClearDailyData();
    if (dalayHidePopCoro != 0) {
        StopRoutine(dalayHidePopCoro);
        dalayHidePopCoro = 0;
        if (auto* frame = popGo.get()) DailyScreenHost::Current().ClosePop(*frame);
    }
}

void UIEveryTask::Layout() {
    struct Place {
        const char* panel;
        platform::Vec2 portrait, portraitSize, landscape, landscapeSize;
    };
    // Each row gives portrait position and size, then landscape position and size. In portrait the
    // panels share x 0 and step down from -150 to -400 to -1350; in landscape Medal and Side share
    // the column at x 490 and Calendar takes x -470.
    static constexpr Place kPlaces[] = {
        {"Medal", {0, -150}, {1040, 240}, {490, -140}, {860, 240}},
        {"Calendar", {0, -400}, {1040, 930}, {-470, -140}, {940, 930}},
        {"Side", {0, -1350}, {1040, 520}, {490, -400}, {860, 520}},
    };
    for (const auto& place : kPlaces) {
        auto* panel = gameObject().Find(place.panel);
        // A template without this panel keeps the others laid out.
        if (!panel) continue;
        auto& rect = platform::RectTransform::Of(*panel);
        rect.SetAnchoredPosition(isLandscape ? place.landscape : place.portrait);
        rect.SetSizeDelta(isLandscape ? place.landscapeSize : place.portraitSize);
    }
}

// Works from the showing date in the player's daily data, not from the request. Without a calendar
// only the fill is reset, and the texts and medals stay as they were.
void UIEveryTask::SetFillUI() {
    auto* fill = monthFillImg.get();
    if (!UIDaily_script) {
        if (fill) fill->SetFillAmount(0);
        return;
    }
    auto& daily = PlayerManager::Instance().daily;
    const int count =
        daily.GetOneCardAndThreeCardAllCompleteCount(daily.showingYear, daily.showingMonth, daily.showingDay);
    const int days = GameDates::DaysInMonth(daily.showingYear, daily.showingMonth);
    // The third medal needs the full month, so its target follows the month's length and replaces
    // the initial 30.
    medalNeedCompleteCounts[2] = days;
    SetText(totalMedalTxt, TextFormat::Format("{0}<color=#DBBA5B>/{1}</color>", count, days));
    SetText(goldMedalTxt, TextFormat::Format("{0}", days));
    // The check avoids a division by zero when the month has no days.
    if (fill) fill->SetFillAmount(days > 0 ? static_cast<float>(count) / static_cast<float>(days) : 0.0f);
    // With 14 complete days in a 31-day month the targets are 7, 14 and 31: the first two medals
    // show as earned, the third as not earned. The size checks allow a template with fewer
    // pictures than targets.
    for (size_t i = 0; i < medalNeedCompleteCounts.size(); ++i) {
        const bool earned = count >= medalNeedCompleteCounts[i];
        if (i < medealGos.size()) SetActive(medealGos[i], earned);
        if (i < unGetMedalGos.size()) SetActive(unGetMedalGos[i], !earned);
    }
}

void UIEveryTask::SetPlayBtn(bool show) {
    SetActive(playBtn, show);
}

void UIEveryTask::PlayBtnClick() {
    auto* calendar = UIDaily_script.get();
    auto* cell = calendar ? calendar->SelectedDate() : nullptr;
    // Without a selected cell there is no date to start.
    if (!cell) return;
    // The dialog reads this back with any_cast, which needs the exact type DailySelectDate; any
    // other type would leave it without a date.
    uiData.year = cell->year;
    uiData.month = cell->month;
    uiData.day = cell->day;
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show<UIEveryDailyChallengeStart>(uiData);
}

void UIEveryTask::HelpBtnClick() {
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show<UIEveryTaskHelp>();
}

void UIEveryTask::OnCloseBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    Hide();
    EventManager::Instance().PostMessage(MsgType::New_Store_Red);
}

void UIEveryTask::CardsBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    // kShopWins is 4, so four wins still give pop 0 and the fifth opens the way to the shop.
    if (PlayerManager::Instance().statistics.GetTotalWin() <= kShopWins) {
        ShowPop(0);
        return;
    }
    // The shop is held back while its card atlas is loading, and pop 1 is shown instead.
    if (SpriteAtlasTools::CheckAtlasIsLoading("SpriteAtlas/Cards_02All")) {
        ShowPop(1);
        return;
    }
    Hide();
    DailyScreenHost::Current().ShowCardStyleShop();
}

void UIEveryTask::ShowPop(int type) {
    // An earlier timer has to be stopped first, or it would close the new pop before its own five
    // seconds are over.
    if (dalayHidePopCoro != 0) {
        StopRoutine(dalayHidePopCoro);
        dalayHidePopCoro = 0;
    }
    if (auto* frame = popGo.get()) DailyScreenHost::Current().ShowPop(*frame, type);
    dalayHidePopCoro = StartRoutine(DalayHidePop());
}

// Suspends for kPopTime, then closes the pop. The id is cleared last, so IsPopRunning turns false
// and neither Hide nor ShowPop tries to stop a finished routine.
platform::Routine UIEveryTask::DalayHidePop() {
    co_await platform::WaitSeconds{kPopTime};
    if (auto* frame = popGo.get()) DailyScreenHost::Current().ClosePop(*frame);
    dalayHidePopCoro = 0;
}

// Called when the flying medal lands; the object is activated before its particle systems play,
// and the bar left unchanged by Refresh catches up at the end.
void UIEveryTask::ShowGetMedalEndEffect() {
    SetActive(GetMedalEndEffectGo, true);
    for (auto& effect : GetMedalEndEffects)
        if (auto* p = effect.get()) p->Play();
    if (auto* calendar = UIDaily_script.get()) calendar->PlayDateEffect();
    SetFillUI();
}

}  // namespace Tervalo
