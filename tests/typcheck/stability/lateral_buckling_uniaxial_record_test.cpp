// Record of lateral-torsional buckling with uniaxial bending: the default input file, the lines
// of older and damaged files, the second-order forces filled from the first order, and the
// section type and moment-coefficient choice that a file may not hold.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/steel/material_part.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "typcheck/stability/lateral_buckling_uniaxial.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

// Checks that a record survives the way to text and back, and that the setters store what they are
// given. Written turns a record into text for a byte comparison; Read goes the other way, from
// text through a FILE into a record, and also hands back the status and the captured box text. The
// input cases are judged on status and box counts first, and on field values only when the read
// succeeded. The last two tests use no file and call Set_Loads_8 and Set_Geometry_8 directly.
class Lateral_Buckling_Uniaxial_Record : public Proof_Type_Record_Test {
 protected:

  static std::string Written(const Nachweis_Record_8& record) {
    return Written_Record(Write_Record_8, record);
  }

  // Reads `text` into a fresh copy of the defaults with the message boxes on screen.
  static int Read(const std::string& text, Nachweis_Record_8* record, std::string* screen) {
    *record = kDefault_Nachweis_Record_8;
    Use_Event_Script("");
    // Capture has to start before the record is read, because the boxes are counted in the text
    // sent to stdout. GoogleTest permits one stdout capture at a time, so Read must not run inside
    // another capture.
    testing::internal::CaptureStdout();
    FILE* file = File_With(text);
    const int status = Read_Record_8(file, record);
    fclose(file);
    *screen = testing::internal::GetCapturedStdout();
    // The last argument lets setenv replace an existing value, so the variable is 1 after each
    // Read, whatever it was before.
    setenv("ZORBWIN_QUIET", "1", 1);
    return status;
  }
};

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  // The search resumes one character after the last hit, so overlapping hits count too: "aa" is
  // found twice in "aaa".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The defaults as the driver takes them (the old grade number 0 read as S235, grade 5).
Nachweis_Record_8 Driver_Defaults() {
  Nachweis_Record_8 r = kDefault_Nachweis_Record_8;
  // The expected text starts its first material line with 5, so the grade has to be converted
  // before the record is written.
  r.material.main.grade = Current_Grade_Number(r.material.main.grade);
  return r;
}

// A hex escape in a C++ literal takes in all hex digits that follow it. \xAE before IPE360 ends at
// the I, but a profile name starting with A to F or a digit would need the literal split after the
// escape. In the last line the 2 after 1.100000 is the moment choice, followed by the spare
// values.
constexpr char kDefault_File[] =
    "\xAEIPE360\xAF\n"
    " 5 2.000000\n"
    " 6000.000000 1.000000 1.000000 1.000000 0 0\n"
    " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
    "5 0 0 0 0\n"
    "0 0.000000 0.000000 0.000000 0.000000\n"
    "1 0 0 1.00\n"
    "150.000000 0.000000 26.000000 26.000000 0.000000 0.000000 0.000000\n"
    "26.000000 89.000000 0.000000 0.000000\n"
    "0.000000 0.000000 1.100000 2 0.000000 0.000000\n";

TEST_F(Lateral_Buckling_Uniaxial_Record, DefaultInputFileByteForByte) {
  Nachweis_Record_8 r = Driver_Defaults();
  ASSERT_EQ(Check_Record_8(&r), 0);
  EXPECT_EQ(Written(r), kDefault_File);

  Nachweis_Record_8 back;
  std::string screen;
  ASSERT_EQ(Read(kDefault_File, &back, &screen), 0) << screen;
  // memcmp compares the bytes behind the end of the name as well, and tells 0.0 from -0.0. The
  // material part is compared only through the written text above.
  EXPECT_EQ(memcmp(&back.geometry, &r.geometry, sizeof r.geometry), 0);
  EXPECT_EQ(memcmp(&back.loads, &r.loads, sizeof r.loads), 0);
  // Both box headings, "Lesefehler !!!" and "Datenfehler !!!", contain these marks, so one search
  // rules out both.
  EXPECT_EQ(screen.find("!!!"), std::string::npos) << screen;
}

