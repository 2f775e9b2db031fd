/*
 * Passes each event, after writing its log line, to a static list of providers that Setup fills.
 * The LogEvent forms differ only in their payload: each wraps its provider call in a lambda, and
 * ToEach runs that lambda on one provider after another. The provider then hands the event to the
 * analytics service.
 */
#include "services/QVAnalytics.h"

#include <exception>

#include "foundation/QVLog.h"
#include "services/sim/SimAnalyticsService.h"

namespace QVSdk {

void FirebaseAnalyItem::LogEvent(const std::string& name) {
    Tervalo::SimAnalyticsService::Instance().LogEvent(name, {});
}

void FirebaseAnalyItem::LogEvent(const std::string& name, const std::string& parameterName,
                                 const std::string& parameterValue) {
    Tervalo::SimAnalyticsService::Instance().LogEvent(name, {{parameterName, parameterValue}});
}

void FirebaseAnalyItem::LogEvent(const std::string& name, const Dict& dict) {
    const auto parameters = DictToFirebaseParameters(dict);
    // The name-only form passes an empty list and does send, so an empty dictionary is not the
    // same as no dictionary.
    if (parameters.empty()) return;
    Tervalo::SimAnalyticsService::Instance().LogEvent(name, parameters);
}

std::vector<std::pair<std::string, std::string>> FirebaseAnalyItem::DictToFirebaseParameters(
    const Dict& dict) {
    return {dict.begin(), dict.end()};
}

// The list is made at its first use and owns its providers until ResetForTests or the end of the
// program.
std::vector<std::unique_ptr<AnalyticsItem>>& QVAnalytics::items() {
    static std::vector<std::unique_ptr<AnalyticsItem>> list;
    return list;
}

void QVAnalytics::Setup(bool isFirebaseInit) {
    if (!isFirebaseInit) return;
    // A second provider of the same service would send every event twice.
    for (const auto& item : items())
        if (dynamic_cast<FirebaseAnalyItem*>(item.get())) return;
    auto item = std::make_unique<FirebaseAnalyItem>();
    // Runs before the provider joins the list, so one whose Init throws never receives events.
    item->Init();
    items().push_back(std::move(item));
}

// The item must not be null. No check for a duplicate type is made here, unlike in Setup.
void QVAnalytics::AddProviderForTests(std::unique_ptr<AnalyticsItem> item) {
    item->Init();
    items().push_back(std::move(item));
}

// The loop walks the live list, so a provider must not add another while it takes an event:
// growing the vector would invalidate the iterators.
template <class Send>
void QVAnalytics::ToEach(const std::string& name, Send&& send) {
    // A provider's fault must not stop the others nor reach the game midway through a win or a claim.
    for (const auto& item : items()) {
        try {
            send(*item);
        } catch (const std::exception& e) {
            QVLog::Error(Moudle, "event " + name + " not taken by " + item->ProviderName() + ": " + e.what());
        } catch (...) {
            // A thrown value that is no std::exception has no text to show, so only the provider
            // is named.
            QVLog::Error(Moudle, "event " + name + " not taken by " + item->ProviderName());
        }
    }
}

void QVAnalytics::LogEvent(const std::string& name) {
    QVLog::Info(Moudle, "event : " + name);
    ToEach(name, [&](AnalyticsItem& item) { item.LogEvent(name); });
}

void QVAnalytics::LogEvent(const std::string& name, const std::string& parameterName,
                           const std::string& parameterValue) {
    QVLog::Info(Moudle, "event : " + name + " , " + parameterName + " : " + parameterValue);
    ToEach(name, [&](AnalyticsItem& item) { item.LogEvent(name, parameterName, parameterValue); });
}

void QVAnalytics::LogEvent(const std::string& name, const Dict& dict) {
    QVLog::Info(Moudle, " event : " + name + " , " + DictToString(dict));
    ToEach(name, [&](AnalyticsItem& item) { item.LogEvent(name, dict); });
}

// For the log line only. The pair "Type", "1" becomes three lines: "Type", " : " and "1".
std::string QVAnalytics::DictToString(const Dict& dict) {
    std::string text;
    for (const auto& [key, value] : dict) text += key + "\n" + " : " + "\n" + value + "\n";
    return text;
}

}  // namespace QVSdk
