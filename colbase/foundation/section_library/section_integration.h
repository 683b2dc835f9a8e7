// Section forces of a Querschnitt under a plane strain state: points summed, areas integrated
// along their boundary (edges as straight chords), circles over the angle, lines along their
// length; on request the nine derivatives of the forces with respect to the plane, which the
// strain-plane solver takes as its Jacobian. No integration allocates memory.
#pragma once

#include "colbase/foundation/section_library/cross_section.h"

// A strain plane: the strain at a point is eps0 + |kappa| u, u the point's coordinate along the
// direction angle (radians) in the section's frame. Strains in the unit of the laws (mm/m).
struct Strain_Plane {
  double angle;
  double eps0;
  double kappa;
};

// Forces N = ∫σ dA, My = ∫σ z dA, Mz = -∫σ y dA in the section's frame (each group's
// contribution times its factor), then their derivatives with respect to eps0 and to the strain
// gradients along the frame's y and z axes.
struct Section_Forces {
  double N, My, Mz;
  double dN_deps0, dMy_deps0, dMz_deps0;
  double dN_dgy, dMy_dgy, dMz_dgy;
  double dN_dgz, dMy_dgz, dMz_dgz;
};

struct Section_Bounds {
  double ymin, ymax, zmin, zmax;
};

// Integration flags.
constexpr int kIntegrate_Forces = 0x1;
constexpr int kIntegrate_Derivatives = 0x2;

// Integrates every group of q for the plane with the caller's factor (it applies to steel groups
// whose factor flag is set); flags bit 0 forces, bit 1 derivatives. The whole result is zeroed
// first. Returns 1 when every group integrated; 0 for a null argument or when a group failed
// (a group of unknown type; the sums of the others are kept).
int Integrate_Querschnitt(Querschnitt* q, const Strain_Plane* plane, double factor,
                          Section_Forces* out, int flags);

// Forces only: copies N, My, Mz to out[3]. 0 when out is null (before any work) or the
// integration failed.
int Calc_VLN_Querschnitt_Schnittgroessen(Querschnitt* q, const Strain_Plane* plane,
                                         double factor, double* out);

// Forces and all nine derivatives.
int Calc_Querschnitt_Tangent(Querschnitt* q, const Strain_Plane* plane, double factor,
                             Section_Forces* out);

// Brings the frame coordinates of the nodes (bit 0), the limit strains (bit 1) and the compiled
// laws (bit 2) up to date after clearing the given bits. 1/0.
int Prepare_Querschnitt(Querschnitt* q, int invalidate);

// Frame coordinates of every node from the current transform; records that transform and sets
// flag bit 0.
int Transform_Querschnittsknoten(Querschnitt* q);

// Stores a transform (y0, z0, angle); with invert bit 0 the inverse frame is stored.
int Set_Querschnitt_Transform(Querschnitt* q, const double transform[3], int invert);
int Set_Querschnitt_Transform_Values(Querschnitt* q, double y0, double z0, double angle,
                                     int invert);
// Copies from to to; with invert bit 0: (-(y0 cos a + z0 sin a), -(z0 cos a - y0 sin a), -a).
void Invert_Transform(const double from[3], double to[3], int invert);

// Extremes over all nodes of the given coordinates (frame 0) or frame coordinates (frame 1).
// With no nodes it returns 1 and leaves out as it was; 0 for a null argument.
int Calc_Querschnitt_Bounds(const Querschnitt* q, Section_Bounds* out, int frame);
