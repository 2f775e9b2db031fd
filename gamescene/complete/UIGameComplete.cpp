/*
 * Presents the result of a won game and leads on from it. Refresh stores the request in result,
 * fills either the daily or the classic panel and starts the routines that bring the parts in one
 * after another. The button handlers read result later, so they act on the date and type of the
 * win shown. After a daily draw-one win the reward box is drawn while the screen is being filled.
 * The mission button is switched on and off by event messages, apart from the fade its group gets
 * here. SetBuff picks a date's helpers from a fixed seed.
 */
#include "gamescene/complete/UIGameComplete.h"

#include <chrono>
#include <exception>
#include <random>
#include <string>

#include "cardtable/DailyDealRequest.h"
#include "cardtable/GameLogic.h"
#include "cardtable/ShareData.h"
#include "cardtable/TablePlayState.h"
#include "daily/DailyRewardBox.h"
#include "daily/PrizeGrant.h"
#include "daily/UIMissonPanel.h"
#include "foundation/EventManager.h"
#include "foundation/GameDate.h"
#include "foundation/MsgType.h"
#include "foundation/QVLog.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/TextFormat.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "foundation/WeightTools.h"
#include "gamescene/home/UIGameRate.h"
#include "gamescene/scene/GameManager.h"
#include "gamescene/scene/GameUIClose.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/tween/RectTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "profile/DogGameDataManager.h"
#include "profile/PlayerManager.h"
#include "services/GameAdHelper.h"
#include "services/LogEventManager.h"
#include "services/MyGameAnalytics.h"
#include "services/RateManager.h"

namespace Tervalo {

using QVSdk::QVLog;

namespace {

template <class T>
void SetActive(const platform::Handle<T>& h, bool on) {
    // A part missing from the template has an empty handle and is skipped.
    if (auto* o = h.get()) o->SetActive(on);
}

void SetGroupAlpha(platform::CanvasGroup* g, float alpha) {
    if (g) g->alpha = alpha;
}

void ClickSound() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
}

void SetGameState(GameState state) {
    // Does nothing while no game logic exists.
    if (auto& logic = ShareData::gameLogic) logic->SetGameState(state);
}

// The best score of the draw mode, 0 while it has no statistics: never a value left from an earlier show.
int BestScore(int drawCount) {
    const auto& all = PlayerManager::Instance().statistics.GetSuitStatistics();
    return all.count(drawCount) ? PlayerManager::Instance().statistics.GetBestScore(drawCount) : 0;
}

}  // namespace

void UIGameComplete::RegisterTemplateTypes() {
    using platform::ComponentRegistry;
    // A second call finds the name and returns without registering again.
    if (ComponentRegistry::Find(kViewName)) return;
    ComponentRegistry::Register<UIGameComplete>(
        kViewName, [](UIGameComplete& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            // The strings are template keys. Most texts come in two sets, one for the classic
            // panel and one with the daily prefix.
            f.Comp("missonPanelBtnSpine", c.missonPanelBtnSpine);
            f.Obj("missonPanelBtn", c.missonPanelBtn);
            f.Obj("missonPanelBtnTanHaoGo", c.missonPanelBtnTanHaoGo);
            f.Comp("missonPanelBtnCanvansGroup", c.missonPanelBtnCanvansGroup);
            f.Comp("winSpine", c.winSpine);
            f.Comp("dogSpine", c.dogSpine);
            f.Obj("normalPanel", c.normalPanel);
            f.Obj("dailyPanel", c.dailyPanel);
            f.Comp("dailyWinSpine", c.dailyWinSpine);
            f.Comp("dailyDogSpine", c.dailyDogSpine);
            f.Comp("bestScoreText", c.bestScoreText);
            f.Comp("stepText", c.stepText);
            f.Comp("scoreText", c.scoreText);
            f.Comp("timeText", c.timeText);
            f.Obj("continueTheGameBtn", c.continueTheGameBtn);
            f.Obj("homeBtn", c.homeBtn);
            f.Obj("normalContent", c.normalContent);
            f.Comp("dailyBestScoreText", c.dailyBestScoreText);
            f.Comp("dailyStepText", c.dailyStepText);
            f.Comp("dailyScoreText", c.dailyScoreText);
            f.Comp("dailyTimeText", c.dailyTimeText);
            f.Obj("dailyContent", c.dailyContent);
            f.Comp("dailySlider", c.dailySlider);
            f.Obj("dailyContinueThreeCardGameBtn", c.dailyContinueThreeCardGameBtn);
            f.Obj("dailyContinueTheGameBtn", c.dailyContinueTheGameBtn);
            f.Obj("dailyHomeBtn", c.dailyHomeBtn);
            f.Obj("rightGoOneCard", c.rightGoOneCard);
            f.Obj("rightGoThreeCard", c.rightGoThreeCard);
            f.Comp("dogFoodTxtNumber", c.dogFoodTxtNumber);
            f.Comp("dailyDogFoodTxtNumber", c.dailyDogFoodTxtNumber);
            f.Comp("group", c.group);
            f.Comp("dailyGroup", c.dailyGroup);
            f.Comp("BlockClickImg", c.BlockClickImg);
            f.Comp("maskImg", c.maskImg);
        });
}

