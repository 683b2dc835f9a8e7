// File prefix, paths, line readers, formatting, relation signs, padding and quoted names.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "common/frame/file_names.h"
#include "tests/support/temp_files.h"

namespace {

TEST(File_Names, PrefixedPathsAreCutAndReportedWhenTooLong) {
  Set_File_Prefix("0001");
  char path[260];
  EXPECT_STREQ(Build_Prefixed_Path(path, "_05.INP", sizeof path), "0001_05.INP");
  char small[8];
  EXPECT_EQ(Build_Prefixed_Path(small, "_05.INP", sizeof small), nullptr);
  EXPECT_STREQ(small, "0001_05");
  EXPECT_STREQ(Build_Prefixed_Path(path, nullptr, sizeof path), "0001");
  EXPECT_EQ(Build_Prefixed_Path(nullptr, "_05.INP", 10), nullptr);
  EXPECT_STREQ(Get_Prefixed_Path("_123.OLI"), "0001_123.OLI");

  EXPECT_EQ(strlen(Set_File_Prefix(std::string(300, 'x').c_str())), 259u);
  EXPECT_EQ(Get_Prefixed_Path("_05.INP"), nullptr);  // 259 + 7 characters do not fit
  EXPECT_EQ(Open_Prefixed_File("_05.INP", "r"), nullptr);
  EXPECT_STREQ(Set_File_Prefix(nullptr), "");
}

// The line readers take decimal numbers, at most n of them, each a finite single-precision
// value or an integer that fits: anything else on the line makes it damaged (-1), never a
// number read in part or passed over.
TEST(File_Names, LineReadersTakeOnlyWholeNumbers) {
  struct Case {
    const char* line;
    int expected[3];
    int result;
  } const cases[] = {
      {"\n", {0, 0, 0}, 1},  // an empty line
      {"", {0, 0, 0}, 0},    // end of file
      {" -3\t4 5\n", {-3, 4, 5}, 1},
      {"010 20\n", {10, 20, 0}, 1},         // decimal, whatever the leading zero
      {"12 abc 7\n", {12, 0, 0}, -1},       // a word
      {"12 0x1A\n", {12, 0, 0}, -1},        // hexadecimal
      {" -3\t4 5 6\n", {-3, 4, 5}, -1},     // one number more than asked for
      {"7x 8\n", {0, 0, 0}, -1},            // characters run on behind a number
      {"2147483648\n", {0, 0, 0}, -1},      // beyond int
      {"1.5\n", {0, 0, 0}, -1},             // no integer
  };
  for (const Case& c : cases) {
    FILE* file = File_With(c.line);
    int values[3] = {9, 9, 9};
    EXPECT_EQ(Read_Ints_From_Line(file, values, 3), c.result) << c.line;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(values[i], c.expected[i]) << c.line << " value " << i;
    fclose(file);
  }
  FILE* file = File_With("1.5 -2e3\n4\n1 x\nnan\n1e308\n");
  double d[3];
  EXPECT_EQ(Read_Doubles_From_Line(file, d, 3), 1);
  EXPECT_DOUBLE_EQ(d[0], 1.5);
  EXPECT_DOUBLE_EQ(d[1], -2000.0);
  EXPECT_EQ(d[2], 0.0);
  EXPECT_EQ(Read_Doubles_From_Line(file, d, 1), 1);
  EXPECT_EQ(d[0], 4.0);  // one line per call
  EXPECT_EQ(Read_Doubles_From_Line(file, d, 2), -1);  // a word behind the number
  EXPECT_EQ(Read_Doubles_From_Line(file, d, 1), -1);  // no number
  EXPECT_EQ(Read_Doubles_From_Line(file, d, 1), -1);  // no single-precision value
  fclose(file);
  int values[2] = {5, 5};
  EXPECT_EQ(Read_Ints_From_Line(nullptr, values, 2), 0);
  EXPECT_EQ(values[0] + values[1], 0);
}

// The rest of a line: its first characters kept, a longer line skipped to its end, so that the
// next read starts on the next line.
TEST(File_Names, RestOfLineKeepsItsStartAndSkipsTheRest) {
  FILE* file = File_With(" 0 2\n" + std::string(50, '7') + "\nnext\nlast");
  char rest[8];
  Read_Rest_Of_Line(file, rest, sizeof rest);
  EXPECT_STREQ(rest, " 0 2\n");
  Read_Rest_Of_Line(file, rest, sizeof rest);
  EXPECT_STREQ(rest, "7777777");
  Read_Rest_Of_Line(file, rest, sizeof rest);
  EXPECT_STREQ(rest, "next\n");
  Read_Rest_Of_Line(file, rest, sizeof rest);
  EXPECT_STREQ(rest, "last");
  Read_Rest_Of_Line(file, rest, sizeof rest);
  EXPECT_STREQ(rest, "");  // end of the file
  fclose(file);
}

TEST(File_Names, FormattingSignsAndPadding) {
  EXPECT_EQ(strlen(Format_Static_Text("%s", std::string(150, 'a').c_str())), 99u);
  EXPECT_STREQ(Format_Static_Text("Zugkraft %s", "N"), "Zugkraft N");

  EXPECT_STREQ(Get_Relation_Sign_LE(1.0f, 1.0f), "\xF3");
  EXPECT_STREQ(Get_Relation_Sign_LE(0.5f, 1.0f), "<");
  EXPECT_STREQ(Get_Relation_Sign_LE(1.5f, 1.0f), ">");
  EXPECT_STREQ(Get_Relation_Sign_GE(1.0f, 1.0f), "\xF2");
  EXPECT_STREQ(Get_Relation_Sign_GE(0.5f, 1.0f), "<");
  EXPECT_STREQ(Get_Relation_Sign_GE(2.0f, 1.0f), ">");
  // a value that is no number never reads as met
  EXPECT_STREQ(Get_Relation_Sign_LE(std::nanf(""), 1.0f), ">");
  EXPECT_STREQ(Get_Relation_Sign_GE(std::nanf(""), 1.0f), "<");
  // compared in single precision: values that differ only in double are equal
  EXPECT_STREQ(Get_Relation_Sign_LE(static_cast<float>(1.0 + 1e-12), 1.0f), "\xF3");

  char name[17];
  Pad_Name_16(name, "IPE500");
  EXPECT_STREQ(name, "IPE500          ");
  Pad_Name_16(name, "ABCDEFGHIJKLMNOPQRST");
  EXPECT_STREQ(name, "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(strlen(Pad_String_Static("x", 600)), 511u);
}

TEST(File_Names, QuotedNamesAndTexts) {
  FILE* out = tmpfile();
  EXPECT_EQ(Write_Quoted_Name(out, "IPE500"), 0);
  EXPECT_EQ(Write_Quoted_Name(out, nullptr), 1);
  EXPECT_EQ(Write_Quoted_Name(nullptr, "IPE500"), 1);
  EXPECT_EQ(Write_Quoted_String(out, nullptr), 0);
  rewind(out);
  EXPECT_EQ(Rest_Of(out), "\xAEIPE500\xAF\n\xAE\xAF");
  fclose(out);

  char name[17];
  FILE* file = File_With("  \xAE\xAF\n");
  EXPECT_EQ(Read_Quoted_Name(file, name), 1);  // nothing between the guillemets
  fclose(file);
  file = File_With("\n \xAE" "ABCDEFGHIJKLMNOPQRST\xAF 42");
  EXPECT_EQ(Read_Quoted_Name(file, name), 0);
  EXPECT_STREQ(name, "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(Rest_Of(file), "QRST\xAF 42");  // the next field starts at the 17th character
  fclose(file);

  char text[101];
  file = File_With("\xAEZugsto\xE1 Achse 3\xAF\n");
  EXPECT_EQ(Read_Quoted_Text(file, text), 0);
  EXPECT_STREQ(text, "Zugsto\xE1 Achse 3");
  fclose(file);
}

TEST(File_Names, QuotedStringStopsAtItsEndOrTheFilesEnd) {
  struct Case {
    std::string content;
    int length;
    std::string text;
    std::string rest;
  } const cases[] = {
      {" \n\t\xAEHalle 3\xAF!", 7, "Halle 3", "!"},
      {"x\xAEHalle\xAF", 0, "", "\xAEHalle\xAF"},  // another first character: empty, consumed
      {"\xAE" + std::string(99, 'a') + "\xAFz", 99, std::string(99, 'a'), "z"},
      {"\xAE" + std::string(120, 'b') + "\xAF", 99, std::string(99, 'b'), std::string(20, 'b') + "\xAF"},
      {"\xAEunfertig", 8, "unfertig", ""},  // the end of the file ends the text
      {"", 0, "", ""},
  };
  for (const Case& c : cases) {
    FILE* file = File_With(c.content);
    char text[100];
    memset(text, 0x55, sizeof text);
    EXPECT_EQ(Read_Quoted_String(file, text), c.length) << c.content;
    EXPECT_EQ(std::string(text), c.text);
    EXPECT_EQ(Rest_Of(file), c.rest);
    fclose(file);
  }
}

}  // namespace
