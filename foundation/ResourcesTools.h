#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class AudioClip;
class Sprite;
class SpriteAtlas;
class SceneObject;
}  // namespace platform

namespace Tervalo {

// Typed loads by resource path over the host's loader, with a cache of picture sets (every sprite under a
// path), a text reader and the table-backdrop loader with its fallback. The loader owns every asset.
class ResourcesTools {
public:
    using SpriteSet = std::vector<std::shared_ptr<platform::Sprite>>;

    // The resource of type T at the path, or nullptr. Defined for platform::Sprite and platform::SpriteAtlas.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name);
    // The clip at the path, owned by the audio device; nothing, with one warning per path, when missing.
    static const platform::AudioClip* LoadAudioClip(std::string_view name);
    // Every sprite under the path (the pictures of a folder), in resource-path order.
    static SpriteSet LoadAllSprites(std::string_view name);
    // The names of the pictures below a folder, in the same sorted order, without loading any of them.
    static std::vector<std::string> SpriteNames(std::string_view name);

    // The text of the resource; nothing, with the warning "ReadTextFile not find <name>", when missing.
    static std::optional<std::string> ReadTextFile(std::string_view textName);

    // A sprite of a picture set, the set loaded once per path and kept.
    static std::shared_ptr<platform::Sprite> LoadAtlasSprite(std::string_view spriteAtlasPath,
                                                             std::string_view spriteName);
    // Looks in the cached set of the path only.
    static std::shared_ptr<platform::Sprite> FindSpriteFormCache(std::string_view spriteAtlasPath,
                                                                 std::string_view spriteName);
    // The sprite of the set with that name; nothing, with the warning "<name> not found !" once per name.
    static std::shared_ptr<platform::Sprite> SpriteFormAtlas(const SpriteSet& atlas,
                                                             std::string_view spriteName);
    static std::shared_ptr<platform::Sprite> LoadCardSprite(std::string_view spriteName);
    static std::shared_ptr<platform::Sprite> LoadUISprite(std::string_view spriteName);
    // "Texture/Bg/<name>"; a backdrop that exists but cannot be read gives "Texture/Bg/GameBg_0" instead,
    // a missing one gives nothing.
    static std::shared_ptr<platform::Sprite> LoadBackdropSprite(std::string_view spriteName);

    // Release hooks: the loader owns everything, so they do nothing.
    static void Release(const void* /*obj*/) {}
    static bool ReleaseInstance(platform::SceneObject* /*go*/) { return true; }

    // Tests: forget the cached sets and the names already warned about.
    static void ResetForTests();
};

template <>
std::shared_ptr<platform::Sprite> ResourcesTools::Load<platform::Sprite>(std::string_view name);
template <>
std::shared_ptr<platform::SpriteAtlas> ResourcesTools::Load<platform::SpriteAtlas>(std::string_view name);

}  // namespace Tervalo
