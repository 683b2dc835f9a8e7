#include "platform/hvr/hvr.h"

#include <cerrno>
#include <dirent.h>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

void* g_stdio_table = nullptr;
HVR_Close_Fct g_close = nullptr;
bool g_asking_close = false;
char g_datapath[4096];
std::string g_title;  // the frame's title as set last (UTF-8)

constexpr int kMaxProcesses = 16;
struct Process {
  pid_t pid;
  bool ended;
  int status;
};
Process g_processes[kMaxProcesses];
int g_process_count = 0;

// Code page 850 to UTF-8 for the program's console output. Only the characters of German
// texts and the box glyphs matter here; the window layer has the full table.
const char* const kCp850Utf8[128] = {
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "ø", "£", "Ø", "×", "ƒ",
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "®", "¬", "½", "¼", "¡", "«", "»",
    "░", "▒", "▓", "│", "┤", "Á", "Â", "À", "©", "╣", "║", "╗", "╝", "¢", "¥", "┐",
    "└", "┴", "┬", "├", "─", "┼", "ã", "Ã", "╚", "╔", "╩", "╦", "╠", "═", "╬", "¤",
    "ð", "Ð", "Ê", "Ë", "È", "ı", "Í", "Î", "Ï", "┘", "┌", "█", "▄", "¦", "Ì", "▀",
    "Ó", "ß", "Ô", "Ò", "õ", "Õ", "µ", "þ", "Þ", "Ú", "Û", "Ù", "ý", "Ý", "¯", "´",
    "\xC2\xAD", "±", "‗", "¾", "¶", "§", "÷", "¸", "°", "¨", "·", "¹", "³", "²", "■", "\xC2\xA0"};

ssize_t Console_Write(void*, const char* data, size_t size) {
  std::string out;
  out.reserve(size);
  for (size_t i = 0; i < size; ++i) {
    unsigned char c = static_cast<unsigned char>(data[i]);
    if (c < 0x80) out += static_cast<char>(c);
    else out += kCp850Utf8[c - 0x80];
  }
  size_t done = 0;
  while (done < out.size()) {
    ssize_t n = write(1, out.data() + done, out.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return -1;
    done += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(size);
}

void End_Started_Processes() {
  for (int handle = 1; handle <= g_process_count; ++handle) EndHVRProcess_(handle);
}

}  // namespace

void HVRSetStdioFctPtr_(void* table) {
  g_stdio_table = table;
  // The host serves the program's console: what the program writes to standard output in code
  // page 850 reaches the terminal as UTF-8.
  static bool served = false;
  if (served) return;
  served = true;
  cookie_io_functions_t functions = {nullptr, Console_Write, nullptr, nullptr};
  FILE* console = fopencookie(nullptr, "w", functions);
  if (console != nullptr) {
    fflush(stdout);
    setvbuf(console, nullptr, _IONBF, 0);
    stdout = console;
  }
}

void HVRSetCloseFct_(HVR_Close_Fct fct) { g_close = fct; }

int HVR_Request_Close(void) {
  if (g_close == nullptr || g_asking_close) return 0;
  g_asking_close = true;
  int answer = g_close(nullptr);
  g_asking_close = false;
  if ((answer & kHVR_Close_Ends_Program) != 0) {
    fflush(stdout);
    exit(0);
  }
  return answer;
}

void HVRSetFrameTitle_(const char* title) {
  if (title == nullptr) return;
  g_title.clear();
  for (const char* p = title; *p != '\0'; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x20) continue;
    if (c < 0x80) g_title += static_cast<char>(c);
    else g_title += kCp850Utf8[c - 0x80];
  }
  if (getenv("ZORBWIN_QUIET") != nullptr) return;
  const std::string out = "Titel:" + g_title + "\n";
  fflush(stdout);
  if (write(1, out.data(), out.size()) < 0) {
  }
}

const char* HVR_Frame_Title(void) { return g_title.c_str(); }

const char* CurOb_Privat_Datapath_(void) {
  const char* path = getenv("HVR_DATAPATH");
  if (path != nullptr) return path[0] != '\0' ? path : nullptr;
  if (getcwd(g_datapath, sizeof g_datapath) == nullptr) return nullptr;
  return g_datapath;
}

int GetHVRColor_(int code) {
  // The host's scheme uses the menu slots of the layer's palette.
  switch (code) {
    case -1: return 10;   // menu
    case -2: return 12;   // lit edge
    case -3: return 13;   // lines
    case -4: return 11;   // button
    case -8: return 9;    // background of edit fields and pictures
    case -15: return 14;  // shadow
    default: return -1;
  }
}

