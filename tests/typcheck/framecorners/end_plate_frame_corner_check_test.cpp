// Design check of the end-plate frame corner: the input lines, the corner forces handed to the
// end-plate design, the shear buckling coefficient, the web thickness loop, the doubler plate,
// the diagonal stiffener and the warnings after the end plate.
//
// The two end-plate designs are replaced by weak stand-ins defined here, so that the stages of
// the check are tested on their own: a stand-in records its call and returns what the test
// asks for.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/frame/frame_context.h"
#include "common/steel/buckling.h"
#include "common/steel/fillet_weld.h"
#include "tests/support/temp_files.h"
#include "tests/typcheck/framecorners/end_plate_corner_records.h"
#include "typcheck/framecorners/end_plate_frame_corner.h"
#include "typcheck/framecorners/end_plate_frame_corner_designs.h"
#include "typcheck/framecorners/end_plate_frame_corner_state.h"

namespace {

struct Design_Call {
  int calls = 0;
  int kind = -1;        // connection kind of the design called
  int trace = -1;       // trace switch at the call
  double t_K = -1.0;    // thickness handed in, cm
  double F[kForceCount_13] = {};
  float rafter_values[kProfileValueCount] = {};
  double r_s = 0.0;
  int result = 0;       // what the stand-in returns
  double t_K_out = -1;  // thickness the stand-in leaves (below 0: unchanged)
};
Design_Call g_design;

int Record_Call(int kind, double* t_K, const double* F) {
  ++g_design.calls;
  g_design.kind = kind;
  g_design.trace = g_frame.trace;
  g_design.t_K = *t_K;
  for (int k = 0; k < kForceCount_13; ++k) g_design.F[k] = F[k];
  if (g_design.t_K_out >= 0.0) *t_K = g_design.t_K_out;
  g_frame.trace = 0;  // the end-plate designs switch the trace off
  return g_design.result;
}

}  // namespace

__attribute__((weak)) int Design_End_Plate_Typified_13(Nachweis_Record_13*, double* t_K, double,
                                                       double, double, double,
                                                       const double F[kForceCount_13], FILE*,
                                                       FILE*, int, int) {
  return Record_Call(kConnectionTypified_13, t_K, F);
}

__attribute__((weak)) int Design_End_Plate_General_13(
    Nachweis_Record_13*, const float rafter_values[kProfileValueCount], double* t_K, double,
    double, double, double, double r_s, const double F[kForceCount_13], FILE*, FILE*, int, int) {
  std::memcpy(g_design.rafter_values, rafter_values, sizeof g_design.rafter_values);
  g_design.r_s = r_s;
  return Record_Call(kConnectionGeneral_13, t_K, F);
}

namespace {

constexpr Material_Entry kS235 = {5, 240, 0, 215, 210000, 81000, 0, "S235 (St37)"};

struct Run_Result {
  int status = 0;
  std::string errors;
  std::string trace;
};

class End_Plate_Corner_Check : public testing::Test {
 protected:
  void SetUp() override {
    setenv("ZORBWIN_QUIET", "1", 1);
    setenv("ZORBWIN_EVENTS", "/dev/null", 1);
    snprintf(g_frame.data_folder, sizeof g_frame.data_folder, "%s/data", ZORB_BUILD_DIR);
    g_design = Design_Call{};
  }
  void TearDown() override { g_frame.data_folder[0] = '\0'; }

