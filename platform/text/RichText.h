#pragma once
// Text with simple colour tags: <color=#rrggbb> or <color=#rrggbbaa> ... </color>, nested. Unknown or
// malformed tags stay as plain text.
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace platform {

struct StyledChar {
    char32_t cp;
    uint32_t offset;  // byte offset in the original text
    Color color;
};

// tagged (when given) tells whether any colour tag took effect.
std::vector<StyledChar> ParseRichText(std::string_view text, Color base, bool rich, bool* tagged = nullptr);

}  // namespace platform
