// The weld layout rules of the eight profile kinds, and the geometry dialog driven through the
// event stream: how it opens a saved layout, what each change does to the weld fields, what OK
// stores and checks and what cancel gives back.
//
// This binary is compiled for code page 850; the screen text is UTF-8, so the texts looked for
// on the screen are written as u8 literals.
#include "weldjoint/geometry/geometry_dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <sstream>
#include <string>

#include "platform/zorbwin/zorbwin.h"
#include "tests/support/component_folder.h"
#include "tests/support/event_script.h"
#include "tests/weldjoint/drawing/weld_drawing_fixture.h"
#include "weldjoint/check/weld_check.h"
#include "weldjoint/drawing/connection_drawing.h"
#include "weldjoint/drawing/drawing_colours.h"
#include "weldjoint/geometry/weld_layout_rules.h"

namespace {

using Welds = std::array<double, kWelds_27>;  // welds 1..8

std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }
bool Shows(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }

// --- the layout rules ------------------------------------------------------------------------

class Weld_Layout_Rules : public testing::Test {
 protected:
  void SetUp() override {
    setenv("ZORBWIN_QUIET", "1", 1);
    Use_Test_Database();
    g_nachweis_record_27 = Nachweis_Record_27{};
    memset(Weld_Dimension_Table, 0, sizeof Weld_Dimension_Table);
    Rolled_Profile_Flag = 0;
  }
};

struct Available_Case {
  const char* name;
  int kind, rolled;
  const char* profile;
  double h, r, b, tf, tw;
  Welds expected;
};

