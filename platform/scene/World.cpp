/*
 * Owns the scene roots and drives the frame. Step runs the begin hooks and the queued main-thread
 * work, then fixed updates, Start, Update, routines and LateUpdate, and after those the destroy
 * queue, a pending scene change and the render hooks. Destroy only marks and queues, which keeps
 * the component pointers gathered for a frame usable until the flush. Scene loading uses the same
 * queue, so the old objects' hooks finish before the new scene is built.
 */
#include "platform/scene/World.h"

#include <algorithm>
#include <exception>

#include "platform/dispatch/MainThreadQueue.h"
#include "platform/log/HostLog.h"
#include "platform/render/DrawState.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/Time.h"

namespace platform {
namespace {
std::unique_ptr<World>& instanceSlot() {
    static std::unique_ptr<World> world;
    return world;
}

// An exception escaping a hook ends that hook only; the frame goes on.
template <class F>
void Guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        HostLog::Error(std::string(what) + " failed: " + e.what());
    } catch (...) {
        HostLog::Error(std::string(what) + " failed: unknown exception");
    }
}
}  // namespace

World& World::Instance() {
    auto& slot = instanceSlot();
    // Built on first use, so a call after Reset starts a new, empty world.
    if (!slot) slot.reset(new World());
    return *slot;
}

void World::Reset() {
    auto& slot = instanceSlot();
    // The destroy hooks call World::Instance(), so they must run while the slot still holds this
    // world. During slot.reset() the slot already reads as empty, and such a call would build a
    // second world.
    if (slot) slot->Clear();
    slot.reset();
    Time::Reset();
    MainThreadQueue::Instance().Clear();
}

void World::Clear() {
    // Every root is marked before the first hook runs, so a hook searching by name or tag finds
    // nothing that is about to go.
    for (auto& r : roots_) r->MarkDestroying();
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->RunDestroyHooks();
    roots_.clear();
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    routines_.Clear();
}

World::HookId World::AddHook(Stage stage, std::function<void()> hook) {
    HookId id = nextHook_++;
    hooks_[static_cast<int>(stage)].push_back({id, std::move(hook)});
    return id;
}

void World::RemoveHook(HookId id) {
    // The id does not tell the stage, so each list is searched; an unknown id removes nothing.
    for (auto& list : hooks_) std::erase_if(list, [&](const Hook& h) { return h.id == id; });
}

SceneObject* World::CreateObject(std::string name, SceneObject* parent) {
    return Adopt(std::make_unique<SceneObject>(std::move(name)), parent);
}

SceneObject* World::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    if (parent) return parent->AdoptChild(std::move(object));
    SceneObject* raw = object.get();
    AttachRoot(std::move(object));
    return raw;
}

std::unique_ptr<SceneObject> World::DetachRoot(SceneObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == object; });
    // SetParent relies on this null to leave an object alone that is not in the scene.
    if (it == roots_.end()) return nullptr;
    auto out = std::move(*it);
    roots_.erase(it);
    return out;
}

void World::AttachRoot(std::unique_ptr<SceneObject> object) {
    roots_.push_back(std::move(object));
    DrawState::Changed();
    FrameDemand::EveryFrame();
}

void World::Destroy(SceneObject* object) {
    if (!object || object->destroying_) return;
    object->MarkDestroying();
    // Queued as a handle, so an object deleted some other way before the flush is simply passed
    // over.
    destroyQueue_.push_back(object->handle());
    DrawState::Changed();
    FrameDemand::EveryFrame();
}

void World::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    // The same component may be queued twice; the second entry then finds a dead handle.
    componentDestroyQueue_.push_back(component->handle());
    DrawState::Changed();
    FrameDemand::EveryFrame();
}

void World::DestroyImmediate(SceneObject* object) {
    if (!object) return;
    object->MarkDestroying();
    object->RunDestroyHooks();
    DrawState::Changed();
    if (object->parent_) {
        auto& siblings = object->parent_->children_;
        std::erase_if(siblings, [&](auto& p) { return p.get() == object; });
    } else {
        // The returned owner is dropped at once, which deletes the object.
        DetachRoot(object);
    }
}

