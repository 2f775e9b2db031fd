#pragma once
// The one way a template type reads its references to other objects of the template (paths like
// "@Panel/Text", docs/templates.md) into its fields: objects, components, and lists of either, as handles or
// plain pointers. A reference that finds nothing leaves an empty field and logs one warning naming the
// template, the component type and the key: a key the template lacks (unless the field is Optional), a
// value that is no path, a path to no object, an object without the needed component. A JSON null is the
// template's explicit "none" and stays quiet.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/json/Json.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"

namespace Tervalo::TemplateRefs {

// How a field is read; the flags combine.
enum Flags : unsigned {
    Required = 0,
    // The template may leave the key out (a type that several templates use, not all of them with this
    // field, or a field our template does not fill): no warning then. A key that is there and finds
    // nothing still warns.
    Optional = 1u << 0,
    // A list leaves out the entries that find nothing, instead of an empty entry in their place.
    DropMissing = 1u << 1,
};

// One warning line for a reference of the component being read (key "list[2]" for a list's entry).
void Warn(const platform::TemplateContext& ctx, std::string_view key, std::string_view what);

namespace detail {
template <class F>
struct Target;
template <class T>
struct Target<T*> {
    using type = T;
};
template <class T>
struct Target<platform::Handle<T>> {
    using type = T;
};

inline void Put(platform::Handle<platform::SceneObject>& field, platform::SceneObject* o) {
    field = o ? o->handle() : platform::Handle<platform::SceneObject>{};
}
template <class T>
void Put(platform::Handle<T>& field, T* c) {
    field = c ? c->template handleAs<T>() : platform::Handle<T>{};
}
template <class T>
void Put(T*& field, T* c) {
    field = c;
}
}  // namespace detail

// Reads the template's references into the fields of one component by their template names.
class Fields {
public:
    Fields(const platform::Json& j, const platform::TemplateContext& ctx) : j_(j), ctx_(ctx) {}

    // An object (a handle or a pointer).
    template <class F>
    void Obj(const char* key, F& field, unsigned flags = Required) const {
        static_assert(std::is_same_v<typename detail::Target<F>::type, platform::SceneObject>);
        Single(key, field, flags);
    }
    // A component of the referenced object (a handle or a pointer).
    template <class F>
    void Comp(const char* key, F& field, unsigned flags = Required) const {
        static_assert(!std::is_same_v<typename detail::Target<F>::type, platform::SceneObject>);
        Single(key, field, flags);
    }
    // Lists of objects or of components; an array of fixed length takes the first entries.
    template <class F>
    void Objs(const char* key, std::vector<F>& field, unsigned flags = Required) const {
        static_assert(std::is_same_v<typename detail::Target<F>::type, platform::SceneObject>);
        List(key, field, flags);
    }
    template <class F>
    void Comps(const char* key, std::vector<F>& field, unsigned flags = Required) const {
        static_assert(!std::is_same_v<typename detail::Target<F>::type, platform::SceneObject>);
        List(key, field, flags);
    }
    template <class F, size_t N>
    void Objs(const char* key, std::array<F, N>& field, unsigned flags = Required) const {
        std::vector<F> all;
        Objs(key, all, flags);
        for (size_t i = 0; i < N && i < all.size(); ++i) field[i] = all[i];
    }
    template <class F, size_t N>
    void Comps(const char* key, std::array<F, N>& field, unsigned flags = Required) const {
        std::vector<F> all;
        Comps(key, all, flags);
        for (size_t i = 0; i < N && i < all.size(); ++i) field[i] = all[i];
    }

private:
    // The key's value, or nullptr (with a warning unless optional) when the template lacks it.
    const platform::Json* Entry(const char* key, unsigned flags) const;
    // The object a reference names; nullptr for a null and, with a warning, for what finds no object.
    platform::SceneObject* Resolve(const platform::Json& ref, std::string_view key) const;
    template <class T>
    T* Find(const platform::Json& ref, std::string_view key) const {
        platform::SceneObject* o = Resolve(ref, key);
        if constexpr (std::is_same_v<T, platform::SceneObject>) {
            return o;
        } else {
            T* c = o ? o->GetComponent<T>() : nullptr;
            if (o && !c) Warn(ctx_, key, "the object \"" + ref.get<std::string>() + "\" lacks the component");
            return c;
        }
    }
    template <class F>
    void Single(const char* key, F& field, unsigned flags) const {
        using T = typename detail::Target<F>::type;
        const platform::Json* ref = Entry(key, flags);
        detail::Put(field, ref ? Find<T>(*ref, key) : nullptr);
    }
    template <class F>
    void List(const char* key, std::vector<F>& field, unsigned flags) const {
        using T = typename detail::Target<F>::type;
        field.clear();
        const platform::Json* refs = Entry(key, flags);
        if (!refs) return;
        if (!refs->is_array()) {
            Warn(ctx_, key, "the value is no list");
            return;
        }
        for (size_t i = 0; i < refs->size(); ++i) {
            T* found = Find<T>((*refs)[i], std::string(key) + "[" + std::to_string(i) + "]");
            if (!found && (flags & DropMissing)) continue;
            detail::Put(field.emplace_back(), found);
        }
    }

    const platform::Json& j_;
    const platform::TemplateContext& ctx_;
};

}  // namespace Tervalo::TemplateRefs