// The available lengths run along the whole free edge of each weld: flange width, outstand
// (b - tw - 2 r) / 2, free web depth; the database adds a channel's and an angle's tip radius,
// a channel's web deduction and the web of an I section with sloped flanges.
TEST_F(Weld_Layout_Rules, AvailableLengthsPerKind) {
  const Available_Case cases[] = {
      {"rolled I", kKind_I_27, 1, "IPE200", 300, 15, 150, 10.7, 7.1, {150, 56.45, 56.45, 248.6, 248.6, 56.45, 56.45, 150}},
      {"plate girder I", kKind_I_27, 0, "BT300", 300, 0, 150, 10.7, 7.1, {150, 71.45, 71.45, 278.6, 278.6, 71.45, 71.45, 150}},
      // I200 has sloped flanges: its web welds end where the root fillet does, h - 2 q (q 19.5)
      {"rolled I, sloped flanges", kKind_I_27, 1, "I200", 200, 7.5, 90, 11.3, 7.5, {90, 33.75, 33.75, 161, 161, 33.75, 33.75, 90}},
      {"rolled MSH", kKind_MSH_27, 1, "MSH200X100X10", 100, 0, 100, 10, 10, {70, 70, 70, 70, 0, 0, 0, 0}},
      {"MSH by dimensions", kKind_MSH_27, 0, "MSH", 200, 0, 100, 8, 8, {100, 200, 200, 100, 0, 0, 0, 0}},
      // U300: r2 8 mm, web deduction 32 mm
      {"rolled U", kKind_U_27, 1, "U300", 300, 16, 100, 16, 10, {100, 66, 300, 236, 66, 100, 0, 0}},
      {"T by dimensions", kKind_T_27, 0, "T", 150, 0, 150, 12, 10, {150, 70, 70, 138, 138, 0, 0, 0}},
      // L100X10: r2 6 mm off the inner lengths of both legs
      {"rolled angle", kKind_Angle_27, 1, "L100X10", 100, 12, 100, 10, 10, {100, 72, 72, 100, 0, 0, 0, 0}},
      {"angle by dimensions", kKind_Angle_27, 0, "L", 100, 0, 80, 8, 8, {100, 92, 72, 80, 0, 0, 0, 0}},
      {"round tube", kKind_Tube_27, 0, "R", 100, 0, 100, 0, 5, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"flat steel", kKind_Flat_27, 0, "", 200, 0, 0, 20, 0, {20, 200, 200, 20, 0, 0, 0, 0}},
      {"round steel", kKind_Round_27, 0, "Rundstahl", 20, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Available_Case& c : cases) {
    Profile_Dimensions = {c.h, c.r, c.b, c.tf, c.tw};
    for (int k = 1; k <= kWelds_27; ++k) Weld_Table_Aw(k) = 4.0;
    double L[kWelds_27 + 1];
    for (double& l : L) l = -1.0;
    Compute_Available_Weld_Lengths(c.kind, c.profile, c.rolled, L);
    EXPECT_EQ(L[0], -1.0) << c.name;
    for (int k = 1; k <= kWelds_27; ++k) {
      EXPECT_NEAR(L[k], c.expected[k - 1], 1e-5) << c.name << ", weld " << k;
      EXPECT_FLOAT_EQ(g_nachweis_record_27.layout.layout_aux_3[k - 1], static_cast<float>(c.expected[k - 1])) << c.name;
    }
    // a flat bar has no welds 5 to 8, round steel no single weld at all
    const int first_cleared = c.kind == kKind_Flat_27 ? 5 : c.kind == kKind_Round_27 ? 1 : kWelds_27 + 1;
    for (int k = 1; k <= kWelds_27; ++k) EXPECT_EQ(Weld_Table_Aw(k), k >= first_cleared ? 0.0 : 4.0) << c.name << " " << k;
  }
}

struct Limit_Case {
  const char* name;
  int kind, rolled_flag;
  double h, r, b, tf, tw;
  Welds lengths, expected;
};

// Each length is cut to the free edge of its weld (a length equal to its limit stays); welds the
// kind lacks become 0 together with their thickness in the table; round sections keep theirs.
TEST_F(Weld_Layout_Rules, LengthsAreCutToWhatTheProfileAllows) {
  const Limit_Case cases[] = {
      {"I", kKind_I_27, 1, 300, 15, 150, 10.7, 7.1, {200, 56.45, 60, 300, 100, 10, 80, 150},
       {150, 56.45, 56.45, 248.6, 100, 10, 56.45, 150}},
      {"rolled MSH", kKind_MSH_27, 1, 100, 0, 100, 10, 10, {100, 60, 100, 100, 50, 50, 50, 50}, {70, 60, 70, 70, 0, 0, 0, 0}},
      {"MSH by dimensions", kKind_MSH_27, 0, 100, 0, 100, 10, 10, {100, 60, 100, 100, 50, 50, 50, 50},
       {100, 60, 100, 100, 0, 0, 0, 0}},
      {"T", kKind_T_27, 0, 150, 0, 150, 12, 10, {200, 80, 60, 150, 100, 50, 50, 50}, {150, 70, 60, 138, 100, 0, 0, 0}},
      {"round tube", kKind_Tube_27, 0, 100, 0, 100, 0, 5, {300, 300, 0, 0, 0, 0, 0, 0}, {300, 300, 0, 0, 0, 0, 0, 0}},
  };
  for (const Limit_Case& c : cases) {
    Profile_Dimensions = {c.h, c.r, c.b, c.tf, c.tw};
    Rolled_Profile_Flag = c.rolled_flag;
    for (int k = 1; k <= kWelds_27; ++k) {
      Weld_Table_Aw(k) = 4.0;
      g_nachweis_record_27.layout.lw[k] = -1.0f;
    }
    double l[kWelds_27 + 1] = {}, out[kWelds_27 + 1] = {};
    for (int k = 1; k <= kWelds_27; ++k) l[k] = c.lengths[k - 1];
    Limit_Weld_Lengths(c.kind, l, out);
    const bool round = c.kind == kKind_Tube_27;
    for (int k = 1; k <= kWelds_27; ++k) {
      EXPECT_NEAR(out[k], c.expected[k - 1], 1e-9) << c.name << ", weld " << k;
      EXPECT_NEAR(Weld_Table_Lw(k), c.expected[k - 1], 1e-9) << c.name << ", weld " << k;
      EXPECT_FLOAT_EQ(g_nachweis_record_27.layout.lw[k], round ? -1.0f : static_cast<float>(c.expected[k - 1])) << c.name;
      EXPECT_EQ(Weld_Table_Aw(k), c.kind == kKind_MSH_27 && k >= 5 ? 0.0 : 4.0) << c.name << ", weld " << k;
    }
  }
  // the limits are applied in place too
  Profile_Dimensions = {300, 15, 150, 10.7, 7.1};
  double l[kWelds_27 + 1] = {0, 200, 150};
  Limit_Weld_Lengths(kKind_I_27, l, l);
  EXPECT_EQ(l[1], 150.0);
}

struct Preset_Case {
  const char* name;
  int kind1;
  int force;
  Welds before, expected;
};

TEST_F(Weld_Layout_Rules, PresetFillsTheWeldsOfTheKind) {
  const Welds zero{}, thin{0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05}, four{4, 4, 4, 4, 4, 4, 4, 4};
  const Preset_Case cases[] = {
      {"T, forced", 4, 1, four, {3, 3, 3, 3, 3, 0, 0, 0}},
      {"I, all but empty (sum 0.4)", 1, -1, thin, thin},
      {"I, empty", 1, -1, zero, {3, 3, 3, 3, 3, 3, 3, 3}},
      {"I, forced", 1, 1, four, {3, 3, 3, 3, 3, 3, 3, 3}},
      {"MSH, empty", 2, -1, zero, {3, 3, 3, 3, 0, 0, 0, 0}},
      {"U, filled, keeps its six", 3, -1, four, {4, 4, 4, 4, 4, 4, 0, 0}},
      {"angle, forced", 5, 1, zero, {3, 3, 3, 3, 0, 0, 0, 0}},
      {"tube, forced", 6, 1, four, zero},
      {"flat, empty", 7, -1, zero, {3, 3, 3, 3, 0, 0, 0, 0}},
      {"round steel", 8, 1, four, zero},
      {"kind past the table", 9, 1, four, zero},
  };
  for (const Preset_Case& c : cases) {
    double t[kWelds_27 + 1] = {-1.0};
    for (int k = 1; k <= kWelds_27; ++k) t[k] = c.before[k - 1];
    Preset_Weld_Thicknesses(c.kind1, 3.0, t, c.force);
    EXPECT_EQ(t[0], -1.0) << c.name;
    for (int k = 1; k <= kWelds_27; ++k) EXPECT_EQ(t[k], c.expected[k - 1]) << c.name << ", weld " << k;
  }
}

// The fields of the welds a kind has are active, the others inactive; an angle keeps only four
// lengths.
TEST_F(Weld_Layout_Rules, WeldFieldsFollowTheKind) {
  Define_Prop_Sheet_(0, 0, 400, 200, 0, 0, "Felder", 0, 0);
  double values[kWelds_27 + 1] = {};
  int fields[kWelds_27 + 1] = {0};
  for (int k = 1; k <= kWelds_27; ++k) fields[k] = Add_Float_to_PS_(10 + 40 * k, 20, 5, "%5.1f", 1, 0, &values[k]);
  const int welds_of_kind[kProfile_Kinds_27 + 1] = {8, 4, 6, 5, 4, 0, 4, 0, 8};  // the last: a kind past the table
  for (int kind = 0; kind <= kProfile_Kinds_27; ++kind) {
    Set_Weld_Fields_Activity(fields, -2);
    Activate_Weld_Fields_By_Kind(fields, kind);
    for (int k = 1; k <= kWelds_27; ++k)
      EXPECT_EQ(Change_Activity_PS_(fields[k], k <= welds_of_kind[kind] ? 1 : -1), fields[k]);
  }
  Undefine_Prop_Sheet_();

  double l[kWelds_27 + 1] = {9, 1, 2, 3, 4, 5, 6, 7, 8};
  Clear_Extra_Angle_Lengths(kKind_T_27, l);
  EXPECT_EQ(l[5], 5.0);
  Clear_Extra_Angle_Lengths(kKind_Angle_27, l);
  const double expected[kWelds_27 + 1] = {9, 1, 2, 3, 4, 0, 0, 0, 0};
  for (int k = 0; k <= kWelds_27; ++k) EXPECT_EQ(l[k], expected[k]) << k;
}

// --- the dialog ------------------------------------------------------------------------------

// A saved layout for the dialog to open.
struct Saved_Layout {
  int kind, rolled;
  const char* profile;
  double h, b, tf, tw, r;
  int mode, arrangement, craters;
  double plate, aw_start;
  Welds lw, aw;
};

class Geometry_Dialog_Run : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("geometry_dialog", 5, "1", "Anschluss");
    g_nachweis_record_27 = kDefault_Record_27;
    memset(Weld_Dimension_Table, 0, sizeof Weld_Dimension_Table);
    Weld_Check_Status = Weld_Check_Status_27{};
  }
  void Save(const Saved_Layout& s) {
    Nachweis_Record_27& r = g_nachweis_record_27;
    snprintf(r.profile_name, sizeof r.profile_name, "%-16s", s.profile);
    snprintf(r.profile_name_2, sizeof r.profile_name_2, "%s", s.profile);
    r.dim_h = s.h;
    r.dim_b = s.b;
    r.dim_tf = s.tf;
    r.dim_tw = s.tw;
    r.dim_r = s.r;
    Weld_Layout_Block& l = r.layout_saved;
    l = Weld_Layout_Block{};
    l.profile_kind = s.kind;
    l.rolled = s.rolled;
    snprintf(l.name, sizeof l.name, "%s", r.profile_name);
    l.h = static_cast<float>(s.h);
    l.b = static_cast<float>(s.b);
    l.tf = static_cast<float>(s.tf);
    l.tw = static_cast<float>(s.tw);
    l.r = static_cast<float>(s.r);
    l.calc_mode = s.mode;
    l.weld_arrangement = s.arrangement;
    l.end_craters = s.craters;
    l.plate_thickness = static_cast<float>(s.plate);
    l.aw_start = static_cast<float>(s.aw_start);
    for (int k = 1; k <= kWelds_27; ++k) {
      l.lw[k] = static_cast<float>(s.lw[k - 1]);
      l.aw[k] = static_cast<float>(s.aw[k - 1]);
    }
    r.layout = l;
    Profile_Series_Letter = r.profile_name[0];
    All_Round_Welds_Flag = s.arrangement == 2 ? 1 : 0;
  }
  std::string Run(const std::string& script, int expected) {
    return Run_Dialog(script, [] { return Edit_Geometry_27(&g_nachweis_record_27); }, expected);
  }
};

