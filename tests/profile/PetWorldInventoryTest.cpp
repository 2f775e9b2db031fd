/*
 * Drives the item inventory and the five-room record of DataControlManager and compares the raw
 * text in the preference store with what the queries answer. Items() is first used inside a test,
 * when the table is read and the start list written, so a test that needs other stored text sets
 * it before that. Gains, sales and uses then change the list text and the ItemData together, and
 * sales also pay into the coin key. Placed objects and dogs are JSON records under keys of their
 * own, read by room number.
 */
#include <gtest/gtest.h>

#include <functional>

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "profile/DataControlManager.h"
#include "profile/PetFixture.h"
#include "support/LogCapture.h"

using namespace Tervalo;
using QVSdk::QVPlayerPrefs;

namespace {
// The short item table: item_a and item_b owned from the start (sell 40 and 30), item_c (sell 25),
// item_food_1 (sell 10) beside item_food_10 (sell 20).
class PetWorld : public pettest::PetFixture {
protected:
    // Reads the store directly instead of asking the manager, so a mismatch between the written
    // text and the ItemData in memory shows up.
    static std::string Stored() { return QVPlayerPrefs::GetString(DataControlManager::All_Data); }
    static int Coins() { return QVPlayerPrefs::GetInt(PrefsKey::Coin, 0); }
    static DataControlManager& Items() { return DataControlManager::Instance(); }
    // Dereferences the lookup result, which is null for an id outside the table, so pass only ids
    // the table holds.
    static const ItemData& Item(const char* id) { return *Items().GetItemDataFromId(id); }
};

// An entry is id|flag|date|count, with the date taken from the fixture's clock and written without
// leading zeros. The closing comma is part of the expected text.
constexpr const char* kFirstStart = "item_a|True|2026.1.5|1,item_b|True|2026.1.5|1,";

TEST_F(PetWorld, AFirstStartListsTheStartItemsWithATrailingComma) {
    // Has to come before the first Items() call, because loading the items stores the start list
    // under this key.
    EXPECT_FALSE(QVPlayerPrefs::HasKey(DataControlManager::All_Data));
    ASSERT_EQ(Items().GetItemDatas().size(), 5u);
    EXPECT_EQ(Stored(), kFirstStart);
    EXPECT_EQ(Item("item_a").iCount, 1);
    EXPECT_EQ(Item("item_a").getTime, "2026.1.5");
    EXPECT_EQ(Item("item_b").iCount, 1);
    EXPECT_EQ(Item("item_c").iCount, 0);
    EXPECT_FALSE(Item("item_c").isHave);
}

TEST_F(PetWorld, GainsSalesAndUsesRewriteTheListStepByStep) {
    // One action with the state expected after it: stored is the whole list text, while count and
    // have belong to the single item named by id.
    struct Step {
        const char* name;
        std::function<bool()> run;
        bool result;
        std::string stored;
        const char* id;
        int count;
        bool have;
        int coins;
    };
    // These three return a deferred call, so building the table below does not touch the manager.
    // The captured pointers refer to string literals, which outlive the steps.
    auto gain = [](const char* id) { return [id] { return Items().SetObjGetToHave(id); }; };
    auto sell = [](const char* id) { return [id] { return Items().SetObjsSell(id); }; };
    auto use = [](const char* id) { return [id] { return Items().ReduceProductCount(id); }; };
    // Ends in a comma, and an append adds its own, so the first gained item follows two commas in
    // a row.
    const std::string s = kFirstStart;
    // The steps share one store, so their order matters: item_c goes 0, 1, 2, 1, 0 and its two
    // sales take the coins from 0 to 25 to 50. A gain returns true only when it creates an entry,
    // so raising a count from 1 to 2 returns false. Having item_food_10 listed before item_food_1
    // proves that ids are compared whole and not by prefix.
    const Step steps[] = {
        {"a new item is appended behind the trailing comma", gain("item_c"), true,
         s + ",item_c|True|2026.1.5|1", "item_c", 1, true, 0},
        {"gaining it again raises its count", gain("item_c"), false, s + ",item_c|True|2026.1.5|2", "item_c",
         2, true, 0},
        {"item_food_10 first", gain("item_food_10"), true,
         s + ",item_c|True|2026.1.5|2,item_food_10|True|2026.1.5|1", "item_food_10", 1, true, 0},
        {"item_food_1 gets its own entry", gain("item_food_1"), true,
         s + ",item_c|True|2026.1.5|2,item_food_10|True|2026.1.5|1,item_food_1|True|2026.1.5|1",
         "item_food_1", 1, true, 0},
        {"selling one of two", sell("item_c"), true,
         s + ",item_c|True|2026.1.5|1,item_food_10|True|2026.1.5|1,item_food_1|True|2026.1.5|1", "item_c", 1,
         true, 25},
        {"selling the last removes the entry", sell("item_c"), true,
         s + ",item_food_10|True|2026.1.5|1,item_food_1|True|2026.1.5|1", "item_c", 0, false, 50},
        {"selling an unlisted item pays nothing", sell("item_c"), false,
         s + ",item_food_10|True|2026.1.5|1,item_food_1|True|2026.1.5|1", "item_c", 0, false, 50},
        {"using one up is unpaid and leaves item_food_10", use("item_food_1"), true,
         s + ",item_food_10|True|2026.1.5|1", "item_food_1", 0, false, 50},
        {"an id the table lacks changes nothing", gain("item_z"), false, s + ",item_food_10|True|2026.1.5|1",
         "item_food_10", 1, true, 50},
    };
    // Loads the table and writes the start list before the first step; a wrong start stops the
    // test here, since the later texts build on it.
    ASSERT_EQ(Items().GetItemDatas().size(), 5u);
    ASSERT_EQ(Stored(), kFirstStart);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(step.run(), step.result);
        EXPECT_EQ(Stored(), step.stored);
        EXPECT_EQ(Item(step.id).iCount, step.count);
        EXPECT_EQ(Item(step.id).isHave, step.have);
        EXPECT_EQ(Coins(), step.coins);
    }
}

