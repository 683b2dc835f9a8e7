// Area, centroid, second moments and principal values; static moments, unit shear flows,
// torsion with closed cells, shear factors and shear centre of the extended solver.
#include <cmath>
#include <initializer_list>
#include <utility>

#include "sections/solver/section_model.h"
#include "sections/solver/section_network.h"

namespace sections {

namespace {

DWQB_Results& R() { return g_DWQB_Results; }
DWQB_Work_Values& W() { return g_DWQB_Work; }

// Corners P0..P3 of the rectangle of thickness t around the wall (a, b) -> (c, d) in the
// coordinates given; false for a wall of length 0.
bool Wall_Corners(double ya, double za, double ye, double ze, double t, double py[4],
                  double pz[4]) {
  const double dy = ye - ya, dz = ze - za;
  const double l = std::sqrt(dy * dy + dz * dz);
  // The negated test also rejects a length that is not a number, before the division by l.
  if (!(l > 0)) return false;
  const double h = t / 2, ny = h * dz / l, nz = h * dy / l;
  // The corners run round the rectangle in the same sense for every wall, which the edge sums of
  // the rectangle inertia rely on. A wall from (0, 0) to (10, 0) with t = 2 gives (0, 1), (0, -1),
  // (10, -1), (10, 1).
  py[0] = ya - ny; pz[0] = za + nz;
  py[1] = ya + ny; pz[1] = za - nz;
  py[2] = ye + ny; pz[2] = ze - nz;
  py[3] = ye - ny; pz[3] = ze + nz;
  return true;
}

// Cells up to which the cell system is eliminated as a full matrix (beyond, the node system
// of the walls is cheaper).
constexpr int kFew_Cells = 8;

double g_matrix[kMax_Section_Cells * kMax_Section_Cells];

// Fills the symmetric cell matrix of flexibilities l/t (diagonal and shared lines).
void Fill_Cell_Matrix(int n) {
  // The matrix is packed as n by n, not with the stride kMax_Section_Cells, so the index of an
  // entry depends on n.
  for (int i = 0; i < n * n; ++i) g_matrix[i] = 0.0;
  for (int i = 1; i <= n; ++i) {
    double sign = 0;
    double d = 0;
    // Start and Next share the state of the iteration outside their parameters, so one iteration
    // must be finished before another is started.
    Start_DWQB_Cell_Iteration(i, 0);
    for (DWQB_Line* L = Next_DWQB_Cell_Line(&sign); L; L = Next_DWQB_Cell_Line(&sign))
      d += L->l / L->t;
    g_matrix[(i - 1) * n + (i - 1)] = d;
    for (int j = i + 1; j <= n; ++j) {
      double m = 0;
      Start_DWQB_Cell_Iteration(i, j);
      for (DWQB_Line* L = Next_DWQB_Cell_Line(&sign); L; L = Next_DWQB_Cell_Line(&sign))
        m += sign * L->l / L->t;
      // Only pairs with j > i are summed; the value is mirrored because the matrix is symmetric.
      g_matrix[(i - 1) * n + (j - 1)] = g_matrix[(j - 1) * n + (i - 1)] = m;
    }
  }
}

}  // namespace

// Solves the cell system for count right sides b[s][0..n-1] (cell sums of the line values
// rhs[s][position]) in place: through the node system above kFew_Cells cells, else (or when
// the cells are no basis of the cycles) by elimination of the full cell matrix.
void Solve_DWQB_Cell_System(int n, double* const b[3], const double* const rhs[3], int count) {
  // A false result from the node solver falls through to the full matrix, which takes b as its
  // right sides, so b must then still hold the cell sums.
  if (n > kFew_Cells) {
    static double flexibility[kMax_Section_Lines];
    for (int k = 0; k < g_net.line_count; ++k) flexibility[k] = g_line_at[k]->l / g_line_at[k]->t;
    double* x[3] = {b[0], b[1], b[2]};
    if (thinwall::Solve_Net_Cell_Flows_By_Nodes(g_net, g_cells, flexibility, rhs, count, x)) return;
  }
  // The matrix is filled anew for each call, so nothing depends on what an earlier elimination
  // left in g_matrix.
  Fill_Cell_Matrix(n);
  Solve_DWQB_Equations(g_matrix, b[0], count > 1 ? b[1] : nullptr, count > 2 ? b[2] : nullptr, n,
                       count);
}

// Must run before the other value steps, since it sets the length and area of each line and the
// wall area and centroid in W(). Returns the number of lines.
int Calc_DWQB_Area_Values() {
  DWQB_Results& r = R();
  double A_m = 0, sy = 0, sz = 0, t_max = 0;
  int count = 0;
  for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next, ++count) {
    const DWQB_Node& A = *L->node_a;
    const DWQB_Node& E = *L->node_e;
    // 1. to 3.
    L->l = std::sqrt((E.y - A.y) * (E.y - A.y) + (E.z - A.z) * (E.z - A.z));
    L->area = L->t * L->l;
    if (L->t > t_max) t_max = L->t;
    A_m += L->area;
    sy += L->area * (A.y + E.y) / 2;
    sz += L->area * (A.z + E.z) / 2;
  }
  // 4. and 7.
  Wall_Extent(&r.ymin, &r.zmin, &r.ymax, &r.zmax);
  r.t_max = t_max;
  // 5.
  W().A_m = A_m;
  // W() always takes the values of the walls, even when basic values are given; the shear flow
  // steps work with these. An area of 0 puts the centroid at the origin.
  W().y_m = A_m != 0 ? sy / A_m : 0.0;
  W().z_m = A_m != 0 ? sz / A_m : 0.0;
  // 6.
  if (W().given_flags & kDWQB_Given_Basic) {
    // With given basic values the static moments follow from the given area and centroid and not
    // from the wall sums.
    r.Sz0 = r.A * r.ys;
    r.Sy0 = r.A * r.zs;
  } else {
    r.A = A_m;
    r.ys = W().y_m;
    r.zs = W().z_m;
    r.Sz0 = sy;
    r.Sy0 = sz;
    // Rounding residue is cleared together with its static moment, so the two stay consistent.
    if (std::fabs(r.ys) < 1e-10) r.ys = r.Sz0 = 0.0;
    if (std::fabs(r.zs) < 1e-10) r.zs = r.Sy0 = 0.0;
  }
  return count;
}

