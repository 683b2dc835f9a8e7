// The caller's side of the section engine: the section descriptor of a member (a rolled
// profile named as in the profile database, a parametric shape with its dimensions, possibly
// tapered along the member, or a section imported from the cross-section program), its text
// form, and the two entry operations Calc_Section_Values and Run_Section_Engine.
//
// A caller sets a descriptor up (Reset_Section_Descriptor, then Set_Section_Named or
// Set_Section_Parametric), calls Calc_Section_Values, reads the section values from the
// solver's DWQB_Results and the stresses through Calc_Section_Point_Stresses, and ends with
// Release_Section.
#pragma once

#include <stdio.h>

#include "sections/engine/section_engine.h"

struct Imported_Section_Text;

// Section types of a parametric descriptor.
constexpr int kSection_I = 0;
constexpr int kSection_Box = 1;
constexpr int kSection_Channel = 2;
constexpr int kSection_T = 3;
constexpr int kSection_Angle = 4;
constexpr int kSection_Z = 5;
constexpr int kSection_Tube = 6;
constexpr int kSection_Girder_Q31 = 7;  // box girder with overhanging flanges
constexpr int kSection_Girder_Q23 = 8;  // box girder with separate bottom plates
constexpr int kSection_Girder_Q24 = 9;  // box girder with the bottom plate between the webs
constexpr int kSection_Flat_Bar = 10;
constexpr int kSection_Round_Bar = 11;
constexpr int kSection_Girder_Q22 = 12;  // welded I-girder with unequal flanges
constexpr int kSection_Imported = 999;

constexpr int kSection_Settings = 10;
constexpr int kSection_Dims = 10;
constexpr int kSection_Profile_Name_Size = 16;  // 15 characters and the terminator
// Elements of settings.
constexpr int kSetting_Parametric = 0;      // 0 named profile, 1 parametric
constexpr int kSetting_Tapered = 3;         // 0 or 1
constexpr int kSetting_Profile_Record = 5;  // record of the named profile, 0 when not found

// The caller's dimension vector (cm): [0] h (diameter of a tube), [1] b, [2] tw, [3] tf (wall
// of a tube), [4] top flange width, [5] bottom flange or plate width, [6] flange overhang,
// [7] web offset from the bottom plate's edge (Q23) or web projection below it (Q24), [8] top
// flange thickness, [9] bottom flange or plate thickness. A flat bar has its sides in [0] and
// [2], a round bar its diameter in [2].
using Section_Dimensions = double[kSection_Dims];

// A member's cross-section, owned by the caller and copied by value.
// Invariant: profile_name is terminated within its 16 bytes; end_dims equals start_dims unless
// the descriptor is parametric and tapered; imported_section is none or a node of the
// imported-section list on which this descriptor holds one reference. The defaults of
// Reset_Section_Descriptor keep record number 311 of the shipped database's IPE300 as a stored
// value only: setting a named profile looks its number up.
struct Section_Descriptor {
  int type;            // 0..12 parametric shapes, 999 imported
  int caller_value_1;  // carried into the request, not interpreted
  int caller_value_2;  // stored and written only
  int settings[kSection_Settings];
  double extra_values[10];  // stored, written and read only
  double start_dims[kSection_Dims];  // at the member start, by the storage layout of the type
  double end_dims[kSection_Dims];    // at the member end
  char profile_name[kSection_Profile_Name_Size];
  // none in a fresh record too, so that setting up a descriptor never releases a stray pointer
  Imported_Section_Text* imported_section = nullptr;
};

// Defaults: type 0, caller values 5 and 110, settings 0 5 32 0 0 311 0 0 0 7319, extra
// values 180, 1 and zeros, zero dims, name "IPE300", no imported section (a reference held is
// not released here). 1, 0 for none.
int Reset_Section_Descriptor(Section_Descriptor* desc);
// Releases the imported section, resets, and makes the descriptor the named profile `name`
// (cut to 15 characters; none keeps "IPE300") with its record number and dimensions from the
// database. Returns 0.
int Set_Section_Named(Section_Descriptor* desc, int caller_value_1, int caller_value_2,
                      const char* name);
