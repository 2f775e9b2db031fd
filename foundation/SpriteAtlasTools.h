#pragma once
#include <memory>
#include <string_view>

namespace platform {
class Sprite;
class SpriteAtlas;
}  // namespace platform

namespace Tervalo {

// The loaded sprite atlases by name (their resource paths); the card faces and backs come from here.
// Only atlases that loaded are kept: a failed load is tried again on the next request.
class SpriteAtlasTools {
public:
    // Loads the atlas now and keeps it under its name, replacing an earlier entry; a missing atlas leaves
    // the cache as it was. Errors are logged, not passed on.
    static void PreLoadAtlas(std::string_view atlasName);
    // Atlases load within the call, so none is ever still loading.
    static bool CheckAtlasIsLoading(std::string_view /*atlasName*/) { return false; }
    // Loads and keeps the atlas on first use of its name, then gives its sprite of that name; nothing
    // (with one warning per name) when the atlas or the sprite is missing.
    static std::shared_ptr<platform::Sprite> GetSprite(std::string_view atlasName,
                                                       std::string_view spriteName);
    static bool CheckHasCachleAtlas(std::string_view atlasName);
    static std::shared_ptr<platform::SpriteAtlas> GetAtlas(std::string_view atlasName);

    static void ResetForTests();
};

}  // namespace Tervalo
