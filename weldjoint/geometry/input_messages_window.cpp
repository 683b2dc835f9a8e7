#include "weldjoint/geometry/input_messages_window.h"

#include "common/support/scrollable_view_areas.h"
#include "platform/zorbwin/zorbwin.h"
#include "weldjoint/drawing/connection_drawing.h"
#include "weldjoint/drawing/drawing_colours.h"

namespace {

constexpr int kDialogFont = 0x1000;
constexpr int kSubjectFont = kDialogFont + kBoldFontFlag;
constexpr int kLineSpacing = 18;   // pixels from one message to the next
constexpr int kFirstLine = 25;     // y of the first message in the area
constexpr int kSubjectX = 10;
constexpr int kMessageX = 160;

// One entry of the message table: a bold subject and its message, or (subject null) a single
// line of its own.
struct Input_Message {
  int number;
  const char* subject;
  const char* message;
};

// The texts of the geometry checks of the connection programs; the weld program records only
// number 2. Invariant: numbers unique.
constexpr Input_Message kInput_Messages[] = {
    {1, "Hauptträger:", "TEST Fehlermeldungen"},
    {2, nullptr, "Die Schweißnähte sind zu dick!"},
    {3, "linker Querträger:", "unbekannte Profilbezeichnung"},
    {4, "linker Querträger:", "die geometrischen Angaben sind unzulässig."},
    {7, "rechter Querträger:", "unbekannte Profilbezeichnung"},
    {8, "rechter Querträger:", "die geometrischen Angaben sind unzulässig."},
    {1001, "linker Anschluss:", "Querträger liegt im oberen Ausrundungsbereich des Hauptträgers."},
    {1031, "linker Anschluss:", "Querträger liegt im unteren Ausrundungsbereich des Hauptträgers."},
    {1032, "rechter Anschluss:", "Querträger liegt im oberen Ausrundungsbereich des Hauptträgers."},
    {1033, "rechter Anschluss:", "Querträger liegt im unteren Ausrundungsbereich des Hauptträgers."},
    {1040, "linker Winkel:", "Winkel liegt im oberen Ausrundungsbereich des Hauptträgers."},
};
constexpr Input_Message kUnknown_Message = {0, "keine gültige Fehlernummer:", nullptr};

const Input_Message& Message_Of(int number) {
  for (const Input_Message& m : kInput_Messages)
    if (m.number == number) return m;
  return kUnknown_Message;
}

// The status picture of the message button: a 16 x 16 exclamation mark in a triangle.
constexpr unsigned char kStatus_Bits[32] = {
    0x01, 0x80, 0x03, 0xC0, 0x02, 0x40, 0x06, 0x60, 0x05, 0xA0, 0x0D, 0xB0, 0x09, 0x90, 0x19, 0x98,
    0x11, 0x88, 0x31, 0x8C, 0x20, 0x04, 0x61, 0x86, 0x41, 0x82, 0xC0, 0x03, 0xFF, 0xFF, 0x00, 0x00};
constexpr ZW_Raster kStatus_Picture = {16, 16, 2, kStatus_Bits};

}  // namespace

void Show_Geometry_Status_27(int x, int y) {
  if (Message_Button_Handle < 0 || Geometry_Message_List.count < 1) return;
  Change_Activity_PS_(Message_Button_Handle, 1);
  Draw_TreeViewImage_(x + 11, y + 7, &kStatus_Picture, 0);
}

int Open_Geometry_Message_Sheet(void) {
  // 1.-2. the sheet of 560 x 240 pixels in the middle of the screen, with the title bar's OK
  int x0 = _NPIXEL_X / 2 - 280, x1 = _NPIXEL_X / 2 + 279;
  int y0 = _NPIXEL_Y / 2 - 120, y1 = _NPIXEL_Y / 2 + 119;
  Check_Prop_Sheet_Frames_(&x0, &y0, &x1, &y1);
  Define_Prop_Sheet_(x0, y0, x1, y1, 1, 0, "Fehlermeldungen und Warnungen", 11, 1);
  Set_Windows_OK_Button_(1);
  // 3. the area with both sliders
  const int area = Add_Scrollable_View_Area(x0 + 9, y0 + 41, x0 + 550, y1 - 9, 1, 1);
  // 4. shown
  msStCu_(x0 + 533, y0 + 418);
  Activate_Prop_Sheet_();
  return area;
}

void Run_Geometry_Message_Sheet(int area) {
  Update_Scrollable_View_Area(area);
  Edit_Prop_Sheet_();
  Remove_Scrollable_View_Areas();
  Undefine_Prop_Sheet_();
}

void Show_Input_Messages_Window(void) {
  // 1.-4.
  const int area = Open_Geometry_Message_Sheet();
  // 5. one line per recorded number: errors in black, notes and unknown numbers in blue
  const int blue = Nearest_Color_Index_(120, 120, 220);
  const int count = Geometry_Message_List.count < kGeometry_Messages_Max ? Geometry_Message_List.count : kGeometry_Messages_Max;
  for (int i = 0; i < count; ++i) {
    const int number = Geometry_Message_List.numbers[i];
    const Input_Message& m = Message_Of(number);
    const int colour = number < kGeometry_Note_First && &m != &kUnknown_Message ? _BLACK_CI : blue;
    const int y = kFirstLine + kLineSpacing * i;
    if (m.subject == nullptr) {
      Add_Scrollable_View_Text(area, kSubjectX, y, m.message, kDialogFont, colour, 0);
      continue;
    }
    Add_Scrollable_View_Text(area, kSubjectX, y, m.subject, kSubjectFont, colour, 0);
    if (m.message != nullptr) Add_Scrollable_View_Text(area, kMessageX, y, m.message, kDialogFont, colour, 0);
  }
  // 6. shown until closed
  Run_Geometry_Message_Sheet(area);
}
