// The PDF printer's libraries stay out of the program: typcheck neither needs them nor loads
// them while it computes, views and prints; the printer beside the program does the printing.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <regex>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/run_program.h"

namespace {

// Libraries of the printer and of the text setting it brings along.
const std::regex kPrinterLibraries("lib(cairo|pango[a-z0-9]*|fontconfig|freetype|harfbuzz)[-.][^\n]*");

std::string Printer_Libraries_In(const std::string& text) {
  std::string found;
  for (std::sregex_iterator m(text.begin(), text.end(), kPrinterLibraries), end; m != end; ++m) found += m->str() + "\n";
  return found;
}

std::string Folder_Of(const std::string& path) { return path.substr(0, path.rfind('/')); }

TEST(Printer_Libraries, TheProgramNeedsNoneAndThePrinterBesideItNeedsThem) {
  std::string program = Output_Of("ldd '" TYPCHECK_PROGRAM "' 2>&1");
  ASSERT_NE(program.find("libc.so"), std::string::npos) << program;
  EXPECT_EQ(Printer_Libraries_In(program), "") << program;
  std::string printer = Output_Of("ldd '" + Folder_Of(TYPCHECK_PROGRAM) + "/oli_printer' 2>&1");
  for (const char* library : {"libcairo.so", "libpangocairo-1.0.so", "libfontconfig.so"})
    EXPECT_NE(printer.find(library), std::string::npos) << library << "\n" << printer;
}

// typcheck on a tension splice, its event stream a pipe that the test writes line by line, so
// that the running process can be looked at between two steps.
class Live_Run : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = Make_Test_Folder("printer_libraries");
    Write_File(folder_ + "/0001_05.INP",
               Read_File(std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/tension_splice/example_05.INP"));
    Write_File(folder_ + "/0001_05.TXT", "12:Halle 3\n");
  }
  void TearDown() override {
    if (to_ >= 0) close(to_);
    if (from_ >= 0) close(from_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  // Starts `program` in the component folder; ZORBWIN_PRINTER is not set, so the program uses
  // the printer in its own folder.
  void Start(const std::string& program) {
    int in[2], out[2];
    ASSERT_EQ(pipe2(in, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
    std::vector<std::string> env = {"DATA=" + std::string(ZORB_BUILD_DIR) + "/data",
                                    "EXEC=" + std::string(ZORB_BUILD_DIR) + "/exec", "TEMP=" + folder_,
                                    "HVR_DATAPATH=" + folder_};
    for (char** e = environ; *e != nullptr; ++e)
      if (strncmp(*e, "ASAN_OPTIONS=", 13) == 0 || strncmp(*e, "UBSAN_OPTIONS=", 14) == 0 ||
          strncmp(*e, "PATH=", 5) == 0)
        env.push_back(*e);
    std::vector<char*> envp, argv;
    for (std::string& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = {program, "0001", "1", "5"};
    for (std::string& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    posix_spawn_file_actions_addchdir_np(&actions, folder_.c_str());
    int started = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    to_ = in[1];
    from_ = out[0];
    ASSERT_EQ(started, 0) << program;
  }
  // Writes event lines, then reads the screen until `shown` appears; false after 60 s or the
  // end of the program's output.
  bool Send_Until(const std::string& lines, const std::string& shown) {
    if (write(to_, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size())) return false;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (screen_.find(shown, seen_) == std::string::npos) {
      int left = static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
      if (left <= 0) return false;
      pollfd p = {from_, POLLIN, 0};
      if (poll(&p, 1, left) <= 0) continue;
      char buffer[4096];
      ssize_t n = read(from_, buffer, sizeof buffer);
      if (n <= 0) return false;
      screen_.append(buffer, static_cast<size_t>(n));
    }
    seen_ = screen_.find(shown, seen_) + shown.size();
    return true;
  }
  std::string Maps() { return Read_File("/proc/" + std::to_string(pid_) + "/maps"); }
  // Ends the run without saving; returns the exit code.
  int Finish() {
    std::string end = "8\nspeichern = nein\nok\n";
    EXPECT_EQ(write(to_, end.data(), end.size()), static_cast<ssize_t>(end.size()));
    close(to_);
    to_ = -1;
    char buffer[4096];
    ssize_t n;
    while ((n = read(from_, buffer, sizeof buffer)) > 0) screen_.append(buffer, static_cast<size_t>(n));
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string folder_, screen_;
  size_t seen_ = 0;
  pid_t pid_ = -1;
  int to_ = -1, from_ = -1;
};

TEST_F(Live_Run, ComputingViewingAndPrintingLoadNoneOfThePrintersLibraries) {
  Start(TYPCHECK_PROGRAM);
  ASSERT_TRUE(Send_Until("5\n", "--- Ende der Ausgabeliste ---")) << screen_;
  std::string maps = Maps();
  ASSERT_NE(maps.find("libc.so"), std::string::npos) << maps;
  EXPECT_EQ(Printer_Libraries_In(maps), "");
  // printing runs the printer beside the program; the program itself still holds none of them
  ASSERT_TRUE(Send_Until("6\n", "Gedruckt: 0001_05.pdf\n")) << screen_;
  EXPECT_EQ(Printer_Libraries_In(Maps()), "");
  EXPECT_EQ(Finish(), 0) << screen_;
  EXPECT_EQ(Read_File(folder_ + "/0001_05.pdf").substr(0, 5), "%PDF-");
}

TEST_F(Live_Run, AProgramWithoutAPrinterBesideItReportsAPrintFailure) {
  // a copy of the program in a folder of its own, with no printer there
  std::string alone = Make_Test_Folder("program_alone") + "/typcheck";
  Write_File(alone, Read_File(TYPCHECK_PROGRAM));
  ASSERT_EQ(chmod(alone.c_str(), 0755), 0);
  Start(alone);
  ASSERT_TRUE(Send_Until("5\n6\n", "Druckdatei 0001_05.pdf nicht schreibbar: Druckprogramm " + Folder_Of(alone) +
                                       "/oli_printer nicht startbar")) << screen_;
  EXPECT_EQ(Finish(), 0) << screen_;
  EXPECT_EQ(screen_.find("Gedruckt"), std::string::npos) << screen_;
  struct stat st;
  EXPECT_NE(stat((folder_ + "/0001_05.pdf").c_str(), &st), 0);
}

}  // namespace
