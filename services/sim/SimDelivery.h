#pragma once
#include <functional>
#include <string>

#include "services/ServicesSim.h"
#include "services/sim/ServiceJournal.h"

namespace Tervalo {

// An answer of a simulated service on its way back to the game.
struct SimAnswer {
    std::string service;
    std::string name;
    ServiceJournal::Arguments arguments;
};

// Hands the answer to the game the way the simulation says. Inline: at once when there is no latency,
// else from a timed routine after that much real frame time. NextFrame: posted to the frame loop's queue
// (after the latency), so it runs at the start of a later frame. Thread: a worker thread sleeps the latency
// and posts it. The journal records the answer when it reaches the game, always on the frame loop.
void SimDeliver(double latency, ServicesSim::Delivery delivery, SimAnswer answer,
                std::function<void()> reach);

// Ends the workers that still sleep; their answers never come (a fresh run in tests, and the app's end).
void SimStopWorkers();

}  // namespace Tervalo
