// Extended thin-walled section solver of the section engine: one process-wide model of nodes
// and straight wall lines of constant thickness, analysed in one run into the 48 section
// values of DWQB_Results (area, centroid, second moments and principal values, torsion with
// closed cells, unit shear flows, shear factors, shear centre, warping ordinates, constants
// and shear flows, plastic values) and the straight plate parts of the walls.
//
// No units of its own: values come out in the units of the coordinates and thicknesses given
// (the section engine uses cm). Calling order: Reset_DWQB_Model_Results, Insert_DWQB_Node for
// all nodes, Add_DWQB_Line for all lines, optionally given values and flags, optionally
// Transform_DWQB_Nodes, Run_DWQB_Full_Analysis, then the getters. Nothing is re-entrant.
//
// Nodes and lines live in fixed pools of kMax_Section_Nodes and kMax_Section_Lines entries,
// linked in insertion order; a full pool records model error 7. The model check, the cell
// search, the integral over the thickness and the cell-system solution are the ones of the
// thin-walled proof types (typcheck/thinwall/solver/wall_network.h).
#pragma once

namespace sections {

constexpr int kMax_Section_Nodes = 100;
constexpr int kMax_Section_Lines = 100;
constexpr int kMax_Section_Cells = 99;
constexpr int kMax_Cell_Links = 50;  // parents or children of one search entry
constexpr int kDWQB_Points = 11;     // points s = 0, 0.1, ..., 1.0 of a line, 0 at node A

// Model error codes (DWQB_Model_Error, 0 = none).
constexpr int kDWQB_No_Nodes_Or_Lines = 1;
constexpr int kDWQB_Zero_Length = 2;
constexpr int kDWQB_Zero_Thickness = 3;
constexpr int kDWQB_Not_Connected = 4;
constexpr int kDWQB_Too_Narrow = 5;      // recorded; the run completes
constexpr int kDWQB_Missing_Node = 6;
constexpr int kDWQB_Pool_Full = 7;       // more nodes or lines than the pools hold
constexpr int kDWQB_Cells_Beyond_Limits = 8;  // more than 99 cells or 50 links at a node

// Given-value flags (DWQB_Given_Flags).
constexpr int kDWQB_Given_Thick_Wall = 0x01;
constexpr int kDWQB_Given_Basic = 0x02;
constexpr int kDWQB_Given_It = 0x04;
constexpr int kDWQB_Given_Cm = 0x08;
constexpr int kDWQB_Given_Plastic = 0x10;

// One node. Invariant while in the list: line_count = line ends bound to it; work fields are
// 0 when inserted.
struct DWQB_Node {
  int number;
  int line_count;
  int mark;
  double y, z;
  double u, v;          // principal coordinates, later y - y_m and z - z_m
  double moment_sum_1;  // carried integral of z dA
  double moment_sum_2;  // carried integral of y dA; warping ordinate while propagating
  double sectorial_sum;
  DWQB_Node* previous;
  DWQB_Node* next;
  int in_use;
  int position;  // 0-based place in the list, set at the start of a run
};

// One wall line. Invariant: node_a and node_e are nodes of the list or null while unbound
// (then model error 6 stands); every array runs from node A (index 0) to node E (index 10).
struct DWQB_Line {
  int number;
  int plate_flag_a, plate_flag_e;
  int mark;
  int first_line_index, last_line_index, support_type;
  double t;
  double part_mean_thickness, part_length;
  double l, area;
  double omega_a, omega_e;
  double q_torsion;
  double S_y_line[kDWQB_Points], S_z_line[kDWQB_Points], S_omega_line[kDWQB_Points];
  double q_vz[kDWQB_Points], q_vy[kDWQB_Points], q_omega[kDWQB_Points];
  DWQB_Node* node_a;
  DWQB_Node* node_e;
  DWQB_Line* previous;
  DWQB_Line* next;
  int in_use;
  int position;
};

// The 48 results of a run, in this order; a value whose step is skipped keeps what it held
// (the given value, or 0 after Reset_DWQB_Model_Results). u, v along principal axes 1, 2.
struct DWQB_Results {
  double A, ys, zs, Sz0, Sy0, Iy0, Iz0, Iyz0, It, Iy, Iz, Iyz, alpha, I1, I2;
  double W1_pos, W1_neg, W2_pos, W2_neg, r1, r2, ym, zm, ip2, r_omega;
  double A_zw, A_yw, Iw_S, Cm, y_pl, z_pl, kappa_y, kappa_z, Wpl_y, Wpl_z;
  double omega_min, omega_max, qT_min, qT_max, q_min, q_max, tau_min, tau_max;
  double ymin, ymax, zmin, zmax, t_max;
};
static_assert(sizeof(DWQB_Results) == 48 * sizeof(double));

// Flat copy of a model, 100 nodes and 100 lines. Line node A/E hold 0-based node positions
// when the file reader or the shape generator fill them, node numbers after the export.
struct Flat_Section_Arrays {
  char name[28];
  int identifiers[3];
  int line_count, node_count;
  int node_numbers[100];
  int line_numbers[100];
  int line_node_a[100], line_node_e[100];
  float node_y[100], node_z[100];
  float line_t[100];
};

// Work values a run leaves between its steps (model area and centroid, thin-wall centroid
// moments, computed It and Cm, the torsional flow psi of every cell).
struct DWQB_Work_Values {
  int thick_wall;
  int given_flags;
  double A_m, y_m, z_m;
  double Iy_t, Iz_t, Iyz_t;
  double It_c, Cm_c;
  double psi[kMax_Section_Cells];
};

// Solver globals (module state).
extern int DWQB_Model_Error;
extern int DWQB_Thick_Wall_Request;
extern int DWQB_Given_Flags;
extern int DWQB_Cell_Count;  // cells of the last search; -1 failed, -3 beyond the limits
extern DWQB_Results g_DWQB_Results;
extern Flat_Section_Arrays g_Flat_Section_Arrays;
extern DWQB_Work_Values g_DWQB_Work;

// ---- building and resetting ----
// Empties the model and sets every result, flag and flat field to its start value.
void Reset_DWQB_Model_Results();
// Removes every line and node; DWQB_Model_Error = 0.
void Reset_DWQB_Model();
// Appends node `number` at (y, z); numbers need not be unique. A full pool sets error 7.
void Insert_DWQB_Node(int number, double y, double z);
// Appends a line of thickness t bound to every node of each number (the last match is the
// end); an unbound end sets error 6, a full pool error 7.
void Add_DWQB_Line(int number, int node_a_number, int node_e_number, double t);
// Removes a line, freeing each end node whose line count drops to 0.
void Remove_DWQB_Line(DWQB_Line* line);
// A zeroed record appended to its list, or null (and error 7) when the pool is full.
DWQB_Node* Alloc_DWQB_Node();
DWQB_Line* Alloc_DWQB_Line();
void Unlink_DWQB_Node(DWQB_Node* node);
DWQB_Node* First_DWQB_Node();
DWQB_Line* First_DWQB_Line();

// Adds line (number, node_a, node_e, t) with Add_DWQB_Line and records at index number - 1 of
// the caller's arrays the 0-based positions node_a - 1, node_e - 1 and t. Returns 0. A line
// number outside 1..100 adds the line but records nothing (the arrays hold 100 entries).
int Add_DWQB_Line_Indexed(int* positions_a, int* positions_e, float* thicknesses, int number,
                          int node_a, int node_e, double t);

// ---- run ----
// Runs the analysis in the order: check, cell search, area, inertia, static moments, torsion
// and cell flows, shear factors, shear centre, warping values, sectorial moments, warping
// shear flows, free cells, plastic values, plate parts. Returns 0 after a complete run (also
// with error 5 recorded), else the model error 1 to 4, 6, 7 or 8 that stopped it.
int Run_DWQB_Full_Analysis();
// 1 valid, 0 invalid with DWQB_Model_Error set (an earlier error stands).
int Check_DWQB_Full_Model();

// Steps of the run (callable one by one in this order after a passing check).
int Find_DWQB_Cell_Loops();  // 0, or kDWQB_Cells_Beyond_Limits
int Calc_DWQB_Area_Values();  // number of lines
void Calc_DWQB_Inertia_Values();
void Calc_DWQB_Line_Rectangle_Inertia(double yA, double yE, double zA, double zE, double t,
                                      double* J_zz, double* J_yy, double* J_yz);
void Calc_DWQB_Static_Moments();
void Calc_DWQB_Torsion_And_Cell_Flows();
void Calc_DWQB_Shear_Factors();
void Calc_DWQB_Shear_Centre_Values();
void Calc_DWQB_Warping_Values();
void Calc_DWQB_Sectorial_Moments();
void Calc_DWQB_Warping_Shear_Flows();
void Free_DWQB_Cells();
void Calc_DWQB_Plastic_Values();
void Calc_DWQB_Plate_Parts();
DWQB_Line* Find_DWQB_Collinear_Line(const DWQB_Line* reference, const DWQB_Line* pass_over,
                                    const DWQB_Node* node);

// Cell iteration of the last search (valid between the search and Free_DWQB_Cells): i cell
// from 1, j = 0 all its lines, else the lines shared with cell j. Next returns null at the end.
void Start_DWQB_Cell_Iteration(int i, int j);
DWQB_Line* Next_DWQB_Cell_Line(double* sign);
int Get_DWQB_Line_Sign_In_Cell(int cell, const DWQB_Line* line, double* sign);  // cell from 0

// Integrals along a line by Simpson's rule over its 11 points: of f/t, and of f squared.
double Integrate_DWQB_Line_Over_Thickness(const DWQB_Line* line, const double f[kDWQB_Points]);
double Integrate_DWQB_Line_Square(const DWQB_Line* line, const double f[kDWQB_Points]);
// Gauss elimination without pivoting of the n x n matrix for count (1 to 3) right sides.
void Solve_DWQB_Equations(double* matrix, double* rhs1, double* rhs2, double* rhs3, int n,
                          int count);

// ---- reading ----
int Transform_DWQB_Nodes(double dy, double dz, double angle);
int Get_DWQB_Extent(double* ymin, double* zmin, double* ymax, double* zmax);
int Get_DWQB_Plate_Part(int line_number, int* support_type, int* first_line_index,
                        int* plate_flag_a, int* last_line_index, int* plate_flag_e,
                        double* part_length, double* part_mean_thickness);
int Get_DWQB_Line_Results(int line_number, double* omega_a, double* omega_e, double* q_torsion,
                          const double** q_vy, const double** q_vz, const double** q_omega);
int Get_DWQB_Line_Static_Moments(int line_number, const double** S_z_line,
                                 const double** S_y_line);
// 0 copied, 1 when more than 100 nodes or lines (the counts say what was copied).
int Export_DWQB_Flat_Model();

}  // namespace sections
