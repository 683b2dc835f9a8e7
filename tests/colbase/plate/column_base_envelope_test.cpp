// The envelope of the load combinations, field by field over its four groups (per anchor, closed
// welds, wall lines, shear key): the start values, the fold of two combinations, the finiteness
// check and the copy into the governing block. Fields are reached here by their place in the
// record, not through the envelope's tables, so that a field the tables miss or misplace shows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <string>

#include "colbase/plate/check_tables.h"
#include "colbase/plate/column_base_envelope.h"

namespace {

// What each field has to do, in the order of its block: its rule, its start and the slot of the
// combination number it carries (slots as at the envelope's tables).
struct Expected {
  const char* name;
  Envelope_Fold fold;
  double start;
  int number;
};

constexpr Expected kAnchor[] = {
    {"anchor_force", kFold_Min, 1.0e8, kNo_Number},  // the largest tension is the most negative force
    {"Z_Rd", kFold_Max, 0.0, kNo_Number},
    {"utilisation", kFold_Max, 0.0, kNo_Number},
};
constexpr Expected kClosed_Weld[] = {
    {"a_1", kFold_Max, 0.0, 0},
    {"a_2", kFold_Max, 0.0, 1},
    {"a_1_max", kFold_Min, 1.0e100, kNo_Number},
    {"a_2_max", kFold_Min, 1.0e100, kNo_Number},
    {"sigma_perp_1", kFold_Magnitude, 0.0, kNo_Number},
    {"tau_1", kFold_Magnitude, 0.0, kNo_Number},
    {"sigma_v_1", kFold_Max, 0.0, kNo_Number},
    {"sigma_perp_2", kFold_Magnitude, 0.0, kNo_Number},
    {"tau_2", kFold_Magnitude, 0.0, kNo_Number},
    {"sigma_v_2", kFold_Max, 0.0, kNo_Number},
};
constexpr Expected kWeld_Line[] = {
    {"a", kFold_Max, 0.0, 0},
    {"a_max", kFold_Min, 1.0e100, kNo_Number},
    {"sigma_perp", kFold_Magnitude, 0.0, kNo_Number},
    {"tau", kFold_Magnitude, 0.0, kNo_Number},
    {"sigma_v", kFold_Max, 0.0, kNo_Number},
};
constexpr Expected kShear_Key[] = {
    {"l", kFold_Magnitude, 0.0, 0},
    {"sigma_Bx", kFold_Magnitude, 0.0, kNo_Number},
    {"sigma_By", kFold_Magnitude, 0.0, kNo_Number},
    {"M_y", kFold_Magnitude, 0.0, kNo_Number},
    {"M_z", kFold_Magnitude, 0.0, kNo_Number},
    {"sigma", kFold_Magnitude, 0.0, kNo_Number},
    {"tau", kFold_Magnitude, 0.0, kNo_Number},
    {"sigma_v", kFold_Magnitude, 0.0, kNo_Number},
    {"m_Fl", kFold_Magnitude, 0.0, kNo_Number},
    {"sigma_Fl", kFold_Magnitude, 0.0, kNo_Number},
    {"tau_Fl", kFold_Magnitude, 0.0, kNo_Number},
    {"sigma_v_Fl", kFold_Magnitude, 0.0, kNo_Number},
    {"a", kFold_Magnitude, 0.0, 1},
    {"a_max", kFold_Least_Magnitude, 1.0e100, kNo_Number},  // the weld's limit by the smallest
    {"sigma_w_1", kFold_Magnitude, 0.0, kNo_Number},
    {"tau_w_1", kFold_Magnitude, 0.0, kNo_Number},
    {"sigma_v_w_1", kFold_Magnitude, 0.0, kNo_Number},
    {"sigma_w_2", kFold_Magnitude, 0.0, kNo_Number},
    {"tau_w_2", kFold_Magnitude, 0.0, kNo_Number},
    {"sigma_v_w_2", kFold_Magnitude, 0.0, kNo_Number},
};
// a field added to a block needs its line here too
static_assert(sizeof(Column_Base_Anchor_Envelope) == std::size(kAnchor) * sizeof(float[kColumn_Base_Anchor_Slots]));
static_assert(sizeof(Weld_Design_Result) == std::size(kClosed_Weld) * sizeof(double));
static_assert(sizeof(Weld_Line_Result) == std::size(kWeld_Line) * sizeof(double[kWeld_Max_Lines]));
static_assert(sizeof(Shear_Key_Result) == std::size(kShear_Key) * sizeof(double));

// The combination's per-anchor arrays, in the order of kAnchor.
constexpr float (Column_Base_Combination_Result::*kAnchor_Arrays[])[kColumn_Base_Anchor_Slots] = {
    &Column_Base_Combination_Result::anchor_force, &Column_Base_Combination_Result::Z_Rd,
    &Column_Base_Combination_Result::utilisation};

// Value number `index` of a block of Scalars, by its place in memory.
template <class Scalar, class Block>
double Get_At(const Block& block, int index) {
  Scalar v;
  memcpy(&v, reinterpret_cast<const char*>(&block) + index * sizeof(Scalar), sizeof v);
  return v;
}
template <class Scalar, class Block>
void Set_At(Block& block, int index, double value) {
  const Scalar v = static_cast<Scalar>(value);
  memcpy(reinterpret_cast<char*>(&block) + index * sizeof(Scalar), &v, sizeof v);
}

// One group: its fields, its slots (anchors, wall lines, or 1), and where field f of slot s is in
// a combination and in the envelope, and the number that slot n of the group's numbers is.
struct Group {
  const char* name;
  const Expected* fields;
  int count;
  int slots;
  double (*result)(const Column_Base_Combination_Result&, int f, int s);
  void (*set_result)(Column_Base_Combination_Result&, int f, int s, double);
  double (*kept)(const Column_Base_Envelope&, int f, int s);
  void (*set_kept)(Column_Base_Envelope&, int f, int s, double);
  int (*number)(const Column_Base_Envelope&, int n, int s);
};

const Group kGroups[] = {
    {"anchors", kAnchor, static_cast<int>(std::size(kAnchor)), kColumn_Base_Anchor_Slots,
     [](const Column_Base_Combination_Result& r, int f, int s) -> double { return (r.*kAnchor_Arrays[f])[s]; },
     [](Column_Base_Combination_Result& r, int f, int s, double v) {
       (r.*kAnchor_Arrays[f])[s] = static_cast<float>(v);
     },
     [](const Column_Base_Envelope& e, int f, int s) {
       return Get_At<float>(e.anchors, f * kColumn_Base_Anchor_Slots + s);
     },
     [](Column_Base_Envelope& e, int f, int s, double v) {
       Set_At<float>(e.anchors, f * kColumn_Base_Anchor_Slots + s, v);
     },
     nullptr},
    {"closed welds", kClosed_Weld, static_cast<int>(std::size(kClosed_Weld)), 1,
     [](const Column_Base_Combination_Result& r, int f, int) { return Get_At<double>(r.welds, f); },
     [](Column_Base_Combination_Result& r, int f, int, double v) { Set_At<double>(r.welds, f, v); },
     [](const Column_Base_Envelope& e, int f, int) { return Get_At<double>(e.welds, f); },
     [](Column_Base_Envelope& e, int f, int, double v) { Set_At<double>(e.welds, f, v); },
     [](const Column_Base_Envelope& e, int n, int) { return e.welds_combination[n]; }},
    {"wall lines", kWeld_Line, static_cast<int>(std::size(kWeld_Line)), kWeld_Max_Lines,
     [](const Column_Base_Combination_Result& r, int f, int s) {
       return Get_At<double>(r.weld_lines, f * kWeld_Max_Lines + s);
     },
     [](Column_Base_Combination_Result& r, int f, int s, double v) {
       Set_At<double>(r.weld_lines, f * kWeld_Max_Lines + s, v);
     },
     [](const Column_Base_Envelope& e, int f, int s) { return Get_At<double>(e.weld_lines, f * kWeld_Max_Lines + s); },
     [](Column_Base_Envelope& e, int f, int s, double v) { Set_At<double>(e.weld_lines, f * kWeld_Max_Lines + s, v); },
     [](const Column_Base_Envelope& e, int, int s) { return e.weld_lines_combination[s]; }},
    {"shear key", kShear_Key, static_cast<int>(std::size(kShear_Key)), 1,
     [](const Column_Base_Combination_Result& r, int f, int) { return Get_At<double>(r.shear_key, f); },
     [](Column_Base_Combination_Result& r, int f, int, double v) { Set_At<double>(r.shear_key, f, v); },
     [](const Column_Base_Envelope& e, int f, int) { return Get_At<double>(e.shear_key, f); },
     [](Column_Base_Envelope& e, int f, int, double v) { Set_At<double>(e.shear_key, f, v); },
     [](const Column_Base_Envelope& e, int n, int) {
       return n == 0 ? e.shear_key_length_combination : e.shear_key_weld_combination;
     }},
};

// A value of its own for every field of every group, exact in single precision.
double Distinct(int group, int f, int s) { return 10.0 + 10000.0 * group + 100.0 * f + s; }

std::string Where(const Group& g, int f, int s) {
  return std::string(g.name) + " " + g.fields[f].name + " [" + std::to_string(s) + "]";
}

// Calls visit(group, g, f, s) for field f of slot s of every group (g its index in kGroups).
template <class Visit>
void For_Each_Field(Visit visit) {
  for (int g = 0; g < static_cast<int>(std::size(kGroups)); ++g)
    for (int f = 0; f < kGroups[g].count; ++f)
      for (int s = 0; s < kGroups[g].slots; ++s) visit(kGroups[g], g, f, s);
}

// Every field of every group of r set by value(g, f, s).
template <class Value>
void Fill(Column_Base_Combination_Result& r, Value value) {
  For_Each_Field([&](const Group& group, int g, int f, int s) { group.set_result(r, f, s, value(g, f, s)); });
}

TEST(Column_Base_Envelope, ResetGivesTheStartOfEveryField) {
  Column_Base_Envelope e;
  memset(&e, 0x5A, sizeof e);  // whatever an earlier calculation left
  Reset_Envelope(e);
  For_Each_Field([&](const Group& group, int, int f, int s) {
    EXPECT_EQ(group.kept(e, f, s), group.fields[f].start) << Where(group, f, s);
    if (group.fields[f].number != kNo_Number) {
      EXPECT_EQ(group.number(e, group.fields[f].number, s), 0) << Where(group, f, s);
    }
  });
  EXPECT_EQ(e.bedded_area, -1.0f);  // below an empty pressed area
  EXPECT_EQ(e.p_max, 0.0f);
  EXPECT_EQ(e.sigma_gov, 0.0f);
  EXPECT_EQ(e.sigma_wRd, 0.0);
  EXPECT_EQ(e.H_R_d, 0.0);
}

// Two value sets a, b per field tell the four rules apart: (a, b) = (f + 1, f) is won by a under
// the largest value and the largest magnitude, (-(f + 1), f) by a under the smallest value and
// the largest magnitude. Each set is folded with a in the first and in the second combination,
// so that the governing number is seen to follow the value.
TEST(Column_Base_Envelope, FoldKeepsTheGoverningValueOfTwoCombinationsFieldByField) {
  const auto first = std::make_unique<Column_Base_Combination_Result>();
  const auto second = std::make_unique<Column_Base_Combination_Result>();
  first->anchor_count = second->anchor_count = kColumn_Base_Anchor_Slots;
  constexpr int kFirst = 3, kSecond = 7;  // combination numbers
  for (bool negative : {false, true})
    for (bool a_first : {true, false}) {
      const auto a = [&](int g, int f, int s) { return (negative ? -1.0 : 1.0) * (Distinct(g, f, s) + 1.0); };
      const auto b = [&](int g, int f, int s) { return Distinct(g, f, s); };
      Fill(*first, [&](int g, int f, int s) { return a_first ? a(g, f, s) : b(g, f, s); });
      Fill(*second, [&](int g, int f, int s) { return a_first ? b(g, f, s) : a(g, f, s); });
      Column_Base_Envelope e;
      Reset_Envelope(e);
      Fold_Into_Envelope(e, *first, kFirst, true, true, kWeld_Max_Lines);
      Fold_Into_Envelope(e, *second, kSecond, true, true, kWeld_Max_Lines);
      For_Each_Field([&](const Group& group, int g, int f, int s) {
        bool a_wins = false;
        switch (group.fields[f].fold) {
          case kFold_Max: a_wins = !negative; break;
          case kFold_Min: a_wins = negative; break;
          case kFold_Magnitude: a_wins = true; break;
          case kFold_Least_Magnitude: a_wins = false; break;
        }
        const std::string at =
            Where(group, f, s) + (negative ? " negative a" : " positive a") + (a_first ? " first" : " second");
        EXPECT_EQ(group.kept(e, f, s), a_wins ? a(g, f, s) : b(g, f, s)) << at;
        if (group.fields[f].number != kNo_Number) {
          EXPECT_EQ(group.number(e, group.fields[f].number, s), a_wins == a_first ? kFirst : kSecond) << at;
        }
      });
    }
}

// Only what the combination has is folded: its anchors, its wall lines when the line-wise design
// ran, its closed welds for the sections that have them; the shear key always.
TEST(Column_Base_Envelope, FoldTakesOnlyTheAnchorsLinesAndWeldsTheCombinationHas) {
  const auto r = std::make_unique<Column_Base_Combination_Result>();
  Fill(*r, Distinct);  // each beyond its field's start by every rule
  r->anchor_count = 4;
  const struct {
    bool closed_welds, line_welds;
    int line_count;
  } cases[] = {{true, true, 3}, {false, false, kWeld_Max_Lines}, {false, true, 0}, {true, false, 7}};
  for (const auto& c : cases) {
    Column_Base_Envelope e;
    Reset_Envelope(e);
    Fold_Into_Envelope(e, *r, 2, c.closed_welds, c.line_welds, c.line_count);
    For_Each_Field([&](const Group& group, int g, int f, int s) {
      bool folded = true;
      if (group.fields == kAnchor) folded = s < r->anchor_count;
      if (group.fields == kClosed_Weld) folded = c.closed_welds;
      if (group.fields == kWeld_Line) folded = c.line_welds && s < c.line_count;
      EXPECT_EQ(group.kept(e, f, s), folded ? Distinct(g, f, s) : group.fields[f].start)
          << Where(group, f, s) << " lines " << c.line_welds << " " << c.line_count << " welds " << c.closed_welds;
    });
  }
}

// The values that travel together: the largest plate moment with the shear force of its element,
// the interaction values of the element with the largest stress, the sliding pair of the largest
// ratio; and a combination without pressure still sets the pressed area from its start.
TEST(Column_Base_Envelope, ValuesOfOneElementOrOnePairFoldTogether) {
  Column_Base_Combination_Result one{}, two{};
  one.max_m = 5.0f, one.q_at_max_m = 9.0f;
  two.max_m = 6.0f, two.q_at_max_m = 1.0f;
  one.m_gov = 100.0f, one.q_gov = 2.0f, one.w_red_gov = 0.5f, one.sigma_gov = 10.0f;
  two.m_gov = 200.0f, two.q_gov = 3.0f, two.w_red_gov = 0.7f, two.sigma_gov = 5.0f;
  one.H_d_res = 10.0, one.H_R_d = 100.0;  // 0.10
  two.H_d_res = 5.0, two.H_R_d = 20.0;    // 0.25, though the smaller force
  Column_Base_Envelope e;
  Reset_Envelope(e);
  Fold_Into_Envelope(e, one, 1, false, false, 0);
  EXPECT_EQ(e.bedded_area, 0.0f);
  Fold_Into_Envelope(e, two, 2, false, false, 0);
  const struct {
    const char* name;
    double kept, expected;
  } values[] = {{"max_m", e.max_m, 6.0},      {"q_at_max_m", e.q_at_max_m, 1.0}, {"m_gov", e.m_gov, 100.0},
                {"q_gov", e.q_gov, 2.0},      {"w_red_gov", e.w_red_gov, 0.5},   {"sigma_gov", e.sigma_gov, 10.0},
                {"H_d_res", e.H_d_res, 5.0},  {"H_R_d", e.H_R_d, 20.0}};
  for (const auto& v : values) EXPECT_EQ(v.kept, v.expected) << v.name;
}

TEST(Column_Base_Envelope, NonFiniteValueInAnyFieldIsCaught) {
  const auto r = std::make_unique<Column_Base_Combination_Result>();
  Fill(*r, Distinct);
  constexpr int kAnchors = 5;
  r->anchor_count = kAnchors;
  ASSERT_TRUE(Combination_Finite(*r, kAnchors));
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()})
    For_Each_Field([&](const Group& group, int, int f, int s) {
      const double kept = group.result(*r, f, s);
      group.set_result(*r, f, s, bad);
      // an anchor beyond the combination's anchors is no value of it
      const bool listed = group.fields != kAnchor || s < kAnchors;
      EXPECT_EQ(Combination_Finite(*r, kAnchors), !listed) << Where(group, f, s) << " " << bad;
      group.set_result(*r, f, s, kept);
    });
  r->anchor_shear[kAnchors - 1][3] = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(Combination_Finite(*r, kAnchors));
  EXPECT_TRUE(Combination_Finite(*r, kAnchors - 1));
  r->anchor_shear[kAnchors - 1][3] = 0.0;
  r->H_R_d = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(Combination_Finite(*r, kAnchors));
}

