// The internal-forces table of the thin-walled stress check ("Schnittgrößen") and the sheet of
// its reference system ("Grundbezugssystem").
#include "typcheck/thinwall/loads_table_dialogs.h"

#include <cmath>
#include <cstdio>

#include "common/dialogs/sheet_place.h"
#include "common/oli/glyphs.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

constexpr int kEventBreak = 1;
constexpr int kEventOk = 3;
constexpr int kEventUnits = 12;
constexpr int kEventReferenceSystem = 25;
constexpr int kEventGammaM = 26;

// Reference system: alternatives and point lists.
constexpr int kEventAxesNM_mn = 5;
constexpr int kEventAxesNM_Principal = 6;
constexpr int kEventPointQT = 7;
constexpr int kEventPointNM = 9;
constexpr int kEventAxesQT_mn = 11;
constexpr int kEventAxesQT_Principal = 12;

constexpr int kAxesPrincipal = 2;  // the principal axes eta, zeta; 1 (and any other) m, n
constexpr int kAxes_mn = 1;

constexpr int kLoadsWidth = 614;      // (X - 307) .. (X + 306)
constexpr int kLoadsHeight = 296;     // (Y - 148) .. (Y + 147)
constexpr int kReferenceWidth = 444;  // (X - 222) .. (X + 221)
constexpr int kReferenceHeight = 253; // (Y - 126) .. (Y + 126)

constexpr int kForceColumns = 7;  // N, Q1, Q2, T, M1, M2, Mw; the eighth column is the type
constexpr int kColumns = kForceColumns + 1;
constexpr int kVisibleRows = 8;

// Left edge (relative to the sheet) of the head of each column of the table.
constexpr int kHeadX[kColumns] = {40, 110, 180, 250, 320, 390, 460, 532};
constexpr int kHeadY = 48;

// The unit systems in the order of the record's field ("kN,m " = 0 ... "MN,mm" = 4).
constexpr const char* kUnitTexts[5] = {"kN,m ", "kN,cm", "MN,m ", "MN,cm", "MN,mm"};
constexpr const char* kPointTexts[2] = {"  Schwerpunkt  ", "Schubmittelpunkt"};

// The principal axes as the output font draws them: eta and zeta.
constexpr char kPrincipalAxesLabel[] = "\xC1" ",\xD3";  // "┴,Ë"

Sheet_Place g_loads_place = {};
Sheet_Place g_reference_place = {};

// The heads of the shear forces and moments by the axes they refer to. Invariant: each head
// holds at most 19 characters and its terminator.
struct Axis_Heads {
  char shear[2][20];
  char moment[2][20];
};

Axis_Heads Make_Axis_Heads(const Load_Case_Table& loads) {
  Axis_Heads heads;
  if (loads.axes_QT == kAxesPrincipal) {
    snprintf(heads.shear[0], sizeof heads.shear[0], "Querkraft Q%s", kGlyphEta);
    snprintf(heads.shear[1], sizeof heads.shear[1], "Querkraft Q%s", kGlyphZeta);
  } else {
    snprintf(heads.shear[0], sizeof heads.shear[0], "Querkraft Qm");
    snprintf(heads.shear[1], sizeof heads.shear[1], "Querkraft Qn");
  }
  if (loads.axes_NM == kAxesPrincipal) {
    snprintf(heads.moment[0], sizeof heads.moment[0], "Moment M%s", kGlyphEta);
    snprintf(heads.moment[1], sizeof heads.moment[1], "Moment M%s", kGlyphZeta);
  } else {
    snprintf(heads.moment[0], sizeof heads.moment[0], "Moment Mm");
    snprintf(heads.moment[1], sizeof heads.moment[1], "Moment Mn");
  }
  return heads;
}

// A typed force as the record's float; values beyond the float range are held at its limit.
float To_Record_Float(double value) {
  constexpr double kLimit = 3.0e38;
  if (value > kLimit) return static_cast<float>(kLimit);
  if (value < -kLimit) return static_cast<float>(-kLimit);
  return static_cast<float>(value);
}

// A typed load type cut to a whole number (25.7 gives 25). Types outside the known codes are
// kept; only values no int can hold are held at +-9999, far outside every code.
int To_Load_Type(double value) {
  constexpr double kLimit = 9999.0;
  if (value > kLimit) return static_cast<int>(kLimit);
  if (value < -kLimit) return static_cast<int>(-kLimit);
  return static_cast<int>(std::trunc(value));
}

// The working copy of the table while the sheet is open. Invariant: rows 0..50.
struct Loads_Working {
  double columns[kColumns][kMax_Load_Cases_15];
  int rows;
  int unit_system;
  double gamma_M;
};

