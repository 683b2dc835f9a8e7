#include "colbase/frame/steel_support.h"

#include <errno.h>
#include <spawn.h>
#include <stdio.h>
#include <string.h>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "platform/zorbwin/zorbwin.h"

extern char** environ;

namespace {

constexpr bool Names_Fit() {
  for (const Material5_Grade& row : Stahlguete_Table)
    if (std::string_view(row.name).size() >= kMaterial5NameSize) return false;
  return true;
}
static_assert(Names_Fit(), "every grade name fits its record field");

// Runs program with argv directly and waits for its end. False when it cannot be started.
bool Run_And_Wait(const char* program, char* const argv[]) {
  pid_t pid = 0;
  if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) return false;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

}  // namespace

int Check_Steel_Grade(const Stahlguete_Record* grade) { return Check_Material5_Number(grade); }

int Fill_Steel_Grade(Stahlguete_Record* grade) {
  return Fill_Material5_From_Table(grade, Stahlguete_Table);
}

int Set_Steel_Grade(Stahlguete_Record* grade, int index) {
  grade->grade = index;
  return Fill_Steel_Grade(grade);
}

int Write_Steel_Grade(FILE* file, const Stahlguete_Record* grade) {
  return Write_Material5_Part(file, grade);
}

int Read_Steel_Grade(FILE* file, Stahlguete_Record* grade) {
  return Read_Material5_From_Table(file, grade, Stahlguete_Table);
}

int Request_Profile_Manager(char name[kProfileNameLength + 1]) {
  char program[512];
  char answer[512];
  const bool have_program =
      Join_Path(program, sizeof program, Environment_Folder(g_frame.exec_folder, "EXEC"),
                "PROFILE");
  const bool have_answer =
      Join_Path(answer, sizeof answer, Environment_Folder(g_frame.temp_folder, "TEMP"),
                kProfileAnswerFileName);
  // an answer left over from an earlier run must not pass for this one
  if (have_answer) unlink(answer);

  // 1. the waiting box
  Save_Server_State_();
  Init_Message_();
  Fill_Message_(" ");
  Fill_Message_("      Der Profilmanager");
  Fill_Message_("      wird geladen     ");
  Fill_Message_(" ");
  Set_Message_Symbol_(4, 1, 18, 15);
  Show_Message_();

  // 2. the profile manager, started directly, waited for
  bool ran = false;
  if (have_program) {
    Exit_Number_Storage_();
    fflush(nullptr);
    char transfer[] = "TRANSFER";
    char* argv[] = {program, transfer, nullptr};
    ran = Run_And_Wait(program, argv);
  }

  // 3. the screen as it was
  Restore_Server_State_();
  Reset_Screen_Care_Intervall_();

  // 4.-5. the answer: its first word, read bounded, at most 16 characters kept
  char word[kProfileNameLength + 1] = {};
  const size_t length = ran && have_answer ? Read_Profile_Answer(answer, word, sizeof word) : 0;
  Quit_Message_();
  if (length == 0) return 1;
  Pad_Name_16(name, word);
  return 0;
}
