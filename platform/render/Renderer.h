#pragma once
// Draws the canvases through SDL_Renderer: into the host's window, or headless into an offscreen software
// surface of the host's size; the same code either way. A frame whose triangles, textures and clips equal
// the last drawn frame's is not drawn again.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Mesh.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

class Host;
class FrameList;

class Renderer {
public:
    // Offscreen: owns a software renderer over an ARGB surface; also sets the screen size.
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height);
    // A window's renderer, owned by the host.
    static std::unique_ptr<Renderer> ForWindow(SDL_Renderer* renderer);
    // The right renderer for the host, drawing after each frame and taking the host's screenshots.
    static std::unique_ptr<Renderer> Install(Host& host);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer that draws now (the last one made), or nullptr.
    static Renderer* Current();

    // Builds the frame; draws (and presents) it only when it differs from the last one or force is set.
    // True when it drew.
    bool RenderFrame(bool force = false);
    // Forces the next frame to draw (window exposed, resized).
    void Invalidate() { invalid_ = true; }
    // The last frame as a PNG.
    bool SaveScreenshot(const std::filesystem::path& file);
    // A copy of the last frame's pixels (ARGB8888); the caller frees it.
    SDL_Surface* ReadPixels();
    // Resize the offscreen surface (tests switch orientation).
    void ResizeOffscreen(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // How many frames were actually drawn.
    uint64_t drawnFrames() const { return drawn_; }
    // How many frames were built (a frame where nothing that draws changed is not).
    uint64_t builtFrames() const { return built_; }
    SDL_Renderer* sdl() const { return renderer_; }
    // Used when there is no main camera (whose background colour clears the screen otherwise).
    Color clearColor{0.0627f, 0.3216f, 0.1882f, 1};

private:
    Renderer() = default;
    // Nothing that draws changed since the last built frame.
    bool Unchanged();
    Color ClearColor() const;
    void Build(FrameList& frame);
    void Draw(const FrameList& frame);
    void Attach();
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen only
    bool ownsRenderer_ = false;
    int width_ = 0;
    int height_ = 0;
    bool invalid_ = true;
    uint64_t drawn_ = 0;
    uint64_t built_ = 0;
    uint64_t builtAt_ = 0;  // the change count the last built frame saw
    uint64_t hook_ = 0;
    Host* host_ = nullptr;
    std::unique_ptr<FrameList> last_;
    std::unique_ptr<FrameList> next_;
};

}  // namespace platform
