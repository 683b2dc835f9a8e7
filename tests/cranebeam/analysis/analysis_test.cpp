#include <gtest/gtest.h>

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "cranebeam/analysis/crane_loads.h"
#include "cranebeam/analysis/fatigue_run.h"
#include "cranebeam/analysis/runway_check.h"
#include "cranebeam/analysis/girder_section.h"
#include "cranebeam/analysis/support_reactions.h"
#include "cranebeam/frame/progress_window.h"
#include "cranebeam/beam/beam_model.h"
#include "cranebeam/record/crane_record.h"
#include "tests/support/event_script.h"
#include "tests/cranebeam/analysis/crane_test_girders.h"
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

TEST(GirderSection, WheelLoadPointsLieAtTheWebsUpperEdge) {
  Nachweis_Record_32 r = Plate_Girder(300, 20, 300, 20, 600, 10);
  ASSERT_EQ(Calc_Girder_Section_Values(&r, nullptr), 0);
  const int k = static_cast<int>(r.section.wheel_point_base) - 1;
  // the web's upper edge, t1 + t3/2 = 2.5 cm below the top face, lies 1.5 cm down the web line
  // of 62 cm: nearest its first point, at the top flange's centre line
  EXPECT_EQ(3 * k, 66);
  const double z = -(1 + 2 + 60);
  const double y[3] = {0, 0.5, -0.5};  // centre, then the two faces
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(g_Girder_Stress_Points_32[66 + i].z, z, 1e-12);
    EXPECT_NEAR(fabs(g_Girder_Stress_Points_32[66 + i].y), fabs(y[i]), 1e-12);
  }
  EXPECT_NE(g_Girder_Stress_Points_32[67].y, g_Girder_Stress_Points_32[68].y);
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
  // the web's upper edge at the end of the root radius, t + r = 4.6 cm below the top face: on the
  // web line (28.1 cm from the flange centre line) 3.65 cm down, nearest its point 1 (2.81 cm)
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
      {kSectionEdgePlates_32, "", 2, " Eine Linienlõnge = 0\n"},
      {kSectionBox_32, "", 2, " Eine Linienlõnge = 0\n"},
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
  ASSERT_EQ(Calc_Girder_Point_Stresses(&r, row, &smax, &smin, &tmax, &tmin, &sv, &u, 0, nullptr, 1.0),
            0);
  EXPECT_NEAR(r.section.fyd, 24.0 / 1.1, 1e-6);
  EXPECT_NEAR(r.section.tau_rd, 24.0 / 1.1 / sqrt(3.0), 1e-5);
  EXPECT_NEAR(r.section.flange_ratio_bottom, (32.0 - 1) / 32.0, 1e-6);

  // My = 200 kNm: extreme fibre stress M / I * (h/2), sign by side
  row[kRowMy_32] = 200;
  ASSERT_EQ(Calc_Girder_Point_Stresses(&r, row, &smax, &smin, &tmax, &tmin, &sv, &u, 1, nullptr, 1.0),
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
  Calc_Girder_Point_Stresses(&r, row, &smax, &smin, &tmax, &tmin, &sv, &u2, 1, nullptr, 1.0);
  const double S = 30 * 2 * 31.0 + 1.0 * 31 * 31 / 2;  // flange and half the web
  EXPECT_NEAR(fmax(fabs(tmax), fabs(tmin)), 300 * S / (r.section.Iy * 1.0), 2e-3 * 300 * S / r.section.Iy);

  // the caller's utilisation is only raised
  double u3 = 5;
  Calc_Girder_Point_Stresses(&r, row, &smax, &smin, &tmax, &tmin, &sv, &u3, 1, nullptr, 1.0);
  EXPECT_EQ(u3, 5);
  EXPECT_GT(u_bending, 0);

  // wheel-load terms at points 66 to 68: a local vertical stress alone gives sigma_v = sigma_z
  row[kRowVz_32] = 0;
  r.results.local_wheel[0] = -8;
  Calc_Girder_Point_Stresses(&r, row, &smax, &smin, &tmax, &tmin, &sv, &u2, 1, nullptr, 1.0);
  EXPECT_NEAR(sv, 8, 1e-9);
  r.results.eccentricity_stress_max = 3;  // adds at 67, takes away at 68
  Calc_Girder_Point_Stresses(&r, row, &smax, &smin, &tmax, &tmin, &sv, &u2, 1, nullptr, 1.0);
  EXPECT_NEAR(sv, 11, 1e-6);

  // the local terms are stored at the level of the dynamic factor and enter with the run's load
  // factor: at 68 sigma_z = f (-8 - 3); a local tau of 2 alone gives tau = 2 f, sigma_v = sqrt3 x 2 f
  struct Case {
    double factor, local_sigma, eccentricity, local_tau, sigma_v, tau;
  } cases[] = {
      {1.5, -8, 3, 0, 16.5, 0},
      {1.35, -8, 3, 0, 14.85, 0},
      {1.5, 0, 0, -2, sqrt(3.0) * 3.0, 3.0},
      {1.0, 0, 0, -2, sqrt(3.0) * 2.0, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.factor << " " << c.local_sigma << " " << c.local_tau);
    r.results.local_wheel[0] = static_cast<float>(c.local_sigma);
    r.results.local_wheel[1] = static_cast<float>(c.local_tau);
    r.results.eccentricity_stress_max = static_cast<float>(c.eccentricity);
    Calc_Girder_Point_Stresses(&r, row, &smax, &smin, &tmax, &tmin, &sv, &u2, 1, nullptr, c.factor);
    EXPECT_NEAR(sv, c.sigma_v, 1e-6);
    EXPECT_NEAR(tmax, c.tau, 1e-6);
  }
}

TEST(GirderPointStresses, FatigueEnvelopeResetsThenWidens) {
  Nachweis_Record_32 r = Plate_Girder(300, 20, 300, 20, 600, 10);
  double row[kPointRowValues_32] = {};
  double smax, smin, tmax, tmin, sv, u = 0;
  Calc_Girder_Point_Stresses(&r, row, &smax, &smin, &tmax, &tmin, &sv, &u, 0, nullptr, 1.0);
  row[kRowMy_32] = 100;
  Calc_Girder_Point_Stresses(&r, row, &smax, &smin, &tmax, &tmin, &sv, &u, 20, nullptr, 1.0);
  EXPECT_EQ(+r.results.fatigue_sigma_envelope[0][0], -1e10f);  // the reset run is not entered
  EXPECT_EQ(+r.results.fatigue_sigma_envelope[0][1], 1e10f);
  const double runs[] = {100, -50};
  for (double m : runs) {
    row[kRowMy_32] = m;
    Calc_Girder_Point_Stresses(&r, row, &smax, &smin, &tmax, &tmin, &sv, &u, 2, nullptr, 1.0);
  }
  // point 0 lies on the top flange: 100 kNm compresses it
  const double unit = g_Girder_Stress_Points_32[0].unit[1] * 100;
  EXPECT_NEAR(r.results.fatigue_sigma_envelope[0][1], fmin(100 * unit, -50 * unit), 1e-4);
  EXPECT_NEAR(r.results.fatigue_sigma_envelope[0][0], fmax(100 * unit, -50 * unit), 1e-4);
  EXPECT_EQ(u, 0);  // extremes runs leave the utilisation alone
}

// A girder of the given spans with fixed section values (cm), a crane of equal axles.
Nachweis_Record_32 Girder(std::vector<double> spans, int axles, float R, float spread) {
  Nachweis_Record_32 r = kDefault_Nachweis_Record_32;
  r.span_count = static_cast<int>(spans.size());
  for (size_t i = 0; i < spans.size(); ++i) r.span_length[i] = static_cast<float>(spans[i]);
  r.support_start = r.support_end = kSupportPinned_32;
  r.section.A = 150, r.section.Iy = 1e5, r.section.Iz = 1e4, r.section.It = 100;
  r.section.Iw = 1e6, r.section.shear_centre_depth = 30;
  r.rail_height = 5.5;
  r.imperfection_i0 = 0;
  Crane_Part& c = r.crane;
  c.axle_count = axles;
  c.dir1_on = 1, c.dir2_on = 0;
  c.dynamic_factor = 1.0f;
  c.permanent_load_used = 0;
  for (int k = 0; k < 10; ++k) {
    c.max_r_1[k] = c.max_r_2[k] = k < axles ? R : 0;
    c.min_r_1[k] = c.min_r_2[k] = k < axles ? R / 2 : 0;
    c.h_s_1[k] = c.h_s_2[k] = c.h_m_1[k] = c.h_m_2[k] = 0;
    c.axle_distance[k] = c.slot_distance_2[k] = k + 1 < axles ? spread : 0;
  }
  Calc_Span_Coordinates(&r);
  Build_Axle_Load_Table(&r);
  return r;
}

// The 14 values at the 11 result points of every span after a run.
std::vector<double> Span_Point_Values(const Nachweis_Record_32& r) {
  const double *x, *v;
  int n;
  std::vector<double> out;
  if (Get_Girder_Point_Results_32(&x, &v, &n) == 0) return out;
  for (int s = 0; s < r.span_count; ++s)
    for (int i = 0; i <= 10; ++i) {
      const double xp = r.span_node_x[s] + i * r.span_length[s] / 10;
      const int p = Find_Result_Point(n, i == 0 ? 0 : 1, xp, x);
      out.insert(out.end(), v + p * kPointValues_32, v + (p + 1) * kPointValues_32);
    }
  return out;
}

