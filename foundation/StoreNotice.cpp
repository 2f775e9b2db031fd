#include "foundation/StoreNotice.h"

#include <filesystem>
#include <string>

#include "foundation/LocalizationManager.h"
#include "foundation/UIManager.h"
#include "foundation/UIToast.h"
#include "platform/prefs/PrefStore.h"
#include "platform/time/Time.h"

namespace Tervalo {

namespace {
// Kept past a scene reload, so each trouble is told once while it lasts; a store opened again (a damaged
// file found anew) or reset tells again.
std::filesystem::path g_toldCopy;
bool g_toldUnsavable = false;
}  // namespace

void StoreNotice::Update() {
    const auto& store = platform::PrefStore::Instance();
    if (!store.anyFlushFailed()) g_toldUnsavable = false;
    if (store.damagedCopy().empty()) g_toldCopy.clear();
    // Without the screen manager a toast would be lost: wait for it.
    if (!QVSdk::UIManager::Instance() || platform::Time::unscaledTime() < quietUntil_) return;
    const char* key = nullptr;
    if (!store.damagedCopy().empty() && store.damagedCopy() != g_toldCopy) {
        g_toldCopy = store.damagedCopy();
        key = store.setAsideKeys().empty() ? kUnreadableKey : kPartlyUnreadableKey;
    } else if (store.anyFlushFailed() && !g_toldUnsavable) {
        g_toldUnsavable = true;
        key = kUnsavableKey;
    }
    if (!key) return;
    UIToast::Show(LocalizationManager::Localize(key), kShowSeconds);
    quietUntil_ = platform::Time::unscaledTime() + kShowSeconds;
}

}  // namespace Tervalo
