// Record of the strap frame corner: defaults, record check, the input-file layout, its round
// trip and the read and write failures with their message boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "common/oli/error_list.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "tests/support/text_lines.h"
#include "typcheck/framecorners/strap_frame_corner.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

std::string Fixture(const char* name) { return Proof_Type_Fixture("strap_frame_corner", name); }

class Strap_Frame_Corner_Record : public Proof_Type_Record_Test {
 protected:

  static std::string Written(const Nachweis_Record_10& record) {
    return Written_Record(Write_Record_10, record);
  }

  // Reads `text` into a fresh copy of the defaults with the message boxes on screen; returns the
  // status and leaves the screen text in *screen.
  static int Read(const std::string& text, Nachweis_Record_10* record, std::string* screen) {
    *record = kDefault_Nachweis_Record_10;
    Use_Event_Script("");
    testing::internal::CaptureStdout();
    FILE* file = File_With(text);
    const int status = Read_Record_10(file, record);
    fclose(file);
    *screen = testing::internal::GetCapturedStdout();
    setenv("ZORBWIN_QUIET", "1", 1);
    return status;
  }
};

// A corner as the dialogs leave it: typified column, rolled rafter without haunch, three
// materials, M24 8.8 bolts.
Nachweis_Record_10 Edited_Corner() {
  Nachweis_Record_10 r = kDefault_Nachweis_Record_10;
  EXPECT_EQ(Set_Geometry_10(&r, "HE320B", "IPE400", kSectionTypified_10, 300, 20, 360, 11.5,
                            kSectionRolled_10, 0, 0, 0, 0, -3.5f, 1, 0, 0, 0, 12.5f, 0),
            0);
  r.material.mode = 3;
  r.material.main.grade = 5;
  r.material.entry1 = {5, 240, 0, 215, 210000, 81000, 0, "S235 (St37)"};
  r.material.entry2 = {7, 360, 0, 335, 210000, 81000, 0, "S355 (St52)"};
  r.material.entry3 = {14, 300, 0, 280, 205000, 79000, 0, "Sondermaterial"};
  r.bolts.size = 4;
  r.bolts.bolt_class = 2;
  r.bolts.state = kBoltStateSLV;
  r.bolts.clearance = 2.0f;
  const float min_M[6] = {-120.5f, 22.25f, -250.0f, -30.0f, 61.0f, -250.0f};
  const float max_M[6] = {15.0f, 8.0f, 140.0f, 2.5f, 20.0f, 140.0f};
  EXPECT_EQ(Set_Loads_10(&r.loads, 1.1f, min_M, max_M), 0);
  EXPECT_EQ(Check_Record_10(&r), 0);
  return r;
}

TEST_F(Strap_Frame_Corner_Record, DefaultsAreValidWithAMaterialPartOfZeros) {
  Nachweis_Record_10 d = kDefault_Nachweis_Record_10;
  EXPECT_STREQ(d.geometry.column_name, "HE300A");
  EXPECT_STREQ(d.geometry.rafter_name, "HE300A");
  EXPECT_EQ(+d.geometry.column_type, kSectionRolled_10);
  EXPECT_EQ(+d.geometry.rafter_type, kSectionRolled_10);
  EXPECT_FLOAT_EQ(d.geometry.rafter_slope, 5.0f);
  EXPECT_FLOAT_EQ(d.geometry.haunch_length, 300.0f);
  EXPECT_FLOAT_EQ(d.geometry.haunch_height, 220.0f);
  EXPECT_FLOAT_EQ(d.geometry.strap_thickness, 15.0f);
  EXPECT_FLOAT_EQ(d.loads.gamma_M, 1.1f);
  EXPECT_FLOAT_EQ(d.loads.N_column.min_M, -79.1f);
  EXPECT_FLOAT_EQ(d.loads.M_rafter.max_M, 102.2f);
  EXPECT_EQ(+d.material.mode, 0);
  EXPECT_EQ(+d.material.main.grade, 0);
  // grade 0 is valid and fills nothing in mode 0: the strengths stay zero
  ASSERT_EQ(Check_Record_10(&d), 0);
  EXPECT_FLOAT_EQ(d.material.entry1.fy, 0.0f);
  EXPECT_STREQ(d.bolts.name, "M20");
  EXPECT_STREQ(d.bolts.class_name, "10.9SLP");
}

