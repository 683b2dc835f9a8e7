// The results viewer "Ergebnis": a full-screen sheet that shows the result list as one table or
// one of four XY plots, with the list of entries, previous and next, the choice between table
// and plots, help and the end button.
#include "cranebeam/output/results_viewer.h"

#include <stdio.h>

#include "common/frame/file_names.h"
#include "common/frame/work_file_tools.h"
#include "common/oli/error_list.h"
#include "cranebeam/output/result_plots.h"
#include "platform/hvr/hvr.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"

Results_Viewer_State_32 g_results_viewer_32 = {kViewPlots_32, 0};

namespace {

// Events of the sheet.
constexpr int kEventEnd = 6;
constexpr int kEventList = 7;
constexpr int kEventPrevious = 11;
constexpr int kEventNext = 12;
constexpr int kEventMode = 13;

constexpr int kPlotEntries = 4;
const char* const kPlotEntryText[kPlotEntries] = {"Schnittgrößen H ", "Schnittgrößen HZ", "Spannungen",
                                                   "Verformungen"};
const char* const kTableEntryText = "Tabellen";

// --- the two mode symbols: 48 x 32 one-bit masks, 6 bytes a row ----------------------------

constexpr int kSymbolWidth = 48;
constexpr int kSymbolHeight = 32;
constexpr int kSymbolRowBytes = kSymbolWidth / 8;

struct Mode_Mask {
  unsigned char bits[kSymbolRowBytes * kSymbolHeight];
};

// A rectangle of set pixels, corners included.
struct Mask_Box {
  int x1, y1, x2, y2;
};

template <int N>
constexpr Mode_Mask Make_Mode_Mask(const Mask_Box (&boxes)[N]) {
  Mode_Mask m{};
  for (const Mask_Box& b : boxes)
    for (int y = b.y1; y <= b.y2; ++y)
      for (int x = b.x1; x <= b.x2; ++x)
        m.bits[y * kSymbolRowBytes + x / 8] = static_cast<unsigned char>(m.bits[y * kSymbolRowBytes + x / 8] |
                                                                          (0x80 >> (x % 8)));
  return m;
}

// The plots symbol: a diagram frame with its x axis (black), a shadow (dark grey), the upper and
// the lower half of its face (white) with a red maximum curve and a blue minimum curve.
constexpr Mask_Box kPlotFrame[] = {{2, 2, 45, 2}, {2, 29, 45, 29}, {2, 2, 2, 29}, {45, 2, 45, 29}, {3, 16, 44, 16}};
constexpr Mask_Box kPlotShadow[] = {{46, 4, 47, 31}, {4, 30, 45, 31}};
constexpr Mask_Box kPlotUpperFace[] = {{3, 3, 44, 15}};
constexpr Mask_Box kPlotMaximum[] = {{5, 12, 12, 13}, {13, 8, 14, 13}, {15, 6, 26, 7}, {27, 6, 28, 11},
                                     {29, 10, 42, 11}};
constexpr Mask_Box kPlotLowerFace[] = {{3, 17, 44, 28}};
constexpr Mask_Box kPlotMinimum[] = {{5, 19, 16, 20}, {17, 19, 18, 25}, {19, 24, 32, 25}, {33, 21, 34, 25},
                                     {35, 21, 42, 22}};
// The table symbol: a grid of three columns and five rows (black), its head row (mid grey) and
// one marked value (red).
constexpr Mask_Box kTableGrid[] = {{2, 2, 45, 2},   {2, 8, 45, 8},   {2, 13, 45, 13}, {2, 18, 45, 18},
                                   {2, 23, 45, 23}, {2, 29, 45, 29}, {2, 2, 2, 29},   {16, 2, 16, 29},
                                   {31, 2, 31, 29}, {45, 2, 45, 29}};
constexpr Mask_Box kTableHead[] = {{3, 3, 15, 7}, {17, 3, 30, 7}, {32, 3, 44, 7}};
constexpr Mask_Box kTableMark[] = {{34, 15, 42, 16}};

constexpr Mode_Mask kPlotMasks[6] = {Make_Mode_Mask(kPlotFrame),     Make_Mode_Mask(kPlotShadow),
                                     Make_Mode_Mask(kPlotUpperFace), Make_Mode_Mask(kPlotMaximum),
                                     Make_Mode_Mask(kPlotLowerFace), Make_Mode_Mask(kPlotMinimum)};
constexpr Mode_Mask kTableMasks[3] = {Make_Mode_Mask(kTableGrid), Make_Mode_Mask(kTableHead),
                                      Make_Mode_Mask(kTableMark)};

// The choice between plots (place 0) and table (place 1), bound to view_mode.
int Add_Mode_Choice(int x, int y, int* mode) {
  const int choice = Add_Symbollist_to_PS_(x, y, 1, kEventMode, 54, 34, 2, 54, 2, mode);
  Fill_Symbollist_of_PS_(choice, 3, 1, kSymbolWidth, kSymbolHeight, kSymbolRowBytes, _BLACK_CI, kPlotMasks[0].bits);
  const int plot_colours[5] = {_DGREY_CI, _WHITE_CI, _RED_CI, _WHITE_CI, _BLUE_CI};
  for (int k = 0; k < 5; ++k)
    Add_Colored_Mask_to_Symbollist_of_PS_(choice, kViewPlots_32, plot_colours[k], kPlotMasks[k + 1].bits);
  Fill_Symbollist_of_PS_(choice, 3, 1, kSymbolWidth, kSymbolHeight, kSymbolRowBytes, _BLACK_CI, kTableMasks[0].bits);
  Add_Colored_Mask_to_Symbollist_of_PS_(choice, kViewTable_32, _MGREY_CI, kTableMasks[1].bits);
  Add_Colored_Mask_to_Symbollist_of_PS_(choice, kViewTable_32, _RED_CI, kTableMasks[2].bits);
  Set_Comment_to_Button_PS_(choice, "Darstellung");
  return choice;
}

// The mouse cursor of the sheet: where the user left it, and before the first sheet near the
// end button.
struct Cursor_Place {
  bool known;
  int x, y;
};
Cursor_Place g_cursor = {false, 0, 0};

// What one build of the sheet shows: its mode, the displayed table or plot, the entry shown
// last (-1 none).
struct Viewer_Sheet {
  int mode;
  OLI_Table* table;
  XY_Plot* plot;
  int shown_entry;
};

// 1. the host's background over the whole screen
// 2. the empty table or plot laid out in the area below the controls; false (nothing left
//    behind) when the library cannot make or lay it out
// 3. the full-screen sheet and its controls, the list filled with the entries of the mode and
//    the entry held within them, the display activated, the cursor placed, the sheet activated
bool Build_Sheet(Viewer_Sheet* v, int* list_count) {
  const int W = _NPIXEL_X, H = _NPIXEL_Y, right = W - 640;
  Results_Viewer_State_32& state = g_results_viewer_32;
  pxFgc_(GetHVRColor_(-1));
  pxRect_(0, 0, W - 1, H - 1);
  v->mode = state.view_mode == kViewTable_32 ? kViewTable_32 : kViewPlots_32;
  v->table = nullptr;
  v->plot = nullptr;
  v->shown_entry = -1;
  OLI_Display_Info info = {5, 55, W - 6, H - 6, 0, 0, 0, 0};
  if (v->mode == kViewTable_32) {
    v->table = newEmptyOLITable_();
    if (v->table == nullptr || getOLITableInfo_(v->table, kOLI_Table_Layout, &info) != 0) {
      deleteOLITable_(v->table);
      return false;
    }
  } else {
    v->plot = newEmptyXYPlot_();
    if (v->plot == nullptr || getXYPlotInfo_(v->plot, kOLI_Plot_Layout, &info) != 0) {
      deleteXYPlot_(v->plot);
      return false;
    }
  }
  Define_Prop_Sheet_(0, 0, W - 1, H - 1, 0, 0, "Ergebnis", info.height + 15, -2);
  const int list = Add_Stringlist_to_PS_(82, 19, 1, kEventList, 16, 10, 999, &state.view_entry);
  Set_Comment_to_Button_PS_(list, "Ergebnis");
  const int previous = Add_Single_Button_to_PS_(245, 19, 1, kEventPrevious, "vorhergehendes\nErgebnis", nullptr, 0);
  Change_Action_State_PS_(previous, 0);
  const int next = Add_Single_Button_to_PS_(245, 30, 1, kEventNext, "nächstes\nErgebnis", nullptr, 0);
  Change_Action_State_PS_(next, 0);
  Add_Mode_Choice(right + 492, 11, &state.view_mode);
  const int help = Add_Help_to_PS_(right + 572, 19, "DLTRVIEW");
  Set_Comment_to_Button_PS_(help, "Hilfe");
  const int end = Add_Single_Button_to_PS_(right + 601, 18, 1, kEventEnd, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Set_Comment_to_Button_PS_(end, "Ergebnisdarstellung\nbeenden");
  if (v->mode == kViewTable_32) {
    Fill_Stringlist_of_PS_(list, _BLACK_CI, kTableEntryText);
    *list_count = 1;
  } else {
    for (const char* text : kPlotEntryText) Fill_Stringlist_of_PS_(list, _BLACK_CI, text);
    *list_count = kPlotEntries;
  }
  if (state.view_entry >= *list_count) state.view_entry = *list_count - 1;
  if (state.view_entry < 0) state.view_entry = 0;
  Change_Activity_PS_(list, 1);
  if (v->mode == kViewTable_32) activateOLITable_(v->table);
  else activateXYPlot_(v->plot);
  if (!g_cursor.known) g_cursor = {true, right + 609, 26};
  msStCu_(g_cursor.x, g_cursor.y);
  Activate_Prop_Sheet_();
  return true;
}

// Shows the selected entry; the same entry again keeps the scroll place of the display.
void Show_Entry(Viewer_Sheet* v, Nachweis_Record_32* record, FILE* list_file) {
  const int entry = g_results_viewer_32.view_entry;
  int first = 0, second = 0;
  if (v->mode == kViewTable_32) {
    if (entry == v->shown_entry) getOLITablePositions_(v->table, &first, &second);
    View_Results_Table_32(record, list_file, entry, v->table, first, second);
  } else {
    if (entry == v->shown_entry) getXYPlotPositions_(v->plot, &first, &second);
    View_Results_Plot_32(record, entry, v->plot, first, second);
  }
  v->shown_entry = entry;
}

// Remembers the cursor, takes the display away and removes the sheet.
void Remove_Sheet(Viewer_Sheet* v) {
  msStat_(&g_cursor.x, &g_cursor.y, nullptr);
  g_cursor.known = true;
  deleteOLITable_(v->table);
  deleteXYPlot_(v->plot);
  v->table = nullptr;
  v->plot = nullptr;
  Undefine_Prop_Sheet_();
}

}  // namespace

OLI_Table* View_Results_Table_32(Nachweis_Record_32* record, FILE* list_file, int entry, OLI_Table* table, int line,
                                 int column) {
  OLI_Table* read = nullptr;
  if (list_file != nullptr) {
    Set_ERR_Table_Colours();
    fseek(list_file, 0, SEEK_END);
    fputs("#END_OF_TEXT\n", list_file);
    rewind(list_file);
    read = readOLITableFromFILE_(list_file);
    if (read != nullptr) setOLITablePositions_(read, line, column);
  }
  assignOLITable_(table, read);
  return table;
}

XY_Plot* View_Results_Plot_32(Nachweis_Record_32* record, int entry, XY_Plot* plot, int first, int second) {
  // 1. the entry's block into its work file, read back, the file removed at once
  const char* const names[kPlotEntries] = {"sgr.tmp", "sgr.tmp", "xy.tmp", "dbg.tmp"};
  XY_Plot* read = nullptr;
  if (entry >= 0 && entry < kPlotEntries) {
    FILE* file = Open_Prefixed_File(names[entry], "w+");
    if (file != nullptr) {
      if (entry <= 1) Write_Section_Force_Plot_32(record, entry, file);
      if (entry == 2) Write_Stress_Plot_32(record, record->result_point_last, 7, file);
      if (entry == 3) Write_Deformation_Plot_32(record, record->result_point_last, file);
      rewind(file);
      read = readXYPlotFromFILE_(file);
      fclose(file);
      Remove_Work_File(names[entry]);
    }
  }
  // 2. without a plot, an empty one
  if (read == nullptr) read = newEmptyXYPlot_();
  setXYPlotPositions_(read, first, second);
  assignXYPlot_(plot, read);
  return plot;
}

int View_Results_32(Nachweis_Record_32* record, FILE* list_file) {
  const int screen = Save_Screen_Rectangle_(0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1);
  Results_Viewer_State_32& state = g_results_viewer_32;
  bool viewing = true;
  while (viewing) {
    // 2. the sheet in the current mode
    Viewer_Sheet v{};
    int count = 0;
    if (!Build_Sheet(&v, &count)) break;
    // 3.-4. the entry, then the events until the end or a change of mode
    Show_Entry(&v, record, list_file);
    bool rebuild = false;
    while (viewing && !rebuild) {
      switch (Edit_Prop_Sheet_()) {
        case kEventEnd: viewing = false; break;
        case kEventList: Show_Entry(&v, record, list_file); break;
        case kEventPrevious:
          state.view_entry = state.view_entry > 0 ? state.view_entry - 1 : count - 1;
          Show_Entry(&v, record, list_file);
          break;
        case kEventNext:
          state.view_entry = state.view_entry < count - 1 ? state.view_entry + 1 : 0;
          Show_Entry(&v, record, list_file);
          break;
        case kEventMode: rebuild = state.view_mode != v.mode; break;
        default: break;  // 8, 9, 10 and any other event change nothing
      }
    }
    // 5. the cursor remembered, the display and the sheet removed
    Remove_Sheet(&v);
  }
  Restore_Screen_Rectangle_(screen);
  return 0;
}
