#pragma once
#include <string>
#include <utility>
#include <vector>

#include "daily/PopFrameSetNumberTxt.h"

namespace Tervalo {

// The same prize pop frame, filled from a weighted prize list (the daily reward box's).
class PopFrameSetNumberTxt_ForTypeAndNumber : public PopFrameSetNumberTxt {
public:
    static constexpr const char* kTypeName = "PopFrameSetNumberTxt_ForTypeAndNumber";
    std::string TypeName() const override { return kTypeName; }

    void SetTxts(const std::vector<std::pair<DailyAwardStruct, float>>& prizes) { FillSlots(prizes); }
};

}  // namespace Tervalo
