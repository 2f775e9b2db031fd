#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
class Sprite;
}  // namespace platform

// A number drawn with digit pictures. Pictures move between the row and a pool and are never destroyed.
class ArtNumbers : public platform::Component {
public:
    static constexpr const char* kTypeName = "ArtNumbers";
    std::string TypeName() const override { return kTypeName; }

    std::vector<std::shared_ptr<platform::Sprite>> numberSprites;  // digits 0 to 9
    platform::Handle<platform::SceneObject> numberPrefab;          // the first pooled picture
    bool isUseSymbol = false;
    std::vector<std::shared_ptr<platform::Sprite>> symbolSprites;
    std::string symbolChars;  // pairwise with symbolSprites
    std::map<char32_t, std::shared_ptr<platform::Sprite>> symbolDict;
    std::vector<platform::Handle<platform::SceneObject>> numberGos;
    std::deque<platform::Handle<platform::SceneObject>> cacheNumberGos;

    void Init();
    void SetNumber(long long number) { SetText(std::to_string(number)); }
    void SetText(const std::string& text);
    platform::SceneObject* GetCacheNumberGo();
    void RecycleNumberGo(platform::SceneObject* picture);
};
