// Test support: the fixture of tests that look at sheets as the snapshots draw them. Each test
// has a quiet layer, a fresh snapshot folder of its own and the sheets started and ended around it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zw_internal.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"

class Sheet_Snapshot_Fixture : public testing::Test {
 protected:
  // `name` names the snapshot folder (below the tests' scratch folder).
  explicit Sheet_Snapshot_Fixture(const char* name) : name_(name) {}

  std::string folder;

  void SetUp() override {
    setenv("ZORBWIN_QUIET", "1", 1);
    folder = Fresh_Test_Folder(name_);
    setenv("ZORBWIN_SNAPSHOT", folder.c_str(), 1);
    Init_Grafik_Mode_();
    Init_Prop_Sheets_();
    pxCls_();
  }
  void TearDown() override {
    Exit_Prop_Sheets_();
    unsetenv("ZORBWIN_SNAPSHOT");
    unsetenv("ZORBWIN_QUIET");
  }
  // The screen written now, as SVG text.
  std::string Snapshot() {
    zw_snapshot();
    return Newest_Snapshot(folder);
  }

 private:
  const char* name_;
};
