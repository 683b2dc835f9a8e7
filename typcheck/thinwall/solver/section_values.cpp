// Section values of the thin-walled model by centre-line theory: area and centroid, second
// moments and principal axes, static moments and unit shear flows with closed cells, the
// torsion constant (open walls l t^3/3 plus Bredt's term of the cells), the shear centre and
// the warping ordinates and constants.
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "typcheck/thinwall/solver/thin_walled_model.h"

namespace thinwall {

namespace {

DWQB_Node& Node(int i) { return g_dwqb.nodes[i]; }

bool Is_Zero(double x) { return x == 0.0; }  // +0 and -0 alike

// Next node to start a static-moment walk from: the first node with one unwalked line, else
// the first with the fewest unwalked lines (a cut of a closed loop); -1 when all are walked.
int Next_Free_End_Node() {
  int smallest = -1;
  for (int n = g_dwqb.first_node; n >= 0; n = Node(n).next) {
    int m = Node(n).mark;
    if (m == 1) return n;
    if (m > 0 && (smallest < 0 || m < Node(smallest).mark)) smallest = n;
  }
  return smallest;
}

// Static moments Sm, Sn along `line` walked from node `start`; stored in A-to-E order and
// carried into the other node.
void Calc_Line_Static_Moments(int line, int start) {
  DWQB_Line& L = g_dwqb.lines[line];
  // 1.
  const double sigma = start == L.node_a ? 1.0 : -1.0;
  L.work = sigma > 0 ? 1 : -1;
  const int far = start == L.node_a ? L.node_e : L.node_a;
  DWQB_Node& N = Node(start);
  DWQB_Node& F = Node(far);
  // 2.
  double sa0 = 0.0, sb0 = 0.0;
  if (N.mark == 1) { sa0 = N.acc1; sb0 = N.acc2; }
  // 3.
  --N.mark;
  --F.mark;
  // 4.
  for (int k = 0; k < kDWQB_Points; ++k) {
    const double s = k * L.l * 0.1;
    const double m = N.w1 + s * (F.w1 - N.w1) / L.l;
    const double n = N.w2 + s * (F.w2 - N.w2) / L.l;
    const int idx = sigma > 0 ? k : 10 - k;
    L.Sm[idx] = sigma * (sa0 + L.t * s * (N.w2 + n) * 0.5);
    L.Sn[idx] = sigma * (sb0 + L.t * s * (N.w1 + m) * 0.5);
  }
  // 5.
  if (sigma > 0) { F.acc1 += L.Sm[10]; F.acc2 += L.Sn[10]; }
  else { F.acc1 -= L.Sm[0]; F.acc2 -= L.Sn[0]; }
}

}  // namespace

// Lengths and areas of the lines, the section area A and the centroid (ey, ez); returns the
// number of lines.
int Calc_DWQB_Area_Centroid() {
  DWQB_Results& r = g_dwqb.results;
  r.A = r.Sy0 = r.Sz0 = 0.0;
  int count = 0;
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) {
    DWQB_Line& L = g_dwqb.lines[l];
    const DWQB_Node& A = Node(L.node_a);
    const DWQB_Node& E = Node(L.node_e);
    L.l = std::sqrt((E.y - A.y) * (E.y - A.y) + (E.z - A.z) * (E.z - A.z));
    L.area = L.t * L.l;
    r.A += L.area;
    r.Sy0 += (A.y + E.y) * 0.5 * L.area;
    r.Sz0 += (A.z + E.z) * 0.5 * L.area;
    ++count;
  }
  if (!Is_Zero(r.A)) { r.ey = r.Sy0 / r.A; r.ez = r.Sz0 / r.A; }
  else r.ey = r.ez = 0.0;
  return count;
}