// Without combinations there is no source to take a comparison from: the governing block is the
// envelope's groups, every field of every anchor slot and wall line.
TEST(Column_Base_Envelope, CopyIntoTheGoverningBlockCarriesEveryField) {
  const auto record = std::make_unique<Column_Base_Record>();
  record->loads.count = 0;
  record->block.section_kind = 0;
  For_Each_Field([&](const Group& group, int g, int f, int s) {
    group.set_kept(record->results.envelope, f, s, Distinct(g, f, s));
  });
  const auto r = std::make_unique<Column_Base_Combination_Result>(Envelope_As_Combination(record.get()));
  For_Each_Field([&](const Group& group, int g, int f, int s) {
    EXPECT_EQ(group.result(*r, f, s), Distinct(g, f, s)) << Where(group, f, s);
  });
}

// An anchor row of the governing block comes whole from the combination of the anchor's largest
// utilisation: every per-anchor value, not the envelope's values of several combinations.
TEST(Column_Base_Envelope, AnchorRowComesWholeFromItsCombination) {
  const auto record = std::make_unique<Column_Base_Record>();
  record->loads.count = 2;
  record->block.section_kind = 0;
  for (int k = 0; k < 2; ++k) {
    Column_Base_Combination_Result& c = record->results.combinations[k];
    Fill(c, [k](int g, int f, int s) { return Distinct(g, f, s) + 0.5 * k; });
    // anchor 0 is most utilised in the second combination, anchor 1 in the first
    c.utilisation[0] = k == 0 ? 0.2f : 0.9f;
    c.utilisation[1] = k == 0 ? 0.8f : 0.3f;
  }
  const Group& anchors = kGroups[0];
  For_Each_Field([&](const Group& group, int, int f, int s) {
    if (&group == &anchors) group.set_kept(record->results.envelope, f, s, -1.0);
  });
  const auto r = std::make_unique<Column_Base_Combination_Result>(Envelope_As_Combination(record.get()));
  const Column_Base_Combination_Result* source[] = {&record->results.combinations[1], &record->results.combinations[0]};
  for (int s = 0; s < 2; ++s)
    for (int f = 0; f < anchors.count; ++f)
      EXPECT_EQ(anchors.result(*r, f, s), anchors.result(*source[s], f, s)) << Where(anchors, f, s);
}

}  // namespace
