// Output list of the end-plate splice: the reviewed lists of a flush splice and of a
// projecting column connection compared byte for byte, the short list, the list for the
// resistible moments, the problem report, the typified moment lines and the lines that take
// the place of the verdict.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "tests/support/temp_files.h"
#include "typcheck/splices/end_plate_capacities.h"
#include "typcheck/splices/end_plate_splice.h"
#include "tests/support/component_folder.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

std::string Fixture(const char* name) { return Proof_Type_Fixture("end_plate_splice", name); }

// Overlapping hits count too, since the search resumes one character past the start of the last
// hit: "aa" in "aaa" gives 2.
size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The literal is split after \xCE because a hex escape takes in every hex digit that follows, so
// the b would become part of the number. The umlauts in the list texts are bytes of the DOS code
// page (\x84 is ä, \x81 is ü).
const char kVerdict[] = " \n \xCE" "bMaximale Ausnutzung";
// An array and not a pointer, so that sizeof gives the text length plus one for the closing NUL;
// the comparisons of list ends below count on that.
const char kFailureStateLine[] =
    "\n \xCE" "b   Achtung, es trat ein Fehler bei der Berechnung des Versagenszustandes auf!\n";
const char kColumnFlangeLines[] =
    "\n \xCE" "b   Achtung, es liegt eine unzul\x84ssige St\x81tzenflanschdicke vor."
    "\n \xCE" "b   Der St\x81tzenflansch muss mindestens halb so dick sein wie die Stirnplatte!\n";

// Each test works in a fresh component folder: component 0001, process number 5.
class End_Plate_Splice_Output : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("end_plate_splice_output", 5, "24", "Trägerstoß Achse 3");
  }

  // The record comes back by value, so a test can alter its own copy of the example before the
  // list is written.
  Nachweis_Record_24 Example(const char* name) {
    return Read_Record_File(Read_Record_24, kDefault_Nachweis_Record_24, Fixture(name));
  }

  // Write_OLI_24 runs the check itself, so a record fresh from its input file is enough. The
  // status is tested with EXPECT because ASSERT returns without a value, which a function
  // returning a string cannot do. A second call in one test goes to the same path and gives the
  // text of the newer list.
  std::string List_Of(Nachweis_Record_24* record) {
    EXPECT_EQ(Write_OLI_24(record), 0);
    return Read_Whole(folder_ + "/0001_05.OLI");
  }

  void Expect_Golden(const char* input, const char* golden_name) {
    Nachweis_Record_24 r = Example(input);
    const std::string list = List_Of(&r);
    Expect_Bytes_Of_Reviewed_List(list, Fixture(golden_name), std::string(golden_name) + ".actual");
  }
};

// The text a writer gives for a record.
template <typename Writer>
std::string Text_Of(Writer writer) {
  // The writers want a FILE*, so a temporary file catches the text. It has to be read before
  // fclose, which also deletes it.
  FILE* file = tmpfile();
  writer(file);
  std::string text = Contents(file);
  fclose(file);
  return text;
}

TEST_F(End_Plate_Splice_Output, ReviewedListOfAFlushSplice) {
  Expect_Golden("flush.INP", "flush.OLI");
}

TEST_F(End_Plate_Splice_Output, ReviewedListOfAProjectingColumnConnection) {
  Expect_Golden("projecting.INP", "projecting.OLI");
}

TEST_F(End_Plate_Splice_Output, ShortListHasTheDataPageAndTheRibSketchOnly) {
  Nachweis_Record_24 r = Example("projecting.INP");
  r.geometry.print_extent = 0;
  const std::string list = List_Of(&r);
  // 22 characters are the whole first line (15 and the newline) and the first 6 of the second.
  EXPECT_EQ(list.substr(0, 22), "#OLIFLAGS 896 1\n#OLILA");
  EXPECT_NE(list.find("Typbezeichnung:  IH 4B 34 20"), std::string::npos);
  EXPECT_NE(list.find("%FONT%\\TRMO_824.OCM"), std::string::npos);
  EXPECT_NE(list.find("#OLIMARGINS 1 3.40 5.20"), std::string::npos);  // the short list's place
  EXPECT_EQ(list.find(" Nachweise"), std::string::npos);
  EXPECT_EQ(list.find("Materialdaten"), std::string::npos);
  EXPECT_EQ(list.find("Maximale Ausnutzung"), std::string::npos);
  // the list ends right after the rib sketch
  const std::string end = "#OLIYPOS 1 -0.80\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n";
  // Comparing the tail, and not searching for it, also catches a page added behind the sketch.
  EXPECT_EQ(list.substr(list.size() - end.size()), end);
}

