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

int Edit_Overturning_Loads(Foundation_Load_Part* loads) {
  // 1. the sheet, its height by the number of combinations
  int rows = Table_Rows(*loads);
  const int n = rows;
  int x0 = 0, y0 = 0;
  Define_Placed_Sheet(&g_overturning_place, 478, 174 + kRow_Height * n, "KIPPEN", &x0, &y0, 10, 0, kKeep_Place);
  Sheet_Text(x0, y0, 14, 51, "ständige Last aus Stütze", kText_Subscript);
  Sheet_Text(x0, y0, 13, 51, "ständige", kText_Subscript);
  Draw_Funny_Area_to_PS_(1, x0 + 13, y0 + 59, x0 + 43, y0 + 94, 0);
  Draw_Funny_Area_to_PS_(1, x0 + 49, y0 + 59, x0 + 129, y0 + 95, 0);
  Draw_Funny_Area_to_PS_(1, x0 + 133, y0 + 59, x0 + 297, y0 + 95, 0);
  Draw_Funny_Area_to_PS_(1, x0 + 301, y0 + 59, x0 + 465, y0 + 95, 0);
  Sheet_Text(x0, y0, 21, 79, "LK", kText_Symbol);
  struct Header {
    int x;
    const char* symbol;
    const char* unit;
    int unit_x;
  };
  const Header headers[kSet_Values] = {{78, "N╬\\St╬r", "kN", 81},
                                       {156, "H╬\\St,x╬r", "kN", 165},
                                       {240, "H╬\\St,y╬r", "kN", 249},
                                       {324, "M╬\\St,x╬r", "kNm", 329},
                                       {408, "M╬\\St,y╬r", "kNm", 413}};
  for (const Header& h : headers) {
    Sheet_Text(x0, y0, h.x, 76, h.symbol, kText_Symbol);
    Sheet_Text(x0, y0, h.unit_x, 91, h.unit, kText_Subscript);
  }

  // 2. the table: N, H_x, H_y, M_x, M_y of each combination's permanent set
  const int table = Add_Tabel_to_PS_(x0 + 39, y0 + 98, kSet_Values, n, n, &rows);
  Add_Count_Column_to_Tabel_(table, 3);
  Table_Column columns[kSet_Values] = {};
  for (int v = 0; v < kSet_Values; ++v) {
    for (int k = 0; k < n; ++k) columns[v].values[k] = loads->permanent[k][v];
    columns[v].number = Add_Doub_Column_to_Tabel_(table, 8, "%8.2f", 0.0, columns[v].values);
  }

  // 3. buttons
  const int bottom = 145 + kRow_Height * n;
  Sheet_Ok(x0, y0, 442, bottom);
  Sheet_Cancel(x0, y0, 12, bottom);
  Add_Help_to_PS_(x0 + 228, y0 + bottom, "KIPPEN_VLN_041");
  Copy_Button(x0, y0, 208, 112 + kRow_Height * n, kId_Copy_Loads,
              "Schnittgrößen aus dem Eingabeblatt\nFUNDAMENT-BELASTUNG übernehmen");
  Activate_Foundation_Sheet(x0, y0, 20, 152 + kRow_Height * n, 1);

  // 4. events
  for (;;) {
    switch (Edit_Prop_Sheet_()) {
      case kId_Copy_Loads:
        for (int v = 0; v < kSet_Values; ++v) {
          for (int k = 0; k < n; ++k) columns[v].values[k] = loads->total[k][v];
          Fill_Doub_Column_of_Tabel_(table, columns[v].number, n, columns[v].values);
        }
        break;
      case kSheet_Ok: {
        int length = rows < kMax_Foundation_Combinations ? rows : kMax_Foundation_Combinations;
        for (int k = 0; k < length; ++k)
          for (int v = 0; v < kSet_Values; ++v) loads->permanent[k][v] = columns[v].values[k];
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

int Edit_First_Order_Moments(int, Foundation_Load_Part* loads, Foundation_Geometry_Part) {
  // 1. the sheet
  int rows = Table_Rows(*loads);
  const int n = rows;
  int x0 = 0, y0 = 0;
  Define_Placed_Sheet(&g_moments_place, 223, 163 + kRow_Height * n, "MOMENTE NACH TH.I.O.", &x0, &y0, 8, 0,
                      kKeep_Place);
  Draw_Funny_Area_to_PS_(1, x0 + 11, y0 + 45, x0 + 41, y0 + 81, 0);
  Draw_Funny_Area_to_PS_(1, x0 + 45, y0 + 45, x0 + 209, y0 + 81, 0);
  Sheet_Text(x0, y0, 19, 65, "LK", kText_Symbol);
  Sheet_Text(x0, y0, 68, 62, "M╬\\St,x╬r", kText_Symbol);
  Sheet_Text(x0, y0, 77, 54, "I", kText_Subscript);
  Sheet_Text(x0, y0, 73, 77, "kNm", kText_Subscript);
  Sheet_Text(x0, y0, 152, 62, "M╬\\St,y╬r", kText_Symbol);
  Sheet_Text(x0, y0, 161, 54, "I", kText_Subscript);
  Sheet_Text(x0, y0, 157, 77, "kNm", kText_Subscript);

  // 2. the table: M^I_x and M^I_y of each combination
  const int table = Add_Tabel_to_PS_(x0 + 37, y0 + 84, 2, n, n, &rows);
  Add_Count_Column_to_Tabel_(table, 3);
  Table_Column columns[2] = {};
  for (int v = 0; v < 2; ++v) {
    for (int k = 0; k < n; ++k) columns[v].values[k] = loads->first_order[k][v];
    columns[v].number = Add_Doub_Column_to_Tabel_(table, 8, "%8.2f", 0.0, columns[v].values);
  }

  // 3. buttons
  const int bottom = 134 + kRow_Height * n;
  Sheet_Cancel(x0, y0, 6, bottom);
  Add_Help_to_PS_(x0 + 97, y0 + bottom, "M1_VLN_005");
  Sheet_Ok(x0, y0, 186, bottom);
  Copy_Button(x0, y0, 77, 97 + kRow_Height * n, kId_Copy_Moments,
              "Momente aus dem Eingabeblatt\nFUNDAMENT-BELASTUNG übernehmen");
  Activate_Foundation_Sheet(x0, y0, 14, 142 + kRow_Height * n, 1);

  // 4. events
  for (;;) {
    switch (Edit_Prop_Sheet_()) {
      case kId_Copy_Moments:
        for (int k = 0; k < n; ++k) {
          columns[0].values[k] = loads->total[k][kSet_M_x];
          columns[1].values[k] = loads->total[k][kSet_M_y];
        }
        for (const Table_Column& column : columns) Fill_Doub_Column_of_Tabel_(table, column.number, n, column.values);
        break;
      case kSheet_Ok: {
        int length = rows < kMax_Foundation_Combinations ? rows : kMax_Foundation_Combinations;
        for (int k = 0; k < length; ++k)
          for (int v = 0; v < 2; ++v) loads->first_order[k][v] = columns[v].values[k];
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
