// Design of the fillet welds between the column and the base plate, per load combination
// (DIN 18800-1, El. 829 ff.): the weld thickness a rises from 0.2 cm in steps of 0.1 cm until
// the weld stresses stay below the weld strength sigma_w,R,d, and the status says whether a
// thickness exceeds the largest thickness the joined parts allow (0.7 times the thinner wall).
//
// Units throughout: lengths cm, forces kN, moments kNcm, stresses kN/cm². The forces are those
// at the column foot with the signs of the base-plate calculation, in the principal axes.
#pragma once

// Status of a weld design.
constexpr int kWeld_Designed = 0;          // designed within the limits
constexpr int kWeld_Step_Limit = 1;        // the step limit ran out before the stresses passed
constexpr int kWeld_First_Too_Thick = -2;  // flange (or all-round) thickness above its maximum
constexpr int kWeld_Web_Too_Thick = -3;    // web thickness above its maximum
constexpr int kWeld_Both_Too_Thick = -4;   // both

// Most thickness steps of one design (of one segment for the line-wise design). Step k (from 0)
// tries the thickness (2 + k) / 10 cm; a thickness counts as above its maximum only when it
// exceeds it by more than rounding (0.7 cm is allowed at a maximum of 0.7 cm).
constexpr int kWeld_Max_Steps = 100;
double Weld_Thickness_Of_Step(int k);
bool Weld_Thickness_Above(double a, double a_max);

// Section modulus (cm³) about the web's axis of the fillet welds of thickness a round one flange
// of width b of an I profile (web t_w, root radius r): the outer weld over b, the inner welds
// over (b - t_w - 2 r)/2 on each side of the web.
double Flange_Weld_Modulus(double a, double b, double t_w, double r);

// The thickness steps of one weld: tries (2 + k) / 10 cm for k = 0, 1, ... until passes(a) holds,
// at most kWeld_Max_Steps times. *a is the thickness that passed, or the next one after the last
// failure. Returns kWeld_Designed, kWeld_First_Too_Thick when a thickness beyond a_max was
// reached on the way (the steps go on), or kWeld_Step_Limit when no thickness passed.
template <class Passes>
int Raise_Weld_Thickness(double a_max, double* a, Passes passes);

// A rolled I or H profile, or a rectangular hollow section (t_w: its side walls, t_f: its top
// and bottom walls). Invariant: cm and kN/cm²; r is 0 when the dimensions come from shape
// parameters.
struct Weld_Profile_Input {
  double h, b, t_w, t_f, r;
  double t_p;        // base-plate thickness
  double sigma_wRd;  // weld strength
};

// A circular tube: outer diameter D and wall t (cm).
struct Weld_Tube_Input {
  double D, t;
  double t_p;
  double sigma_wRd;
};

// Result of the three closed designs. Invariant: for the all-round designs a_1 = a_2 and both
// maxima are equal; the stress triples are those of the last step (flange welds, or the first
// governing point; web welds, or the second).
struct Weld_Design_Result {
  double a_1, a_2;
  double a_1_max, a_2_max;
  double sigma_perp_1, tau_1, sigma_v_1;
  double sigma_perp_2, tau_2, sigma_v_2;
};

// Double fillet welds along the flanges and the web of a rolled I or H profile (section kind
// 0). N axial force (compression negative), share the weld's part of a compressive N (0..1),
// V_1 along the flanges, V_2 along the web, M_1, M_2 the moments. result written. Returns 0,
// 1, -2, -3 or -4 (the constants above). Flange welds are designed only when N, M_1, M_2 or
// V_1 is not within ±1e-5, web welds only when N or V_2 is not; a weld not designed has a = 0.
int Design_Welds_IH(const Weld_Profile_Input& in, double N, double share, double V_1, double V_2,
                    double M_1, double M_2, Weld_Design_Result* result);

// One fillet weld round the outline b x h of a rectangular hollow section (section kind 1).
// The flag is kept for the callers' signature and not used. Returns 0, 1 or -2.
int Design_Weld_Box_Allround(const Weld_Profile_Input& in, double N, double share, double V_1,
                             double V_2, double M_1, double M_2, int flag,
                             Weld_Design_Result* result);

// One fillet weld round a circular tube (section kind 6): the point of the largest normal stress
// and the point of the largest shear stress are both checked. Returns 0, 1 or -2.
int Design_Weld_Tube(const Weld_Tube_Input& in, double N, double share, double V_1, double V_2,
                     double M_1, double M_2, Weld_Design_Result* result);

// Capacities of the line-wise design: lines of the section model, points per line and stress
// positions across the wall as the thin-walled stress routine delivers them.
constexpr int kWeld_Max_Lines = 100;
constexpr int kWeld_Points = 11;
constexpr int kWeld_Positions = 3;
constexpr int kWeld_Stress_Block = kWeld_Max_Lines * kWeld_Points * kWeld_Positions;

// The wall lines of a thin-walled column section. Invariant: at most kWeld_Max_Lines lines (a
// larger n counts as that many); start and end index into y, z; w == 1.0 means a weld on both
// faces of the wall, any other value one face; n_p (2..11) points per line and n_s (1..3)
// positions per point are used of the stress blocks.
struct Weld_Line_Model {
  int n;
  int start[kWeld_Max_Lines], end[kWeld_Max_Lines];
  double t[kWeld_Max_Lines];
  double w[kWeld_Max_Lines];
  double y[kWeld_Max_Lines], z[kWeld_Max_Lines];
  int n_p, n_s;
  double sigma_wRd, t_p;
};

// Normal and shear stresses of the wall lines: value of line i, point j, position k at
// (i * kWeld_Points + j) * kWeld_Positions + k, the layout of the thin-walled stress routine.
struct Weld_Line_Stresses {
  double sigma[kWeld_Stress_Block];
  double tau[kWeld_Stress_Block];
};

// Per line: the governing thickness, its maximum, and the governing stresses (sigma_perp and
// tau of largest magnitude with their signs, the largest sigma_v).
struct Weld_Line_Result {
  double a[kWeld_Max_Lines], a_max[kWeld_Max_Lines];
  double sigma_perp[kWeld_Max_Lines], tau[kWeld_Max_Lines], sigma_v[kWeld_Max_Lines];
};

// Segment-wise design along the wall lines (every other section kind with at most one closed
// cell): each segment between two neighbouring points carries the wall forces of its mean
// stresses. A line of zero length, or one whose nodes lie outside the model, carries nothing
// and keeps zeros. Returns 0, 1 (a segment ran out of steps) or -2 (a line's thickness above
// its maximum; 1 is kept once set).
int Design_Welds_Lines(const Weld_Line_Model& model, const Weld_Line_Stresses& stresses,
                       Weld_Line_Result* result);

template <class Passes>
int Raise_Weld_Thickness(double a_max, double* a, Passes passes) {
  int status = kWeld_Designed;
  *a = Weld_Thickness_Of_Step(0);
  for (int k = 0; k < kWeld_Max_Steps;) {
    if (passes(*a)) return status;
    *a = Weld_Thickness_Of_Step(++k);
    if (Weld_Thickness_Above(*a, a_max)) status = kWeld_First_Too_Thick;
  }
  return kWeld_Step_Limit;
}
