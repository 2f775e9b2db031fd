#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tervalo {

// Where the simulated analytics and attribution services put what they receive: each event one JSON line
// of "analytics.jsonl" in the data folder (local time, channel, name, parameters), and a record in memory
// for tests. A file that cannot be written is one error line per run; the events are still recorded.
class EventSink {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    struct Delivery {
        std::string channel;  // kAnalytics or kAttribution
        std::string name;
        Parameters parameters;
    };
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kAnalytics = "analytics";
    static constexpr const char* kAttribution = "attribution";

    static void Write(std::string_view channel, std::string_view name, const Parameters& parameters);
    // Every event received in this run, in order.
    static const std::vector<Delivery>& Delivered();
    // Forgets the record and lets the file report a failed write again (tests).
    static void Reset();
};

}  // namespace Tervalo
