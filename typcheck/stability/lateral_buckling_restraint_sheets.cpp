// Building blocks shared by the sheets of lateral-torsional buckling with rotational restraint.
#include "typcheck/stability/lateral_buckling_restraint_sheets.h"

#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"

// Integer halves: a sheet 378 wide on a screen of 1024 starts at 512 - 189 = 323.
void Centre_Sheet_12(int width, int height, int* x1, int* y1) {
  *x1 = _NPIXEL_X / 2 - width / 2;
  *y1 = _NPIXEL_Y / 2 - height / 2;
}

// The field is bound to *value, which must outlive the sheet.
int Add_Named_Float_12(int x_label, int x, int y, const char* label, int width, const char* format,
                       double* value, const char* unit, const char* name) {
  // Drawn with the special text call, because labels and units carry markup for subscripts and
  // powers.
  if (label != nullptr) Draw_Special_Text_to_PS_(x_label, y + kSheetRowText, label, 0, 2);
  const int field = Add_Float_to_PS_(x, y, width, format, 1, 0, value);
  Add_Aligned_Connected_Text_to_Button_of_PS_(field, name, _BLACK_CI, _DGREY_CI);
  // the unit stands clear of the field's box (8 pixels a character and its frame)
  if (unit != nullptr) Draw_Special_Text_to_PS_(x + 8 * width + 14, y + kSheetRowText, unit, 0, 2);
  return field;
}

int Add_Named_List_12(int x_label, int x, int y, const char* label, int id, int width, int* index,
                      const char* const* entries, int count, const char* name) {
  if (label != nullptr) Draw_Funny_Text_to_PS_(x_label, y + kSheetRowText, label, 0, 2);
  // The list is created for exactly `count` entries and then filled in order, so *index equals the
  // position in `entries`.
  const int list = Add_Stringlist_to_PS_(x, y, 1, id, width, count, count, index);
  for (int k = 0; k < count; ++k) Fill_Stringlist_of_PS_(list, _BLACK_CI, entries[k]);
  Add_Aligned_Connected_Text_to_Button_of_PS_(list, name, _BLACK_CI, _DGREY_CI);
  return list;
}

int Add_Sheet_Buttons_12(int x1, int y1, int width, int height, const char* help) {
  // Cancel and OK raise the same two events on every sheet built here, which lets each event loop
  // test the shared constants.
  const int cancel = Add_Single_Button_to_PS_(x1 + 16, y1 + height - 32, 1, kSheetEventCancel,
                                              nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  // Help sits near the middle, between cancel at the left edge and OK at the right.
  if (help != nullptr) Add_Help_to_PS_(x1 + width / 2 - 10, y1 + height - 30, help);
  Add_Single_Button_to_PS_(x1 + width - 56, y1 + height - 32, 1, kSheetEventOk, nullptr,
                           &_SYMBOLIC_OK_RASTER, 0);
  return cancel;
}
