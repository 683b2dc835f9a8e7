// Section descriptors, their dimension layouts and text form, and the requests the engine
// builds its model from.
#include "sections/engine/section_descriptor.h"

#include <cmath>
#include <cstring>

#include "common/frame/file_names.h"
#include "common/steel/profile_file.h"
#include "sections/engine/profile_lookup.h"
#include "sections/engine/section_file.h"
#include "sections/imported/imported_sections.h"

namespace {

// Elements 0 and 3 are 0, so a reset descriptor counts as a named profile without taper until a
// setter changes it.
constexpr int kDefault_Settings[kSection_Settings] = {0, 5, 32, 0, 0, 311, 0, 0, 0, 7319};
// In the order of the caller's vector, not of the stored dims, so it must go through
// Store_Dimensions before it may stand in a descriptor.
constexpr double kDefault_Dimensions[kSection_Dims] = {20.0, 10.0, 1.0, 1.0, 10.0,
                                                       10.0, 2.0,  2.0, 1.0, 1.0};
constexpr int kLast_Parametric_Type = 12;

// Engine code of each parametric type 0..12.
constexpr int kEngine_Code_Of_Type[kLast_Parametric_Type + 1] = {1, 4, 3, 2, 5, 6, 7,
                                                                 8, 9, 10, 11, 12, 13};

bool Is_Parametric(const Section_Descriptor* d) { return d->settings[kSetting_Parametric] != 0; }
bool Is_Tapered(const Section_Descriptor* d) { return d->settings[kSetting_Tapered] != 0; }
// The type alone decides this, whatever the parametric setting says, so an imported section has to
// be tested for before the parametric branch is taken.
bool Is_Imported(const Section_Descriptor* d) { return d->type == kSection_Imported; }

// The storage row of a descriptor: its parametric type, or -1 (h, b, tw, tf) for a named or
// imported descriptor or an unknown type.
int Storage_Row(const Section_Descriptor* d) {
  // The type of a named descriptor means nothing (a reset leaves 0 there), so the parametric
  // setting is tested as well as the range. Row -1 falls into the default layout of
  // Store_Dimensions and Load_Dimensions.
  if (!Is_Parametric(d) || Is_Imported(d) || d->type < 0 || d->type > kLast_Parametric_Type)
    return -1;
  return d->type;
}

// Stores the dimension vector s into the ten dims d by row; slots not named keep their value.
void Store_Dimensions(int row, const double s[], double d[]) {
  // Each row must mirror its case in Load_Dimensions and the indices read in Make_Section_Request;
  // a slot moved here has to move in all three.
  switch (row) {
    // Only b and tf are kept for the flanges: a top flange width or flange thickness that differs
    // from them is lost, and Load_Dimensions fills those elements from b and tf.
    case 7:
      d[0] = s[3]; d[1] = s[2]; d[2] = s[1]; d[3] = s[0]; d[4] = s[6];
      break;
    // b and tf themselves are not stored; reading back sets them to the top flange's width and
    // thickness.
    case 8:
      d[0] = s[0]; d[1] = s[4]; d[2] = s[5]; d[3] = s[2];
      d[4] = s[8]; d[5] = s[9]; d[6] = s[6]; d[7] = s[7];
      break;
    case 9:  // the bottom plate width follows from the webs and is not stored
      d[0] = s[0]; d[1] = s[4]; d[2] = s[2]; d[3] = s[8]; d[4] = s[9]; d[5] = s[6]; d[6] = s[7];
      break;
    case 10:
      d[0] = s[0]; d[1] = s[2];
      break;
    // The diameter comes from the tw element; h and b of the caller are ignored.
    case 11:
      d[0] = s[2];
      break;
    // Slot 3 stays unused, and the bottom flange thickness comes before the top one, the reverse
    // of row 8.
    case 12:
      d[0] = s[0]; d[1] = s[4]; d[2] = s[5]; d[4] = s[9]; d[5] = s[8]; d[6] = s[2];
      break;
    // The flange thickness goes to slot 5 and the web to slot 6. With h 20, b 10, tw 1, tf 1.5 the
    // dims become d[0] = 20, d[1] = 10, d[5] = 1.5, d[6] = 1.
    default:  // 0..6, named, imported
      d[0] = s[0]; d[1] = s[1]; d[5] = s[3]; d[6] = s[2];
      break;
  }
}

// The flange and girder values of a shape given by h, b, tw, tf.
void Derive_Simple_Dimensions(double s[]) {
  // Needs s[1] and s[3] set beforehand. With b 10 and tf 1 it gives a top width of 10, a bottom
  // width of 4, 2 for overhang and web offset, and 1 for both flange thicknesses.
  s[4] = s[1];
  s[5] = 0.4 * s[1];
  s[6] = s[7] = 0.2 * s[1];
  s[8] = s[9] = s[3];
}

// Reads the ten dims d back into the vector s by row.
void Load_Dimensions(int row, const double d[], double s[]) {
  // Each row below sets all ten elements, so the zeros only matter for a row that leaves one out.
  // Because s is cleared before d is read, the two must not be the same array.
  for (int i = 0; i < kSection_Dims; ++i) s[i] = 0.0;
  switch (row) {
    case 7:
      s[0] = d[3]; s[1] = s[4] = d[2]; s[2] = d[1]; s[3] = s[8] = s[9] = d[0];
      s[6] = s[7] = d[4]; s[5] = 2 * d[4];
      break;
    case 8:
      s[0] = d[0]; s[4] = d[1]; s[5] = d[2]; s[2] = d[3];
      s[8] = d[4]; s[9] = d[5]; s[6] = d[6]; s[7] = d[7];
      s[1] = s[4]; s[3] = s[8];
      break;
    case 9:
      s[0] = d[0]; s[4] = d[1]; s[2] = d[2]; s[8] = d[3]; s[9] = d[4]; s[6] = d[5]; s[7] = d[6];
      s[1] = s[4]; s[3] = s[8]; s[5] = 2 * d[6];
      break;
    // A bar of 8 by 2 reads back as h = b = 8 and tw = tf = 2, so that storing it again picks the
    // same sides from elements 0 and 2.
    case 10:
      s[0] = s[1] = d[0];
      s[2] = s[3] = d[1];
      Derive_Simple_Dimensions(s);
      break;
    // A diameter of 3 gives tw = tf = 3 and h = b = 30. Storing takes only element 2, so the
    // diameter survives a round trip.
    case 11:
      s[2] = s[3] = d[0];
      s[0] = s[1] = 10 * d[0];
      Derive_Simple_Dimensions(s);
      break;
    case 12:
      s[0] = d[0]; s[4] = d[1]; s[5] = d[2]; s[9] = d[4]; s[8] = d[5]; s[2] = d[6];
      s[1] = s[4]; s[3] = s[8]; s[6] = s[7] = 0.2 * s[1];
      break;
    default:
      s[0] = d[0]; s[1] = d[1]; s[2] = d[6]; s[3] = d[5];
      Derive_Simple_Dimensions(s);
      break;
  }
}

// The vector of a named profile from its database record; false when it is not found.
bool Load_Named_Dimensions(const Section_Descriptor* d, double s[]) {
  // The lookup cuts its name at the first blank, so it gets a local copy and the const descriptor
  // stays as it is. The buffer starts zeroed and takes 15 characters at most, which keeps it
  // terminated.
  char name[kProfileNameLength + 1] = {};
  memcpy(name, d->profile_name, kSection_Profile_Name_Size - 1);
  float values[kProfileValueCount] = {};
  char code[kProfileCodeLength + 1] = {};
  // s is still untouched at this point, which lets the caller put the default vector in its place.
  if (Lookup_Profile_Cached(name, values, code) == 0) return false;
  for (int i = 0; i < kSection_Dims; ++i) s[i] = 0.0;
  for (int i = 0; i < 4; ++i) s[i] = values[i];
  // a Z-section's record width spans both flanges less the web
  if (name[0] == 'Z' || name[0] == 'z') s[1] = (s[1] + s[2]) / 2;
  // Must follow the Z correction, since it spreads the corrected width: a record width of 11 with
  // a web of 1 gives flanges of (11 + 1) / 2 = 6. Unlike Derive_Simple_Dimensions, a named profile
  // gets the full width for the bottom flange and an overhang of twice the web.
  s[4] = s[5] = s[1];
  s[6] = s[7] = 2 * s[2];
  s[8] = s[9] = s[3];
  return true;
}

void Copy_Vector(const double from[], double to[]) {
  for (int i = 0; i < kSection_Dims; ++i) to[i] = from[i];
}

bool Write_Int_Row(FILE* file, const int values[], int n) {
  for (int i = 0; i < n; ++i)
    if (fprintf(file, " %d", values[i]) < 0) return false;
  return fputs("\n", file) >= 0;
}

// The format keeps six decimals, so 0.1234567 is written as 0.123457 and a descriptor read back
// can differ slightly from the one written.
bool Write_Double_Row(FILE* file, const double values[], int n) {
  for (int i = 0; i < n; ++i)
    if (fprintf(file, " %lf", values[i]) < 0) return false;
  return fputs("\n", file) >= 0;
}

// The format skips line breaks as well as blanks, so the division into lines is not checked; only
// the count and order of the numbers matter. A failure leaves the earlier elements filled, hence
// the caller reads into a local descriptor.
bool Read_Int_Row(FILE* file, int values[], int n) {
  for (int i = 0; i < n; ++i)
    if (fscanf(file, " %d", &values[i]) != 1) return false;
  return true;
}

// A dimension or value that is not a finite number would poison every value of the section.
bool Read_Double_Row(FILE* file, double values[], int n) {
  // The scan accepts words such as "nan" and "inf" as numbers, so a successful conversion alone is
  // not enough.
  for (int i = 0; i < n; ++i)
    if (fscanf(file, " %lf", &values[i]) != 1 || !std::isfinite(values[i])) return false;
  return true;
}

}  // namespace

