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
#include "typcheck/framecorners/frame_corner_parts.h"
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
// A haunch dimension above this one (mm) counts as given, for the test of a half-given haunch.
constexpr double kHaunchGivenLimit = 0.001;

// Size of the geometry sheet (pixels).
constexpr int kGeometryWidth = 530, kGeometryHeight = 428;

static_assert(kSectionRolled_10 == kCornerSectionRolled && kSectionTypified_10 == kCornerSectionBuilt,
              "the member halves number the section kinds as the record does");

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
  const int rows[4] = {y1 + 121, y1 + 146, y1 + 172, y1 + 197};
  Add_Plate_Fields(half, member, x1 + (dx == 0 ? 99 : 411), rows);
}

// The loads sheet's OK: the end plate takes the larger moment of the rafter, so the load cases
// must not be swapped.
bool Loads_Accepted(const Corner_Loads& entered) {
  if (entered.value[5] > entered.value[11]) {
    PrintMessage_(kMomentsRefused);
    return false;
  }
  return true;
}

}  // namespace

int Edit_Geometry_10(Nachweis_Record_10* record) {
  const Geometry_Part_10& g = record->geometry;

  // 1. the fields start with the record; a rolled member shows the plates of its profile
  Member_Half rafter, column;
  Open_Member_Names(g, &column, &rafter);
  Open_Member_Plates(g, &column, &rafter);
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

  // slope, 0 ≤ α ≤ 7°
  Add_Slope_Row(x1, y1, 17, 266, 252, 5, "%5.2f", kEventSlope, &slope);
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
      case kEventRafterProfile:
        Choose_Profile(event == kEventColumnProfile ? &column : &rafter);
        break;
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
        const Corner_Plates& c = column.plates;
        const Corner_Plates& r = rafter.plates;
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
  Corner_Loads entered = Corner_Loads_Of_10(*loads);
  if (Edit_Corner_Loads(&entered, "LOADS_010", kEventOk, kEventCancel, Loads_Accepted) != 0)
    return 1;
  Set_Loads_10(loads, entered.gamma_M, entered.value, entered.value + 6);
  return 0;
}
