// Test support: records of small profile databases that tests write themselves.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/frame/frame_context.h"
#include "common/steel/profile_file.h"
#include "tests/support/test_folder.h"

// A record named `name` (blank-padded to 16 characters), every value 0, type code `code` (its
// first three characters) followed by the family letter.
inline Profile_Record Test_Profile_Record(const char* name, char family, const char* code = "TST") {
  Profile_Record record{};
  memset(record.name, ' ', sizeof record.name);
  memcpy(record.name, name, strnlen(name, sizeof record.name));
  memcpy(record.code, code, 3);
  record.code[3] = family;
  return record;
}

// Writes the records as the database PROFIL of a fresh folder and points DATA (and the frame's
// copy) at it. Returns the folder.
inline std::string Use_Profile_Records(const std::string& folder_name, const std::vector<Profile_Record>& records) {
  const std::string folder = Fresh_Test_Folder(folder_name);
  FILE* file = fopen((folder + "/PROFIL").c_str(), "wb");
  EXPECT_NE(file, nullptr);
  if (file == nullptr) return folder;
  for (const Profile_Record& record : records) fwrite(&record, sizeof record, 1, file);
  fclose(file);
  setenv("DATA", folder.c_str(), 1);
  snprintf(g_frame.data_folder, sizeof g_frame.data_folder, "%s", folder.c_str());
  return folder;
}
