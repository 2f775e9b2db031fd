#pragma once
// Component types that templates can name. Each registers a factory (adds the component to an object) and
// a reader that sets its fields from the template's JSON, references to other objects included.
#include <functional>
#include <string>
#include <string_view>

#include "platform/json/Json.h"
#include "platform/math/Math.h"
#include "platform/scene/SceneObject.h"

namespace platform {

class Sprite;

// What a field reader may ask while a template is instantiated.
class TemplateContext {
public:
    explicit TemplateContext(SceneObject& root, std::string templateName = {})
        : root_(root), templateName_(std::move(templateName)) {}
    SceneObject& root() const { return root_; }
    // The template being built (its resource path; a tree built in code: its root's name) and the type
    // whose fields are being read, for readers that report what they cannot find.
    const std::string& templateName() const { return templateName_; }
    const std::string& typeName() const { return typeName_; }
    void SetTypeName(std::string type) { typeName_ = std::move(type); }
    // "@Panel/Content" (or "Panel/Content"): an object by path from the template's root; "@" alone is the
    // root.
    SceneObject* Object(const Json& ref) const;
    template <class T>
    T* Get(const Json& ref) const {
        SceneObject* o = Object(ref);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // Value readers: a missing or wrong-typed value leaves the default.
    static Vec2 ToVec2(const Json& j, Vec2 fallback = {});
    static Vec3 ToVec3(const Json& j, Vec3 fallback = {});
    // [x, y, w, h]: four numbers.
    static Rect ToRect(const Json& j, Rect fallback = {});
    // "#rrggbb", "#rrggbbaa" or [r, g, b, a] from 0 to 1.
    static Color ToColor(const Json& j, Color fallback = Color::White());
    // "SpriteAtlas/Name#Sprite" from an atlas, else a single sprite by path.
    static std::shared_ptr<Sprite> ToSprite(const Json& j);

private:
    SceneObject& root_;
    std::string templateName_;
    std::string typeName_;
};

class ComponentRegistry {
public:
    using Factory = std::function<Component*(SceneObject&)>;
    using Reader = std::function<void(Component&, const Json& fields, const TemplateContext&)>;
    struct Entry {
        Factory create;
        Reader read;
    };
    // A later registration under the same name replaces the earlier one.
    static void Register(std::string name, Factory create, Reader read);
    template <class T>
    static void Register(std::string name,
                         std::function<void(T&, const Json&, const TemplateContext&)> read = {}) {
        Register(
            std::move(name), [](SceneObject& o) -> Component* { return o.AddComponent<T>(); },
            [read](Component& c, const Json& j, const TemplateContext& ctx) {
                if (read) read(static_cast<T&>(c), j, ctx);
            });
    }
    static const Entry* Find(std::string_view name);
    // The platform's own widgets; run once before the first instantiation.
    static void RegisterPlatformTypes();
};

}  // namespace platform
