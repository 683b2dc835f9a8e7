// Geometry and loads sheets of the end-plate splice, driven through the event stream.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "typcheck/splices/end_plate_splice.h"
#include "tests/support/test_folder.h"

namespace {

class End_Plate_Splice_Dialogs : public testing::Test {
 protected:
  // Each test starts on a cleared screen: the pictures of the tests before stay drawn otherwise.
  void SetUp() override {
    record = kDefault_Nachweis_Record_24;
    pxCls_();
  }
  void TearDown() override {
    unsetenv("ZORBWIN_SNAPSHOT");
    Exit_Prop_Sheets_();
  }

  // Runs `dialog` on the script and returns the screen text (UTF-8).
  template <typename Dialog>
  std::string Run(const std::string& script, Dialog dialog, int expected_result) {
    return Run_Dialog(script, dialog, expected_result);
  }
  std::string Geometry(const std::string& script, int expected_result) {
    return Run(script, [this] { return Edit_Geometry_24(&record); }, expected_result);
  }
  std::string Loads(const std::string& script, int expected_result) {
    return Run(script, [this] { return Edit_Loads_24(&record.loads); }, expected_result);
  }
  // The geometry sheet with snapshots of the screen; returns every snapshot taken, in order.
  std::string Geometry_Snapshots(const std::string& script, int expected_result) {
    const std::string folder = Fresh_Test_Folder("end_plate_splice_snapshots");
    setenv("ZORBWIN_SNAPSHOT", folder.c_str(), 1);
    Geometry(script, expected_result);
    unsetenv("ZORBWIN_SNAPSHOT");
    // The snapshots are numbered on through the process (earlier tests of this binary took
    // theirs): every one of this folder, in the order written.
    std::string all;
    for (const std::string& svg : Snapshots_In(folder)) all += svg;
    return all;
  }

  // The last screen line that holds `part`.
  static std::string Line_With(const std::string& screen, const std::string& part) {
    const size_t at = screen.rfind(part);
    if (at == std::string::npos) return "";
    const size_t start = screen.rfind('\n', at) + 1;
    return screen.substr(start, screen.find('\n', at) - start);
  }

