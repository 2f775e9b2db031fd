/*
 * Fills the player profile's deal counters and guide flag from the preference store; a key never
 * stored gives the header's initial value.
 */
#include "gamescene/PlayerManager.h"

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"

namespace Tervalo {

void PlayerManager::Init() {
    using QVSdk::QVPlayerPrefs;
    PlayTime = QVPlayerPrefs::GetInt(PrefsKey::Player_PlayTime, 0);
    PlayGuide = QVPlayerPrefs::GetBool(PrefsKey::Player_Guide, true);
    ClassicPlayTime = QVPlayerPrefs::GetInt(PrefsKey::Player_PlayClassicTime, 0);
}

}  // namespace Tervalo
