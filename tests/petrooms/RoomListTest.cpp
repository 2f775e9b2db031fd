/*
 * Drives the room list as a player would and checks what it shows, stores, posts and plays. Each
 * case makes a new RoomScreens, writes its preferences or level rows, and only then opens the
 * list, because the tiles are checked right after the opening. Taps are followed by a look at
 * stored values, sounds, posted messages and open views. The Take calls hand over what has
 * gathered so far, so one is made before a tap to keep the sounds or messages of the opening out
 * of the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "petrooms/RoomScreensFixture.h"
#include "petrooms/UIRoomChange.h"
#include "petrooms/UIRoomListItem.h"
#include "services/MyGameAnalytics.h"

using namespace Tervalo;
using pettest::RoomScreens;
using QVSdk::QVPlayerPrefs;

namespace {

// Rooms count from 0 here but from 1 in the scene: Tile(1, "red") is "Panel/Rooms/Room2/red", and
// without a part it is the tile itself.
std::string Tile(int room, const std::string& part = "") {
    return "Panel/Rooms/Room" + std::to_string(room + 1) + (part.empty() ? "" : "/" + part);
}

// Which rooms a tile shows open (edit and use buttons, no lock cover), as "OOLLL".
std::string OpenRooms() {
    std::string out;
    for (int room = 0; room < 5; ++room) {
        const bool open = RoomScreens::Shown(RoomScreens::List(Tile(room, "useBtn"))) &&
                          RoomScreens::Shown(RoomScreens::List(Tile(room, "editBtn")));
        const bool cover = RoomScreens::Shown(RoomScreens::List(Tile(room, "Black/Image"))) &&
                           RoomScreens::Shown(RoomScreens::List(Tile(room, "Black/lock")));
        // A tile that is neither fully open nor fully covered gives '?', so a half-changed tile
        // matches no expected text.
        out += open && !cover ? 'O' : !open && cover ? 'L' : '?';
    }
    return out;
}

// Which tile carries the in-use mark, -1 for none, -2 for more than one.
int InUse() {
    // Both marks must be shown for a tile to count. Once a second one is found the result stays at
    // -2.
    int found = -1;
    for (int room = 0; room < 5; ++room)
        if (RoomScreens::Shown(RoomScreens::List(Tile(room, "UseImage"))) &&
            RoomScreens::Shown(RoomScreens::List(Tile(room, "Image"))))
            found = found == -1 ? room : -2;
    return found;
}

TEST(RoomListTest, TheStoredOpenRoomDecidesWhichTilesAreLocked) {
    struct Case {
        const char* stored;  // "Lock_Room"; nullptr: nothing stored
        const char* open;
    };
    // The stored name opens its own room and those before it, so "room3" gives "OOOLL". Without a
    // known name only the first room is open, and "Room3" with a capital letter is not known.
    const Case cases[] = {{nullptr, "OLLLL"}, {"room1", "OLLLL"}, {"room3", "OOOLL"},
                          {"room5", "OOOOO"}, {"x", "OLLLL"},     {"Room3", "OLLLL"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "nothing");
        RoomScreens s;
        if (c.stored) QVPlayerPrefs::SetString(PrefsKey::Lock_Room, c.stored);
        ASSERT_TRUE(s.Open<UIRoomList>());
        EXPECT_EQ(OpenRooms(), c.open);
        // No current room has been stored, so the mark falls on the first one, whatever is
        // unlocked.
        EXPECT_EQ(InUse(), 0);
        for (int room = 0; room < 5; ++room)
            EXPECT_EQ(RoomScreens::TextOf(RoomScreens::List(Tile(room, "name"))),
                      "room" + std::to_string(room + 1));
    }
}

TEST(RoomListTest, AShowClearsTheNewRoomFlagRaisesItsEventAndCountsPlacedObjects) {
    RoomScreens s;
    QVPlayerPrefs::SetBool(PrefsKey::New_Lock_Room_Red, true);
    // Placed before the list opens, as the counts are read from the tiles right after it. The two
    // objects belong to room 0 and must not show up in the count of room 1.
    DataControlManager::Instance().SetCurSceneObjs({"item_bed_1", "item_lamp_1"}, 0);
    int raised = 0;
    const auto id = UIRoomList::_roomListOpenCallback.AddListener([&](const EventManager::Message* m) {
        EXPECT_EQ(m, nullptr);
        ++raised;
    });
    ASSERT_TRUE(s.Open<UIRoomList>());
    // Removed before the checks, because the listener refers to a local counter and the event is
    // static.
    UIRoomList::_roomListOpenCallback.RemoveListener(id);
    EXPECT_EQ(raised, 1);
    // The default of true makes sure that the flag was stored as false and not just deleted.
    EXPECT_FALSE(QVPlayerPrefs::GetBool(PrefsKey::New_Lock_Room_Red, true));
    EXPECT_EQ(RoomScreens::TextOf(RoomScreens::List(Tile(0, "Image1/num"))), "2 / 6");
    EXPECT_EQ(RoomScreens::TextOf(RoomScreens::List(Tile(1, "Image1/num"))), "0 / 6");
}

TEST(RoomListTest, UsingARoomStoresItMovesTheMarkClosesTheListAndTellsTheHome) {
    RoomScreens s;
    QVPlayerPrefs::SetString(PrefsKey::Lock_Room, "room3");
    QVPlayerPrefs::SetString(PrefsKey::RoomNewGetItem, "room2");
    auto* list = s.Open<UIRoomList>();
    ASSERT_TRUE(list);
    EXPECT_TRUE(RoomScreens::Shown(RoomScreens::List(Tile(1, "red"))));
    EXPECT_TRUE(RoomScreens::Shown(RoomScreens::List("Bottom/RoomButton/Red")));
    // Empties what opening the list has gathered, so the first round sees only the effects of its
    // own tap.
    s.TakeSounds();
    s.TakePosted();
    // Twice: using the room in use does it all again, only the badge is gone.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        MyGameAnalytics::ClearSent();
        s.Tap(RoomScreens::List(Tile(1, "useBtn")));
        EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::CurrentScene, -1), 1);
        // A hidden list shows no mark at all; which tile carries it can be checked only once the
        // list has been opened again below.
        EXPECT_EQ(InUse(), -1) << "the list is hidden";
        EXPECT_FALSE(list->IsActive());
        EXPECT_EQ(MyGameAnalytics::Sent(), std::vector<std::string>{"SelectRoom_1"});
        EXPECT_EQ(s.TakeSounds(), std::vector<std::string>{"button_sound"});
        // The two badge messages come only in the first round, while "room2" is still stored as
        // having a new item, and they come before the message about the choice.
        EXPECT_EQ(s.TakePosted(),
                  round == 0 ? (std::vector<std::string>{"NewGetItem", "New_Store_Red", "ChooseScen 1"})
                             : (std::vector<std::string>{"ChooseScen 1"}));
        EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::RoomNewGetItem), "");
        s.Open<UIRoomList>();
        EXPECT_EQ(InUse(), 1);
        EXPECT_FALSE(RoomScreens::Shown(RoomScreens::List(Tile(1, "red"))));
        // Opening the list again may play sounds, which would otherwise be counted in the next
        // round.
        s.TakeSounds();
    }
}

TEST(RoomListTest, TheLockCoverTellsTheLevelOfTheFirstRowNamingTheRoom) {
    struct Case {
        const char* name;
        int room;           // the tapped tile
        int namingRow;      // the row naming "room4" (-1: none), with "room2" in row 1 before it
        const char* shown;  // the tooltip, empty: none
    };
    // The level told is the row's index plus one: row 6 gives "Unlocks at level 7", although that
    // row's own level field says 99. With no row naming the room, or on an open room, no tooltip
    // appears.
    const Case cases[] = {
        {"locked room 4, row 6", 3, 6, "Unlocks at level 7"},
        {"locked room 4, row 1 names another room", 3, -1, ""},
        {"open room", 0, 6, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoomScreens s;
        s.host.levels.resize(20);
        s.host.levels[1].lockRoom = "room2";
        if (c.namingRow >= 0) {
            s.host.levels[static_cast<size_t>(c.namingRow)].lockRoom = "room4";
            s.host.levels[static_cast<size_t>(c.namingRow)].ilevel = 99;  // not what the cover tells
        }
        ASSERT_TRUE(s.Open<UIRoomList>());
        s.TakeSounds();
        auto* tile = RoomScreens::List(Tile(c.room))->GetComponent<UIRoomListItem>();
        ASSERT_TRUE(tile);
        // Called directly and not through a tap, so no button sound is expected further down.
        tile->OnLockClick();
        testsupport::StepFrames(2);
        const std::string shown = c.shown;
        EXPECT_EQ(RoomScreens::ViewActive("UITooltip"), !shown.empty());
        if (!shown.empty()) {
            EXPECT_EQ(RoomScreens::TextOf(RoomScreens::Find("UITooltip", "Panel/Text")), shown);
        }
        EXPECT_TRUE(s.TakeSounds().empty());
    }
}

TEST(RoomListTest, TheBottomBarAndTheWaysOut) {
    struct Case {
        const char* button;
        bool hides;
        const char* opens;  // a screen, or nothing
    };
    // Four of the buttons close the list and the other three leave it open. The room button leads
    // to the list that is already shown, so it opens nothing.
    const Case cases[] = {
        {"Panel/Top/BackButton", true, ""},
        {"Bottom/StartButton", true, ""},
        {"Bottom/MapButton", true, UIMaps::kViewName},
        {"Bottom/BackpackButton", true, UIEveryTask::kViewName},
        {"Bottom/RoomButton", false, ""},
        {"Bottom/StoreButton", false, "UIMessageBoxOK"},
        {"Panel/Top/EnterButton", false, UIRoomChange::kViewName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        RoomScreens s;
        auto* list = s.Open<UIRoomList>();
        ASSERT_TRUE(list);
        s.TakeSounds();
        s.Tap(RoomScreens::List(c.button));
        EXPECT_EQ(s.TakeSounds(), std::vector<std::string>{"button_sound"});
        EXPECT_EQ(list->IsActive(), !c.hides);
        const std::string opens = c.opens;
        if (!opens.empty()) {
            EXPECT_TRUE(RoomScreens::ViewActive(c.opens));
        }
        if (opens == UIEveryTask::kViewName) {
            // The pointer form of any_cast gives null when the data is no int, so a wrong type
            // fails the check below and does not throw.
            const auto* data = std::any_cast<int>(&QVSdk::UIManager::GetUIView(c.opens)->data);
            ASSERT_TRUE(data);
            EXPECT_EQ(*data, 0);
        }
    }
}

TEST(RoomListTest, TheRoomChangePageClosesByItsButtonAndItsMask) {
    for (const char* way : {"Panel/CloseButton", "Mask"}) {
        SCOPED_TRACE(way);
        RoomScreens s;
        ASSERT_TRUE(s.Open<UIRoomList>());
        s.Tap(RoomScreens::List("Panel/Top/EnterButton"));
        ASSERT_TRUE(RoomScreens::ViewActive(UIRoomChange::kViewName));
        auto* page = QVSdk::UIManager::GetUIView(UIRoomChange::kViewName);
        // The mask is clicked through UIButtonTools and the close button through the ordinary tap;
        // both must close the page and leave the list beneath open.
        if (std::string(way) == "Mask")
            QVSdk::UIButtonTools::Click(page->gameObject().Find(way));
        else
            s.Tap(page->gameObject().Find(way));
        EXPECT_FALSE(RoomScreens::ViewActive(UIRoomChange::kViewName));
        EXPECT_TRUE(RoomScreens::ViewActive(UIRoomList::kViewName));
    }
}

TEST(RoomListTest, TheUseWindowGuidePointsAtRoomOnesEditButton) {
    RoomScreens s;
    // Set before the list opens, since the guide is asked for during the opening and exactly one
    // is expected.
    s.host.guideDue = true;
    ASSERT_TRUE(s.Open<UIRoomList>());
    ASSERT_EQ(s.host.guides.size(), 1u);
    const UDGuideConfig& cfg = s.host.guides[0];
    EXPECT_EQ(cfg.targetObj.get(), RoomScreens::List(Tile(0, "editBtn")));
    EXPECT_EQ(cfg.diameter, 180);
    EXPECT_EQ(cfg.withHeigh.x, 220);
    EXPECT_EQ(cfg.withHeigh.y, 100);
    EXPECT_FLOAT_EQ(cfg.delayTime, 0.3f);
}

TEST(RoomListTest, TheEditButtonOnlyTakesTheBadgeAway) {
    RoomScreens s;
    // Two rooms carry the badge, so the test can tell taking one name out of the list from
    // clearing the whole value: "room1,room3" becomes "room3".
    QVPlayerPrefs::SetString(PrefsKey::RoomNewGetItem, "room1,room3");
    ASSERT_TRUE(s.Open<UIRoomList>());
    s.TakeSounds();
    s.TakePosted();
    s.Tap(RoomScreens::List(Tile(0, "editBtn")));
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::RoomNewGetItem), "room3");
    EXPECT_EQ(s.TakePosted(), (std::vector<std::string>{"NewGetItem", "New_Store_Red"}));
    EXPECT_EQ(s.TakeSounds(), std::vector<std::string>{"button_sound"});
    EXPECT_TRUE(RoomScreens::ViewActive(UIRoomList::kViewName));
    // Unlike the use button, the edit button leaves the current room as it was and posts no
    // message about a choice.
    EXPECT_EQ(DataControlManager::Instance().GetCurrentScene(), 0);
}

}  // namespace
