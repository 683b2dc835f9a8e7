// Frame corners worked by hand from statics and the code clauses, compared with what the checks
// compute and print: the column web panel of the end-plate corner (its shear force by the
// corner's equilibrium, its shear stress against tau_R,d = f_y,d / sqrt(3) of DIN 18800-1
// El. 750), and the strap corner.
//
// Each table row carries its inputs, the hand formula with its numbers and the expected value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/frame/frame_context.h"
#include "tests/support/component_folder.h"
#include "tests/support/temp_files.h"
#include "tests/typcheck/printed_relations.h"
#include "tests/typcheck/proof_type_fixture.h"
#include "tests/typcheck/framecorners/end_plate_corner_records.h"
#include "typcheck/framecorners/end_plate_frame_corner.h"
#include "typcheck/framecorners/end_plate_frame_corner_state.h"
#include "typcheck/framecorners/strap_frame_corner.h"

namespace {

constexpr Material_Entry kS235 = {5, 240, 0, 215, 210000, 81000, 0, "S235 (St37)"};

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Whole lists, through the design check, in a fresh component folder (process number 5).
class Frame_Corner_Review : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("frame_corners_norm_review", 5, "1", "Rahmenecke");
  }
  void TearDown() override {
    g_frame.data_folder[0] = '\0';
    Component_Folder_Test::TearDown();
  }
  std::string List_13(Nachweis_Record_13* record) {
    EXPECT_EQ(Write_OLI_13(record), 0);
    return Read_Whole(folder_ + "/0001_05.OLI");
  }
};

// The welded corner of the test support with a column web 380 x 20 and a rafter web 380 x 10, so
// that bm = hFs = 38 + 2 = 40 cm and hm = hFr = 40 cm, and a 25 mm end plate. Both load cases
// carry the same forces.
Nachweis_Record_13 Welded_Corner(float N_rafter, float V_rafter, float M_rafter, float V_column) {
  Nachweis_Record_13 r = Welded_Corner_Geometry(380, 20, 380, 20);
  r.geometry.end_plate_thickness = 25;
  Loads_Part_13& l = r.loads;
  for (int k = 0; k < 2; ++k) {
    l.rafter_N[k] = N_rafter;
    l.rafter_V[k] = V_rafter;
    l.rafter_M[k] = M_rafter;
    l.column_V[k] = V_column;
    l.column_N[k] = -V_rafter;
    l.column_M[k] = M_rafter;
  }
  EXPECT_EQ(Check_Record_13(&r), 0);
  return r;
}

