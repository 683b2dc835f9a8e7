#include "cranebeam/analysis/fatigue_run.h"

#include <math.h>
#include <stdlib.h>

#include <memory>
#include <new>
#include <vector>

#include "cranebeam/analysis/crane_loads.h"
#include "cranebeam/analysis/girder_section.h"
#include "cranebeam/beam/beam_model.h"
#include "cranebeam/checks/fatigue.h"
#include "cranebeam/frame/progress_window.h"

int Check_Fatigue_32(Nachweis_Record_32* record, int positions, FILE* trace) {
  const bool tracing = trace != nullptr && getenv("ZORB_TEST") != nullptr;
  // 1. the steel decides (f_y,k 240 N/mm² St37, 360 St52), not f_y,k / gamma_M, which a
  // partial factor below 1.0 would lift above 24 kN/cm² for St37
  const int grade = record->grade.fyk > 240.0f ? kFatigueSt52 : kFatigueSt37;
  const int directions = record->crane.table.directions_minus_1 + 1;
  const int spans = record->span_count < 0 ? 0 : record->span_count > kMaxSpans_32 ? kMaxSpans_32
                                                                                 : +record->span_count;
  int stress_points = record->stress_point_count;
  if (stress_points > kFatigueStressPoints_32) stress_points = kFatigueStressPoints_32;
  // 2.
  const int total = directions * kPointsPerSpan_32 * spans * positions;
  char text[64];
  snprintf(text, sizeof text, "Betriebsfestigkeit: %d Laststellungen ", total);
  Progress_Window window;
  Progress_Init(&window, total, 10, text);
  Progress_Start(&window);
  if (tracing) fprintf(trace, " \n Betriebsfestigkeit\n");
  // The runs do not depend on the point they are read at: without tracing each is solved once,
  // the run without crane before the first point and every crane run at the first point, and
  // the rows of all points are kept for the points after it (of the crane runs the section
  // forces N to T_2, rows kRowN_32 to kRowT2_32, all that the stress ranges read). A traced run
  // solves at every point, so that its trace keeps the lines of every run.
  constexpr int kKept = kRowT2_32 - kRowN_32 + 1;
  const int points = kPointsPerSpan_32 * spans;
  const bool shared = !tracing && points > 0;
  const int runs = directions * (positions > 0 ? positions : 0);
  std::vector<int> sides;
  std::vector<double> xs, permanent_rows, run_rows;
  std::unique_ptr<double[]> crane_forces;  // run by run, point by point; written before read
  if (shared) {
    try {
      sides.resize(points);
      xs.resize(points);
      permanent_rows.resize(static_cast<size_t>(points) * kPointRowValues_32);
      run_rows.resize(static_cast<size_t>(points) * kPointRowValues_32);
      crane_forces.reset(new double[static_cast<size_t>(points) * kKept * (runs > 0 ? runs : 1)]);
    } catch (const std::bad_alloc&) {
      Abort_Beam_Out_Of_Memory();
    }
    for (int i = 0; i < spans; ++i)
      for (int j = 0; j < kPointsPerSpan_32; ++j) {
        xs[kPointsPerSpan_32 * i + j] = record->span_node_x[i] + j * record->span_length[i] / 10;
        sides[kPointsPerSpan_32 * i + j] = j == 0 ? 0 : 1;
      }
  }
  // 3.
  Result_Part_32& res = record->results;
  int status = 0;
  for (int i = 0; i < spans && status == 0; ++i)
    for (int j = 0; j < kPointsPerSpan_32 && status == 0; ++j) {
      const double x = record->span_node_x[i] + j * record->span_length[i] / 10;
      const int k = kPointsPerSpan_32 * i + j, side = j == 0 ? 0 : 1;
      Start_Fatigue_Point_32(record, k);
      double row[kPointRowValues_32];
      double smax, smin, tmax, tmin, sv, u = 0;
      // the run without crane: resets the envelope, enters only the extremes
      if (shared) {
        if (k == 0 && Calc_DULA_Fatigue_Rows(record, 0, 0.0f, points, sides.data(), xs.data(),
                                             permanent_rows.data(), 0, 1, trace) != 0) {
          status = kRunFailed_32;
          break;
        }
        for (int v = 0; v < kPointRowValues_32; ++v)
          row[v] = permanent_rows[static_cast<size_t>(k) * kPointRowValues_32 + v];
      } else if (Calc_DULA_Fatigue(record, 0, 0.0f, side, x, row, 0, 1, trace) != 0) {
        status = kRunFailed_32;
        break;
      }
      Calc_Girder_Point_Stresses(record, row, &smax, &smin, &tmax, &tmin, &sv, &u,
                                 kGirderStressRangeReset_32, nullptr, 1.0);
      double ext[4] = {fmax(0, smax), fmin(0, smin), fmax(0, tmax), fmin(0, tmin)};
      // the permanent stresses at the stress points: the crane runs widen an envelope of the
      // crane alone, and the stress cycle stands on these (DIN 4132 takes max sigma, min sigma
      // and kappa = min sigma / max sigma of the cycle, the range is the crane's)
      double sigma_g[kFatigueStressPoints_32], tau_g[kFatigueStressPoints_32];
      for (int s = 0; s < stress_points; ++s)
        Girder_Stress_At_Point_32(row, s, &sigma_g[s], &tau_g[s]);
      if (tracing)
        fprintf(trace, " \n   Stab %d, Punkt %d: x = %.2f, Myg = %.2f, Vzg = %.2f\n", i, j, x,
                row[kRowMy_32], row[kRowVz_32]);
      for (int p = 0; p < positions && status == 0; ++p)
        for (int d = 0; d < directions && status == 0; ++d) {
          Progress_Step(&window);
          if (progress_cancelled) {
            status = 1;
            break;
          }
          if (shared) {
            double* forces =
                &crane_forces[(static_cast<size_t>(p) * directions + d) * points * kKept];
            if (k == 0) {
              if (Calc_DULA_Fatigue_Rows(record, 1, record->crane_positions[p], points,
                                         sides.data(), xs.data(), run_rows.data(), 10 * d, 1,
                                         trace) != 0) {
                status = kRunFailed_32;
                break;
              }
              for (int q = 0; q < points; ++q)
                for (int v = 0; v < kKept; ++v)
                  forces[static_cast<size_t>(q) * kKept + v] =
                      run_rows[static_cast<size_t>(q) * kPointRowValues_32 + kRowN_32 + v];
            }
            for (int v = 0; v < kPointRowValues_32; ++v) row[v] = 0;
            for (int v = 0; v < kKept; ++v)
              row[kRowN_32 + v] = forces[static_cast<size_t>(k) * kKept + v];
          } else if (Calc_DULA_Fatigue(record, 1, record->crane_positions[p], side, x, row,
                                       10 * d, 1, trace) != 0) {
            status = kRunFailed_32;
            break;
          }
          Widen_Girder_Stress_Envelope_32(record, row);
        }
      if (status != 0) break;
      // without a crane run the envelope holds no range; the limit stresses of the cycle also
      // widen the extremes
      for (int s = 0; s < stress_points && directions * positions > 0; ++s) {
        const double so = sigma_g[s] + res.fatigue_sigma_envelope[s][0];
        const double su = sigma_g[s] + res.fatigue_sigma_envelope[s][1];
        const double to = tau_g[s] + res.fatigue_tau_envelope[s][0];
        const double tu = tau_g[s] + res.fatigue_tau_envelope[s][1];
        ext[0] = fmax(ext[0], so), ext[1] = fmin(ext[1], su);
        ext[2] = fmax(ext[2], to), ext[3] = fmin(ext[3], tu);
        if (tracing)
          fprintf(trace, "     %3d:  sigo = %.2f, sigu = %.2f, tauo = %.2f, tauu = %.2f\n", s + 1,
                  so, su, to, tu);
        Calc_Fatigue_Point_32(record, so, to, su, tu, grade, record->crane.load_group, k);
      }
      res.fatigue.max_sigma[k] = static_cast<float>(fmax(fabs(ext[0]), fabs(ext[1])));
      res.fatigue.max_tau[k] = static_cast<float>(fmax(fabs(ext[2]), fabs(ext[3])));
    }
  // 4.
  Progress_Close(&window);
  record->fatigue_status = status == 1 ? 1 : 0;
  return status;
}
