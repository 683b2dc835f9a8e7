// The writers of the column-base output list on records with results set by hand: the input
// echo tables and sketches, the pressure picture from plate result files, the check tables of a
// combination with their problem lines, and the checks part with its summary and verdict.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "colbase/foundation/foundation_record.h"
#include "colbase/frame/column_base_record.h"
#include "colbase/frame/note_lists.h"
#include "colbase/plate/check_tables.h"
#include "colbase/plate/column_base_report.h"
#include "colbase/plate/input_echo.h"
#include "colbase/plate/pressure_picture.h"
#include "tests/support/run_program.h"
#include "tests/support/written_text.h"
#include "typcheck/thinwall/exchange/section_exchange.h"

namespace {

// Plain search for an exact run of bytes, so spacing, line ends and the markup characters inside
// an expected string all count. A mere change of column width in a writer makes these tests fail.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The default record, derived, with a square tube section in the FE geometry and results of
// one combination that meet every check.
Column_Base_Record Record_With_Results() {
  // A copy of the default record, so a test may change whatever it likes without touching the next
  // test.
  Column_Base_Record r = kDefault_Column_Base_Record;
  // EXPECT, not ASSERT: a fatal assertion leaves the function with a bare return, which does not
  // compile in a function that returns a record.
  EXPECT_EQ(Derive_Column_Base_Record(&r), 0);
  // A reference into r: what is set through it is part of the record returned at the end.
  Column_Base_FE_Geometry& fe = r.results.fe_geometry;
  fe.node_count = 4;
  fe.line_count = 4;
  // Corners of a square of 20 cm in FE coordinates. Line i runs from node i to node (i + 1) % 4,
  // so the fourth line goes from node 3 back to node 0 and closes the tube.
  const float x[] = {10, 30, 30, 10}, y[] = {10, 10, 30, 30};
  for (int i = 0; i < 4; ++i) {
    fe.node_x[i] = x[i];
    fe.node_y[i] = y[i];
    fe.thickness[i] = 1.0f;
    fe.line_start[i] = i;
    fe.line_end[i] = (i + 1) % 4;
  }
  r.loads.count = 1;
  Column_Base_Combination_Result& c = r.results.combinations[0];
  c.anchor_count = r.anchor_count;
  // 1.346 is 1.75 / 1.3, and the next value is three times as much. The largest pressure of 0.5
  // set below stays under both, so no test starts with a pressure problem.
  c.zul_sigma_B = 1.346f;
  c.zul_sigma_BT = 4.038f;
  c.p_max = 0.5f;
  c.bedded_area = 1600.0f;
  c.sigma_B_mean = 0.3f;
  c.sigma_Rd_plate = 21.82f;
  c.tau_Rd_plate = 12.6f;
  c.sigma_Rd_column = 21.82f;
  c.max_m = 10.0f;
  c.max_q = 1.0f;
  c.sigma_plate_M = 5.0f;
  c.sigma_plate_Q = 0.5f;
  for (int i = 0; i < r.anchor_count; ++i) c.Z_Rd[i] = 100.0f;
  // The order is two thicknesses, their two upper limits, then sigma, tau and comparison stress
  // for each of two points. Tests replace the whole list by position, so a new member in the
  // middle would shift their values without an error.
  c.welds = {0.4, 0.4, 0.441, 0.441, -10, 2, 18, -10, 2, 18};
  c.E_concrete = 3000.0f;
  // The weld stresses of the tests lie on either side of this: 18, 19.44 and 10 pass, 23 and 30
  // fail.
  r.results.envelope.sigma_wRd = 22.8;
  // The two admissible shares that the pressed-area test works against: a first share of 10 and a
  // second share of 5 still pass.
  r.control.area_share = 10.0;
  r.control.pressure_share = 5.0;
  // Method 0 compares the plate's elastic stresses with their resistances. Tests that want the
  // interaction with the plastic shear set 1 themselves.
  r.control.plate_method = 0;
  r.control.check_limits = 0;
  return r;
}

// ---- input echo ---------------------------------------------------------------------------

TEST(InputEcho, PlanSketchSideFollowsTheLargerPlateDimension) {
  // 400 and 1000 both give 5.0, and 2000 and 2500 both give 12.0, so the side is flat at both
  // ends. 1500 checks the range between, and its 10.25 comes back as the margin in the section
  // sketch test.
  const struct {
    double L, side;
  } cases[] = {{400, 5.0}, {1000, 5.0}, {1500, 10.25}, {2000, 12.0}, {2500, 12.0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Plate_Sketch_Side(c.L), c.side) << c.L;
}

TEST(InputEcho, ColumnAndPlateLinesFollowTheInput) {
  // Each row shows which input switches which line. The grout line needs a shear key and a
  // thickness that is not negative: 20 mm without a key prints nothing, and neither does -1 with a
  // key.
  const struct {
    const char* what;
    float dx, angle, t_F;
    int shear_transfer;
    double t_S;
    bool offset, grout, key, plinth;
  } cases[] = {
      {"centred, friction, no plinth", 0, 0, 20, 0, 0.0, false, false, false, false},
      {"offset and turned", 15, 30, 20, 0, 0.0, true, false, false, false},
      {"shear key with grout", 0, 0, 20, 1, 0.0, false, true, true, false},
      {"shear key, negative grout", 0, 0, -1, 1, 0.0, false, false, true, false},
      {"plinth without key", 0, 0, 20, 0, 150.0, false, false, false, true},
  };
  for (const auto& c : cases) {
    // A fresh record in every pass, so an offset or key of one case cannot leak into the next.
    Column_Base_Record r = Record_With_Results();
    r.block.dx = c.dx;
    r.block.column_angle = c.angle;
    r.block.t_F = c.t_F;
    r.block.shear_transfer = c.shear_transfer;
    r.block.t_S = c.t_S;
    // Written_By hands the lambda an open FILE and returns what was written to it as a string. The
    // tests of the writers all read their output this way.
    const std::string text = Written_By([&](FILE* f) { Write_OLI_Column_Plate_Data(f, &r.block, r.grades); });
    EXPECT_EQ(Has(text, "Versatz auf der Fußplatte"), c.offset) << c.what;
    EXPECT_EQ(Has(text, "Mörtelfuge"), c.grout) << c.what;
    EXPECT_EQ(Has(text, "Schubdübel"), c.key) << c.what;
    EXPECT_EQ(Has(text, "Sockelhöhe"), c.plinth) << c.what;
    // Whatever optional lines are printed, the text block has to be closed, with nothing after the
    // closing mark.
    EXPECT_TRUE(text.ends_with("#END_OF_TEXT\n")) << c.what;
  }
  Column_Base_Record r = Record_With_Results();
  r.block.dx = 15;
  r.block.column_angle = 30;
  const std::string text = Written_By([&](FILE* f) { Write_OLI_Column_Plate_Data(f, &r.block, r.grades); });
  EXPECT_TRUE(Has(text, "  Versatz auf der Fußplatte:\n  dx = 15 mm  \xBA = 30°\n")) << text;
}

// The default footing computes with concrete index 1, B25 (zul sigma_B = 1.75 / 1.3 = 1.35,
// E 3000 kN/cm²), and the list names that class.
TEST(InputEcho, FoundationNotShownGivesTheConcreteOnly) {
  Foundation_Record f = kDefault_Foundation_Record;
  // Switched on deliberately. The last argument of the writer is 0, and that has to win over the
  // option: no soil or stability lines may appear.
  f.options.stability_checks = 1;
  Column_Base_Record r = Record_With_Results();
  const std::string text = Written_By([&](FILE* file) {
    Write_OLI_Foundation_Data(file, &f.geometry, &f.material, &f.options, &f.results, r.results.combinations, 0);
  });
  // The whole text is compared, not a part of it, since the point is that nothing but the concrete
  // is written.
  EXPECT_EQ(text, "#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n ╬bFundament\n  Beton B25 mit k╬\\B╬r = 3000 kN/cm╬/2\n");
}

TEST(InputEcho, FoundationShownPrintsWhatItsOptionsCheck) {
  Foundation_Record f = kDefault_Foundation_Record;
  // The cover line is the thickness less the static height of each direction, metres turned into
  // centimetres: 0.80 - 0.75 gives 5.0 cm for x and 0.80 - 0.73 gives 7.0 cm for y.
  f.geometry.d = 0.8;
  f.results.bending_x.static_height = 0.75;
  f.results.bending_y.static_height = 0.73;
  Column_Base_Record r = Record_With_Results();
  // Soil values appear only where a check uses them. Cohesion is shown for bearing capacity or for
  // sliding with cohesion, the friction angle for bearing capacity or for sliding without
  // cohesion, the two unit weights for bearing capacity alone.
  const struct {
    const char* what;
    int stability, sliding, cohesion, soil;
    bool two_weights, cohesion_line, friction_line, bearing, sliding_block, soil_line;
  } cases[] = {
      {"bearing capacity", 1, 0, 0, 0, true, true, true, true, false, false},
      {"sliding with cohesion", 0, 1, 1, 0, false, true, false, false, true, false},
      {"sliding by friction, soil pressure", 0, 1, 0, 1, false, false, true, false, true, true},
  };
  for (const auto& c : cases) {
    // The footing is shared by all passes, so each pass sets all four options again. An option
    // added to the table must be set here too, or it keeps the value of the case before.
    f.options.stability_checks = c.stability;
    f.options.sliding_check = c.sliding;
    f.options.sliding_with_cohesion = c.cohesion;
    f.options.soil_pressure_check = c.soil;
    const std::string text = Written_By([&](FILE* file) {
      Write_OLI_Foundation_Data(file, &f.geometry, &f.material, &f.options, &f.results, r.results.combinations, 1);
    });
    EXPECT_TRUE(Has(text, "  h╬\\su,x╬r = 5.0 cm  h╬\\su,y╬r = 7.0 cm\n")) << c.what;
    EXPECT_EQ(Has(text, "Wichte unterhalb UK Fundament"), c.two_weights) << c.what;
    EXPECT_EQ(Has(text, "Kohäsion c ="), c.cohesion_line) << c.what;
    EXPECT_EQ(Has(text, "Sohl-/Wandreibungswinkel"), c.friction_line) << c.what;
    EXPECT_EQ(Has(text, "Grundbruchsicherheit"), c.bearing) << c.what;
    EXPECT_EQ(Has(text, "Gleitsicherheit"), c.sliding_block) << c.what;
    EXPECT_EQ(Has(text, "zulässige Bodenpressung"), c.soil_line) << c.what;
  }
}

TEST(InputEcho, DesignForcesShowTheSignsOfTheDialog) {
  Column_Base_Record r = Record_With_Results();
  Foundation_Record f = kDefault_Foundation_Record;
  r.loads.count = 2;
  // The list shows H_x and M_y with the opposite sign of the stored value: -5 is printed as 5.00
  // and 12.5 as -12.50, while N keeps its sign. The zeros check that the change of sign never
  // prints -0.00.
  const double N[] = {100, 200}, H_x[] = {-5, 0}, M_y[] = {0, 12.5};
  for (int k = 0; k < 2; ++k) {
    r.loads.N[k] = N[k];
    r.loads.H_x[k] = H_x[k];
    r.loads.H_y[k] = 0;
    r.loads.M_x[k] = 0;
    r.loads.M_y[k] = M_y[k];
  }
  r.control.foundation_design = 0;
  const std::string text =
      Written_By([&](FILE* file) { Write_OLI_Design_Forces(file, &r.loads, &r.control, &f.options, 0); });
  // The space reserved follows the number of rows. Two rows take 2.90 here, and the five rows of
  // the second part take 4.10, so three more rows add 1.20.
  EXPECT_TRUE(Has(text, "#OLIRESERVE 2.90\n")) << text;
  EXPECT_TRUE(Has(text, "(Angriffspunkt ist der Stützenschwerpunkt; positives")) << text;
  EXPECT_TRUE(Has(text, "   1     100.00     5.00     0.00     0.00     0.00\n")) << text;
  EXPECT_TRUE(Has(text, "   2     200.00     0.00     0.00     0.00   -12.50\n")) << text;

  // shown with the overturning and soil-pressure checks: permanent and first-order rows
  r.control.foundation_design = 1;
  r.control.print_stability = 1;
  f.options.overturning_check = 1;
  f.options.soil_pressure_check = 1;
  // First-order moments are stored apart from M_x and M_y. A value of 10 that differs from the
  // 12.5 above shows which of the two the first-order row has read.
  r.loads.M_x_first[1] = 0.0;
  r.loads.M_y_first[1] = 10.0;
  const std::string shown =
      Written_By([&](FILE* file) { Write_OLI_Design_Forces(file, &r.loads, &r.control, &f.options, 1); });
  EXPECT_TRUE(Has(shown, "#OLIRESERVE 4.10\n")) << shown;  // 2 x 2 + 1 rows
  EXPECT_TRUE(Has(shown, "auf OK Sockel;")) << shown;
  EXPECT_TRUE(Has(shown, "Teilschnittgrößen aus ständiger Last")) << shown;
  EXPECT_TRUE(Has(shown, "Th.I.Ordnung╬r       1     100.00")) << shown;
  // Only the first of the first-order rows carries the label. The second is indented by 35 blanks
  // so that its columns stand under the first, and its moment of 10 again appears with the sign
  // turned.
  EXPECT_TRUE(Has(shown, std::string(35, ' ') + "   2     200.00     0.00     0.00     0.00   -10.00\n")) << shown;
}

TEST(InputEcho, FoundationLoadsAreDividedByTheirFactors) {
  Column_Base_Record r = Record_With_Results();
  Foundation_Record f = kDefault_Foundation_Record;
  r.loads.count = 2;
  // 135 / 1.35 gives 100.00, and -13.5 / 1.35 gives -10, which is printed as 10.00 because the
  // sign is turned here as well. The other forces come from the default record, and the expected
  // row takes them as zero.
  r.loads.N[0] = 135;
  r.loads.H_x[0] = -13.5;
  r.loads.gamma_F[0] = 1.35;
  r.loads.N[1] = 100;
  r.loads.gamma_F[1] = 0.0;  // a stored file may hold it: zeros, not a division by zero
  const std::string text =
      Written_By([&](FILE* file) { Write_OLI_Foundation_Loads(file, &r.loads, &r.control, 0.4, &f.options, 0); });
  EXPECT_TRUE(Has(text, "   1    1.35   100.00    10.00     0.00     0.00     0.00\n")) << text;
  EXPECT_TRUE(Has(text, "   2    0.00     0.00     0.00     0.00     0.00     0.00\n")) << text;
  EXPECT_TRUE(Has(text, "auf OK Fundamentplatte;")) << text;
  // The height of the soil cover is the 0.4 passed to the writer as an argument, not a value read
  // from the record.
  EXPECT_TRUE(Has(text, "\n ╬bErdauflast╬r mit der Höhe 0.40 m\n")) << text;
}

TEST(InputEcho, AnchorTableListsEveryAnchorWithItsSpring) {
  Column_Base_Record r = Record_With_Results();
  r.anchors[0].c = 771.36f;
  const std::string text = Written_By([&](FILE* f) { Write_OLI_Anchor_Table(f, r.anchor_count, r.anchors); });
  // Counting a mark that each row holds once also catches a row that is left out or written twice.
  // The mark must therefore not be used in the table's heading.
  EXPECT_EQ(Count_Of(text, " FK"), static_cast<size_t>(r.anchor_count));
  EXPECT_TRUE(Has(text, "771.36    M")) << text;
}

TEST(InputEcho, PlanSketchOfAWidePlateIsLowerThanWide) {
  Column_Base_Record r = Record_With_Results();
  r.block.a = 800;
  r.block.b = 400;
  // Without anchors the sketch holds just plate, column walls and axes, so the lines can be
  // counted below.
  r.anchor_count = 0;
  const std::string text = Written_By([&](FILE* f) { Write_OLI_Plate_Sketch(f, 5.0, 5.0, &r, 0, r.anchors); });
  // a margin of 0.12 x 800 = 96 mm around the plate: the window 992 x 592 mm in 5 x 2.98 cm; the
  // plate fills the width inside the margin, its whole outline inside the window
  EXPECT_TRUE(Has(text, "\n" + std::to_string(Picture_Resolution(5.0, 5.0 * 592.0 / 992.0)) +
                            "\n 0.000000 992.000000 0.000000 592.000000\n"))
      << text;
  // The far corner is margin plus plate, 96 + 800 = 896 and 96 + 400 = 496, which leaves the same
  // 96 mm to the window's edges at 992 and 592.
  EXPECT_TRUE(Has(text, " 24  96.000000 96.000000 896.000000 496.000000\n")) << text;
  // The six lines of the axes are three for each: the shaft and the two strokes of its head.
  // Anything new drawn with this line type changes the count.
  EXPECT_EQ(Count_Of(text, " 1  "), 4u + 6u);  // the four walls, the two axes with their heads
  EXPECT_FALSE(Has(text, " -1\n"));
}

// The plan shows x' to the right and y' upwards, as the anchor table counts them: on a plate of
// 400 x 400 mm with a margin of 48 mm (window 496 mm in 5 cm) the plate's centre stands at 248,
// so the anchor at x' = 170, y' = -120 stands at (418, 128); the column wall's FE node (cm from
// the corner x' = a/2, y' = b/2) at FE (5, 30) stands at x' = 200 - 50 = 150, y' = 200 - 300 =
// -100, drawn at (398, 148). The axes carry their names.
TEST(InputEcho, PlanSketchShowsXPrimeToTheRightAsTheAnchorTable) {
  Column_Base_Record r = Record_With_Results();
  r.block.a = r.block.b = 400;
  r.block.shear_transfer = 0;
  r.anchor_count = 1;
  r.anchors[0].x = 170;
  r.anchors[0].y = -120;
  Column_Base_FE_Geometry& fe = r.results.fe_geometry;
  fe.node_count = 2;
  fe.line_count = 1;
  fe.node_x[0] = 5.0f;
  fe.node_y[0] = 30.0f;
  // The wall's second node lies at x' = 200 - 350 = -150 and is drawn at 248 - 150 = 98. The line
  // therefore runs from right to left, since FE x and x' point in opposite directions.
  fe.node_x[1] = 35.0f;
  fe.node_y[1] = 30.0f;
  fe.line_start[0] = 0;
  fe.line_end[0] = 1;
  fe.thickness[0] = 1.0f;
  const std::string text = Written_By([&](FILE* f) { Write_OLI_Plate_Sketch(f, 5.0, 5.0, &r, 1, r.anchors); });
  EXPECT_TRUE(Has(text, " 0.000000 496.000000 0.000000 496.000000\n")) << text;
  EXPECT_TRUE(Has(text, " 24  48.000000 48.000000 448.000000 448.000000\n")) << text;
  // The literal is split after \xAE because a hex escape takes in every hex digit that follows.
  // Written in one piece it would read the anchor number 1 as part of the escape. The x' and y'
  // below need no split, as neither letter is a hex digit.
  EXPECT_TRUE(Has(text, " 9 418.0000 128.0000 418.0000 128.0000 210 \xAE" "1\xAF\n")) << text;
  EXPECT_TRUE(Has(text, " 1  398.000000 148.000000 98.000000 148.000000\n")) << text;
  EXPECT_TRUE(Has(text, "210 \xAEx'\xAF\n")) << text;
  EXPECT_TRUE(Has(text, "210 \xAEy'\xAF\n")) << text;
}

TEST(InputEcho, SectionSketchStandsBesideTheNodeTableUpToTwelveCentimetres) {
  // a square box of 20 cm: its sketch keeps the full square side
  thinwall::Imported_Section_Store& store = g_imported_section;
  // The section comes from a global store and not from the record, so it is emptied before it is
  // filled. It keeps this box after the test, and another test that needs a section has to fill
  // the store itself.
  store = {};
  store.node_count = 4;
  store.line_count = 4;
  const float y[] = {-10, 10, 10, -10}, z[] = {-10, -10, 10, 10};
  for (int i = 0; i < 4; ++i) {
    // Numbers shown in the tables count from 1, while the start and end nodes of a line are
    // indices from 0.
    store.node_numbers[i] = store.line_numbers[i] = i + 1;
    store.y[i] = y[i];
    store.z[i] = z[i];
    store.start_node[i] = i;
    store.end_node[i] = (i + 1) % 4;
    store.t[i] = 1.0f;
  }
  // The reserve is the sketch side plus 1 cm. A plate of 1500 mm has a side of 10.25, giving 11.25
  // with the node table beside it from 10.25 on. At 2500 mm the side is 12.0, giving 13.00, and
  // the table is no longer set beside the sketch.
  const struct {
    float a;
    bool beside;
    const char* reserve;
  } cases[] = {{1500, true, "#OLIRESERVE 11.25\n"}, {2500, false, "#OLIRESERVE 13.00\n"}};
  for (const auto& c : cases) {
    Column_Base_Record r = Record_With_Results();
    r.block.a = c.a;
    const std::string text = Written_By([&](FILE* f) { Write_OLI_Section_Description(f, &r); });
    EXPECT_TRUE(Has(text, c.reserve)) << c.a << "\n" << text;
    EXPECT_EQ(Has(text, "#OLIRESTOREY 0\n#OLIYPOS 1 0.50\n#OLIMARGINS 1 10.25 0.00\n"), c.beside) << c.a;
    EXPECT_EQ(Has(text, "-1\n\n#OLIYPOS 4 0.50\n"), !c.beside) << c.a << "\n" << text;
    EXPECT_TRUE(Has(text, " Knotenkoordinaten\n")) << c.a;
    EXPECT_TRUE(Has(text, " Linienelemente\n")) << c.a;
  }
}

// ---- pressure picture ---------------------------------------------------------------------

class PressurePicture : public ::testing::Test {
 protected:
  void SetUp() override {
    record_ = Record_With_Results();
    record_.block.a = 200;  // 20 x 20 cm, one element of four nodes
    record_.block.b = 200;
    // No anchors and no column lines: what is drawn besides the element is the plate's outline and
    // the axes, which the tests count.
    record_.anchor_count = 0;
    record_.results.fe_geometry.line_count = 0;
    path_ = Make_Test_Folder("pressure_picture") + "/f.001";
    // The array is a plain member without a starting value. The writer raises it from call to
    // call, so it has to begin at zero for the largest value to mean anything.
    std::fill(envelope_, envelope_ + kMax_Pressure_Nodes, 0.0f);
  }
  // Replaces the file of the call before, so one test can play several combinations in turn. If
  // the file cannot be opened, the assertion leaves only this function and the test itself runs
  // on.
  void Write_Result(const std::string& text) {
    FILE* f = fopen(path_.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs(text.c_str(), f);
    fclose(f);
  }
  // Returns the text and leaves the writer's return value in status_, so status_ is to be read
  // after the call and holds the latest one. With use_envelope 0 the pressures of the file are
  // drawn and also taken into envelope_; with 1 the collected values are drawn.
  std::string Picture(int use_envelope) {
    const Pressure_Picture_Input input{path_.c_str(), 4.04, envelope_, use_envelope};
    return Written_By([&](FILE* f) {
      status_ = Write_OLI_Pressure_Picture(f, &record_, 0, record_.anchors, &input, 3.5, 3.5, " Titel\n");
    });
  }
  // Layout of a result file: the counts of nodes, elements and corners per element, then the node
  // coordinates in cm, the corners of each element as indices from 0, the pressure of each node
  // and a closing line of two numbers.
  static std::string One_Element(const char* pressures) {
    return std::string(" 4 1 4\n 0 0\n 20 0\n 20 20\n 0 20\n 0 1 2 3\n") + pressures + "\n 0 0.5\n";
  }
  Column_Base_Record record_;
  std::string path_;
  float envelope_[kMax_Pressure_Nodes];
  // Starts at a value that is not success, so a test that never reached the writer cannot pass its
  // check for 0.
  int status_ = -1;
};

TEST_F(PressurePicture, ElementsWithAPressedCornerAreDrawn) {
  // Corners 0 and 3 are pressed, corner 1 is at zero and corner 2 is lifted. One pressed corner is
  // enough to draw the element.
  Write_Result(One_Element(" 0.5 0.0 -0.1 0.25"));
  const std::string text = Picture(0);
  EXPECT_EQ(status_, 0);
  // 20 x 20 cm with a margin of 0.1 x 20 = 2 cm: the window 24 x 24 cm, the plate from 2 to 22;
  // x' to the right and y' upwards, so the FE node (x, y) stands at (2 + 20 - x, 2 + 20 - y)
  EXPECT_TRUE(Has(text, "\n\n#LOADNODES\n 4\n 22.000 22.000\n 2.000 22.000\n 2.000 2.000\n 22.000 2.000\n")) << text;
  EXPECT_TRUE(Has(text, "#SHOWCON\n 0 0 1\n Titel\n 0 0 0\n")) << text;
  // The element is written as its number of corners followed by pairs of node index and pressure.
  // The negative value of corner 2 is kept as it is, and the 0 on the next line ends the elements.
  EXPECT_TRUE(Has(text, " 0.00 24.00 0.00 24.00\n 0.00 4.04\n 4 0 0.50 1 0.00 2 -0.10 3 0.25\n 0\n")) << text;
  // the four plate edges whole inside the window, then the axes x' and y' with their heads
  EXPECT_TRUE(Has(text, " 0\n 2 2.00 2.00 22.00 2.00 0.0\n 2 22.00 2.00 22.00 22.00 0.0\n 2 22.00 22.00 2.00 22.00 0.0\n"
                        " 2 2.00 22.00 2.00 2.00 0.0\n 2 12.00 12.00 23.60 12.00 0.0\n"))
      << text;
  // Four plate edges, and for each of the two axes a shaft and two head strokes. The first axis
  // starts at the plate's centre, 2 + 10 = 12.
  EXPECT_EQ(Count_Of(text, "\n 2 "), 4u + 6u);
  EXPECT_TRUE(text.ends_with(" 0\n 0\n"));
}

TEST_F(PressurePicture, LiftedPlateKeepsNodesAndOutlineButNoElement) {
  // Three zeros and a negative value: no corner is above zero, so no element may be drawn. A
  // lifted plate is a valid result, hence status 0 and the 0 that stands directly before the
  // outline.
  Write_Result(One_Element(" 0 0 -0.2 0"));
  const std::string text = Picture(0);
  EXPECT_EQ(status_, 0);
  EXPECT_TRUE(Has(text, "#LOADNODES\n 4\n"));
  EXPECT_TRUE(Has(text, " 0.00 4.04\n 0\n 2 2.00 2.00 22.00 2.00 0.0\n")) << text;
}

TEST_F(PressurePicture, EnvelopeKeepsTheLargestPressureOfEveryNode) {
  Write_Result(One_Element(" 0.3 0 0 0"));
  // Called for its effect on envelope_; the text is not needed. The calls must come in this order,
  // since each one can only raise what the earlier ones left.
  Picture(0);
  Write_Result(One_Element(" 0 0 0 0"));  // the next combination lifts off
  Picture(0);
  // The file now holds nothing but zeros, so the 0.30 can only come from the collected values.
  const std::string text = Picture(1);
  EXPECT_TRUE(Has(text, " 4 0 0.30 1 0.00 2 0.00 3 0.00\n")) << text;
  EXPECT_FLOAT_EQ(envelope_[0], 0.3f);
}

TEST_F(PressurePicture, WidePlateSitsAtTheTopOfItsWindow) {
  Write_Result(" 4 1 4\n 0 0\n 40 0\n 40 20\n 0 20\n 0 1 2 3\n 1 1 1 1\n 0 1\n");
  // The plate's size in mm has to be changed along with the file, whose nodes now reach 40 cm.
  record_.block.a = 400;
  const std::string text = Picture(0);
  // 40 + 2 x 4 cm over 3.5 cm: the window is 48 x 48 cm, the plate from y 24 to 44 at its top
  EXPECT_TRUE(Has(text, " 44.000 44.000\n 4.000 44.000\n 4.000 24.000\n 44.000 24.000\n")) << text;
  EXPECT_TRUE(Has(text, " 0.00 48.00 0.00 48.00\n")) << text;
}

TEST_F(PressurePicture, BadResultFilesGiveOneLineAndNoPicture) {
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"more nodes than the mesh holds", " 2001 1 4\n"},
      {"no nodes", " 0 0 4\n"},
      {"three corners per element", " 4 1 3\n 0 0\n 20 0\n 20 20\n 0 20\n"},
      {"a corner outside the node list", " 4 1 4\n 0 0\n 20 0\n 20 20\n 0 20\n 0 1 2 4\n 1 1 1 1\n"},
      {"a negative corner", " 4 1 4\n 0 0\n 20 0\n 20 20\n 0 20\n -1 1 2 3\n 1 1 1 1\n"},
      {"pressures missing", " 4 1 4\n 0 0\n 20 0\n 20 20\n 0 20\n 0 1 2 3\n 1 1\n"},
      {"not numbers", " vier\n"},
  };
  for (const auto& c : cases) {
    Write_Result(c.file);
    // The whole output is compared, so nothing of a picture may be written before the file has
    // been read to the end and found good. Some cases fail only at the corners or the pressures,
    // long after a valid first line.
    EXPECT_EQ(Picture(0), " keine Ergebnisse aus FEM-Berechnung\n") << c.what;
    EXPECT_EQ(status_, kPressure_No_Results) << c.what;
  }
  // A file that is missing altogether gives the same line. The loop has left one behind, so it
  // must be removed first.
  remove(path_.c_str());
  EXPECT_EQ(Picture(0), " keine Ergebnisse aus FEM-Berechnung\n");
}

TEST(Circle, HundredPointsOnTheCircle) {
  const std::string text = Written_By([](FILE* f) { Write_OLI_Circle(f, 10, 20, 5); });
  // The first point lies at angle zero, 10 + 5 = 15 and 20.
  EXPECT_TRUE(text.starts_with(" 18 100 15.000000 20.000000 ")) << text;
  // A blank stands before each number and none at the end: two for the line type and the count,
  // then two for each of the 100 points.
  EXPECT_EQ(Count_Of(text, " "), 2u + 200u);
}

// ---- check tables -------------------------------------------------------------------------

class CheckTables : public ::testing::Test {
 protected:
  void SetUp() override {
    record_ = Record_With_Results();
    // The writers append to this list and do not empty it, so a test that writes more than once
    // sets the count back itself.
    problems_.count = 0;
  }
  // Tests pass their own changed result r, while record_ supplies the block, the controls and the
  // loads. k counts combinations from 1 and is the number that appears after LK in the problem
  // lines.
  std::string Pressure(const Column_Base_Combination_Result& r, int k = 1) {
    return Written_By([&](FILE* f) { Write_OLI_Pressure_Checks(f, &record_, r, k, &problems_); });
  }
  std::string Shear(const Column_Base_Combination_Result& r, int k = 1) {
    return Written_By([&](FILE* f) { Write_OLI_Shear_Checks(f, &record_, r, k, &problems_); });
  }
  std::string Welds(const Column_Base_Combination_Result& r, const Column_Cells& cells, int k = 1) {
    return Written_By([&](FILE* f) { Write_OLI_Weld_Checks(f, &record_, cells, r, k, &problems_); });
  }
  // Entries from problems_.count on hold old or unset text. That is why the tests assert the count
  // before they read a line.
  std::string Problem(int i) const { return problems_.text[i]; }
  Column_Base_Record record_;
  Problem_List problems_;
};

TEST_F(CheckTables, NoPressedAreaStillChecksPlateAndAnchors) {
  Column_Base_Combination_Result r = record_.results.combinations[0];
  r.bedded_area = 0.0f;
  r.sigma_B_mean = 99.0f;  // would fail if it were looked at
  // 30 lies above the plate's 21.82. The plate check does not depend on the pressed area, so this
  // must be the one problem found.
  r.sigma_plate_M = 30.0f;
  const std::string text = Pressure(r);
  EXPECT_TRUE(Has(text, "  A╬\\d╬r = 0.0 cm╬/2╬r\n ╬bSchnittgrößen")) << text;
  ASSERT_EQ(problems_.count, 1);
  EXPECT_EQ(Problem(0), "  LK 1: zulässige Spannung in der Fußplatte überschritten\n");
  EXPECT_TRUE(Has(text, "für alle Anker gilt")) << text;
}

TEST_F(CheckTables, SharesOfThePressedAreaNeedARealExcess) {
  // A problem arises when the first share exceeds 10 by a real amount, or when there is a first
  // share and the second exceeds 5. So 5 and 6 fail, while 0 and 50 pass.
  const struct {
    float over_B, over_BT;
    int problems;
  } cases[] = {
      {10.0f, 0.0f, 0},       // exactly the admissible share
      {10.00002f, 0.0f, 1},   // the excess reaches 1e-5
      {0.0f, 50.0f, 0},       // the second share is looked at only with a first one
      {5.0f, 5.0f, 0},
      {5.0f, 6.0f, 1},
  };
  for (const auto& c : cases) {
    problems_.count = 0;
    Column_Base_Combination_Result r = record_.results.combinations[0];
    r.share_over_B = c.over_B;
    r.share_over_BT = c.over_BT;
    const std::string text = Pressure(r);
    EXPECT_EQ(problems_.count, c.problems) << c.over_B << " " << c.over_BT << "\n" << text;
    // The line in the table has a lower threshold than the problem: it appears as soon as there is
    // a first share at all, even when that share is admissible.
    EXPECT_EQ(Has(text, "> zul \xCC╬\\B,T╬r"), c.over_B > 1e-5f) << text;
  }
}

TEST_F(CheckTables, MeanPressureIsCheckedOnlyWhenSwitchedOn) {
  Column_Base_Combination_Result r = record_.results.combinations[0];
  r.sigma_B_mean = 2.0f;  // above zul sigma_B = 1.346
  record_.control.check_limits = 1;
  EXPECT_TRUE(Has(Pressure(r), "  ╬b\xCC╬\\B,m╬r╬b = 2.00 kN/cm╬/2╬r╬b > zul \xCC╬\\B╬r╬b\n"));
  ASSERT_EQ(problems_.count, 1);
  EXPECT_EQ(Problem(0), "  LK 1: mittlere Betonspannung größer als zulässig\n");
  problems_.count = 0;
  record_.control.check_limits = 0;
  // Switched off, the same value is still printed, but plain: no bold, no comparison and no
  // problem.
  EXPECT_TRUE(Has(Pressure(r), "  \xCC╬\\B,m╬r = 2.00 kN/cm╬/2╬r\n"));
  EXPECT_EQ(problems_.count, 0);
}

TEST_F(CheckTables, AnchorsAreListedByShareAndFailAboveTheirResistance) {
  Column_Base_Combination_Result r = record_.results.combinations[0];
  // The table runs over anchor_count, so with fewer than four anchors the forces set below would
  // not all be looked at.
  ASSERT_GE(record_.anchor_count, 4);
  // Tension is negative. 100.4 against 100 still passes and 100.5 fails, so half a unit decides,
  // as in rounding to whole numbers. The pull of 0.4 is too small to be listed.
  const float forces[] = {-100.4f, -100.5f, -0.4f, -50.0f};  // Z_R,d 100 each
  for (int i = 0; i < 4; ++i) {
    r.anchor_force[i] = forces[i];
    r.utilisation[i] = -forces[i] / 100.0f;
  }
  const std::string text = Pressure(r);
  ASSERT_EQ(problems_.count, 1) << text;
  EXPECT_EQ(Problem(0), "  LK 1: zulässige Zugkraft in Anker 2 überschritten\n");
  // Two anchors share a printed row, and the failing one is set in bold. Both show a utilisation
  // of 1.00, so the bold type and the problem line are what tell them apart. Anchor 3 is skipped,
  // which leaves anchor 4 alone in the next row.
  EXPECT_TRUE(Has(text, "   1    100.4    100.0    1.00    ╬b 2    100.5    100.0    1.00  ╬r\n")) << text;
  EXPECT_TRUE(Has(text, "   4     50.0    100.0    0.50  \n")) << text;
  EXPECT_FALSE(Has(text, "   3 ")) << text;
}

TEST_F(CheckTables, PlateMethodsCheckTheirOwnStresses) {
  Column_Base_Combination_Result r = record_.results.combinations[0];
  r.sigma_plate_Q = 13.0f;  // above tau_R,d 12.6
  std::string text = Pressure(r);
  EXPECT_TRUE(Has(text, "(N.w. El.-El.)")) << text;
  ASSERT_EQ(problems_.count, 1);
  EXPECT_EQ(Problem(0), "  LK 1: zulässige Schubspannung in der Fußplatte überschritten\n");
  problems_.count = 0;
  // The same result now goes through the other method. The shear stress of 13.0 is still too high
  // but is no longer compared; the shear force of 1.00 from the record is checked against the
  // plastic one instead.
  record_.control.plate_method = 1;
  r.w_red_gov = 0.0f;  // no plastic modulus left: the shear alone fails
  text = Pressure(r);
  EXPECT_TRUE(Has(text, "  ╬bmax v = 1.00 kN/cm > v,╬\\Pl╬r\n")) << text;
  ASSERT_EQ(problems_.count, 1);
  EXPECT_EQ(Problem(0), "  LK 1: Interaktion beim Nachweis der Fußplatte verletzt: v > v,╬\\Pl╬r\n");
}

TEST_F(CheckTables, ClosedWeldsCompareWholeMillimetres) {
  record_.block.section_kind = 6;
  const Column_Cells cells{};
  const struct {
    // The limit must not be rounded before the comparison. 3.6 mm would become 4 and 7.7 mm would
    // become 8, and welds of 4 and 8 mm would then pass. A thickness equal to its limit is met.
    double a, a_max;
    bool met;
  } cases[] = {{0.4, 0.4, true}, {0.4, 0.441, true}, {0.5, 0.441, false},
               // a <= 0.7 min t itself (DIN 18800-1 El. 519): 4 mm exceed 3.6 mm, 8 mm exceed 7.7 mm
               {0.4, 0.36, false}, {0.4, 0.34, false}, {0.8, 0.77, false}, {0.7, 0.77, true}};
  for (const auto& c : cases) {
    problems_.count = 0;
    Column_Base_Combination_Result r = record_.results.combinations[0];
    r.welds.a_1 = c.a;
    r.welds.a_1_max = c.a_max;
    const std::string text = Welds(r, cells);
    EXPECT_EQ(problems_.count == 0, c.met) << c.a << " " << c.a_max << "\n" << text;
  }
}

TEST_F(CheckTables, TubeWeldTakesTheLargerOfItsTwoPoints) {
  record_.block.section_kind = 6;
  Column_Base_Combination_Result r = record_.results.combinations[0];
  // Each value is taken by size from either point: sigma -21.83 from the first, tau -4.00 and the
  // comparison stress 23.0 from the second. The signs are kept in print. The 23.0 is compared as
  // given; the printed sigma and tau alone would combine to about 22.2.
  r.welds = {0.4, 0.4, 0.441, 0.441, -21.83, 1.0, 21.9, 3.0, -4.0, 23.0};
  const std::string text = Welds(r, Column_Cells{});
  EXPECT_TRUE(Has(text, "  Umlaufende Kehlnaht:  a╬\\w╬r = 4 mm < 0.7 min t = 4.4 mm\n")) << text;
  EXPECT_TRUE(Has(text, "   \xCC╬\\w╬r = -21.83 kN/cm╬/2╬r  \xD6╬\\w╬r = -4.00 kN/cm╬/2╬r ")) << text;
  EXPECT_TRUE(Has(text, " ╬b\xCC╬\\w,v╬r╬b = 23.00 kN/cm╬/2╬r╬b > \xCC╬\\w,R,d,St╬r╬b\n")) << text;
  ASSERT_EQ(problems_.count, 1);
  EXPECT_EQ(Problem(0), "  LK 1: Grenzschweißnahtspannung der Kehlnaht zwischen Stützenschaft und Fußplatte überschritten\n");
}

TEST_F(CheckTables, FailingWallLinesGiveOneProblemOfEachKind) {
  record_.block.section_kind = 7;
  Column_Base_Combination_Result r = record_.results.combinations[0];
  for (int i = 0; i < 4; ++i) {
    r.weld_lines.a[i] = i < 3 ? 0.8 : 0.3;  // three lines above their 0.7 cm limit
    r.weld_lines.a_max[i] = 0.7;
    r.weld_lines.sigma_v[i] = i < 2 ? 30.0 : 10.0;
  }
  Column_Cells cells{};
  cells.count = 1;
  // Only the first line carries a value for the one cell, and it is listed with a single weld. The
  // three lines left at 0 are listed with welds on both sides.
  cells.line_value[0] = 1.0f;
  const std::string text = Welds(r, cells);
  EXPECT_EQ(Count_Of(text, "       einfach"), 1u);
  EXPECT_EQ(Count_Of(text, "doppelt"), 3u);
  EXPECT_EQ(Count_Of(text, "╬b      7  <     8╬r"), 3u) << text;
  ASSERT_EQ(problems_.count, 2) << text;
  EXPECT_TRUE(Problem(0).starts_with("  LK 1: Nahtdickenbegrenzung"));
  EXPECT_TRUE(Problem(1).starts_with("  LK 1: Grenzschweißnahtspannung"));
}

TEST_F(CheckTables, MultiCellSectionSaysItCannotBeCheckedWithoutAProblem) {
  record_.block.section_kind = 8;
  Column_Cells cells{};
  // Two cells are enough to stop the weld check. The text says so, but no problem line is
  // collected for it.
  cells.count = 2;
  const std::string text = Welds(record_.results.combinations[0], cells);
  EXPECT_TRUE(Has(text, "  Schweißnahtbemessung bei mehrzelligen Querschnitten nicht möglich!\n"
                        "  ╬b\x88 Nachweis kann vom Programm nicht geführt werden!\n"))
      << text;
  EXPECT_EQ(problems_.count, 0);
}

TEST_F(CheckTables, KeyThatCarriesNothingIsAProblem) {
  record_.block.shear_transfer = 1;
  // Every case has to end before the stresses of the key are compared. The last one does so in
  // spite of its status: a length of 5000 counts as not found, even when the key is reported as
  // met.
  const struct {
    int status;
    double l;
    const char* problem;
  } cases[] = {
      {kShear_Key_Unknown_Profile, 0.0, "  LK 1: Schubdübel nicht bemessbar, Profil unbekannt oder nicht zulässig\n"},
      {kShear_Key_Too_Short, 10.0, "  LK 1: Schubdübel nicht bemessbar, nicht länger als Mörtelfuge und Sockel\n"},
      {kShear_Key_No_Length, 5001.0, "  LK 1: erforderliche Länge des Schubdübels nicht ermittelbar\n"},
      {kShear_Key_Met, 5000.0, "  LK 1: erforderliche Länge des Schubdübels nicht ermittelbar\n"},
  };
  for (const auto& c : cases) {
    problems_.count = 0;
    Column_Base_Combination_Result r = record_.results.combinations[0];
    r.shear_present = 1;
    r.shear_key_status = c.status;
    // All members are cleared on purpose. If a writer went on to the comparisons, the zeros would
    // pass each limit and the key would look verified.
    r.shear_key = {};
    r.shear_key.l = c.l;
    const std::string text = Shear(r);
    ASSERT_EQ(problems_.count, 1) << c.status << "\n" << text;
    EXPECT_EQ(Problem(0), c.problem);
    EXPECT_FALSE(Has(text, "Betonpressungen")) << text;  // no zeros compared as met
  }
}

TEST_F(CheckTables, ShearKeyRefersToAnEarlierCombinationWithTheSameForces) {
  record_.block.shear_transfer = 1;
  record_.block.shear_key_length = 0.0;
  record_.loads.count = 3;
  // Combinations 1 and 3 have the same horizontal forces. Number 3 therefore refers back to LK 1
  // instead of repeating the check, while number 2 has no equal before it and is printed in full.
  const double H_x[] = {10, 20, 10}, H_y[] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    record_.loads.H_x[k] = H_x[k];
    record_.loads.H_y[k] = H_y[k];
  }
  // Counted from 1 like k. Combination 2 needs the longest key, so its length is underlined there
  // and plain in the others: 12.0 cm is printed as 120.0 mm.
  record_.results.envelope.shear_key_length_combination = 2;
  Column_Base_Combination_Result r = record_.results.combinations[0];
  r.shear_present = 1;
  r.shear_key_status = kShear_Key_Met;
  r.shear_key = {};
  r.shear_key.l = 12.0;
  r.shear_key.a = 0.4;
  r.shear_key.a_max = 0.5;
  r.shear_key_f_yd = 21.8;
  r.shear_key_weld_strength = 20.7;
  EXPECT_TRUE(Has(Shear(r, 3), "l╬\\erf╬r = 120.0 mm\n  siehe LK 1\n"));
  const std::string second = Shear(r, 2);
  EXPECT_TRUE(Has(second, "l╬\\erf╬r = ╬u120.0╬r mm\n  Betonpressungen:\n")) << second;
  EXPECT_TRUE(Has(second, "  Schweißnaht: Umlaufende Kehlnaht a╬\\w╬r = 4 mm < 0.7 min t = 5.0 mm\n")) << second;
  EXPECT_EQ(problems_.count, 0);
  // With no shear to carry, one line takes the place of the check. k = 0 stands for the governing
  // values of all combinations and changes the wording to match.
  r.shear_present = 0;
  EXPECT_EQ(Shear(r, 1), " ╬bSchubdübel╬r für diese LK statisch nicht erforderlich\n");
  EXPECT_EQ(Shear(r, 0), " ╬bSchubdübel╬r für alle LK statisch nicht erforderlich\n");
}

