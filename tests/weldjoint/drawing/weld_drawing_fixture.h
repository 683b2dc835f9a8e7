// Test support of the connection drawing: a small profile database of its own (the rolled
// sections the drawing reads r2, q and r3 of, T sections among them), a record of given
// dimensions and welds, and the drawing into an output-list file or onto the screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/frame/frame_context.h"
#include "common/steel/profile_file.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/profile_records.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"
#include "weldjoint/drawing/connection_drawing.h"
#include "weldjoint/drawing/drawing_colours.h"
#include "weldjoint/drawing/drawing_profile_values.h"

// One record of the test database: name, height (cm, value 0), r2 and web deduction (cm,
// values 26 and 27), family letter.
struct Test_Profile {
  const char* name;
  float h_cm, r2_cm, q_cm;
  char family;
};

// Sorted by name in byte order, as the database must be.
constexpr Test_Profile kTest_Profiles[] = {
    {"1/2I36", 18.0f, 0.0f, 0.0f, 'T'},     {"1/2IPE200", 10.0f, 0.0f, 0.0f, 'T'},
    {"I200", 20.0f, 0.45f, 1.95f, 'D'},     {"IPE200", 20.0f, 0.0f, 2.05f, 'D'},
    {"L100X10", 10.0f, 0.6f, 0.0f, 'L'},    {"MSH200X100X10", 20.0f, 0.0f, 0.0f, 'M'},
    {"T120", 12.0f, 0.65f, 2.2f, 'T'},      {"T140", 14.0f, 0.75f, 2.5f, 'T'},
    {"T50", 5.0f, 0.3f, 1.0f, 'T'},         {"T80", 8.0f, 0.45f, 1.6f, 'T'},
    {"TB30", 3.0f, 0.2f, 0.6f, 'T'},        {"U300", 30.0f, 0.8f, 3.2f, 'U'},
    {"U320", 32.0f, 0.875f, 3.5f, 'U'},
};

// Writes the test database into a fresh folder and points DATA (and the frame's copy) at it.
inline std::string Use_Test_Database() {
  std::vector<Profile_Record> records;
  for (const Test_Profile& p : kTest_Profiles) {
    Profile_Record record = Test_Profile_Record(p.name, p.family);
    record.values[kPvHeight] = p.h_cm;
    record.values[kPvTipRadius] = p.r2_cm;
    record.values[kPvWebDeduction] = p.q_cm;
    records.push_back(record);
  }
  return Use_Profile_Records("weld_drawing_data", records);
}

// A connection of profile kind `kind` (1..8) with the dimensions h, b, t, s, r (mm), the name of
// a rolled profile, every weld k of length lw[k] and thickness aw, and the all-round flag.
struct Test_Connection {
  int kind;
  int rolled;
  const char* name;
  double h, b, t, s, r;
  double lw[kWelds_27 + 1];
  double aw;
  int all_round;
};

inline void Set_Up_Connection(const Test_Connection& c) {
  g_nachweis_record_27 = Nachweis_Record_27{};
  Nachweis_Record_27& rec = g_nachweis_record_27;
  rec.dim_h = c.h;
  rec.dim_b = c.b;
  rec.dim_tf = c.t;
  rec.dim_tw = c.s;
  rec.dim_r = c.r;
  rec.layout.profile_kind = c.kind - 1;
  rec.layout.rolled = c.rolled;
  snprintf(rec.layout.name, sizeof rec.layout.name, "%s", c.name != nullptr ? c.name : "");
  Profile_Dimensions = {c.h, c.r, c.b, c.t, c.s};
  for (int k = 1; k <= kWelds_27; ++k) {
    Weld_Table_Lw(k) = c.lw[k];
    Weld_Table_Aw(k) = c.lw[k] > 0.0 ? c.aw : 0.0;
  }
  All_Round_Welds_Flag = c.all_round;
  Rolled_Profile_Flag = c.rolled;
}

// The graphic block the drawing appends to an output list (0, 0, 100, 100, style 2, no insets).
inline std::string Draw_Into_List(const Test_Connection& c) {
  Set_Up_Connection(c);
  const std::string path = Fresh_Test_Folder("weld_drawing_list") + "/0001_05.OLI";
  Drawing_OLI_File = fopen(path.c_str(), "wb");
  EXPECT_NE(Drawing_OLI_File, nullptr);
  Draw_Weld_Connection(&g_nachweis_record_27, 0, 0, 100, 100, 2, 0, 0, c.kind, c.rolled, c.name);
  fclose(Drawing_OLI_File);
  Drawing_OLI_File = nullptr;
  return Read_Whole(path);
}
