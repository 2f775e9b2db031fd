#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/LocalizationManager.h"
#include "foundation/ScreenTemplates.h"
#include "foundation/UIButtonTools.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "services/CMPResetPanel.h"
#include "services/CMPResetUIPanel.h"
#include "services/ConsentFixture.h"
#include "services/sim/UISimulatedConsentForm.h"
#include "support/LogCapture.h"

using namespace Tervalo;
using QVSdk::QVPlayerPrefs;
using Names = std::vector<std::string>;

namespace {

// The wiring over the whole consent path: the start-up's completion hook set, then CMPWrap::Init.
class ConsentWiringTest : public servicestest::ConsentTest {
protected:
    void SetUp() override {
        ConsentTest::SetUp();
        platform::Screen::SetSize(540, 960);
        LocalizationManager::SetLanguage("English");
    }
    void TearDown() override {
        platform::Screen::Reset();
        ConsentTest::TearDown();
    }
    void Wire() {
        CMPWrap::OnCheckComplected = Recorder();
        CMPWrap::Init();
    }
    // A stored consent without purpose 1, first given two days ago: the re-ask panel is due at start.
    void PanelDue(const char* answer = "accept") {
        QVPlayerPrefs::SetString(CMPMgr::FIRST_INSTALL_DAY, "2024-03-05 00:00:00");
        StoredConsent(SimConsentService::Obtained, "0000");
        Sim(std::string(
                R"({"consent": {"geography": "EEA", "delivery": "nextFrame", "latency": 0, "answer": ")") +
            answer + R"("}})");
    }
    // The panel on screen at start, as the wiring shows it.
    CMPResetPanel* PanelOnScreen() {
        PanelDue();
        Wire();
        Step(2);
        return CMPResetPanel::inst();
    }
    static size_t Roots(const char* name) {
        size_t n = 0;
        for (const auto& root : platform::World::Instance().roots())
            n += root->name() == name && !root->isDestroying();
        return n;
    }
    static CMPResetUIPanel* Shown(CMPResetPanel& panel) {
        for (auto& layout : panel.cMPResetUIPanels)
            if (layout && layout->gameObject().activeInHierarchy()) return layout.get();
        return nullptr;
    }
    static bool Tap(const platform::Handle<platform::SceneObject>& button) {
        return QVSdk::UIButtonTools::Click(button.get());
    }
    static size_t Sent(const std::string& name) { return Count(MyGameAnalytics::Sent(), name); }
};

TEST_F(ConsentWiringTest, RegionalModeForwardsOneCompletionInsideInitAndShowsNoPanel) {
    GameAdHelper::isRu = true;
    Sim(R"({"consent": {"geography": "EEA"}})");
    Wire();
    EXPECT_EQ(completions, (Completions{{true, false}}));
    CMPWrap::Init();  // a second start only reloads the rule
    Step(5);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_EQ(Sent("Firebase_Get_RemoteConfig_Fail_GP"), 2u);
    EXPECT_EQ(Roots("CMP_Canvas"), 0u);
    EXPECT_TRUE(ConsentJournal().empty());
}

TEST_F(ConsentWiringTest, WithoutTheStartUpsHookCompletionsAreDropped) {
    Sim(R"({"consent": {"delivery": "inline", "latency": 0}})");
    CMPWrap::Init();
    EXPECT_FALSE(CMPMgr::Instance().isUpdating);
    // Set later, it receives the completions from then on, once each.
    CMPWrap::OnCheckComplected = Recorder();
    CMPWrap::Init();
    CMPMgr::Instance().SetResetConsent(false);
    EXPECT_EQ(completions, (Completions{{true, false}}));
}

