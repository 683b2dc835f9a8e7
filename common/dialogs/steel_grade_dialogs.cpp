#include "common/dialogs/steel_grade_dialogs.h"

#include <cfloat>
#include <climits>
#include <cstdio>

#include "common/dialogs/sheet_place.h"
#include "common/frame/frame_context.h"
#include "common/steel/steel_grades.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

// Events of the four "STAHLSORTE" sheets (the slots' own events are in their Grade_Slot).
constexpr int kEventOk = 4;
constexpr int kEventCancel = 6;
constexpr int kEventCurveY = 10;
constexpr int kEventCurveZ = 11;
constexpr int kEventStandardCurves = 30;
constexpr int kEventUserCurves = 31;
// Events of "Materialdaten".
constexpr int kEventFieldE = 1;
constexpr int kEventFieldFy = 2;
constexpr int kEventFieldFyThick = 3;
constexpr int kEventFieldG = 4;
constexpr int kEventUserCancel = 6;
constexpr int kEventUserOk = 8;

// Curve-mode values of the buckling sheet's radio buttons.
constexpr int kCurvesStandard = 1;
constexpr int kCurvesUser = 2;

constexpr char kHelpTopic[] = "MATERIAL_000";
constexpr char kUnitNmm2[] = "N/mm╬/2╬r";  // N/mm with a raised 2
constexpr char kImplausibleModuli[] =
    "Achtung, E-Modul oder Schubmodul haben einen \n mechanisch nicht sinnvollen Wert!  Bitte "
    "ändern.";

// Values a special material starts with when its entry holds none (N/mm²).
constexpr double kDefaultE = 210000.0;
constexpr double kDefaultG = 81000.0;
constexpr double kDefaultFy = 240.0;
constexpr double kDefaultFyThick = 215.0;

// Grid of the steel-grade sheets (pixels, relative to the sheet's top left corner). Texts are
// placed by their base line: a row label stands kRowText below the top of its element, a title
// kAboveText above it, so that the window layer names every element by its own label.
constexpr int kMargin = 8;
constexpr int kInset = 16;
constexpr int kRowText = 13;
constexpr int kAboveText = 8;
constexpr int kGradeListWidth = 24;  // characters
constexpr int kGradeListRows = 9;  // visible rows; a longer list scrolls
constexpr int kButtonFromBottom = 40;
constexpr int kMoreFromRight = 50;  // the more-buttons stand at the right edge of their group

// Remembered centres, one per sheet, for the whole run.
Sheet_Place g_place_one;
Sheet_Place g_place_two;
Sheet_Place g_place_three;
Sheet_Place g_place_buckling;
Sheet_Place g_place_user;

// One material slot of a steel-grade sheet.
// Invariant: index is a grade of the list exactly when special is 0, and kSpecialChoiceIndex
// ("no grade of the list") when it is 1, except while the user edits; the more-button is active
// exactly when special is 1.
struct Grade_Slot {
  int entry;       // 1, 2 or 3: the part's entry the slot edits
  int list_event;  // event ids of the list, the box and the more-button
  int box_event;
  int more_event;
  int user_mode;   // slot mode of Dialog_User_Material
  int index;       // bound to the grade list
  int special;     // bound to the yes/no box
  int list;        // element handles
  int box;
  int more;
  char box_label[48];
};

Material_Entry* Entry_Of(Material_Part* part, int entry) {
  if (entry == 2) return &part->entry2;
  if (entry == 3) return &part->entry3;
  return &part->entry1;
}

// |mode|, kept inside int.
int Absolute_Mode(int mode) {
  if (mode == INT_MIN) return INT_MAX;
  return mode < 0 ? -mode : mode;
}

