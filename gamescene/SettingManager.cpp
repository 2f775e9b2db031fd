#include "gamescene/SettingManager.h"

#include "cardtable/Card.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"

namespace Tervalo {

using QVSdk::QVPlayerPrefs;

namespace {
// The sound player and the language selector below reach the settings through PlayerSettings; this
// hands them the model as soon as the game is linked in, and creates it on their first use.
const bool kProvided = [] {
    PlayerSettings::Provide([]() -> PlayerSettings& { return SettingManager::Instance(); });
    return true;
}();
}  // namespace

bool SettingManager::IsPlaySound() { return QVPlayerPrefs::GetBool(PrefsKey::Setting_Sound_1, true); }

bool SettingManager::IsMuiscOn() { return QVPlayerPrefs::GetBool(PrefsKey::Setting_Music_1, true); }

std::string SettingManager::GetLanguage() { return QVPlayerPrefs::GetString(PrefsKey::Setting_Language); }

void SettingManager::SetLanguage(const std::string& language) {
    QVPlayerPrefs::SaveString(PrefsKey::Setting_Language, language);
}

int SettingManager::GetDifficulty() const {
    const int d = QVPlayerPrefs::GetInt(PrefsKey::Setting_Difficulty, 1);
    return d == 3 ? 3 : 1;
}

int SettingManager::GetCardFrontStyleId() const {
    return Card::ClampStyle(QVPlayerPrefs::GetInt(PrefsKey::Setting_CardFrontStyle, 0));
}

bool SettingManager::IsAutoHint() const { return QVPlayerPrefs::GetBool(PrefsKey::Setting_AutoHint_1, false); }

bool SettingManager::IsAutoCollection() const {
    return QVPlayerPrefs::GetBool(PrefsKey::Setting_IsAutoCollection, false);
}

bool SettingManager::IsLeftHand() const { return QVPlayerPrefs::GetBool(PrefsKey::Setting_LeftHand_1, false); }

// The remote default for a never-stored lift setting comes with the remote configuration.
bool SettingManager::IsFlopLift() const { return QVPlayerPrefs::GetBool(PrefsKey::Setting_IsFlopLift, false); }

std::string SettingManager::GetCardBackStyleId(int index) { return Card::GetCardBackTextureName(index); }

}  // namespace Tervalo
