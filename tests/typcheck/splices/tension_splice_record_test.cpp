// Record of the tension splice: defaults, record check, the input-file layout and its round trip.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/oli/error_list.h"
#include "tests/support/temp_files.h"
#include "typcheck/splices/tension_splice.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

class Tension_Splice_Record : public Proof_Type_Record_Test {};

std::string Fixture(const char* name) { return Proof_Type_Fixture("tension_splice", name); }

std::string Written(const Nachweis_Record_1& record) { return Written_Record(Write_Record_1, record); }

// Reads `text` into a fresh copy of the defaults; returns the status.
int Read(const std::string& text, Nachweis_Record_1* record, std::string* rest = nullptr) {
  return Read_Record_Text(Read_Record_1, kDefault_Nachweis_Record_1, text, record, rest);
}

// A splice as the dialogs leave it: S235 bar and S355 plates, M20 10.9 GV bolts.
Nachweis_Record_1 Edited_Splice() {
  Nachweis_Record_1 r = kDefault_Nachweis_Record_1;
  Set_Geometry_1(&r, 200, 25, 0, 40, 55, 35, 40, 120);
  r.material.mode = 2;
  r.material.main.grade = 5;
  r.material.entry1 = {5, 240, 0, 215, 210000, 81000, 0, "S235 (St37)"};
  r.material.entry2 = {7, 360, 0, 335, 210000, 81000, 0, "S355 (St52)"};
  r.bolts = {};
  r.bolts.size = 2;
  r.bolts.bolt_class = 3;
  r.bolts.state = kBoltStateGV;
  r.bolts.clearance = 2.0f;
  Set_Loads_1(&r.loads, 1.1f, 812.346f);
  EXPECT_EQ(Check_Record_1(&r), 0);
  return r;
}

TEST_F(Tension_Splice_Record, DefaultsAndTheirFile) {
  const Nachweis_Record_1& d = kDefault_Nachweis_Record_1;
  EXPECT_FLOAT_EQ(d.geometry.b, 100.0f);
  EXPECT_FLOAT_EQ(d.geometry.t_b, 12.0f);
  EXPECT_FLOAT_EQ(d.loads.gamma_M, 1.1f);
  EXPECT_FLOAT_EQ(d.loads.N_d, 800.0f);
  EXPECT_EQ(+d.material.mode, 6);
  EXPECT_STREQ(d.material.main.name, "S235JR (St37-2)");
  EXPECT_FLOAT_EQ(d.material.main.fy, 240.0f);
  EXPECT_FLOAT_EQ(d.material.main.G, 8000.0f);
  EXPECT_FLOAT_EQ(d.material.entry1.fy, 0.0f);  // no strengths until a grade is chosen
  EXPECT_EQ(+d.bolts.size, 1);
  EXPECT_FLOAT_EQ(d.bolts.clearance, 1.0f);
  EXPECT_FLOAT_EQ(d.bolts.fubk, 0.0f);  // derived only by the record check
  const Results_Part_1 zero{};
  EXPECT_EQ(memcmp(&d.results, &zero, sizeof zero), 0);

  // The working record starts as the defaults.
  EXPECT_EQ(memcmp(&g_nachweis_record_1, &d, sizeof d), 0);

  Nachweis_Record_1 r = d;
  ASSERT_EQ(Check_Record_1(&r), 0);
  EXPECT_STREQ(r.bolts.class_name, "4.6SL");
  EXPECT_EQ(Written(r),
            " 100.000000 12.000000 0.000000\n"
            " 0.000000 0.000000 0.000000\n"
            " 0.000000 0.000000\n"
            "0 6 0 0 0\n"
            "0 0.000000 0.000000 0.000000 0.000000\n"
            "0 0.000000 0.000000 0.000000 0.000000\n"
            "1 0 0 1.00\n"
            "1.10 800.00\n");
}

