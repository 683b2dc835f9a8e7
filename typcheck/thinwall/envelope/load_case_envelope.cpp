#include "typcheck/thinwall/envelope/load_case_envelope.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace thinwall {

namespace {

// Components smaller than this in magnitude count as zero in the sign tests.
constexpr double kNegligible = 1e-8;

// Factor of load case i; 0 means "not given": the row acts as it stands.
double Case_Factor(const double array[], int factor_index, int i) {
  double f = array[factor_index + (i - 1) - 1];
  return f == 0.0 ? 1.0 : f;
}

}  // namespace

void Add_Scaled_Rows(double array[], int source_index, int source_step, int target_index,
                     int target_step, int count, double factor, int mode) {
  if (mode != 0 && mode != 2) return;
  for (int i = 0; i < count; ++i) {
    double v = factor * array[source_index + i * source_step - 1];
    double &t = array[target_index + i * target_step - 1];
    t = (mode == 0) ? v : t + v;
  }
}

void Fill_Int_Strided(int ints[], int index, int step, int count, int value) {
  for (int i = 0; i < count; ++i) ints[index + i * step - 1] = value;
}

void Fill_Pair_Strided(double array[], int index, int step, int count, double value) {
  for (int i = 0; i < count; ++i) array[index + i * step - 1] = value;
}

void Fill_Pair_Strided(double array[], int index, int step, int count, int low_word,
                       int high_word) {
  std::uint64_t bits = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(high_word)) << 32) |
                       static_cast<std::uint32_t>(low_word);
  double value;
  std::memcpy(&value, &bits, sizeof value);
  Fill_Pair_Strided(array, index, step, count, value);
}

