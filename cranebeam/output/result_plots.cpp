// The XY plot blocks of the crane runway girder's results: extreme section forces, stresses
// with the utilisation, and the deformations of the rail top at service level.
//
// Every block: the head with its flag line, title and comment lines; the frame line; the x axis;
// one line per interval between consecutive result points with the support numbers at its
// ends; the curve count; per curve its labels, its axis, and the minimum and maximum curves
// with one pair of values per interval.
#include "cranebeam/output/result_plots.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "common/oli/glyphs.h"

namespace {

// One curve of a plot: the label lines (after the flag line), the values of the minimum and the
// maximum curve at every result point, and their extremes and axis once measured.
struct Plot_Curve_32 {
  char label[200];
  float low[kResultPoints_32];
  float high[kResultPoints_32];
  double minimum;
  double maximum;
  double lower;
  double upper;
};

// Axis rules of the plots: the section forces take the extremes as they are, the stress and
// deformation plots widen them by a tenth.
enum Axis_Rule_32 { kAxisPlain_32, kAxisWidened_32 };

// Result points 0 .. interval_count, at most the record's arrays; 0 when there is none.
int Point_Count_32(int interval_count) {
  if (interval_count < 0) return 0;
  return interval_count + 1 < kResultPoints_32 ? interval_count + 1 : kResultPoints_32;
}

// 1. the extremes over the points, from +1e6 and -1e6; false when the curve has no points
// (its minimum ends above its maximum) and is left out.
// 2. a curve whose minimum equals its maximum gets 0 for both when zero_flat is set.
// 3. the axis by the plot's rule, never narrower than -0.01 .. 0.01.
bool Measure_Curve_32(Plot_Curve_32* curve, int points, Axis_Rule_32 rule, bool zero_flat) {
  double minimum = 1e6, maximum = -1e6;
  for (int k = 0; k < points; ++k) {
    if (curve->low[k] < minimum) minimum = curve->low[k];
    if (curve->high[k] > maximum) maximum = curve->high[k];
  }
  if (minimum > maximum) return false;
  if (zero_flat && static_cast<float>(minimum) == static_cast<float>(maximum)) minimum = maximum = 0.0;
  const double factor = rule == kAxisWidened_32 ? 1.1 : 1.0;
  curve->minimum = minimum;
  curve->maximum = maximum;
  curve->lower = minimum > -0.01 ? -0.01 : factor * minimum;
  curve->upper = maximum > 0.01 ? factor * maximum : 0.01;
  return true;
}

// The head up to its flag line; the title and comment lines follow.
void Write_Head_32(FILE* file, const char* flags) { fprintf(file, "\n\n#SHOWXYPLOT\n%s", flags); }

void Write_Frame_Line_32(FILE* file) { fprintf(file, " 0 %.2f %.2f %.2f\n", 4.0, 14.5, 2.8); }

// One line per interval: the support number at its start or -1, x at the start, the support
// number at its end or -1, x at the end. A running support coordinate walks the spans: an
// interval that starts at it raises the support counter and moves it on by the next span; one
// that ends at it carries the next support number.
void Write_Intervals_32(const Nachweis_Record_32* record, int points, FILE* file) {
  const Result_Part_32& results = record->results;  // packed: its arrays are read through it
  auto x = [&results](int k) { return static_cast<double>(results.point_x[k]); };
  const int intervals = points > 0 ? points - 1 : 0;
  const double tolerance = intervals < 2 ? 0.001 : 0.1 * fabs(x(intervals) - x(0)) / intervals;
  double support_x = 0.0;
  int counter = 0;
  for (int k = 0; k < intervals; ++k) {
    int start_number = -1, end_number = -1;
    if (fabs(x(k) - support_x) < tolerance) {
      ++counter;
      if (counter - 1 < kMaxSpans_32) support_x += record->span_length[counter - 1];
      start_number = counter;
    }
    if (fabs(x(k + 1) - support_x) < tolerance) end_number = counter + 1;
    fprintf(file, " %d %.2f %d %.2f\n", start_number, x(k), end_number, x(k + 1));
  }
}

// The curve count line and the curves that have points.
void Write_Curves_32(Plot_Curve_32* curves, int count, int points, Axis_Rule_32 rule, const bool* zero_flat,
                     FILE* file) {
  bool kept[8] = {};
  int shown = 0;
  for (int c = 0; c < count; ++c) {
    kept[c] = Measure_Curve_32(&curves[c], points, rule, zero_flat[c]);
    if (kept[c]) ++shown;
  }
  fprintf(file, " 0 %d\n", shown);
  const int intervals = points > 0 ? points - 1 : 0;
  for (int c = 0; c < count; ++c) {
    if (!kept[c]) continue;
    const Plot_Curve_32& curve = curves[c];
    fprintf(file, "%s 61 2 %.3f %.3f\n", curve.label, curve.lower, curve.upper);
    fprintf(file, " 0 0 1\n min: %.3f\n 0\n", curve.minimum);
    for (int k = 0; k < intervals; ++k) fprintf(file, " %.3f %.3f\n", curve.low[k], curve.low[k + 1]);
    fprintf(file, " 0 0 1\n max: %.3f\n 0\n", curve.maximum);
    for (int k = 0; k < intervals; ++k) fprintf(file, " %.3f %.3f\n", curve.high[k], curve.high[k + 1]);
  }
}

// The x axis of the stress and deformation plots: interval count, x of the first and the last
// point.
void Write_Point_Axis_32(const Nachweis_Record_32* record, int points, FILE* file) {
  const int intervals = points > 0 ? points - 1 : 0;
  fprintf(file, " %d %.3f %.3f\n", intervals, record->results.point_x[0], record->results.point_x[intervals]);
}

// LK HZ has results only when the crane has a skew force or horizontal loads.
bool Has_Combination_HZ_32(const Nachweis_Record_32* record) {
  return record->crane.table.horizontal_s_flag != 0 || record->crane.table.horizontal_m_flag != 0;
}

}  // namespace

