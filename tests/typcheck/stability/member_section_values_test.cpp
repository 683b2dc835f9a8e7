// Section values of the typified and the rolled sections: closed forms of the welded plates,
// the profile database of the build tree, no stale entries, refused and degenerate sections.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "common/frame/frame_context.h"
#include "common/steel/profile_file.h"
#include "typcheck/stability/section_values.h"
#include "typcheck/stability/typified_sections.h"

namespace {

using Entry = double BDK_Section_Values::*;

struct Expected {
  Entry entry;
  const char* name;
  double value;
  double tolerance;
};

#define E(field, value, tolerance) {&BDK_Section_Values::field, #field, value, tolerance}

double* Entries(BDK_Section_Values& block) { return &block.b1; }

BDK_Section_Values Plates(double b1, double b2, double b3, double t1, double t2, double t3) {
  BDK_Section_Values block = {};
  block.b1 = b1;
  block.b2 = b2;
  block.b3 = b3;
  block.t1 = t1;
  block.t2 = t2;
  block.t3 = t3;
  return block;
}

// Fills every entry from A on with a number no section has.
void Spoil(BDK_Section_Values* block) {
  for (int i = 6; i < kBdkSectionValueCount; ++i) Entries(*block)[i] = 7777.0 + i;
}

void Expect_Entries(const BDK_Section_Values& block, const std::vector<Expected>& expected,
                    const char* what) {
  for (const Expected& e : expected) {
    EXPECT_NEAR(block.*e.entry, e.value, e.tolerance) << what << ": " << e.name;
  }
}

const float kNoProfile[kProfileValueCount] = {};

// Welded sections from their plates (cm), against closed forms worked out by hand: the
// equal-area axis, the parallel-axis sums, thin-walled tubes after Bredt.
TEST(Calc_BDK_Section_Values, Typified_Sections_Give_Their_Closed_Forms) {
  const double pi = 4.0 * std::atan(1.0);
  const double root2 = std::sqrt(2.0);
  // Monosymmetric I: flanges 300 x 15 and 150 x 10, web 400 x 8 mm.
  const double mono_e1 = (41.25 * 15.0 + 20.75 * 32.0) / 92.0, mono_e2 = mono_e1 - 41.25;
  const double mono_Iz1 = 1.5 * 27000.0 / 12.0, mono_Iz2 = 3375.0 / 12.0;
  const double mono_Iy = 30.0 * 3.375 / 12.0 + 15.0 / 12.0 + 0.8 * 64000.0 / 12.0 +
                         45.0 * mono_e1 * mono_e1 + 15.0 * mono_e2 * mono_e2 +
                         32.0 * (20.75 - mono_e1) * (20.75 - mono_e1);
  const double mono_wagner = 45.0 * mono_e1 * (75.0 + mono_e1 * mono_e1) +
                             15.0 * mono_e2 * (225.0 / 12.0 + mono_e2 * mono_e2) +
                             32.0 * (mono_e1 + mono_e2) * (mono_e1 * mono_e1 + mono_e2 * mono_e2) / 4.0;
  const double D4 = 10000.0 - 6561.0;  // tube 100 x 5 mm: D⁴ - d⁴ in cm⁴
  const struct {
    const char* what;
    int type;
    BDK_Section_Values plates;
    std::vector<Expected> expected;
  } cases[] = {
      {"welded I, flanges 200 x 10, web 300 x 6", kSectionWeldedI,
       Plates(20.0, 20.0, 30.0, 1.0, 1.0, 0.6),
       {E(A, 58.0, 1e-9), E(I_y, 10963.3, 0.05), E(I_z, 1333.9, 0.05), E(I_T, 15.49, 0.005),
        E(I_omega, 320333.0, 1.0), E(W_pl_y, 755.0, 1e-9), E(h_F, 31.0, 1e-9),
        E(z_M, 0.0, 1e-12), E(r_y, 0.0, 1e-9), E(e_S, 15.5, 1e-12), E(z_o, 16.0, 1e-12),
        E(z_u, 16.0, 1e-12), E(W_y, 10963.333 / 16.0, 0.01), E(W_z, 2.0 * 1333.873 / 20.0, 0.01),
        E(W_pl_z, 200.0, 1e-9), E(t_w, 0.6, 1e-12)}},
      {"monosymmetric welded I, flanges 300 x 15 and 150 x 10, web 400 x 8", kSectionWeldedI,
       Plates(30.0, 15.0, 40.0, 1.5, 1.0, 0.8),
       {E(A, 92.0, 1e-9), E(h_F, 41.25, 1e-12), E(e_S, mono_e1, 1e-9), E(I_y, mono_Iy, 1e-6),
        // shear centre towards the larger flange: e_S - h_F I_z2 / (I_z1 + I_z2), with the web
        // in I_z as a small difference
        E(z_M, mono_e1 - 41.25 * mono_Iz2 / (mono_Iz1 + mono_Iz2), 0.01),
        E(r_y, mono_wagner / mono_Iy, 1e-6),
        E(I_omega, mono_Iz1 * mono_Iz2 * 41.25 * 41.25 / (mono_Iz1 + mono_Iz2), 1e-3)}},
      {"welded I whose upper flange holds more than half the area", kSectionWeldedI,
       Plates(40.0, 10.0, 20.0, 2.0, 1.0, 1.0),
       // equal-area axis 13.75 mm below the top: 55 x 0.6875 + 25 x 0.3125 + 20 x 10.625
       // + 10 x 21.125
       {E(W_pl_y, 469.375, 1e-9)}},
      {"welded T, flange 200 x 10, web 200 x 10", kSectionWeldedT,
       Plates(20.0, 0.0, 20.0, 1.0, 0.0, 1.0),
       {E(A, 40.0, 1e-12), E(e_S, 5.25, 1e-12), E(z_M, 5.25, 1e-12), E(z_o, 5.75, 1e-12),
        E(z_u, 15.25, 1e-12), E(h_F, 20.5, 1e-12), E(I_z, 8000.0 / 12.0 + 20.0 / 12.0, 1e-9),
        E(I_y, 20.0 / 12.0 + 8000.0 / 12.0 + 2.0 * 20.0 * 5.25 * 5.25, 1e-9),
        E(W_pl_y, 210.0, 1e-9), E(I_T, 40.0 / 3.0, 1e-12), E(I_omega, 0.0, 0.0),
        E(A2, 0.0, 0.0), E(I_z2, 0.0, 0.0)}},
      {"welded T whose flange holds more than half the area", kSectionWeldedT,
       Plates(30.0, 0.0, 20.0, 2.0, 0.0, 1.0),
       // equal-area axis 13.33 mm below the top: 40 x 0.6667 + 20 x 0.3333 + 20 x 10.6667
       {E(W_pl_y, 740.0 / 3.0, 1e-9)}},
      {"welded channel, flanges 80 x 10, web 200 x 8", kSectionWeldedChannel,
       Plates(8.0, 8.0, 20.0, 1.0, 1.0, 0.8),
       {E(A, 32.0, 1e-12), E(h_F, 8.4, 1e-12), E(t_w, 2.0, 1e-12),
        E(I_z, 2.0 * 8.0 * 9.5 * 9.5 + 2.0 * 8.0 / 12.0 + 0.8 * 8000.0 / 12.0, 1e-9),
        E(I_T, (2.0 * 8.0 + 16.0 * 0.64) / 3.0, 1e-12)}},
      {"welded angle 100 x 10", kSectionWeldedAngle, Plates(10.0, 10.0, 0.0, 1.0, 1.0, 0.0),
       {E(A, 19.0, 1e-12), E(e_S, 2.875, 1e-12), E(z_M, 3.359, 0.0005),
        E(r_y, -9.5 / root2, 1e-12), E(h_F, 10.0 / root2, 1e-12), E(I_T, 20.0 / 3.0, 1e-12),
        E(I_y, 857.375 / 12.0, 1e-9), E(I_z, 857.375 / 3.0, 1e-9), E(b2, 0.0, 0.0),
        E(t2, 0.0, 0.0), E(W_z, 0.0, 0.0)}},
      {"round tube 100 x 5", kSectionRoundTube, Plates(10.0, 0.0, 0.0, 0.5, 0.0, 0.0),
       {E(A, pi * (25.0 - 20.25), 1e-9), E(I_y, pi * D4 / 64.0, 1e-9),
        E(I_z, pi * D4 / 64.0, 1e-9), E(W_y, pi * D4 / 320.0, 1e-9),
        E(I_T, pi * D4 / 32.0, 1e-9), E(W_pl_y, 45.125, 1e-12), E(h_F, 9.5, 1e-12),
        E(z_M, 0.0, 0.0), E(b3, 10.0, 0.0), E(t3, 0.5, 0.0)}},
      {"rectangular hollow section 200 x 100 x 10", kSectionRectangularTube,
       Plates(20.0, 10.0, 0.0, 1.0, 0.0, 0.0),
       {E(A, 56.0, 1e-12), E(I_y, (80000.0 - 5832.0 * 8.0) / 12.0, 1e-9),
        E(I_z, (20000.0 - 512.0 * 18.0) / 12.0, 1e-9),
        E(I_T, 4.0 * 171.0 * 171.0 / 56.0, 1e-9), E(W_y, (80000.0 - 46656.0) / 120.0, 1e-9),
        E(h_F, 19.0, 1e-12), E(b3, 18.0, 1e-12), E(t_w, 1.0, 0.0)}},
  };
  for (const auto& c : cases) {
    BDK_Section_Values block = c.plates;
    ASSERT_EQ(Calc_BDK_Section_Values(c.type, c.type, kNoProfile, &block), 0) << c.what;
    Expect_Entries(block, c.expected, c.what);
  }
}

// The sections of the profile database in the build tree.
class Rolled_Section_Values : public testing::Test {
 protected:
  void SetUp() override {
    snprintf(g_frame.data_folder, sizeof g_frame.data_folder, "%s/data", ZORB_BUILD_DIR);
  }
  void TearDown() override { g_frame.data_folder[0] = '\0'; }

