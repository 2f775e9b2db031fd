/*
 * Converts between UTF-8 bytes and code points, keeping each code point's byte position so that
 * callers can map results back to the source text.
 */
#include "platform/text/Utf8.h"

namespace platform {

std::vector<CodePoint> DecodeUtf8(std::string_view s) {
    std::vector<CodePoint> out;
    // An upper bound, since every code point takes at least one byte.
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int len = 1;
        char32_t cp = 0xFFFD;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            // A stray continuation byte or a byte that cannot start a sequence.
            len = 0;
        }
        // Checked before the loop so that a sequence cut off at the end is not read past the text.
        bool ok = len > 0 && i + static_cast<size_t>(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) ok = false;
            // Each continuation byte adds six bits: E4 B8 AD gives 4, then 0x138, then 0x4E2D.
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back({0xFFFD, static_cast<uint32_t>(i), 1});
            // Skips only the lead byte, so in E4 41 the 'A' is still decoded.
            ++i;
            continue;
        }
        out.push_back(
            {len == 1 ? static_cast<char32_t>(c) : cp, static_cast<uint32_t>(i), static_cast<uint32_t>(len)});
        i += static_cast<size_t>(len);
    }
    return out;
}

// The size of the code point picks one to four bytes; 0x4E2D is below 0x10000 and becomes E4 B8
// AD.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace platform
