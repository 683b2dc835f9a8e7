// Starters of the maker's tools that run beside the programs under the host: the plan editor,
// the component selection and the picture viewer, each started from the folder named by EXEC
// with an argument vector (never through a shell).
#pragma once

constexpr int kSelectionTextCount = 6;
constexpr int kSelectionTextSizes[kSelectionTextCount] = {40, 40, 40, 260, 40, 40};

// What the component selection chose: the two numbers and six texts of its answer file, each
// text terminated and cut to its field (39 characters, 259 for the fourth). The meaning of the
// values is the selection tool's.
struct Component_Selection_Result {
  int first;
  int second;
  char text1[40];
  char text2[40];
  char text3[40];
  char text4[260];
  char text5[40];
  char text6[40];
};

// Starts EXEC/Drawshow.exe with the argument text and waits, under a wait box, until the plan
// editor's window has closed (a close of the program's window that the engineer confirms ends
// the editor). Returns 1 after the wait; 0 with the box "ist bereits aktiv" when the editor is
// running already, 0 without a box when EXEC is missing or the editor cannot be started.
int Start_Plan_Editor(const char* argument);
// Starts EXEC/HVRSelct.exe with the number as decimal text, waits as the plan editor does, then
// reads TEMP/HVRSelct.tmp (two integers, six texts in guillemets) and deletes it. Returns the
// static result, or null when the tool is running already (with its box), EXEC or TEMP is
// missing, the tool cannot be started or its answer file cannot be read.
const Component_Selection_Result* Start_Component_Selection(int number);
// Starts EXEC/PIXSHOWR.EXE with the argument text without waiting; while the viewer started last
// still runs it is only brought to the front. A missing EXEC or viewer gives its box.
void Start_Picture_Viewer(const char* argument);
