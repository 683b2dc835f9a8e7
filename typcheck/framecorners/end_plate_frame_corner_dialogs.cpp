// End-plate frame corner: the geometry sheet with its two bolt-pattern sub-sheets, and the
// loads sheet.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "common/frame/file_names.h"
#include "common/oli/glyphs.h"
#include "common/steel/profile_file.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/framecorners/end_plate_frame_corner.h"
#include "typcheck/framecorners/frame_corner_parts.h"
#include "typcheck/framecorners/end_plate_frame_corner_state.h"

namespace {

// --- geometry sheet -----------------------------------------------------------------------------

// Events of the geometry sheet.
constexpr int kEventBoltPattern = 1;
// The sub-sheets reuse some of these numbers, for example 1 and 3. That works because each sheet
// reads events in its own loop, and a sub-sheet's loop runs to its end inside the geometry sheet's
// handling of kEventBoltPattern.
constexpr int kEventColumnProfile = 3;
constexpr int kEventRafterProfile = 4;
constexpr int kEventOk = 5;
constexpr int kEventCancel = 7;
constexpr int kEventColumnWelded = 8;
constexpr int kEventColumnRolled = 9;
constexpr int kEventRafterWelded = 10;
constexpr int kEventRafterRolled = 11;
constexpr int kEventHaunchHeight = 14;
constexpr int kEventHaunchLength = 15;
constexpr int kEventColumnName = 18;
constexpr int kEventRafterName = 23;
// The geometry sheet's switch has no case for this event. The list has already changed the local
// kind by then, and the pass through Prepare_Kind at the head of the loop carries out the
// consequences.
constexpr int kEventConnectionKind = 99;

// Events of the two sub-sheets.
constexpr int kEventSubOk = 1;
constexpr int kEventSubCancel = 3;
// The type list and the overhang side button of the typified sub-sheet share this event, because a
// change of either calls for the same reaction: the button's activity is set again and the picture
// redrawn.
constexpr int kEventTypeOrSide = 6;
constexpr int kEventC1u = 9;
constexpr int kEventC1o = 10;
constexpr int kEventPosition = 12;

constexpr char kFlangeRefused[] =
    "Achtung, der Riegelflansch ist \n breiter als der Stützenflansch!\n Bitte anderes Profil wählen.";
constexpr char kHaunchRefused[] = "Achtung, unzulässige Eingabe für Voutengeometrie";
constexpr char kSlopeRefused[] = " Achtung, unzulässige Eingabe für Riegelneigung!";
constexpr char kTopOverhangRefused[] =
    " Achtung, bei einer Stirnplatte mit oberem Überstand\n müssen üo und c1o sinnvolle Werte > 0 "
    "haben!";
constexpr char kBottomOverhangRefused[] =
    " Achtung, bei einer Stirnplatte mit unterem Überstand\n müssen üu und c1u sinnvolle Werte > 0 "
    "haben!";
// Appended to the two overhang refusals when the geometry sheet itself raises them, since the
// fields to be corrected are on the sub-sheet and not on the sheet the user is looking at.
constexpr char kCheckPattern[] = "\nBitte Schraubenbild prüfen.";
constexpr char kTopNegative[] = " Achtung, unzulässige Eingabe für üo!";
constexpr char kC1oNegative[] = " Achtung, unzulässige Eingabe für c1o!";
constexpr char kTopBelowC1o[] = " Achtung, unzulässige Eingabe für üo oder c1o!";
constexpr char kBottomNegative[] = " Achtung, unzulässige Eingabe für üu!";
constexpr char kC1uTooSmall[] =
    " Achtung, unzulässige Eingabe für c1u!\n Der Abstand muß mindestens 25 mm betragen.";
constexpr char kBottomBelowC1u[] = " Achtung, unzulässige Eingabe für üu oder c1u!";
constexpr char kC1oTooSmall[] =
    " Achtung, unzulässige Eingabe für c1o!\n Der Abstand muß mindestens 25 mm betragen.";

// Limits (mm, degrees).
constexpr double kMaxSlope = 7.0;
// The OK check of the geometry sheet uses this limit to see whether length and height are both
// given or both absent.
constexpr double kHaunchGivenLimit = 0.001;  // a haunch dimension counts as given
// Below this the end-plate thickness counts as not entered and NT13_Plate_To_Design is set to 1;
// an entry of 15 mm sets it to 0.
constexpr double kPlateToDesignLimit = 0.001;
constexpr double kValueGivenLimit = 0.01;    // an overhang or bolt distance counts as given
constexpr double kMinBoltDistance = 25.0;    // c1 of a flush end plate
constexpr double kFactorShownAsOne = 0.5;    // smaller factors on the elastic moment open as 1.0

// Sizes of the sheets (pixels).
constexpr int kGeometryWidth = 560, kGeometryHeight = 470;
constexpr int kTypifiedWidth = 360, kTypifiedHeight = 330;
constexpr int kGeneralWidth = 520, kGeneralHeight = 380;

// The colours of the corner sketch.
constexpr int kSketchColoursUnset = -1;

// The kind of a member half goes into Set_Geometry_13 without conversion and is compared with the
// record's constants throughout this file, so different numbering would swap rolled and welded
// sections without any error.
static_assert(kSectionRolled_13 == kCornerSectionRolled && kSectionWelded_13 == kCornerSectionBuilt,
              "the member halves number the section kinds as the record does");

// Lays out one member half at the offset dx of the sheet at (x1, y1): heading, the two section
// kinds, the name with its chooser and the four plates.
void Add_Member_Half(Member_Half* half, int x1, int y1, int dx, const char* member,
                     const char* heading, int welded_event, int rolled_event, int name_event,
                     int profile_event) {
  Draw_Funny_Text_to_PS_(x1 + dx + 60, y1 + 78, heading, 0, 2);
  Draw_Funny_Text_to_PS_(x1 + dx + 30, y1 + 94, "(I oder H - Profile)", 0, 2);

  char label[48];
  // Both radio buttons write to the same half->kind, each with its own value, so choosing one kind
  // replaces the other. The half must therefore stay in place for as long as the sheet is in use.
  const int rolled = Add_Alternativ_Button_to_PS_(x1 + dx + 17, y1 + 100, rolled_event,
                                                  &half->kind, kSectionRolled_13,
                                                  &_RADIO_BUTTON_LAYOUT);
  snprintf(label, sizeof label, "%s: Walzprofil", member);
  Add_Aligned_Connected_Text_to_Button_of_PS_(rolled, label, _BLACK_CI, _DGREY_CI);
  // This handle is kept in the half because Prepare_Kind later blocks the button for the rafter of
  // a typified connection, which may not be welded.
  half->built_button = Add_Alternativ_Button_to_PS_(x1 + dx + 17, y1 + 150, welded_event,
                                                     &half->kind, kSectionWelded_13,
                                                     &_RADIO_BUTTON_LAYOUT);
  snprintf(label, sizeof label, "%s: geschweißt", member);
  Add_Aligned_Connected_Text_to_Button_of_PS_(half->built_button, label, _BLACK_CI, _DGREY_CI);

  half->name_field =
      Add_Text_to_PS_(x1 + dx + 17, y1 + 125, kProfileNameLength, name_event, half->name);
  // The first letter of the member name picks the word stem, because the column needs a linking n:
  // "Riegel" gives "Riegelprofil", while "Stütze" gives "Stützenprofil". A new member name
  // starting with R would be labelled as a rafter.
  snprintf(label, sizeof label, "%sprofil", member[0] == 'R' ? "Riegel" : "Stützen");
  Add_Aligned_Connected_Text_to_Button_of_PS_(half->name_field, label, _BLACK_CI, _DGREY_CI);
  half->profile_button = Add_Single_Button_to_PS_(x1 + dx + 170, y1 + 121, 1, profile_event,
                                                  nullptr, &_SYMBOLIC_MORE_RASTER, 0);

  const int rows[4] = {y1 + 178, y1 + 203, y1 + 228, y1 + 253};
  Add_Plate_Fields(half, member, x1 + dx + 90, rows);
}

// The IH type the general bolt pattern stands for: IH1/IH2 (both overhangs) with two or four
// bolts per row, else IH3/IH4.
int General_Ih_Type(int overhang_position, int four_bolts_per_row) {
  // The result is the zero-based index of the type list, not the number in the type's name. With
  // both overhangs and four bolts it is 1, which is IH2; with the overhang at the top only and two
  // bolts it is 2, which is IH3.
  if (overhang_position == kOverhangBoth_13) return four_bolts_per_row != 0 ? 1 : 0;
  return four_bolts_per_row != 0 ? 3 : 2;
}

// Bolts per row of a typified type: four for IH2 and IH4.
int Typified_Four_Bolts(int ih_type) { return ih_type == 1 || ih_type == 3 ? 1 : 0; }

// The overhang position of a typified connection: none for IH1 and IH2, else the chosen side.
int Typified_Position(int ih_type, int side) {
  // The side is ignored for the indices 0 and 1, so a side left over from an earlier IH3 or IH4
  // does no harm. The result is never kOverhangBoth_13, a fact the OK of the geometry sheet relies
  // on when it replaces that position.
  if (ih_type < 2) return kOverhangNone_13;
  return side == 1 ? kOverhangTop_13 : kOverhangBottom_13;
}

// --- typified sub-sheet -------------------------------------------------------------------------

// The picture of a typified type (0..3) and side (1 top).
const char* Typified_Picture(int ih_type, int side) {
  switch (ih_type) {
    case 0: return "TRMO_IH1.RPC";
    case 1: return "TRMO_IH2.RPC";
    case 2: return side == 1 ? "KRV_IH3o.RPC" : "KRV_IH3u.RPC";
    default: return side == 1 ? "KRV_IH4o.RPC" : "KRV_IH4u.RPC";
  }
}

// --- general sub-sheet --------------------------------------------------------------------------

// The pictures of the four overhang positions.
constexpr const char* kPositionPictures[4] = {"TRMOU_013.RPC", "TRMOO_013.RPC", "TRMOOU_013.RPC",
                                              "TRMON_013.RPC"};

// One overhang field of the general sub-sheet: shown as 0 and not editable while the position
// does not use it; the hidden value is kept and comes back when it is shown again or the sheet
// is left.
struct Overhang_Field {
  // The sheet is given the address of this member as the field's variable, so the struct must not
  // be moved or copied elsewhere while the sheet is defined.
  double shown = 0.0;
  double kept = 0.0;
  bool hidden = false;
  int handle = 0;

