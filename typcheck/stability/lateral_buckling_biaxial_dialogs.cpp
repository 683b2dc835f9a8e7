// Lateral-torsional buckling with biaxial bending: the geometry and the loads sheets.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "common/oli/glyphs.h"
#include "common/steel/profile_file.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/stability/lateral_buckling_biaxial.h"
#include "typcheck/stability/member_section.h"
#include "typcheck/stability/member_section_sheet.h"
#include "typcheck/stability/typified_sections.h"

namespace {

// Events of the geometry sheet.
constexpr int kEventManager = 1;
constexpr int kEventGeometryOk = 2;
constexpr int kEventGeometryCancel = 4;
constexpr int kEventProfile = 10;
constexpr int kEventChannel = 18;
constexpr int kEventWeldedI = 19;
constexpr int kEventName = 20;
// Events of the loads sheet.
constexpr int kEventLoadsOk = 1;
constexpr int kEventLoadsCancel = 3;
constexpr int kEventMomentShape = 9;

// Sizes of the sheets (pixels).
constexpr int kGeometryWidth = 434, kGeometryHeight = 461;
constexpr int kLoadsWidth = 592, kLoadsHeight = 395;
constexpr int kRowText = 13;

// The range of the factors OK accepts (with a small tolerance, the fields show two decimals).
constexpr Member_Factor_Limits kFactorLimits = {
    .lower = 0.4999, .beta_0_upper = 1.0001, .range_end = " <= 1.0"};

// The name a refused typed profile name is replaced by.
constexpr char kFallbackProfile[] = "I100";

constexpr char kProfileRefused[] = "Profil hier nicht zugelassen!";

// Rolled shapes this proof type takes: I sections, channels and the hollow sections.
bool Shape_Allowed(int shape) {
  return shape == kShapeI || shape == kShapeChannel || shape == kShapeCircularHollow ||
         shape == kShapeRectangularHollow;
}

// What the geometry sheet edits, and the handles whose activity follows the section type.
struct Geometry_Sheet {
  int type;
  int shape;  // of the profile name (0: not allowed)
  char name[kProfileNameLength + 1];
  double plate[kMemberPlateCount];
  int plate_field[kMemberPlateCount];
  int name_field;
  int manager_button;
  int picture_x, picture_y;
  int label_x, label_y;  // where the label of the first plate field stands
};

// The plate fields a type edits (bits in kPlateB1.. order): the welded I all six, the channel its
// flange and web (the second flange is the first one's twin); a rolled profile, or a type the
// sheet does not offer, none.
int Editable_Plates(int type) {
  if (type == kSectionWeldedI) return 0x3F;
  if (type == kSectionWeldedChannel) {
    return 1 << kPlateB1 | 1 << kPlateB3 | 1 << kPlateT1 | 1 << kPlateT3;
  }
  return 0;
}

// The section sketch of the sheet's choice; null for a type the sheet does not offer.
const char* Section_Picture(int type, int shape) {
  if (type == kSectionWeldedI) return "TRMOQ001.RPC";
  if (type == kSectionWeldedChannel) return "TRMOQ003.RPC";
  if (type != kSectionRolled) return nullptr;
  switch (shape) {
    case kShapeI: return "TRMOQ000.RPC";
    case kShapeChannel: return "TRMOQ003.RPC";
    case kShapeCircularHollow: return "TRMOQ006.RPC";
    case kShapeRectangularHollow: return "TRMOQ007.RPC";
    default: return "TRMOQ005.RPC";
  }
}

// The plate fields from the named profile, mm, by its shape: an I section and a channel their
// flanges and web (the channel without a second flange), a round tube its diameter and wall, a
// rectangular tube its height, width and wall. A name the profile file does not hold leaves
// them. Returns 0, or 1 for a name not in the file.
int Fill_Profile_Plates(Geometry_Sheet* sheet) {
  char sought[kProfileNameLength + 1];
  Pad_Name_16(sought, sheet->name);
  float v[kProfileValueCount] = {};
  char code[5] = "";
  Read_Profile_Values(sought, v, code);
  if (code[0] == 'E') return 1;
  const double h = 10.0 * v[kPvHeight], b = 10.0 * v[kPvWidth], s = 10.0 * v[kPvWebThickness];
  const double t = 10.0 * v[kPvFlangeThickness];
  double* p = sheet->plate;
  for (int k = 0; k < kMemberPlateCount; ++k) p[k] = 0.0;
  switch (sheet->shape) {
    case kShapeI:
    case kShapeChannel:
      p[kPlateB1] = b;
      p[kPlateT1] = t;
      if (sheet->shape == kShapeI) {
        p[kPlateB2] = b;
        p[kPlateT2] = t;
      }
      p[kPlateB3] = h - 2.0 * t;
      p[kPlateT3] = s;
      break;
    case kShapeCircularHollow:
      p[kPlateB1] = h;
      p[kPlateT1] = s;
      break;
    case kShapeRectangularHollow:
      p[kPlateB1] = h;
      p[kPlateB2] = b;
      p[kPlateT1] = t;
      break;
    default:
      break;
  }
  return 0;
}

// The shape of the sheet's profile name, 0 when this proof type does not take it.
int Allowed_Shape_Of(const char* name) {
  int shape = kShapeNotAllowed;
  Get_Profile_Shape(name, &shape);
  return Shape_Allowed(shape) ? shape : kShapeNotAllowed;
}

// Switches the fields, the labels and the sketch to the sheet's section type. A type the
// sheet does not offer (from a file) shows its plates, none editable, and no sketch.
void Apply_Type(Geometry_Sheet* sheet) {
  const bool rolled = sheet->type == kSectionRolled;
  const int editable = Editable_Plates(sheet->type);
  for (int k = 0; k < kMemberPlateCount; ++k) {
    Change_Activity_PS_(sheet->plate_field[k], (editable >> k & 1) != 0 ? 1 : -1);
  }
  // a rolled tube is labelled as the welded tube of its shape
  int labelled = sheet->type;
  if (rolled && sheet->shape == kShapeCircularHollow) labelled = kSectionRoundTube;
  if (rolled && sheet->shape == kShapeRectangularHollow) labelled = kSectionRectangularTube;
  Show_Member_Plate_Labels(labelled, sheet->plate_field, sheet->label_x, sheet->label_y);
  Change_Activity_PS_(sheet->name_field, rolled ? 1 : -1);
  Change_Activity_PS_(sheet->manager_button, rolled ? 1 : -1);
  const char* picture = Section_Picture(sheet->type, sheet->shape);
  if (picture == nullptr) return;
  const int colours[7] = {-1, _WHITE_CI, _DGREY_CI, g_frame.blue_ci, _BLACK_CI, _RED_CI, _RED_CI};
  Set_RPC_Color_(colours);
  Draw_RPC_File_(picture, sheet->picture_x, sheet->picture_y);
}

// Takes the sheet's name as the rolled profile: its shape and, when allowed, its plates.
void Take_Profile(Geometry_Sheet* sheet) {
  sheet->type = kSectionRolled;
  sheet->shape = Allowed_Shape_Of(sheet->name);
  if (sheet->shape != kShapeNotAllowed) Fill_Profile_Plates(sheet);
}

// A number field with its label to the left (drawn with markup), its name for the stream and,
// when given, the unit to the right.
int Add_Named_Float(int x, int y, const char* label, int label_x, int width, const char* format,
                    double* value, const char* unit, const char* name) {
  Draw_Special_Text_to_PS_(label_x, y + kRowText, label, 0, 2);
  const int field = Add_Float_to_PS_(x, y, width, format, 1, 0, value);
  Add_Aligned_Connected_Text_to_Button_of_PS_(field, name, _BLACK_CI, _DGREY_CI);
  if (unit != nullptr) Draw_Funny_Text_to_PS_(x + 10 * width + 6, y + kRowText, unit, 0, 2);
  return field;
}

}  // namespace

