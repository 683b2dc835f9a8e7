// Bedding update of the compression-only concrete springs and the evaluation of the element
// forces of the plate analysis. Lengths in cm, forces in kN, moduli in kN/cm³, moments per unit
// width in kNcm/cm, shear forces in kN/cm.
#pragma once

// New bedding modulus of every element (mode 2): the value that makes the element's spring settle
// as much as an elastic half-space (modulus bett = E_b/0.96) settles at the element centre under
// all current contact forces K_k w_k of the nodes with w_k > 0 (Boussinesq: S = sum K_k w_k / r_k
// / (pi bett)). An element in contact (mean corner deflection w_m > 0) gets w_m k_prev / S when
// S > 0 and k_prev > 0, else k_mean w_m with k_mean = sum k_prev / sum S over the first kind,
// damped by 0.1, 0.01, 0.001 above iteration 20, 30, 40; an element that lifts gets 0. A cap > 0
// bounds every modulus. Any other mode switches each element between bett (summed corner
// deflection > 0) and 0.
//   coordinates  x, y per node (read); springs, w: nodal bedding spring and deflection of the
//   iteration just solved (read); corners: 4 per element, 0-based (read); k_prev (read), k_new
//   (written) per element; area (written): the contact area, dx dy per element in contact.
// Keeps the pressed nodes in static storage: not re-entrant.
void Update_Bedding_Moduli(int mode, const double coordinates[], int nkoor, const double springs[], const double w[],
                           const int corners[], int nele, const double k_prev[], double k_new[], double bett,
                           double dx, double dy, float& area, float cap, int iteration);

// The same update (mode 2) on the regular mesh of the analysis (plate_mesh.h): ndx x ndy elements
// of dx x dy, node k = i (ndy + 1) + j at (i dx, j dy), element e = i ndy + j with the corners
// k, k + ndy + 1, k + ndy + 2, k + 1 of k = i (ndy + 1) + j. The distance from a node to an
// element centre depends only on their offsets in the grid, so 1/r comes from a table built once
// per call, and the settlements of a row of elements are summed together from one pressed node.
// Each settlement sums the same terms in the same order of nodes as Update_Bedding_Moduli; a term
// is K_k w_k times 1/r instead of K_k w_k divided by r, which moves the last bit only.
// Keeps its tables in static storage: not re-entrant.
void Update_Bedding_Moduli_On_Grid(int ndx, int ndy, double dx, double dy, const double springs[], const double w[],
                                   const double k_prev[], double k_new[], double bett, float& area, float cap,
                                   int iteration);

// Keeps the largest plate moment and shear force and the governing moment-shear interaction of
// one element. forces: per corner `components` values (mx, my, mxy, qx, qy first), `ncorners`
// corners (read). The element's means give the moment of the check M, the larger of the
// principal moment (|mx + my| + sqrt((mx - my)² + 4 mxy²))/2 and the comparison moment
// sqrt(mx² + my² - mx my + 3 mxy²) (the larger where the principal moments differ in sign), and
// the resultant shear Q = sqrt(qx² + qy²). A larger Q replaces (max_q, m_at_max_q), then a
// larger M replaces (max_m, q_at_max_m). With W_pl = 1.25 t²/6 (the shape factor 1.5 of the
// rectangle limited to 1.25) and V_pl = tau_r t,
// W_red = W_pl sqrt(1 - (Q/V_pl)²) and sigma = M / W_red (Q >= V_pl: W_red = 0,
// sigma = 1.0e10); a larger sigma replaces (m_gov, q_gov, w_red_gov, sigma_gov).
void Eval_Element_Forces(const double forces[], int components, int ncorners, float t, double tau_r, float& max_m,
                         float& q_at_max_m, float& max_q, float& m_at_max_q, float& m_gov, float& q_gov,
                         float& w_red_gov, float& sigma_gov);
