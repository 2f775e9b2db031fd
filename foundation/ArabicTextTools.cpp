/*
 * Reorders a widget's text in two passes: each paragraph is put in reading order so that the
 * widget can choose the line breaks, then each resulting line is reversed for display. The widget
 * itself does the measuring, so its text changes several times before the final result is set.
 */
#include "foundation/ArabicTextTools.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/ConfigTableCsv.h"
#include "foundation/LocalizationManager.h"
#include "platform/text/Bidi.h"
#include "platform/ui/Text.h"

namespace Tervalo {
namespace {
std::string ReverseWords(std::string_view text) {
    std::vector<std::string> words = ConfigTableCsv::Split(text, ' ');
    std::reverse(words.begin(), words.end());
    std::string out;
    for (size_t i = 0; i < words.size(); ++i) {
        if (i) out += ' ';
        out += words[i];
    }
    return out;
}
}  // namespace

bool ArabicTextTools::IsArabic() {
    const std::string& language = LocalizationManager::Language();
    return language == Language_Arabic || language == Language_Hebrew;
}

// The result replaces the input in the same widget, so a second call would start from text already
// reordered.
void ArabicTextTools::FixArabicText(platform::Text* uiText, bool isArabic, bool showTashkeel,
                                    bool useHinduNumbers) {
    if ((!IsArabic() && !isArabic) || !uiText || uiText->text().empty()) return;
    std::string shaped = platform::ShapeRightToLeft(uiText->text(), showTashkeel, useHinduNumbers);
    std::erase(shaped, '\r');

    uiText->SetText("");
    std::string result;
    for (const auto& paragraph : ConfigTableCsv::Split(shaped, '\n')) {
        // The shaper gives the paragraph as one display line. With its words put back in reading order the
        // widget wraps it where a reader expects the breaks; each laid-out line is then turned back.
        const std::string text = ReverseWords(paragraph);
        // LayoutLines works on the text the widget holds, so the paragraph goes in first. If "C B
        // A" became "A B C" and the widget breaks after B, the lines come out as "B A" and "C".
        uiText->SetText(text);
        const auto lines = uiText->LayoutLines();
        for (size_t k = 0; k < lines.size(); ++k) {
            const size_t start = lines[k].startCharIdx;
            // A line ends where the next one starts, the last at the end of the text; the clamp
            // keeps the end within the string.
            const size_t end =
                std::min(k + 1 < lines.size() ? size_t{lines[k + 1].startCharIdx} : text.size(), text.size());
            const std::string segment = start < end ? text.substr(start, end - start) : std::string();
            result += std::string(ConfigTableCsv::Trim(ReverseWords(segment)));
            result += '\n';
        }
    }
    while (!result.empty() && result.back() == '\n') result.pop_back();
    uiText->SetText(result);
}

}  // namespace Tervalo
