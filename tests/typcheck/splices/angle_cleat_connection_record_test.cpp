// Record of the angle-cleat beam connection: defaults, record check, the input-file layout and
// its round trip.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/oli/error_list.h"
#include "tests/support/temp_files.h"
#include "typcheck/splices/angle_cleat_connection.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

class Angle_Cleat_Record : public Proof_Type_Record_Test {};

std::string Written(const Nachweis_Record_2& record) { return Written_Record(Write_Record_2, record); }

// Reads `text` into a fresh copy of the defaults; returns the status.
int Read(const std::string& text, Nachweis_Record_2* record, std::string* rest = nullptr) {
  return Read_Record_Text(Read_Record_2, kDefault_Nachweis_Record_2, text, record, rest);
}

// Guillemets in code page 850.
const std::string kOpen = "\xAE";
const std::string kClose = "\xAF";

std::string Quoted(const std::string& name) { return kOpen + name + kClose + "\n"; }

// The tail of a file after the geometry: three S235 materials, M24 4.6, the loads.
const std::string kTail =
    "5 3 0 0 0\n"
    "5 210000.000000 81000.000000 240.000000 215.000000\n"
    "5 210000.000000 81000.000000 240.000000 215.000000\n"
    "5 210000.000000 81000.000000 240.000000 215.000000\n"
    "4 0 0 1.00\n"
    "1.10 200.00\n";

std::string File_Of(const std::string& ht, const std::string& qt, const std::string& angle,
                    const std::string& lengths = " 40 5\n 0 0 0 0\n") {
  return Quoted(ht) + Quoted(qt) + Quoted(angle) + lengths + kTail;
}

TEST_F(Angle_Cleat_Record, DefaultsAndTheirFile) {
  const Nachweis_Record_2& d = kDefault_Nachweis_Record_2;
  EXPECT_STREQ(d.geometry.ht_name, "IPE500");
  EXPECT_STREQ(d.geometry.qt_name, "IPE400");
  EXPECT_STREQ(d.geometry.angle_name, "L100X10");
  EXPECT_EQ(+d.geometry.channel_flag, 0);
  EXPECT_EQ(+d.material.mode, 0);
  EXPECT_EQ(+d.material.main.grade, 0);
  EXPECT_FLOAT_EQ(d.material.entry1.fy, 0.0f);
  EXPECT_EQ(+d.bolts.size, 4);
  EXPECT_FLOAT_EQ(d.bolts.clearance, 1.0f);
  EXPECT_FLOAT_EQ(d.loads.gamma_M, 1.1f);
  EXPECT_FLOAT_EQ(d.loads.V_d, 200.0f);

  // A first start takes the defaults: they pass the record check (the design check refuses
  // them until the steel grades are chosen).
  Nachweis_Record_2 r = d;
  EXPECT_EQ(Check_Record_2(&r), 0);
  EXPECT_STREQ(r.bolts.name, "M24");
  EXPECT_EQ(Written(r),
            Quoted("IPE500") + Quoted("IPE400") + Quoted("L100X10") +
                " 30.000000 5.000000\n 0.000000 0.000000 0.000000 0.000000\n"
                "0 0 0 0 0\n0 0.000000 0.000000 0.000000 0.000000\n"
                "4 0 0 1.00\n1.10 200.00\n");
}

TEST_F(Angle_Cleat_Record, SetGeometryPadsTheNamesAndKeepsTheChannelFlag) {
  Nachweis_Record_2 r = kDefault_Nachweis_Record_2;
  r.geometry.channel_flag = 1;
  EXPECT_EQ(Set_Geometry_2(&r, "HE300B", "U260", "L120X120X12ABCDEFGH", 0, 10, 1, 2, 3, 4), 0);
  EXPECT_STREQ(r.geometry.ht_name, "HE300B          ");
  EXPECT_STREQ(r.geometry.qt_name, "U260            ");
  EXPECT_STREQ(r.geometry.angle_name, "L120X120X12ABCDE");  // cut to 16 characters
  EXPECT_EQ(+r.geometry.channel_flag, 1);
  EXPECT_FLOAT_EQ(r.geometry.e_W, 10.0f);
  EXPECT_FLOAT_EQ(r.geometry.e_1q, 1.0f);
  EXPECT_FLOAT_EQ(r.geometry.e_q, 2.0f);
  EXPECT_FLOAT_EQ(r.geometry.e_1h, 3.0f);
  EXPECT_FLOAT_EQ(r.geometry.L_w, 4.0f);
  // A name with the closing guillemet would end early in the input file.
  EXPECT_EQ(Set_Geometry_2(&r, "HE300B", "U2\xAF" "60", "L100X10", 0, 10, 0, 0, 0, 0), 1);
  EXPECT_EQ(Check_Record_2(&r), 1);
}

TEST_F(Angle_Cleat_Record, ExampleFilesReadAndWriteBack) {
  for (const char* path : {"/tests/fixtures/angle_cleat_connection/example_05.INP",
                           "/tests/fixtures/input_files/typcheck_2.INP"}) {
    SCOPED_TRACE(path);
    const std::string saved = Read_Whole(std::string(ZORB_SOURCE_DIR) + path);
    ASSERT_FALSE(saved.empty());
    Nachweis_Record_2 r;
    std::string rest;
    ASSERT_EQ(Read(saved, &r, &rest), 0);
    EXPECT_EQ(rest, "\n");
    EXPECT_EQ(Written(r), saved);
    EXPECT_EQ(+r.material.mode, 3);
  }
  Nachweis_Record_2 r;
  ASSERT_EQ(Read(Read_Whole(std::string(ZORB_SOURCE_DIR) +
                                    "/tests/fixtures/input_files/typcheck_2.INP"),
                 &r),
            0);
  EXPECT_STREQ(r.geometry.qt_name, "U260            ");
  EXPECT_EQ(+r.geometry.channel_flag, 1);
  EXPECT_EQ(+r.material.entry2.grade, 7);
  EXPECT_FLOAT_EQ(r.material.entry2.fy, 360.0f);
  EXPECT_FLOAT_EQ(r.geometry.e_q, 131.0f);
  EXPECT_FLOAT_EQ(r.geometry.L_w, 190.0f);
  EXPECT_STREQ(r.bolts.name, "M20");
  EXPECT_FLOAT_EQ(r.loads.V_d, 100.0f);
}