TEST(CraneLoads, AxleTableSlotsAndTravelLimits) {
  Nachweis_Record_32 r = Girder({6}, 2, 50, 3);
  r.crane.dir1_on = 0, r.crane.dir2_on = 1;
  r.crane.max_r_2[0] = 70;
  r.crane.h_m_2[1] = 4;
  Build_Axle_Load_Table(&r);
  const Axle_Load_Table_32& t = r.crane.table;
  EXPECT_EQ(+t.directions_minus_1, 0);
  EXPECT_EQ(+t.max_r[0], 70.0f);  // direction 2 alone fills slots 0..9
  EXPECT_EQ(+t.h_m[1], 4.0f);
  EXPECT_EQ(+t.horizontal_m_flag, 1);
  EXPECT_EQ(+t.horizontal_s_flag, 0);
  // without buffers the first axle runs to L + crane length, so the last reaches the end
  const double tol = 6 * 0.00001;
  EXPECT_NEAR(t.first_position[0], -tol, 1e-6);
  EXPECT_NEAR(t.last_position[0], 6 + tol, 1e-6);
  EXPECT_NEAR(t.first_position[1], -tol, 1e-6);
  EXPECT_NEAR(t.last_position[1], 6 + tol, 1e-6);
  r.crane.buffer_left_on = r.crane.buffer_right_on = 1;
  r.crane.buffer_left_distance = 0.5f, r.crane.buffer_right_distance = 0.8f;
  Build_Axle_Load_Table(&r);
  EXPECT_NEAR(r.crane.table.first_position[1], 0.5 - tol, 1e-6);  // last axle at the left buffer
  EXPECT_NEAR(r.crane.table.last_position[0], 5.2 + tol, 1e-6);   // first axle at the right one
}

TEST(CraneLoads, SupportSpringsAndImperfection) {
  Nachweis_Record_32 r = Girder({6}, 2, 50, 3);
  r.warping_restraint = 1;
  struct Case {
    int type;
    int result;
    double fixed[7];
  } cases[] = {{kSupportFixed_32, 3, {-1, -1, -1, -1, -1, -1, -1}},
               {kSupportPinned_32, 2, {-1, -1, -1, -1, 0, 0, -1}},
               {kSupportFree_32, 1, {-1, 0, 0, 0, 0, 0, 0}}};
  for (const Case& c : cases) {
    double springs[kBeamComponents];
    EXPECT_EQ(Set_Support_Springs(&r, c.type, springs), c.result);
    for (int i = 0; i < kBeamComponents; ++i) EXPECT_EQ(springs[i], i < 7 ? c.fixed[i] : -1) << i;
  }
  EXPECT_EQ(Bow_Imperfection_At(&r, 3), 0);  // i0 = 0: none
  r.imperfection_i0 = 0.5f;
  EXPECT_NEAR(Bow_Imperfection_At(&r, 3), 6.0, 1e-9);  // taken as 1 and stored back
  EXPECT_EQ(+r.imperfection_i0, 1.0f);
}

TEST(CraneLoads, MovingLoadMidspanMomentOfTwoAxles) {
  // axles at 2.5 m and 5.5 m of an 8 m span, 1.5 x 50 kN each: 1.5 P (L - a) / 2
  Nachweis_Record_32 r = Girder({8}, 2, 50, 3);
  ASSERT_EQ(Calc_DULA_Stresses(&r, 1, 1, 0, 5.5f, 0, nullptr), 0);
  const std::vector<double> v = Span_Point_Values(r);
  ASSERT_EQ(v.size(), 11u * kPointValues_32);
  EXPECT_NEAR(fabs(v[5 * kPointValues_32 + 11]), 187.5, 1e-6);
  // all axles off the runway: a solvable model without load
  ASSERT_EQ(Calc_DULA_Stresses(&r, 1, 1, 0, -50.0f, 0, nullptr), 0);
  for (double value : Span_Point_Values(r)) EXPECT_EQ(value, 0);
}

TEST(CraneLoads, TraceOfEveryAxleGivesItsLoadsAndTorque) {
  // two axles of 80 kN at 2.5 m, phi 1.2, H_S 6 kN each, B4 with dMG 0.8 and 0.5 kNm; code 20
  // at design level: lfakt 1.35, so H = 6 x 1.35 = 8.10 and V = 80 x 1.2 x 1.35 = 129.60.
  // Lever to the rail top e = (5.5 + 30) cm = 0.355 m; with the twist th: ey = e sin th,
  // ez = e cos th; delta MT = V (sgn(fy) v0 + ey), T = H ez + delta MT, then +/- dMG (the
  // deflection fy acts through the girder's moment, not at the axle).
  //   axle 1 at 4.0 m, v0 10 mm, fy 2 mm, th 10 mrad: ey = 0.0035499, ez = 0.3549823,
  //     delta MT = 129.6 x 0.0135499 = 1.7561, T = 8.1 x 0.3549823 + 1.7561 = 4.63 (+0.8: 5.43)
  //   axle 2 at 1.5 m, v0 8 mm, fy -3 mm, th -20 mrad: ey = -0.0070995, ez = 0.3549290,
  //     delta MT = 129.6 x (-0.008 - 0.0070995) = -1.9569, T = 2.8749 - 1.9569 = 0.92
  //     (+0.5: 1.42)
  Nachweis_Record_32 r = Girder({6}, 2, 80, 2.5);
  r.crane.dynamic_factor = 1.2f;
  r.crane.load_group = 3;
  r.crane.h_s_1[0] = r.crane.h_s_1[1] = 6;
  Build_Axle_Load_Table(&r);
  r.results.eccentricity_moment[0] = 0.8f, r.results.eccentricity_moment[1] = 0.5f;
  const double v0[2] = {0.01, 0.008}, fy[2] = {0.002, -0.003}, th[2] = {0.01, -0.02};
  auto trace_of = [&](bool switched_on) {
    for (int k = 0; k < 2; ++k) r.axles.v0[k] = v0[k], r.axles.fy[k] = fy[k], r.axles.th[k] = th[k];
    if (switched_on) setenv("ZORB_TEST", "1", 1);
    else unsetenv("ZORB_TEST");
    New_Beam_Model(27, 6);
    FILE* trace = tmpfile();
    EXPECT_NE(trace, nullptr);
    if (trace == nullptr) return std::string();
    int treated = 0;
    double work[kBeamComponents];
    EXPECT_EQ(Apply_Crane_Loads(&r, &treated, 4.0, 20, work, 6, 0, 20, 0, trace), 0);
    EXPECT_EQ(treated, 2);
    const std::string text = Read_All(trace);
    fclose(trace);
    unsetenv("ZORB_TEST");
    return text;
  };
  const std::string text = trace_of(true);
  const char* const in_order[] = {
      "   typ = 20, minr = 0, fall = 20, fall0 = 20, lfakt = 1.35, hfakt = 1.00\n",
      "   1: Horizontallast H = 6.0000\n",
      "   ik = 0: v0 = 10.000, fy = 2.000, th = 10.000, hkry = 0.0035, hkrz = 0.3550\n"
      "   Achse 1 bei x = 4.00: H=8.10, V=129.60, T=4.63\n"
      "   delta MT = 1.7561\n"
      "   delta MG = 0.8000\n"
      " R-LAST Achse 1 bei x = 4.00: H=8.10, V=129.60, T=5.43\n",
      "   2: Horizontallast H = 6.0000\n",
      "   Achse 2 bei x = 1.50: H=8.10, V=129.60, T=0.92\n"
      "   delta MT = -1.9569\n"
      "   delta MG = 0.5000\n"
      " R-LAST Achse 2 bei x = 1.50: H=8.10, V=129.60, T=1.42\n",
  };
  size_t at = 0;
  for (const char* lines : in_order) {
    const size_t found = text.find(lines, at);
    EXPECT_NE(found, std::string::npos) << "after " << at << ": " << lines << "\n" << text;
    if (found != std::string::npos) at = found + 1;
  }
  EXPECT_EQ(trace_of(false), "");  // without the switch no line
}

TEST(CraneLoads, FatigueRunAlwaysHasItsLoadCase) {
  // a model without its load case shows the box and gives no row
  std::string screen = Screen_Of([] { EXPECT_EQ(Check_Fatigue_Load_Case_32(0, 1, 1, 2.5f), 0); });
  EXPECT_NE(screen.find("HZ(1): typ = 1 xkr1 = 2.500"), std::string::npos) << screen;
  screen = Screen_Of([] { EXPECT_EQ(Check_Fatigue_Load_Case_32(1, 1, 0, 0.0f), 1); });
  EXPECT_EQ(screen, "");
  // the runs load their model also with nothing on it: the run without crane and without
  // permanent load, and a crane whose axles all stand off the runway; rows of zeros, no box
  Nachweis_Record_32 r = Girder({6}, 2, 50, 3);
  struct Case {
    int kind;
    float x1;
  } cases[] = {{0, 0.0f}, {1, -50.0f}, {1, 60.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.x1);
    double row[kPointRowValues_32];
    for (double& v : row) v = 7;
    screen = Screen_Of([&] { EXPECT_EQ(Calc_DULA_Fatigue(&r, c.kind, c.x1, 1, 3.0, row, 0, 1, nullptr), 0); });
    EXPECT_EQ(screen, "");
    for (int j = 0; j < kPointRowValues_32; ++j) EXPECT_EQ(row[j], 0) << j;
  }
}

TEST(CraneLoads, KinematicGirderIsReportedAsFailedRun) {
  struct Case {
    std::vector<double> spans;
    int start, end;
  } cases[] = {{{6}, kSupportPinned_32, kSupportFree_32}, {{6, 6}, kSupportFree_32, kSupportFree_32}};
  for (int reference = 0; reference < 2; ++reference)
    for (const Case& c : cases) {
      Set_Girder_Reference_Model_32(reference);
      Nachweis_Record_32 r = Girder(c.spans, 2, 50, 3);
      r.support_start = c.start, r.support_end = c.end;
      EXPECT_EQ(Calc_DULA_Stresses(&r, 1, 1, 0, 3.0f, 0, nullptr), kRunFailed_32);
      EXPECT_EQ(Calc_DULA_Reactions(&r, 1, 3.0f, 0, 1, nullptr), kRunFailed_32);
    }
  // a deflection that is not finite never counts as converged
  for (int reference = 0; reference < 2; ++reference) {
    Set_Girder_Reference_Model_32(reference);
    Nachweis_Record_32 r = Girder({6}, 2, 50, 3);
    r.section.Iz = NAN;
    EXPECT_EQ(Calc_DULA_Stresses(&r, 1, 1, 0, 3.0f, 0, nullptr), kRunFailed_32);
  }
  Set_Girder_Reference_Model_32(0);
}

