// Test support: runs a built program in a component folder with an event script and returns
// what it printed and its exit code. A run that hangs is killed and reported.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include "tests/support/test_folder.h"

extern char** environ;

struct Run_Result {
  int exit_code = -1;  // -1 when the program did not exit normally
  bool timed_out = false;
  std::string output;  // standard output and standard error
};

// A fresh empty folder below the test's temporary folder.
inline std::string Make_Test_Folder(const std::string& name) {
  return Fresh_Test_Folder(name);
}

inline void Write_File(const std::string& path, const std::string& content) {
  FILE* file = fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr) << path;
  fwrite(content.data(), 1, content.size(), file);
  fclose(file);
}

// Everything left to read from `stream` (null: nothing).
inline std::string Read_Stream(FILE* stream) {
  std::string content;
  if (stream == nullptr) return content;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, stream)) > 0) content.append(buffer, n);
  return content;
}

inline std::string Read_File(const std::string& path) {
  FILE* file = fopen(path.c_str(), "rb");
  std::string content = Read_Stream(file);
  if (file != nullptr) fclose(file);
  return content;
}

// Standard output of a shell command line of the test's own (tools such as pdftotext or ldd on
// paths of the build and test folders).
inline std::string Output_Of(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  std::string out = Read_Stream(pipe);
  if (pipe != nullptr) pclose(pipe);
  return out;
}

// The environment of a program run, as "NAME=value" strings: the test's own, changed by
// `environment` (the value "\x01unset" unsets the name).
inline std::vector<std::string> Program_Environment(const std::map<std::string, std::string>& environment) {
  std::map<std::string, std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const char* eq = strchr(*e, '=');
    if (eq != nullptr) env[std::string(*e, static_cast<size_t>(eq - *e))] = eq + 1;
  }
  for (const auto& [name, value] : environment) {
    if (value == "\x01unset") env.erase(name);
    else env[name] = value;
  }
  std::vector<std::string> env_strings;
  for (const auto& [name, value] : env) env_strings.push_back(name + "=" + value);
  return env_strings;
}

// Runs `program` with `arguments` (argument 0 included) in `folder`. The environment is the
// test's own, changed by `environment` (an empty optional value unsets: use "\x01unset").
// With a file-size limit (bytes, 0 or more) the program runs with that RLIMIT_FSIZE; its output
// then comes through a pipe, which the limit does not touch.
inline Run_Result Run_Program(const std::string& folder, const std::string& program,
                              const std::vector<std::string>& arguments,
                              const std::map<std::string, std::string>& environment,
                              const std::string& events, int timeout_seconds = 30,
                              long file_size_limit = -1) {
  Run_Result result;
  std::string events_path = folder + "/.events";
  std::string output_path = folder + "/.output";
  Write_File(events_path, events);

  std::vector<std::string> env_strings = Program_Environment(environment);
  std::vector<char*> envp, argv;
  for (std::string& s : env_strings) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::vector<std::string> args = arguments;
  for (std::string& s : args) argv.push_back(s.data());
  argv.push_back(nullptr);

  int output_pipe[2] = {-1, -1};
  if (file_size_limit >= 0 && pipe(output_pipe) != 0) return result;
  fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    int in = open(events_path.c_str(), O_RDONLY);
    int out = output_pipe[1] >= 0 ? output_pipe[1] : open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (in < 0 || out < 0 || chdir(folder.c_str()) != 0) _exit(127);
    if (file_size_limit >= 0) {
      close(output_pipe[0]);
      const struct rlimit limit = {static_cast<rlim_t>(file_size_limit), static_cast<rlim_t>(file_size_limit)};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
    }
    dup2(in, 0);
    dup2(out, 1);
    dup2(out, 2);
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  std::string piped;
  if (output_pipe[0] >= 0) {
    close(output_pipe[1]);
    fcntl(output_pipe[0], F_SETFL, O_NONBLOCK);
  }
  auto drain = [&] {
    char buffer[4096];
    ssize_t n;
    while (output_pipe[0] >= 0 && (n = read(output_pipe[0], buffer, sizeof buffer)) > 0) piped.append(buffer, static_cast<size_t>(n));
  };
  int status = 0;
  for (int waited = 0;; waited += 10) {
    drain();
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    if (waited > timeout_seconds * 1000) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      result.timed_out = true;
      break;
    }
    usleep(10000);
  }
  if (!result.timed_out && WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  if (output_pipe[0] >= 0) {
    drain();  // what the program wrote before it ended (a process it left behind is not waited for)
    close(output_pipe[0]);
    result.output = piped;
  } else {
    result.output = Read_File(output_path);
  }
  return result;
}
