// The formulas the builder uses where a table lacks a value, checked against the rows of the
// public tables that give the value.
#include "tools/section_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace {

const std::string kSections = std::string(ZORB_SOURCE_DIR) + "/data/sections/";

// The table of `file` with a lookup of its cells as numbers (NaN when empty).
struct Table {
  Section_Table t;
  std::map<std::string, size_t> index;
  explicit Table(const char* file) {
    std::string error;
    EXPECT_EQ(Read_Section_Table(kSections + file, &t, &error), 0) << error;
    for (size_t i = 0; i < t.columns.size(); ++i) index[t.columns[i]] = i;
  }
  double Get(size_t row, const char* column) const {
    auto it = index.find(column);
    if (it == index.end() || t.rows[row][it->second].empty()) return NAN;
    return strtod(t.rows[row][it->second].c_str(), nullptr);
  }
  double Cm(size_t row, const char* column) const { return 0.1 * Get(row, column); }
  const std::string& Name(size_t row) const { return t.rows[row][0]; }
  const std::string& Source(size_t row) const { return t.rows[row].back(); }
};

// Expects computed within `tolerance` (relative) of the table value, when the table has one.
void Expect_Close(double computed, double table, double tolerance, const std::string& what) {
  if (std::isnan(table)) return;
  EXPECT_NEAR(computed / table, 1.0, tolerance) << what << ": " << computed << " / " << table;
}

TEST(SectionValues, ParallelFlangeIAgainstTheTables) {
  for (const char* file : {"ipe.csv", "ipea.csv", "ipeo.csv", "hea.csv", "heb.csv", "hem.csv",
                           "heaa.csv", "hl.csv"}) {
    Table t(file);
    for (size_t i = 0; i < t.t.rows.size(); ++i) {
      const std::string n = t.Name(i);
      I_Section_Values v = Calc_I_Section_Values(t.Cm(i, "h_mm"), t.Cm(i, "b_mm"),
                                                 t.Cm(i, "tw_mm"), t.Cm(i, "tf_mm"), t.Cm(i, "r_mm"));
      Expect_Close(v.A, t.Get(i, "A_cm2"), 0.01, n + " A");
      Expect_Close(v.Iy, t.Get(i, "Iy_cm4"), 0.01, n + " Iy");
      Expect_Close(v.Iz, t.Get(i, "Iz_cm4"), 0.01, n + " Iz");
      Expect_Close(v.Wply, t.Get(i, "Wply_cm3"), 0.01, n + " Wply");
      Expect_Close(v.Wplz, t.Get(i, "Wplz_cm3"), 0.01, n + " Wplz");
      Expect_Close(v.Iw, t.Get(i, "Iw_cm6"), 0.05, n + " Iw");
      if (t.Source(i) == "xc-arcelor") Expect_Close(v.It, t.Get(i, "It_cm4"), 0.05, n + " It");
    }
  }
}

