/*
 * Guards the tables of preference keys and message names against slips in their texts. Each table
 * is a macro list, which a helper expands into rows of field name and actual text. The tests then
 * require a fixed number of rows, no repeats, and a text equal to the field name except for a few
 * listed entries.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"

using Tervalo::MsgType;
using Tervalo::PrefsKey;

namespace {
using Row = std::pair<std::string_view, std::string_view>;  // field name, stored or posted text

std::vector<Row> PrefsRows() {
// Takes the value from the constant itself and ignores the text parameter, so the check covers
// what other code gets when it uses the field.
#define ROW(field, text) Row{#field, PrefsKey::field},
    return {KLONDIKE_PREFS_KEYS(ROW)};
#undef ROW
}
std::vector<Row> MsgRows() {
#define ROW(field, text) Row{#field, MsgType::field},
    return {KLONDIKE_MSG_TYPES(ROW)};
#undef ROW
}

// Every text equals its field name except the listed ones, which must hold exactly the given texts.
void ExpectTexts(const std::vector<Row>& rows, const std::vector<Row>& odd) {
    for (auto& [field, text] : rows) {
        SCOPED_TRACE(std::string(field));
        // For example, Scroe_seven_1 is found in the list and must hold "scroe_1"; a field that is
        // not found must hold its own name.
        auto it = std::find_if(odd.begin(), odd.end(), [&](const Row& r) { return r.first == field; });
        EXPECT_EQ(text, it == odd.end() ? field : it->second);
    }
}

// A copy-paste slip in a persisted or posted name would file two things under one name.
void ExpectDistinct(const std::vector<Row>& rows) {
    std::set<std::string_view> fields, texts;
    for (auto& [field, text] : rows) {
        // insert reports false for a value already in the set. EXPECT lets the loop go on, so one
        // run shows every repeat.
        EXPECT_TRUE(fields.insert(field).second) << "field twice: " << field;
        EXPECT_TRUE(texts.insert(text).second) << "text twice: " << text;
    }
}
}  // namespace

TEST(PrefsKeyTest, HoldsEveryKeyOnceWithItsStoredText) {
    const auto rows = PrefsRows();
    // Adding or removing a key means changing this number too, so a key cannot vanish unnoticed.
    EXPECT_EQ(rows.size(), 145u);
    ExpectDistinct(rows);
    ExpectTexts(rows, {{"Scroe_seven_1", "scroe_1"},
                       {"Scroe_seven_3", "scroe_3"},
                       {"CurrentObjs_scene", "CurrentObjsScene"}});
    // Odd spellings are the stored names and must stay.
    EXPECT_EQ(PrefsKey::Player_Daily_TotoalCrown, "Player_Daily_TotoalCrown");
    EXPECT_EQ(PrefsKey::GameData_OndDayGameTriggerDogGetPropertyNumber,
              "GameData_OndDayGameTriggerDogGetPropertyNumber");
    EXPECT_EQ(PrefsKey::Guidle_Furn_Item, "Guidle_Furn_Item");
    EXPECT_EQ(rows.front().first, "GameData_Stacks");
    EXPECT_EQ(rows.back().first, "MapGetItemID");
}

TEST(MsgTypeTest, HoldsEveryNameOnceWithItsPostedText) {
    const auto rows = MsgRows();
    EXPECT_EQ(rows.size(), 53u);
    ExpectDistinct(rows);
    // These three texts differ from their field names, so posting by field and listening by a text
    // spelled like the field would not meet.
    ExpectTexts(
        rows, {{"UI_Menu_RefreshAddPropertyData", "UI_Menu_RefreshPropertyData"},
               {"UI_Menu_AddMagicNumberAfertGameingUseMagicEvent", "AddMagicNumberAfertGameingUseMagicEvent"},
               {"UI_Top_RefreshPropertyAndFoodNumberSlider", "UI_Top_RefreshPropertyIcon"}});
    EXPECT_EQ(MsgType::UI_Top_DogPlayVietory, "UI_Top_DogPlayVietory");
    EXPECT_EQ(rows.front().first, "Game_Card_Move");
    EXPECT_EQ(rows.back().first, "UIGameComplete_HideMissonPanelBtn");
}
