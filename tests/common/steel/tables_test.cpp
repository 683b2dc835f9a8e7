#include "common/steel/tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/frame/frame_context.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// --- tables of doubles ----------------------------------------------------------------------

TEST(TableSearch, FindTableIndex) {
  const double table[] = {15, 20, 25, 30, 40, 50, 60};
  const struct {
    double x;
    int index;
  } cases[] = {{12, 0}, {15, 0}, {15.5, 1}, {22, 2}, {60, 6}, {60.05, 6}, {60.07, -1}, {61, -1}};
  for (const auto& c : cases) {
    int out = 99;
    EXPECT_EQ(Find_Table_Index(table, 7, c.x, &out), c.index) << c.x;
    EXPECT_EQ(out, c.index) << c.x;
  }
  const double descending[] = {60, 40, 20};
  EXPECT_EQ(Find_Table_Index(descending, 3, 70, nullptr), 0);
  EXPECT_EQ(Find_Table_Index(descending, 3, 10, nullptr), -1);
  EXPECT_EQ(Find_Table_Index(table, 0, 20, nullptr), -1);
}

TEST(TableSearch, CeilToTableValue) {
  const double table[] = {200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400};
  const struct {
    double x, value;
  } cases[] = {{410, 500}, {1500, 2800}, {150, 200}, {200, 200}, {1400, 1400}, {1000.5, 1100}};
  for (const auto& c : cases) {
    double out = 0.0;
    EXPECT_EQ(Ceil_To_Table_Value(table, 13, c.x, &out), c.value) << c.x;
    EXPECT_EQ(out, c.value) << c.x;
  }
  const double descending[] = {60, 40, 20};
  EXPECT_EQ(Ceil_To_Table_Value(descending, 3, 70, nullptr), 60);
  EXPECT_EQ(Ceil_To_Table_Value(descending, 3, 10, nullptr), 20);
}

TEST(TableSearch, InterpolateTable) {
  const double x[] = {1, 2}, y[] = {10, 20};
  double yq = 0.0;
  Interpolate_Table(y, x, 2, 1.5, &yq);
  EXPECT_DOUBLE_EQ(yq, 15.0);
  Interpolate_Table(y, x, -2, 1.5, &yq);  // in 1/x: 1/1.5 lies 2/3 of the way from 1 to 0.5
  EXPECT_NEAR(yq, 16.6667, 1e-4);
  Interpolate_Table(y, x, 2, 0.5, &yq);
  EXPECT_DOUBLE_EQ(yq, 10.0);
  Interpolate_Table(y, x, 2, 3.0, &yq);
  EXPECT_DOUBLE_EQ(yq, 20.0);

  const double xd[] = {30, 20, 10}, yd[] = {1, 2, 4};
  Interpolate_Table(yd, xd, 3, 15, &yq);
  EXPECT_DOUBLE_EQ(yq, 3.0);
  Interpolate_Table(yd, xd, 3, 20, &yq);  // an inner node
  EXPECT_DOUBLE_EQ(yq, 2.0);
  Interpolate_Table(yd, xd, 3, 35, &yq);
  EXPECT_DOUBLE_EQ(yq, 1.0);
  Interpolate_Table(yd, xd, -3, 5, &yq);
  EXPECT_DOUBLE_EQ(yq, 4.0);
}

// --- typified end-plate connections ---------------------------------------------------------

class TypifiedTable : public ::testing::Test {
 protected:
  void SetUp() override {
    g_frame.data_folder[0] = '\0';
    unsetenv("DATA");
    Restore_Builtin_Typified_IH_Table();
    Restore_Builtin_Trapezoidal_Sheet_Table();
  }
  void TearDown() override {
    Restore_Builtin_Typified_IH_Table();
    Restore_Builtin_Trapezoidal_Sheet_Table();
    for (const std::string& folder : folders_) {
      EXPECT_EQ(system(("rm -rf '" + folder + "'").c_str()), 0);
    }
  }
  // A file of the given text in a fresh temporary folder.
  std::string Write_File(const char* name, const char* text) {
    char folder[] = "/tmp/tables_test_XXXXXX";
    EXPECT_NE(mkdtemp(folder), nullptr);
    folder_ = folder;
    folders_.push_back(folder_);
    std::string path = folder_ + "/" + name;
    FILE* f = fopen(path.c_str(), "w");
    fputs(text, f);
    fclose(f);
    return path;
  }
  std::string folder_;
  std::vector<std::string> folders_;
};

