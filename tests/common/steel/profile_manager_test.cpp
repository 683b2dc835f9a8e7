// The profile manager path with stand-in scripts in a temporary EXEC folder.
#include "common/steel/profile_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/frame/frame_context.h"
#include "platform/hvr/hvr.h"
#include "tests/support/event_script.h"

namespace {

class ProfileManager : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("ZORBWIN_QUIET", "1", 1);
    setenv("ZORBWIN_EVENTS", "/dev/null", 1);
    char root[] = "/tmp/profile_manager_test_XXXXXX";
    ASSERT_NE(mkdtemp(root), nullptr);
    root_ = root;
    // A folder name that a command interpreter would take apart.
    exec_ = root_ + "/exec dir;$(false)";
    temp_ = root_ + "/temp";
    ASSERT_EQ(mkdir(exec_.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(temp_.c_str(), 0700), 0);
    snprintf(g_frame.exec_folder, sizeof g_frame.exec_folder, "%s", exec_.c_str());
    snprintf(g_frame.temp_folder, sizeof g_frame.temp_folder, "%s", temp_.c_str());
    setenv("TEMP", temp_.c_str(), 1);
  }
  void TearDown() override {
    std::string command = "rm -rf '" + root_ + "'";
    ASSERT_EQ(system(command.c_str()), 0);
    g_frame.exec_folder[0] = '\0';
    g_frame.temp_folder[0] = '\0';
  }
  // The stand-in: a shell script of the given body as EXEC/PROFILE.
  void Stand_In(const std::string& body) {
    std::string path = exec_ + "/PROFILE";
    FILE* f = fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fprintf(f, "#!/bin/sh\n%s\n", body.c_str());
    fclose(f);
    ASSERT_EQ(chmod(path.c_str(), 0700), 0);
  }
  std::string Answer_Path() const { return temp_ + "/PROFIL"; }
  bool Exists(const std::string& path) const {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
  }
  std::string root_, exec_, temp_;
};

TEST_F(ProfileManager, ChosenNameIsPaddedTo16) {
  Stand_In("printf 'IPE200 further words\\n' > \"$TEMP/PROFIL\"");
  char name[17] = "HE300B          ";
  ASSERT_EQ(Choose_Profile_With_Manager(name), 0);
  EXPECT_STREQ(name, "IPE200          ");
  EXPECT_FALSE(Exists(Answer_Path()));  // deleted after reading
}

// The program gets exactly {program, "TRANSFER"}, from a folder whose name holds blanks and
// shell syntax: no command interpreter takes part.
TEST_F(ProfileManager, StartsTheProgramWithTransferAndNoShell) {
  Stand_In("printf '%s|%s|%s\\n' \"$#\" \"$1\" \"$0\" > \"$TEMP/args\"\n"
           "printf 'HE300B' > \"$TEMP/PROFIL\"");
  const char* chosen = Ask_Profile_Manager();
  ASSERT_NE(chosen, nullptr);
  EXPECT_STREQ(chosen, "HE300B");
  FILE* f = fopen((temp_ + "/args").c_str(), "r");
  ASSERT_NE(f, nullptr);
  char line[600] = "";
  ASSERT_NE(fgets(line, sizeof line, f), nullptr);
  fclose(f);
  EXPECT_EQ(std::string(line), "1|TRANSFER|" + exec_ + "/PROFILE\n");
}

// The close function of these tests: counts its calls and gives the answer set here, once the
// file g_started_mark (the manager's sign that it runs) exists.
int g_close_calls = 0;
int g_close_answer = 0;
std::string g_started_mark;
int Count_Close(void*) {
  ++g_close_calls;
  struct stat info;
  for (int waited = 0; !g_started_mark.empty() && stat(g_started_mark.c_str(), &info) != 0 && waited < 5000; waited += 10)
    usleep(10000);
  return g_close_answer;
}

