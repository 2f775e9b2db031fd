#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {
class SceneObject;
}

namespace QVSdk {

// Where screens and effects come from: a template by resource path ("Prefabs/UIToast") made into a new
// scene object. Code-built templates registered under a path come first (tests, and templates that are
// built rather than read); otherwise the JSON template resource at that path is read.
class ScreenTemplates {
public:
    enum class Status { Missing, Failed, Made };
    struct Result {
        Status status = Status::Missing;
        platform::SceneObject* object = nullptr;
    };
    // Builds the object under the given parent (nullptr: a root); gives nullptr when it cannot.
    using Builder = std::function<platform::SceneObject*(platform::SceneObject* parent)>;

    static void Register(std::string path, Builder builder);
    static void Unregister(std::string_view path);
    static bool Has(std::string_view path);
    static Result Instantiate(std::string_view path, platform::SceneObject* parent = nullptr);
    // The foundation's components that templates name ("UIToast", "ArtNumbers", ...), registered once.
    static void RegisterTypes();

private:
    static void RegisterFoundationTypes();
};

}  // namespace QVSdk
