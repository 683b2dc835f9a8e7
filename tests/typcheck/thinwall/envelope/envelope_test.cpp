#include "typcheck/thinwall/envelope/load_case_envelope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

using namespace thinwall;

namespace {

// Two components (a, b) keep the hand-computed cases readable. Layout (1-based):
// rows from 1, factors after the rows, envelope block, group rows; types from 1, leads after.
constexpr int M = 2;

struct Small_Envelope {
  std::vector<double> array;
  std::vector<int> ints;
  int n;
  int factor_index() const { return M * n + 1; }
  int envelope_index() const { return M * n + n + 1; }
  int group_index() const { return envelope_index() + 2 * M * M; }
  int lead_index() const { return n + 1; }
  // component k (0-based) max row (min = false) or min row
  std::array<double, M> row(int k, bool min) const {
    int p = envelope_index() + k * 2 * M + (min ? M : 0) - 1;
    return {array[p], array[p + 1]};
  }
  int max_lead(int k) const { return ints[lead_index() + k - 2]; }  // k 1-based
  int min_lead(int k) const { return ints[lead_index() + M + k - 2]; }
};

Small_Envelope Make(const std::vector<int> &types, const std::vector<std::array<double, M>> &rows,
                    const std::vector<double> &factors = {}) {
  Small_Envelope e;
  e.n = static_cast<int>(types.size());
  e.array.assign(e.group_index() + 2 * M, -777.0);  // garbage where the envelope writes
  e.ints.assign(e.n + 2 * M, -777);
  for (int i = 0; i < e.n; ++i) {
    e.array[i * M] = rows[i][0];
    e.array[i * M + 1] = rows[i][1];
    e.array[e.factor_index() + i - 1] = factors.empty() ? 1.0 : factors[i];
    e.ints[i] = types[i];
  }
  return e;
}

int Build(Small_Envelope &e, int group_code = 0, int *min_leads = nullptr,
          int *max_leads = nullptr) {
  return Build_Load_Case_Envelope(e.ints.data(), e.array.data(), 1, M, e.n, 1, e.factor_index(),
                                  e.envelope_index(), e.group_index(), e.lead_index(), group_code,
                                  min_leads, max_leads);
}

struct Envelope_Case {
  const char *what;
  std::vector<int> types;
  std::vector<std::array<double, M>> rows;
  std::array<double, M> max_a, min_a, max_b, min_b;
};

// Hand-computed envelopes of the combination rules.
const Envelope_Case kCases[] = {
    {"only permanent cases: every row is their sum", {1, 1}, {{1, 2}, {3, -4}},
     {4, -2}, {4, -2}, {4, -2}, {4, -2}},
    {"variable case with negative a lowers min a only, raises max b",
     {1, 2}, {{10, 1}, {-3, 2}}, {10, 1}, {7, 3}, {7, 3}, {10, 1}},
    {"variable component of 1e-9 is ignored", {2}, {{1e-9, 5}},
     {0, 0}, {0, 0}, {1e-9, 5}, {0, 0}},
    {"sign cases 20..29 act by the sign of each component", {20, 25}, {{4, -1}, {-2, -3}},
     {4, -1}, {-2, -3}, {0, 0}, {2, -4}},
    {"a zero component of a sign case acts nowhere", {20}, {{0, 1}},
     {0, 0}, {0, 0}, {0, 1}, {0, 0}},
    {"group alone: the first contribution copies without sign test", {30, 30},
     {{-5, 1}, {-2, 3}}, {-2, 3}, {-5, 1}, {-2, 3}, {-5, 1}},
    {"group after a permanent case acts only where unfavourable", {1, 30, 30},
     {{1, 1}, {-5, 1}, {-2, 3}}, {1, 1}, {-4, 2}, {-1, 4}, {1, 1}},
    {"second group adds by sign onto the first", {30, 31}, {{2, 0}, {-1, 5}},
     {2, 0}, {1, 5}, {1, 5}, {2, 0}},
    {"types 0, 3, 19, 40 and -1 take no part", {0, 3, 19, 40, -1},
     {{7, 7}, {7, 7}, {7, 7}, {7, 7}, {7, 7}}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    // A sign case that acted is a contribution: the group adds to it rather than
    // overwriting it (counting only types 1 and 2 would give max a = 5 and lose the 10).
    {"group after a sign case adds to it", {20, 30}, {{10, 0}, {5, 0}},
     {15, 0}, {0, 0}, {0, 0}, {0, 0}},
    // The variable case goes by the sign of its component, not by whether adding it changes
    // the maximum in floating point (1e10 + 5e-7 == 1e10): its concurrent b belongs to max a.
    {"variable case on a large maximum goes by its sign", {1, 2}, {{1e10, 0}, {5e-7, 3}},
     {1e10, 3}, {1e10, 0}, {1e10, 3}, {1e10, 0}},
    {"empty table", {}, {}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
};

TEST(LoadCaseEnvelope, CombinationRulesTable) {
  for (const Envelope_Case &c : kCases) {
    SCOPED_TRACE(c.what);
    Small_Envelope e = Make(c.types, c.rows);
    ASSERT_EQ(Build(e), 0);
    EXPECT_EQ(e.row(0, false), c.max_a);
    EXPECT_EQ(e.row(0, true), c.min_a);
    EXPECT_EQ(e.row(1, false), c.max_b);
    EXPECT_EQ(e.row(1, true), c.min_b);
    // the load-case rows are left as given
    for (int i = 0; i < e.n; ++i) {
      EXPECT_EQ(e.array[i * M], c.rows[i][0]);
      EXPECT_EQ(e.array[i * M + 1], c.rows[i][1]);
    }
  }
}

TEST(LoadCaseEnvelope, GroupLeadsAndTies) {
  // a: members 3 and 4 tie at the maximum 6 (the earlier leads); b: minimum at member 2.
  Small_Envelope e = Make({1, 30, 30, 30}, {{0, 0}, {1, -2}, {6, 0}, {6, 4}});
  ASSERT_EQ(Build(e), 0);
  EXPECT_EQ(e.max_lead(1), 3);
  EXPECT_EQ(e.min_lead(1), 2);
  EXPECT_EQ(e.max_lead(2), 4);
  EXPECT_EQ(e.min_lead(2), 2);
  EXPECT_EQ(e.row(0, false), (std::array<double, M>{6, 0}));  // 0 + member 3
  EXPECT_EQ(e.row(1, true), (std::array<double, M>{1, -2}));  // 0 + member 2

  // no group: leads cleared to 0
  Small_Envelope none = Make({1, 2}, {{1, 1}, {2, 2}});
  ASSERT_EQ(Build(none), 0);
  for (int k = 1; k <= M; ++k) {
    EXPECT_EQ(none.max_lead(k), 0);
    EXPECT_EQ(none.min_lead(k), 0);
  }
}

TEST(LoadCaseEnvelope, FactorsScaleContributionsAndLeaveRowsExact) {
  // factor 2 doubles the case, 0 means "not given" (as it stands); 0.1 and 3 are not exact
  // in binary, the rows must still come back bit for bit.
  Small_Envelope e = Make({1, 1, 2, 2}, {{1, 1}, {0.7, 0}, {0.3, 0}, {-0.3, 0}}, {2.0, 0.0, 3.0, 0.1});
  ASSERT_EQ(Build(e), 0);
  EXPECT_DOUBLE_EQ(e.row(0, false)[0], 2.0 + 0.7 + 0.9);
  EXPECT_DOUBLE_EQ(e.row(0, true)[0], 2.0 + 0.7 - 0.03);
  EXPECT_EQ(e.array[2], 0.7);
  EXPECT_EQ(e.array[4], 0.3);
  EXPECT_EQ(e.array[6], -0.3);
  EXPECT_EQ(e.array[e.factor_index() + 1], 3.0);  // case 3's factor

  // group members compare factored values: member 2 (2 * 2 = 4) beats member 1 (3)
  Small_Envelope g = Make({30, 30}, {{3, 0}, {2, 0}}, {1.0, 2.0});
  ASSERT_EQ(Build(g), 0);
  EXPECT_EQ(g.max_lead(1), 2);
  EXPECT_EQ(g.row(0, false), (std::array<double, M>{4, 0}));
  EXPECT_EQ(g.row(0, true), (std::array<double, M>{3, 0}));
}

TEST(LoadCaseEnvelope, GroupCodeFollowsOnlyItsGroup) {
  // group 30: members 1, 2; group 31: members 3, 4. Follow group 31.
  Small_Envelope e = Make({30, 30, 31, 31}, {{1, 5}, {2, 4}, {-1, 0}, {-3, 9}});
  int min_leads[M] = {99, 99}, max_leads[M] = {99, 99};
  ASSERT_EQ(Build(e, 31, min_leads, max_leads), 0);
  EXPECT_EQ(max_leads[0], 3);
  EXPECT_EQ(min_leads[0], 4);
  EXPECT_EQ(max_leads[1], 4);
  EXPECT_EQ(min_leads[1], 3);

  // a group code without members leaves -1; either array may be absent
  int only_min[M] = {99, 99};
  ASSERT_EQ(Build(e, 35, only_min, nullptr), 0);
  EXPECT_EQ(only_min[0], -1);
  EXPECT_EQ(only_min[1], -1);
  ASSERT_EQ(Build(e, 30, nullptr, max_leads), 0);
  EXPECT_EQ(max_leads[0], 2);
  EXPECT_EQ(max_leads[1], 1);
}

TEST(LoadCaseEnvelope, RefusesBadLayout) {
  Small_Envelope e = Make({1}, {{1, 1}});
  std::vector<double> before = e.array;
  EXPECT_EQ(Build_Load_Case_Envelope(e.ints.data(), e.array.data(), 1, M, -1, 1, 3, 4, 12, 2), 1);
  EXPECT_EQ(Build_Load_Case_Envelope(e.ints.data(), e.array.data(), 1, -2, 1, 1, 3, 4, 12, 2), 1);
  EXPECT_EQ(Build_Load_Case_Envelope(e.ints.data(), e.array.data(), 0, M, 1, 1, 3, 4, 12, 2), 1);
  EXPECT_EQ(Build_Load_Case_Envelope(e.ints.data(), e.array.data(), 1, M, 1, 1, 3, 0, 12, 2), 1);
  EXPECT_EQ(e.array, before);
}

// The stress check's layout: 7 forces, 14 rows, up to 50 load cases.
TEST(LoadCaseEnvelope, StressCheckLayoutFiftyCases) {
  constexpr int n = kMax_Envelope_Load_Cases;
  double rows[n][kEnvelope_Forces];
  int types[n];
  for (int i = 0; i < n; ++i) {
    for (int k = 0; k < kEnvelope_Forces; ++k) rows[i][k] = std::sin(1.0 + i * 0.7 + k * 1.3) * (k + 1);
    types[i] = 30;
  }
  rows[40][0] = rows[10][0] = 100.0;  // tie at the largest N: case 11 leads
  Load_Case_Envelope env;
  std::memset(&env, 0xA5, sizeof env);
  ASSERT_EQ(Build_Load_Case_Envelope_15(env, rows, types, n), 0);
  const int *leads = &env.ints[Envelope_Lead_Index_15(n) - 1];
  for (int k = 0; k < kEnvelope_Forces; ++k) {
    int imax = 0, imin = 0;
    for (int i = 1; i < n; ++i) {
      if (rows[i][k] > rows[imax][k]) imax = i;
      if (rows[i][k] < rows[imin][k]) imin = i;
    }
    SCOPED_TRACE(k);
    EXPECT_EQ(leads[k], imax + 1);
    EXPECT_EQ(leads[kEnvelope_Forces + k], imin + 1);
    const double *max_row = Envelope_Row_15(env, n, 2 * k);
    const double *min_row = Envelope_Row_15(env, n, 2 * k + 1);
    for (int c = 0; c < kEnvelope_Forces; ++c) {
      EXPECT_EQ(max_row[c], rows[imax][c]);
      EXPECT_EQ(min_row[c], rows[imin][c]);
    }
  }
  EXPECT_EQ(leads[0], 11);

  // one case too many: refused, nothing touched
  Load_Case_Envelope copy = env;
  double big[n + 1][kEnvelope_Forces] = {};
  int big_types[n + 1] = {};
  EXPECT_EQ(Build_Load_Case_Envelope_15(env, big, big_types, n + 1), 1);
  EXPECT_EQ(std::memcmp(&copy, &env, sizeof env), 0);
}

TEST(LoadCaseEnvelope, StressCheckRowOrderAndSigns) {
  // permanent N = -10 and a variable case with every force of alternating sign
  double rows[2][kEnvelope_Forces] = {{-10, 0, 0, 0, 0, 0, 0}, {5, -1, 2, -3, 4, -5, 6}};
  int types[2] = {1, 2};
  Load_Case_Envelope env{};
  ASSERT_EQ(Build_Load_Case_Envelope_15(env, rows, types, 2), 0);
  for (int k = 0; k < kEnvelope_Forces; ++k) {
    SCOPED_TRACE(k);
    bool positive = rows[1][k] > 0;
    const double *with = Envelope_Row_15(env, 2, 2 * k + (positive ? 0 : 1));
    const double *without = Envelope_Row_15(env, 2, 2 * k + (positive ? 1 : 0));
    EXPECT_EQ(with[0], -5.0);
    EXPECT_EQ(with[k], rows[1][k] + rows[0][k]);
    EXPECT_EQ(without[0], -10.0);
    EXPECT_EQ(without[k], rows[0][k]);
  }

  // empty table: 14 zero rows
  Load_Case_Envelope empty;
  std::memset(&empty, 0xA5, sizeof empty);
  ASSERT_EQ(Build_Load_Case_Envelope_15(empty, rows, types, 0), 0);
  for (int j = 0; j < kEnvelope_Rows; ++j)
    for (int c = 0; c < kEnvelope_Forces; ++c) EXPECT_EQ(Envelope_Row_15(empty, 0, j)[c], 0.0);
}

TEST(LoadCaseEnvelope, VectorHelpers) {
  double a[8] = {1, 2, 3, 4, 0, 0, 0, 0};
  Add_Scaled_Rows(a, 1, 2, 5, 1, 2, 3.0, 0);  // a5 = 3*a1, a6 = 3*a3
  EXPECT_EQ(a[4], 3.0);
  EXPECT_EQ(a[5], 9.0);
  Add_Scaled_Rows(a, 1, 1, 5, 1, 2, 1.0, 2);  // add a1, a2
  EXPECT_EQ(a[4], 4.0);
  EXPECT_EQ(a[5], 11.0);
  Add_Scaled_Rows(a, 1, 1, 5, 1, 2, 1.0, 1);   // other mode: nothing
  Add_Scaled_Rows(a, 1, 1, 5, 1, -1, 1.0, 0);  // no count: nothing
  EXPECT_EQ(a[4], 4.0);
  EXPECT_EQ(a[5], 11.0);

  int ints[5] = {9, 9, 9, 9, 9};
  Fill_Int_Strided(ints, 2, 2, 2, 0);
  EXPECT_EQ(ints[0], 9);
  EXPECT_EQ(ints[1], 0);
  EXPECT_EQ(ints[2], 9);
  EXPECT_EQ(ints[3], 0);
  EXPECT_EQ(ints[4], 9);

  Fill_Pair_Strided(a, 7, 1, 2, 0, 0);
  EXPECT_EQ(a[6], 0.0);
  EXPECT_FALSE(std::signbit(a[7]));
  Fill_Pair_Strided(a, 1, 3, 2, 0, 0x3FF00000);  // bit pattern of 1.0
  EXPECT_EQ(a[0], 1.0);
  EXPECT_EQ(a[3], 1.0);
  Fill_Pair_Strided(a, 2, 1, 1, -2.5);
  EXPECT_EQ(a[1], -2.5);
}

}  // namespace
