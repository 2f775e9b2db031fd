/*
 * Turns a JSON frame table and its image into named sprites that share one texture. Load yields a
 * complete atlas or none: an error in any frame is thrown, logged and answered with nullptr.
 * Either result is cached by path, so a failed load is not tried again until ClearCache.
 */
#include "platform/ui/SpriteAtlas.h"

#include "platform/json/Json.h"
#include "platform/log/HostLog.h"
#include "platform/render/Texture.h"
#include "platform/res/Resources.h"
#include "platform/ui/Sprite.h"

namespace platform {
namespace {
// Separate from the cache behind Sprite::Load; clearing one leaves the other filled.
std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<SpriteAtlas> atlas;
    const std::string p(path);
    const std::string* table = Resources::LoadText(p + ".json");
    // The text alone is not enough: the file's path tells in which folder the image lies.
    auto tableFile = Resources::Resolve(p + ".json");
    if (!table || !tableFile) {
        HostLog::Warning("Sprite atlas not found: " + p);
    } else {
        try {
            auto j = Json::parse(*table);
            // The image lies beside its table: a bare file name, nothing that climbs out of the folder.
            const std::string image = j.at("image").get<std::string>();
            if (image.empty() || image.find('/') != std::string::npos ||
                image.find('\\') != std::string::npos || image == ".." || image == ".")
                throw std::runtime_error("image must be a file name beside the table: " + image);
            const auto imageFile = tableFile->parent_path() / image;
            auto tex = Texture::LoadFile(imageFile);
            if (!tex) throw std::runtime_error("cannot read " + imageFile.string());
            const float ppu = j.value("pixelsPerUnit", 1.0f);
            atlas = std::make_shared<SpriteAtlas>();
            atlas->path_ = p;
            for (auto& f : j.at("frames")) {
                const std::string name = f.at("name");
                const Rect r{f.at("x").get<float>(), f.at("y").get<float>(), f.at("w").get<float>(),
                             f.at("h").get<float>()};
                // A frame may touch the image's edge but not cross it: in a width of 256, x 192
                // with w 64 passes and x 193 fails. Empty frames are refused too.
                if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || r.xMax() > tex->width() ||
                    r.yMax() > tex->height())
                    throw std::runtime_error("frame " + name + " lies outside the image");
                SpriteBorder b;
                // Four numbers in the order left, bottom, right, top; a list of another length is
                // ignored and the border stays zero.
                if (f.contains("border") && f["border"].size() == 4)
                    b = {f["border"][0], f["border"][1], f["border"][2], f["border"][3]};
                const Vec2 pivot{f.value("pivotX", 0.5f), f.value("pivotY", 0.5f)};
                // If a name occurs twice, the later frame replaces the earlier one.
                atlas->sprites_[name] = std::make_shared<Sprite>(name, tex, r, pivot, ppu, b);
            }
        } catch (const std::exception& e) {
            HostLog::Warning("Sprite atlas " + p + " is malformed: " + e.what());
            // The atlas exists before its frames are read, so without this a half-filled one would
            // be cached.
            atlas.reset();
        }
    }
    cache.emplace(p, atlas);
    return atlas;
}

void SpriteAtlas::ClearCache() {
    Cache().clear();
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    // insert reports true just for a new name, which limits the warnings; warned_ is mutable so
    // that this const method can record it.
    if (warned_.insert(std::string(name)).second)
        HostLog::Warning("Sprite " + std::string(name) + " not found in atlas " + path_);
    return nullptr;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> out;
    for (auto& [n, s] : sprites_) out.push_back(n);
    return out;
}

}  // namespace platform
