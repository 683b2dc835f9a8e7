#include "cranebeam/beam/beam_model.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "platform/zorbwin/zorbwin.h"

namespace {

constexpr int kSectionValues = 7;  // A, I1, I2, It, Iw, I3, I4
constexpr int kKindUser = 1;
constexpr int kKindEnd = -1;
constexpr int kLoadPoint = 1;
constexpr int kLoadLine = 2;
constexpr int kLoadInside = 3;  // point load inside the element, at local position `at`

struct Beam_Load {
  int kind;
  int slot;
  int id;
  double at;                          // kLoadInside: local position in the element
  double fixed_end[kBeamComponents];  // left-end share by DOF index
  double start[kBeamComponents];      // by component position
  double end[kBeamComponents];
  // kLoadLine: its fixed-end values per group in the order of kBeam_Groups (count 0: none), as
  // formed for the factorisation number line_values_for; a line load stays on the model from
  // solve to solve while its element and values do, and a change of either factors anew
  long line_values_for = -1;
  int line_value_count[7];
  double line_values[7][4];
};

struct Beam_Segment {
  int kind;
  int section_given;
  int section_varies;
  int end_position;  // element end on the grid of 1/1000 length unit
  int result_points;
  double E, G, E3, E4;
  double x, L, range_length;
  double start_values[kSectionValues];
  double end_values[kSectionValues];
  double kb, c;
  double springs[kBeamComponents];
  double matrix[7][16];  // per group, in the order of kBeam_Groups
  int matrix_size[7];
  // formed with the matrices: the stiffness values of each group and, for warping torsion,
  // sinh and cosh of lambda L (the transfer to the element's end)
  Element_Stiffness stiffness[7];
  double end_hyperbolic[2];
  std::vector<Beam_Load> loads;
  std::vector<double> start_state;  // per load case: n displacements, n internal forces
  long state_solve = 0;             // the solve start_state belongs to
};

struct Beam_FE_Model {
  bool exists = false;
  int flags = 0;
  int n = 0;
  int component_dof[kBeamComponents] = {};
  int component_active[kBeamComponents] = {};
  std::vector<Beam_Segment> segments;  // ordered by x; the last is the end record
  std::vector<int> load_case_ids;
  // the equation system
  int equations = 0;
  int bandwidth = 0;
  int load_cases = 0;
  std::vector<double> band;
  std::vector<double> diagonal;  // as assembled, before the elimination
  // The factorisation as the load solves use it: row by row the multipliers of the elimination
  // and the entries of the upper band that are not zero (the groups of DOFs do not couple, so
  // most of the band is), each with its column, in column order; entries of held equations
  // left out; and the pivots. Row i holds the entries lower_start[i] to lower_start[i + 1] - 1
  // (upper_start for the upper band).
  std::vector<int> lower_start, upper_start, lower_column, upper_column;
  std::vector<double> lower_value, upper_value, pivot;
  // the rows the load solves pass: those with multipliers (forward, ascending), those not held
  // (backward, ascending) and the held ones
  std::vector<int> forward_rows, kept_rows, held_rows;
  std::vector<double> rhs;
  bool factored = false;
  // results
  std::vector<double> point_x, point_values;
  int point_count = 0;
  std::vector<double> support_x, support_values;
  int support_count = 0;
  bool solved = false;
  long solve_number = 0;  // counts the solves: an element's start state is formed when first read
  // the point and support tables of a solve are filled when first asked for
  double step = 0.0;
  bool places_ready = false;  // point_x, point_element, point_local and result_points
  bool points_ready = false;
  bool supports_ready = false;
  std::vector<int> point_element;
  std::vector<double> point_local;
};

Beam_FE_Model g_model;
long g_factorisations = 0;
long g_back_substitutions = 0;  // one per load case solved on a factored band
long g_line_load_stamp = 0;     // see Beam_Line_Load_Stamp

// A coordinate in thousandths of the length unit, truncated, computed in double and held within
// half the int range, so that the neighbour tests (+ 1, differences) never overflow: a place
// beyond it, or no number at all, lies outside every beam the model can hold.
constexpr double kGridLimit = kMaxBeamLength * 1000.0;
int Grid_Units(double thousandths) {
  if (!(thousandths > -kGridLimit)) return static_cast<int>(-kGridLimit);
  if (!(thousandths < kGridLimit)) return static_cast<int>(kGridLimit);
  return static_cast<int>(thousandths);
}
int Grid(double x) { return Grid_Units((x + 0.00001) * 1000.0); }

bool Group_Active(int flag) { return (g_model.flags & flag) != 0; }

// The DOF of a component, -1 when inactive.
int Dof(int component) {
  return g_model.component_active[component] ? g_model.component_dof[component] : -1;
}

// The stiffness values of an element for one group.
Element_Stiffness Stiffness_Of(const Beam_Segment& s, int flag) {
  auto mean = [&](int k) { return (s.start_values[k] + s.end_values[k]) * 0.5; };
  Element_Stiffness e{};
  e.L = s.L;
  e.kb = s.kb;
  e.c = s.c;
  switch (flag) {
    case kGroupAxial: e.stiff = s.E * mean(0); break;
    case kGroupVertical: e.stiff = s.E * mean(1); break;
    case kGroupLateral: e.stiff = s.E * mean(2); break;
    case kGroupTorsion: e.stiff = s.G * mean(3); break;
    case kGroupWarping:
      e.GIt = s.G * mean(3);
      e.EIw = s.E * mean(4);
      break;
    case kGroupAux3: e.stiff = s.E3 * mean(5); break;
    case kGroupAux4: e.stiff = s.E4 * mean(6); break;
    default: break;
  }
  return e;
}

// The element DOF list of a group (indices into the element's 2n DOFs); its size.
int Element_Dofs(const Beam_Group& g, int dofs[4]) {
  const int n = g_model.n;
  if (g.component_b < 0) {
    dofs[0] = Dof(g.component_a);
    dofs[1] = dofs[0] + n;
    return 2;
  }
  dofs[0] = Dof(g.component_a);
  dofs[1] = Dof(g.component_b);
  dofs[2] = dofs[0] + n;
  dofs[3] = dofs[1] + n;
  return 4;
}

void Invalidate_Factorisation() {
  g_model.factored = false;
  g_model.solved = false;
  g_model.places_ready = false;
}

double Interpolate(double a, double b, double t) { return a + (b - a) * t; }

// The record whose node lies at x, inserting one by splitting an element when needed; -1 when x
// lies outside the beam.
int Find_Or_Insert_Beam_Node(double x) {
  // 1.
  const int d = Grid(x);
  if (d < -1) return -1;
  if (d < 2) return 0;
  // 2.
  std::vector<Beam_Segment>& segs = g_model.segments;
  // the first element whose end is not left of d (the ends ascend: a binary search)
  const int count = static_cast<int>(segs.size());
  int i = 0;
  for (int hi = count; i < hi;) {
    const int mid = i + (hi - i) / 2;
    if (segs[mid].end_position + 1 < d) i = mid + 1;
    else hi = mid;
  }
  if (i == count || segs[i].kind == kKindEnd) return i == count ? -1 : count - 1;
  // 3.
  if (std::abs(segs[i].end_position - d) <= 1) return i + 1;
  // 4. split element i at x
  Beam_Segment right = segs[i];
  Beam_Segment& left = segs[i];
  const double t = left.L > 0.0 ? (x - left.x) / left.L : 0.0;
  right.kind = kKindUser;
  right.x = x;
  right.L = left.x + left.L - x;
  right.end_position = left.end_position;
  for (int k = 0; k < kSectionValues; ++k) {
    const double at_x = Interpolate(left.start_values[k], left.end_values[k], t);
    right.start_values[k] = at_x;
    left.end_values[k] = at_x;
  }
  for (double& spring : right.springs) spring = 0.0;
  right.loads.clear();
  std::vector<Beam_Load> kept;
  for (Beam_Load& load : left.loads) {
    if (load.kind == kLoadInside) {
      // a load inside the element goes with the part it stands in, or onto the new node
      const double at_x = left.x + load.at;
      if (std::abs(at_x - x) <= 0.001) {
        load.kind = kLoadPoint;
        load.at = 0.0;
        right.loads.push_back(load);
      } else if (at_x > x) {
        load.at = at_x - x;
        right.loads.push_back(load);
      } else {
        kept.push_back(load);
      }
      continue;
    }
    if (load.kind != kLoadLine) {
      kept.push_back(load);
      continue;
    }
    Beam_Load copy = load;
    for (int k = 0; k < kBeamComponents; ++k) {
      const double at_x = Interpolate(load.start[k], load.end[k], t);
      copy.start[k] = at_x;
      load.end[k] = at_x;
    }
    kept.push_back(load);
    right.loads.push_back(copy);
  }
  left.loads = kept;
  left.end_position = d;
  left.L = x - left.x;
  segs.insert(segs.begin() + i + 1, right);
  ++g_line_load_stamp;
  Invalidate_Factorisation();
  return i + 1;
}

// True when x lies on the beam's grid (not before -0.002, not more than one unit past the end).
bool Inside_Beam(double x) {
  const int d = Grid(x);
  return d >= -1 && d <= g_model.segments.back().end_position + 1;
}

int Register_Beam_Load_Case(int id) {
  if (id == 0) return -1;
  std::vector<int>& ids = g_model.load_case_ids;
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == id) return static_cast<int>(i);
  if (ids.size() >= kMaxBeamLoadCases) return -1;
  ids.push_back(id);
  return static_cast<int>(ids.size()) - 1;
}

