// Record and input file of the typified shear connection: the defaults, the round trip of a
// saved file, the read and data errors and the range of the geometry's choices.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/oli/error_list.h"
#include "tests/support/temp_files.h"
#include "typcheck/splices/typified_shear_connection.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

class Typified_Shear_Connection_Record : public Proof_Type_Record_Test {};

std::string Written(const Nachweis_Record_23& record) { return Written_Record(Write_Record_23, record); }

int Read(const std::string& text, Nachweis_Record_23* record) {
  FILE* file = File_With(text);
  const int status = Read_Record_23(file, record);
  fclose(file);
  return status;
}

TEST_F(Typified_Shear_Connection_Record, DefaultsAndTheirFile) {
  Nachweis_Record_23 r = kDefault_Nachweis_Record_23;
  EXPECT_STREQ(r.geometry.ht_name, "IPE500");
  EXPECT_STREQ(r.geometry.qt_name, "IPE400");
  EXPECT_STREQ(r.geometry.angle_name, "L100X10");
  // the material part (mode 0) stays all zero: the check refuses it until the dialog fills it
  ASSERT_EQ(Check_Record_23(&r), 0);
  EXPECT_FLOAT_EQ(r.material.entry1.fy, 0.0f);
  EXPECT_STREQ(r.bolts.name, "M24");
  EXPECT_STREQ(r.bolts.class_name, "4.6SL");
  EXPECT_EQ(Written(r),
            "\xAEIPE500\xAF\n\xAEIPE400\xAF\n\xAEL100X10\xAF\n"
            " 0 0 0 0 110.000000 40.000000 5.000000\n"
            "0 0 0 0 0\n0 0.000000 0.000000 0.000000 0.000000\n"
            "4 0 0 1.00\n"
            "1.10 200.00\n");
}

TEST_F(Typified_Shear_Connection_Record, RoundTripKeepsTheInputPart) {
  Nachweis_Record_23 r = kDefault_Nachweis_Record_23;
  ASSERT_EQ(Set_Geometry_23(&r, "HE300A", "IPE300", "L150X100X10", 1, 1, 1, 3, 120.0f, 45.5f, 7.0f),
            0);
  EXPECT_STREQ(r.geometry.ht_name, "HE300A          ");  // padded to 16 characters
  r.material.mode = 3;
  r.material.main.grade = 5;  // a grade of today's numbering (old ones are renumbered on reading)
  r.material.entry1 = {7, 360.0f, 0.0f, 335.0f, 210000.0f, 81000.0f, 0.0f, ""};
  r.material.entry2 = {5, 240.0f, 0.0f, 215.0f, 210000.0f, 81000.0f, 0.0f, ""};
  r.material.entry3 = {14, 300.0f, 0.0f, 280.0f, 205000.0f, 80000.0f, 0.0f, ""};
  r.bolts.size = 2;
  r.bolts.bolt_class = 3;
  r.bolts.state = kBoltStateGV;
  r.bolts.clearance = 2.0f;
  ASSERT_EQ(Derive_Bolt_Part(&r.bolts), 0);
  ASSERT_EQ(Set_Loads_23(&r.loads, 1.1f, -123.45f), 0);
  const std::string text = Written(r);

  Nachweis_Record_23 back = kDefault_Nachweis_Record_23;
  ASSERT_EQ(Read(text, &back), 0);
  EXPECT_EQ(memcmp(&back.geometry, &r.geometry, sizeof r.geometry), 0);
  EXPECT_EQ(memcmp(&back.bolts, &r.bolts, sizeof r.bolts), 0);
  EXPECT_EQ(memcmp(&back.loads, &r.loads, sizeof r.loads), 0);
  EXPECT_EQ(+back.material.entry3.grade, 14);
  EXPECT_FLOAT_EQ(back.material.entry3.E, 205000.0f);
  EXPECT_EQ(Written(back), text);
}

TEST_F(Typified_Shear_Connection_Record, DamagedFilesGiveReadOrDataErrors) {
  const std::string good = Written(kDefault_Nachweis_Record_23);
  struct Case {
    const char* what;
    std::string text;
    int status;
  } const cases[] = {
      {"six geometry numbers", "\xAEIPE500\xAF\n\xAEIPE400\xAF\n\xAEL100X10\xAF\n 0 0 0 0 110 40\n",
       kStatusReadError},
      {"a name without guillemets", "IPE500\n" + good.substr(good.find('\n') + 1), kStatusReadError},
      {"no loads", good.substr(0, good.rfind("1.10")), kStatusReadError},
      {"notch type 5", "\xAEIPE500\xAF\n\xAEIPE400\xAF\n\xAEL100X10\xAF\n 0 0 0 5 110 40 5\n" +
                           good.substr(good.find("0 0 0 0 0\n")),
       kStatusReadError},
      {"connection kind 2", "\xAEIPE500\xAF\n\xAEIPE400\xAF\n\xAEL100X10\xAF\n 0 2 0 0 110 40 5\n" +
                                good.substr(good.find("0 0 0 0 0\n")),
       kStatusReadError},
      {"bolt size 9", good.substr(0, good.find("4 0 0 1.00")) + "9 0 0 1.00\n1.10 200.00\n",
       kStatusReadError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_23 r = kDefault_Nachweis_Record_23;
    EXPECT_EQ(Read(c.text, &r), c.status);
  }

  // The geometry reader alone tells a data error from a read error.
  Nachweis_Record_23 r = kDefault_Nachweis_Record_23;
  FILE* file = File_With("\xAE" "A\xAF\n\xAE" "B\xAF\n\xAE" "C\xAF\n 0 0 0 7 1 2 3\n");
  EXPECT_EQ(Read_Geometry_23(file, &r), kStatusDataError);
  fclose(file);
  EXPECT_EQ(+r.geometry.notch_type, 7);  // read as it stands, refused by the check
  EXPECT_EQ(Check_Geometry_23(&r.geometry), 1);
}

TEST_F(Typified_Shear_Connection_Record, GeometryChoicesOutsideTheDialogAreRefused) {
  struct Case {
    int basis, kind, extent, notch;
    int expected;
  } const cases[] = {
      {0, 0, 0, 0, 0}, {1, 1, 1, 4, 0}, {0, 0, 0, 5, 1}, {0, 0, 0, -1, 1},
      {0, 2, 0, 0, 1}, {0, -1, 0, 0, 1}, {2, 0, 0, 0, 1}, {0, 0, 3, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.basis << c.kind << c.extent << c.notch);
    Nachweis_Record_23 r = kDefault_Nachweis_Record_23;
    EXPECT_EQ(Set_Geometry_23(&r, "IPE500", "IPE400", "L100X10", c.basis, c.kind, c.extent,
                              c.notch, 110, 40, 5),
              c.expected);
  }
  Nachweis_Record_23 r = kDefault_Nachweis_Record_23;
  EXPECT_EQ(Set_Geometry_23(&r, "IPE500", "IPE400", "L100X10", 0, 0, 0, 0, NAN, 40, 5), 1);
  EXPECT_EQ(Set_Loads_23(&r.loads, 1.1f, INFINITY), 1);
}

}  // namespace
