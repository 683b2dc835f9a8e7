// Output list of the strap frame corner: one reviewed list compared byte for byte, the blocks
// that depend on materials, panel and welds, the problem report and a list that cannot be
// written.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "tests/support/temp_files.h"
#include "typcheck/framecorners/strap_frame_corner.h"
#include "tests/support/component_folder.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

constexpr Material_Entry kS235 = {5, 240, 0, 215, 210000, 81000, 0, "S235 (St37)"};
constexpr Material_Entry kS355 = {7, 360, 0, 335, 210000, 81000, 0, "S355 (St52)"};

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

std::string Fixture(const char* name) { return Proof_Type_Fixture("strap_frame_corner", name); }

// Each test works in a fresh component folder: component 0001, process number 5.
class Strap_Frame_Corner_Output : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("strap_frame_corner_output", 5, "7", "Rahmenecke Achse B");
  }
  void TearDown() override {
    g_frame.data_folder[0] = '\0';
    ASSERT_EQ(chdir(old_folder_), 0);
  }

  // The example component of the fixtures, read as the driver reads it.
  Nachweis_Record_10 Example() {
    return Read_Record_File(Read_Record_10, kDefault_Nachweis_Record_10, Fixture("example_05.INP"));
  }

  // Writes the list of `record` and returns it.
  std::string List_Of(Nachweis_Record_10* record) {
    EXPECT_EQ(Write_OLI_10(record, nullptr), 0);
    return Read_Whole(folder_ + "/0001_05.OLI");
  }
};

// The result blocks of a record as the check left it.
std::string Results_Of(Nachweis_Record_10* record) {
  FILE* file = tmpfile();
  EXPECT_EQ(Write_OLI_Results_10(file, record), 0);
  std::string text = Contents(file);
  fclose(file);
  return text;
}

TEST_F(Strap_Frame_Corner_Output, ReviewedListOfTheExample) {
  Nachweis_Record_10 r = Example();
  const std::string list = List_Of(&r);
  Expect_Bytes_Of_Reviewed_List(list, Fixture("example_05.OLI"), "strap_frame_corner_example_05.OLI.actual");
  // The list's error file stays in the folder.
  EXPECT_TRUE(Exists(folder_ + "/0001_05.ERR"));
  // The writer raised the maximum with the weld lines it printed.
  EXPECT_GE(r.results.util_max, r.results.panel_util);
}

TEST_F(Strap_Frame_Corner_Output, MaterialBlocksFollowTheMaterialCount) {
  const std::string one = " \xCE" "bAlle Komponenten:         S235 (St37) \n";
  const std::string end_plate = "  \xCE" "bStirnplattensto\xE1\n";
  // all three of S235: one block and four empty lines before the end plate
  Nachweis_Record_10 r = Example();
  std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, one)) << list;
  EXPECT_TRUE(Has(list, "< 1\xCE" "r\n\n\n\n\n" + end_plate)) << list;
  EXPECT_FALSE(Has(list, "bRiegel:"));
  // a column of S355: three blocks, one empty line
  r = Example();
  r.material.entry2 = kS355;
  list = List_Of(&r);
  EXPECT_FALSE(Has(list, one));
  EXPECT_TRUE(Has(list, " \xCE" "bRiegel:         S235 (St37) \n")) << list;
  EXPECT_TRUE(Has(list, " \xCE" "bSt\x81tze:         S355 (St52) \n \xCE" "r  E = 210000.0 N/mm"))
      << list;
  EXPECT_TRUE(Has(list, " \xCE" "bZuglasche:      S235 (St37) \n")) << list;
  EXPECT_TRUE(Has(list, "< 1\xCE" "r\n\n" + end_plate)) << list;
  EXPECT_FALSE(Has(list, "< 1\xCE" "r\n\n\n" + end_plate));
  // a special material is named so
  r = Example();
  r.material.entry3 = {14, 300, 0, 280, 210000, 81000, 0, ""};
  list = List_Of(&r);
  EXPECT_TRUE(Has(list, " \xCE" "bZuglasche:      Sondermaterial \n")) << list;
}

