// Worked examples of the weld check, one realistic connection per profile kind, each worked by
// hand from DIN 18800-1 El. 829-838 and statics, in check mode, and one design run:
//   σ_w = N/A_w + M_y·z/I_yw − M_z·y/I_zw about the weld group's centroid (principal axes of an
//   unsymmetric group), N acting in the member's centroid, so that an offset e of the weld
//   group's centroid adds N·e; τ_w = V/A_w of the welds parallel to V; the torsion of a closed
//   weld τ_T = M_x/(2·A_m·a) (Bredt, A_m enclosed by the member's outline); σ_w,v = √(σ_w² + τ_w²)
//   ≤ σ_w,R,d = α_w·f_y,k/γ_M (El. 834, 835: α_w 0.95 for S235, 0.80 for S355).
// The welds lie on the faces of the member (the root lines). S235: f_y,k = 240 N/mm² (t ≤ 40 mm),
// σ_w,R,d = 0.95·240/1.1 = 207.27 N/mm², f_y,d = 218.18 N/mm²; S355: σ_w,R,d = 0.8·360/1.1 = 261.82.
// Units in the comments: cm, kN, kNcm, stresses kN/cm² unless N/mm² is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/weldjoint/check/weld_check_fixture.h"

namespace {

constexpr double kOpen = -1.0e9;  // a value the row leaves unchecked
constexpr int kS235 = 5, kS355 = 7;

struct Review_Case {
  const char* what;
  Check_Connection connection;
  int grade;
  float plate;                      // mm
  float N, Vz, Vy, Mz, My, Mx;      // kN, kNm
  double sigma_w_max, sigma_w_min;  // N/mm²
  double tau_w_max, tau_Tw, sigma_vw_max, util_w_v;
  double sigma_max, tau_max, sigma_v;  // the member, N/mm²
  int limit_plate, limit_profile, limit_web;
};

// 1. I: plate girder 300 x 200 x 15 x 10, eight single welds a = 5 mm: outer flange faces
//    2 x 200 mm at z = ±15, inner flange faces 4 x 90 mm at z = ±13.5, web faces 2 x 270 mm.
//    A_w = 0.5·(40 + 36 + 54) = 65; I_yw = 10·2·15² + 4.5·4·13.5² + 2·0.5·27³/12 (+ 0.79 across)
//    = 4500 + 3280.5 + 1640.25 + 0.79 = 9421.5. N 200, V_z 150, M_y 100 kNm:
//    σ_w = 200/65 ± 10000/9421.5·15 = 3.077 ± 15.921 = 189.98 / −128.44 N/mm²;
//    τ_w = 150/(2·27·0.5) = 5.556 (web welds only); σ_w,v: web end √(17.406² + 5.556²) = 18.27
//    < the outer flange 19.00 (τ 0): 189.98 N/mm², 189.98/207.27 = 0.9166.
//    Member (thin walled, centre lines as the list says: A = 2·30 + 28.5·1 = 88.5,
//    I = 2·30·14.25² + 2·20·1.5³/12 + 28.5³/12 = 14124.1): σ = 200/88.5 ± 10000/14124.1·15
//    = 128.80 / −83.60 N/mm². The web weld limit 0.7·10 = 7 ≥ 5: no flag.
// 2. MSH 200 x 100 x 8, all round a = 5 mm, S355: A_w = 60·0.5 = 30, I_yw = 2·5·10² +
//    2·0.5·20³/12 + 0.21 = 1666.9. N 100, V_z 60, M_y 30 kNm, M_x 5 kNm:
//    σ_w = 3.333 ± 3000/1666.9·10 = 3.333 ± 17.998 = 213.31 / −146.64 N/mm²; webs 2·20·0.5 = 20 cm²:
//    τ_V = 3.0, τ_T = 500/(2·200·0.5) = 2.5, τ_w = 55.0 N/mm²; σ_w,v at the web's end
//    √(21.331² + 5.5²) = 220.29 N/mm², 220.29/261.82 = 0.8414.
// 3. U 200 x 80 x 11 x 8, six single welds a = 5 mm (outer flanges 80, inner 72, web back 200,
//    web inside 178 mm). A_w = 0.5·68.2 = 34.1; y_sw = −70.8/34.1 = −2.0762; z_sw = 10;
//    I_yw = 800 + 570.31 + 333.33 + 234.99 + 0.32 = 1938.95; I_zw = 200.25. The member's
//    centroid (outline 31.84 cm²) lies at y = −2.3899: e_y = −0.3137, N·e adds M_z = +31.37.
//    N 100, V_z 50, M_y 20 kNm: at the flange tip (y −8, z 20): σ = 2.9326 + 10.315 + 100·0.3137·
//    5.9238/200.25 = 14.175 → 141.75 N/mm²; at the web back (y 0, z 0) σ = 2.9326 − 10.315
//    − 0.325 = −7.708 → −77.08; τ_w = 50/(0.5·37.8) = 26.46 N/mm²; σ_w,v 141.75, 0.6839.
// 4. T 200 x 200 x 15 x 10, five single welds a = 5 mm (outer flange 200, inner 2 x 95, web
//    faces 2 x 185 mm): A_w = 38, z_sw = 213.125/38 = 5.6086, I_yw = 1492.0. The member's
//    centroid (48.5 cm²) lies at z = 4.5644: e_z = −1.0441, N·e = −313.2 kNcm. N 300, V_z 40,
//    M_y 15 kNm: M_y' = 1186.8; web tip (dz 14.391): σ = 7.895 + 1186.8/1492·14.391 = 19.342
//    → 193.42 N/mm²; outer flange (dz −5.609): 7.895 − 4.461 = 3.434 → 34.34; τ_w = 40/18.5
//    = 21.62 N/mm²; σ_w,v at the web tip √(19.342² + 2.162²) = 194.62 N/mm², 0.9390.
// 5. Angle 100 x 100 x 10, four single welds a = 5 mm (outer faces 100, inner 90 mm): A_w = 19,
//    centroid (−2.8553, 7.1447), I_yw = I_zw = 182.97, I_yzw = −105.40 (principal axes at 45°).
//    The member's centroid (−2.8684, 7.1316): N·e adds M_y −1.32, M_z +1.32 kNcm. N 100,
//    M_y 4 kNm, unsymmetric bending σ = N/A + k_z·dz + k_y·dy with k_z = (M_y·I_z + M_z·I_yz)/D,
//    k_y = −(M_z·I_y + M_y·I_yz)/D, D = I_y·I_z − I_yz²: σ_w = 198.90 / −145.27 N/mm², 0.9596.
// 6. Round tube 168.3 x 8, ring a = 4 mm on D: A_w = π·16.83·0.4 = 21.149, I_w = π·0.4·16.83³/8
//    = 748.81, W_w = 88.98, W_Tw = 2·(π·16.83²/4)·0.4 = 177.97. N 100, V_z 40, V_y 30, M_z 5,
//    M_y 10, M_x 5 kNm: σ_w,max = 4.728 + 1118.0/88.98 = 17.293 → 172.93 N/mm² (the 5° steps
//    give 172.88); τ_w = 2·50/21.149 = 47.28; τ_Tw = 500/177.97 = 28.10 N/mm². σ_w,v with the
//    shears of V_y, V_z and torsion added as magnitudes, at φ = 120°: σ = 17.270,
//    τ = 2/21.149·(30·0.866 + 40·0.5) + 2.8095 = 7.158: √(17.270² + 7.158²) = 186.95 N/mm², 0.9019.
//    Member: A = 40.288, I = 1297.27, W_T = 308.32: σ_max = 2.482 + 1118.0/154.16 = 97.34 N/mm²;
//    τ_max = 2·50/40.288 + 500/308.32 = 2.482 + 1.622 = 41.04 N/mm²; σ_v = √(σ² + 3·τ²) at 125°:
//    √(9.656² + 3·3.981²) = 118.65 N/mm².
// 7. Flat steel 200 x 20, single welds a = 6 mm: 1 and 4 across t (20 mm) at z = ±10, 2 and 3
//    along b (200 mm). A_w = 2·1.2 + 2·12 = 26.4, I_yw = 2.4·10² + 2·0.6·20³/12 = 1040.
//    N 150, V_z 30, V_y 10, M_y 15 kNm: σ_w = 5.682 ± 1500/1040·10 = 201.05 / −87.41 N/mm²;
//    τ_y = 10/2.4 = 41.67 (welds 1, 4), τ_z = 30/24 = 12.50 N/mm²; σ_w,v at weld 4
//    √(20.105² + 4.167²) = 205.32 N/mm², 0.9906. Member: σ = 3.75 + 11.25 = 150.0 N/mm²;
//    τ = 1.5·(10 + 30)/40 = 15.0 N/mm² at the centre (the two shears added); σ_v at the edge
//    √(150² + 3·3.75²) = 150.14 N/mm².
// 8. The same bar welded all round (a = 6 mm) with M_x 2 kNm: W_Tw = 2·20·2·0.6 = 48,
//    τ_Tw = 200/48 = 41.67 N/mm²; σ_w,v at weld 4 √(20.105² + (4.167 + 4.167)²) = 217.64 N/mm²,
//    1.0500. Member W_T = 0.313·20·2² = 25.04, τ_T = 7.987: τ = 1.5 + 7.987 = 94.87 N/mm²;
//    σ_v at the edge √(15² + 3·(0.375 + 7.987)²) = 208.51 N/mm².
// 9. Round steel d = 30 mm, ring a = 4 mm: V_y 20, M_z 0.4, M_x 0.3 kNm. Bar A = 7.0686,
//    W = 2.6507, W_T = 5.3014: σ = ±15.090, (4/3)·V/A = 3.7726, τ_T = 5.6588; τ_max = 94.31 N/mm²;
//    σ_v at the rim, 20° from the extreme fibre: σ = −14.180, τ = 3.7726·sin 20° + 5.6588 = 6.949:
//    √(14.180² + 3·6.949²) = 186.00 N/mm². Ring A_w = 3.770, W_w = 2.827, W_Tw = 5.655:
//    σ_w = 40/2.827 = 141.47, τ_w = 2·20/3.770 = 106.10, τ_Tw = 53.05 N/mm²; σ_w,v at the neutral
//    axis (σ 0) 159.16 and, beside it, √(σ² + (τ_w·|sin| + τ_Tw)²) largest 162.63 N/mm², 0.7846.
// 10. Signs: the torsional flow of a closed weld (and of the member) runs round and adds to the
//    shear of V on one side whatever the signs, and the shear flows of V_y and V_z meet at some
//    point of the ring: the tube of row 6 with V_z −40 kN and the flat bar of row 8 with
//    V_y −10 kN against M_x +2 kNm give the values of rows 6 and 8.
// 11. El. 519, a ≤ 0.7·t of the end plate: the MSH of row 2 on a 6 mm plate (5 > 4.2) and the
//    tube on a 5 mm plate (4 > 3.5) warn.
const Review_Case kReview[] = {
    {"I plate girder, single welds", {1, 0, "", 300, 200, 15, 10, 0, 1, 0, 5, {0, 200, 90, 90, 270, 270, 90, 90, 200}, 5},
     kS235, 20, 200, 150, 0, 0, 100, 0, 189.98, -128.44, 55.56, 0.0, 189.98, 0.9166, 128.80, kOpen, kOpen, 0, 0, 0},
    {"MSH all round with torsion", {2, 0, "", 200, 100, 8, 8, 0, 2, 0, 5, {}, 0},
     kS355, 20, 100, 60, 0, 0, 30, 5, 213.31, -146.64, 55.0, 25.0, 220.29, 0.8414, kOpen, kOpen, kOpen, 0, 0, 0},
    {"U single welds, N off the weld centroid", {3, 0, "", 200, 80, 11, 8, 0, 1, 0, 5, {0, 80, 72, 200, 178, 72, 80}, 5},
     kS235, 20, 100, 50, 0, 0, 20, 0, 141.75, -77.08, 26.46, 0.0, 141.75, 0.6839, kOpen, kOpen, kOpen, 0, 0, 0},
    {"T single welds, N off the weld centroid", {4, 0, "", 200, 200, 15, 10, 0, 1, 0, 5, {0, 200, 95, 95, 185, 185}, 5},
     kS235, 20, 300, 40, 0, 0, 15, 0, 193.42, 34.34, 21.62, 0.0, 194.62, 0.9390, kOpen, kOpen, kOpen, 0, 0, 0},
    {"angle single welds, unsymmetric bending", {5, 0, "", 100, 100, 10, 10, 0, 1, 0, 5, {0, 100, 90, 90, 100}, 5},
     kS235, 20, 100, 0, 0, 0, 4, 0, 198.90, -145.27, 0.0, 0.0, 198.90, 0.9596, kOpen, kOpen, kOpen, 0, 0, 0},
    {"round tube", {6, 0, "", 168.3, 0, 0, 8, 0, 2, 0, 4, {}, 0},
     kS235, 20, 100, 40, 30, 5, 10, 5, 172.93, kOpen, 47.28, 28.10, 186.95, 0.9019, 97.34, 41.04, 118.65, 0, 0, 0},
    {"flat steel, single welds", {7, 0, "", 200, 0, 20, 0, 0, 1, 0, 6, {0, 20, 200, 200, 20}, 6},
     kS235, 20, 150, 30, 10, 0, 15, 0, 201.05, -87.41, 41.67, 0.0, 205.32, 0.9906, 150.0, 15.0, 150.14, 0, 0, 0},
    {"flat steel all round with torsion", {7, 0, "", 200, 0, 20, 0, 0, 2, 0, 6, {}, 0},
     kS235, 20, 150, 30, 10, 0, 15, 2, 201.05, -87.41, 41.67, 41.67, 217.64, 1.0500, 150.0, 94.87, 208.51, 0, 0, 0},
    {"round steel", {8, 0, "", 30, 0, 0, 0, 0, 2, 0, 4, {}, 0},
     kS235, 20, 0, 0, 20, 0.4f, 0, 0.3f, 141.47, kOpen, 106.10, 53.05, 162.63, 0.7846, 150.90, 94.31, 186.00, 0, 0, 0},
    {"round tube, shear forces of opposite signs", {6, 0, "", 168.3, 0, 0, 8, 0, 2, 0, 4, {}, 0},
     kS235, 20, 100, -40, 30, 5, 10, 5, 172.93, kOpen, 47.28, 28.10, 186.95, 0.9019, 97.34, 41.04, 118.65, 0, 0, 0},
    {"flat steel all round, torsion against the shear", {7, 0, "", 200, 0, 20, 0, 0, 2, 0, 6, {}, 0},
     kS235, 20, 150, 30, -10, 0, 15, 2, 201.05, -87.41, 41.67, 41.67, 217.64, 1.0500, 150.0, 94.87, 208.51, 0, 0, 0},
    {"MSH on a thin end plate", {2, 0, "", 200, 100, 8, 8, 0, 2, 0, 5, {}, 0},
     kS355, 6, 100, 60, 0, 0, 30, 5, 213.31, kOpen, kOpen, kOpen, 220.29, kOpen, kOpen, kOpen, kOpen, 1, 0, 0},
    {"tube on a thin end plate", {6, 0, "", 168.3, 0, 0, 8, 0, 2, 0, 4, {}, 0},
     kS235, 5, 100, 40, 30, 5, 10, 5, kOpen, kOpen, kOpen, kOpen, 186.95, kOpen, kOpen, kOpen, kOpen, 1, 0, 0},
};

void Expect_Near(double printed, double by_hand, const char* what, const char* field) {
  if (by_hand == kOpen) return;
  EXPECT_NEAR(printed, by_hand, std::max(0.05, 0.001 * std::fabs(by_hand))) << what << ": " << field;
}

Nachweis_Record_27 Review_Record(const Review_Case& c) {
  Nachweis_Record_27 r = Make_Record(c.connection);
  r.grade_profile = r.grade_weld = c.grade;
  r.layout.plate_thickness = r.layout_saved.plate_thickness = c.plate;
  r.N_d = c.N, r.Vz_d = c.Vz, r.Vy_d = c.Vy, r.Mz_d = c.Mz, r.My_d = c.My, r.Mx_d = c.Mx;
  return r;
}

using Weld_Norm_Review = Weld_Check_Test;

TEST_F(Weld_Norm_Review, WorkedExamplesByProfileKind) {
  for (const Review_Case& c : kReview) {
    Nachweis_Record_27 r = Review_Record(c);
    const Check_Run run = Draw_And_Check(&r);
    ASSERT_EQ(run.result, 0) << c.what << run.errors;
    EXPECT_EQ(Weld_Check_Status.input_error, 0) << c.what;
    Expect_Near(r.sigma_w_max, c.sigma_w_max, c.what, "sigma_w_max");
    Expect_Near(r.sigma_w_min, c.sigma_w_min, c.what, "sigma_w_min");
    Expect_Near(r.tau_w_max, c.tau_w_max, c.what, "tau_w_max");
    Expect_Near(r.tau_Tw, c.tau_Tw, c.what, "tau_Tw");
    Expect_Near(r.sigma_vw_max, c.sigma_vw_max, c.what, "sigma_vw_max");
    if (c.util_w_v != kOpen) {
      EXPECT_NEAR(r.util_w_v, c.util_w_v, 0.001) << c.what;
    }
    Expect_Near(r.sigma_max, c.sigma_max, c.what, "sigma_max");
    Expect_Near(r.tau_max, c.tau_max, c.what, "tau_max");
    Expect_Near(r.sigma_v, c.sigma_v, c.what, "sigma_v");
    EXPECT_EQ(Weld_Check_Status.aw_limit_plate, c.limit_plate) << c.what;
    EXPECT_EQ(Weld_Check_Status.aw_limit_profile, c.limit_profile) << c.what;
    EXPECT_EQ(Weld_Check_Status.aw_limit_web, c.limit_web) << c.what;
  }
}

// Design of the MSH of row 2 from 2 mm: every stress of the closed weld goes with 1/a, so the
// least thickness is a ≥ 5·220.29/261.82 = 4.21 mm, in steps of 0.5 mm a = 4.5 mm
// (σ_w,v/σ_w,R,d = 0.8414·5/4.5 = 0.935); 4.0 mm gives 0.8414·5/4 = 1.052 and fails.
TEST_F(Weld_Norm_Review, DesignedThicknessIsTheLeastThatPasses) {
  Nachweis_Record_27 r = Review_Record(kReview[1]);
  r.layout.calc_mode = 1;
  r.layout.aw_start = 2;
  ASSERT_EQ(Draw_And_Check(&r).result, 0);
  EXPECT_FLOAT_EQ(r.aw, 4.5f);
  EXPECT_NEAR(r.util_w_v, 0.8414 * 5 / 4.5, 0.001);
  EXPECT_EQ(Weld_Check_Status.max_aw_reached, 0);
  Nachweis_Record_27 thinner = Review_Record(kReview[1]);
  thinner.layout.aw_start = 4;
  ASSERT_EQ(Draw_And_Check(&thinner).result, 0);
  EXPECT_NEAR(thinner.util_w_v, 0.8414 * 5 / 4, 0.001);
}

}  // namespace