TEST_F(End_Plate_Splice_Output, ResistibleMomentsHaveNoUtilisationAndNoVerdict) {
  Nachweis_Record_24 r = Example("flush.INP");
  // In mode 1 the check gives the moments the splice can bear and uses no loads, so there is
  // nothing to relate them to: no load line under the heading and no utilisation anywhere.
  r.geometry.mode = 1;
  const std::string list = List_Of(&r);
  EXPECT_NE(list.find(" Nachweise f\x81r max. Schnittgr\x94\xE1" "en\n"), std::string::npos);
  EXPECT_EQ(list.find("Schnittgr\x94\xE1" "en\n V"), std::string::npos);  // no loads on the page
  EXPECT_EQ(list.find("Ausnutzung"), std::string::npos);
  EXPECT_NE(list.find("  \xCE" "bmin M\xCE\\d\xCE" "r\xCE" "b = -46.7 kNm  max M\xCE\\d\xCE" "r\xCE"
                      "b = 46.7 kNm  \xCE" "bV\xCE\\d\xCE" "r\xCE" "b = 132.6 kN\n\n \xCE" "b Materialdaten\n"),
            std::string::npos)
      << list;
  // the typified line ends the results
  const std::string end = "kNm\n#END_OF_TEXT\n";
  EXPECT_EQ(list.substr(list.size() - end.size()), end);
}

TEST_F(End_Plate_Splice_Output, AStoppedCheckGivesTheProblemReport) {
  Nachweis_Record_24 r = kDefault_Nachweis_Record_24;
  // Passing the record check does not mean the splice can be computed: the defaults are in range
  // but have no yield strength yet, and it is the later check that stops on this.
  ASSERT_EQ(Check_Record_24(&r), 0);
  // List_Of expects status 0 here as well: a stopped check still counts as a list written, with
  // the problems in the place of the results.
  const std::string list = List_Of(&r);
  const std::string tail =
      "#SHOWTABLE\n 1 0 0\n Nachweise f\x81r max. Schnittgr\x94\xE1" "en\n0 0 -1 -1\n"
      " \xCE" "bEs ist folgendes Problem aufgetreten: \xCE" "r\n"
      "#END_OF_TEXT\n"
      "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
      " Streckgrenze Profil <= 0; Stahlsorte w\x84hlen!\n"
      " Streckgrenze Stirnplatte <= 0; Stahlsorte w\x84hlen!\n"
      "#END_OF_TEXT\n"
      "#END_OF_TEXT\n";
  // Without this guard a shorter list would make the subtraction wrap round and substr throw, and
  // the list would not be printed.
  ASSERT_GE(list.size(), tail.size());
  EXPECT_EQ(list.substr(list.size() - tail.size()), tail) << list;
  // the sketch of the header follows the inputs: IH1 to a column
  EXPECT_NE(list.find("%FONT%\\KV024_"), std::string::npos) << list;
  // The problems go to the .ERR file besides the list.
  EXPECT_NE(Read_Whole(folder_ + "/0001_05.ERR").find("Streckgrenze Profil"), std::string::npos);
}

