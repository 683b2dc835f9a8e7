// Output list of the tension splice: one reviewed list compared byte for byte, the optional
// blocks of the results, the data page, the problem report and a list that cannot be written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "tests/support/temp_files.h"
#include "typcheck/splices/tension_splice.h"
#include "tests/support/component_folder.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

std::string Fixture(const char* name) { return Proof_Type_Fixture("tension_splice", name); }

// Each test works in a fresh component folder: component 0001, process number 5.
class Tension_Splice_Output : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("tension_splice_output", 5, "12", "Zugstoß Untergurt");
  }

  // The example component of the fixtures, read as the driver reads it.
  Nachweis_Record_1 Example() {
    return Read_Record_File(Read_Record_1, kDefault_Nachweis_Record_1, Fixture("example_05.INP"));
  }

  // Writes the list of `record` and returns it.
  std::string List_Of(Nachweis_Record_1* record) {
    EXPECT_EQ(Write_OLI_1(record), 0);
    return Read_Whole(folder_ + "/0001_05.OLI");
  }
};

// The results block of a crafted result part (no check run).
std::string Results_Of(const Nachweis_Record_1& record) {
  FILE* file = tmpfile();
  EXPECT_EQ(Write_OLI_Results_1(file, &record), 0);
  std::string text = Contents(file);
  fclose(file);
  return text;
}

TEST_F(Tension_Splice_Output, ReviewedListOfTheExample) {
  Nachweis_Record_1 r = Example();
  const std::string list = List_Of(&r);
  Expect_Bytes_Of_Reviewed_List(list, Fixture("example_05.OLI"), "example_05.OLI.actual");
  // The check wrote the designed plate into the record; the list's error file stays.
  EXPECT_FLOAT_EQ(r.geometry.t_z, 15.0f);
  EXPECT_TRUE(Exists(folder_ + "/0001_05.ERR"));
}

