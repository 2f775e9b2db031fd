/*
 * Turns two designer files into sorted rows, writes them to a fresh SQLite file in the work
 * folder, reads them back for comparison and renames that file over the packaged database. Convert
 * runs the steps in a fixed order: the lists must be loaded before the tables are filled, and the
 * check needs both the lists and the open connection. A step that fails throws, and Convert turns
 * the exception into a message after removing the working file.
 */
#include "LevelHelper.h"

#include <sqlite3.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>

#include "LevelOriginal.h"
#include "foundation/QVLog.h"
#include "platform/json/Json.h"

namespace Tervalo {

namespace {

// The deal builder skips this same number when it picks candidates, so the two constants must stay
// equal.
constexpr int kShuffledDealCode = 709394;

std::string ReadMaybeCompressed(const std::filesystem::path& path) {
    gzFile f = gzopen(path.string().c_str(), "rb");  // reads plain files as they are
    if (!f) throw std::runtime_error("cannot open designer file " + path.string());
    std::string text;
    std::array<char, 1 << 16> buf;
    int n;
    while ((n = gzread(f, buf.data(), static_cast<unsigned>(buf.size()))) > 0)
        text.append(buf.data(), static_cast<size_t>(n));
    // gzread gives 0 at the end of the data and a negative count on an error, so the last n tells
    // the two apart. It is looked at before the close and thrown on after it, so a failed read
    // does not leak the handle.
    bool failed = n < 0;
    gzclose(f);
    if (failed) throw std::runtime_error("cannot read designer file " + path.string());
    return text;
}

// Ids keep their list order and get no spaces: 3, 0, 51 gives "3,0,51". A full deal takes 145
// characters, 94 digits and 51 commas.
std::string JoinCards(const std::vector<int>& cards) {
    std::string s;
    for (size_t i = 0; i < cards.size(); ++i) {
        if (i) s += ',';
        s += std::to_string(cards[i]);
    }
    return s;
}

void CheckDeal(const LevelOriginal& d) {
    std::array<bool, 52> seen{};
    bool ok = d.cards.size() == 52;
    for (int c : d.cards) {
        // The range test must come first, because it guards the index into seen. With 52 entries,
        // none out of range and none repeated, each id occurs exactly once.
        if (c < 0 || c > 51 || seen[static_cast<size_t>(c)])
            ok = false;
        else
            seen[static_cast<size_t>(c)] = true;
    }
    if (!ok)
        throw std::runtime_error("deal " + std::to_string(d.id) + " is not 52 distinct card ids 0 to 51");
    if (d.id == kShuffledDealCode) throw std::runtime_error("deal code 709394 is the shuffled-deal code");
}

}  // namespace

bool LevelHelper::Convert(const Settings& settings, std::string* error) {
    LevelHelper helper(settings);
    try {
        helper.Start();
        helper.OpenWorkingDatabase();
        helper.BulidLevelTable();
        helper.Check();
        helper.QueryAll();
        return true;
    } catch (const std::exception& e) {
        helper.Abandon();
        if (error) *error = e.what();
        return false;
    }
}

LevelHelper::LevelHelper(Settings settings) : settings_(std::move(settings)) {}

LevelHelper::~LevelHelper() {
    Close();
}

// Clearing the pointer makes a repeated call harmless: the destructor closes again after QueryAll
// or Abandon has already done so.
void LevelHelper::Close() {
    if (dbManager_) sqlite3_close(dbManager_);
    dbManager_ = nullptr;
}

void LevelHelper::Abandon() {
    // Closed first, because some systems refuse to delete an open file. The removal takes an error
    // code, so a file that was never created does not raise a second exception inside Convert's
    // handler.
    Close();
    std::error_code ec;
    std::filesystem::remove(WorkingFile(), ec);
}

// Both files are read before either list grows, so a bad second file leaves both lists untouched.
// Rows are appended, so a second call on the same object would add the deals again.
void LevelHelper::LoadLevelOriginData() {
    auto one = GetLevelFromFile(settings_.levelFile_1);
    auto three = GetLevelFromFile(settings_.levelFile_3);
    levelList_1.insert(levelList_1.end(), one.begin(), one.end());
    levelList_3.insert(levelList_3.end(), three.begin(), three.end());
    QVSdk::QVLog::Debug("LoadLevelOriginData! " + std::to_string(levelList_1.size()) + " " +
                        std::to_string(levelList_3.size()));
}

std::vector<LevelOriginal> LevelHelper::ReadDesignerFile(const std::filesystem::path& path) {
    return platform::ReadJson<std::vector<LevelOriginal>>(ReadMaybeCompressed(path));
}

std::vector<Level> LevelHelper::GetLevelFromFile(const std::filesystem::path& path) {
    auto deals = ReadDesignerFile(path);
    // Codes have to be unique within one file; the two files are not compared with each other.
    std::set<int> codes;
    for (const auto& d : deals) {
        CheckDeal(d);
        if (!codes.insert(d.id).second)
            throw std::runtime_error("deal code " + std::to_string(d.id) + " appears twice");
    }
    // The code breaks ties, so a rebuild numbers the rows the same way.
    std::sort(deals.begin(), deals.end(), [](const LevelOriginal& a, const LevelOriginal& b) {
        if (a.difficultyRate != b.difficultyRate) return a.difficultyRate < b.difficultyRate;
        if (a.steps != b.steps) return a.steps < b.steps;
        // Codes are known to be distinct by now, so no two deals compare equal and the unstable
        // std::sort has just one possible result.
        return a.id < b.id;
    });
    std::vector<Level> rows;
    rows.reserve(deals.size());
    for (const auto& d : deals) {
        // Id is left alone here: the database assigns it on insertion, so the order of this list
        // decides it.
        Level level;
        level.Code = d.id;
        level.Step = d.steps;
        level.Cards = JoinCards(d.cards);
        level.Active = 1;
        rows.push_back(std::move(level));
    }
    return rows;
}

void LevelHelper::OpenWorkingDatabase() {
    Close();
    std::filesystem::create_directories(settings_.workFolder);
    std::error_code ec;
    std::filesystem::remove(WorkingFile(), ec);
    if (sqlite3_open_v2(WorkingFile().string().c_str(), &dbManager_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // A failed open usually still hands back a handle, which holds the message and has to be
        // closed. The text is therefore copied before Close; a null handle means SQLite could not
        // allocate one.
        std::string why = dbManager_ ? sqlite3_errmsg(dbManager_) : "out of memory";
        Close();
        throw std::runtime_error("cannot create " + WorkingFile().string() + ": " + why);
    }
}

void LevelHelper::Exec(const std::string& sql) {
    if (!dbManager_) throw std::runtime_error("no working database");
    char* err = nullptr;
    if (sqlite3_exec(dbManager_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::string why = err ? err : "unknown error";
        // SQLite allocated the message, so it is copied into why before being released here.
        sqlite3_free(err);
        throw std::runtime_error(why + " in: " + sql);
    }
}

void LevelHelper::BulidLevelTable() {
    CreateTable_Query("Level_1");
    CreateTable_Query("Level_3");
    InsertLevel();
}

void LevelHelper::CreateTable_Query(const std::string& tableName) {
    // In SQLite an INTEGER PRIMARY KEY is the row number itself, so a new table counts 1, 2, 3 as
    // rows go in. The length in varchar(305) is not enforced.
    std::string sql = "CREATE TABLE \"" + tableName +
                      "\" (\"Id\" INTEGER PRIMARY KEY, \"Code\" INTEGER NOT NULL, \"Step\" INTEGER NOT NULL, "
                      "\"Cards\" varchar(305) NOT NULL, \"Active\" INTEGER NOT NULL DEFAULT 1)";
    QVSdk::QVLog::Debug("sqlCreate: " + sql);
    Exec("BEGIN");
    try {
        Exec(sql);
        Exec("COMMIT");
    } catch (...) {
        // Sent directly rather than through Exec, which could throw and replace the exception
        // being passed on.
        sqlite3_exec(dbManager_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void LevelHelper::InsertLevel() {
    InsertInfo("Level_1", levelList_1);
    InsertInfo("Level_3", levelList_3);
}

void LevelHelper::InsertInfo(const std::string& tableName, const std::vector<Level>& levels) {
    std::string sql = "INSERT INTO " + tableName + " (Code, Cards, Active, Step) VALUES (?, ?, ?, ?)";
    QVSdk::QVLog::Debug("sqlInsert : " + sql);
    // One transaction for the whole list: the table gets all its rows or none, and SQLite need not
    // commit after each one.
    Exec("BEGIN");
    sqlite3_stmt* st = nullptr;
    try {
        if (sqlite3_prepare_v2(dbManager_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(dbManager_)) + " in: " + sql);
        for (const auto& l : levels) {
            sqlite3_bind_int(st, 1, l.Code);
            const std::string cards = l.Cards.value_or("");
            // The string lives for one pass of the loop, so SQLITE_TRANSIENT has SQLite take its
            // own copy.
            sqlite3_bind_text(st, 2, cards.c_str(), static_cast<int>(cards.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(st, 3, l.Active);
            sqlite3_bind_int(st, 4, l.Step);
            if (sqlite3_step(st) != SQLITE_DONE)
                throw std::runtime_error(std::string(sqlite3_errmsg(dbManager_)) + " in: " + sql);
            // A statement that has run must be reset before new values can be bound to it.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        // If COMMIT throws, the handler finalizes st again; on a null pointer that does nothing.
        st = nullptr;
        Exec("COMMIT");
    } catch (...) {
        sqlite3_finalize(st);
        sqlite3_exec(dbManager_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::vector<Level> LevelHelper::Query(const std::string& tableName) {
    std::vector<Level> rows;
    // Without a connection the result is an empty list, not an error, so callers must query before
    // Close.
    if (!dbManager_) return rows;
    std::string sql = "SELECT W.Id, W.Code, W.Step, W.Cards, W.Active FROM " + tableName + " W ORDER BY W.Id";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(dbManager_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sqlite3_errmsg(dbManager_)) + " in: " + sql);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        Level r;
        r.Id = sqlite3_column_int(st, 0);
        r.Code = sqlite3_column_int(st, 1);
        r.Step = sqlite3_column_int(st, 2);
        const unsigned char* text = sqlite3_column_text(st, 3);
        r.Cards = text ? reinterpret_cast<const char*>(text) : "";
        r.Active = sqlite3_column_int(st, 4);
        rows.push_back(std::move(r));
    }
    sqlite3_finalize(st);
    // Any code but SQLITE_ROW ends the loop. Only SQLITE_DONE means the rows are complete;
    // otherwise an error would pass for a shorter table.
    if (rc != SQLITE_DONE) throw std::runtime_error("query failed: " + sql);
    return rows;
}

void LevelHelper::Check() {
    auto same = [&](const std::string& table, const std::vector<Level>& want) {
        auto got = Query(table);
        if (got.size() != want.size())
            throw std::runtime_error(table + " holds " + std::to_string(got.size()) + " rows, not " +
                                     std::to_string(want.size()));
        for (size_t i = 0; i < got.size(); ++i) {
            const auto& g = got[i];
            const auto& w = want[i];
            // Rows come back in Id order, so index 0 must carry Id 1, index 1 Id 2 and so on
            // without gaps.
            if (g.Id != static_cast<int>(i) + 1 || g.Code != w.Code || g.Step != w.Step ||
                g.Cards != w.Cards || g.Active != w.Active)
                throw std::runtime_error(table + " row " + std::to_string(i + 1) +
                                         " does not match its deal");
        }
    };
    same("Level_1", levelList_1);
    same("Level_3", levelList_3);
}

void LevelHelper::QueryAll() {
    QVSdk::QVLog::Debug("list_1 : " + std::to_string(Query("Level_1").size()));
    QVSdk::QVLog::Debug("list_3 : " + std::to_string(Query("Level_3").size()));
    // The counts above need the connection, while the rename below needs the file finished and no
    // longer held open.
    Close();
    const auto src = WorkingFile();
    if (!std::filesystem::exists(src)) {
        QVSdk::QVLog::Debug("file not exists srcFilename : " + src.string());
        return;
    }
    const auto& dst = settings_.packagedDatabase;
    // One rename replaces the old file, so there is never a moment without a packaged database.
    if (std::filesystem::exists(dst)) QVSdk::QVLog::Debug("delete : " + dst.string());
    // A rename cannot cross file systems, so the work folder must share one with the packaged
    // database. Otherwise this throws and the old database stays.
    std::filesystem::rename(src, dst);
    if (std::filesystem::exists(dst)) QVSdk::QVLog::Debug("move success : " + dst.string());
}

}  // namespace Tervalo