  Nachweis_Record_24 record;
};

TEST_F(End_Plate_Splice_Dialogs, GeometrySheetShowsEveryFieldByItsLabel) {
  std::string screen = Geometry("ok\n", 0);
  EXPECT_NE(screen.find("=== GEOMETRIE ==="), std::string::npos) << screen;
  for (const char* row : {"PROFIL = \xC2\xABHE400A\xC2\xBB", "ANSCHLUSSTYP = IH1", "d_p = 35 mm",
                          "Sto\xC3\x9F = nein", "h_Pr = 300.0 mm", "h_R = 0.0 mm",
                          "t_Pr = 24.0 mm", "Gebrauchsf\xC3\xA4higkeits- = nein",
                          "BERECHNUNGSMODUS = max. +/- Moment", "DRUCKAUSGABE = ausf. Ausdruck",
                          "Hilfe: GEOMETRY_024", "STIRNPLATTENDICKE", "AUSF\xC3\x9CHRUNGSART",
                          "nachweis f\xC3\xBChren?"})
    EXPECT_NE(screen.find(row), std::string::npos) << row << "\n" << screen;
  // the picture of the type beside the fields
  EXPECT_NE(Geometry_Snapshots("ok\n", 0).find("[TRMO_IH1.RPC]"), std::string::npos);
  // OK stores the name padded; the default serviceability value 100 (no check) is kept
  EXPECT_STREQ(record.geometry.profile_name, "HE400A          ");
  EXPECT_EQ(+record.geometry.serviceability, 100);
  EXPECT_EQ(+record.geometry.spare_flag, 1);
}

TEST_F(End_Plate_Splice_Dialogs, OkStoresTheFieldsAndLowersTheRibHeight) {
  Geometry(
      "PROFIL = IPE400\nANSCHLUSSTYP = IH3\nd_p = 20\nh_R = 400\n"
      "Gebrauchsf\xC3\xA4higkeits- = ja\nBERECHNUNGSMODUS = vorh. Belastung\n"
      "DRUCKAUSGABE = Kurzausdruck\nok\n",
      0);
  const Geometry_Part_24& g = record.geometry;
  EXPECT_STREQ(g.profile_name, "IPE400          ");
  EXPECT_EQ(+g.type, 2);
  EXPECT_FLOAT_EQ(+g.d_p, 20.0f);
  EXPECT_FLOAT_EQ(+g.h_Pr, 300.0f);
  EXPECT_FLOAT_EQ(+g.h_R, 300.0f);  // 400 > 300: lowered
  EXPECT_FLOAT_EQ(+g.t_Pr, 24.0f);
  EXPECT_EQ(+g.serviceability, 1);
  EXPECT_EQ(+g.mode, 0);
  EXPECT_EQ(+g.print_extent, 0);
  // the plate thickness keeps to its steps' range
  const std::string screen = Geometry("d_p = 8\nok\n", 0);
  EXPECT_NE(screen.find("Wert au\xC3\x9F" "erhalb von 15 bis 60: 8"), std::string::npos) << screen;
  EXPECT_FLOAT_EQ(+record.geometry.d_p, 20.0f);
  // saying no to the serviceability check stores 0
  Geometry("Gebrauchsf\xC3\xA4higkeits- = nein\nok\n", 0);
  EXPECT_EQ(+record.geometry.serviceability, 0);
}

TEST_F(End_Plate_Splice_Dialogs, CancelLeavesTheRecordAsItWas) {
  // Fields changed, a section chosen in the profile chooser, then Cancel: nothing is stored.
  const Nachweis_Record_24 before = record;
  const std::string screen = Geometry(
      "ANSCHLUSSTYP = IH4\nd_p = 50\nh_Pr = 400\nSto\xC3\x9F = ja\n"
      "4\nHEB =\nok\nabbruch\n",
      1);
  EXPECT_NE(screen.find("PROFIL = \xC2\xABHE400B   \xC2\xBB"), std::string::npos) << screen;
  EXPECT_EQ(memcmp(&before, &record, sizeof record), 0);
  Loads("V_d = 999\nmax. M_d = 1\nabbruch\n", 1);
  EXPECT_EQ(memcmp(&before, &record, sizeof record), 0);
}

TEST_F(End_Plate_Splice_Dialogs, SectionChosenInTheChooserReplacesTheText) {
  Geometry("4\nHEB =\nok\nok\n", 0);
  EXPECT_STREQ(record.geometry.profile_name, "HE400B          ");
  // the chooser's Cancel keeps the text
  Geometry("4\nabbruch\nok\n", 0);
  EXPECT_STREQ(record.geometry.profile_name, "HE400B          ");
}

TEST_F(End_Plate_Splice_Dialogs, SpliceAndColumnConnectionSwitchTheColumnFields) {
  // Anschluß -> Stoß: the column values are kept aside, shown as 0 and inactive ...
  std::string screen = Geometry("Sto\xC3\x9F = ja\nh_Pr = 200\nSto\xC3\x9F = nein\nok\n", 0);
  EXPECT_NE(screen.find("h_Pr = 0.0 mm  (inaktiv)"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Nicht aktiv: h_Pr"), std::string::npos) << screen;
  // ... and Stoß -> Anschluß brings them back unchanged
  EXPECT_FLOAT_EQ(+record.geometry.h_Pr, 300.0f);
  EXPECT_FLOAT_EQ(+record.geometry.t_Pr, 24.0f);
  EXPECT_FLOAT_EQ(+record.geometry.h_R, 0.0f);
  // a splice stores zeros
  Geometry("Sto\xC3\x9F = ja\nok\n", 0);
  EXPECT_FLOAT_EQ(+record.geometry.h_Pr, 0.0f);
  EXPECT_FLOAT_EQ(+record.geometry.t_Pr, 0.0f);
  // setting the same state again changes nothing
  Geometry("Sto\xC3\x9F = ja\nok\n", 0);
  EXPECT_FLOAT_EQ(+record.geometry.h_Pr, 0.0f);
}

TEST_F(End_Plate_Splice_Dialogs, ColumnWithoutFlangeOpensAsSplice) {
  // A column height without a flange thickness is no column connection.
  record.geometry.t_Pr = 0.0f;
  std::string screen = Geometry("ok\n", 0);
  EXPECT_NE(screen.find("Sto\xC3\x9F = ja"), std::string::npos) << screen;
  EXPECT_NE(screen.find("h_Pr = 0.0 mm  (inaktiv)"), std::string::npos) << screen;
  EXPECT_FLOAT_EQ(+record.geometry.h_Pr, 0.0f);
  // back to Anschluß: the height returns, and OK without a flange thickness asks for it
  record = kDefault_Nachweis_Record_24;
  record.geometry.t_Pr = 0.0f;
  screen = Geometry("Sto\xC3\x9F = nein\nok\nt_Pr = 20\nok\n", 0);
  EXPECT_NE(screen.find("Achtung, bei Ausf\xC3\xBChrungsart Anschluss bitte Profilh\xC3\xB6he"),
            std::string::npos)
      << screen;
  EXPECT_FLOAT_EQ(+record.geometry.h_Pr, 300.0f);
  EXPECT_FLOAT_EQ(+record.geometry.t_Pr, 20.0f);
}

TEST_F(End_Plate_Splice_Dialogs, TypePictureFollowsTheList) {
  const std::string screens =
      Geometry_Snapshots("ANSCHLUSSTYP = IH4\nANSCHLUSSTYP = 2\nok\n", 0);
  const size_t first = screens.find("[TRMO_IH1.RPC]");
  const size_t fourth = screens.find("[KRV_IH4O.RPC]");
  const size_t third = screens.find("[KRV_IH3O.RPC]");
  EXPECT_NE(first, std::string::npos);
  EXPECT_NE(fourth, std::string::npos);
  EXPECT_NE(third, std::string::npos);
  EXPECT_LT(first, fourth);
  EXPECT_LT(fourth, third);
  EXPECT_EQ(+record.geometry.type, 2);
}

TEST_F(End_Plate_Splice_Dialogs, LoadsSheetStoresTheFourValues) {
  const std::string screen =
      Loads("V_d = 60\nmax. M_d = 40.5\nmin. M_d = -30\n\xCE\xB3_M = 1.0\nok\n", 0);
  EXPECT_NE(screen.find("=== BELASTUNG ==="), std::string::npos) << screen;
  EXPECT_NE(screen.find("V_d = 53.10 kN"), std::string::npos) << screen;
  EXPECT_NE(screen.find("max. M_d = 102.20 kNm"), std::string::npos) << screen;
  EXPECT_NE(screen.find("min. M_d = -197.00 kNm"), std::string::npos) << screen;
  EXPECT_NE(screen.find("\xCE\xB3_M = 1.10"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Hilfe: LOADS_024"), std::string::npos) << screen;
  EXPECT_FLOAT_EQ(+record.loads.V_d, 60.0f);
  EXPECT_FLOAT_EQ(+record.loads.max_M_d, 40.5f);
  EXPECT_FLOAT_EQ(+record.loads.min_M_d, -30.0f);
  EXPECT_FLOAT_EQ(+record.loads.gamma_M, 1.0f);
}

}  // namespace
