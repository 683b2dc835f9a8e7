// The output list of the crane runway girder: its head, the verdict line, the problem note, the
// output-list form after a cancelled reaction run, and the reviewed lists of whole components
// computed from their input files, printed to PDF once.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>

#include "cranebeam/output/output_list.h"
#include "cranebeam/output/result_list.h"
#include "cranebeam/record/crane_record.h"
#include "platform/zorbwin/oli_printer_process.h"
#include "tests/support/component_folder.h"
#include "tests/support/list_compare.h"
#include "tests/support/temp_files.h"
#include "tests/support/written_text.h"

namespace {

const std::string kFixtures = std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/cranebeam/";

TEST(OutputListVerdict, AtMostOneInSinglePrecisionIsFulfilled) {
  struct Case {
    float u;
    const char* line;
  } cases[] = {
      {1.0f, " \n ╬bmaximale Ausnutzung  1.000  \xF3  1   \x88  Nachweis erfüllt.\n"},
      {1.0001f, " \n ╬bmaximale Ausnutzung  1.000  >  1   \x88  Nachweis ╬_nicht erfüllt╬r╬B !\n"},
      {0.4567f, " \n ╬bmaximale Ausnutzung  0.457  <  1   \x88  Nachweis erfüllt.\n"},
      {999.0f, " \n ╬bmaximale Ausnutzung  999.000  >  1   \x88  Nachweis ╬_nicht erfüllt╬r╬B !\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.u);
    EXPECT_EQ(Written_By([&](FILE* f) { EXPECT_EQ(Write_OLI_Verdict_32(f, c.u), 0); }), c.line);
  }
  EXPECT_EQ(Write_OLI_Verdict_32(nullptr, 0.5f), 1);
  EXPECT_EQ(Write_OLI_Problem_Note_32(nullptr, nullptr), 1);
}

// A checked one-span record whose reaction run was cancelled.
TEST(OutputListForm, ACancelledReactionRunEndsTheListAfterTheLoadCombinations) {
  Nachweis_Record_32 r = kDefault_Nachweis_Record_32;
  r.span_count = 1;
  r.span_length[0] = 6.0f;
  r.crane.gamma_m = 1.1f;
  ASSERT_EQ(Check_Record_32(&r), 0);
  r.run_status = kRunReactionsCancelled_32;
  r.buckling_check = 1;
  r.buckling_status = 0;
  const std::string list = Written_By([&](FILE* f) { EXPECT_EQ(Write_Result_List_32(f, &r, 0), 0); });
  const std::string end =
      "#SHOWTABLE\n 1 0 0\n Es wurden keine extremale Auflagergrößen ermittelt.\n0 0 0 0\n"
      "#SHOWTABLE\n 1 0 0\n Spannungs- und Betriebsfestigkeitsnachweise\n0 0 -1 -1\n";
  EXPECT_NE(list.find(end), std::string::npos) << list;
  const std::string last = "#END_OF_TEXT\n#OLILAYOUT 1\n";
  ASSERT_GE(list.size(), last.size());
  EXPECT_EQ(list.substr(list.size() - last.size()), last) << list;
  EXPECT_EQ(list.rfind("#END_OF_TEXT\n#SHOWTABLE\n 1 0 0\n System- und Kranbeschreibung\n 0 0 -1 -1\n", 0), 0u);
  for (const char* absent : {"Feld 1:", "Ausnutzung", "#SHOWXYPLOT", "Beulnachweise", "#OLILAYOUT 2"})
    EXPECT_EQ(list.find(absent), std::string::npos) << absent;
}

TEST(OutputListForm, TheSectionForcesOfLkHzArePlottedOnlyWhenTheCraneHasHorizontalLoads) {
  struct Case {
    int s_flag, m_flag;
    size_t plots;
  } cases[] = {{0, 0, 3}, {1, 0, 4}, {0, 1, 4}, {1, 1, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.s_flag << c.m_flag);
    Nachweis_Record_32 r = kDefault_Nachweis_Record_32;
    r.span_count = 1;
    r.span_length[0] = 6.0f;
    r.crane.gamma_m = 1.1f;
    ASSERT_EQ(Check_Record_32(&r), 0);
    r.result_point_last = 10;
    r.run_status = 0;
    r.crane.table.horizontal_s_flag = c.s_flag;
    r.crane.table.horizontal_m_flag = c.m_flag;
    const std::string list = Written_By([&](FILE* f) { Write_Result_List_32(f, &r, 0); });
    EXPECT_EQ(Count_Of(list, "\n\n#SHOWXYPLOT\n"), c.plots);
    EXPECT_EQ(Count_Of(list, " Extremale Schnittgrößen LK HZ\n"), c.plots - 3);
    EXPECT_EQ(Count_Of(list, " Extremale Schnittgrößen LK H\n"), 1u);
    // the plots follow the span tables, the verdict follows the plots
    EXPECT_LT(list.find("#OLILAYOUT 2\n"), list.find("#SHOWXYPLOT"));
    EXPECT_LT(list.rfind("#SHOWXYPLOT"), list.find(" Maximale Ausnutzung  0.000  <  1   \x88  Nachweis erfüllt.\n0 0 0 0\n"));
  }
}

class OutputList : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("crane_output_list", 5, "12", "Kranbahn Halle 3");
    // a test run by hand prints with the build tree's printer as well
    if (getenv("ZORBWIN_PRINTER") == nullptr) setenv("ZORBWIN_PRINTER", ZORB_BUILD_DIR "/tools/oli_printer", 1);
  }

