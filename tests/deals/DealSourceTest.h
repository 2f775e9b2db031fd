#pragma once
// The deal source started as the game scene starts it, over a fixture database and a store file of the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DealFixture.h"
#include "deals/LevelDBManager.h"
#include "deals/LevelManager.h"
#include "gamescene/scene/TableDoors.h"
#include "platform/prefs/PrefStore.h"
#include "platform/res/Resources.h"
#include "platform/scene/World.h"
#include "profile/PlayerManager.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace dealtest {

constexpr int kRows1 = 6640;
constexpr int kRows3 = 5158;

// Tables of the shipped sizes, written once and copied into each test that needs them.
inline const std::filesystem::path& ShippedSizeDatabase() {
    static testsupport::TempDir dir;
    static const std::filesystem::path file = [] {
        auto path = dir / "level.bytes";
        WriteDatabase(path, {{"Level_1", Rows(1, kRows1)}, {"Level_3", Rows(3, kRows3)}});
        return path;
    }();
    return file;
}

class DealSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        roots_ = platform::Resources::Roots();
        platform::Resources::SetRoots({assets.path()});
        platform::PrefStore::Instance().Open(PrefsFile());
        // The catalogue reads the player's counters through its door; the profile provides them.
        Tervalo::TableDoors::Install();
    }
    void TearDown() override {
        platform::World::Reset();
        platform::PrefStore::Instance().Reset();
        platform::Resources::SetRoots(roots_);
    }

    std::filesystem::path PrefsFile() const { return data / "prefs.json"; }
    void UseShippedSizes() { std::filesystem::copy_file(ShippedSizeDatabase(), assets / "level.bytes"); }
    void UseTables(const std::map<std::string, std::vector<Row>>& tables) {
        WriteDatabase(assets / "level.bytes", tables);
    }

    // The game scene puts the database object up first; the deal source finds it by its tag.
    Tervalo::LevelManager& Start(uint32_t seed = 1) {
        auto* object = platform::World::Instance().CreateObject("LevelDB");
        object->SetTag("LevelDBManager");
        object->AddComponent<Tervalo::LevelDBManager>();
        auto& manager = Tervalo::LevelManager::Instance();
        manager.SetRandomSeed(seed);
        return manager;
    }
    // Ends the app (its objects are destroyed, the store flushed) and starts it again over the same file.
    Tervalo::LevelManager& Restart(uint32_t seed = 1) {
        platform::World::Reset();
        EXPECT_TRUE(platform::PrefStore::Instance().Flush());
        platform::PrefStore::Instance().Open(PrefsFile());
        return Start(seed);
    }

    static std::string Stored(int mode) {
        return platform::PrefStore::Instance().GetString("Dog_PlayedLevelCode_" + std::to_string(mode),
                                                         "<absent>");
    }
    static void Store(int mode, const std::string& text) {
        platform::PrefStore::Instance().SetString("Dog_PlayedLevelCode_" + std::to_string(mode), text);
    }
    static void SetClassicGames(int n) { Tervalo::PlayerManager::Instance().ClassicPlayTime = n; }

    // A QVLog line of the given level that ends with the text.
    bool Logged(platform::LogLevel level, const std::string& text) const {
        for (const auto& line : log.lines)
            if (line.level == level && line.text.ends_with("[qvsdk] " + text)) return true;
        return false;
    }

    testsupport::WorldFixtureGuard world;
    testsupport::TempDir assets;
    testsupport::TempDir data;
    testsupport::LogCapture log;

private:
    std::vector<std::filesystem::path> roots_;
};

}  // namespace dealtest
