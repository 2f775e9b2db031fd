/*
 * Answers questions about screen size, density, safe area and orientation. A value that was set
 * wins; otherwise the answer comes from the host, the display or a fixed default. Orientation is
 * derived from whether the window is wider than high, and the device reading is remembered between
 * calls so that a turn caused by locking is not taken for a turn of the device.
 */
#include "platform/ui/Screen.h"

#include <SDL.h>

#include <utility>

#include "platform/host/Host.h"
#include "platform/render/DrawState.h"
#include "platform/time/FrameDemand.h"

namespace platform {
namespace {
struct State {
    std::optional<int> width, height;
    std::optional<float> dpi;
    std::optional<Rect> safeArea;
    std::optional<ScreenOrientation> orientation;
    std::optional<DeviceOrientation> device;
    std::optional<ScreenOrientation> locked;
    std::optional<DeviceOrientation> held;
    bool heldWide = false;  // the window's aspect when the device reading was last taken
};
std::function<void()>& TurnWindow() {
    static std::function<void()> turn;
    return turn;
}
bool Wide() {
    return Screen::width() > Screen::height();
}
bool LandscapeValue(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}
State& S() {
    static State s;
    return s;
}
constexpr float kFallbackDpi = 160.0f;
}  // namespace

int Screen::width() {
    if (S().width) return *S().width;
    if (auto* h = Host::Current()) return h->width();
    return 1080;
}

int Screen::height() {
    if (S().height) return *S().height;
    if (auto* h = Host::Current()) return h->height();
    return 1920;
}

void Screen::SetSize(int w, int h) {
    DrawState::Changed();
    // A size change has to be noticed even if no frame was otherwise due.
    FrameDemand::EveryFrame();  // the screens' watchers see it in the next frame
    S().width = w;
    S().height = h;
}

float Screen::dpi() {
    // The first answer is kept, the fallback included, until SetDpi or Reset replaces it.
    if (S().dpi) return *S().dpi;
    float ddpi = 0;
    // Only a real display knows its density; headless and dummy drivers fall back.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 1) {
        S().dpi = ddpi;
    } else {
        S().dpi = kFallbackDpi;
    }
    return *S().dpi;
}

void Screen::SetDpi(float d) {
    DrawState::Changed();
    S().dpi = d;
}

Rect Screen::safeArea() {
    if (S().safeArea) return *S().safeArea;
    // Without a set area the whole screen counts, and it follows later size changes.
    return {0, 0, static_cast<float>(width()), static_cast<float>(height())};
}

void Screen::SetSafeArea(std::optional<Rect> area) {
    DrawState::Changed();
    S().safeArea = area;
}

ScreenOrientation Screen::orientation() {
    if (S().orientation) return *S().orientation;
    if (S().locked) return *S().locked;
    return Wide() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::LockOrientation(ScreenOrientation o) {
    deviceOrientation();  // the reading before the turn, so the turn itself is no device turn
    S().locked = o;
    // Turns only when the shape disagrees: locking 1080 by 1920 to landscape calls the window
    // callback or, without one, swaps a set size to 1920 by 1080. A size that comes from the host
    // is not swapped here.
    if (o != ScreenOrientation::AutoRotation && o != ScreenOrientation::Unknown &&
        LandscapeValue(o) != Wide()) {
        if (TurnWindow()) {
            TurnWindow()();
        } else if (S().width && S().height) {
            std::swap(*S().width, *S().height);
        }
    }
    // Records the new shape as already seen; otherwise the next device reading would find the
    // aspect changed and report a turn.
    S().heldWide = Wide();
}

void Screen::SetTurnWindow(std::function<void()> turn) {
    TurnWindow() = std::move(turn);
}

void Screen::SetOrientation(std::optional<ScreenOrientation> o) {
    DrawState::Changed();
    S().orientation = o;
}

DeviceOrientation Screen::deviceOrientation() {
    if (S().device) return *S().device;
    const bool wide = Wide();
    // The first reading follows the host's start option, or the window's shape on Auto. Later ones
    // change only when the aspect flips, so a resize from 1080 by 1920 to 1200 by 1900 keeps the
    // reading. A square counts as portrait.
    if (!S().held) {
        const Host* host = Host::Current();
        const StartOrientation start = host ? host->options().orientation : StartOrientation::Auto;
        const bool sideways = start == StartOrientation::Auto ? wide : start == StartOrientation::Landscape;
        S().held = sideways ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
    } else if (wide != S().heldWide) {
        S().held = wide ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
    }
    S().heldWide = wide;
    return *S().held;
}

// An empty value ends the override and returns to the remembered reading.
void Screen::SetDeviceOrientation(std::optional<DeviceOrientation> o) {
    DrawState::Changed();
    FrameDemand::EveryFrame();
    S().device = o;
}

// The turn callback goes too, so it has to be set again afterwards.
void Screen::Reset() {
    DrawState::Changed();
    S() = State{};
    TurnWindow() = nullptr;
}

}  // namespace platform
