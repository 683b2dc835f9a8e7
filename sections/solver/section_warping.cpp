// Warping ordinates, warping constants, sectorial static moments and warping shear flows of
// the extended solver.
#include <cmath>
#include <initializer_list>

#include "sections/solver/section_model.h"
#include "sections/solver/section_network.h"

namespace sections {

namespace {

// Subtracts the area-weighted mean ordinate from every line.
void Normalise_Ordinates() {
  double sum = 0;
  for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next)
    sum += (L->omega_a + L->omega_e) / 2 * L->l * L->t;
  // Afterwards the ordinates have an area integral of 0, whatever value the propagation started
  // from.
  const double mean = g_DWQB_Work.A_m != 0 ? sum / g_DWQB_Work.A_m : 0.0;
  for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next) {
    L->omega_a -= mean;
    L->omega_e -= mean;
  }
}

void Ordinate_Extremes(double* lo, double* hi) {
  const DWQB_Line* first = First_DWQB_Line();
  // Without lines the outputs keep their former values.
  if (!first) return;
  *lo = *hi = first->omega_a;
  for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next) {
    for (double w : {L->omega_a, L->omega_e}) {
      if (w < *lo) *lo = w;
      if (w > *hi) *hi = w;
    }
  }
}

int Cells_Of_Run() { return DWQB_Cell_Count > 0 && g_cells_live ? DWQB_Cell_Count : 0; }

}  // namespace

