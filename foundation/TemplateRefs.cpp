/*
 * Fetches a key's value (Entry) and turns it into an object (Resolve), both reporting through
 * Warn. Single and List in the header call them in that order, so an absent key never reaches
 * Resolve and is reported at most once.
 */
#include "foundation/TemplateRefs.h"

#include <string>

#include "foundation/QVLog.h"

namespace Tervalo::TemplateRefs {

void Warn(const platform::TemplateContext& ctx, std::string_view key, std::string_view what) {
    QVSdk::QVLog::Warning("Template \"" + ctx.templateName() + "\", type " + ctx.typeName() + ", key \"" +
                          std::string(key) + "\": the reference finds nothing (" + std::string(what) + ")");
}

const platform::Json* Fields::Entry(const char* key, unsigned flags) const {
    if (j_.is_object())
        if (auto it = j_.find(key); it != j_.end()) return &*it;
    if (!(flags & Optional)) Warn(ctx_, key, "the template does not set it");
    return nullptr;
}

platform::SceneObject* Fields::Resolve(const platform::Json& ref, std::string_view key) const {
    if (ref.is_null()) return nullptr;
    // Must come before the lookup, because the warning below reads the reference as a string.
    if (!ref.is_string()) {
        Warn(ctx_, key, "the value is no path");
        return nullptr;
    }
    platform::SceneObject* o = ctx_.Object(ref);
    if (!o) Warn(ctx_, key, "no object at \"" + ref.get<std::string>() + "\"");
    return o;
}

}  // namespace Tervalo::TemplateRefs
