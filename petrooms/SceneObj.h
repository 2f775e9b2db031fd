#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
}

namespace Tervalo {

// A room's furniture by number and its dogs by position, shown and hidden as a set.
class SceneObj : public platform::Component {
public:
    std::vector<platform::Handle<platform::SceneObject>> items;
    std::vector<int32_t> itemNumber;
    std::vector<platform::Handle<platform::SceneObject>> dogArrs;
    platform::Handle<platform::SceneObject> dogs;

    void Awake() override { BuildMap(); }
    // Numbers to furniture, from items and itemNumber position by position.
    void BuildMap();
    // Shows exactly the listed furniture; numbers the room lacks are passed over.
    void SetRoomObj(const std::vector<int32_t>& itemsShow);
    // Shows exactly the dogs at the listed positions.
    void SetCurDog(const std::vector<int32_t>& curDogs);

private:
    std::map<int32_t, platform::Handle<platform::SceneObject>> dicItems;
};

// Carries the parent the win animation is placed under.
class WinAniParent : public platform::Component {
public:
    platform::Handle<platform::SceneObject> parentTr;
};

}  // namespace Tervalo
