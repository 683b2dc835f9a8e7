/*
 * Fills one block of section values, either from a rolled profile's record or from plate
 * dimensions. Calc_BDK_Section_Values checks type and shape, hands the block to the routine of the
 * shape and then scans the result. A shape routine takes its dimensions, clears the block, fills
 * it from one of the two sources and ends with values common to both. The routines divide without
 * testing the divisor, so a degenerate section shows up as an infinity or NaN that the final scan
 * turns into a status; a direct call of a routine gives no such signal.
 */
#include "typcheck/stability/section_values.h"

#include <math.h>

#include "typcheck/stability/typified_sections.h"

namespace {

// The block as its 32 entries, in the order of the record.
double* Entries(BDK_Section_Values* block) { return &block->b1; }

// Clears every entry from A on; the plates too unless keep_plates.
void Clear_Block(BDK_Section_Values* block, bool keep_plates) {
  // Walking from b1 by index relies on the block being 32 doubles without gaps, which the header
  // asserts. Index 6 is A, the first entry after the six plate dimensions, so a new member or
  // another order of members shifts this limit.
  double* entry = Entries(block);
  for (int i = keep_plates ? 6 : 0; i < kBdkSectionValueCount; ++i) entry[i] = 0.0;
}

// Elastic moduli about y from the edge distances: W = |I_y / z|, W_y the smaller.
void Set_Elastic_Moduli_Y(BDK_Section_Values* b) {
  // Needs I_y, z_o and z_u in place. A zero distance leaves an infinity or NaN in W_y_o or W_y_u
  // even where fmin drops it from W_y, so the final scan still finds it.
  b->W_y_o = fabs(b->I_y / b->z_o);
  b->W_y_u = fabs(b->I_y / b->z_u);
  b->W_y = fmin(b->W_y_o, b->W_y_u);
}

// Wagner integral of the plates: Σ A_i T_i / (12 I_y), T_i by Calc_Section_Term.
struct Plate_Line {
  double area, y1, y2, z1, z2;
};
// I_y must be set before the call. The z values of the plates count from the centroid, positive
// towards plate 1, since the integral is taken about that point.
double Wagner_Integral(const Plate_Line* plates, int count, double I_y) {
  double sum = 0.0;
  for (int i = 0; i < count; ++i) {
    double T = 0.0;
    Calc_Section_Term(plates[i].y1, plates[i].y2, plates[i].z1, plates[i].z2, &T);
    sum += plates[i].area * T;
  }
  return sum / (12.0 * I_y);
}

// Torsion constant of open thin plates: (1/3) Σ A_i d_i², d_i the thickness (or, for I
// sections, the smaller plate dimension).
double Open_Torsion_Constant(double A1, double d1, double A2, double d2, double A3, double d3) {
  return (A1 * d1 * d1 + A2 * d2 * d2 + A3 * d3 * d3) / 3.0;
}

double Pi() { return 4.0 * atan(1.0); }

bool Is_Rolled(int type) { return type == kSectionRolled; }

}  // namespace

// For a level plate of width b at height z the sum reduces to 12 z³ + b² z. With b = 12 and z = 10
// this is 13440, and a twelfth of it, 1120, is z³ = 1000 plus z b²/12 = 120. An upright plate at y
// = 0 centred on the centroid gives 0.
void Calc_Section_Term(double y1, double y2, double z1, double z2, double* T) {
  *T = (3.0 * z1 * z1 + 3.0 * z2 * z2 + (y1 + y2) * (y1 + y2)) * (z1 + z2) +
       2.0 * (y1 * y1 * z1 + y2 * y2 * z2);
}

void Calc_Plastic_Modulus_Mono_I(double b1, double b2, double b3, double t1, double t2,
                                 double t3, double* W) {
  // W is half the area times the distance between the centroids of the two halves. Example:
  // flanges 20 x 2 and 10 x 1, web 10 x 1 give areas 40, 10, 10, so v = 30, d = 0.5 and H = 13.
  // The centroids lie 5.917 from the lower face and 0.75 from the upper one, the lever arm is
  // 6.333 and W = 190.
  const double A1 = b1 * t1, A2 = b2 * t2, A3 = b3 * t3;
  const double v = (A1 + A2 + A3) / 2.0;
  const double H = b3 + t1 + t2;
  // The equal-area axis lies in the flange that holds more than half the area, at depth
  // t - d from its outer face; each half's centroid is taken from the other flange's face.
  if (A1 > v) {
    const double d = (A1 - v) / b1;
    *W = v * (H - (A3 * (t2 + b3 / 2.0) + A2 * t2 / 2.0 + (t2 + b3 + d / 2.0) * (A1 - v)) / v -
              (t1 - d) / 2.0);
  } else if (A2 > v) {
    const double d = (A2 - v) / b2;
    *W = v * (H - (A3 * (t1 + b3 / 2.0) + A1 * t1 / 2.0 + (t1 + b3 + d / 2.0) * (A2 - v)) / v -
              (t2 - d) / 2.0);
  }
}

