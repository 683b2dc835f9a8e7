// The stand-in profile manager EXEC/PROFILE of the build tree, alone and as the programs start
// it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/frame/frame_context.h"
#include "common/steel/profile_file.h"

extern char** environ;

namespace {

const std::string kStandIn = std::string(ZORB_BUILD_DIR) + "/exec/PROFILE";
const std::string kData = std::string(ZORB_BUILD_DIR) + "/data";

class StandIn : public ::testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/profile_stand_in_test_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    temp_ = folder;
    setenv("DATA", kData.c_str(), 1);
    setenv("TEMP", temp_.c_str(), 1);
    setenv("ZORBWIN_QUIET", "1", 1);
  }
  void TearDown() override { ASSERT_EQ(system(("rm -rf '" + temp_ + "'").c_str()), 0); }

  // Runs the stand-in with the event lines on its standard input. Returns its exit code; *rest
  // receives what it left unread of the stream.
  int Run(const std::string& events, std::string* rest, const char* argument = "TRANSFER") {
    std::string path = temp_ + "/events";
    std::ofstream(path) << events;
    int fd = open(path.c_str(), O_RDONLY);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fd, 0);
    std::string program = kStandIn;
    char* argv[] = {program.data(), const_cast<char*>(argument), nullptr};
    pid_t pid;
    int spawned = posix_spawn(&pid, kStandIn.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
      close(fd);
      return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // The descriptor's offset is shared: the caller reads on where the stand-in stopped.
    rest->clear();
    char c;
    while (read(fd, &c, 1) == 1) *rest += c;
    close(fd);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Answer() {
    std::ifstream in(temp_ + "/PROFIL");
    if (!in) return "(none)";
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string temp_;
};

TEST_F(StandIn, ChoosesAndLeavesTheRestOfTheStream) {
  std::string rest;
  EXPECT_EQ(Run("# pick a beam\nfilter IPE3\nchoose ipe300\nok\nabbruch\n", &rest), 0);
  EXPECT_EQ(Answer(), "IPE300\n");
  EXPECT_EQ(rest, "ok\nabbruch\n");
}

TEST_F(StandIn, NoAnswerWithoutAChoice) {
  std::string rest;
  EXPECT_EQ(Run("filter HE\nabbruch\nok\n", &rest), 0);
  EXPECT_EQ(Answer(), "(none)");
  EXPECT_EQ(rest, "ok\n");
  // An unknown section is no choice; the end of the stream ends the manager.
  EXPECT_EQ(Run("choose IPE310\nchoose\n", &rest), 0);
  EXPECT_EQ(Answer(), "(none)");
  EXPECT_EQ(rest, "");
  EXPECT_EQ(Run("", &rest), 0);
  EXPECT_EQ(Answer(), "(none)");
}

// A program that asks for a family (the initials of its names) is offered that family alone;
// a name of another family may still be chosen, the program checks what comes back.
TEST_F(StandIn, OffersTheFamilyAskedFor) {
  unsetenv("ZORBWIN_QUIET");
  setenv(kProfileFamilyVariable, "U", 1);
  const std::string out = temp_ + "/out";
  std::string rest;
  const int saved = dup(1);
  const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(fd, 1);
  const int code = Run("filter\nfilter H\nchoose IPE300\n", &rest);
  dup2(saved, 1);
  close(saved);
  close(fd);
  unsetenv(kProfileFamilyVariable);
  setenv("ZORBWIN_QUIET", "1", 1);
  EXPECT_EQ(code, 0);
  std::ifstream in(out);
  std::stringstream shown;
  shown << in.rdbuf();
  const std::string text = shown.str();
  EXPECT_NE(text.find("U100"), std::string::npos) << text;
  EXPECT_EQ(text.find("IPE"), text.find("IPE300 gew")) << text;  // only the chosen one names an IPE
  EXPECT_NE(text.find("0 Profile mit H\n"), std::string::npos) << text;
  EXPECT_EQ(Answer(), "IPE300\n");
}

TEST_F(StandIn, RefusesOtherArgumentsAndLinkedAnswers) {
  std::string rest;
  EXPECT_EQ(Run("choose IPE300\n", &rest, "TRANS"), 2);
  EXPECT_EQ(Answer(), "(none)");
  std::string target = temp_ + "/target";
  std::ofstream(target) << "keep\n";
  ASSERT_EQ(symlink(target.c_str(), (temp_ + "/PROFIL").c_str()), 0);
  EXPECT_EQ(Run("choose IPE300\n", &rest), 1);
  std::ifstream in(target);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "keep");
}

// The whole path: the program asks the manager, which reads the lines after the one that opened
// it from the inherited event stream, and the name comes back padded.
TEST_F(StandIn, ChooseProfileWithManager) {
  snprintf(g_frame.exec_folder, sizeof g_frame.exec_folder, "%s/exec", ZORB_BUILD_DIR);
  snprintf(g_frame.temp_folder, sizeof g_frame.temp_folder, "%s", temp_.c_str());
  std::string path = temp_ + "/events";
  std::ofstream(path) << "filter L10\nchoose L100X10\nnext line\n";
  int saved = dup(0);
  int fd = open(path.c_str(), O_RDONLY);
  ASSERT_EQ(dup2(fd, 0), 0);
  char name[17] = "";
  int result = Choose_Profile_With_Manager(name);
  char rest[32] = "";
  ssize_t n = read(0, rest, sizeof rest - 1);
  dup2(saved, 0);
  close(saved);
  close(fd);
  EXPECT_EQ(result, 0);
  EXPECT_STREQ(name, "L100X10         ");
  ASSERT_GT(n, 0);
  rest[n] = '\0';
  EXPECT_STREQ(rest, "next line\n");
  g_frame.exec_folder[0] = '\0';
  g_frame.temp_folder[0] = '\0';
}

}  // namespace
