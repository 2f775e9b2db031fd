#include "platform/host/Host.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/dispatch/MainThreadQueue.h"
#include "platform/log/HostLog.h"
#include "platform/prefs/PrefStore.h"
#include "platform/res/Resources.h"
#include "platform/scene/World.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/Time.h"

namespace platform {
namespace {
Host* g_current = nullptr;

bool NonEmpty(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// The display a window would open on, for the line that says none could be.
std::string DisplayName() {
    std::string name =
        NonEmpty("DISPLAY") ? std::string("DISPLAY=") + std::getenv("DISPLAY") : "DISPLAY not set";
    if (NonEmpty("WAYLAND_DISPLAY"))
        name += std::string(", WAYLAND_DISPLAY=") + std::getenv("WAYLAND_DISPLAY");
    return name;
}

// libwayland prints a line of its own when it has nowhere to look for a compositor.
bool WaylandReachable() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    return NonEmpty("XDG_RUNTIME_DIR") || NonEmpty("WAYLAND_SOCKET") || (display && display[0] == '/');
}

// With no display answering, SDL falls back to a driver that shows nothing (offscreen): a window nobody sees
// and a game that never ends. Unless a driver is asked for by name (tests ask for "dummy"), only those that
// show a window are tried.
void TryOnlyDisplayDrivers() {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked && *asked) return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
        if (name == "wayland" && !WaylandReachable()) continue;
        drivers += (drivers.empty() ? "" : ",") + name;
    }
    if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}
}  // namespace

Host::Host(HostOptions options) : options_(std::move(options)) {
    g_current = this;
    const bool landscape = options_.orientation == StartOrientation::Landscape;
    width_ = options_.width > 0 ? options_.width
                                : (options_.headless ? (landscape ? 1920 : 1080) : (landscape ? 960 : 540));
    height_ = options_.height > 0 ? options_.height
                                  : (options_.headless ? (landscape ? 1080 : 1920) : (landscape ? 540 : 960));
}

Host::~Host() {
    Shutdown();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlVideo_) {
        MainThreadQueue::Instance().SetWake(nullptr);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    HostLog::SetFile({});
    if (lockFd_ >= 0) ::close(lockFd_);
    if (g_current == this) g_current = nullptr;
}

Host* Host::Current() {
    return g_current;
}

bool Host::Init() {
    std::vector<std::filesystem::path> roots;
    roots.push_back(assetsFolder());
    roots.push_back(KLONDIKE_GENERATED_DIR);
    Resources::SetRoots(roots);
    if (!CheckAssets()) return false;
    if (!PrepareDataFolder()) return false;
    HostLog::SetFile(options_.dataDir / "klondike.log");
    if (!PrefStore::Instance().Open(options_.dataDir / "prefs.json")) return false;
    ownsData_ = true;

    if (!options_.headless) {
        TryOnlyDisplayDrivers();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            HostLog::Error(std::string("Cannot start SDL video: ") + SDL_GetError() + " (" + DisplayName() +
                           ")");
            return false;
        }
        sdlVideo_ = true;
        int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
        if (options_.width <= 0 && options_.height <= 0) FitFirstWindow(x, y);
        window_ = SDL_CreateWindow(options_.windowTitle.c_str(), x, y, width_, height_,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            HostLog::Error(std::string("Cannot open a window: ") + SDL_GetError() + " (" + DisplayName() +
                           ")");
            return false;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            HostLog::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
            return false;
        }
        SDL_GetRendererOutputSize(renderer_, &width_, &height_);
        // Until a drawing layer takes over, show the empty table colour.
        defaultDraw_ = World::Instance().AddHook(World::Stage::Render, [this] {
            SDL_SetRenderDrawColor(renderer_, 16, 82, 48, 255);
            SDL_RenderClear(renderer_);
            SDL_RenderPresent(renderer_);
        });
        // A step handed to the frame loop from another thread ends the idle wait: SDL_PushEvent may be
        // called from any thread.
        const Uint32 wakeEvent = SDL_RegisterEvents(1);
        if (wakeEvent != static_cast<Uint32>(-1))
            MainThreadQueue::Instance().SetWake([wakeEvent] {
                SDL_Event e{};
                e.type = wakeEvent;
                SDL_PushEvent(&e);
            });
    }
    Time::SetTargetFrameRate(60);
    pacer_.Start();
    return true;
}

std::filesystem::path Host::assetsFolder() const {
    return options_.assetsDir.empty() ? std::filesystem::path(KLONDIKE_ASSETS_DIR) : options_.assetsDir;
}

// A wrong --assets would otherwise open a window with nothing in it.
bool Host::CheckAssets() const {
    const auto folder = assetsFolder();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        HostLog::Error("The assets folder " + folder.string() + " does not exist");
        return false;
    }
    std::string missing;
    for (const auto& path : requiredResources_)
        if (!Resources::Resolve(path)) missing += (missing.empty() ? "" : ", ") + path;
    if (missing.empty()) return true;
    HostLog::Error("The assets folder " + folder.string() + " holds no game resources (missing " + missing +
                   ")");
    return false;
}

// The data folder is made if needed and locked for the life of the process, so a second copy cannot
// overwrite this one's progress; the system drops the lock when the process ends, however it ends.
bool Host::PrepareDataFolder() {
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    if (ec) {
        HostLog::Error("Cannot create the data folder " + options_.dataDir.string() + ": " + ec.message());
        return false;
    }
    lockFd_ = ::open(options_.dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lockFd_ < 0) {
        HostLog::Error("Cannot open the data folder " + options_.dataDir.string() + ": " +
                       std::strerror(errno));
        return false;
    }
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EWOULDBLOCK) {
        HostLog::Error("The data folder " + options_.dataDir.string() +
                       " is in use by another copy of the game");
        ::close(lockFd_);
        lockFd_ = -1;
        return false;
    }
    // A file system without locks: play on unguarded rather than not at all.
    HostLog::Warning("Cannot lock the data folder " + options_.dataDir.string() + ": " +
                     std::strerror(errno));
    return true;
}