void Calc_Section_Part_T(double b1, double b3, double t1, double t3, double* W) {
  const double A1 = b1 * t1, A3 = b3 * t3;
  const double v = (A1 + A3) / 2.0;
  // d is the slice of the flange that belongs to the web's half of the area. That half has its
  // centroid measured from the foot of the web, the remaining flange part from the top face.
  if (A1 > v) {
    const double d = (A1 - v) / b1;
    *W = v * (b3 + t1 - ((A1 - v) * (b3 + d / 2.0) + A3 * b3 / 2.0) / v - (t1 - d) / 2.0);
  }
}

void Calc_Section_Values_I(int type, const float values[kProfileValueCount],
                           BDK_Section_Values* b) {
  // The plates of a welded section are its input and must survive the clearing; a rolled section
  // gets them from the record below.
  Clear_Block(b, !Is_Rolled(type));
  if (Is_Rolled(type)) {
    // 1. rolled: plates from the profile's dimensions, the rest from its record
    const double h = values[kPvHeight], w = values[kPvWidth];
    const double s = values[kPvWebThickness], t = values[kPvFlangeThickness];
    b->b1 = b->b2 = w;
    b->t1 = b->t2 = t;
    b->b3 = h - 2.0 * t;
    b->t3 = s;
    b->A = values[kPvArea];
    b->A1 = b->A2 = w * t;
    b->A3 = b->b3 * s;
    b->e_S = (h - t) / 2.0;
    b->z_o = b->z_u = values[kPvI1] / values[kPvW1Lower];
    b->e_w = 0.0;
    b->e_P = values[kPvCentroidFromTop];
    b->z_M = 0.0;
    b->h_F = h - t;
    b->I_z1 = b->I_z2 = t * w * w * w / 12.0;
    b->I_z3 = b->b3 * s * s * s / 12.0;
    b->I_y = values[kPvI1];
    b->I_z = values[kPvI2];
    b->W_pl_y = values[kPvWplY];
    b->W_pl_z = values[kPvWplZ];
    b->I_omega = values[kPvIw];
    b->W_z = values[kPvW2Right];
    b->I_T = values[kPvIt];
  } else {
    // 2. welded: from the three plates
    const double b1 = b->b1, b2 = b->b2, b3 = b->b3, t1 = b->t1, t2 = b->t2, t3 = b->t3;
    b->A1 = b1 * t1;
    b->A2 = b2 * t2;
    b->A3 = b3 * t3;
    b->A = b->A1 + b->A2 + b->A3;
    b->h_F = (t1 + t2) / 2.0 + b3;
    // Area moments about the centre line of plate 1, where plate 1 itself has no lever arm. The
    // later distances and I_y build on this value.
    b->e_S = (b->h_F * b->A2 + (b3 + t1) / 2.0 * b->A3) / b->A;
    b->z_o = t1 / 2.0 + b->e_S;
    b->z_u = t1 + b3 + t2 - b->z_o;
    // Positive when the centroid lies nearer to plate 1 than the middle of the web does.
    b->e_w = (b3 + t1) / 2.0 - b->e_S;
    b->I_z1 = t1 * b1 * b1 * b1 / 12.0;
    b->I_z2 = t2 * b2 * b2 * b2 / 12.0;
    b->I_z3 = b3 * t3 * t3 * t3 / 12.0;
    b->I_z = b->I_z1 + b->I_z2 + b->I_z3;
    // Each plate's own second moment plus its area times the squared distance of its centre from
    // the centroid.
    b->I_y = b1 * t1 * t1 * t1 / 12.0 + b2 * t2 * t2 * t2 / 12.0 + t3 * b3 * b3 * b3 / 12.0 +
             b->A1 * b->e_S * b->e_S + b->A2 * (b->h_F - b->e_S) * (b->h_F - b->e_S) +
             b->A3 * b->e_w * b->e_w;
    // Zero for equal flanges, where e_S is half of h_F; otherwise the shear centre moves towards
    // the flange that is stiffer about z.
    b->z_M = (b->I_z1 * b->e_S - b->I_z2 * (b->h_F - b->e_S)) / b->I_z;
    // Takes the flanges alone as resisting warping; for two equal flanges this becomes I_z1 h_F² /
    // 2.
    b->I_omega = b->I_z1 * b->I_z2 * b->h_F * b->h_F / (b->I_z1 + b->I_z2);
    // The wider flange has the farther edge and therefore gives the smaller modulus.
    b->W_z = fmin(2.0 * b->I_z / b1, 2.0 * b->I_z / b2);
    b->W_pl_z = (b1 * b1 * t1 + b2 * b2 * t2) / 4.0;
    // q: depth of the equal-area axis below the top of the web, as a part of b3
    const double q = (1.0 - (b->A1 - b->A2) / b->A3) / 2.0;
    if (q >= 0.0 && q <= 1.0) {
      b->W_pl_y = (b->A2 * (1.0 - q) + b->A1 * q) * b3 + b->A1 * t1 / 2.0 + b->A2 * t2 / 2.0 +
                  (q * q + (1.0 - q) * (1.0 - q)) * t3 * b3 * b3 / 2.0;
    } else {
      // This call writes nothing when neither flange holds more than half the area; W_pl_y then
      // keeps the 0 from the clearing.
      Calc_Plastic_Modulus_Mono_I(b1, b2, b3, t1, t2, t3, &b->W_pl_y);
    }
  }
  // 3. both: torsion constant of the plates when none is given, moduli, Wagner integral
  if (!Is_Rolled(type) || !(b->I_T > 0.001)) {
    b->I_T = Open_Torsion_Constant(b->A1, fmin(b->b1, b->t1), b->A2, fmin(b->b2, b->t2), b->A3,
                                   fmin(b->b3, b->t3));
  }
  b->t_w = b->t3;
  Set_Elastic_Moduli_Y(b);
  // Signed heights of the two flange centre lines. With equal flanges z2 = -z1, so the flange
  // terms cancel, the web term is 0 and r_y becomes 0.
  const double z1 = b->e_S, z2 = b->e_S - b->h_F;
  const Plate_Line plates[] = {{b->A1, -b->b1 / 2.0, b->b1 / 2.0, z1, z1},
                               {b->A2, -b->b2 / 2.0, b->b2 / 2.0, z2, z2},
                               {b->A3, 0.0, 0.0, z2, z1}};
  b->r_y = Wagner_Integral(plates, 3, b->I_y);
}

