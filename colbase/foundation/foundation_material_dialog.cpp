// The material dialog of the footing: the concrete strength class and the reinforcing steel
// of DIN 1045 (7.88), the one norm the column-base program offers.
#include "colbase/foundation/foundation_material_dialog.h"

#include <cstdio>
#include <initializer_list>

#include "common/dialogs/sheet_place.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

// Lets the user choose the footing's concrete and reinforcing steel on a placed sheet and hands
// back refreshed norm records. Edit_Foundation_Material builds a working set on its own stack,
// with the set's pointers aimed at local arrays, and passes it to Material_Dialog. The dialog
// edits plain local copies and calls Store_Material_Set only after OK, so a cancelled sheet leaves
// the set alone. Storing ends in Normalize_Material_Set, which clamps the indexes and, under norm
// 0, refills strengths and strains from the table rows. The caller's records are then reloaded
// from the clamped indexes.
constexpr int kId_Ok = 1, kId_Cancel = 2;
// Row counts of the two material lists and, less one, the highest index allowed; the names filled
// into the lists below have to keep to them.
constexpr int kConcrete_Classes = 5, kSteel_Grades = 3;

// The sheet's centre for the whole run.
Sheet_Place g_place;

// Both bounds are allowed values: Clamp(7, 0, 4) gives 4, Clamp(-1, 0, 4) gives 0, and 3 passes
// unchanged.
int Clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

// The values of a concrete entry from its record (kN/m² to MN/m²).
void Fill_Concrete_Entry(Material_Set_Concrete* entry, const Beton_Record& record) {
  entry->lightweight = 0;
  // At most nine characters are taken, which with the terminating zero fill the ten bytes of name.
  snprintf(entry->name, sizeof entry->name, "%.9s", record.name);
  entry->design_strength = record.beta_R / 1000.0;
  entry->nominal_strength = record.beta_WN / 1000.0;
  entry->strain_peak = -2.0;
  entry->strain_ultimate = -3.5;
  entry->exponent = 2.0;
  entry->e_modulus = record.E_b / 1000.0;
  entry->density = kNormal_Density;
  for (double& v : entry->further) v = 0.0;
  // Must follow the loop, which would otherwise clear it again.
  entry->further[2] = 1.0;
}

// The values of a steel entry from its record (kN/m² to MN/m², strain to per mille).
void Fill_Steel_Entry(Material_Set_Steel* entry, const Betonstahl_Record& record) {
  snprintf(entry->name, sizeof entry->name, "%.12s", record.name);
  entry->yield_strength = entry->second_strength = record.beta_S / 1000.0;
  // A fraction becomes per mille: 0.005 in the record is 5.0 in the entry.
  entry->limit_strain = record.limit_strain * 1000.0;
  entry->second_strain = 3.0;
  entry->e_modulus = record.E_s / 1000.0;
  entry->spare = 0.0;
}

}  // namespace

void Normalize_Material_Set(Material_Set* set) {
  // 1. the norm; DIN 1045 (7.88) has no partial factors of its own
  set->norm = Clamp(set->norm, 0, 1);
  // Replaces whatever factors were stored before, so under norm 0 a caller cannot bring in others.
  if (set->norm == 0) set->gamma_c = set->gamma_s = 1.0;
  // 2. the concretes, 3. the steels, each refilled from its row
  for (int i = 0; i < set->concrete_count; ++i) {
    Material_Set_Concrete& entry = set->concrete[i];
    // Clamped before the table lookup, so that an index out of range still picks an existing row:
    // 9 becomes 4, the last concrete.
    entry.index = Clamp(entry.index, 0, kConcrete_Classes - 1);
    if (set->norm == 0) {
      // Under norm 1 no lookup takes place, and the name, strengths and strains stay as they were.
      Beton_Record record{};
      Set_Beton_DIN1045(&record, entry.index);
      Fill_Concrete_Entry(&entry, record);
    }
    // Stands outside the norm test: normal concrete and its density hold under norm 1 as well and
    // replace what Store_Material_Set has just written.
    entry.lightweight = 0;
    entry.density = kNormal_Density;
  }
  for (int i = 0; i < set->steel_count; ++i) {
    Material_Set_Steel& entry = set->steel[i];
    entry.index = Clamp(entry.index, 0, kSteel_Grades - 1);
    if (set->norm == 0) {
      Betonstahl_Record record{};
      Set_Betonstahl_DIN1045(&record, entry.index);
      Fill_Steel_Entry(&entry, record);
    }
  }
}

