// The beam finite-element model of the girder: a chain of nodes along the axis, each owning the
// element to its right, with section values, spring or rigid supports, point and line loads in
// numbered load cases; assembly into a symmetric band matrix, its factorisation, the solution
// for all load cases at once, and the displacements and internal forces at the result points
// and the reactions at the supported nodes.
//
// There is one model at a time, in module state; New_Beam_Model discards the previous one.
// Values are double precision in the caller's units (the girder program: m, kN, kNm).
//
// Factor once, solve many: the factorisation of the stiffness matrix is kept with the model. It
// stays valid while no node is added and no section or spring changes; Clear_Beam_Loads removes
// every load but keeps it, so that a caller that puts its loads on existing nodes solves each
// further set of loads with one back-substitution (Solve_Beam_Model, or Factor_Beam_Model and
// Solve_Beam_Loads as two calls).
//
// Calling order: New_Beam_Model; Set_Beam_Section for every element range, Set_Beam_Node_Springs,
// Add_Beam_Point_Load, Add_Beam_Line_Load in any order; Solve_Beam_Model; the getters. The
// result tables belong to the model and stay valid until the next solve, a change of the loads,
// New_Beam_Model or Free_Beam_Model.
#pragma once

#include <vector>

#include "cranebeam/beam/beam_element.h"

constexpr int kMaxBeamLoadCases = 500;
constexpr int kBeamInactiveComponent = 99999;
// The longest beam the node grid (thousandths of the length unit in an int) holds with room to
// spare; places beyond it lie outside every beam.
constexpr double kMaxBeamLength = 1.0e6;

// The section of a range of the beam. Invariant: all zero after Clear_Beam_Section_Input.
struct Beam_Section_Input {
  double x0, x1;  // the range
  double E;
  double E3;  // modulus of auxiliary group 0x20
  double E4;  // modulus of auxiliary group 0x40
  double G;
  double A0, I1_0, I2_0, It0;  // at x0
  double A1, I1_1, I2_1, It1;  // at x1
  double Iw0, Iw1;
  double I3_0, I3_1;  // inertia of group 0x20
  double I4_0, I4_1;  // inertia of group 0x40
  double kb;          // bedding modulus
  double c;           // lever arm of the bedding from the shear centre
};

void Clear_Beam_Section_Input(Beam_Section_Input* input);

// Frees any previous model and creates one over [0, length] with the DOF groups of flags (4 is
// dropped when 0x10 is given), without sections, springs or loads. Returns the number of DOFs
// per node.
int New_Beam_Model(int flags, double length);

// The DOF index of a component position within a node, or kBeamInactiveComponent.
int Beam_Component_DOF(int component);

// Gives every element from x0 to x1 the section (values interpolated linearly along the range);
// inserts nodes at x0 and x1. Nothing happens when x0 or x1 lies outside the beam.
void Set_Beam_Section(const Beam_Section_Input* input);

// Replaces the eleven spring values of the node at x (inserted when needed): > 0 a spring added
// to the diagonal, < 0 a rigid support, 0 free. Nothing happens outside the beam.
void Set_Beam_Node_Springs(double x, const double springs[kBeamComponents]);

// Appends a point load (eleven values by component) at the node at x in load case id. Returns
// 1; 0 when x lies outside the beam; -1 when the id is 0 or the 501st.
int Add_Beam_Point_Load(int id, double x, const double values[kBeamComponents]);

// A point load that leaves the nodes as they are, so that the factorisation stays valid for a
// load that moves along the beam: inside an element (more than one grid unit from its ends) it
// enters through the element's exact fixed-end values and the closed form of the element, with
// the same results as a node at x. Loads with a moment or bimoment (components 4, 5, 6, 8, 10)
// and loads within one grid unit of a node go to the node (Add_Beam_Point_Load). Returns as
// Add_Beam_Point_Load.
int Add_Beam_Element_Point_Load(int id, double x, const double values[kBeamComponents]);

// Appends a line load from x0 to x1 (x0 < x1), varying linearly from values0 to values1, split
// over the elements between. Ignored when |x1 - x0| < 0.001, an end lies outside the beam or the
// id cannot be registered.
void Add_Beam_Line_Load(int id, double x0, double x1, const double values0[kBeamComponents],
                        const double values1[kBeamComponents]);