TEST_F(TypifiedTable, RowsInTheirFixedOrder) {
  const struct {
    int row;
    const char* name;
  } rows[] = {{0, "HE100A"},   {5, "HE200A"},   {23, "HE1000A"}, {24, "HE100AA"}, {32, "HE260AA"},
              {60, "HE340B"},  {95, "HE1000M"}, {96, "IPE80"},   {114, "IPEA120"},
              {130, "IPEO180"}, {143, "IPEV400"}, {147, "IPEV600"}};
  for (const auto& r : rows) {
    EXPECT_EQ(std::string(Typified_IH_Table.row_names[r.row], strnlen(Typified_IH_Table.row_names[r.row], 8)),
              r.name);
  }
}

TEST_F(TypifiedTable, LookupOfTheKnownRows) {
  double all = 0.0, type = 0.0;
  Lookup_Typified_Connection_Table("IPEV600", 4, 1, &all, &type);
  EXPECT_DOUBLE_EQ(all, 7.5);
  EXPECT_DOUBLE_EQ(type, 4.0);
  Lookup_Typified_Connection_Table("HE120A", 1, 0, &all, &type);
  EXPECT_DOUBLE_EQ(all, 3.5);
  EXPECT_DOUBLE_EQ(type, 2.0);
  Lookup_Typified_Connection_Table("HE260AA", 5, 2, &all, &type);
  EXPECT_DOUBLE_EQ(all, 6.9);
  EXPECT_DOUBLE_EQ(type, -0.2);
  Lookup_Typified_Connection_Table("HE260AA", 8, 3, &all, &type);  // the ninth column
  EXPECT_DOUBLE_EQ(all, 0.0);
  EXPECT_DOUBLE_EQ(type, 0.0);
  Lookup_Typified_Connection_Table("HE340B", 6, 3, &all, &type);
  EXPECT_DOUBLE_EQ(all, 8.0);
  EXPECT_DOUBLE_EQ(type, -0.1);
  // A value not known to us is not available: the callers take their fallback.
  Lookup_Typified_Connection_Table("IPE300", 2, 0, &all, &type);
  EXPECT_DOUBLE_EQ(all, -0.1);
  EXPECT_DOUBLE_EQ(type, -0.1);
}

TEST_F(TypifiedTable, LookupMissesAndPrefixes) {
  double all = 5.0, type = 5.0;
  Lookup_Typified_Connection_Table("HE300X", 1, 0, &all, &type);
  EXPECT_DOUBLE_EQ(all, -1.0);
  EXPECT_DOUBLE_EQ(type, 5.0);  // kept
  all = 5.0;
  Lookup_Typified_Connection_Table("", 1, 0, &all, &type);
  EXPECT_DOUBLE_EQ(all, -1.0);
  // A prefix match: IPEV60 finds the row IPEV600.
  Lookup_Typified_Connection_Table("IPEV60", 4, 1, &all, &type);
  EXPECT_DOUBLE_EQ(all, 7.5);
  EXPECT_DOUBLE_EQ(type, 4.0);
  // A name padded with blanks to 16 characters finds its row.
  Lookup_Typified_Connection_Table("IPEV600         ", 4, 1, &all, &type);
  EXPECT_DOUBLE_EQ(all, 7.5);
  all = 5.0;
  Lookup_Typified_Connection_Table("   ", 4, 1, &all, &type);
  EXPECT_DOUBLE_EQ(all, -1.0);
  // A type outside 0..3 keeps val_type; a column outside 0..8 finds nothing.
  type = 5.0;
  Lookup_Typified_Connection_Table("IPEV600", 4, 4, &all, &type);
  EXPECT_DOUBLE_EQ(all, 7.5);
  EXPECT_DOUBLE_EQ(type, 5.0);
  Lookup_Typified_Connection_Table("IPEV600", 9, 1, &all, &type);
  EXPECT_DOUBLE_EQ(all, -1.0);
}