// A typed value as the record's float: values beyond the float range are held at its limit.
float Record_Float(double value) {
  if (value > FLT_MAX) return FLT_MAX;
  if (value < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(value);
}

Grade_Slot Make_Slot(int entry, int list_event, int box_event, int more_event, int user_mode) {
  Grade_Slot slot{};
  slot.entry = entry;
  slot.list_event = list_event;
  slot.box_event = box_event;
  slot.more_event = more_event;
  slot.user_mode = user_mode;
  return slot;
}

// The grade list of a slot at (x, y), opened on the grade of `entry`: a special material shows
// no grade chosen, a grade outside the list the first one.
void Add_Grade_List(Grade_Slot* slot, const Material_Entry* entry, int x, int y) {
  slot->list = Add_Stringlist_to_PS_(x, y, 1, slot->list_event, kGradeListWidth, kGradeListRows,
                                     kChoiceListLength, &slot->index);
  if (entry->grade == kSpecialMaterial) {
    Fill_Material_Choice_List(slot->list, kLastChoiceGrade);
    slot->index = kSpecialChoiceIndex;
  } else {
    slot->index = Fill_Material_Choice_List(slot->list, entry->grade);
  }
  slot->special = slot->index == kSpecialChoiceIndex ? 1 : 0;
}

// The yes/no box of a slot at (x, y) with its label right of it, and the more-button at
// more_x on the same row.
void Add_Special_Box(Grade_Slot* slot, int x, int y, int more_x, const char* label) {
  slot->box = Add_Logical_Button_to_PS_(x, y, slot->box_event, &slot->special,
                                        &_SYMBOLIC_YES_RASTER, &_SYMBOLIC_NO_RASTER);
  if (label != nullptr && label[0] != '\0') {
    snprintf(slot->box_label, sizeof slot->box_label, "%s", label);
    Add_Aligned_Connected_Text_to_Button_of_PS_(slot->box, slot->box_label, _BLACK_CI, _DGREY_CI);
  }
  slot->more = Add_Single_Button_to_PS_(more_x, y - 4, 1, slot->more_event, nullptr,
                                        &_SYMBOLIC_MORE_RASTER, 0);
  Change_Activity_PS_(slot->more, slot->special ? 1 : -1);
}

// "Materialdaten" for the slot; confirmed values go from main into the slot's entry at once.
void Type_Special_Material(Material_Part* part, const Grade_Slot* slot) {
  if (User_Material_Sheet(part, slot->user_mode) != 1) return;
  Material_Entry* entry = Entry_Of(part, slot->entry);
  entry->E = part->main.E;
  entry->G = part->main.G;
  entry->fy = part->main.fy;
  entry->fy_thick = part->main.fy_thick;
}

// Acts on an event of the slot's list, box or more-button. In the one-material sheets a list
// event that leaves no grade chosen opens "Materialdaten" as well. Returns true when the event
// was one of the slot's.
bool Slot_Event(Material_Part* part, Grade_Slot* slot, int event, bool one_material) {
  if (event == slot->list_event) {
    const bool special = slot->index == kSpecialChoiceIndex;
    slot->special = special ? 1 : 0;
    Change_Activity_PS_(slot->more, special ? 1 : -1);
    if (special && one_material) Type_Special_Material(part, slot);
    return true;
  }
  if (event == slot->box_event) {
    if (slot->special != 0) {
      slot->index = kSpecialChoiceIndex;
      Change_Activity_PS_(slot->more, 1);
    } else {
      slot->index = 0;  // the first grade of the list
      Change_Activity_PS_(slot->more, -1);
    }
    return true;
  }
  if (event == slot->more_event) {
    Type_Special_Material(part, slot);
    return true;
  }
  return false;
}

// Stores the slot's choice into its entry: a special material keeps its typed values under
// grade 14; a grade of the list takes the table values (f_y,k for t <= 40 mm and t > 40 mm).
void Store_Slot(Material_Part* part, const Grade_Slot* slot) {
  Material_Entry* entry = Entry_Of(part, slot->entry);
  if (slot->index == kSpecialChoiceIndex) {
    entry->grade = kSpecialMaterial;
    return;
  }
  const int grade = Material_Number_Of_Choice(slot->index);
  entry->grade = grade;
  entry->E = static_cast<float>(Get_Steel_E(grade));
  entry->G = static_cast<float>(Get_Steel_G(grade));
  entry->fy = static_cast<float>(Get_Steel_Fy(grade, 1.0));
  entry->fy_thick = static_cast<float>(Get_Steel_Fy(grade, 41.0));
}

// OK of a one-material sheet: entry1, and main with the same grade and table values.
void Store_One_Material(Material_Part* part, const Grade_Slot* slot) {
  Store_Slot(part, slot);
  part->main.grade = part->entry1.grade;
  if (part->entry1.grade != kSpecialMaterial) {
    part->main.E = part->entry1.E;
    part->main.G = part->entry1.G;
    part->main.fy = part->entry1.fy;
    part->main.fy_thick = part->entry1.fy_thick;
  }
  part->mode = Absolute_Mode(part->mode);
  Fill_Material_Part(part);
}

// The three buttons along the bottom of a sheet; returns the handle of Cancel.
int Add_Bottom_Buttons(int width, int height, int cancel_event, int ok_event) {
  const int y = height - kButtonFromBottom;
  const int cancel =
      Add_Single_Button_to_PS_(12, y, 1, cancel_event, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(width / 2 - 20, y + 2, kHelpTopic);
  Add_Single_Button_to_PS_(width - 52, y, 1, ok_event, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  return cancel;
}

// A framed group from (x1, y1) to (x2, y2) with its title inside the top edge.
void Add_Group(int x1, int y1, int x2, int y2, const char* title) {
  Draw_Funny_Area_to_PS_(4, x1, y1, x2, y2, 1);
  Draw_Funny_Text_to_PS_(x1 + kMargin, y1 + 16, title, 0, 2);
}

void Start_Editing(int cancel) {
  Set_Prop_Sheet_Edit_Float_Auto_Mode_(1);
  Move_Mouse_Cursor_to_Button_of_PS_(cancel);
  Activate_Prop_Sheet_();
}

// The two slot groups of the one-material sheets, from y = top; returns the y below them.
int Add_One_Material_Slot(Material_Part* part, Grade_Slot* slot, int width, int top) {
  // 1. "Stahlauswahl": the grade list under the group title, which names it
  Add_Group(kMargin, top, width - kMargin, top + 58, "Stahlauswahl");
  Add_Grade_List(slot, &part->entry1, kInset, top + 16 + kAboveText + 2);
  // 2. "Sondermaterial": the box "Materialkennwerte" and the more-button
  const int special_top = top + 66;
  Add_Group(kMargin, special_top, width - kMargin, special_top + 58, "Sondermaterial");
  Add_Special_Box(slot, kInset, special_top + 26, width - kMoreFromRight, "Materialkennwerte");
  return special_top + 66;
}

// Labels of the two- and three-material sheets by the current proof type.
struct Slot_Labels {
  const char* name[3];
};

Slot_Labels Two_Material_Labels(int proof_type) {
  switch (proof_type) {
    case 1: return {{"Zugband", "Laschen", ""}};
    case 3: return {{"Träger", "Laschen", ""}};
    case 4:
    case 25: return {{"Stütze", "Fußplatte", ""}};
    case 12:
    case -12: return {{"Träger", "Trapezblech", ""}};
    case 24:
    case -24: return {{"Profile", "Stirnplatte", ""}};
    default: return {{"", "", ""}};
  }
}

Slot_Labels Three_Material_Labels(int proof_type, int variant) {
  switch (proof_type) {
    case 2: return {{"Hauptträger", "Querträger", "Winkel"}};
    case 10: return {{"Riegel", "Stütze", "Zuglasche"}};
    case 23: return {{"Hauptträger", "Querträger", variant != 0 ? "Stirnplatte" : "Winkel"}};
    default: return {{"Riegel", "Stütze", "Stirnplatte"}};
  }
}

// The slots of the two- and three-material sheets: in the group titled `list_title` one grade
// list per slot under the part's name, in the group "Sondermaterial" one yes/no box per slot.
// The box carries "Sondermaterial" and the part's name, so that it is told from the list of
// the same part by its name. Returns the y below the groups.
int Add_Material_Slots(Material_Part* part, Grade_Slot* slots, int count,
                       const Slot_Labels& labels, const char* list_title, int width, int top) {
  constexpr int kListStep = 40;
  constexpr int kBoxStep = 34;
  // 1. the grade lists, each under its part's name
  const int lists_bottom = top + 28 + count * kListStep;
  Add_Group(kMargin, top, width - kMargin, lists_bottom, list_title);
  for (int k = 0; k < count; ++k) {
    const int y = top + 36 + k * kListStep + kAboveText;
    if (labels.name[k][0] != '\0') Draw_Funny_Text_to_PS_(kInset, y - kAboveText, labels.name[k], 0, 2);
    Add_Grade_List(&slots[k], Entry_Of(part, slots[k].entry), kInset, y);
  }
  // 2. the yes/no boxes with their more-buttons
  const int special_top = lists_bottom + 8;
  const int special_bottom = special_top + 26 + count * kBoxStep;
  Add_Group(kMargin, special_top, width - kMargin, special_bottom, "Sondermaterial");
  for (int k = 0; k < count; ++k) {
    char label[48] = "";
    if (labels.name[k][0] != '\0') snprintf(label, sizeof label, "Sondermaterial %s", labels.name[k]);
    Add_Special_Box(&slots[k], kInset, special_top + 26 + k * kBoxStep, width - kMoreFromRight,
                    label);
  }
  return special_bottom + 8;
}

// The event loop of a multi-material sheet: slot events until OK (true) or Cancel (false).
bool Edit_Material_Slots(Material_Part* part, Grade_Slot* slots, int count) {
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventOk) return true;
    if (event == kEventCancel) return false;
    for (int k = 0; k < count; ++k)
      if (Slot_Event(part, &slots[k], event, false)) break;
  }
}

}  // namespace

