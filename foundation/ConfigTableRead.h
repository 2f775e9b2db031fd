#pragma once
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/QVLog.h"

namespace Tervalo {

// Reads a configuration table for a holder that must come up even without it: a table that cannot be
// read is one error line naming it and the reader's text, and the holder keeps an empty table (no
// missions, no chests, no food levels, no style prices), so the pet data manager and the game still start.
template <class Row, class Reader>
std::vector<Row> ReadTableOrEmpty(std::string_view path, Reader read) {
    try {
        return read(path);
    } catch (const std::exception& e) {
        QVSdk::QVLog::Error("table " + std::string(path) + " cannot be read: " + e.what());
        return {};
    }
}

}  // namespace Tervalo
