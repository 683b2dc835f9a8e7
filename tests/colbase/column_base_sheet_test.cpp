// The column-base sheet: the column section (kind table, model building, the shear-key
// outline), the sheet driven through the event stream with its refusals, warnings, the import
// of a section and the shear-key profile, the plan-view sketch and the footing's material
// dialog.
//
// This binary is compiled for code page 850; the screen text is UTF-8, so the texts looked for
// on the screen are written as u8 literals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "colbase/foundation/foundation_material_dialog.h"
#include "colbase/frame/column_base_dialog.h"
#include "colbase/frame/column_base_record.h"
#include "colbase/frame/column_section.h"
#include "colbase/frame/plan_view_sketch.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/component_folder.h"
#include "tests/support/cross_section_stand_in.h"
#include "tests/support/event_script.h"
#include "tests/support/profile_manager_stand_in.h"
#include "tests/support/test_folder.h"

namespace {

std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }
bool Shows(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }

std::string Read_Whole(const std::string& path) {
  std::string text;
  if (FILE* f = fopen(path.c_str(), "rb")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    fclose(f);
  }
  return text;
}

bool Same_Record(const Column_Base_Record& a, const Column_Base_Record& b) { return memcmp(&a, &b, sizeof a) == 0; }
bool Same_Store(const thinwall::Imported_Section_Store& a, const thinwall::Imported_Section_Store& b) {
  return memcmp(&a, &b, sizeof a) == 0;
}

// The SVG of the first snapshot in a fresh snapshot folder; empty when there is none.
std::string First_Snapshot(const std::string& shots) {
  std::string first;
  if (DIR* dir = opendir(shots.c_str())) {
    while (dirent* entry = readdir(dir)) {
      const std::string file = entry->d_name;
      if (file.size() > 4 && file.substr(file.size() - 4) == ".svg" && (first.empty() || file < first)) first = file;
    }
    closedir(dir);
  }
  EXPECT_FALSE(first.empty()) << shots;
  return first.empty() ? std::string() : Read_Whole(shots + "/" + first);
}

// --- the column section ------------------------------------------------------------------

class Column_Section : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("colbase_section", 1, "1", "Stütze");
    Reset_Imported_Section();
  }
};

