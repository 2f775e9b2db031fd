/*
 * Runs the settings model against a preference file in a temporary directory. The fixture opens
 * the store before each test and resets it afterwards, and the tests change values through the
 * model or directly in the store, then look at what the getters return. Opening the file again
 * drops whatever was not flushed, which separates the setters that write to disk from those that
 * do not. Resource roots, the LC_ALL variable and the simulated services file outlive the fixture,
 * so the tests that change them put them back before they end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>

#include "foundation/I18NManager.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "platform/res/Resources.h"
#include "profile/SettingManager.h"
#include "services/GameAdHelper.h"
#include "services/ServicesSim.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/ServicesStartup.h"
#include "support/TempDir.h"

using namespace Tervalo;
using QVSdk::QVPlayerPrefs;

namespace {
// The store is reset in TearDown, while dir still exists, because fixture members are destroyed
// only after TearDown has returned.
class SettingManagerTest : public ::testing::Test {
protected:
    void SetUp() override { platform::PrefStore::Instance().Open(dir / "prefs.json"); }
    void TearDown() override { platform::PrefStore::Instance().Reset(); }
    // Opens the same path without saving first, so a value that is still there afterwards was
    // flushed by the code under test and not by the fixture.
    void Reopen() { platform::PrefStore::Instance().Open(dir / "prefs.json"); }
    testsupport::TempDir dir;
};

// The values are written to the store without going through the model, so a getter that cached its
// first answer would fail here. Turning sound off must leave music on, since each has its own key.
TEST_F(SettingManagerTest, SoundAndMusicAreOnUntilStoredOffAndReadOnEveryCall) {
    auto& settings = SettingManager::Instance();
    EXPECT_TRUE(settings.IsPlaySound());
    EXPECT_TRUE(settings.IsMuiscOn());
    QVPlayerPrefs::SetBool(PrefsKey::Setting_Sound_1, false);
    EXPECT_FALSE(settings.IsPlaySound());
    EXPECT_TRUE(settings.IsMuiscOn());
    QVPlayerPrefs::SetBool(PrefsKey::Setting_Music_1, false);
    EXPECT_FALSE(settings.IsMuiscOn());
}

// The setter does no check of the name. The read comes after Reopen, so the text must have come
// from the file and not from memory.
TEST_F(SettingManagerTest, LanguageIsEmptyUntilStoredAndStoringFlushes) {
    auto& settings = SettingManager::Instance();
    EXPECT_EQ(settings.GetLanguage(), "");
    settings.SetLanguage("Whatever");  // stored as given
    Reopen();
    EXPECT_EQ(settings.GetLanguage(), "Whatever");
}

// Compares addresses, not values: foundation code that goes through PlayerSettings::Current() must
// reach the very same object, or it would read settings that nobody changes.
TEST_F(SettingManagerTest, TheFoundationReachesTheSettingsModel) {
    EXPECT_EQ(&PlayerSettings::Current(), &SettingManager::Instance());
}

// A stored name that is no usable language is replaced and stored again, so it does not break every
// lookup on every start.
TEST_F(SettingManagerTest, ABadStoredLanguageIsReplacedAndStoredAgain) {
    testsupport::WorldFixtureGuard world;
    platform::Resources::SetRoots({std::string(KLONDIKE_TEST_DATA) + "/foundation/texts/good"});
    LocalizationManager::ResetForTests();
    QVPlayerPrefs::SaveString(PrefsKey::Setting_Language, "Klingon");
    // The pointer from getenv can become invalid once setenv changes the variable, so the text is
    // copied before the change.
    const char* old = std::getenv("LC_ALL");
    const std::string saved = old ? old : "";
    // The C locale names no language, so the replacement does not depend on the machine that runs
    // the test.
    setenv("LC_ALL", "C", 1);
    I18NManager::Instance().InitLanguage();
    // A null pointer means the variable did not exist, which is not the same as an empty value, so
    // that case removes it again.
    if (old)
        setenv("LC_ALL", saved.c_str(), 1);
    else
        unsetenv("LC_ALL");
    // Reopening before the read shows that InitLanguage flushed the replacement and did not just
    // hold it in memory.
    Reopen();
    EXPECT_EQ(SettingManager::Instance().GetLanguage(), "English");
    EXPECT_EQ(LocalizationManager::Localize("hello"), "Hello");
    // The texts loaded from the test data must go together with the test root, or a later test
    // could look up words in them.
    LocalizationManager::ResetForTests();
    platform::Resources::SetRoots({KLONDIKE_ASSETS_DIR, KLONDIKE_GENERATED_DIR});
}
}  // namespace

namespace {
using testsupport::LogCapture;

// Every setting of the model: its fresh-install reading, a value set and read back, and whether the setter
// writes the store to disk (a reopen without a flush keeps only what was flushed).
TEST_F(SettingManagerTest, EverySettingHasItsDefaultRoundTripAndFlushRule) {
    testsupport::WorldFixtureGuard world;
    struct Row {
        const char* name;
        std::function<std::string(SettingManager&)> get;
        std::function<void(SettingManager&)> set;
        std::string fresh;
        // The reading expected after the setter has run, in the same text form as fresh.
        std::string set_;
        // False means the set value is lost by a reopen, so the fresh reading is expected again.
        bool flushes;
    };
    // Both helpers turn a reading into text, so that one Row type can hold bool, int and string
    // settings. The getters capture them by reference, which works because they are declared
    // before the rows and outlive them.
    auto b = [](bool v) { return std::string(v ? "true" : "false"); };
    auto i = [](int v) { return std::to_string(v); };
    // The card back row reads its key directly, so its fresh value is the empty text and not a
    // style name. The win animation switch and the music switch are the two rows whose setters do
    // not flush.
    const Row rows[] = {
        {"Setting_Difficulty", [&](auto& s) { return i(s.GetDifficulty()); },
         [](auto& s) { s.SetDifficulty(3); }, "1", "3", true},
        {"Setting_AutoHint_1", [&](auto& s) { return b(s.IsAutoHint()); },
         [](auto& s) { s.SetAutoHint(true); }, "false", "true", true},
        {"Setting_IsAutoCollection", [&](auto& s) { return b(s.IsAutoCollection()); },
         [](auto& s) { s.SetIsAutoCollection(true); }, "false", "true", true},
        {"Setting_IsFlopLift", [&](auto& s) { return b(s.IsFlopLift()); },
         [](auto& s) { s.SetIsFlopLift(true); }, "false", "true", true},
        {"Setting_Sound_1", [&](auto& s) { return b(s.IsPlaySound()); }, [](auto& s) { s.SetSound(false); },
         "true", "false", true},
        {"Setting_Music_1", [&](auto& s) { return b(s.IsMuiscOn()); }, [](auto& s) { s.SetMuiscOn(false); },
         "true", "false", false},
        {"Setting_LeftHand_1", [&](auto& s) { return b(s.IsLeftHand()); },
         [](auto& s) { s.SetLeftHand(true); }, "false", "true", true},
        {"Setting_SkinWinAnim_1", [&](auto& s) { return b(s.IsSkipWinAnim()); },
         [](auto& s) { s.SetSkipWinAnim(true); }, "false", "true", false},
        {"Setting_Orientation", [&](auto& s) { return i(static_cast<int>(s.GetScreenOrientation())); },
         [](auto& s) { s.SetScreenOrientation(MyOrientation::Auto); }, "0", "2", true},
        {"Setting_Backdrop", [](auto& s) { return s.GetBackdropId(); },
         [](auto& s) { s.SetBackdropId("GameBg_3"); }, "GameBg_0", "GameBg_3", true},
        {"Setting_CardBackStyle",
         [](auto&) { return QVPlayerPrefs::GetString(PrefsKey::Setting_CardBackStyle); },
         [](auto& s) { s.SetCardBackStyleId("Card-Back-BG-05"); }, "", "Card-Back-BG-05", true},
        {"Setting_CardFrontStyle", [&](auto& s) { return i(s.GetCardFrontStyleId()); },
         [](auto& s) { s.SetCardFrontStyleId(4); }, "0", "4", true},
        {"Setting_CardWinAni", [](auto& s) { return s.GetCardWinAni(); },
         [](auto& s) { s.SetCardWinAni("card_win_ani3"); }, "card_win_ani1", "card_win_ani3", true},
        {"Setting_Language", [](auto& s) { return s.GetLanguage(); },
         [](auto& s) { s.SetLanguage("French"); }, "", "French", true},
        {"Setting_DeveloperWin", [&](auto& s) { return i(s.GetDeveloperWin()); },
         [](auto& s) { s.SetDeveloperWin(0); }, "1", "0", true},
        {"Setting_DeveloperMoveCard", [&](auto& s) { return i(s.GetDeveloperMoveCard()); },
         [](auto& s) { s.SetDeveloperMoveCard(0); }, "1", "0", true},
        {"Setting_DeveloperPlayCard", [&](auto& s) { return i(s.GetDeveloperPlayCard()); },
         [](auto& s) { s.SetDeveloperPlayCard(0); }, "1", "0", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets its own file, so its fresh reading cannot be touched by a value that an
        // earlier row flushed.
        const auto file = dir / (std::string(row.name) + ".json");
        platform::PrefStore::Instance().Open(file);
        auto& settings = SettingManager::Instance();
        // GetBackdropId gives the first entry for an id outside this list. Filling it by hand
        // makes GameBg_0 the fresh reading and lets GameBg_3 be read back.
        settings.backdropList = {"GameBg_0", "GameBg_1", "GameBg_2", "GameBg_3"};
        EXPECT_EQ(row.get(settings), row.fresh);
        row.set(settings);
        EXPECT_EQ(row.get(settings), row.set_);
        platform::PrefStore::Instance().Open(file);
        // Sound set to false still reads false here, while music set to false reads true again
        // because its setter left the file alone.
        EXPECT_EQ(row.get(settings), row.flushes ? row.set_ : row.fresh) << "after a reopen without a flush";
    }
}

// The numbers are put straight into the store, so the clamping shown here happens when the value
// is read.
TEST_F(SettingManagerTest, TheClampsKeepDrawModesAndFrontStylesTheTableCanDraw) {
    // Only 1 and 3 are read as stored; 2, 0 and -3 become 1.
    const std::pair<int, int> difficulty[] = {{1, 1}, {3, 3}, {2, 1}, {0, 1}, {-3, 1}};
    for (auto [stored, read] : difficulty) {
        QVPlayerPrefs::SetInt(PrefsKey::Setting_Difficulty, stored);
        EXPECT_EQ(SettingManager::Instance().GetDifficulty(), read) << stored;
    }
    // The range 0 to 8 is read as stored. Both neighbours of it, 9 and -1, become 0.
    const std::pair<int, int> style[] = {{0, 0}, {8, 8}, {9, 0}, {-1, 0}};
    for (auto [stored, read] : style) {
        QVPlayerPrefs::SetInt(PrefsKey::Setting_CardFrontStyle, stored);
        EXPECT_EQ(SettingManager::Instance().GetCardFrontStyleId(), read) << stored;
    }
}

// With nothing stored, the first read turns the remote text into a bool, logs it, stores it and
// flushes it. From then on the stored value answers, whatever the remote side says.
TEST_F(SettingManagerTest, TheCoveredCardWarningTakesTheRemoteValueOnceAtItsFirstRead) {
    struct Case {
        const char* remote;  // the remote text, or none stored there
        // True makes the read happen before the services have started, when the remote text cannot
        // be had yet.
        bool beforeStartUp;
        bool on;
        // The end of the expected log line: first the bool that was decided, then the raw remote
        // text, which is empty when there was none to read.
        const char* line;
    };
    // Only the exact lower-case text "true" switches the setting on; "TRUE" and "1" give false. In
    // the last case the remote side holds "true", but the read comes too early, so false is
    // decided and kept.
    const Case cases[] = {
        {"true", false, true, "IsFlopLift_remoteValue:true:true"},
        {"TRUE", false, false, "IsFlopLift_remoteValue:false:TRUE"},
        {"1", false, false, "IsFlopLift_remoteValue:false:1"},
        {nullptr, false, false, "IsFlopLift_remoteValue:false:"},
        {"true", true, false, "IsFlopLift_remoteValue:false:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.remote ? c.remote : "none") +
                     (c.beforeStartUp ? " before the start-up" : ""));
        testsupport::WorldFixtureGuard world;
        platform::PrefStore::Instance().Open(dir / "flop.json");
        // The cases share one file, and a value flushed by the case before would answer the first
        // read without a look at the remote side.
        platform::PrefStore::Instance().DeleteAll();
        // The case before ended with a finished start-up, which must not carry over into the one
        // that reads before it.
        GameAdHelper::ResetForTests();
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before Reload reads it.
        std::ofstream(dir / ServicesSim::kFileName)
            << (c.remote ? std::string(R"({"remote":{"Setting_IsFlopLift_ANDROID":")") + c.remote + "\"}}"
                         : "{}");
        ServicesSim::Reload();
        if (!c.beforeStartUp) {
            ASSERT_GT(testsupport::RunServicesStartup(), 0);
        }
        // Capturing begins after the start-up, so lines logged there do not count towards the
        // single line expected from the getter.
        LogCapture log;
        EXPECT_EQ(SettingManager::Instance().IsFlopLift(), c.on);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(log.lines[0].text.ends_with(std::string(" ") + c.line)) << log.lines[0].text;
        platform::PrefStore::Instance().Open(dir / "flop.json");
        // The default passed is the opposite of the expected value. If the key were missing, a
        // case expecting false would read true and fail.
        EXPECT_EQ(QVPlayerPrefs::GetBool(PrefsKey::Setting_IsFlopLift, !c.on), c.on) << "stored and flushed";
        // A later remote change is not read again.
        std::ofstream(dir / ServicesSim::kFileName)
            << R"({"remote":{"Setting_IsFlopLift_ANDROID":")" << (c.on ? "false" : "true") << "\"}}";
        ServicesSim::Reload();
        // This also finishes the start-up for the case that read too early, so its false can no
        // longer be explained by services that have not started.
        GameAdHelper::FinishStartup(true);
        log.lines.clear();
        EXPECT_EQ(SettingManager::Instance().IsFlopLift(), c.on);
        EXPECT_TRUE(log.lines.empty());
    }
    // The file has to be gone before Reload, which then leaves later tests without these remote
    // values.
    GameAdHelper::ResetForTests();
    std::filesystem::remove(dir / ServicesSim::kFileName);
    ServicesSim::Reload();
}

TEST_F(SettingManagerTest, BackdropsAreTheSortedSpritesAndAStoredIdOutsideTheListReadsAsTheFirst) {
    testsupport::WorldFixtureGuard world;
    // The test backdrops are visible only while Instance() runs. The list must therefore be built
    // inside that call, and it stays as it was after the roots are put back.
    platform::Resources::SetRoots({std::string(KLONDIKE_TEST_DATA) + "/gamescene/backdrops"});
    auto& settings = SettingManager::Instance();
    platform::Resources::SetRoots({KLONDIKE_ASSETS_DIR, KLONDIKE_GENERATED_DIR});
    // The order is that of text, not of numbers: GameBg_10 comes before GameBg_2 because '1' sorts
    // before '2'.
    EXPECT_EQ(settings.GetBackdropList(),
              (std::vector<std::string>{"Felt", "GameBg_0", "GameBg_10", "GameBg_2"}));
    EXPECT_EQ(settings.GetBackdropId(), "Felt");
    // An unknown id is stored without complaint and replaced only on reading, so the stored choice
    // is not lost when its sprite is absent.
    settings.SetBackdropId("GameBg_9");
    EXPECT_EQ(settings.GetBackdropId(), "Felt");
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::Setting_Backdrop), "GameBg_9") << "the stored text is kept";
    settings.SetBackdropId("gamebg_2");
    EXPECT_EQ(settings.GetBackdropId(), "Felt") << "compared exactly";
    settings.SetBackdropId("GameBg_2");
    EXPECT_EQ(settings.GetBackdropId(), "GameBg_2");
    // GameBg_2 is still stored, but with an empty list there is no first entry to fall back to,
    // and the getter gives an empty text.
    settings.backdropList.clear();
    EXPECT_EQ(settings.GetBackdropId(), "");
}

TEST_F(SettingManagerTest, ListLookupsOutsideTheirListsGiveTheFirstEntry) {
    // Indexes count from 0 and names from 1, so index 8 is Card-Back-BG-09. Both 9 and -1 fall
    // back to the first name.
    const std::pair<int, const char*> backs[] = {
        {9, "Card-Back-BG-01"}, {-1, "Card-Back-BG-01"}, {8, "Card-Back-BG-09"}, {0, "Card-Back-BG-01"}};
    for (auto [index, name] : backs) EXPECT_EQ(SettingManager::GetCardBackStyleId(index), name) << index;
    const std::pair<int, const char*> fronts[] = {
        {9, "Card-Style-01"}, {-1, "Card-Style-01"}, {8, "Card-Style-09"}, {2, "Card-Style-03"}};
    for (auto [id, name] : fronts) EXPECT_EQ(SettingManager::GetCardFrontStyleName(id), name) << id;
    // The list holds only the ids 0 to 4, although the name lookup above accepts ids up to 8.
    EXPECT_EQ(SettingManager::GetCardFrontStyleList(), (std::vector<int>{0, 1, 2, 3, 4}));
}

// Unlike the backdrop, an unknown animation name is given back as stored, so code that uses it
// cannot count on a name from the list.
TEST_F(SettingManagerTest, TheWinAnimationIsStoredWithADebugLineAndNotCheckedAgainstTheList) {
    testsupport::WorldFixtureGuard world;
    auto& settings = SettingManager::Instance();
    EXPECT_EQ(settings.GetWinAniList(),
              (std::vector<std::string>{"card_win_ani1", "card_win_ani2", "card_win_ani3", "card_win_ani4"}));
    LogCapture log;
    settings.SetCardWinAni("no_such_ani");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.lines[0].text.ends_with(" ==SetCardWinAni===no_such_ani"));
    EXPECT_EQ(settings.GetCardWinAni(), "no_such_ani");
    // Both steps are needed: a stored name would be returned without the list, and with neither of
    // them the getter has only the empty text to give.
    settings.cardWinAniList.clear();
    QVPlayerPrefs::DeleteKey(PrefsKey::Setting_CardWinAni);
    EXPECT_EQ(settings.GetCardWinAni(), "");
}

TEST_F(SettingManagerTest, AdsAreMutedOnlyWhenMusicAndSoundAreBothOff) {
    // The order is music, sound, muted. One switch left on is enough to keep ads audible.
    const std::tuple<bool, bool, bool> cases[] = {
        {true, true, false}, {false, true, false}, {true, false, false}, {false, false, true}};
    for (auto [music, sound, muted] : cases) {
        SettingManager::Instance().SetMuiscOn(music);
        SettingManager::Instance().SetSound(sound);
        EXPECT_EQ(SettingManager::Instance().IsAdMuted(), muted) << music << sound;
    }
}
}  // namespace
