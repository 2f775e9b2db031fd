#pragma once
#include <array>
#include <vector>

#include "foundation/UIView.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
}

namespace Tervalo {

class Card;

// One front style on five sample cards and on all 52 cards, the cards not owned drawn locked. Its cards are
// its own: they never join the table's deck.
class UICardPreview : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UICardPreview";
    std::string TypeName() const override { return kViewName; }
    // Called by UICardSkin::RegisterTemplateTypes.
    static void RegisterTemplateType();

    platform::Handle<platform::SceneObject> startBtn, storeBtn, mapBtn, backpackBtn, roomBtn;
    platform::Handle<platform::SceneObject> closeBtn;
    std::vector<platform::Handle<Card>> curCards;
    platform::Handle<platform::SceneObject> contentTr;
    std::array<int, 5> cardRanks{10, 11, 12, 13, 1};
    std::array<int, 5> cardColor{1, 2, 3, 4, 1};
    int iStyle = 0;

    void SetStyle(int style);
    // Rebuilds the grid from front-card numbers (0-12 Spades, 13-25 Hearts, 26-38 Clubs, 39-51 Diamonds).
    void SetCurHaveCard(const std::vector<int>& owned);
    void OnCloseBtnClick();

    void Init() override;
};

}  // namespace Tervalo
