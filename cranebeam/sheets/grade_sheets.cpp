// The steel-grade sheet and the fastener sheet of the crane runway girder.
#include <cstdio>
#include <cstring>

#include "common/oli/glyphs.h"
#include "cranebeam/record/crane_record.h"
#include "cranebeam/sheets/crane_sheets.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

// These ids are handed to the elements when the sheet is built and come back as the result of
// Edit_Prop_Sheet_. An element with id 0 is one whose changes need no reaction here.
constexpr int kCancel = 2;
constexpr int kOk = 3;
constexpr int kPreload = 6;
constexpr int kClass = 7;

// Serves both as the row count of the list and as the loop bound; row k stands for grade_number k,
// so the rows must be added in ascending order.
constexpr int kGradeCount = 5;
constexpr char kGammaMNotPositive[] = "Der Materialsicherheitsbeiwert\nmuss größer als 0 sein !!!";

// Classes 4.6 and 5.6 are never preloaded.
bool Preloadable(int bolt_class) { return bolt_class >= 2; }

}  // namespace

// The sheet edits the locals choice and factor through their addresses, so both have to stay alive
// until Undefine_Prop_Sheet_. The caller's data is written only at the very end.
int Dialog_Stahlguete_32(Stahlguete5_Part* grade, float* gamma_m) {
  int choice = grade->grade_number;
  // gamma_m may lie unaligned in the packed record
  float kept;
  memcpy(&kept, gamma_m, sizeof kept);
  double factor = kept;

  // 1. a small sheet left of the screen centre
  const int x1 = _NPIXEL_X / 2 - 300, y1 = _NPIXEL_Y / 2 - 90;
  Define_Prop_Sheet_(x1, y1, _NPIXEL_X / 2 - 10, _NPIXEL_Y / 2 + 90, 1, 1, "STAHLGÜTE", 4, 1);
  Draw_Funny_Text_to_PS_(x1 + 15, y1 + 58, "Stahlsorte", 0, 2);
  const int list = Add_Stringlist_to_PS_(x1 + 140, y1 + 45, 1, 0, 15, kGradeCount, kGradeCount, &choice);
  // the grades' names as the grade part takes them from its table, padded to the list's width
  for (int k = 0; k < kGradeCount; ++k) {
    // A fresh zeroed part for each row, so the name comes from the table by grade_number alone and
    // nothing of the caller's part leaks in.
    Stahlguete5_Part row{};
    row.grade_number = k;
    Fill_Stahlguete5_Part(&row);
    char text[16];
    // 15 characters plus the terminator fill text exactly; a longer name is cut by snprintf.
    snprintf(text, sizeof text, "%-15s", row.name);
    Fill_Stringlist_of_PS_(list, _BLACK_CI, text);
  }
  char label[64];
  snprintf(label, sizeof label, "Materialsicherheitsbeiwert %s", kLabel_gamma_M);
  Draw_Special_Text_to_PS_(x1 + 15, y1 + 98, label, 0, 2);
  Add_Float_to_PS_(x1 + 230, y1 + 85, 5, "%5.2f", 1, 0, &factor);
  Add_Single_Button_to_PS_(x1 + 11, y1 + 145, 1, kCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + 130, y1 + 146, "MATERIAL_000");
  Add_Single_Button_to_PS_(x1 + 240, y1 + 145, 1, kOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet_();

  // 2. events until cancel, or an OK with a positive partial factor
  int event;
  for (;;) {
    event = Edit_Prop_Sheet_();
    if (event == kCancel) break;
    if (event != kOk) continue;
    // Written as a negated comparison so that a NaN is refused too. An entry of 0.00 shows the
    // message and keeps the sheet open, 1.10 leaves the loop.
    if (!(factor > 0.0)) {
      PrintMessage_(kGammaMNotPositive);
      continue;
    }
    break;
  }
  Undefine_Prop_Sheet_();
  if (event == kCancel) return 1;

  // 3. the grade with its table values, and the factor
  Stahlguete5_Part chosen = *grade;
  // The lookup runs on a copy: if it fails, neither the grade nor gamma_m has been touched, and
  // the caller gets 1 as after cancel.
  chosen.grade_number = choice;
  if (Fill_Stahlguete5_Part(&chosen) != 0) return 1;
  *grade = chosen;
  const float stored = static_cast<float>(factor);
  memcpy(gamma_m, &stored, sizeof stored);
  return 0;
}

int Dialog_Bolts_32(Bolt_Part* bolts) {
  int size = bolts->size;
  int bolt_class = bolts->bolt_class;
  double clearance = bolts->clearance;
  // The single state is split into two switches: kBoltStateSL gives 0 and 0, kBoltStateSLV preload
  // 1 and slip 0, kBoltStateGV both 1. Step 4 puts them together again.
  int preload = bolts->state >= kBoltStateSLV ? 1 : 0;
  int slip = bolts->state == kBoltStateGV ? 1 : 0;

  // 1. the sheet left of the screen centre
  const int x1 = _NPIXEL_X / 2 - 220, y1 = _NPIXEL_Y / 2 - 106;
  Define_Prop_Sheet_(x1, y1, _NPIXEL_X / 2 - 1, _NPIXEL_Y / 2 + 86, 1, 1, "VERBINDUNGSMITTEL", 4, 1);
  // The position in this array is the value stored as size, so entries cannot be reordered without
  // changing what saved parts mean. The same holds for kClasses and bolt_class, where Preloadable
  // relies on 8.8 being index 2.
  static constexpr const char* kSizes[kBoltSizeCount] = {" M12", " M16", " M20", " M22",
                                                         " M24", " M27", " M30", " M36"};
  static constexpr const char* kClasses[kBoltClassCount] = {" 4.6", " 5.6", " 8.8", "10.9"};
  Draw_Funny_Text_to_PS_(x1 + 12, y1 + 56, "Schraubengröße", 0, 2);
  const int size_list = Add_Stringlist_to_PS_(x1 + 144, y1 + 42, 1, 0, 4, kBoltSizeCount, kBoltSizeCount, &size);
  for (const char* text : kSizes) Fill_Stringlist_of_PS_(size_list, _BLACK_CI, text);
  Draw_Funny_Text_to_PS_(x1 + 12, y1 + 82, "Werkstoff", 0, 2);
  // Carries an id, unlike the size list, because a change of class has to refresh which fields are
  // active.
  const int class_list = Add_Stringlist_to_PS_(x1 + 144, y1 + 68, 1, kClass, 4, kBoltClassCount, kBoltClassCount,
                                               &bolt_class);
  for (const char* text : kClasses) Fill_Stringlist_of_PS_(class_list, _BLACK_CI, text);
  Draw_Funny_Text_to_PS_(x1 + 21, y1 + 107, "planmäßige", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 19, y1 + 117, "Vorspannung", 0, 2);
  const int preload_box = Add_Logical_Button_to_PS_(x1 + 89, y1 + 102, kPreload, &preload, &_SYMBOLIC_YES_RASTER,
                                                    &_SYMBOLIC_NO_RASTER);
  Draw_Funny_Text_to_PS_(x1 + 119, y1 + 107, "gleitfeste", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 121, y1 + 117, "Reibfläche", 0, 2);
  const int slip_box = Add_Logical_Button_to_PS_(x1 + 183, y1 + 102, 0, &slip, &_SYMBOLIC_YES_RASTER,
                                                 &_SYMBOLIC_NO_RASTER);
  Draw_Funny_Text_to_PS_(x1 + 12, y1 + 141, "Nennlochspiel", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 12, y1 + 151, "  d in mm", 0, 2);
  const int field = Add_Float_to_PS_(x1 + 147, y1 + 132, 4, "%4.1f", 1, 0, &clearance);
  Add_SingleStep_to_Float_(field, 0.0, 0.1, 9.9);
  Add_Single_Button_to_PS_(x1 + 11, y1 + 164, 1, kCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + 100, y1 + 165, "SCREWS_000");
  Add_Single_Button_to_PS_(x1 + 187, y1 + 164, 1, kOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);

  // 2. activity: no preload for 4.6 and 5.6; friction grip only with preload; no clearance
  // for a preloaded bolt
  auto set_activity = [&]() {
    // Reads the current values by reference. With 8.8 and preload on, a change to 5.6 greys both
    // boxes and opens the clearance field, but preload itself is not reset to 0 here.
    const bool can = Preloadable(bolt_class);
    Change_Activity_PS_(preload_box, can ? 1 : -1);
    Change_Activity_PS_(slip_box, can && preload != 0 ? 1 : -1);
    Change_Activity_PS_(field, can && preload != 0 ? -1 : 1);
  };
  set_activity();
  Activate_Prop_Sheet_();
  // the Δ before the "d" of the clearance label is a small mask of its own
  static const unsigned char kDeltaMask[7] = {0x08, 0x14, 0x14, 0x22, 0x22, 0x41, 0x7F};
  // The mask is painted straight onto the screen and is no element of the sheet, so it comes after
  // activation, and the pixels beneath it are saved first.
  const int under_delta = Save_Screen_Rectangle_(x1 + 15, y1 + 145, x1 + 22, y1 + 151);
  pxFgc_(_BLACK_CI);
  pxMask_(x1 + 15, y1 + 145, 1, 7, kDeltaMask);

  // 3. events until OK or cancel
  int event;
  do {
    event = Edit_Prop_Sheet_();
    if (event == kClass || event == kPreload) set_activity();
  } while (event != kOk && event != kCancel);
  // The saved pixels go back while the sheet is still up; after Undefine_Prop_Sheet_ they would
  // overwrite whatever appears in its place.
  Restore_Screen_Rectangle_(under_delta);
  Undefine_Prop_Sheet_();
  if (event == kCancel) return 1;

  // 4. store and derive
  Bolt_Part chosen = *bolts;
  chosen.size = size;
  chosen.bolt_class = bolt_class;
  chosen.clearance = static_cast<float>(clearance);
  // The class is tested again because preload can still be 1 from an earlier class: 5.6 with
  // preload 1 is stored as kBoltStateSL and keeps the typed clearance.
  if (!Preloadable(bolt_class) || preload == 0) {
    chosen.state = kBoltStateSL;
  } else {
    chosen.state = slip != 0 ? kBoltStateGV : kBoltStateSLV;
    // Overrides the typed value, which may remain from before preload was switched on: 2.0 becomes
    // 0.
    chosen.clearance = 0.0f;
  }
  // As with the grade, the derivation works on the copy, so a failure returns 1 and leaves the
  // caller's part as it was.
  if (Derive_Bolt_Part_32(&chosen) != 0) return 1;
  *bolts = chosen;
  return 0;
}