// Two girders with torsion, horizontal and skew loads, imperfection and permanent load.
std::vector<Nachweis_Record_32> Test_Girders() {
  std::vector<Nachweis_Record_32> girders;
  Nachweis_Record_32 a = Girder({6, 8, 5}, 3, 80, 2.5);
  a.support_start = kSupportFixed_32;
  a.warping_restraint = 1;
  a.imperfection_i0 = 500;
  a.crane.permanent_load_used = 5;
  a.crane.dynamic_factor = 1.2f;
  a.crane.load_group = 3;
  a.results.eccentricity_moment[0] = 0.8f;
  for (int k = 0; k < 3; ++k) a.crane.h_s_1[k] = 6, a.crane.h_m_1[k] = 3 - k;
  a.crane.skew_axle_1 = 0, a.crane.skew_force_1 = 10, a.crane.skew_distance_1 = -1.2f;
  Build_Axle_Load_Table(&a);
  girders.push_back(a);
  Nachweis_Record_32 b = Girder({7, 7}, 2, 60, 3.5);
  b.crane.dir2_on = 1;
  b.imperfection_i0 = 300;
  b.crane.permanent_load_used = 2;
  for (int k = 0; k < 2; ++k) b.crane.h_s_2[k] = 4;
  Build_Axle_Load_Table(&b);
  girders.push_back(b);
  return girders;
}

TEST(CraneLoads, FastRunsAgreeWithTheReferenceModel) {
  const float positions[] = {0.3f, 3.1f, 6.0f, 9.7f, 14.2f};
  const int codes[] = {1, 20, 41, 1001};
  for (const Nachweis_Record_32& girder : Test_Girders())
    for (float x : positions)
      for (int code : codes)
        for (int offset : {0, 10})
          for (int characteristic = 0; characteristic < 2; ++characteristic) {
            SCOPED_TRACE(testing::Message() << "x " << x << " code " << code << " offset "
                                            << offset << " char " << characteristic);
            std::vector<double> results[2];
            Axle_Iteration_32 state[2];
            for (int reference = 0; reference < 2; ++reference) {
              Set_Girder_Reference_Model_32(reference);
              Nachweis_Record_32 r = girder;
              EXPECT_EQ(Calc_DULA_Stresses(&r, code, 1, characteristic, x, offset, nullptr), 0);
              results[reference] = Span_Point_Values(r);
              state[reference] = r.axles;
              Calc_DULA_Reactions(&r, 1, x, offset, code, nullptr);
            }
            ASSERT_EQ(results[0].size(), results[1].size());
            double scale[kPointValues_32] = {};
            for (size_t i = 0; i < results[1].size(); ++i)
              scale[i % kPointValues_32] = fmax(scale[i % kPointValues_32], fabs(results[1][i]));
            for (size_t i = 0; i < results[1].size(); ++i) {
              const double ref = results[1][i];
              // relative to the largest value of the same kind along the girder
              EXPECT_NEAR(results[0][i], ref, 1e-9 * scale[i % kPointValues_32]) << "value " << i;
            }
            for (int k = 0; k < 3; ++k)
              EXPECT_NEAR(state[0].fy[k], state[1].fy[k], 1e-9 * fabs(state[1].fy[k]) + 1e-18);
          }
  Set_Girder_Reference_Model_32(0);
}

// A stress run keeps the permanent load of the run before when it is the same; whatever ran or
// was put on the girder between, every run gives the values of a run on a girder built anew.
TEST(CraneLoads, AKeptPermanentLoadGivesTheValuesOfAFreshGirder) {
  Set_Girder_Reference_Model_32(0);
  Nachweis_Record_32 girder = Girder({6, 8}, 2, 80, 3.5f);
  girder.crane.permanent_load_used = 3;
  auto fresh = [&](int code, int characteristic, float x) {
    Nachweis_Record_32 r = girder;
    Invalidate_Girder_Model_32();
    EXPECT_EQ(Calc_DULA_Stresses(&r, code, 1, characteristic, x, 0, nullptr), 0);
    return Span_Point_Values(r);
  };
  struct Step {
    const char* before;  // what happens on the girder before the run
    int code, characteristic;
    float x;
  } steps[] = {{"a run of the same load", 1, 0, 4.0f},       {"the same again", 1, 0, 9.5f},
               {"another permanent factor", 1, 1, 9.5f},      {"back", 20, 0, 2.0f},
               {"loads cleared", 20, 0, 2.0f},                {"a line load of another", 20, 0, 2.0f},
               {"a reaction run", 1, 0, 11.0f},               {"a fatigue run", 1, 0, 11.0f}};
  Nachweis_Record_32 r = girder;
  Invalidate_Girder_Model_32();
  ASSERT_EQ(Calc_DULA_Stresses(&r, 1, 1, 0, 4.0f, 0, nullptr), 0);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.before);
    const std::string what = s.before;
    if (what == "loads cleared") Clear_Beam_Loads();
    if (what == "a line load of another") {
      const double w[kBeamComponents] = {0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0};
      Add_Beam_Line_Load(1, 1.0, 3.0, w, w);
    }
    if (what == "a reaction run") {
      ASSERT_EQ(Calc_DULA_Reactions(&r, 0, 0, 0, 0, nullptr), 0);
    }
    if (what == "a fatigue run") {
      double row[kPointRowValues_32];
      ASSERT_EQ(Calc_DULA_Fatigue(&r, 0, 0.0f, 1, 3.0, row, 0, 1, nullptr), 0);
    }
    ASSERT_EQ(Calc_DULA_Stresses(&r, s.code, 1, s.characteristic, s.x, 0, nullptr), 0);
    const std::vector<double> got = Span_Point_Values(r);
    const std::vector<double> want = fresh(s.code, s.characteristic, s.x);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], want[i]) << "value " << i;
  }
}

TEST(CraneLoads, FastReactionsAgreeWithTheReferenceModel) {
  for (const Nachweis_Record_32& girder : Test_Girders())
    for (int kind = 0; kind < 2; ++kind) {
      std::vector<double> reactions[2];
      for (int reference = 0; reference < 2; ++reference) {
        Set_Girder_Reference_Model_32(reference);
        Nachweis_Record_32 r = girder;
        ASSERT_EQ(Calc_DULA_Reactions(&r, kind, 4.4f, 0, 40, nullptr), 0);
        const double *x, *v;
        int nodes, cases, per;
        ASSERT_EQ(Get_Beam_Support_Results(&x, &v, &nodes, &cases, &per), 1);
        // the supports are the span boundaries in both models; the reference has more nodes
        for (int s = 0; s <= girder.span_count; ++s)
          for (int j = 0; j < nodes; ++j)
            if (fabs(x[j] - girder.span_node_x[s]) < 1e-9)
              reactions[reference].insert(reactions[reference].end(), v + j * per + per / 2,
                                          v + (j + 1) * per);
      }
      ASSERT_EQ(reactions[0].size(), reactions[1].size());
      ASSERT_FALSE(reactions[0].empty());
      for (size_t i = 0; i < reactions[0].size(); ++i)
        EXPECT_NEAR(reactions[0][i], reactions[1][i], 1e-9 * (fabs(reactions[1][i]) + 1e-3));
    }
  Set_Girder_Reference_Model_32(0);
}

TEST(CraneLoads, GirderIsFactoredOnceForAllPositionsAndIterations) {
  Nachweis_Record_32 r = Test_Girders()[0];
  Invalidate_Girder_Model_32();
  const long before = Beam_Factorisation_Count();
  for (int p = 0; p < 40; ++p) {
    // the girder is soft in torsion: with the crane at 11 m and 12 m its design runs twist it
    // beyond 0.25 rad, and those runs stop; they solve on the same factorisation all the same
    const int run = Calc_DULA_Stresses(&r, 41, 1, p % 2, 0.5f * p, 0, nullptr);
    ASSERT_TRUE(run == 0 || run == kRunTwistBeyondTheory_32) << p << ": " << run;
    ASSERT_EQ(Calc_DULA_Reactions(&r, 1, 0.5f * p, 0, 20, nullptr), 0);
  }
  EXPECT_EQ(Beam_Factorisation_Count() - before, 1);
}

// The reaction component j at support s of one run, found by x.
double Reaction_Of_Run(double x_support, int j) {
  const double *x, *v;
  int nodes, cases, per;
  if (Get_Beam_Support_Results(&x, &v, &nodes, &cases, &per) == 0) return NAN;
  for (int i = 0; i < nodes; ++i)
    if (fabs(x[i] - x_support) < 1e-9) return v[i * per + per / 2 + j];
  return NAN;
}

// Expected extremes of one component at one support, by running every row again in the
// order the reaction run stores them; ties keep the first row.
struct Expected_Extreme {
  double max = -1e300, min = 1e300;
  int max_position = -1, min_position = -1;
};
Expected_Extreme Expect_Extreme(Nachweis_Record_32 r, int p, double x_support, int j, bool horizontal) {
  const Axle_Load_Table_32& t = r.crane.table;
  const int a = t.directions_minus_1 + 1;
  Expected_Extreme e;
  for (int pass = 0; pass < 2 * a; ++pass)
    for (int k = 0; k < p; ++k) {
      std::vector<int> codes = {1};
      if (t.horizontal_s_flag) codes.insert(codes.end(), {20, 21});
      if (t.horizontal_m_flag) codes.insert(codes.end(), {40, 41});
      for (size_t i = 0; i < codes.size(); ++i) {
        if ((i > 0) != horizontal) continue;
        Calc_DULA_Reactions(&r, 1, r.crane_positions[k], (pass % a) % 2 == 1 ? 10 : 0,
                            (pass >= a ? 1000 : 0) + codes[i], nullptr);
        const double v = Reaction_Of_Run(x_support, j);
        if (v > e.max) e.max = v, e.max_position = k;
        if (v < e.min) e.min = v, e.min_position = k;
      }
    }
  return e;
}

