// Design check of the purlin splice: the reference cases of the typified moment splice and shear
// joint against values worked by hand from the rules (DIN 18800-1, the section values of the
// profile database), the choices of splice part and bolt distance, and every way the check
// refuses to compute.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "common/frame/frame_context.h"
#include "common/steel/profile_file.h"
#include "tests/support/temp_files.h"
#include "typcheck/splices/purlin_splice.h"
#include "tests/support/test_folder.h"

namespace {

// A record as the dialogs leave it, the steel of grade 5 (S235) or 7 (S355) with explicit
// values.
Nachweis_Record_21 Splice(int kind, int type, int purlin_size, int splice_part, int bolt_size,
                          int bolt_class, float clearance, int state, float fy, float load) {
  Nachweis_Record_21 r = kDefault_Nachweis_Record_21;
  Set_Geometry_21(&r, type, purlin_size, splice_part, kind, 1);
  r.material.mode = 0;
  const int grade = fy > 300 ? 7 : 5;
  r.material.main.grade = grade;
  r.material.entry1 = {grade, fy, 0, fy - 20, 210000, 81000, 0, ""};
  r.bolts = {};
  r.bolts.size = bolt_size;
  r.bolts.bolt_class = bolt_class;
  r.bolts.state = state;
  r.bolts.clearance = clearance;
  Set_Loads_21(&r.loads, 1.1f, load);
  EXPECT_EQ(Check_Record_21(&r), 0);
  return r;
}

// Runs the check with an error file; returns the status and the error lines.
int Check(Nachweis_Record_21* record, std::string* lines) {
  FILE* error_file = tmpfile();
  const int status = Nachweis_21(record, error_file, nullptr);
  *lines = Contents(error_file);
  fclose(error_file);
  return status;
}

// The values are stored in single precision.
void Expect_Near(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, 2e-6 * std::max(1.0, std::fabs(expected))) << what;
}

class Purlin_Splice_Check : public testing::Test {
 protected:
  void SetUp() override {
    setenv("ZORBWIN_QUIET", "1", 1);
    setenv("ZORBWIN_EVENTS", "/dev/null", 1);
    setenv("DATA", ZORB_BUILD_DIR "/data", 1);
  }
  void TearDown() override { setenv("DATA", ZORB_BUILD_DIR "/data", 1); }
};

// --- reference cases ----------------------------------------------------------------------------

// Moment splices; the values worked by hand from the rules with the database's section values
// (cm) and the bolt resistances of DIN 18800-1 (γ_M = 1.1).
struct Moment_Case {
  const char* name;
  int purlin_size, bolt_size, bolt_class;
  float clearance;
  int state;
  float fy;
  int type, splice_part;
  float M_d;
  const char* designation;
  const char* channel;
  double W_part;  // W_la,el of the plates or W_el,U of the channel, cm³
  double alpha, beta, S_y_Fl, V_PR, V_a, V_l, R, M_R_d, u, Z, a_required, a_chosen, length,
      bolt_length;
};
const Moment_Case kMomentCases[] = {
    {"PMFA 16E20 (IPE200, M16 4.6, Laschen, Typ A)", 5, 1, 0, 2.0f, 0, 240, 1, 0, 20.0f,
     "PMFA 16E20", "", 213.333333, 0.0851247659, 0.794999993, 92.6225557, 112.50104, 87.7361188,
     58.6472747, 58.6472747, 4239.27286, 0.471779021, 34.1021814, 341.021814, 350, 830, 80},
    {"PMUBH20E24 (IPE240, M20 10.9, U-Profile, Typ B)", 7, 2, 3, 2.0f, 0, 240, 2, 1, 30.0f,
     "PMUBH20E24", "U200", 191, 0.0643284443, 0.793333332, 155.22711, 149.2113, 314.159279,
     81.1636394, 81.1636394, 7076.36396, 0.423946537, 36.9623642, 327.606799, 350, 1130, 55},
    {"IPE300, M24 8.8, U-Profile, Typ C, S355", 9, 4, 2, 2.0f, 0, 360, 3, 1, 80.0f, "PMUCH24E30",
     "U240", 300, 0.043711285, 0.828666663, 259.328555, 312.705691, 394.812534, 167.301818,
     167.301818, 18231.2725, 0.438806453, 47.8177708, 239.088854, 250, 670, 60},
    {"IPE160, M20 8.8 GV, Laschen, Typ B", 3, 2, 2, 1.0f, 2, 240, 2, 0, 5.0f, "PMFBH20E16", "",
     112.666667, 0.119216369, 0.795000002, 51.8173939, 80.3297791, 274.175371, 65.4545474,
     65.4545474, 2370.81818, 0.210897657, 7.63888866, 39.0786598, 50, 530, 75},
    // M22 has no type designation; the check runs through all the same.
    {"IPE120, M22 4.6, Laschen, Typ A", 1, 3, 0, 2.0f, 0, 240, 1, 0, 3.0f, "nicht definiert", "",
     66.6666667, 0.182823297, 0.778333336, 25.5645461, 53.5569406, 165.8761, 42.0640003,
     42.0640003, 1155.63639, 0.259597225, 7.1319893, 71.319893, 100, 370, 80},
};

