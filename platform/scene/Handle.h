/*
 * Lets code keep a pointer to something it does not own and find out later that it is gone.
 */
#pragma once
#include <memory>

namespace platform {

namespace detail {
struct Life {
    bool alive = true;
};
}  // namespace detail

// A non-owning reference that knows when its object has been destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* ptr, std::weak_ptr<detail::Life> life) : ptr_(ptr), life_(std::move(life)) {}
    template <class U>
    Handle(const Handle<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

    T* get() const {
        auto life = life_.lock();
        // The flag matters while the object's destructor is still running, when the lock can still
        // succeed.
        return life && life->alive ? ptr_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Empty and dead handles all compare equal, since get() gives nullptr for each.
    bool operator==(const Handle& other) const { return get() == other.get(); }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

private:
    template <class U>
    friend class Handle;
    T* ptr_ = nullptr;
    std::weak_ptr<detail::Life> life_;
};

}  // namespace platform
