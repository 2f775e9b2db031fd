#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// Named messages delivered at once. Handlers of a name run in registration order; a post made inside a
// handler is delivered completely before the outer post goes on; an exception from a handler skips the
// remaining handlers of that post and reaches the poster.
class Dispatcher {
public:
    using Handler = std::function<void(const std::any&)>;
    using Token = uint64_t;

    // immediate: the handler sees the very next post. Otherwise it joins at the next ApplyDeferred.
    Token Add(std::string_view name, Handler handler, bool immediate);
    // Removal is always deferred to the next ApplyDeferred.
    void Remove(Token token);
    void Post(std::string_view name, const std::any& payload = {});
    // Once per frame: queued removals first, then queued registrations.
    void ApplyDeferred();

    size_t HandlerCount(std::string_view name) const;
    void Clear();

private:
    struct Entry {
        Token token;
        std::shared_ptr<Handler> handler;
    };
    struct Pending {
        std::string name;
        Entry entry;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::vector<Entry>, Hash, std::equal_to<>> handlers_;
    std::vector<Pending> pendingAdds_;
    std::vector<Token> pendingRemovals_;
    Token next_ = 1;
};

}  // namespace platform