// Second moments about the y-z origin and the centroid, principal angle and moments, section
// moduli and cross-section lengths r_eta, r_zeta. Sets model error 5 when a principal moment
// is below 1e-4 cm^4.
void Calc_DWQB_Principal_Values() {
  DWQB_Results& r = g_dwqb.results;
  r.Iy = r.Iz = r.Iyz = r.Im = r.In = r.Imn = 0.0;
  r.Ip = r.I_eta_zeta = 0.0;
  // 1.
  int count = 0;
  double l_last = 1.0;
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) {
    const DWQB_Line& L = g_dwqb.lines[l];
    const DWQB_Node& A = Node(L.node_a);
    const DWQB_Node& E = Node(L.node_e);
    const double a = L.t * L.l;
    r.Iy += a * (A.z * A.z + A.z * E.z + E.z * E.z) / 3.0;
    r.Iz += a * (A.y * A.y + A.y * E.y + E.y * E.y) / 3.0;
    r.Iyz += a * (2 * A.y * A.z + A.y * E.z + E.y * A.z + 2 * E.y * E.z) / 6.0;
    const double ma = A.y - r.ey, me = E.y - r.ey, na = A.z - r.ez, ne = E.z - r.ez;
    r.Im += a * (na * na + na * ne + ne * ne) / 3.0;
    r.In += a * (ma * ma + ma * me + me * me) / 3.0;
    r.Imn += a * (2 * ma * na + ma * ne + me * na + 2 * me * ne) / 6.0;
    ++count;
    l_last = L.l;
  }
  // 2.
  if (std::fabs(r.Imn) <= 0.005) {
    r.alpha = 0.0;
    r.I_eta = r.Im;
    r.I_zeta = r.In;
  } else {
    r.alpha = 0.5 * std::atan2(-2.0 * r.Imn, r.Im - r.In);
    const double R = std::sqrt((r.Im - r.In) * (r.Im - r.In) + 4.0 * r.Imn * r.Imn);
    r.I_eta = (r.Im + r.In + R) / 2.0;
    r.I_zeta = (r.Im + r.In - R) / 2.0;
  }
  // 3. narrow sections: the moment of a wall's rectangle about its own axis
  const double len = count > 0 ? count * l_last : 1.0;
  const double tm = r.A / len;
  if (r.I_eta <= 0.001) r.I_eta = len * tm * tm * tm / 12.0;
  if (r.I_zeta <= 0.001) r.I_zeta = len * tm * tm * tm / 12.0;
  // 4.
  const double c = std::cos(r.alpha), s = std::sin(r.alpha);
  double eta_max = 0, eta_min = 0, zeta_max = 0, zeta_min = 0;
  bool first = true;
  for (int n = g_dwqb.first_node; n >= 0; n = Node(n).next) {
    DWQB_Node& N = Node(n);
    N.w1 = c * (N.y - r.ey) + s * (N.z - r.ez);
    N.w2 = -s * (N.y - r.ey) + c * (N.z - r.ez);
    if (first) {
      eta_max = eta_min = N.w1;
      zeta_max = zeta_min = N.w2;
      first = false;
    }
    eta_max = std::fmax(eta_max, N.w1);
    eta_min = std::fmin(eta_min, N.w1);
    zeta_max = std::fmax(zeta_max, N.w2);
    zeta_min = std::fmin(zeta_min, N.w2);
  }
  if (std::fabs(eta_max) <= 0.001) eta_max = tm / 2;
  if (std::fabs(eta_min) <= 0.001) eta_min = -tm / 2;
  if (std::fabs(zeta_max) <= 0.001) zeta_max = tm / 2;
  if (std::fabs(zeta_min) <= 0.001) zeta_min = -tm / 2;
  // 5.
  auto modulus = [](double I, double e) { return std::fabs(e) <= 0.001 ? 0.0 : I / e; };
  r.max_W_eta = modulus(r.I_eta, zeta_max);
  r.min_W_eta = modulus(r.I_eta, zeta_min);
  r.max_W_zeta = modulus(r.I_zeta, eta_max);
  r.min_W_zeta = modulus(r.I_zeta, eta_min);
  // 6.
  if (std::fabs(r.I_eta) < 1e-4 || std::fabs(r.I_zeta) < 1e-4) g_dwqb.error = kDWQB_Too_Narrow;
  // 7.
  double se = 0.0, sz = 0.0;
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) {
    const DWQB_Line& L = g_dwqb.lines[l];
    const DWQB_Node& A = Node(L.node_a);
    const DWQB_Node& E = Node(L.node_e);
    const double a = L.t * L.l;
    const double ea = A.w1, ee = E.w1, za = A.w2, ze = E.w2;
    se += a * (2 * (za * ea * ea + ze * ee * ee) + ((ea + ee) * (ea + ee) + 3 * (za * za + ze * ze)) * (za + ze));
    sz += a * (2 * (ea * za * za + ee * ze * ze) + ((za + ze) * (za + ze) + 3 * (ea * ea + ee * ee)) * (ea + ee));
  }
  r.r_eta = std::fabs(r.I_eta) <= 0.001 ? 0.0 : se / (12.0 * r.I_eta);
  r.r_zeta = std::fabs(r.I_zeta) <= 0.001 ? 0.0 : sz / (12.0 * r.I_zeta);
}

