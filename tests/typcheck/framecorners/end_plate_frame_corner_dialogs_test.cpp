// Geometry sheet (with its bolt-pattern sub-sheets) and loads sheet of the end-plate frame
// corner, driven through the event stream.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/frame/frame_context.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "typcheck/framecorners/end_plate_frame_corner.h"
#include "typcheck/framecorners/end_plate_frame_corner_state.h"
#include "tests/support/test_folder.h"
#include "tests/support/text_lines.h"

namespace {

// Drives the sheets with event scripts and then checks two things: the text they printed and the
// values they left in the record. The first fixture hands its own record to a single sheet, and
// the expected result tells the two ways out apart: 0 after an accepted OK, 1 after "abbruch". The
// second fixture runs the whole proof type through its toolbar, so there the data pass through the
// global record and the saved input file. Both set the process-wide g_frame and clear its data
// folder again afterwards.
bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

// Messages as the screen shows them (UTF-8).
const std::string kSlopeMessage = "Achtung, unzul\xC3\xA4ssige Eingabe f\xC3\xBCr Riegelneigung!";
const std::string kHaunchMessage = "Achtung, unzul\xC3\xA4ssige Eingabe f\xC3\xBCr Voutengeometrie";
const std::string kFlangeMessage = "breiter als der St\xC3\xBCtzenflansch!";
// The literal is split after \x9C because a hex escape takes in every hex digit that follows; the
// "be" of "berstand" would otherwise become part of the escape.
const std::string kBottomMessage = "Achtung, bei einer Stirnplatte mit unterem \xC3\x9C" "berstand";
const std::string kTopMessage = "Achtung, bei einer Stirnplatte mit oberem \xC3\x9C" "berstand";
const std::string kBottomC1uMessage = "Achtung, unzul\xC3\xA4ssige Eingabe f\xC3\xBCr \xC3\xBCu oder c1u!";
// The message spans two lines of its box, so the border characters and the padding before the line
// break are part of the match.
const std::string kC1oDistanceMessage =
    "Achtung, unzul\xC3\xA4ssige Eingabe f\xC3\xBCr c1o!      |\n|  Der Abstand mu\xC3\x9F mindestens 25 mm";
const std::string kMinMomentMessage = "Achtung, das minimale Riegelmoment mu\xC3\x9F < 0 sein!";
const std::string kMaxMomentMessage = "Achtung, das maximale Riegelmoment mu\xC3\x9F >= 0 sein!";

class End_Plate_Frame_Corner_Dialogs : public testing::Test {
 protected:
  void SetUp() override {
    // Each test starts from the defaults, so expected values such as the plate thickness of 15 or
    // the rafter moment of -197 come from there unless the test sets them.
    record = kDefault_Nachweis_Record_13;
    snprintf(g_frame.data_folder, sizeof g_frame.data_folder, "%s/data", ZORB_BUILD_DIR);
  }
  void TearDown() override {
    // Sheets left open by a failed script are closed here, before the next test opens its own.
    Exit_Prop_Sheets_();
    g_frame.data_folder[0] = '\0';
  }

  template <typename Dialog>
  std::string Run(const std::string& script, Dialog dialog, int expected_result) {
    return Run_Dialog(script, dialog, expected_result);
  }
  // The sheet edits the fixture's record in place, so a test reads the stored result from `record`
  // right after the call.
  std::string Geometry(const std::string& script, int expected_result) {
    return Run(script, [this] { return Edit_Geometry_13(&record); }, expected_result);
  }
  // Only the loads part is handed over; the geometry cannot change through this sheet.
  std::string Loads(const std::string& script, int expected_result) {
    return Run(script, [this] { return Edit_Loads_13(&record.loads); }, expected_result);
  }

  // A general corner with an IPE400 rafter on an HE400A column, haunch 340 x 240.
  void Make_General() {
    // Later tests count on these numbers: the haunch height of 240 and the bottom overhang of 60
    // must survive a cancelled or unrelated edit.
    Set_Geometry_13(&record, "HE400A", "IPE400", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 3.0f, 0, 340,
                    240, 20, 15, 0, kConnectionGeneral_13, 0, 0, 1.0f, 60, 50, 25, 0, 2, 0,
                    kOverhangBottom_13);
  }

