#include "platform/time/Time.h"

namespace platform {

void Time::BeginFrame(double realDelta) {
    auto& st = s();
    if (realDelta < 0) realDelta = 0;
    // A long stall (a debugger, a minimised window) must not turn into one giant game step.
    if (realDelta > 0.25 + st.rest) realDelta = 0.25 + st.rest;
    st.rest = 0;
    st.unscaledDeltaTime = realDelta;
    st.deltaTime = realDelta * st.timeScale;
    st.unscaledTime += realDelta;
    st.time += st.deltaTime;
    st.frameCount += 1;
}

void Time::Reset() {
    s() = State{};
}

}  // namespace platform
