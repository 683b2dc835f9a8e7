// Programs of the maker started through the host and waited for.
#include "common/frame/host_programs.h"

#include <stdio.h>

#include "platform/hvr/hvr.h"
#include "platform/zorbwin/zorbwin.h"

namespace {
constexpr int kWait_Poll_Ms = 20;
}  // namespace

void Show_Waiting_For_Program(const char* name) {
  char line[64];
  snprintf(line, sizeof line, "    %s", name);
  Init_Message_();
  Fill_Message_("    Warte auf");
  Fill_Message_(line);
  Fill_Message_(" ");
  Set_Message_Symbol_(4);
  Show_Message_();
}

bool Run_Program_To_Its_End(char* program, char* const argv[]) {
  const int handle = HVRSpawnv_(program, argv);
  if (handle <= 0) return false;
  while (CheckHVRProcess_(handle) != 0) {
    if (Check_Close_Request_() != 0) {
      EndHVRProcess_(handle);
      return false;
    }
    HVRSleep_(kWait_Poll_Ms);
  }
  return true;
}
