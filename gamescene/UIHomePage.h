#pragma once
#include "foundation/UIView.h"

namespace Tervalo {

// The home page: what the player sees between games.
class UIHomePage : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UIHomePage";
    std::string TypeName() const override { return kViewName; }

    // The optional request a show hands the page: the ways home from a game ask it to check the daily-task
    // unlock notice.
    struct UIHomePageData {
        bool IsShowUIEveryTaskUnLock = false;
    };
};

}  // namespace Tervalo
