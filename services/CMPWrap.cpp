#include "services/CMPWrap.h"

#include "foundation/LocalizationManager.h"
#include "foundation/QVLog.h"
#include "platform/dispatch/MainThreadQueue.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "services/CMPMgr.h"
#include "services/CMPResetPanel.h"
#include "services/GameAdHelper.h"
#include "services/RemoteConfigManager.h"

namespace Tervalo {

namespace {

constexpr const char* kPanelRoot = "CMP_Canvas";

// The manager the forwarder is subscribed to: one forwarder per manager, however often Init runs.
platform::Handle<CMPMgr>& Forwarded() {
    static platform::Handle<CMPMgr> mgr;
    return mgr;
}

void Forward(bool canRequestAds, bool isReject) {
    if (CMPWrap::OnCheckComplected) CMPWrap::OnCheckComplected(canRequestAds, isReject);
}

std::string Localized(const std::string& key) {
    try {
        return LocalizationManager::Localize(key);
    } catch (const std::exception&) {
        return {};  // an empty key, no table for the language, or no such key: an empty text
    }
}

void ShowPanelNow() {
    if (!CMPResetPanel::GetLocalizationTxt) CMPResetPanel::GetLocalizationTxt = Localized;
    auto& world = platform::World::Instance();
    if (!CMPResetPanel::IsBuilt() && !world.FindByPath(kPanelRoot)) {
        world.CreateObject(kPanelRoot)->SetDontDestroyOnLoad(true);
        CMPResetPanel::ParentPath = kPanelRoot;
    }
    CMPResetPanel* panel = CMPResetPanel::inst();
    if (!panel) {
        // The manager waits for the panel's answer; without a panel the player cannot give it.
        QVSdk::QVLog::Error("CMPWrap: the re-ask panel cannot be built; answered as not yet");
        CMPMgr::Instance().SetResetConsent(false);
        return;
    }
    if (auto* canvasObject = panel->gameObject().Find("canvas"))
        if (auto* canvas = canvasObject->GetComponent<platform::Canvas>())
            canvas->renderMode = platform::RenderMode::ScreenSpaceOverlay;
    panel->Show();
}

// The panel is due while a handler of the manager runs; it is built and shown at the next frame.
void ShowPanel() {
    platform::MainThreadQueue::Instance().Post(ShowPanelNow);
}

}  // namespace

void CMPWrap::Init() {
    CMPMgr& mgr = CMPMgr::Instance();
    if (mgr.isInit) {
        mgr.ResetRemoteConfig();
        return;
    }
    CMPMgr::IsDebugMode = false;
    CMPMgr::HasLog = true;
    // The manager's lines trace every start: kept in the log at information level, so they neither reach the
    // terminal as errors nor hide the real ones.
    mgr.Log = [](const std::string& line) { QVSdk::QVLog::Info(line); };
    mgr.RecheckTime = 30;
    mgr.GetRemoteConfig = [](const std::string& key) {
        return RemoteConfigManager::Instance().StringValue(key);
    };
    mgr.IsNoCmpLogic = [] { return GameAdHelper::isRu; };
    mgr.ShowResetConsentUI = ShowPanel;
    if (Forwarded().get() != &mgr) {
        mgr.OnCheckComplected.Add(Forward);
        Forwarded() = mgr.handleAs<CMPMgr>();
    }
    mgr.Init();
}

void CMPWrap::ResetForTests() {
    Forwarded() = {};
    OnCheckComplected = nullptr;
    CMPResetPanel::ResetForTests();
}

void QVTrackingAuthorizationBrigde::ReqIDFA(std::function<void(int)>) {}

}  // namespace Tervalo
