/*
 * Shows the saved best results of both draw modes on two tab pages. Init collects the text handles
 * of the template's rows once, and each Refresh rewrites those texts from the two lists in
 * ShareData. Rows have to be collected before the first Refresh, because the fill loops over the
 * collected handles and would otherwise write nothing. The two toggles only change which page is
 * visible; they never reload data.
 */
#include "gamescene/options/UIScore.h"

#include "cardtable/GameScoreTime.h"
#include "cardtable/ShareData.h"
#include "foundation/QVLog.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "gamescene/options/TabPages.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Tervalo {

namespace {

// A missing child or a child without a Text yields an empty handle instead of an error, and Put
// later skips it.
UIScore::Text TextAt(platform::SceneObject& row, const char* path) {
    auto* o = row.Find(path);
    auto* t = o ? o->GetComponent<platform::Text>() : nullptr;
    return t ? t->handleAs<platform::Text>() : UIScore::Text{};
}

void Put(const UIScore::Text& text, const std::string& value) {
    if (auto* t = text.get()) t->SetText(value);
}

// Pushes one entry per child into all three vectors, even an empty handle, so index i means the
// same row in each. Child order sets the rank: the third child is named "3" and later shows list
// entry 2. It appends without clearing, so a second run on the same vectors would double their
// entries.
void CollectRows(const UIScore::Obj& parent, std::vector<UIScore::Text>& scores,
                 std::vector<UIScore::Text>& dates, std::vector<UIScore::Text>& times) {
    auto* container = parent.get();
    if (!container) return;
    int i = 0;
    for (const auto& child : container->children()) {
        platform::SceneObject* row = child.get();
        const std::string rank = std::to_string(++i);
        row->SetName(rank);
        Put(TextAt(*row, "Image (1)/Text"), rank);
        scores.push_back(TextAt(*row, "score"));
        dates.push_back(TextAt(*row, "date"));
        times.push_back(TextAt(*row, "time"));
    }
}

}  // namespace

void UIScore::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UIScore>(
        kViewName, [](UIScore& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("closeBtn", c.closeBtn);
            f.Obj("closeBtn1", c.closeBtn1);
            f.Comp("toggle_1", c.toggle_1);
            f.Comp("toggle_3", c.toggle_3);
            f.Obj("toggleSelectTxtGo_1", c.toggleSelectTxtGo_1);
            f.Obj("toggleSelectTxtGo_1_Off", c.toggleSelectTxtGo_1_Off);
            f.Obj("toggleSelectTxtGo_3", c.toggleSelectTxtGo_3);
            f.Obj("toggleSelectTxtGo_3_Off", c.toggleSelectTxtGo_3_Off);
            f.Obj("go_1", c.go_1);
            f.Obj("go_3", c.go_3);
            f.Obj("scoreOneParent", c.scoreOneParent);
            f.Obj("scoreThreeParent", c.scoreThreeParent);
        });
}

void UIScore::Init() {
    UIView::Init();
    InitTexts();
    QVSdk::UIButtonTools::AddClick(closeBtn.get(), [this] { OnCloseBtnClick(); });
    QVSdk::UIButtonTools::AddClick(closeBtn1.get(), [this] { OnCloseBtnClick(); });
    if (auto* t = toggle_1.get()) t->onValueChanged.AddListener([this](bool on) { OnValueChanged_1(on); });
    if (auto* t = toggle_3.get()) t->onValueChanged.AddListener([this](bool on) { OnValueChanged_3(on); });
    // Set without notifying, so the listeners just added stay quiet; the first page is then opened
    // by the direct call below, while isStartGame still mutes the click sound.
    if (auto* t = toggle_1.get()) t->SetIsOnWithoutNotify(true);
    if (auto* t = toggle_3.get()) t->SetIsOnWithoutNotify(false);
    OnValueChanged_1(true);
    isStartGame = false;
}

void UIScore::InitTexts() {
    CollectRows(scoreOneParent, scroeArrText_1, dateTimeArrText_1, timeArrText_1);
    CollectRows(scoreThreeParent, scroeArrText_3, dateTimeArrText_3, timeArrText_3);
}

// The row count of the template decides how much is shown. With 10 rows and 3 results, rows 0 to 2
// are filled and 3 to 9 are blanked; with 12 results the last two are not shown. An absent list
// blanks the whole page, which also clears texts left from an earlier fill.
void UIScore::FillRows(const std::optional<std::vector<ScroeTime>>& list, const std::vector<Text>& scores,
                       const std::vector<Text>& dates, const std::vector<Text>& times) {
    for (size_t i = 0; i < scores.size(); ++i) {
        const bool filled = list && i < list->size();
        Put(scores[i], filled ? std::to_string((*list)[i].scroe) : "");
        if (i < dates.size()) Put(dates[i], filled ? (*list)[i].dateTimeStr : "");
        if (i < times.size()) Put(times[i], filled ? (*list)[i].timeStr : "");
    }
}

void UIScore::Refresh() {
    UIView::Refresh();
    QVSdk::QVLog::Debug("====UIScore.Refresh===");
    FillRows(ShareData::allOneScoreTimeArr, scroeArrText_1, dateTimeArrText_1, timeArrText_1);
    FillRows(ShareData::allThreeScoreTimeArr, scroeArrText_3, dateTimeArrText_3, timeArrText_3);
}

void UIScore::OnViewEnable() {
    UIView::OnViewEnable();
    QVSdk::QVLog::Debug("====UIScore.OnEnable===");
}

void UIScore::OnCloseBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    Hide();
}

// Only the toggle that turns on plays the sound, so a tab change that notifies both toggles clicks
// once.
void UIScore::OnValueChanged_1(bool value) {
    if (value && !isStartGame) SoundManager::Instance().PlaySound(SoundRes::button_sound);
    TabPages::Switch(value, go_1, go_3, toggleSelectTxtGo_1, toggleSelectTxtGo_1_Off);
}

void UIScore::OnValueChanged_3(bool value) {
    if (value && !isStartGame) SoundManager::Instance().PlaySound(SoundRes::button_sound);
    // The same call as for the first tab with the pages swapped: a toggle passes its own page
    // first, then the other one.
    TabPages::Switch(value, go_3, go_1, toggleSelectTxtGo_3, toggleSelectTxtGo_3_Off);
}

}  // namespace Tervalo
