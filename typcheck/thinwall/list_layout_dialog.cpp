// The list-layout dialog of the thin-walled stress check: which blocks the output list holds.
#include <initializer_list>

#include "common/dialogs/sheet_place.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/thinwall/thin_walled_stress.h"

namespace {

constexpr int kEventBreak = 1;
constexpr int kEventShow = 2;  // "darstellen" (view) or "drucken" (print)
constexpr int kEventOk = 3;
constexpr int kModeView = 1;

constexpr int kSheetWidth = 247;   // (X - 123) .. (X + 123)
constexpr int kSheetHeight = 320;  // (Y - 160) .. (Y + 159)

// One choice on the sheet. Invariant: choice is a List_Layout_15 position; the label is drawn
// at (x, y + 14), the logical button at (x + button_dx, y), relative to the sheet's corner.
struct Layout_Item {
  int choice;
  const char* label;
  int x, y, button_dx;
};

// Row by row from the top; the unit diagrams stand in a grid of the rows Qm, Qn, Mt with the
// flows "T" left, the shear stresses "Í" in the middle and "ðs" right of the Mt row (the font
// draws Í as tau, ð as omega and ╠ as sigma).
constexpr Layout_Item kItems[kList_Layout_Choices_15] = {
    {kLayoutDescription_15, "Querschnittsbeschreibung", 15, 30, 185},
    {kLayoutValues_15, "geometrische Kennwerte", 15, 56, 185},
    {kLayoutFlowQm_15, "T(Qm)", 25, 108, 50},
    {kLayoutTauQm_15, "Í(Qm)", 105, 108, 50},
    {kLayoutFlowQn_15, "T(Qn)", 25, 132, 50},
    {kLayoutTauQn_15, "Í(Qn)", 105, 132, 50},
    {kLayoutFlowMt_15, "T(Mt)", 25, 156, 50},
    {kLayoutTauMt_15, "Í(Mt)", 105, 156, 50},
    {kLayoutOmega_15, "ðs", 180, 156, 30},
    {kLayoutTable_15, "tabellarische Ergebnisse", 15, 186, 185},
    {kLayoutSigma_15, "╠x", 25, 236, 50},
    {kLayoutTau_15, "Í", 105, 236, 50},
    {kLayoutSigmaV_15, "╠V", 25, 260, 50},
    {kLayoutUtilisation_15, "U", 105, 260, 50},
};

Sheet_Place g_place = {};

}  // namespace

// Edit_List_Layout_15: lets the engineer choose the 14 blocks of the output list before it is
// shown (mode 1, sheet "LISTENGESTALTUNG", button "darstellen") or printed (any other mode,
// "DRUCKLISTENGESTALTUNG", button "drucken").
//   record  read and written: section.list_layout, stored only when the sheet is left with
//           "darstellen"/"drucken" or OK. The choice "T(Mt)" can be changed only when the last
//           solver run found closed cells (thinwall::g_dwqb); otherwise it keeps its value.
// Returns 1 after "darstellen"/"drucken" (the caller writes the list), 2 after OK (stored,
// nothing shown or printed), 0 when broken off (nothing stored).
int Edit_List_Layout_15(Nachweis_Record_15* record, int mode) {
  // 1. working copies of the choices
  int values[kList_Layout_Choices_15];
  for (int i = 0; i < kList_Layout_Choices_15; ++i) values[i] = record->section.list_layout[i];

  int x1 = 0, y1 = 0;
  Define_Placed_Sheet(&g_place, kSheetWidth, kSheetHeight,
                      mode == kModeView ? "LISTENGESTALTUNG" : "DRUCKLISTENGESTALTUNG", &x1, &y1);
  Draw_Funny_Text_to_PS_(x1 + 15, y1 + 96, "(Einheits)Kennlinien:", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 15, y1 + 226, "extremale Ergebnisse:", 0, 2);
  for (const Layout_Item& item : kItems) {
    Draw_Funny_Text_to_PS_(x1 + item.x, y1 + item.y + 14, item.label, 0, 2);
    const int button = Add_Logical_Button_to_PS_(x1 + item.x + item.button_dx, y1 + item.y, 0,
                                                 &values[item.choice], &_SYMBOLIC_YES_RASTER,
                                                 &_SYMBOLIC_NO_RASTER);
    // the circulating flow of Mt exists only in a section with closed cells
    if (item.choice == kLayoutFlowMt_15 && thinwall::g_dwqb.number_of_cells <= 0)
      Change_Activity_PS_(button, -1);
  }
  // separating lines under the geometric values, above the table and above the extremes
  for (int y : {82, 180, 210}) Draw_Funny_Line_to_PS_(x1 + 8, y1 + y, x1 + kSheetWidth - 9, y1 + y, 1);

  Add_Single_Button_to_PS_(x1 + 15, y1 + 288, 1, kEventBreak, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + 72, y1 + 289, "DRUCK_015");
  Add_Single_Button_to_PS_(x1 + 105, y1 + 288, 1, kEventShow,
                           mode == kModeView ? "darstellen" : "drucken", nullptr, 0);
  Add_Single_Button_to_PS_(x1 + 200, y1 + 288, 1, kEventOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  msStCu_(x1 + 130, y1 + 298);  // on the button that shows or prints
  Activate_Prop_Sheet_();

  // 2.-3. one edit; the button that closed it decides
  const int event = Edit_Prop_Sheet_();
  Undefine_Placed_Sheet(&g_place);

  // 4. "darstellen"/"drucken" and OK store the choices
  if (event != kEventShow && event != kEventOk) return 0;
  for (int i = 0; i < kList_Layout_Choices_15; ++i) record->section.list_layout[i] = values[i];
  return event - 1;
}