void World::FlushDestroyQueue() {
    // Hooks may queue more destroys; keep going until the queue is empty.
    while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
        // The batch is moved out so that a hook calling Destroy adds to a fresh queue and not to
        // the vector being walked. The outer loop picks up those additions.
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& h : components) {
            Component* c = h.get();
            if (!c || c->destroyed_) continue;
            // Read now, because the erase below deletes the component.
            SceneObject* owner = c->owner_;
            routines_.StopAll(c);
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                Guarded("OnDisable", [&] { c->OnDisable(); });
            }
            c->destroyed_ = true;
            if (c->awoken_) Guarded("OnDestroy", [&] { c->OnDestroy(); });
            std::erase_if(owner->components_, [&](auto& p) { return p.get() == c; });
            DrawState::Changed();
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& h : objects) {
            SceneObject* o = h.get();
            // Null when DestroyImmediate has already removed the object or one of its ancestors.
            if (!o) continue;
            // Removal follows even when a hook throws, as the exception stops here.
            Guarded("Destroy", [&] { o->RunDestroyHooks(); });
            DrawState::Changed();
            if (o->parent_) {
                std::erase_if(o->parent_->children_, [&](auto& p) { return p.get() == o; });
            } else {
                DetachRoot(o);
            }
        }
    }
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
        // An inactive object hides its whole subtree from the search.
        if (!o.activeSelf() || o.isDestroying()) return;
        if (o.tag() == tag) out.push_back(&o);
        for (auto& ch : o.children()) walk(*ch);
    };
    for (auto& r : roots_) walk(*r);
    return out;
}

SceneObject* World::FindByName(std::string_view name) const {
    std::function<SceneObject*(SceneObject&)> walk = [&](SceneObject& o) -> SceneObject* {
        if (!o.activeSelf() || o.isDestroying()) return nullptr;
        if (o.name() == name) return &o;
        for (auto& ch : o.children())
            if (auto* f = walk(*ch)) return f;
        return nullptr;
    };
    for (auto& r : roots_)
        if (auto* f = walk(*r)) return f;
    return nullptr;
}

SceneObject* World::FindByPath(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view root = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->name() != root || r->isDestroying()) continue;
        if (slash == std::string_view::npos) return r.get();
        // For "Canvas/Panel/Title" the root must be "Canvas" and Find gets "Panel/Title". If that
        // fails, the next root of the same name is tried. Inactive objects are found too, unlike
        // in FindByName.
        if (auto* f = r->Find(path.substr(slash + 1))) return f;
    }
    return nullptr;
}

void World::RegisterScene(std::string name, std::function<void()> builder) {
    // Registering a name again replaces its builder.
    scenes_[std::move(name)] = std::move(builder);
}

void World::LoadScene(std::string name) {
    // A second request before the end of the frame replaces the first.
    pendingScene_ = std::move(name);
    FrameDemand::EveryFrame();
}

void World::LoadSceneNow(const std::string& name) {
    auto it = scenes_.find(name);
    // An unknown name leaves the current scene untouched.
    if (it == scenes_.end()) {
        HostLog::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return;
    }
    for (auto& r : roots_)
        if (!r->dontDestroyOnLoad()) Destroy(r.get());
    FlushDestroyQueue();
    sceneName_ = name;
    // A copy, so a builder that registers its own name again does not replace the function while
    // it runs.
    auto builder = it->second;
    Guarded("Scene load", builder);
}

void World::CollectActive(SceneObject& object, std::vector<Component*>& out) {
    if (!object.activeSelf_ || object.destroying_) return;
    for (auto& c : object.components_)
        if (c->enabled_ && !c->destroyed_) out.push_back(c.get());
    for (auto& ch : object.children_) CollectActive(*ch, out);
}