int Edit_Geometry_9(Nachweis_Record_9* record) {
  // 1. the fields start with the record; a rolled profile shows its own dimensions
  const Geometry_Part_9& g = record->geometry;
  Geometry_Sheet sheet{};
  Start_Member_Sheet(g, &sheet.type, sheet.name, sheet.plate);
  if (sheet.type == kSectionRolled) Take_Profile(&sheet);
  double L = g.L, beta_y = g.beta_y, beta_z = g.beta_z, beta_0 = g.beta_0;
  double n_y = g.n_y, n_z = g.n_z, n = g.n;

  // 2. the sheet, centred on the screen where the user left it last
  static int moved_x = 0, moved_y = 0;
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement_(&dx, &dy);
  moved_x += dx;
  moved_y += dy;
  const int x1 = _NPIXEL_X / 2 - kGeometryWidth / 2 + moved_x;
  const int y1 = _NPIXEL_Y / 2 - kGeometryHeight / 2 + moved_y;
  Define_Prop_Sheet_(x1, y1, x1 + kGeometryWidth - 1, y1 + kGeometryHeight - 1, 1, 1, "GEOMETRIE",
                     4, 1);
  Add_Named_Float(x1 + 150, y1 + 30, "Stablänge L", x1 + 16, 8, "%8.1f", &L, "mm", "Stablänge L");
  const int no_events[3] = {0, 0, 0};
  Add_Member_Factor_Fields(x1 + 150, x1 + 16, y1 + 58, no_events, &beta_y, &beta_z, &beta_0);
  Draw_Funny_Text_to_PS_(x1 + 16, y1 + 156 + kRowText, "Zwischenstützungen", 0, 2);
  Add_Named_Float(x1 + 170, y1 + 156, "ny", x1 + 150, 2, "%2.0f", &n_y, nullptr, "Zwischenstützungen ny");
  Add_Named_Float(x1 + 220, y1 + 156, "nz", x1 + 200, 2, "%2.0f", &n_z, nullptr, "Zwischenstützungen nz");

  // the three choices: the rolled profile, the typified channel and I section
  Draw_Funny_Text_to_PS_(x1 + 16, y1 + 200, "PROFIL", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 110, y1 + 200, "TYPISIERTE QUERSCHNITTE", 0, 2);
  const struct {
    int x, event, type;
    const char* name;
  } choices[3] = {{16, kEventProfile, kSectionRolled, "PROFIL"},  // each with room for its name
                  {100, kEventChannel, kSectionWeldedChannel, "U-Querschnitt"},
                  {200, kEventWeldedI, kSectionWeldedI, "I-Querschnitt"}};
  for (const auto& choice : choices) {
    const int button = Add_Alternativ_Button_to_PS_(x1 + choice.x, y1 + 210, choice.event,
                                                    &sheet.type, choice.type, &_RADIO_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS_(button, choice.name, _BLACK_CI, _DGREY_CI);
  }
  Add_Member_Profile_Fields(x1 + 16, y1 + 250, kEventName, kEventManager, sheet.name,
                            &sheet.name_field, &sheet.manager_button);
  Draw_Funny_Text_to_PS_(x1 + 16, y1 + 290 + kRowText - 8, "Bei-", 0, 2);
  Draw_Funny_Text_to_PS_(x1 + 16, y1 + 290 + kRowText + 6, "wert n", 0, 2);
  const int n_field = Add_Float_to_PS_(x1 + 80, y1 + 290, 4, "%4.2f", 1, 0, &n);
  Add_Aligned_Connected_Text_to_Button_of_PS_(n_field, "Beiwert n", _BLACK_CI, _DGREY_CI);

  // plates, top to bottom b1, b2, b3, t1, t2, t3 (their labels follow the section)
  sheet.label_x = x1 + 290;
  sheet.label_y = y1 + 200 + kRowText;
  Add_Member_Plate_Fields(x1 + 320, x1 + 386, y1 + 200, 0, sheet.plate, sheet.plate_field);
  Draw_Prop_Sheet_Box_(x1 + 16, y1 + 330, x1 + 250, y1 + kGeometryHeight - 40);
  sheet.picture_x = x1 + 30;
  sheet.picture_y = y1 + 340;

  const int cancel = Add_Member_Sheet_Buttons(x1 + 20, x1 + 200, x1 + kGeometryWidth - 60,
                                              y1 + kGeometryHeight - 30, kEventGeometryCancel,
                                              kEventGeometryOk, "GEOMETRY_009");
  Set_Prop_Sheet_Edit_Float_Auto_Mode_(1);
  Apply_Type(&sheet);
  Activate_Prop_Sheet_();
  Move_Mouse_Cursor_to_Button_of_PS_(cancel);
  pxDrawPartialTransparentDIB_("bdk.bmp", x1 + 250, y1 + 30, x1 + kGeometryWidth - 10, y1 + 190, 0,
                               192, 192, 192);
  Apply_Type(&sheet);

  // 3. events
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventGeometryCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
    if (event == kEventProfile) {
      Take_Profile(&sheet);
      if (sheet.shape == kShapeNotAllowed) PrintMessage_(kProfileRefused);
      Apply_Type(&sheet);
      continue;
    }
    if (event == kEventManager) {
      char chosen[kProfileNameLength + 1] = "";
      if (!Choose_Member_Profile(chosen)) continue;
      if (Allowed_Shape_Of(chosen) == kShapeNotAllowed) PrintMessage_(kProfileRefused);  // the name stays
      else Pad_Name_16(sheet.name, chosen);
      Take_Profile(&sheet);
      Apply_Type(&sheet);
      continue;
    }
    if (event == kEventName) {
      // a refused or unknown name is replaced by the smallest I section
      char text[120];
      text[0] = '\0';
      if (Allowed_Shape_Of(sheet.name) == kShapeNotAllowed) {
        snprintf(text, sizeof text, "Gewähltes Profil      %s ist hier nicht zugelassen!", sheet.name);
      } else {
        sheet.shape = Allowed_Shape_Of(sheet.name);
        if (Fill_Profile_Plates(&sheet) != 0) {
          snprintf(text, sizeof text, "Unzulässige Profilbezeichnung %s ", sheet.name);
        }
      }
      if (text[0] != '\0') {
        PrintMessage_(text);
        Pad_Name_16(sheet.name, kFallbackProfile);
      }
      Take_Profile(&sheet);
      Apply_Type(&sheet);
      continue;
    }
    if (event == kEventChannel || event == kEventWeldedI) {
      Apply_Type(&sheet);
      continue;
    }
    if (event != kEventGeometryOk) continue;

    // OK: the factors and the intermediate supports, each refusal returns to the sheet
    const int supports_y = Member_Support_Count(n_y);
    const int supports_z = Member_Support_Count(n_z);
    if (Refuse_Member_Factors(beta_0, beta_y, beta_z, supports_y, supports_z, &kFactorLimits) != 0) continue;
    auto f = [](double v) { return static_cast<float>(v); };
    const double* p = sheet.plate;
    Set_Geometry_9(&record->geometry, sheet.name, sheet.type, f(n), f(L), f(beta_y), f(beta_z),
                   f(beta_0), supports_y, supports_z, f(p[kPlateB1]), f(p[kPlateT1]),
                   f(p[kPlateB2]), f(p[kPlateT2]), f(p[kPlateB3]), f(p[kPlateT3]));
    Undefine_Prop_Sheet_();
    return 0;
  }
}

