/*
 * Keeps the owned win animations, card backs and card fronts in the player preferences and grants
 * new ones. Animations and backs are JSON lists of "1" and "0", read by ReadOwned and written back
 * by Grant; the random variants pick from Unowned first and then go through the same grant. Fronts
 * are plain text instead, with groups split by commas and card ids by bars. Nothing is cached: the
 * stored text is the only state.
 */
#include "profile/CardStyleOwnership.h"

#include <cstdint>
#include <exception>

#include "foundation/GameRandom.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "platform/json/Json.h"

namespace Tervalo {

using QVSdk::QVLog;
using QVSdk::QVPlayerPrefs;

namespace {

const std::vector<std::string> kWinAniDefault{"1", "0", "0", "0"};
const std::vector<std::string> kCardBackDefault{"1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
constexpr size_t kFrontGroups = 5;
constexpr size_t kDeck = 52;

// Reading may write: a missing key is stored with the fallback. A damaged list is left in the
// store as it is until a grant overwrites it.
std::vector<std::string> ReadOwned(std::string_view key, const std::vector<std::string>& fallback,
                                   const char* entryLog) {
    if (!QVPlayerPrefs::HasKey(key)) {
        const std::string json = platform::WriteJson(fallback);
        QVPlayerPrefs::SetString(key, json);
        QVLog::Debug("==GetCardBackHave.allObj==" + json);
        return fallback;
    }
    std::vector<std::string> list;
    try {
        list = platform::ReadJson<std::vector<std::string>>(QVPlayerPrefs::GetString(key));
    } catch (const platform::JsonError& e) {
        // A damaged list gives back the starting ownership rather than stopping the screen that asks.
        QVLog::Error(std::string(key) + " is not readable: " + e.what());
        return fallback;
    }
    for (size_t i = 0; i < list.size(); ++i) QVLog::Debug(std::to_string(i) + entryLog + list[i]);
    return list;
}

// Returns true only when the entry was "0". With isOpen false the list stays unchanged, so the
// call merely tells whether the item could be granted. For {"1","0","0","0"}, index 1 with isOpen
// true stores {"1","1","0","0"} and returns true; the same call again returns false.
bool Grant(std::string_view key, std::vector<std::string> list, int index, bool isOpen) {
    bool granted = false;
    if (index >= 0 && static_cast<size_t>(index) < list.size() && list[static_cast<size_t>(index)] == "0") {
        if (isOpen) list[static_cast<size_t>(index)] = "1";
        granted = true;
    }
    // Stored even when nothing was granted, which also saves a list that GetCardBackHave widened.
    QVPlayerPrefs::SetString(key, platform::WriteJson(list));
    return granted;
}

// Gives positions, not entries, so a random draw can be mapped back to the list: {"1","0","1","0"}
// gives {1, 3}.
std::vector<int> Unowned(const std::vector<std::string>& list, size_t limit = SIZE_MAX) {
    std::vector<int> out;
    for (size_t i = 0; i < list.size() && i < limit; ++i)
        if (list[i] == "0") out.push_back(static_cast<int>(i));
    return out;
}

// Keeps empty parts, so n separators give n + 1 parts and an empty text gives one empty part; the
// front groups rely on this to keep their places.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

std::string Join(const std::vector<std::string>& parts, char sep) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += sep;
        out += parts[i];
    }
    return out;
}

std::vector<int> GroupIds(const std::string& group) {
    std::vector<int> ids;
    if (group.empty()) return ids;
    for (const std::string& part : Split(group, '|')) {
        try {
            // std::stoi throws on text without a number and on overflow, and reads "12x" as 12.
            ids.push_back(std::stoi(part));
        } catch (const std::exception&) {
            // A part that is no number owns nothing.
        }
    }
    return ids;
}

}  // namespace

std::vector<std::string> CardStyleOwnership::GetCardWinAniHave() {
    return ReadOwned(PrefsKey::Card_Win_Ani, kWinAniDefault, "==cardsWinAni[i]==");
}

bool CardStyleOwnership::SetCardWinAniHave(int index, bool isOpen) {
    return Grant(PrefsKey::Card_Win_Ani, GetCardWinAniHave(), index, isOpen);
}

bool CardStyleOwnership::SetRandomCardWinAniHave(int& index) {
    const auto free = Unowned(GetCardWinAniHave());
    if (free.empty()) {
        index = -1;
        return false;
    }
    // The draw is over places in free, not item indexes, so only unowned items can come up.
    index = free[static_cast<size_t>(GameRandom::Range(0, static_cast<int>(free.size()) - 1))];
    QVLog::Debug("==SetRandomCardWinAniHave==" + std::to_string(index));
    return SetCardWinAniHave(index, true);
}