void Write_Section_Force_Plot_32(const Nachweis_Record_32* record, int combination, FILE* file) {
  if (record == nullptr || file == nullptr) return;
  const int c = combination == 1 ? 1 : 0;
  const int points = Point_Count_32(record->result_point_last);
  // 1. head, comments, frame, x axis over the girder length, intervals
  Write_Head_32(file, " 1 0 2\n");
  fprintf(file, " Extremale Schnittgrößen LK %s\n", c == 0 ? "H" : "HZ");
  fprintf(file,
          " Die Querkräfte V╬\\m╬r, V╬\\n╬r, die Torsionsmomente T, T╬\\p╬r, T╬\\s╬r und das Wölbbimoment "
          "M╬\\%s╬r wirken im Schubmittelpunkt.\n"
          " Die Biegemomente M╬\\m╬r, M╬\\n╬r beziehen sich auf den Schwerpunkt.\n",
          kGlyphOmega);
  Write_Frame_Line_32(file);
  fprintf(file, " %d 0 %.3f\n", points > 0 ? points - 1 : 0, record->girder_length);
  Write_Intervals_32(record, points, file);
  // 2. the eight force curves V_m, V_n, T, M_m, M_n, M_w, T_p, T_s
  Plot_Curve_32 curves[8];
  const char* const labels[8] = {" 0 1 1\n extr. V╬\\m╬r\n in kN\n",  " 0 1 1\n extr. V╬\\n╬r\n in kN\n",
                                 " 0 1 1\n extr. T\n in kNm\n",        " 0 1 1\n extr. M╬\\m╬r\n in kNm\n",
                                 " 0 1 1\n extr. M╬\\n╬r\n in kNm\n",  " 0 1 1\n extr. M╬\\%s╬r\n in kNm╬/2╬r\n",
                                 " 0 1 1\n extr. T╬\\p╬r\n in kNm\n",  " 0 1 1\n extr. T╬\\s╬r\n in kNm\n"};
  const bool zero_flat[8] = {};
  for (int f = 0; f < 8; ++f) {
    snprintf(curves[f].label, sizeof curves[f].label, labels[f], kGlyphOmega);
    for (int k = 0; k < points; ++k) {
      curves[f].low[k] = record->results.force_min[f][k][c];
      curves[f].high[k] = record->results.force_max[f][k][c];
    }
  }
  Write_Curves_32(curves, 8, points, kAxisPlain_32, zero_flat, file);
}

