/*
 * Queues event names and sends them in one pass once GetFirebaseInit reports true.
 */
#include "services/WaitFirebaseInitCompleteSendEventMgr.h"

#include "services/GameAdHelper.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

// Loops because a lowered limit can leave several names too many.
void WaitFirebaseInitCompleteSendEventMgr::AddEvent(const std::string& eventStr) {
    while (static_cast<int>(eventsLink_.size()) >= maxWaitEvents_) eventsLink_.pop_front();
    eventsLink_.push_back(eventStr);
}

void WaitFirebaseInitCompleteSendEventMgr::SendAllEvent() {
    if (!GameAdHelper::GetFirebaseInit() || eventsLink_.empty()) return;
    // Emptied before sending, so a name added during SendNow waits for the next call.
    auto waiting = std::move(eventsLink_);
    eventsLink_.clear();
    for (const auto& name : waiting)
        if (!name.empty()) MyGameAnalytics::SendNow(name);
}

}  // namespace Tervalo
