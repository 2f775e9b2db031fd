#pragma once
// The dog-food ladder and the card-style shop under a real screen manager on a phone-sized screen, on the
// small tables of tests/data/petrooms/shop (five food levels paying 2 wands, 3 hints, 4 undos, 50 coins and
// a kind 7 prize; eight styles at 100 to 800 coins), a data folder of its own, a held coin balance as the
// game scene holds it, and taps through the real pointer routing.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/ScreenFixture.h"
#include "foundation/UIManager.h"
#include "petrooms/UIDogFoodCollection.h"
#include "petrooms/UITobrinCardStyle.h"
#include "platform/prefs/PrefStore.h"
#include "platform/res/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/LocalClock.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "profile/DogGameDataManager.h"
#include "profile/PlayerAccount.h"
#include "services/GameAdHelper.h"
#include "services/LogEventManager.h"
#include "services/MyGameAnalytics.h"
#include "services/ServicesSim.h"
#include "support/PhoneScreen.h"
#include "support/SimAdChannel.h"
#include "support/TempDir.h"

namespace pettest {

inline std::string ShopTables(const std::string& name = "shop") {
    return std::string(KLONDIKE_TEST_DATA) + "/petrooms/" + name;
}

class PetShopFixture : public ::testing::Test {
protected:
    explicit PetShopFixture(bool landscape = false, std::vector<std::string> tables = {ShopTables()})
        : landscape_(landscape), tables_(std::move(tables)) {
        std::vector<std::filesystem::path> roots(tables_.begin(), tables_.end());
        roots.push_back(KLONDIKE_ASSETS_DIR);
        roots.push_back(KLONDIKE_GENERATED_DIR);
        platform::Resources::ClearCache();
        platform::Resources::SetRoots(roots);
        platform::LocalClock::Set(std::chrono::local_days{std::chrono::year{2026} / 1 / 5} +
                                  std::chrono::hours{10});
        Start();
    }
    ~PetShopFixture() override {
        Stop();
        Tervalo::GameAdHelper::ResetForTests();
        platform::LocalClock::UseSystem();
        platform::Resources::ClearCache();
        platform::Resources::SetRoots({KLONDIKE_ASSETS_DIR, KLONDIKE_GENERATED_DIR});
        Tervalo::MyGameAnalytics::ClearSent();
    }

    // A fresh run on the same data folder: what was set but never flushed is gone.
    void Restart() {
        Stop();
        Start();
    }
    void SetCoins(int32_t coins) {
        QVSdk::QVPlayerPrefs::SetInt(Tervalo::PrefsKey::Coin, coins);
        Tervalo::PlayerAccount::Current().HoldCoin();
    }
    static int32_t Coins() { return Tervalo::PlayerAccount::Current().iCoin; }
    static Tervalo::DogGameDataManager& Pets() { return Tervalo::DogGameDataManager::Instance(); }
    static bool Owned(int style) { return Pets().tobrinSettingDataController.GetCardStyleState(style) == 1; }
    static bool Flushed() { return !platform::PrefStore::Instance().dirty(); }
    // The simulated rewarded video: whether one is ready and whether it pays.
    void SetVideo(bool ready, bool rewarded) {
        std::ofstream(dir.path() / "services-sim.json")
            << "{\"video\": {\"ready\": " << (ready ? "true" : "false")
            << ", \"rewarded\": " << (rewarded ? "true" : "false") << "}}";
        Tervalo::ServicesSim::Reload();
        // The ads are up once the service start-up has ended, over channels of the simulated network,
        // and a video is loaded half a second later.
        Tervalo::GameAdHelper::FinishStartup(false);
        testsupport::StartSimAds();
        testsupport::StepFrames(40);
    }

    template <class T>
    T* Open(std::any data = {}) {
        auto* v = dynamic_cast<T*>(scene->manager->Show(T::kViewName, std::move(data)));
        EXPECT_NE(v, nullptr) << T::kViewName;
        testsupport::StepFrames(30);
        return v;
    }
    template <class T>
    static T* View() {
        return QVSdk::UIManager::GetTView<T>();
    }
    template <class T>
    static bool Shown() {
        auto* v = View<T>();
        return v && v->isActived && v->gameObject().activeInHierarchy();
    }
    static void Tap(platform::SceneObject* object) {
        testsupport::PhoneScreen::Tap(object);
        testsupport::StepFrames(30);
    }
    // A press and release at a screen point.
    static void TapAt(platform::Vec2 point) {
        auto& input = platform::EventSystem::Instance();
        input.PointerDown(-1, point);
        testsupport::StepFrames(1);
        input.PointerUp(-1, point);
        testsupport::StepFrames(30);
    }
    template <class T>
    static void Tap(const platform::Handle<T>& h) {
        auto* c = h.get();
        ASSERT_TRUE(c);
        if constexpr (std::is_same_v<T, platform::SceneObject>)
            Tap(c);
        else
            Tap(&c->gameObject());
    }
    static std::string TextOf(const platform::Handle<platform::Text>& t) {
        return t ? t->text() : std::string("<no text>");
    }
    static bool On(const platform::Handle<platform::SceneObject>& o) { return o && o->activeSelf(); }
    int TakeSounds() {
        int n = 0;
        for (size_t i = seenLines_; i < log.lines.size(); ++i)
            n += log.lines[i].text == "SoundManager PlaySound:button_sound";
        seenLines_ = log.lines.size();
        return n;
    }
    size_t Errors() const { return log.Count(platform::LogLevel::Error); }

    testsupport::TempDir dir;
    testsupport::LogCapture log;
    testsupport::SoundOnSettings sound;
    std::optional<testsupport::ScreenScene> scene;
    std::optional<testsupport::PhoneScreen> phone;

private:
    void Start() {
        platform::PrefStore::Instance().Open(dir.path() / "prefs.json");
        Tervalo::ServicesSim::Reload();
        platform::Time::Reset();
        scene.emplace();
        phone.emplace(*scene, landscape_);
        Tervalo::UIDogFoodCollection::RegisterTemplateTypes();
        Tervalo::UITobrinCardStyle::RegisterTemplateTypes();
        Tervalo::PlayerAccount::Current().HoldCoin();
        Tervalo::LogEventManager::Instance().ResetForTests();
    }
    void Stop() {
        Tervalo::PlayerAccount::Current().ReleaseCoin();
        phone.reset();
        scene.reset();
        platform::PrefStore::Instance().Reset();
    }
    bool landscape_;
    std::vector<std::string> tables_;
    size_t seenLines_ = 0;
};

}  // namespace pettest
