/*
 * Shows one mission's progress and lets it be claimed. Init has to come first: it stores the
 * mission's data and plain pointers to the records and the screen, and without them counts read as
 * 0 and claims fail. GetActivity is the one way to claim, used by the row's button and by the
 * screen's automatic run. The button starts the count-up at once, while the automatic run leaves
 * it to the landing medal.
 */
#include "daily/UIMissonPanelScrollItem.h"

#include <algorithm>
#include <exception>

#include "daily/UIMissonPanel.h"
#include "foundation/ArtNumbers.h"
#include "foundation/HandleTools.h"
#include "foundation/LocalizationManager.h"
#include "foundation/QVLog.h"
#include "foundation/TemplateRefs.h"
#include "foundation/TextFormat.h"
#include "foundation/UIButtonTools.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "profile/DogGameDataManager.h"
#include "profile/MissonDataController.h"

namespace Tervalo {
namespace {

const bool kTemplateTypeRegistered = [] {
    platform::ComponentRegistry::Register<UIMissonPanelScrollItem>(
        UIMissonPanelScrollItem::kTypeName,
        [](UIMissonPanelScrollItem& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Comp("artNumbers", c.artNumbers);
            f.Comp("slider", c.slider);
            f.Comp("numberTxt", c.numberTxt);
            f.Comp("descText", c.descText);
            f.Obj("medalIconGo", c.medalIconGo);
            f.Obj("completeGo", c.completeGo);
            f.Obj("GetBtn", c.GetBtn);
            f.Objs("points", c.points);
        });
    return true;
}();

using HandleTools::SetActive;
}  // namespace

void UIMissonPanelScrollItem::Init(const MissonData& row, MissonDataController& book, UIMissonPanel& screen) {
    configData = row;
    // book and screen are kept as plain pointers, so both must outlive the row.
    missonDataController = &book;
    uiPanel = &screen;
    if (auto* digits = artNumbers.get()) {
        digits->Init();
        digits->SetNumber(configData.completeMissonRewardLiveness);
    }
    // The range ends at the required count, so Refresh can pass plain counts to the bar.
    if (auto* bar = slider.get()) bar->SetRange(0, static_cast<float>(configData.missonRequireCount));
    QVSdk::UIButtonTools::AddClick(GetBtn.get(), [this] { GetBtnClick(); });
}

bool UIMissonPanelScrollItem::IsClaimed() {
    // Mission ids start at 1 and the reward states at 0, so mission 1 reads state 0. A state of 1
    // means claimed.
    return missonDataController && missonDataController->GetMissionGetRewardState(configData.Id - 1) == 1;
}

void UIMissonPanelScrollItem::Refresh() {
    RefreshBtn();
    const int count =
        missonDataController ? missonDataController->GetMissonArchiveData(configData.missonType) : 0;
    // Progress beyond the goal is capped for display: 7 of 5 shows as 5/5 with a full bar.
    const int shown = std::min(count, configData.missonRequireCount);
    if (auto* bar = slider.get()) bar->SetValue(static_cast<float>(shown));
    if (auto* t = numberTxt.get())
        t->SetText(TextFormat::Format("{0}/{1}", shown, configData.missonRequireCount));
    std::string desc;
    // If the lookup throws, desc stays empty and the label is cleared. Refresh runs repeatedly, so
    // textKeyReported_ limits the log to one line per row.
    try {
        desc = LocalizationManager::Localize(configData.locaKey, configData.missonRequireCount);
    } catch (const std::exception& e) {
        // The rest of the screen works without the text.
        if (!textKeyReported_)
            QVSdk::QVLog::Error(TextFormat::Format("mission {0}: no text for key \"{1}\" ({2})",
                                                   configData.Id, configData.locaKey, e.what()));
        textKeyReported_ = true;
    }
    if (auto* t = descText.get()) t->SetText(desc);
}

// A claimed row swaps its medal and button for the completed mark. Whether the button can be
// pressed depends on the uncapped count: 4 of 5 is not ready, 5 or more is.
void UIMissonPanelScrollItem::RefreshBtn() {
    const bool claimed = IsClaimed();
    SetActive(medalIconGo, !claimed);
    SetActive(GetBtn, !claimed);
    SetActive(completeGo, claimed);
    // A mission not yet done shows its claim button greyed and deaf, not a green one that does nothing.
    const bool done = missonDataController && missonDataController->GetMissonArchiveData(
                                                  configData.missonType) >= configData.missonRequireCount;
    auto* button = GetBtn.get();
    if (!button) return;
    if (auto* b = button->GetComponent<platform::Button>()) b->interactable = done;
    if (auto* image = button->GetComponent<platform::Image>())
        image->SetSprite(platform::Sprite::Load(done ? kClaimReadySprite : kClaimNotReadySprite));
}

// Returns true only when this call made the claim, which tells the caller to animate it. The
// ledger is handed to ClaimMisson so that claim and points are booked in one step. Only the button
// part is redrawn, as claiming leaves the progress shown unchanged.
bool UIMissonPanelScrollItem::GetActivity() {
    auto* ledger = uiPanel ? uiPanel->missonActivityBoxDataController : nullptr;
    if (!missonDataController || !ledger) return false;
    if (!missonDataController->ClaimMisson(configData, *ledger)) return false;
    // The claim and its points reach the disk together.
    DogGameDataManager::Instance().FlushSave(false);
    RefreshBtn();
    return true;
}

void UIMissonPanelScrollItem::GetBtnClick() {
    // The totals, bar and chests follow a claim here as they follow a landed medal.
    if (GetActivity() && uiPanel) uiPanel->CountUpToLedger();
}

// Gives world positions as they are at this moment, so they are out of date once the list scrolls.
// Missing points are left out, and the path may be shorter than the list or empty.
std::vector<platform::Vec3> UIMissonPanelScrollItem::GetPointsV3Array() const {
    std::vector<platform::Vec3> out;
    for (const auto& p : points)
        if (auto* o = p.get()) out.push_back(platform::RectTransform::Of(*o).position());
    return out;
}

}  // namespace Tervalo
