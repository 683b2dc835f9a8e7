#include "weldjoint/frame/weld_dialogs.h"

#include "common/dialogs/sheet_place.h"
#include "common/frame/file_names.h"
#include "common/oli/glyphs.h"
#include "common/steel/material_part.h"
#include "common/steel/steel_grades.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

// --- "Belastung" ----------------------------------------------------------------------------

constexpr int kLoadsCancel = 1;
constexpr int kLoadsOk = 3;

// The load pictures by profile kind 0..7.
constexpr const char* kLoadPictures[kProfile_Kinds_27] = {
    "lastko_I.bmp", "lastko_m.bmp", "lastko_u.bmp", "lastko_t.bmp",
    "lastko_l.bmp", "lastko_o.bmp", "lastko_fe.bmp", "lastko_re.bmp"};

// The torsional moment is taken by the weld check of the MSH, the tube, the flat and the round
// steel (and the kinds past the table, which the check treats as these) with an all-round weld.
bool Torsion_Enterable(const Weld_Layout_Block& layout) {
  const int kind = layout.profile_kind;
  return (kind == kKind_MSH_27 || kind >= kKind_Tube_27) && layout.weld_arrangement == 2;
}

// Puts the mouse on the cancel button, lets number fields take typed values at once and shows
// the sheet.
void Open_For_Editing(int cancel_button) {
  Move_Mouse_Cursor_to_Button_of_PS_(cancel_button);
  Set_Prop_Sheet_Edit_Float_Auto_Mode_(1);
  Activate_Prop_Sheet_();
}

// Opens the sheet for editing and waits until the OK or the cancel button is used; returns it.
int Edit_Until(int cancel_button, int ok_event, int cancel_event) {
  Open_For_Editing(cancel_button);
  int result;
  do {
    result = Edit_Prop_Sheet_();
  } while (result != ok_event && result != cancel_event);
  return result;
}

Sheet_Place g_loads_place;
Sheet_Place g_grades_place;
Sheet_Place g_profile_material_place;
Sheet_Place g_weld_material_place;

// A heading of the sheet, in the bold text style (one text, so that the screen text names it
// once).
void Heading(int x0, int y0, int dx, int dy, const char* text) { Draw_Funny_Text_to_PS_(x0 + dx, y0 + dy, text, 0, 1); }

// --- "STAHLSORTE" ---------------------------------------------------------------------------

constexpr int kGradesOk = 4;
constexpr int kGradesCancel = 6;
constexpr int kUserIndex = kSpecialChoiceIndex;  // the list entry "benutzerdefiniert"
constexpr char kUserEntry[] = "benutzerdefiniert";

// One of the two grade choices: its list, toggle and "more" button and the values they edit.
struct Grade_Choice {
  int list, toggle, more;
  int index;  // a grade of the list, kUserIndex user-defined
  int user;   // toggle value: 1 user-defined
};

void Fill_Grade_List(Grade_Choice* choice, int grade) {
  if (grade == kGrade_User_27) {
    Fill_Material_Choice_List(choice->list, kLastChoiceGrade);
    choice->index = kUserIndex;
  } else {
    choice->index = Fill_Material_Choice_List(choice->list, grade);
  }
  Fill_Stringlist_of_PS_(choice->list, 0, kUserEntry);
  choice->user = choice->index == kUserIndex ? 1 : 0;
  Change_Activity_PS_(choice->more, choice->user != 0 ? 1 : -1);
}

void Redraw(int handle) {
  Change_Activity_PS_(handle, -1);
  Change_Activity_PS_(handle, 1);
}

// A grade was chosen in the list: the toggle and the "more" button follow it.
void Grade_Chosen(Grade_Choice* choice) {
  choice->user = choice->index == kUserIndex ? 1 : 0;
  Change_Activity_PS_(choice->more, choice->user != 0 ? 1 : -1);
  Redraw(choice->toggle);
}

// The toggle was switched: on selects the user entry, off the first grade of the list. (The
// user entry stands in the list already; it is not added twice.)
void Toggle_Switched(Grade_Choice* choice) {
  choice->index = choice->user != 0 ? kUserIndex : 0;
  Change_Activity_PS_(choice->more, choice->user != 0 ? 1 : -1);
  Redraw(choice->list);
}

int Stored_Grade(const Grade_Choice& choice) {
  return choice.index == kUserIndex ? kGrade_User_27 : Material_Number_Of_Choice(choice.index);
}

// --- the user-material sheets ---------------------------------------------------------------