void UIGameComplete::Init() {
    UIView::Init();
    using QVSdk::UIButtonTools;
    UIButtonTools::AddClick(continueTheGameBtn.get(), [this] { ContinueTheGameBtnClick(); });
    UIButtonTools::AddClick(homeBtn.get(), [this] { HomeBtnClick(); });
    UIButtonTools::AddClick(dailyHomeBtn.get(), [this] { HomeBtnClick(); });
    UIButtonTools::AddClick(dailyContinueThreeCardGameBtn.get(),
                            [this] { DailyContinueThreeCardGameBtnClick(); });
    UIButtonTools::AddClick(dailyContinueTheGameBtn.get(), [this] { DailyContinueTheGameBtnClick(); });
    UIButtonTools::AddClick(missonPanelBtn.get(), [this] { MissonPanelBtnClick(); });
    // At once: the first win of a run posts the show message while this screen is being built.
    auto self = handleAs<UIGameComplete>();
    // The listeners hold a handle instead of this, so a message that comes after the screen is
    // destroyed does nothing.
    EventManager::Instance().AddListener(
        MsgType::UIGameComplete_ShowMissonPanelBtn,
        [self](const auto&) {
            if (auto* v = self.get()) v->ShowMissonPanelBtn();
        },
        true);
    EventManager::Instance().AddListener(
        MsgType::UIGameComplete_HideMissonPanelBtn,
        [self](const auto&) {
            if (auto* v = self.get()) v->HideMissonPanelBtn();
        },
        true);
    // The badge starts hidden; ShowMissonPanelBtn turns it on when an activity box is waiting.
    SetActive(missonPanelBtnTanHaoGo, false);
}

void UIGameComplete::StopRoutines() {
    for (platform::RoutineId id : routines_) StopRoutine(id);
    routines_.clear();
    // The parts differ in type, so they are held as Component pointers and one loop can kill their
    // tweens. A part that Refresh fades needs an entry here, or an old fade would go on raising
    // the alpha just set to 0.
    const platform::Component* parts[] = {maskImg.get(),
                                          group.get(),
                                          dailyGroup.get(),
                                          dogFoodTxtNumber.get(),
                                          dailyDogFoodTxtNumber.get(),
                                          missonPanelBtnCanvansGroup.get()};
    for (const platform::Component* target : parts)
        if (target) platform::Tweens::KillTarget(target);
}

