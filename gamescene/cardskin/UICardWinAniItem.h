#pragma once
#include "gamescene/cardskin/UICardBackStyleItem.h"

namespace Tervalo {

// One win animation of the win-animation picker: the card-back item's parts; its select makes no sound and
// clears the badge of its list position ("CardWinAni_red").
class UICardWinAniItem : public UICardBackStyleItem {
public:
    // Called by UICardSkin::RegisterTemplateTypes, with the card-back item's fields.
    static void RegisterTemplateType();
    // The item's place in the win-animation list, which the badge names.
    int listIndex = -1;

    void OnSelectedButtonClick() override;
    void OnLockButtonClick() { ShowLockMessage(); }
};

}  // namespace Tervalo
