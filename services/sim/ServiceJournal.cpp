/*
 * Keeps a bounded log of calls and answers in one deque behind one mutex, both function-local
 * statics built on first use. Call and Answer both go through Add, which stamps the frame and
 * appends; Entries copies the log under the lock, and Text formats from such a copy.
 */
#include "services/sim/ServiceJournal.h"

#include <deque>
#include <mutex>

#include "platform/time/Time.h"

namespace Tervalo {
namespace {

std::mutex& Lock() {
    static std::mutex mutex;
    return mutex;
}

std::deque<ServiceJournal::Entry>& Log() {
    static std::deque<ServiceJournal::Entry> entries;
    return entries;
}

void Add(ServiceJournal::Entry entry) {
    entry.frame = platform::Time::frameCount();
    std::lock_guard lock(Lock());
    // At kLimit the oldest entry goes before the new one is added, so the deque never holds more
    // than 4000.
    if (Log().size() >= ServiceJournal::kLimit) Log().pop_front();
    Log().push_back(std::move(entry));
}

}  // namespace

void ServiceJournal::Call(const std::string& service, const std::string& call, Arguments arguments) {
    Add({service, call, std::move(arguments), "", 0});
}

void ServiceJournal::Answer(const std::string& service, const std::string& call, Arguments arguments,
                            const std::string& delivery) {
    Add({service, call, std::move(arguments), delivery, 0});
}

std::vector<ServiceJournal::Entry> ServiceJournal::Entries() {
    std::lock_guard lock(Lock());
    return {Log().begin(), Log().end()};
}

std::string ServiceJournal::Text() {
    std::string text;
    // Entries has released the mutex by the time the loop runs; taking it here as well would lock
    // a non-recursive mutex twice.
    for (const auto& e : Entries()) {
        text += std::to_string(e.frame) + " " + e.service + "." + e.call;
        for (const auto& [name, value] : e.arguments) text += " " + name + "=" + value;
        if (!e.delivery.empty()) text += " (" + e.delivery + ")";
        text += "\n";
    }
    return text;
}

void ServiceJournal::Clear() {
    std::lock_guard lock(Lock());
    Log().clear();
}

}  // namespace Tervalo
