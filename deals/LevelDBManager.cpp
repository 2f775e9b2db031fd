/*
 * Maps result rows onto Level records by column name, so a statement may select its columns in any
 * order. The open database is the shared state: Awake sets it, OnDestroy drops it and Query tests
 * it first. Database errors are caught and logged here, so callers see just an empty result.
 */
#include "deals/LevelDBManager.h"

#include <strings.h>

#include "foundation/QVLog.h"
#include "platform/db/Database.h"
#include "platform/res/Resources.h"

namespace Tervalo {
namespace {
// Letter case is ignored, so "id" and "Id" fill the same field.
bool SameName(const std::string& column, const char* field) {
    return strcasecmp(column.c_str(), field) == 0;
}

void FillColumn(Level& level, const platform::Statement& row, int column) {
    const std::string name = row.ColumnName(column);
    const auto asInt = [&] { return static_cast<int>(row.ColumnInt(column)); };
    if (SameName(name, "Id")) {
        level.Id = asInt();
    } else if (SameName(name, "Code")) {
        level.Code = asInt();
    } else if (SameName(name, "Step")) {
        level.Step = asInt();
    } else if (SameName(name, "Active")) {
        level.Active = asInt();
    } else if (SameName(name, "Cards")) {
        // A NULL becomes an absent value, kept distinct from empty text.
        if (row.IsNull(column)) {
            level.Cards.reset();
        } else {
            level.Cards = row.ColumnText(column);
        }
    }
}
}  // namespace

LevelDBManager::LevelDBManager(std::string resourcePath) : resourcePath_(std::move(resourcePath)) {}

// Defined here because unique_ptr needs the complete Database type to delete it.
LevelDBManager::~LevelDBManager() = default;

void LevelDBManager::Awake() {
    const auto file = platform::Resources::Resolve(resourcePath_);
    if (!file) {
        QVSdk::QVLog::Error("[LevelDB] deal database \"" + resourcePath_ +
                            "\" not found; deals will be shuffled");
        return;
    }
    try {
        db_ = platform::Database::OpenReadOnly(*file);
    } catch (const platform::DbError& e) {
        QVSdk::QVLog::Error(std::string("[LevelDB] deal database unusable; deals will be shuffled: ") +
                            e.what());
    }
}

void LevelDBManager::OnDestroy() {
    db_.reset();
}

std::vector<Level> LevelDBManager::Query(std::string_view sql, std::initializer_list<int64_t> params,
                                         size_t maxRows) {
    std::vector<Level> rows;
    if (!db_) return rows;  // reported once, when opening failed
    try {
        auto statement = db_->Prepare(sql);
        // SQL parameters are numbered from 1.
        int index = 1;
        for (int64_t value : params) statement.Bind(index++, value);
        // The limit is tested before stepping, so a maxRows of 1 never fetches a second row.
        while (rows.size() < maxRows && statement.Step()) {
            Level level;
            for (int c = 0; c < statement.ColumnCount(); ++c) FillColumn(level, statement, c);
            rows.push_back(std::move(level));
        }
    } catch (const platform::DbError& e) {
        QVSdk::QVLog::Error(std::string("[LevelDB] query failed: ") + e.what());
        // Drops rows read before the failure, so a partial result is never returned.
        rows.clear();
    }
    return rows;
}

}  // namespace Tervalo
