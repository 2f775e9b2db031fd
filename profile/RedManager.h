#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Tervalo {

// The card-reward badges the star-box prize leaves for the card appearance panel: a newly won front style
// ("CardFront_red", -1 for none), back ("CardBack_red", its id, empty for none) and win animation
// ("CardWinAni_red", its list position, -1 for none). The badges screen grows from here.
class RedManager {
public:
    static constexpr int kWinAniCount = 4;

    static bool IsCardFrontRed();
    static bool IsCardBackRed();
    static bool IsCardWinAniRed();
    // The win animation waiting for its badge: a list position 0 to 3, else -1 (missing, -1 or out of range).
    static int GetCardWinAniRedIndex();

    // The new-item lists of the store, the map and the rooms ("StoreNewGetItem", "MapNewGetItem",
    // "RoomNewGetItem": ids joined with ","), and the map's record of items once shown as got
    // ("MapGetItemID", "-1" for none). Every change is flushed at once; a removal that finds its id posts
    // NewGetItem and then New_Store_Red.
    static bool isStoreHaveRedPoint();
    static bool isMapHaveRedPoint();
    static bool isHaveRoomNewUnlock();
    static bool isMapNewUnlock(std::string_view id);
    // A room index ("0") or a room name ("room1").
    static bool isRoomNewUnlock(std::string_view index);
    // The map's ids, in stored order, whose item has exactly this attribution; ids the item table lacks
    // are left out.
    static std::vector<std::string> GetMapRedPointIDS(int attributionType);
    static void AddMapGetItemID(std::string_view id);
    static void DeleMapNewUnlock(std::string_view id);
    static void DeleRoomNewUnlock(std::string_view index);
};

}  // namespace Tervalo
