/*
 * Draws the simulated banner strip and passes its taps on. Init finds the parts and binds the tap,
 * Refresh takes the request from the view's data and sets colour and text, and Layout sizes the
 * strip. They share request_, which Network also reads.
 */
#include "services/sim/UISimulatedBanner.h"

#include <algorithm>

#include "foundation/LocalizationManager.h"
#include "foundation/UIButtonTools.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tervalo {
namespace {

// Each network's strip has a colour of its own, so a player can tell the channels apart.
platform::Color ColourOf(const std::string& network) {
    if (network == "admax") return {0.16f, 0.38f, 0.72f, 1};
    if (network == "admob") return {0.20f, 0.55f, 0.30f, 1};
    // Any other network name gets this grey.
    return {0.35f, 0.35f, 0.40f, 1};
}

}  // namespace

float UISimulatedBanner::StripHeight(float width, float height) {
    // On 1080 x 1920 the width rule gives 168.75, below the cap of 288, and is used. On 1920 x
    // 1080 it gives 300, so the cap of 162 applies.
    return std::min(width * 50 / 320, height * 0.15f);
}

void UISimulatedBanner::Init() {
    UIView::Init();
    auto& root = gameObject();
    if (auto* strip = root.Find("Strip")) {
        if (!stripTrans) stripTrans = platform::RectTransform::Of(*strip).handleAs<platform::RectTransform>();
        if (!stripImage)
            if (auto* image = strip->GetComponent<platform::Image>())
                stripImage = image->handleAs<platform::Image>();
        // The handler reads request_ at the moment of the tap, so this single binding serves
        // whichever request was shown last.
        QVSdk::UIButtonTools::AddClick(strip, [this] {
            if (request_.clicked) request_.clicked();
        });
    }
    if (!bannerText)
        if (auto* o = root.Find("Strip/Text"))
            if (auto* t = o->GetComponent<platform::Text>()) bannerText = t->handleAs<platform::Text>();
}

void UISimulatedBanner::Layout() {
    auto* strip = stripTrans.get();
    if (!strip) return;
    const auto area = platform::RectTransform::Of(gameObject()).rect();
    strip->SetSizeDelta({0, StripHeight(area.w, area.h)});
}

void UISimulatedBanner::Refresh() {
    // Data of another type leaves the previous request in place.
    if (const auto* request = std::any_cast<Request>(&data)) request_ = *request;
    if (auto* image = stripImage.get()) image->color = ColourOf(request_.network);
    if (auto* text = bannerText.get())
        text->SetText(LocalizationManager::Localize("ad.sim.banner") + "  ·  " + request_.network);
    Layout();
}

}  // namespace Tervalo