void Calc_DWQB_Warping_Values() {
  DWQB_Results& r = g_DWQB_Results;
  DWQB_Work_Values& w = g_DWQB_Work;
  const double ym = w.y_m, zm = w.z_m;
  const bool given = (w.given_flags & kDWQB_Given_Cm) && r.Cm > 0;
  // Saved here because step 5 overwrites r.Cm with the calculated constant.
  const double Cm_given = r.Cm;
  const int cells = Cells_Of_Run();
  // 1.
  for (DWQB_Node* n = First_DWQB_Node(); n; n = n->next) n->moment_sum_2 = 0, n->mark = 0;
  // The nodes' moment_sum_2 now carries the ordinate, so the static moment sums collected there
  // are lost. Line marks show which walls are done.
  for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next) L->q_torsion = 0, L->mark = 0;
  if (!First_DWQB_Node()) return;
  // The first node starts with ordinate 0; the choice does not matter, as the mean is subtracted
  // later. The walls must be connected to this node to be reached.
  First_DWQB_Node()->mark = 1;
  // 2. propagation in passes
  for (bool found = true; found;) {
    found = false;
    for (DWQB_Node* N = First_DWQB_Node(); N; N = N->next) {
      // Node marks: 0 not reached, 1 reached, 2 finished. A node reached from one later in the
      // list waits for the next pass.
      if (N->mark != 1) continue;
      found = true;
      for (int i = g_at_first[N->position]; i < g_at_first[N->position + 1]; ++i) {
        DWQB_Line* L = g_at_line[i];
        if (L->mark != 0) continue;
        const DWQB_Node& A = *L->node_a;
        const DWQB_Node& E = *L->node_e;
        const bool from_a = L->node_a == N;
        if (from_a) {
          L->omega_a = N->moment_sum_2;
          // The ordinate grows by twice the area swept by the ray from the centroid: a wall from
          // (0, 5) to (10, 5) with the centroid at the origin adds -50.
          L->omega_e = L->omega_a + (zm - A.z) * (E.y - A.y) - (ym - A.y) * (E.z - A.z);
        } else {
          L->omega_e = N->moment_sum_2;
          L->omega_a = L->omega_e + (zm - E.z) * (A.y - E.y) - (ym - E.y) * (A.z - E.z);
        }
        for (int c = 0; c < cells; ++c) {
          double s = 0;
          // Cells count from 0 here, matching psi, whereas Start_DWQB_Cell_Iteration is called
          // with numbers from 1.
          if (!Get_DWQB_Line_Sign_In_Cell(c, L, &s)) continue;
          // The circulating flow takes back the swept area round each cell, so the ordinate
          // closes: in a square of side 10 with t = 1, psi * l / t = 5 * 10 for each wall, 200 in
          // all.
          if (from_a) L->omega_e -= s * w.psi[c] * L->l / L->t;
          else L->omega_a += s * w.psi[c] * L->l / L->t;
          L->q_torsion += s * w.psi[c] / r.It;
        }
        DWQB_Node* F = from_a ? L->node_e : L->node_a;
        F->moment_sum_2 = from_a ? L->omega_e : L->omega_a;
        // A finished node may be marked again; that costs only one more visit, since its walls
        // already carry a mark.
        F->mark = 1;
        ++L->mark;
      }
      N->mark = 2;
    }
  }
  // 3.
  Normalise_Ordinates();
  // 4.
  double W2 = 0, WZ = 0, WY = 0;
  if (const DWQB_Line* first = First_DWQB_Line()) {
    r.omega_min = r.omega_max = first->omega_a;
    r.qT_min = r.qT_max = first->q_torsion;
  }
  for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next) {
    for (double x : {L->omega_a, L->omega_e}) {
      if (x < r.omega_min) r.omega_min = x;
      if (x > r.omega_max) r.omega_max = x;
    }
    if (L->q_torsion < r.qT_min) r.qT_min = L->q_torsion;
    if (L->q_torsion > r.qT_max) r.qT_max = L->q_torsion;
    const double a = L->area, wA = L->omega_a, wE = L->omega_e;
    const double zA = L->node_a->z - zm, zE = L->node_e->z - zm;
    const double yA = L->node_a->y - ym, yE = L->node_e->y - ym;
    // Products of ordinates that vary linearly along the wall are integrated exactly; the divisors
    // 3 and 6 are applied after the loop.
    W2 += a * (wA * wA + wA * wE + wE * wE);
    WZ += a * (2 * (zA * wA + zE * wE) + zA * wE + zE * wA);
    WY += a * (2 * (yA * wA + yE * wE) + yA * wE + yE * wA);
  }
  r.A_zw = WZ / 6;
  r.A_yw = WY / 6;
  W2 /= 3;
  // 5. and 6.
  r.Cm = W2 - (r.ym - ym) * r.A_zw + (r.zm - zm) * r.A_yw;
  if (std::fabs(r.Cm) < 1e-6) r.Cm = 0;
  // Cm_c keeps the calculated constant even when a given one replaces r.Cm; the warping shear
  // flows divide by it.
  w.Cm_c = r.Cm;
  // This undoes the shift in Cm, but with the centroid in r; where that equals the wall centroid,
  // the result is W2 again.
  r.Iw_S = (r.ym - r.ys) * r.A_zw + r.Cm - (r.zm - r.zs) * r.A_yw;
  // 7. pole to the shear centre
  for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next) {
    // Moving the pole changes the ordinate by a linear function of y and z, so no new propagation
    // is needed.
    L->omega_a += (r.zm - zm) * (L->node_a->y - ym) - (r.ym - ym) * (L->node_a->z - zm);
    L->omega_e += (r.zm - zm) * (L->node_e->y - ym) - (r.ym - ym) * (L->node_e->z - zm);
  }
  // The added terms have a zero mean about the wall centroid, so this removes only rounding
  // residue.
  Normalise_Ordinates();
  // 8.
  Ordinate_Extremes(&r.omega_min, &r.omega_max);
  // 9. Wagner sum
  double Rw = 0;
  for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next) {
    const double yA = L->node_a->y - ym, zA = L->node_a->z - zm;
    const double yE = L->node_e->y - ym, zE = L->node_e->z - zm;
    const double wA = L->omega_a, wE = L->omega_e;
    // The sum is 12 times the integral of (y * y + z * z) * omega, hence the 12 in the divisor of
    // r_omega.
    Rw += L->area * (2 * ((yA * yA + zA * zA) * wA + (yE * yE + zE * zE) * wE) +
                     ((yA + yE) * (yA + yE) + (zA + zE) * (zA + zE)) * (wA + wE));
  }
  // 10. a given warping constant scales the ordinates
  if (given && std::fabs(w.Cm_c) > 0.001) {
    // The constant is quadratic in the ordinates, so they scale with the root: a given 400 against
    // a calculated 100 gives f = 2. Values linear in the ordinates take the same factor.
    const double f = std::sqrt(std::fabs(Cm_given / w.Cm_c));
    r.omega_min *= f;
    r.omega_max *= f;
    r.A_zw *= f;
    r.A_yw *= f;
    Rw *= f;
    r.Cm = Cm_given;
    r.Iw_S = (r.ym - r.ys) * r.A_zw + r.Cm - (r.zm - r.zs) * r.A_yw;
    for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next) {
      L->omega_a *= f;
      L->omega_e *= f;
    }
  }
  // 11. and 12.
  r.r_omega = std::fabs(r.Cm) > 0.001 ? Rw / (12 * r.Cm) : 0.0;
  // Squared polar radius of gyration, from the area and principal moments in r, which may be given
  // values.
  r.ip2 = std::fabs(r.A) > 0.001 ? (r.I1 + r.I2) / r.A : 0.0;
}

