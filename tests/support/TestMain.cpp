#include <gtest/gtest.h>

#include "platform/log/HostLog.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Expected error lines would drown the test report; tests that care capture the log.
    platform::HostLog::SetStderr(false);
    return RUN_ALL_TESTS();
}
