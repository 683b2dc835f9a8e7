/*
 * Runs two modal property sheets that edit one bolt part, one for ordinary bolts and one for
 * anchors. Each copies the part's fields into locals, binds the controls to the addresses of those
 * locals, and loops on sheet events until OK or Cancel. Both paths close the sheet first; only OK
 * writes the locals back, turns the check boxes into a state and then derives the remaining
 * fields. The state bridges the two sheets, since each opens its boxes from it, but they read
 * kBoltStateNone differently.
 */
#include "common/dialogs/fastener_dialogs.h"

#include <cstdio>

#include "common/dialogs/sheet_place.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

// Events of both bolt sheets.
constexpr int kEventPreload = 6;
// The size list and the slip box carry event 0 instead, because changing them alters no other
// control's activity.
constexpr int kEventClass = 7;
constexpr int kEventCancel = 2;
constexpr int kEventOk = 3;

constexpr char kHelpTopic[] = "SCREWS_000";
// 0xA3 is the output font's Δ: "Nennlochspiel  Δd".
constexpr char kClearanceLabel[] = "Nennlochspiel  \xA3" "d";

// Range and step of the clearance field (mm).
constexpr double kClearanceMin = 0.0;
constexpr double kClearanceStep = 0.1;
constexpr double kClearanceMax = 2.01;

constexpr int kEntryWidth = 15;  // list entries are padded with blanks to 15 characters

Sheet_Place g_place_bolts;

// Classes 4.6 and 5.6 are never preloaded.
bool Preloadable(int bolt_class) { return bolt_class >= 2; }

// The list entries of a sheet, padded and kept for as long as the sheet lives.
struct Padded_Entries {
  // The extra byte holds the terminator after 15 padded characters.
  char text[kBoltSizeCount][kEntryWidth + 1];
};

// Left-justifies each text, so "M12" becomes those three characters plus 12 blanks. The caller's
// count must not exceed kBoltSizeCount, the number of rows in the buffer.
void Fill_Padded(int list, Padded_Entries* entries, const char* const* texts, int count) {
  for (int k = 0; k < count; ++k) {
    snprintf(entries->text[k], sizeof entries->text[k], "%-*s", kEntryWidth, texts[k]);
    Fill_Stringlist_of_PS_(list, _BLACK_CI, entries->text[k]);
  }
}

}  // namespace

