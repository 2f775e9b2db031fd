/*
 * Maps a locale name to a language name by cutting it into language and region or script,
 * lowercased, and looking these up. DeviceLanguage returns the host's option as it stands and
 * sends only environment values through that mapping.
 */
#include "platform/locale/DeviceLanguage.h"

#include <cstdlib>
#include <utility>

#include "platform/host/Host.h"

namespace platform {
namespace {
std::string Lower(std::string_view text) {
    std::string out(text);
    for (auto& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}
}  // namespace

std::string LanguageFromLocale(std::string_view locale) {
    // "ll_RR.charset@modifier" or "ll-Script-RR"
    locale = locale.substr(0, locale.find_first_of(".@"));
    // "zh-Hant-HK" splits into "zh" and "hant-hk", so a script, when given, is matched before the
    // region.
    const size_t cut = locale.find_first_of("_-");
    const std::string language = Lower(locale.substr(0, cut));
    const std::string rest = cut == std::string_view::npos ? std::string() : Lower(locale.substr(cut + 1));

    if (language == "zh") {
        for (std::string_view simplified : {"cn", "sg", "hans"})
            if (rest.starts_with(simplified)) return "ChineseSimplified";
        for (std::string_view traditional : {"tw", "hk", "mo", "hant"})
            if (rest.starts_with(traditional)) return "ChineseTraditional";
        return {};
    }
    // The region is ignored here: "pt_BR" and "pt_PT" both give "Portuguese".
    static const std::pair<const char*, const char*> kNames[] = {
        {"en", "English"}, {"fr", "French"},  {"de", "German"},   {"ko", "Korean"}, {"pt", "Portuguese"},
        {"ru", "Russian"}, {"es", "Spanish"}, {"ja", "Japanese"}, {"cs", "Czech"},  {"pl", "Polish"},
        {"it", "Italian"}, {"nl", "Dutch"},   {"ar", "Arabic"},   {"he", "Hebrew"}};
    for (auto& [code, name] : kNames)
        if (language == code) return name;
    return {};
}

std::string DeviceLanguage() {
    if (const Host* host = Host::Current(); host && !host->options().language.empty())
        return host->options().language;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is set and not empty decides, even when its locale is unknown:
        // LC_ALL=C gives an empty result although LANG is fr_FR.
        if (value && *value) return LanguageFromLocale(value);
    }
    return {};
}

}  // namespace platform
