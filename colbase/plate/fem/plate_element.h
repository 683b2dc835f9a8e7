// Element matrices of the base plate: the 4-node discrete Kirchhoff quadrilateral plate-bending
// element (element type code 4). Per corner three degrees of freedom in this order: deflection w,
// rotation beta_x = dw/dx, rotation beta_y = dw/dy; element vectors hold 12 values corner by
// corner. Corners are given counter-clockwise. The routines keep their intermediate matrices in
// static storage: they allocate nothing and are not re-entrant.
#pragma once

// Element type codes. Only the discrete Kirchhoff quadrilateral is built; the other codes the
// type table knows (1 to 3) answer error 1 like any unknown code.
constexpr int kPlate_Element_DKQ = 4;

// Error indicator values.
constexpr int kPlate_Element_Ok = 0;
constexpr int kPlate_Element_Bad_Type = 1;      // type code not built
constexpr int kPlate_Element_Bad_Geometry = 2;  // det J <= 0 or a side of length 0

// Stiffness matrix of one element.
//   type      in   element type code (4)
//   xy        in   corner coordinates x1 y1 x2 y2 x3 y3 x4 y4 (cm), counter-clockwise
//   material  in   E (kN/cm2), nu, t (cm); D = E t^3 / (12 (1 - nu^2))
//   err       out  0 ok, 1 type code not built, 2 det J <= 0 at a Gauss point or a side of 0
//   k         out  78 doubles: the symmetric 12 x 12 matrix as its upper triangle packed column
//                  by column (1,1), (1,2), (2,2), (1,3) ... (kNcm per unit)
// On error 1 nothing is written to k; on error 2 k may be partly written.
void Plate_Element_Stiffness(const int* type, const double* xy, const double* material,
                             int* err, double* k);

// Moments and shear forces of one element at its four corners.
//   type, xy, material  as above
//   u         in   the 12 element displacements (w cm, beta rad)
//   stride    in   doubles from one corner's block to the next (5 in the analysis)
//   err       out  0, 1 or 2 as above
//   f         out  per corner (block c at f[c stride]): mx, my, mxy (kNcm/cm), qx, qy (kN/cm);
//                  mx = -D (kx + nu ky), my = -D (ky + nu kx), mxy = -(1 - nu) D / 2 kxy,
//                  qx = dmx/dx + dmxy/dy, qy = dmxy/dx + dmy/dy from the bilinear interpolation
//                  of the corner moments
// On error 1 nothing is written to f.
void Plate_Element_Forces(const int* type, const double* xy, const double* material,
                          const double* u, const int* stride, int* err, double* f);

// Determinant of the Jacobian of the element's bilinear geometry at the natural coordinates
// (xi, eta) in [-1, 1]; a rectangle dx x dy gives dx dy / 4 everywhere.
double Plate_Element_Jacobian(const double* xy, double xi, double eta);