int Reset_Section_Descriptor(Section_Descriptor* desc) {
  if (desc == nullptr) return 0;
  *desc = Section_Descriptor{};
  desc->caller_value_1 = 5;
  desc->caller_value_2 = 110;
  for (int i = 0; i < kSection_Settings; ++i) desc->settings[i] = kDefault_Settings[i];
  desc->extra_values[0] = 180.0;
  desc->extra_values[1] = 1.0;
  snprintf(desc->profile_name, sizeof desc->profile_name, "%s", "IPE300");
  return 1;
}

int Set_Section_Named(Section_Descriptor* desc, int caller_value_1, int caller_value_2,
                      const char* name) {
  if (desc == nullptr) return 0;
  // The release has to come before the reset, which clears the pointer without giving the
  // reference back. It also reads that pointer, so the descriptor must have been initialised. The
  // name must not point into this descriptor, because the reset overwrites it.
  Release_Section(desc);
  Reset_Section_Descriptor(desc);
  desc->settings[kSetting_Parametric] = 0;
  desc->settings[kSetting_Tapered] = 0;
  desc->caller_value_1 = caller_value_1;
  desc->caller_value_2 = caller_value_2;
  // Without a name no lookup is made: the dims stay zero and the record number stays at the
  // default 311.
  if (name != nullptr) {
    memset(desc->profile_name, 0, sizeof desc->profile_name);
    strncpy(desc->profile_name, name, sizeof desc->profile_name);
    // strncpy writes no terminator when the name has 16 characters or more.
    desc->profile_name[kSection_Profile_Name_Size - 1] = '\0';
    Update_Section_From_Profile_File(desc);
  }
  return 0;
}

