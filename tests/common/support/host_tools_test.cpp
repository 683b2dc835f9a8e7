// The starters of the plan editor, the component selection and the picture viewer against
// stand-ins in a temporary EXEC folder: what they are handed, the waits, the answer file and
// the boxes of a tool that runs already or is missing.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "common/frame/frame_context.h"
#include "platform/hvr/hvr.h"
#include "platform/hvr/hvr_windows.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"
#include "common/support/host_tools.h"

namespace {

class Host_Tools : public testing::Test {
 protected:
  std::string root, exec, temp, log;

  void SetUp() override {
    root = Fresh_Test_Folder("host_tools");
    exec = root + "/exec";
    temp = root + "/temp";
    log = root + "/log";
    ASSERT_EQ(mkdir(exec.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(temp.c_str(), 0700), 0);
    g_frame.exec_folder[0] = '\0';
    g_frame.temp_folder[0] = '\0';
    setenv("EXEC", exec.c_str(), 1);
    setenv("TEMP", temp.c_str(), 1);
    Use_Event_Script("");  // nobody closes the window
  }
  void TearDown() override {
    Wait_For_Tools_To_End();
    unsetenv("EXEC");
    unsetenv("TEMP");
  }
  // A stand-in that writes its arguments, one a line after their count, into the log and then
  // runs `then`.
  void Stand_In(const std::string& name, const std::string& then) {
    const std::string path = exec + "/" + name;
    FILE* f = fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fprintf(f, "#!/bin/sh\nprintf '%%s\\n' \"%s $#\" \"$@\" >> '%s'\n%s\n", name.c_str(), log.c_str(), then.c_str());
    fclose(f);
    ASSERT_EQ(chmod(path.c_str(), 0700), 0);
  }
  static void Wait_For_Tools_To_End() {
    for (int waited = 0; FindHVRWindow_("HVR", 3) != 0 && waited < 5000; waited += 20) HVRSleep_(20);
  }
  // Runs `call` and returns what it wrote on the screen.
  template <typename Call>
  static std::string Screen_Of(Call call) {
    unsetenv("ZORBWIN_QUIET");
    testing::internal::CaptureStdout();
    call();
    return testing::internal::GetCapturedStdout();
  }
};

TEST_F(Host_Tools, PlanEditorGetsItsArgumentAndIsWaitedFor) {
  Stand_In("Drawshow.exe", "sleep 0.3");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Start_Plan_Editor("Plan 1.DRW"), 1);
  EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count(),
            300);
  EXPECT_EQ(FindHVRWindow_("HVR - Planbearbeitung", 21), 0);
  // one argument with its blank, not split by a shell
  EXPECT_EQ(Read_Whole(log), "Drawshow.exe 1\nPlan 1.DRW\n");
}

TEST_F(Host_Tools, SecondPlanEditorWhileTheFirstRuns) {
  Stand_In("Drawshow.exe", "sleep 0.5");
  char path[512];
  snprintf(path, sizeof path, "%s/Drawshow.exe", exec.c_str());
  char first[] = "erster";
  char* argv[] = {path, first, nullptr};
  ASSERT_GT(HVRSpawnv_(path, argv), 0);  // the editor's window is open
  int result = -1;
  const std::string screen = Screen_Of([&] { result = Start_Plan_Editor("zweiter"); });
  EXPECT_EQ(result, 0);
  // the screen text is UTF-8
  EXPECT_NE(screen.find("Das HVR-Werkzeug zur Planbearbeitung"), std::string::npos) << screen;
  EXPECT_NE(screen.find("ist bereits aktiv. Bitte schlie\xC3\x9F" "en Sie"), std::string::npos) << screen;
  EXPECT_NE(screen.find("das Fenster und versuchen es erneut."), std::string::npos) << screen;
  Wait_For_Tools_To_End();
  EXPECT_EQ(Read_Whole(log), "Drawshow.exe 1\nerster\n");  // nothing else was started
}

// Closing the program's window while it waits ends the tool: nothing waits for ever.
int Close_Confirmed(void*) { return 1; }
TEST_F(Host_Tools, ConfirmedCloseEndsTheWait) {
  Stand_In("Drawshow.exe", "sleep 30");
  Use_Event_Script("close\n");
  setenv("ZORBWIN_QUIET", "1", 1);
  HVRSetCloseFct_(Close_Confirmed);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Start_Plan_Editor("plan"), 1);
  HVRSetCloseFct_(nullptr);
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count(),
            5000);
  EXPECT_EQ(FindHVRWindow_("HVR - Planbearbeitung", 21), 0);
}