// The last printed state of the geometry sheet.
std::string Last_Sheet(const std::string& screen) {
  const std::string title = U8(u8"=== Schweißverbindungen ===");
  const size_t at = screen.rfind(title);
  if (at == std::string::npos) return "";
  const size_t end = screen.find("\n===", at + title.size());
  return screen.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The line of the element labelled `label` ("aw_1", "umlaufend"), empty when there is none.
std::string Element(const std::string& sheet, const std::string& label) {
  std::istringstream lines(sheet);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("  [", 0) != 0) continue;
    const size_t kind = line.find("] ");
    if (kind == std::string::npos || line.size() < kind + 10) continue;
    if (line.compare(kind + 10, label.size() + 3, label + " = ") == 0) return line;
  }
  return "";
}
bool Inactive(const std::string& line) { return line.size() >= 9 && line.compare(line.size() - 9, 9, "(inaktiv)") == 0; }
std::string Value(const std::string& sheet, const std::string& label) {
  const std::string line = Element(sheet, label);
  const size_t at = line.find(" = ");
  if (at == std::string::npos) return "(kein Element)";
  const size_t end = line.find(' ', at + 3);
  return line.substr(at + 3, end == std::string::npos ? std::string::npos : end - at - 3);
}
std::string Trimmed(const char* text) {
  std::string t = text;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}
