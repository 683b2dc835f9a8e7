#include <gtest/gtest.h>

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "cranebeam/analysis/girder_section.h"
#include "cranebeam/record/crane_record.h"
#include "tests/support/profile_records.h"

namespace {

// A welded I-girder with the given plates (mm), St37, gamma_m 1.1.
Nachweis_Record_32 Plate_Girder(float b1, float t1, float b2, float t2, float b3, float t3) {
  Nachweis_Record_32 r = kDefault_Nachweis_Record_32;
  r.section_type = kSectionWelded_32;
  r.plate_b1 = b1, r.plate_t1 = t1, r.plate_b2 = b2, r.plate_t2 = t2;
  r.plate_b3 = b3, r.plate_t3 = t3;
  Fill_Stahlguete5_Part(&r.grade);
  return r;
}

std::string Read_All(FILE* file) {
  std::string text;
  rewind(file);
  for (int c; (c = fgetc(file)) != EOF;) text += static_cast<char>(c);
  return text;
}

// A rolled profile "HEB300" with tabulated values that the idealised I-shape does not give.
Profile_Record Rolled_Profile() {
  Profile_Record p = Test_Profile_Record("HEB300", 'I');
  float* v = p.values;
  v[0] = 30, v[1] = 30, v[2] = 1.1f, v[3] = 1.9f, v[4] = 149.1f;
  v[6] = 15, v[7] = 15, v[13] = 25170, v[14] = -1678, v[15] = 1678;
  v[17] = 1869, v[18] = 8563, v[19] = -570.9f, v[20] = 570.9f, v[22] = 870.1f;
  v[23] = 185, v[24] = 1688000, v[25] = 2.7f;
  return p;
}

TEST(GirderSection, PlateGirderValuesAgainstClosedForms) {
  struct Case {
    float b1, t1, b2, t2;
  } cases[] = {{300, 20, 300, 20}, {400, 30, 200, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b1);
    Nachweis_Record_32 r = Plate_Girder(c.b1, c.t1, c.b2, c.t2, 600, 10);
    ASSERT_EQ(Calc_Girder_Section_Values(&r, nullptr), 0);
    const Girder_Section_32& s = r.section;
    const double b1 = c.b1 / 10, t1 = c.t1 / 10, b2 = c.b2 / 10, t2 = c.t2 / 10;
    const double hs = 60 + (t1 + t2) / 2;  // flange centre lines apart
    // walls taken as their rectangles: the web runs between the flange centre lines
    const double A = b1 * t1 + b2 * t2 + hs * 1.0;
    EXPECT_NEAR(s.A, A, 1e-9 * A);
    const double z1 = -(t1 / 2 + t2 + 60), z2 = -t2 / 2, zw = (z1 + z2) / 2;
    const double zs = (b1 * t1 * z1 + b2 * t2 * z2 + hs * zw) / A;
    EXPECT_NEAR(s.centroid_z, zs, 1e-9);
    const double Iy = b1 * t1 * t1 * t1 / 12 + b1 * t1 * (z1 - zs) * (z1 - zs) +
                      b2 * t2 * t2 * t2 / 12 + b2 * t2 * (z2 - zs) * (z2 - zs) +
                      hs * hs * hs / 12 + hs * (zw - zs) * (zw - zs);
    EXPECT_NEAR(s.Iy, Iy, 1e-9 * Iy);
    EXPECT_NEAR(s.principal_angle, 0, 1e-12);
    EXPECT_NEAR(s.shear_centre_y, 0, 1e-9);
    // shear centre and warping constant of the two flanges
    const double If1 = t1 * b1 * b1 * b1 / 12, If2 = t2 * b2 * b2 * b2 / 12;
    EXPECT_NEAR(s.shear_centre_depth, t1 / 2 + hs * If2 / (If1 + If2), 1e-3 * hs);
    const double Iw = hs * hs * If1 * If2 / (If1 + If2);
    EXPECT_NEAR(s.Iw, Iw, 2e-2 * Iw);
    EXPECT_DOUBLE_EQ(+s.web_thickness, 1.0);
    EXPECT_DOUBLE_EQ(+s.total_height, t1 + t2 + 60);
    EXPECT_DOUBLE_EQ(+s.top_flange_torsion, b1 * t1 * t1 * t1 / 3);
    EXPECT_EQ(+s.line_count, 5);
    EXPECT_EQ(+r.stress_point_count, 165);
  }
}

TEST(GirderSection, WheelLoadPointsLieInTheWebBelowTheTopFlange) {
  Nachweis_Record_32 r = Plate_Girder(300, 20, 300, 20, 600, 10);
  ASSERT_EQ(Calc_Girder_Section_Values(&r, nullptr), 0);
  const int k = static_cast<int>(r.section.wheel_point_base) - 1;
  EXPECT_EQ(3 * k, 69);
  const double zT = -(1 + 2 + 60), zB = -1, z = zT + (zB - zT) / 10;
  const double y[3] = {0, 0.5, -0.5};  // centre, then the two faces
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(g_Girder_Stress_Points_32[69 + i].z, z, 1e-12);
    EXPECT_NEAR(fabs(g_Girder_Stress_Points_32[69 + i].y), fabs(y[i]), 1e-12);
  }
  EXPECT_NE(g_Girder_Stress_Points_32[70].y, g_Girder_Stress_Points_32[71].y);
}

