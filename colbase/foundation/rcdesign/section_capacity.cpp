#include "colbase/foundation/rcdesign/section_capacity.h"

#include <algorithm>
#include <cmath>

#include "colbase/foundation/rcdesign/section_forces.h"
#include "colbase/frame/helpers/decimal_rounding.h"
#include "colbase/frame/helpers/geometry_sorting.h"

namespace {

constexpr int kCandidates = 5;
constexpr int kWalk_Step_Limit = 1000;
constexpr int kStart_Search_Limit = 1000;

// The load and the layers the search works with.
struct Capacity_Load {
  const RC_Design_Record* record;
  const double* A_s;
  const double* z_s;
  int32_t n_layers;
  double N_S;
  double M_S;
  int32_t single_material;
};

// A sign change of the angle: the state before it and the step that followed.
struct Candidate {
  double theta;
  double eps_top;
  double eps_bot;
  double lambda;
  double step;
};

// Candidates sorted by |theta| ascending; count is the number recorded in the current pass.
struct Candidate_Table {
  Candidate entry[kCandidates];
  int count;
};

// The previous evaluation of the walk.
struct Angle_Tracker {
  double theta;
  double eps_top;
  double eps_bot;
  double lambda;
  bool first;
};

// What the root finder needs to turn a step x into an angle.
struct Root_Context {
  double eps_a;  // start strain at the compressed edge
  double eps_b;
  Limit_Strain_Geometry geometry;
  Capacity_Load load;
};

bool Equal_By_Rounding(double x, double y) { return Round_Decimals(std::fabs(x - y), 8) == 0.0; }

bool Same_Sign(double a, double b) { return (a >= 0.0) == (b >= 0.0); }

// Plane of the section (top, bottom) from a state of the orientation.
void Plane_Of(const Limit_Strain_Geometry& g, double eps_a, double eps_b, double* eps_top, double* eps_bot) {
  *eps_top = g.top_compressed ? eps_a : eps_b;
  *eps_bot = g.top_compressed ? eps_b : eps_a;
}

double Angle_Of(const Capacity_Load& l, double eps_top, double eps_bot, double* lambda) {
  return Calc_Resistance_Angle(*l.record, l.A_s, l.z_s, l.n_layers, l.N_S, l.M_S, l.single_material, eps_top,
                               eps_bot, lambda);
}

// Merges one candidate: the five kept and the new one ordered by |theta|, the first five stay.
void Keep_Best_Candidates(Candidate_Table* table, const Candidate& c) {
  Candidate all[kCandidates + 1];
  double magnitude[kCandidates + 1];
  for (int i = 0; i < kCandidates; ++i) all[i] = table->entry[i];
  all[kCandidates] = c;
  for (int i = 0; i <= kCandidates; ++i) magnitude[i] = std::fabs(all[i].theta);
  int32_t order[kCandidates + 1];
  Sort_Index_By_Value(magnitude, order, kCandidates + 1);
  for (int i = 0; i < kCandidates; ++i) table->entry[i] = all[order[i]];
  ++table->count;
}

// Evaluates the angle of a state; on a sign change against the previous evaluation the previous
// state becomes a candidate (unless a point has theta = 0 with lambda = 0, or a lambda is negative:
// the resistance then points away from the load).
double Track_Resistance_Angle(const Capacity_Load& l, Angle_Tracker* tracker, Candidate_Table* table,
                              double eps_top, double eps_bot, double step) {
  double lambda;
  const double theta = Angle_Of(l, eps_top, eps_bot, &lambda);
  if (!tracker->first && !Same_Sign(tracker->theta, theta)) {
    const bool degenerate = (tracker->theta == 0.0 && tracker->lambda == 0.0) || (theta == 0.0 && lambda == 0.0);
    if (!degenerate && tracker->lambda >= 0.0 && lambda >= 0.0)
      Keep_Best_Candidates(table, {tracker->theta, tracker->eps_top, tracker->eps_bot, tracker->lambda, step});
  }
  *tracker = {theta, eps_top, eps_bot, lambda, false};
  return theta;
}

// The angle of the state reached from the context's start state by the step x.
double Angle_Of_Parameter(double x, const void* context) {
  const Root_Context& c = *static_cast<const Root_Context*>(context);
  double eps_a = c.eps_a, eps_b = c.eps_b;
  Step_Limit_Strain_State(&eps_a, &eps_b, c.geometry, x);
  double eps_top, eps_bot, lambda;
  Plane_Of(c.geometry, eps_a, eps_b, &eps_top, &eps_bot);
  return Angle_Of(c.load, eps_top, eps_bot, &lambda);
}

// 6. Start state of a section without layers: the compressed edge just below zero with the
// (absent) steel at its limit, halving the edge strain until the angle settles. Returns false
// after more than 1000 evaluations.
bool Start_Without_Layers(const Capacity_Load& l, const Limit_Strain_Geometry& g, double w, Angle_Tracker* tracker,
                          Candidate_Table* table, double* eps_a, double* eps_b) {
  double delta = std::copysign(std::max(std::fabs(w * 0.01), 1e-7), w);
  *eps_a = delta;
  double previous = 1e100;
  int evaluations = 0;
  bool first = true;
  for (;;) {
    *eps_b = Strain_On_Line(g.z_a, *eps_a, g.z_s, g.eps_lim, g.z_b);
    double eps_top, eps_bot;
    Plane_Of(g, *eps_a, *eps_b, &eps_top, &eps_bot);
    double theta = Track_Resistance_Angle(l, tracker, table, eps_top, eps_bot, w);
    ++evaluations;
    if (first) {
      theta = Track_Resistance_Angle(l, tracker, table, eps_top, eps_bot, w);
      ++evaluations;
      first = false;
    }
    const double lo = std::min(0.95 * previous, 1.05 * previous), hi = std::max(0.95 * previous, 1.05 * previous);
    if (theta == previous || (theta > lo && theta < hi)) return true;
    if (evaluations > kStart_Search_Limit) return false;
    delta *= 0.5;
    *eps_a -= delta;
    previous = theta;
  }
}

}  // namespace

