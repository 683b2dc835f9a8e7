#include "tools/section_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

// Spandrel of radius 1 with its corner at the origin, reaching into y, z >= 0: the unit square
// without the quarter disk around (1, 1). Exact integrals.
constexpr double kSpandrelArea = 1.0 - kPi / 4.0;            // ∫ dA
constexpr double kSpandrelFirst = 5.0 / 6.0 - kPi / 4.0;     // ∫ y dA = ∫ z dA
constexpr double kSpandrelSecond = 1.0 - 5.0 * kPi / 16.0;   // ∫ y² dA = ∫ z² dA
constexpr double kSpandrelProduct = 19.0 / 24.0 - kPi / 4.0;  // ∫ y z dA

bool Is_Name_Character(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '/';
}

// The cells of one row by column name.
struct Row_Reader {
  const Section_Table& table;
  size_t row;
  std::map<std::string, size_t> index;

  Row_Reader(const Section_Table& t, size_t r) : table(t), row(r) {
    for (size_t i = 0; i < t.columns.size(); ++i) index[t.columns[i]] = i;
  }
  std::string Text(const char* column) const {
    auto it = index.find(column);
    return it == index.end() ? std::string() : table.rows[row][it->second];
  }
  // The number of the cell; NaN when the column is missing, the cell empty or no number.
  double Number(const char* column) const {
    std::string text = Text(column);
    if (text.empty()) return NAN;
    char* end = nullptr;
    double v = strtod(text.c_str(), &end);
    return end != nullptr && *end == '\0' && std::isfinite(v) ? v : NAN;
  }
  // A length of the table in mm, in cm.
  double Length(const char* column) const { return 0.1 * Number(column); }
};

// The given value, or the computed one when the table has none.
double Given_Or(double given, double computed) { return std::isnan(given) ? computed : given; }

bool Fail(std::string* error, const std::string& name, const char* what) {
  if (error != nullptr) *error = name + ": " + what;
  return false;
}

// Requires positive dimensions.
bool Need(std::string* error, const std::string& name, std::initializer_list<double> values,
          const char* what) {
  for (double v : values) {
    if (!(v > 0.0)) return Fail(error, name, what);
  }
  return true;
}

void Set(Profile_Record* record, int position, double value) {
  record->values[position] = static_cast<float>(value);
}

constexpr Section_Layout kLayouts[] = {
    {"ipe.csv", kKindI, "IPED"},          {"ipea.csv", kKindI, "IPED"},
    {"ipeaa.csv", kKindI, "IPED"},        {"ipeo.csv", kKindI, "IPED"},
    {"ipev.csv", kKindI, "IPED"},         {"hea.csv", kKindI, "HE D"},
    {"heaa.csv", kKindI, "HE D"},         {"heb.csv", kKindI, "HE D"},
    {"hem.csv", kKindI, "HE D"},          {"he_other.csv", kKindI, "HE D"},
    {"hl.csv", kKindI, "HL D"},           {"hd.csv", kKindI, "HD D"},
    {"hp.csv", kKindI, "HP D"},           {"i.csv", kKindISloped, "I  D"},
    {"u.csv", kKindChannelSloped, "U  U"}, {"upe.csv", kKindChannel, "UPEU"},
    {"l_equal.csv", kKindAngleEqual, "LG L"}, {"l_unequal.csv", kKindAngleUnequal, "LU L"},
    {"chs.csv", kKindTube, "RO R"},       {"shs_rhs.csv", kKindBox, "MSHM"},
};

// --- one family after the other -------------------------------------------------------------

bool Fill_I(const Row_Reader& r, const Section_Layout& layout, const std::string& name,
            Profile_Record* record, std::string* error) {
  const bool sloped = layout.kind == kKindISloped;
  const double h = r.Length("h_mm"), b = r.Length("b_mm"), tw = r.Length("tw_mm"),
               tf = r.Length("tf_mm");
  const double root = sloped ? r.Length("r1_mm") : r.Length("r_mm");
  const double tip = sloped ? r.Length("r2_mm") : 0.0;
  if (!Need(error, name, {h, b, tw, tf, root}, "h, b, tw, tf and r must be given")) return false;
  // Where the table lacks a value: the section with its radii (and its flange slope for A, I_y
  // and I_z; the plastic moduli, I_T and I_w of sloped flanges with their mean thickness).
  const I_Section_Values c = Calc_I_Section_Values(h, b, tw, tf, root);
  const Central_Values sl =
      Get_Central_Values(sloped ? Calc_Sloped_I_Moments(h, b, tw, tf, root, tip) : Area_Moments{});
  const double A = Given_Or(r.Number("A_cm2"), sloped ? sl.A : c.A);
  const double Iy = Given_Or(r.Number("Iy_cm4"), sloped ? sl.Iy : c.Iy);
  const double Iz = Given_Or(r.Number("Iz_cm4"), sloped ? sl.Iz : c.Iz);
  const double d = Given_Or(r.Length("d_mm"), h - 2.0 * tf - 2.0 * root);
  Set(record, kPvHeight, h);
  Set(record, kPvWidth, b);
  Set(record, kPvWebThickness, tw);
  Set(record, kPvFlangeThickness, tf);
  Set(record, kPvArea, A);
  Set(record, kPvCentroidFromTop, h / 2.0);
  Set(record, kPvCentroidFromRight, b / 2.0);
  Set(record, kPvIy, Iy);
  Set(record, kPvIz, Iz);
  Set(record, kPvI1, Iy);
  Set(record, kPvW1Lower, Iy / (h / 2.0));
  Set(record, kPvW1Upper, Iy / (h / 2.0));
  Set(record, kPvWplY, Given_Or(r.Number("Wply_cm3"), c.Wply));
  Set(record, kPvWplY2, Given_Or(r.Number("Wply_cm3"), c.Wply));
  Set(record, kPvI2, Iz);
  Set(record, kPvW2Left, Iz / (b / 2.0));
  Set(record, kPvW2Right, Iz / (b / 2.0));
  Set(record, kPvWplZ, Given_Or(r.Number("Wplz_cm3"), c.Wplz));
  Set(record, kPvIt, Given_Or(r.Number("It_cm4"), c.It));
  Set(record, kPvIw, Given_Or(r.Number("Iw_cm6"), c.Iw));
  Set(record, kPvRootRadius, root);
  Set(record, kPvTipRadius, tip);
  Set(record, kPvWebDeduction, (h - d) / 2.0);
  // Gauge across the flange: a published gauge when the table has one, else the smallest hole
  // gauge of the catalogue (for its largest flange bolt); none otherwise.
  Set(record, kPvGauge1, Given_Or(r.Length("w_mm"), Given_Or(r.Length("pmin_mm"), 0.0)));
  return true;
}

