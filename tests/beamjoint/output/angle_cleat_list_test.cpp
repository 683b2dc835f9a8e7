// The output list of the typified angle cleats: the reviewed lists of an IWH connection and of a
// beam end that fails (problem report, no drawing), the one-column bolt line with its sketch, the
// note on tight edge distances and a list whose largest utilisation exceeds 1.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "beamjoint/output/angle_cleat_list_16.h"
#include "common/steel/bolt_part.h"
#include "common/steel/steel_grades.h"
#include "tests/support/component_folder.h"
#include "tests/support/list_compare.h"
#include "tests/support/temp_files.h"

namespace {

using Record = Nachweis_Record_16;

const std::string kFixtures = ZORB_SOURCE_DIR "/tests/fixtures/beamjoint/";

// The input file as the session has it after the engineer chose its steel grade: read, the
// grade's table values in the main entry (the five-grade fill leaves a grade read back from a
// file alone), the bolts derived.
std::unique_ptr<Record> Fixture(const char* name) {
  auto record = std::make_unique<Record>();
  FILE* file = fopen((kFixtures + name).c_str(), "rb");
  EXPECT_NE(file, nullptr) << name;
  if (file == nullptr) return record;
  EXPECT_EQ(Read_Record_16(file, record.get()), 1) << name;
  fclose(file);
  Material_Entry& main = record->material.main;
  const Steel_Grade& grade = Get_Steel_Grade(main.grade);
  main.fy = static_cast<float>(grade.fy);
  main.fy_thick = static_cast<float>(grade.fy_thick);
  main.E = static_cast<float>(grade.E);
  main.G = static_cast<float>(grade.G);
  Derive_Bolt_Part(&record->bolts);
  return record;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class Angle_Cleat_List : public Component_Folder_Test {
 protected:
  std::string List_Of(Record* record) {
    EXPECT_EQ(Write_OLI_16_Winkel_IW(record), 0);
    return Read_Whole("0001_01.OLI");
  }
};

// The reviewed lists: an IWH connection at a top notch that is drawn, and a beam end that does
// not carry the force, with the problem report and without drawing.
TEST_F(Angle_Cleat_List, ReviewedLists) {
  struct Case {
    const char* input;
    const char* golden;
    bool drawn;
  } cases[] = {
      {"angle_cleats_iwh.INP", "angle_cleats_iwh.OLI", true},
      {"angle_cleats_failing.INP", "angle_cleats_failing.OLI", false},
  };
  for (const Case& c : cases) {
    Enter_Component_Folder(c.golden, 1, "7", "Nebenträger");
    auto record = Fixture(c.input);
    const std::string list = List_Of(record.get());
    Expect_Reviewed_List_File(list, kFixtures + c.golden, c.golden);
    EXPECT_EQ(Has(list, " Maßstäbliche Darstellung"), c.drawn) << c.golden;
    EXPECT_EQ(Has(list, "Es ist folgendes Problem aufgetreten"), !c.drawn) << c.golden;
    TearDown();
  }
}

// One bolt column: the sketch of one column and its bolt line; a first column moved away from a
// beam end that stands too close: the note on the edge distances; a bolt group above its
// resistance: the verdict is not fulfilled and the drawing is left out.
TEST_F(Angle_Cleat_List, OneColumnEdgeNoteAndExceededUtilisation) {
  Enter_Component_Folder("AngleIwOneColumn", 1, "7", "");
  auto record = Fixture("angle_cleats_iwh.INP");
  record->right_cleat.a = 90;  // L90: no room for a second column
  record->right_cleat.w_a1 = 50;
  record->v_right = 60;
  std::string list = List_Of(record.get());
  EXPECT_TRUE(Has(list, "%FONT%\\TRMOW523.OCM\n")) << list;
  EXPECT_TRUE(Has(list, "   Schraubenanzahl 1x")) << list;
  EXPECT_FALSE(Has(list, "TRMOW423.OCM")) << list;
  EXPECT_FALSE(Has(list, "Randabstände")) << list;

  record = Fixture("angle_cleats_iwh.INP");
  record->right_notch.s = 40;  // the series' gauge of 50 mm leaves 10 mm to the beam end
  record->v_right = 50;
  list = List_Of(record.get());
  EXPECT_TRUE(Has(list, " ╬bAchtung, bitte Randabstände am Querträger und Winkelschenkel prüfen!\n"))
      << list;

  record = Fixture("angle_cleats_iwh.INP");
  record->main_beam.s = 2.0;  // a main-beam web too thin for the bearing of its bolts
  record->v_right = 95;
  list = List_Of(record.get());
  EXPECT_TRUE(Has(list, "nicht erfüllt")) << list;
  EXPECT_FALSE(Has(list, " Maßstäbliche Darstellung")) << list;
}

// The drawing after the list shows the bolts the design placed: an end-on bolt in the web of the
// secondary beam for every column and row, from the typified header (first row 50 mm below the
// angle top at 54 mm, pitch 100 mm; columns 50 and 110 mm from the web face at 3.5 mm). Each
// hexagon begins at (x + 0.433 D, y - 0.25 D) with D = 1.3 d = 20.8 mm.
TEST_F(Angle_Cleat_List, DrawingShowsTheDesignedBolts) {
  Enter_Component_Folder("AngleIwDrawing", 1, "7", "");
  auto record = Fixture("angle_cleats_iwh.INP");
  const std::string list = List_Of(record.get());
  const size_t drawing = list.find(" Maßstäbliche Darstellung");
  ASSERT_NE(drawing, std::string::npos);
  const std::string block = list.substr(drawing);
  size_t end_on = 0;
  for (size_t at = block.find("20 43\n18 6\n"); at != std::string::npos;
       at = block.find("20 43\n18 6\n", at + 1))
    ++end_on;
  EXPECT_EQ(end_on, 4u);
  for (const char* corner : {"20 43\n18 6\n 62.51 98.80\n", "20 43\n18 6\n 122.51 98.80\n",
                             "20 43\n18 6\n 62.51 198.80\n", "20 43\n18 6\n 122.51 198.80\n"})
    EXPECT_TRUE(Has(block, corner)) << corner;
}

}  // namespace
