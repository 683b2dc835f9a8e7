// The thin-walled stress check run as the engineer runs it: typcheck started on a new
// component, the section chosen from the designation lists, three load cases typed into the
// loads table, compute-and-view and print with the chosen list layout, saving, and reopening.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <sys/stat.h>

#include "tests/support/run_program.h"
#include "tests/support/text_lines.h"

namespace {

const char* const kUnset = "\x01unset";

// The newest snapshot of a folder of numbered screens.
std::string Last_Snapshot(const std::string& folder) {
  std::string last;
  for (int k = 1;; ++k) {
    char name[32];
    snprintf(name, sizeof name, "/screen_%04d.svg", k);
    struct stat st;
    if (stat((folder + name).c_str(), &st) != 0) return last;
    last = folder + name;
  }
}

TEST(Thin_Walled_Run, SectionLoadsListPrintSaveAndReopen) {
  const std::string folder = Make_Test_Folder("thin_walled_run");
  const std::string snapshots = folder + "/svg";
  std::map<std::string, std::string> env = {
      {"DATA", std::string(ZORB_BUILD_DIR) + "/data"}, {"EXEC", std::string(ZORB_BUILD_DIR) + "/exec"},
      {"TEMP", folder}, {"HVR_DATAPATH", folder}, {"ZORBWIN_EVENTS", kUnset},
      {"ZORBWIN_QUIET", kUnset}, {"ZORBWIN_SNAPSHOT", snapshots}, {"ZORB_TEST", kUnset}};
  const std::string script =
      // the section: I sections, IPE300 from the designation list
      "1\npress 4\nI = 5\nBez: = IPE300\npress 2\nok\n"
      // three load cases (kN, kNm), one always acting and two where they are unfavourable
      "4\n"
      "Lastf\xC3\xA4lle[1,1] = -300\nLastf\xC3\xA4lle[1,5] = 120\nLastf\xC3\xA4lle[1,8] = 1\n"
      "Lastf\xC3\xA4lle[2,1] = -100\nLastf\xC3\xA4lle[2,3] = 30\nLastf\xC3\xA4lle[2,5] = 50\n"
      "Lastf\xC3\xA4lle[2,8] = 2\n"
      "Lastf\xC3\xA4lle[3,6] = 10\nLastf\xC3\xA4lle[3,8] = 2\n"
      "\xCE\xB3_M = 1,1\nok\n"
      "snapshot\n"
      // compute and view with the table and the geometric values, then print
      "5\ntabellarische Ergebnisse = ja\ngeometrische Kennwerte = ja\npress 2\n"
      "6\npress 2\n"
      "8\nok\n";
  Run_Result run = Run_Program(folder, TYPCHECK_PROGRAM, {"typcheck", "0001", "15", "5"}, env, script, 60);
  ASSERT_FALSE(run.timed_out) << run.output;
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << run.output;

  // the section picture after the loads: the five walls of the I section, doubly symmetric
  const std::string svg = Read_File(Last_Snapshot(snapshots));
  EXPECT_GE(Count(svg, "<polygon"), 5) << svg;
  EXPECT_NE(svg.find(">=M<"), std::string::npos) << svg;

  // the list: geometric values, the stress table with the envelope rows, the verdict
  const std::string list = Read_File(folder + "/0001_05.OLI");
  EXPECT_NE(list.find(" Querschnitt: IPE300\n"), std::string::npos) << list;
  EXPECT_NE(list.find(" geometrische Kennwerte\n"), std::string::npos);
  EXPECT_NE(list.find(" Schnittgr\x94\xE1" "en und maximale Spannungen\n"), std::string::npos);
  EXPECT_NE(list.find("\xCE" "bEx\xCE" "r"), std::string::npos);  // the envelope table
  EXPECT_NE(list.find("\xCE" "bMaximale Ausnutzung"), std::string::npos);
  EXPECT_EQ(Read_File(folder + "/0001_05.pdf").substr(0, 5), "%PDF-");

  // the input file holds the section, the two layout choices and the three load cases
  const std::string saved = Read_File(folder + "/0001_05.INP");
  EXPECT_EQ(saved.substr(0, 9), "\xAEIPE300\xAF\n") << saved;
  EXPECT_NE(saved.find("\n 0 1 0 0\n 0 0 0 0 0\n 1 0 0 0 0\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\n 3 0 0 0 1 0\n -300.000000 0.000000 0.000000 0.000000 120.000000"),
            std::string::npos) << saved;
  EXPECT_NE(saved.find("\n1.100000\n"), std::string::npos);

  // reopened and saved unchanged
  run = Run_Program(folder, TYPCHECK_PROGRAM, {"typcheck", "0001", "15", "5"}, env, "8\nok\n");
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_EQ(Read_File(folder + "/0001_05.INP"), saved);
}

// Old names and half sections chosen from the designation lists give the values of their
// sections: IPN200 is the DIN 1025-1 I200, 1/2IPBl300 the half of an HE300A (IPBl, DIN 1025-3),
// 1/2IPE300 the half of an IPE300. The list names the section as chosen; its area is the one of
// the thin-walled model on the wall centre lines (flanges b t_f, the web between them).
TEST(Thin_Walled_Run, OldNamesAndHalfSectionsGiveTheirValues) {
  struct Case {
    const char* choice;  // the section row and the family of the rolled-section dialog
    const char* name;
    const char* area;    // A by hand, cm²
  } const cases[] = {
      // I200: h 200, b 90, t_w 7.5, t_f 11.3 mm: A = 2 · 9 · 1.13 + (20 - 1.13) · 0.75 = 34.49
      {"QUERSCHNITT = 0\npress 4\nI = 5\n", "IPN200", "   34.49 "},
      // half HE300A: h 145, b 300, t_w 8.5, t_f 14 mm: A = 30 · 1.4 + (14.5 - 0.7) · 0.85 = 53.73
      {"QUERSCHNITT = 3\npress 4\n\xC2\xBD = 1\n", "1/2IPBl300", "   53.73 "},
      // half IPE300: h 150, b 150, t_w 7.1, t_f 10.7 mm: A = 15 · 1.07 + (15 - 0.535) · 0.71 = 26.32
      {"QUERSCHNITT = 3\npress 4\n\xC2\xBD = 1\n", "1/2IPE300", "   26.32 "},
  };
  for (const Case& c : cases) {
    const std::string folder = Make_Test_Folder("thin_walled_names");
    std::map<std::string, std::string> env = {
        {"DATA", std::string(ZORB_BUILD_DIR) + "/data"}, {"EXEC", std::string(ZORB_BUILD_DIR) + "/exec"},
        {"TEMP", folder}, {"HVR_DATAPATH", folder}, {"ZORBWIN_EVENTS", kUnset},
        {"ZORBWIN_QUIET", kUnset}, {"ZORB_TEST", kUnset}};
    const std::string script = std::string("1\n") + c.choice + "Bez: = " + c.name + "\npress 2\nok\n" +
                               "4\nLastf\xC3\xA4lle[1,1] = -100\nLastf\xC3\xA4lle[1,8] = 1\n"
                               "\xCE\xB3_M = 1,1\nok\n"
                               "5\ngeometrische Kennwerte = ja\npress 2\n8\nok\n";
    Run_Result run = Run_Program(folder, TYPCHECK_PROGRAM, {"typcheck", "0001", "15", "5"}, env, script, 60);
    ASSERT_FALSE(run.timed_out) << run.output;
    EXPECT_EQ(run.exit_code, 1) << run.output;
    const std::string list = Read_File(folder + "/0001_05.OLI");
    EXPECT_NE(list.find(std::string(" Querschnitt: ") + c.name + "\n"), std::string::npos) << list;
    EXPECT_EQ(list.find("Profil nicht bekannt"), std::string::npos) << c.name;
    EXPECT_NE(list.find(std::string("\xAE") + c.area + "\xAF"), std::string::npos) << c.name << list;
    EXPECT_EQ(Read_File(folder + "/0001_05.ERR").find("Profil nicht bekannt"), std::string::npos)
        << c.name;
  }
}

}  // namespace
