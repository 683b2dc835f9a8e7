// Test support: a new, empty folder under the test temp folder for every call. The name is
// made unique by mkdtemp, so folders left over by an earlier run (process numbers repeat from
// run to run in a fresh container) are never reused. A binary whose tests all pass removes
// the folders it made when it ends.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <ftw.h>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

// The scratch folders and files a test binary made. When the process ends and every test has
// passed they are removed; after a failure they stay, so that what the test saw can be looked
// at (their names are in the failure messages).
class Test_Scratch {
 public:
  static Test_Scratch& Of_Process() {
    static Test_Scratch scratch;
    return scratch;
  }
  void Add(const std::string& path) { paths_.push_back({path, getpid()}); }
  ~Test_Scratch() {
    const testing::UnitTest* run = testing::UnitTest::GetInstance();
    if (run == nullptr || !run->Passed()) return;
    // each process its own: a child forked by a death test ends through here too, and the
    // folders of the test binary stay until the binary itself ends
    for (const auto& [path, maker] : paths_)
      if (maker == getpid()) Remove_Tree(path);
  }

 private:
  Test_Scratch() = default;
  // Removes a file, or a folder with everything under it (links are removed, not followed).
  static void Remove_Tree(const std::string& path) {
    nftw(path.c_str(),
         [](const char* entry, const struct stat*, int, struct FTW*) { return remove(entry); }, 16,
         FTW_DEPTH | FTW_PHYS);
  }
  std::vector<std::pair<std::string, pid_t>> paths_;
};

inline std::string Fresh_Test_Folder(const std::string& name) {
  std::string pattern = testing::TempDir() + name + "_XXXXXX";
  std::vector<char> path(pattern.begin(), pattern.end());
  path.push_back('\0');
  if (mkdtemp(path.data()) == nullptr) {
    ADD_FAILURE() << "cannot make a folder like " << pattern;
    return pattern;
  }
  Test_Scratch::Of_Process().Add(path.data());
  return std::string(path.data());
}

// The names in `folder`, sorted, each followed by a blank; names starting with a dot (the
// test support's own files) are left out. "?" when the folder cannot be read.
inline std::string Folder_Names(const std::string& folder) {
  std::vector<std::string> names;
  DIR* listing = opendir(folder.c_str());
  if (listing == nullptr) return "?";
  while (dirent* entry = readdir(listing))
    if (entry->d_name[0] != '.') names.push_back(entry->d_name);
  closedir(listing);
  std::sort(names.begin(), names.end());
  std::string text;
  for (const std::string& name : names) text += name + " ";
  return text;
}