TEST_F(Purlin_Splice_Check, ReferenceCasesOfTheMomentSplice) {
  for (const Moment_Case& c : kMomentCases) {
    SCOPED_TRACE(c.name);
    Nachweis_Record_21 r = Splice(kMomentSplice_21, c.type, c.purlin_size, c.splice_part,
                                  c.bolt_size, c.bolt_class, c.clearance, c.state, c.fy, c.M_d);
    const Nachweis_Record_21 input = r;
    std::string lines;
    ASSERT_EQ(Check(&r, &lines), 0) << lines;
    EXPECT_EQ(lines, "");
    const Results_Part_21& out = r.results;
    EXPECT_STREQ(out.designation, c.designation);
    EXPECT_STREQ(out.purlin_name, kPurlinNames_21[c.purlin_size]);
    EXPECT_EQ(out.sketch_code, c.type == 1 ? 21 : c.type == 2 ? 121 : 221);
    if (c.splice_part == kWebPlates_21) {
      Expect_Near(out.W_la_el, c.W_part, "W_la,el");
      EXPECT_STREQ(out.channel_name, "");
    } else {
      Expect_Near(out.W_el_U, c.W_part, "W_el,U");
      EXPECT_STREQ(out.channel_name, c.channel);
    }
    Expect_Near(out.alpha, c.alpha, "alpha");
    Expect_Near(out.beta, c.beta, "beta");
    Expect_Near(out.S_y_Fl, c.S_y_Fl, "S_y,Fl");
    Expect_Near(out.V_PR, c.V_PR, "V_PR");
    Expect_Near(out.V_a_R_d, c.V_a, "V_a,R,d");
    Expect_Near(out.V_l_R_d, c.V_l, "V_l,R,d");
    Expect_Near(out.V_R_d, c.R, "R");
    Expect_Near(out.M_R_d, c.M_R_d, "M_R,d");
    Expect_Near(out.utilisation, c.u, "u");
    Expect_Near(out.Z, c.Z, "Z");
    Expect_Near(out.a_required, c.a_required, "erf a");
    EXPECT_FLOAT_EQ(out.a_chosen, c.a_chosen);
    EXPECT_FLOAT_EQ(out.plate_length, c.length);
    EXPECT_FLOAT_EQ(out.bolt_length, c.bolt_length);
    // the check leaves the input as it was
    EXPECT_EQ(memcmp(&input, &r, offsetof(Nachweis_Record_21, results)), 0);
  }
}

