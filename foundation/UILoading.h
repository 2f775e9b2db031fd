/*
 * Declares a PopUp screen whose empty Init overrides UIView::Init, so none of the base set-up runs
 * when the manager creates it.
 */
#pragma once
#include "foundation/UIView.h"

namespace Tervalo {

// The plain loading screen.
class UILoading : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UILoading";
    std::string TypeName() const override { return kViewName; }
    QVSdk::UIType GetUIType() const override { return QVSdk::UIType::PopUp; }
    void Init() override {}
};

}  // namespace Tervalo
