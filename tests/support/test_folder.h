// Test support: a new, empty folder under the test temp folder for every call. The name is
// made unique by mkdtemp, so folders left over by an earlier run (process numbers repeat from
// run to run in a fresh container) are never reused.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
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
