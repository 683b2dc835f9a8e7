// Bending splice: the geometry and the loads sheets.
#include <algorithm>
#include <cstdio>

#include "common/oli/glyphs.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/splices/bending_splice.h"

namespace {

// Events of both sheets.
constexpr int kEventOk = 1;
constexpr int kEventCancel = 3;
constexpr int kEventLayout = 25;  // a plate layout was chosen

constexpr char kWebPlateTooHigh[] =
    "Die Laschenhöhe ist zu groß! Es erfolgt eine automatische Anpassung.";
// The web plates must stay clear of the inner flange plates and of the web-to-flange fillets.
constexpr double kFilletFactor = 1.4;  // of s

// Pictures of the plate layouts in the sheet.
constexpr char kPictureWebPlates[] = "TRMOY003a.bmp";
constexpr char kPictureFlangeAndWebPlates[] = "TRMOY003b.bmp";

// Labels with subscripts.
constexpr char kLabel_b_G[] = "b╬\\G╬r";
constexpr char kLabel_t_G[] = "t╬\\G╬r";
constexpr char kLabel_b_aG[] = "b╬\\aG╬r";
constexpr char kLabel_t_aG[] = "t╬\\aG╬r";
constexpr char kLabel_b_iG[] = "b╬\\iG╬r";
constexpr char kLabel_t_iG[] = "t╬\\iG╬r";
constexpr char kLabel_h_S[] = "h╬\\S╬r";
constexpr char kLabel_t_S[] = "t╬\\S╬r";
constexpr char kLabel_e_x[] = "e╬\\x╬r";
constexpr char kLabel_e_o[] = "e╬\\o╬r";
constexpr char kLabel_e_z[] = "e╬\\z╬r";

// Layout of the geometry sheet (pixels from the sheet's top left corner). A field's label and
// unit stand kRowText below the top of the field, so that the window layer names every field by
// its label; group titles stand kTitleAbove above their first row.
constexpr int kGeometryWidth = 660;
constexpr int kGeometryHeight = 470;
constexpr int kRowText = 13;
constexpr int kTitleAbove = 12;
constexpr int kColumnA = 20;   // labels of the first column
constexpr int kColumnB = 170;  // labels of the second column
constexpr int kLabelToField = 40;
constexpr int kFieldToUnit = 48;
constexpr int kDistanceLabelX = 70;    // first bolt-distance label, after the row name
constexpr int kDistanceStep = 80;      // between the bolt-distance fields of a row
constexpr int kDistanceLabelToField = 25;
constexpr int kDistanceFieldToUnit = 28;
constexpr int kPictureLeft = 400;
constexpr int kPictureTop = 30;
constexpr int kPictureRight = 650;
constexpr int kPictureBottom = 400;
constexpr int kButtonsY = 430;

// The loads sheet.
constexpr int kLoadsWidth = 420;
constexpr int kLoadsHeight = 170;

// The fields of the geometry sheet, in the order of their rows.
enum Geometry_Field {
  kB_G, kT_G, kH, kS,  // section
  kB_aG, kT_aG,        // outer flange plate
  kB_iG, kT_iG,        // inner flange plates
  kH_S, kT_S,          // web plates
  kE_r, kE_x, kE_o, kE_z,  // web bolts
  kE, kE_1, kE_2,      // flange bolts
  kGeometryFieldCount
};

// Where a field stands and how it is shown. Invariant: one row per field of Geometry_Field, in
// that order; `derived` marks a field whose 0 leaves the value to the design check (drawn dark
// grey); `flange` marks the seven fields that only flange plates have.
struct Geometry_Row {
  const char* label;
  int x;  // label, from the sheet's left edge
  int y;  // field top, from the sheet's top edge
  const char* format;
  bool distance;  // bolt distance: narrow field
  bool derived;
  bool flange;
};

constexpr Geometry_Row kGeometryRows[kGeometryFieldCount] = {
    {kLabel_b_G, kColumnA, 70, "%5.0f", false, false, false},
    {kLabel_t_G, kColumnB, 70, "%5.1f", false, false, false},
    {"h", kColumnA, 98, "%5.0f", false, false, false},
    {"s", kColumnB, 98, "%5.1f", false, false, false},
    {kLabel_b_aG, kColumnA, 148, "%5.1f", false, true, true},
    {kLabel_t_aG, kColumnB, 148, "%5.1f", false, true, true},
    {kLabel_b_iG, kColumnA, 198, "%5.1f", false, true, true},
    {kLabel_t_iG, kColumnB, 198, "%5.1f", false, true, true},
    {kLabel_h_S, kColumnA, 248, "%5.0f", false, true, false},
    {kLabel_t_S, kColumnB, 248, "%5.1f", false, true, false},
    {kLabel_e_r, kDistanceLabelX, 298, "%3.0f", true, true, false},
    {kLabel_e_x, kDistanceLabelX + kDistanceStep, 298, "%3.0f", true, true, false},
    {kLabel_e_o, kDistanceLabelX + 2 * kDistanceStep, 298, "%3.0f", true, true, false},
    {kLabel_e_z, kDistanceLabelX + 3 * kDistanceStep, 298, "%3.0f", true, true, false},
    {"e", kDistanceLabelX, 326, "%3.0f", true, true, true},
    {kLabel_e_1, kDistanceLabelX + kDistanceStep, 326, "%3.0f", true, true, true},
    {kLabel_e_2, kDistanceLabelX + 2 * kDistanceStep, 326, "%3.0f", true, true, true},
};

// Group titles and row names of the geometry sheet.
struct Sheet_Text {
  const char* text;
  int x, y;
};
constexpr Sheet_Text kGeometryTexts[] = {
    {"ABMESSUNGEN", 12, 32},
    {"PROFIL", kColumnA, 70 - kTitleAbove - 8},
    {"AUSSENLASCHE", kColumnA, 148 - kTitleAbove - 8},
    {"INNENLASCHE", kColumnA, 198 - kTitleAbove - 8},
    {"STEGLASCHE", kColumnA, 248 - kTitleAbove - 8},
    {"SCHRAUBENABSTÄNDE", kColumnA, 298 - kTitleAbove - 8},
    {"STEG", kColumnA, 298 + kRowText},
    {"GURTE", kColumnA, 326 + kRowText},
    {"LASCHENART", kColumnA, 380 - kTitleAbove - 8},
};
constexpr int kLayoutRadioY = 380;

// The three buttons at the foot of a sheet: cancel, help and OK.
void Add_Sheet_Buttons(int x_cancel, int x_help, int x_ok, int y, const char* topic) {
  Add_Single_Button_to_PS_(x_cancel, y, 1, kEventCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x_help, y, topic);
  Add_Single_Button_to_PS_(x_ok, y, 1, kEventOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
}

// The picture of the plate layout in the sheet's picture area.
void Draw_Layout_Picture(int x1, int y1, int layout) {
  const char* picture = layout == kLayoutWebPlates ? kPictureWebPlates : kPictureFlangeAndWebPlates;
  pxDrawTransparentDIB_(picture, x1 + kPictureLeft + 4, y1 + kPictureTop + 4,
                        x1 + kPictureRight - 4, y1 + kPictureBottom - 4, 210, -1, -1, -1, -1);
}

// The state of the geometry sheet. Invariant: while flange_shown is false the seven flange
// fields show 0 and are inactive, and kept[] holds their values (which OK stores); otherwise
// value[] holds them.
struct Geometry_Sheet {
  double value[kGeometryFieldCount];
  double kept[kGeometryFieldCount];
  int handle[kGeometryFieldCount];
  bool flange_shown = true;
};

// Shows or hides the flange fields for `layout`.
void Apply_Layout(Geometry_Sheet* sheet, int layout) {
  const bool show = layout != kLayoutWebPlates;
  if (show == sheet->flange_shown) return;
  for (int i = 0; i < kGeometryFieldCount; ++i) {
    if (!kGeometryRows[i].flange) continue;
    if (show) {
      sheet->value[i] = sheet->kept[i];
    } else {
      sheet->kept[i] = sheet->value[i];
      sheet->value[i] = 0.0;
    }
    Change_Activity_PS_(sheet->handle[i], show ? 1 : -1);
  }
  sheet->flange_shown = show;
}

}  // namespace

int Edit_Geometry_3(Nachweis_Record_3* record) {
  // 1. the fields start with the record's values
  const Geometry_Part_3& g = record->geometry;
  Geometry_Sheet sheet{};
  const float fields[kGeometryFieldCount] = {g.b_G,  g.t_G,  g.h,   g.s,   g.b_aG, g.t_aG,
                                             g.b_iG, g.t_iG, g.h_S, g.t_S, g.e_r,  g.e_x,
                                             g.e_o,  g.e_z,  g.e,   g.e_1, g.e_2};
  for (int i = 0; i < kGeometryFieldCount; ++i) sheet.value[i] = fields[i];
  int layout = g.plate_layout;

  // 2. the sheet, centred on the screen
  const int x1 = _NPIXEL_X / 2 - kGeometryWidth / 2;
  const int y1 = _NPIXEL_Y / 2 - kGeometryHeight / 2;
  Define_Prop_Sheet_(x1, y1, x1 + kGeometryWidth, y1 + kGeometryHeight, 1, 1, "GEOMETRIE", 4, 1);
  for (const Sheet_Text& text : kGeometryTexts) {
    Draw_Funny_Text_to_PS_(x1 + text.x, y1 + text.y, text.text, 0, 2);
  }
  for (int i = 0; i < kGeometryFieldCount; ++i) {
    const Geometry_Row& row = kGeometryRows[i];
    const int x = x1 + row.x;
    const int y = y1 + row.y;
    const int field_x = x + (row.distance ? kDistanceLabelToField : kLabelToField);
    const int unit_x = field_x + (row.distance ? kDistanceFieldToUnit : kFieldToUnit);
    Draw_Special_Text_to_PS_(x, y + kRowText, row.label, 0, 2);
    sheet.handle[i] = Add_Float_to_PS_(field_x, y, row.distance ? 3 : 5, row.format, 1, 0,
                                       &sheet.value[i]);
    if (row.derived) Set_Float_Button_Color_(sheet.handle[i], _DGREY_CI);
    Draw_Funny_Text_to_PS_(unit_x, y + kRowText, "mm", 0, 2);
  }
  const int web_only = Add_Alternativ_Button_to_PS_(x1 + kColumnA, y1 + kLayoutRadioY, kEventLayout,
                                                    &layout, kLayoutWebPlates,
                                                    &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(web_only, "STEGLASCHEN", _BLACK_CI, _DGREY_CI);
  const int full = Add_Alternativ_Button_to_PS_(x1 + kColumnB, y1 + kLayoutRadioY, kEventLayout,
                                                &layout, kLayoutFlangeAndWebPlates,
                                                &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(full, "GURT- UND STEGLASCHEN", _BLACK_CI, _DGREY_CI);
  Draw_Funny_Area_to_PS_(4, x1 + kPictureLeft, y1 + kPictureTop, x1 + kPictureRight,
                         y1 + kPictureBottom, 1);
  Add_Sheet_Buttons(x1 + 20, x1 + kGeometryWidth / 2 - 10, x1 + kGeometryWidth - 60,
                    y1 + kButtonsY, "GEOMETRY_003");

  // 3. web plates only: the flange fields show 0 and are inactive
  Apply_Layout(&sheet, layout);
  Activate_Prop_Sheet_();
  Draw_Layout_Picture(x1, y1, layout);

  // 4. events
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
    if (event == kEventLayout) {
      Apply_Layout(&sheet, layout);
      Draw_Layout_Picture(x1, y1, layout);
      continue;
    }
    if (event != kEventOk) continue;

    // 5. OK: the web plates stay clear of the inner flange plates and of the fillets; a plate
    // height left at 0 is the check's, and a lowered height is never below 0
    double* const v = sheet.value;
    const double limit = std::min(v[kH] - 2.0 * v[kT_iG], v[kH] - kFilletFactor * v[kS]);
    if (v[kH_S] > 0.0 && v[kH_S] > limit) {
      PrintMessage_(kWebPlateTooHigh);
      v[kH_S] = std::max(limit, 0.0);
    }
    double stored[kGeometryFieldCount];
    for (int i = 0; i < kGeometryFieldCount; ++i) {
      stored[i] = kGeometryRows[i].flange && !sheet.flange_shown ? sheet.kept[i] : v[i];
    }
    auto f = [&stored](int i) { return static_cast<float>(stored[i]); };
    Set_Geometry_3(record, f(kE_z), f(kT_G), f(kE_1), f(kE_2), f(kE), f(kE_o), f(kE_x), f(kE_r),
                   f(kT_S), f(kH_S), f(kT_iG), f(kB_iG), f(kT_aG), f(kB_aG), f(kS), f(kH), f(kB_G),
                   layout);
    Undefine_Prop_Sheet_();
    return 0;
  }
}

int Edit_Loads_3(Loads_Part_3* loads) {
  double N = loads->N;
  double V = loads->V;
  double M = loads->M;
  double gamma_M = loads->gamma_M;

  const int x1 = _NPIXEL_X / 2 - kLoadsWidth / 2;
  const int y1 = _NPIXEL_Y / 2 - kLoadsHeight / 2;
  Define_Prop_Sheet_(x1, y1, x1 + kLoadsWidth, y1 + kLoadsHeight, 1, 1, "BELASTUNG", 4, 1);
  // three rows of forces; γ_M beside the shear force, right of a separator
  struct Load_Row {
    const char* format;
    const char* symbol;
    const char* unit;
    double* value;
  } const rows[3] = {
      {"Normalkraft %s", kLabel_N_d, "kN", &N},
      {"Querkraft   %s", kLabel_V_d, "kN", &V},
      {"Moment      %s", kLabel_M_d, "kNm", &M},
  };
  constexpr int kFirstRow = 34;
  constexpr int kRowPitch = 30;
  for (int i = 0; i < 3; ++i) {
    const int y = y1 + kFirstRow + i * kRowPitch;
    char label[40];
    snprintf(label, sizeof label, rows[i].format, rows[i].symbol);
    Draw_Special_Text_to_PS_(x1 + 10, y + kRowText, label, 0, 2);
    Add_Float_to_PS_(x1 + 120, y, 8, "%8.2f", 1, 0, rows[i].value);
    Draw_Funny_Text_to_PS_(x1 + 190, y + kRowText, rows[i].unit, 0, 2);
  }
  const int y_gamma = y1 + kFirstRow + kRowPitch;
  Draw_Funny_Line_to_PS_(x1 + 240, y1 + kFirstRow - 6, x1 + 240, y1 + kFirstRow + 3 * kRowPitch, 1);
  Draw_Special_Text_to_PS_(x1 + 270, y_gamma + kRowText, kLabel_gamma_M, 0, 2);
  Add_Float_to_PS_(x1 + 310, y_gamma, 5, "%5.2f", 1, 0, &gamma_M);
  Add_Sheet_Buttons(x1 + 20, x1 + kLoadsWidth / 2 - 10, x1 + kLoadsWidth - 60,
                    y1 + kLoadsHeight - 34, "LOADS_003");
  Activate_Prop_Sheet_();

  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventOk) {
      Set_Loads_3(loads, static_cast<float>(gamma_M), static_cast<float>(N), static_cast<float>(V),
                  static_cast<float>(M));
      Undefine_Prop_Sheet_();
      return 0;
    }
    if (event == kEventCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
  }
}
