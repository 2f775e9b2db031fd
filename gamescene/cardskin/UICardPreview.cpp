/*
 * Draws a front style on sample cards and on a grid of the whole deck, using cards made for this
 * view. Init fills the sample slots; after that a caller sets the style first and the owned cards
 * second, because the grid takes its style from iStyle while it is being built.
 */
#include "gamescene/cardskin/UICardPreview.h"

#include <algorithm>

#include "cardtable/Card.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/templates/ComponentRegistry.h"

namespace Tervalo {

namespace {
struct RankSuit {
    int rank;
    int suit;
};

// Each run of 13 numbers is one suit, ace first: 0 gives rank 1 of suit 3, 25 gives rank 13 of
// suit 2, 39 gives rank 1 of suit 4. There is no range check; the caller passes 0 to 51.
RankSuit OfFrontNumber(int n) {
    if (n < 13) return {n + 1, 3};
    if (n < 26) return {n - 12, 2};
    if (n < 39) return {n - 25, 1};
    return {n - 38, 4};
}
}  // namespace

void UICardPreview::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UICardPreview>(
        UICardPreview::kViewName,
        [](UICardPreview& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("startBtn", c.startBtn);
            f.Obj("storeBtn", c.storeBtn);
            f.Obj("mapBtn", c.mapBtn);
            f.Obj("backpackBtn", c.backpackBtn);
            f.Obj("roomBtn", c.roomBtn);
            f.Obj("contentTr", c.contentTr);
        });
}

void UICardPreview::Init() {
    UIView::Init();
    if (!closeBtn)
        if (auto* o = gameObject().Find("Panel/Content/CloseButton")) closeBtn = o->handle();
    QVSdk::UIButtonTools::AddClick(closeBtn.get(), [this] { OnCloseBtnClick(); });
    // The sample cards stand in the template's five slots.
    if (curCards.empty())
        if (auto* samples = gameObject().Find("Panel/Content/Samples"))
            for (const auto& slot : samples->children())
                if (Card* card = Card::Create(slot.get())) curCards.push_back(card->handleAs<Card>());
    // The pet-world buttons of the preview have no screens to lead to.
    for (auto* button : {&startBtn, &storeBtn, &mapBtn, &backpackBtn, &roomBtn})
        if (auto* o = button->get()) o->SetActive(false);
}

// Redraws just the samples: slot 0 becomes rank 10 of suit 1, slot 4 rank 1 of suit 1. The grid
// keeps its old style until SetCurHaveCard runs again.
void UICardPreview::SetStyle(int style) {
    iStyle = style;
    for (size_t i = 0; i < curCards.size() && i < cardRanks.size(); ++i)
        if (Card* card = curCards[i].get()) {
            card->Set(0, cardRanks[i], cardColor[i], style);
            card->FlipUp(false);
        }
}

void UICardPreview::SetCurHaveCard(const std::vector<int>& owned) {
    platform::SceneObject* content = contentTr.get();
    if (!content) return;
    auto& world = platform::World::Instance();
    // The earlier grid goes first, or each call would add another 52 cards.
    for (const auto& child : content->children()) world.Destroy(child.get());
    for (int n = 0; n < 52; ++n) {
        Card* card = Card::Create(content);
        if (!card) continue;
        const RankSuit rs = OfFrontNumber(n);
        card->Set(0, rs.rank, rs.suit, iStyle);
        card->FlipUp(false);
        // A number missing from owned is drawn locked, so an empty list locks the whole grid;
        // duplicates change nothing.
        card->SetLockCardStyle(std::find(owned.begin(), owned.end(), n) == owned.end());
    }
}

void UICardPreview::OnCloseBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    Hide();
}

}  // namespace Tervalo
