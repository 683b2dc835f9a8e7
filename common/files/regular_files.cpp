#include "common/files/regular_files.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

FILE* Open_Regular_File(const char* path) {
  if (path == nullptr) return nullptr;
  // Not blocking: opening a named pipe for reading would wait for a writer.
  int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info;
  FILE* file = nullptr;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0)
    file = fdopen(fd, "r");
  if (file == nullptr) close(fd);
  return file;
}

int Create_Scratch_Beside(const char* path, char* scratch, size_t size) {
  if (path == nullptr || scratch == nullptr) return -1;
  // the file it replaces gives its protection; a read-only one is not replaced at all (the
  // permission bits, not access(): a process of the super-user may write any file)
  struct stat old;
  const bool replaces = stat(path, &old) == 0 && S_ISREG(old.st_mode);
  if (replaces && (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    errno = EACCES;
    return -1;
  }
  const int length = snprintf(scratch, size, "%s.XXXXXX", path);
  if (length < 0 || static_cast<size_t>(length) >= size) return -1;
  const int fd = mkostemp(scratch, O_CLOEXEC);
  if (fd < 0) return -1;
  mode_t mode;
  if (replaces) {
    mode = old.st_mode & 07777;
    // the owner too where this process may give it (the super-user); else the file is its own
    if (old.st_uid != geteuid() || old.st_gid != getegid()) (void)!fchown(fd, old.st_uid, old.st_gid);
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  if (fchmod(fd, mode) != 0) {
    close(fd);
    unlink(scratch);
    return -1;
  }
  return fd;
}

bool Sync_Folder_Of(const char* path) {
  if (path == nullptr) return false;
  char folder[300];
  const char* slash = strrchr(path, '/');
  if (slash == nullptr) {
    snprintf(folder, sizeof folder, ".");
  } else {
    const size_t length = slash == path ? 1 : static_cast<size_t>(slash - path);
    if (length >= sizeof folder) return false;
    memcpy(folder, path, length);
    folder[length] = '\0';
  }
  const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = fsync(fd) == 0;
  close(fd);
  return synced;
}

namespace {

// The file whose replacement a save holds back (null: none).
Held_File* g_held = nullptr;

}  // namespace

void Hold_File(Held_File* held, const char* path) {
  *held = Held_File{};
  snprintf(held->target, sizeof held->target, "%s", path != nullptr ? path : "");
  g_held = held;
}

void Stop_Holding_File() { g_held = nullptr; }

bool Replace_Held_File(Held_File* held) {
  if (!held->ready) return false;
  held->ready = false;
  if (rename(held->scratch, held->target) == 0) return true;
  unlink(held->scratch);
  return false;
}

void Drop_Held_File(Held_File* held) {
  if (held->ready) unlink(held->scratch);
  held->ready = false;
}

namespace {

// The scratch file behind a stream of Open_Replacing_File.
// Invariant: fd is open until the stream is closed; failed is set by the first write that
// did not go through, and then the scratch file never replaces the target.
struct Replacing_File {
  int fd;
  bool failed;
  bool durable;
  char scratch[300];
  char target[290];
};

ssize_t Replacing_Read(void* cookie, char* buffer, size_t size) {
  return read(static_cast<Replacing_File*>(cookie)->fd, buffer, size);
}

ssize_t Replacing_Write(void* cookie, const char* buffer, size_t size) {
  Replacing_File* file = static_cast<Replacing_File*>(cookie);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = write(file->fd, buffer + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      file->failed = true;
      return done > 0 ? static_cast<ssize_t>(done) : -1;
    }
    done += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

int Replacing_Seek(void* cookie, off64_t* position, int whence) {
  const off64_t at = lseek64(static_cast<Replacing_File*>(cookie)->fd, *position, whence);
  if (at < 0) return -1;
  *position = at;
  return 0;
}

// The scratch file of a held path waits for the save instead of replacing the file now; an
// earlier one of the same path goes, since the last one closed is the one that counts.
bool Keep_For_Held(Replacing_File* file, bool sound) {
  if (g_held == nullptr || strcmp(g_held->target, file->target) != 0) return false;
  Drop_Held_File(g_held);
  g_held->begun = true;
  if (sound) {
    snprintf(g_held->scratch, sizeof g_held->scratch, "%s", file->scratch);
    g_held->ready = true;
  } else {
    unlink(file->scratch);
  }
  return true;
}

// A stream of the held path that could not even be begun: what an earlier one left goes too.
void Keep_Failure_For_Held() {
  Drop_Held_File(g_held);
  g_held->begun = true;
}

int Replacing_Close(void* cookie) {
  Replacing_File* file = static_cast<Replacing_File*>(cookie);
  bool sound = !file->failed;
  // stdio has handed over the whole text by now: on the disk before it takes the old one's place
  if (sound && file->durable && fsync(file->fd) != 0) sound = false;
  if (close(file->fd) != 0) sound = false;
  if (Keep_For_Held(file, sound)) {
    delete file;
    return sound ? 0 : -1;
  }
  if (sound && rename(file->scratch, file->target) != 0) sound = false;
  if (!sound) unlink(file->scratch);
  if (sound && file->durable) Sync_Folder_Of(file->target);
  delete file;
  return sound ? 0 : -1;
}

}  // namespace

FILE* Open_Replacing_File(const char* path, const char* mode, bool durable) {
  if (path == nullptr || mode == nullptr || mode[0] != 'w' || strlen(path) >= sizeof Replacing_File::target)
    return nullptr;
  const bool held = g_held != nullptr && strcmp(g_held->target, path) == 0;
  // a folder of that name can never be replaced: the file cannot be written at all
  struct stat info;
  if (lstat(path, &info) == 0 && S_ISDIR(info.st_mode)) {
    if (held) Keep_Failure_For_Held();
    return nullptr;
  }
  Replacing_File* file = new Replacing_File{};
  file->durable = durable;
  snprintf(file->target, sizeof file->target, "%s", path);
  file->fd = Create_Scratch_Beside(path, file->scratch, sizeof file->scratch);
  if (file->fd < 0) {
    delete file;
    if (held) Keep_Failure_For_Held();
    return nullptr;
  }
  const cookie_io_functions_t functions = {Replacing_Read, Replacing_Write, Replacing_Seek, Replacing_Close};
  FILE* stream = fopencookie(file, strchr(mode, '+') != nullptr ? "w+" : "w", functions);
  if (stream == nullptr) {
    close(file->fd);
    unlink(file->scratch);
    delete file;
    if (held) Keep_Failure_For_Held();
  }
  return stream;
}

Input_File_Kind Input_File_Kind_Of(const char* path) {
  struct stat info;
  if (path == nullptr || lstat(path, &info) != 0) return kNoInputFile;
  // stat follows the link: a dangling link or a loop fails here although the name exists
  if (stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return kUnusableInputFile;
  return kRegularInputFile;
}

Lock_Status Lock_Component_Files(const char* path) {
  static int lock_fd = -1;
  static char lock_path[300];
  static pid_t lock_pid = 0;
  if (lock_fd >= 0) return kLockTaken;
  if (path == nullptr || strlen(path) >= sizeof lock_path) return kLockUnavailable;
  // The file is removed while its lock is still held, so a run that opened it just before
  // may lock a file that no longer stands at the name: it tries again with the file there.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int fd = open(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return kLockUnavailable;
    struct stat opened, named;
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      close(fd);
      return kLockUnavailable;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const bool held = errno == EWOULDBLOCK;
      close(fd);
      return held ? kLockHeld : kLockUnavailable;
    }
    if (lstat(path, &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
      lock_fd = fd;
      snprintf(lock_path, sizeof lock_path, "%s", path);
      lock_pid = getpid();
      // at the end of the process (not of a child that leaves through exit) the file goes,
      // still locked, then the lock with the process
      atexit([] {
        if (getpid() == lock_pid) unlink(lock_path);
      });
      return kLockTaken;
    }
    close(fd);
  }
  return kLockUnavailable;
}

namespace {

bool Is_Scratch_Tail(const char* tail) {
  if (tail[0] != '.') return false;
  for (int i = 1; i <= 6; ++i)
    if (!isalnum(static_cast<unsigned char>(tail[i]))) return false;
  return tail[7] == '\0';
}

bool Is_Scratch_Leftover(const char* name, const char* const prefixes[], int count) {
  const size_t length = strlen(name);
  for (int i = 0; i < count; ++i) {
    const size_t prefix = strlen(prefixes[i]);
    // the prefix, one to five characters of the file's own name, the scratch tail
    if (prefix == 0 || strncmp(name, prefixes[i], prefix) != 0) continue;
    if (length < prefix + 1 + 7 || length > prefix + 5 + 7) continue;
    if (Is_Scratch_Tail(name + length - 7)) return true;
  }
  return false;
}

}  // namespace

int Remove_Scratch_Leftovers(const char* const prefixes[], int count) {
  DIR* folder = opendir(".");
  if (folder == nullptr) return 0;
  int removed = 0;
  while (const dirent* entry = readdir(folder)) {
    if (!Is_Scratch_Leftover(entry->d_name, prefixes, count)) continue;
    struct stat info;
    if (lstat(entry->d_name, &info) == 0 && S_ISREG(info.st_mode) && unlink(entry->d_name) == 0) ++removed;
  }
  closedir(folder);
  return removed;
}
