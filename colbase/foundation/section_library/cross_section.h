// The object model of the concrete cross-section library: a Querschnitt owns its nodes, edges
// (straight or arched), stress-strain laws and groups (pieces of material with one law: points
// with an area, an area bounded by edges, a circle, lines with a thickness).
//
// The library is unit-free: coordinates y (horizontal) and z (vertical) in any length unit;
// the predefined laws give stresses in kN/m² and strains in mm/m. All operations return 1 (or
// the object) on success and 0 (or null) on failure; a null object or a required null argument
// is a failure and changes nothing. Nothing is freed because its reference count reaches 0,
// and taking an object out of a collection does not free it.
#pragma once

#include "colbase/foundation/section_library/ptr_array.h"

// A class record of the five object kinds; the keyword is what the text format writes.
struct Querschnitt_Class {
  const char* name;
  const char* keyword;
  int class_number;
};
extern const Querschnitt_Class kSpannungsdehnungslinie_Class;  // "M", 0
extern const Querschnitt_Class kQuerschnittsknoten_Class;      // "N", 1
extern const Querschnitt_Class kQuerschnittskante_Class;       // "E", 2
extern const Querschnitt_Class kQuerschnittsgruppe_Class;      // "G", 3
extern const Querschnitt_Class kQuerschnitt_Class;             // "Q", 4

// The head every object begins with. The internal number is unique within one Querschnitt
// (0 until the object is added to one, which gives it a number when it is 0 or below); the
// number is the caller's and need not be unique.
struct Querschnitt_Object_Header {
  const Querschnitt_Class* cls;
  int number;
  int internal_number;
  int reference_count;
};

// A node: y, z as given; y', z' (yf, zf) in the section's current frame (equal to y, z at
// construction).
struct Querschnittsknoten {
  Querschnitt_Object_Header head;
  double y, z;
  double yf, zf;
};

// An edge from start to end; type is always (stich != 0): 0 straight, 1 arched. Both nodes'
// reference counts are raised while the edge exists.
struct Querschnittskante {
  Querschnitt_Object_Header head;
  int type;
  Querschnittsknoten* start;
  Querschnittsknoten* end;
  double stich;
};

// The eight values of a law, in this order (copied as one block): strains in mm/m, negative in
// compression; stresses as positive magnitudes.
struct Law_Values {
  double betaD;     // compressive strength
  double betaZ;     // tensile strength
  double epsD;      // strain at the compressive strength, negative
  double epsZ;      // strain at the tensile strength, positive
  double epsu;      // limit strain: negative for concrete, positive for steel
  double epsV;      // pre-strain, added to the strain of the plane
  double exponent;  // 2 parabola, 1 straight line, >= 10000 rigid-plastic
  double steigung;  // slope of the hardening branch, stress per mm/m; 0 for none
};

// One piece of a compiled law over the strains above the previous piece's hi up to its own hi.
// With x = (strain - ref) s: kind -1 no stress, 0 constant c0, 1 straight c0 + c1 x, 2 parabola
// c0 + c1 x (2 - x), 3 power curve c0 + c1 (1 - (1 - x)^n) (c0 + c1 from x = 1 on).
struct Law_Segment {
  double ref;
  double hi;
  double c0;
  double c1;
  double s;
  double n;
  int kind;
};
constexpr int kLaw_Segment_Max = 6;
constexpr double kLaw_Strain_Top = 3.402823466e38;  // hi of the last segment

// Law types: the type without bit 15.
constexpr int kLaw_Type_Other = 0;
constexpr int kLaw_Type_Concrete = 1;
constexpr int kLaw_Type_Steel = 2;
constexpr int kLaw_Predefined_Bit = 0x8000;  // "extern": a predefined law referred to by name

// A stress-strain law. The name is an owned copy (may be absent); the predefined laws are static
// objects whose names are literals and which are never freed.
struct Spannungsdehnungslinie {
  Querschnitt_Object_Header head;
  int type;
  const char* name;
  Law_Values values;
  double working_plane[3];  // angle, eps0 + epsV, |kappa| of the current integration
  Law_Segment segments[kLaw_Segment_Max];
  int segment_count;
};

// Group types.
constexpr int kGruppe_Points = 0;
constexpr int kGruppe_Area = 1;
constexpr int kGruppe_Circle = 2;
constexpr int kGruppe_Lines = 3;

// A member of a point group (node, area) or of a line group (edge, thickness).
struct Gruppe_Member {
  void* object;
  double value;
};

