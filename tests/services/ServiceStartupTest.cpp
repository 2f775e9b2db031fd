/*
 * Runs the service start-up against simulated services and checks what it settles on: channel, ad
 * configuration, regional mode, consent and game analytics. Outside the desktop path, control goes
 * from GameAdHelper::Setup through the install referrer polls and the dependency check to the
 * remote fetch, and then to the choice between remote and packaged configuration. Start begins
 * with empty preferences and no stored remote state, while Again keeps the preferences, and
 * several tests rest on that difference. Preferences, resource roots and the service singletons
 * are shared by the whole process, so a test has to reset or restore what it changes there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/json/Json.h"
#include "platform/prefs/PrefStore.h"
#include "platform/res/Resources.h"
#include "platform/time/Time.h"
#include "services/CMPMgr.h"
#include "services/GameAdHelper.h"
#include "services/InstallReferrerTools.h"
#include "services/QVSdkManager.h"
#include "services/ServicesFixture.h"
#include "services/sim/ServiceJournal.h"
#include "services/sim/SimAnalyticsService.h"
#include "services/sim/SimGameAnalytics.h"
#include "services/sim/SimInstallReferrer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace Tervalo;

namespace {

// A remote ad configuration of its own: one admax channel, placements with "remote-" ids.
constexpr const char* kRemoteChannel =
    R"({"placementsKey":"p_remote","adconfigKey":"c_remote","gaKey":"g_remote"})";
constexpr const char* kRemotePlacements =
    R"([{"platform":"android","type":"admax","app_id":"remote-app","banner_id":"remote-banner"}])";
constexpr const char* kRemoteConfig =
    R"({"show_interstitial_after_play":4,"show_banner":true,"ad_strategy":[{"ad_type":"admax","bannerRate":1}]})";

// Remote values are texts that hold JSON themselves, so they have to be escaped as a JSON string
// before they go into the simulation's JSON.
std::string Quoted(const std::string& text) {
    return platform::Json(text).dump();
}

// The remote member with the googleplay channel record (the packaged channel) and its configuration.
std::string RemoteWith(const std::string& extra = "") {
    // The channel record under googleplay_1 names the keys to read next: p_remote, c_remote and
    // g_remote. The last one has no entry unless extra brings it.
    std::string remote = R"({"googleplay_1":)" + Quoted(kRemoteChannel) + R"(,"p_remote":)" +
                         Quoted(kRemotePlacements) + R"(,"c_remote":)" + Quoted(kRemoteConfig);
    if (!extra.empty()) remote += "," + extra;
    return remote + "}";
}

std::vector<std::string> Errors(const testsupport::LogCapture& log) {
    std::vector<std::string> errors;
    for (const auto& line : log.lines)
        if (line.level == platform::LogLevel::Error) errors.push_back(line.text);
    return errors;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

class ServiceStartupTest : public servicestest::ServicesTest {
protected:
    // Packaged replaces the process-wide resource roots. Without this, later tests would look for
    // their assets in this test's temporary folder or get texts left in the cache.
    void TearDown() override {
        platform::Resources::SetRoots({KLONDIKE_ASSETS_DIR, KLONDIKE_GENERATED_DIR});
        platform::Resources::ClearCache();
        ServicesTest::TearDown();
    }
    // A fresh run with this services-sim.json and an empty preference store; the start-up stepped to its
    // end. Gives the frames it took (0: within Setup), or -1.
    int Start(const std::string& sim, int limit = 1200) {
        Fresh();
        platform::World::Reset();
        platform::PrefStore::Instance().DeleteAll();
        // The stored remote state goes too, or values fetched by an earlier case could serve in
        // this one.
        std::filesystem::remove(dir / SimAnalyticsService::kStateFile);
        return Again(sim, limit);
    }
    // The next launch on the same preference store.
    int Again(const std::string& sim, int limit = 1200) {
        Fresh();
        platform::World::Reset();
        Sim(sim);
        GameAdHelper::Setup(nullptr);
        // A start-up that runs whole inside Setup gives 0. Callers that accept 0 ask just whether
        // it ended; those that demand more than 0 also check that it took frames.
        if (GameAdHelper::StartupEnded()) return 0;
        for (int frame = 1; frame <= limit; ++frame) {
            testsupport::StepFrames(1);
            if (GameAdHelper::StartupEnded()) return frame;
        }
        return -1;
    }
    static const SdkConfig& Config() {
        const auto& config = QVSdkManager::Instance().CurrentConfig();
        EXPECT_TRUE(config.has_value());
        // An invalid but usable object for a run without a configuration, so the failed
        // expectation above is reported and no empty optional is read.
        static const SdkConfig none{AdChannel{}};
        return config ? *config : none;
    }
    // The first ad_strategy entry's type of the run's configuration, or "" without one.
    static std::string FirstChannel() {
        const auto& config = Config();
        return config.adConfig && !config.adConfig->ad_strategy.empty()
                   ? config.adConfig->ad_strategy[0].ad_type
                   : "";
    }
    static size_t Count(const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
    // A resource root of its own for the packaged texts: name -> text; a missing name is a missing asset.
    void Packaged(const std::map<std::string, std::string>& files) {
        // The temporary folder becomes the sole root, so a name that was not written there is a
        // missing asset. Files from an earlier call in the same test stay in the folder. The cache
        // is emptied because it may hold texts read from the former roots.
        std::filesystem::create_directories(assets.path() / "Ad");
        for (const auto& [name, text] : files) std::ofstream(assets.path() / "Ad" / name) << text;
        platform::Resources::SetRoots({assets.path()});
        platform::Resources::ClearCache();
    }
    // Reads from the assets folder directly, past the resource roots, so it still works after
    // Packaged has replaced them. A file that cannot be opened gives an empty text.
    static std::string Asset(const char* name) {
        std::ifstream in(std::filesystem::path(KLONDIKE_ASSETS_DIR) / "Ad" / name);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    testsupport::TempDir assets;
};

TEST_F(ServiceStartupTest, AReferrerTextBecomesItsPairs) {
    using Pairs = InstallReferrerTools::Referrer;
    struct Case {
        const char* text;
        Pairs pairs;
    };
    // A text encoded as a whole still falls into pairs, but in a text with plain separators an
    // encoded one belongs to the value: a%26b becomes a&b. A pair without a key or a value is
    // dropped, and so is one with a second plain "=". Of two equal keys the first wins, and a
    // broken escape such as %zz stays as it is.
    const Case cases[] = {
        // Encoded as a whole, as the store hands it.
        {"utm_source%3Dabc%26utm_medium%3Dorganic", {{"utm_source", "abc"}, {"utm_medium", "organic"}}},
        {"utm_source=abc&utm_medium", {{"utm_source", "abc"}}},
        {"utm_source=&=organic&&utm_medium=organic", {{"utm_medium", "organic"}}},
        {"utm_source=a=b&utm_medium=organic", {{"utm_medium", "organic"}}},
        // An encoded "&" or "=" stays inside its value.
        {"utm_source=a%26b", {{"utm_source", "a&b"}}},
        {"utm_source=a%3Db&x=1", {{"utm_source", "a=b"}, {"x", "1"}}},
        {"utm_source=abc&utm_source=def", {{"utm_source", "abc"}}},
        {"utm_source=ab%zz%4", {{"utm_source", "ab%zz%4"}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(InstallReferrerTools::Parse(c.text), c.pairs);
    }
    // The newline, the tab and the 0x7f character each become one "?", so a printed referrer stays
    // on a single log line.
    EXPECT_EQ(InstallReferrerTools::Printable("a\nb\tc\x7f"), "a?b?c?");
    // 64 characters are still accepted and 65, below, are not. The name becomes part of a remote
    // key, as abc does in abc_1, so blanks, "&" and "/" are refused.
    const std::vector<std::string> names{"abc", "google-play_1.2", std::string(64, 'a')};
    for (const auto& name : names) EXPECT_TRUE(InstallReferrerTools::IsChannelName(name)) << name;
    const std::vector<std::string> refused{"", std::string(65, 'a'), "a&b", "a b", "../x", "a/b"};
    for (const auto& name : refused) EXPECT_FALSE(InstallReferrerTools::IsChannelName(name)) << name;
}

TEST_F(ServiceStartupTest, TheFirstStartTakesTheChannelOfTheReferrerOnlyWhenItIsAChannelName) {
    struct Case {
        const char* referrer;
        const char* channel;  // the channel the start-up read, or "" for none
    };
    // a%26b decodes to a&b, which is a valid referrer value but not a channel name, so the
    // start-up falls back to the packaged channel just as it does without any utm_source.
    const Case cases[] = {
        {"utm_source%3Dabc%26utm_medium%3Dorganic", "abc"},
        {"utm_medium=organic", ""},
        {"utm_source=a%26b", ""},
        {"utm_source=abc&utm_source=def", "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.referrer);
        testsupport::LogCapture log;
        // Just the channel record exists on the remote side. The keys it names lead to nothing,
        // which does not matter here, because finding the record is what makes the channel worth
        // keeping.
        const std::string remote = R"({"abc_1":)" + Quoted(kRemoteChannel) + "}";
        ASSERT_GE(
            Start(R"({"remote":)" + remote + R"(,"installReferrer":{"text":)" + Quoted(c.referrer) + "}}"),
            0);
        const std::string channel = c.channel;
        // Without an expected channel the searched text is the bare prefix, so the check then
        // proves that no such line was written at all.
        EXPECT_EQ(log.Contains("GetInstallReferrerChannel : " + channel), !channel.empty());
        if (!channel.empty()) {
            EXPECT_TRUE(log.Contains("remoteChannelKey : abc_1"));
            EXPECT_EQ(platform::PrefStore::Instance().GetString(QVSdkManager::Prefs_FirstChannel), "abc")
                << "a channel with a remote record is kept";
        } else {
            EXPECT_EQ(platform::PrefStore::Instance().GetString(QVSdkManager::Prefs_FirstChannel),
                      "googleplay")
                << "the packaged channel";
        }
        // The referrer and its pairs are log lines only: no event carries them.
        for (const auto& name : AnalyticsNames()) EXPECT_EQ(name.find("utm_"), std::string::npos) << name;
        EXPECT_EQ(ServiceJournal::Text().find("utm_"), std::string::npos);
    }
}

TEST_F(ServiceStartupTest,
       WithoutAReferrerTheStartUpGoesOnAfterThreePollsAndPollsAgainOnlyWithoutASavedChannel) {
    // Takes the first CheckDependencies entry with an empty delivery as the call itself, which
    // gives the frame the check started in, or -1 if it did not start.
    const auto dependencyFrame = [] {
        for (const auto& e : ServiceJournal::Entries())
            if (e.call == "CheckDependencies" && e.delivery.empty()) return e.frame;
        return int64_t{-1};
    };
    // Three polls 1 s apart on the fixed clock; the check starts 3 s after the start.
    const int64_t start = platform::Time::frameCount();
    ASSERT_GT(Start("{}"), 0);
    EXPECT_EQ(SimInstallReferrer::Instance().polls(), 3);
    EXPECT_EQ(dependencyFrame() - start, 180);
    EXPECT_EQ(platform::PrefStore::Instance().GetString(QVSdkManager::Prefs_FirstChannel), "googleplay");
    // The fallback passed is 1, so a 0 can only come from a stored value.
    EXPECT_EQ(platform::PrefStore::Instance().GetInt(QVSdkManager::Prefs_SdkFirstStart, 1), 0);
    ASSERT_GE(Again("{}"), 0);
    EXPECT_EQ(SimInstallReferrer::Instance().polls(), 0) << "a saved channel is not polled for again";

    // An empty packaged channel saves none: the next start polls again.
    Packaged({{"channel_local.txt", ""}, {"ad_local.json", Asset("ad_local.json")}});
    ASSERT_GT(Start("{}"), 0);
    EXPECT_FALSE(platform::PrefStore::Instance().HasKey(QVSdkManager::Prefs_FirstChannel));
    ASSERT_GT(Again(R"({"installReferrer":{"text":"utm_source=late","emptyPolls":1}})"), 0);
    EXPECT_EQ(SimInstallReferrer::Instance().polls(), 2) << "one empty answer, then the referrer";

    // A stored channel, or a first-start flag of 0, skips the polls.
    for (const bool storedChannel : {true, false}) {
        SCOPED_TRACE(storedChannel ? "stored channel" : "first-start flag 0");
        Fresh();
        platform::PrefStore::Instance().DeleteAll();
        if (storedChannel)
            platform::PrefStore::Instance().SetString(QVSdkManager::Prefs_FirstChannel, "stored");
        else
            platform::PrefStore::Instance().SetInt(QVSdkManager::Prefs_SdkFirstStart, 0);
        // Again is needed here, since Start would delete the preference just stored. The referrer
        // offers abc on purpose: with zero polls it is not even asked for.
        ASSERT_GE(Again(R"({"installReferrer":{"text":"utm_source=abc"}})"), 0);
        EXPECT_EQ(SimInstallReferrer::Instance().polls(), 0);
    }
}

TEST_F(ServiceStartupTest, TheRemoteChannelKeyCarriesTheVersionUnlessItIsZeroOrEmpty) {
    for (const auto& [version, key] :
         {std::pair{"1", "googleplay_1"}, {"0", "googleplay"}, {"", "googleplay"}}) {
        SCOPED_TRACE(version);
        Fresh();
        platform::World::Reset();
        // On the desktop the callback runs before Setup returns, so the local variable it refers
        // to is still alive when it is set.
        Sim(R"({"platform":"desktop"})");
        testsupport::LogCapture log;
        bool called = false;
        QVSdkManager::Instance().Setup(version, [&](bool) { called = true; });
        EXPECT_TRUE(called) << "the desktop path runs whole inside Setup";
        EXPECT_TRUE(log.Contains(std::string("remoteChannelKey : ") + key));
    }
}

TEST_F(ServiceStartupTest, TheConfigurationComesFromItsSourceByRegionalModeAndFetch) {
    struct Case {
        const char* name;
        std::string sim;
        const char* source;  // "remote", "ad_local" or "ad_local_Ru"
        bool firebaseInit;
        bool readRemote;  // the remote ad configuration was read
    };
    // The remote configuration serves only when it was fetched and is complete: without c_remote
    // it is read and then given up for ad_local. The regional mode goes ahead of it, so
    // ad_local_Ru serves without the remote configuration being read, even when that one is valid.
    // The desktop does not read it either, whatever the remote side offers.
    const Case cases[] = {
        {"fetched, remote valid", R"({"remote":)" + RemoteWith() + "}", "remote", true, true},
        {"fetched, remote without its configuration",
         R"({"remote":{"googleplay_1":)" + Quoted(kRemoteChannel) + R"(,"p_remote":)" +
             Quoted(kRemotePlacements) + "}}",
         "ad_local", true, true},
        {"not fetched", R"({"remote":)" + RemoteWith() + R"(,"fetch":{"status":"failure"}})", "ad_local",
         true, false},
        {"no analytics", R"({"remote":)" + RemoteWith() + R"(,"analytics":false})", "ad_local", false, false},
        {"regional, fetched", R"({"remote":)" + RemoteWith(R"("IS_RU_Gp":"true")") + "}", "ad_local_Ru", true,
         false},
        {"regional, not fetched", R"({"deviceLocale":"ru_RU","fetch":{"status":"failure"}})", "ad_local_Ru",
         true, false},
        {"desktop", R"({"platform":"desktop","remote":)" + RemoteWith() + "}", "ad_local", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        ASSERT_GE(Start(c.sim), 0);
        EXPECT_EQ(GameAdHelper::GetFirebaseInit(), c.firebaseInit);
        const auto& config = Config();
        ASSERT_TRUE(config.IsValid());
        const std::string source = c.source;
        if (source == "remote") {
            EXPECT_EQ(FirstChannel(), "admax");
            EXPECT_EQ(config.placements[0].app_id, "remote-app");
            EXPECT_EQ(config.channel, "googleplay_1");
        } else {
            EXPECT_EQ(config.placements[0].app_id, "sim-admax-app");
            // Both packaged texts start with the same app_id, so the strategies tell them apart:
            // ad_local has two entries beginning with admax, ad_local_Ru a single admob entry.
            EXPECT_EQ(config.adConfig->ad_strategy.size(), source == "ad_local" ? 2u : 1u);
            EXPECT_EQ(FirstChannel(), source == "ad_local" ? "admax" : "admob");
        }
        EXPECT_EQ(GameAdHelper::GetIsRu(), source == "ad_local_Ru");
        EXPECT_EQ(log.Contains("GetRemote : "), c.readRemote);
        EXPECT_EQ(log.Contains("[qvsdk] curConfig.IsValid : True"), source != "ad_local");
        // A packaged text is read and found valid in each of these cases, also where the remote
        // configuration replaces it afterwards.
        EXPECT_TRUE(log.Contains("GetLocal curConfig.IsValid : True"));
        EXPECT_TRUE(CMPMgr::Instance().isInit) << "consent started";
        // The channel record names g_remote, but no case adds that entry, so the remote
        // configuration comes without a game analytics part while the packaged ones bring theirs.
        EXPECT_EQ(SimGameAnalytics::Instance().initialized(), source != "remote")
            << "the remote has no ga text";
        EXPECT_TRUE(Errors(log).empty()) << Joined(Errors(log));
    }
}

TEST_F(ServiceStartupTest, TheRegionalModeFollowsTheExactRemoteTextThenTheStoredValueThenTheLocale) {
    struct Case {
        const char* remote;  // "IS_RU_Gp", or nullptr for none
        int stored;          // -1: nothing stored
        const char* locale;
        bool regional;
        int storedAfter;
    };
    // From the remote side just the exact texts "true" and "false" count, and they are stored as 1
    // or 0. "True" is ignored: with 1 stored the mode stays on, with nothing stored en_US leaves
    // it off. The locale decides last and its result is not stored, so -1 stays -1.
    const Case cases[] = {
        {"true", 0, "en_US", true, 1},    {"false", 1, "ru_RU", false, 0},   {"True", 1, "en_US", true, 1},
        {"True", -1, "en_US", false, -1}, {nullptr, 1, "en_US", true, 1},    {nullptr, 0, "ru_RU", false, 0},
        {nullptr, -1, "ru_RU", true, -1}, {nullptr, -1, "en_US", false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.remote ? c.remote : "none") + ", stored " + std::to_string(c.stored) +
                     ", " + c.locale);
        Fresh();
        platform::World::Reset();
        auto& store = platform::PrefStore::Instance();
        store.DeleteAll();
        // -1 leaves the key absent, which differs from a stored 0: an absent key falls through to
        // the locale, while 0 keeps the mode off even for ru_RU.
        if (c.stored >= 0) store.SetInt(RuConst::IS_RU, c.stored);
        std::string remote = "{}";
        if (c.remote) remote = std::string(R"({"IS_RU_Gp":)") + Quoted(c.remote) + "}";
        std::filesystem::remove(dir / SimAnalyticsService::kStateFile);
        ASSERT_GE(Again(R"({"remote":)" + remote + R"(,"deviceLocale":")" + c.locale + R"("})"), 0);
        EXPECT_EQ(GameAdHelper::GetIsRu(), c.regional);
        EXPECT_EQ(store.HasKey(RuConst::IS_RU) ? store.GetInt(RuConst::IS_RU) : -1, c.storedAfter);
    }
}

TEST_F(ServiceStartupTest, AConsentRefusalTakesTheRegionalPlacementsAndChannelsForGood) {
    ASSERT_GE(Start(R"({"remote":)" + RemoteWith() + "}"), 0);
    auto& manager = QVSdkManager::Instance();
    // The change needs both arguments to be true. The three calls run on one configuration in this
    // order, so the last one can show that the change stays.
    manager.OnConsentCompleted(false, true);
    EXPECT_EQ(FirstChannel(), "admax") << "no ads may be requested: nothing changes";
    manager.OnConsentCompleted(true, true);
    const auto& config = Config();
    // The remote list had one placement and the packaged one has two. Two entries here mean the
    // list was replaced, as adding to it would give three.
    EXPECT_EQ(config.placements.size(), 2u);
    EXPECT_EQ(config.placements[0].app_id, "sim-admax-app");
    ASSERT_EQ(config.adConfig->ad_strategy.size(), 1u);
    EXPECT_EQ(FirstChannel(), "admob");
    EXPECT_EQ(config.adConfig->show_interstitial_after_play, 4)
        << "the rest of the remote configuration stays";
    manager.OnConsentCompleted(true, false);
    EXPECT_EQ(FirstChannel(), "admob") << "a later consent does not undo it";
}

TEST_F(ServiceStartupTest, AFaultOfTheServicesOrTheConfigurationIsOneErrorLineAndTheStartUpEnds) {
    // Well-formed JSON with a type that is not known. It makes the start-up refuse the whole
    // remote configuration, not just this one entry.
    const std::string admob = R"({"ad_strategy":[{"ad_type":"max"}]})";
    struct Case {
        const char* name;
        std::string sim;
        int frames;          // the frames the start-up took, or -1 for "any"
        const char* line;    // a line the log holds
        size_t errors;       // error lines
        const char* source;  // "ad_local", or "" for no configuration
    };
    // The frame counts build on the three referrer polls, which take 180 frames. A check that
    // throws ends the start-up right there, an answer of missing comes one frame later, at 181,
    // and no answer adds 10 s, or 600 frames, for 780. The broken remote texts are made by
    // replacing one quoted part; a position found in one result of RemoteWith fits the next,
    // because each call builds the same text.
    const Case cases[] = {
        {"check never answers", R"({"dependencyCheck":{"status":"never"}})", 180 + 600,
         "gave no answer within 10 s", 0, "ad_local"},
        {"check throws", R"({"dependencyCheck":{"status":"throw"}})", 180, "cannot check", 0, "ad_local"},
        {"check answers missing", R"({"dependencyCheck":{"status":"missing"}})", 181,
         "dependencies: UnavailableMissing", 0, "ad_local"},
        {"channel record not JSON", R"({"remote":{"googleplay_1":"{"}})", -1,
         "\"googleplay_1\" is not valid JSON", 1, "ad_local"},
        {"placements not JSON",
         R"({"remote":)" +
             RemoteWith().replace(RemoteWith().find(Quoted(kRemotePlacements)),
                                  Quoted(kRemotePlacements).size(), Quoted("[1,")) +
             "}",
         -1, "\"p_remote\" is not valid JSON", 1, "ad_local"},
        {"unknown ad type",
         R"({"remote":)" +
             RemoteWith().replace(RemoteWith().find(Quoted(kRemoteConfig)), Quoted(kRemoteConfig).size(),
                                  Quoted(admob)) +
             "}",
         -1, "\"c_remote\" names an unknown ad type", 1, "ad_local"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        int heard = 0;
        const int frames = Start(c.sim);
        GameAdHelper::_firebaseInitComplete.Add([&] { ++heard; });
        if (c.frames >= 0) {
            EXPECT_EQ(frames, c.frames);
        }
        ASSERT_GE(frames, 0);
        EXPECT_TRUE(log.Contains(c.line));
        // Trouble with the dependency check is logged below error level, as the run simply goes on
        // without analytics. A remote text that cannot be used gives exactly one error line.
        EXPECT_EQ(Errors(log).size(), c.errors) << Joined(Errors(log));
        EXPECT_TRUE(Config().IsValid());
        EXPECT_EQ(Config().adConfig->ad_strategy.size(), 2u) << "the packaged ad_local";
        // The error line names the key, never the text.
        for (const auto& line : Errors(log)) {
            // "[1," and "max" are pieces of the texts put in above, so finding one of them would
            // mean that the log quotes remote content.
            EXPECT_EQ(line.find("[1,"), std::string::npos) << line;
            EXPECT_EQ(line.find("max"), std::string::npos) << line;
        }
    }
}

TEST_F(ServiceStartupTest, WithoutAnyValidConfigurationTheRunHasNoConsentAdsOrGameAnalyticsAndStillEnds) {
    // The missing case has to come first. Both rounds write into the same folder, and an
    // ad_local.json written by an earlier round would still be there.
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "ad_local not JSON" : "ad_local missing");
        std::map<std::string, std::string> files{{"channel_local.txt", "googleplay"}};
        if (present) files["ad_local.json"] = "{\"placements\":";
        Packaged(files);
        testsupport::LogCapture log;
        int heard = 0;
        GameAdHelper::_firebaseInitComplete.Add([&] { ++heard; });
        // The desktop path does not read the remote configuration, so nothing can replace the
        // packaged text that is absent or broken.
        ASSERT_GE(Start(R"({"platform":"desktop"})"), 0);
        EXPECT_TRUE(
            log.Contains(present ? "\"Ad/ad_local\" is not valid JSON" : "\"Ad/ad_local\" is missing"));
        EXPECT_EQ(Errors(log).size(), 1u) << Joined(Errors(log));
        // Config() also expects that a configuration object exists. It is there after a failed
        // load but not valid, so code that uses it has to ask IsValid and not just whether it is
        // present.
        EXPECT_FALSE(Config().IsValid());
        EXPECT_FALSE(CMPMgr::Instance().isInit) << "no consent without a configuration";
        EXPECT_FALSE(SimGameAnalytics::Instance().initialized());
        EXPECT_TRUE(GameAdHelper::StartupEnded());
    }
}

TEST_F(ServiceStartupTest, TheGameAnalyticsSecretOfARemoteTextServesAndNoLogOrJournalShowsIt) {
    const std::string secret = "remote-ga-secret-4711";
    const std::string ga = R"({"game_key":"remote-game","secret_key":")" + secret + R"("})";
    testsupport::LogCapture log;
    // The extra entry fills g_remote, the key that the channel record names, and so gives the
    // remote configuration its game analytics part.
    ASSERT_GE(Start(R"({"remote":)" + RemoteWith(R"("g_remote":)" + Quoted(ga)) + "}"), 0);
    auto& analytics = SimGameAnalytics::Instance();
    ASSERT_TRUE(analytics.initialized());
    EXPECT_EQ(analytics.gameKey(), "remote-game");
    EXPECT_TRUE(analytics.hasSecret()) << "the build gives none, so the text's serves";
    // The journal shows the game key as it is and three stars in place of the secret. The next two
    // checks look for the secret's own text, so it would be found in any other journal entry or
    // log line too.
    EXPECT_NE(ServiceJournal::Text().find("gameAnalytics.Initialize gameKey=remote-game secretKey=***"),
              std::string::npos);
    EXPECT_EQ(ServiceJournal::Text().find(secret), std::string::npos);
    EXPECT_FALSE(log.Contains(secret));

    // The packaged configuration has a game key only.
    ASSERT_GE(Start("{}"), 0);
    // analytics still refers to the same singleton, so these reads show that the new start has
    // replaced the earlier game key and dropped the secret that came with it.
    EXPECT_EQ(analytics.gameKey(), "sim-ga-game-key");
    EXPECT_FALSE(analytics.hasSecret());
    EXPECT_EQ(Asset("ad_local.json").find("secret"), std::string::npos);
    EXPECT_EQ(Asset("ad_local_Ru.json").find("secret"), std::string::npos);
}

TEST_F(ServiceStartupTest, TheDeviceLocaleIsTheSimulationsElseTheEnvironmentsWithoutItsEncoding) {
    struct Case {
        const char* sim;
        const char* lcAll;
        const char* lang;
        const char* locale;
    };
    // The simulation's value comes first, then LC_ALL, then LANG, and en_US when none is given. An
    // empty variable counts as not set. The text is cut at the ".", so pt_BR.UTF-8@euro becomes
    // pt_BR.
    const Case cases[] = {
        {R"({"deviceLocale":"ru_RU"})", "de_DE.UTF-8", "", "ru_RU"},
        {"{}", "de_DE.UTF-8", "fr_FR", "de_DE"},
        {"{}", "", "pt_BR.UTF-8@euro", "pt_BR"},
        {"{}", "", "", "en_US"},
    };
    // Copies the value, because the text behind the pointer may change with a later setenv.
    // Whether the variable was set is kept apart, since an empty variable and an absent one have
    // to be restored differently.
    const auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        return std::pair<std::string, bool>(value ? value : "", value != nullptr);
    };
    const auto all = keep("LC_ALL"), messages = keep("LC_MESSAGES"), lang = keep("LANG");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        Sim(c.sim);
        setenv("LC_ALL", c.lcAll, 1);
        // Taken out so that a value on the machine running the tests cannot decide the result.
        unsetenv("LC_MESSAGES");
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(QVSdkManager::Instance().GetLanguage_android(), c.locale);
    }
    // The environment belongs to the whole process, so later tests would otherwise see the last
    // case's values. The checks above use EXPECT, which goes on after a failure, so this loop is
    // still reached.
    for (const auto& [name, value] : {std::pair{"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}}) {
        if (value.second)
            setenv(name, value.first.c_str(), 1);
        else
            unsetenv(name);
    }
}

}  // namespace

namespace {

TEST(SdkConfigTest, ValidityNeedsAPlacementAndAChannelAndEachFillReplacesEveryPart) {
    struct Case {
        const char* local;
        bool valid;
    };
    // At least one placement and one strategy entry are needed, but their types do not have to be
    // known: "undefine" passes. An empty list, a missing adconfig and an empty text all make the
    // configuration invalid.
    const Case cases[] = {
        {R"({"placements":[{"type":"admax"}],"adconfig":{"ad_strategy":[{"ad_type":"admax"}]}})", true},
        {R"({"placements":[{"type":"admax"}],"adconfig":{"ad_strategy":[{"ad_type":"undefine"}]}})", true},
        {R"({"placements":[],"adconfig":{"ad_strategy":[{"ad_type":"admax"}]}})", false},
        {R"({"placements":[{"type":"admax"}],"adconfig":{"ad_strategy":[]}})", false},
        {R"({"placements":[{"type":"admax"}]})", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.local);
        SdkConfig config(AdChannel::LocalChannel("abc"));
        config.GetLocal(c.local, "test");
        EXPECT_EQ(config.IsValid(), c.valid);
        // Filling leaves the channel as the constructor got it, even when the text is empty or
        // lacks parts.
        EXPECT_EQ(config.channel, "abc");
    }
    SdkConfig config(AdChannel::LocalChannel("abc"));
    config.GetLocal(R"({"placements":[{"type":"admax"}],"ga":{"game_key":"k"},
                        "adconfig":{"ad_strategy":[{"ad_type":"admax"}]}})",
                    "test");
    // The first fill must have set placements, strategy and ga; otherwise finding parts empty
    // after the second fill would prove nothing.
    ASSERT_TRUE(config.IsValid() && config.ga);
    config.GetLocal(R"({"adconfig":{"show_banner":true}})", "test");
    EXPECT_TRUE(config.placements.empty()) << "a part the new text lacks is empty, not kept";
    EXPECT_FALSE(config.ga.has_value());
    ASSERT_TRUE(config.adConfig.has_value());
    EXPECT_TRUE(config.adConfig->show_banner);
}

}  // namespace
