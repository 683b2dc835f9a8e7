// The parts both frame corners share: loads part and loads sheet, member halves of the geometry
// sheet, the slope row.
#include "common/files/input_text.h"
#include "typcheck/framecorners/frame_corner_parts.h"

#include <cmath>
#include <cstdio>

#include "common/oli/glyphs.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"

// The shear is worked out once from the rafter side and once from the column side, both starting
// from M_over_h. With M_over_h = 100, H = 20 and V_column = 20 both sides give 90; with V_column =
// 30 the column side drops to 80 and the two differ by 10.
Corner_Panel_Shear Frame_Corner_Panel_Shear(double M_over_h, double H, double V_column) {
  Corner_Panel_Shear p;
  p.T_rafter = M_over_h - H / 2.0;
  // Only the magnitude of V_column is used; its direction comes from H. When H is within the
  // tolerance of zero its sign means nothing, so the opposite sign of M_over_h decides and the
  // column shear then adds to the moment part: M_over_h = 100, H = 0, V_column = 30 gives T_column
  // = 130.
  const double V_sign = std::fabs(H) > kCornerBalanceTolerance ? H : -M_over_h;
  p.T_column = M_over_h + H / 2.0 - std::copysign(std::fabs(V_column), V_sign);
  // The side with the larger magnitude governs and keeps its sign; on a tie the rafter value is
  // taken.
  p.T = std::fabs(p.T_column) > std::fabs(p.T_rafter) ? p.T_column : p.T_rafter;
  p.unbalanced = std::fabs(p.T_column - p.T_rafter) > kCornerBalanceTolerance ? 1 : 0;
  return p;
}

namespace {

// The haunch counts for the rafter ribs when both its length and its height are given (mm).
constexpr double kHaunchRibLimit = 0.01;

// Size of the loads sheet (pixels).
constexpr int kLoadsWidth = 330, kLoadsHeight = 331;

// A row of the loads sheet: a quantity of column or rafter in both load cases.
struct Load_Row {
  const char* member;  // "Stütze" or "Riegel"
  const char* label;   // N_d, V_d, M_d
  const char* unit;
};
// The order must match the value indices of one load case in Corner_Loads, because the sheet takes
// row k for min_case[k] and max_case[k].
constexpr Load_Row kLoadRows[6] = {
    {"Stütze", kLabel_N_d, "kN"}, {"Stütze", kLabel_V_d, "kN"}, {"Stütze", kLabel_M_d, "kNm"},
    {"Riegel", kLabel_N_d, "kN"}, {"Riegel", kLabel_V_d, "kN"}, {"Riegel", kLabel_M_d, "kNm"},
};

}  // namespace

// --- loads part ---------------------------------------------------------------------------------

Corner_Loads Corner_Loads_Of_Cases(float gamma_M, const float min_case[6],
                                   const float max_case[6]) {
  // Indices 0 to 5 hold the min case and 6 to 11 the max case; writing, reading and editing all
  // rely on this split.
  Corner_Loads c;
  c.gamma_M = gamma_M;
  for (int k = 0; k < 6; ++k) {
    c.value[k] = min_case[k];
    c.value[k + 6] = max_case[k];
  }
  return c;
}

// Returns 1 only if gamma_M and all the load values are finite; a single NaN or infinity gives 0.
int Corner_Loads_Finite(const Corner_Loads& loads) {
  if (!std::isfinite(loads.gamma_M)) return 0;
  for (float value : loads.value)
    if (!std::isfinite(value)) return 0;
  return 1;
}

// Writes gamma_M on one line, then one line of six values per load case, min before max.
// Read_Corner_Loads expects the same order, so change both together. Each line is checked at once,
// and the first failure ends the writing.
int Write_Corner_Loads(FILE* file, const Corner_Loads& loads) {
  int printed = fprintf(file, " %f\n", loads.gamma_M);
  if (!Written(file, printed)) return Show_Write_Error();
  for (int row = 0; row < 2; ++row) {
    const float* v = loads.value + 6 * row;
    printed = fprintf(file, " %f %f %f %f %f %f\n", v[0], v[1], v[2], v[3], v[4], v[5]);
    if (!Written(file, printed)) return Show_Write_Error();
  }
  return 0;
}