  static Run_Result Run(Nachweis_Record_13* record, bool with_trace = false) {
    FILE* error_file = tmpfile();
    FILE* trace_file = with_trace ? tmpfile() : nullptr;
    Run_Result result;
    result.status = Nachweis_13(record, error_file, trace_file);
    result.errors = Contents(error_file);
    fclose(error_file);
    if (trace_file != nullptr) {
      result.trace = Contents(trace_file);
      fclose(trace_file);
    }
    return result;
  }
};

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

// A corner of welded sections without haunch or slope, S235, M20 10.9: column 300 x t1 with a
// web b3s x t3s, rafter 300 x 20 with a web b3r x 10 (mm); a 20 mm end plate, general bolt
// pattern. Only the rafter moment of the min case (kNm) is loaded, so that the panel force is
// |Nrm| = |M| / hm.
Nachweis_Record_13 Welded_Corner(float b3s, float t3s, float b3r, float M, float t1s = 20.0f) {
  Nachweis_Record_13 r = Welded_Corner_Geometry(b3s, t3s, b3r, t1s);
  Loads_Part_13& l = r.loads;
  l.rafter_M[0] = M;
  EXPECT_EQ(Check_Record_13(&r), 0);
  return r;
}

// --- input -------------------------------------------------------------------------------------

TEST_F(End_Plate_Corner_Check, InputLinesStopTheCheckWithStatusOne) {
  struct Case {
    const char* what;
    void (*change)(Nachweis_Record_13*);
    std::string line;
  };
  const Case cases[] = {
      {"bolts 5.6", [](Nachweis_Record_13* r) { r->bolts.bolt_class = 1; },
       "Es sind nur HV-Schrauben zugelassen !"},
      {"gamma_M 0", [](Nachweis_Record_13* r) { r->loads.gamma_M = 0.0f; },
       "Der Materialsicherheitsbeiwert \xC0M = 0.00 ist unzul\x84ssig !"},
      {"haunch without length",
       [](Nachweis_Record_13* r) { r->geometry.haunch_height = 240.0f; },
       "Voute: L\x84nge/H\x94he = 0.00 mm/240.00 mm unzul\x84ssig !"},
      // The guards of this check: no strength of zero, no modulus that breaks the plate
      // stiffness, no negative haunch.
      {"column strength 0", [](Nachweis_Record_13* r) { r->material.entry2.fy = 0.0f; },
       "Streckgrenze St\x81tze <= 0; Stahlsorte w\x84hlen!"},
      {"end plate strength 0",
       [](Nachweis_Record_13* r) { r->material.entry3.fy_thick = 0.0f; },
       "Streckgrenze Stirnplatte <= 0; Stahlsorte w\x84hlen!"},
      {"rafter shear modulus 0", [](Nachweis_Record_13* r) { r->material.entry1.G = 0.0f; },
       "E-Modul oder Schubmodul Riegel ung\x81ltig; Stahlsorte w\x84hlen!"},
      {"negative haunch",
       [](Nachweis_Record_13* r) {
         r->geometry.haunch_height = -500.0f;
         r->geometry.haunch_length = 300.0f;
       },
       "Voute: L\x84nge/H\x94he = 300.00 mm/-500.00 mm unzul\x84ssig !"},
      {"load not a number", [](Nachweis_Record_13* r) { r->loads.rafter_V[1] = NAN; },
       "Belastung: Eingabewert ist keine Zahl !"},
      {"column flange without room for ribs",
       [](Nachweis_Record_13* r) { r->geometry.column_b1 = 30.0f; },
       "St\x81tzenflansch zu schmal f\x81r die Rippen: (b1 - t3)/2 <= r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_13 r = Welded_Corner(380, 10, 380, -50);
    c.change(&r);
    const Run_Result run = Run(&r);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Has(run.errors, " " + c.line + "\n")) << run.errors;
    EXPECT_EQ(g_design.calls, 0) << "nothing is computed after an input line";
  }
}

TEST_F(End_Plate_Corner_Check, WeldedPlatesOfZeroGiveOneLineEachColumnFirst) {
  Nachweis_Record_13 r = Welded_Corner(380, 10, 380, -50);
  r.geometry.column_t1 = 0.0f;
  r.geometry.rafter_b3 = 0.0f;
  const Run_Result run = Run(&r);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, " St\x81tze: Dicke  t1 = 0.00 mm unzul\x84ssig !\n"
                        " Riegel: Breite b3 = 0.00 mm unzul\x84ssig !\n");
  EXPECT_EQ(g_design.calls, 0);
}

TEST_F(End_Plate_Corner_Check, HighStrengthBoltsPassAndTheFactorGetsItsDefault) {
  struct Case {
    int bolt_class;
    float factor, stored;
  };
  const Case cases[] = {{2, 0.0f, 1.0f}, {3, 0.009f, 1.0f}, {3, 0.5f, 0.5f}};
  for (const Case& c : cases) {
    Nachweis_Record_13 r = Welded_Corner(380, 10, 380, -50);
    r.bolts.bolt_class = c.bolt_class;
    r.geometry.elastic_limit_factor = c.factor;
    ASSERT_EQ(Derive_Bolt_Part(&r.bolts), 0);
    EXPECT_EQ(Run(&r).status, 0);
    EXPECT_FLOAT_EQ(r.geometry.elastic_limit_factor, c.stored);
  }
}

