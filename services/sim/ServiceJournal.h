#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Tervalo {

// What the game said to the simulated outside services and what they answered, in order: the calls a
// real SDK would have received and the answers it would have given, for tests to read. Secrets are kept
// only as "***". It keeps the latest kLimit entries, so a long session does not grow it without end.
class ServiceJournal {
public:
    using Arguments = std::vector<std::pair<std::string, std::string>>;
    struct Entry {
        std::string service;   // "analytics", "remoteConfig", "attribution"
        std::string call;      // the operation, or the answer's name
        Arguments arguments;   // secrets as kSecret
        std::string delivery;  // empty for a call; "inline", "nextFrame" or "thread" for an answer
        int64_t frame = 0;     // the frame it happened in
    };
    static constexpr const char* kSecret = "***";
    static constexpr size_t kLimit = 4000;

    // Any thread.
    static void Call(const std::string& service, const std::string& call, Arguments arguments = {});
    static void Answer(const std::string& service, const std::string& call, Arguments arguments,
                       const std::string& delivery);
    static std::vector<Entry> Entries();
    // Every entry as one line of text, to search.
    static std::string Text();
    static void Clear();
};

}  // namespace Tervalo
