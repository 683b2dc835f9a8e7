// "PARAMETER-FUNDAMENT": which foundation checks run, where the bending design takes its moment,
// the punching-shear method, and the buttons to the detail dialogs of each check.
#include <initializer_list>

#include "colbase/foundation/foundation_dialogs.h"
#include "colbase/foundation/foundation_sheet.h"
#include "colbase/foundation/soil_dialogs.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

// Runs the footing's parameter sheet: it copies the options into working values, builds controls
// bound to them, handles events until OK or Cancel, and writes the values back on OK. Two helpers
// keep dependent controls in step, one for the punching method and one for the buttons beside the
// checks. The detail dialogs opened from here work on the shared records and not on the working
// copy, which is why the second helper also passes four switches on to the option record. The
// return value is 1 for OK and 0 for Cancel.
constexpr int kSheet_Width = 216;
constexpr int kSheet_Height = 404;
constexpr int kKind_1_Strip = 41;  // kind 1 adds a strip this high at the bottom
constexpr int kSheet_Dx = 60;

// Control ids.
constexpr int kId_Unreinforced = 26, kId_Overturning = 2, kId_More_Overturning = 14;
// The ids come back from Edit_Prop_Sheet_ as events, so they must differ from one another and from
// the ids of the OK and Cancel buttons.
constexpr int kId_Soil_Pressure = 20, kId_More_Soil_Pressure = 21;
constexpr int kId_Stability = 3, kId_More_Stability = 5;
constexpr int kId_Sliding = 4, kId_More_Sliding = 6;
constexpr int kId_Settlements = 24, kId_More_Settlements = 18;
constexpr int kId_Bending = 29, kId_Method = 9, kId_Kappa = 13, kId_Shear = 12, kId_Cast = 15;

// Positions in the method list, counted from 0. They must move with its entries DIN 1045, Heft
// 326, Heft 399 and Kein NW; the output list tests the same numbers.
constexpr int kMethod_Heft_399 = 2;
constexpr int kMethod_None = 3;
constexpr double kKappa_Min = 0.70, kKappa_Max = 1.00;

// Kept at file level so that it lasts from one opening of the sheet to the next.
Sheet_Place g_place;

// Copy of the options edited on the sheet. The dialog fills it by position, so the order of the
// fields must match that initializer.
struct Option_Work {
  int unreinforced, overturning, soil_pressure, stability, sliding, settlements;
  double kappa_d;
  int avoid_shear, method, bending, cast;
};

// Handles of the controls whose activity is set by the two helpers below; other handles stay local
// to the dialog.
struct Option_Controls {
  int more_overturning, more_soil_pressure, more_stability, more_sliding;
  int kappa, shear;
};

// The punching controls follow the method: kappa_d only for "Heft 399", the shear switch not for
// "Kein NW".
void Method_Activity(const Option_Work& w, const Option_Controls& c) {
  // Method 2 leaves both controls open, methods 0 and 1 only the shear switch, and method 3
  // neither.
  Change_Activity_PS_(c.kappa, w.method == kMethod_Heft_399 ? 1 : -1);
  Change_Activity_PS_(c.shear, w.method == kMethod_None ? -1 : 1);
}

// Each "more" button follows its check; the overturning table is never offered. The check
// switches go into the record at once, so that the detail dialogs see them.
void Activity_Pass(const Option_Work& w, const Option_Controls& c, Foundation_Option_Part* options) {
  Change_Activity_PS_(c.more_overturning, w.overturning != 0 ? 1 : -1);
  Change_Activity_PS_(c.more_soil_pressure, w.soil_pressure != 0 ? 1 : -1);
  Change_Activity_PS_(c.more_stability, w.stability != 0 ? 1 : -1);
  Change_Activity_PS_(c.more_sliding, w.sliding != 0 ? 1 : -1);
  Method_Activity(w, c);
  // Has to come after the call above that sets the same button from w.overturning, since the later
  // call decides its state.
  Change_Activity_PS_(c.more_overturning, 0);
  options->sliding_check = w.sliding;
  options->soil_pressure_check = w.soil_pressure;
  options->stability_checks = w.stability;
  options->overturning_check = w.overturning;
}

}  // namespace

