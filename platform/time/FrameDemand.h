#pragma once
// What the next frame is needed for, told during a frame by whatever runs on time. The window host reads it
// after each frame: something that moves or counts frames keeps it stepping at the target rate; otherwise it
// may sleep until the earliest due time (or the next input event) instead of stepping frames that would
// change nothing.
#include <limits>

namespace platform {

class FrameDemand {
public:
    // Something moves, counts frames or waits on a condition: the next frame comes at the target rate.
    static void EveryFrame() { s().everyFrame = true; }
    // Something falls due after this much real time.
    static void DueIn(double realSeconds);
    // Something falls due after this much game (scaled) time; nothing while time stands still.
    static void DueInScaled(double scaledSeconds);

    struct Demand {
        bool everyFrame = false;
        double dueIn = std::numeric_limits<double>::infinity();  // real seconds from the frame that told it
    };
    // What was told since the last call; starts afresh.
    static Demand Take();
    static const Demand& Peek() { return s(); }

private:
    static Demand& s() {
        static Demand demand;
        return demand;
    }
};

}  // namespace platform
