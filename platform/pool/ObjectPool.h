#pragma once
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace platform {

// Reusable scene objects or components (the card copies of the win animations): Get hands out an idle
// item or makes one, Release takes it back. The pool makes items only when none is idle, so its size
// stays at the most ever out at once. It holds handles: an item destroyed elsewhere (a scene load) drops
// out instead of dangling.
template <class T>
class ObjectPool {
    static_assert(std::is_base_of_v<SceneObject, T> || std::is_base_of_v<Component, T>);

public:
    using Factory = std::function<T*()>;
    using Hook = std::function<void(T&)>;

    // onGet and onRelease default to activating and deactivating the item's object.
    explicit ObjectPool(Factory create, Hook onGet = {}, Hook onRelease = {})
        : create_(std::move(create)), onGet_(std::move(onGet)), onRelease_(std::move(onRelease)) {}

    T* Get() {
        Prune();
        T* item = nullptr;
        if (!idle_.empty()) {
            item = idle_.back().get();
            idle_.pop_back();
        } else {
            item = create_();
            if (!item) throw std::runtime_error("object pool: the factory made nothing");
            ++made_;
        }
        out_.push_back(HandleOf(item));
        if (onGet_) {
            onGet_(*item);
        } else {
            ObjectOf(*item).SetActive(true);
        }
        return item;
    }

    // Throws when the item is not out of this pool (a double release would hand it out twice).
    void Release(T* item) {
        auto it = std::find_if(out_.begin(), out_.end(), [&](const Handle<T>& h) { return h.get() == item; });
        if (!item || it == out_.end())
            throw std::logic_error("object pool: releasing an item that is not out");
        out_.erase(it);
        if (onRelease_) {
            onRelease_(*item);
        } else {
            ObjectOf(*item).SetActive(false);
        }
        idle_.push_back(HandleOf(item));
    }

    // Makes idle items until the pool holds count.
    void Prewarm(size_t count) {
        while (countAll() < count) {
            T* item = create_();
            if (!item) throw std::runtime_error("object pool: the factory made nothing");
            ++made_;
            if (onRelease_) {
                onRelease_(*item);
            } else {
                ObjectOf(*item).SetActive(false);
            }
            idle_.push_back(HandleOf(item));
        }
    }

    size_t countAll() const { return countActive() + countInactive(); }
    size_t countActive() const { return Live(out_); }
    size_t countInactive() const { return Live(idle_); }
    // Items made over the pool's life.
    size_t made() const { return made_; }
    // Forgets the idle items (their objects stay where they are).
    void Clear() { idle_.clear(); }

private:
    static Handle<T> HandleOf(T* item) {
        if constexpr (std::is_base_of_v<SceneObject, T>) {
            return Handle<T>(item->handle());
        } else {
            return item->template handleAs<T>();
        }
    }
    static SceneObject& ObjectOf(T& item) {
        if constexpr (std::is_base_of_v<SceneObject, T>) {
            return item;
        } else {
            return item.gameObject();
        }
    }
    static size_t Live(const std::vector<Handle<T>>& v) {
        return static_cast<size_t>(
            std::count_if(v.begin(), v.end(), [](const Handle<T>& h) { return bool(h); }));
    }
    // Items destroyed elsewhere, or about to be at the end of the frame, leave the pool.
    void Prune() {
        auto gone = [](const Handle<T>& h) { return !h || ObjectOf(*h).isDestroying(); };
        std::erase_if(idle_, gone);
        std::erase_if(out_, gone);
    }

    Factory create_;
    Hook onGet_;
    Hook onRelease_;
    std::vector<Handle<T>> idle_;
    std::vector<Handle<T>> out_;
    size_t made_ = 0;
};

}  // namespace platform
