#pragma once
#include <functional>
#include <optional>

#include "foundation/UIView.h"

namespace Tervalo {

// The curtain that covers a switch between the big views: it closes, lets the caller swap screens while
// everything is covered, and opens again. Its keyframe clip calls LoadSceneAniCallback at the covered
// midpoint and at the end.
class UILoadSceneAni : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UILoadSceneAni";
    std::string TypeName() const override { return kViewName; }

    struct UILoadSceneAniData {
        std::function<void()> animInCallback;    // while the curtain covers the screen
        std::function<void()> animCompleteBack;  // once it has opened
    };

    std::optional<UILoadSceneAniData> uiData;

    void Refresh() override;
    // Runs the request's covered-midpoint callback, then brings the curtain to the front again, so screens
    // the callback showed stay behind it.
    void AnimInCallback();
    // The curtain has opened: it leaves the stack hidden, then the request's end callback runs.
    void AnimCompleteCallBack();

private:
    // Runs what the current request has not run yet, so a new show never drops a caller's callback.
    void FinishPending();
    bool inDone_ = true;
    bool completeDone_ = true;
};

}  // namespace Tervalo
