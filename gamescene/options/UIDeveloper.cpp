/*
 * Shows the current deal's suit count and level code, and lets three toggle groups write their
 * chosen index to the settings. Init wires the toggles and the button once; Refresh then fills the
 * text and sets each group from its stored value.
 */
#include "gamescene/options/UIDeveloper.h"

#include "cardtable/GameLogic.h"
#include "cardtable/GameSaveHelper.h"
#include "cardtable/ShareData.h"
#include "foundation/TemplateRefs.h"
#include "foundation/TextFormat.h"
#include "foundation/ToggleGroupExtension.h"
#include "foundation/UIButtonTools.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "profile/SettingManager.h"

namespace Tervalo {

void UIDeveloper::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UIDeveloper>(
        UIDeveloper::kViewName,
        [](UIDeveloper& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Comp("playInfoText", c.playInfoText);
            f.Comp("winToggle", c.winToggle);
            f.Comp("moveCardToggle", c.moveCardToggle);
            f.Comp("playCardToggle", c.playCardToggle);
            f.Obj("autoPlayCell", c.autoPlayCell);
            f.Obj("autoPlayButton", c.autoPlayButton);
        });
}

void UIDeveloper::Init() {
    UIDialog::Init();
    // One helper wires all three groups: it stores a member function pointer and calls it on this
    // panel with the chosen index. A group absent from the template is skipped.
    const auto bind = [this](const platform::Handle<ToggleGroupExtension>& group,
                             void (UIDeveloper::*handler)(int)) {
        if (auto* g = group.get())
            g->onToggleChanged = [this, handler](int index) { (this->*handler)(index); };
    };
    bind(winToggle, &UIDeveloper::OnWinChanged);
    bind(moveCardToggle, &UIDeveloper::OnMoveCardChanged);
    bind(playCardToggle, &UIDeveloper::OnPlayCardChanged);
    // There is no development editor here: the auto-play row stays hidden, its button bound once.
    if (auto* cell = autoPlayCell.get()) cell->SetActive(false);
    QVSdk::UIButtonTools::AddClick(autoPlayButton.get(), [this] { OnSolveClick(); });
}

// A null gameLogic counts as UnStart, so it gives the "no deal" line. Past the state test
// gameLogic is therefore known to be set, which is why it is used without a second check. With
// difficulty 3 and level code 12 the line reads "牌局信息: 花色 3, 关卡编号 12".
std::string UIDeveloper::PlayInfo() {
    const GameState state = ShareData::gameLogic ? ShareData::gameLogic->GetGameState() : GameState::UnStart;
    if (state != GameState::Started && state != GameState::Playing) return "牌局信息: 无";
    return TextFormat::Format("牌局信息: 花色 {0}, 关卡编号 {1}", GameSaveHelper::GetGameDifficulty(),
                              ShareData::gameLogic->GetLevelCode());
}

// The values are read anew on each call, so the panel follows a deal that changed since the last
// one.
void UIDeveloper::Refresh() {
    if (auto* text = playInfoText.get()) text->SetText(PlayInfo());
    auto& settings = SettingManager::Instance();
    if (auto* g = winToggle.get()) g->SetToggleOn(settings.GetDeveloperWin());
    if (auto* g = moveCardToggle.get()) g->SetToggleOn(settings.GetDeveloperMoveCard());
    if (auto* g = playCardToggle.get()) g->SetToggleOn(settings.GetDeveloperPlayCard());
}

// The toggle's index is stored as it comes, and Refresh hands the same number back to SetToggleOn;
// the three handlers share this pattern.
void UIDeveloper::OnWinChanged(int index) {
    SettingManager::Instance().SetDeveloperWin(index);
}

void UIDeveloper::OnMoveCardChanged(int index) {
    SettingManager::Instance().SetDeveloperMoveCard(index);
}

void UIDeveloper::OnPlayCardChanged(int index) {
    SettingManager::Instance().SetDeveloperPlayCard(index);
}

// Closes the panel and does nothing to the deal.
void UIDeveloper::OnSolveClick() {
    Hide();
}

}  // namespace Tervalo