TEST_F(ConsentWiringTest, ThePanelIsShownAtTheNextFrameAboveTheScreensAndItsButtonsAnswer) {
    struct Case {
        const char* what;
        bool consent;  // the continue button, else the close button (x) or not yet
        const char* button;
        const char* event;
    };
    const Case cases[] = {
        {"close", false, "close", "CMP_Intro_Close"},
        {"not yet", false, "notYet", "CMP_Intro_NotYet"},
        {"continue", true, "continue", "CMP_Intro_Continue"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreshInstall();
        PanelDue();
        Wire();
        Step(1);  // the update's answer: the panel falls due
        EXPECT_FALSE(CMPResetPanel::IsBuilt());
        Step(1);
        ASSERT_TRUE(CMPResetPanel::IsBuilt());
        CMPResetPanel& panel = *CMPResetPanel::inst();
        EXPECT_EQ(panel.gameObject().parent()->name(), "CMP_Canvas");
        ASSERT_TRUE(panel.ui);
        EXPECT_EQ(panel.ui->sortingOrder, 1000);
        EXPECT_EQ(panel.ui->renderMode, platform::RenderMode::ScreenSpaceOverlay);
        EXPECT_EQ(panel.ui->screenMatchMode, platform::ScreenMatchMode::Expand);
        EXPECT_EQ(panel.ui->referenceResolution, (platform::Vec2{1080, 1920}));
        EXPECT_TRUE(panel.ui->gameObject().activeInHierarchy());
        CMPResetUIPanel* layout = Shown(panel);
        ASSERT_EQ(layout, panel.cMPResetUIPanels[0].get());
        EXPECT_EQ(layout->txtTitle->text(), "Review your privacy choices");
        EXPECT_EQ(Sent("CMP_Intro"), 1u);
        EXPECT_TRUE(completions.empty());
        const auto& button = std::string(c.button) == "close"    ? layout->btnClose
                             : std::string(c.button) == "notYet" ? layout->btnClose2
                                                                 : layout->btnConsent;
        ASSERT_TRUE(Tap(button));
        EXPECT_EQ(Sent(c.event), 1u);
        EXPECT_FALSE(panel.ui->gameObject().activeSelf());
        Step(5);
        // Close and not yet end the check as it stands; continue asks again through the form.
        EXPECT_EQ(completions, (c.consent ? Completions{{true, false}} : Completions{{true, true}}));
        EXPECT_EQ(Count(ConsentJournal(), "Reset"), c.consent ? 1u : 0u);
        EXPECT_EQ(Sent("CMP_purpose_1_OffToOn_GP"), c.consent ? 1u : 0u);
    }
}

TEST_F(ConsentWiringTest, TheToggleStoresDontShowAgainAndASecondShowReusesThePanel) {
    CMPResetPanel* panel = PanelOnScreen();
    ASSERT_TRUE(panel);
    CMPResetUIPanel* layout = Shown(*panel);
    ASSERT_TRUE(layout && layout->toggleDontShow);
    EXPECT_FALSE(layout->toggleDontShow->isOn());
    EXPECT_EQ(Sent("CMP_Intro_DontShowAgainTrue") + Sent("CMP_Intro_DontShowAgainFalse"), 0u);
    layout->toggleDontShow->SetIsOn(true);
    EXPECT_EQ(PrefInt(CMPMgr::CMP_DONT_SHOW), 1);
    layout->toggleDontShow->SetIsOn(false);
    EXPECT_EQ(PrefInt(CMPMgr::CMP_DONT_SHOW), 0);
    layout->toggleDontShow->SetIsOn(true);
    const Names sent = MyGameAnalytics::Sent();
    Names toggled;
    for (const auto& n : sent)
        if (n.starts_with("CMP_Intro_DontShowAgain")) toggled.push_back(n);
    EXPECT_EQ(toggled, (Names{"CMP_Intro_DontShowAgainTrue", "CMP_Intro_DontShowAgainFalse",
                              "CMP_Intro_DontShowAgainTrue"}));
    ASSERT_TRUE(Tap(layout->btnClose2));

    // Due again in the same run (the schedule's own answer aside): the same panel under the same root,
    // its toggle as the player left it.
    CMPMgr::Instance().ShowResetConsentUI();
    Step(1);
    EXPECT_EQ(CMPResetPanel::inst(), panel);
    EXPECT_EQ(Roots("CMP_Canvas"), 1u);
    EXPECT_TRUE(panel->ui->gameObject().activeSelf());
    EXPECT_TRUE(Shown(*panel)->toggleDontShow->isOn());
    EXPECT_EQ(Sent("CMP_Intro"), 2u);
}

TEST_F(ConsentWiringTest, TheLayoutFollowsTheScreensShapeOrTheHook) {
    struct Case {
        int w, h;
        int hook;  // -1: no hook; else what GetIsLandscape answers
        size_t layout;
        platform::Vec2 reference;
    };
    const Case cases[] = {
        {540, 960, -1, 0, {1080, 1920}}, {960, 540, -1, 1, {1920, 1080}},
        {700, 700, -1, 1, {1920, 1080}},  // a square screen counts as landscape
        {960, 540, 0, 0, {1080, 1920}},  {540, 960, 1, 1, {1920, 1080}},
    };
    CMPResetPanel* panel = PanelOnScreen();
    ASSERT_TRUE(panel);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " hook " + std::to_string(c.hook));
        platform::Screen::SetSize(c.w, c.h);
        CMPResetPanel::GetIsLandscape = c.hook < 0 ? std::function<bool()>() : [&c] { return c.hook == 1; };
        panel->Show();
        EXPECT_EQ(Shown(*panel), panel->cMPResetUIPanels[c.layout].get());
        EXPECT_FALSE(panel->cMPResetUIPanels[1 - c.layout]->gameObject().activeSelf());
        EXPECT_EQ(panel->cs->referenceResolution, c.reference);
    }
}

