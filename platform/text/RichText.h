#pragma once
// Text with simple tags: colour, <color=#rrggbb> or <color=#rrggbbaa> ... </color>, and bold, <b> ... </b>,
// each nested. Unknown or malformed tags, and a closing tag with nothing open, stay as plain text.
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace platform {

struct StyledChar {
    char32_t cp;
    uint32_t offset;  // byte offset in the original text
    Color color;
    bool bold = false;
};

// tagged (when given) tells whether any colour tag took effect (bold needs no colouring when drawn).
std::vector<StyledChar> ParseRichText(std::string_view text, Color base, bool rich, bool* tagged = nullptr);

}  // namespace platform
