// Angle-cleat beam connection: the geometry sheet with its section-series chooser, and the
// loads sheet.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "common/steel/profile_file.h"
#include "common/steel/profile_names.h"
#include "platform/hvr/hvr.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/splices/angle_cleat_connection.h"
#include "typcheck/splices/shear_connection_loads.h"

namespace {

constexpr int kNameSize = kProfileNameLength + 1;

// Layout (pixels). A row's label and unit stand kRowText below the top of its field, so that
// the window layer names every field by its label.
constexpr int kRowText = 13;

// --- geometry sheet -----------------------------------------------------------------------

constexpr int kGeometryWidth = 365;
constexpr int kGeometryHeight = 370;

// Events of the geometry sheet.
constexpr int kEventChooseAngle = 1;
constexpr int kEventChooseBeam = 2;
constexpr int kEventChooseMain = 3;
constexpr int kEventGeometryOk = 4;
constexpr int kEventGeometryCancel = 6;
constexpr int kEventBeamTyped = 13;

// Host colour of the sheet's background, with which the picture area is cleared; the menu colour
// where the host does not know it.
constexpr int kHostSheetColour = -8;

// The picture of the connection, by the kind of secondary beam, and where it is drawn.
constexpr char kPictureChannel[] = "TRMOY002u.RPC";
constexpr char kPictureIBeam[] = "TRMOY002i.RPC";
constexpr int kPictureLeft = 222, kPictureTop = 134, kPictureRight = 354, kPictureBottom = 316;

constexpr char kAnglesOnly[] = "Hier sind nur Winkelprofile zulässig!";
constexpr char kRefusedSectionFormat[] = "Unzulässiges Profil!  %s";

// The three name rows: label, event of the text field, event of its "..." button and the
// button's name on screen.
struct Name_Row {
  const char* label;
  int field_event;
  int button_event;
  const char* button_name;
};
enum { kNameMain, kNameBeam, kNameAngle, kNameRowCount };
constexpr Name_Row kNameRows[kNameRowCount] = {
    {"Profil HT", 0, kEventChooseMain, "Auswahl HT"},
    {"Profil QT", kEventBeamTyped, kEventChooseBeam, "Auswahl QT"},
    {"Profil W", 0, kEventChooseAngle, "Auswahl W"},
};
constexpr int kNameTop = 44;
constexpr int kNamePitch = 28;
constexpr int kNameLabelX = 10;
constexpr int kNameFieldX = 90;
constexpr int kNameButtonX = 232;

// The length rows: label, top of the field, and whether 0 leaves the value to the check (drawn
// dark grey). The two first-row distances carry the name of their leg in the label.
struct Length_Row {
  const char* label;
  int y;
  bool chosen_by_check;
};
enum { kRowE_A, kRowE_W, kRowL_w, kRowE_1q, kRowE_1h, kLengthRowCount };
constexpr Length_Row kLengthRows[kLengthRowCount] = {
    {"e╬\\A╬r", 140, false},
    {"e╬\\w╬r", 168, false},
    {"L╬\\w╬r", 196, true},
    {"QT- WINKEL  e╬\\1╬r", 236, true},
    {"WINKEL- HT  e╬\\1╬r", 264, true},
};
constexpr int kLengthLabelX = 10;
constexpr int kLengthFieldX = 140;
constexpr int kLengthUnitX = 194;
constexpr int kLengthWidth = 6;  // characters
constexpr int kGeometryButtons = 330;

bool Is_Angle_Family(int family) {
  return family == kFamilyAngleSmall || family == kFamilyAngleLarge;
}

// Clears the picture area (on every redraw) and draws the picture of the kind of beam.
void Draw_Connection_Picture(int x1, int y1, int channel_flag, bool clear) {
  if (clear) {
    const int colour = GetHVRColor_(kHostSheetColour);
    pxFgc_(colour >= 0 ? colour : _MENUE_CI);
    pxRect_(x1 + kPictureLeft + 2, y1 + kPictureTop + 2, x1 + kPictureRight - 2,
            y1 + kPictureBottom - 2);
  }
  Draw_RPC_File_(channel_flag != 0 ? kPictureChannel : kPictureIBeam, x1 + kPictureLeft + 4,
                 y1 + kPictureTop + 4);
}

// Copies a name into a field of kNameSize bytes.
void Copy_Name(char* field, const char* name) { snprintf(field, kNameSize, "%s", name); }

// A secondary beam the connection takes: a size of one of the series of the chooser (the wide
// flange and IPE series, channels beginning with "U"). Writes the family.
bool Beam_Series_Name(const char* name, int* family) {
  int index = -1;
  Parse_Rolled_Profile_Name(&index, family, name);
  if (*family < 1 || *family > kFamilyCount || Is_Angle_Family(*family) || index < 0) return false;
  return *family != kFamilyU || name[0] == 'U';
}

// The channel flag of an accepted secondary-beam name.
int Channel_Flag_Of(const char* name) {
  int family = 0;
  return Beam_Series_Name(name, &family) && family == kFamilyU ? 1 : 0;
}

// --- series chooser -----------------------------------------------------------------------

constexpr int kSeriesWidth = 460;
constexpr int kSeriesHeight = 204;
constexpr int kEventSeriesOk = 1;
constexpr int kEventSeriesCancel = 3;
constexpr char kNoSizeChosen[] = "Bitte eine Profilgröße wählen.";

// The nine series: button text, family, event of the button, position of the button and of the
// size list beside it, the list's width and its name on screen.
// Invariant: each list holds the sizes of its own family, in the family's order, so that a list
// position is the family's size index.
struct Series_Row {
  const char* text;
  int family;
  int event;
  int x, y;
  int list_x;
  int list_width;
  const char* list_name;
};
constexpr int kSeriesCount = 9;
constexpr int kChannelSeries = 8;
constexpr Series_Row kSeries[kSeriesCount] = {
    {"HEA ", kFamilyHEA, 11, 12, 51, 70, 5, "Größe HEA"},
    {"HEAA", kFamilyHEAA, 8, 12, 79, 70, 5, "Größe HEAA"},
    {"HEB ", kFamilyHEB, 9, 12, 107, 70, 5, "Größe HEB"},
    {"HEM ", kFamilyHEM, 10, 12, 135, 70, 5, "Größe HEM"},
    {"IPEa", kFamilyIPEA, 16, 155, 51, 211, 5, "Größe IPEa"},
    {"IPE ", kFamilyIPE, 15, 155, 79, 211, 5, "Größe IPE"},
    {"IPEo", kFamilyIPEO, 17, 155, 107, 211, 5, "Größe IPEo"},
    {"IPEv", kFamilyIPEV, 18, 155, 135, 211, 5, "Größe IPEv"},
    {" U  ", kFamilyU, 21, 299, 51, 345, 6, "Größe U"},
};
// List entries are padded with blanks to this many characters ("80 ").
constexpr int kSizePad = 3;
constexpr int kMaxSizes = 24;

// The series of `family`; -1 when it has none.
int Series_Of(int family) {
  for (int k = 0; k < kSeriesCount; ++k)
    if (kSeries[k].family == family) return k;
  return -1;
}

bool Series_Offered(int family, int channels_allowed) {
  const int k = Series_Of(family);
  return k >= 0 && (k != kChannelSeries || channels_allowed == 1);
}

// Which size lists are active for the chosen family: only its own; for an angle none but the
// channel list; for no series at all every list. The channel list only when channels are
// allowed.
bool List_Active(int list, int family, int channels_allowed) {
  if (list == kChannelSeries && channels_allowed != 1) return false;
  if (Series_Offered(family, channels_allowed)) return Series_Of(family) == list;
  if (Is_Angle_Family(family)) return list == kChannelSeries;
  return true;
}

// --- loads sheet --------------------------------------------------------------------------

constexpr int kLoadsHalfWidthLeft = 178;
constexpr int kLoadsHalfWidthRight = 177;
constexpr int kLoadsTop = 54;      // below the middle of the screen
constexpr int kLoadsBottom = 161;  // below the middle of the screen
constexpr Shear_Loads_Sheet kLoadsSheet = {
    .help = "LOADS_002",
    .force_x = 100,
    .unit_x = 168,
    .separator_x = 188,
    .gamma_label_x = 204,
    .gamma_x = 240,
    .buttons_dy = 42,
    .help_dy = 42,
    .ok_x = 300,
    .special_labels = true,
    .pointer_on_cancel = false,  // the pointer stays where it was
};

}  // namespace