int Dialog_Steel_Grade(Material_Part* part) {
  constexpr int kWidth = 265, kHeight = 240;
  int x1 = 0, y1 = 0;
  Define_Placed_Sheet(&g_place_one, kWidth, kHeight, "STAHLSORTE", &x1, &y1);
  Grade_Slot slot = Make_Slot(1, 1, 12, 15, kUserMaterialEntry1);
  Add_One_Material_Slot(part, &slot, kWidth, 34);
  const int cancel = Add_Bottom_Buttons(kWidth, kHeight, kEventCancel, kEventOk);
  Start_Editing(cancel);
  bool ok = false;
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventOk || event == kEventCancel) {
      ok = event == kEventOk;
      break;
    }
    Slot_Event(part, &slot, event, true);
  }
  Undefine_Placed_Sheet(&g_place_one);
  if (!ok) return 0;
  Store_One_Material(part, &slot);
  return 1;
}

int Dialog_Steel_Grade_2(Material_Part* part) {
  constexpr int kWidth = 265, kHeight = 374;
  const int proof_type = g_frame.current_proof_type;
  const int second_mode =
      proof_type == 12 || proof_type == -12 ? kUserMaterialSheet : kUserMaterialEntry2;
  int x1 = 0, y1 = 0;
  Define_Placed_Sheet(&g_place_two, kWidth, kHeight, "STAHLSORTE", &x1, &y1);
  Grade_Slot slots[2] = {Make_Slot(1, 1, 12, 15, kUserMaterialEntry1),
                         Make_Slot(2, 2, 13, 14, second_mode)};
  Add_Material_Slots(part, slots, 2, Two_Material_Labels(proof_type), "Stahlauswahl", kWidth, 34);
  const int cancel = Add_Bottom_Buttons(kWidth, kHeight, kEventCancel, kEventOk);
  Start_Editing(cancel);
  const bool ok = Edit_Material_Slots(part, slots, 2);
  Undefine_Placed_Sheet(&g_place_two);
  if (!ok) return 0;
  Store_Slot(part, &slots[0]);
  Store_Slot(part, &slots[1]);
  part->mode = 2;
  Fill_Material_Part(part);
  return 1;
}