TEST_F(Strap_Frame_Corner_Record, InputFileLayoutOfTheDefaults) {
  Nachweis_Record_10 d = kDefault_Nachweis_Record_10;
  ASSERT_EQ(Check_Record_10(&d), 0);
  EXPECT_EQ(Written(d),
            "\xAEHE300A\xAF\n\xAEHE300A\xAF\n"
            " 1\n 0.000000 0.000000 0.000000 0.000000\n 1\n 0.000000 0.000000 0.000000 0.000000\n"
            " 5.000000\n 0\n 300.000000 220.000000\n 15.000000 15.000000 15.000000\n"
            "0 0 0 0 0\n0 0.000000 0.000000 0.000000 0.000000\n"
            "2 3 0 0.00\n"
            " 1.100000\n"
            " -79.099998 18.500000 -197.000000 -19.400000 53.099998 -197.000000\n"
            " 10.300000 6.800000 102.199997 1.800000 19.299999 102.199997\n");
}

TEST_F(Strap_Frame_Corner_Record, RoundTripOfAnEditedCorner) {
  const Nachweis_Record_10 r = Edited_Corner();
  // names through Set_Geometry_10 are padded to 16 characters
  EXPECT_STREQ(r.geometry.column_name, "HE320B          ");
  const std::string text = Written(r);
  Nachweis_Record_10 back;
  std::string screen;
  ASSERT_EQ(Read(text, &back, &screen), 0) << screen;
  EXPECT_EQ(memcmp(&r.geometry, &back.geometry, sizeof r.geometry), 0);
  EXPECT_EQ(memcmp(&r.loads, &back.loads, sizeof r.loads), 0);
  EXPECT_EQ(memcmp(&r.bolts, &back.bolts, sizeof r.bolts), 0);
  EXPECT_EQ(+back.material.mode, 3);
  EXPECT_EQ(+back.material.entry3.grade, 14);
  EXPECT_FLOAT_EQ(back.material.entry3.fy_thick, 280.0f);
  EXPECT_FLOAT_EQ(back.material.entry2.fy, 360.0f);
  // and writing it again gives the same file
  EXPECT_EQ(Written(back), text);
}

TEST_F(Strap_Frame_Corner_Record, SavedExampleReadsBack) {
  const std::string saved = Read_Whole(Fixture("example_05.INP"));
  ASSERT_FALSE(saved.empty());
  Nachweis_Record_10 r;
  std::string screen;
  ASSERT_EQ(Read(saved, &r, &screen), 0) << screen;
  EXPECT_STREQ(r.geometry.column_name, "HE300A");
  EXPECT_FLOAT_EQ(r.geometry.column_t3, 8.5f);
  EXPECT_EQ(+r.material.entry3.grade, 5);
  EXPECT_EQ(Written(r), saved);
}

