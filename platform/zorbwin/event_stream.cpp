// The event stream: one line at a time from one descriptor, never reading ahead, so that a
// program the layer starts inherits the descriptor and reads the lines that follow. A stream
// that can seek (a file) is read in blocks with pread, which leaves the position shared with
// such a program where it is, and the position is moved past a line only when the line is
// taken; a stream that cannot seek (a pipe, a terminal) is read byte by byte.
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "platform/hvr/hvr.h"
#include "platform/zorbwin/window_input.h"
#include "platform/zorbwin/zw_internal.h"
#include "platform/zorbwin/zw_shown_sheet.h"

namespace {

constexpr size_t kMaxLine = 4096;  // a longer line is cut; its rest is passed over

bool g_opened = false;
bool g_ended = false;
bool g_seekable = false;
bool g_have_pending = false;  // a peeked line held back (descriptor that cannot seek)
std::string g_pending;

// The last line read with pread on a stream that can seek: the position it starts at (-1: none),
// the position after it and whether it ended with its line end. A whole line read at the
// position the stream still stands at is that line again, so that a program that polls for
// input often reads nothing new (a line without its end may still grow, so it is read again).
struct Read_Ahead_Line {
  off_t at = -1, next = -1;
  bool whole = false;
  std::string line;
};
Read_Ahead_Line g_line_at;

std::deque<std::string> g_window_lines;  // lines a window's input became, read before the stream
bool g_last_from_window = false;         // the line read last came from there
bool g_capturing = false;                // what is printed is kept for the window as well
std::string g_captured;

std::deque<int> g_keys;
bool g_stream_keys_open = false;

volatile int* g_signal_flag = nullptr;
void (*g_signal_handler)(void) = nullptr;
bool g_in_signal_response = false;

void Open_Stream() {
  if (g_opened) return;
  g_opened = true;
  zw_window_start();  // decided on the standard input the run was given
  const char* events = getenv("ZORBWIN_EVENTS");
  if (events != nullptr && events[0] != '\0') {
    int fd = open(events, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      zw_printf("Ereignisdatei %s nicht lesbar\n", events);
      g_ended = true;
      return;
    }
    dup2(fd, 0);  // the stream is standard input from now on, for spawned programs too
    close(fd);
  }
  g_seekable = lseek(0, 0, SEEK_CUR) >= 0;
  g_line_at = Read_Ahead_Line{};
}

// The line that starts at `at` of a stream that can seek, read with pread (the position stays
// where it is), cut as Read_Raw_Line cuts it. Returns false at the end; `next` is the position
// after the line and its end.
bool Line_At(off_t at, std::string& line, off_t* next) {
  if (g_line_at.at == at && g_line_at.whole) {
    line = g_line_at.line;
    *next = g_line_at.next;
    return true;
  }
  line.clear();
  bool any = false, whole = false;
  char buffer[512];
  off_t from = at;
  while (!whole) {
    const ssize_t n = pread(0, buffer, sizeof buffer, from);
    if (n < 0 && errno == EINTR) {
      zw_check_signal();
      continue;
    }
    if (n <= 0) break;
    any = true;
    ssize_t i = 0;
    for (; i < n && buffer[i] != '\n'; ++i)
      if (line.size() < kMaxLine) line += buffer[i];
    whole = i < n;
    from += whole ? i + 1 : n;
  }
  if (!any) {
    g_line_at = Read_Ahead_Line{};
    return false;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  g_line_at = Read_Ahead_Line{at, from, whole, line};
  *next = from;
  return true;
}

// Reads one raw line from the descriptor: with pread and one move of the position past it on a
// stream that can seek, else byte by byte. Returns false at the end.
bool Read_Raw_Line(std::string& line) {
  Open_Stream();
  line.clear();
  if (g_ended) return false;
  if (g_seekable) {
    const off_t at = lseek(0, 0, SEEK_CUR);
    off_t next = at;
    if (at >= 0) {
      if (!Line_At(at, line, &next)) return false;
      lseek(0, next, SEEK_SET);
      return true;
    }
  }
  bool any = false;
  for (;;) {
    char c;
    ssize_t n = read(0, &c, 1);
    if (n < 0 && errno == EINTR) {
      zw_check_signal();
      continue;
    }
    if (n <= 0) {
      if (!any) return false;
      break;
    }
    any = true;
    if (c == '\n') break;
    if (line.size() < kMaxLine) line += c;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

std::string Trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

void Raise_Signal_Line(const std::string& rest) {
  std::string name, code_text;
  zw_split_word(rest, name, code_text);
  for (char& ch : name) ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
  if (name == "INT") {
    raise(SIGINT);
  } else if (name == "QUIT" || name == "BREAK") {
    raise(SIGQUIT);
  } else if (name == "ABRT") {
    raise(SIGABRT);
  } else if (name == "FPE") {
    union sigval value;
    value.sival_int = atoi(code_text.c_str());
    sigqueue(getpid(), SIGFPE, value);
  } else {
    zw_printf("Unbekanntes Signal: %s\n", rest.c_str());
    return;
  }
  zw_check_signal();
}

// Whether a line is no event for the caller but one Handle_Ambient_Line acts on.
bool Is_Ambient_Line(const std::string& trimmed, bool keep_empty) {
  if (trimmed.empty()) return !keep_empty;
  if (trimmed[0] == '#') return true;
  std::string word, rest;
  zw_split_word(trimmed, word, rest);
  return word == "snapshot" || (word == "close" && rest.empty()) || word == "signal" || word == "window";
}

// Acts on a line that is not an event for the caller. Returns true when it was one.
bool Handle_Ambient_Line(const std::string& trimmed, bool keep_empty) {
  if (!Is_Ambient_Line(trimmed, keep_empty)) return false;
  if (trimmed.empty() || trimmed[0] == '#') return true;
  std::string word, rest;
  zw_split_word(trimmed, word, rest);
  if (word == "snapshot") {
    zw_snapshot();
  } else if (word == "close") {
    HVR_Request_Close();
  } else if (word == "signal") {
    Raise_Signal_Line(rest);
  } else {  // input as a window would give it, without a display
    zw_window_script_line(rest);
  }
  return true;
}

// With a window the end of the stream only ends the script: the window goes on taking input, and
// its close button is the close request. Without one it is the close request.
int Stream_Ended() {
  g_ended = true;
  return zw_window_active() ? 0 : HVR_Request_Close();
}

// Whether the descriptor holds something to read now (a line, or its end).
bool Stream_Readable_Now() {
  struct pollfd watch = {0, POLLIN, 0};
  return poll(&watch, 1, 0) == 1 && (watch.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

ZW_Read At_End() {
  if (!g_ended) {
    g_ended = true;
    HVR_Request_Close();  // the user closed the window; the close function may end the run
  }
  return ZW_END;
}

// A click on a button while the program computed, left unpolled when the computation ended: it
// was meant for the computation, so the dialog that reads next does not take it.
bool Is_Stale_Poll(const std::string& window_line) { return window_line.rfind("poll ", 0) == 0; }

}  // namespace

int zw_window_wait_cancelled(void) {
  Open_Stream();
  zw_window_pump();
  int cancelled = 0;
  while (!g_window_lines.empty()) {
    const std::string line = Trimmed(g_window_lines.front());
    g_window_lines.pop_front();
    if (line == "close" || line == "abbruch") cancelled = 1;
  }
  return cancelled;
}

bool zw_quiet() {
  const char* quiet = getenv("ZORBWIN_QUIET");
  return quiet != nullptr;
}

void zw_print(const std::string& utf8) {
  if (g_capturing) g_captured += utf8;
  if (zw_quiet()) return;
  // Straight to the terminal's descriptor, after whatever the program's standard output holds,
  // so that the screen text and the program's own lines keep their order.
  fflush(stdout);
  size_t done = 0;
  while (done < utf8.size()) {
    ssize_t n = write(1, utf8.data() + done, utf8.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

void zw_printf(const char* format, ...) {
  char buffer[2048];
  va_list args;
  va_start(args, format);
  vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  zw_print(buffer);
}

void zw_split_word(const std::string& line, std::string& word, std::string& rest) {
  std::string t = Trimmed(line);
  size_t blank = t.find_first_of(" \t");
  if (blank == std::string::npos) {
    word = t;
    rest.clear();
  } else {
    word = t.substr(0, blank);
    rest = Trimmed(t.substr(blank));
  }
}

ZW_Read zw_read_event(std::string& line, bool keep_empty) {
  zw_print_waiting_sheet();
  Open_Stream();
  for (;;) {
    zw_check_signal();
    std::string raw;
    g_last_from_window = !g_window_lines.empty();
    if (!g_window_lines.empty()) {
      raw = g_window_lines.front();
      g_window_lines.pop_front();
      if (Is_Stale_Poll(raw)) continue;
    } else if (g_have_pending) {
      raw = g_pending;
      g_have_pending = false;
    } else if (zw_window_active() && g_ended) {
      zw_window_wait(-1);  // the script has ended: the window alone
      continue;
    } else if (zw_window_active() && zw_window_wait(0) == 0) {
      continue;  // the window queued a line (or a signal came)
    } else if (!Read_Raw_Line(raw)) {
      if (zw_window_active()) {
        Stream_Ended();
        continue;
      }
      return At_End();
    }
    std::string trimmed = Trimmed(raw);
    if (Handle_Ambient_Line(trimmed, keep_empty)) continue;
    line = trimmed;
    return ZW_LINE;
  }
}

ZW_Read zw_peek_event(std::string& line) {
  zw_print_waiting_sheet();
  // the position to return to is taken on the stream itself: a restarted stream is opened first
  Open_Stream();
  zw_window_pump();
  for (;;) {
    zw_check_signal();
    while (!g_window_lines.empty()) {
      std::string trimmed = Trimmed(g_window_lines.front());
      if (!Handle_Ambient_Line(trimmed, false)) {
        line = trimmed;
        return ZW_LINE;
      }
      g_window_lines.pop_front();
    }
    if (g_have_pending) {
      line = g_pending;
      return ZW_LINE;
    }
    if (zw_window_active() && (g_ended || !Stream_Readable_Now())) {
      line.clear();
      return ZW_NONE;  // a poll of a shown window does not wait
    }
    // a stream that can seek: the line at its position, read without moving it; the position
    // moves past the line only when the line is taken here
    const off_t start = g_seekable ? lseek(0, 0, SEEK_CUR) : -1;
    off_t after = start;
    std::string raw;
    const bool got = start >= 0 ? !g_ended && Line_At(start, raw, &after) : Read_Raw_Line(raw);
    if (!got) {
      if (zw_window_active()) {
        Stream_Ended();
        line.clear();
        return ZW_NONE;
      }
      return At_End();
    }
    // the line is taken (the position moved past it) before anything acts on it, as a program
    // that acts on it may read on
    auto take = [&] {
      if (start >= 0) lseek(0, after, SEEK_SET);
    };
    std::string trimmed = Trimmed(raw);
    // A window's input while the program computes and polls: a click on a shown button is the
    // poll, a key the key poll; what the computing screen does not take acts when the program
    // next waits, so the line stays in the stream.
    bool stays = false;
    if (trimmed.rfind("window ", 0) == 0 && !zw_sheet_editing()) {
      const size_t before = g_window_lines.size();
      take();
      if (!zw_window_script_line(trimmed.substr(7)) || g_window_lines.size() > before) continue;
      stays = true;
      if (start >= 0) lseek(0, start, SEEK_SET);  // the line stays in the stream
    }
    if (!stays && Is_Ambient_Line(trimmed, false)) {
      take();
      Handle_Ambient_Line(trimmed, false);
      continue;
    }
    if (start < 0) {
      g_pending = trimmed;  // nothing can be put back into a pipe: the line is held here
      g_have_pending = true;
    }
    line = trimmed;
    return ZW_LINE;
  }
}

ZW_Read zw_read_window_event(std::string& line) {
  zw_print_waiting_sheet();
  Open_Stream();
  line.clear();
  if (!zw_window_active()) return ZW_NONE;
  for (;;) {
    zw_check_signal();
    if (!g_window_lines.empty()) {
      const std::string trimmed = Trimmed(g_window_lines.front());
      g_window_lines.pop_front();
      g_last_from_window = true;
      if (Handle_Ambient_Line(trimmed, false)) continue;
      line = trimmed;
      return ZW_LINE;
    }
    if (g_have_pending) return ZW_NONE;
    if (!g_ended && Stream_Readable_Now()) {
      // the stream's line is looked at, not taken: comments and `window` input are acted on
      std::string peeked;
      if (zw_peek_event(peeked) == ZW_LINE && g_window_lines.empty()) return ZW_NONE;
      continue;
    }
    zw_window_wait(g_ended ? -1 : 0);
  }
}

void Open_Event_Stream_(void) { Open_Stream(); }

int Check_Close_Request_(void) {
  Open_Stream();
  zw_window_pump();
  zw_check_signal();
  // the end of the stream was a close request already (with a window, only its close button is)
  if (g_ended && !zw_window_active()) return 0;
  if (!g_window_lines.empty()) {
    // a wait box with a cancel button takes the window's close button itself, without a question
    if (zw_wait_cancel_shown() || Trimmed(g_window_lines.front()) != "close") return 0;
    g_window_lines.pop_front();
    return HVR_Request_Close();
  }
  if (g_ended) return 0;
  if (g_have_pending) {
    if (g_pending != "close") return 0;
    g_have_pending = false;
    return HVR_Request_Close();
  }
  if (!g_seekable) {
    // A pipe or terminal that its writer has closed and that holds nothing more has ended.
    struct pollfd watch = {0, POLLIN, 0};
    if (poll(&watch, 1, 0) != 1 || (watch.revents & POLLIN) != 0 || (watch.revents & POLLHUP) == 0) return 0;
    return Stream_Ended();
  }
  // Looks at the lines after the stream's position with pread, which leaves the position (shared
  // with the other program) as it is; blank lines and comments before a close line are passed.
  off_t position = lseek(0, 0, SEEK_CUR);
  if (position < 0) return 0;
  std::string line;
  char buffer[512];
  for (off_t at = position;;) {
    ssize_t n = pread(0, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (Trimmed(line) == "close" || Trimmed(line) == "window close") {  // a last line without its end
        lseek(0, at, SEEK_SET);
        return HVR_Request_Close();
      }
      if (!line.empty()) return 0;
      return Stream_Ended();
    }
    for (ssize_t i = 0; i < n; ++i) {
      if (buffer[i] != '\n') {
        if (line.size() < kMaxLine) line += buffer[i];
        continue;
      }
      std::string trimmed = Trimmed(line);
      line.clear();
      if (!trimmed.empty() && trimmed.back() == '\r') trimmed = Trimmed(trimmed.substr(0, trimmed.size() - 1));
      if (trimmed.empty() || trimmed[0] == '#') continue;
      if (trimmed != "close" && trimmed != "window close") return 0;
      lseek(0, at + i + 1, SEEK_SET);  // the close line is taken
      return HVR_Request_Close();
    }
    at += n;
  }
}

void zw_take_peeked() {
  if (!g_window_lines.empty()) {
    g_window_lines.pop_front();
    return;
  }
  if (g_have_pending) {
    g_have_pending = false;
    return;
  }
  std::string raw;
  Read_Raw_Line(raw);
}

void zw_end_waiting() {
  zw_print("Ende der Eingabe.\n");
  fflush(stdout);
  exit(0);
}

void zw_restart_stream(void) {
  g_opened = false;
  g_ended = false;
  g_have_pending = false;
  g_pending.clear();
  g_window_lines.clear();
  g_last_from_window = false;
  zw_window_input_reset();
  g_keys.clear();
  g_stream_keys_open = false;
}

void zw_open_stream_keys(bool open) { g_stream_keys_open = open; }

void zw_buffer_key(int code) { g_keys.push_back(code); }

int zw_parse_key(const std::string& line, int* code) {
  std::string word, rest;
  zw_split_word(line, word, rest);
  if (word != "key" || rest.empty()) return 0;
  if (rest == "esc") {
    *code = 27;
  } else if (rest == "enter") {
    *code = 13;
  } else {
    char* end = nullptr;
    long value = strtol(rest.c_str(), &end, 0);
    if (end == rest.c_str() || *end != '\0' || value <= 0 || value > 0xFFFF) return 0;
    *code = static_cast<int>(value);
  }
  return 1;
}

int hitkey_(void) {
  if (!g_keys.empty()) return 1;
  if (!g_stream_keys_open) return 0;
  std::string line;
  if (zw_peek_event(line) == ZW_END) return 1;  // Esc, so that a key loop ends
  int code = 0;
  return zw_parse_key(line, &code);
}

int getkey_(void) {
  if (!g_keys.empty()) {
    int code = g_keys.front();
    g_keys.pop_front();
    return code;
  }
  if (!g_stream_keys_open) return 0;
  std::string line;
  if (zw_peek_event(line) == ZW_END) return 27;
  int code = 0;
  if (!zw_parse_key(line, &code)) return 0;
  zw_take_peeked();
  return code;
}

void Put_Signal_Response_to_Event_Loop_(volatile int* flag, void (*handler)(void)) {
  g_signal_flag = flag;
  g_signal_handler = handler;
}

void zw_check_signal() {
  if (g_signal_flag == nullptr || g_signal_handler == nullptr || g_in_signal_response) return;
  if (*g_signal_flag == 0) return;
  g_in_signal_response = true;
  bool keys_were_open = g_stream_keys_open;
  g_stream_keys_open = false;  // keys typed before the dialog appears are already taken
  g_signal_handler();
  g_stream_keys_open = keys_were_open;
  g_in_signal_response = false;
}

void zw_queue_window_line(const std::string& line) { g_window_lines.push_back(line); }

bool zw_window_line_waiting(void) { return !g_window_lines.empty(); }

bool zw_last_line_from_window(void) { return g_last_from_window; }

std::string zw_capture_print(bool on) {
  std::string said;
  if (!on) said.swap(g_captured);
  g_captured.clear();
  g_capturing = on;
  return said;
}