void Calc_Section_Values_T(int type, const float values[kProfileValueCount],
                           BDK_Section_Values* b) {
  Clear_Block(b, !Is_Rolled(type));
  // Clear_Block keeps all six plates of a welded section, so whatever the caller left in plate 2
  // has to be removed here.
  b->b2 = b->t2 = 0.0;
  if (Is_Rolled(type)) {
    // 1. rolled
    const double h = values[kPvHeight], w = values[kPvWidth];
    const double s = values[kPvWebThickness], t = values[kPvFlangeThickness];
    b->b1 = w;
    b->t1 = t;
    b->b3 = h - t;
    b->t3 = s;
    b->A = values[kPvArea];
    b->A1 = w * t;
    b->A3 = (h - t) * s;
    b->e_P = values[kPvCentroidFromTop];
    // The record's distance is used as measured from the foot of the web, hence the subtraction
    // from h - t/2. The shear centre lies where the centre lines of flange and web meet, so z_M
    // equals e_S.
    b->e_S = b->z_M = h - t / 2.0 - b->e_P;
    // The record's lower modulus belongs to the flange side here and the upper one to the foot of
    // the web, matching the direction in which e_P is measured.
    b->z_o = values[kPvI1] / values[kPvW1Lower];
    b->z_u = values[kPvI1] / values[kPvW1Upper];
    b->h_F = h - t / 2.0;
    b->I_y = values[kPvI1];
    b->I_z = values[kPvI2];
    b->W_pl_z = values[kPvWplZ];
    b->W_z = values[kPvW2Right];
    b->I_T = values[kPvIt];
    // The I-section equation with A2 = 0. For positive areas q cannot exceed 0.5, so a lower limit
    // is enough.
    const double q = (1.0 - b->A1 / b->A3) / 2.0;
    if (q >= 0.0) {
      b->W_pl_y = ((1.0 - q) * (1.0 - q) + q * q) * s * (h - t) * (h - t) / 2.0 +
                  (h - t) * q * b->A1 + b->A1 * t / 2.0;
    } else {
      // Equal-area axis in the flange: half the area times a lever arm of (h - t/2) / 2.
      b->W_pl_y = b->A * (h - t / 2.0) / 4.0;
    }
  } else {
    // 2. welded: flange and web
    const double b1 = b->b1, b3 = b->b3, t1 = b->t1, t3 = b->t3;
    b->A1 = b1 * t1;
    b->A3 = b3 * t3;
    b->A = b->A1 + b->A3;
    b->e_S = b->z_M = ((b3 + t1) / 2.0 * b->A3) / b->A;
    b->z_o = t1 / 2.0 + b->e_S;
    b->z_u = b3 + t1 - b->z_o;
    b->e_w = (b3 + t1) / 2.0 - b->e_S;
    // Reaches from the flange's centre line to the foot of the web, so e_S - h_F below is the
    // signed height of that foot.
    b->h_F = b3 + t1 / 2.0;
    b->I_z1 = t1 * b1 * b1 * b1 / 12.0;
    b->I_z3 = b3 * t3 * t3 * t3 / 12.0;
    b->I_z = b->I_z1 + b->I_z3;
    b->I_y = b1 * t1 * t1 * t1 / 12.0 + t3 * b3 * b3 * b3 / 12.0 + b->A1 * b->e_S * b->e_S +
             b->A3 * b->e_w * b->e_w;
    const double q = (1.0 - b->A1 / b->A3) / 2.0;
    if (q >= 0.0 && q <= 1.0) {
      b->W_pl_y = ((1.0 - q) * (1.0 - q) + q * q) * t3 * b3 * b3 / 2.0 + b->A1 * t1 / 2.0 +
                  q * b->A1 * b3;
    } else {
      Calc_Section_Part_T(b1, b3, t1, t3, &b->W_pl_y);
    }
  }
  // 3. both
  if (!Is_Rolled(type) || !(b->I_T > 0.0)) {
    b->I_T = Open_Torsion_Constant(b->A1, b->t1, 0.0, 0.0, b->A3, b->t3);
  }
  // I_omega stays 0 in both branches: flange and web meet in one line, and such a thin-walled
  // section has no warping stiffness about it.
  b->t_w = b->t3;
  Set_Elastic_Moduli_Y(b);
  const Plate_Line plates[] = {{b->A1, -b->b1 / 2.0, b->b1 / 2.0, b->e_S, b->e_S},
                               {b->A3, 0.0, 0.0, b->e_S - b->h_F, b->e_S}};
  b->r_y = Wagner_Integral(plates, 2, b->I_y);
}