// On failure the record may be partly overwritten, since gamma_M and complete earlier rows are
// stored as they are read.
int Read_Corner_Loads(FILE* file, Corner_Loads* loads) {
  float gamma_M = 0.0f;
  if (Scan_Input(file, " %f", &gamma_M) != 1) return Show_Read_Error();
  loads->gamma_M = gamma_M;
  for (int row = 0; row < 2; ++row) {
    float v[6] = {};
    const int count = Scan_Input(file, " %f %f %f %f %f %f", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    // The numbers read before a break are still kept: if the second row stops after two, value[6]
    // and value[7] are new and value[8] to value[11] keep their old contents. A negative count
    // stores nothing.
    for (int k = 0; k < count && k < 6; ++k) loads->value[6 * row + k] = v[k];
    if (count != 6) return Show_Read_Error();
  }
  return 0;
}

// Returns 0 after OK and 1 after cancel. The fields work on local copies, so *loads changes only
// once an OK has been accepted.
int Edit_Corner_Loads(Corner_Loads* loads, const char* help, int ok_event, int cancel_event,
                      bool (*accept)(const Corner_Loads& entered)) {
  // 1. the fields start with the loads: six rows, the two load cases side by side
  double min_case[6], max_case[6];
  for (int k = 0; k < 6; ++k) {
    min_case[k] = loads->value[k];
    max_case[k] = loads->value[k + 6];
  }
  double gamma_M = loads->gamma_M;

  // 2. the sheet, centred on the screen
  const int x1 = _NPIXEL_X / 2 - kLoadsWidth / 2;
  // The odd height of 331 is split into 166 pixels above the centre and 165 below, so the sheet
  // keeps its full size despite integer division.
  const int y1 = _NPIXEL_Y / 2 - (kLoadsHeight + 1) / 2;
  Define_Prop_Sheet_(x1, y1, _NPIXEL_X / 2 + kLoadsWidth / 2, _NPIXEL_Y / 2 + kLoadsHeight / 2,
                     1, 1, "BELASTUNG", 4, 1);
  Draw_Funny_Text_to_PS_(x1 + 20, y1 + 30, "Lastfall min. M Riegel", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 180, y1 + 30, "Lastfall max. M Riegel", 0, 2);
  Draw_Funny_Line_to_PS_(x1 + 165, y1 + 38, x1 + 165, y1 + 232, 1);
  Draw_Funny_Text_to_PS_(x1 + 10, y1 + 55, "STÜTZE", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 10, y1 + 150, "RIEGEL", 0, 2);
  // Rows within a member are 26 pixels apart; the step of 43 from 114 to 157 leaves room for the
  // rafter heading.
  static const int kRowY[6] = {62, 88, 114, 157, 183, 209};
  for (int k = 0; k < 6; ++k) {
    const Load_Row& row = kLoadRows[k];
    const int y = y1 + kRowY[k];
    Draw_Special_Text_to_PS_(x1 + 15, y + 13, row.label, 0, 2);
    char name[48];
    const int left = Add_Float_to_PS_(x1 + 45, y, 8, "%8.2f", 1, 0, &min_case[k]);
    snprintf(name, sizeof name, "%s %s min", row.member, row.label);
    Add_Aligned_Connected_Text_to_Button_of_PS_(left, name, _BLACK_CI, _DGREY_CI);
    Draw_Funny_Text_to_PS_(x1 + 117, y + 13, row.unit, 0, 2);
    const int right = Add_Float_to_PS_(x1 + 195, y, 8, "%8.2f", 1, 0, &max_case[k]);
    snprintf(name, sizeof name, "%s %s max", row.member, row.label);
    Add_Aligned_Connected_Text_to_Button_of_PS_(right, name, _BLACK_CI, _DGREY_CI);
    Draw_Funny_Text_to_PS_(x1 + 267, y + 13, row.unit, 0, 2);
  }
  Draw_Funny_Line_to_PS_(x1 + 5, y1 + 242, x1 + kLoadsWidth - 5, y1 + 242, 1);
  Draw_Special_Text_to_PS_(x1 + 15, y1 + 268, kLabel_gamma_M, 0, 2);
  Add_Float_to_PS_(x1 + 45, y1 + 255, 5, "%5.2f", 1, 0, &gamma_M);
  const int cancel = Add_Single_Button_to_PS_(x1 + 20, y1 + 290, 1, cancel_event, nullptr,
                                              &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + 150, y1 + 292, help);
  Add_Single_Button_to_PS_(x1 + 270, y1 + 290, 1, ok_event, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Move_Mouse_Cursor_to_Button_of_PS_(cancel);
  Activate_Prop_Sheet_();

  // 3. events
  for (;;) {
    // Events other than OK and cancel just go round the loop again.
    const int event = Edit_Prop_Sheet_();
    if (event == ok_event) {
      // Compared as the record stores them, so that equal values are equal.
      Corner_Loads entered;
      entered.gamma_M = static_cast<float>(gamma_M);
      for (int k = 0; k < 6; ++k) {
        entered.value[k] = static_cast<float>(min_case[k]);
        entered.value[k + 6] = static_cast<float>(max_case[k]);
      }
      // A refused entry leaves the sheet open with the typed values still in place. Without an
      // accept function every entry is taken.
      if (accept != nullptr && !accept(entered)) continue;
      *loads = entered;
      Undefine_Prop_Sheet_();
      return 0;
    }
    if (event == cancel_event) {
      Undefine_Prop_Sheet_();
      return 1;
    }
  }
}

// --- member halves ------------------------------------------------------------------------------

Corner_Plates Profile_Plates(const char* name) {
  char sought[kProfileNameLength + 1];
  Pad_Name_16(sought, name);
  float v[kProfileValueCount] = {};
  char code[5] = "";
  Read_Profile_Values(sought, v, code);
  Corner_Plates p;
  // The factor 10 brings the table values to the millimetres shown beside the fields. A width and
  // height of 20, flange 1.5 and web 0.9 give b1 = 200, t1 = 15, b3 = 200 - 30 = 170 and t3 = 9;
  // b3 is the clear height between the flanges.
  p.b1 = 10.0 * v[kPvWidth];
  p.t1 = 10.0 * v[kPvFlangeThickness];
  p.b3 = 10.0 * v[kPvHeight] - 2.0 * 10.0 * v[kPvFlangeThickness];
  p.t3 = 10.0 * v[kPvWebThickness];
  return p;
}

// The fields are given the addresses of half->plates, so the half must stay where it is while the
// sheet is in use. The handles are kept for Apply_Kind and Take_Profile, which must not run before
// this.
void Add_Plate_Fields(Member_Half* half, const char* member, int field_x, const int row_y[4]) {
  static const char* const kLabels[4] = {kLabel_b_1, kLabel_t_1, kLabel_b_3, kLabel_t_3};
  static const char* const kNames[4] = {"b╬\\1╬r", "t╬\\1╬r", "b╬\\3╬r", "t╬\\3╬r"};
  static const char* const kFormats[4] = {"%6.0f", "%6.1f", "%6.0f", "%6.1f"};
  // Labels, names, formats, values and row_y share one order: b1, t1, b3, t3.
  double* values[4] = {&half->plates.b1, &half->plates.t1, &half->plates.b3, &half->plates.t3};
  for (int k = 0; k < 4; ++k) {
    const int y = row_y[k];
    Draw_Special_Text_to_PS_(field_x - 30, y + 13, kLabels[k], 0, 2);
    half->plate_fields[k] = Add_Float_to_PS_(field_x, y, 6, kFormats[k], 1, 0, values[k]);
    char label[48];
    snprintf(label, sizeof label, "%s %s", member, kNames[k]);
    Add_Aligned_Connected_Text_to_Button_of_PS_(half->plate_fields[k], label, _BLACK_CI,
                                                _DGREY_CI);
    Draw_Funny_Text_to_PS_(field_x + 56, y + 13, "mm", 0, 2);
  }
}

void Apply_Kind(Member_Half* half) {
  // Any kind other than built-up counts as rolled: the profile name and its button are then active
  // and the plate fields locked, and the reverse for a built-up section.
  const bool rolled = half->kind != kCornerSectionBuilt;
  Change_Activity_PS_(half->name_field, rolled ? 1 : -1);
  Change_Activity_PS_(half->profile_button, rolled ? 1 : -1);
  for (int handle : half->plate_fields) Change_Activity_PS_(handle, rolled ? -1 : 1);
}

// Overwrites all four plate sizes with those of the profile in half->name, so the name must be set
// first. The plate fields stay locked because their values now follow from the profile.
void Take_Profile(Member_Half* half) {
  half->plates = Profile_Plates(half->name);
  for (int handle : half->plate_fields) Change_Activity_PS_(handle, -1);
  Change_Activity_PS_(half->name_field, 1);
}

void Choose_Profile(Member_Half* half) {
  char chosen[kProfileNameLength + 1] = "";
  // A non-zero result, an empty name or one starting with a blank counts as no choice, and the
  // half keeps its name and plates.
  if (Choose_Profile_With_Manager(chosen) != 0 || chosen[0] == ' ' || chosen[0] == '\0') return;
  snprintf(half->name, sizeof half->name, "%s", chosen);
  Take_Profile(half);
}

// The text and field positions are offsets from the sheet corner x1, y1, except that the
// horizontal places of the glyphs and the field are fixed. The limits are only drawn here; the
// field itself is not given them.
int Add_Slope_Row(int x1, int y1, int text_x, int text_y, int field_y, int width,
                  const char* format, int event, double* slope) {
  Draw_Funny_Text_to_PS_(x1 + text_x, y1 + text_y, "Riegelneigung 0", 0, 2);
  // the limits "≤ α ≤ 7°", each a single glyph text
  static const char* const kSlopeGlyphs[5] = {"\xF3", "\xBA", "\xF3", "\x37", "\xC8"};
  // The glyphs stand 10 pixels apart, from 140 to 180, just ahead of the field at 200.
  for (int k = 0; k < 5; ++k)
    Draw_Funny_Text_to_PS_(x1 + 140 + 10 * k, y1 + text_y, kSlopeGlyphs[k], 0, 2);
  const int field = Add_Float_to_PS_(x1 + 200, y1 + field_y, width, format, 1, event, slope);
  Add_Aligned_Connected_Text_to_Button_of_PS_(field, "Riegelneigung", _BLACK_CI, _DGREY_CI);
  return field;
}

// A length of 500 with a height of 0 is no haunch: the rib is set to zero before its field is
// locked, so no earlier thickness lingers in the calculation input. With both dimensions at or
// above the limit, the entered rib is left alone.
void Apply_Haunch(int rib_field, double length, double height, double* rib) {
  if (length >= kHaunchRibLimit && height >= kHaunchRibLimit) {
    Change_Activity_PS_(rib_field, 1);
  } else {
    *rib = 0.0;
    Change_Activity_PS_(rib_field, -1);
  }
}
