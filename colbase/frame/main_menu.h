// The main window of the column-base program: a full-screen sheet with ten buttons that open the
// input dialogs and run the commands, and the end dialog.
#pragma once

// Ids of the menu's buttons.
enum Main_Menu_Button {
  kMenu_Foundation_Geometry = 1,
  kMenu_Foundation_Material = 2,
  kMenu_Foundation_Options = 3,
  kMenu_Column_Base = 4,
  kMenu_Loads = 5,
  kMenu_Control = 6,
  kMenu_Compute_View = 7,
  kMenu_Print = 8,
  kMenu_Help = 9,
  kMenu_End = 10,
};

// Runs the menu on the program's records until the end dialog answers; 1 leave and save, 0 leave
// without saving. With the foundation design off the footing's geometry and options (buttons 1
// and 3) are inactive and the window says so.
int Run_Main_Menu();
// "BEARBEITUNG BEENDEN": 1 save, 0 do not save, -1 back to the menu.
int Finish_Editing_Dialog();
// What button 2 does: the footing's material dialog, and on confirmation the foundation's
// concrete and steel values from the chosen classes (strengths in MN/m²). In every case the
// column base takes the foundation's concrete index.
void Edit_Menu_Foundation_Material();
