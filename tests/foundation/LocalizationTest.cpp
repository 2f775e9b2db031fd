/*
 * Exercises text lookup, the choice of the starting language and the mapping from device locales
 * to language names, using small text resources kept as test data. TextsTest resets the static
 * LocalizationManager, provides a fake settings object and points Resources at one scenario
 * directory, so a test starts with no table read and can switch scenario before its first lookup.
 * The first real lookup or an explicit Read loads the table. I18NManager works on top of it,
 * choosing a language and storing the choice in the settings. LocaleEnv pins the environment for
 * tests whose result depends on the device language.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/I18NManager.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PlayerSettings.h"
#include "platform/host/Host.h"
#include "platform/locale/DeviceLanguage.h"
#include "platform/res/Resources.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

using namespace Tervalo;
using platform::Resources;

namespace {

// Stands in for the game's settings model: remembers what was stored.
class FakeSettings : public PlayerSettings {
public:
    bool IsPlaySound() override { return true; }
    bool IsMuiscOn() override { return true; }
    std::string GetLanguage() override { return stored; }
    void SetLanguage(const std::string& language) override {
        stored = language;
        ++stores;
    }
    std::string stored;
    // Counts calls, not changes of value, so a test can tell that the choice is stored exactly
    // once even when it equals what was already there.
    int stores = 0;
};

// Sets the locale variables for one test and puts the old ones back.
class LocaleEnv {
public:
    LocaleEnv(const char* lcAll, const char* lcMessages, const char* lang) {
        for (auto& [name, value] :
             {std::pair{"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}}) {
            const char* old = std::getenv(name);
            // The old value is copied into a string at once, because a later setenv or unsetenv
            // may invalidate the pointer getenv returned. nullopt records that the variable was
            // absent, so the destructor removes it instead of leaving it empty.
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            // Null removes the variable, while "" sets it to an empty value; the lookup order is
            // tested with both.
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        }
    }
    ~LocaleEnv() {
        for (auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class TextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalizationManager::ResetForTests();
        // The provider refers to this fixture's settings member, so TearDown has to clear it
        // before the fixture is destroyed.
        PlayerSettings::Provide([this]() -> PlayerSettings& { return settings; });
        UseTexts("good");
    }
    void TearDown() override {
        LocalizationManager::ResetForTests();
        PlayerSettings::Provide(nullptr);
        // The roots outlive the fixture; without this a later test would still read from the last
        // scenario's directory.
        Resources::SetRoots({KLONDIKE_ASSETS_DIR, KLONDIKE_GENERATED_DIR});
    }
    // Replaces the whole list of roots, so nothing from the real assets mixes with the scenario.
    // It does not drop a table that has already been read, so a test that wants another scenario
    // must call it before the first lookup.
    static void UseTexts(const std::string& scenario) {
        Resources::SetRoots({std::string(KLONDIKE_TEST_DATA) + "/foundation/texts/" + scenario});
    }
    // The lookup made here may also be the one that triggers the first read. "no error" marks a
    // lookup that succeeded, which no expected message can be confused with.
    static std::string ErrorOf(std::string_view key) {
        try {
            LocalizationManager::Localize(key);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    }
    testsupport::WorldFixtureGuard world;
    FakeSettings settings;
};

// One Read gathers several resources, and the keys of each must end up under the same languages:
// after a single SetLanguage, keys from different resources are all found.
TEST_F(TextsTest, ResourcesHeadingTheSameLanguagesMerge) {
    LocalizationManager::Read("Localization");
    EXPECT_EQ(LocalizationManager::Dictionary().size(), 4u);
    LocalizationManager::SetLanguage("German");
    EXPECT_EQ(LocalizationManager::Localize("hello"), "Hallo");
    EXPECT_EQ(LocalizationManager::Localize("bye"), "Tschüss");  // from the CRLF resource, trimmed
    EXPECT_EQ(LocalizationManager::Localize("count"), "{0} Karten, {1} Züge");
}

// SetLanguage accepts a name the table does not hold; the failure only shows at the next lookup,
// as "Language not found".
TEST_F(TextsTest, LookupErrorsCarryTheirTexts) {
    EXPECT_EQ(ErrorOf(""), "localizationKey empty!");
    EXPECT_EQ(ErrorOf("missing"), "Translation not found: missing");
    LocalizationManager::SetLanguage("Klingon");
    EXPECT_EQ(ErrorOf("hello"), "Language not found: Klingon");
    // The current language is still Klingon here, yet the empty key gives invalid_argument, so the
    // key is checked before the language.
    EXPECT_THROW(LocalizationManager::Localize(""), std::invalid_argument);
    EXPECT_THROW(LocalizationManager::Localize("hello"), std::out_of_range);
}

TEST_F(TextsTest, TheSelectorGivesTheEmptyTextForTheEmptyKeyWithoutLookingUp) {
    EXPECT_EQ(I18NManager::Instance().Localize(""), "");
    // The dictionary being empty shows that the empty key was answered before any read.
    // LocalizationManager::Localize throws for the same key, so the two entry points are not
    // interchangeable.
    EXPECT_TRUE(LocalizationManager::Dictionary().empty());
    EXPECT_EQ(I18NManager::Instance().Localize("hello"), "Hello") << "read on first real lookup";
}

TEST_F(TextsTest, AFirstLookupReadsTheTableAndInitKeepsIt) {
    EXPECT_EQ(LocalizationManager::Localize("hello"), "Hello");
    EXPECT_EQ(LocalizationManager::Language(), "English");
    UseTexts("none");  // a second read would find nothing now
    settings.stored = "French";
    // Takes the stored French and moves the current language away from English without loading
    // again; a reload from the new roots would lose "Bonjour".
    I18NManager::Instance().InitLanguage();
    EXPECT_EQ(LocalizationManager::Localize("hello"), "Bonjour");
}

TEST_F(TextsTest, WithNoTextsAtAllALookupFromAChangeHandlerDoesNotRecurse) {
    UseTexts("none");
    int calls = 0;
    LocalizationManager::AddLocalizationChanged([&] {
        ++calls;
        // Looks up a text while the change is being announced. With nothing to find, the lookup
        // must throw and not announce a change itself, or the handler would call itself without
        // end. EXPECT_THROW catches the exception here, so it does not travel out through
        // SetLanguage.
        EXPECT_THROW(LocalizationManager::Localize("hello"), std::out_of_range);
    });
    EXPECT_EQ(ErrorOf("hello"), "Language not found: English");
    // Asked a second time because a failed lookup must leave the manager in a state that gives the
    // same error again.
    EXPECT_EQ(ErrorOf("hello"), "Language not found: English");
    EXPECT_EQ(calls, 0) << "the language never changed";
    LocalizationManager::SetLanguage("French");
    EXPECT_EQ(calls, 1);
}

// The first switch to French runs both handlers and gives "ab"; the second is no change and adds
// nothing. Once the first handler is removed, the change made by AutoLanguage reaches only the
// other one, giving "abb".
TEST_F(TextsTest, TheChangeEventRunsHandlersInOrderOnlyOnARealChange) {
    std::string order;
    // The returned value is kept because removal identifies the handler by it.
    auto a = LocalizationManager::AddLocalizationChanged([&] { order += "a"; });
    LocalizationManager::AddLocalizationChanged([&] { order += "b"; });
    LocalizationManager::SetLanguage("French");
    LocalizationManager::SetLanguage("French");
    EXPECT_EQ(order, "ab");
    LocalizationManager::RemoveLocalizationChanged(a);
    LocalizationManager::AutoLanguage();
    EXPECT_EQ(order, "abb");
}

// The read throws at the repeated key, but the rows stored before it stay and the table counts as
// read. A caller that catches the exception therefore goes on with a partial table, and calling
// Read again neither throws nor completes it.
TEST_F(TextsTest, ARepeatedKeyStopsTheReadAndKeepsWhatCameBefore) {
    UseTexts("dup");
    EXPECT_THROW(LocalizationManager::Read("Localization"), std::runtime_error);
    LocalizationManager::SetLanguage("French");
    EXPECT_EQ(LocalizationManager::Localize("bye"), "Salut");
    EXPECT_NO_THROW(LocalizationManager::Read("Localization")) << "later reads do nothing";
}

// As with a repeated key, the exception does not roll anything back: what was read by then can
// still be looked up.
TEST_F(TextsTest, ALineShorterThanItsHeaderStopsTheRead) {
    UseTexts("short");
    EXPECT_THROW(LocalizationManager::Read("Localization"), std::runtime_error);
    LocalizationManager::SetLanguage("French");
    EXPECT_EQ(LocalizationManager::Localize("hello"), "Bonjour");
}

struct ChoiceCase {
    const char* name;
    // Empty means that no language has been stored yet, which passes the choice on to the device.
    const char* stored;
    const char* deviceLocale;
    const char* chosen;
};

class LanguageChoice : public TextsTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LanguageChoice, StoredThenDeviceThenEnglish) {
    const auto& c = GetParam();
    // The two variables that rank above LANG are unset, so the case's locale alone decides the
    // device language, whatever the machine running the test has set.
    LocaleEnv env(nullptr, nullptr, c.deviceLocale);
    settings.stored = c.stored;
    I18NManager::Instance().InitLanguage();
    EXPECT_EQ(I18NManager::Instance().GetLanguage(), c.chosen);
    EXPECT_EQ(settings.stored, c.chosen) << "the choice is stored";
    EXPECT_EQ(settings.stores, 1);
}

// A candidate must pass two checks: the game supports it, and the table that was read holds it.
// Klingon fails the first, so de_DE gets its turn and gives German. Dutch and Japanese pass the
// first and fail the second, which ends in English. Plain zh does not say which script is meant,
// so the device offers no language and English is chosen.
INSTANTIATE_TEST_SUITE_P(
    Table, LanguageChoice,
    ::testing::Values(ChoiceCase{"StoredWinsOverDevice", "Polish", "fr_FR.UTF-8", "Polish"},
                      ChoiceCase{"DeviceSupported", "", "fr_FR.UTF-8", "French"},
                      ChoiceCase{"DeviceUnsupported", "", "sv_SE.UTF-8", "English"},
                      ChoiceCase{"DevicePlainChinese", "", "zh", "English"},
                      ChoiceCase{"DeviceSupportedButNotInTable", "", "ja_JP.UTF-8", "English"},
                      ChoiceCase{"StoredUnsupportedFallsToDevice", "Klingon", "de_DE.UTF-8", "German"},
                      ChoiceCase{"StoredNotInTableFallsToEnglish", "Dutch", "C", "English"}),
    [](const auto& info) { return std::string(info.param.name); });

// The encoding after the dot and the modifier after @ do not matter, and outside Chinese neither
// does the region: fr_CA is still French. Chinese needs a region or script to pick between its two
// forms, CN and SG giving simplified, TW, HK and Hant traditional. Plain zh, C, POSIX, the empty
// name and the unlisted sv_SE all give an empty string.
TEST(DeviceLanguage, LocaleNamesMapToTheHostsLanguageNames) {
    struct Case {
        const char* locale;
        const char* language;
    };
    for (auto c : {Case{"en_US.UTF-8", "English"},
                   Case{"fr_CA", "French"},
                   Case{"de_DE@euro", "German"},
                   Case{"pt_BR.UTF-8", "Portuguese"},
                   Case{"es_MX", "Spanish"},
                   Case{"nl_BE.UTF-8", "Dutch"},
                   Case{"cs_CZ", "Czech"},
                   Case{"pl_PL", "Polish"},
                   Case{"it_IT", "Italian"},
                   Case{"ru_RU.KOI8-R", "Russian"},
                   Case{"ja_JP.eucJP", "Japanese"},
                   Case{"ko_KR", "Korean"},
                   Case{"zh_CN.UTF-8", "ChineseSimplified"},
                   Case{"zh_SG", "ChineseSimplified"},
                   Case{"zh_TW.Big5", "ChineseTraditional"},
                   Case{"zh_HK", "ChineseTraditional"},
                   Case{"zh-Hant-TW", "ChineseTraditional"},
                   Case{"zh", ""},
                   Case{"zh.UTF-8", ""},
                   Case{"C", ""},
                   Case{"POSIX", ""},
                   Case{"", ""},
                   Case{"sv_SE", ""}}) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(platform::LanguageFromLocale(c.locale), c.language);
    }
}

// Each block has a scope of its own, so its LocaleEnv puts the variables back before the next one
// saves them.
TEST(DeviceLanguage, LcAllThenLcMessagesThenLang) {
    {
        LocaleEnv env("de_DE.UTF-8", "fr_FR.UTF-8", "it_IT.UTF-8");
        EXPECT_EQ(platform::DeviceLanguage(), "German");
    }
    {
        // An empty LC_ALL counts as not set, so LC_MESSAGES decides. Testing only for a null
        // pointer would stop at the empty value.
        LocaleEnv env("", "fr_FR.UTF-8", "it_IT.UTF-8");
        EXPECT_EQ(platform::DeviceLanguage(), "French");
    }
    {
        LocaleEnv env(nullptr, nullptr, "it_IT.UTF-8");
        EXPECT_EQ(platform::DeviceLanguage(), "Italian");
    }
    {
        LocaleEnv env(nullptr, nullptr, nullptr);
        EXPECT_EQ(platform::DeviceLanguage(), "");
    }
}

// The order of the list is checked at both ends. Asking for the native name of a language outside
// the list throws and does not return an empty text.
TEST(Languages, FourteenInTableOrderWithNativeNames) {
    testsupport::WorldFixtureGuard world;
    auto& i18n = I18NManager::Instance();
    const auto& names = i18n.GetSuportLanguages();
    ASSERT_EQ(names.size(), 14u);
    EXPECT_EQ(names.front(), "ChineseSimplified");
    EXPECT_EQ(names.back(), "Dutch");
    EXPECT_EQ(i18n.GetSuportLanguageDesc("ChineseTraditional"), "繁體中文");
    EXPECT_EQ(i18n.GetSuportLanguageDesc("Czech"), "Česky");
    EXPECT_EQ(i18n.GetSuportLanguageDesc("Russian"), "русский");
    EXPECT_THROW(i18n.GetSuportLanguageDesc("Arabic"), std::out_of_range);
}
}  // namespace

namespace {
// Placeholders are numbered: for "{0} Karten, {1} Züge" the first argument fills {0} and the
// second {1}. Too few arguments are an error, not a text with a gap.
TEST_F(TextsTest, ArgumentsFillTheTextsPlaceholders) {
    auto& i18n = I18NManager::Instance();
    EXPECT_EQ(LocalizationManager::Localize("count", 5, 12), "5 cards, 12 moves");
    i18n.SetLanguage("Polish");
    EXPECT_EQ(i18n.Localize("count", 5, 12), "5 kart, 12 ruchów");
    EXPECT_EQ(i18n.Localize("wrap", "\n"), "Linia\nDwa");
    // The empty key gives the empty text here too, and the argument is ignored.
    EXPECT_EQ(i18n.Localize("", 5), "");
    EXPECT_THROW(i18n.Localize("count", 5), FormatError) << "a placeholder without its argument";
    // SetLanguage on I18NManager also writes the choice to the settings, without InitLanguage
    // being called.
    EXPECT_EQ(settings.stored, "Polish");
}
}  // namespace

namespace {
// An empty table must not be read as one that lacks Polish. Otherwise a start without texts would
// replace the player's stored language with English, as happens to Dutch when a table is present
// but does not hold it.
TEST_F(TextsTest, WithoutAnyTextsTheStoredChoiceIsKept) {
    UseTexts("none");
    settings.stored = "Polish";
    I18NManager::Instance().InitLanguage();
    EXPECT_EQ(I18NManager::Instance().GetLanguage(), "Polish");
    EXPECT_EQ(settings.stored, "Polish");
}
}  // namespace

namespace {
TEST(DeviceLanguage, TheLanguageOptionWinsOverTheEnvironment) {
    testsupport::WorldFixtureGuard world;
    LocaleEnv env("fr_FR.UTF-8", nullptr, nullptr);
    platform::HostOptions options;
    options.headless = true;
    options.language = "Japanese";
    {
        // The option holds for as long as the host lives: inside this block it outranks even
        // LC_ALL, and after the host is destroyed the environment decides again.
        platform::Host host(options);
        EXPECT_EQ(platform::DeviceLanguage(), "Japanese");
    }
    EXPECT_EQ(platform::DeviceLanguage(), "French");
}
}  // namespace

namespace {
TEST_F(TextsTest, ALanguageOptionTheGameLacksIsOneWarningThatNamesTheFourteen) {
    testsupport::WorldFixtureGuard world;
    for (const char* asked : {"Klingon", "French"}) {
        SCOPED_TRACE(asked);
        platform::HostOptions options;
        options.headless = true;
        options.language = asked;
        platform::Host host(options);
        // Created after the host, so messages logged while the host starts are not captured.
        testsupport::LogCapture log;
        // The language chosen in the first pass stays in settings for the second, which is
        // harmless here because only the warnings are compared.
        I18NManager::Instance().InitLanguage();
        std::vector<std::string> warnings;
        // Selects by level and by the option's name, so an unrelated warning does not upset the
        // count.
        for (const auto& line : log.lines)
            if (line.level == platform::LogLevel::Warning &&
                line.text.find("--language") != std::string::npos)
                warnings.push_back(line.text);
        // A supported language must cause no warning, and that pass ends here. The checks below
        // are for Klingon, whose single warning has to name the rejected value and every language
        // that would have been accepted.
        if (std::string(asked) == "French") {
            EXPECT_TRUE(warnings.empty());
            continue;
        }
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("Klingon"), std::string::npos);
        for (const std::string& name : I18NManager::Instance().GetSuportLanguages())
            EXPECT_NE(warnings[0].find(name), std::string::npos) << name;
        EXPECT_EQ(I18NManager::Instance().GetSuportLanguages().size(), 14u);
    }
}
}  // namespace