std::string Weld(const char* what, int k) { return std::string(what) + "_" + std::to_string(k); }

const Saved_Layout kGirder = {kKind_I_27, 0, "BT300", 300, 200, 15, 10, 0, 0, 1, 1, 20, 4,
                              {200, 90, 90, 270, 270, 90, 90, 200}, {5, 5, 5, 5, 5, 5, 5, 5}};

// A tube saved with single welds opens with its all-round weld: no single weld can be edited.
TEST_F(Geometry_Dialog_Run, ASavedTubeOpensWithItsAllRoundWeld) {
  Save({kKind_Tube_27, 0, "Rohr", 100, 100, 0, 5, 0, 0, 1, 1, 20, 4, {}, {}});
  const std::string sheet = Last_Sheet(Run("abbruch\n", 0));
  EXPECT_EQ(Value(sheet, "umlaufend"), "(x)") << sheet;
  EXPECT_TRUE(Inactive(Element(sheet, U8(u8"Einzelnähte")))) << sheet;
  EXPECT_EQ(Value(sheet, "nicht vorhanden"), "(x)");
  EXPECT_TRUE(Inactive(Element(sheet, "vorhanden")));
  EXPECT_FALSE(Inactive(Element(sheet, "aw"))) << sheet;
  for (int k = 1; k <= kWelds_27; ++k) {
    EXPECT_TRUE(Inactive(Element(sheet, Weld("aw", k)))) << k << "\n" << sheet;
    EXPECT_TRUE(Inactive(Element(sheet, Weld("lw", k)))) << k;
  }
  EXPECT_TRUE(Inactive(Element(sheet, "a_w")));  // the preset
}

