#pragma once
// A list of listeners called in the order they were added. Listeners added or removed while it runs take
// effect from the next call.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;
    uint64_t AddListener(Listener fn) {
        listeners_.push_back({++next_, std::move(fn)});
        return next_;
    }
    void RemoveListener(uint64_t id) {
        std::erase_if(listeners_, [&](auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    void Invoke(Args... args) const {
        const auto copy = listeners_;
        for (auto& [id, fn] : copy)
            if (fn) fn(args...);
    }

private:
    std::vector<std::pair<uint64_t, Listener>> listeners_;
    uint64_t next_ = 0;
};

}  // namespace platform
