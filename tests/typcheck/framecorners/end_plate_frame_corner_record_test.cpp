// Record of the end-plate frame corner: defaults, the derived haunch height, the record check
// with its range checks, the input-file layout and round trip, older input files and the read
// failures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "tests/support/text_lines.h"
#include "typcheck/framecorners/end_plate_frame_corner.h"
#include "typcheck/framecorners/end_plate_frame_corner_state.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

std::string Fixture(const char* name) {
  return Read_Whole(std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/" + name);
}

class End_Plate_Frame_Corner_Record : public Proof_Type_Record_Test {
 protected:

  static std::string Written(const Nachweis_Record_13& record) {
    return Written_Record(Write_Record_13, record);
  }

  // Reads `text` into a fresh copy of the defaults with the message boxes on screen.
  static int Read(const std::string& text, Nachweis_Record_13* record, std::string* screen) {
    *record = kDefault_Nachweis_Record_13;
    Use_Event_Script("");
    testing::internal::CaptureStdout();
    FILE* file = File_With(text);
    const int status = Read_Record_13(file, record);
    fclose(file);
    *screen = testing::internal::GetCapturedStdout();
    setenv("ZORBWIN_QUIET", "1", 1);
    return status;
  }
};

// A general corner as the dialogs leave it: welded column, rolled rafter with a haunch, bottom
// overhang, three materials, M24 8.8 bolts.
Nachweis_Record_13 Edited_Corner() {
  Nachweis_Record_13 r = kDefault_Nachweis_Record_13;
  EXPECT_EQ(Set_Geometry_13(&r, "HE320B", "IPE400", kSectionWelded_13, 300, 20, 360, 11.5f,
                            kSectionRolled_13, 180, 13.5f, 373, 8.6f, 3.5f, 1, 400, 250, 0,
                            12.5f, 10, kConnectionGeneral_13, 1, 1, 0.8f, 60, 45, 0, 0, 3, 0,
                            kOverhangBottom_13),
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
  const float min_case[6] = {-120.5f, 22.25f, -250.0f, -30.0f, 61.0f, -250.0f};
  const float max_case[6] = {15.0f, 8.0f, 140.0f, 2.5f, 20.0f, 140.0f};
  EXPECT_EQ(Set_Loads_13(&r.loads, 1.1f, min_case, max_case), 0);
  EXPECT_EQ(Check_Record_13(&r), 0);
  return r;
}

TEST_F(End_Plate_Frame_Corner_Record, DefaultsAreATypifiedCornerWithoutHaunchInEffect) {
  Nachweis_Record_13 d = kDefault_Nachweis_Record_13;
  EXPECT_STREQ(d.geometry.column_name, "HE400A");
  EXPECT_STREQ(d.geometry.rafter_name, "HE400A");
  EXPECT_EQ(+d.geometry.connection_kind, kConnectionTypified_13);
  EXPECT_FLOAT_EQ(d.geometry.haunch_length, 340.0f);
  EXPECT_FLOAT_EQ(d.geometry.haunch_height, 240.0f);  // the image as stored
  EXPECT_FLOAT_EQ(d.geometry.c1u, 50.0f);
  EXPECT_FLOAT_EQ(d.geometry.overhang_top, 25.0f);
  EXPECT_FLOAT_EQ(d.loads.column_N[0], -79.1f);
  EXPECT_FLOAT_EQ(d.loads.rafter_M[1], 102.2f);
  EXPECT_FLOAT_EQ(d.bolts.clearance, 1.0f);
  ASSERT_EQ(Check_Record_13(&d), 0);
  EXPECT_FLOAT_EQ(d.geometry.haunch_height, 0.0f);  // derived: typified
  EXPECT_STREQ(d.bolts.name, "M20");
  EXPECT_FLOAT_EQ(d.results.corner.max_ratio, 0.0f);
}

TEST_F(End_Plate_Frame_Corner_Record, HaunchHeightFollowsTheConnectionKind) {
  Nachweis_Record_13 r = Edited_Corner();
  EXPECT_FLOAT_EQ(r.geometry.haunch_height, 250.0f);
  r.geometry.connection_kind = kConnectionTypified_13;
  r.geometry.overhang_position = kOverhangNone_13;
  ASSERT_EQ(Check_Record_13(&r), 0);
  EXPECT_FLOAT_EQ(r.geometry.haunch_height, 0.0f);
  EXPECT_FLOAT_EQ(r.geometry.haunch_height_entered, 250.0f);
  r.geometry.connection_kind = kConnectionGeneral_13;
  ASSERT_EQ(Check_Record_13(&r), 0);
  EXPECT_FLOAT_EQ(r.geometry.haunch_height, 250.0f);
}

// Values that would send the end-plate designs into undefined branches are refused.
TEST_F(End_Plate_Frame_Corner_Record, CheckRefusesPositionsWithoutALayout) {
  struct Case {
    int kind, position, ih_type, expected;
  };
  const Case cases[] = {
      {kConnectionGeneral_13, kOverhangBoth_13, 1, 0},    // both overhangs: general only
      {kConnectionTypified_13, kOverhangBoth_13, 1, 1},   // no typified layout
      {kConnectionTypified_13, kOverhangNone_13, 0, 0},
      {kConnectionTypified_13, kOverhangTop_13, 2, 0},
      {kConnectionGeneral_13, 4, 2, 1},
      {kConnectionGeneral_13, -1, 2, 1},
      {kConnectionTypified_13, 7, 2, 1},
      {kConnectionTypified_13, kOverhangBottom_13, 4, 1},  // IH5 does not exist
      {kConnectionGeneral_13, kOverhangBottom_13, -1, 1},
      {2, kOverhangBottom_13, 2, 1},                       // unknown connection kind
  };
  for (const Case& c : cases) {
    Nachweis_Record_13 r = Edited_Corner();
    r.geometry.connection_kind = c.kind;
    r.geometry.overhang_position = c.position;
    r.geometry.ih_type = c.ih_type;
    EXPECT_EQ(Check_Record_13(&r), c.expected)
        << "kind " << c.kind << " position " << c.position << " type " << c.ih_type;
  }
  Nachweis_Record_13 r = Edited_Corner();
  r.geometry.column_type = 3;
  EXPECT_EQ(Check_Record_13(&r), 1);
  r = Edited_Corner();
  r.geometry.c1u = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(Check_Record_13(&r), 1);
  r = Edited_Corner();
  r.bolts.size = 99;
  EXPECT_EQ(Check_Record_13(&r), 1);
}

TEST_F(End_Plate_Frame_Corner_Record, InputFileLayout) {
  Nachweis_Record_13 r = Edited_Corner();
  const std::string text = Written(r);
  EXPECT_EQ(text.substr(0, text.find("5 3 ")),
            "\xAEHE320B          \xAF\n\xAEIPE400          \xAF\n"
            " 2\n 300.000000 20.000000 360.000000 11.500000\n"
            " 1\n 180.000000 13.500000 373.000000 8.600000\n"
            " 3.500000 0\n"
            " 1\n 400.000000 250.000000\n 0.000000 12.500000 10.000000 250.000000\n"
            " 0 1 1 0.800000 60.000000 45.000000 0.000000 0.000000 3 0 0\n");
  EXPECT_NE(text.find(" 1.100000\n -120.500000 22.250000 -250.000000 -30.000000 61.000000 "
                      "-250.000000\n 15.000000 8.000000 140.000000 2.500000 20.000000 "
                      "140.000000\n"),
            std::string::npos)
      << text;
}

TEST_F(End_Plate_Frame_Corner_Record, RoundTripKeepsTheInputParts) {
  const Nachweis_Record_13 r = Edited_Corner();
  Nachweis_Record_13 back;
  std::string screen;
  ASSERT_EQ(Read(Written(r), &back, &screen), 0) << screen;
  EXPECT_EQ(memcmp(&back.geometry, &r.geometry, sizeof r.geometry), 0);
  EXPECT_EQ(memcmp(&back.loads, &r.loads, sizeof r.loads), 0);
  EXPECT_EQ(memcmp(&back.bolts, &r.bolts, sizeof r.bolts), 0);
  EXPECT_EQ(+back.material.entry3.grade, 14);
  EXPECT_FLOAT_EQ(back.material.entry3.fy, 300.0f);
  EXPECT_EQ(screen.find("!!!"), std::string::npos);
  EXPECT_EQ(NT13_Plate_To_Design, 1);  // t_K = 0: designed
}

TEST_F(End_Plate_Frame_Corner_Record, ShippedInputFileReadsAndWritesBackUnchanged) {
  const std::string shipped = Fixture("input_files/typcheck_13.INP");
  ASSERT_FALSE(shipped.empty());
  Nachweis_Record_13 r;
  std::string screen;
  ASSERT_EQ(Read(shipped, &r, &screen), 0) << screen;
  EXPECT_STREQ(r.geometry.rafter_name, "IPE400          ");
  EXPECT_EQ(+r.geometry.connection_kind, kConnectionGeneral_13);
  EXPECT_EQ(+r.geometry.overhang_position, kOverhangBottom_13);
  EXPECT_FLOAT_EQ(r.geometry.haunch_height, 240.0f);
  EXPECT_EQ(NT13_Plate_To_Design, 0);
  EXPECT_EQ(Written(r), shipped);
}

// A file of an older version: no overhang position after the slope, no entered haunch height
// after the rib thicknesses, ten numbers on the bolt-pattern line.
TEST_F(End_Plate_Frame_Corner_Record, OlderInputFileReadsWithItsFallbacks) {
  const std::string older = Fixture("end_plate_frame_corner/older_format.INP");
  ASSERT_FALSE(older.empty());
  Nachweis_Record_13 r;
  std::string screen;
  ASSERT_EQ(Read(older, &r, &screen), 0) << screen;
  const Geometry_Part_13& g = r.geometry;
  EXPECT_STREQ(g.column_name, "HE400A");  // read unchanged, without padding
  EXPECT_EQ(+g.overhang_position, kOverhangTop_13);
  EXPECT_EQ(+g.connection_kind, kConnectionGeneral_13);
  // The haunch of the older file stays in effect (its height is the one entered).
  EXPECT_FLOAT_EQ(g.haunch_height_entered, 240.0f);
  EXPECT_FLOAT_EQ(g.haunch_height, 240.0f);
  EXPECT_FLOAT_EQ(g.overhang_top, 25.0f);
  EXPECT_FLOAT_EQ(g.c1o, 50.0f);
  EXPECT_EQ(+g.ih_type, 2);
  EXPECT_FLOAT_EQ(r.loads.rafter_V[1], 19.3f);
  // Saved again, it has the current layout and reads back the same.
  Nachweis_Record_13 back;
  ASSERT_EQ(Read(Written(r), &back, &screen), 0);
  EXPECT_EQ(memcmp(&back.geometry, &r.geometry, sizeof r.geometry), 0);
}

// The trailing values of the lines: present, empty, or missing at the end of the file.
TEST_F(End_Plate_Frame_Corner_Record, TrailingValuesOfTheGeometryLines) {
  auto geometry = [](const char* slope_line, const char* plate_line, const char* kind_line) {
    return std::string("\xAEHE400A\xAF\n\xAEHE400A\xAF\n 1\n 0 0 0 0\n 1\n 0 0 0 0\n") +
           slope_line + " 0\n 340 240\n" + plate_line + kind_line;
  };
  struct Case {
    const char *slope, *plate, *kind;
    int position;
    float entered;
    int connection_kind;
  };
  const Case cases[] = {
      {" 5 2\n", " 15 15 0 300\n", " 0 0 0 0 0 50 25 0 1 0 0\n", 2, 300.0f, 0},
      {" 5\n", " 15 15 0 300\n", " 1 0 0 0 0 50 25 0 1 0 1\n", 1, 300.0f, 1},
      // ten numbers only: general, whatever the first value says
      {" 5 3\n", " 15 15 0 300\n", " 1 0 0 0 0 50 25 0 1 0\n", 3, 300.0f, 0},
      {" 5 0\n", " 15 15 0 0\n", " 1 0 0 0 0 50 25 0 1 0 1\n", 0, 0.0f, 1},
  };
  for (const Case& c : cases) {
    Nachweis_Record_13 r = kDefault_Nachweis_Record_13;
    FILE* file = File_With(geometry(c.slope, c.plate, c.kind));
    ASSERT_EQ(Read_Geometry_13(file, &r), 0) << c.slope << c.kind;
    fclose(file);
    EXPECT_EQ(+r.geometry.overhang_position, c.position) << c.slope;
    EXPECT_FLOAT_EQ(r.geometry.haunch_height_entered, c.entered) << c.plate;
    EXPECT_EQ(+r.geometry.connection_kind, c.connection_kind) << c.kind;
    EXPECT_FLOAT_EQ(r.geometry.haunch_height, c.connection_kind == 0 ? c.entered : 0.0f);
  }
  // The oldest files end after ten numbers: typified for a rolled rafter without haunch.
  for (const bool haunch : {false, true}) {
    const char* heights = haunch ? " 340 240\n" : " 340 0\n";
    Nachweis_Record_13 r = kDefault_Nachweis_Record_13;
    const std::string text = std::string("\xAEHE400A\xAF\n\xAEHE400A\xAF\n 1\n 0 0 0 0\n 1\n 0 0 0 0\n"
                                         " 5 0\n 0\n") +
                             heights + " 15 15 0\n 0 0 0 0 0 50 25 0 1 0";
    FILE* file = File_With(text);
    ASSERT_EQ(Read_Geometry_13(file, &r), 0);
    fclose(file);
    EXPECT_EQ(+r.geometry.connection_kind, haunch ? 0 : 1) << heights;
  }
}

TEST_F(End_Plate_Frame_Corner_Record, PlateToDesignFollowsTheReadThickness) {
  for (float thickness : {0.0f, -3.0f, 0.0005f, 12.0f}) {
    Nachweis_Record_13 r = Edited_Corner();
    r.geometry.end_plate_thickness = thickness;
    Nachweis_Record_13 back;
    std::string screen;
    ASSERT_EQ(Read(Written(r), &back, &screen), 0);
    EXPECT_EQ(NT13_Plate_To_Design, thickness < 0.001f ? 1 : 0) << thickness;
  }
}

TEST_F(End_Plate_Frame_Corner_Record, DamagedFilesGiveReadOrDataErrors) {
  const std::string good = Written(Edited_Corner());
  Nachweis_Record_13 r;
  std::string screen;
  // Truncated anywhere before the last number: a read error (two boxes: the part's and the
  // record's); never a crash.
  const size_t last_number = good.find_last_of(' ');
  for (size_t length = 0; length < last_number; length += 7) {
    const int status = Read(good.substr(0, length), &r, &screen);
    EXPECT_TRUE(status == 101 || status == 103) << length << ": " << status;
  }
  ASSERT_EQ(Read(good.substr(0, 20), &r, &screen), 101);
  EXPECT_EQ(Count(screen, "Lesefehler !!!"), 2);
  // A typified connection with both overhangs is a data error.
  Nachweis_Record_13 bad = Edited_Corner();
  bad.geometry.overhang_position = kOverhangBoth_13;
  std::string text = Written(bad);
  const size_t at = text.find(" 0 1 1 0.800000");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 3, " 1 ");
  const size_t last = text.find(" 3 0 0\n");
  ASSERT_NE(last, std::string::npos);
  text.replace(last, 7, " 3 0 1\n");
  EXPECT_EQ(Read(text, &r, &screen), 101);
  EXPECT_NE(screen.find("Datenfehler !!!"), std::string::npos);
  // γ_M of 0 reads without complaint; the design check rejects it.
  Nachweis_Record_13 zero = Edited_Corner();
  zero.loads.gamma_M = 0.0f;
  EXPECT_EQ(Read(Written(zero), &r, &screen), 0);
}

TEST_F(End_Plate_Frame_Corner_Record, WriteFailureReportsTwice) {
  FILE* file = fopen("/dev/full", "w");
  if (file == nullptr) GTEST_SKIP() << "no /dev/full";
  setvbuf(file, nullptr, _IONBF, 0);
  Use_Event_Script("");
  testing::internal::CaptureStdout();
  const int status = Write_Record_13(file, &kDefault_Nachweis_Record_13);
  const std::string screen = testing::internal::GetCapturedStdout();
  fclose(file);
  EXPECT_EQ(status, 102);
  EXPECT_EQ(Count(screen, "Schreibfehler !!!"), 2);
}

TEST_F(End_Plate_Frame_Corner_Record, PictureByHaunchPositionAndStiffener) {
  Nachweis_Record_13 r = Edited_Corner();
  EXPECT_STREQ(Picture_13(&r), "KV_013VUS");
  r.geometry.haunch_height = 0.0f;
  r.geometry.buckling_stiffener = 0;
  const char* expected[4] = {"KV_013GU", "KV_013GO", "KV_013GB", "KV_013GN"};
  for (int p = 0; p < 4; ++p) {
    r.geometry.overhang_position = p;
    EXPECT_STREQ(Picture_13(&r), expected[p]);
  }
}

}  // namespace
