/*
 * Switches a room's furniture and dogs on and off. Furniture is found through the map BuildMap
 * makes, so a later change to items or itemNumber shows only after another BuildMap.
 */
#include "petrooms/SceneObj.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace Tervalo {

void SceneObj::BuildMap() {
    dicItems.clear();
    // The shorter list sets the end, and a repeated number keeps its last object.
    for (size_t i = 0; i < itemNumber.size() && i < items.size(); ++i) dicItems[itemNumber[i]] = items[i];
}

void SceneObj::SetRoomObj(const std::vector<int32_t>& itemsShow) {
    for (auto& [number, item] : dicItems)
        if (auto* o = item.get()) o->SetActive(false);
    for (int32_t number : itemsShow)
        if (auto it = dicItems.find(number); it != dicItems.end())
            if (auto* o = it->second.get()) o->SetActive(true);
}

void SceneObj::SetCurDog(const std::vector<int32_t>& curDogs) {
    for (size_t i = 0; i < dogArrs.size(); ++i) {
        auto* dog = dogArrs[i].get();
        if (!dog) continue;
        dog->SetActive(false);
        if (std::find(curDogs.begin(), curDogs.end(), static_cast<int32_t>(i)) != curDogs.end())
            dog->SetActive(true);
    }
}

}  // namespace Tervalo