// The I outline has its flanges at ±(h - 2t)/2, the box lies on the outer dimensions; names of
// another letter, and names missing from the database (before the letter is looked at), are
// refused with their box and leave the outline as it was.
TEST_F(Column_Section, ProfileOutlineByFirstLetter) {
  struct Case {
    const char* name;
    int result, nodes, lines;
    float y_last, z_last;  // the last node, cm
    const char8_t* box;
  };
  const Case cases[] = {
      {"IPE140          ", 1, 6, 5, 7.3f / 2, (14.0f - 2 * 0.69f) / 2, nullptr},
      // the database knows upper-case names only
      {"ipe140", 0, 0, 0, 0, 0, u8"FEHLER: Profil nicht bekannt!"},
      {"HE200B", 1, 6, 5, 10.0f, (20.0f - 2 * 1.5f) / 2, nullptr},
      {"MSH100X100X10.0", 1, 4, 4, 5.0f, 5.0f, nullptr},
      {"U100", 0, 0, 0, 0, 0, u8"FEHLER: Profiltyp nicht zugelassen ! \n\nZulässig sind: D, I, H und M"},
      {"HEB200", 0, 0, 0, 0, 0, u8"FEHLER: Profil nicht bekannt!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profile_Outline outline{};
    outline.line_count = -7;  // marks "unchanged"
    std::string screen = Screen_Of([&] { EXPECT_EQ(Build_Profile_Outline(c.name, &outline), c.result); });
    if (c.result == 1) {
      EXPECT_EQ(outline.node_count, c.nodes);
      EXPECT_EQ(outline.line_count, c.lines);
      EXPECT_NEAR(outline.y[c.nodes - 1], c.y_last, 1e-4);
      EXPECT_NEAR(outline.z[c.nodes - 1], c.z_last, 1e-4);
      EXPECT_EQ(outline.node_numbers[c.nodes - 1], c.nodes);
      EXPECT_EQ(outline.line_numbers[c.lines - 1], c.lines);
    } else {
      EXPECT_EQ(outline.line_count, -7);
      // the box's lines stand on the screen one by one
      std::string first = U8(c.box);
      first = first.substr(0, first.find('\n'));
      EXPECT_TRUE(Shows(screen, first)) << screen;
    }
  }
}

// A rolled profile by name (switch 0 = 0) and the same kind by its parameters build a numbered
// model; an unknown name, a kind beyond the table and a shape the solver cannot model fail.
TEST_F(Column_Section, ModelOfTheKinds) {
  int switches[kSection_Parameter_Count] = {};
  float values[kSection_Parameter_Count] = {};
  snprintf(Column_Section_Store.name, sizeof Column_Section_Store.name, "HE200B");
  ASSERT_EQ(Build_Column_Section_Model(0, switches, values), 0);
  EXPECT_EQ(Column_Section_Store.line_count, 5);
  EXPECT_EQ(Column_Section_Store.node_numbers[Column_Section_Store.node_count - 1], Column_Section_Store.node_count);
  EXPECT_EQ(Column_Section_Store.line_numbers[4], 5);
  EXPECT_NE(access("0001_01.ERR", F_OK), 0) << "the error list is deleted";

  snprintf(Column_Section_Store.name, sizeof Column_Section_Store.name, "R298.5X6.3");
  EXPECT_EQ(Build_Column_Section_Model(6, switches, values), 0);
  EXPECT_GT(Column_Section_Store.line_count, 8);

  // by parameters: the welded doubly symmetric I (h 30, b 20, s 1, t 2 cm)
  switches[0] = 1;
  values[0] = 2, values[1] = 1, values[2] = 20, values[3] = 30, values[4] = 0;
  EXPECT_EQ(Build_Column_Section_Model(7, switches, values), 0);
  EXPECT_GT(Column_Section_Store.line_count, 0);

  switches[0] = 0;
  snprintf(Column_Section_Store.name, sizeof Column_Section_Store.name, "HEB200");
  EXPECT_EQ(Build_Column_Section_Model(0, switches, values), 1);
  EXPECT_EQ(Build_Column_Section_Model(11, switches, values), 1);
  EXPECT_EQ(Build_Column_Section_Model(-1, switches, values), 1);
}

// The solver's values follow the store: a build keeps them (HE200B on its centre lines:
// flanges 2 x 20 x 1.5, web (20 - 1.5) x 0.9 cm), a kept copy gives them back with the store, a
// failed build clears them.
TEST_F(Column_Section, SolverValuesFollowTheStore) {
  int switches[kSection_Parameter_Count] = {};
  float values[kSection_Parameter_Count] = {};
  snprintf(Column_Section_Store.name, sizeof Column_Section_Store.name, "HE200B");
  ASSERT_EQ(Build_Column_Section_Model(0, switches, values), 0);
  ASSERT_EQ(g_column_section_values.valid, 1);
  EXPECT_NEAR(g_column_section_values.results.A, 2 * 20 * 1.5 + 18.5 * 0.9, 1e-6);
  EXPECT_NE(g_column_section_values.coefficients.N[0], 0.0f);
  static Column_Section_Copy kept;
  Save_Column_Section(&kept);

  snprintf(Column_Section_Store.name, sizeof Column_Section_Store.name, "R298.5X6.3");
  ASSERT_EQ(Build_Column_Section_Model(6, switches, values), 0);
  EXPECT_GT(fabs(g_column_section_values.results.A - kept.values.results.A), 1.0);
  snprintf(Column_Section_Store.name, sizeof Column_Section_Store.name, "HEB200");
  EXPECT_EQ(Build_Column_Section_Model(0, switches, values), 1);
  EXPECT_EQ(g_column_section_values.valid, 0);

  Restore_Column_Section(&kept);
  EXPECT_STREQ(Column_Section_Store.name, "HE200B");
  EXPECT_EQ(g_column_section_values.valid, 1);
  EXPECT_NEAR(g_column_section_values.results.A, 2 * 20 * 1.5 + 18.5 * 0.9, 1e-6);
}

// The section dialogs of kinds 0 to 7 show the column base's help topics, the others keep the
// stress check's.
TEST_F(Column_Section, HelpTopicsOfTheKinds) {
  Use_Column_Base_Section_Help();
  struct Case {
    int kind;
    const char* topic;
  };
  const Case cases[] = {{0, "#Q_STAHL_00_41"}, {5, "#Q_STAHL_05_41"}, {6, "#Q_STAHL_ROHR_41"},
                        {7, "#Q_STAHL_07_41"}, {8, "#Q_STAHL_08\n"}, {10, "#Q_STAHL_13\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    char name[kColumn_Name_Size] = "HE200B";
    int switches[kSection_Parameter_Count] = {};
    float values[kSection_Parameter_Count] = {}, second[kSection_Parameter_Count] = {};
    const std::string screen = Run_Dialog("hilfe\nabbruch\n", [&] {
      return Run_Column_Section_Dialog(c.kind, name, switches, values, second);
    }, 0);
    EXPECT_TRUE(Shows(screen, std::string("Hilfe zum Thema ") + c.topic)) << screen;
  }
  g_section_help_suffix = "";
}

// --- the column-base sheet ---------------------------------------------------------------

class Column_Base_Sheet : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("colbase_sheet", 1, "1", "Stütze");
    Reset_Imported_Section();
    record = kDefault_Column_Base_Record;
    ASSERT_EQ(Derive_Column_Base_Record(&record), 0);
    exec = folder_ + "/exec";
    mkdir(exec.c_str(), 0700);
    snprintf(g_frame.exec_folder, sizeof g_frame.exec_folder, "%s", exec.c_str());
  }
  void TearDown() override {
    Exit_Prop_Sheets_();
    g_frame.exec_folder[0] = '\0';
    Reset_Imported_Section();
    Component_Folder_Test::TearDown();
  }

  void Install_Cross_Section_Program() { Install_Cross_Section_Stand_In(exec); }

  std::string Run(const std::string& script, int expected) {
    return Run_Dialog(script, [&] { return Edit_Column_Base(&record); }, expected);
  }

  Column_Base_Record record;
  std::string exec;
};

// Confirming the defaults stores them again; every anchor gets clearance 1 mm and state 0.
TEST_F(Column_Base_Sheet, ConfirmKeepsTheDefaults) {
  record.anchors[1].clearance = 2.0f;
  record.anchors[1].state = 1;
  ASSERT_EQ(Derive_Column_Base_Record(&record), 0);
  const std::string screen = Run("42\n", 1);
  EXPECT_TRUE(Shows(screen, U8(u8"GEOMETRIE,MATERIAL - STÜTZENFUSS"))) << screen;
  EXPECT_EQ(record.block.section_kind, 6);
  EXPECT_STREQ(record.block.profile_name, "R298.5X6.3");
  EXPECT_EQ(record.anchor_count, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(record.anchors[i].clearance, 1.0f);
    EXPECT_EQ(record.anchors[i].state, 0);
    EXPECT_EQ(record.anchors[i].size, 2);
  }
}

// Values of the pages reach the record: plate dimensions and factors as absolute values,
// offsets and the shear-key length as entered.
TEST_F(Column_Base_Sheet, ConfirmStoresThePages) {
  Run(U8(u8"seite 2\nb_x = -500\nt_p = 25\nseite 1\nd_x' = -20\nseite 4\nl_Dü = -5\nseite 5\n"
         u8"Beton γ_B = 0\n42\n"), 1);
  EXPECT_FLOAT_EQ(record.block.a, 500.0f);
  EXPECT_FLOAT_EQ(record.block.t, 25.0f);
  EXPECT_FLOAT_EQ(record.block.dx, -20.0f);
  EXPECT_DOUBLE_EQ(record.block.shear_key_length, -5.0);
  EXPECT_FLOAT_EQ(record.block.gamma_c, 0.0f);  // only negative factors are refused
}

