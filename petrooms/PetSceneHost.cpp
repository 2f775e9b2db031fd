/*
 * Gives the pet screens a host to call: the provided one through Door, or a stand-by whose actions
 * do nothing and whose answers are false or empty.
 */
#include "petrooms/PetSceneHost.h"

#include "foundation/Door.h"
#include "petrooms/UDGuideConfig.h"

namespace Tervalo {
namespace {

class FallbackHost : public PetSceneHost {
public:
    bool IsGameUIOpen() override { return false; }
    void OpenGameUI() override {}
    void CloseGameUI() override {}
    bool CheckGuide_UseWindow() override { return false; }
    void OpenGuidePage(const UDGuideConfig&) override {}
    std::optional<LevelUpData> GetCurLevelUpDate(int) override { return std::nullopt; }
};

}  // namespace

void PetSceneHost::Provide(std::function<PetSceneHost&()> provider) {
    Door<PetSceneHost>::Provide(std::move(provider));
}

PetSceneHost& PetSceneHost::Current() {
    // Made on the first call and kept for the whole run, so the reference given out stays valid.
    static FallbackHost fallback;
    return Door<PetSceneHost>::Current(fallback, "pet scene host");
}

}  // namespace Tervalo
