// Test support: a new, empty folder under the test temp folder for every call. The name is
// made unique by mkdtemp, so folders left over by an earlier run (process numbers repeat from
// run to run in a fresh container) are never reused.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <vector>

inline std::string Fresh_Test_Folder(const std::string& name) {
  std::string pattern = testing::TempDir() + name + "_XXXXXX";
  std::vector<char> path(pattern.begin(), pattern.end());
  path.push_back('\0');
  if (mkdtemp(path.data()) == nullptr) {
    ADD_FAILURE() << "cannot make a folder like " << pattern;
    return pattern;
  }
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
