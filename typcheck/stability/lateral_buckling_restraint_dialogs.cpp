// Lateral-torsional buckling with rotational restraint: the main geometry sheet, the
// cross-beam sheet and the loads sheet.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/dialogs/rolled_section_chooser.h"
#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/oli/glyphs.h"
#include "common/steel/profile_file.h"
#include "common/steel/profile_names.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/stability/lateral_buckling_restraint.h"
#include "typcheck/stability/lateral_buckling_restraint_sheets.h"

namespace {

// Events of the sheets.
constexpr int kEventOk = kSheetEventOk;
constexpr int kEventCancel = kSheetEventCancel;
// These numbers are given to the buttons and fields when a sheet is built and come back from
// Edit_Prop_Sheet_ in its event loop. Within one sheet they must differ from each other and from
// the OK and cancel events; kEventMore can serve two sheets because each runs its own loop.
constexpr int kEventContinuous = 10;
constexpr int kEventCrossBeams = 11;
constexpr int kEventRolled = 12;
constexpr int kEventWelded = 13;
constexpr int kEventName = 14;
constexpr int kEventMore = 15;
constexpr int kEventChoice = 16;

// Sizes of the sheets (pixels).
constexpr int kGeometryWidth = 304, kGeometryHeight = 406;
constexpr int kCrossBeamWidth = 296, kCrossBeamHeight = 314;
constexpr int kLoadsWidth = 434, kLoadsHeight = 309;
constexpr int kRowText = kSheetRowText;
// Characters a chosen profile name is cut or padded to in the name fields.
constexpr int kChosenNameLength = 11;
// Tolerance of the end-plate height against the main beam, mm.
constexpr double kHeightTolerance = 0.01;

constexpr char kNegativeValue[] = " Unzulässiger Eingabewert! \n Alle Werte müssen positiv sein.";
constexpr char kTooHigh[] =
    " Achtung, der Querträger muss im\n Höhenbereich des Hauptträgers liegen.\n Das heißt, die "
    "Summe ao + e + au muss\n gleich der Hauptträgerhöhe sein.";
constexpr char kNegativeMKi[] = "Achtung, für MKi sind nur positive Werte zulässig!";
constexpr char kNegativeNd[] = "Achtung, für Nd sind nur positive \n Werte (Druckkräfte) zulässig!";

// The plates of a rolled profile in mm (b1, t1, b3, t3) and its height h (mm); false when the
// profile is not in the database (the outputs are then untouched).
bool Profile_Plates(const char* name, double plates[4], double* h) {
  char padded[17];
  Pad_Name_16(padded, name);
  float v[kProfileValueCount] = {};
  char code[5] = "";
  Read_Profile_Values(padded, v, code);
  // An 'E' at the start of the code marks a failed lookup. Returning before the first assignment
  // lets the caller go on with the plates and height it already had.
  if (code[0] == 'E') return false;
  // The factor 10 turns the database's cm into the mm of the sheets.
  plates[0] = 10.0 * v[kPvWidth];
  plates[1] = 10.0 * v[kPvFlangeThickness];
  // The web plate is the clear height between the flanges: a height of 20 cm with 1.1 cm flanges
  // gives 10 * (20 - 2.2) = 178 mm.
  plates[2] = 10.0 * (v[kPvHeight] - 2.0 * v[kPvFlangeThickness]);
  plates[3] = 10.0 * v[kPvWebThickness];
  *h = 10.0 * v[kPvHeight];
  return true;
}

// Asks the ring-book chooser for a rolled profile, starting at `name`; a chosen name replaces
// it, cut or blank-padded to 11 characters. Returns true when one was chosen.
bool Choose_Profile(char name[17]) {
  // The current name is parsed into a family and an index so that the chooser opens at that
  // profile; -1 is what it receives if the parser sets neither.
  int index = -1, family = -1;
  Parse_Rolled_Profile_Name(&index, &family, name);
  char chosen[kChosenProfileNameSize] = "";
  // A non-zero result means nothing was chosen, and the name must then stay as it was.
  if (Choose_Rolled_Profile(chosen, &family, &index, 0) != 0) return false;
  Pad_String(name, chosen, kChosenNameLength);
  return true;
}

// What the main sheet edits.
struct Geometry_Sheet {
  // The sheet's buttons and its list are bound to these members by address and write into them
  // while the sheet is open, so the structure has to live until Undefine_Prop_Sheet_.
  int restraint_kind, section_kind, print_choice;
  char name[17];
  double plate[4];  // b1, t1, b3, t3, mm
  double L;
  double h;  // height of the main beam, mm (for the cross-beam sheet)
  // Handles of the controls whose activity depends on the section kind; they must be filled before
  // Apply_Section_Kind runs.
  int plate_field[4], name_field, more_button;
};

// Shows the section kind: a rolled profile's plates from the database, not editable; welded
// plates editable.
void Apply_Section_Kind(Geometry_Sheet* sheet) {
  const bool rolled = sheet->section_kind == kSectionKindRolled;
  // An unknown rolled name leaves the plates and h at their last values. For welded plates the
  // height is both flanges plus the web: t1 = 10 and b3 = 180 give 200 mm.
  if (rolled) Profile_Plates(sheet->name, sheet->plate, &sheet->h);
  else sheet->h = 2.0 * sheet->plate[1] + sheet->plate[2];
  // The plate fields and the name controls are switched in opposition, 1 for active and -1 for
  // inactive, so a section is described either by its name or by its plates.
  for (int k = 0; k < 4; ++k) Change_Activity_PS_(sheet->plate_field[k], rolled ? -1 : 1);
  Change_Activity_PS_(sheet->name_field, rolled ? 1 : -1);
  Change_Activity_PS_(sheet->more_button, rolled ? 1 : -1);
}

}  // namespace

