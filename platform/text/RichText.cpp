/*
 * Turns tagged text into one styled entry per visible character, keeping a colour stack and a bold
 * depth while it walks the code points. Tags that take effect yield no entry, so offsets in the
 * result can jump.
 */
#include "platform/text/RichText.h"

#include <string>

#include "platform/text/Utf8.h"

namespace platform {
namespace {
bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view text, Color base, bool rich, bool* tagged) {
    if (tagged) *tagged = false;
    std::vector<StyledChar> out;
    // The base colour stays at the bottom; a closing tag pops only what a tag pushed.
    std::vector<Color> stack{base};
    int bold = 0;
    const auto cps = DecodeUtf8(text);
    out.reserve(cps.size());
    for (size_t i = 0; i < cps.size(); ++i) {
        if (rich && cps[i].cp == '<') {
            const std::string_view rest = text.substr(cps[i].offset);
            if (rest.starts_with("<b>")) {
                ++bold;
                // The loop's own ++i takes the third character of the tag.
                i += 2;
                continue;
            }
            if (rest.starts_with("</b>") && bold > 0) {
                --bold;
                i += 3;
                continue;
            }
            if (rest.starts_with("</color>") && stack.size() > 1) {
                stack.pop_back();
                i += 7;
                continue;
            }
            if (rest.starts_with("<color=#")) {
                // Counts the hex digits after the 8 characters of "<color=#".
                size_t n = 0;
                while (8 + n < rest.size() && IsHex(rest[8 + n])) ++n;
                if ((n == 6 || n == 8) && 8 + n < rest.size() && rest[8 + n] == '>') {
                    // Starts at 7 to keep the '#': six digits give 7 characters, such as
                    // "#ff0000".
                    const std::string hex(rest.substr(7, n + 1));
                    stack.push_back(Color::FromHex(hex.c_str()));
                    if (tagged) *tagged = true;
                    i += 8 + n;  // all ASCII: one code point per byte
                    continue;
                }
            }
        }
        out.push_back({cps[i].cp, cps[i].offset, stack.back(), bold > 0});
    }
    return out;
}

}  // namespace platform
