// Lateral-torsional buckling with uniaxial bending: the geometry and the loads sheets.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/oli/glyphs.h"
#include "common/steel/profile_file.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/stability/lateral_buckling_uniaxial.h"
#include "typcheck/stability/member_section.h"
#include "typcheck/stability/member_section_sheet.h"
#include "typcheck/stability/typified_sections.h"

namespace {

// Events of the geometry sheet.
constexpr int kEventManager = 1;
constexpr int kEventGeometryOk = 2;
constexpr int kEventGeometryCancel = 4;
constexpr int kEventPlate = 5;
constexpr int kEventBeta0 = 6;
constexpr int kEventBetaZ = 7;
constexpr int kEventBetaY = 8;
constexpr int kEventRolled = 10;
constexpr int kEventName = 25;
constexpr int kEventSupports = 50;
// Events of the loads sheet.
constexpr int kEventLoadsOk = 1;
constexpr int kEventLoadsCancel = 3;
constexpr int kEventChoice = 8;

// Sizes of the sheets (pixels).
constexpr int kGeometryWidth = 434, kGeometryHeight = 461;
constexpr int kLoadsWidth = 596, kLoadsHeight = 373;
constexpr int kRowText = 13;

constexpr double kLowerLimit = 0.4999, kBeta0UpperLimit = 1.0001, kUnitFactorTolerance = 0.01;
// A section deeper than this times its narrower flange is warned of.
constexpr double kHeightRatio = 4.75;
// Member exponents: of rolled sections, of T sections, the largest of welded I, channels and
// tubes, and of a section with practically one flange.
constexpr double kExponentRolled = 2.5, kExponentT = 1.5, kExponentWelded = 2.0;
constexpr double kFlangeRatio = 5.0;

constexpr char kProfileRefused[] = "Profil hier nicht zugelassen!";
constexpr char kReplacementName[] = "I100";
constexpr char kSupportsZ[] = "Zwischenstützungen nz sind nur sinnvoll für Knicklängenbeiwert = 1 !";
constexpr char kSupportsY[] = "Zwischenstützungen ny sind nur sinnvoll für Knicklängenbeiwert = 1 !";

// The section buttons: the rolled one, then the five typified, with their event ids.
constexpr struct {
  int type, event;
  const char* name;
} kSectionButtons[6] = {{kSectionRolled, kEventRolled, "PROFIL"},
                        {kSectionWeldedI, 22, "I-Querschnitt"},
                        {kSectionWeldedT, 21, "T-Querschnitt"},
                        {kSectionWeldedChannel, 20, "U-Querschnitt"},
                        {kSectionRoundTube, 18, "Rohr"},
                        {kSectionRectangularTube, 19, "Rechteckrohr"}};

// What the geometry sheet edits, and the handles whose activity follows the section type.
struct Geometry_Sheet {
  int type;
  char name[kProfileNameLength + 1];
  double n;
  double plate[kMemberPlateCount];
  int plate_field[kMemberPlateCount];
  int name_field;
  int manager_button;
  int n_field;
  int picture_x, picture_y;
  int label_x, label_y;  // where the label of the first plate field stands
};

// The shape of a name as this sheet takes it: an angle is refused like an unknown family.
int Sheet_Shape(const char* name) {
  int shape = kShapeNotAllowed;
  Get_Profile_Shape(name, &shape);
  return shape == kShapeAngle ? kShapeNotAllowed : shape;
}

// The plates a section type does not have are cleared; a rectangular tube without dimensions
// starts as 100 x 100 x 10 mm.
void Normalise_Plates(Geometry_Sheet* sheet) {
  double* p = sheet->plate;
  switch (sheet->type) {
    case kSectionWeldedT:
    case kSectionWeldedChannel: p[kPlateB2] = p[kPlateT2] = 0.0; break;
    case kSectionRoundTube: p[kPlateB2] = p[kPlateB3] = p[kPlateT2] = p[kPlateT3] = 0.0; break;
    case kSectionRectangularTube:
      p[kPlateB3] = p[kPlateT2] = p[kPlateT3] = 0.0;
      if (p[kPlateB1] < 0.001) p[kPlateB1] = 100.0;
      if (p[kPlateB2] < 0.001) p[kPlateB2] = p[kPlateB1];
      if (p[kPlateT1] < 0.001) p[kPlateT1] = 10.0;
      break;
    default: break;
  }
}

// Switches the plates, their activity and labels, the profile items and the picture to the
// sheet's section type.
void Apply_Type(Geometry_Sheet* sheet) {
  const bool rolled = sheet->type == kSectionRolled;
  int shape = sheet->type;
  if (rolled) {
    Member_Profile_Plates(sheet->name, sheet->plate, &shape);
    if (shape == kShapeAngle) shape = kShapeNotAllowed;
  }
  Normalise_Plates(sheet);
  const int active = Member_Active_Plates(sheet->type);
  for (int k = 0; k < kMemberPlateCount; ++k) {
    Change_Activity_PS_(sheet->plate_field[k], (active >> k & 1) != 0 ? 1 : -1);
  }
  Show_Member_Plate_Labels(sheet->type, sheet->plate_field, sheet->label_x, sheet->label_y);
  Change_Activity_PS_(sheet->name_field, rolled ? 1 : 0);
  Change_Activity_PS_(sheet->manager_button, rolled ? 1 : 0);
  const int colours[7] = {-1, _WHITE_CI, _DGREY_CI, g_frame.blue_ci, _BLACK_CI, _RED_CI, _RED_CI};
  Set_RPC_Color_(colours);
  Draw_RPC_File_(Member_Section_Picture(sheet->type, shape), sheet->picture_x, sheet->picture_y);
}

// A section with practically one flange: its exponent is at most 1.5.
void Limit_Exponent_Of_Flanges(Geometry_Sheet* sheet) {
  const double b1 = sheet->plate[kPlateB1], b2 = sheet->plate[kPlateB2];
  if ((b1 > kFlangeRatio * b2 || b2 > kFlangeRatio * b1) && sheet->n > kExponentT) sheet->n = kExponentT;
}

// A rolled profile chosen: its plates shown, the exponent of rolled sections (T sections 1.5).
void Take_Rolled(Geometry_Sheet* sheet) {
  sheet->type = kSectionRolled;
  Apply_Type(sheet);
  sheet->n = Sheet_Shape(sheet->name) == kShapeT ? kExponentT : kExponentRolled;
}

// A name without its padding, for a message.
const char* Bare_Name(const char* name) {
  static char bare[kProfileNameLength + 1];
  snprintf(bare, sizeof bare, "%s", name);
  for (size_t k = strlen(bare); k > 0 && bare[k - 1] == ' '; --k) bare[k - 1] = '\0';
  return bare;
}

// The message of a factor below its lower limit.
void Show_Factor_Refused(const char* axis) {
  char text[160];
  snprintf(text, sizeof text, "Unzulässiger Eingabewert für %s%s\n Wertebereich: 0.5 <= %s%s <= 1.0",
           kGlyphBeta, axis, kGlyphBeta, axis);
  PrintMessage_(text);
}

// A field with its label to the left and, when given, the unit to the right.
int Add_Labelled_Float(int x, int y, int label_x, const char* label, int width, const char* format,
                       int id, double* value, const char* unit, const char* name) {
  Draw_Special_Text_to_PS_(label_x, y + kRowText, label, 0, 2);
  const int field = Add_Float_to_PS_(x, y, width, format, 1, id, value);
  Add_Aligned_Connected_Text_to_Button_of_PS_(field, name, _BLACK_CI, _DGREY_CI);
  if (unit != nullptr) Draw_Funny_Text_to_PS_(x + 10 * width + 8, y + kRowText, unit, 0, 2);
  return field;
}

// OK of the geometry sheet: the first value refused shows its box; true when all pass. The
// h/b warning does not refuse.
bool Geometry_Accepted(const Geometry_Sheet& sheet, double beta_y, double beta_z, double beta_0,
                       double n_y, double n_z) {
  if (!(beta_0 >= kLowerLimit && beta_0 <= kBeta0UpperLimit)) {
    char text[160];
    snprintf(text, sizeof text, "Unzulässiger Eingabewert für %s0\n Wertebereich: 0.5 <= %s0 <= 1.0", kGlyphBeta,
             kGlyphBeta);
    PrintMessage_(text);
    return false;
  }
  if (!(beta_y >= kLowerLimit)) {
    Show_Factor_Refused("y");
    return false;
  }
  if (!(beta_z >= kLowerLimit)) {
    Show_Factor_Refused("z");
    return false;
  }
  // the warning needs a flange width to compare with: not for tubes, T sections and channels
  const double* p = sheet.plate;
  const double narrower = std::min(p[kPlateB1], p[kPlateB2]);
  if (narrower > 0.0 && (p[kPlateB3] + p[kPlateT1] + p[kPlateT2]) / narrower > kHeightRatio) {
    PrintMessage_("Die Trägerhöhe ist zu groß im Verhältnis zur Trägerbreite\n h/b sollte <= 4.75 sein!");
  }
  if (n_y < 0.0) {
    PrintMessage_("Unzulässiger Eingabewert für ny");
    return false;
  }
  if (n_z < 0.0) {
    PrintMessage_("Unzulässiger Eingabewert für nz");
    return false;
  }
  if (std::fabs(beta_z - 1.0) > kUnitFactorTolerance && Member_Support_Count(n_z) > 0) {
    PrintMessage_(kSupportsZ);
    return false;
  }
  if (std::fabs(beta_y - 1.0) > kUnitFactorTolerance && Member_Support_Count(n_y) > 0) {
    PrintMessage_(kSupportsY);
    return false;
  }
  return true;
}

}  // namespace

