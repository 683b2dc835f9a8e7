// Work-file tools: number lists, the temporary-file pool, and the prefixed files of the work
// folder.
#include "common/frame/work_file_tools.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "common/frame/file_names.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"

namespace {

bool Exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

class Work_Files : public testing::Test {
 protected:
  void SetUp() override {
    // The old folder has to be noted before the chdir below, since TearDown returns to it.
    ASSERT_NE(getcwd(old_folder_, sizeof old_folder_), nullptr);
    folder_ = Fresh_Test_Folder("work_files");
    ASSERT_EQ(chdir(folder_.c_str()), 0);
    Set_File_Prefix("0001");
  }
  void TearDown() override {
    Set_File_Prefix("");
    EXPECT_EQ(chdir(old_folder_), 0);
  }
  std::string folder_;
  char old_folder_[4096] = "";
};

TEST(Number_Lists, ReadUntilTheFirstValueThatIsNoNumber) {
  struct Case {
    const char* text;
    int n;
    int read;
    std::vector<int> values;
    const char* rest;  // what the stream still holds
  };
  // In the first case 3 and 4 are read, x stops the list and stays in the stream, and the two
  // remaining values become 0. The third case shows that the notation sets the base: 0x1A is 26
  // and 010 is octal 8.
  const Case cases[] = {
      {"3 4 x 5", 4, 2, {3, 4, 0, 0}, "x 5"},
      {"1\n2\n3 4 5", 4, 4, {1, 2, 3, 4}, " 5"},
      {"0x1A 010 -7", 3, 3, {26, 8, -7}, ""},
      {"", 2, 0, {0, 0}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FILE* file = File_With(c.text);
    // Filled with 99 so that the expected zeros can only come from the function.
    std::vector<int> values(c.n, 99);
    EXPECT_EQ(Read_Int_List(file, values.data(), c.n), c.read);
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(Rest_Of(file), c.rest);
    fclose(file);
  }

  FILE* file = File_With("1.5 -2e3 z 4");
  double doubles[4] = {9, 9, 9, 9};
  EXPECT_EQ(Read_Double_List(file, doubles, 4), 2);
  EXPECT_DOUBLE_EQ(doubles[0], 1.5);
  EXPECT_DOUBLE_EQ(doubles[1], -2000.0);
  EXPECT_EQ(doubles[2], 0.0);
  EXPECT_EQ(doubles[3], 0.0);

  // no file, no array or no count: nothing touched
  int untouched[2] = {5, 6};
  EXPECT_EQ(Read_Int_List(nullptr, untouched, 2), 0);
  EXPECT_EQ(Read_Int_List(file, untouched, 0), 0);
  EXPECT_EQ(Read_Int_List(file, nullptr, 2), 0);
  EXPECT_EQ(Read_Double_List(nullptr, doubles, 2), 0);
  EXPECT_EQ(untouched[0], 5);
  EXPECT_EQ(untouched[1], 6);
  fclose(file);
}

TEST_F(Work_Files, FiveTemporaryFilesAtMostEachCreatedAnewAndDeletedOnClose) {
  FILE* files[kTemp_File_Slot_Count];
  std::vector<std::string> names;
  for (FILE*& file : files) {
    file = Open_Temp_File("w+");
    ASSERT_NE(file, nullptr);
    const char* name = Get_Temp_File_Name(file);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(strlen(name), 12u) << name;
    names.push_back(name);
    struct stat info;
    ASSERT_EQ(stat(name, &info), 0) << name;  // in the work folder
    // Only the owner may read or write a temporary file.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(fputs("abc", file), 1);
  }
  // The loop holds every slot, so a further open has to give null instead of reusing a file still
  // in use.
  EXPECT_EQ(Open_Temp_File("w+"), nullptr);  // the sixth

  // a close frees the slot and deletes the file; the next open reuses the slot
  EXPECT_EQ(Close_Temp_File(files[2]), 1);
  EXPECT_FALSE(Exists(names[2]));
  EXPECT_EQ(Close_Temp_File(files[2]), 0);  // no slot holds it any more
  files[2] = Open_Temp_File("wb+");
  ASSERT_NE(files[2], nullptr);
  // One close freed exactly one slot, and the reopened file has taken it.
  EXPECT_EQ(Open_Temp_File("w"), nullptr);

  for (FILE* file : files) EXPECT_EQ(Close_Temp_File(file), 1);
  EXPECT_EQ(Folder_Names(folder_), "");
  EXPECT_EQ(Close_Temp_File(nullptr), 0);
  FILE* other = tmpfile();
  EXPECT_EQ(Close_Temp_File(other), 0);  // a file of no slot stays open
  // Writing still succeeds, which shows that the refused close left the stream open.
  EXPECT_EQ(fputs("x", other), 1);
  fclose(other);
}

TEST_F(Work_Files, TemporaryFilesGoToThePrefixFolderAndABadModeLeavesNothing) {
  const std::string sub = folder_ + "/pos";
  ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
  Set_File_Prefix((sub + "/0001").c_str());
  FILE* file = Open_Temp_File("w+");
  ASSERT_NE(file, nullptr);
  // Get_Temp_File_Name gives the name without its folder, so the folder is put in front here.
  EXPECT_TRUE(Exists(sub + "/" + Get_Temp_File_Name(file)));
  EXPECT_EQ(Close_Temp_File(file), 1);
  EXPECT_EQ(Folder_Names(sub), "");

  EXPECT_EQ(Open_Temp_File("q"), nullptr);  // no such mode
  EXPECT_EQ(Open_Temp_File(nullptr), nullptr);
  EXPECT_EQ(Folder_Names(sub), "");
  Set_File_Prefix((folder_ + "/no_such_folder/0001").c_str());
  EXPECT_EQ(Open_Temp_File("w+"), nullptr);
  // the failures left every slot free
  Set_File_Prefix("0001");
  FILE* files[kTemp_File_Slot_Count];
  // Three opens failed above; had one of them kept its slot, this loop could not fill the whole
  // array.
  for (FILE*& f : files) {
    f = Open_Temp_File("w");
    ASSERT_NE(f, nullptr);
  }
  for (FILE* f : files) EXPECT_EQ(Close_Temp_File(f), 1);
}

TEST_F(Work_Files, DeleteByPatternTouchesOnlyMatchingRegularFiles) {
  for (const char* name : {"0001_01.INP", "0001_02.INP", "0001_01.OLI", "0002_01.INP",
                           ".0001_03.INP"})
    Write_File(name, "x");
  ASSERT_EQ(mkdir("0001_DIR.INP", 0755), 0);
  ASSERT_EQ(symlink("0002_01.INP", "0001_LNK.INP"), 0);

  // With the prefix the pattern is 0001_*.INP. It also fits the directory and the link, but only
  // the two regular files are deleted and counted; 0002_01.INP and the name with the leading dot
  // do not fit.
  EXPECT_EQ(Delete_Files_By_Pattern("_*.INP"), 2);
  EXPECT_EQ(Folder_Names(folder_), "0001_01.OLI 0001_DIR.INP 0001_LNK.INP 0002_01.INP ");
  // Checked separately because Folder_Names does not list names that begin with a dot.
  EXPECT_TRUE(Exists(".0001_03.INP"));
  EXPECT_EQ(Delete_Files_By_Pattern("_*.INP"), 0);  // nothing matches any more
  EXPECT_EQ(Delete_Files_By_Pattern("_0?.OLI"), 1);
  // A pattern that is too long gives -1, which a caller can tell from 0 for no match.
  EXPECT_EQ(Delete_Files_By_Pattern(std::string(256, 'a').c_str()), -1);

  // a prefix with a folder part searches that folder
  ASSERT_EQ(mkdir("pos", 0755), 0);
  Write_File("pos/0001_01.ERR", "x");
  Write_File("0001_01.ERR", "x");
  Set_File_Prefix("pos/0001");
  // The file of the same name in the current folder has to survive, as only pos is searched.
  EXPECT_EQ(Delete_Files_By_Pattern("_*.ERR"), 1);
  EXPECT_FALSE(Exists("pos/0001_01.ERR"));
  EXPECT_TRUE(Exists("0001_01.ERR"));
}

TEST_F(Work_Files, CopyRemoveAndAccessArePrefixed) {
  Write_File("0001_05.INP", "V1.1\nzwei\n");
  EXPECT_EQ(Access_Work_File("_05.INP"), 1);
  EXPECT_EQ(Access_Work_File("_06.INP"), 0);
  EXPECT_EQ(Access_Work_File(std::string(300, 'a').c_str()), 0);

  // The last argument 1 forbids replacing an existing target. There is none yet, so this copy
  // succeeds and the same call below is refused.
  EXPECT_EQ(Copy_Work_File("_05.INP", "_05.BAK", 1), 1);
  EXPECT_EQ(Read_Whole("0001_05.BAK"), "V1.1\nzwei\n");
  // Longer than the source, so a tail left over from the old text would show after the overwrite.
  Write_File("0001_05.BAK", "alt, aber laenger als die Quelle\n");
  EXPECT_EQ(Copy_Work_File("_05.INP", "_05.BAK", 1), 0);  // refused: the target stays
  EXPECT_EQ(Read_Whole("0001_05.BAK"), "alt, aber laenger als die Quelle\n");
  EXPECT_EQ(Copy_Work_File("_05.INP", "_05.BAK", 0), 1);  // overwritten, not appended to
  EXPECT_EQ(Read_Whole("0001_05.BAK"), "V1.1\nzwei\n");
  // a copy onto itself fails and keeps the file
  EXPECT_EQ(Copy_Work_File("_05.INP", "_05.INP", 0), 0);
  EXPECT_EQ(Read_Whole("0001_05.INP"), "V1.1\nzwei\n");
  EXPECT_EQ(Copy_Work_File("_07.INP", "_07.BAK", 0), 0);  // no source
  EXPECT_EQ(Copy_Work_File("_05.INP", std::string(300, 'b').c_str(), 0), 0);
  // Opening a pipe that nobody holds at the other end can block for ever, so the copy must refuse
  // it both as target and as source.
  ASSERT_EQ(mkfifo("0001_05.FIF", 0600), 0);
  EXPECT_EQ(Copy_Work_File("_05.INP", "_05.FIF", 0), 0);  // no wait on a pipe
  EXPECT_EQ(Copy_Work_File("_05.FIF", "_05.CPY", 0), 0);

  // The result runs the other way round from copy and access: 0 means removed, 1 means failed, as
  // for the file that is already gone.
  EXPECT_EQ(Remove_Work_File("_05.BAK"), 0);
  EXPECT_EQ(Access_Work_File("_05.BAK"), 0);
  EXPECT_EQ(Remove_Work_File("_05.BAK"), 1);
  EXPECT_EQ(Remove_Work_File(std::string(300, 'c').c_str()), 1);
}

TEST_F(Work_Files, PrefixAndItsFolderPart) {
  struct Case {
    const char* prefix;
    const char* directory;
  };
  // The directory is the prefix cut at its last slash, backslash or colon, without that character:
  // "C:0001" gives "C". Without a separator the whole prefix comes back, so "0001" is its own
  // directory.
  const Case cases[] = {
      {"0001", "0001"},
      {"/home/bau/pos/0001", "/home/bau/pos"},
      {"C:\\BAU\\0001", "C:\\BAU"},
      {"C:0001", "C"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    Set_File_Prefix(c.prefix);
    EXPECT_STREQ(Get_Work_Prefix(), c.prefix);
    EXPECT_STREQ(Get_Work_Directory(), c.directory);
  }
  const std::string long_prefix(300, 'p');
  Set_File_Prefix(long_prefix.c_str());
  // An overlong prefix is cut, not refused: of 300 characters the first 259 are kept.
  EXPECT_EQ(std::string(Get_Work_Prefix()), long_prefix.substr(0, 259));
}

}  // namespace
