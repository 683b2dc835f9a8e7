// Model of the extended solver: pools and lists, building and resetting, the model check and
// the cell search over the shared wall network, the run and the getters.
#include "sections/solver/section_model.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "sections/solver/section_network.h"

namespace sections {

// Keeps one process-wide section as two linked lists in fixed pools and drives its analysis. Nodes
// go in before the lines that name them. A run mirrors the lists into index arrays, where index k
// stands for the k-th record of the list, checks them, searches the closed cells and then calls
// the calculation steps in a fixed order. The steps share their state through globals, and a
// failure stays in DWQB_Model_Error, which blocks further runs until a reset. The line getters
// read the live records, so results must be fetched before the model is emptied.
int DWQB_Model_Error = 0;
int DWQB_Thick_Wall_Request = 0;
int DWQB_Given_Flags = 0;
int DWQB_Cell_Count = 0;
DWQB_Results g_DWQB_Results = {};
Flat_Section_Arrays g_Flat_Section_Arrays = {};
DWQB_Work_Values g_DWQB_Work = {};

thinwall::Wall_Network g_net;
thinwall::Net_Cells g_cells;
// 1 from a cell search until Free_DWQB_Cells. While it is 0, Next_DWQB_Cell_Line returns null and
// Get_DWQB_Line_Sign_In_Cell returns 0 without reading g_cells.
int g_cells_live = 0;
// Leads from an index of the network arrays back to the list record. The pointers match the lists
// only until nodes or lines change; Build_Section_Network renews them.
DWQB_Node* g_node_at[kMax_Section_Nodes];
DWQB_Line* g_line_at[kMax_Section_Lines];
// The lines at node k are g_at_line[g_at_first[k]] up to but excluding g_at_line[g_at_first[k +
// 1]]; the extra entry closes the range of the last node.
int g_at_first[kMax_Section_Nodes + 1];
DWQB_Line* g_at_line[2 * kMax_Section_Lines];

namespace {

DWQB_Node g_nodes[kMax_Section_Nodes];
DWQB_Line g_lines[kMax_Section_Lines];
DWQB_Node* g_first_node = nullptr;
DWQB_Node* g_last_node = nullptr;
DWQB_Line* g_first_line = nullptr;
DWQB_Line* g_last_line = nullptr;

// Keeps the first code, so that a follow-up error does not hide its cause.
void Record_Error(int code) {
  if (DWQB_Model_Error == 0) DWQB_Model_Error = code;
}

}  // namespace

DWQB_Node* First_DWQB_Node() { return g_first_node; }
DWQB_Line* First_DWQB_Line() { return g_first_line; }

// Takes the first free slot, so after removals the pool order can differ from the insertion order.
// Walk the list, not the pool, wherever order matters.
DWQB_Node* Alloc_DWQB_Node() {
  for (DWQB_Node& n : g_nodes) {
    if (n.in_use) continue;
    // A reused slot still holds the links and work values of its former record. Wiping it also
    // makes next null, which ends the list here.
    n = DWQB_Node{};
    n.in_use = 1;
    n.previous = g_last_node;
    if (g_last_node) g_last_node->next = &n;
    else g_first_node = &n;
    g_last_node = &n;
    return &n;
  }
  Record_Error(kDWQB_Pool_Full);
  return nullptr;
}

DWQB_Line* Alloc_DWQB_Line() {
  for (DWQB_Line& l : g_lines) {
    if (l.in_use) continue;
    l = DWQB_Line{};
    l.in_use = 1;
    l.previous = g_last_line;
    if (g_last_line) g_last_line->next = &l;
    else g_first_line = &l;
    g_last_line = &l;
    return &l;
  }
  Record_Error(kDWQB_Pool_Full);
  return nullptr;
}

// Does not look for lines still bound to the node, so those must be gone first, as in
// Remove_DWQB_Line and Reset_DWQB_Model. A second call for the same node does nothing, because
// in_use is already 0.
void Unlink_DWQB_Node(DWQB_Node* node) {
  if (!node || !node->in_use) return;
  if (node->previous) node->previous->next = node->next;
  else g_first_node = node->next;
  if (node->next) node->next->previous = node->previous;
  else g_last_node = node->previous;
  node->in_use = 0;
}

void Insert_DWQB_Node(int number, double y, double z) {
  DWQB_Node* n = Alloc_DWQB_Node();
  if (!n) return;
  n->number = number;
  n->y = y;
  n->z = z;
}

void Add_DWQB_Line(int number, int node_a_number, int node_e_number, double t) {
  DWQB_Line* L = Alloc_DWQB_Line();
  if (!L) return;
  L->number = number;
  L->t = t;
  // The search does not stop at a match, so both ends are found in one pass. A line with the same
  // node at both ends raises that node's count by 2, which matches the two decrements on removal.
  for (DWQB_Node* n = g_first_node; n; n = n->next) {
    if (n->number == node_a_number) { L->node_a = n; ++n->line_count; }
    if (n->number == node_e_number) { L->node_e = n; ++n->line_count; }
  }
  // Assigned directly, not through Record_Error, so this code replaces an earlier one.
  if (!L->node_a || !L->node_e) DWQB_Model_Error = kDWQB_Missing_Node;
}

void Remove_DWQB_Line(DWQB_Line* line) {
  if (!line || !line->in_use) return;
  DWQB_Node* ends[2] = {line->node_a, line->node_e};
  for (DWQB_Node* n : ends) {
    if (!n || !n->in_use) continue;
    if (--n->line_count <= 0) Unlink_DWQB_Node(n);
  }
  if (line->previous) line->previous->next = line->next;
  else g_first_line = line->next;
  if (line->next) line->next->previous = line->previous;
  else g_last_line = line->previous;
  line->in_use = 0;
}

// Lines go first because each takes along the end nodes it was the last to use; the second loop
// then removes nodes that are still listed, such as those without a line.
void Reset_DWQB_Model() {
  while (g_first_line) Remove_DWQB_Line(g_first_line);
  while (g_first_node) Unlink_DWQB_Node(g_first_node);
  DWQB_Model_Error = 0;
}

// Clears given values and DWQB_Given_Flags too, so both must be set after this call.
// DWQB_Thick_Wall_Request is left as it is.
void Reset_DWQB_Model_Results() {
  Reset_DWQB_Model();
  std::memset(&g_Flat_Section_Arrays, 0, sizeof g_Flat_Section_Arrays);
  g_Flat_Section_Arrays.name[0] = ' ';
  for (int& id : g_Flat_Section_Arrays.identifiers) id = -1;
  DWQB_Given_Flags = 0;
  DWQB_Cell_Count = 0;
  g_DWQB_Results = DWQB_Results{};
}

int Add_DWQB_Line_Indexed(int* positions_a, int* positions_e, float* thicknesses, int number,
                          int node_a, int node_e, double t) {
  Add_DWQB_Line(number, node_a, node_e, t);
  if (number >= 1 && number <= 100) {
    positions_a[number - 1] = node_a - 1;
    positions_e[number - 1] = node_e - 1;
    thicknesses[number - 1] = static_cast<float>(t);
  }
  return 0;
}

// Nodes must be numbered before the lines are copied, since the line ends are taken from
// node->position.
void Build_Section_Network() {
  int k = 0;
  for (DWQB_Node* n = g_first_node; n; n = n->next, ++k) {
    n->position = k;
    g_node_at[k] = n;
    g_net.y[k] = n->y;
    g_net.z[k] = n->z;
  }
  g_net.node_count = k;
  k = 0;
  for (DWQB_Line* L = g_first_line; L; L = L->next, ++k) {
    L->position = k;
    g_line_at[k] = L;
    g_net.line_a[k] = L->node_a ? L->node_a->position : -1;
    g_net.line_e[k] = L->node_e ? L->node_e->position : -1;
    g_net.t[k] = L->t;
    g_net.l[k] = L->l;  // a line after the first failing one keeps its length
  }
  g_net.line_count = k;
  // lines at each node, in list order
  static int count[kMax_Section_Nodes];
  for (int n = 0; n < g_net.node_count; ++n) count[n] = 0;
  for (int l = 0; l < g_net.line_count; ++l) {
    const int a = g_net.line_a[l], e = g_net.line_e[l];
    if (a >= 0) ++count[a];
    if (e >= 0 && e != a) ++count[e];
  }
  g_at_first[0] = 0;
  for (int n = 0; n < g_net.node_count; ++n) {
    g_at_first[n + 1] = g_at_first[n] + count[n];
    // From here count[n] is the number of slots already filled at node n.
    count[n] = 0;
  }
  for (int l = 0; l < g_net.line_count; ++l) {
    const int a = g_net.line_a[l], e = g_net.line_e[l];
    if (a >= 0) g_at_line[g_at_first[a] + count[a]++] = g_line_at[l];
    // A line with both ends at one node is listed there once, as it was counted above.
    if (e >= 0 && e != a) g_at_line[g_at_first[e] + count[e]++] = g_line_at[l];
  }
}

// A code already standing, even one left by an earlier run, ends the check before the network is
// rebuilt; Reset_DWQB_Model clears it.
int Check_DWQB_Full_Model() {
  // 1.
  if (DWQB_Model_Error != 0) return 0;
  // 2. to 4.
  Build_Section_Network();
  const int error = thinwall::Check_Wall_Network(&g_net);
  // Copied back before the error is examined, so the line records match the network after a failed
  // check too.
  for (int k = 0; k < g_net.line_count; ++k) g_line_at[k]->l = g_net.l[k];
  if (error != 0) {
    DWQB_Model_Error = error;
    return 0;
  }
  // 5.
  return 1;
}

// Only exceeding the limits returns nonzero and stops the run; another failed search sets the
// count to -1 and lets it go on.
int Find_DWQB_Cell_Loops() {
  for (DWQB_Node* n = g_first_node; n; n = n->next) n->mark = 0;
  for (DWQB_Line* L = g_first_line; L; L = L->next) L->mark = 0;
  const int r = thinwall::Find_Wall_Cells(g_net, kMax_Cell_Links, &g_cells);
  g_cells_live = 1;
  if (r == thinwall::kNet_Beyond_Limits) {
    DWQB_Cell_Count = -3;
    g_cells.cell_count = 0;
    return kDWQB_Cells_Beyond_Limits;
  }
  if (r < 0) {
    // the cells closed before stay listed until Free_DWQB_Cells, the section counts as open
    DWQB_Cell_Count = -1;
    g_cells.entry_count = 0;
    return 0;
  }
  DWQB_Cell_Count = r;
  return 0;
}

// The storage is static, so only counters are reset. DWQB_Cell_Count stays and can still be read
// after the run.
void Free_DWQB_Cells() {
  g_cells.cell_count = 0;
  g_cells.entry_count = g_cells.filled = 0;
  g_cells_live = 0;
}

void Start_DWQB_Cell_Iteration(int i, int j) { thinwall::Start_Net_Cell_Iteration(&g_cells, i, j); }

DWQB_Line* Next_DWQB_Cell_Line(double* sign) {
  if (!g_cells_live) return nullptr;
  const int l = thinwall::Next_Net_Cell_Line(g_net, &g_cells, sign);
  return l >= 0 ? g_line_at[l] : nullptr;
}

int Get_DWQB_Line_Sign_In_Cell(int cell, const DWQB_Line* line, double* sign) {
  if (!g_cells_live || !line) return 0;
  return thinwall::Net_Line_Sign_In_Cell(g_net, g_cells, cell, line->position, sign);
}

double Integrate_DWQB_Line_Over_Thickness(const DWQB_Line* line, const double f[kDWQB_Points]) {
  return thinwall::Integrate_Over_Thickness(line->l, line->t, f);
}

// The step is l/10, so Simpson's factor is l/30 with weights 1, 4, 2, ..., 4, 1. For f rising
// linearly from 0 to 1 the sum is 10 and the result l/3, which is exact; a quadratic f is only
// approximated.
double Integrate_DWQB_Line_Square(const DWQB_Line* line, const double f[kDWQB_Points]) {
  const double sum = f[0] * f[0] + 4 * f[1] * f[1] + 2 * f[2] * f[2] + 4 * f[3] * f[3] +
                     2 * f[4] * f[4] + 4 * f[5] * f[5] + 2 * f[6] * f[6] + 4 * f[7] * f[7] +
                     2 * f[8] * f[8] + 4 * f[9] * f[9] + f[10] * f[10];
  return line->l / 30.0 * sum;
}

void Solve_DWQB_Equations(double* matrix, double* rhs1, double* rhs2, double* rhs3, int n,
                          int count) {
  thinwall::Solve_Net_Equations(matrix, rhs1, rhs2, rhs3, n, count);
}

int Run_DWQB_Full_Analysis() {
  // 1.
  g_DWQB_Work.given_flags = DWQB_Given_Flags;
  g_DWQB_Work.thick_wall =
      (DWQB_Thick_Wall_Request != 0 || (DWQB_Given_Flags & kDWQB_Given_Thick_Wall)) ? 1 : 0;
  // 2.
  if (!Check_DWQB_Full_Model()) return DWQB_Model_Error;
  // 3. a section beyond the search limits is not analysed at all
  if (Find_DWQB_Cell_Loops() != 0) {
    Free_DWQB_Cells();
    DWQB_Model_Error = kDWQB_Cells_Beyond_Limits;
    return DWQB_Model_Error;
  }
  // 4. to 12.
  Calc_DWQB_Area_Values();
  Calc_DWQB_Inertia_Values();
  Calc_DWQB_Static_Moments();
  Calc_DWQB_Torsion_And_Cell_Flows();
  Calc_DWQB_Shear_Factors();
  Calc_DWQB_Shear_Centre_Values();
  Calc_DWQB_Warping_Values();
  Calc_DWQB_Sectorial_Moments();
  Calc_DWQB_Warping_Shear_Flows();
  // 13. to 15.
  Free_DWQB_Cells();
  // The cell queries yield nothing from here on, so a step that iterates over cells has to come
  // before Free_DWQB_Cells.
  Calc_DWQB_Plastic_Values();
  Calc_DWQB_Plate_Parts();
  return 0;
}

// Shifts first, then rotates about the origin, from y towards z for a positive angle in radians.
// With dy = 1, dz = 0 and a quarter turn, (1, 0) becomes (2, 0) and then (0, 2).
int Transform_DWQB_Nodes(double dy, double dz, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  for (DWQB_Node* n = g_first_node; n; n = n->next) {
    const double y = n->y + dy, z = n->z + dz;
    n->y = y * c - z * s;
    n->z = y * s + z * c;
  }
  return 1;
}

// Widens [lo, hi] by x.
static void Widen(double x, double* lo, double* hi) {
  if (x < *lo) *lo = x;
  if (x > *hi) *hi = x;
}

// Works from node coordinates instead of L->l, so it needs no prior check. Without a bound line
// all four values stay 0.
void Wall_Extent(double* ymin, double* zmin, double* ymax, double* zmax) {
  *ymin = *zmin = *ymax = *zmax = 0.0;
  bool first = true;
  for (DWQB_Line* L = g_first_line; L; L = L->next) {
    if (!L->node_a || !L->node_e) continue;
    const DWQB_Node& A = *L->node_a;
    const DWQB_Node& E = *L->node_e;
    const double h = L->t / 2;
    const double dy = E.y - A.y, dz = E.z - A.z;
    const double l = std::sqrt(dy * dy + dz * dz);
    // The offsets are the components of half the thickness across the line. A wall from (0, 0) to
    // (10, 0) with t = 2 gets oy = 0 and oz = 1, hence y from 0 to 10 and z from -1 to 1. A line
    // without length keeps t/2 in both directions.
    double oy = std::fabs(h), oz = std::fabs(h);
    if (l > 0) {
      oy = std::fabs(h * dz / l);
      oz = std::fabs(h * dy / l);
    }
    // Starting from a real point keeps the origin out of the box when the section lies away from
    // it.
    if (first) {
      *ymin = *ymax = A.y;
      *zmin = *zmax = A.z;
      first = false;
    }
    for (double y : {A.y - oy, A.y + oy, E.y - oy, E.y + oy}) Widen(y, ymin, ymax);
    for (double z : {A.z - oz, A.z + oz, E.z - oz, E.z + oz}) Widen(z, zmin, zmax);
  }
}

int Get_DWQB_Extent(double* ymin, double* zmin, double* ymax, double* zmax) {
  Wall_Extent(ymin, zmin, ymax, zmax);
  return 1;
}

// With duplicate numbers the line added first is found, so later ones cannot be reached through
// the getters.
static DWQB_Line* Line_Numbered(int number) {
  for (DWQB_Line* L = g_first_line; L; L = L->next)
    if (L->number == number) return L;
  return nullptr;
}

int Get_DWQB_Plate_Part(int line_number, int* support_type, int* first_line_index,
                        int* plate_flag_a, int* last_line_index, int* plate_flag_e,
                        double* part_length, double* part_mean_thickness) {
  const DWQB_Line* L = Line_Numbered(line_number);
  if (!L) return 0;
  *support_type = L->support_type;
  *first_line_index = L->first_line_index;
  *plate_flag_a = L->plate_flag_a;
  *last_line_index = L->last_line_index;
  *plate_flag_e = L->plate_flag_e;
  *part_length = L->part_length;
  *part_mean_thickness = L->part_mean_thickness;
  return 1;
}

// The three arrays are not copied: the pointers lead into the line record, 11 values each, and a
// later run or reset changes what they show. On return 0 the outputs are untouched.
int Get_DWQB_Line_Results(int line_number, double* omega_a, double* omega_e, double* q_torsion,
                          const double** q_vy, const double** q_vz, const double** q_omega) {
  const DWQB_Line* L = Line_Numbered(line_number);
  if (!L) return 0;
  *omega_a = L->omega_a;
  *omega_e = L->omega_e;
  *q_torsion = L->q_torsion;
  *q_vy = L->q_vy;
  *q_vz = L->q_vz;
  *q_omega = L->q_omega;
  return 1;
}

int Get_DWQB_Line_Static_Moments(int line_number, const double** S_z_line,
                                 const double** S_y_line) {
  const DWQB_Line* L = Line_Numbered(line_number);
  if (!L) return 0;
  *S_z_line = L->S_z_line;
  *S_y_line = L->S_y_line;
  return 1;
}

// The limit equals the present pool sizes, so return 1 can occur only if the pools are enlarged.
// Name and identifiers are not touched, and coordinates and thicknesses are narrowed to float.
int Export_DWQB_Flat_Model() {
  Flat_Section_Arrays& f = g_Flat_Section_Arrays;
  f.node_count = f.line_count = 0;
  for (DWQB_Node* n = g_first_node; n; n = n->next) {
    if (f.node_count >= 100) return 1;
    f.node_numbers[f.node_count] = n->number;
    f.node_y[f.node_count] = static_cast<float>(n->y);
    f.node_z[f.node_count] = static_cast<float>(n->z);
    ++f.node_count;
  }
  for (DWQB_Line* L = g_first_line; L; L = L->next) {
    if (f.line_count >= 100) return 1;
    f.line_numbers[f.line_count] = L->number;
    f.line_node_a[f.line_count] = L->node_a ? L->node_a->number : -1;
    f.line_node_e[f.line_count] = L->node_e ? L->node_e->number : -1;
    f.line_t[f.line_count] = static_cast<float>(L->t);
    ++f.line_count;
  }
  return 0;
}

}  // namespace sections