Limit_Strain_Geometry Make_Limit_Strain_Geometry(const RC_Design_Record& r, const double z_s[], int32_t n_layers,
                                                 int32_t single_material, int32_t top_compressed) {
  Limit_Strain_Geometry g{};
  g.top_compressed = top_compressed;
  g.z_a = top_compressed ? 0.0 : r.h;
  g.z_b = top_compressed ? r.h : 0.0;
  if (n_layers > 0) {
    g.z_s = z_s[Index_Of_Extreme(n_layers, z_s, top_compressed ? 1 : 0)];
  } else {
    g.z_s = top_compressed ? r.z_s2 : r.z_s1;
  }
  g.z_C = top_compressed ? (1.0 - r.eps_c1 / r.eps_cu) * r.h : (r.eps_c1 / r.eps_cu) * r.h;
  g.eps_lim = single_material ? r.set[2].eps_su : (top_compressed ? r.set[1].eps_su : r.set[0].eps_su);
  g.eps_c1 = r.eps_c1;
  g.eps_cu = r.eps_cu;
  return g;
}

int32_t Get_Strain_Domain(double eps_a, double eps_b, const Limit_Strain_Geometry& g) {
  if (Equal_By_Rounding(Strain_On_Line(g.z_a, eps_a, g.z_b, eps_b, g.z_s), g.eps_lim)) return 12;
  if (Equal_By_Rounding(eps_a, g.eps_cu) && eps_b >= 0.0) return 34;
  if (Equal_By_Rounding(Strain_On_Line(g.z_a, eps_a, g.z_b, eps_b, g.z_C), g.eps_c1)) return 5;
  return 0;
}

