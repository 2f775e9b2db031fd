#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/db/Statement.h"

struct sqlite3;

namespace platform {

// A failure of the database layer: the file cannot be opened or read, or a statement fails.
struct DbError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A read-only SQLite database file. Opening never creates a file: a missing or unreadable file is a
// DbError, so a packaged database that did not ship cannot turn into an empty one.
class Database {
public:
    // Opens the file and reads its schema once, so an empty file or one that is not a database fails here,
    // not at the first query.
    static std::unique_ptr<Database> OpenReadOnly(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Compiles one statement; values go in through Statement::Bind, never into the text.
    Statement Prepare(std::string_view sql);
    const std::filesystem::path& file() const { return file_; }

private:
    Database(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {}
    sqlite3* db_;
    std::filesystem::path file_;
};

}  // namespace platform