TEST_F(Angle_Cleat_Record, RoundTripKeepsTheInput) {
  Nachweis_Record_2 r = kDefault_Nachweis_Record_2;
  Set_Geometry_2(&r, "HE300B", "U260", "L150X100X10", 12.5f, 7.25f, 31.5f, 131.0f, 97.0f, 190.0f);
  r.geometry.channel_flag = 1;
  r.material.mode = 3;
  r.material.entry1 = {5, 240, 0, 215, 210000, 81000, 0, ""};
  r.material.entry2 = {7, 360, 0, 335, 210000, 81000, 0, ""};
  r.material.entry3 = {14, 300, 0, 280, 205000, 79000, 0, ""};
  r.bolts.size = 2;
  r.bolts.bolt_class = 2;
  r.bolts.state = kBoltStateSLV;
  r.bolts.clearance = 0.3f;
  Set_Loads_2(&r.loads, 1.15f, -123.456f);
  ASSERT_EQ(Check_Record_2(&r), 0);

  Nachweis_Record_2 back;
  ASSERT_EQ(Read(Written(r), &back), 0);
  EXPECT_EQ(memcmp(&back.geometry, &r.geometry, sizeof r.geometry), 0);
  EXPECT_EQ(memcmp(&back.bolts, &r.bolts, sizeof r.bolts), 0);
  for (const Material_Entry* e : {&back.material.entry1, &back.material.entry2, &back.material.entry3}) {
    EXPECT_GT(+e->fy, 0.0f);
  }
  EXPECT_EQ(+back.material.entry3.grade, 14);
  EXPECT_FLOAT_EQ(back.material.entry3.E, 205000.0f);
  EXPECT_FLOAT_EQ(back.loads.gamma_M, 1.15f);
  EXPECT_FLOAT_EQ(back.loads.V_d, -123.46f);  // two decimals in the file
}

TEST_F(Angle_Cleat_Record, ChannelFlagFollowsTheSecondaryBeamsName) {
  struct Case {
    const char* qt;
    int flag;
  } const cases[] = {{"u260", 1}, {"U260", 1}, {"IPE400", 0}, {"HE300B", 0}, {" U260", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.qt);
    Nachweis_Record_2 r;
    r.geometry.channel_flag = 1 - c.flag;
    ASSERT_EQ(Read(File_Of("IPE500", c.qt, "L100X10"), &r), 0);
    EXPECT_EQ(+r.geometry.channel_flag, c.flag);
  }
}

TEST_F(Angle_Cleat_Record, DamagedFilesAreReadOrDataErrors) {
  struct Case {
    const char* title;
    std::string text;
    int status;
  } const cases[] = {
      // the rest of a long name stands where the next name must begin
      {"name longer than 16 characters",
       File_Of("IPE500ABCDEFGHIJKLMN", "IPE400", "L100X10"), kStatusReadError},
      {"angle name missing", Quoted("IPE500") + Quoted("IPE400") + " 40 5\n 0 0 0 0\n" + kTail,
       kStatusReadError},
      {"empty name", File_Of("", "IPE400", "L100X10"), kStatusReadError},
      {"five lengths", File_Of("IPE500", "IPE400", "L100X10", " 40 5\n 0 0 0\n"), kStatusReadError},
      {"a length that is not a number",
       File_Of("IPE500", "IPE400", "L100X10", " 40 nan\n 0 0 0 0\n"), kStatusReadError},
      {"main grade out of range",
       Quoted("IPE500") + Quoted("IPE400") + Quoted("L100X10") + " 40 5\n 0 0 0 0\n20\n4 0 0 1.00\n1.10 200.00\n",
       kStatusReadError},
      {"one load value", File_Of("IPE500", "IPE400", "L100X10").substr(0, File_Of("IPE500", "IPE400", "L100X10").size() - 8),
       kStatusReadError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Nachweis_Record_2 r;
    EXPECT_EQ(Read(c.text, &r), c.status);
  }

  // A value that is not a number is no number the writer wrote: the geometry reader refuses it
  // as it refuses a short file.
  Nachweis_Record_2 r = kDefault_Nachweis_Record_2;
  FILE* file = File_With(Quoted("IPE500") + Quoted("IPE400") + Quoted("L100X10") + " 40 5 0 inf 0 0\n");
  EXPECT_EQ(Read_Geometry_2(file, &r), kStatusReadError);
  fclose(file);
  // A name of 16 characters is read whole; one line or three for the lengths read alike.
  ASSERT_EQ(Read(File_Of("HE1000AA12345678", "IPE400", "L100X10", " 40 5 1 2 3 4\n"), &r), 0);
  EXPECT_STREQ(r.geometry.ht_name, "HE1000AA12345678");
  EXPECT_FLOAT_EQ(r.geometry.L_w, 4.0f);
}

}  // namespace
