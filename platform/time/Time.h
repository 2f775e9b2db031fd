#pragma once
#include <cstdint>

namespace platform {

// The frame clock. The host advances it once per frame; game code only reads it.
class Time {
public:
    static double deltaTime() { return s().deltaTime; }
    static double unscaledDeltaTime() { return s().unscaledDeltaTime; }
    static double timeScale() { return s().timeScale; }
    static void SetTimeScale(double scale) { s().timeScale = scale < 0 ? 0 : scale; }
    static double time() { return s().time; }
    static double unscaledTime() { return s().unscaledTime; }
    static double realtimeSinceStartup() { return s().unscaledTime; }
    static int64_t frameCount() { return s().frameCount; }
    static double fixedDeltaTime() { return s().fixedDeltaTime; }
    static void SetFixedDeltaTime(double dt) { s().fixedDeltaTime = dt; }
    static int targetFrameRate() { return s().targetFrameRate; }
    static void SetTargetFrameRate(int fps) { s().targetFrameRate = fps > 0 ? fps : 60; }

    // Called by the world at the start of each frame with the real time that passed.
    static void BeginFrame(double realDelta);
    // The host slept this long on purpose, as nothing was due: the next frame counts it whole, past the cap
    // on a stall, so clocks and countdowns lose nothing to a long rest.
    static void AllowRest(double seconds) { s().rest += seconds > 0 ? seconds : 0; }
    static void Reset();

private:
    struct State {
        double deltaTime = 0;
        double unscaledDeltaTime = 0;
        double timeScale = 1;
        double time = 0;
        double unscaledTime = 0;
        int64_t frameCount = 0;
        double fixedDeltaTime = 0.02;
        int targetFrameRate = 60;
        double rest = 0;
    };
    static State& s() {
        static State state;
        return state;
    }
};

}  // namespace platform
