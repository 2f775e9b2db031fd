#include "profile/RedManager.h"

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"

namespace Tervalo {

using QVSdk::QVPlayerPrefs;

bool RedManager::IsCardFrontRed() {
    return QVPlayerPrefs::GetInt(PrefsKey::CardFront_red, -1) != -1;
}

bool RedManager::IsCardBackRed() {
    return !QVPlayerPrefs::GetString(PrefsKey::CardBack_red).empty();
}

bool RedManager::IsCardWinAniRed() {
    return GetCardWinAniRedIndex() != -1;
}

int RedManager::GetCardWinAniRedIndex() {
    const int index = QVPlayerPrefs::GetInt(PrefsKey::CardWinAni_red, -1);
    return index >= 0 && index < kWinAniCount ? index : -1;
}

}  // namespace Tervalo
