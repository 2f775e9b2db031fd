#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include "foundation/MyOrientation.h"
#include "platform/prefs/PrefStore.h"
#include "platform/time/LocalClock.h"
#include "services/AppsFlyerManager.h"
#include "services/GameAdHelper.h"
#include "services/LogEventManager.h"
#include "services/MyGameAnalytics.h"
#include "services/ServicesSim.h"
#include "support/Frames.h"
#include "support/TempDir.h"

namespace servicestest {

// What the game hands the services (its deal counters, its layout), set by each test.
struct FakeGame {
    int playTime = 0;
    int classicPlayTime = 0;
    Tervalo::MyOrientation orientation = Tervalo::MyOrientation::Portrait;
};

inline FakeGame& Game() {
    static FakeGame game;
    return game;
}

// A fresh run of the services on a fresh data folder (the store's folder) and a fixed clock.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::PrefStore::Instance().Open(dir / "prefs.json");
        platform::LocalClock::Set(std::chrono::local_days{std::chrono::year{2024} / 3 / 7} +
                                  std::chrono::hours{10});
        Game() = FakeGame{};
        Fresh();
    }
    void TearDown() override {
        Fresh();
        platform::LocalClock::UseSystem();
        platform::PrefStore::Instance().Reset();
    }
    static void Fresh() {
        Tervalo::GameAdHelper::ResetForTests();
        Tervalo::MyGameAnalytics::ResetForTests();
        if (Tervalo::AppsFlyerManager::HasInstance()) Tervalo::AppsFlyerManager::Instance().ResetForTests();
        Tervalo::LogEventManager::Instance().ResetForTests();
    }
    // Writes services-sim.json and reads it again.
    void Sim(const std::string& json) {
        std::ofstream(dir / Tervalo::ServicesSim::kFileName) << json;
        Tervalo::ServicesSim::Reload();
    }
    // The analytics channel's deliveries, by name.
    static std::vector<std::string> AnalyticsNames() {
        std::vector<std::string> names;
        for (const auto& d : Tervalo::MyGameAnalytics::Delivered())
            if (d.channel == Tervalo::MyGameAnalytics::kAnalytics) names.push_back(d.name);
        return names;
    }
    testsupport::TempDir dir;
    testsupport::WorldFixtureGuard world;
};

}  // namespace servicestest