  // Moves the entry between shown and kept only when the visibility really changes. With 60
  // entered, Show(false) keeps 60 and shows 0; a second Show(false) leaves the kept 60 alone
  // instead of overwriting it with 0; Show(true) then brings 60 back. Calling Show(true) on a
  // visible field leaves a fresh entry untouched.
  void Show(bool visible) {
    if (visible && hidden) shown = kept;
    if (!visible && !hidden) kept = shown;
    if (!visible) shown = 0.0;
    hidden = !visible;
    // The handle is used on each call, so the field must have been added to the sheet before the
    // first Show.
    Change_Activity_PS_(handle, visible ? 1 : -1);
  }
  // OK reads the overhang through this method and not from shown, since the 0 displayed in a
  // hidden field would otherwise be checked and stored in place of the user's value.
  double Value() const { return hidden ? kept : shown; }
};

// The overhang fields the position uses: üo for "oben" and "unten+oben", üu for "unten" and
// "unten+oben".
void Apply_Position(int position, Overhang_Field* top, Overhang_Field* bottom) {
  top->Show(position == kOverhangTop_13 || position == kOverhangBoth_13);
  bottom->Show(position == kOverhangBottom_13 || position == kOverhangBoth_13);
}

// The checks of the general sub-sheet's OK in their order (mm); the message of the first that
// fails, or null when all pass.
const char* General_Pattern_Refusal(int position, double top, double c1o, double bottom,
                                    double c1u) {
  // The sign checks and the comparisons of overhang with bolt distance apply to every position;
  // the checks that demand a value follow the position. The order decides which message appears
  // when several entries are wrong, with the top edge coming before the bottom one.
  if (top < 0.0) return kTopNegative;
  if (c1o < 0.0) return kC1oNegative;
  // An overhang of 0 skips this comparison, because 0 is a permitted entry that stands for the
  // minimum overhang, as the note on the sheet says. With c1o = 30, an üo of 20 is refused, while
  // 30 passes.
  if (top > 0.0 && top < c1o) return kTopBelowC1o;
  if (position == kOverhangTop_13 && (top < kValueGivenLimit || c1o < kValueGivenLimit))
    return kTopOverhangRefused;
  if (bottom < 0.0) return kBottomNegative;
  if (c1u < 0.0) return kC1uTooSmall;
  if (bottom > 0.0 && bottom < c1u) return kBottomBelowC1u;
  if (position == kOverhangBottom_13 && (bottom < kValueGivenLimit || c1u < kValueGivenLimit))
    return kBottomOverhangRefused;
  // With both overhangs, neither edge may be left at 0. For üo = 60, c1o = 30, üu = 0 and c1u = 30
  // the earlier checks all pass, as a zero üu is not compared with c1u, and the refusal for the
  // bottom overhang comes from here.
  if (position == kOverhangBoth_13) {
    if (top < kValueGivenLimit || c1o < kValueGivenLimit) return kTopOverhangRefused;
    if (bottom < kValueGivenLimit || c1u < kValueGivenLimit) return kBottomOverhangRefused;
  }
  // A flush plate has no overhang to test, so only the bolt distances count. Exactly 25 mm passes
  // and 24 mm is refused; c1u is tested first, so its message appears when both are too small.
  if (position == kOverhangNone_13) {
    if (c1u < kMinBoltDistance) return kC1uTooSmall;
    if (c1o < kMinBoltDistance) return kC1oTooSmall;
  }
  return nullptr;
}

// --- loads sheet --------------------------------------------------------------------------------

constexpr char kMinMomentRefused[] = "Achtung, das minimale Riegelmoment muß < 0 sein!";
constexpr char kMaxMomentNote[] = "Achtung, das maximale Riegelmoment muß >= 0 sein!";

// The sheets edit in double, while the loads and the geometry are passed on in float; this
// shortens the long argument list of Set_Geometry_13.
float F(double value) { return static_cast<float>(value); }

// The loads sheet's OK: the end plate takes the hogging moment from the min case and the sagging
// one from the max case (the check uses max(M, 0) there, so a negative max case is only noted).
bool Loads_Accepted(const Corner_Loads& entered) {
  // Each load case takes six consecutive values, so indices 5 and 11 hold the same quantity, the
  // rafter moment, of the min and the max case. A min moment of exactly 0 is accepted.
  if (entered.value[5] > 0.0f) {
    PrintMessage_(kMinMomentRefused);
    return false;
  }
  // This message does not stop the OK: the function goes on to return true and the negative value
  // is taken as entered.
  if (entered.value[11] < 0.0f) PrintMessage_(kMaxMomentNote);
  return true;
}

}  // namespace