int Edit_Geometry_8(Nachweis_Record_8* record) {
  // 1. the fields start with the record
  const Geometry_Part_8& g = record->geometry;
  Geometry_Sheet sheet{};
  Start_Member_Sheet(g, &sheet.type, sheet.name, sheet.plate);
  sheet.n = g.n;
  double L = g.L, beta_y = g.beta_y, beta_z = g.beta_z, beta_0 = g.beta_0;
  double n_y = g.n_y, n_z = g.n_z;

  // the sheet, centred on the screen
  const int x1 = _NPIXEL_X / 2 - kGeometryWidth / 2;
  const int y1 = _NPIXEL_Y / 2 - kGeometryHeight / 2;
  Define_Prop_Sheet_(x1, y1, x1 + kGeometryWidth - 1, y1 + kGeometryHeight - 1, 1, 1, "GEOMETRIE", 35, 1);
  Add_Labelled_Float(x1 + 180, y1 + 30, x1 + 16, "Stablänge L", 8, "%8.1f", 0, &L, "mm", "Stablänge L");
  const int factor_events[3] = {kEventBetaY, kEventBetaZ, kEventBeta0};
  Add_Member_Factor_Fields(x1 + 180, x1 + 16, y1 + 58, factor_events, &beta_y, &beta_z, &beta_0);
  Add_Member_Support_Fields(x1 + 16, x1 + 180, y1 + 146, kEventSupports, &n_y, &n_z);

  // section buttons: the rolled profile over its name, the five typified sections in two rows
  // of three and two, each with room for its name
  Draw_Funny_Text_to_PS_(x1 + 16, y1 + 190, "TYPISIERTE QUERSCHNITTE", 0, 2);
  for (int k = 0; k < 6; ++k) {
    const int x = k == 0 ? x1 + 16 : x1 + 16 + 92 * ((k - 1) % 3);
    const int y = k == 0 ? y1 + 262 : y1 + 200 + 24 * ((k - 1) / 3);
    const int button = Add_Alternativ_Button_to_PS_(x, y, kSectionButtons[k].event, &sheet.type,
                                                    kSectionButtons[k].type, &_RADIO_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS_(button, kSectionButtons[k].name, _BLACK_CI, _DGREY_CI);
  }
  Add_Member_Profile_Fields(x1 + 40, y1 + 284, kEventName, kEventManager, sheet.name, &sheet.name_field,
                            &sheet.manager_button);

  // the member exponent
  Draw_Funny_Text_to_PS_(x1 + 16, y1 + 326, "Bei-", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 16, y1 + 326 + kRowText, "wert n", 0, 2);
  sheet.n_field = Add_Float_to_PS_(x1 + 80, y1 + 326, 4, "%4.2f", 1, 0, &sheet.n);
  Add_Aligned_Connected_Text_to_Button_of_PS_(sheet.n_field, "Beiwert n", _BLACK_CI, _DGREY_CI);

  // plates, top to bottom b1, b2, b3, t1, t2, t3 (labels follow the section type)
  sheet.label_x = x1 + 290;
  sheet.label_y = y1 + 190 + kRowText;
  Add_Member_Plate_Fields(x1 + 318, x1 + 386, y1 + 190, kEventPlate, sheet.plate, sheet.plate_field);
  sheet.picture_x = x1 + 290;
  sheet.picture_y = y1 + 340;

  Add_Member_Sheet_Buttons(x1 + 20, x1 + 190, x1 + kGeometryWidth - 60, y1 + kGeometryHeight - 30,
                           kEventGeometryCancel, kEventGeometryOk, "GEOMETRY_008");
  Apply_Type(&sheet);
  Activate_Prop_Sheet_();
  Draw_RPC_File_("bdk.bmp", x1 + 318, y1 + 30);
  Apply_Type(&sheet);

  // 3. events
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    // 2. a welded I with practically one flange takes an exponent of at most 1.5
    if (sheet.type == kSectionWeldedI) Limit_Exponent_Of_Flanges(&sheet);
    Change_Activity_PS_(sheet.n_field, 1);

    if (event == kEventGeometryCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
    if (event == kEventRolled) {
      if (Sheet_Shape(sheet.name) == kShapeNotAllowed) PrintMessage_(kProfileRefused);
      Take_Rolled(&sheet);
      continue;
    }
    if (event == kEventManager) {
      char chosen[kProfileNameLength + 1] = "";
      if (!Choose_Member_Profile(chosen)) continue;
      if (Sheet_Shape(chosen) == kShapeNotAllowed) PrintMessage_(kProfileRefused);  // the old name stays
      else Pad_Name_16(sheet.name, chosen);
      Take_Rolled(&sheet);
      continue;
    }
    if (event == kEventName) {
      // a refused or unknown typed name gives way to the smallest I profile
      char text[96];
      double plate[kMemberPlateCount];
      int shape = kShapeNotAllowed;
      if (Sheet_Shape(sheet.name) == kShapeNotAllowed) {
        snprintf(text, sizeof text, "Gewähltes Profil      %s ist hier nicht zugelassen!", Bare_Name(sheet.name));
        PrintMessage_(text);
        Pad_Name_16(sheet.name, kReplacementName);
      } else if (Member_Profile_Plates(sheet.name, plate, &shape) == kMemberProfileUnknown) {
        snprintf(text, sizeof text, "Unzulässige Profilbezeichnung %s ", Bare_Name(sheet.name));
        PrintMessage_(text);
        Pad_Name_16(sheet.name, kReplacementName);
      }
      Apply_Type(&sheet);
      continue;
    }
    bool section_button = false;
    for (int k = 1; k < 6; ++k) section_button = section_button || event == kSectionButtons[k].event;
    if (section_button) {
      Apply_Type(&sheet);
      const double largest = sheet.type == kSectionWeldedT ? kExponentT : kExponentWelded;
      sheet.n = std::min(sheet.n, largest);
      if (sheet.type == kSectionWeldedI) Limit_Exponent_Of_Flanges(&sheet);
      continue;
    }
    if (event == kEventPlate) {
      Limit_Exponent_Of_Flanges(&sheet);
      continue;
    }
    if (event != kEventGeometryOk) continue;

    // OK: the factors, the height warning and the intermediate supports
    if (!Geometry_Accepted(sheet, beta_y, beta_z, beta_0, n_y, n_z)) continue;
    auto f = [](double v) { return static_cast<float>(v); };
    const double* p = sheet.plate;
    Set_Geometry_8(&record->geometry, sheet.name, sheet.type, f(sheet.n), f(L), f(beta_y), f(beta_z),
                   f(beta_0), Member_Support_Count(n_y), Member_Support_Count(n_z), f(p[kPlateB1]), f(p[kPlateT1]),
                   f(p[kPlateB2]), f(p[kPlateT2]), f(p[kPlateB3]), f(p[kPlateT3]));
    Undefine_Prop_Sheet_();
    return 0;
  }
}

namespace {

// The moment fields of the loads sheet, whose activity follows the choice.
struct Moment_Fields {
  int M_1, M_Q, M_2, M_1_II, M_Q_II, M_2_II;
};

// The pictures of the moment shapes by choice.
constexpr const char* kShapePictures[kZetaChoiceCount] = {"KRV008L2.bmp", "KRV008L3.bmp", "KRV008L4.bmp",
                                                          "KRV008L5.bmp", "KRV008L1.bmp"};

// The picture and the editable moments of a choice: the simple shapes (0, 1, 2) take only the
// middle moment, end moments (3) only the ends, a general shape (4) all three.
void Apply_Choice(const Moment_Fields& fields, int choice, int picture_x, int picture_y) {
  const bool ends = choice == kZetaEndMoments || choice == kZetaGeneral;
  const bool middle = choice != kZetaEndMoments;
  for (int field : {fields.M_1, fields.M_2, fields.M_1_II, fields.M_2_II}) Change_Activity_PS_(field, ends ? 1 : 0);
  for (int field : {fields.M_Q, fields.M_Q_II}) Change_Activity_PS_(field, middle ? 1 : 0);
  if (choice >= 0 && choice < kZetaChoiceCount) {
    pxDrawPartialTransparentDIB_(kShapePictures[choice], picture_x, picture_y, picture_x + 120, picture_y + 60, 0,
                                 192, 192, 192);
  }
}

}  // namespace

int Edit_Loads_8(Loads_Part_8* loads) {
  // 1. local copies of all values
  const Loads_Part_8& l = *loads;
  double N_d = l.N_d, V_1 = l.V_1_d, M_1 = l.M_1_d, V_Q = l.V_Q_d, M_Q = l.M_Q_d, V_2 = l.V_2_d,
         M_2 = l.M_2_d;
  double N_II = l.N_d_II, M_1_II = l.M_1_d_II, M_2_II = l.M_2_d_II, M_Q_II = l.M_Q_d_II;
  double M_Ki_k = l.M_Ki_k, z_p = l.z_p, gamma_M = l.gamma_M;
  int choice = l.choice;

  const int x1 = _NPIXEL_X / 2 - kLoadsWidth / 2;
  const int y1 = _NPIXEL_Y / 2 - kLoadsHeight / 2;
  Define_Prop_Sheet_(x1, y1, x1 + kLoadsWidth - 1, y1 + kLoadsHeight - 1, 1, 1, "BELASTUNG", 18, 1);
  pxDrawPartialTransparentDIB_("Krvq001.bmp", x1 + 10, y1 + 30, x1 + 150, y1 + 170, 0, 192, 192, 192);

  // first order: shear forces, axial force, moments, the given ideal moment
  const int xa = x1 + 170;
  Draw_Funny_Text_to_PS_(xa, y1 + 36, "QUERKRÄFTE", 0, 2);
  Add_Labelled_Float(xa + 50, y1 + 44, xa, "V╬\\1,d╬r", 8, "%8.2f", 0, &V_1, "kN", "V1,d");
  Add_Labelled_Float(xa + 50, y1 + 68, xa, "V╬\\Q,d╬r", 8, "%8.2f", 0, &V_Q, "kN", "VQ,d");
  Add_Labelled_Float(xa + 50, y1 + 92, xa, "V╬\\2,d╬r", 8, "%8.2f", 0, &V_2, "kN", "V2,d");
  Add_Labelled_Float(xa + 50, y1 + 124, xa, kLabel_N_d, 8, "%8.2f", 0, &N_d, "kN", "Nd");
  Draw_Funny_Text_to_PS_(xa, y1 + 168, "MOMENTE", 0, 2);
  Moment_Fields fields{};
  fields.M_1 = Add_Labelled_Float(xa + 50, y1 + 176, xa, "M╬\\1,d╬r", 8, "%8.2f", 0, &M_1, "kNm", "M1,d");
  fields.M_Q = Add_Labelled_Float(xa + 50, y1 + 200, xa, "M╬\\Q,d╬r", 8, "%8.2f", 0, &M_Q, "kNm", "MQ,d");
  fields.M_2 = Add_Labelled_Float(xa + 50, y1 + 224, xa, "M╬\\2,d╬r", 8, "%8.2f", 0, &M_2, "kNm", "M2,d");
  const int M_Ki_field = Add_Labelled_Float(xa + 50, y1 + 256, xa, "M╬\\Ki,k╬r", 8, "%8.2f", 0, &M_Ki_k, "kNm", "MKi,k");
  Set_Float_Button_Color_(M_Ki_field, _DGREY_CI);

  // second order for the lateral-torsional buckling check
  const int xb = x1 + 380;
  Draw_Funny_Text_to_PS_(xb, y1 + 36, "SCHNITTGRÖSSEN NACH", 0, 2);
  Draw_Funny_Text_to_PS_(xb, y1 + 50, "THEORIE II. ORDNUNG FÜR DEN", 0, 2);
  Draw_Funny_Text_to_PS_(xb, y1 + 64, "BIEGEDRILLKNICK-NACHWEIS", 0, 2);
  Add_Labelled_Float(xb + 50, y1 + 76, xb, kLabel_N_d, 7, "%7.2f", 0, &N_II, "kN", "Nd II");
  fields.M_1_II = Add_Labelled_Float(xb + 50, y1 + 100, xb, "M╬\\1,d╬r", 7, "%7.2f", 0, &M_1_II, "kNm", "M1,d II");
  fields.M_Q_II = Add_Labelled_Float(xb + 50, y1 + 124, xb, "M╬\\Q,d╬r", 7, "%7.2f", 0, &M_Q_II, "kNm", "MQ,d II");
  fields.M_2_II = Add_Labelled_Float(xb + 50, y1 + 148, xb, "M╬\\2,d╬r", 7, "%7.2f", 0, &M_2_II, "kNm", "M2,d II");

  // the moment coefficient with the picture of its shape
  Draw_Funny_Text_to_PS_(x1 + 16, y1 + 200, "MOMENTENBEIWERT", 0, 2);
  char label[48];
  snprintf(label, sizeof label, "%s (T.2 Tab.10)", kGlyphZeta);
  Draw_Special_Text_to_PS_(x1 + 16, y1 + 214, label, 0, 2);
  const int list = Add_Stringlist_to_PS_(x1 + 16, y1 + 222, 1, kEventChoice, 15, 5, kZetaChoiceCount, &choice);
  Add_Aligned_Connected_Text_to_Button_of_PS_(list, "Momentenbeiwert", _BLACK_CI, _DGREY_CI);
  for (const char* entry : {"1.0  (konstant)", "1.12 (Parabel) ", "1.35 (Dreieck) ", "1.77-0.77*psi  ", "ALLG./KINDMANN "})
    Fill_Stringlist_of_PS_(list, _BLACK_CI, entry);
  const int picture_x = xb, picture_y = y1 + 180;

  // load height and safety factor
  Draw_Funny_Text_to_PS_(xb, y1 + 256, "ANGRIFFSPUNKT QUERLASTEN", 0, 2);
  snprintf(label, sizeof label, " %s", "z╬\\p╬r");
  Add_Labelled_Float(xb + 50, y1 + 264, xb, label, 6, "%6.1f", 0, &z_p, "mm", "zp");
  Draw_Funny_Text_to_PS_(xb, y1 + 296, "MATERIALSICHERHEIT", 0, 2);
  Add_Labelled_Float(xb + 50, y1 + 304, xb, kLabel_gamma_M, 5, "%5.2f", 0, &gamma_M, nullptr, "gammaM");

  Add_Member_Sheet_Buttons(x1 + 20, x1 + 280, x1 + kLoadsWidth - 60, y1 + kLoadsHeight - 30, kEventLoadsCancel,
                           kEventLoadsOk, "LOADS_008");
  Apply_Choice(fields, choice, picture_x, picture_y);
  Activate_Prop_Sheet_();
  Apply_Choice(fields, choice, picture_x, picture_y);

  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventChoice) {
      // 2. all moments editable again, then those of the new choice
      for (int field : {fields.M_1, fields.M_Q, fields.M_2, fields.M_1_II, fields.M_Q_II, fields.M_2_II})
        Change_Activity_PS_(field, 1);
      Apply_Choice(fields, choice, picture_x, picture_y);
      continue;
    }
    if (event == kEventLoadsCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
    if (event != kEventLoadsOk) continue;

    // 3. OK: no zero axial force; second order from first order when never given; the moments
    //    of the chosen shape
    if (N_d == 0.0) N_d = 0.001;
    if (N_II == 0.0) N_II = 0.001;
    if (M_1_II == 0.0 && M_Q_II == 0.0 && M_2_II == 0.0) {
      N_II = N_d;
      M_1_II = M_1;
      M_Q_II = M_Q;
      M_2_II = M_2;
    }
    if (choice == kZetaConstant) {
      M_1 = M_2 = M_Q;
      M_1_II = M_2_II = M_Q_II;
    } else if (choice == kZetaParabola || choice == kZetaTriangle) {
      M_1 = M_2 = M_1_II = M_2_II = 0.0;
    } else if (choice == kZetaEndMoments) {
      M_Q = (M_1 + M_2) * 0.5;
      M_Q_II = (M_1_II + M_2_II) * 0.5;
    }
    auto f = [](double v) { return static_cast<float>(v); };
    Set_Loads_8(loads, f(N_d), f(V_1), f(M_1), f(V_Q), f(M_Q), f(V_2), f(M_2), f(N_II), f(M_1_II), f(M_2_II),
                f(M_Q_II), f(M_Ki_k), f(z_p), f(gamma_M), choice, l.spare[0], l.spare[1]);
    Undefine_Prop_Sheet_();
    return 0;
  }
}