TEST_F(PetWorld, ASoldStartItemIsOwnedWithNoneLeftAfterARestart) {
    // The sale drops the entry and clears isHave in memory. After a restart the table marks the
    // item as owned again, while the missing entry leaves its count at 0.
    EXPECT_TRUE(Items().SetObjsSell("item_a"));
    EXPECT_FALSE(Item("item_a").isHave);
    EXPECT_EQ(Coins(), 40);
    // Restart keeps only flushed data, so without this the sale could be lost and the old list
    // read back.
    QVPlayerPrefs::Save();
    Restart();
    EXPECT_EQ(Stored(), "item_b|True|2026.1.5|1,");
    EXPECT_TRUE(Item("item_a").isHave) << "the table's mark";
    EXPECT_EQ(Item("item_a").iCount, 0);
}

TEST_F(PetWorld, OneSaleSellsOneUnitOfTheFirstEntry) {
    // Two entries for one id. Loading ends with the last count, 3, but a sale works on the first
    // entry, 2 to 1, and pays 30 for that one unit.
    QVPlayerPrefs::SetString(DataControlManager::All_Data, "item_b|True|2026.1.1|2,item_b|True|2026.1.2|3");
    EXPECT_EQ(Item("item_b").iCount, 3) << "the last entry read wins";
    EXPECT_TRUE(Items().SetObjsSell("item_b"));
    EXPECT_EQ(Stored(), "item_b|True|2026.1.1|1,item_b|True|2026.1.2|3");
    EXPECT_EQ(Coins(), 30);
    // After the sale the item in memory follows the first entry, so its count drops from 3 to 1
    // and its date becomes that entry's.
    EXPECT_EQ(Item("item_b").iCount, 1);
    EXPECT_EQ(Item("item_b").getTime, "2026.1.1");
    // ReduceProductCount returns true when it removes an entry and false when it only lowers a
    // count, unlike SetObjsSell, which returns true for both.
    EXPECT_TRUE(Items().ReduceProductCount("item_b")) << "the first entry's last unit";
    EXPECT_EQ(Stored(), "item_b|True|2026.1.2|3");
    EXPECT_FALSE(Items().ReduceProductCount("item_b")) << "one of three used, nothing removed";
    EXPECT_EQ(Stored(), "item_b|True|2026.1.2|2");
    EXPECT_EQ(Coins(), 30);
}

