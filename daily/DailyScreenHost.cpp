/*
 * Passes both static calls on to the shared Door for this type and supplies a host whose actions
 * do nothing, used when no other was provided.
 */
#include "daily/DailyScreenHost.h"

#include "foundation/Door.h"

namespace Tervalo {
namespace {

class FallbackHost : public DailyScreenHost {
public:
    void OpenGameUI() override {}
    void ClearDailyResult() override {}
    void ShowPop(platform::SceneObject&, int) override {}
    void ClosePop(platform::SceneObject&) override {}
    void ShowCardStyleShop() override {}
};

}  // namespace

void DailyScreenHost::Provide(std::function<DailyScreenHost&()> provider) {
    Door<DailyScreenHost>::Provide(std::move(provider));
}

DailyScreenHost& DailyScreenHost::Current() {
    // A function-local static, so the reference handed out stays valid after the call.
    static FallbackHost fallback;
    return Door<DailyScreenHost>::Current(fallback, "daily screen host");
}

}  // namespace Tervalo