// Returns 0 after OK and 1 after cancel. The sheet works on local copies and the caller's values
// are written only on OK, so a caller may ignore the result if it has nothing further to do. The
// thickness is passed on without a check.
int Edit_Typified_Bolts_13(int* connection_kind, int* ih_type, int* typified_overhang_side,
                           double* end_plate_thickness, int* overhang_position) {
  // 1. local values; a type or side out of range opens as IH1 or "unten"
  int type = *ih_type >= 0 && *ih_type < kIhTypeCount_13 ? *ih_type : 0;
  int side = *typified_overhang_side == 1 ? 1 : 0;
  double thickness = *end_plate_thickness;

  // 2. the sheet
  const int x1 = _NPIXEL_X / 2 - kTypifiedWidth / 2;
  const int y1 = _NPIXEL_Y / 2 - kTypifiedHeight / 2;
  Define_Prop_Sheet_(x1, y1, x1 + kTypifiedWidth, y1 + kTypifiedHeight, 1, 1,
                     "Typisiertes Schraubenbild", 4, 1);
  Draw_Funny_Text_to_PS_(x1 + 15, y1 + 50, "ANSCHLUSSTYP", 0, 2);
  const int type_list =
      Add_Stringlist_to_PS_(x1 + 140, y1 + 37, 1, kEventTypeOrSide, 5, 4, 4, &type);
  // The list delivers the index of the chosen entry straight into type, so the order of the names
  // must match the numbering used by Typified_Position, Typified_Four_Bolts and Typified_Picture.
  for (const char* entry : {"IH1", "IH2", "IH3", "IH4"})
    Fill_Stringlist_of_PS_(type_list, _BLACK_CI, entry);
  Add_Aligned_Connected_Text_to_Button_of_PS_(type_list, "ANSCHLUSSTYP", _BLACK_CI, _DGREY_CI);
  const int side_button = Add_Logical_Button_to_PS_(x1 + 140, y1 + 75, kEventTypeOrSide, &side,
                                                    &_SYMBOLIC_YES_RASTER, &_SYMBOLIC_NO_RASTER);
  Add_Aligned_Connected_Text_to_Button_of_PS_(side_button, "ÜBERSTAND oben", _BLACK_CI,
                                              _DGREY_CI);
  Draw_Funny_Text_to_PS_(x1 + 15, y1 + 125, "STIRNPLATTENDICKE", 0, 2);
  Draw_Special_Text_to_PS_(x1 + 170, y1 + 125, "t╬\\K╬r", 0, 2);
  const int thickness_field = Add_Float_to_PS_(x1 + 200, y1 + 112, 3, "%3.0f", 1, 0, &thickness);
  Set_Float_Button_Color_(thickness_field, _DGREY_CI);
  Draw_Funny_Text_to_PS_(x1 + 240, y1 + 125, "mm", 0, 2);
  Draw_Funny_Area_to_PS_(4, x1 + 20, y1 + 145, x1 + kTypifiedWidth - 20, y1 + 280, 1);
  Add_Single_Button_to_PS_(x1 + kTypifiedWidth - 60, y1 + 295, 1, kEventSubOk, nullptr,
                           &_SYMBOLIC_OK_RASTER, 0);
  Add_Help_to_PS_(x1 + kTypifiedWidth / 2 - 10, y1 + 295, "GEOMETRY_013B");
  const int cancel = Add_Single_Button_to_PS_(x1 + 20, y1 + 295, 1, kEventSubCancel, nullptr,
                                              &_SYMBOLIC_BREAK_RASTER, 0);
  // Only IH3 and IH4, indices 2 and 3, have an overhang whose side can be chosen.
  Change_Activity_PS_(side_button, type >= 2 ? 1 : 0);
  Move_Mouse_Cursor_to_Button_of_PS_(cancel);
  Activate_Prop_Sheet_();
  Draw_RPC_File_("TRMO_IH4.RPC", x1 + 25, y1 + 150);
  Draw_RPC_File_(Typified_Picture(type, side), x1 + 25, y1 + 150);

  // 3. events
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventTypeOrSide) {
      // The list may have moved between a type with a choice of side and one without, so the
      // button's activity is set again before the picture for the new pair is drawn.
      Change_Activity_PS_(side_button, type >= 2 ? 1 : 0);
      Draw_RPC_File_(Typified_Picture(type, side), x1 + 25, y1 + 150);
    } else if (event == kEventSubOk) {
      *overhang_position = Typified_Position(type, side);
      *typified_overhang_side = side;
      *end_plate_thickness = thickness;
      *ih_type = type;
      *connection_kind = kConnectionTypified_13;
      // Both ways out undefine this sheet before returning, because the geometry sheet that opened
      // it is still defined and carries on with its own loop.
      Undefine_Prop_Sheet_();
      return 0;
    } else if (event == kEventSubCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
  }
}

