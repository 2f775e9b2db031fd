#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/host/FramePacer.h"
#include "platform/host/HostOptions.h"

struct SDL_Window;
struct SDL_Renderer;

namespace platform {

// Runs the frame loop: in a window at the target frame rate, or headless at a fixed step as fast as it can.
// Owns the data folder (log file, preference store), the resource roots and, in window mode, the SDL window.
class Host {
public:
    explicit Host(HostOptions options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host* Current();

    // Prepares the resource roots, the data folder (locked while the host lives), log, preferences and the
    // window; false on failure (logged): the assets folder missing or lacking a required resource, the data
    // folder not made or in use by another process, a preference store that is no file, no window (no
    // display: SDL's drivers that show nothing are taken only when asked for by name).
    bool Init();
    // Resource paths the assets folder must hold for Init to go on.
    void SetRequiredResources(std::vector<std::string> paths) { requiredResources_ = std::move(paths); }
    // Loads firstScene and runs until closed or the frame count is reached; returns the exit code: 1 when the
    // screenshot or the last save failed.
    int Run(const std::string& firstScene);
    // One frame: host events, then the world's frame. Headless frames last exactly 1/targetFrameRate.
    void StepFrame();
    void StepFrames(int64_t count);
    void RequestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // App pause and resume (window focus, minimise): hooks run, and the preference store is flushed.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    // The app quits: quit hooks, then a final flush.
    void Shutdown();

    const HostOptions& options() const { return options_; }
    bool headless() const { return options_.headless; }
    SDL_Window* window() const { return window_; }
    // The window is minimised or hidden: nothing is drawn and only due times step frames.
    bool windowHidden() const;
    // The window showed again or was uncovered since the last call: its picture must be drawn afresh.
    bool TakeExposed() {
        const bool was = exposed_;
        exposed_ = false;
        return was;
    }
    SDL_Renderer* renderer() const { return renderer_; }
    // Window (or offscreen) size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    void SetSize(int width, int height);
    // The window stands for the phone's screen: turning it swaps its sides round its centre, shrunk to fit
    // the display when it must and kept inside the display's usable area. Headless the size is swapped.
    void TurnWindow();
    // The first window without --size: the phone's shape (9:16, or 16:9 held sideways) as large as the
    // usable area holds.
    struct WindowSize {
        int width, height;
    };
    static WindowSize PhoneShapeIn(int areaWidth, int areaHeight, bool landscape);
    // Kept free above the first window for a title bar.
    static constexpr int kTitleBarRoom = 32;

    // Screen events from SDL are offered to these before the host handles them (input routing).
    using EventHandler = std::function<void(const void* sdlEvent)>;
    void SetEventHandler(EventHandler handler) { eventHandler_ = std::move(handler); }
    // The drawing layer takes screenshots; without one a --screenshot request fails.
    using Screenshotter = std::function<bool(const std::filesystem::path&)>;
    void SetScreenshotter(Screenshotter s) { screenshotter_ = std::move(s); }
    // The drawing layer calls this once it draws frames itself.
    void TakeOverDrawing();
    // The window loop's pacing: its clock (tests give a fake one) and whether idle frames are slept through.
    FramePacer& pacer() { return pacer_; }

private:
    void PollEvents();
    void FitFirstWindow(int& x, int& y);
    std::filesystem::path assetsFolder() const;
    bool CheckAssets() const;
    bool PrepareDataFolder();
    bool LastSaveHeld() const;
    // Window mode: one frame at the real time since the last, then the wait the frame's demand allows.
    void StepWindowFrame();
    HostOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool quit_ = false;
    bool paused_ = false;
    bool exposed_ = false;
    bool shutDown_ = false;
    bool sdlVideo_ = false;
    FramePacer pacer_{FrameClock::Sdl()};
    uint64_t defaultDraw_ = 0;
    EventHandler eventHandler_;
    Screenshotter screenshotter_;
    std::vector<std::string> requiredResources_;
    int lockFd_ = -1;
    bool ownsData_ = false;
};

}  // namespace platform
