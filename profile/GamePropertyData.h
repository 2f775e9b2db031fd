#pragma once
#include <cstdint>
#include <optional>

namespace Tervalo {

// The player's prop inventory: magic wands, hints and undos owned, each prop's state for the deal in play,
// and the lifetime totals got and used. Stored as one JSON object under "GameData_GamePropertyData", the
// members in declaration order. Every grant and spend goes through AddMagic, AddHint and AddCancel, which
// keep the totals and feed the prop analytics; nothing here writes the store until the data manager saves.
struct GamePropertyData {
    // States of a prop for the deal in play: 2 normal (a use spends one), 1 unlimited, 0 banned.
    int32_t MagicPropertyState = 2;
    int32_t HintPropertyState = 2;
    int32_t UndoPropertyState = 2;
    int32_t HintNumber = 0;
    int32_t MagicNumber = 0;
    int32_t UndoNumber = 0;
    int32_t TotalGetMagic = 0;
    int32_t TotalGetHint = 0;
    int32_t TotalGetCancel = 0;
    int32_t TotalUseMagic = 0;
    int32_t TotalUseHint = 0;
    int32_t TotalUseCancel = 0;

    // A new player's counts.
    static constexpr int32_t InitialMagicCount = 2;
    static constexpr int32_t InitialHintCount = 10;
    static constexpr int32_t InitialUndoCount = 10;
    // What one rewarded video of the in-game bar grants.
    static constexpr int32_t RewardAdsAddMagicCount = 2;
    static constexpr int32_t RewardAdsAddHintCount = 2;
    static constexpr int32_t RewardAdsAddUndoCount = 5;

    // The stored record, or a new player's (an absent or unreadable text, which logs one error line and
    // stays stored until the next save). The three states always read 2: they never survive a restart.
    static GamePropertyData LoadData();
    // Writes the record without flushing; nothing for a missing record.
    static void SaveData(const std::optional<GamePropertyData>& record);

    // Add a signed number of one prop (positive gains, negative spends); the count has no floor (callers
    // test it before they spend). Counts and totals stop at the 32-bit limits.
    void AddMagic(int32_t number);
    void AddHint(int32_t number);
    void AddCancel(int32_t number);

    template <class V>
    void Fields(V& v) {
        v("MagicPropertyState", MagicPropertyState);
        v("HintPropertyState", HintPropertyState);
        v("UndoPropertyState", UndoPropertyState);
        v("HintNumber", HintNumber);
        v("MagicNumber", MagicNumber);
        v("UndoNumber", UndoNumber);
        v("TotalGetMagic", TotalGetMagic);
        v("TotalGetHint", TotalGetHint);
        v("TotalGetCancel", TotalGetCancel);
        v("TotalUseMagic", TotalUseMagic);
        v("TotalUseHint", TotalUseHint);
        v("TotalUseCancel", TotalUseCancel);
    }
};

}  // namespace Tervalo
