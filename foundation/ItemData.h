#pragma once
#include <cstdint>
#include <string>

namespace Tervalo {

// One pet-world item of the item table (every text resource under "DataRead") with the player's
// ownership. The table fills every field but belongRoom, getTime and iCount.
struct ItemData {
    std::string sItemId;
    std::string sName;
    std::string sDescribe;
    int32_t type = 0;
    int32_t iPrice = 0;
    bool isRemove = false;
    std::string sImage;
    bool isHave = false;
    int32_t belongRoom = 0;
    int32_t attributionType = 0;
    std::string getTime;
    int32_t iCount = 0;
    std::string typeNameStr;
    bool isStore = false;
    bool isLockStore = false;
    int32_t iLeveUnlock = 0;
    int32_t iSellPrice = 0;
    int32_t iUseEffect = 0;

    template <class V>
    void Fields(V& v) {
        v("sItemId", sItemId);
        v("sName", sName);
        v("sDescribe", sDescribe);
        v("type", type);
        v("iPrice", iPrice);
        v("isRemove", isRemove);
        v("sImage", sImage);
        v("isHave", isHave);
        v("belongRoom", belongRoom);
        v("attributionType", attributionType);
        v("getTime", getTime);
        v("iCount", iCount);
        v("typeNameStr", typeNameStr);
        v("isStore", isStore);
        v("isLockStore", isLockStore);
        v("iLeveUnlock", iLeveUnlock);
        v("iSellPrice", iSellPrice);
        v("iUseEffect", iUseEffect);
    }
};

}  // namespace Tervalo
