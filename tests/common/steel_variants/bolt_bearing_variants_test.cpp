// Bearing resistance of the bolted-connection programs: the worked M16 case, the fitted-bolt
// rule at 0.3 mm, the distance codes, the raise for preloaded bolts and the friction-grip check.
#include "common/steel_variants/bolt_bearing_variants.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

Bolt_Part M16(int state, float clearance) {
  Bolt_Part bolt{};
  EXPECT_EQ(Init_Bolt_Part_Values(&bolt, 1, 2, state, clearance), 0);  // M16 8.8
  return bolt;
}

Material5_Part S235() {
  Material5_Part material{};
  EXPECT_EQ(Set_Material5_Number(&material, 0), 0);
  return material;
}

// t 1.2 cm, γ_M 1.1, f = 24 kN/cm²
double Resistance(double d_b, double alpha) { return 1.2 * d_b * alpha * 24.0 / 1.1; }

TEST(BoltBearingVariants, WorkedM16InAnEighteenMillimetreHole) {
  const Bolt_Part bolt = M16(kBoltStateSL, 2.0f);
  const Material5_Part plate = S235();
  // d_h 1.8 cm: e1 4.5 = 2.5 d_h, e2 3.0 > 1.5 d_h, e3 6.0 > 3.0 d_h: α_l = 1.1 · 2.5 − 0.3
  double V = 0;
  EXPECT_EQ(Calc_Bolt_Bearing_Resistance_NT16(&bolt, &plate, 1.1, Bearing_Bolt::edge, 1.2, 4.5,
                                              3.0, 6.0, 0, 0, 0, &V),
            0);
  EXPECT_NEAR(V, 102.6, 0.05);
  EXPECT_NEAR(V, Resistance(1.6, 2.45), 1e-4);
  // the distances across are taken in their order: edge e2 = 6.0, pitch e3 = 3.0 cm =
  // 1.667 d_h (below 2.4 d_h: code 3). DIN 18800-1 El. 805, Tab. 4: e3 / (2 d_h) = 0.8333 is the
  // smaller, the share (0.8333 - 1.2) / 0.3 = -1.2222 extends the line from the reduced
  // 0.73 · 2.5 - 0.2 = 1.625 to the full 2.45: α_l = 1.625 - 1.2222 · 0.825 = 0.6167
  double V_pitch_below = 0;
  EXPECT_EQ(Calc_Bolt_Bearing_Resistance_NT16(&bolt, &plate, 1.1, Bearing_Bolt::edge, 1.2, 4.5,
                                              6.0, 3.0, 0, 0, 0, &V_pitch_below),
            3);
  EXPECT_NEAR(V_pitch_below, Resistance(1.6, 1.625 - (1.2 - 3.0 / 3.6) / 0.3 * 0.825), 1e-4);
  EXPECT_NEAR(V_pitch_below, 25.833, 1e-3);
  // the separate form, edge bolt
  double V_separate = 0;
  EXPECT_EQ(Calc_Bolt_Bearing_Resistance_Preload_NT16(&bolt, &plate, 1.1, Bearing_Bolt::edge,
                                                      1.2, 0.0, 4.5, 3.0, 6.0, 0, 0, 0,
                                                      &V_separate),
            0);
  EXPECT_EQ(V_separate, V);
}

TEST(BoltBearingVariants, ClearanceOfThreeTenthsIsAFittedBolt) {
  const Material5_Part plate = S235();
  struct Case {
    float clearance;
    bool fitted;
  };
  for (const Case c : {Case{0.3f, true}, Case{0.2f, true}, Case{0.29f, true}, Case{0.5f, false}}) {
    SCOPED_TRACE(c.clearance);
    const Bolt_Part bolt = M16(kBoltStateSL, c.clearance);
    // the bolt part's designation agrees with the bearing rule
    EXPECT_EQ(strchr(bolt.class_name, 'P') != nullptr, c.fitted);
    const double d_b = c.fitted ? 1.7 : 1.6;
    const double d_h = c.fitted ? 1.7 : 0.1 * (16.0 + static_cast<double>(c.clearance));
    // e1 = 2.5 d_h, e2 = 2 d_h, e3 = 4 d_h: the full formula, α_l = 2.45
    double V = 0;
    EXPECT_EQ(Calc_Bolt_Bearing_Resistance_NT16(&bolt, &plate, 1.1, Bearing_Bolt::edge, 1.2,
                                                2.5 * d_h, 2 * d_h, 4 * d_h, 0, 0, 0, &V),
              0);
    EXPECT_NEAR(V, Resistance(d_b, 2.45), 1e-4);
  }
}