TEST_F(Purlin_Splice_Check, DistancesAndSectionValuesOfTheReferenceSplice) {
  // PMFA 16E20: IPE200 (h 200, b 100, t 8.5, s 5.6, r 12 mm), plates 160 x 25 (4.0 h_l²/6 =
  // 170.7 cm³ < W_el = 194.3 cm³), M16: ü = 30 mm, e = 50 mm.
  Nachweis_Record_21 r = Splice(0, 1, 5, 0, 1, 0, 2.0f, 0, 240, 20.0f);
  std::string lines;
  ASSERT_EQ(Check(&r, &lines), 0);
  const Results_Part_21& out = r.results;
  EXPECT_FLOAT_EQ(out.h, 200.0f);
  EXPECT_FLOAT_EQ(out.b, 100.0f);
  EXPECT_FLOAT_EQ(out.t, 8.5f);
  EXPECT_FLOAT_EQ(out.s, 5.6f);
  EXPECT_FLOAT_EQ(out.r, 12.0f);
  EXPECT_FLOAT_EQ(out.W_el, 194.3f);
  EXPECT_FLOAT_EQ(out.I_y, 1943.0f);
  EXPECT_FLOAT_EQ(out.c, 20.5f);
  EXPECT_FLOAT_EQ(out.h_l, 160.0f);
  EXPECT_FLOAT_EQ(out.t_l, 25.0f);
  EXPECT_FLOAT_EQ(out.e_1, 80.0f);  // h_l / 2
  EXPECT_FLOAT_EQ(out.e_2, 30.0f);
  EXPECT_FLOAT_EQ(out.e_3, 70.0f);  // 2 e_2 + 10 mm
  EXPECT_FLOAT_EQ(out.s_min, 5.6f);  // the web is thinner than the two plates
  EXPECT_FLOAT_EQ(out.overhang, 30.0f);
  EXPECT_FLOAT_EQ(out.e, 50.0f);

  // Layout B with M20 (T_a = 7 cm < 2 e_2 + 1 = 8 cm): the bearing check uses e_3 = 7 cm, the
  // stored third distance stays 2 e_2 + 1; layout C sets the bolts 2.5 cm in.
  r = Splice(0, 2, 7, 1, 2, 3, 2.0f, 0, 240, 30.0f);
  ASSERT_EQ(Check(&r, &lines), 0);
  EXPECT_FLOAT_EQ(r.results.e_3, 80.0f);
  EXPECT_FLOAT_EQ(r.results.e, 70.0f);
  EXPECT_FLOAT_EQ(r.results.e_1, 100.0f);  // U200: h / 2
  r = Splice(0, 3, 7, 1, 2, 3, 2.0f, 0, 240, 30.0f);
  ASSERT_EQ(Check(&r, &lines), 0);
  EXPECT_FLOAT_EQ(r.results.e_1, 75.0f);
  EXPECT_STREQ(r.results.designation, "PMUCH20E24");
}

// Shear joints: two web plates 8 mm, the bearing thickness is the purlin web up to 1.6 cm.
struct Shear_Case {
  const char* name;
  int purlin_size, bolt_size, bolt_class;
  float clearance;
  int state;
  float fy;
  int type;
  float V_d;
  double s_min, V_a, V_l, R, V_R_d, u;
};
const Shear_Case kShearCases[] = {
    {"PQLEA (IPE160, M16 4.6, Typ A)", 3, 1, 0, 2.0f, 0, 240, 1, 15.0f, 5, 87.7361188, 32.0969701,
     32.0969701, 20.2717706, 0.739945232},
    // Layout B, M20 in a 2.2 cm hole, t = 0.41 cm: the case with the 5.0 cm pitch across the
    // force governs (DIN 18800-1 El. 805, Tab. 4). e1 = 3.0 cm: r = 1.3636, full α_l
    // 1.1 r - 0.3 = 1.2, reduced 0.73 r - 0.2 = 0.7955. Across: e2 = 3.0 cm (1.3636 d_h),
    // e3 = 5.0 cm (2.2727 d_h, half of it 1.1364 d_h, below 1.2: the line extended):
    // α_l = 0.7955 + 0.4045 (1.1364 - 1.2) / 0.3 = 0.7096; V_l = 0.41 · 2.0 · 0.7096 · 24 / 1.1
    // = 12.696 kN; V_R,d = 12.696 / √(0.25 + 0.25 · 1.4²) = 14.759 kN; u = 10 / 14.759 = 0.6776.
    // (The case with 7.0 cm across: e2 governs, α_l = 1.0161, 18.18 kN.)
    {"PQLEB (IPE100, M20 5.6, Typ B)", 0, 2, 1, 2.0f, 0, 240, 2, 10.0f, 4.09999996, 171.359607,
     12.6961382, 12.6961382, 14.7589609, 0.677554474},
};

