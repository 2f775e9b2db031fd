/*
 * Builds the table of named animations from JSON and looks clips up in it. A string value names a
 * clip resource and any other value is parsed as an inline clip; one bad entry throws and discards
 * the whole figure. Load goes through a shared cache that calls FromJson.
 */
#include "platform/anim/SkeletonData.h"

#include "platform/anim/JsonAssetCache.h"

namespace platform {
namespace {
JsonAssetCache<SkeletonData>& cache() {
    static JsonAssetCache<SkeletonData> all("Skeleton data");
    return all;
}
}  // namespace

std::unique_ptr<SkeletonData> SkeletonData::FromJson(const Json& j) {
    if (!j.is_object() || !j.contains("animations") || !j.at("animations").is_object())
        throw JsonError("skeleton: no animations");
    auto data = std::make_unique<SkeletonData>();
    for (const auto& [name, value] : j.at("animations").items()) {
        if (value.is_string()) {
            const AnimationClip* clip = AnimationClip::Load(value.get<std::string>());
            if (!clip) throw JsonError("skeleton: no clip " + value.get<std::string>());
            data->animations_[name] = clip;
        } else {
            // Inline clips belong to this object, while loaded ones are only pointed at. The map's
            // pointers survive growth of owned_, which moves the unique_ptrs and not the clips.
            data->owned_.push_back(AnimationClip::FromJson(value, name));
            data->animations_[name] = data->owned_.back().get();
        }
    }
    return data;
}

const SkeletonData* SkeletonData::Load(std::string_view path) {
    return cache().Load(path, [](const Json& j, std::string) { return FromJson(j); });
}

void SkeletonData::ClearCache() {
    cache().Clear();
}

const AnimationClip* SkeletonData::FindAnimation(std::string_view name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second;
}

}  // namespace platform
