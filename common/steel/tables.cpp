#include "common/steel/tables.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"

// --- tables of doubles ----------------------------------------------------------------------

namespace {

bool Is_Descending(const double table[], int count) { return count >= 2 && table[0] >= table[1]; }

}  // namespace

int Find_Table_Index(const double table[], int count, double x, int* index) {
  int result = -1;
  if (table != nullptr && count >= 1) {
    if (Is_Descending(table, count)) {
      if (x >= table[0]) {
        result = 0;
      } else if (x <= table[count - 1]) {
        result = -1;
      } else {
        for (int i = 0; i < count; ++i) {
          if (table[i] <= x) {
            result = i;
            break;
          }
        }
      }
    } else if (x <= table[0]) {
      result = 0;
    } else if (x > table[count - 1] * 1.001) {
      result = -1;
    } else {
      result = count - 1;  // above the last entry, within the 0.1 % band
      for (int i = 0; i < count; ++i) {
        if (table[i] >= x) {
          result = i;
          break;
        }
      }
    }
  }
  if (index != nullptr) *index = result;
  return result;
}

double Ceil_To_Table_Value(const double table[], int count, double x, double* value) {
  double result = x;
  if (table != nullptr && count >= 1) {
    if (Is_Descending(table, count)) {
      if (x >= table[0]) {
        result = table[0];
      } else if (x <= table[count - 1]) {
        result = table[count - 1];
      } else {
        for (int i = 0; i < count; ++i) {
          if (table[i] <= x) {
            result = table[i];
            break;
          }
        }
      }
    } else if (x <= table[0]) {
      result = table[0];
    } else if (x > table[count - 1]) {
      result = 2.0 * table[count - 1];
    } else {
      for (int i = 0; i < count; ++i) {
        if (table[i] >= x) {
          result = table[i];
          break;
        }
      }
    }
  }
  if (value != nullptr) *value = result;
  return result;
}

void Interpolate_Table(const double y[], const double x[], int count, double xq, double* yq) {
  if (yq == nullptr) return;
  const int n = count < 0 ? -count : count;
  if (y == nullptr || x == nullptr || n == 0) {
    *yq = 0.0;
    return;
  }
  if (n == 1) {
    *yq = y[0];
    return;
  }
  const bool ascending = x[0] <= x[n - 1];
  if (ascending) {
    if (xq <= x[0]) {
      *yq = y[0];
      return;
    }
    if (xq >= x[n - 1]) {
      *yq = y[n - 1];
      return;
    }
    for (int i = 0; i + 1 < n; ++i) {
      if (x[i] <= xq && xq <= x[i + 1]) {
        double u = 0.0;
        if (count < 0 && x[i] != 0.0 && x[i + 1] != 0.0 && xq != 0.0 && x[i] != x[i + 1]) {
          u = (1.0 / xq - 1.0 / x[i]) / (1.0 / x[i + 1] - 1.0 / x[i]);
        } else if (x[i + 1] != x[i]) {
          u = (xq - x[i]) / (x[i + 1] - x[i]);
        }
        *yq = y[i] + (y[i + 1] - y[i]) * u;
        return;
      }
    }
    *yq = y[n - 1];
    return;
  }
  if (xq >= x[0]) {
    *yq = y[0];
    return;
  }
  if (xq <= x[n - 1]) {
    *yq = y[n - 1];
    return;
  }
  // The last interval x[i] >= xq >= x[i + 1], so an inner node takes the interval below it.
  for (int i = n - 2; i >= 0; --i) {
    if (x[i] >= xq && xq >= x[i + 1]) {
      double u = x[i + 1] != x[i] ? (xq - x[i]) / (x[i + 1] - x[i]) : 0.0;
      *yq = y[i] + (y[i + 1] - y[i]) * u;
      return;
    }
  }
  *yq = y[n - 1];
}

// --- data files -----------------------------------------------------------------------------

