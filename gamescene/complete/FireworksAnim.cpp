/*
 * Flies a copy of a table card away and ends the flight with a burst. The constructor makes the
 * copy, StartAnim draws a random flight and starts three tweens of equal length, and the last one
 * hands over to DoCardExplosion. Copy and burst go back to their pools about kFlight + kBurst =
 * 2.3 seconds after the start.
 */
#include "gamescene/complete/FireworksAnim.h"

#include <random>

#include "cardtable/Card.h"
#include "foundation/EventManager.h"
#include "platform/templates/Template.h"
#include "platform/tween/RectTweens.h"
#include "platform/ui/RectTransform.h"

namespace Tervalo {

namespace {

// One generator for every firework of a run: a fixed seed keeps a replayed run the same.
constexpr std::mt19937::result_type kSeed = 20231;

std::mt19937& Generator() {
    static std::mt19937 generator(kSeed);
    return generator;
}

// The upper bound is left out: Between(100, 200) gives 100 to 199. An empty range returns low
// without using up a random number.
int Between(int low, int high) {
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high - 1)(Generator());
}

}  // namespace

FireworksAnim::FireworksAnim(const Card& card, platform::SceneObject* parent)
    : WinAnim(parent), cardExplosion(platform::Template::Load(kExplosionTemplate)) {
    tempCard = MakeCopy(card)->handleAs<Card>();
}

void FireworksAnim::ResetRandomForTests() {
    Generator().seed(kSeed);
}

void FireworksAnim::StartAnim() {
    Card* copy = tempCard.get();
    if (!copy) return;
    // The draws must keep their order: each takes the next numbers of the shared generator, so a
    // changed order changes a replayed run.
    const float sign = std::uniform_real_distribution<float>(0, 1)(Generator()) > 0.5f ? -1.f : 1.f;
    const int a = Between(0, 2 * Card::width);
    const int b = Between(0, 2 * Card::height);
    const int power = Between(100, 200);
    const int turn = Between(1080, 2160);
    auto& rect = copy->Rect();
    platform::Tweens::JumpLocal(rect, {sign * static_cast<float>(a), -static_cast<float>(b), 1},
                                static_cast<float>(power), 1, kFlight);
    platform::Tweens::RotateBy(rect, {0, 0, -static_cast<float>(turn)}, kFlight);
    // The last of the three ends the flight: same duration, started last.
    platform::Tweens::Scale(rect, platform::Vec3{0.5f, 0.5f, 1}, kFlight)
        .OnComplete([handle = tempCard, done = animComplete] {
            // The callback works on captured copies, as the launch loop in GameWinAnim drops this
            // object after one kCardGap, whether or not the flight is over.
            EventManager::Instance().StartRoutine(DoCardExplosion(handle));
            if (done) done();
        });
}

platform::Routine FireworksAnim::DoCardExplosion(platform::Handle<Card> copy) {
    platform::SceneObject* burst = CardExplosionPool().Get();
    if (Card* card = copy.get()) {
        // The parent is set first because the card's local position only fits the burst under the
        // same parent.
        if (burst->parent() != card->gameObject().parent()) burst->SetParent(card->gameObject().parent());
        platform::RectTransform::Of(*burst).SetLocalPosition(card->LocalPosition());
        card->Show(false);
    }
    auto burstHandle = burst->handle();
    co_await platform::WaitSeconds{kBurst};
    // Both handles are resolved again, as either object may have been destroyed during the wait.
    if (Card* card = copy.get()) CardPool().Release(card);
    if (auto* b = burstHandle.get()) CardExplosionPool().Release(b);
}

}  // namespace Tervalo
