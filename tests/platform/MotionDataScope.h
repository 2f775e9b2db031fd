#pragma once
#include <filesystem>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/SkeletonData.h"
#include "platform/audio/AudioDevice.h"
#include "platform/res/Resources.h"
#include "platform/scene/World.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"

namespace testsupport {

// Resources from one folder, fresh animation caches and the silent audio device for one test; everything
// put back afterwards.
class MotionDataScope {
public:
    explicit MotionDataScope(const std::filesystem::path& root) : oldRoots_(platform::Resources::Roots()) {
        platform::Resources::SetRoots({root});
        ClearCaches();
        platform::AudioDevice::Reset(true);
    }
    ~MotionDataScope() {
        platform::World::Reset();
        // Cached pictures must not outlive the test program's texture list.
        ClearCaches();
        platform::AudioDevice::Reset();
        platform::Resources::SetRoots(oldRoots_);
    }
    MotionDataScope(const MotionDataScope&) = delete;
    MotionDataScope& operator=(const MotionDataScope&) = delete;

private:
    static void ClearCaches() {
        platform::AnimationClip::ClearCache();
        platform::AnimatorController::ClearCache();
        platform::SkeletonData::ClearCache();
        platform::SpriteAtlas::ClearCache();
        platform::Sprite::ClearCache();
    }
    std::vector<std::filesystem::path> oldRoots_;
};

}  // namespace testsupport
