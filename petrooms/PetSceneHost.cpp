#include "petrooms/PetSceneHost.h"

#include "foundation/Door.h"

namespace Tervalo {
namespace {

class FallbackHost : public PetSceneHost {
public:
    bool IsGameUIOpen() override { return false; }
    void OpenGameUI() override {}
    void CloseGameUI() override {}
};

}  // namespace

void PetSceneHost::Provide(std::function<PetSceneHost&()> provider) {
    Door<PetSceneHost>::Provide(std::move(provider));
}

PetSceneHost& PetSceneHost::Current() {
    static FallbackHost fallback;
    return Door<PetSceneHost>::Current(fallback, "pet scene host");
}

}  // namespace Tervalo
