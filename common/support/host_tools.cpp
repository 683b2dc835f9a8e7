/*
 * Starts companion programs from the EXEC folder and, for two of them, blocks until their window
 * has gone. Run_Waited_Tool carries the plan editor and the component selection through the same
 * steps: refuse a second instance, spawn, show a wait box, poll for the window, restore the
 * screen. The component selection then reads its result from a file in TEMP, so a stale file has
 * to be deleted before the start. The picture viewer is not waited for; its process number is kept
 * so that a later call can bring it to the front.
 */
#include "common/support/host_tools.h"

#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "platform/hvr/hvr.h"
#include "platform/hvr/hvr_windows.h"
#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zorbwin_support.h"
#include "common/support/text_file_utilities.h"

namespace {

// The texts of one tool that waits for its window to close.
struct Waited_Tool {
  const char* window_title;
  int title_length;
  const char* what_line;  // first line of the "already active" box
  const char* program;
  const char* wait_text;
  int wait_text_dx;
};

constexpr Waited_Tool kPlanEditor = {"HVR - Planbearbeitung", 21, "Das HVR-Werkzeug zur Planbearbeitung",
                                     "Drawshow.exe", "Warte auf Ende des Planerstellungsmoduls", 0};
constexpr Waited_Tool kComponentSelection = {"HVR - Bauteilauswahl", 20,
                                             "Das HVR-Werkzeug zur Auswahl von Bauteilen", "HVRSelct.exe",
                                             "Bitte wählen Sie ein Bauteil aus", 20};
constexpr const char* kSelectionFile = "HVRSelct.tmp";
constexpr const char* kPictureViewer = "PIXSHOWR.EXE";

// The window gets up to 30 tries of 100 ms, about three seconds, to appear.
constexpr int kWindowTries = 30, kWindowTryMs = 100, kAnimationMs = 120;
constexpr int kSquareCount = 10, kSquareSize = 15, kSquarePitch = 23;
constexpr int kWaitFont = 4096, kBusyCursor = 6, kArrowCursor = 0;

// Start_Component_Selection hands out a pointer to this one object, so the next successful
// selection overwrites what an earlier caller still holds.
Component_Selection_Result g_selection;
int g_viewer_process = -1;

// Only kToolWasActive has already shown the user a box; kToolNotStarted is silent.
enum Tool_Run { kToolWasActive, kToolNotStarted, kToolEnded };

struct Wait_Box {
  int left, top, right, bottom;
  int black, white, blue;
};

void Draw_Square(const Wait_Box& box, int k, int fill, int outline) {
  // The last square, k = 9, starts 20 + 23 · 9 = 227 pixels from the left and ends at 241, inside
  // the box width of 260. A change to count, size or pitch has to keep that fit.
  const int x = box.left + 20 + kSquarePitch * k, y = box.top + 30;
  pxFgc_(fill);
  pxRect_(x, y, x + kSquareSize - 1, y + kSquareSize - 1);
  pxFgc_(outline);
  pxLine_(x, y, x + kSquareSize - 1, y);
  pxLine_(x + kSquareSize - 1, y, x + kSquareSize - 1, y + kSquareSize - 1);
  pxLine_(x + kSquareSize - 1, y + kSquareSize - 1, x, y + kSquareSize - 1);
  pxLine_(x, y + kSquareSize - 1, x, y);
}

// Starts the tool and waits under the wait box until its window has closed.
Tool_Run Run_Waited_Tool(const Waited_Tool& tool, const char* argument) {
  // 1. colours
  Wait_Box box = {0, 0, 0, 0, Nearest_RGB_Color_(0, 0, 0), Nearest_RGB_Color_(255, 255, 255),
                  Nearest_RGB_Color_(0, 128, 255)};
  // 2. the tool's window is there already
  if (FindHVRWindow_(tool.window_title, tool.title_length) != 0) {
    Init_Message_();
    Fill_Message_(tool.what_line);
    Fill_Message_("ist bereits aktiv. Bitte schließen Sie");
    Fill_Message_("das Fenster und versuchen es erneut.");
    Draw_Message_();
    return kToolWasActive;
  }
  // 3. the program from EXEC with (path, argument)
  char path[512];
  if (!Join_Path(path, sizeof path, Environment_Folder(g_frame.exec_folder, "EXEC"), tool.program))
    return kToolNotStarted;
  // The argument vector needs writable text, so the argument is copied; null becomes an empty
  // argument and longer text is cut to 511 characters.
  char argument_copy[512];
  snprintf(argument_copy, sizeof argument_copy, "%s", argument != nullptr ? argument : "");
  char* argv[] = {path, argument_copy, nullptr};
  fflush(nullptr);
  const int process = HVRSpawnv_(path, argv);
  if (process <= 0) return kToolNotStarted;  // nothing runs: nothing to wait for
  // 4. the wait box in the middle of the screen
  box.left = _NPIXEL_X / 2 - 130;
  box.right = _NPIXEL_X / 2 + 130;
  box.top = _NPIXEL_Y / 2 - 30;
  box.bottom = _NPIXEL_Y / 2 + 30;
  // From here to step 8 there must be no early return, or the wait box and the busy cursor would
  // stay on the screen.
  const int under_box = Save_Screen_Rectangle_(box.left, box.top, box.right, box.bottom);
  pxFgc_(box.white);
  pxRect_(box.left, box.top, box.right, box.bottom);
  pxFgc_(box.black);
  pxLine_(box.left, box.top, box.right, box.top);
  pxLine_(box.right, box.top, box.right, box.bottom);
  pxLine_(box.right, box.bottom, box.left, box.bottom);
  pxLine_(box.left, box.bottom, box.left, box.top);
  Push_RFont_(kWaitFont);
  pxText_(box.left + tool.wait_text_dx, box.top + 20, tool.wait_text);
  // The second stroke one pixel to the right makes the text look bold.
  pxText_(box.left + tool.wait_text_dx + 1, box.top + 20, tool.wait_text);
  Pop_RFont_();
  for (int k = 0; k < kSquareCount; ++k) Draw_Square(box, k, box.white, box.blue);
  // 5. busy cursor
  setMouseCursor_(kBusyCursor);
  // 6. until the window appears
  for (int tries = 0; tries < kWindowTries && FindHVRWindow_(tool.window_title, tool.title_length) == 0; ++tries)
    HVRSleep_(kWindowTryMs);
  // 7. a square running along while the window stands; a confirmed close ends the tool
  for (int k = 0; FindHVRWindow_(tool.window_title, tool.title_length) != 0;) {
    if (Check_Close_Request_() != 0) {
      EndHVRProcess_(process);
      break;
    }
    // The old square is repainted plain before the next one is filled; after k = 9 the run starts
    // again at 0.
    Draw_Square(box, k, box.white, box.blue);
    k = (k + 1) % kSquareCount;
    Draw_Square(box, k, box.blue, box.black);
    pxFlsh_();
    HVRSleep_(kAnimationMs);
  }
  // 8. cursor and screen back
  setMouseCursor_(kArrowCursor);
  Restore_Screen_Rectangle_(under_box);
  return kToolEnded;
}

// One text of the selection file into its field, cut to the field.
void Read_Selection_Text(FILE* file, char* field, size_t size) {
  char text[kGuillemetTextLimit + 1];
  field[0] = '\0';
  // A text that cannot be read leaves its field empty and does not fail the selection. A field of
  // 40 takes at most 39 characters and the terminator.
  if (Read_Guillemet_Text(file, text) >= 0) snprintf(field, size, "%.*s", static_cast<int>(size - 1), text);
}

void Show_Box(const char* title, const char* const* lines, int count) {
  Init_Message_();
  Set_Message_Title_(title);
  for (int i = 0; i < count; ++i) Fill_Message_(lines[i]);
  Draw_Message_();
}

}  // namespace

