/*
 * Drives CMPMgr, the consent manager, through a simulated consent service, frame by frame with
 * sixty frames to a second. A test first puts stored preferences, remote texts and a JSON
 * simulation setup in place, then calls Start and Step, and finally compares completions,
 * preferences, analytics events, log lines and the service journal. That order matters because
 * what Init reads must exist before Start, and with inline delivery the answers arrive inside
 * Start itself. Loops over cases go back to a clean state with FreshInstall or NewRun, since
 * manager, preferences and journal are shared between iterations.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "services/ConsentFixture.h"
#include "services/sim/UISimulatedConsentForm.h"
#include "support/LogCapture.h"

using namespace Tervalo;
using QVSdk::QVPlayerPrefs;
using servicestest::ConsentTest;

namespace {

// The day the tests' clock stands on, in the form the manager stores: a date with the time at
// midnight. A stored day therefore compares equal whatever hour the manager read.
constexpr const char* kToday = "2024-03-07 00:00:00";
using Names = std::vector<std::string>;

}  // namespace

// Regional mode needs no consent request, so the completion must already be there when Start
// returns, at frame 0, even though the simulated geography is EEA and would require a form.
TEST_F(ConsentTest, RegionalModeCompletesInsideInitAndNeverAsksTheService) {
    regional = true;
    Sim(R"({"consent": {"geography": "EEA"}})");
    auto& mgr = Start();
    EXPECT_EQ(completions, (Completions{{true, false, 0, true}}));
    EXPECT_EQ(completions[0].frame, 0);
    EXPECT_TRUE(Logged(" ====无需CMP请求==== "));
    // The rule is still loaded, with the failure event for the empty remote rule.
    ASSERT_TRUE(mgr.rule);
    EXPECT_TRUE(mgr.rule->phase1_switch);
    EXPECT_EQ(Count(MyGameAnalytics::Sent(), "Firebase_Get_RemoteConfig_Fail_GP"), 1u);
    // No update, then or ever: neither the timer nor a resume asks.
    mgr.isErrorForm = true;
    // isErrorForm is what makes the timer and a resume ask again, so it is forced on; without it
    // the empty journal would prove little. 31 * 60 frames are 31 s, just past the 30 s re-check.
    Step(31 * 60);
    mgr.OnApplicationPause(false);
    Step(5);
    EXPECT_TRUE(ConsentJournal().empty());
    EXPECT_EQ(completions.size(), 1u);
}

// Each case plays two runs on the same stored data: the first may show a form and write dates and
// events, the second finds the consent standing. "purpose1Off" counts as a reject just like a full
// reject, since purpose 1 alone decides.
TEST_F(ConsentTest, TheFirstFormStoresTheDaysTheRejectAndOnePurposeEvent) {
    struct Case {
        const char* answer;
        const char* geography;
        bool reject;
        const char* event;  // nullptr: no form, no purpose event
    };
    const Case cases[] = {
        {"accept", "EEA", false, "CMP_purpose_1_On_GP"},
        {"reject", "EEA", true, "CMP_purpose_1_Off_GP"},
        {"purpose1Off", "EEA", true, "CMP_purpose_1_Off_GP"},
        {"accept", "other", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " in " + c.geography);
        FreshInstall();
        Sim(std::string(R"({"consent": {"delivery": "nextFrame", "latency": 0, "answer": ")") + c.answer +
            R"(", "geography": ")" + c.geography + R"("}})");
        Start();
        Step(5);
        EXPECT_EQ(completions, (Completions{{true, c.reject, 0, true}}));
        EXPECT_EQ(PrefInt(CMPMgr::CMP_RECORD_REJECT), c.reject ? 1 : 0);
        const Names sent = MyGameAnalytics::Sent();
        // Both names are checked in each case, so the event that must not be sent is covered too:
        // accept expects On once and Off zero times. The null test comes first because a
        // std::string cannot be compared with a null pointer.
        for (const char* e : {"CMP_purpose_1_On_GP", "CMP_purpose_1_Off_GP"})
            EXPECT_EQ(Count(sent, e), c.event && std::string(e) == c.event ? 1u : 0u) << e;
        EXPECT_EQ(Count(sent, "CMP_purpose_1_OffToOn_GP"), 0u);
        EXPECT_EQ(Pref(CMPMgr::FIRST_INSTALL_DAY), c.event ? kToday : "");
        EXPECT_EQ(Pref(CMPMgr::PHASE2_SHOWTIME_CUR), c.event ? kToday : "");
        if (c.event) {
            EXPECT_EQ(ConsentJournal(), (Names{"RequestConsentInfoUpdate", "ConsentInfoUpdated",
                                               "LoadAndShowConsentFormIfRequired", "ConsentFormDismissed"}));
        }

        // A later run: consent stands, no form; the reject is written again, no show date, no events.
        QVPlayerPrefs::SetString(CMPMgr::PHASE2_SHOWTIME_CUR, "2024-03-01 00:00:00");
        // 7 is neither 0 nor 1, so reading 0 or 1 after the second run proves that the record was
        // written again and not just left over. The show date set above works the other way round:
        // it must survive.
        QVPlayerPrefs::SetInt(CMPMgr::CMP_RECORD_REJECT, 7);
        NewRun();
        MyGameAnalytics::ClearSent();
        Start();
        Step(5);
        EXPECT_EQ(completions, (Completions{{true, c.reject, 0, true}}));
        EXPECT_EQ(PrefInt(CMPMgr::CMP_RECORD_REJECT), c.reject ? 1 : 0);
        EXPECT_EQ(Pref(CMPMgr::PHASE2_SHOWTIME_CUR), "2024-03-01 00:00:00");
        EXPECT_EQ(Count(MyGameAnalytics::Sent(), "CMP_purpose_1_On_GP") +
                      Count(MyGameAnalytics::Sent(), "CMP_purpose_1_Off_GP"),
                  0u);
    }
}

// With no setup file the service still gets the form call once, but no form opens, so no first
// install day is recorded and the completion reports success without a reject.
TEST_F(ConsentTest, WithoutASimulationFileNoFormIsNeededAndAdsMayStartAtTheFirstCompletion) {
    ServicesSim::Reload();  // no services-sim.json in the data folder
    Start();
    Step(30);
    EXPECT_EQ(completions, (Completions{{true, false}}));
    EXPECT_EQ(Count(ConsentJournal(), "LoadAndShowConsentFormIfRequired"), 1u);
    EXPECT_FALSE(UISimulatedConsentForm::IsOpen());
    EXPECT_EQ(panelShown, 0);
    EXPECT_EQ(Pref(CMPMgr::FIRST_INSTALL_DAY), "");
}

TEST_F(ConsentTest, TheFirstInstallDayIsTheDayInitRanAndTheShowDateTheDayTheFormClosed) {
    // One minute before midnight: Start runs on 7 March, and the two minutes added before the
    // first Step move the clock to 00:01 on 8 March. Next-frame delivery is essential here, as an
    // inline answer would close the form inside Start, still on the 7th.
    platform::LocalClock::Set(std::chrono::local_days{std::chrono::year{2024} / 3 / 7} +
                              std::chrono::hours{23} + std::chrono::minutes{59});
    Sim(R"({"consent": {"geography": "EEA", "answer": "accept", "delivery": "nextFrame", "latency": 0}})");
    auto& mgr = Start();
    platform::LocalClock::Advance(std::chrono::minutes{2});
    Step(5);
    EXPECT_EQ(Pref(CMPMgr::FIRST_INSTALL_DAY), kToday);
    EXPECT_EQ(Pref(CMPMgr::PHASE2_SHOWTIME_CUR), "2024-03-08 00:00:00");
    EXPECT_TRUE(Logged(std::string("记录首天时间:") + kToday));
    EXPECT_FALSE(mgr.isUpdating);
}

TEST_F(ConsentTest, AStoredDateThatIsNoDateCountsAsNoneWithOneWarning) {
    // Written by an older build in the locale's own form; the day must not follow the locale.
    QVPlayerPrefs::SetString(CMPMgr::FIRST_INSTALL_DAY, "12/31/2025 10:00 PM");
    QVPlayerPrefs::SetString(CMPMgr::PHASE2_SHOWTIME_CUR, "not a date");
    StoredConsent(SimConsentService::Obtained, "0000");
    // Inline delivery with no latency finishes the whole check inside Start, so the values below
    // can be read without a Step.
    Sim(R"({"consent": {"geography": "EEA", "delivery": "inline", "latency": 0}})");
    testsupport::LogCapture log;
    auto& mgr = Start();
    EXPECT_EQ(mgr.firstInstallDay, std::chrono::local_days{std::chrono::year{2024} / 3 / 7});
    // One warning, for the install day. The show date is just as unreadable but is not parsed yet,
    // because on the install day itself the schedule is not due; it adds the second warning when
    // NeedResetCMP reaches it below.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("12/31/2025 10:00 PM"));
    // The install day is today, so the schedule is not due and the check ends as it stands.
    EXPECT_EQ(panelShown, 0);
    EXPECT_EQ(completions, (Completions{{true, true, 0, true}}));
    // The show date that is no date counts as none: the base is the first install day.
    mgr.rule = CMPResetRule{true, false, 7, 2, 0, 0};
    // Moves the install day to 5 March. With the interval of 2 days in the rule and no usable show
    // date, 7 March is exactly 2 days on, so the re-ask becomes due.
    mgr.firstInstallDay -= std::chrono::days{2};
    EXPECT_TRUE(mgr.NeedResetCMP());
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 2u);
}

// Later characters must not matter: "01" has no purpose 1 although it contains a 1, and an empty
// string counts as no consent rather than as an error.
TEST_F(ConsentTest, PurposeOneIsTheFirstCharacterOfThePurposeString) {
    const std::pair<const char*, bool> cases[] = {{"1", true},  {"10", true},  {"1000", true},
                                                  {"0", false}, {"01", false}, {"", false}};
    for (const auto& [purposes, consented] : cases) {
        StoredConsent(SimConsentService::Obtained, purposes);
        EXPECT_EQ(CMPMgr::GetPurposeConsentString(), purposes);
        EXPECT_EQ(CMPMgr::HasConsentForPurposeOne(), consented) << '"' << purposes << '"';
    }
}

// An update error brings no new answer, so the reject has to come from what is stored. Without a
// recorded install day it is the stored record, or false if there is none; with a recorded day the
// purpose string counts, so "0111" gives a reject even though the record says 0.
TEST_F(ConsentTest, AnUpdateErrorCompletesWithThePreviousReject) {
    struct Case {
        const char* what;
        int storedReject;  // -1: nothing stored
        const char* firstInstallDay;
        const char* purposes;
        bool reject;
    };
    const Case cases[] = {
        {"a first run", -1, "", "", false},
        {"a stored reject", 1, "", "", true},
        {"a recorded day without purpose 1", 0, "2024-03-01 00:00:00", "0111", true},
        {"a recorded day with purpose 1", 0, "2024-03-01 00:00:00", "1111", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreshInstall();
        if (c.storedReject >= 0) QVPlayerPrefs::SetInt(CMPMgr::CMP_RECORD_REJECT, c.storedReject);
        QVPlayerPrefs::SetString(CMPMgr::FIRST_INSTALL_DAY, c.firstInstallDay);
        StoredConsent(SimConsentService::Unknown, c.purposes);
        Sim(R"({"consent": {"updateErrors": 1, "errorCode": 2, "errorMessage": "offline",
                            "delivery": "nextFrame", "latency": 0}})");
        auto& mgr = Start();
        Step(3);
        EXPECT_EQ(completions, (Completions{{false, c.reject, 0, true}}));
        EXPECT_TRUE(mgr.isErrorForm);
        EXPECT_FALSE(mgr.isUpdating);
        EXPECT_TRUE(Logged(" ====OnConsentInfoUpdated==== 2|offline"));
    }
}

// The two ways back from an error differ: the timer asks for the status and shows no form, so its
// completion is false again, while a resume goes through the form and can succeed. Offline,
// neither sends a second request.
TEST_F(ConsentTest, AfterAnErrorTheTimerChecksEveryThirtySecondsOnlineAndAResumeChecksWithTheForm) {
    struct Case {
        const char* what;
        bool online;
        bool resume;  // a resume at frame 60 instead of waiting for the timer
        // 40 s leaves room for one 30 s re-check and ends before another could fall due at about
        // 60 s, hence 2 updates online and 1 offline.
        int updates;  // consent-information updates asked in 40 s
        Completions after;
    };
    const Case cases[] = {
        {"timer, online", true, false, 2, {{false, false}, {false, false}}},
        {"timer, offline", false, false, 1, {{false, false}}},
        {"resume, online", true, true, 2, {{false, false}, {true, false}}},
        {"resume, offline", false, true, 1, {{false, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreshInstall();
        Sim(std::string(R"({"consent": {"geography": "EEA", "answer": "accept", "updateErrors": 1,
                           "delivery": "nextFrame", "latency": 0, "online": )") +
            (c.online ? "true" : "false") + "}}");
        auto& mgr = Start();
        int secondUpdateFrame = -1;
        // Steps one frame at a time so that the frame of the second request can be caught; a
        // single long Step would show just the final count.
        for (int f = 0; f < 40 * 60; ++f) {
            if (c.resume && f == 60) mgr.OnApplicationPause(false);
            Step(1);
            if (secondUpdateFrame < 0 && Count(ConsentJournal(), "RequestConsentInfoUpdate") == 2)
                secondUpdateFrame = frame;
        }
        EXPECT_EQ(Count(ConsentJournal(), "RequestConsentInfoUpdate"), static_cast<size_t>(c.updates));
        EXPECT_EQ(completions, c.after);
        if (c.online && !c.resume) {
            // The timer counts from the error's frame; the status-only update shows no form.
            EXPECT_NEAR(secondUpdateFrame, 30 * 60 + 2, 2);
            EXPECT_EQ(Count(ConsentJournal(), "LoadAndShowConsentFormIfRequired"), 0u);
            EXPECT_TRUE(Logged("=====reshowFirstCmpWhenError2"));
            EXPECT_TRUE(mgr.isErrorForm);  // checked again every 30 s until ads may be requested
        }
        if (c.online && c.resume) {
            // The resume comes after 60 frames have run, but the journal is looked at after the
            // next Step, which makes it 61.
            EXPECT_EQ(secondUpdateFrame, 61);
            EXPECT_FALSE(mgr.isErrorForm);
            EXPECT_EQ(Pref(CMPMgr::FIRST_INSTALL_DAY), kToday);
        }
    }
}

// The update succeeds here and the form fails once. The form never closed, so no install day may
// be recorded, and the later resume has to start again from the update.
TEST_F(ConsentTest, AFormErrorCompletesWithThePreviousRejectAndAResumeShowsTheFormAgain) {
    Sim(R"({"consent": {"geography": "EEA", "answer": "reject", "formErrors": 1, "errorCode": 7,
                        "errorMessage": "form unavailable", "delivery": "nextFrame", "latency": 0}})");
    auto& mgr = Start();
    Step(5);
    EXPECT_EQ(completions, (Completions{{false, false}}));
    EXPECT_TRUE(mgr.isErrorForm);
    EXPECT_TRUE(Logged(" ====LoadAndShowConsentFormIfRequired==== 7|form unavailable"));
    EXPECT_EQ(Pref(CMPMgr::FIRST_INSTALL_DAY), "");
    mgr.OnApplicationPause(true);
    Step(2);
    // Going into the background must not ask anything: the count is still the one from Start, and
    // the second request comes with the return to the foreground.
    EXPECT_EQ(Count(ConsentJournal(), "RequestConsentInfoUpdate"), 1u);
    mgr.OnApplicationPause(false);
    Step(5);
    EXPECT_EQ(completions, (Completions{{false, false}, {true, true}}));
    EXPECT_EQ(PrefInt(CMPMgr::CMP_RECORD_REJECT), 1);
    EXPECT_FALSE(mgr.isErrorForm);
}

// Covers a silent update, a silent form and an answer that comes too late. A timeout is treated as
// an error, with isErrorForm set and isUpdating cleared, so that the usual recovery can follow.
TEST_F(ConsentTest, ARequestUnansweredForFifteenSecondsIsAnErrorAndItsLateAnswerIsIgnored) {
    struct Case {
        const char* what;
        const char* consent;
    };
    const Case cases[] = {
        {"the update is never answered", R"({"never": "update", "delivery": "nextFrame"})"},
        {"the form never comes",
         R"({"geography": "EEA", "never": "form", "delivery": "inline", "latency": 0})"},
        {"the update is answered at 20 s", R"({"delivery": "inline", "latency": 20})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the simulated service remembers, so that a consent status from the previous
        // case cannot change which requests this one makes.
        std::filesystem::remove(dir / SimStateFile::kFileName);
        NewRun();
        Sim(std::string(R"({"consent": )") + c.consent + "}");
        auto& mgr = Start();
        // 899 frames, one short of 15 s: no completion may be there yet, and the next single Step
        // must bring it. In the form case the update is answered inline with no latency, so the
        // form's wait also starts at frame 0 and ends at frame 900.
        Step(15 * 60 - 1);
        EXPECT_TRUE(completions.empty());
        Step(1);
        EXPECT_EQ(completions, (Completions{{false, false}}));
        EXPECT_EQ(completions[0].frame, 15 * 60);
        EXPECT_TRUE(mgr.isErrorForm);
        EXPECT_FALSE(mgr.isUpdating);
        // Ends 25 s after Start: past the answer due at 20 s, yet well before 45 s, when the 30 s
        // re-check following the error could add a completion of its own.
        Step(10 * 60);  // past the late answer, before the timer's re-check
        EXPECT_EQ(completions.size(), 1u);
        EXPECT_TRUE(mgr.isErrorForm);
    }
}

// The way the service hands over its answers must not show outside the manager: an error followed
// by a successful resume gives the same two completions in each mode, and each is raised on the
// frame loop even with the thread delivery.
TEST_F(ConsentTest, EachDeliveryGivesTheSameCompletionsOnTheFrameLoop) {
    for (const char* delivery : {"inline", "nextFrame", "thread"}) {
        SCOPED_TRACE(delivery);
        FreshInstall();
        Sim(std::string(R"({"consent": {"geography": "EEA", "answer": "reject", "updateErrors": 1,
                           "latency": 0, "delivery": ")") +
            delivery + R"("}})");
        auto& mgr = Start();
        Step(5);
        mgr.OnApplicationPause(false);
        Step(10);
        ASSERT_EQ(completions, (Completions{{false, false}, {true, true}}));
        for (const auto& done : completions) EXPECT_TRUE(done.onFrameLoop);
        // Inline is the one mode whose first error is certain to complete during Start; the others
        // may need frames first, so their frame is not checked.
        if (std::string(delivery) == "inline") {
            EXPECT_EQ(completions[0].frame, 0);
        }
    }
}

// NeedResetCMP picks the phase by days since the install day, then compares the days since the
// last show, or since the install day if there was none, with that phase's interval.
TEST_F(ConsentTest, TheReAskScheduleFollowsTheRulesPhases) {
    struct Case {
        const char* what;
        CMPResetRule rule;
        int day;       // days since the first install day
        int shownDay;  // the last show date, in days since the first install day; -1: none
        bool due;
    };
    const CMPResetRule packaged{true, true, 7, 2, 30, 30};
    // With the packaged rule, day 4 last shown on day 2 gives 2 days in phase 1, so it is due,
    // while shown on day 2 and asked on day 3 gives 1 and is not. Day 7 is already phase 2: shown
    // on day 6, it must wait until day 36, 30 days after the show. A phase 2 interval of 0 means
    // no re-ask, not one every day.
    const Case cases[] = {
        {"the first install day", packaged, 0, -1, false},
        {"phase 1, day 1", packaged, 1, -1, false},
        {"phase 1, day 2", packaged, 2, -1, true},
        {"phase 1, shown yesterday", packaged, 3, 2, false},
        {"phase 1, shown two days ago", packaged, 4, 2, true},
        {"phase 1, its last day", packaged, 6, 4, true},
        {"phase 2 from day 7", packaged, 7, 6, false},
        {"phase 2, 30 days after the show", packaged, 36, 6, true},
        {"phase 2 of 0 never re-asks", {true, true, 7, 2, 0, 0}, 40, 2, false},
        {"phase 2 alone, from the install day", {false, true, 0, 0, 30, 0}, 30, -1, true},
        {"phase 2 alone, before 30 days", {false, true, 0, 0, 30, 0}, 29, -1, false},
        {"every switch off", {false, false, 7, 2, 30, 0}, 5, -1, false},
        {"shown today", packaged, 5, 5, false},
    };
    // An update that is never answered keeps the manager from running the schedule itself, so the
    // rule, install day and show date can be set by hand and NeedResetCMP called directly.
    Sim(R"({"consent": {"never": "update"}})");
    auto& mgr = Start();
    const GameDate today = std::chrono::local_days{std::chrono::year{2024} / 3 / 7};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mgr.rule = c.rule;
        mgr.firstInstallDay = today - std::chrono::days{c.day};
        // The show date is counted from the install day, not from today: day 4 with shownDay 2
        // means installed on 3 March, shown on 5 March and asked on 7 March. An empty text stands
        // for no show.
        QVPlayerPrefs::SetString(
            CMPMgr::PHASE2_SHOWTIME_CUR,
            c.shownDay < 0 ? "" : CMPMgr::DateText(mgr.firstInstallDay + std::chrono::days{c.shownDay}));
        EXPECT_EQ(mgr.NeedResetCMP(), c.due);
    }
    // With no rule loaded the answer is false plus a log line, so a call that comes too early
    // cannot open the panel.
    mgr.rule.reset();
    EXPECT_FALSE(mgr.NeedResetCMP());
    EXPECT_TRUE(Logged("rule == null,先初始化"));
}

// The install day is two days back, which makes the schedule due, so the remaining conditions
// decide: status obtained, purpose 1 missing and the don't-show flag not set.
TEST_F(ConsentTest, TheReAskPanelIsDueOnlyForAStoredConsentWithoutPurposeOne) {
    struct Case {
        const char* what;
        int status;
        const char* purposes;
        int dontShow;
        bool panel;
        Completions completions;  // when the panel is not shown
    };
    const Case cases[] = {
        {"obtained without purpose 1, due", SimConsentService::Obtained, "0111", 0, true, {}},
        {"don't show again", SimConsentService::Obtained, "0111", 1, false, {{true, true}}},
        {"purpose 1 consented", SimConsentService::Obtained, "1111", 0, false, {{true, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreshInstall();
        QVPlayerPrefs::SetString(CMPMgr::FIRST_INSTALL_DAY, "2024-03-05 00:00:00");
        QVPlayerPrefs::SetInt(CMPMgr::CMP_DONT_SHOW, c.dontShow);
        StoredConsent(c.status, c.purposes);
        Sim(R"({"consent": {"geography": "EEA", "delivery": "nextFrame", "latency": 0}})");
        Start();
        Step(5);
        EXPECT_EQ(panelShown, c.panel ? 1 : 0);
        // While the panel waits there is no completion; the check stays open until the player
        // answers it through SetResetConsent.
        EXPECT_EQ(completions, c.completions);
        // Shown or not, the form is asked only when no panel waits.
        EXPECT_EQ(Count(ConsentJournal(), "LoadAndShowConsentFormIfRequired"), c.panel ? 0u : 1u);
        // The show date is written as soon as the panel appears, before any answer, so the
        // interval to the next re-ask already counts from that day.
        EXPECT_EQ(Pref(CMPMgr::PHASE2_SHOWTIME_CUR), c.panel ? kToday : "");
    }
    // A status that is not obtained is never re-asked.
    FreshInstall();
    QVPlayerPrefs::SetString(CMPMgr::FIRST_INSTALL_DAY, "2024-03-05 00:00:00");
    StoredConsent(SimConsentService::Obtained, "0111");
    Sim(R"({"consent": {"geography": "other", "delivery": "nextFrame", "latency": 0}})");
    Start();
    Step(5);
    EXPECT_EQ(panelShown, 0);
    // Outside the EEA no consent is required, so the reject is false although the stored purposes
    // "0111" lack purpose 1.
    EXPECT_EQ(completions, (Completions{{true, false}}));
}

// "Not yet" completes with the stored reject and leaves consent alone. "Continue" resets the
// consent once and goes through the form again, which turns purpose 1 from off to on.
TEST_F(ConsentTest, ThePanelsAnswerEndsTheCheckOrAsksAgainThroughTheForm) {
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "continue" : "not yet");
        FreshInstall();
        QVPlayerPrefs::SetString(CMPMgr::FIRST_INSTALL_DAY, "2024-03-05 00:00:00");
        StoredConsent(SimConsentService::Obtained, "0000");
        Sim(R"({"consent": {"geography": "EEA", "answer": "accept", "delivery": "nextFrame", "latency": 0}})");
        auto& mgr = Start();
        int offToOn = 0;
        std::vector<bool> closed;
        mgr.OnSetPurpose1OffToOn = [&] { ++offToOn; };
        mgr.OnResetAndShowCMP = [&](bool b) { closed.push_back(b); };
        Step(5);
        ASSERT_EQ(panelShown, 1);
        ASSERT_TRUE(completions.empty());
        // Replaces the date written when the panel opened, so the value read later tells whether
        // the answer itself wrote one: it stays after "not yet" and becomes today once the form
        // has closed.
        QVPlayerPrefs::SetString(CMPMgr::PHASE2_SHOWTIME_CUR, "2024-03-01 00:00:00");
        mgr.SetResetConsent(again);
        Step(5);
        if (!again) {
            EXPECT_EQ(completions, (Completions{{true, true}}));
            EXPECT_EQ(Pref(CMPMgr::PHASE2_SHOWTIME_CUR), "2024-03-01 00:00:00");
            EXPECT_EQ(Count(ConsentJournal(), "Reset"), 0u);
            continue;
        }
        EXPECT_EQ(completions, (Completions{{true, false}}));
        EXPECT_EQ(Count(ConsentJournal(), "Reset"), 1u);
        EXPECT_EQ(Pref(CMPMgr::PHASE2_SHOWTIME_CUR), kToday);
        EXPECT_EQ(PrefInt(CMPMgr::CMP_RECORD_REJECT), 0);
        const Names sent = MyGameAnalytics::Sent();
        const auto on = std::find(sent.begin(), sent.end(), "CMP_purpose_1_On_GP");
        ASSERT_NE(on, sent.end());
        // The off-to-on event must directly follow the On event. The bound check keeps the
        // iterator from being read at the end when On was the last event sent.
        EXPECT_EQ(on + 1 < sent.end() ? *(on + 1) : "", "CMP_purpose_1_OffToOn_GP");
        EXPECT_EQ(offToOn, 1);
        EXPECT_EQ(closed, (std::vector<bool>{false}));
        EXPECT_TRUE(Logged("========重置isShowCmpPop：True"));
    }
}

// An unreadable source costs one error line and the search moves on: "{open" fails, then the file
// supplies devices A and B, so the count is 2. Debug mode needs no record and registers the
// simulated device alone.
TEST_F(ConsentTest, TheTestDeviceRecordComesFromTheFirstSourceThatReadsAndOpenMakesTheFormRequired) {
    testsupport::TempDir packaged;
    std::filesystem::create_directories(packaged / "StreamingAssets");
    PackagedFirst(packaged.path());
    struct Case {
        const char* what;
        const char* remoteText;
        const char* fileText;  // StreamingAssets/test_devices_cmp.txt; nullptr: none
        bool debugMode;
        const char* debugGeography;  // in the update's journal entry; nullptr: no debug settings
        const char* testDevices;
        size_t errorLines;
    };
    const Case cases[] = {
        {"the packaged record is closed", "", nullptr, false, nullptr, nullptr, 0},
        {"remote, open with no devices", R"({"open": 1, "devices": []})", nullptr, false, "EEA", "0", 0},
        {"remote unreadable, then the file", "{open", R"({"open": 1, "devices": ["A", "B"]})", false, "EEA",
         "2", 1},
        {"a file that is no JSON counts as none", "", "open: 1", false, nullptr, nullptr, 1},
        {"debug mode: the device alone", "", nullptr, true, "EEA", "1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir / SimStateFile::kFileName);
        NewRun();
        // The same path holds different text from case to case, so the cached copy must go, and
        // the file too, or a case without one would still read the text of the case before.
        platform::Resources::ClearCache();
        std::filesystem::remove(packaged / "StreamingAssets" / "test_devices_cmp.txt");
        if (c.fileText) std::ofstream(packaged / "StreamingAssets" / "test_devices_cmp.txt") << c.fileText;
        remote = {{CMPMgr::CMP_TEST_DEVICES, c.remoteText}};
        CMPMgr::IsDebugMode = c.debugMode;
        Sim(R"({"consent": {"geography": "other", "answer": "accept", "delivery": "nextFrame", "latency": 0}})");
        auto& mgr = Start();
        Step(5);
        const auto entries = ServiceJournal::Entries();
        // The first journal entry of the consent service is the update request; its arguments show
        // which debug settings were really passed on.
        const auto first = std::find_if(entries.begin(), entries.end(), [](const auto& e) {
            return e.service == SimConsentService::kService;
        });
        ASSERT_NE(first, entries.end());
        const auto& update = first->arguments;
        // A missing argument reads as an empty text, which is how the cases without debug settings
        // are recognised.
        auto argument = [&](const char* name) -> std::string {
            for (const auto& [k, v] : update)
                if (k == name) return v;
            return "";
        };
        EXPECT_EQ(argument("underAgeOfConsent"), "false");
        EXPECT_EQ(argument("debugGeography"), c.debugGeography ? c.debugGeography : "");
        EXPECT_EQ(argument("testDevices"), c.testDevices ? c.testDevices : "");
        size_t errors = 0;
        for (const auto& l : lines) errors += l.starts_with("转换CMPTestDevices时出错：");
        EXPECT_EQ(errors, c.errorLines);
        if (c.debugMode) {
            ASSERT_TRUE(mgr.request.debug);
            EXPECT_EQ(mgr.request.debug->testDeviceHashedIds, (Names{"SIMULATED-DEVICE-0001"}));
        }
        // Debug geography EEA makes the form required even outside the EEA.
        EXPECT_EQ(Count(MyGameAnalytics::Sent(), "CMP_purpose_1_On_GP"), c.debugGeography ? 1u : 0u);
    }
}

// Unlike the device record, an unreadable remote rule does not fall back to the packaged one: it
// gives the rule with both switches off. The fail event depends on the remote text being empty, so
// "[1, 2]", valid JSON but no rule, costs an error line and sends no event.
TEST_F(ConsentTest, TheRuleIsTheRemoteTextElseThePackagedOneAndAnUnreadableTextIsOneLine) {
    testsupport::TempDir packaged;
    std::filesystem::create_directories(packaged / "Data");
    PackagedFirst(packaged.path());
    struct Case {
        const char* what;
        const char* remoteText;
        const char* packagedText;  // nullptr: the game's own
        bool failEvent;
        size_t errorLines;
        int phase2;  // of the rule in force; -1: the all-off rule
    };
    const Case cases[] = {
        {"remote", R"({"phase2_switch": true, "phase2": 12})", nullptr, false, 0, 12},
        {"packaged", "", nullptr, true, 0, 30},
        {"remote unreadable", "[1, 2]", nullptr, false, 1, -1},
        {"packaged unreadable", "", "phase1: 7", true, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewRun();
        MyGameAnalytics::ClearSent();
        std::filesystem::remove(packaged / "Data" / "cmp_rule_local.json");
        if (c.packagedText) std::ofstream(packaged / "Data" / "cmp_rule_local.json") << c.packagedText;
        platform::Resources::ClearCache();
        remote = {{CMPMgr::CMP_RESET_RULE, c.remoteText}};
        // Regional mode still loads the rule but asks for no consent, so Start alone is enough
        // here, with no simulation setup and no Step.
        regional = true;
        auto& mgr = Start();
        EXPECT_EQ(Count(MyGameAnalytics::Sent(), "Firebase_Get_RemoteConfig_Fail_GP"), c.failEvent ? 1u : 0u);
        size_t errors = 0;
        for (const auto& l : lines) errors += l.starts_with("转换ResetRule时出错：");
        // Counted before the second load below, whose unreadable text is not part of the expected
        // number.
        EXPECT_EQ(errors, c.errorLines);
        ASSERT_TRUE(mgr.rule);
        EXPECT_EQ(mgr.rule->phase2, c.phase2 < 0 ? 0 : c.phase2);
        if (c.phase2 < 0) {
            EXPECT_FALSE(mgr.rule->phase1_switch || mgr.rule->phase2_switch);
        }
        // A second load keeps the rule in force when the text cannot be read.
        mgr.rule->phase2 = 99;
        remote = {{CMPMgr::CMP_RESET_RULE, "{bad"}};
        mgr.ResetRemoteConfig();
        EXPECT_EQ(mgr.rule->phase2, 99);
    }
}

// A resume before Init is answered with a single log line and nothing else. With HasLog off, Init
// logs the error line alone, as errors pass regardless of the switch.
TEST_F(ConsentTest, CheckableLinesPassOnlyWithTheLogSwitchAndARecheckBeforeInitIsOneLine) {
    Sim(R"({"consent": {"updateErrors": 1, "delivery": "inline", "latency": 0}})");
    // Takes the instance directly instead of calling Start, because the resume has to come before
    // Init; the log hook must then be set by hand.
    auto& mgr = CMPMgr::Instance();
    mgr.Log = [this](const std::string& line) { lines.push_back(line); };
    mgr.OnApplicationPause(false);
    EXPECT_EQ(lines, (Names{"====cmp未初始化===="}));
    lines.clear();
    CMPMgr::HasLog = false;
    // Inline delivery brings the error inside Init, so no Step is needed. The setup names no code
    // or message, which leaves the simulation's defaults in the line.
    mgr.Init();
    // Only the lines that always pass: the error line.
    EXPECT_EQ(lines, (Names{" ====OnConsentInfoUpdated==== 1|simulated consent error"}));
}
