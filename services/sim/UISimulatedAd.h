#pragma once
#include <string>

#include "foundation/UIView.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"
#include "services/sim/SimAdNetwork.h"

namespace platform {
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace Tervalo {

// The placeholder of the simulated network's interstitials, rewarded videos and rewarded interstitials,
// above every screen. It says plainly that the ad is simulated and that nothing was requested or sent;
// a rewarded format counts down its seconds of real time and pays at the end. The close button and the
// back key close it at any time; closed early, a rewarded format pays nothing. Template
// "UISimulatedAd": "Frame" with "Frame/Badge", "Frame/Title", "Frame/Notice", "Frame/Countdown",
// "Frame/Details" and "Frame/CloseButton" (label "Frame/CloseButton/Label").
class UISimulatedAd : public QVSdk::UIView {
public:
    static constexpr const char* kViewName = "UISimulatedAd";
    std::string TypeName() const override { return kViewName; }

    // The readers of this screen and of the banner strip, and the network's presenters.
    static void RegisterTemplateTypes();
    // A full-screen placeholder is up (the game's music waits for its close).
    static bool OnScreen();

    platform::Handle<platform::RectTransform> frameTrans;
    platform::Handle<platform::Text> titleText;
    platform::Handle<platform::Text> noticeText;
    platform::Handle<platform::Text> countdownText;
    platform::Handle<platform::Text> detailsText;
    platform::Handle<platform::Text> closeLabel;
    platform::Handle<platform::SceneObject> closeButton;

    QVSdk::UIType GetUIType() const override { return QVSdk::UIType::PopUp; }
    void Init() override;
    void Layout() override;
    void Refresh() override;
    void Hide() override;
    // Seconds still to run; 0 once paid or for a format without reward.
    int SecondsLeft() const { return secondsLeft_; }

private:
    platform::Routine Countdown();
    void ShowCountdown();

    SimAdNetwork::Show show_;
    bool open_ = false;
    bool earned_ = false;
    int secondsLeft_ = 0;
    platform::RoutineId countdown_ = 0;
};

}  // namespace Tervalo
