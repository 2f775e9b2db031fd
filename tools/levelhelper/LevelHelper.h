#pragma once
// The developer-side converter: designer deal files -> the deal tables "Level_1" and "Level_3" of an
// SQLite database, easiest deal first, which then replaces the packaged deal database.
#include <filesystem>
#include <string>
#include <vector>

#include "LevelOriginal.h"
#include "deals/Level.h"

struct sqlite3;

namespace Tervalo {

class LevelHelper {
public:
    // Where the tool reads and writes; on the developer's machine these come from the command line.
    struct Settings {
        std::filesystem::path levelFile_1;       // draw-one designer file
        std::filesystem::path levelFile_3;       // draw-three designer file
        std::filesystem::path workFolder;        // holds the working database while it is built
        std::filesystem::path packagedDatabase;  // the game's "level.bytes"
    };

    // The whole run: read, build and check in the work folder, then move into place. On failure the working
    // file is removed, the packaged database is left as it was, and the reason is given.
    static bool Convert(const Settings& settings, std::string* error);

    explicit LevelHelper(Settings settings);
    ~LevelHelper();
    LevelHelper(const LevelHelper&) = delete;
    LevelHelper& operator=(const LevelHelper&) = delete;

    void Start() { LoadLevelOriginData(); }
    void LoadLevelOriginData();
    // The deals of a designer file (plain or gzip-compressed JSON), in file order; throws when it cannot be
    // read or parsed.
    static std::vector<LevelOriginal> ReadDesignerFile(const std::filesystem::path& path);
    // Reads a designer file and gives its deals as rows, easiest first:
    // by difficulty rate, then by solution length, then by deal code. Throws on an unreadable file or a deal
    // that is not 52 distinct card ids.
    static std::vector<Level> GetLevelFromFile(const std::filesystem::path& path);

    // Opens a fresh working database (a stale one from a failed run is removed first).
    void OpenWorkingDatabase();
    void BulidLevelTable();
    void CreateTable_Query(const std::string& tableName);
    void InsertLevel();
    void InsertInfo(const std::string& tableName, const std::vector<Level>& levels);
    std::vector<Level> Query(const std::string& tableName);
    // Reads both tables back and throws unless they hold exactly the converted deals, in order.
    void Check();
    // Counts the rows, closes the working database and moves it over the packaged one in a single rename.
    void QueryAll();
    void DropTable() {}

    std::filesystem::path WorkingFile() const { return settings_.workFolder / "myLevel.sqlite"; }
    // Closes the connection and removes the working file, after a failure.
    void Abandon();

    std::vector<Level> levelList_1;
    std::vector<Level> levelList_3;

private:
    void Exec(const std::string& sql);
    void Close();

    Settings settings_;
    sqlite3* dbManager_ = nullptr;
};

}  // namespace Tervalo
