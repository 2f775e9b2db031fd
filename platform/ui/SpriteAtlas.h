#pragma once
// A sprite atlas "SpriteAtlas/<Name>": "<Name>.json" (frame table) beside "<Name>.png". Atlases are cached
// by path; a missing sprite is answered with nullptr and one warning per name.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Sprite;

class SpriteAtlas {
public:
    // nullptr (with a warning) when either file is missing or the table is malformed.
    static std::shared_ptr<SpriteAtlas> Load(std::string_view path);
    static void ClearCache();

    const std::string& path() const { return path_; }
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    size_t spriteCount() const { return sprites_.size(); }
    std::vector<std::string> Names() const;

private:
    std::string path_;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace platform