TEST_F(PetWorld, MalformedPiecesAreSkippedByReadersAndKeptByRewrites) {
    // In order: a count that is no number, a count of zero, a piece without separators, a good
    // entry, and a piece with empty fields that must not override the good entry before it.
    const std::string stored =
        "item_a|True|2026.1.1|x,item_b|True|2026.1.1|0,junk,item_c|True|2026.1.3|2,item_c||";
    QVPlayerPrefs::SetString(DataControlManager::All_Data, stored);
    EXPECT_EQ(Item("item_a").iCount, 0);
    EXPECT_TRUE(Item("item_a").isHave) << "the table's mark";
    EXPECT_EQ(Item("item_b").iCount, 0);
    EXPECT_EQ(Item("item_c").iCount, 2);
    EXPECT_EQ(Item("item_c").getTime, "2026.1.3");
    // The unreadable item_a piece does not count as an entry, so the gain appends a new one and
    // returns true, leaving the old piece where it was.
    EXPECT_TRUE(Items().SetObjGetToHave("item_a"));
    EXPECT_EQ(Stored(), stored + ",item_a|True|2026.1.5|1");
    // An entry with a count of 0 has nothing to sell, so the text stays as it is.
    EXPECT_FALSE(Items().SetObjsSell("item_b"));
    EXPECT_EQ(Stored(), stored + ",item_a|True|2026.1.5|1");
}

TEST_F(PetWorld, QueriesAnswerInTableOrder) {
    // Keeps the order of the result, so the comparisons below check order as well as content.
    auto ids = [](const std::vector<ItemData>& items) {
        std::vector<std::string> out;
        for (const auto& i : items) out.push_back(i.sItemId);
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(ids(Items().GetIsHaveAttributionType(0)).size(), 5u);
    // item_c is listed although it is not owned: this query does not filter by ownership, while
    // GetIsHaveFromAttributionType(1) below returns only item_b.
    EXPECT_EQ(ids(Items().GetIsHaveAttributionType(1)), (V{"item_b", "item_c"}));
    EXPECT_EQ(ids(Items().GetAttributionType(3)), (V{"item_food_1", "item_food_10"}));
    EXPECT_EQ(ids(Items().GetStoreAttributionType(3)), (V{"item_food_1"}));
    EXPECT_EQ(ids(Items().GetIsHaveFromType(0)), (V{"item_a"}));
    EXPECT_EQ(Items().GetCurrentUseType(7), (V{"item_food_1", "item_food_10"}));
    EXPECT_EQ(Items().GetIsHaveFromAttributionType(1), (V{"item_b"}));
    EXPECT_EQ(Items().GetCurrentIdImgage("item_c"), "Pic_C");
    // An id outside the table yields an empty picture name, a null item and false for ownership.
    EXPECT_EQ(Items().GetCurrentIdImgage("item_z"), "");
    EXPECT_EQ(Items().GetItemDataFromId("item_z"), nullptr);
    EXPECT_FALSE(Items().GetIsHave("item_z"));
    EXPECT_TRUE(Items().GetIsHave("item_a"));
}

// The default record: room indexes 0 to 4 as text keys, each with an empty list of ids.
constexpr const char* kFiveRooms = R"({"0":[],"1":[],"2":[],"3":[],"4":[]})";

TEST_F(PetWorld, RoomsStartAsFiveEmptyRooms) {
    // Reading is enough to store the default record, which the next line checks.
    EXPECT_EQ(Items().GetSceneObjNum(3), 0);
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::CurrentObjs_scene), kFiveRooms);
    EXPECT_TRUE(Items().GetCurSceneObjs(-1).empty());
    EXPECT_TRUE(Items().GetCurrentDog(-1).empty());
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::CurrentDog), kFiveRooms);
    EXPECT_TRUE(Items().GetCurrentDog(2).empty());
    EXPECT_EQ(Items().GetCurrentScene(), 0);
    // The fallback of -1 shows that GetCurrentScene stored the 0 and did not merely return it.
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::CurrentScene, -1), 0);

    Items().SetCurSceneObjs({"item_b", "item_c"}, 1);
    // Room 9 lies outside 0 to 4, so this write leaves no trace in the reads below.
    Items().SetCurSceneObjs({"item_a"}, 9);
    Items().SetCurrnetDog(4, "item_a");
    // Replaces item_a, since setting a dog does not add to the room's list.
    Items().SetCurrnetDog(4, "item_pet");
    EXPECT_EQ(Items().GetCurSceneObjs(1), (std::vector<std::string>{"item_b", "item_c"}));
    // The current room is still 0, yet -1 finds what was put in room 1, and for dogs what was put
    // in room 4.
    EXPECT_EQ(Items().GetCurSceneObjs(-1), (std::vector<std::string>{"item_b", "item_c"}));
    EXPECT_TRUE(Items().GetCurSceneObjs(9).empty());
    EXPECT_EQ(Items().GetSceneObjNum(1), 2);
    EXPECT_EQ(Items().GetCurrentDog(-1), (std::vector<std::string>{"item_pet"}));
}