TEST_F(Purlin_Splice_Check, ReferenceCasesOfTheShearJoint) {
  for (const Shear_Case& c : kShearCases) {
    SCOPED_TRACE(c.name);
    Nachweis_Record_21 r = Splice(kShearJoint_21, c.type, c.purlin_size, kChannels_21,
                                  c.bolt_size, c.bolt_class, c.clearance, c.state, c.fy, c.V_d);
    std::string lines;
    ASSERT_EQ(Check(&r, &lines), 0) << lines;
    const Results_Part_21& out = r.results;
    EXPECT_STREQ(out.designation, c.type == 1 ? "PQLEA" : "PQLEB");
    EXPECT_EQ(out.sketch_code, c.type == 1 ? 321 : 421);
    Expect_Near(out.s_min, c.s_min, "s_min");
    Expect_Near(out.V_a_R_d, c.V_a, "V_a,R,d");
    Expect_Near(out.V_l_R_d, c.V_l, "V_l,R,d");
    Expect_Near(out.R, c.R, "R");
    Expect_Near(out.V_R_d, c.V_R_d, "V_R,d");
    Expect_Near(out.utilisation, c.u, "u");
    // the joint's plates whatever the splice-part field says; no channel is chosen
    EXPECT_FLOAT_EQ(out.h_l, c.type == 1 ? 70.0f : 110.0f);
    EXPECT_FLOAT_EQ(out.t_l, 8.0f);
    EXPECT_STREQ(out.channel_name, "");
    EXPECT_FLOAT_EQ(out.e_1, c.type == 1 ? 35.0f : 30.0f);
    EXPECT_FLOAT_EQ(out.e_3, c.type == 1 ? 60.0f : 70.0f);  // layout B: the 7.0 cm pitch
  }

  // No shear: u = 0 and the check runs through.
  Nachweis_Record_21 r = Splice(1, 1, 3, 0, 1, 0, 2.0f, 0, 240, 0.0f);
  std::string lines;
  EXPECT_EQ(Check(&r, &lines), 0);
  EXPECT_FLOAT_EQ(r.results.utilisation, 0.0f);
}

TEST_F(Purlin_Splice_Check, WebPlateThicknessAndChannelFollowThePurlin) {
  // 2.0 cm while 4.0 h_l²/6 >= W_el, else 2.5 cm; the first channel with 2 W_el,U > W_el.
  struct Case {
    int purlin_size;
    float t_l;
    const char* channel;
  } const cases[] = {
      {0, 20, "U80"},  {1, 20, "U80"},  {2, 20, "U100"}, {3, 20, "U120"}, {4, 20, "U140"},
      {5, 25, "U160"}, {6, 25, "U180"}, {7, 25, "U200"}, {8, 25, "U220"}, {9, 25, "U240"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(kPurlinNames_21[c.purlin_size]);
    std::string lines;
    Nachweis_Record_21 r = Splice(0, 1, c.purlin_size, 0, 1, 0, 2.0f, 0, 240, 1.0f);
    ASSERT_EQ(Check(&r, &lines), 0) << lines;
    EXPECT_FLOAT_EQ(r.results.t_l, c.t_l);
    EXPECT_GE(r.results.W_la_el, r.results.W_el);
    r = Splice(0, 1, c.purlin_size, 1, 1, 0, 2.0f, 0, 240, 1.0f);
    ASSERT_EQ(Check(&r, &lines), 0) << lines;
    EXPECT_STREQ(r.results.channel_name, c.channel);
    EXPECT_GT(2.0f * r.results.W_el_U, r.results.W_el);
  }
}

TEST_F(Purlin_Splice_Check, BoltDistanceInFiftyMillimetreSteps) {
  // Layout A: W = Z = 100 M_d / R, a = 50 (⌊W + 5⌋ div 5) mm. R from a first run.
  Nachweis_Record_21 r = Splice(0, 1, 5, 0, 1, 0, 2.0f, 0, 240, 1.0f);
  std::string lines;
  ASSERT_EQ(Check(&r, &lines), 0);
  const double R = r.results.V_R_d;
  struct Case {
    double W;  // cm
    float a;   // mm
  } const cases[] = {{0.2, 50}, {4.99, 50}, {5.001, 100}, {7.3, 100}, {9.99, 100}, {10.01, 150},
                     {34.1, 350}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.W);
    r.loads.load = static_cast<float>(c.W * R / 100.0);
    ASSERT_EQ(Check(&r, &lines), 0);
    EXPECT_NEAR(r.results.a_required, 10.0 * c.W, 1e-3);
    EXPECT_FLOAT_EQ(r.results.a_chosen, c.a);
    EXPECT_FLOAT_EQ(r.results.plate_length, 4 * 30 + 2 * c.a + 10);
  }
}