namespace {

// The forces the loads sheet edits, in the record's units.
struct Loads_Sheet {
  double N, M_y[3], M_z[3];   // first order; moments at the start, in the middle, at the end
  double N_II, M_y_II[3];     // second order about y
  double M_Ki_k, z_p, gamma_M;
  int shape_y, shape_z;
  int y_field[3], z_field[3], y_II_field[3];  // start, middle, end
  int picture_x[2], picture_y;
};

enum { kStart, kMiddle, kEnd };

// Which of the three moments of an axis the shape leaves to be entered (start, middle, end):
// the constant, parabolic and triangular diagrams the middle one, the linear one the ends,
// the general one all three.
bool Moment_Entered(int shape, int at) {
  if (shape == kMomentGeneral) return true;
  if (shape == kMomentLinear) return at != kMiddle;
  return at == kMiddle;
}

// The fields and pictures of both moment shapes.
void Apply_Moment_Shapes(const Loads_Sheet* sheet) {
  for (int at = 0; at < 3; ++at) {
    const int y_state = Moment_Entered(sheet->shape_y, at) ? 1 : -1;
    Change_Activity_PS_(sheet->y_field[at], y_state);
    Change_Activity_PS_(sheet->y_II_field[at], y_state);
    Change_Activity_PS_(sheet->z_field[at], Moment_Entered(sheet->shape_z, at) ? 1 : -1);
  }
  // pictures 1..5 of the shapes: the general diagram is picture 1, the others follow
  const int shapes[2] = {sheet->shape_y, sheet->shape_z};
  const char axes[2] = {'y', 'z'};
  for (int k = 0; k < 2; ++k) {
    const int shape = shapes[k] >= kMomentConstant && shapes[k] <= kMomentGeneral ? shapes[k] : kMomentGeneral;
    char picture[32];
    snprintf(picture, sizeof picture, "KRV009%c%d.bmp", axes[k], shape == kMomentGeneral ? 1 : shape + 2);
    pxDrawPartialTransparentDIB_(picture, sheet->picture_x[k], sheet->picture_y, sheet->picture_x[k] + 120,
                                 sheet->picture_y + 60, 0, 192, 192, 192);
  }
}

// The moments of one axis made to fit their shape: a constant diagram takes its middle moment
// at the ends, the parabolic and triangular ones have none at the ends, the linear one has the
// mean of the ends in the middle.
void Fit_Moments_To_Shape(int shape, double M[3]) {
  if (shape == kMomentConstant) M[kStart] = M[kEnd] = M[kMiddle];
  if (shape == kMomentParabolic || shape == kMomentTriangular) M[kStart] = M[kEnd] = 0.0;
  if (shape == kMomentLinear) M[kMiddle] = (M[kStart] + M[kEnd]) / 2.0;
}

// The five entries of a moment-shape list, 15 characters each.
void Fill_Moment_Shapes(int list) {
  static const char* const kShapes[5] = {"konstant       ", "parabelförmig  ", "dreieckförmig  ",
                                         "linear         ", "allgemein      "};
  for (const char* shape : kShapes) Fill_Stringlist_of_PS_(list, _BLACK_CI, shape);
}

}  // namespace