// A group: types 0 and 3 hold Gruppe_Member records, type 1 edge references in boundary order,
// all in members; type 2 has the centre node (members null) and a radius (negative: a hole).
// The factor applies to the caller's factor only for a steel law with factor_flag set.
struct Querschnittsgruppe {
  Querschnitt_Object_Header head;
  int type;
  Spannungsdehnungslinie* law;
  Ptr_Array* members;
  Querschnittsknoten* centre;
  double radius;
  int factor_flag;
  double factor;
};

struct Gruppe_Factor {
  int flag;
  double factor;
};

// Residual stiffness of the laws: flags bit 0 on, factor of the mean secant slope.
struct Regularisation_Settings {
  int flags;
  double factor;
};

// Flags of a Querschnitt.
constexpr int kQuerschnitt_Nodes_Valid = 0x1;
constexpr int kQuerschnitt_Limits_Valid = 0x2;
constexpr int kQuerschnitt_Laws_Compiled = 0x4;
constexpr int kQuerschnitt_Keep = 0x1000;  // Destroy_Querschnitt leaves the object alone

// A cross-section: owns every object of its four collections. The caller's zero-filled user
// area of user_area_size bytes follows the record in the same block.
struct Querschnitt {
  Querschnitt_Object_Header head;
  int largest_internal_number;
  Ptr_Array nodes;
  Ptr_Array edges;
  Ptr_Array laws;
  Ptr_Array groups;
  double transform[3];   // y0, z0, angle (radians) of the current frame
  double node_frame[3];  // the transform for which yf, zf of the nodes were computed
  double limit_strains[5];  // 0, concrete limit, concrete peak, steel compression, steel tension
  Regularisation_Settings regularisation;
  int flags;
  int user_area_size;
};

// Object heads: any object (null allowed: nothing done, reads give 0).
const Querschnitt_Class* Get_Object_Class(const void* object);
int Get_Object_Number(const void* object);
int Get_Object_Internal_Number(const void* object);
int Get_Object_Reference_Count(const void* object);
void Raise_Object_Reference(void* object);
void Lower_Object_Reference(void* object);
void Set_Object_Internal_Number(void* object, int internal_number);
void Copy_Object_Header(void* to, const void* from);
void Fill_Object_Header(void* object, const Querschnitt_Class* cls, int number);

// A new section: the object and user_area_size zero bytes in one block, class "Querschnitt",
// four empty collections, transform zero, flags 0. Null when memory runs out or the size is
// negative.
Querschnitt* Create_Querschnitt(int number, int user_area_size);
// Unless flag bit 12 is set: destroys every group, law, edge and node, then the object.
void Destroy_Querschnitt(Querschnitt* q);

Querschnittsknoten* Create_Querschnittsknoten(int number, double y, double z);
void Destroy_Querschnittsknoten(Querschnittsknoten* node);
// Both nodes must be given; raises their reference counts.
Querschnittskante* Create_Querschnittskante(int number, Querschnittsknoten* start,
                                            Querschnittsknoten* end, double stich);
// Lowers both nodes' counts and frees the edge.
void Destroy_Querschnittskante(Querschnittskante* edge);

// values must be given; the name (may be null) is copied.
Spannungsdehnungslinie* Create_Spannungsdehnungslinie(int number, int type, const char* name,
                                                      const Law_Values* values);
void Destroy_Spannungsdehnungslinie(Spannungsdehnungslinie* law);
// A new law equal to the given one in every field (head and compiled state too), with its own
// copy of the name.
Spannungsdehnungslinie* Copy_Spannungsdehnungslinie(const Spannungsdehnungslinie* law);
// The predefined law of that exact name (case-sensitive), or null (also for a null name).
Spannungsdehnungslinie* Find_Predefined_Spannungsdehnungslinie(const char* name);

// Groups; the law (and the circle's centre) must be given; factor settings {0, 1.0}.
Querschnittsgruppe* Create_Punktgruppe(int number, Spannungsdehnungslinie* law);
Querschnittsgruppe* Create_Flaechengruppe(int number, Spannungsdehnungslinie* law);
Querschnittsgruppe* Create_Liniengruppe(int number, Spannungsdehnungslinie* law);
Querschnittsgruppe* Create_Kreisgruppe(int number, Spannungsdehnungslinie* law,
                                       Querschnittsknoten* centre, double radius);
