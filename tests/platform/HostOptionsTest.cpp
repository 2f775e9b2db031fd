/*
 * Checks how command line arguments become host options, and where the data folder lies by
 * default. The parser returns an optional-like result: it holds the options on success, and on
 * failure it is empty and the error string says why. The tables of bad and good input meet at the
 * limits, so a changed limit fails on one side.
 */
#include <gtest/gtest.h>

#include "platform/host/HostOptions.h"

using platform::ParseHostOptions;

TEST(HostOptions, ParsesEveryOption) {
    std::string error;
    auto o = ParseHostOptions(
        {"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--assets", "a", "--screenshot", "s.png",
         "--seed", "9", "--landscape", "--size", "800x600", "--language", "French", "--developer"},
        error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 120);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->assetsDir, "a");
    EXPECT_EQ(o->screenshot, "s.png");
    EXPECT_EQ(o->seed, 9u);
    EXPECT_EQ(o->orientation, platform::StartOrientation::Landscape);
    EXPECT_EQ(o->width, 800);
    EXPECT_EQ(o->height, 600);
    EXPECT_EQ(o->language, "French");
    EXPECT_TRUE(o->developer);
    // Developer aids are never on unless asked for.
    EXPECT_FALSE(ParseHostOptions({"--headless", "--frames", "1"}, error)->developer);
}

TEST(HostOptions, RejectsBadInput) {
    // Covers missing and malformed values, headless without a frame count, a side of 0, 8193 as
    // one past the largest side, a number too big for 32 bits, conflicting orientations even with
    // another option between them, and a screenshot in a folder that does not exist.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},
        {"--frames", "ten"},
        {"--headless"},
        {"--size", "800"},
        {"--size", "0x5"},
        {"--size", "8193x600"},
        {"--size", "600x100000"},
        {"--size", "99999999999x5"},
        {"--bogus"},
        {"--seed", "-1"},
        {"--portrait", "--landscape"},
        {"--landscape", "--size", "800x600", "--portrait"},
        {"--screenshot", "/nonexistent-klondike-folder/shot.png"}};
    for (auto& args : bad) {
        // Fresh for each case, so a message left by an earlier one cannot satisfy the check that
        // the error is not empty.
        std::string error;
        EXPECT_FALSE(ParseHostOptions(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(HostOptions, DataDirDefaultsToXdg) {
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(platform::DefaultDataDir(), "/tmp/xdg/klondike");
    // The environment is shared by the whole process, so the variable is removed before other
    // tests run.
    unsetenv("XDG_DATA_HOME");
}

// The edges of what is taken: the largest side, one orientation given twice, a picture in the current folder.
TEST(HostOptions, TakesTheEdgesOfTheRanges) {
    const std::vector<std::vector<std::string>> good = {{"--size", "8192x8192"},
                                                        {"--size", "1x1"},
                                                        {"--portrait", "--portrait"},
                                                        {"--screenshot", "shot.png"},
                                                        {"--screenshot", "/tmp/shot.png"}};
    for (auto& args : good) {
        std::string error;
        EXPECT_TRUE(ParseHostOptions(args, error)) << args[0] << " " << args[1] << ": " << error;
    }
}
