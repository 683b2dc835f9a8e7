// The soil-pressure options of the footing and the two tables of the loads at the column base:
// the permanent loads (overturning) and the first-order moments.
#include <math.h>

#include <initializer_list>

#include "colbase/foundation/foundation_sheet.h"
#include "colbase/foundation/soil_dialogs.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

constexpr int kId_Din_Tables = 34, kId_Soil = 35, kId_Moments = 32, kId_Copy_Loads = 28, kId_Copy_Moments = 32;
constexpr int kRow_Height = 14;

Sheet_Place g_pressure_place;
Sheet_Place g_overturning_place;
Sheet_Place g_moments_place;

// The rows of a load table: the combinations of the load part (0..10).
int Table_Rows(const Foundation_Load_Part& loads) {
  if (loads.count < 0) return 0;
  return loads.count > kMax_Foundation_Combinations ? kMax_Foundation_Combinations : loads.count;
}

// A table column's values: one per combination.
struct Table_Column {
  int number;
  double values[kMax_Foundation_Combinations];
};

// A picture button (frame reset) that takes the loads of the load sheet.
int Copy_Button(int x0, int y0, int x, int y, int id, const char* comment) {
  const int button = Add_Single_Button_to_PS_(x0 + x, y0 + y, 1, id, nullptr, nullptr, 0);
  Reset_Button_Frame_(button);
  Set_Comment_to_Button_PS_(button, comment);
  return button;
}

}  // namespace

int Set_Admissible_Soil_Pressure(Foundation_Material_Part* material, double max_sigma_0) {
  Foundation_Material_Part m = *material;
  m.max_sigma_0 = fabs(max_sigma_0);
  *material = m;
  return 1;
}

void Edit_Soil_Pressure_Options(int kind, Foundation_Option_Part* options, Foundation_Geometry_Part* geometry,
                                Foundation_Material_Part* material, Foundation_Load_Part* loads) {
  // 1. working values
  double max_sigma_0 = material->max_sigma_0;
  int solver = options->gaping_joint_solver, tables = options->din1054_tables;
  int sensitive = options->settlement_sensitive;

  // 2. the sheet
  int x0 = 0, y0 = 0;
  Define_Placed_Sheet(&g_pressure_place, 225, 257, "SOHLDRUCKNACHWEIS", &x0, &y0, 9, 0, kKeep_Place);
  Sheet_Text(x0, y0, 12, 48, "Spannungsverteilung", kText_Subscript);
  Sheet_Text(x0, y0, 12, 90, "zulässige Bodenpressung", kText_Subscript);
  Sheet_Text(x0, y0, 24, 108, "nach DIN 1054 Tab.1-6", kText_Symbol);
  Sheet_Text(x0, y0, 24, 126, "setzungsempfindlich", kText_Symbol);
  Sheet_Text(x0, y0, 24, 146, "Bodenparameter", kText_Symbol);
  Sheet_Text(x0, y0, 24, 173, "max ╠╬\\0╬r", kText_Symbol);
  Sheet_Text(x0, y0, 157, 175, "kN/m²", kText_Symbol);
  const int list = Add_Stringlist_to_PS_(x0 + 24, y0 + 53, 1, 0, 11, 1, 2, &solver);
  Fill_Stringlist_of_PS_(list, 0, "gleichmäßig    ");
  Fill_Stringlist_of_PS_(list, 0, "geradlinig     ");
  const int field = Add_Float_to_PS_(x0 + 73, y0 + 162, 8, "%8.2f", 1, 0, &max_sigma_0);
  const int din_switch = Sheet_Yes_No(x0, y0, 197, 98, kId_Din_Tables, &tables);
  const int sensitive_switch = Sheet_Yes_No(x0, y0, 197, 115, 0, &sensitive);
  const int soil = Sheet_More(x0, y0, 138, 133, kId_Soil);
  const int moments = Sheet_More(x0, y0, 190, 196, kId_Moments);
  Set_Comment_to_Button_PS_(moments, "Momentenateile Th.I.O\nfestlegen");
  Sheet_Cancel(x0, y0, 10, 227);
  Add_Help_to_PS_(x0 + 101, y0 + 228, "SOHLDR_VLN_041");
  Sheet_Ok(x0, y0, 190, 227);

  // 3. opening: the DIN 1054 switch stays inactive, the moments are not offered; with the
  // tables the pressure comes from the soil, else it is entered
  Change_Activity_PS_(din_switch, -1);
  Change_Activity_PS_(moments, 0);
  auto activity_pass = [&] {
    Change_Activity_PS_(field, tables != 0 ? -1 : 1);
    Change_Activity_PS_(soil, tables != 0 ? 1 : -1);
    Change_Activity_PS_(sensitive_switch, tables != 0 ? 1 : -1);
  };
  activity_pass();
  Activate_Foundation_Sheet(x0, y0, 18, 235, 1);

  // 4. events
  for (;;) {
    switch (Edit_Prop_Sheet_()) {
      case kId_Din_Tables:
        activity_pass();
        break;
      case kId_Soil:
        Edit_Soil_Parameters(kind, material, *geometry, *loads, *options);
        break;
      case kId_Moments:
        Edit_First_Order_Moments(kind, loads, *geometry);
        break;
      case kSheet_Ok:
        Set_Admissible_Soil_Pressure(material, max_sigma_0);
        options->gaping_joint_solver = solver;
        options->din1054_tables = tables;
        options->settlement_sensitive = sensitive;
        Undefine_Placed_Sheet(&g_pressure_place);
        return;
      case kSheet_Cancel:
        Undefine_Placed_Sheet(&g_pressure_place);
        return;
      default:
        break;
    }
  }
}

