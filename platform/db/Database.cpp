#include "platform/db/Database.h"

#include <sqlite3.h>

namespace platform {

std::unique_ptr<Database> Database::OpenReadOnly(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw DbError("database file not found: " + file.string());
    // SQLite would take an empty file for an empty database; read-only, that is never what was meant.
    if (std::filesystem::file_size(file, ec) == 0) throw DbError("database file is empty: " + file.string());
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        throw DbError("cannot open database " + file.string() + ": " + message);
    }
    std::unique_ptr<Database> out(new Database(db, file));
    try {
        // SQLite reads the header lazily; touching the schema tells a damaged or foreign file now.
        out->Prepare("SELECT count(*) FROM sqlite_master").Step();
    } catch (const DbError& e) {
        throw DbError("cannot read database " + file.string() + ": " + e.what());
    }
    return out;
}

Database::~Database() {
    sqlite3_close(db_);
}

Statement Database::Prepare(std::string_view sql) {
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        throw DbError(std::string(sqlite3_errmsg(db_)) + " in: " + std::string(sql));
    }
    if (!stmt) throw DbError("empty statement: " + std::string(sql));
    return Statement(stmt);
}

}  // namespace platform
