#pragma once
// One solved deal of a designer deal file.
#include <string>
#include <vector>

#include "MoveRecord.h"

namespace Tervalo {

struct LevelOriginal {
    int id = 0;
    int difficulty = 0;
    std::vector<int> cards;
    int steps = 0;
    std::vector<std::string> moves;
    int difficultyRate = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("difficulty", difficulty);
        v("cards", cards);
        v("steps", steps);
        v("moves", moves);
        v("difficultyRate", difficultyRate);
    }

    // The parsed tokens in order; tokens that give nothing are left out.
    std::vector<MoveRecord> GetMoveRecords() const;
    std::string ToString() const;
};

}  // namespace Tervalo