void UIGameComplete::Refresh() {
    UIView::Refresh();
    // A show over a show still running starts from the beginning.
    StopRoutines();
    // Both panels stay off until DalayShowContentPanel turns on the right one.
    SetActive(normalPanel, false);
    SetActive(dailyPanel, false);
    // Keeps the mission button's group invisible until its fade at the end of
    // DalayShowContentPanel.
    SetGroupAlpha(missonPanelBtnCanvansGroup.get(), 0);
    if (auto* mask = maskImg.get()) {
        mask->color.a = 0;
        platform::Tweens::Fade(*mask, kMaskAlpha, 0.34f);
    }

    const auto* request = std::any_cast<UDGameScore>(&data);
    // A show without a UDGameScore clears the old result, so neither branch runs and no earlier
    // win is shown again.
    result = request ? std::optional<UDGameScore>(*request) : std::nullopt;
    const int iChallenge = TablePlayState::Current().iChallenge;
    if (result && result->type == GameType::Daily) {
        // Any challenge value other than 1 is logged as the draw-three event.
        MyGameAnalytics::LogEvent(iChallenge == 1 ? "Challenge_daily1_finish" : "Challenge_daily3_finish");
        PlayDogAndWin(dailyDogSpine.get(), dailyWinSpine.get());
        SetActive(normalContent, false);
        // The content is switched on now, inside a panel that is still off, so its texts are
        // filled before the player sees them.
        SetActive(dailyContent, true);
        routines_.push_back(StartRoutine(DalayShowContentPanel(false, true)));
        if (auto* t = dailyScoreText.get()) t->SetText(std::to_string(result->score));
        if (auto* t = dailyStepText.get()) t->SetText(std::to_string(result->steps));
        if (auto* t = dailyTimeText.get()) t->SetText(result->time);
        // In a daily game the challenge number serves as the draw count; the classic branch takes
        // it from result->difficulty.
        if (auto* t = dailyBestScoreText.get()) t->SetText(std::to_string(BestScore(iChallenge)));
        if (auto* t = dailyDogFoodTxtNumber.get()) {
            // A food number of 25 reads "+25". The text starts transparent and ContentRoutine
            // fades it in.
            t->SetText(TextFormat::Format("+{0}", result->oneGameGetFoodNumber));
            t->color.a = 0;
        }
        SetGroupAlpha(dailyGroup.get(), 0);
        routines_.push_back(StartRoutine(DalayShowCDailyontent()));
        // Comes before the rate prompt further down, so a reward box is shown ahead of it.
        UpdateDaily();
    } else if (result) {
        PlayDogAndWin(dogSpine.get(), winSpine.get());
        SetActive(normalContent, true);
        SetActive(dailyContent, false);
        routines_.push_back(StartRoutine(DalayShowContentPanel(true, false)));
        if (auto* t = scoreText.get()) t->SetText(std::to_string(result->score));
        if (auto* t = stepText.get()) t->SetText(std::to_string(result->steps));
        if (auto* t = timeText.get()) t->SetText(result->time);
        if (auto* t = bestScoreText.get()) t->SetText(std::to_string(BestScore(result->difficulty)));
        if (auto* t = dogFoodTxtNumber.get()) {
            t->SetText(TextFormat::Format("+{0}", result->oneGameGetFoodNumber));
            t->color.a = 0;
        }
        SetGroupAlpha(group.get(), 0);
        routines_.push_back(StartRoutine(DalayShowContent()));
        // Logged from 1100 points upwards; 1099 is not.
        if (result->score >= 1100)
            LogEventManager::Instance().Game1_classic_score_1100(PlayerManager::Instance().PlayTime);
        MyGameAnalytics::LogEvent("Classic_finish");
    }

    const int wins = DogGameDataManager::Instance().GetGameCompleteTime();
    // The reward box and the rate prompt come one after the other, never one over the other.
    if (wins > 1 && RateManager::Instance().IsShowRate())
        if (auto* ui = QVSdk::UIManager::Instance()) ui->ShowInTurn(UIGameRate::kViewName);
    SoundManager::Instance().PlaySound(SoundRes::game_victory);
    if (wins <= 1) LogEventManager::Instance().First_finish();
    // Stays active for 0.8 s while the panel, turned on after 0.34 s, comes in, so an early tap
    // does not land on a button.
    if (auto* blocker = BlockClickImg.get()) blocker->gameObject().SetActive(true);
    routines_.push_back(StartRoutine(DalayHideBlockClick()));
}

void UIGameComplete::Hide() {
    UIView::Hide();
}

void UIGameComplete::PlayDogAndWin(platform::SkeletonAnimation* dog, platform::SkeletonAnimation* win) {
    if (dog) {
        if (auto* entry = dog->SetAnimation(0, "B_win", false)) {
            auto dogHandle = dog->handleAs<platform::SkeletonAnimation>();
            // Once the win clip is over the dog plays one more clip. That second entry gets no
            // handler, so the chain ends there.
            entry->complete = [dogHandle](platform::SkeletonAnimation::TrackEntry&) {
                // The handle covers the case that the dog is destroyed before the clip ends.
                if (auto* d = dogHandle.get()) d->SetAnimation(0, "B_enjoy", false);
            };
        }
    }
    if (win) win->SetAnimation(0, "animation", false);
}

