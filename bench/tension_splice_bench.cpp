// The tension splice of the example component: the design check alone, and the output-list
// writer (which runs the check once more and writes the whole list).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "bench/best_time.h"
#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "typcheck/splices/tension_splice.h"

namespace {

// Reads the example input into the global g_nachweis_record_1; false when the file does not open
// or the reader returns a non-zero status. Both benchmarks call it first and skip with an error on
// false.
bool Load_Example() {
  setenv("ZORBWIN_QUIET", "1", 1);
  setenv("ZORBWIN_EVENTS", "/dev/null", 1);
  FILE* file = fopen(ZORB_SOURCE_DIR "/data/example/0001/0001_05.INP", "r");
  if (file == nullptr) return false;
  int status = Read_Record_1(file, &g_nachweis_record_1);
  fclose(file);
  return status == 0;
}

void BM_Check_Tension_Splice(benchmark::State& state) {
  if (!Load_Example()) {
    state.SkipWithError("example input file not readable");
    return;
  }
  // Taken once after loading and put back before each pass, so that every pass starts from the
  // same input whatever the check writes into the record. The copy back is part of the measured
  // time.
  const Nachweis_Record_1 loaded = g_nachweis_record_1;
  for (auto _ : state) {
    g_nachweis_record_1 = loaded;
    benchmark::DoNotOptimize(Nachweis_1(&g_nachweis_record_1, nullptr, nullptr));
  }
}
BENCHMARK(BM_Check_Tension_Splice);

void BM_Write_Tension_Splice_List(benchmark::State& state) {
  if (!Load_Example()) {
    state.SkipWithError("example input file not readable");
    return;
  }
  // mkdtemp replaces the six X in place, so this has to be a writable array and not a pointer to a
  // literal.
  char folder[] = "/tmp/tension_splice_bench_XXXXXX";
  if (mkdtemp(folder) == nullptr) {
    state.SkipWithError("no scratch folder");
    return;
  }
  std::string prefix = std::string(folder) + "/0001";
  Set_File_Prefix(prefix.c_str());
  snprintf(g_frame.oli_suffix, sizeof g_frame.oli_suffix, "_05.OLI");
  snprintf(g_frame.err_suffix, sizeof g_frame.err_suffix, "_05.ERR");
  const Nachweis_Record_1 loaded = g_nachweis_record_1;
  for (auto _ : state) {
    g_nachweis_record_1 = loaded;
    benchmark::DoNotOptimize(Write_OLI_1(&g_nachweis_record_1));
  }
  // Runs after the timed loop, so the removal is not measured; the quotes keep the path one shell
  // word.
  std::string command = "rm -rf '" + std::string(folder) + "'";
  if (system(command.c_str()) != 0) state.SkipWithError("scratch folder not removed");
}
BENCHMARK(BM_Write_Tension_Splice_List);

}  // namespace

ZORB_BENCH_MAIN(nullptr)
