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

std::vector<StyledChar> ParseRichText(std::string_view text, Color base, bool rich);

}  // namespace platform
