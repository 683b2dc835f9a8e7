// Stand-ins for the status symbol and the messages sheet until the drawing of the connection
// brings them: the symbol is not drawn and the messages are one box.
#include "beamjoint/sheets/geometry_status.h"

#include "platform/zorbwin/zorbwin.h"

void Show_Geometry_Status_16(int, int) {}

void Show_Geometry_Messages_16() {
  Init_Message_();
  Set_Message_Title_("Fehlermeldungen und Warnungen");
  Fill_Message_("nicht verfügbar");
  Draw_Message_();
}
