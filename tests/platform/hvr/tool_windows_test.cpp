// The window of a started tool stands exactly while the tool runs.
#include <gtest/gtest.h>

#include "platform/hvr/hvr.h"
#include "platform/hvr/hvr_windows.h"

namespace {

TEST(Tool_Windows, StandWhileAStartedProgramRuns) {
  EXPECT_EQ(FindHVRWindow_("HVR - Planbearbeitung", 21), 0);
  // The 0.3 seconds must outlast the window checks below, which expect the program to be still
  // running.
  char sh[] = "/bin/sh", c[] = "-c", script[] = "sleep 0.3";
  char* argv[] = {sh, c, script, nullptr};
  const int handle = HVRSpawnv_(sh, argv);
  ASSERT_GT(handle, 0);
  EXPECT_EQ(FindHVRWindow_("HVR - Planbearbeitung", 21), 1);
  EXPECT_EQ(FindHVRWindow_(nullptr, 21), 0);
  EXPECT_EQ(FindHVRWindow_("HVR", 0), 0);
  // Polls until the program has ended, giving up after 500 rounds (5000 / 10) so that a hanging
  // one fails the last check instead of blocking the test.
  for (int waited = 0; CheckHVRProcess_(handle) != 0 && waited < 5000; waited += 10) HVRSleep_(10);
  EXPECT_EQ(FindHVRWindow_("HVR - Planbearbeitung", 21), 0);
}

}  // namespace
