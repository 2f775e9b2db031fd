/*
 * Checks the settings model against a preference file in a temporary folder, opened anew for each
 * test. The model is a singleton, but its answers come from the store, so tests can change a value
 * there and ask again. Opening the file a second time shows whether a value really reached the
 * disk.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/I18NManager.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "gamescene/SettingManager.h"
#include "platform/prefs/PrefStore.h"
#include "platform/res/Resources.h"
#include "support/Frames.h"
#include "support/TempDir.h"

using namespace Tervalo;
using QVSdk::QVPlayerPrefs;

namespace {
class SettingManagerTest : public ::testing::Test {
protected:
    void SetUp() override { platform::PrefStore::Instance().Open(dir / "prefs.json"); }
    void TearDown() override { platform::PrefStore::Instance().Reset(); }
    // Reads the file again, so a value that was stored but not flushed would be lost.
    void Reopen() { platform::PrefStore::Instance().Open(dir / "prefs.json"); }
    testsupport::TempDir dir;
};

TEST_F(SettingManagerTest, SoundAndMusicAreOnUntilStoredOffAndReadOnEveryCall) {
    auto& settings = SettingManager::Instance();
    EXPECT_TRUE(settings.IsPlaySound());
    EXPECT_TRUE(settings.IsMuiscOn());
    // Written past the settings object on purpose: a cached value would still answer true.
    QVPlayerPrefs::SetBool(PrefsKey::Setting_Sound_1, false);
    EXPECT_FALSE(settings.IsPlaySound());
    EXPECT_TRUE(settings.IsMuiscOn());
    QVPlayerPrefs::SetBool(PrefsKey::Setting_Music_1, false);
    EXPECT_FALSE(settings.IsMuiscOn());
}

TEST_F(SettingManagerTest, LanguageIsEmptyUntilStoredAndStoringFlushes) {
    auto& settings = SettingManager::Instance();
    EXPECT_EQ(settings.GetLanguage(), "");
    settings.SetLanguage("Whatever");  // stored as given
    Reopen();
    EXPECT_EQ(settings.GetLanguage(), "Whatever");
}

TEST_F(SettingManagerTest, TheFoundationReachesTheSettingsModel) {
    // Compares addresses, so it must be the very same object and not an equal one.
    EXPECT_EQ(&PlayerSettings::Current(), &SettingManager::Instance());
}

// A stored name that is no usable language is replaced and stored again, so it does not break every
// lookup on every start.
TEST_F(SettingManagerTest, ABadStoredLanguageIsReplacedAndStoredAgain) {
    testsupport::WorldFixtureGuard world;
    platform::Resources::SetRoots({std::string(KLONDIKE_TEST_DATA) + "/foundation/texts/good"});
    LocalizationManager::ResetForTests();
    QVPlayerPrefs::SaveString(PrefsKey::Setting_Language, "Klingon");
    const char* old = std::getenv("LC_ALL");
    // Copied because the text behind the getenv pointer may change once setenv is called.
    const std::string saved = old ? old : "";
    // The C locale names no language, so the replacement does not depend on the machine and comes
    // out as English.
    setenv("LC_ALL", "C", 1);
    I18NManager::Instance().InitLanguage();
    if (old)
        setenv("LC_ALL", saved.c_str(), 1);
    else
        unsetenv("LC_ALL");
    Reopen();
    EXPECT_EQ(SettingManager::Instance().GetLanguage(), "English");
    EXPECT_EQ(LocalizationManager::Localize("hello"), "Hello");
    // The language tables and resource roots are static, so both are put back for the tests that
    // follow.
    LocalizationManager::ResetForTests();
    platform::Resources::SetRoots({KLONDIKE_ASSETS_DIR, KLONDIKE_GENERATED_DIR});
}
}  // namespace
