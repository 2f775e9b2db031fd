#pragma once
#include <string>
#include <vector>

#include "foundation/UIViewLeftToRightInAnim.h"
#include "platform/scene/Handle.h"

namespace platform {
class RectTransform;
class ScrollRect;
class Slider;
class Text;
}  // namespace platform

namespace Tervalo {

class TobrinFoodDataController;
class UIDogFoodCollectionScrollItem;

// The dog-food ladder: one row per food level with its prize, a level bar beside the rows that scrolls with
// them, and a header with the food gathered toward the next level and that level's prize. The rows are made
// once from the level table; every show fills them from the food progress. The help page opens on the first
// show of an install.
class UIDogFoodCollection : public UIViewLeftToRightInAnim {
public:
    static constexpr const char* kViewName = "UIDogFoodCollection";
    std::string TypeName() const override { return kViewName; }
    static constexpr const char* kRowTemplate = "Prefabs/UIDogFoodCollectionScrollItem";

    // Set in the screen template.
    platform::Handle<platform::SceneObject> closeBtn, closeBtn1;
    std::string rowPrefab = kRowTemplate;
    platform::Handle<platform::SceneObject> itemParent;
    platform::Handle<platform::SceneObject> levelSliderParentRt;
    platform::Handle<platform::ScrollRect> itemScrollRect;
    platform::Handle<platform::Slider> dogLvelSlider;
    platform::Handle<platform::Slider> currentDogNumberSlider;
    platform::Handle<platform::Text> currentDogNumberSliderTxt;
    std::vector<platform::Handle<platform::SceneObject>> propertyTypeGos;
    platform::Handle<platform::Text> propertyNumberTxt;
    platform::Handle<platform::ScrollRect> scrollRect;

    // Built once: one row per table row, in table order.
    std::vector<platform::Handle<UIDogFoodCollectionScrollItem>> uIDogFoodCollectionScrollItems;

    // The screen's types for their templates (the screen, its row, its help page).
    static void RegisterTemplateTypes();

    // The list's place from the top (1) for L unlocked of N levels: 1 - (L / N - 0.05), clamped; the top
    // for an empty table.
    static float ScrollPosition(int32_t unlocked, int32_t levels);
    // The level bar's value: L, or L + 0.5 while 0 < L < N (half a level past the last unlocked row).
    static float LevelBarValue(int32_t unlocked, int32_t levels);

    void Init() override;
    // Portrait: the header above the list; landscape: beside it.
    void Layout() override;
    void Refresh() override;
    void CloseBtnClick();

private:
    void Fill();
    void FollowScroll();
    TobrinFoodDataController* food_ = nullptr;
};

}  // namespace Tervalo
