#pragma once
#include <string>

#include "services/sim/EventSink.h"

namespace Tervalo {

// Our stand-in for the install-attribution SDK: its start-up component, its ad-revenue module and its
// events, each event one "attribution" line of analytics.jsonl. The developer key is kept in memory only:
// the journal shows "***".
class SimAttributionService {
public:
    struct Start {
        std::string devKey;
        std::string appId;
        bool debug = false;
        bool conversionData = false;  // conversion-data reports
    };

    static SimAttributionService& Instance();

    void StartAdRevenue();
    void Init(const Start& start);
    void SendEvent(const std::string& name, const EventSink::Parameters& values);

    bool started() const { return started_; }
    bool hasDevKey() const { return !devKey_.empty(); }
    void ResetForTests() { *this = SimAttributionService{}; }

private:
    bool started_ = false;
    std::string devKey_;
};

}  // namespace Tervalo