// Sectorial static moments along one line from node N (stored from A to E).
static void Calc_DWQB_Line_Sectorial_Moments(DWQB_Line* line, DWQB_Node* N) {
  // 1.
  const bool from_a = line->node_a == N;
  const double direction = from_a ? 1.0 : -1.0;
  line->mark = from_a ? 1 : -1;
  DWQB_Node* F = from_a ? line->node_e : line->node_a;
  const double wN = from_a ? line->omega_a : line->omega_e;
  const double wF = from_a ? line->omega_e : line->omega_a;
  // 2.
  const double Q0 = N->mark == 1 ? N->sectorial_sum : 0.0;
  // The marks drop only after Q0 is chosen, because a mark of 1 identifies the last line at N,
  // which takes over the collected sum.
  --N->mark;
  --F->mark;
  // 3.
  for (int k = 0; k < kDWQB_Points; ++k) {
    const double s = k * 0.1;
    // Walking from E fills the points backwards with reversed sign, so the stored values read from
    // A to E either way.
    line->S_omega_line[from_a ? k : 10 - k] =
        direction * (Q0 + line->area * s * (wN + s * (wF - wN) / 2));
  }
  // 4.
  if (from_a) F->sectorial_sum += line->S_omega_line[10];
  else F->sectorial_sum -= line->S_omega_line[0];
}

// Needs the final ordinates from Calc_DWQB_Warping_Values. Marks are set up again because the
// earlier walk used them up.
void Calc_DWQB_Sectorial_Moments() {
  for (DWQB_Node* n = First_DWQB_Node(); n; n = n->next) {
    n->sectorial_sum = 0;
    n->mark = n->line_count;
  }
  for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next) L->mark = 0;
  Walk_DWQB_Lines(Calc_DWQB_Line_Sectorial_Moments);
}

void Calc_DWQB_Warping_Shear_Flows() {
  // 1.
  const double g = g_DWQB_Work.Cm_c != 0 ? 1.0 / g_DWQB_Work.Cm_c : 0.0;
  for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next)
    for (int k = 0; k < kDWQB_Points; ++k) L->q_omega[k] = g * L->S_omega_line[k];
  // 2.
  const int n = Cells_Of_Run();
  // An open section is finished here, as its flows need no circulating part.
  if (n <= 0) return;
  static double Rw[kMax_Section_Cells];
  static double gw[kMax_Section_Lines];
  // All line values are formed before any correction, so each cell sum sees the open-section flows
  // only.
  for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next)
    gw[L->position] = Integrate_DWQB_Line_Over_Thickness(L, L->q_omega);
  for (int i = 1; i <= n; ++i) {
    double s = 0, sum = 0;
    Start_DWQB_Cell_Iteration(i, 0);
    for (DWQB_Line* L = Next_DWQB_Cell_Line(&s); L; L = Next_DWQB_Cell_Line(&s))
      sum += s * gw[L->position];
    Rw[i - 1] = sum;
  }
  // Only one right side is used; the null entries go with the count of 1.
  double* b[3] = {Rw, nullptr, nullptr};
  const double* rhs[3] = {gw, nullptr, nullptr};
  Solve_DWQB_Cell_System(n, b, rhs, 1);
  for (int j = 1; j <= n; ++j) {
    double s = 0;
    // Rw now holds the circulating flow of each cell, which is constant along a wall and so is
    // taken off at every point alike.
    Start_DWQB_Cell_Iteration(j, 0);
    for (DWQB_Line* L = Next_DWQB_Cell_Line(&s); L; L = Next_DWQB_Cell_Line(&s))
      for (int k = 0; k < kDWQB_Points; ++k) L->q_omega[k] -= s * Rw[j - 1];
  }
}

}  // namespace sections