TEST_F(Strap_Frame_Corner_Output, ShearPanelBlocks) {
  // The example's web is thickened by a doubler: the line about the web (the panel takes the top
  // flange's 375.05 kN, t = 375.05 / (12.60 x 27.6) = 1.08 cm, 11 mm), the doubler weld and the
  // note under the verdict.
  Nachweis_Record_10 r = Example();
  std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, "Achtung, Stegdicke im Schubfeld nicht ausreichend!  (erf. t = 11.0 mm > "
                        "vorh. t = 8.5 mm)"))
      << list;
  EXPECT_TRUE(Has(list, " \xCE" "bAnschluss Schubfeld-Blech mit umlaufender Kehlnaht\n"));
  // The plate the note under the verdict refers to stands beside its weld: it makes up the web
  // from 8.5 to 11.0 mm (2.5 mm), covers the panel a x b = 276 x 496 mm and is the column's S235.
  EXPECT_TRUE(Has(list, "   Bemessungsgr\x94\xE1" "e   T = 85.2 kN\n"
                        "   Zusatzblech (Stegblechverst\x84rkung) t = 2.5 mm,  a x b = 276 x 496 mm,  "
                        "S235 (St37)\n   a\xCE\\w"))
      << list;
  // Rafter and strap of another steel: the plate is of the column's steel all the same.
  r = Example();
  r.material.entry1 = r.material.entry3 = kS355;
  list = List_Of(&r);
  EXPECT_TRUE(Has(list, " \xCE" "bRiegel:         S355 (St52) \n")) << list;
  EXPECT_TRUE(Has(list, "a x b = 276 x 496 mm,  S235 (St37)\n")) << list;
  r = Example();
  list = List_Of(&r);
  EXPECT_TRUE(Has(list, "Nachweis erf\x81llt.\n \xCE" "b (unter Ber\x81" "cksichtigung der "
                        "Stegblechverst\x84rkung)!\n#END_OF_TEXT\n"))
      << list;
  EXPECT_TRUE(Has(list, "%FONT%\\TRMO_310.OCM\n"));  // doubler with haunch

  // With the stiffener: its block and its welds instead, no note under the verdict.
  r = Example();
  r.geometry.buckling_stiffener = 1;
  list = List_Of(&r);
  EXPECT_TRUE(Has(list, "\n \xCE" "bSchubfeld mit Beulsteife\n   Schubkraft T = 375.1 kN")) << list;
  EXPECT_TRUE(Has(list, "   vorh(b/t) = 12.90 \xF3 grenz(b/t) = 12.90")) << list;
  EXPECT_TRUE(Has(list, " \xCE" "bAnschluss Beulsteife mit Kehlnaht\n   Bemessungsgr\x94\xE1" "en D = 163.6 kN"))
      << list;
  EXPECT_TRUE(Has(list, "%FONT%\\TRMO_510.OCM\n"));
  EXPECT_FALSE(Has(list, "Schubfeld-Blech"));
  EXPECT_TRUE(Has(list, "Nachweis erf\x81llt.\n \n#END_OF_TEXT\n")) << list;
  EXPECT_TRUE(Has(list, " Nachweise               \n"));  // 14 blanks with the stiffener

  // Without a haunch: the sketch for a straight rafter, no rafter ribs.
  r = Example();
  r.geometry.haunch_length = r.geometry.haunch_height = 0.0f;
  list = List_Of(&r);
  EXPECT_TRUE(Has(list, "0 21.0 0 7.5\n27 0 7.5 %FONT%\\TRMO_210.OCM\n")) << list;
  EXPECT_FALSE(Has(list, "Riegelrippen"));
  EXPECT_FALSE(Has(list, "Voutenverst\x84rkung"));
  EXPECT_TRUE(Has(list, " \xCE" "bRippen\n   t\xCE\\SR\xCE" "r = 15.0 mm\n")) << list;
}

