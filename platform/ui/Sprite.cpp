/*
 * Builds single sprites from PNG resources, taking density and borders from an optional JSON
 * sidecar. Load asks a shared cache first and stores failures as well, so a missing path is
 * searched and warned about once until ClearCache. Sprites held elsewhere survive a clearing,
 * since the cache only shares ownership.
 */
#include "platform/ui/Sprite.h"

#include <map>

#include "platform/json/Json.h"
#include "platform/log/HostLog.h"
#include "platform/render/Texture.h"
#include "platform/res/Resources.h"

namespace platform {
namespace {
// The transparent std::less<> lets Load search with a string_view without building a string.
std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> cache;
    return cache;
}
}  // namespace

// A density of zero or less becomes 1, so size() never divides by zero.
Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, Rect pixelRect, Vec2 pivot,
               float pixelsPerUnit, SpriteBorder border)
    : name_(std::move(name)),
      texture_(std::move(texture)),
      rect_(pixelRect),
      pivot_(pivot),
      ppu_(pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f),
      border_(border) {}

std::shared_ptr<Sprite> Sprite::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<Sprite> sprite;
    auto file = Resources::Resolve(std::string(path) + ".png");
    if (!file) file = Resources::Resolve(path);
    if (file && file->extension() == ".png") {
        if (auto tex = Texture::LoadFile(*file)) {
            float ppu = 1;
            SpriteBorder border;
            if (auto side = Resources::Resolve(std::string(path) + ".json")) {
                if (const std::string* text = Resources::LoadText(std::string(path) + ".json"); text) {
                    // A malformed sidecar does not cost the sprite: it is still built, with
                    // defaults for whatever was not read before the error.
                    try {
                        auto j = Json::parse(*text);
                        ppu = j.value("pixelsPerUnit", 1.0f);
                        if (j.contains("border") && j["border"].size() == 4)
                            border = {j["border"][0], j["border"][1], j["border"][2], j["border"][3]};
                    } catch (const std::exception& e) {
                        HostLog::Warning("Sprite sidecar " + side->string() + " is malformed: " + e.what());
                    }
                }
            }
            const Rect r{0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
            // The name is the part after the last slash: "ui/icons/star" gives "star", and a path
            // without a slash is used whole.
            std::string name(
                path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1));
            sprite = std::make_shared<Sprite>(name, std::move(tex), r, Vec2{0.5f, 0.5f}, ppu, border);
        }
    }
    if (!sprite) HostLog::Warning("Sprite not found: " + std::string(path));
    cache.emplace(std::string(path), sprite);
    return sprite;
}

void Sprite::ClearCache() {
    Cache().clear();
}

}  // namespace platform
