// Record of the thin-walled stress check: defaults, the input-file layout with and without the
// section block, round trips of every stored field, the saved example files, and damaged files
// with their message boxes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/oli/error_list.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "tests/support/text_lines.h"
#include "typcheck/thinwall/thin_walled_stress.h"
#include "tests/support/text_edit.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

std::string Fixture(const char* path) { return std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/" + path; }

// The shortest file the writer makes: name, kind line, xi, three lines of list layout, two of
// material, bolts, table header and gamma_M. Several damaged files below are cut from this text by
// searching for its lines, so a change here has to be followed there.
constexpr char kDefaultFile[] =
    "\xAEI600\xAF\n"
    " 0 0 0\n"
    " 0.000000\n"  // no parameter slots: xi follows the kind line
    " 0 0 0 0\n 0 0 0 0 0\n 0 0 0 0 0\n"
    "0 0 0 0 0\n0 0.000000 0.000000 0.000000 0.000000\n"
    "4 0 0 1.00\n"
    " 0 0 0 0 1 0\n"
    "0.000000\n";  // no load cases: gamma_M follows the table's header

class Thin_Walled_Record : public testing::Test {
 protected:
  // The imported section lives in a global store, not in the record. It is emptied before each
  // test so that no result depends on a section an earlier test left behind.
  void SetUp() override {
    setenv("ZORBWIN_QUIET", "1", 1);
    setenv("ZORBWIN_EVENTS", "/dev/null", 1);
    Reset_Imported_Section();
  }

  static std::string Written(const Nachweis_Record_15& record) {
    return Written_Record(Write_Record_15, record);
  }

  // Reads `text` into a fresh copy of the defaults with the message boxes on screen; returns the
  // status and leaves the screen text in *screen.
  static int Read(const std::string& text, Nachweis_Record_15* record, std::string* screen) {
    *record = kDefault_Nachweis_Record_15;
    // The boxes have to appear for the tests to count them, so this runs before the capture
    // starts; the quiet setting is put back once the screen text has been fetched.
    Use_Event_Script("");
    testing::internal::CaptureStdout();
    FILE* file = File_With(text);
    const int status = Read_Record_15(file, record);
    fclose(file);
    *screen = testing::internal::GetCapturedStdout();
    setenv("ZORBWIN_QUIET", "1", 1);
    return status;
  }
};

// A record as the sheets leave it: a tapered welded section with all ten slots, a mixed list
// layout, three explicit materials, M20 10.9 bolts and a full table of 50 load cases whose types
// include values the envelope does not know.
Nachweis_Record_15 Edited_Record() {
  Nachweis_Record_15 r = kDefault_Nachweis_Record_15;
  Section_Part_15& s = r.section;
  // The sixteen characters are copied without a terminator. Clearing the field first supplies it
  // and removes what is left of the default name, which matters because the round trip compares
  // the section byte by byte.
  memset(s.name, 0, sizeof s.name);
  memcpy(s.name, "Q-Schnitt 123456", 16);
  s.section_kind = 7;
  s.parameter_count = 10;
  s.grade_choice = 9;
  // Switches on every third choice, starting with 1: k = 1 gives 6 % 3 = 0 and k = 4 gives 21 % 3
  // = 0, while k = 0, 2 and 3 leave a remainder. A shifted or swapped choice therefore shows.
  for (int k = 0; k < kList_Layout_Choices_15; ++k) s.list_layout[k] = (k * 5 + 1) % 3 == 0 ? 1 : 0;
  s.xi = 0.375f;
  // The slots get values that differ from one another, so a mix-up of columns or rows is noticed.
  // Slot 3 becomes option 1 with start value 10.25 * 4 = 41, the " 1 41.000000" that the short
  // slot line case searches for.
  for (int i = 0; i < kSection_Slots_15; ++i) {
    s.options[i] = i == 3 ? 1 : i * 7 - 20;
    s.start_values[i] = 10.25f * (i + 1);
    s.end_values[i] = -2.5f + 125.125f * i;
  }
  r.material.mode = 3;
  r.material.main.grade = 5;
  r.material.entry1 = {14, 275.5f, 0, 255.25f, 205000, 79000, 0, ""};
  r.material.entry2 = {7, 360, 0, 335, 210000, 81000, 0, ""};
  r.material.entry3 = {5, 240, 0, 215, 210000, 81000, 0, ""};
  r.bolts.size = 2;
  r.bolts.bolt_class = 3;
  r.bolts.state = 1;
  r.bolts.clearance = 2.0f;
  Load_Case_Table& l = r.loads;
  l.count = kMax_Load_Cases_15;
  l.unit_system = 3;
  l.axes_NM = 1;
  l.axes_QT = 2;
  l.point_NM = 1;
  l.point_QT = 0;
  l.gamma_M = 1.1f;
  const int types[] = {0, 1, 2, 20, 29, 30, 39, 7, -4, 100};
  // The forces are multiples of 1/8, which a float holds exactly and six decimals print in full.
  // Reading the text therefore gives back the same bits, as the memcmp of the load table needs;
  // keep to such fractions when changing the values.
  for (int i = 0; i < l.count; ++i) {
    l.type[i] = types[i % 10];
    l.N[i] = -100.5f + i;
    l.Q1[i] = 0.25f * i;
    l.Q2[i] = 12.0f - i;
    l.T[i] = 0.125f * (i % 4);
    l.M1[i] = 250.75f - 3 * i;
    l.M2[i] = -7.5f * (i % 3);
    l.Mw[i] = 0.5f * (i % 5);
  }
  // The check runs on the finished record, so the texts made from it start out valid and a damaged
  // copy fails because of its one edit.
  EXPECT_EQ(Check_Record_15(&r), 0);
  return r;
}

TEST_F(Thin_Walled_Record, DefaultsPassTheCheckAndWriteTheShortLayout) {
  Nachweis_Record_15 d = kDefault_Nachweis_Record_15;
  EXPECT_STREQ(d.section.name, "I600");
  // The unary plus hands over a copy: EXPECT_EQ takes its arguments by reference, and a reference
  // cannot bind to a field of a packed record.
  EXPECT_EQ(+d.section.section_kind, 0);
  EXPECT_EQ(+d.loads.count, 0);
  EXPECT_FLOAT_EQ(d.loads.gamma_M, 0.0f);
  ASSERT_EQ(Check_Record_15(&d), 0);
  EXPECT_STREQ(d.bolts.name, "M24");
  EXPECT_EQ(Written(d), kDefaultFile);
}

TEST_F(Thin_Walled_Record, RoundTripGivesBackEveryStoredField) {
  Nachweis_Record_15 r = Edited_Record();
  r.section.envelope_rows = kEnvelope_Rows_15;  // a result: never stored
  const std::string text = Written(r);
  // Summed in file order: name, kind line, ten slots, xi, three layout lines, four material lines
  // (the mode's line and three entries), bolts, table header, fifty load cases and gamma_M, 73
  // lines in all.
  EXPECT_EQ(Count(text, "\n"), 1 + 1 + 10 + 1 + 3 + 4 + 1 + 1 + 50 + 1);
  EXPECT_NE(text.find(" 50 3 1 1 2 0\n"), std::string::npos) << "point of N, M before axes of Q, T";
  // Row 1 of the table: N = -100.5 + 1, Q1 = 0.25, Q2 = 12 - 1, T = 0.125, M1 = 250.75 - 3, M2 =
  // -7.5, Mw = 0.5, and the type last.
  EXPECT_NE(text.find(" -99.500000 0.250000 11.000000 0.125000 247.750000 -7.500000 0.500000 1\n"),
            std::string::npos);

  Nachweis_Record_15 back;
  std::string screen;
  ASSERT_EQ(Read(text, &back, &screen), 0) << screen;
  EXPECT_STREQ(back.section.name, "Q-Schnitt 123456");
  EXPECT_EQ(+back.section.envelope_rows, 0);
  // The row count was seen to come back as 0, so it is set to the value in r; otherwise this one
  // unstored field would make the memcmp of the whole section fail.
  back.section.envelope_rows = kEnvelope_Rows_15;
  r.section.name[16] = '\0';
  EXPECT_EQ(memcmp(&r.section, &back.section, sizeof r.section), 0);
  EXPECT_EQ(memcmp(&r.loads, &back.loads, sizeof r.loads), 0);
  EXPECT_EQ(memcmp(&r.bolts, &back.bolts, sizeof r.bolts), 0);
  EXPECT_EQ(+back.material.mode, 3);
  EXPECT_EQ(+back.material.entry1.grade, 14);
  EXPECT_FLOAT_EQ(back.material.entry1.fy, 275.5f);
  EXPECT_FLOAT_EQ(back.material.entry1.fy_thick, 255.25f);
  EXPECT_FLOAT_EQ(back.material.entry1.E, 205000.0f);
  EXPECT_FLOAT_EQ(back.material.entry1.G, 79000.0f);
  EXPECT_EQ(+back.material.entry2.grade, 7);
  EXPECT_EQ(+back.material.entry3.grade, 5);
  // Writing the record again also covers the stored fields not compared one by one above, such as
  // the strengths of entry2 and entry3.
  EXPECT_EQ(Written(back), text);
}

TEST_F(Thin_Walled_Record, NoSlotLinesLeaveTheSlotsOfTheDefaults) {
  Nachweis_Record_15 r = Edited_Record();
  r.section.parameter_count = 0;
  const std::string text = Written(r);
  EXPECT_NE(text.find("\n 7 0 9\n 0.375000\n"), std::string::npos) << text;
  Nachweis_Record_15 back;
  std::string screen;
  ASSERT_EQ(Read(text, &back, &screen), 0) << screen;
  // Read starts from a copy of the defaults, so slots without a line in the file must still equal
  // them. The edited slots differ, the first option being -20 against 0, so a slot that got
  // through would be seen.
  const Section_Part_15& d = kDefault_Nachweis_Record_15.section;
  EXPECT_EQ(memcmp(back.section.options, d.options, sizeof d.options), 0);
  EXPECT_EQ(memcmp(back.section.start_values, d.start_values, sizeof d.start_values), 0);
  EXPECT_EQ(memcmp(back.section.end_values, d.end_values, sizeof d.end_values), 0);
  EXPECT_FLOAT_EQ(back.section.xi, 0.375f);
}

// A small imported section in the store: a channel of three lines.
void Hold_Channel() {
  thinwall::Imported_Section_Store& s = g_imported_section;
  snprintf(s.name, sizeof s.name, "U aus Blech");
  s.header[0] = 2;
  s.header[1] = 0;
  s.header[2] = 5;
  s.node_count = 4;
  const int numbers[] = {10, 20, 30, 40};
  const float y[] = {8, 0, 0, 8}, z[] = {-10, -10, 10, 10};
  for (int k = 0; k < 4; ++k) {
    s.node_numbers[k] = numbers[k];
    s.y[k] = y[k];
    s.z[k] = z[k];
  }
  s.line_count = 3;
  for (int k = 0; k < 3; ++k) {
    s.line_numbers[k] = k + 1;
    s.start_node[k] = k;
    s.end_node[k] = k + 1;
    s.t[k] = k == 1 ? 0.8f : 1.25f;
  }
}

TEST_F(Thin_Walled_Record, OnlyAnImportedSectionWritesTheSectionBlock) {
  Hold_Channel();
  Nachweis_Record_15 rolled = kDefault_Nachweis_Record_15;
  EXPECT_EQ(Written(rolled), kDefaultFile);  // a section held in memory is not written

  Nachweis_Record_15 imported = kDefault_Nachweis_Record_15;
  imported.section.section_kind = kSection_Imported_15;
  snprintf(imported.section.name, sizeof imported.section.name, "U aus Blech");
  const std::string text = Written(imported);
  // The expected text begins with the layout lines and ends with the first material line, so
  // finding it proves the place of the block as well as its content.
  const std::string block =
      " 0 0 0 0\n 0 0 0 0 0\n 0 0 0 0 0\n"
      "OBJECT\n2 0 5\n\xAEU aus Blech\xAF\n"
      "NODES 4\n10 8 -10\n20 0 -10\n30 0 10\n40 8 10\n"
      "LINES 3\n1 10 20 1.25\n2 20 30 0.8\n3 30 40 1.25\n"
      "0 0 0 0 0\n";
  EXPECT_NE(text.find(block), std::string::npos) << text;

  // reading it puts the section back into the store, and the material follows the block
  Reset_Imported_Section();
  Nachweis_Record_15 back;
  std::string screen;
  ASSERT_EQ(Read(text, &back, &screen), 0) << screen;
  EXPECT_EQ(+back.section.section_kind, kSection_Imported_15);
  EXPECT_STREQ(g_imported_section.name, "U aus Blech");
  EXPECT_EQ(g_imported_section.node_count, 4);
  EXPECT_EQ(g_imported_section.line_count, 3);
  EXPECT_EQ(g_imported_section.end_node[2], 3);
  EXPECT_FLOAT_EQ(g_imported_section.t[1], 0.8f);
  // The bolt size stands behind the block and the material. Getting the 4 of the default file
  // shows that the reader took exactly the block's lines and went on at the right place.
  EXPECT_EQ(+back.bolts.size, 4);
}

TEST_F(Thin_Walled_Record, SavedFilesReadAndWriteBackUnchanged) {
  struct Case {
    const char* file;
    const char* name;
    int kind;
    int load_cases;
    int nodes;
  };
  const Case cases[] = {
      {"input_files/typcheck_15.INP", "HE200B", 0, 3, 0},
      {"thin_walled_stress/rolled.INP", "IPE300", 0, 4, 0},
      {"thin_walled_stress/built_up.INP", "Kasten 400x200", kSection_Imported_15, 3, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Without this the node count expected as 0 for a rolled section would depend on which file
    // was read before it.
    Reset_Imported_Section();
    const std::string saved = Read_Whole(Fixture(c.file));
    ASSERT_FALSE(saved.empty());
    Nachweis_Record_15 r;
    std::string screen;
    ASSERT_EQ(Read(saved, &r, &screen), 0) << screen;
    EXPECT_STREQ(r.section.name, c.name);
    EXPECT_EQ(+r.section.section_kind, c.kind);
    EXPECT_EQ(+r.loads.count, c.load_cases);
    EXPECT_EQ(g_imported_section.node_count, c.nodes);
    EXPECT_EQ(+r.material.entry1.grade, 5);
    EXPECT_FLOAT_EQ(r.material.entry1.fy_thick, 215.0f);
    EXPECT_FLOAT_EQ(r.loads.gamma_M, 1.1f);
    for (int k = 0; k < kList_Layout_Choices_15; ++k) EXPECT_EQ(+r.section.list_layout[k], 1);
    // The comparison is byte for byte, so a saved example has to be in the writer's own number
    // format, down to blanks and decimals.
    EXPECT_EQ(Written(r), saved);
  }
}

TEST_F(Thin_Walled_Record, DamagedFilesAreReadErrorsShownByPartAndRecord) {
  Nachweis_Record_15 full = Edited_Record();
  // Two load cases keep the text short, and the table header becomes " 2 3 1 1 2 0", the line that
  // the load-case count cases replace.
  full.loads.count = 2;
  const std::string good = Written(full);
  // The writer takes the block from the global store, so the channel must be in place before the
  // imported record is written.
  Hold_Channel();
  Nachweis_Record_15 imported = kDefault_Nachweis_Record_15;
  imported.section.section_kind = kSection_Imported_15;
  const std::string with_block = Written(imported);
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"empty file", ""},
      {"no guillemets", Replaced(good, "\xAEQ-Schnitt 123456\xAF", "Q-Schnitt")},
      {"kind line of two numbers", Replaced(kDefaultFile, " 0 0 0\n", " 0 0 x\n")},
      {"parameter count 11", Replaced(good, " 7 10 9\n", " 7 11 9\n 1 1 1\n")},
      {"parameter count -1", Replaced(good, " 7 10 9\n", " 7 -1 9\n")},
      {"short slot line", Replaced(good, " 1 41.000000", " 1 x41.000000")},
      {"no xi", Replaced(kDefaultFile, " 0.000000\n 0 0 0 0\n", " x\n 0 0 0 0\n")},
      {"short list layout", Replaced(kDefaultFile, " 0 0 0 0\n 0 0 0 0 0\n 0 0 0 0 0\n", " 0 0 0 0\n 0 0 0 0 0\n 0 0 0 0 x\n")},
      {"load-case count 51", Replaced(good, " 2 3 1 1 2 0\n", " 51 3 1 1 2 0\n")},
      {"load-case count -1", Replaced(good, " 2 3 1 1 2 0\n", " -1 3 1 1 2 0\n")},
      {"table header of five numbers", Replaced(kDefaultFile, " 0 0 0 0 1 0\n", " 0 0 0 0 1 x\n")},
      {"load row without type", Replaced(good, " 0.500000 1\n", " 0.500000 x\n")},
      {"no gamma_M", Replaced(kDefaultFile, "0.000000\n", "")},
      {"imported kind without block", Replaced(kDefaultFile, " 0 0 0\n", " -1 0 0\n")},
      {"block without LINES", Replaced(with_block, "LINES 3", "LINEZ 3")},
      {"block line naming no node", Replaced(with_block, "2 20 30 0.8", "2 20 31 0.8")},
      {"block of -2 nodes", Replaced(with_block, "NODES 4", "NODES -2")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_15 r;
    std::string screen;
    EXPECT_EQ(Read(c.text, &r, &screen), 101);
    EXPECT_EQ(Count(screen, "Lesefehler !!!"), 2) << screen;  // the part's box and the record's
  }

  // The counts are refused before a slot or a row is read.
  Nachweis_Record_15 r;
  std::string screen;
  // The ten slot lines still follow the refused count. Had the reader begun on them, option 0
  // would hold the edited -20 instead of the default 0; likewise N[0] below would hold -100.5.
  Read(Replaced(good, " 7 10 9\n", " 7 11 9\n"), &r, &screen);
  EXPECT_EQ(+r.section.options[0], 0);
  EXPECT_EQ(+r.section.parameter_count, 0);
  Read(Replaced(good, " 2 3 1 1 2 0\n", " 51 3 1 1 2 0\n"), &r, &screen);
  EXPECT_FLOAT_EQ(r.loads.N[0], 0.0f);
  EXPECT_EQ(+r.loads.count, 0);
}

TEST_F(Thin_Walled_Record, ValuesThatWouldDamageTheCheckAreDataErrors) {
  const std::string good = Written(Edited_Record());
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"section kind 11", Replaced(good, " 7 10 9\n", " 11 10 9\n")},
      {"section kind -2", Replaced(good, " 7 10 9\n", " -2 10 9\n")},
      {"unit system 5", Replaced(good, " 50 3 1 1 2 0\n", " 50 5 1 1 2 0\n")},
      {"unit system -1", Replaced(good, " 50 3 1 1 2 0\n", " 50 -1 1 1 2 0\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_15 r;
    std::string screen;
    // These files can be read in full, but a value lies outside its range. That gives status 103
    // and a single data-error box, where an unreadable file gives 101 and read-error boxes.
    EXPECT_EQ(Read(c.text, &r, &screen), 103);
    EXPECT_EQ(Count(screen, "Datenfehler !!!"), 1) << screen;
    EXPECT_EQ(Count(screen, "Lesefehler !!!"), 0) << screen;
  }
  // A value that is no finite number is no number of the writer's: refused as it is read.
  const Case not_finite[] = {
      {"start value nan", Replaced(good, " 10.250000 ", " nan ")},
      {"xi inf", Replaced(good, " 0.375000\n", " inf\n")},
      {"force nan", Replaced(good, " -100.500000 ", " nan ")},
      {"gamma_M inf", Replaced(good, "1.100000\n", "inf\n")},
  };
  for (const Case& c : not_finite) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_15 r;
    std::string screen;
    EXPECT_EQ(Read(c.text, &r, &screen), 101);
    EXPECT_EQ(Count(screen, "Datenfehler !!!"), 0) << screen;
    EXPECT_NE(Count(screen, "Lesefehler !!!"), 0) << screen;
  }
  // A force beyond the last load case in use is never looked at.
  Nachweis_Record_15 r = Edited_Record();
  // With a count of 1 only row 0 is in use, so the value in row 5 must not make the check fail.
  r.loads.count = 1;
  r.loads.N[5] = __builtin_nanf("");
  EXPECT_EQ(Check_Record_15(&r), 0);
}

TEST_F(Thin_Walled_Record, FailedWritesAreWriteErrors) {
  Nachweis_Record_15 r = Edited_Record();
  Use_Event_Script("");
  testing::internal::CaptureStdout();
  FILE* read_only = fopen("/dev/null", "r");  // a stream that takes no writes
  ASSERT_NE(read_only, nullptr);
  // Status 102 stands for a failed write. As with reading, two boxes are expected here.
  EXPECT_EQ(Write_Record_15(read_only, &r), 102);
  fclose(read_only);
  const std::string screen = testing::internal::GetCapturedStdout();
  setenv("ZORBWIN_QUIET", "1", 1);
  EXPECT_EQ(Count(screen, "Schreibfehler !!!"), 2) << screen;
}

}  // namespace
