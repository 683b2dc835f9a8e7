// Strap frame corner: the geometry and the loads sheets.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "common/frame/file_names.h"
#include "common/oli/glyphs.h"
#include "common/steel/profile_file.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/framecorners/strap_frame_corner.h"

namespace {

// Events of the geometry sheet.
constexpr int kEventColumnProfile = 1;
constexpr int kEventRafterProfile = 2;
constexpr int kEventOk = 3;
constexpr int kEventCancel = 5;
constexpr int kEventColumnTypified = 6;
constexpr int kEventColumnRolled = 7;
constexpr int kEventRafterTypified = 8;
constexpr int kEventRafterRolled = 9;
constexpr int kEventRafterRib = 11;
constexpr int kEventHaunchHeight = 13;
constexpr int kEventHaunchLength = 14;
constexpr int kEventSlope = 15;
constexpr int kEventColumnName = 17;
constexpr int kEventRafterName = 22;

constexpr char kSlopeRefused[] = " Achtung, unzulässige Eingabe für Riegelneigung!";
constexpr char kHaunchRefused[] = "Achtung, unzulässige Eingabe für Voutengeometrie";
constexpr char kMomentsRefused[] = "Achtung, min. M Riegel muß kleiner als max. M Riegel sein!";

// Largest slope the rafter may have, degrees.
constexpr double kMaxSlope = 7.0;
// A haunch dimension from this one on (mm) counts for the rafter ribs; above the second one
// for the test of a half-given haunch.
constexpr double kHaunchRibLimit = 0.01;
constexpr double kHaunchGivenLimit = 0.001;

// Sizes of the sheets (pixels).
constexpr int kGeometryWidth = 530, kGeometryHeight = 428;
constexpr int kLoadsWidth = 330, kLoadsHeight = 331;

// The plates of one member as the sheet shows them (mm).
struct Plates {
  double b1 = 0.0, t1 = 0.0, b3 = 0.0, t3 = 0.0;
};

// One member half of the geometry sheet: its section kind, name, plates and the handles of the
// elements whose activity follows the kind.
struct Member_Half {
  int kind = kSectionRolled_10;
  char name[kProfileNameLength + 1] = "";
  Plates plates;
  int name_field = 0;
  int profile_button = 0;
  int plate_fields[4] = {};
};

// The plates of a rolled section from the profile file, in mm: b1 = b, t1 = t, b3 = h - 2 t,
// t3 = s. A section that is not found gives zeros.
Plates Profile_Plates(const char* name) {
  char sought[kProfileNameLength + 1];
  Pad_Name_16(sought, name);
  float v[kProfileValueCount] = {};
  char code[5] = "";
  Read_Profile_Values(sought, v, code);
  Plates p;
  p.b1 = 10.0 * v[kPvWidth];
  p.t1 = 10.0 * v[kPvFlangeThickness];
  p.b3 = 10.0 * v[kPvHeight] - 2.0 * 10.0 * v[kPvFlangeThickness];
  p.t3 = 10.0 * v[kPvWebThickness];
  return p;
}

// A rolled member edits its name (plates from the profile file, not editable); a typified one
// its plates.
void Apply_Kind(Member_Half* half) {
  const bool rolled = half->kind != kSectionTypified_10;
  Change_Activity_PS_(half->name_field, rolled ? 1 : -1);
  Change_Activity_PS_(half->profile_button, rolled ? 1 : -1);
  for (int handle : half->plate_fields) Change_Activity_PS_(handle, rolled ? -1 : 1);
}

// A rolled member's name was chosen or typed: its plates come from the profile file.
void Take_Profile(Member_Half* half) {
  half->plates = Profile_Plates(half->name);
  for (int handle : half->plate_fields) Change_Activity_PS_(handle, -1);
  Change_Activity_PS_(half->name_field, 1);
}

// Lays out one member half at the offset dx of the sheet at (x1, y1): heading, the two section
// kinds, the name with its profile button and the four plates.
void Add_Member_Half(Member_Half* half, int x1, int y1, int dx, const char* member,
                     const char* heading, int heading_x, int subheading_x, int subheading_y,
                     int rolled_event, int typified_event, int name_event, int profile_event) {
  Draw_Funny_Text_to_PS_(x1 + heading_x, y1 + 63, heading, 0, 2);
  Draw_Funny_Text_to_PS_(x1 + subheading_x, y1 + subheading_y, "(I oder H - Profile)", 0, 2);

  char label[48];
  const int rolled = Add_Alternativ_Button_to_PS_(x1 + dx + 17, y1 + 50, rolled_event, &half->kind,
                                                  kSectionRolled_10, &_RADIO_BUTTON_LAYOUT);
  snprintf(label, sizeof label, "%s: Walzprofil", member);
  Add_Aligned_Connected_Text_to_Button_of_PS_(rolled, label, _BLACK_CI, _DGREY_CI);
  const int typified = Add_Alternativ_Button_to_PS_(x1 + dx + 15, y1 + 120, typified_event,
                                                    &half->kind, kSectionTypified_10,
                                                    &_RADIO_BUTTON_LAYOUT);
  snprintf(label, sizeof label, "%s: typisiert", member);
  Add_Aligned_Connected_Text_to_Button_of_PS_(typified, label, _BLACK_CI, _DGREY_CI);

  half->name_field = Add_Text_to_PS_(x1 + dx + 17, y1 + 92, kProfileNameLength, name_event, half->name);
  snprintf(label, sizeof label, "%sprofil", member[0] == 'R' ? "Riegel" : "Stützen");
  Add_Aligned_Connected_Text_to_Button_of_PS_(half->name_field, label, _BLACK_CI, _DGREY_CI);
  half->profile_button =
      Add_Single_Button_to_PS_(x1 + dx + 162, y1 + 88, 1, profile_event, "Profil", nullptr, 0);

  // b1, t1, b3, t3 with their labels and units
  static const char* const kLabels[4] = {kLabel_b_1, kLabel_t_1, kLabel_b_3, kLabel_t_3};
  static const char* const kNames[4] = {"b╬\\1╬r", "t╬\\1╬r", "b╬\\3╬r", "t╬\\3╬r"};
  static const char* const kFormats[4] = {"%6.0f", "%6.1f", "%6.0f", "%6.1f"};
  static const int kRows[4] = {121, 146, 172, 197};
  double* values[4] = {&half->plates.b1, &half->plates.t1, &half->plates.b3, &half->plates.t3};
  const int field_x = dx == 0 ? 99 : 411;
  for (int k = 0; k < 4; ++k) {
    const int y = y1 + kRows[k];
    Draw_Special_Text_to_PS_(x1 + field_x - 30, y + 13, kLabels[k], 0, 2);
    half->plate_fields[k] = Add_Float_to_PS_(x1 + field_x, y, 6, kFormats[k], 1, 0, values[k]);
    snprintf(label, sizeof label, "%s %s", member, kNames[k]);
    Add_Aligned_Connected_Text_to_Button_of_PS_(half->plate_fields[k], label, _BLACK_CI, _DGREY_CI);
    Draw_Funny_Text_to_PS_(x1 + field_x + 56, y + 13, "mm", 0, 2);
  }
}

// The haunch counts for the rafter ribs when both its length and its height are given.
bool Haunch_For_Ribs(double length, double height) {
  return length >= kHaunchRibLimit && height >= kHaunchRibLimit;
}

// The rafter rib field: editable only with a haunch; without one it is 0.
void Apply_Haunch(int rib_field, double length, double height, double* rib) {
  if (Haunch_For_Ribs(length, height)) {
    Change_Activity_PS_(rib_field, 1);
  } else {
    *rib = 0.0;
    Change_Activity_PS_(rib_field, -1);
  }
}

// A row of the loads sheet: a quantity of column or rafter in both load cases.
struct Load_Row {
  const char* member;  // "Stütze" or "Riegel"
  const char* label;   // N_d, V_d, M_d
  const char* unit;
};
constexpr Load_Row kLoadRows[6] = {
    {"Stütze", kLabel_N_d, "kN"}, {"Stütze", kLabel_V_d, "kN"}, {"Stütze", kLabel_M_d, "kNm"},
    {"Riegel", kLabel_N_d, "kN"}, {"Riegel", kLabel_V_d, "kN"}, {"Riegel", kLabel_M_d, "kNm"},
};

}  // namespace

