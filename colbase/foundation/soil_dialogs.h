// The sub-dialogs of the footing's options: soil parameters, sliding, bearing capacity, soil
// pressure, and the tables of the permanent loads (overturning) and of the first-order moments;
// with the setters that check and store their values. Every dialog takes the foundation kind
// first (the column-base program passes 0) and hands it on.
#pragma once

#include "colbase/foundation/foundation_record.h"

// "BODENPARAMETER": the soil values of *material; the copies tell which fields the checks need
// (d of the geometry for "tf=d", options 4, 6, 8, 9 and 27). 1 after an accepted OK, 0 after
// cancel.
int Edit_Soil_Parameters(int kind, Foundation_Material_Part* material, Foundation_Geometry_Part geometry,
                         Foundation_Load_Part loads, Foundation_Option_Part options);
// Stores the nine values into a copy (K_pgh, K_pch, t_f, gamma_1, gamma_2, c, phi as their absolute
// values, delta as -|delta|, t_w as given), checks it (phi at most 45; phi and c not both zero) and
// copies it back. 1 stored; 0 refused after the message box.
int Set_Soil_Parameters(Foundation_Material_Part* material, double t_f, double gamma_1, double phi, double c,
                        double gamma_2, double t_w, double delta, double K_pgh, double K_pch);

// "Gleiten": load case, required safety, cohesion switch and the earth-pressure share.
void Edit_Sliding_Options(int kind, Foundation_Option_Part* options, Foundation_Material_Part* material,
                          Foundation_Geometry_Part geometry, Foundation_Load_Part loads);
// Options 11, 10, 9 and 8 into a copy (eta_g,erf and the share as absolute values); a share above
// 0.50001 is refused after the box. 1 stored, 0 refused.
int Set_Sliding_Options(Foundation_Option_Part* options, Foundation_Material_Part* material, int load_case,
                        double eta_g_required, int with_cohesion, double earth_share);

// "   GRUNDBRUCH": bearing-capacity options. 1 after an accepted OK, 0 after cancel.
int Edit_Bearing_Capacity_Options(int kind, Foundation_Option_Part* options, Foundation_Material_Part* material,
                                  Foundation_Geometry_Part geometry, Foundation_Load_Part* loads);
// Option 27 := |percent|; above 100 refused after the box. 1 stored, 0 refused.
int Set_Bearing_Capacity_Options(Foundation_Option_Part* options, double percent);

// "SOHLDRUCKNACHWEIS": stress distribution, allowable soil pressure and the DIN 1054 switches.
void Edit_Soil_Pressure_Options(int kind, Foundation_Option_Part* options, Foundation_Geometry_Part* geometry,
                                Foundation_Material_Part* material, Foundation_Load_Part* loads);
// max sigma_0 := |value|. Returns 1.
int Set_Admissible_Soil_Pressure(Foundation_Material_Part* material, double max_sigma_0);

// "KIPPEN": the permanent loads of each combination, the five values of the column base's set;
// for kind 3 the wall's n_W, h_W, m_W per metre (N, H_x and M_y of the set; the others are
// kept). 1 after OK, 0 after cancel.
int Edit_Overturning_Loads(int kind, Foundation_Load_Part* loads);
// "MOMENTE NACH TH.I.O.": the first-order moments of each combination, M^I_x and M^I_y; for
// kind 3 the wall's m^I_w per metre (M^I_y; M^I_x is kept). 1 after OK, 0 after cancel.
int Edit_First_Order_Moments(int kind, Foundation_Load_Part* loads, Foundation_Geometry_Part geometry);

// Passive earth-pressure coefficients from the friction angle phi and the wall friction angle
// delta (degrees): K_pgh for the unit weight, K_pch for the cohesion.
double Calc_K_pgh(double phi, double delta);
double Calc_K_pch(double phi, double delta);
// An approximation of K_pgh over the whole range of the wall friction, with phi and delta in
// radians (not degrees, unlike the two above): K_p0 = (1 + sin phi) / (1 - sin phi) of the
// smooth wall, times 1 + (e^(1.77 tan phi) - 0.5) (tan |delta|)^(0.6 phi + 0.78) for delta <= 0
// (the wall friction raises the resistance) or 1 - 0.89 (tan delta)^0.577 for delta > 0. For
// 0 <= phi < pi/2 and |delta| < pi/2. No dialog calls it; the soil dialog offers Calc_K_pgh.
double Calc_K_pgh_Approx(double phi, double delta);