TEST(SupportReactions, ExtremesAndGoverningPositions) {
  struct Case {
    bool two_directions_with_horizontal;
  } cases[] = {{false}, {true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.two_directions_with_horizontal);
    Nachweis_Record_32 r = Girder({6, 8}, 2, 50, 3);
    r.crane.permanent_load_used = 4;
    if (c.two_directions_with_horizontal) {
      r.crane.dir2_on = 1;
      r.crane.max_r_2[0] = 65;
      for (int k = 0; k < 2; ++k) r.crane.h_s_1[k] = 5, r.crane.h_m_2[k] = 3;
    }
    Build_Axle_Load_Table(&r);
    const float positions[] = {0.5f, 2.0f, 4.5f, 6.0f, 9.0f, 13.5f, 16.0f};
    const int p = 7;
    for (int k = 0; k < p; ++k) r.crane_positions[k] = positions[k];
    memset(&r.results, 0, sizeof r.results);
    ASSERT_EQ(Calc_Support_Reactions_32(&r, p, nullptr), 0);
    // permanent load alone: the middle support of two spans under g
    Calc_DULA_Reactions(&r, 0, 0, 0, 0, nullptr);
    EXPECT_NEAR(r.results.reactions_permanent[2][1], Reaction_Of_Run(6, 2), 1e-4);
    for (int s = 0; s < 3; ++s) {
      const double xs = r.span_node_x[s];
      for (int j : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "support " << s << " component " << j);
        const Expected_Extreme h = Expect_Extreme(r, p, xs, j, false);
        EXPECT_NEAR(r.results.reactions_h_max[j][s * 7 + j], h.max, 1e-3 * (fabs(h.max) + 1));
        EXPECT_NEAR(r.results.reactions_h_min[j][s * 7 + j], h.min, 1e-3 * (fabs(h.min) + 1));
        EXPECT_EQ(+r.governing_h_max[s * 7 + j], h.max_position);
        EXPECT_EQ(+r.governing_h_min[s * 7 + j], h.min_position);
        if (c.two_directions_with_horizontal) {
          const Expected_Extreme hz = Expect_Extreme(r, p, xs, j, true);
          EXPECT_EQ(+r.governing_hz_max[s * 7 + j], hz.max_position);
          EXPECT_EQ(+r.governing_hz_min[s * 7 + j], hz.min_position);
        } else {
          EXPECT_EQ(+r.governing_hz_max[s * 7 + j], -1);
          EXPECT_EQ(+r.results.reactions_hz_max[j][s * 7 + j], 0.0f);
        }
      }
    }
  }
}

// A girder's reactions do not depend on the girder computed before it in the same process: the
// envelope's work areas of a larger run must not leak into a smaller one.
TEST(SupportReactions, ARunAfterALargerGirderGivesTheSameExtremes) {
  auto small_run = [](Nachweis_Record_32* r) {
    *r = Girder({8}, 2, 72, 3.2);
    r->crane.permanent_load_used = 4;
    Build_Axle_Load_Table(r);
    const float positions[] = {0.5f, 2.0f, 4.0f, 6.0f};
    for (int k = 0; k < 4; ++k) r->crane_positions[k] = positions[k];
    memset(&r->results, 0, sizeof r->results);
    ASSERT_EQ(Calc_Support_Reactions_32(r, 4, nullptr), 0);
  };
  Nachweis_Record_32 first, large, again;
  small_run(&first);
  large = Girder({6, 8, 7}, 4, 50, 2);
  large.crane.dir2_on = 1;
  for (int k = 0; k < 4; ++k) large.crane.max_r_2[k] = 65, large.crane.h_s_1[k] = 5, large.crane.h_m_2[k] = 3;
  Build_Axle_Load_Table(&large);
  for (int k = 0; k < 40; ++k) large.crane_positions[k] = 0.5f * k;
  memset(&large.results, 0, sizeof large.results);
  ASSERT_EQ(Calc_Support_Reactions_32(&large, 40, nullptr), 0);
  small_run(&again);
  EXPECT_EQ(memcmp(&first.results, &again.results, sizeof first.results), 0);
  EXPECT_EQ(memcmp(first.governing_h_max, again.governing_h_max, sizeof first.governing_h_max), 0);
  EXPECT_EQ(memcmp(first.governing_h_min, again.governing_h_min, sizeof first.governing_h_min), 0);
}

TEST(ProgressWindow, ShortRunsShowNoWindowAndCancelIsSeenAtARedraw) {
  Use_Event_Script("poll 1\n");
  setenv("ZORBWIN_QUIET", "1", 1);
  Progress_Window w;
  Progress_Init(&w, 10, 10, "Auflager: 10 Laststellungen ");
  EXPECT_EQ(w.shown, 0);
  Progress_Start(&w);
  for (int i = 0; i < 12; ++i) Progress_Step(&w);
  EXPECT_EQ(progress_cancelled, 0);
  Progress_Close(&w);

  // lines with another id are taken at the redraws before: the third redraw (step 20) cancels
  Use_Event_Script("poll 0\npoll 0\npoll 1\n");
  setenv("ZORBWIN_QUIET", "1", 1);
  Progress_Init(&w, 100, 10, "Spannungen: 100 Laststellungen ");
  EXPECT_EQ(w.shown, 1);
  Progress_Start(&w);
  int steps = 0;
  while (!progress_cancelled && steps < 100) {
    Progress_Step(&w);
    ++steps;
  }
  EXPECT_EQ(w.count, 20);
  Progress_Close(&w);
  EXPECT_EQ(w.shown, 0);
}

TEST(SupportReactions, CancelStopsTheRun) {
  Nachweis_Record_32 r = Girder({8}, 2, 50, 3);
  for (int k = 0; k < 12; ++k) r.crane_positions[k] = 0.5f * k;
  Use_Event_Script("poll 1\n");
  setenv("ZORBWIN_QUIET", "1", 1);
  EXPECT_EQ(Calc_Support_Reactions_32(&r, 12, nullptr), 1);
  Use_Event_Script("");
  setenv("ZORBWIN_QUIET", "1", 1);
  EXPECT_EQ(Calc_Support_Reactions_32(&r, 12, nullptr), 0);
}

// --- the design check ---------------------------------------------------------------------

bool Holds_Position(const Nachweis_Record_32& r, int n, double x) {
  for (int i = 0; i < n; ++i)
    if (fabs(r.crane_positions[i] - x) < 1e-5) return true;
  return false;
}

TEST(RunwayCheck, CranePositionsFromEnteringToLeaving) {
  Nachweis_Record_32 r = Girder({6}, 2, 50, 3);
  r.crane_length = 3;
  const int n = Build_Crane_Positions_32(&r, nullptr);
  ASSERT_GT(n, 2);
  EXPECT_FLOAT_EQ(+r.crane_positions[0], 0.0f);  // the first axle enters
  EXPECT_FLOAT_EQ(+r.crane_positions[n - 1], 9.0f);  // the last axle leaves
  for (int i = 1; i < n; ++i) EXPECT_LT(+r.crane_positions[i - 1], +r.crane_positions[i]) << i;
  // every tenth point y is met by the first axle (just before), the centre and the last axle
  // (just after); epsilon is a thousandth of the centre's range of 9 m
  const double eps = 0.009;
  for (int j = 1; j <= 9; ++j) {
    const double y = 0.6 * j;
    SCOPED_TRACE(y);
    EXPECT_TRUE(Holds_Position(r, n, y - eps));
    EXPECT_TRUE(Holds_Position(r, n, y + 1.5));
    EXPECT_TRUE(Holds_Position(r, n, y + 3 + eps));
  }
  // with buffers: the last axle stops at the left buffer, the first at the right one
  r.crane.buffer_left_on = r.crane.buffer_right_on = 1;
  r.crane.buffer_left_distance = 0.5f, r.crane.buffer_right_distance = 0.8f;
  const int b = Build_Crane_Positions_32(&r, nullptr);
  EXPECT_FLOAT_EQ(+r.crane_positions[0] - 3, 0.5f);
  EXPECT_FLOAT_EQ(+r.crane_positions[b - 1], 5.2f);
  // ten spans: the list stays within the record
  Nachweis_Record_32 t = Girder({6, 7, 5, 8, 6, 6, 9, 4, 6, 7}, 3, 50, 2);
  t.crane_length = 4;
  const int m = Build_Crane_Positions_32(&t, nullptr);
  EXPECT_GT(m, 250);
  EXPECT_LE(m, 305);
}

TEST(RunwayCheck, ResultPointTiesAtNodesAndBetweenPoints) {
  // a node at 1.0 stands twice: the end of the element to the left, the start of the right one
  const double xs[] = {0, 0.5, 1.0, 1.0, 1.5, 2.0};
  struct Case {
    double x;
    int side, index;
  } cases[] = {{1.0, 0, 3}, {1.0, 1, 2}, {0.75, 0, 2}, {0.75, 1, 1}, {0.0, 0, 0},
               {0.0, 1, 0},  {-1.0, 1, 0}, {2.5, 0, 5}, {1.99995, 1, 5}};
  for (const Case& c : cases)
    EXPECT_EQ(Find_Result_Point(6, c.side, c.x, xs), c.index) << c.x << " side " << c.side;
}

TEST(RunwayCheck, RailTableAndTorsionConstantOfRectangles) {
  EXPECT_NEAR(Rect_Torsion_Constant(10, 1), 3.1233351, 1e-7);
  EXPECT_NEAR(Rect_Torsion_Constant(1, -10), 3.1233351, 1e-7);
  EXPECT_NEAR(Rect_Torsion_Constant(2, 2), 2.2533333, 1e-7);
  EXPECT_EQ(Rect_Torsion_Constant(0, 0), 0);
  struct Case {
    int type, form_a, form_f;
    float bar_w, bar_h;
    float height, width, torsion;
  } cases[] = {
      {kRailFlatBar_32, 0, 0, 50, 30, 3.0f, 5.0f, static_cast<float>(Rect_Torsion_Constant(3, 5))},
      {kRailFormF_32, 0, 0, 0, 0, 8.0f, 10.0f, static_cast<float>(Rect_Torsion_Constant(8, 10))},
      {kRailFormF_32, 0, 1, 0, 0, 8.0f, 12.0f, static_cast<float>(Rect_Torsion_Constant(8, 12))},
      {kRailFormA_32, 0, 0, 0, 0, 5.5f, 4.5f, 39},
      {kRailFormA_32, 3, 0, 0, 0, 8.5f, 7.5f, 311},
      {kRailFormA_32, 6, 0, 0, 0, 15.0f, 15.0f, 2928},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << "/" << c.form_a << "/" << c.form_f);
    Nachweis_Record_32 r = kDefault_Nachweis_Record_32;
    r.rail_type = c.type, r.rail_form_a = c.form_a, r.rail_form_f = c.form_f;
    r.rail_bar_width = c.bar_w, r.rail_bar_height = c.bar_h;
    EXPECT_EQ(Rail_Properties_32(&r), 0);
    EXPECT_FLOAT_EQ(+r.rail_height, c.height);
    EXPECT_FLOAT_EQ(+r.rail_width, c.width);
    EXPECT_FLOAT_EQ(+r.rail_torsion_constant, c.torsion);
  }
}