bool Fill_Channel(const Row_Reader& r, const Section_Layout& layout, const std::string& name,
                  Profile_Record* record, std::string* error) {
  const bool sloped = layout.kind == kKindChannelSloped;
  const double h = r.Length("h_mm"), b = r.Length("b_mm"), tw = r.Length("tw_mm"),
               tf = r.Length("tf_mm");
  const double root = sloped ? r.Length("r1_mm") : r.Length("r_mm");
  const double tip = sloped ? r.Length("r2_mm") : 0.0;
  if (!Need(error, name, {h, b, tw, tf, root}, "h, b, tw, tf and r must be given")) return false;
  const double Wply = r.Number("Wply_cm3"), Wplz = r.Number("Wplz_cm3");
  if (std::isnan(Wply) || std::isnan(Wplz)) return Fail(error, name, "Wply and Wplz must be given");
  // The section with its flange slope and radii where the table lacks a value.
  const Area_Moments m = Calc_Channel_Moments(h, b, tw, tf, root, tip,
                                              sloped ? Get_Channel_Flange_Slope(h) : 0.0);
  const Central_Values c = Get_Central_Values(m);
  const double A = Given_Or(r.Number("A_cm2"), c.A);
  const double Iy = Given_Or(r.Number("Iy_cm4"), c.Iy);
  const double Iz = Given_Or(r.Number("Iz_cm4"), c.Iz);
  const double ys = Given_Or(r.Number("ys_cm"), -c.yc);
  const double d = Given_Or(r.Length("d_mm"), h - 2.0 * tf - 2.0 * root);
  // Saint-Venant torsion of thin-walled open sections: I_T = Σ l t³ / 3 over the centre lines.
  const double It = (2.0 * (b - tw / 2.0) * tf * tf * tf + (h - tf) * tw * tw * tw) / 3.0;
  // Warping constant of a channel about its shear centre (Timoshenko & Gere, Theory of elastic
  // stability, 5.10): t_f b³ h² / 12 · (3 b t_f + 2 h t_w) / (6 b t_f + h t_w), centre lines.
  const double bc = b - tw / 2.0, hc = h - tf;
  const double Iw = tf * bc * bc * bc * hc * hc / 12.0 * (3.0 * bc * tf + 2.0 * hc * tw) /
                    (6.0 * bc * tf + hc * tw);
  Set(record, kPvHeight, h);
  Set(record, kPvWidth, b);
  Set(record, kPvWebThickness, tw);
  Set(record, kPvFlangeThickness, tf);
  Set(record, kPvArea, A);
  Set(record, kPvCentroidFromTop, h / 2.0);
  Set(record, kPvCentroidFromRight, ys);
  Set(record, kPvIy, Iy);
  Set(record, kPvIz, Iz);
  Set(record, kPvI1, Iy);
  Set(record, kPvW1Lower, Iy / (h / 2.0));
  Set(record, kPvW1Upper, Iy / (h / 2.0));
  Set(record, kPvWplY, Wply);
  Set(record, kPvWplY2, Wply);
  Set(record, kPvI2, Iz);
  Set(record, kPvW2Left, Iz / (b - ys));  // flange tips
  Set(record, kPvW2Right, Iz / ys);       // web's back
  Set(record, kPvWplZ, Wplz);
  Set(record, kPvIt, Given_Or(r.Number("It_cm4"), It));
  Set(record, kPvIw, Given_Or(r.Number("Iw_cm6"), Iw));
  Set(record, kPvRootRadius, root);
  Set(record, kPvTipRadius, tip);
  Set(record, kPvWebDeduction, (h - d) / 2.0);
  return true;
}

