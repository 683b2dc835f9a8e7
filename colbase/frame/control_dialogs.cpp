#include "colbase/frame/control_dialogs.h"

#include <cmath>

#include "colbase/frame/program_frame.h"
#include "common/dialogs/sheet_place.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

// --- "PARAMETER" ---------------------------------------------------------------------------

enum Control_Id {
  kControl_Ndx = 2,
  kControl_Ndy = 3,
  kControl_Cancel = 9,
  kControl_Ok = 11,
  kControl_Limit_Pressure = 14,
  kControl_Limit_Factor = 15,
  kControl_Check_Limits = 18,
  kControl_Area_Share = 25,
  kControl_Pressure_Share = 26,
  kControl_Foundation = 30,
  kControl_Elastic = 35,
  kControl_Plastic = 36,
  kControl_Weld_Share = 46,
};

Sheet_Place g_control_place;
Sheet_Place g_print_place;

// A logical button with its label to the right.
int Switch_Button(int x, int y, int id, int* value, const char* label) {
  const int button = Add_Logical_Button_to_PS_(x, y, id, value, &_CHBOX_BUTTON_LAYOUT, &_CHBOX_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(button, label, _BLACK_CI, _DGREY_CI);
  return button;
}

// An element count as stored: at least 1, truncated.
int Element_Count(double value) {
  if (!(value >= 1.0)) return 1;
  return value > 1e6 ? 1000000 : static_cast<int>(value);
}

}  // namespace

