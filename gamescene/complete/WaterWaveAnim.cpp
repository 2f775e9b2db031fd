/*
 * Sends copies of the given table cards along one shared path and gives them back to the pool at
 * the end. The constructor takes the copies at once; StartAnim puts their tweens into one
 * sequence, whose end callback releases them and then reports completion. Set animComplete before
 * StartAnim, since the callback copies it there.
 */
#include "gamescene/complete/WaterWaveAnim.h"

#include <algorithm>

#include "cardtable/Card.h"
#include "platform/tween/RectTweens.h"
#include "platform/tween/Tweens.h"

namespace Tervalo {

WaterWaveAnim::WaterWaveAnim(const std::vector<Card*>& tableCards, platform::SceneObject* parent,
                             std::vector<platform::Vec3> points)
    : WinAnim(parent), path(std::move(points)) {
    for (const Card* card : tableCards)
        if (card) cards.push_back(MakeCopy(*card)->handleAs<Card>());
    cardCount = static_cast<int>(cards.size());
}

// The time grows by 0.1 s a point with a floor of 2 s: 30 points take 3 s, while 10 would take 1 s
// and get 2.
double WaterWaveAnim::Duration(size_t pathPoints) {
    return std::max(static_cast<double>(pathPoints) * 2 / 20, 2.0);
}

void WaterWaveAnim::StartAnim() {
    const double d = Duration(path.size());
    auto& sequence = platform::Tweens::NewSequence();
    const size_t n = cards.size();
    for (size_t i = 0; i < n; ++i) {
        Card* copy = cards[i].get();
        if (!copy) continue;
        copy->Show(true);
        // Each copy pushes the ones before it back: the list's last copy starts at 0.
        const double start = static_cast<double>(n - 1 - i) * kStagger;
        sequence.Insert(start, platform::Tweens::PathLocal(copy->Rect(), path, static_cast<float>(d),
                                                           platform::PathType::CatmullRom));
    }
    // The wave may end after its effect object is gone: the end keeps its own copies.
    sequence.OnComplete([copies = cards, done = animComplete] {
        CleanCards(copies);
        if (done) done();
    });
    // From here the end callback alone holds the copies; cardCount keeps their number.
    cards.clear();
}

void WaterWaveAnim::CleanCards(const std::vector<platform::Handle<Card>>& copies) {
    for (const auto& handle : copies) {
        if (Card* copy = handle.get()) {
            copy->Show(false);
            CardPool().Release(copy);
        }
    }
}

}  // namespace Tervalo
