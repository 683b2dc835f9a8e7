// Test support: a program run that the test drives step by step through pipes, reading the
// screen text of each step before it writes the next (the handles of a sheet change at every
// opening, so a script written beforehand cannot name them).
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

// A run of `program` driven step by step: each step's lines go to its standard input followed by
// an unknown line "marke <n>", and the step waits for the refusal of that line, so that the next
// step can use the handles the screen showed last (every opened sheet takes new ones). A step
// that does not come back in time, or a program that ended, leaves the run failed.
class Live_Run {
 public:
  Live_Run(const std::string& folder, const std::string& program, const std::vector<std::string>& arguments,
           const std::map<std::string, std::string>& environment) {
    std::vector<std::string> env_strings = Program_Environment(environment);
    std::vector<char*> envp, argv;
    for (std::string& s : env_strings) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = arguments;
    for (std::string& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    int in_pipe[2], out_pipe[2];
    if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0) return;
    fflush(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      if (chdir(folder.c_str()) != 0) _exit(127);
      dup2(in_pipe[0], 0);
      dup2(out_pipe[1], 1);
      dup2(out_pipe[1], 2);
      close(in_pipe[1]);
      close(out_pipe[0]);
      execve(program.c_str(), argv.data(), envp.data());
      _exit(127);
    }
    close(in_pipe[0]);
    close(out_pipe[1]);
    to_ = in_pipe[1];
    from_ = out_pipe[0];
    signal(SIGPIPE, SIG_IGN);
  }
  ~Live_Run() {
    if (to_ >= 0) close(to_);
    if (from_ >= 0) close(from_);
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool failed() const { return failed_; }
  pid_t pid() const { return pid_; }
  // Takes what the program writes within `milliseconds`, without a mark (while it computes and
  // reads no line); false once it ended.
  bool Drain(int milliseconds) { return Read(milliseconds); }
  const std::string& output() const { return output_; }

  // Sends `lines` and a mark; returns what the screen showed from the previous mark to this one.
  // Empty (and the run failed) when the mark's refusal does not come within `seconds`.
  std::string Step(const std::string& lines, int seconds = 120) {
    if (failed_) return "";
    const std::string mark = "marke " + std::to_string(++marks_);
    Send(lines + mark + "\n");
    const std::string refusal = "Unbekannte Eingabe: " + mark + "\n";
    for (int waited = 0; waited < seconds * 100; ++waited) {
      const size_t at = output_.find(refusal, step_start_);
      if (at != std::string::npos) {
        std::string piece = output_.substr(step_start_, at - step_start_);
        step_start_ = at + refusal.size();
        return piece;
      }
      if (!Read(10)) break;
    }
    failed_ = true;
    return "";
  }
  // Waits, sending nothing, until the program has written `text` after what the steps before took;
  // returns what it wrote up to the end of `text`. Empty (and the run failed) when `text` does not
  // come within `seconds`.
  std::string Await(const std::string& text, int seconds = 60) {
    if (failed_) return "";
    for (int waited = 0; waited < seconds * 100; ++waited) {
      const size_t at = output_.find(text, step_start_);
      if (at != std::string::npos) {
        std::string piece = output_.substr(step_start_, at + text.size() - step_start_);
        step_start_ = at + text.size();
        return piece;
      }
      if (!Read(10)) break;
    }
    failed_ = true;
    return "";
  }
  // The same, but false without failing the run when the program ends first or `text` does not
  // come within `seconds`.
  bool Await_Or_End(const std::string& text, int seconds) {
    for (int waited = 0; !failed_ && waited < seconds * 100; ++waited) {
      const size_t at = output_.find(text, step_start_);
      if (at != std::string::npos) {
        step_start_ = at + text.size();
        return true;
      }
      if (!Read(10)) return false;
    }
    return false;
  }
  // Sends `lines`, ends the input and waits for the end of the program (killed after `seconds`).
  Run_Result Finish(const std::string& lines, int seconds = 30) {
    Run_Result result;
    Send(lines);
    close(to_);
    to_ = -1;
    for (int waited = 0; waited < seconds * 100 && Read(10);) ++waited;
    int status = 0;
    for (int waited = 0; waited < seconds * 100; ++waited) {
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
        break;
      }
      usleep(10000);
    }
    while (Read(0)) {
    }
    result.timed_out = !ended_ || failed_;
    if (ended_ && WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
    result.output = output_;
    return result;
  }

 private:
  void Send(const std::string& text) {
    size_t done = 0;
    while (to_ >= 0 && done < text.size()) {
      const ssize_t n = write(to_, text.data() + done, text.size() - done);
      if (n <= 0) return;
      done += static_cast<size_t>(n);
    }
  }
  // Reads what the program wrote within `milliseconds`; false at its end.
  bool Read(int milliseconds) {
    struct pollfd poll_from = {from_, POLLIN, 0};
    const int ready = poll(&poll_from, 1, milliseconds);
    if (ready == 0) return true;
    char buffer[8192];
    const ssize_t n = read(from_, buffer, sizeof buffer);
    if (n <= 0) return false;
    output_.append(buffer, static_cast<size_t>(n));
    return true;
  }

  pid_t pid_ = -1;
  int to_ = -1, from_ = -1;
  bool failed_ = false, ended_ = false;
  int marks_ = 0;
  size_t step_start_ = 0;
  std::string output_;
};
