// Geometry and loads sheets of the strap frame corner, driven through the event stream.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/frame/frame_context.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "tests/support/profile_manager_stand_in.h"
#include "tests/support/text_lines.h"
#include "typcheck/framecorners/strap_frame_corner.h"

namespace {

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

// The slope message as the screen shows it (UTF-8).
const std::string kSlopeMessage = "Achtung, unzul\xC3\xA4ssige Eingabe f\xC3\xBCr Riegelneigung!";
const std::string kHaunchMessage = "Achtung, unzul\xC3\xA4ssige Eingabe f\xC3\xBCr Voutengeometrie";

class Strap_Frame_Corner_Dialogs : public testing::Test {
 protected:
  void SetUp() override {
    record = kDefault_Nachweis_Record_10;
    snprintf(g_frame.data_folder, sizeof g_frame.data_folder, "%s/data", ZORB_BUILD_DIR);
  }
  void TearDown() override {
    Exit_Prop_Sheets_();
    g_frame.data_folder[0] = '\0';
    g_frame.exec_folder[0] = '\0';
    g_frame.temp_folder[0] = '\0';
  }

  // Runs `dialog` on the script and returns the screen text (UTF-8).
  template <typename Dialog>
  std::string Run(const std::string& script, Dialog dialog, int expected_result) {
    return Run_Dialog(script, dialog, expected_result);
  }
  std::string Geometry(const std::string& script, int expected_result) {
    return Run(script, [this] { return Edit_Geometry_10(&record); }, expected_result);
  }
  std::string Loads(const std::string& script, int expected_result) {
    return Run(script, [this] { return Edit_Loads_10(&record.loads); }, expected_result);
  }

