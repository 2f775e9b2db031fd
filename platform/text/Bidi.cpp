/*
 * Prepares right-to-left text for drawing: UTF-8 is decoded to code points, each line is filtered,
 * shaped and put into visual order by FriBidi, and the result is encoded again. The output is
 * already in visual order, so it must not be passed through a second time.
 */
#include "platform/text/Bidi.h"

#include <fribidi.h>

#include <vector>

namespace platform {
namespace {

// Arabic vowel signs and other combining marks, with the superscript alef at U+0670.
bool IsTashkeel(FriBidiChar c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

std::u32string ToUtf32(std::string_view text) {
    // A code point takes at least one byte in UTF-8, so the byte count bounds the result.
    std::vector<FriBidiChar> buffer(text.size() + 1);
    const FriBidiStrIndex n = fribidi_charset_to_unicode(
        FRIBIDI_CHAR_SET_UTF8, text.data(), static_cast<FriBidiStrIndex>(text.size()), buffer.data());
    return std::u32string(buffer.begin(), buffer.begin() + n);
}

std::string ToUtf8(const std::u32string& text) {
    if (text.empty()) return {};
    std::vector<FriBidiChar> in(text.begin(), text.end());
    // Four bytes is the longest UTF-8 form; the extra one leaves room for a terminator.
    std::vector<char> out(text.size() * 4 + 1);
    const FriBidiStrIndex n = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, in.data(),
                                                         static_cast<FriBidiStrIndex>(in.size()), out.data());
    return std::string(out.data(), static_cast<size_t>(n));
}

std::u32string ShapeLine(std::u32string line, bool showTashkeel, bool useHinduNumbers) {
    std::u32string prepared;
    prepared.reserve(line.size());
    for (char32_t c : line) {
        if (c == U'\r' || (!showTashkeel && IsTashkeel(c))) continue;
        // Keeps the digit's offset: '7' becomes 0x0660 + 7 = 0x0667.
        if (useHinduNumbers && c >= U'0' && c <= U'9') c = 0x0660 + (c - U'0');
        prepared += c;
    }
    if (prepared.empty()) return prepared;
    std::vector<FriBidiChar> logical(prepared.begin(), prepared.end());
    std::vector<FriBidiChar> visual(logical.size() + 1);
    // Weak right-to-left: the first strong letter decides, and a line without one reads right to left.
    FriBidiParType base = FRIBIDI_PAR_WRTL;
    // On failure the filtered line is returned in logical order, so the text isn't lost.
    if (!fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &base, visual.data(),
                         nullptr, nullptr, nullptr))
        return prepared;
    std::u32string out;
    out.reserve(logical.size());
    for (size_t i = 0; i < logical.size(); ++i)
        if (visual[i] != FRIBIDI_CHAR_FILL) out += static_cast<char32_t>(visual[i]);  // left by ligatures
    return out;
}

}  // namespace

std::string ShapeRightToLeft(std::string_view text, bool showTashkeel, bool useHinduNumbers) {
    const std::u32string all = ToUtf32(text);
    std::u32string out;
    size_t start = 0;
    // Lines are handled apart so that they keep their order and each finds its own direction. For
    // "ab\ncd" the passes take "ab" and, from index 3, "cd".
    while (true) {
        const size_t end = all.find(U'\n', start);
        out += ShapeLine(all.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start),
                         showTashkeel, useHinduNumbers);
        if (end == std::u32string::npos) break;
        out += U'\n';
        start = end + 1;
    }
    return ToUtf8(out);
}

}  // namespace platform