// Static moments Sm, Sn at the 11 points of every line, walked from the free ends inwards
// (closed loops are cut at the node with the fewest unwalked lines).
void Calc_DWQB_Open_Shear_Flows() {
  const DWQB_Results& r = g_dwqb.results;
  // 1.
  for (int n = g_dwqb.first_node; n >= 0; n = Node(n).next) {
    DWQB_Node& N = Node(n);
    N.w1 = N.y - r.ey;
    N.w2 = N.z - r.ez;
    N.acc1 = N.acc2 = 0.0;
    N.mark = N.line_count;
  }
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) g_dwqb.lines[l].work = 0;
  const DWQB_Lines_At_Nodes& at = Lines_At_Nodes();
  // 2.
  for (;;) {
    const int n = Next_Free_End_Node();
    if (n < 0) break;
    int line = -1;  // the first unwalked line at n in list order
    for (int i = at.first[n], end = i + at.count[n]; i < end; ++i) {
      if (g_dwqb.lines[at.line[i]].work == 0) { line = at.line[i]; break; }
    }
    if (line < 0) { Node(n).mark = 0; continue; }  // counted lines of a duplicate number
    Calc_Line_Static_Moments(line, n);
  }
}

// Simpson's rule over ten intervals of f/t along the line: the integral of f/t ds.
double Integrate_Line_Simpson(const DWQB_Line& line, const double f[kDWQB_Points]) {
  return Integrate_Over_Thickness(line.l, line.t, f);
}

// Solves F x = b for three right sides in place by Gauss elimination without row exchanges
// (F n x n row-major, destroyed); a row with a zero diagonal gets x = 0.
void Solve_Cell_System(double* F, double* b1, double* b2, double* b3, int n) {
  Solve_Net_Equations(F, b1, b2, b3, n, 3);
}

namespace {

// Work of the cell system, indexed by the lines' pool positions: the flexibility l/t of a wall,
// the three line integrals whose cell sums are the right sides (the open unit flows qn and qm
// as integral of q/t ds, and yA zE - yE zA, twice the area the wall sweeps about the origin).
double g_flexibility[kMax_DWQB_Lines];
double g_line_rhs[3][kMax_DWQB_Lines];

// +1 when the edge runs along its line from node A to node E, else -1.
double Sign_Along_Line(const DWQB_Cell_Edge& e) {
  return e.node_a == g_dwqb.lines[e.line].node_a ? 1.0 : -1.0;
}

}  // namespace

// Number of cells up to which the cell system is solved by elimination of the full cell
// matrix (its cost grows with the cube of the cells, but below this it is the cheaper way).
constexpr int kFew_Cells = 8;

