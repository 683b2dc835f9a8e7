// Timing and limits of the benchmarks.
//
// Every limit is a ratio of two costs measured side by side in one run: the processor time of
// the measuring thread (the code measured runs on that one thread; on a shared machine the
// elapsed time mostly measures the neighbours), the calls timed in turns round by round, the
// figure formed in each round from that round's times and the median of the rounds' figures
// taken. Processor time is no shield against the neighbours: they share the caches and the
// memory bus, and a call timed while they stream through memory takes longer, by as much as a
// third. Each round's figure sets two calls against each other that ran within a fraction of a
// second of each other, under the same load, and the median leaves aside the rounds where the
// load changed between them; the best of each call over all rounds would set the quietest moment
// of one against the quietest of the other. No figure is compared with a time of its own.
//
// Each limit is printed with the figure measured (Check_Most, Check_Least). A figure beyond its
// limit, or a benchmark that cannot run (SkipWithError), makes the program end with exit code 1
// and names it in the closing lines, so that `make bench` names the program. The environment
// variable ZORB_BENCH_LIMIT_SCALE scales every limit (0.01: a hundred times stricter), to show
// that a breach fails the run.
#pragma once

#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

inline double Thread_Seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Processor seconds of one call: the best of `rounds` rounds of `runs` calls.
template <typename Call>
double Thread_Seconds_Of(Call call, int runs, int rounds = 5) {
  double best = 1e30;
  for (int round = 0; round < rounds; ++round) {
    const double start = Thread_Seconds();
    for (int run = 0; run < runs; ++run) benchmark::DoNotOptimize(call());
    best = std::min(best, (Thread_Seconds() - start) / runs);
  }
  return best;
}

// The median of `values` (the mean of the middle two of an even count); 0 when there is none.
inline double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const size_t half = values.size() / 2;
  return values.size() % 2 != 0 ? values[half] : 0.5 * (values[half - 1] + values[half]);
}

// Processor seconds of one call of each of two calls, timed in turns, round by round, so that
// both see the same load; the best round of each in t_first and t_second (for the display).
// Returns the median over the rounds of the round's ratio first / second; with an odd count of
// rounds its inverse is the median of second / first.
template <typename First, typename Second>
double Thread_Seconds_In_Turns(First first, Second second, int runs, int rounds, double* t_first, double* t_second) {
  *t_first = *t_second = 1e30;
  std::vector<double> ratios;
  for (int round = 0; round < rounds; ++round) {
    const double a = Thread_Seconds_Of(first, runs, 1), b = Thread_Seconds_Of(second, runs, 1);
    *t_first = std::min(*t_first, a);
    *t_second = std::min(*t_second, b);
    ratios.push_back(a / b);
  }
  return Median(ratios);
}

// A fresh folder /tmp/<name>_XXXXXX entered once for the files a benchmark writes, removed with
// everything in it when the program ends. Returns false when it cannot be made or entered.
inline std::string& Bench_Folder() {
  static std::string folder;
  return folder;
}
inline void Remove_Bench_Folder() {
  if (Bench_Folder().empty()) return;
  if (chdir("/") != 0) return;
  nftw(
      Bench_Folder().c_str(), [](const char* path, const struct stat*, int, struct FTW*) { return remove(path); }, 16,
      FTW_DEPTH | FTW_PHYS);
  Bench_Folder().clear();
}
inline bool Enter_Bench_Folder(const char* name) {
  if (!Bench_Folder().empty()) return true;
  std::string pattern = std::string("/tmp/") + name + "_XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) return false;
  Bench_Folder() = pattern;
  atexit(Remove_Bench_Folder);
  return chdir(pattern.c_str()) == 0;
}

// The factor on every limit: ZORB_BENCH_LIMIT_SCALE, else 1.
inline double Limit_Scale() {
  const char* text = getenv("ZORB_BENCH_LIMIT_SCALE");
  const double scale = text != nullptr ? atof(text) : 1.0;
  return scale > 0.0 ? scale : 1.0;
}

// The figures checked so far (one entry per name, the last value) and what failed.
struct Bench_Figure {
  std::string what;
  double value, limit;
  bool most, failed;
};
inline std::vector<Bench_Figure>& Bench_Figures() {
  static std::vector<Bench_Figure> figures;
  return figures;
}
inline std::vector<std::string>& Bench_Failures() {
  static std::vector<std::string> failures;
  return failures;
}

