/*
 * Shows a simulated full-screen ad and reports its opening, reward and closing through the
 * callbacks of the show it was given. RegisterTemplateTypes connects the ad network to the UI
 * manager: a presenter passes the show along as the view's data, Refresh copies it and starts the
 * countdown, and Hide ends both. The reward callback runs only when the countdown reaches its end,
 * and the closing one at most once per Refresh.
 */
#include "services/sim/UISimulatedAd.h"

#include <cmath>

#include "foundation/LocalizationManager.h"
#include "foundation/SoundManager.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/sim/UISimulatedBanner.h"

namespace Tervalo {
namespace {

// Makes a handle from the child at path when the template gave none.
template <class T>
void Find(platform::SceneObject& root, const char* path, platform::Handle<T>& field) {
    if (field) return;
    if (auto* o = root.Find(path))
        if (auto* c = o->GetComponent<T>()) field = c->template handleAs<T>();
}

const char* FormatKey(const std::string& format) {
    if (format == "interstitial") return "Interstitial";
    if (format == "rewardedVideo") return "Rewarded video";
    if (format == "rewardedInterstitial") return "Rewarded interstitial";
    return "Banner";
}

// Kept apart from the view so that OnScreen can answer without an instance; Refresh sets it and
// Hide clears it, in step with open_.
bool& OpenFlag() {
    static bool open = false;
    return open;
}

}  // namespace

void UISimulatedAd::RegisterTemplateTypes() {
    platform::ComponentRegistry::Register<UISimulatedAd>(
        kViewName, [](UISimulatedAd& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Comp("frameTrans", c.frameTrans);
            f.Comp("titleText", c.titleText);
            f.Comp("noticeText", c.noticeText);
            f.Comp("countdownText", c.countdownText);
            f.Comp("detailsText", c.detailsText);
            f.Comp("closeLabel", c.closeLabel);
            f.Obj("closeButton", c.closeButton);
        });
    platform::ComponentRegistry::Register<UISimulatedBanner>(
        UISimulatedBanner::kViewName,
        [](UISimulatedBanner& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Comp("stripTrans", c.stripTrans);
            f.Comp("stripImage", c.stripImage);
            f.Comp("bannerText", c.bannerText);
        });
    // The first two presenters return false when there is no UI manager or the view cannot be
    // shown, so the network learns that nothing appeared.
    SimAdNetwork::SetPresenters(
        [](SimAdNetwork::Show show) {
            auto* manager = QVSdk::UIManager::Instance();
            if (!manager) return false;
            // One placeholder at a time: a show over an open one closes that one first.
            if (auto* open = QVSdk::UIManager::GetTView<UISimulatedAd>(); open && open->isActived)
                open->Hide();
            // The view's data must hold exactly a SimAdNetwork::Show, since Refresh casts to that
            // type and ignores anything else.
            return manager->Show(kViewName, std::move(show)) != nullptr;
        },
        [](const std::string& network, const std::string& unitId, std::function<void()> clicked) {
            auto* manager = QVSdk::UIManager::Instance();
            return manager &&
                   manager->Show(UISimulatedBanner::kViewName,
                                 UISimulatedBanner::Request{network, unitId, std::move(clicked)}) != nullptr;
        },
        [](const std::string& network) {
            // Hides the strip only if it belongs to the network that asks, so one network cannot
            // take down a strip that another has put up since.
            if (auto* banner = QVSdk::UIManager::GetTView<UISimulatedBanner>();
                banner && banner->isActived && banner->Network() == network)
                banner->Hide();
        });
}

bool UISimulatedAd::OnScreen() {
    return OpenFlag();
}

// Handles filled by the template win; the child paths are only a fallback for those left empty.
void UISimulatedAd::Init() {
    UIView::Init();
    auto& root = gameObject();
    if (!frameTrans)
        if (auto* frame = root.Find("Frame"))
            frameTrans = platform::RectTransform::Of(*frame).handleAs<platform::RectTransform>();
    Find(root, "Frame/Title", titleText);
    Find(root, "Frame/Notice", noticeText);
    Find(root, "Frame/Countdown", countdownText);
    Find(root, "Frame/Details", detailsText);
    Find(root, "Frame/CloseButton/Label", closeLabel);
    if (!closeButton)
        if (auto* button = root.Find("Frame/CloseButton")) closeButton = button->handle();
    QVSdk::UIButtonTools::AddClick(closeButton.get(), [this] { Hide(); });
}

void UISimulatedAd::Layout() {
    auto* frame = frameTrans.get();
    if (!frame) return;
    frame->SetSizeDelta(isLandscape ? platform::Vec2{1400, 900} : platform::Vec2{940, 1300});
}

void UISimulatedAd::Refresh() {
    const auto* request = std::any_cast<SimAdNetwork::Show>(&data);
    if (!request) return;
    show_ = *request;
    open_ = true;
    earned_ = false;
    OpenFlag() = true;
    if (auto* t = titleText.get()) t->SetText(LocalizationManager::Localize("ad.sim.title"));
    if (auto* t = noticeText.get()) t->SetText(LocalizationManager::Localize("ad.sim.notice"));
    if (auto* t = closeLabel.get()) t->SetText(LocalizationManager::Localize("ad.sim.close"));
    if (auto* t = detailsText.get())
        t->SetText(show_.network + " · " + FormatKey(show_.format) + " · " + show_.unitId);
    // Rounded up, so a show of 2.5 seconds starts its count at 3 and does not reach 0 while time
    // is left.
    secondsLeft_ = show_.seconds > 0 ? static_cast<int>(std::ceil(show_.seconds)) : 0;
    ShowCountdown();
    // The game's music waits while the ad is up, as a phone's would.
    SoundManager::Instance().StopBGMusic();
    show_.Opened();
    // A countdown still running from an earlier show is stopped first, so two never count at once.
    // An id of 0 stands for no routine.
    StopRoutine(countdown_);
    countdown_ = show_.seconds > 0 ? StartRoutine(Countdown()) : 0;
}

void UISimulatedAd::ShowCountdown() {
    auto* text = countdownText.get();
    if (!text) return;
    if (show_.seconds <= 0) {
        text->SetText("");
    } else if (earned_) {
        // Tested before the format, because a rewarded show would otherwise go on showing the
        // remaining seconds after it has paid.
        text->SetText(LocalizationManager::Localize("ad.sim.rewardEarned"));
    } else if (!show_.rewarded) {
        text->SetText(LocalizationManager::Localize("ad.sim.noReward"));
    } else {
        text->SetText(LocalizationManager::Localize("ad.sim.rewardIn", secondsLeft_));
    }
}

// Waits in steps of at most one second and updates the text after each. For 2.5 seconds the steps
// are 1, 1 and 0.5, and the count goes 3, 2, 1, 0.
platform::Routine UISimulatedAd::Countdown() {
    double left = show_.seconds;
    // A second at a time, so the count on screen moves; the frame loop rests in between.
    while (left > 1e-9) {
        const double step = std::min(1.0, left);
        co_await platform::WaitRealSeconds{step};
        left -= step;
        secondsLeft_ = static_cast<int>(std::ceil(left - 1e-9));
        ShowCountdown();
    }
    // The routine is about to end, so its id is dropped and a later Hide has nothing to stop.
    countdown_ = 0;
    secondsLeft_ = 0;
    if (show_.rewarded) {
        // Set before the last ShowCountdown, which picks the earned text by it.
        earned_ = true;
        show_.Earned();
    }
    ShowCountdown();
}

void UISimulatedAd::Hide() {
    // Stopping the countdown first is what makes an early close pay nothing: Earned is called only
    // at the end of that routine.
    StopRoutine(countdown_);
    countdown_ = 0;
    UIView::Hide();
    // A repeated Hide, or one before any show was taken, stops here, so the music is not restarted
    // and Closed is not called again.
    if (!open_) return;
    open_ = false;
    OpenFlag() = false;
    secondsLeft_ = 0;
    // The callback is moved out and the state cleared before it is called, so if it leads to a new
    // show, this cleanup cannot wipe that show's data.
    auto closed = std::move(show_.Closed);
    show_ = {};
    SoundManager::Instance().PlayBGMusic();
    if (closed) closed();
}

}  // namespace Tervalo
