#include "foundation/ResourcesTools.h"

#include "foundation/QVLog.h"
#include "platform/audio/AudioDevice.h"
#include "platform/res/Resources.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"

namespace Tervalo {
namespace {
struct State {
    // Picture sets by path: added once, never replaced. Only sets that loaded are kept, so a path that
    // held nothing is looked at again next time.
    std::map<std::string, ResourcesTools::SpriteSet, std::less<>> atlasDict;
    std::set<std::string, std::less<>> warned;
    std::set<std::string, std::less<>> missingClips;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

template <>
std::shared_ptr<platform::Sprite> ResourcesTools::Load<platform::Sprite>(std::string_view name) {
    return platform::Sprite::Load(name);
}

template <>
std::shared_ptr<platform::SpriteAtlas> ResourcesTools::Load<platform::SpriteAtlas>(std::string_view name) {
    return platform::SpriteAtlas::Load(name);
}

const platform::AudioClip* ResourcesTools::LoadAudioClip(std::string_view name) {
    // The device warns on every failed load; a missing clip asked for each card move would flood the log.
    if (S().missingClips.contains(name)) return nullptr;
    const platform::AudioClip* clip = platform::AudioDevice::Instance().LoadClip(name);
    if (!clip) S().missingClips.emplace(name);
    return clip;
}

namespace {
// The picture resources below a folder: sidecars and other kinds left out.
std::vector<std::string> PicturePaths(std::string_view name) {
    std::vector<std::string> paths;
    for (const auto& path : platform::Resources::List(name)) {
        auto file = platform::Resources::Resolve(path + ".png");
        if (file && file->extension() == ".png") paths.push_back(path);
    }
    return paths;
}
}  // namespace

ResourcesTools::SpriteSet ResourcesTools::LoadAllSprites(std::string_view name) {
    SpriteSet set;
    for (const auto& path : PicturePaths(name))
        if (auto sprite = platform::Sprite::Load(path)) set.push_back(std::move(sprite));
    return set;
}

std::vector<std::string> ResourcesTools::SpriteNames(std::string_view name) {
    std::vector<std::string> names;
    for (const auto& path : PicturePaths(name)) names.push_back(path.substr(path.rfind('/') + 1));
    return names;
}

std::optional<std::string> ResourcesTools::ReadTextFile(std::string_view textName) {
    if (const std::string* text = platform::Resources::LoadText(textName)) return *text;
    QVSdk::QVLog::Warning("ReadTextFile not find " + std::string(textName));
    return std::nullopt;
}

std::shared_ptr<platform::Sprite> ResourcesTools::SpriteFormAtlas(const SpriteSet& atlas,
                                                                  std::string_view spriteName) {
    for (const auto& sprite : atlas)
        if (sprite && sprite->name() == spriteName) return sprite;
    if (S().warned.insert(std::string(spriteName)).second)
        QVSdk::QVLog::Warning(std::string(spriteName) + " not found !");
    return nullptr;
}

std::shared_ptr<platform::Sprite> ResourcesTools::FindSpriteFormCache(std::string_view spriteAtlasPath,
                                                                      std::string_view spriteName) {
    auto it = S().atlasDict.find(spriteAtlasPath);
    if (it == S().atlasDict.end()) return nullptr;
    return SpriteFormAtlas(it->second, spriteName);
}

std::shared_ptr<platform::Sprite> ResourcesTools::LoadAtlasSprite(std::string_view spriteAtlasPath,
                                                                  std::string_view spriteName) {
    // The loader's pictures never change during a run, so a name missing from a cached set is missing for
    // good: answer nothing rather than reload the whole set on every request.
    if (auto it = S().atlasDict.find(spriteAtlasPath); it != S().atlasDict.end())
        return SpriteFormAtlas(it->second, spriteName);
    SpriteSet fresh = LoadAllSprites(spriteAtlasPath);
    if (!fresh.empty()) S().atlasDict.emplace(std::string(spriteAtlasPath), fresh);
    return SpriteFormAtlas(fresh, spriteName);
}

std::shared_ptr<platform::Sprite> ResourcesTools::LoadCardSprite(std::string_view spriteName) {
    return LoadAtlasSprite("Texture/card", spriteName);
}

std::shared_ptr<platform::Sprite> ResourcesTools::LoadUISprite(std::string_view spriteName) {
    return LoadAtlasSprite("Texture/UI", spriteName);
}

std::shared_ptr<platform::Sprite> ResourcesTools::LoadBackdropSprite(std::string_view spriteName) {
    const std::string path = "Texture/Bg/" + std::string(spriteName);
    if (!platform::Resources::IsSafePath(spriteName)) return nullptr;
    if (auto sprite = platform::Sprite::Load(path)) return sprite;
    // Only a backdrop that is there but cannot be read falls back to the first one.
    if (!platform::Resources::Resolve(path + ".png")) return nullptr;
    return platform::Sprite::Load("Texture/Bg/GameBg_0");
}

void ResourcesTools::ResetForTests() {
    S() = State{};
}

}  // namespace Tervalo
