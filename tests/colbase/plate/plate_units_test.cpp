// The welds between column and base plate and the shear key under the plate: closed forms
// worked by hand, the statuses of the designs and the limits they compare with.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "colbase/plate/column_weld_design.h"
#include "colbase/plate/shear_key_design.h"

namespace {

// HEB 300 on a plate of 3 cm, weld strength 22.8 kN/cm².
Weld_Profile_Input Heb300(double t_p = 3.0, double sigma_wRd = 22.8) {
  return {30.0, 30.0, 1.1, 1.9, 2.7, t_p, sigma_wRd};
}

// ---- column welds of a rolled I or H profile --------------------------------------------

TEST(ColumnWeldsIH, StatusesAndThicknesses) {
  // M_1 = 17 (h - t_f) · 57.3 makes the flange weld stress 17 / a_1: 0.7 fails, 0.8 passes;
  // V_2 = 17 · 41.6 does the same for the web weld.
  const double M_fail = 17.0 * 28.1 * 57.3, V_fail = 17.0 * 41.6;
  const struct {
    const char* what;
    double t_p, sigma_wRd, N, share, V_1, V_2, M_1;
    int status;
    double a_1, a_2, a_1_max, a_2_max;
  } cases[] = {
      {"no forces: no welds", 3.0, 22.8, 0, 1, 0, 0, 0, kWeld_Designed, 0.0, 0.0, 1.33, 0.77},
      {"compression with share 0", 3.0, 22.8, -1000, 0, 0, 0, 0, kWeld_Designed, 0.0, 0.0, 1.33, 0.77},
      {"compression alone, share 1", 3.0, 22.8, -1000, 1, 0, 0, 0, kWeld_Designed, 0.4, 0.2, 1.33, 0.77},
      {"shear along the web alone", 3.0, 22.8, 0, 1, 0, 100, 0, kWeld_Designed, 0.0, 0.2, 1.33, 0.77},
      {"thin plate, flange needs 0.8", 1.0, 22.8, 0, 1, 0, 0, M_fail, kWeld_First_Too_Thick, 0.8, 0.0, 0.7, 0.7},
      {"thin plate, web needs 0.8", 1.0, 22.8, 0, 1, 0, V_fail, 0, kWeld_Web_Too_Thick, 0.0, 0.8, 0.7, 0.7},
      {"thin plate, both need 0.8", 1.0, 22.8, 0, 1, 0, V_fail, M_fail, kWeld_Both_Too_Thick, 0.8, 0.8, 0.7, 0.7},
      {"no weld strength", 3.0, 0.0, -1000, 1, 0, 0, 0, kWeld_Step_Limit, -1, -1, 1.33, 0.77},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Weld_Design_Result r;
    EXPECT_EQ(Design_Welds_IH(Heb300(c.t_p, c.sigma_wRd), c.N, c.share, c.V_1, c.V_2, c.M_1, 0, &r), c.status);
    if (c.a_1 >= 0) {
      EXPECT_NEAR(r.a_1, c.a_1, 1e-12);
      EXPECT_NEAR(r.a_2, c.a_2, 1e-12);
    }
    EXPECT_NEAR(r.a_1_max, c.a_1_max, 1e-12);
    EXPECT_NEAR(r.a_2_max, c.a_2_max, 1e-12);
  }
}

TEST(ColumnWeldsIH, CompressionClosedForm) {
  // A_f = 57.3 a_1, A_w = 41.6 a_2: a_1 = 0.3 gives 1000 / 42.70 = 23.42 > 22.8, a_1 = 0.4
  // gives 1000 / 54.16 = 18.46 in flange and web; the web keeps 0.2.
  Weld_Design_Result r;
  ASSERT_EQ(Design_Welds_IH(Heb300(), -1000, 1, 0, 0, 0, 0, &r), kWeld_Designed);
  EXPECT_NEAR(r.sigma_perp_1, -1000.0 / 54.16, 1e-9);
  EXPECT_NEAR(r.sigma_v_1, 1000.0 / 54.16, 1e-9);
  EXPECT_NEAR(r.sigma_perp_2, -1000.0 / 54.16, 1e-9);
  EXPECT_NEAR(r.sigma_v_2, 1000.0 / 54.16, 1e-9);
  EXPECT_EQ(r.tau_1, 0.0);
  // half the compression: 500 / (2 · 57.3 · 0.2 + 8.32) = 16.00 settles at once
  ASSERT_EQ(Design_Welds_IH(Heb300(), -1000, 0.5, 0, 0, 0, 0, &r), kWeld_Designed);
  EXPECT_NEAR(r.a_1, 0.2, 1e-12);
  EXPECT_NEAR(r.sigma_v_1, 500.0 / 31.24, 1e-9);
  // tension is carried whole, whatever the share
  ASSERT_EQ(Design_Welds_IH(Heb300(), 1000, 0.0, 0, 0, 0, 0, &r), kWeld_Designed);
  EXPECT_NEAR(r.a_1, 0.4, 1e-12);
  EXPECT_NEAR(r.sigma_perp_1, 1000.0 / 54.16, 1e-9);
}

// ---- all-round welds -----------------------------------------------------------------------

TEST(AllRoundWelds, TubeClosedForm) {
  // D 29.85, t 0.63: A = π (15.325² - 14.925²) = 38.01 cm², 830 / 38.01 = 21.83 < 22.8 at
  // 0.4 cm, 29.21 at 0.3 cm; a_max = 0.7 · 0.63 = 0.441.
  const Weld_Tube_Input tube{29.85, 0.63, 3.0, 22.8};
  Weld_Design_Result r;
  ASSERT_EQ(Design_Weld_Tube(tube, -830, 1, 0, 0, 0, 0, &r), kWeld_Designed);
  EXPECT_NEAR(r.a_1, 0.4, 1e-12);
  EXPECT_NEAR(r.a_2, 0.4, 1e-12);
  EXPECT_NEAR(r.a_1_max, 0.441, 1e-12);
  const double A = M_PI * (15.325 * 15.325 - 14.925 * 14.925);
  EXPECT_NEAR(A, 38.01, 0.005);
  EXPECT_NEAR(r.sigma_perp_1, -830.0 / A, 1e-9);
  EXPECT_NEAR(r.sigma_v_1, 830.0 / A, 1e-9);
  EXPECT_NEAR(830.0 / (M_PI * (15.225 * 15.225 - 14.925 * 14.925)), 29.21, 0.005);
  // share 0: no compression left, the first thickness passes
  ASSERT_EQ(Design_Weld_Tube(tube, -830, 0, 0, 0, 0, 0, &r), kWeld_Designed);
  EXPECT_NEAR(r.a_1, 0.2, 1e-12);
  // a plate of 0.5 cm: a_max 0.35 < 0.4
  EXPECT_EQ(Design_Weld_Tube({29.85, 0.63, 0.5, 22.8}, -830, 1, 0, 0, 0, 0, &r), kWeld_First_Too_Thick);
  EXPECT_EQ(Design_Weld_Tube({29.85, 0.63, 3.0, 0.0}, -830, 1, 0, 0, 0, 0, &r), kWeld_Step_Limit);
}

TEST(AllRoundWelds, TubeShearAndBendingPoints) {
  // A pure shear force V: the shear point carries V S / (I a); turning V through the axes
  // changes nothing. A pure moment M: M / W at the normal-stress point.
  const Weld_Tube_Input tube{29.85, 0.63, 3.0, 1000.0};
  const double r_i = 14.925, r_o = 15.125;  // a = 0.2
  const double I = M_PI / 4 * (std::pow(r_o, 4) - std::pow(r_i, 4));
  const double S = (std::pow(r_o, 3) - std::pow(r_i, 3)) / 3;
  Weld_Design_Result along_1, along_2, bending;
  Design_Weld_Tube(tube, 0, 1, 300, 0, 0, 0, &along_1);
  Design_Weld_Tube(tube, 0, 1, 0, -300, 0, 0, &along_2);
  EXPECT_NEAR(along_1.tau_1, 300 * S / (I * 0.2), 1e-9);
  EXPECT_NEAR(along_2.tau_1, along_1.tau_1, 1e-9);
  EXPECT_NEAR(along_2.sigma_v_1, along_1.sigma_v_1, 1e-9);
  Design_Weld_Tube(tube, 0, 1, 0, 0, 3000, -4000, &bending);
  EXPECT_NEAR(bending.sigma_perp_1, 5000 / (I / r_o), 1e-9);
}

TEST(AllRoundWelds, BoxClosedForm) {
  // 20 x 20 outline: A = 2 a (b + h) = 80 a; 1000 kN give 25.0 at 0.5 cm and 20.83 at 0.6.
  const Weld_Profile_Input box{20.0, 20.0, 1.0, 1.0, 0.0, 3.0, 22.8};
  Weld_Design_Result r;
  ASSERT_EQ(Design_Weld_Box_Allround(box, -1000, 1, 0, 0, 0, 0, 1, &r), kWeld_Designed);
  EXPECT_NEAR(r.a_1, 0.6, 1e-12);
  EXPECT_NEAR(r.a_2, 0.6, 1e-12);
  EXPECT_NEAR(r.a_1_max, 0.7, 1e-12);
  EXPECT_NEAR(r.sigma_perp_1, 1000.0 / 48.0, 1e-9);
  // a shear force along one axis is carried by the two walls of that side alone
  ASSERT_EQ(Design_Weld_Box_Allround({20.0, 20.0, 1.0, 1.0, 0.0, 3.0, 1000.0}, 0, 1, 80, 0, 0, 0, 1, &r),
            kWeld_Designed);
  EXPECT_NEAR(r.tau_1, 80.0 / (2 * 0.2 * 20), 1e-9);
  EXPECT_EQ(r.tau_2, 0.0);
  EXPECT_EQ(Design_Weld_Box_Allround({20.0, 20.0, 0.5, 0.5, 0.0, 3.0, 22.8}, -1000, 1, 0, 0, 0, 0, 1, &r),
            kWeld_First_Too_Thick);
}

// ---- welds along the wall lines ------------------------------------------------------------

// One wall 10 cm long and 1 cm thick with the normal stress 10 kN/cm² at every point:
// each segment of 1 cm carries 10 kN.
struct One_Wall {
  Weld_Line_Model model{};
  Weld_Line_Stresses stresses{};
  One_Wall(double weld_kind, double t_p, double sigma_wRd) {
    model.n = 1;
    model.start[0] = 0;
    model.end[0] = 1;
    model.t[0] = 1.0;
    model.w[0] = weld_kind;
    model.y[1] = 10.0;
    model.n_p = kWeld_Points;
    model.n_s = kWeld_Positions;
    model.sigma_wRd = sigma_wRd;
    model.t_p = t_p;
    for (int k = 0; k < kWeld_Points * kWeld_Positions; ++k) stresses.sigma[k] = 10.0;
  }
};

TEST(LineWelds, FacesThicknessAndLimits) {
  const struct {
    const char* what;
    double weld_kind, t_p, sigma_wRd;
    int status;
    double a, sigma_perp;
  } cases[] = {
      {"one face, strong weld", 0.0, 3.0, 1000.0, kWeld_Designed, 0.2, 50.0},
      {"both faces halve the stress", 1.0, 3.0, 1000.0, kWeld_Designed, 0.2, 25.0},
      {"one face: 10 / a < 22.8", 0.0, 3.0, 22.8, kWeld_Designed, 0.5, 20.0},
      {"both faces: 5 / a < 22.8", 1.0, 3.0, 22.8, kWeld_Designed, 0.3, 5.0 / 0.3},
      {"weld kind near 1 is one face", 0.999, 3.0, 1000.0, kWeld_Designed, 0.2, 50.0},
      {"thin plate: 0.5 > 0.7 · 0.5", 0.0, 0.5, 22.8, kWeld_First_Too_Thick, 0.5, 20.0},
      {"no weld strength", 0.0, 3.0, 0.0, kWeld_Step_Limit, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    One_Wall wall(c.weld_kind, c.t_p, c.sigma_wRd);
    Weld_Line_Result r;
    EXPECT_EQ(Design_Welds_Lines(wall.model, wall.stresses, &r), c.status);
    if (c.a < 0) continue;
    EXPECT_NEAR(r.a[0], c.a, 1e-12);
    EXPECT_NEAR(r.sigma_perp[0], c.sigma_perp, 1e-9);
    EXPECT_NEAR(r.sigma_v[0], c.sigma_perp, 1e-9);
    EXPECT_NEAR(r.a_max[0], 0.7 * std::fmin(1.0, c.t_p), 1e-12);
  }
}

TEST(LineWelds, GoverningSegmentAndEmptyLines) {
  // The stress rises along the wall; the last segment (mean 0.5 (9 + 10) = 9.5 kN) governs the
  // thickness, and the shear stress keeps its sign.
  One_Wall wall(0.0, 3.0, 22.8);
  for (int j = 0; j < kWeld_Points; ++j)
    for (int k = 0; k < kWeld_Positions; ++k) {
      wall.stresses.sigma[j * kWeld_Positions + k] = j;
      wall.stresses.tau[j * kWeld_Positions + k] = -0.5 * j;
    }
  // a second line whose nodes coincide carries nothing
  wall.model.n = 2;
  wall.model.start[1] = 1;
  wall.model.end[1] = 1;
  wall.model.t[1] = 1.0;
  Weld_Line_Result r;
  ASSERT_EQ(Design_Welds_Lines(wall.model, wall.stresses, &r), kWeld_Designed);
  // 9.5 / a and 4.75 / a: sigma_v = 10.62 / a < 22.8 from a = 0.5
  EXPECT_NEAR(r.a[0], 0.5, 1e-12);
  EXPECT_NEAR(r.sigma_perp[0], 19.0, 1e-9);
  EXPECT_NEAR(r.tau[0], -9.5, 1e-9);
  EXPECT_EQ(r.a[1], 0.0);
  EXPECT_EQ(r.sigma_v[1], 0.0);
  EXPECT_NEAR(r.a_max[1], 0.7, 1e-12);
}

// ---- shear key ---------------------------------------------------------------------------

const Shear_Key_Section kHeb300Key{kShear_Key_I_Family, 30.0, 30.0, 1.1, 1.9, 25170.0, 8563.0, 2.7};

// S235 key (f_y,d 21.8), weld 20.7, concrete 1.3, grout and pedestal e.
Shear_Key_Input Key(const char* name, double l, double e) {
  Shear_Key_Input in{};
  snprintf(in.name, sizeof in.name, "%s", name);
  in.l = l;
  in.f_yd = 21.8;
  in.tau_Rd = 21.8 / std::sqrt(3.0);
  in.sigma_wRd = 20.7;
  in.zul_sigma_B = 1.3;
  in.e = e;
  in.t_p = 3.0;
  return in;
}

bool All_Zero(const Shear_Key_Result& r) {
  const Shear_Key_Result zero{};
  return std::memcmp(&r, &zero, sizeof r) == 0;
}

class ShearKeyProfiles : public ::testing::Test {
 protected:
  void SetUp() override { setenv("DATA", ZORB_BUILD_DIR "/data", 1); }
};

TEST_F(ShearKeyProfiles, FamiliesOfTheProfileFile) {
  const struct {
    const char* name;
    int status;
  } cases[] = {
      {"HE300B", kShear_Key_Met},       {"IPE300", kShear_Key_Met},
      {"HD260X54.1", kShear_Key_Met},   {"MSH100X100X10.0", kShear_Key_Met},
      {"U100", kShear_Key_Unknown_Profile}, {"L100X8", kShear_Key_Unknown_Profile},
      {"R21.3X2.6", kShear_Key_Unknown_Profile}, {"HE301B", kShear_Key_Unknown_Profile},
      {"", kShear_Key_Unknown_Profile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Shear_Key_Result r;
    r.l = 99;
    EXPECT_EQ(Design_Shear_Key(Key(c.name, 0, 2.0), 0, 0, &r), c.status);
    if (c.status == kShear_Key_Unknown_Profile) {
      EXPECT_TRUE(All_Zero(r));
    } else {
      // no horizontal force: the first length e + 5 meets every check with a = 0.2
      EXPECT_EQ(r.l, 7.0);
      EXPECT_NEAR(r.a, 0.2, 1e-12);
      EXPECT_EQ(r.sigma_v, 0.0);
      EXPECT_EQ(r.sigma_v_w_1, 0.0);
    }
  }
}

TEST_F(ShearKeyProfiles, ValuesOfTheProfileFile) {
  // The design reads h, b, t_w, t_f, I_y, I_z and r of the file: HE300B with 300 kN along its
  // flanges gives the same result as the section given by hand.
  Shear_Key_Result from_file, by_hand;
  ASSERT_EQ(Design_Shear_Key(Key("HE300B", 0, 2.0), 300, 40, &from_file),
            Design_Shear_Key_Section(Key("HE300B", 0, 2.0), kHeb300Key, 300, 40, &by_hand));
  EXPECT_NEAR(from_file.l, by_hand.l, 1e-9);
  EXPECT_NEAR(from_file.sigma_v, by_hand.sigma_v, 1e-4);
  EXPECT_NEAR(from_file.a, by_hand.a, 1e-12);
}

TEST(ShearKeyNames, FirstLetterInEitherCase) {
  const struct {
    const char* name;
    Shear_Key_Family family;
  } cases[] = {
      {"HE300B", kShear_Key_I_Family}, {"he300b", kShear_Key_I_Family}, {"IPE300", kShear_Key_I_Family},
      {"ipe300", kShear_Key_I_Family}, {"DIL30", kShear_Key_I_Family},  {"dil30", kShear_Key_I_Family},
      {"MSH100X100X10", kShear_Key_Hollow_Family}, {"msh100", kShear_Key_Hollow_Family},
      {"U100", kShear_Key_No_Family},  {"L100X100X10", kShear_Key_No_Family}, {"R21.3X2.6", kShear_Key_No_Family},
      {" HE300B", kShear_Key_No_Family}, {"", kShear_Key_No_Family},
  };
  for (const auto& c : cases) EXPECT_EQ(Shear_Key_Family_Of_Name(c.name), c.family) << c.name;
  Shear_Key_Section none = kHeb300Key;
  none.family = kShear_Key_No_Family;
  Shear_Key_Result r;
  EXPECT_EQ(Design_Shear_Key_Section(Key("U100", 0, 2.0), none, 100, 0, &r), kShear_Key_Unknown_Profile);
  EXPECT_TRUE(All_Zero(r));
}

TEST(ShearKey, GivenLengthsAndTheirStatuses) {
  const struct {
    const char* what;
    double l, e, V_1, V_2;
    int status;
  } cases[] = {
      {"e = l = 2.0", 2.0, 2.0, 100, 0, kShear_Key_Too_Short},
      {"l shorter than e", 1.0, 2.0, 100, 0, kShear_Key_Too_Short},
      {"long enough", 20.0, 2.0, 100, 50, kShear_Key_Met},
      // 300 kN on 26.2 cm x 5 cm: 2.29 > 1.3
      {"bearing pressure too high", 7.0, 2.0, 300, 0, kShear_Key_Not_Met},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Shear_Key_Result r;
    EXPECT_EQ(Design_Shear_Key_Section(Key("HE300B", c.l, c.e), kHeb300Key, c.V_1, c.V_2, &r), c.status);
    EXPECT_EQ(r.l, c.l);
    if (c.status == kShear_Key_Too_Short) {
      Shear_Key_Result only_l{};
      only_l.l = c.l;
      EXPECT_EQ(std::memcmp(&r, &only_l, sizeof r), 0);
    }
  }
}

TEST(ShearKey, DesignedLengthIsTheShortestInWholeCentimetres) {
  const struct {
    double e, V_1, V_2;
  } cases[] = {{2.5, 300, 0}, {2.5, 0, 300}, {0.0, 200, 200}, {7.3, 400, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "e " << c.e << " V " << c.V_1 << " " << c.V_2);
    Shear_Key_Result r;
    ASSERT_EQ(Design_Shear_Key_Section(Key("HE300B", 0, c.e), kHeb300Key, c.V_1, c.V_2, &r), kShear_Key_Met);
    const double found = r.l, embedded = found - c.e;
    EXPECT_GT(embedded, 5.0);  // these forces need more than the first length
    EXPECT_NEAR(embedded, std::round(embedded), 1e-9);
    // the length found passes as a given length, one centimetre less does not
    EXPECT_EQ(Design_Shear_Key_Section(Key("HE300B", found, c.e), kHeb300Key, c.V_1, c.V_2, &r), kShear_Key_Met);
    EXPECT_EQ(Design_Shear_Key_Section(Key("HE300B", found - 1.0, c.e), kHeb300Key, c.V_1, c.V_2, &r),
              kShear_Key_Not_Met);
  }
  // bearing alone decides 300 kN across the web: 300 / (26.2 · 1.3) = 8.81 → 9 cm embedded
  Shear_Key_Result r;
  Design_Shear_Key_Section(Key("HE300B", 0, 2.5), kHeb300Key, 300, 0, &r);
  EXPECT_EQ(r.l, 11.5);
  EXPECT_NEAR(r.sigma_Bx, 300.0 / (26.2 * 9.0), 1e-12);
  EXPECT_NEAR(r.M_z, 300.0 * (2.5 + 4.5), 1e-9);
}

TEST(ShearKey, NoLengthFound) {
  // 5000 kN along the flanges: the connection section fails long before the bearing passes.
  Shear_Key_Result r;
  EXPECT_EQ(Design_Shear_Key_Section(Key("HE300B", 0, 2.0), kHeb300Key, 5000, 0, &r), kShear_Key_No_Length);
  EXPECT_GT(r.l, kShear_Key_Length_Limit);
}

TEST(ShearKey, EqualLimits) {
  // Bearing exactly at zul sigma_B passes: 131 kN on 26.2 cm x 10 cm is 0.5 kN/cm².
  Shear_Key_Input in = Key("HE300B", 12.0, 2.0);
  in.zul_sigma_B = 0.5;
  Shear_Key_Result r;
  EXPECT_EQ(Design_Shear_Key_Section(in, kHeb300Key, 131, 0, &r), kShear_Key_Met);
  EXPECT_EQ(r.sigma_Bx, 0.5);
  in.zul_sigma_B = std::nextafter(0.5, 0.0);
  EXPECT_EQ(Design_Shear_Key_Section(in, kHeb300Key, 131, 0, &r), kShear_Key_Not_Met);
  // A weld stress exactly at sigma_w,R,d does not settle the step: 83.2 kN along the web give
  // tau_w = 83.2 / (2 · 0.2 · 20.8) = 10 at a = 0.2.
  in = Key("HE300B", 40.0, 0.0);
  in.sigma_wRd = 83.2 / (2.0 * 0.2 * (30.0 - 2.0 * 1.9 - 2.0 * 2.7));
  EXPECT_EQ(Design_Shear_Key_Section(in, kHeb300Key, 0, 83.2, &r), kShear_Key_Met);
  EXPECT_NEAR(r.a, 0.3, 1e-12);
  in.sigma_wRd = std::nextafter(in.sigma_wRd, 100.0);
  EXPECT_EQ(Design_Shear_Key_Section(in, kHeb300Key, 0, 83.2, &r), kShear_Key_Met);
  EXPECT_NEAR(r.a, 0.2, 1e-12);
}

TEST(ShearKey, FlangeComparisonStressWithThreeTauSquared) {
  // V_1 = 600, V_2 = 50 kN on 10 cm: m_Fl = 0.1667 · 11.75² / 2 = 11.51 kNcm/cm,
  // sigma_Fl = 11.51 / (1.9² / 6) = 19.12, tau_Fl = -600 · 313.7 / (8563 · 1.9) = -11.57;
  // sqrt(sigma² + 2 tau²) = 25.16 passes f_y,d = 26.4, sqrt(sigma² + 3 tau²) = 27.70 does not.
  Shear_Key_Input in = Key("HE300B", 10.0, 0.0);
  in.f_yd = 26.4;
  in.tau_Rd = 26.4 / std::sqrt(3.0);
  in.sigma_wRd = 30.0;
  in.zul_sigma_B = 3.0;
  Shear_Key_Result r;
  EXPECT_EQ(Design_Shear_Key_Section(in, kHeb300Key, 600, 50, &r), kShear_Key_Not_Met);
  EXPECT_NEAR(r.m_Fl, 11.505, 0.001);
  EXPECT_NEAR(r.sigma_Fl, 19.12, 0.005);
  EXPECT_NEAR(r.tau_Fl, -11.57, 0.005);
  EXPECT_NEAR(r.sigma_v_Fl, 27.70, 0.005);
  in.f_yd = 28.0;
  in.tau_Rd = 28.0 / std::sqrt(3.0);
  EXPECT_EQ(Design_Shear_Key_Section(in, kHeb300Key, 600, 50, &r), kShear_Key_Met);
}

TEST(ShearKey, WeldPastItsMaximum) {
  // A plate of 0.4 cm allows 0.28 cm; 300 kN along the web give tau_w = 300 / (2 · 20.8 a):
  // 24.0 at 0.3 cm, 18.0 at 0.4 cm. The weld settles past its maximum, every check is met.
  Shear_Key_Input in = Key("HE300B", 60.0, 0.0);
  in.t_p = 0.4;
  in.zul_sigma_B = 3.0;
  Shear_Key_Result r;
  EXPECT_EQ(Design_Shear_Key_Section(in, kHeb300Key, 0, 300, &r), kShear_Key_Weld_Too_Thick);
  EXPECT_NEAR(r.a_max, 0.28, 1e-12);
  EXPECT_NEAR(r.a, 0.4, 1e-12);
  EXPECT_NEAR(r.tau_w_2, 300.0 / (2 * 0.4 * 20.8), 1e-9);
}

TEST(ShearKey, HollowSectionStressPoints) {
  // 20 x 10 box of 1 cm walls (I_y = (10 · 20³ - 8 · 18³) / 12, I_z = (20 · 10³ - 18 · 8³) / 12),
  // only V_1 = 100 kN along y: the side walls bear on the full height h = 20 cm.
  const double I_z = (20.0 * 1000.0 - 18.0 * 512.0) / 12.0;
  const Shear_Key_Section box{kShear_Key_Hollow_Family, 20.0, 10.0, 1.0, 1.0, (10.0 * 8000.0 - 8.0 * 5832.0) / 12.0,
                              I_z, 0.0};
  Shear_Key_Input in = Key("MSH200X100X10", 12.0, 2.0);
  in.zul_sigma_B = 3.0;
  Shear_Key_Result r;
  ASSERT_EQ(Design_Shear_Key_Section(in, box, 100, 0, &r), kShear_Key_Met);
  EXPECT_NEAR(r.sigma_Bx, 100.0 / (20.0 * 10.0), 1e-12);
  EXPECT_NEAR(r.M_z, 100.0 * (2.0 + 5.0), 1e-9);
  EXPECT_EQ(r.m_Fl, 0.0);
  // the largest normal stress at y = ±b/2: M_z / I_z · 5
  EXPECT_NEAR(std::fabs(r.sigma), 700.0 / I_z * 5.0, 1e-9);
  // the largest shear stress at the middle of a flange wall: V_1 s_4 / (I_z t_f),
  // s_4 = ((b/2 - t_w)² t_f + t_w h (b - t_w)/2) / 2 = 53
  EXPECT_NEAR(std::fabs(r.tau), 100.0 * 53.0 / I_z, 1e-9);
  // the weld: tau_w,1 = 0.5 V_1 / (a b) = 25 at 0.2 cm, 16.7 at 0.3 cm; the second group
  // |M_z / (b - t_w)| / (a h)
  EXPECT_NEAR(r.a, 0.3, 1e-12);
  EXPECT_NEAR(r.sigma_w_2, 700.0 / 9.0 / (0.3 * 20.0), 1e-9);
}

TEST(ShearKey, FailureTextsForKeysThatCarryNothing) {
  const struct {
    int status, has_texts;
  } cases[] = {{kShear_Key_Unknown_Profile, 1}, {kShear_Key_Too_Short, 1}, {kShear_Key_No_Length, 1},
               {kShear_Key_Met, 0},           {kShear_Key_Not_Met, 0},   {kShear_Key_Weld_Too_Thick, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    Shear_Key_Failure_Texts texts;
    ASSERT_EQ(Get_Shear_Key_Failure_Texts(c.status, &texts), c.has_texts);
    if (!c.has_texts) {
      EXPECT_EQ(texts.bold_lines, nullptr);
      continue;
    }
    // a bold line, and a problem line that names the combination
    EXPECT_NE(std::string(texts.bold_lines).find("\xCE" "b"), std::string::npos);
    char line[200];
    snprintf(line, sizeof line, texts.problem_format, 3);
    EXPECT_EQ(std::string(line).rfind("  LK 3: ", 0), 0u) << line;
    EXPECT_EQ(std::string(line).back(), '\n');
  }
}

}  // namespace