void Calc_Section_Values_U(int type, const float values[kProfileValueCount],
                           BDK_Section_Values* b) {
  Clear_Block(b, !Is_Rolled(type));
  if (Is_Rolled(type)) {
    // 1. rolled: the flanges reach from the inner face of the web
    const double h = values[kPvHeight], w = values[kPvWidth];
    const double s = values[kPvWebThickness], t = values[kPvFlangeThickness];
    // The web takes the full height h and the flanges begin at its inner face, so the corners are
    // not counted twice.
    b->b1 = b->b2 = w - s;
    b->t1 = b->t2 = t;
    b->b3 = h;
    b->t3 = s;
    b->A = values[kPvArea];
    b->A1 = b->A2 = b->b1 * t;
    b->A3 = h * s;
    b->e_P = values[kPvCentroidFromRight];
    b->e_S = b->e_P - s / 2.0;
    b->z_o = b->z_u = values[kPvI2] / values[kPvW2Left];
    b->I_z1 = b->b1 * t * (h - t) * (h - t) / 4.0 + b->b1 * t * t * t / 12.0;
    // The axes change places against the record: its second axis supplies I_y and its first I_z.
    // The moduli below must follow the same exchange.
    b->I_y = values[kPvI2];
    b->I_z = values[kPvI1];
    b->W_pl_y = values[kPvWplZ];
    b->W_pl_z = values[kPvWplY2];
    b->I_omega = values[kPvIw];
    b->W_z = values[kPvW1Lower];
    b->I_T = values[kPvIt];
  } else {
    // 2. welded
    const double b1 = b->b1, b3 = b->b3, t1 = b->t1, t3 = b->t3;
    b->A1 = b->A2 = b1 * t1;
    b->A3 = b3 * t3;
    b->A = 2.0 * b1 * t1 + b3 * t3;
    b->e_S = (b1 + t3 / 2.0) * b1 * t1 / b->A;
    b->z_o = b->e_S + t3 / 2.0;
    b->z_u = b1 + t3 - b->z_o;
    b->e_w = (b1 + t3) / 2.0 - b->e_S - t3 / 2.0;
    b->I_z1 = b->I_z2 = b1 * t1 * (b3 - t1) * (b3 - t1) / 4.0 + b1 * t1 * t1 * t1 / 12.0;
    b->I_z3 = t3 * b3 * b3 * b3 / 12.0;
    b->I_z = 2.0 * b->I_z1 + b->I_z3;
    b->I_y = b3 * t3 * t3 * t3 / 12.0 + 2.0 * b1 * b1 * b1 * t1 / 12.0 +
             2.0 * b1 * t1 * b->e_w * b->e_w + b->e_S * b->e_S * b3 * t3;
    const double h_F = b1 + t3 / 2.0;
    b->I_omega = b->I_z1 * (2.0 * b->I_z3 + b->I_z1) * h_F * h_F / b->I_z;
    b->W_z = 2.0 * b->I_z / b3;
    b->W_pl_z = b1 * t1 * (t1 + b3) + b3 * b3 * t3 / 4.0;
    // Decides where the equal-area axis runs: inside the web while both flanges together hold no
    // more area than the web, otherwise across the flanges. The formulas meet at the limit: b1 =
    // 10, t1 = 1, b3 = 20, t3 = 1 gives 110 from either.
    if (2.0 * b1 * t1 <= b3 * t3) {
      b->W_pl_y = b1 * t1 * (b1 + t3 - b1 * t1 / b3) + b3 * t3 * t3 / 4.0;
    } else {
      b->W_pl_y = t1 * b1 * b1 / 2.0 - t3 * t3 * b3 * b3 / (8.0 * t1) + b3 * t3 * (b1 + t3) / 2.0;
    }
  }
  // 3. both: h_F from the web's centre line to the flange tips (rolled: b - s/2)
  b->h_F = b->b1 + b->t3 / 2.0;
  if (!Is_Rolled(type) || !(b->I_T > 0.0)) {
    b->I_T = Open_Torsion_Constant(b->A1, b->t1, b->A2, b->t2, b->A3, b->t3);
  }
  // Adds the distance from the web's centre line to the shear centre, which lies outside the
  // channel on the side away from the flanges. h_F, I_z1 and I_z must be final by now.
  b->z_M = b->e_S + b->I_z1 * b->h_F / b->I_z;
  b->t_w = 2.0 * b->t1;
  Set_Elastic_Moduli_Y(b);
  const double y = (b->b3 - b->t1) / 2.0;  // flange centre lines (rolled: (h - t) / 2)
  const double z1 = b->e_S, z2 = b->e_S - b->h_F;
  // The web lies level at z1 and the flanges hang from it down to z2. The sign of y drops out of
  // the term, so both flanges contribute the same amount.
  const Plate_Line plates[] = {{b->A3, -y, y, z1, z1},
                               {b->A1, -y, -y, z2, z1},
                               {b->A1, y, y, z2, z1}};
  b->r_y = Wagner_Integral(plates, 3, b->I_y);
}

