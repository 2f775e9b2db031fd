#pragma once
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/SingletonComponent.h"
#include "platform/dispatch/Dispatcher.h"

namespace Tervalo {

// The game's one named-message bus, over the platform dispatcher. A post runs every handler of its name at
// once, in registration order; a post made inside a handler is delivered before the outer post goes on; an
// exception from a handler skips the rest of that post and reaches the poster.
//
// Deferred registrations join at the start of the next frame, so a handler registered anywhere in a frame
// misses every post of that frame. The bus's scene object also hosts the timed routines of plain objects
// (StartRoutine on the instance).
class EventManager : public SingletonComponent<EventManager> {
public:
    static constexpr const char* kObjectName = "EventManager";

    // What a handler receives. The payload travels boxed: Data<T>() is the payload when it holds exactly a
    // T, else nullptr, so a handler that expects another type gets nothing. Keep the payload, not the
    // message.
    class Message {
    public:
        Message(std::string_view name, const std::any& payload) : name_(name), payload_(payload) {}
        // Valid only during the call that receives it.
        Message(const Message&) = delete;
        Message& operator=(const Message&) = delete;
        std::string_view name() const { return name_; }
        bool HasData() const { return payload_.has_value(); }
        template <class T>
        const T* Data() const {
            return std::any_cast<T>(&payload_);
        }

    private:
        std::string_view name_;
        const std::any& payload_;
    };
    using Handler = std::function<void(const Message&)>;
    using ListenerId = platform::Dispatcher::Token;

    void PostMessage(std::string_view msgType);
    // Texts travel as std::string whatever form the sender used.
    template <class T>
    void PostMessageData(std::string_view msgType, T&& data) {
        using D = std::decay_t<T>;
        if constexpr (std::is_same_v<D, std::any>) {
            Post(msgType, data);
        } else if constexpr (std::is_convertible_v<T, const char*>) {
            const char* text = data;
            Post(msgType, std::any(std::string(text ? text : "")));
        } else if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_same_v<D, std::string>) {
            Post(msgType, std::any(std::string(std::string_view(data))));
        } else {
            Post(msgType, std::any(std::forward<T>(data)));
        }
    }

    // Joins at the next frame; with rImmediate true it sees the very next post.
    ListenerId AddListener(std::string_view msgType, Handler handler, bool rImmediate = false);
    // Takes effect at the next frame. The name is kept for readability at the call site.
    void RemoveListener(std::string_view msgType, ListenerId id);
    // Drops every registration and everything still waiting.
    void ClearListeners();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Post(std::string_view msgType, const std::any& payload);
    platform::Dispatcher dispatcher_;
    uint64_t frameHook_ = 0;
};

}  // namespace Tervalo
