// Dragging a sheet through the event stream, and the title of a message box.
#include <gtest/gtest.h>

#include <string>

#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"

namespace {

int Edit_Small_Sheet() {
  Define_Prop_Sheet_(100, 100, 300, 200, 1, 1, "MASKE", 4, 1);
  Add_Single_Button_to_PS_(120, 170, 1, 3, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet_();
  const int result = Edit_Prop_Sheet_();
  Undefine_Prop_Sheet_();
  return result;
}

struct Drag {
  int dx, dy;
};
Drag Displacement() {
  Drag d{-99, -99};
  Prop_Sheet_Displacement_(&d.dx, &d.dy);
  return d;
}

// The drags of one sheet add up; the next sheet that is not dragged reports none; a line
// without two numbers drags nothing.
TEST(Sheet_Drag, DisplacementOfTheLastClosedSheet) {
  std::string screen = Run_Dialog("ziehen 40 -30\nziehen 5 2\nok\n", Edit_Small_Sheet, 3);
  EXPECT_NE(screen.find("Maske verschoben um 40, -30\n"), std::string::npos) << screen;
  Drag d = Displacement();
  EXPECT_EQ(d.dx, 45);
  EXPECT_EQ(d.dy, -28);

  Run_Dialog("ok\n", Edit_Small_Sheet, 3);
  d = Displacement();
  EXPECT_EQ(d.dx, 0);
  EXPECT_EQ(d.dy, 0);

  screen = Run_Dialog("ziehen 40\nziehen a b\nziehen 1 2 3\nok\n", Edit_Small_Sheet, 3);
  EXPECT_NE(screen.find("Verschieben: ziehen <dx> <dy>\n"), std::string::npos) << screen;
  d = Displacement();
  EXPECT_EQ(d.dx, 0);
  EXPECT_EQ(d.dy, 0);
}

TEST(Message_Title, StandsFramedAboveTheLinesUntilTheNextBox) {
  Use_Event_Script("");
  testing::internal::CaptureStdout();
  Init_Message_();
  Set_Message_Title_("Lesefehler");
  Fill_Message_("Die Daten");
  Draw_Message_();
  Init_Message_();
  Fill_Message_("ohne Titel");
  Draw_Message_();
  const std::string screen = testing::internal::GetCapturedStdout();
  EXPECT_EQ(screen,
            "+------------+\n| Lesefehler |\n+------------+\n| Die Daten  |\n+------------+\n"
            "+------------+\n| ohne Titel |\n+------------+\n");
}

}  // namespace