void Calc_Section_Values_L(int type, const float values[kProfileValueCount],
                           BDK_Section_Values* b) {
  // Leg and thickness are copied out first because the clearing below wipes the plates as well;
  // the common part writes them back.
  const double a = Is_Rolled(type) ? values[kPvHeight] : b->b1;
  const double t = Is_Rolled(type) ? values[kPvWebThickness] : b->t1;
  // The angle has one plate entry; the caller's b2, t2, b3, t3 are cleared too.
  Clear_Block(b, false);
  if (Is_Rolled(type)) {
    // 1. rolled
    b->A = values[kPvArea];
    b->e_S = values[kPvCentroidFromRight];
    b->I_y = values[kPvI2];
    b->I_z = values[kPvI1];
    b->I_T = values[kPvIt];
  } else {
    // 2. welded: legs of length a - t/2 on their centre lines
    b->A = 2.0 * (a - t / 2.0) * t;
    // Measured from the outer face of a leg: a quarter of the centre-line length plus t/2. With a
    // = 10 and t = 1 that is 2.375 + 0.5 = 2.875.
    b->e_S = (a + 1.5 * t) / 4.0;
    // For two thin legs of length l at right angles the principal values are t l³/12 and t l³/3;
    // the smaller belongs to the axis across the symmetry axis.
    b->I_y = (a - t / 2.0) * (a - t / 2.0) * (a - t / 2.0) * t / 12.0;
    b->I_z = (a - t / 2.0) * (a - t / 2.0) * (a - t / 2.0) * t / 3.0;
  }
  // 3. both: distances along the 45° axis
  if (!Is_Rolled(type) || !(b->I_T > 0.0)) b->I_T = 2.0 * a * t * t * t / 3.0;
  const double root2 = sqrt(2.0);
  const double e = b->e_S;
  b->b1 = a;
  b->t1 = t;
  b->A1 = a * t;
  // Distance from the centroid to the outer corner of the angle; the factor √2 turns the offset
  // from a leg's face into one along the diagonal.
  b->z_o = b->e_w = e * root2;
  b->z_u = a / root2 - e * root2;
  b->z_M = (e - t / 2.0) * root2;
  // Closed form of the Wagner integral for two thin legs, used for rolled angles too. It is
  // negative because the leg tips, far from the symmetry axis, lie on the side away from the
  // corner.
  b->r_y = -(a - t / 2.0) / root2;
  b->h_F = a / root2;
  b->t_w = 2.0 * t;
  b->W_pl_y = b->A * a / (4.0 * root2);
  Set_Elastic_Moduli_Y(b);
}

