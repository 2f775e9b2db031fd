#pragma once
// Small deal databases for the tests, written with SQLite directly in the shape the game ships.
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dealtest {

struct Row {
    int id = 0;
    int code = 0;
    std::optional<std::string> cards;
    int active = 1;
    int step = 0;
};

// A valid deal that differs per row: the deck rotated by the row id.
inline std::string DeckFor(int id) {
    std::string text;
    for (int k = 0; k < 52; ++k) {
        if (k) text += ",";
        text += std::to_string((k + id) % 52);
    }
    return text;
}

// Codes are far from row ids so that mixing the two shows.
inline int CodeFor(int table, int id) {
    return table * 100000 + id * 7;
}

// Rows 1..count, all active, with codes CodeFor(mode, id).
inline std::vector<Row> Rows(int mode, int count) {
    std::vector<Row> rows;
    rows.reserve(static_cast<size_t>(count));
    for (int id = 1; id <= count; ++id) rows.push_back({id, CodeFor(mode, id), DeckFor(id), 1, 50 + id % 40});
    return rows;
}

inline void Exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(message + " in " + sql);
    }
}

// Writes a database with the given tables ("Level_1" -> rows), columns as the converter declares them.
inline void WriteDatabase(const std::filesystem::path& file,
                          const std::map<std::string, std::vector<Row>>& tables) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot create fixture database");
    Exec(db, "BEGIN");
    for (const auto& [name, rows] : tables) {
        Exec(db, "CREATE TABLE \"" + name +
                     "\" (\"Id\" INTEGER PRIMARY KEY, \"Code\" INTEGER NOT NULL, \"Step\" INTEGER NOT NULL, "
                     "\"Cards\" TEXT, \"Active\" INTEGER NOT NULL DEFAULT 1)");
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(
            db,
            ("INSERT INTO \"" + name + "\" (Id, Code, Step, Cards, Active) VALUES (?, ?, ?, ?, ?)").c_str(),
            -1, &insert, nullptr);
        for (const Row& row : rows) {
            sqlite3_bind_int(insert, 1, row.id);
            sqlite3_bind_int(insert, 2, row.code);
            sqlite3_bind_int(insert, 3, row.step);
            if (row.cards) {
                sqlite3_bind_text(insert, 4, row.cards->c_str(), -1, SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_null(insert, 4);
            }
            sqlite3_bind_int(insert, 5, row.active);
            if (sqlite3_step(insert) != SQLITE_DONE) throw std::runtime_error("fixture insert failed");
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
    }
    Exec(db, "COMMIT");
    sqlite3_close(db);
}

}  // namespace dealtest