  Nachweis_Record_10 record;
};

TEST_F(Strap_Frame_Corner_Dialogs, GeometrySheetShowsEveryFieldByAUniqueName) {
  const std::string screen = Geometry("ok\n", 0);
  EXPECT_TRUE(Has(screen, "=== GEOMETRIE ===")) << screen;
  // rolled sections show the plates of the profile file, not editable
  for (const char* line :
       {"Riegel: Walzprofil = (x)", "Riegel: typisiert = ( )", "Riegelprofil = \xC2\xABHE300A\xC2\xBB",
        "Riegel b_1 = 300 mm  (inaktiv)", "Riegel t_1 = 14.0 mm  (inaktiv)",
        "Riegel b_3 = 262 mm  (inaktiv)", "Riegel t_3 = 8.5 mm  (inaktiv)",
        "St\xC3\xBCtze: Walzprofil = (x)", "St\xC3\xBCtzenprofil = \xC2\xABHE300A\xC2\xBB",
        "St\xC3\xBCtze b_3 = 262 mm  (inaktiv)", "Riegelneigung = 5.00", "Beulsteife = nein",
        "L\xC3\xA4nge = 300 mm", "H\xC3\xB6he = 220 mm", "t_Zl = 15.0 mm", "t_Rr = 15.0 mm",
        "t_Sr = 15.0 mm", "Hilfe: GEOMETRY_010"}) {
    EXPECT_TRUE(Has(screen, line)) << line << "\n" << screen;
  }
  // OK stores through Set_Geometry_10: names padded, the profile's plates taken
  EXPECT_STREQ(record.geometry.column_name, "HE300A          ");
  EXPECT_FLOAT_EQ(record.geometry.column_t3, 8.5f);
  EXPECT_FLOAT_EQ(record.geometry.rafter_b3, 262.0f);
}

TEST_F(Strap_Frame_Corner_Dialogs, TypifiedSectionEditsItsPlatesAndANameFillsThem) {
  // The rafter becomes typified: its plates are editable, its name not.
  std::string screen = Geometry(
      "Riegel: typisiert = 2\nRiegel b_1 = 250\nRiegel t_1 = 16\nRiegel b_3 = 500\n"
      "Riegel t_3 = 9\nok\n",
      0);
  EXPECT_EQ(+record.geometry.rafter_type, kSectionTypified_10);
  EXPECT_FLOAT_EQ(record.geometry.rafter_b1, 250.0f);
  EXPECT_FLOAT_EQ(record.geometry.rafter_b3, 500.0f);
  EXPECT_FLOAT_EQ(record.geometry.rafter_t3, 9.0f);
  EXPECT_FALSE(Has(screen, "Nicht aktiv")) << screen;
  // Opened again, the typified rafter shows the record's plates and its name is not editable.
  screen = Geometry("Riegelprofil = IPE400\nabbruch\n", 1);
  EXPECT_TRUE(Has(screen, "Nicht aktiv: Riegelprofil")) << screen;
  EXPECT_TRUE(Has(screen, "Riegel b_1 = 250 mm\n")) << screen;  // the record's plates

  // Back to rolled and a typed name: the plates of IPE400 (h 400, b 180, s 8.6, t 13.5 mm).
  screen = Geometry("Riegel: Walzprofil = 1\nRiegelprofil = IPE400\nok\n", 0);
  EXPECT_EQ(+record.geometry.rafter_type, kSectionRolled_10);
  EXPECT_STREQ(record.geometry.rafter_name, "IPE400          ");
  EXPECT_FLOAT_EQ(record.geometry.rafter_b1, 180.0f);
  EXPECT_FLOAT_EQ(record.geometry.rafter_t1, 13.5f);
  EXPECT_FLOAT_EQ(record.geometry.rafter_b3, 373.0f);
  EXPECT_FLOAT_EQ(record.geometry.rafter_t3, 8.6f);
  EXPECT_TRUE(Has(screen, "Riegel b_1 = 180 mm  (inaktiv)")) << screen;
}

TEST_F(Strap_Frame_Corner_Dialogs, ProfileManagerChoosesTheColumn) {
  // A stand-in profile manager in a temporary EXEC folder answers HE400B.
  Make_Profile_Manager_Stand_In("strap_frame_corner_manager", "HE400B");
  Geometry("1\nok\n", 0);  // button 1: the column's profile button
  EXPECT_STREQ(record.geometry.column_name, "HE400B          ");
  EXPECT_FLOAT_EQ(record.geometry.column_b1, 300.0f);
  EXPECT_FLOAT_EQ(record.geometry.column_t1, 24.0f);
  EXPECT_FLOAT_EQ(record.geometry.column_b3, 352.0f);
  EXPECT_STREQ(record.geometry.rafter_name, "HE300A          ");  // the rafter keeps its own

  // No answer keeps the section.
  Make_Profile_Manager_Stand_In("strap_frame_corner_manager", "");
  Geometry("2\nok\n", 0);
  EXPECT_STREQ(record.geometry.rafter_name, "HE300A          ");
}

TEST_F(Strap_Frame_Corner_Dialogs, SlopeUpTo7DegreesIsAccepted) {
  // 7.0 is accepted; 7.01 gives the message when the field is left and again on OK.
  std::string screen = Geometry("Riegelneigung = -7\nok\n", 0);
  EXPECT_FALSE(Has(screen, kSlopeMessage)) << screen;
  EXPECT_FLOAT_EQ(record.geometry.rafter_slope, -7.0f);
  const Nachweis_Record_10 before = record;
  screen = Geometry("Riegelneigung = 7.01\nok\nabbruch\n", 1);
  EXPECT_EQ(Count(screen, kSlopeMessage), 2) << screen;
  EXPECT_EQ(memcmp(&before, &record, sizeof record), 0);
  // corrected in the open sheet, it is taken; the rest stays as it was
  screen = Geometry("Riegelneigung = 7.01\nok\nRiegelneigung = 6.5\nok\n", 0);
  EXPECT_FLOAT_EQ(record.geometry.rafter_slope, 6.5f);
  EXPECT_STREQ(record.geometry.column_name, before.geometry.column_name);
  EXPECT_FLOAT_EQ(record.geometry.haunch_length, before.geometry.haunch_length);
}

TEST_F(Strap_Frame_Corner_Dialogs, HaunchIsBothDimensionsOrNone) {
  // a length without a height is refused on OK
  std::string screen = Geometry("H\xC3\xB6he = 0\nok\nabbruch\n", 1);
  EXPECT_TRUE(Has(screen, kHaunchMessage)) << screen;
  EXPECT_FLOAT_EQ(record.geometry.haunch_height, 220.0f);
  // without a haunch the rafter rib is 0 and not editable
  EXPECT_TRUE(Has(screen, "t_Rr = 0.0 mm  (inaktiv)")) << screen;
  // both 0 are accepted: no haunch
  screen = Geometry("H\xC3\xB6he = 0\nL\xC3\xA4nge = 0\nok\n", 0);
  EXPECT_FALSE(Has(screen, kHaunchMessage)) << screen;
  EXPECT_FLOAT_EQ(record.geometry.haunch_length, 0.0f);
  EXPECT_FLOAT_EQ(record.geometry.haunch_height, 0.0f);
  EXPECT_FLOAT_EQ(record.geometry.rafter_rib_thickness, 0.0f);
  // opened without a haunch, the rib field is inactive until the haunch is given again
  screen = Geometry("t_Rr = 12\nL\xC3\xA4nge = 250\nH\xC3\xB6he = 180\nt_Rr = 12\nok\n", 0);
  EXPECT_TRUE(Has(screen, "Nicht aktiv: t_Rr")) << screen;
  EXPECT_FLOAT_EQ(record.geometry.rafter_rib_thickness, 12.0f);
  EXPECT_FLOAT_EQ(record.geometry.haunch_length, 250.0f);
}

TEST_F(Strap_Frame_Corner_Dialogs, StiffenerStrapAndRibsAreStored) {
  Geometry("Beulsteife = ja\nt_Zl = 0\nt_Sr = 20\nok\n", 0);
  EXPECT_EQ(+record.geometry.buckling_stiffener, 1);
  EXPECT_FLOAT_EQ(record.geometry.strap_thickness, 0.0f);
  EXPECT_FLOAT_EQ(record.geometry.column_rib_thickness, 20.0f);
}

TEST_F(Strap_Frame_Corner_Dialogs, CancelLeavesTheRecord) {
  const Nachweis_Record_10 before = record;
  Geometry("St\xC3\xBCtze: typisiert = 2\nSt\xC3\xBCtze b_1 = 10\nBeulsteife = ja\nabbruch\n", 1);
  EXPECT_EQ(memcmp(&before, &record, sizeof record), 0);
  Loads("St\xC3\xBCtze N_d min = 120\nabbruch\n", 1);
  EXPECT_EQ(memcmp(&before, &record, sizeof record), 0);
}

TEST_F(Strap_Frame_Corner_Dialogs, LoadsSheetShowsBothLoadCases) {
  const std::string screen = Loads(
      "St\xC3\xBCtze N_d min = -100.5\nSt\xC3\xBCtze V_d max = 7\nRiegel M_d min = -210\n"
      "Riegel M_d max = 95\n\xCE\xB3_M = 1.0\nok\n",
      0);
  EXPECT_TRUE(Has(screen, "=== BELASTUNG ===")) << screen;
  for (const char* line :
       {"Lastfall min. M Riegel", "Lastfall max. M Riegel", "St\xC3\xBCtze N_d min = -79.10 kN",
        "St\xC3\xBCtze M_d max = 102.20 kNm", "Riegel V_d min = 53.10 kN",
        "\xCE\xB3_M = 1.10", "Hilfe: LOADS_010"}) {
    EXPECT_TRUE(Has(screen, line)) << line << "\n" << screen;
  }
  const Loads_Part_10& l = record.loads;
  EXPECT_FLOAT_EQ(l.N_column.min_M, -100.5f);
  EXPECT_FLOAT_EQ(l.V_column.max_M, 7.0f);
  EXPECT_FLOAT_EQ(l.M_rafter.min_M, -210.0f);
  EXPECT_FLOAT_EQ(l.M_rafter.max_M, 95.0f);
  EXPECT_FLOAT_EQ(l.gamma_M, 1.0f);
  EXPECT_FLOAT_EQ(l.M_column.min_M, -197.0f);  // untouched
}

TEST_F(Strap_Frame_Corner_Dialogs, MinMomentOfTheRafterMustNotExceedItsMaxMoment) {
  const Nachweis_Record_10 before = record;
  const std::string message =
      "Achtung, min. M Riegel mu\xC3\x9F kleiner als max. M Riegel sein!";
  std::string screen = Loads("Riegel M_d min = 150\nok\nabbruch\n", 1);
  EXPECT_TRUE(Has(screen, message)) << screen;
  EXPECT_EQ(memcmp(&before, &record, sizeof record), 0);
  // equal moments are accepted
  screen = Loads("Riegel M_d min = 102.2\nok\n", 0);
  EXPECT_FALSE(Has(screen, message)) << screen;
  EXPECT_FLOAT_EQ(record.loads.M_rafter.min_M, 102.2f);
}

}  // namespace
