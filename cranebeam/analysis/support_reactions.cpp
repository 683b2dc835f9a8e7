/*
 * Fills a table of support reactions, one row per load run, and condenses it into extremes in the
 * record. Calc_Support_Reactions_32 sizes and clears two work arrays shared by the functions here,
 * writes the permanent run as row 1 and the crane runs after it. Envelope_Support_Reactions_32
 * then reads the table from the same arrays, so it must run after the rows are stored. Every
 * support has its own block of n rows by 7 values. The last step turns governing row numbers into
 * crane position indices, which holds only while the rows keep the loop order.
 */
#include "cranebeam/analysis/support_reactions.h"

#include <algorithm>
#include <new>
#include <vector>

#include "cranebeam/analysis/crane_loads.h"
#include "cranebeam/beam/beam_model.h"
#include "cranebeam/frame/progress_window.h"
#include "typcheck/thinwall/envelope/load_case_envelope.h"

namespace {

// The row codes come first, then the working list of a pass and the envelope's integers; g_W
// likewise holds the support blocks first and the factors and envelope areas behind them. Growth
// can move either array, so take pointers into them only after Ensure_Envelope_Capacity.
std::vector<int> g_codes;
std::vector<double> g_W;

// Appends the reactions of the last run as row r of every support block.
int Store_Reaction_Row(int r, int n, int* supports) {
  const double *x = nullptr, *values = nullptr;
  int nodes = 0, cases = 0, per = 0;
  // Without results the row keeps its zeros and *supports its old value. After the permanent run
  // that means 0 supports, and the envelope loop does nothing.
  if (Get_Beam_Support_Results(&x, &values, &nodes, &cases, &per) == 0) return 0;
  if (nodes > kSupportNodes_32) nodes = kSupportNodes_32;
  // The reactions start in the middle of a node's per values. With n = 100, row r = 3 of support s
  // = 1 starts at 1 * 700 + 2 * 7 = 714.
  for (int s = 0; s < nodes; ++s)
    for (int j = 0; j < kReactionValues_32; ++j)
      g_W[static_cast<size_t>(s) * kReactionValues_32 * n + (r - 1) * kReactionValues_32 + j] =
          values[s * per + per / 2 + j];
  *supports = nodes;
  return 1;
}

}  // namespace

// Existing contents survive the growth, which lets the envelope call this again on a filled table.
void Ensure_Envelope_Capacity(int codes, int doubles) {
  try {
    if (static_cast<int>(g_codes.size()) < codes) g_codes.resize(codes + 1000);
    if (static_cast<int>(g_W.size()) < doubles) g_W.resize(doubles + 10000);
  } catch (const std::bad_alloc&) {
    Abort_Beam_Out_Of_Memory();
  }
}

int Build_Load_Case_Envelope_32(FILE*, int codes[], double W[], int first_row, int m, int n,
                                int code_offset, int factor_offset, int accumulation,
                                int extreme_vector, int extreme_rows, int group, int min_rows[],
                                int max_rows[]) {
  thinwall::Build_Load_Case_Envelope(codes, W, first_row, m, n, code_offset, factor_offset,
                                     accumulation, extreme_vector, extreme_rows, group, min_rows,
                                     max_rows);
  return 0;
}

