#pragma once
#include <memory>

#include "gamescene/complete/WinAnim.h"
#include "platform/routine/Routine.h"

namespace Tervalo {

// One firework card: a copy of the table card jumps off spinning and shrinking, then bursts.
class FireworksAnim : public WinAnim {
public:
    static constexpr float kFlight = 1.3f;
    static constexpr double kBurst = 1.0;

    FireworksAnim(const Card& card, platform::SceneObject* parent);
    void StartAnim() override;
    // The flights are drawn from one generator for the whole process; a picture test starts it afresh.
    static void ResetRandomForTests();

    platform::Handle<Card> tempCard;
    std::shared_ptr<const platform::Json> cardExplosion;

private:
    static platform::Routine DoCardExplosion(platform::Handle<Card> copy);
};

}  // namespace Tervalo
