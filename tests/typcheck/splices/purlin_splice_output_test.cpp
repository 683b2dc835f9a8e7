// Output list of the purlin splice: one reviewed list compared byte for byte, the short and the
// detailed list with a check that ran through or stopped, the lines that depend on kind and
// layout, and a list that cannot be written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "tests/support/temp_files.h"
#include "typcheck/splices/purlin_splice.h"
#include "tests/support/component_folder.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

std::string Fixture(const char* name) { return Proof_Type_Fixture("purlin_splice", name); }

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Each test works in a fresh component folder: component 0001, process number 7.
class Purlin_Splice_Output : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("purlin_splice_output", 7, "4.2", "Pfettenstoß Achse C");
  }

  // The example component of the fixtures, read as the driver reads it: PMUBH20E24, IPE240
  // with two channels, layout B, M20 10.9, S235, M_d = 30 kNm, the detailed list.
  Nachweis_Record_21 Example() {
    return Read_Record_File(Read_Record_21, kDefault_Nachweis_Record_21, Fixture("example_07.INP"));
  }

  // Writes the list of `record` and returns it.
  std::string List_Of(Nachweis_Record_21* record) {
    EXPECT_EQ(Write_OLI_21(record), 0);
    return Read_Whole(folder_ + "/0001_07.OLI");
  }
};

// What the data page writes for `record` after the check.
std::string Data_Page_Of(Nachweis_Record_21* record) {
  Nachweis_21(record, nullptr, nullptr);
  FILE* file = tmpfile();
  EXPECT_EQ(Write_OLI_Data_Page_21(file, record), 0);
  std::string text = Contents(file);
  fclose(file);
  return text;
}

std::string Results_Of(const Nachweis_Record_21& record, int header_written = 1) {
  FILE* file = tmpfile();
  EXPECT_EQ(Write_OLI_Results_21(file, &record, header_written), 0);
  std::string text = Contents(file);
  fclose(file);
  return text;
}

TEST_F(Purlin_Splice_Output, ReviewedListOfTheExample) {
  Nachweis_Record_21 r = Example();
  const std::string list = List_Of(&r);
  Expect_Bytes_Of_Reviewed_List(list, Fixture("example_07.OLI"), "example_07.OLI.actual");
  // The list's error file stays in the folder.
  EXPECT_TRUE(Exists(folder_ + "/0001_07.ERR"));
  EXPECT_STREQ(r.results.designation, "PMUBH20E24");
}

TEST_F(Purlin_Splice_Output, ShortListEndsWithTheHeaderPage) {
  Nachweis_Record_21 r = Example();
  r.geometry.print_extent = 0;
  std::string list = List_Of(&r);
  // the short list's layout flag, the utilisation line, and after the header page only the
  // verdict of that utilisation
  EXPECT_TRUE(Contains(list, "#OLIFLAGS 896 1\n")) << list;
  const std::string end =
      " \xCE" "bMomentenausnutzung M\xCE\\d\xCE" "r\xCE" "b/M\xCE\\R,d\xCE" "r\xCE" "b = 0.424 < 1\xCE"
      "r\n#END_OF_TEXT\n";
  ASSERT_TRUE(Contains(list, end)) << list;
  const std::string verdict = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \n \xCE" "bMaximale Ausnutzung  ";
  std::string after = list.substr(list.find(end) + end.size());
  EXPECT_EQ(after, "#OLIYPOS 4 0.00\n#OLIMARGINS 1 0.00 0.00\n" + verdict +
                       "0.424  <  1   \x88  Nachweis erf\x81llt.\n#END_OF_TEXT\n");
  EXPECT_FALSE(Contains(list, "Nachweise"));
  EXPECT_FALSE(Contains(list, "Querschnittswerte"));

  // A check that stops: still no problem report, but the utilisation line and the verdict say
  // it failed.
  r.loads.load = 99;
  list = List_Of(&r);
  EXPECT_TRUE(Contains(list, "b = 1.399 > 1\xCE" "r\n")) << list;
  EXPECT_FALSE(Contains(list, "Problem"));
  EXPECT_TRUE(Contains(list, verdict + "1.399  >  1   \x88  Nachweis \xCE_nicht erf\x81llt\xCEr\xCE" "B !\n"
                             "#END_OF_TEXT\n"))
      << list;
  // One that never formed a utilisation has no verdict.
  r.loads.gamma_M = 0;
  list = List_Of(&r);
  EXPECT_TRUE(Contains(list, "b = 999.000 > 1\xCE" "r\n")) << list;
  EXPECT_FALSE(Contains(list, "Maximale Ausnutzung")) << list;
  EXPECT_TRUE(Contains(list, " \n \xCE" "bTypbezeichnung nicht definiert\n")) << list;
  EXPECT_TRUE(Contains(Read_Whole(folder_ + "/0001_07.ERR"), " Teilsicherheitsbeiwert gammaM <= 0\n"));
}

