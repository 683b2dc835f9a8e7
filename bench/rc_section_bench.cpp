// The reinforced-concrete section design of the footing strips: one evaluation of the section
// forces of a strain plane (one strip, two layers), and complete designs of the default record
// (1.0 x 0.2 m, layers at 0.03 and 0.16 m) in domain 2, domain 3, with a compression couple, in
// the compression scan (route 2) and on the plain section. Each design reports the evaluations
// of the section forces and the trial states of the scan it needed; a design needing 1000
// evaluations or more, a scan beyond its 59 + 21 states and refinement, or an evaluation that
// allocates, fails its benchmark.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "bench/best_time.h"
#include "colbase/foundation/rcdesign/rc_section_design.h"
#include "colbase/foundation/rcdesign/section_forces.h"
#include "colbase/foundation/rcdesign/two_layer_design.h"

namespace {

uint64_t Allocations = 0;

constexpr uint64_t kEvaluation_Limit = 1000;
constexpr uint64_t kScan_States = 59 + 21;
constexpr uint64_t kRefinement_Limit = 40;

RC_Design_Record Default_Record() {
  RC_Design_Record r{};
  Init_RC_Design_Record(&r);
  return r;
}

void BM_Calc_Section_Forces(benchmark::State& state) {
  const RC_Design_Record r = Default_Record();
  const double A[2] = {0.001, 0.002}, z[2] = {0.03, 0.16};
  double N, M;
  const uint64_t before = Allocations;
  for (auto _ : state) {
    Calc_Section_Forces(r, A, z, 2, -0.0035, 0.005, 0, &N, &M);
    benchmark::DoNotOptimize(N);
    benchmark::DoNotOptimize(M);
    benchmark::ClobberMemory();
  }
  if (Allocations != before) state.SkipWithError("the section forces allocate");
}
BENCHMARK(BM_Calc_Section_Forces);

void BM_Design_RC_Section(benchmark::State& state, double N, double M) {
  const RC_Design_Record r = Default_Record();
  RC_Design_Result result;
  // one design on its own, to count what it costs
  const uint64_t evaluations = RC_Section_Force_Evaluations, solves = RC_Layer_Solve_Count;
  if (Design_RC_Section(r, N, M, 0.0, 0, &result) > 0) {
    state.SkipWithError("no design");
    return;
  }
  const uint64_t used = RC_Section_Force_Evaluations - evaluations, scanned = RC_Layer_Solve_Count - solves;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Design_RC_Section(r, N, M, 0.0, 0, &result));
    benchmark::ClobberMemory();
  }
  state.counters["section_force_evaluations"] = static_cast<double>(used);
  state.counters["scan_states"] = static_cast<double>(scanned);
  if (used >= kEvaluation_Limit) state.SkipWithError("a design needs 1000 evaluations or more");
  if (scanned > kScan_States + kRefinement_Limit) state.SkipWithError("the scan goes beyond its states");
}
BENCHMARK_CAPTURE(BM_Design_RC_Section, domain_2, 0.0, 50.0);
BENCHMARK_CAPTURE(BM_Design_RC_Section, domain_3, 0.0, 86.59);
BENCHMARK_CAPTURE(BM_Design_RC_Section, couple, 0.0, 86.7);
BENCHMARK_CAPTURE(BM_Design_RC_Section, route_2, -1000.0, 50.0);
BENCHMARK_CAPTURE(BM_Design_RC_Section, plain_section, -200.0, 16.0);

}  // namespace

// Every allocation of the process is counted, so that the loop of the section forces can show
// that it allocates nothing.
// (kept out of line, so that the compiler does not pair the inlined malloc and free itself)
__attribute__((noinline)) void* operator new(std::size_t size) {
  ++Allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }

ZORB_BENCH_MAIN(nullptr)
