#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/SceneObject.h"

namespace platform {

// The running scene: its root objects, the frame loop's order, scene loading, the destroy queue.
//
// One frame: BeginFrame hooks (input routing) -> fixed steps -> Start of new components -> Update ->
// routines -> AfterRoutines hooks (tweens, animators) -> LateUpdate -> destroy queue and scene load ->
// Render hooks.
class World {
public:
    static World& Instance();
    // Destroys everything (running destroy hooks) and starts afresh; tests call it between cases.
    static void Reset();

    enum class Stage { BeginFrame, AfterRoutines, Render, Count };
    using HookId = uint64_t;
    HookId AddHook(Stage stage, std::function<void()> hook);
    void RemoveHook(HookId id);

    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    SceneObject* Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent = nullptr);
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }

    // Deferred to the end of the frame; repeating it is harmless.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    void DestroyImmediate(SceneObject* object);

    SceneObject* FindWithTag(std::string_view tag) const;  // active objects only
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    SceneObject* FindByName(std::string_view name) const;  // active objects only
    // A path from a root: "Canvas/Panel/Button".
    SceneObject* FindByPath(std::string_view path) const;
    template <class T>
    T* FindComponent() const {
        for (auto& r : roots_)
            if (auto* t = r->GetComponentInChildren<T>()) return t;
        return nullptr;
    }

    // Scenes are built by code registered under their name.
    void RegisterScene(std::string name, std::function<void()> builder);
    // Loads at the end of the current frame: every root not marked to survive is destroyed first.
    void LoadScene(std::string name);
    void LoadSceneNow(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }

    void Step(double realDelta);
    RoutineRunner& routines() { return routines_; }

    void SetPaused(bool paused);
    void Quit();
    size_t objectCount() const;

private:
    friend class SceneObject;
    World() = default;
    void Clear();
    void CollectActive(SceneObject& object, std::vector<Component*>& out);
    void RunHooks(Stage stage);
    void FlushDestroyQueue();
    std::unique_ptr<SceneObject> DetachRoot(SceneObject* object);
    void AttachRoot(std::unique_ptr<SceneObject> object);

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Handle<SceneObject>> destroyQueue_;
    std::vector<Handle<Component>> componentDestroyQueue_;
    struct Hook {
        HookId id;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_[static_cast<int>(Stage::Count)];
    HookId nextHook_ = 1;
    std::map<std::string, std::function<void()>, std::less<>> scenes_;
    std::string sceneName_;
    std::string pendingScene_;
    RoutineRunner routines_;
    double fixedAccumulator_ = 0;
    std::vector<Component*> scratch_;
};

}  // namespace platform