TEST_F(CheckTables, SlidingIsCheckedOnlyUnderAHorizontalForce) {
  record_.block.shear_transfer = 0;
  Column_Base_Combination_Result r = record_.results.combinations[0];
  // Without a horizontal force nothing at all is written, not even a heading.
  r.H_d_res = 0.0;
  EXPECT_EQ(Shear(r), "");
  r.H_d_res = 12.0;
  r.H_R_d = 10.0;
  EXPECT_TRUE(Has(Shear(r), "  ╬bH╬\\d,res╬r╬b = 12.00 kN > H╬\\R,d╬r╬b = 10.00 kN\n"));
  ASSERT_EQ(problems_.count, 1);
  EXPECT_EQ(Problem(0), "  LK 1: Horizontalkraft größer als Reibungswiderstand unter der Fußplatte\n");
}

// ---- the checks part with summary and verdict -----------------------------------------------

class ChecksPart : public ::testing::Test {
 protected:
  void SetUp() override {
    record_ = Record_With_Results();
    foundation_ = kDefault_Foundation_Record;
    record_.control.foundation_design = 0;
    record_.control.print_combinations = 1;
    record_.control.print_envelope = 0;
    // Notes are kept in a list outside the fixture, and one left over from another test would turn
    // the verdict.
    Clear_Notes(0);
  }
  std::string Checks() {
    return Written_By(
        [&](FILE* f) { Write_OLI_Column_Base_Checks(f, kChecks_Layout, &record_, &foundation_, &problems_); });
  }
  Column_Base_Record record_;
  Foundation_Record foundation_;
  Problem_List problems_;
};