void Calc_DWQB_Line_Rectangle_Inertia(double yA, double yE, double zA, double zE, double t,
                                      double* J_zz, double* J_yy, double* J_yz) {
  *J_zz = *J_yy = *J_yz = 0.0;
  double py[5], pz[5];
  if (!Wall_Corners(yA, zA, yE, zE, t, py, pz)) return;
  // The first corner is repeated so that the loop closes the polygon.
  py[4] = py[0];
  pz[4] = pz[0];
  for (int k = 0; k < 4; ++k) {
    const double yi = py[k], zi = pz[k], yj = py[k + 1], zj = pz[k + 1];
    // c is twice the signed area of the triangle formed by the origin and the edge. The sums are
    // 12 times the second moments, and the caller divides: the rectangle of 10 by 2 centred on z =
    // 0 gives J_zz = 80, thus 80 / 12 = 6.67.
    const double c = yi * zj - yj * zi;
    *J_zz += c * (zi * zi + zi * zj + zj * zj);
    *J_yy += c * (yi * yi + yi * yj + yj * yj);
    *J_yz += c * ((zi + zj) * (yi + yj) - (yi * zj + yj * zi) / 2);
  }
}

// Needs the results of Calc_DWQB_Area_Values and must run before Calc_DWQB_Static_Moments, which
// replaces the principal coordinates u and v of the nodes.
void Calc_DWQB_Inertia_Values() {
  DWQB_Results& r = R();
  const bool given = (W().given_flags & kDWQB_Given_Basic) != 0;
  // Given basic values override the thick-wall calculation, including the corner extremes further
  // down.
  const bool thick = W().thick_wall && !given;
  const double ym = W().y_m, zm = W().z_m;
  double Z2 = 0, Y2 = 0, YZ = 0, It_z = 0, It_y = 0, It_yz = 0;
  double Rz0 = 0, Ry0 = 0, Ryz0 = 0, Rz = 0, Ry = 0, Ryz = 0;
  for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next) {
    const double a = L->area;
    const double yA = L->node_a->y, zA = L->node_a->z, yE = L->node_e->y, zE = L->node_e->z;
    const double pyA = yA - ym, pzA = zA - zm, pyE = yE - ym, pzE = zE - zm;
    // 1. and 2.
    Z2 += a * (zA * zA + zA * zE + zE * zE) / 3;
    // Exact integral of the square of a coordinate that varies linearly along the wall: from 0 to
    // 3 it gives a * 9 / 3 = 3 * a. The width across the wall is neglected.
    Y2 += a * (yA * yA + yA * yE + yE * yE) / 3;
    YZ += a * (2 * yA * zA + 2 * yE * zE + yA * zE + yE * zA) / 6;
    It_z += a * (pzA * pzA + pzA * pzE + pzE * pzE) / 3;
    It_y += a * (pyA * pyA + pyA * pyE + pyE * pyE) / 3;
    It_yz += a * (2 * pyA * pzA + 2 * pyE * pzE + pyA * pzE + pyE * pzA) / 6;
    // 3.
    if (thick) {
      double jzz, jyy, jyz;
      Calc_DWQB_Line_Rectangle_Inertia(yA, yE, zA, zE, L->t, &jzz, &jyy, &jyz);
      Rz0 += jzz; Ry0 += jyy; Ryz0 += jyz;
      Calc_DWQB_Line_Rectangle_Inertia(pyA, pyE, pzA, pzE, L->t, &jzz, &jyy, &jyz);
      Rz += jzz; Ry += jyy; Ryz += jyz;
    }
  }
  // 4.
  W().Iy_t = It_z;
  // The thin-wall moments are kept in every case, because the unit shear flows are built from
  // centre-line static moments and need matching values.
  W().Iz_t = It_y;
  W().Iyz_t = It_yz;
  if (thick) {
    r.Iy0 = Rz0 / 12; r.Iz0 = Ry0 / 12; r.Iyz0 = Ryz0 / 12;
    r.Iy = Rz / 12; r.Iz = Ry / 12; r.Iyz = Ryz / 12;
  } else if (!given) {
    r.Iy0 = Z2; r.Iz0 = Y2; r.Iyz0 = YZ;
    r.Iy = It_z; r.Iz = It_y; r.Iyz = It_yz;
  }
  // 5.
  const double pi = 4 * std::atan(1.0);
  if (!given) {
    // A product moment this small against Iy + Iz counts as zero. The axes then keep their
    // directions, and atan2 cannot turn rounding noise into an angle.
    if (std::fabs(r.Iyz) <= 1e-6 * (std::fabs(r.Iy) + std::fabs(r.Iz))) {
      r.I1 = r.Iy;
      r.I2 = r.Iz;
      r.alpha = 0;
    } else {
      const double a0 = 0.5 * std::atan2(-2 * r.Iyz, r.Iy - r.Iz);
      const double Rr = std::sqrt((r.Iy - r.Iz) * (r.Iy - r.Iz) + 4 * r.Iyz * r.Iyz);
      r.alpha = a0;
      r.I1 = (r.Iy + r.Iz + Rr) / 2;
      r.I2 = (r.Iy + r.Iz - Rr) / 2;
      // The angle is folded into -pi/4 to pi/4 so that u stays near y, and I1 may then be the
      // smaller value. Iy = 20, Iz = 50, Iyz = 20 give I1 = 60, I2 = 10 at -1.107; the swap leaves
      // I1 = 10, I2 = 60 at 0.464.
      if (r.alpha > pi / 4) {
        std::swap(r.I1, r.I2);
        r.alpha -= pi / 2;
      } else if (r.alpha < -pi / 4) {
        std::swap(r.I1, r.I2);
        r.alpha += pi / 2;
      }
    }
  } else {
    const double c = std::cos(r.alpha), s = std::sin(r.alpha);
    // Reverse of the principal axis rotation: I1 = 10, I2 = 60 and alpha = 0.464 give back Iy =
    // 20, Iz = 50, Iyz = 20. The values about the origin follow by the parallel axis rule.
    r.Iy = c * c * r.I1 + s * s * r.I2;
    r.Iz = c * c * r.I2 + s * s * r.I1;
    r.Iyz = (r.I2 - r.I1) * c * s;
    r.Iy0 = r.A * r.zs * r.zs + r.Iy;
    r.Iz0 = r.A * r.ys * r.ys + r.Iz;
    r.Iyz0 = r.A * r.ys * r.zs + r.Iyz;
  }
  // 6.
  const double c = std::cos(r.alpha), s = std::sin(r.alpha);
  for (DWQB_Node* n = First_DWQB_Node(); n; n = n->next) {
    n->u = c * (n->y - r.ys) + s * (n->z - r.zs);
    n->v = -s * (n->y - r.ys) + c * (n->z - r.zs);
  }
  // 7.
  double u_max = 0, u_min = 0, v_max = 0, v_min = 0;
  if (DWQB_Node* n = First_DWQB_Node()) {
    // Seeding with a real node avoids counting 0 as an extreme when all nodes lie on one side of
    // the given centroid.
    u_max = u_min = n->u;
    v_max = v_min = n->v;
  }
  for (DWQB_Node* n = First_DWQB_Node(); n; n = n->next) {
    u_max = std::fmax(u_max, n->u); u_min = std::fmin(u_min, n->u);
    v_max = std::fmax(v_max, n->v); v_min = std::fmin(v_min, n->v);
  }
  if (thick) {
    for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next) {
      double pu[4], pv[4];
      // The corners are formed directly in u and v, which works because the rotation keeps lengths
      // and right angles.
      if (!Wall_Corners(L->node_a->u, L->node_a->v, L->node_e->u, L->node_e->v, L->t, pu, pv))
        continue;
      for (int k = 0; k < 4; ++k) {
        u_max = std::fmax(u_max, pu[k]); u_min = std::fmin(u_min, pu[k]);
        v_max = std::fmax(v_max, pv[k]); v_min = std::fmin(v_min, pv[k]);
      }
    }
  }
  // 8.
  if (!given) {
    // An edge distance of at most 0.001 gives 0 instead of a huge quotient. The moduli of the
    // negative side keep the negative sign of their distance.
    auto modulus = [](double I, double e) { return std::fabs(e) <= 0.001 ? 0.0 : I / e; };
    r.W1_pos = modulus(r.I1, v_max);
    r.W1_neg = modulus(r.I1, v_min);
    r.W2_pos = modulus(r.I2, u_max);
    r.W2_neg = modulus(r.I2, u_min);
  }
  // 9.
  if (std::fabs(r.I1) < 0.0001 || std::fabs(r.I2) < 0.0001) DWQB_Model_Error = kDWQB_Too_Narrow;
  // 10.
  double S1 = 0, S2 = 0;
  for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next) {
    const double a = L->area;
    const double uA = L->node_a->u, vA = L->node_a->v, uE = L->node_e->u, vE = L->node_e->v;
    // S1 is 12 times the integral of v * (u * u + v * v) over the wall: u = 0 and v = 1 at both
    // ends give 12 * a. S2 is the same with u and v exchanged.
    S1 += a * ((3 * (vA * vA + vE * vE) + (uA + uE) * (uA + uE)) * (vA + vE) +
               2 * (vA * uA * uA + vE * uE * uE));
    S2 += a * ((uA + uE) * (3 * (uA * uA + uE * uE) + (vA + vE) * (vA + vE)) +
               2 * (uA * vA * vA + uE * vE * vE));
  }
  r.r1 = std::fabs(r.I1) > 0.001 ? S1 / (12 * r.I1) : 0.0;
  r.r2 = std::fabs(r.I2) > 0.001 ? S2 / (12 * r.I2) : 0.0;
}

