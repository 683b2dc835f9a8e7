// Worked examples of the crane girder's stresses against statics and the code clauses: the
// comparison stress with the local wheel-load stresses (DIN 18800-1 El. 747-749, DIN 4132), and
// the second-order theory of lateral-torsional buckling (DIN 18800-2 El. 201 ff.).
#include <gtest/gtest.h>

#include <math.h>

#include <vector>

#include "cranebeam/analysis/crane_loads.h"
#include "cranebeam/analysis/girder_section.h"
#include "cranebeam/beam/beam_model.h"
#include "cranebeam/record/crane_record.h"

namespace {

// Plate girder 300×20 / 600×10 / 300×20, S235, γ_M 1.1, wheel load over the web. The wheel
// pressure acts at the web's upper edge, so σ_z and τ_local combine there with σ_x and τ of the
// global forces at that same point (DIN 18800-1 El. 747, 749):
//   σ_v = √(σ_x² + σ_z² − σ_x σ_z + 3 τ²), τ = |τ(V)| + |τ_local|.
// The section is the thin-walled model of the wall centre lines (the web runs between the
// flange centre lines; its top lies at the top flange's centre line, z = 31 cm from the centroid):
//   I_y = 2 (30 · 2³/12 + 30 · 2 · 31²) + 1.0 · 62³/12 = 135220.67 cm⁴
//   S_y at the web top = 30 · 2 · 31 = 1860 cm³
// Hogging, M_y = −300 kNm (the top in tension), V_z = 200 kN, σ_z = −7.5, τ_local = 1.5 kN/cm²:
//   σ_x = 30000 · 31 / 135220.67 = +6.8776, τ = 200 · 1860 / (135220.67 · 1.0) + 1.5 = 4.2511
//   σ_v = √(6.8776² + 7.5² + 6.8776 · 7.5 + 3 · 4.2511²) = √209.354 = 14.469 kN/cm²
//   (with the real section, web edge at 30 cm, I_y = 133360 cm⁴: 14.41; the point 1/10 of the
//   web line lower, 24.8 cm, would give 13.74, 4.7 % less safe)
// Sagging, M_y = +300 kNm: σ_x = −6.8776, σ_v = √(47.302 + 56.25 − 51.582 + 54.215) = 10.305.
TEST(Girder_Stress_Norm_Review, WheelLoadStressesCombineAtTheWebsUpperEdge) {
  struct Case {
    const char* what;
    double My, Vz, sigma_v;
  } const cases[] = {
      {"hogging, top in tension", -300, 200, 14.469},
      {"sagging, top in compression", 300, 200, 10.305},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_32 r = kDefault_Nachweis_Record_32;
    r.section_type = kSectionWelded_32;
    r.plate_b1 = r.plate_b2 = 300, r.plate_t1 = r.plate_t2 = 20;
    r.plate_b3 = 600, r.plate_t3 = 10;
    ASSERT_EQ(Fill_Stahlguete5_Part(&r.grade), 0);
    double row[kPointRowValues_32] = {};
    double smax, smin, tmax, tmin, sv, u = 0;
    ASSERT_EQ(Calc_Girder_Point_Stresses(&r, row, &smax, &smin, &tmax, &tmin, &sv, &u,
                                         kGirderStressSetup_32, nullptr, 1.0),
              0);
    EXPECT_NEAR(r.section.Iy, 135220.67, 0.01);
    r.results.local_wheel[0] = -7.5f;
    r.results.local_wheel[1] = 1.5f;
    r.results.eccentricity_stress_max = 0;
    row[kRowMy_32] = c.My;
    row[kRowVz_32] = c.Vz;
    ASSERT_EQ(Calc_Girder_Point_Stresses(&r, row, &smax, &smin, &tmax, &tmin, &sv, &u,
                                         kGirderStressCheck_32, nullptr, 1.0),
              0);
    EXPECT_NEAR(sv, c.sigma_v, 0.005);
    EXPECT_NEAR(u, c.sigma_v / (1.1 * 24 / 1.1), 5e-4);
  }
}

// A fork-supported beam of L = 8 m under the uniform moment M (end moments) with a small
// uniform torque m or lateral load q, iterated with the equivalent loads of its last state until
// it converges. Section of the plate girder 300×20 / 600×10 / 300×20 (I_z 9005.2 cm⁴, I_T
// 180.7 cm⁴, I_ω 8649000 cm⁶), E 21000, G 8100 kN/cm²:
//   EI_z = 18910.9 kNm², GI_T = 146.37 kNm², EI_ω = 1816.29 kNm⁴,
//   M_cr = π/L √(EI_z GI_T (1 + π² EI_ω / (GI_T L²))) = 0.39270 √(18910.9 · 146.37 · 2.9136)
//        = 1115.2 kNm.
// In the sine mode the equilibrium of the deformed beam couples v and φ by M: with torque alone
// φ = φ_I / (1 − (M/M_cr)²), with lateral load alone v = v_I / (1 − (M/M_cr)²); at M = 0.5 M_cr
// both 1/0.75 = 1.3333 (the uniform loads hold a little of the higher modes, amplified less).
double Midspan_Under_Moment(double M, double q, double m, int component) {
  const double L = 8;
  New_Beam_Model(27, L);
  Beam_Section_Input s;
  Clear_Beam_Section_Input(&s);
  s.x0 = 0, s.x1 = L;
  s.E = kGirder_E_32, s.G = kGirder_G_32;
  s.A0 = s.A1 = 180e-4, s.I1_0 = s.I1_1 = 135220.7e-8, s.I2_0 = s.I2_1 = 9005.2e-8;
  s.It0 = s.It1 = 180.7e-8, s.Iw0 = s.Iw1 = 8649000e-12;
  for (int j = 0; j < 10; ++j) {
    s.x0 = j * L / 10, s.x1 = (j + 1) * L / 10;
    Set_Beam_Section(&s);
  }
  double fork[kBeamComponents] = {-1, -1, -1, -1, 0, 0, 0, -1, -1, -1, -1};
  Set_Beam_Node_Springs(0, fork);
  Set_Beam_Node_Springs(L, fork);
  const double EIz = kGirder_E_32 * 9005.2e-8;
  std::vector<double> x, rows, lateral, torque;
  double last = 0, value = 0;
  for (int pass = 0; pass < 60; ++pass) {
    Clear_Beam_Loads();
    double end[kBeamComponents] = {}, line[kBeamComponents] = {};
    end[4] = M;
    Add_Beam_Point_Load(1, 0, end);
    end[4] = -M;
    Add_Beam_Point_Load(1, L, end);
    line[1] = q, line[3] = m;
    Add_Beam_Line_Load(1, 0, L, line, line);
    for (size_t i = 0; i < x.size(); ++i) {
      double w[kBeamComponents] = {};
      w[1] = lateral[i], w[3] = torque[i];
      Add_Beam_Point_Load(1, x[i], w);
    }
    EXPECT_EQ(Solve_Beam_Model(1, L), 1);
    const double *px = nullptr, *values = nullptr;
    int points = 0, cases = 0, per = 0;
    EXPECT_EQ(Get_Beam_Point_Results(&px, &values, &points, &cases, &per), 1);
    if (per != kPointValues_32) return 0;
    x.clear(), rows.clear();
    for (int p = 0; p < points; ++p) {
      if (!x.empty() && fabs(px[p] - x.back()) < 1e-9) continue;
      x.push_back(px[p]);
      rows.insert(rows.end(), values + p * per, values + (p + 1) * per);
      if (fabs(px[p] - L / 2) < 1e-9) value = values[p * per + component];
    }
    EXPECT_NEAR(rows[5 * per + 11], rows[1 * per + 11], 1e-9 * fabs(M) + 1e-9);  // uniform
    // v and phi change in turn: converged when the sum of both at midspan stays
    const double both = fabs(rows[5 * per + 1]) + fabs(rows[5 * per + 3]);
    if (pass > 0 && fabs(both - last) <= 1e-10 * both) break;
    last = both;
    lateral.assign(x.size(), 0), torque.assign(x.size(), 0);
    Lateral_Torsional_Loads_32(x.data(), rows.data(), static_cast<int>(x.size()), EIz,
                               lateral.data(), torque.data());
  }
  return value;
}

TEST(Girder_Stress_Norm_Review, UniformMomentAmplifiesTwistAndDeflection) {
  const double Mcr = 1115.2;
  struct Case {
    const char* what;
    double q, m;
    int component;
    double ratio_M, amplification;
  } const cases[] = {
      {"torque, twist", 0, 1.0, 3, 0.5, 1 / 0.75},
      {"torque, twist, negative moment", 0, 1.0, 3, -0.5, 1 / 0.75},
      {"lateral load, deflection", 1.0, 0, 1, 0.5, 1 / 0.75},
      {"torque, twist, 0.3 M_cr", 0, 1.0, 3, 0.3, 1 / 0.91},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double first = Midspan_Under_Moment(0, c.q, c.m, c.component);
    const double second = Midspan_Under_Moment(c.ratio_M * Mcr, c.q, c.m, c.component);
    ASSERT_NE(first, 0);
    EXPECT_NEAR(second / first, c.amplification, 0.01 * c.amplification);
  }
}

}  // namespace