// A manager that never ends: the window's close request (a close line, or the end of the event
// stream) is asked; yes ends the manager and the wait goes on without an answer, no waits on.
TEST_F(ProfileManager, ClosingTheWindowEndsAManagerThatNeverEnds) {
  Stand_In("printf 'IPE200' > \"$TEMP/PROFIL\"\necho $$ > \"$TEMP/pid.new\"\nmv \"$TEMP/pid.new\" \"$TEMP/pid\"\n"
           "exec sleep 600");
  HVRSetCloseFct_(Count_Close);
  g_started_mark = temp_ + "/pid";
  g_close_answer = 1;
  for (const char* script : {"# a close line\nclose\nfilter HE\n", ""}) {
    Use_Event_Script(script);
    setenv("ZORBWIN_QUIET", "1", 1);
    g_close_calls = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Ask_Profile_Manager(), nullptr) << script;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(g_close_calls, 1) << script;
    EXPECT_FALSE(Exists(Answer_Path()));  // what the ended manager wrote is no answer
    FILE* f = fopen((temp_ + "/pid").c_str(), "r");
    ASSERT_NE(f, nullptr);
    int pid = 0;
    EXPECT_EQ(fscanf(f, "%d", &pid), 1);
    fclose(f);
    EXPECT_NE(kill(pid, 0), 0) << "the manager still runs";
    unlink(g_started_mark.c_str());
  }
  g_started_mark.clear();

  g_close_answer = 0;
  Stand_In("sleep 1\nprintf 'IPE200' > \"$TEMP/PROFIL\"");
  Use_Event_Script("close\n");
  setenv("ZORBWIN_QUIET", "1", 1);
  g_close_calls = 0;
  const char* chosen = Ask_Profile_Manager();
  ASSERT_NE(chosen, nullptr);
  EXPECT_STREQ(chosen, "IPE200");
  EXPECT_GE(g_close_calls, 1);
  HVRSetCloseFct_(nullptr);
  setenv("ZORBWIN_EVENTS", "/dev/null", 1);
}

TEST_F(ProfileManager, NoWordGivesNoName) {
  Stand_In("printf 'IPE240\\n' > \"$TEMP/PROFIL\"");
  char name[17] = "x";
  ASSERT_EQ(Choose_Profile_With_Manager(name), 0);
  // An answer without a word is no answer: the earlier name does not come back.
  Stand_In("printf '  \\n\\t\\n' > \"$TEMP/PROFIL\"");
  snprintf(name, sizeof name, "%s", "HE300B          ");
  EXPECT_EQ(Choose_Profile_With_Manager(name), 1);
  EXPECT_STREQ(name, "HE300B          ");
  EXPECT_FALSE(Exists(Answer_Path()));
}

TEST_F(ProfileManager, NoAnswerFileAndStaleAnswers) {
  Stand_In("exit 0");
  EXPECT_EQ(Ask_Profile_Manager(), nullptr);
  // An answer left from an earlier run does not count for this one.
  FILE* f = fopen(Answer_Path().c_str(), "w");
  fputs("IPE500\n", f);
  fclose(f);
  EXPECT_EQ(Ask_Profile_Manager(), nullptr);
  EXPECT_FALSE(Exists(Answer_Path()));
}

TEST_F(ProfileManager, AnswerMustBeARegularFileNotALink) {
  std::string target = root_ + "/elsewhere";
  FILE* f = fopen(target.c_str(), "w");
  fputs("HE200A\n", f);
  fclose(f);
  Stand_In("ln -s '" + target + "' \"$TEMP/PROFIL\"");
  EXPECT_EQ(Ask_Profile_Manager(), nullptr);
  EXPECT_TRUE(Exists(target));  // not touched through the link

  Stand_In("mkdir \"$TEMP/PROFIL\"");
  EXPECT_EQ(Ask_Profile_Manager(), nullptr);
  rmdir(Answer_Path().c_str());

  Stand_In("mkfifo \"$TEMP/PROFIL\"");
  EXPECT_EQ(Ask_Profile_Manager(), nullptr);  // returns at once, no blocking read
  unlink(Answer_Path().c_str());
}

TEST_F(ProfileManager, LongAnswerIsReadBoundedAndCut) {
  Stand_In("head -c 100000 /dev/zero | tr '\\0' 'A' > \"$TEMP/PROFIL\"");
  const char* chosen = Ask_Profile_Manager();
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(std::string(chosen), std::string(16, 'A'));
}

TEST_F(ProfileManager, MissingProgramOrTempGiveNoName) {
  char name[17] = "IPE300          ";
  EXPECT_EQ(Choose_Profile_With_Manager(name), 1);  // no PROFILE in EXEC
  EXPECT_STREQ(name, "IPE300          ");

  Stand_In("printf 'IPE200\\n' > \"$TEMP/PROFIL\"");
  g_frame.temp_folder[0] = '\0';
  unsetenv("TEMP");
  EXPECT_EQ(Choose_Profile_With_Manager(name), 1);
}

}  // namespace