DWQB_Node* Next_DWQB_Free_End_Node(DWQB_Line** cursor) {
  *cursor = nullptr;
  for (DWQB_Node* n = First_DWQB_Node(); n; n = n->next)
    if (n->mark == 1) return n;
  // No free end is left, so the remaining lines form closed cells, which can be opened only while
  // the search table exists.
  if (!g_cells_live) return nullptr;
  for (int e = 0; e < g_cells.filled; ++e) {
    thinwall::Net_Search_Entry& S = g_cells.entry[e];
    const int k = S.work_count;
    // The entry's first parent is not used for a cut; only the further parents, taken from the
    // last one down, close a cell.
    if (k <= 1 || S.node < 0) continue;
    const int p = g_cells.entry[S.parent[k - 1]].node;
    for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next) {
      const int a = L->node_a->position, b = L->node_e->position;
      if ((a == S.node && b == p) || (a == p && b == S.node)) {
        *cursor = L;
        // Lowering the count uses up this cut, so the next call goes on to another closing.
        --S.work_count;
        return g_node_at[S.node];
      }
    }
  }
  return nullptr;
}

// The caller sets each node mark to its line count and each line mark to 0. integrate must mark
// its line and lower the marks of both end nodes; otherwise the walk would not end.
void Walk_DWQB_Lines(void (*integrate)(DWQB_Line*, DWQB_Node*)) {
  for (int e = 0; e < g_cells.filled && g_cells_live; ++e)
    g_cells.entry[e].work_count = g_cells.entry[e].parent_count;
  for (;;) {
    DWQB_Line* cursor = nullptr;
    DWQB_Node* N = Next_DWQB_Free_End_Node(&cursor);
    if (!N) break;
    DWQB_Line* L = cursor ? cursor : First_DWQB_Line();
    // The cursor line is only where the search starts; the line taken must be unmarked and touch
    // N. If none follows a cut, the lowered count still brings the walk forward.
    for (; L; L = L->next)
      if (L->mark == 0 && (L->node_a == N || L->node_e == N)) break;
    if (L) integrate(L, N);
    else if (!cursor) N->mark = 0;  // a free end without a line left (cannot recur)
  }
}

