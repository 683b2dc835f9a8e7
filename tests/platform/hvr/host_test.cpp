// The host: data path, colour scheme, and starting a program that reads on where the event
// stream left off.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "platform/hvr/hvr.h"
#include "tests/support/event_script.h"
#include "tests/support/run_program.h"

namespace {

TEST(Host, DataPathComesFromTheEnvironmentOrTheCurrentFolder) {
  setenv("HVR_DATAPATH", "/daten/komponente", 1);
  EXPECT_STREQ(CurOb_Privat_Datapath_(), "/daten/komponente");
  setenv("HVR_DATAPATH", "", 1);
  EXPECT_EQ(CurOb_Privat_Datapath_(), nullptr);
  unsetenv("HVR_DATAPATH");
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  EXPECT_STREQ(CurOb_Privat_Datapath_(), cwd);
  EXPECT_EQ(GetHVRColor_(-1), 10);
  EXPECT_EQ(GetHVRColor_(-15), 14);
  EXPECT_EQ(GetHVRColor_(7), -1);
}

TEST(Host, FetchingHostMessagesTakesNoEventLine) {
  Use_Event_Script("danach\n");
  EXPECT_EQ(GetHVRMessage_(1, 0), 0);
  std::string line;
  ASSERT_EQ(zw_read_event(line), ZW_LINE);
  EXPECT_EQ(line, "danach");
}

// A close function may let the host end the program: the process ends with 0 at the close line
// and reads nothing after it; any other answer returns to the program.
int Let_The_Host_End(void*) { return kHVR_Close_Ends_Program; }
int Answer_One(void*) { return 1; }
TEST(Host, CloseAnswerWithTheEndBitEndsTheProgram) {
  HVRSetCloseFct_(Answer_One);
  EXPECT_EQ(HVR_Request_Close(), 1);
  HVRSetCloseFct_(Let_The_Host_End);
  Use_Event_Script("close\nweiter\n");
  EXPECT_EXIT(
      {
        std::string line;
        zw_read_event(line);
        fprintf(stderr, "read on: %s\n", line.c_str());
        exit(3);
      },
      testing::ExitedWithCode(0), "^$");
  HVRSetCloseFct_(nullptr);
}

TEST(Host, StartedProgramReadsTheLinesThatFollow) {
  std::string folder = Make_Test_Folder("spawn");
  std::string answer = folder + "/answer";
  Use_Event_Script("erste\nzweite\ndritte\n");
  std::string line;
  ASSERT_EQ(zw_read_event(line), ZW_LINE);
  EXPECT_EQ(line, "erste");
  // The argument vector reaches the program as it is: no shell sees the ';' of the last word.
  std::string script = "read line; printf '%s|%s' \"$line\" \"$1\" > '" + answer + "'";
  std::vector<std::string> args = {"/bin/sh", "-c", script, "sh", "a; rm -rf x"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int handle = HVRSpawnv_("/bin/sh", argv.data());
  ASSERT_GT(handle, 0);
  for (int i = 0; i < 500 && CheckHVRProcess_(handle) == 1; ++i) HVRSleep_(10);
  EXPECT_EQ(CheckHVRProcess_(handle), 0);
  EXPECT_EQ(HVRProcessExitCode_(handle), 0);
  EXPECT_EQ(Read_File(answer), "zweite|a; rm -rf x");
  ASSERT_EQ(zw_read_event(line), ZW_LINE);
  EXPECT_EQ(line, "dritte");
  EXPECT_EQ(HVRSpawnv_("/no/such/program", argv.data()), -1);
}

// A program that never answers is ended with what it started: a shell that ignores SIGTERM
// and waits on a helper of its own leaves neither behind.
TEST(Host, EndingAProgramEndsWhatItStartedToo) {
  const std::string folder = Make_Test_Folder("end_family");
  const std::string helper = folder + "/helper";
  const std::string script = "trap '' TERM; sleep 1000 & echo $! > '" + helper + ".tmp'; mv '" + helper +
                             ".tmp' '" + helper + "'; wait";
  std::vector<std::string> args = {"/bin/sh", "-c", script};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int handle = HVRSpawnv_("/bin/sh", argv.data());
  ASSERT_GT(handle, 0);
  for (int i = 0; i < 500 && Read_File(helper).empty(); ++i) HVRSleep_(10);
  const pid_t helper_pid = static_cast<pid_t>(atoi(Read_File(helper).c_str()));
  ASSERT_GT(helper_pid, 0);
  ASSERT_EQ(CheckHVRProcess_(handle), 1);
  EndHVRProcess_(handle);
  EXPECT_EQ(CheckHVRProcess_(handle), 0);
  // the orphaned helper is gone, or a zombie until whoever adopted it reaps it
  auto ended = [](pid_t pid) {
    if (kill(pid, 0) != 0) return true;
    const std::string stat = Read_File("/proc/" + std::to_string(pid) + "/stat");
    const size_t paren = stat.rfind(')');
    return paren != std::string::npos && paren + 2 < stat.size() && stat[paren + 2] == 'Z';
  };
  bool gone = false;
  for (int i = 0; i < 200 && !gone; ++i) {
    gone = ended(helper_pid);
    if (!gone) HVRSleep_(10);
  }
  EXPECT_TRUE(gone);
}

}  // namespace
