#pragma once
#include <filesystem>

#include "services/GameAdHelper.h"
#include "services/ServicesSim.h"
#include "services/sim/SimAnalyticsService.h"
#include "support/Frames.h"

namespace testsupport {

// The simulated service start-up as at launch, stepped to its end on the fixed clock: the analytics
// check, the remote fetch and its activation, the start-up callback. The fetch is a fresh one: an earlier
// case's cached values are forgotten first. Gives the frames it took, or -1 when it did not end.
inline int RunServicesStartup(int limit = 900) {
    const auto folder = Tervalo::ServicesSim::DataFolder();
    if (!folder.empty()) std::filesystem::remove(folder / Tervalo::SimAnalyticsService::kStateFile);
    Tervalo::SimAnalyticsService::Instance().ResetForTests();
    Tervalo::GameAdHelper::Setup(nullptr);
    for (int frame = 1; frame <= limit; ++frame) {
        StepFrames(1);
        if (Tervalo::GameAdHelper::StartupEnded()) return frame;
    }
    return -1;
}

}  // namespace testsupport
