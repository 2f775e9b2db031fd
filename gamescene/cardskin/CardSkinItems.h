#pragma once
// What the card appearance pickers do alike over their items, kept in list order as (key, item) pairs.
#include <string>
#include <utility>
#include <vector>

#include "platform/json/Json.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Template.h"

namespace Tervalo::CardSkinItems {

inline void ShowObject(const platform::Handle<platform::SceneObject>& object, bool on) {
    if (auto* o = object.get()) o->SetActive(on);
}

template <class Key, class Item>
using List = std::vector<std::pair<Key, platform::Handle<Item>>>;

template <class Key, class Item>
Item* Find(const List<Key, Item>& items, const Key& key) {
    for (const auto& [k, handle] : items)
        if (k == key) return handle.get();
    return nullptr;
}

// One item from the item template under the grid, named and keyed by its id, its choice going to the picker.
template <class Item, class Picker>
Item* Make(const platform::Json& tree, platform::SceneObject* grid, const std::string& id, Picker& picker) {
    platform::SceneObject* object = platform::Template::InstantiateTree(tree, grid);
    Item* item = object ? object->GetComponent<Item>() : nullptr;
    if (!item) return nullptr;
    object->SetActive(true);
    object->SetName(id);
    item->id = id;
    item->selectedCallback = [self = picker.template handleAs<Picker>()](const std::string& chosen) {
        if (auto* p = self.get()) p->OnItemSelected(chosen);
    };
    return item;
}

// The selection frame and in-use mark on the item of that id only.
template <class Key, class Item>
void SelectOnly(const List<Key, Item>& items, const std::string& id) {
    for (const auto& entry : items)
        if (Item* item = entry.second.get()) item->SetSelected(item->id == id);
}

// Locked items go to the end of the grid in list order, so owned ones stand first.
template <class Key, class Item>
void MoveMaskedToEnd(const List<Key, Item>& items) {
    for (const auto& entry : items)
        if (Item* item = entry.second.get(); item && item->IsMasked()) item->gameObject().SetAsLastSibling();
}

}  // namespace Tervalo::CardSkinItems