// Choosing another kind and cancelling its profile sheet keeps kind, name and family letter:
// "Profil" then reads the rolled I section as before. The next weld edit takes the available
// lengths, because the new profile stays announced.
TEST_F(Geometry_Dialog_Run, ACancelledProfileSheetKeepsKindNameAndLetter) {
  Save({kKind_I_27, 1, "HE200A", 190, 200, 10, 6.5, 18, 0, 1, 1, 20, 4, {100, 60, 60, 100, 100, 60, 60, 100},
        {4, 4, 4, 4, 4, 4, 4, 4}});
  const std::string screen = Run(U8(u8"Profiltyp: = 1\nabbruch\naw_1 = 5\n10\nok\nok\n"), 1);
  EXPECT_TRUE(Shows(screen, "MSH100X100X10.0")) << screen;  // the MSH sheet opened with its default name
  EXPECT_FALSE(Shows(screen, "Erwarte")) << screen;         // HE200A is still read as a double-T section
  EXPECT_EQ(g_nachweis_record_27.layout_saved.profile_kind, kKind_I_27);
  EXPECT_EQ(Trimmed(g_nachweis_record_27.layout_saved.name), "HE200A");
  EXPECT_EQ(Trimmed(Profile_Name_Buffer), "HE200A");
  EXPECT_EQ(Profile_Series_Letter, 'H');
  // after the cancelled sheet the weld edit took the available lengths of the HE200A
  EXPECT_FLOAT_EQ(g_nachweis_record_27.layout_saved.lw[1], 200.0f);
  EXPECT_FLOAT_EQ(g_nachweis_record_27.layout_saved.lw[4], 134.0f);  // 190 - 2 x 10 - 2 x 18
  EXPECT_FLOAT_EQ(g_nachweis_record_27.layout_saved.aw[1], 5.0f) << screen;
}

