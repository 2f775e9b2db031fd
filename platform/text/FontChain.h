#pragma once
// The fonts text draws with: DejaVu Sans for Latin, Greek and Cyrillic, then Noto Sans CJK for Chinese,
// Japanese and Korean. Each character takes the first font of the chain that has its glyph.
#include <map>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace platform {

enum class FontStyle { Normal, Bold };

class FontChain {
public:
    static FontChain& Instance();
    ~FontChain();

    // Number of fonts found; 0 when none of the chain is installed.
    size_t size() const { return files_.size(); }
    const std::string& file(size_t i) const { return files_[i].path; }
    // Index in the chain of the font that has the glyph, or -1 when none has it.
    int FontFor(char32_t cp, FontStyle style = FontStyle::Normal);
    bool HasGlyph(char32_t cp) { return FontFor(cp) >= 0; }
    // A font of the chain at a pixel size (cached); nullptr when missing.
    TTF_Font* Face(int index, int pixelSize, FontStyle style = FontStyle::Normal);

private:
    FontChain();
    struct FontFile {
        std::string path;
        std::string boldPath;
        long face = 0;
        long boldFace = 0;
    };
    std::vector<FontFile> files_;
    std::map<std::tuple<int, int, int>, TTF_Font*> faces_;
    std::map<std::pair<char32_t, int>, int> glyphs_;
};

}  // namespace platform