TEST(GirderSection, RolledProfileKeepsItsTabulatedValues) {
  Use_Profile_Records("girder_profiles", {Rolled_Profile()});
  Nachweis_Record_32 r = kDefault_Nachweis_Record_32;
  snprintf(r.girder_name, sizeof r.girder_name, "HEB300");
  r.section_type = kSectionRolled_32;
  ASSERT_EQ(Calc_Girder_Section_Values(&r, nullptr), 0);
  float v[kProfileValueCount];
  const Profile_Record profile = Rolled_Profile();
  memcpy(v, profile.values, sizeof v);
  EXPECT_EQ(+r.section.A, v[4]);
  EXPECT_EQ(+r.section.Iy, v[13]);
  EXPECT_EQ(+r.section.Iz, v[18]);
  EXPECT_EQ(+r.section.It, v[23]);
  EXPECT_EQ(+r.section.Iw, v[24]);
  EXPECT_DOUBLE_EQ(+r.section.spread_height, v[3] + v[25]);
  EXPECT_EQ(static_cast<int>(r.section.wheel_point_base), 24);
  // the stress points come from the idealised shape: bottom flange centre line at -t/2
  EXPECT_NEAR(g_Girder_Stress_Points_32[3 * 33].z, -v[3] / 2, 1e-6);
}

