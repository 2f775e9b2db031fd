#pragma once
#include <string>
#include <vector>

namespace Tervalo {

// The analytics facade. Until the analytics services are on board, every event is kept in the order sent,
// so tests and the developer panel can read what would have gone out.
class MyGameAnalytics {
public:
    static void LogEvent(const std::string& name) { sent().push_back(name); }
    // Level events; their parameters ("Type", "Code", "Suit") travel once the analytics service is here.
    static void LogLevelStart(int /*type*/, int /*code*/, int /*difficulty*/) { LogEvent("Level_Start"); }
    static void LogLevelReplay(int /*type*/, int /*code*/, int /*difficulty*/) { LogEvent("Level_Replay"); }
    static const std::vector<std::string>& Sent() { return sent(); }
    static void ClearSent() { sent().clear(); }

private:
    static std::vector<std::string>& sent() {
        static std::vector<std::string> events;
        return events;
    }
};

}  // namespace Tervalo