platform::Routine UIGameComplete::DalayShowContentPanel(bool normal, bool daily) {
    // As long as the mask's fade, so the panel appears when the mask has reached its full alpha.
    co_await platform::WaitSeconds{0.34};
    SetActive(normalPanel, normal);
    SetActive(dailyPanel, daily);
    co_await platform::WaitSeconds{0.9};
    // Starts 1.24 s into the show and is done at 1.495 s.
    if (auto* g = missonPanelBtnCanvansGroup.get()) platform::Tweens::Fade(*g, 1, 0.255f);
}

// The food number fades from 0.5 to 1.5 s and the content from 0.85 to 1.35 s, so they overlap and
// the content is complete first. Both panels share this timing.
platform::Routine UIGameComplete::ContentRoutine(platform::Text* food, platform::CanvasGroup* content) {
    co_await platform::WaitSeconds{0.5};
    if (food) platform::Tweens::Fade(*food, 1, 1.0f);
    co_await platform::WaitSeconds{0.35};
    if (content) platform::Tweens::Fade(*content, 1, 0.5f);
}

platform::Routine UIGameComplete::DalayShowContent() {
    // The parts are fetched when the routine body runs; a missing one arrives as null and is
    // skipped.
    co_await ContentRoutine(dogFoodTxtNumber.get(), group.get());
}

platform::Routine UIGameComplete::DalayShowCDailyontent() {
    co_await ContentRoutine(dailyDogFoodTxtNumber.get(), dailyGroup.get());
}

platform::Routine UIGameComplete::DalayHideBlockClick() {
    // Shorter than the 0.85 s after which the content begins to fade in, so the buttons can be
    // used before the texts are fully visible.
    co_await platform::WaitSeconds{0.8};
    if (auto* blocker = BlockClickImg.get()) blocker->gameObject().SetActive(false);
}

void UIGameComplete::UpdateDaily() {
    const int iChallenge = TablePlayState::Current().iChallenge;
    // The daily challenge has two halves. After draw-one the slider stands at 0.5 and the
    // draw-three button is offered; after draw-three it stands at 1 and the button to the daily
    // screen is offered.
    const bool first = iChallenge == 1;
    SetActive(dailyContinueThreeCardGameBtn, first);
    SetActive(rightGoOneCard, true);
    SetActive(dailyContinueTheGameBtn, !first);
    SetActive(rightGoThreeCard, !first);
    // Set without notifying, so listeners on the slider do not take it for a player's move.
    if (auto* slider = dailySlider.get()) slider->SetValueWithoutNotify(first ? 0.5f : 1.0f);
    // The box belongs to the first half, so a draw-three win draws none.
    if (first) BoxGetAward();
}

// Draws a prize, grants it and marks the date as claimed, in that order. The caller here ignores
// the returned prize.
std::optional<DailyAwardStruct> UIGameComplete::BoxGetAward() {
    auto& pets = DogGameDataManager::Instance();
    // The weighted table is fetched once and kept for later shows of this screen.
    if (!awardList) awardList = pets.everDailyRewardBoxDataController.GetDatasWeight();
    // Read before the flag is set below, as Draw treats the first box differently.
    const bool firstBox = !pets.GetDailyIsGetReward_History();
    // An empty or broken box table: no box, and the date stays claimable.
    const auto prize = DailyRewardBox::Draw(firstBox, *awardList);
    if (!prize) return std::nullopt;
    // Set once a prize exists, so a failed draw leaves the next box still counting as the first.
    if (firstBox) pets.SetDailyIsGetReward_History(true);
    PrizeGrant::GrantAndShow(*prize, 2, uIOpenBoxGetRewardData, true);
    if (result) {
        // The claim goes to the date in the result, not to today, so a win for another day marks
        // that day. Without a result no date is marked.
        const GameDates::DayNumbers d = GameDates::Numbers(result->date);
        PlayerManager::Instance().daily.SetTobrinGetRewards(d.year, d.month, d.day, 1);
    }
    // The prize and the first-box flag reach the disk with the claim: a restart neither pays the first
    // 150 coins again nor loses a prop.
    pets.FlushSave(false);
    return prize;
}

