#pragma once
// What the next frame is needed for, told during a frame by whatever runs on time. The window host reads it
// after each frame: something that moves or counts frames keeps it stepping at the target rate; otherwise it
// may sleep until the earliest due time (or the next input event) instead of stepping frames that would
// change nothing.
#include <cstdint>
#include <limits>
#include <map>
#include <source_location>
#include <string>

namespace platform {

class FrameDemand {
public:
    // Something moves, counts frames or waits on a condition: the next frame comes at the target rate.
    static void EveryFrame(std::source_location where = std::source_location::current()) {
        s().everyFrame = true;
        if (counting_) Count(where);
    }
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

    // While on, every call of EveryFrame is counted by its place in the source ("file:line"), so a screen
    // that should rest tells what keeps it stepping.
    static void CountCallers(bool on);
    static const std::map<std::string, int64_t>& Callers();

private:
    static void Count(const std::source_location& where);
    static inline bool counting_ = false;
    static Demand& s() {
        static Demand demand;
        return demand;
    }
};

}  // namespace platform