int Edit_Geometry_10(Nachweis_Record_10* record) {
  const Geometry_Part_10& g = record->geometry;

  // 1. the fields start with the record; a rolled member shows the plates of its profile
  Member_Half rafter, column;
  rafter.kind = g.rafter_type == kSectionTypified_10 ? kSectionTypified_10 : kSectionRolled_10;
  column.kind = g.column_type == kSectionTypified_10 ? kSectionTypified_10 : kSectionRolled_10;
  snprintf(rafter.name, sizeof rafter.name, "%s", g.rafter_name);
  snprintf(column.name, sizeof column.name, "%s", g.column_name);
  rafter.plates = rafter.kind == kSectionRolled_10
                      ? Profile_Plates(rafter.name)
                      : Plates{g.rafter_b1, g.rafter_t1, g.rafter_b3, g.rafter_t3};
  column.plates = column.kind == kSectionRolled_10
                      ? Profile_Plates(column.name)
                      : Plates{g.column_b1, g.column_t1, g.column_b3, g.column_t3};
  double slope = g.rafter_slope;
  int stiffener = g.buckling_stiffener == 1 ? 1 : 0;
  double haunch_length = g.haunch_length;
  double haunch_height = g.haunch_height;
  double strap = g.strap_thickness;
  double rafter_rib = g.rafter_rib_thickness;
  double column_rib = g.column_rib_thickness;

  // 2. the sheet, centred on the screen
  const int x1 = _NPIXEL_X / 2 - kGeometryWidth / 2;
  const int y1 = _NPIXEL_Y / 2 - kGeometryHeight / 2;
  Define_Prop_Sheet_(x1, y1, _NPIXEL_X / 2 + kGeometryWidth / 2 - 1,
                     _NPIXEL_Y / 2 + kGeometryHeight / 2, 1, 1, "GEOMETRIE", 4, 1);
  Add_Member_Half(&rafter, x1, y1, 0, "Riegel", "RIEGEL", 111, 73, 80, kEventRafterRolled,
                  kEventRafterTypified, kEventRafterName, kEventRafterProfile);
  Add_Member_Half(&column, x1, y1, 316, "Stütze", "STÜTZE", 417, 385, 79, kEventColumnRolled,
                  kEventColumnTypified, kEventColumnName, kEventColumnProfile);
  // the sketch of the corner between the halves
  Draw_Funny_Area_to_PS_(4, x1 + 190, y1 + 100, x1 + 326, y1 + 236, 1);

  // slope: the limits "0 ≤ α ≤ 7°" are single glyph texts
  Draw_Funny_Text_to_PS_(x1 + 17, y1 + 266, "Riegelneigung 0", 0, 2);
  static const char* const kSlopeGlyphs[5] = {"\xF3", "\xBA", "\xF3", "\x37", "\xC8"};
  for (int k = 0; k < 5; ++k) Draw_Funny_Text_to_PS_(x1 + 140 + 10 * k, y1 + 266, kSlopeGlyphs[k], 0, 2);
  const int slope_field = Add_Float_to_PS_(x1 + 200, y1 + 252, 5, "%5.2f", 1, kEventSlope, &slope);
  Add_Aligned_Connected_Text_to_Button_of_PS_(slope_field, "Riegelneigung", _BLACK_CI, _DGREY_CI);
  // The stiffener's label stands far enough right of the slope field that the field does not
  // take it for its unit.
  Draw_Funny_Text_to_PS_(x1 + 345, y1 + 263, "Beulsteife", 0, 2);
  Add_Logical_Button_to_PS_(x1 + 426, y1 + 249, 0, &stiffener, &_SYMBOLIC_YES_RASTER,
                            &_SYMBOLIC_NO_RASTER);

  // haunch
  Draw_Funny_Text_to_PS_(x1 + 65, y1 + 301, "VOUTENVERSTÄRKUNG", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 55, y1 + 339, "Länge", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 55, y1 + 368, "Höhe", 0, 2);
  Add_Float_to_PS_(x1 + 116, y1 + 324, 6, "%6.0f", 1, kEventHaunchLength, &haunch_length);
  Draw_Funny_Text_to_PS_(x1 + 172, y1 + 339, "mm", 0, 2);
  Add_Float_to_PS_(x1 + 116, y1 + 354, 6, "%6.0f", 1, kEventHaunchHeight, &haunch_height);
  Draw_Funny_Text_to_PS_(x1 + 172, y1 + 368, "mm", 0, 2);

  // strap and ribs, grey fields: 0 leaves the thickness to the check
  Draw_Funny_Text_to_PS_(x1 + 290, y1 + 301, "LASCHEN- und RIPPENDICKE", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 282, y1 + 326, "Zuglasche", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 282, y1 + 352, "Riegelrippe", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 282, y1 + 376, "Stützenrippe", 0, 2);
  Draw_Special_Text_to_PS_(x1 + 380, y1 + 326, "t╬\\Zl╬r", 0, 2);
  Draw_Special_Text_to_PS_(x1 + 380, y1 + 352, "t╬\\Rr╬r", 0, 2);
  Draw_Special_Text_to_PS_(x1 + 380, y1 + 376, "t╬\\Sr╬r", 0, 2);
  const int strap_field = Add_Float_to_PS_(x1 + 415, y1 + 313, 6, "%6.1f", 1, 0, &strap);
  const int rafter_rib_field =
      Add_Float_to_PS_(x1 + 415, y1 + 339, 6, "%6.1f", 1, kEventRafterRib, &rafter_rib);
  const int column_rib_field = Add_Float_to_PS_(x1 + 415, y1 + 364, 6, "%6.1f", 1, 0, &column_rib);
  for (int field : {strap_field, rafter_rib_field, column_rib_field})
    Set_Float_Button_Color_(field, _DGREY_CI);
  for (int y : {326, 352, 376}) Draw_Funny_Text_to_PS_(x1 + 470, y1 + y, "mm", 0, 2);

  // buttons; the mouse starts on cancel
  Add_Single_Button_to_PS_(x1 + 479, y1 + 400, 1, kEventOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Add_Help_to_PS_(x1 + 252, y1 + 400, "GEOMETRY_010");
  const int cancel =
      Add_Single_Button_to_PS_(x1 + 23, y1 + 400, 1, kEventCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);

  // 3. activity by section kind and haunch
  Apply_Kind(&rafter);
  Apply_Kind(&column);
  Apply_Haunch(rafter_rib_field, haunch_length, haunch_height, &rafter_rib);
  Move_Mouse_Cursor_to_Button_of_PS_(cancel);
  Activate_Prop_Sheet_();
  Draw_RPC_File_("TRMOQ011.RPC", x1 + 194, y1 + 104);

  // 4. events
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    switch (event) {
      case kEventColumnProfile:
      case kEventRafterProfile: {
        Member_Half* half = event == kEventColumnProfile ? &column : &rafter;
        char chosen[kProfileNameLength + 1] = "";
        // No choice, or a name that begins with a blank, keeps the section.
        if (Choose_Profile_With_Manager(chosen) != 0 || chosen[0] == ' ' || chosen[0] == '\0') break;
        snprintf(half->name, sizeof half->name, "%s", chosen);
        Take_Profile(half);
        break;
      }
      case kEventColumnName: Take_Profile(&column); break;
      case kEventRafterName: Take_Profile(&rafter); break;
      // The kind follows the choice stored (the line may name either button of the pair).
      case kEventColumnTypified:
      case kEventColumnRolled: Apply_Kind(&column); break;
      case kEventRafterTypified:
      case kEventRafterRolled: Apply_Kind(&rafter); break;
      case kEventHaunchHeight:
      case kEventHaunchLength:
        Apply_Haunch(rafter_rib_field, haunch_length, haunch_height, &rafter_rib);
        break;
      case kEventSlope:
        if (std::fabs(slope) > kMaxSlope) PrintMessage_(kSlopeRefused);
        break;
      case kEventOk: {
        const bool length_given = haunch_length > kHaunchGivenLimit;
        const bool height_given = haunch_height > kHaunchGivenLimit;
        if (length_given != height_given) {
          PrintMessage_(kHaunchRefused);
          break;
        }
        if (std::fabs(slope) > kMaxSlope) {
          PrintMessage_(kSlopeRefused);
          break;
        }
        auto f = [](double v) { return static_cast<float>(v); };
        const Plates& c = column.plates;
        const Plates& r = rafter.plates;
        Set_Geometry_10(record, column.name, rafter.name, column.kind, f(c.b1), f(c.t1), f(c.b3),
                        f(c.t3), rafter.kind, f(r.b1), f(r.t1), f(r.b3), f(r.t3), f(slope),
                        stiffener, f(haunch_length), f(haunch_height), f(strap), f(rafter_rib),
                        f(column_rib));
        Undefine_Prop_Sheet_();
        return 0;
      }
      case kEventCancel:
        Undefine_Prop_Sheet_();
        return 1;
      default:
        break;  // other events change nothing
    }
  }
}

