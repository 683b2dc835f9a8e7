#include "common/dialogs/rolled_section_chooser.h"

#include <cstdio>
#include <cstring>

#include "common/steel/profile_names.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

constexpr int kEventOk = 1;
constexpr int kEventCancel = 3;

constexpr char kNoSizeChosen[] = "Bitte eine Profilgröße wählen.";

// One-bit pictures of the two angle buttons, 36 x 20 pixels, 5 bytes a row: an L section
// with equal legs and one with the horizontal leg longer.
constexpr unsigned char kEqualAngleBits[20 * 5] = {
    0x00, 0x00, 0x00, 0x00, 0x00,  //
    0x00, 0x38, 0x00, 0x00, 0x00, 0x00, 0x38, 0x00, 0x00, 0x00, 0x00, 0x38, 0x00, 0x00, 0x00,
    0x00, 0x38, 0x00, 0x00, 0x00, 0x00, 0x38, 0x00, 0x00, 0x00, 0x00, 0x38, 0x00, 0x00, 0x00,
    0x00, 0x38, 0x00, 0x00, 0x00, 0x00, 0x38, 0x00, 0x00, 0x00, 0x00, 0x38, 0x00, 0x00, 0x00,
    0x00, 0x38, 0x00, 0x00, 0x00, 0x00, 0x38, 0x00, 0x00, 0x00, 0x00, 0x38, 0x00, 0x00, 0x00,
    0x00, 0x38, 0x00, 0x00, 0x00, 0x00, 0x38, 0x00, 0x00, 0x00, 0x00, 0x38, 0x00, 0x00, 0x00,
    0x00, 0x3F, 0xFF, 0xF0, 0x00, 0x00, 0x3F, 0xFF, 0xF0, 0x00, 0x00, 0x3F, 0xFF, 0xF0, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00};
constexpr unsigned char kUnequalAngleBits[20 * 5] = {
    0x00, 0x00, 0x00, 0x00, 0x00,  //
    0x0E, 0x00, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x00,
    0x0E, 0x00, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x00,
    0x0E, 0x00, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x00,
    0x0E, 0x00, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x00,
    0x0E, 0x00, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x00,
    0x0F, 0xFF, 0xFF, 0xFF, 0xC0, 0x0F, 0xFF, 0xFF, 0xFF, 0xC0, 0x0F, 0xFF, 0xFF, 0xFF, 0xC0,
    0x00, 0x00, 0x00, 0x00, 0x00};
const ZW_Raster kEqualAnglePicture = {36, 20, 5, kEqualAngleBits};
const ZW_Raster kUnequalAnglePicture = {36, 20, 5, kUnequalAngleBits};

// The size lists of the sheet. The four wide-flange families share one list.
// Invariant: `family` is the family whose sizes the list holds, in the order of its size list,
// so that a list index is the family's size index.
enum Size_List { LIST_HE, LIST_IPE, LIST_IPEA, LIST_IPEO, LIST_IPEV, LIST_L1, LIST_L2, LIST_COUNT };
struct Size_List_Row {
  int family;
  int x, y;
  int width;       // characters
  int pad;         // entries padded with blanks to this many characters
  bool angles;     // one of the two angle lists
  const char* name;  // the list's comment, by which the event stream names it
};
constexpr Size_List_Row kSizeLists[LIST_COUNT] = {
    {kFamilyHEA, 70, 52, 5, 3, false, "Größe HE"},
    {kFamilyIPE, 211, 52, 5, 3, false, "Größe IPE"},
    {kFamilyIPEA, 211, 80, 5, 3, false, "Größe IPEa"},
    {kFamilyIPEO, 211, 108, 5, 3, false, "Größe IPEo"},
    {kFamilyIPEV, 211, 136, 5, 3, false, "Größe IPEv"},
    {kFamilyAngleSmall, 345, 54, 13, 15, true, "Größe Winkel gleichschenklig"},
    {kFamilyAngleLarge, 345, 80, 13, 15, true, "Größe Winkel ungleichschenklig"},
};

// The family buttons, all of one group bound to the family code.
struct Family_Button_Row {
  const char* text;           // null: the button shows a picture
  const ZW_Raster* picture;
  int x, y;
  int family;
  int event;
  const char* comment;  // names the picture buttons in the event stream
};
const Family_Button_Row kFamilyButtons[] = {
    {"HEA ", nullptr, 12, 51, kFamilyHEA, 11, nullptr},
    {"HEAA", nullptr, 12, 79, kFamilyHEAA, 11, nullptr},
    {"HEB ", nullptr, 12, 107, kFamilyHEB, 11, nullptr},
    {"HEM ", nullptr, 12, 135, kFamilyHEM, 11, nullptr},
    {"IPE ", nullptr, 155, 51, kFamilyIPE, 15, nullptr},
    {"IPEa", nullptr, 155, 79, kFamilyIPEA, 16, nullptr},
    {"IPEo", nullptr, 155, 107, kFamilyIPEO, 17, nullptr},
    {"IPEv", nullptr, 155, 135, kFamilyIPEV, 18, nullptr},
    {nullptr, &kEqualAnglePicture, 299, 52, kFamilyAngleSmall, 19, "Winkel gleichschenklig"},
    {nullptr, &kUnequalAnglePicture, 299, 78, kFamilyAngleLarge, 20, "Winkel ungleichschenklig"},
};

