#pragma once
#include <string>
#include <string_view>

namespace platform {

// The device's language as one of the host's language names ("English", "French", "ChineseSimplified",
// "ChineseTraditional", ...), or empty when its locale names none of them. A --language option given to
// the host wins; otherwise the environment decides, in the POSIX order LC_ALL, LC_MESSAGES, LANG.
std::string DeviceLanguage();

// The language name of a locale name such as "fr_FR.UTF-8" or "zh_TW"; empty when unknown. Chinese needs
// its region or script: a plain "zh" names no written form and gives nothing.
std::string LanguageFromLocale(std::string_view locale);

}  // namespace platform
