#pragma once
#include <string>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Tervalo {

// A single-instance manager: created on first use on a scene object of its own that survives scene loads,
// and reached through Instance(). When the world is reset (tests) the next use creates a fresh one.
//   class SoundManager : public SingletonComponent<SoundManager> { ... static constexpr const char*
//   kObjectName = "SoundManager"; };
template <class T>
class SingletonComponent : public platform::Component {
public:
    static T& Instance() {
        if (T* existing = slot().get()) return *existing;
        platform::SceneObject* object = platform::World::Instance().CreateObject(T::kObjectName);
        object->SetDontDestroyOnLoad(true);
        T* created = object->AddComponent<T>();
        slot() = created->template handleAs<T>();
        static_cast<SingletonComponent&>(*created).Init();
        return *created;
    }
    static bool HasInstance() { return slot().get() != nullptr; }

protected:
    // One-time initialisation when the instance is created.
    virtual void Init() {}

private:
    static platform::Handle<T>& slot() {
        static platform::Handle<T> handle;
        return handle;
    }
};

}  // namespace Tervalo