TEST_F(Tension_Splice_Output, BoltGroupLinesFollowTheBoltCount) {
  const std::string g1 = "    1 (Rand Zugband)      ";
  const std::string g2 = "    2 (Mittelschraube)    ";
  const std::string g3 = "    3 (Rand Lasche)       ";
  struct Case {
    int bolt_count;
    bool group2, group3;
  } const cases[] = {{2, false, false}, {4, false, true}, {6, true, true}, {12, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bolt_count);
    Nachweis_Record_1 r = kDefault_Nachweis_Record_1;
    r.results.bolt_count = c.bolt_count;
    r.results.bolt_rows = c.bolt_count / 2;
    r.results.g1_shear = 314.16f;
    r.results.g1_bearing_bar = 185.46f;
    r.results.g1_bearing_plates = 189.82f;
    r.results.g1_governing = 185.46f;
    const std::string text = Results_Of(r);
    EXPECT_NE(text.find(g1 + "   314.2 kN       185.5 kN       189.8 kN       185.5 kN\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find(g2) != std::string::npos, c.group2) << text;
    EXPECT_EQ(text.find(g3) != std::string::npos, c.group3) << text;
    char rows[64];
    snprintf(rows, sizeof rows, "   Schraubenanzahl %2d x 2 Schrauben", c.bolt_count / 2);
    EXPECT_NE(text.find(rows), std::string::npos) << text;
  }
}

TEST_F(Tension_Splice_Output, SlipLinesReplaceTheBoltLineOfGVBolts) {
  Nachweis_Record_1 r = kDefault_Nachweis_Record_1;
  r.results.bolt_count = 6;
  r.results.N_d = 800.0f;
  r.results.bolt_resistance = 1520.73f;
  r.results.bolt_utilisation = 0.526f;
  r.results.slip_force = 66.667f;
  r.results.slip_resistance = 69.565f;
  r.results.slip_utilisation = 0.958f;
  r.results.max_utilisation = 0.958f;
  const std::string bolt_line =
      "  \n  \xCE" "bZugkraft  N\xCE\\d\xCE" "r\xCE" "b = 800.00 kN < \xB2S\xCE\\R,d\xCE" "r\xCE"
      "b = 1520.73 kN   =>  \xCE" "bAusnutzung N\xCE\\d\xCE" "r\xCE" "b/\xB2S\xCE\\R,d\xCE" "r\xCE"
      "b = 0.526 < 1\xCE" "r\n";
  const std::string slip_lines =
      "\n  \xCE" "bNachweis der Gebrauchstauglichkeit (GV- und GVP-Verbindungen, DIN 18800, T1, "
      "8.2.2)\n"
      "  \xCE" "bScherkraft  V\xCE\\g,d\xCE" "r\xCE" "b =  66.67 kN  <  V\xCE\\g,R,d\xCE" "r\xCE"
      "b =  69.57 kN   =>  \xCE" "bAusnutzung V\xCE\\g,d\xCE" "r\xCE" "b/V\xCE\\g,R,d\xCE" "r\xCE"
      "b = 0.958 < 1\xCE" "r\n";

  r.results.bolt_state = 0;
  std::string text = Results_Of(r);
  EXPECT_NE(text.find(bolt_line), std::string::npos) << text;
  EXPECT_EQ(text.find("Gebrauchstauglichkeit"), std::string::npos);

  r.results.bolt_state = 2;
  text = Results_Of(r);
  EXPECT_NE(text.find(slip_lines), std::string::npos) << text;
  EXPECT_EQ(text.find("Zugkraft"), std::string::npos);
}

TEST_F(Tension_Splice_Output, SpacingWarningTakesThePlaceOfTheVerdict) {
  Nachweis_Record_1 r = kDefault_Nachweis_Record_1;
  r.results.bolt_count = 2;
  r.results.max_utilisation = 0.5f;
  std::string text = Results_Of(r);
  const std::string verdict = " \n \xCE" "bMaximale Ausnutzung  0.500  <  1   \x88  Nachweis erfüllt.\n";
  EXPECT_EQ(text.substr(text.size() - verdict.size()), verdict);

  r.results.spacing_warning = 1;
  text = Results_Of(r);
  const std::string warning =
      " \n \xCE" "bAchtung, es traten unzulässige Rand- bzw. Schraubenabstände auf!\n";
  EXPECT_EQ(text.substr(text.size() - warning.size()), warning);
  EXPECT_EQ(text.find("Maximale Ausnutzung"), std::string::npos);

  // a utilisation above 1 is not hidden by the warning: the failed verdict follows it
  r.results.max_utilisation = 1.2f;
  text = Results_Of(r);
  const std::string failed =
      warning + " \n \xCE" "bMaximale Ausnutzung  1.200  >  1   \x88  Nachweis \xCE_nicht erfüllt\xCEr\xCE" "B !\n";
  EXPECT_EQ(text.substr(text.size() - failed.size()), failed);
}

TEST_F(Tension_Splice_Output, DataPageNotesThickPlatesAndSpecialMaterial) {
  const std::string note =
      " \n   Bei Blechdicken > 40 mm gilt eine \n   verminderte Streckgrenze!\n";
  struct Case {
    float t_b, t_z;
    bool note;
  } const cases[] = {{40, 40, false}, {41, 10, true}, {25, 41, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.t_b << " " << c.t_z);
    Nachweis_Record_1 r = Example();
    r.geometry.t_b = c.t_b;
    r.geometry.t_z = c.t_z;
    FILE* file = tmpfile();
    EXPECT_EQ(Write_OLI_Data_Page_1(file, &r), 0);
    const std::string text = Contents(file);
    fclose(file);
    EXPECT_EQ(text.find(note) != std::string::npos, c.note) << text;
  }

  // A special material (grade 14) for the bar: the list names it so.
  Nachweis_Record_1 r = Example();
  r.material.entry1.grade = 14;
  const std::string list = List_Of(&r);
  EXPECT_NE(list.find(" \xCE" "bMaterialdaten Zugband Sondermaterial\n"), std::string::npos) << list;
  EXPECT_NE(list.find(" \xCE" "bMaterialdaten Lasche  S235 (St37)\n"), std::string::npos) << list;
}

TEST_F(Tension_Splice_Output, ProblemReportWhenTheCheckStops) {
  // The built-in defaults hold no yield strengths: the list carries the check's reasons.
  Nachweis_Record_1 r = kDefault_Nachweis_Record_1;
  ASSERT_EQ(Check_Record_1(&r), 0);
  const std::string list = List_Of(&r);
  const std::string tail =
      "#SHOWTABLE\n 1 0 0\n Nachweise\n0 0 -1 -1\n"
      " \xCE" "bEs ist folgendes Problem aufgetreten: \xCE" "r\n"
      "#END_OF_TEXT\n"
      "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
      " Streckgrenze Zugband <= 0; Stahlsorte wählen!\n"
      " Streckgrenze Laschen <= 0; Stahlsorte wählen!\n"
      "#END_OF_TEXT\n"
      "#END_OF_TEXT\n";
  ASSERT_GE(list.size(), tail.size());
  EXPECT_EQ(list.substr(list.size() - tail.size()), tail) << list;
  EXPECT_EQ(list.find("Schraubenkräfte"), std::string::npos);
  // the error file of the list stays in the folder
  EXPECT_NE(Read_Whole(folder_ + "/0001_05.ERR").find("Streckgrenze Zugband"), std::string::npos);
}

TEST_F(Tension_Splice_Output, DesignedPlateThicknessIsMarkedAsDesigned) {
  const std::string plate = " \xCE" "bQuerschnitt Lasche\n   t\xCE\\z\xCE" "r =";
  struct Case {
    const char* what;
    float given;          // t_z of the input, mm
    const char* echoed;   // the data page's line after "t_z ="
  };
  // Each plate carries 800 / 2 = 400 kN on its net section (A_b / A_n = 200 / 156 > 1.2), at
  // most f_y,k / γ_M = 24 / 1.1 = 21.82 kN/cm²: t_z >= 400 / (15.6 x 21.82) = 1.18 cm.
  const Case cases[] = {
      // none given: the check starts at 0.6 t_b = 15 mm, which suffices
      {"none given", 0.0f, "   15.0 mm  (bemessen)\n"},
      // 10 mm does not suffice (400 / 15.6 = 25.6 kN/cm²): raised to 12 mm (21.4 kN/cm²)
      {"given too thin", 10.0f, "   12.0 mm  (bemessen)\n"},
      {"given and sufficient", 20.0f, "   20.0 mm\n"},
  };
  for (const Case& c : cases) {
    g_tension_splice_findings_1 = {};
    Nachweis_Record_1 r = Example();
    r.geometry.t_z = c.given;
    EXPECT_NE(List_Of(&r).find(plate + c.echoed), std::string::npos) << c.what;
    // The compute-and-view checks first and the list checks again with the thickness written
    // back: it stays a designed one.
    EXPECT_NE(List_Of(&r).find(plate + c.echoed), std::string::npos) << c.what << ", again";
  }
}

TEST_F(Tension_Splice_Output, ProblemReportNamesTheValuesOfTheFailedConditions) {
  // Bolt lines 2 x 40 + 150 = 230 mm wide on a bar of 200 mm, and a force of 1000 kN on the
  // bar's net section t_b (b - 2 d_h) = 2.5 x (20 - 2 x 2.2) = 39 cm²: 256.41 N/mm² against
  // f_y,k / γ_M = 240 / 1.1 = 218.18 N/mm².
  g_tension_splice_findings_1 = {};
  Nachweis_Record_1 r = Example();
  r.geometry.e_3 = 150.0f;
  r.loads.N_d = 1000.0f;
  const std::string list = List_Of(&r);
  const std::string tail =
      " Spannung im Blech > zul sigma\n"
      " 2*e2 + e3 > b\n"
      "#END_OF_TEXT\n"
      "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
      "   Zugband: \xCC\xCE\\S,d\xCEr = 256.41 N/mm\xCE/2\xCEr > \xCC\xCE\\R,d\xCEr = 218.18 N/mm\xCE/2\xCEr\n"
      "   2 e\xCE\\2\xCEr + e\xCE\\3\xCEr = 230 mm > b = 200 mm\n";
  EXPECT_NE(list.find(tail), std::string::npos) << list;
  // the bar's 1.175 is the largest utilisation: the verdict names it and fails
  EXPECT_NE(list.find("Ausnutzung  1.175  >  1   \x88  Nachweis \xCE_nicht erf\x81llt\xCEr\xCE" "B !\n"
                      "#END_OF_TEXT\n"),
            std::string::npos)
      << list;

  // Only the width fails: every utilisation is within 1, the verdict still fails.
  g_tension_splice_findings_1 = {};
  r = Example();
  r.geometry.e_3 = 150.0f;
  const std::string narrow = List_Of(&r);
  EXPECT_NE(narrow.find("= 230 mm > b = 200 mm\n \n \xCE" "b\x88  Nachweis \xCE_nicht erf\x81llt"),
            std::string::npos)
      << narrow;
  EXPECT_EQ(narrow.find("Zugband: \xCC"), std::string::npos);
}

TEST_F(Tension_Splice_Output, ListThatCannotBeOpenedIsReported) {
  // A folder standing where the list goes.
  ASSERT_EQ(mkdir((folder_ + "/0001_05.OLI").c_str(), 0755), 0);
  Nachweis_Record_1 r = Example();
  EXPECT_EQ(Write_OLI_1(&r), 1);
  EXPECT_EQ(Make_OLI_1(&r, "ignored"), 1);
  EXPECT_FALSE(Exists(folder_ + "/0001_05.ERR"));  // nothing else happened
  EXPECT_FLOAT_EQ(r.geometry.t_z, 0.0f);
}

TEST_F(Tension_Splice_Output, ListThatCannotBeWrittenIsReported) {
  // A file-size limit the list passes: it cannot be written whole.
  const File_Size_Limit limit(16);
  Nachweis_Record_1 r = Example();
  EXPECT_EQ(Write_OLI_1(&r), 1);
}

}  // namespace