TEST(GirderSection, UnusableSectionsStopWithTheirErrorLine) {
  Use_Profile_Records("girder_profiles_missing", {Rolled_Profile()});
  struct Case {
    int type;
    const char* name;
    int code;
    const char* line;
  } cases[] = {
      {kSectionRolled_32, "HEB999", 1, " Profil HEB999 nicht bekannt !\n"},
      {kSectionSteppedWeb_32, "", 3, " Eine Linienbreite = 0\n"},
      {kSectionEdgePlates_32, "", 2, " Eine Linienlänge = 0\n"},
      {kSectionBox_32, "", 2, " Eine Linienlänge = 0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Nachweis_Record_32 r = Plate_Girder(300, 20, 300, 20, 600, 10);
    r.section_type = c.type;
    snprintf(r.girder_name, sizeof r.girder_name, "%s", c.name);
    FILE* err = tmpfile();
    ASSERT_NE(err, nullptr);
    EXPECT_EQ(Calc_Girder_Section_Values(&r, err), c.code);
    EXPECT_EQ(Read_All(err), c.line);
    EXPECT_EQ(+r.section.A, 0);
    EXPECT_EQ(+r.section.Iy, 0);
    fclose(err);
  }
}

TEST(GirderPointStresses, BendingShearAndTheWheelLoadTerms) {
  Nachweis_Record_32 r = Plate_Girder(300, 20, 300, 20, 600, 10);
  double row[kPointRowValues_32] = {};
  double smax, smin, tmax, tmin, sv, u = 0;
  ASSERT_EQ(Calc_Girder_Point_Stresses(&r, row, &smax, &smin, &tmax, &tmin, &sv, &u, 0, nullptr),
            0);
  EXPECT_NEAR(r.section.fyd, 24.0 / 1.1, 1e-6);
  EXPECT_NEAR(r.section.tau_rd, 24.0 / 1.1 / sqrt(3.0), 1e-5);
  EXPECT_NEAR(r.section.flange_ratio_bottom, (32.0 - 1) / 32.0, 1e-6);

  // My = 200 kNm: extreme fibre stress M / I * (h/2), sign by side
  row[kRowMy_32] = 200;
  ASSERT_EQ(Calc_Girder_Point_Stresses(&r, row, &smax, &smin, &tmax, &tmin, &sv, &u, 1, nullptr),
            0);
  const double sigma = 20000 / r.section.Iy * 32.0;
  EXPECT_NEAR(smax, sigma, 1e-9 * sigma);
  EXPECT_NEAR(smin, -sigma, 1e-9 * sigma);
  EXPECT_NEAR(sv, sigma, 1e-9 * sigma);
  EXPECT_NEAR(u, sigma / r.section.fyd, 1e-9);
  const double u_bending = u;

  // Vz = 300 kN: web shear at the centroid S / (I t)
  row[kRowMy_32] = 0;
  row[kRowVz_32] = 300;
  double u2 = 0;
  Calc_Girder_Point_Stresses(&r, row, &smax, &smin, &tmax, &tmin, &sv, &u2, 1, nullptr);
  const double S = 30 * 2 * 31.0 + 1.0 * 31 * 31 / 2;  // flange and half the web
  EXPECT_NEAR(fmax(fabs(tmax), fabs(tmin)), 300 * S / (r.section.Iy * 1.0), 2e-3 * 300 * S / r.section.Iy);

  // the caller's utilisation is only raised
  double u3 = 5;
  Calc_Girder_Point_Stresses(&r, row, &smax, &smin, &tmax, &tmin, &sv, &u3, 1, nullptr);
  EXPECT_EQ(u3, 5);
  EXPECT_GT(u_bending, 0);

  // wheel-load terms at points 69 to 71: a local vertical stress alone gives sigma_v = sigma_z
  row[kRowVz_32] = 0;
  r.results.local_wheel[0] = -8;
  Calc_Girder_Point_Stresses(&r, row, &smax, &smin, &tmax, &tmin, &sv, &u2, 1, nullptr);
  EXPECT_NEAR(sv, 8, 1e-9);
  r.results.eccentricity_stress_max = 3;  // adds at 70, takes away at 71
  Calc_Girder_Point_Stresses(&r, row, &smax, &smin, &tmax, &tmin, &sv, &u2, 1, nullptr);
  EXPECT_NEAR(sv, 11, 1e-6);
}

TEST(GirderPointStresses, FatigueEnvelopeResetsThenWidens) {
  Nachweis_Record_32 r = Plate_Girder(300, 20, 300, 20, 600, 10);
  double row[kPointRowValues_32] = {};
  double smax, smin, tmax, tmin, sv, u = 0;
  Calc_Girder_Point_Stresses(&r, row, &smax, &smin, &tmax, &tmin, &sv, &u, 0, nullptr);
  row[kRowMy_32] = 100;
  Calc_Girder_Point_Stresses(&r, row, &smax, &smin, &tmax, &tmin, &sv, &u, 20, nullptr);
  EXPECT_EQ(+r.results.fatigue_sigma_envelope[0][0], -1e10f);  // the reset run is not entered
  EXPECT_EQ(+r.results.fatigue_sigma_envelope[0][1], 1e10f);
  const double runs[] = {100, -50};
  for (double m : runs) {
    row[kRowMy_32] = m;
    Calc_Girder_Point_Stresses(&r, row, &smax, &smin, &tmax, &tmin, &sv, &u, 2, nullptr);
  }
  // point 0 lies on the top flange: 100 kNm compresses it
  const double unit = g_Girder_Stress_Points_32[0].unit[1] * 100;
  EXPECT_NEAR(r.results.fatigue_sigma_envelope[0][1], fmin(100 * unit, -50 * unit), 1e-4);
  EXPECT_NEAR(r.results.fatigue_sigma_envelope[0][0], fmax(100 * unit, -50 * unit), 1e-4);
  EXPECT_EQ(u, 0);  // extremes runs leave the utilisation alone
}

}  // namespace
