#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace platform {

// One compiled statement of a Database. Parameters are numbered from 1 as in "?1"; columns from 0.
class Statement {
public:
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    Statement& Bind(int index, int64_t value);
    // Advances to the next row: true while a row is there, false at the end; a failure throws DbError.
    bool Step();
    // Back to before the first row, keeping the bound values.
    void Reset();

    int ColumnCount() const;
    std::string ColumnName(int column) const;
    bool IsNull(int column) const;
    int64_t ColumnInt(int column) const;
    std::string ColumnText(int column) const;

private:
    friend class Database;
    explicit Statement(sqlite3_stmt* stmt) : stmt_(stmt) {}
    void Check(int rc, const char* what) const;
    sqlite3_stmt* stmt_;
};

}  // namespace platform
