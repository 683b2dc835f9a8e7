// The five programs and what stands at the names of their component files. An input file that
// is no regular file (a named pipe, a socket, a link to a device, a dangling link, a link to a
// folder, a folder) is refused with "Lesefehler !!!" and left as it is, never taken for a new
// component whose save would replace it; a link to a regular input file is followed. A position
// file, error or trace file that is a named pipe never holds a run, and the output list and the
// work files are written as new files that replace what stood at their names, never through a
// symbolic link into a file elsewhere.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "tests/support/example_programs.h"
#include "tests/support/run_program.h"
#include "tests/support/test_folder.h"

namespace {

// What stands at a path, without following a final link: 'f' file, 'd' folder, 'p' pipe,
// 's' socket, 'l' link, '-' nothing.
char Kind_At(const std::string& path) {
  struct stat info;
  if (lstat(path.c_str(), &info) != 0) return '-';
  if (S_ISLNK(info.st_mode)) return 'l';
  if (S_ISDIR(info.st_mode)) return 'd';
  if (S_ISFIFO(info.st_mode)) return 'p';
  if (S_ISSOCK(info.st_mode)) return 's';
  return S_ISREG(info.st_mode) ? 'f' : '?';
}

bool Make_Socket(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) {
    close(fd);
    return false;
  }
  snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);  // the socket file stays
  return bound;
}

// What to put at the input file's name.
enum Input_Kind { kPipe, kSocket, kDeviceLink, kDanglingLink, kFolderLink, kFolder };
struct Input_Case {
  Input_Kind kind;
  const char* name;
  char shown;  // Kind_At of the path afterwards: unchanged
};
const Input_Case kUnusableInputs[] = {
    {kPipe, "named pipe", 'p'},          {kSocket, "socket", 's'},
    {kDeviceLink, "link to a device", 'l'}, {kDanglingLink, "dangling link", 'l'},
    {kFolderLink, "link to a folder", 'l'}, {kFolder, "folder", 'd'},
};

bool Make_Input(Input_Kind kind, const std::string& path, const std::string& folder) {
  switch (kind) {
    case kPipe: return mkfifo(path.c_str(), 0666) == 0;
    case kSocket: return Make_Socket(path);
    case kDeviceLink: return symlink("/dev/zero", path.c_str()) == 0;
    case kDanglingLink: return symlink((folder + "/nirgends.INP").c_str(), path.c_str()) == 0;
    case kFolderLink: return mkdir((folder + "/ordner").c_str(), 0777) == 0 && symlink("ordner", path.c_str()) == 0;
    case kFolder: return mkdir(path.c_str(), 0777) == 0;
  }
  return false;
}

TEST(File_Kinds_Run, AnInputFileThatIsNoRegularFileIsRefusedAndLeftAsItIs) {
  for (const Program_Case& c : kPrograms) {
    for (const Input_Case& input : kUnusableInputs) {
      SCOPED_TRACE(std::string(c.name) + ", input file: " + input.name);
      const std::string folder = Make_Test_Folder(std::string("input_kind_") + c.component);
      const std::string path = folder + "/" + c.component + "_05.INP";
      ASSERT_TRUE(Make_Input(input.kind, path, folder));
      // an engineer who saves at once: nothing may replace what stands there
      const Run_Result run = Run_Case(c, folder, c.save);
      EXPECT_FALSE(run.timed_out);
      EXPECT_EQ(run.exit_code, 0) << run.output;
      EXPECT_NE(run.output.find("Lesefehler !!!"), std::string::npos) << run.output;
      EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << run.output;
      EXPECT_EQ(Kind_At(path), input.shown);
      EXPECT_EQ(Kind_At(path + ".OLI"), '-');
    }
  }
}

TEST(File_Kinds_Run, ALinkToARegularInputFileIsFollowed) {
  for (const Program_Case& c : kPrograms) {
    if (!c.has_input) continue;
    SCOPED_TRACE(c.name);
    const std::string folder = Example_Folder(c, "input_link");
    const std::string path = folder + "/" + c.component + "_05.INP";
    const std::string stored = Read_File(path);
    ASSERT_EQ(rename(path.c_str(), (folder + "/gespeichert.INP").c_str()), 0);
    ASSERT_EQ(symlink("gespeichert.INP", path.c_str()), 0);
    const Run_Result run = Run_Case(c, folder, "");
    EXPECT_FALSE(run.timed_out);
    EXPECT_EQ(run.output.find("Lesefehler"), std::string::npos) << run.output;
    EXPECT_EQ(Kind_At(path), 'l');
    EXPECT_EQ(Read_File(folder + "/gespeichert.INP"), stored);
  }
}