namespace {

// The layout of a load table: the column base's (kinds 0 to 2) or the wall's (kind 3), whose
// loads are per metre of wall. Each column shows one value of the combinations: a value of the
// permanent set (overturning) or a first-order moment (first-order table), and takes the value
// `total` of the total set on the copy button.
struct Table_Header {
  int x;
  const char* symbol;
  int unit_x;
  const char* unit;
  int value;  // set value or first-order moment shown
  int total;  // set value the copy button takes
};
struct Load_Table_Layout {
  int width;
  const char* heading;  // overturning only
  int frame_right;      // right end of the value columns' frames
  int column_count;
  Table_Header columns[kSet_Values];
  const char* help;
  int ok_x, help_x, copy_x;
  const char* copy_comment;
};

const Load_Table_Layout kOverturning_Column = {
    478, "ständige Last aus Stütze", 465, kSet_Values,
    {{78, "N╬\\St╬r", 81, "kN", kSet_N, kSet_N},
     {156, "H╬\\St,x╬r", 165, "kN", kSet_H_x, kSet_H_x},
     {240, "H╬\\St,y╬r", 249, "kN", kSet_H_y, kSet_H_y},
     {324, "M╬\\St,x╬r", 329, "kNm", kSet_M_x, kSet_M_x},
     {408, "M╬\\St,y╬r", 413, "kNm", kSet_M_y, kSet_M_y}},
    "KIPPEN_VLN_041", 442, 228, 208, "Schnittgrößen aus dem Eingabeblatt\nFUNDAMENT-BELASTUNG übernehmen"};
// The wall carries no load across it: its normal force, the horizontal force and the moment in x.
const Load_Table_Layout kOverturning_Wall = {
    311, "ständige Last aus Wand", 297, 3,
    {{78, "n╬\\W╬r", 75, "kN/m", kSet_N, kSet_N},
     {156, "h╬\\W╬r", 159, "kN/m", kSet_H_x, kSet_H_x},
     {240, "m╬\\W╬r", 237, "kNm/m", kSet_M_y, kSet_M_y}},
    "KIPPEN_VLN_008", 275, 144, 124, "Werteübernahme aus\nEingabeblatt Belastung"};

const Load_Table_Layout kMoments_Column = {
    223, nullptr, 209, 2,
    {{68, "M╬\\St,x╬r", 73, "kNm", 0, kSet_M_x}, {152, "M╬\\St,y╬r", 157, "kNm", 1, kSet_M_y}},
    "M1_VLN_005", 186, 97, 77, "Momente aus dem Eingabeblatt\nFUNDAMENT-BELASTUNG übernehmen"};
const Load_Table_Layout kMoments_Wall = {
    163, nullptr, 125, 1, {{68, "m╬\\w╬r", 66, "kNm/m", 1, kSet_M_y}},
    "M1_VLN_008", 118, 67, 47, "Werteübernahme aus\nEingabeblatt Belastung"};

// The table's value columns, bound to values taken from `source` row by row; their numbers are
// filled in.
void Add_Value_Columns(int table, const Load_Table_Layout& layout, int n, Table_Column columns[],
                       const double (*source)[kSet_Values], const double (*first_order)[2]) {
  for (int c = 0; c < layout.column_count; ++c) {
    const int v = layout.columns[c].value;
    for (int k = 0; k < n; ++k) columns[c].values[k] = source != nullptr ? source[k][v] : first_order[k][v];
    columns[c].number = Add_Doub_Column_to_Tabel_(table, 8, "%8.2f", 0.0, columns[c].values);
  }
}

// The copy button: every row takes its combination's total loads.
void Copy_Totals(int table, const Load_Table_Layout& layout, int n, Table_Column columns[],
                 const Foundation_Load_Part& loads) {
  for (int c = 0; c < layout.column_count; ++c) {
    for (int k = 0; k < n; ++k) columns[c].values[k] = loads.total[k][layout.columns[c].total];
    Fill_Doub_Column_of_Tabel_(table, columns[c].number, n, columns[c].values);
  }
}

}  // namespace

