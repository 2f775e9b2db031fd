/*
 * Checks the lists of new items behind the red badges by writing comma-separated text straight
 * into the preference store and asking RedManager about it. The fixture listens for the two
 * messages that a successful removal posts and collects their names in order. OnDisk ends a test
 * by restarting on the same folder, which shows that a change was flushed and not only held in
 * memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "profile/PetFixture.h"
#include "profile/RedManager.h"

using namespace Tervalo;
using QVSdk::QVPlayerPrefs;

namespace {

// The short item table: item_a a pet, item_b and item_c furniture, the foods properties.
class RedLists : public pettest::PetFixture {
protected:
    // The base sets up the tables, store and clock first. The message names are written out as
    // text here, so the tests also pin their spelling.
    void SetUp() override {
        PetFixture::SetUp();
        for (const char* name : {"NewGetItem", "New_Store_Red"})
            EventManager::Instance().AddListener(
                name, [this](const EventManager::Message& m) { posted.emplace_back(m.name()); }, true);
    }
    // Whether the stored text reached the disk.
    std::string OnDisk(std::string_view key) {
        // Unflushed text is dropped here and the managers are created anew, so call this last in a
        // test.
        Restart();
        return QVPlayerPrefs::GetString(key);
    }
    // Grows until a test clears it, so later checks count earlier messages too.
    std::vector<std::string> posted;
};

TEST_F(RedLists, RoomsAreTestedAndRemovedByIndexOrName) {
    QVPlayerPrefs::SetString(PrefsKey::RoomNewGetItem, "room3,room1,room3");
    EXPECT_TRUE(RedManager::isHaveRoomNewUnlock());
    // A number is a zero-based index and the stored names start at 1, so "2" asks for room3 and
    // "0" for room1.
    for (const char* asked : {"2", "room3", "0"}) EXPECT_TRUE(RedManager::isRoomNewUnlock(asked)) << asked;
    for (const char* asked : {"1", "room2", "x", ""})
        EXPECT_FALSE(RedManager::isRoomNewUnlock(asked)) << asked;
    // Only the first room3 goes; the second copy keeps the room listed.
    RedManager::DeleRoomNewUnlock("2");
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::RoomNewGetItem), "room1,room3");
    EXPECT_EQ(posted, (std::vector<std::string>{"NewGetItem", "New_Store_Red"}));
    posted.clear();
    // Neither an unlisted room nor a text that names no room posts a message.
    RedManager::DeleRoomNewUnlock("room5");
    RedManager::DeleRoomNewUnlock("x");
    EXPECT_TRUE(posted.empty());
    RedManager::DeleRoomNewUnlock("room1");
    RedManager::DeleRoomNewUnlock("room3");
    EXPECT_FALSE(RedManager::isHaveRoomNewUnlock());
    // No test line saves, so the removals themselves must have flushed the list.
    EXPECT_EQ(OnDisk(PrefsKey::RoomNewGetItem), "");
}

TEST_F(RedLists, TheMapListFiltersByKindAndLosesTheFirstCopyOfARemovedId) {
    EXPECT_FALSE(RedManager::isMapHaveRedPoint());
    EXPECT_TRUE(RedManager::GetMapRedPointIDS(1).empty());
    // "gone" is not in the item table, so it fits no kind, yet removals leave it in the text.
    QVPlayerPrefs::SetString(PrefsKey::MapNewGetItem, "item_c,item_a,gone,item_b,item_c");
    EXPECT_EQ(RedManager::GetMapRedPointIDS(1), (std::vector<std::string>{"item_c", "item_b", "item_c"}));
    EXPECT_EQ(RedManager::GetMapRedPointIDS(2), std::vector<std::string>{"item_a"});
    // Kind 0 is matched like the others here and does not mean the whole list.
    EXPECT_TRUE(RedManager::GetMapRedPointIDS(0).empty());
    RedManager::DeleMapNewUnlock("item_c");
    EXPECT_EQ(posted, (std::vector<std::string>{"NewGetItem", "New_Store_Red"}));
    EXPECT_TRUE(RedManager::isMapNewUnlock("item_c"));
    RedManager::DeleMapNewUnlock("item_food_1");
    // Still the two messages of the first removal, because item_food_1 was not listed.
    EXPECT_EQ(posted.size(), 2u);
    EXPECT_EQ(OnDisk(PrefsKey::MapNewGetItem), "item_a,gone,item_b,item_c");
}

TEST_F(RedLists, TheSeenRecordTakesEachIdOnceAndNeverMinusOne) {
    struct Step {
        const char* add;
        const char* stored;
    };
    // "-1" stands for an empty record: adding it again changes nothing, and the first real id
    // replaces it instead of following it.
    QVPlayerPrefs::SetString(PrefsKey::MapGetItemID, "-1");
    for (const Step& s : {Step{"-1", "-1"}, Step{"item_a", "item_a"}, Step{"item_b", "item_a,item_b"},
                          Step{"item_a", "item_a,item_b"}}) {
        RedManager::AddMapGetItemID(s.add);
        EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::MapGetItemID), s.stored) << s.add;
    }
    EXPECT_EQ(OnDisk(PrefsKey::MapGetItemID), "item_a,item_b");
}

TEST_F(RedLists, TheStoreBadgeFollowsItsList) {
    EXPECT_FALSE(RedManager::isStoreHaveRedPoint());
    // Written without RedManager, so the badge must be read from the store on this second call and
    // not remembered from the first.
    QVPlayerPrefs::SetString(PrefsKey::StoreNewGetItem, "item_c");
    EXPECT_TRUE(RedManager::isStoreHaveRedPoint());
}

}  // namespace
