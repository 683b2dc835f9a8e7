// Message routing of the column-base program: every free-text message to the engineer (warnings
// of the start-up, errors of the soil-pressure solver, running out of memory) goes through
// Route_Message, which delivers it by the process-wide delivery mode. The program keeps the
// initial mode 0, so every message becomes a message box; the other modes and the ten message
// lists are there for callers that collect or print messages instead.
#pragma once

constexpr int kMessage_List_Count = 10;
constexpr int kMessage_Line_Size = 256;        // bytes per stored line
constexpr int kMessage_Line_Text = 254;        // characters kept of a message, then "\n"
constexpr int kMessage_List_Growth = 10;       // lines added when a list is full

// Delivery modes; any value above 3 delivers as a message box too.
constexpr int kMessage_Box = 0;
constexpr int kMessage_Stdout = 1;
constexpr int kMessage_Collect = 2;
constexpr int kMessage_Drop = 3;

// Invariant: for every list i, closed[i] is 1 (not in use, no lines) or 0; an open list holds
// counts[i] <= capacities[i] lines of kMessage_Line_Size bytes in lines[i], each terminated and
// ending with "\n"; current is 0..9.
struct Message_Lists {
  int mode;
  unsigned char current;
  int closed[kMessage_List_Count];
  char (*lines[kMessage_List_Count])[kMessage_Line_Size];
  int counts[kMessage_List_Count];
  int capacities[kMessage_List_Count];
  char buffer[kMessage_Line_Size + 16];  // where Msg_Hint, Msg_Warning, Msg_Error format
};
extern Message_Lists g_message_lists;

// Delivers text (null: nothing) by the mode: 1 prints it and "\n" on standard output; 2 appends
// it, cut to 254 characters and ended with "\n", to the current list (dropped when that list is
// closed; the list grows by 10 lines when full); 3 drops it; 0 and every other value show it as
// a message box (PrintMessage_).
void Route_Message(const char* text);
// "HINWEIS: %s.", "WARNUNG: %s !", "FEHLER: %s !" formatted and routed.
void Msg_Hint(const char* text);
void Msg_Warning(const char* text);
void Msg_Error(const char* text);

// Sets the delivery mode; returns it.
int Set_Message_Mode(int mode);
// Opens the first closed list (lowest index) with no lines and makes it current; its index, or
// -1 when all ten are open.
int Open_Message_List();
// Makes list i current: 0; 2 when i > 9 (or below 0), 1 when list i is closed (nothing changes).
int Select_Message_List(int i);
// Frees the lines of an open list i and marks it closed; nothing for a closed or unknown list.
void Close_Message_List(int i);
// Lines of list i; 0 when i is outside 0..9 or the list is closed.
int Message_List_Count(int i);
int Current_List_Count();
// Line k of list i (without copying), or null when there is no such line.
const char* Message_List_Line(int i, int k);
// Routes every line of an open list i in order, after setting the mode to 1 when to_stdout is
// 1, else to 0 (the mode stays so). Nothing for a closed or unknown list.
void Replay_Message_List(int i, int to_stdout);
void Replay_Current_List(int to_stdout);

// Returns p; when p is null routes "Speicher nicht aussreichend!" and ends the process with
// exit code 0 (running out of memory is not survivable for the program).
void* Check_Alloc(void* p);