int Build_Load_Case_Envelope(int types[], double array[], int first_row, int m, int n,
                             int types_index, int factor_index, int envelope_index,
                             int group_index, int lead_index, int group_code, int min_leads[],
                             int max_leads[]) {
  if (n < 0 || m < 0 || first_row < 1 || types_index < 1 || factor_index < 1 ||
      envelope_index < 1 || group_index < 1 || lead_index < 1)
    return 1;
  if (m == 0) return 0;

  auto row = [&](int i) { return first_row + (i - 1) * m; };       // load case i, 1-based
  auto type = [&](int i) { return types[types_index + (i - 1) - 1]; };
  auto value = [&](int i, int k) {  // factored value of component k (1-based) of case i
    return Case_Factor(array, factor_index, i) * array[row(i) + (k - 1) - 1];
  };
  auto max_row = [&](int k) { return envelope_index + (k - 1) * 2 * m; };
  auto min_row = [&](int k) { return max_row(k) + m; };
  auto add_case = [&](int i, int target) {
    Add_Scaled_Rows(array, row(i), 1, target, 1, m, Case_Factor(array, factor_index, i), 2);
  };
  auto copy_case = [&](int i, int target) {
    Add_Scaled_Rows(array, row(i), 1, target, 1, m, Case_Factor(array, factor_index, i), 0);
  };
  int *max_lead = &types[lead_index - 1];      // max_lead[k - 1]
  int *min_lead = &types[lead_index + m - 1];  // min_lead[k - 1]

  // 1. Factors are applied as each row is used, so the load-case rows stay exactly as given.
  if (min_leads != nullptr) Fill_Int_Strided(min_leads, 1, 1, m, -1);
  if (max_leads != nullptr) Fill_Int_Strided(max_leads, 1, 1, m, -1);

  // 2. clear the envelope rows and the leads; nothing acts yet
  Fill_Pair_Strided(array, envelope_index, 1, 2 * m * m, 0.0);
  Fill_Int_Strided(types, lead_index, 1, 2 * m, 0);
  int contributions = 0;

  // 3. permanent cases act in every row
  for (int i = 1; i <= n; ++i) {
    if (type(i) != 1) continue;
    for (int k = 1; k <= m; ++k) {
      add_case(i, max_row(k));
      add_case(i, min_row(k));
    }
    ++contributions;
  }

  // 4. variable cases act where unfavourable: a positive component raises its maximum,
  //    a negative one lowers its minimum
  for (int i = 1; i <= n; ++i) {
    if (type(i) != 2) continue;
    for (int k = 1; k <= m; ++k) {
      double d = value(i, k);
      if (std::fabs(d) < kNegligible) continue;
      add_case(i, d > 0.0 ? max_row(k) : min_row(k));
    }
    ++contributions;
  }

  // 5. cases acting by the sign of each component, code by code
  for (int code = 20; code <= 29; ++code) {
    for (int i = 1; i <= n; ++i) {
      if (type(i) != code) continue;
      for (int k = 1; k <= m; ++k) {
        double d = value(i, k);
        if (d < 0.0) add_case(i, min_row(k));
        else if (d > 0.0) add_case(i, max_row(k));
      }
      // A case that has acted counts, so a later group of alternatives adds to it
      // instead of overwriting it.
      ++contributions;
    }
  }

  // 6. groups of alternatives, one acting, code by code
  for (int code = 30; code <= 39; ++code) {
    bool members = false;
    for (int i = 1; i <= n; ++i) {
      if (type(i) != code) continue;
      bool follow = (code == group_code);
      if (!members) {
        // 6.1 the first member leads every maximum and minimum
        copy_case(i, group_index);
        copy_case(i, group_index + m);
        Fill_Int_Strided(max_lead, 1, 1, m, i);
        Fill_Int_Strided(min_lead, 1, 1, m, i);
        if (follow && min_leads != nullptr) Fill_Int_Strided(min_leads, 1, 1, m, i);
        if (follow && max_leads != nullptr) Fill_Int_Strided(max_leads, 1, 1, m, i);
        members = true;
        continue;
      }
      // 6.2 a later member leads where strictly beyond; ties keep the earlier member
      for (int k = 1; k <= m; ++k) {
        double d = value(i, k);
        double &gmax = array[group_index + (k - 1) - 1];
        double &gmin = array[group_index + m + (k - 1) - 1];
        if (d > gmax) {
          gmax = d;
          max_lead[k - 1] = i;
          if (follow && max_leads != nullptr) max_leads[k - 1] = i;
        }
        if (d < gmin) {
          gmin = d;
          min_lead[k - 1] = i;
          if (follow && min_leads != nullptr) min_leads[k - 1] = i;
        }
      }
    }
    if (!members) continue;
    // 6.3 the leading cases act: alone when nothing acted before, else where unfavourable
    for (int k = 1; k <= m; ++k) {
      double gmax = array[group_index + (k - 1) - 1];
      double gmin = array[group_index + m + (k - 1) - 1];
      if (contributions == 0) {
        copy_case(max_lead[k - 1], max_row(k));
        copy_case(min_lead[k - 1], min_row(k));
      } else {
        if (gmax >= 0.0 && std::fabs(gmax) >= kNegligible) add_case(max_lead[k - 1], max_row(k));
        if (gmin <= 0.0 && std::fabs(gmin) >= kNegligible) add_case(min_lead[k - 1], min_row(k));
      }
    }
    if (contributions == 0) contributions = 1;
  }

  // 7. nothing to undo: the rows were never scaled in place
  return 0;
}

int Build_Load_Case_Envelope_15(Load_Case_Envelope &env, const double rows[][kEnvelope_Forces],
                                const int types[], int n) {
  if (n < 0 || n > kMax_Envelope_Load_Cases) return 1;
  const int m = kEnvelope_Forces;
  for (int i = 0; i < n; ++i) {
    for (int k = 0; k < m; ++k) env.values[Envelope_First_Row_15() + i * m + k - 1] = rows[i][k];
    env.values[Envelope_Factor_Index_15(n) + i - 1] = 1.0;
    env.ints[Envelope_Types_Index_15() + i - 1] = types[i];
  }
  return Build_Load_Case_Envelope(env.ints, env.values, Envelope_First_Row_15(), m, n,
                                  Envelope_Types_Index_15(), Envelope_Factor_Index_15(n),
                                  Envelope_Block_Index_15(n), Envelope_Group_Index_15(n),
                                  Envelope_Lead_Index_15(n));
}

const double *Envelope_Row_15(const Load_Case_Envelope &env, int n, int j) {
  return &env.values[Envelope_Block_Index_15(n) + j * kEnvelope_Forces - 1];
}

}  // namespace thinwall
