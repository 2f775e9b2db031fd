/*
 * Builds a room from its template and fills it with what the player's records say. Build first
 * makes sure the room's component types are registered, then instantiates the template, picks the
 * floor picture by room index and turns the placed item ids into the furniture numbers that
 * SceneObj shows. Only a template that cannot be made fails the build; a missing floor or SceneObj
 * just leaves that step out.
 */
#include "petrooms/PetRoom.h"

#include <algorithm>
#include <string>

#include "foundation/QVLog.h"
#include "foundation/ScreenTemplates.h"
#include "foundation/TemplateRefs.h"
#include "petrooms/DogAnimator.h"
#include "petrooms/DogManager.h"
#include "petrooms/RoomScripts.h"
#include "petrooms/SceneObj.h"
#include "platform/anim/MotionComponents.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteAtlas.h"
#include "profile/DataControlManager.h"

namespace Tervalo {

void PetRoom::RegisterTemplateTypes() {
    using platform::ComponentRegistry;
    using platform::Json;
    using platform::TemplateContext;
    // One name stands for the whole set: DogManager is the first room script registered below, so
    // finding it means this has already run. That makes the call cheap to repeat on every Build.
    // Registering DogManager elsewhere would skip all the others.
    if (ComponentRegistry::Find("DogManager")) return;
    platform::RegisterMotionComponents();
    // Each reader below copies template fields into the component's members, so a field's name
    // here has to match the template's spelling, odd ones such as "lisTriggter" included.
    ComponentRegistry::Register<DogManager>("DogManager",
                                            [](DogManager& c, const Json& j, const TemplateContext& ctx) {
                                                const TemplateRefs::Fields f(j, ctx);
                                                f.Objs("dogArr", c.dogArr);
                                                f.Obj("rangeTr", c.rangeTr);
                                                f.Comps("lisTriggter", c.lisTriggter, TemplateRefs::Optional);
                                            });
    ComponentRegistry::Register<SceneObj>("SceneObj",
                                          [](SceneObj& c, const Json& j, const TemplateContext& ctx) {
                                              const TemplateRefs::Fields f(j, ctx);
                                              f.Objs("items", c.items);
                                              // A template without this field gives an empty list.
                                              c.itemNumber = j.value("itemNumber", std::vector<int32_t>{});
                                              f.Objs("dogArrs", c.dogArrs);
                                              f.Obj("dogs", c.dogs, TemplateRefs::Optional);
                                          });
    ComponentRegistry::Register<WinAniParent>(
        "WinAniParent", [](WinAniParent& c, const Json& j, const TemplateContext& ctx) {
            TemplateRefs::Fields(j, ctx).Obj("parentTr", c.parentTr, TemplateRefs::Optional);
        });
    // Types registered without a reader take no fields from the template here.
    ComponentRegistry::Register<DogAnimator>("DogAnimator");
    ComponentRegistry::Register<TriggterDog>("TriggterDog");
    ComponentRegistry::Register<FoodEvent>(
        "FoodEvent", [](FoodEvent& c, const Json& j, const TemplateContext& ctx) {
            TemplateRefs::Fields(j, ctx).Comp("_animator", c._animator, TemplateRefs::Optional);
        });
    ComponentRegistry::Register<SceneRoomManager>("SceneRoomManager");
    ComponentRegistry::Register<ShowerManager>("ShowerManager");
    ComponentRegistry::Register<ShowerFoodManager>("ShowerFoodManager");
    ComponentRegistry::Register<SoapEvent>("SoapEvent");
    ComponentRegistry::Register<ModelAni>("ModelAni");
}

platform::SceneObject* PetRoom::Build(platform::SceneObject* parent, int room) {
    // Has to come before Instantiate, which needs the types by name to make the template's
    // components.
    RegisterTemplateTypes();
    // An index out of range is pulled to the nearest room instead of failing: 7 builds room 4 and
    // -1 builds room 0. The floor and the furniture below both use the clamped value.
    const int index = std::clamp(room, 0, kRooms - 1);
    auto made = QVSdk::ScreenTemplates::Instantiate(kTemplate, parent);
    if (!made.object) {
        QVSdk::QVLog::Error("PetRoom: cannot make the room " + std::string(kTemplate));
        return nullptr;
    }
    // Sprite names count from 1 while the index counts from 0, so index 2 shows "Room-Floor-3". If
    // the floor, its image or the atlas is missing, the picture is left as the template has it.
    if (auto* floor = made.object->Find("Floor"))
        if (auto* image = floor->GetComponent<platform::Image>())
            if (auto atlas = platform::SpriteAtlas::Load("SpriteAtlas/PetRoom"))
                image->SetSprite(atlas->GetSprite("Room-Floor-" + std::to_string(index + 1)));
    // The template numbers its furniture in the item table's order of the furniture kind, from 1.
    if (auto* objects = made.object->GetComponent<SceneObj>()) {
        auto& records = DataControlManager::Instance();
        // The position in this list is the furniture's number, so its order must match the
        // template's.
        const auto furniture = records.GetAttributionType(static_cast<int32_t>(AttributionType::furniture));
        std::vector<int32_t> shown;
        // With furniture ids A, B, C and placed ids C, A, shown becomes 3, 1: it follows the order
        // of placement. A placed id that is not furniture matches nothing and is dropped.
        for (const auto& id : records.GetCurSceneObjs(index))
            for (size_t i = 0; i < furniture.size(); ++i)
                if (furniture[i].sItemId == id) shown.push_back(static_cast<int32_t>(i + 1));
        // Called even with an empty list, so a room with nothing placed is set too.
        objects->SetRoomObj(shown);
    }
    return made.object;
}

}  // namespace Tervalo