TEST_F(PetWorld, BadRoomRecordsAndRoomsAreReadAsTheDefaults) {
    struct Case {
        std::string_view key;
        std::function<std::vector<std::string>()> read;
    };
    const Case cases[] = {
        {PrefsKey::CurrentObjs_scene, [] { return Items().GetCurSceneObjs(-1); }},
        {PrefsKey::CurrentDog, [] { return Items().GetCurrentDog(-1); }},
    };
    for (const auto& c : cases) {
        // Cut-off JSON, an array in place of the object, a number where an id belongs, and a bare
        // null.
        for (const char* bad : {"{\"0\":[", "[1,2]", "{\"0\":[1]}", "null"}) {
            SCOPED_TRACE(std::string(c.key) + " = " + bad);
            QVPlayerPrefs::SetString(c.key, bad);
            // Created anew for each text and after the write, so the count of one error covers
            // this read alone.
            testsupport::LogCapture log;
            EXPECT_TRUE(c.read().empty());
            EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
            EXPECT_TRUE(log.Contains(std::string(c.key)));
            EXPECT_EQ(QVPlayerPrefs::GetString(c.key), bad) << "kept until the next write";
        }
    }
    // The setter stores the number unchecked and the getter falls back to 0. Five is the first
    // index past the last room, 4.
    for (int room : {-1, 5, 12}) {
        Items().SetCurrentScene(room);
        EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::CurrentScene), room);
        EXPECT_EQ(Items().GetCurrentScene(), 0) << room;
    }
    Items().SetCurrentScene(4);
    EXPECT_EQ(Items().GetCurrentScene(), 4);
}

TEST_F(PetWorld, AnUnreadableItemTableIsOneErrorLineAndAnEmptyTable) {
    // Has to precede the first Items() call, which loads the table; the log capture is also in
    // place by then to catch the error.
    UseTables(pettest::Data("bad"));
    testsupport::LogCapture log;
    EXPECT_TRUE(Items().GetItemDatas().empty());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    EXPECT_EQ(Stored(), "");
    EXPECT_FALSE(Items().SetObjGetToHave("item_a"));
}

}  // namespace
