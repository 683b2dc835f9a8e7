// The header page of beamjoint's lists: one whole page byte for byte, the sketch lines and the
// bolt line by the header's values, the page without the result table, and a sketch with text.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "beamjoint/output/oli_header_16.h"
#include "tests/support/temp_files.h"

namespace {

// Stands in for a type's data page: its single line marks in the expected pages where the
// callback's output lands, between the table opening and #END_OF_TEXT. The pointer argument is
// ignored, as the header sets no user data.
int Write_Data_Lines(FILE* file, void*) {
  fputs("   DATA\n", file);
  return 0;
}

// The header of a general angle connection on both sides, bolts M16 5.6 with 2 mm clearance.
OLI_Header_16 Angle_Header() {
  // Empty braces zero the fields not set below, so subtitle and y_after start as null and 0. Each
  // test takes its own copy and changes just the fields it is about.
  OLI_Header_16 h{};
  h.title = "ALLG. GELENKIGER TRÄGERANSCHLUSS";
  h.type_code = 16;
  h.width = 9.8f;
  h.height = 4.9f;
  h.grade_name = "S235";
  h.bolt_name = "M16";
  h.class_text = "5.6";
  h.clearance = 2.0f;
  h.gamma_m = 1.1f;
  h.gamma_b = 1.4f;
  h.data_page = Write_Data_Lines;
  h.table_head = 1;
  h.left_present = 1;
  h.right_present = 1;
  // Different notch types on the two sides, so that swapped sides would show up: right type 0
  // gives KVDRL023, left type 1 gives KVDLR123.
  h.left_notch_type = 1;
  h.right_notch_type = 0;
  return h;
}

// Writes the page to a temporary file and hands back its bytes. The return value goes out through
// result, which callers that compare only text leave null.
std::string Page_Of(const OLI_Header_16& h, int* result = nullptr) {
  FILE* file = tmpfile();
  const int r = Write_OLI_Header_Page_16(file, &h);
  if (result != nullptr) *result = r;
  std::string text = Contents(file);
  fclose(file);
  return text;
}

TEST(OLI_Header_16, WholePageOfBothSides) {
  int result = -1;
  const std::string page = Page_Of(Angle_Header(), &result);
  // The return value follows table_head: 1 here, 0 in the test that switches the table off. The
  // start value -1 is neither.
  EXPECT_EQ(result, 1);
  // The literal is split after \xA3 because a hex escape takes in every hex digit that follows,
  // and the "d" would become part of it. The 2 in "0 2 0" counts the steel and bolt lines below
  // it. The frame shows the width as 9.8, the margin line as 9.80.
  const std::string expected =
      "#OLISTOREY 0\n"
      "\n#SHOWGRAFIC\n1 1 0\n"
      " Geometrie, Belastung und Materialkennwerte\n"
      " ALLG. GELENKIGER TRÄGERANSCHLUSS╬S (Prinzipskizze)╬r\n"
      "0 2 0\n"
      "  Stahlsorte S235,  \xC0╬\\M╬r = 1.10\n"
      "  Schraube M16,  FK 5.6,  \xA3" "d 2.0 mm\n"
      "-1\n"
      "0 9.8 0 4.9\n"
      "27 1.2  4.9 %FONT%\\KVDRL023.OCM\n"
      "27 0.2  4.9 %FONT%\\KVDLR123.OCM\n"
      "-1\n"
      "#OLIRESTOREY 0\n"
      "#OLIYPOS 1 0.00\n"
      "#OLIMARGINS 1 9.80 0.00\n"
      "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
      "   DATA\n"
      "#END_OF_TEXT\n"
      "#OLIYPOS 4 0.00\n"
      "#OLIMARGINS 1 0.00 0.00\n"
      "#SHOWTABLE\n 1 0 0\n Nachweise\n0 0 -1 -1\n";
  EXPECT_EQ(page, expected);
}

struct Sketch_Case {
  const char* name;
  int type_code;
  int left, right;              // sides present (type 16)
  int left_notch, right_notch;  // notch types (type 16)
  const char* lines;            // the sketch lines between the frame line and "-1"
};

// For type 16 the digit before "23" in the picture name is the notch type; the unknown type 7 gets
// the picture with 4. One-sided pictures sit at 1.25 for notches 0 and 2, at 1.2 for 3 and 7.
// LeftOnlyNotch0 gives the absent right side notch 4, which must leave no trace. The other type
// codes give one picture at 0. Blanks count too, as in "1.2  4.9" against "1.2 4.9".
const Sketch_Case kSketches[] = {
    {"BothSidesLeftNotched", 16, 1, 1, 1, 0,
     "27 1.2  4.9 %FONT%\\KVDRL023.OCM\n27 0.2  4.9 %FONT%\\KVDLR123.OCM\n"},
    {"BothSidesRoundedNotches", 16, 1, 1, 3, 4,
     "27 1.2 4.9 %FONT%\\KVDRL423.OCM\n27 0.2 4.9 %FONT%\\KVDLR323.OCM\n"},
    {"RightOnlyNotch3", 16, 0, 1, 0, 3, "27 1.2 4.9 %FONT%\\KVDRQ323.OCM\n"},
    {"RightOnlyNotch2", 16, 0, 1, 0, 2, "27 1.25 4.9 %FONT%\\KVDRQ223.OCM\n"},
    {"LeftOnlyNotch0", 16, 1, 0, 0, 4, "27 1.25 4.9 %FONT%\\KVDLQ023.OCM\n"},
    {"LeftOnlyUnknownNotch", 16, 1, 0, 7, 0, "27 1.2 4.9 %FONT%\\KVDLQ423.OCM\n"},
    {"FinPlate", 17, 0, 0, 0, 0, "27 0 4.9 %FONT%\\FAHNBL.OCM\n"},
    {"TypifiedAnglesNotch0", 23, 0, 0, 0, 0, "27 0 4.9 %FONT%\\KVD023.OCM\n"},
    {"TypifiedAnglesNotch1", 123, 0, 0, 0, 0, "27 0 4.9 %FONT%\\TRMO_123.OCM\n"},
    {"EndPlateNotch2", 723, 0, 0, 0, 0, "27 0 4.9 %FONT%\\TRMO_723.OCM\n"},
};

class Header_Sketches : public testing::TestWithParam<Sketch_Case> {};

TEST_P(Header_Sketches, LinesOfTheTypeCode) {
  const Sketch_Case& c = GetParam();
  // Width and height stay those of the common header, so the frame line searched for below is the
  // same in each case.
  OLI_Header_16 h = Angle_Header();
  h.type_code = c.type_code;
  h.left_present = c.left;
  h.right_present = c.right;
  h.left_notch_type = c.left_notch;
  h.right_notch_type = c.right_notch;
  const std::string page = Page_Of(h);
  const std::string frame = "0 9.8 0 4.9\n";
  const size_t from = page.find(frame);
  // Must stop the test here, as the offset computed from npos would be meaningless.
  ASSERT_NE(from, std::string::npos);
  const size_t start = from + frame.size();
  // The search for "-1" starts behind the frame line because an earlier "-1" already closes the
  // text lines above it.
  EXPECT_EQ(page.substr(start, page.find("-1\n", start) - start), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, Header_Sketches, testing::ValuesIn(kSketches),
                         [](const testing::TestParamInfo<Sketch_Case>& info) {
                           // The name becomes part of the test's name, so it has to be unique in
                           // the table and made of letters, digits or underscores.
                           return std::string(info.param.name);
                         });

struct Bolt_Line_Case {
  const char* name;
  const char* bolt_name;
  const char* class_text;
  float clearance;
  const char* count_line;  // the frame's line count
  const char* bolt_line;   // empty: no bolt line
};

// A clearance of exactly 0.3 is still left out; 1.0 is printed. The class text is taken over
// whole, as "10.9P" shows. Without a bolt name the line is dropped and the count falls from 2 to
// 1.
const Bolt_Line_Case kBoltLines[] = {
    {"ClearanceShown", "M20", "10.9", 1.0f, "0 2 0\n", "  Schraube M20,  FK 10.9,  \xA3" "d 1.0 mm\n"},
    {"ClearanceExactly03Left", "M20", "10.9P", 0.3f, "0 2 0\n", "  Schraube M20,  FK 10.9P\n"},
    {"NoClassNoLine", "M20", "", 2.0f, "0 1 0\n", ""},
    {"NoNameNoLine", nullptr, "5.6", 2.0f, "0 1 0\n", ""},
};

class Header_Bolt_Lines : public testing::TestWithParam<Bolt_Line_Case> {};

TEST_P(Header_Bolt_Lines, LineAfterTheMaterial) {
  const Bolt_Line_Case& c = GetParam();
  OLI_Header_16 h = Angle_Header();
  h.bolt_name = c.bolt_name;
  h.class_text = c.class_text;
  h.clearance = c.clearance;
  const std::string page = Page_Of(h);
  const std::string material = "  Stahlsorte S235,  \xC0╬\\M╬r = 1.10\n";
  // Count, steel line, bolt line and the start of the frame are searched as one string, which
  // proves that nothing stands between them. With an empty bolt_line the closing "-1" must follow
  // the steel line directly.
  EXPECT_NE(page.find(std::string(c.count_line) + material + c.bolt_line + "-1\n0 9.8"),
            std::string::npos)
      << page;
}

INSTANTIATE_TEST_SUITE_P(Cases, Header_Bolt_Lines, testing::ValuesIn(kBoltLines),
                         [](const testing::TestParamInfo<Bolt_Line_Case>& info) {
                           return std::string(info.param.name);
                         });

TEST(OLI_Header_16, WithoutTableHeadNothingFollowsTheDataPage) {
  OLI_Header_16 h = Angle_Header();
  h.table_head = 0;
  // Set although no results heading is written: the page must still end at the margin line,
  // without this text.
  h.subtitle = "für vorhandene Querkraft  100.0 kN";
  int result = -1;
  const std::string page = Page_Of(h, &result);
  EXPECT_EQ(result, 0);
  const std::string tail = "   DATA\n#END_OF_TEXT\n#OLIYPOS 4 0.00\n#OLIMARGINS 1 0.00 0.00\n";
  // Keeps the unsigned subtraction below from wrapping round on a page shorter than the tail.
  ASSERT_GE(page.size(), tail.size());
  EXPECT_EQ(page.substr(page.size() - tail.size()), tail);
}

TEST(OLI_Header_16, SubtitleAndPositionAfterTheFrame) {
  OLI_Header_16 h = Angle_Header();
  h.subtitle = "für vorhandene Querkraft  100.0 kN";
  h.y_after = 1.5f;
  // With no callback the table is still opened and closed, so #END_OF_TEXT follows its opening
  // lines at once.
  h.data_page = nullptr;
  const std::string page = Page_Of(h);
  EXPECT_NE(page.find("#OLIYPOS 1 1.50\n#OLIMARGINS 1 9.80 0.00\n"
                      "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n"),
            std::string::npos);
  // The subtitle continues the results heading on the same line, after one blank.
  EXPECT_NE(page.find(" Nachweise für vorhandene Querkraft  100.0 kN\n0 0 -1 -1\n"),
            std::string::npos);
}

// The two writers report a missing file differently: the header page returns 0, which it also
// returns for a page without the table, while the sketch returns 1 against 0 on success.
TEST(OLI_Header_16, NoFileWritesNothing) {
  const OLI_Header_16 h = Angle_Header();
  EXPECT_EQ(Write_OLI_Header_Page_16(nullptr, &h), 0);
  EXPECT_EQ(Write_OLI_Sketch_With_Text_16(nullptr, "TRMOW116.OCM", 3.6, 2.75, 0, 0, nullptr,
                                          nullptr),
            1);
}

// The data pointer must point to an int that is still alive during the call; the test below passes
// its local bolt count.
int Write_Bolt_Text(FILE* file, void* data) {
  fprintf(file, "   Schraubenanzahl: %d Schrauben je Winkel,\n", *static_cast<int*>(data));
  return 0;
}

TEST(OLI_Sketch_With_Text_16, PictureTextAndNewBlock) {
  FILE* file = tmpfile();
  int bolts = 3;
  EXPECT_EQ(Write_OLI_Sketch_With_Text_16(file, "TRMOW116.OCM", 3.6, 2.75, 0, 0, Write_Bolt_Text,
                                          &bolts),
            0);
  // The height 2.75 appears as 2.8 in the frame and as the picture's position, both with one
  // decimal, while the width 3.6 becomes 3.60 in the margin line. The callback's text stands in a
  // block of its own, and a new empty block is left open at the end for what follows.
  const std::string expected =
      "#END_OF_TEXT\n"
      "#OLIYPOS 1 0.00\n"
      "#OLISTOREY 0\n"
      "\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n"
      "0 3.6 0 2.8\n"
      "27 0 2.8 %FONT%\\TRMOW116.OCM\n"
      "-1\n"
      "#OLIRESTOREY 0\n"
      "#OLIMARGINS 1 3.60 0.00\n"
      "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
      "   Schraubenanzahl: 3 Schrauben je Winkel,\n"
      "#END_OF_TEXT\n"
      "#OLIYPOS 4 0.00\n"
      "#OLIMARGINS 1 0.00 0.00\n"
      "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
  EXPECT_EQ(Contents(file), expected);
  fclose(file);
}

}  // namespace