// Unit shear flows qn, qm of shear forces along n and m, closed over the cells, the cells'
// unit-torsion flows and the torsion constant It (open walls plus Bredt's cell term).
// Up to kFew_Cells cells, and for cells that are no basis of the model's cycles (parallel
// walls between two nodes), the cell system is solved by elimination of the full cell
// matrix; beyond, through the node system of the walls (Solve_Cell_Flows_By_Nodes), whose
// cost grows with the lines and not with the cube of the cells. The numbers agree within
// rounding.
void Calc_DWQB_Cell_Shear_Flows() {
  DWQB_Results& r = g_dwqb.results;
  // 1.
  double D = r.Im * r.In - r.Imn * r.Imn;
  if (Is_Zero(D)) D = 1.0;
  // 2. and 3.
  r.It = 0.0;
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) {
    DWQB_Line& L = g_dwqb.lines[l];
    for (int k = 0; k < kDWQB_Points; ++k) {
      L.qn[k] = (r.In * L.Sm[k] - r.Imn * L.Sn[k]) / D;
      L.qm[k] = -(r.Im * L.Sn[k] - r.Imn * L.Sm[k]) / D;
    }
    r.It += L.l * L.t * L.t * L.t / 3.0;
  }
  // 4.
  const int nc = g_dwqb.number_of_cells;
  if (nc <= 0) return;
  static double F[kMax_DWQB_Cells * kMax_DWQB_Cells];
  static double b1[kMax_DWQB_Cells], b2[kMax_DWQB_Cells], b3[kMax_DWQB_Cells], c[kMax_DWQB_Cells];
  // 5. the line integrals once per line, then the cell sums
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) {
    const DWQB_Line& L = g_dwqb.lines[l];
    const DWQB_Node& A = Node(L.node_a);
    const DWQB_Node& E = Node(L.node_e);
    g_flexibility[l] = L.l / L.t;
    g_line_rhs[0][l] = Integrate_Line_Simpson(L, L.qn);
    g_line_rhs[1][l] = Integrate_Line_Simpson(L, L.qm);
    g_line_rhs[2][l] = A.y * E.z - E.y * A.z;
  }
  for (int i = 0; i < nc; ++i) {
    double fii = 0, s1 = 0, s2 = 0, s3 = 0, sign = 0;
    Start_Cell_Iteration(i + 1, 0);
    for (int l = Next_Cell_Line(&sign); l >= 0; l = Next_Cell_Line(&sign)) {
      fii += g_flexibility[l];
      s1 += sign * g_line_rhs[0][l];
      s2 += sign * g_line_rhs[1][l];
      s3 += sign * g_line_rhs[2][l];
    }
    F[i * nc + i] = fii;
    b1[i] = s1;
    b2[i] = s2;
    b3[i] = s3;
    c[i] = s3;
  }
  // 6. up to kFew_Cells cells the full matrix costs less than the node system
  double* x[3] = {b1, b2, b3};
  const double* const line_rhs[3] = {g_line_rhs[0], g_line_rhs[1], g_line_rhs[2]};
  if (nc <= kFew_Cells || !Solve_Cell_Flows_By_Nodes(nc, g_flexibility, line_rhs, x)) {
    // the full cell matrix: Fij (i < j) = sum of sign * l/t over the edges of cell i whose
    // line cell j runs over too, sign +1 when the first such edge of cell j runs the same
    // way; the terms in the order of the shared-line iteration of cells i and j
    static double sign_in_j[kMax_DWQB_Lines];  // 0 for a line of no edge of cell j
    for (int i = 0; i < nc; ++i)
      for (int j = 0; j < nc; ++j)
        if (j != i) F[i * nc + j] = 0.0;
    for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) sign_in_j[l] = 0;
    for (int j = 1; j < nc && j <= g_dwqb.newest_cell; ++j) {
      for (int k = g_dwqb.cell_edge_count[j] - 1; k >= 0; --k) {  // the first edge wins
        const DWQB_Cell_Edge& e = g_dwqb.cell_edges[j][k];
        if (e.line >= 0) sign_in_j[e.line] = Sign_Along_Line(e);
      }
      for (int i = 0; i < j; ++i) {
        double fij = 0;
        for (int k = 0; k < g_dwqb.cell_edge_count[i]; ++k) {
          const DWQB_Cell_Edge& e = g_dwqb.cell_edges[i][k];
          if (e.line < 0 || sign_in_j[e.line] == 0) continue;
          const double sign = Sign_Along_Line(e) == sign_in_j[e.line] ? 1.0 : -1.0;
          fij += sign * g_dwqb.lines[e.line].l / g_dwqb.lines[e.line].t;
        }
        F[i * nc + j] = F[j * nc + i] = fij;
      }
      for (int k = 0; k < g_dwqb.cell_edge_count[j]; ++k)
        if (g_dwqb.cell_edges[j][k].line >= 0) sign_in_j[g_dwqb.cell_edges[j][k].line] = 0;
    }
    Solve_Cell_System(F, b1, b2, b3, nc);
  }
  // 7.
  for (int j = 0; j < nc; ++j) {
    g_dwqb.cell_flow[j] = b3[j];
    double sign = 0;
    Start_Cell_Iteration(j + 1, 0);
    for (int l = Next_Cell_Line(&sign); l >= 0; l = Next_Cell_Line(&sign)) {
      DWQB_Line& L = g_dwqb.lines[l];
      for (int k = 0; k < kDWQB_Points; ++k) {
        L.qn[k] -= sign * b1[j];
        L.qm[k] -= sign * b2[j];
      }
    }
    // 8.
    r.It += c[j] * b3[j];
  }
}

