// Test support for the proof types of typcheck: the fixture files of a proof type, the driver
// run in a fresh component folder with the start-up's toolbar, a record written to and read from
// text, and an output list compared with its reviewed one.
#pragma once

#include "tests/support/list_compare.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "common/frame/frame_context.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/component_folder.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"

// The file `name` of the fixture folder tests/fixtures/<folder>/.
inline std::string Proof_Type_Fixture(const char* folder, const char* name) {
  return std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/" + folder + "/" + name;
}

// --- driver -------------------------------------------------------------------------------------

// A fresh component folder for the module driver of a proof type, with the toolbar the start-up
// would have shown. A run that waits for ever ends the test by its alarm.
class Proof_Type_Driver_Test : public Component_Folder_Test {
 protected:
  // The SetUp of a driver test: the folder named after `name` for component 0001 with the given
  // process number and position, no proof type chosen yet.
  void Enter_Driver_Folder(const char* name, int process_number, const char* position_number,
                           const char* position_text, unsigned alarm_seconds = 60) {
    alarm(alarm_seconds);
    Enter_Component_Folder(name, process_number, position_number, position_text);
    g_frame.current_proof_type = 0;
  }
  void TearDown() override {
    alarm(0);
    unsetenv("ZORBWIN_SNAPSHOT");
    Exit_Prop_Sheets_();
    Component_Folder_Test::TearDown();
  }

  // The toolbar as the start-up shows it; the driver removes it when the user ends.
  static void Define_Toolbar() {
    Define_Prop_Sheet_(0, 0, _NPIXEL_X - 1, 40, 0, 0, "", 0, 0);
    for (int id = 1; id <= 8; ++id) {
      g_frame.toolbar_buttons[id - 1] =
          Add_Single_Button_to_PS_(10 + 40 * id, 5, 1, id, nullptr, nullptr, 0);
    }
  }

  // Runs `driver` (Run_Nachweis_<n>) on the event script and returns what it returned. With
  // `screen` the screen text it showed goes there; without, the window layer stays quiet.
  static int Run_Driver(int (*driver)(), const std::string& script,
                        std::string* screen = nullptr) {
    Define_Toolbar();
    Use_Event_Script(script);
    if (screen == nullptr) {
      setenv("ZORBWIN_QUIET", "1", 1);
      return driver();
    }
    testing::internal::CaptureStdout();
    const int result = driver();
    *screen = testing::internal::GetCapturedStdout();
    return result;
  }

  // Puts the fixture file `path` into the folder as the component's input file `inp_name`.
  void Put_Input_File(const std::string& path, const char* inp_name = "0001_05.INP") {
    const std::string text = Read_Whole(path);
    ASSERT_FALSE(text.empty()) << path;
    FILE* file = fopen((folder_ + "/" + inp_name).c_str(), "wb");
    ASSERT_NE(file, nullptr);
    fwrite(text.data(), 1, text.size(), file);
    fclose(file);
  }
};

// --- record -------------------------------------------------------------------------------------

// Record tests: the window layer quiet and without input, so that a box only shows.
class Proof_Type_Record_Test : public testing::Test {
 protected:
  void SetUp() override {
    setenv("ZORBWIN_QUIET", "1", 1);
    setenv("ZORBWIN_EVENTS", "/dev/null", 1);
  }
};

// The input-file text `write` (Write_Record_<n>) gives for `record`; the writer must succeed.
template <typename Record>
std::string Written_Record(int (*write)(FILE*, const Record*), const Record& record) {
  FILE* file = tmpfile();
  EXPECT_EQ(write(file, &record), 0);
  std::string text = Contents(file);
  fclose(file);
  return text;
}

// Reads `text` with `read` (Read_Record_<n>) into a fresh copy of `defaults`; returns the status
// and, with `rest`, what the reader left of the text.
template <typename Record>
int Read_Record_Text(int (*read)(FILE*, Record*), const Record& defaults, const std::string& text,
                     Record* record, std::string* rest = nullptr) {
  *record = defaults;
  FILE* file = File_With(text);
  const int status = read(file, record);
  if (rest != nullptr) *rest = Rest_Of(file);
  fclose(file);
  return status;
}

// --- output list --------------------------------------------------------------------------------

// Expects `list` to be byte for byte the reviewed list at `golden_path`. A list that differs is
// written to the test's temporary folder as `actual_name`, so that it can be looked at.
inline void Expect_Bytes_Of_Reviewed_List(const std::string& list, const std::string& golden_path,
                                 const std::string& actual_name) {
  const std::string golden = Read_Whole(golden_path);
  if (list == golden && !golden.empty()) return;
  if (Updating_Reviewed_Lists()) {
    EXPECT_TRUE(Write_Reviewed_Copy(golden_path, list)) << golden_path;
    printf("reviewed list written anew: %s\n", golden_path.c_str());
    return;
  }
  EXPECT_FALSE(golden.empty()) << golden_path;
  const std::string actual = testing::TempDir() + actual_name;
  FILE* file = fopen(actual.c_str(), "wb");
  if (file != nullptr) {
    fwrite(list.data(), 1, list.size(), file);
    fclose(file);
  }
  ADD_FAILURE() << "the list differs from the reviewed one; it was written to " << actual;
}

// The record of the input file at `path`, read with `read` (Read_Record_<n>) into a copy of
// `defaults` as the driver reads it; the file must be there and read without a fault.
template <typename Record>
Record Read_Record_File(int (*read)(FILE*, Record*), const Record& defaults,
                        const std::string& path) {
  Record record = defaults;
  FILE* file = fopen(path.c_str(), "r");
  EXPECT_NE(file, nullptr) << path;
  if (file == nullptr) return record;
  EXPECT_EQ(read(file, &record), 0) << path;
  fclose(file);
  return record;
}
