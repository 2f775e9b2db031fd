/*
 * Runs the dialog that starts a daily deal and pays out the date's reward box. Refresh takes the
 * date from the view's data, reads its draw-one and draw-three scores, and derives from them the
 * play button, the progress bar, gameType and the box state that later clicks rely on. Playing
 * posts a deal request and closes the dialog and the calendar before the game UI opens. Claiming a
 * ready box draws a prize from awardList, grants it, records the claim and redraws the box. Hide
 * drops the date, so the steps that need one check dailySelectDate first.
 */
#include "daily/UIEveryDailyChallengeStart.h"

#include <chrono>

#include "cardtable/DailyDealRequest.h"
#include "daily/DailyRewardBox.h"
#include "daily/DailyScreenHost.h"
#include "daily/PrizeGrant.h"
#include "daily/UIDaily.h"
#include "daily/UIEveryTask.h"
#include "foundation/EventManager.h"
#include "foundation/GameDate.h"
#include "foundation/HandleTools.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MsgType.h"
#include "foundation/QVLog.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/TextFormat.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "foundation/WeightTools.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "profile/DataDaily.h"
#include "profile/DogGameDataManager.h"
#include "profile/PlayerManager.h"
#include "services/AnalyticsKey.h"
#include "services/GameAdHelper.h"
#include "services/LogEventManager.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {
namespace {
using namespace HandleTools;

// Gives an empty handle when the parent is gone or has no child of that name, instead of
// dereferencing null.
platform::Handle<platform::SceneObject> ChildOf(const platform::Handle<platform::SceneObject>& parent,
                                                const char* name) {
    auto* p = parent.get();
    auto* child = p ? p->Find(name) : nullptr;
    return child ? child->handle() : platform::Handle<platform::SceneObject>{};
}

// Moves the bar without raising the slider's change notification, as this is a display update and
// not player input.
void SetProgress(const platform::Handle<platform::Slider>& bar, float value) {
    if (auto* s = bar.get()) s->SetValueWithoutNotify(value);
}
}  // namespace

void UIEveryDailyChallengeStart::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UIEveryDailyChallengeStart>(
        UIEveryDailyChallengeStart::kViewName,
        [](UIEveryDailyChallengeStart& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            // The quoted keys are looked up in the template's JSON, so a key changed here has to
            // change there too.
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("playBtn", c.playBtn);
            f.Comp("playBtnText", c.playBtnText);
            f.Obj("closeBtn", c.closeBtn);
            f.Obj("closeBtn1", c.closeBtn1);
            f.Obj("boxBtn", c.boxBtn);
            f.Obj("boxPopGo", c.boxPopGo);
            f.Comp("progressBar", c.progressBar);
            f.Objs("buffBtns", c.buffBtns);
            f.Objs("buffPopGos", c.buffPopGos);
            f.Comp("titleTxt", c.titleTxt);
            f.Comp("popFrameUI", c.popFrameUI);
        });
}

void UIEveryDailyChallengeStart::Init() {
    UIViewLeftToRightInAnim::Init();
    BindClick(playBtn.get(), *this, &UIEveryDailyChallengeStart::PlayBtnClick);
    BindClick(closeBtn.get(), *this, &UIEveryDailyChallengeStart::CloseBtnClick);
    BindClick(closeBtn1.get(), *this, &UIEveryDailyChallengeStart::CloseBtnClick);
    BindClick(boxBtn.get(), *this, &UIEveryDailyChallengeStart::BoxBtnClick);
    // The handlers hold a handle, not this, so a click that outlives the dialog resolves to null
    // and does nothing. i is captured by value, which gives each button its own index.
    auto self = handleAs<UIEveryDailyChallengeStart>();
    for (size_t i = 0; i < buffBtns.size(); ++i)
        QVSdk::UIButtonTools::AddClick(buffBtns[i].get(), [self, i] {
            if (auto* dialog = self.get()) dialog->BuffBtnOnClick(static_cast<int>(i));
        });
    // The three box pictures are looked up by child name and are not template fields, so Init has
    // to run before SetBoxBtnUI can switch them.
    boxPopCloseGo = ChildOf(boxBtn, "Close");
    boxPopOpenGo = ChildOf(boxBtn, "Open");
    boxPopAllowOpenGo = ChildOf(boxBtn, "AllowOpenGo");
    // Loaded once and kept, so the list written into popFrameUI is the one BoxGetAward draws from.
    if (!awardList)
        awardList = DogGameDataManager::Instance().everDailyRewardBoxDataController.GetDatasWeight();
    if (auto* frame = popFrameUI.get()) frame->SetTxts(*awardList);
}

void UIEveryDailyChallengeStart::Refresh() {
    UIViewLeftToRightInAnim::Refresh();
    // Cleared first so that data of another type can't leave the previous date in place; the
    // pointer form of any_cast returns null on a mismatch instead of throwing.
    dailySelectDate.reset();
    if (const auto* d = std::any_cast<DailySelectDate>(&data)) dailySelectDate = *d;
    boxBtnState = 0;
    // Undoes the hiding done below for a completed date when the dialog is refreshed for another
    // one.
    SetActive(playBtn, true);
    if (!dailySelectDate) {
        QVSdk::QVLog::Error("dailySelectDate is null");
    } else {
        const auto& date = *dailySelectDate;
        SetText(titleTxt, TextFormat::Format(
                              "{0} {1}", LocalizationManager::Localize(GetMonthStr(date.month)), date.day));
        auto& daily = PlayerManager::Instance().daily;
        const int s1 = daily.GetScore(date.year, date.month, date.day, 1);
        const int s3 = daily.GetScore(date.year, date.month, date.day, 3);
        // Draw three is tested first, so its score alone completes the date. With (s1, s3) of (0,
        // 0) the bar is 0 and a one-card deal is next; (80, 0) gives 0.5 and a three-card deal;
        // any s3 above 0 fills the bar and removes the play button.
        if (s3 > 0) {
            SetProgress(progressBar, 1);
            SetActive(playBtn, false);
        } else if (s1 > 0) {
            SetText(playBtnText, LocalizationManager::Localize("tobrin_Play 3 Cards"));
            SetProgress(progressBar, 0.5f);
            gameType = GameType::ThreeCard;
        } else {
            SetText(playBtnText, LocalizationManager::Localize("tobrin_Play 1 Card"));
            SetProgress(progressBar, 0);
            gameType = GameType::OneCard;
        }
        // Only the draw-one score unlocks the box, whatever s3 is.
        SetBoxBtnUI(s1);
    }
    SetActive(boxPopGo, false);
    for (auto& pop : buffPopGos) SetActive(pop, false);
}