// Files of older forms and damaged ones; a failed part shows its box and the record's.
TEST_F(Lateral_Buckling_Uniaxial_Record, InputFilesOfEveryForm) {
  // The pieces differ from the defaults on purpose-relevant fields: exponent 2.5 instead of 2,
  // length 4000 instead of 6000, choice 4 instead of 2. A value left over from the defaults would
  // therefore show.
  const std::string head = "\xAEHE200B\xAF\n 5 2.5\n";
  const std::string plates = " 0 0 0 0 0 0\n";
  const std::string rest = "5 1 1 0 0\n5 210000 81000 240 215\n1 0 0 1.00\n";
  const std::string loads = "100 0 20 10 30 0 20\n0 0 0 0\n";
  // Status 101 goes with read boxes, 103 with a single data box and no read box; the invalid steel
  // grade gives 101 with one of each. A loads line may stop after the choice if a line break
  // follows: "0 0 1.1 4\n" reads with status 0, the same text without the break gives 101. The
  // last three fields matter only for status 0.
  struct Case {
    const char* what;
    std::string text;
    int status;
    int read_boxes, data_boxes;
    int n_y, n_z;
    float spare_1;
  } const cases[] = {
      {"current form", head + " 4000 1 1 1 2 1\n" + plates + rest + loads + "0 0 1.1 4 7.5 8\n", 0, 0, 0, 2, 1, 7.5f},
      {"member line without supports", head + " 4000 1 1 1\n" + plates + rest + loads + "0 0 1.1 4 0 0\n", 0, 0, 0, 0,
       0, 0.0f},
      {"loads line ending after the choice", head + " 4000 1 1 1 0 0\n" + plates + rest + loads + "0 0 1.1 4\n", 0, 0, 0,
       0, 0, 0.0f},
      {"file ending right after the choice", head + " 4000 1 1 1 0 0\n" + plates + rest + loads + "0 0 1.1 4", 101, 2, 0,
       0, 0, 0.0f},
      {"loads without the choice", head + " 4000 1 1 1 0 0\n" + plates + rest + loads + "0 0 1.1\n", 101, 2, 0, 0, 0,
       0.0f},
      {"older type line, file cut after the member line", "\xAEHE200B\xAF\n 5\n 4000 1 1 1 0 0\n", 101, 2, 0, 0, 0, 0.0f},
      {"member line of three numbers", head + " 4000 1 1\n", 101, 2, 0, 0, 0, 0.0f},
      {"five plates", head + " 4000 1 1 1 0 0\n 0 0 0 0 0\n", 101, 2, 0, 0, 0, 0.0f},
      {"invalid steel grade", head + " 4000 1 1 1 0 0\n" + plates + "99 1 1 0 0\n5 210000 81000 240 215\n1 0 0 1.00\n" +
                                   loads + "0 0 1.1 4 0 0\n",
       101, 1, 1, 0, 0, 0.0f},
      {"empty file", "", 101, 2, 0, 0, 0, 0.0f},
      {"section type 0", "\xAEHE200B\xAF\n 0 2.5\n 4000 1 1 1 0 0\n" + plates + rest + loads + "0 0 1.1 4 0 0\n", 103, 0,
       1, 0, 0, 0.0f},
      {"section type 8", "\xAEHE200B\xAF\n 8 2.5\n 4000 1 1 1 0 0\n" + plates + rest + loads + "0 0 1.1 4 0 0\n", 103, 0,
       1, 0, 0, 0.0f},
      {"choice 5", head + " 4000 1 1 1 0 0\n" + plates + rest + loads + "0 0 1.1 5 0 0\n", 103, 0, 1, 0, 0, 0.0f},
      {"choice -1", head + " 4000 1 1 1 0 0\n" + plates + rest + loads + "0 0 1.1 -1 0 0\n", 103, 0, 1, 0, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_8 r;
    std::string screen;
    EXPECT_EQ(Read(c.text, &r, &screen), c.status);
    EXPECT_EQ(Count(screen, "Lesefehler !!!"), static_cast<size_t>(c.read_boxes)) << screen;
    EXPECT_EQ(Count(screen, "Datenfehler !!!"), static_cast<size_t>(c.data_boxes)) << screen;
    // After a failed read the record's contents are left unchecked; status and boxes are the whole
    // expectation.
    if (c.status != 0) continue;
    // A name read from a file comes without the blank padding that Set_Geometry_8 adds.
    EXPECT_STREQ(r.geometry.Profile_Name, "HE200B");
    EXPECT_FLOAT_EQ(+r.geometry.n, 2.5f);
    EXPECT_FLOAT_EQ(+r.geometry.L, 4000.0f);
    EXPECT_EQ(+r.geometry.n_y, c.n_y);
    EXPECT_EQ(+r.geometry.n_z, c.n_z);
    EXPECT_EQ(+r.loads.choice, 4);
    EXPECT_FLOAT_EQ(+r.loads.spare[0], c.spare_1);
    EXPECT_FLOAT_EQ(+r.material.entry1.fy, 240.0f);
  }
}

// Second-order forces never given check as first order; one given value keeps all four.
TEST_F(Lateral_Buckling_Uniaxial_Record, SecondOrderForcesFilledOnlyWhenNoneIsGiven) {
  // The second-order values and expected[] run N, M_1, M_2, M_Q, while the first-order arguments
  // of Set_Loads_8 put M_Q before M_2. So 100, 20, 30, -10 as passed is expected as 100, 20, -10,
  // 30. Negative zero counts as not given. With M_Q_II = 5 alone, the other three stay 0.
  struct Case {
    float N_II, M_1_II, M_2_II, M_Q_II;
    float expected[4];
  } const cases[] = {
      {0.0f, 0.0f, 0.0f, 0.0f, {100.0f, 20.0f, -10.0f, 30.0f}},
      {-0.0f, 0.0f, -0.0f, 0.0f, {100.0f, 20.0f, -10.0f, 30.0f}},
      {0.0f, 0.0f, 0.0f, 5.0f, {0.0f, 0.0f, 0.0f, 5.0f}},
      {120.0f, 0.0f, 0.0f, 0.0f, {120.0f, 0.0f, 0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.N_II << " " << c.M_1_II << " " << c.M_2_II << " " << c.M_Q_II);
    Loads_Part_8 loads = kDefault_Nachweis_Record_8.loads;
    EXPECT_EQ(Set_Loads_8(&loads, 100, 0, 20, 0, 30, 0, -10, c.N_II, c.M_1_II, c.M_2_II, c.M_Q_II, 0, 0, 1.1f, 4, 0, 0),
              0);
    const float stored[4] = {loads.N_d_II, loads.M_1_d_II, loads.M_2_d_II, loads.M_Q_d_II};
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(stored[k], c.expected[k]) << k;
  }
}

// The sheet stores the name cut or blank-padded to 16 characters, the plates as they come.
TEST_F(Lateral_Buckling_Uniaxial_Record, GeometryStoredAsItComes) {
  Nachweis_Record_8 r = Driver_Defaults();
  EXPECT_EQ(Set_Geometry_8(&r.geometry, "HEB300", 2, 1.5f, 5000, 1, 1, 1, 0, 0, 200, 10, 150, 9, 300, 6), 0);
  // Six characters and ten blanks make the 16; the comparison fails if one blank is missing.
  EXPECT_STREQ(r.geometry.Profile_Name, "HEB300          ");
  EXPECT_FLOAT_EQ(+r.geometry.b2, 150.0f);  // a T keeps what the sheet gives
  EXPECT_EQ(Set_Geometry_8(&r.geometry, "A_NAME_OF_NINETEEN1", 7, 2, 5000, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_STREQ(r.geometry.Profile_Name, "A_NAME_OF_NINETE");
  // Type 9 is refused with 1, whereas types 2 and 7 above return 0.
  EXPECT_EQ(Set_Geometry_8(&r.geometry, "IPE300", 9, 2, 5000, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0), 1);
}

}  // namespace