int Dialog_Steel_Grade_3(Material_Part* part, int variant) {
  constexpr int kWidth = 265, kHeight = 394;
  int x1 = 0, y1 = 0;
  Define_Placed_Sheet(&g_place_three, kWidth, kHeight, "STAHLSORTE", &x1, &y1);
  Grade_Slot slots[3] = {Make_Slot(1, 1, 11, 14, kUserMaterialEntry1),
                         Make_Slot(2, 2, 12, 15, kUserMaterialEntry2),
                         Make_Slot(3, 3, 13, 16, kUserMaterialEntry3)};
  Add_Material_Slots(part, slots, 3, Three_Material_Labels(g_frame.current_proof_type, variant),
                     "Standard", kWidth, 34);
  const int cancel = Add_Bottom_Buttons(kWidth, kHeight, kEventCancel, kEventOk);
  Start_Editing(cancel);
  const bool ok = Edit_Material_Slots(part, slots, 3);
  Undefine_Placed_Sheet(&g_place_three);
  if (!ok) return 0;
  for (const Grade_Slot& slot : slots) Store_Slot(part, &slot);
  part->mode = 3;
  Fill_Material_Part(part);
  return 1;
}

int Dialog_Steel_Grade_Buckling(Material_Part* part, int standard_curve_y, int standard_curve_z) {
  constexpr int kWidth = 285, kHeight = 379;
  constexpr int kCurveListX = 150;
  int x1 = 0, y1 = 0;
  Define_Placed_Sheet(&g_place_buckling, kWidth, kHeight, "STAHLSORTE", &x1, &y1);
  Grade_Slot slot = Make_Slot(1, 1, 12, 15, kUserMaterialEntry1);
  const int top = Add_One_Material_Slot(part, &slot, kWidth, 34);

  // 1. the group of the buckling curves, DIN 18800-2 Table 5
  Add_Group(kMargin, top, kWidth - kMargin, top + 164, "Knickspannungslinie");
  Draw_Funny_Text_to_PS_(kInset, top + 32, "(DIN 18800, T.2, Tab.5)", 0, 2);
  int curve_mode = part->curve_mode;
  const int standard = Add_Alternativ_Button_to_PS_(kInset, top + 42, kEventStandardCurves,
                                                    &curve_mode, kCurvesStandard,
                                                    &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(standard, "Standard", _BLACK_CI, _DGREY_CI);
  const int user = Add_Alternativ_Button_to_PS_(kInset + 124, top + 42, kEventUserCurves,
                                                &curve_mode, kCurvesUser, &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(user, "Benutzerdefiniert", _BLACK_CI, _DGREY_CI);

  // 2. the two curve lists, each named by the second line of its label
  const bool use_standard = part->curve_mode == kCurvesStandard;
  int curve_y = use_standard ? standard_curve_y : part->curve_y;
  int curve_z = use_standard ? standard_curve_z : part->curve_z;
  static constexpr const char* kCurveNames[4] = {"KSL a", "KSL b", "KSL c", "KSL d"};
  int lists[2] = {0, 0};
  int* const curves[2] = {&curve_y, &curve_z};
  static constexpr const char* kAxisTexts[2] = {"zur y - Achse", "zur z - Achse"};
  static constexpr int kListEvents[2] = {kEventCurveY, kEventCurveZ};
  for (int k = 0; k < 2; ++k) {
    const int y = top + 87 + 48 * k;
    Draw_Funny_Text_to_PS_(kInset, y - 7, "Knicken senkrecht", 0, 2);
    Draw_Funny_Text_to_PS_(kInset, y + 9, kAxisTexts[k], 0, 2);
    lists[k] = Add_Stringlist_to_PS_(kCurveListX, y, 1, kListEvents[k], 8, 4, 4, curves[k]);
    for (const char* name : kCurveNames) Fill_Stringlist_of_PS_(lists[k], _BLACK_CI, name);
    Change_Activity_PS_(lists[k], use_standard ? -1 : 1);
  }
  const int cancel = Add_Bottom_Buttons(kWidth, kHeight, kEventCancel, kEventOk);
  Start_Editing(cancel);

  bool ok = false;
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventOk || event == kEventCancel) {
      ok = event == kEventOk;
      break;
    }
    if (event == kEventStandardCurves) {
      curve_y = standard_curve_y;
      curve_z = standard_curve_z;
      Change_Activity_PS_(lists[0], -1);
      Change_Activity_PS_(lists[1], -1);
    } else if (event == kEventUserCurves) {
      Change_Activity_PS_(lists[0], 1);
      Change_Activity_PS_(lists[1], 1);
    } else {
      Slot_Event(part, &slot, event, true);
    }
  }
  Undefine_Placed_Sheet(&g_place_buckling);
  if (!ok) return 0;
  Store_One_Material(part, &slot);
  part->curve_mode = curve_mode;
  part->curve_y = curve_y;
  part->curve_z = curve_z;
  return 1;
}