TEST_F(TypifiedTable, LoadsAFixtureAndRefusesBadFiles) {
  std::string path = Write_File("ih.txt",
                                "# fixture\n"
                                "IPE300 1  -1 -1 45 -1 -1 -1 -1 -1 -1\n"
                                "IPE300 2  -1 -1 15 -1 -1 -1 -1 -1 -1  # IH1\n");
  int line = -1;
  ASSERT_EQ(Load_Typified_IH_Table(path.c_str(), &line), 0);
  double all = 0.0, type = 0.0;
  Lookup_Typified_Connection_Table("IPE300", 2, 0, &all, &type);
  EXPECT_DOUBLE_EQ(all, 4.5);
  EXPECT_DOUBLE_EQ(type, 1.5);
  Lookup_Typified_Connection_Table("IPEV600", 4, 1, &all, &type);  // not listed: not available
  EXPECT_DOUBLE_EQ(all, -0.1);

  const struct {
    const char* text;
    int line;
  } bad[] = {
      {"IPE300 1 -1 -1 45 -1 -1 -1 -1 -1\n", 1},              // eight values
      {"\nIPE310 1 -1 -1 45 -1 -1 -1 -1 -1 -1\n", 2},          // no such row
      {"IPE300 6 -1 -1 45 -1 -1 -1 -1 -1 -1\n", 1},           // no table 6
      {"IPE300 1 -1 -1 4.5 -1 -1 -1 -1 -1 -1\n", 1},          // not an integer
      {"IPE300 1 -1 -1 1000 -1 -1 -1 -1 -1 -1\n", 1},         // out of range
      {"IPE300 1 -1 -1 45 -1 -1 -1 -1 -1 -1\nIPE300 1 -1 -1 45 -1 -1 -1 -1 -1 -1\n", 2},
  };
  for (const auto& b : bad) {
    std::string bad_path = Write_File("bad.txt", b.text);
    EXPECT_EQ(Load_Typified_IH_Table(bad_path.c_str(), &line), 103) << b.text;
    EXPECT_EQ(line, b.line) << b.text;
    Lookup_Typified_Connection_Table("IPE300", 2, 0, &all, &type);  // the fixture stays
    EXPECT_DOUBLE_EQ(all, 4.5);
  }
  EXPECT_EQ(Load_Typified_IH_Table("/nonexistent/ih.txt", &line), 1);
}

// The shipped data file holds every value that is compiled in.
TEST_F(TypifiedTable, ShippedFileHoldsTheCompiledValues) {
  const Typified_IH_Data builtin = Typified_IH_Table;
  std::string path = std::string(ZORB_SOURCE_DIR) + "/data/tables/" + kTypifiedIHFileName;
  int line = -1;
  ASSERT_EQ(Load_Typified_IH_Table(path.c_str(), &line), 0) << "line " << line;
  int known = 0;
  for (int k = 0; k < kTypifiedIHTableCount; ++k) {
    for (int r = 0; r < kTypifiedIHRowCount; ++r) {
      for (int c = 0; c < kTypifiedIHColumnCount; ++c) {
        if (builtin.values[k][r][c] == kTypifiedIHNotAvailable) continue;
        ++known;
        EXPECT_EQ(Typified_IH_Table.values[k][r][c], builtin.values[k][r][c])
            << builtin.row_names[r] << " table " << k + 1 << " column " << c;
      }
    }
  }
  EXPECT_GT(known, 50);
}

TEST_F(TypifiedTable, DataFolderFileReplacesTheTableOnFirstUse) {
  std::string path = Write_File(kTypifiedIHFileName, "IPE200 1 -1 33 -1 -1 -1 -1 -1 -1 -1\n");
  snprintf(g_frame.data_folder, sizeof g_frame.data_folder, "%s", folder_.c_str());
  double all = 0.0, type = 0.0;
  Lookup_Typified_Connection_Table("IPE200", 1, 0, &all, &type);
  EXPECT_DOUBLE_EQ(all, 3.3);
  g_frame.data_folder[0] = '\0';
}

