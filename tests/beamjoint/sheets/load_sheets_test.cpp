// The loads and user-material sheets of beamjoint driven through the event stream, and the
// remembered place of the sheets.
//
// This binary is compiled for code page 850; scripts and screen texts with Greek letters and
// umlauts are UTF-8.
#include "beamjoint/sheets/load_sheets.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <functional>

#include "beamjoint/sheets/member_sheets.h"
#include "common/dialogs/steel_grade_dialogs.h"
#include "tests/beamjoint/sheets/sheets_fixture.h"
#include "tests/support/temp_files.h"

namespace {

using Load_Sheets = Sheet_Test;

struct Loads_Case {
  const char* what;
  int arrangement;
  float start[3];  // γ_M, V_d left, V_d right
  const char8_t* script;
  int result;
  float expected[3];
  const char8_t* shown;  // a text the screen shows, or null
};

TEST_F(Load_Sheets, LoadsAreStoredAbsoluteAndAnAbsentSideKeepsItsValue) {
  const Loads_Case cases[] = {
      {"right only keeps the left load", kRightOnly_16, {1.1f, 150, 100}, u8"V_d (links) = 99\nok\n", 1, {1.1f, 150, 100},
       u8"V_d (links) = 0.00 kN  (inaktiv)"},
      {"left only keeps the right load", kLeftOnly_16, {1.1f, 150, -30}, u8"V_d (links) = 120\nok\n", 1, {1.1f, 120, 30},
       u8"V_d (rechts) = 0.00 kN  (inaktiv)"},
      {"negative load stored absolute", kUnsymmetric_16, {1.1f, 150, 100}, u8"V_d (rechts) = -80\nok\n", 1, {1.1f, 150, 80},
       nullptr},
      {"partial factor as typed", kUnsymmetric_16, {1.1f, 150, 100}, u8"γ_M = 1.35\nok\n", 1, {1.35f, 150, 100}, nullptr},
      {"zero partial factor refused", kUnsymmetric_16, {1.1f, 150, 100}, u8"γ_M = 0\nok\nγ_M = 1.2\nok\n", 1,
       {1.2f, 150, 100}, u8"Der Materialsicherheitsbeiwert muss"},
      {"negative partial factor refused", kUnsymmetric_16, {1.1f, 150, 100}, u8"γ_M = -1.1\nok\nabbruch\n", 0,
       {1.1f, 150, 100}, u8"größer als 0 sein!"},
      {"cancel", kUnsymmetric_16, {1.1f, 150, 100}, u8"V_d (links) = 5\nγ_M = 2\nabbruch\n", 0, {1.1f, 150, 100}, nullptr},
  };
  for (const Loads_Case& c : cases) {
    float loads[3];
    memcpy(loads, c.start, sizeof loads);
    const std::string screen = Run_Dialog(U8(c.script), [&] { return Edit_Loads_16(loads, c.arrangement); }, c.result);
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(loads[k], c.expected[k]) << c.what << " " << k;
    if (c.shown != nullptr) {
      EXPECT_TRUE(Shows(screen, U8(c.shown))) << c.what << screen;
    }
  }
}

struct Material_Case {
  const char* what;
  int mode;
  float E, G;  // of the entry the mode chooses
  const char8_t* script;
  int result;
  float main_E, main_G;
  const char8_t* shown;
};

TEST_F(Load_Sheets, UserMaterialTakesOnlyASensiblePairOfModuli) {
  const Material_Case cases[] = {
      {"nu 0.296 accepted", 1, 0, 0, u8"E-Modul = 210000\nSchubmodul = 81000\nStreckgrenze = 300\nok\n", 1, 210000, 81000,
       nullptr},
      {"nu 1.1 refused", 1, 210000, 81000, u8"Schubmodul = 50000\nok\nabbruch\n", 0, 0, 0,
       u8"mechanisch nicht sinnvollen Wert"},
      // no start values: an empty entry opens with zeros, and E 0 gives nu -1
      {"empty entry opens with zeros", 2, 0, 0, u8"Schubmodul = 81000\nok\nabbruch\n", 0, 0, 0, u8"E-Modul = 0.0"},
      {"mode 4 without the thick value", 4, 200000, 80000, u8"ok\n", 1, 200000, 80000, nullptr},
      {"other modes take entry 3", 7, 205000, 80000, u8"ok\n", 1, 205000, 80000, nullptr},
  };
  for (const Material_Case& c : cases) {
    Material_Part part{};
    Material_Entry* entry = c.mode == 1 ? &part.entry1 : c.mode == 7 ? &part.entry3 : &part.entry2;
    entry->E = c.E;
    entry->G = c.G;
    entry->fy_thick = 215;
    const std::string screen = Run_Dialog(U8(c.script), [&] { return Edit_User_Material_16(&part, c.mode); }, c.result);
    EXPECT_FLOAT_EQ(part.main.E, c.main_E) << c.what;
    EXPECT_FLOAT_EQ(part.main.G, c.main_G) << c.what;
    if (c.shown != nullptr) {
      EXPECT_TRUE(Shows(screen, U8(c.shown))) << c.what << screen;
    }
    EXPECT_EQ(Shows(screen, "Streckgrenze (t>40)"), c.mode != 4) << c.what;
  }
  Material_Part part{};
  part.entry1.E = 210000;
  part.entry1.G = 81000;
  part.entry1.fy = 240;
  part.entry1.fy_thick = 215;
  Run_Dialog("Streckgrenze = 355\nok\n", [&] { return Edit_User_Material_16(&part, 1); }, 1);
  EXPECT_FLOAT_EQ(part.main.fy, 355);
  EXPECT_FLOAT_EQ(part.main.fy_thick, 215);
}

// The steel-grade dialog opens the program's own user-material sheet once it is set.
TEST_F(Load_Sheets, SteelGradeDialogOpensTheProgramsOwnMaterialSheet) {
  Material_Part part{};
  User_Material_Sheet = Edit_User_Material_16;
  const std::string screen = Run_Dialog(U8(u8"Materialkennwerte = ja\n15\nabbruch\nabbruch\n"),
                                        [&] { return Dialog_Steel_Grade(&part); }, 0);
  User_Material_Sheet = Dialog_User_Material;
  EXPECT_TRUE(Shows(screen, "E-Modul = 0.0")) << screen;  // the shared sheet would start at 210000
}

// The corner of the sheet of width x height pixels in a snapshot of `folder`; -1, -1 when none.
std::pair<int, int> Sheet_Corner(const std::string& folder, int width, int height) {
  DIR* dir = opendir(folder.c_str());
  std::string last;
  while (dir != nullptr && (errno = 0, true)) {
    dirent* entry = readdir(dir);
    if (entry == nullptr) break;
    const std::string name = entry->d_name;
    if (name.find(".svg") != std::string::npos && name > last) last = name;
  }
  if (dir != nullptr) closedir(dir);
  const std::string svg = last.empty() ? "" : Read_Whole(folder + "/" + last);
  char tail[64];
  snprintf(tail, sizeof tail, "\" width=\"%d\" height=\"%d\"", width, height);
  const size_t at = svg.find(tail);
  if (at == std::string::npos) return {-1, -1};
  const size_t start = svg.rfind("<rect x=\"", at);
  int x = -1, y = -1;
  if (start == std::string::npos || sscanf(svg.c_str() + start, "<rect x=\"%d\" y=\"%d\"", &x, &y) != 2) return {-1, -1};
  return {x, y};
}

// Every sheet opens centred where it was closed: dragged, then reopened, it stands where the
// drag left it, also after a cancel.
TEST_F(Load_Sheets, SheetsReopenWhereTheyWereClosed) {
  struct Sheet_Case {
    const char* what;
    int width, height;
    std::function<int()> open;
  };
  float loads[3] = {1.1f, 150, 100};
  Nachweis_Record_16 r = Default_Record_16;
  const Sheet_Case cases[] = {
      {"loads", 238, 239, [&] { return Edit_Loads_16(loads, kUnsymmetric_16); }},
      {"beam", 250, 281, [&] { return Edit_Beam_Section_16("Hauptträger", &r.main_beam); }},
      {"bolt layout", 394, 289, [&] { return Edit_Bolt_Layout_16(&r.bolt_layout, 0, kUnsymmetric_16, &r.bolts); }},
  };
  for (const Sheet_Case& c : cases) {
    const auto corner_after = [&](const char* script) {
      const std::string folder = Fresh_Test_Folder("beamjoint_sheet_place");
      setenv("ZORBWIN_SNAPSHOT", folder.c_str(), 1);
      Run_Dialog(script, c.open, 0);
      unsetenv("ZORBWIN_SNAPSHOT");
      return Sheet_Corner(folder, c.width, c.height);  // as it stood when cancelled
    };
    const auto opened = corner_after("abbruch\n");
    corner_after("ziehen 40 -30\nabbruch\n");
    const auto reopened = corner_after("abbruch\n");
    ASSERT_NE(opened.first, -1) << c.what;
    EXPECT_EQ(reopened.first, opened.first + 40) << c.what;
    EXPECT_EQ(reopened.second, opened.second - 30) << c.what;
  }
}

}  // namespace