bool Fill_Angle(const Row_Reader& r, const Section_Layout& layout, const std::string& name,
                Profile_Record* record, std::string* error) {
  const bool equal = layout.kind == kKindAngleEqual;
  const double h = r.Length("h_mm"), t = r.Length("t_mm"), r1 = r.Length("r1_mm");
  const double b = equal ? Given_Or(r.Length("b_mm"), h) : r.Length("b_mm");
  const double r2 = Given_Or(r.Length("r2_mm"), 0.0);
  if (!Need(error, name, {h, b, t, r1}, "h, b, t and r1 must be given")) return false;
  if (equal && std::fabs(h - b) > 1e-9) return Fail(error, name, "the legs of an equal angle differ");
  // The exact section with its root and toe radii where the table lacks a value.
  const Central_Values c = Get_Central_Values(Calc_Angle_Moments(h, b, t, r1, r2));
  double e_top, e_right, Iy, Iz, I1, I2, alpha;
  if (equal) {
    e_top = e_right = Given_Or(r.Number("e_cm"), -c.zc);
    Iy = Iz = Given_Or(r.Number("Iy_cm4"), c.Iy);
    // The symmetry axis is principal axis 1 (the major one), at 45 degrees.
    alpha = kPi / 4.0;
    I1 = Given_Or(r.Number("Iu_cm4"), std::fmax(c.I1, c.I2));
    I2 = Given_Or(r.Number("Iv_cm4"), std::fmin(c.I1, c.I2));
  } else {
    e_top = Given_Or(r.Number("ey_cm"), -c.zc);
    e_right = Given_Or(r.Number("ez_cm"), -c.yc);
    Iy = Given_Or(r.Number("Iy_cm4"), c.Iy);
    Iz = Given_Or(r.Number("Iz_cm4"), c.Iz);
    alpha = std::atan(Given_Or(r.Number("tan_alpha"), std::tan(c.alpha)));
    I1 = Given_Or(r.Number("Iu_cm4"), c.I1);
    I2 = Given_Or(r.Number("Iv_cm4"), c.I2);
  }
  double y[6], z[6];
  Get_Angle_Outline(h, b, t, y, z);
  const Principal_Moduli w = Get_Principal_Moduli(-e_right, -e_top, alpha, I1, I2, y, z, 6);
  // Saint-Venant torsion of thin-walled open sections: I_T = Σ l t³ / 3, centre-line length
  // h + b - t.
  const double It = t * t * t * (h + b - t) / 3.0;
  Set(record, kPvHeight, h);
  Set(record, kPvWidth, b);
  Set(record, kPvWebThickness, t);
  Set(record, kPvFlangeThickness, t);
  Set(record, kPvArea, Given_Or(r.Number("A_cm2"), c.A));
  Set(record, kPvCentroidFromTop, e_top);
  Set(record, kPvCentroidFromRight, e_right);
  Set(record, kPvTanAlpha, std::tan(alpha));
  Set(record, kPvIy, Iy);
  Set(record, kPvIz, Iz);
  Set(record, kPvI1, I1);
  Set(record, kPvW1Lower, w.w1_lower);
  Set(record, kPvW1Upper, w.w1_upper);
  Set(record, kPvI2, I2);
  Set(record, kPvW2Left, w.w2_left);
  Set(record, kPvW2Right, w.w2_right);
  Set(record, kPvIt, Given_Or(r.Number("It_cm4"), It));
  // All walls of an angle meet in its shear centre: its warping constant of the thin-walled
  // theory is 0.
  Set(record, kPvIw, 0.0);
  Set(record, kPvRootRadius, r1);
  Set(record, kPvTipRadius, r2);
  // Gauge lines: published ones when the table has them, else the middle of the flat part.
  const double w1 = Given_Or(r.Length("w1_mm"), 0.1 * Calc_Angle_Gauge(10.0 * h, 10.0 * t, 10.0 * r1));
  const double w3 = Given_Or(r.Length("w3_mm"), 0.1 * Calc_Angle_Gauge(10.0 * b, 10.0 * t, 10.0 * r1));
  Set(record, kPvGauge1, w1);
  Set(record, kPvGauge2, Given_Or(r.Length("w2_mm"), 0.0));
  Set(record, kPvGauge3, w3);
  return true;
}

bool Fill_Tube(const Row_Reader& r, const std::string& name, Profile_Record* record,
               std::string* error) {
  const double D = r.Length("d_mm"), t = r.Length("t_mm");
  if (!Need(error, name, {D, t}, "d and t must be given")) return false;
  if (2.0 * t >= D) return Fail(error, name, "the wall is thicker than the radius");
  // The circular ring, exact: A = π (D² - d²) / 4, I = π (D⁴ - d⁴) / 64, W_pl = (D³ - d³) / 6,
  // I_T = 2 I.
  const double d = D - 2.0 * t;
  const double A = kPi * (D * D - d * d) / 4.0;
  const double I = Given_Or(r.Number("I_cm4"), kPi * (D * D * D * D - d * d * d * d) / 64.0);
  const double Wpl = Given_Or(r.Number("Wpl_cm3"), (D * D * D - d * d * d) / 6.0);
  Set(record, kPvHeight, D);
  Set(record, kPvWidth, D);
  Set(record, kPvWebThickness, t);
  Set(record, kPvFlangeThickness, t);
  Set(record, kPvArea, Given_Or(r.Number("A_cm2"), A));
  Set(record, kPvCentroidFromTop, D / 2.0);
  Set(record, kPvCentroidFromRight, D / 2.0);
  for (int p : {kPvIy, kPvIz, kPvI1, kPvI2}) Set(record, p, I);
  for (int p : {kPvW1Lower, kPvW1Upper, kPvW2Left, kPvW2Right}) Set(record, p, I / (D / 2.0));
  for (int p : {kPvWplY, kPvWplY2, kPvWplZ}) Set(record, p, Wpl);
  Set(record, kPvIt, Given_Or(r.Number("It_cm4"), 2.0 * I));
  return true;
}