// Open-section static moments along one line from node N (stored from A to E).
static void Calc_DWQB_Line_Static_Moments(DWQB_Line* line, DWQB_Node* N) {
  // 1.
  const bool from_a = line->node_a == N;
  const double direction = from_a ? 1.0 : -1.0;
  line->mark = from_a ? 1 : -1;
  DWQB_Node* F = from_a ? line->node_e : line->node_a;
  // 2.
  double Qz0 = 0, Qy0 = 0;
  // A mark of 1 means that this is the node's last line, which carries on everything collected
  // there. At a cut the mark is higher, so the line starts from 0 and the sum waits for the last
  // line.
  if (N->mark == 1) {
    Qz0 = N->moment_sum_1;
    Qy0 = N->moment_sum_2;
  }
  // 3.
  --N->mark;
  // Both marks drop only after the test above, which needs the count including this line.
  --F->mark;
  // 4.
  const double a = line->area;
  for (int k = 0; k < kDWQB_Points; ++k) {
    const double s = k * 0.1;
    const int j = from_a ? k : 10 - k;
    // Area up to s times its mean ordinate: a = 2 with v from 10 to 20 gives 2 * 0.5 * 12.5 = 12.5
    // at the middle and 30 at the end.
    line->S_y_line[j] = direction * (Qz0 + a * s * (N->v + s * (F->v - N->v) / 2));
    line->S_z_line[j] = direction * (Qy0 + a * s * (N->u + s * (F->u - N->u) / 2));
  }
  // 5.
  if (from_a) {
    F->moment_sum_1 += line->S_y_line[10];
    F->moment_sum_2 += line->S_z_line[10];
  } else {
    // Walking from E stored the values with reversed sign, so subtracting adds the true sum at the
    // far node.
    F->moment_sum_1 -= line->S_y_line[0];
    F->moment_sum_2 -= line->S_z_line[0];
  }
}

