/*
 * Turns a path into a scene object by asking the shared builder map first and the text resource
 * second. Instantiate registers the component types before either, so that templates can name
 * them.
 */
#include "foundation/ScreenTemplates.h"

#include <map>

#include "platform/res/Resources.h"
#include "platform/templates/Template.h"

namespace QVSdk {

namespace {
std::map<std::string, ScreenTemplates::Builder, std::less<>>& Builders() {
    static std::map<std::string, ScreenTemplates::Builder, std::less<>> builders;
    return builders;
}
}  // namespace

void ScreenTemplates::RegisterTypes() {
    static const bool registered = [] {
        RegisterFoundationTypes();
        return true;
    }();
    (void)registered;
}

void ScreenTemplates::Register(std::string path, Builder builder) {
    // A second builder for the same path replaces the first.
    Builders()[std::move(path)] = std::move(builder);
}

void ScreenTemplates::Unregister(std::string_view path) {
    auto it = Builders().find(path);
    if (it != Builders().end()) Builders().erase(it);
}

bool ScreenTemplates::Has(std::string_view path) {
    return Builders().find(path) != Builders().end();
}

ScreenTemplates::Result ScreenTemplates::Instantiate(std::string_view path, platform::SceneObject* parent) {
    RegisterTypes();
    platform::SceneObject* made = nullptr;
    if (auto it = Builders().find(path); it != Builders().end()) {
        made = it->second(parent);
    } else {
        // The default Result has status Missing, so no template at all stays distinct from Failed,
        // where a builder or template gave no object.
        if (!platform::Resources::LoadText(path)) return {};
        made = platform::Template::Instantiate(path, parent);
    }
    if (!made) return {Status::Failed, nullptr};
    return {Status::Made, made};
}

}  // namespace QVSdk
