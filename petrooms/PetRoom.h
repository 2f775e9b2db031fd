#pragma once

namespace platform {
class SceneObject;
}

namespace Tervalo {

// The room seen from above ("Prefabs/PetRoom"): the room's floor, the furniture placed in it, the walk area,
// a trigger zone at the bed, the dog and the front edge's eye ("3DCamera").
class PetRoom {
public:
    static constexpr const char* kTemplate = "Prefabs/PetRoom";
    static constexpr int kRooms = 5;
    // The room scripts, for the template.
    static void RegisterTemplateTypes();
    // The room of index 0 to 4 under parent, showing what the player placed in it; nullptr when the
    // template cannot be made.
    static platform::SceneObject* Build(platform::SceneObject* parent, int room);
};

}  // namespace Tervalo
