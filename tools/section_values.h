// The section values of the profile database, computed from the public section tables
// (data/sections/*.csv, see the README there) into Profile_Record (common/steel/profile_file.h,
// whose table says what each of the 35 positions holds).
//
// A value the tables give is taken as given (lengths turned from mm into cm). A value a table
// lacks but a program reads is computed from the dimensions; each formula names its source.
// Elastic moduli are always the second moment over the distance of the extreme fibre, so that
// both fibres of an axis agree with the second moment (some tables round W_el,z to whole cm³).
#pragma once

#include <string>
#include <vector>

#include "common/steel/profile_file.h"

// --- tables ---------------------------------------------------------------------------------

// A comma-separated table with one header row: every cell as text, an empty cell is missing.
struct Section_Table {
  std::string file;                           // file name without folder
  std::vector<std::string> columns;           // header
  std::vector<std::vector<std::string>> rows;  // same length as columns
};

// Reads `path` into *table. 0 on success; 1 with *error set when the file cannot be read or a
// row has another number of cells than the header.
int Read_Section_Table(const std::string& path, Section_Table* table, std::string* error);

// How the builder lays out the rows of one table.
enum Section_Kind {
  kKindI,               // I and H sections with parallel flanges and root radius r
  kKindISloped,         // I sections with sloped flanges (r1, r2, mean flange thickness)
  kKindChannel,         // channels with parallel flanges (UPE)
  kKindChannelSloped,   // channels with sloped flanges (U)
  kKindAngleEqual,
  kKindAngleUnequal,
  kKindTube,            // circular hollow sections
  kKindBox,             // square and rectangular hollow sections
};

struct Section_Layout {
  const char* file;
  Section_Kind kind;
  const char* code;  // the record's 4-character type code
};

// The layout of the table file `file` (for example "ipe.csv"); null for a file the builder has
// no layout for.
const Section_Layout* Find_Section_Layout(const std::string& file);

// Fills *record from row `row` of `table` laid out as `layout`. 0 on success; 1 with *error
// naming the section and the value when a value the section needs is neither given nor
// computable, or the name is no valid database name.
int Fill_Profile_Record(const Section_Table& table, size_t row, const Section_Layout& layout,
                        Profile_Record* record, std::string* error);

// --- plane section geometry (cm) ------------------------------------------------------------

// Area moments of a plane figure about the origin: y horizontal, z vertical.
struct Area_Moments {
  double A = 0.0;    // area
  double Sy = 0.0;   // ∫ y dA
  double Sz = 0.0;   // ∫ z dA
  double Iyy = 0.0;  // ∫ y² dA
  double Izz = 0.0;  // ∫ z² dA
  double Iyz = 0.0;  // ∫ y z dA
};

// Adds (sign +1) or removes (sign -1) the rectangle [y0, y1] x [z0, z1].
void Add_Rectangle(Area_Moments* m, double sign, double y0, double z0, double y1, double z1);
// Adds or removes the polygon of n corners (y, z), in either direction of travel.
void Add_Polygon(Area_Moments* m, double sign, const double* y, const double* z, int n);
// Adds or removes the fillet spandrel of radius r in the corner (cy, cz): the part of the square
// of side r that reaches from the corner in the directions (dy, dz) (each +1 or -1) and lies
// outside the circle of radius r around the square's far corner.
void Add_Spandrel(Area_Moments* m, double sign, double cy, double cz, double dy, double dz,
                  double r);

// Values of a section about its centroid and principal axes.
struct Central_Values {
  double A = 0.0;
  double yc = 0.0, zc = 0.0;  // centroid
  double Iy = 0.0;            // ∫ z'² dA, about the horizontal axis
  double Iz = 0.0;            // ∫ y'² dA
  double Iyz = 0.0;           // ∫ y' z' dA
  double I1 = 0.0, I2 = 0.0;  // principal axis 1 (nearest to y) and 2
  double alpha = 0.0;         // angle from y to principal axis 1, within [-pi/4, pi/4]
};
Central_Values Get_Central_Values(const Area_Moments& m);

// Section moduli of the principal axes over the corner points (y, z) of the outline: W1 =
// I1 / the extreme distance across axis 1 on its lower and upper side, W2 = I2 / across axis 2
// on its left and right side.
struct Principal_Moduli {
  double w1_lower = 0.0, w1_upper = 0.0, w2_left = 0.0, w2_right = 0.0;
};
Principal_Moduli Get_Principal_Moduli(double yc, double zc, double alpha, double I1, double I2,
                                      const double* y, const double* z, int n);

// Values of an I section with parallel flanges and root radius r, all cm.
struct I_Section_Values {
  double A, Iy, Iz, Wply, Wplz, It, Iw;
};
I_Section_Values Calc_I_Section_Values(double h, double b, double tw, double tf, double r);

// Moments of an I section with sloped flanges after DIN 1025-1 (14 %, tf the thickness at a
// quarter of b from the flange tip; root radius r1, tip radius r2), centred on (-b/2, -h/2).
Area_Moments Calc_Sloped_I_Moments(double h, double b, double tw, double tf, double r1, double r2);

// Moments of a channel, its web's back at y = 0 and its upper edge at z = 0. slope 0 gives
// parallel flanges; a sloped flange has the thickness tf at b/2 from the web's back and the
// tip radius r2.
Area_Moments Calc_Channel_Moments(double h, double b, double tw, double tf, double r1, double r2,
                                  double slope);
// Flange slope of the channels of DIN 1026-1: 8 % up to a height of 30 cm, 5 % above.
double Get_Channel_Flange_Slope(double h);

// Angle with legs h (upright, its back at y = 0) and b (on top, its back at z = 0), thickness t,
// root radius r1 and toe radius r2: its moments in the database frame.
Area_Moments Calc_Angle_Moments(double h, double b, double t, double r1, double r2);
// Its outline corners (6 points), for the moduli.
void Get_Angle_Outline(double h, double b, double t, double y[6], double z[6]);

// Gauge line of an angle leg (mm), see the record table.
double Calc_Angle_Gauge(double leg, double t, double r1);

// --- half sections -------------------------------------------------------------------------

// The half of an I section cut at mid-depth (a T stem up, its flange below), named "1/2" and
// the full name: from the dimensions of the full record (h, b, t_w, t_f, r_1, r_2; sloped: the
// flanges of DIN 1025-1) its area, centroid, I_y, I_z, moduli and W_pl,y; W_pl,z and I_T are
// half those of the full record (the minor axis and the wall sum split evenly), I_w is 0 (all
// walls meet in one point). Tables whose rows get a half section: the families that are cut
// into halves in practice (I, IPE, HE…A, HE…B, HE…M).
bool Has_Half_Sections(const std::string& file);
// 0 on success; 1 with *error when the name would be too long or a value comes out undefined.
int Fill_Half_I_Record(const Profile_Record& full, bool sloped, Profile_Record* half,
                       std::string* error);
// Moments of that half in the record's frame: stem tip at z = 0, centred on y = -b/2.
Area_Moments Calc_Half_I_Moments(double h, double b, double tw, double tf, double r1, double r2,
                                 bool sloped);
// Plastic modulus of the half about the horizontal axis that halves its area.
double Calc_Half_I_Wply(double h, double b, double tw, double tf, double r1, double r2, bool sloped);
