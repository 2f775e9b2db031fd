/*
 * Chooses the game's language and passes text lookups on to LocalizationManager. InitLanguage
 * loads the text table, then settles on a stored, device or fallback language; SetLanguage hands
 * the choice to LocalizationManager, which is asked for the current one, and to PlayerSettings,
 * which stores it. InitLanguage must come before lookups that need the texts.
 */
#include "foundation/I18NManager.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/PlayerSettings.h"
#include "foundation/QVLog.h"
#include "platform/host/Host.h"
#include "platform/locale/DeviceLanguage.h"

namespace Tervalo {

// The first name is the key used in the text table and the settings, the second the language's own
// name for itself. GetSuportLanguages keeps this order.
const std::vector<std::pair<std::string, std::string>>& I18NManager::suportLanguageDict() {
    static const std::vector<std::pair<std::string, std::string>> kLanguages = {
        {"ChineseSimplified", "简体中文"},
        {"English", "English"},
        {"ChineseTraditional", "繁體中文"},
        {"French", "Français"},
        {"German", "Deutsch"},
        {"Korean", "한국어"},
        {"Portuguese", "Português"},
        {"Russian", "русский"},
        {"Spanish", "Español"},
        {"Japanese", "日本語"},
        {"Czech", "Česky"},
        {"Polish", "Polski"},
        {"Italian", "Italiano"},
        {"Dutch", "Nederlands"}};
    return kLanguages;
}

const std::vector<std::string>& I18NManager::GetSuportLanguages() const {
    static const std::vector<std::string> kNames = [] {
        std::vector<std::string> names;
        for (auto& [name, native] : suportLanguageDict()) names.push_back(name);
        return names;
    }();
    return kNames;
}

const std::string& I18NManager::GetSuportLanguageDesc(std::string_view language) const {
    for (auto& [name, native] : suportLanguageDict())
        if (name == language) return native;
    throw std::out_of_range("Language not supported: " + std::string(language));
}

bool I18NManager::IsUsable(const std::string& language) const {
    const auto& names = GetSuportLanguages();
    if (std::find(names.begin(), names.end(), language) == names.end()) return false;
    // Without any texts every language fails alike; keep the player's choice rather than overwrite it.
    const auto& table = LocalizationManager::Dictionary();
    return table.empty() || table.find(language) != table.end();
}

void I18NManager::InitLanguage() {
    // Must come first: IsUsable looks languages up in the dictionary, and an empty one would let
    // any supported language through.
    LocalizationManager::Read("Localization");
    // A misspelt --language would otherwise start the game in another language without a word.
    if (const platform::Host* host = platform::Host::Current()) {
        const std::string& asked = host->options().language;
        if (!asked.empty() && !IsUsable(asked)) {
            std::string names;
            for (const std::string& name : GetSuportLanguages()) names += (names.empty() ? "" : ", ") + name;
            // Only warns; the choice below goes on from PlayerSettings and the device.
            QVSdk::QVLog::Warning("--language " + asked + " is not a language of the game; it has " + names);
        }
    }
    const std::string stored = PlayerSettings::Current().GetLanguage();
    if (!stored.empty() && IsUsable(stored)) {
        SetLanguage(stored);
        return;
    }
    const std::string device = platform::DeviceLanguage();
    // English is taken without a test, as the last resort. With "Greek" stored and "French" as the
    // device's language, Greek is not in the list, so French is chosen if the table has it, and it
    // replaces the stored value.
    const std::string chosen = IsUsable(device) ? device : "English";
    // An empty stored value means no choice was made yet, which needs no warning.
    if (!stored.empty())
        QVSdk::QVLog::Warning("stored language \"" + stored + "\" is not available, using " + chosen);
    SetLanguage(chosen);
}

// Does not test the name; InitLanguage passes only names it has tested, or English.
void I18NManager::SetLanguage(const std::string& language) {
    LocalizationManager::SetLanguage(language);
    PlayerSettings::Current().SetLanguage(language);
}

const std::string& I18NManager::GetLanguage() const {
    return LocalizationManager::Language();
}

std::string I18NManager::Localize(std::string_view key) const {
    if (key.empty()) return {};
    return LocalizationManager::Localize(key);
}

LocalizationManager::HandlerId I18NManager::HandleLocalizationChanged(LocalizationManager::Handler handler) {
    return LocalizationManager::AddLocalizationChanged(std::move(handler));
}

}  // namespace Tervalo
