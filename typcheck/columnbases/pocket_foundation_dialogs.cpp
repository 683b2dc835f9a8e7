// Pocket foundation: the geometry and the loads sheets.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "common/dialogs/rolled_section_chooser.h"
#include "common/frame/file_names.h"
#include "common/oli/glyphs.h"
#include "common/steel/profile_names.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/columnbases/concrete_grades.h"
#include "typcheck/columnbases/pocket_foundation.h"

namespace {

// Events of the geometry sheet.
constexpr int kEventChoose = 1;   // the more-button of the section
// The numbers are handed to the sheet items and come back from Edit_Prop_Sheet_, so they must
// differ within one sheet. They may repeat across sheets, because each editing loop compares only
// with its own set. Items without a number of their own pass 0.
constexpr int kEventOk = 2;
constexpr int kEventCancel = 4;
constexpr int kEventReduction = 5;
constexpr int kEventGrade = 9;
constexpr int kEventName = 12;
constexpr int kEventMethod = 15;
constexpr int kEventSurface = 16;
// Events of the loads sheet.
constexpr int kLoadsOk = 1;
constexpr int kLoadsCancel = 3;

// Activity of an item (1 editable, -1 not).
int Activity(bool editable) { return editable ? 1 : -1; }

// Characters of the section's text field.
constexpr int kNameField = 8;

// Layout of the geometry sheet (pixels from its top left corner). A row's label stands
// kRowText below the top of its field, so that the window layer names every field by it.
constexpr int kGeometryWidth = 314;
constexpr int kGeometryHeight = 388;
constexpr int kRowText = 13;
constexpr int kLabelX = 12;
constexpr int kSymbolX = 140;
constexpr int kFieldX = 170;
constexpr int kUnitX = 215;
constexpr int kSecondSymbolX = 225;
constexpr int kSecondFieldX = 255;
constexpr int kYName = 30;
constexpr int kYDepth = 60;
constexpr int kYGrade = 90;
constexpr int kYPlate = 128;
constexpr int kYMethodHeading = 166;
// The three method buttons stand 20 pixels apart, at 182, 202 and 222, which leaves room before
// the surface heading at 250. A fourth method would need everything below it moved down.
constexpr int kYMethod = 182;
constexpr int kYSurface = 250;
constexpr int kYReduction = 286;
constexpr int kYPrint = 316;
constexpr int kYButtons = 350;

// The loads sheet.
constexpr int kLoadsWidth = 406;
constexpr int kLoadsHeight = 162;
constexpr int kLoadsLabelX = 12;
constexpr int kLoadsFieldX = 170;
constexpr int kLoadsUnitX = 245;
constexpr int kLoadsLineX = 285;
constexpr int kLoadsGammaX = 300;
constexpr int kLoadsGammaFieldX = 340;
// With the pitch of 28 the three load rows start at 24, 52 and 80, and the vertical line ends at
// 24 + 3 * 28 = 108, above the buttons at 120.
constexpr int kLoadsFirst = 24;
constexpr int kLoadsPitch = 28;
constexpr int kYLoadsButtons = 120;

// Defines a sheet of the given size in the middle of the screen; writes its top left corner.
void Define_Centred_Sheet(int width, int height, const char* title, int* x1, int* y1) {
  *x1 = _NPIXEL_X / 2 - width / 2;
  *y1 = _NPIXEL_Y / 2 - height / 2;
  // The corners are inclusive, hence the - 1: a width of 314 on a screen 1024 wide gives x from
  // 355 to 668, exactly 314 pixels.
  Define_Prop_Sheet_(*x1, *y1, *x1 + width - 1, *y1 + height - 1, 1, 1, title, 4, 1);
}

// The grade list of the sheet: method 3 greys the grades below B25 and below C20/25 out; the
// heading "DIN 1045-1" is a heading line. The list is filled anew on every change of method.
void Fill_Pocket_Grade_List(int list, bool mang) {
  // Emptying the list first keeps a refill from adding a second set of entries behind the old
  // ones.
  Truncate_Stringlist_of_PS_(list, 0);
  for (int k = 0; k < kConcreteGradeCount; ++k) {
    // Two ranges count as too low because the table holds two grade families, one on each side of
    // the heading. The test relies on the table order: entries before B25, then those after the
    // heading and before C20/25. Greyed grades stay in the list, so an entry keeps its position
    // whatever the method.
    const bool below = k < kConcreteB25 || (k > kConcreteHeading && k < kConcreteC20_25);
    const int mode = k == kConcreteHeading ? kListEntryHeading
                     : mang && below       ? kListEntryGreyed
                                           : _BLACK_CI;
    Fill_Stringlist_of_PS_(list, mode, Concrete_Grade_Table[k].list_entry);
  }
}

// A section name is typed in capitals, as the profile database holds it.
void Upper_Case(char* name) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // signed char yields for umlauts and other characters above 127. The name is changed in place
  // and keeps its length.
  for (char* c = name; *c != '\0'; ++c) *c = static_cast<char>(toupper(static_cast<unsigned char>(*c)));
}