void Calc_Section_Values_Tube(int type, const float values[kProfileValueCount],
                              BDK_Section_Values* b) {
  // Read before the clearing, which would otherwise erase the diameter and wall given in b1 and
  // t1.
  const double D = Is_Rolled(type) ? values[kPvHeight] : b->b1;
  const double t = Is_Rolled(type) ? values[kPvWebThickness] : b->t1;
  Clear_Block(b, false);
  if (Is_Rolled(type)) {
    // 1. rolled
    b->A = values[kPvArea];
    b->W_y_o = b->W_y_u = b->W_y = b->W_z = values[kPvW1Lower];
    b->I_y = values[kPvI1];
    b->I_z = values[kPvI2];
    b->I_T = values[kPvIt];
  } else {
    // 2. given by diameter and wall
    const double pi = Pi();
    const double d = D - 2.0 * t;
    b->A = pi * (D / 2.0) * (D / 2.0) - pi * (d / 2.0) * (d / 2.0);
    const double I = pi * (D * D * D * D - d * d * d * d) / 64.0;
    b->I_y = b->I_z = I;
    b->W_y_o = b->W_y_u = b->W_y = b->W_z = 2.0 * I / D;
    b->I_T = pi * (D * D * D * D - d * d * d * d) / 32.0;
  }
  // 3. both
  b->b1 = b->b2 = b->b3 = D;
  b->t1 = b->t2 = b->t3 = t;
  b->e_S = b->z_o = b->z_u = b->e_w = b->e_P = (D - t) / 2.0;
  b->h_F = D - t;
  b->t_w = 2.0 * t;
  // Thin-wall formula on the mean diameter: D = 10, t = 1 gives 81. z_M, r_y and I_omega keep
  // their 0, as fits a round section.
  b->W_pl_y = b->W_pl_z = (D - t) * (D - t) * t;
}

