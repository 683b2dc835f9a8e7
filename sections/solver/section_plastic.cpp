// Plastic section values (equal-area axes and plastic moduli) and the straight plate parts of
// the walls in the extended solver.
#include <cmath>

#include "sections/solver/section_model.h"
#include "sections/solver/section_network.h"

namespace sections {

namespace {

double Coord(const DWQB_Node* n, int axis) { return axis == 0 ? n->y : n->z; }

// Equal-area axis of coordinate `axis` (0 y, 1 z): bracketing between regula falsi and
// bisection, at most 50 evaluations; the last trial value is returned.
double Equal_Area_Axis(int axis, double start, double lo, double hi) {
  // All area lies above lo and below hi, so the differences there are set to +A_m and -A_m without
  // an evaluation.
  const double A_m = g_DWQB_Work.A_m;
  const double tol = A_m * 0.0001;
  double D_lo = A_m, D_hi = -A_m;
  double f = start;
  for (int count = 1;; ++count) {
    // a.
    double above = 0, below = 0;
    for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next) {
      const double cA = Coord(L->node_a, axis), cE = Coord(L->node_e, axis);
      const double h = L->t / 2, tl = L->t * L->l;
      if (std::fabs(cA - f) < h && std::fabs(cE - f) < h) {
        // m is the offset of the wall's middle from the axis. With t = 10 and m = 2 the wall gives
        // 3 * l below and 7 * l above.
        const double m = (cA + cE) / 2 - f;  // a wall along the axis is split by its band
        below += (h - m) * L->l;
        above += (h + m) * L->l;
      } else if (cA >= f && cE >= f) {
        above += tl;
      } else if (cA <= f && cE <= f) {
        below += tl;
      } else if (cA < f) {
        // The wall is split in proportion to its coordinates: from 0 to 10 with f = 4, 0.6 of its
        // area is above and 0.4 below.
        above += (cE - f) / (cE - cA) * tl;
        below += (f - cA) / (cE - cA) * tl;
      } else {
        above += (cA - f) / (cA - cE) * tl;
        below += (f - cE) / (cA - cE) * tl;
      }
    }
    // b. to e.
    const double D = above - below;
    if (std::fabs(D) < tol || std::fabs(hi - lo) < 0.001 || count == 50) return f;
    // Too much area above means the axis must move up, so f becomes the lower bound; the root
    // stays between lo and hi.
    if (above > below) lo = f, D_lo = D;
    else hi = f, D_hi = D;
    // This is the mean of the regula falsi fraction and one half. It stays between 0.25 and 0.75,
    // so each step removes at least a quarter of the bracket: D_lo = 100 and D_hi = -300 give
    // 0.375.
    f = lo + (hi - lo) * (0.5 * D_lo / (D_lo - D_hi) + 0.25);
  }
}

// Plastic modulus about the axis c = f over the centre lines: each side's part of every wall
// times the distance of its middle from the axis.
double Plastic_Modulus(int axis, double f) {
  double W = 0;
  for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next) {
    const double cA = Coord(L->node_a, axis), cE = Coord(L->node_e, axis);
    for (int side = -1; side <= 1; side += 2) {  // -1 below, +1 above
      const bool a_in = side < 0 ? cA < f : cA > f;
      const bool e_in = side < 0 ? cE < f : cE > f;
      if (!a_in && !e_in) continue;
      double pA = cA, pE = cE, part = L->l;
      if (!(side < 0 ? cA <= f : cA >= f)) pA = f;
      if (!(side < 0 ? cE <= f : cE >= f)) pE = f;
      // The length is cut in the ratio of the clipped to the full coordinate range. A wall
      // parallel to the axis lies wholly on one side here and keeps its full length.
      if (cE != cA) part = L->l * std::fabs(pE - pA) / std::fabs(cE - cA);
      // side makes both contributions positive. A wall of t = 1 from -4 to 6 across f = 0 gives 4
      // * 2 + 6 * 3 = 26.
      W += part * side * ((pA + pE) / 2 - f) * L->t;
    }
  }
  return W;
}

int Position_Of(const DWQB_Line* line) {
  int k = 0;
  for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next, ++k)
    if (L == line) return k;
  return -1;
}

double Direction(const DWQB_Line* L) {
  const double pi = 4 * std::atan(1.0);
  double theta = std::atan2(L->node_e->y - L->node_a->y, L->node_e->z - L->node_a->z);
  // Folding by half a turn gives a wall the same direction whichever end is node_a.
  if (theta <= 0) theta += pi;
  return theta;
}

}  // namespace