TEST_F(Purlin_Splice_Output, DetailedListOfACheckThatStops) {
  // A new component: no steel and no layout yet.
  Nachweis_Record_21 r = kDefault_Nachweis_Record_21;
  ASSERT_EQ(Check_Record_21(&r), 0);
  r.geometry.print_extent = 1;
  const std::string list = List_Of(&r);
  const std::string tail =
      "#SHOWTABLE\n 1 0 0\n Nachweise\n0 0 -1 -1\n"
      " \xCE" "bEs ist folgendes Problem aufgetreten: \xCE" "r\n"
      "#END_OF_TEXT\n"
      "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
      " Streckgrenze <= 0; Stahlsorte wählen!\n"
      " Ausführungstyp nicht gewählt; Typ A oder B wählen!\n"
      "#END_OF_TEXT\n"
      "#END_OF_TEXT\n";
  ASSERT_GE(list.size(), tail.size());
  EXPECT_EQ(list.substr(list.size() - tail.size()), tail) << list;
  EXPECT_TRUE(Contains(list, " PFETTENSTOSS - Querkraftbeansprucht -")) << list;
  EXPECT_TRUE(Contains(list, "TRMO_000.OCM")) << list;  // no layout, no sketch of one
  EXPECT_TRUE(Contains(list, "Querkraftausnutzung V\xCE\\d\xCE" "r\xCE" "b/V\xCE\\R,d\xCE" "r\xCE"
                             "b = 999.000 > 1"))
      << list;
  EXPECT_FALSE(Contains(list, "Querschnittswerte"));
  EXPECT_FALSE(Contains(list, "Maximale Ausnutzung"));  // no utilisation formed
}

TEST_F(Purlin_Splice_Output, DetailedListClosesWithTheVerdict) {
  // The example's moment utilisation 0.424 closes the results; a moment of 99 kNm is 99 / 70.764
  // = 1.399 times the splice's M_R,d (7076.4 kNcm) and fails after the problem report.
  Nachweis_Record_21 r = Example();
  std::string list = List_Of(&r);
  EXPECT_TRUE(Contains(list, "   gew\x84hlt = 350.0 mm    e = 70.0 mm   \x81 = 35.0 mm\n \n \xCE"
                             "bMaximale Ausnutzung  0.424  <  1   \x88  Nachweis erf\x81llt.\n"
                             "#END_OF_TEXT\n"))
      << list;
  r.loads.load = 99;
  list = List_Of(&r);
  EXPECT_TRUE(Contains(list, "Problem aufgetreten"));
  EXPECT_TRUE(Contains(list, "Ausnutzung  1.399  >  1   \x88  Nachweis \xCE_nicht erf\x81llt"))
      << list;
}

