#pragma once
// Screen templates: JSON object trees (see docs/templates.md) turned into scene objects. Instantiation
// builds the whole tree first, then creates every component, then reads their fields, and only then
// activates the tree, so creation hooks see a complete, configured object.
#include <memory>
#include <string_view>

#include "platform/json/Json.h"

namespace platform {

class SceneObject;

class Template {
public:
    // The template at a resource path ("Prefabs/UIToast"), parsed once and cached. nullptr when missing
    // (silently) or malformed (logged).
    static std::shared_ptr<const Json> Load(std::string_view path);
    static SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);
    static SceneObject* InstantiateTree(const Json& tree, SceneObject* parent = nullptr);
    // A new object from the template node the original was made from, with the original's name, active
    // flag and layout rectangle; nullptr for an object not made from a template.
    static SceneObject* Clone(const SceneObject& original, SceneObject* parent = nullptr);
    static void ClearCache();
};

}  // namespace platform