constexpr int kMaterialCancel = 6;
constexpr int kMaterialOk = 8;
constexpr char kUnitNmm2[] = "N/mm\xCE/2\xCEr";  // N/mm with a raised 2

// One row of a user-material sheet: label, field id and its value.
struct Material_Row {
  const char* label;  // null: the α_w symbol
  int id;
  float* value;
};

// Shows a user-material sheet of three rows with the field at field_x and the unit at unit_x
// (none for a row without unit_y); stores the three values on OK.
int Edit_User_Material(Sheet_Place* place, int width, int height, const char* title, int style, int area_bottom,
                       int field_x, int unit_x, const Material_Row (&rows)[3], int rows_with_unit, int button_y,
                       const char* help_topic) {
  int x0 = 0, y0 = 0;
  Define_Placed_Sheet(place, width, height, title, &x0, &y0, style);
  Draw_Funny_Area_to_PS_(6, x0 + 11, y0 + 41, x0 + 295, y0 + area_bottom, 0);
  double values[3];
  for (int k = 0; k < 3; ++k) {
    const int y = 56 + 35 * k;
    // α_w as one text: the symbol with the subscript w
    if (rows[k].label != nullptr) {
      Draw_Funny_Text_to_PS_(x0 + 23, y0 + y + 13, rows[k].label, 0, 2);
    } else {
      Draw_Special_Text_to_PS_(x0 + 26, y0 + y + 13, Format_Static_Text("%s\xCE\x5Cw\xCE\x72", kGlyphAlpha), 0, 0);
    }
    values[k] = *rows[k].value;
    Add_Float_to_PS_(x0 + field_x, y0 + y, 8, "%8.2f", 1, rows[k].id, &values[k]);
    if (k < rows_with_unit) Draw_Funny_Text_to_PS_(x0 + unit_x, y0 + y + 15, kUnitNmm2, 0, 2);
  }
  const int cancel = Add_Single_Button_to_PS_(x0 + 15, y0 + button_y, 1, kMaterialCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x0 + 140, y0 + button_y, help_topic);
  Add_Single_Button_to_PS_(x0 + 265, y0 + button_y, 1, kMaterialOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  const int result = Edit_Until(cancel, kMaterialOk, kMaterialCancel);
  Undefine_Placed_Sheet(place);
  if (result != kMaterialOk) return 0;
  for (int k = 0; k < 3; ++k) *rows[k].value = static_cast<float>(values[k]);
  return 1;
}

}  // namespace