TEST_F(Purlin_Splice_Output, LinesOfTheLayouts) {
  // Data page: layout B shows the distance e beside ü, A and C only ü.
  struct Case {
    int type;
    const char* distance_line;
    const char* chosen_line;
  } const cases[] = {
      {1, "   Überstand ü = 35 mm\n", "   gewählt a = 400.0 mm    ü = 35.0 mm\n"},
      {2, "   Überstand ü = 35 mm  Abstand e = 70 mm\n",
       "   gewählt = 350.0 mm    e = 70.0 mm   ü = 35.0 mm\n"},
      {3, "   Überstand ü = 35 mm\n", "   gewählt = 200.0 mm    ü = 35.0 mm\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Nachweis_Record_21 r = Example();
    r.geometry.type = c.type;
    const std::string page = Data_Page_Of(&r);
    EXPECT_TRUE(Contains(page, c.distance_line)) << page;
    EXPECT_TRUE(Contains(page, "   Stoßprofil:  \x91 \x92 U200 - ")) << page;
    const std::string results = Results_Of(r);
    EXPECT_TRUE(Contains(results, c.chosen_line)) << results;
    EXPECT_TRUE(Contains(results, " \n \xCE" "bQuerschnittswerte U-Profil\n"
                                  "   Stoßprofil: U200  mit W\xCE\\" "el\xCE" "r = 191.0 cm\xCE/3\n"))
        << results;
  }

  // Web plates: the plate sign with height and thickness.
  Nachweis_Record_21 r = Example();
  r.geometry.splice_part = kWebPlates_21;
  const std::string page = Data_Page_Of(&r);
  EXPECT_TRUE(Contains(page, " \n \xCE" "bTypbezeichnung PMFBH20E24\n"
                             "   Stoßprofil:  \x93 \x93 200x 25 - 1130  350 M20x85\n"))
      << page;
  EXPECT_TRUE(Contains(Results_Of(r), "   h\xCE\\l\xCE" "r = 200.0 mm   t\xCE\\l\xCE" "r = 25.0 mm   "
                                      "W\xCE\\la,el\xCE" "r = 333.33 cm\xCE/3\xCE" "r\n"));
}

TEST_F(Purlin_Splice_Output, LinesOfTheShearJoint) {
  Nachweis_Record_21 r = Example();
  r.geometry.kind = kShearJoint_21;
  r.loads.load = 20;
  struct Case {
    int type;
    const char* part_line;
    const char* plate_line;
  } const cases[] = {
      {1, "   Stoßprofil - \x93 \x93 70x8 - 250 M16x50\n",
       "   h\xCE\\l\xCE" "r = 70.0 mm   t\xCE\\l\xCE" "r = 8.0 mm   W\xCE\\la,el\xCE" "r = 13.07 cm"},
      {2, "   Stoßprofil - \x93 \x93 110x8 - 130 M16x50\n",
       "   h\xCE\\l\xCE" "r = 110.0 mm   t\xCE\\l\xCE" "r = 8.0 mm   W\xCE\\la,el\xCE" "r = 32.27 cm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    r.geometry.type = c.type;
    const std::string page = Data_Page_Of(&r);
    EXPECT_TRUE(Contains(page, "   V\xCE\\d\xCE" "r = 20.0 kN\n")) << page;
    EXPECT_TRUE(Contains(page, c.part_line)) << page;
    EXPECT_FALSE(Contains(page, "Überstand")) << page;
    EXPECT_TRUE(Contains(page, " \xCE" "bQuerkraftausnutzung V")) << page;
    // The joint's plates whatever the splice-part field says (here: channels).
    const std::string results = Results_Of(r);
    EXPECT_TRUE(Contains(results, c.plate_line)) << results;
    EXPECT_FALSE(Contains(results, "U-Profil")) << results;
    EXPECT_TRUE(Contains(results, "   s\xCE\\min\xCE" "r = 6.2 mm \n \n   V\xCE\\" "a,R,d")) << results;
    EXPECT_TRUE(Contains(results, "   max R = ")) << results;
    EXPECT_FALSE(Contains(results, "Schraubenabstände")) << results;
  }
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Contains(list, " PFETTENSTOSS - Querkraftbeansprucht -")) << list;
  EXPECT_TRUE(Contains(list, "TRMO_421.OCM")) << list;
}

TEST_F(Purlin_Splice_Output, EveryKindButTheShearJointIsListedAsTheMomentSplice) {
  // The check computes kind 2 as a moment splice; the list says so too.
  Nachweis_Record_21 r = Example();
  r.geometry.kind = 2;
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Contains(list, " PFETTENSTOSS - Momentenbeansprucht -")) << list;
  EXPECT_TRUE(Contains(list, "   M\xCE\\d\xCE" "r = 30.0 kNm\n")) << list;
  EXPECT_TRUE(Contains(list, "   Stoßprofil:  \x91 \x92 U200 - 1130  350 M20x55\n")) << list;
  EXPECT_TRUE(Contains(list, "   zul V\xCE\\PR\xCE" "r = ")) << list;
  EXPECT_TRUE(Contains(list, "Momentenausnutzung")) << list;
  // and a splice-part value 2 is the channels everywhere
  r.geometry.kind = 0;
  r.geometry.splice_part = 2;
  EXPECT_TRUE(Contains(List_Of(&r), "   Stoßprofil: U200  mit W"));
}

TEST_F(Purlin_Splice_Output, SpecialMaterialAndDataPageBeforeTheResults) {
  Nachweis_Record_21 r = Example();
  r.material.entry1.grade = 14;
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Contains(list, " \xCE" "bMaterialdaten (Stahl, Sondermaterial)\n")) << list;

  // Without the header page the results start with the data page.
  const std::string results = Results_Of(r, 0);
  EXPECT_EQ(results.find(" \xCE" "bPfettenprofil:\xCE" "r IPE240\n"), 0u) << results;
  EXPECT_TRUE(Contains(results, "b = 0.424 < 1\xCE" "r\n\n \xCE" "bQuerschnittswerte Pfettenprofil\n"))
      << results;
  // no file: the third argument comes back, nothing is written
  EXPECT_EQ(Write_OLI_Results_21(nullptr, &r, 1), 1);
  EXPECT_EQ(Write_OLI_Results_21(nullptr, &r, 0), 0);
}

TEST_F(Purlin_Splice_Output, ListThatCannotBeWrittenIsReported) {
  // A folder standing where the list goes.
  ASSERT_EQ(mkdir((folder_ + "/0001_07.OLI").c_str(), 0755), 0);
  Nachweis_Record_21 r = Example();
  EXPECT_EQ(Write_OLI_21(&r), 1);
  EXPECT_EQ(Make_OLI_21(&r, "ignored"), 1);
  EXPECT_FALSE(Exists(folder_ + "/0001_07.ERR"));  // nothing else happened
  rmdir((folder_ + "/0001_07.OLI").c_str());

  // A file-size limit the list passes: it cannot be written whole.
  const File_Size_Limit limit(16);
  EXPECT_EQ(Write_OLI_21(&r), 1);
}

}  // namespace