// Defines and activates the sheet of the table over the working copy, with the heads by the
// axes of the record.
void Define_Loads_Sheet(Loads_Working* w, const Load_Case_Table& loads) {
  int x1 = 0, y1 = 0;
  Define_Placed_Sheet(&g_loads_place, kLoadsWidth, kLoadsHeight, "Schnittgrößen", &x1, &y1);

  // column heads, left to right; kept in static buffers, since the sheet may hold on to its
  // texts while it is open
  static char heads_text[4][20];
  const Axis_Heads heads = Make_Axis_Heads(loads);
  snprintf(heads_text[0], sizeof heads_text[0], "%s", heads.shear[0]);
  snprintf(heads_text[1], sizeof heads_text[1], "%s", heads.shear[1]);
  snprintf(heads_text[2], sizeof heads_text[2], "%s", heads.moment[0]);
  snprintf(heads_text[3], sizeof heads_text[3], "%s", heads.moment[1]);
  const char* const column_heads[kColumns] = {"Normalkraft", heads_text[0], heads_text[1],
                                              "Torsionsm.", heads_text[2], heads_text[3],
                                              "Wölbbimom.", "Typ"};
  for (int c = 0; c < kColumns; ++c)
    Draw_Funny_Text_to_PS_(x1 + kHeadX[c], y1 + kHeadY, column_heads[c], 0, 2);

  // the table: row numbers, seven forces, the load type
  const int table = Add_Tabel_to_PS_(x1 + 15, y1 + 80, kColumns, kMax_Load_Cases_15, kVisibleRows,
                                     &w->rows);
  Set_Comment_to_Button_PS_(table, "Lastfälle");  // its name in the stream
  Add_Count_Column_to_Tabel_(table, 2);
  for (int c = 0; c < kForceColumns; ++c)
    Add_Doub_Column_to_Tabel_(table, 7, "%7.2f", 0.0, w->columns[c]);
  Add_Doub_Column_to_Tabel_(table, 2, "%2.0f", 0.0, w->columns[kForceColumns]);
  Draw_Funny_Text_to_PS_(x1 + 15, y1 + 238, "Alle Schnittgrößen sind als Bemessungswerte einzugeben!", 0, 2);

  // bottom row: break, reference system, units, gamma_M, help, OK
  Add_Single_Button_to_PS_(x1 + 15, y1 + 255, 1, kEventBreak, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Draw_Funny_Text_to_PS_(x1 + 65, y1 + 266, "Bezugssystem", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 65, y1 + 280, "der Schnittgrößen", 0, 2);
  Add_Single_Button_to_PS_(x1 + 200, y1 + 255, 1, kEventReferenceSystem, nullptr, &_SYMBOLIC_MORE_RASTER, 0);
  Draw_Funny_Text_to_PS_(x1 + 255, y1 + 266, "Dimension", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 255, y1 + 280, "der Schnittgrößen", 0, 2);
  const int units = Add_Stringlist_to_PS_(x1 + 395, y1 + 258, 1, kEventUnits, 5, 5, 5, &w->unit_system);
  for (const char* text : kUnitTexts) Fill_Stringlist_of_PS_(units, _BLACK_CI, text);
  // gamma_M: the output font draws the first byte as gamma, M as its subscript
  Draw_Special_Text_to_PS_(x1 + 455, y1 + 272, kLabel_gamma_M, 0, 2);
  Add_Float_to_PS_(x1 + 480, y1 + 258, 4, "%4.2f", 1, kEventGammaM, &w->gamma_M);
  Add_Help_to_PS_(x1 + 525, y1 + 256, "LOADS_015");
  Add_Single_Button_to_PS_(x1 + 565, y1 + 255, 1, kEventOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet_();
}

}  // namespace

// Edit_Loads_15: the table of up to 50 load cases of the thin-walled stress check, with the
// unit system of the forces, gamma_M and (button "more") the reference system.
//   loads  read and written. On OK: count := the table's rows, per row N, Q1, Q2, T, M1, M2,
//          Mw (as floats, in the chosen units) and the type cut to a whole number (types
//          outside the known codes are kept for the check to judge), the unit system and
//          gamma_M. The reference system is stored by its own sheet's OK, also when this
//          sheet is broken off afterwards.
// Returns 1 when stored (OK), 0 when broken off.
int Edit_Loads_15(Load_Case_Table* loads) {
  // 1. the working copy: the count rows of the table, units and gamma_M
  Loads_Working w{};
  const int count = loads->count;  // a copy: the record is packed
  w.rows = count < 0 ? 0 : (count > kMax_Load_Cases_15 ? kMax_Load_Cases_15 : count);
  for (int i = 0; i < w.rows; ++i) {
    const float row[kColumns] = {loads->N[i],  loads->Q1[i], loads->Q2[i], loads->T[i],
                                 loads->M1[i], loads->M2[i], loads->Mw[i],
                                 static_cast<float>(loads->type[i])};
    for (int c = 0; c < kColumns; ++c) w.columns[c][i] = row[c];
  }
  w.unit_system = loads->unit_system;
  w.gamma_M = loads->gamma_M;

  Define_Loads_Sheet(&w, *loads);
  int event;
  for (;;) {
    event = Edit_Prop_Sheet_();
    if (event == kEventOk || event == kEventBreak) break;
    if (event != kEventReferenceSystem) continue;  // other events change nothing
    // 2. the reference system; the heads follow the axes now in the record. The sheet is
    // built again over the same working copy, so the table keeps what was typed.
    Edit_Load_Reference_System_15(loads);
    Undefine_Placed_Sheet(&g_loads_place);
    Define_Loads_Sheet(&w, *loads);
  }
  Undefine_Placed_Sheet(&g_loads_place);
  if (event == kEventBreak) return 0;

  // 3. OK: store the table
  const int rows = w.rows < 0 ? 0 : (w.rows > kMax_Load_Cases_15 ? kMax_Load_Cases_15 : w.rows);
  loads->count = rows;
  for (int i = 0; i < rows; ++i) {
    loads->N[i] = To_Record_Float(w.columns[0][i]);
    loads->Q1[i] = To_Record_Float(w.columns[1][i]);
    loads->Q2[i] = To_Record_Float(w.columns[2][i]);
    loads->T[i] = To_Record_Float(w.columns[3][i]);
    loads->M1[i] = To_Record_Float(w.columns[4][i]);
    loads->M2[i] = To_Record_Float(w.columns[5][i]);
    loads->Mw[i] = To_Record_Float(w.columns[6][i]);
    loads->type[i] = To_Load_Type(w.columns[kForceColumns][i]);
  }
  loads->unit_system = w.unit_system;
  loads->gamma_M = To_Record_Float(w.gamma_M);
  return 1;
}

int Edit_Load_Reference_System_15(Load_Case_Table* loads) {
  // 1. the items take the record's axes and points
  int axes_NM = loads->axes_NM, point_NM = loads->point_NM;
  int axes_QT = loads->axes_QT, point_QT = loads->point_QT;

  int x1 = 0, y1 = 0;
  Define_Placed_Sheet(&g_reference_place, kReferenceWidth, kReferenceHeight, "Grundbezugssystem",
                      &x1, &y1);
  // left the forces that cause normal stresses (sigma), right those that cause shear (tau)
  struct Side {
    int dx;
    const char* heading;
    const char* forces;
    int* axes;
    int* point;
    int event_mn, event_principal, event_point;
  };
  const Side sides[2] = {
      {0, "╠x erzeugende Kraftgrößen", "N,M1,M2", &axes_NM, &point_NM, kEventAxesNM_mn,
       kEventAxesNM_Principal, kEventPointNM},
      {222, "Í erzeugende Kraftgrößen", "Q1,Q2,T", &axes_QT, &point_QT, kEventAxesQT_mn,
       kEventAxesQT_Principal, kEventPointQT},
  };
  for (const Side& s : sides) {
    Draw_Funny_Text_to_PS_(x1 + s.dx + 20, y1 + 45, s.heading, 0, 2);
    Draw_Funny_Text_to_PS_(x1 + s.dx + 20, y1 + 62, s.forces, 0, 2);
    Draw_Funny_Text_to_PS_(x1 + s.dx + 20, y1 + 95, "Lastrichtung", 0, 2);
    Draw_Funny_Text_to_PS_(x1 + s.dx + 20, y1 + 111, "1,2 =", 0, 2);
    const int mn = Add_Alternativ_Button_to_PS_(x1 + s.dx + 70, y1 + 100, s.event_mn, s.axes,
                                                kAxes_mn, &_RADIO_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS_(mn, "m,n", _BLACK_CI, _DGREY_CI);
    const int principal = Add_Alternativ_Button_to_PS_(x1 + s.dx + 135, y1 + 100, s.event_principal,
                                                       s.axes, kAxesPrincipal, &_RADIO_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS_(principal, kPrincipalAxesLabel, _BLACK_CI, _DGREY_CI);
    Draw_Funny_Text_to_PS_(x1 + s.dx + 20, y1 + 145, "Lastangriff im", 0, 2);
    Draw_Funny_Text_to_PS_(x1 + s.dx + 20, y1 + 161, "1,2 =", 0, 2);
    const int point = Add_Stringlist_to_PS_(x1 + s.dx + 70, y1 + 150, 1, s.event_point, 16, 2, 2, s.point);
    for (const char* text : kPointTexts) Fill_Stringlist_of_PS_(point, _BLACK_CI, text);
  }
  Add_Single_Button_to_PS_(x1 + 20, y1 + 210, 1, kEventBreak, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + 205, y1 + 211, "LOADS_015");
  Add_Single_Button_to_PS_(x1 + 385, y1 + 210, 1, kEventOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet_();

  // 2. events until OK or break
  int event;
  do {
    event = Edit_Prop_Sheet_();
  } while (event != kEventOk && event != kEventBreak);
  Undefine_Placed_Sheet(&g_reference_place);
  if (event == kEventBreak) return 0;

  // 3. OK stores the four choices
  loads->axes_NM = axes_NM;
  loads->point_NM = point_NM;
  loads->axes_QT = axes_QT;
  loads->point_QT = point_QT;
  return 1;
}