TEST(BoltBearingVariants, DistanceCodes) {
  const Bolt_Part bolt = M16(kBoltStateSL, 2.0f);  // d_h 1.8 cm
  const Material5_Part plate = S235();
  struct Case {
    const char* what;
    Bearing_Bolt bolt;
    double e_f, e_p1, e_p2;
    int code;
    double alpha;
  };
  const Case cases[] = {
      {"e2 below 1.2 d_h", Bearing_Bolt::edge, 4.5, 2.0, 6.0, 2,
       0.73 * 2.5 - 0.2 + (2.45 - (0.73 * 2.5 - 0.2)) * (2.0 / 1.8 - 1.2) / 0.3},
      {"e3 below 2.4 d_h wins over e2", Bearing_Bolt::edge, 4.5, 2.0, 4.0, 3,
       0.73 * 2.5 - 0.2 + (2.45 - (0.73 * 2.5 - 0.2)) * (2.0 / 1.8 - 1.2) / 0.3},
      // e2 = 1.6 d_h, e3 = 2.5 d_h, no code: DIN 18800-1 El. 805 keeps the full form for
      // e3 >= 3.0 d_L; e3 lies (2.5 - 2.4)/0.6 = 1/6 of the way from the reduced form (1.625)
      // to the full one (2.45): 1.625 + 0.825/6 = 1.7625
      {"e3 of 2.5 d_h", Bearing_Bolt::edge, 4.5, 1.6 * 1.8, 2.5 * 1.8, 0, 1.7625},
      // e2 = 1.6 d_h, e3 = 2.8 d_h: e2 has the whole way (above 1.5 d_h), e3 (2.8 - 2.4)/0.6
      // = 2/3 of it, the smaller share governs: 1.625 + 0.825 · 2/3 = 2.175
      {"e3 of 2.8 d_h", Bearing_Bolt::edge, 4.5, 1.6 * 1.8, 2.8 * 1.8, 0, 2.175},
      // e2 = 1.3 d_h, e3 = 2.8 d_h: e2's share 1/3 is the smaller: 1.625 + 0.825/3 = 1.9
      {"e2 of 1.3 d_h with e3 of 2.8 d_h", Bearing_Bolt::edge, 4.5, 1.3 * 1.8, 2.8 * 1.8, 0, 1.9},
      {"e1 of 1.0 d_h, still computed", Bearing_Bolt::edge, 1.8, 3.0, 6.0, 1, 1.1 * 1.0 - 0.3},
      {"pitch below 2.2 d_h", Bearing_Bolt::inner, 3.6, 3.0, 6.0, 4, 1.08 * 2.0 - 0.77},
      {"pitch formula", Bearing_Bolt::inner, 5.4, 3.0, 6.0, 0, 1.08 * 3.0 - 0.77},
      {"alpha_l capped at 3.0", Bearing_Bolt::edge, 9.0, 3.0, 6.0, 0, 3.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double V = -1;
    EXPECT_EQ(Calc_Bolt_Bearing_Resistance_NT16(&bolt, &plate, 1.1, c.bolt, 1.2, c.e_f,
                                                c.e_p1, c.e_p2, 0, 0, 0, &V),
              c.code);
    EXPECT_NEAR(V, Resistance(1.6, c.alpha), 1e-4);
  }
}

TEST(BoltBearingVariants, NegativeBearingFactorTakesTheFloor) {
  // e1 = 0.2 d_h: α_l = 1.1 · 0.2 − 0.3 < 0; both forms store the floor 0.001, never a
  // negative resistance
  const Bolt_Part bolt = M16(kBoltStateSL, 2.0f);
  const Material5_Part plate = S235();
  double V1 = -1;
  double V2 = -1;
  EXPECT_EQ(Calc_Bolt_Bearing_Resistance_NT16(&bolt, &plate, 1.1, Bearing_Bolt::edge, 1.2, 0.36,
                                              3.0, 6.0, 0, 0, 0, &V1),
            1);
  EXPECT_EQ(Calc_Bolt_Bearing_Resistance_Preload_NT16(&bolt, &plate, 1.1, Bearing_Bolt::edge,
                                                      1.2, 0, 0.36, 3.0, 6.0, 0, 0, 0, &V2),
            1);
  EXPECT_NEAR(V1, Resistance(1.6, 0.001), 1e-6);
  EXPECT_EQ(V2, V1);
}

TEST(BoltBearingVariants, RaiseAndFrictionGrip) {
  const Material5_Part plate = S235();  // 0.999 f / γ_M = 21.796 kN/cm²
  struct Case {
    const char* what;
    int state;
    double threshold, N, V;
    int code;
    double alpha;  // -1: the resistance is not written
  };
  const Case cases[] = {
      {"GV, threshold above: raised without a grip check", kBoltStateGV, 22, 0, 500, 0, 2.95},
      {"GV, threshold below: not raised", kBoltStateGV, 21.7, 0, 0, 0, 2.45},
      {"GV, threshold 0 never raises", kBoltStateGV, 0, 0, 0, 0, 2.45},
      {"SL is never raised", kBoltStateSL, 22, 0, 0, 0, 2.45},
      // 8.8 M16: F_v = 70 kN; V_g = 0.5 · 70 · (1 − 10 / 70) / 1.15 / 1.1 = 23.72 kN
      {"SLV within its grip", kBoltStateSLV, 22, 10, 23.7, 0, 2.95},
      {"SLV slips", kBoltStateSLV, 22, 10, 23.8, 1, -1},
      {"SLV with tension at the preload has no grip", kBoltStateSLV, 22, 70, 0.0, 1, -1},
      {"SLV with tension above the preload", kBoltStateSLV, 22, 80, 10, 1, -1},
      {"SLV not raised: no grip check", kBoltStateSLV, 21.7, 80, 10, 0, 2.45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Bolt_Part bolt = M16(c.state, 2.0f);
    double V = -7;
    EXPECT_EQ(Calc_Bolt_Bearing_Resistance_NT16(&bolt, &plate, 1.1, Bearing_Bolt::edge, 1.2, 4.5,
                                                3.0, 6.0, c.threshold, c.N, c.V, &V),
              c.code);
    if (c.alpha < 0) {
      EXPECT_EQ(V, -7);
    } else {
      EXPECT_NEAR(V, Resistance(1.6, c.alpha), 1e-4);
    }
  }
}

}  // namespace
