// Work-file tools: number lists, the temporary-file pool and the prefixed files of the work
// folder.
#include "common/frame/work_file_tools.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/frame/file_names.h"

namespace {

constexpr unsigned kPath_Size = 260;  // 259 characters and the terminator

// One slot of the temporary-file pool.
// Invariant: file is null exactly when the slot is free; name and path then are empty. path is
// the full name the file was created under, so that a later change of the prefix does not
// delete another file.
struct Temp_File_Slot {
  FILE* file;
  char name[kTemp_File_Name_Size];
  char path[kPath_Size];
};

Temp_File_Slot Temp_File_Slots[kTemp_File_Slot_Count];

char g_work_directory[kPath_Size];
char g_work_prefix[kPath_Size];

// Shared by the integer and the floating-point list: scanf conversion " %i" or " %lf".
template <typename T>
int Read_List(FILE* file, T values[], int n, const char* conversion) {
  if (file == nullptr || values == nullptr || n <= 0) return 0;
  int read = 0;
  while (read < n && fscanf(file, conversion, &values[read]) == 1) ++read;
  for (int i = read; i < n; ++i) values[i] = 0;
  return read;
}

// Length of the folder part of `path` that the operating system sees: up to and including its
// last '/', 0 when it has none.
size_t Folder_Part_Length(const char* path) {
  const char* slash = strrchr(path, '/');
  return slash == nullptr ? 0 : static_cast<size_t>(slash - path + 1);
}

}  // namespace

int Read_Int_List(FILE* file, int values[], int n) { return Read_List(file, values, n, " %i"); }

int Read_Double_List(FILE* file, double values[], int n) {
  return Read_List(file, values, n, " %lf");
}

FILE* Open_Temp_File(const char* mode) {
  if (mode == nullptr) return nullptr;
  Temp_File_Slot* slot = nullptr;
  for (Temp_File_Slot& s : Temp_File_Slots) {
    if (s.file == nullptr) {
      slot = &s;
      break;
    }
  }
  if (slot == nullptr) return nullptr;

  // 1. the template: the prefix's folder followed by a 12-character name
  static constexpr char kName_Template[] = "ZTXXXXXX.TMP";
  static constexpr int kSuffix_Length = 4;  // ".TMP"
  char path[kPath_Size];
  const char* prefix = Get_Work_Prefix();
  const size_t folder_length = Folder_Part_Length(prefix);
  if (folder_length + sizeof kName_Template > sizeof path) return nullptr;
  memcpy(path, prefix, folder_length);
  memcpy(path + folder_length, kName_Template, sizeof kName_Template);

  // 2. created exclusively with a fresh name: no other file or link can stand in its place
  const int fd = mkstemps(path, kSuffix_Length);
  if (fd < 0) return nullptr;
  FILE* file = fdopen(fd, mode);
  if (file == nullptr) {
    close(fd);
    unlink(path);
    return nullptr;
  }
  slot->file = file;
  memcpy(slot->path, path, sizeof path);
  memcpy(slot->name, path + folder_length, kTemp_File_Name_Size);
  return file;
}

int Close_Temp_File(FILE* file) {
  if (file == nullptr) return 0;
  for (Temp_File_Slot& s : Temp_File_Slots) {
    if (s.file != file) continue;
    const int closed = fclose(file) == 0 ? 1 : 0;
    unlink(s.path);
    s = Temp_File_Slot{};
    return closed;
  }
  return 0;
}

const char* Get_Temp_File_Name(FILE* file) {
  if (file == nullptr) return nullptr;
  for (const Temp_File_Slot& s : Temp_File_Slots)
    if (s.file == file) return s.name;
  return nullptr;
}

