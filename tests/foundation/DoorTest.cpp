/*
 * Checks Door, a slot per interface type that hands out whatever its provider returns, or the
 * caller's fallback when there is no provider. The provider is static and outlives a test, so both
 * tests finish by setting it to null.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/Door.h"
#include "support/LogCapture.h"

using platform::LogLevel;
using Tervalo::Door;

namespace {
// Being private to this file, the type gives Door a slot that no other test file shares.
struct Greeting {
    virtual ~Greeting() = default;
    virtual std::string Say() = 0;
};
struct FixedGreeting final : Greeting {
    explicit FixedGreeting(std::string t) : text(std::move(t)) {}
    std::string Say() override { return text; }
    std::string text;
};
}  // namespace

TEST(Door, FallbackAnswersUntilSomethingIsProvidedAndWarnsOnlyOnce) {
    FixedGreeting fallback("fallback");
    FixedGreeting provided("provided");
    testsupport::LogCapture log;
    const auto say = [&] { return Door<Greeting>::Current(fallback, "greeting").Say(); };

    EXPECT_FALSE(Door<Greeting>::IsProvided());
    EXPECT_EQ(say(), "fallback");
    EXPECT_EQ(say(), "fallback");
    Door<Greeting>::Provide([&]() -> Greeting& { return provided; });
    EXPECT_TRUE(Door<Greeting>::IsProvided());
    EXPECT_EQ(say(), "provided");
    Door<Greeting>::Provide(nullptr);
    EXPECT_EQ(say(), "fallback");

    // Three calls fell back, the last after the provider was removed, yet one warning was logged:
    // removal does not arm it again.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("no greeting provided; using the fallback"));
}

TEST(Door, ProviderIsAskedOnEveryUse) {
    FixedGreeting fallback("fallback");
    FixedGreeting first("first");
    FixedGreeting second("second");
    Greeting* current = &first;
    // The pointer is captured by reference, so a Door that kept the first answer would still say
    // "first" after the switch.
    Door<Greeting>::Provide([&]() -> Greeting& { return *current; });
    EXPECT_EQ(Door<Greeting>::Current(fallback, "greeting").Say(), "first");
    current = &second;
    EXPECT_EQ(Door<Greeting>::Current(fallback, "greeting").Say(), "second");
    // The provider refers to locals of this test and must go before they do.
    Door<Greeting>::Provide(nullptr);
}
