#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Resources by extension-less path below the resource roots (assets/, then the generated-assets folder),
// written as the game writes them: "Localization/Texts", "Prefabs/UIToast". Paths that are absolute or climb
// out of a root are refused with a warning.
class Resources {
public:
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& Roots();

    static bool IsSafePath(std::string_view path);
    // The file behind a resource path: an exact file name first, else the first file (sorted) whose name
    // without extension matches. Nothing when missing or refused.
    static std::optional<std::filesystem::path> Resolve(std::string_view path);
    // The text of a resource, cached by path; nullptr when missing.
    static const std::string* LoadText(std::string_view path);
    // Every text resource under a folder (all roots, sorted by resource path), as (path, text).
    static std::vector<std::pair<std::string, const std::string*>> LoadAllTexts(std::string_view folder);
    // Resource paths (extension-less) of every file under a folder, sorted.
    static std::vector<std::string> List(std::string_view folder);
    static void ClearCache();
};

}  // namespace platform