void World::RunHooks(Stage stage) {
    auto& list = hooks_[static_cast<int>(stage)];
    for (size_t i = 0; i < list.size(); ++i) {
        // Copied because a hook may add or remove hooks, which could move or destroy the stored
        // function in mid-call.
        auto fn = list[i].fn;
        Guarded("Frame hook", fn);
    }
}

void World::Step(double realDelta) {
    Time::BeginFrame(realDelta);
    RunHooks(Stage::BeginFrame);
    // Answers handed over from other threads reach the game before this frame's updates.
    MainThreadQueue::Instance().Drain();

    // Components are gathered once per phase; destruction is deferred, so the pointers stay valid all frame.
    bool fixedRan = false;
    fixedAccumulator_ += Time::deltaTime();
    const double fixed = Time::fixedDeltaTime();
    int fixedSteps = 0;
    // With a fixed step of 0.02 and a frame of 0.05, two steps run and 0.01 carries over. The
    // small tolerance lets a step run when rounding leaves the sum just short, and the limit of 8
    // bounds the work in one frame.
    while (fixed > 0 && fixedAccumulator_ + 1e-9 >= fixed && fixedSteps < 8) {
        fixedAccumulator_ -= fixed;
        ++fixedSteps;
        fixedRan = true;
        scratch_.clear();
        for (size_t i = 0; i < roots_.size(); ++i) CollectActive(*roots_[i], scratch_);
        auto list = scratch_;
        // A component not yet started is passed over, so its first FixedUpdate comes in a frame
        // after its Start. Activity is asked again because an earlier hook may have changed it.
        for (auto* c : list)
            if (c->started_ && c->isActiveAndEnabled()) Guarded("FixedUpdate", [&] { c->FixedUpdate(); });
    }
    // At the limit the backlog is dropped. A frame of 0.5 at 0.02 would owe 25 steps; 8 run and
    // the remaining 0.34 is forgotten.
    if (fixedSteps == 8) fixedAccumulator_ = 0;

    scratch_.clear();
    for (size_t i = 0; i < roots_.size(); ++i) CollectActive(*roots_[i], scratch_);
    auto list = scratch_;
    for (auto* c : list) {
        if (!c->started_ && c->isActiveAndEnabled()) {
            // Set before the call, so a Start that throws is not repeated.
            c->started_ = true;
            Guarded("Start", [&] { c->Start(); });
        }
    }
    // Components attached during Start or Update are not in this list and wait for the next frame.
    for (auto* c : list)
        if (c->started_ && c->isActiveAndEnabled()) Guarded("Update", [&] { c->Update(); });

    routines_.Step(fixedRan);
    RunHooks(Stage::AfterRoutines);

    for (auto* c : list)
        if (c->started_ && c->isActiveAndEnabled()) Guarded("LateUpdate", [&] { c->LateUpdate(); });

    // Must come after the last use of list, whose raw pointers may dangle from here on.
    FlushDestroyQueue();
    if (!pendingScene_.empty()) {
        // Taken out before loading, so a LoadScene call made by the builder is kept for the next
        // frame.
        std::string next = std::move(pendingScene_);
        pendingScene_.clear();
        LoadSceneNow(next);
    }
    RunHooks(Stage::Render);
}

void World::SetPaused(bool paused) {
    for (size_t i = 0; i < roots_.size(); ++i)
        Guarded("OnApplicationPause", [&] { roots_[i]->BroadcastPause(paused); });
}

void World::Quit() {
    for (size_t i = 0; i < roots_.size(); ++i)
        Guarded("OnApplicationQuit", [&] { roots_[i]->BroadcastQuit(); });
}

size_t World::objectCount() const {
    std::function<size_t(const SceneObject&)> count = [&](const SceneObject& o) {
        // Inactive objects count, and so do those still waiting in the destroy queue.
        size_t n = 1;
        for (auto& ch : o.children()) n += count(*ch);
        return n;
    };
    size_t n = 0;
    for (auto& r : roots_) n += count(*r);
    return n;
}

}  // namespace platform