// Same contract as the typified sub-sheet: 0 after OK with the caller's values written, 1 after
// cancel with nothing written. The four pattern values come as bottom overhang, c1u, top overhang,
// c1o; all are pointers to double, so the compiler does not notice a swapped pair.
int Edit_General_Bolts_13(int* connection_kind, int* four_bolts_per_row,
                          double* end_plate_thickness, double* overhang_bottom, double* c1u,
                          double* overhang_top, double* c1o, int* overhang_position) {
  // 1. local values
  double thickness = *end_plate_thickness;
  Overhang_Field top, bottom;
  top.shown = *overhang_top;
  bottom.shown = *overhang_bottom;
  double c1o_value = *c1o, c1u_value = *c1u;
  // The position serves both as list index and as index into the four names of kPositionPictures.
  // A stored value outside the range would read past that array, so it opens as "unten".
  int position = *overhang_position >= kOverhangBottom_13 && *overhang_position <= kOverhangNone_13
                     ? *overhang_position
                     : kOverhangBottom_13;
  // This is the index of the bolt list and not a bolt count: 0 selects the entry "2" and 1 the
  // entry "4".
  int four = *four_bolts_per_row != 0 ? 1 : 0;

  // 2. the sheet
  const int x1 = _NPIXEL_X / 2 - kGeneralWidth / 2;
  const int y1 = _NPIXEL_Y / 2 - kGeneralHeight / 2;
  Define_Prop_Sheet_(x1, y1, x1 + kGeneralWidth, y1 + kGeneralHeight, 1, 1,
                     "Allgemeines Schraubenbild", 4, 1);
  Draw_Funny_Text_to_PS_(x1 + 15, y1 + 50, "Stirnplattendicke tK", 0, 2);
  const int thickness_field = Add_Float_to_PS_(x1 + 200, y1 + 37, 4, "%4.0f", 1, 0, &thickness);
  Set_Float_Button_Color_(thickness_field, _DGREY_CI);
  Draw_Funny_Text_to_PS_(x1 + 250, y1 + 50, "mm", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 15, y1 + 68, "(Bei Eingabe tK = 0 erfolgt", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 15, y1 + 84, "automatische Berechnung von tK)", 0, 2);

  Draw_Funny_Text_to_PS_(x1 + 15, y1 + 115, "Stirnplatten-", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 15, y1 + 131, "überstand", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 150, y1 + 131, "üo", 0, 2);
  top.handle = Add_Float_to_PS_(x1 + 200, y1 + 118, 4, "%4.0f", 1, 0, &top.shown);
  Draw_Funny_Text_to_PS_(x1 + 250, y1 + 131, "mm", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 15, y1 + 161, "Schraubenabstand  c1o", 0, 2);
  const int c1o_field = Add_Float_to_PS_(x1 + 200, y1 + 148, 4, "%4.0f", 1, kEventC1o, &c1o_value);
  Draw_Funny_Text_to_PS_(x1 + 250, y1 + 161, "mm", 0, 2);

  Draw_Funny_Text_to_PS_(x1 + 15, y1 + 191, "Ausbildung", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 15, y1 + 207, "Überstand", 0, 2);
  const int position_list =
      Add_Stringlist_to_PS_(x1 + 130, y1 + 194, 1, kEventPosition, 17, 4, 4, &position);
  // The order of the entries must stay the same as that of the overhang constants and of
  // kPositionPictures, since the selected index is used for all three.
  for (const char* entry : {"unten", "oben ", "unten+oben", "Mindestüberstand "})
    Fill_Stringlist_of_PS_(position_list, _BLACK_CI, entry);
  Draw_Funny_Text_to_PS_(x1 + 15, y1 + 237, "Anzahl Schrauben", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 15, y1 + 253, "in einer Reihe", 0, 2);
  const int bolts_list = Add_Stringlist_to_PS_(x1 + 160, y1 + 240, 1, 0, 3, 2, 2, &four);
  Fill_Stringlist_of_PS_(bolts_list, _BLACK_CI, "2");
  Fill_Stringlist_of_PS_(bolts_list, _BLACK_CI, "4");

  Draw_Funny_Text_to_PS_(x1 + 150, y1 + 293, "üu", 0, 2);
  bottom.handle = Add_Float_to_PS_(x1 + 200, y1 + 280, 4, "%4.0f", 1, 0, &bottom.shown);
  Draw_Funny_Text_to_PS_(x1 + 250, y1 + 293, "mm", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 15, y1 + 323, "Schraubenabstand c1u", 0, 2);
  const int c1u_field = Add_Float_to_PS_(x1 + 200, y1 + 310, 4, "%4.0f", 1, kEventC1u, &c1u_value);
  Draw_Funny_Text_to_PS_(x1 + 250, y1 + 323, "mm", 0, 2);

  Draw_Funny_Text_to_PS_(x1 + 300, y1 + 240, "HINWEIS:", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 300, y1 + 256, "Wenn üo und/oder üu gleich Null", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 300, y1 + 272, "gesetzt werden, wird intern der", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 300, y1 + 288, "Mindestüberstand ü eingesetzt!", 0, 2);
  Draw_Funny_Area_to_PS_(4, x1 + 300, y1 + 30, x1 + kGeneralWidth - 15, y1 + 225, 1);

  Add_Single_Button_to_PS_(x1 + kGeneralWidth - 60, y1 + 345, 1, kEventSubOk, nullptr,
                           &_SYMBOLIC_OK_RASTER, 0);
  Add_Help_to_PS_(x1 + kGeneralWidth / 2 - 10, y1 + 345, "GEOMETRY_013A");
  const int cancel = Add_Single_Button_to_PS_(x1 + 20, y1 + 345, 1, kEventSubCancel, nullptr,
                                              &_SYMBOLIC_BREAK_RASTER, 0);
  // The overhang fields follow the position from the start (both bolt distances stay
  // editable), so that the overhang of the chosen position can be entered at once.
  Change_Activity_PS_(c1o_field, 1);
  Change_Activity_PS_(c1u_field, 1);
  // Must follow the creation of both overhang fields, whose handles it uses. If the sheet opens
  // with "oben", üu is shown as 0 and blocked from the start, while its stored value waits in
  // kept.
  Apply_Position(position, &top, &bottom);
  Move_Mouse_Cursor_to_Button_of_PS_(cancel);
  Activate_Prop_Sheet_();
  Draw_RPC_File_(kPositionPictures[position], x1 + 305, y1 + 35);

  // 3. events
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventPosition) {
      // The list has already written the new position. An overhang it no longer uses moves to
      // kept, and one it uses again returns from there, so trying out the positions loses no
      // entry.
      Apply_Position(position, &top, &bottom);
      Draw_RPC_File_(kPositionPictures[position], x1 + 305, y1 + 35);
    } else if (event == kEventSubOk) {
      const char* refusal =
          General_Pattern_Refusal(position, top.Value(), c1o_value, bottom.Value(), c1u_value);
      // A refusal keeps the sheet open with all entries as typed, and nothing has been written to
      // the caller yet.
      if (refusal != nullptr) {
        PrintMessage_(refusal);
        continue;
      }
      *end_plate_thickness = thickness;
      *overhang_top = top.Value();
      *c1o = c1o_value;
      *overhang_bottom = bottom.Value();
      *c1u = c1u_value;
      *overhang_position = position;
      *four_bolts_per_row = four;
      *connection_kind = kConnectionGeneral_13;
      Undefine_Prop_Sheet_();
      return 0;
    } else if (event == kEventSubCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
  }
}

