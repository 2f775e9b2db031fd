#pragma once
#include "foundation/UIView.h"

namespace Tervalo {

// The room-change page the list's enter button opens; its close button and mask close it.
class UIRoomChange : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UIRoomChange";
    std::string TypeName() const override { return kViewName; }
    void Init() override;
};

}  // namespace Tervalo
