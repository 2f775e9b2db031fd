#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/LocalizationManager.h"
#include "foundation/SingletonComponent.h"

namespace Tervalo {

// The single language selector: the fourteen supported languages with their native names, the choice
// made when the game scene starts, stored in the preference "Setting_Language".
class I18NManager : public SingletonComponent<I18NManager> {
public:
    static constexpr const char* kObjectName = "I18NManager";

    // Reads the text table, then takes the stored choice, else the device's language, else "English".
    // A stored or device language that is not supported or not in the table is passed over, and the
    // choice made is stored, so a bad stored value does not break every lookup on every start.
    void InitLanguage();
    // Sets the current language (raising the change event when it changes) and stores it at once.
    void SetLanguage(const std::string& language);
    const std::string& GetLanguage() const;
    const std::vector<std::string>& GetSuportLanguages() const;
    // The native name; throws std::out_of_range for a language outside the fourteen.
    const std::string& GetSuportLanguageDesc(std::string_view language) const;

    // The empty text for the empty key, without a lookup; otherwise LocalizationManager::Localize.
    std::string Localize(std::string_view key) const;
    template <class... A>
    requires(sizeof...(A) > 0) std::string Localize(std::string_view key, const A&... args)
    const { return TextFormat::Format(Localize(key), args...); }
    LocalizationManager::HandlerId HandleLocalizationChanged(LocalizationManager::Handler handler);

    static const std::vector<std::pair<std::string, std::string>>& suportLanguageDict();

private:
    bool IsUsable(const std::string& language) const;
};

}  // namespace Tervalo