int HVRSpawnv_(const char* path, char* const argv[]) {
  if (path == nullptr || argv == nullptr) return -1;
  // A slot whose process has ended and been seen to end is taken again, so a long run can
  // start any number of programs one after another.
  int slot = 0;
  while (slot < g_process_count && !g_processes[slot].ended) ++slot;
  if (slot == kMaxProcesses) return -1;
  fflush(stdout);
  pid_t pid;
  if (posix_spawn(&pid, path, nullptr, nullptr, argv, environ) != 0) return -1;
  g_processes[slot] = {pid, false, 0};
  // A program started for this one does not outlive it (a profile manager that never ends
  // would otherwise stay behind when the window is closed while waiting on it).
  static bool registered = false;
  if (!registered) registered = atexit(End_Started_Processes) == 0;
  if (slot == g_process_count) ++g_process_count;
  return slot + 1;
}

int CheckHVRProcess_(int handle) {
  if (handle < 1 || handle > g_process_count) return 0;
  Process& p = g_processes[handle - 1];
  if (p.ended) return 0;
  int status = 0;
  pid_t r = waitpid(p.pid, &status, WNOHANG);
  if (r == 0) return 1;
  p.ended = true;
  p.status = r == p.pid ? status : -1;
  return 0;
}

int HVRProcessExitCode_(int handle) {
  if (handle < 1 || handle > g_process_count) return -1;
  const Process& p = g_processes[handle - 1];
  if (!p.ended || p.status < 0 || !WIFEXITED(p.status)) return -1;
  return WEXITSTATUS(p.status);
}

namespace {

// A process that a started program started, held by a descriptor of the process itself: a
// number alone may name another process once this one has ended (numbers are used again, on a
// busy machine within a second), and a signal must never reach a stranger.
struct Family_Member {
  pid_t pid;
  int handle;  // the process descriptor
};

// The parent's number of process `pid` as the kernel lists it; 0 when it cannot be read.
pid_t Parent_Of(pid_t pid) {
  FILE* file = fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
  if (file == nullptr) return 0;
  char text[1024];
  const size_t n = fread(text, 1, sizeof text - 1, file);
  fclose(file);
  text[n] = '\0';
  // "pid (name) state ppid ...": the name may hold blanks and parentheses, so read after the last ')'
  const char* close = strrchr(text, ')');
  int parent = 0;
  char state = 0;
  if (close == nullptr || sscanf(close + 1, " %c %d", &state, &parent) != 2) return 0;
  return parent;
}

// Adds the processes that `pid` started, and theirs, to `family` (the kernel lists each
// thread's children in /proc/<pid>/task/<tid>/children). Each is taken only once its descriptor
// is open and it is still the child of `pid`, so that the descriptor holds the process that was
// listed and not one that took its number after it ended.
void Collect_Descendants(pid_t pid, std::vector<Family_Member>& family) {
  if (family.size() > 4096) return;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* listing = opendir(tasks.c_str());
  if (listing == nullptr) return;
  while (dirent* task = readdir(listing)) {
    if (task->d_name[0] == '.') continue;
    FILE* file = fopen((tasks + "/" + task->d_name + "/children").c_str(), "r");
    if (file == nullptr) continue;
    for (int child = 0; fscanf(file, "%d", &child) == 1;) {
      const int handle = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
      if (handle < 0) continue;
      if (Parent_Of(child) != pid) {
        close(handle);
        continue;
      }
      family.push_back({child, handle});
      Collect_Descendants(child, family);
    }
    fclose(file);
  }
  closedir(listing);
}

// `signal` to each member of `family` that has not ended; true when one of them was still there.
bool Signal_All(const std::vector<Family_Member>& family, int signal) {
  bool any = false;
  for (const Family_Member& member : family)
    if (syscall(SYS_pidfd_send_signal, member.handle, signal, nullptr, 0) == 0) any = true;
  return any;
}

}  // namespace

void EndHVRProcess_(int handle) {
  if (CheckHVRProcess_(handle) == 0) return;
  Process& p = g_processes[handle - 1];
  // The program and whatever it started: a manager run through the command interpreter, or
  // one that leaves a helper behind, must not stay when it is ended. The program itself is our
  // child and keeps its number until it is waited for; its own children are held by descriptor.
  std::vector<Family_Member> family;
  Collect_Descendants(p.pid, family);
  kill(p.pid, SIGTERM);
  Signal_All(family, SIGTERM);
  for (int waited = 0; CheckHVRProcess_(handle) != 0; waited += 10) {
    if (waited == 1000) kill(p.pid, SIGKILL);
    HVRSleep_(10);
  }
  // the helpers that ignored SIGTERM and, now orphaned, are no children of ours to wait for
  if (Signal_All(family, 0)) {
    HVRSleep_(100);
    Signal_All(family, SIGKILL);
  }
  for (const Family_Member& member : family) close(member.handle);
}

void ShowHVRProcessWindow_(int) {}

int GetHVRMessage_(int, int) { return 0; }

void HVRSleep_(int milliseconds) {
  if (milliseconds <= 0) return;
  struct timespec t = {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  while (nanosleep(&t, &t) != 0 && errno == EINTR) {
  }
}