int Edit_Calculation_Control(Column_Base_Control* control) {
  // 1. the control fields into the sheet
  double ndx = control->ndx, ndy = control->ndy;
  int limit_pressure = control->limit_pressure, check_limits = control->check_limits;
  double limit_factor = control->limit_factor;
  double area_share = control->area_share, pressure_share = control->pressure_share;
  int foundation = control->foundation_design, method = control->plate_method != 0 ? 1 : 0;
  double weld_share = control->weld_axial_share * 100.0;

  int x0 = 0, y0 = 0;
  Define_Placed_Sheet(&g_control_place, 430, 420, "PARAMETER", &x0, &y0);
  Draw_Funny_Text_to_PS_(x0 + 15, y0 + 45, "FEM-Berechnung", 0, 1);
  Draw_Funny_Text_to_PS_(x0 + 20, y0 + 70, "Elementierung", 0, 2);
  Draw_Funny_Text_to_PS_(x0 + 150, y0 + 70, "x:", 0, 2);
  Add_SingleStep_to_Float_(Add_Float_to_PS_(x0 + 170, y0 + 56, 4, "%4.f", 1, kControl_Ndx, &ndx), 10, 1, 40);
  Draw_Funny_Text_to_PS_(x0 + 250, y0 + 70, "y:", 0, 2);
  Add_SingleStep_to_Float_(Add_Float_to_PS_(x0 + 270, y0 + 56, 4, "%4.f", 1, kControl_Ndy, &ndy), 10, 1, 40);

  Switch_Button(x0 + 20, y0 + 90, kControl_Limit_Pressure, &limit_pressure, "Begrenzung der max. Betonpressung");
  Draw_Funny_Text_to_PS_(x0 + 40, y0 + 130, "lim ╠\xCE\\B\xCEr  =", 0, 2);
  const int factor = Add_Float_to_PS_(x0 + 120, y0 + 116, 4, "%4.1f", 1, kControl_Limit_Factor, &limit_factor);
  Add_SingleStep_to_Float_(factor, 0, 1, 10);
  Draw_Funny_Text_to_PS_(x0 + 175, y0 + 130, "* zul ╠\xCE\\B,T\xCEr", 0, 2);
  Change_Activity_PS_(factor, limit_pressure != 0 ? 1 : -1);

  Switch_Button(x0 + 20, y0 + 150, kControl_Check_Limits, &check_limits, "Nachweisgrenzen für Betonpressung");
  Draw_Funny_Text_to_PS_(x0 + 40, y0 + 185, "mittleres ╠\xCE\\B\xCEr (A\xCE\\D\xCEr) < zul ╠\xCE\\B\xCEr", 0, 2);
  Draw_Funny_Text_to_PS_(x0 + 40, y0 + 205, "zulässiger Anteil von A\xCE\\D\xCEr", 0, 2);
  Draw_Funny_Text_to_PS_(x0 + 40, y0 + 230, "mit ╠\xCE\\B\xCEr > zul ╠\xCE\\B\xCEr :", 0, 2);
  Add_SingleStep_to_Float_(Add_Float_to_PS_(x0 + 220, y0 + 216, 3, "%3.f", 1, kControl_Area_Share, &area_share), 0, 1, 100);
  Draw_Funny_Text_to_PS_(x0 + 270, y0 + 230, "%", 0, 2);
  Draw_Funny_Text_to_PS_(x0 + 40, y0 + 255, "mit ╠\xCE\\B\xCEr > zul ╠\xCE\\B,T\xCEr :", 0, 2);
  Add_SingleStep_to_Float_(
      Add_Float_to_PS_(x0 + 220, y0 + 241, 3, "%3.f", 1, kControl_Pressure_Share, &pressure_share), 0, 1, 100);
  Draw_Funny_Text_to_PS_(x0 + 270, y0 + 255, "%", 0, 2);

  Switch_Button(x0 + 20, y0 + 270, kControl_Foundation, &foundation, "Fundamentbemessung durchführen");

  Draw_Funny_Text_to_PS_(x0 + 15, y0 + 310, "Nachweis Stützenfuß", 0, 1);
  Draw_Funny_Text_to_PS_(x0 + 20, y0 + 330, "Nachweisverfahren für Fußplatte", 0, 2);
  Add_Aligned_Connected_Text_to_Button_of_PS_(
      Add_Alternativ_Button_to_PS_(x0 + 40, y0 + 337, kControl_Elastic, &method, 0, &_RADIO_BUTTON_LAYOUT),
      "Elast.-Elast.", _BLACK_CI, _DGREY_CI);
  Add_Aligned_Connected_Text_to_Button_of_PS_(
      Add_Alternativ_Button_to_PS_(x0 + 180, y0 + 337, kControl_Plastic, &method, 1, &_RADIO_BUTTON_LAYOUT),
      "Elast.-Plast.", _BLACK_CI, _DGREY_CI);
  Draw_Funny_Text_to_PS_(x0 + 20, y0 + 375, "Normalkraftanteil für Schweißnaht N\xCE\\Naht\xCEr / N\xCE\\Ges.\xCEr",
                         0, 2);
  // no step range here: a typed share beyond 0..100 is taken and clamped on its event
  const int weld = Add_Float_to_PS_(x0 + 330, y0 + 361, 3, "%3.f", 1, kControl_Weld_Share, &weld_share);
  Draw_Funny_Text_to_PS_(x0 + 380, y0 + 375, "%", 0, 2);

  const int cancel = Add_Single_Button_to_PS_(x0 + 15, y0 + 390, 1, kControl_Cancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Set_Comment_to_Button_PS_(cancel, "abbrechen");
  Add_Help_to_PS_(x0 + 200, y0 + 390, "PARAM_TRMO_041");
  const int ok = Add_Single_Button_to_PS_(x0 + 385, y0 + 390, 1, kControl_Ok, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Set_Comment_to_Button_PS_(ok, "bestätigen");

  // 2. the loop
  Move_Mouse_Cursor_to_Button_of_PS_(cancel);
  Set_Prop_Sheet_Edit_Float_Auto_Mode_(1);
  Activate_Prop_Sheet_();
  int result = 0;
  for (bool editing = true; editing;) {
    switch (Edit_Prop_Sheet_()) {
      case kControl_Ndx:
      case kControl_Ndy:
      case kControl_Limit_Factor: Column_Base_Stale_Flag = 1; break;
      case kControl_Limit_Pressure:
        Change_Activity_PS_(factor, limit_pressure != 0 ? 1 : -1);
        Column_Base_Stale_Flag = 1;
        break;
      case kControl_Weld_Share:
        // a typed value beyond the range is taken as its end
        if (!(weld_share >= 0.0)) weld_share = 0.0;
        if (weld_share > 100.0) weld_share = 100.0;
        Change_Activity_PS_(weld, 1);
        Column_Base_Stale_Flag = 1;
        break;
      case kControl_Cancel: editing = false; break;
      case kControl_Ok:
        result = 1;
        editing = false;
        break;
      default: break;  // the other switches, the radio buttons and the percentages are stored on OK
    }
  }
  Undefine_Placed_Sheet(&g_control_place);
  if (result == 0) return 0;

  // 3. storing; a changed foundation switch changes the spreading area of the allowed pressure
  if ((foundation != 0) != (control->foundation_design != 0)) Column_Base_Stale_Flag = 1;
  control->ndx = Element_Count(ndx);
  control->ndy = Element_Count(ndy);
  control->limit_pressure = limit_pressure;
  control->limit_factor = limit_factor;
  control->check_limits = check_limits;
  control->area_share = area_share;
  control->pressure_share = pressure_share;
  control->foundation_design = foundation;
  control->plate_method = method == 1 ? 1 : 0;
  if (foundation == 0) {
    control->print_stability = 0;
    control->print_rc_design = 0;
  } else if (control->print_stability == 0 && control->print_rc_design == 0) {
    control->print_stability = 1;
    control->print_rc_design = 1;
  }
  control->weld_axial_share = weld_share / 100.0;
  return 1;
}

// --- "DRUCKEINSTELLUNGEN" --------------------------------------------------------------------

namespace {

enum Print_Id {
  kPrint_Combinations = 7,
  kPrint_Cancel = 9,
  kPrint_Ok = 11,
  kPrint_Stability = 13,
  kPrint_Envelope = 34,
  kPrint_RC_Design = 35,
  kPrint_Now = 36,
  kPrint_Coordinates = 39,
  kPrint_Section_Values = 40,
};

// The printer's picture of the print button: a framed printer outline, 32 x 24.
constexpr unsigned char kPrinterBits[4 * 24] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x01, 0x00, 0x00, 0x80, 0x01, 0x00,
    0x00, 0x80, 0x01, 0x00, 0x00, 0x80, 0x01, 0x00, 0x3F, 0xFF, 0xFF, 0xFC, 0x20, 0x00, 0x00, 0x04,
    0x20, 0x00, 0x00, 0x04, 0x20, 0x00, 0x00, 0x34, 0x20, 0x00, 0x00, 0x04, 0x20, 0x00, 0x00, 0x04,
    0x3F, 0xFF, 0xFF, 0xFC, 0x00, 0x80, 0x01, 0x00, 0x00, 0x80, 0x01, 0x00, 0x00, 0x80, 0x01, 0x00,
    0x00, 0x80, 0x01, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
struct Print_Picture {
  int width, height, bytes_per_row;
  const unsigned char* rows;
};
constexpr Print_Picture kPrinterPicture = {32, 24, 4, kPrinterBits};

// The kinds whose section description the engineer may leave out of the list: rolled I and box
// sections and tubes (0, 1 and 6) taken by name.
bool Section_Always_Printed(const Column_Base_Block& block) {
  const int kind = block.section_kind;
  return (kind != 0 && kind != 1 && kind != 6) || block.parameter_switches[0] != 0;
}

}  // namespace

int Edit_Print_Settings(const Column_Base_Record* record, Column_Base_Control* control) {
  // 1. the six switches into the sheet
  int coordinates = control->print_coordinates, section_values = control->print_section_values;
  int combinations = control->print_combinations, envelope = control->print_envelope;
  int stability = control->print_stability, rc_design = control->print_rc_design;

  int x0 = 0, y0 = 0;
  Define_Placed_Sheet(&g_print_place, 239, 271, "DRUCKEINSTELLUNGEN", &x0, &y0);
  Draw_Funny_Text_to_PS_(x0 + 12, y0 + 45, "Querschnittswerte Stützenprofil", 0, 1);
  const int b_coordinates = Switch_Button(x0 + 20, y0 + 52, kPrint_Coordinates, &coordinates, "Koordinaten");
  const int b_section = Switch_Button(x0 + 20, y0 + 72, kPrint_Section_Values, &section_values, "geometrische Kennwerte");
  Draw_Funny_Text_to_PS_(x0 + 12, y0 + 110, "Nachweis Stützenfuß", 0, 1);
  const int b_combinations = Switch_Button(x0 + 20, y0 + 117, kPrint_Combinations, &combinations, "Lastkombinationen");
  const int b_envelope = Switch_Button(x0 + 20, y0 + 137, kPrint_Envelope, &envelope, "Extremierung");
  Draw_Funny_Text_to_PS_(x0 + 12, y0 + 175, "Fundamentbemessung", 0, 1);
  const int b_stability = Switch_Button(x0 + 20, y0 + 182, kPrint_Stability, &stability, "Standsicherheit");
  const int b_rc = Switch_Button(x0 + 20, y0 + 202, kPrint_RC_Design, &rc_design, "Stahlbetonbemessung");

  // 2.-3. what the engineer cannot leave out, or cannot have
  if (Section_Always_Printed(record->block)) {
    coordinates = section_values = 1;
    Change_Activity_PS_(b_coordinates, -2);
    Change_Activity_PS_(b_section, -2);
  }
  if (control->foundation_design == 0) {
    stability = rc_design = 0;
    Change_Activity_PS_(b_stability, -2);
    Change_Activity_PS_(b_rc, -2);
  }

  const int cancel = Add_Single_Button_to_PS_(x0 + 12, y0 + 235, 1, kPrint_Cancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Set_Comment_to_Button_PS_(cancel, "abbrechen");
  Add_Help_to_PS_(x0 + 70, y0 + 235, "PRINTS_PARAMETER_041");
  const int print = Add_Single_Button_to_PS_(x0 + 125, y0 + 232, 1, kPrint_Now, nullptr, &kPrinterPicture, 0);
  Set_Comment_to_Button_PS_(print, "Ausdruck starten");
  const int ok = Add_Single_Button_to_PS_(x0 + 190, y0 + 235, 1, kPrint_Ok, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Set_Comment_to_Button_PS_(ok, "bestätigen");

  // 4. the loop: at least one of the two result parts stays on
  Move_Mouse_Cursor_to_Button_of_PS_(cancel);
  Activate_Prop_Sheet_();
  int result = -1;
  while (result == -1) {
    const int last = Edit_Prop_Sheet_();
    switch (last) {
      case kPrint_Combinations:
      case kPrint_Envelope: {
        // the one just switched off takes the other one back on
        if (combinations == 0 && envelope == 0) {
          (last == kPrint_Combinations ? envelope : combinations) = 1;
          Change_Activity_PS_(b_combinations, 1);
          Change_Activity_PS_(b_envelope, 1);
        }
        break;
      }
      case kPrint_Cancel: result = kPrint_Settings_Cancelled; break;
      case kPrint_Ok: result = kPrint_Settings_Confirmed; break;
      case kPrint_Now: result = kPrint_Settings_Print; break;
      default: break;
    }
  }
  Undefine_Placed_Sheet(&g_print_place);

  // 5. storing on OK and print
  if (result == kPrint_Settings_Cancelled) return result;
  control->print_coordinates = coordinates;
  control->print_section_values = section_values;
  control->print_combinations = combinations;
  control->print_envelope = envelope;
  control->print_stability = stability;
  control->print_rc_design = rc_design;
  return result;
}
