// Test support: scratch files with a given content, and the content of an open file.
#pragma once

#include <dirent.h>
#include <sys/resource.h>

#include <csignal>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// A temporary file holding `content`, rewound for reading. The caller closes it.
inline FILE* File_With(const std::string& content) {
  FILE* file = tmpfile();
  if (file == nullptr) return nullptr;
  fwrite(content.data(), 1, content.size(), file);
  rewind(file);
  return file;
}

// What is left of an open file from where it stands.
inline std::string Rest_Of(FILE* file) {
  std::string rest;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, file)) > 0;) rest.append(buffer, n);
  return rest;
}

// The whole content of an open file, from its start.
inline std::string Contents(FILE* file) {
  rewind(file);
  return Rest_Of(file);
}

// The whole content of the file at `path`; empty when it cannot be read.
inline std::string Read_Whole(const std::string& path) {
  FILE* file = fopen(path.c_str(), "rb");
  if (file == nullptr) return "";
  std::string text = Contents(file);
  fclose(file);
  return text;
}

// The names of the SVG files of the snapshots in `folder`, in the order written (by their
// numbered names).
inline std::vector<std::string> Snapshot_Names_In(const std::string& folder) {
  std::vector<std::string> files;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return {};
  while (dirent* entry = readdir(dir))
    if (std::string(entry->d_name).find(".svg") != std::string::npos) files.push_back(entry->d_name);
  closedir(dir);
  std::sort(files.begin(), files.end());
  return files;
}

// The SVG files of the snapshots in `folder`, in the order written.
inline std::vector<std::string> Snapshots_In(const std::string& folder) {
  std::vector<std::string> snapshots;
  for (const std::string& file : Snapshot_Names_In(folder)) snapshots.push_back(Read_Whole(folder + "/" + file));
  return snapshots;
}

// The SVG of the newest snapshot in `folder`; empty when none. Only that file is read: a test
// that draws hundreds of pictures into one folder would otherwise read all of them each time.
inline std::string Newest_Snapshot(const std::string& folder) {
  const std::vector<std::string> names = Snapshot_Names_In(folder);
  return names.empty() ? "" : Read_Whole(folder + "/" + names.back());
}

// While it lives, files this process writes may grow to `bytes` only and SIGXFSZ is ignored: a
// write beyond the limit fails as on a full disk. Both are restored at its end.
class File_Size_Limit {
 public:
  explicit File_Size_Limit(long bytes) {
    getrlimit(RLIMIT_FSIZE, &old_limit_);
    old_handler_ = signal(SIGXFSZ, SIG_IGN);
    const struct rlimit limit = {static_cast<rlim_t>(bytes), old_limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~File_Size_Limit() {
    setrlimit(RLIMIT_FSIZE, &old_limit_);
    signal(SIGXFSZ, old_handler_);
  }
  File_Size_Limit(const File_Size_Limit&) = delete;
  File_Size_Limit& operator=(const File_Size_Limit&) = delete;

 private:
  struct rlimit old_limit_ {};
  void (*old_handler_)(int) = SIG_DFL;
};