TEST_F(Purlin_Splice_Check, SmallAndNegativeMomentsInEveryLayout) {
  // Layout B's bolt-group formula has no root for small moments (Z² + 7 Z e_1 < 7 e_1²): any
  // distance suffices, so the smallest step is chosen; M_d = 0 likewise. The sign of M_d does
  // not matter: the splice is symmetric.
  for (int type = 1; type <= 3; ++type) {
    for (float M_d : {0.0f, 0.5f, -0.5f, -20.0f}) {
      SCOPED_TRACE(testing::Message() << "Typ " << type << ", M_d = " << M_d);
      Nachweis_Record_21 r = Splice(0, type, 5, 0, 1, 0, 2.0f, 0, 240, M_d);
      std::string lines;
      ASSERT_EQ(Check(&r, &lines), 0) << lines;
      const Results_Part_21& out = r.results;
      EXPECT_TRUE(std::isfinite(out.a_required));
      EXPECT_GE(out.a_required, 0.0f);
      EXPECT_GE(out.utilisation, 0.0f);
      if (std::fabs(M_d) < 1.0f) {
        EXPECT_FLOAT_EQ(out.a_chosen, 50.0f);
      }
      Nachweis_Record_21 positive = Splice(0, type, 5, 0, 1, 0, 2.0f, 0, 240, std::fabs(M_d));
      ASSERT_EQ(Check(&positive, &lines), 0);
      EXPECT_EQ(memcmp(&positive.results, &out, sizeof out), 0);
    }
  }
}

// --- errors -------------------------------------------------------------------------------------

