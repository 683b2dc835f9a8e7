// Node-and-line models of the section kinds: rolled sections from the profile database and
// the typified kinds, checked against closed forms of thin-walled theory and the database.
#include "typcheck/thinwall/solver/section_kinds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace thinwall;

namespace {

DWQB_Stress_Coefficients g_coefficients;
Imported_Section_Store g_flat;

class SectionKinds : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("DATA", ZORB_BUILD_DIR "/data", 1);
    error_file_ = tmpfile();
    std::memset(&g_flat, 0, sizeof g_flat);
  }
  void TearDown() override { fclose(error_file_); }

  // Runs the section analysis; the section's name afterwards in name_.
  int Run(const char* name, int kind, const float p[10] = nullptr) {
    static const float kNone[10] = {};
    snprintf(name_, sizeof name_, "%s", name);
    thick_ = 0;
    return Calc_DWQB_Section(name_, kind, p != nullptr ? p : kNone, &g_coefficients, &g_flat,
                             &thick_, error_file_);
  }
  std::string Errors() {
    std::string s;
    rewind(error_file_);
    for (int c; (c = fgetc(error_file_)) != EOF;) s += static_cast<char>(c);
    return s;
  }
  static void Database_Values(const char* name, float v[kProfileValueCount]) {
    char n[kProfileNameLength + 1], code[5];
    snprintf(n, sizeof n, "%s", name);
    Read_Profile_Values(n, v, code);
    ASSERT_NE(code[0], 'E') << name;
  }

  FILE* error_file_ = nullptr;
  char name_[kProfileNameLength + 1] = {};
  int thick_ = 0;
};

const DWQB_Results& R() { return g_dwqb.results; }

TEST(SectionKindNames, ShapeIsChosenByTheName) {
  const struct { const char* name; DWQB_Shape shape; } cases[] = {
      {"IPE300", kShape_I},          {"HD210X210X100", kShape_I}, {"HEA200", kShape_I},
      {"DIL30", kShape_I},           {"W310X97", kShape_I},       {"S200", kShape_I},
      {"M100X100X19.3", kShape_I},   {"U200", kShape_Channel},    {"C150X51X12.2", kShape_Channel},
      {"L100X10", kShape_Angle},     {"Z160", kShape_Z},          {"1/2IPB300", kShape_T},
      {"TB100", kShape_T},           {"T80", kShape_T},           {"MSH100X100X5.0", kShape_Rectangular_Hollow},
      {"M-Querschnitt  ", kShape_Rectangular_Hollow},             {"R101.6X5.0", kShape_Circular_Hollow},
      {"Q22", kShape_Q22},           {"Q23", kShape_Q23},         {"Q24", kShape_Q24},
      {"Q31", kShape_Q31},           {"X100", kShape_None},       {"", kShape_None}};
  for (const auto& c : cases) EXPECT_EQ(Shape_Of_Section_Name(c.name), c.shape) << c.name;
}