int Set_Section_Parametric(Section_Descriptor* desc, int caller_value_1, int caller_value_2,
                           int type, int tapered, const Section_Dimensions start,
                           const Section_Dimensions end) {
  if (desc == nullptr) return 0;
  Release_Section(desc);
  Reset_Section_Descriptor(desc);
  desc->settings[kSetting_Parametric] = 1;
  // Type, parametric and tapered settings must all stand before the dimensions are copied, because
  // they select the storage row and whether the end vector is used. The type is not checked here;
  // Make_Section_Request refuses an unknown one.
  desc->type = type;
  desc->caller_value_1 = caller_value_1;
  desc->caller_value_2 = caller_value_2;
  if (tapered != 0) desc->settings[kSetting_Tapered] = 1;
  // With either vector missing neither is stored, and the dims remain zero from the reset.
  if (start != nullptr && end != nullptr) {
    Copy_Section_Dimensions(desc, start, end);
    Update_Section_From_Profile_File(desc);
  }
  return 0;
}

int Copy_Section_Dimensions(Section_Descriptor* desc, const Section_Dimensions start,
                            const Section_Dimensions end) {
  if (desc == nullptr || start == nullptr) return 0;
  const int row = Storage_Row(desc);
  Store_Dimensions(row, start, desc->start_dims);
  // a round tube keeps one section along the member
  if (Is_Parametric(desc) && Is_Tapered(desc) && desc->type != kSection_Tube)
    Store_Dimensions(row, end != nullptr ? end : start, desc->end_dims);
  else
    Copy_Vector(desc->start_dims, desc->end_dims);
  return 1;
}

