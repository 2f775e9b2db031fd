/*
 * Turns the canvases and the immediate-mode GUI into a FrameList and draws it with SDL, into a
 * window or an offscreen software surface. RenderFrame asks Unchanged whether anything moved,
 * builds into next_, compares that with last_ and calls Draw only when they differ; the swap
 * afterwards makes the drawn list the new reference. invalid_ bypasses both shortcuts after a
 * resize or exposure and stays set until a frame is drawn. Textures keep copies that belong to one
 * SDL renderer, so those are released before the renderer is destroyed.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/host/Host.h"
#include "platform/log/HostLog.h"
#include "platform/render/DrawState.h"
#include "platform/render/FrameList.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"
#include "platform/time/FrameDemand.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Screen.h"

namespace platform {
namespace {
// Attach points this at the newest renderer. The destructor clears it only when it still points at
// itself, so destroying an older renderer leaves a newer one current.
Renderer* g_current = nullptr;
}

// ownsRenderer_ has to be set before ResizeOffscreen, which does nothing without it. On failure,
// returning nullptr destroys r, and the destructor frees a surface that got no renderer.
std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->ownsRenderer_ = true;
    r->ResizeOffscreen(width, height);
    if (!r->renderer_) return nullptr;
    r->Attach();
    return r;
}

// ownsRenderer_ stays false, so the destructor leaves the SDL renderer to its owner and
// RenderFrame presents after drawing.
std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    std::unique_ptr<Renderer> r(new Renderer());
    r->renderer_ = renderer;
    SDL_GetRendererOutputSize(renderer, &r->width_, &r->height_);
    r->Attach();
    return r;
}

std::unique_ptr<Renderer> Renderer::Install(Host& host) {
    auto r = host.headless() ? CreateOffscreen(host.width(), host.height()) : ForWindow(host.renderer());
    if (!r) {
        HostLog::Error(std::string("Cannot create the drawing surface: ") + SDL_GetError());
        return nullptr;
    }
    // Has to follow CreateOffscreen, which set the screen size itself because host_ was still
    // null.
    if (host.headless()) Screen::Reset();  // the host's size is the screen's
    r->host_ = &host;
    // The callbacks hold a plain pointer and do not keep the renderer alive; the destructor
    // unregisters both.
    Renderer* raw = r.get();
    host.TakeOverDrawing();
    host.SetScreenshotter([raw](const std::filesystem::path& file) { return raw->SaveScreenshot(file); });
    r->hook_ = World::Instance().AddHook(World::Stage::Render, [raw] { raw->RenderFrame(); });
    return r;
}

// Both lists must exist before the first RenderFrame, which reads last_ and writes next_.
void Renderer::Attach() {
    last_ = std::make_unique<FrameList>();
    next_ = std::make_unique<FrameList>();
    g_current = this;
}

// The order matters: callbacks pointing at this object go first, texture copies are released while
// their SDL renderer exists, and the surface goes after the software renderer that draws into it.
Renderer::~Renderer() {
    if (hook_) World::Instance().RemoveHook(hook_);
    if (host_) host_->SetScreenshotter(nullptr);
    if (g_current == this) g_current = nullptr;
    Gui::ClearCache();
    Texture::ReleaseAllGpu();
    if (ownsRenderer_ && renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

Renderer* Renderer::Current() {
    return g_current;
}

// A software renderer is bound to the surface it was made with, so both are replaced. If either
// cannot be made, renderer_ stays null and RenderFrame and ReadPixels return early.
void Renderer::ResizeOffscreen(int width, int height) {
    if (!ownsRenderer_) return;
    Texture::ReleaseAllGpu();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) return;
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    width_ = width;
    height_ = height;
    if (!host_) Screen::SetSize(width, height);
    invalid_ = true;
}

bool Renderer::RenderFrame(bool force) {
    if (!renderer_) return false;
    if (!ownsRenderer_) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        if (w != width_ || h != height_) {
            width_ = w;
            height_ = h;
            invalid_ = true;
        }
    } else if (host_ && (host_->width() != width_ || host_->height() != height_)) {
        ResizeOffscreen(host_->width(), host_->height());
    }
    if (host_ && host_->TakeExposed()) invalid_ = true;
    // A hidden window is drawn when it shows again.
    if (!force && host_ && host_->windowHidden()) {
        invalid_ = true;
        return false;
    }
    // Called even when force or invalid_ is set, and kept out of the condition below so that
    // short-circuiting cannot skip it: it also brings the canvas layout up to date before Build.
    const bool unchanged = Unchanged();
    if (!force && !invalid_ && unchanged) return false;
    Build(*next_);
    // Read after Build, so changes recorded while building do not cause another build. It is
    // stored even if the list turns out equal, so the same build is not repeated.
    builtAt_ = DrawState::serial();
    ++built_;
    if (!force && !invalid_ && *next_ == *last_) return false;
    Draw(*next_);
    // Offscreen there is nothing to present: the pixels are already in surface_.
    if (!ownsRenderer_) SDL_RenderPresent(renderer_);
    FrameDemand::EveryFrame();  // what moved may move on
    std::swap(next_, last_);
    invalid_ = false;
    ++drawn_;
    return true;
}

bool Renderer::Unchanged() {
    // Layout follows the screen first, then the plain fields are compared: both count as changes.
    Canvas::UpdateAll();
    DrawState::Poll();
    // While any drawer exists the change count is not consulted; the frame is rebuilt each time
    // and RenderFrame's comparison of the lists decides.
    if (GuiDrawer::count() > 0) {
        FrameDemand::EveryFrame();
        return false;
    }
    // The colour is compared separately because assigning the plain clearColor field does not move
    // the change count.
    return builtAt_ == DrawState::serial() && ClearColor() == last_->clear;
}

Color Renderer::ClearColor() const {
    // The main camera clears the screen with its background; without one the renderer's colour does.
    const Camera* cam = Camera::main();
    return cam ? cam->backgroundColor : clearColor;
}

// Draw keeps the order of the batches, so what the GUI pass adds after the canvases lands on top
// of them.
void Renderer::Build(FrameList& frame) {
    frame.Begin(width_, height_, ClearColor());
    frame.BuildCanvases();
    Gui::RunPass(frame);
}

void Renderer::Draw(const FrameList& frame) {
    // Clamping keeps the result within a byte, and rounding takes the nearest value: 0.0627 * 255
    // is 15.99 and gives 16, where truncation would give 15.
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ch(frame.clear.r), ch(frame.clear.g), ch(frame.clear.b),
                           ch(frame.clear.a));
    SDL_RenderClear(renderer_);
    // The vertices go to SDL without a copy. Only the size is checked here, so FrameVertex must
    // also keep SDL_Vertex's order: position, colour, texture coordinates.
    static_assert(sizeof(FrameVertex) == sizeof(SDL_Vertex));
    const auto* verts = reinterpret_cast<const SDL_Vertex*>(frame.vertices.data());
    const int vcount = static_cast<int>(frame.vertices.size());
    const SDL_Texture* white = Texture::White()->Get(renderer_);
    for (const auto& b : frame.batches) {
        if (b.count == 0) continue;
        if (b.clipped) {
            const SDL_Rect clip{b.clipX, b.clipY, b.clipW, b.clipH};
            SDL_RenderSetClipRect(renderer_, &clip);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        // With a null texture no quad takes the blitter, and the whole batch is drawn as triangles
        // in plain vertex colours.
        SDL_Texture* tex = b.texture ? b.texture->Get(renderer_) : nullptr;
        const int* idx = frame.indices.data() + b.firstIndex;
        // Upright rectangles take the blitter, much faster than triangles in software; the rest are
        // triangles.
        int pending = 0;  // start of triangles not drawn yet
        // Draws the skipped triangles before each blit, so shapes keep their order. With 18
        // indices where only the middle quad is upright, i = 6 flushes 0 to 5 and sets pending to
        // 12; the final flush draws 12 to 17.
        auto flush = [&](int upTo) {
            if (upTo > pending)
                SDL_RenderGeometry(renderer_, tex, verts, vcount, idx + pending, upTo - pending);
        };
        // Looks for the pattern AddQuad writes, such as 4, 5, 6, 4, 6, 7. Only multiples of six
        // are tried, so quads after a lone triangle no longer line up and stay triangles.
        for (int i = 0; i + 6 <= b.count; i += 6) {
            const int q = idx[i];
            if (!(idx[i + 1] == q + 1 && idx[i + 2] == q + 2 && idx[i + 3] == q && idx[i + 4] == q + 2 &&
                  idx[i + 5] == q + 3))
                continue;
            const FrameVertex* v = &frame.vertices[static_cast<size_t>(q)];
            // Corners run lower left, upper left, upper right, lower right, and y grows downward,
            // so the upper edge has the smaller y. The strict comparisons leave empty and mirrored
            // quads to the triangle path.
            const bool upright = v[0].x == v[1].x && v[2].x == v[3].x && v[1].y == v[2].y &&
                                 v[0].y == v[3].y && v[0].x < v[2].x && v[1].y < v[0].y && v[0].u == v[1].u &&
                                 v[2].u == v[3].u && v[1].v == v[2].v && v[0].v == v[3].v &&
                                 v[0].u < v[2].u && v[1].v < v[0].v;
            // The blitter applies one colour to the whole rectangle, so gradients must remain
            // triangles.
            const bool oneColour = v[0].r == v[1].r && v[0].r == v[2].r && v[0].r == v[3].r &&
                                   v[0].g == v[1].g && v[0].g == v[2].g && v[0].g == v[3].g &&
                                   v[0].b == v[1].b && v[0].b == v[2].b && v[0].b == v[3].b &&
                                   v[0].a == v[1].a && v[0].a == v[2].a && v[0].a == v[3].a;
            if (!upright || !oneColour || !tex) continue;
            flush(i);
            pending = i + 6;
            const SDL_FRect dst{v[1].x, v[1].y, v[2].x - v[1].x, v[0].y - v[1].y};
            if (tex == white) {
                // An opaque fill needs no blending, which the software renderer pays for per pixel.
                SDL_SetRenderDrawBlendMode(renderer_,
                                           v[0].a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer_, v[0].r, v[0].g, v[0].b, v[0].a);
                SDL_RenderFillRectF(renderer_, &dst);
                continue;
            }
            int tw = 0, th = 0;
            SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
            // SDL_RenderCopyF takes a source rectangle in whole pixels. For a 64 pixel wide
            // texture, u from 0.25 to 0.75 gives x 16 and width 32.
            const SDL_Rect src{static_cast<int>(std::lround(v[1].u * static_cast<float>(tw))),
                               static_cast<int>(std::lround(v[1].v * static_cast<float>(th))),
                               static_cast<int>(std::lround((v[2].u - v[1].u) * static_cast<float>(tw))),
                               static_cast<int>(std::lround((v[0].v - v[1].v) * static_cast<float>(th)))};
            SDL_SetTextureColorMod(tex, v[0].r, v[0].g, v[0].b);
            SDL_SetTextureAlphaMod(tex, v[0].a);
            SDL_RenderCopyF(renderer_, tex, &src, &dst);
            // Modulation is stored in the texture, so it is put back to neutral for the next copy.
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
        }
        flush(b.count);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // SDL may queue draw commands, and offscreen no present follows to push them into surface_.
    SDL_RenderFlush(renderer_);
}

SDL_Surface* Renderer::ReadPixels() {
    if (!renderer_) return nullptr;
    if (surface_) {
        SDL_RenderFlush(renderer_);
        return SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_ARGB8888, 0);
    }
    // A window's back buffer is undefined after presenting: draw the frame afresh, read, then present.
    Build(*next_);
    Draw(*next_);
    // This redraw is not counted in drawn_ or built_, but last_ must still describe what the
    // window shows.
    std::swap(next_, last_);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        s = nullptr;
    }
    SDL_RenderPresent(renderer_);
    return s;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
    // Before the first draw there is no picture to copy. Forcing also gets past the check for a
    // hidden window.
    if (drawn_ == 0) RenderFrame(true);
    SDL_Surface* s = ReadPixels();
    if (!s) return false;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace platform
