#pragma once
#include <memory>

#include "platform/scene/World.h"

namespace platform {

// A per-world singleton stepped by a world hook: T has `static constexpr World::Stage kStage` and
// `void FrameStep()`. The hook owns the service, so World::Reset takes it (and everything it holds) away
// with the old world, and the next Get() builds a fresh one for the new world.
// T's destructor must not touch the world: it runs while the old world is being torn down.
template <class T>
class WorldService {
public:
    static T& Get() {
        auto sp = Slot().lock();
        if (!sp) {
            sp = std::make_shared<T>();
            Slot() = sp;
            World::Instance().AddHook(T::kStage, [sp] { sp->FrameStep(); });
        }
        return *sp;
    }
    // The live service, or nullptr when none has been made for this world.
    static T* Find() { return Slot().lock().get(); }

private:
    static std::weak_ptr<T>& Slot() {
        static std::weak_ptr<T> slot;
        return slot;
    }
};

}  // namespace platform
