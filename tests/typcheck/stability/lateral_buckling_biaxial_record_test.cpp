// Record of lateral-torsional buckling with biaxial bending: the default input file, short
// lines of the member and loads, the second-order values filled from the first order, the
// values the record check refuses, and the factor k_n of the second-order moment diagram.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/steel/material_part.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "typcheck/stability/lateral_buckling_biaxial.h"
#include "typcheck/stability/second_order_moments.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

class Lateral_Buckling_Biaxial_Record : public Proof_Type_Record_Test {
 protected:

  static std::string Written(const Nachweis_Record_9& record) {
    return Written_Record(Write_Record_9, record);
  }

  // Reads `text` into a fresh copy of the defaults with the message boxes on screen.
  static int Read(const std::string& text, Nachweis_Record_9* record, std::string* screen) {
    *record = kDefault_Nachweis_Record_9;
    Use_Event_Script("");
    testing::internal::CaptureStdout();
    FILE* file = File_With(text);
    const int status = Read_Record_9(file, record);
    fclose(file);
    *screen = testing::internal::GetCapturedStdout();
    setenv("ZORBWIN_QUIET", "1", 1);
    return status;
  }
};

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

constexpr char kGeometry[] =
    "\xAEIPE300\xAF\n"
    " 5 2.500000\n"
    " 5000.000000 1.000000 1.000000 1.000000 0 0\n"
    " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n";
constexpr char kMaterialAndBolts[] =
    "5 0 0 0 0\n"
    "0 0.000000 0.000000 0.000000 0.000000\n"
    "1 0 0 1.00\n";
constexpr char kDefaultLoads[] =
    "100.000000 0.000000 40.625000 0.000000 0.000000 0.000000 0.000000\n"
    "0.000000 3.125000 0.000000 0.000000\n"
    "0.000000 0.000000 1.100000 1 1 0.000000 0.000000\n";

// The defaults written as the driver saves them, and read back to the same record.
TEST_F(Lateral_Buckling_Biaxial_Record, DefaultsWriteAndReadBack) {
  Nachweis_Record_9 defaults = kDefault_Nachweis_Record_9;
  defaults.material.main.grade = Current_Grade_Number(defaults.material.main.grade);
  ASSERT_EQ(Check_Record_9(&defaults), 0);
  const std::string written = Written(defaults);
  // the name is blank-padded to 16 only by the sheet; the default has none
  EXPECT_EQ(written, std::string(kGeometry) + kMaterialAndBolts + kDefaultLoads);
  Nachweis_Record_9 read;
  std::string screen;
  ASSERT_EQ(Read(written, &read, &screen), 0) << screen;
  EXPECT_EQ(Written(read), written);
}

// Lines of older or shorter files: a member line without the support counts, a third loads
// line without the spares (but with its line end); a file ending right after the shapes is cut.
TEST_F(Lateral_Buckling_Biaxial_Record, ShortLinesReadOrFail) {
  std::string geometry = kGeometry;
  geometry.replace(geometry.find(" 0 0\n"), 5, "\n");
  std::string loads = kDefaultLoads;
  loads.replace(loads.find(" 1 1 0.000000 0.000000\n"), 23, " 1 1\n");
  Nachweis_Record_9 r;
  std::string screen;
  ASSERT_EQ(Read(geometry + kMaterialAndBolts + loads, &r, &screen), 0) << screen;
  EXPECT_EQ(+r.geometry.n_y, 0);
  EXPECT_EQ(+r.geometry.n_z, 0);
  EXPECT_EQ(+r.loads.spare[0], 0.0f);
  EXPECT_EQ(+r.loads.moment_shape_z, 1);

  loads.pop_back();  // no line end after the shapes
  EXPECT_EQ(Read(std::string(kGeometry) + kMaterialAndBolts + loads, &r, &screen), 101);
  EXPECT_NE(screen.find("Lesefehler !!!"), std::string::npos) << screen;

  // an invalid steel grade: the part's data error, then the record's read error
  std::string material = kMaterialAndBolts;
  material.replace(0, 1, "15");
  EXPECT_EQ(Read(kGeometry + material + kDefaultLoads, &r, &screen), 101);
  EXPECT_EQ(Count(screen, "Datenfehler !!!"), 1u) << screen;
  EXPECT_GE(Count(screen, "Lesefehler !!!"), 1u) << screen;
}