int Get_Section_Dimensions(const Section_Descriptor* desc, Section_Dimensions start_out,
                           Section_Dimensions end_out) {
  if (start_out == nullptr || end_out == nullptr) return 0;
  // The imported test comes first because such a descriptor may have either parametric setting,
  // and its dims hold no usable layout.
  if (desc == nullptr || Is_Imported(desc)) {
    Copy_Vector(kDefault_Dimensions, start_out);
  } else if (!Is_Parametric(desc)) {
    if (!Load_Named_Dimensions(desc, start_out)) Copy_Vector(kDefault_Dimensions, start_out);
  } else {
    Load_Dimensions(Storage_Row(desc), desc->start_dims, start_out);
    if (Is_Tapered(desc)) {
      Load_Dimensions(Storage_Row(desc), desc->end_dims, end_out);
      return 1;
    }
  }
  // Reached by all cases but the tapered parametric one, which has its own end dims; the others
  // have one section along the member.
  Copy_Vector(start_out, end_out);
  return 1;
}

int Update_Section_From_Profile_File(Section_Descriptor* desc) {
  if (desc == nullptr) return 0;
  if (Is_Parametric(desc) || Is_Imported(desc)) return 1;
  float values[kProfileValueCount] = {};
  char code[kProfileCodeLength + 1] = {};
  // The lookup works on the descriptor's own name, so the stored name too ends at its first blank
  // afterwards. A name not found sets the record number to 0.
  desc->settings[kSetting_Profile_Record] = Lookup_Profile_Cached(desc->profile_name, values, code);
  Section_Dimensions start, end;
  // Looks the same name up again, which the one-entry cache answers after a hit. When the name is
  // not found, the default vector is stored instead, as h 20, b 10, tw 1, tf 1.
  Get_Section_Dimensions(desc, start, end);
  Copy_Section_Dimensions(desc, start, end);
  return 1;
}

int Interpolate_Section_Copy(Section_Descriptor* dst, const Section_Descriptor* src,
                             double position) {
  if (dst == nullptr || src == nullptr) return 0;
  *dst = *src;
  if (Is_Tapered(dst)) {
    for (int i = 0; i < kSection_Dims; ++i) {
      // Linear in each stored slot: a height of 20 at the start and 40 at the end gives 25 at
      // position 0.25. Both rows get the value, so the copy has one section although its tapered
      // setting stays on.
      const double value = (1 - position) * dst->start_dims[i] + position * dst->end_dims[i];
      dst->start_dims[i] = dst->end_dims[i] = value;
    }
  } else {
    Copy_Vector(dst->start_dims, dst->end_dims);
  }
  return 1;
}

int Copy_Interpolated_Section(Section_Descriptor* dst, const Section_Descriptor* src,
                              double position) {
  if (Interpolate_Section_Copy(dst, src, position) == 0) return 0;
  Add_Imported_Section_Reference(dst->imported_section, 1);
  return 1;
}

int Interpolate_Section_Dimensions(Section_Descriptor* desc, double pos_start, double pos_end) {
  if (desc == nullptr || !Is_Tapered(desc)) return 0;
  for (int i = 0; i < kSection_Dims; ++i) {
    // Both originals are read before either is overwritten, since the new end is also measured
    // from the old start. Heights 20 and 40 cut to 0.25..0.75 become 25 and 35.
    const double start = desc->start_dims[i], end = desc->end_dims[i];
    // A position within 1e-6 of the member's own end leaves that row exactly as it was, free of
    // rounding.
    if (std::fabs(pos_start) > 1e-6) desc->start_dims[i] = (1 - pos_start) * start + pos_start * end;
    if (std::fabs(pos_end - 1) > 1e-6) desc->end_dims[i] = (1 - pos_end) * start + pos_end * end;
  }
  return 0;
}

