#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/QVPlayerPrefs.h"
#include "platform/dispatch/MainThreadQueue.h"
#include "platform/res/Resources.h"
#include "platform/time/LocalClock.h"
#include "services/CMPMgr.h"
#include "services/CMPWrap.h"
#include "services/GameAdHelper.h"
#include "services/ServicesFixture.h"
#include "services/sim/ServiceJournal.h"
#include "services/sim/SimConsentService.h"
#include "services/sim/SimDelivery.h"
#include "services/sim/SimStateFile.h"

namespace servicestest {

// The consent manager over the simulated consent service, on a fresh data folder and the fixed clock
// (2024-03-07 10:00). Each completion is kept with the frame it came in and whether it came on the frame
// loop.
class ConsentTest : public ServicesTest {
protected:
    struct Completion {
        Completion(bool can, bool reject, int at = 0, bool loop = true)
            : canRequestAds(can), isReject(reject), frame(at), onFrameLoop(loop) {}
        bool canRequestAds;
        bool isReject;
        int frame;
        bool onFrameLoop;
        bool operator==(const Completion& o) const {
            return canRequestAds == o.canRequestAds && isReject == o.isReject;
        }
    };
    using Completions = std::vector<Completion>;

    void SetUp() override {
        ServicesTest::SetUp();
        FreshConsent();
    }
    void TearDown() override {
        FreshConsent();
        platform::Resources::SetRoots(roots_);
        platform::Resources::ClearCache();
        ServicesTest::TearDown();
    }
    static void FreshConsent() {
        Tervalo::SimStopWorkers();
        platform::MainThreadQueue::Instance().Clear();
        Tervalo::SimConsentService::Instance().ResetForTests();
        Tervalo::CMPWrap::ResetForTests();
        Tervalo::CMPMgr::HasLog = false;
        Tervalo::CMPMgr::IsDebugMode = false;
        Tervalo::GameAdHelper::isRu = false;
        Tervalo::ServiceJournal::Clear();
    }

    // A later run on the same data folder: the prefs and the service's stored state stay.
    void NewRun() {
        FreshConsent();
        platform::World::Reset();
        Fresh();
        completions.clear();
        lines.clear();
        panelShown = 0;
        frame = 0;
    }

    // A new install on the same machine: no prefs, nothing the service kept.
    void FreshInstall() {
        std::filesystem::remove(dir / Tervalo::SimStateFile::kFileName);
        QVSdk::QVPlayerPrefs::DeleAllData();
        NewRun();
    }

    // The consent manager with the hooks the wiring gives it, recording here, started.
    Tervalo::CMPMgr& Start() {
        auto& mgr = Tervalo::CMPMgr::Instance();
        Tervalo::CMPMgr::HasLog = true;
        mgr.Log = [this](const std::string& line) { lines.push_back(line); };
        mgr.GetRemoteConfig = [this](const std::string& key) -> std::optional<std::string> {
            const auto it = remote.find(key);
            return it == remote.end() ? std::string() : it->second;
        };
        mgr.IsNoCmpLogic = [this] { return regional; };
        mgr.RecheckTime = 30;
        mgr.ShowResetConsentUI = [this] { ++panelShown; };
        mgr.OnCheckComplected.Add(Recorder());
        mgr.Init();
        return mgr;
    }
    Tervalo::CMPMgr::CheckCompleted Recorder() {
        return [this, loop = std::this_thread::get_id()](bool can, bool reject) {
            completions.push_back({can, reject, frame, std::this_thread::get_id() == loop});
        };
    }

    // Frames on the fixed clock. A worker's answer comes in real time: while a request waits for one, the
    // next frame waits for its post first.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            const bool waiting = Tervalo::CMPMgr::HasInstance() && Tervalo::CMPMgr::Instance().isUpdating;
            if (waiting &&
                Tervalo::ServicesSim::Get().consent.delivery == Tervalo::ServicesSim::Delivery::Thread &&
                platform::MainThreadQueue::Instance().Pending() == 0)
                platform::MainThreadQueue::Instance().WaitForPost(0.5);
            ++frame;
            testsupport::StepFrames(1);
        }
    }

    // What the simulated service keeps, as a player's earlier answer left it.
    void StoredConsent(int status, const std::string& purposes) {
        std::string error;
        Tervalo::SimStateFile::Write(
            "consent", platform::Json{{"status", status}, {"IABTCF_PurposeConsents", purposes}}, error);
        Tervalo::SimConsentService::Instance().ResetForTests();
    }

    // Packaged resources of a test: this folder first, then the game's assets.
    void PackagedFirst(const std::filesystem::path& folder) {
        auto roots = roots_;
        roots.insert(roots.begin(), folder);
        platform::Resources::SetRoots(roots);
        platform::Resources::ClearCache();
    }

    static std::string Pref(const char* key) { return QVSdk::QVPlayerPrefs::GetString(key); }
    static int PrefInt(const char* key) { return QVSdk::QVPlayerPrefs::GetInt(key, -1); }
    static size_t Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<size_t>(std::count(names.begin(), names.end(), name));
    }
    // The consent service's journal: call or answer names in order.
    static std::vector<std::string> ConsentJournal() {
        std::vector<std::string> out;
        for (const auto& e : Tervalo::ServiceJournal::Entries())
            if (e.service == Tervalo::SimConsentService::kService) out.push_back(e.call);
        return out;
    }
    bool Logged(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    std::map<std::string, std::string> remote;
    bool regional = false;
    Completions completions;
    std::vector<std::string> lines;
    int panelShown = 0;
    int frame = 0;

private:
    std::vector<std::filesystem::path> roots_ = platform::Resources::Roots();
};

}  // namespace servicestest
