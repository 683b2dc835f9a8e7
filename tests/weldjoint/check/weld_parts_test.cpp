// The pieces of the weld check: plate girder and rolled-profile values, static moments, the
// polygon utilities, the weld group of the open profiles and the torsion factors of flat steel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "tests/weldjoint/check/weld_check_fixture.h"
#include "weldjoint/check/flat_welds.h"
#include "weldjoint/check/open_profile_welds.h"
#include "weldjoint/check/polygon_section.h"
#include "weldjoint/check/profile_values.h"
#include "weldjoint/check/round_welds.h"

namespace {

// Plate girder 400 x 180 x 14 x 8 mm.
TEST(Weld_Profile_Values, PlateGirderClosedForms) {
  Plate_Girder_Values_27 v{};
  Calc_Plate_Girder_Values(180, 180, 400 - 2 * 14, 14, 14, 8, &v);
  EXPECT_NEAR(v.A, 80.16, 0.005);
  EXPECT_NEAR(v.I_y, 22214, 0.5);
  EXPECT_NEAR(v.W_y_top, 1110.7, 0.05);
  EXPECT_NEAR(v.W_y_bottom, v.W_y_top, 1e-9);  // doubly symmetric
  EXPECT_NEAR(v.I_z, 1362.4, 0.05);
  EXPECT_NEAR(v.I_T, 39.28, 0.005);
  EXPECT_NEAR(v.W_z, 2 * v.I_z / 18.0, 1e-9);
}

// Zero plates give zero values, never an infinite one.
TEST(Weld_Profile_Values, DegeneratePlatesGiveFiniteValues) {
  Plate_Girder_Values_27 v{};
  Calc_Plate_Girder_Values(0, 0, 0, 0, 0, 0, &v);
  for (double x : {v.A, v.I_y, v.I_z, v.I_T, v.W_y_top, v.W_y_bottom, v.W_z, v.S_y})
    EXPECT_TRUE(std::isfinite(x));
  EXPECT_EQ(v.W_z, 0.0);
}

TEST(Weld_Profile_Values, StaticMomentsOfAnISection) {
  // selector 1 with r = 0: the bare half section (cm)
  const double b = 20, t = 1.5, h_w = 27, t_w = 1.0;
  EXPECT_NEAR(Calc_I_Static_Moment(1, 200, 200, 270, 15, 15, 10, 0), (h_w / 2 + t / 2) * b * t + t_w * h_w * h_w / 8, 1e-9);
  EXPECT_NEAR(Calc_I_Static_Moment(2, 200, 200, 270, 15, 15, 10, 0), b * t * t / 8, 1e-9);
  EXPECT_NEAR(Calc_I_Static_Moment(3, 200, 200, 270, 15, 15, 10, 10), (t / 2 + 1) * b * t + 1 * t_w * t_w / 2, 1e-9);
  EXPECT_NEAR(Calc_I_Static_Moment(4, 200, 200, 270, 15, 15, 10, 0), 2 * b * t * b / 8, 1e-9);
  EXPECT_NEAR(Calc_I_Static_Moment(9, 200, 200, 270, 15, 15, 10, 0), 2 * b * t * b / 8, 1e-9);
}

using Weld_Rolled_Profile = Weld_Check_Test;

TEST_F(Weld_Rolled_Profile, ReadsByNameInAnyCase) {
  char name[17] = "he200a   ";
  double h = 0, b = 0, t_f = 0, t_w = 0, r = 0;
  Plate_Girder_Values_27 v{};
  ASSERT_EQ(Read_Rolled_Profile_27(' ', name, &h, &b, &t_f, &t_w, &r, &v), 1);
  EXPECT_STREQ(name, "HE200A         ");
  EXPECT_NEAR(h, 190, 0.01);
  EXPECT_NEAR(b, 200, 0.01);
  EXPECT_NEAR(t_f, 10, 0.01);
  EXPECT_NEAR(t_w, 6.5, 0.01);
  EXPECT_NEAR(v.A, 53.8, 0.1);
  // the record's 16-character form stays 16 characters, so a save after a check keeps the name
  char padded[17] = "he200a          ";
  ASSERT_EQ(Read_Rolled_Profile_27(' ', padded, &h, &b, &t_f, &t_w, &r, &v), 1);
  EXPECT_STREQ(padded, "HE200A          ");
  // only the first 15 characters count: a 16th one names the same profile
  char sixteenth[17] = "HE200A         X";
  ASSERT_EQ(Read_Rolled_Profile_27(' ', sixteenth, &h, &b, &t_f, &t_w, &r, &v), 1);
  EXPECT_STREQ(sixteenth, "HE200A          ");
  EXPECT_NEAR(h, 190, 0.01);
  // the family: ' ' takes an angle, 'D' refuses it and writes nothing
  char angle[17] = "L100X10";
  h = -1;
  EXPECT_EQ(Read_Rolled_Profile_27(' ', angle, &h, &b, &t_f, &t_w, &r, &v), 1);
  char angle_2[17] = "L100X10";
  h = -1;
  EXPECT_EQ(Read_Rolled_Profile_27('D', angle_2, &h, &b, &t_f, &t_w, &r, &v), 0);
  EXPECT_EQ(h, -1);
  EXPECT_STREQ(angle_2, "L100X10");
  char missing[17] = "NOSUCH1";
  EXPECT_EQ(Read_Rolled_Profile_27(' ', missing, &h, &b, &t_f, &t_w, &r, &v), 0);
  EXPECT_EQ(h, -1);
}

// A rectangle b x h with its corner at the origin.
TEST(Weld_Polygon, RectangleValues) {
  const double b = 4, h = 6;
  const double y[] = {0, b, b, 0}, z[] = {0, 0, h, h};
  Nachweis_Record_27 r{};
  r.t_f = 10, r.t_w = 10;
  Polygon_Section_Values_27 v{};
  Calc_Polygon_Section_Values(&r, 4, y, z, &v);
  EXPECT_NEAR(v.A, b * h, 1e-12);
  EXPECT_NEAR(v.y_s, b / 2, 1e-12);
  EXPECT_NEAR(v.z_s, h / 2, 1e-12);
  EXPECT_NEAR(r.I_y, b * h * h * h / 12, 1e-4);
  EXPECT_NEAR(r.I_z, h * b * b * b / 12, 1e-4);
  EXPECT_NEAR(v.alpha, 0.0, 1e-12);
  EXPECT_NEAR(v.I1, b * h * h * h / 12, 1e-9);
  EXPECT_NEAR(r.W_y, b * h * h / 6, 1e-4);
  EXPECT_NEAR(r.W_z_pos, h * b * b / 6, 1e-4);
  // clockwise: a negative area, not reoriented
  const double y_cw[] = {0, 0, b, b}, z_cw[] = {0, h, h, 0};
  Calc_Polygon_Section_Values(&r, 4, y_cw, z_cw, &v);
  EXPECT_NEAR(v.A, -b * h, 1e-12);
  // no area: finite values
  const double y_0[] = {0, 1, 2}, z_0[] = {0, 0, 0};
  Calc_Polygon_Section_Values(&r, 3, y_0, z_0, &v);
  EXPECT_TRUE(std::isfinite(r.W_y) && std::isfinite(v.y_s));
}

TEST(Weld_Polygon, CutLines) {
  double y = 0, z = 0;
  Intersect_Segment_With_Cut_Line(0, 2, 1, 3, 0, 4, &y, &z);
  EXPECT_DOUBLE_EQ(y, 2);
  EXPECT_DOUBLE_EQ(z, 2);
  Intersect_Segment_With_Cut_Line(0, 5, 1, 3, 5, 5, &y, &z);  // edge on the line: its first point
  EXPECT_DOUBLE_EQ(y, 1);
  Intersect_Segment_With_Cut_Line(1, 7, 7, 7, 1, 3, &y, &z);  // vertical edge on the line
  EXPECT_DOUBLE_EQ(z, 3);
  // the upper half of a rectangle b x h about its centroid: S = b·h²/8, width b
  const double b = 4, h = 6;
  const double py[] = {0, b, b, 0}, pz[] = {0, 0, h, h};
  double width = 0, S = 0;
  EXPECT_EQ(Calc_Cut_Static_Moment_Horizontal(4, b / 2, h / 2, py, pz, h / 2, &width, &S), 2);
  EXPECT_NEAR(S, b * h * h / 8, 1e-9);
  EXPECT_NEAR(width, b, 1e-9);
  EXPECT_EQ(Calc_Cut_Static_Moment_Vertical(4, b / 2, h / 2, py, pz, b / 2, &width, &S), 2);
  EXPECT_NEAR(S, h * b * b / 8, 1e-9);
  EXPECT_NEAR(width, h, 1e-9);
}

// Single welds placed by hand in the seam table (mm), thickness and length in the weld table.
struct Seam {
  double y1, z1, y2, z2, a, l;
};
Nachweis_Record_27 Group_Of(std::initializer_list<Seam> seams, int craters = 2) {
  Nachweis_Record_27 r{};
  r.layout.weld_arrangement = 1;
  r.layout.end_craters = craters;
  Weld_Seam_Table = Weld_Seam_Table_Type{};
  for (int k = 1; k <= kWelds_27; ++k) Weld_Table_Aw(k) = Weld_Table_Lw(k) = 0;
  int k = 0;
  for (const Seam& s : seams) {
    ++k;
    Weld_Seam_Table.seam_start[k][0] = s.y1, Weld_Seam_Table.seam_start[k][1] = s.z1;
    Weld_Seam_Table.seam_end[k][0] = s.y2, Weld_Seam_Table.seam_end[k][1] = s.z2;
    Weld_Table_Aw(k) = s.a, Weld_Table_Lw(k) = s.l;
  }
  Weld_Seam_Table.seam_count = k;
  return r;
}
constexpr int kClasses[kWelds_27 + 1] = {0, 2, 1, 0, 0, 0, 0, 0, 0};

TEST(Weld_Group, SecondMomentsAndPrincipalAxes) {
  // a vertical seam: a·L³/12 about y, a³·L/12 about z
  Nachweis_Record_27 r = Group_Of({{0, 0, 0, 100, 5, 100}});
  Calc_Weld_Group_Values(&r, 5, kClasses);
  EXPECT_NEAR(r.I_yw, 5.0 * 1e6 / 12 * 1e-4, 1e-4);
  EXPECT_NEAR(r.I_zw, 125.0 * 100 / 12 * 1e-4, 1e-6);
  // two symmetric welds: no product moment, α 0
  r = Group_Of({{-50, -50, 50, -50, 4, 100}, {-50, 50, 50, 50, 4, 100}});
  Calc_Weld_Group_Values(&r, 4, kClasses);
  EXPECT_NEAR(r.I_yzw, 0.0, 1e-9);
  EXPECT_NEAR(r.alpha_axes_w, 0.0, 1e-9);
  EXPECT_NEAR(r.z_sw, 0.0, 1e-9);
  EXPECT_NEAR(r.A_w, 8.0, 1e-6);
  EXPECT_NEAR(r.A_tau_yw, 4.0, 1e-6);
  EXPECT_NEAR(r.A_tau_zw, 4.0, 1e-6);
  // an L of two equal legs: I_y = I_z with a product moment, α 45°
  r = Group_Of({{0, 0, 100, 0, 4, 100}, {0, 0, 0, 100, 4, 100}});
  Calc_Weld_Group_Values(&r, 4, kClasses);
  EXPECT_NEAR(r.I_yw, r.I_zw, 1e-4);
  EXPECT_GT(std::fabs(r.I_yzw), 1.0f);
  EXPECT_NEAR(r.alpha_axes_w, 45.0, 1e-4);
  EXPECT_NEAR(r.I_eta_w + r.I_zeta_w, r.I_yw + r.I_zw, 1e-3);
}

// End craters take 2·a off each single weld, never below 0; an all-round weld has no ends.
TEST(Weld_Group, EndCraters) {
  Nachweis_Record_27 r = Group_Of({{0, 0, 0, 5, 4, 5}, {50, 0, 50, 100, 4, 100}}, 1);
  Calc_Weld_Group_Values(&r, 4, kClasses);
  EXPECT_NEAR(r.A_w, 4 * (100 - 8) * 0.01, 1e-6);
  EXPECT_NEAR(r.A_tau_yw, 0.0, 1e-9);
  EXPECT_NEAR(r.sum_l_w, 10.5, 1e-6);
  // all round: a square contour of 10 cm, craters present but not counted
  Weld_Contour = Weld_Contour_Table{};
  const double y[] = {0, 10, 10, 0}, z[] = {0, 0, 10, 10};
  Weld_Contour.contour_count = 4;
  for (int i = 0; i < 4; ++i) Weld_Contour.contour_y[i] = y[i], Weld_Contour.contour_z[i] = z[i];
  r.layout.weld_arrangement = 2;
  Calc_Weld_Group_Values(&r, 5, kClasses);
  EXPECT_NEAR(r.A_w, 0.5 * 40, 1e-6);
  EXPECT_NEAR(r.sum_l_w, 40, 1e-6);
  EXPECT_NEAR(r.y_sw, 5, 1e-9);
  EXPECT_NEAR(r.A_tau_yw + r.A_tau_zw, 0.0, 1e-9);
}

// Welds at fixed places of an I section 300 x 200 x 15 x 10: two outer flange welds and two
// web welds of 5 mm.
TEST(Weld_Group, FixedWeldsOfAnISection) {
  Nachweis_Record_27 r = Group_Of({});
  r.layout.h = 300, r.layout.b = 200, r.layout.tf = 15, r.layout.tw = 10;
  Weld_Table_Aw(1) = Weld_Table_Aw(8) = Weld_Table_Aw(4) = Weld_Table_Aw(5) = 5;
  Weld_Table_Lw(1) = Weld_Table_Lw(8) = 200;
  Weld_Table_Lw(4) = Weld_Table_Lw(5) = 270;
  Calc_I_Weld_Group_Fixed(&r);
  EXPECT_NEAR(r.A_w, (2 * 5 * 200 + 2 * 5 * 270) * 0.01, 1e-4);
  const double I_y = 2 * 5 * 200 * 150.0 * 150 + 2 * 5 * 270.0 * 270 * 270 / 12;
  EXPECT_NEAR(r.I_yw, I_y * 1e-4, 1e-2);
  EXPECT_NEAR(r.W_yw, I_y / 150 * 1e-3, 1e-2);
  EXPECT_NEAR(r.I_web_w, 2 * 5 * 270.0 * 270 * 270 / 12 * 1e-4, 1e-2);
  EXPECT_NEAR(r.S_web_w[0], 5 * 270.0 * 270 / 8 * 1e-3, 1e-3);
}

TEST(Weld_Flat_Steel, RectangleTorsionFactors) {
  struct Case {
    double ratio, beta, alpha;
  } cases[] = {{1.0, 0.141, 0.208}, {2.5, 0.246, 0.2565}, {0.5, 0.229, 0.246}, {10.0, 0.313, 0.313},
               {10000.0, 0.333, 0.333}, {1.0e6, 0.333, 0.333}, {0.0, 0.313 + 0.019 * 90 / 990, 0.313 + 0.019 * 90 / 990}};
  for (const Case& c : cases) {
    double beta = -1, alpha = -1;
    Interpolate_Rectangle_Factors(c.ratio, &beta, &alpha);
    EXPECT_NEAR(beta, c.beta, 1e-9) << c.ratio;
    EXPECT_NEAR(alpha, c.alpha, 1e-9) << c.ratio;
  }
  double beta = -1, alpha = -1;
  Interpolate_Rectangle_Factors(std::nan(""), &beta, &alpha);
  EXPECT_EQ(beta, -1);
}

}  // namespace

// The round bar's weld group with the static moment of its half circle (a library routine that
// no program calls): for d = 30 mm, S_y = S_z = (2/3) (d/2)³ = (2/3) · 15³ = 2250 mm³ = 2.25 cm³;
// everything else as the group without it.
TEST(Weld_Group, RoundBarWithTheStaticMomentOfItsHalfCircle) {
  Nachweis_Record_27 plain{};
  plain.layout.h = 30.0f;
  plain.layout.aw_start = 4.0f;
  Nachweis_Record_27 with_s = plain;
  Calc_Round_Weld_Group(&plain);
  Calc_Round_Weld_Group_With_S(&with_s);
  EXPECT_NEAR(with_s.S_y, 2.25, 1e-6);
  EXPECT_NEAR(with_s.S_z, 2.25, 1e-6);
  EXPECT_GT(with_s.A, 0.0f);
  with_s.S_y = plain.S_y;
  with_s.S_z = plain.S_z;
  EXPECT_EQ(memcmp(&with_s, &plain, sizeof plain), 0);
}