void Calc_DWQB_Static_Moments() {
  // 1.
  for (DWQB_Node* n = First_DWQB_Node(); n; n = n->next) {
    n->moment_sum_1 = n->moment_sum_2 = 0;
    n->mark = n->line_count;
    // From here u and v are offsets from the wall centroid along y and z, no longer principal
    // coordinates.
    n->u = n->y - W().y_m;
    n->v = n->z - W().z_m;
  }
  for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next) L->mark = 0;
  // 2.
  Walk_DWQB_Lines(Calc_DWQB_Line_Static_Moments);
}

void Calc_DWQB_Torsion_And_Cell_Flows() {
  // 1.
  const double D = W().Iy_t * W().Iz_t - W().Iyz_t * W().Iyz_t;
  // A section without stiffness in one direction gets zero flows instead of a division by 0.
  const double f = D != 0 ? 1.0 / D : 0.0;
  // 2. and 3.
  double It_c = 0;
  for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next) {
    for (int k = 0; k < kDWQB_Points; ++k) {
      // The product moment is included, so y and z need not be principal axes.
      L->q_vz[k] = f * (W().Iz_t * L->S_y_line[k] - W().Iyz_t * L->S_z_line[k]);
      L->q_vy[k] = f * (W().Iy_t * L->S_z_line[k] - W().Iyz_t * L->S_y_line[k]);
    }
    It_c += L->l * L->t * L->t * L->t / 3;
  }
  // 4.
  const int n = DWQB_Cell_Count;
  if (n > 0 && g_cells_live) {
    static double R1[kMax_Section_Cells], R2[kMax_Section_Cells], R3[kMax_Section_Cells],
        Omega[kMax_Section_Cells];
    static double g1[kMax_Section_Lines], g2[kMax_Section_Lines], g3[kMax_Section_Lines];
    // b. line values once, then their signed cell sums
    for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next) {
      // The line values must be taken while q_vz and q_vy still hold the open-section flows; the
      // cell corrections below change them.
      g1[L->position] = Integrate_DWQB_Line_Over_Thickness(L, L->q_vz);
      g2[L->position] = Integrate_DWQB_Line_Over_Thickness(L, L->q_vy);
      // Summed round a cell with its signs, this gives twice the enclosed area.
      g3[L->position] = L->node_a->y * L->node_e->z - L->node_e->y * L->node_a->z;
    }
    for (int i = 1; i <= n; ++i) {
      double s = 0, s1 = 0, s2 = 0, s3 = 0;
      Start_DWQB_Cell_Iteration(i, 0);
      for (DWQB_Line* L = Next_DWQB_Cell_Line(&s); L; L = Next_DWQB_Cell_Line(&s)) {
        s1 += s * g1[L->position];
        s2 += s * g2[L->position];
        s3 += s * g3[L->position];
      }
      R1[i - 1] = s1;
      R2[i - 1] = s2;
      // Omega keeps the cell sum because the solver overwrites R3 with the solution.
      R3[i - 1] = Omega[i - 1] = s3;
    }
    // c.
    double* b[3] = {R1, R2, R3};
    const double* g[3] = {g1, g2, g3};
    Solve_DWQB_Cell_System(n, b, g, 3);
    // d. and e.
    for (int j = 1; j <= n; ++j) {
      W().psi[j - 1] = R3[j - 1];
      double s = 0;
      Start_DWQB_Cell_Iteration(j, 0);
      for (DWQB_Line* L = Next_DWQB_Cell_Line(&s); L; L = Next_DWQB_Cell_Line(&s)) {
        for (int k = 0; k < kDWQB_Points; ++k) {
          // A line shared by two cells is corrected once for each, with its sign in that cell.
          L->q_vz[k] -= s * R1[j - 1];
          L->q_vy[k] -= s * R2[j - 1];
        }
      }
      // A square cell of side 10 with t = 1 has Omega = 200 and a flexibility of 40, so psi = 5
      // and the cell adds 1000.
      It_c += Omega[j - 1] * R3[j - 1];
    }
  }
  // 5.
  W().It_c = It_c;
  // A given torsion constant is kept only if it is positive; It_c holds the calculated one in
  // either case.
  if (!((W().given_flags & kDWQB_Given_It) && R().It > 0)) R().It = It_c;
}

