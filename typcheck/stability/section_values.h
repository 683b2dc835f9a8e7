// Section values of the member of the lateral-torsional-buckling checks: one block of 32
// values from the plates of a typified section or from the record of a rolled profile.
#pragma once

#include <stddef.h>

#include "common/steel/profile_file.h"

// BDK_Section_Values: the section values of one member.
// Invariant: units cm, cm², cm³, cm⁴, cm⁶; z is the axis of symmetry, positive towards plate 1
// (the upper flange; a channel lies on its back, an angle's z is its 45° axis, so for these two
// I_y is taken about the axis across the symmetry axis and I_z about the symmetry axis). After a
// fill every entry that the shape does not set is 0; after a refused fill every entry from A
// on is 0. The plates b1 .. t3 are the input of a typified section.
struct BDK_Section_Values {
  double b1;       //  0 width of plate 1 (flange 1)
  double b2;       //  1 width of plate 2 (flange 2)
  double b3;       //  2 height of plate 3 (web)
  double t1;       //  3 thickness of plate 1
  double t2;       //  4 thickness of plate 2
  double t3;       //  5 thickness of plate 3
  double A;        //  6 area
  double A1;       //  7 area of plate 1
  double A2;       //  8 area of plate 2
  double A3;       //  9 area of plate 3
  double e_S;      // 10 centroid from the centre line of plate 1 ("e")
  double z_o;      // 11 centroid to the outer edge on the plate-1 side
  double z_u;      // 12 centroid to the opposite outer edge
  double e_w;      // 13 centre of the web from the centroid
  double e_P;      // 14 a distance of the profile record
  double z_M;      // 15 shear centre from the centroid, positive towards plate 1
  double r_y;      // 16 Wagner integral (1/I_y) ∫ z (y² + z²) dA
  double h_F;      // 17 lever arm of the flanges; height for the choice of buckling curve
  double t_w;      // 18 web thickness (I, T), twice the wall or flange thickness otherwise
  double W_y_o;    // 19 I_y / z_o
  double W_y_u;    // 20 I_y / z_u
  double W_pl_y;   // 21 plastic modulus about y
  double W_pl_z;   // 22 plastic modulus about z
  double W_y;      // 23 the smaller of W_y_o and W_y_u
  double I_z1;     // 24 share of plate 1 in I_z
  double I_z2;     // 25 share of plate 2 in I_z
  double I_z3;     // 26 share of plate 3 in I_z
  double I_y;      // 27 second moment about y
  double I_z;      // 28 second moment about z
  double I_T;      // 29 torsion constant
  double I_omega;  // 30 warping constant
  double W_z;      // 31 elastic modulus about z
};
constexpr int kBdkSectionValueCount = 32;
static_assert(sizeof(BDK_Section_Values) == kBdkSectionValueCount * sizeof(double));
static_assert(offsetof(BDK_Section_Values, W_z) == 31 * sizeof(double));

// Status of Calc_BDK_Section_Values.
constexpr int kSectionValuesRefused = 1;    // section type outside 1..7, or a shape that does
                                            // not belong to it (0, 5, other; typified: shape
                                            // differs from the type)
constexpr int kSectionValuesNotFinite = 2;  // a value came out as no finite number (division
                                            // by a zero distance, modulus or second moment)

// Calc_BDK_Section_Values: fills the block of the member's section by its shape.
//   type    in      section type 1..7 (typcheck/stability/typified_sections.h); 5 = rolled
//   shape   in      shape code 1, 2, 3, 4, 6, 7 (Get_Profile_Shape for type 5, else = type)
//   values  in      the 35 values of the profile record (read only for type 5)
//   block   in/out  for type != 5 the plates b1 .. t3 in cm on entry; all 32 entries on return
// Returns 0; kSectionValuesRefused for a type outside 1..7 or a shape that does not belong to
// it, kSectionValuesNotFinite when an entry is not a finite number. On either failure every
// entry from A on is 0 (the plates stay), so no value of an earlier section survives.
int Calc_BDK_Section_Values(int type, int shape, const float values[kProfileValueCount],
                            BDK_Section_Values* block);

// The six shape routines (type, values, block) of Calc_BDK_Section_Values; each one first
// clears every entry from A on (type 5: the plates too), then type 5 fills from the profile
// values, every other type from the plates in the block. No status: they divide as their
// formulas do, and Calc_BDK_Section_Values tests the result.
//   I-section (DIN 1025 rolled, welded doubly or singly symmetric)
void Calc_Section_Values_I(int type, const float values[kProfileValueCount],
                           BDK_Section_Values* block);
//   T-section, flange on top (plate 1), web below; b2 = t2 = 0
void Calc_Section_Values_T(int type, const float values[kProfileValueCount],
                           BDK_Section_Values* block);
//   channel lying on its back, two equal flanges (plates 1, 2) and the web (plate 3)
void Calc_Section_Values_U(int type, const float values[kProfileValueCount],
                           BDK_Section_Values* block);
//   equal-leg angle, leg length b1 and thickness t1
void Calc_Section_Values_L(int type, const float values[kProfileValueCount],
                           BDK_Section_Values* block);
//   round tube, outer diameter b1 and wall thickness t1
void Calc_Section_Values_Tube(int type, const float values[kProfileValueCount],
                              BDK_Section_Values* block);
//   rectangular hollow section, height b1, width b2, wall thickness t1
void Calc_Section_Values_MSH(int type, const float values[kProfileValueCount],
                             BDK_Section_Values* block);

// Calc_Section_Term: twelve times the integral of z (y² + z²) per unit area along a straight
// plate from (y1, z1) to (y2, z2), cm: T = (3 z1² + 3 z2² + (y1 + y2)²)(z1 + z2)
// + 2 (y1² z1 + y2² z2). A plate of area A adds A T / 12 to the Wagner integral ∫ z (y² + z²) dA.
// Writes *T.
void Calc_Section_Term(double y1, double y2, double z1, double z2, double* T);

// Calc_Plastic_Modulus_Mono_I: plastic modulus W_pl,y (cm³) of a welded I whose equal-area axis
// lies in a flange (one flange holds more than half the area). Plates in cm as in the block.
// Writes *W when a flange holds more than half of A1 + A2 + A3, else leaves it unchanged.
void Calc_Plastic_Modulus_Mono_I(double b1, double b2, double b3, double t1, double t2,
                                 double t3, double* W);

// Calc_Section_Part_T: the same for a welded T whose flange holds more than half the area.
// Writes *W then, else leaves it unchanged.
void Calc_Section_Part_T(double b1, double b3, double t1, double t3, double* W);
