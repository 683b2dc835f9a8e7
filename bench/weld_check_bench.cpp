// The weld check of the welded connection: Nachweis_27 of a plate-girder I section with eight
// single welds in check mode (one weld iteration) and in design mode from 2.0 mm until a_w
// reaches 30 mm (57 iterations under a load no weld carries). The section model is built once
// per run and then taken from the engine's cache; a design run must cost no more than 60 check
// runs, which BM_Weld_Design_To_Check_Ratio measures and fails otherwise.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bench/best_time.h"
#include "platform/zorbwin/zorbwin.h"
#include "weldjoint/check/weld_check.h"
#include "weldjoint/drawing/connection_drawing.h"

namespace {

constexpr double kTargetRatio = 60.0;

// Plate girder 400 x 180 x 14 x 8 mm, S275, single welds of 5 mm along flanges and web, drawn
// as the main loop draws before a check.
Nachweis_Record_27 I_Section(int mode) {
  static bool screen = false;
  if (!screen) {
    setenv("ZORBWIN_QUIET", "1", 1);
    Init_Grafik_Mode_();
    screen = true;
  }
  Nachweis_Record_27 r{};
  r.dim_h = 400, r.dim_b = 180, r.dim_tf = 14, r.dim_tw = 8;
  r.grade_profile = r.grade_weld = 6;
  r.gamma_M = 1.1f;
  r.N_d = 200, r.Vz_d = 150, r.Vy_d = 20, r.My_d = 120, r.Mz_d = 10;
  Weld_Layout_Block& l = r.layout;
  l.profile_kind = 0;
  l.weld_arrangement = 1;
  l.end_craters = 2;
  l.calc_mode = mode;
  l.plate_thickness = 20;
  l.aw_start = 2.0f;
  const float lengths[kWelds_27 + 1] = {0, 180, 80, 80, 340, 340, 80, 80, 180};
  for (int k = 1; k <= kWelds_27; ++k) {
    l.lw[k] = lengths[k];
    l.aw[k] = 5.0f;
    Weld_Table_Lw(k) = l.lw[k];
    Weld_Table_Aw(k) = l.aw[k];
  }
  if (mode == 1) r.N_d = 100000;  // no weld carries it: the design runs up to 30 mm
  r.layout_saved = l;
  All_Round_Welds_Flag = 0;
  Rolled_Profile_Flag = 0;
  Profile_Dimensions = {r.dim_h, 0, r.dim_b, r.dim_tf, r.dim_tw};
  Drawing_OLI_File = nullptr;
  Draw_Weld_Connection(&r, 0, 0, 400, 400, 2, 0, 0, 1, 0, "");
  return r;
}

int Run(Nachweis_Record_27* r) { return Nachweis_27(r, nullptr, nullptr); }

void BM_Weld_Check_I_Section(benchmark::State& state) {
  Nachweis_Record_27 r = I_Section(0);
  if (Run(&r) != 0) {
    state.SkipWithError("the I section cannot be checked");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(Run(&r));
}
BENCHMARK(BM_Weld_Check_I_Section);

void BM_Weld_Design_I_Section(benchmark::State& state) {
  Nachweis_Record_27 r = I_Section(1);
  if (Run(&r) != 0 || Weld_Check_Status.max_aw_reached != 1 || r.aw < 30.0f) {
    state.SkipWithError("the design does not run up to 30 mm");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(Run(&r));
}
BENCHMARK(BM_Weld_Design_I_Section);

void BM_Weld_Design_To_Check_Ratio(benchmark::State& state) {
  Nachweis_Record_27 check = I_Section(0);
  Nachweis_Record_27 design = I_Section(1);
  double ratio = 0.0;
  for (auto _ : state) {
    double one_check = 0.0, one_design = 0.0;
    ratio = 10.0 / Thread_Seconds_In_Turns([&] {
                              int status = 0;
                              for (int k = 0; k < 10; ++k) status = Run(&check);
                              return status;
                            },
                            [&] { return Run(&design); }, 20, 5, &one_check, &one_design);
  }
  state.counters["design_to_check"] = ratio;
  Check_Most("weld check: design run / check run", ratio, kTargetRatio, &state);
}
BENCHMARK(BM_Weld_Design_To_Check_Ratio)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

ZORB_BENCH_MAIN(nullptr)
