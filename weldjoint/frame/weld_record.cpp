// Program-wide record of the welded connection and the working values of its weld layout.
#include "common/files/input_text.h"
#include "weldjoint/frame/weld_record.h"

Nachweis_Record_27 g_nachweis_record_27;
double Weld_Dimension_Table[kWeld_Table_Slots_27];
int Rolled_Profile_Flag;
int All_Round_Welds_Flag;
char Profile_Series_Letter;
Profile_Dimensions_27 Profile_Dimensions;

#include <cfloat>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "common/frame/file_names.h"

namespace {

Nachweis_Record_27 Make_Default_Record() {
  Nachweis_Record_27 r{};
  r.head_0 = 1;
  r.profile_state_a = 0;
  r.profile_state_b = 1;
  r.profile_state_c = 2;
  Pad_Name_16(r.profile_name, "IPEA400");
  snprintf(r.profile_name_2, sizeof r.profile_name_2, "IPEA400");
  r.dim_h = 397;
  r.dim_b = 180;
  r.dim_tf = 12;
  r.dim_tw = 7;
  r.dim_r = 21;
  r.grade_profile = 6;
  r.grade_weld = 7;
  r.E_profile_user = 210000;
  r.fy_profile_user = 240;
  r.fy40_profile_user = 215;
  r.E_weld_user = 210000;
  r.fy_weld_user = 240;
  r.alpha_w_user = 0.95f;
  snprintf(r.material_grade_name_1, sizeof r.material_grade_name_1, "S235JR (St37-2)");
  snprintf(r.material_grade_name_2, sizeof r.material_grade_name_2, "S235JR (St37-2)");
  r.gamma_M = 1.1f;
  r.N_d = 60;
  r.Vz_d = 150;
  r.Vy_d = 100;
  r.Mz_d = 45;
  r.My_d = 25;
  r.Mx_d = 1.5f;
  r.contact_percent = 75;
  // Both layouts stay zero: the working copy equals the saved one.
  return r;
}

constexpr char kVersionLine[] = "V1.1/2002";

// A number the record can hold: finite and, since the layout and the results keep it in single
// precision, within the single-precision range (a larger one, such as 1e308 or "inf", would
// become an infinity there).
bool Storable(double value) { return std::isfinite(value) && std::fabs(value) <= FLT_MAX; }
bool All_Storable(std::initializer_list<double> values) {
  for (double value : values)
    if (!Storable(value)) return false;
  return true;
}

// Reads eight floats of the file into values[0..7]; false when one is missing or is no number
// the record can hold.
bool Read_Eight_Floats(FILE* file, float* values) {
  return Scan_Input(file, "%f%f%f%f%f%f%f%f", &values[0], &values[1], &values[2], &values[3], &values[4],
                &values[5], &values[6], &values[7]) == 8 &&
         All_Storable({values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7]});
}

}  // namespace

const Nachweis_Record_27 kDefault_Record_27 = Make_Default_Record();

int Write_Record_27(FILE* file, const Nachweis_Record_27* r) {
  const Weld_Layout_Block& s = r->layout_saved;
  int printed = fprintf(file, "%s\n", kVersionLine);
  printed |= fprintf(file, "  %d\n", s.profile_kind);
  printed |= fprintf(file, "  %d\n", s.rolled);
  printed |= fprintf(file, "    «%s» «%s» %.2f %.2f %.2f %.2f %.2f\n", r->profile_name, r->profile_name_2, r->dim_h,
                     r->dim_b, r->dim_tf, r->dim_tw, r->dim_r);
  printed |= fprintf(file, "   %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", r->gamma_M, r->N_d, r->Vz_d, r->Vy_d,
                     r->Mz_d, r->My_d, r->Mx_d, r->contact_percent);
  printed |= fprintf(file, "  %d %d %.2f %.2f %.2f %.2f %.2f %.2f\n", r->grade_profile, r->grade_weld,
                     r->E_profile_user, r->fy_profile_user, r->fy40_profile_user, r->E_weld_user, r->fy_weld_user,
                     r->alpha_w_user);
  printed |= fprintf(file, "  %d\n", s.calc_mode);
  printed |= fprintf(file, "  %f\n", s.plate_thickness);
  printed |= fprintf(file, "  %d %d\n", s.weld_arrangement, s.end_craters);
  printed |= fprintf(file, "  %f\n", s.aw_start);
  for (const float* values : {s.lw, s.aw})
    printed |= fprintf(file, " %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", values[1], values[2], values[3], values[4],
                       values[5], values[6], values[7], values[8]);
  return Written(file, printed) ? 0 : 1;
}

