/*
 * Wraps one sqlite3_stmt that this object alone owns and finalizes. Values are bound first, Step
 * then moves from row to row, and the column getters read the row it stopped on. Failures of Bind
 * and Step go through Check, which turns them into DbError.
 */
#include "platform/db/Statement.h"

#include <sqlite3.h>

#include <utility>

#include "platform/db/Database.h"

namespace platform {

// The source is left with a null handle, which sqlite3_finalize ignores, so its destructor does
// nothing.
Statement::Statement(Statement&& other) noexcept : stmt_(std::exchange(other.stmt_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

void Statement::Check(int rc, const char* what) const {
    if (rc == SQLITE_OK) return;
    // The message is read from the connection, so the Database must still be open.
    throw DbError(std::string(what) + ": " + sqlite3_errmsg(sqlite3_db_handle(stmt_)));
}

Statement& Statement::Bind(int index, int64_t value) {
    Check(sqlite3_bind_int64(stmt_, index, value), "bind");
    return *this;
}

bool Statement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Check(rc, "step");
    return false;
}

void Statement::Reset() {
    // The result is ignored because it repeats the failure of the last step, which Step has
    // already thrown.
    sqlite3_reset(stmt_);
}

int Statement::ColumnCount() const {
    return sqlite3_column_count(stmt_);
}

std::string Statement::ColumnName(int column) const {
    const char* name = sqlite3_column_name(stmt_, column);
    return name ? name : "";
}

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

int64_t Statement::ColumnInt(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

std::string Statement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // Asked after the text, since fetching the text may convert the value and change its size. The
    // explicit size also keeps zero bytes inside the text.
    const int bytes = sqlite3_column_bytes(stmt_, column);
    return text ? std::string(text, static_cast<size_t>(bytes)) : std::string();
}

}  // namespace platform