// Each refusal shows its box, keeps the sheet open and stores nothing: the record after the
// cancel that follows is the one the sheet was opened with.
TEST_F(Column_Base_Sheet, RefusalsStoreNothing) {
  struct Case {
    const char8_t* script;
    const char8_t* box;
  };
  const Case cases[] = {
      {u8"seite 5\nStahl γ_M = -1,1\n", u8"FEHLER: Teilsicherheitsbeiwert < 0 !"},
      {u8"seite 2\nb_y = 0\n", u8"FEHLER: Die Fußplatte braucht eine Länge, Breite und Dicke größer 0 mm!"},
      {u8"seite 2\nt_p = 0\n", u8"FEHLER: Die Fußplatte braucht eine Länge, Breite und Dicke größer 0 mm!"},
      {u8"seite 3\nseite 102\nAnker[2,3] = 13\n", u8"FEHLER: Schraubengröße M13 nicht bekannt!"},
      {u8"seite 3\nseite 103\nAnker[3,5] = 4,7\n", u8"FEHLER: Festigkeitsklasse 4.7 nicht bekannt!"},
      {u8"seite 3\nseite 101\nAnker[4,1] = 200\n", u8"FEHLER: Schraube Nr. 4 ausserhalb der Fußplatte!"},
      {u8"seite 3\nAnker[4] = löschen\nAnker[3] = löschen\nAnker[2] = löschen\nAnker[1] = löschen\n",
       u8"FEHLER: Keine Schraube definiert!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.script));
    const Column_Base_Record before = record;
    const std::string screen = Run(U8(c.script) + "42\n40\n", 0);
    EXPECT_TRUE(Shows(screen, U8(c.box))) << screen;
    EXPECT_TRUE(Same_Record(record, before));
  }
}

// The distance warnings do not refuse: 0.5 mm inside the edge tolerance warns, 0.4 mm does not;
// the hole of the first-numbered anchor sets the pair distance.
TEST(Anchor_Distances, EdgeAndHoleTolerances) {
  Column_Base_Block block{};
  block.a = 400;
  block.b = 400;
  Anchor_Record anchors[2] = {};
  anchors[0].size = 2, anchors[0].anchor_class = 2, anchors[0].clearance = 1;  // M20: d_L 21 mm
  anchors[1] = anchors[0];
  anchors[1].size = 7;  // M36
  ASSERT_EQ(Derive_Anchors(anchors, 2), 0);
  struct Case {
    float x0, x1;
    int result;
    const char8_t* box;
  };
  const Case cases[] = {
      {200 - 24.7f, -100, -1, u8"WARNUNG: Randabstand der Schraube Nr. 1 kleiner als 1.2*Lochdurchmesser!"},
      {200 - 24.8f, -100, 0, nullptr},
      {200, -100, 1, u8"FEHLER: Schraube Nr. 1 ausserhalb der Fußplatte!"},
      // 2.4 * 21 = 50.4: 49.9 warns (the M36's own hole would ask for 88.8)
      {0, 49.9f, -1, u8"WARNUNG: Lochabstand zwischen Schraube Nr. 1 und Nr. 2 kleiner als 2.4*Lochdurchmesser!"},
      {0, 50.0f, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x0);
    anchors[0].x = c.x0;
    anchors[1].x = c.x1;
    const std::string screen = Screen_Of([&] { EXPECT_EQ(Check_Anchor_Distances(&block, anchors, 2), c.result); });
    if (c.box != nullptr) EXPECT_TRUE(Shows(screen, U8(c.box))) << screen;
    else EXPECT_FALSE(Shows(screen, "WARNUNG")) << screen;
  }
}

// 80 mm is the largest thickness without the warning, for the plate and for a wall.
TEST(Product_Thickness, EightyMillimetres) {
  Column_Base_Block block{};
  const float walls[2] = {1.0f, 8.01f};
  struct Case {
    float t;
    int lines;
    int result;
  };
  const Case cases[] = {{80.0f, 1, 0}, {80.1f, 1, 1}, {30.0f, 2, 1}};
  for (const Case& c : cases) {
    block.t = c.t;
    const std::string screen = Screen_Of([&] { EXPECT_EQ(Warn_Product_Thickness(&block, c.lines, walls), c.result); });
    EXPECT_EQ(Shows(screen, U8(u8"WARNUNG: Erzeugnisdicken größer 80 mm (Maximalwert in DIN 18800)!")), c.result == 1)
        << screen;
  }
}

// The small grade sheet with the five old names: confirming stores the chosen grade with its
// table values (St52-3: f_y,k 360, f_u,k 510 N/mm²), cancelling keeps the record; it opens on
// the record's grade, on the first one for an index outside the table.
TEST_F(Column_Base_Sheet, GradeSheetOfTheOldNames) {
  const struct {
    int grade_before;
    const char* script;
    int result;
    const char* shown;  // the list's value when the sheet opens
    int grade_after;
    float fy, fu;
  } cases[] = {
      {0, "Stahlsorte = 4\n1\n", 0, "Stahlsorte = St37-2   {", 4, 360.0f, 510.0f},
      {2, "Stahlsorte = 3\n3\n", 1, "Stahlsorte = RSt37-2   {", 2, 240.0f, 360.0f},
      {7, "1\n", 0, "Stahlsorte = St37-2   {", 0, 240.0f, 360.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    Stahlguete_Record grade{};
    grade.grade = c.grade_before;
    if (c.grade_before < kStahlguete_Count) {
      ASSERT_EQ(Fill_Steel_Grade(&grade), 0);
    }
    const Stahlguete_Record before = grade;
    const std::string screen = Run_Dialog(c.script, [&] { return Edit_Stahlguete(&grade); }, c.result);
    EXPECT_TRUE(Shows(screen, U8(u8"=== STAHLGÜTE ==="))) << screen;
    EXPECT_TRUE(Shows(screen, "Hilfe: MATERIAL_000")) << screen;
    EXPECT_TRUE(Shows(screen, c.shown)) << screen;
    // the screen shows the list's names without their padding
    EXPECT_TRUE(Shows(screen, "{0: St37-2, 1: USt37-2, 2: RSt37-2, 3: St37-3, 4: St52-3}")) << screen;
    if (c.result == 1) {
      EXPECT_EQ(memcmp(&grade, &before, sizeof grade), 0);
      continue;
    }
    EXPECT_EQ(grade.grade, c.grade_after);
    EXPECT_FLOAT_EQ(grade.fy, c.fy);
    EXPECT_FLOAT_EQ(grade.fu, c.fu);
    EXPECT_STREQ(grade.name, Stahlguete_Table[c.grade_after].name);
  }
}

// Points on the edge of a 400 x 300 mm plate lie within it, a hundredth of a millimetre beyond
// it does not.
TEST(Column_On_Plate, PointsInsideThePlate) {
  const struct {
    float y, z;
    int inside;
  } cases[] = {{200, 150, 1}, {-200, -150, 1}, {0, 0, 1}, {200.01f, 0, 0}, {0, -150.01f, 0}, {-250, 10, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << " " << c.z);
    const float y[2] = {0, c.y}, z[2] = {0, c.z};
    EXPECT_EQ(Points_Inside_Plate(400, 300, 2, y, z), c.inside);
  }
  EXPECT_EQ(Points_Inside_Plate(400, 300, 0, nullptr, nullptr), 1);
}

// A column of two nodes, (10, 0) and (0, 5) cm, on the plate. In mm and turned by alpha the nodes
// lie at (100 cos a, 100 sin a) + (dx, dy) and (-50 sin a, 50 cos a) + (dx, dy): at 0 degrees on
// the edges of a 200 x 100 plate, which one leaves when shifted by 1 mm along x' or 0.5 mm
// along y'; turned by 90 degrees to (0, 100) and (-50, 0) they need a plate 200 mm wide, on
// which a shift of dx = -50 mm brings the second node to the edge at -100, and -51 mm beyond.
TEST(Column_On_Plate, TurnedAndShiftedNodesOnThePlate) {
  static thinwall::Imported_Section_Store store{};
  store.node_count = 2;
  store.y[0] = 10, store.z[0] = 0;
  store.y[1] = 0, store.z[1] = 5;
  const struct {
    float a, b, dx, dy, angle;
    int result;
  } cases[] = {
      {200, 100, 0, 0, 0, 0},  {200, 100, 1, 0, 0, 1},    {200, 100, 0, 0.5f, 0, 1},   {200, 100, 0, 0, 90, 1},
      {200, 200, 0, 0, 90, 0}, {200, 200, -50, 0, 90, 0}, {200, 200, -51, 0, 90, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.dx << " " << c.dy << " " << c.angle);
    Column_Base_Block block{};
    block.a = c.a, block.b = c.b, block.dx = c.dx, block.dy = c.dy, block.column_angle = c.angle;
    const std::string screen = Screen_Of([&] { EXPECT_EQ(Check_Column_On_Plate(&block, &store), c.result); });
    EXPECT_EQ(Shows(screen, U8(u8"FEHLER: Stütze steht nicht komplet auf der Fußplatte!")), c.result == 1) << screen;
  }
  EXPECT_FLOAT_EQ(store.y[0], 10.0f);  // the store is read only
}

// A plate of 80.1 mm warns and is confirmed all the same.
TEST_F(Column_Base_Sheet, ThicknessWarningConfirms) {
  const std::string screen = Run("seite 2\nt_p = 80,1\n42\n", 1);
  EXPECT_TRUE(Shows(screen, U8(u8"WARNUNG: Erzeugnisdicken größer 80 mm"))) << screen;
  EXPECT_FLOAT_EQ(record.block.t, 80.1f);
}

// An imported section opens on the import slot and is stored again as kind -1 with the first 16
// characters of its name; without the cross-section program there is no import slot.
TEST_F(Column_Base_Sheet, ImportedSectionAndTheImportSlot) {
  Install_Cross_Section_Program();
  std::string screen = Run("seite 1\nQuerschnitt = 11\n24\n42\n", 1);
  EXPECT_EQ(record.block.section_kind, -1);
  EXPECT_STREQ(record.block.profile_name, "Geschweisster Fl");
  EXPECT_EQ(Column_Section_Store.line_count, 1);
  // reopened: the import slot is chosen; confirming keeps the section
  const thinwall::Imported_Section_Store imported = Column_Section_Store;
  screen = Run("42\n", 1);
  EXPECT_EQ(record.block.section_kind, -1);
  EXPECT_TRUE(Same_Store(Column_Section_Store, imported));
  // an abandoned section never replaces the imported one: a rolled profile chosen in its dialog,
  // then the sheet cancelled
  const Column_Base_Record before = record;
  Run("seite 1\nQuerschnitt = 6\nok\n40\n", 0);
  EXPECT_TRUE(Same_Record(record, before));
  EXPECT_TRUE(Same_Store(Column_Section_Store, imported));
  // without the program the list has eleven places: place 11 cannot be chosen
  remove((exec + "/7K-PRAN/P.EXE").c_str());
  record = kDefault_Column_Base_Record;
  Derive_Column_Base_Record(&record);
  Run("seite 1\nQuerschnitt = 11\n42\n", 1);
  EXPECT_EQ(record.block.section_kind, 6);
}

// A kind chosen and its dialog cancelled: the list returns to the old kind, the store stays
// with the solver's values of the section the sheet opened with.
TEST_F(Column_Base_Sheet, CancelledSectionDialogKeepsTheKind) {
  Run("seite 1\nQuerschnitt = 0\nabbruch\n42\n", 1);
  EXPECT_EQ(record.block.section_kind, 6);
  EXPECT_STREQ(record.block.profile_name, "R298.5X6.3");
  EXPECT_STREQ(Column_Section_Store.name, "R298.5X6.3");
  EXPECT_EQ(g_column_section_values.valid, 1);
  const double tube = g_column_section_values.results.A;
  EXPECT_GT(tube, 50.0);
  // an imported section has no values of its own here: the calculation solves it
  Install_Cross_Section_Program();
  Run("seite 1\nQuerschnitt = 11\n24\n42\n", 1);
  EXPECT_EQ(g_column_section_values.valid, 0);
}

// The texts of a page stand on that page only: the footnote of the shear-key length and the
// heading of the shear transfer on page 4, the heading of the column's position on page 1.
TEST_F(Column_Base_Sheet, PageTextsStandOnTheirPagesOnly) {
  const std::string screen = Run("seite 1\nseite 4\nseite 5\n40\n", 0);
  const std::string title = U8(u8"=== GEOMETRIE,MATERIAL - STÜTZENFUSS ===");
  const struct {
    const char8_t* text;
    const char8_t* tab;
  } cases[] = {
      {u8"*) l = 0.0", u8"[4 Schub-einleitung]"},
      {u8"Einleitung des Horizontalschubs durch", u8"[4 Schub-einleitung]"},
      {u8"Position auf der Fußplatte", u8"[1 Stütze]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.text));
    int pages = 0;
    for (size_t at = screen.find(title); at != std::string::npos; at = screen.find(title, at + 1)) {
      const size_t next = screen.find(title, at + 1);
      const std::string shown = screen.substr(at, next == std::string::npos ? std::string::npos : next - at);
      const size_t tabs = shown.find("Register: ");
      ASSERT_NE(tabs, std::string::npos) << shown;
      const bool its_page = Shows(shown.substr(tabs, shown.find('\n', tabs) - tabs), U8(c.tab));
      EXPECT_EQ(Shows(shown, "  " + U8(c.text)), its_page) << shown;
      pages += its_page ? 1 : 0;
    }
    EXPECT_GE(pages, 1) << screen;
  }
}

// What the snapshots of the sheet show on each page: the chosen page (and anchor sub-page), the
// texts inside the register without their markup, the pictures' frames and the boxes of the
// shown elements.
struct Sheet_Page_Shot {
  int page = 0, sub_page = 0;
  std::vector<std::string> texts, whole_texts;  // content without markup; the element as written
  std::vector<std::string> pictures;
  struct Box {
    int x1, y1, x2, y2;
  };
  std::vector<Box> picture_boxes, element_boxes;
};

std::vector<Sheet_Page_Shot> Page_Shots(const std::string& folder) {
  std::vector<std::string> files;
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* entry = readdir(dir))
      if (std::string(entry->d_name).find(".svg") != std::string::npos) files.push_back(entry->d_name);
    closedir(dir);
  }
  std::sort(files.begin(), files.end());
  std::vector<Sheet_Page_Shot> shots;
  for (const std::string& file : files) {
    const std::string svg = Read_Whole(folder + "/" + file);
    Sheet_Page_Shot shot;
    const std::string tab = "<g class=\"tab\" data-id=\"";
    for (size_t at = svg.find(tab); at != std::string::npos; at = svg.find(tab, at + 1)) {
      int id = 0, chosen = 0;
      sscanf(svg.c_str() + at + tab.size(), "%d\" data-chosen=\"%d", &id, &chosen);
      if (chosen == 1) (id > 100 ? shot.sub_page : shot.page) = id;
    }
    const std::string reg = "<g class=\"register\" data-handle=\"";
    int left = 0, right = 0, handle = 0;
    const size_t first_register = svg.find(reg);
    if (first_register == std::string::npos) continue;
    sscanf(svg.c_str() + first_register + reg.size(), "%d\" data-box=\"%d %*d %d", &handle, &left, &right);
    for (size_t at = svg.find("<text "); at != std::string::npos; at = svg.find("<text ", at + 1)) {
      const size_t end = svg.find("</text>", at);
      const std::string element = svg.substr(at, end - at);
      const int x = atoi(element.c_str() + element.find(" x=\"") + 4);
      if (x < left || x > right) continue;
      std::string content;
      bool in_tag = false;
      for (char ch : element.substr(element.find('>') + 1)) {
        if (ch == '<') in_tag = true;
        else if (ch == '>') in_tag = false;
        else if (!in_tag) content += ch;
      }
      if (element.find("class=\"picture\"") != std::string::npos) {
        shot.pictures.push_back(content);
        const size_t rect = svg.rfind("<rect ", at);
        Sheet_Page_Shot::Box b{};
        int w = 0, h = 0;
        sscanf(svg.c_str() + rect, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"", &b.x1, &b.y1, &w, &h);
        b.x2 = b.x1 + w - 1;
        b.y2 = b.y1 + h - 1;
        shot.picture_boxes.push_back(b);
      }
      shot.texts.push_back(content);
      shot.whole_texts.push_back(element);
    }
    const std::string box = "data-box=\"";
    for (size_t at = svg.find("<g class=\"element\""); at != std::string::npos; at = svg.find("<g class=\"element\"", at + 1)) {
      Sheet_Page_Shot::Box b{};
      sscanf(svg.c_str() + svg.find(box, at) + box.size(), "%d %d %d %d", &b.x1, &b.y1, &b.x2, &b.y2);
      shot.element_boxes.push_back(b);
    }
    if (shot.page != 0) shots.push_back(shot);
  }
  return shots;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Every page draws the labels, units and table heads of its fields, and only that page: the
// symbols with their indexes, the word labels, the units, the heads of the anchor table's
// columns on their sub-page; the switches' labels whole; each page's picture on that page only
// and over none of its controls.
TEST_F(Column_Base_Sheet, EveryPageDrawsItsLabelsUnitsAndHeads) {
  const std::string shots = Fresh_Test_Folder("colbase_sheet_pages");
  setenv("ZORBWIN_SNAPSHOT", shots.c_str(), 1);
  pxCls_();
  Run("seite 1\nseite 2\nseite 3\nseite 101\nseite 102\nseite 103\nseite 4\nseite 5\n40\n", 0);
  unsetenv("ZORBWIN_SNAPSHOT");
  const struct {
    int page, sub_page;
    std::vector<std::string> texts;  // drawn on the page
    std::vector<std::string> own;    // drawn on no other page
    const char* picture;             // the page's picture, or null
  } pages[] = {
      {1, 0, {"Profil", U8(u8"Position auf der Fußplatte"), "dx'", "dy'", U8(u8"α"), U8(u8"°"), "mm", "Stahlsorte"},
       {U8(u8"Position auf der Fußplatte"), "dx'", U8(u8"°")}, "[Trmo041a.bmp]"},
      {2, 0, {"bx", "by", "tp", U8(u8"Mörtelfuge"), "tF", "Sockel", "tS", "mm", "Stahlsorte"},
       {U8(u8"Mörtelfuge"), "tF", "Sockel"}, "[Trmo041b.bmp]"},
      {3, 101, {U8(u8"Einheitliche Größe"), U8(u8"Einheitliche Länge"), "Einheitliche Festigkeitsklasse", "Nr.", "x'", "y'", "mm"},
       {"x'", "y'"}, nullptr},
      {3, 102, {U8(u8"Größe"), "Mxx", U8(u8"Länge"), "mm"}, {"Mxx"}, nullptr},
      {3, 103, {"Festigkeitsklasse", "-"}, {"Festigkeitsklasse"}, nullptr},
      {4, 0, {"Einleitung des Horizontalschubs durch", U8(u8"Schubdübel"), "Reibung", U8(u8"Länge"), U8(u8"lDü"),
              "mm  *)", U8(u8"Orientierung α"), "Stahlsorte", U8(u8"*) l = 0.0 → Bemessung der Dübellänge")},
       {U8(u8"lDü"), U8(u8"Orientierung α")}, "[trmo041d.bmp]"},
      {5, 0, {U8(u8"Stahl γM"), U8(u8"Beton γB"), U8(u8"Gleiten γG")}, {U8(u8"Stahl γM")}, nullptr},
  };
  const std::vector<Sheet_Page_Shot> all = Page_Shots(shots);
  for (const auto& p : pages) {
    SCOPED_TRACE(testing::Message() << "page " << p.page << " " << p.sub_page);
    int seen = 0;
    for (const Sheet_Page_Shot& shot : all) {
      const bool its_page = shot.page == p.page && (p.sub_page == 0 || shot.sub_page == p.sub_page);
      if (its_page) {
        ++seen;
        for (const std::string& text : p.texts) EXPECT_TRUE(Has(shot.texts, text)) << text;
      }
      if (!its_page) {
        for (const std::string& text : p.own) EXPECT_FALSE(Has(shot.texts, text)) << text << " on page " << shot.page;
      }
      if (p.picture != nullptr) {
        EXPECT_EQ(Has(shot.pictures, p.picture), its_page) << p.picture << " on page " << shot.page;
      }
    }
    EXPECT_GE(seen, 1);
  }
  for (const Sheet_Page_Shot& shot : all) {
    SCOPED_TRACE(testing::Message() << "page " << shot.page);
    EXPECT_LE(shot.pictures.size(), 1u);
    for (const Sheet_Page_Shot::Box& picture : shot.picture_boxes)
      for (const Sheet_Page_Shot::Box& e : shot.element_boxes)
        EXPECT_FALSE(picture.x1 < e.x2 && e.x1 < picture.x2 && picture.y1 < e.y2 && e.y1 < picture.y2)
            << "picture " << picture.x1 << "," << picture.y1 << " over the element at " << e.x1 << "," << e.y1;
    // the switches' labels in full, at the sheet's text size
    for (size_t k = 0; k < shot.texts.size(); ++k)
      if (shot.texts[k].rfind("Einheitliche", 0) == 0) {
        EXPECT_EQ(shot.whole_texts[k].find("transform="), std::string::npos) << shot.whole_texts[k];
        EXPECT_NE(shot.whole_texts[k].find("font-size=\"12\""), std::string::npos) << shot.whole_texts[k];
      }
  }
}

// The shear-key profile from the profile manager: a known name is taken blank-padded, an unknown
// one is refused with its box and the old name stays.
TEST_F(Column_Base_Sheet, ShearKeyFromTheProfileManager) {
  Make_Profile_Manager_Stand_In("colbase_sheet_profile", "HE200B");
  Run("seite 4\n25\n42\n", 1);
  EXPECT_STREQ(record.block.shear_key_name, "HE200B          ");
  Make_Profile_Manager_Stand_In("colbase_sheet_profile", "HEB200");
  const std::string screen = Run("seite 4\n25\n42\n", 1);
  EXPECT_TRUE(Shows(screen, "FEHLER: Profil nicht bekannt!")) << screen;
  EXPECT_STREQ(record.block.shear_key_name, "HE200B          ");
}

// A shear key missing from the database is reported when the sheet opens, also with friction.
TEST_F(Column_Base_Sheet, UnknownShearKeyShownAtOpening) {
  snprintf(record.block.shear_key_name, sizeof record.block.shear_key_name, "XYZ123");
  record.block.shear_transfer = 0;
  const std::string screen = Run("40\n", 0);
  EXPECT_TRUE(Shows(screen, "FEHLER: Profil nicht bekannt!")) << screen;
}

// --- the plan-view sketch ----------------------------------------------------------------

// The sketch of the default column base as the sheet draws it: the first snapshot of a fresh
// snapshot folder.
class Plan_View_Snapshot : public Column_Base_Sheet {
 protected:
  std::string Snapshot(const std::string& script) {
    const std::string shots = Fresh_Test_Folder("colbase_plan_view_snapshots");
    setenv("ZORBWIN_SNAPSHOT", shots.c_str(), 1);
    pxCls_();  // the drawings of earlier tests go
    Run(script, 0);
    unsetenv("ZORBWIN_SNAPSHOT");
    return First_Snapshot(shots);
  }
};

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Four anchors M20 (washer 37 mm, radius 0.7175 * 18.5 = 13 pixels) at ±170 mm with their
// numbers, anchor 1 (x' = 170) left of the centre; the tube in the two fill patterns; the
// shear key in purple only with shear transfer by shear key.
TEST_F(Plan_View_Snapshot, DefaultColumnBase) {
  std::string svg = Snapshot("40\n");
  EXPECT_EQ(Count(svg, "<circle cx=\"235\" cy=\"505\" r=\"13\""), 1) << svg;  // anchor 1
  EXPECT_EQ(Count(svg, "r=\"13\" fill=\"none\""), 4);
  EXPECT_EQ(Count(svg, "xml:space=\"preserve\">1</text>"), 1);
  EXPECT_EQ(Count(svg, "xml:space=\"preserve\">4</text>"), 1);
  EXPECT_GT(Count(svg, "fill=\"url(#fill"), 16);  // both halves of each wall line
  EXPECT_EQ(Count(svg, "fill=\"#aa00aa\""), 5);   // the five lines of the IPE140
  record.block.shear_transfer = 0;
  svg = Snapshot("40\n");
  EXPECT_EQ(Count(svg, "fill=\"#aa00aa\""), 0);
  EXPECT_EQ(Count(svg, "r=\"13\" fill=\"none\""), 4);
}


// The scale is the smaller of the two ratios; a plate of 0 gives no scale and draws nothing.
TEST(Plan_View_Sketch, ScaleOfThePlate) {
  setenv("ZORBWIN_QUIET", "1", 1);
  const Sketch_Area area = {6, 37, 334, 364};
  EXPECT_DOUBLE_EQ(Draw_Base_Plate(area, 400, 400), 287.0 / 400);
  EXPECT_DOUBLE_EQ(Draw_Base_Plate(area, 800, 400), 288.0 / 800);
  EXPECT_EQ(Draw_Base_Plate(area, 0, 400), 0.0);
  EXPECT_EQ(Draw_Base_Plate(area, 400, 0), 0.0);
}

// A dashed line of width 2 px: n = whole part of length / 5, one more when even, pieces 0, 2,
// 4 ... drawn. 55 px: n = 11, six pieces of 5 px from x 10 to 15 up to 60 to 65; 50 px: n = 10,
// made 11, six pieces of 50/11 px, the last from 55.45 to 60; 4 px: one piece, the whole line;
// 15 px: n = 3, two pieces. A vertical line of 30 px: n = 6, made 7, four pieces of 4.29 px,
// phi = 90 degrees, so the corners lie 1 px left and right of it.
TEST(Plan_View_Sketch, DashedThickLine) {
  const struct {
    double x1, y1, x2, y2;
    int pieces;
    const char *first, *last;
  } cases[] = {
      {10, 100, 65, 100, 6, "10,101 15,101 15,99 10,99", "60,101 65,101 65,99 60,99"},
      {10, 100, 60, 100, 6, "10,101 15,101 15,99 10,99", "55,101 60,101 60,99 55,99"},
      {10, 100, 14, 100, 1, "10,101 14,101 14,99 10,99", "10,101 14,101 14,99 10,99"},
      {10, 100, 25, 100, 2, "10,101 15,101 15,99 10,99", "20,101 25,101 25,99 20,99"},
      {20, 10, 20, 40, 4, "19,10 19,14 21,14 21,10", "19,36 19,40 21,40 21,36"},
  };
  setenv("ZORBWIN_QUIET", "1", 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x2 - c.x1 << " x " << c.y2 - c.y1);
    const std::string shots = Fresh_Test_Folder("colbase_dashed_line");
    setenv("ZORBWIN_SNAPSHOT", shots.c_str(), 1);
    pxCls_();
    Draw_Dashed_Thick_Line(c.x1, c.y1, c.x2, c.y2, 2.0);
    zw_snapshot();
    const std::string svg = First_Snapshot(shots);
    const std::string head = "<polygon points=\"";
    std::vector<std::string> polygons;
    for (size_t at = svg.find(head); at != std::string::npos; at = svg.find(head, at + 1))
      polygons.push_back(svg.substr(at + head.size(), svg.find('"', at + head.size()) - at - head.size()));
    ASSERT_EQ(static_cast<int>(polygons.size()), c.pieces) << svg;
    EXPECT_EQ(polygons.front(), c.first);
    EXPECT_EQ(polygons.back(), c.last);
    EXPECT_EQ(svg.find("url(#fill"), std::string::npos);  // solid
  }
  unsetenv("ZORBWIN_SNAPSHOT");
}

// Nodes go from cm to mm, are turned and shifted.
TEST(Plan_View_Sketch, TurnedNodes) {
  Sketch_Lines lines{};
  lines.node_count = 1;
  lines.line_count = 1;
  lines.y[0] = 1.0f;
  lines.t[0] = 0.5f;
  Turn_Section_Nodes(10, 20, 90, &lines);
  EXPECT_NEAR(lines.y[0], 10.0, 1e-4);
  EXPECT_NEAR(lines.z[0], 30.0, 1e-4);
  EXPECT_FLOAT_EQ(lines.t[0], 5.0f);
}

// --- the footing's material dialog ------------------------------------------------------

struct Material_Arguments {
  int norm = 0, concrete = 1, steel = 2, situation = 0;
  double gamma_c = 1.5, gamma_s = 1.15;
  Beton_Record beton{};
  Betonstahl_Record stahl{};
  Beton_Record_DIN1045_1 beton_1{};
  Betonstahl_Record_DIN1045_1 stahl_1{};
  int Edit(const char* title) {
    return Edit_Foundation_Material(&norm, &concrete, &steel, &beton, &stahl, &beton_1, &stahl_1, &gamma_c,
                                    &gamma_s, &situation, title);
  }
};

// The sheet opens on the indexes, OK stores the chosen ones clamped to the lists and refreshes
// the records; cancel changes nothing.
TEST(Foundation_Material, OkClampsAndCancelKeeps) {
  setenv("ZORBWIN_QUIET", "1", 1);
  Material_Arguments m;
  std::string screen = Run_Dialog("1\n", [&] { return m.Edit("Fundamentplatte"); }, 0);
  EXPECT_TRUE(Shows(screen, "MATERIAL (Fundamentplatte)")) << screen;
  EXPECT_TRUE(Shows(screen, "Beton = B25")) << screen;
  EXPECT_TRUE(Shows(screen, "Betonstahl = BSt 500 S")) << screen;
  EXPECT_EQ(m.concrete, 1);
  EXPECT_EQ(m.steel, 2);
  EXPECT_STREQ(m.beton.name, "B25");
  EXPECT_STREQ(m.stahl.name, "BSt 500 S");

  m.concrete = 7;
  Run_Dialog("1\n", [&] { return m.Edit("Fundamentplatte"); }, 0);
  EXPECT_EQ(m.concrete, 4);
  EXPECT_STREQ(m.beton.name, "B55");

  const Material_Arguments before = m;
  screen = Run_Dialog("Beton = 0\n2\n", [&] { return m.Edit(""); }, 1);
  EXPECT_TRUE(Shows(screen, "MATERIAL\n") || Shows(screen, "MATERIAL ")) << screen;
  EXPECT_FALSE(Shows(screen, "MATERIAL (")) << screen;
  EXPECT_EQ(m.concrete, 4);
  EXPECT_EQ(memcmp(&m.beton, &before.beton, sizeof m.beton), 0);
}

// The working record after storing: the norm clamped to 0..1 (DIN 1045 (7.88) with factors
// 1.0), indexes clamped to their lists, normal concrete of 2200 kg/m³, and the values refilled
// from the clamped rows (MN/m², per mille).
TEST(Foundation_Material, StoredSetIsNormalised) {
  const struct {
    int norm, concrete, steel_1, steel_2, lightweight;
    double density, gamma_c;
    int want_norm, want_concrete, want_steel_1, want_steel_2;
    double want_gamma_c, want_beta_R, want_beta_S_1;
  } cases[] = {
      {0, 1, 2, 2, 0, 2200, 1.5, 0, 1, 2, 2, 1.0, 17.5, 500},
      {-1, 7, 5, -1, 1, 1500, 1.5, 0, 4, 2, 0, 1.0, 30.0, 500},
      {3, -2, -3, 1, 0, 900, 1.3, 1, 0, 0, 1, 1.3, 0.0, 0.0},  // DIN 1045-1: factors and values kept
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.norm << " " << c.concrete << " " << c.steel_1);
    Material_Set_Concrete concrete[1] = {};
    Material_Set_Steel steel[2] = {};
    Material_Set set = {0, 0, {0, 0, 0}, 1.0, 1.0, 1, 2, concrete, steel};
    EXPECT_EQ(Store_Material_Set(&set, c.norm, c.lightweight, c.concrete, c.density, c.steel_1, 2, c.gamma_c, 1.15,
                                 c.steel_2),
              0);
    EXPECT_EQ(set.norm, c.want_norm);
    EXPECT_EQ(set.design_situation, 2);
    EXPECT_EQ(set.gamma_c, c.want_gamma_c);
    EXPECT_EQ(concrete[0].index, c.want_concrete);
    EXPECT_EQ(concrete[0].lightweight, 0);
    EXPECT_EQ(concrete[0].density, 2200.0);
    EXPECT_EQ(steel[0].index, c.want_steel_1);
    EXPECT_EQ(steel[1].index, c.want_steel_2);
    EXPECT_DOUBLE_EQ(concrete[0].design_strength, c.want_beta_R);
    EXPECT_DOUBLE_EQ(steel[0].yield_strength, c.want_beta_S_1);
    if (c.want_norm == 0) {
      EXPECT_DOUBLE_EQ(steel[0].limit_strain, 5.0);
      EXPECT_DOUBLE_EQ(steel[0].e_modulus, 210000.0);
      EXPECT_DOUBLE_EQ(concrete[0].strain_ultimate, -3.5);
      EXPECT_DOUBLE_EQ(concrete[0].further[2], 1.0);
    }
  }
}