bool Fill_Box(const Row_Reader& r, const std::string& name, Profile_Record* record,
              std::string* error) {
  const double h = r.Length("h_mm"), b = r.Length("b_mm"), t = r.Length("t_mm");
  if (!Need(error, name, {h, b, t}, "h, b and t must be given")) return false;
  const double A = r.Number("A_cm2"), Iy = r.Number("Iy_cm4"), Iz = r.Number("Iz_cm4"),
               Wply = r.Number("Wply_cm3"), Wplz = r.Number("Wplz_cm3"), It = r.Number("It_cm4");
  for (double v : {A, Iy, Iz, Wply, Wplz, It}) {
    if (std::isnan(v)) return Fail(error, name, "A, Iy, Iz, Wply, Wplz and It must be given");
  }
  // Warping constant of a thin-walled single-cell rectangle of constant wall t over the centre
  // lines b', h' (warping function of the closed section, ω = ±b'h'(b' - h')/(4 (b' + h')) at
  // the corners): I_w = t b'² h'² (b' - h')² / (24 (b' + h')); 0 for a square.
  const double bc = b - t, hc = h - t;
  const double Iw = t * bc * bc * hc * hc * (bc - hc) * (bc - hc) / (24.0 * (bc + hc));
  Set(record, kPvHeight, h);
  Set(record, kPvWidth, b);
  Set(record, kPvWebThickness, t);
  Set(record, kPvFlangeThickness, t);
  Set(record, kPvArea, A);
  Set(record, kPvCentroidFromTop, h / 2.0);
  Set(record, kPvCentroidFromRight, b / 2.0);
  Set(record, kPvIy, Iy);
  Set(record, kPvIz, Iz);
  Set(record, kPvI1, Iy);
  Set(record, kPvW1Lower, Iy / (h / 2.0));
  Set(record, kPvW1Upper, Iy / (h / 2.0));
  Set(record, kPvWplY, Wply);
  Set(record, kPvWplY2, Wply);
  Set(record, kPvI2, Iz);
  Set(record, kPvW2Left, Iz / (b / 2.0));
  Set(record, kPvW2Right, Iz / (b / 2.0));
  Set(record, kPvWplZ, Wplz);
  Set(record, kPvIt, It);
  Set(record, kPvIw, Iw);
  // EN 10210-2 computes hot-finished hollow sections with the inner corner radius 1.0 t.
  Set(record, kPvRootRadius, t);
  return true;
}

}  // namespace

// --- tables ---------------------------------------------------------------------------------

