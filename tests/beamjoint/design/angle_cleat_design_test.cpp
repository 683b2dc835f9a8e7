// The design of the typified angle cleats: the typified pairs, the gauges of an angle given by
// its dimensions, the hole of a fitted bolt, the designation, the bolt-count search with its
// limits, the beam end by notch type and the input that stops the check.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <cstring>
#include <string>

#include "beamjoint/design/angle_cleat_design_16.h"
#include "beamjoint/design/typified_beam_end_16.h"
#include "common/steel/bolt_part.h"
#include "tests/support/temp_files.h"

namespace {

using Record = Nachweis_Record_16;

// Right side only: main beam IPEA400, secondary beam IPE300 without notch, angles L150X100X10
// of 180 mm with the gauges 60 / 105 / 55 mm, M16 5.6, S235, γ_M 1.1, V 100 kN.
std::unique_ptr<Record> Iw_Record() {
  auto r = std::make_unique<Record>(Default_Record_16);
  r->base_type = kBaseTypifiedAngles_16;
  r->arrangement = kRightOnly_16;
  r->right_beam = Beam_Block_16{1, kBeamRolled_16, "IPE300", "IPE300", 300, 150, 10.7, 7.1, 15};
  r->right_cleat = r->left_cleat;  // L150X100X10, l = 180
  r->right_notch = Notch_Block_16{0, 34, 80, 10, 20, 50};
  r->v_right = 100;
  Fill_Material5_Entry_16(&r->material);
  Derive_Bolt_Part(&r->bolts);
  return r;
}

std::string Text(const char* field) { return field; }

// The result and the error-file text of one run.
struct Outcome {
  int result;
  std::string errors;
};
Outcome Design(Record* r) {
  FILE* error_file = tmpfile();
  const int result = Nachweis_16_Winkel_IW(r, error_file, nullptr);
  Outcome o{result, Contents(error_file)};
  fclose(error_file);
  return o;
}
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The designed connection: two columns of two M16 at the table's pitch, the gauges of the angle,
// the bearing in the secondary beam's web governing, and the typified header for the drawing.
TEST(Angle_Cleat_Design, DesignsTwoColumnsOfTwoBolts) {
  auto r = Iw_Record();
  const Outcome run = Design(r.get());
  ASSERT_EQ(run.result, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  const Angle_IW_Results& o = r->results.angle_cleats;
  EXPECT_EQ(Text(o.designation), "IW 16 22");
  EXPECT_EQ(o.sketch_code, 23);
  // e_z = (180 - 2 * 35) / 1 = 110 mm, z_1 = 35 mm; the series' gauge w_1 = 50 mm; web bearing
  // at the first column, 40 mm from the beam end: 0.71 * 1.6 * (1.1 * 4 / 1.7 - 0.3) * 24 / 1.1
  EXPECT_NEAR(o.v_r_d_qt, 56.71, 0.01);
  EXPECT_EQ(o.qt_governing, kIwBearingBeamWeb);
  // four bolts, I_p = 4 (3 * 11² + 3 * 6²) / 12 = 157 cm², e_s = 5 + 3 = 8 cm:
  // C = 56.71 / sqrt((1/4 + 24/157)² + (44/157)²) = 115.57 kN; S_d = 49.08 kN
  EXPECT_NEAR(o.capacity, 115.57, 0.01);
  EXPECT_NEAR(o.s_d, 49.08, 0.01);
  EXPECT_NEAR(o.u_qt, 0.865, 0.001);
  EXPECT_FLOAT_EQ(o.v_r_group, 100.0f);
  EXPECT_NEAR(o.offset_moment, 800.0, 0.01);
  EXPECT_NEAR(o.u_ht, 100.0 / o.v_r_ht, 1e-5);
  EXPECT_FLOAT_EQ(o.max_utilisation, o.u_qt);
  const Typified_Header_16& h = r->results.header;
  EXPECT_EQ(h.typ_rows, 2);
  EXPECT_EQ(h.typ_spare, 2);
  EXPECT_DOUBLE_EQ(h.typ_first_row, 35.0);
  EXPECT_DOUBLE_EQ(h.typ_pitch, 110.0);
  EXPECT_DOUBLE_EQ(h.typ_first_gauge, 50.0);
  EXPECT_DOUBLE_EQ(h.typ_column_spacing, 60.0);
  EXPECT_DOUBLE_EQ(h.typ_height, 0.0);
}

// The series follows the bolt class, the pair of leg and bolt size decides whether the
// connection is typified; a pair off the series is computed all the same.
TEST(Angle_Cleat_Design, TypifiedPairsAndSeries) {
  struct Case {
    double leg;
    int size, bolt_class;
    double v, l;
    const char* designation;
    const char* designation_2;
  } cases[] = {
      {150, 1, 1, 120, 180, "IW 16 23", ""},  // leg 150 with M16; three bolts per column
      {150, 1, 2, 100, 250, "IWH16 2", ""},   // 8.8: the IWH series
      {150, 2, 1, 50, 250, "nicht typisiert", "nicht typisiert"},  // leg 150 with M20
      {140, 1, 1, 100, 180, "nicht typisiert", "nicht typisiert"},  // a leg off the list
  };
  for (const Case& c : cases) {
    auto r = Iw_Record();
    r->right_cleat.a = c.leg;
    r->bolts.size = c.size;
    r->bolts.bolt_class = c.bolt_class;
    Derive_Bolt_Part(&r->bolts);
    r->v_right = static_cast<float>(c.v);
    r->right_cleat.l = c.l;
    const Outcome run = Design(r.get());
    EXPECT_EQ(run.result, 0) << c.leg << " " << c.bolt_class << run.errors;
    const Angle_IW_Results& o = r->results.angle_cleats;
    EXPECT_EQ(Text(o.designation).substr(0, strlen(c.designation)), c.designation) << c.leg;
    EXPECT_EQ(Text(o.designation_2), c.designation_2) << c.leg;
    EXPECT_GT(r->results.header.typ_rows, 0) << c.leg;
  }
}

// An angle given by its dimensions takes its gauges from the legs: w_a1 = a/2, and from a leg
// of 150 mm two gauge lines, w_a1 = a - 1.5 d_h - 2.2 d_h; a fitted bolt (clearance up to
// 0.3 mm) has the hole d_L + Δd. M20 keeps the pair off the series, so w_1 is w_a1.
TEST(Angle_Cleat_Design, GaugesOfAnAngleGivenByDimensions) {
  struct Case {
    double leg;
    float clearance;
    double w_1_mm;
  } cases[] = {
      {140, 2.0f, 70.0},     // one gauge line at half the leg
      {150, 2.0f, 68.6},     // d_h = 20 + 2 mm: 150 - 3.7 * 22
      {150, 0.3f, 71.19},    // fitted: d_h = 21 + 0.3 mm: 150 - 3.7 * 21.3
      {149.9, 2.0f, 74.95},  // just below 150 mm: one line
  };
  for (const Case& c : cases) {
    auto r = Iw_Record();
    r->right_cleat.kind = kAngleByDimensions_16;
    r->right_cleat.a = c.leg;
    r->right_cleat.w_a1 = r->right_cleat.w_a2 = r->right_cleat.w_b = -1;
    r->bolts.size = 2;
    r->bolts.clearance = c.clearance;
    r->right_cleat.l = 250;
    r->v_right = 50;
    Derive_Bolt_Part(&r->bolts);
    const Outcome run = Design(r.get());
    EXPECT_EQ(run.result, 0) << c.leg << " " << c.clearance << run.errors;
    EXPECT_NEAR(r->results.angle_cleats.w_1_mm, c.w_1_mm, 0.01) << c.leg << " " << c.clearance;
  }
}

// Notched beam ends (e_o 34 mm, lever s_g + a = 90 mm): the T-sections of types 1 and 3 with
// their limits raised by 10 %, the rectangles of types 2 and 4 without; type 0 the web shear
// 0.9 τ_R,d (h - t) s.
TEST(Angle_Cleat_Design, BeamEndByNotchType) {
  struct Case {
    int type;
    double v_r;
    int governing;
  } cases[] = {
      {0, 232.87, kBeamEndShear_16},        // 0.9 * 12.597 * (30 - 1.07) * 0.71
      {1, 184.68, kBeamEndShearStress_16},  // 1.1 * 2 I τ_R,d / z_o², h_1 = 25.75 cm
      {3, 191.07, kBeamEndShearStress_16},  // h_1 = 26.6 cm
      {2, 128.19, kBeamEndShearStress_16},  // (2/3) τ_R,d s h_1, h_1 = 21.5 cm
      {4, 138.33, kBeamEndShearStress_16},  // h_1 = 23.2 cm
  };
  for (const Case& c : cases) {
    auto r = Iw_Record();
    r->right_notch.type = c.type;
    r->v_right = 60;
    const Outcome run = Design(r.get());
    EXPECT_EQ(run.result, 0) << c.type << " " << run.errors;
    EXPECT_NEAR(r->results.angle_cleats.v_r_notch, c.v_r, 0.01) << c.type;
    EXPECT_EQ(r->results.angle_cleats.notch_governing, c.governing) << c.type;
    EXPECT_EQ(r->results.angle_cleats.sketch_code, c.type * 100 + 23) << c.type;
  }
}

// The count search at its limits: ten bolts per column that do not carry the force run the
// second pass with ten and name the governing resistance; when the height runs out first, the
// count that did not fit is reported and the one below it designed.
TEST(Angle_Cleat_Design, CountSearchAtItsLimits) {
  {
    auto r = Iw_Record();
    r->main_beam = Beam_Block_16{1, kBeamRolled_16, "HT", "HT", 1000, 300, 20, 12, 30};
    r->right_beam = Beam_Block_16{1, kBeamRolled_16, "QT", "QT", 700, 300, 15, 30, 20};
    r->right_cleat.l = 600;
    r->v_right = 2000;
    const Outcome run = Design(r.get());
    EXPECT_EQ(run.result, 1);
    const Angle_IW_Results& o = r->results.angle_cleats;
    EXPECT_EQ(o.bolts_per_column, 10);
    EXPECT_NEAR(o.v_r_group, 0.999 * o.capacity, 0.01);
    EXPECT_TRUE(Has(run.errors, " Vorh. Querkraft kann nicht angeschlossen werden")) << run.errors;
    EXPECT_TRUE(Has(run.errors, "Vorh. Q = 2000.00 kN")) << run.errors;
    EXPECT_EQ(r->results.header.typ_rows, 0);
  }
  {
    auto r = Iw_Record();
    // M12 4.6: 2 * 2.5 + 4 * 5 = 25 cm for five bolts per column exceed h_eff = 24.86 cm
    r->bolts.size = 0;
    r->bolts.bolt_class = 0;
    Derive_Bolt_Part(&r->bolts);
    r->right_cleat.l = 300;
    r->v_right = 200;
    const Outcome run = Design(r.get());
    EXPECT_EQ(run.result, 1);
    EXPECT_TRUE(Has(run.errors,
                    " Die verfügbare Anschlußhöhe am Querträger ist zu gering!\n Vorh. "
                    "Anschlußhöhe h1 = 24.86 cm, erf. h1 für 5 Schrauben: 25.00 cm.\n"))
        << run.errors;
    EXPECT_EQ(r->results.angle_cleats.bolts_per_column, 4);
    EXPECT_FLOAT_EQ(r->results.angle_cleats.v_r_group, 0.0f);  // the fifth count was never computed
    EXPECT_TRUE(Has(run.errors, "Vorh. Q = 200.00 kN")) << run.errors;
  }
}

// Input that stops the check before anything is computed: one line each, result 1, no header.
TEST(Angle_Cleat_Design, InputThatStopsTheCheck) {
  struct Case {
    const char* what;
    void (*change)(Record&);
    const char* line;
  } cases[] = {
      {"no strength", [](Record& r) { r.material.main.fy = 0; },
       " Streckgrenze <= 0; Stahlsorte wählen!\n"},
      {"no gamma_M", [](Record& r) { r.gamma_m = 0; },
       " Materialsicherheitsbeiwert \xC0╬\\M╬r <= 0; bitte einen Wert größer als 0 eingeben!\n"},
      {"no force", [](Record& r) { r.v_right = 0; }, " Querkraft <= 0\n"},
      {"bolts above M24", [](Record& r) { r.bolts.size = 5; Derive_Bolt_Part(&r.bolts); },
       " Achtung, Schrauben > M24 sind zu groß für den gewählten Winkel!\n"},
      {"no height", [](Record& r) { r.right_notch.type = 2; r.right_notch.e_o = 140; },
       " effektive Profilhöhe <= 0\n"},
      {"web overloaded", [](Record& r) { r.v_right = 240; }, " Querkraft  > 0.9*Vz,pl,d\n"},
      {"no notch section",  // a negative ü leaves a height but no section
       [](Record& r) { r.right_notch = Notch_Block_16{2, 70, 80, 10, -10, 50}; r.right_beam.h = 150; },
       " Querschnittswerte des Querträgers am Anschluß <= 0; bitte die Profilmaße prüfen!\n"},
  };
  for (const Case& c : cases) {
    auto r = Iw_Record();
    r->results.header.typ_rows = 7;
    c.change(*r);
    const Outcome run = Design(r.get());
    EXPECT_EQ(run.result, 1) << c.what;
    EXPECT_EQ(run.errors, c.line) << c.what;
    EXPECT_EQ(r->results.header.typ_rows, 0) << c.what;
  }
}

// Without an error file (the preview) the outcome is the result and the record alone.
TEST(Angle_Cleat_Design, RunsWithoutFiles) {
  auto r = Iw_Record();
  EXPECT_EQ(Nachweis_16_Winkel_IW(r.get(), nullptr, nullptr), 0);
  EXPECT_EQ(r->results.header.typ_rows, 2);
  r->v_right = 0;
  EXPECT_EQ(Nachweis_16_Winkel_IW(r.get(), nullptr, nullptr), 1);
  EXPECT_EQ(r->results.header.typ_rows, 0);
}

}  // namespace
