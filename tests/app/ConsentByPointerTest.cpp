// Consent in the running game, by pointer alone: in the EEA the consent form comes up over the table at the
// first start and "Do not consent" ends the check with a reject; a start two days later on the clock shows
// the re-ask panel, whose continue button brings the form back, and "Consent" ends that check. The service
// start-up that calls CMPWrap::Init is stood in for by the test.
#include <gtest/gtest.h>

#include <fstream>
#include <utility>
#include <vector>

#include "foundation/QVTools.h"
#include "platform/dispatch/MainThreadQueue.h"
#include "platform/log/HostLog.h"
#include "platform/time/LocalClock.h"
#include "services/CMPMgr.h"
#include "services/CMPResetPanel.h"
#include "services/CMPResetUIPanel.h"
#include "services/CMPWrap.h"
#include "services/MyGameAnalytics.h"
#include "services/ServicesSim.h"
#include "services/sim/SimConsentService.h"
#include "services/sim/SimDelivery.h"
#include "services/sim/UISimulatedConsentForm.h"
#include "support/GameSceneDriver.h"

using namespace Tervalo;
using testsupport::GameSceneDriver;
using Completions = std::vector<std::pair<bool, bool>>;

namespace {

void FreshServices() {
    SimStopWorkers();
    platform::MainThreadQueue::Instance().Clear();
    SimConsentService::Instance().ResetForTests();
    CMPWrap::ResetForTests();
}

// As the service start-up does once per run: its completion handler, then consent.
void StartConsent(Completions& completions) {
    CMPWrap::OnCheckComplected = [&completions](bool can, bool reject) {
        completions.emplace_back(can, reject);
    };
    CMPWrap::Init();
}

platform::SceneObject& Shown(const platform::Handle<platform::SceneObject>& object) {
    EXPECT_TRUE(object && object->activeInHierarchy());
    return *object.get();
}

}  // namespace

TEST(ConsentByPointerTest, TheFormAtFirstStartThenThePanelTwoDaysLaterAndTheFormAgain) {
    platform::HostLog::SetStderr(false);
    platform::LocalClock::Set(std::chrono::local_days{std::chrono::year{2024} / 3 / 7} +
                              std::chrono::hours{10});
    FreshServices();
    GameSceneDriver game(540, 960);
    std::ofstream(ServicesSim::DataFolder() / ServicesSim::kFileName)
        << R"({"consent": {"geography": "EEA", "delivery": "nextFrame", "latency": 0}})";
    ServicesSim::Reload();
    int movedToBack = 0;
    QVSdk::QVTools::SetMoveToBack([&] { ++movedToBack; });

    Completions completions;
    StartConsent(completions);
    testsupport::StepFrames(4);
    UISimulatedConsentForm* form = UISimulatedConsentForm::Current();
    ASSERT_TRUE(form);
    // While it waits, the back key neither closes it nor leaves the game.
    GameManager::Instance->OnEscapeKeyDown();
    EXPECT_TRUE(UISimulatedConsentForm::IsOpen());
    EXPECT_EQ(movedToBack, 0);
    EXPECT_TRUE(completions.empty());
    game.Tap(GameSceneDriver::ScreenPoint(Shown(form->rejectButton)));
    EXPECT_FALSE(UISimulatedConsentForm::IsOpen());
    EXPECT_EQ(completions, (Completions{{true, true}}));
    EXPECT_EQ(CMPMgr::GetPurposeConsentString(), "0000");

    // The app quits (the host flushes the store), and starts two days later: the stored consent lacks
    // purpose 1 and the re-ask rule is due.
    ASSERT_TRUE(platform::PrefStore::Instance().Flush());
    platform::LocalClock::Advance(std::chrono::hours{48});
    FreshServices();
    game.Restart();
    completions.clear();
    StartConsent(completions);
    testsupport::StepFrames(3);
    ASSERT_TRUE(CMPResetPanel::IsBuilt());
    CMPResetPanel* panel = CMPResetPanel::inst();
    CMPResetUIPanel* layout = panel->cMPResetUIPanels[0].get();
    ASSERT_TRUE(layout && layout->gameObject().activeInHierarchy());
    EXPECT_TRUE(completions.empty());
    game.Tap(GameSceneDriver::ScreenPoint(Shown(layout->btnConsent)));
    EXPECT_FALSE(panel->ui->gameObject().activeSelf());
    testsupport::StepFrames(4);
    form = UISimulatedConsentForm::Current();
    ASSERT_TRUE(form);
    testsupport::StepFrames(1);  // its buttons take taps from the frame after it opens
    game.Tap(GameSceneDriver::ScreenPoint(Shown(form->consentButton)));
    EXPECT_EQ(completions, (Completions{{true, false}}));
    EXPECT_EQ(CMPMgr::GetPurposeConsentString(), "1111");
    const auto& sent = MyGameAnalytics::Sent();
    for (const char* name :
         {"CMP_Intro", "CMP_Intro_Continue", "CMP_purpose_1_On_GP", "CMP_purpose_1_OffToOn_GP"})
        EXPECT_NE(std::find(sent.begin(), sent.end(), name), sent.end()) << name;

    FreshServices();
    QVSdk::QVTools::SetMoveToBack(nullptr);
    platform::LocalClock::UseSystem();
}
