#include "common/files/regular_files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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
  const int length = snprintf(scratch, size, "%s.XXXXXX", path);
  if (length < 0 || static_cast<size_t>(length) >= size) return -1;
  const int fd = mkostemp(scratch, O_CLOEXEC);
  if (fd < 0) return -1;
  const mode_t mask = umask(0);
  umask(mask);
  if (fchmod(fd, 0666 & ~mask) != 0) {
    close(fd);
    unlink(scratch);
    return -1;
  }
  return fd;
}

namespace {

// The scratch file behind a stream of Open_Replacing_File.
// Invariant: fd is open until the stream is closed; failed is set by the first write that
// did not go through, and then the scratch file never replaces the target.
struct Replacing_File {
  int fd;
  bool failed;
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

int Replacing_Close(void* cookie) {
  Replacing_File* file = static_cast<Replacing_File*>(cookie);
  bool sound = !file->failed;
  if (close(file->fd) != 0) sound = false;
  if (sound && rename(file->scratch, file->target) != 0) sound = false;
  if (!sound) unlink(file->scratch);
  delete file;
  return sound ? 0 : -1;
}

}  // namespace

FILE* Open_Replacing_File(const char* path, const char* mode) {
  if (path == nullptr || mode == nullptr || mode[0] != 'w' || strlen(path) >= sizeof Replacing_File::target)
    return nullptr;
  // a folder of that name can never be replaced: the file cannot be written at all
  struct stat info;
  if (lstat(path, &info) == 0 && S_ISDIR(info.st_mode)) return nullptr;
  Replacing_File* file = new Replacing_File{};
  snprintf(file->target, sizeof file->target, "%s", path);
  file->fd = Create_Scratch_Beside(path, file->scratch, sizeof file->scratch);
  if (file->fd < 0) {
    delete file;
    return nullptr;
  }
  const cookie_io_functions_t functions = {Replacing_Read, Replacing_Write, Replacing_Seek, Replacing_Close};
  FILE* stream = fopencookie(file, strchr(mode, '+') != nullptr ? "w+" : "w", functions);
  if (stream == nullptr) {
    close(file->fd);
    unlink(file->scratch);
    delete file;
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
