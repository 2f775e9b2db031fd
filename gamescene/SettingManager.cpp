#include "gamescene/SettingManager.h"

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"

namespace Tervalo {

using QVSdk::QVPlayerPrefs;

int SettingManager::GetDifficulty() const { return QVPlayerPrefs::GetInt(PrefsKey::Setting_Difficulty, 1); }

bool SettingManager::IsAutoHint() const { return QVPlayerPrefs::GetBool(PrefsKey::Setting_AutoHint_1, false); }

bool SettingManager::IsAutoCollection() const {
    return QVPlayerPrefs::GetBool(PrefsKey::Setting_IsAutoCollection, false);
}

bool SettingManager::IsLeftHand() const { return QVPlayerPrefs::GetBool(PrefsKey::Setting_LeftHand_1, false); }

// The remote default for a never-stored lift setting comes with the remote configuration.
bool SettingManager::IsFlopLift() const { return QVPlayerPrefs::GetBool(PrefsKey::Setting_IsFlopLift, false); }

}  // namespace Tervalo