// --- trapezoidal sheets ---------------------------------------------------------------------

TEST_F(TypifiedTable, TrapezoidalSheetLookup) {
  double o1 = 0, o2 = 0, o3 = 0;
  EXPECT_EQ(Lookup_Trapezoidal_Sheet_Table("E20", 1, 0.66, 6, &o1, &o2, &o3), 0);
  EXPECT_DOUBLE_EQ(o1, 0.227);
  EXPECT_DOUBLE_EQ(o2, 6.82);
  EXPECT_DOUBLE_EQ(o3, 4.02);
  EXPECT_EQ(Lookup_Trapezoidal_Sheet_Table("E20", -1, 0.63, 7, &o1, &o2, &o3), 0);  // group B
  EXPECT_DOUBLE_EQ(o1, 0.227);
  EXPECT_DOUBLE_EQ(o2, 0.289);
  EXPECT_DOUBLE_EQ(o3, 4.02);
  EXPECT_EQ(Lookup_Trapezoidal_Sheet_Table("E50", 0, 1.5, 6, &o1, &o2, &o3), 0);  // position 0: B
  EXPECT_DOUBLE_EQ(o2, 2.08);
  EXPECT_EQ(Lookup_Trapezoidal_Sheet_Table("E85", 1, 0.75, 6, &o1, &o2, &o3), 0);
  EXPECT_DOUBLE_EQ(o1, 0.229);
  EXPECT_DOUBLE_EQ(o2, 18.0);
  EXPECT_DOUBLE_EQ(o3, 91.0);
  EXPECT_EQ(Lookup_Trapezoidal_Sheet_Table("E85", 1, 0.75, 7, &o1, &o2, &o3), 0);
  EXPECT_DOUBLE_EQ(o2, 11.6);
  EXPECT_EQ(Lookup_Trapezoidal_Sheet_Table("E160", 1, 0.75, 6, &o1, &o2, &o3), 0);
  EXPECT_DOUBLE_EQ(o3, 458.0);

  o1 = o2 = o3 = 7.0;
  EXPECT_EQ(Lookup_Trapezoidal_Sheet_Table("E20", 1, 0.69, 6, &o1, &o2, &o3), 1);
  EXPECT_DOUBLE_EQ(o1, 7.0);  // untouched
  EXPECT_EQ(Lookup_Trapezoidal_Sheet_Table("E45", 1, 0.75, 6, &o1, &o2, &o3), 2);
  EXPECT_DOUBLE_EQ(o1, 7.0);
  EXPECT_EQ(Lookup_Trapezoidal_Sheet_Table("E20", 1, 1.0, 6, &o1, &o2, &o3), 1);  // all -1
  EXPECT_DOUBLE_EQ(o1, -1.0);
  // E160A is its own type: none of its rows is known, unlike E160's.
  EXPECT_EQ(Lookup_Trapezoidal_Sheet_Table("E160A", 1, 0.75, 6, &o1, &o2, &o3), 1);
  EXPECT_EQ(Lookup_Trapezoidal_Sheet_Table("E16", 1, 0.75, 6, &o1, &o2, &o3), 2);
}

