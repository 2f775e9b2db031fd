#include "daily/DailyScreenHost.h"

#include "foundation/Door.h"

namespace Tervalo {
namespace {

class FallbackHost : public DailyScreenHost {
public:
    DataDaily& Daily() override { return daily_; }
    void OpenGameUI() override {}
    int TotalWins() override { return 0; }
    bool DailyIsGetRewardHistory() override { return history_; }
    void SetDailyIsGetRewardHistory(bool value) override { history_ = value; }
    std::vector<std::pair<DailyAwardStruct, float>> RewardBoxWeights() override { return {}; }
    void FlushPetData() override {}
    void ClearDailyResult() override {}
    void SetIsShowUIEveryTaskUnLock() override {}
    void ShowPop(platform::SceneObject&, int) override {}
    void ClosePop(platform::SceneObject&) override {}
    void ShowCardStyleShop() override {}

private:
    DataDaily daily_;
    bool history_ = false;
};

}  // namespace

void DailyScreenHost::Provide(std::function<DailyScreenHost&()> provider) {
    Door<DailyScreenHost>::Provide(std::move(provider));
}

DailyScreenHost& DailyScreenHost::Current() {
    static FallbackHost fallback;
    return Door<DailyScreenHost>::Current(fallback, "daily screen host");
}

}  // namespace Tervalo
