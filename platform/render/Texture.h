#pragma once
// Pixels in memory (ARGB) and, once drawn, their copy on the renderer.
#include <cstdint>
#include <filesystem>
#include <memory>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace platform {

class Texture {
public:
    // Takes ownership of the surface (converted to ARGB8888).
    explicit Texture(SDL_Surface* surface);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // nullptr when the file is missing or not an image.
    static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file);
    // A solid-white texture of the given size (plain coloured rectangles draw with it).
    static std::shared_ptr<Texture> White();

    // Unique for the texture's life and changed by MarkChanged: frames compare these, not addresses.
    uint64_t serial() const { return serial_; }
    // The surface's pixels were edited: the renderer's copy is made again.
    void MarkChanged();
    int width() const { return width_; }
    int height() const { return height_; }
    // The pixels in memory. A picture loaded from a file keeps none once the renderer has its copy; they are
    // read from the file again when asked for.
    SDL_Surface* surface();
    // Whether the pixels are in memory now.
    bool holdsPixels() const { return surface_ != nullptr; }
    // The renderer's copy, made on first use.
    SDL_Texture* Get(SDL_Renderer* renderer);
    // Drops every renderer copy; the drawing layer calls it before its renderer goes.
    static void ReleaseAllGpu();

private:
    SDL_Surface* surface_ = nullptr;
    std::filesystem::path file_;  // where a loaded picture came from
    SDL_Texture* gpu_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    uint64_t serial_ = 0;
};

}  // namespace platform
