/*
 * Finds files for extension-less resource paths under an ordered list of roots and remembers the
 * results. Resolve normalises and checks a path, then searches root by root; LoadText reads the
 * file it finds, and LoadAllTexts feeds it the paths from List. Misses are remembered as well, so
 * a file added later is seen only after ClearCache or SetRoots, whereas List walks the folders on
 * each call.
 */
#include "platform/res/Resources.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/log/HostLog.h"

namespace platform {
namespace fs = std::filesystem;
namespace {
// An empty optional means looked up and not found, unlike an absent entry. std::map keeps its
// elements in place as others are added, which the pointers returned by LoadText depend on.
struct State {
    std::vector<fs::path> roots{fs::path(KLONDIKE_ASSETS_DIR), fs::path(KLONDIKE_GENERATED_DIR)};
    std::map<std::string, std::optional<fs::path>, std::less<>> resolved;
    std::map<std::string, std::optional<std::string>, std::less<>> texts;
};
State& state() {
    static State s;
    return s;
}

// Gives the spellings of a path one cache key: "Prefabs\UI\" becomes "Prefabs/UI".
std::string Normalise(std::string_view path) {
    std::string p(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    while (!p.empty() && p.back() == '/') p.pop_back();
    return p;
}

// Only a dot in the last component counts: "a/b.txt" becomes "a/b", while "v1.2/readme" stays
// whole.
std::string StripExtension(const std::string& relative) {
    auto slash = relative.rfind('/');
    auto dot = relative.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return relative;
    return relative.substr(0, dot);
}
}  // namespace

// Cached results belong to the old roots and must go with them, which also ends the life of
// pointers from LoadText.
void Resources::SetRoots(std::vector<fs::path> roots) {
    state().roots = std::move(roots);
    ClearCache();
}

const std::vector<fs::path>& Resources::Roots() {
    return state().roots;
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty()) return false;
    if (path.front() == '/' || path.front() == '\\') return false;
    if (path.size() > 1 && path[1] == ':') return false;  // drive letters
    std::string p = Normalise(path);
    size_t start = 0;
    // Compares whole components, so "a/../b" is refused at its second one but "a..b" passes.
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string::npos) end = p.size();
        if (p.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> Resources::Resolve(std::string_view rawPath) {
    auto& s = state();
    std::string path = Normalise(rawPath);
    if (auto it = s.resolved.find(path); it != s.resolved.end()) return it->second;
    // A refusal is not cached, so each attempt warns again.
    if (!IsSafePath(path)) {
        HostLog::Warning("Resources: refused path outside the resource roots: " + std::string(rawPath));
        return std::nullopt;
    }
    std::optional<fs::path> found;
    const fs::path rel(path);
    // The first root with any match wins, even over an exact file name in a later root.
    for (auto& root : s.roots) {
        std::error_code ec;
        fs::path exact = root / rel;
        if (fs::is_regular_file(exact, ec)) {
            found = exact;
            break;
        }
        fs::path dir = exact.parent_path();
        const std::string stem = rel.filename().string();
        if (!fs::is_directory(dir, ec)) continue;
        std::vector<fs::path> candidates;
        for (auto& entry : fs::directory_iterator(dir, ec)) {
            if (!entry.is_regular_file(ec)) continue;
            // The whole requested name is compared with the stem, so "Level.1" finds
            // "Level.1.json".
            if (entry.path().stem().string() == stem) candidates.push_back(entry.path());
        }
        if (!candidates.empty()) {
            // Directory order is unspecified; sorting makes the choice repeatable, with
            // "Icon.json" before "Icon.png".
            std::sort(candidates.begin(), candidates.end());
            found = candidates.front();
            break;
        }
    }
    s.resolved[path] = found;
    return found;
}

const std::string* Resources::LoadText(std::string_view rawPath) {
    auto& s = state();
    std::string path = Normalise(rawPath);
    if (auto it = s.texts.find(path); it != s.texts.end()) return it->second ? &*it->second : nullptr;
    std::optional<std::string> text;
    if (auto file = Resolve(path)) {
        // Binary mode keeps line endings as stored. An empty file gives an empty string, not
        // nullptr.
        std::ifstream in(*file, std::ios::binary);
        if (in) {
            std::stringstream buffer;
            buffer << in.rdbuf();
            text = buffer.str();
        }
    }
    auto& slot = s.texts[path];
    slot = std::move(text);
    return slot ? &*slot : nullptr;
}

std::vector<std::string> Resources::List(std::string_view rawFolder) {
    std::string folder = Normalise(rawFolder);
    std::set<std::string> paths;
    // An empty folder means the whole of each root, so it bypasses IsSafePath, which refuses empty
    // paths.
    if (!folder.empty() && !IsSafePath(folder)) {
        HostLog::Warning("Resources: refused path outside the resource roots: " + std::string(rawFolder));
        return {};
    }
    for (auto& root : state().roots) {
        std::error_code ec;
        fs::path dir = folder.empty() ? root : root / folder;
        if (!fs::is_directory(dir, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (ec) break;
            if (!it->is_regular_file(ec)) continue;
            std::string rel = fs::relative(it->path(), root, ec).generic_string();
            // The set sorts and merges: "a.json" and "a.png", or the same path in two roots, give
            // one "a".
            paths.insert(StripExtension(rel));
        }
    }
    return {paths.begin(), paths.end()};
}

std::vector<std::pair<std::string, const std::string*>> Resources::LoadAllTexts(std::string_view folder) {
    std::vector<std::pair<std::string, const std::string*>> out;
    for (auto& path : List(folder))
        if (auto* text = LoadText(path)) out.emplace_back(path, text);
    return out;
}

void Resources::ClearCache() {
    state().resolved.clear();
    state().texts.clear();
}

}  // namespace platform
