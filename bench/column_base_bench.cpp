// The column-base calculation: the default component (a tube on a 400 x 400 plate, four
// anchors, two load combinations, 20 x 20 plate elements) and ten combinations of rising
// eccentricity on 40 x 40 elements. BM_Column_Base_Growth fails when the ten combinations cost
// more than eleven times the mean of the same combinations computed one by one, or when the plate
// analyses take less than 80 % of the calculation (the analysis alone is timed on the model file
// of each combination). BM_Column_Base_List writes the output list of the ten combinations from
// the stored results and fails when that costs more than a tenth of their calculation.
//
// The closing check sets one combination of the whole calculation (40 x 40 elements) against its
// plate analysis alone, run on the model file the calculation left (processor time of the thread,
// timed in turns, best of nine rounds): limit 1.5. The analysis alone must give the very pressures and anchor forces of
// the one inside the calculation. The program ends with exit code 1 when a check fails.
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/best_time.h"
#include "colbase/plate/fem/band_solver.h"
#include "colbase/frame/column_base_report.h"
#include "colbase/frame/helpers/frame_state.h"
#include "colbase/frame/program_frame.h"
#include "colbase/plate/column_base_calc.h"
#include "colbase/plate/fem/plate_analysis.h"
#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"

namespace {

constexpr double kMost_Growth = 11.0;
constexpr double kLeast_Plate_Share = 0.80;
constexpr double kMost_List_Share = 0.10;
constexpr double kMost_Calculation_To_Plate = 1.5;

// A fresh folder for the plate files, the built profile database, the window layer quiet.
bool Prepare() {
  static bool prepared = false;
  if (prepared) return true;
  if (!Enter_Bench_Folder("column_base_bench")) return false;
  setenv("ZORBWIN_QUIET", "1", 1);
  const std::string data = std::string(ZORB_BUILD_DIR) + "/data";
  setenv("DATA", data.c_str(), 1);
  snprintf(g_frame.data_folder, sizeof g_frame.data_folder, "%s", data.c_str());
  snprintf(g_column_base_frame.plate_base_name, sizeof g_column_base_frame.plate_base_name, "~01.TMP");
  prepared = true;
  return true;
}

// The loads of combination k of the series: rising compression, moments and shear (from the
// whole plate pressed to a plate lifted at one edge).
void Set_Series_Loads(Column_Base_Loads& loads, int slot, int k) {
  loads.N[slot] = 400.0 + 40.0 * k;
  loads.M_x[slot] = 6.0 * k;
  loads.M_y[slot] = -3.0 * k;
  loads.H_x[slot] = 4.0 * k;
  loads.H_y[slot] = 0.0;
}

// The default record, or combinations first..first + count - 1 of the series on 40 × 40
// elements.
Column_Base_Record Make_Record(int count, int first = 0) {
  Column_Base_Record r = kDefault_Column_Base_Record;
  Derive_Column_Base_Record(&r);
  r.control.foundation_design = 0;
  if (count > 0) {
    r.control.ndx = r.control.ndy = 40;
    r.loads.count = count;
    for (int k = 0; k < count; ++k) Set_Series_Loads(r.loads, k, first + k);
  }
  return r;
}

int Calculate(Column_Base_Record& r, const Foundation_Record& f) {
  Column_Base_Stale_Flag = 1;
  return Calc_Column_Base(&r, &f, nullptr);
}

// The plate analysis alone on the model file the calculation left.
int Analyse_Model(int combination) {
  int error = 0;
  float p_max, max_m, q_m, max_q, m_q, p_mean, anchors[60], area, over, over1, resultant, m, q, w, s;
  const float cap = -1.0f, max_st1 = 4.0f;
  FEM_PL("~01.TMPf.inp", error, p_max, max_m, q_m, max_q, m_q, p_mean, anchors, combination, area, over, over1,
         resultant, cap, max_st1, m, q, w, s);
  return error;
}

void BM_Calc_Column_Base(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  if (!Prepare()) {
    state.SkipWithError("no folder for the plate files");
    return;
  }
  Column_Base_Record r = Make_Record(count);
  const Foundation_Record f = kDefault_Foundation_Record;
  if (Calculate(r, f) != 0) {
    state.SkipWithError("the column base does not compute");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(Calculate(r, f));
  state.counters["combinations"] = r.loads.count;
  state.counters["p_max"] = r.results.envelope.p_max;
}
// 0: the default component
BENCHMARK(BM_Calc_Column_Base)->Arg(0)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_Column_Base_Growth(benchmark::State& state) {
  if (!Prepare()) {
    state.SkipWithError("no folder for the plate files");
    return;
  }
  const Foundation_Record f = kDefault_Foundation_Record;
  Column_Base_Record ten = Make_Record(10);
  double growth = 0.0, plate_share = 0.0;
  for (auto _ : state) {
    // each combination alone, its plate analysis alone and the ten together, in turns
    // (each round's figures from that round's times, the medians of the rounds' figures)
    Column_Base_Record ones[10];
    for (int k = 0; k < 10; ++k) ones[k] = Make_Record(1, k);
    std::vector<double> growths, shares;
    for (int round = 0; round < 5; ++round) {
      double t_ones = 0.0, t_plates = 0.0;
      for (int k = 0; k < 10; ++k) {
        t_ones += Thread_Seconds_Of([&] { return Calculate(ones[k], f); }, 1, 1);
        t_plates += Thread_Seconds_Of([&] { return Analyse_Model(1); }, 1, 1);
      }
      const double t_ten = Thread_Seconds_Of([&] { return Calculate(ten, f); }, 1, 1);
      growths.push_back(t_ten / (t_ones / 10.0));
      shares.push_back(t_plates / t_ten);
    }
    growth = Median(growths);
    plate_share = Median(shares);
  }
  state.counters["growth_10_to_mean_1"] = growth;
  state.counters["plate_share"] = plate_share;
  Check_Most("column base: ten combinations / mean of one", growth, kMost_Growth, &state);
  Check_Least("column base: share of the plate analyses in ten", plate_share, kLeast_Plate_Share, &state);
}
BENCHMARK(BM_Column_Base_Growth)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Column_Base_List(benchmark::State& state) {
  if (!Prepare()) {
    state.SkipWithError("no folder for the plate files");
    return;
  }
  Set_File_Prefix("0041");
  snprintf(g_frame.oli_suffix, sizeof g_frame.oli_suffix, "_05.OLI");
  snprintf(g_frame.err_suffix, sizeof g_frame.err_suffix, "_05.ERR");
  Foundation_Record f = kDefault_Foundation_Record;
  Column_Base_Record ten = Make_Record(10);
  // the calculation and the writing of the list from its stored results, in turns (the
  // calculation stores the same results each time)
  double t_calculation = 0.0, t_list = 0.0, list_share = 0.0;
  for (auto _ : state)
    list_share = 1.0 / Thread_Seconds_In_Turns([&] { return Calculate(ten, f); },
                                               [&] { return Run_Column_Base_Report(&ten, &f, 1); }, 1, 3,
                                               &t_calculation, &t_list);
  FILE* list = fopen("0041_05.OLI", "r");
  long size = 0;
  if (list != nullptr) {
    fseek(list, 0, SEEK_END);
    size = ftell(list);
    fclose(list);
  }
  state.counters["list_to_calculation"] = list_share;
  state.counters["list_bytes"] = static_cast<double>(size);
  if (size == 0) state.SkipWithError("no output list written");
  else Check_Most("column base: output list / calculation of ten", list_share, kMost_List_Share, &state);
}
BENCHMARK(BM_Column_Base_List)->Iterations(1)->Unit(benchmark::kMillisecond);


// The pressures and anchor forces of the last plate analysis, in full precision.
std::vector<double> g_last_result;
void Keep_Result(int nkoor, const double pressures[], int nanch, const double forces[]) {
  g_last_result.assign(pressures, pressures + nkoor);
  g_last_result.insert(g_last_result.end(), forces, forces + nanch);
}

int Closing_Check() {
  if (!Prepare()) {
    printf("no folder for the plate files\n");
    return 1;
  }
  const Foundation_Record f = kDefault_Foundation_Record;
  Column_Base_Record one = Make_Record(1);
  Plate_Result_Observer = Keep_Result;
  const int calculated = Calculate(one, f);
  const std::vector<double> inside = g_last_result;
  g_last_result.clear();
  const int analysed = Analyse_Model(1);
  const std::vector<double> alone = g_last_result;
  Plate_Result_Observer = nullptr;
  bool same = calculated == 0 && analysed == 0 && !inside.empty() && inside.size() == alone.size();
  for (size_t i = 0; same && i < inside.size(); ++i) same = inside[i] == alone[i];
  printf("\ncolumn base, one combination on 40 x 40 plate elements\n");
  if (!same) {
    printf("  the analysis alone does not repeat the calculation's (calculation %d, analysis %d)\n", calculated,
           analysed);
    return 1;
  }
  double t_calculation = 0.0, t_plate = 0.0, t_calculation_before = 0.0, t_plate_before = 0.0;
  FEM_PL_Fast_Passes = 0;  // the plate analysis' reference procedure, for the figures before
  const double ratio_before = Thread_Seconds_In_Turns([&] { return Calculate(one, f); },
                                                     [&] { return Analyse_Model(1); }, 1, 5, &t_calculation_before,
                                                     &t_plate_before);
  FEM_PL_Fast_Passes = 1;
  const double ratio = Thread_Seconds_In_Turns([&] { return Calculate(one, f); }, [&] { return Analyse_Model(1); },
                                               1, 9, &t_calculation, &t_plate);
  printf("  processor time: calculation %.2f ms, its plate analysis %.2f ms; with the reference procedure of the "
         "plate analysis %.2f ms and %.2f ms\n",
         1e3 * t_calculation, 1e3 * t_plate, 1e3 * t_calculation_before, 1e3 * t_plate_before);
  printf("  one combination / its plate analysis (reference procedure) %.2f (no limit)\n", ratio_before);
  Check_Most("column base: one combination / its plate analysis", ratio, kMost_Calculation_To_Plate);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (openblas_set_num_threads != nullptr) openblas_set_num_threads(1);
  return Run_Benchmarks(argc, argv, Closing_Check);
}