int Edit_Overturning_Loads(int kind, Foundation_Load_Part* loads) {
  const Load_Table_Layout& layout = kind == kFoundation_Strip ? kOverturning_Wall : kOverturning_Column;
  // 1. the sheet, its height by the number of combinations
  int rows = Table_Rows(*loads);
  const int n = rows;
  int x0 = 0, y0 = 0;
  Define_Placed_Sheet(&g_overturning_place, layout.width, 174 + kRow_Height * n, "KIPPEN", &x0, &y0, 10, 0,
                      kKeep_Place);
  // the word "ständige" once more a pixel to the left makes it look bold
  Sheet_Text(x0, y0, 14, 51, layout.heading, kText_Subscript);
  Sheet_Text(x0, y0, 13, 51, "ständige", kText_Subscript);
  Draw_Funny_Area_to_PS_(1, x0 + 13, y0 + 59, x0 + 43, y0 + 94, 0);
  Draw_Funny_Area_to_PS_(1, x0 + 49, y0 + 59, x0 + 129, y0 + 95, 0);
  Draw_Funny_Area_to_PS_(1, x0 + 133, y0 + 59, x0 + 297, y0 + 95, 0);
  if (layout.frame_right > 297) Draw_Funny_Area_to_PS_(1, x0 + 301, y0 + 59, x0 + layout.frame_right, y0 + 95, 0);
  Sheet_Text(x0, y0, 21, 79, "LK", kText_Symbol);
  for (int c = 0; c < layout.column_count; ++c) {
    const Table_Header& h = layout.columns[c];
    Sheet_Text(x0, y0, h.x, 76, h.symbol, kText_Symbol);
    Sheet_Text(x0, y0, h.unit_x, 91, h.unit, kText_Subscript);
  }

  // 2. the table: the shown values of each combination's permanent set
  const int table = Add_Tabel_to_PS_(x0 + 39, y0 + 98, layout.column_count, n, n, &rows);
  Add_Count_Column_to_Tabel_(table, 3);
  Table_Column columns[kSet_Values] = {};
  Add_Value_Columns(table, layout, n, columns, loads->permanent, nullptr);

  // 3. buttons
  const int bottom = 145 + kRow_Height * n;
  Sheet_Ok(x0, y0, layout.ok_x, bottom);
  Sheet_Cancel(x0, y0, 12, bottom);
  Add_Help_to_PS_(x0 + layout.help_x, y0 + bottom, layout.help);
  Copy_Button(x0, y0, layout.copy_x, 112 + kRow_Height * n, kId_Copy_Loads, layout.copy_comment);
  Activate_Foundation_Sheet(x0, y0, 20, 152 + kRow_Height * n, 1);

  // 4. events
  for (;;) {
    switch (Edit_Prop_Sheet_()) {
      case kId_Copy_Loads:
        Copy_Totals(table, layout, n, columns, *loads);
        break;
      case kSheet_Ok: {
        // the values a column does not show stay as they were
        int length = rows < kMax_Foundation_Combinations ? rows : kMax_Foundation_Combinations;
        for (int k = 0; k < length; ++k)
          for (int c = 0; c < layout.column_count; ++c)
            loads->permanent[k][layout.columns[c].value] = columns[c].values[k];
        Undefine_Placed_Sheet(&g_overturning_place);
        return 1;
      }
      case kSheet_Cancel:
        Undefine_Placed_Sheet(&g_overturning_place);
        return 0;
      default:
        break;
    }
  }
}

