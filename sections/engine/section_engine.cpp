// Core of the section engine and its one-model cache.
#include "sections/engine/section_engine.h"

#include <cmath>
#include <cstring>

#include "common/steel/profile_file.h"
#include "sections/engine/profile_lookup.h"
#include "sections/engine/section_file.h"
#include "sections/engine/section_stresses.h"
#include "sections/engine/standard_shapes.h"
#include "sections/solver/closed_form_values.h"
#include "sections/solver/section_model.h"

Section_Model_Key g_Section_Model_Key = {kInvalid_Engine_Code, 0, 0, {}, {}, {}, 0};
int Section_Model_Mode = 0;
int Profile_Value_Sources = kProfile_Value_Sources;

namespace {

constexpr int kClosed_Form_Sources = 0x2000 | 0x4000 | 0x8000 | 0x10000;

bool Keys_Equal(const Section_Model_Key& a, const Section_Model_Key& b) {
  if (a.engine_code != b.engine_code || a.profile_record != b.profile_record ||
      a.shift_given != b.shift_given || a.key_mark != b.key_mark)
    return false;
  for (int i = 0; i < kSection_Key_Values; ++i)
    if (a.values[i] != b.values[i]) return false;
  for (int i = 0; i < 3; ++i)
    if (a.shift[i] != b.shift[i]) return false;
  return memcmp(a.shape_name, b.shape_name, sizeof a.shape_name) == 0;
}

// 1. The key of a request before its values: the shape name is the search key from its fifth
// character up to the first blank, at most 15 characters.
Section_Model_Key Start_Key(const double shift[3], const Section_Request* request) {
  Section_Model_Key key{};
  key.engine_code = request->engine_code;
  key.profile_record = request->profile_record;
  const char* text = request->search_key;
  const size_t length = strnlen(text, sizeof request->search_key);
  if (length > 4) {
    for (size_t i = 4, n = 0; i < length && text[i] != ' ' && n < 15; ++i, ++n)
      key.shape_name[n] = text[i];
  }
  key.key_mark = text[0];
  if (shift != nullptr && (shift[0] != 0 || shift[1] != 0 || shift[2] != 0)) {
    key.shift_given = 1;
    for (int i = 0; i < 3; ++i) key.shift[i] = shift[i];
  }
  return key;
}

// 2. The record values of a named profile: those of the model in memory when it is the same
// profile, else from the database.
void Fill_Named_Profile_Values(Section_Model_Key* key, FILE* message_file) {
  key->engine_code = kEngine_Named_Profile;
  const Section_Model_Key& kept = g_Section_Model_Key;
  // A record number alone does not prove the same profile (a descriptor may still hold its
  // default number, or one of another database): the name must agree as well.
  if (kept.engine_code == kEngine_Named_Profile && kept.profile_record == key->profile_record &&
      memcmp(kept.shape_name, key->shape_name, sizeof key->shape_name) == 0) {
    memcpy(key->values, kept.values, sizeof key->values);
    return;
  }
  char name[kProfileNameLength + 1] = {};
  memcpy(name, key->shape_name, 15);
  char code[kProfileCodeLength + 1] = {};
  const int found = Lookup_Profile_Cached(name, key->values, code);
  if (found == 0 || code[0] == 'E') {
    memset(key->values, 0, sizeof key->values);
    Write_Section_Message(message_file, 0, Profile_Database_Failed() ? kProfileDatabaseText : "Profil nicht bekannt.");
  }
}

// 2. A flat bar or round bar in closed form: the key turns into given values val0..val16.
void Fill_Solid_Bar_Values(Section_Model_Key* key, const Section_Request* request, int* mode) {
  const float* p = request->params;
  double out[17] = {};
  if (request->engine_code == kEngine_Flat_Bar) {
    const float dims[2] = {p[1], p[0]};
    sections::Calc_Simple_Section_Values(1, dims, out, 17);
  } else {
    const float dims[3] = {p[0], p[1], 0.0f};
    sections::Calc_Simple_Section_Values(4, dims, out, 17);
  }
  float* v = key->values;
  key->engine_code = kEngine_Given_Values;
  v[0] = static_cast<float>(out[0]);    // A
  v[1] = static_cast<float>(out[8]);    // second moment about the first axis
  v[2] = static_cast<float>(out[2]);    // its moduli, positive and negative fibre
  v[3] = static_cast<float>(out[3]);
  v[4] = static_cast<float>(out[6]);    // shear area for Vz
  v[12] = static_cast<float>(out[12]);  // zs
  for (int i = 13; i <= 16; ++i) v[i] = static_cast<float>(out[i]);  // ymin, ymax, zmin, zmax
  if (*mode == 1 || *mode == 2) {
    v[5] = static_cast<float>(out[9]);  // second moment about the second axis
    v[6] = static_cast<float>(out[4]);  // its moduli
    v[7] = static_cast<float>(out[5]);
    v[8] = static_cast<float>(out[7]);    // shear area for Vy
    v[9] = static_cast<float>(out[1]);    // torsion modulus
    v[10] = static_cast<float>(out[10]);  // torsion constant
    v[11] = static_cast<float>(out[11]);  // ys
    *mode = *mode == 1 ? 5 : 6;
  }
}

// 5. The imported section from the section file into the model.
int Build_Imported_Section(const Section_Model_Key& key, FILE* section_file, FILE* message_file) {
  sections::Flat_Section_Arrays& flat = sections::g_Flat_Section_Arrays;
  if (section_file == nullptr || Find_Line_With_Key(section_file, key.shape_name, 1) != 1 ||
      Read_PRAN_EIN_Section(section_file, message_file, &flat) != 0)
    return kEngine_Imported_Not_Read;
  for (int i = 0; i < flat.node_count; ++i)
    sections::Insert_DWQB_Node(flat.node_numbers[i], flat.node_y[i], flat.node_z[i]);
  for (int j = 0; j < flat.line_count; ++j) {
    const int a = flat.line_node_a[j], e = flat.line_node_e[j];
    if (a < 0 || a >= flat.node_count || e < 0 || e >= flat.node_count)
      return kEngine_Imported_Not_Read;
    sections::Add_DWQB_Line(flat.line_numbers[j], flat.node_numbers[a], flat.node_numbers[e],
                            flat.line_t[j]);
  }
  return 0;
}

// 6. A rolled profile or parametric shape from the standard-shape generator.
void Build_Generated_Shape(const Section_Model_Key& key, FILE* message_file) {
  sections::Flat_Section_Arrays& flat = sections::g_Flat_Section_Arrays;
  flat.identifiers[0] = 0;
  Build_DWQB_Standard_Shape(key.shape_name, key.values, &flat.node_count, flat.node_y,
                            flat.node_z, &flat.line_count, flat.line_node_a, flat.line_node_e,
                            flat.line_t, message_file);
  for (int i = 0; i < flat.node_count; ++i) flat.node_numbers[i] = i + 1;
  for (int j = 0; j < flat.line_count; ++j) flat.line_numbers[j] = j + 1;
  snprintf(flat.name, sizeof flat.name, "%.27s", key.shape_name);
}

// 7. Centres the model on its bounding box (the turned I also by 90 degrees); gives the move.
void Centre_Model(const Section_Model_Key& key, double* cy, double* cz) {
  double ymin = 0, zmin = 0, ymax = 0, zmax = 0;
  sections::Get_DWQB_Extent(&ymin, &zmin, &ymax, &zmax);
  *cy = (ymin + ymax) / 2;
  *cz = (zmin + zmax) / 2;
  const bool turn = key.key_mark == '-';
  if (!turn && *cy == 0 && *cz == 0) return;
  sections::Transform_DWQB_Nodes(-*cy, -*cz, turn ? std::acos(-1.0) / 2 : 0.0);
  sections::Flat_Section_Arrays& flat = sections::g_Flat_Section_Arrays;
  for (int i = 0; i < flat.node_count; ++i) {
    const float y = static_cast<float>(flat.node_y[i] - *cy);
    const float z = static_cast<float>(flat.node_z[i] - *cz);
    flat.node_y[i] = turn ? -z : y;
    flat.node_z[i] = turn ? y : z;
  }
}

// 8. Moves by (dy, dz), then turns by the angle.
void Shift_Model(const double shift[3]) {
  sections::Transform_DWQB_Nodes(shift[0], shift[1], shift[2]);
  const double c = std::cos(shift[2]), s = std::sin(shift[2]);
  sections::Flat_Section_Arrays& flat = sections::g_Flat_Section_Arrays;
  for (int i = 0; i < flat.node_count; ++i) {
    const double y = flat.node_y[i] + shift[0], z = flat.node_z[i] + shift[1];
    flat.node_y[i] = static_cast<float>(c * y - s * z);
    flat.node_z[i] = static_cast<float>(s * y + c * z);
  }
}

// 9. The values of a named profile that its database record gives, by Profile_Value_Sources.
void Take_Profile_Record_Values(const Section_Model_Key& key, double cy, double cz) {
  sections::DWQB_Results& r = sections::g_DWQB_Results;
  const float* v = key.values;
  bool basic = false;
  if (Profile_Value_Sources & sections::kDWQB_Given_Basic) {
    r.alpha = std::atan(v[8]);
    r.W1_pos = std::fabs(v[15]);
    r.A = v[4];
    r.I1 = v[13];
    r.I2 = v[18];
    r.ys = -v[7] - cy;
    r.zs = -v[6] - cz;
    r.W2_pos = std::fabs(v[20]);
    r.W1_neg = -std::fabs(v[14]);
    r.W2_neg = -std::fabs(v[19]);
    sections::DWQB_Given_Flags |= sections::kDWQB_Given_Basic;
    basic = true;
  }
  if ((Profile_Value_Sources & sections::kDWQB_Given_Plastic) && v[17] > 0 && v[22] > 0) {
    r.Wpl_y = v[17];
    r.Wpl_z = v[22];
    sections::DWQB_Given_Flags |= sections::kDWQB_Given_Plastic;
  }
  if ((Profile_Value_Sources & sections::kDWQB_Given_It) && v[23] > 0) {
    r.It = v[23];
    sections::DWQB_Given_Flags |= sections::kDWQB_Given_It;
  }
  if ((Profile_Value_Sources & sections::kDWQB_Given_Cm) && v[24] > 0) {
    r.Cm = v[24];
    sections::DWQB_Given_Flags |= sections::kDWQB_Given_Cm;
  }
  if (basic && key.shift_given) {
    const double dy = key.shift[0], dz = key.shift[1], a = key.shift[2];
    const double ys = r.ys + dy, zs = r.zs + dz;
    r.alpha += a;
    r.ys = std::cos(a) * ys - std::sin(a) * zs;
    r.zs = std::sin(a) * ys + std::cos(a) * zs;
  }
}

// 3. to 12. Builds the model of the stored key; 0 or less on success, else the failure code.
int Build_Section_Model(const Section_Model_Key& key, const Section_Request* request, int mode,
                        FILE* section_file, FILE* message_file) {
  // 4. given or closed-form values: no solver
  if (key.engine_code < 0) {
    Fill_Closed_Form_Stress_Points(key.values, mode);
    return 0;
  }
  // 5., 6. the nodes and lines
  double cy = 0, cz = 0;
  if (key.engine_code == kEngine_Imported) {
    const int status = Build_Imported_Section(key, section_file, message_file);
    if (status != 0) return status;
  } else {
    Build_Generated_Shape(key, message_file);
    Centre_Model(key, &cy, &cz);  // 7.
  }
  if (key.shift_given) Shift_Model(key.shift);  // 8.

  // 9. values given by the profile record, or the closed form of a parametric shape
  if (key.engine_code == kEngine_Named_Profile && key.profile_record >= 1)
    Take_Profile_Record_Values(key, cy, cz);
  else if (key.engine_code >= 1 && key.engine_code <= 13)
    Calc_Solid_Section_Values(key.engine_code, request->params);

  // 10. the solver
  const int status = sections::Run_DWQB_Full_Analysis();
  if (status > 0) return status;

  // 11. stress points; every line of an imported section must lie in a plate part
  if (key.engine_code == kEngine_Imported) {
    const sections::Flat_Section_Arrays& flat = sections::g_Flat_Section_Arrays;
    for (int j = 0; j < flat.line_count; ++j) {
      int support = 0, first = 0, flag_a = 0, last = 0, flag_e = 0;
      double length = 0, thickness = 0;
      if (sections::Get_DWQB_Plate_Part(flat.line_numbers[j], &support, &first, &flag_a, &last,
                                        &flag_e, &length, &thickness) == 0)
        return kEngine_No_Plate_Part;
    }
  }
  if (Fill_Thin_Walled_Stress_Points() != 0) return kEngine_No_Line_Results;
  return status;
}

}  // namespace