int Edit_Loads_27(Nachweis_Record_27* record) {
  const Weld_Layout_Block& layout = record->layout_saved;

  // 1. sheet, frame, lines, texts, picture
  int x0 = 0, y0 = 0;
  Define_Placed_Sheet(&g_loads_place, 617, 347, "Belastung", &x0, &y0, 20);
  Draw_Funny_Area_to_PS_(1, x0 + 19, y0 + 49, x0 + 271, y0 + 296, 0);
  if (layout.profile_kind >= 0 && layout.profile_kind < kProfile_Kinds_27)
    pxDrawPartialTransparentDIB_(kLoadPictures[layout.profile_kind], x0 + 20, y0 + 50, x0 + 270, y0 + 295, 201, 192,
                                 192, 192);
  Draw_Funny_Line_to_PS_(x0 + 286, y0 + 93, x0 + 605, y0 + 93, 1);
  Draw_Funny_Line_to_PS_(x0 + 286, y0 + 255, x0 + 605, y0 + 255, 1);
  Draw_Funny_Line_to_PS_(x0 + 605, y0 + 32, x0 + 605, y0 + 313, 1);
  Draw_Funny_Line_to_PS_(x0 + 285, y0 + 32, x0 + 285, y0 + 313, 1);
  Heading(x0, y0, 297, 56, "Materialsicherheitsbeiwert");
  Heading(x0, y0, 297, 107, "Normalkraft");
  Heading(x0, y0, 297, 160, "Querkräfte");
  Heading(x0, y0, 297, 213, "Biegemomente");
  Heading(x0, y0, 297, 271, "Kontaktabtrag Druckkraft");
  Heading(x0, y0, 451, 107, "Torsionsmoment");
  Draw_Special_Text_to_PS_(x0 + 297, y0 + 78, "\xC0\xCE\x5CM\xCE\x72", 0, 4096);  // γ with subscript M
  struct Label {
    int x, y;
    const char* text;
    const char* unit;
    int unit_x;
  };
  static const Label kLabels[] = {{297, 129, "N,d", "kN", 404},   {297, 182, "Vz,d", "kN", 404},
                                  {451, 182, "Vy,d", "kN", 558},  {297, 235, "Mz,d", "kNm", 404},
                                  {451, 235, "My,d", "kNm", 558}, {451, 129, "Mx,d", "kNm", 558}};
  for (const Label& l : kLabels) {
    Draw_Funny_Text_to_PS_(x0 + l.x, y0 + l.y, l.text, 0, 2);
    Draw_Funny_Text_to_PS_(x0 + l.unit_x, y0 + l.y, l.unit, 0, 2);
  }
  Draw_Funny_Text_to_PS_(x0 + 410, y0 + 294, "%", 0, 2);
  Draw_Funny_Text_to_PS_(x0 + 460, y0 + 270, "(nur aktiv für umlaufende", 0, 4098);
  Draw_Funny_Text_to_PS_(x0 + 460, y0 + 281, " Schweißnähte)", 0, 4098);

  // 2. buttons and fields on copies of the loads
  double gamma_M = record->gamma_M, N = record->N_d, Vz = record->Vz_d, Vy = record->Vy_d;
  double Mz = record->Mz_d, My = record->My_d, Mx = record->Mx_d, contact = record->contact_percent;
  const int cancel = Add_Single_Button_to_PS_(x0 + 19, y0 + 318, 1, kLoadsCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x0 + 293, y0 + 318, "BELASTUNG");
  Add_Single_Button_to_PS_(x0 + 577, y0 + 318, 1, kLoadsOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Add_Float_to_PS_(x0 + 331, y0 + 66, 6, "%6.2f", 1, 15, &gamma_M);
  Add_Float_to_PS_(x0 + 331, y0 + 116, 6, "%6.2f", 1, 4, &N);
  Add_Float_to_PS_(x0 + 331, y0 + 169, 6, "%6.2f", 1, 5, &Vz);
  Add_Float_to_PS_(x0 + 485, y0 + 169, 6, "%6.2f", 1, 6, &Vy);
  Add_Float_to_PS_(x0 + 331, y0 + 222, 6, "%6.2f", 1, 7, &Mz);
  Add_Float_to_PS_(x0 + 485, y0 + 222, 6, "%6.2f", 1, 8, &My);
  const int contact_field = Add_Float_to_PS_(x0 + 331, y0 + 280, 5, "%5.1f", 1, 10, &contact);
  Add_SingleStep_to_Float_(contact_field, 0.0, 5.0, 100.0);
  const int torsion_field = Add_Float_to_PS_(x0 + 485, y0 + 116, 6, "%6.2f", 1, 9, &Mx);

  // 3. the torsional moment only where the check takes it
  Change_Activity_PS_(torsion_field, -1);
  const bool torsion = Torsion_Enterable(layout);
  if (torsion) {
    Change_Activity_PS_(torsion_field, 1);
  } else {
    Mx = 0.0;
  }

  // 4.-5. OK takes only a usable partial safety factor: the design strengths divide by it
  int result = Edit_Until(cancel, kLoadsOk, kLoadsCancel);
  while (result == kLoadsOk && !(gamma_M > 0.0)) {
    PrintMessage_("Der Materialsicherheitsbeiwert muss\ngrößer als 0 sein!");
    do {
      result = Edit_Prop_Sheet_();
    } while (result != kLoadsOk && result != kLoadsCancel);
  }

  // 6.-8.
  Undefine_Placed_Sheet(&g_loads_place);
  if (result != kLoadsOk) return 0;
  record->gamma_M = static_cast<float>(gamma_M);
  record->N_d = static_cast<float>(N);
  record->Vz_d = static_cast<float>(Vz);
  record->Vy_d = static_cast<float>(Vy);
  record->Mz_d = static_cast<float>(Mz);
  record->My_d = static_cast<float>(My);
  if (torsion) record->Mx_d = static_cast<float>(Mx);
  record->contact_percent = static_cast<float>(contact);
  return 1;
}

int Edit_Steel_Grades(Nachweis_Record_27* record) {
  // 1. the sheet
  int x0 = 0, y0 = 0;
  Define_Placed_Sheet(&g_grades_place, 266, 375, "STAHLSORTE", &x0, &y0, 20);
  Draw_Funny_Area_to_PS_(1, x0 + 17, y0 + 46, x0 + 249, y0 + 329, 0);
  Draw_Funny_Area_to_PS_(6, x0 + 34, y0 + 62, x0 + 233, y0 + 200, 0);
  Draw_Funny_Area_to_PS_(6, x0 + 34, y0 + 232, x0 + 234, y0 + 313, 0);
  pxFgc_(_MENUE_CI);
  pxRect_(x0 + 40, y0 + 60, x0 + 100, y0 + 70);
  pxRect_(x0 + 40, y0 + 230, x0 + 150, y0 + 240);
  Draw_Funny_Text_to_PS_(x0 + 44, y0 + 66, "Standard", 0, 2);
  Draw_Funny_Text_to_PS_(x0 + 44, y0 + 236, kUserEntry, 0, 2);
  Draw_Funny_Text_to_PS_(x0 + 53, y0 + 90, "Trägerprofil", 0, 4096);
  Draw_Funny_Text_to_PS_(x0 + 53, y0 + 144, "Schweißnähte", 0, 4096);

  Grade_Choice profile{}, weld{};
  profile.list = Add_Stringlist_to_PS_(x0 + 50, y0 + 100, 1, 1, 17, 5, kChoiceListLength, &profile.index);
  weld.list = Add_Stringlist_to_PS_(x0 + 50, y0 + 153, 1, 2, 17, 5, kChoiceListLength, &weld.index);
  profile.toggle = Add_Logical_Button_to_PS_(x0 + 49, y0 + 248, 12, &profile.user, &_SYMBOLIC_YES_RASTER, &_SYMBOLIC_NO_RASTER);
  Add_Aligned_Connected_Text_to_Button_of_PS_(profile.toggle, "Trägerprofil", _BLACK_CI, -1);
  weld.toggle = Add_Logical_Button_to_PS_(x0 + 49, y0 + 282, 13, &weld.user, &_SYMBOLIC_YES_RASTER, &_SYMBOLIC_NO_RASTER);
  Add_Aligned_Connected_Text_to_Button_of_PS_(weld.toggle, "Schweißnähte", _BLACK_CI, -1);
  profile.more = Add_Single_Button_to_PS_(x0 + 195, y0 + 245, 1, 15, nullptr, &_SYMBOLIC_MORE_RASTER, 0);
  weld.more = Add_Single_Button_to_PS_(x0 + 195, y0 + 279, 1, 14, nullptr, &_SYMBOLIC_MORE_RASTER, 0);
  const int cancel = Add_Single_Button_to_PS_(x0 + 17, y0 + 346, 1, kGradesCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x0 + 121, y0 + 346, "STAHLSORTE");
  Add_Single_Button_to_PS_(x0 + 225, y0 + 346, 1, kGradesOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);

  // 2. the lists with the record's grades
  Fill_Grade_List(&profile, record->grade_profile);
  Fill_Grade_List(&weld, record->grade_weld);

  // 3.-4.
  Open_For_Editing(cancel);
  int result = 0;
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kGradesOk || event == kGradesCancel) {
      result = event == kGradesOk ? 1 : 0;
      break;
    }
    switch (event) {
      case 1: Grade_Chosen(&profile); break;
      case 2: Grade_Chosen(&weld); break;
      case 12: Toggle_Switched(&profile); break;
      case 13: Toggle_Switched(&weld); break;
      case 15: Edit_Profile_Material(record); break;
      case 14: Edit_Weld_Material(record); break;
      default: break;
    }
  }

  // 5.-7.
  Undefine_Placed_Sheet(&g_grades_place);
  if (result == 1) {
    record->grade_profile = Stored_Grade(profile);
    record->grade_weld = Stored_Grade(weld);
  }
  return result;
}

int Edit_Profile_Material(Nachweis_Record_27* record) {
  const Material_Row rows[3] = {{"E-Modul", 1, &record->E_profile_user},
                                {"Streckgrenze", 2, &record->fy_profile_user},
                                {"Streckgrenze (t>40)", 3, &record->fy40_profile_user}};
  return Edit_User_Material(&g_profile_material_place, 306, 207, "Materialdaten für Trägerprofil", 5, 166, 153, 244,
                            rows, 3, 179, "MAT027");
}

int Edit_Weld_Material(Nachweis_Record_27* record) {
  const Material_Row rows[3] = {{"E-Modul", 1, &record->E_weld_user},
                                {"Streckgrenze", 2, &record->fy_weld_user},
                                {nullptr, 11, &record->alpha_w_user}};
  return Edit_User_Material(&g_weld_material_place, 305, 206, "Materialdaten für Schweißnähte", 6, 163, 121, 224,
                            rows, 2, 178, "MAT027W");
}
