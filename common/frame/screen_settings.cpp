#include "common/frame/screen_settings.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

#include "common/frame/frame_context.h"
#include "platform/hvr/hvr.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

// An integer look-and-feel variable; the default when absent or unreadable.
int Env_Int(const char* name, int fallback) {
  const char* value = getenv(name);
  int number = 0;
  if (value == nullptr || sscanf(value, "%d", &number) != 1) return fallback;
  return number;
}

// A colour variable of three integers; all three must be read.
void Env_Colour(const char* name, int slot, int r, int g, int b) {
  const char* value = getenv(name);
  int c[3];
  if (value != nullptr && sscanf(value, "%d%d%d", &c[0], &c[1], &c[2]) == 3) {
    r = c[0];
    g = c[1];
    b = c[2];
  }
  pxSCR_(slot, r, g, b);
}

void Fill_Work_Area() {
  const int W = _NPIXEL_X, H = _NPIXEL_Y;
  pxFgc_(Nearest_Color_Index_(235, 245, 225));
  pxRect_(7, 42, W - 8, H - 8);
}

}  // namespace

void Init_Screen_Settings() { Apply_Screen_Settings(kFrameScreenSettings); }

void Apply_Screen_Settings(const Screen_Settings_Variant& variant) {
  const int W = _NPIXEL_X, H = _NPIXEL_Y;

  // 1. black, clear screen (in black or in the host's menu colour)
  _BLACK_CI = 0;
  pxSCR_(0, 0, 0, 0);
  pxBgc_(variant.clear_in_host_colour ? GetHVRColor_(-1) : _BLACK_CI);
  pxCls_();

  // 2. fixed colours
  pxSCR_(1, 255, 255, 255);
  _WHITE_CI = 1;
  pxSCR_(2, 175, 175, 175);
  _DGREY_CI = 2;
  pxSCR_(9, 225, 225, 225);
  _EDIT_BG_CI = 9;
  g_frame.edit_bg_ci = 9;
  pxSCR_(3, 180, 0, 0);
  _RED_CI = 3;
  pxSCR_(4, 0, 129, 0);
  _GREEN_CI = 4;
  pxSCR_(5, 129, 129, 0);
  g_frame.olive_ci = 5;
  pxSCR_(6, 0, 0, 180);
  g_frame.blue_ci = 6;
  pxSCR_(7, 129, 0, 129);
  g_frame.purple_ci = 7;
  pxSCR_(8, 0, 129, 129);
  g_frame.teal_ci = 8;
  pxSCR_(15, 0, 255, 255);
  g_frame.cyan_ci = 15;
  _YELLOW_CI = 15;  // slot 15 holds cyan; the library's "yellow" slot points at it
  if (variant.nearest_blue_and_grey) {
    _BLUE_CI = Nearest_Color_Index_(0, 0, 255);
    _MGREY_CI = Nearest_Color_Index_(100, 100, 85);
  } else {
    _BLUE_CI = 6;
  }

  // 3. menu colours from the environment
  _BUTTON_CI = 11;
  g_frame.button_ci = 11;
  Env_Colour("BUTTON.CI", 11, 177, 139, 95);
  _MENUE_CI = 10;
  g_frame.menu_ci = 10;
  Env_Colour("MENUE.CI", 10, 148, 116, 79);
  _MENUE_SHAD_CI = 14;
  g_frame.shadow_ci = 14;
  Env_Colour("SHADOW.CI", 14, 97, 76, 52);
  _MENUE_SUN_CI = 12;
  g_frame.sunny_ci = 12;
  Env_Colour("SUNNY.CI", 12, 229, 175, 113);
  _MENUE_LIN_CI = 13;
  g_frame.dark_ci = 13;
  Env_Colour("DARK.CI", 13, 46, 36, 24);

  // 4. library styles
  static const int kSheetColours[14] = {10, 12, 13, 11, 0, 14, 1, 9, 0, 12, 14, 1, 0, 1};
  static const int kCalculatorColours[8] = {10, 13, 12, 13, 1, 11, 14, 13};
  static const int kBusyColours[7] = {10, 12, 13, 11, 14, 0, 5};
  static const ZW_Menu_Entry kCalculatorEntries[1] = {
      {"Zahlenablage", "_NUMBER_STORAGE", Get_Number_from_Storage_}};
  static const ZW_Menu kCalculatorMenu = {{1, 12, 0, 0, 1}, 1, kCalculatorEntries};
  Set_Menue_Colours_(10, 14, 12, 13, 1, 11);
  Set_Menue_Shadow_(7, 7, 13, 28);
  Set_Prop_Sheet_Screen_Base_(variant.sheet_base_x, variant.sheet_base_y, W - variant.sheet_base_shrink_x,
                              H - variant.sheet_base_shrink_y);
  Set_Prop_Sheet_Colours_(kSheetColours);
  Set_Prop_Sheet_Shadow_(7, 7, 13, 28);
  Set_Calculator_Colours_(kCalculatorColours);
  Set_Calculator_Shadow_(7, 7, 13, 28);
  Set_Calculator_Position_(50, 50);
  Set_Calc_Sheet_Screen_Base_(5, 5, W - 12, H - 12);
  if (variant.calculator_menu)
    Set_Calculator_Menue_(variant.calculator_menu_entries != nullptr ? variant.calculator_menu_entries : &kCalculatorMenu);
  Set_Busy_Button_Colours_(kBusyColours);
  Activate_Call_Allways_Function_(0);

  // 5. menu spacing and font
  Set_Menue_Spaces_(7, 5, 9, 7, Env_Int("MENUE.SPACE", 9));
  Set_Menue_Font_(Env_Int("MENUE.FONT", 0));

  // 6. screen saver: off leaves the mechanism active with no function
  if (Env_Int("SCREENSAVE.FUNC", 1) != 0) {
    Define_Screen_Care_Function_(Play_Balls_, Env_Int("SCREENSAVE.DELAY", 120));
  } else {
    Define_Screen_Care_Function_(nullptr, 0);
  }
  Activate_Screen_Care_Function_(1);

  // 7. mouse and menu click times in tenths of a second
  Config_Mouse_Event_(Env_Int("MOUSE.DCDT", 3) * 0.1, Env_Int("MOUSE.CKEY", 0));
  Set_Menue_Click_Time_(Env_Int("MENUE.CLKT", 2) * 0.1);

  // 8. the named menu slots follow the host's scheme from here on
  _BUTTON_CI = GetHVRColor_(-4);
  _MENUE_CI = GetHVRColor_(-1);
  _MENUE_SHAD_CI = GetHVRColor_(-15);
  _MENUE_LIN_CI = GetHVRColor_(-3);
  _MENUE_SUN_CI = GetHVRColor_(-2);
}

void Set_Toolbar_Button_Comment(int handle, int snap, const char* comment) {
  Reset_Button_Frame_(handle);
  Change_Action_State_PS_(handle, 0);
  if (snap != 0) Snap_Colored_Layout_of_Single_Button_(handle);
  if (comment != nullptr) Set_Comment_to_Button_PS_(handle, comment);
}

void Draw_Module_Picture(const char* name, int x, int y) {
  const int W = _NPIXEL_X, H = _NPIXEL_Y;
  char file[64];
  char path[400];
  snprintf(file, sizeof file, "%s.BMP", name);
  snprintf(path, sizeof path, "%s/%s", g_frame.host_data_path, file);
  struct stat st;
  Fill_Work_Area();
  if (stat(path, &st) == 0 && S_ISREG(st.st_mode)) {
    pxDrawTransparentDIB_(file, 5, 40, W - 6, H - 6, 210, -1, -1, -1, -1);
  } else {
    snprintf(file, sizeof file, "%s.RPC", name);
    Draw_RPC_File_(file, x, y);
  }
  pxFgc_(Nearest_Color_Index_(170, 170, 170));
  pxText_(W - 71, H - 10, name);
}
