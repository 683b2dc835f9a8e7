// Capacity under pure bending or a centric force: a walk with a small strain step along the
// ultimate states (stages 1 to 5) until the resistance has no component across the load.
#include <algorithm>
#include <cmath>

#include "colbase/foundation/rcdesign/section_capacity.h"
#include "colbase/foundation/rcdesign/section_forces.h"
#include "colbase/frame/helpers/decimal_rounding.h"

namespace {

// One orientation: z_a compressed edge, z_b opposite edge, z_t / z_c tension and compression
// reinforcement, their limit strains, eps_y of the tension steel and the pivot z_C.
struct Pure_Orientation {
  bool top;
  double z_a, z_b, z_t, z_c;
  double eps_su_t, eps_su_c, eps_y;
  double z_C;
};

Pure_Orientation Orientation_Of(const RC_Design_Record& r, int32_t single_material, bool top) {
  Pure_Orientation o{};
  o.top = top;
  o.z_a = top ? 0.0 : r.h;
  o.z_b = top ? r.h : 0.0;
  o.z_t = top ? r.z_s2 : r.z_s1;
  o.z_c = top ? r.z_s1 : r.z_s2;
  const Steel_Set& t = single_material ? r.set[2] : (top ? r.set[1] : r.set[0]);
  const Steel_Set& c = single_material ? r.set[2] : (top ? r.set[0] : r.set[1]);
  o.eps_su_t = t.eps_su;
  o.eps_su_c = c.eps_su;
  o.eps_y = t.fy / t.Es;
  o.z_C = top ? (1.0 - r.eps_c1 / r.eps_cu) * r.h : (r.eps_c1 / r.eps_cu) * r.h;
  return o;
}

enum class Move { Tension, Compression, Crossing };

// What a pass ends with.
enum class Pass_End { Success, Out_Of_Iterations, Vanishing_Ratio };

struct Pass_Result {
  Pass_End end;
  double lambda, eps_top, eps_bot;
};

// The saved best state of a centric pass.
struct Saved_State {
  double EA, EB, R1, R2, X;
  int stage;
};

bool Same_Sign(double a, double b) { return (a >= 0.0) == (b >= 0.0); }

// One pass (number 1 to 4) in one orientation with its initial step and iteration limit.
Pass_Result Run_Pass(const RC_Design_Record& r, const double A_s[], const double z_s[], int32_t n_layers,
                     double N_S, double M_S, int32_t single_material, bool top, int pass, double s0, int limit) {
  const bool pure_bending = std::fabs(N_S) < 1e-5;
  // 1. orientation and the load's line of action
  const Pure_Orientation o = Orientation_Of(r, single_material, top);
  const double e = N_S == 0.0 ? 1e100 : M_S / N_S + r.z_ref;
  auto on_tension_line = [&](double EA) { return Strain_On_Line(o.z_a, EA, o.z_t, o.eps_su_t, o.z_b); };
  // 2. start state
  int stage;
  double EA, EB;
  const bool outside = e < r.z_top[0] || e > r.z_bot[r.n_strips - 1];
  if (outside || (N_S > 0.0 && pass == 3 && std::fabs(M_S) < 1e-5)) {
    stage = 2;
    EA = r.eps_cu / 2.0;
    EB = on_tension_line(EA);
  } else if (N_S <= 0.0) {
    const double ratio = M_S == 0.0 ? 0.0 : std::fabs(M_S / N_S);
    if (M_S == 0.0 || (ratio < 0.001 && pass <= 2)) {
      stage = 5;
      EA = EB = r.eps_c1;
    } else if (ratio >= 0.001 && (ratio >= 1.0 || pass == 3)) {
      stage = 4;
      EA = r.eps_cu;
      EB = Strain_On_Line(o.z_a, r.eps_cu, o.z_t, o.eps_y, o.z_b);
    } else {
      stage = 5;
      EA = r.eps_cu;
      EB = 0.0;
    }
  } else {
    stage = 1;
    EA = Strain_On_Line(o.z_c, o.eps_su_c, o.z_t, o.eps_su_t, o.z_a);
    EB = Strain_On_Line(o.z_c, o.eps_su_c, o.z_t, o.eps_su_t, o.z_b);
  }
  // 3. first evaluation
  double N_R, M_R;
  auto evaluate = [&]() {
    const double t = o.top ? EA : EB, b = o.top ? EB : EA;
    Calc_Section_Forces(r, A_s, z_s, n_layers, t, b, single_material, &N_R, &M_R);
  };
  evaluate();
  double R1, R2, X;
  if (pure_bending) {
    R1 = 1e100;
    R2 = M_R / M_S;
    X = 1e100;
  } else {
    R1 = N_R / N_S;
    if (std::fabs(M_R) >= 1e-5) {
      R2 = 1e100;
      X = 1e100;
    } else {
      X = 0.0;
      R2 = R1;
    }
  }
  // 4. search variables
  double s = s0;
  int counter = 0;
  bool flag_P = false, flag_Q = false;
  int previous_stage = stage;
  bool saved = false;
  Saved_State best{};
  auto converged = [&]() { return R1 >= -1e-4 && R2 >= -1e-4 && std::fabs(X) < 1e-4; };
  // 5. the walk
  while (!converged() && counter < limit) {
    // a. the move
    Move move;
    if (R1 < -1e-5) {
      move = N_R <= 0.0 ? Move::Tension : Move::Compression;
    } else if (R2 < -1e-5) {
      move = Move::Crossing;
    } else if (R1 < R2) {
      move = flag_P ? Move::Compression : (N_S >= 0.0 ? Move::Tension : Move::Compression);
    } else {
      move = flag_Q ? (N_S >= 0.0 ? Move::Crossing : Move::Tension) : Move::Crossing;
    }
    if (stage <= 2) {
      EA += move == Move::Tension ? s : -s;
      EB = on_tension_line(EA);
    } else {
      EB += move == Move::Compression ? -s : s;
    }
    // b. limits of the compressed edge, the tension-steel strain
    double E_lim, E_x;
    if (EB >= 0.0) {
      E_lim = r.eps_cu;
      E_x = 0.0;
    } else {
      E_x = std::max(EB, r.eps_c1);
      E_lim = std::max(r.eps_cu, Strain_On_Line(o.z_b, E_x, o.z_C, r.eps_c1, o.z_a));
    }
    const double eps_t = Strain_On_Line(o.z_a, EA, o.z_b, EB, o.z_t);
    // c. stage change
    if (stage <= 2) {
      if (EA > o.eps_su_c) {
        stage = 1;
        flag_P = true;
        EA = o.eps_su_c;
      } else if (EA >= 0.0) {
        // the stage stays
      } else if (EA >= E_lim) {
        stage = 2;
      } else {
        stage = 3;
        flag_Q = true;
        EA = E_lim;
      }
    } else if (eps_t > o.eps_su_t) {
      EB = on_tension_line(EA);
      stage = 2;
      flag_Q = true;
    } else if (eps_t >= o.eps_y) {
      stage = 3;
    } else {
      stage = 4;
      if (EB < 0.0) {
        stage = 5;
        EB = E_x;
        EA = E_lim;
      }
    }
    // d. evaluate
    evaluate();
    if (pure_bending) {
      // e. the ratio of the moments settles while the normal force vanishes
      const double d = R2 - M_R / M_S;
      if (!Same_Sign(d, X)) s *= 0.5;
      R1 = std::fabs(N_R) >= 1e-5 ? -1.0 : 1e100;
      R2 = M_R / M_S;
      X = d;
    } else {
      // f. the moment vanishes while the ratio of the normal forces settles
      double X_new;
      if (std::fabs(M_R) >= 1e-5) {
        X_new = M_R;
        R2 = 1e100;
      } else {
        X_new = 0.0;
        R2 = N_R / N_S;
      }
      if (!Same_Sign(X_new, X)) s *= -0.5;
      if (std::fabs(X_new) >= std::fabs(X) && stage == previous_stage) {
        if (counter >= limit / 2) {
          s = -s;
        } else if (!saved) {
          best = {EA, EB, R1, R2, X_new, stage};
          saved = true;
        }
      }
      X = X_new;
      if (counter == limit / 2 && saved) {
        EA = best.EA, EB = best.EB, R1 = best.R1, R2 = best.R2, X = best.X;
        stage = best.stage;
        s = -s0;
      } else {
        R1 = N_R / N_S;
      }
    }
    // g. next iteration
    previous_stage = stage;
    ++counter;
  }
  // 6. success: criteria met with a ratio that does not vanish
  if (!converged()) return {Pass_End::Out_Of_Iterations, 0.0, 0.0, 0.0};
  if (std::fabs(R1) < 1e-5 || std::fabs(R2) < 1e-5) return {Pass_End::Vanishing_Ratio, 0.0, 0.0, 0.0};
  return {Pass_End::Success, pure_bending ? R2 : R1, o.top ? EA : EB, o.top ? EB : EA};
}

}  // namespace

int32_t Calc_Capacity_Pure_N_Or_M(const RC_Design_Record& record, const double A_s[], const double z_s[],
                                  int32_t n_layers, double N_S, double M_S, int32_t single_material,
                                  double* lambda, double* eps_top, double* eps_bot) {
  *lambda = *eps_top = *eps_bot = 0.0;
  // the first pass in the orientation of the moment; the later ones flip it with the finer step
  bool top = M_S >= 0.0;
  Pass_Result p{};
  for (int pass = 1; pass <= 4; ++pass) {
    const double s0 = pass == 1 ? 1e-4 : 1e-5;
    const int limit = pass == 1 ? 2000 : 20000;
    p = Run_Pass(record, A_s, z_s, n_layers, N_S, M_S, single_material, top, pass, s0, limit);
    if (p.end == Pass_End::Success) {
      *lambda = Round_Decimals(p.lambda, 5);
      *eps_top = Round_Decimals(p.eps_top, 10);
      *eps_bot = Round_Decimals(p.eps_bot, 10);
      return 0;
    }
    top = !top;
  }
  // no pass found a capacity: a vanishing ratio is "no ultimate state", not success
  return p.end == Pass_End::Out_Of_Iterations ? 1 : 2;
}
