#pragma once
#include <functional>
#include <string_view>

#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
}

namespace Tervalo {

// The pet hub's bottom bar, shared by its screens: the start, store, map, backpack and room buttons at
// "Bottom/StartButton" ... "Bottom/RoomButton" under a screen's root, and the badges on four of them.
class HubBar {
public:
    // Finds the button "Bottom/<name>" under root, binds its click and gives it (empty when missing).
    static platform::Handle<platform::SceneObject> Bind(platform::SceneObject& root, std::string_view name,
                                                        std::function<void()> onClick);
    // The store, map, backpack ("New_DayCall_Red") and room badges.
    static void SetRedGos(platform::SceneObject* store, platform::SceneObject* maps,
                          platform::SceneObject* backpack, platform::SceneObject* room);
    // The store is not open yet: a message says so.
    static void ShowStore();
    // The backpack button opens the daily challenge with no request.
    static void ShowDailyChallenge();
};

}  // namespace Tervalo
