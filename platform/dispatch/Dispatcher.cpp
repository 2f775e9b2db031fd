/*
 * Keeps a list of handlers for a name and calls them directly from Post, on the caller's stack and
 * without locking. Deferred adds and removals wait in two queues until ApplyDeferred, so a removed
 * handler still receives posts until then. Both ask for another frame, so that the queues are not
 * left waiting while the loop idles.
 */
#include "platform/dispatch/Dispatcher.h"

#include <algorithm>

#include "platform/time/FrameDemand.h"

namespace platform {

Dispatcher::Token Dispatcher::Add(std::string_view name, Handler handler, bool immediate) {
    Entry entry{next_++, std::make_shared<Handler>(std::move(handler))};
    const Token token = entry.token;
    if (immediate) {
        auto it = handlers_.find(name);
        if (it == handlers_.end()) it = handlers_.emplace(std::string(name), std::vector<Entry>{}).first;
        it->second.push_back(std::move(entry));
    } else {
        pendingAdds_.push_back({std::string(name), std::move(entry)});
        FrameDemand::EveryFrame();  // it joins at the next frame
    }
    return token;
}

void Dispatcher::Remove(Token token) {
    pendingRemovals_.push_back(token);
    FrameDemand::EveryFrame();
}

void Dispatcher::Post(std::string_view name, const std::any& payload) {
    auto it = handlers_.find(name);
    if (it == handlers_.end()) return;
    // Handlers added during this post (immediately) do not see it; index access survives reallocation.
    auto& list = it->second;
    const size_t count = list.size();
    // The second bound matters when a handler calls ApplyDeferred and the list becomes shorter
    // than count.
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        // This copy of the pointer keeps the function alive while it runs, even if its entry
        // leaves the list meanwhile.
        std::shared_ptr<Handler> h = list[i].handler;
        (*h)(payload);
    }
}

void Dispatcher::ApplyDeferred() {
    if (!pendingRemovals_.empty()) {
        auto removals = std::move(pendingRemovals_);
        pendingRemovals_.clear();
        for (auto& [name, list] : handlers_) {
            std::erase_if(list, [&](const Entry& e) {
                return std::find(removals.begin(), removals.end(), e.token) != removals.end();
            });
        }
        // Waiting adds are searched too, before they join: if Add returned 5 and Remove(5) follows
        // in the same frame, handler 5 never sees a post.
        std::erase_if(pendingAdds_, [&](const Pending& p) {
            return std::find(removals.begin(), removals.end(), p.entry.token) != removals.end();
        });
    }
    auto adds = std::move(pendingAdds_);
    pendingAdds_.clear();
    for (auto& p : adds) handlers_[p.name].push_back(std::move(p.entry));
}

size_t Dispatcher::HandlerCount(std::string_view name) const {
    auto it = handlers_.find(name);
    return it == handlers_.end() ? 0 : it->second.size();
}

void Dispatcher::Clear() {
    handlers_.clear();
    pendingAdds_.clear();
    pendingRemovals_.clear();
}

}  // namespace platform
