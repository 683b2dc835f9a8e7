// Read_Profile_Values and the profile manager; the search itself is in profile_search.cpp.
#include "common/steel/profile_file.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "platform/hvr/hvr.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

constexpr char kNotFoundCode[] = "ERR";

void Set_Not_Found(float values[], char code[5]) {
  if (values != nullptr) {
    for (int i = 0; i < kProfileValueCount; ++i) values[i] = 0.0f;
  }
  if (code != nullptr) memcpy(code, kNotFoundCode, sizeof kNotFoundCode);
}

void Cut_At_First_Blank(char* name) {
  char* blank = strchr(name, ' ');
  if (blank != nullptr) *blank = '\0';
}

}  // namespace

int Read_Profile_Values(char* name, float values[kProfileValueCount], char code[5]) {
  Cut_At_First_Blank(name);
  char path[512];
  if (!Join_Path(path, sizeof path, Environment_Folder(g_frame.data_folder, "DATA"),
                 kProfileFileName)) {
    Set_Not_Found(values, code);
    return 0;
  }
  // Not blocking on a FIFO in place of the file; the count below refuses anything but a
  // regular file.
  int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  FILE* file = nullptr;
  if (fd >= 0 && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0) file = fdopen(fd, "rb");
  if (file == nullptr) {
    if (fd >= 0) close(fd);
    Set_Not_Found(values, code);
    return 0;
  }
  // Unbuffered: a lookup reads the 16-byte names it probes and one record, nothing more.
  setvbuf(file, nullptr, _IONBF, 0);
  int count = Get_Profile_Record_Count(file);
  if (count < 1) Set_Not_Found(values, code);
  else Search_Profile_File(name, file, count, values, code);
  fclose(file);
  return 0;
}

// --- profile manager ------------------------------------------------------------------------

namespace {

// 1 while the transfer program runs; written by the transfer thread once, after it ended.
std::atomic<int> g_transfer_busy{0};
char g_answer[kProfileNameLength + 1];

constexpr int kWaitFrameCount = 18;
constexpr int kWaitFrameMs = 60;

// The first word of the answer file, cut to the name field (a longer word is cut to 16).
bool Read_Answer_File(const char* path) {
  return Read_Profile_Answer(path, g_answer, sizeof g_answer) > 0;
}

}  // namespace

size_t Read_Profile_Answer(const char* path, char* word, size_t size) {
  if (size > 0) word[0] = '\0';
  int fd = open(path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return 0;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return 0;
  }
  char text[256];
  size_t used = 0;
  while (used < sizeof text - 1) {
    ssize_t n = read(fd, text + used, sizeof text - 1 - used);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    used += static_cast<size_t>(n);
  }
  close(fd);
  unlink(path);
  text[used] = '\0';
  auto space = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  };
  const char* p = text;
  while (*p != '\0' && space(*p)) ++p;
  size_t length = 0;
  while (p[length] != '\0' && !space(p[length])) ++length;
  if (size > 0) {
    const size_t kept = length < size - 1 ? length : size - 1;
    memcpy(word, p, kept);
    word[kept] = '\0';
  }
  return length;
}

void Profile_Transfer_Thread(void) {
  char program[512];
  if (Join_Path(program, sizeof program, Environment_Folder(g_frame.exec_folder, "EXEC"),
                "PROFILE")) {
    char transfer[] = "TRANSFER";
    char* argv[] = {program, transfer, nullptr};
    int handle = HVRSpawnv_(program, argv);
    if (handle > 0) {
      while (CheckHVRProcess_(handle) != 0) HVRSleep_(20);
    }
  }
  g_transfer_busy.store(0);
}

const char* Ask_Profile_Manager(void) {
  char answer_path[512];
  const bool have_temp = Join_Path(answer_path, sizeof answer_path,
                                   Environment_Folder(g_frame.temp_folder, "TEMP"),
                                   kProfileAnswerFileName);
  // An answer left over from an earlier run must not pass for this one.
  if (have_temp) unlink(answer_path);

  // 1. busy before the thread starts, so that an immediate end cannot be missed
  g_transfer_busy.store(1);
  std::thread transfer;
  try {
    transfer = std::thread(Profile_Transfer_Thread);
  } catch (const std::system_error&) {
    g_transfer_busy.store(0);
    return nullptr;
  }

  // 2. wait box in the middle of the screen
  const int cx = _NPIXEL_X / 2, cy = _NPIXEL_Y / 2;
  const int x1 = cx - 120, y1 = cy - 45, x2 = cx + 120, y2 = cy + 45;
  const int under_box = Save_Screen_Rectangle_(x1, y1, x2, y2);
  pxFgc_(_DGREY_CI);
  pxRect_(x1, y1, x2, y2);
  pxFgc_(Nearest_Color_Index_(192, 192, 192));
  pxRect_(x1 + 2, y1 + 2, x2 - 2, y2 - 2);
  pxFgc_(_BLACK_CI);
  Push_RFont_(4096);
  pxText_(x1 + 95, y1 + 40, "Warte auf Antwort");
  pxText_(x1 + 95, y1 + 58, "des Profilmanagers");
  Pop_RFont_();

  // 3. animate until the transfer program has ended
  const int under_frame = Save_Screen_Rectangle_(x1 + 20, y1 + 15, x1 + 82, y1 + 77);
  for (int frame = 0; g_transfer_busy.load() != 0; frame = (frame + 1) % kWaitFrameCount) {
    Restore_Screen_Rectangle_(under_frame);
    pxDrawTransparentDIB_("Anima1.bmp", x1 + 20, y1 + 15, x1 + 82, y1 + 77, 201, 0, 0, 0, 0);
    HVRSleep_(kWaitFrameMs);
  }
  transfer.join();
  Restore_Screen_Rectangle_(under_box);

  // 4. the chosen name, if any
  if (!have_temp || !Read_Answer_File(answer_path)) return nullptr;
  return g_answer;
}

int Choose_Profile_With_Manager(char name[kProfileNameLength + 1]) {
  const char* chosen = Ask_Profile_Manager();
  if (chosen == nullptr) return 1;
  Pad_Name_16(name, chosen);
  return 0;
}