// Members; each refuses a group of another type and raises the member's reference count.
int Add_Gruppe_Punkt(Querschnittsgruppe* group, Querschnittsknoten* node, double area);
int Add_Gruppe_Kante(Querschnittsgruppe* group, Querschnittskante* edge);
int Add_Gruppe_Linie(Querschnittsgruppe* group, Querschnittskante* edge, double thickness);
// Lowers the counts of the members, the centre and the law, frees member records and the group.
void Destroy_Querschnittsgruppe(Querschnittsgruppe* group);
// The {flag, factor} pair ({0, 1.0} for a null group); the setter returns the old pair.
Gruppe_Factor Get_Gruppe_Factor(const Querschnittsgruppe* group);
Gruppe_Factor Set_Gruppe_Factor(Querschnittsgruppe* group, Gruppe_Factor factor);

// Collections. Add: an internal number of 0 or below gets largest + 1, a higher one raises the
// largest (duplicates are not detected); the object goes to the end. Finds return the first
// match in collection order; Index_Of gives -1 for an object not held; Get null outside
// 0 .. count - 1; Remove takes the object out without freeing it.
int Add_Querschnittsknoten(Querschnitt* q, Querschnittsknoten* node);
int Add_Querschnittskante(Querschnitt* q, Querschnittskante* edge);
int Add_Spannungsdehnungslinie(Querschnitt* q, Spannungsdehnungslinie* law);
int Add_Querschnittsgruppe(Querschnitt* q, Querschnittsgruppe* group);
Querschnittsknoten* Find_Querschnittsknoten(const Querschnitt* q, int internal_number);
Querschnittskante* Find_Querschnittskante(const Querschnitt* q, int internal_number);
Spannungsdehnungslinie* Find_Spannungsdehnungslinie(const Querschnitt* q, int internal_number);
Querschnittsgruppe* Find_Querschnittsgruppe(const Querschnitt* q, int internal_number);
Querschnittsknoten* Find_Querschnittsknoten_By_Number(const Querschnitt* q, int number);
Querschnittskante* Find_Querschnittskante_By_Number(const Querschnitt* q, int number);
Spannungsdehnungslinie* Find_Spannungsdehnungslinie_By_Number(const Querschnitt* q, int number);
Querschnittsgruppe* Find_Querschnittsgruppe_By_Number(const Querschnitt* q, int number);
Querschnittsknoten* Get_Querschnittsknoten(const Querschnitt* q, int index);
Querschnittskante* Get_Querschnittskante(const Querschnitt* q, int index);
Spannungsdehnungslinie* Get_Spannungsdehnungslinie(const Querschnitt* q, int index);
Querschnittsgruppe* Get_Querschnittsgruppe(const Querschnitt* q, int index);
int Index_Of_Querschnittsknoten(const Querschnitt* q, const Querschnittsknoten* node);
int Index_Of_Querschnittskante(const Querschnitt* q, const Querschnittskante* edge);
int Index_Of_Spannungsdehnungslinie(const Querschnitt* q, const Spannungsdehnungslinie* law);
int Index_Of_Querschnittsgruppe(const Querschnitt* q, const Querschnittsgruppe* group);
int Count_Querschnittsknoten(const Querschnitt* q);
int Count_Querschnittskanten(const Querschnitt* q);
int Count_Spannungsdehnungslinien(const Querschnitt* q);
int Count_Querschnittsgruppen(const Querschnitt* q);
Querschnittsknoten* Remove_Querschnittsknoten(Querschnitt* q, int index);
Querschnittskante* Remove_Querschnittskante(Querschnitt* q, int index);
Spannungsdehnungslinie* Remove_Spannungsdehnungslinie(Querschnitt* q, int index);
Querschnittsgruppe* Remove_Querschnittsgruppe(Querschnitt* q, int index);

// A section of one polygon y[n], z[n] (n >= 3: an area group number 1 with a copy of the
// concrete law, nodes 1 .. n, edges 1 .. n closing the polygon in the caller's orientation) and
// m bars py[m], pz[m], area[m] (node j + 1 in point group j + 2 with a copy of the steel law).
// Null laws mean the predefined "B25" and "BSt 500 SA"; copies of both laws are always added.
// The arrays and the concrete law (n >= 3) or the bar arrays (m >= 1) must be given. Null on any
// failure, with nothing left allocated; the caller keeps the laws it passed.
Querschnitt* Build_Querschnitt(int number, int n, const double* y, const double* z, int m,
                               const double* py, const double* pz, const double* area,
                               const Spannungsdehnungslinie* concrete_law,
                               const Spannungsdehnungslinie* steel_law);
