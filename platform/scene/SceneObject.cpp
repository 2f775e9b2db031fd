/*
 * Keeps the scene tree and turns changes of activity into component hooks. Switching, adopting and
 * moving an object all work out whether its activity in the hierarchy changed, and only then walk
 * the subtree with PropagateActivation. Flags on each component hold Awake to one call and pair
 * OnEnable with OnDisable. Destruction takes two passes: MarkDestroying flags the subtree, then
 * RunDestroyHooks calls the hooks while the objects are still in the tree.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/render/DrawState.h"
#include "platform/scene/World.h"
#include "platform/time/FrameDemand.h"

namespace platform {
namespace {
// The tree changed: what draws may differ, and new or woken components start in the next frame.
void TreeChanged() {
    DrawState::Changed();
    FrameDemand::EveryFrame();
}
}  // namespace

SceneObject::SceneObject(std::string name)
    : name_(std::move(name)), life_(std::make_shared<detail::Life>()) {}

SceneObject::~SceneObject() {
    // From here handles to this object read as null, even while its children and components are
    // still being torn down.
    life_->alive = false;
    // Children and components go before this object's own handles die, so their handles die too.
    children_.clear();
    components_.clear();
}

bool SceneObject::activeInHierarchy() const {
    for (auto* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    TreeChanged();
    // Under an inactive parent only the flag changes, as the subtree was inactive and stays so.
    const bool parentActive = !parent_ || parent_->activeInHierarchy();
    // Must precede the walk: ActivateComponent asks activeInHierarchy() again and would skip
    // OnEnable on the old value.
    activeSelf_ = active;
    if (parentActive && !destroying_) PropagateActivation(active);
}

void SceneObject::PropagateActivation(bool nowActive) {
    // Components of this object first, then the children that follow their own flag.
    for (size_t i = 0; i < components_.size(); ++i) {
        // Indexing allows for a hook that attaches a component and makes the vector reallocate;
        // the reference is to the component itself, which does not move.
        auto& c = *components_[i];
        if (nowActive) {
            ActivateComponent(c);
        } else {
            DeactivateComponent(c);
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        // A child switched off by its own flag was inactive before and remains so, hence its whole
        // subtree is left out.
        if (children_[i]->activeSelf_) children_[i]->PropagateActivation(nowActive);
    }
}

void SceneObject::ActivateComponent(Component& c) {
    if (c.destroyed_) return;
    // Awake runs even for a disabled component once its object is active; only OnEnable waits for
    // the flag.
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Activity is checked again because Awake may have switched the object off.
    if (c.enabled_ && !c.enabledCalled_ && activeInHierarchy()) {
        c.enabledCalled_ = true;
        c.OnEnable();
    }
}

void SceneObject::DeactivateComponent(Component& c) {
    // A deactivated object's routines end, whether or not the component itself is enabled.
    World::Instance().routines().StopAll(&c);
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
    }
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    TreeChanged();
    Component& c = *component;
    // Stored before any hook runs, so that Awake can already find this component through
    // GetComponent.
    components_.push_back(std::move(component));
    if (activeInHierarchy() && !destroying_) ActivateComponent(c);
}

void SceneObject::DestroyComponent(Component* component) {
    World::Instance().Destroy(component);
}

SceneObject* SceneObject::AddChild(std::string name) {
    return AdoptChild(std::make_unique<SceneObject>(std::move(name)));
}

SceneObject* SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
    SceneObject* raw = child.get();
    TreeChanged();
    // A parentless object counts as active by its own flag alone. If it was active and joins an
    // inactive parent, the result goes from true to false and its components get OnDisable.
    const bool wasActive = raw->activeInHierarchy();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    const bool nowActive = raw->activeInHierarchy();
    if (wasActive != nowActive) raw->PropagateActivation(nowActive);
    return raw;
}

void SceneObject::SetParent(SceneObject* newParent) {
    if (newParent == parent_) {
        SetAsLastSibling();
        return;
    }
    for (auto* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Owns the object while it is in neither the old list nor the new one.
    std::unique_ptr<SceneObject> self;
    const bool wasActive = activeInHierarchy();
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = World::Instance().DetachRoot(this);
    }
    // An object that is neither a child nor a root, such as one built but not yet adopted, is left
    // as it was.
    if (!self) return;
    TreeChanged();
    parent_ = nullptr;
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else {
        World::Instance().AttachRoot(std::move(self));
    }
    const bool nowActive = activeInHierarchy();
    // A move between two active parents runs no hooks.
    if (wasActive != nowActive) PropagateActivation(nowActive);
}

size_t SceneObject::siblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : World::Instance().roots_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

void SceneObject::SetSiblingIndex(size_t index) {
    auto& siblings = parent_ ? parent_->children_ : World::Instance().roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
    if (it == siblings.end()) return;
    TreeChanged();
    auto self = std::move(*it);
    siblings.erase(it);
    // The index counts places after the removal. With A, B, C, moving A to 1 gives B, A, C; moving
    // it to 3 is cut to 2 and gives B, C, A.
    if (index > siblings.size()) index = siblings.size();
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void SceneObject::SetAsLastSibling() {
    auto& siblings = parent_ ? parent_->children_ : World::Instance().roots_;
    SetSiblingIndex(siblings.size());
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty steps are skipped, so "A//B" finds the same object as "A/B", and an empty path
        // returns this object.
        if (step.empty()) continue;
        const SceneObject* next = nullptr;
        for (auto& ch : current->children_) {
            if (ch->name_ == step) {
                next = ch.get();
                // The first child with the name is final: a later sibling of the same name is not
                // tried if the rest of the path fails.
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

SceneObject* SceneObject::FindInChildren(std::string_view name) const {
    for (auto& ch : children_) {
        if (ch->name_ == name) return ch.get();
        if (auto* found = ch->FindInChildren(name)) return found;
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    std::string path = name_;
    for (auto* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

void SceneObject::MarkDestroying() {
    destroying_ = true;
    for (auto& ch : children_) ch->MarkDestroying();
}

void SceneObject::RunDestroyHooks() {
    // Read once, before any hook has a chance to change the flags it depends on.
    const bool active = activeInHierarchy();
    for (auto& ch : children_) ch->RunDestroyHooks();
    for (auto& c : components_) {
        if (c->destroyed_) continue;
        World::Instance().routines().StopAll(c.get());
        if (active && c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
        // Set before OnDestroy, so GetComponent no longer returns this component and a further
        // Destroy on it is ignored.
        c->destroyed_ = true;
        if (c->awoken_) c->OnDestroy();
    }
}

void SceneObject::BroadcastPause(bool paused) {
    // Disabled or inactive components still hear of a pause if they have had Awake, but a subtree
    // being destroyed does not.
    if (destroying_) return;
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->awoken_ && !components_[i]->destroyed_)
            components_[i]->OnApplicationPause(paused);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->BroadcastPause(paused);
}

void SceneObject::BroadcastQuit() {
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->awoken_ && !components_[i]->destroyed_) components_[i]->OnApplicationQuit();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->BroadcastQuit();
}

}  // namespace platform