TEST(File_Kinds_Run, PipesAndLinksAtTheWorkFilesNeitherHoldTheRunNorLeadElsewhere) {
  for (const Program_Case& c : kPrograms) {
    SCOPED_TRACE(c.name);
    const std::string folder = Example_Folder(c, "work_files");
    const std::string outside = Make_Test_Folder(std::string("elsewhere_") + c.component);
    const std::string prefix = folder + "/" + c.component + "_05";
    // the position file and the error file named pipes, the list and the trace file links to
    // files of another folder
    ASSERT_EQ(unlink((prefix + ".TXT").c_str()), 0);
    ASSERT_EQ(mkfifo((prefix + ".TXT").c_str(), 0666), 0);
    ASSERT_EQ(mkfifo((prefix + ".ERR").c_str(), 0666), 0);
    Write_File(outside + "/liste.txt", "fremde Liste\n");
    Write_File(outside + "/spur.txt", "fremde Spur\n");
    ASSERT_EQ(symlink((outside + "/liste.txt").c_str(), (prefix + ".OLI").c_str()), 0);
    ASSERT_EQ(symlink((outside + "/spur.txt").c_str(), (prefix + ".ERG").c_str()), 0);

    const Run_Result run = Run_Case(c, folder, c.events, 240);
    EXPECT_FALSE(run.timed_out) << run.output;
    EXPECT_EQ(run.exit_code, 1) << run.output;
    EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << run.output;
    EXPECT_EQ(Read_File(outside + "/liste.txt"), "fremde Liste\n");
    EXPECT_EQ(Read_File(outside + "/spur.txt"), "fremde Spur\n");
    // the saved list is a file of the component's own
    EXPECT_EQ(Kind_At(prefix + ".OLI"), 'f');
    EXPECT_NE(Read_File(prefix + ".OLI").find("#CONTENTS"), std::string::npos);
    EXPECT_EQ(Kind_At(prefix + ".INP"), 'f');
  }
}

// Every program under a file-size limit below the size of its input file: the save fails as a
// write error, not by SIGXFSZ, and the old input file and list stay byte for byte, no scratch
// file left.
TEST(File_Kinds_Run, ASaveBeyondTheFileSizeLimitKeepsTheOldFiles) {
  constexpr long kLimit = 100;
  for (const Program_Case& c : kPrograms) {
    SCOPED_TRACE(c.name);
    const std::string folder = Example_Folder(c, "file_size");
    const std::string prefix = folder + "/" + c.component + "_05";
    if (!c.has_input)
      Write_File(prefix + ".INP", Read_File(std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/colbase/welded_box.INP"));
    const std::string old_input = Read_File(prefix + ".INP");
    ASSERT_GT(old_input.size(), static_cast<size_t>(kLimit));
    Write_File(prefix + ".OLI", "alte Liste\n");
    std::vector<std::string> arguments = {c.name, c.component, c.proof_type, "5"};
    if (c.plot != nullptr) arguments.push_back(c.plot);
    const Run_Result run = Run_Program(folder, c.program, arguments, Environment_Of(folder), c.save, 60, kLimit);
    EXPECT_FALSE(run.timed_out) << run.output;
    EXPECT_EQ(run.exit_code, 0) << run.output;  // -1 when a signal ended it
    EXPECT_NE(run.output.find("Schreibfehler !!!"), std::string::npos) << run.output;
    EXPECT_EQ(Read_File(prefix + ".INP"), old_input);
    EXPECT_EQ(Read_File(prefix + ".OLI"), "alte Liste\n");
    const std::string id = c.component;
    EXPECT_EQ(Folder_Names(folder), id + "_05.INP " + id + "_05.OLI " + id + "_05.TXT ");
  }
}

}  // namespace