int Edit_Loads_9(Loads_Part_9* loads) {
  // 1. the fields start with the record
  const Loads_Part_9& l = *loads;
  Loads_Sheet s{};
  s.N = l.N_d;
  s.M_y[kStart] = l.M_y1_d;
  s.M_y[kMiddle] = l.M_yQ_d;
  s.M_y[kEnd] = l.M_y2_d;
  s.M_z[kStart] = l.M_z1_d;
  s.M_z[kMiddle] = l.M_zQ_d;
  s.M_z[kEnd] = l.M_z2_d;
  s.N_II = l.N_d_II;
  s.M_y_II[kStart] = l.M_y1_d_II;
  s.M_y_II[kMiddle] = l.M_yQ_d_II;
  s.M_y_II[kEnd] = l.M_y2_d_II;
  s.M_Ki_k = l.M_Ki_k;
  s.z_p = l.z_p;
  s.gamma_M = l.gamma_M;
  s.shape_y = l.moment_shape_y;
  s.shape_z = l.moment_shape_z;

  // 2. the sheet, centred, divided by a vertical line
  const int x1 = _NPIXEL_X / 2 - kLoadsWidth / 2;
  const int y1 = _NPIXEL_Y / 2 - kLoadsHeight / 2;
  Define_Prop_Sheet_(x1, y1, x1 + kLoadsWidth - 1, y1 + kLoadsHeight - 1, 1, 1, "BELASTUNG", 4, 1);
  Draw_Funny_Line_to_PS_(x1 + 300, y1 + 24, x1 + 300, y1 + kLoadsHeight - 44, 0);
  static const char* const kYLabels[3] = {"M╬\\y1,d╬r", "M╬\\yQ,d╬r", "M╬\\y2,d╬r"};
  static const char* const kYNames[3] = {"M_y1,d", "M_yQ,d", "M_y2,d"};
  static const char* const kYNamesII[3] = {"M_y1,d II", "M_yQ,d II", "M_y2,d II"};
  static const char* const kZLabels[3] = {"M╬\\z1,d╬r", "M╬\\zQ,d╬r", "M╬\\z2,d╬r"};
  static const char* const kZNames[3] = {"M_z1,d", "M_zQ,d", "M_z2,d"};
  const int lx = x1 + 16, fx = x1 + 80, rx = x1 + 316, rfx = x1 + 380;

  // left: first order
  Draw_Funny_Text_to_PS_(lx, y1 + 36, "MOMENTE - y", 0, 2);
  for (int at = 0; at < 3; ++at) {
    s.y_field[at] = Add_Named_Float(fx, y1 + 42 + 24 * at, kYLabels[at], lx, 8, "%8.2f", &s.M_y[at],
                                    "kNm", kYNames[at]);
  }
  Add_Named_Float(fx, y1 + 116, kLabel_N_d, lx, 8, "%8.2f", &s.N, "kN", "N_d");
  Draw_Funny_Text_to_PS_(lx, y1 + 156, "MOMENTE - z", 0, 2);
  for (int at = 0; at < 3; ++at) {
    s.z_field[at] = Add_Named_Float(fx, y1 + 162 + 24 * at, kZLabels[at], lx, 8, "%8.2f", &s.M_z[at],
                                    "kNm", kZNames[at]);
  }
  const int M_Ki_field = Add_Named_Float(fx, y1 + 236, "M╬\\Ki,k╬r", lx, 8, "%8.2f", &s.M_Ki_k, "kNm", "M_Ki,k");
  Set_Float_Button_Color_(M_Ki_field, _DGREY_CI);

  // right: second order for the lateral-torsional-buckling check, load point, γ_M
  Draw_Funny_Text_to_PS_(rx, y1 + 36, "SCHNITTGRÖSSEN NACH", 0, 2);
  Draw_Funny_Text_to_PS_(rx, y1 + 50, "THEORIE II. ORDNUNG FÜR DEN", 0, 2);
  Draw_Funny_Text_to_PS_(rx, y1 + 64, "BIEGEDRILLKNICK-NACHWEIS", 0, 2);
  Add_Named_Float(rfx, y1 + 72, kLabel_N_d, rx, 8, "%8.2f", &s.N_II, "kN", "N_d II");
  Draw_Funny_Text_to_PS_(rx, y1 + 110, "MOMENTE", 0, 2);
  for (int at = 0; at < 3; ++at) {
    s.y_II_field[at] = Add_Named_Float(rfx, y1 + 116 + 24 * at, kYLabels[at], rx, 8, "%8.2f",
                                       &s.M_y_II[at], "kNm", kYNamesII[at]);
  }
  Draw_Funny_Text_to_PS_(rx, y1 + 200, "ANGRIFFSPUNKT QUERLASTEN", 0, 2);
  Add_Named_Float(rfx, y1 + 206, "z╬\\p╬r", rx, 8, "%8.1f", &s.z_p, "mm", "z_p");
  Draw_Funny_Text_to_PS_(rx, y1 + 244, "MATERIALSICHERHEIT", 0, 2);
  Add_Named_Float(rfx, y1 + 250, kLabel_gamma_M, rx, 5, "%5.2f", &s.gamma_M, nullptr, "gamma_M");

  // lower left: the two moment shapes with their pictures
  Draw_Funny_Text_to_PS_(lx, y1 + 276, "MOMENTENVERT. M", 0, 2);
  const int list_y = Add_Stringlist_to_PS_(lx, y1 + 282, 1, kEventMomentShape, 15, 1, 5, &s.shape_y);
  Fill_Moment_Shapes(list_y);
  Add_Aligned_Connected_Text_to_Button_of_PS_(list_y, "Momentenverlauf y", _BLACK_CI, _DGREY_CI);
  const int list_z = Add_Stringlist_to_PS_(lx + 150, y1 + 282, 1, kEventMomentShape, 15, 1, 5, &s.shape_z);
  Fill_Moment_Shapes(list_z);
  Add_Aligned_Connected_Text_to_Button_of_PS_(list_z, "Momentenverlauf z", _BLACK_CI, _DGREY_CI);
  s.picture_x[0] = lx;
  s.picture_x[1] = lx + 150;
  s.picture_y = y1 + 306;

  const int cancel = Add_Member_Sheet_Buttons(x1 + 20, x1 + kLoadsWidth / 2, x1 + kLoadsWidth - 60,
                                              y1 + kLoadsHeight - 32, kEventLoadsCancel,
                                              kEventLoadsOk, "LOADS_009");
  Set_Prop_Sheet_Edit_Float_Auto_Mode_(1);
  Apply_Moment_Shapes(&s);
  Activate_Prop_Sheet_();
  Move_Mouse_Cursor_to_Button_of_PS_(cancel);
  Apply_Moment_Shapes(&s);

  // 3. events
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventLoadsCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
    if (event == kEventMomentShape) {
      Apply_Moment_Shapes(&s);
      continue;
    }
    if (event != kEventLoadsOk) continue;

    // OK: second-order values never given take the first-order ones, then every diagram is
    // made to fit its shape
    if (s.N_II == 0.0 && s.M_y_II[kStart] == 0.0 && s.M_y_II[kMiddle] == 0.0 && s.M_y_II[kEnd] == 0.0) {
      s.N_II = s.N;
      for (int at = 0; at < 3; ++at) s.M_y_II[at] = s.M_y[at];
    }
    Fit_Moments_To_Shape(s.shape_y, s.M_y);
    Fit_Moments_To_Shape(s.shape_y, s.M_y_II);
    Fit_Moments_To_Shape(s.shape_z, s.M_z);
    auto f = [](double v) { return static_cast<float>(v); };
    Set_Loads_9(loads, f(s.N), f(s.M_y[kStart]), f(s.M_z[kStart]), f(s.M_y[kMiddle]),
                f(s.M_z[kMiddle]), f(s.M_y[kEnd]), f(s.M_z[kEnd]), f(s.N_II), f(s.M_y_II[kStart]),
                f(s.M_y_II[kEnd]), f(s.M_y_II[kMiddle]), f(s.M_Ki_k), f(s.z_p), f(s.gamma_M),
                s.shape_y, s.shape_z, loads->spare[0], loads->spare[1]);
    Undefine_Prop_Sheet_();
    return 0;
  }
}
