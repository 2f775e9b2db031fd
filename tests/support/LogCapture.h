/*
 * Hooks the host log for the object's lifetime and keeps the received messages in arrival order,
 * for a test to count by level or search by substring.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/log/HostLog.h"

namespace testsupport {

// Collects what the host log receives while it lives.
class LogCapture {
public:
    struct Line {
        platform::LogLevel level;
        std::string text;
    };
    LogCapture() {
        // The callback captures `this`, so the object must stay at one address until the
        // destructor removes the hook.
        platform::HostLog::SetCapture([this](platform::LogLevel l, std::string_view t) {
            lines.push_back({l, std::string(t)});
        });
    }
    ~LogCapture() { platform::HostLog::SetCapture(nullptr); }
    size_t Count(platform::LogLevel level) const {
        size_t n = 0;
        for (auto& l : lines) n += l.level == level;
        return n;
    }
    bool Contains(const std::string& part) const {
        for (auto& l : lines)
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<Line> lines;
};

}  // namespace testsupport
