// Test support: a stand-in for the profile manager in fresh EXEC and TEMP folders, made known to
// the frame context, for the sheets whose profile buttons start it. It answers `name` (nothing
// for an empty name), as the manager's answer file would.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "common/frame/frame_context.h"
#include "tests/support/test_folder.h"

// Makes EXEC/PROFILE answer `name`; sets g_frame's EXEC and TEMP folders and TEMP.
inline void Make_Profile_Manager_Stand_In(const std::string& folder_name, const std::string& name) {
  static std::string root;
  if (root.empty()) {
    root = Fresh_Test_Folder(folder_name);
    ASSERT_EQ(mkdir((root + "/exec").c_str(), 0700), 0);
    ASSERT_EQ(mkdir((root + "/temp").c_str(), 0700), 0);
  }
  const std::string program = root + "/exec/PROFILE";
  FILE* f = fopen(program.c_str(), "w");
  ASSERT_NE(f, nullptr);
  if (name.empty()) fputs("#!/bin/sh\nexit 0\n", f);
  else fprintf(f, "#!/bin/sh\nprintf '%s\\n' > \"$TEMP/PROFIL\"\n", name.c_str());
  fclose(f);
  ASSERT_EQ(chmod(program.c_str(), 0700), 0);
  snprintf(g_frame.exec_folder, sizeof g_frame.exec_folder, "%s/exec", root.c_str());
  snprintf(g_frame.temp_folder, sizeof g_frame.temp_folder, "%s/temp", root.c_str());
  setenv("TEMP", g_frame.temp_folder, 1);
}
