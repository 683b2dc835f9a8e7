// PROFILE: our stand-in for the host's profile manager, installed in the EXEC folder.
//
//   PROFILE TRANSFER
//
// Lets the user pick a section of the profile database DATA/PROFIL and hands its name to the
// program that started it: the chosen name is written as the first word of the file
// TEMP/PROFIL. The user works on the event stream: standard input, inherited from the calling
// program, read one byte at a time so that every line after the one that ends the choice stays
// for the caller. What the manager shows goes to standard output (nothing with ZORBWIN_QUIET).
//
// Lines (blank lines and lines starting with '#' are skipped):
//   filter <text>   show the sections whose names begin with <text> (any case); "filter"
//                   alone shows all of them
//   choose <name>   take the section <name> (any case; it must be in the database) and end
//   abbruch         end without a choice
// The end of the stream ends without a choice. Without a choice no answer file is written.
//
// Exit code 0 (also without a choice); 1 when the database or TEMP is missing; 2 when the
// argument is not TRANSFER.
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/steel/profile_file.h"

namespace {

bool g_quiet = false;

void Show(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Show(const char* format, ...) {
  if (g_quiet) return;
  va_list args;
  va_start(args, format);
  vprintf(format, args);
  va_end(args);
  fflush(stdout);
}

// One line of the event stream, read byte by byte (no read-ahead); false at its end.
bool Read_Event_Line(std::string* line) {
  line->clear();
  bool any = false;
  for (;;) {
    char c;
    ssize_t n = read(0, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return any;
    any = true;
    if (c == '\n') break;
    if (line->size() < 256) *line += c;
  }
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return true;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

// The names of the database in file order; false when it cannot be read.
bool Read_Database_Names(const char* data, std::vector<std::string>* names) {
  std::string path = std::string(data) + "/" + kProfileFileName;
  FILE* file = fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  int count = Get_Profile_Record_Count(file);
  for (int n = 1; n <= count; ++n) {
    char name[kProfileNameLength + 1];
    Read_Profile_Record_Name(file, n, name);
    if (name[0] != '\0') names->push_back(name);
  }
  fclose(file);
  return count >= 0;
}

void Show_Filtered(const std::vector<std::string>& names, const std::string& prefix) {
  int shown = 0;
  for (const std::string& name : names) {
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    Show("%-17s%s", name.c_str(), ++shown % 6 == 0 ? "\n" : "");
  }
  if (shown % 6 != 0) Show("\n");
  Show("%d Profile%s%s\n", shown, prefix.empty() ? "" : " mit ", prefix.c_str());
}

// Writes name as the answer: TEMP/PROFIL, not following a link that may stand there.
bool Write_Answer(const char* temp, const std::string& name) {
  std::string path = std::string(temp) + "/" + kProfileAnswerFileName;
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::string text = name + "\n";
  bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return close(fd) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  g_quiet = getenv("ZORBWIN_QUIET") != nullptr;
  if (argc != 2 || strcmp(argv[1], "TRANSFER") != 0) {
    fprintf(stderr, "usage: PROFILE TRANSFER\n");
    return 2;
  }
  const char* data = getenv("DATA");
  const char* temp = getenv("TEMP");
  std::vector<std::string> names;
  if (data == nullptr || !Read_Database_Names(data, &names)) {
    Show("PROFILMANAGER: Profildatei nicht lesbar\n");
    return 1;
  }
  if (temp == nullptr || temp[0] == '\0') {
    Show("PROFILMANAGER: TEMP nicht gesetzt\n");
    return 1;
  }
  Show("PROFILMANAGER: %zu Profile. filter <Anfang>, choose <Name>, abbruch\n", names.size());
  std::string line;
  while (Read_Event_Line(&line)) {
    line = Trimmed(line);
    if (line.empty() || line[0] == '#') continue;
    size_t blank = line.find_first_of(" \t");
    std::string command = line.substr(0, blank);
    std::string argument = blank == std::string::npos ? "" : Trimmed(line.substr(blank));
    if (command == "abbruch") {
      Show("PROFILMANAGER: abgebrochen\n");
      return 0;
    }
    if (command == "filter") {
      Show_Filtered(names, Upper(argument));
      continue;
    }
    if (command == "choose") {
      std::string name = Upper(argument);
      bool known = false;
      for (const std::string& n : names) known = known || n == name;
      if (!known) {
        Show("PROFILMANAGER: %s ist nicht in der Profildatei\n", argument.c_str());
        continue;
      }
      if (!Write_Answer(temp, name)) {
        Show("PROFILMANAGER: Antwortdatei nicht schreibbar\n");
        return 1;
      }
      Show("PROFILMANAGER: %s gewählt\n", name.c_str());
      return 0;
    }
    Show("PROFILMANAGER: unbekannte Eingabe \"%s\" (filter, choose, abbruch)\n", line.c_str());
  }
  Show("PROFILMANAGER: Ende der Eingabe, keine Wahl\n");
  return 0;
}