int Read_Record_27(FILE* file, Nachweis_Record_27* r) {
  if (file == nullptr || r == nullptr) return 0;
  Weld_Layout_Block& s = r->layout_saved;
  rewind(file);

  // 1. version line: its first nine characters
  char line[99];
  if (fgets(line, sizeof line, file) == nullptr || strncmp(line, kVersionLine, strlen(kVersionLine)) != 0) return 0;
  if (strchr(line, '\n') == nullptr) {  // the rest of a long version line is not examined
    int c;
    while ((c = getc(file)) != '\n' && c != EOF) {}
  }

  // 2.-3. kind and rolled flag
  if (Scan_Input(file, "%d", &s.profile_kind) != 1) return 0;
  r->layout.profile_kind = s.profile_kind;
  if (Scan_Input(file, "%d", &s.rolled) != 1) return 0;
  r->layout.rolled = s.rolled;

  // 4. the two names: read whole (up to 100 characters) and cut to their fields (16 and 32)
  char text[101];
  constexpr int kNameChars = sizeof r->profile_name - 1;
  constexpr int kSecondNameChars = sizeof r->profile_name_2 - 1;
  if (Read_Quoted_Text_Or_Empty(file, text) != 0) return 0;
  snprintf(r->profile_name, sizeof r->profile_name, "%.*s", kNameChars, text);
  if (Read_Quoted_Text_Or_Empty(file, text) != 0) return 0;
  snprintf(r->profile_name_2, sizeof r->profile_name_2, "%.*s", kSecondNameChars, text);

  // 5. dimensions, copied into the saved layout with the name and the series letter
  if (Scan_Input(file, "%lf%lf%lf%lf%lf", &r->dim_h, &r->dim_b, &r->dim_tf, &r->dim_tw, &r->dim_r) != 5 ||
      !All_Storable({r->dim_h, r->dim_b, r->dim_tf, r->dim_tw, r->dim_r}))
    return 0;
  s.h = static_cast<float>(r->dim_h);
  s.b = static_cast<float>(r->dim_b);
  s.tf = static_cast<float>(r->dim_tf);
  s.tw = static_cast<float>(r->dim_tw);
  s.r = static_cast<float>(r->dim_r);
  snprintf(s.name, sizeof s.name, "%s", r->profile_name);
  Profile_Series_Letter = r->profile_name[0];

  // 6. loads
  float loads[8];
  if (!Read_Eight_Floats(file, loads)) return 0;
  r->gamma_M = loads[0];
  r->N_d = loads[1];
  r->Vz_d = loads[2];
  r->Vy_d = loads[3];
  r->Mz_d = loads[4];
  r->My_d = loads[5];
  r->Mx_d = loads[6];
  r->contact_percent = loads[7];

  // 7. grades and user material
  if (Scan_Input(file, "%d %d %f %f %f %f %f %f", &r->grade_profile, &r->grade_weld, &r->E_profile_user,
             &r->fy_profile_user, &r->fy40_profile_user, &r->E_weld_user, &r->fy_weld_user, &r->alpha_w_user) != 8 ||
      !All_Storable({r->E_profile_user, r->fy_profile_user, r->fy40_profile_user, r->E_weld_user, r->fy_weld_user,
                     r->alpha_w_user}))
    return 0;

  // 8. calculation mode, plate, arrangement, craters, a_w
  if (Scan_Input(file, "%d", &s.calc_mode) != 1) return 0;
  if (Scan_Input(file, "%f", &s.plate_thickness) != 1 || !Storable(s.plate_thickness)) return 0;
  if (Scan_Input(file, "%d %d", &s.weld_arrangement, &s.end_craters) != 2) return 0;
  if (Scan_Input(file, "%f", &s.aw_start) != 1 || !Storable(s.aw_start)) return 0;

  // 9. weld lengths and thicknesses 1 to 8
  if (!Read_Eight_Floats(file, &s.lw[1]) || !Read_Eight_Floats(file, &s.aw[1])) return 0;

  // 10.
  r->layout = s;
  return 1;
}