TEST_F(End_Plate_Corner_Check, TypifiedConnectionComputesWithoutSlope) {
  Nachweis_Record_13 r = Welded_Corner(380, 10, 380, -50);
  r.geometry.connection_kind = kConnectionTypified_13;
  r.geometry.rafter_slope = 5.0f;
  r.loads.rafter_N[0] = -40.0f;
  r.loads.rafter_V[0] = 30.0f;
  EXPECT_EQ(Run(&r).status, 0);
  EXPECT_EQ(g_design.kind, kConnectionTypified_13);
  EXPECT_FLOAT_EQ(r.geometry.rafter_slope, 0.0f);
  // no slope: Nro = Mr / hm - N / 2, with Mr = M + Q bm / 2
  const double Mr = -5000.0 + 30.0 * 40.0 / 2.0;
  EXPECT_NEAR(r.results.corner.flange_force_top, std::fabs(Mr / 40.0 + 20.0), 1e-3);
  // a typified connection has no haunch in effect: no rafter-rib welds, no rib ratio
  EXPECT_FLOAT_EQ(r.results.corner.haunch_force_max, 0.0f);
  EXPECT_FLOAT_EQ(r.results.corner.rafter_rib_weld_a[0], 0.0f);
  EXPECT_FLOAT_EQ(r.results.corner.rafter_rib_ratio, 0.0f);
}

// --- corner forces and the end-plate design -----------------------------------------------------

TEST_F(End_Plate_Corner_Check, ForcesAtTheColumnFaceGoToTheEndPlateDesign) {
  // bm = hm = 40 cm, b3s / 2 + t1s = 21 cm; A_f / A = 60 / (120 + 38) = 0.37975
  Nachweis_Record_13 r = Welded_Corner(380, 10, 380, -120);
  r.loads.rafter_N[0] = -30.0f;
  r.loads.rafter_V[0] = 50.0f;
  r.loads.rafter_M[1] = 80.0f;
  r.loads.rafter_N[1] = 10.0f;
  r.loads.rafter_V[1] = -20.0f;
  g_frame.trace = 0;
  EXPECT_EQ(Run(&r).status, 0);
  ASSERT_EQ(g_design.calls, 1);
  EXPECT_EQ(g_design.kind, kConnectionGeneral_13);
  EXPECT_EQ(g_design.trace, 1) << "the check switches the trace on for its run";
  EXPECT_DOUBLE_EQ(g_design.t_K, 2.0);
  const double Mrd1 = -12000.0 + 50.0 * 21.0;
  const double Mrd2 = 8000.0 - 20.0 * 21.0;
  const double share = 60.0 / 158.0;
  const double expected[kForceCount_13] = {Mrd1, 50.0, Mrd1 / 40.0 - 15.0, -15.0 - Mrd1 / 40.0,
                                           Mrd2, 20.0, Mrd2 / 40.0 + 5.0,  5.0 - Mrd2 / 40.0,
                                           -30.0 * share, 10.0 * share};
  for (int k = 0; k < kForceCount_13; ++k) {
    EXPECT_NEAR(g_design.F[k], expected[k], 1e-6) << "F[" << k << "]";
    EXPECT_NEAR(NT13_Forces[k], expected[k], 1e-6) << "F[" << k << "]";
  }
  EXPECT_EQ(r.results.corner.min_case_tension, 0);
  EXPECT_EQ(r.results.corner.max_case_tension, 0);
  // welded rafter: h = hm + t1r, A = hm t3r + 2 b1r t1r, W_pl = W_el, r = 1 cm
  EXPECT_NEAR(g_design.rafter_values[kPvHeight], 42.0, 1e-4);
  EXPECT_NEAR(g_design.rafter_values[kPvArea], 40.0 * 1.0 + 2.0 * 30.0 * 2.0, 1e-3);
  const double I_y = 2.0 * 30.0 * 8.0 / 12.0 + 1.0 * 38.0 * 38.0 * 38.0 / 12.0 +
                     30.0 * 2.0 * 1600.0 / 2.0;
  EXPECT_NEAR(g_design.rafter_values[kPvI1], I_y, 0.05);
  EXPECT_NEAR(g_design.rafter_values[kPvW1Lower], I_y / 21.0, 0.01);
  EXPECT_FLOAT_EQ(g_design.rafter_values[kPvWplY], g_design.rafter_values[kPvW1Lower]);
  EXPECT_NEAR(g_design.rafter_values[kPvRootRadius], 1.0, 1e-6);
  EXPECT_NEAR(g_design.r_s, 1.0, 1e-9);
}

