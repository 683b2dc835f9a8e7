// Closed-form section values of simple shapes (flat bar, T and I of rectangles, round bar
// and tube, values given in metres) and of the rolled shapes I, T, U, L, Z and the I with
// unequal flanges. Dimensions arrive as floats, all arithmetic is in double, values are in
// the units of the dimensions.
#pragma once

namespace sections {

// Side ratio (long over short) with the St. Venant coefficients of a solid rectangle:
// It = beta * long * short^3 and Wt = alpha * long * short^2. Sorted by ratio.
struct Rectangle_Torsion_Row {
  double ratio, beta, alpha;
};
constexpr int kRectangle_Torsion_Rows = 10;
extern const Rectangle_Torsion_Row Rectangle_Torsion_Table[kRectangle_Torsion_Rows];

// Torsion of a solid rectangle a x b: returns Wt = c * L * s^2 with c from the modulus table
// (interpolated, (1 - 0.63/r)/3 from r = 4); stores It = beta * L * s^3, beta interpolated
// in the rows 1.0 to 4.0 of Rectangle_Torsion_Table below r = 4 and (1 - 0.63/r)/3 from there.
double Interpolate_Torsion_Factors(double a, double b, double* It);

// The 17 values of a simple section: area, Wt, four moduli, two shear areas, Ia, Ib, It, 0,
// axis distance, -w/2, +w/2, 0, extent H. Writes positions 1..count (see the types in the
// source); always returns 0.
int Calc_Simple_Section_Values(int type, const float dims[], double out[], int count);

// Closed-form values of a rolled shape. Invariant: flags says which parts were written
// (0x02 basic values, 0x04 torsion constant); Wpl_y, Wpl_z and Cm stay 0.
struct Closed_Form_Section_Values {
  int flags;
  double width, height;
  double A, ys, zs, It, alpha, I1, I2, W1_pos, W1_neg, W2_pos, W2_neg, Wpl_y, Wpl_z, Cm;
};

// Shape 1 I, 2 T, 3 U, 5 L, 6 Z (dims h, b, t_w, t_f) or 13 unequal I (dims h, t_f1, t_f2,
// t_w, b1, b2); wanted: 0x02 and/or 0x04. Clears the record; 1 done, 0 for a null dims or
// record, or another shape.
int Calc_Solid_Section_Closed_Form(int shape, const float dims[], int wanted,
                                   Closed_Form_Section_Values* record);
int Calc_Closed_Form_Rolled_Shape(int shape, const float dims[], int wanted,
                                  Closed_Form_Section_Values* record);
int Calc_Closed_Form_Unequal_I(int shape, const float dims[], int wanted,
                               Closed_Form_Section_Values* record);

}  // namespace sections