int (*User_Material_Sheet)(Material_Part* part, int slot_mode) = Dialog_User_Material;

int Dialog_User_Material(Material_Part* part, int slot_mode) {
  return Dialog_User_Material_Starting(part, slot_mode, kUser_Material_Start_S235);
}

int Dialog_User_Material_Starting(Material_Part* part, int slot_mode, User_Material_Start start) {
  if (slot_mode < kUserMaterialEntry1 || slot_mode > kUserMaterialSheet) return 0;
  const Material_Entry* entry = &part->entry1;
  if (slot_mode == kUserMaterialEntry2 || slot_mode == kUserMaterialSheet) entry = &part->entry2;
  if (slot_mode == kUserMaterialEntry3) entry = &part->entry3;
  const bool with_thick = slot_mode != kUserMaterialSheet;

  // 1. start values: the entry's, or those of S235 when it holds none (written into main)
  double E = entry->E, G = entry->G, fy = entry->fy, fy_thick = entry->fy_thick;
  if (E < 0.01 && start == kUser_Material_Start_S235) {
    E = kDefaultE;
    G = kDefaultG;
    fy = kDefaultFy;
    fy_thick = kDefaultFyThick;
    part->main.E = static_cast<float>(E);
    part->main.G = static_cast<float>(G);
    part->main.fy = static_cast<float>(fy);
    part->main.fy_thick = static_cast<float>(fy_thick);
  }
  const double fy_thick_start = fy_thick;

  // 2. the sheet: one framed area with a row per value
  constexpr int kWidth = 305;
  const int height = with_thick ? 242 : 200;
  const int rows = with_thick ? 4 : 3;
  constexpr int kRowStep = 34;
  constexpr int kFieldX = 170;
  constexpr int kUnitX = 250;
  int x1 = 0, y1 = 0;
  Define_Placed_Sheet(&g_place_user, kWidth, height, "Materialdaten", &x1, &y1);
  Draw_Funny_Area_to_PS_(4, kMargin, 34, kWidth - kMargin, 34 + 12 + rows * kRowStep, 1);
  struct Row {
    const char* label;
    double* value;
    int event;
  };
  const Row kRows[4] = {{"E-Modul", &E, kEventFieldE},
                        {"Schubmodul", &G, kEventFieldG},
                        {"Streckgrenze", &fy, kEventFieldFy},
                        {"Streckgrenze (t>40)", &fy_thick, kEventFieldFyThick}};
  for (int k = 0; k < rows; ++k) {
    const int y = 46 + k * kRowStep;
    Draw_Funny_Text_to_PS_(20, y + kRowText, kRows[k].label, 0, 2);
    Add_Float_to_PS_(kFieldX, y, 8, "%8.1f", 1, kRows[k].event, kRows[k].value);
    Draw_Special_Text_to_PS_(kUnitX, y + kRowText, kUnitNmm2, 0, 2);
  }
  const int cancel = Add_Bottom_Buttons(kWidth, height, kEventUserCancel, kEventUserOk);
  Start_Editing(cancel);

  // 3. OK only for a sensible pair of moduli; fields and other events change nothing else
  int result = 0;
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventUserCancel) break;
    if (event != kEventUserOk) continue;
    // Poisson's ratio nu = E / (2 G) - 1 must lie in (0, 0.5]. A shear modulus of zero or
    // less is no material, also where a negative E would bring the quotient into range.
    const double nu = G > 0.0 ? E / (2.0 * G) - 1.0 : 0.0;
    if (!(nu > 0.0 && nu <= 0.5)) {
      PrintMessage_(kImplausibleModuli);
      continue;
    }
    part->main.E = Record_Float(E);
    part->main.fy = Record_Float(fy);
    part->main.fy_thick = Record_Float(with_thick ? fy_thick : fy_thick_start);
    part->main.G = Record_Float(G);
    result = 1;
    break;
  }
  Undefine_Placed_Sheet(&g_place_user);
  return result;
}
