/*
 * Supplies the do-nothing analytics that Current hands to the Door as its fallback, so the table
 * can report events without first checking for a provider.
 */
#include "cardtable/TableAnalytics.h"

namespace Tervalo {

namespace {
class NoAnalytics final : public TableAnalytics {
public:
    void LogEvent(const std::string&) override {}
    void LogLevelStart(int, int, int) override {}
    void LogLevelReplay(int, int, int) override {}
    void GameScorePlayLogEvent(int) override {}
    void GameScorePlayLogEventReset() override {}
    void FirstSixFramesStartLogEvent() override {}
    void Game1MoveCard() override {}
};
}  // namespace

TableAnalytics& TableAnalytics::Current() {
    // Static because callers receive a reference that must outlive this call.
    static NoAnalytics fallback;
    return Door<TableAnalytics>::Current(fallback, "table analytics");
}

}  // namespace Tervalo
