// The beam element of the girder model, group by group: stiffness matrices, fixed-end values
// of a linearly varying line load, and the closed-form state inside an element.
//
// Groups of degrees of freedom and their components (positions 0..10 of a node):
//   flag 8     axial                 0: u
//   flag 2     lateral bending       1: v, 5: rotation (+v')
//   flag 1     vertical bending      2: w, 4: rotation (-w')
//   flag 0x10  warping torsion       3: twist phi, 6: warping psi (-phi')
//   flag 4     uniform torsion       3: twist phi
//   flag 0x20  auxiliary bending 3   7, 8 (like flag 1)
//   flag 0x40  auxiliary bending 4   9, 10 (like flag 1)
// Bending uses the exact Euler-Bernoulli polynomials, axial force and uniform torsion the bar
// solution, warping torsion the exact solution of EIw phi'''' - GIt phi'' = m (hyperbolic
// functions, lambda = sqrt(GIt / EIw)). Internal forces at a section follow the left-end
// convention: N, V, T positive as the section force on the part to the right of the cut, and
// V(x) = V0 - p x, T(x) = T0 - m x under a line load p, m in the positive load direction.
#pragma once

constexpr int kBeamComponents = 11;

constexpr int kGroupVertical = 0x01;
constexpr int kGroupLateral = 0x02;
constexpr int kGroupTorsion = 0x04;
constexpr int kGroupAxial = 0x08;
constexpr int kGroupWarping = 0x10;
constexpr int kGroupAux3 = 0x20;
constexpr int kGroupAux4 = 0x40;

// One group: its flag and its components (the second -1 for the one-DOF groups); the component
// whose line-load intensity loads it.
struct Beam_Group {
  int flag;
  int component_a;  // displacement or twist
  int component_b;  // rotation or warping; -1 for axial and uniform torsion
  int load_component;
};
// The groups in the order of assembly.
extern const Beam_Group kBeam_Groups[7];
// The group of a flag; null for an unknown flag.
const Beam_Group* Find_Beam_Group(int flag);

// The stiffness properties of one element for one group (the means of the start and end section
// values, multiplied by their modulus).
struct Element_Stiffness {
  double L;      // element length
  double stiff;  // EA, GIt (uniform torsion) or EI (bending)
  double GIt;    // warping torsion
  double EIw;    // warping torsion
  double kb;     // bedding modulus per unit length (lateral bending, warping torsion)
  double c;      // lever arm of the bedding from the shear centre
};

// The element matrix of a group: 2x2 (axial, uniform torsion) or 4x4 in the order left
// displacement, left rotation, right displacement, right rotation (warping: left phi, left psi,
// right phi, right psi). Writes K (row-major, size x size with size 2 or 4). Returns the size,
// or 0 when the element adds nothing (L <= 0; for warping also EIw <= 0 or lambda <= 0).
int Element_Matrix(int flag, const Element_Stiffness& e, double K[16]);

// Fixed-end values of a line load varying from p1 at the start to p2 at the end: the element's
// equivalent nodal loads in its DOF order (2 or 4 values, left end first). Returns the count, or
// 0 when the group adds nothing (both intensities zero, L <= 0; warping: EIw or lambda not
// positive, or the mean torque zero). Warping torsion takes the mean (p1 + p2) / 2.
int Element_Fixed_End_Values(int flag, const Element_Stiffness& e, double p1, double p2,
                             double f[4]);

// The loads of one element and load case that act on a group: line loads as (p1, p2) pairs of
// start and end intensity, point loads inside the element as (at, P): local position and value.
struct Element_Loads {
  const double* p1 = nullptr;
  const double* p2 = nullptr;
  int line_count = 0;
  const double* at = nullptr;
  const double* P = nullptr;
  int point_count = 0;
};

// The state of a group at local coordinate x from its state at the element start: disp and
// force hold the group's displacements (1 or 2) and internal forces (1 or 2) in DOF order and are
// replaced. A point load counts for the points beyond it (at < x). A group whose stiffness is
// zero keeps its values; x <= 0.001 keeps the start state.
// hyperbolic, when given, holds sinh(lambda x) and cosh(lambda x) of the warping group, formed
// once by a caller that transfers to the same x often (the same values as formed here).
void Transfer_Group_State(int flag, const Element_Stiffness& e, double x,
                          const Element_Loads& loads, double disp[2], double force[2],
                          const double* hyperbolic = nullptr);

// Fixed-end values of a point load P at local position a (0 < a < L) inside the element, in the
// order of Element_Fixed_End_Values: the end forces of the element held at both ends, from the
// closed form of the element itself (exact for every group). Returns the count, or 0 when the
// group adds nothing (P zero, L <= 0, no stiffness).
int Element_Point_Fixed_End_Values(int flag, const Element_Stiffness& e, double a, double P,
                                   double f[4]);
