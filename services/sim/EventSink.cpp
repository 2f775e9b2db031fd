#include "services/sim/EventSink.h"

#include <fstream>

#include "foundation/GameDate.h"
#include "foundation/QVLog.h"
#include "platform/json/Json.h"
#include "platform/log/FileRotation.h"
#include "services/ServicesSim.h"

namespace Tervalo {
namespace {

bool& FileFailed() {
    static bool failed = false;
    return failed;
}

std::vector<EventSink::Delivery>& Record() {
    static std::vector<EventSink::Delivery> events;
    return events;
}

// Appends one line; a file that cannot be written is reported once per run and play goes on.
void WriteLine(const std::string& line) {
    if (FileFailed()) return;
    const auto folder = ServicesSim::DataFolder();
    if (folder.empty()) return;
    const auto path = folder / EventSink::kFileName;
    // Past the size limit the older lines move to "analytics.jsonl.1"; a file that cannot be moved would grow
    // for ever, so it counts as one that cannot be written.
    const std::error_code full = platform::FileRotation::MakeRoom(path, line.size() + 1);
    std::ofstream out;
    if (full)
        out.setstate(std::ios::failbit);
    else
        out.open(path, std::ios::app | std::ios::binary);
    if (out) out << line << '\n';
    if (out) out.flush();
    if (!out) {
        FileFailed() = true;
        QVSdk::QVLog::Error("analytics events cannot be written to " + path.string() +
                            (full ? " (it cannot be moved aside: " + full.message() + ")" : "") +
                            "; they are not kept for the rest of this run");
    }
}

}  // namespace

void EventSink::Write(std::string_view channel, std::string_view name, const Parameters& parameters) {
    Record().push_back({std::string(channel), std::string(name), parameters});
    platform::Json values = platform::Json::object();
    for (const auto& [key, value] : parameters) values[key] = value;
    platform::Json line = platform::Json::object();
    line["time"] = GameDates::ToDateTimeText(GameDates::Now());
    line["channel"] = channel;
    line["name"] = name;
    line["parameters"] = std::move(values);
    WriteLine(line.dump());
}

const std::vector<EventSink::Delivery>& EventSink::Delivered() {
    return Record();
}

void EventSink::Reset() {
    Record().clear();
    FileFailed() = false;
}

}  // namespace Tervalo