int Store_Material_Set(Material_Set* set, int norm, int lightweight, int concrete_index, double density,
                       int steel_index_1, int design_situation, double gamma_c, double gamma_s, int steel_index_2) {
  set->norm = norm;
  set->design_situation = design_situation;
  set->gamma_c = gamma_c;
  set->gamma_s = gamma_s;
  // A set may have no concrete or fewer than two steels; the counts guard the arrays, and an
  // argument without an entry is dropped.
  if (set->concrete_count > 0) {
    set->concrete[0].index = concrete_index;
    set->concrete[0].lightweight = lightweight;
    set->concrete[0].density = density;
  }
  if (set->steel_count > 0) set->steel[0].index = steel_index_1;
  if (set->steel_count > 1) set->steel[1].index = steel_index_2;
  // Runs last so that clamping and refilling see the new norm and indexes; called earlier, the
  // entries would keep the values of the previous row.
  Normalize_Material_Set(set);
  return 0;
}

int Material_Dialog(Material_Set* set, int norm_offer, int concrete_active, int steel_active, int second_steel,
                    const char* title) {
  (void)norm_offer;  // the norm list holds DIN 1045 (7.88) only
  char heading[64];
  // A null title is treated like an empty one. snprintf cuts the heading at 63 characters, so a
  // title of up to 52 still keeps its closing bracket.
  if (title != nullptr && title[0] != '\0') snprintf(heading, sizeof heading, "MATERIAL (%s)", title);
  else snprintf(heading, sizeof heading, "MATERIAL");
  int x1 = 0, y1 = 0;
  Define_Placed_Sheet(&g_place, 232, 344, heading, &x1, &y1);
  Draw_Funny_Text_to_PS_(x1 + 12, y1 + 42, "Norm", 0, 2);
  // the sheet starts with norm 0, whose situation and factors are fixed
  int norm = 0, kind = 0, situation = set->design_situation;
  double gamma_c = 1.0, gamma_s = 1.0;
  // With a count of zero the pointer is not read; the sheet then opens with the normal density and
  // the first rows.
  double density = set->concrete_count > 0 ? set->concrete[0].density : kNormal_Density;
  int concrete_pick = set->concrete_count > 0 ? set->concrete[0].index : 0;
  int steel_pick = set->steel_count > 0 ? set->steel[0].index : 0;
  int second = set->steel_count > 1 ? set->steel[1].index : steel_pick;
  // The list gets the address of norm, as the later controls get theirs, so these locals must live
  // as long as the sheet; they are read after the event loop.
  const int norm_list = Add_Stringlist_to_PS_(x1 + 80, y1 + 30, 1, 16, 18, 1, 1, &norm);
  Fill_Stringlist_of_PS_(norm_list, _BLACK_CI, "DIN 1045 (7.88)");
  Draw_Funny_Text_to_PS_(x1 + 12, y1 + 75, "Festigkeitsklassen", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 12, y1 + 95, "NORMALBETON", 0, 2);
  const int kind_list = Add_Stringlist_to_PS_(x1 + 110, y1 + 83, 1, 28, 12, 1, 1, &kind);
  Fill_Stringlist_of_PS_(kind_list, _BLACK_CI, "Normalbeton");
  const int concrete_list = Add_Stringlist_to_PS_(x1 + 110, y1 + 108, 1, 4, 6, 5, kConcrete_Classes, &concrete_pick);
  Add_Aligned_Connected_Text_to_Button_of_PS_(concrete_list, "Beton", -1, -1);
  // The order has to match the table rows, because the picked position goes unchanged into the
  // concrete index: 0 is B15, 4 is B55.
  for (const char* name : {" B15", " B25", " B35", " B45", " B55"}) Fill_Stringlist_of_PS_(concrete_list, _BLACK_CI, name);
  // the density: its symbol before the field, "kg/m" with the exponent 3 after it
  Draw_Funny_Text_to_PS_(x1 + 90, y1 + 147, "\xCB", 0, 4096);
  const int density_field = Add_Float_to_PS_(x1 + 110, y1 + 133, 5, "%5.0f", 1, 24, &density);
  Draw_Funny_Text_to_PS_(x1 + 164, y1 + 147, "kg/m\xCE/3\xCEr", 0, 2);
  Change_Activity_PS_(density_field, -2);
  Draw_Funny_Text_to_PS_(x1 + 12, y1 + 175, "BETONSTAHL", 0, 2);
  const int steel_list = Add_Stringlist_to_PS_(x1 + 110, y1 + 163, 1, 5, 12, 3, kSteel_Grades, &steel_pick);
  Add_Aligned_Connected_Text_to_Button_of_PS_(steel_list, "Betonstahl", -1, -1);
  for (const char* name : {" BSt 220/340", " BSt 420 S", " BSt 500 S"}) Fill_Stringlist_of_PS_(steel_list, _BLACK_CI, name);
  const int second_list = Add_Stringlist_to_PS_(x1 + 110, y1 + 188, 1, 20, 12, 3, kSteel_Grades, &second);
  Change_Activity_PS_(second_list, second_steel ? 1 : 0);
  // A zero flag only bars a new choice; the pick the list started with is still stored on OK.
  if (!concrete_active) Change_Activity_PS_(concrete_list, -1);
  if (!steel_active) Change_Activity_PS_(steel_list, -1);
  Draw_Funny_Text_to_PS_(x1 + 12, y1 + 225, "Bemessungssituation", 0, 2);
  const int situation_list = Add_Stringlist_to_PS_(x1 + 12, y1 + 235, 1, 7, 26, 3, 3, &situation);
  for (const char* name : {"Grundkombination", "außergewöhnliche Kombination", "benutzerdefiniert"})
    Fill_Stringlist_of_PS_(situation_list, _BLACK_CI, name);
  // the two factors, each with its symbol before it
  Draw_Funny_Text_to_PS_(x1 + 25, y1 + 279, "\xC0\xCE\\c\xCEr", 0, 4096);
  const int gamma_c_field = Add_Float_to_PS_(x1 + 50, y1 + 265, 4, "%4.2f", 1, 8, &gamma_c);
  Draw_Funny_Text_to_PS_(x1 + 125, y1 + 279, "\xC0\xCE\\s\xCEr", 0, 4096);
  const int gamma_s_field = Add_Float_to_PS_(x1 + 150, y1 + 265, 4, "%4.2f", 1, 15, &gamma_s);
  // under DIN 1045 (7.88) the situation and the two factors are fixed
  for (int handle : {situation_list, gamma_c_field, gamma_s_field}) Change_Activity_PS_(handle, -1);
  Add_Single_Button_to_PS_(x1 + 170, y1 + 305, 1, kId_Ok, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Add_Help_to_PS_(x1 + 106, y1 + 305, "MATERIAL_VLN_041");
  Add_Single_Button_to_PS_(x1 + 12, y1 + 305, 1, kId_Cancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Activate_Prop_Sheet_();
  int result = -1;
  // The two button ids alone end the loop. Events of other controls need no handling here, since
  // the picks are taken from the locals afterwards.
  while (result < 0) {
    const int event = Edit_Prop_Sheet_();
    if (event == kId_Ok) result = 1;
    else if (event == kId_Cancel) result = 0;
  }
  // Comes before the result is looked at, so that both ways out undefine the sheet.
  Undefine_Placed_Sheet(&g_place);
  // With the second list off the second steel follows the first: BSt 500 S then gives index 2 in
  // both steel entries.
  if (result == 1)
    Store_Material_Set(set, norm, 0, concrete_pick, density, steel_pick, situation, gamma_c, gamma_s,
                       second_steel ? second : steel_pick);
  return result;
}

int Edit_Foundation_Material(int* norm, int* concrete_index, int* steel_index, Beton_Record* concrete,
                             Betonstahl_Record* steel, Beton_Record_DIN1045_1* concrete_1,
                             Betonstahl_Record_DIN1045_1* steel_1, double* gamma_c, double* gamma_s,
                             int* design_situation, const char* title) {
  // The DIN 1045-1 records are handed over complete; the sheet never offers that norm.
  (void)concrete_1;
  (void)steel_1;
  // 1.-3. the working record from the caller's DIN 1045 (7.88) records
  Material_Set_Concrete concretes[1] = {};
  Material_Set_Steel steels[2] = {};
  Material_Set set = {};
  set.norm = *norm;
  set.design_situation = *design_situation;
  set.gamma_c = set.gamma_s = 1.0;
  // The counts must agree with the sizes of the two local arrays, since the storing and
  // normalising functions index by them.
  set.concrete_count = 1;
  set.steel_count = 2;
  set.concrete = concretes;
  set.steel = steels;
  steels[0].index = *steel_index;
  Fill_Steel_Entry(&steels[0], *steel);
  // Copied after the first entry is filled, so both steels start with the same row and values.
  steels[1] = steels[0];
  concretes[0].index = *concrete_index;
  Fill_Concrete_Entry(&concretes[0], *concrete);

  // The return codes turn round here: Material_Dialog reports 1 for OK, this function 0.
  if (Material_Dialog(&set, 2, 1, 1, 0, title) != 1) return 1;

  // the result: the norm values and the chosen indexes, the records refreshed from them
  *norm = set.norm;
  *design_situation = set.design_situation;
  *gamma_c = set.gamma_c;
  *gamma_s = set.gamma_s;
  *steel_index = steels[0].index;
  // Uses the index as clamped during storing, so that the record and the returned index describe
  // the same row.
  Set_Betonstahl_DIN1045(steel, *steel_index);
  *concrete_index = concretes[0].index;
  Set_Beton_DIN1045(concrete, *concrete_index);
  return 0;
}