// "umlaufend": the all-round thickness goes into every single weld, then the all-round field
// starts at 2 mm; end craters become "nicht vorhanden".
TEST_F(Geometry_Dialog_Run, SwitchingToAllRoundCopiesAwIntoTheSingleWelds) {
  Saved_Layout girder = kGirder;
  girder.aw_start = 5.5;
  girder.aw = {4, 4, 4, 4, 4, 4, 4, 4};
  Save(girder);
  const std::string sheet = Last_Sheet(Run("umlaufend =\nabbruch\n", 0));
  EXPECT_EQ(Value(sheet, "aw"), "2.0") << sheet;
  for (int k = 1; k <= kWelds_27; ++k) {
    EXPECT_EQ(Value(sheet, Weld("aw", k)), "5.5") << k << "\n" << sheet;
    EXPECT_TRUE(Inactive(Element(sheet, Weld("aw", k)))) << k;
  }
  EXPECT_EQ(Value(sheet, "nicht vorhanden"), "(x)");
  EXPECT_TRUE(Inactive(Element(sheet, "vorhanden")));
  // the lengths are the available ones: the whole edges of the plate girder
  EXPECT_EQ(Value(sheet, "lw_2"), "95.0");
  EXPECT_EQ(Value(sheet, "lw_4"), "270.0");
}

// An all-round weld above 30 mm records message 2 and lights the message button; 30 mm does
// not.
TEST_F(Geometry_Dialog_Run, AnAllRoundWeldAbove30mmRecordsMessage2) {
  Saved_Layout girder = kGirder;
  girder.arrangement = 2;
  girder.craters = 2;
  for (const double aw : {30.5, 30.0}) {
    Save(girder);
    const std::string screen = Run("aw = " + std::to_string(aw) + "\nabbruch\n", 0);
    const bool too_thick = aw > 30.0;
    EXPECT_EQ(Geometry_Message_List.count, too_thick ? 1 : 0) << aw;
    if (too_thick) {
      EXPECT_EQ(Geometry_Message_List.numbers[0], 2);
    }
    const std::string sheet = Last_Sheet(screen);
    const size_t button = sheet.find("Knopf 20: Fehlermeldungen / und Warnungen");
    ASSERT_NE(button, std::string::npos) << sheet;
    EXPECT_EQ(sheet.compare(sheet.find('\n', button) - 9, 9, "(inaktiv)") == 0, !too_thick) << aw << "\n" << sheet;
  }
}

struct Confirm_Case {
  const char* name;
  int kind, mode, arrangement;
  double aw_start;
  Welds lw, aw;
  bool sections_box, lengths_box, two_welds_box, aw_box;
  Welds stored_lw, stored_aw;
};