int Delete_Files_By_Pattern(const char* pattern) {
  // 1. the joined pattern
  char joined[kPath_Size];
  if (Build_Prefixed_Path(joined, pattern, sizeof joined) == nullptr) return -1;

  // 2. folder and name part
  const size_t folder_length = Folder_Part_Length(joined);
  char folder[kPath_Size];
  if (folder_length == 0) {
    strcpy(folder, ".");
  } else {
    memcpy(folder, joined, folder_length);
    folder[folder_length] = '\0';
  }
  const char* name_part = joined + folder_length;

  // 3. the matching entries, 4. deleted and counted
  DIR* listing = opendir(folder);
  if (listing == nullptr) return 0;
  int count = 0;
  while (const dirent* entry = readdir(listing)) {
    if (entry->d_name[0] == '.') continue;  // hidden files, "." and ".."
    if (fnmatch(name_part, entry->d_name, 0) != 0) continue;
    char path[kPath_Size];
    const int length = snprintf(path, sizeof path, "%.*s%s", static_cast<int>(folder_length),
                                joined, entry->d_name);
    if (length < 0 || static_cast<unsigned>(length) >= sizeof path) continue;
    struct stat info;
    if (lstat(path, &info) != 0 || !S_ISREG(info.st_mode)) continue;
    unlink(path);
    ++count;
  }
  // 5. the search closed
  closedir(listing);
  return count;
}

int Copy_Work_File(const char* source, const char* target, int refuse) {
  char from[kPath_Size], to[kPath_Size];
  if (Build_Prefixed_Path(from, source, sizeof from) == nullptr ||
      Build_Prefixed_Path(to, target, sizeof to) == nullptr)
    return 0;
  return Copy_File_Win32(from, to, refuse);
}

int Remove_Work_File(const char* name) {
  char path[kPath_Size];
  if (Build_Prefixed_Path(path, name, sizeof path) == nullptr) return 1;
  return unlink(path) == 0 ? 0 : 1;
}

int Access_Work_File(const char* name) {
  char path[kPath_Size];
  if (Build_Prefixed_Path(path, name, sizeof path) == nullptr) return 0;
  return access(path, F_OK) == 0 ? 1 : 0;
}

const char* Get_Work_Directory(void) {
  const char* prefix = Get_Work_Prefix();
  const char* cut = strrchr(prefix, '/');
  const char* backslash = strrchr(prefix, '\\');
  if (backslash != nullptr && (cut == nullptr || backslash > cut)) cut = backslash;
  if (cut == nullptr) cut = strrchr(prefix, ':');
  const size_t length = cut == nullptr ? strlen(prefix) : static_cast<size_t>(cut - prefix);
  memcpy(g_work_directory, prefix, length);
  g_work_directory[length] = '\0';
  return g_work_directory;
}

const char* Get_Work_Prefix(void) {
  // The prefix holds at most 259 characters, so it always fits.
  if (Build_Prefixed_Path(g_work_prefix, "", sizeof g_work_prefix) == nullptr)
    g_work_prefix[0] = '\0';
  return g_work_prefix;
}

int Copy_File_Win32(const char* existing, const char* new_name, int refuse) {
  if (existing == nullptr || new_name == nullptr) return 0;
  FILE* in = Open_Regular_File(existing);
  if (in == nullptr) return 0;
  // Not blocking while opening: a named pipe in the target's place must not hold the program.
  const int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | (refuse != 0 ? O_EXCL : 0);
  const int out = open(new_name, flags, 0644);
  if (out < 0) {
    fclose(in);
    return 0;
  }
  struct stat from, to;
  bool ok = fstat(fileno(in), &from) == 0 && fstat(out, &to) == 0 && S_ISREG(to.st_mode) &&
            !(from.st_dev == to.st_dev && from.st_ino == to.st_ino) &&
            fcntl(out, F_SETFL, fcntl(out, F_GETFL) & ~O_NONBLOCK) == 0 && ftruncate(out, 0) == 0;
  char buffer[8192];
  while (ok) {
    const size_t got = fread(buffer, 1, sizeof buffer, in);
    if (got == 0) {
      ok = ferror(in) == 0;
      break;
    }
    for (size_t done = 0; ok && done < got;) {
      const ssize_t put = write(out, buffer + done, got - done);
      if (put <= 0) ok = false;
      else done += static_cast<size_t>(put);
    }
  }
  fclose(in);
  if (close(out) != 0) ok = false;
  return ok ? 1 : 0;
}