int Start_Plan_Editor(const char* argument) {
  return Run_Waited_Tool(kPlanEditor, argument) == kToolEnded ? 1 : 0;
}

const Component_Selection_Result* Start_Component_Selection(int number) {
  // An answer left from an earlier selection must not pass for this one.
  char answer[512];
  const bool have_temp =
      Join_Path(answer, sizeof answer, Environment_Folder(g_frame.temp_folder, "TEMP"), kSelectionFile);
  // The file is left alone while the tool's window is open, since it may belong to that running
  // selection; Run_Waited_Tool then refuses the start anyway.
  if (FindHVRWindow_(kComponentSelection.window_title, kComponentSelection.title_length) == 0 && have_temp)
    unlink(answer);
  char number_text[16];
  snprintf(number_text, sizeof number_text, "%d", number);
  if (Run_Waited_Tool(kComponentSelection, number_text) != kToolEnded) return nullptr;
  // 9. the answer file: two numbers and six texts in guillemets
  if (!have_temp) return nullptr;
  FILE* file = Open_Regular_File(answer);
  if (file == nullptr) return nullptr;
  // Filled locally first, so a failed read leaves the result of the previous selection intact.
  Component_Selection_Result result = {};
  const bool numbers = fscanf(file, "%d%d", &result.first, &result.second) == 2;
  if (numbers) {
    // The calls must stay in this order, because each text is taken from where the last read left
    // the file.
    Read_Selection_Text(file, result.text1, sizeof result.text1);
    Read_Selection_Text(file, result.text2, sizeof result.text2);
    Read_Selection_Text(file, result.text3, sizeof result.text3);
    Read_Selection_Text(file, result.text4, sizeof result.text4);
    Read_Selection_Text(file, result.text5, sizeof result.text5);
    Read_Selection_Text(file, result.text6, sizeof result.text6);
  }
  fclose(file);
  // Deleted even when the numbers could not be read, so a damaged answer does not linger.
  unlink(answer);
  if (!numbers) return nullptr;
  g_selection = result;
  return &g_selection;
}

void Start_Picture_Viewer(const char* argument) {
  // 1. the viewer started last still runs: to the front
  if (g_viewer_process >= 0 && CheckHVRProcess_(g_viewer_process) != 0) {
    ShowHVRProcessWindow_(g_viewer_process);
    return;
  }
  // 2. the folder
  const char* folder = Environment_Folder(g_frame.exec_folder, "EXEC");
  if (folder == nullptr) {
    const char* const lines[] = {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"};
    Show_Box("Installationsfehler", lines, 2);
    return;
  }
  // 3. the viewer
  char path[512];
  // The file is looked for before the spawn so that a missing viewer gives a message instead of a
  // silent failure.
  if (!Join_Path(path, sizeof path, folder, kPictureViewer) || access(path, F_OK) != 0) {
    const char* const lines[] = {"Das HVR-Werkzeug", "- PIXSHOWR -", "ist nicht installiert!"};
    Show_Box("Installationsproblem", lines, 3);
    return;
  }
  // 4. started without waiting
  char argument_copy[512];
  snprintf(argument_copy, sizeof argument_copy, "%s", argument != nullptr ? argument : "");
  char* argv[] = {path, argument_copy, nullptr};
  fflush(nullptr);
  g_viewer_process = HVRSpawnv_(path, argv);
}