// A reference dst already holds is overwritten, not dropped, so dst has to be released first if it
// has one.
int Copy_Section_Descriptor(Section_Descriptor* dst, const Section_Descriptor* src) {
  if (dst == nullptr || src == nullptr) return 0;
  *dst = *src;
  Add_Imported_Section_Reference(dst->imported_section, 1);
  return 1;
}

// Only for descriptors that own a reference; a copy from Interpolate_Section_Copy has none, and
// releasing it would take away the source's.
int Release_Section(Section_Descriptor* desc) {
  if (desc == nullptr) return 0;
  if (desc->imported_section != nullptr) Add_Imported_Section_Reference(desc->imported_section, -1);
  desc->imported_section = nullptr;
  return 0;
}

int Write_Section_Descriptor(FILE* file, const Section_Descriptor* desc) {
  if (file == nullptr || desc == nullptr) return 0;
  if (fprintf(file, "%d %d %d\n", desc->type, desc->caller_value_1, desc->caller_value_2) < 0)
    return 0;
  if (!Write_Int_Row(file, desc->settings, kSection_Settings) ||
      !Write_Double_Row(file, desc->extra_values, 10) ||
      !Write_Double_Row(file, desc->start_dims, kSection_Dims) ||
      !Write_Double_Row(file, desc->end_dims, kSection_Dims))
    return 0;
  if (Write_Quoted_String(file, desc->profile_name) != 0 || fputs("\n", file) < 0) return 0;
  // A pointer means nothing in another run, so the section is written as its list number, which
  // the reader turns back into a pointer.
  if (fprintf(file, "%d\n", Get_Imported_Section_Number(desc->imported_section)) < 0) return 0;
  // Also gives 0 for an error the stream met before this call. Output still in the buffer may fail
  // later, when the file is flushed or closed.
  return ferror(file) ? 0 : 1;
}

int Read_Section_Descriptor(FILE* file, Section_Descriptor* desc) {
  if (file == nullptr || desc == nullptr) return 0;
  Section_Descriptor d{};
  if (fscanf(file, " %d%d%d", &d.type, &d.caller_value_1, &d.caller_value_2) != 3) return 0;
  if (!Read_Int_Row(file, d.settings, kSection_Settings) ||
      !Read_Double_Row(file, d.extra_values, 10) ||
      !Read_Double_Row(file, d.start_dims, kSection_Dims) ||
      !Read_Double_Row(file, d.end_dims, kSection_Dims))
    return 0;
  char name[100] = {};
  if (Read_Quoted_String(file, name) <= 0) return 0;
  memcpy(d.profile_name, name, kSection_Profile_Name_Size);
  d.profile_name[kSection_Profile_Name_Size - 1] = '\0';
  int number = 0;
  if (fscanf(file, " %d", &number) != 1) return 0;
  // The number is resolved against the current list, so the imported sections must be in the list
  // before descriptors are read.
  d.imported_section = Get_Imported_Section_By_Number(number);
  if (d.imported_section == nullptr && Is_Imported(&d)) return 0;
  // Taken after the last check that can fail, so a refused read leaves the reference count alone.
  // A reference held by the target descriptor is not dropped when it is overwritten.
  Add_Imported_Section_Reference(d.imported_section, 1);
  *desc = d;
  return 1;
}