// A list of six entries gets positions 6 to 10 from the default, all "0"; longer ones are returned
// as stored.
std::vector<std::string> CardStyleOwnership::GetCardBackHave() {
    auto list = ReadOwned(PrefsKey::Card_Back_Style, kCardBackDefault, "==cardsBack[i]==");
    // Lists from before the backs grew to eleven are widened in memory; the next grant stores them wide.
    if (list.size() <= 6)
        for (size_t i = list.size(); i < kCardBackDefault.size(); ++i) list.push_back(kCardBackDefault[i]);
    return list;
}

bool CardStyleOwnership::SetCardBackHave(int index, bool isOpen) {
    return Grant(PrefsKey::Card_Back_Style, GetCardBackHave(), index, isOpen);
}

bool CardStyleOwnership::SetRandomCardBackHave(int& index) {
    const auto list = GetCardBackHave();
    // Only the backs that have a name and a picture can be won; the record's last entries have neither.
    const auto free = Unowned(list, kGrantableBackCount);
    if (free.empty()) {
        index = -1;
        return false;
    }
    index = free[static_cast<size_t>(GameRandom::Range(0, static_cast<int>(free.size()) - 1))];
    QVLog::Error("==SetRandomCardBackHave==" + std::to_string(list.size()) + "==" + std::to_string(index) +
                 "==" + Join(list, ','));
    return SetCardBackHave(index, true);
}

bool CardStyleOwnership::IsCardBackOwned(int index) {
    if (index < 0 || static_cast<size_t>(index) >= kCardBackDefault.size()) return false;
    const auto i = static_cast<size_t>(index);
    if (!QVPlayerPrefs::HasKey(PrefsKey::Card_Back_Style)) return kCardBackDefault[i] == "1";
    try {
        const auto list =
            platform::ReadJson<std::vector<std::string>>(QVPlayerPrefs::GetString(PrefsKey::Card_Back_Style));
        // A position past the end of a short list takes its default, as the widening in
        // GetCardBackHave would give.
        return i < list.size() ? list[i] == "1" : kCardBackDefault[i] == "1";
    } catch (const platform::JsonError&) {
        return kCardBackDefault[i] == "1";
    }
}

std::string CardStyleOwnership::DefaultCardFrontStyleText() {
    std::vector<std::string> ids;
    for (size_t i = 0; i < kDeck; ++i) ids.push_back(std::to_string(i));
    // Group 0 holds ids 0 to 51 and four commas follow, so Split finds five groups, the last four
    // empty.
    return Join(ids, '|') + std::string(kFrontGroups - 1, ',');
}

std::vector<std::vector<int>> CardStyleOwnership::GetCardFrontStyleHaveCount() {
    std::vector<std::vector<int>> groups;
    if (!QVPlayerPrefs::HasKey(PrefsKey::Card_Front_StyleCount)) {
        const std::string text = DefaultCardFrontStyleText();
        QVPlayerPrefs::SetString(PrefsKey::Card_Front_StyleCount, text);
        QVLog::Debug("==GetCardFrontStyleHaveCount==" + text);
    }
    for (const std::string& group : Split(QVPlayerPrefs::GetString(PrefsKey::Card_Front_StyleCount), ','))
        groups.push_back(GroupIds(group));
    return groups;
}

// Only the first group with fewer than 52 ids is considered. On the default text card 7 fills
// group 1, card 9 makes it "7|9", and a second 7 returns false. False also comes back when every
// group is full. The number is stored as given, so the caller must pass a valid card id.
bool CardStyleOwnership::AddCardFrontStyleHaveCount(int num) {
    // Readers make the key; a grant on a fresh store starts from the same default.
    if (!QVPlayerPrefs::HasKey(PrefsKey::Card_Front_StyleCount)) GetCardFrontStyleHaveCount();
    const std::string text = QVPlayerPrefs::GetString(PrefsKey::Card_Front_StyleCount);
    QVLog::Debug("==AddCardFrontStyleHaveCount==" + text);
    auto groups = Split(text, ',');
    for (std::string& group : groups) {
        if (group.empty()) {
            group = std::to_string(num);
            QVPlayerPrefs::SetString(PrefsKey::Card_Front_StyleCount, Join(groups, ','));
            return true;
        }
        const auto ids = GroupIds(group);
        if (ids.size() >= kDeck) continue;
        for (int id : ids)
            if (id == num) return false;
        group += "|" + std::to_string(num);
        QVPlayerPrefs::SetString(PrefsKey::Card_Front_StyleCount, Join(groups, ','));
        return true;
    }
    return false;
}

}  // namespace Tervalo