TEST_F(ChecksPart, VerdictFailsWithOneProblemLineOrOneNote) {
  const char kMet[] = " \x88 Nachweis für alle Lastkombinationen erfüllt.\n";
  const char kFailed[] = " \x88 Der Nachweis konnte ╬Hnicht╬r erfüllt werden !\n";
  std::string text = Checks();
  EXPECT_TRUE(Has(text, kMet)) << text;
  EXPECT_TRUE(Has(text, "  Zulässige Betonpressungen und Grenzspannungen eingehalten.\n"));
  // A note alone is enough to lose the verdict, although the checks themselves still pass.
  Add_Note(0, "eine Notiz");
  EXPECT_TRUE(Has(Checks(), kFailed));
  // The note has to go before the next step, or the failed verdict below would not prove that the
  // problem line caused it.
  Clear_Notes(0);
  record_.results.combinations[0].sigma_plate_M = 30.0f;
  text = Checks();
  EXPECT_TRUE(Has(text, kFailed));
  EXPECT_TRUE(Has(text, "#OLIRESERVE 2.40\n#SHOWTABLE\n 1 1 0\n ZUSAMMENFASSUNG\n")) << text;
  EXPECT_TRUE(Has(text, "#OLIYPOS 4 -0.90\n#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n  LK 1: zulässige Spannung in der Fußplatte"));
}

