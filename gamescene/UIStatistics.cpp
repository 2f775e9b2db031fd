/*
 * Shows the player's figures for one-card and three-card deals, one set at a time, behind a pair
 * of toggles. Init borrows the statistics from the player manager, wires the controls and opens on
 * the one-card side. Refresh copies the figures into the texts, and a confirmed reset runs it
 * again after emptying the data.
 */
#include "gamescene/UIStatistics.h"

#include "foundation/I18NManager.h"
#include "foundation/QVTools.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIMessageBox.h"
#include "gamescene/DataStatistics.h"
#include "gamescene/PlayerManager.h"
#include "gamescene/SuitStatistics.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "services/AnalyticsKey.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

namespace {

// An object missing from the template is skipped, so the callers below need no checks of their
// own.
void Show(const UIStatistics::Obj& object, bool on) {
    if (auto* o = object.get()) o->SetActive(on);
}

void Put(const UIStatistics::Text& text, const std::string& value) {
    if (auto* t = text.get()) t->SetText(value);
}

}  // namespace

void UIStatistics::Init() {
    UIView::Init();
    // This is a pointer and not a copy, so Refresh reads the current figures and a reset acts on
    // the player manager's own data.
    statistics = &PlayerManager::Instance().GetDataStatistics();
    QVSdk::UIButtonTools::AddClick(resetButton.get(), [this] { OnResetClick(); });
    if (auto* t = oneCardToggle.get())
        t->onValueChanged.AddListener([this](bool on) { OnOneValueChanged(on); });
    if (auto* t = threeCardToggle.get())
        t->onValueChanged.AddListener([this](bool on) { OnThreeValueChanged(on); });
    QVSdk::UIButtonTools::AddClick(closeBtn.get(), [this] { OnCloseBtnClick(); });
    // The listeners are already attached, so the opening state is set without notifying them and
    // the one-card handler is then called once by hand.
    if (auto* t = oneCardToggle.get()) t->SetIsOnWithoutNotify(true);
    if (auto* t = threeCardToggle.get()) t->SetIsOnWithoutNotify(false);
    OnOneValueChanged(true);
    // The toggle handlers stay silent while this flag is set, so it is cleared after the opening
    // call and later changes can click.
    isStartGame = false;
}

void UIStatistics::Refresh() {
    if (!statistics) return;
    // The statistics are looked up by the number of cards drawn, 1 or 3.
    SetDraw_1(statistics->Get(1));
    SetDraw_3(statistics->Get(3));
}

void UIStatistics::SetDraw_1(const SuitStatistics& data) {
    Put(gameTimeText_1, std::to_string(data.gamePlayed));
    Put(winText_1, std::to_string(data.gameWin));
    Put(continuousWinText_1, std::to_string(data.winningStreak));
    Put(winRateText_1, data.WinRateText());
    Put(bestStepText_1, std::to_string(data.bestSteps));
    Put(bestTimeText_1, QVSdk::QVTools::TimeString(data.bestTime));
    Put(bestScoreText_1, std::to_string(data.bestScore));
}

void UIStatistics::SetDraw_3(const SuitStatistics& data) {
    Put(gameTimeText_3, std::to_string(data.gamePlayed));
    Put(winText_3, std::to_string(data.gameWin));
    Put(continuousWinText_3, std::to_string(data.winningStreak));
    Put(winRateText_3, data.WinRateText());
    Put(bestStepText_3, std::to_string(data.bestSteps));
    Put(bestTimeText_3, QVSdk::QVTools::TimeString(data.bestTime));
    Put(bestScoreText_3, std::to_string(data.bestScore));
}

// Only the side going on clicks, so a switch reported by both toggles sounds once. Both handlers
// agree on the panels: one-card on and three-card off each show oneGo and hide threeGo, so the
// order in which they run does not matter. Each one changes the labels of its own toggle only.
void UIStatistics::OnOneValueChanged(bool value) {
    if (value && !isStartGame) SoundManager::Instance().PlaySound(SoundRes::button_sound);
    Show(oneGo, value);
    Show(threeGo, !value);
    Show(oneCardToggleTxtOnGo, value);
    Show(oneCardToggleTxtOffGo, !value);
}

void UIStatistics::OnThreeValueChanged(bool value) {
    if (value && !isStartGame) SoundManager::Instance().PlaySound(SoundRes::button_sound);
    Show(oneGo, !value);
    Show(threeGo, value);
    Show(threeCardToggleTxtOnGo, value);
    Show(threeCardToggleTxtOffGo, !value);
}

void UIStatistics::OnCloseBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    Hide();
}

void UIStatistics::OnResetClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    UIMessageBox::Show(
        UIMessageBoxStyle::YN, I18NManager::Instance().Localize("statistice.resetConfirm"),
        [self = handleAs<UIStatistics>()] {
            auto* screen = self.get();
            if (!screen || !screen->statistics) return;
            screen->statistics->Reset();
            // The texts hold copies of the figures and would keep the old ones without this call.
            screen->Refresh();
        },
        nullptr);
    MyGameAnalytics::LogEvent(std::string(AnalyticsKey::Statistics_Reset));
}

}  // namespace Tervalo
