// Worked examples of the beamjoint designs against DIN 18800-1, one table per base type: every
// expected value is worked by hand from the clause and the statics in the comment beside it.
//
// Common numbers: S235, f_y,k = 24 kN/cm², γ_M = 1.1: f_y,d = 21.818, τ_R,d = f_y,d/√3 = 12.597,
// σ_w,R,d = α_w f_y,d = 0.95 · 21.818 = 20.727 kN/cm² (El. 829, Tab. 21). Bolt shear El. 804:
// V_a,R,d = A α_a f_u,b,k / γ_M per shear plane. Bearing El. 805: V_l,R,d = t d_Sch α_l f_y,k/γ_M
// with α_l = 1.1 e1/d_L - 0.3 (end bolt) or 1.08 e/d_L - 0.77 (inner bolt) when e2 >= 1.5 d_L and
// e3 >= 3.0 d_L, α_l = 0.73 e1/d_L - 0.2 or 0.72 e/d_L - 0.51 at e2 = 1.2 d_L, e3 = 2.4 d_L,
// linear between, at most 3.0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "beamjoint/design/angle_cleat_design_16.h"
#include "beamjoint/design/angle_design_16.h"
#include "beamjoint/design/end_plate_design_16.h"
#include "beamjoint/design/fin_plate_design_16.h"

namespace {

Nachweis_Record_16 Record_Of(int base_type) {
  setenv("ZORBWIN_QUIET", "1", 1);
  Nachweis_Record_16 r = Default_Record_16;
  r.base_type = base_type;
  Derive_Bolt_Part(&r.bolts);
  Fill_Material5_Entry_16(&r.material);
  return r;
}

void Set_Bolts(Nachweis_Record_16* r, int size, int bolt_class, float clearance) {
  r->bolts.size = size;
  r->bolts.bolt_class = bolt_class;
  r->bolts.clearance = clearance;
  ASSERT_EQ(Derive_Bolt_Part(&r->bolts), 0);
}

using Design = int (*)(Nachweis_Record_16*, FILE*, FILE*);

int Run_Design(Design design, Nachweis_Record_16* r) {
  FILE* error_file = tmpfile();
  const int status = design(r, error_file, error_file);
  fclose(error_file);
  return status;
}

struct Worked_Value {
  const char* what;
  double computed;
  double by_hand;
  double tolerance;
};

void Expect_All(const Worked_Value* values, size_t count) {
  for (size_t k = 0; k < count; ++k)
    EXPECT_NEAR(values[k].computed, values[k].by_hand, values[k].tolerance) << values[k].what;
}

template <size_t N>
void Expect_All(const Worked_Value (&values)[N]) {
  Expect_All(values, N);
}

}  // namespace

// General angle cleats, the leg of an L 120 x 80 x 10 on the main beam with its database gauge
// w3 = 51 mm: the bolt's only free edge across the force is the tip of the leg, 80 - 51 = 29 mm
// away; the heel runs into the other leg. M20 8.8 with 2 mm clearance: d_Sch = 2.0 cm,
// d_L = 2.2 cm; e2/d_L = 2.9/2.2 = 1.3182 < 1.5, so α_l lies (1.3182 - 1.2)/0.3 = 0.3939 of the way
// from the reduced to the full form; one bolt line, no e3. t = 1.0 cm: t d f_y,k/γ_M = 43.636 kN.
//   top bolt e1 = 35 mm, e1/d_L = 1.5909: full 1.45, reduced 0.9614, α_l = 1.1539: 50.35 kN
//   inner bolts e = 70 mm, e/d_L = 3.1818: full 2.6664, reduced 1.7809, α_l = 2.1297: 92.93 kN
// The top bolt governs: V_lW,R,d = 50.35 kN (w3 taken as the edge gave the full forms, 63.27 kN).
// Main-beam web, 7 mm: e2 = w3 = 51 mm (2.32 d_L), e3 = 2 w3: full forms; top bolt with
// e1 = h_HT/2 capped at 3.0 (91.64 kN), inner 0.7 · 2.0 · 2.6664 · 21.818 = 81.44 kN.
// Bolt shear π/4 · 2.0² · 0.6 · 80/1.1 = 137.08 kN. V_R,d = 50.35 kN, the angle governs; every
// bolt of the group carries S_d, so the utilisation is S_d/50.35.
TEST(Beamjoint_Norm_Review, GeneralAngleLegBearsTowardsItsTip) {
  Nachweis_Record_16 r = Record_Of(0);
  r.arrangement = kLeftOnly_16;
  Set_Bolts(&r, 2, 2, 2.0f);
  r.left_cleat.a = 120.0;
  r.left_cleat.b = 80.0;
  r.left_cleat.s = 10.0;
  r.left_cleat.w_a1 = 71.0;
  r.left_cleat.w_a2 = 0.0;
  r.left_cleat.w_b = 51.0;
  r.left_cleat.l = 210.0;
  r.bolt_layout.reference = 1;
  r.bolt_layout.n = 3;
  r.bolt_layout.e_1 = 35.0;
  r.bolt_layout.e = 70.0;
  ASSERT_EQ(Run_Design(Nachweis_16_Winkel_Allgemein, &r), 0);
  const Angle_Connection_Results& a = r.results.angles;
  Expect_All({
      {"V_lW,R,d", a.v_lw_r_d[0], 50.35, 0.01},
      {"V_lH,R,d", a.v_lh_r_d[0], 81.44, 0.01},
      {"V_a,R,d", a.v_a_r_d[0], 137.08, 0.01},
      {"V_R,d", a.v_r_bolt[0], 50.35, 0.01},
      {"S_d/V_R,d", a.bolt_utilisation[0], a.s_d[0] / 50.35, 1e-4},
  });
  EXPECT_EQ(a.bolt_governing[0], 3);
  // the printed components belong to one named bolt, and make up its S_d
  EXPECT_EQ(a.s_d_bolt[0], 1);
  EXPECT_NEAR(std::hypot(a.s_ah_d[0], a.s_av_d[0]), a.s_d[0], 1e-3);
}