// Shear centre (ym, zm) from the moments of the unit shear flows about the centroid, and the
// extremes of the unit shear flows and stresses (all four start at 0).
void Calc_DWQB_Shear_Centre() {
  DWQB_Results& r = g_dwqb.results;
  double s1 = 0, s2 = 0;
  r.q_max = r.q_min = r.tau_max = r.tau_min = 0.0;
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) {
    const DWQB_Line& L = g_dwqb.lines[l];
    const DWQB_Node& A = Node(L.node_a);
    const DWQB_Node& E = Node(L.node_e);
    // 1.
    const double t = L.t > 0 ? L.t : 1.0;
    const double dist = ((E.y - A.y) * (r.ez - A.z) - (E.z - A.z) * (r.ey - A.y)) / L.l;
    s1 += Integrate_Line_Simpson(L, L.qn) * dist * L.t;
    s2 += Integrate_Line_Simpson(L, L.qm) * dist * L.t;
    // 2.
    for (int k = 0; k < kDWQB_Points; ++k) {
      for (double q : {L.qn[k], L.qm[k]}) {  // comparisons: a NaN leaves the extremes as fmax would
        const double tau = q / t;
        if (q > r.q_max) r.q_max = q;
        if (q < r.q_min) r.q_min = q;
        if (tau > r.tau_max) r.tau_max = tau;
        if (tau < r.tau_min) r.tau_min = tau;
      }
    }
  }
  // 3.
  r.ym = r.ey - s1;
  r.zm = r.ez - s2;
}

