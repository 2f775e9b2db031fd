/*
 * Turns styled characters into lines of runs and paints those runs on a surface. LayoutText
 * chooses a font per character, wraps on estimated widths checked against shaped ones, and has
 * BuildRuns measure each finished line. ScaleLayout reuses the line ranges at another size, and
 * RasteriseText draws the stored runs. Runs and lines hold indexes into the character vector, so
 * the same vector must be passed to every step, and the drawing parameters must match those the
 * layout was measured with.
 */
#include "platform/text/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/text/Utf8.h"

namespace platform {
namespace {

// Characters that allow a line break on either side. The ideographic space 0x3000 falls in the
// first range as well as in IsSpace, so LayoutText tests IsSpace first.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}
bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

// Tabs become single spaces here, which is why the font lookups and advances also treat a tab as a
// space.
std::string Utf8Of(const std::vector<StyledChar>& chars, size_t first, size_t last) {
    std::string s;
    for (size_t i = first; i < last; ++i) AppendUtf8(s, chars[i].cp == '\t' ? U' ' : chars[i].cp);
    return s;
}

// Alpha is not compared, because RasteriseText takes only red, green and blue from the colour; a
// change in alpha alone starts no new run.
bool SameColor(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// A bold tag can add bold to a normal base style, but text outside tags keeps the base style, even
// when that is bold.
FontStyle StyleOf(const StyledChar& c, const TextLayoutParams& p) {
    return c.bold ? FontStyle::Bold : p.style;
}

// Runs of one font, style and colour, measured as they will be drawn (shaped).
void BuildRuns(const std::vector<StyledChar>& chars, const std::vector<int>& fonts, TextLine& line,
               const TextLayoutParams& p) {
    // Expects a line with first and last set and no runs yet, since runs are appended. Runs of 40
    // and 25 pixels get x 0 and 40, and the line width becomes 65.
    auto& chain = FontChain::Instance();
    float x = 0;
    size_t i = line.first;
    while (i < line.last) {
        size_t j = i + 1;
        while (j < line.last && fonts[j] == fonts[i] && chars[j].bold == chars[i].bold &&
               SameColor(chars[j].color, chars[i].color))
            ++j;
        TextRun run{i, j, fonts[i], x, 0};
        if (TTF_Font* face = chain.Face(fonts[i], p.pixelSize, StyleOf(chars[i], p))) {
            int w = 0, h = 0;
            // The run is measured as one string because kerning and shaping can make it differ
            // from the sum of its glyph advances.
            const std::string s = Utf8Of(chars, i, j);
            if (TTF_SizeUTF8(face, s.c_str(), &w, &h) == 0) run.width = static_cast<float>(w);
        }
        x += run.width;
        line.runs.push_back(run);
        i = j;
    }
    line.width = x;
}
float MeasureRange(const std::vector<StyledChar>& chars, const std::vector<int>& fonts, size_t first,
                   size_t last, const TextLayoutParams& p) {
    TextLine line;
    line.first = first;
    line.last = last;
    BuildRuns(chars, fonts, line, p);
    return line.width;
}
// Line height and ascent from the primary font; false when no font is installed.
bool LineMetrics(const TextLayoutParams& p, TextLayoutResult& out) {
    // Index 0 sets the metrics for every line, even one drawn wholly in another font of the chain.
    TTF_Font* primary = FontChain::Instance().Face(0, p.pixelSize, p.style);
    if (!primary) return false;
    out.lineHeight = static_cast<float>(TTF_FontLineSkip(primary)) * p.lineSpacing;
    out.ascent = static_cast<float>(TTF_FontAscent(primary));
    return true;
}
}  // namespace

TextLayoutResult LayoutText(const std::vector<StyledChar>& chars, const TextLayoutParams& p) {
    TextLayoutResult out;
    auto& chain = FontChain::Instance();
    // Without a primary font the result has no lines and zero size.
    if (!LineMetrics(p, out)) return out;

    const size_t n = chars.size();
    // Both vectors run parallel to chars. Line feeds and carriage returns keep font 0 and advance
    // 0.
    std::vector<int> fonts(n, 0);
    std::vector<float> advance(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const char32_t c = chars[i].cp;
        if (c == '\n' || c == '\r') continue;
        int f = chain.FontFor(c == '\t' ? U' ' : c, StyleOf(chars[i], p));
        if (f < 0) {
            ++out.missingGlyphs;
            // A character no font has is counted, then measured and drawn with the primary font.
            f = 0;
        }
        fonts[i] = f;
        int adv = 0;
        if (TTF_Font* face = chain.Face(f, p.pixelSize, StyleOf(chars[i], p)))
            TTF_GlyphMetrics32(face, static_cast<Uint32>(c == '\t' ? U' ' : c), nullptr, nullptr, nullptr,
                               nullptr, &adv);
        advance[i] = static_cast<float>(adv);
    }

    auto finish = [&](size_t first, size_t last) {
        TextLine line;
        line.first = first;
        // The first line starts at the text's start, tags before its first character included.
        line.startOffset =
            out.lines.empty() ? 0 : (first < n ? chars[first].offset : (n ? chars[n - 1].offset + 1 : 0));
        // Spaces at the break do not take room.
        while (last > first && IsSpace(chars[last - 1].cp)) --last;
        // Set after trimming and before BuildRuns, so trailing spaces add nothing to the width
        // used for alignment.
        line.last = last;
        BuildRuns(chars, fonts, line, p);
        out.lines.push_back(std::move(line));
    };

    size_t lineStart = 0;
    float width = 0;
    size_t lastBreak = 0;  // index where the next line would start after a break; 0: none yet
    for (size_t i = 0; i < n; ++i) {
        const char32_t c = chars[i].cp;
        if (c == '\r') continue;
        if (c == '\n') {
            finish(lineStart, i);
            lineStart = i + 1;
            width = 0;
            lastBreak = 0;
            continue;
        }
        // Rounded glyph advances only estimate the shaped width; near the limit measure the shaped runs.
        if (p.maxWidth > 0 && !IsSpace(c) && i > lineStart && width + advance[i] > p.maxWidth * 0.9f &&
            MeasureRange(chars, fonts, lineStart, i + 1, p) > p.maxWidth) {
            // With advances of 10 and maxWidth 80, "hello world" overflows at the 'r' (90). The
            // last break is 6, so the first line is cut there and trimmed to "hello". Without a
            // break the line is cut before the current character; i > lineStart ensures it keeps
            // at least one.
            size_t next = lastBreak > lineStart ? lastBreak : i;
            finish(lineStart, next);
            lineStart = next;
            width = 0;
            // The characters between the break and i move to the new line, so their advances are
            // counted again; in the example "wo" gives 20.
            for (size_t k = lineStart; k < i; ++k) width += advance[k];
            // The break just used was the latest one before i, so the new line has none yet.
            lastBreak = 0;
        }
        width += advance[i];
        if (IsSpace(c)) {
            // The space stays on the old line, where finish trims it; spaces themselves never
            // trigger a wrap.
            lastBreak = i + 1;
        } else if (IsCjk(c)) {
            lastBreak = i + 1;
        } else if (i + 1 < n && IsCjk(chars[i + 1].cp)) {
            // Allows a break between a non-CJK character and a CJK one that follows without a
            // space.
            lastBreak = i + 1;
        }
    }
    // A final line feed opens one more, empty line, so "a\n" has two lines, and empty text has
    // one. Both keep their line height.
    if (lineStart < n || n == 0 || (n > 0 && chars[n - 1].cp == '\n')) finish(lineStart, n);
    for (auto& l : out.lines) out.width = std::max(out.width, l.width);
    out.height = out.lineHeight * static_cast<float>(out.lines.size());
    return out;
}

// Lines are not wrapped again, so a scaled line may come out slightly wider than the scaled limit,
// as glyph widths do not grow evenly with size.
TextLayoutResult ScaleLayout(const std::vector<StyledChar>& chars, const TextLayoutResult& layout,
                             const TextLayoutParams& p) {
    TextLayoutResult out;
    auto& chain = FontChain::Instance();
    if (!LineMetrics(p, out)) return out;
    out.missingGlyphs = layout.missingGlyphs;
    std::vector<int> fonts(chars.size(), 0);
    for (size_t i = 0; i < chars.size(); ++i)
        fonts[i] = std::max(0, chain.FontFor(chars[i].cp == '\t' ? U' ' : chars[i].cp, StyleOf(chars[i], p)));
    for (const auto& l : layout.lines) {
        TextLine line;
        line.first = l.first;
        line.last = l.last;
        line.startOffset = l.startOffset;
        BuildRuns(chars, fonts, line, p);
        out.width = std::max(out.width, line.width);
        out.lines.push_back(std::move(line));
    }
    out.height = out.lineHeight * static_cast<float>(out.lines.size());
    return out;
}

SDL_Surface* RasteriseText(const std::vector<StyledChar>& chars, const TextLayoutResult& layout,
                           const TextLayoutParams& p, HAlign align) {
    // Rounded up so that a fractional size does not cut off the last pixel column or row.
    const int w = static_cast<int>(std::ceil(layout.width));
    const int h = static_cast<int>(std::ceil(layout.height));
    if (w <= 0 || h <= 0) return nullptr;
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!dst) return nullptr;
    SDL_FillRect(dst, nullptr, 0);
    auto& chain = FontChain::Instance();
    for (size_t li = 0; li < layout.lines.size(); ++li) {
        const auto& line = layout.lines[li];
        const float slack = layout.width - line.width;
        // In a layout 100 wide, a line of 60 has slack 40: it starts at 0, 20 or 40 for left,
        // centre or right.
        const float x0 = align == HAlign::Left ? 0 : (align == HAlign::Center ? slack * 0.5f : slack);
        const float y0 = static_cast<float>(li) * layout.lineHeight;
        for (const auto& run : line.runs) {
            TTF_Font* face = chain.Face(run.font, p.pixelSize, StyleOf(chars[run.first], p));
            if (!face) continue;
            const std::string s = Utf8Of(chars, run.first, run.last);
            if (s.empty()) continue;
            const Color& c = chars[run.first].color;
            const SDL_Color col{static_cast<Uint8>(std::lround(c.r * 255)),
                                static_cast<Uint8>(std::lround(c.g * 255)),
                                static_cast<Uint8>(std::lround(c.b * 255)), 255};
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face, s.c_str(), col);
            if (!glyphs) continue;
            // The loop below reads whole 32-bit pixels with alpha in the top byte, so the format
            // must match that of dst.
            SDL_Surface* src = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(glyphs);
            if (!src) continue;
            // Fonts of the chain share the primary font's baseline.
            const int ox = static_cast<int>(std::lround(x0 + run.x));
            // Aligns baselines: if the primary ascent is 15 and this font's is 18, the glyph image
            // starts 3 pixels above the line's top. Rows and columns outside the surface are
            // skipped below.
            const int oy =
                static_cast<int>(std::lround(y0 + layout.ascent - static_cast<float>(TTF_FontAscent(face))));
            // Keep the stronger coverage where neighbouring runs overlap, so glyph edges stay clean.
            for (int y = 0; y < src->h; ++y) {
                const int dy = oy + y;
                if (dy < 0 || dy >= h) continue;
                // The pitch is in bytes and may include padding, so rows are stepped on byte
                // pointers before the cast.
                const auto* sp = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) +
                                                                   y * src->pitch);
                auto* dp = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + dy * dst->pitch);
                for (int x = 0; x < src->w; ++x) {
                    const int dx = ox + x;
                    if (dx < 0 || dx >= w) continue;
                    // Pixels are replaced, not blended; on equal alpha the earlier run stays.
                    if ((sp[x] >> 24) > (dp[dx] >> 24)) dp[dx] = sp[x];
                }
            }
            SDL_FreeSurface(src);
        }
    }
    return dst;
}

}  // namespace platform
