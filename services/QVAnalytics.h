#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace QVSdk {

// An analytics provider: one outside analytics service behind the fan-out.
class AnalyticsItem {
public:
    // Parameter names and text values, in the order they were added.
    using Dict = std::vector<std::pair<std::string, std::string>>;

    virtual ~AnalyticsItem() = default;
    void Init() { OnInit(); }

    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName,
                          const std::string& parameterValue) = 0;
    virtual void LogEvent(const std::string& name, const Dict& dict) = 0;
    // How the error line of a failing event names the provider.
    virtual std::string ProviderName() const = 0;

protected:
    virtual void OnInit() = 0;
};

// The analytics service's provider (simulated: SimAnalyticsService). Every value goes as text.
class FirebaseAnalyItem : public AnalyticsItem {
public:
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& parameterValue) override;
    // An empty dictionary sends nothing.
    void LogEvent(const std::string& name, const Dict& dict) override;
    std::string ProviderName() const override { return "FirebaseAnalyItem"; }

protected:
    void OnInit() override {}

private:
    // The dictionary as the service's parameters, in order; nothing for an empty one.
    static std::vector<std::pair<std::string, std::string>> DictToFirebaseParameters(const Dict& dict);
};

// The SDK layer's analytics fan-out: one information line per event under "qvsdk.analytics", then the
// event to every provider in the order they were set up. Before Setup(true) there is none, so an event
// is only its line.
//
// On failure: a provider that throws on an event is one error line naming the event and the provider;
// the providers after it still get the event, and the caller goes on as if it had been sent.
class QVAnalytics {
public:
    using Dict = AnalyticsItem::Dict;

    // With the analytics service available, its provider joins the list, once per run however often this
    // is called; without it the list stays as it is.
    static void Setup(bool isFirebaseInit);
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& parameterName,
                         const std::string& parameterValue);
    static void LogEvent(const std::string& name, const Dict& dict);

    static size_t ProviderCount() { return items().size(); }
    // A further provider after the service's, for tests of the fan-out.
    static void AddProviderForTests(std::unique_ptr<AnalyticsItem> item);
    // No providers (a fresh run in tests).
    static void ResetForTests() { items().clear(); }

private:
    static constexpr const char* Moudle = "qvsdk.analytics";
    static std::string DictToString(const Dict& dict);
    static std::vector<std::unique_ptr<AnalyticsItem>>& items();
    template <class Send>
    static void ToEach(const std::string& name, Send&& send);
};

}  // namespace QVSdk
