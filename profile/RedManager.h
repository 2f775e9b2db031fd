#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Tervalo {

// The red "new" badges of the pet world and the card appearance panel. Nothing is held here: every answer
// reads the preference store at the moment of the call and every change is written and flushed at once.
//
//   "BagNewGetItem", "StoreNewGetItem", "MapNewGetItem"  new item ids of the bag, store and map, ","-joined
//   "RoomNewGetItem"                                     new rooms, "room1" to "room5", ","-joined
//   "MapGetItemID"                                       items seen as got on the map; "-1" is the empty list
//   "CardFront_red", "CardBack_red", "CardWinAni_red"    the card rewards: front style (-1 none), back name
//                                                        (empty none), win animation position (-1 none)
//
// A list is split on "," with nothing trimmed and empty items kept, so an id holding "," (or an empty one)
// would read back as other ids: every add refuses them with one error line. A removal that finds its id
// posts NewGetItem and then New_Store_Red; one that finds nothing posts nothing.
class RedManager {
public:
    static constexpr int kWinAniCount = 4;

    static bool isHaveBagRedPoint();
    static bool isStoreHaveRedPoint();
    static bool isMapHaveRedPoint();
    static bool isHaveRoomNewUnlock();
    static bool isBagNewUnlock(std::string_view id);
    static bool isStoreNewUnlock(std::string_view id);
    static bool isMapNewUnlock(std::string_view id);
    // A room index ("0" is "room1") or a room id ("room3"); a text that is neither matches nothing.
    static bool isRoomNewUnlock(std::string_view index);
    static bool isRoomNewUnlock(int index) { return isRoomNewUnlock(std::to_string(index)); }

    // The ids in stored order (twice-listed ones twice) whose item row has the attribution type: bag type 0
    // keeps every id, store and map type 0 only items of type 0. An id the item table lacks is left out.
    static std::vector<std::string> GetBagRedPointIDS(int type);
    static std::vector<std::string> GetStoreRedPointIDS(int type);
    static std::vector<std::string> GetMapRedPointIDS(int type);
    // A new pet in the bag.
    static bool isHavePetRedPoint();

    static bool ishavegetCardFront_red();
    static bool ishavegetCardBack_red();
    // A win animation's badge is its list position; anything outside 0 to 3 shows none.
    static bool ishavegetCardWinAni_red();
    static int GetCardWinAniRedIndex();
    static bool isHaveGetCard();
    // A day of this month solved in both draw modes whose completed-day reward is not yet taken.
    static bool ChallengeRedTrueOrfalse();
    // The task badges never show.
    static bool TaskRedTrueOrfalse() { return false; }
    static bool TaskRed_One() { return false; }
    static bool TaskRed_Two() { return false; }
    static bool TaskRed_Three() { return false; }

    // Added once; a second add of a listed id changes nothing.
    static void AddBagNewUnlock(std::string_view id);
    static void AddStoreNewUnlock(std::string_view id);
    // Also records a newly listed id as seen on the map.
    static void AddMapNewUnlock(std::string_view id);
    // Appended as given, without the presence test: a room added twice is listed twice.
    static void AddRoomNewUnlock(std::string_view id);
    // "-1" is ignored; over the empty list (or "-1") the id stands alone; else added once.
    static void AddMapGetItemID(std::string_view id);

    // Each removes the first copy of the id; the bag's tells whether it was there.
    static bool DeleBagNewUnlock(std::string_view id);
    static void DeleStoreNewUnlock(std::string_view id);
    static void DeleMapNewUnlock(std::string_view id);
    static void DeleRoomNewUnlock(std::string_view index);
    static void DeleRoomNewUnlock(int index) { DeleRoomNewUnlock(std::to_string(index)); }
};

}  // namespace Tervalo