// General angle cleats, the default record's left side: I280 (h 28.0, b 11.9, t 1.52, s 1.01 cm)
// with a top notch IK 1 (e_o 3.4, a 11.0, gap 0.5 cm, drilled corner), L150X100X10, 180 mm
// long, 4 M16 5.6 (clearance 1 mm, d_L 1.7 cm) at e1 = 30, e = 40 mm, w3 = 55 mm, IPEA400 web
// 7 mm, V = 150 kN.
// Notch section (El. 747, elastic): h_1 = 28.0 - 3.4 - 0.85 = 23.75 cm, a T of the web over the
// bottom flange: A = 11.9 · 1.52 + 1.01 · 22.23 = 40.54 cm², S_y = 18.088 · 22.99 + 1.01 · 22.23²/2
// = 665.40 cm³, z_o = 16.413 cm, I = 18.088 · 22.99² + 1.01 · 22.23³/3 + 11.9 · 1.52³/12
// - 40.54 · 16.413² = 2340.8 cm⁴. Shear at the centroid τ = V · (s z_o²/2)/(I s):
// V_τ = 2 I τ_R,d / z_o² = 218.9 kN; bending at the top edge under V (s + t_w + a = 12.5 cm):
// σ_o = 150 · 12.5 · 16.413/2340.8 = 13.15 kN/cm².
// End weld, two fillets along h_w (El. 829): a = 150/(2 · 18.0 · 20.727) = 0.201 cm = 2.01 mm.
// Bolt shear (El. 804, one plane): π/4 · 1.6² · 0.6 · 50/1.1 = 54.84 kN. Bearing (El. 805):
// angle t 1.0 cm, top bolt e1/d_L = 1.7647 (tip 45 mm = 2.65 d_L: full form) α_l = 1.6412:
// 1.0 · 1.6 · 1.6412 · 21.818 = 57.29 kN; main-beam web 0.7 cm, inner bolts e/d_L = 2.3529,
// α_l = 1.08 · 2.3529 - 0.77 = 1.7712: 0.7 · 1.6 · 1.7712 · 21.818 = 43.28 kN.
TEST(Beamjoint_Norm_Review, GeneralAngleDefaultLeftSide) {
  Nachweis_Record_16 r = Record_Of(0);
  ASSERT_EQ(Run_Design(Nachweis_16_Winkel_Allgemein, &r), 0);
  const Angle_Connection_Results& a = r.results.angles;
  Expect_All({
      {"h_1", a.h_1[0], 23.75, 1e-4},
      {"A", a.area[0], 40.54, 0.01},
      {"S_y", a.s_y[0], 665.40, 0.05},
      {"z_o", a.z_o[0], 16.413, 0.001},
      {"I", a.i_y[0], 2340.8, 0.2},
      {"V_R,1-1", a.v_r_notch[0], 218.9, 0.1},
      {"sigma_o", a.sigma_o[0], 13.15, 0.01},
      {"a_req,3", a.a_req_3[0], 2.01, 0.01},
      {"V_a,R,d", a.v_a_r_d[0], 54.84, 0.01},
      {"V_lW,R,d", a.v_lw_r_d[0], 57.29, 0.01},
      {"V_lH,R,d", a.v_lh_r_d[0], 43.28, 0.01},
  });
  EXPECT_EQ(a.notch_governing[0], 2);
}