void UIGameComplete::ContinueTheGameBtnClick() {
    MyGameAnalytics::LogEvent("Total_finish_continue");
    LogEventManager::Instance().Game1_classic_settlement_continue(PlayerManager::Instance().PlayTime);
    // The screen is hidden before the new game is asked for.
    Hide();
    StartNewGame(true);
}

void UIGameComplete::StartNewGame(bool showInti) {
    (void)showInti;
    // The finished game is set back to UnStart before the new-game message goes out, so its
    // handlers do not meet the old state.
    SetGameState(GameState::UnStart);
    GameAdHelper::ShowInterstitial(PlayerManager::Instance().PlayTime);
    SoundManager::Instance().PlayBGMusic();
    EventManager::Instance().PostMessage(MsgType::UI_Menu_NewGame);
}

void UIGameComplete::HomeBtnClick() {
    MyGameAnalytics::LogEvent("Total_finish_return");
    LogEventManager::Instance().Game1_classic_settlement_return(PlayerManager::Instance().PlayTime);
    ClickSound();
    auto self = handleAs<UIGameComplete>();
    // Hiding and closing wait for the load screen's callback, so the switch is not made at the
    // moment of the click. The handle covers a screen destroyed by then, while GameUIClose runs
    // either way.
    loadData.animInCallback = [self] {
        if (auto* v = self.get()) v->Hide();
        GameUIClose::Run();
    };
    // loadData is a member that outlives the click, so the second callback is cleared explicitly.
    loadData.animCompleteBack = nullptr;
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show<UILoadSceneAni>(loadData);
}

void UIGameComplete::DailyContinueThreeCardGameBtnClick() {
    MyGameAnalytics::LogEvent("Total_finish_continue");
    // Moves on to draw-three for the same date; PlayGame takes the date from result.
    PlayGame(3);
}

void UIGameComplete::PlayGame(int drawCount) {
    ClickSound();
    GameAdHelper::ShowInterstitial(PlayerManager::Instance().PlayTime);
    // Falls back to today when the screen was shown without a result.
    const GameDate date = result ? result->date : GameDates::Now();
    // The message carries both date and draw count, so the deal does not depend on this screen
    // staying open.
    EventManager::Instance().PostMessageData(MsgType::UI_Menu_DailyGame, DailyDealRequest{date, drawCount});
    Hide();
    if (auto* gm = GameManager::Instance) gm->OpenGameUI(true);
    SoundManager::Instance().PlayBGMusic();
}

void UIGameComplete::DailyContinueTheGameBtnClick() {
    // Limited to daily wins; the other steps run for any result.
    if (result && result->type == GameType::Daily) SetGameState(GameState::UnStart);
    MyGameAnalytics::LogEvent("Total_finish_continue");
    auto* ui = QVSdk::UIManager::Instance();
    auto* task = QVSdk::UIManager::GetTView<UIEveryTask>();
    if (!task && ui) {
        // Not made yet (the loading routine makes it): the manager makes it, hidden, as that routine does.
        if (QVSdk::UIView* made = ui->Show<UIEveryTask>(); made && made->isActived) made->Hide();
        task = QVSdk::UIManager::GetTView<UIEveryTask>();
    }
    if (task && ui) {
        // The world position is read before the flight is shown, since the request carries a fixed
        // point and not the object.
        if (auto* end = task->GetMedalEndTrans.get())
            uIEverTaskGetMedalData.EndPointV3 = platform::RectTransform::Of(*end).position();
        auto taskHandle = task->handleAs<UIEveryTask>();
        // Run on landing, 1.5 s later, so the daily screen is held by a handle and checked again.
        uIEverTaskGetMedalData.TweenAnimCallBack = [taskHandle] {
            if (auto* t = taskHandle.get()) t->ShowGetMedalEndEffect();
        };
        ui->Show<UIEverTaskGetMedal>(uIEverTaskGetMedalData);
    } else {
        QVLog::Error("UIGameComplete: no daily-challenge screen for the medal");
    }
    // Reached even when no medal can fly, so the player still gets to the daily screen.
    DailyHomeBtnClick(true);
}

