// Thin-walled section solver: one process-wide model of nodes, straight wall lines of
// constant thickness and the closed cells they enclose, and the section values computed
// on it by the thin-walled (centre-line) theory: area, centroid, second moments and
// principal axes, static moments and unit shear flows with closed cells, torsion constant
// (open walls plus Bredt cells), shear centre, warping ordinates and warping constants,
// and unit stress coefficients at points of every wall.
//
// All lengths in cm, all arithmetic in double. Calling order: Reset_DWQB, all nodes, all
// lines, Run_DWQB. The model is held in fixed pools (no allocation); nodes and lines keep
// their creation order in doubly linked lists over the pools (index links, -1 = none).
#pragma once

#include <cstdio>

#include "typcheck/thinwall/solver/wall_network.h"

namespace thinwall {

// Capacities, sized for the largest user (the column base uses coefficient arrays for 100
// lines). A connected model of at most 100 lines has at most 99 closed cells. These are the
// solver's own limits, and every program that links the solver relies on them: a model may
// hold up to 128 nodes and 100 lines, more than the 50 nodes and 50 lines that the section
// block of proof type 15 stores; a node or line beyond them sets model error 7
// (kDWQB_Beyond_Limits, "Zu viele Knoten oder Linien im Querschnitt") and the run reports it.
constexpr int kMax_DWQB_Lines = 100;
constexpr int kMax_DWQB_Nodes = 128;
constexpr int kMax_DWQB_Cells = 99;
constexpr int kMax_Cell_Edges = kMax_DWQB_Nodes;  // a simple cycle visits every node once at most
constexpr int kDWQB_Points = 11;                  // points k = 0..10 at k*l/10 from node A
constexpr int kDWQB_Coefficient_Lines = 100;      // lines of the coefficient tables
constexpr int kDWQB_Entries_Per_Line = 3 * kDWQB_Points;

// Model error codes (0 = none).
constexpr int kDWQB_No_Nodes_Or_Lines = 1;
constexpr int kDWQB_Zero_Length = 2;
constexpr int kDWQB_Zero_Thickness = 3;
constexpr int kDWQB_Not_Connected = 4;
constexpr int kDWQB_Too_Narrow = 5;
constexpr int kDWQB_Missing_Node = 6;
constexpr int kDWQB_Beyond_Limits = 7;  // more nodes or lines than the pools hold

// One node. Invariant while in use: in the node list exactly once; line_count = number of
// lines of the model that end at it (counted for every node carrying the number a line names).
struct DWQB_Node {
  int in_use;
  int number;      // caller's number; lines refer to nodes by it (need not be unique)
  int line_count;  // lines ending here
  int mark;        // solver work field (visit marks, unwalked line counts)
  double y, z;     // description system y-z
  double w1, w2;   // work coordinates: eta/zeta in the principal step, then m = y-ey, n = z-ez
  double acc1, acc2;  // static moments carried into the node during the walk
  double omega;       // warping ordinate reached during the warping sweep
  int prev, next;
};

// One wall line. Invariant while in use: node_a and node_e are nodes in use (or -1 when the
// number named none; the model error is then 6); arrays index k is the point at k*l/10 from A.
struct DWQB_Line {
  int in_use;
  int number;
  int work;           // visit flag; during the static-moment walk the walking direction +1/-1
  double t, l, area;  // thickness, length, t*l
  double omega_a, omega_e;  // unit warping ordinates at A and E
  double psi;               // circulating cell shear flow per unit torque; 0 outside cells
  double Sm[kDWQB_Points], Sn[kDWQB_Points];  // static moments about m and n
  double qn[kDWQB_Points], qm[kDWQB_Points];  // unit shear flows of shear forces along n and m
  int node_a, node_e;
  int prev, next;
};

// Edge of a closed cell: the chain of a cell is closed (node_b of each edge is node_a of the
// next, cyclically); its order fixes the direction of circulation. line = -1 until resolved.
struct DWQB_Cell_Edge {
  int node_a, node_b, line;
};

// Results of one solver run (cm powers). ip and i_eta_zeta are never computed and stay 0.
struct DWQB_Results {
  double A, ey, ez, Sy0, Sz0, Iy, Iz, Iyz, It, Im, In, Imn, Ip;
  double alpha, I_eta, I_zeta, I_eta_zeta;
  double max_W_eta, min_W_eta, max_W_zeta, min_W_zeta;
  double r_eta, r_zeta;
  double ym, zm;
  double q_min, q_max, tau_min, tau_max;
  double omega_min, omega_max;
  double Rsy, Rsz, CS, CM;
  double psi_min, psi_max;
  float line_psi[kDWQB_Coefficient_Lines], line_omega_a[kDWQB_Coefficient_Lines],
      line_omega_e[kDWQB_Coefficient_Lines];
  float point_qm[kDWQB_Coefficient_Lines][kDWQB_Points],
      point_qn[kDWQB_Coefficient_Lines][kDWQB_Points];
};

// Model state of the process. Invariant: the lists hold exactly the pool entries in use;
// cells 0..newest_cell have closed edge chains; number_of_cells is -1 after a failed search.
struct DWQB_Model_State {
  int error;
  int first_node, last_node, first_line, last_line;
  DWQB_Node nodes[kMax_DWQB_Nodes];
  DWQB_Line lines[kMax_DWQB_Lines];
  int newest_cell;
  int iter_cell, iter_second, iter_edge;
  DWQB_Cell_Edge cell_edges[kMax_DWQB_Cells][kMax_Cell_Edges];
  int cell_edge_count[kMax_DWQB_Cells];
  int number_of_cells;
  double cell_flow[kMax_DWQB_Cells];  // unit-torsion flow x3 of each cell
  DWQB_Results results;
};

extern DWQB_Model_State g_dwqb;

// Work table of the solver steps: the lines at each node in line-list order, as compressed
// rows over the node pool (a line from a node to itself is listed once, a line with an end
// that names no node only at its other end). Invariant: Lines_At_Nodes() gives it for the
// model as it stands; every operation that adds or removes a node or line marks it stale,
// and it is collected again on the next call.
struct DWQB_Lines_At_Nodes {
  int first[kMax_DWQB_Nodes];  // lines of node n: line[first[n] .. first[n] + count[n] - 1]
  int count[kMax_DWQB_Nodes];  // (set for the nodes of the list only)
  int line[2 * kMax_DWQB_Lines];
};
const DWQB_Lines_At_Nodes& Lines_At_Nodes();

// Seven unit stress tables, 33 entries per line: entry 3k+p is point k at position p
// (0 centre line, 1 and 2 the two faces). Stress per unit N, M_eta, M_zeta, Q_m, Q_n, T, M_omega.
struct DWQB_Stress_Coefficients {
  float N[kDWQB_Coefficient_Lines * kDWQB_Entries_Per_Line];
  float M_eta[kDWQB_Coefficient_Lines * kDWQB_Entries_Per_Line];
  float M_zeta[kDWQB_Coefficient_Lines * kDWQB_Entries_Per_Line];
  float Q_m[kDWQB_Coefficient_Lines * kDWQB_Entries_Per_Line];
  float Q_n[kDWQB_Coefficient_Lines * kDWQB_Entries_Per_Line];
  float T[kDWQB_Coefficient_Lines * kDWQB_Entries_Per_Line];
  float M_omega[kDWQB_Coefficient_Lines * kDWQB_Entries_Per_Line];
};

// Flat description of a section: node coordinates (cm) and lines by 0-based node positions.
struct DWQB_Flat_Section {
  int node_count;
  const float* y;
  const float* z;
  int line_count;
  const int* node_a;
  const int* node_e;
  const float* t;
};

// ---- model (building and emptying) ----
int Add_DWQB_Node(int number, double y, double z);
void Add_DWQB_Line(int number, int node_a_number, int node_e_number, double t);
void Delete_DWQB_Line(int line);
void Free_DWQB_Node(int node);
void Reset_DWQB();
int Count_DWQB_Nodes();
int Count_DWQB_Lines();

// ---- model check and cells ----
int Check_DWQB_Model();
void Find_DWQB_Cells();
void Start_Cell_Iteration(int i, int j);
int Next_Cell_Line(double* sign);
int Get_Line_Sign_In_Cell(int i, int line, double* sign);
void Free_Cell_Lists();
// Flows of the cell system of the nc cells of the last search through the node system of the
// walls (flexibility and the three line values by pool index); 1 done, 0 when not possible.
int Solve_Cell_Flows_By_Nodes(int nc, const double* flexibility, const double* const rhs[3],
                              double* x[3]);

// ---- section values ----
int Calc_DWQB_Area_Centroid();
void Calc_DWQB_Principal_Values();
void Calc_DWQB_Open_Shear_Flows();
void Calc_DWQB_Cell_Shear_Flows();
void Solve_Cell_System(double* F, double* b1, double* b2, double* b3, int n);
double Integrate_Line_Simpson(const DWQB_Line& line, const double f[kDWQB_Points]);
void Calc_DWQB_Shear_Centre();
void Calc_DWQB_Warping();

// ---- run, results, stresses ----
int Run_DWQB();
const char* DWQB_Error_Text(int code);
int Get_DWQB_Results(int line_number, double* omega_a, double* omega_e, double* psi, double** qm,
                     double** qn);
int Calc_DWQB_Flat_Section(const DWQB_Flat_Section& section, DWQB_Stress_Coefficients* coefficients,
                           int* thick_flag, FILE* error_file);
int Calc_Point_Stresses(const DWQB_Stress_Coefficients& c, float N, float Qm, float Qn, float T,
                        float M_eta, float M_zeta, float M_omega, float sigma[], float sigma_v[],
                        float tau[], int count);

}  // namespace thinwall