TEST_F(ChecksPart, CombinationsLeftOutStillReachTheSummary) {
  record_.results.combinations[0].sigma_plate_M = 30.0f;
  // This switches off the printing only. The checks must still run for every combination, or a
  // failure would be missing from the summary and the verdict would be wrong.
  record_.control.print_combinations = 0;
  const std::string text = Checks();
  EXPECT_FALSE(Has(text, "LK 1:   N")) << text;
  EXPECT_FALSE(Has(text, "Pressungsverteilung")) << text;
  EXPECT_EQ(problems_.count, 1);
  EXPECT_TRUE(Has(text, "  LK 1: zulässige Spannung in der Fußplatte überschritten\n"));
}

TEST_F(ChecksPart, CombinationWithoutForcesShowsOnlyItsNumber) {
  // All five forces have to be zero. The heading is then followed directly by the end of the
  // table, without pictures or checks.
  record_.loads.N[0] = record_.loads.H_x[0] = record_.loads.H_y[0] = 0;
  record_.loads.M_x[0] = record_.loads.M_y[0] = 0;
  EXPECT_TRUE(Has(Checks(), "#SHOWTABLE\n 0 2 0\n ╬_LK 1:\n \n0 0 -1 -1 0\n"));
}

TEST_F(ChecksPart, EnvelopeIsUnderlinedAndCollectsNoProblems) {
  record_.control.print_envelope = 1;
  record_.block.section_kind = 6;
  record_.results.envelope.welds = record_.results.combinations[0].welds;
  // The combination itself passes, so a problem could only come from the governing values. These
  // merely repeat what the combinations have already been checked for, so they add none.
  record_.results.envelope.sigma_plate_M = 30.0f;  // fails as the governing value
  const std::string text = Checks();
  EXPECT_TRUE(Has(text, " ╬_MASSGEBENDE BEMESSUNGSWERTE (aus allen LK)\n \n")) << text;
  // without plate result files each picture is its one line, the envelope's too
  EXPECT_EQ(Count_Of(text, " keine Ergebnisse aus FEM-Berechnung\n"), 2u) << text;
  EXPECT_TRUE(Has(text, "a╬\\w╬r = ╬u4╬r mm")) << text;
  EXPECT_EQ(problems_.count, 0);
}

