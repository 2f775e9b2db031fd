/*
 * Looks up font files by name in the system font directories when the singleton is first used,
 * then opens them only as sizes and styles are asked for. FontFor picks a chain index for a
 * character by probing faces through Face, so both fill one cache of open fonts. Layout code hands
 * that index back to Face to measure and draw. Callers must not close the fonts they get: the
 * chain owns them until it is destroyed.
 */
#include "platform/text/FontChain.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <tuple>

#include "platform/log/HostLog.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

std::string FindFont(const std::string& fileName) {
    std::error_code ec;
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        if (!fs::is_directory(root, ec)) continue;
        // An error while walking ends the search of this root only; the next root is still tried.
        for (auto it = fs::recursive_directory_iterator(root, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->path().filename() == fileName) return it->path().string();
    }
    return {};
}

// A collection holds the same glyphs in several regional forms; prefer simplified Chinese.
long PickFace(const std::string& path) {
    // The size is irrelevant here, as the fonts are opened just to read face count and family
    // names.
    TTF_Font* probe = TTF_OpenFont(path.c_str(), 12);
    if (!probe) return 0;
    const long faces = TTF_FontFaces(probe);
    TTF_CloseFont(probe);
    for (long i = 0; i < faces; ++i) {
        TTF_Font* f = TTF_OpenFontIndex(path.c_str(), 12, i);
        if (!f) continue;
        const char* family = TTF_FontFaceFamilyName(f);
        const bool sc = family && std::string(family).find("CJK SC") != std::string::npos;
        TTF_CloseFont(f);
        if (sc) return i;
    }
    // Face 0 also serves single-face files and collections without a matching family.
    return 0;
}
}  // namespace

FontChain& FontChain::Instance() {
    static FontChain chain;
    return chain;
}

FontChain::FontChain() {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        HostLog::Error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
        return;
    }
    const std::pair<const char*, const char*> wanted[] = {
        {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
        {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc"},
    };
    for (auto [regular, bold] : wanted) {
        FontFile f;
        f.path = FindFont(regular);
        if (f.path.empty()) {
            HostLog::Warning(std::string("Font not found: ") + regular);
            // A missing font leaves no gap in the indexes: without DejaVu, Noto becomes index 0
            // and so supplies the line metrics.
            continue;
        }
        f.boldPath = FindFont(bold);
        if (f.boldPath.empty()) f.boldPath = f.path;
        f.face = PickFace(f.path);
        f.boldFace = PickFace(f.boldPath);
        files_.push_back(f);
    }
}

FontChain::~FontChain() {
    for (auto& [k, f] : faces_) TTF_CloseFont(f);
}

TTF_Font* FontChain::Face(int index, int pixelSize, FontStyle style) {
    if (index < 0 || static_cast<size_t>(index) >= files_.size()) return nullptr;
    // Clamped before the key is built, so sizes 0 and 1 share one cache entry.
    if (pixelSize < 1) pixelSize = 1;
    const auto key = std::make_tuple(index, pixelSize, static_cast<int>(style));
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    const auto& f = files_[static_cast<size_t>(index)];
    const bool bold = style == FontStyle::Bold;
    TTF_Font* font =
        TTF_OpenFontIndex(bold ? f.boldPath.c_str() : f.path.c_str(), pixelSize, bold ? f.boldFace : f.face);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // A failed open is stored as nullptr too, so it is not tried again on each call.
    faces_[key] = font;
    return font;
}

int FontChain::FontFor(char32_t cp, FontStyle style) {
    const auto key = std::make_pair(cp, static_cast<int>(style));
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    int found = -1;
    for (size_t i = 0; i < files_.size() && found < 0; ++i) {
        // Glyph coverage does not depend on size, so one fixed size answers for all of them.
        TTF_Font* f = Face(static_cast<int>(i), 16, style);
        if (f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp))) found = static_cast<int>(i);
    }
    glyphs_[key] = found;
    return found;
}

}  // namespace platform