namespace {

// A text line split into at most 16 blank-separated words, the comment from '#' on dropped.
struct Words {
  int count;
  char* word[16];
};

Words Split_Words(char* line) {
  Words w{};
  char* hash = strchr(line, '#');
  if (hash != nullptr) *hash = '\0';
  char* p = line;
  while (*p != '\0' && w.count < 16) {
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
    if (*p == '\0') break;
    w.word[w.count++] = p;
    while (*p != '\0' && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') ++p;
    if (*p != '\0') *p++ = '\0';
  }
  return w;
}

bool Parse_Long(const char* text, long* value) {
  char* end = nullptr;
  *value = strtol(text, &end, 10);
  return end != text && *end == '\0';
}

bool Parse_Double(const char* text, double* value) {
  char* end = nullptr;
  *value = strtod(text, &end);
  return end != text && *end == '\0' && std::isfinite(*value);
}

// The folder named by DATA: the frame's copy, else the environment; null when neither is set.
const char* Data_Folder() {
  if (g_frame.data_folder[0] != '\0') return g_frame.data_folder;
  const char* data = getenv("DATA");
  return data != nullptr && data[0] != '\0' ? data : nullptr;
}

// Loads the file `name` of the DATA folder once, before the first look-up, when it exists. A
// file that cannot be read keeps the compiled-in values.
void Load_Data_File_Once(bool* tried, const char* name, int (*load)(const char*, int*)) {
  if (*tried) return;
  *tried = true;
  const char* folder = Data_Folder();
  if (folder == nullptr) return;
  char path[512];
  int length = snprintf(path, sizeof path, "%s/%s", folder, name);
  if (length < 0 || static_cast<size_t>(length) >= sizeof path) return;
  load(path, nullptr);
}

// --- typified end-plate connections ---------------------------------------------------------

constexpr const char* kIHSizes[] = {"100", "120", "140", "160", "180", "200", "220", "240",
                                    "260", "280", "300", "320", "340", "360", "400", "450",
                                    "500", "550", "600", "650", "700", "800", "900", "1000"};
constexpr const char* kIHIPESizes[] = {"80",  "100", "120", "140", "160", "180",
                                       "200", "220", "240", "270", "300", "330",
                                       "360", "400", "450", "500", "550", "600"};
constexpr const char* kIHIPEASizes[] = {"120", "140", "160", "180", "200", "220",
                                        "240", "270", "300", "330", "360", "400",
                                        "450", "500", "550", "600"};
constexpr const char* kIHIPEOSizes[] = {"180", "200", "220", "240", "270", "300", "330",
                                        "360", "400", "450", "500", "550", "600"};
constexpr const char* kIHIPEVSizes[] = {"400", "450", "500", "550", "600"};

// The values known to us; every other cell is not available.
struct IH_Known_Row {
  const char* name;
  int table;  // 1..5
  int16_t values[kTypifiedIHColumnCount];
};
constexpr IH_Known_Row kIHKnownRows[] = {
    {"HE120A", 1, {-1, 35, -1, -1, -1, -1, -1, -1, -1}},
    {"HE120A", 2, {-1, 20, -1, -1, -1, -1, -1, -1, -1}},
    {"HE200A", 1, {-1, 40, 50, -1, 60, -1, -1, -1, -1}},
    {"HE200A", 2, {-1, 20, 25, -1, 30, -1, -1, -1, -1}},
    {"HE200A", 3, {-1, 25, 30, -1, -1, -1, -1, -1, -1}},
    {"HE200A", 4, {-1, 20, 20, -1, -1, -1, -1, -1, -1}},
    {"HE200A", 5, {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {"HE260AA", 1, {-1, 45, 50, -1, 60, 69, -1, -1, 0}},
    {"HE260AA", 2, {-1, -1, 25, -1, 30, 39, -1, -1, 0}},
    {"HE260AA", 3, {-1, -1, 30, -1, 35, 44, -1, -1, 0}},
    {"HE260AA", 4, {-1, 20, 20, -1, -1, -2, -1, -1, 0}},
    {"HE260AA", 5, {-1, -1, -1, -1, -1, -2, -1, -1, 0}},
    {"HE340B", 1, {-1, -1, 65, -1, 70, 80, 80, -1, -1}},
    {"HE340B", 2, {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {"HE340B", 3, {-1, -1, -1, -1, 35, 45, 45, -1, -1}},
    {"HE340B", 4, {-1, -1, 20, -1, 25, 30, 30, -1, -1}},
    {"HE340B", 5, {-1, -1, 25, -1, 30, -1, -1, -1, -1}},
    {"IPEV600", 1, {-1, -1, 64, -1, 75, 85, 85, -1, -1}},
    {"IPEV600", 2, {-1, -1, -1, -1, 35, 45, 45, -1, -1}},
    {"IPEV600", 3, {-1, -1, 35, -1, 40, 50, 50, -1, -1}},
    {"IPEV600", 4, {-1, -1, 20, -1, 25, 30, 30, -1, -1}},
    {"IPEV600", 5, {-1, -1, -1, -1, 35, 40, -1, -1, -1}},
};

constexpr bool Same_Name(const char* a, const char* b) {
  for (; *a != '\0' || *b != '\0'; ++a, ++b) {
    if (*a != *b) return false;
  }
  return true;
}

constexpr void Put_Row_Name(char (&row)[kTypifiedIHNameSize], const char* prefix,
                            const char* size, const char* suffix) {
  int k = 0;
  for (const char* part : {prefix, size, suffix}) {
    for (const char* p = part; *p != '\0' && k < kTypifiedIHNameSize; ++p) row[k++] = *p;
  }
  while (k < kTypifiedIHNameSize) row[k++] = '\0';
}

constexpr Typified_IH_Data Build_Builtin_IH_Table() {
  Typified_IH_Data t{};
  int row = 0;
  // 1. row names in their fixed order
  for (const char* suffix : {"A", "AA", "B", "M"}) {
    for (const char* size : kIHSizes) Put_Row_Name(t.row_names[row++], "HE", size, suffix);
  }
  for (const char* size : kIHIPESizes) Put_Row_Name(t.row_names[row++], "IPE", size, "");
  for (const char* size : kIHIPEASizes) Put_Row_Name(t.row_names[row++], "IPEA", size, "");
  for (const char* size : kIHIPEOSizes) Put_Row_Name(t.row_names[row++], "IPEO", size, "");
  for (const char* size : kIHIPEVSizes) Put_Row_Name(t.row_names[row++], "IPEV", size, "");
  // 2. everything not available, then the known values
  for (auto& table : t.values) {
    for (auto& r : table) {
      for (auto& v : r) v = kTypifiedIHNotAvailable;
    }
  }
  for (const IH_Known_Row& known : kIHKnownRows) {
    for (int r = 0; r < kTypifiedIHRowCount; ++r) {
      char name[kTypifiedIHNameSize + 1] = {};
      for (int k = 0; k < kTypifiedIHNameSize; ++k) name[k] = t.row_names[r][k];
      if (!Same_Name(name, known.name)) continue;
      for (int c = 0; c < kTypifiedIHColumnCount; ++c) {
        t.values[known.table - 1][r][c] = known.values[c];
      }
    }
  }
  return t;
}

constexpr Typified_IH_Data kBuiltinIHTable = Build_Builtin_IH_Table();
static_assert(sizeof(kIHSizes) / sizeof(kIHSizes[0]) * 4 + 18 + 16 + 13 + 5 == kTypifiedIHRowCount);

bool g_ih_file_tried = false;

// Row of the fixed table whose name is exactly `name`; -1 when none is.
int Find_IH_Row_Exact(const Typified_IH_Data& t, const char* name) {
  for (int r = 0; r < kTypifiedIHRowCount; ++r) {
    if (strlen(name) <= static_cast<size_t>(kTypifiedIHNameSize) &&
        strncmp(t.row_names[r], name, kTypifiedIHNameSize) == 0) {
      return r;
    }
  }
  return -1;
}

// --- trapezoidal sheets ---------------------------------------------------------------------

constexpr const char* kSheetTypes[kTrapezoidalSheetTypeCount] = {
    "E20",  "E35",   "E40",   "E40S",  "E50",  "E85",  "E96",  "E98",  "E100",
    "E100A", "E106A", "E106", "E135", "E140", "E150", "E160", "E160A"};

struct Sheet_Known_Row {
  const char* type;
  int group;  // 0 = A (position > 0), 1 = B
  double t;   // mm
  double w[kTrapezoidalValueCount];
};
constexpr Sheet_Known_Row kSheetKnownRows[] = {
    {"E20", 0, 0.63, {4.02, 0.227, 6.82, 0.227, 6.8}},
    {"E20", 1, 0.63, {4.02, 0.227, 3.26, 0.227, 0.289}},
    {"E50", 0, 1.5, {72.2, 0.103, 1.97, 0.103, 1.57}},
    {"E50", 1, 1.5, {72.2, 0.103, 2.08, 0.103, 0.17}},
    {"E85", 0, 0.75, {91.0, 0.229, 18.0, 0.229, 11.6}},
    {"E160", 0, 0.75, {458.0, 0.343, 68.3, 0.343, 46.4}},
};

constexpr double Abs(double v) { return v < 0.0 ? -v : v; }

// Row of the thickness table for t within `tolerance`; -1 when none fits.
constexpr int Find_Thickness_Row(double t, double tolerance) {
  for (int k = 0; k < kTrapezoidalThicknessCount; ++k) {
    if (Abs(t - kTrapezoidalThickness[k]) <= tolerance) return k;
  }
  return -1;
}

struct Sheet_Table_Data {
  Trapezoidal_Sheet_Row rows[kTrapezoidalSheetTypeCount];
};

// The 17 types with every row not available; with `known` also the values known to us.
constexpr Sheet_Table_Data Build_Sheet_Table(bool known) {
  Sheet_Table_Data t{};
  for (int i = 0; i < kTrapezoidalSheetTypeCount; ++i) {
    Trapezoidal_Sheet_Row& row = t.rows[i];
    for (int k = 0; k < 6 && kSheetTypes[i][k] != '\0'; ++k) row.name[k] = kSheetTypes[i][k];
    for (auto& group : row.values) {
      for (auto& r : group) {
        for (double& v : r) v = -1.0;
      }
    }
  }
  if (!known) return t;
  for (const Sheet_Known_Row& row : kSheetKnownRows) {
    for (int i = 0; i < kTrapezoidalSheetTypeCount; ++i) {
      if (!Same_Name(kSheetTypes[i], row.type)) continue;
      int k = Find_Thickness_Row(row.t, 0.005);
      for (int j = 0; j < kTrapezoidalValueCount; ++j) t.rows[i].values[row.group][k][j] = row.w[j];
    }
  }
  return t;
}

constexpr Sheet_Table_Data kBuiltinSheets = Build_Sheet_Table(true);
Sheet_Table_Data g_sheets = kBuiltinSheets;

bool g_sheet_file_tried = false;

int Find_Sheet_Type(const Trapezoidal_Sheet_Row* table, const char* type) {
  for (int i = 0; i < kTrapezoidalSheetTypeCount; ++i) {
    if (strcmp(table[i].name, type) == 0) return i;
  }
  return -1;
}

}  // namespace

Typified_IH_Data Typified_IH_Table = kBuiltinIHTable;
Trapezoidal_Sheet_Row (&Trapezoidal_Sheet_Table)[kTrapezoidalSheetTypeCount] = g_sheets.rows;

void Lookup_Typified_Connection_Table(const char* name, int column, int type, double* val_all,
                                      double* val_type) {
  Load_Data_File_Once(&g_ih_file_tried, kTypifiedIHFileName, Load_Typified_IH_Table);
  // 1. not found until a row is found
  if (val_all != nullptr) *val_all = -1.0;
  if (name == nullptr || name[0] == '\0') return;
  if (column < 0 || column >= kTypifiedIHColumnCount) return;
  // 2. first row whose leading characters equal the whole name (trailing blanks of a padded
  //    name are no part of it: no row name holds a blank)
  size_t length = strlen(name);
  while (length > 0 && name[length - 1] == ' ') --length;
  if (length == 0) return;
  if (length > static_cast<size_t>(kTypifiedIHNameSize)) return;
  for (int r = 0; r < kTypifiedIHRowCount; ++r) {
    if (strncmp(Typified_IH_Table.row_names[r], name, length) != 0) continue;
    // 3. found: table 1 for every type, the type's own table
    if (val_all != nullptr) *val_all = Typified_IH_Table.values[0][r][column] * 0.1;
    if (type >= 0 && type <= 3 && val_type != nullptr) {
      *val_type = Typified_IH_Table.values[type + 1][r][column] * 0.1;
    }
    return;
  }
}

int Load_Typified_IH_Table(const char* path, int* error_line) {
  g_ih_file_tried = true;
  if (error_line != nullptr) *error_line = 0;
  FILE* file = Open_Regular_File(path);
  if (file == nullptr) return 1;
  // 1. read into a copy, all not available
  static Typified_IH_Data loaded;
  memcpy(loaded.row_names, kBuiltinIHTable.row_names, sizeof loaded.row_names);
  for (auto& table : loaded.values) {
    for (auto& r : table) {
      for (auto& v : r) v = kTypifiedIHNotAvailable;
    }
  }
  static bool given[kTypifiedIHTableCount][kTypifiedIHRowCount];
  memset(given, 0, sizeof given);
  char line[512];
  int number = 0;
  int status = 0;
  while (status == 0 && fgets(line, sizeof line, file) != nullptr) {
    ++number;
    if (strchr(line, '\n') == nullptr && !feof(file)) {
      status = 103;  // a line longer than any table line
      break;
    }
    Words w = Split_Words(line);
    if (w.count == 0) continue;
    long table = 0;
    int row = Find_IH_Row_Exact(loaded, w.word[0]);
    if (w.count != 2 + kTypifiedIHColumnCount || row < 0 || !Parse_Long(w.word[1], &table) ||
        table < 1 || table > kTypifiedIHTableCount || given[table - 1][row]) {
      status = 103;
      break;
    }
    given[table - 1][row] = true;
    for (int c = 0; c < kTypifiedIHColumnCount; ++c) {
      long v = 0;
      if (!Parse_Long(w.word[2 + c], &v) || v < -2 || v > 999) {
        status = 103;
        break;
      }
      loaded.values[table - 1][row][c] = static_cast<int16_t>(v);
    }
  }
  fclose(file);
  if (status != 0) {
    if (error_line != nullptr) *error_line = number;
    return status;
  }
  // 2. the file replaces the table
  Typified_IH_Table = loaded;
  return 0;
}

void Restore_Builtin_Typified_IH_Table(void) {
  g_ih_file_tried = false;
  Typified_IH_Table = kBuiltinIHTable;
}

int Lookup_Trapezoidal_Sheet_Table(const char* type, int position, double t, int mode,
                                   double* o1, double* o2, double* o3) {
  Load_Data_File_Once(&g_sheet_file_tried, kTrapezoidalSheetFileName,
                      Load_Trapezoidal_Sheet_Table);
  // 1. the type by its whole name
  int i = type != nullptr ? Find_Sheet_Type(Trapezoidal_Sheet_Table, type) : -1;
  if (i < 0) return 2;
  // 2. the first thickness row within 0.05 mm (a hair more, so that a thickness typed exactly
  // 0.05 mm off a row, such as 0.70 for 0.75, is not lost to binary rounding)
  int k = Find_Thickness_Row(t, 0.05 + 1e-9);
  if (k < 0) return 1;
  // 3. group A for a positive sheet position, else group B
  const double* w = Trapezoidal_Sheet_Table[i].values[position > 0 ? 0 : 1][k];
  // 4. the pair of the execution figure and I_eff
  double a = mode == 6 ? w[1] : w[3];
  double b = mode == 6 ? w[2] : w[4];
  if (o1 != nullptr) *o1 = a;
  if (o2 != nullptr) *o2 = b;
  if (o3 != nullptr) *o3 = w[0];
  // 5. a row of the thickness the type does not come in
  return (w[0] < 0.0 && a < 0.0 && b < 0.0) ? 1 : 0;
}

int Load_Trapezoidal_Sheet_Table(const char* path, int* error_line) {
  g_sheet_file_tried = true;
  if (error_line != nullptr) *error_line = 0;
  FILE* file = Open_Regular_File(path);
  if (file == nullptr) return 1;
  static Sheet_Table_Data data;
  data = Build_Sheet_Table(false);
  Trapezoidal_Sheet_Row* loaded = data.rows;
  static bool given[kTrapezoidalSheetTypeCount][2][kTrapezoidalThicknessCount];
  memset(given, 0, sizeof given);
  char line[512];
  int number = 0;
  int status = 0;
  while (status == 0 && fgets(line, sizeof line, file) != nullptr) {
    ++number;
    if (strchr(line, '\n') == nullptr && !feof(file)) {
      status = 103;
      break;
    }
    Words w = Split_Words(line);
    if (w.count == 0) continue;
    int i = Find_Sheet_Type(loaded, w.word[0]);
    int group = w.count > 1 ? (strcmp(w.word[1], "A") == 0 ? 0 : strcmp(w.word[1], "B") == 0 ? 1 : -1)
                            : -1;
    double t = 0.0;
    int k = w.count > 2 && Parse_Double(w.word[2], &t) ? Find_Thickness_Row(t, 0.005) : -1;
    if (w.count != 3 + kTrapezoidalValueCount || i < 0 || group < 0 || k < 0 ||
        given[i][group][k]) {
      status = 103;
      break;
    }
    given[i][group][k] = true;
    for (int j = 0; j < kTrapezoidalValueCount; ++j) {
      double v = 0.0;
      if (!Parse_Double(w.word[3 + j], &v)) {
        status = 103;
        break;
      }
      loaded[i].values[group][k][j] = v;
    }
  }
  fclose(file);
  if (status != 0) {
    if (error_line != nullptr) *error_line = number;
    return status;
  }
  g_sheets = data;
  return 0;
}

void Restore_Builtin_Trapezoidal_Sheet_Table(void) {
  g_sheet_file_tried = false;
  g_sheets = kBuiltinSheets;
}

// --- disk and rectangle ---------------------------------------------------------------------

namespace {

// ∫ from 0 to X of sqrt(r² − ξ²) dξ, for |X| <= r.
double Half_Chord_Integral(double r, double X) {
  double s = std::sqrt(std::fmax(0.0, r * r - X * X));
  return 0.5 * (X * s + r * r * std::asin(std::fmax(-1.0, std::fmin(1.0, X / r))));
}

// Area of the disk of radius r around the origin below and left of the point (x, y):
// ∫ over X from −r to x of the length of the vertical chord below y.
double Disk_Area_Below_Left(double r, double x, double y) {
  if (x <= -r || y <= -r) return 0.0;
  x = std::fmin(x, r);
  auto S = [r](double X) { return Half_Chord_Integral(r, X); };
  if (y >= r) return 2.0 * (S(x) - S(-r));  // whole chords
  // The chord half-length s(X) equals |y| at X = ±c.
  const double c = std::sqrt(r * r - y * y);
  double area = 0.0;
  auto add = [&](double a, double b, bool whole) {
    b = std::fmin(b, x);
    if (b <= a) return;
    // whole chord 2 s, or the part y + s of it below y
    area += whole ? 2.0 * (S(b) - S(a)) : y * (b - a) + (S(b) - S(a));
  };
  if (y >= 0.0) {
    add(-r, -c, true);
    add(-c, c, false);
    add(c, r, true);
  } else {
    add(-c, c, false);  // outside |X| < c the chord lies wholly above y
  }
  return area;
}

}  // namespace

double Calc_Circle_Rectangle_Area(double r, double x1, double y1, double x2, double y2,
                                  int* state) {
  const double x_min = std::fmin(x1, x2), x_max = std::fmax(x1, x2);
  const double y_min = std::fmin(y1, y2), y_max = std::fmax(y1, y2);
  // 1. no overlap
  if (!(r > 0.0) || x_min >= r || y_min >= r || x_max <= -r || y_max <= -r) {
    if (state != nullptr) *state = -1;
    return 0.0;
  }
  // 2. the rectangle covers the whole disk
  if (x_min <= -r && y_min <= -r && x_max >= r && y_max >= r) {
    if (state != nullptr) *state = 1;
    return 4.0 * std::atan(1.0) * r * r;
  }
  // 3. the rectangle as the difference of four quadrants below and left of its corners
  if (state != nullptr) *state = 0;
  double area = Disk_Area_Below_Left(r, x_max, y_max) - Disk_Area_Below_Left(r, x_min, y_max) -
                Disk_Area_Below_Left(r, x_max, y_min) + Disk_Area_Below_Left(r, x_min, y_min);
  return std::fmax(0.0, area);
}
