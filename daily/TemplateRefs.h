#pragma once
// Reading references to other objects of a template (paths like "@Panel/Text") into handles, for the
// daily screens' template types.
#include <vector>

#include "platform/json/Json.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"

namespace Tervalo::TemplateRefs {

template <class T>
platform::Handle<T> Ref(const platform::Json& j, const char* key, const platform::TemplateContext& ctx) {
    T* found = ctx.Get<T>(j.value(key, platform::Json()));
    return found ? found->template handleAs<T>() : platform::Handle<T>{};
}

inline platform::Handle<platform::SceneObject> ObjectRef(const platform::Json& j, const char* key,
                                                         const platform::TemplateContext& ctx) {
    platform::SceneObject* found = ctx.Object(j.value(key, platform::Json()));
    return found ? found->handle() : platform::Handle<platform::SceneObject>{};
}

// A list keeps its length: a reference that finds nothing is an empty handle in its place.
template <class T>
std::vector<platform::Handle<T>> Refs(const platform::Json& j, const char* key,
                                      const platform::TemplateContext& ctx) {
    std::vector<platform::Handle<T>> out;
    for (const auto& ref : j.value(key, platform::Json::array())) {
        T* found = ctx.Get<T>(ref);
        out.push_back(found ? found->template handleAs<T>() : platform::Handle<T>{});
    }
    return out;
}

inline std::vector<platform::Handle<platform::SceneObject>> ObjectRefs(const platform::Json& j,
                                                                       const char* key,
                                                                       const platform::TemplateContext& ctx) {
    std::vector<platform::Handle<platform::SceneObject>> out;
    for (const auto& ref : j.value(key, platform::Json::array())) {
        platform::SceneObject* found = ctx.Object(ref);
        out.push_back(found ? found->handle() : platform::Handle<platform::SceneObject>{});
    }
    return out;
}

}  // namespace Tervalo::TemplateRefs
