/*
 * Keeps loaded atlases in one process-wide state and serves sprites from them. GetSprite goes
 * through GetAtlas, which loads on a miss, while PreLoadAtlas fills the same map ahead of time.
 */
#include "foundation/SpriteAtlasTools.h"

#include <map>
#include <set>
#include <string>

#include "foundation/QVLog.h"
#include "foundation/ResourcesTools.h"
#include "platform/log/HostLog.h"
#include "platform/ui/SpriteAtlas.h"

namespace Tervalo {
namespace {
struct State {
    std::map<std::string, std::shared_ptr<platform::SpriteAtlas>, std::less<>> atlasDict;
    std::set<std::string, std::less<>> warned;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void SpriteAtlasTools::PreLoadAtlas(std::string_view atlasName) {
    try {
        // The test keeps a null result from overwriting an atlas that is already cached.
        if (auto atlas = ResourcesTools::Load<platform::SpriteAtlas>(atlasName))
            S().atlasDict.insert_or_assign(std::string(atlasName), std::move(atlas));
    } catch (const std::exception& e) {
        platform::HostLog::Error("PreLoadAtlas " + std::string(atlasName) + ": " + e.what());
    }
}

std::shared_ptr<platform::SpriteAtlas> SpriteAtlasTools::GetAtlas(std::string_view atlasName) {
    if (auto it = S().atlasDict.find(atlasName); it != S().atlasDict.end()) return it->second;
    auto atlas = ResourcesTools::Load<platform::SpriteAtlas>(atlasName);
    // Only a real atlas is stored, so a null result leads to another load next time. An exception
    // from the load reaches the caller here, unlike in PreLoadAtlas.
    if (atlas) S().atlasDict.emplace(std::string(atlasName), atlas);
    return atlas;
}

std::shared_ptr<platform::Sprite> SpriteAtlasTools::GetSprite(std::string_view atlasName,
                                                              std::string_view spriteName) {
    auto atlas = GetAtlas(atlasName);
    if (!atlas) {
        const std::string key = std::string(atlasName) + "/" + std::string(spriteName);
        // The insert succeeds only for a new key, so "A/x" warns once however often it is asked
        // for, and "A/y" warns once separately.
        if (S().warned.insert(key).second)
            QVSdk::QVLog::Warning("atlas " + std::string(atlasName) + " not loaded, no sprite " +
                                  std::string(spriteName));
        return nullptr;
    }
    return atlas->GetSprite(spriteName);
}

bool SpriteAtlasTools::CheckHasCachleAtlas(std::string_view atlasName) {
    return S().atlasDict.find(atlasName) != S().atlasDict.end();
}

void SpriteAtlasTools::ResetForTests() {
    // Also forgets the warnings given, so they can appear again.
    S() = State{};
}

}  // namespace Tervalo