  Nachweis_Record_13 record;
};

TEST_F(End_Plate_Frame_Corner_Dialogs, GeometrySheetOfTheTypifiedDefaults) {
  // A factor other than 1.0 is planted on purpose: the typified corner has to show 1.0 and store
  // 1.0 on OK, whatever the record held.
  record.geometry.elastic_limit_factor = 0.3f;
  const std::string screen = Geometry("ok\n", 0);
  for (const char* line :
       {"=== GEOMETRIE ===", "ART DES ANSCHLUSSES = typisierter Anschluss",
        "Riegel: Walzprofil = (x)", "Riegelprofil = \xC2\xAB" "HE400A",
        "Riegel b_1 = 300 mm  (inaktiv)", "St\xC3\xBCtze t_1 = 19.0 mm  (inaktiv)",
        "Beulsteife = nein", "Faktor f\xC3\xBCr das aufn. elast. Grenzmoment = 1.0",
        "Riegelneigung = 0.0", "L\xC3\xA4nge = 0 mm", "H\xC3\xB6he = 0 mm",
        "Hilfe: GEOMETRY_013"}) {
    EXPECT_TRUE(Has(screen, line)) << line << "\n" << screen;
  }
  // OK stores a typified corner: no haunch, no slope, the factor as shown
  const Geometry_Part_13& g = record.geometry;
  // Profile names are stored padded with blanks to 16 characters, so a comparison with the bare
  // name would fail.
  EXPECT_STREQ(g.column_name, "HE400A          ");
  EXPECT_FLOAT_EQ(g.rafter_b1, 300.0f);
  EXPECT_FLOAT_EQ(g.haunch_length, 0.0f);
  EXPECT_FLOAT_EQ(g.haunch_height_entered, 0.0f);
  EXPECT_FLOAT_EQ(g.rafter_slope, 0.0f);
  EXPECT_FLOAT_EQ(g.elastic_limit_factor, 1.0f);
  // The unary plus passes a promoted copy instead of a reference to the field, and a narrow
  // integer then prints as a number when the check fails.
  EXPECT_EQ(+g.connection_kind, kConnectionTypified_13);
  // The default plate is 15 mm thick, so nothing is left to design; the general sub-sheet test
  // below gets 1 here by entering a thickness of 0.
  EXPECT_EQ(NT13_Plate_To_Design, 0);
}

TEST_F(End_Plate_Frame_Corner_Dialogs, TypifiedSubSheetStoresTypeSideAndPosition) {
  struct Case {
    const char* script;
    // The type is stored counting from zero: IH2 gives 1, IH3 gives 2 and IH4 gives 3.
    int type, position, side, four;
  };
  // IH2 and IH4 bring their overhang position with them, none and bottom. For IH3 the script ticks
  // the top overhang itself, and it is the one case expected without four bolts per row.
  const Case cases[] = {
      {"ANSCHLUSSTYP = IH2\nok\nok\n", 1, kOverhangNone_13, kOverhangNone_13, 1},
      {"ANSCHLUSSTYP = IH3\n\xC3\x9C" "BERSTAND oben = ja\nok\nok\n", 2, kOverhangTop_13,
       kOverhangTop_13, 0},
      {"ANSCHLUSSTYP = IH4\nok\nok\n", 3, kOverhangBottom_13, kOverhangBottom_13, 1},
  };
  for (const Case& c : cases) {
    // The loop reuses one record, so it is reset to keep the previous type from satisfying the
    // next case.
    record = kDefault_Nachweis_Record_13;
    // "press 1" opens the sub-sheet; the first "ok" closes it and the second one closes the main
    // sheet, which stores the values.
    const std::string screen = Geometry(std::string("press 1\n") + c.script, 0);
    EXPECT_TRUE(Has(screen, "=== Typisiertes Schraubenbild ===")) << screen;
    const Geometry_Part_13& g = record.geometry;
    EXPECT_EQ(+g.ih_type, c.type) << c.script;
    EXPECT_EQ(+g.overhang_position, c.position) << c.script << screen;
    EXPECT_EQ(+g.typified_overhang_side, c.side) << c.script;
    EXPECT_EQ(+g.four_bolts_per_row, c.four) << c.script;
    EXPECT_EQ(Check_Record_13(&record), 0);
  }
}

TEST_F(End_Plate_Frame_Corner_Dialogs, CancelInTheTypifiedSubSheetKeepsTheArguments) {
  // The starting type and position differ from what the script selects, so a value that slips
  // through the cancel shows up.
  record.geometry.ih_type = 2;
  record.geometry.overhang_position = kOverhangTop_13;
  record.geometry.typified_overhang_side = 1;
  // "abbruch" ends the sub-sheet alone. The "ok" after it still stores the main sheet, yet neither
  // IH2 nor the 30 mm may reach the record: the type stays 2 and the thickness 15.
  const std::string screen =
      Geometry("press 1\nANSCHLUSSTYP = IH2\nt_K = 30\nabbruch\nok\n", 0);
  EXPECT_TRUE(Has(screen, "=== Typisiertes Schraubenbild ===")) << screen;
  const Geometry_Part_13& g = record.geometry;
  EXPECT_EQ(+g.ih_type, 2);
  EXPECT_EQ(+g.overhang_position, kOverhangTop_13);
  EXPECT_FLOAT_EQ(g.end_plate_thickness, 15.0f);
}

TEST_F(End_Plate_Frame_Corner_Dialogs, RolledRafterBringsTheTypifiedKindBack) {
  Make_General();
  const std::string screen = Geometry(
      "Riegel: geschwei\xC3\x9Ft = 2\nRiegel: Walzprofil = 1\n"
      "ART DES ANSCHLUSSES = typisierter Anschluss\nok\n",
      0);
  // While the rafter was welded, the list held the general pattern as its single entry, number 0.
  // Going back to the rolled section must restore the typified entry, or the script's next line
  // could not select it.
  EXPECT_TRUE(Has(screen, "{0: Allgemeines Schraubenbild}")) << screen;
  EXPECT_EQ(+record.geometry.connection_kind, kConnectionTypified_13);
  EXPECT_EQ(+record.geometry.rafter_type, kSectionRolled_13);
}

// The general pattern's "unten+oben" has no typified layout: switching the kind without
// opening the typified sub-sheet stores the typified type's own position.
TEST_F(End_Plate_Frame_Corner_Dialogs, SwitchToTypifiedNeverStoresBothOverhangs) {
  Make_General();
  record.geometry.overhang_position = kOverhangBoth_13;
  record.geometry.ih_type = 1;
  record.geometry.four_bolts_per_row = 1;
  Geometry("ART DES ANSCHLUSSES = typisierter Anschluss\nok\n", 0);
  const Geometry_Part_13& g = record.geometry;
  EXPECT_EQ(+g.connection_kind, kConnectionTypified_13);
  EXPECT_EQ(+g.ih_type, 1);
  // Type 1 is IH2, which has no overhang, so the stored position falls from both to none.
  EXPECT_EQ(+g.overhang_position, kOverhangNone_13);
  // The typified kind has no haunch, so the 240 set by Make_General must be gone from both the
  // entered and the resulting height.
  EXPECT_FLOAT_EQ(g.haunch_height_entered, 0.0f);
  EXPECT_FLOAT_EQ(g.haunch_height, 0.0f);
  EXPECT_EQ(Check_Record_13(&record), 0);
}

TEST_F(End_Plate_Frame_Corner_Dialogs, MainSheetChecksOnOk) {
  struct Case {
    const char* script;
    std::string message;
  };
  // Each script breaks one rule of an otherwise valid corner: a haunch with length 340 but no
  // height, a slope above or below the range, and an IPE200 column whose 100 mm flange is narrower
  // than the 180 mm of the IPE400 rafter. The slope also covers the decimal comma.
  const Case cases[] = {
      {"H\xC3\xB6he = 0\n", kHaunchMessage},
      {"Riegelneigung = 7,5\n", kSlopeMessage},
      {"Riegelneigung = -1\n", kSlopeMessage},
      {"St\xC3\xBCtzenprofil = IPE200\n", kFlangeMessage},
  };
  for (const Case& c : cases) {
    Make_General();
    const Nachweis_Record_13 before = record;
    // The refused "ok" leaves the sheet open, so "abbruch" is needed to end it and the result is
    // 1. An OK accepted by mistake would return 0.
    const std::string screen = Geometry(std::string(c.script) + "ok\nabbruch\n", 1);
    EXPECT_EQ(Count(screen, c.message), 1) << c.script << "\n" << screen;
    // Comparing the whole geometry part catches a refused value written back into any field, not
    // just the edited one.
    EXPECT_EQ(memcmp(&record.geometry, &before.geometry, sizeof before.geometry), 0);
  }
  // 7.0 passes
  Make_General();
  // 7 is still allowed while 7.5 was refused above, which pins the upper limit as inclusive on
  // this side.
  Geometry("Riegelneigung = 7\nok\n", 0);
  EXPECT_FLOAT_EQ(record.geometry.rafter_slope, 7.0f);
  EXPECT_FLOAT_EQ(record.geometry.haunch_height, 240.0f);
  // a bottom overhang without its values
  Make_General();
  // The main sheet has to check the bolt pattern even though its sub-sheet is never opened in this
  // script.
  record.geometry.overhang_bottom = 0.0f;
  std::string screen = Geometry("ok\nabbruch\n", 1);
  EXPECT_EQ(Count(screen, kBottomMessage), 1) << screen;
  EXPECT_TRUE(Has(screen, "Bitte Schraubenbild pr\xC3\xBC" "fen.")) << screen;
}

TEST_F(End_Plate_Frame_Corner_Dialogs, GeneralSubSheetChecksAndStores) {
  struct Case {
    const char* script;
    std::string message;
  };
  // Make_General starts with a valid bottom overhang. The cases make it too small for c1u (40
  // against 50), remove it, put c1o at 20 where at least 25 is required, and ask for a top
  // overhang that has no values yet.
  const Case cases[] = {
      {"\xC3\xBCu = 40\nSchraubenabstand c1u = 50\n", kBottomC1uMessage},
      {"\xC3\xBCu = 0\n", kBottomMessage},
      {"Ausbildung = Mindest\xC3\xBC" "berstand\nSchraubenabstand  c1o = 20\n"
       "Schraubenabstand c1u = 30\n",
       kC1oDistanceMessage},
      {"Ausbildung = oben\n", kTopMessage},
  };
  for (const Case& c : cases) {
    Make_General();
    // Without a c1o in the record, choosing "oben" alone is an incomplete entry and must be
    // refused.
    record.geometry.c1o = 0.0f;
    // The "ok" is refused inside the sub-sheet, so two cancels follow: one for the sub-sheet and
    // one for the main sheet.
    const std::string screen =
        Geometry(std::string("press 1\n") + c.script + "ok\nabbruch\nabbruch\n", 1);
    EXPECT_EQ(Count(screen, c.message), 1) << c.script << "\n" << screen;
  }
  // both overhangs with four bolts: stored with the type IH2 and the side of the position
  Make_General();
  const std::string screen = Geometry(
      "press 1\nAusbildung = unten+oben\n\xC3\xBC" "o = 30\nSchraubenabstand  c1o = 28\n"
      "Anzahl Schrauben = 4\nStirnplattendicke tK = 0\nok\nok\n",
      0);
  const Geometry_Part_13& g = record.geometry;
  EXPECT_EQ(+g.overhang_position, kOverhangBoth_13);
  EXPECT_EQ(+g.typified_overhang_side, kOverhangBoth_13);
  EXPECT_EQ(+g.four_bolts_per_row, 1);
  EXPECT_EQ(+g.ih_type, 1);
  EXPECT_FLOAT_EQ(g.overhang_top, 30.0f);
  EXPECT_FLOAT_EQ(g.c1o, 28.0f);
  // The bottom overhang was not entered in this script; the 60 of Make_General has to stay when
  // the top one is added.
  EXPECT_FLOAT_EQ(g.overhang_bottom, 60.0f);
  EXPECT_FLOAT_EQ(g.end_plate_thickness, 0.0f);
  // A plate thickness of 0 means that the design has to find it, which this flag records.
  EXPECT_EQ(NT13_Plate_To_Design, 1);
  EXPECT_EQ(Check_Record_13(&record), 0);
}

TEST_F(End_Plate_Frame_Corner_Dialogs, CancelInTheGeneralSubSheetKeepsTheMainSheetValues) {
  Make_General();
  Geometry("press 1\n\xC3\xBCu = 90\nabbruch\nok\n", 0);
  EXPECT_FLOAT_EQ(record.geometry.overhang_bottom, 60.0f);
  // A hidden overhang keeps its value: "oben" hides üu, which comes back as 60.
  Make_General();
  // The top overhang needs a valid bolt distance, or the sub-sheet would refuse its "ok".
  record.geometry.c1o = 30.0f;
  Geometry("press 1\nAusbildung = oben\n\xC3\xBC" "o = 40\nok\nok\n", 0);
  EXPECT_EQ(+record.geometry.overhang_position, kOverhangTop_13);
  EXPECT_FLOAT_EQ(record.geometry.overhang_bottom, 60.0f);
  EXPECT_FLOAT_EQ(record.geometry.overhang_top, 40.0f);
}

TEST_F(End_Plate_Frame_Corner_Dialogs, WeldedRafterOffersOnlyTheGeneralPattern) {
  Make_General();
  std::string screen = Geometry("Riegel: geschwei\xC3\x9Ft = 2\nok\n", 0);
  EXPECT_EQ(+record.geometry.rafter_type, kSectionWelded_13);
  // The first screen also shows the sheet as it was before the switch, with the typified kind
  // still offered. Reopening on the stored welded rafter gives a screen without that earlier
  // state.
  screen = Geometry("abbruch\n", 1);
  EXPECT_FALSE(Has(screen, "typisierter Anschluss")) << screen;
}

TEST_F(End_Plate_Frame_Corner_Dialogs, LoadsSheetChecksTheRafterMoments) {
  // min case above 0: refused, the sheet stays open
  std::string screen = Loads("Riegel M_d min = 10\nok\nabbruch\n", 1);
  EXPECT_EQ(Count(screen, kMinMomentMessage), 1) << screen;
  // Index 0 is the min case and index 1 the max case. The refused 10 must leave the default of
  // -197 in place.
  EXPECT_FLOAT_EQ(record.loads.rafter_M[0], -197.0f);
  // max case below 0: noted, then stored
  screen = Loads("Riegel M_d min = 0\nRiegel M_d max = -5\nok\n", 0);
  EXPECT_EQ(Count(screen, kMaxMomentMessage), 1) << screen;
  EXPECT_FLOAT_EQ(record.loads.rafter_M[0], 0.0f);
  EXPECT_FLOAT_EQ(record.loads.rafter_M[1], -5.0f);
  // every value in its place, γ_M 0 without a message
  screen = Loads(
      "St\xC3\xBCtze N_d min = -50\nSt\xC3\xBCtze V_d max = 7\nRiegel N_d max = 3\n"
      "Riegel M_d min = -50\nRiegel M_d max = 0\n\xCE\xB3_M = 0\nok\n",
      0);
  // The record still held a max moment of -5 from the run before; the script sets it to 0 so that
  // no message is due. Both moment messages begin with "Achtung", so one count covers them.
  EXPECT_EQ(Count(screen, "Achtung"), 0) << screen;
  EXPECT_FLOAT_EQ(record.loads.column_N[0], -50.0f);
  EXPECT_FLOAT_EQ(record.loads.column_V[1], 7.0f);
  EXPECT_FLOAT_EQ(record.loads.rafter_N[1], 3.0f);
  EXPECT_FLOAT_EQ(record.loads.gamma_M, 0.0f);
  // This value is not in the script, so it proves that the edits did not spill into neighbouring
  // fields.
  EXPECT_FLOAT_EQ(record.loads.column_M[1], 102.2f);
}

// --- the driver row ------------------------------------------------------------------------------

// A fresh component folder for component 0001, process number 5, with the toolbar the start-up
// would have shown.
class End_Plate_Frame_Corner_Driver : public testing::Test {
 protected:
  void SetUp() override {
    alarm(120);  // a run that waits for ever ends the test
    unsetenv("EXEC");
    folder_ = Fresh_Test_Folder("end_plate_frame_corner_driver");
    // The start folder is kept because the run reads and writes its files in the current folder;
    // TearDown has to return to it.
    ASSERT_NE(getcwd(old_folder_, sizeof old_folder_), nullptr);
    ASSERT_EQ(chdir(folder_.c_str()), 0);
    // The component number and the suffixes make up the file names, for example 0001_05.INP.
    snprintf(g_frame.component_id, sizeof g_frame.component_id, "0001");
    snprintf(g_frame.inp_suffix, sizeof g_frame.inp_suffix, "_05.INP");
    snprintf(g_frame.oli_suffix, sizeof g_frame.oli_suffix, "_05.OLI");
    snprintf(g_frame.err_suffix, sizeof g_frame.err_suffix, "_05.ERR");
    snprintf(g_frame.erg_suffix, sizeof g_frame.erg_suffix, "_05.ERG");
    snprintf(g_frame.data_folder, sizeof g_frame.data_folder, "%s/data", ZORB_BUILD_DIR);
    // Starting from 0 makes the later check for 13 prove that the run itself set the proof type.
    g_frame.current_proof_type = 0;
  }
  void TearDown() override {
    alarm(0);
    Exit_Prop_Sheets_();
    g_frame.data_folder[0] = '\0';
    ASSERT_EQ(chdir(old_folder_), 0);
  }