int Calc_Support_Reactions_32(Nachweis_Record_32* record, int positions, FILE* trace) {
  const Axle_Load_Table_32& t = record->crane.table;
  // 1.
  const int a = t.directions_minus_1 + 1;
  const int h = t.horizontal_m_flag + t.horizontal_s_flag;
  // Two wheel-load passes per direction, each with one vertical case and two per horizontal flag.
  // Two directions with both flags set give c = 2 * 2 * 5 = 20, so 30 positions need n = 601 rows.
  const int c = 2 * a * (2 * h + 1);
  // 2., 3.
  const int n = positions * c + 1;
  const int block = kReactionValues_32 * n;
  // The work arrays start all zero, as on the first run: the envelope's working areas behind the
  // reaction blocks must not keep what a larger girder left there.
  Ensure_Envelope_Capacity(n + 1, block * kSupportNodes_32 + 1);
  std::fill(g_codes.begin(), g_codes.end(), 0);
  std::fill(g_W.begin(), g_W.end(), 0.0);
  int supports = 0;
  if (Calc_DULA_Reactions(record, 0, 0.0f, 0, 0, trace) != 0) return kRunFailed_32;
  Store_Reaction_Row(1, n, &supports);
  g_codes[0] = kRowPermanent_32;
  // 4.
  Progress_Window window;
  char title[64];
  snprintf(title, sizeof title, "Auflager: %d Laststellungen ", n);
  Progress_Init(&window, n, 10, title);
  Progress_Start(&window);
  // 5.
  int r = 1;
  // With a = 2 the passes j = 0 to 3 use slots 0, 10, 0, 10 and case offsets 0, 0, 1000, 1000.
  for (int j = 0; j < 2 * a; ++j) {
    const int slots = (j % a) % 2 == 1 ? 10 : 0;
    const int offset = j >= a ? 1000 : 0;
    for (int k = 0; k < positions; ++k) {
      const float x = record->crane_positions[k];
      Progress_Step(&window);
      // Cancelling leaves before the envelope, so no extremes are written from a half-filled
      // table.
      if (progress_cancelled) {
        Progress_Close(&window);
        return 1;
      }
      // The vertical case must stay first, because i == 0 decides the row code below. With both
      // flags set the list is 1, 20, 21, 40, 41, plus the offset.
      int cases[5] = {offset + 1};
      int count = 1;
      for (int m = 0; m < 2 && t.horizontal_s_flag; ++m) cases[count++] = offset + 20 + m;
      for (int m = 0; m < 2 && t.horizontal_m_flag; ++m) cases[count++] = offset + 40 + m;
      for (int i = 0; i < count; ++i) {
        ++r;
        if (Calc_DULA_Reactions(record, 1, x, slots, cases[i], trace) != 0) {
          Progress_Close(&window);
          return kRunFailed_32;
        }
        int nodes = 0;
        Store_Reaction_Row(r, n, &nodes);
        g_codes[r - 1] = i == 0 ? kRowVertical_32 : kRowHorizontal_32;
      }
    }
  }
  // 6.
  Envelope_Support_Reactions_32(record, 1, 1, supports * block + 1, supports, block, n, trace);
  // 7. rows are stored pass by pass, position by position, case by case after the permanent row
  auto position_of = [&](int row) {
    // Row 2 is the first crane row. With h = 1 and 10 positions, row 36 gives 34 / 3 = 11 and 11 %
    // 10 = 1, the second position. The -1 of an entry that nothing governs passes through
    // unchanged.
    return row > 0 && positions > 0 ? ((row - 2) / (2 * h + 1)) % positions : row;
  };
  for (int i = 0; i < kSupportSets_32; ++i) {
    record->governing_h_min[i] = position_of(record->governing_h_min[i]);
    record->governing_h_max[i] = position_of(record->governing_h_max[i]);
    record->governing_hz_min[i] = position_of(record->governing_hz_min[i]);
    record->governing_hz_max[i] = position_of(record->governing_hz_max[i]);
  }
  // 8.
  Progress_Close(&window);
  return 0;
}

int Envelope_Support_Reactions_32(Nachweis_Record_32* record, int first_row, int code_offset,
                                  int free_offset, int supports, int block_length, int n,
                                  FILE* trace) {
  const int m = kReactionValues_32;
  Ensure_Envelope_Capacity(2 * n + 29, free_offset + n + 1078);
  int* codes = g_codes.data();
  double* W = g_W.data();
  const int work_codes = code_offset + n;     // the working code list of a pass
  const int leads = work_codes + n;           // 2m ints of the envelope
  const int factors = free_offset;            // n row factors
  const int accumulation = factors + n;       // 2 m m doubles
  const int extremes = accumulation + 2 * m * m;  // 2m doubles
  thinwall::Fill_Pair_Strided(W, factors, 1, n, 1.0);
  Result_Part_32& res = record->results;
  for (int s = 0; s < supports && s < kSupportNodes_32; ++s) {
    const int rows = first_row + s * block_length;
    // 1.
    for (int C = 0; C < 6; ++C) res.reactions_permanent[C][s] = static_cast<float>(W[rows + C - 1]);
    // 2., 3.
    for (int pass = 0; pass < 2; ++pass) {
      const int wanted = pass == 0 ? kRowVertical_32 : kRowHorizontal_32;
      // Matching rows all get the vertical code and the others 0, so one group number serves both
      // passes. The permanent row matches neither wanted code.
      for (int i = 1; i <= n; ++i)
        codes[work_codes + i - 1] = codes[code_offset + i - 1] == wanted ? kRowVertical_32 : 0;
      int min_rows[m], max_rows[m];
      Build_Load_Case_Envelope_32(trace, codes, W, rows, m, n, work_codes, factors, accumulation,
                                  extremes, leads, kRowVertical_32, min_rows, max_rows);
      for (int C = 0; C < 6; ++C)
        for (int B = 0; B < m; ++B) {
          // B is the value driven to its extreme and C the component acting with it. Each C takes
          // 14 doubles, 7 maxima and then 7 minima: C = 2, B = 3 lies 31 doubles into the area for
          // the maximum and 38 for the minimum.
          const float vmax = static_cast<float>(W[accumulation + C * 2 * m + B - 1]);
          const float vmin = static_cast<float>(W[accumulation + C * 2 * m + m + B - 1]);
          if (pass == 0) {
            res.reactions_h_max[C][s * m + B] = vmax;
            res.reactions_h_min[C][s * m + B] = vmin;
          } else {
            res.reactions_hz_max[C][s * m + B] = vmax;
            res.reactions_hz_min[C][s * m + B] = vmin;
          }
        }
      for (int B = 0; B < m; ++B) {
        if (pass == 0) {
          record->governing_h_max[s * m + B] = max_rows[B];
          record->governing_h_min[s * m + B] = min_rows[B];
        } else {
          record->governing_hz_max[s * m + B] = max_rows[B];
          record->governing_hz_min[s * m + B] = min_rows[B];
        }
      }
    }
  }
  return 0;
}
