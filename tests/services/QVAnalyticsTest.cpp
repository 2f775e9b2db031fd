/*
 * Checks how QVAnalytics passes an event on: one log line whatever the set-up, then the registered
 * providers, with the service's own provider joining only when the set-up is told that the service
 * is available. The results are read from two places, the captured log and the events
 * MyGameAnalytics delivered. A Recorder added behind the service's provider shows that a failure
 * in one provider does not keep the event from the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/MyGameAnalytics.h"
#include "services/QVAnalytics.h"
#include "services/ServicesFixture.h"
#include "support/LogCapture.h"

using namespace Tervalo;
using QVSdk::QVAnalytics;
using Dict = QVAnalytics::Dict;

namespace {

constexpr const char* kTag = "qvsdk.analytics ";

// A provider after the service's that keeps what it was given.
class Recorder : public QVSdk::AnalyticsItem {
public:
    // Keeps a reference, not a copy, so the caller's vector has to be alive whenever an event
    // reaches this provider.
    explicit Recorder(std::vector<std::string>& names) : names_(names) {}
    void LogEvent(const std::string& name) override { names_.push_back(name); }
    void LogEvent(const std::string& name, const std::string&, const std::string&) override {
        names_.push_back(name);
    }
    void LogEvent(const std::string& name, const Dict&) override { names_.push_back(name); }
    std::string ProviderName() const override { return "Recorder"; }

protected:
    void OnInit() override {}

private:
    std::vector<std::string>& names_;
};

class QVAnalyticsTest : public servicestest::ServicesTest {
protected:
    // The text of this class's lines, after the time and the tag.
    static std::vector<std::string> Lines(const testsupport::LogCapture& log) {
        std::vector<std::string> lines;
        // Error lines are left out because a failing provider is reported through them. The text
        // is cut right after the tag and its blank, so a further leading blank stays, as in the
        // dictionary form.
        for (const auto& l : log.lines)
            if (auto at = l.text.find(kTag); at != std::string::npos && l.level != platform::LogLevel::Error)
                lines.push_back(l.text.substr(at + std::string(kTag).size()));
        return lines;
    }
};

TEST_F(QVAnalyticsTest, EachEventIsOneLineAndReachesTheServiceOnlyOnceItIsSetUp) {
    struct Case {
        const char* what;
        std::function<void()> send;
        std::string line;
        MyGameAnalytics::Parameters delivered;  // what the service receives once set up
        bool sent;
    };
    // A dictionary is written pair after pair, with the key, the " : " and the value each on a
    // line of its own. An empty one still gets its log line but is not delivered, which is why its
    // sent is false.
    const Case cases[] = {
        {"a name", [] { QVAnalytics::LogEvent("Game_New"); }, "event : Game_New", {}, true},
        {"one text parameter",
         [] { QVAnalytics::LogEvent("Setting_Suit", "value", "3"); },
         "event : Setting_Suit , value : 3",
         {{"value", "3"}},
         true},
        {"a dictionary, in its order and as text",
         [] {
             QVAnalytics::LogEvent("Level_Start", Dict{{"Type", "0"}, {"Code", "215"}, {"Suit", "1"}});
         },
         " event : Level_Start , Type\n : \n0\nCode\n : \n215\nSuit\n : \n1\n",
         {{"Type", "0"}, {"Code", "215"}, {"Suit", "1"}},
         true},
        {"an empty dictionary",
         [] { QVAnalytics::LogEvent("Level_Start", Dict{}); },
         " event : Level_Start , ",
         {},
         false},
        {"an odd name, unchanged", [] { QVAnalytics::LogEvent("two words"); }, "event : two words", {}, true},
    };
    for (bool setUp : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (setUp ? ", set up" : ", before the set-up"));
            Fresh();
            QVAnalytics::Setup(false);  // the service unavailable: nothing joins
            // An earlier Setup(false) must not block the service for the run: a later Setup(true)
            // still adds the provider, and the events after it are delivered.
            if (setUp) QVAnalytics::Setup(true);
            testsupport::LogCapture log;
            c.send();
            EXPECT_EQ(Lines(log), std::vector<std::string>{c.line});
            const auto& got = MyGameAnalytics::Delivered();
            // The log line has been checked by now, so these cases differ from the others in
            // delivery alone.
            if (!setUp || !c.sent) {
                EXPECT_TRUE(got.empty());
                continue;
            }
            ASSERT_EQ(got.size(), 1u);
            EXPECT_EQ(got[0].channel, MyGameAnalytics::kAnalytics);
            EXPECT_EQ(got[0].parameters, c.delivered);
        }
    }
}

TEST_F(QVAnalyticsTest, ASecondSetUpAddsNoSecondProvider) {
    QVAnalytics::Setup(true);
    QVAnalytics::Setup(true);
    EXPECT_EQ(QVAnalytics::ProviderCount(), 1u);
    QVAnalytics::LogEvent("Game_New");
    EXPECT_EQ(AnalyticsNames(), std::vector<std::string>{"Game_New"}) << "delivered once";
}

TEST_F(QVAnalyticsTest, AProviderThatFailsOnAnEventIsOneErrorLineAndTheOthersStillGetIt) {
    Sim(R"({"analytics":{"failOn":["Level_Win"]}})");
    std::vector<std::string> later;
    QVAnalytics::Setup(true);
    // Added after the service's provider, so it gets Level_Win only if the event is passed on
    // beyond the failure. In the other order the test would prove nothing.
    QVAnalytics::AddProviderForTests(std::make_unique<Recorder>(later));
    testsupport::LogCapture log;
    EXPECT_NO_THROW(QVAnalytics::LogEvent("Level_Win", Dict{{"Type", "0"}}));
    QVAnalytics::LogEvent("Total_finish");
    // Two events were sent and one of them fails, so a single error line also shows that the
    // provider is used again for Total_finish after its failure.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Level_Win")) << "the event is named";
    EXPECT_TRUE(log.Contains("FirebaseAnalyItem")) << "and the provider";
    EXPECT_EQ(later, (std::vector<std::string>{"Level_Win", "Total_finish"}));
    EXPECT_EQ(AnalyticsNames(), std::vector<std::string>{"Total_finish"});
}

}  // namespace
