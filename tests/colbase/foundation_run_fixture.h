// The fixture of the foundation runs: a record of the default footing, the column-base record
// with factors 1, no offsets and no mortar joint, messages dropped; combinations set as total =
// permanent, the column-base loads that give them, and the summary list of a run.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "colbase/foundation/foundation_record.h"
#include "colbase/foundation/foundation_report.h"
#include "colbase/frame/column_base_record.h"
#include "colbase/frame/message_routing.h"
#include "colbase/frame/program_frame.h"
#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "tests/support/run_program.h"

// A record of one combination with the column-base record's factors at 1 and no offsets.
class Foundation_Run : public ::testing::Test {
 protected:
  void SetUp() override {
    g_column_base_record = kDefault_Column_Base_Record;
    g_column_base_record.block.dx = g_column_base_record.block.dy = 0.0f;
    g_column_base_record.block.t_F = 0.0f;
    g_column_base_record.loads.gamma_G = 1.0;
    for (double& g : g_column_base_record.loads.gamma_F) g = 1.0;
    Set_Message_Mode(kMessage_Drop);
    record = kDefault_Foundation_Record;
  }
  void TearDown() override { Set_Message_Mode(kMessage_Box); }

  // Combination i with the total set and first-order moments equal to the second-order ones.
  void Set_Combination(int i, double N, double H_x, double H_y, double M_x, double M_y) {
    const double set[kSet_Values] = {N, H_x, H_y, M_x, M_y};
    for (int v = 0; v < kSet_Values; ++v) record.loads.total[i][v] = record.loads.permanent[i][v] = set[v];
    record.loads.first_order[i][0] = M_x;
    record.loads.first_order[i][1] = M_y;
    if (record.loads.count < i + 1) record.loads.count = i + 1;
  }

  // The column-base loads that give the record's combinations as the start-up hands them over
  // (factors 1): the totals and first-order moments per combination and one permanent set, that
  // of combination 1, for all of them. The summary prints these loads in its table.
  void Column_Base_Loads_From_Record() {
    Column_Base_Loads& loads = g_column_base_record.loads;
    Foundation_Load_Part& sets = record.loads;
    loads.count = sets.count;
    for (int v = 0; v < kSet_Values; ++v) loads.permanent[v] = sets.permanent[0][v];
    for (int i = 0; i < sets.count; ++i) {
      double* const forces[kSet_Values] = {&loads.N[i], &loads.H_x[i], &loads.H_y[i], &loads.M_x[i], &loads.M_y[i]};
      for (int v = 0; v < kSet_Values; ++v) {
        *forces[v] = sets.total[i][v];
        sets.permanent[i][v] = loads.permanent[v];
      }
      loads.M_x_first[i] = sets.first_order[i][0];
      loads.M_y_first[i] = sets.first_order[i][1];
    }
  }

  // The summary list of a run, written into a folder of the test's own.
  std::string Summary_List(const char* folder_name) {
    const std::string folder = Make_Test_Folder(folder_name);
    Set_File_Prefix((folder + "/0041").c_str());
    snprintf(g_frame.oli_suffix, sizeof g_frame.oli_suffix, "_%02d.OLI", 5);
    snprintf(g_frame.err_suffix, sizeof g_frame.err_suffix, "_%02d.ERR", 5);
    snprintf(g_frame.position_text, sizeof g_frame.position_text, "12");
    snprintf(g_frame.position_text + kPositionTextStart, sizeof g_frame.position_text - kPositionTextStart, "Fundament");
    EXPECT_EQ(Write_OLI_Foundation_Summary(0, &record), 0);
    const std::string list = Read_File(folder + "/0041_05.OLI");
    EXPECT_FALSE(Exists_File(folder + "/0041_05.ERR"));
    Set_File_Prefix(nullptr);
    return list;
  }
  static bool Exists_File(const std::string& path) {
    FILE* f = fopen(path.c_str(), "rb");
    if (f != nullptr) fclose(f);
    return f != nullptr;
  }

  Foundation_Record record;
};