// Needs the flows after the cell correction. It uses the wall area A_m, not a given area, and
// leaves the factors unchanged when that area is 0.
void Calc_DWQB_Shear_Factors() {
  double Sz = 0, Sy = 0;
  for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next) {
    Sz += Integrate_DWQB_Line_Square(L, L->q_vz) / L->t;
    Sy += Integrate_DWQB_Line_Square(L, L->q_vy) / L->t;
  }
  if (W().A_m != 0) {
    R().kappa_z = W().A_m * Sz;
    R().kappa_y = W().A_m * Sy;
  }
}

void Calc_DWQB_Shear_Centre_Values() {
  DWQB_Results& r = R();
  const double ym = W().y_m, zm = W().z_m;
  double M1 = 0, M2 = 0;
  r.q_min = r.q_max = r.tau_min = r.tau_max = 0;
  for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next) {
    const DWQB_Node& A = *L->node_a;
    const DWQB_Node& E = *L->node_e;
    // 1. and 2.
    const double lever = ((zm - A.z) * (E.y - A.y) - (ym - A.y) * (E.z - A.z)) / L->l;
    M1 += lever * L->t * Integrate_DWQB_Line_Over_Thickness(L, L->q_vz);
    M2 += lever * L->t * Integrate_DWQB_Line_Over_Thickness(L, L->q_vy);
    // 3.
    for (int k = 0; k < kDWQB_Points; ++k) {
      for (double q : {L->q_vz[k], L->q_vy[k]}) {
        if (q > r.q_max) r.q_max = q;
        if (q < r.q_min) r.q_min = q;
        if (q / L->t > r.tau_max) r.tau_max = q / L->t;
        if (q / L->t < r.tau_min) r.tau_min = q / L->t;
      }
    }
  }
  // The moments of the unit shear flows about the centroid are the offsets of the shear centre
  // from it.
  r.ym = ym - M1;
  r.zm = zm + M2;
  if (std::fabs(r.ym) < 1e-10) r.ym = 0;
  if (std::fabs(r.zm) < 1e-10) r.zm = 0;
}

}  // namespace sections
