#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace platform {

// The named animations of a figure made of child objects ("bones"), read from JSON:
//   {"animations": {"S_appears": "Anim/Dog/S_appears", "idle": {...inline clip...}}}
// Each animation is a keyframe clip whose tracks drive the bones below the figure's object.
class SkeletonData {
public:
    // Throws JsonError for malformed data or a missing clip resource.
    static std::unique_ptr<SkeletonData> FromJson(const Json& json);
    // Cached by path; nullptr with a warning when missing or malformed.
    static const SkeletonData* Load(std::string_view resourcePath);
    static void ClearCache();

    const AnimationClip* FindAnimation(std::string_view name) const;

private:
    std::map<std::string, const AnimationClip*, std::less<>> animations_;
    std::vector<std::unique_ptr<AnimationClip>> owned_;
};

}  // namespace platform
