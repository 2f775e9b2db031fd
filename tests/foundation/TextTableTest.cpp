// Checks of the game's own text table under assets/Localization.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "foundation/ConfigTableCsv.h"
#include "foundation/I18NManager.h"
#include "foundation/LocalizationManager.h"
#include "platform/res/Resources.h"
#include "support/Frames.h"

using namespace Tervalo;

namespace {
// Two levels above the test data path. HoldsEveryKeyTheGameLooksUp joins its source folders to
// this path, so moving the test data changes where it looks.
const std::filesystem::path kSourceRoot =
    std::filesystem::path(KLONDIKE_TEST_DATA).parent_path().parent_path();

// The asset folder is the only root during these tests, so texts from the generated folder cannot
// fill a gap in the table. The text manager is reset on both sides, as its dictionary would
// otherwise carry over between tests.
class TextTable : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Resources::SetRoots({KLONDIKE_ASSETS_DIR});
        LocalizationManager::ResetForTests();
    }
    void TearDown() override {
        LocalizationManager::ResetForTests();
        platform::Resources::SetRoots({KLONDIKE_ASSETS_DIR, KLONDIKE_GENERATED_DIR});
    }
    testsupport::WorldFixtureGuard world;
};

// "{0}", "{1:d2}": sorted, since word order may move them within a sentence.
std::vector<std::string> Placeholders(const std::string& text) {
    // Group 1 is an optional format after a colon. The text "{1} of {0:d2}" gives the list
    // {"{0:d2}", "{1}"} after sorting. A placeholder used twice appears twice, so its number of
    // uses is compared too.
    static const std::regex kPlaceholder(R"(\{\d+(:[^}]*)?\})");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kPlaceholder); it != std::sregex_iterator();
         ++it)
        found.push_back(it->str());
    std::sort(found.begin(), found.end());
    return found;
}

// Column 0 of each resource holds the key and the columns after it one language each. English
// serves as the reference: a translation may move its placeholders around but must have the same
// ones, format included.
TEST_F(TextTable, EveryResourceHeadsTheFourteenLanguagesAndFillsEveryCell) {
    const auto resources = platform::Resources::LoadAllTexts("Localization");
    ASSERT_FALSE(resources.empty());
    auto& i18n = I18NManager::Instance();
    const std::set<std::string> supported(i18n.GetSuportLanguages().begin(), i18n.GetSuportLanguages().end());
    for (const auto& [path, text] : resources) {
        SCOPED_TRACE(path);
        const auto table = ConfigTableCsv::Parse(*text, 1, path);
        ASSERT_GE(table.header.size(), 2u);
        // A set drops repeats, so comparing it with the supported languages would not notice a
        // doubled column. With fourteen languages, 16 columns with one repeat give 14 names
        // against 15 language columns, which the size check below catches.
        const std::set<std::string> heads(table.header.begin() + 1, table.header.end());
        EXPECT_EQ(heads, supported);
        EXPECT_EQ(heads.size(), table.header.size() - 1) << "a language heads two columns";
        for (const auto& row : table.rows) {
            SCOPED_TRACE(row[0]);
            // This has to be an ASSERT: the index of English and the loop below read the row by
            // the columns of the header, so a shorter row would be read past its end.
            ASSERT_EQ(row.size(), table.header.size()) << "one cell per language";
            EXPECT_FALSE(row[0].empty()) << "a text without key";
            // The position of English in the header is also its position in the row, as both have
            // the same columns.
            const size_t english =
                std::find(table.header.begin(), table.header.end(), "English") - table.header.begin();
            const auto expected = Placeholders(row[english]);
            // Starting at 1 skips the key. English is compared with itself along the way, which
            // also puts its cell through the check for empty text.
            for (size_t j = 1; j < row.size(); ++j) {
                SCOPED_TRACE(table.header[j]);
                EXPECT_FALSE(row[j].empty());
                EXPECT_EQ(Placeholders(row[j]), expected) << "placeholders differ from English";
            }
        }
    }
}

// The resources are read together here, whereas the test above looks at them one by one. A key
// repeated across two of them can show up just in this joint reading.
TEST_F(TextTable, ReadsAsOneTableWithoutRepeatedKeys) {
    ASSERT_NO_THROW(LocalizationManager::Read("Localization"));
    const auto& table = LocalizationManager::Dictionary();
    ASSERT_EQ(table.size(), 14u);
    const auto& english = table.at("English");
    for (const auto& [language, texts] : table) {
        SCOPED_TRACE(language);
        // The number of keys is compared with English, not the keys themselves.
        EXPECT_EQ(texts.size(), english.size()) << "every language has every key";
    }
}

// Every key written literally in a lookup of the game's code is in the table.
TEST_F(TextTable, HoldsEveryKeyTheGameLooksUp) {
    LocalizationManager::Read("Localization");
    const auto& english = LocalizationManager::Dictionary().at("English");
    // Group 1 is the literal between the quotes, with escapes kept as they are written in the
    // source. White space after the bracket includes line breaks, so a call wrapped onto the next
    // line is found. A key held in a variable does not match and is not checked.
    static const std::regex kLookup(R"(Localize\(\s*"((?:[^"\\]|\\.)+)\")");
    for (const char* folder :
         {"foundation", "cardtable", "deals", "gamescene", "daily", "petrooms", "services"}) {
        const auto dir = kSourceRoot / folder;
        // A folder that does not exist is passed over without a failure, so a renamed folder has
        // to be renamed in this list as well or its keys go unchecked.
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            // The whole file is read into one string, as a search line by line would lose the
            // calls that span two lines.
            std::stringstream source;
            source << in.rdbuf();
            const std::string text = source.str();
            for (auto it = std::sregex_iterator(text.begin(), text.end(), kLookup);
                 it != std::sregex_iterator(); ++it) {
                SCOPED_TRACE(entry.path().string());
                EXPECT_TRUE(english.contains((*it)[1].str())) << "missing key: " << (*it)[1].str();
            }
        }
    }
}
}  // namespace
