/*
 * Connects the daily screens' prize interface to the pet game's inventory. Props are read from and
 * added to the data manager's property data, while coins are read from the stored balance and paid
 * in through PetCoins.
 */
#include "petrooms/PetPrizeInventory.h"

#include "daily/PrizeInventory.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "petrooms/DogGameDataManager.h"
#include "petrooms/PetCoins.h"

namespace Tervalo {
namespace {
class Inventory final : public PrizeInventory {
public:
    // A kind not listed here counts as 0, and Add ignores it too, so the two agree. A new prize
    // kind needs a case in both switches.
    int32_t Count(AwardType kind) override {
        auto& props = DogGameDataManager::Instance().gamePropertyData;
        switch (kind) {
            case AwardType::Magic:
                return props.MagicNumber;
            case AwardType::Hint:
                return props.HintNumber;
            case AwardType::Undo:
                return props.UndoNumber;
            case AwardType::Coin:
                // The scene's balance writes every change to the stored value, so this is the balance
                // with or without a scene.
                return QVSdk::QVPlayerPrefs::GetInt(PrefsKey::Coin, 0);
            default:
                return 0;
        }
    }
    void Add(AwardType kind, int32_t number) override {
        auto& props = DogGameDataManager::Instance().gamePropertyData;
        switch (kind) {
            case AwardType::Magic:
                props.AddMagic(number);
                break;
            case AwardType::Hint:
                props.AddHint(number);
                break;
            case AwardType::Undo:
                // Undo props are counted in UndoNumber but added through AddCancel.
                props.AddCancel(number);
                break;
            case AwardType::Coin:
                // Coins skip the property data, so an installed adder gets the chance to take the
                // amount before the stored balance is touched.
                PetCoins::AddCoin(number);
                break;
            default:
                break;
        }
    }
};
}  // namespace

void PetPrizeInventory::Install() {
    static Inventory inventory;
    PrizeInventory::Provide([]() -> PrizeInventory& { return inventory; });
}

}  // namespace Tervalo