// The column web panel takes the top rafter flange's force, for the column ends at the corner:
// T = M_r / h_m - N_r / 2 with M_r = M + V bm / 2 at the panel's centre. The column shear that
// balances the rafter's horizontal force is V_c = N_r; given in either sign it gives the same T.
// A column shear of another magnitude does not balance: the panel's lower edge then gives
// T_c = M_r / h_m + N_r / 2 - V_c, the panel is checked with the larger of the two and the list
// warns with both values.
TEST_F(Frame_Corner_Review, PanelShearFollowsFromTheCornerStatics) {
  struct Case {
    const char* what;
    float N, V, M, V_column;
    double T;         // panel force, kN
    double T_column;  // at the lower edge from the given column shear, kN (0: balanced)
  };
  const Case cases[] = {
      // Mr = -10000 kNcm, Mr/hm = -250 kN; T = |-250 - 50/2| = 275
      {"rafter in tension, column shear balancing", 50, 0, -100, 50, 275.0, 0.0},
      {"the same column shear in the other sign", 50, 0, -100, -50, 275.0, 0.0},
      // T_c = |-250 + 25 - 80| = 305 > 275
      {"column shear too large", 50, 0, -100, 80, 305.0, 305.0},
      // T_c = |-250 + 25 - 20| = 245 < 275
      {"column shear too small", 50, 0, -100, 20, 275.0, 245.0},
      // rafter in compression: T = |-250 + 30| = 220, V_c = -60 balances
      {"rafter in compression", -60, 0, -100, 60, 220.0, 0.0},
      // rafter shear 40 kN: Mr = -10000 + 40 x 40 / 2 = -9200, Mr/hm = -230; T = |-230 - 25| = 255
      {"rafter shear moves the moment to the panel centre", 50, 40, -100, -50, 255.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_13 r = Welded_Corner(c.N, c.V, c.M, c.V_column);
    const std::string list = List_13(&r);
    EXPECT_NEAR(r.results.corner.panel_force, c.T, 0.05);
    char line[200];
    snprintf(line, sizeof line, "   Schubfeldbelastung T = %.1f kN", c.T);
    EXPECT_TRUE(Has(list, line)) << list;
    // tau = T / (t3s bm) = T / (2.0 x 40) kN/cm²
    EXPECT_NEAR(r.results.corner.tau_panel, c.T / 80.0, 0.005);
    if (c.T_column == 0.0) {
      EXPECT_FALSE(Has(list, "nicht im Gleichgewicht")) << list;
    } else {
      const double T_rafter = 275.0;
      snprintf(line, sizeof line,
               "Achtung, Schnittgrößen (min M) nicht im Gleichgewicht!╬r\n"
               "   T aus Riegel = %.1f kN, T aus Stützenquerkraft = %.1f kN\n",
               T_rafter, c.T_column);
      EXPECT_TRUE(Has(list, line)) << list;
    }
  }
}

// The saved end-plate corner (IPE400 rafter with a 240 mm haunch and 5° slope on an HE400A, M20
// 10.9, S235) in its printed list, by hand:
//   panel: bm = 352 + 19 = 37.1 cm, hm = 373 + 13.5 + 240 = 62.65 cm; M_r = -19700 + 53.1 x 37.1
//   / 2 = -18715 kNcm, M_r / hm = -298.72 kN; H = -19.4 cos 5° + 53.1 sin 5° = -14.70 kN;
//   T = |-298.72 + 7.35| = 291.4 kN (the column's 18.5 kN give 287.6 at the lower edge);
//   tau = 291.4 / (1.1 x 37.1) = 7.14 kN/cm² against tau_R,d = 24 / 1.1 / sqrt(3) = 12.60: 0.567
//   end plate, bolts in tension (DIN 18800-1 El. 804): 2 x 2.45 cm² x 100 / (1.25 x 1.1)
//   = 356.4 kN for the bolt row at the flange
TEST_F(Frame_Corner_Review, SavedEndPlateCornerInItsList) {
  Nachweis_Record_13 r = kDefault_Nachweis_Record_13;
  FILE* file = fopen((std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/input_files/typcheck_13.INP").c_str(), "r");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(Read_Record_13(file, &r), 0);
  fclose(file);
  const std::string list = List_13(&r);
  const char* lines[] = {
      "Schubfeldbelastung T = 291.4 kN",
      "\xD6 = 7.14 kN/cm",
      "\xD6/\xD6\xCE\\R,d\xCEr\xCE" "b = 0.567 < 1",
      "T aus Riegel = 291.4 kN, T aus St\x81tzenquerkraft = 287.6 kN",
      "Z\xCE\\R,d\xCEr = 356.4 kN",
  };
  for (const char* line : lines) EXPECT_TRUE(Has(list, line)) << line << "\n" << list;
}

// The reviewed lists of the frame corners: every relation sign reads as its printed numbers
// compare.
TEST(Frame_Corners_Lists, PrintedRelationsAgreeWithTheirDigits) {
  const struct {
    const char* folder;
    const char* list;
  } lists[] = {{"strap_frame_corner", "example_05.OLI"},
               {"end_plate_frame_corner", "output_general.OLI"},
               {"end_plate_frame_corner", "output_typified.OLI"}};
  for (const auto& l : lists) {
    printed_relations::Expect_None(Read_Whole(Proof_Type_Fixture(l.folder, l.list)), l.list);
  }
}

// The strap corner's panel by the same statics: the defaults (HE300A column and rafter, haunch
// 220 mm, slope 5°), h_c = 27.6 cm, h_R' = 27.6 + 22 = 49.6 cm, M* = M + V h_c / 2 and
// H = N cos 5° + V sin 5°; T = |M*/h_R' - H/2|, the strap force Z = T.
TEST(Strap_Corner_Review, PanelShearFollowsFromTheCornerStatics) {
  setenv("ZORBWIN_QUIET", "1", 1);
  setenv("ZORBWIN_EVENTS", "/dev/null", 1);
  snprintf(g_frame.data_folder, sizeof g_frame.data_folder, "%s/data", ZORB_BUILD_DIR);
  const struct {
    const char* what;
    float N, V, M, V_column;
    double T;
    int unbalanced;
  } cases[] = {
      // M* = -19700 + 53.1 x 13.8 = -18967.2 kNcm, /49.6 = -382.40; H = -19.33 + 4.63 = -14.70;
      // T = |-382.40 + 7.35| = 375.05; the column shear of 18.5 kN does not balance 14.70
      {"defaults", -19.4f, 53.1f, -197.0f, 18.5f, 375.05, 1},
      {"the column shear in the other sign", -19.4f, 53.1f, -197.0f, -18.5f, 375.05, 1},
      // rafter in tension: M* = -19700, /49.6 = -397.18; H = 50 cos 5° = 49.81;
      // T = |-397.18 - 24.90| = 422.08 whichever sign the balancing 49.81 kN are given
      {"rafter in tension", 50.0f, 0.0f, -197.0f, 49.81f, 422.08, 0},
      {"rafter in tension, column shear negative", 50.0f, 0.0f, -197.0f, -49.81f, 422.08, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_10 r = kDefault_Nachweis_Record_10;
    r.material.mode = 3;
    r.material.main.grade = 5;
    r.material.entry1 = r.material.entry2 = r.material.entry3 = kS235;
    const float min_M[6] = {-79.1f, c.V_column, -197.0f, c.N, c.V, c.M};
    const float max_M[6] = {10.3f, 6.8f, 102.2f, 1.8f, 19.3f, 102.2f};
    Set_Loads_10(&r.loads, 1.1f, min_M, max_M);
    ASSERT_EQ(Check_Record_10(&r), 0);
    FILE* error_file = tmpfile();
    const int status = Nachweis_10(&r, error_file, nullptr);
    const std::string errors = Contents(error_file);
    fclose(error_file);
    EXPECT_EQ(status, 0) << errors;
    EXPECT_NEAR(r.results.panel_shear, c.T, 0.02);
    EXPECT_NEAR(r.results.strap_force, c.T, 0.02);
    EXPECT_EQ(g_strap_corner_flags_10.forces_unbalanced, c.unbalanced);
  }
  g_frame.data_folder[0] = '\0';
}

}  // namespace
