// Files that the programs write beside a component's input file replace what stood at their
// names, and what stands at an input file's name is told apart before it is read.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <string>

#include "common/frame/file_names.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"

namespace {

void Write_Text(const std::string& path, const std::string& text) {
  FILE* file = fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr) << path;
  fputs(text.c_str(), file);
  fclose(file);
}

bool Is_Regular_File(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// What stood at the list's name before it was written, and what the writing must leave.
struct Replaced_Case {
  const char* name;
  void (*make)(const std::string& folder, const std::string& path);
};

const Replaced_Case kReplaced[] = {
    {"nothing", [](const std::string&, const std::string&) {}},
    {"an older list", [](const std::string&, const std::string& path) { Write_Text(path, "alte Liste\n"); }},
    {"a link to a file elsewhere",
     [](const std::string& folder, const std::string& path) {
       Write_Text(folder + "/anderswo.txt", "fremd\n");
       ASSERT_EQ(symlink((folder + "/anderswo.txt").c_str(), path.c_str()), 0);
     }},
    {"a dangling link",
     [](const std::string& folder, const std::string& path) {
       ASSERT_EQ(symlink((folder + "/nirgends.txt").c_str(), path.c_str()), 0);
     }},
    {"a named pipe", [](const std::string&, const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); }},
};

TEST(Regular_Files, TheWrittenFileTakesThePlaceOfWhatStoodThere) {
  for (const Replaced_Case& c : kReplaced) {
    SCOPED_TRACE(c.name);
    const std::string folder = Fresh_Test_Folder("replacing");
    const std::string path = folder + "/0001_05.OLI";
    c.make(folder, path);
    FILE* file = Open_Replacing_File(path.c_str(), "w+");
    ASSERT_NE(file, nullptr);
    fputs("neue Liste\n", file);
    // a "w+" stream reads back what it wrote
    EXPECT_EQ(Contents(file), "neue Liste\n");
    EXPECT_EQ(fclose(file), 0);
    EXPECT_TRUE(Is_Regular_File(path));
    EXPECT_EQ(Read_Whole(path), "neue Liste\n");
    // the file a link led to is untouched, and no scratch file is left
    if (Is_Regular_File(folder + "/anderswo.txt")) {
      EXPECT_EQ(Read_Whole(folder + "/anderswo.txt"), "fremd\n");
    }
    EXPECT_EQ(Folder_Names(folder).find(".OLI."), std::string::npos) << Folder_Names(folder);
  }
}

TEST(Regular_Files, AFailedWriteOrAFolderInThePlaceLeavesItAsItWas) {
  const std::string folder = Fresh_Test_Folder("replacing_failed");
  // a folder of the list's name: no file can take its place, and none is begun
  const std::string taken = folder + "/0001_05.ERR";
  ASSERT_EQ(mkdir(taken.c_str(), 0777), 0);
  EXPECT_EQ(Open_Replacing_File(taken.c_str(), "w"), nullptr);
  struct stat info;
  ASSERT_EQ(lstat(taken.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));

  // a write beyond the file-size limit: the old list stays whole
  const std::string path = folder + "/0001_05.OLI";
  Write_Text(path, "alte Liste\n");
  int closed = 0;
  {
    const File_Size_Limit limit(64);
    FILE* file = Open_Replacing_File(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    for (int i = 0; i < 100; ++i) fputs("eine Zeile der neuen Liste\n", file);
    closed = fclose(file);
  }
  EXPECT_EQ(closed, EOF);
  EXPECT_EQ(Read_Whole(path), "alte Liste\n");
  EXPECT_EQ(Folder_Names(folder), "0001_05.ERR 0001_05.OLI ");
}

TEST(Regular_Files, PrefixedFilesAreReadAsRegularFilesAndWrittenAsReplacingOnes) {
  const std::string folder = Fresh_Test_Folder("prefixed");
  Set_File_Prefix((folder + "/0001").c_str());
  ASSERT_EQ(mkfifo((folder + "/0001_05.TXT").c_str(), 0666), 0);
  EXPECT_EQ(Open_Prefixed_File("_05.TXT", "r"), nullptr);  // at once, no writer awaited
  Write_Text(folder + "/fremd.txt", "fremd\n");
  ASSERT_EQ(symlink("fremd.txt", (folder + "/0001_05.ERG").c_str()), 0);
  FILE* file = Open_Prefixed_File("_05.ERG", "w+");
  ASSERT_NE(file, nullptr);
  fputs("Spur\n", file);
  fclose(file);
  EXPECT_EQ(Read_Whole(folder + "/fremd.txt"), "fremd\n");
  EXPECT_EQ(Read_Whole(folder + "/0001_05.ERG"), "Spur\n");
  Set_File_Prefix(nullptr);
}

struct Input_Kind_Case {
  const char* name;
  bool (*make)(const std::string& folder, const std::string& path);
  Input_File_Kind kind;
};

const Input_Kind_Case kInputKinds[] = {
    {"nothing", [](const std::string&, const std::string&) { return true; }, kNoInputFile},
    {"a regular file",
     [](const std::string&, const std::string& path) {
       Write_Text(path, "V:1\n");
       return true;
     },
     kRegularInputFile},
    {"a link to a regular file",
     [](const std::string& folder, const std::string& path) {
       Write_Text(folder + "/gespeichert.INP", "V:1\n");
       return symlink("gespeichert.INP", path.c_str()) == 0;
     },
     kRegularInputFile},
    {"a dangling link",
     [](const std::string&, const std::string& path) { return symlink("nirgends.INP", path.c_str()) == 0; },
     kUnusableInputFile},
    {"a link to itself",
     [](const std::string&, const std::string& path) { return symlink(path.c_str(), path.c_str()) == 0; },
     kUnusableInputFile},
    {"a link to a device",
     [](const std::string&, const std::string& path) { return symlink("/dev/null", path.c_str()) == 0; },
     kUnusableInputFile},
    {"a link to a folder",
     [](const std::string& folder, const std::string& path) { return symlink(folder.c_str(), path.c_str()) == 0; },
     kUnusableInputFile},
    {"a folder", [](const std::string&, const std::string& path) { return mkdir(path.c_str(), 0777) == 0; },
     kUnusableInputFile},
    {"a named pipe", [](const std::string&, const std::string& path) { return mkfifo(path.c_str(), 0666) == 0; },
     kUnusableInputFile},
    {"a socket",
     [](const std::string&, const std::string& path) {
       const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
       sockaddr_un address{};
       address.sun_family = AF_UNIX;
       snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
       const bool bound = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
       if (fd >= 0) close(fd);
       return bound;
     },
     kUnusableInputFile},
};

TEST(Regular_Files, WhatStandsAtAnInputFilesNameIsToldApart) {
  for (const Input_Kind_Case& c : kInputKinds) {
    SCOPED_TRACE(c.name);
    const std::string folder = Fresh_Test_Folder("input_kind");
    const std::string path = folder + "/0001_05.INP";
    ASSERT_TRUE(c.make(folder, path));
    EXPECT_EQ(Input_File_Kind_Of(path.c_str()), c.kind);
  }
}

}  // namespace
