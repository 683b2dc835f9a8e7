// Record of the purlin splice: defaults, record check, the input-file layout and its round trip.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/oli/error_list.h"
#include "tests/support/temp_files.h"
#include "typcheck/splices/purlin_splice.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

class Purlin_Splice_Record : public Proof_Type_Record_Test {};

std::string Written(const Nachweis_Record_21& record) { return Written_Record(Write_Record_21, record); }

// Reads `text` into a fresh copy of the defaults; returns the status and what is left unread.
// Reads `text` into a fresh copy of the defaults; returns the status.
int Read(const std::string& text, Nachweis_Record_21* record, std::string* rest = nullptr) {
  return Read_Record_Text(Read_Record_21, kDefault_Nachweis_Record_21, text, record, rest);
}

// A splice as the dialogs leave it: type B, IPE200, web plates, moment, detailed list; S355
// steel; M16 8.8 bolts.
Nachweis_Record_21 Edited_Splice() {
  Nachweis_Record_21 r = kDefault_Nachweis_Record_21;
  Set_Geometry_21(&r, 2, 5, 0, 0, 1);
  r.material.mode = 1;
  r.material.main.grade = 7;
  r.material.entry1 = {7, 360, 0, 335, 210000, 81000, 0, "S355 (St52)"};
  r.bolts = {};
  r.bolts.size = 1;
  r.bolts.bolt_class = 2;
  r.bolts.state = kBoltStateSL;
  r.bolts.clearance = 2.0f;
  Set_Loads_21(&r.loads, 1.1f, 12.345f);
  EXPECT_EQ(Check_Record_21(&r), 0);
  return r;
}

TEST_F(Purlin_Splice_Record, DefaultsAndTheirFile) {
  const Nachweis_Record_21& d = kDefault_Nachweis_Record_21;
  EXPECT_EQ(+d.geometry.type, 4);  // no layout chosen yet
  EXPECT_EQ(+d.geometry.kind, kShearJoint_21);
  EXPECT_EQ(+d.geometry.splice_part, kChannels_21);
  EXPECT_EQ(+d.geometry.purlin_size, 1);
  EXPECT_EQ(+d.geometry.print_extent, 0);
  EXPECT_EQ(+d.material.mode, 0);
  EXPECT_FLOAT_EQ(d.material.entry1.fy, 0.0f);  // no steel until a grade is chosen
  EXPECT_EQ(+d.bolts.size, 2);
  EXPECT_EQ(+d.bolts.bolt_class, 0);
  EXPECT_FLOAT_EQ(d.bolts.clearance, 1.0f);
  EXPECT_FLOAT_EQ(d.bolts.fubk, 0.0f);  // derived only by the record check
  EXPECT_FLOAT_EQ(d.loads.gamma_M, 1.1f);
  EXPECT_FLOAT_EQ(d.loads.load, 20.0f);
  const Results_Part_21 zero{};
  EXPECT_EQ(memcmp(&d.results, &zero, sizeof zero), 0);
  EXPECT_EQ(memcmp(&g_nachweis_record_21, &d, sizeof d), 0);

  // A new component opens: the layout 4 that names no layout passes the record check.
  Nachweis_Record_21 r = d;
  ASSERT_EQ(Check_Record_21(&r), 0);
  EXPECT_STREQ(r.bolts.name, "M20");
  EXPECT_STREQ(r.bolts.class_name, "4.6SL");
  EXPECT_EQ(Written(r),
            " 4 1 1 1 0\n"
            "0 0 0 0 0\n"
            "0 0.000000 0.000000 0.000000 0.000000\n"
            "2 0 0 1.00\n"
            "1.10 20.00\n");
}

TEST_F(Purlin_Splice_Record, GeometryLineInFileOrder) {
  // The file holds type, purlin size, splice part, kind, print extent.
  Nachweis_Record_21 r;
  ASSERT_EQ(Read(" 2 5 0 0 1\n7 1 1 0 0\n7 210000 81000 360 335\n1 2 0 2.00\n1.10 12.35\n", &r),
            0);
  EXPECT_EQ(+r.geometry.type, kLayoutB_21);
  EXPECT_EQ(+r.geometry.purlin_size, 5);  // IPE200
  EXPECT_STREQ(kPurlinNames_21[r.geometry.purlin_size], "IPE200");
  EXPECT_EQ(+r.geometry.splice_part, kWebPlates_21);
  EXPECT_EQ(+r.geometry.kind, kMomentSplice_21);
  EXPECT_EQ(+r.geometry.print_extent, 1);
  EXPECT_FLOAT_EQ(r.material.entry1.fy, 360.0f);
  EXPECT_STREQ(r.bolts.class_name, "8.8SL");
}

TEST_F(Purlin_Splice_Record, RoundTripKeepsTheInputAndRoundsTheLoad) {
  const Nachweis_Record_21 edited = Edited_Splice();
  const std::string file = Written(edited);
  EXPECT_EQ(file,
            " 2 5 0 0 1\n"
            "7 1 0 0 0\n"
            "7 210000.000000 81000.000000 360.000000 335.000000\n"
            "1 2 0 2.00\n"
            "1.10 12.35\n");
  Nachweis_Record_21 read;
  ASSERT_EQ(Read(file, &read), 0);
  EXPECT_EQ(memcmp(&read.geometry, &edited.geometry, sizeof read.geometry), 0);
  EXPECT_EQ(memcmp(&read.bolts, &edited.bolts, sizeof read.bolts), 0);
  EXPECT_EQ(+read.material.entry1.grade, 7);
  EXPECT_FLOAT_EQ(read.material.entry1.fy_thick, 335.0f);
  EXPECT_FLOAT_EQ(read.loads.load, 12.35f);  // two decimals in the file
  EXPECT_EQ(Written(read), file);
}