TEST_F(Purlin_Splice_Check, ErrorLinesStopTheCheck) {
  struct Case {
    const char* name;
    Nachweis_Record_21 record;
    const char* lines;
    const char* designation;
    float utilisation;  // < 0: only compared as > 1
  };
  auto with = [](Nachweis_Record_21 r, void (*change)(Nachweis_Record_21*)) {
    change(&r);
    return r;
  };
  const Nachweis_Record_21 moment = Splice(0, 1, 5, 0, 1, 0, 2.0f, 0, 240, 20.0f);
  const Nachweis_Record_21 shear = Splice(1, 1, 3, 0, 1, 0, 2.0f, 0, 240, 15.0f);
  const Case cases[] = {
      {"M30", Splice(0, 1, 5, 0, 6, 0, 2.0f, 0, 240, 20.0f),
       " Schraubendurchmesser nicht zugelassen\n", "nicht definiert", 999},
      {"moment above the elastic moment", with(moment, [](Nachweis_Record_21* r) { r->loads.load = 50; }),
       " vorh. Md > M elasisch\n", "nicht definiert", -1},
      {"shear above the joint", with(shear, [](Nachweis_Record_21* r) { r->loads.load = 30; }),
       " Querkraft Vd > zul. Q der Verbindung\n", "PQLEA", -1},
      {"shear above the joint, M12", Splice(1, 2, 3, 0, 0, 0, 2.0f, 0, 240, 300.0f),
       " Querkraft Vd > zul. Q der Verbindung\n", "nicht definiert", -1},
      // a new component: no steel, no layout
      {"built-in defaults", with(kDefault_Nachweis_Record_21, [](Nachweis_Record_21* r) { Check_Record_21(r); }),
       " Streckgrenze <= 0; Stahlsorte wählen!\n"
       " Ausführungstyp nicht gewählt; Typ A oder B wählen!\n",
       "nicht definiert", 999},
      {"moment splice, layout 4", with(moment, [](Nachweis_Record_21* r) { r->geometry.type = 4; }),
       " Ausführungstyp nicht gewählt; Typ A, B oder C wählen!\n", "nicht definiert", 999},
      {"moment splice, layout 0", with(moment, [](Nachweis_Record_21* r) { r->geometry.type = 0; }),
       " Ausführungstyp nicht gewählt; Typ A, B oder C wählen!\n", "nicht definiert", 999},
      {"shear joint, layout C", with(shear, [](Nachweis_Record_21* r) { r->geometry.type = 3; }),
       " Ausführungstyp nicht gewählt; Typ A oder B wählen!\n", "nicht definiert", 999},
      {"purlin size 10", with(moment, [](Nachweis_Record_21* r) { r->geometry.purlin_size = 10; }),
       " Pfettenprofil nicht gewählt; Profil wählen!\n", "nicht definiert", 999},
      {"purlin size -1", with(shear, [](Nachweis_Record_21* r) { r->geometry.purlin_size = -1; }),
       " Pfettenprofil nicht gewählt; Profil wählen!\n", "nicht definiert", 999},
      {"zero gamma", with(moment, [](Nachweis_Record_21* r) { r->loads.gamma_M = 0; }),
       " Teilsicherheitsbeiwert gammaM <= 0\n", "nicht definiert", 999},
      {"negative gamma", with(shear, [](Nachweis_Record_21* r) { r->loads.gamma_M = -1.1f; }),
       " Teilsicherheitsbeiwert gammaM <= 0\n", "nicht definiert", 999},
      {"zero yield strength", with(moment, [](Nachweis_Record_21* r) { r->material.entry1.fy = 0; }),
       " Streckgrenze <= 0; Stahlsorte wählen!\n", "nicht definiert", 999},
      {"bolts not derived", with(moment, [](Nachweis_Record_21* r) { r->bolts.fubk = 0; }),
       " Schraubendaten ungültig; Schrauben wählen!\n", "nicht definiert", 999},
      {"bolt size 8", with(moment, [](Nachweis_Record_21* r) { r->bolts.size = 8; }),
       " Schraubendaten ungültig; Schrauben wählen!\n", "nicht definiert", 999},
      {"load not a number", with(moment, [](Nachweis_Record_21* r) { r->loads.load = NAN; }),
       " Belastung ist keine Zahl\n", "nicht definiert", 999},
      {"everything at once", with(moment, [](Nachweis_Record_21* r) {
         r->material.entry1.fy = NAN; r->loads.gamma_M = INFINITY; r->bolts.size = 7;
         r->loads.load = INFINITY; r->geometry.type = -3; r->geometry.purlin_size = 1000000; }),
       " Streckgrenze <= 0; Stahlsorte wählen!\n Teilsicherheitsbeiwert gammaM <= 0\n"
       " Belastung ist keine Zahl\n"
       " Ausführungstyp nicht gewählt; Typ A, B oder C wählen!\n"
       " Pfettenprofil nicht gewählt; Profil wählen!\n Schraubendurchmesser nicht zugelassen\n",
       "nicht definiert", 999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Nachweis_Record_21 r = c.record;
    std::string lines;
    EXPECT_EQ(Check(&r, &lines), 1);
    EXPECT_EQ(lines, c.lines);
    EXPECT_STREQ(r.results.designation, c.designation);
    if (c.utilisation > 0) EXPECT_FLOAT_EQ(r.results.utilisation, c.utilisation);
    else EXPECT_GT(r.results.utilisation, 1.0f);
    // without an error file the check stops just the same
    Nachweis_Record_21 again = c.record;
    EXPECT_EQ(Nachweis_21(&again, nullptr, nullptr), 1);
  }
}

TEST_F(Purlin_Splice_Check, TracingIsSwitchedOffAndEveryRunStartsClean) {
  g_frame.trace = 1;
  Nachweis_Record_21 r = Splice(0, 2, 7, 1, 2, 3, 2.0f, 0, 240, 30.0f);
  std::string lines;
  ASSERT_EQ(Check(&r, &lines), 0);
  EXPECT_EQ(g_frame.trace, 0);
  EXPECT_STREQ(r.results.channel_name, "U200");

  // The same record with web plates: nothing of the channel run is left.
  r.geometry.splice_part = kWebPlates_21;
  ASSERT_EQ(Check(&r, &lines), 0);
  EXPECT_STREQ(r.results.channel_name, "");
  EXPECT_FLOAT_EQ(r.results.W_el_U, 0.0f);
  EXPECT_STREQ(r.results.designation, "PMFBH20E24");

  // A run that stops early leaves no result of the one before; the sketch follows the layout.
  r.loads.gamma_M = 0;
  EXPECT_EQ(Check(&r, &lines), 1);
  EXPECT_FLOAT_EQ(r.results.a_chosen, 0.0f);
  EXPECT_EQ(r.results.sketch_code, 0);
  r.loads.gamma_M = 1.1f;
  r.loads.load = 99;
  EXPECT_EQ(Check(&r, &lines), 1);
  EXPECT_EQ(r.results.sketch_code, 121);
  EXPECT_FLOAT_EQ(r.results.a_chosen, 0.0f);
}

TEST_F(Purlin_Splice_Check, EveryRecordTheReaderAcceptsIsComputedOrRefused) {
  // Bytes of the saved example changed one at a time: whatever the reader takes, the check
  // either runs through with 0 <= u <= 1 or stops with its error lines, never with a value that
  // is not a number.
  FILE* saved_file = fopen(ZORB_SOURCE_DIR "/tests/fixtures/input_files/typcheck_21.INP", "rb");
  ASSERT_NE(saved_file, nullptr);
  const std::string saved = Contents(saved_file);
  fclose(saved_file);
  int computed = 0;
  for (size_t i = 0; i < saved.size(); ++i) {
    for (char c : {'0', '1', '3', '9', '-', '.'}) {
      std::string changed = saved;
      changed[i] = c;
      Nachweis_Record_21 r = kDefault_Nachweis_Record_21;
      FILE* file = File_With(changed);
      const int read = Read_Record_21(file, &r);
      fclose(file);
      if (read != 0) continue;
      SCOPED_TRACE(changed);
      std::string lines;
      const int status = Check(&r, &lines);
      EXPECT_FALSE(std::isnan(r.results.utilisation));
      if (status == 0) {
        ++computed;
        EXPECT_GE(r.results.utilisation, 0.0f);
        EXPECT_LE(r.results.utilisation, 1.0f);
        EXPECT_EQ(lines, "");
      } else {
        EXPECT_EQ(status, 1);
        EXPECT_NE(lines, "");
      }
    }
  }
  EXPECT_GT(computed, 0);
}

// --- a profile database of our own -------------------------------------------------------------

struct Section {
  const char* name;
  float h, b, s, t, I_y, W_el, r;
};

// Purlins and channels with the database's values (cm).
const Section kIPE200 = {"IPE200", 20, 10, 0.56f, 0.85f, 1943, 194.3f, 1.2f};
const Section kIPE160 = {"IPE160", 16, 8.2f, 0.5f, 0.74f, 869.3f, 108.66f, 0.9f};

// A database in a folder of its own, pointed at by DATA.
class Purlin_Splice_Own_Database : public Purlin_Splice_Check {
 protected:
  void Use(std::vector<Section> sections) {
    const std::string folder = Fresh_Test_Folder("purlin_splice_profiles");
    std::vector<Profile_Record> records;
    for (const Section& s : sections) {
      Profile_Record record{};
      memset(record.name, ' ', sizeof record.name);
      memcpy(record.name, s.name, strlen(s.name));
      record.values[kPvHeight] = s.h;
      record.values[kPvWidth] = s.b;
      record.values[kPvWebThickness] = s.s;
      record.values[kPvFlangeThickness] = s.t;
      record.values[kPvI1] = s.I_y;
      record.values[kPvW1Lower] = s.W_el;
      record.values[kPvRootRadius] = s.r;
      memcpy(record.code, s.name[0] == 'U' ? "U  U" : "IPED", 4);
      records.push_back(record);
    }
    std::sort(records.begin(), records.end(), [](const Profile_Record& a, const Profile_Record& b) {
      return memcmp(a.name, b.name, sizeof a.name) < 0;
    });
    FILE* file = fopen((folder + "/PROFIL").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    fwrite(records.data(), sizeof(Profile_Record), records.size(), file);
    fclose(file);
    setenv("DATA", folder.c_str(), 1);
  }

  // The ten channels of the series, each with W_el,U = w.
  static std::vector<Section> Channels(float w) {
    std::vector<Section> channels;
    for (const char* name : kChannelNames_21) channels.push_back({name, 16, 6.5f, 0.75f, 1.05f, 925, w, 1.05f});
    return channels;
  }
};

TEST_F(Purlin_Splice_Own_Database, NoChannelOfTheSeriesSuffices) {
  // Every channel, U270 included, has 2 W_el,U <= W_el of the purlin: the check does not go on
  // with the last one it read.
  std::vector<Section> sections = Channels(97.0f);  // 2 W = 194.0 < W_el = 194.3
  sections.push_back(kIPE200);
  Use(sections);
  Nachweis_Record_21 r = Splice(0, 1, 5, 1, 1, 0, 2.0f, 0, 240, 20.0f);
  std::string lines;
  EXPECT_EQ(Check(&r, &lines), 1);
  EXPECT_EQ(lines, " Kein U-Profil der Reihe reicht aus: 2 Wel,U <= Wel der Pfette\n");
  EXPECT_STREQ(r.results.designation, "nicht definiert");
  EXPECT_FLOAT_EQ(r.results.utilisation, 999.0f);
  EXPECT_FLOAT_EQ(r.results.a_chosen, 0.0f);
  EXPECT_FLOAT_EQ(r.results.V_R_d, 0.0f);

  // A little more and the first channel is taken.
  sections = Channels(97.2f);
  sections.push_back(kIPE200);
  Use(sections);
  EXPECT_EQ(Check(&r, &lines), 0) << lines;
  EXPECT_STREQ(r.results.channel_name, "U80");
}

TEST_F(Purlin_Splice_Own_Database, SectionsMissingOrUnusable) {
  std::string lines;
  // The real series has no U270: reaching it is "U-Profil nicht bekannt".
  std::vector<Section> sections = Channels(50);
  sections.pop_back();
  sections.push_back(kIPE200);
  Use(sections);
  Nachweis_Record_21 r = Splice(0, 1, 5, 1, 1, 0, 2.0f, 0, 240, 20.0f);
  EXPECT_EQ(Check(&r, &lines), 1);
  EXPECT_EQ(lines, " U-Profil nicht bekannt\n");
  EXPECT_STREQ(r.results.channel_name, "U270");

  // The purlin is not in the file; or no database at all, which is named as such.
  Use(Channels(200));
  EXPECT_EQ(Check(&r, &lines), 1);
  EXPECT_EQ(lines, " Profil nicht bekannt\n");
  unsetenv("DATA");
  EXPECT_EQ(Check(&r, &lines), 1);
  EXPECT_EQ(lines, " Profildatei PROFIL kann nicht gelesen werden\n");

  // Values the rules divide by, or a web without height between the fillets.
  struct Case {
    const char* name;
    Section purlin;
  } const purlins[] = {
      {"I_y 0", {"IPE200", 20, 10, 0.56f, 0.85f, 0, 194.3f, 1.2f}},
      {"W_el 0", {"IPE200", 20, 10, 0.56f, 0.85f, 1943, 0, 1.2f}},
      {"web 0", {"IPE200", 20, 10, 0, 0.85f, 1943, 194.3f, 1.2f}},
      {"height 0", {"IPE200", 0, 10, 0.56f, 0.85f, 1943, 194.3f, 1.2f}},
      {"flange -1", {"IPE200", 20, 10, 0.56f, -1, 1943, 194.3f, 1.2f}},
      {"radius -1", {"IPE200", 20, 10, 0.56f, 0.85f, 1943, 194.3f, -1}},
      {"flanges fill the height", {"IPE200", 4, 10, 0.56f, 0.85f, 1943, 194.3f, 1.2f}},
      {"not a number", {"IPE200", 20, NAN, 0.56f, 0.85f, 1943, 194.3f, 1.2f}},
  };
  for (const Case& c : purlins) {
    SCOPED_TRACE(c.name);
    sections = Channels(200);
    sections.push_back(c.purlin);
    Use(sections);
    for (int kind : {0, 1}) {
      r = Splice(kind, 1, 5, 1, 1, 0, 2.0f, 0, 240, 1.0f);
      EXPECT_EQ(Check(&r, &lines), 1);
      EXPECT_EQ(lines, " Querschnittswerte des Pfettenprofils ungültig\n");
      EXPECT_FLOAT_EQ(r.results.utilisation, 999.0f);
    }
  }

  // A channel without web thickness cannot take bearing.
  sections = Channels(200);
  sections[0].s = 0;
  sections.push_back(kIPE200);
  Use(sections);
  r = Splice(0, 1, 5, 1, 1, 0, 2.0f, 0, 240, 1.0f);
  EXPECT_EQ(Check(&r, &lines), 1);
  EXPECT_EQ(lines, " Querschnittswerte des U-Profils ungültig\n");
}

TEST_F(Purlin_Splice_Own_Database, WebPlatesWeakerThanThePurlin) {
  // IPE160: h_l = 13 cm, 2.5 cm plates give 5.0 h_l²/6 = 140.8 cm³; a purlin of W_el = 150 cm³
  // is not spliced by them.
  Section strong = kIPE160;
  strong.W_el = 150;
  Use({strong});
  Nachweis_Record_21 r = Splice(0, 1, 3, 0, 1, 0, 2.0f, 0, 240, 1.0f);
  std::string lines;
  EXPECT_EQ(Check(&r, &lines), 1);
  EXPECT_EQ(lines, " Steglaschen 25 mm reichen nicht aus: Wla,el < Wel der Pfette\n");
  EXPECT_FLOAT_EQ(r.results.t_l, 25.0f);
  // at W_el = 140.8 cm³ they are
  strong.W_el = 140.8f;
  Use({strong});
  EXPECT_EQ(Check(&r, &lines), 0) << lines;
}

TEST_F(Purlin_Splice_Own_Database, ShearJointBearsOnAtMostSixteenMillimetres) {
  struct Case {
    float s;      // web, cm
    float s_min;  // mm
  } const cases[] = {{2.0f, 16.0f}, {1.6f, 16.0f}, {1.2f, 12.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    Section thick = kIPE160;
    thick.s = c.s;
    Use({thick});
    Nachweis_Record_21 r = Splice(1, 1, 3, 0, 1, 0, 2.0f, 0, 240, 1.0f);
    std::string lines;
    ASSERT_EQ(Check(&r, &lines), 0) << lines;
    EXPECT_FLOAT_EQ(r.results.s_min, c.s_min);
  }
}

}  // namespace