int32_t Step_Limit_Strain_State(double* eps_a, double* eps_b, const Limit_Strain_Geometry& g, double w) {
  const double d = std::fabs(g.z_b - g.z_a);
  switch (Get_Strain_Domain(*eps_a, *eps_b, g)) {
    case 12: {
      // 1. rotation about the steel point
      *eps_a += w * std::fabs(g.z_a - g.z_s) / d;
      const double delta_b = w * std::fabs(g.z_b - g.z_s) / d;
      *eps_b -= delta_b;
      if (*eps_a > g.eps_lim) {
        *eps_a = *eps_b = g.eps_lim;
        return -1;
      }
      if (*eps_a >= g.eps_cu) return 0;
      // passed into domain 34: the overshoot of the edge moves the far edge instead
      double q = *eps_a - g.eps_cu;
      if (Equal_By_Rounding(q, delta_b)) q *= 1.01;
      *eps_b += q;
      *eps_a = g.eps_cu;
      return 0;
    }
    case 34: {
      // 2. rotation about the compressed edge
      *eps_b += w;
      const double steel = Strain_On_Line(g.z_a, *eps_a, g.z_b, *eps_b, g.z_s);
      if (steel > g.eps_lim) {
        const double at_limit = Strain_On_Line(g.z_a, *eps_a, g.z_s, g.eps_lim, g.z_b);
        *eps_a += *eps_b - at_limit;
        *eps_b = at_limit;
      } else if (*eps_b < 0.0) {
        *eps_b = *eps_b * std::fabs(g.z_b - g.z_C) / d;
        *eps_a = Strain_On_Line(g.z_b, *eps_b, g.z_C, g.eps_c1, g.z_a);
      }
      return 0;
    }
    case 5: {
      // 3. rotation about the pivot
      *eps_b += w * std::fabs(g.z_b - g.z_C) / d;
      *eps_a = Strain_On_Line(g.z_b, *eps_b, g.z_C, g.eps_c1, g.z_a);
      if (*eps_b > 0.0) {
        *eps_a = g.eps_cu;
        return 0;
      }
      if (*eps_b < g.eps_c1) return -2;
      return 0;
    }
    default:
      return 1;
  }
}

double Calc_Resistance_Angle(const RC_Design_Record& record, const double A_s[], const double z_s[],
                             int32_t n_layers, double N_S, double M_S, int32_t single_material,
                             double eps_top, double eps_bot, double* lambda) {
  double N_R, M_R;
  Calc_Section_Forces(record, A_s, z_s, n_layers, eps_top, eps_bot, single_material, &N_R, &M_R);
  *lambda = (N_S * N_R + M_S * M_R) / (N_S * N_S + M_S * M_S);
  return std::atan2(N_S * M_R - M_S * N_R, N_S * N_R + M_S * M_R);
}

double Find_Root_Brent(double x1, double x2, Root_Function f, int32_t itmax, double tol, double ftol,
                       const void* context, int32_t* status) {
  // 1. the bracket
  double a = x1, b = x2, c = x2, d = 0.0, e = 0.0;
  double fa = f(a, context), fb = f(b, context);
  *status = -3;
  if ((fa > 0.0 && fb > 0.0) || (fa < 0.0 && fb < 0.0)) return 0.0;
  // 2. start
  *status = -2;
  double fc = fb;
  if (itmax < 1) return 0.0;
  // 3. iterations
  for (int32_t iter = 1; iter <= itmax; ++iter) {
    if ((fb > 0.0 && fc > 0.0) || (fb < 0.0 && fc < 0.0)) {
      c = a, fc = fa;
      d = e = b - a;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b, b = c, c = a;
      fa = fb, fb = fc, fc = fa;
    }
    if (std::fabs(fb) <= ftol) {
      *status = iter;
      return b;
    }
    const double tol1 = 2e-12 * std::fabs(b) + 0.5 * tol;
    const double xm = 0.5 * (c - b);
    if (std::fabs(xm) <= tol1) {
      *status = -1;
      return b;
    }
    if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
      // inverse quadratic interpolation, or the secant when only two points are known
      const double s = fb / fa;
      double p, q;
      if (a == c) {
        p = 2.0 * xm * s;
        q = 1.0 - s;
      } else {
        q = fa / fc;
        const double r = fb / fc;
        p = s * (2.0 * xm * q * (q - r) - (b - a) * (r - 1.0));
        q = (q - 1.0) * (r - 1.0) * (s - 1.0);
      }
      if (p > 0.0) q = -q;
      p = std::fabs(p);
      if (2.0 * p < std::min(3.0 * xm * q - std::fabs(tol1 * q), std::fabs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = xm;
        e = d;
      }
    } else {
      d = xm;
      e = d;
    }
    a = b, fa = fb;
    b += std::fabs(d) > tol1 ? d : std::copysign(tol1, xm);
    fb = f(b, context);
  }
  // 4. no convergence
  return 0.0;
}

