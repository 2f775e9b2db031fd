#include "foundation/EventManager.h"

#include "platform/scene/World.h"

namespace Tervalo {

void EventManager::Awake() {
    // At the very start of each frame, before any component runs: registrations queued during a frame
    // therefore never see a post of that same frame, wherever the registering component sits in the order.
    frameHook_ = platform::World::Instance().AddHook(platform::World::Stage::BeginFrame,
                                                     [this] { dispatcher_.ApplyDeferred(); });
}

void EventManager::OnDestroy() {
    if (frameHook_) platform::World::Instance().RemoveHook(frameHook_);
    frameHook_ = 0;
}

void EventManager::PostMessage(std::string_view msgType) {
    dispatcher_.Post(msgType, std::any{});
}

void EventManager::Post(std::string_view msgType, const std::any& payload) {
    dispatcher_.Post(msgType, payload);
}

EventManager::ListenerId EventManager::AddListener(std::string_view msgType, Handler handler,
                                                   bool rImmediate) {
    std::string name(msgType);
    return dispatcher_.Add(
        msgType,
        [name = std::move(name), handler = std::move(handler)](const std::any& payload) {
            handler(Message(name, payload));
        },
        rImmediate);
}

void EventManager::RemoveListener(std::string_view /*msgType*/, ListenerId id) {
    dispatcher_.Remove(id);
}

void EventManager::ClearListeners() {
    dispatcher_.Clear();
}

}  // namespace Tervalo