  // The record of a fixture's input file, to be computed.
  Nachweis_Record_32 Record_Of(const char* input) {
    Nachweis_Record_32 r = kDefault_Nachweis_Record_32;
    FILE* file = fopen((kFixtures + input).c_str(), "r");
    EXPECT_NE(file, nullptr) << input;
    if (file == nullptr) return r;
    EXPECT_EQ(Read_Record_32(file, &r), 0) << input;
    fclose(file);
    return r;
  }

  // Writes the output list of the input file, compares it with the reviewed list and prints it.
  void Expect_List_Of(const char* input, const char* reviewed) {
    Nachweis_Record_32 r = Record_Of(input);
    ASSERT_EQ(Write_OLI_32(&r), 0);
    const std::string list = Read_Whole("0001_05.OLI");
    Expect_Reviewed_List_File(list, kFixtures + reviewed, reviewed);
    // the head: a new page before the contents
    EXPECT_EQ(list.rfind("#NEWPAGE\n#OLIFLAGS 896 0\n#OLILAYOUT 4115\n#CONTENTS\n POS. 12: Kranbahn Halle 3\n", 0), 0u);
    std::string error;
    EXPECT_EQ(zw_run_oli_printer("0001_05.OLI", "0001_05.pdf", error), ZW_PRINTER_PRINTED) << error;
    EXPECT_EQ(Read_Whole("0001_05.pdf").substr(0, 5), "%PDF-");
  }
};

TEST_F(OutputList, AFailedAnalysisGivesTheProblemNoteWithItsErrorLines) {
  Expect_List_Of("no_direction.INP", "no_direction.OLI");
  // the error file stays in the folder
  EXPECT_EQ(Read_Whole("0001_05.ERR"),
            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Keine Fahrtrichtung gewählt; Fahrtrichtung wählen!\n");
}

TEST_F(OutputList, TwoSpanRolledGirderWithBothDirectionsHorizontalLoadsAndBuckling) {
  Expect_List_Of("rolled_two_spans.INP", "rolled_two_spans.OLI");
}

TEST_F(OutputList, OneSpanPlateGirderWithEccentricWheelLoadsAndBuffers) {
  Expect_List_Of("plate_girder_b4.INP", "plate_girder_b4.OLI");
}

// The part of text from the first `from` to the end of the first `to` after it; empty if none.
std::string Part_Of(const std::string& text, const std::string& from, const std::string& to) {
  const size_t a = text.find(from);
  const size_t b = a == std::string::npos ? a : text.find(to, a);
  return b == std::string::npos ? "" : text.substr(a, b + to.size() - a);
}

TEST_F(OutputList, TheListFormOfAComputedGirderHoldsTheSameTablesAndItsVerdict) {
  Nachweis_Record_32 r = Record_Of("rolled_two_spans.INP");
  ASSERT_EQ(Write_OLI_32(&r), 0);
  const std::string output_list = Read_Whole("0001_05.OLI");
  // the viewer's list goes into the trace file after the analysis, which is not run again
  FILE* trace = fopen("0001_05.ERG", "w+");
  ASSERT_NE(trace, nullptr);
  EXPECT_EQ(Write_Result_List_32(trace, &r, 1), 0);
  const std::string list = Contents(trace);
  fclose(trace);
  for (const char* from : {" ╬bFeldlängen", " ╬bStahlgüte", " ╬bKnoten 1:", " ╬bLK H:  Lastkombinationen",
                           "   ╬bMaximale Spannungen", " ╬bFeld 2, Teilfeld 1:"}) {
    SCOPED_TRACE(from);
    const std::string in_list = Part_Of(list, from, "\n");
    EXPECT_FALSE(in_list.empty());
    EXPECT_EQ(in_list, Part_Of(output_list, from, "\n"));
  }
  const std::string span_2 = Part_Of(list, " \n ╬b╬_Feld 2:╬r\n \n", "gegenüberzustellen.\n");
  EXPECT_EQ(span_2.substr(1), Part_Of(output_list, "\n ╬b╬_Feld 2:╬r\n \n", "gegenüberzustellen.\n"));
  EXPECT_NE(list.find(" \n \n ╬bBeulnachweise LK H (Druckspannungen positiv)╬r\n"
                      " Die Beulnachweise werden für LK H geführt, LK HZ ist nicht nachgewiesen.\n \n ╬bFeld 1, Teilfeld 1:"),
            std::string::npos);
  // the verdict closes the list, with what it covers right above it
  const std::string verdict =
      " \n Die Ausnutzung umfaßt die Spannungsnachweise LK H und LK HZ und die Beulnachweise LK H.\n"
      " Beulnachweise für LK HZ nicht geführt.\n"
      " Betriebsfestigkeit nicht enthalten: Vergleich mit den Kerbfällen durch den Aufsteller.\n"
      " Verformungen nicht nachgewiesen: kein Grenzwert in der Eingabe.\n"
      " \n ╬bmaximale Ausnutzung  0.529  <  1   \x88  Nachweis erfüllt.\n";
  EXPECT_EQ(list.substr(list.size() - verdict.size()), verdict);
  EXPECT_EQ(list.find("#"), std::string::npos);  // no command lines in the list form
}

TEST_F(OutputList, AListThatCannotBeCreatedIsReportedAndNothingRuns) {
  ASSERT_EQ(mkdir("0001_05.OLI", 0755), 0);
  Nachweis_Record_32 r = Record_Of("no_direction.INP");
  EXPECT_EQ(Write_OLI_32(&r), 1);
  EXPECT_EQ(Make_OLI_32(&r), 1);
  EXPECT_EQ(+r.recalc_needed, 1);  // the analysis was not run
  struct stat st;
  EXPECT_NE(stat("0001_05.ERR", &st), 0);
}

}  // namespace
