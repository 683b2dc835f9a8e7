// Texts in fixed fields and in guillemets, the keyed line search, the linear search of the
// profile database and the hit test of a point against a line.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "common/frame/frame_context.h"
#include "common/steel/profile_file.h"
#include "tests/support/profile_records.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"
#include "common/support/text_file_utilities.h"

namespace {

// Feeds the text helpers fixed strings, the two file readers small temporary files, and the hit
// test integer coordinates, then compares exact results. The profile tests share a fixture that
// writes a four-record database into a fresh folder and points DATA at it before each test. The
// search finds its folder through that environment variable, so a test redirects it by changing
// DATA, and TearDown clears the variable again. Limits are probed from both sides, with the last
// value that still fits and the first that does not.
TEST(Pad_Text_Static, FillsWithBlanksAndCutsAtTheBuffer) {
  EXPECT_STREQ(Pad_Text_Static("abc", 6), "abc   ");
  EXPECT_STREQ(Pad_Text_Static("abcdef", 3), "abc");
  EXPECT_STREQ(Pad_Text_Static(nullptr, 2), "  ");
  // A negative width counts as zero and gives an empty text.
  EXPECT_STREQ(Pad_Text_Static("abc", -5), "");
  const char* wide = Pad_Text_Static("x", 400);
  // The width is capped: of the 400 requested, 299 characters come back, the x and 298 blanks, so
  // index 298 is the last one.
  EXPECT_EQ(strlen(wide), 299u);
  EXPECT_EQ(wide[0], 'x');
  EXPECT_EQ(wide[298], ' ');
}

TEST(Trim_Text_Static, DropsBlanksAroundTheText) {
  EXPECT_STREQ(Trim_Text_Static("  IPE 300  "), "IPE 300");
  EXPECT_STREQ(Trim_Text_Static("     "), "");
  EXPECT_STREQ(Trim_Text_Static(nullptr), "");
  EXPECT_EQ(strlen(Trim_Text_Static(std::string(600, 'a').c_str())), 511u);
  EXPECT_EQ(Length_Without_Trailing_Blanks("ab  "), 2);
  EXPECT_EQ(Length_Without_Trailing_Blanks("   "), 0);
  char text[] = "a b?c";
  // Both conversions write into the caller's array, so they need writable text and not a literal.
  // The round trip loses information: the question mark that was in the text from the start also
  // comes back as a blank.
  Blanks_To_Question_Marks(text);
  EXPECT_STREQ(text, "a?b?c");
  Question_Marks_To_Blanks(text);
  EXPECT_STREQ(text, "a b c");
  EXPECT_EQ(Sign_Of(-0.1), -1);
  // Zero counts as positive, so the result is never 0 here.
  EXPECT_EQ(Sign_Of(0.0), 1);
  EXPECT_EQ(Get_Text_Width_Or_Zero(nullptr), 0);
  EXPECT_EQ(Get_Text_Width_Or_Zero("abcde"), 50);  // the layer's fixed metric: 10 pixels a character
}

// The reader of texts in guillemets (0xAE ... 0xAF in code page 850).
struct Guillemet_Case {
  const char* name;
  std::string file;
  // Length of the text read, or -1 when no opening guillemet was found.
  int result;
  // Null stands for the first 255 characters of the long text.
  const char* text;
  // Shows how much was consumed. Without an opening guillemet the first character after the white
  // space is gone too: "Wort" leaves "ort". A text cut at 255 of 300 leaves 45 characters and the
  // closing guillemet for the next read.
  std::string rest;  // what the file still holds afterwards
};

TEST(Read_Guillemet_Text, CasesOfTheFrame) {
  const std::string long_text(300, 'x');
  // The literals are split after \xAE because a hex escape swallows every hex digit that follows;
  // the B of "Bauteil" or the a of "abc" would otherwise become part of it.
  const std::vector<Guillemet_Case> cases = {
      {"word after white space", "  \n\xAE" "Bauteil\xAF rest", 7, "Bauteil", " rest"},
      {"six letters", "  \n\xAE" "Stahl1\xAF", 6, "Stahl1", ""},
      {"empty frame", "\xAE\xAF", 0, "", ""},
      {"no opening guillemet", "  Wort\xAF", -1, "", "ort\xAF"},
      {"end of file", "", -1, "", ""},
      {"no closing guillemet", "\xAE" "abc", 3, "abc", ""},
      {"cut at 255", "\xAE" + long_text + "\xAF", 255, nullptr, std::string(45, 'x') + "\xAF"},
  };
  for (const Guillemet_Case& c : cases) {
    FILE* file = File_With(c.file);
    ASSERT_NE(file, nullptr);
    char buffer[256];
    // The filler exposes a missing terminator: a text stored without its zero byte would run on
    // into # characters. The first byte is zero so that a buffer left untouched compares as empty.
    memset(buffer, '#', sizeof buffer);
    buffer[0] = '\0';
    EXPECT_EQ(Read_Guillemet_Text(file, buffer), c.result) << c.name;
    if (c.text != nullptr) EXPECT_STREQ(buffer, c.text) << c.name;
    else EXPECT_EQ(std::string(buffer), long_text.substr(0, 255)) << c.name;
    EXPECT_EQ(Rest_Of(file), c.rest) << c.name;
    fclose(file);
  }
}

TEST(Find_Key_In_Text_File, FirstLineWithTheKeyFromTheStart) {
  FILE* file = File_With("XNUM 3\nNUMMER 27\nNUMMER 5\nTYP abc\n");
  ASSERT_NE(file, nullptr);
  fseek(file, 0, SEEK_END);  // the search rewinds
  int number = -1;
  EXPECT_EQ(Find_Key_In_Text_File("NUMMER", file, &number), 1);
  EXPECT_EQ(number, 27);
  number = -1;
  EXPECT_EQ(Find_Key_In_Text_File("TYP", file, &number), 1);
  EXPECT_EQ(number, -1);  // letters after the key leave the number alone
  // The number pointer may be null when only the presence of the key matters.
  EXPECT_EQ(Find_Key_In_Text_File("TYP", file, nullptr), 1);
  EXPECT_EQ(Find_Key_In_Text_File("FEHLT", file, &number), 0);
  fclose(file);
}

TEST(Is_Point_On_Segment, WithinThreePixels) {
  struct Case {
    int x1, y1, x2, y2, px, py, hit;
  };
  // The tolerance also applies beyond the ends: x = 103 hits a line ending at 100, 104 misses. On
  // the diagonal the distance is perpendicular: (52,48) is 2.8 pixels away and hits, (55,45) is
  // 7.1 away and misses. A line of zero length is not hit even at its own point, and the order of
  // the end points does not matter.
  const Case cases[] = {
      {0, 0, 100, 0, 50, 3, 1},   {0, 0, 100, 0, 50, 4, 0},   {0, 0, 100, 0, 104, 0, 0},
      {0, 0, 100, 0, 103, 0, 1},  {0, 0, 100, 0, -3, 2, 1},   {0, 0, 0, 0, 0, 0, 0},
      {0, 0, 100, 100, 52, 48, 1}, {0, 0, 100, 100, 55, 45, 0}, {100, 0, 0, 0, 50, -3, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Is_Point_On_Segment(c.x1, c.y1, c.x2, c.y2, c.px, c.py), c.hit)
        << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2 << " point " << c.px << "," << c.py;
}

// A small profile database in a DATA folder of its own.
class Check_Profile : public testing::Test {
 protected:
  std::string data;
  void SetUp() override {
    data = Fresh_Test_Folder("check_profile");
    // Emptied so that DATA alone decides where the search looks.
    g_frame.data_folder[0] = '\0';
    setenv("DATA", data.c_str(), 1);
    // File order matters, since the first match wins. The lower-case name tests the upper-casing
    // of records, and only IPE120 has the letter T, which tells it from IPE100.
    const char* const names[] = {"HEA100", "ipe80", "IPE100", "IPE120"};
    const char codes[] = {'D', 'D', 'D', 'T'};
    FILE* file = fopen((data + "/PROFIL").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    for (int r = 0; r < 4; ++r) {
      Profile_Record record = Test_Profile_Record(names[r], codes[r], "WDA");
      // Each value names its origin: 224 is record 2, value 24.
      for (int v = 0; v < kProfileValueCount; ++v) record.values[v] = static_cast<float>(100 * r + v);
      fwrite(&record, sizeof record, 1, file);
    }
    fclose(file);
  }
  void TearDown() override { unsetenv("DATA"); }
};

TEST_F(Check_Profile, FirstRecordThatBeginsWithTheNameInUpperCase) {
  const Checked_Profile* found = Check_Profile_In_File("  ipe1 ");
  ASSERT_NE(found, nullptr);
  // The name handed back is the sought one, upper-cased and padded to 15 characters, not the
  // IPE100 of the record that matched.
  EXPECT_STREQ(found->name, "IPE1           ");
  EXPECT_EQ(found->family_letter, 'D');
  EXPECT_FLOAT_EQ(found->values[0], 200.0f);  // IPE100, the first in file order
  EXPECT_FLOAT_EQ(found->values[24], 224.0f);

  found = Check_Profile_In_File("IPE8");  // a record name in lower case is compared upper-cased
  ASSERT_NE(found, nullptr);
  EXPECT_FLOAT_EQ(found->values[0], 100.0f);
  found = Check_Profile_In_File("ipe120");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->family_letter, 'T');
}

// The search keeps the trimmed name's first 15 characters: what follows them is not compared,
// the 15th still is.
TEST_F(Check_Profile, LongerNameIsSoughtByItsFirstFifteenCharacters) {
  // Six letters and nine blanks fill the 15 characters, so "und" falls outside. With one blank
  // fewer, as below, the u is the 15th character and no record matches.
  const Checked_Profile* found = Check_Profile_In_File("ipe120         und mehr");
  ASSERT_NE(found, nullptr);
  EXPECT_STREQ(found->name, "IPE120         ");
  EXPECT_EQ(found->family_letter, 'T');
  EXPECT_EQ(Check_Profile_In_File("IPE120        und mehr"), nullptr);
}

TEST_F(Check_Profile, NothingFound) {
  EXPECT_EQ(Check_Profile_In_File(nullptr), nullptr);
  // A blank name must be refused explicitly, since an empty beginning would fit every record.
  EXPECT_EQ(Check_Profile_In_File("    "), nullptr);
  EXPECT_EQ(Check_Profile_In_File("HEB100"), nullptr);
  // The record must begin with the whole name, so IPE100 does not answer to a longer one.
  EXPECT_EQ(Check_Profile_In_File("IPE1000"), nullptr);
  unsetenv("DATA");
  EXPECT_EQ(Check_Profile_In_File("IPE100"), nullptr);
  setenv("DATA", (data + "/fehlt").c_str(), 1);
  EXPECT_EQ(Check_Profile_In_File("IPE100"), nullptr);
}

TEST(Abort_Out_Of_Memory, EndsTheProgramWithCodeZero) {
  setenv("ZORBWIN_QUIET", "1", 1);
  // The call runs in a child process, so its exit does not end the test program.
  EXPECT_EXIT(Abort_Out_Of_Memory(), testing::ExitedWithCode(0), "");
  unsetenv("ZORBWIN_QUIET");
}

}  // namespace