TEST_F(Host_Tools, ComponentSelectionHandsTheNumberAndReadsTheAnswer) {
  const std::string long_text(50, 'L'), fourth(100, 'P');
  const std::string answer = "3 -4\n\xAE" "Bauteil A\xAF \xAE" + long_text + "\xAF\n\xAE\xAF \xAE" + fourth +
                             "\xAF \xAE" "f\xAF \xAE" "letzter\xAF\n";
  FILE* f = fopen((root + "/answer").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fputs(answer.c_str(), f);
  fclose(f);
  Stand_In("HVRSelct.exe", "cp '" + root + "/answer' \"$TEMP/HVRSelct.tmp\"");
  const Component_Selection_Result* chosen = Start_Component_Selection(27);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(Read_Whole(log), "HVRSelct.exe 1\n27\n");
  EXPECT_EQ(chosen->first, 3);
  EXPECT_EQ(chosen->second, -4);
  EXPECT_STREQ(chosen->text1, "Bauteil A");
  EXPECT_EQ(std::string(chosen->text2), long_text.substr(0, 39));  // cut to its field
  EXPECT_STREQ(chosen->text3, "");
  EXPECT_EQ(std::string(chosen->text4), fourth);
  EXPECT_STREQ(chosen->text5, "f");
  EXPECT_STREQ(chosen->text6, "letzter");
  EXPECT_NE(access((temp + "/HVRSelct.tmp").c_str(), F_OK), 0);  // the answer file is deleted
}

TEST_F(Host_Tools, ComponentSelectionWithoutAnswer) {
  Stand_In("HVRSelct.exe", "exit 0");
  // an answer left from an earlier selection is no answer to this one
  FILE* f = fopen((temp + "/HVRSelct.tmp").c_str(), "w");
  ASSERT_NE(f, nullptr);
  fputs("1 2 \xAE" "alt\xAF\n", f);
  fclose(f);
  EXPECT_EQ(Start_Component_Selection(5), nullptr);
  Stand_In("HVRSelct.exe", "printf 'kein Wert' > \"$TEMP/HVRSelct.tmp\"");
  EXPECT_EQ(Start_Component_Selection(5), nullptr);
  unsetenv("TEMP");
  EXPECT_EQ(Start_Component_Selection(5), nullptr);
}

TEST_F(Host_Tools, PictureViewerRunsOnceAtATime) {
  Stand_In("PIXSHOWR.EXE", "sleep 0.4");
  Start_Picture_Viewer("bild1.bmp");
  EXPECT_EQ(FindHVRWindow_("HVR", 3), 1);  // not waited for
  Start_Picture_Viewer("bild2.bmp");     // only to the front
  Wait_For_Tools_To_End();
  EXPECT_EQ(Read_Whole(log), "PIXSHOWR.EXE 1\nbild1.bmp\n");
  Start_Picture_Viewer("bild3.bmp");  // the first has ended: a new one
  Wait_For_Tools_To_End();
  EXPECT_EQ(Read_Whole(log), "PIXSHOWR.EXE 1\nbild1.bmp\nPIXSHOWR.EXE 1\nbild3.bmp\n");
}

TEST_F(Host_Tools, MissingProgramOrFolder) {
  // no tools in EXEC: the viewer's box; the waiting tools return at once
  std::string screen = Screen_Of([] { Start_Picture_Viewer("bild.bmp"); });
  EXPECT_NE(screen.find("Installationsproblem"), std::string::npos) << screen;
  EXPECT_NE(screen.find("- PIXSHOWR -"), std::string::npos) << screen;
  EXPECT_NE(screen.find("ist nicht installiert!"), std::string::npos) << screen;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Start_Plan_Editor("plan"), 0);
  EXPECT_EQ(Start_Component_Selection(27), nullptr);
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count(),
            1000);
  // no EXEC at all
  unsetenv("EXEC");
  screen = Screen_Of([] { Start_Picture_Viewer("bild.bmp"); });
  EXPECT_NE(screen.find("Installationsfehler"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Das EXEC-Verzeichnis"), std::string::npos) << screen;
  EXPECT_NE(screen.find("ist nicht ermittelbar!"), std::string::npos) << screen;
  EXPECT_EQ(Start_Plan_Editor("plan"), 0);
  EXPECT_EQ(Start_Component_Selection(27), nullptr);
  EXPECT_EQ(Read_Whole(log), "");
}

}  // namespace