TEST(SectionValues, SlopedFlangesAgainstTheTables) {
  Table i_table("i.csv");
  for (size_t i = 0; i < i_table.t.rows.size(); ++i) {
    const Table& t = i_table;
    Central_Values c = Get_Central_Values(Calc_Sloped_I_Moments(
        t.Cm(i, "h_mm"), t.Cm(i, "b_mm"), t.Cm(i, "tw_mm"), t.Cm(i, "tf_mm"), t.Cm(i, "r1_mm"),
        t.Cm(i, "r2_mm")));
    Expect_Close(c.A, t.Get(i, "A_cm2"), 0.01, t.Name(i) + " A");
    Expect_Close(c.Iy, t.Get(i, "Iy_cm4"), 0.01, t.Name(i) + " Iy");
    Expect_Close(c.Iz, t.Get(i, "Iz_cm4"), 0.015, t.Name(i) + " Iz");
    EXPECT_NEAR(c.yc, -t.Cm(i, "b_mm") / 2, 1e-9);  // doubly symmetric
  }
  Table u_table("u.csv");
  for (size_t i = 0; i < u_table.t.rows.size(); ++i) {
    const Table& t = u_table;
    const double h = t.Cm(i, "h_mm");
    Central_Values c = Get_Central_Values(Calc_Channel_Moments(
        h, t.Cm(i, "b_mm"), t.Cm(i, "tw_mm"), t.Cm(i, "tf_mm"), t.Cm(i, "r1_mm"), t.Cm(i, "r2_mm"),
        Get_Channel_Flange_Slope(h)));
    Expect_Close(c.A, t.Get(i, "A_cm2"), 0.015, t.Name(i) + " A");
    Expect_Close(-c.yc, t.Get(i, "ys_cm"), 0.025, t.Name(i) + " ys");
    Expect_Close(c.Iy, t.Get(i, "Iy_cm4"), 0.015, t.Name(i) + " Iy");
    Expect_Close(c.Iz, t.Get(i, "Iz_cm4"), 0.025, t.Name(i) + " Iz");
  }
  Table upe("upe.csv");
  for (size_t i = 0; i < upe.t.rows.size(); ++i) {
    Central_Values c = Get_Central_Values(
        Calc_Channel_Moments(upe.Cm(i, "h_mm"), upe.Cm(i, "b_mm"), upe.Cm(i, "tw_mm"),
                             upe.Cm(i, "tf_mm"), upe.Cm(i, "r_mm"), 0.0, 0.0));
    Expect_Close(c.A, upe.Get(i, "A_cm2"), 0.015, upe.Name(i) + " A");
    Expect_Close(c.Iy, upe.Get(i, "Iy_cm4"), 0.015, upe.Name(i) + " Iy");
    Expect_Close(c.Iz, upe.Get(i, "Iz_cm4"), 0.03, upe.Name(i) + " Iz");
  }
}

// The angles the tables give only by their dimensions are computed exactly with their radii:
// the rows with values show that this agrees with the tables, axes and centroid distances
// included.
TEST(SectionValues, AnglesAgainstTheTables) {
  Table equal("l_equal.csv");
  for (size_t i = 0; i < equal.t.rows.size(); ++i) {
    const Table& t = equal;
    const double h = t.Cm(i, "h_mm");
    Central_Values c = Get_Central_Values(
        Calc_Angle_Moments(h, h, t.Cm(i, "t_mm"), t.Cm(i, "r1_mm"), t.Cm(i, "r2_mm")));
    const std::string n = t.Name(i);
    Expect_Close(c.A, t.Get(i, "A_cm2"), 0.015, n + " A");
    Expect_Close(-c.zc, t.Get(i, "e_cm"), 0.015, n + " e");
    EXPECT_NEAR(c.yc, c.zc, 1e-9) << n;
    Expect_Close(c.Iy, t.Get(i, "Iy_cm4"), 0.04, n + " Iy");
    Expect_Close(std::fmax(c.I1, c.I2), t.Get(i, "Iu_cm4"), 0.02, n + " Iu");
    Expect_Close(std::fmin(c.I1, c.I2), t.Get(i, "Iv_cm4"), 0.03, n + " Iv");
  }
  Table unequal("l_unequal.csv");
  int checked = 0;
  for (size_t i = 0; i < unequal.t.rows.size(); ++i) {
    const Table& t = unequal;
    if (std::isnan(t.Get(i, "A_cm2"))) continue;
    ++checked;
    Central_Values c = Get_Central_Values(Calc_Angle_Moments(
        t.Cm(i, "h_mm"), t.Cm(i, "b_mm"), t.Cm(i, "t_mm"), t.Cm(i, "r1_mm"), t.Cm(i, "r2_mm")));
    const std::string n = t.Name(i);
    Expect_Close(c.A, t.Get(i, "A_cm2"), 0.01, n + " A");
    Expect_Close(-c.zc, t.Get(i, "ey_cm"), 0.01, n + " ey (along the first leg)");
    Expect_Close(-c.yc, t.Get(i, "ez_cm"), 0.01, n + " ez");
    Expect_Close(c.Iy, t.Get(i, "Iy_cm4"), 0.01, n + " Iy");
    Expect_Close(c.Iz, t.Get(i, "Iz_cm4"), 0.01, n + " Iz");
    Expect_Close(c.I1, t.Get(i, "Iu_cm4"), 0.01, n + " Iu is axis 1");
    Expect_Close(c.I2, t.Get(i, "Iv_cm4"), 0.015, n + " Iv");
    Expect_Close(std::tan(c.alpha), t.Get(i, "tan_alpha"), 0.015, n + " tan alpha");
  }
  EXPECT_GT(checked, 50);
}

