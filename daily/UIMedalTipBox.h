#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Animation;
class Image;
class Text;
}  // namespace platform

namespace Tervalo {

// The tip bubble under a month medal of the calendar: how far the player is towards it.
class UIMedalTipBox : public platform::Component {
public:
    static constexpr const char* kTypeName = "UIMedalTipBox";
    std::string TypeName() const override { return kTypeName; }
    // Called by UIEveryTask::RegisterTemplateTypes.
    static void RegisterTemplateType();
    static constexpr const char* kOpenClip = "AM_MedalTipBox_OP";
    static constexpr const char* kCloseClip = "AM_MedalTipBox_Close";
    static constexpr const char* kSolvedColor = "<color=#17b146>";
    static constexpr const char* kUnsolvedColor = "<color=#ff001e>";

    platform::Handle<platform::Image> medalImage;
    platform::Handle<platform::Text> progressText;
    platform::Handle<platform::Text> stateText;
    platform::Handle<platform::Animation> ani;

    void Show(const std::string& state, const std::string& progress, bool isSolved);
    // Hidden at once; the closing clip is started on the hidden bubble, so it is not seen.
    void Hide();
};

}  // namespace Tervalo