int Edit_Loads_10(Loads_Part_10* loads) {
  // 1. the fields start with the record's loads: six rows, the two load cases side by side
  const Load_Pair_10 pairs[6] = {loads->N_column, loads->V_column, loads->M_column,
                                 loads->N_rafter, loads->V_rafter, loads->M_rafter};
  double min_M[6], max_M[6];
  for (int k = 0; k < 6; ++k) {
    min_M[k] = pairs[k].min_M;
    max_M[k] = pairs[k].max_M;
  }
  double gamma_M = loads->gamma_M;

  // 2. the sheet, centred on the screen
  const int x1 = _NPIXEL_X / 2 - kLoadsWidth / 2;
  const int y1 = _NPIXEL_Y / 2 - (kLoadsHeight + 1) / 2;
  Define_Prop_Sheet_(x1, y1, _NPIXEL_X / 2 + kLoadsWidth / 2, _NPIXEL_Y / 2 + kLoadsHeight / 2, 1, 1,
                     "BELASTUNG", 4, 1);
  Draw_Funny_Text_to_PS_(x1 + 20, y1 + 30, "Lastfall min. M Riegel", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 180, y1 + 30, "Lastfall max. M Riegel", 0, 2);
  Draw_Funny_Line_to_PS_(x1 + 165, y1 + 38, x1 + 165, y1 + 232, 1);
  Draw_Funny_Text_to_PS_(x1 + 10, y1 + 55, "STÜTZE", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 10, y1 + 150, "RIEGEL", 0, 2);
  static const int kRowY[6] = {62, 88, 114, 157, 183, 209};
  for (int k = 0; k < 6; ++k) {
    const Load_Row& row = kLoadRows[k];
    const int y = y1 + kRowY[k];
    Draw_Special_Text_to_PS_(x1 + 15, y + 13, row.label, 0, 2);
    char name[48];
    const int left = Add_Float_to_PS_(x1 + 45, y, 8, "%8.2f", 1, 0, &min_M[k]);
    snprintf(name, sizeof name, "%s %s min", row.member, row.label);
    Add_Aligned_Connected_Text_to_Button_of_PS_(left, name, _BLACK_CI, _DGREY_CI);
    Draw_Funny_Text_to_PS_(x1 + 117, y + 13, row.unit, 0, 2);
    const int right = Add_Float_to_PS_(x1 + 195, y, 8, "%8.2f", 1, 0, &max_M[k]);
    snprintf(name, sizeof name, "%s %s max", row.member, row.label);
    Add_Aligned_Connected_Text_to_Button_of_PS_(right, name, _BLACK_CI, _DGREY_CI);
    Draw_Funny_Text_to_PS_(x1 + 267, y + 13, row.unit, 0, 2);
  }
  Draw_Funny_Line_to_PS_(x1 + 5, y1 + 242, x1 + kLoadsWidth - 5, y1 + 242, 1);
  Draw_Special_Text_to_PS_(x1 + 15, y1 + 268, kLabel_gamma_M, 0, 2);
  Add_Float_to_PS_(x1 + 45, y1 + 255, 5, "%5.2f", 1, 0, &gamma_M);
  const int cancel =
      Add_Single_Button_to_PS_(x1 + 20, y1 + 290, 1, kEventCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + 150, y1 + 292, "LOADS_010");
  Add_Single_Button_to_PS_(x1 + 270, y1 + 290, 1, kEventOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Move_Mouse_Cursor_to_Button_of_PS_(cancel);
  Activate_Prop_Sheet_();

  // 3. events
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventOk) {
      // The end plate takes the larger moment of the rafter: the load cases must not be swapped.
      // Compared as the record stores them, so that equal moments are equal.
      if (static_cast<float>(min_M[5]) > static_cast<float>(max_M[5])) {
        PrintMessage_(kMomentsRefused);
        continue;
      }
      float low[6], high[6];
      for (int k = 0; k < 6; ++k) {
        low[k] = static_cast<float>(min_M[k]);
        high[k] = static_cast<float>(max_M[k]);
      }
      Set_Loads_10(loads, static_cast<float>(gamma_M), low, high);
      Undefine_Prop_Sheet_();
      return 0;
    }
    if (event == kEventCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
  }
}
