#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "foundation/MyOrientation.h"
#include "services/sim/EventSink.h"

namespace Tervalo {

// The analytics facade every part of the game reports through. Name-only events wait in the start-up queue
// until the service start-up reports the analytics service ready, and then go to the analytics fan-out and
// to install attribution; events with a value or parameters are never queued: they go at once to the
// fan-out (which reaches no service before readiness) and, where named, to attribution.
class MyGameAnalytics {
public:
    using Parameters = EventSink::Parameters;
    using Delivery = EventSink::Delivery;
    static constexpr const char* kFileName = EventSink::kFileName;
    static constexpr const char* kAnalytics = EventSink::kAnalytics;
    static constexpr const char* kAttribution = EventSink::kAttribution;

    static void LogEvent(const std::string& name);
    // Nothing when the name or the value is empty; the one parameter is "value". Never queued.
    static void LogEvent(const std::string& name, const std::string& value);
    // "Level_Start" with "Type", "Code", "Suit" (after the first-start and second-day checks), then the
    // orientation event with the layout the deal is played in.
    static void LogLevelStart(int type, int code, int difficulty, MyOrientation layout);
    static void LogLevelReplay(int type, int code, int difficulty);
    // "Level_Win" with "Type", "Code", "Suit", "Steps", "Score", "Time", to analytics and, with exactly
    // those pairs, to attribution; then the win's orientation event.
    static void LogLevelComplete(int type, int code, int difficulty, int setps, int score, long time,
                                 MyOrientation layout);
    // The key with the layout orientation's name as its value.
    static void LogLevelOrientation(std::string_view key, MyOrientation layout);
    // "Game_Complete_5" with "Suit" and "Rate", only for the fifth win of a draw mode.
    static void LogGameComplete_5(int difficulty, int win, const std::string& rate);
    // The day of the installation's first deal ("First_App_Start_Time", "yyyy-MM-dd"), stored once: true
    // when it is stored now.
    static bool LogFirstAppStart();
    // "SecondDay_Start" once, when a deal starts on the day after the first deal's day: true when sent. A
    // stored day that is no date gives false and a warning.
    static bool LogSecondDayStart();

    // Sends a name now, to analytics and attribution (the start-up queue hands its names over here).
    static void SendNow(const std::string& name);

    // Every event the game raised, by name, in order, whether it went out at once, waits or never goes.
    static const std::vector<std::string>& Sent() { return sent(); }
    static void ClearSent() { sent().clear(); }
    // Every event the simulated analytics and attribution services received in this run, in order.
    static const std::vector<Delivery>& Delivered() { return EventSink::Delivered(); }
    // Forgets both records and lets the file report a failed write again (tests).
    static void ResetForTests();

private:
    static std::vector<std::string>& sent();
};

}  // namespace Tervalo