TEST(SectionValues, PrincipalModuliOfAnAngle) {
  // L100X10 with e = 2.82 cm: axis 1 is the symmetry axis at 45 degrees; the heel and the two
  // toes are the extreme points.
  double y[6], z[6];
  Get_Angle_Outline(10.0, 10.0, 1.0, y, z);
  const double e = 2.82, Iu = 280.0, Iv = 73.0;
  const double pi = 3.14159265358979323846;
  Principal_Moduli w = Get_Principal_Moduli(-e, -e, pi / 4, Iu, Iv, y, z, 6);
  // Across axis 1 (the symmetry axis) the toes lie 10/√2 = 7.07 cm away on either side.
  EXPECT_NEAR(w.w1_lower, Iu / (10.0 / std::sqrt(2.0)), 1e-9);
  EXPECT_NEAR(w.w1_upper, Iu / (10.0 / std::sqrt(2.0)), 1e-9);
  // Along axis 1 the heel lies e√2 from the centroid, the toes' inner corners (11 - 2e)/√2.
  EXPECT_NEAR(w.w2_right, Iv / (e * std::sqrt(2.0)), 1e-9);
  EXPECT_NEAR(w.w2_left, Iv / ((11.0 - 2.0 * e) / std::sqrt(2.0)), 1e-9);
}

TEST(SectionValues, RecordsOfSingleRows) {
  Section_Table t;
  t.file = "l_equal.csv";
  t.columns = {"name", "h_mm", "b_mm", "t_mm", "r1_mm", "r2_mm", "A_cm2"};
  t.rows = {{"L100X10", "100", "100", "10", "12", "6", ""}};
  Profile_Record r;
  std::string error;
  ASSERT_EQ(Fill_Profile_Record(t, 0, *Find_Section_Layout("l_equal.csv"), &r, &error), 0) << error;
  EXPECT_EQ(std::string(r.name, 16), "L100X10         ");
  EXPECT_EQ(std::string(r.code, 4), "LG L");
  EXPECT_NEAR(r.values[kPvArea], 19.15, 0.05);      // computed: the table row has no A
  EXPECT_FLOAT_EQ(r.values[kPvTanAlpha], 1.0f);
  EXPECT_FLOAT_EQ(r.values[kPvGauge1], 6.1f);       // (10 + 12 + 100) / 2 mm
  EXPECT_FLOAT_EQ(r.values[kPvGauge3], 6.1f);
  EXPECT_FLOAT_EQ(r.values[kPvGauge2], 0.0f);
  EXPECT_FLOAT_EQ(r.values[kPvIt], 19.0f / 3.0f);  // t³ (h + b - t) / 3, t = 1 cm

  t.rows = {{"l100x10", "100", "100", "10", "12", "6", ""}};
  EXPECT_EQ(Fill_Profile_Record(t, 0, *Find_Section_Layout("l_equal.csv"), &r, &error), 1);
  EXPECT_NE(error.find("l100x10"), std::string::npos) << error;
  t.rows = {{"L100X10", "100", "100", "", "12", "6", ""}};
  EXPECT_EQ(Fill_Profile_Record(t, 0, *Find_Section_Layout("l_equal.csv"), &r, &error), 1);
  EXPECT_NE(error.find("L100X10"), std::string::npos) << error;
  EXPECT_EQ(Find_Section_Layout("t.csv"), nullptr);
}

