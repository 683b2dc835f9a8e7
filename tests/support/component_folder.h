// Test support: a fresh component folder as the current folder, with the frame context of
// component 0001 set as start-up sets it, the window layer quiet and the build tree's DATA.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "tests/support/test_folder.h"

class Component_Folder_Test : public testing::Test {
 protected:
  // Enters a fresh folder named after `name` for the given process number and position.
  void Enter_Component_Folder(const char* name, int process_number, const char* position_number,
                              const char* position_text) {
    setenv("ZORBWIN_QUIET", "1", 1);
    setenv("ZORBWIN_EVENTS", "/dev/null", 1);
    setenv("DATA", ZORB_BUILD_DIR "/data", 1);
    snprintf(g_frame.data_folder, sizeof g_frame.data_folder, "%s/data", ZORB_BUILD_DIR);
    unsetenv("EXEC");  // no version text in the header
    folder_ = Fresh_Test_Folder(name);
    ASSERT_NE(getcwd(old_folder_, sizeof old_folder_), nullptr);
    ASSERT_EQ(chdir(folder_.c_str()), 0);
    Set_File_Prefix("0001");
    snprintf(g_frame.component_id, sizeof g_frame.component_id, "0001");
    snprintf(g_frame.inp_suffix, sizeof g_frame.inp_suffix, "_%02d.INP", process_number);
    snprintf(g_frame.oli_suffix, sizeof g_frame.oli_suffix, "_%02d.OLI", process_number);
    snprintf(g_frame.err_suffix, sizeof g_frame.err_suffix, "_%02d.ERR", process_number);
    snprintf(g_frame.erg_suffix, sizeof g_frame.erg_suffix, "_%02d.ERG", process_number);
    snprintf(g_frame.txt_suffix, sizeof g_frame.txt_suffix, "_%02d.TXT", process_number);
    memset(g_frame.position_text, 0, sizeof g_frame.position_text);
    snprintf(g_frame.position_text, kPositionNumberSize, "%s", position_number);
    snprintf(g_frame.position_text + kPositionTextStart, kPositionTextSize - kPositionTextStart, "%s",
             position_text);
  }
  void TearDown() override {
    if (old_folder_[0] != '\0') {
      EXPECT_EQ(chdir(old_folder_), 0);
    }
  }
  std::string folder_;
  char old_folder_[4096] = "";
};