TEST_F(Strap_Frame_Corner_Output, WeldOverItsLimitReplacesTheVerdictWithTheErrorNotes) {
  Nachweis_Record_10 r = Example();
  ASSERT_EQ(Nachweis_10(&r, nullptr, nullptr), 0);
  g_strap_corner_flags_10.weld_over_limit = 1;
  g_strap_corner_flags_10.strap_weld_over_limit = 1;
  std::string text = Results_Of(&r);
  const std::string notes =
      "  \n\n \xCE" "bAchtung, es traten Fehler im Rechenlauf auf!\n\n"
      " \xCE" "bZul\x84ssige Schwei\xE1nahtdicke Zuglasche/St\x81tzensteg \x81" "berschritten!\n";
  ASSERT_GE(text.size(), notes.size());
  EXPECT_EQ(text.substr(text.size() - notes.size()), notes);
  EXPECT_FALSE(Has(text, "Maximale Ausnutzung"));  // at most 1: no verdict line
  // over 1 the verdict comes first
  g_strap_corner_flags_10.flange_weld_over_limit = 1;
  r.results.util_max = 1.25f;
  text = Results_Of(&r);
  EXPECT_TRUE(Has(text, "Maximale Ausnutzung  1.250  >  1   \x88  Nachweis \xCE_nicht erf\x81llt"
                        "\xCEr\xCE" "B !\n  \n\n \xCE" "bAchtung, es traten Fehler"))
      << text;
  EXPECT_TRUE(Has(text, "Voute/Riegel \x81" "berschritten!\n"));
}

TEST_F(Strap_Frame_Corner_Output, RatiosAgainstNoResistanceArePrintedAsFailed) {
  Nachweis_Record_10 r = Example();
  ASSERT_EQ(Nachweis_10(&r, nullptr, nullptr), 0);
  r.results.bolt_group_Rd = 0.0f;
  r.results.cf_VlRd = 0.0f;
  const std::string text = Results_Of(&r);
  EXPECT_TRUE(Has(text, "Ausnutzung Z/\xB2S\xCE\\R,d\xCE" "r\xCE" "b = 999.000 > 1")) << text;
  EXPECT_TRUE(Has(text, "St\x81tzenflansch      V\xCE\\l,d\xCE" "r\xCE" "b = 13.3  \xF3  V\xCE\\l,R,d\xCE"
                        "r\xCE" "b = 0.0 kN  \xCE" "b==>  Ausnutzung V\xCE\\l,d\xCE" "r\xCE"
                        "b/V\xCE\\l,R,d\xCE" "r\xCE" "b = 999.000 > 1"))
      << text;
  // a null file writes nothing
  EXPECT_EQ(Write_OLI_Results_10(nullptr, &r), 0);
}

TEST_F(Strap_Frame_Corner_Output, ProblemReportWhenTheCheckStops) {
  // The built-in defaults hold no yield strengths: the list carries the reasons, and the data
  // page is written all the same.
  Nachweis_Record_10 r = kDefault_Nachweis_Record_10;
  ASSERT_EQ(Check_Record_10(&r), 0);
  const std::string list = List_Of(&r);
  const std::string tail =
      "#SHOWTABLE\n 1 0 0\n Nachweise              \n0 0 -1 -1\n"
      " \xCE" "bEs ist folgendes Problem aufgetreten: \xCE" "r\n"
      "#END_OF_TEXT\n"
      "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
      " Streckgrenze Riegel <= 0; Stahlsorte w\x84hlen!\n"
      " Streckgrenze St\x81tze <= 0; Stahlsorte w\x84hlen!\n"
      " Streckgrenze Zuglasche <= 0; Stahlsorte w\x84hlen!\n"
      "#END_OF_TEXT\n"
      "#END_OF_TEXT\n";
  ASSERT_GE(list.size(), tail.size());
  EXPECT_EQ(list.substr(list.size() - tail.size()), tail) << list;
  EXPECT_TRUE(Has(list, " \xCE" "bRiegelquerschnitt\n   \xCE" "bProfil:\xCE" "r HE300A\n")) << list;
  EXPECT_FALSE(Has(list, "Materialdaten"));
  EXPECT_TRUE(Has(Read_Whole(folder_ + "/0001_05.ERR"), "Streckgrenze Riegel"));
}

// A shear panel of a very soft column stays overloaded when its web thickening runs out: the
// check stops after it, and the problem report closes with the failed verdict of the largest
// utilisation found.
TEST_F(Strap_Frame_Corner_Output, PanelThatStaysOverloadedClosesTheProblemReportWithTheFailedVerdict) {
  Nachweis_Record_10 r = Example();
  r.material.entry2 = {14, 240, 0, 215, 10, 4, 0, "Sondermaterial"};
  const std::string list = List_Of(&r);
  ASSERT_TRUE(Has(list, " Schub >1\n")) << list;
  const float u = r.results.util_max;
  ASSERT_GT(u, 1.0f);
  char verdict[160];
  snprintf(verdict, sizeof verdict,
           "#END_OF_TEXT\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \n \xCE" "bMaximale Ausnutzung  %.3f  >  1   \x88  Nachweis "
           "\xCE_nicht erf\x81llt\xCEr\xCE" "B !\n#END_OF_TEXT\n",
           u);
  const std::string tail = verdict;
  ASSERT_GE(list.size(), tail.size());
  EXPECT_EQ(list.substr(list.size() - tail.size()), tail) << list;
}