TEST(RunwayCheck, EccentricWheelLoadOnlyFromLoadGroupB4) {
  // web 600 x 10, top flange 300 x 20, rail A 45 (I_R 39 cm4, width 4.5 cm), R 100 kN, phi 1.2,
  // panel 600 cm: I_T = 0.78 x 39 + 30 x 2^3 / 3 = 110.42 cm4, eta = 0.010430 1/cm,
  // dM = 100 x 1.2 x 4.5 / 400 = 1.35 kNm, sigma = 3 dM eta tanh(eta a / 2) / t^2 = 4.2082 kN/cm2
  struct Case {
    int load_group;
    double moment, stress;
  } cases[] = {{2, 0, 0}, {3, 1.35, 4.2081630}, {5, 1.35, 4.2081630}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.load_group);
    Nachweis_Record_32 r = Plate_Girder(300, 20, 300, 20, 600, 10);
    ASSERT_EQ(Calc_Girder_Section_Values(&r, nullptr), 0);
    r.rail_type = kRailFormA_32, r.rail_form_a = 0;
    Rail_Properties_32(&r);
    r.crane.axle_count = 2;
    r.crane.load_group = c.load_group;
    r.crane.dynamic_factor = 1.2f;
    r.crane.dir1_on = 1, r.crane.dir2_on = 0;
    r.crane.max_r_1[0] = 100, r.crane.max_r_1[1] = 60;
    Build_Axle_Load_Table(&r);
    double largest = -1;
    EXPECT_EQ(Calc_Wheel_Load_Introduction(&r, 600, &largest), 0);
    EXPECT_NEAR(r.results.eccentricity_moment[0], c.moment, 1e-6);
    EXPECT_NEAR(r.results.eccentricity_moment[1], 0.6 * c.moment, 1e-6);
    EXPECT_NEAR(r.results.eccentricity_stress[0], c.stress, 1e-5);
    EXPECT_NEAR(largest, c.stress, 1e-5);
    EXPECT_NEAR(r.results.eccentricity_stress_max, c.stress, 1e-5);
  }
}

// A welded girder of the given spans (plates 300x20, web 600x10) with a crane of equal axles,
// ready for the design check.
Nachweis_Record_32 Checked_Girder(std::vector<double> spans, int axles, float R, float spread) {
  Nachweis_Record_32 g = Girder(spans, axles, R, spread);
  Nachweis_Record_32 r = Plate_Girder(300, 20, 300, 20, 600, 10);
  r.span_count = g.span_count;
  memcpy(r.span_length, g.span_length, sizeof r.span_length);
  r.support_start = r.support_end = kSupportPinned_32;
  r.imperfection_i0 = 0;
  r.crane = g.crane;
  r.recalc_needed = 1;
  return r;
}

// Runs the design check with an error file; returns the status and the file's text.
int Check_Of(Nachweis_Record_32* r, std::string* errors) {
  FILE* err = tmpfile();
  EXPECT_NE(err, nullptr);
  const int status = Nachweis_32(r, err, nullptr);
  *errors = err != nullptr ? Read_All(err) : "";
  if (err != nullptr) fclose(err);
  return status;
}

float Largest_Magnitude(float a, float b) { return fabs(a) > fabs(b) ? a : b; }

TEST(RunwayCheck, MovingTwoAxlesGiveTheClosedFormMidspanMoment) {
  // one span of 8 m, two axles of 50 kN at 3 m, phi 1.0, no permanent load, i0 0: the largest
  // |M_m| at midspan in LK H is 1.5 P (L - a) / 2 = 187.5 kNm
  setenv("ZORBWIN_QUIET", "1", 1);
  Nachweis_Record_32 r = Checked_Girder({8}, 2, 50, 3);
  std::string errors;
  ASSERT_EQ(Check_Of(&r, &errors), 0);
  EXPECT_EQ(errors, "");
  EXPECT_EQ(+r.run_status, 0);
  EXPECT_EQ(+r.recalc_needed, 0);
  EXPECT_EQ(+r.result_point_last, 10);
  EXPECT_FLOAT_EQ(+r.crane_length, 3.0f);
  const Result_Part_32& res = r.results;
  const float m = Largest_Magnitude(res.force_max[3][5][0], res.force_min[3][5][0]);
  EXPECT_NEAR(fabs(m), 187.5, 187.5 * 1e-6);
  EXPECT_FLOAT_EQ(+res.point_x[5], 4.0f);
  // one direction without horizontal loads: LK HZ runs nothing
  EXPECT_EQ(+res.force_max[3][5][1], -1e10f);
  EXPECT_EQ(+res.stress[0][5][1], 0.0f);
  // the fatigue run carries the crane loads times the dynamic factor only, partial factors 1.0:
  // P (L - a) / 2 = 125 kNm; at the outer fibres the stress ranges from 0 to M z / I_y, kappa 0,
  // and K4 of B3 at St37 allows 5/3 x 76.4 N/mm2 in the tension flange (DIN 4132: the
  // compression flange's 2 x 76.4 does not cover it), whichever flange has the larger stress
  const Girder_Section_32& s = r.section;
  const double z_bottom = fabs(s.centroid_z), z_top = fabs(s.centroid_z + s.total_height);
  const double sigma = 12500.0 * fmax(z_bottom, z_top) / s.Iy;
  EXPECT_NEAR(res.fatigue.max_sigma[5], sigma, 1e-4 * sigma);
  EXPECT_NEAR(fabs(res.fatigue.sigma_o[5]), sigma, 1e-4 * sigma);
  EXPECT_NEAR(res.fatigue.kappa_sigma[5], 0, 1e-6);
  EXPECT_NEAR(res.fatigue.zul_sigma[7][5], 5.0 / 3.0 * 7.64, 1e-5);
  EXPECT_NEAR(res.fatigue.zul_sigma[0][5], 24.0, 1e-5);  // W0 reaches the cap
  // the local wheel stress -phi R / (t c) with c = 2 (0.75 h_rail + h_q) + 5
  const double c = 2 * (0.75 * 5.5 + 2.5) + 5;
  EXPECT_NEAR(res.local_wheel[2], c, 1e-5);
  EXPECT_NEAR(res.local_wheel[0], -50 / (1.0 * c), 1e-5);
  // a second call without changes returns at once and keeps the stored results
  r.results.point_x[0] = 123.0f;
  EXPECT_EQ(Nachweis_32(&r, nullptr, nullptr), 0);
  EXPECT_EQ(+r.results.point_x[0], 123.0f);
}

TEST(RunwayCheck, FatigueRangesComeFromTheCraneLoadsTimesTheDynamicFactor) {
  // HEB400 over 10 m, two wheels of 80 kN at a = 4 m, phi 1.2. With both wheels on the span
  // the midspan moment is phi P (L - a) / 2 = 1.2 x 80 x 3 = 288 kNm, so the fatigue stress
  // range (partial factors 1.0) reaches M / W_y = 28800 / 2884 = 9.986 kN/cm2 at the outer
  // fibres, from 0 (kappa 0). The design run LK H keeps gamma_F,Q = 1.5: 14.979 kN/cm2.
  Use_Profile_Records("girder_profiles_fatigue", {Rolled_Profile_400()});
  setenv("ZORBWIN_QUIET", "1", 1);
  Nachweis_Record_32 r = Rolled_Girder("HEB400", {10}, 2, 80, 4, 1.2f);
  ASSERT_EQ(Nachweis_32(&r, nullptr, nullptr), 0);
  const Result_Part_32& res = r.results;
  const double sigma = 28800.0 / 2884.0;
  EXPECT_NEAR(res.fatigue.max_sigma[5], sigma, 1e-4 * sigma);
  EXPECT_NEAR(fabs(res.fatigue.sigma_o[5]), sigma, 1e-4 * sigma);
  EXPECT_NEAR(res.fatigue.kappa_sigma[5], 0, 1e-6);
  EXPECT_NEAR(fabs(res.stress[0][5][0]), 1.5 * sigma, 1e-4 * sigma);
}

TEST(RunwayCheck, LocalWheelStressesJoinTheGlobalOnesAtTheRunsLoadFactor) {
  // HEB300 over 6 m, one wheel of 100 kN, phi 1.2, flat-bar rail 50 x 40 mm. At x/L 0 the
  // sigma_v governs at the wheel-load point of the web (one tenth of the web line below the top
  // flange centre line) with the wheel at epsilon = 6 mm beside the support. In LK H:
  //   V = 1.5 x 1.2 x 100 x (1 - 0.006 / 6) = 179.82 kN;
  //   thin-walled model (flange centre lines 28.1 cm apart): I = 2 x 30 x 1.9 x 14.05^2 +
  //   1.1 x 28.1^3 / 12 = 24538.1 cm4, S = 30 x 1.9 x 14.05 + 1.1 x 2.81 x 12.645 = 839.94 cm3,
  //   tau = V S / (I t) = 5.5957 kN/cm2;
  //   c = 2 (0.75 x 4.0 + 1.9 + 2.7) + 5 = 20.2 cm; sigma_z = 1.5 x 1.2 x 100 / (1.1 x 20.2) =
  //   8.1008, local tau = 0.2 sigma_z = 1.6202;
  //   sigma_v = sqrt(8.1008^2 + 3 (5.5957 + 1.6202)^2) = 14.894 kN/cm2 (at phi level 12.76).
  // LK HZ (a horizontal load of 1 N only) applies 1.35 to every term: 0.9 x 14.894 = 13.404.
  Use_Profile_Records("girder_profiles_wheel", {Rolled_Profile()});
  setenv("ZORBWIN_QUIET", "1", 1);
  Nachweis_Record_32 r = Rolled_Girder("HEB300", {6}, 1, 100, 0, 1.2f);
  r.rail_type = kRailFlatBar_32, r.rail_bar_width = 50, r.rail_bar_height = 40;
  r.crane.h_s_1[0] = r.crane.h_s_2[0] = 0.001f;
  ASSERT_EQ(Nachweis_32(&r, nullptr, nullptr), 0);
  const Result_Part_32& res = r.results;
  EXPECT_NEAR(res.local_wheel[0], -1.2 * 100 / (1.1 * 20.2), 1e-5);  // stored at phi level
  EXPECT_NEAR(res.force_max[1][0][0], 179.82, 1e-3);
  EXPECT_NEAR(res.stress[2][0][0], 14.894, 2e-3);
  EXPECT_NEAR(res.stress[2][0][1], 13.404, 2e-3);
}

