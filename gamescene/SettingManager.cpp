#include "gamescene/SettingManager.h"

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"

namespace Tervalo {
namespace {
// The sound player and the language selector below reach the settings through PlayerSettings; this
// hands them the model as soon as the game is linked in, and creates it on their first use.
const bool kProvided = [] {
    PlayerSettings::Provide([]() -> PlayerSettings& { return SettingManager::Instance(); });
    return true;
}();
}  // namespace

SettingManager& SettingManager::Instance() {
    static SettingManager instance;
    return instance;
}

bool SettingManager::IsPlaySound() {
    return QVSdk::QVPlayerPrefs::GetBool(PrefsKey::Setting_Sound_1, true);
}

bool SettingManager::IsMuiscOn() {
    return QVSdk::QVPlayerPrefs::GetBool(PrefsKey::Setting_Music_1, true);
}

std::string SettingManager::GetLanguage() {
    return QVSdk::QVPlayerPrefs::GetString(PrefsKey::Setting_Language);
}

void SettingManager::SetLanguage(const std::string& language) {
    QVSdk::QVPlayerPrefs::SaveString(PrefsKey::Setting_Language, language);
}

}  // namespace Tervalo