TEST_F(ConsentWiringTest, TheBodyTakesTheStressTagsAsPlainTextAndAMissingKeyIsEmpty) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> texts;
        const char* body;
        const char* title;
    };
    const Case cases[] = {
        {"placeholders",
         {{"cmpConsent", "Ads {0}matter{1} here."}, {"cmpTitle", "T"}},
         "Ads <color=#4d4d4d><b>matter</b></color> here.",
         "T"},
        {"no placeholders", {{"cmpConsent", "Plain text."}, {"cmpTitle", "T"}}, "Plain text.", "T"},
        {"a stray brace",
         {{"cmpConsent", "Braces {2} and { stay {0}x{1}"}, {"cmpTitle", "T"}},
         "Braces {2} and { stay <color=#4d4d4d><b>x</b></color>",
         "T"},
        {"a missing key", {{"cmpConsent", "Body"}}, "Body", ""},
    };
    CMPResetPanel* panel = PanelOnScreen();
    ASSERT_TRUE(panel);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CMPResetPanel::GetLocalizationTxt = [&c](const std::string& key) {
            const auto it = c.texts.find(key);
            return it == c.texts.end() ? std::string() : it->second;
        };
        panel->Show();
        CMPResetUIPanel* layout = Shown(*panel);
        EXPECT_EQ(layout->txtContent->text(), c.body);
        EXPECT_EQ(layout->txtTitle->text(), c.title);
    }
    // The wiring's own hook: a key the tables lack gives the empty text, never an error.
    CMPResetPanel::GetLocalizationTxt = nullptr;
    CMPMgr::Instance().ShowResetConsentUI();
    Step(1);
    ASSERT_TRUE(CMPResetPanel::GetLocalizationTxt);
    EXPECT_EQ(CMPResetPanel::GetLocalizationTxt("noSuchKey"), "");
    EXPECT_EQ(CMPResetPanel::GetLocalizationTxt(""), "");
    // Without a hook the key shows, with one line.
    CMPResetPanel::GetLocalizationTxt = nullptr;
    lines.clear();
    CMPMgr::Instance().Log = [this](const std::string& l) { lines.push_back(l); };
    panel->setLocalization(Shown(*panel)->txtTitle, "cmpTitle", false);
    EXPECT_EQ(Shown(*panel)->txtTitle->text(), "cmpTitle");
    EXPECT_TRUE(Logged("没有实现GetLocalization委托"));
}

TEST_F(ConsentWiringTest, APanelThatCannotBeBuiltAnswersAsNotYet) {
    struct Case {
        const char* what;
        const char* path;
        const char* line;
    };
    const Case cases[] = {
        {"no template", "UI/NoSuchPanel", "ResourcesPath:UI/NoSuchPanel has no res"},
        {"no panel component", "UI/BarePanel", "ResourcesPath:UI/BarePanel has no CMPResetPanel component"},
    };
    QVSdk::ScreenTemplates::Register("UI/BarePanel", [](platform::SceneObject* parent) {
        return platform::World::Instance().CreateObject("BarePanel", parent);
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreshInstall();
        PanelDue();
        CMPResetPanel::ResourcesPath = c.path;
        testsupport::LogCapture log;
        Wire();
        Step(3);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_FALSE(CMPResetPanel::IsBuilt());
        EXPECT_EQ(completions, (Completions{{true, true}}));
    }
    QVSdk::ScreenTemplates::Unregister("UI/BarePanel");
}

TEST_F(ConsentWiringTest, ContinueShowsTheRealFormAndThePlayersChoiceEndsTheCheck) {
    struct Case {
        const char* what;
        std::function<void(UISimulatedConsentForm&)> answer;
        const char* purposes;
        Completions completions;
        const char* event;
    };
    const Case cases[] = {
        {"consent",
         [](auto& f) { QVSdk::UIButtonTools::Click(f.consentButton.get()); },
         "1111",
         {{true, false}},
         "CMP_purpose_1_On_GP"},
        {"do not consent",
         [](auto& f) { QVSdk::UIButtonTools::Click(f.rejectButton.get()); },
         "0000",
         {{true, true}},
         "CMP_purpose_1_Off_GP"},
        {"confirm choices with purpose 1 only",
         [](auto& f) {
             f.purposeToggles[0]->SetIsOn(true);
             QVSdk::UIButtonTools::Click(f.confirmButton.get());
         },
         "1000",
         {{true, false}},
         "CMP_purpose_1_On_GP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreshInstall();
        PanelDue("ask");
        Wire();
        Step(2);
        CMPResetPanel* panel = CMPResetPanel::inst();
        ASSERT_TRUE(panel);
        ASSERT_TRUE(Tap(Shown(*panel)->btnConsent));
        Step(3);
        UISimulatedConsentForm* form = UISimulatedConsentForm::Current();
        ASSERT_TRUE(form);
        EXPECT_EQ(form->canvas->sortingOrder, UISimulatedConsentForm::kSortingOrder);
        // The player reads as long as they like: no time-out while the form is on screen.
        Step(20 * 60);
        EXPECT_TRUE(completions.empty());
        EXPECT_TRUE(UISimulatedConsentForm::IsOpen());
        c.answer(*form);
        EXPECT_FALSE(UISimulatedConsentForm::IsOpen());
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(CMPMgr::GetPurposeConsentString(), c.purposes);
        EXPECT_EQ(Sent(c.event), 1u);
        Step(2);
        EXPECT_EQ(Roots("UISimulatedConsentForm"), 0u);
    }
}

}  // namespace