TEST_F(End_Plate_Corner_Check, AFailedEndPlateDesignEndsTheCheckWithItsResult) {
  Nachweis_Record_13 r = Welded_Corner(380, 10, 380, -50);
  g_design.result = 7;
  r.results.corner.web_weld_a = -1.0f;
  EXPECT_EQ(Run(&r).status, 7);
  EXPECT_FLOAT_EQ(r.results.corner.web_weld_a, -1.0f) << "nothing after the end plate";
  EXPECT_GT(r.results.corner.k_tau, 0.0f) << "the panel results stay";
}

TEST_F(End_Plate_Corner_Check, ColumnFlangeThinnerThanHalfThePlateIsFlagged) {
  Nachweis_Record_13 r = Welded_Corner(380, 10, 380, -50, 14.0f);
  r.geometry.end_plate_thickness = 0.0f;  // designed: the stand-in settles on 30 mm
  g_design.t_K_out = 3.0;
  EXPECT_EQ(Run(&r).status, 0);
  EXPECT_EQ(NT13_Warnings.flange_too_thin, 1);
  EXPECT_FLOAT_EQ(r.geometry.end_plate_thickness, 30.0f);
  EXPECT_EQ(r.results.corner.plate_thick, 0);

  Nachweis_Record_13 thick = Welded_Corner(380, 10, 380, -50, 14.0f);
  g_design.t_K_out = 2.8;
  EXPECT_EQ(Run(&thick).status, 0);
  EXPECT_EQ(NT13_Warnings.flange_too_thin, 0) << "cleared at the start of every run";
}

TEST_F(End_Plate_Corner_Check, TraceBlocksGoToTheTraceFile) {
  Nachweis_Record_13 r = Welded_Corner(380, 10, 380, -60);
  const Run_Result run = Run(&r, true);
  EXPECT_EQ(run.trace.rfind(" Stiel: Qtyp = 2 (2)\n ===============\n"
                            "   b1s = 30.00, t1s = 2.00, b3s = 38.00, t3s = 1.00 ==> hFs = 40.00\n",
                            0),
            0u)
      << run.trace;
  EXPECT_TRUE(Has(run.trace, "                  Nrm = max(|Nro|, |Nru|) = -150.00\n"));
  EXPECT_TRUE(Has(run.trace, "   Schubspannung: dm = t3s = 1.00 ==> tau = abs(Nrm / (dm * bm)) "
                             "= 3.75\n \n"));
  EXPECT_TRUE(Has(run.trace, "     Fd1 = Mrd1 / hm + Nrd / 2 = -150.00\n"));
}

TEST_F(End_Plate_Corner_Check, RolledSectionsMustBeKnownIAndHShapes) {
  struct Case {
    const char *column, *rafter;
    const char* line;  // nullptr: the check runs through
  };
  const Case cases[] = {
      {"HE300A", "IPE400", nullptr},
      {"HE999X", "HE300A", " Das St\x81tzenprofil \"HE999X          \" ist nicht bekannt !\n"},
      {"U200", "HE300A", " Das St\x81tzenprofil \"U200            \" ist nicht zugelassen !\n"},
      {"HE300A", "U200", " Das Riegelprofil \"U200            \" ist nicht zugelassen !\n"},
      {"HE300A", "NOTHING", " Das Riegelprofil \"NOTHING         \" ist nicht bekannt !\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.column << " " << c.rafter);
    g_design = Design_Call{};
    Nachweis_Record_13 r = Welded_Corner(380, 10, 380, -50);
    r.geometry.column_type = r.geometry.rafter_type = kSectionRolled_13;
    std::snprintf(r.geometry.column_name, sizeof r.geometry.column_name, "%s", c.column);
    std::snprintf(r.geometry.rafter_name, sizeof r.geometry.rafter_name, "%s", c.rafter);
    const Run_Result run = Run(&r);
    if (c.line == nullptr) {
      EXPECT_EQ(run.status, 0) << run.errors;
      // HE300A: h = 290, t = 14 mm; the plate fields now hold the profile's dimensions
      EXPECT_NEAR(r.geometry.column_t1, 14.0f, 1e-3);
      EXPECT_NEAR(r.geometry.column_b3, 290.0f - 28.0f, 1e-3);
      EXPECT_NEAR(r.results.corner.panel_width, 276.0f, 1e-3);
      // a rolled rafter without haunch hands on the profile's own section values
      EXPECT_NEAR(g_design.rafter_values[kPvHeight], 40.0, 1e-3);
      EXPECT_NEAR(g_design.rafter_values[kPvArea], 84.5, 0.1);
      EXPECT_NEAR(g_design.rafter_values[kPvI1], 23130.0, 1.0);
      EXPECT_NEAR(g_design.rafter_values[kPvRootRadius], 2.1, 1e-3);
    } else {
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.errors, c.line);
      EXPECT_EQ(g_design.calls, 0);
    }
  }
}

