// Test support of the weld check: a component folder with the build tree's profile database, a
// connection of given kind, dimensions, welds and loads, drawn first as the main loop does, and
// the check with its error lines.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/zorbwin/zorbwin.h"
#include "tests/support/component_folder.h"
#include "tests/support/temp_files.h"
#include "weldjoint/check/weld_check.h"
#include "weldjoint/drawing/connection_drawing.h"

// A connection: kind 1..8, rolled flag and name, dimensions h, b, tf, tw, r (mm), arrangement
// (1 single welds, 2 all-round), calculation mode, a_w of the whole connection, the eight weld
// lengths with one thickness for the welds that have a length.
struct Check_Connection {
  int kind;
  int rolled;
  const char* name;
  double h, b, tf, tw, r;
  int arrangement;
  int mode;
  double aw_start;
  double lw[kWelds_27 + 1];
  double aw;
};

// S275 for profile and welds, γ_M 1.1, no loads, end plate 20 mm, no end craters.
inline Nachweis_Record_27 Make_Record(const Check_Connection& c) {
  Nachweis_Record_27 r{};
  snprintf(r.profile_name, sizeof r.profile_name, "%-16s", c.name);
  r.dim_h = c.h, r.dim_b = c.b, r.dim_tf = c.tf, r.dim_tw = c.tw, r.dim_r = c.r;
  r.grade_profile = r.grade_weld = 6;
  r.gamma_M = 1.1f;
  Weld_Layout_Block& l = r.layout;
  l.profile_kind = c.kind - 1;
  l.rolled = c.rolled;
  snprintf(l.name, sizeof l.name, "%s", c.name);
  l.h = static_cast<float>(c.h), l.b = static_cast<float>(c.b), l.tf = static_cast<float>(c.tf);
  l.tw = static_cast<float>(c.tw), l.r = static_cast<float>(c.r);
  l.weld_arrangement = c.arrangement;
  l.end_craters = 2;
  l.calc_mode = c.mode;
  l.plate_thickness = 20.0f;
  l.aw_start = static_cast<float>(c.aw_start);
  for (int k = 1; k <= kWelds_27; ++k) {
    l.lw[k] = static_cast<float>(c.lw[k]);
    l.aw[k] = c.lw[k] > 0.0 ? static_cast<float>(c.aw) : 0.0f;
  }
  r.layout_saved = l;
  return r;
}

// Fills the weld table and the layout flags from the record and draws it, as the main loop does
// before every check.
inline void Draw_Record(Nachweis_Record_27* r) {
  const Weld_Layout_Block& l = r->layout;
  for (int k = 1; k <= kWelds_27; ++k) {
    Weld_Table_Lw(k) = l.lw[k];
    Weld_Table_Aw(k) = l.aw[k];
  }
  All_Round_Welds_Flag = l.weld_arrangement == 2 ? 1 : 0;
  Rolled_Profile_Flag = l.rolled;
  Profile_Dimensions = {r->dim_h, r->dim_r, r->dim_b, r->dim_tf, r->dim_tw};
  Drawing_OLI_File = nullptr;
  Draw_Weld_Connection(r, 0, 0, 400, 400, 2, 0, 0, l.profile_kind + 1, l.rolled, l.name);
}

// The check's result and the text of its error file.
struct Check_Run {
  int result;
  std::string errors;
};
inline Check_Run Run_Check(Nachweis_Record_27* r) {
  FILE* error_file = tmpfile();
  Check_Run run{Nachweis_27(r, error_file, error_file), ""};
  run.errors = Contents(error_file);
  fclose(error_file);
  return run;
}
inline Check_Run Draw_And_Check(Nachweis_Record_27* r) {
  Draw_Record(r);
  return Run_Check(r);
}

class Weld_Check_Test : public Component_Folder_Test {
 protected:
  static void SetUpTestSuite() {
    setenv("ZORBWIN_QUIET", "1", 1);
    Init_Grafik_Mode_();
  }
  void SetUp() override { Enter_Component_Folder("weld_check", 5, "1", "Kehlnahtanschluss"); }
};
