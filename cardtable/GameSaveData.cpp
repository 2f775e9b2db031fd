/*
 * Keeps the unfinished game in the preference store as a group of keys and reads it back as one
 * record that is either accepted whole or refused. Piles, card states, deal order, undo records
 * and food marks are stored as JSON text, the rest as plain numbers and strings. Loading parses
 * the keys into a fresh object and then runs Check, which compares the parts with each other.
 * After a failed load, an empty damage text means there was no record, and a filled one says what
 * is wrong with it.
 */
#include "cardtable/GameSaveData.h"

#include <algorithm>

#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "platform/json/Json.h"

namespace Tervalo {

using QVSdk::QVPlayerPrefs;

namespace {

constexpr int kPiles = 15;
constexpr int kCards = 52;

bool AllWithin(const std::vector<int>& values, int lo, int hi) {
    return std::all_of(values.begin(), values.end(), [&](int v) { return v >= lo && v <= hi; });
}

// Puts the key's name in front of the parser's message, so the damage text shows which key could
// not be read.
template <class T>
T Parse(std::string_view key, const std::string& text) {
    try {
        return platform::ReadJson<T>(text);
    } catch (const platform::JsonError& e) {
        throw platform::JsonError(std::string(key) + " is not readable: " + e.what());
    }
}

}  // namespace

void GameSaveData::Save(bool logRecord) const {
    // An object with one of these lists empty has no table to store. Returning here keeps the
    // previous record instead of replacing it with one that Check would refuse.
    if (randomCards.empty() || cardState.empty() || stacks.empty()) return;
    const std::string stacksJson = platform::WriteJson(stacks);
    const std::string stateJson = platform::WriteJson(cardState);
    const std::string randomJson = platform::WriteJson(randomCards);
    const std::string recordsJson = platform::WriteJson(records);
    // Absent marks are written as an empty list, which LoadFromPrefs turns back into no marks.
    const std::string foodJson = platform::WriteJson(cardDogFoodStates.value_or(std::vector<int>{}));
    // All texts are made before the first key is set, so stopping here leaves the previous record
    // whole and not half overwritten.
    if (stacksJson.empty() || stateJson.empty() || randomJson.empty()) return;

    QVPlayerPrefs::SetString(PrefsKey::GameData_Stacks, stacksJson);
    QVPlayerPrefs::SetString(PrefsKey::GameData_CardState, stateJson);
    QVPlayerPrefs::SetString(PrefsKey::GameData_RandomCards, randomJson);
    QVPlayerPrefs::SetString(PrefsKey::GameData_Records, recordsJson);
    QVPlayerPrefs::SetString(PrefsKey::GameData_CardDogFoods, foodJson);
    QVPlayerPrefs::SetInt(PrefsKey::GameData_Win, isWin ? 1 : 0);
    QVPlayerPrefs::SetInt(PrefsKey::GameData_Score, score);
    QVPlayerPrefs::SetInt(PrefsKey::GameData_Step, step);
    QVPlayerPrefs::SetString(PrefsKey::GameData_Time, time);
    // The text holds the day only: a game dated 18:30 comes back dated 00:00 of the same day.
    QVPlayerPrefs::SetString(PrefsKey::GameData_Date, GameDates::ToText(date));
    QVPlayerPrefs::SetInt(PrefsKey::GameData_Type, static_cast<int>(type));
    QVPlayerPrefs::SetInt(PrefsKey::GameData_LevelCode, levelCode);

    if (logRecord)
        QVSdk::QVLog::Debug(std::string(Tag) + " Save \r\n saveStacks = " + stacksJson +
                            "\r\n saveCardState = " + stateJson + "\r\n saveRandomCards = " + randomJson +
                            "\r\n saveCardDogFoodStates = " + foodJson +
                            "\r\n isWin = " + (isWin ? "True" : "False") +
                            "\r\n score = " + std::to_string(score) + "\r\n step = " + std::to_string(step) +
                            "\r\n time = " + time + "\r\n level = " + std::to_string(levelCode) +
                            "\r\n date = " + GameDates::ToText(date) + "\r\n type = " + GameTypeName(type));
    // One flush after the last key, not one for each key.
    QVPlayerPrefs::Save();
}

std::optional<GameSaveData> GameSaveData::Load() {
    std::string damage;
    return Load(damage);
}

std::optional<GameSaveData> GameSaveData::Load(std::string& damage) {
    GameSaveData data;
    if (!data.LoadFromPrefs(damage)) return std::nullopt;
    return data;
}

// Fills this object as it goes, so a false result can leave it partly filled; Load therefore hands
// the object out only on true.
bool GameSaveData::LoadFromPrefs(std::string& damage) {
    damage.clear();
    const std::string stacksText = QVPlayerPrefs::GetString(PrefsKey::GameData_Stacks);
    const std::string stateText = QVPlayerPrefs::GetString(PrefsKey::GameData_CardState);
    const std::string randomText = QVPlayerPrefs::GetString(PrefsKey::GameData_RandomCards);
    const bool anyMain = !stacksText.empty() || !stateText.empty() || !randomText.empty();
    if (stacksText.empty() || stateText.empty() || randomText.empty()) {
        // Part of a record is as bad as a broken one; none at all is simply no record.
        if (anyMain) damage = "a pile, card-state or deal-order key is missing";
        return false;
    }
    try {
        stacks = Parse<std::vector<std::vector<int>>>(PrefsKey::GameData_Stacks, stacksText);
        cardState = Parse<std::vector<int>>(PrefsKey::GameData_CardState, stateText);
        randomCards = Parse<std::vector<int>>(PrefsKey::GameData_RandomCards, randomText);
        // The undo key must exist even when there is nothing to undo, whereas an absent food key
        // just means no marks.
        if (!QVPlayerPrefs::HasKey(PrefsKey::GameData_Records))
            throw platform::JsonError("GameData_Records is missing");
        records = Parse<std::vector<RecordSaveData>>(PrefsKey::GameData_Records,
                                                     QVPlayerPrefs::GetString(PrefsKey::GameData_Records));
        const std::string foodText = QVPlayerPrefs::GetString(PrefsKey::GameData_CardDogFoods);
        if (!foodText.empty())
            cardDogFoodStates = Parse<std::vector<int>>(PrefsKey::GameData_CardDogFoods, foodText);
        // An empty list is what a record without marks writes: no marks, not a list of the wrong length.
        if (cardDogFoodStates && cardDogFoodStates->empty()) cardDogFoodStates.reset();
    } catch (const platform::JsonError& e) {
        damage = e.what();
        return false;
    }
    // These plain values have defaults, so an absent one is not damage: the game counts as not
    // won, with score and step 0 and type Normal.
    isWin = QVPlayerPrefs::GetInt(PrefsKey::GameData_Win, 0) == 1;
    score = QVPlayerPrefs::GetInt(PrefsKey::GameData_Score, 0);
    step = QVPlayerPrefs::GetInt(PrefsKey::GameData_Step, 0);
    levelCode = QVPlayerPrefs::GetInt(PrefsKey::GameData_LevelCode, 0);
    // The cast accepts any number; Check refuses one outside 0 to 2 before the record is handed
    // out.
    type = static_cast<GameType>(QVPlayerPrefs::GetInt(PrefsKey::GameData_Type, 0));
    time = QVPlayerPrefs::GetString(PrefsKey::GameData_Time);
    const std::string dateText = QVPlayerPrefs::GetString(PrefsKey::GameData_Date);
    // Without a date text the object keeps the date it was created with, but a text that is not a
    // real date spoils the whole record.
    if (!dateText.empty()) {
        const auto parsed = GameDates::FromText(dateText);
        if (!parsed) {
            damage = "GameData_Date is not a date: " + dateText;
            return false;
        }
        date = *parsed;
    }
    QVSdk::QVLog::Debug(std::string(Tag) + " Load \r\nsaveStacks = " + stacksText +
                        "\r\n saveCardState = " + stateText + "\r\n saveRandomCards = " + randomText);
    damage = Check();
    return damage.empty();
}

// Returns the first problem found, or an empty text when the record holds together.
// GameLogic::Load indexes cards and piles by these numbers without testing them again, so a new
// field used that way needs its range checked here.
std::string GameSaveData::Check() const {
    if (stacks.size() != kPiles)
        return "the record holds " + std::to_string(stacks.size()) + " piles, not 15";
    // Joining the piles lets one deck test find lost, doubled and unknown cards: 51 cards fail on
    // the count, and card 7 lying on two piles fails as a repeat.
    std::vector<int> onPiles;
    for (const auto& pile : stacks) onPiles.insert(onPiles.end(), pile.begin(), pile.end());
    if (!GameLogic::IsFullDeck(onPiles)) return "the piles do not hold each card 0-51 exactly once";
    if (cardState.size() != kCards || !AllWithin(cardState, 0, 2))
        return "the card states are not 52 values of 0, 1 or 2";
    if (!GameLogic::IsFullDeck(randomCards)) return "the deal order is not each card 0-51 exactly once";
    // Marks are matched to the deal order by position, so the two lists must be equally long.
    if (cardDogFoodStates &&
        (cardDogFoodStates->size() != randomCards.size() || !AllWithin(*cardDogFoodStates, 0, 2)))
        return "the dog-food marks do not match the deal order";
    const int type_ = static_cast<int>(type);
    if (type_ < 0 || type_ > 2) return "the game type " + std::to_string(type_) + " is unknown";
    for (const auto& r : records) {
        // Origins and orders run side by side with cards, so a record of three cards needs three
        // of each. Flips may have any length, even none, but must name cards 0 to 51.
        if (r.cards.empty() || r.origins.size() != r.cards.size() || r.orders.size() != r.cards.size() ||
            !AllWithin(r.cards, 0, kCards - 1) || !AllWithin(r.origins, 0, kPiles - 1) ||
            !AllWithin(r.flips, 0, kCards - 1))
            return "an undo record names cards or piles the table does not have";
    }
    return {};
}

// Lists the same twelve keys that Save writes. A key added there belongs here too, or it would
// outlive its record and be read along with the next one. Nothing is flushed here.
void GameSaveData::Delete() {
    for (auto key : {PrefsKey::GameData_Stacks, PrefsKey::GameData_CardState, PrefsKey::GameData_RandomCards,
                     PrefsKey::GameData_Records, PrefsKey::GameData_CardDogFoods, PrefsKey::GameData_Win,
                     PrefsKey::GameData_Score, PrefsKey::GameData_Step, PrefsKey::GameData_Time,
                     PrefsKey::GameData_Date, PrefsKey::GameData_Type, PrefsKey::GameData_LevelCode})
        QVPlayerPrefs::DeleteKey(key);
}

}  // namespace Tervalo