int Dialog_Bolts(Bolt_Part* part) {
  constexpr int kWidth = 319, kHeight = 234;
  int size = part->size;
  int bolt_class = part->bolt_class;
  double clearance = part->clearance;
  // Every state but kBoltStateSL opens with preload ticked, kBoltStateNone included. A part last
  // stored by the anchor sheet therefore appears here with both boxes ticked, if its class permits
  // preload.
  int preload = part->state == kBoltStateSL ? 0 : 1;
  int slip = part->state == kBoltStateSL || part->state == kBoltStateSLV ? 0 : 1;

  // 1. the sheet and its elements (positions relative to its top left corner)
  int x1 = 0, y1 = 0;
  // Returns the sheet's corner in x1 and y1. Controls are placed relative to the sheet, but the
  // cursor and bitmap calls further down need screen coordinates and add this corner.
  Define_Placed_Sheet(&g_place_bolts, kWidth, kHeight, "Verbindungsmittel", &x1, &y1);
  const int grey = Nearest_Color_Index_(110, 110, 110);

  static constexpr const char* kSizes[kBoltSizeCount] = {"M12", "M16", "M20", "M22",
                                                         "M24", "M27", "M30", "M36"};
  static constexpr const char* kClasses[kBoltClassCount] = {" 4.6", " 5.6", " 8.8", "10.9"};
  // Declared at function scope so that the texts outlast the event loop, not just the filling of
  // the lists.
  Padded_Entries size_entries{}, class_entries{};
  Draw_Funny_Text_to_PS_(107, 64, "Schraubengröße", 0, 2);
  const int size_list = Add_Stringlist_to_PS_(220, 51, 1, 0, kEntryWidth, kBoltSizeCount,
                                              kBoltSizeCount, &size);
  Fill_Padded(size_list, &size_entries, kSizes, kBoltSizeCount);
  Draw_Funny_Text_to_PS_(107, 91, "Werkstoff", 0, 2);
  const int class_list = Add_Stringlist_to_PS_(220, 78, 1, kEventClass, kEntryWidth,
                                               kBoltClassCount, kBoltClassCount, &bolt_class);
  Fill_Padded(class_list, &class_entries, kClasses, kBoltClassCount);

  const int preload_box = Add_Logical_Button_to_PS_(107, 113, kEventPreload, &preload,
                                                    &_CHBOX_BUTTON_LAYOUT, &_CHBOX_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(preload_box, "planmäßige Vorspannung", _BLACK_CI,
                                              grey);
  const int slip_box = Add_Logical_Button_to_PS_(107, 134, 0, &slip, &_CHBOX_BUTTON_LAYOUT,
                                                 &_CHBOX_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(slip_box, "gleitfeste Reibung", _BLACK_CI, grey);

  Draw_Funny_Text_to_PS_(107, 177, kClearanceLabel, 0, 2);
  const int field = Add_Float_to_PS_(220, 164, 4, "%4.1f", 1, 0, &clearance);
  Add_SingleStep_to_Float_(field, kClearanceMin, kClearanceStep, kClearanceMax);
  Draw_Funny_Text_to_PS_(290, 177, "mm", 0, 2);

  Add_Single_Button_to_PS_(17, 206, 1, kEventCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(144, 206, kHelpTopic);
  Add_Single_Button_to_PS_(277, 206, 1, kEventOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);

  // 2. activity: no preload for 4.6 and 5.6; slip resistance only with preload
  auto set_activity = [&]() {
    // The captured locals are the ones bound to the controls, so each call sees the current
    // choice. Only activity changes, never the values: going from 8.8 to 4.6 and back shows the
    // earlier ticks again.
    if (!Preloadable(bolt_class)) {
      Change_Activity_PS_(preload_box, -1);
      Change_Activity_PS_(slip_box, -1);
    } else {
      Change_Activity_PS_(preload_box, 1);
      Change_Activity_PS_(slip_box, preload != 0 ? 1 : -1);
    }
  };
  // Needed once before the sheet is activated, because the opening values raise no event.
  set_activity();
  msStCu_(x1 + 29, y1 + 216);
  Activate_Prop_Sheet_();
  pxDrawTransparentDIB_("bigscrew.bmp", x1 + 14, y1 + 52, x1 + 95, y1 + 183, 201, 192, 192, 192,
                        -1);

  // 3. events until OK or Cancel
  int event;
  do {
    event = Edit_Prop_Sheet_();
    if (event == kEventClass || event == kEventPreload) set_activity();
  } while (event != kEventOk && event != kEventCancel);
  // Closing comes before the Cancel test so that both exits release the sheet.
  Undefine_Placed_Sheet(&g_place_bolts);
  if (event == kEventCancel) return 1;

  // 4. store the choice; the flags count only where the class allows preload
  part->clearance = static_cast<float>(clearance);
  part->bolt_class = bolt_class;
  part->size = size;
  // An inactive box can still hold 1, so the class is tested first and slip last. Class index 1
  // with preload 1 gives SL; index 3 with preload 0 and slip 1 also gives SL; index 2 with preload
  // 1 and slip 0 gives SLV.
  if (!Preloadable(bolt_class) || preload == 0) part->state = kBoltStateSL;
  else part->state = slip != 0 ? kBoltStateGV : kBoltStateSLV;
  // Must follow the stores above, as it works on the part and not on the locals.
  Derive_Bolt_Part(part);
  return 0;
}

int Dialog_NT04_Bolts(Bolt_Part* part) {
  int size = part->size;
  int bolt_class = part->bolt_class;
  double clearance = part->clearance;
  // Here kBoltStateNone means not preloaded, so an anchor stored by this sheet reopens with both
  // boxes at no.
  int preload = part->state == kBoltStateNone || part->state == kBoltStateSL ? 0 : 1;
  int slip = preload != 0 && part->state != kBoltStateSLV ? 1 : 0;

  // 1. the sheet at its fixed place left of the screen centre
  const int x1 = _NPIXEL_X / 2 - 220, y1 = _NPIXEL_Y / 2 - 106;
  Define_Prop_Sheet_(x1, y1, _NPIXEL_X / 2 - 1, _NPIXEL_Y / 2 + 86, 1, 1, "VERBINDUNGSMITTEL", 4,
                     1);
  Add_Help_to_PS_(100, 165, kHelpTopic);
  Add_Single_Button_to_PS_(11, 164, 1, kEventCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS_(187, 164, 1, kEventOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);

  // These literals have static lifetime and already fill the four-character list width through
  // their leading blank, so no padded copies are made.
  static constexpr const char* kSizes[kBoltSizeCount] = {" M12", " M16", " M20", " M22",
                                                         " M24", " M27", " M30", " M36"};
  static constexpr const char* kClasses[kBoltClassCount] = {" 4.6", " 5.6", " 8.8", "10.9"};
  Draw_Funny_Text_to_PS_(12, 56, "Schraubengröße", 0, 2);
  const int size_list = Add_Stringlist_to_PS_(144, 42, 1, 0, 4, kBoltSizeCount, kBoltSizeCount,
                                              &size);
  for (const char* text : kSizes) Fill_Stringlist_of_PS_(size_list, _BLACK_CI, text);
  Draw_Funny_Text_to_PS_(12, 82, "Werkstoff", 0, 2);
  const int class_list = Add_Stringlist_to_PS_(144, 68, 1, kEventClass, 4, kBoltClassCount,
                                               kBoltClassCount, &bolt_class);
  for (const char* text : kClasses) Fill_Stringlist_of_PS_(class_list, _BLACK_CI, text);

  Draw_Funny_Area_to_PS_(4, 12, 95, 208, 124, 1);
  Draw_Funny_Line_to_PS_(113, 95, 113, 124, 1);
  Draw_Funny_Text_to_PS_(21, 107, "planmäßige", 0, 2);
  Draw_Funny_Text_to_PS_(19, 117, "Vorspannung", 0, 2);
  const int preload_box = Add_Logical_Button_to_PS_(89, 102, kEventPreload, &preload,
                                                    &_SYMBOLIC_YES_RASTER, &_SYMBOLIC_NO_RASTER);
  Draw_Funny_Text_to_PS_(119, 107, "gleitfeste", 0, 2);
  Draw_Funny_Text_to_PS_(119, 117, "Reibfläche", 0, 2);
  const int slip_box = Add_Logical_Button_to_PS_(183, 102, 0, &slip, &_SYMBOLIC_YES_RASTER,
                                                 &_SYMBOLIC_NO_RASTER);

  // The Δ before the "d" of the second line is a bitmap of its own.
  static const unsigned char kDeltaMask[7] = {0x08, 0x14, 0x14, 0x22, 0x22, 0x41, 0x7F};
  Draw_Funny_Text_to_PS_(12, 141, "Nennlochspiel", 0, 2);
  Draw_Funny_Text_to_PS_(12, 151, "  d in mm", 0, 2);
  pxFgc_(0);
  // Takes screen coordinates, hence the repeated corner terms x1 + 15 and y1 + 145; the mask is
  // one byte wide and seven rows high.
  pxMask_(_NPIXEL_X / 2 - 220 + 15, _NPIXEL_Y / 2 - 106 + 145, 1, 7, kDeltaMask);
  const int field = Add_Float_to_PS_(147, 132, 4, "%4.1f", 1, 0, &clearance);
  Add_SingleStep_to_Float_(field, kClearanceMin, kClearanceStep, kClearanceMax);

  // 2. the anchors are not preloaded here: both boxes inactive, the clearance open
  auto set_unpreloaded = [&]() {
    // Deactivating leaves preload and slip at their opening values, and the store step after OK
    // still reads preload.
    Change_Activity_PS_(preload_box, -1);
    Change_Activity_PS_(slip_box, -1);
    Change_Activity_PS_(field, 1);
  };
  set_unpreloaded();
  msStCu_(x1 + 19, y1 + 172);
  Activate_Prop_Sheet_();

  // 3. events until OK or Cancel
  int event;
  do {
    event = Edit_Prop_Sheet_();
    if (event == kEventClass) {
      set_unpreloaded();
    } else if (event == kEventPreload) {
      Change_Activity_PS_(slip_box, preload != 0 ? 1 : -1);
      Change_Activity_PS_(field, preload != 0 ? -1 : 1);
    }
  } while (event != kEventOk && event != kEventCancel);
  Undefine_Prop_Sheet_();
  if (event == kEventCancel) return 1;

  // 4. store; a preloaded high-strength anchor has no hole clearance
  part->clearance = static_cast<float>(clearance);
  part->bolt_class = bolt_class;
  part->size = size;
  // Overrides the clearance stored just above. With state GV and a field value of 1.0, class index
  // 3 stores 0, whereas index 1 keeps 1.0.
  if (Preloadable(bolt_class) && preload != 0) part->clearance = 0.0f;
  // Since this state reopens with preload 0, the next OK on the same anchor keeps the clearance
  // entered, even for class 10.9.
  part->state = kBoltStateNone;
  Derive_Bolt_Part(part);
  return 0;
}
