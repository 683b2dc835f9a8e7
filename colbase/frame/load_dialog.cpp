#include "colbase/frame/load_dialog.h"

#include <cstdio>
#include <initializer_list>

#include "colbase/frame/message_routing.h"
#include "colbase/frame/program_frame.h"
#include "colbase/foundation/soil_dialogs.h"
#include "common/dialogs/sheet_place.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

enum Load_Id { kLoads_Ok = 1, kLoads_Cancel = 2, kLoads_Soil = 27 };

// Columns of the three tables: N, H_x, H_y, M_x, M_y, then the factor.
constexpr int kForces = 5;
constexpr int kColumns = 6;
constexpr int kFactor = 5;
constexpr double kNew_Factor = 1.35;
// A combination whose five forces all lie within this of zero is no combination.
constexpr double kZero_Force = 1e-5;

Sheet_Place g_loads_place;

// Dialog and record differ in the sign of everything but N (and the factor); a zero stays 0
// and is never shown as -0.00.
double Flip(double value) { return value == 0.0 ? 0.0 : -value; }
double Signed(int column, double value) { return column == 0 || column == kFactor ? value : Flip(value); }

// Part exceeds the design value in its own direction.
bool Exceeds(double part, double design) { return (part > 0 && part > design) || (part < 0 && part < design); }

// Adds a table of `rows_max` rows with its heading above it, the count column and six columns
// bound to values[column][row].
int Load_Table(int x, int y, const char* heading, int rows_max, int visible, int* rows, double (*values)[kMax_Combinations],
               bool count_column) {
  Draw_Funny_Text_to_PS_(x, y - 6, heading, 0, 1);
  const int table = Add_Tabel_to_PS_(x, y, kColumns, rows_max, visible, rows);
  if (count_column) Add_Count_Column_to_Tabel_(table, 2);
  for (int c = 0; c < kColumns; ++c)
    Add_Doub_Column_to_Tabel_(table, c == kFactor ? 4 : 7, c == kFactor ? "%4.2f" : "%7.2f",
                              c == kFactor ? kNew_Factor : 0.0, values[c]);
  return table;
}

}  // namespace

int Store_Loads(const double permanent[6], int rows, const double design[][6], const double first[][2],
                Column_Base_Loads* loads, Foundation_Load_Part* foundation_loads) {
  // 1. the permanent parts
  for (int c = 0; c < kForces; ++c) loads->permanent[c] = Signed(c, permanent[c]);
  loads->gamma_G = permanent[kFactor];

  // 2. the combinations; a row of zero forces is written and then overwritten by the next
  int k = 0;
  for (int i = 0; i < rows && i < kMax_Combinations; ++i) {
    const int slot = i - k;
    double* forces[kForces] = {loads->N, loads->H_x, loads->H_y, loads->M_x, loads->M_y};
    for (int c = 0; c < kForces; ++c) forces[c][slot] = Signed(c, design[i][c]);
    loads->gamma_F[slot] = design[i][kFactor];
    loads->M_x_first[slot] = Flip(first[i][0]);
    loads->M_y_first[slot] = Flip(first[i][1]);
    const double gamma_G = loads->gamma_G, gamma_F = loads->gamma_F[slot];
    for (int c = 0; c < kForces; ++c) {
      foundation_loads->permanent[slot][c] = gamma_G > 0 ? loads->permanent[c] / gamma_G : 0.0;
      foundation_loads->total[slot][c] = gamma_F > 0 ? forces[c][slot] / gamma_F : 0.0;
    }
    foundation_loads->first_order[slot][0] = gamma_F > 0 ? loads->M_x_first[slot] / gamma_F : 0.0;
    foundation_loads->first_order[slot][1] = gamma_F > 0 ? loads->M_y_first[slot] / gamma_F : 0.0;
    bool zero = true;
    for (int c = 0; c < kForces; ++c) zero = zero && forces[c][slot] > -kZero_Force && forces[c][slot] < kZero_Force;
    if (zero) ++k;
  }

  // 3. the count of both
  const int kept = (rows < kMax_Combinations ? rows : kMax_Combinations) - k;
  loads->count = kept;
  foundation_loads->count = kept;
  return kept;
}

