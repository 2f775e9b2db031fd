/*
 * Reads and writes the player's settings in the preference store, one key per setting, with
 * defaults for keys never stored. Setters store their argument unchecked; the getters of
 * difficulty, backdrop and front style correct it on reading, so an unusable stored value stays in
 * place without reaching callers. Init fills the backdrop and win-animation lists, from which the
 * matching getters take their fallbacks. The card-back list is fixed, and GetCardBackInUse
 * combines it with ownership to choose the picture shown.
 */
#include "profile/SettingManager.h"

#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/ResourcesTools.h"
#include "platform/ui/Sprite.h"
#include "profile/CardStyleOwnership.h"
#include "services/RemoteConfigManager.h"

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

void SettingManager::Init() {
    // Entry 0 becomes the default of GetCardWinAni. The loop appends, so a second run of Init
    // would list each animation twice, while the backdrop list is replaced.
    for (int i = 1; i <= 4; ++i) cardWinAniList.push_back("card_win_ani" + std::to_string(i));
    // Names only: the backdrops are decoded when one is shown, not all at start-up.
    backdropList = ResourcesTools::SpriteNames(kBackdropFolder);
}

bool SettingManager::IsPlaySound() {
    return QVPlayerPrefs::GetBool(PrefsKey::Setting_Sound_1, true);
}
void SettingManager::SetSound(bool on) {
    QVPlayerPrefs::SaveBool(PrefsKey::Setting_Sound_1, on);
}

bool SettingManager::IsMuiscOn() {
    return QVPlayerPrefs::GetBool(PrefsKey::Setting_Music_1, true);
}
void SettingManager::SetMuiscOn(bool on) {
    QVPlayerPrefs::SetBool(PrefsKey::Setting_Music_1, on);
}

std::string SettingManager::GetLanguage() {
    return QVPlayerPrefs::GetString(PrefsKey::Setting_Language);
}

void SettingManager::SetLanguage(const std::string& language) {
    QVPlayerPrefs::SaveString(PrefsKey::Setting_Language, language);
}

int SettingManager::GetDifficulty() const {
    // A missing key gives 1. A stored 2 also reads as 1, since the setter does not check what it
    // stores.
    const int d = QVPlayerPrefs::GetInt(PrefsKey::Setting_Difficulty, 1);
    return d == 3 ? 3 : 1;
}
void SettingManager::SetDifficulty(int difficulty) {
    QVPlayerPrefs::SaveInt(PrefsKey::Setting_Difficulty, difficulty);
}

bool SettingManager::IsAutoHint() const {
    return QVPlayerPrefs::GetBool(PrefsKey::Setting_AutoHint_1, false);
}
void SettingManager::SetAutoHint(bool on) {
    QVPlayerPrefs::SaveBool(PrefsKey::Setting_AutoHint_1, on);
}

bool SettingManager::IsAutoCollection() const {
    return QVPlayerPrefs::GetBool(PrefsKey::Setting_IsAutoCollection, false);
}
void SettingManager::SetIsAutoCollection(bool on) {
    QVPlayerPrefs::SaveBool(PrefsKey::Setting_IsAutoCollection, on);
}

bool SettingManager::IsFlopLift() {
    // While the key exists the remote value is not asked. SetIsFlopLift creates the key too, so a
    // value set before the first read wins over the remote one.
    if (!QVPlayerPrefs::HasKey(PrefsKey::Setting_IsFlopLift)) {
        const auto remote = RemoteConfigManager::Instance().StringValue(
            std::string(PrefsKey::Setting_IsFlopLift) + "_ANDROID");
        // A missing remote value becomes an empty text and so reads as off, as do "True" and "1";
        // the log line keeps the raw text to tell these cases apart.
        const std::string text = remote.value_or("");
        const bool on = text == "true";
        QVSdk::QVLog::Info(std::string("IsFlopLift_remoteValue:") + (on ? "true:" : "false:") + text);
        QVPlayerPrefs::SaveBool(PrefsKey::Setting_IsFlopLift, on);
    }
    return QVPlayerPrefs::GetBool(PrefsKey::Setting_IsFlopLift, false);
}
void SettingManager::SetIsFlopLift(bool on) {
    QVPlayerPrefs::SaveBool(PrefsKey::Setting_IsFlopLift, on);
}

bool SettingManager::IsLeftHand() const {
    return QVPlayerPrefs::GetBool(PrefsKey::Setting_LeftHand_1, false);
}
void SettingManager::SetLeftHand(bool on) {
    QVPlayerPrefs::SaveBool(PrefsKey::Setting_LeftHand_1, on);
}

bool SettingManager::IsSkipWinAnim() const {
    return QVPlayerPrefs::GetBool(PrefsKey::Setting_SkinWinAnim_1, false);
}
void SettingManager::SetSkipWinAnim(bool on) {
    QVPlayerPrefs::SetBool(PrefsKey::Setting_SkinWinAnim_1, on);
}

