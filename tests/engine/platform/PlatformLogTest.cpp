/*
 * Checks which log lines reach a capturing sink at two minimum levels, and that lines go to
 * standard error once the capture is gone.
 */
#include <gtest/gtest.h>

#include "engine/platform/PlatformLog.h"
#include "support/LogCapture.h"

namespace {

using engine::PlatformLog;
using Level = engine::PlatformLog::Level;

TEST(PlatformLogTest, TheSinkTakesEnabledLinesAndAnEmptySinkRestoresStandardError) {
    {
        testing_support::LogCapture capture;
        PlatformLog::write(Level::Debug, "T", "hidden");
        PlatformLog::write(Level::Warning, "T", "shown");
        PlatformLog::setMinimumLevel(Level::Debug);
        PlatformLog::write(Level::Debug, "T", "traced");
        // The level is set through a static call, so it is put back rather than left at Debug.
        PlatformLog::setMinimumLevel(Level::Info);
        EXPECT_EQ(capture.text(), "W/T: shown\nD/T: traced\n");
    }
    testing::internal::CaptureStderr();
    PlatformLog::write(Level::Error, "T", "after");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "E/T: after\n");
}

}  // namespace