int Edit_Loads(Column_Base_Loads* loads, const Column_Base_Control* control, Foundation_Load_Part* foundation_loads,
               Foundation_Geometry_Part* geometry, Foundation_Material_Part* material,
               Foundation_Option_Part* options) {
  const bool foundation_on = control->foundation_design != 0;

  // the tables in dialog signs, column by column
  double permanent[kColumns][kMax_Combinations] = {};
  double design[kColumns][kMax_Combinations] = {};
  double first[kColumns][kMax_Combinations] = {};
  int permanent_rows = 1;
  int design_rows = loads->count < 0 ? 0 : loads->count > kMax_Combinations ? kMax_Combinations : loads->count;
  int first_rows = design_rows;
  for (int c = 0; c < kForces; ++c) permanent[c][0] = Signed(c, loads->permanent[c]);
  permanent[kFactor][0] = loads->gamma_G;
  for (int i = 0; i < design_rows; ++i) {
    const double forces[kColumns] = {loads->N[i], loads->H_x[i], loads->H_y[i], loads->M_x[i], loads->M_y[i],
                                     loads->gamma_F[i]};
    for (int c = 0; c < kColumns; ++c) design[c][i] = first[c][i] = Signed(c, forces[c]);
    first[3][i] = Flip(loads->M_x_first[i]);
    first[4][i] = Flip(loads->M_y_first[i]);
  }

  // the sheet
  int x0 = 0, y0 = 0;
  Define_Placed_Sheet(&g_loads_place, 483, 461, "BELASTUNG", &x0, &y0);
  Draw_Funny_Text_to_PS_(x0 + 15, y0 + 42, "Bemessungsschnittgrößen aus Stütze nach DIN 18800", 0, 1);
  // the column heads of the forces
  static const char* const kHeads[kForces] = {"N\xCE\\St\xCEr", "H\xCE\\St,x\xCEr", "H\xCE\\St,y\xCEr",
                                              "M\xCE\\St,x\xCEr", "M\xCE\\St,y\xCEr"};
  static const char* const kUnits[kForces] = {"kN", "kN", "kN", "kNm", "kNm"};
  for (int c = 0; c < kForces; ++c) {
    Draw_Funny_Text_to_PS_(x0 + 60 + 62 * c, y0 + 60, kHeads[c], 0, 2);
    Draw_Funny_Text_to_PS_(x0 + 60 + 62 * c, y0 + 74, kUnits[c], 0, 2);
  }
  const int permanent_table = Load_Table(x0 + 40, y0 + 100, "Teilschnittgrößen aus ständiger Last", 1, 1,
                                         &permanent_rows, permanent, false);
  Draw_Funny_Text_to_PS_(x0 + 300, y0 + 94, "(für Kippnachweis)", 0, 2);
  Draw_Funny_Text_to_PS_(x0 + 15, y0 + 140, "LK", 0, 2);
  const int design_table = Load_Table(x0 + 40, y0 + 150, "Bemessungsschnittgrößen nach Th.II.Ordnung",
                                      kMax_Combinations, 5, &design_rows, design, true);
  const int first_table = Load_Table(x0 + 40, y0 + 275, "Schnittgrößen nach Th.I.Ordnung", kMax_Combinations, 5,
                                     &first_rows, first, true);
  Draw_Funny_Text_to_PS_(x0 + 250, y0 + 269, "(für Sohldruck- u. Grundbruchnachweis)", 0, 2);
  // Without the foundation design the permanent parts, the factors and the first-order moments
  // take nothing. The first-order table copies N, H_x, H_y and gamma_F from the design table, so
  // those columns never take values; with the foundation design they are drawn in black.
  if (!foundation_on) Change_Activity_PS_(permanent_table, -1);
  Set_Activity_of_Tabel_(design_table, kFactor + 1, foundation_on ? 1 : -1);
  for (int c = 0; c < kColumns; ++c) {
    const bool copied = c != 3 && c != 4;
    Set_Activity_of_Tabel_(first_table, c + 1, copied || !foundation_on ? -1 : 1);
    if (copied && foundation_on) Set_Column_Deactiv_Color_(first_table, c + 1, _BLACK_CI);
  }

  // the soil: earth cover and unit weight, shown only
  Draw_Funny_Text_to_PS_(x0 + 15, y0 + 398, "Bodenparam.", 0, 1);
  Draw_Funny_Text_to_PS_(x0 + 110, y0 + 398, "Erdauflast", 0, 2);
  Draw_Funny_Text_to_PS_(x0 + 190, y0 + 412, "h  =", 0, 2);
  double cover = 0.0, gamma_1 = material->gamma_1;
  const int cover_field = Add_Float_to_PS_(x0 + 225, y0 + 398, 5, "%5.2f", 1, 0, &cover);
  Draw_Funny_Text_to_PS_(x0 + 280, y0 + 412, "m", 0, 2);
  Draw_Funny_Text_to_PS_(x0 + 300, y0 + 412, "\xC0\xCE\\1\xCEr =", 0, 2);
  const int gamma_field = Add_Float_to_PS_(x0 + 335, y0 + 398, 5, "%5.1f", 1, 0, &gamma_1);
  Draw_Funny_Text_to_PS_(x0 + 390, y0 + 412, "kN/m\xFA", 0, 2);  // kN/m³, 0xFA the raised 3 of the font
  Draw_RPC_File_("Trmo041l.RPC", x0 + 400, y0 + 40);
  const int soil = Add_Single_Button_to_PS_(x0 + 110, y0 + 425, 1, kLoads_Soil, "Boden", nullptr, 0);
  Set_Comment_to_Button_PS_(soil, "└ und ha bestimmen");
  if (!foundation_on) Change_Activity_PS_(soil, -1);

  const int cancel = Add_Single_Button_to_PS_(x0 + 15, y0 + 425, 1, kLoads_Cancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x0 + 220, y0 + 425, "LAST_TRMO_041");
  Add_Single_Button_to_PS_(x0 + 435, y0 + 425, 1, kLoads_Ok, nullptr, &_SYMBOLIC_OK_RASTER, 0);

  Move_Mouse_Cursor_to_Button_of_PS_(cancel);
  Set_Prop_Sheet_Edit_Float_Auto_Mode_(1);
  Activate_Prop_Sheet_();

  // The first-order table follows the second: its rows, the copied forces and factor; new rows
  // take the second-order moments.
  auto rebuild_first = [&] {
    for (int i = 0; i < design_rows; ++i) {
      for (int c : {0, 1, 2, kFactor}) first[c][i] = design[c][i];
      if (i >= first_rows) {
        first[3][i] = design[3][i];
        first[4][i] = design[4][i];
      }
    }
    first_rows = design_rows;
  };

  for (;;) {
    // 1. earth cover and unit weight
    cover = material->t_f - geometry->d;
    if (!(cover > 0)) cover = 0.0;
    gamma_1 = material->gamma_1;
    Change_Activity_PS_(cover_field, -2);
    Change_Activity_PS_(gamma_field, -2);
    // 2.
    rebuild_first();
    Re_Check_Tabel_(first_table);

    // 3.
    const int pressed = Edit_Prop_Sheet_();
    if (pressed == kLoads_Cancel) {
      Undefine_Placed_Sheet(&g_loads_place);
      return 0;
    }
    if (pressed == kLoads_Soil) {
      Edit_Soil_Parameters(0, material, *geometry, *foundation_loads, *options);
      continue;
    }
    if (pressed != kLoads_Ok) continue;
    Column_Base_Stale_Flag = 1;
    if (design_rows <= 0) {
      Route_Message("FEHLER: Kein Bemessungsschnittgrößen vorhanden!");
      continue;
    }
    // a factor of 0 or less would divide the foundation's sets into infinite values
    bool factors_ok = permanent[kFactor][0] > 0;
    for (int i = 0; i < design_rows; ++i) factors_ok = factors_ok && design[kFactor][i] > 0;
    if (!factors_ok) {
      Route_Message("FEHLER: Lastfaktoren \xC0\xCE\\G\xCEr und \xC0\xCE\\F\xCEr müssen größer 0 sein!");
      continue;
    }
    break;
  }
  Undefine_Placed_Sheet(&g_loads_place);

  // storing, from the tables in rows
  rebuild_first();
  double permanent_row[kColumns];
  double design_rows_values[kMax_Combinations][kColumns];
  double first_moments[kMax_Combinations][2];
  for (int c = 0; c < kColumns; ++c) permanent_row[c] = permanent[c][0];
  for (int i = 0; i < design_rows; ++i) {
    for (int c = 0; c < kColumns; ++c) design_rows_values[i][c] = design[c][i];
    first_moments[i][0] = first[3][i];
    first_moments[i][1] = first[4][i];
  }
  const int kept = Store_Loads(permanent_row, design_rows, design_rows_values, first_moments, loads, foundation_loads);

  // 4. without the foundation design no warnings
  if (!foundation_on) return 1;

  // 5. permanent parts above the design forces, first such combination
  for (int i = 0; i < kept; ++i) {
    const double forces[kForces] = {loads->N[i], loads->H_x[i], loads->H_y[i], loads->M_x[i], loads->M_y[i]};
    bool exceeded = false;
    for (int c = 0; c < kForces; ++c) exceeded = exceeded || Exceeds(loads->permanent[c], forces[c]);
    if (exceeded) {
      char text[200];
      snprintf(text, sizeof text,
               "WARNUNG: Schnittgrößen aus ständiger Last > Bemessungsschnittgrößen\n oder mit unterschiedlichem "
               "Vorzeichen\n in Lastkombination %d !\n",
               i + 1);
      Route_Message(text);
      break;
    }
  }

  // 6. first-order moments above the second-order ones, once
  for (int i = 0; i < kept; ++i) {
    if (Exceeds(loads->M_x_first[i], loads->M_x[i]) || Exceeds(loads->M_y_first[i], loads->M_y[i])) {
      Route_Message("WARNUNG: Momente Th.I.O. > Momente Th.II.O.");
      break;
    }
  }
  return 1;
}
