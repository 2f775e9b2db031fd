#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/MyOrientation.h"

namespace Tervalo {

// The analytics facade every part of the game reports through. Name-only events wait in the start-up queue
// until the analytics service is up; events with a value or parameters go at once to what is up (the
// analytics service only once it is, install attribution always). Each delivered event is one JSON line in
// "analytics.jsonl" in the data folder, the older lines in "analytics.jsonl.1" once it is full
// (platform::FileRotation).
class MyGameAnalytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    struct Delivery {
        std::string channel;  // "analytics" or "attribution"
        std::string name;
        Parameters parameters;
    };
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kAnalytics = "analytics";
    static constexpr const char* kAttribution = "attribution";

    static void LogEvent(const std::string& name);
    // Nothing when the name or the value is empty; the one parameter is "value". Never queued.
    static void LogEvent(const std::string& name, const std::string& value);
    // Each level event names the layout orientation the deal is played in.
    static void LogLevelStart(int type, int code, int difficulty, MyOrientation layout);
    static void LogLevelReplay(int type, int code, int difficulty);
    // "Level_Win" with "Type", "Code", "Suit", "Steps", "Score", "Time", then the win's orientation event.
    static void LogLevelComplete(int type, int code, int difficulty, int setps, int score, long time,
                                 MyOrientation layout);
    // The key with the layout orientation's name as its value.
    static void LogLevelOrientation(std::string_view key, MyOrientation layout);
    // "Game_Complete_5" with "Suit" and "Rate", only for the fifth win of a draw mode.
    static void LogGameComplete_5(int difficulty, int win, const std::string& rate);

    // Sends a name now, to analytics and attribution (the start-up queue hands its names over here).
    static void SendNow(const std::string& name);
    // One delivered event: kept in Delivered() and written to the file.
    static void Deliver(std::string_view channel, std::string_view name, const Parameters& parameters);

    // Every event the game raised, by name, in order, whether it went out at once, waits or never goes.
    static const std::vector<std::string>& Sent() { return sent(); }
    static void ClearSent() { sent().clear(); }
    // Every event delivered to a channel in this run, in order.
    static const std::vector<Delivery>& Delivered() { return delivered(); }
    // Forgets both records and lets the file report a failed write again (tests).
    static void ResetForTests();

private:
    static std::vector<std::string>& sent();
    static std::vector<Delivery>& delivered();
};

}  // namespace Tervalo
