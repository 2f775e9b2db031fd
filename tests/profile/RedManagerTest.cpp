/*
 * Covers the red badges of RedManager: the bag, store, map and room lists, the list of seen ids,
 * the card rewards and the daily challenge. Lists are comma-separated texts in the preference
 * store, so the tests compare the text after a change as well as the answers of the queries.
 * Removing a listed id posts two messages, which the fixture collects and Posted() hands out and
 * clears. The kind of an id comes from the badge item table, and the challenge badge depends on
 * the fixture's clock and the player's daily data.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "profile/PetFixture.h"
#include "profile/PlayerManager.h"
#include "profile/RedManager.h"
#include "support/LogCapture.h"

using namespace Tervalo;
using QVSdk::QVPlayerPrefs;
using Ids = std::vector<std::string>;

namespace {

// The badge item table: gift (attribution 0), pup and kitten (pets, 2), sofa (furniture, 1), bone
// (property, 3). The clock stands at 5 January 2026.
class Badges : public pettest::PetFixture {
protected:
    // The base selects its own tables, so the switch to the badge tables has to follow it. The
    // listeners hold a share of the vector and not a pointer to the fixture, so a late message
    // still finds it alive.
    void SetUp() override {
        PetFixture::SetUp();
        UseTables(std::string(KLONDIKE_TEST_DATA) + "/badges");
        for (auto name : {MsgType::NewGetItem, MsgType::New_Store_Red})
            EventManager::Instance().AddListener(
                name, [posted = posted_, name](const EventManager::Message&) { posted->emplace_back(name); },
                true);
    }
    // Swaps the collected names out, so a call returns only what was posted since the previous
    // one.
    Ids Posted() {
        Ids out;
        out.swap(*posted_);
        return out;
    }
    // An absent key reads as the empty text, so this cannot tell a missing list from an emptied
    // one.
    static std::string Text(std::string_view key) { return QVPlayerPrefs::GetString(key); }

    std::shared_ptr<Ids> posted_ = std::make_shared<Ids>();
};

// The messages of one successful removal, in the order they are posted.
const Ids kBoth{"NewGetItem", "New_Store_Red"};

TEST_F(Badges, WithEveryKeyAbsentNoBadgeShowsAndEveryListIsEmpty) {
    EXPECT_FALSE(RedManager::isHaveBagRedPoint());
    EXPECT_FALSE(RedManager::isStoreHaveRedPoint());
    EXPECT_FALSE(RedManager::isMapHaveRedPoint());
    EXPECT_FALSE(RedManager::isHaveRoomNewUnlock());
    EXPECT_FALSE(RedManager::isBagNewUnlock("pup"));
    EXPECT_FALSE(RedManager::isStoreNewUnlock("pup"));
    EXPECT_FALSE(RedManager::isMapNewUnlock("pup"));
    EXPECT_FALSE(RedManager::isRoomNewUnlock("0"));
    // Covers the attributions of the badge table, 0 to 3, including 0, which the bag list handles
    // differently from the store and map lists.
    for (int type = 0; type <= 3; ++type) {
        EXPECT_TRUE(RedManager::GetBagRedPointIDS(type).empty()) << type;
        EXPECT_TRUE(RedManager::GetStoreRedPointIDS(type).empty()) << type;
        EXPECT_TRUE(RedManager::GetMapRedPointIDS(type).empty()) << type;
    }
    EXPECT_FALSE(RedManager::isHavePetRedPoint());
    EXPECT_FALSE(RedManager::ishavegetCardFront_red());
    EXPECT_FALSE(RedManager::ishavegetCardBack_red());
    EXPECT_FALSE(RedManager::ishavegetCardWinAni_red());
    EXPECT_FALSE(RedManager::isHaveGetCard());
    EXPECT_FALSE(RedManager::ChallengeRedTrueOrfalse());
    // Passes only if all four are false; the first true one ends the evaluation.
    EXPECT_FALSE(RedManager::TaskRedTrueOrfalse() || RedManager::TaskRed_One() || RedManager::TaskRed_Two() ||
                 RedManager::TaskRed_Three());
    // None of the queries above may post a message, since asking for a badge changes nothing.
    EXPECT_TRUE(Posted().empty());
}

TEST_F(Badges, AddsAndRemovalsRewriteEachPlaceStepByStep) {
    // One action, the key to look at afterwards, its full text and exactly the messages that the
    // action posted.
    struct Step {
        const char* name;
        std::function<void()> run;
        std::string_view key;
        std::string stored;
        Ids posted;
    };
    using R = RedManager;
    // Bag removal reports whether the id was found, so the answer is checked inside the action;
    // found is captured by value because the call runs later.
    auto bagRemoval = [](const char* id, bool found) {
        return [id, found] { EXPECT_EQ(R::DeleBagNewUnlock(id), found) << id; };
    };
    // The steps run in order on one store, and later ones rely on what earlier ones left. Adds
    // post nothing, removals post only when they find their id, and an emptied list stays stored
    // as empty text.
    const Step steps[] = {
        {"bag: first id", [] { R::AddBagNewUnlock("pup"); }, PrefsKey::BagNewGetItem, "pup", {}},
        {"bag: the same id again changes nothing",
         [] { R::AddBagNewUnlock("pup"); },
         PrefsKey::BagNewGetItem,
         "pup",
         {}},
        {"bag: a second id", [] { R::AddBagNewUnlock("sofa"); }, PrefsKey::BagNewGetItem, "pup,sofa", {}},
        {"bag: an absent id removed posts nothing and answers false",
         bagRemoval("bone", false),
         PrefsKey::BagNewGetItem,
         "pup,sofa",
         {}},
        {"bag: removing a listed id", bagRemoval("pup", true), PrefsKey::BagNewGetItem, "sofa", kBoth},
        {"bag: the last id removed leaves the empty text", bagRemoval("sofa", true), PrefsKey::BagNewGetItem,
         "", kBoth},
        {"store: twice added, once listed",
         [] {
             R::AddStoreNewUnlock("bone");
             R::AddStoreNewUnlock("bone");
         },
         PrefsKey::StoreNewGetItem,
         "bone",
         {}},
        {"map: twice added, once listed",
         [] {
             // A map add also records the id as seen. The next step has an empty action and only
             // checks that second key, and the removal after it leaves that record alone.
             R::AddMapNewUnlock("sofa");
             R::AddMapNewUnlock("sofa");
         },
         PrefsKey::MapNewGetItem,
         "sofa",
         {}},
        {"map: and seen once", [] {}, PrefsKey::MapGetItemID, "sofa", {}},
        {"map: an absent id removed posts nothing",
         [] { R::DeleMapNewUnlock("pup"); },
         PrefsKey::MapNewGetItem,
         "sofa",
         {}},
        {"map: removed, the seen list keeps it", [] { R::DeleMapNewUnlock("sofa"); }, PrefsKey::MapGetItemID,
         "sofa", kBoth},
        {"rooms: twice added, twice listed",
         [] {
             // Unlike the bag, store and map lists, the room list accepts duplicates, so two
             // removals are needed to empty it.
             R::AddRoomNewUnlock("room3");
             R::AddRoomNewUnlock("room3");
         },
         PrefsKey::RoomNewGetItem,
         "room3,room3",
         {}},
        {"rooms: index 2 removes the first room3", [] { R::DeleRoomNewUnlock("2"); },
         PrefsKey::RoomNewGetItem, "room3", kBoth},
        {"rooms: a text neither room nor number removes nothing",
         [] { R::DeleRoomNewUnlock("third"); },
         PrefsKey::RoomNewGetItem,
         "room3",
         {}},
        {"rooms: the room id itself removes the last", [] { R::DeleRoomNewUnlock("room3"); },
         PrefsKey::RoomNewGetItem, "", kBoth},
        {"store: a removal that finds its id", [] { R::DeleStoreNewUnlock("bone"); },
         PrefsKey::StoreNewGetItem, "", kBoth},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.run();
        EXPECT_EQ(Text(s.key), s.stored);
        // Reading the messages also clears them, so a step cannot inherit those of the step before
        // it.
        EXPECT_EQ(Posted(), s.posted);
    }
    // Both keys now hold empty text, which must count as no badge just like an absent key.
    EXPECT_FALSE(RedManager::isHaveBagRedPoint());
    EXPECT_FALSE(RedManager::isHaveRoomNewUnlock());
}

TEST_F(Badges, ATwiceListedIdLosesOnlyItsFirstCopyAndTheBadgeStays) {
    // Adding through RedManager would not list pup twice in the bag, so the text is stored
    // directly.
    QVPlayerPrefs::SetString(PrefsKey::BagNewGetItem, "pup,sofa,pup");
    EXPECT_TRUE(RedManager::DeleBagNewUnlock("pup"));
    EXPECT_EQ(Text(PrefsKey::BagNewGetItem), "sofa,pup");
    EXPECT_EQ(Posted(), kBoth);
    EXPECT_TRUE(RedManager::isBagNewUnlock("pup"));
    EXPECT_TRUE(RedManager::isHaveBagRedPoint());
}

TEST_F(Badges, RoomTestsNormaliseAnIndexAndKeepARoomId) {
    QVPlayerPrefs::SetString(PrefsKey::RoomNewGetItem, "room3,room1");
    struct Case {
        const char* asked;
        bool listed;
    };
    // An index is turned into a room name one higher: "0" becomes room1, "1" becomes room2 and "2"
    // becomes room3. The whole text must be a number, so "2x" matches nothing.
    for (const Case& c : {Case{"2", true}, Case{"room3", true}, Case{"0", true}, Case{"1", false},
                          Case{"room2", false}, Case{"", false}, Case{"2x", false}, Case{"three", false}})
        EXPECT_EQ(RedManager::isRoomNewUnlock(c.asked), c.listed) << c.asked;
    // A room's index as a number reads as its text.
    EXPECT_TRUE(RedManager::isRoomNewUnlock(2));
    EXPECT_FALSE(RedManager::isRoomNewUnlock(1));
    // Index 0 means room1, the second entry of the list, and not the entry at position 0.
    RedManager::DeleRoomNewUnlock(0);
    EXPECT_EQ(Text(PrefsKey::RoomNewGetItem), "room3");
}

TEST_F(Badges, TheSeenListTreatsMinusOneAsEmpty) {
    // The text before, the id added and the text after; the store is prepared afresh for each
    // case.
    struct Case {
        const char* name;
        const char* before;  // nullptr: never stored
        const char* added;
        const char* after;
    };
    const Case cases[] = {
        {"-1 is ignored on an empty store", nullptr, "-1", ""},
        {"-1 is ignored over a list", "sofa", "-1", "sofa"},
        {"the first id replaces -1", "-1", "pup", "pup"},
        {"the first id over the empty text", "", "pup", "pup"},
        {"a new id is appended", "sofa", "pup", "sofa,pup"},
        {"a listed id stays once", "sofa,pup", "pup", "sofa,pup"},
    };
    for (const Case& c : cases) {
        // Clears what the previous case left, so a null before really means an absent key and not
        // an empty text.
        QVPlayerPrefs::DeleteKey(PrefsKey::MapGetItemID);
        if (c.before) QVPlayerPrefs::SetString(PrefsKey::MapGetItemID, c.before);
        // Starts after the store is prepared. The expected line holds the id and the text before
        // the change: adding pup to sofa logs "==AddMapGetItemID==pup==sofa".
        testsupport::LogCapture log;
        RedManager::AddMapGetItemID(c.added);
        EXPECT_EQ(Text(PrefsKey::MapGetItemID), c.after) << c.name;
        EXPECT_TRUE(
            log.Contains("==AddMapGetItemID==" + std::string(c.added) + "==" + (c.before ? c.before : "")))
            << c.name;
    }
}

TEST_F(Badges, AnEmptyIdOrOneHoldingACommaIsRefusedByEveryAdd) {
    // The order matters: the check below knows AddMapGetItemID by its index, 4, because it logs
    // two errors for a refused id where the others log one.
    const std::function<void(std::string_view)> adds[] = {
        RedManager::AddBagNewUnlock, RedManager::AddStoreNewUnlock, RedManager::AddMapNewUnlock,
        RedManager::AddRoomNewUnlock, RedManager::AddMapGetItemID};
    // A comma separates ids in the stored text, so "pup,sofa" would read back as two ids, and an
    // empty id would leave an empty piece.
    for (const char* id : {"", "pup,sofa"}) {
        for (size_t i = 0; i < std::size(adds); ++i) {
            testsupport::LogCapture log;
            adds[i](id);
            EXPECT_EQ(log.Count(platform::LogLevel::Error), i == 4 ? 2u : 1u) << i << " '" << id << "'";
        }
    }
    // After ten refused calls none of the five lists may hold anything, including the seen list
    // that a map add also writes.
    for (auto key : {PrefsKey::BagNewGetItem, PrefsKey::StoreNewGetItem, PrefsKey::MapNewGetItem,
                     PrefsKey::RoomNewGetItem, PrefsKey::MapGetItemID})
        EXPECT_EQ(Text(key), "") << key;
}

TEST_F(Badges, FilteredListsKeepStoredOrderAndTheirOwnRuleForTypeZero) {
    // pup is listed twice and unknown is not in the item table, so the cases below show how
    // duplicates and missing items are treated.
    const std::string all = "pup,gift,sofa,unknown,kitten,pup,bone";
    for (auto key : {PrefsKey::BagNewGetItem, PrefsKey::StoreNewGetItem, PrefsKey::MapNewGetItem})
        QVPlayerPrefs::SetString(key, all);
    struct Case {
        int type;
        Ids bag, storeAndMap;
    };
    // Type 0 returns the whole bag list, even the unknown id, but for store and map it selects
    // attribution 0, which only gift has. Other types filter all three lists alike and keep both
    // copies of pup; type 7 matches no item.
    const Case cases[] = {
        {0, {"pup", "gift", "sofa", "unknown", "kitten", "pup", "bone"}, {"gift"}},
        {1, {"sofa"}, {"sofa"}},
        {2, {"pup", "kitten", "pup"}, {"pup", "kitten", "pup"}},
        {3, {"bone"}, {"bone"}},
        {7, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RedManager::GetBagRedPointIDS(c.type), c.bag) << c.type;
        EXPECT_EQ(RedManager::GetStoreRedPointIDS(c.type), c.storeAndMap) << c.type;
        EXPECT_EQ(RedManager::GetMapRedPointIDS(c.type), c.storeAndMap) << c.type;
    }
    EXPECT_TRUE(RedManager::isHavePetRedPoint());
    // Store and map still list pup and kitten, so the false answer shows that the pet badge looks
    // only at the bag.
    QVPlayerPrefs::SetString(PrefsKey::BagNewGetItem, "sofa,unknown");
    EXPECT_FALSE(RedManager::isHavePetRedPoint());
}

TEST_F(Badges, TheStorePresenceTestLogsEachComparedItem) {
    // The asked id is last, so both entries are compared and logged, with the stored id on the
    // left and the asked one on the right.
    QVPlayerPrefs::SetString(PrefsKey::StoreNewGetItem, "sofa,bone");
    testsupport::LogCapture log;
    EXPECT_TRUE(RedManager::isStoreNewUnlock("bone"));
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].text, "sofa==bone");
    EXPECT_EQ(log.lines[1].text, "bone==bone");
    // Drops the two comparison lines so that the removal's own line can be counted alone.
    log.lines.clear();
    // The bag list is empty here, so the line is logged even when there is nothing to remove.
    RedManager::DeleBagNewUnlock("bone");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "==移除红点===");
}

TEST_F(Badges, CardRewardBadgesReadTheirStoredValues) {
    struct Case {
        const char* name;
        std::function<void()> store;
        bool front, back, winAni;
    };
    // Zero is a valid stored number, so an absent key must not read as 0: with no front value
    // stored the badge is off, with 0 it is on and with -1 it is off again. For the win animation
    // 3 is accepted and 4 is not, while the back badge asks only whether its text is non-empty.
    const Case cases[] = {
        {"front style 0", [] { QVPlayerPrefs::SetInt(PrefsKey::CardFront_red, 0); }, true, false, false},
        {"front -1", [] { QVPlayerPrefs::SetInt(PrefsKey::CardFront_red, -1); }, false, false, false},
        {"any back text", [] { QVPlayerPrefs::SetString(PrefsKey::CardBack_red, "anything at all"); }, false,
         true, false},
        {"back cleared", [] { QVPlayerPrefs::SetString(PrefsKey::CardBack_red, ""); }, false, false, false},
        {"win animation 3", [] { QVPlayerPrefs::SetInt(PrefsKey::CardWinAni_red, 3); }, false, false, true},
        {"win animation 4 is no position", [] { QVPlayerPrefs::SetInt(PrefsKey::CardWinAni_red, 4); }, false,
         false, false},
    };
    for (const Case& c : cases) {
        // All three keys are removed, because a value left from the previous case would light its
        // badge in this one.
        for (auto key : {PrefsKey::CardFront_red, PrefsKey::CardBack_red, PrefsKey::CardWinAni_red})
            QVPlayerPrefs::DeleteKey(key);
        c.store();
        EXPECT_EQ(RedManager::ishavegetCardFront_red(), c.front) << c.name;
        EXPECT_EQ(RedManager::ishavegetCardBack_red(), c.back) << c.name;
        EXPECT_EQ(RedManager::ishavegetCardWinAni_red(), c.winAni) << c.name;
        // The combined badge shows when at least one of the three does.
        EXPECT_EQ(RedManager::isHaveGetCard(), c.front || c.back || c.winAni) << c.name;
    }
}

TEST_F(Badges, TheChallengeBadgeWantsABothSolvedUnclaimedDayOfThisMonth) {
    // play fills the daily data of a new player, and badge is the answer expected from that data
    // alone.
    struct Case {
        const char* name;
        std::function<void(DataDaily&)> play;
        bool badge;
    };
    // The clock says 5 January 2026, so only days of that month count. The last score argument is
    // the draw mode, and a day needs both 1 and 3. Day 20 lights the badge although it is later
    // than the current date, so the whole month is searched.
    const Case cases[] = {
        {"nothing solved", [](DataDaily&) {}, false},
        {"one draw mode only", [](DataDaily& d) { d.SetTodayScore(2026, 1, 3, 500, 1); }, false},
        {"both solved, unclaimed",
         [](DataDaily& d) {
             d.SetTodayScore(2026, 1, 20, 500, 1);
             d.SetTodayScore(2026, 1, 20, 400, 3);
         },
         true},
        {"both solved, claimed",
         [](DataDaily& d) {
             d.SetTodayScore(2026, 1, 31, 500, 1);
             d.SetTodayScore(2026, 1, 31, 400, 3);
             // Marks the day as claimed, which turns the badge off even though both modes are
             // solved.
             d.SetRewardsData(2026, 1, 31, 1);
         },
         false},
        {"both solved last month",
         [](DataDaily& d) {
             d.SetTodayScore(2025, 12, 30, 500, 1);
             d.SetTodayScore(2025, 12, 30, 400, 3);
         },
         false},
        {"a claimed day before an unclaimed one",
         [](DataDaily& d) {
             // Days 2 and 9 are both solved, and only day 2 is claimed below. The badge must still
             // show for day 9, so the search may not stop at the first solved day.
             for (int day : {2, 9}) {
                 d.SetTodayScore(2026, 1, day, 500, 1);
                 d.SetTodayScore(2026, 1, day, 400, 3);
             }
             d.SetRewardsData(2026, 1, 2, 1);
         },
         true},
    };
    for (const Case& c : cases) {
        // The restart replaces the managers, and DeleteAll then removes what an earlier case may
        // have flushed to the same file. Both must come before PlayerManager is used, or its daily
        // data could still hold old scores.
        Restart();
        platform::PrefStore::Instance().DeleteAll();
        c.play(PlayerManager::Instance().GetDataDaily());
        EXPECT_EQ(RedManager::ChallengeRedTrueOrfalse(), c.badge) << c.name;
    }
}

TEST_F(Badges, AFreshRunOnTheSameDataFolderReadsEveryListBack) {
    // Nothing here calls Save, so the adds must flush on their own for the lists to survive the
    // restart.
    RedManager::AddBagNewUnlock("pup");
    RedManager::AddStoreNewUnlock("bone");
    RedManager::AddMapNewUnlock("sofa");
    RedManager::AddRoomNewUnlock("room2");
    RedManager::AddRoomNewUnlock("room2");
    Restart();
    // The queries by kind below need the badge table, so it is selected again before the first of
    // them.
    UseTables(std::string(KLONDIKE_TEST_DATA) + "/badges");
    EXPECT_EQ(RedManager::GetBagRedPointIDS(0), Ids{"pup"});
    EXPECT_EQ(RedManager::GetStoreRedPointIDS(3), Ids{"bone"});
    EXPECT_EQ(RedManager::GetMapRedPointIDS(1), Ids{"sofa"});
    EXPECT_EQ(Text(PrefsKey::MapGetItemID), "sofa");
    // Both copies of room2 come back, and index 1 below finds that room.
    EXPECT_EQ(Text(PrefsKey::RoomNewGetItem), "room2,room2");
    EXPECT_TRUE(RedManager::isRoomNewUnlock("1"));
    EXPECT_TRUE(RedManager::DeleBagNewUnlock("pup"));
    // This second restart checks that a removal is flushed too; otherwise pup would be back in the
    // bag.
    Restart();
    EXPECT_FALSE(RedManager::isHaveBagRedPoint());
}

}  // namespace