int Edit_First_Order_Moments(int kind, Foundation_Load_Part* loads, Foundation_Geometry_Part) {
  const Load_Table_Layout& layout = kind == kFoundation_Strip ? kMoments_Wall : kMoments_Column;
  // 1. the sheet
  int rows = Table_Rows(*loads);
  const int n = rows;
  int x0 = 0, y0 = 0;
  Define_Placed_Sheet(&g_moments_place, layout.width, 163 + kRow_Height * n, "MOMENTE NACH TH.I.O.", &x0, &y0, 8, 0,
                      kKeep_Place);
  Draw_Funny_Area_to_PS_(1, x0 + 11, y0 + 45, x0 + 41, y0 + 81, 0);
  Draw_Funny_Area_to_PS_(1, x0 + 45, y0 + 45, x0 + layout.frame_right, y0 + 81, 0);
  Sheet_Text(x0, y0, 19, 65, "LK", kText_Symbol);
  for (int c = 0; c < layout.column_count; ++c) {
    const Table_Header& h = layout.columns[c];
    Sheet_Text(x0, y0, h.x, 62, h.symbol, kText_Symbol);
    Sheet_Text(x0, y0, h.x + 9, 54, "I", kText_Subscript);
    Sheet_Text(x0, y0, h.unit_x, 77, h.unit, kText_Subscript);
  }

  // 2. the table: the first-order moments of each combination
  const int table = Add_Tabel_to_PS_(x0 + 37, y0 + 84, layout.column_count, n, n, &rows);
  Add_Count_Column_to_Tabel_(table, 3);
  Table_Column columns[2] = {};
  Add_Value_Columns(table, layout, n, columns, nullptr, loads->first_order);

  // 3. buttons
  const int bottom = 134 + kRow_Height * n;
  Sheet_Cancel(x0, y0, 6, bottom);
  Add_Help_to_PS_(x0 + layout.help_x, y0 + bottom, layout.help);
  Sheet_Ok(x0, y0, layout.ok_x, bottom);
  Copy_Button(x0, y0, layout.copy_x, 97 + kRow_Height * n, kId_Copy_Moments, layout.copy_comment);
  Activate_Foundation_Sheet(x0, y0, 14, 142 + kRow_Height * n, 1);

  // 4. events
  for (;;) {
    switch (Edit_Prop_Sheet_()) {
      case kId_Copy_Moments:
        Copy_Totals(table, layout, n, columns, *loads);
        break;
      case kSheet_Ok: {
        int length = rows < kMax_Foundation_Combinations ? rows : kMax_Foundation_Combinations;
        for (int k = 0; k < length; ++k)
          for (int c = 0; c < layout.column_count; ++c)
            loads->first_order[k][layout.columns[c].value] = columns[c].values[k];
        Undefine_Placed_Sheet(&g_moments_place);
        return 1;
      }
      case kSheet_Cancel:
        Undefine_Placed_Sheet(&g_moments_place);
        return 0;
      default:
        break;
    }
  }
}