TEST(SectionKindNames, TypifiedKindsGetTheirNamesAndOthersAreUntouched) {
  const float p[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const struct { int kind; const char* name; float w[8]; } cases[] = {
      {1, "I-Querschnitt  ", {1, 2, 7, 6}},      {6, "Z-Querschnitt  ", {1, -3, 7, 6}},
      {7, "R-Querschnitt  ", {1, 2, 6, 6}},      {8, "Q31", {3, 1, 5, 3, 1, 4, 4}},
      {9, "Q23", {3, 6, 7, 8, 2, 5, 8, 1}},      {10, "Q24", {-10, 5, 6, 7, 2, 4, 6, 1}},
      {11, "Q22", {1, 6, 5, 7, 2, 3}}};
  for (const auto& c : cases) {
    float w[kProfileValueCount] = {};
    char name[kProfileNameLength + 1] = "old";
    EXPECT_EQ(Fill_Typified_Section(c.kind, w, p, name), 0);
    EXPECT_STREQ(name, c.name);
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(w[i], c.w[i]) << "kind " << c.kind << " w" << i;
  }
  for (int kind : {0, 12, 99, -1}) {
    float w[kProfileValueCount] = {42};
    char name[kProfileNameLength + 1] = "old";
    Fill_Typified_Section(kind, w, p, name);
    EXPECT_STREQ(name, "old");
    EXPECT_EQ(w[0], 42.0f);
  }
}

// IPE300 from the database: the six-node model of centre lines; its values follow the closed
// forms of that model exactly and the database's (with root radii) within a few percent.
TEST_F(SectionKinds, RolledIPE300FromTheDatabase) {
  ASSERT_EQ(Run("IPE300", 0), 0) << Errors();
  float v[kProfileValueCount];
  Database_Values("IPE300", v);
  EXPECT_EQ(g_flat.node_count, 6);
  EXPECT_EQ(g_flat.line_count, 5);
  const double h = v[0], b = v[1], s = v[2], t = v[3], hs = h - t;
  EXPECT_NEAR(R().A, 2 * b * t + hs * s, 1e-3);
  EXPECT_NEAR(R().Im, 2 * b * t * hs * hs / 4 + s * hs * hs * hs / 12, 1e-2);
  EXPECT_NEAR(R().A, 53.8, 0.03 * 53.8);
  EXPECT_NEAR(R().A, v[kPvArea], 0.03 * v[kPvArea]);
  EXPECT_NEAR(R().I_eta, v[kPvIy], 0.04 * v[kPvIy]);
  EXPECT_NEAR(R().I_eta, 8356, 0.04 * 8356);
  EXPECT_NEAR(R().I_zeta, v[kPvIz], 0.04 * v[kPvIz]);
  EXPECT_NEAR(R().ez, -hs / 2, 1e-4);  // doubly symmetric: shear centre = centroid
  EXPECT_NEAR(R().zm, R().ez, 1e-6);
  EXPECT_EQ(thick_, 0);
}

// U200: channel, shear centre outside the web at e = 3 b'^2 t / (6 b' t + h' s).
TEST_F(SectionKinds, RolledChannelShearCentre) {
  ASSERT_EQ(Run("U200", 0), 0) << Errors();
  float v[kProfileValueCount];
  Database_Values("U200", v);
  EXPECT_EQ(g_flat.node_count, 4);
  EXPECT_EQ(g_flat.line_count, 3);
  const double h = v[0], bf = v[1] - v[2] / 2, s = v[2], t = v[3], hs = h - t;
  EXPECT_NEAR(R().A, 2 * bf * t + hs * s, 1e-3);
  EXPECT_NEAR(R().ym, 3 * bf * bf * t / (6 * bf * t + hs * s), 1e-3);
  EXPECT_NEAR(R().I_eta, v[kPvIy], 0.05 * v[kPvIy]);
}

// Angle: a fourth value of 0 takes the third for both legs; L100X10 against the database.
TEST_F(SectionKinds, AngleLegsAndDatabase) {
  const float p[10] = {12, 8, 0, 0, 0, 0, 1.0f};  // h = 12, b = 8, t (p5) = 0, s (p6) = 1
  ASSERT_EQ(Run("", 5, p), 0) << Errors();
  EXPECT_STREQ(name_, "L-Querschnitt  ");
  ASSERT_EQ(g_flat.line_count, 2);
  EXPECT_FLOAT_EQ(g_flat.t[0], 1.0f);
  EXPECT_FLOAT_EQ(g_flat.t[1], 1.0f);
  EXPECT_NEAR(R().A, (12 - 0.5) + (8 - 0.5), 1e-4);
  // an angle's shear centre is the corner of its legs' centre lines
  EXPECT_NEAR(R().ym, 0, 1e-6);
  EXPECT_NEAR(R().zm, 0, 1e-6);

  ASSERT_EQ(Run("L100X10", 0), 0) << Errors();
  float v[kProfileValueCount];
  Database_Values("L100X10", v);
  EXPECT_NEAR(R().A, v[kPvArea], 0.03 * v[kPvArea]);
  EXPECT_NEAR(R().I_eta, v[kPvI1], 0.05 * v[kPvI1]);
  EXPECT_NEAR(R().I_zeta, v[kPvI2], 0.08 * v[kPvI2]);
}

// Rectangular hollow section (typified kind 2 and a rolled MSH): one cell, Bredt's formula.
TEST_F(SectionKinds, BoxByBredt) {
  const float p[10] = {40, 30, 0, 0, 0, 0.5f, 0.8f};  // h, b, t (p5) top/bottom, s (p6) webs
  ASSERT_EQ(Run("", 2, p), 0) << Errors();
  EXPECT_STREQ(name_, "M-Querschnitt  ");
  EXPECT_EQ(g_dwqb.number_of_cells, 1);
  const double a = 30 - 0.8, hc = 40 - 0.5;
  const double bredt = 4 * (a * hc) * (a * hc) / (2 * a / 0.5 + 2 * hc / 0.8);
  EXPECT_NEAR(R().It, bredt, 0.01 * bredt);
  EXPECT_NEAR(R().A, 2 * a * 0.5 + 2 * hc * 0.8, 1e-3);

  ASSERT_EQ(Run("MSH100X100X5.0", 0), 0) << Errors();
  float v[kProfileValueCount];
  Database_Values("MSH100X100X5.0", v);
  EXPECT_NEAR(R().A, v[kPvArea], 0.05 * v[kPvArea]);
  EXPECT_NEAR(R().I_eta, v[kPvIy], 0.05 * v[kPvIy]);
  EXPECT_NEAR(R().It, v[kPvIt], 0.08 * v[kPvIt]);
}

// Circular hollow section: a 16-sided cell; typified kind 7 and a rolled tube.
TEST_F(SectionKinds, TubeByClosedForms) {
  const float p[10] = {20, 0, 0, 0, 0, 1.0f};  // d, t (p5)
  ASSERT_EQ(Run("", 7, p), 0) << Errors();
  EXPECT_STREQ(name_, "R-Querschnitt  ");
  EXPECT_EQ(g_flat.node_count, 16);
  EXPECT_EQ(g_flat.line_count, 16);
  EXPECT_EQ(g_dwqb.number_of_cells, 1);
  // the regular 16-gon of the model: sides L at the apothem c, enclosed area 8 r^2 sin(pi/8)
  const double r = 9.5, L = 2 * r * std::sin(M_PI / 16), c = r * std::cos(M_PI / 16);
  const double I = 16 * L * (c * c + L * L / 12) / 2, Am = 8 * r * r * std::sin(M_PI / 8);
  const double It = 4 * Am * Am / (16 * L) + 16 * L / 3;  // Bredt + open walls (t = 1)
  EXPECT_NEAR(R().A, 16 * L, 1e-4);
  EXPECT_NEAR(R().I_eta, I, 1e-4 * I);
  EXPECT_NEAR(R().I_zeta, I, 1e-4 * I);
  EXPECT_NEAR(R().It, It, 1e-3 * It);
  // and within the polygon's accuracy of the round tube
  EXPECT_NEAR(R().I_eta, M_PI * r * r * r, 0.04 * M_PI * r * r * r);
  EXPECT_NEAR(R().ey, 0, 1e-6);
  EXPECT_NEAR(R().ez, 0, 1e-6);

  ASSERT_EQ(Run("R101.6X5.0", 0), 0) << Errors();
  float v[kProfileValueCount];
  Database_Values("R101.6X5.0", v);
  EXPECT_NEAR(R().A, v[kPvArea], 0.02 * v[kPvArea]);
  EXPECT_NEAR(R().I_eta, v[kPvIy], 0.04 * v[kPvIy]);  // the 16-gon is about 3 % low
}

// Welded I with unequal flanges ("Q22"): area, centroid and I about the centroid.
TEST_F(SectionKinds, WeldedIWithUnequalFlanges) {
  // p0 = h, p1 = bo, p2 = bu, p4 = tu, p5 = to, p6 = s
  const float p[10] = {60, 30, 20, 0, 2.0f, 1.5f, 1.0f};
  ASSERT_EQ(Run("", 11, p), 0) << Errors();
  EXPECT_STREQ(name_, "Q22");
  EXPECT_EQ(g_dwqb.number_of_cells, 0);
  const double zo = -(60 - 0.75), zu = -1.0, hw = zu - zo;
  const double Ao = 30 * 1.5, Au = 20 * 2.0, Aw = hw * 1.0, A = Ao + Au + Aw;
  const double ez = (Ao * zo + Au * zu + Aw * (zo + zu) / 2) / A;
  const double I = Ao * (zo - ez) * (zo - ez) + Au * (zu - ez) * (zu - ez) +
                   Aw * ((zo + zu) / 2 - ez) * ((zo + zu) / 2 - ez) + hw * hw * hw / 12;
  EXPECT_NEAR(R().A, A, 1e-3);
  EXPECT_NEAR(R().ez, ez, 1e-4);
  EXPECT_NEAR(R().Im, I, 1e-3 * I);
  EXPECT_NEAR(R().ey, 0, 1e-9);
}

// Welded box with projecting plates ("Q31"): one cell between the webs, Bredt's formula.
TEST_F(SectionKinds, WeldedBoxQ31) {
  // p0 = t (both plates), p1 = s (one web), p2 = b, p3 = h, p4 = web from plate edge
  const float p[10] = {2.0f, 1.0f, 40, 60, 5};
  ASSERT_EQ(Run("", 8, p), 0) << Errors();
  EXPECT_STREQ(name_, "Q31");
  EXPECT_EQ(g_dwqb.number_of_cells, 1);
  const double a = 40 - 2 * 5, hc = 58;
  const double bredt = 4 * (a * hc) * (a * hc) / (2 * a / 2.0 + 2 * hc / 1.0);
  EXPECT_NEAR(R().It, bredt, 0.02 * bredt);
  EXPECT_NEAR(R().A, 2 * 40 * 2.0 + 2 * hc * 1.0, 1e-3);
}

// Cells of the other welded kinds: Q24 one (webs, top plate, intermediate plate), Q23 none.
TEST_F(SectionKinds, CellsOfQ24AndQ23) {
  // Q24: p0 = h, p1 = b, p2 = s, p3 = to, p4 = tu, p5 = web from plate edge, p6 = web foot
  const float q24[10] = {60, 40, 1.0f, 2.0f, 2.0f, 5, 3};
  ASSERT_EQ(Run("", 10, q24), 0) << Errors();
  EXPECT_STREQ(name_, "Q24");
  EXPECT_EQ(g_flat.node_count, 10);
  EXPECT_EQ(g_dwqb.number_of_cells, 1);
  // Q23: p0 = h, p1 = b, p2 = bu, p3 = s, p4 = to, p5 = tu, p6 = web from top plate edge,
  // p7 = web from bottom flange edge
  const float q23[10] = {60, 40, 15, 1.0f, 2.0f, 2.0f, 5, 7.5f};
  ASSERT_EQ(Run("", 9, q23), 0) << Errors();
  EXPECT_STREQ(name_, "Q23");
  EXPECT_EQ(g_flat.node_count, 11);
  EXPECT_EQ(g_dwqb.number_of_cells, 0);
}

// Typified I, T, Z and channel kinds: closed-form areas of their centre-line models.
TEST_F(SectionKinds, TypifiedOpenKinds) {
  const float p[10] = {30, 20, 0, 0, 0, 1.5f, 1.0f};  // h, b, t (p5), s (p6)
  const struct { int kind; int nodes; double area; } cases[] = {
      {1, 6, 2 * 20 * 1.5 + 28.5}, {3, 4, 2 * 19.5 * 1.5 + 28.5},
      {4, 4, 20 * 1.5 + 29.25},    {6, 4, 2 * 19.5 * 1.5 + 28.5}};  // Z: b = 2 p1 - s
  for (const auto& c : cases) {
    ASSERT_EQ(Run("", c.kind, p), 0) << c.kind << Errors();
    EXPECT_EQ(g_flat.node_count, c.nodes) << c.kind;
    EXPECT_NEAR(R().A, c.area, 1e-3) << c.kind;
  }
}

TEST_F(SectionKinds, ThickWallsSetTheFlag) {
  const float p[10] = {60, 40, 0, 0, 0, 4.5f, 2.0f};
  ASSERT_EQ(Run("", 1, p), 0) << Errors();
  EXPECT_EQ(thick_, 1);
}

// Names the database does not hold: "Profil nicht bekannt", then the model fails.
TEST_F(SectionKinds, UnknownProfileFails) {
  EXPECT_EQ(Run("XYZ100", 0), 1);
  std::string e = Errors();
  EXPECT_NE(e.find("Profil nicht bekannt"), std::string::npos) << e;
  EXPECT_NE(e.find("Es sind keine Knoten oder Linien definiert"), std::string::npos) << e;
  EXPECT_EQ(g_flat.node_count, 0);

  rewind(error_file_);
  EXPECT_EQ(Run("IPE999", 0), 1);
  EXPECT_NE(Errors().find("Profil nicht bekannt"), std::string::npos);
  EXPECT_STREQ(name_, "IPE999");  // the record's name is left as it was
}

TEST_F(SectionKinds, ImportedArraysAndBadKinds) {
  // kind 99: the caller's nodes and lines, here a flat plate 10 x 1 cm
  g_flat.node_count = 2;
  g_flat.y[0] = -5; g_flat.y[1] = 5;
  g_flat.line_count = 1;
  g_flat.start_node[0] = 0; g_flat.end_node[0] = 1; g_flat.t[0] = 1;
  snprintf(name_, sizeof name_, "Import");
  const float p[10] = {};
  ASSERT_EQ(Calc_DWQB_Section(name_, 99, p, &g_coefficients, &g_flat, &thick_, error_file_), 0)
      << Errors();
  EXPECT_NEAR(R().A, 10, 1e-6);

  g_flat.end_node[0] = 7;  // no such node
  EXPECT_EQ(Calc_DWQB_Section(name_, 99, p, &g_coefficients, &g_flat, &thick_, error_file_), 1);
  g_flat.line_count = -1;
  EXPECT_EQ(Calc_DWQB_Section(name_, 99, p, &g_coefficients, &g_flat, &thick_, error_file_), 1);
  EXPECT_EQ(Calc_DWQB_Section(name_, 100, p, &g_coefficients, &g_flat, &thick_, error_file_), 1);
  EXPECT_EQ(Calc_DWQB_Section(name_, -1, p, &g_coefficients, &g_flat, &thick_, error_file_), 1);
}

}  // namespace

namespace {

// Rolled I sections of several families against their database areas and I_y; a flange
// thicker than 4 cm (HD260X299, t = 5.5 cm) sets the thick-plate flag for a rolled section.
TEST_F(SectionKinds, RolledISectionsAgainstTheDatabase) {
  const struct { const char* name; int thick; } cases[] = {
      {"IPE300", 0}, {"HE200A", 0}, {"HE1000B", 0}, {"HD260X299", 1}};
  for (const auto& c : cases) {
    ASSERT_EQ(Run(c.name, 0), 0) << c.name << Errors();
    float v[kProfileValueCount];
    Database_Values(c.name, v);
    EXPECT_EQ(g_flat.node_count, 6) << c.name;
    EXPECT_NEAR(R().A, v[kPvArea], 0.06 * v[kPvArea]) << c.name;
    EXPECT_NEAR(R().I_eta, v[kPvIy], 0.06 * v[kPvIy]) << c.name;
    EXPECT_EQ(thick_, c.thick) << c.name;
  }
}

}  // namespace
