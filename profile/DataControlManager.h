#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ItemData.h"
#include "foundation/SingletonComponent.h"

namespace Tervalo {

// Item kinds of the item table.
enum class ItemType : int32_t {
    pet = 0,
    carpet = 1,
    furnitureA = 2,
    furnitureB = 3,
    furnitureC = 4,
    ornamentsWall = 5,
    window = 6,
    food = 7,
    cleaning = 8,
};

// Groups of the backpack, store and map; all serves only as a query for every group.
enum class AttributionType : int32_t {
    all = 0,
    furniture = 1,
    pet = 2,
    property = 3,
};

// The pet world's inventory: the item table (every text resource under "DataRead") with the player's
// ownership, and the rooms' placement records. Rooms are 0 to 4; room -1 asks for all rooms together.
//
// Owned items are stored under "All_Data" as ","-separated entries "id|True|year.month.day|count". A piece
// that is not four "|" parts with a whole count of 1 or more is skipped by every reader and kept in place by
// every rewrite. Nothing here flushes the store.
class DataControlManager : public SingletonComponent<DataControlManager> {
public:
    static constexpr const char* kObjectName = "DataControlManager";
    static constexpr std::string_view All_Data = "All_Data";

    std::vector<ItemData>& GetItemDatas() { return curItemDatas; }
    // The first item with the id, or nothing.
    ItemData* GetItemDataFromId(std::string_view id);
    bool GetIsHave(std::string_view id);
    // The picture of the last item with the id; empty when there is none.
    std::string GetCurrentIdImgage(std::string_view id) const;
    std::vector<std::string> GetCurrentUseType(int32_t iType) const;
    std::vector<ItemData> GetIsHaveFromType(int32_t iType) const;
    std::vector<ItemData> GetAttributionType(int32_t attributionType) const;
    std::vector<ItemData> GetStoreAttributionType(int32_t attributionType) const;
    // Every item for all (0), else the items of the group, owned or not.
    std::vector<ItemData> GetIsHaveAttributionType(int32_t iType) const;
    std::vector<std::string> GetIsHaveFromAttributionType(int32_t iType) const;

    // The player gains one: true for a first entry, false when an entry's count went up or the table lacks
    // the item.
    bool SetObjGetToHave(std::string_view id);
    // Sells one unit of the first entry with the id for the item's iSellPrice; true when an entry matched.
    // The list is rewritten also when nothing matched.
    bool SetObjsSell(std::string_view id);
    // Uses up one unit the same way, unpaid; true when the entry went.
    bool ReduceProductCount(std::string_view id);

    std::vector<std::string> GetCurSceneObjs(int32_t iScene);
    void SetCurSceneObjs(const std::vector<std::string>& curSceneObjs, int32_t index);
    int32_t GetSceneObjNum(int32_t index);
    std::vector<std::string> GetCurrentDog(int32_t curScene);
    void SetCurrnetDog(int32_t curScene, const std::string& SDog);
    // The stored room; a room outside 0 to 4 reads 0.
    int32_t GetCurrentScene();
    void SetCurrentScene(int32_t curScene);

    std::vector<ItemData> curItemDatas;
    // Room index (decimal text) -> item ids.
    std::map<std::string, std::vector<std::string>> dicAllSceneObjs;

protected:
    void Init() override;

private:
    bool RemoveOne(std::string_view id, bool sell, bool& removed);
    void LoadSceneObjs();

    bool sceneObjsLoaded_ = false;
};

}  // namespace Tervalo