// The governing values name their combination, and a comparison stress stands beside the
// stresses it is formed from: the flange weld's sigma_w = 19.44, tau_w = 0 of combination 1
// give its largest sigma_w,v = 19.44, while combination 2 has the larger tau_w = 3.61 beside
// sigma_w = 19.36 (sigma_w,v = sqrt(19.36² + 3.61²) = 19.69 would belong to it, but it is
// given smaller here, 19.0, so that combination 1 governs). The anchor row comes from the
// combination of its largest utilisation, with its force.
TEST_F(ChecksPart, GoverningValuesNameTheirCombination) {
  record_.control.print_envelope = 1;
  record_.control.print_combinations = 0;
  record_.block.section_kind = 0;
  record_.loads.count = 2;
  Column_Base_Combination_Result& one = record_.results.combinations[0];
  one.welds = {0.4, 0.3, 1.33, 0.77, 19.44, 0.0, 19.44, 10.0, 0.0, 10.0};
  one.anchor_force[0] = -40.0f;
  one.utilisation[0] = 0.40f;
  one.p_max = 1.5f;
  Column_Base_Combination_Result& two = record_.results.combinations[1];
  // Combination 2 starts as a copy, so it differs from combination 1 only in the values set after
  // this line.
  two = one;
  two.welds = {1.4, 0.2, 1.33, 0.77, 19.36, 3.61, 19.0, 12.0, 3.0, 12.5};
  two.anchor_force[0] = -30.0f;
  two.utilisation[0] = 0.60f;
  two.p_max = 3.0f;
  Column_Base_Envelope& env = record_.results.envelope;
  env.welds = {1.4, 0.3, 1.33, 0.77, 19.44, 3.61, 19.44, 12.0, 3.0, 12.5};  // each kept by itself
  // The combination that gave each weld thickness, counted from 1: 1.4 for the flange comes from
  // combination 2 and 0.3 for the web from combination 1.
  env.welds_combination[0] = 2;
  env.welds_combination[1] = 1;
  // The stored extremes do not belong together: the force of 40 is from combination 1 and the
  // utilisation of 0.60 from combination 2. The printed row must show the force of 30 that goes
  // with 0.60.
  env.anchors.anchor_force[0] = -40.0f;
  env.anchors.utilisation[0] = 0.60f;
  env.anchors.Z_Rd[0] = 100.0f;
  env.p_max = 3.0f;
  // The pressures are printed only where there is a pressed area, so the envelope needs one too.
  env.bedded_area = one.bedded_area;
  const std::string text = Checks();
  const size_t at = text.find(" ╬_MASSGEBENDE BEMESSUNGSWERTE (aus allen LK)\n");
  ASSERT_NE(at, std::string::npos) << text;
  // Only the text from the heading on is searched, so nothing printed before it can satisfy a
  // check meant for the governing values.
  const std::string governing = text.substr(at);
  EXPECT_TRUE(Has(governing, "  Flanschnähte: Doppelkehlnähte ╬ba╬\\w╬r╬b = ╬u14╬r mm (LK 2) > 0.7 min t = 13.3 mm\n"
                             "   ╠╬\\w╬r = 19.44 kN/cm╬/2╬r  Í╬\\w╬r = 0.00 kN/cm╬/2╬r  ╠╬\\w,v╬r = 19.44 kN/cm╬/2╬r "
                             "< ╠╬\\w,R,d,St╬r (LK 1)\n"))
      << governing;
  // For the web, combination 2 has the largest comparison stress, 12.5 against 10.0, so all three
  // stresses of this line come from it.
  EXPECT_TRUE(Has(governing, "   ╠╬\\w╬r = 12.00 kN/cm╬/2╬r  Í╬\\w╬r = 3.00 kN/cm╬/2╬r  ╠╬\\w,v╬r = 12.50 kN/cm╬/2╬r "
                             "< ╠╬\\w,R,d,St╬r (LK 2)\n"))
      << governing;
  EXPECT_TRUE(Has(governing, "  max ╠╬\\B╬r = 3.00 kN/cm╬/2╬r (LK 2)\n")) << governing;
  EXPECT_TRUE(Has(governing, "   1     30.0    100.0    0.60     2\n")) << governing;
  // The largest tau_w of the flange belongs to combination 2, whose comparison stress does not
  // govern. It must not appear beside the sigma_w of combination 1.
  EXPECT_FALSE(Has(governing, "3.61")) << governing;
}