void UIEveryDailyChallengeStart::Hide() {
    UIViewLeftToRightInAnim::Hide();
    dailySelectDate.reset();
}

void UIEveryDailyChallengeStart::PlayBtnClick() {
    // None, the value before the first date with an unsolved deal, starts nothing.
    if (gameType == GameType::OneCard || gameType == GameType::ThreeCard) PlayGame(gameType);
}

void UIEveryDailyChallengeStart::PlayGame(GameType type) {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    if (dailySelectDate) {
        const auto& d = *dailySelectDate;
        // Built as a value before the dialog closes, because Hide empties dailySelectDate, which d
        // refers to.
        const GameDate date = GameDates::FromDay(d.year, d.month, d.day);
        GameAdHelper::ShowInterstitial(PlayerManager::Instance().PlayTime);
        EventManager::Instance().PostMessageData(MsgType::UI_Menu_DailyGame,
                                                 DailyDealRequest{date, static_cast<int>(type)});
        CloseBtnClick();
        if (auto* ui = QVSdk::UIManager::Instance()) ui->Close<UIEveryTask>();
        DailyScreenHost::Current().OpenGameUI();
    }
    if (type == GameType::ThreeCard) {
        LogEventManager::Instance().First_daily3_load();
        MyGameAnalytics::LogEvent(std::string(AnalyticsKey::DailyPlay3BtnClick));
    } else if (type == GameType::OneCard) {
        LogEventManager::Instance().First_daily1_load();
        MyGameAnalytics::LogEvent(std::string(AnalyticsKey::DailyPlay1BtnClick));
    }
}

void UIEveryDailyChallengeStart::CloseBtnClick() {
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Close<UIEveryDailyChallengeStart>();
}

void UIEveryDailyChallengeStart::BoxBtnClick() {
    if (boxBtnState == 1) {
        BoxGetAward();
        return;
    }
    SetActive(boxPopGo, !HandleTools::IsShown(boxPopGo));
}

// Does nothing without a date, and changes nothing when the draw yields no prize.
void UIEveryDailyChallengeStart::BoxGetAward() {
    if (!dailySelectDate) return;
    auto& pet = DogGameDataManager::Instance();
    if (!awardList) awardList = pet.everDailyRewardBoxDataController.GetDatasWeight();
    // Read before the draw because it affects the result, and stored only after a prize came out,
    // so a failed draw leaves the first box still to be had.
    const bool firstBox = !pet.GetDailyIsGetReward_History();
    const auto prize = DailyRewardBox::Draw(firstBox, *awardList);
    if (!prize) return;
    if (firstBox) pet.SetDailyIsGetReward_History(true);
    const auto d = *dailySelectDate;
    PrizeGrant::GrantAndShow(*prize, 2, uIOpenBoxGetRewardData);
    auto& daily = PlayerManager::Instance().daily;
    // Has to precede SetBoxBtnUI, which reads the claim back: with 1 stored the box shows as
    // opened and boxBtnState falls to 0, so the next click toggles the popup instead of paying
    // again.
    daily.SetTobrinGetRewards(d.year, d.month, d.day, 1);
    // The prize, the first-box flag and the claim reach the disk together: a restart neither pays the
    // first 150 coins again nor loses a prop.
    pet.FlushSave(false);
    SetBoxBtnUI(daily.GetScore(d.year, d.month, d.day, 1));
}

// Exactly one of the three pictures is shown. Score 80 with claim 0 is ready, state 1; score 80
// with claim 1 is opened, state 0; score 0 is closed, state 0, whatever the claim.
void UIEveryDailyChallengeStart::SetBoxBtnUI(int score1) {
    int claimed = 0;
    if (dailySelectDate) {
        const auto& d = *dailySelectDate;
        claimed = PlayerManager::Instance().daily.GetTobrinGetRewards(d.year, d.month, d.day);
    }
    const bool opened = score1 > 0 && claimed == 1;
    const bool ready = score1 > 0 && claimed == 0;
    SetActive(boxPopOpenGo, opened);
    SetActive(boxPopAllowOpenGo, ready);
    SetActive(boxPopCloseGo, !opened && !ready);
    boxBtnState = ready ? 1 : 0;
}

// Keeps at most one popup open: clicking button 1 hides the others and flips popup 1, so a second
// click on it closes it.
void UIEveryDailyChallengeStart::BuffBtnOnClick(int index) {
    for (size_t i = 0; i < buffPopGos.size(); ++i) {
        if (static_cast<int>(i) == index)
            SetActive(buffPopGos[i], !HandleTools::IsShown(buffPopGos[i]));
        else
            SetActive(buffPopGos[i], false);
    }
}

// The result is a localization key, not display text; Refresh passes it through Localize.
std::string UIEveryDailyChallengeStart::GetMonthStr(int month) {
    return UIDaily::GetMonthStr(month);
}

}  // namespace Tervalo