// Runs the main geometry sheet and returns 0 after OK, 1 after cancel. Section, sheeting and
// cross-beam values are edited in local copies that the sub-sheets also work on, and
// Set_Geometry_12 transfers them together on OK. The sheeting sheet additionally receives the
// record itself. The material is only read, for the modulus of the sheeting's steel.
int Edit_Geometry_12(Nachweis_Record_12* record, Material_Part* material) {
  // 1. working copies
  const Geometry_Part_12& g = record->geometry;
  Geometry_Sheet sheet{};
  sheet.restraint_kind = g.restraint_kind;
  sheet.section_kind = g.section_kind;
  // The value doubles as the index into a list of two entries, so every non-zero setting becomes
  // 1.
  sheet.print_choice = g.print_choice != 0 ? 1 : 0;
  snprintf(sheet.name, sizeof sheet.name, "%s", g.Profile_Name);
  const float plates[4] = {g.b1, g.t1, g.b3, g.t3};
  // The record holds floats while the sheet fields edit doubles; the values are narrowed again on
  // OK.
  for (int k = 0; k < 4; ++k) sheet.plate[k] = plates[k];
  sheet.L = g.L;
  // This is filled by position, so the order here must follow the members of Sheeting_Values_12; a
  // new or moved member there has to be matched here.
  Sheeting_Values_12 sheeting{g.values_source,   g.K1,           g.K2,
                              g.I_eff,           g.E_s,          g.sheet_index,
                              g.sheet_position,  g.execution_figure, g.sheet_thickness,
                              g.c_thetaA_k,      g.fastening_factor, g.restraint_table,
                              g.table_row,       g.table_column, g.sheeting_system,
                              g.total_length,    g.shear_field};
  Cross_Beam_Values_12 cross{};
  snprintf(cross.name, sizeof cross.name, "%s", g.cross_beam_name);
  // The signs are copied as stored. They become absolute only when the cross-beam sheet is opened
  // and confirmed; otherwise the same values are passed back on OK.
  cross.a = g.a;
  cross.c = g.c;
  cross.a_u = g.a_u;
  cross.b = g.b;
  cross.a_o = g.a_o;
  cross.e = g.e;
  // the sheeting sheet shows the modulus of the sheeting's steel (second entry), kN/cm²
  const double E_s = 0.1 * material->entry2.E;

  // 2. the sheet
  int x1 = 0, y1 = 0;
  Centre_Sheet_12(kGeometryWidth, kGeometryHeight, &x1, &y1);
  // The corners are inclusive, hence the -1: a width of 304 runs from x1 to x1 + 303. Everything
  // else on the sheet is placed relative to x1 and y1.
  Define_Prop_Sheet_(x1, y1, x1 + kGeometryWidth - 1, y1 + kGeometryHeight - 1, 1, 1, "GEOMETRIE", 4, 1);
  Draw_Funny_Text_to_PS_(x1 + 16, y1 + 30 + kRowText, "Aussteifung", 0, 2);
  // Both restraint buttons share sheet.restraint_kind and differ in the value they stand for.
  // Their events also open the matching sub-sheet in the loop below.
  const int continuous = Add_Alternativ_Button_to_PS_(x1 + 120, y1 + 30, kEventContinuous,
                                                      &sheet.restraint_kind, kRestraintContinuous,
                                                      &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(continuous, "kontinuierlich", _BLACK_CI, _DGREY_CI);
  const int cross_beams = Add_Alternativ_Button_to_PS_(x1 + 120, y1 + 52, kEventCrossBeams,
                                                       &sheet.restraint_kind, kRestraintCrossBeams,
                                                       &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(cross_beams, "Querträger", _BLACK_CI, _DGREY_CI);
  Draw_Funny_Line_to_PS_(x1 + 8, y1 + 76, x1 + kGeometryWidth - 9, y1 + 76, 1);

  const int rolled = Add_Alternativ_Button_to_PS_(x1 + 16, y1 + 88, kEventRolled, &sheet.section_kind,
                                                  kSectionKindRolled, &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(rolled, "PROFIL", _BLACK_CI, _DGREY_CI);
  // The field edits the 17-byte name buffer in place, so kProfileNameLength must leave room for
  // the terminator.
  sheet.name_field = Add_Text_to_PS_(x1 + 100, y1 + 86, kProfileNameLength, kEventName, sheet.name);
  Add_Aligned_Connected_Text_to_Button_of_PS_(sheet.name_field, "Profilname", _BLACK_CI, _DGREY_CI);
  sheet.more_button = Add_Single_Button_to_PS_(x1 + 272, y1 + 85, 1, kEventMore, nullptr,
                                               &_SYMBOLIC_MORE_RASTER, 0);
  Add_Aligned_Connected_Text_to_Button_of_PS_(sheet.more_button, "Profilauswahl", _BLACK_CI, _DGREY_CI);
  const int welded = Add_Alternativ_Button_to_PS_(x1 + 16, y1 + 116, kEventWelded, &sheet.section_kind,
                                                  kSectionKindWelded, &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(welded, "typisierter Querschnitt", _BLACK_CI, _DGREY_CI);

  static const char* const kPlateLabels[4] = {kLabel_b_1, kLabel_t_1, kLabel_b_3, kLabel_t_3};
  static const char* const kPlateNames[4] = {"b1", "t1", "b3", "t3"};
  for (int k = 0; k < 4; ++k) {
    // The four rows lie 26 pixels apart, at offsets 146, 172, 198 and 224. Each field is bound to
    // its plate, so values loaded from the database appear in the same fields the user types into.
    sheet.plate_field[k] = Add_Named_Float_12(x1 + 16, x1 + 50, y1 + 146 + 26 * k, kPlateLabels[k], 6,
                                              "%6.1f", &sheet.plate[k], "mm", kPlateNames[k]);
  }
  Draw_Funny_Text_to_PS_(x1 + 180, y1 + 150 + kRowText, "BEACHTE:", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 180, y1 + 166 + kRowText, "Gilt nur für", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 180, y1 + 182 + kRowText, "I,H-Profile!", 0, 2);

  Add_Named_Float_12(x1 + 16, x1 + 130, y1 + 262, "Stützweite L", 8, "%8.1f", &sheet.L, "mm",
                     "Stützweite L");
  // The position in this list is the stored print choice: 0 for the short printout, 1 for the
  // detailed one.
  static const char* const kPrintChoices[2] = {"Kurzausdruck   ", "ausf. Ausdruck "};
  Add_Named_List_12(x1 + 16, x1 + 130, y1 + 300, "Druckausgabe", 0, 16, &sheet.print_choice,
                    kPrintChoices, 2, "Druckausgabe");
  Add_Sheet_Buttons_12(x1, y1, kGeometryWidth, kGeometryHeight, "GEOMETRY_012");
  // This has to follow the creation of all fields, since it uses their handles, and it precedes
  // activation so that the sheet opens with the right fields editable.
  Apply_Section_Kind(&sheet);
  Activate_Prop_Sheet_();
  const int colours[7] = {-1, _WHITE_CI, _DGREY_CI, g_frame.blue_ci, _BLACK_CI, _RED_CI, _RED_CI};
  Set_RPC_Color_(colours);
  Draw_RPC_File_("TRMOQ011.RPC", x1 + 180, y1 + 210);

  // 3. events
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    switch (event) {
      case kEventCancel:
        Undefine_Prop_Sheet_();
        return 1;
      case kEventMore:
        // If the chooser is left without a choice, name and plates stay as they are. After a
        // choice the kind is set to rolled first, because Apply_Section_Kind reads the database
        // only for that kind.
        if (Choose_Profile(sheet.name)) {
          sheet.section_kind = kSectionKindRolled;
          Apply_Section_Kind(&sheet);
        }
        continue;
      // The bound members already hold the new state when the event arrives, so one refresh serves
      // all three. Going to welded keeps the plates last shown as a starting point; going back to
      // rolled replaces them with the database values if the profile is found.
      case kEventName:
      case kEventRolled:
      case kEventWelded:
        Apply_Section_Kind(&sheet);
        continue;
      case kEventContinuous:
        // The result of the sub-sheet is not evaluated: even if it is cancelled, the restraint
        // kind stays at the button just pressed. E_s was scaled by 0.1 because 1 kN/cm² is 10
        // N/mm², so 210000 arrives as 21000.
        Edit_Continuous_Restraint_12(&sheeting, E_s, record, record->geometry.sheet_type);
        continue;
      case kEventCrossBeams:
        // The main beam's height goes along as the limit for the connection heights entered there.
        Edit_Cross_Beam_12(&cross, sheet.h);
        continue;
      // This break leaves only the switch and so leads to the transfer below; the other cases
      // either return or go back to waiting.
      case kEventOk: break;
      default: continue;
    }

    // OK: the material dialog follows the restraint (two steels with sheeting, one otherwise)
    g_frame.current_proof_type = sheet.restraint_kind == kRestraintContinuous ? 12 : -12;
    auto f = [](double v) { return static_cast<float>(v); };
    const Sheeting_Values_12& s = sheeting;
    Geometry_Part_12& out = record->geometry;
    // The arguments are positional and their order differs from the structures: E_s comes before
    // I_eff, and a_u before b and a_o. The bracing values are not edited on this sheet and are
    // handed back from the record itself.
    Set_Geometry_12(&out, sheet.name, cross.name, sheet.section_kind, sheet.restraint_kind,
                    f(sheet.L), f(sheet.plate[0]), f(sheet.plate[1]), f(sheet.plate[2]),
                    f(sheet.plate[3]), s.sheet_index, s.sheet_position, s.execution_figure,
                    f(s.sheet_thickness), s.sheeting_system, f(s.total_length), s.shear_field,
                    f(s.c_thetaA_k), f(s.fastening_factor), f(cross.a), f(cross.c), f(cross.a_u),
                    f(cross.b), f(cross.a_o), f(cross.e), s.values_source, s.restraint_table,
                    s.table_row, s.table_column, f(s.K1), f(s.K2), f(s.E_s), f(s.I_eff),
                    out.bracing_a, out.bracing_h, out.bracing_A, sheet.print_choice);
    // Kinds above the continuous one get a text of four blanks, which replaces any text left from
    // an earlier sheeting choice.
    if (sheet.restraint_kind > kRestraintContinuous) snprintf(out.restraint_text, kRestraintTextSize, "    ");
    Undefine_Prop_Sheet_();
    return 0;
  }
}

// Edits the cross beam and its connection, with h as the main beam's height in mm. It returns 1 on
// cancel with the values untouched, and 0 once the entries have passed the checks and been written
// back.
int Edit_Cross_Beam_12(Cross_Beam_Values_12* values, double h) {
  // the fields show the absolute values
  char name[17];
  snprintf(name, sizeof name, "%s", values->name);
  double a = std::fabs(values->a), c = std::fabs(values->c);
  double a_u = std::fabs(values->a_u), b = std::fabs(values->b);
  double a_o = std::fabs(values->a_o), e = std::fabs(values->e);

  int x1 = 0, y1 = 0;
  Centre_Sheet_12(kCrossBeamWidth, kCrossBeamHeight, &x1, &y1);
  Define_Prop_Sheet_(x1, y1, x1 + kCrossBeamWidth - 1, y1 + kCrossBeamHeight - 1, 1, 1, "Querträger", 4, 1);
  Draw_Funny_Text_to_PS_(x1 + 16, y1 + 30 + kRowText, "Profil", 0, 2);
  const int name_field = Add_Text_to_PS_(x1 + 130, y1 + 30, 10, 0, name);
  Add_Aligned_Connected_Text_to_Button_of_PS_(name_field, "Profil", _BLACK_CI, _DGREY_CI);
  const int more = Add_Single_Button_to_PS_(x1 + 226, y1 + 29, 1, kEventMore, nullptr,
                                            &_SYMBOLIC_MORE_RASTER, 0);
  Add_Aligned_Connected_Text_to_Button_of_PS_(more, "Profilauswahl", _BLACK_CI, _DGREY_CI);
  Add_Named_Float_12(x1 + 16, x1 + 130, y1 + 58, "Stützweite a", 6, "%6.1f", &a, "mm", "Stützweite a");
  Add_Named_Float_12(x1 + 16, x1 + 130, y1 + 84, "Einflußbreite c", 6, "%6.1f", &c, "mm",
                     "Einflußbreite c");
  Draw_Funny_Text_to_PS_(x1 + 16, y1 + 116 + kRowText, "ANSCHLUSSGEOMETRIE", 0, 2);
  Add_Named_Float_12(x1 + 16, x1 + 46, y1 + 140, "b ", 6, "%6.1f", &b, "mm", "b");
  Add_Named_Float_12(x1 + 16, x1 + 46, y1 + 166, "a╬\\o╬r", 6, "%6.1f", &a_o, "mm", "ao");
  Add_Named_Float_12(x1 + 16, x1 + 46, y1 + 192, "e ", 6, "%6.1f", &e, "mm", "e");
  Add_Named_Float_12(x1 + 16, x1 + 46, y1 + 218, "a╬\\u╬r", 6, "%6.1f", &a_u, "mm", "au");
  Add_Sheet_Buttons_12(x1, y1, kCrossBeamWidth, kCrossBeamHeight, "GEOMETRY_012QT");
  Activate_Prop_Sheet_();
  Draw_RPC_File_("TRMOH312.RPC", x1 + 150, y1 + 120);

  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
    if (event == kEventMore) {
      // Only the name matters here and no plates are looked up, so the result needs no branch:
      // without a choice the name is unchanged.
      Choose_Profile(name);
      continue;
    }
    if (event != kEventOk) continue;
    // Only the connection dimensions are refused when negative. The span a and the width c are not
    // tested but lose their sign when stored, so -500 becomes 500.
    if (b < 0.0 || a_o < 0.0 || e < 0.0 || a_u < 0.0) {
      PrintMessage_(kNegativeValue);
      continue;
    }
    // The three heights may exceed h by no more than the tolerance, which absorbs rounding from
    // the float values. With h = 200, 30 + 150 + 20 leaves 0 and passes, while 31 + 150 + 20
    // leaves -1 and is refused. After a refusal the sheet stays open with the entries intact.
    if (h - a_u - a_o - e < -kHeightTolerance) {
      PrintMessage_(kTooHigh);
      continue;
    }
    Pad_Name_16(values->name, name);
    values->a = std::fabs(a);
    values->c = std::fabs(c);
    values->a_u = std::fabs(a_u);
    values->b = std::fabs(b);
    values->a_o = std::fabs(a_o);
    values->e = std::fabs(e);
    Undefine_Prop_Sheet_();
    return 0;
  }
}

namespace {

// Moments of the loads sheet in the order M_A,d, M_m,d, M_B,d.
constexpr int kMomentCount = 3;

// Which moments a coefficient choice asks for (bit 0 M_A,d, bit 1 M_m,d, bit 2 M_B,d).
int Asked_Moments(int choice) {
  // The fixed coefficients 1.0, 1.12 and 1.35 need only the moment in the span, which gives mask
  // 2. Choice 4 works with the ratio psi of the end moments, so it asks for both ends, mask 5. Any
  // other choice asks for all three, mask 7.
  if (choice >= 1 && choice <= 3) return 1 << 1;
  if (choice == 4) return 1 << 0 | 1 << 2;
  return 0x7;
}

// The moment fields and the values a choice sets aside.
struct Moment_Fields {
  // The sheet fields are bound to shown, so changing it changes what the field holds. An entry of
  // kept counts only while its field is inactive.
  double shown[kMomentCount];
  double kept[kMomentCount];
  bool active[kMomentCount];
  int field[kMomentCount];
};

// Switches the moment fields to the choice: a field that goes inactive keeps its value aside and
// shows 0; one that comes back shows its kept value.
void Apply_Choice(Moment_Fields* m, int choice) {
  const int asked = Asked_Moments(choice);
  for (int k = 0; k < kMomentCount; ++k) {
    const bool active = (asked >> k & 1) != 0;
    // Values move only when a field changes state, so repeating a choice cannot overwrite a kept
    // value with the 0 on display. With M_m,d = 50, going from choice 0 to 4 keeps 50 and shows 0;
    // going back to 0 shows 50 again.
    if (m->active[k] && !active) {
      m->kept[k] = m->shown[k];
      m->shown[k] = 0.0;
    } else if (!m->active[k] && active) {
      m->shown[k] = m->kept[k];
    }
    // The state is updated last because both tests above compare against the previous one.
    m->active[k] = active;
    Change_Activity_PS_(m->field[k], active ? 1 : -1);
  }
}

// The picture of the moment diagram of a choice.
void Draw_Moment_Picture(int x1, int y1, int choice) {
  static const char* const kPictures[kMomentChoiceCount] = {"KRV012L1.bmp", "KRV012L2.bmp", "KRV012L3.bmp",
                                                            "KRV012L4.bmp", "KRV012L5.bmp"};
  // An index outside the table falls back to the first picture, so the array is not read past its
  // ends.
  const int k = choice >= 0 && choice < kMomentChoiceCount ? choice : 0;
  pxDrawPartialTransparentDIB_(kPictures[k], x1 + 250, y1 + 40, x1 + 420, y1 + 120, 0, 192, 192, 192);
}

}  // namespace

// Runs the loads sheet on local copies and returns 1 on cancel with the loads unchanged, or 0
// after Set_Loads_12 has taken the values over. The moment choice steers which moment fields are
// active and which picture is shown.
int Edit_Loads_12(Loads_Part_12* loads) {
  Moment_Fields m{};
  m.shown[0] = loads->M_A_d;
  m.shown[1] = loads->M_m_d;
  m.shown[2] = loads->M_B_d;
  // All fields must count as active before the first Apply_Choice, so that it sets aside the
  // loaded moments the choice does not ask for. Starting from inactive, it would replace the asked
  // moments with the still empty kept values.
  for (bool& active : m.active) active = true;
  double M_Ki_k = loads->M_Ki_k, N_d = loads->N_d, z_p = loads->z_p, gamma_M = loads->gamma_M;
  // The choice indexes the list and the pictures, so a stored value out of range is taken as 0.
  int choice = loads->moment_choice >= 0 && loads->moment_choice < kMomentChoiceCount ? loads->moment_choice : 0;

  int x1 = 0, y1 = 0;
  Centre_Sheet_12(kLoadsWidth, kLoadsHeight, &x1, &y1);
  Define_Prop_Sheet_(x1, y1, x1 + kLoadsWidth - 1, y1 + kLoadsHeight - 1, 1, 1, "BELASTUNG", 4, 1);
  Draw_Funny_Text_to_PS_(x1 + 16, y1 + 28 + kRowText, "BIEGEMOMENTE", 0, 2);
  static const char* const kMomentLabels[kMomentCount] = {"M╬\\A,d╬r", "M╬\\m,d╬r", "M╬\\B,d╬r"};
  static const char* const kMomentNames[kMomentCount] = {"MAd", "Mmd", "MBd"};
  for (int k = 0; k < kMomentCount; ++k) {
    m.field[k] = Add_Named_Float_12(x1 + 16, x1 + 70, y1 + 50 + 24 * k, kMomentLabels[k], 8, "%8.2f",
                                    &m.shown[k], "kNm", kMomentNames[k]);
  }
  const int mki = Add_Named_Float_12(x1 + 16, x1 + 70, y1 + 128, "M╬\\Ki,k╬r", 8, "%8.2f", &M_Ki_k,
                                     "kNm", "MKik");
  Set_Float_Button_Color_(mki, _DGREY_CI);

  char label[48];
  snprintf(label, sizeof label, "%s(T.2 Tab.10)", kGlyphZeta);
  Draw_Funny_Text_to_PS_(x1 + 250, y1 + 136 + kRowText, "MOMENTENBEIWERT", 0, 2);
  Draw_Special_Text_to_PS_(x1 + 250, y1 + 152 + kRowText, label, 0, 2);
  // The order of these entries is shared with Asked_Moments and with the pictures in
  // Draw_Moment_Picture; a new or moved entry has to be carried through all three.
  static const char* const kChoices[kMomentChoiceCount] = {"nach KINDMANN  ", "1.0  (konstant)",
                                                           "1.12 (Parabel) ", "1.35 (Dreieck) ",
                                                           "1.77-0.77*psi  "};
  Add_Named_List_12(x1 + 250, x1 + 250, y1 + 172, nullptr, kEventChoice, 16, &choice, kChoices,
                    kMomentChoiceCount, "Momentenbeiwert");

  Draw_Funny_Text_to_PS_(x1 + 16, y1 + 160 + kRowText, "NORMALKRAFT", 0, 2);
  Add_Named_Float_12(x1 + 16, x1 + 70, y1 + 180, "N╬\\d╬r", 8, "%8.2f", &N_d, "kN", "Nd");
  Draw_Funny_Text_to_PS_(x1 + 16, y1 + 208 + kRowText, "LASTANGRIFFSHÖHE DER QUERLASTEN", 0, 2);
  Add_Named_Float_12(x1 + 16, x1 + 70, y1 + 228, "zp", 6, "%6.2f", &z_p, "mm", "zp");
  Draw_Funny_Text_to_PS_(x1 + 250, y1 + 208 + kRowText, "MATERIALSICHERHEIT", 0, 2);
  Add_Named_Float_12(x1 + 250, x1 + 300, y1 + 228, kLabel_gamma_M, 5, "%5.2f", &gamma_M, nullptr,
                     "gammaM");
  const int cancel = Add_Sheet_Buttons_12(x1, y1, kLoadsWidth, kLoadsHeight, "LOADS_012");
  // The moment fields must exist by now, as their handles are used to switch them.
  Apply_Choice(&m, choice);
  Set_Prop_Sheet_Edit_Float_Auto_Mode_(1);
  Move_Mouse_Cursor_to_Button_of_PS_(cancel);
  Activate_Prop_Sheet_();
  // The area reaches 2 pixels beyond the picture on each side, 248 to 422 around 250 to 420
  // across, and is drawn first so that the picture lies on top of it.
  Draw_Funny_Area_to_PS_(4, x1 + 248, y1 + 38, x1 + 422, y1 + 122, 1);
  Draw_Moment_Picture(x1, y1, choice);

  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
    if (event == kEventChoice) {
      // The list has already written the new index into choice, so fields and picture only need to
      // follow it.
      Apply_Choice(&m, choice);
      Draw_Moment_Picture(x1, y1, choice);
      continue;
    }
    if (event != kEventOk) continue;
    // Zero passes both this test and the next one. The bending moments and z_p are accepted with
    // either sign.
    if (M_Ki_k < 0.0) {
      PrintMessage_(kNegativeMKi);
      continue;
    }
    if (N_d < 0.0) {
      PrintMessage_(kNegativeNd);
      continue;
    }
    // the moments the choice does not ask for are none
    for (int k = 0; k < kMomentCount; ++k) {
      // Values set aside by a choice last only as long as the sheet: after OK the record receives
      // 0 for them, and reopening the sheet does not bring them back.
      if (!m.active[k]) m.shown[k] = 0.0;
    }
    auto f = [](double v) { return static_cast<float>(v); };
    // The order is positional and unlike that of the sheet: gamma_M comes first, z_p follows
    // M_Ki_k, and N_d stands last after the choice.
    Set_Loads_12(loads, f(gamma_M), f(m.shown[0]), f(m.shown[1]), f(m.shown[2]), f(M_Ki_k), f(z_p),
                 choice, f(N_d));
    Undefine_Prop_Sheet_();
    return 0;
  }
}
