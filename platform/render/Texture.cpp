#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "platform/render/DrawState.h"
#include "platform/render/Renderer.h"

namespace platform {
namespace {
// Never destroyed: textures held by caches that outlive this file's statics still unregister at exit.
std::vector<Texture*>& Live() {
    static auto* list = new std::vector<Texture*>();
    return *list;
}
uint64_t g_serial = 0;
}  // namespace

Texture::Texture(SDL_Surface* surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    surface_ = surface;
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
    serial_ = ++g_serial;
    Live().push_back(this);
}

void Texture::MarkChanged() {
    serial_ = ++g_serial;
    file_.clear();  // the edited pixels are the only copy now
    DrawState::Changed();
    if (gpu_) SDL_DestroyTexture(gpu_);
    gpu_ = nullptr;
    owner_ = nullptr;
}

Texture::~Texture() {
    std::erase(Live(), this);
    if (gpu_) SDL_DestroyTexture(gpu_);
    if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file) {
    SDL_Surface* s = IMG_Load(file.string().c_str());
    if (!s) return nullptr;
    auto t = std::make_shared<Texture>(s);
    t->file_ = file;
    // Straight to the renderer, so that decoded pictures do not pile up in memory before the first frame.
    if (Renderer* r = Renderer::Current()) t->Get(r->sdl());
    return t;
}

SDL_Surface* Texture::surface() {
    if (!surface_ && !file_.empty()) {
        SDL_Surface* s = IMG_Load(file_.string().c_str());
        if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            s = converted;
        }
        surface_ = s;
    }
    return surface_;
}

std::shared_ptr<Texture> Texture::White() {
    static std::shared_ptr<Texture> white = [] {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xffffffffu);
        return std::make_shared<Texture>(s);
    }();
    return white;
}

SDL_Texture* Texture::Get(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    if (gpu_ && owner_ == renderer) return gpu_;
    if (gpu_) SDL_DestroyTexture(gpu_);
    gpu_ = nullptr;
    if (!surface()) return nullptr;
    gpu_ = SDL_CreateTextureFromSurface(renderer, surface_);
    owner_ = renderer;
    if (gpu_) {
        SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
        // Art is drawn at twice the layout size and shown smaller: filter it rather than drop pixels.
        SDL_SetTextureScaleMode(gpu_, SDL_ScaleModeLinear);
        // The renderer holds the pixels now; a picture from a file is read again if they are ever needed.
        if (!file_.empty()) {
            SDL_FreeSurface(surface_);
            surface_ = nullptr;
        }
    }
    return gpu_;
}

void Texture::ReleaseAllGpu() {
    for (auto* t : Live()) {
        if (t->gpu_) SDL_DestroyTexture(t->gpu_);
        t->gpu_ = nullptr;
        t->owner_ = nullptr;
    }
}

}  // namespace platform