int Read_Section_Table(const std::string& path, Section_Table* table, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = path + ": cannot be read";
    return 1;
  }
  size_t slash = path.find_last_of('/');
  table->file = slash == std::string::npos ? path : path.substr(slash + 1);
  table->columns.clear();
  table->rows.clear();
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::vector<std::string> cells;
    size_t start = 0;
    for (;;) {
      size_t comma = line.find(',', start);
      cells.push_back(line.substr(start, comma == std::string::npos ? std::string::npos
                                                                   : comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    if (table->columns.empty()) {
      table->columns = cells;
      continue;
    }
    if (cells.size() != table->columns.size()) {
      *error = path + ":" + std::to_string(number) + ": " + std::to_string(cells.size()) +
               " cells, the header has " + std::to_string(table->columns.size());
      return 1;
    }
    table->rows.push_back(cells);
  }
  if (table->columns.empty() || table->columns[0] != "name") {
    *error = path + ": the first column must be \"name\"";
    return 1;
  }
  return 0;
}

const Section_Layout* Find_Section_Layout(const std::string& file) {
  for (const Section_Layout& layout : kLayouts) {
    if (file == layout.file) return &layout;
  }
  return nullptr;
}

int Fill_Profile_Record(const Section_Table& table, size_t row, const Section_Layout& layout,
                        Profile_Record* record, std::string* error) {
  memset(record, 0, sizeof *record);
  const Row_Reader r(table, row);
  const std::string name = r.Text("name");
  bool valid = !name.empty() && name.size() <= static_cast<size_t>(kProfileNameLength);
  for (char ch : name) valid = valid && Is_Name_Character(ch);
  if (!valid) {
    if (error != nullptr) {
      *error = table.file + ": \"" + name + "\" is no database name (1 to 16 of A-Z 0-9 . /)";
    }
    return 1;
  }
  memset(record->name, ' ', sizeof record->name);
  memcpy(record->name, name.data(), name.size());
  memcpy(record->code, layout.code, kProfileCodeLength);
  bool ok = false;
  switch (layout.kind) {
    case kKindI:
    case kKindISloped: ok = Fill_I(r, layout, name, record, error); break;
    case kKindChannel:
    case kKindChannelSloped: ok = Fill_Channel(r, layout, name, record, error); break;
    case kKindAngleEqual:
    case kKindAngleUnequal: ok = Fill_Angle(r, layout, name, record, error); break;
    case kKindTube: ok = Fill_Tube(r, name, record, error); break;
    case kKindBox: ok = Fill_Box(r, name, record, error); break;
  }
  if (ok) {
    for (float v : record->values) {
      if (!std::isfinite(v)) {
        ok = Fail(error, name, "a value came out undefined");
        break;
      }
    }
  }
  if (ok) return 0;
  if (error != nullptr) *error = table.file + ": " + *error;
  return 1;
}

// --- plane section geometry -----------------------------------------------------------------

void Add_Rectangle(Area_Moments* m, double sign, double y0, double z0, double y1, double z1) {
  const double w = y1 - y0, hgt = z1 - z0;
  const double A = w * hgt;
  m->A += sign * A;
  m->Sy += sign * A * (y0 + y1) / 2.0;
  m->Sz += sign * A * (z0 + z1) / 2.0;
  m->Iyy += sign * hgt * (y1 * y1 * y1 - y0 * y0 * y0) / 3.0;
  m->Izz += sign * w * (z1 * z1 * z1 - z0 * z0 * z0) / 3.0;
  m->Iyz += sign * (y1 * y1 - y0 * y0) * (z1 * z1 - z0 * z0) / 4.0;
}

void Add_Spandrel(Area_Moments* m, double sign, double cy, double cz, double dy, double dz,
                  double r) {
  if (!(r > 0.0)) return;
  // y = cy + dy ξ r, z = cz + dz η r over the unit spandrel.
  const double A = kSpandrelArea * r * r;
  const double F = kSpandrelFirst * r * r * r;
  const double S = kSpandrelSecond * r * r * r * r;
  const double P = kSpandrelProduct * r * r * r * r;
  m->A += sign * A;
  m->Sy += sign * (A * cy + dy * F);
  m->Sz += sign * (A * cz + dz * F);
  m->Iyy += sign * (A * cy * cy + 2.0 * cy * dy * F + S);
  m->Izz += sign * (A * cz * cz + 2.0 * cz * dz * F + S);
  m->Iyz += sign * (A * cy * cz + cy * dz * F + cz * dy * F + dy * dz * P);
}

Central_Values Get_Central_Values(const Area_Moments& m) {
  Central_Values c;
  c.A = m.A;
  if (!(m.A > 0.0)) return c;
  c.yc = m.Sy / m.A;
  c.zc = m.Sz / m.A;
  c.Iy = m.Izz - m.A * c.zc * c.zc;
  c.Iz = m.Iyy - m.A * c.yc * c.yc;
  c.Iyz = m.Iyz - m.A * c.yc * c.zc;
  // Principal axes as the thin-walled section model takes them: axis 1 the one nearest to y.
  const double R = std::sqrt((c.Iy - c.Iz) * (c.Iy - c.Iz) + 4.0 * c.Iyz * c.Iyz);
  c.alpha = 0.5 * std::atan2(-2.0 * c.Iyz, c.Iy - c.Iz);
  c.I1 = (c.Iy + c.Iz + R) / 2.0;
  c.I2 = (c.Iy + c.Iz - R) / 2.0;
  if (c.alpha > kPi / 4.0 + 1e-12) {
    std::swap(c.I1, c.I2);
    c.alpha -= kPi / 2.0;
  } else if (c.alpha < -kPi / 4.0 - 1e-12) {
    std::swap(c.I1, c.I2);
    c.alpha += kPi / 2.0;
  }
  return c;
}

Principal_Moduli Get_Principal_Moduli(double yc, double zc, double alpha, double I1, double I2,
                                      const double* y, const double* z, int n) {
  double u_min = 0.0, u_max = 0.0, v_min = 0.0, v_max = 0.0;
  const double ca = std::cos(alpha), sa = std::sin(alpha);
  for (int i = 0; i < n; ++i) {
    const double dy = y[i] - yc, dz = z[i] - zc;
    const double u = dy * ca + dz * sa;   // along axis 1
    const double v = -dy * sa + dz * ca;  // across axis 1
    u_min = std::fmin(u_min, u);
    u_max = std::fmax(u_max, u);
    v_min = std::fmin(v_min, v);
    v_max = std::fmax(v_max, v);
  }
  auto modulus = [](double I, double distance) {
    return std::fabs(distance) > 1e-4 ? I / std::fabs(distance) : 0.0;
  };
  return {modulus(I1, v_min), modulus(I1, v_max), modulus(I2, u_min), modulus(I2, u_max)};
}

I_Section_Values Calc_I_Section_Values(double h, double b, double tw, double tf, double r) {
  I_Section_Values v{};
  // Flanges, web and the four root fillets, centred on (-b/2, -h/2) as in the record's frame.
  Area_Moments m;
  const double yw = -b / 2.0;
  Add_Rectangle(&m, 1.0, -b, -tf, 0.0, 0.0);
  Add_Rectangle(&m, 1.0, -b, -h, 0.0, -h + tf);
  Add_Rectangle(&m, 1.0, yw - tw / 2.0, -h + tf, yw + tw / 2.0, -tf);
  Add_Spandrel(&m, 1.0, yw - tw / 2.0, -tf, -1.0, -1.0, r);
  Add_Spandrel(&m, 1.0, yw + tw / 2.0, -tf, 1.0, -1.0, r);
  Add_Spandrel(&m, 1.0, yw - tw / 2.0, -h + tf, -1.0, 1.0, r);
  Add_Spandrel(&m, 1.0, yw + tw / 2.0, -h + tf, 1.0, 1.0, r);
  const Central_Values c = Get_Central_Values(m);
  v.A = c.A;
  v.Iy = c.Iy;
  v.Iz = c.Iz;
  // Plastic moduli of the rolled I section with its fillets (ArcelorMittal sales programme,
  // "Definition of the properties"):
  // W_pl,y = t_w h² / 4 + (b - t_w)(h - t_f) t_f + (4 - π) / 2 r² (h - 2 t_f) + (3π - 10) / 3 r³
  // W_pl,z = b² t_f / 2 + (h - 2 t_f) t_w² / 4 + r³ (10 / 3 - π) + (2 - π / 2) t_w r²
  v.Wply = tw * h * h / 4.0 + (b - tw) * (h - tf) * tf + (4.0 - kPi) / 2.0 * r * r * (h - 2.0 * tf) +
           (3.0 * kPi - 10.0) / 3.0 * r * r * r;
  v.Wplz = b * b * tf / 2.0 + (h - 2.0 * tf) * tw * tw / 4.0 + r * r * r * (10.0 / 3.0 - kPi) +
           (2.0 - kPi / 2.0) * tw * r * r;
  // Torsion constant with the fillet term (same source):
  // I_T = 2/3 (b - 0.63 t_f) t_f³ + 1/3 (h - 2 t_f) t_w³ + 2 (t_w / t_f)(0.145 + 0.1 r / t_f) D⁴,
  // D = ((r + t_w / 2)² + (r + t_f)² - r²) / (2 r + t_f).
  const double D = ((r + tw / 2.0) * (r + tw / 2.0) + (r + tf) * (r + tf) - r * r) / (2.0 * r + tf);
  v.It = 2.0 / 3.0 * (b - 0.63 * tf) * tf * tf * tf + (h - 2.0 * tf) * tw * tw * tw / 3.0 +
         2.0 * (tw / tf) * (0.145 + 0.1 * r / tf) * D * D * D * D;
  // Warping constant of a doubly symmetric I: I_w = I_z (h - t_f)² / 4.
  v.Iw = v.Iz * (h - tf) * (h - tf) / 4.0;
  return v;
}

Area_Moments Calc_Angle_Moments(double h, double b, double t, double r1, double r2) {
  Area_Moments m;
  Add_Rectangle(&m, 1.0, -t, -h, 0.0, 0.0);        // first leg, upright, its back at y = 0
  Add_Rectangle(&m, 1.0, -b, -t, -t, 0.0);         // second leg on top, its back at z = 0
  Add_Spandrel(&m, 1.0, -t, -t, -1.0, -1.0, r1);   // root fillet
  Add_Spandrel(&m, -1.0, -t, -h, 1.0, 1.0, r2);    // toe of the first leg
  Add_Spandrel(&m, -1.0, -b, -t, 1.0, 1.0, r2);    // toe of the second leg
  return m;
}

void Get_Angle_Outline(double h, double b, double t, double y[6], double z[6]) {
  const double py[6] = {0.0, 0.0, -t, -t, -b, -b};
  const double pz[6] = {0.0, -h, -h, -t, -t, 0.0};
  for (int i = 0; i < 6; ++i) {
    y[i] = py[i];
    z[i] = pz[i];
  }
}

void Add_Polygon(Area_Moments* m, double sign, const double* y, const double* z, int n) {
  // Green's theorem over the edges; the sign of the traced area gives the direction of travel.
  Area_Moments q;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const double c = y[i] * z[j] - y[j] * z[i];
    q.A += c / 2.0;
    q.Sy += (y[i] + y[j]) * c / 6.0;
    q.Sz += (z[i] + z[j]) * c / 6.0;
    q.Iyy += (y[i] * y[i] + y[i] * y[j] + y[j] * y[j]) * c / 12.0;
    q.Izz += (z[i] * z[i] + z[i] * z[j] + z[j] * z[j]) * c / 12.0;
    q.Iyz += (y[i] * z[j] + 2.0 * y[i] * z[i] + 2.0 * y[j] * z[j] + y[j] * z[i]) * c / 24.0;
  }
  const double s = q.A >= 0.0 ? sign : -sign;
  m->A += s * q.A;
  m->Sy += s * q.Sy;
  m->Sz += s * q.Sz;
  m->Iyy += s * q.Iyy;
  m->Izz += s * q.Izz;
  m->Iyz += s * q.Iyz;
}

