// Test support: the tension resistance of one bolt after DIN 18800-1 El. 804 for every bolt size
// and strength class, worked by hand for γ_M = 1.1, as one table that each check with bolts in
// tension runs through its own calculation:
//   N_R,d = min(A_Sch f_y,b,k / (1.1 γ_M), A_Sp f_u,b,k / (1.25 γ_M))
// with the shank area A_Sch = π d²/4 of the nominal diameter d (or, for a fitted bolt, of its
// shank d_L = d + 1 mm) and the stress area A_Sp of the thread. Strengths in kN/cm² (4.6: 24 /
// 40, 5.6: 30 / 50, 8.8: 64 / 80, 10.9: 90 / 100), areas in cm², resistances in kN.
// The shank governs 4.6 and 5.6, the thread 8.8 and 10.9; the fitted shank of M12 4.6 and 5.6
// is so thick that the thread governs there.
#pragma once

struct Bolt_Tension_Case {
  const char* what;  // size and class
  int size;          // Bolt_Size index: M12 0, M16 1, M20 2, M22 3, M24 4, M27 5, M30 6, M36 7
  int bolt_class;    // Bolt_Class index: 4.6 0, 5.6 1, 8.8 2, 10.9 3
  double shank;      // A_Sch f_y,b,k / 1.21 with A_Sch = π d²/4, kN
  double fitted;     // the same with the shank d_L = d + 1 mm of a fitted bolt, kN
  double thread;     // A_Sp f_u,b,k / 1.375, kN
};

// Invariant: ordered by size, then class; all 32 pairs of the bolt tables.
inline constexpr Bolt_Tension_Case kBolt_Tension_Cases[] = {
    // M12: A_Sch 1.1310 (d_L: 1.3273), A_Sp 0.843
    {"M12 4.6", 0, 0, 22.433, 26.327, 24.524},
    {"M12 5.6", 0, 1, 28.041, 32.909, 30.655},
    {"M12 8.8", 0, 2, 59.820, 70.206, 49.047},
    {"M12 10.9", 0, 3, 84.122, 98.726, 61.309},
    // M16: A_Sch 2.0106 (2.2698), A_Sp 1.57
    {"M16 4.6", 1, 0, 39.880, 45.021, 45.673},
    {"M16 5.6", 1, 1, 49.850, 56.276, 57.091},
    {"M16 8.8", 1, 2, 106.347, 120.056, 91.345},
    {"M16 10.9", 1, 3, 149.550, 168.828, 114.182},
    // M20: A_Sch 3.1416 (3.4636), A_Sp 2.45
    {"M20 4.6", 2, 0, 62.313, 68.700, 71.273},
    {"M20 5.6", 2, 1, 77.891, 85.875, 89.091},
    {"M20 8.8", 2, 2, 166.167, 183.199, 142.545},
    {"M20 10.9", 2, 3, 233.672, 257.624, 178.182},
    // M22: A_Sch 3.8013 (4.1548), A_Sp 3.03
    {"M22 4.6", 3, 0, 75.398, 82.408, 88.145},
    {"M22 5.6", 3, 1, 94.248, 103.010, 110.182},
    {"M22 8.8", 3, 2, 201.062, 219.756, 176.291},
    {"M22 10.9", 3, 3, 282.743, 309.031, 220.364},
    // M24: A_Sch 4.5239 (4.9087), A_Sp 3.53
    {"M24 4.6", 4, 0, 89.730, 97.363, 102.691},
    {"M24 5.6", 4, 1, 112.163, 121.704, 128.364},
    {"M24 8.8", 4, 2, 239.280, 259.636, 205.382},
    {"M24 10.9", 4, 3, 336.488, 365.113, 256.727},
    // M27: A_Sch 5.7256 (6.1575), A_Sp 4.59
    {"M27 4.6", 5, 0, 113.565, 122.133, 133.527},
    {"M27 5.6", 5, 1, 141.956, 152.666, 166.909},
    {"M27 8.8", 5, 2, 302.839, 325.687, 267.055},
    {"M27 10.9", 5, 3, 425.868, 457.997, 333.818},
    // M30: A_Sch 7.0686 (7.5477), A_Sp 5.61
    {"M30 4.6", 6, 0, 140.203, 149.706, 163.200},
    {"M30 5.6", 6, 1, 175.254, 187.132, 204.000},
    {"M30 8.8", 6, 2, 373.875, 399.216, 326.400},
    {"M30 10.9", 6, 3, 525.762, 561.397, 408.000},
    // M36: A_Sch 10.1788 (10.7521), A_Sp 8.17
    {"M36 4.6", 7, 0, 201.893, 213.265, 237.673},
    {"M36 5.6", 7, 1, 252.366, 266.581, 297.091},
    {"M36 8.8", 7, 2, 538.381, 568.706, 475.345},
    {"M36 10.9", 7, 3, 757.098, 799.743, 594.182},
};

// The tolerance against the table (kN): the values are given to three decimals, and the stored
// stress-area diameter d_s is single precision.
inline constexpr double kBolt_Tension_Tolerance = 0.002;

// N_R,d of a bolt in a clearance hole and of a fitted bolt.
inline double Bolt_Tension_Hand_Value(const Bolt_Tension_Case& c) {
  return c.shank < c.thread ? c.shank : c.thread;
}
inline double Fitted_Bolt_Tension_Hand_Value(const Bolt_Tension_Case& c) {
  return c.fitted < c.thread ? c.fitted : c.thread;
}