TEST(SectionValues, BoxWarpingConstant) {
  Section_Table t;
  t.file = "shs_rhs.csv";
  t.columns = {"name", "h_mm", "b_mm", "t_mm", "A_cm2", "Iy_cm4", "Iz_cm4", "Wply_cm3", "Wplz_cm3", "It_cm4"};
  t.rows = {{"MSH100X100X10.0", "100", "100", "10.0", "34.9", "462", "462", "102", "102", "790"},
            {"MSH200X100X10.0", "200", "100", "10.0", "54.9", "2664", "875", "347", "203", "2098"}};
  const Section_Layout& layout = *Find_Section_Layout("shs_rhs.csv");
  Profile_Record square, oblong;
  std::string error;
  ASSERT_EQ(Fill_Profile_Record(t, 0, layout, &square, &error), 0) << error;
  ASSERT_EQ(Fill_Profile_Record(t, 1, layout, &oblong, &error), 0) << error;
  EXPECT_FLOAT_EQ(square.values[kPvIw], 0.0f);
  // b' = 9, h' = 19 cm, t = 1 cm: 81 · 361 · 100 / (24 · 28)
  EXPECT_NEAR(oblong.values[kPvIw], 81.0 * 361.0 * 100.0 / (24.0 * 28.0), 0.1);
  EXPECT_FLOAT_EQ(oblong.values[kPvRootRadius], 1.0f);
  EXPECT_FLOAT_EQ(oblong.values[kPvW1Lower], 2664.0f / 10.0f);
  EXPECT_FLOAT_EQ(oblong.values[kPvW2Left], 875.0f / 5.0f);
}

}  // namespace

// The half of an IPE 300 (h 300, b 150, t_w 7.1, t_f 10.7, r 15 mm) worked by hand: flange,
// web and the two root fillets, heights u above the flange's outer face, in cm.
TEST(SectionValues, HalfIpe300ByHand) {
  const double h = 30.0, b = 15.0, tw = 0.71, tf = 1.07, r = 1.5, pi = std::acos(-1.0);
  const double ht = h / 2.0;  // 15 cm
  // One fillet (a spandrel): area (1 - π/4) r², first and second moment about the flange's
  // inner face r³ (5/6 - π/4) and r⁴ (1 - 5π/16).
  const double As = (1.0 - pi / 4.0) * r * r;           // 0.48285 cm²
  const double Ss = (5.0 / 6.0 - pi / 4.0) * r * r * r;  // 0.16178 cm³
  const double Is = (1.0 - 5.0 * pi / 16.0) * r * r * r * r;
  // A = b t_f + t_w (h/2 - t_f) + 2 A_s = 16.05 + 9.8903 + 0.9657 = 26.906 cm²
  const double A = b * tf + tw * (ht - tf) + 2.0 * As;
  EXPECT_NEAR(A, 26.906, 0.001);
  // S_0 = b t_f²/2 + t_w (h/2 - t_f)(h/2 + t_f)/2 + 2 (A_s t_f + S_s) = 89.412 cm³, u_c = 3.3231 cm
  const double S0 = b * tf * tf / 2.0 + tw * (ht - tf) * (ht + tf) / 2.0 + 2.0 * (As * tf + Ss);
  const double uc = S0 / A;
  EXPECT_NEAR(uc, 3.3231, 0.0005);
  // I_0 = b t_f³/3 + t_w (h³/8 - t_f³)/3 + 2 (A_s t_f² + 2 S_s t_f + I_s); I_y = I_0 - A u_c² = 509.4
  const double I0 = b * tf * tf * tf / 3.0 + tw * (ht * ht * ht - tf * tf * tf) / 3.0 +
                    2.0 * (As * tf * tf + 2.0 * Ss * tf + Is);
  const double Iy = I0 - A * uc * uc;
  EXPECT_NEAR(Iy, 509.4, 0.1);
  // The axis that halves the area lies in the flange: u_p = A / (2 b) = 0.8969 cm;
  // W_pl,y = b u_p²/2 + b (t_f - u_p)²/2 + t_w ((h/2 - u_p)² - (t_f - u_p)²)/2
  //          + 2 (A_s (t_f - u_p) + S_s) = 77.35 cm³
  const double up = A / (2.0 * b);
  const double Wpl = b * up * up / 2.0 + b * (tf - up) * (tf - up) / 2.0 +
                     tw * ((ht - up) * (ht - up) - (tf - up) * (tf - up)) / 2.0 +
                     2.0 * (As * (tf - up) + Ss);
  EXPECT_NEAR(Wpl, 77.35, 0.01);

  Profile_Record full{};
  memcpy(full.name, "IPE300          ", 16);
  full.values[kPvHeight] = 30.0f;
  full.values[kPvWidth] = 15.0f;
  full.values[kPvWebThickness] = 0.71f;
  full.values[kPvFlangeThickness] = 1.07f;
  full.values[kPvRootRadius] = 1.5f;
  full.values[kPvWplZ] = 125.2f;
  full.values[kPvIt] = 20.12f;
  Profile_Record half;
  std::string error;
  ASSERT_EQ(Fill_Half_I_Record(full, false, &half, &error), 0) << error;
  EXPECT_EQ(std::string(half.name, 16), "1/2IPE300       ");
  EXPECT_EQ(std::string(half.code, 4), "1/2T");
  const float* v = half.values;
  EXPECT_NEAR(v[kPvHeight], 15.0, 1e-5);
  EXPECT_NEAR(v[kPvArea] / A, 1.0, 1e-5);
  EXPECT_NEAR(v[kPvCentroidFromTop] / (ht - uc), 1.0, 1e-5);  // below the stem tip
  EXPECT_NEAR(v[kPvIy] / Iy, 1.0, 1e-5);
  EXPECT_NEAR(v[kPvW1Lower] / (Iy / uc), 1.0, 1e-5);          // the flange side
  EXPECT_NEAR(v[kPvW1Upper] / (Iy / (ht - uc)), 1.0, 1e-5);   // the stem tip
  EXPECT_NEAR(v[kPvWplY] / Wpl, 1.0, 1e-5);
  EXPECT_NEAR(v[kPvWplZ], 62.6, 1e-4);  // half the full section's: the minor axis splits evenly
  EXPECT_NEAR(v[kPvIt], 10.06, 1e-4);
  EXPECT_EQ(v[kPvIw], 0.0f);
}