void UIGameComplete::DailyHomeBtnClick(bool haShowAniming) {
    ClickSound();
    Hide();
    GameUIClose::Run();
    // The daily screen opens on the date that was played, or on today without a result.
    const GameDates::DayNumbers d = GameDates::Numbers(result ? result->date : GameDates::Now());
    // The last field passes on whether a medal flight is under way: true when called from
    // DailyContinueTheGameBtnClick.
    uIEveryTaskData = {d.year, d.month, d.day, haShowAniming};
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show<UIEveryTask>(uIEveryTaskData);
}

void UIGameComplete::MissonPanelBtnClick() {
    // Opening the mission panel counts as having seen the badge; it stays off until
    // ShowMissonPanelBtn finds a box again.
    SetActive(missonPanelBtnTanHaoGo, false);
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show<UIMissonPanel>();
}

void UIGameComplete::ShowMissonPanelBtn() {
    auto& boxes = DogGameDataManager::Instance().missonActivityBoxDataController;
    // One waiting box, daily or weekly, is enough. With none the badge is left as it was, not
    // turned off.
    if (boxes.CheckEverDayActivityBoxGetReward() || boxes.CheckEverWeekActivityBoxGetReward())
        SetActive(missonPanelBtnTanHaoGo, true);
    SetActive(missonPanelBtn, true);
    // Started after the button is active, and looped for as long as it is shown.
    if (auto* spine = missonPanelBtnSpine.get()) spine->SetAnimation(0, "animation", true);
}

void UIGameComplete::HideMissonPanelBtn() {
    // Touches the button alone; the badge keeps its state for the next show message.
    SetActive(missonPanelBtn, false);
}

// Picks the helpers for a date: one of three kinds for draw-three, two different kinds otherwise.
// The generators are seeded from the date, so asking again for the same date gives the same pick.
void UIGameComplete::SetBuff(int gameType) {
    if (!result) return;
    const GameDates::DayNumbers d = GameDates::Numbers(result->date);
    const auto seed = [&](int draw, int slot) {
        return static_cast<std::mt19937::result_type>(
            std::stoull(TextFormat::Format("{0}{1}{2}{3}{4}", d.year, d.month, d.day, draw, slot)));
    };
    int first = 0;
    // Stays negative for draw-three, which makes the last step skip the second helper.
    int second = -1;
    if (gameType == 3) {
        std::mt19937 rng(seed(3, 0));
        first = std::uniform_int_distribution<int>(0, 2)(rng);
    } else {
        std::vector<int> kinds{0, 1, 2};
        std::mt19937 rng(seed(1, 0));
        const int i = std::uniform_int_distribution<int>(0, 2)(rng);
        first = kinds[static_cast<size_t>(i)];
        // The first pick is taken out so the second cannot repeat it. If i is 1, first is 1 and
        // kinds becomes 0 and 2, which is why the next range is 0 to 1.
        kinds.erase(kinds.begin() + i);
        // Slot 1 gives the second pick a seed of its own, so it does not depend on how many
        // numbers the first generator used.
        std::mt19937 rng2(seed(1, 1));
        second = kinds[static_cast<size_t>(std::uniform_int_distribution<int>(0, 1)(rng2))];
    }
    // Called before the helpers are set, so the states written below are the ones that remain.
    DogGameDataManager::Instance().SetNormalDealPropertyState();
    SetBuffData(first, 1);
    if (second >= 0) SetBuffData(second, 0);
}

// Kind 0 is magic, 1 is hint and 2 is undo; any other value changes nothing. A new kind needs a
// branch here and wider ranges in SetBuff.
void UIGameComplete::SetBuffData(int buffType, int state) {
    auto& pets = DogGameDataManager::Instance();
    if (buffType == 0)
        pets.SetMagicPropertyState(state);
    else if (buffType == 1)
        pets.SetHintPropertyState(state);
    else if (buffType == 2)
        pets.SetUndoPropertyState(state);
}

}  // namespace Tervalo
