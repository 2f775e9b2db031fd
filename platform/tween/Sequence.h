#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace platform {

// Tweens, pauses and callbacks laid out on one timeline. Parts are added before the sequence first
// moves (the frame after it was made); a tween added leaves the manager and belongs to the sequence.
// At equal times parts run in the order they were added; a frame that passes several times runs them in
// time order. The sequence's own time runs linearly: its parts carry their easings.
class Sequence : public Tween {
public:
    Sequence();

    // At the end of everything added so far.
    Sequence& Append(Tween& tween);
    // At the start of the part added last.
    Sequence& Join(Tween& tween);
    // At a time from the start of the sequence.
    Sequence& Insert(double time, Tween& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double time, std::function<void()> callback);

protected:
    void Render(double loopTime, bool reversed) override;
    void RestartLoop() override;

private:
    struct Item {
        double start = 0;
        std::unique_ptr<Tween> tween;
        std::function<void()> callback;
    };
    void Place(double time, std::unique_ptr<Tween> tween, std::function<void()> callback);
    std::unique_ptr<Tween> TakeOver(Tween& tween);

    std::vector<Item> items_;
    double lastStart_ = 0;
    double position_ = -1;  // sequence time shown last; -1 before the first frame, so parts at 0 run
    std::vector<std::pair<double, size_t>> due_;
};

}  // namespace platform
