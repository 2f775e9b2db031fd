/*
 * Turns a packaged text of two-character card codes into lists of numeric card ids, keyed by deal
 * number. Load fills the map through CardIdOfCode, and GetCardIds answers from that map alone, so
 * Load has to run first; Init sees to that. A failed load leaves the map empty, and every lookup
 * then returns nothing.
 */
#include "NewLevelManager.h"

#include "foundation/QVLog.h"
#include "platform/json/Json.h"
#include "platform/log/HostLog.h"
#include "platform/res/Resources.h"

namespace Tervalo {

// The suit picks a block of thirteen ids and the rank a place in it: "3J" gives 26 + 11 - 1 = 36,
// and "10", a ten of suit 1, gives 39 + 10 - 1 = 48.
std::optional<int> NewLevelManager::CardIdOfCode(std::string_view code) {
    if (code.size() != 2) return std::nullopt;
    int base;
    switch (code[0]) {
        case '0':
            base = 0;
            break;
        case '2':
            base = 13;
            break;
        case '3':
            base = 26;
            break;
        case '1':
            base = 39;
            break;
        default:
            return std::nullopt;
    }
    int rank;
    char r = code[1];
    if (r >= '1' && r <= '9')
        rank = r - '0';
    else if (r == '0')
        rank = 10;
    else if (r == 'J')
        rank = 11;
    else if (r == 'Q')
        rank = 12;
    else if (r == 'K')
        rank = 13;
    else
        return std::nullopt;  // an unknown rank would give an id outside the suit's block
    return base + rank - 1;
}

void NewLevelManager::Load() {
    levelDateDic_.clear();
    const std::string* text = platform::Resources::LoadText(kLevelDataPath);
    if (!text) return;
    Ll data;
    try {
        platform::ReadJson(*text, data);
    } catch (const platform::JsonError& e) {
        // A damaged asset must not stop the game scene from starting; this source serves no deal anyway.
        platform::HostLog::Error(std::string(kLevelDataPath) + " unreadable: " + e.what());
        return;
    }
    QVSdk::QVLog::Debug("  levelData.Length=== " + std::to_string(data.levelDate.size()));
    // Deal numbers are positions in the array, from 0. A code without an id is skipped, so a list
    // can be shorter than its source.
    for (size_t n = 0; n < data.levelDate.size(); ++n) {
        std::vector<int> ids;
        for (const auto& code : data.levelDate[n].seedStrArr)
            if (auto id = CardIdOfCode(code)) ids.push_back(*id);
        levelDateDic_[static_cast<int>(n)] = std::move(ids);
    }
}

std::optional<std::vector<int>> NewLevelManager::GetCardIds(int levelID) const {
    auto it = levelDateDic_.find(levelID);
    if (it == levelDateDic_.end()) {
        platform::HostLog::Error("===GetCardIds=" + std::to_string(levelID) + "==null");
        return std::nullopt;
    }
    return std::vector<int>(it->second.rbegin(), it->second.rend());
}

}  // namespace Tervalo
