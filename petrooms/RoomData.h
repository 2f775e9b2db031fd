#pragma once
#include <cstdint>
#include <string>

namespace Tervalo {

// One room tile's contents, made afresh at every show of the room list.
struct RoomData {
    std::string name;  // "room1" to "room5"
    bool isLock = true;
    int32_t itemsNum = 0;  // objects placed in the room
};

}  // namespace Tervalo
