#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ItemData.h"
#include "foundation/LevelUpData.h"
#include "foundation/TextFormat.h"

namespace Tervalo {

// The static text store: the language table read once from every text resource under "Localization"
// (merged by language name), the current language and the language-changed event. It also holds the
// readers of the item table and the level-up table.
class LocalizationManager {
public:
    using Table = std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>;
    using Handler = std::function<void()>;
    using HandlerId = uint64_t;

    // Language name -> key -> text. Filled once, never cleared.
    static const Table& Dictionary();

    // Reads the language table from every text resource under the path, once per run: later calls do
    // nothing, also when the first read found nothing. A resource without a line, a data line with fewer
    // cells than its header, or a key repeated within a language stops the read with an error; what was
    // added before it stays.
    static void Read(std::string_view path);

    // The text of the key in the current language, reading the table first when it was never read.
    // Throws std::invalid_argument "localizationKey empty!" for the empty key and std::out_of_range
    // "Language not found: <language>" or "Translation not found: <key>".
    static const std::string& Localize(std::string_view key);
    // The text used as a composite format text: "{0}" is the first argument.
    template <class... A>
    requires(sizeof...(A) > 0) static std::string Localize(std::string_view key, const A&... args) {
        return TextFormat::Format(Localize(key), args...);
    }

    static const std::string& Language();
    // Raises LocalizationChanged when the name differs from the current one.
    static void SetLanguage(const std::string& language);
    static void AutoLanguage();

    // Handlers run in the order they were added; a handler added by a component is removed by it.
    static HandlerId AddLocalizationChanged(Handler handler);
    static void RemoveLocalizationChanged(HandlerId id);

    // The item table: every text resource under the path, each with its own header line.
    static std::vector<ItemData> ReadDate(std::string_view path);
    // The level-up table at the path.
    static std::vector<LevelUpData> ReadLevelDate(std::string_view path);
    static std::string ReplaceMarkers(std::string_view text);

    // Tests: forget the table, the language and every handler.
    static void ResetForTests();
};

}  // namespace Tervalo
