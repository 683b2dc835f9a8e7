// Geometry and loads sheets of the bending splice, driven through the event stream.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "typcheck/splices/bending_splice.h"
#include "tests/support/test_folder.h"

namespace {

class Bending_Splice_Dialogs : public testing::Test {
 protected:
  void SetUp() override { record = kDefault_Nachweis_Record_3; }
  void TearDown() override { Exit_Prop_Sheets_(); }

  // Runs `dialog` on the script and returns the screen text (UTF-8).
  template <typename Dialog>
  std::string Run(const std::string& script, Dialog dialog, int expected_result) {
    return Run_Dialog(script, dialog, expected_result);
  }
  std::string Geometry(const std::string& script, int expected_result) {
    return Run(script, [this] { return Edit_Geometry_3(&record); }, expected_result);
  }
  std::string Loads(const std::string& script, int expected_result) {
    return Run(script, [this] { return Edit_Loads_3(&record.loads); }, expected_result);
  }

  Nachweis_Record_3 record;
};

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The layout picture drawn last in the newest snapshot of `folder` ("" when none).
std::string Latest_Picture(const std::string& folder) {
  std::string newest;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name.rfind("screen_", 0) == 0 && name > newest) newest = name;
    }
    closedir(dir);
  }
  if (newest.empty()) return "";
  FILE* file = fopen((folder + "/" + newest).c_str(), "rb");
  if (file == nullptr) return "";
  std::string svg;
  for (int c = fgetc(file); c != EOF; c = fgetc(file)) svg += static_cast<char>(c);
  fclose(file);
  const size_t at = svg.rfind("[TRMOY003");
  if (at == std::string::npos) return "";
  return svg.substr(at + 1, svg.find(']', at) - at - 1);
}

// A fresh folder for the snapshots of one run.
std::string Snapshot_Folder() {
  return Fresh_Test_Folder("bending_splice_dialogs");
}

// The screen text of the last showing of the sheet.
std::string Last_Sheet(const std::string& screen) {
  const size_t at = screen.rfind("=== GEOMETRIE ===");
  return at == std::string::npos ? screen : screen.substr(at);
}

TEST_F(Bending_Splice_Dialogs, GeometrySheetShowsEveryFieldByItsLabel) {
  record.geometry.plate_layout = kLayoutFlangeAndWebPlates;
  const std::string screen = Geometry("ok\n", 0);
  EXPECT_TRUE(Contains(screen, "=== GEOMETRIE ===")) << screen;
  for (const char* row :
       {"b_G = 300 mm", "t_G = 21.0 mm", "h = 398 mm", "s = 11.5 mm", "b_aG = 270.0 mm",
        "t_aG = 15.0 mm", "b_iG = 100.0 mm", "t_iG = 15.0 mm", "h_S = 325 mm", "t_S = 8.0 mm",
        "e_r = 50 mm", "e_x = 75 mm", "e_o = 50 mm", "e_z = 75 mm", "e = 75 mm", "e_1 = 60 mm",
        "e_2 = 50 mm", "STEGLASCHEN = ( )", "GURT- UND STEGLASCHEN = (x)"}) {
    EXPECT_TRUE(Contains(screen, row)) << row << "\n" << screen;
  }
  for (const char* text : {"ABMESSUNGEN", "PROFIL", "AUSSENLASCHE", "INNENLASCHE", "STEGLASCHE",
                           "SCHRAUBENABST\xC3\x84NDE", "STEG", "GURTE", "LASCHENART",
                           "Hilfe: GEOMETRY_003"}) {
    EXPECT_TRUE(Contains(screen, text)) << text << "\n" << screen;
  }
  EXPECT_FALSE(Contains(screen, "(inaktiv)")) << screen;
  // OK without a change stores the same geometry
  Nachweis_Record_3 expected = kDefault_Nachweis_Record_3;
  expected.geometry.plate_layout = kLayoutFlangeAndWebPlates;
  EXPECT_EQ(memcmp(&record, &expected, sizeof record), 0);
}

