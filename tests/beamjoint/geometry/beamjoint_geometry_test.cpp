// Geometry pass of the secondary-beam connection: a valid connection of each base type, and a
// table of configurations that break one rule (or a pair that fires together) with the message
// list each must leave, in the order of the rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "beamjoint/geometry/connection_geometry.h"
#include "tests/support/temp_files.h"

namespace {

using Record = Nachweis_Record_16;

// A fixture record read by the program's own reader, its bolts derived.
std::unique_ptr<Record> Fixture(const char* name) {
  // The record is value-initialised before reading, so a caller still gets a usable object when
  // the file cannot be opened.
  auto record = std::make_unique<Record>();
  const std::string path = std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/beamjoint/" + name;
  FILE* file = fopen(path.c_str(), "rb");
  // EXPECT rather than ASSERT, because the ASSERT macros return without a value and cannot stand
  // in a function that returns a pointer. The test is marked failed here and the early return
  // keeps the null file away from the reader.
  EXPECT_NE(file, nullptr) << path;
  if (file == nullptr) return record;
  EXPECT_EQ(Read_Record_16(file, record.get()), 1) << path;
  fclose(file);
  return record;
}

// Copies the numbers now in the global Geometry_Message_List, so that a later pass cannot change a
// result already taken.
std::vector<int> Messages() {
  return std::vector<int>(Geometry_Message_List.numbers,
                          Geometry_Message_List.numbers + Geometry_Message_List.count);
}

// Runs the check with the record's own bolts and returns what it left in the global list. Nothing
// here empties that list between calls, so the tests count on each pass starting it afresh. The
// verdict goes into the record and the geometry into the model, both of which the caller reads
// afterwards.
std::vector<int> Pass(Record* record, Connection_Geometry_16* model) {
  Check_Connection_Geometry_16(record, &record->bolts, model);
  return Messages();
}

// Sets the environment before every test. The values stay set for the rest of the process, as
// nothing takes them back.
class Beamjoint_Geometry : public testing::Test {
 protected:
  void SetUp() override {
    // The last argument 1 replaces a value already present, so the calling shell has no influence
    // on the run.
    setenv("ZORBWIN_QUIET", "1", 1);
    setenv("ZORBWIN_EVENTS", "/dev/null", 1);
  }
};

TEST_F(Beamjoint_Geometry, ValidConnectionOfEachBaseTypeLeavesNoMessage) {
  for (const char* name : {"angles_both_sides.INP", "typified_angles_right.INP",
                           "end_plate_right.INP", "fin_plate_right.INP"}) {
    auto record = Fixture(name);
    // Cleared first, so that the 1 expected below must come from the pass and not from the fixture
    // file.
    record->geometry_valid = 0;
    Connection_Geometry_16 model{};
    EXPECT_EQ(Pass(record.get(), &model), std::vector<int>{}) << name;
    // The unary plus hands the macro a promoted value instead of a reference to the record's
    // member.
    EXPECT_EQ(+record->geometry_valid, 1) << name;
    EXPECT_EQ(model.main_valid, 1) << name;
  }
}

// 700 is the number that takes the verdict to 0 here; 1202 alone would leave it at 1, as numbers
// from 1000 up do.
TEST_F(Beamjoint_Geometry, DefaultsMissTheGaugeLineAndTheBoltSpacing) {
  auto record = std::make_unique<Record>(Default_Record_16);
  // This record does not come through Fixture, so its bolts are derived here, before Pass hands
  // them to the check.
  Derive_Bolt_Part(&record->bolts);
  Connection_Geometry_16 model{};
  EXPECT_EQ(Pass(record.get(), &model), (std::vector<int>{700, 1202}));
  EXPECT_EQ(+record->geometry_valid, 0);
}

// The model of the angle connection, worked by hand from its fixture (IPEA400 main beam with
// s 7; left I280 notched 34 deep and 110 long with a gap of 5; right IPEA240 35 mm lower with
// a gap of 12; both angles L150X100X10 25 mm below the beam or notch top; M16 in 17 mm holes
// from 30 mm below the left angle's top at 42 mm).
TEST_F(Beamjoint_Geometry, ModelOfTheAngleConnection) {
  auto record = Fixture("angles_both_sides.INP");
  Connection_Geometry_16 g{};
  Pass(record.get(), &g);
  const Side_Geometry_16& l = g.left;
  const Side_Geometry_16& r = g.right;
  // Levels count downwards from the main beam's top and x from the middle of its web, negative to
  // the left. Half the web plus the gap gives 3.5 + 5 = 8.5, and the notch length 110 more gives
  // x_N.
  EXPECT_EQ(l.x_E, -8.5);
  EXPECT_EQ(l.x_N, -118.5);
  EXPECT_EQ(l.y_C, 34.0);
  EXPECT_EQ(l.y_B, 280.0);
  // With a top notch only, the lower edge at the notch is the beam's bottom itself.
  EXPECT_EQ(l.y_D, 280.0);
  // The angle lies against the web face, not the beam end: 3.5 + 150 = 153.5, and 3.5 + 10 = 13.5
  // for its thickness.
  EXPECT_EQ(l.x_F, -153.5);
  EXPECT_EQ(l.x_thick, -13.5);
  // Measured from the notch bottom: 34 + 25 = 59. The right beam has no notch, so there it is 35 +
  // 25 = 60.
  EXPECT_EQ(l.y_A, 59.0);
  EXPECT_EQ(l.y_Z, 239.0);
  EXPECT_EQ(r.x_E, 15.5);
  EXPECT_EQ(r.x_N, 15.5);
  EXPECT_EQ(r.y_T, 35.0);
  EXPECT_EQ(r.y_C, 35.0);
  EXPECT_EQ(r.x_F, 153.5);
  EXPECT_EQ(r.y_A, 60.0);
  EXPECT_EQ(g.d_L, 17.0);
  EXPECT_EQ(g.bolt_count, 4);
  EXPECT_EQ(g.bolt_y1, 89.0);
  // Bolts are counted from 0, so index 3 is the last of four: 89 + 3 x 42 = 215.
  EXPECT_EQ(Bolt_Level_16(g, 3), 215.0);
  EXPECT_EQ(g.columns, 0);
}

TEST_F(Beamjoint_Geometry, EndPlateAndFinPlateModels) {
  // the right end plate appears with a typified layout and takes its height
  auto plate = Fixture("end_plate_right.INP");
  Connection_Geometry_16 g{};
  Pass(plate.get(), &g);
  EXPECT_EQ(g.right.element_valid, 0);
  EXPECT_EQ(g.left.present, 0);
  // The first pass found no valid end plate. Rows and height are now filled in and the same model
  // is passed again, so the pass must replace what it left there before. The plate then ends at 60
  // + 160 = 220.
  plate->results.header.typ_rows = 3;
  plate->results.header.typ_height = 160.0;
  EXPECT_EQ(Pass(plate.get(), &g), std::vector<int>{});
  EXPECT_EQ(g.right.element_valid, 1);
  EXPECT_EQ(g.right.x_F, 15.5);
  EXPECT_EQ(g.right.y_A, 60.0);
  EXPECT_EQ(g.right.y_Z, 220.0);

  // the fin plate ignores the notch; its columns start e_1x from the beam end
  auto fin = Fixture("fin_plate_right.INP");
  // A type that gives an angle connection a bottom notch. The model must show 0 and the full beam
  // depth instead.
  fin->right_notch.type = 2;
  Pass(fin.get(), &g);
  EXPECT_EQ(g.right.notch_type, 0);
  EXPECT_EQ(g.right.y_D, g.right.y_B);
  EXPECT_EQ(g.right.x_F, 168.5);
  EXPECT_EQ(g.right.y_Z, 240.0);
  EXPECT_EQ(g.bolt_y1, 90.0);
  EXPECT_EQ(g.columns, 2);
  EXPECT_EQ(g.column_x1, 55.5);
  EXPECT_EQ(g.column_e, 65.0);
}

// One row of the table: the edit is applied to a freshly read fixture, and the whole message list
// must match, in number, order and repeats.
struct Geometry_Case {
  const char* what;
  const char* fixture;
  std::function<void(Record&)> edit;
  std::vector<int> messages;
};

// Left side only, so that the rules of one side can be seen alone.
void Left_Only(Record& r) { r.arrangement = kLeftOnly_16; }

// A fin plate keeps the beam unnotched: the left beam of the fixtures then sits 40 mm lower,
// clear of the main beam's top flange, with its plate 30 mm below its top.
void Fin_Plate_Left(Record& r) {
  // The arrangement is left to the caller, since some cases want both sides and one wants the left
  // alone.
  r.left_notch.h_o = 40;
  r.left_notch.ue = 30;
}

// A bottom corner of the left beam in the bottom flange of the main beam: the beam sits 110 mm
// lower, its notches are 3 mm deep and 50 mm long (both notch corners inside the flange width).
void Low_Left_Beam(Record& r, int notch_type) {
  // The beam's bottom comes to 110 + 280 = 390, inside the main beam's bottom flange from 385 to
  // 397. A bottom notch 3 deep puts its corner at 387, still in the flange, which is why the types
  // with a bottom notch report 31 twice.
  Left_Only(r);
  r.left_notch.type = notch_type;
  r.left_notch.h_o = 110;
  r.left_notch.e_o = 3;
  r.left_notch.a = 50;
  r.left_notch.ue = 30;
}

const Geometry_Case kCases[] = {
    // main beam: unknown or unusable ends the pass with that message alone
    {"main beam not in the profile file", "angles_both_sides.INP",
     [](Record& r) {
       r.main_beam.found = 0;
       // This and the negative gap would give 3 and 21 on their own. Their absence from the list
       // shows that the pass stops at the main beam.
       r.left_beam.found = 0;
       r.right_notch.s = -3;
     },
     {1}},
    {"main beam h = 2 t", "angles_both_sides.INP", [](Record& r) { r.main_beam.h = 24; }, {2}},
    {"main beam b = 2 s", "fin_plate_right.INP", [](Record& r) { r.main_beam.b = 14; }, {2}},
    {"welded main beam not in the file is judged by its dimensions", "angles_both_sides.INP",
     [](Record& r) {
       r.main_beam.kind = kBeamWelded_16;
       // The same flag gives message 1 for the rolled beam above; for a welded one it is not
       // consulted.
       r.main_beam.found = 0;
     },
     {}},
    // beams and elements of the sides
    {"left beam not in the profile file", "angles_both_sides.INP",
     [](Record& r) { r.left_beam.found = 0; }, {3}},
    {"left beam h = 2 t drops the left side", "angles_both_sides.INP",
     [](Record& r) {
       // Twice the flange thickness of 15.2, which leaves no web. Equality already counts as
       // unusable, and the negative gap set next is no longer reported as 20.
       r.left_beam.h = 30.4;
       r.left_notch.s = -1;
     },
     {4}},
    {"the blocks of an absent side are not looked at", "typified_angles_right.INP",
     [](Record& r) {
       r.left_beam.found = 0;
       r.left_cleat.a = 0;
       r.left_notch.s = -8;
     },
     {}},
    {"nor those of an absent right side", "angles_both_sides.INP",
     [](Record& r) {
       Left_Only(r);
       r.right_beam.found = 0;
       // A gauge line this far off would give 700 if both sides were present.
       r.right_cleat.w_b = 0;
     },
     {}},
    {"right beam not in the profile file", "typified_angles_right.INP",
     [](Record& r) { r.right_beam.found = 0; }, {7}},
    {"right beam b = 2 s", "angles_both_sides.INP", [](Record& r) { r.right_beam.b = 10.4; },
     {8}},
    {"left angle not in the profile file", "angles_both_sides.INP",
     [](Record& r) { r.left_cleat.found = 0; }, {13}},
    {"left angle a = s", "angles_both_sides.INP", [](Record& r) { r.left_cleat.a = 10; }, {14}},
    {"left fin plate without thickness", "fin_plate_right.INP",
     [](Record& r) {
       Fin_Plate_Left(r);
       r.arrangement = kUnsymmetric_16;
       r.left_cleat.t_f = 0;
     },
     {15}},
    {"right angle not in the profile file", "typified_angles_right.INP",
     [](Record& r) { r.right_cleat.found = 0; }, {16}},
    {"right angle b = s", "angles_both_sides.INP", [](Record& r) { r.right_cleat.b = 10; }, {17}},
    {"right fin plate without height", "fin_plate_right.INP",
     [](Record& r) { r.right_cleat.l = 0; }, {18}},
    // gauge lines on the main beam
    {"w_b differing by 1 mm", "angles_both_sides.INP",
     [](Record& r) { r.right_cleat.w_b = 56; }, {}},
    {"w_b differing by 1.01 mm", "angles_both_sides.INP",
     [](Record& r) { r.right_cleat.w_b = 56.01; }, {700}},
    // gaps
    {"gap 0 on the left", "angles_both_sides.INP", [](Record& r) { r.left_notch.s = 0; }, {}},
    {"negative gap on the left", "angles_both_sides.INP",
     [](Record& r) { r.left_notch.s = -1; }, {20}},
    {"negative gap on the right", "typified_angles_right.INP",
     [](Record& r) { r.right_notch.s = -1; }, {21}},
    // the beam's corners against the main beam
    {"left beam top in the top flange", "angles_both_sides.INP",
     [](Record& r) {
       Left_Only(r);
       r.left_notch.type = 0;
       r.left_notch.h_o = -20;
       // Keeps the angle where the fixture has it: -20 + 79 = 59. The height of 300 likewise keeps
       // the beam's bottom at 280, so only the top corner changes.
       r.left_notch.ue = 79;
       r.left_beam.h = 300;
     },
     {30}},
    {"left beam top in the top fillet", "angles_both_sides.INP",
     [](Record& r) {
       Left_Only(r);
       r.left_notch.type = 0;
       r.left_notch.s = 10;
       r.left_notch.h_o = 20;
       // Again 20 + 39 = 59, so angle and bolts stay in place while the beam's top moves below the
       // 12 mm flange into the fillet.
       r.left_notch.ue = 39;
     },
     {1030}},
    {"notch bottom in the top fillet", "angles_both_sides.INP",
     [](Record& r) {
       Left_Only(r);
       r.left_notch.e_o = 20;
       r.left_notch.ue = 39;
     },
     {1030}},
    {"bottom without notch", "angles_both_sides.INP", [](Record& r) { Low_Left_Beam(r, 0); },
     {31}},
    {"bottom with a top notch", "angles_both_sides.INP", [](Record& r) { Low_Left_Beam(r, 1); },
     {31}},
    {"bottom notch with drilled corners tests two corners", "angles_both_sides.INP",
     [](Record& r) { Low_Left_Beam(r, 2); }, {31, 31}},
    {"bottom notch with rounded corners tests two corners", "angles_both_sides.INP",
     [](Record& r) { Low_Left_Beam(r, 4); }, {31, 31}},
    {"right beam bottom in the bottom fillet", "typified_angles_right.INP",
     [](Record& r) { r.right_notch.h_o = 140; }, {1033}},
    {"right beam top in the top flange", "typified_angles_right.INP",
     [](Record& r) {
       r.right_notch.h_o = 5;
       r.right_notch.ue = 55;
       r.right_cleat.l = 150;
     },
     {32}},
    // the element against the beams
    {"right angle in the top fillet of the main beam", "typified_angles_right.INP",
     [](Record& r) {
       r.right_notch.type = 1;
       r.right_notch.h_o = 0;
       r.right_notch.e_o = 20;
       // The wide gap moves the notch corner sideways out of the fillet, leaving the angle, whose
       // top is at 20 + 5 = 25, as the only part in it.
       r.right_notch.s = 25;
       r.right_notch.ue = 5;
       // The thicker angle keeps the gap rule quiet: 25 is not above 2 x 13 = 26, but would be
       // above 2 x 10.
       r.right_cleat.s = 13;
     },
     {1140}},
    {"right angle below the main beam's bottom flange top", "typified_angles_right.INP",
     [](Record& r) { r.right_cleat.l = 330; }, {141, 161}},
    {"right angle into the beam's bottom fillet", "typified_angles_right.INP",
     [](Record& r) { r.right_cleat.l = 190; }, {1161}},
    {"right angle into the beam's top flange", "typified_angles_right.INP",
     [](Record& r) { r.right_notch.ue = 5; }, {160}},
    {"right fin plate into the beam's top fillet", "fin_plate_right.INP",
     [](Record& r) { r.right_notch.ue = 20; }, {1170}},
    // notch and weld room (angles bolted and welded only)
    {"angle top 5 mm below the notch bottom", "angles_both_sides.INP",
     [](Record& r) {
       Left_Only(r);
       r.left_notch.ue = 5;
     },
     {1042}},
    {"angle top at the notch bottom", "angles_both_sides.INP",
     [](Record& r) {
       Left_Only(r);
       // With no distance left both numbers fire, the collision and the missing weld room; 5 mm
       // gave only the second.
       r.left_notch.ue = 0;
     },
     {42, 1042}},
    {"typified angle at the notch bottom has no weld", "typified_angles_right.INP",
     [](Record& r) {
       r.right_notch.type = 1;
       r.right_notch.h_o = 0;
       r.right_notch.ue = 0;
       r.right_cleat.l = 170;
     },
     {}},
    {"angle bottom 5 mm above the bottom notch", "angles_both_sides.INP",
     [](Record& r) {
       Left_Only(r);
       r.left_notch.type = 2;
       // The angle ends at 59 + 182 = 241 and the bottom notch begins at 280 - 34 = 246.
       r.left_cleat.l = 182;
     },
     {1043}},
    // reach past the beam end
    {"left fin plate too narrow", "fin_plate_right.INP",
     [](Record& r) {
       Fin_Plate_Left(r);
       r.arrangement = kUnsymmetric_16;
       r.left_cleat.b_f = 5;
     },
     {80}},
    {"right fin plate too narrow", "fin_plate_right.INP",
     [](Record& r) { r.right_cleat.b_f = 12; }, {82, 505}},
    {"right angle leg shorter than the gap", "typified_angles_right.INP",
     [](Record& r) {
       r.right_cleat.a = 12;
       // The leg stays longer than the thickness, so the angle is still usable and only its reach
       // is judged.
       r.right_cleat.s = 6;
     },
     {81}},
    // gaps on the right
    {"gap above 4 angle thicknesses", "typified_angles_right.INP",
     [](Record& r) { r.right_notch.s = 45; }, {600}},
    {"gap above 2 angle thicknesses", "typified_angles_right.INP",
     [](Record& r) { r.right_notch.s = 23; }, {1600}},
    {"gap rule without a right side", "angles_both_sides.INP",
     [](Record& r) {
       Left_Only(r);
       // The same gap gives 600 when the right side is present.
       r.right_notch.s = 45;
     },
     {}},
    {"end plate thicker than 40 mm", "end_plate_right.INP",
     [](Record& r) { r.right_notch.s = 41; }, {601}},
    {"end plate of 40 mm", "end_plate_right.INP", [](Record& r) { r.right_notch.s = 40; }, {}},
    // bolts of the angle connection
    {"e_1 below 1.2 d_L", "angles_both_sides.INP",
     [](Record& r) {
       r.bolt_layout.reference = 0;
       // Just short of 1.2 x 17 = 20.4.
       r.bolt_layout.e_1 = 20;
     },
     {1201, 200, 1206, 1207, 300, 1306, 1307}},
    {"d_L 17, t 8, e_1 50: 6 t governs", "angles_both_sides.INP",
     [](Record& r) {
       r.left_cleat.s = 8;
       r.right_cleat.s = 8;
       // Above 6 x 8 = 48, but it would pass with the fixture's 10 mm angles, where 6 t is 60.
       r.bolt_layout.e_1 = 50;
       // A fourth bolt would sit at 59 + 50 + 3 x 42 = 235, only 4 mm above the angle's end at
       // 239; three end at 193.
       r.bolt_layout.n = 3;
     },
     {1203, 1208, 1303, 1308}},
    {"e above 20 t", "angles_both_sides.INP",
     [](Record& r) {
       Left_Only(r);
       r.left_cleat.s = 3;
       // Exactly 6 t for a 3 mm angle, so 1203 stays away while 1201 fires. The spacing of 61 is
       // just above 20 t = 60.
       r.bolt_layout.e_1 = 18;
       r.bolt_layout.e = 61;
       r.bolt_layout.n = 3;
     },
     {1201, 200, 1204, 1206, 1207}},
    {"last bolt too low", "angles_both_sides.INP",
     [](Record& r) {
       Left_Only(r);
       // The fifth bolt lands at 89 + 4 x 42 = 257, below the angle's end at 239.
       r.bolt_layout.n = 5;
     },
     {201, 1205}},
    {"a bolt reference outside 0 to 2 counts as the main beam's top", "angles_both_sides.INP",
     [](Record& r) {
       Left_Only(r);
       r.bolt_layout.reference = 7;
       // The first bolt falls on the fixture's level of 89. Counted from the angle's top, the last
       // one would reach 274 and give 201. 1203 fires because the entered 89 itself exceeds 6 t =
       // 60.
       r.bolt_layout.e_1 = 89;
     },
     {1203}},
    // bolts of the fin plate
    {"a single bolt", "fin_plate_right.INP",
     [](Record& r) {
       r.bolt_layout.n = 1;
       // A single column alone gives 1506, as the cases below show; 400 and 1406 join it when
       // there is a single row too.
       r.right_cleat.n_x = 1;
     },
     {400, 1406, 1506}},
    {"vertical spacing below 2.4 d_L", "fin_plate_right.INP",
     [](Record& r) { r.bolt_layout.e = 40; }, {1401}},
    {"one column with a horizontal spacing below 2.4 d_L", "fin_plate_right.INP",
     [](Record& r) {
       r.right_cleat.n_x = 1;
       // The spacing is judged even though no second column uses it.
       r.right_cleat.e_x = 30;
     },
     {1501, 1506}},
    {"one column with a horizontal spacing above 10 d_L", "fin_plate_right.INP",
     [](Record& r) {
       r.right_cleat.n_x = 1;
       // With two columns this spacing would also push the last one past the plate's end; with one
       // it changes nothing but the spacing rule.
       r.right_cleat.e_x = 171;
     },
     {1502, 1506}},
    {"first bolt too close to the plate top", "fin_plate_right.INP",
     [](Record& r) { r.bolt_layout.e_1 = 10; }, {403}},
    {"first bolt close to the plate top", "fin_plate_right.INP",
     [](Record& r) { r.bolt_layout.e_1 = 20; }, {1403}},
    {"last bolt too close to the plate bottom", "fin_plate_right.INP",
     [](Record& r) { r.right_cleat.l = 135; }, {405}},
    {"first column too close to the beam end", "fin_plate_right.INP",
     [](Record& r) {
       r.right_cleat.e_1x = 10;
       // Plate width and e_1x change together here and in the next two cases: 135 - 10, 145 - 20
       // and 198 - 73 are all 125, so the last column keeps its distance from the plate end and
       // only the first column's rule can fire.
       r.right_cleat.b_f = 135;
     },
     {503}},
    {"first column close to the beam end", "fin_plate_right.INP",
     [](Record& r) {
       r.right_cleat.e_1x = 20;
       r.right_cleat.b_f = 145;
     },
     {1503}},
    {"first column far from the beam end", "fin_plate_right.INP",
     [](Record& r) {
       r.right_cleat.e_1x = 73;
       r.right_cleat.b_f = 198;
     },
     {1504}},
    {"last column close to the plate end", "fin_plate_right.INP",
     [](Record& r) { r.right_cleat.b_f = 135; }, {1505}},
    {"fin-plate rules skipped without a right side", "fin_plate_right.INP",
     [](Record& r) {
       Fin_Plate_Left(r);
       r.arrangement = kLeftOnly_16;
       // The column count belongs to the right plate, so an unusable value must go unnoticed when
       // that side is absent.
       r.right_cleat.n_x = 0;
     },
     {}},
};

TEST_F(Beamjoint_Geometry, EachRuleRecordsItsMessages) {
  for (const Geometry_Case& c : kCases) {
    // Read again for every row, so that no edit carries over into the next case.
    auto record = Fixture(c.fixture);
    c.edit(*record);
    Connection_Geometry_16 model{};
    EXPECT_EQ(Pass(record.get(), &model), c.messages) << c.what;
    bool error = false;
    // Numbers below 1000 are errors and make the geometry invalid; those from 1000 up leave it
    // valid. So {42, 1042} expects 0, while {1030} and an empty list expect 1.
    for (int number : c.messages) error = error || number < 1000;
    EXPECT_EQ(+record->geometry_valid, error ? 0 : 1) << c.what;
  }
}

TEST_F(Beamjoint_Geometry, MainBeamFailureLeavesTheModelEmpty) {
  auto record = Fixture("angles_both_sides.INP");
  record->main_beam.found = 0;
  Connection_Geometry_16 model{};
  Pass(record.get(), &model);
  EXPECT_EQ(model.main_valid, 0);
  // Both side beams of this fixture are fine, so the zeros show that the sides are not built once
  // the main beam fails.
  EXPECT_EQ(model.left.beam_valid, 0);
  EXPECT_EQ(model.right.beam_valid, 0);
  EXPECT_EQ(+record->geometry_valid, 0);
}

// Both sides collide everywhere: the list keeps the first 30 numbers in the order of the
// rules, and the numbers beyond them still count for the verdict.
TEST_F(Beamjoint_Geometry, MoreThanThirtyMessagesKeepTheFirstThirty) {
  auto record = Fixture("angles_both_sides.INP");
  // As deep as the main beam and, with h_o 0, level with it, so the beam's top and bottom both lie
  // in its flanges.
  for (Beam_Block_16* beam : {&record->left_beam, &record->right_beam}) beam->h = 397;
  for (Notch_Block_16* notch : {&record->left_notch, &record->right_notch}) {
    notch->type = 2;
    // Puts the notch corners at 5 and 392, inside the flanges as well, which doubles each of the
    // corner messages.
    notch->e_o = 5;
    notch->a = 50;
    notch->s = 5;
    // The angle starts above the notch bottom, at 5 - 10 = -5, and its length of 400 takes it to
    // 395, through both flanges.
    notch->ue = -10;
    notch->h_o = 0;
  }
  for (Cleat_Block_16* cleat : {&record->left_cleat, &record->right_cleat}) {
    // Longer than the thickness of 4, so the angle is usable, but no longer than the gap of 5, so
    // it does not reach past the beam end.
    cleat->a = 5;
    cleat->s = 4;
    cleat->l = 400;
  }
  record->right_cleat.w_b = 40;
  record->bolt_layout.e_1 = 10;
  record->bolt_layout.e = 10;
  Connection_Geometry_16 model{};
  const std::vector<int> side_left = {40, 41, 60, 61, 42, 1042, 43, 1043, 80};
  // The left numbers plus 100, except the last, where 80 becomes 81.
  const std::vector<int> side_right = {140, 141, 160, 161, 142, 1142, 143, 1143, 81};
  std::vector<int> expected = {700, 30, 30, 31, 31, 32, 32, 33, 33};
  expected.insert(expected.end(), side_left.begin(), side_left.end());
  expected.insert(expected.end(), side_right.begin(), side_right.end());
  // Nine numbers each for the start, the left and the right side make 27, so only the first three
  // bolt messages still fit into the 30.
  expected.insert(expected.end(), {1201, 1202, 200});
  EXPECT_EQ(Pass(record.get(), &model), expected);
  EXPECT_EQ(+record->geometry_valid, 0);
}

}  // namespace