TEST_F(End_Plate_Corner_Check, LargerPanelForceOfTheMaxCaseGoverns) {
  Nachweis_Record_13 r = Welded_Corner(380, 10, 380, -50);
  r.loads.rafter_M[1] = 120.0f;
  const Run_Result run = Run(&r, true);
  EXPECT_EQ(run.status, 0);
  EXPECT_NEAR(r.results.corner.panel_force, 12000.0 / 40.0, 1e-3);
  EXPECT_NEAR(r.results.corner.flange_force_top, 12000.0 / 40.0, 1e-3);
  // the moment lines of the trace still show the min case
  EXPECT_TRUE(Has(run.trace, "==> Mr = Mrd + Qrd * bm / 2 -5000.00\n")) << run.trace;
  EXPECT_TRUE(Has(run.trace, "Nrm = max(|Nro|, |Nru|) = 300.00\n"));
}

TEST_F(End_Plate_Corner_Check, OverloadedRafterFlangeIsFlagged) {
  // a 5 mm rafter flange 300 mm wide: A_F = 15 cm², f_y,d = 21.8 kN/cm²
  struct Case {
    float M_min, M_max;
    int top, bottom;
  };
  const Case cases[] = {{-50, 0, 0, 0}, {-240, 0, 1, 0}, {-50, 240, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.M_min << " " << c.M_max);
    Nachweis_Record_13 r = Welded_Corner(380, 10, 380, c.M_min);
    r.geometry.rafter_t1 = 5.0f;
    r.loads.rafter_M[1] = c.M_max;
    EXPECT_EQ(Run(&r).status, 0);
    EXPECT_EQ(NT13_Warnings.top_flange_overloaded, c.top);
    EXPECT_EQ(NT13_Warnings.bottom_flange_overloaded, c.bottom);
  }
}

// --- web panel -----------------------------------------------------------------------------------

TEST_F(End_Plate_Corner_Check, ShearBucklingCoefficientFollowsTheAspectRatio) {
  // α = bm / hm: k_τ = 5.34 + 4 / α² from α = 1 on, else 4 + 5.34 / α² (DIN 18800-3)
  struct Case {
    float b3s, b3r;
    double k_tau;
  };
  const Case cases[] = {{380, 380, 9.34}, {580, 380, 7.117778}, {380, 580, 16.015}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b3s);
    Nachweis_Record_13 r = Welded_Corner(c.b3s, 10, c.b3r, -50);
    EXPECT_EQ(Run(&r).status, 0);
    EXPECT_NEAR(r.results.corner.k_tau, c.k_tau, 1e-4);
  }
}

TEST_F(End_Plate_Corner_Check, WebThicknessLoopRaisesTheWebUntilThePanelHolds) {
  // Slender webs of 80 x 80 cm panels (t3s = 6 mm) and the 40 x 40 cm reference panel.
  struct Case {
    float b3s, t3s, M;
    float used_mm;
    int thickened, overloaded;
    double first, last, tau_R;
  };
  const Case cases[] = {
      {380, 10, -50, 10, 0, 0, 0.2481, 0.2481, 12.5967},   // holds as entered
      {780, 6, -400, 7, 0, 1, 1.1619, 0.8536, 10.4596},    // shear holds, buckling raises 1 mm
      {780, 6, -500, 8, -1, 1, 1.4523, 0.8169, 11.9538},   // shear raises, then buckling
      {780, 6, -800, 10, -1, 1, 2.3238, 0.9923, 12.5967},  // shear alone decides
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.M);
    Nachweis_Record_13 r = Welded_Corner(c.b3s, c.t3s, c.b3s, c.M);
    EXPECT_EQ(Run(&r).status, 0);
    const Corner_Results_13& out = r.results.corner;
    EXPECT_NEAR(out.web_thickness_used, c.used_mm, 1e-3);
    EXPECT_NEAR(out.web_thickness, c.t3s, 1e-3);
    EXPECT_EQ(out.web_thickened, c.thickened);
    EXPECT_EQ(out.panel_overloaded, c.overloaded);
    EXPECT_NEAR(out.panel_ratio_first, c.first, 1e-4);
    EXPECT_NEAR(out.panel_ratio, c.last, 1e-4);
    EXPECT_NEAR(out.tau_resistance, c.tau_R, 1e-4);
    EXPECT_GE(out.max_ratio, out.panel_ratio);
  }
}

