/*
 * Counts frames in Update and, once the interval has passed, turns the count into a rate that
 * OnGUI draws through Label.
 */
#include "foundation/ShowFPS.h"

#include <cstdio>

#include "platform/time/Time.h"

namespace QVSdk {

void ShowFPS::Start() {
    f_LastInterval = platform::Time::realtimeSinceStartup();
    i_Frames = 0;
}

void ShowFPS::Update() {
    ++i_Frames;
    const double now = platform::Time::realtimeSinceStartup();
    if (now > f_LastInterval + f_UpdateInterval) {
        // Divides by the time really elapsed, not the nominal interval: 30 frames in 0.6 s give
        // 50, not 60.
        f_Fps = static_cast<float>(i_Frames / (now - f_LastInterval));
        i_Frames = 0;
        f_LastInterval = now;
    }
}

std::string ShowFPS::Label() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "FPS:%.2f", static_cast<double>(f_Fps));
    return buffer;
}

void ShowFPS::OnGUI() {
    platform::Gui::Label({100, 100, 1000, 1000}, Label(), 60,
                         platform::Color{1, 0.92156863f, 0.015686275f, 1});
}

}  // namespace QVSdk