  // Looks the profile up and resolves its shape as the checks do.
  void Read(const char* name, float values[kProfileValueCount], int* shape) {
    char buffer[32];
    snprintf(buffer, sizeof buffer, "%s", name);
    char code[5] = {};
    Read_Profile_Values(buffer, values, code);
    ASSERT_NE(code[0], 'E') << name << " is not in the profile database";
    Get_Profile_Shape(name, shape);
  }
};

TEST_F(Rolled_Section_Values, Profiles_Fill_From_The_Database) {
  const struct {
    const char* name;
    std::vector<Expected> expected;
  } cases[] = {
      {"HE300B",
       {E(A, 149.1, 0.01), E(I_y, 25170.0, 0.5), E(I_z, 8563.0, 0.5), E(I_T, 185.0, 0.01),
        E(I_omega, 1688000.0, 1.0), E(W_pl_y, 1869.0, 0.1), E(W_y, 1678.0, 0.5),
        E(W_z, 570.9, 0.1), E(h_F, 28.1, 1e-5), E(b3, 26.2, 1e-5), E(z_M, 0.0, 0.0),
        E(r_y, 0.0, 1e-6)}},
      {"IPE500", {E(A, 115.5, 0.01), E(I_y, 48200.0, 1.0), E(W_pl_y, 2194.0, 0.1)}},
      // the channel lies on its back: I_y and I_z of the table change places
      {"U200",
       {E(A, 32.2, 0.01), E(I_y, 148.0, 0.01), E(I_z, 1910.0, 0.1), E(W_z, 191.0, 0.1),
        E(W_pl_y, 51.8, 0.01), E(W_pl_z, 228.0, 0.1), E(I_omega, 9070.0, 1.0),
        E(e_S, 2.01 - 0.425, 1e-5), E(h_F, 7.5 - 0.425, 1e-5), E(t_w, 2.3, 1e-5)}},
      {"L100X10",
       {E(A, 19.2, 0.01), E(I_y, 73.0, 0.01), E(I_z, 280.0, 0.1), E(e_S, 2.82, 1e-5),
        E(z_M, (2.82 - 0.5) * std::sqrt(2.0), 1e-5), E(h_F, 10.0 / std::sqrt(2.0), 1e-5)}},
      // the database keeps the elastic moduli of hollow sections as I over the edge distance
      {"R168.3X5.0",
       {E(A, 25.7, 0.01), E(I_y, 856.0, 0.1), E(W_y, 856.0 / 8.415, 0.01),
        E(W_z, 856.0 / 8.415, 0.01),
        E(I_T, 1710.0, 0.5), E(W_pl_y, 16.33 * 16.33 * 0.5, 1e-3), E(h_F, 16.33, 1e-5)}},
      {"MSH200X100X8.0",
       {E(A, 44.8, 0.01), E(I_y, 2230.0, 0.5), E(I_z, 739.0, 0.1), E(W_y, 223.0, 0.1),
        E(W_pl_y, 282.0, 0.1), E(W_pl_z, 172.0, 0.1), E(I_T, 1800.0, 0.5), E(W_z, 739.0 / 5.0, 0.01),
        E(b1, 8.4, 1e-5), E(b3, 18.4, 1e-5), E(h_F, 19.2, 1e-5), E(t_w, 1.6, 1e-5)}},
  };
  for (const auto& c : cases) {
    float values[kProfileValueCount];
    int shape = 0;
    Read(c.name, values, &shape);
    BDK_Section_Values block = {};
    ASSERT_EQ(Calc_BDK_Section_Values(kSectionRolled, shape, values, &block), 0) << c.name;
    Expect_Entries(block, c.expected, c.name);
  }
}

// A fill never depends on what the block held before: every entry a shape does not set is 0.
TEST_F(Rolled_Section_Values, No_Entry_Survives_From_An_Earlier_Section) {
  struct Case {
    const char* what;
    int type, shape;
    std::vector<float> values;
    BDK_Section_Values plates;
  };
  std::vector<Case> cases = {
      {"welded I", 1, 1, {}, Plates(20.0, 15.0, 30.0, 1.0, 1.2, 0.6)},
      {"welded T", 2, 2, {}, Plates(20.0, 0.0, 30.0, 1.0, 0.0, 0.6)},
      {"welded channel", 3, 3, {}, Plates(8.0, 8.0, 20.0, 1.0, 1.0, 0.8)},
      {"welded angle", 4, 4, {}, Plates(10.0, 10.0, 0.0, 1.0, 1.0, 0.0)},
      {"round tube", 6, 6, {}, Plates(10.0, 0.0, 0.0, 0.5, 0.0, 0.0)},
      {"rectangular tube", 7, 7, {}, Plates(20.0, 10.0, 0.0, 1.0, 0.0, 0.0)},
  };
  for (const char* name : {"HE300B", "U200", "L100X10", "R168.3X5.0", "MSH200X100X8.0"}) {
    std::vector<float> values(kProfileValueCount);
    int shape = 0;
    Read(name, values.data(), &shape);
    cases.push_back({name, kSectionRolled, shape, values, {}});
  }
  // A rolled T as the record of a T 100 would hold it (the database has no T sections).
  std::vector<float> tee(kProfileValueCount, 0.0f);
  tee[kPvHeight] = 10.0f, tee[kPvWidth] = 10.0f, tee[kPvWebThickness] = 1.1f;
  tee[kPvFlangeThickness] = 1.1f, tee[kPvArea] = 20.9f, tee[kPvCentroidFromTop] = 7.26f;
  tee[kPvI1] = 179.0f, tee[kPvW1Lower] = 65.3f, tee[kPvW1Upper] = 24.6f, tee[kPvI2] = 88.3f;
  tee[kPvW2Right] = 17.7f, tee[kPvWplZ] = 29.0f, tee[kPvIt] = 7.0f;
  cases.push_back({"rolled T", kSectionRolled, kShapeT, tee, {}});

  for (const Case& c : cases) {
    const float* values = c.values.empty() ? kNoProfile : c.values.data();
    BDK_Section_Values clean = c.plates, spoiled = c.plates;
    Spoil(&spoiled);
    ASSERT_EQ(Calc_BDK_Section_Values(c.type, c.shape, values, &clean), 0) << c.what;
    ASSERT_EQ(Calc_BDK_Section_Values(c.type, c.shape, values, &spoiled), 0) << c.what;
    EXPECT_EQ(std::memcmp(&clean, &spoiled, sizeof clean), 0) << c.what;
    for (int i = 0; i < kBdkSectionValueCount; ++i) {
      EXPECT_TRUE(std::isfinite(Entries(clean)[i])) << c.what << ", entry " << i;
    }
  }
}

TEST_F(Rolled_Section_Values, A_Missing_Torsion_Constant_Comes_From_The_Plates) {
  float values[kProfileValueCount];
  int shape = 0;
  Read("HE300B", values, &shape);
  values[kPvIt] = 0.0f;
  BDK_Section_Values block = {};
  ASSERT_EQ(Calc_BDK_Section_Values(kSectionRolled, shape, values, &block), 0);
  // (1/3) (2 x 300 x 19 x 19² + 262 x 11 x 11²) mm⁴
  EXPECT_NEAR(block.I_T, (2.0 * 30.0 * 1.9 * 1.9 * 1.9 + 26.2 * 1.1 * 1.1 * 1.1) / 3.0, 1e-3);

  Read("L100X10", values, &shape);
  values[kPvIt] = 0.0f;
  ASSERT_EQ(Calc_BDK_Section_Values(kSectionRolled, shape, values, &block), 0);
  EXPECT_NEAR(block.I_T, 2.0 * 10.0 * 1.0 / 3.0, 1e-5);
}

// A type or shape that has no section values, and a section whose values are no numbers,
// leave nothing of an earlier section in the block.
TEST(Calc_BDK_Section_Values, Refused_And_Degenerate_Sections_Leave_A_Cleared_Block) {
  float rolled_without_modulus[kProfileValueCount] = {};
  rolled_without_modulus[kPvHeight] = 30.0f, rolled_without_modulus[kPvWidth] = 30.0f;
  rolled_without_modulus[kPvWebThickness] = 1.1f;
  rolled_without_modulus[kPvFlangeThickness] = 1.9f, rolled_without_modulus[kPvArea] = 149.1f;
  rolled_without_modulus[kPvI1] = 25170.0f, rolled_without_modulus[kPvI2] = 8563.0f;
  const struct {
    const char* what;
    int type, shape;
    const float* values;
    BDK_Section_Values plates;
    int status;
  } cases[] = {
      {"type 0", 0, 1, kNoProfile, Plates(20, 20, 30, 1, 1, 0.6), kSectionValuesRefused},
      {"type 8", 8, 1, kNoProfile, Plates(20, 20, 30, 1, 1, 0.6), kSectionValuesRefused},
      {"type -1", -1, -1, kNoProfile, Plates(20, 20, 30, 1, 1, 0.6), kSectionValuesRefused},
      {"rolled, shape 0", 5, 0, kNoProfile, Plates(0, 0, 0, 0, 0, 0), kSectionValuesRefused},
      {"rolled, shape 5", 5, 5, kNoProfile, Plates(0, 0, 0, 0, 0, 0), kSectionValuesRefused},
      {"rolled without profile values", 5, 1, nullptr, Plates(0, 0, 0, 0, 0, 0),
       kSectionValuesRefused},
      {"welded I with the shape of a channel", 1, 3, kNoProfile, Plates(20, 20, 30, 1, 1, 0.6),
       kSectionValuesRefused},
      {"rolled I without elastic modulus", 5, 1, rolled_without_modulus,
       Plates(0, 0, 0, 0, 0, 0), kSectionValuesNotFinite},
      {"welded I of zero plates", 1, 1, kNoProfile, Plates(0, 0, 0, 0, 0, 0),
       kSectionValuesNotFinite},
  };
  for (const auto& c : cases) {
    BDK_Section_Values block = c.plates;
    Spoil(&block);
    EXPECT_EQ(Calc_BDK_Section_Values(c.type, c.shape, c.values, &block), c.status) << c.what;
    for (int i = 6; i < kBdkSectionValueCount; ++i) {
      EXPECT_EQ(Entries(block)[i], 0.0) << c.what << ", entry " << i;
    }
  }
  EXPECT_EQ(Calc_BDK_Section_Values(1, 1, kNoProfile, nullptr), kSectionValuesRefused);
}

TEST(Calc_Section_Term, Integrates_Flanges_And_Webs) {
  double T = 0.0;
  // horizontal plate at z = 3, width 4: 12 (b²/12 + z²) z = (16 + 108) 3
  Calc_Section_Term(-2.0, 2.0, 3.0, 3.0, &T);
  EXPECT_DOUBLE_EQ(T, 372.0);
  // vertical plate from z = -1 to z = 3: 3 (z1 + z2)(z1² + z2²)
  Calc_Section_Term(0.0, 0.0, -1.0, 3.0, &T);
  EXPECT_DOUBLE_EQ(T, 3.0 * 2.0 * 10.0);
}

}  // namespace