TEST(RunwayCheck, UnusableInputIsRefusedWithOneLine) {
  Use_Profile_Records("girder_profiles_check", {Rolled_Profile()});
  setenv("ZORBWIN_QUIET", "1", 1);
  struct Case {
    const char* what;
    void (*change)(Nachweis_Record_32&);
    int status;
    const char* line;
  } cases[] = {
      {"no spans", [](Nachweis_Record_32& r) { r.span_count = 0; }, kRunNoSpan_32,
       " Feldlänge <= 0; Felder eingeben!\n"},
      {"a span of 0", [](Nachweis_Record_32& r) { r.span_length[1] = 0; }, kRunNoSpan_32,
       " Feldlänge <= 0; Felder eingeben!\n"},
      {"no direction", [](Nachweis_Record_32& r) { r.crane.dir1_on = r.crane.dir2_on = 0; },
       kRunNoDirection_32, " Keine Fahrtrichtung gewählt; Fahrtrichtung wählen!\n"},
      {"no axle", [](Nachweis_Record_32& r) { r.crane.axle_count = 0; }, kRunNoAxle_32,
       " Achsanzahl < 1; Achsen eingeben!\n"},
      {"gamma 0", [](Nachweis_Record_32& r) { r.crane.gamma_m = 0; }, kRunBadGamma_32,
       " Teilsicherheitsbeiwert <= 0; Beiwert eingeben!\n"},
      {"gamma < 0", [](Nachweis_Record_32& r) { r.crane.gamma_m = -1.1f; }, kRunBadGamma_32,
       " Teilsicherheitsbeiwert <= 0; Beiwert eingeben!\n"},
      {"no grade values", [](Nachweis_Record_32& r) { r.grade.fyk = 0; }, kRunNoGrade_32,
       " Streckgrenze <= 0; Stahlsorte wählen!\n"},
      {"missing profile",
       [](Nachweis_Record_32& r) {
         r.section_type = kSectionRolled_32;
         snprintf(r.girder_name, sizeof r.girder_name, "HEB999");
       },
       kRunSectionFailed_32, " Profil HEB999 nicht bekannt !\n"},
      {"edge plates of size 0", [](Nachweis_Record_32& r) { r.section_type = kSectionEdgePlates_32; },
       kRunSectionFailed_32, " Eine Linienlõnge = 0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_32 r = Checked_Girder({6, 6}, 2, 50, 3);
    c.change(r);
    r.results.point_x[3] = 7.0f;  // a result of an earlier run
    std::string errors;
    EXPECT_EQ(Check_Of(&r, &errors), c.status);
    EXPECT_EQ(errors, c.line);
    EXPECT_EQ(+r.run_status, c.status);
    EXPECT_EQ(+r.run_status_copy, c.status);
    EXPECT_EQ(+r.recalc_needed, c.status);  // computed again next time
    EXPECT_EQ(+r.results.point_x[3], 0.0f);  // no stale result stays
  }
  // the default image of a new component is refused for its empty spans
  Nachweis_Record_32 d = kDefault_Nachweis_Record_32;
  EXPECT_EQ(Nachweis_32(&d, nullptr, nullptr), kRunNoSpan_32);
}

// The beam model puts its nodes on a grid of 1 mm: a girder or a crane longer than that grid
// holds is refused with its line before any model is built, and one within it is computed
// without the grid overflowing.
TEST(RunwayCheck, GirderAndCraneBeyondTheBeamGridAreRefused) {
  setenv("ZORBWIN_QUIET", "1", 1);
  const char* const girder_line = " Trägerlänge > 1000000 m; Feldlängen prüfen!\n";
  const char* const crane_line = " Kranlänge > 1000000 m; Achsabstände prüfen!\n";
  struct Case {
    const char* what;
    std::vector<double> spans;
    float axle_distance;
    int status;
    const char* line;
  } cases[] = {
      {"a span of 3.4e38 m", {3.4e38}, 3, kRunGirderTooLong_32, girder_line},
      {"two spans whose sum is no float", {3.4e38, 3.4e38}, 3, kRunGirderTooLong_32, girder_line},
      {"a span of 2e6 m", {6, 2e6}, 3, kRunGirderTooLong_32, girder_line},
      {"spans just over the grid", {6, 999995}, 3, kRunGirderTooLong_32, girder_line},
      {"an axle distance of 3.4e38 m", {6, 6}, 3.4e38f, kRunCraneTooLong_32, crane_line},
      {"an axle distance of -2e6 m", {6, 6}, -2e6f, kRunCraneTooLong_32, crane_line},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_32 r = Checked_Girder(c.spans, 2, 50, 3);
    r.crane.axle_distance[0] = c.axle_distance;
    std::string errors;
    EXPECT_EQ(Check_Of(&r, &errors), c.status);
    EXPECT_EQ(errors, c.line);
    EXPECT_EQ(+r.recalc_needed, c.status);
  }
  // a girder of 1000 km on the grid's edge: its nodes, the crane entering it and the loads off
  // its ends stay on the grid; whatever the run gives is a number or its line
  Nachweis_Record_32 r = Checked_Girder({6, 999994}, 2, 50, 3);
  std::string errors;
  const int status = Check_Of(&r, &errors);
  EXPECT_TRUE(status == 0 || status == kRunUnstable_32 || status == kRunNotFinite_32) << status << errors;
}

// Values the sheets take that leave a result infinite or no number (a design strength of
// 240 / (1e-45 x 10) kN/cm² is no float; a plate of 1e-45 mm gives stresses beyond the float
// range): the run states no result, only its line, and is computed again next time. A load
// beyond the float range deflects the girder far beyond L/50 in its first stress run, which
// stops there as unstable. A value the girder can be computed with, a negative permanent load
// say, still gives its results.
TEST(RunwayCheck, ResultsThatAreNoNumbersStopWithTheirLine) {
  setenv("ZORBWIN_QUIET", "1", 1);
  const char* const not_finite = " Kranbahnträger: Ergebnis nicht berechenbar; Eingabewerte prüfen!\n";
  struct Case {
    const char* what;
    void (*change)(Nachweis_Record_32&);
    int status;
    const char* errors;
  } cases[] = {
      {"gamma_M 1e-45", [](Nachweis_Record_32& r) { r.crane.gamma_m = 1e-45f; }, kRunNotFinite_32,
       not_finite},
      {"web thickness 1e-45 mm", [](Nachweis_Record_32& r) { r.plate_t3 = 1e-45f; },
       kRunNotFinite_32, not_finite},
      {"permanent load 3.4e38 kN/m",
       [](Nachweis_Record_32& r) { r.crane.permanent_load_on = 1, r.crane.permanent_load_used = 3.4e38f; },
       kRunUnstable_32, " Abbruch: System instabil (Durchbiegung > L/50)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_32 r = Checked_Girder({6}, 2, 50, 3);
    c.change(r);
    std::string errors;
    EXPECT_EQ(Check_Of(&r, &errors), c.status);
    EXPECT_EQ(errors, c.errors);
    EXPECT_EQ(+r.run_status, c.status);
    EXPECT_EQ(+r.recalc_needed, c.status);
    EXPECT_EQ(+r.buckling_status, 1);
  }
  Nachweis_Record_32 r = Checked_Girder({6}, 2, 50, 3);
  r.crane.permanent_load_on = 1, r.crane.permanent_load_used = -1;
  std::string errors;
  EXPECT_EQ(Check_Of(&r, &errors), 0) << errors;
}

TEST(RunwayCheck, UnsolvableGirderStopsAsUnstable) {
  Nachweis_Record_32 r = Checked_Girder({6}, 2, 50, 3);
  r.support_end = kSupportFree_32;  // pinned + free: kinematic
  std::string errors;
  EXPECT_EQ(Check_Of(&r, &errors), kRunUnstable_32);
  EXPECT_EQ(errors, " Abbruch: System instabil\n");
  EXPECT_EQ(+r.recalc_needed, kRunUnstable_32);
}

// The whole girder of the fixture: two spans (fixed + pinned, warping restrained), both
// directions with horizontal and skew loads, buffers, permanent load, B5, buckling panels.
Nachweis_Record_32 Whole_Girder() {
  Nachweis_Record_32 r = kDefault_Nachweis_Record_32;
  const std::string path = std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/cranebeam/whole_girder.INP";
  FILE* f = fopen(path.c_str(), "r");
  EXPECT_NE(f, nullptr);
  if (f == nullptr) return r;
  EXPECT_EQ(Read_Record_32(f, &r), 0);
  fclose(f);
  r.recalc_needed = 1;
  return r;
}

TEST(RunwayCheck, WholeGirderFromItsInputFileFillsEveryResult) {
  setenv("ZORBWIN_QUIET", "1", 1);
  Nachweis_Record_32 r = Whole_Girder();
  ASSERT_EQ(+r.span_count, 2);
  std::string errors;
  ASSERT_EQ(Check_Of(&r, &errors), 0);
  EXPECT_EQ(errors, "");
  EXPECT_EQ(+r.run_status, 0);
  EXPECT_EQ(+r.run_status_copy, 0);
  EXPECT_EQ(+r.recalc_needed, 0);
  EXPECT_EQ(+r.fatigue_status, 0);
  EXPECT_EQ(+r.buckling_status, 0);
  EXPECT_EQ(+r.buckling_span_count, 2);
  EXPECT_EQ(+r.result_point_last, 21);
  EXPECT_FLOAT_EQ(+r.rail_height, 6.5f);  // A 55
  EXPECT_GT(+r.section.A, 0);
  const Result_Part_32& res = r.results;
  for (int i = 0; i < 3; ++i) EXPECT_GT(+res.design_strengths[i], 0) << i;
  EXPECT_LT(+res.local_wheel[0], 0);
  EXPECT_GT(+res.local_wheel[2], 0);
  EXPECT_GT(+res.eccentricity_stress_max, 0);  // B5: eccentric wheel loads
  EXPECT_GT(+res.eccentricity_moment[1], 0);
  const float low = -1e10f, high = 1e10f;
  for (int k = 0; k < 22; ++k) {
    SCOPED_TRACE(testing::Message() << "point " << k);
    const int s = k / 11, i = k % 11;
    EXPECT_NEAR(res.point_x[k], r.span_node_x[s] + i * r.span_length[s] / 10, 1e-5);
    for (int c = 0; c < 2; ++c) {
      for (int f = 0; f < 8; ++f) {
        EXPECT_NE(+res.force_max[f][k][c], low) << f;
        EXPECT_GE(+res.force_max[f][k][c], +res.force_min[f][k][c]) << f;
      }
      EXPECT_GT(+res.stress[2][k][c], 0);
      EXPECT_NE(+res.stress[3][k][c], low);
      EXPECT_NE(+res.stress[5][k][c], high);
      EXPECT_GE(+res.stress[3][k][c], +res.stress[5][k][c]);
      EXPECT_GE(+res.stress[4][k][c], +res.stress[6][k][c]);
    }
    for (int v = 0; v < 3; ++v) {
      EXPECT_NE(+res.rail_top_stress[v][k][0], low);
      EXPECT_GE(+res.rail_top_stress[v][k][0], +res.rail_top_stress[v][k][1]);
      EXPECT_NE(+res.rail_top_service[v][k][0], low);
      EXPECT_GE(+res.rail_top_service[v][k][0], +res.rail_top_service[v][k][1]);
    }
    EXPECT_GT(+res.point_utilisation[k], 0);
    // every point was run for fatigue: the ratios lie in -1 .. 1
    EXPECT_GE(+res.fatigue.kappa_sigma[k], -1);
    EXPECT_LE(+res.fatigue.kappa_sigma[k], 1);
    EXPECT_LE(+res.fatigue.kappa_tau[k], 1);
    for (int n = 0; n < 8; ++n) EXPECT_GT(+res.fatigue.zul_sigma[n][k], 0) << n;
    EXPECT_GT(+res.fatigue.zul_tau_member[k], 0);
    EXPECT_GT(+res.fatigue.zul_tau_weld[k], 0);
    EXPECT_GT(res.fatigue.max_sigma[k] + res.fatigue.max_tau[k], 0);
  }
  for (int s = 0; s < 3; ++s) {
    EXPECT_NE(+res.reactions_permanent[2][s], 0) << s;
    EXPECT_NE(+res.reactions_h_max[2][7 * s + 2], 0) << s;
    EXPECT_NE(+res.reactions_hz_max[1][7 * s + 1], 0) << s;
    EXPECT_GE(+r.governing_h_max[7 * s + 2], 0);
    EXPECT_GE(+r.governing_hz_max[7 * s + 1], 0);
  }
  for (int s = 0; s < 2; ++s) {
    for (int j = 0; j < r.buckling_panels[s]; ++j)
      EXPECT_GT(+res.buckling.utilisation[11 * s + j], 0) << s << "/" << j;
    EXPECT_GT(+res.buckling.utilisation[11 * s + 10], 0) << s;
  }
  EXPECT_GT(+res.buckling.utilisation[110], 0);
}

TEST(RunwayCheck, TheGoverningRunOfASpansPanelsHasTheCraneOnThatSpan) {
  // The whole girder: spans of 6 m and 7.5 m, three panels in span 1, a two-axle crane of
  // spread 3.2 m. The transverse stress under the wheel is the same in every run, so its ratio
  // is a floor of every panel's utilisation whatever the crane position: where nothing else
  // exceeds it (the middle panel) all positions tie on U and the larger interaction decides;
  // at the outer panels the shear of the factored wheel loads lifts U above it. Either way the
  // governing run comes from a crane standing in span 1 (an axle between 0 and 6 m), not one
  // in span 2 whose moments and shear in span 1 are a fraction of them.
  setenv("ZORBWIN_QUIET", "1", 1);
  Nachweis_Record_32 r = Whole_Girder();
  ASSERT_EQ(Nachweis_32(&r, nullptr, nullptr), 0);
  ASSERT_EQ(+r.buckling_panels[0], 3);
  const Buckling_Result_32& b = r.results.buckling;
  const double spread = r.crane_length;
  ASSERT_FLOAT_EQ(spread, 3.2f);
  float largest_interaction = 0;
  for (int e : {0, 1, 2, 10}) {
    SCOPED_TRACE(e);
    EXPECT_GE(+b.utilisation[e], +b.ratio_z[e]);  // the floor of U
    if (e == 1) {
      EXPECT_FLOAT_EQ(+b.utilisation[e], +b.ratio_z[e]);  // the tie on U
    }
    EXPECT_LT(+b.interaction[e], +b.utilisation[e]);
    EXPECT_GE(+b.x_crane[e], 0.0f);                   // the leading axle on the girder ...
    EXPECT_LE(b.x_crane[e] - spread, 6.0 + 1e-6);     // ... the trailing one at most at 6 m
    if (e < 10) largest_interaction = fmaxf(largest_interaction, b.interaction[e]);
  }
  // the span's slot holds the panel of the largest interaction
  EXPECT_EQ(+b.interaction[10], largest_interaction);
}

// Redraws of a progress window of the given total and steps (one at the start, then every
// tenth count); none when the window stays closed.
int Redraws(int total, int steps) { return total > 10 ? 1 + (1 + steps) / 10 : 0; }

TEST(RunwayCheck, CancelInEachRunStopsWithItsStatusAndRecomputesNextTime) {
  Nachweis_Record_32 probe = Whole_Girder();
  Calc_Span_Coordinates(&probe);
  probe.crane_length = probe.crane.axle_distance[0];
  Build_Axle_Load_Table(&probe);
  const int p = Build_Crane_Positions_32(&probe, nullptr);
  // two directions, H_S and H_M: 20 reaction rows and 5 stress runs per position and direction
  const int reactions = Redraws(20 * p + 1, 4 * p), stresses = Redraws(10 * p, 10 * p);
  // the stress run is cancelled at the first redraw of its window, the fatigue run at its third
  struct Case {
    int redraws_before, status;
    const char* line;
  } cases[] = {
      {0, kRunReactionsCancelled_32, " Abbruch: Auflagerberechnung infolge break\n"},
      {reactions, kRunStressesCancelled_32, " Abbruch: Spannungsberechnung infolge break\n"},
      {reactions + stresses + 2, kRunFatigueCancelled_32,
       " Abbruch: Betriebsfestigkeitsnachweis infolge break\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    std::string script;
    for (int i = 0; i < c.redraws_before; ++i) script += "poll 0\n";
    Nachweis_Record_32 r = Whole_Girder();
    Use_Event_Script(script + "poll 1\n");
    setenv("ZORBWIN_QUIET", "1", 1);
    std::string errors;
    EXPECT_EQ(Check_Of(&r, &errors), c.status);
    EXPECT_EQ(errors, c.line);
    EXPECT_EQ(+r.run_status, c.status);
    EXPECT_EQ(+r.recalc_needed, c.status);
    EXPECT_EQ(+r.fatigue_status, 1);  // no valid fatigue or buckling results
    EXPECT_EQ(+r.buckling_status, 1);
    // a cancel before the fatigue run skips it
    if (c.status != kRunFatigueCancelled_32) {
      EXPECT_EQ(+r.results.fatigue.kappa_sigma[0], 0.0f);
    }
    if (c.status == kRunFatigueCancelled_32) {
      // the next call computes again, to the end
      Use_Event_Script("");
      setenv("ZORBWIN_QUIET", "1", 1);
      EXPECT_EQ(Nachweis_32(&r, nullptr, nullptr), 0);
      EXPECT_EQ(+r.recalc_needed, 0);
      EXPECT_EQ(+r.fatigue_status, 0);
      EXPECT_EQ(+r.buckling_status, 0);
    }
  }
}

TEST(RunwayCheck, DivergingSecondOrderRunLeavesNoResultInTheStores) {
  // a slender girder whose wheel loads above the shear centre twist it without limit once the
  // crane stands on the span; the linear reaction runs still solve
  setenv("ZORBWIN_QUIET", "1", 1);
  Nachweis_Record_32 r = Checked_Girder({12}, 2, 300, 3);
  r.plate_b1 = r.plate_b2 = 100, r.plate_t1 = r.plate_t2 = 8;
  r.plate_b3 = 800, r.plate_t3 = 6;
  r.imperfection_i0 = 200;
  std::string errors;
  EXPECT_EQ(Check_Of(&r, &errors), kRunUnstable_32);
  EXPECT_EQ(errors, " Abbruch: System instabil\n");
  EXPECT_EQ(+r.run_status, kRunUnstable_32);
  EXPECT_EQ(+r.recalc_needed, kRunUnstable_32);
  EXPECT_NE(+r.results.reactions_h_min[2][2], 0);  // the reactions were computed
  // the stores hold only runs that converged: the crane near the support, far below the
  // midspan moment R L / 4 = 1350 kNm of the diverging positions
  for (int k = 0; k < 11; ++k)
    for (int f = 0; f < 8; ++f) {
      EXPECT_TRUE(isfinite(r.results.force_max[f][k][0])) << k << "/" << f;
      EXPECT_TRUE(isfinite(r.results.force_min[f][k][0])) << k << "/" << f;
    }
  EXPECT_LT(fabs(Largest_Magnitude(r.results.force_max[3][5][0], r.results.force_min[3][5][0])),
            13.5);
}

// The beam elements are linear in the rotations (sin phi = phi to 1 % up to 0.25 rad) and form
// their equilibrium on the undeformed axis: a converged run that twists the girder by more
// than 0.25 rad or deflects it by more than L/50 at design load is no equilibrium state, and
// the check stops as for an unstable girder, with the reason in its line.
//   Twist: two spans of 20 m of a profile with Iy = 576800 cm4 but only Iz = 500 cm4, two
//   wheels of 100 kN at 3 m with H_S = 0.25 kN each: the lateral deflection under H_S levers
//   the wheel loads into a torque that the run takes to a twist of 1.52 rad (and would print).
//   Deflection: HEB400 (Iy = 57680 cm4) over one span of 20 m, the wheels at midspan +-1.5 m in
//   LK H, P = 1.5 x 1.2 x 100 = 180 kN each, E / gamma_M = 1.909e8 kN/m2, a = 8.5 m:
//   w = 2 P a (3 L^2 - 4 a^2) / (48 EI) = 2 x 180 x 8.5 x 911 / (48 x 110127) = 0.527 m, beyond
//   L / 50 = 0.40 m (no torque: no horizontal load, no imperfection, B3).
//   Neither: the same girders on spans of 10 m and with Iz = 10820 cm4 (w = 0.07 m at 10 m).
TEST(RunwayCheck, RunsBeyondTheSmallRotationsStopAsUnstable) {
  setenv("ZORBWIN_QUIET", "1", 1);
  struct Case {
    const char* what;
    float Iy, Wy, Iz;
    std::vector<float> spans;
    float h_s;
    int status;
    const char* errors;
  } cases[] = {
      // I_z 500 cm4 over 20 m: M_cr = pi/L sqrt(EI_z GI_T (1 + pi2 EI_w/(GI_T L2))) = 81 kNm at
      // design stiffness, the wheels give several hundred kNm: the iteration finds no equilibrium
      {"beyond the buckling moment", 576800, 28840, 500, {20, 20}, 0.25f, kRunUnstable_32,
       " Abbruch: System instabil\n"},
      {"twist beyond 0.25 rad under large horizontal loads", 576800, 28840, 10820, {10, 10}, 60.0f,
       kRunUnstable_32, " Abbruch: System instabil (Verdrehung > 0.25 rad)\n"},
      {"the same girder stiff laterally", 576800, 28840, 10820, {10, 10}, 0.25f, 0, ""},
      {"deflection 0.527 m at 20 m", 57680, 2884, 10820, {20}, 0, kRunUnstable_32,
       " Abbruch: System instabil (Durchbiegung > L/50)\n"},
      {"deflection 0.07 m at 10 m", 57680, 2884, 10820, {10}, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Use_Profile_Records("girder_profiles_rotations",
                        {Rolled_Profile_Of({"HEB400", 40, 30, 1.35f, 2.4f, 197.8f, c.Iy, c.Wy, 1.12f * c.Wy,
                                            c.Iz, 721.3f, 1104, 355.7f, 3817000, 2.7f})});
    Nachweis_Record_32 r = Rolled_Girder("HEB400", c.spans, 2, 100, 3, 1.2f);
    for (int k = 0; k < 2; ++k) r.crane.h_s_1[k] = r.crane.h_s_2[k] = c.h_s;
    std::string errors;
    EXPECT_EQ(Check_Of(&r, &errors), c.status);
    EXPECT_EQ(errors, c.errors);
    EXPECT_EQ(+r.run_status, c.status);
    EXPECT_EQ(+r.recalc_needed, c.status);
    // what a complete run prints lies within the limits
    for (int k = 0; c.status == 0 && k < 11 * r.span_count; ++k)
      EXPECT_LE(fmax(fabs(r.results.rail_top_stress[2][k][0]), fabs(r.results.rail_top_stress[2][k][1])),
                kMaxTwist_32) << k;
  }
}

TEST(RunwayCheck, BucklingCheckSkipsSpansWithoutPanels) {
  setenv("ZORBWIN_QUIET", "1", 1);
  Nachweis_Record_32 r = Checked_Girder({6, 6}, 2, 50, 3);
  r.buckling_check = 1;
  r.buckling_panels[0] = 2, r.buckling_panels[1] = 0;
  ASSERT_EQ(Nachweis_32(&r, nullptr, nullptr), 0);
  const Buckling_Result_32& b = r.results.buckling;
  EXPECT_GT(+b.utilisation[0], 0);
  EXPECT_GT(+b.utilisation[1], 0);
  EXPECT_EQ(+b.utilisation[2], 0);  // no third panel in span 1
  EXPECT_FLOAT_EQ(+b.a[0], 3000.0f);  // panel length in mm
  EXPECT_FLOAT_EQ(+b.x_e[1], 6.0f);
  for (int j = 0; j <= 10; ++j) EXPECT_EQ(+b.utilisation[11 + j], 0) << j;
  EXPECT_FLOAT_EQ(+b.span_no[110], 1.1f);
  EXPECT_EQ(+r.buckling_span_count, 2);
  // switched off: no panel is checked
  r.buckling_check = 0;
  r.recalc_needed = 1;
  ASSERT_EQ(Nachweis_32(&r, nullptr, nullptr), 0);
  EXPECT_EQ(+r.results.buckling.utilisation[110], 0);
  EXPECT_EQ(+r.buckling_span_count, 0);
}

// The fatigue run solves the run without crane and every crane run once for all its points;
// a traced run solves them at every point, for its trace. Both give the same fatigue values.
TEST(RunwayCheck, FatigueSolvesEachRunOnceForAllPoints) {
  setenv("ZORBWIN_QUIET", "1", 1);
  Nachweis_Record_32 girder = Whole_Girder();
  ASSERT_EQ(Nachweis_32(&girder, nullptr, nullptr), 0);
  Nachweis_Record_32 checked[2] = {girder, girder};
  long solves[2] = {0, 0};
  for (int traced = 0; traced < 2; ++traced) {
    if (traced) setenv("ZORB_TEST", "1", 1);
    FILE* trace = traced ? tmpfile() : nullptr;
    const int positions = Build_Crane_Positions_32(&checked[traced], nullptr);
    const long before = Beam_Back_Substitution_Count();
    EXPECT_EQ(Check_Fatigue_32(&checked[traced], positions, trace), 0);
    solves[traced] = Beam_Back_Substitution_Count() - before;
    if (trace != nullptr) fclose(trace);
    unsetenv("ZORB_TEST");
  }
  const int positions = Build_Crane_Positions_32(&girder, nullptr);
  const int directions = girder.crane.table.directions_minus_1 + 1;
  const int points = kPointsPerSpan_32 * girder.span_count;
  ASSERT_GT(positions, 0);
  EXPECT_EQ(solves[0], positions * directions + 1);
  EXPECT_EQ(solves[1], points * (positions * directions + 1));
  const Result_Part_32 &a = checked[0].results, &b = checked[1].results;
  EXPECT_EQ(memcmp(&a.fatigue, &b.fatigue, sizeof a.fatigue), 0);
  EXPECT_EQ(memcmp(a.fatigue_sigma_envelope, b.fatigue_sigma_envelope, sizeof a.fatigue_sigma_envelope), 0);
  EXPECT_EQ(memcmp(a.fatigue_tau_envelope, b.fatigue_tau_envelope, sizeof a.fatigue_tau_envelope), 0);
  // and the values of the whole check, which ran the shared runs too
  EXPECT_EQ(memcmp(&a.fatigue, &girder.results.fatigue, sizeof a.fatigue), 0);
}

TEST(RunwayCheck, TraceFollowsTheRunsInOrder) {
  setenv("ZORBWIN_QUIET", "1", 1);
  setenv("ZORB_TEST", "1", 1);
  Nachweis_Record_32 r = Checked_Girder({6}, 2, 50, 3);
  r.buckling_check = 1;
  r.buckling_panels[0] = 2;
  FILE* trace = tmpfile();
  ASSERT_NE(trace, nullptr);
  EXPECT_EQ(Nachweis_32(&r, nullptr, trace), 0);
  const std::string text = Read_All(trace);
  fclose(trace);
  unsetenv("ZORB_TEST");
  const char* const in_order[] = {
      " \n Teillaengen\n",
      "   Anfangs-Punkt 1 bei 0.00\n",
      "   Stab 1 von 0.00 bis 6.00\n",
      "   End-Punkt ",
      " sortiert und bereinigt:\n",
      "   Punkt 1 bei 0.0000\n",
      "   Achse 1 bei x = ",  // the loads of every axle, from the reaction runs on
      "   delta MT = ",
      " h_quer = 2.500 ts = 1.000 h_Schiene = 5.50\n",
      " sigmaz_quer = ",
      " a_beul_max = 300.00, sigz_B_max = 0.00, sigz_a * a_beul = 75.00\n",
      " * Fahrtrichtung 1 *\n",
      " \n Spannungsnachweise LK H\n",
      " \n Laststellung 1 bei 0.00, Ergebnisse von 7 bis 12 (N Qm Qn T Mm Mn)\n",
      "  1/  0 bei  0.00 == (  0 bei  0.00):",
      "        Spannungen:",
      "        Beulen: feld = 0, a = 300.00, ",
      " \n Spannungsnachweise LK HZ\n",
      " \n Betriebsfestigkeit\n",
      " \n   Stab 0, Punkt 0: x = 0.00, Myg = 0.00, Vzg = 0.00\n",
      // the crane runs of the fatigue check: partial factors 1.0
      "   typ = 0, minr = 0, fall = 1, fall0 = 0, lfakt = 1.00, hfakt = 0.00\n",
      "       1:  sigo = ",
  };
  size_t at = 0;
  for (const char* line : in_order) {
    const size_t found = text.find(line, at);
    EXPECT_NE(found, std::string::npos) << "after " << at << ": " << line;
    if (found != std::string::npos) at = found + 1;
  }
  // no trace without a trace file or without the switch
  r.recalc_needed = 1;
  FILE* quiet = tmpfile();
  ASSERT_NE(quiet, nullptr);
  EXPECT_EQ(Nachweis_32(&r, nullptr, quiet), 0);
  EXPECT_EQ(Read_All(quiet), "");
  fclose(quiet);
}

}  // namespace