TEST_F(Purlin_Splice_Record, OutOfRangeSelectorsStayAsRead) {
  // The check, not the reader, refuses a layout or a purlin size it cannot compute.
  Nachweis_Record_21 r;
  ASSERT_EQ(Read(" 7 12 5 3 0\n7\n1 2 0 2.00\n1.10 5.00\n", &r), 0);
  EXPECT_EQ(+r.geometry.type, 7);
  EXPECT_EQ(+r.geometry.purlin_size, 12);
  EXPECT_EQ(+r.geometry.splice_part, 5);
  EXPECT_EQ(+r.geometry.kind, 3);
  EXPECT_EQ(+r.material.mode, -1);  // the short material form fills from the table
  EXPECT_FLOAT_EQ(r.material.entry1.fy, 360.0f);
}

TEST_F(Purlin_Splice_Record, DamagedFilesFailAsTheyShould) {
  const std::string tail = "7\n1 2 0 2.00\n1.10 5.00\n";
  struct Case {
    const char* what;
    std::string text;
    int status;
    const char* rest;  // what the reader left unread (null: not compared)
  } const cases[] = {
      {"four geometry numbers, end of file", " 2 5 0 0", 101, ""},
      {"fifth geometry item no number", " 2 5 0 0 x\n" + tail, 101, nullptr},
      {"material grade 15", " 2 5 0 0 1\n15\n1 2 0 2.00\n1.10 5.00\n", 101, nullptr},
      {"bolt size 9", " 2 5 0 0 1\n7\n9 2 0 2.00\n1.10 5.00\n", 101, nullptr},
      {"negative clearance", " 2 5 0 0 1\n7\n1 2 0 -1.00\n1.10 5.00\n", 101, nullptr},
      {"one load value", " 2 5 0 0 1\n7\n1 2 0 2.00\n1.10\n", 101, nullptr},
      {"load not a number", " 2 5 0 0 1\n7\n1 2 0 2.00\n1.10 nan\n", 101, nullptr},
      {"gamma infinite", " 2 5 0 0 1\n7\n1 2 0 2.00\ninf 5.00\n", 101, nullptr},
      {"negative values pass", " 2 5 0 0 1\n7\n1 2 0 2.00\n-1.10 -5.00\n", 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_21 r;
    std::string rest;
    EXPECT_EQ(Read(c.text, &r, &rest), c.status);
    if (c.rest != nullptr) {
      EXPECT_EQ(rest, c.rest);
    }
  }

  // A damaged loads line is refused by the loads part itself, as it is read.
  Loads_Part_21 loads{};
  FILE* file = File_With("1.10 nan\n");
  EXPECT_EQ(Read_Loads_21(file, &loads), 101);
  fclose(file);

  // After a short geometry line the geometry keeps what was read and nothing else is read.
  Nachweis_Record_21 r;
  std::string rest;
  EXPECT_EQ(Read(" 3 6 0 x 1\n" + tail, &r, &rest), 101);
  EXPECT_EQ(+r.geometry.type, 3);
  EXPECT_EQ(+r.geometry.purlin_size, 6);
  EXPECT_EQ(+r.geometry.splice_part, 0);
  EXPECT_EQ(+r.geometry.kind, kShearJoint_21);  // the default's
  EXPECT_EQ(rest.substr(0, 1), "x");
  EXPECT_EQ(+r.material.mode, 0);
}

TEST_F(Purlin_Splice_Record, RecordCheckFailsOnlyThroughItsParts) {
  struct Case {
    const char* name;
    void (*spoil)(Nachweis_Record_21*);
    int expected;
  } const cases[] = {
      {"valid", [](Nachweis_Record_21*) {}, 0},
      {"layout 4 and purlin 99 pass", [](Nachweis_Record_21* r) { r->geometry.type = 4; r->geometry.purlin_size = 99; }, 0},
      {"main grade 15", [](Nachweis_Record_21* r) { r->material.main.grade = 15; }, 1},
      {"bolt class 4", [](Nachweis_Record_21* r) { r->bolts.bolt_class = 4; }, 1},
      {"load not a number", [](Nachweis_Record_21* r) { r->loads.load = NAN; }, 1},
      {"zero gamma passes", [](Nachweis_Record_21* r) { r->loads.gamma_M = 0; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Nachweis_Record_21 r = Edited_Splice();
    c.spoil(&r);
    EXPECT_EQ(Check_Record_21(&r), c.expected);
  }
}

TEST_F(Purlin_Splice_Record, SavedInputFileOfTheRobustnessTestReads) {
  const std::string path = std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/input_files/typcheck_21.INP";
  FILE* file = fopen(path.c_str(), "r");
  ASSERT_NE(file, nullptr) << path;
  Nachweis_Record_21 r = kDefault_Nachweis_Record_21;
  EXPECT_EQ(Read_Record_21(file, &r), 0);
  fclose(file);
  EXPECT_EQ(Check_Record_21(&r), 0);
}

TEST_F(Purlin_Splice_Record, WriteErrorsAreReported) {
  FILE* file = fopen("/dev/full", "w");
  if (file == nullptr) GTEST_SKIP() << "no /dev/full";
  setvbuf(file, nullptr, _IONBF, 0);  // every line reaches the device at once
  const Nachweis_Record_21 r = Edited_Splice();
  EXPECT_EQ(Write_Geometry_21(file, &r), 102);
  EXPECT_EQ(Write_Loads_21(file, &r.loads), 102);
  EXPECT_EQ(Write_Record_21(file, &r), 102);
  fclose(file);
}

}  // namespace
