// The typified end plate: the row search by bolt size and class, the one-row distances, the
// fit checks, the weld, the typified header and every line that stops the design.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "beamjoint/design/end_plate_design_16.h"
#include "common/steel/bolt_part.h"
#include "tests/support/written_text.h"

namespace {

// Main beam IPEA400, right beam IPEA240 without notch, plate 12 mm at ü 25 mm (h_p 187 mm),
// M16 5.6 with 1 mm clearance, S235, γ_M 1.1, V 100 kN.
Nachweis_Record_16 End_Plate_Record() {
  Nachweis_Record_16 r = Default_Record_16;
  r.base_type = kBaseEndPlate_16;
  r.arrangement = kRightOnly_16;
  r.right_notch = Notch_Block_16{0, 34.0, 80.0, 12.0, 25.0, 35.0};
  r.v_right = 100.0f;
  Fill_Material5_Entry_16(&r.material);
  Derive_Bolt_Part(&r.bolts);
  return r;
}

// A web of 10 mm: the beam end carries 1.0 x 12.597 x 18.7 = 235.6 kN, so that the bolts govern.
void Thick_Web(Nachweis_Record_16* r) { r->right_beam.s = 10.0; }

void Set_Bolts(Nachweis_Record_16* r, int size, int bolt_class) {
  r->bolts.size = size;
  r->bolts.bolt_class = bolt_class;
  Derive_Bolt_Part(&r->bolts);
}

struct Design_Run {
  int result;
  std::string lines;
};

Design_Run Design(Nachweis_Record_16* r) {
  Design_Run run{};
  run.lines = Written_By([&](FILE* f) { run.result = Nachweis_16_Stirnplatte_IS(r, f, nullptr); });
  return run;
}

bool Finite_Results(const End_Plate_Results& e) {
  const float values[] = {e.a_w, e.h_1, e.area, e.s_y, e.i_y, e.v_d, e.v_r_notch, e.v_r_group,
                          e.max_utilisation, e.u_notch, e.e_1_mm, e.p_mm, e.e_2_mm, e.p_mm_2,
                          e.w_mm, e.h_p_mm, e.t_p_mm, e.sigma_w, e.sigma_w_rd, e.v_r_q, e.v_r_d,
                          e.v_l_ht, e.v_a_r_d, e.v_notch, e.tau_r_d, e.b_p_mm, e.z_o, e.z_u,
                          e.s_y1, e.sigma_o, e.tau_max, e.sigma_1, e.tau_1, e.sigma_v, e.v_l_plate};
  for (float v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

constexpr char kNotchLine[] = " Querkraft  > 0.9*Vz,pl,d\n";

TEST(End_Plate_Design, Row_Search_By_Bolt_Size_And_Class) {
  struct Case {
    int size, bolt_class;
    float v;
    int result, rows, governing;
    double v_r_d, a_w;
    const char* designation;
    std::string lines;
  };
  const Case cases[] = {
      // one row carries 100 kN: 100 / (2 x 54.84) = 0.91; weld 1.29 mm -> the minimum 3 mm
      {1, 1, 100.0f, 0, 1, 1, 54.835, 3.0, "IS 16 1", ""},
      {1, 1, 150.0f, 0, 2, 1, 54.835, 3.0, "IS 16 2", ""},
      // the beam end is overloaded (V_R 235.6 kN) and the rows are searched all the same; weld
      // 3.87 mm -> 4 mm
      {1, 1, 300.0f, 1, 3, 1, 54.835, 4.0, "IS 16 3", kNotchLine},
      // three rows are the limit of M16 5.6
      {1, 1, 350.0f, 1, 3, 1, 54.835, 5.0, "IS 16 3",
       std::string(kNotchLine) + " Querkraft vom Stirnplattenstoß nicht aufnehmbar\n (Nachweis Abscheren)\n"},
      // 8.8: the main-beam web governs (73.31 kN); a second ISH row (2 x 6.0 + 10.0 cm) does not
      // fit the plate height 18.7 cm
      {1, 2, 140.0f, 0, 1, 3, 73.309, 3.0, "ISH16 1", ""},
      {1, 2, 150.0f, 1, 1, 3, 73.309, 3.0, "ISH16 1",
       " Querkraft vom Stirnplattenstoß nicht aufnehmbar\n (Nachweis Lochleibungsspannungen im Steg des HT)\n"},
      // M12 and M22 are designed but not typified
      {0, 1, 50.0f, 0, 1, 1, 30.845, 3.0, "nicht typisiert", ""},
      // M22: the main-beam web 0.7 x 2.2 x 3.0 x 21.82 = 100.80 kN lies below the shear 103.67
      {3, 1, 100.0f, 0, 1, 3, 100.800, 3.0, "nicht typisiert", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.designation + std::string(" V ") + std::to_string(c.v));
    Nachweis_Record_16 r = End_Plate_Record();
    Thick_Web(&r);
    Set_Bolts(&r, c.size, c.bolt_class);
    r.v_right = c.v;
    const Design_Run run = Design(&r);
    const End_Plate_Results& e = r.results.end_plate;
    EXPECT_EQ(+run.result, c.result);
    EXPECT_EQ(run.lines, c.lines);
    EXPECT_EQ(+e.rows, c.rows);
    EXPECT_EQ(+e.rows_2, c.rows);
    EXPECT_EQ(+e.bolt_governing, c.governing);
    EXPECT_NEAR(e.v_r_d, c.v_r_d, 2e-3);
    EXPECT_NEAR(e.v_r_group, 2 * c.rows * c.v_r_d, 1e-2);
    EXPECT_FLOAT_EQ(e.a_w, c.a_w);
    EXPECT_NEAR(e.sigma_w, 5.0 * c.v / (c.a_w * 18.7), 1e-3);
    EXPECT_STREQ(e.designation, c.designation);
    const bool not_typified = c.size == 0 || c.size == 3;
    EXPECT_STREQ(e.designation_2, not_typified ? "nicht typisiert" : "");
    EXPECT_EQ(+r.results.header.typ_rows, c.result == 0 ? c.rows : 0);
    EXPECT_GE(e.max_utilisation, e.u_notch);
    EXPECT_TRUE(Finite_Results(e));
  }
}

TEST(End_Plate_Design, Unnotched_Beam_End_And_Common_Values) {
  Nachweis_Record_16 r = End_Plate_Record();
  ASSERT_EQ(Design(&r).result, 0);
  const End_Plate_Results& e = r.results.end_plate;
  // V_R = s τ_R,d min(h_eff 19.04, h_av 18.7) = 0.52 x 12.597 x 18.7
  EXPECT_NEAR(e.v_r_notch, 122.491, 1e-2);
  EXPECT_NEAR(e.u_notch, 100.0 / 122.491, 1e-4);
  EXPECT_EQ(+e.notch_governing, 1);
  EXPECT_NEAR(e.max_utilisation, 0.91183, 1e-4);
  EXPECT_NEAR(e.v_r_q, 109.67, 1e-2);
  EXPECT_FLOAT_EQ(e.h_p_mm, 187.0f);
  EXPECT_FLOAT_EQ(e.b_p_mm, 120.0f);
  EXPECT_FLOAT_EQ(e.t_p_mm, 12.0f);
  EXPECT_NEAR(e.sigma_w_rd, 0.95 * 24.0 / 1.1, 1e-4);
  EXPECT_EQ(+e.sketch_code, 523);
  EXPECT_FLOAT_EQ(e.dims[0], 39.7f);
  EXPECT_FLOAT_EQ(e.dims[7], 1.5f);
  EXPECT_STREQ(r.material.main.name, "S235JR (St37-2)");
  r.right_notch.type = 2;
  Design(&r);
  EXPECT_EQ(+r.results.end_plate.sketch_code, 723);
}

TEST(End_Plate_Design, One_Row_Uses_Half_The_Plate_And_Half_The_Main_Beam) {
  // ü 70 mm: plate height 97 mm, so the edge distance h_p/2 = 4.85 cm stays below the cap of
  // α_l: 1.2 x 1.6 x (1.1 x 4.85 / 1.7 - 0.3) x 21.82 = 118.90 kN (the table's 3.5 cm would
  // give 82.30); the web takes h_HT/2 = 19.85 cm: 73.31 kN (the pitch 5 cm would give 58.81)
  Nachweis_Record_16 r = End_Plate_Record();
  r.right_notch.ue = 70.0;
  r.v_right = 50.0f;
  ASSERT_EQ(Design(&r).result, 0);
  const End_Plate_Results& e = r.results.end_plate;
  ASSERT_EQ(e.rows, 1);
  EXPECT_NEAR(e.v_l_plate, 118.896, 1e-2);
  EXPECT_NEAR(e.v_l_ht, 73.309, 1e-2);
  const Typified_Header_16 h = r.results.header;
  EXPECT_EQ(+h.typ_rows, 1);
  EXPECT_EQ(+h.typ_spare, 0);
  EXPECT_NEAR(h.typ_first_row, 48.5, 1e-9);
  EXPECT_NEAR(h.typ_pitch, 48.5, 1e-9);
  EXPECT_NEAR(h.typ_height, 97.0, 1e-9);
  EXPECT_EQ(+h.typ_first_gauge, 0.0);
  EXPECT_EQ(+h.typ_column_spacing, 0.0);
}

TEST(End_Plate_Design, Several_Rows_Spread_Over_The_Plate) {
  // two rows: inner bolts in the plate 100.81, edge 82.30, web 58.81, shear 54.84 governs
  Nachweis_Record_16 r = End_Plate_Record();
  Thick_Web(&r);
  r.v_right = 150.0f;
  ASSERT_EQ(Design(&r).result, 0);
  const End_Plate_Results& e = r.results.end_plate;
  EXPECT_NEAR(e.v_l_plate, 82.303, 1e-2);
  EXPECT_NEAR(e.v_l_ht, 58.805, 1e-2);
  EXPECT_FLOAT_EQ(e.p_mm_2, 117.0f);
  const Typified_Header_16 h = r.results.header;
  EXPECT_EQ(+h.typ_rows, 2);
  EXPECT_NEAR(h.typ_first_row, 35.0, 1e-9);
  EXPECT_NEAR(h.typ_pitch, 117.0, 1e-9);
  EXPECT_NEAR(h.typ_height, 187.0, 1e-9);
}

TEST(End_Plate_Design, Lines_That_Stop_Or_Fail_The_Design) {
  struct Case {
    const char* name;
    std::function<void(Nachweis_Record_16*)> change;
    std::string lines;
    int rows;  // rows of the layout the search reached
  };
  const Case cases[] = {
      {"gamma", [](Nachweis_Record_16* r) { r->gamma_m = 0.0f; },
       " Materialsicherheitsbeiwert \xC0╬\\M╬r <= 0; bitte einen Wert größer als 0 eingeben!\n", 0},
      {"strength", [](Nachweis_Record_16* r) { r->material.main.fy = 0.0f; },
       " Streckgrenze <= 0; Stahlsorte wählen!\n", 0},
      {"M27", [](Nachweis_Record_16* r) { Set_Bolts(r, 5, 1); },
       " Achtung, Schrauben > M24 können hier nicht eingesetzt werden!\n", 0},
      {"no shear and M36",
       [](Nachweis_Record_16* r) {
         r->v_right = 0.0f;
         Set_Bolts(r, 7, 2);
       },
       " Querkraft <= 0\n Achtung, Schrauben > M24 können hier nicht eingesetzt werden!\n", 0},
      {"no plate height", [](Nachweis_Record_16* r) { r->right_notch.ue = 120.0; },
       " Da das Maß ü zu groß ist, ergibt sich \n keine sinnvolle Stirnplattenhöhe!\n", 0},
      {"no heights",
       [](Nachweis_Record_16* r) {
         r->right_notch.type = 2;
         r->right_notch.e_o = 120.0;
       },
       " Da das Maß ü zu groß ist, ergibt sich \n keine sinnvolle Stirnplattenhöhe!\n"
       " Effektive Profilhöhe <= 0\n",
       0},
      {"main beam too low", [](Nachweis_Record_16* r) { r->main_beam.h = 260.0; },
       "  Anschluß nicht möglich: Querträgerhöhe ist zu groß für den Hauptträger!\n", 0},
      {"notched beam too high",
       [](Nachweis_Record_16* r) {
         r->right_notch.type = 1;
         r->right_notch.h_o = 150.0;
       },
       "  Achtung, der Anschluß kann so nicht ausgeführt werden.\n  Die Querträgerhöhe ist zu groß "
       "für den Hauptträger!\n",
       0},
      {"no web", [](Nachweis_Record_16* r) { r->right_beam.s = 0.0; },
       " Querschnittswerte des Querträgers am Anschluß <= 0; bitte die Profilmaße prüfen!\n", 0},
      // a plate of 6.7 cm takes no row of 2 x 3.5 cm
      {"no row",
       [](Nachweis_Record_16* r) {
         r->right_notch.type = 2;
         r->right_notch.e_o = 60.0;
         r->v_right = 10.0f;
       },
       " Kein Stirnplattenbild möglich (verfügbare Höhe zu klein)!\n\n", 0},
      // the rectangle of type 2 fails in bending (V_σ 52.24 kN); the rows are searched all the same
      {"notch in bending",
       [](Nachweis_Record_16* r) {
         r->right_notch.type = 2;
         r->v_right = 60.0f;
       },
       "  Querkraft im ausgeklinkten Träger > als zulässige Querkraft (Nachweis Biegespannungen)!\n"
       "  vorh Q = 60.00 kN > zul Q = 52.24 kN\n",
       1},
      // fit: ü + h_p = 36.7 cm below the main beam's flange and root at 36.4 cm
      {"plate misses the main beam",
       [](Nachweis_Record_16* r) {
         r->right_beam.h = 372.0;
         r->right_beam.t = 2.0;
         r->right_beam.r = 0.0;
         r->right_notch.ue = 5.0;
       },
       " Stirnplatte paßt nicht an Hauptträger\n\n", 1},
      {"plate misses the beam",
       [](Nachweis_Record_16* r) {
         r->right_notch.type = 2;
         r->right_notch.ue = -5.0;
         r->v_right = 40.0f;
       },
       " Stirnplatte paßt nicht an Querträger\n\n", 1},
      {"plate too high",
       [](Nachweis_Record_16* r) {
         r->right_notch.type = 4;
         r->right_notch.ue = -5.0;
         r->v_right = 40.0f;
       },
       " Die Stirnplattenhöhe ist zu groß für den Querträger\n\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Nachweis_Record_16 r = End_Plate_Record();
    c.change(&r);
    const Design_Run run = Design(&r);
    EXPECT_EQ(+run.result, 1);
    EXPECT_EQ(run.lines, c.lines);
    EXPECT_EQ(+r.results.end_plate.rows, c.rows);
    EXPECT_EQ(+r.results.header.typ_rows, 0);
    EXPECT_TRUE(Finite_Results(r.results.end_plate));
    // without an error file the outcome is the same
    Nachweis_Record_16 quiet = End_Plate_Record();
    c.change(&quiet);
    EXPECT_EQ(Nachweis_16_Stirnplatte_IS(&quiet, nullptr, nullptr), 1);
  }
}

TEST(End_Plate_Design, A_Failed_Run_Leaves_No_Stale_Header) {
  Nachweis_Record_16 r = End_Plate_Record();
  ASSERT_EQ(Design(&r).result, 0);
  ASSERT_EQ(r.results.header.typ_rows, 1);
  Set_Bolts(&r, 5, 1);
  EXPECT_EQ(Nachweis_16_Stirnplatte_IS(&r, nullptr, nullptr), 1);
  EXPECT_EQ(+r.results.header.typ_rows, 0);
  const double height = r.results.header.typ_height;
  EXPECT_EQ(height, 0.0);
  EXPECT_EQ(+r.results.end_plate.v_r_d, 0.0f);
  EXPECT_STREQ(r.results.end_plate.designation, "");
}

}  // namespace
