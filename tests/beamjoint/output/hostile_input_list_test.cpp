// Input files whose numbers are hostile, one number at a time: every number of the input file of
// each base type replaced by each hostile value (and by ±1e308, which a file can hold but no
// sheet takes). A file that reads is taken as the program takes it (bolt values, typified
// preview, geometry pass) and, with a valid geometry, its output list is written: the list never
// shows an infinity or no number, whatever the design made of the value.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "beamjoint/design/angle_cleat_design_16.h"
#include "beamjoint/design/end_plate_design_16.h"
#include "beamjoint/geometry/connection_geometry.h"
#include "beamjoint/output/angle_cleat_list_16.h"
#include "beamjoint/output/angle_list_16.h"
#include "beamjoint/output/end_plate_list_16.h"
#include "beamjoint/output/fin_plate_list_16.h"
#include "common/steel/bolt_part.h"
#include "tests/support/component_folder.h"
#include "tests/support/sheet_fields.h"
#include "tests/support/temp_files.h"

namespace {

const std::string kFixtures = ZORB_SOURCE_DIR "/tests/fixtures/beamjoint/";

// The byte ranges of the numbers of an input file after its version line, names left out.
std::vector<std::pair<size_t, size_t>> Number_Tokens(const std::string& file) {
  std::vector<std::pair<size_t, size_t>> tokens;
  bool in_name = false;
  for (size_t at = file.find('\n') + 1; at < file.size();) {
    const char c = file[at];
    if (c == '\xae' || c == '\xaf') {
      in_name = c == '\xae';
      ++at;
      continue;
    }
    if (in_name || isspace(static_cast<unsigned char>(c))) {
      ++at;
      continue;
    }
    const size_t end = file.find_first_of(" \n\xae", at);
    tokens.push_back({at, (end == std::string::npos ? file.size() : end) - at});
    at += tokens.back().second;
  }
  return tokens;
}

int Make_List(Nachweis_Record_16* r) {
  switch (r->base_type) {
    case 0: return Make_OLI_16_Winkel_Allgemein(r);
    case 1: return Make_OLI_16_Winkel_IW(r);
    case 2: return Make_OLI_16_Stirnplatte_IS(r);
    case 3: return Make_OLI_16_Fahnenblech(r);
    default: return 1;
  }
}

class Hostile_Input_List : public Component_Folder_Test {};

TEST_F(Hostile_Input_List, EveryNumberOfEveryBaseTypeKeepsTheListFinite) {
  Enter_Component_Folder("HostileInputList", 1, "3.1", "Deckenträger");
  std::vector<std::string> values(std::begin(kHostile_Numbers), std::end(kHostile_Numbers));
  values.push_back("1e308");
  values.push_back("-1e308");
  int lists = 0;
  for (const char* fixture :
       {"angles_both_sides.INP", "angle_cleats_iwh.INP", "end_plate_is.INP", "fin_plate_checked.INP"}) {
    std::string file = Read_Whole(kFixtures + fixture);
    // the grade chosen in the steel-grade sheet: the file keeps its table values
    const size_t material = file.rfind("\n0 0 0 0 0\n");
    if (material != std::string::npos)
      file = file.substr(0, material) + "\n5 0 0 0 0\n5 210000.000000 81000.000000 240.000000 215.000000\n";
    for (const auto& [at, length] : Number_Tokens(file)) {
      for (const std::string& value : values) {
        const std::string changed = file.substr(0, at) + value + file.substr(at + length);
        Nachweis_Record_16 r{};
        FILE* input = File_With(changed);
        ASSERT_NE(input, nullptr);
        const int read = Read_Record_16(input, &r);
        fclose(input);
        if (read != 1) continue;
        // as the toolbar loop takes a read record
        Derive_Bolt_Part(&r.bolts);
        r.results.header = Typified_Header_16{};
        if (r.geometry_valid == 1 && r.base_type == 1) Nachweis_16_Winkel_IW(&r, nullptr, nullptr);
        if (r.geometry_valid == 1 && r.base_type == 2) Nachweis_16_Stirnplatte_IS(&r, nullptr, nullptr);
        Connection_Geometry_16 model{};
        Check_Connection_Geometry_16(&r, &r.bolts, &model);
        if (r.geometry_valid != 1) continue;
        remove("0001_01.OLI");
        Make_List(&r);
        ++lists;
        EXPECT_EQ(Non_Finite_Word(Read_Whole("0001_01.OLI")), "")
            << fixture << ": " << file.substr(at, length) << " at " << at << " -> " << value;
      }
    }
  }
  EXPECT_GT(lists, 100);
}

}  // namespace
