/*
 * Checks when a posted event reaches its handlers. A handler added with true is live for the next
 * post, one added with false waits for ApplyDeferred, which also carries out removals. Post runs
 * handlers inside the call, so each test reads its log or counter straight after posting.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/dispatch/Dispatcher.h"

using platform::Dispatcher;

TEST(Dispatcher, NestedPostsAreDeliveredAtOnceInRegistrationOrder) {
    Dispatcher d;
    std::vector<std::string> log;
    d.Add(
        "A",
        [&](const std::any&) {
            log.push_back("A1");
            // B's handler runs to its end inside this call, before A1 goes on and before A2 gets
            // its turn; a queued post would put B1 last.
            d.Post("B");
            log.push_back("A1 after B");
        },
        true);
    d.Add(
        "A", [&](const std::any&) { log.push_back("A2"); }, true);
    d.Add(
        "B", [&](const std::any&) { log.push_back("B1"); }, true);
    d.Post("A");
    EXPECT_EQ(log, (std::vector<std::string>{"A1", "B1", "A1 after B", "A2"}));
}

TEST(Dispatcher, ExceptionSkipsLaterHandlersAndReachesThePoster) {
    Dispatcher d;
    std::vector<std::string> log;
    d.Add(
        "A", [&](const std::any&) { log.push_back("first"); }, true);
    d.Add(
        "A", [&](const std::any&) { throw std::runtime_error("handler failed"); }, true);
    d.Add(
        "A", [&](const std::any&) { log.push_back("third"); }, true);
    EXPECT_THROW(d.Post("A"), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

TEST(Dispatcher, DeferredRegistrationMissesPostsOfTheSameFrame) {
    Dispatcher d;
    int calls = 0;
    d.Add(
        "A", [&](const std::any&) { ++calls; }, false);
    d.Post("A");
    EXPECT_EQ(calls, 0);
    d.ApplyDeferred();
    d.Post("A");
    EXPECT_EQ(calls, 1);
}

TEST(Dispatcher, RemovalsApplyBeforeRegistrations) {
    Dispatcher d;
    int calls = 0;
    auto token = d.Add(
        "A", [&](const std::any&) { ++calls; }, false);
    // The registration is still pending here, and removing its token cancels it: ApplyDeferred
    // leaves no live handler, so the post counts nothing.
    d.Remove(token);
    d.ApplyDeferred();
    d.Post("A");
    EXPECT_EQ(calls, 0);
    auto live = d.Add(
        "A", [&](const std::any&) { ++calls; }, true);
    d.Remove(live);
    d.Post("A");  // removal waits for the frame
    EXPECT_EQ(calls, 1);
    d.ApplyDeferred();
    d.Post("A");
    EXPECT_EQ(calls, 1);
}

TEST(Dispatcher, HandlerAddedDuringPostWaitsForTheNextPost) {
    Dispatcher d;
    int late = 0;
    d.Add(
        "A",
        [&](const std::any&) {
            d.Add(
                "A", [&](const std::any&) { ++late; }, true);
        },
        true);
    d.Post("A");
    EXPECT_EQ(late, 0);
    d.Post("A");
    // The second post runs the handler added by the first and adds another, which has to wait in
    // turn, so the count is 1 and not 2.
    EXPECT_EQ(late, 1);
}

TEST(Dispatcher, TwiceRegisteredRunsTwiceAndPayloadArrives) {
    Dispatcher d;
    std::vector<int> got;
    auto h = [&](const std::any& p) {
        if (auto* i = std::any_cast<int>(&p)) got.push_back(*i);
    };
    d.Add("N", h, true);
    d.Add("N", h, true);
    d.Post("N", 7);
    // The pointer form of any_cast gives null for another type instead of throwing, so the string
    // adds nothing to the two sevens.
    d.Post("N", std::string("not an int"));
    EXPECT_EQ(got, (std::vector<int>{7, 7}));
}
