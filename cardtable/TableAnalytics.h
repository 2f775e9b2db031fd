#pragma once
#include <string>

#include "foundation/Door.h"

namespace Tervalo {

// What the card table reports to the analytics (MyGameAnalytics and LogEventManager in the services, which
// provide it at start-up). Without a provider nothing is sent (one warning).
class TableAnalytics {
public:
    virtual ~TableAnalytics() = default;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogLevelStart(int type, int code, int difficulty) = 0;
    virtual void LogLevelReplay(int type, int code, int difficulty) = 0;
    // The deal's score reached a new height; the marks start over with each deal.
    virtual void GameScorePlayLogEvent(int score) = 0;
    virtual void GameScorePlayLogEventReset() = 0;
    // One of the first classic deals starts.
    virtual void FirstSixFramesStartLogEvent() = 0;
    // A card move of the player (drop or tap).
    virtual void Game1MoveCard() = 0;

    static void Provide(Door<TableAnalytics>::Provider provider) {
        Door<TableAnalytics>::Provide(std::move(provider));
    }
    static TableAnalytics& Current();
};

}  // namespace Tervalo
