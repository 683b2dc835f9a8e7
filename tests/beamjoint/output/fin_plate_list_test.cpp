// Output list of the fin-plate connection: the reviewed lists of a connection that passes and of
// one whose secondary-beam web is overloaded, the final statement and the drawing at a largest
// utilisation of exactly 1 and above it, the governing stress line and the distance warnings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "beamjoint/design/fin_plate_design_16.h"
#include "beamjoint/output/fin_plate_list_16.h"
#include "beamjoint/record/beamjoint_record.h"
#include "common/steel/bolt_part.h"
#include "tests/support/component_folder.h"
#include "tests/support/list_compare.h"
#include "tests/support/temp_files.h"

namespace {

using Record = Nachweis_Record_16;

const std::string kFixtures = std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/beamjoint/";

// The record of an input file as the program holds it after the start.
Record Load(const char* name) {
  Record record{};
  FILE* file = fopen((kFixtures + name).c_str(), "r");
  EXPECT_NE(file, nullptr) << name;
  if (file == nullptr) return record;
  EXPECT_EQ(Read_Record_16(file, &record), 1) << name;
  fclose(file);
  Derive_Bolt_Part(&record.bolts);
  Fill_Material5_Entry_16(&record.material);
  return record;
}

float U_Max(Record record) {
  FILE* error_file = tmpfile();
  Nachweis_16_Fahnenblech(&record, error_file, nullptr);
  fclose(error_file);
  return record.results.fin_plate.u_max;
}

class Fin_Plate_List : public Component_Folder_Test {
 protected:
  std::string Written(Record* record) {
    EXPECT_EQ(Write_OLI_16_Fahnenblech(record), 0);
    return Read_Whole("0001_01.OLI");
  }
  // Whether the scaled drawing follows the end of the text.
  static bool Drawn(const std::string& list) { return list.find("#SETFLAGS") != std::string::npos; }
};

TEST_F(Fin_Plate_List, ReviewedLists) {
  const struct {
    const char* input;
    const char* reviewed;
    bool drawn;
  } cases[] = {
      {"fin_plate_checked.INP", "fin_plate_checked.OLI", true},
      {"fin_plate_web_overload.INP", "fin_plate_web_overload.OLI", false},
  };
  for (const auto& c : cases) {
    Enter_Component_Folder(c.reviewed, 1, "1601", " Querträgeranschluss Achse B");  // the example's position
    Record record = Load(c.input);
    const std::string list = Written(&record);
    Expect_Reviewed_List_File(list, kFixtures + c.reviewed, c.reviewed);
    EXPECT_EQ(Drawn(list), c.drawn) << c.reviewed;
  }
}

// The load at which the largest utilisation is exactly 1 in single precision: the list says the
// check is met, with the sign "less or equal", and draws the connection; the next larger load
// fails it and draws nothing.
TEST_F(Fin_Plate_List, UtilisationOfExactlyOneIsMetAndDrawn) {
  Record record = Load("fin_plate_checked.INP");
  float low = 1.0f, high = 90.0f;  // kN, below the overload of the web
  for (int step = 0; step < 200 && std::nextafter(low, high) < high; ++step) {
    const float middle = 0.5f * (low + high);
    record.v_right = middle;
    (U_Max(record) < 1.0f ? low : high) = middle;
  }
  record.v_right = high;
  ASSERT_EQ(U_Max(record), 1.0f) << "no load utilises exactly 1";

  Enter_Component_Folder("FinPlateExactlyOne", 1, "7", "");
  std::string list = Written(&record);
  EXPECT_NE(list.find("   ╬bMaximale Ausnutzung  1.00  \xF3  1╬r  ╬b\x88 Nachweis erfüllt!\n"),
            std::string::npos)
      << list;
  EXPECT_TRUE(Drawn(list));

  record.v_right = std::nextafter(high, 1000.0f);
  while (U_Max(record) == 1.0f) record.v_right = std::nextafter(+record.v_right, 1000.0f);
  list = Written(&record);
  EXPECT_NE(list.find("   ╬bMaximale Ausnutzung  1.00  >  1╬r  ╬b\x88 Nachweis nicht erfüllt!\n"),
            std::string::npos)
      << list;
  EXPECT_FALSE(Drawn(list));
}

// The result blocks as the stored results say: the governing stress check by its number
// (nothing after the arrow when the web governs), and the distance warnings of the bearing
// cases 1-4 (web) and 5-8 (plate).
TEST(Fin_Plate_List_Blocks, GoverningStressAndDistanceWarnings) {
  Record record = Load("fin_plate_checked.INP");
  FILE* error_file = tmpfile();
  ASSERT_EQ(Nachweis_16_Fahnenblech(&record, error_file, nullptr), 0);
  fclose(error_file);
  auto Blocks = [&record]() {
    FILE* list = tmpfile();
    Write_OLI_Results_16_Fahnenblech(list, &record);
    const std::string text = Contents(list);
    fclose(list);
    return text;
  };
  Fin_Plate_Results& results = record.results.fin_plate;
  results.u_m = 0.11f;
  results.u_q = 0.22f;
  results.u_t = 0.33f;
  results.u_tau = 0.44f;
  const struct {
    int governing;
    const char* line;
  } stresses[] = {
      {1, "maßgebend wird Nachweis der ╬r╬bBiegespannungen mit  ╬b\xCC╬\\B,d╬r╬b / \xCC╬\\R,d╬r╬b = 0.11\n"},
      {2, "maßgebend wird Nachweis der ╬r╬bSchubspannungen aus V mit  ╬b\xD6╬\\V,d╬r╬b / \xD6╬\\R,d╬r╬b = 0.22\n"},
      {3, "maßgebend wird Nachweis der ╬r╬bTorsionsspannungen mit  ╬b\xD6╬\\T,d╬r╬b / \xD6╬\\R,d╬r╬b = 0.33\n"},
      {4, "maßgebend wird Nachweis der ╬r╬bSchubspannungen aus V + M╬\\T╬r╬b mit  ╬b\xD6 / \xD6╬\\R,d╬r╬b = 0.44\n"},
      {5, "maßgebend wird Nachweis der \n   ╬bSchraubenanschluß"},
  };
  for (const auto& s : stresses) {
    results.stress_governing = s.governing;
    EXPECT_NE(Blocks().find(s.line), std::string::npos) << s.governing;
  }

  const std::string web = "\n   ╬bAchtung, unzulässige Schrauben-/ Randabstände im Querträger!";
  const std::string plate = "\n   ╬bAchtung, unzulässige Schrauben-/ Randabstände im Fahnenblech!";
  const struct {
    int codes[9];
    std::string tail;  // what follows the final statement
  } warnings[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
      {{1, 0, 2, 0, 0, 0, 0, 0, 0}, "\n" + web + "\n"},
      {{1, 0, 0, 0, 0, 0, 0, 0, 4}, "\n" + plate + "\n"},
      {{1, 1, 0, 0, 0, 3, 0, 0, 0}, "\n" + web + plate + "\n"},
  };
  for (const auto& w : warnings) {
    memcpy(results.bearing_flags, w.codes, sizeof w.codes);
    const std::string text = Blocks();
    const std::string verdict = "Nachweis erfüllt!\n";
    const size_t at = text.find(verdict);
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_EQ(text.substr(at + verdict.size()), w.tail);
  }
}

}  // namespace
