#include "foundation/ScreenTemplates.h"

#include <map>

namespace QVSdk {

namespace {
std::map<std::string, ScreenTemplates::Builder, std::less<>>& Builders() {
    static std::map<std::string, ScreenTemplates::Builder, std::less<>> builders;
    return builders;
}
}  // namespace

void ScreenTemplates::Register(std::string path, Builder builder) { Builders()[std::move(path)] = std::move(builder); }

void ScreenTemplates::Unregister(std::string_view path) {
    auto it = Builders().find(path);
    if (it != Builders().end()) Builders().erase(it);
}

bool ScreenTemplates::Has(std::string_view path) { return Builders().find(path) != Builders().end(); }

ScreenTemplates::Result ScreenTemplates::Instantiate(std::string_view path, platform::SceneObject* parent) {
    auto it = Builders().find(path);
    if (it == Builders().end()) return {};
    platform::SceneObject* made = it->second(parent);
    if (!made) return {Status::Failed, nullptr};
    return {Status::Made, made};
}

}  // namespace QVSdk