double& Band(int i, int j) {
  // (i, j) with i <= j < i + bandwidth
  return g_model.band[static_cast<size_t>(i) * g_model.bandwidth + (j - i)];
}

// 3. equations, band and right-hand sides; false when they cannot be allocated.
bool Allocate_Beam_Equations() {
  Beam_FE_Model& m = g_model;
  m.equations = static_cast<int>(m.segments.size()) * m.n;
  m.bandwidth = 2 * m.n;
  try {
    m.band.assign(static_cast<size_t>(m.equations) * m.bandwidth, 0.0);
    m.diagonal.assign(m.equations, 0.0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// 4. element matrices into the band, then the springs.
void Assemble_Beam_Stiffness() {
  Beam_FE_Model& m = g_model;
  const int count = static_cast<int>(m.segments.size());
  for (int node = 0; node < count; ++node) {
    Beam_Segment& s = m.segments[node];
    for (int g = 0; g < 7; ++g) {
      s.matrix_size[g] = 0;
      const Beam_Group& group = kBeam_Groups[g];
      if (!Group_Active(group.flag) || s.kind == kKindEnd) continue;
      s.stiffness[g] = Stiffness_Of(s, group.flag);
      if (group.flag == kGroupWarping) {
        const Element_Stiffness& e = s.stiffness[g];
        const double lambda = e.EIw <= 0.0 || e.GIt <= 0.0 ? 0.0 : std::sqrt(e.GIt / e.EIw);
        s.end_hyperbolic[0] = std::sinh(lambda * s.L);
        s.end_hyperbolic[1] = std::cosh(lambda * s.L);
      }
      const int size = Element_Matrix(group.flag, s.stiffness[g], s.matrix[g]);
      s.matrix_size[g] = size;
      if (size == 0) continue;
      int dofs[4];
      Element_Dofs(group, dofs);
      for (int a = 0; a < size; ++a)
        for (int b = a; b < size; ++b)
          Band(node * m.n + dofs[a], node * m.n + dofs[b]) += s.matrix[g][a * size + b];
    }
  }
  for (int node = 0; node < count; ++node) {
    const Beam_Segment& s = m.segments[node];
    for (int comp = 0; comp < kBeamComponents; ++comp) {
      const int dof = Dof(comp);
      if (dof < 0 || s.springs[comp] == 0.0) continue;
      double& diag = Band(node * m.n + dof, node * m.n + dof);
      if (s.springs[comp] > 0.0) diag += s.springs[comp];
    }
  }
  // rigid supports after all stiffness: the equation leaves the system
  for (int node = 0; node < count; ++node) {
    const Beam_Segment& s = m.segments[node];
    for (int comp = 0; comp < kBeamComponents; ++comp) {
      const int dof = Dof(comp);
      if (dof >= 0 && s.springs[comp] < 0.0) Band(node * m.n + dof, node * m.n + dof) = 0.0;
    }
  }
}

// Forward elimination of the band. An equation whose assembled diagonal is exactly zero is
// neither pivot nor target. False when a pivot has lost all but 1e-12 of its assembled diagonal:
// the system is kinematic, and dividing by what round-off left would give meaningless numbers.
// The elimination's multipliers and the entries of the upper band are then kept row by row
// without the zeros and the held equations, so that every later load solve runs along them
// without a test per entry and forms the same values as an elimination that skips them.
bool Factor_Band() {
  Beam_FE_Model& m = g_model;
  const int neq = m.equations;
  const int bw = m.bandwidth;
  for (int i = 0; i < neq; ++i) m.diagonal[i] = Band(i, i);
  for (int i = 0; i < neq; ++i) {
    if (m.diagonal[i] == 0.0) continue;
    const double pivot = Band(i, i);
    if (!(pivot >= 1e-12 * std::abs(m.diagonal[i])) || pivot == 0.0) return false;
    const int last = std::min(i + bw, neq);
    for (int j = i + 1; j < last; ++j) {
      if (m.diagonal[j] == 0.0) continue;
      const double f = Band(i, j) / pivot;
      if (f == 0.0) continue;
      for (int k = j; k < last; ++k) {
        if (m.diagonal[k] == 0.0) continue;
        Band(j, k) -= f * Band(i, k);
      }
    }
  }
  // multipliers and upper rows for the load solves; a held equation's row is empty
  m.lower_start.assign(neq + 1, 0);
  m.upper_start.assign(neq + 1, 0);
  m.lower_column.clear();
  m.upper_column.clear();
  m.lower_value.clear();
  m.upper_value.clear();
  m.pivot.assign(neq, 0.0);
  for (int i = 0; i < neq; ++i) {
    m.lower_start[i] = static_cast<int>(m.lower_value.size());
    m.upper_start[i] = static_cast<int>(m.upper_value.size());
    if (m.diagonal[i] == 0.0) continue;
    const double pivot = Band(i, i);
    m.pivot[i] = pivot;
    const int last = std::min(i + bw, neq);
    for (int j = i + 1; j < last; ++j) {
      if (m.diagonal[j] == 0.0 || Band(i, j) == 0.0) continue;
      const double f = Band(i, j) / pivot;
      if (f != 0.0) {
        m.lower_column.push_back(j);
        m.lower_value.push_back(f);
      }
      m.upper_column.push_back(j);
      m.upper_value.push_back(Band(i, j));
    }
  }
  m.lower_start[neq] = static_cast<int>(m.lower_value.size());
  m.upper_start[neq] = static_cast<int>(m.upper_value.size());
  m.forward_rows.clear();
  m.kept_rows.clear();
  m.held_rows.clear();
  for (int i = 0; i < neq; ++i) {
    if (m.lower_start[i] < m.lower_start[i + 1]) m.forward_rows.push_back(i);
    (m.diagonal[i] == 0.0 ? m.held_rows : m.kept_rows).push_back(i);
  }
  return true;
}

// Forward and backward pass of the right-hand sides over the factored band, along the kept
// rows: the same operations in the same order as an elimination that passes over the zeros of
// the band. A row whose right-hand sides are all zero adds nothing to the rows below it and is
// passed over (the rows before the first load), and so is a row without multipliers (a held
// equation has none); a held equation gets the value +0, and no kept row reads it (the kept
// entries of the upper band leave the held equations out), so the held ones are set first.
void Back_Substitute() {
  Beam_FE_Model& m = g_model;
  const int lc = m.load_cases;
  if (lc == 0) return;  // a model without loads has nothing to solve
  g_back_substitutions += lc;
  double* __restrict rhs = m.rhs.data();
  const int* __restrict lower_start = m.lower_start.data();
  const int* __restrict lower_column = m.lower_column.data();
  const double* __restrict lower_value = m.lower_value.data();
  const int* __restrict upper_start = m.upper_start.data();
  const int* __restrict upper_column = m.upper_column.data();
  const double* __restrict upper_value = m.upper_value.data();
  const double* __restrict pivot = m.pivot.data();
  const int* const forward = m.forward_rows.data();
  const int* const kept = m.kept_rows.data();
  const int forward_count = static_cast<int>(m.forward_rows.size());
  const int kept_count = static_cast<int>(m.kept_rows.size());
  if (lc == 1) {
    for (int k = 0; k < forward_count; ++k) {
      const int i = forward[k];
      const double r = rhs[i];
      if (r == 0.0) continue;
      for (int e = lower_start[i]; e < lower_start[i + 1]; ++e)
        rhs[lower_column[e]] -= lower_value[e] * r;
    }
    for (const int i : m.held_rows) rhs[i] = 0.0;
    for (int k = kept_count - 1; k >= 0; --k) {
      const int i = kept[k];
      double b = rhs[i];
      for (int e = upper_start[i]; e < upper_start[i + 1]; ++e)
        b -= upper_value[e] * rhs[upper_column[e]];
      rhs[i] = b / pivot[i];
    }
    return;
  }
  for (int k = 0; k < forward_count; ++k) {
    const int i = forward[k];
    const double* r = rhs + static_cast<size_t>(i) * lc;
    bool loaded = false;
    for (int c = 0; c < lc && !loaded; ++c) loaded = r[c] != 0.0;
    if (!loaded) continue;
    for (int e = lower_start[i]; e < lower_start[i + 1]; ++e) {
      const double f = lower_value[e];
      double* target = rhs + static_cast<size_t>(lower_column[e]) * lc;
      for (int c = 0; c < lc; ++c) target[c] -= f * r[c];
    }
  }
  for (const int i : m.held_rows)
    for (int c = 0; c < lc; ++c) rhs[static_cast<size_t>(i) * lc + c] = 0.0;
  for (int k = kept_count - 1; k >= 0; --k) {
    const int i = kept[k];
    double* b = rhs + static_cast<size_t>(i) * lc;
    for (int e = upper_start[i]; e < upper_start[i + 1]; ++e) {
      const double kik = upper_value[e];
      const double* x = rhs + static_cast<size_t>(upper_column[e]) * lc;
      for (int c = 0; c < lc; ++c) b[c] -= kik * x[c];
    }
    const double p = pivot[i];
    for (int c = 0; c < lc; ++c) b[c] /= p;
  }
}

// The element DOFs of every group (Element_Dofs), the same for all elements of a model: formed
// again only when the model's groups change.
struct Group_Dof_Table {
  int flags = -1;
  int dofs[7][4];
  int size[7];
};
const Group_Dof_Table& Group_Dofs() {
  static Group_Dof_Table table;
  if (table.flags != g_model.flags) {
    for (int g = 0; g < 7; ++g) table.size[g] = Element_Dofs(kBeam_Groups[g], table.dofs[g]);
    table.flags = g_model.flags;
  }
  return table;
}

// 5. loads into the right-hand sides; the fixed-end values of line loads kept in the loads.
void Assemble_Beam_Loads() {
  Beam_FE_Model& m = g_model;
  const int lc = m.load_cases;
  m.rhs.assign(static_cast<size_t>(m.equations) * lc, 0.0);
  const int count = static_cast<int>(m.segments.size());
  int component_dof[kBeamComponents];
  for (int comp = 0; comp < kBeamComponents; ++comp) component_dof[comp] = Dof(comp);
  bool active[7];
  for (int g = 0; g < 7; ++g) active[g] = Group_Active(kBeam_Groups[g].flag);
  const Group_Dof_Table& group_dofs = Group_Dofs();
  for (int node = 0; node < count; ++node) {
    Beam_Segment& s = m.segments[node];
    for (Beam_Load& load : s.loads) {
      for (double& f : load.fixed_end) f = 0.0;
      if (load.kind == kLoadPoint) {
        for (int comp = 0; comp < kBeamComponents; ++comp) {
          const int dof = component_dof[comp];
          if (dof >= 0) m.rhs[static_cast<size_t>(node * m.n + dof) * lc + load.slot] += load.start[comp];
        }
        continue;
      }
      const bool line = load.kind == kLoadLine;
      const bool known = line && load.line_values_for == g_factorisations;
      for (int g = 0; g < 7; ++g) {
        const Beam_Group& group = kBeam_Groups[g];
        if (!active[g]) continue;
        int size = 0;
        double f[4];
        if (known) {
          size = load.line_value_count[g];
          for (int a = 0; a < size; ++a) f[a] = load.line_values[g][a];
        } else if (load.start[group.load_component] != 0.0 ||
                   (load.kind != kLoadInside && load.end[group.load_component] != 0.0)) {
          // (a group the load does not act on adds nothing: the fixed-end values are then none)
          // the values formed with the element's matrices (the model is factored: they are
          // the element's own)
          const Element_Stiffness& e =
              s.kind == kKindEnd ? Stiffness_Of(s, group.flag) : s.stiffness[g];
          size = load.kind == kLoadInside
                     ? Element_Point_Fixed_End_Values(group.flag, e, load.at,
                                                      load.start[group.load_component], f)
                     : Element_Fixed_End_Values(group.flag, e, load.start[group.load_component],
                                                load.end[group.load_component], f);
        }
        if (line && !known) {
          load.line_value_count[g] = size;
          for (int a = 0; a < size; ++a) load.line_values[g][a] = f[a];
        }
        if (size == 0) continue;
        const int* dofs = group_dofs.dofs[g];
        for (int a = 0; a < size; ++a) {
          if (dofs[a] < m.n) load.fixed_end[dofs[a]] += f[a];
          m.rhs[static_cast<size_t>(node * m.n + dofs[a]) * lc + load.slot] += f[a];
        }
      }
      if (line) load.line_values_for = g_factorisations;
    }
  }
}

// 7. the start state of element node: displacements of its left node, internal forces
// -(K u) of the left rows plus the fixed-end values of its loads.
void Calc_Element_Start_State(int node) {
  Beam_FE_Model& m = g_model;
  const int n = m.n;
  const int lc = m.load_cases;
  const Group_Dof_Table& group_dofs = Group_Dofs();
  Beam_Segment& s = m.segments[node];
  s.start_state.resize(static_cast<size_t>(lc) * 2 * n);
  for (int c = 0; c < lc; ++c) {
    // the displacements of the element's two nodes in case c: DOF d at u[d x lc]
    const double* u = m.rhs.data() + static_cast<size_t>(node) * n * lc + c;
    double* state = &s.start_state[static_cast<size_t>(c) * 2 * n];
    for (int d = 0; d < n; ++d) {
      state[d] = u[static_cast<size_t>(d) * lc];
      state[n + d] = 0.0;
    }
    // (the matrix of a group is 4 x 4 or 2 x 2: its left rows written out, each sum in the
    // order of the columns from 0)
    for (int g = 0; g < 7; ++g) {
      const int size = s.matrix_size[g];
      if (size == 0) continue;
      const int* dofs = group_dofs.dofs[g];
      const double* K = s.matrix[g];
      if (size == 4) {
        const double u0 = u[static_cast<size_t>(dofs[0]) * lc], u1 = u[static_cast<size_t>(dofs[1]) * lc];
        const double u2 = u[static_cast<size_t>(dofs[2]) * lc], u3 = u[static_cast<size_t>(dofs[3]) * lc];
        double ku0 = 0.0, ku1 = 0.0;
        ku0 += K[0] * u0, ku1 += K[4] * u0;
        ku0 += K[1] * u1, ku1 += K[5] * u1;
        ku0 += K[2] * u2, ku1 += K[6] * u2;
        ku0 += K[3] * u3, ku1 += K[7] * u3;
        state[n + dofs[0]] -= ku0;
        state[n + dofs[1]] -= ku1;
      } else if (size == 2) {
        double ku = 0.0;
        ku += K[0] * u[static_cast<size_t>(dofs[0]) * lc];
        ku += K[1] * u[static_cast<size_t>(dofs[1]) * lc];
        state[n + dofs[0]] -= ku;
      } else {
        for (int a = 0; a < size / 2; ++a) {
          double ku = 0.0;
          for (int b = 0; b < size; ++b) ku += K[a * size + b] * u[static_cast<size_t>(dofs[b]) * lc];
          state[n + dofs[a]] -= ku;
        }
      }
    }
    for (const Beam_Load& load : s.loads)
      if (load.slot == c)
        for (int d = 0; d < n; ++d) state[n + d] += load.fixed_end[d];
  }
  s.state_solve = m.solve_number;
}

// The start state of element node in the current solve, formed when first asked for.
const Beam_Segment& Solved_Segment(int node) {
  Beam_FE_Model& m = g_model;
  Beam_Segment& s = m.segments[node];
  if (s.state_solve != m.solve_number) Calc_Element_Start_State(node);
  return s;
}

// The values of element node at local coordinate x for load case c (2n values).
void Transfer_Point_State(int node, double x, int c, double* out) {
  const Beam_Segment& s = Solved_Segment(node);
  const int n = g_model.n;
  const double* state = &s.start_state[static_cast<size_t>(c) * 2 * n];
  for (int k = 0; k < 2 * n; ++k) out[k] = state[k];
  if (x <= 0.001) return;
  // the element's line loads and loads inside it of case c, in their order, found once for
  // all groups; the load lists of one group; both kept between calls (one model, one thread)
  static std::vector<const Beam_Load*> lines, inside;
  static std::vector<double> p1, p2, at, P;
  // the groups in the order of the transfer, as indices into kBeam_Groups
  static const int* const kTransferGroups = [] {
    static int order[7];
    const int flags[7] = {kGroupVertical, kGroupLateral, kGroupTorsion, kGroupWarping,
                          kGroupAxial,    kGroupAux3,    kGroupAux4};
    for (int i = 0; i < 7; ++i) order[i] = static_cast<int>(Find_Beam_Group(flags[i]) - kBeam_Groups);
    return order;
  }();
  const Group_Dof_Table& group_dofs = Group_Dofs();
  lines.clear();
  inside.clear();
  for (const Beam_Load& load : s.loads) {
    if (load.slot != c) continue;
    if (load.kind == kLoadLine) lines.push_back(&load);
    else if (load.kind == kLoadInside) inside.push_back(&load);
  }
  const int line_count = static_cast<int>(lines.size());
  const int inside_count = static_cast<int>(inside.size());
  p1.resize(line_count);
  p2.resize(line_count);
  at.resize(inside_count);
  P.resize(inside_count);
  const Beam_Load* const* line = lines.data();
  const Beam_Load* const* point = inside.data();
  for (int i = 0; i < inside_count; ++i) at[i] = point[i]->at;
  for (int t = 0; t < 7; ++t) {
    const int g = kTransferGroups[t];
    const Beam_Group& group = kBeam_Groups[g];
    const int flag = group.flag;
    if (!Group_Active(flag)) continue;
    const int component = group.load_component;
    double* const q1 = p1.data();
    double* const q2 = p2.data();
    double* const Q = P.data();
    for (int i = 0; i < line_count; ++i) {
      q1[i] = line[i]->start[component];
      q2[i] = line[i]->end[component];
    }
    for (int i = 0; i < inside_count; ++i) Q[i] = point[i]->start[component];
    Element_Loads loads;
    loads.p1 = q1;
    loads.p2 = q2;
    loads.line_count = line_count;
    loads.at = at.data();
    loads.P = Q;
    loads.point_count = inside_count;
    const int* dofs = group_dofs.dofs[g];
    const int size = group_dofs.size[g];
    double disp[2] = {out[dofs[0]], size == 4 ? out[dofs[1]] : 0.0};
    double force[2] = {out[n + dofs[0]], size == 4 ? out[n + dofs[1]] : 0.0};
    // the element's values of the group, kept since its matrix was formed
    const double* hyperbolic = flag == kGroupWarping && x == s.L ? s.end_hyperbolic : nullptr;
    Transfer_Group_State(flag, s.stiffness[g], x, loads, disp, force, hyperbolic);
    out[dofs[0]] = disp[0];
    out[n + dofs[0]] = force[0];
    if (size == 4) {
      out[dofs[1]] = disp[1];
      out[n + dofs[1]] = force[1];
    }
  }
}

// The result points of element s for the spacing h: the element is cut into *parts (at least 1)
// and every cut is a point; a user element also has its right end. Returns the count.
int Element_Result_Points(const Beam_Segment& s, double h, int* parts) {
  int k = h > 0.0 ? static_cast<int>((s.L + 0.95 * h) / h) : 1;
  if (k < 1) k = 1;
  *parts = k;
  return s.kind == kKindUser ? k + 1 : k;
}

// The local x of result point j of an element cut into k parts.
double Result_Point_Local(const Beam_Segment& s, int j, int k) { return j < k ? j * s.L / k : s.L; }

// 8. result points: at least the two ends of every element; first their places.
void Calc_Beam_Point_Places(double h) {
  Beam_FE_Model& m = g_model;
  const int count = static_cast<int>(m.segments.size());
  int total = 0;
  for (int node = 0; node + 1 < count; ++node) {
    int k = 0;
    Beam_Segment& s = m.segments[node];
    s.result_points = Element_Result_Points(s, h, &k);
    total += s.result_points;
  }
  m.point_count = total;
  m.point_x.resize(total);
  m.point_element.resize(total);
  m.point_local.resize(total);
  for (int node = 0, p = 0; node + 1 < count; ++node) {
    const Beam_Segment& s = m.segments[node];
    int k = 0;
    const int points = Element_Result_Points(s, h, &k);
    for (int j = 0; j < points; ++j, ++p) {
      const double local = Result_Point_Local(s, j, k);
      m.point_x[p] = j < k ? s.x + local : s.x + s.L;
      m.point_element[p] = node;
      m.point_local[p] = local;
    }
  }
  m.places_ready = true;
}

void Calc_Beam_Point_Results(double h) {
  Beam_FE_Model& m = g_model;
  const int per = 2 * m.n;
  const int lc = m.load_cases;
  if (!m.places_ready) Calc_Beam_Point_Places(h);
  const int total = m.point_count;
  m.point_values.resize(static_cast<size_t>(lc) * total * per);
  for (int p = 0; p < total; ++p) {
    for (int c = 0; c < lc; ++c)
      Transfer_Point_State(m.point_element[p], m.point_local[p], c,
                           &m.point_values[(static_cast<size_t>(c) * total + p) * per]);
  }
  m.points_ready = true;
}

// 9. supports: displacement from the neighbouring points (the last result point of the element
// to the left, the first of the element to the right), reaction as the jump of the internal
// force less a point load on a rigidly held component.
void Calc_Beam_Support_Results(double h) {
  Beam_FE_Model& m = g_model;
  const int n = m.n;
  const int per = 2 * n;
  const int lc = m.load_cases;
  const int count = static_cast<int>(m.segments.size());
  std::vector<int> nodes;
  for (int node = 0; node < count; ++node) {
    for (int comp = 0; comp < kBeamComponents; ++comp)
      if (Dof(comp) >= 0 && m.segments[node].springs[comp] != 0.0) {
        nodes.push_back(node);
        break;
      }
  }
  m.support_count = static_cast<int>(nodes.size());
  m.support_x.assign(m.support_count, 0.0);
  m.support_values.assign(static_cast<size_t>(lc) * m.support_count * per, 0.0);
  std::vector<double> left_state(per), right_state(per);
  for (int s = 0; s < m.support_count; ++s) {
    const int node = nodes[s];
    double x = 0.0;
    for (int k = 0; k < node; ++k) x += m.segments[k].L;
    m.support_x[s] = x;
    const Beam_Segment& seg = m.segments[node];
    for (int c = 0; c < lc; ++c) {
      double* out = &m.support_values[(static_cast<size_t>(c) * m.support_count + s) * per];
      const double* left = nullptr;
      const double* right = nullptr;
      if (node > 0) {
        const Beam_Segment& before = m.segments[node - 1];
        int k = 0;
        const int points = Element_Result_Points(before, h, &k);
        Transfer_Point_State(node - 1, Result_Point_Local(before, points - 1, k), c,
                             left_state.data());
        left = left_state.data();
      }
      if (node + 1 < count) {
        int k = 0;
        Element_Result_Points(seg, h, &k);
        Transfer_Point_State(node, Result_Point_Local(seg, 0, k), c, right_state.data());
        right = right_state.data();
      }
      for (int d = 0; d < n; ++d) {
        if (left != nullptr) out[d] = left[d];
        if (right != nullptr) out[d] = right[d];
        out[n + d] = (left != nullptr ? left[n + d] : 0.0) - (right != nullptr ? right[n + d] : 0.0);
      }
      for (const Beam_Load& load : seg.loads) {
        if (load.kind != kLoadPoint || load.slot != c) continue;
        for (int comp = 0; comp < kBeamComponents; ++comp) {
          const int dof = Dof(comp);
          if (dof >= 0 && seg.springs[comp] < 0.0) out[n + dof] -= load.start[comp];
        }
      }
    }
  }
  m.supports_ready = true;
}

}  // namespace

void Clear_Beam_Section_Input(Beam_Section_Input* input) { *input = Beam_Section_Input{}; }

int New_Beam_Model(int flags, double length) {
  Free_Beam_Model();
  if ((flags & kGroupWarping) != 0) flags &= ~kGroupTorsion;
  Beam_FE_Model& m = g_model;
  m.exists = true;
  m.flags = flags;
  // DOF tables: components in order, active by group
  for (int comp = 0; comp < kBeamComponents; ++comp) m.component_active[comp] = 0;
  for (const Beam_Group& g : kBeam_Groups) {
    if ((flags & g.flag) == 0) continue;
    m.component_active[g.component_a] = 1;
    if (g.component_b >= 0) m.component_active[g.component_b] = 1;
  }
  int n = 0;
  for (int comp = 0; comp < kBeamComponents; ++comp)
    m.component_dof[comp] = m.component_active[comp] ? n++ : kBeamInactiveComponent;
  m.n = n;
  try {
    Beam_Segment first{};
    first.kind = kKindUser;
    first.x = 0.0;
    first.L = length;
    first.end_position = Grid_Units(length * 1000.0);
    Beam_Segment end{};
    end.kind = kKindEnd;
    end.x = length;
    end.L = 0.0;
    end.end_position = first.end_position;
    m.segments.push_back(first);
    m.segments.push_back(end);
  } catch (const std::bad_alloc&) {
    Abort_Beam_Out_Of_Memory();
  }
  return n;
}

int Beam_Component_DOF(int component) {
  if (component < 0 || component >= kBeamComponents) return kBeamInactiveComponent;
  return g_model.component_dof[component];
}

void Set_Beam_Section(const Beam_Section_Input* in) {
  if (!g_model.exists || !Inside_Beam(in->x0) || !Inside_Beam(in->x1)) return;
  try {
    Find_Or_Insert_Beam_Node(in->x0);
    Find_Or_Insert_Beam_Node(in->x1);
  } catch (const std::bad_alloc&) {
    Abort_Beam_Out_Of_Memory();
  }
  const int from = Find_Or_Insert_Beam_Node(in->x0);
  const int to = Find_Or_Insert_Beam_Node(in->x1);
  const double at0[kSectionValues] = {in->A0, in->I1_0, in->I2_0, in->It0, in->Iw0, in->I3_0, in->I4_0};
  const double at1[kSectionValues] = {in->A1, in->I1_1, in->I2_1, in->It1, in->Iw1, in->I3_1, in->I4_1};
  const double range = in->x1 - in->x0;
  for (int k = from; k < to; ++k) {
    Beam_Segment& s = g_model.segments[k];
    s.section_given = 1;
    s.E = in->E;
    s.G = in->G;
    s.E3 = in->E3;
    s.E4 = in->E4;
    s.kb = in->kb;
    s.c = in->c;
    s.range_length = range;
    const double t0 = range != 0.0 ? (s.x - in->x0) / range : 0.0;
    const double t1 = range != 0.0 ? (s.x + s.L - in->x0) / range : 0.0;
    s.section_varies = 0;
    for (int v = 0; v < kSectionValues; ++v) {
      s.start_values[v] = Interpolate(at0[v], at1[v], t0);
      s.end_values[v] = Interpolate(at0[v], at1[v], t1);
      if (0.003 * s.start_values[v] < std::abs(s.start_values[v] - s.end_values[v]))
        s.section_varies = 1;
    }
  }
  Invalidate_Factorisation();
}

void Set_Beam_Node_Springs(double x, const double springs[kBeamComponents]) {
  if (!g_model.exists || !Inside_Beam(x)) return;
  int node = -1;
  try {
    node = Find_Or_Insert_Beam_Node(x);
  } catch (const std::bad_alloc&) {
    Abort_Beam_Out_Of_Memory();
  }
  if (node < 0) return;
  memcpy(g_model.segments[node].springs, springs, sizeof(double) * kBeamComponents);
  Invalidate_Factorisation();
}

int Add_Beam_Point_Load(int id, double x, const double values[kBeamComponents]) {
  if (!g_model.exists || !Inside_Beam(x)) return 0;
  const int slot = Register_Beam_Load_Case(id);
  if (slot < 0) return -1;
  try {
    const int node = Find_Or_Insert_Beam_Node(x);
    if (node < 0) return 0;
    Beam_Load load{};
    load.kind = kLoadPoint;
    load.slot = slot;
    load.id = id;
    memcpy(load.start, values, sizeof load.start);
    g_model.segments[node].loads.push_back(load);
  } catch (const std::bad_alloc&) {
    Abort_Beam_Out_Of_Memory();
  }
  g_model.solved = false;
  return 1;
}

void Add_Beam_Line_Load(int id, double x0, double x1, const double values0[kBeamComponents],
                        const double values1[kBeamComponents]) {
  if (!g_model.exists || std::abs(x1 - x0) < 0.001 || !Inside_Beam(x0) || !Inside_Beam(x1)) return;
  const int slot = Register_Beam_Load_Case(id);
  if (slot < 0) return;
  try {
    // x0 first: a node inserted at x1 then lies after it and leaves its index
    const int from = Find_Or_Insert_Beam_Node(x0);
    const int to = Find_Or_Insert_Beam_Node(x1);
    const double range = x1 - x0;
    for (int k = from; k < to; ++k) {
      Beam_Segment& s = g_model.segments[k];
      const double t0 = (s.x - x0) / range;
      const double t1 = (s.x + s.L - x0) / range;
      // built in its place in the list (value-initialised: all zero)
      ++g_line_load_stamp;
      Beam_Load& load = s.loads.emplace_back();
      load.kind = kLoadLine;
      load.slot = slot;
      load.id = id;
      for (int c = 0; c < kBeamComponents; ++c) {
        load.start[c] = Interpolate(values0[c], values1[c], t0);
        load.end[c] = Interpolate(values0[c], values1[c], t1);
      }
    }
  } catch (const std::bad_alloc&) {
    Abort_Beam_Out_Of_Memory();
  }
  g_model.solved = false;
}

int Add_Beam_Element_Point_Load(int id, double x, const double values[kBeamComponents]) {
  if (!g_model.exists || !Inside_Beam(x)) return 0;
  // moments and bimoments, and loads at a node, go to the node
  bool forces_only = true;
  for (const Beam_Group& g : kBeam_Groups)
    if (g.component_b >= 0 && values[g.component_b] != 0.0) forces_only = false;
  const std::vector<Beam_Segment>& segs = g_model.segments;
  const int d = Grid(x);
  // the element whose inside holds d: the ends ascend, so only the first element that ends
  // more than a grid unit beyond d can (the start of any later one lies beyond d)
  int element = -1;
  const int elements = static_cast<int>(segs.size()) - 1;
  int k = 0;
  for (int hi = elements; k < hi;) {
    const int mid = k + (hi - k) / 2;
    if (!(d < segs[mid].end_position - 1)) k = mid + 1;
    else hi = mid;
  }
  if (k < elements && d > (k == 0 ? 0 : segs[k - 1].end_position) + 1) element = k;
  if (!forces_only || element < 0) return Add_Beam_Point_Load(id, x, values);
  const int slot = Register_Beam_Load_Case(id);
  if (slot < 0) return -1;
  try {
    Beam_Load load{};
    load.kind = kLoadInside;
    load.slot = slot;
    load.id = id;
    load.at = x - segs[element].x;
    memcpy(load.start, values, sizeof load.start);
    g_model.segments[element].loads.push_back(load);
  } catch (const std::bad_alloc&) {
    Abort_Beam_Out_Of_Memory();
  }
  g_model.solved = false;
  return 1;
}

void Clear_Beam_Loads() {
  for (Beam_Segment& s : g_model.segments) s.loads.clear();
  ++g_line_load_stamp;
  g_model.solved = false;
}

void Clear_Beam_Point_Loads() {
  for (Beam_Segment& s : g_model.segments) {
    size_t kept = 0;
    for (size_t i = 0; i < s.loads.size(); ++i)
      if (s.loads[i].kind == kLoadLine) {
        if (kept != i) s.loads[kept] = s.loads[i];
        ++kept;
      }
    s.loads.resize(kept);
  }
  g_model.solved = false;
}

int Factor_Beam_Model() {
  Beam_FE_Model& m = g_model;
  if (!m.exists) return 0;
  m.factored = false;
  m.solved = false;
  // 1. every element needs a section
  for (size_t k = 0; k + 1 < m.segments.size(); ++k)
    if (m.segments[k].section_given == 0) return 0;
  // 2. elements are not subdivided (constant sections)
  // 3.
  if (!Allocate_Beam_Equations()) return 0;
  // 4.
  Assemble_Beam_Stiffness();
  ++g_factorisations;
  try {
    if (!Factor_Band()) return 0;
  } catch (const std::bad_alloc&) {
    return 0;  // the rows kept for the load solves cannot be allocated
  }
  m.factored = true;
  return 1;
}

int Solve_Beam_Loads(double step) {
  Beam_FE_Model& m = g_model;
  if (!m.exists || !m.factored) return 0;
  m.load_cases = static_cast<int>(m.load_case_ids.size());
  try {
    // 5.
    Assemble_Beam_Loads();
    // 6.
    Back_Substitute();
    // 7. to 9. when first asked for
    ++m.solve_number;
  } catch (const std::bad_alloc&) {
    Abort_Beam_Out_Of_Memory();
  }
  // the places of the result points stay while the nodes and the spacing do
  if (step != m.step) m.places_ready = false;
  m.step = step;
  m.points_ready = false;
  m.supports_ready = false;
  m.solved = true;
  return 1;
}

int Solve_Beam_Model(int subdivision, double step) {
  if (!g_model.factored && Factor_Beam_Model() == 0) return 0;
  return Solve_Beam_Loads(step);
}

int Get_Beam_Point_Results(const double** x, const double** values, int* points, int* load_cases,
                           int* per_point) {
  Beam_FE_Model& m = g_model;
  const bool ok = m.exists && m.solved;
  if (ok && !m.points_ready) {
    try {
      Calc_Beam_Point_Results(m.step);
    } catch (const std::bad_alloc&) {
      Abort_Beam_Out_Of_Memory();
    }
  }
  *x = ok ? m.point_x.data() : nullptr;
  *values = ok ? m.point_values.data() : nullptr;
  *points = ok ? m.point_count : 0;
  *load_cases = ok ? m.load_cases : 0;
  *per_point = ok ? 2 * m.n : 0;
  return ok ? 1 : 0;
}

int Get_Beam_Point_Places(const double** x, int* points) {
  Beam_FE_Model& m = g_model;
  const bool ok = m.exists && m.solved;
  if (ok && !m.places_ready) {
    try {
      Calc_Beam_Point_Places(m.step);
    } catch (const std::bad_alloc&) {
      Abort_Beam_Out_Of_Memory();
    }
  }
  *x = ok ? m.point_x.data() : nullptr;
  *points = ok ? m.point_count : 0;
  return ok ? 1 : 0;
}

int Get_Beam_Point_Values(int point, int load_case, double* out) {
  const double* x = nullptr;
  int points = 0;
  if (Get_Beam_Point_Places(&x, &points) == 0 || point < 0 || point >= points || load_case < 0 ||
      load_case >= g_model.load_cases)
    return 0;
  const Beam_FE_Model& m = g_model;
  if (m.points_ready) {
    const int per = 2 * m.n;
    const double* v = &m.point_values[(static_cast<size_t>(load_case) * points + point) * per];
    for (int k = 0; k < per; ++k) out[k] = v[k];
  } else {
    try {
      Transfer_Point_State(m.point_element[point], m.point_local[point], load_case, out);
    } catch (const std::bad_alloc&) {
      Abort_Beam_Out_Of_Memory();
    }
  }
  return 1;
}

int Get_Beam_Support_Results(const double** x, const double** values, int* nodes,
                             int* load_cases, int* per_node) {
  Beam_FE_Model& m = g_model;
  const bool ok = m.exists && m.solved;
  if (ok && !m.supports_ready) {
    try {
      Calc_Beam_Support_Results(m.step);
    } catch (const std::bad_alloc&) {
      Abort_Beam_Out_Of_Memory();
    }
  }
  *x = ok ? m.support_x.data() : nullptr;
  *values = ok ? m.support_values.data() : nullptr;
  *nodes = ok ? m.support_count : 0;
  *load_cases = ok ? m.load_cases : 0;
  *per_node = ok ? 2 * m.n : 0;
  return ok ? 1 : 0;
}

int Get_Beam_State_At(double x, int load_case, double* out) {
  const Beam_FE_Model& m = g_model;
  if (!m.exists || !m.solved || load_case < 0 || load_case >= m.load_cases) return 0;
  const int count = static_cast<int>(m.segments.size());
  if (count < 2) return 0;
  // the first element that ends at or beyond x, else the last (the ends ascend)
  int k = 0;
  for (int hi = count - 2; k < hi;) {
    const int mid = k + (hi - k) / 2;
    const Beam_Segment& s = m.segments[mid];
    if (!(x <= s.x + s.L)) k = mid + 1;
    else hi = mid;
  }
  const Beam_Segment& s = m.segments[k];
  const double local = x - s.x;
  try {
    Transfer_Point_State(k, local < 0 ? 0 : local > s.L ? s.L : local, load_case, out);
  } catch (const std::bad_alloc&) {
    Abort_Beam_Out_Of_Memory();
  }
  return 1;
}

int Copy_Beam_Equation_System(std::vector<double>* band, std::vector<double>* rhs,
                              int* equations, int* bandwidth, int* load_cases) {
  Beam_FE_Model& m = g_model;
  if (!m.exists || !m.solved) return 0;
  // assembled again into the model's own tables, which then take back their contents
  std::vector<double> factored = std::move(m.band), solution = std::move(m.rhs);
  try {
    m.band.assign(static_cast<size_t>(m.equations) * m.bandwidth, 0.0);
    Assemble_Beam_Stiffness();
    Assemble_Beam_Loads();
  } catch (const std::bad_alloc&) {
    Abort_Beam_Out_Of_Memory();
  }
  *band = std::move(m.band);
  *rhs = std::move(m.rhs);
  m.band = std::move(factored);
  m.rhs = std::move(solution);
  *equations = m.equations;
  *bandwidth = m.bandwidth;
  *load_cases = m.load_cases;
  return 1;
}

long Beam_Factorisation_Count() { return g_factorisations; }

long Beam_Back_Substitution_Count() { return g_back_substitutions; }

int Beam_Model_Is_Factored() { return g_model.exists && g_model.factored ? 1 : 0; }

void Free_Beam_Model() {
  g_model = Beam_FE_Model{};
  ++g_line_load_stamp;
}

long Beam_Line_Load_Stamp() { return g_line_load_stamp; }

void Abort_Beam_Out_Of_Memory() {
  Init_Message_();
  Fill_Message_("Die Aktion erfordert eine Speicherkapazität, die");
  Fill_Message_("vom Rechner zur Zeit nicht zur Verfügung gestellt");
  Fill_Message_("wird. Die Sitzung muß leider abgebrochen werden.");
  Draw_Message_();
  exit(0);
}