bool Is_Angle_Family(int family) {
  return family == kFamilyAngleSmall || family == kFamilyAngleLarge;
}

// The list that holds the sizes of `family` (1..10); LIST_COUNT for any other family.
int List_Of_Family(int family) {
  if (family == kFamilyHEA || family == kFamilyHEAA || family == kFamilyHEB ||
      family == kFamilyHEM)
    return LIST_HE;
  for (int k = 0; k < LIST_COUNT; ++k)
    if (kSizeLists[k].family == family) return k;
  return LIST_COUNT;
}

bool Family_Offered(int family, int angles_only) {
  if (List_Of_Family(family) == LIST_COUNT) return false;
  return Is_Angle_Family(family) == (angles_only == 1);
}

// The entries of all lists, padded and kept for as long as the sheet lives.
struct Size_Texts {
  char text[LIST_COUNT][24][16];
};

}  // namespace

int Choose_Rolled_Profile(char* name, int* family, int* size_index, int angles_only) {
  const int x1 = _NPIXEL_X / 2 - 239, y1 = _NPIXEL_Y / 2 - 102;
  Define_Prop_Sheet_(x1, y1, _NPIXEL_X / 2 + 239, _NPIXEL_Y / 2 + 102, 1, 1, "RINGBUCH-PROFILE", 4,
                     1);
  Add_Help_to_PS_(246, 178, "GEOMETRY_022B");
  Add_Single_Button_to_PS_(16, 174, 1, kEventCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS_(438, 177, 1, kEventOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Draw_Funny_Area_to_PS_(4, 7, 46, 140, 164, 1);
  Draw_Funny_Area_to_PS_(4, 150, 46, 284, 164, 1);
  Draw_Funny_Area_to_PS_(4, 294, 45, 466, 164, 1);

  // 1. the family buttons; those of the families not offered are inactive
  int chosen_family = *family;
  for (const Family_Button_Row& row : kFamilyButtons) {
    const void* layout = row.picture != nullptr ? static_cast<const void*>(row.picture)
                                                : static_cast<const void*>(&_RADIO_BUTTON_LAYOUT);
    const int button =
        Add_Alternativ_Button_to_PS_(row.x, row.y, row.event, &chosen_family, row.family, layout);
    if (row.text != nullptr) Add_Aligned_Connected_Text_to_Button_of_PS_(button, row.text, _BLACK_CI, _DGREY_CI);
    else Reset_Button_Frame_(button);
    if (row.comment != nullptr) Set_Comment_to_Button_PS_(button, row.comment);
    if (Is_Angle_Family(row.family) != (angles_only == 1)) Change_Activity_PS_(button, -1);
  }

  // 2. the size lists: the passed family's list shows the passed size, the others none; only
  // the list of the chosen family is active
  Size_Texts texts;
  int chosen_size[LIST_COUNT];
  int lists[LIST_COUNT];
  const int passed_list = List_Of_Family(*family);
  for (int k = 0; k < LIST_COUNT; ++k) {
    const Size_List_Row& row = kSizeLists[k];
    const int count = Get_Profile_Family_Size_Count(row.family);
    chosen_size[k] = -1;
    if (k == passed_list && *size_index >= 0 && *size_index < count) chosen_size[k] = *size_index;
    lists[k] = Add_Stringlist_to_PS_(row.x, row.y, 1, 0, row.width, 10, count, &chosen_size[k]);
    Set_Comment_to_Button_PS_(lists[k], row.name);
    for (int i = 0; i < count && i < 24; ++i) {
      snprintf(texts.text[k][i], sizeof texts.text[k][i], "%-*s", row.pad,
               Get_Profile_Family_Size(row.family, i));
      Fill_Stringlist_of_PS_(lists[k], _BLACK_CI, texts.text[k][i]);
    }
  }
  auto activate_list_of = [&](int chosen) {
    const int active = Family_Offered(chosen, angles_only) ? List_Of_Family(chosen) : LIST_COUNT;
    for (int k = 0; k < LIST_COUNT; ++k) Change_Activity_PS_(lists[k], k == active ? 1 : -1);
  };
  activate_list_of(chosen_family);
  Activate_Prop_Sheet_();

  // 3. events: a family button activates its list; OK takes the chosen size of that list
  int result = 1;
  for (;;) {
    const int event = Edit_Prop_Sheet_();
    if (event == kEventCancel) break;
    if (event == 11 || (event >= 15 && event <= 20)) {
      // the family variable tells which button of the group was chosen
      activate_list_of(chosen_family);
      continue;
    }
    if (event != kEventOk) continue;
    const int list = List_Of_Family(chosen_family);
    if (list == LIST_COUNT) break;  // no family chosen: the caller keeps its section
    const int size = chosen_size[list];
    if (size < 0 || size >= Get_Profile_Family_Size_Count(chosen_family)) {
      PrintMessage_(kNoSizeChosen);
      continue;
    }
    char composed[kComposedNameSize] = "";
    Compose_Rolled_Profile_Name(size, chosen_family, composed);
    // the longest composed name fits the caller's field; anything longer is cut to it
    const size_t length = strnlen(composed, kChosenProfileNameSize - 1);
    memcpy(name, composed, length);
    name[length] = '\0';
    *family = chosen_family;
    *size_index = size;
    result = 0;
    break;
  }
  Undefine_Prop_Sheet_();
  return result;
}