  // Returns 1 when the run ended with saving and 0 when it did not; the captured screen is handed
  // out only if the caller asks for it.
  int Run(const std::string& script, std::string* screen = nullptr) {
    Define_Prop_Sheet_(0, 0, _NPIXEL_X - 1, 40, 0, 0, "", 0, 0);
    // Button n goes into slot n - 1 and answers to event n, so a script line "4" presses the
    // button in slot 3.
    for (int id = 1; id <= 8; ++id) {
      g_frame.toolbar_buttons[id - 1] =
          Add_Single_Button_to_PS_(10 + 40 * id, 5, 1, id, nullptr, nullptr, 0);
    }
    // The script must be in place before the run starts, since the run takes its events from it.
    Use_Event_Script(script);
    testing::internal::CaptureStdout();
    const int saved = Run_Nachweis_13();
    const std::string text = testing::internal::GetCapturedStdout();
    if (screen != nullptr) *screen = text;
    return saved;
  }

  std::string folder_;
  char old_folder_[4096];
};

TEST_F(End_Plate_Frame_Corner_Driver, RowNamesTheProofTypesOperations) {
  EXPECT_EQ(kModule_13.proof_type, 13);
  EXPECT_EQ(kModule_13.record, &g_nachweis_record_13);
  EXPECT_EQ(kModule_13.defaults, &kDefault_Nachweis_Record_13);
  EXPECT_EQ(kModule_13.record_size, sizeof(Nachweis_Record_13));
  EXPECT_EQ(kModule_13.picture_x, 15);
  EXPECT_EQ(kModule_13.picture_y, 110);
  EXPECT_TRUE(kModule_13.redraw_picture);
  EXPECT_EQ(kModule_13.inactive_buttons, 0);
  EXPECT_STREQ(kModule_13.help_topic, "GLOBAL_TRMO_013");
  EXPECT_TRUE(kModule_13.sets_proof_type);
  // The comparison covers all seven entries in order, so a swapped pair of colours fails as well.
  const int colours[7] = {MC_NONE, MC_DGREY, MC_DGREY, MC_BLUE, MC_BLACK, MC_RED, MC_RED};
  EXPECT_EQ(memcmp(kModule_13.colour_map, colours, sizeof colours), 0);
  ASSERT_NE(kModule_13.edit_fasteners, nullptr);
}

TEST_F(End_Plate_Frame_Corner_Driver, FirstStartEditSaveAndReopen) {
  // Materials, a general pattern with a haunch and a bottom overhang, new loads; end with
  // saving.
  std::string screen;
  // The bare numbers press toolbar buttons: 2 opens the materials, 1 the geometry, 4 the loads and
  // 8 ends the run, where a plain "ok" saves.
  const int saved = Run(
      "2\nRiegel = S235 (St37)\nSt\xC3\xBCtze = S355 (St52)\nStirnplatte = S235 (St37)\nok\n"
      "1\n"
      "ART DES ANSCHLUSSES = Allgemeines Schraubenbild\n"
      "Riegelprofil = IPE400\n"
      "press 1\n\xC3\xBCu = 60\nSchraubenabstand c1u = 50\nok\n"
      "L\xC3\xA4nge = 340\nH\xC3\xB6he = 240\nRiegelneigung = 3\n"
      "ok\n"
      "4\nRiegel M_d min = -150\nok\n"
      "8\nok\n",
      &screen);
  EXPECT_EQ(saved, 1) << screen;
  EXPECT_EQ(g_frame.current_proof_type, 13);
  const Nachweis_Record_13& r = g_nachweis_record_13;
  EXPECT_EQ(+r.geometry.connection_kind, kConnectionGeneral_13);
  EXPECT_FLOAT_EQ(r.geometry.haunch_height, 240.0f);
  EXPECT_FLOAT_EQ(r.geometry.overhang_bottom, 60.0f);
  EXPECT_FLOAT_EQ(r.loads.rafter_M[0], -150.0f);
  EXPECT_STREQ(kModule_13.picture(&r), "KV_013VU");
  const std::string input = Read_Whole(folder_ + "/0001_05.INP");
  // In the file the profile name stands between the bytes AE and AF, with its padding blanks kept.
  EXPECT_TRUE(Has(input, "\xAEIPE400          \xAF\n")) << input;
  EXPECT_TRUE(Has(input, "\n 3.000000 0\n")) << input;

  // Reopening reads the saved file back to the same input (the check of the list that follows
  // the save writes the plates it used into the record, so the file is the reference).
  std::string second;
  // Declining to save makes the run return 0 and leaves the record as it was read from the file.
  EXPECT_EQ(Run("8\nspeichern = nein\nok\n", &second), 0);
  EXPECT_FALSE(Has(second, "!!!")) << second;
  FILE* again = tmpfile();
  ASSERT_EQ(Write_Record_13(again, &g_nachweis_record_13), 0);
  // The whole record reads back as saved (the main grade was saved as a reopen reads it).
  const std::string written = Contents(again);
  fclose(again);
  // The geometry and the loads are compared separately before the whole text, so a failure shows
  // which part changed. The markers are literal file lines and must follow any change of the
  // written format.
  const size_t geometry_end = input.find("\n5 3 0 0 0\n");
  ASSERT_NE(geometry_end, std::string::npos) << input;
  EXPECT_EQ(written.substr(0, geometry_end), input.substr(0, geometry_end));
  const size_t loads = input.find(" 1.100000\n");
  ASSERT_NE(loads, std::string::npos);
  EXPECT_EQ(written.substr(written.find(" 1.100000\n")), input.substr(loads));
  EXPECT_EQ(written, input);
  // The second run did not save, so the file on disk must be byte for byte the one from the first
  // run.
  EXPECT_EQ(Read_Whole(folder_ + "/0001_05.INP"), input);
}

}  // namespace
