#pragma once
#include <string>
#include <string_view>

namespace platform {

// Right-to-left text for widgets that lay text out from left to right: Arabic letters in their joined
// presentation forms (lam-alef ligatures included) and each line's characters in display order, the
// character shown leftmost first. Lines are split at line feeds and kept in their order; carriage
// returns are dropped. Without showTashkeel the Arabic vowel marks are removed; with useHinduNumbers the
// digits 0-9 become Eastern Arabic digits. UTF-8 in and out.
std::string ShapeRightToLeft(std::string_view text, bool showTashkeel, bool useHinduNumbers);

}  // namespace platform
