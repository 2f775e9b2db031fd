#pragma once
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "deals/Level.h"
#include "platform/scene/Component.h"

namespace platform {
class Database;
}

namespace Tervalo {

// The packaged deal database, opened read-only when the component wakes. It sits on the scene object tagged
// "LevelDBManager"; the scene chooses the file by resource path. A missing or unreadable file is one error
// line, and every query then answers no rows.
class LevelDBManager : public platform::Component {
public:
    static constexpr std::string_view Tag = "LevelDBManager";
    static constexpr std::string_view DefaultResource = "level";

    explicit LevelDBManager(std::string resourcePath = std::string(DefaultResource));
    ~LevelDBManager() override;

    void Awake() override;
    void OnDestroy() override;

    bool IsOpen() const { return db_ != nullptr; }
    const std::string& resourcePath() const { return resourcePath_; }

    // Runs one statement whose "?" parameters take the integers in order, and gives its rows as deal
    // records filled by column name (Id, Code, Step, Cards, Active). A failing statement is an error line
    // and no rows.
    std::vector<Level> Query(std::string_view sql, std::initializer_list<int64_t> params = {},
                             size_t maxRows = std::numeric_limits<size_t>::max());

private:
    std::string resourcePath_;
    std::unique_ptr<platform::Database> db_;
};

}  // namespace Tervalo