Area_Moments Calc_Sloped_I_Moments(double h, double b, double tw, double tf, double r1, double r2) {
  // Flange thickness at the distance d from the web's axis: DIN 1025-1 slopes the inner face by
  // 14 % and gives tf at a quarter of b from the tip (d = b/4). The fillets are taken as those of
  // a right angle.
  constexpr double kSlope = 0.14;
  auto t = [&](double d) { return tf + kSlope * (b / 4.0 - d); };
  const double yw = -b / 2.0;
  Area_Moments m;
  const double web_y[4] = {yw - tw / 2.0, yw + tw / 2.0, yw + tw / 2.0, yw - tw / 2.0};
  const double web_z[4] = {-h, -h, 0.0, 0.0};
  Add_Polygon(&m, 1.0, web_y, web_z, 4);
  for (double side : {-1.0, 1.0}) {
    const double y0 = yw + side * tw / 2.0, y1 = yw + side * b / 2.0;
    const double t0 = t(tw / 2.0), t1 = t(b / 2.0);
    const double top_y[4] = {y0, y1, y1, y0}, top_z[4] = {0.0, 0.0, -t1, -t0};
    const double bottom_y[4] = {y0, y1, y1, y0}, bottom_z[4] = {-h, -h, -h + t1, -h + t0};
    Add_Polygon(&m, 1.0, top_y, top_z, 4);
    Add_Polygon(&m, 1.0, bottom_y, bottom_z, 4);
    Add_Spandrel(&m, 1.0, y0, -t0, side, -1.0, r1);
    Add_Spandrel(&m, 1.0, y0, -h + t0, side, 1.0, r1);
    Add_Spandrel(&m, -1.0, y1, -t1, -side, 1.0, r2);
    Add_Spandrel(&m, -1.0, y1, -h + t1, -side, -1.0, r2);
  }
  return m;
}

