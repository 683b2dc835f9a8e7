/*
 * Pads, trims and converts texts, reads framed texts, looks up keys and profiles in files, tests a
 * point against a line and ends the program when memory runs out. Both lookups read from the front
 * of the file and stop at the first match. Padding and trimming use separate static buffers, so
 * the profile lookup can trim a name, copy it out and pad it later without one step destroying the
 * other's text. Its shared result is rewritten only on a hit, so a pointer from an earlier call
 * then shows the new profile.
 */
#include "common/support/text_file_utilities.h"

#include <ctype.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "common/frame/frame_context.h"
#include "common/steel/profile_file.h"
#include "platform/zorbwin/zorbwin.h"
#include "common/support/scrollable_view_areas.h"

namespace {

char g_pad[kPadBufferSize];
char g_trim[kTrimBufferSize];
Checked_Profile g_checked_profile;

constexpr unsigned char kOpenGuillemet = 0xAE;
constexpr unsigned char kCloseGuillemet = 0xAF;
constexpr int kKeyLineSize = 200;
constexpr double kHitDistance = 3.0;

}  // namespace

char* Pad_Text_Static(const char* text, int n) {
  // The cap keeps index 299 free for the terminator, which is written at g_pad[n].
  if (n > kPadBufferSize - 1) n = kPadBufferSize - 1;
  if (n < 0) n = 0;
  int i = 0;
  if (text != nullptr)
    for (; i < n && text[i] != '\0'; ++i) g_pad[i] = text[i];
  // The index carries on from the copy: "HEB" with n = 5 gives three letters and two blanks.
  for (; i < n; ++i) g_pad[i] = ' ';
  g_pad[n] = '\0';
  return g_pad;
}

char* Trim_Text_Into(char* buffer, int limit, const char* text) {
  if (limit < 0) limit = 0;
  int end = 0;
  if (text != nullptr)
    while (end < limit && text[end] != '\0') {
      buffer[end] = text[end];
      ++end;
    }
  while (end > 0 && buffer[end - 1] == ' ') --end;
  // Ending the text here also stops the scan below: for blanks only, end is 0 and the result is
  // empty. For " AB " end drops from 4 to 3 and the result points at buffer + 1.
  buffer[end] = '\0';
  char* first = buffer;
  while (*first == ' ') ++first;
  return first;
}

char* Trim_Text_Static(const char* text) { return Trim_Text_Into(g_trim, kTrimBufferSize - 1, text); }

// A newline at the end shields the blanks before it: "AB \n" has length 4.
int Length_Without_Trailing_Blanks(const char* text) {
  if (text == nullptr) return 0;
  int length = static_cast<int>(strlen(text));
  while (length > 0 && text[length - 1] == ' ') --length;
  return length;
}

void Question_Marks_To_Blanks(char* text) {
  for (; text != nullptr && *text != '\0'; ++text)
    if (*text == '?') *text = ' ';
}

void Blanks_To_Question_Marks(char* text) {
  for (; text != nullptr && *text != '\0'; ++text)
    if (*text == ' ') *text = '?';
}

int Get_Text_Width_Or_Zero(const char* text) {
  return text != nullptr ? Get_Text_Width(text) : 0;
}

// Zero and a value that is not a number fail the comparison and give 1.
int Sign_Of(double value) { return value < 0.0 ? -1 : 1; }

int Read_Guillemet_Text(FILE* file, char buffer[kGuillemetTextLimit + 1]) {
  // 1. the opening guillemet after white space
  if (file == nullptr || buffer == nullptr) return -1;
  if (Skip_White_Space(file) != kOpenGuillemet) return -1;
  // 2. up to the closing one, at most 255 characters; the text is always terminated
  int length = 0;
  while (length < kGuillemetTextLimit) {
    // Kept as int so that EOF stays distinct from the byte values.
    const int c = fgetc(file);
    if (c == EOF || c == kCloseGuillemet) break;
    buffer[length++] = static_cast<char>(c);
  }
  buffer[length] = '\0';
  return length;
}