int Edit_Foundation_Options(int kind, Foundation_Option_Part* options, Foundation_Geometry_Part* geometry,
                            Foundation_Material_Part* material, Foundation_Load_Part* loads) {
  // 1. working values
  const Foundation_Option_Part& o = *options;
  // Eleven values in the field order of Option_Work; two swapped integers would still compile and
  // silently exchange two options.
  Option_Work w{o.unreinforced,   o.overturning_check, o.soil_pressure_check, o.stability_checks,
                o.sliding_check,  o.settlements,       o.kappa_d,             o.avoid_shear_reinforcement,
                o.punching_method, o.bending_sections, o.horizontally_cast};
  // Moves the button row as well as the lower edge: with the strip the sheet is 404 + 41 = 445
  // high and the buttons go from 375 to 416.
  const int low = kind == kFoundation_Column_Fixed ? kKind_1_Strip : 0;

  // 2. the sheet
  int x0 = 0, y0 = 0;
  Define_Placed_Sheet(&g_place, kSheet_Width, kSheet_Height + low, "PARAMETER-FUNDAMENT", &x0, &y0, 31, kSheet_Dx,
                      kKeep_Place);
  for (int y : {68, 214, 262}) Draw_Funny_Line_to_PS_(x0 + 1, y0 + y, x0 + 215, y0 + y, 1);
  if (low != 0) Draw_Funny_Line_to_PS_(x0 + 1, y0 + 370, x0 + 214, y0 + 370, 1);
  Sheet_Text(x0, y0, 11, 47, "Ausführung", kText_Heading);
  Sheet_Text(x0, y0, 20, 60, "möglichst unbewehrt", kText_Plain);
  const int unreinforced = Sheet_Yes_No(x0, y0, 185, 50, kId_Unreinforced, &w.unreinforced);
  Sheet_Text(x0, y0, 11, 82, "Standsicherheitsnachweise", kText_Heading);
  Option_Controls c{};
  Sheet_Text(x0, y0, 20, 101, "Kippen", kText_Plain);
  Sheet_Ja_Nein(x0, y0, 125, 88, kId_Overturning, &w.overturning);
  c.more_overturning = Sheet_More(x0, y0, 180, 88, kId_More_Overturning);
  Sheet_Text(x0, y0, 20, 125, "Sohldruck", kText_Plain);
  Sheet_Ja_Nein(x0, y0, 125, 112, kId_Soil_Pressure, &w.soil_pressure);
  c.more_soil_pressure = Sheet_More(x0, y0, 180, 112, kId_More_Soil_Pressure);
  Sheet_Text(x0, y0, 20, 150, "Grundbruch", kText_Plain);
  Sheet_Ja_Nein(x0, y0, 125, 137, kId_Stability, &w.stability);
  c.more_stability = Sheet_More(x0, y0, 180, 136, kId_More_Stability);
  Sheet_Text(x0, y0, 20, 175, "Gleiten", kText_Plain);
  Sheet_Ja_Nein(x0, y0, 125, 162, kId_Sliding, &w.sliding);
  c.more_sliding = Sheet_More(x0, y0, 180, 161, kId_More_Sliding);
  Sheet_Text(x0, y0, 20, 200, "Setzungen", kText_Plain);
  const int settlements = Sheet_Ja_Nein(x0, y0, 125, 187, kId_Settlements, &w.settlements);
  const int more_settlements = Sheet_More(x0, y0, 180, 186, kId_More_Settlements);
  Sheet_Text(x0, y0, 10, 227, "Biegebemessung", kText_Subscript);
  const int bending = Add_Stringlist_to_PS_(x0 + 20, y0 + 232, 1, kId_Bending, 16, 5, 10, &w.bending);
  // Position 0 gets its name from the kind of footing. For a pocket, keyed decides further:
  // non-zero names the section at the pocket's face, zero the middle of its wall. Position 1 is
  // the column's centre for every kind.
  if (kind == kFoundation_Pocket)
    Fill_Stringlist_of_PS_(bending, 0, geometry->keyed != 0 ? "am Köcheranschnitt"
                                                                                            : "in Köcherwandmitte");
  else
    Fill_Stringlist_of_PS_(bending, 0, "am Stützenanschnitt");
  Fill_Stringlist_of_PS_(bending, 0, "im Stützenschwerpunkt");
  Sheet_Text(x0, y0, 11, 273, "Durchstanznachweis", kText_Heading);
  Sheet_Text(x0, y0, 21, 294, "Methode", kText_Plain);
  const int method = Add_Stringlist_to_PS_(x0 + 79, y0 + 280, 1, kId_Method, 8, 1, 4, &w.method);
  for (const char* entry : {"DIN 1045       ", "Heft 326       ", "Heft 399       ", "Kein NW        "})
    Fill_Stringlist_of_PS_(method, 0, entry);
  Sheet_Text(x0, y0, 21, 321, "║╬\\D╬r", kText_Plain);  // kappa with subscript D
  c.kappa = Add_Float_to_PS_(x0 + 40, y0 + 309, 4, "%.2f", 1, kId_Kappa, &w.kappa_d);
  // Gives the field steps of 0.01 within the limits; a value beyond them is also caught in the
  // kId_Kappa event.
  Add_SingleStep_to_Float_(c.kappa, kKappa_Min, 0.01, kKappa_Max);
  Sheet_Text(x0, y0, 21, 346, "Schubbewehrung", kText_Plain);
  Sheet_Text(x0, y0, 21, 361, "möglichst vermeiden", kText_Plain);
  c.shear = Sheet_Yes_No(x0, y0, 185, 351, kId_Shear, &w.avoid_shear);
  // For other kinds the switch does not exist, and w.cast goes back on OK as it came.
  if (low != 0) {
    Sheet_Text(x0, y0, 12, 387, "Stützenherstellung", kText_Subscript);
    Sheet_Text(x0, y0, 21, 403, "liegend", kText_Symbol);
    Sheet_Yes_No(x0, y0, 185, 392, kId_Cast, &w.cast);
  }
  Sheet_Cancel(x0, y0, 10, 375 + low);
  Add_Help_to_PS_(x0 + 96, y0 + 375 + low, kind == kFoundation_Strip ? "PARAM_VLN_008" : "PARAM_VLN_041");
  Sheet_Ok(x0, y0, 181, 375 + low);

  // 3. opening: the switches that stay inactive, the activity pass
  Change_Activity_PS_(unreinforced, -1);
  Change_Activity_PS_(settlements, -1);
  Change_Activity_PS_(more_settlements, -1);
  // Runs before the sheet is activated, so that the buttons match the checks from the start.
  Activity_Pass(w, c, options);
  Activate_Foundation_Sheet(x0, y0, 18, 383 + low, 1);

  // 4. events
  for (;;) {
    // The controls change w through the addresses given to them; the cases only bring dependent
    // controls and the record up to date.
    const int event = Edit_Prop_Sheet_();
    switch (event) {
      case kId_Overturning:
      case kId_Stability:
      case kId_Sliding:
      case kId_Soil_Pressure:
      // No button depends on the settlements in this pass, so for this event it only repeats the
      // current states.
      case kId_Settlements:
        Activity_Pass(w, c, options);
        break;
      case kId_Method:
        Method_Activity(w, c);
        break;
      case kId_Kappa:
        // An entry of 1.20 becomes 1.00 and 0.50 becomes 0.70; a value within the limits stays.
        if (w.kappa_d > kKappa_Max) w.kappa_d = kKappa_Max;
        if (w.kappa_d < kKappa_Min) w.kappa_d = kKappa_Min;
        break;
      case kId_More_Overturning:
        Edit_Overturning_Loads(kind, loads);
        break;
      case kId_More_Soil_Pressure:
        // Receives the option record itself, where Activity_Pass has already put the switch of
        // this check; a value held only in w would not reach the dialog.
        Edit_Soil_Pressure_Options(kind, options, geometry, material, loads);
        break;
      case kId_More_Stability:
        Edit_Bearing_Capacity_Options(kind, options, material, *geometry, loads);
        break;
      case kId_More_Sliding:
        Edit_Sliding_Options(kind, options, material, *geometry, *loads);
        break;
      case kSheet_Ok: {
        Undefine_Placed_Sheet(&g_place);
        Foundation_Option_Part& r = *options;
        // Written field by field, so that whatever the detail dialogs have put into other members
        // of options survives. Copying back a whole record taken at opening would undo their
        // changes.
        r.punching_method = w.method;
        r.sliding_check = w.sliding;
        r.soil_pressure_check = w.soil_pressure;
        r.stability_checks = w.stability;
        r.overturning_check = w.overturning;
        r.avoid_shear_reinforcement = w.avoid_shear;
        r.kappa_d = w.kappa_d;
        r.horizontally_cast = w.cast;
        r.settlements = w.settlements;
        r.unreinforced = w.unreinforced;
        r.bending_sections = w.bending;
        return 1;
      }
      case kSheet_Cancel:
        // Both exits must undefine the sheet, because g_place outlives this call.
        Undefine_Placed_Sheet(&g_place);
        return 0;
      default:
        break;
    }
  }
}