int Make_Section_Request(const Section_Descriptor* desc, double position,
                         Section_Request* request) {
  if (desc == nullptr || request == nullptr) return 0;
  // 1. a tapered member at the position
  Section_Descriptor at_position;
  const Section_Descriptor* d = desc;
  // The interpolated copy is local and holds no reference, so it needs no release, and the
  // caller's descriptor is not changed.
  if (Is_Tapered(desc)) {
    Interpolate_Section_Copy(&at_position, desc, position);
    d = &at_position;
  }
  // 2. an empty request
  *request = Section_Request{};
  // Stays -1 when an unlisted imported section or an unknown type is refused below.
  request->engine_code = -1;
  request->caller_value_1 = d->caller_value_1;

  // 3. imported section
  if (Is_Imported(d)) {
    const int number = Get_Imported_Section_Number(d->imported_section);
    if (number <= 0) return 0;
    // Number 42 gives four blanks and "#Q000042".
    snprintf(request->search_key, sizeof request->search_key, "    #Q%06d", number);
    request->engine_code = kEngine_Imported;
    return 1;
  }
  // 4. named profile
  if (!Is_Parametric(d)) {
    // Four blanks, then the name padded to 15: "IPE300" is followed by nine blanks. The record
    // number is the stored one, not looked up again, and a 0 for a name not found still makes a
    // request.
    snprintf(request->search_key, sizeof request->search_key, "    %-15.15s", d->profile_name);
    request->engine_code = kEngine_Named_Profile;
    request->profile_record = d->settings[kSetting_Profile_Record];
    return 1;
  }
  // 5. parametric shape: its generator or closed-form parameters
  if (d->type < 0 || d->type > kLast_Parametric_Type) return 0;
  // Not simply type + 1: type 1 gives code 4 and type 3 gives code 2.
  request->engine_code = kEngine_Code_Of_Type[d->type];
  // From here s is the storage layout of Store_Dimensions, not the caller's vector, so the same
  // index means different things from case to case.
  const double* s = d->start_dims;
  double p[kSection_Request_Params] = {};
  switch (d->type) {
    case kSection_Tube:
      p[0] = s[0]; p[2] = s[5];
      break;
    // Both plates get the same width and thickness. The two webs enter as one thickness, so webs
    // of 1.2 give p[6] = 2.4, as in the other two box girders.
    case kSection_Girder_Q31:
      p[0] = s[2]; p[1] = s[0]; p[2] = s[4]; p[4] = s[2]; p[5] = s[0]; p[6] = 2 * s[1];
      p[7] = s[3];
      break;
    case kSection_Girder_Q23:
      p[0] = s[2]; p[1] = s[5]; p[2] = s[6]; p[3] = s[7]; p[4] = s[1]; p[5] = s[4];
      p[6] = 2 * s[3]; p[7] = s[0];
      break;
    // The bottom plate width is not stored for this type, so p[0] carries the top flange width,
    // the same as p[4].
    case kSection_Girder_Q24:
      p[0] = s[1]; p[1] = s[4]; p[2] = s[5]; p[3] = s[6]; p[4] = s[1]; p[5] = s[3];
      p[6] = 2 * s[2]; p[7] = s[0];
      break;
    case kSection_Flat_Bar:
      p[0] = s[0]; p[1] = s[1];
      break;
    case kSection_Round_Bar:
      p[0] = s[0];
      break;
    case kSection_Girder_Q22:
      p[0] = s[0]; p[1] = s[5]; p[2] = s[4]; p[3] = s[6]; p[4] = s[1]; p[5] = s[2];
      break;
    // Puts the web back before the flange, undoing the swapped order of slots 5 and 6.
    default:  // I, box, channel, T, angle, Z: h, b, tw, tf
      p[0] = s[0]; p[1] = s[1]; p[2] = s[6]; p[3] = s[5];
      break;
  }
  for (int i = 0; i < kSection_Request_Params; ++i) request->params[i] = static_cast<float>(p[i]);
  return 1;
}

int Run_Section_Engine(const double shift[3], const Section_Request* request, int mode) {
  if (request == nullptr) return 0;
  FILE* section_file = nullptr;
  // If the file cannot be opened, the engine is still called, with a null file.
  if (request->engine_code == kEngine_Imported) section_file = Open_PRAN_EIN_File("r");
  const int status = Compute_Section_Model(shift, request, mode, section_file, nullptr);
  if (section_file != nullptr) fclose(section_file);
  // The engine's status is turned round: zero or below counts as a valid model, a positive status
  // as failure.
  return status <= 0 ? 1 : 0;
}

int Calc_Section_Values(const Section_Descriptor* desc, double position, const double shift[3],
                        int mode) {
  Section_Request request;
  // A refused request returns before the engine runs, so the model from an earlier call is left
  // standing; the result must be checked before values are read.
  if (Make_Section_Request(desc, position, &request) == 0) return 0;
  return Run_Section_Engine(shift, &request, mode);
}