TEST_F(Strap_Frame_Corner_Record, DamagedFilesAreReadErrorsShownByPartAndRecord) {
  Nachweis_Record_10 d = kDefault_Nachweis_Record_10;
  ASSERT_EQ(Check_Record_10(&d), 0);
  const std::string good = Written(d);
  struct Case {
    const char* what;
    std::string text;
  };
  const std::string names = "\xAEHE300A\xAF\n\xAEHE300A\xAF\n";
  const std::string sixteen_numbers =
      names + " 1\n 0 0 0 0\n 1\n 0 0 0 0\n 5\n 0\n 300 220\n 15 12\n";
  const Case cases[] = {
      {"geometry line with 16 numbers", sixteen_numbers},
      {"missing quote", "HE300A\xAF\n" + good.substr(good.find('\n') + 1)},
      {"name of 17 characters", "\xAEHE300AXXXXXXXXXXX\xAF\n" + good.substr(good.find('\n') + 1)},
      {"no loads", good.substr(0, good.find(" 1.100000"))},
      {"five values of max. M", good.substr(0, good.rfind(' ')) + "\n"},
      {"empty file", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_10 r;
    std::string screen;
    EXPECT_EQ(Read(c.text, &r, &screen), 101);
    // the part reader's box and the record's own
    EXPECT_EQ(Count(screen, "Lesefehler !!!"), 2) << screen;
  }
  // What was read up to the failure stays: the sixteen numbers of the geometry.
  Nachweis_Record_10 r;
  std::string screen;
  Read(sixteen_numbers, &r, &screen);
  EXPECT_FLOAT_EQ(r.geometry.haunch_length, 300.0f);
  EXPECT_FLOAT_EQ(r.geometry.rafter_rib_thickness, 12.0f);
  EXPECT_FLOAT_EQ(r.geometry.column_rib_thickness, 15.0f);  // the default, not read
}

TEST_F(Strap_Frame_Corner_Record, ValuesOutOfRangeAreDataErrors) {
  Nachweis_Record_10 d = kDefault_Nachweis_Record_10;
  ASSERT_EQ(Check_Record_10(&d), 0);
  const std::string good = Written(d);
  struct Case {
    const char* what;
    std::string from, to;
    int status;
    int data_boxes;  // "Datenfehler !!!" of the part
    int read_boxes;  // "Lesefehler !!!" of the part and of the record
  };
  // A section kind outside 1 and 2 is refused by the part (its data box, then the record's
  // read box); a steel grade outside 0..14 likewise. A number that is not finite is no number
  // of the writer's: the part refuses it as it reads it (its read box and the record's).
  const Case cases[] = {
      {"section kind 3", " 1\n 0.000000", " 3\n 0.000000", 101, 1, 1},
      {"slope not a number", " 5.000000\n", " nan\n", 101, 0, 2},
      {"load infinite", " 1.100000\n", " inf\n", 101, 0, 2},
      {"grade 15", "0 0 0 0 0\n", "15 0 0 0 0\n", 101, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = good;
    const size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, c.from.size(), c.to);
    Nachweis_Record_10 r;
    std::string screen;
    EXPECT_EQ(Read(text, &r, &screen), c.status);
    EXPECT_EQ(Count(screen, "Datenfehler !!!"), c.data_boxes) << screen;
    EXPECT_EQ(Count(screen, "Lesefehler !!!"), c.read_boxes) << screen;
  }
}

TEST_F(Strap_Frame_Corner_Record, SetAndCheckFunctions) {
  Nachweis_Record_10 r = kDefault_Nachweis_Record_10;
  // a long name is cut to 16 characters
  EXPECT_EQ(Set_Geometry_10(&r, "HE300A_AND_A_VERY_LONG_NAME", "", 1, 0, 0, 0, 0, 2, 200, 15, 300,
                            8, 0, 0, 0, 0, 0, 0, 0),
            0);
  EXPECT_STREQ(r.geometry.column_name, "HE300A_AND_A_VER");
  EXPECT_STREQ(r.geometry.rafter_name, "                ");
  EXPECT_EQ(+r.geometry.rafter_type, 2);
  EXPECT_FLOAT_EQ(r.geometry.rafter_b3, 300.0f);
  // kinds other than 1 and 2 and values that are not numbers fail the check
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(Set_Geometry_10(&r, "A", "B", 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 1);
  EXPECT_EQ(Set_Geometry_10(&r, "A", "B", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, nan, 0, 0, 0, 0, 0, 0), 1);
  const float min_M[6] = {1, 2, 3, 4, 5, 6};
  const float max_M[6] = {7, 8, 9, 10, 11, nan};
  EXPECT_EQ(Set_Loads_10(&r.loads, 1.0f, min_M, max_M), 1);
  EXPECT_FLOAT_EQ(r.loads.N_column.min_M, 1.0f);
  EXPECT_FLOAT_EQ(r.loads.M_column.min_M, 3.0f);
  EXPECT_FLOAT_EQ(r.loads.N_rafter.max_M, 10.0f);
  EXPECT_FLOAT_EQ(r.loads.V_rafter.max_M, 11.0f);
  // the record check stops at a bolt part out of range
  Nachweis_Record_10 b = kDefault_Nachweis_Record_10;
  b.bolts.size = 8;
  EXPECT_EQ(Check_Record_10(&b), 1);
}

TEST_F(Strap_Frame_Corner_Record, WriteFailureShowsTheBoxOfThePartAndOfTheRecord) {
  FILE* full = fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full";
  setvbuf(full, nullptr, _IONBF, 0);
  Nachweis_Record_10 d = kDefault_Nachweis_Record_10;
  Use_Event_Script("");
  testing::internal::CaptureStdout();
  const int status = Write_Record_10(full, &d);
  const std::string screen = testing::internal::GetCapturedStdout();
  setenv("ZORBWIN_QUIET", "1", 1);
  fclose(full);
  EXPECT_EQ(status, 102);
  EXPECT_EQ(Count(screen, "Schreibfehler !!!"), 2) << screen;
}

}  // namespace
