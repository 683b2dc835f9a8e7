// Core of the section engine: turns a section request into the thin-walled model (from the
// profile database, the standard-shape generator, the closed-form values of solid bars or the
// section file of the cross-section program), centres, moves and turns it, runs the solver and
// prepares the stress points. One model is kept at a time with the key of the request that
// built it, so that a repeated request costs a key comparison.
#pragma once

#include <stdio.h>

// Engine codes of a request.
constexpr int kEngine_Named_Profile = 0;
constexpr int kEngine_Flat_Bar = 11;
constexpr int kEngine_Round_Bar = 12;
constexpr int kEngine_Turned_I = 14;  // an I given by four values, turned by 90 degrees
constexpr int kEngine_Imported = 99;
constexpr int kEngine_Given_Values = -1;  // section values given or computed in closed form

constexpr int kSection_Key_Values = 36;
constexpr int kSection_Request_Params = 8;
constexpr int kSection_Search_Key_Size = 20;
constexpr int kSection_Shape_Name_Size = 23;

// Failure codes of Compute_Section_Model besides the solver's model errors 1 to 8.
constexpr int kEngine_Failed_Before = 1;
constexpr int kEngine_No_Line_Results = 10;
constexpr int kEngine_No_Plate_Part = 11;
constexpr int kEngine_Imported_Not_Read = 99;

// One request to the engine, made per call from a section descriptor.
// Invariant: search_key is terminated; params not used by the shape are 0; engine_code is -1
// only while the request is not yet made.
struct Section_Request {
  int engine_code;     // 0 named profile, 1..13 parametric shapes, 99 imported, < 0 given values
  int caller_value_1;  // carried, not interpreted
  int profile_record;  // record number of a named profile, else 0
  char search_key[kSection_Search_Key_Size];  // "    <name>", "    #Q<number>" or empty
  float params[kSection_Request_Params];      // shape parameters (cm)
};

// The key of the model in memory. Two keys are equal when every field is equal; every slot a
// request does not fill is zero, so that equal requests give equal keys. Engine code 99999
// marks the invalid key.
struct Section_Model_Key {
  int engine_code;
  int profile_record;
  int shift_given;  // 1 when a shift with a non-zero value was passed
  float values[kSection_Key_Values];
  double shift[3];  // dy, dz (cm), angle (radians)
  char shape_name[kSection_Shape_Name_Size];
  char key_mark;    // first character of the search key, '-' for the turned I
};
constexpr int kInvalid_Engine_Code = 99999;

extern Section_Model_Key g_Section_Model_Key;
// Stress system of the valid model, 0 when there is none: 1 and 3 given values as passed, 2
// thin-walled with forces turned into the principal axes, 4 forces of the first bending plane
// resolved into the principal axes, 5 solid section, 6 solid section with principal rotation.
extern int Section_Model_Mode;

// Which values of a named profile come from its database record (0x02 basic values, 0x04
// torsion constant, 0x08 warping constant, 0x10 plastic moduli) and which of a parametric shape
// from the closed-form formulas (0x2000, 0x4000, 0x8000, 0x10000 for the same groups; off).
constexpr int kProfile_Value_Sources = 0x1E;
extern int Profile_Value_Sources;

// Makes the model for `request` the one in memory. shift: none, or dy, dz (cm) and an angle
// (radians) by which the centred model is moved and turned (all zero counts as none). mode:
// the stress system (above); a solid bar computed in closed form with mode 1 is kept with mode
// 5, with mode 2 with mode 6. section_file: the open section file of the cross-section program
// (imported sections only). message_file: none or a text file for the engine's messages.
// Returns 0 or less when a valid model stands afterwards; else 1 (the same request failed
// before), the solver's model error 1 to 8, 10 (line results missing), 11 (a line of an
// imported section without plate part) or 99 (imported section not read). After a failure the
// key stays and Section_Model_Mode is 0, so the same request fails at once with 1 until
// another request or Invalidate_Section_Cache.
int Compute_Section_Model(const double shift[3], const Section_Request* request, int mode,
                          FILE* section_file, FILE* message_file);
int Compute_Section_Model_Unshifted(const Section_Request* request, int mode, FILE* section_file,
                                    FILE* message_file);
// The next request is built anew whatever it is.
void Invalidate_Section_Cache();

// With the closed-form bits of Profile_Value_Sources set, the closed-form values of the
// parametric shape `engine_code` (1 I, 2 T, 3 U, 5 L, 6 Z, 13 unequal I) with the dimensions
// values[] go into DWQB_Results as given values, each group with its flag. Returns 1 done or
// nothing wanted, 0 when the closed form cannot give the shape.
int Calc_Solid_Section_Values(int engine_code, const float values[]);
