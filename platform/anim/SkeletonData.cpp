#include "platform/anim/SkeletonData.h"

#include "platform/log/HostLog.h"
#include "platform/res/Resources.h"

namespace platform {
namespace {
std::map<std::string, std::unique_ptr<SkeletonData>, std::less<>>& cache() {
    static std::map<std::string, std::unique_ptr<SkeletonData>, std::less<>> all;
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
            data->owned_.push_back(AnimationClip::FromJson(value, name));
            data->animations_[name] = data->owned_.back().get();
        }
    }
    return data;
}

const SkeletonData* SkeletonData::Load(std::string_view path) {
    auto& all = cache();
    if (auto it = all.find(path); it != all.end()) return it->second.get();
    const std::string* text = Resources::LoadText(path);
    if (!text) {
        HostLog::Warning("Skeleton data not found: " + std::string(path));
        return nullptr;
    }
    try {
        return all.emplace(std::string(path), FromJson(ParseJson(*text))).first->second.get();
    } catch (const std::exception& e) {
        HostLog::Warning("Skeleton data " + std::string(path) + " unreadable: " + e.what());
        return nullptr;
    }
}

void SkeletonData::ClearCache() {
    cache().clear();
}

const AnimationClip* SkeletonData::FindAnimation(std::string_view name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second;
}

}  // namespace platform