MyOrientation SettingManager::GetScreenOrientation() const {
    // The enum is stored as its integer and cast back without a range check, so changing the
    // numbers of MyOrientation would give stored settings another meaning.
    return static_cast<MyOrientation>(QVPlayerPrefs::GetInt(PrefsKey::Setting_Orientation, 0));
}
void SettingManager::SetScreenOrientation(MyOrientation orientation) {
    QVPlayerPrefs::SaveInt(PrefsKey::Setting_Orientation, static_cast<int>(orientation));
}

std::string SettingManager::GetBackdropId() const {
    const std::string fallback = backdropList.empty() ? std::string() : backdropList.front();
    // Passing the fallback as the default lets a player without a stored backdrop match the first
    // name in the loop.
    const std::string stored = QVPlayerPrefs::GetString(PrefsKey::Setting_Backdrop, fallback);
    for (const auto& name : backdropList)
        if (name == stored) return stored;
    return fallback;
}
void SettingManager::SetBackdropId(const std::string& id) {
    QVPlayerPrefs::SaveString(PrefsKey::Setting_Backdrop, id);
}

void SettingManager::SetCardBackStyleId(const std::string& id) {
    QVPlayerPrefs::SaveString(PrefsKey::Setting_CardBackStyle, id);
}

int SettingManager::GetCardFrontStyleId() const {
    return CardStyleOwnership::ClampFrontStyle(QVPlayerPrefs::GetInt(PrefsKey::Setting_CardFrontStyle, 0));
}
void SettingManager::SetCardFrontStyleId(int id) {
    QVPlayerPrefs::SaveInt(PrefsKey::Setting_CardFrontStyle, id);
}

std::string SettingManager::GetCardWinAni() const {
    // The list is empty until Init has run, so it is tested before entry 0 is read.
    return QVPlayerPrefs::GetString(PrefsKey::Setting_CardWinAni,
                                    cardWinAniList.empty() ? "" : cardWinAniList[0]);
}
void SettingManager::SetCardWinAni(const std::string& id) {
    QVPlayerPrefs::SaveString(PrefsKey::Setting_CardWinAni, id);
    QVSdk::QVLog::Debug("==SetCardWinAni===" + id);
}

int SettingManager::GetDeveloperWin() const {
    return QVPlayerPrefs::GetInt(PrefsKey::Setting_DeveloperWin, 1);
}
void SettingManager::SetDeveloperWin(int value) {
    QVPlayerPrefs::SaveInt(PrefsKey::Setting_DeveloperWin, value);
}
int SettingManager::GetDeveloperMoveCard() const {
    return QVPlayerPrefs::GetInt(PrefsKey::Setting_DeveloperMoveCard, 1);
}
void SettingManager::SetDeveloperMoveCard(int value) {
    QVPlayerPrefs::SaveInt(PrefsKey::Setting_DeveloperMoveCard, value);
}
int SettingManager::GetDeveloperPlayCard() const {
    return QVPlayerPrefs::GetInt(PrefsKey::Setting_DeveloperPlayCard, 1);
}
void SettingManager::SetDeveloperPlayCard(int value) {
    QVPlayerPrefs::SaveInt(PrefsKey::Setting_DeveloperPlayCard, value);
}

bool SettingManager::IsAdMuted() {
    return !IsMuiscOn() && !IsPlaySound();
}

std::string SettingManager::GetCardBackStyleId(int index) {
    // The list has nine fixed entries, so index 0 always exists: both -1 and 9 give
    // "Card-Back-BG-01".
    if (index < 0 || index >= static_cast<int>(cardBackStyleList.size())) index = 0;
    return cardBackStyleList[static_cast<size_t>(index)];
}

std::string SettingManager::GetCardFrontStyleName(int id) {
    if (id < 0 || id >= static_cast<int>(cardFrontStyleNameList.size())) id = 0;
    return cardFrontStyleNameList[static_cast<size_t>(id)];
}

std::string SettingManager::GetCardBackInUse(int style) {
    const std::string chosen = QVPlayerPrefs::GetString(PrefsKey::Setting_CardBackStyle);
    // The store keeps a picture name but ownership is asked by index, so the name is looked up
    // first. The 9 must match the length of cardBackStyleList: an index past its end would compare
    // with the first name again, and a tenth entry would never be found.
    for (int i = 0; i < 9; ++i)
        if (chosen == GetCardBackStyleId(i) && CardStyleOwnership::IsCardBackOwned(i)) return chosen;
    // The back of the style is given without an ownership check: style 3 shows "Card-Back-BG-04".
    // An empty stored name ends here too, as it matches no entry.
    return GetCardBackStyleId(style);
}

}  // namespace Tervalo