void Invalidate_Section_Cache() { g_Section_Model_Key.engine_code = kInvalid_Engine_Code; }

int Calc_Solid_Section_Values(int engine_code, const float values[]) {
  const int sources = Profile_Value_Sources & kClosed_Form_Sources;
  if (sources == 0) return 1;
  const int wanted = ((sources & 0x2000) ? 0x02 : 0) | ((sources & 0x4000) ? 0x04 : 0);
  sections::Closed_Form_Section_Values cf{};
  if (sections::Calc_Solid_Section_Closed_Form(engine_code, values, wanted, &cf) == 0) return 0;
  sections::DWQB_Results& r = sections::g_DWQB_Results;
  if (cf.flags & 0x02) {
    r.A = cf.A;
    r.ys = cf.ys;
    r.zs = cf.zs;
    r.alpha = cf.alpha;
    r.I1 = cf.I1;
    r.I2 = cf.I2;
    r.W1_pos = cf.W1_pos;
    r.W1_neg = cf.W1_neg;
    r.W2_pos = cf.W2_pos;
    r.W2_neg = cf.W2_neg;
    sections::DWQB_Given_Flags |= sections::kDWQB_Given_Basic;
  }
  if (cf.flags & 0x04) {
    r.It = cf.It;
    sections::DWQB_Given_Flags |= sections::kDWQB_Given_It;
  }
  return 1;
}

