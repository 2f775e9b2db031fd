#include <gtest/gtest.h>

#include <string>

#include "daily/PrizeGrant.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "profile/DogGameDataManager.h"
#include "profile/PetFixture.h"

using namespace Tervalo;
using Request = UIOpenBoxGetReward::UIOpenBoxGetRewardData;

namespace {

class PetPrizes : public pettest::PetFixture {};

struct Case {
    const char* name;
    DailyAwardStruct prize;
    int32_t numberBefore;  // what the request shows as the count before
    int32_t wands, hints, undos, coins;
};

// The grant step pays into the pet game's inventory as installed at start-up: props into the data
// manager's counts, coins into the stored balance (no scene loaded here).
TEST_F(PetPrizes, EachKindLandsInItsOwnCountAndNothingElseMoves) {
    const Case cases[] = {
        {"wands", {AwardType::Magic, 2}, 2, 4, 10, 10, 40},
        {"hints", {AwardType::Hint, 3}, 10, 2, 13, 10, 40},
        {"undos", {AwardType::Undo, 5}, 10, 2, 10, 15, 40},
        {"coins", {AwardType::Coin, 150}, 40, 2, 10, 10, 190},
        {"none", {AwardType::None, 9}, -7, 2, 10, 10, 40},
        {"unknown", {static_cast<AwardType>(12), 9}, -7, 2, 10, 10, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        QVSdk::QVPlayerPrefs::SetInt(PrefsKey::Coin, 40);
        auto& props = DogGameDataManager::Instance().gamePropertyData;
        Request request{.Number = -7};
        PrizeGrant::Grant(c.prize, request);
        EXPECT_EQ(request.Number, c.numberBefore);
        EXPECT_EQ(props.MagicNumber, c.wands);
        EXPECT_EQ(props.HintNumber, c.hints);
        EXPECT_EQ(props.UndoNumber, c.undos);
        EXPECT_EQ(QVSdk::QVPlayerPrefs::GetInt(PrefsKey::Coin, 0), c.coins);
    }
}

}  // namespace