TEST_F(ChecksPart, FoundationSummaryFollowsTheChecksPrinted) {
  record_.control.foundation_design = 1;
  foundation_.geometry.b_x = foundation_.geometry.b_y = 3.0;
  // Checks that were not made must be named, so that success is not read as covering them. The
  // last row has the sliding check on but its output off, and the text gives that as the reason.
  const struct {
    int stability, rc, sliding;
    double d;
    const char* summary;
    bool stocky;
  } cases[] = {
      {1, 1, 1, 0.8,
       "  Stahlbetonbemessung und durchgeführte Standsicherheitsnachweise (Gleiten) erfolgreich.\n"
       "  Nicht geführt (abgeschaltet): Kippen, Sohlnormalspannungen, Grundbruch.\n",
       false},
      {1, 0, 1, 0.8,
       "  Durchgeführte Standsicherheitsnachweise (Gleiten) erfolgreich.\n"
       "  Nicht geführt (abgeschaltet): Kippen, Sohlnormalspannungen, Grundbruch.\n",
       false},
      {1, 1, 0, 0.8, "  Stahlbetonbemessung erfolgreich.\n  Standsicherheitsnachweise nicht geführt (alle abgeschaltet).\n",
       false},
      {0, 1, 1, 1.2, "  Stahlbetonbemessung erfolgreich.\n  Standsicherheitsnachweise nicht geführt (Ausgabe abgeschaltet).\n",
       true},
  };
  for (const auto& c : cases) {
    record_.control.print_stability = c.stability;
    record_.control.print_rc_design = c.rc;
    // Clears all options first, so sliding is the only stability check that can be on and the
    // other three are reported as switched off.
    foundation_.options = {};
    foundation_.options.sliding_check = c.sliding;
    foundation_.geometry.d = c.d;
    const std::string text = Checks();
    // The heading and the summary are searched as one piece, so no other line may slip in between
    // them.
    EXPECT_TRUE(Has(text, " FUNDAMENTBEMESSUNG:\n0 0 -1 -1 0\n#END_OF_TEXT\n#OLIYPOS 4 -0.90\n#SHOWTABLE\n0 0 0\n"
                          " 0 0 -1 -1 0\n" + std::string(c.summary)))
        << c.summary << "\n" << text;
    // The warning depends on thickness against width: with a footing 3.0 m wide, 1.2 m is stocky
    // and 0.8 m is not.
    EXPECT_EQ(Has(text, "Achtung: bei gedrungener Fundamenteplatte"), c.stocky) << c.d;
  }
  // not shown: neither the foundation summary nor the warning
  record_.control.print_stability = record_.control.print_rc_design = 0;
  // The footing still has the 1.2 m of the last case, so the warning would be due. Its absence
  // shows that it depends on the foundation output being switched on.
  const std::string text = Checks();
  EXPECT_FALSE(Has(text, "FUNDAMENTBEMESSUNG")) << text;
  EXPECT_FALSE(Has(text, "Achtung")) << text;
}

}  // namespace
