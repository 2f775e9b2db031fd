#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "platform/prefs/PrefStore.h"
#include "platform/res/Resources.h"
#include "platform/scene/World.h"
#include "platform/time/LocalClock.h"
#include "profile/DogGameDataManager.h"
#include "profile/UIMenuRefreshAddPropertyData.h"
#include "services/MyGameAnalytics.h"
#include "support/Frames.h"
#include "support/TempDir.h"

namespace pettest {

using namespace std::chrono;

inline std::string Data(const std::string& sub = "") {
    return std::string(KLONDIKE_TEST_DATA) + "/petrooms" + (sub.empty() ? "" : "/" + sub);
}

// The pet data on the small tables of tests/data/petrooms (two food levels: 5 food for one magic wand, 8 for
// 50 coins), a data folder of its own and the clock at 10:00 on 5 January 2026.
class PetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        UseTables(Data());
        platform::PrefStore::Instance().Open(file());
        platform::LocalClock::Set(local_days{2026y / January / 5} + 10h);
        Tervalo::MyGameAnalytics::ClearSent();
    }
    void TearDown() override {
        platform::LocalClock::UseSystem();
        platform::PrefStore::Instance().Reset();
        UseTables(KLONDIKE_ASSETS_DIR, KLONDIKE_GENERATED_DIR);
    }
    static void UseTables(const std::filesystem::path& root, const std::filesystem::path& second = {}) {
        platform::Resources::ClearCache();
        if (second.empty())
            platform::Resources::SetRoots({root});
        else
            platform::Resources::SetRoots({root, second});
    }
    std::filesystem::path file() const { return dir / "prefs.json"; }
    // A fresh run on the same data folder: whatever was set but never flushed is gone, and every
    // single-instance manager is created anew.
    void Restart() {
        platform::World::Reset();
        platform::PrefStore::Instance().Open(file());
    }
    static std::vector<std::string> Sent() { return Tervalo::MyGameAnalytics::Sent(); }

    testsupport::TempDir dir;
    testsupport::WorldFixtureGuard world;
};

// The prize messages posted while it lives. With addToInventory it also does what the in-game button bar
// does with them: adds the prize to the prop inventory. A removed listener leaves the bus only at the next
// frame, so the handler outlives the recorder and checks that it is still wanted.
class PrizeMessages {
    struct Record {
        bool alive = true;
        std::vector<Tervalo::UIMenuRefreshAddPropertyData> got;
    };

public:
    explicit PrizeMessages(bool addToInventory = false) {
        id_ = Tervalo::EventManager::Instance().AddListener(
            Tervalo::MsgType::UI_Menu_RefreshAddPropertyData,
            [record = record_, addToInventory](const Tervalo::EventManager::Message& m) {
                const auto* data = m.Data<Tervalo::UIMenuRefreshAddPropertyData>();
                if (!record->alive || !data) return;
                record->got.push_back(*data);
                if (!addToInventory) return;
                auto& props = Tervalo::DogGameDataManager::Instance().gamePropertyData;
                if (data->PropertyType == 0) props.AddMagic(data->PropertyNumber);
                if (data->PropertyType == 1) props.AddHint(data->PropertyNumber);
                if (data->PropertyType == 2) props.AddCancel(data->PropertyNumber);
            },
            true);
    }
    ~PrizeMessages() {
        record_->alive = false;
        if (Tervalo::EventManager::HasInstance())
            Tervalo::EventManager::Instance().RemoveListener(Tervalo::MsgType::UI_Menu_RefreshAddPropertyData,
                                                             id_);
    }
    PrizeMessages(const PrizeMessages&) = delete;
    PrizeMessages& operator=(const PrizeMessages&) = delete;

private:
    std::shared_ptr<Record> record_ = std::make_shared<Record>();
    Tervalo::EventManager::ListenerId id_{};

public:
    std::vector<Tervalo::UIMenuRefreshAddPropertyData>& got = record_->got;
};

}  // namespace pettest