Area_Moments Calc_Channel_Moments(double h, double b, double tw, double tf, double r1, double r2,
                                  double slope) {
  // Flange thickness at the distance d from the web's back, tf at d = b/2. The fillets are taken
  // as those of a right angle.
  auto t = [&](double d) { return tf + slope * (b / 2.0 - d); };
  const double t0 = t(tw), t1 = t(b);
  Area_Moments m;
  Add_Rectangle(&m, 1.0, -tw, -h, 0.0, 0.0);  // web, its back at y = 0
  const double top_y[4] = {-tw, -b, -b, -tw}, top_z[4] = {0.0, 0.0, -t1, -t0};
  const double bottom_y[4] = {-tw, -b, -b, -tw}, bottom_z[4] = {-h, -h, -h + t1, -h + t0};
  Add_Polygon(&m, 1.0, top_y, top_z, 4);
  Add_Polygon(&m, 1.0, bottom_y, bottom_z, 4);
  Add_Spandrel(&m, 1.0, -tw, -t0, -1.0, -1.0, r1);  // root fillets
  Add_Spandrel(&m, 1.0, -tw, -h + t0, -1.0, 1.0, r1);
  if (slope > 0.0) {  // tips of sloped flanges
    Add_Spandrel(&m, -1.0, -b, -t1, 1.0, 1.0, r2);
    Add_Spandrel(&m, -1.0, -b, -h + t1, 1.0, -1.0, r2);
  }
  return m;
}

double Get_Channel_Flange_Slope(double h) { return h <= 30.0 + 1e-9 ? 0.08 : 0.05; }

double Calc_Angle_Gauge(double leg, double t, double r1) {
  // The bolt line in the middle of the flat part of the leg, between the end of the root
  // fillet (t + r1 from the back) and the toe, to whole mm. A stand-in for the gauge lines of
  // DIN 997, which the tables do not give yet (columns w1_mm, w2_mm, w3_mm take them).
  return std::round((t + r1 + leg) / 2.0);
}

// --- half sections ----------------------------------------------------------------------------

namespace {

// DIN 1025-1 slopes the inner face of the flanges by 14 %.
constexpr double kIFlangeSlope = 0.14;

// The half section's outline across its height: u is the height above the flange's outer face.
struct Half_I_Shape {
  double h, b, tw, tf, r1, r2, slope;
  // Flange thickness at the distance d from the web's axis (tf at a quarter of b from the tip).
  double T(double d) const { return tf + slope * (b / 4.0 - d); }
  double T0() const { return T(tw / 2.0); }  // at the web
  double T1() const { return T(b / 2.0); }   // at the tip
  // Width of the section at the height u, as the moments below build it.
  double Width(double u) const {
    double half = tw / 2.0;
    if (u <= T1()) {
      half = b / 2.0;
      if (r2 > 0.0 && u > T1() - r2) {  // the rounded tip
        const double v = r2 - (T1() - u);
        half -= r2 - std::sqrt(std::fmax(r2 * r2 - v * v, 0.0));
      }
    } else if (u < T0()) {
      half = std::fmax(b / 4.0 + (tf - u) / slope, tw / 2.0);
    }
    if (u > T0() && u < T0() + r1) {  // the root fillets
      const double v = r1 - (u - T0());
      half += r1 - std::sqrt(std::fmax(r1 * r1 - v * v, 0.0));
    }
    return 2.0 * half;
  }
  // The heights where the width is not smooth.
  std::vector<double> Breaks() const {
    std::vector<double> u = {0.0, T1() - r2, T1(), T0(), T0() + r1, h / 2.0};
    std::sort(u.begin(), u.end());
    return u;
  }
};

// ∫ w(u) f(u) du from a to b by Simpson's rule, the width smooth between a and b.
template <typename F>
double Simpson(const Half_I_Shape& s, double a, double b, F f) {
  if (!(b > a)) return 0.0;
  constexpr int kSteps = 2000;
  const double dx = (b - a) / kSteps;
  double sum = 0.0;
  for (int i = 0; i <= kSteps; ++i) {
    const double u = a + i * dx;
    const double weight = (i == 0 || i == kSteps) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
    sum += weight * s.Width(u) * f(u);
  }
  return sum * dx / 3.0;
}

// ∫ w(u) f(u) du from 0 to `top`, split at the breaks.
template <typename F>
double Integrate_Up_To(const Half_I_Shape& s, double top, F f) {
  const std::vector<double> u = s.Breaks();
  double sum = 0.0;
  for (size_t i = 0; i + 1 < u.size(); ++i) sum += Simpson(s, u[i], std::fmin(u[i + 1], top), f);
  return sum;
}

}  // namespace

bool Has_Half_Sections(const std::string& file) {
  return file == "i.csv" || file == "ipe.csv" || file == "hea.csv" || file == "heb.csv" ||
         file == "hem.csv";
}