TEST_F(Bending_Splice_Dialogs, FieldsAreStoredOnOk) {
  Geometry(
      "b_G = 280\nt_G = 18\nh = 450\ns = 10\nb_aG = 250\nt_aG = 12\nb_iG = 90\nt_iG = 12\n"
      "h_S = 0\nt_S = 0\ne_r = 45\ne_x = 70\ne_o = 45\ne_z = 0\ne = 80\ne_1 = 55\ne_2 = 45\n"
      "GURT- UND STEGLASCHEN =\nok\n",
      0);
  const Geometry_Part_3& g = record.geometry;
  const float stored[17] = {g.b_G, g.t_G,  g.h,   g.s,   g.b_aG, g.t_aG, g.b_iG, g.t_iG, g.h_S,
                            g.t_S, g.e_r,  g.e_x, g.e_o, g.e_z,  g.e_1,  g.e,    g.e_2};
  const float expected[17] = {280, 18, 450, 10, 250, 12, 90, 12, 0, 0, 45, 70, 45, 0, 55, 80, 45};
  for (int i = 0; i < 17; ++i) EXPECT_FLOAT_EQ(stored[i], expected[i]) << "field " << i;
  EXPECT_EQ(+g.plate_layout, kLayoutFlangeAndWebPlates);
}

TEST_F(Bending_Splice_Dialogs, WebPlatesOnlyHideTheFlangeFieldsButKeepTheirValues) {
  // The default layout 0 selects neither button, shows the flange fields and the picture of
  // flange and web plates.
  std::string folder = Snapshot_Folder();
  setenv("ZORBWIN_SNAPSHOT", folder.c_str(), 1);
  Geometry("ok\n", 0);
  EXPECT_EQ(Latest_Picture(folder), "TRMOY003b.bmp");
  folder = Snapshot_Folder();
  setenv("ZORBWIN_SNAPSHOT", folder.c_str(), 1);
  record = kDefault_Nachweis_Record_3;
  std::string screen = Geometry("STEGLASCHEN =\nsnapshot\nok\n", 0);
  EXPECT_EQ(Latest_Picture(folder), "TRMOY003a.bmp");
  EXPECT_TRUE(Contains(screen, "STEGLASCHEN = ( )")) << screen;
  EXPECT_TRUE(Contains(screen, "GURT- UND STEGLASCHEN = ( )")) << screen;
  std::string last = Last_Sheet(screen);
  for (const char* row : {"b_aG = 0.0 mm  (inaktiv)", "t_aG = 0.0 mm  (inaktiv)",
                          "b_iG = 0.0 mm  (inaktiv)", "t_iG = 0.0 mm  (inaktiv)",
                          "e = 0 mm  (inaktiv)", "e_1 = 0 mm  (inaktiv)", "e_2 = 0 mm  (inaktiv)"}) {
    EXPECT_TRUE(Contains(last, row)) << row << "\n" << last;
  }
  EXPECT_TRUE(Contains(last, "h_S = 325 mm\n")) << last;  // the web plates stay
  // OK stores the kept values and the layout
  EXPECT_EQ(+record.geometry.plate_layout, kLayoutWebPlates);
  EXPECT_FLOAT_EQ(record.geometry.b_aG, 270.0f);
  EXPECT_FLOAT_EQ(record.geometry.e_1, 60.0f);

  // Opening with web plates only shows the fields inactive at once; they refuse a value.
  screen = Geometry("e_1 = 99\nok\n", 0);
  EXPECT_TRUE(Contains(screen, "e_1 = 0 mm  (inaktiv)")) << screen;
  EXPECT_FLOAT_EQ(record.geometry.e_1, 60.0f);

  // Back and forth: the values come back unchanged, and changes made meanwhile stay.
  folder = Snapshot_Folder();
  setenv("ZORBWIN_SNAPSHOT", folder.c_str(), 1);
  screen = Geometry(
      "GURT- UND STEGLASCHEN =\nb_aG = 260\nSTEGLASCHEN =\nGURT- UND STEGLASCHEN =\nsnapshot\nok\n",
      0);
  unsetenv("ZORBWIN_SNAPSHOT");
  EXPECT_EQ(Latest_Picture(folder), "TRMOY003b.bmp");
  last = Last_Sheet(screen);
  EXPECT_TRUE(Contains(last, "b_aG = 260.0 mm\n")) << last;
  EXPECT_TRUE(Contains(last, "e_1 = 60 mm\n")) << last;
  EXPECT_EQ(+record.geometry.plate_layout, kLayoutFlangeAndWebPlates);
  EXPECT_FLOAT_EQ(record.geometry.b_aG, 260.0f);
  EXPECT_FLOAT_EQ(record.geometry.t_iG, 15.0f);
}