// OK stores the welds with a cross-section (a_w l_w at least 0.01 mm²) and shows the boxes of
// the checks, each marking the input as unusable for the weld check.
TEST_F(Geometry_Dialog_Run, ConfirmStoresPresentWeldsAndChecksTheLayout) {
  const Welds none{};
  const Confirm_Case cases[] = {
      {"only weld 1", kKind_I_27, 0, 1, 4, {200, 90, 90, 270, 270, 90, 90, 200}, {4, 0, 0, 0, 0, 0, 0, 0}, false, false, true, false,
       {200, 0, 0, 0, 0, 0, 0, 0}, {4, 0, 0, 0, 0, 0, 0, 0}},
      {"0.5 x 0.01 is absent", kKind_I_27, 0, 1, 4, {0.01, 90, 90, 0, 0, 0, 0, 0}, {0.5, 4, 4, 0, 0, 0, 0, 0}, false, false, false, false,
       {0, 90, 90, 0, 0, 0, 0, 0}, {0, 4, 4, 0, 0, 0, 0, 0}},
      // the opening fills the empty thicknesses with the preset 3 mm: the lengths are missing
      {"nothing in check mode", kKind_I_27, 0, 1, 4, none, none, false, true, true, false, none, none},
      {"tube without a_w", kKind_Tube_27, 0, 2, 0, none, none, true, false, false, true, {}, none},
      // design mode: no box about zero thicknesses or lengths, whatever the welds
      {"nothing in design mode", kKind_I_27, 1, 2, 0, none, none, false, false, false, false, {}, none},
      // the missing all-round thickness counts like the later checks
      {"all round without a_w", kKind_I_27, 0, 2, 0, none, {4, 4, 4, 4, 4, 4, 4, 4}, false, false, false, true, {}, {4, 4, 4, 4, 4, 4, 4, 4}},
  };
  for (const Confirm_Case& c : cases) {
    Saved_Layout girder = kGirder;
    girder.kind = c.kind;
    girder.mode = c.mode;
    girder.arrangement = c.arrangement;
    girder.craters = c.arrangement;
    girder.aw_start = c.aw_start;
    girder.lw = c.lw;
    girder.aw = c.aw;
    Save(girder);
    Weld_Check_Status.max_aw_reached = 1;
    const std::string screen = Run("ok\n", 1);
    EXPECT_EQ(Shows(screen, U8(u8"alle Schweißnahtquerschnitte sind 0.")), c.sections_box) << c.name << "\n" << screen;
    EXPECT_EQ(Shows(screen, U8(u8"alle Schweißnahtlängen sind 0.")), c.lengths_box) << c.name;
    EXPECT_EQ(Shows(screen, U8(u8"kein tragfähiges Nahtbild vorhanden.")), c.two_welds_box) << c.name;
    EXPECT_EQ(Shows(screen, U8(u8"Schweißnahtdicke  aw muß > 0 mm sein!")), c.aw_box) << c.name;
    EXPECT_EQ(Weld_Check_Status.input_error, c.sections_box || c.lengths_box || c.two_welds_box || c.aw_box ? 1 : 0) << c.name;
    EXPECT_EQ(Weld_Check_Status.max_aw_reached, 0) << c.name;
    const Weld_Layout_Block& saved = g_nachweis_record_27.layout_saved;
    EXPECT_EQ(memcmp(&saved, &g_nachweis_record_27.layout, sizeof saved), 0) << c.name;
    if (c.arrangement == 2) continue;  // the all-round weld's lengths are the available ones
    for (int k = 1; k <= kWelds_27; ++k) {
      EXPECT_FLOAT_EQ(saved.lw[k], static_cast<float>(c.stored_lw[k - 1])) << c.name << ", weld " << k;
      EXPECT_FLOAT_EQ(saved.aw[k], static_cast<float>(c.stored_aw[k - 1])) << c.name << ", weld " << k;
    }
  }
}

// The preset fills the welds of the kind with its thickness and their available lengths; in
// design mode its button cannot be pressed and nothing changes.
TEST_F(Geometry_Dialog_Run, PresetFillsTheWeldsOnlyInCheckMode) {
  Save({kKind_T_27, 0, "T", 150, 150, 12, 10, 0, 0, 1, 1, 20, 4, {10, 10, 10, 10, 10, 10, 10, 10}, {1, 1, 1, 1, 1, 1, 1, 1}});
  std::string sheet = Last_Sheet(Run("a_w = 6\n87\nok\n", 1));
  const Welds available = {150, 70, 70, 138, 138, 0, 0, 0};
  for (int k = 1; k <= kWelds_27; ++k) {
    EXPECT_FLOAT_EQ(g_nachweis_record_27.layout_saved.aw[k], k <= 5 ? 6.0f : 0.0f) << k;
    EXPECT_FLOAT_EQ(g_nachweis_record_27.layout_saved.lw[k], static_cast<float>(available[k - 1])) << k;
    EXPECT_EQ(Inactive(Element(sheet, Weld("aw", k))), k > 5) << k << "\n" << sheet;
  }

  Save({kKind_T_27, 0, "T", 150, 150, 12, 10, 0, 1, 2, 2, 20, 4, {10, 10, 10, 10, 10, 10, 10, 10}, {1, 1, 1, 1, 1, 1, 1, 1}});
  const std::string screen = Run("87\nok\n", 1);
  EXPECT_TRUE(Shows(screen, "Knopf 87 ist inaktiv")) << screen;
  for (int k = 1; k <= kWelds_27; ++k) EXPECT_FLOAT_EQ(g_nachweis_record_27.layout_saved.aw[k], k <= 5 ? 1.0f : 0.0f) << k;
  // neither zero box in design mode
  EXPECT_FALSE(Shows(screen, "Achtung, alle"));
}