TEST_F(End_Plate_Corner_Check, DoublerPlateTakesItsShareAndAtLeastFiveMillimetres) {
  // bm = hm = 40 cm, t3s = 10 mm, τ_R,d = 12.597 kN/cm²; the doubler's force share uses the
  // unraised Δt, the plate is at least 5 mm; with a 6 mm column flange the weld limit
  // 0.7 × 6 mm is exceeded and the weld is split onto both sides.
  struct Case {
    float M, t1s;
    float used_mm, doubler_cm;
    double force;
    float a1_mm, a2_mm;
    int slot1;
  };
  const Case cases[] = {
      {-208, 20, 11, 0.5f, 47.273, 3, 0, 0},  // needed by 1 mm, designed as 5 mm
      {-240, 20, 12, 0.5f, 100.0, 3, 0, 0},
      {-350, 20, 18, 0.8f, 388.889, 5, 0, 0},
      {-350, 6, 18, 0.8f, 388.889, 3, 3, kWeldOverLimit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.M << " " << c.t1s);
    Nachweis_Record_13 r = Welded_Corner(400 - c.t1s, 10, 380, c.M, c.t1s);
    EXPECT_EQ(Run(&r).status, 0);
    const Corner_Results_13& out = r.results.corner;
    EXPECT_NEAR(out.web_thickness_used, c.used_mm, 1e-3);
    EXPECT_NEAR(out.doubler_thickness, c.doubler_cm, 1e-5);
    EXPECT_NEAR(out.doubler_force, c.force, 1e-3);
    EXPECT_NEAR(out.panel_weld_a[0], c.a1_mm, 1e-4);
    EXPECT_NEAR(out.panel_weld_a[1], c.a2_mm, 1e-4);
    EXPECT_EQ(NT13_Weld_Problems[1], c.slot1);
    if (c.slot1 != 0) {
      EXPECT_EQ(NT13_Weld_Problems[0], 1);
    }
  }
}

TEST_F(End_Plate_Corner_Check, DiagonalStiffenerOnlyWhenTheWebDoesNotCarryTheShear) {
  // V_w,R = τ_R,d bm t3s = 12.597 × 40 × 1.0 = 503.9 kN
  Nachweis_Record_13 light = Welded_Corner(380, 10, 380, -150);
  light.geometry.buckling_stiffener = 1;
  EXPECT_EQ(Run(&light).status, 0);
  EXPECT_EQ(light.results.corner.stiffener_needed, 0);
  EXPECT_NEAR(light.results.corner.panel_ratio, 375.0 / 503.87, 1e-3);
  EXPECT_FLOAT_EQ(light.results.corner.stiffener_force, 0.0f);
  EXPECT_FLOAT_EQ(light.results.corner.panel_weld_a[0], 0.0f);

  Nachweis_Record_13 heavy = Welded_Corner(380, 10, 380, -240);
  heavy.geometry.buckling_stiffener = 1;
  EXPECT_EQ(Run(&heavy).status, 0);
  const Corner_Results_13& out = heavy.results.corner;
  EXPECT_EQ(out.stiffener_needed, 1);
  EXPECT_FLOAT_EQ(out.panel_ratio, 1.0f);
  // D = (600 - 503.87) × √2 × 40 / 40
  EXPECT_NEAR(out.stiffener_force, (600.0 - 503.87) * std::sqrt(2.0), 0.05);
  EXPECT_GT(out.stiffener_thickness, 0.0f);
  EXPECT_LE(out.stiffener_b_t, out.stiffener_b_t_limit + 1e-4f);
  EXPECT_GT(out.panel_weld_a[0], 0.0f);
}

}  // namespace