inline bool Check_Limit(const char* what, double value, double limit, bool most, double* scaled_limit) {
  const double scaled = most ? limit * Limit_Scale() : limit / Limit_Scale();
  *scaled_limit = scaled;
  const bool failed = most ? !(value <= scaled) : !(value >= scaled);
  auto& figures = Bench_Figures();
  auto at = std::find_if(figures.begin(), figures.end(), [&](const Bench_Figure& f) { return f.what == what; });
  if (at == figures.end()) figures.push_back({what, value, scaled, most, failed});
  else *at = {what, value, scaled, most, failed};
  return !failed;
}

// The figure `value` must be at most `limit` (at least, for Check_Least); the check is printed
// and kept. Inside a benchmark, `state` marks its run as failed too.
inline bool Check_Most(const char* what, double value, double limit, benchmark::State* state = nullptr) {
  double scaled = limit;
  const bool ok = Check_Limit(what, value, limit, true, &scaled);
  printf("%-62s %9.3f (at most %.3f) %s\n", what, value, scaled, ok ? "ok" : "ABOVE THE LIMIT");
  if (!ok && state != nullptr) state->SkipWithError((std::string(what) + " above its limit").c_str());
  return ok;
}
inline bool Check_Least(const char* what, double value, double limit, benchmark::State* state = nullptr) {
  double scaled = limit;
  const bool ok = Check_Limit(what, value, limit, false, &scaled);
  printf("%-62s %9.3f (at least %.3f) %s\n", what, value, scaled, ok ? "ok" : "BELOW THE LIMIT");
  if (!ok && state != nullptr) state->SkipWithError((std::string(what) + " below its limit").c_str());
  return ok;
}

// A check that is no ratio (the same results as a reference, a count): failed when !ok.
inline bool Check_That(const char* what, bool ok) {
  printf("%-62s %s\n", what, ok ? "ok" : "FAILED");
  if (!ok) Bench_Failures().push_back(what);
  return ok;
}

// The display of the runs as the command line chose it, noting every run that ended in an error.
class Failure_Noting_Reporter : public benchmark::BenchmarkReporter {
 public:
  explicit Failure_Noting_Reporter(benchmark::BenchmarkReporter* display) : display_(display) {}
  bool ReportContext(const Context& context) override { return display_->ReportContext(context); }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.error_occurred) Bench_Failures().push_back(run.benchmark_name() + ": " + run.error_message);
    display_->ReportRuns(runs);
  }
  void Finalize() override { display_->Finalize(); }

 private:
  benchmark::BenchmarkReporter* display_;
};

// Runs the benchmarks, then `closing` (the side-by-side checks after them, may be null; left out
// when the command line filters the benchmarks), prints
// every limit with its figure and returns the exit code: 1 when a figure broke its limit, a
// benchmark could not run or `closing` returned non-zero.
inline int Run_Benchmarks(int argc, char** argv, int (*closing)() = nullptr) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Failure_Noting_Reporter reporter(benchmark::CreateDefaultDisplayReporter());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  fflush(stdout);
  // the closing checks belong to the whole set: a run filtered to some benchmarks leaves them out
  const std::string filter = benchmark::GetBenchmarkFilter();
  const bool whole_set = filter.empty() || filter == "." || filter == "all";
  const int closing_status = closing != nullptr && whole_set ? closing() : 0;
  if (closing_status != 0) Bench_Failures().push_back("the closing check");
  for (const Bench_Figure& f : Bench_Figures())
    if (f.failed) Bench_Failures().push_back(f.what + (f.most ? " above its limit" : " below its limit"));
  if (!Bench_Figures().empty()) {
    printf("\nlimits (ratios of one run; limits scaled by %g):\n", Limit_Scale());
    for (const Bench_Figure& f : Bench_Figures())
      printf("  %-60s %9.3f  %s %.3f  %s\n", f.what.c_str(), f.value, f.most ? "at most " : "at least", f.limit,
             f.failed ? "FAILED" : "ok");
  }
  std::vector<std::string> named;
  for (const std::string& failure : Bench_Failures())
    if (std::find(named.begin(), named.end(), failure) == named.end()) named.push_back(failure);
  for (const std::string& failure : named) printf("FAILED: %s\n", failure.c_str());
  fflush(stdout);
  return Bench_Failures().empty() ? 0 : 1;
}

#define ZORB_BENCH_MAIN(closing) \
  int main(int argc, char** argv) { return Run_Benchmarks(argc, argv, closing); }