// Releases the imported section, resets, and makes the descriptor the parametric shape `type`
// (tapered when tapered is non-zero); with both vectors given stores them. Returns 0.
int Set_Section_Parametric(Section_Descriptor* desc, int caller_value_1, int caller_value_2,
                           int type, int tapered, const Section_Dimensions start,
                           const Section_Dimensions end);
// Stores the vectors by the layout of the type (a named, imported or unknown type stores
// h, b, tw, tf); end_dims is a copy of start_dims unless the descriptor is parametric, tapered
// and no round tube (end none: the start vector). 1, 0 for none.
int Copy_Section_Dimensions(Section_Descriptor* desc, const Section_Dimensions start,
                            const Section_Dimensions end);
// The dimension vectors back from the descriptor (a named profile from the database; the
// default vector 20, 10, 1, 1, 10, 10, 2, 2, 1, 1 when it is not found, for none or for an
// imported section). 1, 0 when an output is none.
int Get_Section_Dimensions(const Section_Descriptor* desc, Section_Dimensions start_out,
                           Section_Dimensions end_out);
// A named descriptor takes its record number and dimensions from the database. 1 (also for a
// parametric or imported descriptor, unchanged), 0 for none.
int Update_Section_From_Profile_File(Section_Descriptor* desc);
// dst = src; a tapered copy has the dims at `position` (0..1) in both rows. Takes no reference
// on the imported section. 1, 0 when either is none.
int Interpolate_Section_Copy(Section_Descriptor* dst, const Section_Descriptor* src,
                             double position);
// Interpolate_Section_Copy, then one reference on the copy's imported section. 1, 0.
int Copy_Interpolated_Section(Section_Descriptor* dst, const Section_Descriptor* src,
                              double position);
// Cuts a tapered member to its portion [pos_start, pos_end]. Returns 0.
int Interpolate_Section_Dimensions(Section_Descriptor* desc, double pos_start, double pos_end);
// dst = src with one more reference on the imported section. 1, 0 when either is none.
int Copy_Section_Descriptor(Section_Descriptor* dst, const Section_Descriptor* src);
// Drops the descriptor's reference on its imported section and clears it; a second release
// drops nothing. Returns 0.
int Release_Section(Section_Descriptor* desc);

// Text form, seven lines: "type caller_value_1 caller_value_2", the ten settings, the ten extra
// values, the start dims, the end dims (each " %d" or " %lf"), the name in guillemets, the
// list number of the imported section (0 for none). 1 written, 0 on a write error or none.
int Write_Section_Descriptor(FILE* file, const Section_Descriptor* desc);
// Reads the text form. 1 read, with one reference taken on the imported section of the list
// number (none when the list has no such section); 0 for none, a number that does not parse,
// an empty name, or type 999 without its section. On 0 the descriptor is unchanged.
int Read_Section_Descriptor(FILE* file, Section_Descriptor* desc);

// The request of the descriptor at `position` along a tapered member. 1 made; 0 for none, a
// parametric type outside 0..12, or an imported section that is not in the list.
int Make_Section_Request(const Section_Descriptor* desc, double position,
                         Section_Request* request);
// Section values of the descriptor into the engine's model: shift none or dy, dz, angle; mode
// the stress system (see Section_Model_Mode). 1 when the engine built or reused a valid model,
// 0 otherwise.
int Calc_Section_Values(const Section_Descriptor* desc, double position, const double shift[3],
                        int mode);
// Runs the engine core on a request (an imported section with the section file opened here).
// 1 when a valid model stands, 0 otherwise.
int Run_Section_Engine(const double shift[3], const Section_Request* request, int mode);