void Write_Stress_Plot_32(const Nachweis_Record_32* record, int interval_count, int curve_count, FILE* file) {
  if (record == nullptr || file == nullptr) return;
  const int points = Point_Count_32(interval_count);
  const Result_Part_32& results = record->results;
  // 1. head, frame, x axis, intervals
  Write_Head_32(file, " 1 0 0\n");
  fprintf(file, " Extremale Spannungen und Ausnutzung\n");
  Write_Frame_Line_32(file);
  Write_Point_Axis_32(record, points, file);
  Write_Intervals_32(record, points, file);
  // 2. sigma_x, tau, sigma_v of LK H and of LK HZ (left out without horizontal loads), then the
  // utilisation; the first curve_count of these seven are considered
  Plot_Curve_32 curves[7];
  bool zero_flat[7] = {};
  int count = 0;
  const int considered = curve_count < 0 ? 0 : (curve_count > 7 ? 7 : curve_count);
  for (int slot = 0; slot < considered; ++slot) {
    Plot_Curve_32& curve = curves[count];
    const int c = slot < 3 ? 0 : 1;
    const char* const name = c == 0 ? "LK H" : "LK HZ";
    const int kind = slot % 3;  // 0 sigma_x, 1 tau, 2 sigma_v; slot 6 is the utilisation
    if (slot == 6) {
      snprintf(curve.label, sizeof curve.label, " 0 1 0\n max. U aus %s\n", kGlyphSigma);
      for (int k = 0; k < points; ++k) curve.low[k] = curve.high[k] = results.point_utilisation[k];
    } else {
      if (c == 1 && !Has_Combination_HZ_32(record)) continue;
      if (kind == 0) snprintf(curve.label, sizeof curve.label, " 0 1 1\n extr. %s╬\\x╬r %s\n", kGlyphSigma, name);
      if (kind == 1) snprintf(curve.label, sizeof curve.label, " 0 1 1\n extr. %s %s\n", kGlyphTau, name);
      if (kind == 2) snprintf(curve.label, sizeof curve.label, " 0 1 1\n extr. %s╬\\v╬r %s\n", kGlyphSigma, name);
      snprintf(curve.label + strlen(curve.label), sizeof curve.label - strlen(curve.label), " in kN/cm╬/2╬r\n");
      // sigma_x and tau run between their minimum and maximum stores, sigma_v has one store
      const int high_store = kind == 0 ? 3 : (kind == 1 ? 4 : 2);
      const int low_store = kind == 0 ? 5 : (kind == 1 ? 6 : 2);
      for (int k = 0; k < points; ++k) {
        curve.low[k] = results.stress[low_store][k][c];
        curve.high[k] = results.stress[high_store][k][c];
      }
      zero_flat[count] = true;
    }
    ++count;
  }
  Write_Curves_32(curves, count, points, kAxisWidened_32, zero_flat, file);
}

void Write_Deformation_Plot_32(const Nachweis_Record_32* record, int interval_count, FILE* file) {
  if (record == nullptr || file == nullptr) return;
  const int points = Point_Count_32(interval_count);
  // 1. head with its comment, frame, x axis, intervals
  Write_Head_32(file, " 1 0 1\n");
  fprintf(file, " extremale Verformungen (Gebrauchszustand)\n");
  fprintf(file, " Die Verformungen beziehen sich auf die Oberkante der Schiene mit %s╬\\M,Emod╬r = %.2f, %s = %.2f\n",
          kGlyphGamma, 1.0, kGlyphPhi, 1.0);
  Write_Frame_Line_32(file);
  Write_Point_Axis_32(record, points, file);
  Write_Intervals_32(record, points, file);
  // 2. u_y, u_z in mm and the twist in thousandths of a radian, from the service-level stores
  // (maximum 0, minimum 1)
  Plot_Curve_32 curves[3];
  snprintf(curves[0].label, sizeof curves[0].label, " 0 1 1\n extr. u╬\\y╬r\n in mm\n");
  snprintf(curves[1].label, sizeof curves[1].label, " 0 1 1\n extr. u╬\\z╬r\n in mm\n");
  snprintf(curves[2].label, sizeof curves[2].label, " 0 1 1\n extr. %s╬\\x╬r\n in %s\n", kGlyphTheta,
           kGlyphPerMille);
  for (int q = 0; q < 3; ++q)
    for (int k = 0; k < points; ++k) {
      curves[q].high[k] = 1000.0f * record->results.rail_top_service[q][k][0];
      curves[q].low[k] = 1000.0f * record->results.rail_top_service[q][k][1];
    }
  const bool zero_flat[3] = {true, true, true};
  Write_Curves_32(curves, 3, points, kAxisWidened_32, zero_flat, file);
}