int Edit_Geometry_2(Nachweis_Record_2* record) {
  // 1. the fields start with the record's values; the last accepted secondary beam is kept
  const Geometry_Part_2& g = record->geometry;
  char names[kNameRowCount][kNameSize];
  Copy_Name(names[kNameMain], g.ht_name);
  Copy_Name(names[kNameBeam], g.qt_name);
  Copy_Name(names[kNameAngle], g.angle_name);
  char kept_beam[kNameSize];
  Copy_Name(kept_beam, g.qt_name);
  int channel_flag = g.channel_flag;
  double value[kLengthRowCount];
  value[kRowE_A] = g.e_A;
  value[kRowE_W] = g.e_W;
  value[kRowL_w] = g.L_w;
  value[kRowE_1q] = g.e_1q;
  value[kRowE_1h] = g.e_1h;

  // 2. the sheet, centred
  const int x1 = _NPIXEL_X / 2 - kGeometryWidth / 2;
  const int y1 = _NPIXEL_Y / 2 - kGeometryHeight / 2;
  Define_Prop_Sheet_(x1, y1, x1 + kGeometryWidth - 1, y1 + kGeometryHeight - 1, 1, 1,
                     "GEOMETRIE", 4, 1);
  Draw_Funny_Text_to_PS_(x1 + kNameLabelX, y1 + kNameTop - 12, "PROFILAUSWAHL", 0, 2);
  for (int i = 0; i < kNameRowCount; ++i) {
    const Name_Row& row = kNameRows[i];
    const int y = y1 + kNameTop + i * kNamePitch;
    Draw_Funny_Text_to_PS_(x1 + kNameLabelX, y + kRowText, row.label, 0, 2);
    Add_Text_to_PS_(x1 + kNameFieldX, y, kProfileNameLength, row.field_event, names[i]);
    const int button = Add_Single_Button_to_PS_(x1 + kNameButtonX, y, 1, row.button_event, nullptr,
                                                &_SYMBOLIC_MORE_RASTER, 0);
    Set_Comment_to_Button_PS_(button, row.button_name);
  }
  for (int i = 0; i < kLengthRowCount; ++i) {
    const Length_Row& row = kLengthRows[i];
    const int y = y1 + row.y;
    Draw_Special_Text_to_PS_(x1 + kLengthLabelX, y + kRowText, row.label, 0, 2);
    const int field =
        Add_Float_to_PS_(x1 + kLengthFieldX, y, kLengthWidth, "%6.0f", 1, 0, &value[i]);
    if (row.chosen_by_check) Set_Float_Button_Color_(field, _DGREY_CI);
    Draw_Funny_Text_to_PS_(x1 + kLengthUnitX, y + kRowText, "mm", 0, 2);
  }
  Draw_Funny_Area_to_PS_(4, x1 + kPictureLeft, y1 + kPictureTop, x1 + kPictureRight,
                         y1 + kPictureBottom, 1);
  Add_Single_Button_to_PS_(x1 + 10, y1 + kGeometryButtons, 1, kEventGeometryCancel, nullptr,
                           &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + 170, y1 + kGeometryButtons, "GEOMETRY_002");
  Add_Single_Button_to_PS_(x1 + 320, y1 + kGeometryButtons, 1, kEventGeometryOk, nullptr,
                           &_SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet_();
  Draw_Connection_Picture(x1, y1, channel_flag, false);

  // 3. events
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventGeometryOk) {
      // A name with the closing guillemet could not be read back from the input file.
      bool quotable = true;
      for (const char* name : names) {
        if (strchr(name, '\xAF') != nullptr) {
          char message[96];
          snprintf(message, sizeof message, kRefusedSectionFormat, name);
          PrintMessage_(message);
          quotable = false;
          break;
        }
      }
      if (!quotable) continue;
      record->geometry.channel_flag = channel_flag;
      auto f = [&value](int row) { return static_cast<float>(value[row]); };
      Set_Geometry_2(record, names[kNameMain], names[kNameBeam], names[kNameAngle], f(kRowE_A),
                     f(kRowE_W), f(kRowE_1q), 0.0f, f(kRowE_1h), f(kRowL_w));
      Undefine_Prop_Sheet_();
      return 0;
    }
    if (event == kEventGeometryCancel) {
      Undefine_Prop_Sheet_();
      return 1;
    }
    if (event == kEventChooseAngle) {
      // the angle from the profile manager; only the two angle families fit
      char chosen[kNameSize];
      if (Choose_Profile_With_Manager(chosen) != 0) continue;
      int index = -1;
      int family = 0;
      Parse_Rolled_Profile_Name(&index, &family, chosen);
      if (Is_Angle_Family(family)) Copy_Name(names[kNameAngle], chosen);
      else PrintMessage_(kAnglesOnly);
      continue;
    }
    if (event == kEventChooseBeam || event == kEventChooseMain) {
      // the beams from the series chooser; channels only as secondary beam
      const bool beam = event == kEventChooseBeam;
      char* field = beam ? names[kNameBeam] : names[kNameMain];
      int index = -1;
      int family = 0;
      Parse_Rolled_Profile_Name(&index, &family, field);
      char chosen[kNameSize];
      Copy_Name(chosen, field);
      if (Select_Profile_Series(chosen, &family, &index, beam ? 1 : 0) != 0) continue;
      Copy_Name(field, chosen);
      if (beam) {
        channel_flag = family == kFamilyU ? 1 : 0;
        Copy_Name(kept_beam, chosen);
        Draw_Connection_Picture(x1, y1, channel_flag, true);
      }
      continue;
    }
    if (event == kEventBeamTyped) {
      // a typed secondary beam, in capitals, must be a size of the series; otherwise the last
      // accepted name comes back, and the channel flag always follows the name in the field
      char* field = names[kNameBeam];
      for (int i = 0; i < kProfileNameLength && field[i] != '\0'; ++i) {
        field[i] = static_cast<char>(toupper(static_cast<unsigned char>(field[i])));
      }
      int family = 0;
      if (Beam_Series_Name(field, &family)) {
        channel_flag = family == kFamilyU ? 1 : 0;
        Copy_Name(kept_beam, field);
      } else {
        char message[96];
        snprintf(message, sizeof message, kRefusedSectionFormat, field);
        PrintMessage_(message);
        Copy_Name(field, kept_beam);
        channel_flag = Channel_Flag_Of(field);
      }
      Draw_Connection_Picture(x1, y1, channel_flag, true);
      continue;
    }
  }
}