TEST_F(TypifiedTable, TrapezoidalSheetFile) {
  std::string shipped = std::string(ZORB_SOURCE_DIR) + "/data/tables/" + kTrapezoidalSheetFileName;
  int line = -1;
  ASSERT_EQ(Load_Trapezoidal_Sheet_Table(shipped.c_str(), &line), 0) << "line " << line;
  double o1 = 0, o2 = 0, o3 = 0;
  EXPECT_EQ(Lookup_Trapezoidal_Sheet_Table("E85", 1, 0.75, 6, &o1, &o2, &o3), 0);
  EXPECT_DOUBLE_EQ(o3, 91.0);
  EXPECT_EQ(Lookup_Trapezoidal_Sheet_Table("E50", 1, 1.5, 7, &o1, &o2, &o3), 0);
  EXPECT_DOUBLE_EQ(o2, 1.57);

  std::string path = Write_File("sheets.txt", "E100A B 1.25 10 0.1 0.2 0.3 0.4\n");
  ASSERT_EQ(Load_Trapezoidal_Sheet_Table(path.c_str(), &line), 0);
  EXPECT_EQ(Lookup_Trapezoidal_Sheet_Table("E100A", -1, 1.25, 7, &o1, &o2, &o3), 0);
  EXPECT_DOUBLE_EQ(o1, 0.3);
  EXPECT_DOUBLE_EQ(o2, 0.4);
  EXPECT_DOUBLE_EQ(o3, 10.0);
  EXPECT_EQ(Lookup_Trapezoidal_Sheet_Table("E85", 1, 0.75, 6, &o1, &o2, &o3), 1);  // not listed

  for (const char* text : {"E100A C 1.25 10 0.1 0.2 0.3 0.4\n", "E100A B 1.3 10 0.1 0.2 0.3 0.4\n",
                           "E101 B 1.25 10 0.1 0.2 0.3 0.4\n", "E100A B 1.25 10 0.1 0.2 0.3\n"}) {
    std::string bad = Write_File("bad.txt", text);
    EXPECT_EQ(Load_Trapezoidal_Sheet_Table(bad.c_str(), &line), 103) << text;
  }
}

// --- disk and rectangle ---------------------------------------------------------------------

// The same area by the midpoint rule over thin vertical strips.
double Strip_Area(double r, double x1, double y1, double x2, double y2) {
  const double xa = std::fmax(std::fmin(x1, x2), -r), xb = std::fmin(std::fmax(x1, x2), r);
  const double ya = std::fmin(y1, y2), yb = std::fmax(y1, y2);
  const int n = 200000;
  double area = 0.0;
  if (xb <= xa) return 0.0;
  const double dx = (xb - xa) / n;
  for (int i = 0; i < n; ++i) {
    double x = xa + (i + 0.5) * dx;
    double s = std::sqrt(std::fmax(0.0, r * r - x * x));
    area += std::fmax(0.0, std::fmin(s, yb) - std::fmax(-s, ya)) * dx;
  }
  return area;
}

TEST(CircleRectangleArea, CasesOfTheRule) {
  int state = 9;
  EXPECT_NEAR(Calc_Circle_Rectangle_Area(1, 0, 0, 2, 2, &state), kPi / 4, 1e-12);
  EXPECT_EQ(state, 0);
  EXPECT_NEAR(Calc_Circle_Rectangle_Area(1, -2, -2, 2, 2, &state), kPi, 1e-12);
  EXPECT_EQ(state, 1);
  EXPECT_EQ(Calc_Circle_Rectangle_Area(1, 1, 0, 2, 1, &state), 0.0);
  EXPECT_EQ(state, -1);
  EXPECT_NEAR(Calc_Circle_Rectangle_Area(1, 2, 2, 0, 0, nullptr), kPi / 4, 1e-12);  // any order
}

TEST(CircleRectangleArea, AgreesWithStripIntegration) {
  const struct {
    double r, x1, y1, x2, y2;
  } cases[] = {
      {10, -3, -4, 5, 6},      // inside, off centre
      {10, -20, -2, 20, 3},    // a strip through the disk
      {10, 5, 5, 20, 20},      // a corner region
      {10, -20, -20, 20, 0},   // half the disk
      {10, -8, 9, 8, 20},      // a cap
      {10, 9.9, -1, 12, 1},    // a sliver at the edge
      {5, -1, -1, 1, 1},       // wholly inside the disk
      {5, -6, -4, 6, 6},       // cut at the bottom only
      {2.5, -3, 1, 0.5, 4},
  };
  for (const auto& c : cases) {
    int state = 9;
    double area = Calc_Circle_Rectangle_Area(c.r, c.x1, c.y1, c.x2, c.y2, &state);
    EXPECT_NEAR(area, Strip_Area(c.r, c.x1, c.y1, c.x2, c.y2), 1e-6 * c.r * c.r)
        << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2;
    EXPECT_EQ(state, 0);
  }
}

}  // namespace