void Host::TakeOverDrawing() {
    if (defaultDraw_) World::Instance().RemoveHook(defaultDraw_);
    defaultDraw_ = 0;
}

void Host::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
}

Host::WindowSize Host::PhoneShapeIn(int areaWidth, int areaHeight, bool landscape) {
    const int across = landscape ? 16 : 9;
    const int down = landscape ? 9 : 16;
    const int unit = std::max(1, std::min(areaWidth / across, areaHeight / down));
    return {unit * across, unit * down};
}

// The default 540 x 960 runs off a 768-line screen, bars and all; the window takes what the main display's
// usable area holds, less room for the window manager's title bar, centred in it. Sized at its creation: a
// window moved once it is open is not moved by every window system.
void Host::FitFirstWindow(int& x, int& y) {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= kTitleBarRoom) return;
    const bool landscape = options_.orientation == StartOrientation::Landscape;
    const WindowSize size = PhoneShapeIn(area.w, area.h - kTitleBarRoom, landscape);
    width_ = size.width;
    height_ = size.height;
    x = area.x + (area.w - size.width) / 2;
    y = area.y + kTitleBarRoom + (area.h - kTitleBarRoom - size.height) / 2;
}

void Host::TurnWindow() {
    int pixelW = height_;
    int pixelH = width_;
    if (window_) {
        int w = 0, h = 0, x = 0, y = 0;
        SDL_GetWindowSize(window_, &w, &h);
        SDL_GetWindowPosition(window_, &x, &y);
        int nw = h, nh = w;
        SDL_Rect area{};
        const int display = SDL_GetWindowDisplayIndex(window_);
        if (display >= 0 && SDL_GetDisplayUsableBounds(display, &area) == 0 && area.w > 0 && area.h > 0) {
            const double fit =
                std::min({1.0, static_cast<double>(area.w) / nw, static_cast<double>(area.h) / nh});
            if (fit < 1.0) {
                nw = static_cast<int>(nw * fit);
                nh = static_cast<int>(nh * fit);
                pixelW = static_cast<int>(pixelW * fit);
                pixelH = static_cast<int>(pixelH * fit);
            }
            x = std::clamp(x + (w - nw) / 2, area.x, area.x + area.w - nw);
            y = std::clamp(y + (h - nh) / 2, area.y, area.y + area.h - nh);
        }
        SDL_SetWindowSize(window_, nw, nh);
        SDL_SetWindowPosition(window_, x, y);
    }
    SetSize(pixelW, pixelH);
}

void Host::PollEvents() {
    if (!sdlVideo_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (eventHandler_) eventHandler_(&e);
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                        SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        SetPaused(false);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        SetPaused(false);
                        exposed_ = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN:
                        exposed_ = true;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        if (renderer_) SDL_GetRendererOutputSize(renderer_, &width_, &height_);
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
}

void Host::StepFrame() {
    if (!options_.headless) {
        StepWindowFrame();
        return;
    }
    FrameDemand::Take();  // headless frames never wait
    World::Instance().Step(1.0 / Time::targetFrameRate());
}

void Host::StepWindowFrame() {
    PollEvents();
    World::Instance().Step(pacer_.BeginFrame());
    // Keep to the target frame rate when vsync does not, or sleep through frames that change nothing.
    FrameDemand::Demand demand = FrameDemand::Take();
    // Nobody sees what moves in a hidden window; it catches up in one step when shown again.
    if (windowHidden()) demand.everyFrame = false;
    if (MainThreadQueue::Instance().Pending() > 0) demand.everyFrame = true;  // posted during this frame
    pacer_.EndFrame(demand, 1.0 / Time::targetFrameRate());
}

bool Host::windowHidden() const {
    return window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

void Host::StepFrames(int64_t count) {
    for (int64_t i = 0; i < count && !quit_; ++i) StepFrame();
}

int Host::Run(const std::string& firstScene) {
    World::Instance().LoadSceneNow(firstScene);
    int64_t frames = 0;
    while (!quit_ && (options_.frames == 0 || frames < options_.frames)) {
        StepFrame();
        ++frames;
    }
    int code = 0;
    if (!options_.screenshot.empty()) {
        if (!screenshotter_ || !screenshotter_(options_.screenshot)) {
            HostLog::Error("Cannot write the screenshot " + options_.screenshot.string());
            code = 1;
        }
    }
    Shutdown();
    if (!LastSaveHeld()) code = 1;
    return code;
}

// Progress the player made must not end in a zero exit when it never reached the disk.
bool Host::LastSaveHeld() const {
    if (!PrefStore::Instance().lastFlushFailed()) return true;
    HostLog::Error("The last save failed: progress since the last good save is lost (" +
                   PrefStore::Instance().file().string() + ")");
    return false;
}

void Host::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    World::Instance().SetPaused(paused);
    if (paused) PrefStore::Instance().Flush();
}

void Host::Shutdown() {
    // A host refused at Init (folder in use) must not run the quit of the world or flush another's store.
    if (shutDown_ || !ownsData_) return;
    shutDown_ = true;
    World::Instance().Quit();
    PrefStore::Instance().Flush();
}

}  // namespace platform
