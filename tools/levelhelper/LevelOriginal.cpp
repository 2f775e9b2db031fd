/*
 * Parses a deal's stored move tokens and gives a short text form of the deal.
 */
#include "LevelOriginal.h"

namespace Tervalo {

std::vector<MoveRecord> LevelOriginal::GetMoveRecords() const {
    std::vector<MoveRecord> records;
    // A malformed number in one token ends the whole call with an exception.
    for (const auto& m : moves)
        if (auto r = MoveRecord::Parse(m)) records.push_back(*r);
    return records;
}

std::string LevelOriginal::ToString() const {
    return "Id:" + std::to_string(id) + ", Setp:" + std::to_string(steps);
}

}  // namespace Tervalo