TEST_F(Tension_Splice_Record, RecordCheck) {
  struct Case {
    const char* name;
    void (*spoil)(Nachweis_Record_1*);
    int expected;
  } const cases[] = {
      {"valid", [](Nachweis_Record_1*) {}, 0},
      {"main grade 15", [](Nachweis_Record_1* r) { r->material.main.grade = 15; }, 1},
      {"bolt size 8", [](Nachweis_Record_1* r) { r->bolts.size = 8; }, 1},
      {"bolt state 3", [](Nachweis_Record_1* r) { r->bolts.state = 3; }, 1},
      {"negative clearance", [](Nachweis_Record_1* r) { r->bolts.clearance = -0.5f; }, 1},
      {"force not a number", [](Nachweis_Record_1* r) { r->loads.N_d = NAN; }, 1},
      {"width infinite", [](Nachweis_Record_1* r) { r->geometry.b = INFINITY; }, 1},
      // ranges are the dialogs' and the check's business
      {"negative force", [](Nachweis_Record_1* r) { r->loads.N_d = -10; }, 0},
      {"zero width", [](Nachweis_Record_1* r) { r->geometry.b = 0; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Nachweis_Record_1 r = kDefault_Nachweis_Record_1;
    c.spoil(&r);
    EXPECT_EQ(Check_Record_1(&r), c.expected);
  }
  Nachweis_Record_1 r = kDefault_Nachweis_Record_1;
  r.material.mode = -1;
  r.material.main.grade = 7;
  ASSERT_EQ(Check_Record_1(&r), 0);
  EXPECT_FLOAT_EQ(r.material.entry2.fy, 360.0f);  // filled from the grade
  EXPECT_FLOAT_EQ(r.bolts.fubk, 400.0f);          // derived
}

TEST_F(Tension_Splice_Record, ExampleFileReadsAsWritten) {
  const std::string text = Read_Whole(Fixture("example_05.INP"));
  ASSERT_FALSE(text.empty());
  Nachweis_Record_1 r;
  std::string rest;
  ASSERT_EQ(Read(text, &r, &rest), 0);
  EXPECT_EQ(rest, "\n");
  EXPECT_FLOAT_EQ(r.geometry.b, 200.0f);
  EXPECT_FLOAT_EQ(r.geometry.t_b, 25.0f);
  EXPECT_FLOAT_EQ(r.geometry.t_z, 0.0f);
  EXPECT_FLOAT_EQ(r.geometry.e_1, 40.0f);
  EXPECT_FLOAT_EQ(r.geometry.e, 55.0f);
  EXPECT_FLOAT_EQ(r.geometry.e_r, 35.0f);
  EXPECT_FLOAT_EQ(r.geometry.e_2, 40.0f);
  EXPECT_FLOAT_EQ(r.geometry.e_3, 120.0f);
  EXPECT_EQ(+r.material.mode, 2);
  EXPECT_EQ(+r.material.entry1.grade, 5);
  EXPECT_FLOAT_EQ(r.material.entry2.fy_thick, 215.0f);
  EXPECT_STREQ(r.bolts.name, "M20");
  EXPECT_STREQ(r.bolts.class_name, "10.9SL");
  EXPECT_FLOAT_EQ(r.loads.N_d, 800.0f);
  EXPECT_EQ(Written(r), text);
}

TEST_F(Tension_Splice_Record, RoundTripKeepsTheRecord) {
  Nachweis_Record_1 r = Edited_Splice();
  // after a check the file stores the designed plate and the distances used
  ASSERT_EQ(Nachweis_1(&r, nullptr, nullptr), 0);
  ASSERT_NE(+r.geometry.t_z, 0.0f);
  const std::string text = Written(r);
  EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1),
            " 200.000000 25.000000 15.000000\n 40.000000 55.000000 35.000000\n");
  Nachweis_Record_1 back;
  ASSERT_EQ(Read(text, &back), 0);
  EXPECT_EQ(memcmp(&back.geometry, &r.geometry, sizeof r.geometry), 0);
  EXPECT_EQ(memcmp(&back.bolts, &r.bolts, sizeof r.bolts), 0);
  const Material_Part& m = back.material;
  EXPECT_EQ(+m.mode, 2);
  EXPECT_EQ(+m.main.grade, 5);
  for (const auto& [read, written] : {std::pair{&m.entry1, &r.material.entry1},
                                      std::pair{&m.entry2, &r.material.entry2}}) {
    EXPECT_EQ(+read->grade, +written->grade);
    EXPECT_FLOAT_EQ(read->fy, written->fy);
    EXPECT_FLOAT_EQ(read->fy_thick, written->fy_thick);
    EXPECT_FLOAT_EQ(read->E, written->E);
    EXPECT_FLOAT_EQ(read->G, written->G);
  }
  EXPECT_FLOAT_EQ(back.loads.gamma_M, 1.1f);
  EXPECT_FLOAT_EQ(back.loads.N_d, 812.35f);  // the loads keep two decimals
  // the read record designs the same splice
  ASSERT_EQ(Nachweis_1(&back, nullptr, nullptr), 0);
  EXPECT_EQ(+back.results.bolt_count, +r.results.bolt_count);
}

TEST_F(Tension_Splice_Record, GeometryLayoutIsFree) {
  const std::string tail = "5\n1 0 0 1.00\n1.10 800.00\n";
  Nachweis_Record_1 three, one, spread;
  ASSERT_EQ(Read(" 100 12 7\n 30 40 25\n 25 50\n" + tail, &three), 0);
  ASSERT_EQ(Read("100 12 7 30 40 25 25 50\n" + tail, &one), 0);
  ASSERT_EQ(Read("\n100\n\t12   7 30\n40 25 25\n\n50 " + tail, &spread), 0);
  EXPECT_EQ(memcmp(&three.geometry, &one.geometry, sizeof three.geometry), 0);
  EXPECT_EQ(memcmp(&three.geometry, &spread.geometry, sizeof three.geometry), 0);
  EXPECT_FLOAT_EQ(three.geometry.e_3, 50.0f);
  // the short material form fills bar and plates from the grade
  EXPECT_EQ(+three.material.mode, -1);
  EXPECT_FLOAT_EQ(three.material.entry1.fy, 240.0f);
  EXPECT_STREQ(three.material.entry2.name, "S235 (St37)");
}

