// The scene controller's player totals (level, experience, stars, today's wins), the table background,
// the data reset and the back key.
#include <algorithm>
#include <charconv>

#include "cardtable/CardGame.h"
#include "cardtable/GameController.h"
#include "cardtable/ShareData.h"
#include "foundation/GameDate.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/QVTools.h"
#include "foundation/ResourcesTools.h"
#include "foundation/UIManager.h"
#include "gamescene/scene/GameManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "services/MyGameAnalytics.h"
#include "services/sim/UISimulatedConsentForm.h"

namespace Tervalo {

using QVSdk::QVPlayerPrefs;

namespace {

// Loads the player's stored level, experience and stars, and keeps the level-up table that
// experience is measured against. LoadPlayerData fills that table before asking
// ExperienceThreshold for the current goal; LeveUp then advances the level and writes it through
// to the preferences. The rest uses those same preferences for the day's count and the table
// picture, or lets the back key close one view at a time.
std::string DayText(GameDate date) {
    const auto ymd = GameDates::Day(date);
    return std::to_string(static_cast<int>(ymd.year())) + "-" +
           std::to_string(static_cast<unsigned>(ymd.month())) + "-" +
           std::to_string(static_cast<unsigned>(ymd.day()));
}

// Accepts a text made up wholly of one number. "12a" is refused, though out already holds 12 by
// then, so callers must not use it after a false.
bool Number(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

void GameManager::LoadPlayerData() {
    // Stored numbers outside their range (a damaged store) read as the nearest sane value.
    iLevel = std::max(QVPlayerPrefs::GetInt(PrefsKey::Level, 1), 1);
    iCurExperience = std::max(QVPlayerPrefs::GetInt(PrefsKey::Experience, 0), 0);
    try {
        levelUpDatas = LocalizationManager::ReadLevelDate("LevelUp/LevelUp");
    } catch (const std::exception& e) {
        QVSdk::QVLog::Error(std::string("level-up table: ") + e.what());
        levelUpDatas.clear();
    }
    iTotleExperience = ExperienceThreshold(iLevel);
}

void GameManager::LoadStartData() {
    // The total is settled first and kept at 1 or more, since std::clamp needs an upper bound that
    // is not below the lower one. A stored 5 of 3 stars reads as 3.
    iTotalStar = std::max(QVPlayerPrefs::GetInt(PrefsKey::TotalStar, 3), 1);
    iCurStar = std::clamp(QVPlayerPrefs::GetInt(PrefsKey::CurStar, 0), 0, iTotalStar);
    GetTodayPlayTime();
}

int GameManager::ExperienceThreshold(int level) const {
    // Levels 100 and 101 share row 99, and from there on the row is level - 2, so 102 reads row
    // 100. A level past the table falls back to the last row, and an empty table gives 0.
    const int index = level <= 100 ? level - 1 : level - 2;
    if (index >= 0 && index < static_cast<int>(levelUpDatas.size())) {
        const LevelUpData& row = levelUpDatas[static_cast<size_t>(index)];
        return isTest ? row.iTestUpExperience : row.iUpExperience;
    }
    QVSdk::QVLog::Error("level-up table has no row for level " + std::to_string(level));
    if (levelUpDatas.empty()) return 0;
    return isTest ? levelUpDatas.back().iTestUpExperience : levelUpDatas.back().iUpExperience;
}

void GameManager::GetTodayPlayTime() {
    const GameDate now = GameDates::Now();
    if (!QVPlayerPrefs::HasKey(PrefsKey::TodayPlayTime)) {
        QVPlayerPrefs::SetString(PrefsKey::TodayPlayTime, DayText(now));
        return;
    }
    const std::string stored = QVPlayerPrefs::GetString(PrefsKey::TodayPlayTime);
    std::vector<std::string_view> parts;
    for (size_t at = 0;;) {
        const size_t dash = stored.find('-', at);
        parts.push_back(
            std::string_view(stored).substr(at, dash == std::string::npos ? std::string::npos : dash - at));
        if (dash == std::string::npos) break;
        at = dash + 1;
    }
    // The split yields at least one part, even for empty text. Anything but three parts leaves
    // todayPlayCount as it was.
    if (parts.size() != 3) return;
    const auto today = GameDates::Day(now);
    int y = 0, m = 0, d = 0;
    // A part that is no number counts as another day.
    if (!Number(parts[0], y) || !Number(parts[1], m) || !Number(parts[2], d) ||
        d != static_cast<int>(static_cast<unsigned>(today.day()))) {
        QVPlayerPrefs::SetInt(PrefsKey::TodayPlayCount, 0);
        todayPlayCount = 0;
        return;
    }
    if (y == static_cast<int>(today.year()) && m == static_cast<int>(static_cast<unsigned>(today.month())))
        todayPlayCount = QVPlayerPrefs::GetInt(PrefsKey::TodayPlayCount, 0);
}

void GameManager::LeveUp() {
    ++iLevel;
    QVPlayerPrefs::SetInt(PrefsKey::Level, iLevel);
    MyGameAnalytics::LogEvent("LeveUp_" + std::to_string(iLevel));
    // Experience starts again from zero; points beyond the old goal are not carried over.
    iCurExperience = 0;
    QVPlayerPrefs::SetInt(PrefsKey::Experience, 0);
    if (iLevel < static_cast<int>(levelUpDatas.size()) - 1) {
        const LevelUpData& row = levelUpDatas[static_cast<size_t>(iLevel - 1)];
        iTotleExperience = isTest ? row.iTestUpExperience : row.iUpExperience;
    }
}

// Takes a row index from 0, not a level, and hands out a copy that stays valid if the table is
// loaded again.
std::optional<LevelUpData> GameManager::GetCurLevelUpDate(int index) const {
    if (index < 0 || index >= static_cast<int>(levelUpDatas.size())) {
        QVSdk::QVLog::Debug("不存在等级表行");
        return std::nullopt;
    }
    return levelUpDatas[static_cast<size_t>(index)];
}

// Returns the first entry above iLevel, so roomopenlevel has to be in ascending order to yield the
// nearest. An entry equal to iLevel is passed over. -1 means no entry is higher, -2 that level 100
// is reached.
int GameManager::GetNextRoomLevel() const {
    if (iLevel >= 100) return -2;
    for (int level : roomopenlevel)
        if (level > iLevel) return level;
    return -1;
}

void GameManager::ClearAllData() {
    QVPlayerPrefs::DeleteKey("All_Data");
    // By the stored key texts, which for a few keys differ from their field names.
#define KLONDIKE_DELETE_KEY(field, text) QVPlayerPrefs::DeleteKey(text);
    // The macro list drives the deletion, so a key added to it is cleared too. Values already
    // loaded into members stay until they are read again.
    KLONDIKE_PREFS_KEYS(KLONDIKE_DELETE_KEY)
#undef KLONDIKE_DELETE_KEY
}

bool GameManager::CloseTopUI() {
    auto* ui = QVSdk::UIManager::Instance();
    if (!ui) return false;
    if (ui->CloseTop()) return true;
    // Tried only after CloseTop reports nothing closed, so one call closes one view at most.
    QVSdk::UIView* box = QVSdk::UIManager::GetUIView("UIStartGameBox");
    if (!box || !box->isActived) return false;
    box->Hide();
    return true;
}

void GameManager::OnEscapeKeyDown() {
    // The consent form waits for an answer: the back key neither closes it nor what lies under it.
    if (UISimulatedConsentForm::IsOpen()) return;
    if (!CloseTopUI()) QVSdk::QVTools::OnAndroidMoveToBack();
}

void GameManager::UpdateGameTableBg() {
    std::string id = QVPlayerPrefs::GetString(PrefsKey::Setting_Backdrop);
    if (id.empty()) {
        id = "GameBg_0";
        QVPlayerPrefs::SaveString(PrefsKey::Setting_Backdrop, id);
    }
    auto sprite = ResourcesTools::LoadBackdropSprite(id);
    auto* object = gameTableImage.get();
    auto* image = object ? object->GetComponent<platform::Image>() : nullptr;
    if (sprite && image) image->SetSprite(sprite);
}

// The payload is ignored, so the new choice must be stored before the message is posted.
void GameManager::ChangeGameTableBg(const EventManager::Message& /*message*/) {
    UpdateGameTableBg();
}

void GameManager::SetupUI() {
    UpdateGameTableBg();
    UpdateCardFrontStyle();
}

// Looks the controller up on demand; without one the answer is false, and OnApplicationPause then
// saves.
bool GameManager::IsAutoPlay() {
    if (!gameController) SetGameControler();
    return gameController && gameController->IsUpdateGamePlay();
}

}  // namespace Tervalo