TEST_F(Strap_Frame_Corner_Output, DataPageOfTypifiedSectionsAndNotes) {
  Nachweis_Record_10 r = Example();
  Set_Geometry_10(&r, "", "", kSectionTypified_10, 300, 20, 400, 12, kSectionTypified_10, 280,
                  18, 380, 10, -2.5f, 0, 400, 250, 45, 12, 14);
  r.results.thick_flag = 1;
  r.results.shim_needed = 0;
  r.results.end_plate_t = 21.0f;
  FILE* file = tmpfile();
  EXPECT_EQ(Write_OLI_Data_Page_10(file, &r), 0);
  const std::string text = Contents(file);
  fclose(file);
  EXPECT_EQ(text,
            " \xCE" "bRiegelquerschnitt\n"
            "   \xCE" "btypisierter I-Querschnitt:\n"
            "     b\xCE\\1R\xCE" "r=  280 mm   t\xCE\\1R\xCE" "r= 18.0 mm\n"
            "     b\xCE\\3R\xCE" "r=  380 mm   t\xCE\\3R\xCE" "r= 10.0 mm\n"
            "   Riegelneigung = -2.50 Grad\n"
            " \xCE" "bSt\x81tzenquerschnitt\n"
            "   \xCE" "btypisierter I-Querschnitt:\n"
            "     b\xCE\\1S\xCE" "r=  300 mm   t\xCE\\1S\xCE" "r= 20.0 mm\n"
            "     b\xCE\\3S\xCE" "r=  400 mm   t\xCE\\3S\xCE" "r= 12.0 mm\n"
            " \xCE" "bVoutenverst\x84rkung\n"
            "   l\xCE\\V\xCE" "r  =  400 mm     h\xCE\\V\xCE" "r =  250 mm\n"
            " \xCE" "bZuglasche          Stirnplatte\n"
            "   t\xCE\\Zl\xCE" "r = 45.0 mm     t\xCE\\K\xCE" "r = 21.0 mm\n"
            " \xCE" "bRippen\n"
            "   t\xCE\\SR\xCE" "r = 14.0 mm     t\xCE\\RR\xCE" "r = 12.0 mm\n"
            " \xCE" "bSchnittgr\x94\xE1" "en    min M       max M\n"
            "   \xCE" "bSt\x81tze\xCE" "r  N\xCE\\d\xCE" "r   -79.1 kN     10.3 kN\n"
            "           V\xCE\\d\xCE" "r    18.5 kN      6.8 kN\n"
            "           M\xCE\\d\xCE" "r  -197.0 kNm   102.2 kNm\n\n"
            "   \xCE" "bRiegel\xCE" "r  N\xCE\\d\xCE" "r   -19.4 kN      1.8 kN\n"
            "           V\xCE\\d\xCE" "r    53.1 kN     19.3 kN\n"
            "           M\xCE\\d\xCE" "r  -197.0 kNm   102.2 kNm\n"
            " Da die Blechst\x84rke t teilweise > 40 mm \n"
            " ist, gilt eine verminderte Streckgrenze!\n");
}

TEST_F(Strap_Frame_Corner_Output, ListThatCannotBeOpenedIsReported) {
  // A folder standing where the list goes.
  ASSERT_EQ(mkdir((folder_ + "/0001_05.OLI").c_str(), 0755), 0);
  Nachweis_Record_10 r = Example();
  EXPECT_EQ(Write_OLI_10(&r, nullptr), 1);
  EXPECT_EQ(Make_OLI_10(&r, "_05.OLI"), 1);
  EXPECT_FALSE(Exists(folder_ + "/0001_05.ERR"));  // nothing else happened
}

TEST_F(Strap_Frame_Corner_Output, ListThatCannotBeWrittenIsReported) {
  // A file-size limit the list passes: it cannot be written whole.
  const File_Size_Limit limit(16);
  Nachweis_Record_10 r = Example();
  EXPECT_EQ(Write_OLI_10(&r, nullptr), 1);
}

}  // namespace
