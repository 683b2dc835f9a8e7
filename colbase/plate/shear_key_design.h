// Design of the shear key: a short piece of a rolled profile welded under the base plate and
// set into the foundation concrete, which carries the horizontal force of the column base into
// the concrete by bearing. With a given length the key is checked; with length 0 the shortest
// length is found, in whole centimetres from 5 cm of embedment on, for which the bearing
// pressure, the connection section, the flange of an I profile and the all-round fillet weld
// between key and plate all pass.
//
// Units: lengths cm, forces kN, moments kNcm, stresses kN/cm², second moments cm⁴. Axes of the
// key section: z along the height h (the web of an I profile), y along the width b. V_1 acts
// along y and bears on the web between the flanges, V_2 along z and bears on a flange.
#pragma once

#include "common/steel/profile_file.h"

// Status of the design.
constexpr int kShear_Key_Met = 0;              // designed or checked, all checks met
constexpr int kShear_Key_Unknown_Profile = 1;  // not in the profile file, or of no key family
constexpr int kShear_Key_Too_Short = 2;        // not longer than grout joint and pedestal
constexpr int kShear_Key_No_Length = 3;        // no length up to the limit meets all checks
constexpr int kShear_Key_Not_Met = -1;         // the given length fails a check
constexpr int kShear_Key_Weld_Too_Thick = -2;  // a weld step ran past a_max

// Longest length the design tries (cm); a length found above it means none was found.
constexpr double kShear_Key_Length_Limit = 5000.0;

// What the column-base calculation hands the design. Invariant: name terminated; l <= 0 asks
// for the length to be found; tau_Rd = f_yd / sqrt(3).
struct Shear_Key_Input {
  char name[kProfileNameLength + 1];
  double l;            // key length below the plate (cm)
  double f_yd;         // design yield strength of the key steel
  double tau_Rd;
  double sigma_wRd;    // strength of the fillet weld between key and plate
  double zul_sigma_B;  // allowed concrete pressure
  double e;            // height above the bearing concrete: grout joint plus pedestal (cm)
  double t_p;          // base-plate thickness (cm)
};

// The 20 values of the result block, in the order the output list reads them. Invariant:
// cleared on entry of the design, so that after status 1 every value is 0 and after status 2
// only l is set.
struct Shear_Key_Result {
  double l;                    // the given length, or the one found (> 5000 when none)
  double sigma_Bx, sigma_By;   // bearing pressures from V_1 and V_2
  double M_y, M_z;             // moments at the connection section from V_2 and V_1
  double sigma, tau;           // stresses of largest magnitude over the stress points, signed
  double sigma_v;              // largest comparison stress over the stress points
  double m_Fl;                 // flange moment per length at the root radius (I family)
  double sigma_Fl, tau_Fl, sigma_v_Fl;
  double a, a_max;             // all-round fillet weld and its largest thickness
  double sigma_w_1, tau_w_1, sigma_v_w_1;  // first weld group
  double sigma_w_2, tau_w_2, sigma_v_w_2;  // second weld group
};

// Families of key profiles: rolled I and H profiles (names beginning with D, H or I) and
// rectangular hollow sections (M), either case.
enum Shear_Key_Family { kShear_Key_No_Family, kShear_Key_I_Family, kShear_Key_Hollow_Family };
Shear_Key_Family Shear_Key_Family_Of_Name(const char* name);

// The profile values the design uses (cm, cm⁴), read from the profile file.
struct Shear_Key_Section {
  Shear_Key_Family family;
  double h, b, t_w, t_f, I_y, I_z, r;
};

// Looks the key profile up in the profile file and designs or checks it (V_1, V_2 the
// horizontal force components in the key's axes, kN). result written. Returns a status above:
// 1 for a profile that is not found or of no key family.
int Design_Shear_Key(const Shear_Key_Input& in, double V_1, double V_2, Shear_Key_Result* result);

// The design of a key of known section values; the same statuses (1 for a section of no
// family).
int Design_Shear_Key_Section(const Shear_Key_Input& in, const Shear_Key_Section& section, double V_1,
                             double V_2, Shear_Key_Result* result);

// Texts of the check table for a key that cannot carry its force (status 1, 2 or 3): bold
// lines, each ending with a line end, and the problem line with one %d for the combination.
struct Shear_Key_Failure_Texts {
  const char* bold_lines;
  const char* problem_format;
};
// 1 with the texts for status 1, 2 and 3; 0 (texts null) for every status whose values the
// check table compares.
int Get_Shear_Key_Failure_Texts(int status, Shear_Key_Failure_Texts* texts);