// Against statics of the full sections of the tables: the half has half the area and half I_z,
// and its centroid lies W_pl,y / A from the cut (the first moment of a half of a doubly
// symmetric section about its axis is W_pl,y / 2), for parallel and sloped flanges.
TEST(SectionValues, HalfSectionsAgainstTheirFullSections) {
  for (const char* file : {"ipe.csv", "hea.csv", "heb.csv", "hem.csv", "i.csv"}) {
    Section_Table table;
    std::string error;
    ASSERT_EQ(Read_Section_Table(kSections + file, &table, &error), 0) << error;
    const Section_Layout* layout = Find_Section_Layout(file);
    ASSERT_TRUE(Has_Half_Sections(file));
    Table t(file);
    for (size_t i = 0; i < table.rows.size(); ++i) {
      Profile_Record full, half;
      ASSERT_EQ(Fill_Profile_Record(table, i, *layout, &full, &error), 0) << error;
      ASSERT_EQ(Fill_Half_I_Record(full, layout->kind == kKindISloped, &half, &error), 0) << error;
      const std::string n = t.Name(i);
      const double A = t.Get(i, "A_cm2"), Iz = t.Get(i, "Iz_cm4"), Wply = t.Get(i, "Wply_cm3");
      Expect_Close(half.values[kPvArea], A / 2.0, 0.01, n + " A/2");
      Expect_Close(half.values[kPvIz], Iz / 2.0, 0.015, n + " Iz/2");
      Expect_Close(half.values[kPvCentroidFromTop], Wply / A, 0.01, n + " e");
    }
  }
  EXPECT_FALSE(Has_Half_Sections("hl.csv"));
}