int Select_Profile_Series(char* name, int* family, int* size_index, int channels_allowed) {
  const int x1 = _NPIXEL_X / 2 - kSeriesWidth / 2;
  const int y1 = _NPIXEL_Y / 2 - kSeriesHeight / 2;
  Define_Prop_Sheet_(x1, y1, x1 + kSeriesWidth - 1, y1 + kSeriesHeight - 1, 1, 1,
                     "Profilauswahl", 4, 1);
  Add_Help_to_PS_(x1 + 230, y1 + 178, "GEOMETRY_022B");
  Add_Single_Button_to_PS_(x1 + 16, y1 + 174, 1, kEventSeriesCancel, nullptr,
                           &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS_(x1 + 410, y1 + 177, 1, kEventSeriesOk, nullptr, &_SYMBOLIC_OK_RASTER,
                           0);
  Draw_Funny_Area_to_PS_(4, x1 + 7, y1 + 46, x1 + 140, y1 + 164, 1);
  Draw_Funny_Area_to_PS_(4, x1 + 150, y1 + 46, x1 + 284, y1 + 164, 1);
  Draw_Funny_Area_to_PS_(4, x1 + 294, y1 + 46, x1 + 450, y1 + 164, 1);

  // 1. the series buttons, one group bound to the family; the channel series only when allowed
  int chosen_family = Series_Offered(*family, channels_allowed) ? *family : 0;
  for (int k = 0; k < kSeriesCount; ++k) {
    const Series_Row& row = kSeries[k];
    const int button = Add_Alternativ_Button_to_PS_(x1 + row.x, y1 + row.y, row.event,
                                                    &chosen_family, row.family,
                                                    &_RADIO_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS_(button, row.text, _BLACK_CI, _DGREY_CI);
    if (k == kChannelSeries && channels_allowed != 1) Change_Activity_PS_(button, -1);
  }

  // 2. the size lists; the incoming family's list shows the incoming size
  char texts[kSeriesCount][kMaxSizes][16];
  int chosen_size[kSeriesCount];
  int lists[kSeriesCount];
  const int incoming = Series_Offered(*family, channels_allowed) ? Series_Of(*family) : -1;
  for (int k = 0; k < kSeriesCount; ++k) {
    const Series_Row& row = kSeries[k];
    const int count = Get_Profile_Family_Size_Count(row.family);
    chosen_size[k] = k == incoming && *size_index >= 0 && *size_index < count ? *size_index : -1;
    lists[k] = Add_Stringlist_to_PS_(x1 + row.list_x, y1 + row.y, 1, 0, row.list_width, 1, count,
                                     &chosen_size[k]);
    Set_Comment_to_Button_PS_(lists[k], row.list_name);
    for (int i = 0; i < count && i < kMaxSizes; ++i) {
      snprintf(texts[k][i], sizeof texts[k][i], "%-*s", kSizePad,
               Get_Profile_Family_Size(row.family, i));
      Fill_Stringlist_of_PS_(lists[k], _BLACK_CI, texts[k][i]);
    }
  }
  auto activate_lists = [&](int for_family) {
    for (int k = 0; k < kSeriesCount; ++k) {
      Change_Activity_PS_(lists[k], List_Active(k, for_family, channels_allowed) ? 1 : -1);
    }
  };
  activate_lists(*family);
  Activate_Prop_Sheet_();

  // 3. events: a series button activates its list; OK takes the size chosen in that list
  int result = 1;
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventSeriesCancel) break;
    if (event != kEventSeriesOk) {
      // the family variable tells which button of the group was chosen
      for (const Series_Row& row : kSeries) {
        if (row.event == event) activate_lists(chosen_family);
      }
      continue;
    }
    if (!Series_Offered(chosen_family, channels_allowed)) break;  // no series: nothing chosen
    const int k = Series_Of(chosen_family);
    const int size = chosen_size[k];
    if (size < 0 || size >= Get_Profile_Family_Size_Count(chosen_family)) {
      PrintMessage_(kNoSizeChosen);
      continue;
    }
    char composed[kComposedNameSize] = "";
    Compose_Rolled_Profile_Name(size, chosen_family, composed);
    Copy_Name(name, composed);
    *family = chosen_family;
    *size_index = size;
    result = 0;
    break;
  }
  Undefine_Prop_Sheet_();
  return result;
}

int Edit_Loads_2(Loads_Part_2* loads) {
  float V_d = loads->V_d;
  float gamma_M = loads->gamma_M;
  const int x1 = _NPIXEL_X / 2 - kLoadsHalfWidthLeft;
  const int y1 = _NPIXEL_Y / 2 + kLoadsTop;
  if (Edit_Shear_Loads(kLoadsSheet, x1, y1, _NPIXEL_X / 2 + kLoadsHalfWidthRight,
                       _NPIXEL_Y / 2 + kLoadsBottom, &gamma_M, &V_d) != 0) {
    return 1;
  }
  // the check takes |V_d| and refuses a γ_M of zero or less
  Set_Loads_2(loads, gamma_M, V_d);
  return 0;
}