// Edits local copies of the record and returns 0 after OK, 1 after cancel. The record is written
// in a single place, the call of Set_Geometry_13 on OK. NT13_Plate_To_Design is the exception: it
// is already set on opening, but from the record's own thickness, so after a cancel it still
// agrees with the record.
int Edit_Geometry_13(Nachweis_Record_13* record) {
  const Geometry_Part_13& g = record->geometry;

  // 1. the fields start with the record; a rolled member shows the plates of its profile
  Member_Half rafter, column;
  Open_Member_Names(g, &column, &rafter);
  double slope = g.rafter_slope;
  int stiffener = g.buckling_stiffener == 1 ? 1 : 0;
  int serviceability = g.serviceability_check == 1 ? 1 : 0;
  // A record without a factor, holding 0, opens with 1.0, and so does 0.4; a stored 0.8 stays 0.8.
  double factor = g.elastic_limit_factor < kFactorShownAsOne ? 1.0 : g.elastic_limit_factor;
  double haunch_length = g.haunch_length;
  double haunch_height = g.haunch_height_entered;
  double thickness = g.end_plate_thickness;
  double rafter_rib = g.rafter_rib_thickness;
  double column_rib = g.column_rib_thickness;
  int kind = g.connection_kind == kConnectionTypified_13 ? kConnectionTypified_13
                                                         : kConnectionGeneral_13;
  int ih_type = g.ih_type >= 0 && g.ih_type < kIhTypeCount_13 ? g.ih_type : 0;
  int side = g.typified_overhang_side;
  int position = g.overhang_position;
  // The general bolt pattern keeps its own values while the typified kind is chosen, so that a
  // switch back finds them (the typified kind stores its overhangs as 0).
  int four = g.four_bolts_per_row != 0 ? 1 : 0;
  double overhang_bottom = g.overhang_bottom, c1u = g.c1u;
  double overhang_top = g.overhang_top, c1o = g.c1o;
  // The rafter kind has to be settled before Open_Member_Plates runs, since the plates shown
  // depend on it. For the general kind the IH type is derived from position and bolts, so that a
  // later switch to the typified kind opens with the nearest type.
  if (kind == kConnectionTypified_13) {
    rafter.kind = kSectionRolled_13;
    slope = 0.0;
  } else {
    ih_type = General_Ih_Type(position, four);
  }
  Open_Member_Plates(g, &column, &rafter);
  NT13_Plate_To_Design = thickness < kPlateToDesignLimit ? 1 : 0;

  // 2. the sheet, centred on the screen
  const int x1 = _NPIXEL_X / 2 - kGeometryWidth / 2;
  const int y1 = _NPIXEL_Y / 2 - kGeometryHeight / 2;
  Define_Prop_Sheet_(x1, y1, x1 + kGeometryWidth, y1 + kGeometryHeight, 1, 1, "GEOMETRIE", 4, 1);
  Draw_Funny_Text_to_PS_(x1 + 20, y1 + 45, "ART DES ANSCHLUSSES", 0, 2);
  const int kind_list =
      Add_Stringlist_to_PS_(x1 + 190, y1 + 32, 1, kEventConnectionKind, 26, 2, 2, &kind);
  Add_Aligned_Connected_Text_to_Button_of_PS_(kind_list, "ART DES ANSCHLUSSES", _BLACK_CI,
                                              _DGREY_CI);
  Add_Single_Button_to_PS_(x1 + 420, y1 + 28, 1, kEventBoltPattern, nullptr,
                           &_SYMBOLIC_MORE_RASTER, 0);
  Add_Member_Half(&rafter, x1, y1, 0, "Riegel", "RIEGEL", kEventRafterWelded, kEventRafterRolled,
                  kEventRafterName, kEventRafterProfile);
  Add_Member_Half(&column, x1, y1, 350, "Stütze", "STÜTZE", kEventColumnWelded,
                  kEventColumnRolled, kEventColumnName, kEventColumnProfile);
  // the sketch of the corner between the halves
  Draw_Funny_Area_to_PS_(4, x1 + 210, y1 + 100, x1 + 346, y1 + 236, 1);

  // options
  const int stiffener_button = Add_Logical_Button_to_PS_(
      x1 + 20, y1 + 290, 0, &stiffener, &_SYMBOLIC_YES_RASTER, &_SYMBOLIC_NO_RASTER);
  Add_Aligned_Connected_Text_to_Button_of_PS_(stiffener_button, "Beulsteife", _BLACK_CI,
                                              _DGREY_CI);
  const int service_button = Add_Logical_Button_to_PS_(
      x1 + 200, y1 + 290, 0, &serviceability, &_SYMBOLIC_YES_RASTER, &_SYMBOLIC_NO_RASTER);
  Add_Aligned_Connected_Text_to_Button_of_PS_(service_button,
                                              "mit Nachweis der Gebrauchsfähigkeit", _BLACK_CI,
                                              _DGREY_CI);
  // Fields and buttons created with event 0 have no case in the loop below. Their variables are
  // simply read when OK is pressed.
  const int factor_field = Add_Float_to_PS_(x1 + 480, y1 + 290, 4, "%4.1f", 1, 0, &factor);
  Add_Aligned_Connected_Text_to_Button_of_PS_(
      factor_field, "Faktor für das aufn. elast. Grenzmoment", _BLACK_CI, _DGREY_CI);

  // slope, 0 ≤ α ≤ 7°
  const int slope_field = Add_Slope_Row(x1, y1, 20, 338, 325, 4, "%4.1f", 0, &slope);

  // haunch
  Draw_Funny_Text_to_PS_(x1 + 20, y1 + 370, "VOUTENVERSTÄRKUNG", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 20, y1 + 398, "Länge", 0, 2);
  // Length and height report events, unlike the plain number fields, because the rafter rib
  // depends on whether a haunch is given and Apply_Haunch must run after each change.
  const int length_field = Add_Float_to_PS_(x1 + 80, y1 + 385, 6, "%6.0f", 1, kEventHaunchLength,
                                            &haunch_length);
  Draw_Funny_Text_to_PS_(x1 + 136, y1 + 398, "mm", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 20, y1 + 424, "Höhe", 0, 2);
  const int height_field = Add_Float_to_PS_(x1 + 80, y1 + 411, 6, "%6.0f", 1, kEventHaunchHeight,
                                            &haunch_height);
  Draw_Funny_Text_to_PS_(x1 + 136, y1 + 424, "mm", 0, 2);

  // ribs, grey fields: 0 leaves the thickness to the check
  Draw_Funny_Text_to_PS_(x1 + 300, y1 + 370, "RIPPENDICKE", 0, 2);
  Draw_Special_Text_to_PS_(x1 + 300, y1 + 398, "t╬\\Rr╬r", 0, 2);
  const int rafter_rib_field = Add_Float_to_PS_(x1 + 420, y1 + 385, 6, "%6.1f", 1, 0, &rafter_rib);
  Add_Aligned_Connected_Text_to_Button_of_PS_(rafter_rib_field, "Riegelrippe", _BLACK_CI,
                                              _DGREY_CI);
  Draw_Funny_Text_to_PS_(x1 + 476, y1 + 398, "mm", 0, 2);
  Draw_Special_Text_to_PS_(x1 + 300, y1 + 424, "t╬\\Sr╬r", 0, 2);
  const int column_rib_field = Add_Float_to_PS_(x1 + 420, y1 + 411, 6, "%6.1f", 1, 0, &column_rib);
  Add_Aligned_Connected_Text_to_Button_of_PS_(column_rib_field, "Stützenrippe", _BLACK_CI,
                                              _DGREY_CI);
  Draw_Funny_Text_to_PS_(x1 + 476, y1 + 424, "mm", 0, 2);
  Set_Float_Button_Color_(rafter_rib_field, _DGREY_CI);
  Set_Float_Button_Color_(column_rib_field, _DGREY_CI);

  // buttons; the mouse starts on cancel
  Add_Single_Button_to_PS_(x1 + kGeometryWidth - 60, y1 + 440, 1, kEventOk, nullptr,
                           &_SYMBOLIC_OK_RASTER, 0);
  Add_Help_to_PS_(x1 + kGeometryWidth / 2 - 10, y1 + 440, "GEOMETRY_013");
  const int cancel = Add_Single_Button_to_PS_(x1 + 20, y1 + 440, 1, kEventCancel, nullptr,
                                              &_SYMBOLIC_BREAK_RASTER, 0);

  // Before every edit: the typified connection is offered for a rolled rafter only; it has no
  // haunch, no rafter rib and no slope.
  auto Prepare_Kind = [&]() {
    // The list is rebuilt on every pass because the rafter may have changed between rolled and
    // welded since the last one. The general entry must stay first and the typified one second, as
    // the index of the choice is the value of kind.
    Truncate_Stringlist_of_PS_(kind_list, 0);
    Fill_Stringlist_of_PS_(kind_list, _BLACK_CI, "Allgemeines Schraubenbild");
    if (rafter.kind == kSectionRolled_13)
      Fill_Stringlist_of_PS_(kind_list, _BLACK_CI, "typisierter Anschluss");
    if (kind == kConnectionTypified_13) {
      // A typified connection with a welded rafter is put right here: the kind goes back to
      // rolled, the plates are taken from the profile again, and the fields of the half are set to
      // match.
      if (rafter.kind != kSectionRolled_13) {
        rafter.kind = kSectionRolled_13;
        Take_Profile(&rafter);
        Apply_Kind(&rafter);
      }
      // These entries are really cleared, not set aside. After a switch back to the general kind,
      // haunch, rib and slope start at 0, whereas the bolt pattern keeps its values.
      haunch_length = haunch_height = rafter_rib = slope = 0.0;
      for (int handle : {length_field, height_field, rafter_rib_field, slope_field,
                         rafter.built_button})
        Change_Activity_PS_(handle, -1);
    } else {
      // The rafter rib field is left out of this list on purpose: whether it can be edited depends
      // on the haunch, which Apply_Haunch settles just below.
      for (int handle : {length_field, height_field, slope_field, rafter.built_button})
        Change_Activity_PS_(handle, 1);
      Apply_Haunch(rafter_rib_field, haunch_length, haunch_height, &rafter_rib);
    }
  };

  // 3. activity by section kind, haunch and connection kind
  Apply_Kind(&rafter);
  Apply_Kind(&column);
  // Prepare_Kind comes after the other calls because it has the last word: for a typified
  // connection it blocks the rib field whatever Apply_Haunch has set.
  Apply_Haunch(rafter_rib_field, haunch_length, haunch_height, &rafter_rib);
  Prepare_Kind();
  Move_Mouse_Cursor_to_Button_of_PS_(cancel);
  Activate_Prop_Sheet_();
  static const int kSketchColours[7] = {kSketchColoursUnset, 0, 0, 0, 0, 0, 0};
  int colours[7];
  memcpy(colours, kSketchColours, sizeof colours);
  colours[4] = _BLACK_CI;
  colours[5] = _RED_CI;
  colours[6] = _RED_CI;
  Set_RPC_Color_(colours);
  Draw_RPC_File_("TRMOQ011.RPC", x1 + 214, y1 + 104);

  // 4. events
  for (;;) {
    // Every branch that does not leave the function comes back here, so the cases below need not
    // deal with the effects a new rafter or connection kind has on the other fields.
    Prepare_Kind();
    const int event = Edit_Prop_Sheet_();
    switch (event) {
      case kEventBoltPattern:
        if (kind == kConnectionTypified_13) {
          // The result can be ignored, as a cancel leaves all five variables unchanged.
          Edit_Typified_Bolts_13(&kind, &ih_type, &side, &thickness, &position);
          slope = 0.0;
        } else {
          // The side is reset even if the general sub-sheet is then cancelled, so a later switch
          // to the typified kind starts from "unten".
          side = 0;
          // The IH type follows from position and bolts, so it is derived again only when the
          // sub-sheet was accepted.
          if (Edit_General_Bolts_13(&kind, &four, &thickness, &overhang_bottom, &c1u,
                                    &overhang_top, &c1o, &position) == 0)
            ih_type = General_Ih_Type(position, four);
        }
        break;
      case kEventColumnProfile:
      case kEventRafterProfile:
        Choose_Profile(event == kEventColumnProfile ? &column : &rafter);
        break;
      case kEventColumnName: Take_Profile(&column); break;
      case kEventRafterName: Take_Profile(&rafter); break;
      case kEventColumnWelded:
      case kEventColumnRolled: Apply_Kind(&column); break;
      case kEventRafterWelded:
      case kEventRafterRolled:
        Apply_Kind(&rafter);
        // Going back to rolled takes the plates from the named profile again, in place of
        // dimensions typed for a welded rafter.
        if (rafter.kind == kSectionRolled_13) Take_Profile(&rafter);
        break;
      case kEventHaunchHeight:
      case kEventHaunchLength:
        Apply_Haunch(rafter_rib_field, haunch_length, haunch_height, &rafter_rib);
        break;
      case kEventOk: {
        // Haunch, slope and overhangs are checked for the general kind only, because a typified
        // connection has the first two forced to 0 and stores no overhang values. The flange
        // comparison applies to both kinds.
        const bool general = kind == kConnectionGeneral_13;
        const char* refusal = nullptr;
        // Declared outside the branches because refusal may point into it and is read only after
        // the whole chain, when the message is printed.
        char overhang_message[200];
        // Equal widths are accepted: a 300 mm rafter flange fits a 300 mm column flange, but not
        // one of 280 mm.
        if (column.plates.b1 < rafter.plates.b1) {
          refusal = kFlangeRefused;
        } else if (general && (haunch_length <= kHaunchGivenLimit) !=
                                  (haunch_height <= kHaunchGivenLimit)) {
          // The two tests differ when just one dimension is given. A length of 1500 with a height
          // of 0 yields false and true and is refused; both given or both 0 passes.
          refusal = kHaunchRefused;
        } else if (general && (slope > kMaxSlope || slope < 0.0)) {
          // Both ends of the range are allowed: 0 and 7.0 degrees pass, 7.1 is refused.
          refusal = kSlopeRefused;
        } else if (general && position == kOverhangTop_13 &&
                   (overhang_top < kValueGivenLimit || c1o < kValueGivenLimit)) {
          // The overhangs are tested again here because OK can be pressed without ever opening the
          // sub-sheet, in which case its checks have not seen the values that came from the
          // record.
          snprintf(overhang_message, sizeof overhang_message, "%s%s", kTopOverhangRefused,
                   kCheckPattern);
          refusal = overhang_message;
        } else if (general && position == kOverhangBottom_13 &&
                   (overhang_bottom < kValueGivenLimit || c1u < kValueGivenLimit)) {
          snprintf(overhang_message, sizeof overhang_message, "%s%s", kBottomOverhangRefused,
                   kCheckPattern);
          refusal = overhang_message;
        }
        if (refusal != nullptr) {
          PrintMessage_(refusal);
          // This leaves the switch and not the loop, so the sheet stays open with the entries as
          // they are.
          break;
        }
        // The typified kind has two or four bolts by its type and no overhang values. When the
        // kind was switched without opening its sub-sheet, the general pattern's "unten+oben"
        // may still stand: it has no typified layout, so the position of the type and side is
        // taken, as the sub-sheet would store it.
        int store_four = four;
        // These start as the general pattern's values and are replaced below for a typified
        // connection, so both kinds share one call of Set_Geometry_13.
        double store_ob = overhang_bottom, store_c1u = c1u, store_ot = overhang_top,
               store_c1o = c1o;
        if (!general) {
          // Example: the general pattern had both overhangs and four bolts, so ih_type is 1, IH2.
          // Switching the kind in the list alone leaves the position at "unten+oben";
          // Typified_Position(1, side) turns it into kOverhangNone_13.
          if (position < kOverhangBottom_13 || position > kOverhangNone_13 ||
              position == kOverhangBoth_13)
            position = Typified_Position(ih_type, side);
          store_four = Typified_Four_Bolts(ih_type);
          store_ob = store_c1u = store_ot = store_c1o = 0.0;
        }
        // Set anew because the thickness may have been changed in a sub-sheet since the value was
        // worked out on opening.
        NT13_Plate_To_Design = thickness < kPlateToDesignLimit ? 1 : 0;
        const Corner_Plates& c = column.plates;
        const Corner_Plates& r = rafter.plates;
        // The arguments are mostly neighbouring floats, so a swapped pair compiles without
        // complaint. The column comes before the rafter, each as b1, t1, b3, t3, and the bottom
        // overhang with c1u comes before the top one with c1o. The position is passed twice.
        Set_Geometry_13(record, column.name, rafter.name, column.kind, F(c.b1), F(c.t1), F(c.b3),
                        F(c.t3), rafter.kind, F(r.b1), F(r.t1), F(r.b3), F(r.t3), F(slope),
                        stiffener, F(haunch_length), F(haunch_height), F(thickness),
                        F(rafter_rib), F(column_rib), kind, store_four, serviceability,
                        F(factor), F(store_ob), F(store_c1u), F(store_ot), F(store_c1o), ih_type,
                        position, position);
        Undefine_Prop_Sheet_();
        return 0;
      }
      case kEventCancel:
        Undefine_Prop_Sheet_();
        return 1;
      default:
        break;  // other events change nothing
    }
  }
}

// Works on a copy of the loads and returns 0 once they are written back, or 1 with the caller's
// loads unchanged.
int Edit_Loads_13(Loads_Part_13* loads) {
  Corner_Loads entered = Corner_Loads_Of_13(*loads);
  // Loads_Accepted is handed over as the test for OK, so the sign rules of the rafter moments stay
  // here while the sheet itself is run by Edit_Corner_Loads.
  if (Edit_Corner_Loads(&entered, "LOADS_013", kEventSubOk, kEventSubCancel, Loads_Accepted) != 0)
    return 1;
  // The values are split again into the two load cases: the first six belong to the min case and
  // those from index 6 on to the max case, the same split Loads_Accepted relies on.
  Set_Loads_13(loads, entered.gamma_M, entered.value, entered.value + 6);
  return 0;
}
