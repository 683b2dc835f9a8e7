// Starting the printer of output lists and reading its answer; reading an output list.
#include "platform/zorbwin/oli_printer_process.h"

#include "platform/zorbwin/oli_graphics.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

FILE* zw_open_regular_file(const char* path) {
  if (path == nullptr) return nullptr;
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info;
  FILE* file = nullptr;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0)
    file = fdopen(fd, "rb");
  if (file == nullptr) close(fd);
  return file;
}

bool zw_read_oli_lines(const char* path, std::vector<std::string>& lines) {
  FILE* file = zw_open_regular_file(path);
  if (file == nullptr) return false;
  char buffer[1024];
  std::string line;
  while (fgets(buffer, sizeof buffer, file) != nullptr) {
    line += buffer;
    if (!line.empty() && line.back() == '\n') {
      line.pop_back();
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    }
  }
  bool read = ferror(file) == 0;
  if (!line.empty()) lines.push_back(line);
  fclose(file);
  return read;
}

std::string zw_oli_printer_path() {
  const char* named = getenv("ZORBWIN_PRINTER");
  if (named != nullptr && named[0] != '\0') return named;
  // The printer is installed beside the program; a relative name would be looked up in the
  // component's folder, so without the program's own folder there is no printer.
  char exe[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return "";
  std::string path(exe, static_cast<size_t>(n));
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return "";
  return path.substr(0, slash + 1) + "oli_printer";
}

namespace {

// The file actions of a start, released on every path.
struct Spawn_Setup {
  posix_spawn_file_actions_t actions;
  bool ready = false;
  Spawn_Setup() { ready = posix_spawn_file_actions_init(&actions) == 0; }
  ~Spawn_Setup() {
    if (ready) posix_spawn_file_actions_destroy(&actions);
  }
};

// The printer's one line of reason, without its line end; empty when it said nothing.
std::string First_Line(const std::string& out) {
  std::string line = out.substr(0, out.find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

namespace {

// Runs the printer on the list with `target` (a PDF, or the folder of the screen's pages when
// `mode` is given) and this program's area factor.
int Run_Printer(const char* mode, const char* list_path, const char* target_path, std::string& error) {
  // 1. the printer and its argument vector
  std::string printer = zw_oli_printer_path();
  if (printer.empty()) {
    error = "Druckprogramm nicht gefunden";
    return ZW_PRINTER_NOT_WRITTEN;
  }
  std::string list = list_path != nullptr ? list_path : "";
  std::string pdf = target_path != nullptr ? target_path : "";
  std::string flag = mode != nullptr ? mode : "";
  char factor[32];
  snprintf(factor, sizeof factor, "%.17g", zw_oli_area_factor());
  char* plain[] = {printer.data(), list.data(), pdf.data(), factor, nullptr};
  char* flagged[] = {printer.data(), flag.data(), list.data(), pdf.data(), factor, nullptr};
  char** argv = mode != nullptr ? flagged : plain;

  // 2. start it: standard input from /dev/null, so that it can never take a line of the event
  //    stream; standard output into a pipe for its reason; standard error stays ours
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) {
    error = std::string("Druckprogramm nicht startbar: ") + strerror(errno);
    return ZW_PRINTER_NOT_WRITTEN;
  }
  Spawn_Setup setup;
  int started = setup.ready ? 0 : ENOMEM;
  if (started == 0) started = posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0);
  if (started == 0) started = posix_spawn_file_actions_adddup2(&setup.actions, out[1], 1);
  fflush(stdout);
  pid_t pid = -1;
  if (started == 0) started = posix_spawn(&pid, printer.c_str(), &setup.actions, nullptr, argv, environ);
  close(out[1]);
  if (started != 0) {
    close(out[0]);
    error = "Druckprogramm " + printer + " nicht startbar: " + strerror(started);
    return ZW_PRINTER_NOT_WRITTEN;
  }

  // 3. read what it says until it ends, then take its exit status
  std::string said;
  char buffer[512];
  for (;;) {
    ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n > 0) {
      if (said.size() < 4096) said.append(buffer, static_cast<size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(out[0]);
  int status = 0;
  pid_t ended;
  do ended = waitpid(pid, &status, 0);
  while (ended < 0 && errno == EINTR);
  if (ended != pid) {
    error = "Druckprogramm " + printer + " nicht abwartbar: " + strerror(errno);
    return ZW_PRINTER_NOT_WRITTEN;
  }

  // 4. its answer
  if (WIFEXITED(status)) {
    int code = WEXITSTATUS(status);
    if (code == ZW_PRINTER_PRINTED || code == ZW_PRINTER_LIST_UNREADABLE) return code;
    if (code == ZW_PRINTER_NOT_WRITTEN) {
      error = First_Line(said);
      if (error.empty()) error = "Druckprogramm " + printer + " meldet einen Fehler";
      return ZW_PRINTER_NOT_WRITTEN;
    }
    error = "Druckprogramm " + printer + " endete mit Code " + std::to_string(code);
  } else if (WIFSIGNALED(status)) {
    error = "Druckprogramm " + printer + " endete durch Signal " + std::to_string(WTERMSIG(status));
  } else {
    error = "Druckprogramm " + printer + " endete unerwartet";
  }
  return ZW_PRINTER_NOT_WRITTEN;
}

}  // namespace

int zw_run_oli_printer(const char* list_path, const char* pdf_path, std::string& error) {
  return Run_Printer(nullptr, list_path, pdf_path, error);
}

int zw_run_oli_page_printer(const char* list_path, const char* folder, std::string& error) {
  return Run_Printer("--seiten", list_path, folder, error);
}