// Unit warping ordinates of every line, pole first in the centroid, then in the shear centre,
// each normalised to a zero mean, with the closed-cell correction; the cell torsion flow per
// unit torque psi of every line; warping moments Rsy, Rsz and constants CS, CM.
void Calc_DWQB_Warping() {
  DWQB_Results& r = g_dwqb.results;
  // 1.
  for (int n = g_dwqb.first_node; n >= 0; n = Node(n).next) { Node(n).omega = 0; Node(n).mark = 0; }
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) {
    DWQB_Line& L = g_dwqb.lines[l];
    L.omega_a = L.omega_e = L.psi = 0;
    L.work = 0;
  }
  if (g_dwqb.first_node < 0) return;
  Node(g_dwqb.first_node).mark = 1;
  // the cells of every line with the line's sign in each (that of its first edge there), in
  // ascending cell order: flow[flow_first[l] .. + flow_count[l] - 1] holds their sign * x3
  static int flow_first[kMax_DWQB_Lines], flow_count[kMax_DWQB_Lines];
  static int in_cell[kMax_DWQB_Lines];  // last cell + 1 that counted the line, 0 for none
  static double flow[kMax_DWQB_Cells * kMax_Cell_Edges];
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) flow_count[l] = in_cell[l] = 0;
  int cells = g_dwqb.number_of_cells > 0 ? g_dwqb.number_of_cells : 0;
  if (cells > g_dwqb.newest_cell + 1) cells = g_dwqb.newest_cell + 1;
  for (int pass = 0; pass < 2; ++pass) {  // count, then fill
    for (int i = 0; i < cells; ++i) {
      for (int k = 0; k < g_dwqb.cell_edge_count[i]; ++k) {
        const DWQB_Cell_Edge& e = g_dwqb.cell_edges[i][k];
        if (e.line < 0 || in_cell[e.line] == i + 1 + pass * kMax_DWQB_Cells) continue;
        in_cell[e.line] = i + 1 + pass * kMax_DWQB_Cells;
        if (pass == 0) { ++flow_count[e.line]; continue; }
        const double sign = e.node_a == g_dwqb.lines[e.line].node_a ? 1.0 : -1.0;
        flow[flow_first[e.line] + flow_count[e.line]++] = sign * g_dwqb.cell_flow[i];
      }
    }
    if (pass == 1) break;
    int next = 0;
    for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) {
      flow_first[l] = next;
      next += flow_count[l];
      flow_count[l] = 0;
    }
  }
  // 2. sweep
  const DWQB_Lines_At_Nodes& at = Lines_At_Nodes();
  for (bool found = true; found;) {
    found = false;
    for (int n = g_dwqb.first_node; n >= 0; n = Node(n).next) {
      if (Node(n).mark != 1) continue;
      found = true;
      for (int i = at.first[n], end = i + at.count[n]; i < end; ++i) {  // its lines in list order
        const int l = at.line[i];
        DWQB_Line& L = g_dwqb.lines[l];
        if (L.work) continue;
        const DWQB_Node& A = Node(L.node_a);
        const DWQB_Node& E = Node(L.node_e);
        if (L.node_a == n) {
          L.omega_a = A.omega;
          L.omega_e = L.omega_a + (E.y - A.y) * (r.ez - A.z) - (E.z - A.z) * (r.ey - A.y);
          for (int i = flow_first[l]; i < flow_first[l] + flow_count[l]; ++i) {
            L.omega_e -= flow[i] * L.l / L.t;
            L.psi += flow[i] / r.It;
          }
          Node(L.node_e).mark = 1;
          Node(L.node_e).omega = L.omega_e;
          L.work = 1;
        } else if (L.node_e == n) {
          L.omega_e = E.omega;
          L.omega_a = L.omega_e + (A.y - E.y) * (r.ez - E.z) - (A.z - E.z) * (r.ey - E.y);
          for (int i = flow_first[l]; i < flow_first[l] + flow_count[l]; ++i) {
            L.omega_a += flow[i] * L.l / L.t;
            L.psi += flow[i] / r.It;
          }
          Node(L.node_a).mark = 1;
          Node(L.node_a).omega = L.omega_a;
          L.work = 1;
        }
      }
      ++Node(n).mark;
    }
  }
  auto subtract_mean = [&r]() {
    double sum = 0;
    for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) {
      const DWQB_Line& L = g_dwqb.lines[l];
      sum += 0.5 * (L.omega_a + L.omega_e) * L.l * L.t;
    }
    const double mean = Is_Zero(r.A) ? 0.0 : sum / r.A;
    for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) {
      g_dwqb.lines[l].omega_a -= mean;
      g_dwqb.lines[l].omega_e -= mean;
    }
  };
  // 3.
  subtract_mean();
  // 4.
  r.CS = r.Rsy = r.Rsz = 0;
  bool first = true;
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) {
    const DWQB_Line& L = g_dwqb.lines[l];
    if (first) { r.psi_min = r.psi_max = L.psi; first = false; }
    r.psi_min = std::fmin(r.psi_min, L.psi);
    r.psi_max = std::fmax(r.psi_max, L.psi);
    const double a = L.t * L.l;
    const double wa = L.omega_a, we = L.omega_e;
    const double ma = Node(L.node_a).y - r.ey, me = Node(L.node_e).y - r.ey;
    const double na = Node(L.node_a).z - r.ez, ne = Node(L.node_e).z - r.ez;
    r.CS += a * (wa * wa + wa * we + we * we) / 3.0;
    r.Rsy += a * (2 * na * wa + na * we + ne * wa + 2 * ne * we) / 6.0;
    r.Rsz += a * (2 * ma * wa + ma * we + me * wa + 2 * me * we) / 6.0;
  }
  // 5.
  const double dy = r.ym - r.ey, dz = r.zm - r.ez;
  r.CM = r.CS - dy * r.Rsy + dz * r.Rsz;
  // 6.
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) {
    DWQB_Line& L = g_dwqb.lines[l];
    const double ma = Node(L.node_a).y - r.ey, me = Node(L.node_e).y - r.ey;
    const double na = Node(L.node_a).z - r.ez, ne = Node(L.node_e).z - r.ez;
    L.omega_a += dz * ma - dy * na;
    L.omega_e += dz * me - dy * ne;
  }
  // 7.
  subtract_mean();
  first = true;
  for (int l = g_dwqb.first_line; l >= 0; l = g_dwqb.lines[l].next) {
    const DWQB_Line& L = g_dwqb.lines[l];
    if (first) { r.omega_min = r.omega_max = L.omega_a; first = false; }
    r.omega_min = std::fmin(r.omega_min, std::fmin(L.omega_a, L.omega_e));
    r.omega_max = std::fmax(r.omega_max, std::fmax(L.omega_a, L.omega_e));
  }
}

}  // namespace thinwall
