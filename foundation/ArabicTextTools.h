#pragma once
#include <string_view>

namespace platform {
class Text;
}

namespace Tervalo {

// Rewrites a text widget's text so that right-to-left script reads correctly in a left-to-right layout:
// letters joined and each wrapped line's words in right-to-left order. It acts while the current
// language is right-to-left, or when the caller forces it.
class ArabicTextTools {
public:
    static constexpr std::string_view Language_Arabic = "Arabic";
    static constexpr std::string_view Language_Hebrew = "Hebrew";

    static bool IsArabic();
    // showTashkeel keeps the vowel marks, useHinduNumbers writes Eastern Arabic digits.
    static void FixArabicText(platform::Text* uiText, bool isArabic = false, bool showTashkeel = false,
                              bool useHinduNumbers = false);
};

}  // namespace Tervalo