// The sheet on a working record: the lists show its entries, the situation and both factors
// are fixed under DIN 1045 (7.88); OK stores the choice normalised, cancel leaves the set.
TEST(Foundation_Material, SheetWorksOnTheSet) {
  Material_Set_Concrete concrete[1] = {};
  Material_Set_Steel steel[2] = {};
  Material_Set set = {0, 0, {0, 0, 0}, 1.5, 1.15, 1, 2, concrete, steel};
  concrete[0].index = 3;
  steel[0].index = steel[1].index = 1;
  std::string screen = Run_Dialog("Betonstahl = 0\n1\n", [&] { return Material_Dialog(&set, 2, 1, 1, 0, "X"); }, 1);
  EXPECT_TRUE(Shows(screen, "Beton = B45")) << screen;
  EXPECT_TRUE(Shows(screen, "Betonstahl = BSt 420 S")) << screen;
  const size_t situation = screen.find("= Grundkombination");
  ASSERT_NE(situation, std::string::npos) << screen;
  EXPECT_NE(screen.substr(situation, screen.find('\n', situation) - situation).find("(inaktiv)"), std::string::npos)
      << screen;
  EXPECT_EQ(steel[0].index, 0);
  EXPECT_EQ(steel[1].index, 0);  // the second steel follows the first
  EXPECT_STREQ(steel[0].name, "BSt 220/340");
  EXPECT_DOUBLE_EQ(concrete[0].nominal_strength, 45.0);
  EXPECT_EQ(set.gamma_c, 1.0);

  screen = Run_Dialog("Betonstahl = 2\n2\n", [&] { return Material_Dialog(&set, 2, 1, 0, 0, ""); }, 0);
  EXPECT_TRUE(Shows(screen, "Betonstahl")) << screen;
  EXPECT_EQ(steel[0].index, 0);
}

}  // namespace