// Removes every load of the model; the load-case list, the sections, springs and the
// factorisation stay.
void Clear_Beam_Loads();
// Removes the point loads and keeps the line loads (with all Clear_Beam_Loads keeps): for a
// caller that puts the same line loads on first in every set, so that a set after it holds the
// same loads in the same order as one built from nothing.
void Clear_Beam_Point_Loads();
// Changes whenever the line loads of the model may have changed (a line load added, the loads
// cleared, an element split, a new or freed model), so that such a caller can tell that its
// line loads still stand as it put them on.
long Beam_Line_Load_Stamp();

// Assembles and factors the stiffness matrix (Gauss elimination on the upper band without
// pivoting). An equation whose diagonal is exactly zero after assembly (a rigid support, or a
// DOF that nothing stiffens) is left out with the value 0. Returns 1 when factored; 0 when an
// element has no section, the band cannot be allocated, or a pivot falls below 1e-12 of its
// assembled diagonal (a kinematic system: no results).
int Factor_Beam_Model();

// Solves the loads of the factored model for the point results (step: result-point spacing;
// every element gets at least its two ends) and the support results. The start states of the
// elements and the result tables are formed when a getter first reads them, so that a caller
// pays only for what it reads. Returns 1, or 0 when the model is not factored.
int Solve_Beam_Loads(double step);

// Factor_Beam_Model when the factorisation is not current, then Solve_Beam_Loads (step). The
// subdivision count is accepted for the calling convention; elements are never cut (the girder
// program gives constant sections). Returns 1 solved, 0 not.
int Solve_Beam_Model(int subdivision, double step);

// The result tables of the last solve. Point values lie at values[(case x points + point) x per]
// with per = 2n: n displacements in DOF order, then the n internal forces paired with them
// (flags 27: u, v, w, phi, rot1, rot2, psi, N, Vy, Vz, Mx, My, Mz, Mw). Each node inside the beam
// stands twice, as the end of the element to its left and the start of the one to its right.
// Support values: the same layout for the nodes with a non-zero spring in an active component,
// with the reactions in place of the internal forces (the support's force on the beam, in the
// direction of the component: the reactions and the loads sum to zero). Return 1 when results
// exist, else 0 (the outputs then 0 and null).
int Get_Beam_Point_Results(const double** x, const double** values, int* points, int* load_cases,
                           int* per_point);
int Get_Beam_Support_Results(const double** x, const double** values, int* nodes,
                             int* load_cases, int* per_node);

// The places of the result points of the last solve alone (as Get_Beam_Point_Results gives
// them), and the 2n values of one point and load case index (the same values as in the table):
// for a caller that reads a few points. Return 1, or 0 without results (outputs 0 and null;
// out untouched, also for a point or load case outside the table).
int Get_Beam_Point_Places(const double** x, int* points);
int Get_Beam_Point_Values(int point, int load_case, double* out);

// The 2n values (displacements, then internal forces) of load case index load_case at x of the
// last solve, from the closed form of the element that holds x (at a node: the element to the
// left; x is taken into the beam). Returns 1, or 0 without results (out untouched).
int Get_Beam_State_At(double x, int load_case, double* out);

// The equation system of the last load solve, for comparison with another solver: the
// stiffness band as assembled, before the elimination (row i, column j >= i at
// i x bandwidth + j - i; read as columns, the lower band of LAPACK's storage with leading
// dimension bandwidth), and the assembled right-hand sides (equation i, load case c at
// i x load cases + c). A held equation has a zero diagonal: its row and column take no part in
// the system, and its value is 0. Returns 1, or 0 without a solve (the outputs then untouched).
int Copy_Beam_Equation_System(std::vector<double>* band, std::vector<double>* rhs,
                              int* equations, int* bandwidth, int* load_cases);

// How often the model's stiffness matrix has been factored since the program started.
long Beam_Factorisation_Count();
// How many load cases have been back-substituted on the factored band since the start.
long Beam_Back_Substitution_Count();
// 1 while the factorisation matches the model, else 0.
int Beam_Model_Is_Factored();

// Frees every part of the model; safe on an empty model.
void Free_Beam_Model();

// Shows the message box of memory trouble and ends the program with exit code 0 (exit
// handlers run, nothing is saved).
[[noreturn]] void Abort_Beam_Out_Of_Memory();
