/*
 * Declares the tree node that owns its children and components, and the typed searches over them.
 * Ownership runs downward through unique_ptr, while the parent link is a plain pointer kept in
 * step by the methods that move nodes. The searches match by dynamic_cast, so asking for a base
 * class also finds derived components. World is a friend because it marks, empties and deletes
 * nodes itself when it carries out queued destruction.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {

// A node of the scene tree. Child order is draw order. A parent owns its children, an object its components.
class SceneObject {
public:
    explicit SceneObject(std::string name = "GameObject");
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // Tree.
    SceneObject* parent() const { return parent_; }
    // Moves this object under newParent (nullptr: a root of the scene), at the end of its children.
    void SetParent(SceneObject* newParent);
    size_t childCount() const { return children_.size(); }
    SceneObject* child(size_t index) const {
        // An index past the end gives nullptr.
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    SceneObject* AddChild(std::string name);
    // Takes ownership and appends the child; the returned pointer stays owned by this object.
    SceneObject* AdoptChild(std::unique_ptr<SceneObject> child);
    size_t siblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Child path such as "Panel/TopBar/CloseButton"; nullptr when any step is missing.
    SceneObject* Find(std::string_view path) const;
    SceneObject* FindInChildren(std::string_view name) const;  // depth first, self excluded
    std::string Path() const;

    // Activation.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        // On an active object Awake and OnEnable run inside this call. Values set through the
        // returned pointer come too late for them, so what they need must go in as constructor
        // arguments.
        Attach(std::move(c));
        return raw;
    }
    Component* AddComponentOwned(std::unique_ptr<Component> component) {
        Component* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        // Returns the first match in attach order. A component that is queued for destruction is
        // still found until the flush marks it destroyed.
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        // This object's own components win over those of its children.
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        // Matches are appended, parent before children; out is not cleared first.
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        // The search starts at this object and ignores whether the objects on the way up are
        // active.
        for (auto* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    void DestroyComponent(Component* component);

    // Lifetime.
    Handle<SceneObject> handle() const { return {const_cast<SceneObject*>(this), life_}; }
    // True from the moment destruction is requested, which can be well before the object is
    // deleted.
    bool isDestroying() const { return destroying_; }
    // Survivors are kept when another scene is loaded (only roots can survive).
    void SetDontDestroyOnLoad(bool keep) { dontDestroyOnLoad_ = keep; }
    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

    // Engine-side: run the hooks a change of activation calls, for this object and its subtree.
    void BroadcastPause(bool paused);
    void BroadcastQuit();

private:
    friend class World;
    void Attach(std::unique_ptr<Component> component);
    void PropagateActivation(bool nowActive);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void MarkDestroying();
    void RunDestroyHooks();

    std::string name_;
    std::string tag_;
    // Null for a root and for an object not yet placed in the tree.
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    // Attach order, which is also the order of hooks within one object.
    std::vector<std::unique_ptr<Component>> components_;
    // This object's own switch only; activeInHierarchy() combines it with those of the ancestors.
    bool activeSelf_ = true;
    // While set, switching activeSelf_ or attaching a component runs no activation hooks.
    bool destroying_ = false;
    bool dontDestroyOnLoad_ = false;
    // Handles refer to this weakly, so they may outlive the object and still be asked.
    std::shared_ptr<detail::Life> life_;
};

}  // namespace platform
