#pragma once
#include <vector>

#include "foundation/MissonData.h"
#include "foundation/UIView.h"

namespace Tervalo {

// The mission-score fly animation over the game-complete screen.
class MissonPanelGetScoreAnim : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "MissonPanelGetScoreAnim";
    std::string TypeName() const override { return kViewName; }

    // The request a win hands the panel: the missions it completed, in the order they were credited.
    struct MissonPanelGetScoreAnimData {
        std::vector<MissonData> missonDatas;
    };
};

}  // namespace Tervalo