// Design mode takes the all-round weld; back in check mode the single welds of the kind return.
TEST_F(Geometry_Dialog_Run, ModeSwitchChoosesTheArrangement) {
  Save(kGirder);
  std::string screen = Run("Rechenmodus: = ja\nRechenmodus: = nein\nok\n", 1);
  const size_t first = screen.find(U8(u8"=== Schweißverbindungen ==="));
  const std::string design = Last_Sheet(screen.substr(0, screen.rfind(U8(u8"=== Schweißverbindungen ==="))));
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(Value(design, "umlaufend"), "(x)") << design;
  EXPECT_TRUE(Inactive(Element(design, U8(u8"Einzelnähte"))));
  EXPECT_TRUE(Inactive(Element(design, "aw_1")));
  const std::string check = Last_Sheet(screen);
  EXPECT_EQ(Value(check, U8(u8"Einzelnähte")), "(x)") << check;
  EXPECT_FALSE(Inactive(Element(check, "aw_8")));
  EXPECT_EQ(g_nachweis_record_27.layout_saved.calc_mode, 0);
  EXPECT_EQ(g_nachweis_record_27.layout_saved.weld_arrangement, 1);
  EXPECT_EQ(g_nachweis_record_27.layout_saved.end_craters, 1);
}

// A dragged sheet opens again where the engineer left it.
TEST_F(Geometry_Dialog_Run, ADraggedSheetReopensWhereItWasLeft) {
  Save(kGirder);
  Run("abbruch\n", 0);
  const Sheet_Place before = Geometry_Dialog_Centre;
  ASSERT_TRUE(before.set);
  Run("ziehen 40 -20\nabbruch\n", 0);
  EXPECT_EQ(Geometry_Dialog_Centre.cx, before.cx + 40);
  EXPECT_EQ(Geometry_Dialog_Centre.cy, before.cy - 20);
  Run("abbruch\n", 0);
  EXPECT_EQ(Geometry_Dialog_Centre.cx, before.cx + 40);
  EXPECT_EQ(Geometry_Dialog_Centre.cy, before.cy - 20);
}

// Cancel gives back everything the dialog wrote: the profile input of the record, the working
// layout the weld check reads (also the lengths the weld edits and the profile sheet put into
// it), the lengths of the weld table, the all-round flag and the family letter.
TEST_F(Geometry_Dialog_Run, CancelRestoresTheLayoutFromTheSavedOne) {
  Save(kGirder);
  for (int k = 1; k <= kWelds_27; ++k) Weld_Table_Lw(k) = kGirder.lw[k - 1];
  All_Round_Welds_Flag = 0;
  const Nachweis_Record_27 before = g_nachweis_record_27;
  const std::string screen = Run("lw_1 = 120\n10\nh = 400\nok\nPlattendicke: = 25\numlaufend =\nabbruch\n", 0);
  EXPECT_TRUE(Shows(screen, "=== Profildaten ===")) << screen;
  const Nachweis_Record_27& after = g_nachweis_record_27;
  EXPECT_EQ(memcmp(&after.layout, &before.layout_saved, sizeof after.layout), 0);
  EXPECT_EQ(memcmp(&after.layout_saved, &before.layout_saved, sizeof after.layout), 0);
  EXPECT_EQ(after.dim_h, 300.0);
  EXPECT_STREQ(after.profile_name, before.profile_name);
  EXPECT_STREQ(after.profile_name_2, before.profile_name_2);
  for (int k = 1; k <= kWelds_27; ++k) EXPECT_EQ(Weld_Table_Lw(k), kGirder.lw[k - 1]) << k;
  EXPECT_EQ(All_Round_Welds_Flag, 0);
  EXPECT_EQ(Profile_Series_Letter, 'B');
}

}  // namespace