Area_Moments Calc_Half_I_Moments(double h, double b, double tw, double tf, double r1, double r2,
                                 bool sloped) {
  // The lower half of the full section (as the full section's moments lay it out) lifted by
  // h/2: the flange from z = -h/2, the web up to the cut at z = 0.
  const double yw = -b / 2.0, zb = -h / 2.0;
  Area_Moments m;
  const Half_I_Shape s{h, b, tw, tf, r1, sloped ? r2 : 0.0, sloped ? kIFlangeSlope : 0.0};
  const double t0 = s.T0(), t1 = s.T1();
  Add_Rectangle(&m, 1.0, yw - tw / 2.0, zb, yw + tw / 2.0, 0.0);
  for (double side : {-1.0, 1.0}) {
    const double y0 = yw + side * tw / 2.0, y1 = yw + side * b / 2.0;
    const double fy[4] = {y0, y1, y1, y0}, fz[4] = {zb, zb, zb + t1, zb + t0};
    Add_Polygon(&m, 1.0, fy, fz, 4);
    Add_Spandrel(&m, 1.0, y0, zb + t0, side, 1.0, r1);
    if (sloped) Add_Spandrel(&m, -1.0, y1, zb + t1, -side, -1.0, r2);
  }
  return m;
}

double Calc_Half_I_Wply(double h, double b, double tw, double tf, double r1, double r2,
                        bool sloped) {
  const Half_I_Shape s{h, b, tw, tf, r1, sloped ? r2 : 0.0, sloped ? kIFlangeSlope : 0.0};
  auto one = [](double) { return 1.0; };
  const double A = Integrate_Up_To(s, h / 2.0, one);
  // the height of the axis that halves the area: Newton's steps on the area below it (whose
  // slope is the width there), kept inside a bracket that halves where a step would leave it
  double lo = 0.0, hi = h / 2.0, up = std::fmin(A / (2.0 * b), h / 4.0);
  for (int i = 0; i < 100; ++i) {
    const double f = Integrate_Up_To(s, up, one) - A / 2.0;
    if (std::fabs(f) <= 1e-13 * A) break;
    if (f < 0.0) lo = up;
    else hi = up;
    double next = up - f / s.Width(up);
    if (!(next > lo && next < hi)) next = (lo + hi) / 2.0;
    up = next;
  }
  // W_pl = ∫ |u - u_p| dA = A (u_c - u_p) + 2 ∫ below (u_p - u) dA
  const double first = Integrate_Up_To(s, h / 2.0, [](double u) { return u; });
  const double below = Integrate_Up_To(s, up, [up](double u) { return up - u; });
  return first - A * up + 2.0 * below;
}

int Fill_Half_I_Record(const Profile_Record& full, bool sloped, Profile_Record* half,
                       std::string* error) {
  std::string name(full.name, sizeof full.name);
  name.erase(name.find_last_not_of(' ') + 1);
  name = "1/2" + name;
  if (name.size() > static_cast<size_t>(kProfileNameLength)) {
    Fail(error, name, "the name is longer than 16 characters");
    return 1;
  }
  memset(half, 0, sizeof *half);
  memset(half->name, ' ', sizeof half->name);
  memcpy(half->name, name.data(), name.size());
  memcpy(half->code, "1/2T", kProfileCodeLength);
  const float* v = full.values;
  const double h = v[kPvHeight], b = v[kPvWidth], tw = v[kPvWebThickness],
               tf = v[kPvFlangeThickness], r1 = v[kPvRootRadius], r2 = v[kPvTipRadius];
  const Central_Values c = Get_Central_Values(Calc_Half_I_Moments(h, b, tw, tf, r1, r2, sloped));
  const double ht = h / 2.0, e = -c.zc;  // centroid below the stem tip
  Set(half, kPvHeight, ht);
  Set(half, kPvWidth, b);
  Set(half, kPvWebThickness, tw);
  Set(half, kPvFlangeThickness, tf);
  Set(half, kPvArea, c.A);
  Set(half, kPvCentroidFromTop, e);
  Set(half, kPvCentroidFromRight, b / 2.0);
  Set(half, kPvIy, c.Iy);
  Set(half, kPvIz, c.Iz);
  Set(half, kPvI1, c.Iy);
  Set(half, kPvW1Lower, c.Iy / (ht - e));  // the flange side
  Set(half, kPvW1Upper, c.Iy / e);         // the stem tip
  const double Wply = Calc_Half_I_Wply(h, b, tw, tf, r1, r2, sloped);
  Set(half, kPvWplY, Wply);
  Set(half, kPvWplY2, Wply);
  Set(half, kPvI2, c.Iz);
  Set(half, kPvW2Left, c.Iz / (b / 2.0));
  Set(half, kPvW2Right, c.Iz / (b / 2.0));
  Set(half, kPvWplZ, v[kPvWplZ] / 2.0);
  Set(half, kPvIt, v[kPvIt] / 2.0);
  Set(half, kPvIw, 0.0);
  Set(half, kPvRootRadius, r1);
  Set(half, kPvTipRadius, r2);
  Set(half, kPvWebDeduction, v[kPvWebDeduction]);
  Set(half, kPvGauge1, v[kPvGauge1]);
  for (float x : half->values) {
    if (!std::isfinite(x)) {
      Fail(error, name, "a value came out undefined");
      return 1;
    }
  }
  return 0;
}
