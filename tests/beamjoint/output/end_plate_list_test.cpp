// The output list of the typified end plate: the reviewed lists of a one-row end plate IS and
// of a design that fails (problem report, no drawing), the sketch and distance line by the
// number of rows, and the notched beam end.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "beamjoint/output/end_plate_list_16.h"
#include "tests/support/component_folder.h"
#include "tests/support/list_compare.h"
#include "tests/support/temp_files.h"
#include "tests/support/written_text.h"

namespace {

const std::string kFixtures = std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/beamjoint/";

Nachweis_Record_16 Record_From(const std::string& name) {
  Nachweis_Record_16 record{};
  FILE* file = fopen((kFixtures + name).c_str(), "r");
  EXPECT_NE(file, nullptr) << name;
  if (file == nullptr) return record;
  EXPECT_EQ(Read_Record_16(file, &record), 1) << name;
  fclose(file);
  return record;
}

class End_Plate_List : public Component_Folder_Test {};

TEST_F(End_Plate_List, Reviewed_Lists) {
  struct Case {
    const char* input;
    const char* reviewed;
    bool drawing;
  };
  // 100 kN: one row of M16 5.6 on a plate of 120 x 187 x 12 mm (shear 54.8 kN per bolt,
  // utilisation 0.912); 350 kN: the unnotched beam end (122.5 kN) and the three rows fail
  const Case cases[] = {
      {"end_plate_is.INP", "end_plate_is.OLI", true},
      {"end_plate_failing.INP", "end_plate_failing.OLI", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    Enter_Component_Folder(c.reviewed, 1, "7", "Nebenträger Achse B");
    Nachweis_Record_16 record = Record_From(c.input);
    ASSERT_EQ(Make_OLI_16_Stirnplatte_IS(&record), 0);
    const std::string list = Read_Whole("0001_01.OLI");
    Expect_Reviewed_List_File(list, kFixtures + c.reviewed, c.reviewed);
    EXPECT_EQ(list.find("#SETFLAGS") != std::string::npos, c.drawing);
    for (const char* bad : {" nan", "-nan", " inf", "-inf"}) EXPECT_EQ(Count_Of(list, bad), 0u) << bad;
    EXPECT_EQ(chdir(old_folder_), 0);
    old_folder_[0] = '\0';
  }
}

TEST_F(End_Plate_List, Sketch_And_Distances_Follow_The_Rows) {
  struct Case {
    float v;
    const char* sketch;
    const char* distances;
  };
  // a web of 10 mm keeps the beam end below its resistance; 150 kN take two rows of the
  // pitch (187 - 2 x 35) / 1 = 117 mm
  const Case cases[] = {
      {100.0f, "27 0 2.5 %FONT%\\TRMOS123.OCM\n",
       "   e╬\\1╬r = 94 mm   e╬\\2╬r = 30 mm   e╬\\3╬r = 60 mm\n"},
      {150.0f, "27 0 3.0 %FONT%\\TRMOS223.OCM\n",
       "   e╬\\1╬r = 30 mm   e╬\\2╬r = 35 mm   e╬\\3╬r = 60 mm   e = 117 mm\n"},
  };
  Enter_Component_Folder("EndPlateRows", 1, "7", "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    Nachweis_Record_16 record = Record_From("end_plate_is.INP");
    record.right_beam.s = 10.0;
    record.v_right = c.v;
    ASSERT_EQ(Write_OLI_16_Stirnplatte_IS(&record), 0);
    const std::string list = Read_Whole("0001_01.OLI");
    EXPECT_EQ(Count_Of(list, c.sketch), 1u) << list;
    EXPECT_EQ(Count_Of(list, c.distances), 1u) << list;
    EXPECT_EQ(Count_Of(list, "Alle Nachweise wurden erfolgreich geführt!"), 1u);
    EXPECT_EQ(Count_Of(list, "#SETFLAGS"), 1u);
  }
}

TEST_F(End_Plate_List, Notched_Beam_End_Names_Its_Section_And_Limit) {
  struct Case {
    int type;
    const char* section;  // a piece of the section lines of the notch type
    const char* limit;    // the governing limit
  };
  const Case cases[] = {
      // T-section: the web's plain shear 0.52 x 12.60 x 15.47 = 101.3 kN stays below V_τ 101.8
      {1, "   S╬\\y╬r = ", " \n   ╬r\x88 Nachweis max\xD6╬r an der Stirnplatte wird maßgebend!\n"},
      // rectangle: bending 64.6 kN below the plain shear 78.0 and V_τ 81.2
      {4, "   I = ", " \n   ╬r\x88 Nachweis \xCC╬\\o╬r wird maßgebend!\n"},
  };
  Enter_Component_Folder("EndPlateNotch", 1, "7", "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Nachweis_Record_16 record = Record_From("end_plate_is.INP");
    record.right_notch.type = c.type;
    record.v_right = 40.0f;
    ASSERT_EQ(Write_OLI_16_Stirnplatte_IS(&record), 0);
    const std::string list = Read_Whole("0001_01.OLI");
    EXPECT_EQ(Count_Of(list, " ╬bAusklinkung (Schnitt s - s)\n"), 1u) << list;
    EXPECT_EQ(Count_Of(list, c.section), 1u) << list;
    EXPECT_EQ(Count_Of(list, "um 10% überschritten werden."), 1u);
    EXPECT_EQ(Count_Of(list, c.limit), 1u) << list;
    EXPECT_EQ(Count_Of(list, "%FONT%\\TRMO_" + std::to_string(100 * c.type + 523) + ".OCM"), 1u) << list;
  }
}

}  // namespace