int Compute_Section_Model(const double shift[3], const Section_Request* request, int mode,
                          FILE* section_file, FILE* message_file) {
  if (request == nullptr) return kEngine_Failed_Before;
  // 1. the key
  Section_Model_Key key = Start_Key(shift, request);

  // 2. its values
  if (request->engine_code < 0) {
    const float* p = request->params;
    key.values[0] = static_cast<float>(p[0] * 1e4);              // m2 -> cm2
    key.values[1] = static_cast<float>(p[1] * 1e8);              // m4 -> cm4
    key.values[2] = static_cast<float>(std::fabs(p[3] * 1e6));   // m3 -> cm3
    key.values[3] = static_cast<float>(-std::fabs(p[2] * 1e6));
  } else if (request->engine_code == kEngine_Imported) {
    // the section file holds everything
  } else if (request->profile_record >= 1) {
    Fill_Named_Profile_Values(&key, message_file);
  } else if (request->engine_code == kEngine_Flat_Bar ||
             request->engine_code == kEngine_Round_Bar) {
    Fill_Solid_Bar_Values(&key, request, &mode);
  } else {
    Fill_Section_Shape_Parameters(request->engine_code, key.values, request->params,
                                  key.shape_name);
    if (request->engine_code == kEngine_Turned_I) key.key_mark = '-';
  }

  // 3. the model in memory answers the request, or failed on it before
  if (Keys_Equal(key, g_Section_Model_Key)) {
    if (Section_Model_Mode == 0) return kEngine_Failed_Before;
    Section_Model_Mode = mode;
    return 0;
  }
  g_Section_Model_Key = key;
  sections::Reset_DWQB_Model_Results();
  Reset_Section_Stress_Tables();

  // 4. to 11.
  const int status = Build_Section_Model(g_Section_Model_Key, request, mode, section_file,
                                         message_file);
  if (status > 0) return status;  // the key stays, Section_Model_Mode stays 0
  // 12.
  Section_Model_Mode = mode;
  return status;
}

int Compute_Section_Model_Unshifted(const Section_Request* request, int mode, FILE* section_file,
                                    FILE* message_file) {
  return Compute_Section_Model(nullptr, request, mode, section_file, message_file);
}