// The candidates are M_r, M_el and, with the limit, M_g. They are sorted ascending, and of equal
// values the later candidate comes first, so 50.0 three times gives M_g, M_el, M_r.
TEST_F(End_Plate_Splice_Output, TypifiedMomentLinesListTheCandidatesAscending) {
  const std::string kArrow = "  \xCE" "b    \x88   ";
  const std::string r1 = "M\xCE\\yA1r\xCE" "r\xCE" "b", r2 = "M\xCE\\yA2r\xCE" "r\xCE" "b";
  const std::string el = "M\xCE\\el,d\xCE" "r\xCE" "b";
  const std::string g1 = "M\xCE\\yA1,g\xCE" "r\xCE" "b", g2 = "M\xCE\\yA2,g\xCE" "r\xCE" "b";
  const std::string a1 = "M\xCE\\y,A1\xCE" "r\xCE" "b = ", a2 = "M\xCE\\y,A2\xCE" "r\xCE" "b = ";
  struct Case {
    double M_r, M_el, M_g;
    // Side 1 names A1 and side 2 names A2. Side 0 stands for both: the line starts with the two
    // supports, but its candidates carry the index 2. Without the limit M_g is left out even where
    // it is smallest, as 46.7 is in the first case.
    int side, with_limit;
    std::string line;
  } const cases[] = {
      {47.4, 93.3, 46.7, 0, 0, kArrow + a1 + a2 + r2 + " = 47.4  < " + el + " = 93.3  kNm\n"},
      {95.0, 93.3, 46.7, 2, 0, kArrow + a2 + el + " = 93.3  < " + r2 + " = 95.0  kNm\n"},
      // equal values: M_el,d first
      {93.3, 93.3, 46.7, 1, 0, kArrow + a1 + el + " = 93.3  < " + r1 + " = 93.3  kNm\n"},
      {47.4, 93.3, 46.7, 0, 1,
       kArrow + a1 + a2 + g2 + " = 46.7  < " + r2 + " = 47.4  < " + el + " = 93.3 kNm\n"},
      // M_el,d smallest and M_g below M_r
      {400.0, 300.0, 350.0, 1, 1,
       kArrow + a1 + el + " = 300.0  < " + g1 + " = 350.0  < " + r1 + " = 400.0 kNm\n"},
      // equal values: the later candidate first
      {50.0, 50.0, 50.0, 2, 1,
       kArrow + a2 + g2 + " = 50.0  < " + el + " = 50.0  < " + r2 + " = 50.0 kNm\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The whole line is compared, so the blanks count: two stand before kNm without the limit, one
    // with it.
    EXPECT_EQ(Text_Of([&](FILE* f) {
                Write_OLI_Typified_Moments_24(c.M_r, c.M_el, c.M_g, c.side, c.with_limit, f);
              }),
              c.line);
  }
}

// The check needs both the request (field 1) and preloaded bolts (state 1). Asked for with bolts
// that are not preloaded, it is dropped with a note, yet the limit moments are still printed.
// Without the request, 100 or 0, neither note nor limits appear.
TEST_F(End_Plate_Splice_Output, ServiceabilityLinesSayWhatTheCheckDid) {
  const std::string with = " \xCE" "bGebrauchsf\x84higkeitsnachweis mit \xC0\xCE\\F\xCE" "r=1.35\n";
  const std::string without = " \xCE" "bKein Gebrauchsf\x84higkeitsnachweis\n";
  const std::string not_preloaded = " \xCE" "b(Schrauben nicht vorgespannt)\n";
  const std::string limits = "   M\xCE\\yA1,g\xCE" "r = ";
  struct Case {
    int field, state;
    bool with, not_preloaded, limits;
  } const cases[] = {{1, 1, true, false, true},
                     {1, 0, false, true, true},
                     {100, 1, false, false, false},
                     {0, 2, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.field << " " << c.state);
    Nachweis_Record_24 r = Example("flush.INP");
    r.geometry.serviceability = c.field;
    r.bolts.state = c.state;
    // The state was set by hand, so the bolt values that depend on it have to be derived again
    // before the list is written.
    ASSERT_EQ(Derive_Bolt_Part(&r.bolts), 0);
    const std::string list = List_Of(&r);
    EXPECT_EQ(list.find(with) != std::string::npos, c.with);
    // One of the two lines has to be there, never both and never none.
    EXPECT_EQ(list.find(without) != std::string::npos, !c.with);
    EXPECT_EQ(list.find(not_preloaded) != std::string::npos, c.not_preloaded);
    EXPECT_EQ(list.find(limits) != std::string::npos, c.limits);
    // the typified line names the limit only where it takes part
    EXPECT_EQ(list.find("M\xCE\\yA2,g\xCE" "r\xCE" "b = ") != std::string::npos, c.with);
  }
}

TEST_F(End_Plate_Splice_Output, ThinColumnFlangeTakesThePlaceOfTheVerdict) {
  Nachweis_Record_24 r = Example("projecting.INP");
  // The flange has to be at least half as thick as the plate: 30 / 2 = 15 mm, and 10 mm falls
  // short. The last argument, rib height 0, leaves the rib to the check, which asks for one of 145
  // mm.
  Set_Geometry_24(&r, "HE340B", 30.0f, 300.0f, 10.0f, 1, 3, 0, 1, 1, 0.0f);
  std::string list = List_Of(&r);
  // The "+ 1" takes back the NUL counted by sizeof, and 13 is the length of the end mark with its
  // newline.
  EXPECT_EQ(list.substr(list.size() - sizeof kColumnFlangeLines + 1 - 13),
            std::string(kColumnFlangeLines) + "#END_OF_TEXT\n");
  EXPECT_EQ(list.find("Maximale Ausnutzung"), std::string::npos);
  // ribs and filler plates, an open rib of the rib width, the header's sketch without a rib
  EXPECT_NE(list.find(" Rippen und Futterbleche erforderlich, da die Mindest-\n flanschdicke min "
                      "t\xCE\\2\xCE" "r = 20.0 mm > t\xCE\\Pr\xCE" "r = 10.0 mm ist.\xCE" "r\n"
                      " offene Rippe  h\xCE\\R\xCE" "r = 145.0 mm"),
            std::string::npos)
      << list;
  EXPECT_NE(list.find("%FONT%\\KV324_RL.OCM"), std::string::npos);
  EXPECT_NE(list.find("   F\xCE\\1\xCE" "r = 319.4 kN  F\xCE\\2\xCE" "r = 319.4 kN  \xCC\xCE\\w1"),
            std::string::npos)
      << list;
  // mode 1 adds the lines after the results
  r.geometry.mode = 1;
  list = List_Of(&r);
  // Mode 1 has no verdict to replace, so the lines come from another place in the output; the
  // count makes sure they do not appear twice.
  EXPECT_EQ(Count(list, kColumnFlangeLines), 1u);
}

TEST_F(End_Plate_Splice_Output, FailureStateErrorReplacesTheVerdictForOneList) {
  Nachweis_Record_24 r = Example("projecting.INP");
  // The single block writers print the results stored in the record, so the check has to run
  // first. Going through Write_OLI_24 instead would compute the state anew and lose the one set
  // below.
  ASSERT_EQ(Nachweis_24(&r, nullptr, nullptr), 0);
  // A projecting T-stub without a state (its Z is the one of the side without projection).
  r.results.state_projecting = kTStubNoState;
  // The flag is global and may still be set from an earlier list; cleared here, it shows that this
  // block sets it.
  g_end_plate_splice_flags.failure_state_error = 0;
  const std::string block = Text_Of([&](FILE* f) { Write_OLI_Moment_Projecting_24(f, &r); });
  EXPECT_NE(block.find("  Versagenszustand 0\n  Achtung, Fehler bei der Ermittlung des "
                       "Versagenszustandes\n"),
            std::string::npos)
      << block;
  EXPECT_EQ(g_end_plate_splice_flags.failure_state_error, 1);
  // The results writer learns of the error through the flag alone, so the moment block has to be
  // written before it.
  const std::string results = Text_Of([&](FILE* f) { Write_OLI_Results_24(f, &r, 1, 1); });
  EXPECT_EQ(results.substr(results.size() - sizeof kFailureStateLine + 1), kFailureStateLine);
  EXPECT_EQ(results.find("Maximale Ausnutzung"), std::string::npos);

  // the next list starts with the flag cleared
  r = Example("projecting.INP");
  // The flag is still 1 at this point, so the verdict returns only if Write_OLI_24 clears it at
  // its start.
  const std::string list = List_Of(&r);
  EXPECT_NE(list.find(kVerdict), std::string::npos);
  EXPECT_EQ(list.find("Fehler bei der"), std::string::npos);
}

TEST_F(End_Plate_Splice_Output, MinimumPlateNoteAndTheStateTextsOfTheFlushBlock) {
  Nachweis_Record_24 r = Example("flush.INP");
  // A plate of 8 mm is below the minimum for this section: the list shows the 10 mm used instead
  // and marks it as the minimum.
  Set_Geometry_24(&r, "HE200A", 8.0f, 0, 0, 1, 0, 0, 1, 1, 0);
  const std::string list = List_Of(&r);
  EXPECT_NE(list.find("d\xCE\\p\xCE" "r =  10 mm  (min d\xCE\\p\xCE" "r) \n"), std::string::npos)
      << list;
  struct Case {
    int state;
    const char* text;
  } const cases[] = {
      {1, "  Versagenszustand 1 (Schrauben versagen und Zugfl. plast. im Schnitt I-I)\n"},
      {2, "  Versagenszustand 2 (Stirnpl. im Schnitt II-II und Zugfl. im Schnitt I-I plast.)\n"},
      {3, "  Versagenszustand 3 (Schrauben versagen und Zugfl. plast. im Schnitt I-I)\n"},
      {4, "  Versagenszustand 4 (Stirnpl. versagt im Schnitt II-II und Zugfl. im Schn. I-I)\n"},
      {-1, "  Versagenszustand -1\n  Achtung, Fehler bei der Ermittlung des Versagenszustandes\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    // The state is set after the list is written and printed by the block writer directly, so no
    // check overwrites it. States 1 and 3 share their explanation; a number outside 1 to 4 is
    // printed bare with the warning.
    r.results.state_flush = c.state;
    EXPECT_NE(Text_Of([&](FILE* f) { Write_OLI_Moment_Flush_24(f, &r); }).find(c.text),
              std::string::npos);
  }
}

TEST_F(End_Plate_Splice_Output, ListThatCannotBeOpenedIsReported) {
  // A directory under the list's name makes opening it for writing fail, even for a user whom file
  // permissions would not stop.
  ASSERT_EQ(mkdir((folder_ + "/0001_05.OLI").c_str(), 0755), 0);
  Nachweis_Record_24 r = Example("flush.INP");
  EXPECT_EQ(Write_OLI_24(&r), 1);
  EXPECT_EQ(Make_OLI_24(&r, "_05.OLI"), 1);
  struct stat st;
  EXPECT_NE(stat((folder_ + "/0001_05.ERR").c_str(), &st), 0);  // nothing else happened
}

}  // namespace