// Needs the line lengths, A_m and the centroid from Calc_DWQB_Area_Values. When both given moduli
// are kept, the axes y_pl and z_pl are not calculated either.
void Calc_DWQB_Plastic_Values() {
  DWQB_Results& r = g_DWQB_Results;
  if ((g_DWQB_Work.given_flags & kDWQB_Given_Plastic) && r.Wpl_y != 0 && r.Wpl_z != 0) return;
  // 1.
  const DWQB_Node* first = First_DWQB_Node();
  if (!first) return;
  double ylo = first->y, yhi = first->y, zlo = first->z, zhi = first->z;
  for (DWQB_Node* n = First_DWQB_Node(); n; n = n->next) {
    ylo = std::fmin(ylo, n->y); yhi = std::fmax(yhi, n->y);
    zlo = std::fmin(zlo, n->z); zhi = std::fmax(zhi, n->z);
  }
  // 2. and 3.
  r.y_pl = Equal_Area_Axis(0, g_DWQB_Work.y_m, ylo, yhi);
  r.z_pl = Equal_Area_Axis(1, g_DWQB_Work.z_m, zlo, zhi);
  // 4. and 5.
  r.Wpl_z = Plastic_Modulus(0, r.y_pl);
  // The indices cross over: the modulus about the y axis comes from distances in z.
  r.Wpl_y = Plastic_Modulus(1, r.z_pl);
}

DWQB_Line* Find_DWQB_Collinear_Line(const DWQB_Line* reference, const DWQB_Line* pass_over,
                                    const DWQB_Node* node) {
  const double pi = 4 * std::atan(1.0);
  const double tr = Direction(reference);
  for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next) {
    if (L == pass_over || (L->node_a != node && L->node_e != node)) continue;
    const double d = tr - Direction(L);
    // The tolerance is 0.1 rad. The two tests with pi catch directions on either side of the fold:
    // 0.02 and 3.12 differ by -3.10, yet the walls are almost parallel.
    if (std::fabs(d) < 0.1 || std::fabs(d - pi) < 0.1 || std::fabs(d + pi) < 0.1) return L;
  }
  return nullptr;
}

// Groups the lines into straight parts, with L->mark holding the part number, so marks left by an
// earlier walk are lost.
void Calc_DWQB_Plate_Parts() {
  for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next) L->mark = 0;
  int k = 1;
  for (DWQB_Line* L0 = First_DWQB_Line(); L0; L0 = L0->next) {
    if (L0->mark != 0) continue;
    // 1.
    L0->mark = k;
    double sum_l = L0->l, sum_tl = L0->t * L0->l;
    DWQB_Line* end_a = L0;
    DWQB_Line* end_e = L0;
    DWQB_Node* nA = L0->node_a;
    DWQB_Node* nE = L0->node_e;
    // 2. and 3. extend at both ends through nodes of two lines
    for (int side = 0; side < 2; ++side) {
      DWQB_Node*& n = side == 0 ? nA : nE;
      DWQB_Line*& end = side == 0 ? end_a : end_e;
      const DWQB_Line* previous = L0;
      // A free end or a junction of three or more lines ends the part. Directions are compared
      // with L0, not with the previous line, so small bends cannot add up along the part.
      while (n->line_count == 2) {
        DWQB_Line* L = Find_DWQB_Collinear_Line(L0, previous, n);
        if (!L || L->mark == k) break;  // a closed ring of collinear lines cannot occur
        L->mark = k;
        sum_tl += L->t * L->l;
        sum_l += L->l;
        end = L;
        n = L->node_a == n ? L->node_e : L->node_a;
        previous = L;
      }
    }
    // 4.
    const bool a_joined = nA->line_count > 1, e_joined = nE->line_count > 1;
    const int support = a_joined && e_joined ? 3 : a_joined ? 1 : e_joined ? 2 : 0;
    // 5.
    const int first_index = Position_Of(end_a), last_index = Position_Of(end_e);
    const int flag_a = nA == end_a->node_a ? 0 : 1;
    const int flag_e = nE == end_e->node_a ? 0 : 1;
    // The mean is weighted by length: 100 * 10 and 50 * 4 give 1200 / 150 = 8.
    const double mean_t = sum_l != 0 ? sum_tl / sum_l : sum_tl;
    // 6.
    bool first = true;
    // Starting at L0 is enough, because every earlier line already belongs to a part.
    for (DWQB_Line* L = L0; L; L = L->next) {
      if (L->mark != k) continue;
      L->plate_flag_a = flag_a;
      L->plate_flag_e = flag_e;
      L->first_line_index = first_index;
      L->last_line_index = last_index;
      L->part_mean_thickness = mean_t;
      L->part_length = sum_l;
      // Only the first line of a part in list order carries the support type; the others get -1,
      // so a part is counted once.
      L->support_type = first ? support : -1;
      first = false;
    }
    // 7.
    ++k;
  }
}

}  // namespace sections