void Calc_Section_Values_MSH(int type, const float values[kProfileValueCount],
                             BDK_Section_Values* b) {
  // Height, width and wall arrive in b1, b2 and t1 and have to be saved before the clearing; b1
  // and b2 hold other dimensions on return.
  const double h = Is_Rolled(type) ? values[kPvHeight] : b->b1;
  const double w = Is_Rolled(type) ? values[kPvWidth] : b->b2;
  const double t = Is_Rolled(type) ? values[kPvFlangeThickness] : b->t1;
  Clear_Block(b, false);
  if (Is_Rolled(type)) {
    // 1. rolled
    b->A = values[kPvArea];
    b->W_y_o = b->W_y_u = b->W_y = values[kPvW1Lower];
    b->W_pl_y = values[kPvWplY];
    b->W_pl_z = values[kPvWplZ];
    b->I_y = values[kPvI1];
    b->I_z = values[kPvI2];
    b->I_T = values[kPvIt];
    b->I_omega = values[kPvIw];
    b->W_z = values[kPvW2Right];
    b->t_w = 2.0 * t;
    b->b1 = b->b2 = w - 2.0 * t;
  } else {
    // 2. given by height, width and wall; I_T after Bredt on the wall's centre line
    b->A = 2.0 * (w - 2.0 * t) * t + 2.0 * h * t;
    b->I_y = (h * h * h * w - (h - 2.0 * t) * (h - 2.0 * t) * (h - 2.0 * t) * (w - 2.0 * t)) / 12.0;
    b->I_z = (w * w * w * h - (w - 2.0 * t) * (w - 2.0 * t) * (w - 2.0 * t) * (h - 2.0 * t)) / 12.0;
    b->W_y_o = b->W_y_u = b->W_y = b->I_y / (h / 2.0);
    b->W_z = b->I_z / (w / 2.0);
    // The upper and lower walls act with lever arm h - t, and the two sides add h² t / 4 each; the
    // same example gives 152 + 200 = 352.
    b->W_pl_y = (w - 2.0 * t) * (h - t) * t + h * h * t / 2.0;
    b->W_pl_z = (w - t) * (h - 2.0 * t) * t + w * w * t / 2.0;
    // Area enclosed by the wall's centre line; the divisor in the next step is the length of that
    // line. The example gives 171 and 56, hence I_T of about 2089.
    const double Am = (w - t) * (h - t);
    b->I_T = 4.0 * Am * Am * t / (2.0 * (w - t) + 2.0 * (h - t));
    b->t_w = t;
    b->b1 = b->b2 = w;
  }
  // 3. both
  b->b3 = h - 2.0 * t;
  b->t1 = b->t2 = b->t3 = t;
  b->e_S = b->z_o = b->z_u = b->e_w = b->e_P = (h - t) / 2.0;
  b->h_F = h - t;
}

int Calc_BDK_Section_Values(int type, int shape, const float values[kProfileValueCount],
                            BDK_Section_Values* block) {
  if (block == nullptr) return kSectionValuesRefused;
  // 1. the type must be known and the shape must belong to it (typified: shape = type)
  const bool type_known = type >= kSectionWeldedI && type <= kSectionRectangularTube;
  const bool shape_known = shape == kShapeI || shape == kShapeT || shape == kShapeChannel ||
                           shape == kShapeAngle || shape == kShapeCircularHollow ||
                           shape == kShapeRectangularHollow;
  // A rolled type may take any of the six shapes but needs a record. For the other types values
  // may be null, since the routines read it for rolled profiles alone.
  const bool shape_fits = Is_Rolled(type) ? values != nullptr : shape == type;
  if (!type_known || !shape_known || !shape_fits) {
    Clear_Block(block, true);
    return kSectionValuesRefused;
  }
  // 2. the routine of the shape
  switch (shape) {
    // The shape picks the routine, not the type, because a rolled profile can have any of these
    // shapes.
    case kShapeI: Calc_Section_Values_I(type, values, block); break;
    case kShapeT: Calc_Section_Values_T(type, values, block); break;
    case kShapeChannel: Calc_Section_Values_U(type, values, block); break;
    case kShapeAngle: Calc_Section_Values_L(type, values, block); break;
    case kShapeCircularHollow: Calc_Section_Values_Tube(type, values, block); break;
    // The shape test above leaves the rectangular hollow section as the one remaining case.
    default: Calc_Section_Values_MSH(type, values, block); break;
  }
  // 3. a zero distance, modulus or second moment gives no finite value: no block at all
  const double* entry = Entries(block);
  for (int i = 0; i < kBdkSectionValueCount; ++i) {
    if (!isfinite(entry[i])) {
      Clear_Block(block, true);
      return kSectionValuesNotFinite;
    }
  }
  return 0;
}
