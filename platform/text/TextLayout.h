#pragma once
// Lays styled text out in lines at a pixel size (greedy wrapping at spaces and between CJK characters,
// forced breaks at line feeds) and rasterises the lines through the font chain.
#include <cstdint>
#include <vector>

#include "platform/text/FontChain.h"
#include "platform/text/RichText.h"

struct SDL_Surface;

namespace platform {

enum class HAlign { Left, Center, Right };

struct TextRun {
    size_t first = 0, last = 0;  // characters [first, last)
    int font = 0;
    float x = 0, width = 0;  // pixels from the line's start
};

struct TextLine {
    size_t first = 0, last = 0;  // characters [first, last), the line feed or break spaces excluded
    uint32_t startOffset = 0;    // byte offset of the line's first character in the original text
    float width = 0;
    std::vector<TextRun> runs;
};

struct TextLayoutParams {
    int pixelSize = 16;
    FontStyle style = FontStyle::Normal;
    float maxWidth = 0;  // pixels; 0 or less: no wrapping
    float lineSpacing = 1.0f;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    float lineHeight = 0;
    float ascent = 0;
    float width = 0;   // the widest line
    float height = 0;  // lines x line height
    int missingGlyphs = 0;
};

TextLayoutResult LayoutText(const std::vector<StyledChar>& chars, const TextLayoutParams& params);
// The same lines at another pixel size (a widget drawn larger or smaller than its layout units): the
// breaks stay where the layout put them, only the runs are measured again.
TextLayoutResult ScaleLayout(const std::vector<StyledChar>& chars, const TextLayoutResult& layout,
                             const TextLayoutParams& params);
// ARGB surface of the laid-out text, lines aligned within the widest; the caller frees it. nullptr when
// empty.
SDL_Surface* RasteriseText(const std::vector<StyledChar>& chars, const TextLayoutResult& layout,
                           const TextLayoutParams& params, HAlign align);

}  // namespace platform