int32_t Calc_Section_Capacity(const RC_Design_Record& record, const double A_s[], const double z_s[],
                              int32_t n_layers, double N_S, double M_S, int32_t single_material,
                              double* lambda, double* eps_top, double* eps_bot) {
  *lambda = *eps_top = *eps_bot = 0.0;
  // 1. no load
  if (std::fabs(N_S) < 1e-5 && std::fabs(M_S) < 1e-5) {
    *lambda = 1e100;
    return 0;
  }
  // 2. reinforced or not, and the tolerances that go with it
  double A_tot = 0.0;
  for (int i = 0; i < n_layers; ++i) A_tot += A_s[i];
  const bool unreinforced = Round_Decimals(std::fabs(A_tot), 7) == 0.0;
  const double angle_tol = unreinforced ? 4e-4 : 1e-4;
  const double step_floor = unreinforced ? 1e-7 : 1e-6;
  // 3. one vanishing component
  if (std::fabs(N_S) < 1e-5 || std::fabs(M_S) < 1e-5)
    return Calc_Capacity_Pure_N_Or_M(record, A_s, z_s, n_layers, N_S, M_S, single_material, lambda, eps_top, eps_bot);
  // 4. the walk's orientation and step
  const Capacity_Load load{&record, A_s, z_s, n_layers, N_S, M_S, single_material};
  Candidate_Table table{};
  for (Candidate& c : table.entry) c = {1e100, 0.0, 0.0, 0.0, 0.0};
  bool top = M_S >= 0.0;
  const double eps_lim0 =
      single_material ? record.set[2].eps_su : std::min(record.set[0].eps_su, record.set[1].eps_su);
  double w = -(eps_lim0 - record.eps_cu) / 2.0;
  bool pass_flag = false;
  for (;;) {
    // 5. the pass: from uniform tension at the steel limit
    const Limit_Strain_Geometry g = Make_Limit_Strain_Geometry(record, z_s, n_layers, single_material, top);
    Angle_Tracker tracker{0.0, 0.0, 0.0, 0.0, true};
    table.count = 0;
    double eps_a = g.eps_lim, eps_b = g.eps_lim;
    // 6. start search without layers
    if (n_layers == 0 && !Start_Without_Layers(load, g, w, &tracker, &table, &eps_a, &eps_b)) return 1;
    // 7. the walk toward compression, bounded: a state in no domain would not move
    for (int steps = 0;; ++steps) {
      double t, b;
      Plane_Of(g, eps_a, eps_b, &t, &b);
      Track_Resistance_Angle(load, &tracker, &table, t, b, w);
      const int32_t moved = Step_Limit_Strain_State(&eps_a, &eps_b, g, w);
      if (moved == -2) break;
      if (moved == 1 || steps + 1 >= kWalk_Step_Limit) return 1;
    }
    // 8. refine the candidates by Brent's method, take the smallest factor among the parallel ones
    if (table.count > 0) {
      for (Candidate& c : table.entry) {
        if (c.theta >= 1e100 || std::fabs(c.theta) <= angle_tol) continue;
        Root_Context context{};
        context.geometry =
            Make_Limit_Strain_Geometry(record, z_s, n_layers, single_material, c.eps_top < c.eps_bot ? 1 : 0);
        context.eps_a = context.geometry.top_compressed ? c.eps_top : c.eps_bot;
        context.eps_b = context.geometry.top_compressed ? c.eps_bot : c.eps_top;
        context.load = load;
        int32_t status;
        const double x = Find_Root_Brent(0.0, c.step, Angle_Of_Parameter, 1000, 1e-15, angle_tol, &context, &status);
        if (status > 0) {
          double a = context.eps_a, b = context.eps_b;
          Step_Limit_Strain_State(&a, &b, context.geometry, x);
          Plane_Of(context.geometry, a, b, &c.eps_top, &c.eps_bot);
          c.theta = Angle_Of(load, c.eps_top, c.eps_bot, &c.lambda);
        }
        if (status <= 0 || std::fabs(c.lambda) <= 1e-5) c.theta = 1e100;
      }
      const Candidate* best = nullptr;
      for (const Candidate& c : table.entry) {
        if (std::fabs(c.theta) < angle_tol && c.lambda < 1e100 && (best == nullptr || c.lambda < best->lambda)) best = &c;
      }
      if (best != nullptr) {
        *lambda = best->lambda;
        *eps_top = best->eps_top;
        *eps_bot = best->eps_bot;
        return 0;
      }
    }
    // 9. the other side, then finer steps on alternating sides down to the step floor
    table.count = 0;
    if (!unreinforced && !pass_flag) {
      top = !top;
      pass_flag = true;
    } else {
      top = !top;
      w *= 0.1;
      pass_flag = false;
      if (std::fabs(w) < step_floor) return 2;
    }
  }
}
