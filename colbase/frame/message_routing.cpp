/*
 * Sends a text to a message box, to standard output, to a stored list or nowhere, by the mode in
 * the shared g_message_lists. The Msg_ functions first format into its buffer and then take the
 * same path as plain text. All lists start closed, so collecting needs Open_Message_List first,
 * which also makes the opened list current. Replaying feeds the stored lines through Route_Message
 * again, after moving the mode away from collecting.
 */
#include "colbase/frame/message_routing.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "platform/zorbwin/zorbwin.h"

Message_Lists g_message_lists = {
    kMessage_Box, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {}, {}, {}, {}};

namespace {

bool Known_List(int i) { return i >= 0 && i < kMessage_List_Count; }

// Appends text to the current list as one line (mode 2).
void Append_To_Current_List(const char* text) {
  Message_Lists& m = g_message_lists;
  const int i = m.current;
  if (!Known_List(i) || m.closed[i] != 0) return;
  // 1. room for one more line
  if (m.counts[i] + 1 > m.capacities[i]) {
    // On the first line the pointer is null and realloc acts as malloc. With 10 of 10 lines used,
    // the capacity becomes 20 and the block 20 * 256 = 5120 bytes.
    const int capacity = m.capacities[i] + kMessage_List_Growth;
    void* grown = realloc(m.lines[i], static_cast<size_t>(capacity) * kMessage_Line_Size);
    m.lines[i] = static_cast<char (*)[kMessage_Line_Size]>(Check_Alloc(grown));
    m.capacities[i] = capacity;
  }
  // 2. the text, cut, with its line end
  snprintf(m.lines[i][m.counts[i]], kMessage_Line_Size, "%.*s\n", kMessage_Line_Text, text);
  ++m.counts[i];
}

void Route_Formatted(const char* format, const char* text) {
  snprintf(g_message_lists.buffer, sizeof g_message_lists.buffer, format,
           text != nullptr ? text : "");
  Route_Message(g_message_lists.buffer);
}

}  // namespace

void Route_Message(const char* text) {
  if (text == nullptr) return;
  switch (g_message_lists.mode) {
    case kMessage_Stdout:
      printf("%s\n", text);
      break;
    case kMessage_Collect:
      Append_To_Current_List(text);
      break;
    case kMessage_Drop:
      break;
    default:
      PrintMessage_(text);
      break;
  }
}

void Msg_Hint(const char* text) { Route_Formatted("HINWEIS: %s.", text); }
void Msg_Warning(const char* text) { Route_Formatted("WARNUNG: %s !", text); }
void Msg_Error(const char* text) { Route_Formatted("FEHLER: %s !", text); }

int Set_Message_Mode(int mode) {
  g_message_lists.mode = mode;
  return mode;
}

int Open_Message_List() {
  Message_Lists& m = g_message_lists;
  for (int i = 0; i < kMessage_List_Count; ++i) {
    // A closed list owns no memory, so its pointer can be reset without a free.
    if (m.closed[i] == 0) continue;
    m.closed[i] = 0;
    m.counts[i] = 0;
    m.capacities[i] = 0;
    m.lines[i] = nullptr;
    m.current = static_cast<unsigned char>(i);
    return i;
  }
  return -1;
}

int Select_Message_List(int i) {
  if (!Known_List(i)) return 2;
  if (g_message_lists.closed[i] != 0) return 1;
  g_message_lists.current = static_cast<unsigned char>(i);
  return 0;
}

// The current index stays as it is, so after closing the current list collected messages are
// dropped until another list is opened or selected.
void Close_Message_List(int i) {
  Message_Lists& m = g_message_lists;
  if (!Known_List(i) || m.closed[i] != 0) return;
  free(m.lines[i]);
  m.lines[i] = nullptr;
  m.counts[i] = 0;
  m.capacities[i] = 0;
  m.closed[i] = 1;
}

int Message_List_Count(int i) {
  if (!Known_List(i) || g_message_lists.closed[i] != 0) return 0;
  return g_message_lists.counts[i];
}

int Current_List_Count() { return Message_List_Count(g_message_lists.current); }

const char* Message_List_Line(int i, int k) {
  if (k < 0 || k >= Message_List_Count(i)) return nullptr;
  // The pointer leads into the list's own block: a later append may move it through realloc, and
  // closing the list frees it.
  return g_message_lists.lines[i][k];
}

void Replay_Message_List(int i, int to_stdout) {
  if (!Known_List(i) || g_message_lists.closed[i] != 0) return;
  // The mode must change before the loop. In collecting mode a replay of the current list would
  // append to the list it reads, and the loop's end would move along with it.
  Set_Message_Mode(to_stdout == 1 ? kMessage_Stdout : kMessage_Box);
  for (int k = 0; k < g_message_lists.counts[i]; ++k) Route_Message(g_message_lists.lines[i][k]);
}

void Replay_Current_List(int to_stdout) { Replay_Message_List(g_message_lists.current, to_stdout); }

void* Check_Alloc(void* p) {
  if (p == nullptr) {
    Route_Message("Speicher nicht aussreichend!");
    exit(0);
  }
  return p;
}
