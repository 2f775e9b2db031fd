/*
 * Fills two tab pages with seven figures each, one page per draw mode, and resets the figures
 * after a confirmation. Init borrows a pointer to the player's statistics and wires the buttons;
 * Refresh reads through that pointer and sends each mode's record through FillPage. The reset
 * changes the same live data and then calls Refresh, so the texts follow at once. Toggles switch
 * visibility only, since both pages are filled together.
 */
#include "gamescene/options/UIStatistics.h"

#include "foundation/I18NManager.h"
#include "foundation/QVTools.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIMessageBox.h"
#include "gamescene/options/TabPages.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "profile/DataStatistics.h"
#include "profile/PlayerManager.h"
#include "profile/SuitStatistics.h"
#include "services/AnalyticsKey.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

void UIStatistics::RegisterTemplateType() {
    // The handles are filled by key from the template's data, so a key renamed here has to be
    // renamed in the template too.
    platform::ComponentRegistry::Register<UIStatistics>(
        kViewName, [](UIStatistics& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("gridTrans", c.gridTrans);
            f.Obj("resetButton", c.resetButton);
            f.Comp("gameTimeText_1", c.gameTimeText_1);
            f.Comp("winText_1", c.winText_1);
            f.Comp("continuousWinText_1", c.continuousWinText_1);
            f.Comp("winRateText_1", c.winRateText_1);
            f.Comp("bestStepText_1", c.bestStepText_1);
            f.Comp("bestTimeText_1", c.bestTimeText_1);
            f.Comp("bestScoreText_1", c.bestScoreText_1);
            f.Comp("gameTimeText_3", c.gameTimeText_3);
            f.Comp("winText_3", c.winText_3);
            f.Comp("continuousWinText_3", c.continuousWinText_3);
            f.Comp("winRateText_3", c.winRateText_3);
            f.Comp("bestStepText_3", c.bestStepText_3);
            f.Comp("bestTimeText_3", c.bestTimeText_3);
            f.Comp("bestScoreText_3", c.bestScoreText_3);
            f.Comp("oneCardToggle", c.oneCardToggle);
            f.Comp("threeCardToggle", c.threeCardToggle);
            f.Obj("oneCardToggleTxtOnGo", c.oneCardToggleTxtOnGo);
            f.Obj("threeCardToggleTxtOnGo", c.threeCardToggleTxtOnGo);
            f.Obj("oneCardToggleTxtOffGo", c.oneCardToggleTxtOffGo);
            f.Obj("threeCardToggleTxtOffGo", c.threeCardToggleTxtOffGo);
            f.Obj("oneGo", c.oneGo);
            f.Obj("threeGo", c.threeGo);
            f.Obj("closeBtn", c.closeBtn);
        });
}

void UIStatistics::Init() {
    UIView::Init();
    // Points at the object PlayerManager holds, not at a copy, and this screen must not delete it.
    // It is null until Init has run, which is why Refresh and the reset callback test it.
    statistics = &PlayerManager::Instance().GetDataStatistics();
    QVSdk::UIButtonTools::AddClick(resetButton.get(), [this] { OnResetClick(); });
    if (auto* t = oneCardToggle.get())
        t->onValueChanged.AddListener([this](bool on) { OnOneValueChanged(on); });
    if (auto* t = threeCardToggle.get())
        t->onValueChanged.AddListener([this](bool on) { OnThreeValueChanged(on); });
    QVSdk::UIButtonTools::AddClick(closeBtn.get(), [this] { OnCloseBtnClick(); });
    if (auto* t = oneCardToggle.get()) t->SetIsOnWithoutNotify(true);
    if (auto* t = threeCardToggle.get()) t->SetIsOnWithoutNotify(false);
    // The toggles were set silently, so this call is what brings up the draw-one page. It has to
    // come before isStartGame turns false, or opening the screen would play the button sound.
    OnOneValueChanged(true);
    isStartGame = false;
}

void UIStatistics::Refresh() {
    if (!statistics) return;
    // The arguments are draw counts, not indexes: 1 and 3 select the records of the two modes.
    SetDraw_1(statistics->Get(1));
    SetDraw_3(statistics->Get(3));
}

void UIStatistics::SetDraw_1(const SuitStatistics& data) {
    // The handles are matched to values by position only, so this order has to stay the one
    // FillPage uses; swapping two of them would compile and show figures under the wrong label.
    FillPage(data, {gameTimeText_1, winText_1, continuousWinText_1, winRateText_1, bestStepText_1,
                    bestTimeText_1, bestScoreText_1});
}

void UIStatistics::SetDraw_3(const SuitStatistics& data) {
    FillPage(data, {gameTimeText_3, winText_3, continuousWinText_3, winRateText_3, bestStepText_3,
                    bestTimeText_3, bestScoreText_3});
}

// Text i receives values[i]. A new figure needs an entry in values, a larger array size and a
// handle at the same position in both SetDraw methods. The loop runs over texts, so values must
// never be the shorter of the two.
void UIStatistics::FillPage(const SuitStatistics& data, const std::array<Text, 7>& texts) {
    const std::string values[] = {
        std::to_string(data.gamePlayed),    std::to_string(data.gameWin),
        std::to_string(data.winningStreak), data.WinRateText(),
        std::to_string(data.bestSteps),     QVSdk::QVTools::TimeString(data.bestTime),
        std::to_string(data.bestScore)};
    for (size_t i = 0; i < texts.size(); ++i)
        if (auto* t = texts[i].get()) t->SetText(values[i]);
}

void UIStatistics::OnOneValueChanged(bool value) {
    if (value && !isStartGame) SoundManager::Instance().PlaySound(SoundRes::button_sound);
    TabPages::Switch(value, oneGo, threeGo, oneCardToggleTxtOnGo, oneCardToggleTxtOffGo);
}

void UIStatistics::OnThreeValueChanged(bool value) {
    if (value && !isStartGame) SoundManager::Instance().PlaySound(SoundRes::button_sound);
    TabPages::Switch(value, threeGo, oneGo, threeCardToggleTxtOnGo, threeCardToggleTxtOffGo);
}

void UIStatistics::OnCloseBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    Hide();
}

void UIStatistics::OnResetClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    // Nothing is reset here; the work sits in the callback for the confirming answer, and the
    // other answer has none. The callback holds a handle instead of this, because the screen may
    // be gone by the time the player answers.
    UIMessageBox::Show(
        UIMessageBoxStyle::YN, I18NManager::Instance().Localize("statistice.resetConfirm"),
        [self = handleAs<UIStatistics>()] {
            auto* screen = self.get();
            if (!screen || !screen->statistics) return;
            screen->statistics->Reset();
            screen->Refresh();
        },
        nullptr);
    // Logged on the press itself, whichever answer follows.
    MyGameAnalytics::LogEvent(std::string(AnalyticsKey::Statistics_Reset));
}

}  // namespace Tervalo