TEST_F(Bending_Splice_Dialogs, TooHighWebPlatesAreLoweredOnOk) {
  struct Case {
    const char* name;
    int layout;
    float h_S;
    bool message;
    float stored;
  } const cases[] = {
      // min(398 - 2 · 15, 398 - 1.4 · 11.5) = min(368, 381.9)
      {"inner plates govern", kLayoutFlangeAndWebPlates, 380, true, 368},
      {"fits", kLayoutFlangeAndWebPlates, 368, false, 368},
      {"left to the check", kLayoutFlangeAndWebPlates, 0, false, 0},
      // without flange plates only the fillets limit the height: 398 - 16.1
      {"web plates only", kLayoutWebPlates, 390, true, 381.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record = kDefault_Nachweis_Record_3;
    record.geometry.plate_layout = c.layout;
    char script[64];
    snprintf(script, sizeof script, "h_S = %g\nok\n", c.h_S);
    const std::string screen = Geometry(script, 0);
    EXPECT_EQ(Contains(screen, "Die Laschenh\xC3\xB6he ist zu gro\xC3\x9F! Es erfolgt eine "
                               "automatische Anpassung."),
              c.message)
        << screen;
    EXPECT_NEAR(record.geometry.h_S, c.stored, 1e-3);
  }
}

TEST_F(Bending_Splice_Dialogs, CancelLeavesTheRecord) {
  const Nachweis_Record_3 before = record;
  Geometry("b_G = 500\nSTEGLASCHEN =\nh_S = 900\nabbruch\n", 1);
  EXPECT_EQ(memcmp(&before, &record, sizeof record), 0);
  Loads("Normalkraft N_d = 1\nMoment M_d = 2\nabbruch\n", 1);
  EXPECT_EQ(memcmp(&before, &record, sizeof record), 0);
}

TEST_F(Bending_Splice_Dialogs, LoadsSheetStoresTheFourValues) {
  std::string screen = Loads("ok\n", 0);
  EXPECT_TRUE(Contains(screen, "=== BELASTUNG ===")) << screen;
  for (const char* row : {"Normalkraft N_d = 300.00 kN", "Querkraft   V_d = 120.00 kN",
                          "Moment      M_d = 400.00 kNm", "\xCE\xB3_M = 1.10", "Hilfe: LOADS_003"}) {
    EXPECT_TRUE(Contains(screen, row)) << row << "\n" << screen;
  }
  // Any sign is taken (compression, hogging moment); γ_M is the check's business.
  Loads("Normalkraft N_d = -250.5\nQuerkraft V_d = 80\nMoment M_d = -610\n\xCE\xB3_M = 1.0\nok\n", 0);
  EXPECT_FLOAT_EQ(record.loads.N, -250.5f);
  EXPECT_FLOAT_EQ(record.loads.V, 80.0f);
  EXPECT_FLOAT_EQ(record.loads.M, -610.0f);
  EXPECT_FLOAT_EQ(record.loads.gamma_M, 1.0f);
  EXPECT_FLOAT_EQ(record.geometry.b_G, 300.0f);
}

}  // namespace