// The items whose activity follows the method.
struct Method_Items {
  // Handles returned when the items are added. All four must be set before Set_Method_Activity is
  // called.
  int depth, reduction, surface[2];
};

// Makes each item editable only under the methods that use it; for Mang, for instance, the two
// surface buttons are on while depth and reduction are off. Only the activity changes: the values
// behind the disabled items are kept and are still passed on with OK.
void Set_Method_Activity(const Method_Items& items, int method) {
  Change_Activity_PS_(items.depth, Activity(method == kPocketMethodDASt));
  Change_Activity_PS_(items.reduction, Activity(method < kPocketMethodKindmann));
  for (int handle : items.surface) Change_Activity_PS_(handle, Activity(method == kPocketMethodMang));
}

}  // namespace

// Runs the geometry sheet and returns 0 after OK, 1 after cancel. The items edit local variables
// through their addresses, so these must live until the sheet is undefined. The record is written
// at one place only, the Set_Geometry_26 call of the OK branch.
int Edit_Geometry_26(Nachweis_Record_26* record) {
  // 1. local copies: cancel leaves the record as it was
  const Geometry_Part_26 g = record->geometry;
  // One byte more than the field, all zero: since at most kNameField characters are copied in, the
  // name stays terminated. The copy stops at the first blank, so a padded "IPE300  " becomes
  // "IPE300".
  char name[kNameField + 1] = {};
  size_t length = strcspn(g.profile_name, " ");
  if (length > kNameField) length = kNameField;
  memcpy(name, g.profile_name, length);
  int use_reduction = g.use_reduction;
  int print_extent = g.print_extent;
  int method = g.method;
  // The record counts the surface from 0, the radio buttons from 1. A stored 0 selects button 1
  // (unbeschichtet) and OK subtracts the 1 again; both places must change together.
  int surface = g.surface + 1;
  // The float fields edit doubles, so the stored values are widened here and cast back to float on
  // OK.
  double b_p = g.b_p, t_F = g.t_F, f = g.f;
  bool mang = method == kPocketMethodMang;
  int grade = g.concrete;
  // The grade is adjusted before the concrete field is opened, so that the field and its partial
  // factor start from the grade that method 3 accepts.
  if (mang) grade = Raise_Concrete_Grade_For_Mang_26(grade);
  Concrete_Grade_Field concrete;
  // This call has to come before the items are added: grade, gamma_shown and gamma_editable are
  // read from the structure below. The handles list and gamma_field are filled in only as their
  // items are created.
  Open_Concrete_Grade_Field(&concrete, grade, g.gamma_B);

  // 2. the sheet
  int x1, y1;
  Define_Centred_Sheet(kGeometryWidth, kGeometryHeight, "GEOMETRIE", &x1, &y1);

  Draw_Funny_Text_to_PS_(x1 + kLabelX, y1 + kYName + kRowText, "STÜTZENPROFIL", 0, 2);
  const int name_field = Add_Text_to_PS_(x1 + kFieldX, y1 + kYName, kNameField, kEventName, name);
  Add_Single_Button_to_PS_(x1 + kFieldX + 80, y1 + kYName - 2, 1, kEventChoose, nullptr,
                           &_SYMBOLIC_MORE_RASTER, 0);

  Draw_Funny_Text_to_PS_(x1 + kLabelX, y1 + kYDepth + kRowText, "EINSPANNTIEFE", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + kSymbolX, y1 + kYDepth + kRowText, "f", 0, 2);
  Method_Items items{};
  // The depth is shown and edited here in whole millimetres, whereas the depth search of method 1
  // works in centimetres. The two must not be exchanged without conversion.
  items.depth = Add_Float_to_PS_(x1 + kFieldX, y1 + kYDepth, 4, "%4.0f", 1, 0, &f);
  Set_Float_Button_Color_(items.depth, _DGREY_CI);
  Draw_Funny_Text_to_PS_(x1 + kUnitX, y1 + kYDepth + kRowText, "mm", 0, 2);
  Draw_Funny_Line_to_PS_(x1 + 8, y1 + kYGrade - 8, x1 + kGeometryWidth - 8, y1 + kYGrade - 8, 0);

  Draw_Funny_Text_to_PS_(x1 + kLabelX, y1 + kYGrade + kRowText, "BETONGÜTE", 0, 2);
  concrete.list = Add_Stringlist_to_PS_(x1 + 120, y1 + kYGrade, 1, kEventGrade, 8, 10,
                                        kConcreteGradeCount, &concrete.grade);
  // Needs the handle from the line above. The same function refills the list when the method
  // changes.
  Fill_Pocket_Grade_List(concrete.list, mang);
  Draw_Special_Text_to_PS_(x1 + kSecondSymbolX, y1 + kYGrade + kRowText, kLabel_gamma_B, 0, 2);
  concrete.gamma_field = Add_Float_to_PS_(x1 + kSecondFieldX, y1 + kYGrade, 4, "%4.2f", 1, 0,
                                          &concrete.gamma_shown);
  Change_Activity_PS_(concrete.gamma_field, Activity(concrete.gamma_editable));

  Draw_Funny_Text_to_PS_(x1 + kLabelX, y1 + kYPlate + kRowText, "FUSSPLATTE", 0, 2);
  Draw_Special_Text_to_PS_(x1 + 110, y1 + kYPlate + kRowText, "b╬\\p╬r", 0, 2);
  const int plate_width = Add_Float_to_PS_(x1 + 130, y1 + kYPlate, 4, "%4.0f", 1, 0, &b_p);
  Set_Float_Button_Color_(plate_width, _DGREY_CI);
  Draw_Special_Text_to_PS_(x1 + 180, y1 + kYPlate + kRowText, "t╬\\F╬r", 0, 2);
  const int plate_thickness = Add_Float_to_PS_(x1 + 200, y1 + kYPlate, 4, "%4.0f", 1, 0, &t_F);
  Set_Float_Button_Color_(plate_thickness, _DGREY_CI);
  Draw_Funny_Text_to_PS_(x1 + 250, y1 + kYPlate + kRowText, "mm", 0, 2);
  // the separator above the heading's capitals, below the plate's fields
  Draw_Funny_Line_to_PS_(x1 + 8, y1 + kYMethodHeading - 14, x1 + kGeometryWidth - 8,
                         y1 + kYMethodHeading - 14, 0);

  Draw_Funny_Text_to_PS_(x1 + kLabelX, y1 + kYMethodHeading, "RECHENVERFAHREN", 0, 2);
  // The order is fixed by the method numbers: button i writes i + 1 into method, which is then
  // compared with the kPocketMethod constants.
  constexpr const char* kMethods[3] = {"DASt-Ringbuch", "Kindmann/Stracke", "Mang/Koch/Stiglat/Seiler"};
  int method_button[3];
  for (int i = 0; i < 3; ++i) {
    // All three buttons share the variable method, and each stands for its own value of it, so the
    // choice is exclusive without further code.
    method_button[i] = Add_Alternativ_Button_to_PS_(x1 + kLabelX, y1 + kYMethod + 20 * i, kEventMethod,
                                                    &method, i + 1, &_RADIO_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS_(method_button[i], kMethods[i], _BLACK_CI, _DGREY_CI);
  }

  Draw_Funny_Text_to_PS_(x1 + kLabelX, y1 + kYSurface, "PROFILOBERFLÄCHE", 0, 2);
  constexpr const char* kSurfaces[2] = {"unbeschichtet", "beschichtet"};
  for (int i = 0; i < 2; ++i) {
    items.surface[i] = Add_Alternativ_Button_to_PS_(x1 + kLabelX + 140 * i, y1 + kYSurface + 16,
                                                    kEventSurface, &surface, i + 1, &_RADIO_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS_(items.surface[i], kSurfaces[i], _BLACK_CI, _DGREY_CI);
  }

  Draw_Special_Text_to_PS_(x1 + kLabelX, y1 + kYReduction + kRowText, "ABMINDERUNGSFAKTOR für \xCCy nutzen", 0, 2);
  items.reduction = Add_Logical_Button_to_PS_(x1 + kSecondFieldX, y1 + kYReduction, kEventReduction,
                                              &use_reduction, &_SYMBOLIC_YES_RASTER, &_SYMBOLIC_NO_RASTER);

  Draw_Funny_Text_to_PS_(x1 + kLabelX, y1 + kYPrint + kRowText, "DRUCKAUSGABE", 0, 2);
  const int print_list = Add_Stringlist_to_PS_(x1 + kFieldX, y1 + kYPrint, 1, 0, 15, 2, 2, &print_extent);
  Fill_Stringlist_of_PS_(print_list, _BLACK_CI, "Kurzausdruck   ");
  Fill_Stringlist_of_PS_(print_list, _BLACK_CI, "ausf. Ausdruck ");
  // The print extent is displayed but cannot be edited here, so OK passes back the value read from
  // the record.
  Change_Activity_PS_(print_list, -1);

  Add_Single_Button_to_PS_(x1 + 20, y1 + kYButtons, 1, kEventOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Add_Help_to_PS_(x1 + 140, y1 + kYButtons, "GEOMETRY_026");
  const int cancel = Add_Single_Button_to_PS_(x1 + 250, y1 + kYButtons, 1, kEventCancel, nullptr,
                                              &_SYMBOLIC_BREAK_RASTER, 0);
  // Called once all dependent items exist and before the sheet is activated, so that it opens with
  // the activities that fit the stored method.
  Set_Method_Activity(items, method);

  Set_Prop_Sheet_Edit_Float_Auto_Mode_(1);
  Activate_Prop_Sheet_();
  Move_Mouse_Cursor_to_Button_of_PS_(cancel);

  // 3. events
  for (;;) {
    // Only OK and cancel leave the loop, and both undefine the sheet first. Events without a
    // branch, such as kEventReduction, need none: the button changes use_reduction itself and no
    // other item depends on it.
    const int event = Edit_Prop_Sheet_();
    if (event == kEventCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
    if (event == kEventOk) {
      // Repeated here so that the name is stored in capitals even if no name event came before OK.
      Upper_Case(name);
      Set_Geometry_26(record, name, use_reduction, print_extent, static_cast<float>(b_p),
                      static_cast<float>(t_F), static_cast<float>(f), concrete.grade,
                      static_cast<float>(Concrete_Gamma_B_To_Store(&concrete)), method, surface - 1);
      Undefine_Prop_Sheet_();
      return 0;
    }
    if (event == kEventName) {
      Upper_Case(name);
    } else if (event == kEventChoose) {
      // The chooser works on a copy, so the typed name stays untouched when it returns anything
      // but 0.
      char chosen[kChosenProfileNameSize] = {};
      snprintf(chosen, sizeof chosen, "%s", name);
      Upper_Case(chosen);
      int family = 0;
      int index = -1;
      // The typed name is parsed first so that the chooser is handed its family and index; 0 and
      // -1 are the starting values.
      Parse_Rolled_Profile_Name(&index, &family, chosen);
      if (Choose_Rolled_Profile(chosen, &family, &index, 0) == 0) {
        snprintf(name, sizeof name, "%.8s", chosen);  // rolled I and H names fit the field
        Change_Activity_PS_(name_field, 1);
      }
    } else if (event == kEventGrade) {
      // The adjustment comes before Concrete_Grade_Changed, so that whatever follows from the
      // grade is based on the adjusted one and not on the entry just picked.
      if (mang) concrete.grade = Raise_Concrete_Grade_For_Mang_26(concrete.grade);
      Concrete_Grade_Changed(&concrete);
    } else if (event == kEventMethod) {
      Change_Activity_PS_(method_button[0], 1);
      Change_Activity_PS_(method_button[1], 1);
      // mang must be renewed before the list is refilled, since it decides which grades are
      // greyed; later grade events read it as well.
      mang = method == kPocketMethodMang;
      Set_Method_Activity(items, method);
      Fill_Pocket_Grade_List(concrete.list, mang);
    } else if (event == kEventSurface) {
      Change_Activity_PS_(method_button[0], 1);
      Change_Activity_PS_(method_button[1], 1);
    }
  }
}

// Runs the loads sheet on copies of the four values and returns 0 after OK, 1 after cancel; after
// cancel the loads are unchanged.
int Edit_Loads_26(Loads_Part_26* loads) {
  double value[4] = {loads->N_d, loads->V_d, loads->M_d, loads->gamma_M};

  int x1, y1;
  Define_Centred_Sheet(kLoadsWidth, kLoadsHeight, "BELASTUNG", &x1, &y1);
  // The row order must match the first three entries of value, because row i edits value[i].
  struct Row {
    const char* format;
    const char* symbol;
    const char* unit;
  } const rows[3] = {{"Vertikalkraft   %s", kLabel_N_d, "kN"},
                     {"Horizontalkraft %s", kLabel_V_d, "kN"},
                     {"Moment          %s", kLabel_M_d, "kNm"}};
  for (int i = 0; i < 3; ++i) {
    const int y = y1 + kLoadsFirst + i * kLoadsPitch;
    Draw_Special_Text_to_PS_(x1 + kLoadsLabelX, y + kRowText, Format_Static_Text(rows[i].format, rows[i].symbol), 0, 2);
    Add_Float_to_PS_(x1 + kLoadsFieldX, y, 8, "%8.2f", 1, 0, &value[i]);
    Draw_Funny_Text_to_PS_(x1 + kLoadsUnitX, y + kRowText, rows[i].unit, 0, 2);
  }
  Draw_Funny_Line_to_PS_(x1 + kLoadsLineX, y1 + kLoadsFirst, x1 + kLoadsLineX, y1 + kLoadsFirst + 3 * kLoadsPitch, 0);
  Draw_Special_Text_to_PS_(x1 + kLoadsGammaX, y1 + kLoadsFirst + kRowText, kLabel_gamma_M, 0, 2);
  // The partial factor is value[3] and stands to the right of the line, level with the first load
  // row, so it is added outside the loop.
  Add_Float_to_PS_(x1 + kLoadsGammaFieldX, y1 + kLoadsFirst, 5, "%5.2f", 1, 0, &value[3]);

  Add_Single_Button_to_PS_(x1 + 20, y1 + kYLoadsButtons, 1, kLoadsOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Add_Help_to_PS_(x1 + 180, y1 + kYLoadsButtons, "LOADS_026");
  const int cancel = Add_Single_Button_to_PS_(x1 + 340, y1 + kYLoadsButtons, 1, kLoadsCancel, nullptr,
                                              &_SYMBOLIC_BREAK_RASTER, 0);
  Set_Prop_Sheet_Edit_Float_Auto_Mode_(1);
  Activate_Prop_Sheet_();
  Move_Mouse_Cursor_to_Button_of_PS_(cancel);

  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kLoadsOk) {
      // The order differs from that of the array: the partial factor goes first, then the vertical
      // force, the horizontal force and the moment. All four are floats, so the compiler would not
      // notice a swap.
      Set_Loads_26(loads, static_cast<float>(value[3]), static_cast<float>(value[0]),
                   static_cast<float>(value[1]), static_cast<float>(value[2]));
      Undefine_Prop_Sheet_();
      return 0;
    }
    if (event == kLoadsCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
  }
}
