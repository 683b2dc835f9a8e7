// A save is on the disk when it ends: the input file's and the list's scratch files are synced
// before they replace the old files, so is the note of the renames in the lock file, and the
// folder after both renames. The test binary stands in for fsync and rename (the program's calls
// reach these first) and notes what was synced and renamed, in order.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/frame/module_drivers.h"
#include "common/files/regular_files.h"
#include "tests/support/run_program.h"
#include "tests/support/test_folder.h"

namespace {

std::vector<std::string> g_calls;
bool g_noting = false;
// The lock file's text as the first rename found it.
std::string g_note_at_rename;

// The name of what an open descriptor stands for, relative to the current folder: "." for the
// folder itself, a scratch file as "<name>.scratch".
std::string Name_Of(int fd) {
  char link[64], target[4096], here[4096];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, target, sizeof target - 1);
  if (n < 0 || getcwd(here, sizeof here) == nullptr) return "?";
  target[n] = '\0';
  std::string name = target;
  const std::string folder = here;
  if (name == folder) return ".";
  if (name.rfind(folder + "/", 0) == 0) name = name.substr(folder.size() + 1);
  return name;
}

std::string Without_Scratch_Tail(const std::string& name) {
  const size_t dot = name.rfind('.');
  return dot != std::string::npos && name.size() - dot == 7 && name.find('.') != dot ? name.substr(0, dot) + ".scratch"
                                                                                   : name;
}

}  // namespace

extern "C" int fsync(int fd) {
  if (g_noting) g_calls.push_back("fsync " + Without_Scratch_Tail(Name_Of(fd)));
  return static_cast<int>(syscall(SYS_fsync, fd));
}

extern "C" int rename(const char* from, const char* to) {
  if (g_noting && g_note_at_rename.empty()) g_note_at_rename = Read_File("0001_05.LCK");
  if (g_noting) g_calls.push_back("rename " + Without_Scratch_Tail(from) + " " + to);
  return static_cast<int>(syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

namespace {

int Write_Record(FILE* file, void*) { return fputs("9\n", file) < 0 ? 102 : 0; }
int Make_List(void*) {
  FILE* file = Open_Prefixed_File(g_frame.oli_suffix, "w");
  if (file == nullptr) return 1;
  fputs("#CONTENTS\n Wert 9\n#END_OF_TEXT\n", file);
  return fclose(file) == 0 ? 0 : 1;
}

TEST(Durable_Saves, TheFilesAreOnTheDiskBeforeTheyReplaceTheOldOnesAndTheFolderAfter) {
  const std::string folder = Fresh_Test_Folder("durable_saves");
  ASSERT_EQ(chdir(folder.c_str()), 0);
  Set_File_Prefix("0001");
  snprintf(g_frame.inp_suffix, sizeof g_frame.inp_suffix, "_05.INP");
  snprintf(g_frame.oli_suffix, sizeof g_frame.oli_suffix, "_05.OLI");
  Write_File("0001_05.INP", "3\n");
  Write_File("0001_05.OLI", "alte Liste\n");
  // without the component's lock (none could be had): the renames unnoted
  g_calls.clear();
  g_noting = true;
  int saved = Save_Input_And_List(Write_Record, Make_List, nullptr);
  g_noting = false;
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"fsync 0001_05.INP.scratch", "fsync 0001_05.OLI.scratch",
                                               "rename 0001_05.INP.scratch 0001_05.INP",
                                               "rename 0001_05.OLI.scratch 0001_05.OLI", "fsync ."}));
  EXPECT_EQ(Read_File("0001_05.INP"), "9\n");
  EXPECT_EQ(Read_File("0001_05.OLI"), "#CONTENTS\n Wert 9\n#END_OF_TEXT\n");

  // under the lock: the note on the disk before the first rename, cleared on the disk after the
  // folder's entries
  ASSERT_EQ(Lock_Component_Files("0001_05.LCK"), kLockTaken);
  Write_File("0001_05.INP", "3\n");
  g_calls.clear();
  g_note_at_rename.clear();
  g_noting = true;
  saved = Save_Input_And_List(Write_Record, Make_List, nullptr);
  g_noting = false;
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"fsync 0001_05.INP.scratch", "fsync 0001_05.OLI.scratch",
                                               "fsync 0001_05.LCK", "rename 0001_05.INP.scratch 0001_05.INP",
                                               "rename 0001_05.OLI.scratch 0001_05.OLI", "fsync .",
                                               "fsync 0001_05.LCK"}));
  EXPECT_TRUE(std::regex_match(g_note_at_rename, std::regex("R 0001_05\\.INP\\.[A-Za-z0-9]{6} 0001_05\\.INP\n"
                                                             "R 0001_05\\.OLI\\.[A-Za-z0-9]{6} 0001_05\\.OLI\n"
                                                             "\\.\n")))
      << g_note_at_rename;
  EXPECT_EQ(Read_File("0001_05.LCK"), "");
  EXPECT_EQ(Read_File("0001_05.INP"), "9\n");

  // a list or error file written outside a save: synced, renamed, the folder synced
  g_calls.clear();
  g_noting = true;
  FILE* file = Open_Prefixed_File("_05.ERR", "w+");
  ASSERT_NE(file, nullptr);
  fputs("#SHOWTABLE\n", file);
  EXPECT_EQ(fclose(file), 0);
  g_noting = false;
  EXPECT_EQ(g_calls, (std::vector<std::string>{"fsync 0001_05.ERR.scratch", "rename 0001_05.ERR.scratch 0001_05.ERR",
                                               "fsync ."}));
  Set_File_Prefix(nullptr);
}

}  // namespace