int Find_Key_In_Text_File(const char* key, FILE* file, int* number) {
  if (key == nullptr || file == nullptr) return 0;
  rewind(file);
  const size_t key_length = strlen(key);
  char line[kKeyLineSize];
  while (fgets(line, sizeof line, file) != nullptr) {
    // Only the beginning is compared, so key "AB" also accepts "ABC 7"; the number then fails to
    // read at "C", yet the result is 1.
    if (strncmp(line, key, key_length) != 0) continue;
    int value = 0;
    if (number != nullptr && sscanf(line + key_length, "%d", &value) == 1) *number = value;
    return 1;
  }
  return 0;
}

const Checked_Profile* Check_Profile_In_File(const char* name) {
  // 1. the trimmed name, at most 15 characters
  if (name == nullptr) return nullptr;
  char sought[kCheckedProfileNameLength + 1];
  snprintf(sought, sizeof sought, "%.*s", kCheckedProfileNameLength, Trim_Text_Static(name));
  const size_t length = strlen(sought);
  if (length == 0) return nullptr;
  // 2. upper case
  for (size_t i = 0; i < length; ++i) sought[i] = static_cast<char>(toupper(static_cast<unsigned char>(sought[i])));
  // 3. the database in the folder named by DATA
  char path[512];
  if (!Join_Path(path, sizeof path, Environment_Folder(g_frame.data_folder, "DATA"), kProfileFileName)) return nullptr;
  FILE* database = Open_Regular_File(path);
  if (database == nullptr) return nullptr;
  // 4. the first record whose upper-cased name begins with the sought one
  Profile_Record record;
  bool found = false;
  // An incomplete record at the end of the file ends the search like the end itself.
  while (!found && fread(&record, sizeof record, 1, database) == 1) {
    char record_name[kCheckedProfileNameLength];
    for (int i = 0; i < kCheckedProfileNameLength; ++i)
      record_name[i] = static_cast<char>(toupper(static_cast<unsigned char>(record.name[i])));
    // record_name has no terminator, so only the sought length is compared. "IPE 10" therefore
    // also matches "IPE 100" if that record comes first.
    found = memcmp(record_name, sought, length) == 0;
  }
  fclose(database);
  if (!found) return nullptr;
  // 5. the result: family letter, the name as sought, the first 25 values
  g_checked_profile.family_letter = record.code[3];
  snprintf(g_checked_profile.name, sizeof g_checked_profile.name, "%.*s", kCheckedProfileNameLength,
           Pad_Text_Static(sought, kCheckedProfileNameLength));
  memcpy(g_checked_profile.values, record.values, sizeof g_checked_profile.values);
  return &g_checked_profile;
}

int Is_Point_On_Segment(int x1, int y1, int x2, int y2, int px, int py) {
  // 1. outside the segment's box widened by 3 pixels
  const int d = static_cast<int>(kHitDistance);
  // Testing both ends makes their order irrelevant: with x1 = 10 and x2 = 2, px = 13 passes and 14
  // is rejected. The box is needed because the distance below is measured to the endless line.
  if ((px < x1 - d && px < x2 - d) || (px > x1 + d && px > x2 + d)) return 0;
  if ((py < y1 - d && py < y2 - d) || (py > y1 + d && py > y2 + d)) return 0;
  // 2. length of the segment
  const double dx = x2 - x1, dy = y2 - y1;
  const double length = sqrt(dx * dx + dy * dy);
  if (length == 0.0) return 0;
  // 3. distance from the line
  const double distance = fabs(dx * (py - y1) - dy * (px - x1)) / length;
  // For (0, 0)-(10, 0) and the point (4, 3) the distance is |10 * 3 - 0 * 4| / 10 = 3, which still
  // counts as a hit.
  return distance <= kHitDistance ? 1 : 0;
}

void Abort_Out_Of_Memory(void) {
  Init_Message_();
  Fill_Message_("Die Aktion erfordert eine Speicherkapazität, die");
  Fill_Message_("vom Rechner zur Zeit nicht zur Verfügung gestellt");
  Fill_Message_("wird. Die Sitzung muß leider abgebrochen werden.");
  Draw_Message_();
  exit(0);
}
