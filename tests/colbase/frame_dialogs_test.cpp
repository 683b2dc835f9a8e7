// The column-base program's frame dialogs driven through the event stream: the load
// combinations, the calculation control and the print settings; and the hand-over of the loads
// to the foundation and the help viewer at start-up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "colbase/frame/control_dialogs.h"
#include "colbase/frame/load_dialog.h"
#include "colbase/frame/main_menu.h"
#include "colbase/frame/program_frame.h"
#include "colbase/plate/input_echo.h"
#include "common/frame/frame_context.h"
#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zorbwin_inspect.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"
#include "tests/support/written_text.h"

namespace {

bool Has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The stream names the tables by their headings (UTF-8 on the stream).
const std::string kPermanent = "Teilschnittgr\xC3\xB6\xC3\x9F" "en aus st\xC3\xA4ndiger Last";
const std::string kDesign = "Bemessungsschnittgr\xC3\xB6\xC3\x9F" "en nach Th.II.Ordnung";
const std::string kFirst = "Schnittgr\xC3\xB6\xC3\x9F" "en nach Th.I.Ordnung";
const std::string kFoundationSwitch = "Fundamentbemessung durchf\xC3\xBChren";

std::string Cell(const std::string& table, int row, int column, const std::string& value) {
  return table + "[" + std::to_string(row) + "," + std::to_string(column) + "] = " + value + "\n";
}

class Frame_Dialogs : public testing::Test {
 protected:
  void SetUp() override {
    column_base = kDefault_Column_Base_Record;
    foundation = kDefault_Foundation_Record;
    Column_Base_Stale_Flag = 0;
  }
  void TearDown() override { Exit_Prop_Sheets_(); }
  std::string Loads(const std::string& script, int expected) {
    Foundation_Option_Part options = foundation.options;
    return Run_Dialog(script, [&] {
      return Edit_Loads(&column_base.loads, &column_base.control, &foundation.loads, &foundation.geometry,
                        &foundation.material, &options);
    }, expected);
  }
  std::string Control(const std::string& script, int expected) {
    return Run_Dialog(script, [&] { return Edit_Calculation_Control(&column_base.control); }, expected);
  }
  std::string Print(const std::string& script, int expected) {
    return Run_Dialog(script, [&] { return Edit_Print_Settings(&column_base, &column_base.control); }, expected);
  }
  Column_Base_Record column_base;
  Foundation_Record foundation;
};

// The default loads at start-up: permanent N = 400 / 1.35, combination 1 N = 830 / 1.35,
// combination 2 with its stored signs, footprint from the 400 x 400 plate.
TEST_F(Frame_Dialogs, DefaultLoadsReachTheFoundation) {
  foundation.material.concrete_index = 3;
  Hand_Loads_To_Foundation(&column_base, &foundation);
  const Foundation_Load_Part& sets = foundation.loads;
  ASSERT_EQ(sets.count, 2);
  EXPECT_NEAR(foundation.geometry.c_x, 0.40, 1e-9);
  EXPECT_NEAR(foundation.geometry.c_y, 0.40, 1e-9);
  const double total_2[5] = {370.37, -14.81, -22.22, -44.44, -51.85};
  for (int i = 0; i < 2; ++i) EXPECT_NEAR(sets.permanent[i][kSet_N], 296.30, 0.005);
  EXPECT_NEAR(sets.total[0][kSet_N], 614.81, 0.005);
  for (int k = 0; k < kSet_Values; ++k) EXPECT_NEAR(sets.total[1][k], total_2[k], 0.005) << k;
  EXPECT_NEAR(sets.first_order[1][0], -22.22, 0.005);
  EXPECT_NEAR(sets.first_order[1][1], -29.63, 0.005);
  EXPECT_EQ(column_base.block.concrete_class, 3);
}

// The help viewer of the start-up: both help files of the host's data path, and the viewer's
// call-always flag switched off (the window library starts with it on).
TEST_F(Frame_Dialogs, HelpViewerAtStartUp) {
  snprintf(g_frame.host_data_path, sizeof g_frame.host_data_path, "/hvr/daten");
  Set_Helpview_Call_Allways_Flag_(1);
  Init_Help_Viewer_41();
  EXPECT_EQ(zw_look()->helpview_call_always, 0);
  const std::string screen = Screen_Of([] { Show_Global_Help(); });
  EXPECT_TRUE(Has(screen, "Hilfe zum Thema GLOBAL_HELP\n  Hilfedatei /hvr/daten/TRAMO.HLP\n"
                          "  Hilfedatei /hvr/daten/TRMO_041.HLP\n"))
      << screen;
  g_frame.host_data_path[0] = '\0';
}

// A load factor of 0 or less (a stored file may hold one) divides nothing: its sets stay 0.
TEST_F(Frame_Dialogs, LoadFactorsOfZeroOrLessLeaveTheirSetsZero) {
  const struct {
    double gamma_G, gamma_F_2;
  } cases[] = {{0.0, 1.35}, {-1.0, 1.35}, {1.35, 0.0}, {1.35, -2.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gamma_G << " " << c.gamma_F_2);
    Column_Base_Record record = kDefault_Column_Base_Record;
    Foundation_Record footing = kDefault_Foundation_Record;
    record.loads.gamma_G = c.gamma_G;
    record.loads.gamma_F[1] = c.gamma_F_2;
    Hand_Loads_To_Foundation(&record, &footing);
    for (int i = 0; i < 2; ++i) {
      for (int k = 0; k < kSet_Values; ++k) {
        EXPECT_TRUE(std::isfinite(footing.loads.permanent[i][k]) && std::isfinite(footing.loads.total[i][k]));
        if (c.gamma_G <= 0) {
          EXPECT_EQ(footing.loads.permanent[i][k], 0.0);
        }
      }
    }
    if (c.gamma_F_2 <= 0) {
      for (int k = 0; k < kSet_Values; ++k) EXPECT_EQ(footing.loads.total[1][k], 0.0);
      EXPECT_EQ(footing.loads.first_order[1][0], 0.0);
    }
    EXPECT_NEAR(footing.loads.total[0][kSet_N], 830.0 / 1.35, 1e-9);
  }
}

// The dialog shows H and M with the opposite sign of the record: H_x = 10 stores -10, and the
// foundation's set follows divided by gamma_F. The results become stale.
TEST_F(Frame_Dialogs, LoadDialogStoresTheOppositeSignAndTheFoundationSets) {
  const std::string screen = Loads(Cell(kDesign, 1, 2, "10") + "ok\n", 1);
  EXPECT_TRUE(Has(screen, "=== BELASTUNG ===")) << screen;
  EXPECT_TRUE(Has(screen, "       2 |  500.00   20.00   30.00   60.00   70.00 1.35")) << screen;
  // the earth cover and unit weight, drawn with their own "=", show it once
  EXPECT_TRUE(Has(screen, "Zahl    h = 1.05 m")) << screen;
  EXPECT_TRUE(Has(screen, "Zahl    \xCE\xB3_1 = 19.0 kN/m\xC2\xB3")) << screen;
  EXPECT_FALSE(Has(screen, "= =")) << screen;
  EXPECT_EQ(column_base.loads.H_x[0], -10.0);
  EXPECT_EQ(column_base.loads.count, 2);
  EXPECT_NEAR(foundation.loads.total[0][kSet_H_x], -10.0 / 1.35, 1e-9);
  EXPECT_NEAR(foundation.loads.permanent[1][kSet_N], 400.0 / 1.35, 1e-9);
  EXPECT_EQ(foundation.loads.count, 2);
  EXPECT_EQ(Column_Base_Stale_Flag, 1);
}

// A combination of zero forces is dropped on OK, the next moves into its slot; a new row's
// first-order moments are its second-order ones.
TEST_F(Frame_Dialogs, AZeroCombinationIsDroppedAndNewRowsTakeTheirMoments) {
  const std::string script = Cell(kDesign, 1, 1, "0") + Cell(kDesign, 3, 1, "300") + Cell(kDesign, 3, 4, "25") +
                             "ok\n";
  Loads(script, 1);
  ASSERT_EQ(column_base.loads.count, 2);
  EXPECT_EQ(column_base.loads.N[0], 500.0);
  EXPECT_EQ(column_base.loads.M_x_first[0], -30.0);  // the old second row's first-order moment
  EXPECT_EQ(column_base.loads.N[1], 300.0);
  EXPECT_EQ(column_base.loads.M_x[1], -25.0);
  EXPECT_EQ(column_base.loads.M_x_first[1], -25.0);
  EXPECT_EQ(foundation.loads.count, 2);
  EXPECT_NEAR(foundation.loads.total[1][kSet_N], 300.0 / 1.35, 1e-9);
}

// Refusals keep the sheet open: no combination at all, a load factor of 0 or less. Cancel then
// changes nothing.
TEST_F(Frame_Dialogs, LoadDialogRefusesAnEmptyListAndFactorsOfZeroOrLess) {
  const struct {
    std::string script;
    const char* box;
  } cases[] = {
      {kDesign + "[1] = l\xC3\xB6schen\n" + kDesign + "[1] = l\xC3\xB6schen\n", "FEHLER: Kein Bemessungsschnittgr"},
      {Cell(kPermanent, 1, 6, "0"), "FEHLER: Lastfaktoren"},
      {Cell(kDesign, 2, 6, "-1"), "FEHLER: Lastfaktoren"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    SetUp();
    const std::string screen = Loads(c.script + "ok\nabbruch\n", 0);
    EXPECT_TRUE(Has(screen, c.box)) << screen;
    // the sheet was shown again after the box
    EXPECT_NE(screen.find("=== BELASTUNG ===", screen.find(c.box)), std::string::npos) << screen;
    EXPECT_EQ(column_base.loads.count, 2);
    EXPECT_EQ(column_base.loads.gamma_G, 1.35);
    EXPECT_EQ(column_base.loads.gamma_F[1], 1.35);
    Exit_Prop_Sheets_();
  }
}

// The warnings of the foundation design: permanent N = 400 above a combination's N = 300 names
// that combination; a first-order M_x of -80 beyond the second-order -60 warns once. With the
// foundation design off neither appears and the permanent and first-order tables take nothing.
TEST_F(Frame_Dialogs, LoadWarningsOnlyWithTheFoundationDesign) {
  const std::string script = Cell(kDesign, 2, 1, "300") + Cell(kDesign, 1, 4, "-60") + Cell(kFirst, 1, 4, "-80") +
                             "ok\n";
  std::string screen = Loads(script, 1);
  EXPECT_TRUE(Has(screen, "in Lastkombination 2 !")) << screen;
  EXPECT_TRUE(Has(screen, "WARNUNG: Momente Th.I.O. > Momente Th.II.O.")) << screen;
  EXPECT_EQ(column_base.loads.M_x_first[0], 80.0);

  SetUp();
  Exit_Prop_Sheets_();
  column_base.control.foundation_design = 0;
  screen = Loads(Cell(kPermanent, 1, 1, "500") + script, 1);
  EXPECT_FALSE(Has(screen, "WARNUNG")) << screen;
  EXPECT_TRUE(Has(screen, "inaktiv")) << screen;
  EXPECT_EQ(column_base.loads.permanent[0], 400.0);
  EXPECT_EQ(column_base.loads.M_x_first[0], 0.0);  // stays the second-order value the table had
}

// The first-order table copies N, H_x, H_y and gamma_F from the design table on every pass, also
// into a row added there, and takes only its moments, and those only with the foundation design;
// without it the design table's factor column takes nothing either.
TEST_F(Frame_Dialogs, FirstOrderTableTakesOnlyItsMomentsAndFollowsTheDesignTable) {
  const struct {
    int foundation_design;
    const char* first_note;  // the first-order table's line
    bool taken;              // its moments and the design table's factors take values
  } cases[] = {
      {1, "10)  Spalten 1, 2, 3, 6 nicht editierbar", true},
      {0, "10)  Spalten 1, 2, 3, 4, 5, 6 nicht editierbar", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.foundation_design);
    SetUp();
    column_base.control.foundation_design = c.foundation_design;
    const std::string script = Cell(kFirst, 1, 1, "999") + Cell(kFirst, 1, 6, "2") + Cell(kFirst, 1, 4, "-5") +
                               Cell(kDesign, 1, 6, "1.5") + Cell(kDesign, 3, 1, "777") + "ok\n";
    pxSCR_(_BLACK_CI, 0, 0, 0);  // two colours the snapshot tells apart
    pxSCR_(_DGREY_CI, 128, 128, 128);
    const std::string shots = Fresh_Test_Folder("colbase_load_tables");
    setenv("ZORBWIN_SNAPSHOT", shots.c_str(), 1);
    const std::string screen = Loads(script, 1);
    unsetenv("ZORBWIN_SNAPSHOT");
    // N = 830 of the first combination in both tables: the copy in the first-order table is
    // drawn in black with the foundation design, greyed without it
    const std::string svg = Newest_Snapshot(shots);
    const std::string grey_830 = "fill=\"" + zw_colour(_DGREY_CI) + "\" xml:space=\"preserve\">830.00</text>";
    const std::string black_830 = "fill=\"" + zw_colour(_BLACK_CI) + "\" xml:space=\"preserve\">830.00</text>";
    EXPECT_EQ(svg.find(grey_830) != std::string::npos, !c.taken) << svg;
    EXPECT_NE(svg.find(black_830), std::string::npos) << svg;
    if (c.taken) {
      EXPECT_NE(svg.find(black_830, svg.find(black_830) + 1), std::string::npos) << svg;
    }
    EXPECT_EQ(Has(screen, "10)  Spalte 6 nicht editierbar"), !c.taken) << screen;
    EXPECT_TRUE(Has(screen, c.first_note)) << screen;
    EXPECT_TRUE(Has(screen, "Spalte 1 der Tabelle ist nicht editierbar")) << screen;
    EXPECT_EQ(Has(screen, "Spalte 4 der Tabelle ist nicht editierbar"), !c.taken) << screen;
    ASSERT_EQ(column_base.loads.count, 3);
    EXPECT_EQ(column_base.loads.N[0], 830.0);
    EXPECT_EQ(column_base.loads.M_x_first[0], c.taken ? 5.0 : 0.0);
    EXPECT_EQ(column_base.loads.gamma_F[0], c.taken ? 1.5 : 1.35);
    EXPECT_EQ(column_base.loads.N[2], 777.0);
    Exit_Prop_Sheets_();
  }

  // the next pass (here after a refused factor) shows the new row in both tables
  SetUp();
  const std::string screen = Loads(Cell(kDesign, 3, 1, "777") + Cell(kDesign, 3, 6, "0") + "ok\n" +
                                   Cell(kDesign, 3, 6, "1.35") + "ok\n", 1);
  const size_t box = screen.find("FEHLER: Lastfaktoren");
  ASSERT_NE(box, std::string::npos) << screen;
  const size_t pass = screen.find("=== BELASTUNG ===", box);
  ASSERT_NE(pass, std::string::npos) << screen;
  const std::string last = screen.substr(pass, screen.find("=== BELASTUNG ===", pass + 1) - pass);
  const std::string row_3 = "       3 |  777.00    0.00    0.00    0.00    0.00 0.00";
  EXPECT_NE(last.find(row_3, last.find(row_3) + 1), std::string::npos) << last;
}

// Element counts are truncated; the weld share is clamped to 100 %; the foundation switch sets
// the print switches of the footing off, and on again both on; the plate method alone leaves
// the results as they were; cancel changes nothing.
TEST_F(Frame_Dialogs, CalculationControlStoresWhatTheCalculationReads) {
  std::string screen = Control("x: = 12.7\nNormalkraftanteil f\xC3\xBCr Schwei\xC3\x9F" "naht N_Naht / N_Ges. = 130\nok\n", 1);
  EXPECT_TRUE(Has(screen, "=== PARAMETER ===")) << screen;
  EXPECT_TRUE(Has(screen, "Hilfe: PARAM_TRMO_041")) << screen;
  EXPECT_EQ(column_base.control.ndx, 12);
  EXPECT_EQ(column_base.control.weld_axial_share, 1.0);
  EXPECT_EQ(Column_Base_Stale_Flag, 1);
  Exit_Prop_Sheets_();

  Column_Base_Stale_Flag = 0;
  Control(kFoundationSwitch + " = nein\nok\n", 1);
  EXPECT_EQ(column_base.control.foundation_design, 0);
  EXPECT_EQ(column_base.control.print_stability, 0);
  EXPECT_EQ(column_base.control.print_rc_design, 0);
  EXPECT_EQ(Column_Base_Stale_Flag, 1);  // a confirmed change of the switch marks the results stale
  Exit_Prop_Sheets_();
  Control(kFoundationSwitch + " = ja\nok\n", 1);
  EXPECT_EQ(column_base.control.print_stability, 1);
  EXPECT_EQ(column_base.control.print_rc_design, 1);
  Exit_Prop_Sheets_();

  Column_Base_Stale_Flag = 0;
  Control("Elast.-Elast. = 0\nok\n", 1);
  EXPECT_EQ(column_base.control.plate_method, 0);
  EXPECT_EQ(Column_Base_Stale_Flag, 0);
  Exit_Prop_Sheets_();

  const Column_Base_Control before = column_base.control;
  Control("y: = 30\nBegrenzung der max. Betonpressung = ja\nabbruch\n", 0);
  EXPECT_EQ(column_base.control.ndy, before.ndy);
  EXPECT_EQ(column_base.control.limit_pressure, before.limit_pressure);
}

// The limit factor is editable only while the limit is on; its label, drawn with its own "=",
// names it without it.
TEST_F(Frame_Dialogs, LimitFactorFollowsItsSwitch) {
  column_base.control.limit_pressure = 0;
  const std::string screen = Control("lim \xCF\x83" "_B = 5\nBegrenzung der max. Betonpressung = ja\n"
                                     "lim \xCF\x83" "_B = 5\nok\n", 1);
  EXPECT_TRUE(Has(screen, "inaktiv")) << screen;
  EXPECT_EQ(column_base.control.limit_pressure, 1);
  EXPECT_EQ(column_base.control.limit_factor, 5.0);
  EXPECT_TRUE(Has(screen, "lim \xCF\x83" "_B = 5.0 * zul")) << screen;  // its own "=" shown once
}

// At least one of the combinations and the envelope stays on; with the foundation design off
// its two parts are stored no; a section that is not a tube or I or box section by name always
// prints its description; cancel changes nothing; the print button confirms and prints.
TEST_F(Frame_Dialogs, PrintSettingsKeepOneResultPartAndFollowTheRecord) {
  column_base.control.print_envelope = 0;
  std::string screen = Print("Lastkombinationen = nein\nok\n", kPrint_Settings_Confirmed);
  EXPECT_TRUE(Has(screen, "=== DRUCKEINSTELLUNGEN ===")) << screen;
  EXPECT_EQ(column_base.control.print_combinations, 0);
  EXPECT_EQ(column_base.control.print_envelope, 1);
  Exit_Prop_Sheets_();

  column_base.control.foundation_design = 0;
  column_base.block.section_kind = 2;
  column_base.control.print_coordinates = column_base.control.print_section_values = 0;
  screen = Print("Standsicherheit = ja\nKoordinaten = nein\n36\n", kPrint_Settings_Print);
  EXPECT_TRUE(Has(screen, "inaktiv")) << screen;
  EXPECT_EQ(column_base.control.print_stability, 0);
  EXPECT_EQ(column_base.control.print_rc_design, 0);
  EXPECT_EQ(column_base.control.print_coordinates, 1);
  EXPECT_EQ(column_base.control.print_section_values, 1);
  Exit_Prop_Sheets_();

  const Column_Base_Control before = column_base.control;
  Print("Extremierung = nein\nabbruch\n", kPrint_Settings_Cancelled);
  EXPECT_EQ(column_base.control.print_envelope, before.print_envelope);
}

// The footing's material chosen in the menu's dialog is the material computed and named: B45
// (row 3: beta_WN 45000, beta_R 27000 kN/m², so 45.0 and 27.0 MN/m²) and BSt 420 S (row 1:
// beta_S 420000 kN/m², 420.0 MN/m²); the column base takes class 3 (E 3700 kN/cm²). The list
// names both, and the words beside the indexes in the input file follow them.
TEST_F(Frame_Dialogs, TheMaterialChosenIsTheMaterialNamed) {
  g_foundation_record = kDefault_Foundation_Record;
  g_column_base_record = kDefault_Column_Base_Record;
  Run_Dialog("Beton = 3\nBetonstahl = 1\n1\n", [] {
    Edit_Menu_Foundation_Material();
    return 0;
  }, 0);
  const Foundation_Material_Part& m = g_foundation_record.material;
  EXPECT_EQ(m.concrete_index, 3);
  EXPECT_EQ(m.concrete_class, 3);
  EXPECT_EQ(m.steel_index, 1);
  EXPECT_EQ(m.steel_grade, 1);
  EXPECT_DOUBLE_EQ(m.beta_WN, 45.0);
  EXPECT_DOUBLE_EQ(m.beta_R, 27.0);
  EXPECT_DOUBLE_EQ(m.beta_S, 420.0);
  EXPECT_EQ(g_column_base_record.block.concrete_class, 3);
  Column_Base_Combination_Result combinations[1] = {};
  combinations[0].E_concrete = 3700.0f;
  const Foundation_Record& f = g_foundation_record;
  const std::string text = Written_By([&](FILE* file) {
    Write_OLI_Foundation_Data(file, &f.geometry, &m, &f.options, &f.results, combinations, 1);
  });
  EXPECT_TRUE(Has(text, "  Betonstahl BSt 420 S\n  Beton B45 mit E\xCE\\s\xCEr = 3700 kN/cm\xCE/2\n")) << text;
  g_foundation_record = kDefault_Foundation_Record;
  g_column_base_record = kDefault_Column_Base_Record;
}

}  // namespace
