// Worked examples of the crane girder's stresses against statics and the code clauses: the
// comparison stress with the local wheel-load stresses (DIN 18800-1 El. 747-749, DIN 4132).
#include <gtest/gtest.h>

#include <math.h>

#include "cranebeam/analysis/girder_section.h"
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

}  // namespace
