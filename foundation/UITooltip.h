#pragma once
#include <functional>
#include <string>

#include "foundation/UIView.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace platform {
class Text;
}

struct UDTooltipData {
    std::string contentText;
    // Waits fTime seconds, then runs action when set.
    static platform::Routine TimeToClose(std::function<void()> action, double fTime);
};

// A text shown for 2 s of frame time, restarted by each show. Template "UITooltip": "Panel/Text".
class UITooltip : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UITooltip";
    static constexpr double kShowTime = 2.0;
    std::string TypeName() const override { return kViewName; }

    platform::Handle<platform::Text> contentText;
    static inline double fTime = kShowTime;

    static void Show(const std::string& content);

    void Init() override;
    void Refresh() override;
    void Update() override;
};