TEST_F(Tension_Splice_Record, DamagedFilesGiveTheReadOrDataError) {
  struct Case {
    const char* name;
    const char* text;
    int status;
  } const cases[] = {
      {"empty", "", kStatusReadError},
      {"seven geometry numbers", " 100 12 0\n 0 0 0\n 0\n", kStatusReadError},
      {"geometry word", " 100 12 0\n 0 zero 0\n 0 0\n5\n1 0 0 1.00\n1.10 800.00\n", kStatusReadError},
      {"main grade 20", " 100 12 0\n 0 0 0\n 0 0\n20\n1 0 0 1.00\n1.10 800.00\n", kStatusReadError},
      {"entry line short", " 100 12 0\n 0 0 0\n 0 0\n5 2 0 0 0\n5 210000 81000 240\n", kStatusReadError},
      {"bolt size 9", " 100 12 0\n 0 0 0\n 0 0\n5\n9 0 0 1.00\n1.10 800.00\n", kStatusReadError},
      {"bolt line short", " 100 12 0\n 0 0 0\n 0 0\n5\n1 0 0\n", kStatusReadError},
      {"loads missing", " 100 12 0\n 0 0 0\n 0 0\n5\n1 0 0 1.00\n1.10\n", kStatusReadError},
      {"width infinite", " inf 12 0\n 0 0 0\n 0 0\n5\n1 0 0 1.00\n1.10 800.00\n", kStatusReadError},
      {"force not a number", " 100 12 0\n 0 0 0\n 0 0\n5\n1 0 0 1.00\n1.10 nan\n", kStatusReadError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Nachweis_Record_1 r;
    EXPECT_EQ(Read(c.text, &r), c.status);
  }
  // Seven numbers: what was read stays, and the parts after the geometry are not read.
  Nachweis_Record_1 r;
  std::string rest;
  ASSERT_EQ(Read(" 150 12 0 30 40 25 25\n", &r, &rest), kStatusReadError);
  EXPECT_FLOAT_EQ(r.geometry.b, 150.0f);
  EXPECT_FLOAT_EQ(r.geometry.e_2, 25.0f);
  EXPECT_FLOAT_EQ(r.geometry.e_3, 0.0f);
  EXPECT_EQ(+r.material.mode, 6);
  // A single part reports its own status: a number no writer writes is refused as it is read.
  FILE* file = File_With(" 1 2 3 4 5 6 7 inf\n");
  EXPECT_EQ(Read_Geometry_1(file, &r), kStatusReadError);
  fclose(file);
  Loads_Part_1 loads{};
  file = File_With("1.35");
  EXPECT_EQ(Read_Loads_1(file, &loads), kStatusReadError);
  EXPECT_FLOAT_EQ(loads.gamma_M, 1.35f);
  fclose(file);
}

TEST_F(Tension_Splice_Record, WriteErrorIsReported) {
  // A stream open only for reading refuses every write.
  FILE* file = tmpfile();
  ASSERT_NE(file, nullptr);
  FILE* read_only = fopen("/dev/null", "r");
  ASSERT_NE(read_only, nullptr);
  Nachweis_Record_1 r = Edited_Splice();
  EXPECT_EQ(Write_Record_1(read_only, &r), kStatusWriteError);
  EXPECT_EQ(Write_Geometry_1(read_only, &r), kStatusWriteError);
  EXPECT_EQ(Write_Loads_1(read_only, &r.loads), kStatusWriteError);
  fclose(read_only);
  fclose(file);
}

TEST_F(Tension_Splice_Record, SetFunctionsStoreInOrder) {
  Nachweis_Record_1 r = kDefault_Nachweis_Record_1;
  EXPECT_EQ(Set_Geometry_1(&r, 1, 2, 3, 4, 5, 6, 7, 8), 0);
  const Geometry_Part_1 g = r.geometry;
  const float stored[8] = {g.b, g.t_b, g.t_z, g.e_1, g.e, g.e_r, g.e_2, g.e_3};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(stored[i], static_cast<float>(i + 1));
  EXPECT_EQ(Set_Loads_1(&r.loads, 1.35f, -10), 0);
  EXPECT_FLOAT_EQ(r.loads.gamma_M, 1.35f);
  EXPECT_FLOAT_EQ(r.loads.N_d, -10.0f);
}

}  // namespace