// The record check refuses what selects no section values or no moment coefficient (data
// error 103); a record it accepts has its second-order values filled.
TEST_F(Lateral_Buckling_Biaxial_Record, RecordCheckRefusesTypesAndShapes) {
  const struct {
    const char* what;
    std::string file;
    int status;
  } cases[] = {
      {"section type 8", std::string(kGeometry).replace(std::string(kGeometry).find(" 5 2.5"), 2, " 8"), 103},
      {"section type 0", std::string(kGeometry).replace(std::string(kGeometry).find(" 5 2.5"), 2, " 0"), 103},
      {"moment shape y 5", std::string(kDefaultLoads).replace(std::string(kDefaultLoads).find(" 1 1 "), 5, " 5 1 "), 103},
      {"moment shape z -1", std::string(kDefaultLoads).replace(std::string(kDefaultLoads).find(" 1 1 "), 5, " 1 -1 "), 103},
      {"welded T from a file", std::string(kGeometry).replace(std::string(kGeometry).find(" 5 2.5"), 2, " 2"), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const bool loads = c.file.find("40.625") != std::string::npos;
    const std::string file = loads ? kGeometry + std::string(kMaterialAndBolts) + c.file
                                   : c.file + kMaterialAndBolts + kDefaultLoads;
    Nachweis_Record_9 r;
    std::string screen;
    EXPECT_EQ(Read(file, &r, &screen), c.status) << screen;
    if (c.status == 103) {
      EXPECT_NE(screen.find("Datenfehler !!!"), std::string::npos) << screen;
    }
  }
}

// All four second-order values zero: they take the first-order N_d and y moments (never the z
// moments); one of them given keeps all four as entered.
TEST_F(Lateral_Buckling_Biaxial_Record, SecondOrderValuesFilledFromFirstOrder) {
  Loads_Part_9 l = kDefault_Nachweis_Record_9.loads;
  EXPECT_EQ(Set_Loads_9(&l, 120.0f, 10.0f, 7.0f, 30.0f, 8.0f, 20.0f, 9.0f, -0.0f, 0.0f, 0.0f, 0.0f,
                        0.0f, 0.0f, 1.1f, 4, 4, 1.5f, 2.5f),
            0);
  EXPECT_EQ(+l.N_d_II, 120.0f);
  EXPECT_EQ(+l.M_y1_d_II, 10.0f);
  EXPECT_EQ(+l.M_yQ_d_II, 30.0f);
  EXPECT_EQ(+l.M_y2_d_II, 20.0f);
  EXPECT_EQ(+l.spare[1], 2.5f);
  Set_Loads_9(&l, 120.0f, 10.0f, 7.0f, 30.0f, 8.0f, 20.0f, 9.0f, 0.0f, 0.0f, 0.0f, 45.0f, 0.0f,
              0.0f, 1.1f, 4, 4, 0.0f, 0.0f);
  EXPECT_EQ(+l.N_d_II, 0.0f);
  EXPECT_EQ(+l.M_y1_d_II, 0.0f);
  EXPECT_EQ(+l.M_yQ_d_II, 45.0f);

  // the sheet's setter stores the plates as they come and the name blank-padded or cut
  Geometry_Part_9 g = kDefault_Nachweis_Record_9.geometry;
  Set_Geometry_9(&g, "HE400BVERYLONGNAME", 3, 2.0f, 4000.0f, 1.0f, 1.0f, 1.0f, 0, 0, 80.0f, 10.0f,
                 55.0f, 5.0f, 200.0f, 8.0f);
  EXPECT_STREQ(g.Profile_Name, "HE400BVERYLONGNA");
  EXPECT_EQ(+g.b2, 55.0f);
  Set_Geometry_9(&g, "U200", 5, 2.0f, 4000.0f, 1.0f, 1.0f, 1.0f, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_STREQ(g.Profile_Name, "U200            ");
}

// k_n of the member exponent from the second-order moment diagram.
TEST(Member_Exponent_Factor, DiagramsOfOneSignAreReduced) {
  const struct {
    double M_1, M_Q, M_2, k_n;
  } cases[] = {
      {100, 60, 100, 0.92},   {-100, -60, -100, 0.92}, {100, 40, 100, 1.0},  {100, 80, 100, 0.8},
      {60, 100, 30, 0.96},    {100, -60, 100, 1.0},    {0, 60, 100, 1.0},    {100, 100, 100, 0.8},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Calc_Member_Exponent_Factor(c.M_1, c.M_Q, c.M_2), c.k_n, 1e-12)
        << c.M_1 << "/" << c.M_Q << "/" << c.M_2;
  }
}

}  // namespace
