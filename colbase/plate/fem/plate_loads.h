// Loads, wall stiffening and anchor zones of the plate mesh: the column walls of the plate model
// (g_plate_model) become point loads on the mesh nodes and stiffen the elements they cross; each
// anchor weakens the shear forces of the nodes close to it.
//
// Mesh data come in as arguments: the corner table (4 per element, 0-based node numbers,
// counter-clockwise from the corner with the smallest x and y, so corners 1 and 3 span the
// element's box), the node coordinates (x, y per node). Lengths in cm, forces in kN.
#pragma once

// Splits every wall line of g_plate_model into 20 segments and stores one sub-point per segment
// midpoint carrying the exact integral of the linear line load over the segment (sub_x, sub_y,
// sub_force; sub_count = nlin * 20). Lists "summe i =" i and (q_a + q_b)/2 * L per line, then
// "Summe Linienlasten:" with the sum of these and the sum of the sub-point forces.
void Split_Line_Loads();

// Adds the sub-point forces into the deflection equations (the first of dof_per_node per node)
// of load: each point goes to the first element whose half-open box x1 <= x < x3, y1 <= y < y3
// holds it, spread by the bilinear weights of its corners. A point on the far plate edge or
// outside the plate is not applied.
void Distribute_Sub_Point_Loads(const int corners[], int nele, int dof_per_node, const double coordinates[],
                                int sub_count, const float sub_x[], const float sub_y[], const float sub_force[],
                                double load[]);

// factor[e] = 1 + f_max/(dx dy) * (length of the wall lines of g_plate_model inside the box of
// element e); a line along an element edge counts half, one through a corner nothing. f_max <= 0
// gives 1.0 for every element.
void Calc_Stiffening_Factors(const int corners[], int nele, const double coordinates[], double factor[], double dx,
                             double dy, double f_max);

// Shear-force factor of a node at distance d from an anchor with zone radii r1, r2: d/r_m below
// r_m = (r1 + r2)/2, else 1.0.
float Anchor_Zone_Factor(float r1, float r2, float d);
